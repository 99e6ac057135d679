// The walls of a part of the line model as plane polygons, whose union is the part's outline in the
// extended analysis: each wall's own region (its faces from end to end; a free end as its outline
// ends it, with end cut and rounded corners; a joined end continued behind its node) and each root
// fillet between walls; a rounded outer corner between walls is a region taken off the union. Where walls overlap, the union counts their material once, whatever the
// angles and thicknesses: no rule per kind of junction decides what is material.

#include "sections/dwqb_internal.h"
#include "sections/dwqb_union.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace {

// Chords of at most this angle, their inner corners moved out so that every chord cuts off as
// much of its arc as it adds (a polygon of the arc's exact area): the second moments of a fillet
// then lie within some 1e-5 of its own, far below 1e-6 of any section it belongs to.
const double MAX_CHORD_ANGLE = M_PI / 64;

bool piece_used(const DWQB_Outline_Piece &p)
{
    return (p.flags & DWQB_PIECE_SET) && !(p.flags & DWQB_PIECE_EMPTY);
}

void add_point(DWQB_Ring &r, double y, double z)
{
    if (!r.empty() && r.back().first == y && r.back().second == z)
        return;
    r.emplace_back(y, z);
}

// The arc of radius rho about (cy, cz) from angle b0 to b1 (either way round), without its end
// points: its inner corners at the middle angles of n equal chords, on the radius that gives the
// polygon (with the end points on the arc) the sector's area.
void arc_inner_points(double cy, double cz, double rho, double b0, double b1, DWQB_Ring &r)
{
    const double sweep = b1 - b0;
    const int n = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / MAX_CHORD_ANGLE)));
    const double al = std::fabs(sweep) / n;
    // (n - 1) k^2 sin(al) + 2 k sin(al / 2) = n al: the fan of triangles from the centre has the area
    // of the sector
    const double qa = (n - 1) * std::sin(al), qb = 2 * std::sin(al / 2), qc = -n * al;
    const double k = (-qb + std::sqrt(qb * qb - 4 * qa * qc)) / (2 * qa);
    for (int j = 0; j < n; ++j) {
        const double b = b0 + (j + 0.5) * sweep / n;
        add_point(r, cy + k * rho * std::cos(b), cz + k * rho * std::sin(b));
    }
}

// Unit direction of line l away from node n (its tangent there for a curved wall).
bool direction_from(const DWQB_Line *l, const DWQB_Node *n, double &uy, double &uz)
{
    const bool at_a = l->node_a == n;
    double dy, dz;
    _Line_Offset_Derivative(at_a ? -1.0 : 1.0, 0, &l->geometry, &dy, &dz);
    const double d = std::hypot(dy, dz);
    if (!(d > 0))
        return false;
    uy = (at_a ? dy : -dy) / d, uz = (at_a ? dz : -dz) / d;
    return true;
}

bool counts_as_wall(const DWQB_Line *m)
{
    return m->type != 1 && m->node_a != m->node_b && m->geometry.length > 0;
}

// How far wall l is continued behind its joined node n. Against each other wall m there at the
// angle phi between them: below a right angle the other's half thickness times sin(phi), which
// closes the heel of a square corner and vanishes as the walls come together; above it, up to the
// corner where the outer faces meet (the mitre), at most the other's half thickness; the largest
// over the walls at n. Both rules give half the other's thickness at a right angle, so the outline
// changes continuously with every angle.
// The walls at a node with their directions away from it, worked out once per node for all of its
// walls' run-ons (a node of n walls asks n times): kept for the polygons of one part. The order of
// their directions and of their thicknesses lets a wall find the largest run-on among thousands
// without asking each of them (see run_on).
struct Node_Wall {
    const DWQB_Line *m;
    double vy, vz, angle, t;
};
struct Node_Walls {
    std::vector<Node_Wall> walls;  // in the model's order
    std::vector<size_t> by_angle;  // counter-clockwise from -pi
    std::vector<size_t> by_thickness;  // thickest first
};
std::unordered_map<const DWQB_Node *, Node_Walls> node_walls;

