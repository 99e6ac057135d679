#pragma once
// Characteristic axial (withdrawal) capacity F_ax,Rk [N] of one dowel-type fastener of a
// connection, and the compression (buckling) values of approved screws.
//
// Calc_Axial_Capacity_EC5 applies while a national-annex record is loaded (EN 1995-1-1, with the
// German annex when the record's flag is non-zero), Calc_Axial_Capacity_DIN while none is
// loaded (older national rules); callers choose by the pointer EC5_NAD_Parameters. t_pen is the
// point-side penetration [mm], fc90 the compression strength perpendicular to the grain under a
// washer [N/mm^2]. Both write the axial fields of the result record; the older-rules routine
// takes the member densities from the record (rho1, rho2), the other computes them. In double
// shear a point that passes the middle member lies in the third member, which has member 1's
// values: its withdrawal takes member 1's density.
//
// A rejected input stores its code in r->code and returns 0: the design rules' codes (163 and
// 164 below among them), 4 for a diameter that is not positive, 162 for a penetration,
// thickness, length, angle (outside 0 .. 360 degrees), density, strength, group size or partial
// factor that is not a finite number in its range (input_ranges.h: member thicknesses above 0,
// lengths and penetrations at most 3 000 mm, diameters at most 500 mm, f_u,k of a record without
// steel grade 0 < f_u,k <= 2 000 N/mm^2, moisture 0 .. 100 %, n at least 1). No capacity is ever
// computed from a division by zero or passed on as NaN.

#include "connections/connection.h"
#include "connections/result.h"

// Notes of the EN rules that leave a screw without axial part, stored in the result's code and
// appended to the design notes: the withdrawal formula (8.38) to (8.40) outside 6 <= d <= 12 mm
// or 0.6 <= d1/d <= 0.75 without a declared f_ax,k; a head without washer or steel plate whose
// pull-through (8.40b) needs a declared f_head,k.
constexpr int AXIAL_NOTE_SCREW_OUTSIDE_FORMULA = 163;
constexpr int AXIAL_NOTE_NO_HEAD_VALUE = 164;
// A staple under the EN rules: its legs withdrawn as smooth nails, the crown's pull-through, for
// which the standard has no parameter, not counted.
constexpr int AXIAL_NOTE_STAPLE_CROWN = 166;
// A wood screw whose axis lies at less than 30 degrees to the grain: (8.38) holds from 30
// degrees (EN 1995-1-1 8.7.2(4)), so the screw gets no axial part.
constexpr int AXIAL_NOTE_SCREW_BELOW_30_DEGREES = 169;

double Calc_Axial_Capacity_EC5(EC5_Connection c, double t_pen, double fc90, EC5_Connection_Result *r);
double Calc_Axial_Capacity_DIN(EC5_Connection c, double t_pen, double fc90, EC5_Connection_Result *r);

// Buckling of an approved screw under compression (SPAX 11..13, 44; ASSY 14, 15, 43): fills the
// buckling block of the record and changes no capacity. The screw's withdrawal resistance that
// it compares with carries the density factor (rho/350)^0.8 of the point-side member, as the
// withdrawal capacity does; kappa_c follows EN 1993-1-1 buckling curve c (imperfection 0.49).
void Calc_Screw_Buckling(EC5_Connection c, double t_pen, EC5_Connection_Result *r);

// Shared input check of the axial routines: 0, 4 or 162 (see above).
int Axial_Input_Code(const EC5_Connection &c, double t_pen, double fc90);
