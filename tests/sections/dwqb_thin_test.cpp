// Thin-walled road of the cross-section analysis against closed forms of thin-walled beam theory.

#include "sections/dwqb_internal.h"
#include "support/memory.h"
#include "tests/sections/section_shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace dwqb_thin_test {

namespace {

struct N { int id; double y, z; };
struct L { int id, a, b; double t; };

void build(const std::vector<N> &nodes, const std::vector<L> &lines, int options = 0)
{
    DWQB_Extended_Results = 0;
    DWQB_Init();
    DWQB_Profile.options = options;
    for (const N &n : nodes)
        DWQB_Add_Node(n.id, n.y, n.z);
    for (const L &l : lines)
        DWQB_Add_Line_Const_Thickness(l.id, l.a, l.b, l.t);
}

const double *V() { return DWQB_Profile.values; }

// Rectangular tube b x h (centre line), wall t, counter-clockwise.
void tube(double b, double h, double t)
{
    build({{1, 0, 0}, {2, b, 0}, {3, b, h}, {4, 0, h}}, {{1, 1, 2, t}, {2, 2, 3, t}, {3, 3, 4, t}, {4, 4, 1, t}});
}

// I section: flanges b x tf at z = +-h/2 split at the web, web h x tw (centre-line dimensions).
void i_section(double b, double h, double tf, double tw)
{
    build({{1, -b / 2, -h / 2}, {2, 0, -h / 2}, {3, b / 2, -h / 2}, {4, -b / 2, h / 2}, {5, 0, h / 2}, {6, b / 2, h / 2}},
          {{1, 1, 2, tf}, {2, 2, 3, tf}, {3, 4, 5, tf}, {4, 5, 6, tf}, {5, 2, 5, tw}});
}

// Grid of n x n square cells of side a (centre lines), every wall of thickness t.
void grid(int n, double a, double t, int options = 0)
{
    std::vector<N> nodes;
    std::vector<L> lines;
    auto id = [n](int i, int j) { return 1 + i + (n + 1) * j; };
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i)
            nodes.push_back({id(i, j), i * a, j * a});
    int k = 0;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            if (i < n)
                lines.push_back({++k, id(i, j), id(i + 1, j), t});
            if (j < n)
                lines.push_back({++k, id(i, j), id(i, j + 1), t});
        }
    build(nodes, lines, options);
}

// Bredt's multi-cell torsion of that grid, solved here on its own: for G theta = 1 the circulation
// of every cell gives (a / t) (4 q_ij - sum of the neighbours' q) = 2 a^2 (q = 0 outside), and
// I_T = 2 sum a^2 q_ij. Gauss-Seidel sweeps until nothing changes any more.
double bredt_grid(int n, double a, double t)
{
    std::vector<double> q(static_cast<size_t>(n * n), 0.0);
    auto at = [&](int i, int j) { return i < 0 || j < 0 || i >= n || j >= n ? 0.0 : q[static_cast<size_t>(i + n * j)]; };
    for (int sweep = 0; sweep < 20000; ++sweep) {
        double change = 0;
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                const double v = (2 * a * t + at(i - 1, j) + at(i + 1, j) + at(i, j - 1) + at(i, j + 1)) / 4;
                change = std::fmax(change, std::fabs(v - q[static_cast<size_t>(i + n * j)]));
                q[static_cast<size_t>(i + n * j)] = v;
            }
        if (change < 1e-13 * a * t)
            break;
    }
    double it = 0;
    for (double v : q)
        it += 2 * a * a * v;
    return it;
}

// Bredt's multi-cell torsion of a row of n square cells of side a, every wall t: for G theta = 1
// (a / t) (4 q_i - q_(i-1) - q_(i+1)) = 2 a^2 (q = 0 beyond the ends), solved here by the
// tridiagonal elimination; I_T = 2 sum a^2 q_i.
double bredt_row(int n, double a, double t)
{
    std::vector<double> diag(static_cast<size_t>(n), 4.0), rhs(static_cast<size_t>(n), 2 * a * t);
    for (size_t i = 1; i < diag.size(); ++i) {
        const double c = -1.0 / diag[i - 1];
        diag[i] += c;  // 4 - 1 / d(i-1)
        rhs[i] -= c * rhs[i - 1];
    }
    std::vector<double> q(diag.size());
    for (size_t i = diag.size(); i-- > 0;)
        q[i] = (rhs[i] + (i + 1 < q.size() ? q[i + 1] : 0.0)) / diag[i];
    double it = 0;
    for (double v : q)
        it += 2 * a * a * v;
    return it;
}