const Node_Walls &walls_at(const DWQB_Node *n)
{
    const auto it = node_walls.find(n);
    if (it != node_walls.end())
        return it->second;
    Node_Walls w;
    for (const DWQB_Line *m : _Lines_At_Node(n)) {
        double vy, vz;
        if (counts_as_wall(m) && (m->node_a == n || m->node_b == n) && direction_from(m, n, vy, vz))
            w.walls.push_back({m, vy, vz, std::atan2(vz, vy), m->node_a == n ? m->thick_a : m->thick_b});
    }
    for (size_t k = 0; k < w.walls.size(); ++k)
        w.by_angle.push_back(k);
    w.by_thickness = w.by_angle;
    std::stable_sort(w.by_angle.begin(), w.by_angle.end(),
                     [&w](size_t a, size_t b) { return w.walls[a].angle < w.walls[b].angle; });
    std::stable_sort(w.by_thickness.begin(), w.by_thickness.end(),
                     [&w](size_t a, size_t b) { return w.walls[a].t > w.walls[b].t; });
    return node_walls.emplace(n, std::move(w)).first->second;
}

// The run-on that wall m (direction v, thickness t_other at n) asks of wall l (direction u,
// thickness t_self).
double run_on_against(const Node_Wall &w, const DWQB_Node *n, double uy, double uz, double t_self)
{
    const DWQB_Line *m = w.m;
    const double vy = w.vy, vz = w.vz, t_other = w.t;
    const double c = uy * vy + uz * vz, s = std::fabs(uy * vz - uz * vy);
    double em;
    if (c >= 0)
        em = t_other / 2 * s;
    else if (s > 1e-12)
        em = std::fmin(t_other / 2, std::fmax(0.0, (t_other / 2 + t_self / 2 * c) / s));
    else
        em = t_other > t_self ? t_other / 2 : 0;
    const DWQB_Line_Geometry &g = m->geometry;
    if (g.segments > 0 && em > 0) {
        // a curved wall's outer face falls away from its tangent: the corners of the run-on
        // stay within its outer circle (the run-on along l's axis still reaches it)
        const double cy = g.cy, cz = g.cz, qy0 = n->y - cy, qz0 = n->z - cz;
        if (-(uy * qy0 + uz * qz0) > 0) {
            const double rho = std::fabs(g.radius) + t_other / 2;
            for (double side : {-1.0, 1.0}) {
                const double qy = qy0 - side * uz * t_self / 2, qz = qz0 + side * uy * t_self / 2;
                // |q - e u|^2 = rho^2 with u the wall's direction away from the node: the run-on
                // goes along -u, so q + e u
                const double b = -(uy * qy + uz * qz), c2 = qy * qy + qz * qz - rho * rho, disc = b * b - c2;
                if (disc >= 0)
                    em = std::fmin(em, std::fmax(0.0, -b + std::sqrt(disc)));
            }
        }
    }
    return em;
}

// The angle from a to b reduced to [-pi, pi].
double angle_between(double a, double b) { return std::remainder(b - a, 2 * M_PI); }

