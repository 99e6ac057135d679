// Saint-Venant torsion of a section with one hole by finite differences, a reference made without
// the section library: Prandtl's stress function phi = phi0 + c phi1 with laplace(phi0) = -2,
// phi0 = 0 on both outlines, laplace(phi1) = 0, phi1 = 0 on the outer and 1 on the inner outline.
// The hole's constant c makes the torsion constant stationary (Bredt's condition round the hole):
// I_t(c) = 2 int phi0 + 4 c (int phi1 + A_hole) - c^2 D, D = int |grad phi1|^2, so that
// I_t = 2 int phi0 + 4 (int phi1 + A_hole)^2 / D. The grid and its boundary treatment are those of
// prandtl_torsion.h (Shortley-Weller at the outline crossings); D is the grid's Dirichlet energy.

#pragma once

#include "tests/sections/prandtl_torsion.h"

#include <vector>

namespace prandtl {

// I_t of the region inside `outer` and outside `hole` (the hole wholly inside) on a grid of h.
double hollow_torsion_constant(const std::vector<Point> &outer, const std::vector<Point> &hole, double h);

// The stress function's value round the hole (for G theta = 1, where phi = 0 on the outer
// outline): the flow of the cell round it. Extrapolated from the grids h and h/2.
double hollow_hole_value(const std::vector<Point> &outer, const std::vector<Point> &hole, double h);

// I_t of the region inside `outer` and outside the `holes` (each wholly inside, apart from the
// others), phi = c_k on hole k with c found from Bredt's condition round every hole; Richardson's
// extrapolation of the grids h and h/2.
double holes_torsion_constant_extrapolated(const std::vector<Point> &outer, const std::vector<std::vector<Point>> &holes,
                                           double h);

// Richardson's extrapolation of the grids h and h/2.
double hollow_torsion_constant_extrapolated(const std::vector<Point> &outer, const std::vector<Point> &hole,
                                            double h);

} // namespace prandtl