void *refuse_large(void *p, size_t size) { return size >= 150000 ? nullptr : std::realloc(p, size); }

} // namespace

// Bredt: I_T = 4 A_m^2 / (s / t) of the cell plus the walls' own sum L t^3 / 3.
TEST(DwqbThinWalled, BredtTorsionOfTubes)
{
    struct Case { double b, h, t; };
    for (const Case c : {Case{100, 100, 5}, Case{200, 100, 8}, Case{300, 150, 10}}) {
        tube(c.b, c.h, c.t);
        ASSERT_EQ(DWQB_Calculate(), 0);
        const double Am = c.b * c.h, s = 2 * (c.b + c.h);
        const double bredt = 4 * Am * Am * c.t / s, open = s * c.t * c.t * c.t / 3;
        EXPECT_NEAR(V()[8], bredt + open, 1e-9 * bredt) << c.b << "x" << c.h;
        EXPECT_EQ(DWQB_Profile.n_cells, 1);
        // doubly symmetric: shear centre in the centroid, no warping of a square tube
        EXPECT_NEAR(V()[22], c.b / 2, 1e-6 * c.b);
        EXPECT_NEAR(V()[23], c.h / 2, 1e-6 * c.b);
    }
    tube(100, 100, 5);
    ASSERT_EQ(DWQB_Calculate(), 0);
    EXPECT_NEAR(V()[29], 0.0, 1e-6 * 1e8);
    // St. Venant cell flow per unit torque: Bredt's 1 / (2 A_m) for the cell's share of the
    // torque, b^3 t / I_T, the open walls carrying the rest
    const double it = 100.0 * 100 * 100 * 5 + 4 * 100.0 * 125 / 3;
    EXPECT_NEAR(V()[38], 1.0 / (2 * 100 * 100) * (100.0 * 100 * 100 * 5 / it), 1e-15);
    EXPECT_NEAR(V()[39], V()[38], 1e-15);
}

// Channel (centre-line dimensions): shear centre behind the web at e = 3 b^2 tf / (6 b tf + h tw)
// (e.g. Timoshenko & Gere, Mechanics of Materials, channel section), warping constant
// I_w = tf b^3 h^2 (3 b tf + 2 h tw) / (12 (6 b tf + h tw)).
TEST(DwqbThinWalled, ChannelShearCentreAndWarping)
{
    const double b = 80, h = 200, tf = 10, tw = 6;
    build({{1, b, 0}, {2, 0, 0}, {3, 0, h}, {4, b, h}}, {{1, 1, 2, tf}, {2, 2, 3, tw}, {3, 3, 4, tf}});
    ASSERT_EQ(DWQB_Calculate(), 0);
    const double e = 3 * b * b * tf / (6 * b * tf + h * tw);
    EXPECT_NEAR(V()[22], -e, 1e-6 * e);
    EXPECT_NEAR(V()[23], h / 2, 1e-9);
    const double iw = tf * b * b * b * h * h * (3 * b * tf + 2 * h * tw) / (12 * (6 * b * tf + h * tw));
    EXPECT_NEAR(V()[29], iw, 1e-6 * iw);
    EXPECT_NEAR(V()[8], (2 * b * tf * tf * tf + h * tw * tw * tw) / 3, 1e-9);
}