// How far wall l is continued behind its joined node n: the largest of the run-ons the other walls
// ask (run_on_against), and the wall that asks it (the first in the model's order of those that ask
// as much). A wall no thicker than l at the angle delta from l's normal asks at most half its
// thickness times cos(delta) (below a right angle t/2 sin(phi); above it the mitre
// (t/2 + t_l/2 cos phi) / sin phi, at most t/2 tan((pi - phi) / 2), which is below that), so from
// l's two normals outwards the walls are asked only until that bound falls below the largest found;
// the thicker walls, and those nearly in line behind l (where the mitre's rounding is not bounded),
// are all asked.
double run_on(const DWQB_Line *l, const DWQB_Node *n, const DWQB_Line **by = nullptr)
{
    if (by)
        *by = nullptr;
    double uy, uz;
    if (!direction_from(l, n, uy, uz))
        return 0;
    const double t_self = l->node_a == n ? l->thick_a : l->thick_b;
    const Node_Walls &at = walls_at(n);
    const size_t count = at.walls.size();
    double e = 0;
    size_t best = count;
    auto ask = [&](size_t k) {
        if (at.walls[k].m == l)
            return;
        const double em = run_on_against(at.walls[k], n, uy, uz, t_self);
        if (em > e || (em == e && em > 0 && k < best))
            e = em, best = k;
    };
    for (size_t k : at.by_thickness) {
        if (!(at.walls[k].t <= t_self))
            ask(k);
        else
            break;
    }
    if (count > 0) {
        const double own = std::atan2(uz, uy), slack = 1e-9 * t_self;
        // the place in the order of directions from which the walls at `target` and beyond lie
        auto place = [&](double target) {
            const double a = angle_between(0, target);
            return static_cast<size_t>(std::lower_bound(at.by_angle.begin(), at.by_angle.end(), a,
                                                        [&at](size_t k, double v) { return at.walls[k].angle < v; }) -
                                       at.by_angle.begin());
        };
        // outwards from one of l's normals, one way round, while a wall there could ask more (the
        // first `steps` walls)
        auto sweep = [&](double normal, size_t from, bool ccw, size_t steps) {
            for (size_t step = 0; step < steps; ++step) {
                const size_t k = at.by_angle[ccw ? (from + step) % count : (from + count - 1 - step) % count];
                const double delta = std::fabs(angle_between(normal, at.walls[k].angle));
                if (delta > M_PI / 2 || t_self / 2 * std::cos(delta) + slack < e)
                    break;
                ask(k);
            }
        };
        // at a node of many walls the walls next to each normal first: the largest run-on is mostly
        // theirs, and the sweeps then stop at the next wall (whichever wall is asked first, those
        // left out ask less than the largest found, so that the largest and the wall asking it stay
        // the same); at a node of a few the sweeps ask them all anyway
        const double normals[2] = {own + M_PI / 2, own - M_PI / 2};
        const size_t start[2] = {place(normals[0]), place(normals[1])};
        for (int k = 0; k < 2 && count > 8; ++k) {
            sweep(normals[k], start[k], true, 1);
            sweep(normals[k], start[k], false, 1);
        }
        for (int k = 0; k < 2; ++k) {
            sweep(normals[k], start[k], true, count);
            sweep(normals[k], start[k], false, count);
        }
        // nearly in line behind l
        const double behind = own + M_PI;
        const size_t from = place(behind - 1e-5);
        for (size_t step = 0; step < count; ++step) {
            const size_t k = at.by_angle[(from + step) % count];
            if (std::fabs(angle_between(behind, at.walls[k].angle)) > 1e-5)
                break;
            ask(k);
        }
    }
    if (best < count && by)
        *by = at.walls[best].m;
    return e;
}

bool alone_at(const DWQB_Line *l, const DWQB_Node *n)
{
    for (const DWQB_Line *m : _Lines_At_Node(n))
        if (m != l && m->type != 1 && (m->node_a == n || m->node_b == n))
            return false;
    return true;
}

void face_point(const DWQB_Line *l, double s, double a, double &y, double &z)
{
    _Line_Offset_Point(s, a, &l->geometry, &y, &z);
}

// Points of an outline piece from its start to its end (arcs in fine chords of the arc's area).
void piece_points(const DWQB_Outline_Piece &p, DWQB_Ring &r)
{
    add_point(r, p.y0, p.z0);
    if (p.flags & DWQB_PIECE_CURVED) {
        const int n = 256;
        for (int k = 1; k < n; ++k) {
            double y, z;
            DWQB_Line_Point(-1.0 + 2.0 * k / n, &p, &y, &z);
            add_point(r, y, z);
        }
    }
    add_point(r, p.y1, p.z1);
}

