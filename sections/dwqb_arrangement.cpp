// The union of plane polygons less others through their arrangement: every edge is split where
// it meets another (found through a grid of cells over the polygons, so that an edge meets only
// the edges near it), the pieces form a planar graph, each face of the graph gets its winding
// numbers (of the polygons united and of those cut away) from its neighbours across the edges, and
// the outline is the edges between a face inside (wound by a polygon united, by none cut away) and
// one outside. The cost grows with the edges and their crossings, not with their product.

#include "sections/dwqb_edge_grid.h"
#include "sections/dwqb_union.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

namespace {

struct Arr_Point {
    double y, z;
};

// An input edge: from a to b, of a ring united (kind 0) or cut away (kind 1), every ring turned
// counter-clockwise so that its inside lies to the left of its edges.
struct Arr_Edge {
    Arr_Point a, b;
    int kind;
    double inv_len;  // 1 over its length
};

double arr_ring_area(const DWQB_Ring &r)
{
    double s = 0;
    for (size_t k = 0; k < r.size(); ++k) {
        const auto &p = r[k], &q = r[(k + 1) % r.size()];
        s += p.first * q.second - q.first * p.second;
    }
    return s / 2;
}

void arr_add_ring_edges(const std::vector<DWQB_Ring> &rings, int kind, std::vector<Arr_Edge> &edges)
{
    for (const DWQB_Ring &r : rings) {
        const double a = arr_ring_area(r);
        if (r.size() < 3 || !(std::fabs(a) > 0) || !std::isfinite(a))
            continue;
        const size_t n = r.size();
        for (size_t k = 0; k < n; ++k) {
            // counter-clockwise: as given where the area is positive, else backwards
            const auto &p = a > 0 ? r[k] : r[n - 1 - k];
            const auto &q = a > 0 ? r[(k + 1) % n] : r[(2 * n - 2 - k) % n];
            if (p != q)
                edges.push_back({{p.first, p.second}, {q.first, q.second}, kind,
                                 1 / std::sqrt((q.first - p.first) * (q.first - p.first) +
                                               (q.second - p.second) * (q.second - p.second))});
        }
    }
}

// A point where an edge is split, with its position along the edge.
struct Arr_Split {
    int edge;
    double u;
    Arr_Point p;
};

// The points where edges e and f (numbers ie, jf) meet within eps: an end of one on the other (a
// touch, or the ends of a stretch both run along), or a crossing of both. The distances of each
// edge's ends from the other's line come first: most pairs that a search finds near each other
// neither touch nor cross, and they are told by these four alone.
void arr_meet_edges(const Arr_Edge &e, int ie, const Arr_Edge &f, int jf, double eps, std::vector<Arr_Split> &splits)
{
    const double ey = e.b.y - e.a.y, ez = e.b.z - e.a.z, fy = f.b.y - f.a.y, fz = f.b.z - f.a.z;
    // signed distances of f's ends from e's line and of e's ends from f's line
    const double sa = (ey * (f.a.z - e.a.z) - ez * (f.a.y - e.a.y)) * e.inv_len;
    const double sb = (ey * (f.b.z - e.a.z) - ez * (f.b.y - e.a.y)) * e.inv_len;
    const double ta = (fy * (e.a.z - f.a.z) - fz * (e.a.y - f.a.y)) * f.inv_len;
    const double tb = (fy * (e.b.z - f.a.z) - fz * (e.b.y - f.a.y)) * f.inv_len;
    const double eps2 = eps * eps;
    // an end x of h on g (within eps of its line, strictly between its ends and not within eps of
    // either: at an end of g it is one point with that end)
    auto end_on = [eps2, &splits](const Arr_Edge &g, int ig, double gy, double gz, const Arr_Point &x) {
        const double u = ((x.y - g.a.y) * gy + (x.z - g.a.z) * gz) * (g.inv_len * g.inv_len);
        if (u <= 0 || u >= 1)
            return;
        const double da = (x.y - g.a.y) * (x.y - g.a.y) + (x.z - g.a.z) * (x.z - g.a.z);
        const double db = (x.y - g.b.y) * (x.y - g.b.y) + (x.z - g.b.z) * (x.z - g.b.z);
        if (da > eps2 && db > eps2)
            splits.push_back({ig, u, x});
    };
    const bool near_a = std::fabs(sa) <= eps, near_b = std::fabs(sb) <= eps, near_c = std::fabs(ta) <= eps,
               near_d = std::fabs(tb) <= eps;
    if (near_a || near_b || near_c || near_d) {
        if (near_a)
            end_on(e, ie, ey, ez, f.a);
        if (near_b)
            end_on(e, ie, ey, ez, f.b);
        if (near_c)
            end_on(f, jf, fy, fz, e.a);
        if (near_d)
            end_on(f, jf, fy, fz, e.b);
        return;
    }
    // a crossing: each edge's ends clearly on either side of the other
    if ((sa > 0) == (sb > 0) || (ta > 0) == (tb > 0))
        return;
    const double u = ta / (ta - tb), v = sa / (sa - sb);
    const Arr_Point x{e.a.y + u * ey, e.a.z + u * ez};
    splits.push_back({ie, u, x});
    splits.push_back({jf, v, x});
}

// The points of the arrangement: points closer than eps are one, and so are the points of a chain
// of such pairs (a point stands for all the points it is one with, however they were found: a
// point taken for one end of an edge is taken for the points near it on the others too). Found
// through a hash of square cells of side 64 eps, open addressed in one table: a point within eps
// of another lies in its cell or in one whose side it is within eps of.
class Arr_Vertices {
  public:
    // the vertices of the points (split points) that point(k) gives; the tables are kept from one
    // outline to the next (an analysis of many walls would otherwise take fresh pages each time)
    template <class Point_Of> void build(size_t count, Point_Of point, double eps, double y0, double z0)
    {
        parent_.resize(count);
        std::iota(parent_.begin(), parent_.end(), 0);
        // cells many times eps wide: a point meets the cells beside its own only where it lies
        // within eps of their side, and a point equal to one filed before is one with it and
        // with all that it is one with (it is neither looked round nor filed)
        const double side = 64 * eps, eps2 = eps * eps, near_side = eps / side;
        size_t capacity = 16;
        while (capacity < count + count / 2 + 16)  // a point equal to one before is not filed
            capacity *= 2;
        slots_.assign(capacity, Slot{0, 0, -1});
        std::vector<int> &chain = chain_;  // the next point of the same cell, -1 after the last
        chain.assign(count, -1);
        auto join_near = [&](size_t slot, const Arr_Point &p, int k) {
            for (int v = slots_[slot].head; v >= 0; v = chain[v]) {
                const double dy = point(v).y - p.y, dz = point(v).z - p.z;
                if (dy * dy + dz * dz <= eps2)
                    parent_[root(k)] = root(v);
            }
        };
        for (size_t k = 0; k < count; ++k) {
            const Arr_Point &p = point(k);
            const int pk = static_cast<int>(k);
            // (the end of an edge is mostly the start of the next one of its ring, the point before)
            if (k > 0 && point(k - 1).y == p.y && point(k - 1).z == p.z) {
                parent_[root(pk)] = root(pk - 1);
                continue;
            }
            // cells counted from the corner of the box: at most some 2e7 along a side
            const double fy = (p.y - y0) / side, fz = (p.z - z0) / side;
            const int32_t i = static_cast<int32_t>(fy), j = static_cast<int32_t>(fz);
            const size_t own = find_slot(i, j);
            int same = -1;
            for (int v = slots_[own].head; v >= 0 && same < 0; v = chain[v])
                if (point(v).y == p.y && point(v).z == p.z)
                    same = v;
            if (same >= 0) {
                parent_[root(pk)] = root(same);
                continue;
            }
            join_near(own, p, pk);
            const int32_t di = fy - i < near_side ? -1 : (i + 1 - fy < near_side ? 1 : 0);
            const int32_t dj = fz - j < near_side ? -1 : (j + 1 - fz < near_side ? 1 : 0);
            if (di)
                join_near(find_slot(i + di, j), p, pk);
            if (dj)
                join_near(find_slot(i, j + dj), p, pk);
            if (di && dj)
                join_near(find_slot(i + di, j + dj), p, pk);
            Slot &slot = slots_[own];
            if (slot.head < 0)
                slot.i = i, slot.j = j;
            chain[k] = slot.head;
            slot.head = pk;
        }
        // the vertices numbered in the order of their first points, each at its first point
        number_.assign(count, -1);
        vertices_.clear();
        for (size_t k = 0; k < count; ++k) {
            int &v = number_[root(static_cast<int>(k))];
            if (v < 0) {
                v = static_cast<int>(vertices_.size());
                vertices_.push_back(point(k));
            }
        }
    }
    // the vertex of the k-th point
    int vertex(int k) { return number_[root(k)]; }
    const std::vector<Arr_Point> &points() const { return vertices_; }