// Doubly symmetric I: I_w = tf b^3 h^2 / 24, W_pl,y = b tf h + tw h^2 / 4, five plates.
TEST(DwqbThinWalled, ISectionWarpingPlasticModulusAndPlates)
{
    const double b = 100, h = 191.5, tf = 8.5, tw = 5.6;
    i_section(b, h, tf, tw);
    ASSERT_EQ(DWQB_Calculate(), 0);
    EXPECT_NEAR(V()[29], tf * b * b * b * h * h / 24, 1e-6 * tf * b * b * b * h * h / 24);
    EXPECT_NEAR(V()[28], V()[29], 1e-6 * V()[29]);
    EXPECT_NEAR(V()[22], 0, 1e-9);
    EXPECT_NEAR(V()[23], 0, 1e-9);
    EXPECT_NEAR(V()[34], b * tf * h + tw * h * h / 4, 1e-3 * (b * tf * h));
    // about z: the flanges b^2 tf / 4 each and the web's own h tw^2 / 4
    EXPECT_NEAR(V()[35], 2 * tf * b * b / 4 + h * tw * tw / 4, 1e-3 * (tf * b * b / 2));
    EXPECT_NEAR(V()[20], 0, 1e-9);
    EXPECT_NEAR(V()[21], 0, 1e-9);
    // moments: I_y = 2 b tf (h/2)^2 + tw h^3 / 12
    EXPECT_NEAR(V()[9], 2 * b * tf * h * h / 4 + tw * h * h * h / 12, 1e-6 * V()[9]);
    EXPECT_NEAR(V()[16], -V()[17], 1e-9 * V()[16]);
    int kinds[5];
    for (int id = 1; id <= 5; ++id)
        ASSERT_EQ(DWQB_Get_Line_Info(id, &kinds[id - 1], nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr), 1);
    EXPECT_EQ(kinds[0], 2);  // outstand from the free tip (A) to the web (B)
    EXPECT_EQ(kinds[1], 1);
    EXPECT_EQ(kinds[4], 3);  // web: supported at both ends
}

// A single wall of height h: the peak of the unit shear flow is 3 / (2 h) (parabola), kappa = 6/5.
TEST(DwqbThinWalled, SingleWallShearFlowPeakAndSingularStatus)
{
    const double h = 120, t = 6;
    build({{1, 0, 0}, {2, 0, h}}, {{1, 1, 2, t}});
    EXPECT_EQ(DWQB_Calculate(), 0);
    EXPECT_EQ(DWQB_Get_Status(), DWQB_SINGULAR);
    const DWQB_Line *l = DWQB_Find_Line(1);
    ASSERT_NE(l, nullptr);
    EXPECT_NEAR(std::fabs(l->work[DWQB_FLOW_VZ + 5]), 3.0 / (2 * h), 1e-9);
    EXPECT_NEAR(l->work[DWQB_FLOW_VZ + 0], 0.0, 1e-12);
    // Simpson's rule over ten steps on the quartic q^2: 1.2 within 0.05 %
    EXPECT_NEAR(V()[33], 1.2, 1.2 * 5e-4);
    for (int i = 0; i < DWQB_N_VALUES; ++i)
        EXPECT_TRUE(std::isfinite(V()[i])) << "slot " << i;
    // the singular status stays until the model is cleared
    EXPECT_EQ(DWQB_Calculate(), DWQB_SINGULAR);
}

// The thick-wall option adds each wall's own bending: a flat bar 100 x 10 gives 100 * 10^3 / 12.
TEST(DwqbThinWalled, ThickWallsOwnBending)
{
    build({{1, 0, 0}, {2, 100, 0}}, {{1, 1, 2, 10}}, DWQB_OPT_THICK_WALLS);
    ASSERT_EQ(DWQB_Calculate(), 0);
    EXPECT_NEAR(V()[0], 1000, 1e-9);
    EXPECT_NEAR(V()[10], 10 * 100.0 * 100 * 100 / 12, 1e-6);
    EXPECT_NEAR(V()[9], 100 * 10.0 * 10 * 10 / 12, 1e-6);
    EXPECT_NEAR(V()[16], 100 * 10.0 * 10 * 10 / 12 / 5, 1e-6);
    EXPECT_EQ(DWQB_Get_Status(), 0);
    EXPECT_EQ(DWQB_Calculate(), 0);
}

