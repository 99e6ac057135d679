// Saint-Venant torsion near a node where walls meet: what the true outline adds to or takes from the
// walls' own shares (each wall's b t^3 / 3 runs from node to node).
//
// The terms follow the method of Shahpari and Hematiyan (Closed-form solutions for torsion analysis
// of structural beams considering web-flange junction fillets, J. Theor. Appl. Mech. 51, 2013): the
// junction region alone solved by Prandtl's stress function (here by finite differences on outlines
// with straight walls of 12 to 16 t around the node) and surfaces fitted to those solutions.
//
// Every node is taken as a set of sectors, the open angles between neighbouring walls. A sector of
// phi < 180 degrees gains a term that grows as phi closes; one of 180 degrees or more gains nothing:
// - two walls in line are a step from t1 to t2 <= t1 and lose 0.105 t1^4 (1 - q^2), q = t2 / t1 (the
//   free end of Roark's rectangle at q = 0, nothing at an even wall);
// - two square walls (a corner) gain the corner surface t1^4 c(q, rho), rho = root radius / t1;
// - a wall meeting another that runs through the node (a T) gains t^4 T(q, rho) over its two square
//   sectors, t the through wall, q = the other wall / t;
// - between those, a sector's term is its square value times g(phi, rho), a smooth function of
//   x = cot(phi / 2): g = x^a exp(b ln(x)^2 + c ln(x)^3) for an acute sector, x^a for an obtuse
//   one, g(90) = 1, g -> 0 as the walls come in line, fitted to the Prandtl solutions of corners
//   from 10 to 165 degrees with rho 0 to 2 (within 6 % of the term; sharp acute corners to the
//   union of the walls, see acute_coefficients; the term of a closing sector
//   grows like that of a corner of the same walls, so a T with one sector of 45 degrees is within
//   3 % of its Prandtl solution, and three walls at 120 degrees within 0.03 t^4 of it).
// Four or more walls (a cross) gain 1.35 + 0.16 exp(-4 rho) times the T's term per square sector
// (the Prandtl solution of the cross of equal walls, rho 0 to 1, within 5 % of the term).
// Walls that close up overlap near the node; below 30 degrees between two neighbours the node's
// term goes over (smoothly, complete at 15 degrees) into the term of the node without the thinner
// of them (weighted by t^4, half each for equal walls) plus what their union adds to their two
// shares (overlap_term): the union taken in strips across their bisector, one chord until the gap
// between them opens and two legs beyond, with Roark's end term for the chord's end or a part of
// it at the fork. Two coinciding walls are one wall, as when one lies within the other. A root
// fillet counts only as large as fits between the walls before their far ends. Fitted to Prandtl
// solutions of the union of an angle L 100 x 100 x 10 (sharp and r 12 / 6), a T's stem and a third
// wall closing up, and of two walls of thickness ratio 0.25 to 2 at any angle (all within 3 %).
// A curved wall enters with its tangent at the node.
// The walls' union holds every part of it alone: the node's term never takes less than the node
// without one of its walls less that wall's own share (a short wall in a filleted corner, a thin
// one closing up on a thick one). Root radii are taken as the walls were entered, not as the
// outline draws them, so that the outline's choice of a wall it leaves out (which may depend on
// the order of entry) does not change the term.
// Everything is continuous in the angles, the thicknesses and the radius; a sharp corner is radius 0.
// Thicknesses are taken where each wall meets the other's face (sloped flanges enter with the
// thickness at the web); sectors are measured between the walls' far faces, so that the centre
// line of a tapered flange that leans by half its taper leaves a square junction square.
#include "sections/dwqb_internal.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <vector>