// A free end as the wall's outline closes it (end cut, rounded corners): the pieces from the face
// arriving at the end to the face leaving it, and the face parameters where they start and end.
// False where those pieces do not join the faces (the plain square end is taken then).
bool free_end_chain(const DWQB_Line *l, bool at_a, DWQB_Ring &chain, double &s_in, double &s_out)
{
    const int k[4] = {at_a ? 8 : 3, at_a ? 9 : 4, at_a ? 0 : 5, at_a ? 1 : 6};
    const DWQB_Outline_Piece *o = l->outline;
    for (int i : k)
        if (!(o[i].flags & DWQB_PIECE_SET))
            return false;
    s_in = o[k[0]].s0, s_out = o[k[3]].s1;
    const double a_in = at_a ? 1.0 : -1.0;
    double y0, z0, y1, z1;
    face_point(l, s_in, a_in, y0, z0);
    face_point(l, s_out, -a_in, y1, z1);
    const double tol = 1e-6 * (l->geometry.length + l->thick_a + l->thick_b);
    if (std::hypot(y0 - o[k[0]].y0, z0 - o[k[0]].z0) > tol || std::hypot(y1 - o[k[3]].y1, z1 - o[k[3]].z1) > tol)
        return false;
    for (int i : k)
        if (piece_used(o[i]))
            piece_points(o[i], chain);
    return true;
}

// One end of the wall's ring, from the face with offset a_in to the other: its points, and the
// face parameters where the faces meet it.
void wall_end(const DWQB_Line *l, bool at_a, DWQB_Ring &chain, double &s_in, double &s_out)
{
    const DWQB_Node *n = at_a ? l->node_a : l->node_b;
    const double s = at_a ? -1.0 : 1.0, a_in = at_a ? 1.0 : -1.0;
    s_in = s_out = s;
    const bool free_end = alone_at(l, n);
    const double cut = at_a ? l->cut_a : l->cut_b;
    const double r1 = at_a ? l->fillet_a_left : l->fillet_b_left, r2 = at_a ? l->fillet_a_right : l->fillet_b_right;
    if (free_end && (std::fabs(cut) > 1e-6 || r1 > 1e-6 || r2 > 1e-6) && free_end_chain(l, at_a, chain, s_in, s_out))
        return;
    s_in = s_out = s;
    double y0, z0, y1, z1;
    face_point(l, s, a_in, y0, z0);
    face_point(l, s, -a_in, y1, z1);
    double e = 0, uy = 0, uz = 0;
    const DWQB_Line *by = nullptr;
    if (!free_end && direction_from(l, n, uy, uz))
        e = run_on(l, n, &by);
    if (l->geometry.segments > 0) {
        // a curved wall runs on along its own arc (its faces from there)
        s_in = s_out = s + (at_a ? -2 : 2) * e / l->geometry.length;
        return;
    }
    if (!(e > 0))
        return;
    // Where the run-on is that against a wall closing up on it at an acute angle, it ends at that
    // wall's far face: beyond it its corner would stand out of the heel.
    DWQB_Ring ext{{y0, z0}, {y0 - e * uy, z0 - e * uz}, {y1 - e * uy, z1 - e * uz}, {y1, z1}};
    for (const DWQB_Line *m = by; m; m = nullptr) {
        double vy, vz;
        if (!direction_from(m, n, vy, vz))
            continue;
        const double t_other = m->node_a == n ? m->thick_a : m->thick_b;
        const double c = uy * vy + uz * vz, side = uy * -vz + uz * vy;  // l's side of m: sign of u . n_m
        if (!(c > 0) || std::fabs(side) < 1e-12)
            continue;
        const double sg = side > 0 ? 1.0 : -1.0;
        DWQB_Ring cut;
        auto dist = [&](const std::pair<double, double> &p) {
            return ((p.first - n->y) * -vz + (p.second - n->z) * vy) * sg + t_other / 2;
        };
        for (size_t k = 0; k < ext.size(); ++k) {
            const auto &p = ext[k], &q = ext[(k + 1) % ext.size()];
            const double dp = dist(p), dq = dist(q);
            if (dp >= 0)
                cut.push_back(p);
            if ((dp > 0 && dq < 0) || (dp < 0 && dq > 0)) {
                const double f = dp / (dp - dq);
                cut.emplace_back(p.first + f * (q.first - p.first), p.second + f * (q.second - p.second));
            }
        }
        ext.swap(cut);
    }
    // from where the run-on leaves the node's line on the first face to where it comes back
    const double span = std::hypot(y1 - y0, z1 - z0);
    auto on_line = [&](const std::pair<double, double> &p) {
        return std::fabs((p.first - y0) * uy + (p.second - z0) * uz) <= 1e-12 * (span + e);
    };
    const size_t n_ext = ext.size();
    if (n_ext < 3)
        return;
    size_t start = 0;
    for (size_t k = 0; k < n_ext; ++k)
        if (on_line(ext[k]) && !on_line(ext[(k + 1) % n_ext]))
            start = k;
    for (size_t k = 0; k < n_ext; ++k) {
        const auto &p = ext[(start + k) % n_ext];
        add_point(chain, p.first, p.second);
        if (k > 0 && on_line(p))
            break;
    }
}

