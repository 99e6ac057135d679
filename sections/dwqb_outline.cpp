// True outlines of the walls: ten pieces per line that run around the wall from node A along the
// right face to node B and back along the left face, with the faces of neighbouring lines cut at
// their intersection, rounded by fillets, or ended by (rotated) end cuts at free ends.

#include "sections/dwqb_internal.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

const DWQB_Outline_Piece EMPTY_PIECE = {DWQB_PIECE_EMPTY, 0, 0, 0, 0, 0, 0, -1, 1, -1, -1, nullptr};

bool piece_set(const DWQB_Outline_Piece &p) { return (p.flags & DWQB_PIECE_SET) != 0; }

double cross(double ay, double az, double by, double bz) { return ay * bz - az * by; }

// prev / next link of a line at one of its nodes
DWQB_Line *link_at(const DWQB_Line *l, const DWQB_Node *n, bool next, bool *touches)
{
    *touches = true;
    if (l->node_a == n)
        return next ? l->a_next : l->a_prev;
    if (l->node_b == n)
        return next ? l->b_next : l->b_prev;
    *touches = false;
    return nullptr;
}

void set_piece(DWQB_Outline_Piece &p, uint32_t flags, double y0, double z0, double s0, double a0, double y1,
               double z1, double s1, double a1, double sagitta, int segments)
{
    p = EMPTY_PIECE;
    p.flags = flags;
    p.y0 = y0, p.z0 = z0, p.s0 = s0, p.a0 = a0;
    p.y1 = y1, p.z1 = z1, p.s1 = s1, p.a1 = a1;
    p.sagitta = sagitta;
    p.segments = segments;
}

// Sagitta of a fillet arc of signed radius r over the chord between two points.
double fillet_sagitta(double r, double y0, double z0, double y1, double z1)
{
    const double c2 = (y1 - y0) * (y1 - y0) + (z1 - z0) * (z1 - z0);
    const double q = r * r - c2 / 4;
    const double f = q > 0 ? std::fabs(r) - std::sqrt(q) : std::fabs(r);
    return r > 0 ? -f : f;
}

int fillet_segments(double sagitta, double y0, double z0, double y1, double z1)
{
    const double c2 = (y1 - y0) * (y1 - y0) + (z1 - z0) * (z1 - z0), c = std::sqrt(c2);
    if (std::fabs(sagitta) <= 0.001 * c)
        return 0;
    const double v = 4 * sagitta * sagitta, x = (c2 - v) / (c2 + v);
    const double theta = std::atan2(std::sqrt(std::fmax(0.0, 1 - x * x)), x);
    const int k = static_cast<int>(theta * 6.454972243679028);
    return k > 0 ? (2 * k > 20 ? 2 * k : 20) : 20;
}

void fillet_piece(DWQB_Outline_Piece &p, double r, double y0, double z0, double s0, double a0, double y1, double z1,
                  double s1, double a1)
{
    const double f = fillet_sagitta(r, y0, z0, y1, z1);
    set_piece(p, DWQB_PIECE_SET | DWQB_PIECE_CURVED, y0, z0, s0, a0, y1, z1, s1, a1, f,
              fillet_segments(f, y0, z0, y1, z1));
}

struct Face {
    DWQB_Line *line;
    double a, e;  // offset factor and end parameter at the node
    DWQB_Outline_Piece *trans, *node_piece;
};

// plain end (or plain corner) of an arriving face at s
void plain_arriving(const Face &f, const DWQB_Node *N, double s)
{
    double y, z;
    _Line_Offset_Point(s, f.a, &f.line->geometry, &y, &z);
    set_piece(*f.trans, DWQB_PIECE_EMPTY | DWQB_PIECE_SET, y, z, s, f.a, y, z, s, f.a, 0, 0);
    set_piece(*f.node_piece, DWQB_PIECE_SET, y, z, s, f.a, N->y, N->z, f.e, 0, 0, 0);
}

void plain_leaving(const Face &f, const DWQB_Node *N, double s)
{
    double y, z;
    _Line_Offset_Point(s, f.a, &f.line->geometry, &y, &z);
    set_piece(*f.node_piece, DWQB_PIECE_SET, N->y, N->z, f.e, 0, y, z, s, f.a, 0, 0);
    set_piece(*f.trans, DWQB_PIECE_EMPTY | DWQB_PIECE_SET, y, z, s, f.a, y, z, s, f.a, 0, 0);
}

int solve(const DWQB_Line_Geometry *c1, double a1, const DWQB_Line_Geometry *c2, double a2, double start1,
          double start2, double *u1, double *u2)
{
    dwqb_intersection.curve1 = c1;
    dwqb_intersection.curve2 = c2;
    dwqb_intersection.offset1 = a1;
    dwqb_intersection.offset2 = a2;
    dwqb_intersection.stop_distance_sq = 1e-10;
    return _Find_Outline_Intersection(u1, u2, start1, start2);
}

// The line ends joined behind their node by closing_back in the outlines set last: their node
// point stays at the node.
std::set<std::pair<const DWQB_Line *, const DWQB_Node *>> closed_back_ends;

bool closed_back(const DWQB_Line *L, const DWQB_Node *N) { return closed_back_ends.count({L, N}) != 0; }

// Whether every other wall at N lies within the acute sector between the directions u1 and u2 of
// L1 and L2 (a wall left out of the outline behind them keeps the faces' corner there, which the
// outline of a wall leaving them is closed along).
bool no_wall_behind(const DWQB_Node *N, const DWQB_Line *L1, const DWQB_Line *L2, double u1y, double u1z,
                    double u2y, double u2z)
{
    const double side = cross(u1y, u1z, u2y, u2z);
    for (const DWQB_Line *m : _Lines_At_Node(N)) {
        if (m == L1 || m == L2 || m->type == 1 || (m->node_a != N && m->node_b != N))
            continue;
        const DWQB_Node *o = m->node_a == N ? m->node_b : m->node_a;
        const double dy = o->y - N->y, dz = o->z - N->z;
        if (!(cross(u1y, u1z, dy, dz) * side > 0 && cross(dy, dz, u2y, u2z) * side > 0))
            return false;
    }
    return true;
}

double thickness_at(const DWQB_Line *L, const DWQB_Node *N) { return L->node_a == N ? L->thick_a : L->thick_b; }

// Two straight walls that close up to an acute angle phi, seen from one of them: its direction
// and the other's (unit, away from N) and their thicknesses at N. Their faces would meet far behind
// the node (a spike that is not material); the section there is the union of the two walls, each
// continued behind the node by the other's half thickness times sin(phi): that closes the heel of a
// square corner exactly and vanishes as the walls come together. Each wall's outer face ends at its
// wall's end line there; the two end lines meet behind the node, the corner both outlines share.
struct Closing_Pair {
    double uy, uz, vy, vz, t_self, t_other;
    double sin_phi() const { return std::fabs(cross(uy, uz, vy, vz)); }
    double run_on() const { return t_other / 2 * sin_phi(); }  // of this wall behind the node
};

// The corner where the end lines of the two walls meet (p.u = -run_on of the one, p.v of the
// other, relative to N).
void closing_corner(const Closing_Pair &p, const DWQB_Node *N, double &cy, double &cz)
{
    const double e1 = p.run_on(), e2 = p.t_self / 2 * p.sin_phi(), det = cross(p.uy, p.uz, p.vy, p.vz);
    cy = N->y, cz = N->z;
    if (std::fabs(det) > 1e-300)
        cy += (-e1 * p.vz + e2 * p.uz) / det, cz += (-p.uy * e2 + p.vy * e1) / det;
}

// The parameter on face f where it meets its wall's end line behind N.
double closing_parameter(const Face &f, const Closing_Pair &p)
{
    return f.e + (f.e > 0 ? 2 : -2) * p.run_on() / f.line->geometry.length;
}

// The outer face f of a closing wall ends at its end line behind N and runs along it to the corner
// the walls share (transition piece), and from there to `to` (node piece; the node where the other
// wall's outline is joined to it).
void closing_face_end(const Face &f, const Closing_Pair &p, const DWQB_Node *N, bool arriving, double to_y,
                      double to_z, double to_s)
{
    double cy, cz, py, pz;
    closing_corner(p, N, cy, cz);
    const double s = closing_parameter(f, p);
    _Line_Offset_Point(s, f.a, &f.line->geometry, &py, &pz);
    if (arriving) {
        set_piece(*f.trans, DWQB_PIECE_SET, py, pz, s, f.a, cy, cz, s, f.a / 2, 0, 0);
        set_piece(*f.node_piece, DWQB_PIECE_SET, cy, cz, s, f.a / 2, to_y, to_z, to_s, 0, 0, 0);
    } else {
        set_piece(*f.node_piece, DWQB_PIECE_SET, to_y, to_z, to_s, 0, cy, cz, s, f.a / 2, 0, 0);
        set_piece(*f.trans, DWQB_PIECE_SET, cy, cz, s, f.a / 2, py, pz, s, f.a, 0, 0);
    }
    closed_back_ends.emplace(f.line, N);
}

// Whether face f of a closing wall is its outer one (turned away from the other wall).
bool outer_face(const Face &f, const Closing_Pair &p, const DWQB_Node *N)
{
    double y, z;
    _Line_Offset_Point(f.e, f.a, &f.line->geometry, &y, &z);
    return (y - N->y) * p.vy + (z - N->z) * p.vz < 0;
}

// The pair of walls L1 (arriving) and L2 (leaving) joined on their outer faces.
void closing_back(const Face &f1, const Face &f2, const DWQB_Node *N, double u1y, double u1z, double u2y, double u2z)
{
    const Closing_Pair p1{u1y, u1z, u2y, u2z, thickness_at(f1.line, N), thickness_at(f2.line, N)};
    const Closing_Pair p2{u2y, u2z, u1y, u1z, p1.t_other, p1.t_self};
    closing_face_end(f1, p1, N, true, N->y, N->z, f1.e);
    closing_face_end(f2, p2, N, false, N->y, N->z, f2.e);
}

bool is_left_out(const DWQB_Line *l);

