// The union of convex polygons that share a point inside all of them (the walls through one node,
// each continued behind it): every ray from that point leaves the union where it leaves the
// polygon that reaches farthest along it, so the outline is the upper envelope of the polygons'
// boundaries seen from the point. Formed by merging the polygons' envelopes pairwise, level by
// level: two envelopes of m pieces merge in O(m) (two lines cross once), n walls cost n log n,
// however many of them cross each other near the point. The general arrangement pays for every
// crossing instead (n^2 for n walls through one point).

#include "sections/dwqb_union.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

struct Star_Point {
    double y, z;
};

// An edge of a polygon seen from the common point: counter-clockwise, from corner a to corner b.
struct Star_Edge {
    Star_Point a, b;
    int polygon, index, corners;  // its polygon, its place in the ring, the ring's corners
};

// A stretch [lo, hi] of the angle about the common point over which one edge reaches farthest, and
// the direction at hi (unit: the point's at hi seen from the common point, (1, 0) at 2 pi).
struct Star_Piece {
    double lo, hi;
    int edge;
    Star_Point to_hi;
};

// A direction at an angle of an envelope, as the angle was worked out (unit).
Star_Point star_unit(double y, double z)
{
    const double r = std::sqrt(y * y + z * z);
    return {y / r, z / r};
}

const double star_two_pi = 2 * M_PI;

double star_cross(double ay, double az, double by, double bz) { return ay * bz - az * by; }

double star_ring_area(const DWQB_Ring &r)
{
    double a = 0;
    for (size_t k = 0; k < r.size(); ++k) {
        const auto &p = r[k], &q = r[(k + 1) % r.size()];
        a += p.first * q.second - q.first * p.second;
    }
    return a / 2;
}

// The ring counter-clockwise without repeated corners; false where it is not convex (a corner
// turning clockwise by more than rounding) or has fewer than three corners.
bool star_convex_ring(const DWQB_Ring &r, double size, std::vector<Star_Point> &ring)
{
    ring.clear();
    const double a = star_ring_area(r);
    if (r.size() < 3 || !(std::fabs(a) > 0) || !std::isfinite(a))
        return false;
    for (size_t k = 0; k < r.size(); ++k) {
        const auto &p = a > 0 ? r[k] : r[r.size() - 1 - k];
        if (ring.empty() || ring.back().y != p.first || ring.back().z != p.second)
            ring.push_back({p.first, p.second});
    }
    while (ring.size() > 1 && ring.back().y == ring.front().y && ring.back().z == ring.front().z)
        ring.pop_back();
    if (ring.size() < 3)
        return false;
    const size_t n = ring.size();
    for (size_t k = 0; k < n; ++k) {
        const Star_Point &p = ring[k], &q = ring[(k + 1) % n], &s = ring[(k + 2) % n];
        const double dy1 = q.y - p.y, dz1 = q.z - p.z, dy2 = s.y - q.y, dz2 = s.z - q.z;
        if (star_cross(dy1, dz1, dy2, dz2) < -1e-12 * size * (std::hypot(dy1, dz1) + std::hypot(dy2, dz2)))
            return false;
    }
    return true;
}

// The part of a convex polygon on the left of the line through a and b.
void star_clip_left(std::vector<Star_Point> &poly, const Star_Point &a, const Star_Point &b, std::vector<Star_Point> &tmp)
{
    tmp.clear();
    const double dy = b.y - a.y, dz = b.z - a.z;
    auto side = [&](const Star_Point &p) { return star_cross(dy, dz, p.y - a.y, p.z - a.z); };
    for (size_t k = 0; k < poly.size(); ++k) {
        const Star_Point &p = poly[k], &q = poly[(k + 1) % poly.size()];
        const double sp = side(p), sq = side(q);
        if (sp >= 0)
            tmp.push_back(p);
        if ((sp > 0 && sq < 0) || (sp < 0 && sq > 0)) {
            const double f = sp / (sp - sq);
            tmp.push_back({p.y + f * (q.y - p.y), p.z + f * (q.z - p.z)});
        }
    }
    poly.swap(tmp);
}

