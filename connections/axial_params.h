#pragma once
// Strength parameters of axially loaded fasteners: withdrawal parameters (N/mm^2 on d x length),
// head pull-through parameters (N/mm^2 on the head area), bearing areas of washers and of steel
// plates acting as washers, and the factor of nails in a row. Densities are characteristic
// [kg/m^3], lengths mm. Three rule regimes follow the national-annex pointer: none loaded (older
// national rules), loaded with flag 0 (EN 1995-1-1 recommended values), flag non-zero (EN with
// the German annex). A density or diameter that is not a positive finite number, or a moisture
// content outside 0 .. 100 %, gives 0; so does a washer diameter or member thickness that is no
// finite number (the head parameters).

double Calc_Fax_Nail(int type, double moisture, int predrilled, int predrilled_to_core, double rho);
double Calc_Fax_Screw(int type, double rho, double d);
double Get_Fax_Assy(double d);
double Get_Fax_Spax(double d);
double Calc_Fhead_Nail(int type, int fhead_reduced, double rho);
double Calc_Fhead_Screw(int type, int mat, double rho, double t, double dk, int washer);
double Calc_Fhead_Assy(double dk, double dw, double d1, double t, int mat);
double Calc_Fhead_Assy_No_Washer(double dk, double d1, double t, int mat);
double Calc_Fhead_Spax(int type, int head, double dk, double d1, double dw, double t, int mat);
double Calc_Fhead_Spax_Washer_Flag(int type, int head, double dk, double d1, int washer, double t, int mat);

// Areas [mm^2].
double Washer_Annulus_Area(double d, double dw);   // (dw^2 - (d+1)^2) pi/4
double Plate_Washer_Area(double d, double t);      // (min(4d, 12t)^2 - (d+1)^2) pi/4
// Bearing area of a bolt washer: with a record the washer's own annulus around a hole of d + 1
// (Washer_Annulus_Area, the area the EN bolt path takes; 0 for a washer no wider than that hole);
// under the older rules the washer stretched along the grain to 4 d (at most 30 mm a side), its
// diameter counted up to 4 d, less its hole (that of the standard washer of the bolt, d + 2 for
// others), and 0 for a washer no wider than that hole. Never falls as the washer grows.
double Washer_Bearing_Area(double d, double dw);

// Nails in a row along the grain at spacing a1.
double Calc_Nail_Row_Factor(double d, double a1, int predrilled);

// Member kinds shared by the axial routines.
bool Axial_Is_Panel(int mat);        // 4..11, 18, 19, -13..-10
bool Axial_Is_Plate(int mat);        // steel or aluminium plate (12, 16)
bool Axial_Is_Special_Nail(int type);  // 16..24, 34..42