namespace {

double pow4(double t) { return t * t * t * t; }

struct Wall_End {
    const DWQB_Line *line;
    bool at_a;
    double t, dy, dz;   // thickness at the node, unit direction away from it (a curved wall's tangent)
    double drop;        // decrease of the thickness per unit length away from the node
    double angle;       // of the direction, radians
    double fillet_ccw;  // root radius on the face turned counter-clockwise from the direction
    double fillet_cw;   // and on the other face
    double length;      // along the wall to its other node
    double toe_ccw;     // radius at the other end on the counter-clockwise face
    double toe_cw;      // and on the other face
    double carried = 1; // the part of its share the wall carries (below 1 while it leaves the others)
    double at(double d) const { return t - drop * d; }
};

bool wall_end(const DWQB_Line *l, const DWQB_Node *n, Wall_End &w)
{
    if (!l || !l->node_a || !l->node_b || l->node_a == l->node_b)
        return false;
    w.line = l;
    w.at_a = l->node_a == n;
    const DWQB_Node *o = w.at_a ? l->node_b : l->node_a;
    const double len = l->geometry.sagitta != 0 ? l->geometry.length : std::hypot(o->y - n->y, o->z - n->z);
    if (!(len > 0))
        return false;
    w.length = len;
    w.t = w.at_a ? l->thick_a : l->thick_b;
    w.drop = (w.t - (w.at_a ? l->thick_b : l->thick_a)) / len;
    if (l->geometry.sagitta != 0) {
        // a curved wall leaves the node along its tangent
        double ty, tz;
        _Line_Offset_Derivative(w.at_a ? -1 : 1, 0, &l->geometry, &ty, &tz);
        const double d = std::hypot(ty, tz);
        if (!(d > 0))
            return false;
        w.dy = (w.at_a ? ty : -ty) / d, w.dz = (w.at_a ? tz : -tz) / d;
    } else {
        w.dy = (o->y - n->y) / len;
        w.dz = (o->z - n->z) / len;
    }
    w.angle = std::atan2(w.dz, w.dy);
    // a line's left face is counter-clockwise of its direction from a to b
    const double a_left = std::fmax(0.0, l->fillet_a_left), a_right = std::fmax(0.0, l->fillet_a_right);
    const double b_left = std::fmax(0.0, l->fillet_b_left), b_right = std::fmax(0.0, l->fillet_b_right);
    w.fillet_ccw = w.at_a ? a_left : b_right;
    w.fillet_cw = w.at_a ? a_right : b_left;
    w.toe_ccw = std::fmax(0.0, w.at_a ? l->fillet_b_left : l->fillet_a_right);
    w.toe_cw = std::fmax(0.0, w.at_a ? l->fillet_b_right : l->fillet_a_left);
    return w.t > 0;
}

// sum of c[i][j] q^i rho^j
double surface(const double c[3][4], double q, double rho)
{
    double s = 0, qi = 1;
    for (int i = 0; i < 3; ++i, qi *= q) {
        double rj = 1;
        for (int j = 0; j < 4; ++j, rj *= rho)
            s += c[i][j] * qi * rj;
    }
    return s;
}

// Junction term of a square corner over t^4 (t the thicker wall).
double corner_term(double q, double rho)
{
    static const double c[3][4] = {{-0.105, 0, -0.01686, 0.05882},
                                   {0.16729, 0.04173, 0.30565, -0.02787},
                                   {0.00776, 0.10264, -0.01113, 0.02752}};
    return surface(c, q, rho);
}

// Junction term of a square T over t^4 (t the through wall, q = stem / through wall).
double tee_term(double q, double rho)
{
    static const double c[3][4] = {{0, 0, 0.15700, 0.16545},
                                   {0.04464, 0.38886, 0.34082, 0.02932},
                                   {0.06768, -0.04327, 0.11873, -0.00023}};
    return surface(c, q, rho);
}

// A T whose stem is thicker than the through wall (q > 1), over t^4 of the through wall: the stem's
// end is ever less covered by the through wall, and its term goes over into the free end of the
// stem, -0.105 t_s^4 (Roark's end term), as the through wall vanishes beside it:
// (-0.105 + (T(1) + 0.105) q^-1.3) q^4 follows the Prandtl solutions of sharp T's of stem 1.25 to 3
// times the through wall within 0.4 % of the section (walls 100 long, through wall 10) and is T(1)
// at q = 1.
double tee_or_thick_stem(double q, double rho)
{
    if (q <= 1)
        return tee_term(q, rho);
    return -0.105 * pow4(q) + (tee_term(1, rho) + 0.105) * std::pow(q, 2.7);
}

// Two walls in line over t1^4.
double step_term(double q) { return -0.105 * (1 - q * q); }

// Coefficients of an acute sector's ln g beyond a u: b u^2 + c u^3, fitted to the Prandtl
// solutions of corners from 10 to 80 degrees at each radius (within 4 % of the term), linear
// between the radii and held beyond the last. The sharp corner (rho = 0) is fitted to the union of
// the two walls, each continued behind the node by the other's half thickness times sin(phi), from
// 25 to 60 degrees and thickness ratios 0.5 to 1 (walls 10 t long: within 0.4 % of the whole
// section from 30 degrees, 0.8 % at 25, on a grid of a twentieth of the wall); a fit to outer faces
// running on to a spike behind the heel, which the section does not have, gave a third more term at
// 30 degrees.
void acute_coefficients(double rho, double &b, double &c)
{
    static const double R[7] = {0, 0.25, 0.5, 0.75, 1, 1.5, 2};
    static const double B[7] = {-0.6889, -0.1245, -0.1742, -0.2290, -0.2638, -0.2732, -0.2328};
    static const double C[7] = {0.2539, -0.0299, -0.0272, -0.0188, -0.0142, -0.0199, -0.0380};
    int k = 0;
    while (k < 5 && rho > R[k + 1])
        ++k;
    const double w = std::fmax(0.0, std::fmin(1.0, (rho - R[k]) / (R[k + 1] - R[k])));
    b = B[k] + w * (B[k + 1] - B[k]);
    c = C[k] + w * (C[k + 1] - C[k]);
}

// The sector's term relative to its square value, phi in radians.
double opening(double phi, double rho)
{
    if (!(phi > 0 && phi < M_PI))
        return 0;
    const double u = std::log(1 / std::tan(phi / 2));
    const double a = 3.05 - 1.08 * std::exp(-1.26 * rho);
    if (u <= 0)
        return std::exp(a * u);
    double b, c;
    acute_coefficients(rho, b, c);
    return std::exp(u * (a + u * (b + u * c)));
}

// A sector whose square value is `square`: below 90 degrees it grows as a corner of the same walls
// does (`corner_growth` its square value less the step, times `unequal`), above it falls with g.
double sector_term(double phi, double rho, double square, double corner_growth, double unequal)
{
    const double g = opening(phi, rho);
    return phi >= M_PI / 2 ? square * g : square + unequal * corner_growth * (g - 1);
}

// A closing sector between a thick and a thin wall grows more slowly than between even walls when
// the root radius is small (Prandtl: a sharp 45 degree corner of q = 0.5 gains a quarter of what the
// corner surface would give it), and somewhat faster when the radius is about the thicker wall's
// (Prandtl solutions of walls 10 and 2.5, 5 or 20 thick, r 0 to 10, 25 to 90 degrees, within 3 %).
double unequal_walls(double q, double rho)
{
    return 1 - (1 - q * q) * (1 - 1.4 * rho) * std::exp(-1.1 * rho * rho);
}

// A sloped face (the inner face of a tapered flange) meets the web at more than a right angle; the
// fillet there fills less and the junction term falls, by 27 % at a slope of 8 % and 44 % at 14 %
// in the Prandtl solution of a corner with r = 0.8 t (t 14, r 11.5); exp(-4.5 s) follows that
// within 6 % of the term. s is the sum of the slopes of the faces that meet. Without a fillet the
// term falls faster, and below nothing where the taper is steep: the wall shares' t^3 / 3 taken
// from node to node hold more of the thick root than the flange carries beside a sharp web. The
// Prandtl solutions of sharp I's with flanges tapering 14 -> 14 to 20 -> 8 (300 x 150 x 8) and
// 10 -> 10 to 16 -> 4 (200 x 100 x 6) give 1 - 5.8 s within 0.2 % of I_t; a root radius of a
// quarter of the wall goes over to the fillet's factor.
double sloped_faces(double s, double rho)
{
    const double sharp = std::fmax(-0.5, 1 - 5.8 * s), w = std::exp(-(rho / 0.25) * (rho / 0.25));
    return w * sharp + (1 - w) * std::exp(-4.5 * s);
}

// The open angle from wall i counter-clockwise to wall j, between their centre lines and between
// their far faces.
double centre_sector(const Wall_End &i, const Wall_End &j)
{
    double phi = j.angle - i.angle;
    while (phi <= 0)
        phi += 2 * M_PI;
    return phi;
}
double face_sector(const Wall_End &i, const Wall_End &j)
{
    return centre_sector(i, j) - std::atan(i.drop / 2) - std::atan(j.drop / 2);
}

// Each wall's thickness where it meets the other's face: at the node for walls in line.
void thicknesses_at_faces(const Wall_End &i, const Wall_End &j, double &ti, double &tj)
{
    const double s = std::fabs(std::sin(centre_sector(i, j)));
    ti = i.at(j.t / 2 * s), tj = j.at(i.t / 2 * s);
}

bool node_term(const std::vector<Wall_End> &walls, double &all);
double fitting_radius(const Wall_End &i, const Wall_End &j, double phi, double r);

// Two walls: the step, plus the term of the sector below 180 degrees.
bool two_walls(const Wall_End &i, const Wall_End &j, double &all)
{
    double ti, tj;
    thicknesses_at_faces(i, j, ti, tj);
    if (!(ti > 0 && tj > 0))
        return false;
    const double t1 = std::fmax(ti, tj), q = std::fmin(ti, tj) / t1;
    // the smaller of the two sectors, with the fillets on its faces
    double phi = face_sector(i, j), rho = fitting_radius(i, j, phi, std::fmax(i.fillet_ccw, j.fillet_cw)) / t1;
    if (face_sector(j, i) < phi)
        phi = face_sector(j, i), rho = fitting_radius(j, i, phi, std::fmax(j.fillet_ccw, i.fillet_cw)) / t1;
    const double excess = corner_term(q, rho) - step_term(q);
    const double term = step_term(q) + sector_term(phi, rho, excess, excess, unequal_walls(q, rho));
    all = pow4(t1) * term * sloped_faces(std::fabs(i.drop) + std::fabs(j.drop), rho);
    return true;
}

// How nearly wall w runs on through the node in one of the walls other than w and v (1 in line and
// at least as thick). A wall that runs on into a thinner one is less a through wall than a stem
// whose end that thinner wall covers only in part (a cross of walls 10, 2, 10 and 20 thick: the 20
// wall is a stem on the 10 walls, the Prandtl solution 3.6 % below taking both lines as through).
double through(const std::vector<Wall_End> &walls, size_t w, size_t v)
{
    double c = 0;
    for (size_t k = 0; k < walls.size(); ++k)
        if (k != w && k != v)
            c = std::fmax(c, -(walls[w].dy * walls[k].dy + walls[w].dz * walls[k].dz) *
                                 std::fmin(1.0, walls[k].t / walls[w].t));
    return c;
}

// Three or more walls: the sum of the sector terms.
bool more_walls(std::vector<Wall_End> walls, double &all)
{
    std::sort(walls.begin(), walls.end(), [](const Wall_End &a, const Wall_End &b) { return a.angle < b.angle; });
    const size_t n = walls.size();
    all = 0;
    for (size_t k = 0; k < n; ++k) {
        const size_t m = (k + 1) % n;
        const Wall_End &i = walls[k], &j = walls[m];
        const double phi = face_sector(i, j);
        if (!(phi < M_PI))
            continue;
        double ti, tj;
        thicknesses_at_faces(i, j, ti, tj);
        if (!(ti > 0 && tj > 0))
            return false;
        // the through wall of a T is the one in line with a third wall; between, a blend
        const double ci = through(walls, k, m), cj = through(walls, m, k);
        const double wi = ci * ci + cj * cj > 0 ? ci * ci / (ci * ci + cj * cj) : 0.5;
        const double tf = wi * ti + (1 - wi) * tj, ts = wi * tj + (1 - wi) * ti;
        const double t1 = std::fmax(ti, tj), q = std::fmin(ti, tj) / t1;
        const double r = fitting_radius(i, j, phi, std::fmax(i.fillet_ccw, j.fillet_cw));
        const double rho_f = r / tf, rho_1 = r / t1;
        const double cross = n > 3 ? 1.35 + 0.16 * std::exp(-4 * rho_f) : 1;
        const double square = cross * pow4(tf) * tee_or_thick_stem(ts / tf, rho_f) / 2;
        const double growth = pow4(t1) * (corner_term(q, rho_1) - step_term(q));
        all += sector_term(phi, rho_f, square, growth, unequal_walls(q, rho_1)) *
               sloped_faces(std::fabs(i.drop) + std::fabs(j.drop), rho_1);
    }
    return true;
}

// The node's term at open angles. A wall far thinner than the others (below a tenth of the
// thickest) fades out of it: its term goes over, with the square of its thickness, into the term of
// the node without it, so that a vanishing plate added at a junction changes nothing.
bool open_node_term(const std::vector<Wall_End> &walls, double &all)
{
    if (walls.size() < 2)
        return false;
    if (walls.size() == 2)
        return two_walls(walls[0], walls[1], all);
    if (!more_walls(walls, all))
        return false;
    size_t thinnest = 0;
    double thickest = 0;
    for (size_t k = 0; k < walls.size(); ++k) {
        thickest = std::fmax(thickest, walls[k].t);
        if (walls[k].t < walls[thinnest].t)
            thinnest = k;
    }
    const double s = walls[thinnest].t / thickest;
    if (s >= 0.1)
        return true;
    std::vector<Wall_End> rest = walls;
    rest.erase(rest.begin() + long(thinnest));
    double without = 0;
    if (!node_term(rest, without))
        return false;
    all = without + (all - without) * (s / 0.1) * (s / 0.1);
    return true;
}

// The largest root radius, at most r, that fits between walls i and j (sector phi from i counter-
// clockwise to j) before the rounding of their far ends begins.
double fitting_radius(const Wall_End &i, const Wall_End &j, double phi, double r)
{
    if (!(r > 0) || !(phi > 0))
        return 0;
    if (!(phi < M_PI))
        return r;
    const double xi = (j.t / 2 + i.t / 2 * std::cos(phi)) / std::sin(phi);
    const double xj = (i.t / 2 + j.t / 2 * std::cos(phi)) / std::sin(phi);
    // a wall that only starts to leave the others enters the term as it is once it carries its whole
    // share (its run grows with its share: exact for a stub square to a face)
    const double room = std::fmin((i.length - xi - i.toe_ccw) / std::fmax(i.carried, 1e-9),
                                 (j.length - xj - j.toe_cw) / std::fmax(j.carried, 1e-9));
    return std::fmax(0.0, std::fmin(r, room * std::tan(phi / 2)));
}

// Two walls at a small angle phi overlap near the node. Their union taken in strips across the
// bisector: one chord from the node until the gap between the walls opens (at the corner of their
// inner faces, or at the fillet of radius r there), beyond it two legs; each strip gives w^3 / 3 per
// unit length (the legs' thickness across themselves). Returned is what the union adds to the two
// walls' own shares over the same stretch: from -(a share) when the walls coincide to nearly nothing
// when they open. Where the chord reaches the walls' ends it has one end of its width instead of
// two (Roark's 0.105 w^4 each); where it splits before, the fork loses a part of that.
double overlap_term(double phi, double ta, double tb, double La, double Lb, double r)
{
    const double s = std::sin(phi / 2), c = std::cos(phi / 2), tau = std::tan(phi / 2);
    const double ha = ta / (2 * c), hb = tb / (2 * c), Xe = std::fmin(La, Lb) * c;
    const double Xc = (ha + hb) / (2 * tau), Yc = Xc * tau - ha;
    const double rr = s > 0 ? r : 0;
    const double Xo = Xc + (rr > 0 ? rr / s : 0), Xa = Xo - rr, Xt = Xo - rr * s;
    const double kt = 0.45;
    auto strips = [&](double X) {
        // the faces that bound the union, and how fast it widens between them
        const bool up_a = X * tau + ha >= -X * tau + hb, lo_b = -X * tau - hb <= X * tau - ha;
        const double up = up_a ? X * tau + ha : -X * tau + hb, lo = lo_b ? -X * tau - hb : X * tau - ha;
        const double s_up = up_a ? tau : -tau, s_lo = lo_b ? -tau : tau;
        const double widening = s_up - s_lo, lean = 1 + (s_up + s_lo) * (s_up + s_lo) / 4;
        double g0 = 0, g1 = 0;
        bool gap = false;
        if (X > Xt) {
            g1 = X * tau - ha, g0 = -X * tau + hb, gap = g1 > g0;
        } else if (X > Xa) {
            const double q = std::sqrt(std::fmax(0.0, rr * rr - (X - Xo) * (X - Xo)));
            g0 = Yc - q, g1 = Yc + q, gap = true;
        }
        if (!gap) {
            // thickness across the chord's middle line, per unit of its length
            const double W = up - lo;
            return W * W * W / 3 / lean / (1 + kt * widening * widening);
        }
        const double w1 = (g0 - lo) * c, w2 = (up - g1) * c;
        return (w1 * w1 * w1 + w2 * w2 * w2) / 3 / c;
    };
    // Simpson's rule between the points where the strips change their kind
    std::vector<double> cuts{0, Xe, Xa, Xt, std::fabs(ha - hb) / (2 * tau)};
    std::sort(cuts.begin(), cuts.end());
    double I = 0;
    for (size_t k = 0; k + 1 < cuts.size(); ++k) {
        const double x0 = std::fmax(0.0, cuts[k]), x1 = std::fmin(Xe, cuts[k + 1]);
        if (!(x1 > x0))
            continue;
        const int n = 32;
        double part = 0;
        for (int m = 0; m <= n; ++m) {
            // the ends just inside the piece, so that each takes the strips of its own piece
            const double u = std::fmin(1 - 1e-9, std::fmax(1e-9, double(m) / n));
            part += (m == 0 || m == n ? 1 : m % 2 ? 4 : 2) * strips(x0 + (x1 - x0) * u);
        }
        I += part * (x1 - x0) / n / 3;
    }
    const double shares = (ta * ta * ta + tb * tb * tb) / 3 * Xe / c;
    const double ends = 0.105 * (pow4(ta) + pow4(tb));
    const double fork = std::fmin(Xa, Xe);
    const double W = (std::fmax(fork * tau + ha, hb - fork * tau) - std::fmin(-fork * tau - hb, fork * tau - ha)) * c;
    const double kr = std::exp(-4 * rr / std::fmax(ta, tb));
    const double kappa = 0.65 * (1 - kr) + 0.5 * kr, ell = 0.3;
    const double split = Xa < Xe ? kappa + (1 - kappa) * std::exp(-(Xe - Xa) / (ell * std::fmax(ta, tb))) : 1;
    // a thin wall leaving a thick one takes less of the fork's loss, the less the sharper the fork
    const double q = std::fmin(ta, tb) / std::fmax(ta, tb), uneven = 1 - (1 - q) * (0.2 * (1 - kr) + 0.7 * kr);
    return I - shares - (0.105 * pow4(W) - ends) * split * uneven;
}

// below closing_to between two walls the node's term goes over into that of their union, complete
// at closing_from
const double closing_from = 15 * M_PI / 180, closing_to = 30 * M_PI / 180;

double smoothstep(double x)
{
    x = std::fmax(0.0, std::fmin(1.0, x));
    return x * x * (3 - 2 * x);
}

// A wall's own share of I_T from node to node (as _Line_Torsion_Constant takes it, with the end
// term where its far end is free).
double own_share(const Wall_End &w)
{
    const DWQB_Line *l = w.line;
    const double tm = 2 * l->geometry.half_thick_mean, dt = 4 * l->geometry.half_thick_slope;
    double b = tm * (tm * tm + dt * dt / 4) * l->geometry.length / 3;
    const bool far_linked = w.at_a ? (l->b_prev || l->b_next) : (l->a_prev || l->a_next);
    if (!far_linked)
        b -= w.at_a ? _Free_End_Torsion_Term(l->thick_b, l->thick_a, l->geometry.length)
                    : _Free_End_Torsion_Term(l->thick_a, l->thick_b, l->geometry.length);
    return b;
}

// The node's term asks for the term of the node without each of its walls, and each of those for
// the node without another: every subset of the walls. Within one node's term each subset is
// worked out once (by the walls it holds; a wall is one line end at the node), which bounds the
// work by 2^n subsets instead of n! orders; a node of more walls than node_term_walls_at_most
// has no term of its own and the wall takes its corners' terms instead (as where a node's term
// cannot be found at all).
const size_t node_term_walls_at_most = 10;

struct Node_Term_Memo {
    int depth = 0;
    std::map<std::vector<const DWQB_Line *>, std::pair<bool, double>> done;
};
Node_Term_Memo node_term_memo;

bool node_term_of_subset(const std::vector<Wall_End> &walls, double &all);

bool node_term(const std::vector<Wall_End> &walls, double &all)
{
    if (node_term_memo.depth == 0 && walls.size() > node_term_walls_at_most)
        return false;
    std::vector<const DWQB_Line *> key;
    key.reserve(walls.size());
    for (const Wall_End &w : walls)
        key.push_back(w.line);
    std::sort(key.begin(), key.end());
    const auto known = node_term_memo.done.find(key);
    if (known != node_term_memo.done.end()) {
        all = known->second.second;
        return known->second.first;
    }
    struct Depth {
        Depth() { ++node_term_memo.depth; }
        ~Depth()
        {
            if (--node_term_memo.depth == 0)
                node_term_memo.done.clear();
        }
    } depth;
    const bool found = node_term_of_subset(walls, all);
    if (node_term_memo.depth > 1)
        node_term_memo.done.emplace(std::move(key), std::make_pair(found, all));
    return found;
}

// The node's term. Where two neighbouring walls close to a small angle, it goes over into the term
// of the node without the thinner of them (walls of equal thickness: without either, half each)
// plus what their overlap adds (see overlap_term), so that two walls closing up become one.
bool node_term_of_subset(const std::vector<Wall_End> &walls, double &all)
{
    if (walls.size() < 2)
        return false;
    const double phi1 = closing_from, phi2 = closing_to;
    std::vector<Wall_End> sorted = walls;
    std::sort(sorted.begin(), sorted.end(), [](const Wall_End &a, const Wall_End &b) { return a.angle < b.angle; });
    const size_t n = sorted.size();
    size_t k_min = 0;
    double phi = 4 * M_PI;
    for (size_t k = 0; k < n; ++k) {
        const double f = face_sector(sorted[k], sorted[(k + 1) % n]);
        if (f < phi)
            phi = f, k_min = k;
    }
    // the node without each wall in turn, and the least the node with it may take: the walls' union
    // holds the others alone, so all of them never give less than the others without that wall's
    // own share (a short wall in a filleted corner, a thin one closing up on a thick one)
    std::vector<double> without(n);
    double least = -HUGE_VAL;
    for (size_t gone = 0; gone < n; ++gone) {
        std::vector<Wall_End> rest = sorted;
        rest.erase(rest.begin() + long(gone));
        if (rest.size() == 1)
            without[gone] = -0.105 * pow4(rest[0].t);  // the free end of the one wall
        else if (!node_term(rest, without[gone]))
            return false;
        least = std::fmax(least, without[gone] - own_share(sorted[gone]));
    }
    const double w = smoothstep((phi - phi1) / (phi2 - phi1));
    double open = 0;
    if (w > 0 && !open_node_term(walls, open))
        return false;
    if (w >= 1) {
        all = std::fmax(open, least);
        return true;
    }
    const size_t ki = k_min, kj = (k_min + 1) % n;
    const Wall_End &i = sorted[ki], &j = sorted[kj];
    // the node without one of the two: the thinner, or both in turn weighted by the other's t^4,
    // so that the term does not depend on the order in which the walls were entered
    const double wi = pow4(j.t) / (pow4(i.t) + pow4(j.t));  // weight of leaving out i
    const double r = fitting_radius(i, j, phi, std::fmax(i.fillet_ccw, j.fillet_cw));
    // a wall far thinner than the other fades out as in open_node_term
    const double thin = std::fmin(i.t, j.t) / std::fmax(i.t, j.t), fade = std::fmin(1.0, (thin / 0.1) * (thin / 0.1));
    const double closing = wi * without[ki] + (1 - wi) * without[kj] +
                           fade * overlap_term(std::fmax(phi, 1e-9), i.t, j.t, i.length, j.length, r);
    all = std::fmax(w * open + (1 - w) * closing, least);
    return true;
}

// How far the node's term has gone over into that of walls closing up (0 at open angles, 1 where
// the union of the two walls is taken whole), for wall l and its nearest neighbour at node n.
double closing_weight(const DWQB_Line *l, const DWQB_Node *n)
{
    Wall_End self;
    if (!n || !wall_end(l, n, self))
        return 0;
    double phi = 4 * M_PI;
    for (const DWQB_Line *m : _Lines_At_Node(n)) {
        Wall_End w;
        if (m == l || (m->node_a != n && m->node_b != n) || _Wall_Within_Neighbours(m) || !wall_end(m, n, w))
            continue;
        phi = std::fmin(phi, std::fmin(face_sector(self, w), face_sector(w, self)));
    }
    return phi < 4 * M_PI ? 1 - smoothstep((phi - closing_from) / (closing_to - closing_from)) : 0;
}

} // namespace