// The centroid of a convex polygon with area; false where it has none.
bool star_centroid(const std::vector<Star_Point> &poly, double size, Star_Point &p)
{
    if (poly.size() < 3)
        return false;
    // (about its first corner, so that the centroid does not lose digits far from the origin)
    const Star_Point o = poly.front();
    double a = 0, sy = 0, sz = 0;
    for (size_t k = 1; k + 1 < poly.size(); ++k) {
        const double y1 = poly[k].y - o.y, z1 = poly[k].z - o.z, y2 = poly[k + 1].y - o.y, z2 = poly[k + 1].z - o.z;
        const double t = star_cross(y1, z1, y2, z2);
        a += t, sy += t * (y1 + y2), sz += t * (z1 + z2);
    }
    if (!(a > 1e-20 * size * size))
        return false;
    p = {o.y + sy / (3 * a), o.z + sz / (3 * a)};
    return true;
}

// the first polygon of which p lies not well inside (at 1e-9 of the size from every edge), or -1
int star_outside_of(const std::vector<std::vector<Star_Point>> &polygons, double size, const Star_Point &p)
{
    for (size_t i = 0; i < polygons.size(); ++i) {
        const std::vector<Star_Point> &g = polygons[i];
        for (size_t k = 0; k < g.size(); ++k) {
            const Star_Point &a = g[k], &b = g[(k + 1) % g.size()];
            const double len = std::hypot(b.y - a.y, b.z - a.z);
            if (!(star_cross(b.y - a.y, b.z - a.z, p.y - a.y, p.z - a.z) > 1e-9 * size * len))
                return static_cast<int>(i);
        }
    }
    return -1;
}

// A point well inside every polygon: the centroid of the common part of a few of them, those
// that the centroid so far lies outside of added one by one (the common part of all of them would
// cost the product of their number and its corners: some thousand walls round one node share a
// polygon of thousands of corners). False where none is found so.
bool star_common_point(const std::vector<std::vector<Star_Point>> &polygons, double size, Star_Point &p)
{
    std::vector<Star_Point> common = polygons.front(), tmp;
    auto clip_by = [&](const std::vector<Star_Point> &g) {
        for (size_t k = 0; k < g.size() && common.size() >= 3; ++k)
            star_clip_left(common, g[k], g[(k + 1) % g.size()], tmp);
    };
    for (size_t i = 1; i < polygons.size() && i < 8; ++i)
        clip_by(polygons[i]);
    for (int round = 0; round < 64; ++round) {
        if (!star_centroid(common, size, p))
            return false;
        const int i = star_outside_of(polygons, size, p);
        if (i < 0)
            return true;
        clip_by(polygons[i]);
    }
    return false;
}

class Star_Envelope {
  public:
    Star_Envelope(const std::vector<Star_Edge> &edges, Star_Point p) : edges_(edges), p_(p) {}

    // how far along the ray at angle phi the line of edge e lies
    double reach(int e, double phi) const { return reach_along(e, std::cos(phi), std::sin(phi)); }

    // the angle in [0, 2 pi) of a point seen from the common point
    double angle(double y, double z) const
    {
        const double a = std::atan2(z - p_.z, y - p_.y);
        return a < 0 ? a + star_two_pi : a;
    }

    // the crossing of the lines of edges e and f; false where they are parallel
    bool crossing(int e, int f, Star_Point &x) const
    {
        const Star_Edge &g = edges_[e], &h = edges_[f];
        const double gy = g.b.y - g.a.y, gz = g.b.z - g.a.z, hy = h.b.y - h.a.y, hz = h.b.z - h.a.z;
        const double den = star_cross(gy, gz, hy, hz);
        if (den == 0)
            return false;
        const double u = star_cross(h.a.y - g.a.y, h.a.z - g.a.z, hy, hz) / den;
        x = {g.a.y + u * gy, g.a.z + u * gz};
        return true;
    }

    // the upper envelope of two envelopes over [0, 2 pi), appended to out
    void merge(const Star_Piece *a, size_t na, const Star_Piece *b, size_t nb, std::vector<Star_Piece> &out) const
    {
        const size_t first = out.size();
        size_t i = 0, j = 0;
        double lo = 0;
        Star_Point to_lo{1, 0};
        while (i < na && j < nb) {
            const double hi = std::min(a[i].hi, b[j].hi);
            const Star_Point to_hi = a[i].hi <= b[j].hi ? a[i].to_hi : b[j].to_hi;
            if (hi > lo) {
                upper(a[i].edge, b[j].edge, {lo, hi, 0, to_hi}, to_lo, out, first);
                lo = hi, to_lo = to_hi;
            }
            if (a[i].hi <= hi)
                ++i;
            if (b[j].hi <= hi)
                ++j;
        }
    }

