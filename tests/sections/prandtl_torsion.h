// A small finite-difference solution of Saint-Venant torsion, used by the tests as a reference
// made without the section library: Prandtl's stress function phi with  laplace(phi) = -2  in the
// section and phi = 0 on its outline; I_t = 2 * integral of phi over the section.
//
// The outline is a polygon (fillets and rounded tips given as radii at its corners become fine
// polygon arcs). The grid is square; where a grid line leaves the section between two nodes, the
// node keeps its true distance to the outline (Shortley-Weller), so that the scheme stays second
// order on slanted and curved faces. phi is found by over-relaxation and integrated along the grid
// rows with the outline crossings as end points. Single solid, simply connected sections only.

#pragma once

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace prandtl {

struct Point {
    double y, z;
};

// Corner with an optional radius: > 0 rounds the corner by an arc tangent to both edges (a root
// fillet at a re-entrant corner, a rounded tip at a salient one).
struct Corner {
    double y, z, r = 0;
};

// The polygon with every rounded corner replaced by `per_quarter` chords per quarter circle.
inline std::vector<Point> round_corners(const std::vector<Corner> &c, int per_quarter = 24)
{
    std::vector<Point> out;
    const size_t n = c.size();
    for (size_t i = 0; i < n; ++i) {
        const Corner &p = c[(i + n - 1) % n], &q = c[i], &s = c[(i + 1) % n];
        if (!(q.r > 0)) {
            out.push_back({q.y, q.z});
            continue;
        }
        double uy = p.y - q.y, uz = p.z - q.z, vy = s.y - q.y, vz = s.z - q.z;
        const double lu = std::hypot(uy, uz), lv = std::hypot(vy, vz);
        uy /= lu, uz /= lu, vy /= lv, vz /= lv;
        const double angle = std::acos(std::max(-1.0, std::min(1.0, uy * vy + uz * vz)));
        const double d = q.r / std::tan(angle / 2);  // from the corner to the tangent points
        const double by = uy + vy, bz = uz + vz, lb = std::hypot(by, bz);
        const double cy = q.y + by / lb * q.r / std::sin(angle / 2), cz = q.z + bz / lb * q.r / std::sin(angle / 2);
        const double a0 = std::atan2(q.z + uz * d - cz, q.y + uy * d - cy);
        double a1 = std::atan2(q.z + vz * d - cz, q.y + vy * d - cy);
        double sweep = a1 - a0;
        while (sweep > M_PI)
            sweep -= 2 * M_PI;
        while (sweep < -M_PI)
            sweep += 2 * M_PI;
        const int k = std::max(2, int(std::ceil(std::fabs(sweep) / (M_PI / 2) * per_quarter)));
        for (int j = 0; j <= k; ++j) {
            const double a = a0 + sweep * j / k;
            out.push_back({cy + q.r * std::cos(a), cz + q.r * std::sin(a)});
        }
    }
    return out;
}

inline double polygon_area(const std::vector<Point> &p)
{
    double a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Point &u = p[i], &v = p[(i + 1) % p.size()];
        a += u.y * v.z - v.y * u.z;
    }
    return std::fabs(a) / 2;
}

// Sorted crossings of the polygon with the line {coordinate `axis` = c}: along z for axis 0 (a
// line y = c), along y for axis 1 (a line z = c).
inline std::vector<double> crossings(const std::vector<Point> &p, int axis, double c)
{
    std::vector<double> x;
    for (size_t i = 0; i < p.size(); ++i) {
        const Point &u = p[i], &v = p[(i + 1) % p.size()];
        const double a0 = axis == 0 ? u.y : u.z, a1 = axis == 0 ? v.y : v.z;
        const double b0 = axis == 0 ? u.z : u.y, b1 = axis == 0 ? v.z : v.y;
        if ((a0 <= c) == (a1 <= c))
            continue;
        x.push_back(b0 + (c - a0) / (a1 - a0) * (b1 - b0));
    }
    std::sort(x.begin(), x.end());
    return x;
}

// I_t of the polygon section on a grid of spacing h.
double torsion_constant(const std::vector<Point> &poly, double h);

// A point of an outline edge that runs along y or z, and the unit normal into the section there
// (one of (0, +-1), (+-1, 0)). Keep it a few grid steps away from the edge's ends.
struct Probe {
    double y, z, ny, nz;
};

// I_t and, per probe, the slope of phi into the section (with G theta = 1): the shear stress there
// is T * slope / I_t, so I_t / slope is the torsion modulus that the point governs. A probe whose
// nodes do not lie inside gives NaN.
struct Solution {
    double it = 0;
    std::vector<double> slope;
};
Solution solve(const std::vector<Point> &poly, double h, const std::vector<Probe> &probes);
Solution solve_extrapolated(const std::vector<Point> &poly, double h, const std::vector<Probe> &probes);

// Richardson's extrapolation of two grids (h and h/2) for the second-order scheme.
double torsion_constant_extrapolated(const std::vector<Point> &poly, double h);

// Saint-Venant's series for a b x t rectangle (Timoshenko and Goodier, Theory of Elasticity,
// 3rd ed., section 109): I_t = b t^3 / 3 (1 - 192/pi^5 t/b sum over odd n of tanh(n pi b / 2t) / n^5).
inline double rectangle_series(double b, double t)
{
    if (t > b)
        std::swap(b, t);
    double s = 0;
    for (int n = 1; n < 200; n += 2)
        s += std::tanh(n * M_PI * b / (2 * t)) / std::pow(n, 5);
    return b * t * t * t / 3 * (1 - 192 / std::pow(M_PI, 5) * t / b * s);
}

} // namespace prandtl
