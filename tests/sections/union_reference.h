// The reference of the wall-union tests: area and second moments of a union of simple shapes,
// integrated without the section library (see union_values). Compiled once and optimised like the
// libraries: with fine fillet arcs its crossings of every edge pair were most of those tests' time.

#pragma once

#include <utility>
#include <vector>

namespace union_reference {

using Pt = std::pair<double, double>;  // (y, z)
using Shape = std::vector<Pt>;

struct Values {
    double area, i_y, i_z, i_t;
};

// Area and centroidal second moments of the union of shapes each of which every line y = const
// meets in one interval at most (rectangles, convex polygons, the region of a fillet). The union
// is integrated in slabs between all corners and all crossings of edges: within a slab every
// interval end runs linearly in y, so the union of the intervals at y is a piecewise polynomial
// in y without a break, and the 3-point Gauss-Legendre rule integrates it exactly (its degree is
// at most 3). Independent of the analysis: no outline, no clipping.
Values union_values(const std::vector<Shape> &shapes);

} // namespace union_reference