// Equal angle L 100 x 100 x 10 as two centre-line legs with their own bending: principal axes at
// 45 degrees; EN 10056-1 tabulates I_u = 280 and I_v = 73.0 cm^4 for the rolled angle with its root
// and toe radii, which the plain legs miss by a few per cent.
TEST(DwqbThinWalled, EqualAnglePrincipalValues)
{
    const double t = 10, leg = 100 - t / 2;
    build({{1, leg, 0}, {2, 0, 0}, {3, 0, leg}}, {{1, 1, 2, t}, {2, 2, 3, t}}, DWQB_OPT_THICK_WALLS);
    ASSERT_EQ(DWQB_Calculate(), 0);
    EXPECT_NEAR(std::fabs(V()[13]), M_PI / 4, 1e-9);
    const double iu = std::fmax(V()[14], V()[15]) / 1e4, iv = std::fmin(V()[14], V()[15]) / 1e4;
    EXPECT_NEAR(iu, 280, 0.03 * 280);
    EXPECT_NEAR(iv, 73.0, 0.06 * 73.0);
}

// Plastic neutral axis of an unsymmetric T halves the area.
TEST(DwqbThinWalled, PlasticAxisHalvesTheArea)
{
    build({{1, -50, 100}, {2, 0, 100}, {3, 50, 100}, {4, 0, 0}}, {{1, 1, 2, 10}, {2, 2, 3, 10}, {3, 2, 4, 8}});
    ASSERT_EQ(DWQB_Calculate(), 0);
    // area 1000 + 800, half 900, axis in the flange (z 95 ... 105) where the web (up to its node at
    // z = 100) also reaches: 100 (105 - z) + 8 (100 - z) = 900 -> z = 10400 / 108
    const double zp = 10400.0 / 108;
    EXPECT_NEAR(V()[31], zp, 0.001 * 1);
    // plastic modulus: the four rectangles about the axis, each area times the distance of its centre
    const double f_up = 105 - zp, f_lo = zp - 95, w_up = 100 - zp, w_lo = zp;
    const double wpl = 100 * f_up * f_up / 2 + 100 * f_lo * f_lo / 2 + 8 * w_up * w_up / 2 + 8 * w_lo * w_lo / 2;
    EXPECT_NEAR(V()[34], wpl, 1e-3 * wpl);
}

// Values given by the caller (option bits) override the computed ones, in both roads.
TEST(DwqbThinWalled, GivenValues)
{
    for (int road : {0, static_cast<int>(DWQB_OPT_EXTENDED)}) {
        i_section(100, 191.5, 8.5, 5.6);
        DWQB_Profile.options = road | DWQB_OPT_GIVEN_VALUES | DWQB_OPT_GIVEN_IT | DWQB_OPT_GIVEN_WPL;
        double *v = DWQB_Profile.values;
        v[0] = 2848, v[1] = 0, v[2] = 0, v[13] = 0, v[14] = 1.943e7, v[15] = 1.424e6;
        v[8] = 69800, v[34] = 2.2e5, v[35] = 4.4e4;
        ASSERT_EQ(DWQB_Calculate(), 0) << road;
        EXPECT_EQ(v[0], 2848);
        EXPECT_EQ(v[9], 1.943e7) << road;
        EXPECT_EQ(v[5], 1.943e7) << road;
        EXPECT_EQ(v[10], 1.424e6) << road;
        EXPECT_EQ(v[6], 1.424e6) << road;
        EXPECT_EQ(v[11], 0);
        EXPECT_EQ(v[7], 0);
        EXPECT_EQ(v[8], 69800) << road;
        EXPECT_EQ(v[34], 2.2e5) << road;
        EXPECT_EQ(v[35], 4.4e4) << road;
    }
    // a given warping constant four times the computed one doubles every ordinate
    i_section(100, 191.5, 8.5, 5.6);
    ASSERT_EQ(DWQB_Calculate(), 0);
    const double iw = V()[29];
    double wa, wb;
    ASSERT_EQ(DWQB_Get_Line_Values(1, &wa, &wb), 1);
    i_section(100, 191.5, 8.5, 5.6);
    DWQB_Profile.options = DWQB_OPT_GIVEN_IW;
    DWQB_Profile.values[29] = 4 * iw;
    ASSERT_EQ(DWQB_Calculate(), 0);
    double wa2, wb2;
    ASSERT_EQ(DWQB_Get_Line_Values(1, &wa2, &wb2), 1);
    EXPECT_NEAR(wa2, 2 * wa, 1e-9 * std::fabs(wa));
    EXPECT_NEAR(wb2, 2 * wb, 1e-9 * std::fabs(wa));
    EXPECT_EQ(V()[29], 4 * iw);
}