// A straight wall with one other at N only, also straight, at an acute angle, one of the two left
// out of the outline there (their inner faces do not meet within them): the pair seen from L.
bool closing_partner(const DWQB_Line *L, const DWQB_Node *N, Closing_Pair &p)
{
    const DWQB_Line *other = nullptr;
    for (const DWQB_Line *m : _Lines_At_Node(N)) {
        if (m == L || m->type == 1 || (m->node_a != N && m->node_b != N))
            continue;
        if (other)
            return false;
        other = m;
    }
    if (!other || L->geometry.sagitta != 0 || other->geometry.sagitta != 0 || other->node_a == other->node_b ||
        (!is_left_out(L) && !is_left_out(other)))
        return false;
    auto direction = [N](const DWQB_Line *m, double &y, double &z) {
        const DWQB_Node *o = m->node_a == N ? m->node_b : m->node_a;
        const double d = std::hypot(o->y - N->y, o->z - N->z);
        y = d > 0 ? (o->y - N->y) / d : 0, z = d > 0 ? (o->z - N->z) / d : 0;
        return d > 0;
    };
    if (!direction(L, p.uy, p.uz) || !direction(other, p.vy, p.vz) || !(p.uy * p.vy + p.uz * p.vz > 1e-9))
        return false;
    p.t_self = thickness_at(L, N), p.t_other = thickness_at(other, N);
    return L->geometry.length > 0;
}

// Whether no other wall meets L at N (a free end of the model, not one whose neighbours at N are
// left out of the outline there).
bool alone_at(const DWQB_Line *L, const DWQB_Node *N)
{
    for (const DWQB_Line *m : _Lines_At_Node(N))
        if (m != L && m->type != 1 && (m->node_a == N || m->node_b == N))
            return false;
    return true;
}

// The free end of a face (no neighbour): rotated cut and fillet at the corner.
void free_end(const Face &f, const DWQB_Node *N, bool arriving)
{
    DWQB_Line *L = f.line;
    Closing_Pair pair;
    if (closing_partner(L, N, pair)) {
        // the other wall is left out here: the outer face still closes behind the node
        if (outer_face(f, pair, N))
            closing_face_end(f, pair, N, arriving, N->y, N->z, f.e);
        else if (arriving)
            plain_arriving(f, N, f.e);
        else
            plain_leaving(f, N, f.e);
        return;
    }
    const DWQB_Line_Geometry &g = L->geometry;
    const bool at_a = L->node_a == N;
    double s = f.e;
    const double rot = at_a ? L->cut_a : L->cut_b;
    if (std::fabs(rot) > 1e-6) {
        const double ang = rot + g.direction + (at_a ? g.half_angle : -g.half_angle);
        if (!_Calc_Line_Node_Rot_Outline(N, L, &s, ang, f.a)) {
            _Print_DWQB_Error("_Line_Node_Outline: Schnittpunkt nicht gefunden: Linie %d\n", L->id);
            s = f.e;
            if (arriving)
                plain_arriving(f, N, s);
            else
                plain_leaving(f, N, s);
            return;
        }
    }
    double r;
    if (arriving)
        r = f.a < 0 ? L->fillet_b_right : L->fillet_a_left;
    else
        r = f.a < 0 ? L->fillet_a_right : L->fillet_b_left;
    if (r > 1e-6 && !alone_at(L, N))
        r = 0;  // a root radius towards walls left out of the outline here, not a rounded end
    if (r > 1e-6) {
        double Fy, Fz;
        _Line_Offset_Point(s, f.a, &g, &Fy, &Fz);
        DWQB_Line_Geometry K, Kshift, Lc = g;
        if (arriving)
            _Calc_Line_Geometry(Fy, Fz, N->y, N->z, 0, 0, 0, 0.001, &K);
        else
            _Calc_Line_Geometry(N->y, N->z, Fy, Fz, 0, 0, 0, 0.001, &K);
        Kshift = K;
        Kshift.radius += r;
        Lc.radius += f.a < 0 ? r : -r;
        double u1, u2;
        const bool ok = arriving ? solve(&Lc, f.a, &Kshift, 0, s, -1, &u1, &u2)
                                 : solve(&Kshift, 0, &Lc, f.a, 1, s, &u1, &u2);
        if (ok) {
            double Ty, Tz, Cy, Cz;  // tangent point on the face, tangent point on the cut
            const double uf = arriving ? u1 : u2, uk = arriving ? u2 : u1;
            _Line_Offset_Point(uf, f.a, &g, &Ty, &Tz);
            _Line_Offset_Point(uk, 0, &K, &Cy, &Cz);
            if (arriving) {
                fillet_piece(*f.trans, r, Ty, Tz, uf, f.a, Cy, Cz, s, f.a / 2);
                set_piece(*f.node_piece, DWQB_PIECE_SET, Cy, Cz, s, f.a / 2, N->y, N->z, f.e, 0, 0, 0);
            } else {
                set_piece(*f.node_piece, DWQB_PIECE_SET, N->y, N->z, f.e, 0, Cy, Cz, s, f.a / 2, 0, 0);
                fillet_piece(*f.trans, r, Cy, Cz, s, f.a / 2, Ty, Tz, uf, f.a);
            }
            return;
        }
        if (arriving)
            _Print_DWQB_Error("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Linie %d, Knoten %d\n", L->id,
                              N->id);
        else
            _Print_DWQB_Error("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, Linie %d\n", N->id,
                              L->id);
    }
    if (arriving)
        plain_arriving(f, N, s);
    else
        plain_leaving(f, N, s);
}

// A straight wall leaving node N, as the outline ring at N sees it without its end shapes.
struct Ring_Wall {
    double angle, dy, dz, t_node, t_far, length;
    double fillet_ccw, fillet_cw;  // root radii on the faces at N
    bool curved;  // taken along its tangent at N
    double face_y(double x, double side) const { return x * dy - side * (t_node + (t_far - t_node) * x / length) / 2 * dz; }
    double face_z(double x, double side) const { return x * dz + side * (t_node + (t_far - t_node) * x / length) / 2 * dy; }
};

// A curved wall (where `curved` allows it) is taken as straight along its tangent at N, as long
// as its arc: near enough to judge its joins at N.
bool ring_wall(const DWQB_Line *m, const DWQB_Node *N, Ring_Wall &w, bool curved = false)
{
    if ((m->geometry.sagitta != 0 && !curved) || !m->node_a || !m->node_b || m->node_a == m->node_b)
        return false;
    const bool at_a = m->node_a == N;
    const DWQB_Node *o = at_a ? m->node_b : m->node_a;
    w.length = std::hypot(o->y - N->y, o->z - N->z);
    if (!(w.length > 0))
        return false;
    w.dy = (o->y - N->y) / w.length, w.dz = (o->z - N->z) / w.length;
    w.curved = m->geometry.sagitta != 0;
    if (w.curved) {
        double dy, dz;
        _Line_Offset_Derivative(at_a ? -1 : 1, 0, &m->geometry, &dy, &dz);
        const double d = std::hypot(dy, dz);
        if (!(d > 0))
            return false;
        w.dy = (at_a ? dy : -dy) / d, w.dz = (at_a ? dz : -dz) / d;
        w.length = m->geometry.length;
    }
    w.angle = std::atan2(w.dz, w.dy);
    w.t_node = at_a ? m->thick_a : m->thick_b;
    w.t_far = at_a ? m->thick_b : m->thick_a;
    w.fillet_ccw = at_a ? m->fillet_a_left : m->fillet_b_right;
    w.fillet_cw = at_a ? m->fillet_a_right : m->fillet_b_left;
    return true;
}

// Where the counter-clockwise face of u meets the clockwise face of v (relative to N); false where
// they run (nearly) parallel.
bool face_crossing(const Ring_Wall &u, const Ring_Wall &v, double &y, double &z)
{
    const double c = cross(u.dy, u.dz, v.dy, v.dz);
    if (std::fabs(c) <= 0.01)
        return false;
    const double py = u.face_y(0, 1), pz = u.face_z(0, 1), qy = v.face_y(0, -1), qz = v.face_z(0, -1);
    const double ey = u.face_y(u.length, 1) - py, ez = u.face_z(u.length, 1) - pz;
    const double fy = v.face_y(v.length, -1) - qy, fz = v.face_z(v.length, -1) - qz;
    const double den = cross(ey, ez, fy, fz);
    if (std::fabs(den) < 1e-300)
        return false;
    const double k = cross(qy - py, qz - pz, fy, fz) / den;
    y = py + k * ey, z = pz + k * ez;
    return true;
}

// The corner of the polygon below where wall w passes to the next wall: where their faces cross,
// or both faces' ends at N where they run (nearly) parallel.
struct Ring_Corner {
    std::pair<double, double> point[2];
    int count;
};

Ring_Corner ring_corner(const Ring_Wall &w, const Ring_Wall &next, bool with_other)
{
    Ring_Corner c{};
    double y, z;
    if (with_other && face_crossing(w, next, y, z)) {
        c.point[0] = {y, z};
        c.count = 1;
    } else {
        c.point[0] = {w.face_y(0, 1), w.face_z(0, 1)};
        c.point[1] = {next.face_y(0, -1), next.face_z(0, -1)};
        c.count = 2;
    }
    return c;
}

// Winding number of the polygon about (y, z).
int winding(const std::vector<std::pair<double, double>> &poly, double y, double z)
{
    int w = 0;
    for (size_t k = 0; k < poly.size(); ++k) {
        const auto &p = poly[k], &q = poly[(k + 1) % poly.size()];
        const double side = cross(q.first - p.first, q.second - p.second, y - p.first, z - p.second);
        if (p.second <= z) {
            if (q.second > z && side > 0)
                ++w;
        } else if (q.second <= z && side < 0) {
            --w;
        }
    }
    return w;
}

using Polygon = std::vector<std::pair<double, double>>;

// (each side in turn from the first corner, the closing side last: no division for each corner's
// successor, a clipped polygon at a node of thousands of walls has thousands)
double signed_area(const Polygon &p)
{
    double a = 0;
    for (size_t k = 0; k + 1 < p.size(); ++k)
        a += cross(p[k].first, p[k].second, p[k + 1].first, p[k + 1].second);
    if (!p.empty())
        a += cross(p.back().first, p.back().second, p.front().first, p.front().second);
    return a / 2;
}

