// The finite-difference torsion solution of a section with holes (see prandtl_hollow.h).

#include "tests/sections/prandtl_hollow.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace prandtl {

namespace {

struct Crossing {
    double x;
    int hole;  // -1 the outer outline, else the hole's number
};

// crossings of all outlines with a grid line, sorted, each marked with its outline
std::vector<Crossing> both_crossings(const std::vector<Point> &outer, const std::vector<std::vector<Point>> &holes,
                                     int axis, double c)
{
    std::vector<Crossing> x;
    for (double v : crossings(outer, axis, c))
        x.push_back({v, -1});
    for (size_t k = 0; k < holes.size(); ++k)
        for (double v : crossings(holes[k], axis, c))
            x.push_back({v, int(k)});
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
    int nb[4];       // neighbour index, -1 outer outline, -2 - k hole k
    int i, j;
};

} // namespace

namespace {
struct Hollow_Result {
    double it;
    std::vector<double> hole_value;
};
Hollow_Result hollow_solve(const std::vector<Point> &outer, const std::vector<std::vector<Point>> &holes, double h);
} // namespace

double hollow_torsion_constant(const std::vector<Point> &outer, const std::vector<Point> &hole, double h)
{
    return hollow_solve(outer, {hole}, h).it;
}

double holes_torsion_constant_extrapolated(const std::vector<Point> &outer, const std::vector<std::vector<Point>> &holes,
                                           double h)
{
    return (4 * hollow_solve(outer, holes, h / 2).it - hollow_solve(outer, holes, h).it) / 3;
}

double hollow_hole_value(const std::vector<Point> &outer, const std::vector<Point> &hole, double h)
{
    const double coarse = hollow_solve(outer, {hole}, h).hole_value[0];
    const double fine = hollow_solve(outer, {hole}, h / 2).hole_value[0];
    return (4 * fine - coarse) / 3;
}

namespace {
Hollow_Result hollow_solve(const std::vector<Point> &outer, const std::vector<std::vector<Point>> &holes, double h)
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
        rows[j] = both_crossings(outer, holes, 1, Z(j));
    for (int i = 0; i < NY; ++i)
        cols[i] = both_crossings(outer, holes, 0, Y(i));
    for (int j = 0; j < NZ; ++j)
        for (int i = 0; i < NY; ++i) {
            Crossing ylo, yhi, zlo, zhi;
            if (!material_interval(rows[j], Y(i), ylo, yhi) || !material_interval(cols[i], Z(j), zlo, zhi))
                continue;
            Hollow_Node n;
            n.i = i, n.j = j;
            const double d[4] = {Y(i) - ylo.x, yhi.x - Y(i), Z(j) - zlo.x, zhi.x - Z(j)};
            const int at_hole[4] = {ylo.hole, yhi.hole, zlo.hole, zhi.hole};
            for (int k = 0; k < 4; ++k) {
                n.arm[k] = std::min(h, d[k]);
                n.nb[k] = d[k] < h ? (at_hole[k] >= 0 ? -2 - at_hole[k] : -1) : 0;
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
    // Gauss-Seidel with over-relaxation; source 2 with the holes at 0 (phi0) or source 0 with
    // hole `one` at 1 (phi_k)
    auto solve = [&](double source, int one) {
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
                    else if (one >= 0 && nb == -2 - one)
                        s += cnb[4 * m + k];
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
    const size_t H = holes.size();
    const std::vector<double> phi0 = solve(2, -1);
    std::vector<std::vector<double>> phi(H);
    for (size_t q = 0; q < H; ++q)
        phi[q] = solve(0, int(q));
    // integrals along the rows (the value at a crossing: 0, or 1 on hole `one`)
    auto integral = [&](const std::vector<double> &f, int one) {
        double sum = 0;
        for (int j = 0; j < NZ; ++j) {
            const std::vector<Crossing> &x = rows[j];
            for (size_t k = 0; k + 1 < x.size(); k += 2) {
                double prev_y = x[k].x, prev = one >= 0 && x[k].hole == one ? 1 : 0;
                for (int i = 0; i < NY; ++i) {
                    if (!(Y(i) > x[k].x && Y(i) < x[k + 1].x))
                        continue;
                    const int m = index[size_t(j) * NY + i];
                    const double v = m >= 0 ? f[size_t(m)] : 0;
                    sum += h * (Y(i) - prev_y) * (v + prev) / 2;
                    prev_y = Y(i), prev = v;
                }
                sum += h * (x[k + 1].x - prev_y) * (prev + (one >= 0 && x[k + 1].hole == one ? 1 : 0)) / 2;
            }
        }
        return sum;
    };
    // Dirichlet energies of the phi_k: every grid edge from a node, to its neighbour (each edge
    // once) or to the outline crossing, as products of differences over length^2 times the edge's
    // strip (length x h)
    std::vector<double> D(H * H, 0.0), diff(H);
    for (size_t m = 0; m < N; ++m)
        for (int k = 0; k < 4; ++k) {
            const int nb = nodes[m].nb[k];
            if (nb >= 0 && size_t(nb) < m)
                continue;
            for (size_t q = 0; q < H; ++q)
                diff[q] = phi[q][m] - (nb >= 0 ? phi[q][size_t(nb)] : nb == -2 - int(q) ? 1 : 0);
            for (size_t p = 0; p < H; ++p)
                for (size_t q = 0; q < H; ++q)
                    D[p * H + q] += diff[p] * diff[q] / nodes[m].arm[k] * h;
        }
    // Bredt's condition round each hole: c = 2 D^-1 r, r_k = int phi_k + A_k, and
    // I_t = 2 int phi0 + 4 r^T D^-1 r (Gaussian elimination of the small system)
    std::vector<double> r(H), c(H);
    for (size_t q = 0; q < H; ++q)
        r[q] = integral(phi[q], int(q)) + polygon_area(holes[q]);
    std::vector<double> a = D;
    c = r;
    for (size_t col = 0; col < H; ++col)
        for (size_t row = col + 1; row < H; ++row) {
            const double f = a[row * H + col] / a[col * H + col];
            for (size_t k = col; k < H; ++k)
                a[row * H + k] -= f * a[col * H + k];
            c[row] -= f * c[col];
        }
    for (size_t col = H; col-- > 0;) {
        for (size_t k = col + 1; k < H; ++k)
            c[col] -= a[col * H + k] * c[k];
        c[col] /= a[col * H + col];
    }
    Hollow_Result out{2 * integral(phi0, -1), {}};
    for (size_t q = 0; q < H; ++q)
        out.it += 4 * r[q] * c[q], out.hole_value.push_back(2 * c[q]);
    return out;
}
} // namespace

double hollow_torsion_constant_extrapolated(const std::vector<Point> &outer, const std::vector<Point> &hole,
                                            double h)
{
    const double coarse = hollow_torsion_constant(outer, hole, h), fine = hollow_torsion_constant(outer, hole, h / 2);
    return (4 * fine - coarse) / 3;
}

} // namespace prandtl