  private:
    // how far along the ray of direction (dy, dz) (unit) the line of edge e lies
    double reach_along(int e, double dy, double dz) const
    {
        const Star_Edge &g = edges_[e];
        const double ey = g.b.y - g.a.y, ez = g.b.z - g.a.z;
        const double den = star_cross(dy, dz, ey, ez);
        return den > 0 ? star_cross(g.a.y - p_.y, g.a.z - p_.z, ey, ez) / den : HUGE_VAL;
    }

    // (a piece continues the one before only within the same merge, whose pieces begin at `first`)
    void push(std::vector<Star_Piece> &out, size_t first, double lo, double hi, const Star_Point &to_hi, int e) const
    {
        if (out.size() > first && out.back().edge == e && out.back().hi == lo)
            out.back().hi = hi, out.back().to_hi = to_hi;
        else
            out.push_back({lo, hi, e, to_hi});
    }
    // (the ray's direction taken once for both edges)
    int farther(int e, int f, double phi) const
    {
        const double dy = std::cos(phi), dz = std::sin(phi);
        return reach_along(f, dy, dz) > reach_along(e, dy, dz) ? f : e;
    }

    // farther(e, f, (lo + hi) / 2), the ray taken between the directions at lo and hi instead of
    // its angle's cosine and sine where that tells it for sure: where neither line runs nearly along
    // the ray and their reaches differ far beyond what the ray's last digits could change
    int farther_between(int e, int f, double lo, double hi, const Star_Point &to_lo, const Star_Point &to_hi) const
    {
        const double dy = to_lo.y + to_hi.y, dz = to_lo.z + to_hi.z;
        if (dy * dy + dz * dz > 1e-6) {
            const double re = sure_reach(e, dy, dz), rf = sure_reach(f, dy, dz);
            if (!std::isnan(re) && !std::isnan(rf) && std::fabs(rf - re) > 1e-9 * std::fmax(std::fabs(rf), std::fabs(re)))
                return rf > re ? f : e;
        }
        return farther(e, f, (lo + hi) / 2);
    }

    // reach_along for a direction of any length, as a share of it; not a number where the line
    // runs nearly along the ray (within a millionth of a radian), infinite where it lies behind it
    double sure_reach(int e, double dy, double dz) const
    {
        const Star_Edge &g = edges_[e];
        const double ey = g.b.y - g.a.y, ez = g.b.z - g.a.z;
        const double den = star_cross(dy, dz, ey, ez);
        if (!(den * den > 1e-12 * (dy * dy + dz * dz) * (ey * ey + ez * ez)))
            return NAN;
        return den > 0 ? star_cross(g.a.y - p_.y, g.a.z - p_.z, ey, ez) / den : HUGE_VAL;
    }

    // whether the direction v lies for sure outside the stretch from the direction to_lo
    // counter-clockwise to to_hi (less than a half turn): clockwise of to_lo or counter-clockwise of
    // to_hi by far more than the angles' last digits (1e-12 radians)
    static bool surely_outside(const Star_Point &v, const Star_Point &to_lo, const Star_Point &to_hi)
    {
        const double before = star_cross(to_lo.y, to_lo.z, v.y, v.z), after = star_cross(v.y, v.z, to_hi.y, to_hi.z);
        const double far = 1e-24 * (v.y * v.y + v.z * v.z);
        return (before < 0 && before * before > far) || (after < 0 && after * after > far);
    }