  private:
    struct Slot {
        int32_t i, j;
        int head;  // the last point filed in the cell, -1 for a free slot
    };
    int root(int x)
    {
        while (parent_[x] != x)
            x = parent_[x] = parent_[parent_[x]];
        return x;
    }
    size_t find_slot(int32_t i, int32_t j) const
    {
        const size_t mask = slots_.size() - 1;
        size_t h = static_cast<size_t>((static_cast<uint64_t>(static_cast<uint32_t>(i)) * 0x9E3779B97F4A7C15ull) ^
                                       (static_cast<uint64_t>(static_cast<uint32_t>(j)) * 0xC2B2AE3D27D4EB4Full));
        h ^= h >> 29;
        for (h &= mask; slots_[h].head >= 0 && (slots_[h].i != i || slots_[h].j != j); h = (h + 1) & mask) {
        }
        return h;
    }
    std::vector<int> parent_, number_, chain_;
    std::vector<Slot> slots_;
    std::vector<Arr_Point> vertices_;
};

// An edge of the arrangement from vertex u to vertex v, with how often the rings united and those
// cut away run along it from u to v (less how often they run back).
struct Arr_Graph_Edge {
    int u, v;
    int m_in, m_cut;
};

// A number that orders directions (dy, dz) as their angle from the y axis in (-pi, pi] does,
// without the arc tangent: the height over the sum of the legs, mapped into (-2, 2] quadrant by
// quadrant.
double arr_direction_key(double dy, double dz)
{
    const double r = dz / (std::fabs(dy) + std::fabs(dz));
    if (dy >= 0)
        return r;
    return dz >= 0 ? 2 - r : -2 - r;
}

int arr_find_root(std::vector<int> &parent, int x)
{
    while (parent[x] != x)
        x = parent[x] = parent[parent[x]];
    return x;
}

// The tables of one outline, kept from one outline to the next: an analysis forms the outline
// between other work that frees its memory, and fresh pages for every table cost more than the
// outline itself.
struct Arr_Tables {
    std::vector<Arr_Edge> edges;
    DWQB_Edge_Grid grid, graph_grid;
    std::vector<int> seen, first, around, slot, face, parent, leftmost, parts, w_in, w_cut, face_first, face_edges,
        queue, looked, at, corners, fill;
    std::vector<size_t> split_at, split_fill;
    std::vector<double> angle;
    std::vector<char> done;
    std::vector<Arr_Graph_Edge> graph;
};

} // namespace