Polygon counter_clockwise(Polygon p)
{
    if (signed_area(p) < 0)
        std::reverse(p.begin(), p.end());
    return p;
}

// The outline of a wall as a clipping window: without the points where it runs straight on or
// turns back on itself (a node piece that runs back along the end cut to the tangent point of a
// toe rounding larger than half the wall), which would turn the window's half-planes round.
Polygon without_straight_points(Polygon p)
{
    const double scale = std::sqrt(std::fabs(signed_area(p)));
    for (bool removed = true; removed && p.size() > 3;) {
        removed = false;
        for (size_t k = 0; k < p.size() && p.size() > 3; ++k) {
            const auto &a = p[(k + p.size() - 1) % p.size()], &b = p[k], &c = p[(k + 1) % p.size()];
            const double turn = cross(b.first - a.first, b.second - a.second, c.first - b.first, c.second - b.second);
            const double la = std::hypot(b.first - a.first, b.second - a.second);
            const double lc = std::hypot(c.first - b.first, c.second - b.second);
            if (std::fabs(turn) <= 1e-12 * scale * scale || la <= 1e-12 * scale || lc <= 1e-12 * scale) {
                p.erase(p.begin() + long(k));
                removed = true;
            }
        }
    }
    return p;
}

// The subject clipped to a convex counter-clockwise window (Sutherland and Hodgman): exact for the
// area integrals of the intersection, whatever the subject's shape (where the intersection falls
// apart, the pieces are joined by edges run there and back, which integrate to nothing). The
// polygon is clipped by one edge of the window after the other, each side of a point worked out
// once, between two buffers written in place (a point gives at most itself and one crossing: a
// buffer twice the input's size takes any clip without a check for each point). The buffers are
// kept from one clip to the next while the outlines stand (the walls at a node of thousands are
// each clipped against the polygon of all the others: fresh memory for each would cost more than
// the clip itself).
using Clip_Point = std::pair<double, double>;
std::vector<Clip_Point> clip_scratch[2];
Polygon clip_result;

class Convex_Clip {
public:
    using Point = Clip_Point;

    explicit Convex_Clip(const Polygon &window)
    {
        for (size_t k = 0; k < window.size(); ++k) {
            const auto &a = window[k], &b = window[(k + 1) % window.size()];
            const double ey = b.first - a.first, ez = b.second - a.second;
            if (ey != 0 || ez != 0)
                edges_.push_back({a, ey, ez});
        }
    }

    // the clipped polygon (valid until the next clip)
    const Polygon &run(const Polygon &subject)
    {
        if (edges_.empty())
            return subject;
        return run_on(clip_by(edges_[0], subject.data(), subject.size(), room(0, subject.size())));
    }

    // the same for the polygon whose points `for_each_point` hands to the function it is given, at
    // most `count`, one by one in its order (the same points clipped alike, without a list of them)
    template <class For_Each>
    const Polygon &run_on_points(For_Each for_each_point, size_t count)
    {
        if (edges_.empty()) {
            clip_result.clear();
            for_each_point([](const Point &p) { clip_result.push_back(p); });
            return clip_result;
        }
        First_Clip first(edges_[0], room(0, count));
        for_each_point([&first](const Point &p) { first.take(p); });
        return run_on(first.finish());
    }

private:
    struct Edge {
        Point a;
        double ey, ez;
        double side(const Point &q) const { return cross(ey, ez, q.first - a.first, q.second - a.second); }
    };

    // room for the clip of n points by edge k: twice as many (a list grown is filled afresh: its
    // points are the last clip's, of no more use)
    static Point *room(size_t k, size_t n)
    {
        std::vector<Point> &out = clip_scratch[k % 2];
        if (out.size() < 2 * n) {
            out.clear();
            out.resize(2 * n);
        }
        return out.data();
    }

    // the clip by the other edges, given the n points of the clip by the first; the clipped polygon
    const Polygon &run_on(size_t n)
    {
        const Point *in = clip_scratch[0].data();
        for (size_t k = 1; k < edges_.size(); ++k) {
            Point *out = room(k, n);
            n = clip_by(edges_[k], in, n, out);
            in = out;
        }
        clip_result.assign(in, in + n);
        return clip_result;
    }

    // clip_by with the points handed in one by one: each point's side is worked out as it comes,
    // each point and crossing written when the point after it has come, the last with the first
    class First_Clip {
    public:
        First_Clip(const Edge &e, Point *out) : e_(e), start_(out), out_(out) {}

        void take(const Point &q)
        {
            const double sq = e_.side(q);
            if (n_++ == 0) {
                first_ = last_ = q;
                first_side_ = last_side_ = sq;
                return;
            }
            step(q, sq);
        }

        // how many were written
        size_t finish()
        {
            if (n_ > 0)
                step(first_, first_side_);
            return static_cast<size_t>(out_ - start_);
        }

    private:
        void step(const Point &q, double sq)
        {
            const Point p = last_;
            const double sp = last_side_;
            if (sp >= 0)
                *out_++ = p;
            if ((sp >= 0) != (sq >= 0)) {
                const double u = sp / (sp - sq);
                *out_++ = {p.first + u * (q.first - p.first), p.second + u * (q.second - p.second)};
            }
            last_ = q, last_side_ = sq;
        }

        const Edge &e_;
        Point *const start_;
        Point *out_;
        size_t n_ = 0;
        Point first_{}, last_{};
        double first_side_ = 0, last_side_ = 0;
    };

    // each point on the inner side of the edge (or on it), and where a side of the polygon crosses
    // it; how many were written
    static size_t clip_by(const Edge &e, const Point *in, size_t n, Point *out)
    {
        if (n == 0)
            return 0;
        Point *const start = out;
        const double first_side = e.side(in[0]);
        double sp = first_side;
        for (size_t i = 0; i < n; ++i) {
            const Point &p = in[i], &q = in[i + 1 < n ? i + 1 : 0];
            const double sq = i + 1 < n ? e.side(q) : first_side;
            if (sp >= 0)
                *out++ = p;
            if ((sp >= 0) != (sq >= 0)) {
                const double u = sp / (sp - sq);
                *out++ = {p.first + u * (q.first - p.first), p.second + u * (q.second - p.second)};
            }
            sp = sq;
        }
        return static_cast<size_t>(out - start);
    }

    std::vector<Edge> edges_;
};

Polygon clip_convex(const Polygon &subject, const Polygon &window)
{
    Convex_Clip clip(window);
    return clip.run(subject);
}

// The wall's rectangle (relative to its node), counter-clockwise.
Polygon rectangle_of(const Ring_Wall &w)
{
    return counter_clockwise({{w.face_y(0, -1), w.face_z(0, -1)},
                              {w.face_y(w.length, -1), w.face_z(w.length, -1)},
                              {w.face_y(w.length, 1), w.face_z(w.length, 1)},
                              {w.face_y(0, 1), w.face_z(0, 1)}});
}

struct Node_Ring;

// A straight wall with one free end at a node N: the wall as seen from N, the others, and their
// polygon (near only, where one of them is curved) as their places in N's ring and, where asked
// for, as a list.
struct Free_Wall {
    const DWQB_Node *N;
    Ring_Wall self;
    std::vector<Ring_Wall> others;
    const Node_Ring *ring = nullptr;
    std::vector<size_t> places;
    std::vector<std::pair<double, double>> poly;
    bool curved_node;  // a curved wall among the others: their polygon is only near
};

// Walls at a node that the others' outline there leaves out.
using Wall_Set = std::vector<const DWQB_Line *>;

bool in_set(const Wall_Set &set, const DWQB_Line *l) { return std::find(set.begin(), set.end(), l) != set.end(); }

// A set of walls to look up many times (a node of thousands of walls asks for each of them).
class Wall_Lookup {
public:
    explicit Wall_Lookup(const Wall_Set &set) : sorted_(set) { std::sort(sorted_.begin(), sorted_.end()); }
    bool has(const DWQB_Line *l) const { return std::binary_search(sorted_.begin(), sorted_.end(), l); }

private:
    Wall_Set sorted_;
};

struct Joined_Wall {
    const DWQB_Line *line;
    Ring_Wall wall;
};

// The walls ending at a node as its outline ring sees them (curved ones along their tangents), in
// the model's order, and the order of their directions: worked out once per node while the outlines
// stand, for the many questions a node of many walls is asked (each of its walls against all others).
// The polygon of all of them is worked out with them: the polygon of all but a few (each wall asks
// for the others) takes its far ends and the corners between neighbours from it, and works out only
// the corners where a wall is missing.
struct Node_Ring {
    std::vector<Joined_Wall> walls;
    std::vector<bool> has_direction;
    std::vector<size_t> by_angle;  // the walls with a direction, counter-clockwise (ties in the model's order)
    std::unordered_map<const DWQB_Line *, size_t> index;  // of each line in walls
    // by place in by_angle: the far ends (clockwise face, counter-clockwise face) and the corner
    // with the next wall in by_angle
    std::vector<std::pair<double, double>> far_cw, far_ccw;
    std::vector<Ring_Corner> corner_to_next;
    const Ring_Wall &at(size_t place) const { return walls[by_angle[place]].wall; }
};
std::unordered_map<const DWQB_Node *, Node_Ring> node_rings;

void ring_pieces(Node_Ring &r)
{
    const size_t m = r.by_angle.size();
    r.far_cw.resize(m), r.far_ccw.resize(m), r.corner_to_next.resize(m);
    for (size_t q = 0; q < m; ++q) {
        const Ring_Wall &w = r.at(q);
        r.far_cw[q] = {w.face_y(w.length, -1), w.face_z(w.length, -1)};
        r.far_ccw[q] = {w.face_y(w.length, 1), w.face_z(w.length, 1)};
        if (m > 1)
            r.corner_to_next[q] = ring_corner(w, r.at((q + 1) % m), true);
    }
}