// A face of the wall (offset a) from s0 to s1: straight, an arc of the
// area of the true face for a wall of constant thickness, else fine chords.
void face(const DWQB_Line *l, double a, double s0, double s1, DWQB_Ring &r)
{
    const DWQB_Line_Geometry &g = l->geometry;
    double y, z;
    face_point(l, s0, a, y, z);
    add_point(r, y, z);
    const double d = g.radius + a * g.half_thick_mean;
    if (g.segments <= 0 || s0 == s1) {
    } else if (g.half_thick_slope == 0 && d != 0) {
        // polar angle of the face point at s: direction + pi/2 - s theta (and a half turn for d < 0);
        // the wall's own arc from node to node in chords of its own, whatever runs on beyond it, so
        // that a run-on does not move the chords of the wall
        const double base = g.direction + M_PI / 2 + (d < 0 ? M_PI : 0.0);
        std::vector<double> cuts{s0};
        for (double k : {-1.0, 1.0})
            if ((k - s0) * (s1 - k) > 0)
                cuts.push_back(k);
        if (cuts.size() == 3 && (cuts[2] - cuts[1]) * (s1 - s0) < 0)
            std::swap(cuts[1], cuts[2]);
        cuts.push_back(s1);
        for (size_t k = 0; k + 1 < cuts.size(); ++k) {
            if (k > 0) {
                face_point(l, cuts[k], a, y, z);
                add_point(r, y, z);
            }
            arc_inner_points(g.cy, g.cz, std::fabs(d), base - cuts[k] * g.half_angle, base - cuts[k + 1] * g.half_angle,
                             r);
        }
    } else {
        const int n =
            std::max(16, static_cast<int>(std::ceil(std::fabs((s1 - s0) * g.half_angle) / (M_PI / 2048))));
        for (int k = 1; k < n; ++k) {
            face_point(l, s0 + (s1 - s0) * k / n, a, y, z);
            add_point(r, y, z);
        }
    }
    // the face's end: where a wall of varying thickness is continued behind its node, the run-on
    // leaves the face here
    face_point(l, s1, a, y, z);
    add_point(r, y, z);
}

void wall_ring(const DWQB_Line *l, DWQB_Ring &r)
{
    DWQB_Ring end_a, end_b;
    double sa_left, sa_right, sb_right, sb_left;
    wall_end(l, true, end_a, sa_left, sa_right);
    wall_end(l, false, end_b, sb_right, sb_left);
    for (const auto &p : end_a)
        add_point(r, p.first, p.second);
    face(l, -1.0, sa_right, sb_right, r);
    for (const auto &p : end_b)
        add_point(r, p.first, p.second);
    face(l, 1.0, sb_left, sa_left, r);
    if (r.size() > 1 && r.front() == r.back())
        r.pop_back();
}

