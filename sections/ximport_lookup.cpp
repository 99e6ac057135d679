// Line cursor, value look-up and the geometry of imported sections.

#include "sections/ximport_lookup.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char *cursor = nullptr;

int lines_left(const char *p)
{
    if (!p || !*p)
        return 0;
    int n = 1;
    for (; *p; ++p)
        if (*p == '\n' && p[1])
            ++n;
    return n;
}

// The next line into buf, bounded: false at the end of the text or for a line too long to be a
// record of numbers. Every item is scanned from this copy, so a short line never borrows numbers
// from the next one.
bool next_line(char *buf, size_t size)
{
    const char *line = Next_Section_Line();
    if (!line)
        return false;
    const char *end = std::strchr(line, '\n');
    const size_t n = end ? static_cast<size_t>(end - line) : std::strlen(line);
    if (n >= size)
        return false;
    std::memcpy(buf, line, n);
    buf[n] = 0;
    return true;
}

void centroid(const Imported_Section *s, double *ey, double *ez)
{
    *ey = *ez = 0.0;
    if (!Get_Section_Value(s, ".EY_", ey))
        *ey = 0.0;
    if (!Get_Section_Value(s, ".EZ_", ez))
        *ez = 0.0;
}

const double SQRT_HALF = 0.7071067811865475;

// What a cache holds its geometry for: the section's type and text as they were read. A section
// object refilled with another text (or another object taking a freed one's address) is another
// section, so a cache is never known by the address alone.
struct Cache_Key {
    bool set = false;
    int type = 0;
    std::string text;

    void take(const Imported_Section *s)
    {
        set = true;
        type = s->type_mask;
        text.assign(s->text, static_cast<size_t>(s->text_length));
    }
    bool holds(const Imported_Section *s) const
    {
        return set && s && s->text && s->text_length > 0 && s->type_mask == type &&
               static_cast<size_t>(s->text_length) == text.size() && std::memcmp(s->text, text.data(), text.size()) == 0;
    }
    void clear()
    {
        set = false;
        text.clear();
    }
};

// ---- walls ----
struct Wall_Node {
    int id;
    double y, z;
};
struct Wall_Line {
    int id;
    double thickness;
    int a, b;  // node indices
};
Cache_Key wall_section;
std::vector<Wall_Node> wall_nodes;
std::vector<Wall_Line> wall_lines;

void clear_walls()
{
    wall_section.clear();
    wall_nodes.clear();
    wall_lines.clear();
}

bool wall_direction(const Imported_Section *s, int wall, double *ey, double *ez)
{
    if (!wall_section.holds(s) || wall < 0 || wall >= static_cast<int>(wall_lines.size()))
        return false;
    const Wall_Line &l = wall_lines[static_cast<size_t>(wall)];
    const Wall_Node &a = wall_nodes[static_cast<size_t>(l.a)], &b = wall_nodes[static_cast<size_t>(l.b)];
    const double dy = b.y - a.y, dz = b.z - a.z, len = std::hypot(dy, dz);
    if (!(len > 0))
        return false;
    *ey = dy / len;
    *ez = dz / len;
    return true;
}

// ---- polygons ----
struct Poly_Point {
    double y, z, arc;
};
Cache_Key poly_section;
std::vector<std::vector<Poly_Point>> polygons;

void clear_polygons()
{
    poly_section.clear();
    polygons.clear();
}

void resolve_arcs(std::vector<Poly_Point> &pts)
{
    std::vector<Poly_Point> out;
    const size_t n = pts.size();
    for (size_t i = 0; i < n; ++i) {
        const Poly_Point P = pts[i];
        out.push_back(P);
        if (P.arc == 0.0)
            continue;
        const Poly_Point Q = pts[(i + 1) % n];
        const double c = std::hypot(Q.y - P.y, Q.z - P.z);
        if (!(c > 0))
            continue;
        double w = P.arc * c;
        if (std::fabs(w) < 1e-5 * c)
            w = 1e-5 * c;
        const double L = w / 2 - c * c / (8 * w);
        const double dy = (Q.y - P.y) / c, dz = (Q.z - P.z) / c;
        const double ny = dz, nz = -dy;
        const double ky = (P.y + Q.y) / 2 - L * ny, kz = (P.z + Q.z) / 2 - L * nz;
        const double a = w > 0 ? std::atan2(c, -2 * L) : std::atan2(c, 2 * L);
        int G = static_cast<int>(10 * a);
        if (G < 3)
            G = 3;
        const double J = (w > 0 ? -2 * a : 2 * a) / (G + 1);
        for (int j = 1; j <= G; ++j) {
            const double phi = j * J, cs = std::cos(phi), sn = std::sin(phi);
            const double ry = P.y - ky, rz = P.z - kz;
            out.push_back({ky + ry * cs - rz * sn, kz + ry * sn + rz * cs, 0.0});
        }
    }
    pts.swap(out);
}

}  // namespace

