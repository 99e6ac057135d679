// Polygon intersection with circles, lines, segments and other polygons; half-plane clipping;
// point location; length inside a polygon; sampled overlap area; self-intersections.

#include "support/geometry.h"
#include "support/geometry_detail.h"
#include "support/memory.h"
#include "support/sortround.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace geo_detail;

namespace {

// Points collected into the caller's arrays, which grow as needed.
class Collector {
public:
    Collector(double **px, double **py, int capacity) : px_(px), py_(py) { reserve(capacity); }
    void add(double x, double y)
    {
        if (count_ == capacity_)
            reserve(capacity_ < 4 ? 8 : capacity_ * 2);
        (*px_)[count_] = x;
        (*py_)[count_] = y;
        ++count_;
    }
    int count() const { return count_; }
    double last_x() const { return (*px_)[count_ - 1]; }
    double last_y() const { return (*py_)[count_ - 1]; }
    double x(int k) const { return (*px_)[k]; }
    double y(int k) const { return (*py_)[k]; }
    void drop_last() { --count_; }
    // Shrinks the arrays to the points found, or releases them when there are none.
    int shrink()
    {
        if (count_ == 0) {
            Safe_Free(px_);
            Safe_Free(py_);
        } else {
            *px_ = resized(*px_, count_);
            *py_ = resized(*py_, count_);
        }
        return count_;
    }

private:
    static double *resized(double *p, int n)
    {
        return static_cast<double *>(Safe_Realloc(p, sizeof(double) * static_cast<size_t>(n), 0));
    }
    void reserve(int capacity)
    {
        if (capacity < 1)
            capacity = 1;
        *px_ = resized(*px_, capacity);
        *py_ = resized(*py_, capacity);
        capacity_ = capacity;
    }
    double **px_;
    double **py_;
    int capacity_ = 0;
    int count_ = 0;
};

int edge_count(int n, int closed)
{
    if (n < 2)
        return 0;
    return closed ? n : n - 1;
}

inline int next_of(int k, int n) { return k + 1 == n ? 0 : k + 1; }

// Line_Edge_Intersection of the line with edge k.
int line_edge(const double LX[2], const double LY[2], const double *x, const double *y, int k,
              int n, double *ox, double *oy)
{
    const int j = next_of(k, n);
    const double EX[2] = {x[k], x[j]}, EY[2] = {y[k], y[j]};
    return Line_Edge_Intersection(ox, oy, LX, LY, EX, EY);
}

}  // namespace

int Circle_Polyline_Points(int n, const double *x, const double *y, int /*closed*/, double cx,
                           double cy, double r, double **px, double **py)
{
    if (!px || !py)
        return 0;
    Collector out(px, py, n > 1 ? 2 * (n - 1) : 1);
    if (x && y) {
        for (int k = 0; k + 1 < n; ++k) {
            const double X[2] = {x[k], x[k + 1]}, Y[2] = {y[k], y[k + 1]};
            double ox[2], oy[2];
            const int found = Circle_Segment_Points_All(cx, cy, r, X, Y, ox, oy);
            for (int q = 0; q < found; ++q)
                out.add(ox[q], oy[q]);
        }
    }
    return out.shrink();
}

int Circle_Polyline_Points_Fixed(int n, const double *x, const double *y, int /*closed*/,
                                 double cx, double cy, double r, double *out_x, double *out_y)
{
    if (n < 2 || !x || !y || !out_x || !out_y)
        return 0;
    int count = 0;
    for (int k = 0; k + 1 < n && count <= 9; ++k) {
        const double X[2] = {x[k], x[k + 1]}, Y[2] = {y[k], y[k + 1]};
        double ox[2], oy[2];
        const int found = Circle_Segment_Points_All(cx, cy, r, X, Y, ox, oy);
        for (int q = 0; q < found; ++q) {
            out_x[count] = ox[q];
            out_y[count] = oy[q];
            ++count;
        }
    }
    return count;
}