    // (`piece`: the stretch lo to hi and the direction at hi; to_lo that at lo)
    void upper(int e, int f, const Star_Piece &piece, const Star_Point &to_lo, std::vector<Star_Piece> &out,
               size_t first) const
    {
        const double lo = piece.lo, hi = piece.hi;
        Star_Point x;
        if (e != f && crossing(e, f, x)) {
            const Star_Point v{x.y - p_.y, x.z - p_.z};
            const double phi = surely_outside(v, to_lo, piece.to_hi) ? -1 : angle(x.y, x.z);
            if (phi > lo && phi < hi) {
                const Star_Point to_phi = star_unit(v.y, v.z);
                push(out, first, lo, phi, to_phi, farther_between(e, f, lo, phi, to_lo, to_phi));
                push(out, first, phi, hi, piece.to_hi, farther_between(e, f, phi, hi, to_phi, piece.to_hi));
                return;
            }
        }
        push(out, first, lo, hi, piece.to_hi, farther_between(e, f, lo, hi, to_lo, piece.to_hi));
    }

    const std::vector<Star_Edge> &edges_;
    Star_Point p_;
};

// The two lists of envelopes, kept from one union to the next: fresh lists for the walls through a
// node of thousands cost the first touch of every page of them again, more than the merge itself.
// Lists of more than kept_pieces_most pieces (some ten megabytes) are given back after the union.
constexpr size_t kept_pieces_most = size_t(1) << 18;

class Kept_Pieces {
public:
    Kept_Pieces() : lists_(kept())
    {
        for (std::vector<Star_Piece> &l : lists_)
            l.clear();
    }
    ~Kept_Pieces()
    {
        for (std::vector<Star_Piece> &l : lists_)
            if (l.capacity() > kept_pieces_most)
                std::vector<Star_Piece>().swap(l);
    }
    Kept_Pieces(const Kept_Pieces &) = delete;
    Kept_Pieces &operator=(const Kept_Pieces &) = delete;

    std::vector<Star_Piece> &operator[](int k) { return lists_[k]; }

private:
    static std::vector<Star_Piece> (&kept())[2]
    {
        static thread_local std::vector<Star_Piece> lists[2];
        return lists;
    }
    std::vector<Star_Piece> (&lists_)[2];
};

} // namespace