int Find_Section_Keyword(const Imported_Section *section, const char *keyword, int *count)
{
    if (!section || !section->text || !keyword || section->text_length <= 0)
        return 0;
    const size_t k = std::strlen(keyword);
    for (const char *p = std::strchr(section->text, '\n'); p; p = std::strchr(p + 1, '\n')) {
        if (std::strncmp(p + 1, keyword, k) != 0)
            continue;
        const char *line_end = std::strchr(p + 1, '\n');
        const char *next = line_end && line_end[1] ? line_end + 1 : nullptr;
        if (count) {
            // The count is read within its own line and must fit the lines that follow.
            char buf[64] = {};
            const char *from = p + 1 + k;
            const size_t n = line_end ? static_cast<size_t>(line_end - from) : std::strlen(from);
            if (n >= sizeof buf)
                return 0;
            std::memcpy(buf, from, n);
            int c = 0;
            if (std::sscanf(buf, "%d", &c) != 1 || c > lines_left(next))
                return 0;
            *count = c;
        }
        cursor = next;
        return 1;
    }
    return 0;
}

const char *Next_Section_Line()
{
    if (!cursor || !*cursor)
        return nullptr;
    const char *line = cursor;
    const char *end = std::strchr(cursor, '\n');
    cursor = end ? end + 1 : nullptr;
    return line;
}

int Get_Section_Value(const Imported_Section *section, const char *key, double *value)
{
    if (!section || !section->text || !key || section->text_length <= 0)
        return 0;
    const char *p = std::strstr(section->text, "\nVALUES");
    if (!p)
        return 0;
    const size_t k = std::strlen(key) < 4 ? std::strlen(key) : 4;
    for (p = std::strchr(p + 1, '\n'); p; p = std::strchr(p + 1, '\n')) {
        if (std::strncmp(p + 1, key, k) != 0)
            continue;
        const char *from = p + 1 + k;
        const char *end = std::strchr(from, '\n');
        char buf[64] = {};
        const size_t n = end ? static_cast<size_t>(end - from) : std::strlen(from);
        std::memcpy(buf, from, n < sizeof buf ? n : sizeof buf - 1);
        double v = 0;
        if (std::sscanf(buf, "%lf", &v) != 1)
            return 0;
        if (value)
            *value = v;
        return 1;
    }
    return 0;
}

int Load_Section_Walls(const Imported_Section *section)
{
    if (wall_section.holds(section))
        return static_cast<int>(wall_lines.size());
    clear_walls();
    if (!section)
        return 0;
    double ey, ez;
    centroid(section, &ey, &ez);
    int n_nodes = 0, n_lines = 0;
    char buf[256];
    if (!Find_Section_Keyword(section, "NODES", &n_nodes) || n_nodes < 0)
        return 0;
    std::vector<Wall_Node> nodes;
    for (int i = 0; i < n_nodes; ++i) {
        Wall_Node nd{};
        if (!next_line(buf, sizeof buf) || std::sscanf(buf, "%d%lf%lf", &nd.id, &nd.y, &nd.z) != 3)
            return 0;
        nd.y -= ey;
        nd.z -= ez;
        nodes.push_back(nd);
    }
    if (!Find_Section_Keyword(section, "LINES", &n_lines) || n_lines < 0)
        return 0;
    std::vector<Wall_Line> lines;
    for (int i = 0; i < n_lines; ++i) {
        int a = 0, b = 0;
        Wall_Line l{};
        if (!next_line(buf, sizeof buf) || std::sscanf(buf, "%d%d%d%lf", &l.id, &a, &b, &l.thickness) != 4)
            return 0;
        l.a = l.b = -1;
        for (size_t j = 0; j < nodes.size(); ++j) {
            if (nodes[j].id == a)
                l.a = static_cast<int>(j);
            if (nodes[j].id == b)
                l.b = static_cast<int>(j);
        }
        if (l.a < 0 || l.b < 0)
            return 0;
        lines.push_back(l);
    }
    wall_nodes.swap(nodes);
    wall_lines.swap(lines);
    wall_section.take(section);
    return n_lines;
}

int Wall_Corner_Count(const Imported_Section *section, int wall)
{
    return wall_section.holds(section) && wall >= 0 && wall < static_cast<int>(wall_lines.size()) ? 4 : 0;
}

int Wall_Side_Normal(const Imported_Section *section, int wall, int side, int, Section_Vector *normal)
{
    double ey, ez;
    if (side < 0 || side > 4 || !normal || !wall_direction(section, wall, &ey, &ez))
        return 0;
    const double n[4][2] = {{ez, -ey}, {ey, ez}, {-ez, ey}, {-ey, -ez}};
    *normal = {0.0, n[side % 4][0], n[side % 4][1]};
    return 1;
}