int Line_Polygon_Points(int n, const double *x, const double *y, int closed, const double LX[2],
                        const double LY[2], double **px, double **py)
{
    if (!px || !py)
        return 0;
    Collector out(px, py, n);
    if (x && y && LX && LY) {
        const int edges = edge_count(n, closed);
        for (int k = 0; k < edges; ++k) {
            double ox, oy;
            if (line_edge(LX, LY, x, y, k, n, &ox, &oy) != 1)
                continue;
            if (out.count() > 0 && Round_Decimals(std::fabs(ox - out.last_x()), 6) == 0 &&
                Round_Decimals(std::fabs(oy - out.last_y()), 6) == 0)
                continue;
            out.add(ox, oy);
        }
    }
    return out.shrink();
}

int Line_Polygon_Points_Fixed(int n, const double *x, const double *y, int closed,
                              const double LX[2], const double LY[2], double *out_x,
                              double *out_y)
{
    if (!x || !y || !LX || !LY || !out_x || !out_y)
        return 0;
    const SlopeLine line = slope_of(LX[0], LY[0], LX[1], LY[1]);
    const int edges = edge_count(n, closed);
    int count = 0;
    for (int k = 0; k < edges; ++k) {
        const int j = next_of(k, n);
        const SlopeLine edge = slope_of(x[k], y[k], x[j], y[j]);
        if (parallel(line, edge))
            continue;
        double X, Y;
        if (line.vertical) {
            X = LX[0];
            Y = edge.m * X + edge.b;
        } else if (edge.vertical) {
            X = x[k];
            Y = line.m * X + line.b;
        } else {
            X = (edge.b - line.b) / (line.m - edge.m);
            Y = line.m * X + line.b;
        }
        if (!within(X, x[k], x[j], 8) || !within(Y, y[k], y[j], 8))
            continue;
        if (count > 0 && equal_at(X, out_x[count - 1], 5) && equal_at(Y, out_y[count - 1], 5))
            continue;
        out_x[count] = X;
        out_y[count] = Y;
        if (++count == 10)
            break;
    }
    return count;
}

int Segment_Polygon_Points(int n, const double *x, const double *y, int closed, double sx1,
                           double sy1, double sx2, double sy2, double **px, double **py)
{
    if (!px || !py)
        return 0;
    Collector out(px, py, n);
    if (x && y) {
        const int edges = edge_count(n, closed);
        for (int k = 0; k < edges; ++k) {
            const int j = next_of(k, n);
            double ox, oy;
            if (Segment_Intersection(sx1, sy1, sx2, sy2, x[k], y[k], x[j], y[j], &ox, &oy) == 1)
                out.add(ox, oy);
        }
        if (closed && out.count() >= 2 && out.last_x() == out.x(0) && out.last_y() == out.y(0))
            out.drop_last();
    }
    return out.shrink();
}

int Segment_Polygon_Points_Fixed(int n, const double *x, const double *y, int closed, double sx1,
                                 double sy1, double sx2, double sy2, double *out_x,
                                 double *out_y)
{
    if (!x || !y || !out_x || !out_y)
        return 0;
    const int edges = edge_count(n, closed);
    int count = 0;
    for (int k = 0; k < edges && count < 10; ++k) {
        const int j = next_of(k, n);
        double ox, oy;
        if (Segment_Intersection(sx1, sy1, sx2, sy2, x[k], y[k], x[j], y[j], &ox, &oy) == 1) {
            out_x[count] = ox;
            out_y[count] = oy;
            ++count;
        }
    }
    return count;
}

int Polyline_Polygon_Points(int nA, const double *xA, const double *yA, int closedA, int nB,
                            const double *xB, const double *yB, int closedB, double **px,
                            double **py)
{
    if (!px || !py)
        return 0;
    Collector out(px, py, std::max(0, nA) + std::max(0, nB));
    if (xA && yA && xB && yB) {
        const int edges = edge_count(nA, closedA);
        double *wx = nullptr, *wy = nullptr;
        for (int k = 0; k < edges; ++k) {
            const int j = next_of(k, nA);
            const int found =
                Segment_Polygon_Points(nB, xB, yB, closedB, xA[k], yA[k], xA[j], yA[j], &wx, &wy);
            for (int q = 0; q < found; ++q) {
                if (q == 0 && out.count() > 0 && wx[0] == out.last_x() && wy[0] == out.last_y())
                    continue;
                out.add(wx[q], wy[q]);
            }
        }
        Safe_Free(&wx);
        Safe_Free(&wy);
    }
    return out.shrink();
}