// One half of a root fillet, piece p (from a point on a face to the middle of the arc, or back):
// the corner where the tangents at the fillet's ends meet (the faces' corner) and the arc from
// the face to the middle.
struct Fillet_Half {
    double cy, cz;
    double dy, dz;  // the face's direction at the fillet's end on it
    DWQB_Ring arc;  // from the face to the middle of the fillet
    int wall;       // the ring of the wall it belongs to, -1 for none
    double ny, nz;  // the node where it lies
};

bool fillet_half(const DWQB_Line *l, const DWQB_Outline_Piece &p, Fillet_Half &h)
{
    if (!piece_used(p) || !(p.flags & DWQB_PIECE_CURVED) || p.owner)
        return false;
    const bool middle_at_end = std::fabs(p.a1) < std::fabs(p.a0);
    const double my = middle_at_end ? p.y1 : p.y0, mz = middle_at_end ? p.z1 : p.z0;
    const double c = std::hypot(p.y1 - p.y0, p.z1 - p.z0), f = std::fabs(p.sagitta);
    if (!(c > 0) || !(f > 1e-9 * c))
        return false;
    double qy, qz;  // the arc's middle: on its bulge side
    DWQB_Line_Point(0.0, &p, &qy, &qz);
    const double hy = (p.y0 + p.y1) / 2, hz = (p.z0 + p.z1) / 2, b = std::hypot(qy - hy, qz - hz);
    if (!(b > 0))
        return false;
    const double rad = (c * c / 4 + f * f) / (2 * f);
    const double oy = hy - (qy - hy) / b * (rad - f), oz = hz - (qz - hz) / b * (rad - f);
    const double theta = 4 * std::atan(2 * f / c);  // the half's central angle
    const double ct = std::cos(theta);
    if (!(ct > 1e-9))
        return false;
    h.cy = oy + (my - oy) / ct, h.cz = oz + (mz - oz) / ct;
    _Line_Offset_Derivative(middle_at_end ? p.s0 : p.s1, middle_at_end ? p.a0 : p.a1, &l->geometry, &h.dy, &h.dz);
    const double b0 = std::atan2(p.z0 - oz, p.y0 - oy);
    double b1 = std::atan2(p.z1 - oz, p.y1 - oy);
    if (b1 - b0 > M_PI)
        b1 -= 2 * M_PI;
    else if (b0 - b1 > M_PI)
        b1 += 2 * M_PI;
    h.arc.clear();
    add_point(h.arc, p.y0, p.z0);
    arc_inner_points(oy, oz, rad, b0, b1, h.arc);
    add_point(h.arc, p.y1, p.z1);
    if (middle_at_end)
        return true;
    std::reverse(h.arc.begin(), h.arc.end());
    return true;
}

// The root fillets from their halves: two halves with the same middle and corner make one region
// (corner, arc of the one half, arc of the other back to the corner), so that the polygons share
// no edge; a half without its partner is a region of its own.
// Whether (y, z) lies within the ring (crossings of a ray in +y).
bool inside(const DWQB_Ring &r, double y, double z)
{
    bool in = false;
    for (size_t k = 0, j = r.size() - 1; k < r.size(); j = k++) {
        const auto &p = r[k], &q = r[j];
        if ((p.second > z) != (q.second > z) && y < p.first + (z - p.second) / (q.second - p.second) * (q.first - p.first))
            in = !in;
    }
    return in;
}