// I_p / A (slot 24) with given values: the given I_1 + I_2 over the given A, the same in both roads,
// each on a fresh model whose analysed area (2772.4) differs from the given one. Hand value:
// (1.943e7 + 1.424e6) / 3500 = 5958.3 mm2.
TEST(DwqbThinWalled, GivenValuesPolarRadiusOfGyration)
{
    for (int road : {0, static_cast<int>(DWQB_OPT_EXTENDED)}) {
        i_section(100, 191.5, 8.5, 5.6);
        DWQB_Profile.options = road | DWQB_OPT_GIVEN_VALUES;
        double *v = DWQB_Profile.values;
        v[0] = 3500, v[1] = 0, v[2] = 0, v[13] = 0, v[14] = 1.943e7, v[15] = 1.424e6;
        ASSERT_EQ(DWQB_Calculate(), 0) << road;
        EXPECT_NEAR(v[24], (1.943e7 + 1.424e6) / 3500, 1e-9 * v[24]) << road;
    }
    // without given values both roads divide by the analysed area
    for (int road : {0, static_cast<int>(DWQB_OPT_EXTENDED)}) {
        i_section(100, 191.5, 8.5, 5.6);
        DWQB_Profile.options = road;
        ASSERT_EQ(DWQB_Calculate(), 0) << road;
        EXPECT_NEAR(V()[24], (V()[14] + V()[15]) / V()[0], 1e-9 * V()[24]) << road;
    }
}

// More than 100 cells: every cell of an 11 x 11 grid (121 cells) takes part. Reference: Bredt's
// multi-cell equations of the grid solved in the test, plus the walls' own sum L t^3 / 3; the
// extended road on a fresh model finds the same cell part.
TEST(DwqbThinWalled, GridOfMoreThanAHundredCells)
{
    const int n = 11;
    const double a = 100, t = 2;
    const double cells = bredt_grid(n, a, t);
    const double open = 2 * n * (n + 1) * a * t * t * t / 3;
    grid(n, a, t);
    ASSERT_EQ(DWQB_Calculate(), 0);
    EXPECT_EQ(DWQB_Profile.n_cells, n * n);
    EXPECT_NEAR(V()[8], cells + open, 1e-9 * cells);
    EXPECT_NEAR(V()[8], 5.701e9, 0.0005 * 5.701e9);  // the review's value of this grid
    // doubly symmetric: the shear centre in the middle
    EXPECT_NEAR(V()[22], n * a / 2, 1e-6 * a);
    EXPECT_NEAR(V()[23], n * a / 2, 1e-6 * a);

    grid(n, a, t, DWQB_OPT_EXTENDED);
    ASSERT_EQ(DWQB_Calculate(), 0);
    DWQB_Summary s;
    ASSERT_EQ(DWQB_Get_Summary(&s), 1);
    EXPECT_EQ(s.n_cells, n * n);
    EXPECT_NEAR(s.it_cells, cells, 1e-6 * cells);
}

// When the equations of the cells cannot be made (no memory), the caller sees it; the status is
// not kept, the next call analyses the model.
TEST(DwqbThinWalled, CellsWithoutMemoryAreReported)
{
    // 576 cells: the envelope of their equations (each cell reaching back a row of the grid) takes
    // some 576 x 50 doubles, more than any other block of the analysis
    const int n = 24;
    grid(n, 100, 10);
    Mem_Set_Realloc_Function(refuse_large);
    const int r = DWQB_Calculate();
    Mem_Set_Realloc_Function(nullptr);
    EXPECT_EQ(r, DWQB_NO_MEMORY);
    ASSERT_EQ(DWQB_Calculate(), 0);
    EXPECT_EQ(DWQB_Profile.n_cells, n * n);
    EXPECT_NEAR(V()[8], bredt_grid(n, 100, 10) + 2 * n * (n + 1) * 100 * 1000 / 3.0, 1e-9 * V()[8]);
}

