// The finite-difference Prandtl solution of the section tests (see prandtl_torsion.h), compiled
// once and optimised like the library it checks: its relaxation sweeps were most of the torsion
// tests' time.

#include "tests/sections/prandtl_torsion.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace prandtl {

Solution solve(const std::vector<Point> &poly, double h, const std::vector<Probe> &probes)
{
    double y0 = 1e300, y1 = -1e300, z0 = 1e300, z1 = -1e300;
    for (const Point &p : poly)
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y), z0 = std::min(z0, p.z), z1 = std::max(z1, p.z);
    // grid lines off the polygon's vertices by an irrational share of h
    const double off = 0.3819660112501051 * h;
    const int ny = int((y1 - y0) / h) + 2, nz = int((z1 - z0) / h) + 2;
    auto Y = [&](int i) { return y0 - h + off + i * h; };
    auto Z = [&](int j) { return z0 - h + off + j * h; };
    const int NY = ny + 2, NZ = nz + 2;
    std::vector<int> index(size_t(NY) * NZ, -1);
    // per unknown: arms to the four neighbours (h or the distance to the outline) and neighbours
    struct Node {
        double arm[4];  // -y, +y, -z, +z
        int nb[4];
        int i, j;
    };
    std::vector<Node> nodes;
    auto in_interval = [](const std::vector<double> &x, double v, double &lo, double &hi) {
        for (size_t k = 0; k + 1 < x.size(); k += 2)
            if (x[k] < v && v < x[k + 1]) {
                lo = x[k], hi = x[k + 1];
                return true;
            }
        return false;
    };
    std::vector<std::vector<double>> rows(NZ), cols(NY);
    for (int j = 0; j < NZ; ++j)
        rows[j] = crossings(poly, 1, Z(j));
    for (int i = 0; i < NY; ++i)
        cols[i] = crossings(poly, 0, Y(i));
    for (int j = 0; j < NZ; ++j)
        for (int i = 0; i < NY; ++i) {
            double ylo, yhi, zlo, zhi;
            if (!in_interval(rows[j], Y(i), ylo, yhi) || !in_interval(cols[i], Z(j), zlo, zhi))
                continue;
            Node n;
            n.i = i, n.j = j;
            n.arm[0] = std::min(h, Y(i) - ylo), n.arm[1] = std::min(h, yhi - Y(i));
            n.arm[2] = std::min(h, Z(j) - zlo), n.arm[3] = std::min(h, zhi - Z(j));
            index[size_t(j) * NY + i] = int(nodes.size());
            nodes.push_back(n);
        }
    for (Node &n : nodes) {
        const int di[4] = {-1, 1, 0, 0}, dj[4] = {0, 0, -1, 1};
        for (int k = 0; k < 4; ++k)
            n.nb[k] = n.arm[k] < h ? -1 : index[size_t(n.j + dj[k]) * NY + n.i + di[k]];
    }
    // Shortley-Weller: u_yy = 2/(a+b) ((u_b - u)/b - (u - u_a)/a), the same along z
    std::vector<double> phi(nodes.size(), 0.0), cself(nodes.size()), cnb(4 * nodes.size());
    for (size_t m = 0; m < nodes.size(); ++m) {
        const Node &n = nodes[m];
        double diag = 0;
        for (int k = 0; k < 4; ++k) {
            const double pair = k < 2 ? n.arm[0] + n.arm[1] : n.arm[2] + n.arm[3];
            const double c = 2 / (pair * n.arm[k]);
            diag += c;
            cnb[4 * m + k] = n.nb[k] >= 0 ? c : 0;
        }
        cself[m] = diag;
    }
    // over-relaxation; the factor suits the largest circle inside the section (its diameter from
    // the nodes' distances to the outline)
    double deepest = h;
    for (const Node &n : nodes) {
        double d = 1e300;
        for (size_t k = 0; k < poly.size(); ++k) {
            const Point &u = poly[k], &v = poly[(k + 1) % poly.size()];
            const double ey = v.y - u.y, ez = v.z - u.z, e2 = ey * ey + ez * ez;
            const double s = e2 > 0 ? std::max(0.0, std::min(1.0, ((Y(n.i) - u.y) * ey + (Z(n.j) - u.z) * ez) / e2)) : 0;
            d = std::min(d, std::hypot(Y(n.i) - u.y - s * ey, Z(n.j) - u.z - s * ez));
        }
        deepest = std::max(deepest, d);
    }
    const double omega = 2 / (1 + std::sin(M_PI * h / (2 * deepest)));
    for (int sweep = 0; sweep < 100000; ++sweep) {
        double change = 0, largest = 0;
        for (size_t m = 0; m < nodes.size(); ++m) {
            double s = 2;
            for (int k = 0; k < 4; ++k)
                if (nodes[m].nb[k] >= 0)
                    s += cnb[4 * m + k] * phi[size_t(nodes[m].nb[k])];
            const double next = phi[m] + omega * (s / cself[m] - phi[m]);
            change = std::max(change, std::fabs(next - phi[m]));
            phi[m] = next;
            largest = std::max(largest, std::fabs(next));
        }
        if (change <= 1e-11 * largest)
            break;
    }
    // integral of phi along each row (phi = 0 at the crossings), then over the rows
    double integral = 0;
    for (int j = 0; j < NZ; ++j) {
        const std::vector<double> &x = rows[j];
        for (size_t k = 0; k + 1 < x.size(); k += 2) {
            double prev_y = x[k], prev_phi = 0;
            for (int i = 0; i < NY; ++i) {
                if (!(Y(i) > x[k] && Y(i) < x[k + 1]))
                    continue;
                const int m = index[size_t(j) * NY + i];
                const double v = m >= 0 ? phi[size_t(m)] : 0;
                integral += h * (Y(i) - prev_y) * (v + prev_phi) / 2;
                prev_y = Y(i), prev_phi = v;
            }
            integral += h * (x[k + 1] - prev_y) * prev_phi / 2;
        }
    }
    Solution out;
    out.it = 2 * integral;
    // the slope of phi into the section at each probe: on the two grid lines across the probe's
    // edge beside it, a cubic through the outline (phi = 0) and the first three nodes inside,
    // differentiated at the outline, then interpolated between the two lines
    for (const Probe &p : probes) {
        const bool across_z = p.nz != 0;  // the edge runs along y, the normal along z
        const double along = across_z ? p.y : p.z, at = across_z ? p.z : p.y;
        const double dir = across_z ? p.nz : p.ny;
        const double origin = (across_z ? y0 : z0) - h + off;
        const int k0 = int(std::floor((along - origin) / h));
        double slope[2] = {0, 0};
        bool ok = true;
        for (int side = 0; side < 2; ++side) {
            const int line = k0 + side;
            const double cross_origin = (across_z ? z0 : y0) - h + off;
            int first = dir > 0 ? int(std::ceil((at - cross_origin) / h)) : int(std::floor((at - cross_origin) / h));
            double x[4] = {0, 0, 0, 0}, v[4] = {0, 0, 0, 0};
            for (int m = 1; m < 4; ++m) {
                const int step = first + int(dir) * (m - 1);
                const int i = across_z ? line : step, j = across_z ? step : line;
                const int idx = (i >= 0 && i < NY && j >= 0 && j < NZ) ? index[size_t(j) * NY + i] : -1;
                if (idx < 0) {
                    ok = false;
                    break;
                }
                x[m] = std::fabs(cross_origin + step * h - at);
                v[m] = phi[size_t(idx)];
            }
            if (!ok)
                break;
            for (int m = 1; m < 4; ++m) {
                double num = 1, den = 1;
                for (int q = 1; q < 4; ++q)
                    if (q != m)
                        num *= -x[q];
                for (int q = 0; q < 4; ++q)
                    if (q != m)
                        den *= x[m] - x[q];
                slope[side] += v[m] * num / den;
            }
        }
        const double share = (along - (origin + k0 * h)) / h;
        out.slope.push_back(ok ? slope[0] + share * (slope[1] - slope[0]) : NAN);
    }
    return out;
}

double torsion_constant(const std::vector<Point> &poly, double h) { return solve(poly, h, {}).it; }

Solution solve_extrapolated(const std::vector<Point> &poly, double h, const std::vector<Probe> &probes)
{
    const Solution coarse = solve(poly, h, probes), fine = solve(poly, h / 2, probes);
    Solution out;
    out.it = (4 * fine.it - coarse.it) / 3;
    for (size_t k = 0; k < probes.size(); ++k)
        out.slope.push_back((4 * fine.slope[k] - coarse.slope[k]) / 3);
    return out;
}

double torsion_constant_extrapolated(const std::vector<Point> &poly, double h)
{
    const double coarse = torsion_constant(poly, h), fine = torsion_constant(poly, h / 2);
    return (4 * fine - coarse) / 3;
}
}  // namespace prandtl