// The polygon the walls at N (those at the given places in by_angle, ascending) form together
// (relative to N, counter-clockwise): each wall from its clockwise face's corner with the previous
// wall out to its far end and back to the corner with the next; walls in line meet on a cut
// through N.
// (its points handed to `visit` one by one: at most four per place)
template <class Visit>
void for_each_ring_point(const Node_Ring &ring, const std::vector<size_t> &places, Visit visit)
{
    const size_t n = places.size(), m = ring.by_angle.size();
    for (size_t k = 0; k < n; ++k) {
        const size_t q = places[k], next = places[(k + 1) % n];
        visit(ring.far_cw[q]);
        visit(ring.far_ccw[q]);
        const Ring_Corner c =
            n > 1 && next == (q + 1) % m ? ring.corner_to_next[q] : ring_corner(ring.at(q), ring.at(next), n > 1);
        for (int i = 0; i < c.count; ++i)
            visit(c.point[i]);
    }
}

std::vector<std::pair<double, double>> ring_polygon(const Node_Ring &ring, const std::vector<size_t> &places)
{
    std::vector<std::pair<double, double>> poly;
    poly.reserve(4 * places.size());
    for_each_ring_point(ring, places, [&poly](const std::pair<double, double> &p) { poly.push_back(p); });
    return poly;
}

// The signed area of clip_convex(ring_polygon(ring, places), window) to the last digit (the same
// points clipped alike and summed in the same order), without the polygon's list (a wall at a node
// of thousands is clipped against the polygon of all the others).
double clipped_ring_area(const Node_Ring &ring, const std::vector<size_t> &places, const Polygon &window)
{
    Convex_Clip clip(window);
    const Polygon &clipped = clip.run_on_points(
        [&ring, &places](auto take) { for_each_ring_point(ring, places, take); }, 4 * places.size());
    return clipped.empty() ? 0 : signed_area(clipped);
}

const Node_Ring &ring_at(const DWQB_Node *N)
{
    const auto known = node_rings.find(N);
    if (known != node_rings.end())
        return known->second;
    Node_Ring r;
    for (const DWQB_Line *m : _Lines_At_Node(N)) {
        if ((m->node_a != N && m->node_b != N) || m->type == 1)
            continue;
        Joined_Wall j{m, {}};
        r.has_direction.push_back(ring_wall(m, N, j.wall, true));
        r.index.emplace(m, r.walls.size());
        r.walls.push_back(j);
        if (r.has_direction.back())
            r.by_angle.push_back(r.walls.size() - 1);
    }
    std::stable_sort(r.by_angle.begin(), r.by_angle.end(),
                     [&r](size_t a, size_t b) { return r.walls[a].wall.angle < r.walls[b].wall.angle; });
    ring_pieces(r);
    return node_rings.emplace(N, std::move(r)).first->second;
}

// The wall l against the other walls at its connected node, those in `left_out` not counted (the
// others themselves and the list of their polygon only where asked for: the places of their
// polygon tell most questions).
bool free_wall(const DWQB_Line *l, Free_Wall &f, const Wall_Set &left_out, bool with_others = false)
{
    if (!l || l->type == 1 || !l->node_a || !l->node_b)
        return false;
    const bool linked_a = l->a_prev || l->a_next, linked_b = l->b_prev || l->b_next;
    if (linked_a == linked_b)
        return false;
    f.N = linked_a ? l->node_a : l->node_b;
    if (!ring_wall(l, f.N, f.self))
        return false;
    f.others.clear();
    f.curved_node = false;
    const Node_Ring &ring = ring_at(f.N);
    std::vector<bool> excluded(ring.walls.size(), false);
    for (const DWQB_Line *m : left_out) {
        const auto place = ring.index.find(m);
        if (place != ring.index.end())
            excluded[place->second] = true;
    }
    auto counted = [&](size_t k) { return ring.walls[k].line != l && !excluded[k]; };
    size_t count = 0;
    for (size_t k = 0; k < ring.walls.size(); ++k) {
        if (!counted(k))
            continue;
        if (!ring.has_direction[k])
            return false;
        if (with_others)
            f.others.push_back(ring.walls[k].wall);
        f.curved_node = f.curved_node || ring.walls[k].wall.curved;
        ++count;
    }
    if (count == 0)
        return false;
    f.ring = &ring;
    f.places.clear();
    f.places.reserve(count);
    for (size_t q = 0; q < ring.by_angle.size(); ++q)
        if (counted(ring.by_angle[q]))
            f.places.push_back(q);
    if (with_others)
        f.poly = ring_polygon(ring, f.places);
    return true;
}

bool inside(const Free_Wall &f, double y, double z) { return winding(f.poly, y, z) != 0; }

// Where the segment p0 -> p1 crosses the polygon: the one crossing, its point and edge.
bool single_crossing(const Free_Wall &f, double y0, double z0, double y1, double z1, double &y, double &z, size_t &edge)
{
    int count = 0;
    const size_t n = f.poly.size();
    const double tol = 1e-9 * (std::hypot(y1 - y0, z1 - z0) + f.self.t_node);
    for (size_t k = 0; k < n; ++k) {
        const auto &p = f.poly[k], &q = f.poly[(k + 1) % n];
        const double ey = q.first - p.first, ez = q.second - p.second, dy = y1 - y0, dz = z1 - z0;
        const double den = cross(dy, dz, ey, ez);
        if (std::fabs(den) < 1e-300)
            continue;
        const double u = cross(p.first - y0, p.second - z0, ey, ez) / den;
        const double v = cross(p.first - y0, p.second - z0, dy, dz) / den;
        if (u < 0 || u > 1 || v < 0 || v > 1)
            continue;
        const double cy = y0 + u * dy, cz = z0 + u * dz;
        if (count > 0 && std::hypot(cy - y, cz - z) <= tol)
            continue;  // through a corner: the same crossing on the next edge
        ++count;
        y = cy, z = cz, edge = k;
    }
    return count == 1;
}

// Whether the point lies within the wall's rectangle (relative to N, with a little slack).
bool in_rectangle(const Ring_Wall &w, double y, double z)
{
    const double x = y * w.dy + z * w.dz, lateral = -y * w.dz + z * w.dy, slack = 1e-9 * w.length;
    return x >= -slack && x <= w.length + slack &&
           std::fabs(lateral) <= (w.t_node + (w.t_far - w.t_node) * x / w.length) / 2 + slack;
}

// The area of the wall's rectangle outside the others' polygon.
double area_outside(const Free_Wall &f)
{
    const Polygon own = rectangle_of(f.self);
    return std::fabs(signed_area(own)) - std::fabs(clipped_ring_area(*f.ring, f.places, own));
}

// Whether the wall's rectangle lies within the others' polygon (or on its outline): nothing of it
// is left outside.
bool lies_within(const DWQB_Line *l, const Wall_Set &left_out)
{
    Free_Wall f;
    if (!free_wall(l, f, left_out) || f.curved_node)
        return false;
    const double t = std::fmax(f.self.t_node, f.self.t_far);
    return area_outside(f) <= 1e-9 * t * (f.self.length + t);
}

// A straight wall with one free end that starts within the other walls at its node and leaves them
// through a sector without fillets, each face crossing their outline once: only its part outside
// is its own. Its outline at N closes along the others' outline from the exit of its left face to
// that of its right face, over at most one corner of it (`via`).
struct Wall_Exit {
    double left_y, left_z, right_y, right_z, via_y, via_z;  // absolute
};

bool leaves_others(const DWQB_Line *l, Wall_Exit &out, const Wall_Set &left_out)
{
    Free_Wall f;
    if (!free_wall(l, f, left_out, true) || f.curved_node || lies_within(l, left_out))
        return false;
    const bool from_a = f.N == l->node_a;
    if ((from_a ? l->fillet_a_left + l->fillet_a_right : l->fillet_b_left + l->fillet_b_right) > 1e-6)
        return false;
    const Ring_Wall &w = f.self;
    // the sector the wall lies in must have sharp corners
    const Ring_Wall *cw = nullptr, *ccw = nullptr;
    double best_cw = 4 * M_PI, best_ccw = 4 * M_PI;
    for (const Ring_Wall &o : f.others) {
        double d = o.angle - w.angle;
        while (d <= 0)
            d += 2 * M_PI;
        if (d < best_ccw)
            best_ccw = d, ccw = &o;
        if (2 * M_PI - d < best_cw)
            best_cw = 2 * M_PI - d, cw = &o;
    }
    if (!cw || !ccw || cw->fillet_ccw > 1e-6 || ccw->fillet_cw > 1e-6)
        return false;
    double ey[2], ez[2];
    size_t edge[2];
    for (int k = 0; k < 2; ++k) {
        const double side = k == 0 ? 1 : -1;  // 0: counter-clockwise face as seen from N
        const double y0 = w.face_y(0, side), z0 = w.face_z(0, side), y1 = w.face_y(w.length, side),
                     z1 = w.face_z(w.length, side);
        if (!inside(f, y0, z0) || inside(f, y1, z1) || !single_crossing(f, y0, z0, y1, z1, ey[k], ez[k], edge[k]))
            return false;
    }
    double cy, cz;
    size_t centre_edge;
    if (!single_crossing(f, 0, 0, w.face_y(w.length, 0), w.face_z(w.length, 0), cy, cz, centre_edge))
        return false;
    // the corners of the polygon between the two exits that lie within the wall: one way round or
    // the other
    const size_t n = f.poly.size();
    std::vector<std::pair<double, double>> path;
    int found = -1;
    for (int dir = 0; dir < 2 && found < 0; ++dir) {
        path.clear();
        const size_t from = edge[dir], to = edge[1 - dir];
        bool all_inside = true;
        for (size_t k = (from + 1) % n, guard = 0; from != to && guard < n; k = (k + 1) % n, ++guard) {
            if (!in_rectangle(w, f.poly[k].first, f.poly[k].second)) {
                all_inside = false;
                break;
            }
            path.push_back(f.poly[k]);
            if (k == to)
                break;
        }
        if (all_inside)
            found = dir;
    }
    if (found < 0)
        return false;
    if (found == 1)  // from the first exit to the second
        std::reverse(path.begin(), path.end());
    // corners that do not turn the path (repeated, or in line) are left out
    std::vector<std::pair<double, double>> turns;
    std::pair<double, double> last{ey[0], ez[0]};
    for (size_t k = 0; k < path.size(); ++k) {
        const auto &p = path[k];
        const auto next = k + 1 < path.size() ? path[k + 1] : std::make_pair(ey[1], ez[1]);
        const double c = cross(p.first - last.first, p.second - last.second, next.first - p.first, next.second - p.second);
        const double scale = std::hypot(p.first - last.first, p.second - last.second) *
                             std::hypot(next.first - p.first, next.second - p.second);
        if (std::fabs(c) > 1e-9 * scale && scale > 0) {
            turns.push_back(p);
            last = p;
        }
    }
    if (turns.size() > 1)
        return false;
    const double vy = turns.empty() ? (ey[0] + ey[1]) / 2 : turns[0].first;
    const double vz = turns.empty() ? (ez[0] + ez[1]) / 2 : turns[0].second;
    // a line's left face is the counter-clockwise one from A
    const int left = from_a ? 0 : 1;
    out.left_y = f.N->y + ey[left], out.left_z = f.N->z + ez[left];
    out.right_y = f.N->y + ey[1 - left], out.right_z = f.N->z + ez[1 - left];
    out.via_y = f.N->y + vy, out.via_z = f.N->z + vz;
    return true;
}