// The values that the row's symmetry makes zero are sums of terms that cancel, whose rounding
// follows the order of the walls: they are held to the size of their terms, the row's length for
// the coefficients of the second principal axis and of the warping ordinate, and the warping
// moment and the second moment for the products of the warping ordinate with the coordinates.
double scale_of_zero(int slot, const std::vector<double> &v)
{
    if (slot == 21 || slot == 25)
        return v[45] - v[44];
    if (slot == 26 || slot == 27)
        return std::sqrt(std::fabs(v[29]) * v[14]);
    return 0;
}

// A row of square cells whose walls came in random order has the values of the same row entered
// along itself (to rounding), and its torsion constant is Bredt's for the row plus the walls' own
// sum L t^3 / 3, however far the cells lie from where the analysis starts.
TEST(DwqbThinWalled, RowOfCellsInAnyOrderOfItsWalls)
{
    for (const int cells : {7, 400, 1333}) {
        section_shapes::ladder(cells, 0);
        ASSERT_EQ(DWQB_Calculate(), 0) << cells;
        const std::vector<double> along(V(), V() + DWQB_N_VALUES);
        const double open = (3 * cells + 1) * 100 * 125 / 3.0;
        EXPECT_NEAR(along[8], bredt_row(cells, 100, 5) + open, 1e-9 * along[8]) << cells;
        for (const uint32_t seed : {1u, 2u}) {
            section_shapes::ladder_numbered_across(cells, seed, 0);
            ASSERT_EQ(DWQB_Calculate(), 0) << cells << " seed " << seed;
            EXPECT_EQ(DWQB_Profile.n_cells, cells);
            for (int i = 0; i < DWQB_N_VALUES; ++i)
                EXPECT_NEAR(V()[i], along[i], 1e-9 * std::fmax(std::fabs(along[i]), scale_of_zero(i, along)))
                    << cells << " cells, seed " << seed << ", value " << i;
        }
    }
}

// Cells with a wall standing free into one of them or out of it, and two cells touching at one
// corner only: Bredt's single cell for each (4 A^2 t / s), the free wall carrying none of the
// closed flow, plus all walls' own sum L t^3 / 3.
TEST(DwqbThinWalled, CellsWithFreeWallsAndCellsTouchingAtACorner)
{
    const double t = 5, bredt = 4 * 1e4 * 1e4 * t / 400, stub = 30 * std::sqrt(2.0);
    const struct {
        const char *name;
        std::vector<N> nodes;
        std::vector<L> lines;
        int cells;
        double walls_length;
    } cases[] = {
        {"wall into the cell",
         {{1, 0, 0}, {2, 100, 0}, {3, 100, 100}, {4, 0, 100}, {5, 30, 30}},
         {{1, 1, 2, t}, {2, 2, 3, t}, {3, 3, 4, t}, {4, 4, 1, t}, {5, 1, 5, t}},
         1, 400 + stub},
        {"wall out of the cell",
         {{1, 0, 0}, {2, 100, 0}, {3, 100, 100}, {4, 0, 100}, {5, -30, -30}},
         {{5, 1, 5, t}, {1, 1, 2, t}, {2, 2, 3, t}, {3, 3, 4, t}, {4, 4, 1, t}},
         1, 400 + stub},
        {"cells touching at a corner",
         {{1, 0, 0}, {2, 100, 0}, {3, 100, 100}, {4, 0, 100}, {5, 200, 100}, {6, 200, 200}, {7, 100, 200}},
         {{1, 1, 2, t}, {2, 2, 3, t}, {3, 3, 4, t}, {4, 4, 1, t}, {5, 3, 5, t}, {6, 5, 6, t}, {7, 6, 7, t}, {8, 7, 3, t}},
         2, 800},
    };
    for (const auto &c : cases) {
        build(c.nodes, c.lines);
        ASSERT_EQ(DWQB_Calculate(), 0) << c.name;
        EXPECT_EQ(DWQB_Profile.n_cells, c.cells) << c.name;
        const double want = c.cells * bredt + c.walls_length * t * t * t / 3;
        EXPECT_NEAR(V()[8], want, 1e-9 * want) << c.name;
    }
}
}  // namespace dwqb_thin_test
