// Line cursor, value look-up and the geometry of imported sections.

#include "sections/ximport_lookup.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

const char *cursor = nullptr;

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
bool digit(char c) { return c >= '0' && c <= '9'; }

const char *line_end(const char *line)
{
    const char *e = std::strchr(line, '\n');
    return e ? e : line + std::strlen(line);
}

// A decimal int, the whole of [p, e); the byte at e is a blank, a line end or the terminator.
bool whole_int(const char *p, const char *e, double *value)
{
    const char *q = p;
    if (q < e && (*q == '+' || *q == '-'))
        ++q;
    if (q == e || e - q > 12)
        return false;
    for (const char *r = q; r < e; ++r)
        if (!digit(*r))
            return false;
    char *end = nullptr;
    const long long v = std::strtoll(p, &end, 10);
    if (end != e || v < INT_MIN || v > INT_MAX)
        return false;
    *value = static_cast<double>(v);
    return true;
}

// Where a number's text that starts at p ends within [p, e): digits with at most one point, a
// digit on either side of it, after a minus sign where one stands. Null when no such text starts
// there.
const char *decimal_end(const char *p, const char *e)
{
    const char *q = p;
    if (q < e && *q == '-')
        ++q;
    const char *digits = q;
    while (q < e && digit(*q))
        ++q;
    if (q == digits)
        return nullptr;
    if (q < e && *q == '.') {
        const char *fraction = ++q;
        while (q < e && digit(*q))
            ++q;
        if (q == fraction)
            return nullptr;
    }
    return q;
}