void fillet_rings(std::vector<Fillet_Half> &halves, double tol, const std::vector<DWQB_Ring> &walls,
                  std::vector<DWQB_Ring> &rings, std::vector<DWQB_Ring> &cuts)
{
    std::vector<bool> used(halves.size(), false);
    for (size_t i = 0; i < halves.size(); ++i) {
        if (used[i])
            continue;
        used[i] = true;
        const Fillet_Half &h = halves[i];
        DWQB_Ring r;
        add_point(r, h.cy, h.cz);
        for (const auto &q : h.arc)
            add_point(r, q.first, q.second);
        int partner = -1;
        for (size_t j = i + 1; j < halves.size(); ++j) {
            const Fillet_Half &g = halves[j];
            if (used[j] || std::hypot(g.cy - h.cy, g.cz - h.cz) > tol ||
                std::hypot(g.arc.back().first - h.arc.back().first, g.arc.back().second - h.arc.back().second) > tol)
                continue;
            used[j] = true;
            partner = g.wall;
            // the corner where the faces' tangents at the fillet's ends meet (the arc drawn for a
            // wall of varying thickness touches its face only nearly, which moves the corner
            // reconstructed from the arc off the face)
            const double ty = h.arc.front().first, tz = h.arc.front().second;
            const double uy = g.arc.front().first, uz = g.arc.front().second;
            const double den = h.dy * g.dz - h.dz * g.dy;
            if (std::fabs(den) > 1e-6 * std::hypot(h.dy, h.dz) * std::hypot(g.dy, g.dz)) {
                const double k = ((uy - ty) * g.dz - (uz - tz) * g.dy) / den;
                r.front() = {ty + k * h.dy, tz + k * h.dz};
            }
            for (auto it = g.arc.rbegin(); it != g.arc.rend(); ++it)
                add_point(r, it->first, it->second);
            break;
        }
        if (r.size() > 1 && r.front() == r.back())
            r.pop_back();
        // A rounded outer corner (a hollow section's) lies within its own walls between the arc and
        // the corner: that region is taken off. A root fillet lies outside them: it is added.
        const double py = (r.front().first + h.arc.back().first) / 2, pz = (r.front().second + h.arc.back().second) / 2;
        const bool within = (h.wall >= 0 && inside(walls[h.wall], py, pz)) || (partner >= 0 && inside(walls[partner], py, pz));
        // A root fillet between two walls reaches back to their node, so that none of its edges runs
        // along a face of theirs (edges that overlap within rounding make the overlay drop polygons):
        // the triangles between node, corner and the fillet's ends lie within the walls.
        if (!within && partner >= 0)
            r.front() = {h.ny, h.nz};
        (within ? cuts : rings).push_back(std::move(r));
    }
}

} // namespace

void _Part_Wall_Polygons(const DWQB_Part *part, std::vector<DWQB_Ring> &rings, std::vector<DWQB_Ring> &cuts)
{
    rings.clear();
    cuts.clear();
    node_walls.clear();
    if (!part)
        return;
    std::vector<Fillet_Half> halves;
    double size = 0;
    for (const DWQB_Part *e : part->children) {
        const DWQB_Line *l = e ? e->line : nullptr;
        if (!e || e->kind != 1 || !l || !l->node_a || !l->node_b || !(l->geometry.length > 0))
            continue;
        DWQB_Ring r;
        wall_ring(l, r);
        const int wall = r.size() >= 3 ? static_cast<int>(rings.size()) : -1;
        if (wall >= 0)
            rings.push_back(std::move(r));
        // root fillets at joined ends (a free end's rounded corners belong to its own ring)
        const int at[2][2] = {{1, 8}, {3, 6}};
        for (int end = 0; end < 2; ++end) {
            if (alone_at(l, end ? l->node_b : l->node_a))
                continue;
            for (int k : at[end]) {
                Fillet_Half h;
                if (fillet_half(l, l->outline[k], h)) {
                    h.wall = wall;
                    h.ny = end ? l->node_b->y : l->node_a->y, h.nz = end ? l->node_b->z : l->node_a->z;
                    halves.push_back(std::move(h));
                }
            }
        }
        size = std::fmax(size, l->geometry.length + l->thick_a + l->thick_b);
    }
    const std::vector<DWQB_Ring> walls = rings;
    fillet_rings(halves, 1e-9 * size, walls, rings, cuts);
}