// The connected end of a wall that leaves the others: closing pieces along their outline, empty
// transitions on its faces.
void exit_outline(DWQB_Line *l, const Wall_Exit &x)
{
    const DWQB_Line_Geometry *g = &l->geometry;
    double sl, al, sr, ar, sv, av;
    _Line_Point_Parameters(x.left_y, x.left_z, g, &sl, &al);
    _Line_Point_Parameters(x.right_y, x.right_z, g, &sr, &ar);
    _Line_Point_Parameters(x.via_y, x.via_z, g, &sv, &av);
    const uint32_t empty = DWQB_PIECE_SET | DWQB_PIECE_EMPTY;
    DWQB_Outline_Piece *o = l->outline;
    if (l->a_prev || l->a_next) {
        set_piece(o[9], DWQB_PIECE_SET, x.left_y, x.left_z, sl, 1, x.via_y, x.via_z, sv, av, 0, 0);
        set_piece(o[0], DWQB_PIECE_SET, x.via_y, x.via_z, sv, av, x.right_y, x.right_z, sr, -1, 0, 0);
        set_piece(o[1], empty, x.right_y, x.right_z, sr, -1, x.right_y, x.right_z, sr, -1, 0, 0);
        set_piece(o[8], empty, x.left_y, x.left_z, sl, 1, x.left_y, x.left_z, sl, 1, 0, 0);
    } else {
        set_piece(o[3], empty, x.right_y, x.right_z, sr, -1, x.right_y, x.right_z, sr, -1, 0, 0);
        set_piece(o[4], DWQB_PIECE_SET, x.right_y, x.right_z, sr, -1, x.via_y, x.via_z, sv, av, 0, 0);
        set_piece(o[5], DWQB_PIECE_SET, x.via_y, x.via_z, sv, av, x.left_y, x.left_z, sl, 1, 0, 0);
        set_piece(o[6], empty, x.left_y, x.left_z, sl, 1, x.left_y, x.left_z, sl, 1, 0, 0);
    }
}

// The node of a wall's one connected end (null unless exactly one end is connected).
const DWQB_Node *connected_node(const DWQB_Line *l)
{
    const bool linked_a = l->a_prev || l->a_next, linked_b = l->b_prev || l->b_next;
    return linked_a == linked_b ? nullptr : linked_a ? l->node_a : l->node_b;
}

// ---- walls the others' outline leaves out ---------------------------------------------------------
//
// The outline joins the walls at a node face to face around it, and that tiles their material only
// where every corner it makes lies where it should: within both walls' lengths and in front of
// them (or behind both, at the outer corner of a sector wider than a half turn), not within a third
// wall, and no wall between two others takes away their fillet or their outer corner (nor, at a
// curved wall, joins it by its tangent). Where a join fails, a wall with one free end that takes
// part in it is left out of the outline there, one at a time (of several, the one with the least
// of its rectangle outside the others: a wall added to a section rather than the section's own),
// until the walls still joined make a sound outline. A wall within them adds nothing (empty
// outline); the first wall that leaves them cleanly through a sharp sector (also where they were
// sound with it) gets an outline closing along theirs (exit_outline); any other keeps the outline
// of its own rectangle, and the parts of it that the joined outlines and the walls left out before
// it already cover are taken off its area integrals as overlap regions (_Wall_Overlap_Regions): a
// wall whose free end straddles another wall's face, one in a filleted corner, one running along
// another, a second wall leaving the others, one at a curved wall.

enum class Left_Out { Within, Exit, Overlap };

struct Left_Out_Wall {
    const DWQB_Line *line;
    Left_Out kind;
};

// Whether the point lies within the wall's rectangle (relative to N), not on its outline.
bool strictly_in_rectangle(const Ring_Wall &w, double y, double z)
{
    const double x = y * w.dy + z * w.dz, lateral = -y * w.dz + z * w.dy, tol = 1e-9 * (w.length + w.t_node);
    return x > tol && x < w.length - tol &&
           std::fabs(lateral) < (w.t_node + (w.t_far - w.t_node) * x / w.length) / 2 - tol;
}

// The walls at N but those in `set`, in the order of their directions (false where one of them
// has no direction there).
bool joined_walls(const DWQB_Node *N, const Wall_Set &set, std::vector<Joined_Wall> &out)
{
    out.clear();
    const Node_Ring &ring = ring_at(N);
    const Wall_Lookup excluded(set);
    for (size_t k = 0; k < ring.walls.size(); ++k)
        if (!ring.has_direction[k] && !excluded.has(ring.walls[k].line))
            return false;
    for (size_t k : ring.by_angle)
        if (!excluded.has(ring.walls[k].line))
            out.push_back(ring.walls[k]);
    return true;
}

// How many walls there are at N but those in `set` (-1 where one of them has no direction there):
// the size of joined_walls' list, without the list (nor a look-up in the set for each wall: the
// set is counted off the walls instead).
long joined_count(const DWQB_Node *N, const Wall_Set &set)
{
    const Node_Ring &ring = ring_at(N);
    if (ring.index.size() != ring.walls.size()) {  // a wall there twice (both its ends at N)
        const Wall_Lookup excluded(set);
        long count = 0;
        for (size_t k = 0; k < ring.walls.size(); ++k) {
            if (excluded.has(ring.walls[k].line))
                continue;
            if (!ring.has_direction[k])
                return -1;
            ++count;
        }
        return count;
    }
    std::vector<size_t> excluded;
    excluded.reserve(set.size());
    for (const DWQB_Line *m : set) {
        const auto place = ring.index.find(m);
        if (place != ring.index.end())
            excluded.push_back(place->second);
    }
    std::sort(excluded.begin(), excluded.end());
    excluded.erase(std::unique(excluded.begin(), excluded.end()), excluded.end());
    for (size_t k = 0; k < ring.walls.size(); ++k)
        if (!ring.has_direction[k] && !std::binary_search(excluded.begin(), excluded.end(), k))
            return -1;
    return static_cast<long>(ring.walls.size() - excluded.size());
}

// The angle from wall a counter-clockwise to wall b, in (0, 2 pi].
double sector_angle(const Ring_Wall &a, const Ring_Wall &b)
{
    double s = b.angle - a.angle;
    while (s <= 0)
        s += 2 * M_PI;
    return s;
}

// The walls (by their place in J) that take part in a join the outline cannot make.
std::vector<bool> failed_joins(const std::vector<Joined_Wall> &J)
{
    const size_t n = J.size();
    std::vector<bool> bad(n, false);
    if (n < 2)
        return bad;
    for (size_t k = 0; k < n; ++k) {
        const size_t kb = (k + 1) % n;
        const Ring_Wall &a = J[k].wall, &b = J[kb].wall;
        const double sector = sector_angle(a, b);
        bool fails = false;
        double y, z;
        if (std::fabs(cross(a.dy, a.dz, b.dy, b.dz)) <= 0.01) {
            fails = a.dy * b.dy + a.dz * b.dz > 0;  // the same direction: no corner
        } else if (face_crossing(a, b, y, z)) {
            const double xa = y * a.dy + z * a.dz, xb = y * b.dy + z * b.dz;
            const double tol = 1e-9 * (a.length + b.length + a.t_node + b.t_node);
            fails = xa > a.length + tol || xb > b.length + tol || (sector < M_PI && (xa < -tol || xb < -tol));
            for (size_t c = 0; c < n && !fails; ++c)
                fails = c != k && c != kb && strictly_in_rectangle(J[c].wall, y, z);
        }
        if (fails)
            bad[k] = bad[kb] = true;
    }
    // a wall without root radii between two walls whose faces towards it carry the same radius
    // would take their fillet away
    for (size_t k = 0; n >= 3 && k < n; ++k) {
        const Ring_Wall &a = J[(k + n - 1) % n].wall, &c = J[k].wall, &b = J[(k + 1) % n].wall;
        if (c.fillet_ccw <= 1e-6 && c.fillet_cw <= 1e-6 && a.fillet_ccw > 1e-6 &&
            std::fabs(a.fillet_ccw - b.fillet_cw) <= 1e-6)
            bad[k] = bad[(k + n - 1) % n] = bad[(k + 1) % n] = true;
    }
    // where a wall is curved, its faces are only near its tangent's: a straight wall without root
    // radii there is not joined to it
    bool curved = false;
    for (const Joined_Wall &j : J)
        curved = curved || j.wall.curved;
    for (size_t k = 0; curved && k < n; ++k)
        if (!J[k].wall.curved && J[k].wall.fillet_ccw <= 1e-6 && J[k].wall.fillet_cw <= 1e-6)
            bad[k] = true;
    // a thinner wall between two others that meet at an outer corner (a plate at the heel of an
    // angle) takes it away, unless it covers it
    for (size_t k = 0; n >= 3 && k < n; ++k) {
        const Ring_Wall &a = J[(k + n - 1) % n].wall, &c = J[k].wall, &b = J[(k + 1) % n].wall;
        double y, z;
        if (c.t_node < std::fmin(a.t_node, b.t_node) * (1 - 1e-9) && sector_angle(a, b) > M_PI &&
            face_crossing(a, b, y, z) && !in_rectangle(c, y, z))
            bad[k] = bad[(k + n - 1) % n] = bad[(k + 1) % n] = true;
    }
    return bad;
}