double _Wall_Torsion_Carried(const DWQB_Line *l)
{
    const double outside = _Wall_Outside_Share(l);
    if (!(outside > 0) || !(outside < 1))
        return outside;
    const bool linked_a = l->a_prev || l->a_next, linked_b = l->b_prev || l->b_next;
    if (linked_a == linked_b)
        return outside;
    const double closing = closing_weight(l, linked_a ? l->node_a : l->node_b);
    return outside + closing * (1 - outside);
}

bool _Junction_Torsion_Share(const DWQB_Line *l, bool at_a, double &share)
{
    share = 0;
    const DWQB_Node *n = at_a ? l->node_a : l->node_b;
    Wall_End self;
    if (!n || !wall_end(l, n, self))
        return false;
    // a wall that only starts to leave the others carries part of the term (see
    // _Wall_Outside_Share): the node's term goes over from the one without it to the one with it
    std::vector<Wall_End> walls{self};
    std::vector<double> carried{_Wall_Torsion_Carried(l)};
    size_t partial = 0;
    for (const DWQB_Line *m : _Lines_At_Node(n)) {
        if (m == l || (m->node_a != n && m->node_b != n))
            continue;
        const double c = _Wall_Torsion_Carried(m);
        if (!(c > 0))
            continue;
        Wall_End w;
        if (!wall_end(m, n, w))
            return false;
        walls.push_back(w);
        carried.push_back(c);
    }
    for (size_t k = 0; k < walls.size(); ++k)
        walls[k].carried = carried[k];
    for (size_t k = 0; k < walls.size(); ++k)
        if (carried[k] < 1)
            partial = k + 1;
    double all = 0, weight = 0;
    if (!node_term(walls, all))
        return false;
    if (partial > 0) {
        std::vector<Wall_End> rest = walls;
        rest.erase(rest.begin() + long(partial - 1));
        double without = 0;
        if (rest.size() == 1)
            without = -0.105 * pow4(rest[0].t);  // the other wall's free end
        else if (!node_term(rest, without))
            return false;
        all = without + carried[partial - 1] * (all - without);
    }
    // each wall takes the share of its t^4: half each for equal walls, all of it for the thicker wall
    // when the other one vanishes (a tiny plate at a free end leaves the end term with the wall)
    for (size_t k = 0; k < walls.size(); ++k)
        weight += carried[k] * pow4(walls[k].t);
    share = all * carried[0] * pow4(self.t) / weight;
    return true;
}