bool _Union_Of_Star(const std::vector<DWQB_Ring> &in, const std::vector<DWQB_Ring> &cut, std::vector<DWQB_Ring> &out)
{
    out.clear();
    for (const DWQB_Ring &r : cut)
        if (r.size() >= 3 && std::fabs(star_ring_area(r)) > 0)
            return false;  // a region taken off: not a plain union
    double y0 = HUGE_VAL, y1 = -HUGE_VAL, z0 = HUGE_VAL, z1 = -HUGE_VAL;
    for (const DWQB_Ring &r : in)
        for (const auto &q : r) {
            if (!std::isfinite(q.first) || !std::isfinite(q.second))
                return false;
            y0 = std::fmin(y0, q.first), y1 = std::fmax(y1, q.first);
            z0 = std::fmin(z0, q.second), z1 = std::fmax(z1, q.second);
        }
    const double size = std::fmax(y1 - y0, z1 - z0);
    if (!(size > 0) || !std::isfinite(size))
        return false;
    std::vector<std::vector<Star_Point>> polygons;
    polygons.reserve(in.size());
    std::vector<Star_Point> ring;
    size_t corners = 0;
    for (const DWQB_Ring &r : in) {
        const double a = star_ring_area(r);
        if (r.size() < 3 || !(std::fabs(a) > 0) || !std::isfinite(a))
            continue;  // no area: no part of the union
        if (!star_convex_ring(r, size, ring))
            return false;
        polygons.push_back(ring);
        corners += ring.size();
    }
    if (polygons.size() < 2)
        return false;
    Star_Point p{0, 0};
    if (!star_common_point(polygons, size, p))
        return false;
    // each edge seen counter-clockwise from the point, at a distance
    std::vector<Star_Edge> edges;
    edges.reserve(corners);
    for (size_t i = 0; i < polygons.size(); ++i) {
        const std::vector<Star_Point> &g = polygons[i];
        for (size_t k = 0; k < g.size(); ++k) {
            const Star_Point &a = g[k], &b = g[(k + 1) % g.size()];
            edges.push_back({a, b, static_cast<int>(i), static_cast<int>(k), static_cast<int>(g.size())});
        }
    }
    const Star_Envelope envelope(edges, p);
    // each polygon's own envelope: its edges from the angle 0 round (the edge across 0 in two),
    // all of them in one list (item k from bounds[k] to bounds[k + 1]); each corner's angle once
    Kept_Pieces kept;
    std::vector<Star_Piece> &pieces = kept[0], &merged = kept[1];
    std::vector<size_t> bounds{0}, merged_bounds;
    // (room for both lists made once, twice the polygons' own pieces: a merge of walls through a
    // node gives about as many pieces as it takes, and a list grown level by level would be moved
    // to fresh memory again and again)
    pieces.reserve(2 * (edges.size() + polygons.size()));
    merged.reserve(2 * (edges.size() + polygons.size()));
    bounds.reserve(polygons.size() + 1);
    std::vector<double> corner_angle;
    std::vector<Star_Point> corner_direction;
    for (size_t e = 0; e < edges.size();) {
        const int n = edges[e].corners;
        corner_angle.resize(static_cast<size_t>(n));
        corner_direction.resize(static_cast<size_t>(n));
        for (int k = 0; k < n; ++k) {
            corner_angle[k] = envelope.angle(edges[e + k].a.y, edges[e + k].a.z);
            corner_direction[k] = star_unit(edges[e + k].a.y - p.y, edges[e + k].a.z - p.z);
        }
        for (int k = 0; k < n; ++k, ++e) {
            const double lo = corner_angle[k], hi = corner_angle[(k + 1) % n];
            const Star_Point &to_hi = corner_direction[(k + 1) % n];
            if (hi >= lo) {
                pieces.push_back({lo, hi, static_cast<int>(e), to_hi});
            } else {
                pieces.push_back({lo, star_two_pi, static_cast<int>(e), {1, 0}});
                pieces.push_back({0, hi, static_cast<int>(e), to_hi});
            }
        }
        const auto own = pieces.begin() + static_cast<std::ptrdiff_t>(bounds.back());
        std::sort(own, pieces.end(), [](const Star_Piece &a, const Star_Piece &b) { return a.lo < b.lo; });
        // the pieces must cover the turn without gaps (else the point was not inside)
        if (own->lo != 0 || pieces.back().hi != star_two_pi)
            return false;
        for (auto k = own + 1; k != pieces.end(); ++k)
            if (k->lo != (k - 1)->hi)
                return false;
        bounds.push_back(pieces.size());
    }
    merged_bounds.reserve(bounds.size());
    while (bounds.size() > 2) {
        merged.clear();
        merged_bounds.assign(1, 0);
        const size_t count = bounds.size() - 1;
        for (size_t k = 0; k + 1 < count; k += 2) {
            envelope.merge(&pieces[bounds[k]], bounds[k + 1] - bounds[k], &pieces[bounds[k + 1]],
                           bounds[k + 2] - bounds[k + 1], merged);
            merged_bounds.push_back(merged.size());
        }
        if (count % 2) {
            merged.insert(merged.end(), pieces.begin() + static_cast<std::ptrdiff_t>(bounds[count - 1]), pieces.end());
            merged_bounds.push_back(merged.size());
        }
        pieces.swap(merged);
        bounds.swap(merged_bounds);
    }
    std::vector<Star_Piece> &env = pieces;
    if (env.size() > 1 && env.front().edge == env.back().edge)
        env.pop_back();  // the edge across the angle 0
    // the corners: where the envelope passes from one edge to the next of its polygon, that
    // polygon's corner; else the crossing of the two edges
    DWQB_Ring ring_out;
    ring_out.reserve(env.size());
    for (size_t k = 0; k < env.size(); ++k) {
        const int e = env[k].edge, f = env[(k + 1) % env.size()].edge;
        if (e == f)
            continue;
        const Star_Edge &g = edges[e], &h = edges[f];
        Star_Point x;
        if (g.polygon == h.polygon && (g.index + 1) % g.corners == h.index)
            x = g.b;
        else if (!envelope.crossing(e, f, x)) {
            const double phi = env[k].hi, r = envelope.reach(e, phi);
            x = {p.y + r * std::cos(phi), p.z + r * std::sin(phi)};
        }
        if (ring_out.empty() || ring_out.back() != std::make_pair(x.y, x.z))
            ring_out.emplace_back(x.y, x.z);
    }
    if (ring_out.size() > 1 && ring_out.front() == ring_out.back())
        ring_out.pop_back();
    if (ring_out.size() < 3)
        return false;
    out.push_back(std::move(ring_out));
    return true;
}