bool _Union_By_Arrangement(const std::vector<DWQB_Ring> &in, const std::vector<DWQB_Ring> &cut,
                           std::vector<DWQB_Ring> &out)
{
    out.clear();
    static Arr_Tables t;
    std::vector<Arr_Edge> &edges = t.edges;
    edges.clear();
    arr_add_ring_edges(in, 0, edges);
    if (edges.empty())
        return true;
    arr_add_ring_edges(cut, 1, edges);
    double y0 = HUGE_VAL, y1 = -HUGE_VAL, z0 = HUGE_VAL, z1 = -HUGE_VAL, length = 0;
    for (const Arr_Edge &e : edges) {
        for (const Arr_Point &p : {e.a, e.b}) {
            if (!std::isfinite(p.y) || !std::isfinite(p.z))
                return false;
            y0 = std::fmin(y0, p.y), y1 = std::fmax(y1, p.y), z0 = std::fmin(z0, p.z), z1 = std::fmax(z1, p.z);
        }
        length += 1 / e.inv_len;
    }
    const double size = std::fmax(y1 - y0, z1 - z0);
    if (!(size > 0) || !std::isfinite(size) || !std::isfinite(length))
        return false;
    // points closer than this are one; it lies far above the rounding of the polygons' corners
    // (some 1e-15 of the size) and far below any length that the walls give
    const double eps = 1e-9 * size;

    // 1. the points where every edge meets the others, edges near each other found through the grid
    const int n = static_cast<int>(edges.size());
    DWQB_Edge_Grid &grid = t.grid;
    grid.reset(y0, z0, y1, z1, edges.size(), length, 2 * eps);
    grid.file(n, [&](int k, double &ay, double &az, double &by, double &bz) {
        ay = edges[k].a.y, az = edges[k].a.z, by = edges[k].b.y, bz = edges[k].b.z;
    });
    // the large tables are kept from one outline to the next (see Arr_Vertices)
    static std::vector<Arr_Split> splits, sorted;
    splits.clear();
    splits.reserve(2 * edges.size());
    std::vector<int> &seen = t.seen;
    seen.assign(n, -1);
    // Edges that nearly all cross each other (many walls through one point) give a number of
    // points that grows with the square of the edges: past this many the arrangement gives up
    // rather than take memory and time without bound.
    const size_t most_splits = 64 * static_cast<size_t>(n) + (size_t(1) << 20);
    for (int k = 0; k < n; ++k) {
        if (splits.size() > most_splits) {
            std::vector<Arr_Split>().swap(splits);
            return false;
        }
        const Arr_Edge &e = edges[k];
        const double ylo = std::fmin(e.a.y, e.b.y) - eps, yhi = std::fmax(e.a.y, e.b.y) + eps;
        const double zlo = std::fmin(e.a.z, e.b.z) - eps, zhi = std::fmax(e.a.z, e.b.z) + eps;
        // (a cell lists its edges in their order: those after e are at its end)
        grid.for_segment_cells(e.a.y, e.a.z, e.b.y, e.b.z, [&](size_t c) {
            for (const int *it = grid.end(c), *first = grid.begin(c); it != first && it[-1] > k;) {
                const int m = *--it;
                if (seen[m] == k)
                    continue;
                seen[m] = k;
                const Arr_Edge &f = edges[m];
                if ((f.a.y > yhi && f.b.y > yhi) || (f.a.y < ylo && f.b.y < ylo) || (f.a.z > zhi && f.b.z > zhi) ||
                    (f.a.z < zlo && f.b.z < zlo))
                    continue;
                arr_meet_edges(e, k, f, m, eps, splits);
            }
        });
    }

    // 2. the pieces of the edges between the points, the same piece of several edges once: the
    // points of each edge from its start to its end (filed edge by edge, then each edge's own few
    // ordered along it)
    std::vector<size_t> &split_at = t.split_at;
    split_at.assign(static_cast<size_t>(n) + 1, 0);
    for (const Arr_Split &p : splits)
        ++split_at[static_cast<size_t>(p.edge) + 1];
    for (int k = 0; k < n; ++k)
        split_at[k + 1] += split_at[k] + 2;
    sorted.resize(split_at[n]);
    {
        std::vector<size_t> &fill = t.split_fill;
        fill.assign(split_at.begin(), split_at.end() - 1);
        for (int k = 0; k < n; ++k) {
            sorted[fill[k]++] = {k, 0, edges[k].a};
            sorted[split_at[k + 1] - 1] = {k, 1, edges[k].b};
        }
        for (const Arr_Split &p : splits)
            sorted[fill[p.edge]++] = p;
    }
    for (int k = 0; k < n; ++k)
        if (split_at[k + 1] - split_at[k] > 3)
            std::sort(sorted.begin() + static_cast<std::ptrdiff_t>(split_at[k] + 1),
                      sorted.begin() + static_cast<std::ptrdiff_t>(split_at[k + 1] - 1),
                      [](const Arr_Split &p, const Arr_Split &q) { return p.u < q.u; });
    splits.swap(sorted);
    static Arr_Vertices vertices;
    vertices.build(splits.size(), [&](size_t k) -> const Arr_Point & { return splits[k].p; }, eps, y0 - 2 * eps,
                   z0 - 2 * eps);
    struct Piece {
        uint64_t key;  // lower vertex, higher vertex
        int kind, sign;
    };
    static std::vector<Piece> pieces;
    pieces.clear();
    pieces.reserve(splits.size());
    for (size_t k = 0; k < splits.size();) {
        const int edge = splits[k].edge;
        int last = -1;
        for (; k < splits.size() && splits[k].edge == edge; ++k) {
            const int v = vertices.vertex(static_cast<int>(k));
            if (last >= 0 && v != last) {
                const int lo = std::min(last, v), hi = std::max(last, v);
                pieces.push_back({static_cast<uint64_t>(lo) << 32 | static_cast<uint32_t>(hi), edges[edge].kind,
                                  last == lo ? 1 : -1});
            }
            last = v;
        }
    }
    std::sort(pieces.begin(), pieces.end(), [](const Piece &p, const Piece &q) { return p.key < q.key; });
    std::vector<Arr_Graph_Edge> &graph = t.graph;
    graph.clear();
    graph.reserve(pieces.size());
    for (const Piece &p : pieces) {
        if (graph.empty() || (static_cast<uint64_t>(graph.back().u) << 32 | static_cast<uint32_t>(graph.back().v)) != p.key)
            graph.push_back({static_cast<int>(p.key >> 32), static_cast<int>(p.key & 0xFFFFFFFFu), 0, 0});
        (p.kind == 0 ? graph.back().m_in : graph.back().m_cut) += p.sign;
    }
    const std::vector<Arr_Point> &pts = vertices.points();
    const int nv = static_cast<int>(pts.size()), ne = static_cast<int>(graph.size());
    if (ne == 0)
        return false;

    // 3. half-edges 2 g (u to v) and 2 g + 1 (v to u); at every vertex those leaving it by angle
    auto origin = [&](int h) { return (h & 1) ? graph[h >> 1].v : graph[h >> 1].u; };
    auto target = [&](int h) { return (h & 1) ? graph[h >> 1].u : graph[h >> 1].v; };
    std::vector<double> &angle = t.angle;
    std::vector<int> &first = t.first, &around = t.around, &slot = t.slot;
    angle.resize(2 * static_cast<size_t>(ne));
    first.assign(nv + 1, 0), around.resize(2 * static_cast<size_t>(ne)), slot.resize(2 * static_cast<size_t>(ne));
    for (int h = 0; h < 2 * ne; ++h) {
        const Arr_Point &p = pts[origin(h)], &q = pts[target(h)];
        angle[h] = arr_direction_key(q.y - p.y, q.z - p.z);
        ++first[origin(h) + 1];
    }
    std::partial_sum(first.begin(), first.end(), first.begin());
    {
        std::vector<int> &fill = t.fill;
        fill.assign(first.begin(), first.end() - 1);
        for (int h = 0; h < 2 * ne; ++h)
            around[fill[origin(h)]++] = h;
    }
    for (int v = 0; v < nv; ++v) {
        std::sort(around.begin() + first[v], around.begin() + first[v + 1],
                  [&](int a, int b) { return angle[a] < angle[b] || (angle[a] == angle[b] && a < b); });
        for (int k = first[v]; k < first[v + 1]; ++k)
            slot[around[k]] = k;
    }
    // the next half-edge round the face on the left of h: at h's end, the one leaving it next
    // clockwise from h's twin
    auto next = [&](int h) {
        const int t = h ^ 1, v = origin(t);
        const int k = slot[t] == first[v] ? first[v + 1] - 1 : slot[t] - 1;
        return around[k];
    };

    // 4. the faces as cycles of half-edges; the connected parts of the graph
    std::vector<int> &face = t.face;
    face.assign(2 * static_cast<size_t>(ne), -1);
    int n_faces = 0;
    for (int h = 0; h < 2 * ne; ++h) {
        if (face[h] >= 0)
            continue;
        for (int g = h; face[g] < 0; g = next(g))
            face[g] = n_faces;
        ++n_faces;
    }
    std::vector<int> &parent = t.parent;
    parent.resize(nv);
    std::iota(parent.begin(), parent.end(), 0);
    for (const Arr_Graph_Edge &g : graph)
        parent[arr_find_root(parent, g.u)] = arr_find_root(parent, g.v);
    // per connected part its leftmost vertex (lowest, where two are as far left), whose outer face
    // is the one on the left of the half-edge leaving it at the largest angle
    std::vector<int> &leftmost = t.leftmost, &parts = t.parts;
    leftmost.assign(nv, -1), parts.clear();
    for (int v = 0; v < nv; ++v) {
        if (first[v] == first[v + 1])
            continue;
        const int r = arr_find_root(parent, v);
        int &l = leftmost[r];
        if (l < 0)
            parts.push_back(r);
        if (l < 0 || pts[v].y < pts[l].y || (pts[v].y == pts[l].y && pts[v].z < pts[l].z))
            l = v;
    }

    // 5. winding numbers: of each part's outer face from the parts round it, then across every
    // edge of the part. The parts are taken from left to right: the face of the others that holds
    // a part is the one beside the first edge that a ray from its leftmost vertex to the left
    // meets (an edge of a part further left, whose faces have their numbers already). Where two
    // edges meet that ray at about the same place, the rings of all other parts that the ray to
    // the right crosses count instead.
    const int unset = INT32_MIN;
    std::vector<int> &w_in = t.w_in, &w_cut = t.w_cut;
    w_in.assign(n_faces, unset), w_cut.assign(n_faces, unset);
    // the half-edges of each face, to walk from face to face
    std::vector<int> &face_first = t.face_first, &face_edges = t.face_edges;
    face_first.assign(n_faces + 1, 0), face_edges.resize(2 * static_cast<size_t>(ne));
    for (int h = 0; h < 2 * ne; ++h)
        ++face_first[face[h] + 1];
    std::partial_sum(face_first.begin(), face_first.end(), face_first.begin());
    {
        std::vector<int> &fill = t.fill;
        fill.assign(face_first.begin(), face_first.end() - 1);
        for (int h = 0; h < 2 * ne; ++h)
            face_edges[fill[face[h]]++] = h;
    }
    std::vector<int> &queue = t.queue;
    // the numbers of every face reached from face f across the edges; false where they disagree
    auto spread = [&](int f0) {
        queue.assign(1, f0);
        for (size_t q = 0; q < queue.size(); ++q) {
            const int f = queue[q];
            for (int k = face_first[f]; k < face_first[f + 1]; ++k) {
                const int h = face_edges[k], g = face[h ^ 1];
                const Arr_Graph_Edge &e = graph[h >> 1];
                // across h from its left to its right: the rings running along h leave their inside
                const int sign = (h & 1) ? -1 : 1;
                const int wi = w_in[f] - sign * e.m_in, wc = w_cut[f] - sign * e.m_cut;
                if (w_in[g] == unset) {
                    w_in[g] = wi, w_cut[g] = wc;
                    queue.push_back(g);
                } else if (w_in[g] != wi || w_cut[g] != wc) {
                    return false;  // the graph does not hold together: no outline from it
                }
            }
        }
        return true;
    };
    auto outer_face = [&](int part) {
        const int v = leftmost[part];
        return face[around[first[v + 1] - 1]];
    };
    if (parts.size() == 1) {
        const int outer = outer_face(parts.front());
        w_in[outer] = w_cut[outer] = 0;
        if (!spread(outer))
            return false;
    } else if (parts.size() > 1) {
        std::sort(parts.begin(), parts.end(), [&](int a, int b) {
            const Arr_Point &p = pts[leftmost[a]], &q = pts[leftmost[b]];
            return p.y < q.y || (p.y == q.y && p.z < q.z);
        });
        double graph_length = 0;
        for (const Arr_Graph_Edge &g : graph)
            graph_length += std::fabs(pts[g.v].y - pts[g.u].y) + std::fabs(pts[g.v].z - pts[g.u].z);
        DWQB_Edge_Grid &graph_grid = t.graph_grid;
        graph_grid.reset(y0, z0, y1, z1, graph.size(), graph_length, 2 * eps);
        graph_grid.file(ne, [&](int g, double &ay, double &az, double &by, double &bz) {
            ay = pts[graph[g].u].y, az = pts[graph[g].u].z, by = pts[graph[g].v].y, bz = pts[graph[g].v].z;
        });
        // per row of the grid the leftmost end of an edge that passes it (rows, then ends), so
        // that a ray to the left stops where the row holds nothing further
        std::vector<std::pair<int64_t, double>> row_left;
        for (const Arr_Graph_Edge &g : graph) {
            const Arr_Point &a = pts[g.u], &b = pts[g.v];
            for (int64_t j = graph_grid.row(std::min(a.z, b.z) - 2 * eps); j <= graph_grid.row(std::max(a.z, b.z) + 2 * eps);
                 ++j)
                row_left.emplace_back(j, std::min(a.y, b.y));
        }
        std::sort(row_left.begin(), row_left.end());
        row_left.erase(std::unique(row_left.begin(), row_left.end(),
                                   [](const std::pair<int64_t, double> &a, const std::pair<int64_t, double> &b) {
                                       return a.first == b.first;
                                   }),
                       row_left.end());
        // a ray that would pass more empty cells than this counts every edge instead
        const int64_t longest_walk = 256 + 8 * static_cast<int64_t>(ne / parts.size());
        std::vector<int> &looked = t.looked;
        looked.assign(ne, -1);
        for (int part : parts) {
            const Arr_Point &p = pts[leftmost[part]];
            // the first edge of another part to the left, and the next one after it
            double best = -HUGE_VAL, second = -HUGE_VAL;
            int hit = -1;
            const int64_t j = graph_grid.row(p.z);
            const auto row = std::lower_bound(row_left.begin(), row_left.end(), std::make_pair(j, -HUGE_VAL));
            const int64_t last = row == row_left.end() || row->first != j ? graph_grid.col(p.y) + 1
                                                                             : graph_grid.col(row->second - 2 * eps);
            bool counted = false;
            for (int64_t i = graph_grid.col(p.y); i >= last; --i) {
                if (graph_grid.col(p.y) - i > longest_walk) {
                    counted = true;
                    break;
                }
                const size_t c = graph_grid.bucket(i, j);
                for (const int *it = graph_grid.begin(c); it != graph_grid.end(c); ++it) {
                    const int g = *it;
                    if (looked[g] == part)
                        continue;
                    looked[g] = part;
                    const Arr_Point &a = pts[graph[g].u], &b = pts[graph[g].v];
                    if ((a.z <= p.z) == (b.z <= p.z) || arr_find_root(parent, graph[g].u) == part)
                        continue;
                    const double yc = a.y + (p.z - a.z) / (b.z - a.z) * (b.y - a.y);
                    if (!(yc < p.y))
                        continue;
                    if (yc > best)
                        second = best, best = yc, hit = g;
                    else if (yc > second)
                        second = yc;
                }
                // every crossing right of this column's left side (less the margin of the
                // filing) lies in the columns seen so far
                if (best >= graph_grid.col_left(i) + 3 * eps)
                    break;
            }
            int wi = 0, wc = 0;
            // the face on the right of the edge met (its left where it runs downwards)
            const int beside = hit < 0 ? -1 : face[2 * hit + (pts[graph[hit].v].z > pts[graph[hit].u].z ? 1 : 0)];
            if (!counted && hit >= 0 && best - second > eps && w_in[beside] != unset) {
                wi = w_in[beside], wc = w_cut[beside];
            } else if (counted || hit >= 0) {
                for (const Arr_Graph_Edge &e : graph) {
                    if (arr_find_root(parent, e.u) == part)
                        continue;
                    const Arr_Point &a = pts[e.u], &b = pts[e.v];
                    const double side = (b.y - a.y) * (p.z - a.z) - (p.y - a.y) * (b.z - a.z);
                    int dir = 0;
                    if (a.z <= p.z && b.z > p.z && side > 0)
                        dir = 1;
                    else if (b.z <= p.z && a.z > p.z && side < 0)
                        dir = -1;
                    wi += dir * e.m_in, wc += dir * e.m_cut;
                }
            }
            const int outer = outer_face(part);
            w_in[outer] = wi, w_cut[outer] = wc;
            if (!spread(outer))
                return false;
        }
    }
    for (int f = 0; f < n_faces; ++f)
        if (w_in[f] == unset)
            return false;

    // 6. the outline: every half-edge with the inside on its left and the outside on its right,
    // followed round the inside
    auto inside = [&](int f) { return w_in[f] >= 1 && w_cut[f] <= 0; };
    auto boundary = [&](int h) { return inside(face[h]) && !inside(face[h ^ 1]); };
    // A ring that comes back to a corner it passed (two regions touching there, or a hole
    // touching the outside) is cut there into two: each ring bounds one region or one hole.
    std::vector<char> &done = t.done;
    std::vector<int> &at = t.at, &corners = t.corners;
    done.assign(2 * static_cast<size_t>(ne), 0), at.assign(nv, -1), corners.clear();
    auto close_ring = [&](size_t from) {
        DWQB_Ring ring;
        for (size_t k = from; k < corners.size(); ++k) {
            ring.emplace_back(pts[corners[k]].y, pts[corners[k]].z);
            at[corners[k]] = -1;
        }
        corners.resize(from);
        if (ring.size() >= 3)
            out.push_back(std::move(ring));
    };
    for (int h = 0; h < 2 * ne; ++h) {
        if (done[h] || !boundary(h))
            continue;
        int g = h;
        while (!done[g]) {
            done[g] = 1;
            const int v = origin(g);
            if (at[v] >= 0)
                close_ring(static_cast<size_t>(at[v]));
            at[v] = static_cast<int>(corners.size());
            corners.push_back(v);
            int c = next(g);
            for (int turns = 0; !boundary(c); ++turns) {
                if (turns > first[origin(c) + 1] - first[origin(c)])
                    return false;
                c = next(c ^ 1);
            }
            g = c;
        }
        if (g != h)
            return false;
        close_ring(0);
    }
    return true;
}
