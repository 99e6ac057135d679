#pragma once
// The union of plane polygons, for the outline of the extended section analysis. Plain types in
// and out, so that only dwqb_union.cpp compiles the polygon library.

#include <utility>
#include <vector>

using DWQB_Ring = std::vector<std::pair<double, double>>;  // (y, z) corners, not repeated at the end

// The union of the simple polygons `in` less the polygons `cut` (each a ring in either
// orientation; rings with fewer than three corners or without area are skipped) as rings whose
// signed areas add up to its area: every outer boundary counter-clockwise, every hole clockwise.
// Formed from the arrangement of the polygons' edges (many convex polygons round one point, whose
// edges nearly all cross, from their envelope about it: _Union_Of_Star); where that finds no consistent outline, by
// the polygon library for a model of a few thousand edges at most. False, with `out` empty, where
// neither gave a result that can be the union (a point within one of the polygons outside it and
// outside the cuts, less area than the largest polygon less the cuts, or more than all of them
// together).
bool _Union_Of_Polygons(const std::vector<DWQB_Ring> &in, const std::vector<DWQB_Ring> &cut,
                        std::vector<DWQB_Ring> &out);

// The union of convex polygons that share a point well inside all of them (walls through one node)
// as the upper envelope of their boundaries seen from that point, in n log n for n polygons
// however many of them cross: false, with `out` empty, where a polygon is not convex, where they
// share no such point, or where regions are cut away.
bool _Union_Of_Star(const std::vector<DWQB_Ring> &in, const std::vector<DWQB_Ring> &cut, std::vector<DWQB_Ring> &out);

// The same union through the arrangement of the polygons' edges alone (without the checks of
// _Union_Of_Polygons): false where the edges do not form a consistent planar graph.
bool _Union_By_Arrangement(const std::vector<DWQB_Ring> &in, const std::vector<DWQB_Ring> &cut,
                           std::vector<DWQB_Ring> &out);