int Clip_Polygon_Half_Plane(int n, const double *x, const double *y, const double LX[2],
                            const double LY[2], int *count, double **px, double **py)
{
    if (count)
        *count = 0;
    if (!px || !py || !count)
        return 0;
    Collector out(px, py, std::max(0, n) + 2);
    if (!x || !y || !LX || !LY || n < 1)
        return 0;
    const Frame f = frame_of(LX[0], LY[0], LX[1], LY[1]);
    int crossed = 0;
    for (int j = 0; j < n; ++j) {
        if (Round_Decimals((LX[0] - x[j]) * f.s + (y[j] - LY[0]) * f.c, 4) > 0)
            out.add(x[j], y[j]);
        double ox, oy;
        if (line_edge(LX, LY, x, y, j, n, &ox, &oy) == 1) {
            out.add(ox, oy);
            crossed = 1;
        }
    }
    *count = out.count();
    return crossed;
}

namespace {

// Distance of P from the segment A-E (from A where the segment has no length).
double distance_to_segment(double ax, double ay, double ex, double ey, double px, double py)
{
    const double dx = ex - ax, dy = ey - ay;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0;
    t = std::min(1.0, std::max(0.0, t));
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

}  // namespace

// The boundary (every edge and vertex within the tolerance) is decided first; inside and
// outside then follow from the crossings of a horizontal ray with the edges, each edge taken
// half-open in y, so that a ray through a vertex counts it once or not at all by the edges'
// sides alone: no ray needs turning and no edge of nearly the ray's slope is passed over.
int Point_in_Polygon(int n, const double *x, const double *y, double px, double py)
{
    if (n <= 0 || !x || !y)
        return 0;
    for (int a = 0; a < n; ++a) {
        const int e = next_of(a, n);
        if (distance_to_segment(x[a], y[a], x[e], y[e], px, py) < kTol)
            return 2;
    }
    bool inside = false;
    for (int a = 0; a < n; ++a) {
        const int e = next_of(a, n);
        if ((y[a] > py) == (y[e] > py))
            continue;
        const double crossing_x = x[a] + (py - y[a]) * (x[e] - x[a]) / (y[e] - y[a]);
        if (px < crossing_x)
            inside = !inside;
    }
    return inside ? 1 : 0;
}

double Length_Inside_Polygon(int n, const double *x, const double *y, int m, const double *X,
                             const double *Y)
{
    if (n < 1 || m < 1 || !x || !y || !X || !Y)
        return 0;
    double total = 0;
    std::vector<double> t;
    for (int k = 0; k < n; ++k) {
        const int p = k == 0 ? n - 1 : k - 1;
        const double ax = x[p], ay = y[p], bx = x[k], by = y[k];
        const double len = std::hypot(bx - ax, by - ay);
        if (!(len > 0))
            continue;
        // The segment is cut at every crossing with an edge, taken in order along the segment;
        // each piece lies wholly inside or outside, which its midpoint tells.
        t.assign({0.0, 1.0});
        for (int j = 0; j < m; ++j) {
            const int q = next_of(j, m);
            double cx, cy;
            if (Segment_Intersection(ax, ay, bx, by, X[j], Y[j], X[q], Y[q], &cx, &cy) != 1)
                continue;
            const double s = std::hypot(cx - ax, cy - ay) / len;
            t.push_back(std::min(1.0, std::max(0.0, s)));
        }
        std::sort(t.begin(), t.end());
        for (size_t i = 1; i < t.size(); ++i) {
            const double piece = (t[i] - t[i - 1]) * len;
            if (piece <= 0)
                continue;
            const double mid = (t[i] + t[i - 1]) / 2;
            if (Point_in_Polygon(m, X, Y, ax + mid * (bx - ax), ay + mid * (by - ay)) != 0)
                total += piece;
        }
    }
    return total;
}

int Overlap_Area_Sampled(int count_a, const double *x1, const double *y1, int count_b,
                         const double *x2, const double *y2, double *area, double *width,
                         double *height)
{
    double lo_x = kHuge, lo_y = kHuge, hi_x = -kHuge, hi_y = -kHuge;
    auto extend = [&](int n, const double *x, const double *y) {
        for (int i = 0; x && y && i < n; ++i) {
            lo_x = std::min(lo_x, x[i]);
            hi_x = std::max(hi_x, x[i]);
            lo_y = std::min(lo_y, y[i]);
            hi_y = std::max(hi_y, y[i]);
        }
    };
    extend(count_a, x1, y1);
    extend(count_b, x2, y2);
    const double W = hi_x - lo_x, H = hi_y - lo_y;
    double sum = 0;
    double cmin_x = kHuge, cmax_x = -kHuge, cmin_y = kHuge, cmax_y = -kHuge;
    // A common box without extent in x or y has no cells to sample (and its side ratio would
    // divide by zero).
    if (W > 0 && H > 0 && std::isfinite(W) && std::isfinite(H)) {
        int columns, rows;
        if (W > H) {
            rows = 100;
            columns = static_cast<int>(std::min(100 * W / H, 200.0));
        } else {
            columns = 100;
            rows = static_cast<int>(std::min(100 * H / W, 200.0));
        }
        if (columns >= 1 && rows >= 1) {
            const double dx = W / columns, dy = H / rows, cell = dx * dy;
            for (int j = 0; j < rows; ++j) {
                const double cy = lo_y + (j + 0.5) * dy;
                for (int i = 0; i < columns; ++i) {
                    const double cx = lo_x + (i + 0.5) * dx;
                    if (Point_in_Polygon(count_a, x1, y1, cx, cy) == 0 ||
                        Point_in_Polygon(count_b, x2, y2, cx, cy) == 0)
                        continue;
                    sum += cell;
                    cmin_x = std::min(cmin_x, cx);
                    cmax_x = std::max(cmax_x, cx);
                    cmin_y = std::min(cmin_y, cy);
                    cmax_y = std::max(cmax_y, cy);
                }
            }
        }
    }
    if (area)
        *area = sum;
    if (width)
        *width = cmax_x - cmin_x;
    if (height)
        *height = cmax_y - cmin_y;
    return sum > 0 ? 1 : 0;
}

double Overlap_Area(int count_a, const double *x1, const double *y1, int count_b,
                    const double *x2, const double *y2)
{
    double area = 0;
    Overlap_Area_Sampled(count_a, x1, y1, count_b, x2, y2, &area, nullptr, nullptr);
    return area;
}

int Count_Self_Intersections(int n, const double *x, const double *y, int closed)
{
    if (!x || !y || n < 2)
        return 0;
    int first_end, second_end;
    if (closed) {
        first_end = n - 2;
        second_end = n - 1;
    } else {
        if (n <= 2)
            return 0;
        first_end = n - 3;
        second_end = n - 2;
    }
    int count = 0;
    for (int k = 0; k <= first_end; ++k) {
        const int k2 = k + 1;
        const SlopeLine a = slope_of(x[k], y[k], x[k2], y[k2]);
        for (int i = k + 1; i <= second_end; ++i) {
            const int i2 = next_of(i, n);
            const SlopeLine b = slope_of(x[i], y[i], x[i2], y[i2]);
            if (parallel(a, b))
                continue;
            double X, Y;
            if (a.vertical) {
                X = x[k];
                Y = b.m * X + b.b;
            } else if (b.vertical) {
                X = x[i];
                Y = a.m * X + a.b;
            } else {
                X = (b.b - a.b) / (a.m - b.m);
                Y = a.m * X + a.b;
            }
            if (!within(X, x[k], x[k2], 5) || !within(Y, y[k], y[k2], 5) ||
                !within(X, x[i], x[i2], 5) || !within(Y, y[i], y[i2], 5))
                continue;
            const bool at_start = equal_at(X, x[k], 5) && equal_at(Y, y[k], 5);
            const bool at_end = equal_at(X, x[k2], 5) && equal_at(Y, y[k2], 5);
            if (!at_start && !at_end)
                ++count;
        }
    }
    return count;
}
