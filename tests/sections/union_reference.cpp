// The reference of the wall-union tests (see union_reference.h).

#include "tests/sections/union_reference.h"

#include <algorithm>
#include <cmath>

namespace union_reference {

// Gathers the edges of every shape, sorts the y of corners and crossings into slab limits, then at
// three Gauss points per slab cuts each shape into a z interval, merges overlapping intervals and
// adds length and moments to the running sums. These sums refer to the origin and move to the
// centroid only at the end. i_t is not computed and comes back as 0.
Values union_values(const std::vector<Shape> &shapes)
{
    struct Edge {
        double y0, z0, y1, z1;
    };
    std::vector<std::vector<Edge>> edges(shapes.size());
    std::vector<double> breaks;
    for (size_t s = 0; s < shapes.size(); ++s)
        for (size_t k = 0; k < shapes[s].size(); ++k) {
            const Pt &p = shapes[s][k], &q = shapes[s][(k + 1) % shapes[s].size()];
            edges[s].push_back({p.first, p.second, q.first, q.second});
            breaks.push_back(p.first);
        }
    std::vector<Edge> all;
    for (const auto &e : edges)
        all.insert(all.end(), e.begin(), e.end());
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j) {
            const Edge &a = all[i], &b = all[j];
            const double ay = a.y1 - a.y0, az = a.z1 - a.z0, by = b.y1 - b.y0, bz = b.z1 - b.z0;
            const double den = ay * bz - az * by;
            // Parallel edges have no single crossing, and their ends are already breaks as
            // corners.
            if (std::fabs(den) < 1e-300)
                continue;
            // Solves a0 + u*a = b0 + v*b: (0,0)-(2,2) against (0,2)-(2,0) gives den = -8, u = v =
            // 0.5, a break at y = 1.
            const double u = ((b.y0 - a.y0) * bz - (b.z0 - a.z0) * by) / den;
            const double v = ((b.y0 - a.y0) * az - (b.z0 - a.z0) * ay) / den;
            if (u >= 0 && u <= 1 && v >= 0 && v <= 1)
                breaks.push_back(a.y0 + u * ay);
        }
    std::sort(breaks.begin(), breaks.end());
    const double gx[3] = {-std::sqrt(0.6), 0, std::sqrt(0.6)}, gw[3] = {5.0 / 9, 8.0 / 9, 5.0 / 9};
    double A = 0, Sy = 0, Sz = 0, Syy = 0, Szz = 0;  // Sy = integral of y dA, Szz = of z^2 dA
    for (size_t k = 0; k + 1 < breaks.size(); ++k) {
        const double y0 = breaks[k], y1 = breaks[k + 1];
        // Shared corners enter breaks repeatedly; such empty slabs are skipped.
        if (!(y1 - y0 > 1e-12))
            continue;
        for (int g = 0; g < 3; ++g) {
            const double y = (y0 + y1) / 2 + gx[g] * (y1 - y0) / 2, w = gw[g] * (y1 - y0) / 2;
            std::vector<std::pair<double, double>> iv;
            for (const auto &es : edges) {
                double lo = HUGE_VAL, hi = -HUGE_VAL;
                for (const Edge &e : es) {
                    // Edges of constant y would divide by zero; their neighbours supply the same
                    // end points.
                    if ((e.y0 - y) * (e.y1 - y) > 0 || e.y0 == e.y1)
                        continue;
                    const double z = e.z0 + (y - e.y0) / (e.y1 - e.y0) * (e.z1 - e.z0);
                    lo = std::fmin(lo, z), hi = std::fmax(hi, z);
                }
                if (hi > lo)
                    iv.push_back({lo, hi});
            }
            std::sort(iv.begin(), iv.end());
            double len = 0, m1 = 0, m2 = 0, cur_lo = 0, cur_hi = -HUGE_VAL;
            auto flush = [&]() {
                if (cur_hi > cur_lo) {
                    len += cur_hi - cur_lo;
                    m1 += (cur_hi * cur_hi - cur_lo * cur_lo) / 2;
                    m2 += (cur_hi * cur_hi * cur_hi - cur_lo * cur_lo * cur_lo) / 3;
                }
            };
            for (const auto &i : iv) {
                // Needs iv sorted by lower end. (0,4), (3,6), (8,9) become 0..6 and 8..9, so len =
                // 7; fmax keeps the longer end when one interval contains another.
                if (i.first > cur_hi) {
                    flush();
                    cur_lo = i.first, cur_hi = i.second;
                } else {
                    cur_hi = std::fmax(cur_hi, i.second);
                }
            }
            flush();
            A += w * len, Sz += w * m1, Szz += w * m2, Sy += w * y * len, Syy += w * y * y * len;
        }
    }
    const double yc = Sy / A, zc = Sz / A;
    // Parallel axis theorem; i_y takes the z^2 integral.
    return {A, Szz - A * zc * zc, Syy - A * yc * yc, 0};
}

} // namespace union_reference