// Rounded corners of a single closed cell. Bredt's formula I_t = 4 A^2 / (integral of ds / t) on
// straight mid-lines misses that the mid-line of a corner with root radius r_i inside and r_o
// outside runs on the radius r_c = (r_i + r_o) / 2: per corner turned by phi, the enclosed area is
// r_c^2 (tan(phi/2) - phi/2) smaller and the mid-line 2 r_c tan(phi/2) - r_c phi shorter, as
// EN 10210-2 (Annex A) takes them for rolled hollow sections (A_h = (b - t)(h - t) - R_c^2 (4 - pi),
// h = 2 ((b - t) + (h - t)) - 2 R_c (4 - pi)). Cells with a curved wall, sharp corners or more
// than one cell keep the straight mid-lines.
double _Rounded_Cell_Corners(const DWQB_Part *part, double it_cells)
{
    if (!part || !(it_cells > 0))
        return 0;
    std::vector<const DWQB_Line *> cell;
    for (const DWQB_Part *c : part->children) {
        const DWQB_Line *l = c ? c->line : nullptr;
        if (!l)
            continue;
        const bool left = l->left_flags & 0x10000, right = l->right_flags & 0x10000;
        if (left && right)
            return 0;
        if (left || right) {
            if (l->geometry.sagitta != 0 || !l->node_a || !l->node_b)
                return 0;
            cell.push_back(l);
        }
    }
    double flex = 0;
    for (const DWQB_Line *l : cell) {
        const double ta = l->thick_a, tb = l->thick_b, L = l->geometry.length;
        if (!(ta > 0 && tb > 0))
            return 0;
        flex += std::fabs(ta - tb) > 1e-9 * ta ? L * std::log(ta / tb) / (ta - tb) : L / ta;
    }
    double area = std::sqrt(it_cells * flex / 4), less_area = 0, less_flex = 0;
    // the cell's lines at each node (in the list's order), so that a corner finds its partner
    // among the lines at its node instead of among all the cell's lines
    std::unordered_map<const DWQB_Node *, std::vector<size_t>> cell_lines_at;
    for (size_t j = 0; j < cell.size(); ++j) {
        cell_lines_at[cell[j]->node_a].push_back(j);
        if (cell[j]->node_b != cell[j]->node_a)
            cell_lines_at[cell[j]->node_b].push_back(j);
    }
    for (size_t i = 0; i < cell.size(); ++i)
        for (bool at_a : {true, false}) {
            const DWQB_Node *n = at_a ? cell[i]->node_a : cell[i]->node_b;
            // each corner once: from the line that comes first in the list
            const DWQB_Line *other = nullptr;
            int count = 0;
            for (size_t j : cell_lines_at[n])
                if (j != i)
                    other = j > i ? cell[j] : nullptr, ++count;
            if (count != 1 || !other)
                continue;
            Wall_End u, v;
            if (!wall_end(cell[i], n, u) || !wall_end(other, n, v))
                return 0;
            const double phi = M_PI - std::acos(std::fmax(-1.0, std::fmin(1.0, u.dy * v.dy + u.dz * v.dz)));
            if (!(phi > 0 && phi < M_PI))
                continue;
            // the mean of the radius inside the corner and the rounding outside: of the four faces
            // that meet there, whichever line carries which
            const double rc = (u.fillet_ccw + u.fillet_cw + v.fillet_ccw + v.fillet_cw) / 4;
            const double k = std::tan(phi / 2);
            less_area += rc * rc * (k - phi / 2);
            less_flex += rc * (2 * k - phi) / ((u.t + v.t) / 2);
        }
    area -= less_area, flex -= less_flex;
    if (!(area > 0 && flex > 0))
        return 0;
    return 4 * area * area / flex - it_cells;
}
