// The finite-difference torsion solution of a section with one hole (see prandtl_hollow.h).

#include "tests/sections/prandtl_hollow.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace prandtl {

namespace {

struct Crossing {
    double x;
    bool hole;
};

// crossings of both outlines with a grid line, sorted, each marked with its outline
std::vector<Crossing> both_crossings(const std::vector<Point> &outer, const std::vector<Point> &hole, int axis,
                                     double c)
{
    std::vector<Crossing> x;
    for (double v : crossings(outer, axis, c))
        x.push_back({v, false});
    for (double v : crossings(hole, axis, c))
        x.push_back({v, true});
    std::sort(x.begin(), x.end(), [](const Crossing &a, const Crossing &b) { return a.x < b.x; });
    return x;
}

// the material interval holding v: its ends and whether each is the hole's
bool material_interval(const std::vector<Crossing> &x, double v, Crossing &lo, Crossing &hi)
{
    for (size_t k = 0; k + 1 < x.size(); k += 2)
        if (x[k].x < v && v < x[k + 1].x) {
            lo = x[k], hi = x[k + 1];
            return true;
        }
    return false;
}

struct Hollow_Node {
    double arm[4];   // -y, +y, -z, +z
    int nb[4];       // neighbour index, -1 outer outline, -2 hole
    int i, j;
};

} // namespace

namespace {
struct Hollow_Result {
    double it, hole_value;
};
Hollow_Result hollow_solve(const std::vector<Point> &outer, const std::vector<Point> &hole, double h);
} // namespace

double hollow_torsion_constant(const std::vector<Point> &outer, const std::vector<Point> &hole, double h)
{
    return hollow_solve(outer, hole, h).it;
}

double hollow_hole_value(const std::vector<Point> &outer, const std::vector<Point> &hole, double h)
{
    const double coarse = hollow_solve(outer, hole, h).hole_value, fine = hollow_solve(outer, hole, h / 2).hole_value;
    return (4 * fine - coarse) / 3;
}

