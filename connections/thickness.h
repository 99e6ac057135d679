#pragma once
// Yield moment of the simplified method and the required thicknesses from which a member gives
// the full lateral capacity, and the factor eta by which a thinner member or a short penetration
// reduces it. d and thicknesses mm, f_u,k N/mm^2, densities kg/m^3, member angles radians, the
// fastener axis angle degrees. `user1`, `user2`: user embedding formulas (may be null).

// Yield moment M_y,k [Nmm] of the simplified method. `screw_60`: wood screws take 60 d^2.6
// (else 0.3 f_u,k d^2.6).
double Required_Thickness_My(int type, int reduced_steel, double d, int thread, double fu, bool screw_60);

double Calc_Required_Thickness_Steel(int type, int predrilled, int reduced_steel, double d, int fitted, int thread,
                                     double alpha, double fu, double t, double rho, int mat, int grade1,
                                     int grade2, const double *user1, const double *user2);
double Calc_Required_Thickness(int type, int predrilled, int reduced_steel, double d, int fitted, int thread,
                               double alpha1, double alpha2, double x, double fu, double t1, double t2, double rho1,
                               double rho2, int mat1, int mat2, int grade1, int grade2, const double *user1,
                               const double *user2);
double Calc_Required_Thickness_1(double d, int type, int predrilled, int reduced_steel, int fitted, int thread,
                                 double alpha1, double alpha2, double x, double fu, double t1, double t2,
                                 double rho1, double rho2, int mat1, int mat2, int grade1, int grade2,
                                 const double *user1, const double *user2);
double Calc_Required_Thickness_2(double d, int type, int predrilled, int reduced_steel, int fitted, int thread,
                                 double alpha1, double alpha2, double x, double fu, double t1, double t2,
                                 double rho1, double rho2, int mat1, int mat2, int grade1, int grade2,
                                 const double *user1, const double *user2);
double Calc_Required_Thickness_Middle(int planes, double d, double l, double angle, int type, int predrilled,
                                      int reduced_steel, int fitted, int thread, double alpha1, double alpha2,
                                      double x, double fu, double t1, double t2, double rho1, double rho2, int mat1,
                                      int mat2, int grade1, int grade2, const double *user1, const double *user2);
double Calc_Required_Thickness_Thin_Plate(double d, int type, int predrilled, int reduced_steel, int fitted,
                                          int thread, double alpha, double x, double fu, double t, double rho,
                                          int mat, int grade, const double *user1, const double *user2);
double Calc_Required_Thickness_Thick_Plate(double d, int type, int predrilled, int reduced_steel, int fitted,
                                           int thread, double alpha, double x, double fu, double t, double rho,
                                           int mat, int grade, const double *user1, const double *user2);

// Thickness and penetration factor of a pin-type fastener; returns the penetration case (0 for
// dowels, bolts, connectors and unknown types, without writing any output). Outputs may be null.
int Calc_Lateral_Capacity(int type, double fu, int planes, double d, double l, double angle, int predrilled,
                          int reduced_steel, int bolt_switch, int unused, double t1, double t2, double rho1,
                          double rho2, int mat1, int mat2, int grade1, int grade2, const double *user1,
                          const double *user2, double *penetration, int *anchored, double *eta, double *t1_req,
                          double *t2_req);
