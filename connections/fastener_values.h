#pragma once
// Characteristic values of fasteners as functions of the diameter: yield moments, tensile
// capacities of approved screws, embedding strengths of timber and boards, the thread diameter of
// bolts, the bearing of bolts in steel plates and the spacings of approved screws with drill
// tips. N, mm, Nmm; angles in radians. Diameter thresholds are inclusive.
//
// Refusals: a diameter, thickness, density or f_u that is not a finite number in the ranges of
// input_ranges.h (above 0; at most 500 mm, 3 000 mm, 10 000 kg/m^3, 2 000 N/mm^2), or an angle
// that is none, gives 0 (no yield moment, no embedding strength, no bearing); the spacings of a
// bolt in a steel plate are then HUGE_VAL, so that no actual spacing passes.

#include "connections/connection.h"

// f_u,k of a fastener's steel [N/mm^2]: a listed grade's f_u of the thickness band of the diameter
// d (EN 1993-1-1 Table 3.1, a round bar's thickness being its diameter), else the record's f_u,k.
double Fastener_Steel_fu(const EC5_Connection &c, double d);

// Yield moments [Nmm].
double Calc_My_Pin(double d, double fu);          // 0.3 fu d^2.6 (round nails, dowels, bolts)
double Calc_My_Square_Nail(double d, double fu);  // 0.45 fu d^2.6 (square and grooved nails)
double Calc_My_Wood_Screw(double d, double fu);   // 0.15 fu d^2.6
// Effective diameter of a wood screw loaded laterally (EN 1995-1-1 8.7.1): the nominal d where the
// smooth shank reaches at least 4 d into the member that holds the point, else 1.1 times the core
// diameter d1; 0 where it needs a core that is not given (d1 not between 0 and d).
double Wood_Screw_Effective_Diameter(double d, double d1, double shank_in_point_member);
double Calc_My_Staple(double d);                  // EC5 record: 240 d^2.6 (EN (8.29)); older rules 150 d^3
double Get_My_Simpson_CSA(double d, int variant);
double Get_My_Spax(double d);
double Get_My_Spax_Reduced(double d);
double Get_My_Assy(double d);
double Get_My_Assy_Reduced(double d);

// Tensile capacities of approved screws [N].
double Get_Ftens_Spax(double d);
double Get_Ftens_Spax_Reduced(double d);
double Get_Ftens_Assy(double d, int full_thread);
double Get_Ftens_Assy_Reduced(double d);

// Stress diameter of a bolt's thread.
double Bolt_Thread_Diameter(double d);

// Tensile stress area A_s [mm^2] of a metric bolt of nominal diameter d after ISO 898-1,
// pi/4 (d - 0.9382 P)^2 with the coarse pitch P of ISO 261 (M12: 84.3 mm^2), and the bolt's
// characteristic tensile capacity F_t,Rk = 0.9 f_ub A_s [N] of EN 1993-1-8 Table 3.4.
double Bolt_Stress_Area(double d);
double Calc_Ft_Bolt(double d, double fub);

// Embedding strengths [N/mm^2].
double Calc_fh_Timber(double d, double rho, int predrilled);
double Calc_fh_Plywood(double d, double rho, int predrilled);
double Calc_fh_Board(double d, double t, int bolt);
double Calc_fh_Hardboard(double d, double t);
double Calc_fh_Gypsum_Board(double d, double t);
double Calc_fh_37(double d);
double Calc_fh_Inclined_Screw(double d, double rho, double phi1, double phi2, double phi3);

// Bolts in steel plates (hole d0 = d when fitted, else the normal clearance hole of
// Bolt_Hole_Diameter: d + 1 below 16 mm, d + 2 up to 24 mm, d + 3 above).
void Calc_Steel_Plate_Min_Spacings(double d, int fitted, double *p1, double *e1, double *e2, double *p2);
double Calc_Steel_Alpha_b(double d, int fitted);
double Calc_Steel_k1(double d, int fitted);
double Calc_Steel_Bearing(double d, int fitted, double F, double *k1, double *alpha_b);
double Calc_Steel_Bearing_Resistance(double d, double fu, int fitted, double t, double unused_1, double unused_2,
                                     double *k1, double *alpha_b);

// Minimum spacings of approved screws with drill tips; 1 when written, 0 when the rule does not
// apply (predrilled, not solid timber or glulam, or another tip).
int Calc_Assy_Drill_Tip_Spacings_A(EC5_User_Screw screw, int predrilled, int mat, double alpha, double *a1,
                                   double *a2, double *a3t, double *a3c, double *a4t, double *a4c);
int Calc_Assy_Drill_Tip_Spacings_B(EC5_User_Screw screw, int predrilled, int mat, double alpha, double *a1,
                                   double *a2, double *a3t, double *a3c, double *a4t, double *a4c);