int Wall_Corner(const Imported_Section *section, int wall, int corner, int, int *convex, Section_Vector *point,
                Section_Vector *bisector)
{
    double ey, ez;
    if (corner < 0 || corner > 4 || !wall_direction(section, wall, &ey, &ez))
        return 0;
    const Wall_Line &l = wall_lines[static_cast<size_t>(wall)];
    const Wall_Node &a = wall_nodes[static_cast<size_t>(l.a)], &b = wall_nodes[static_cast<size_t>(l.b)];
    const double h = l.thickness / 2, oy = h * ez, oz = -h * ey;
    const double pts[4][2] = {{a.y + oy, a.z + oz}, {b.y + oy, b.z + oz}, {b.y - oy, b.z - oz}, {a.y - oy, a.z - oz}};
    const double bis[4][2] = {{ez - ey, -ey - ez}, {ey + ez, ez - ey}, {ey - ez, ey + ez}, {-ey - ez, ey - ez}};
    const int k = corner % 4;
    if (convex)
        *convex = 1;
    if (point)
        *point = {0.0, pts[k][0], pts[k][1]};
    if (bisector)
        *bisector = {0.0, SQRT_HALF * bis[k][0], SQRT_HALF * bis[k][1]};
    return 1;
}

int Load_Section_Polygons(const Imported_Section *section)
{
    if (poly_section.holds(section))
        return static_cast<int>(polygons.size());
    clear_polygons();
    if (!section)
        return 0;
    double ey, ez;
    centroid(section, &ey, &ez);
    int n = 0;
    if (!Find_Section_Keyword(section, "POLYS", &n))
        return 0;
    if (n > 99)
        n = 99;
    std::vector<std::vector<Poly_Point>> polys;
    char buf[256];
    for (int i = 0; i <= n; ++i) {
        int m = 0;
        if (!next_line(buf, sizeof buf) || std::sscanf(buf, "%d", &m) != 1)
            return 0;
        std::vector<Poly_Point> pts;
        for (int j = 0; j < m; ++j) {
            int vertex = 0;
            Poly_Point p{};
            if (!next_line(buf, sizeof buf) || std::sscanf(buf, "%d%lf%lf%lf", &vertex, &p.y, &p.z, &p.arc) != 4)
                return 0;
            p.y -= ey;
            p.z -= ez;
            pts.push_back(p);
        }
        resolve_arcs(pts);
        polys.push_back(std::move(pts));
    }
    polygons.swap(polys);
    poly_section.take(section);
    return static_cast<int>(polygons.size());
}

int Polygon_Point_Count(const Imported_Section *section, int polygon)
{
    if (!poly_section.holds(section) || polygon < 0 || polygon >= static_cast<int>(polygons.size()))
        return 0;
    return static_cast<int>(polygons[static_cast<size_t>(polygon)].size());
}

int Polygon_Edge_Normal(const Imported_Section *section, int polygon, int edge, int, Section_Vector *normal)
{
    const int m = Polygon_Point_Count(section, polygon);
    if (m < 2 || edge < 0 || edge >= m || !normal)
        return 0;
    const auto &pts = polygons[static_cast<size_t>(polygon)];
    const Poly_Point &P = pts[static_cast<size_t>(edge)], &Q = pts[static_cast<size_t>((edge + 1) % m)];
    const double len = std::hypot(Q.y - P.y, Q.z - P.z);
    if (!(len > 0))
        return 0;
    *normal = {0.0, (Q.z - P.z) / len, -(Q.y - P.y) / len};
    return 1;
}

int Polygon_Corner(const Imported_Section *section, int polygon, int point, int, int *convex, Section_Vector *p,
                   Section_Vector *bisector)
{
    const int m = Polygon_Point_Count(section, polygon);
    // fewer than three points have no corner to speak of
    if (m < 3 || point < 0 || point > m)
        return 0;
    const auto &pts = polygons[static_cast<size_t>(polygon)];
    const int k = point % m;
    const Poly_Point &X = pts[static_cast<size_t>(k)], &P = pts[static_cast<size_t>((k + m - 1) % m)],
                     &N = pts[static_cast<size_t>((k + 1) % m)];
    if (p)
        *p = {0.0, X.y, X.z};
    const double lh = std::hypot(X.y - P.y, X.z - P.z), lo = std::hypot(X.y - N.y, X.z - N.z);
    if (!(lh > 0) || !(lo > 0)) {
        if (bisector)
            bisector->x = 0.0;
        if (convex)
            *convex = 0;
        return 1;
    }
    const double hy = (X.y - P.y) / lh, hz = (X.z - P.z) / lh, oy = (X.y - N.y) / lo, oz = (X.z - N.z) / lo;
    const double by = hy + oy, bz = hz + oz;
    const double s = bz * (hy - oy) - by * (hz - oz);
    const double sigma = s > 0 ? -1.0 : 1.0;
    const double b2 = by * by + bz * bz;
    if (b2 > 0.04000000000000001) {
        const double bl = std::sqrt(b2);
        if (bisector)
            *bisector = {0.0, by / (sigma * bl), bz / (sigma * bl)};
        if (convex)
            *convex = static_cast<int>(sigma);
    } else {
        if (bisector)
            *bisector = {0.0, by, bz};
        if (convex)
            *convex = 0;
    }
    return 1;
}