// The walls at N that the outline there leaves out, in the order they were found (see above).
std::vector<Left_Out_Wall> left_out_at(const DWQB_Node *N)
{
    std::vector<Left_Out_Wall> done;
    Wall_Set set;
    std::vector<Joined_Wall> J;
    auto leave_out = [&](const DWQB_Line *l, Left_Out kind) {
        done.push_back({l, kind});
        set.push_back(l);
    };
    auto free_at_N = [&](const DWQB_Line *m) { return connected_node(m) == N; };
    // (the list of the joined walls only once no wall lies within them: a node of thousands may
    // have a hundred within)
    while (joined_count(N, set) > 1) {
        // a wall within the others, the first in the order of entry
        const DWQB_Line *within = nullptr;
        for (const DWQB_Line *m : _Lines_At_Node(N))  // in the model's order
            if (!within && free_at_N(m) && !in_set(set, m) && lies_within(m, set))
                within = m;
        if (within) {
            leave_out(within, Left_Out::Within);
            continue;
        }
        joined_walls(N, set, J);
        // of the walls in a failed join, the one with the least outside the others; of walls with
        // as much outside (a T's stem closing up on half its flange), one that does not run on
        // through the node in line with another, so that the choice does not depend on the order
        // of entry or on mirroring
        const std::vector<bool> bad = failed_joins(J);
        const DWQB_Line *least = nullptr;
        double least_outside = HUGE_VAL;
        bool least_in_line = false;
        for (size_t k = 0; k < J.size(); ++k) {
            Free_Wall f;
            if (bad[k] && free_at_N(J[k].line) && free_wall(J[k].line, f, set)) {
                const double a = area_outside(f), tie = 1e-9 * (a + f.self.t_node * f.self.t_node);
                bool in_line = false;
                for (size_t m = 0; m < J.size(); ++m)
                    in_line = in_line || (m != k && J[m].wall.dy * J[k].wall.dy + J[m].wall.dz * J[k].wall.dz < 0 &&
                                          std::fabs(cross(J[m].wall.dy, J[m].wall.dz, J[k].wall.dy, J[k].wall.dz)) <=
                                              1e-9);
                if (a < least_outside - tie || (a <= least_outside + tie && least_in_line && !in_line))
                    least = J[k].line, least_outside = a, least_in_line = in_line;
            }
        }
        if (least) {
            leave_out(least, Left_Out::Overlap);
            continue;
        }
        // the first wall leaving them cleanly, while no other adds material
        bool material = false;
        for (const Left_Out_Wall &d : done)
            material = material || d.kind != Left_Out::Within;
        const DWQB_Line *exit = nullptr;
        Wall_Exit x;
        for (const DWQB_Line *m : _Lines_At_Node(N))
            if (!material && !exit && free_at_N(m) && !in_set(set, m) && leaves_others(m, x, set))
                exit = m;
        if (!exit)
            break;
        leave_out(exit, Left_Out::Exit);
    }
    // a wall found leaving them cleanly is measured again against the walls that stay
    Wall_Exit x;
    for (Left_Out_Wall &d : done) {
        Wall_Set others;
        for (const DWQB_Line *m : set)
            if (m != d.line)
                others.push_back(m);
        if (d.kind == Left_Out::Exit && !leaves_others(d.line, x, others))
            d.kind = Left_Out::Overlap;
    }
    return done;
}

// What left_out_at and _Wall_Overlap_Regions found for the model whose outlines were set last
// (they depend on its geometry and outlines only): emptied whenever the outlines are set anew and
// when the model is cleared.
// (looked up by node and line: a section of many free ends asks for each)
struct Left_Out_Memo {
    std::unordered_map<const DWQB_Node *, std::vector<Left_Out_Wall>> nodes;
    std::unordered_map<const DWQB_Line *, std::vector<Polygon>> regions;
    // _Wall_Outside_Share once the outlines stand (each wall at a node asks it of every other)
    std::unordered_map<const DWQB_Line *, double> outside_share;
    // the first two walls ending at a node that are not within the others there (each wall at a
    // node of thousands asks whether another one adds material, at every station along it)
    std::unordered_map<const DWQB_Node *, std::pair<const DWQB_Line *, const DWQB_Line *>> material;
};
Left_Out_Memo memo;

const std::vector<Left_Out_Wall> &left_out_memo(const DWQB_Node *N)
{
    const auto it = memo.nodes.find(N);
    if (it != memo.nodes.end())
        return it->second;
    std::vector<Left_Out_Wall> found = left_out_at(N);
    return memo.nodes.emplace(N, std::move(found)).first->second;
}

// How the wall is left out at its connected node (false: it is joined there).
bool left_out(const DWQB_Line *l, Left_Out &kind, std::vector<Left_Out_Wall> *all = nullptr)
{
    const DWQB_Node *N = l ? connected_node(l) : nullptr;
    if (!N)
        return false;
    const std::vector<Left_Out_Wall> &done = left_out_memo(N);
    if (all)
        *all = done;
    for (const Left_Out_Wall &d : done)
        if (d.line == l) {
            kind = d.kind;
            return true;
        }
    return false;
}

bool is_left_out(const DWQB_Line *l)
{
    Left_Out kind;
    return left_out(l, kind);
}

bool wall_leaves_neighbours(const DWQB_Line *l, Wall_Exit &out)
{
    std::vector<Left_Out_Wall> all;
    Left_Out kind;
    if (!left_out(l, kind, &all) || kind != Left_Out::Exit)
        return false;
    Wall_Set others;
    for (const Left_Out_Wall &d : all)
        if (d.line != l)
            others.push_back(d.line);
    return leaves_others(l, out, others);
}

bool overlaps_others(const DWQB_Line *l)
{
    Left_Out kind;
    return left_out(l, kind) && kind == Left_Out::Overlap;
}

// The closed polygon of a line's outline, its arcs in the chords the area integrals take.
Polygon outline_polygon(const DWQB_Line *l)
{
    Polygon p;
    for (const DWQB_Outline_Piece &pc : l->outline) {
        if (!(pc.flags & DWQB_PIECE_SET) || (pc.flags & DWQB_PIECE_EMPTY))
            continue;
        int n = 1;
        if (pc.flags & DWQB_PIECE_CURVED)
            n = std::max(1, (pc.flags & DWQB_PIECE_NEIGHBOURS) ? pc.segments : 2 * pc.segments);
        for (int k = 0; k <= n; ++k) {
            double y, z;
            if (n == 1 && !(pc.flags & DWQB_PIECE_CURVED)) {
                y = k == 0 ? pc.y0 : pc.y1;
                z = k == 0 ? pc.z0 : pc.z1;
            } else {
                DWQB_Line_Point(-1.0 + 2.0 * k / n, &pc, &y, &z);
            }
            p.push_back({y, z});
        }
    }
    return p;
}

// The area of the wall's own material: its outline less its overlap regions.
double own_area(const DWQB_Line *l)
{
    const Polygon ring = outline_polygon(l);
    const double a = signed_area(ring);
    std::vector<Polygon> regions;
    double removed = 0;
    if (_Wall_Overlap_Regions(l, regions))
        for (const Polygon &r : regions)
            removed += signed_area(r);
    return std::fabs(a + removed);
}

} // namespace

bool _Wall_Within_Neighbours(const DWQB_Line *l)
{
    Left_Out kind;
    return left_out(l, kind) && kind == Left_Out::Within;
}

bool _Other_Wall_Adds_Material(const DWQB_Line *l, const DWQB_Node *n)
{
    auto known = memo.material.find(n);
    if (known == memo.material.end()) {
        std::pair<const DWQB_Line *, const DWQB_Line *> first_two{nullptr, nullptr};
        for (const DWQB_Line *m : _Lines_At_Node(n)) {
            if ((m->node_a != n && m->node_b != n) || m == first_two.first || _Wall_Within_Neighbours(m))
                continue;
            if (!first_two.first) {
                first_two.first = m;
            } else {
                first_two.second = m;
                break;
            }
        }
        known = memo.material.emplace(n, first_two).first;
    }
    const auto &first_two = known->second;
    return (first_two.first && first_two.first != l) || (first_two.second && first_two.second != l);
}

// The part of the wall's rectangle W that the walls joined at its node (their outlines B_k) and the
// walls left out before it (rectangles W_j) already cover, by inclusion and exclusion over the
// earlier walls: the area integrals of W less that part are those of the sum over every subset S
// of them, with the sign (-1)^|S|, of C_S less the B_k within it, where C_S is W cut to every W_j in
// S. Every C_S is convex, so the outlines are clipped to it exactly.
bool _Wall_Overlap_Regions(const DWQB_Line *l, std::vector<std::vector<std::pair<double, double>>> &regions)
{
    regions.clear();
    std::vector<Left_Out_Wall> all;
    Left_Out kind;
    if (!left_out(l, kind, &all) || kind != Left_Out::Overlap)
        return false;
    const auto known = memo.regions.find(l);
    if (known != memo.regions.end()) {
        regions = known->second;
        return true;
    }
    const DWQB_Node *N = connected_node(l);
    const Polygon own = outline_polygon(l);
    const double orientation = signed_area(own) < 0 ? -1 : 1;
    std::vector<Polygon> before;
    Wall_Set set;
    for (const Left_Out_Wall &d : all) {
        set.push_back(d.line);
        if (d.line == l)
            break;
        Ring_Wall w;
        if (d.kind != Left_Out::Within && ring_wall(d.line, N, w)) {
            Polygon r = rectangle_of(w);
            for (auto &p : r)
                p.first += N->y, p.second += N->z;
            before.push_back(d.kind == Left_Out::Overlap
                                 ? without_straight_points(counter_clockwise(outline_polygon(d.line)))
                                 : r);
        }
    }
    for (const Left_Out_Wall &d : all)
        if (!in_set(set, d.line))
            set.push_back(d.line);
    std::vector<Polygon> joined;
    for (const DWQB_Line *m : _Lines_At_Node(N))
        if (m != l && (m->node_a == N || m->node_b == N) && m->type != 1 && !in_set(set, m))
            joined.push_back(outline_polygon(m));
    auto add = [&](Polygon p, double sign) {
        const double a = signed_area(p);
        if (p.size() < 3 || a == 0)
            return;
        if ((a > 0) != (sign * orientation > 0))
            std::reverse(p.begin(), p.end());
        regions.push_back(std::move(p));
    };
    const size_t n = std::min<size_t>(before.size(), 6);
    for (size_t mask = 0; mask < (size_t(1) << n); ++mask) {
        Polygon c = without_straight_points(counter_clockwise(own));
        double sign = 1;
        for (size_t j = 0; j < n; ++j)
            if (mask & (size_t(1) << j)) {
                c = counter_clockwise(clip_convex(c, before[j]));
                sign = -sign;
            }
        if (c.size() < 3 || !(std::fabs(signed_area(c)) > 1e-12 * std::fabs(signed_area(own))))
            continue;  // the walls have nothing in common
        if (mask != 0)
            add(c, sign);
        for (const Polygon &b : joined)
            add(clip_convex(b, c), -sign);
    }
    memo.regions.emplace(l, regions);
    return true;
}