namespace {
Hollow_Result hollow_solve(const std::vector<Point> &outer, const std::vector<Point> &hole, double h)
{
    double y0 = 1e300, y1 = -1e300, z0 = 1e300, z1 = -1e300;
    for (const Point &p : outer)
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y), z0 = std::min(z0, p.z), z1 = std::max(z1, p.z);
    const double off = 0.3819660112501051 * h;
    const int NY = int((y1 - y0) / h) + 4, NZ = int((z1 - z0) / h) + 4;
    auto Y = [&](int i) { return y0 - h + off + i * h; };
    auto Z = [&](int j) { return z0 - h + off + j * h; };
    std::vector<int> index(size_t(NY) * NZ, -1);
    std::vector<Hollow_Node> nodes;
    std::vector<std::vector<Crossing>> rows(NZ), cols(NY);
    for (int j = 0; j < NZ; ++j)
        rows[j] = both_crossings(outer, hole, 1, Z(j));
    for (int i = 0; i < NY; ++i)
        cols[i] = both_crossings(outer, hole, 0, Y(i));
    for (int j = 0; j < NZ; ++j)
        for (int i = 0; i < NY; ++i) {
            Crossing ylo, yhi, zlo, zhi;
            if (!material_interval(rows[j], Y(i), ylo, yhi) || !material_interval(cols[i], Z(j), zlo, zhi))
                continue;
            Hollow_Node n;
            n.i = i, n.j = j;
            const double d[4] = {Y(i) - ylo.x, yhi.x - Y(i), Z(j) - zlo.x, zhi.x - Z(j)};
            const bool at_hole[4] = {ylo.hole, yhi.hole, zlo.hole, zhi.hole};
            for (int k = 0; k < 4; ++k) {
                n.arm[k] = std::min(h, d[k]);
                n.nb[k] = d[k] < h ? (at_hole[k] ? -2 : -1) : 0;
            }
            index[size_t(j) * NY + i] = int(nodes.size());
            nodes.push_back(n);
        }
    const int di[4] = {-1, 1, 0, 0}, dj[4] = {0, 0, -1, 1};
    for (Hollow_Node &n : nodes)
        for (int k = 0; k < 4; ++k)
            if (n.nb[k] == 0)
                n.nb[k] = index[size_t(n.j + dj[k]) * NY + n.i + di[k]];
    const size_t N = nodes.size();
    std::vector<double> cself(N), cnb(4 * N);
    for (size_t m = 0; m < N; ++m) {
        double diag = 0;
        for (int k = 0; k < 4; ++k) {
            const Hollow_Node &n = nodes[m];
            const double pair = k < 2 ? n.arm[0] + n.arm[1] : n.arm[2] + n.arm[3];
            cnb[4 * m + k] = 2 / (pair * n.arm[k]);
            diag += cnb[4 * m + k];
        }
        cself[m] = diag;
    }
    // Gauss-Seidel with over-relaxation; source 2 with the hole at 0 (phi0) or source 0 with the
    // hole at 1 (phi1)
    auto solve = [&](double source, double hole_value) {
        std::vector<double> phi(N, 0.0);
        double deepest = std::max(y1 - y0, z1 - z0);
        const double omega = 2 / (1 + std::sin(M_PI * h / deepest));
        for (int sweep = 0; sweep < 200000; ++sweep) {
            double change = 0, largest = 1e-300;
            for (size_t m = 0; m < N; ++m) {
                double s = source;
                for (int k = 0; k < 4; ++k) {
                    const int nb = nodes[m].nb[k];
                    if (nb >= 0)
                        s += cnb[4 * m + k] * phi[size_t(nb)];
                    else if (nb == -2)
                        s += cnb[4 * m + k] * hole_value;
                }
                const double next = phi[m] + omega * (s / cself[m] - phi[m]);
                change = std::max(change, std::fabs(next - phi[m]));
                phi[m] = next;
                largest = std::max(largest, std::fabs(next));
            }
            if (change <= 1e-11 * largest)
                break;
        }
        return phi;
    };
    const std::vector<double> phi0 = solve(2, 0), phi1 = solve(0, 1);
    // integrals along the rows (the value at a crossing: 0, or the hole's)
    auto integral = [&](const std::vector<double> &phi, double hole_value) {
        double sum = 0;
        for (int j = 0; j < NZ; ++j) {
            const std::vector<Crossing> &x = rows[j];
            for (size_t k = 0; k + 1 < x.size(); k += 2) {
                double prev_y = x[k].x, prev = x[k].hole ? hole_value : 0;
                for (int i = 0; i < NY; ++i) {
                    if (!(Y(i) > x[k].x && Y(i) < x[k + 1].x))
                        continue;
                    const int m = index[size_t(j) * NY + i];
                    const double v = m >= 0 ? phi[size_t(m)] : 0;
                    sum += h * (Y(i) - prev_y) * (v + prev) / 2;
                    prev_y = Y(i), prev = v;
                }
                sum += h * (x[k + 1].x - prev_y) * (prev + (x[k + 1].hole ? hole_value : 0)) / 2;
            }
        }
        return sum;
    };
    // Dirichlet energy of phi1: every grid edge from a node, to its neighbour (each edge once) or
    // to the outline crossing, as (difference / length)^2 over the edge's strip (length x h)
    double D = 0;
    for (size_t m = 0; m < N; ++m)
        for (int k = 0; k < 4; ++k) {
            const int nb = nodes[m].nb[k];
            double other;
            if (nb >= 0) {
                if (size_t(nb) < m)
                    continue;
                other = phi1[size_t(nb)];
            } else {
                other = nb == -2 ? 1 : 0;
            }
            const double len = nodes[m].arm[k], diff = phi1[m] - other;
            D += diff * diff / len * h;
        }
    const double hole_area = polygon_area(hole);
    const double I0 = integral(phi0, 0), I1 = integral(phi1, 1);
    return {2 * I0 + 4 * (I1 + hole_area) * (I1 + hole_area) / D, 2 * (I1 + hole_area) / D};
}
} // namespace

double hollow_torsion_constant_extrapolated(const std::vector<Point> &outer, const std::vector<Point> &hole,
                                            double h)
{
    const double coarse = hollow_torsion_constant(outer, hole, h), fine = hollow_torsion_constant(outer, hole, h / 2);
    return (4 * fine - coarse) / 3;
}

} // namespace prandtl