// The number of [p, e) when it is finite; strtod reads no further than e (a blank, a line end or
// the terminator stands there).
bool finite_number(const char *p, const char *e, double *value)
{
    char *end = nullptr;
    const double v = std::strtod(p, &end);
    if (end != e || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}

// A finite decimal number, the whole of [p, e), as its writers write one: the sibling program's
// digits with a point, or the export's "%.6g", which writes an exponent for a number below 1e-4
// or from 1e6 on: an exponent is taken only in that form, the one "%.6g" writes of the number
// read ("1e2" is no text of 100, "1e-05" is one of 0.00001).
bool whole_real(const char *p, const char *e, double *value)
{
    const char *q = decimal_end(p, e);
    if (!q)
        return false;
    if (q == e)
        return finite_number(p, e, value);
    if (*q != 'e' || e - p > 20)
        return false;
    double v = 0;
    if (!finite_number(p, e, &v))
        return false;
    char written[32];
    std::snprintf(written, sizeof written, "%.6g", v);
    if (std::strlen(written) != static_cast<size_t>(e - p) || std::strncmp(written, p, static_cast<size_t>(e - p)) != 0)
        return false;
    *value = v;
    return true;
}

// A value of the values record: digits with a point, never an exponent (the sibling program
// writes none there).
bool whole_decimal(const char *p, const char *e, double *value)
{
    return decimal_end(p, e) == e && finite_number(p, e, value);
}

// The fields of [p, e) as Section_Item_Fields reads them: blanks before the first, one blank
// between two, nothing after the last (a blank more or less is a field cut or joined).
bool item_fields(const char *p, const char *e, const char *kinds, double *values)
{
    while (p < e && *p == ' ')
        ++p;
    for (size_t k = 0; kinds[k]; ++k) {
        if (k > 0) {
            if (p == e || *p != ' ')
                return false;
            ++p;
        }
        const char *f = p;
        while (p < e && !blank(*p))
            ++p;
        if (f == p || !(kinds[k] == 'i' ? whole_int(f, p, &values[k]) : whole_real(f, p, &values[k])))
            return false;
    }
    return p == e;
}

// Whether [p, e) is the keyword alone (with a count: the keyword, blanks and one int not below 0).
bool keyword_line(const char *p, const char *e, const char *keyword, int *count)
{
    const size_t k = std::strlen(keyword);
    if (static_cast<size_t>(e - p) < k || std::strncmp(p, keyword, k) != 0)
        return false;
    p += k;
    if (p < e && !blank(*p))
        return false;
    double v = 0;
    if (!count)
        return item_fields(p, e, "", &v);
    if (!item_fields(p, e, "i", &v) || v < 0)
        return false;
    *count = static_cast<int>(v);
    return true;
}

// The keys the sibling program writes into its values record and the range of each (cm): an
// area above 0 up to 100 m2; the principal axis' angle within a half turn either way (degrees);
// second moments and the torsion constant from 0 up to 1e12 cm4; the section moduli up to
// 1e10 cm3, each on the side of its fibre (".W1+" and ".W2+" not below 0, ".W1-" and ".W2-" not
// above 0); the centroid within 100 m of the origin. A key the writer never writes is no key.
struct Value_Key {
    const char *key;
    double low, high;
    bool above_low;  // the low end itself is out of range
};
const Value_Key value_keys[] = {
    {".A__", 0.0, 1e6, true},      {".ALF", -180.0, 180.0, false}, {".I11", 0.0, 1e12, false},
    {".I22", 0.0, 1e12, false},    {".IT_", 0.0, 1e12, false},     {".W1+", 0.0, 1e10, false},
    {".W1-", -1e10, 0.0, false},   {".W2+", 0.0, 1e10, false},     {".W2-", -1e10, 0.0, false},
    {".EY_", -1e4, 1e4, false},    {".EZ_", -1e4, 1e4, false},
};

const Value_Key *value_key(const char *p)
{
    for (const Value_Key &k : value_keys)
        if (std::strncmp(p, k.key, 4) == 0)
            return &k;
    return nullptr;
}

bool value_in_range(const Value_Key &key, double v)
{
    return (key.above_low ? v > key.low : v >= key.low) && v <= key.high;
}

// A line of the values record: a key the writer writes, one blank, the value as the writer
// writes it, in the key's range, nothing after it.
bool value_line(const char *p, const char *e, double *value)
{
    if (e - p < 6 || p[4] != ' ')
        return false;
    const Value_Key *key = value_key(p);
    return key && whole_decimal(p + 5, e, value) && value_in_range(*key, *value);
}

// The first line after the first that is the keyword (followed by a blank, a line end or the end).
const char *keyword_at(const char *text, const char *keyword)
{
    const size_t k = std::strlen(keyword);
    for (const char *p = std::strchr(text, '\n'); p; p = std::strchr(p + 1, '\n'))
        if (std::strncmp(p + 1, keyword, k) == 0 && (p[1 + k] == 0 || p[1 + k] == '\n' || blank(p[1 + k])))
            return p + 1;
    return nullptr;
}

// The value of key: 1 read, 0 missing, -1 its line is damaged.
int value_state(const Imported_Section *section, const char *key, double *value)
{
    if (!section || !section->text || !key || section->text_length <= 0 || std::strlen(key) != 4)
        return 0;
    const char *p = keyword_at(section->text, "VALUES");
    if (!p)
        return 0;
    for (p = std::strchr(p, '\n'); p; p = std::strchr(p + 1, '\n')) {
        if (std::strncmp(p + 1, key, 4) != 0)
            continue;
        double v = 0;
        if (!value_line(p + 1, line_end(p + 1), &v))
            return -1;
        *value = v;
        return 1;
    }
    return 0;
}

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

// The centroid from the values record, 0 where a coordinate is missing; false where one is damaged.
bool centroid(const Imported_Section *s, double *ey, double *ez)
{
    *ey = *ez = 0.0;
    const int y = value_state(s, ".EY_", ey), z = value_state(s, ".EZ_", ez);
    if (y <= 0)
        *ey = 0.0;
    if (z <= 0)
        *ez = 0.0;
    return y >= 0 && z >= 0;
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
// The nodes found by their numbers: a table over the numbers where they lie close together (as a
// file numbers its nodes), else the numbers sorted; of two nodes of one number the last counts.
class Node_Index {
public:
    explicit Node_Index(const std::vector<Wall_Node> &nodes)
    {
        if (nodes.empty())
            return;
        long long lo = nodes[0].id, hi = lo;
        for (const Wall_Node &n : nodes) {
            lo = std::min<long long>(lo, n.id);
            hi = std::max<long long>(hi, n.id);
        }
        if (hi - lo <= 4 * static_cast<long long>(nodes.size()) + 64) {
            low_ = lo;
            table_.assign(static_cast<size_t>(hi - lo + 1), -1);
            for (size_t i = 0; i < nodes.size(); ++i)
                table_[static_cast<size_t>(nodes[i].id - lo)] = static_cast<int>(i);
            return;
        }
        sorted_.reserve(nodes.size());
        for (size_t i = 0; i < nodes.size(); ++i)
            sorted_.emplace_back(nodes[i].id, static_cast<int>(i));
        std::sort(sorted_.begin(), sorted_.end());
    }
    // The node's index, -1 for a number no node has.
    int find(int id) const
    {
        if (!table_.empty()) {
            const long long k = static_cast<long long>(id) - low_;
            return k < 0 || k >= static_cast<long long>(table_.size()) ? -1 : table_[static_cast<size_t>(k)];
        }
        const auto it = std::upper_bound(sorted_.begin(), sorted_.end(), std::make_pair(id, INT_MAX));
        return it == sorted_.begin() || std::prev(it)->first != id ? -1 : std::prev(it)->second;
    }

private:
    long long low_ = 0;
    std::vector<int> table_;
    std::vector<std::pair<int, int>> sorted_;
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
    const char *line = keyword_at(section->text, keyword);
    if (!line)
        return 0;
    const char *end = line_end(line);
    const char *next = *end && end[1] ? end + 1 : nullptr;
    if (count) {
        // The count is the rest of its own line and must fit the lines that follow.
        int c = 0;
        if (!keyword_line(line, end, keyword, &c) || c > lines_left(next))
            return 0;
        *count = c;
    }
    cursor = next;
    return 1;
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
    double v = 0;
    if (value_state(section, key, &v) != 1)
        return 0;
    if (value)
        *value = v;
    return 1;
}

int Section_Value_Damaged(const Imported_Section *section, const char *key)
{
    double v = 0;
    return value_state(section, key, &v) < 0 ? 1 : 0;
}

int Section_Item_Fields(const char *line, const char *kinds, double *values)
{
    if (!line || !kinds || !values)
        return 0;
    return item_fields(line, line_end(line), kinds, values) ? 1 : 0;
}

int Load_Section_Walls(const Imported_Section *section)
{
    if (wall_section.holds(section))
        return static_cast<int>(wall_lines.size());
    clear_walls();
    if (!section)
        return 0;
    double ey, ez;
    if (!centroid(section, &ey, &ez))
        return 0;
    int n_nodes = 0, n_lines = 0;
    if (!Find_Section_Keyword(section, "NODES", &n_nodes))
        return 0;
    std::vector<Wall_Node> nodes;
    nodes.reserve(static_cast<size_t>(n_nodes));
    for (int i = 0; i < n_nodes; ++i) {
        const char *line = Next_Section_Line();
        double f[3];
        if (!line || !Section_Item_Fields(line, "irr", f))
            return 0;
        const Wall_Node nd{static_cast<int>(f[0]), f[1] - ey, f[2] - ez};
        if (!std::isfinite(nd.y) || !std::isfinite(nd.z))
            return 0;
        nodes.push_back(nd);
    }
    const Node_Index index(nodes);
    if (!Find_Section_Keyword(section, "LINES", &n_lines))
        return 0;
    std::vector<Wall_Line> lines;
    lines.reserve(static_cast<size_t>(n_lines));
    for (int i = 0; i < n_lines; ++i) {
        const char *line = Next_Section_Line();
        double f[4];
        // a wall has a thickness: above 0
        if (!line || !Section_Item_Fields(line, "iiir", f) || !(f[3] > 0))
            return 0;
        const int a = index.find(static_cast<int>(f[1])), b = index.find(static_cast<int>(f[2]));
        if (a < 0 || b < 0)
            return 0;
        lines.push_back({static_cast<int>(f[0]), f[3], a, b});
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
    if (!centroid(section, &ey, &ez))
        return 0;
    int n = 0;
    if (!Find_Section_Keyword(section, "POLYS", &n))
        return 0;
    if (n > 99)
        n = 99;
    std::vector<std::vector<Poly_Point>> polys;
    for (int i = 0; i <= n; ++i) {
        const char *line = Next_Section_Line();
        double m = 0;
        if (!line || !Section_Item_Fields(line, "i", &m) || m < 0)
            return 0;
        std::vector<Poly_Point> pts;
        for (int j = 0; j < m; ++j) {
            line = Next_Section_Line();
            double f[4];
            if (!line || !Section_Item_Fields(line, "irrr", f))
                return 0;
            const Poly_Point p{f[1] - ey, f[2] - ez, f[3]};
            if (!std::isfinite(p.y) || !std::isfinite(p.z))
                return 0;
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

namespace {

// The lines of a text as [begin, end) pairs, without their LF.
using Text_Line = std::pair<const char *, const char *>;

struct Whole_Reader {
    std::vector<Text_Line> lines;
    size_t at = 0;
    int type = 0;
    std::unordered_set<int> node_ids;
    std::vector<int> wall_ends;
    std::unordered_set<std::string> keys;

    bool more() const { return at < lines.size(); }
    // an empty line, or one of blanks (a CR is no blank there: the LF of the writer's CR LF ends
    // every line, and a CR left before it is a damaged line end)
    bool is_blank(size_t i) const
    {
        for (const char *p = lines[i].first; p < lines[i].second; ++p)
            if (*p != ' ' && *p != '\t')
                return false;
        return true;
    }
    // The next line's fields, or false at the end of the text.
    bool item(const char *kinds, double *values)
    {
        if (!more())
            return false;
        const Text_Line &l = lines[at++];
        return item_fields(l.first, l.second, kinds, values);
    }
    bool object()
    {
        double v[4];
        if (!more())
            return false;
        // three integers, more may follow
        const Text_Line &numbers = lines[at++];
        size_t fields = 0;
        for (const char *p = numbers.first; p < numbers.second;) {
            while (p < numbers.second && blank(*p))
                ++p;
            const char *f = p;
            while (p < numbers.second && !blank(*p))
                ++p;
            if (f == p)
                break;
            if (!whole_int(f, p, &v[fields < 3 ? fields : 3]))
                return false;
            ++fields;
        }
        if (fields < 3 || (v[0] != 1 && v[0] != 2))
            return false;
        type = static_cast<int>(v[0]);
        while (more() && is_blank(at))
            ++at;
        if (!more())
            return false;
        const Text_Line &name = lines[at++];
        const char *p = name.first;
        while (p < name.second && blank(*p))
            ++p;
        if (name.second - p < 26 || static_cast<unsigned char>(p[0]) != 0xAE ||
            std::memchr(p + 1, 0xAF, 24) || static_cast<unsigned char>(p[25]) != 0xAF)
            return false;
        // the name is text: a control byte in it is damage (the writers put blanks in its place)
        for (int i = 1; i <= 24; ++i)
            if (static_cast<unsigned char>(p[i]) < 0x20 || p[i] == 0x7F)
                return false;
        for (p += 26; p < name.second; ++p)
            if (!blank(*p))
                return false;
        return true;
    }
    bool nodes(int n)
    {
        for (int i = 0; i < n; ++i) {
            double f[3];
            if (!item("irr", f) || !node_ids.insert(static_cast<int>(f[0])).second)
                return false;
        }
        return true;
    }
    bool walls(int n)
    {
        for (int i = 0; i < n; ++i) {
            double f[4];
            if (!item("iiir", f) || !(f[3] > 0))
                return false;
            wall_ends.push_back(static_cast<int>(f[1]));
            wall_ends.push_back(static_cast<int>(f[2]));
        }
        return true;
    }
    // The extended lines up to " -1", then the values line where one follows.
    bool extended_lines()
    {
        for (;;) {
            if (!more())
                return false;
            double f[17];
            if (item_fields(lines[at].first, lines[at].second, "i", f) && f[0] == -1) {
                ++at;
                break;
            }
            if (!item("iiiiirrrirrrrirri", f))
                return false;
        }
        if (!more() || is_blank(at) || !(digit(*lines[at].first) || blank(*lines[at].first)))
            return true;
        // the count and as many numbers
        double count = 0;
        const Text_Line &l = lines[at];
        const char *p = l.first;
        while (p < l.second && blank(*p))
            ++p;
        const char *f = p;
        while (p < l.second && !blank(*p))
            ++p;
        if (!whole_int(f, p, &count) || count < 0 || count > 10)
            return false;
        double values[11];
        return item(("i" + std::string(static_cast<size_t>(count), 'r')).c_str(), values);
    }
    bool polygons(int n, const char *point_kinds)
    {
        for (int i = 0; i <= n; ++i) {
            double m = 0;
            if (!item("i", &m) || m < 0)
                return false;
            for (int j = 0; j < m; ++j) {
                double f[4];
                if (!item(point_kinds, f))
                    return false;
            }
        }
        return true;
    }
    bool picture(int n)
    {
        if (type == 2)
            return polygons(n, "rr");
        for (int i = 0; i < n; ++i) {
            double f[5];
            if (!item("rrrrr", f))
                return false;
        }
        return true;
    }
    // Whether line i is the keyword line of a record.
    bool record_start(size_t i) const
    {
        static const char *const keywords[] = {"OBJECT", "NODES", "LINES", "NEWLINES", "POLYS", "PICTURE", "VALUES"};
        for (const char *k : keywords) {
            const size_t n = std::strlen(k);
            if (static_cast<size_t>(lines[i].second - lines[i].first) >= n && std::strncmp(lines[i].first, k, n) == 0 &&
                (lines[i].first + n == lines[i].second || blank(lines[i].first[n])))
                return true;
        }
        return false;
    }
    bool values()
    {
        while (more() && !record_start(at)) {
            if (!is_blank(at)) {
                double v = 0;
                const Text_Line &l = lines[at];
                if (!value_line(l.first, l.second, &v) || !keys.insert(std::string(l.first, 4)).second)
                    return false;
            }
            ++at;
        }
        return true;
    }
    bool read()
    {
        while (more() && is_blank(at))
            ++at;
        if (!more() || !keyword_line(lines[at].first, lines[at].second, "OBJECT", nullptr))
            return false;
        ++at;
        if (!object())
            return false;
        std::unordered_set<std::string> seen;
        while (more()) {
            if (is_blank(at)) {
                ++at;
                continue;
            }
            const Text_Line l = lines[at++];
            int n = 0;
            bool ok;
            if (keyword_line(l.first, l.second, "NODES", &n))
                ok = seen.insert("NODES").second && nodes(n);
            else if (keyword_line(l.first, l.second, "LINES", &n))
                ok = seen.insert("LINES").second && walls(n);
            else if (keyword_line(l.first, l.second, "NEWLINES", nullptr))
                ok = seen.insert("NEWLINES").second && extended_lines();
            else if (keyword_line(l.first, l.second, "POLYS", &n))
                ok = seen.insert("POLYS").second && n <= 99 && polygons(n, "irrr");
            else if (keyword_line(l.first, l.second, "PICTURE", &n))
                ok = seen.insert("PICTURE").second && picture(n);
            else if (keyword_line(l.first, l.second, "VALUES", nullptr))
                ok = seen.insert("VALUES").second && values();
            else
                ok = false;
            if (!ok)
                return false;
        }
        for (int id : wall_ends)
            if (!node_ids.count(id))
                return false;
        return true;
    }
};

}  // namespace

int Section_Text_Is_Whole(const char *text, long text_length)
{
    if (!text || text_length < 0 || std::memchr(text, 0, static_cast<size_t>(text_length)))
        return 0;
    // The text has LF line ends (the CR of each CR LF taken away): a CR left in it is a damaged
    // byte (a blank or a line end turned into one), and the writer ends its last line as every
    // other, so a text without that line end lost it to a damaged byte (a digit joined to the last
    // value: "184" read as "1847"). The text is judged to its end: a line end within its length
    // is no end of it.
    if (std::memchr(text, '\r', static_cast<size_t>(text_length)) ||
        (text_length > 0 && text[text_length - 1] != '\n'))
        return 0;
    Whole_Reader r;
    const char *end = text + text_length;
    for (const char *p = text; p < end;) {
        const char *nl = static_cast<const char *>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
        const char *e = nl ? nl : end;
        r.lines.emplace_back(p, e);
        p = nl ? nl + 1 : end;
    }
    // Blank lines lead the records; one at the end is a last value's digit turned into a line end
    // (".A__ 184" read as ".A__ 18").
    if (!r.lines.empty() && r.is_blank(r.lines.size() - 1))
        return 0;
    return r.read() ? 1 : 0;
}