namespace {

double wall_outside_share(const DWQB_Line *l)
{
    const double t = l ? std::fmax(l->thick_a, l->thick_b) : 0;
    if (!(t > 0))
        return 1;
    Left_Out kind;
    if (left_out(l, kind))
        return kind == Left_Out::Within ? 0 : std::fmin(1.0, own_area(l) / (t * t));
    // a joined wall with one free end (a stub with root radii just through a flange's face): its
    // rectangle's part outside the walls joined with it
    const DWQB_Node *N = connected_node(l);
    Free_Wall f;
    Wall_Set set;
    if (N)
        for (const Left_Out_Wall &d : left_out_memo(N))
            set.push_back(d.line);
    return N && free_wall(l, f, set) ? std::fmin(1.0, area_outside(f) / (t * t)) : 1;
}

} // namespace

double _Wall_Outside_Share(const DWQB_Line *l)
{
    const auto known = memo.outside_share.find(l);
    if (known != memo.outside_share.end())
        return known->second;
    const double share = wall_outside_share(l);
    memo.outside_share.emplace(l, share);
    return share;
}

int _Calc_Line_Node_Rot_Outline(const DWQB_Node *N, DWQB_Line *L, double *s, double angle, double a)
{
    DWQB_Line_Geometry K;
    const double len = L->geometry.length;
    _Calc_Line_Geometry(N->y, N->z, N->y - len * std::sin(angle), N->z + len * std::cos(angle), 0, 0, 0, 0.001, &K);
    double u1, u2;
    if (!solve(&K, 0, &L->geometry, a, 0, *s, &u1, &u2)) {
        _Print_DWQB_Error("_Calc_Line_Node_Rot_Outline: Schnittpunkt nicht gefunden: Knoten %d, Rot = %.3f, Linie %d\n",
                          N->id, angle, L->id);
        return 0;
    }
    *s = u2;
    return 1;
}

namespace {

// How far the face of a straight line at offset a runs from parameter s to the line's end away
// from N where that end is free, less the rounding of that face there (without limit elsewhere).
double free_run(const DWQB_Line *L, const DWQB_Node *N, double s, double a)
{
    const bool n_is_a = L->node_a == N;
    const DWQB_Node *far = n_is_a ? L->node_b : L->node_a;
    const bool far_linked = n_is_a ? (L->b_prev || L->b_next) : (L->a_prev || L->a_next);
    const double len = far ? std::hypot(far->y - N->y, far->z - N->z) : 0;
    if (far_linked || L->geometry.sagitta != 0 || !(len > 0))
        return HUGE_VAL;
    double cy, cz;
    _Line_Offset_Point(s, a, &L->geometry, &cy, &cz);
    const double toe = n_is_a ? (a < 0 ? L->fillet_b_right : L->fillet_b_left)
                              : (a < 0 ? L->fillet_a_right : L->fillet_a_left);
    return ((far->y - cy) * (far->y - N->y) + (far->z - cz) * (far->z - N->z)) / len - std::fmax(0.0, toe);
}

} // namespace

// One node join of a face ring: L1 arrives at N, L2 leaves N (either may be null).
void _Line_Outline(const DWQB_Node *N, DWQB_Line *L1, int left1, DWQB_Line *L2, int left2)
{
    Face f1{}, f2{};
    if (L1) {
        f1.line = L1;
        f1.a = left1 ? 1.0 : -1.0;
        f1.e = left1 ? -1.0 : 1.0;
        f1.trans = &L1->outline[left1 ? 8 : 3];
        f1.node_piece = &L1->outline[left1 ? 9 : 4];
    }
    if (L2) {
        f2.line = L2;
        f2.a = left2 ? 1.0 : -1.0;
        f2.e = left2 ? 1.0 : -1.0;
        f2.node_piece = &L2->outline[left2 ? 5 : 0];
        f2.trans = &L2->outline[left2 ? 6 : 1];
    }
    if (!L1 && !L2)
        return;
    const bool t1 = L1 && L1->type == 1, t2 = L2 && L2->type == 1;
    if (t1)
        plain_arriving(f1, N, f1.e);
    if (t2)
        plain_leaving(f2, N, f2.e);
    if (!L1 || !L2 || t1 || t2) {
        if (L1 && !t1)
            free_end(f1, N, true);
        if (L2 && !t2)
            free_end(f2, N, false);
        return;
    }
    double T1y, T1z, T2y, T2z;
    _Line_Offset_Derivative(f1.e, f1.a, &L1->geometry, &T1y, &T1z);
    _Line_Offset_Derivative(f2.e, f2.a, &L2->geometry, &T2y, &T2z);
    const double l1 = L1->geometry.length, l2 = L2->geometry.length;
    T1y = l1 > 0 ? T1y / l1 : 0, T1z = l1 > 0 ? T1z / l1 : 0;
    T2y = l2 > 0 ? T2y / l2 : 0, T2z = l2 > 0 ? T2z / l2 : 0;
    if (left1)
        T1y = -T1y, T1z = -T1z;
    if (left2)
        T2y = -T2y, T2z = -T2z;
    const double c = cross(T1y, T1z, T2y, T2z);
    double s1 = f1.e, s2 = f2.e;
    auto collinear_cut = [&]() {
        s1 = f1.e, s2 = f2.e;
        if (std::fabs(T1y + T2y) + std::fabs(T1z + T2z) > 1e-6) {
            const double beta = std::atan2(T1z + T2z, T1y + T2y);
            _Calc_Line_Node_Rot_Outline(N, L1, &s1, beta, f1.a);
            _Calc_Line_Node_Rot_Outline(N, L2, &s2, beta, f2.a);
        }
        plain_arriving(f1, N, s1);
        plain_leaving(f2, N, s2);
    };
    // two straight walls closing up to an acute angle, joined behind the node
    if (c > 0 && T1y * T2y + T1z * T2z < -1e-9 && L1->geometry.sagitta == 0 && L2->geometry.sagitta == 0 &&
        l1 > 0 && l2 > 0 && std::fmax(left1 ? L1->fillet_a_left : L1->fillet_b_right,
                                      left2 ? L2->fillet_b_left : L2->fillet_a_right) <= 1e-6) {
        const double n1 = std::hypot(T1y, T1z), n2 = std::hypot(T2y, T2z);
        if (no_wall_behind(N, L1, L2, -T1y / n1, -T1z / n1, T2y / n2, T2z / n2)) {
            closing_back(f1, f2, N, -T1y / n1, -T1z / n1, T2y / n2, T2z / n2);
            return;
        }
    }
    if (std::fabs(c) <= 0.01) {
        collinear_cut();
        return;
    }
    if (!solve(&L1->geometry, f1.a, &L2->geometry, f2.a, f1.e, f2.e, &s1, &s2)) {
        _Print_DWQB_Error("_Line_Outline: Schnittpunkt nicht gefunden: Knoten %d, Linien %d und %d\n", N->id, L1->id,
                          L2->id);
        collinear_cut();
        return;
    }
    const double r1 = left1 ? L1->fillet_a_left : L1->fillet_b_right;
    const double r2 = left2 ? L2->fillet_b_left : L2->fillet_a_right;
    double r = r2;
    if (std::fabs(r2 - r1) > 1e-6) {
        _Print_DWQB_Error("_Line_Outline(%d->%d): rad_l = %.3f != rad_r = %.3f\n", L1->id, L2->id, r1, r2);
        r = (r1 + r2) / 2;
    }
    // a fillet runs along each face r tan(turn / 2) from the corner: at a turn of up to a right
    // angle no further than a free end (a stub just through a flange's face gets a small root
    // radius, growing as it leaves), at a sharper corner no larger than the face's run
    const double tan_half_turn =
        std::fabs(c) / (std::hypot(T1y, T1z) * std::hypot(T2y, T2z) + T1y * T2y + T1z * T2z);
    if (tan_half_turn > 1e-12)
        r = std::fmin(r, std::fmax(0.0, std::fmin(free_run(L1, N, s1, f1.a), free_run(L2, N, s2, f2.a))) /
                             tan_half_turn);
    if (r <= 1e-6) {
        plain_arriving(f1, N, s1);
        plain_leaving(f2, N, s2);
        return;
    }
    if (c < 0)
        r = -r;
    DWQB_Line_Geometry g1 = L1->geometry, g2 = L2->geometry;
    g1.radius += left1 ? -r : r;
    g2.radius += left2 ? -r : r;
    double u1, u2;
    if (!solve(&g1, f1.a, &g2, f2.a, s1, s2, &u1, &u2)) {
        _Print_DWQB_Error("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, Linien %d und %d\n",
                          N->id, L1->id, L2->id);
        plain_arriving(f1, N, s1);
        plain_leaving(f2, N, s2);
        return;
    }
    double T1py, T1pz, T2py, T2pz;
    _Line_Offset_Point(u1, f1.a, &L1->geometry, &T1py, &T1pz);
    _Line_Offset_Point(u2, f2.a, &L2->geometry, &T2py, &T2pz);
    DWQB_Line_Geometry arc;
    _Calc_Line_Geometry(T1py, T1pz, T2py, T2pz, fillet_sagitta(r, T1py, T1pz, T2py, T2pz), 0, 0, 0.001, &arc);
    double My, Mz;
    _Line_Offset_Point(0, 0, &arc, &My, &Mz);
    fillet_piece(*f1.trans, r, T1py, T1pz, u1, f1.a, My, Mz, s1, f1.a / 2);
    set_piece(*f1.node_piece, DWQB_PIECE_SET, My, Mz, s1, f1.a / 2, N->y, N->z, f1.e, 0, 0, 0);
    set_piece(*f2.node_piece, DWQB_PIECE_SET, N->y, N->z, f2.e, 0, My, Mz, s2, f2.a / 2, 0, 0);
    fillet_piece(*f2.trans, r, My, Mz, s2, f2.a / 2, T2py, T2pz, u2, f2.a);
}

