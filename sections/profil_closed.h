#pragma once
// Section values of standard shapes by closed forms, without the line model: the St. Venant
// torsion of a rectangle by its series, solid rectangles, circles and stacked rectangles, and the
// thin-walled standard families (I, T, U, L, Z, box, tube, welded I with unequal flanges) with the
// empirical torsion constants of rolled sections. Lengths in the caller's unit; results follow.

// The torsion modulus Wt of a rectangle a x b; its torsion constant through It. A side <= 0 gives
// It = 0 and 0.
double Torsion_Constant_Rectangle(double *It, double a, double b);

// Solid shapes: type 1 rectangle, 4 circle or tube, 2 and 3 stacked rectangles, 99 values given
// in m. out (n values, n up to 17; beyond 17 zeros): [0] A, [1] Wt, [2] Wy+, [3] Wy- (negative),
// [4] Wz+, [5] Wz- (negative), [6] Az, [7] Ay, [8] Iy, [9] Iz, [10] It, [11] 0, [12] centroid from
// the bottom, [13] -width/2, [14] width/2, [15] 0, [16] height. Returns 0.
// Stacked rectangles (2, 3) take the St. Venant torsion of their outline (the layers' series
// matched at their joints; one rectangle gives its own series) and the peak stress at the middle
// of its free faces, the singular re-entrant corners left out. Shear areas are V / tau_max of the
// elementary shear flow V Q / (I t) (2/3 A for a rectangle; a tube 3/4 A (R^2 + r^2) /
// (R^2 + R r + r^2), from the disc's 3/4 A to the thin tube's 1/2 A). Given values (99) with a
// modulus that is not finite give all 0.
// A shape with a dimension that is not positive (or not finite) gives all n values 0: never a
// section with a negative area.
int Section_Values_Solid_Shape(int type, const float dims[], double out[], int n);

enum { SVSP_FLAGS = 0, SVSP_VALUES = 2, SVSP_TORSION = 4 };

// Standard profiles: types 1 I, 2 T, 3 U, 4 box, 5 L, 6 Z, 7 tube, 13 welded I with unequal
// flanges. out[17]: [0] result flags (2 values set, 4 torsion set), [1] b, [2] h, [3] A, [4] y_c,
// [5] z_c, [6] It, [7] principal angle, [8] I about the axis across h, [9] I across b, [10]..[13]
// the moduli (+ then - side of h, + then - side of b). 1 for a known type; 0 for another type, null
// arguments, or dimensions that are not positive or do not fit (flanges across the depth, a web
// wider than a flange; then out is all 0). Torsion of open profiles: each wall by the rectangle's
// series (a free end as the series counts it, a joined one as the middle of a wall twice as long),
// so that stocky walls never count negative; the junction circle within the flange and the web.
// I, T and welded I never more than 1 % above the exact torsion of their sharp outline; U, L and Z
// never above their walls cut apart (each by its series, a lower bound) plus a corner term faded
// out over short overhangs, so that they stay below the sharp outline's torsion. A box adds
// the walls' own share to Bredt's cell (EN 10219-2, annex B).
int Section_Values_Standard_Profile(int type, const float dims[], int flags, double out[17]);