namespace {

// The neighbour that continues a face ring at node N: through the previous links for a leaving
// line, the next links for an arriving one, passing lines of type 1. Sets *error when a link does
// not touch the node.
DWQB_Line *face_neighbour(DWQB_Line *L, const DWQB_Node *N, bool leaving, bool *error)
{
    *error = false;
    if (L->type == 1)
        return nullptr;
    bool touches;
    DWQB_Line *c = link_at(L, N, !leaving, &touches);
    for (int guard = 0; c && c != L && guard < 1000; ++guard) {
        bool t;
        if (c->node_a != N && c->node_b != N) {
            *error = true;
            return nullptr;
        }
        if (c->type != 1 && !is_left_out(c))
            return c;
        c = link_at(c, N, !leaving, &t);
    }
    return nullptr;
}

bool build_middle(DWQB_Line *L, bool left)
{
    const int before = left ? 6 : 1, after = left ? 8 : 3, mid = left ? 7 : 2;
    const int need[4] = {left ? 5 : 0, before, after, left ? 9 : 4};
    for (int i : need)
        if (!piece_set(L->outline[i]))
            return false;
    const DWQB_Outline_Piece &b = L->outline[before], &a = L->outline[after];
    DWQB_Outline_Piece &m = L->outline[mid];
    m = EMPTY_PIECE;
    m.owner = L;
    m.y0 = b.y1, m.z0 = b.z1, m.s0 = b.s1, m.a0 = b.a1;
    m.y1 = a.y0, m.z1 = a.z0, m.s1 = a.s0, m.a1 = a.a0;
    if (L->geometry.segments > 0) {
        m.flags = DWQB_PIECE_SET | DWQB_PIECE_CURVED;
        m.segments = L->geometry.segments;
    } else {
        m.flags = DWQB_PIECE_SET;
    }
    return true;
}

// One node of the outline ring: L leaves N on its right face at A / left face at B, or arrives.
bool join(DWQB_Line *L, const DWQB_Node *N, bool left, bool leaving)
{
    bool error;
    DWQB_Line *nb = face_neighbour(L, N, leaving, &error);
    if (error) {
        _Print_DWQB_Error("Fehler in _Set_Line_Outlines: line %d\n", L->id);
        return false;
    }
    bool nb_left = false;
    if (nb) {
        // a leaving line meets an arriving neighbour and vice versa
        if (leaving)
            nb_left = nb->node_a == N;  // starts at N: arrives on its left face
        else
            nb_left = nb->node_b == N;  // ends at N: leaves on its left face
    }
    if (leaving)
        _Line_Outline(N, nb, nb_left, L, left);
    else
        _Line_Outline(N, L, left, nb, nb_left);
    return true;
}

// The outline of a wall that adds no material: every piece set and empty, at its connected node.
void empty_outline(DWQB_Line *l)
{
    const DWQB_Node *N = (l->a_prev || l->a_next) ? l->node_a : l->node_b;
    const double s = N == l->node_a ? -1 : 1;
    for (DWQB_Outline_Piece &p : l->outline)
        set_piece(p, DWQB_PIECE_SET | DWQB_PIECE_EMPTY, N->y, N->z, s, 0, N->y, N->z, s, 0, 0, 0);
}

// The outline of a wall whose overlap with the others is taken off its integrals: its own
// rectangle, cut square through its connected node (no end cut or root radius there), with its
// free end as usual.
void overlap_outline(DWQB_Line *l)
{
    const bool at_a = l->a_prev || l->a_next;
    const DWQB_Node *N = at_a ? l->node_a : l->node_b;
    DWQB_Outline_Piece *o = l->outline;
    const double e = at_a ? -1 : 1;
    // where it closes up on the one other wall there, its outer face closes behind the node
    // and the end runs from there to the corner of its inner face (a convex end, so that the part
    // the other wall covers can be cut off exactly)
    const Face arriving = at_a ? Face{l, 1, e, &o[8], &o[9]} : Face{l, -1, e, &o[3], &o[4]};
    const Face leaving = at_a ? Face{l, -1, e, &o[1], &o[0]} : Face{l, 1, e, &o[6], &o[5]};
    Closing_Pair pair;
    if (closing_partner(l, N, pair)) {
        const bool outer_arrives = outer_face(arriving, pair, N);
        const Face &inner = outer_arrives ? leaving : arriving;
        double qy, qz, cy, cz;
        _Line_Offset_Point(e, inner.a, &l->geometry, &qy, &qz);
        closing_corner(pair, N, cy, cz);
        const double my = (qy + cy) / 2, mz = (qz + cz) / 2;
        if (outer_arrives) {
            closing_face_end(arriving, pair, N, true, my, mz, e);
            set_piece(*leaving.node_piece, DWQB_PIECE_SET, my, mz, e, 0, qy, qz, e, leaving.a, 0, 0);
            set_piece(*leaving.trans, DWQB_PIECE_EMPTY | DWQB_PIECE_SET, qy, qz, e, leaving.a, qy, qz, e, leaving.a, 0,
                      0);
        } else {
            set_piece(*arriving.trans, DWQB_PIECE_EMPTY | DWQB_PIECE_SET, qy, qz, e, arriving.a, qy, qz, e,
                      arriving.a, 0, 0);
            set_piece(*arriving.node_piece, DWQB_PIECE_SET, qy, qz, e, arriving.a, my, mz, e, 0, 0, 0);
            closing_face_end(leaving, pair, N, false, my, mz, e);
        }
    } else {
        plain_leaving(leaving, N, e);
        plain_arriving(arriving, N, e);
    }
    if (at_a) {
        join(l, l->node_b, false, false);
        join(l, l->node_b, true, true);
    } else {
        join(l, l->node_a, false, true);
        join(l, l->node_a, true, false);
    }
    build_middle(l, false);
    build_middle(l, true);
}

} // namespace

void _Forget_Left_Out_Walls()
{
    memo = Left_Out_Memo();
    node_rings.clear();
    for (std::vector<Clip_Point> &b : clip_scratch)
        std::vector<Clip_Point>().swap(b);
    Polygon().swap(clip_result);
}

void _Set_Line_Outlines()
{
    _Forget_Left_Out_Walls();
    closed_back_ends.clear();
    std::unordered_set<const DWQB_Line *> exits;  // walls whose connected end closes along the others
    for (DWQB_Line *l = dwqb.line_head; l; l = l->next)
        for (DWQB_Outline_Piece &p : l->outline)
            p = EMPTY_PIECE;
    for (DWQB_Line *l = dwqb.line_head; l; l = l->next) {
        if (!l->node_a || !l->node_b)
            continue;
        if (_Wall_Within_Neighbours(l)) {
            empty_outline(l);
            continue;
        }
        if (overlaps_others(l)) {
            overlap_outline(l);
            exits.insert(l);
            continue;
        }
        Wall_Exit exit;
        if (wall_leaves_neighbours(l, exit)) {
            exit_outline(l, exit);
            exits.insert(l);
        }
        if (!piece_set(l->outline[0]) && !join(l, l->node_a, false, true))
            continue;
        if (!piece_set(l->outline[4]) && !join(l, l->node_b, false, false))
            continue;
        if (!piece_set(l->outline[2]) && !build_middle(l, false)) {
            _Print_DWQB_Error("Fehler in _Set_Line_Outlines: line %d\n", l->id);
            continue;
        }
        if (!piece_set(l->outline[5]) && !join(l, l->node_b, true, true))
            continue;
        if (!piece_set(l->outline[9]) && !join(l, l->node_a, true, false))
            continue;
        if (!piece_set(l->outline[7]) && !build_middle(l, true)) {
            _Print_DWQB_Error("Fehler in _Set_Line_Outlines: line %d\n", l->id);
            continue;
        }
    }
    for (DWQB_Line *l = dwqb.line_head; l; l = l->next) {
        for (uint32_t i = 0; i < 10; ++i)
            l->outline[i].flags |= i;
        if (l->a_prev || l->a_next) {
            l->outline[0].flags |= DWQB_PIECE_NEIGHBOURS;
            l->outline[9].flags |= DWQB_PIECE_NEIGHBOURS;
        }
        if (l->b_prev || l->b_next) {
            l->outline[4].flags |= DWQB_PIECE_NEIGHBOURS;
            l->outline[5].flags |= DWQB_PIECE_NEIGHBOURS;
        }
    }
    // end tidy of the node pieces
    for (DWQB_Line *l = dwqb.line_head; l; l = l->next) {
        if (!l->node_a || !l->node_b)
            continue;
        for (int end = 0; end < 2; ++end) {
            DWQB_Outline_Piece &P = l->outline[end == 0 ? 9 : 4], &Q = l->outline[end == 0 ? 0 : 5];
            const DWQB_Node *here = end == 0 ? l->node_a : l->node_b, *other = end == 0 ? l->node_b : l->node_a;
            if (!piece_set(P) || !piece_set(Q) || exits.count(l) ||
                closed_back(l, here))
                continue;
            double dy = here->y - other->y, dz = here->z - other->z;
            const double d = std::sqrt(dy * dy + dz * dz);
            if (d > 0)
                dy /= d, dz /= d;
            else
                dy = 1, dz = 0;
            const double Ky = Q.y0, Kz = Q.z0;
            double ny, nz;
            if (cross(dy, dz, Ky - P.y0, Kz - P.z0) < -1e-7)
                ny = P.y0, nz = P.z0;
            else if (cross(dy, dz, Q.y1 - Ky, Q.z1 - Kz) < -1e-7)
                ny = Q.y1, nz = Q.z1;
            else
                continue;
            P.y1 = ny, P.z1 = nz;
            Q.y0 = ny, Q.z0 = nz;
        }
    }
    memo.outside_share.clear();  // (any asked while the outlines were being set)
}
