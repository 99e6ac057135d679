#pragma once
// Exact verification of one dowel-type fastener by the failure modes of the Johansen theory
// (EN 1995-1-1 8.2.2 and 8.2.3): timber or panel members on both sides, a steel or aluminium
// plate as member 1 (thin, thick or in between) and a plate as member 2 (always thick).
//
// The characteristic routines compare the modes on design level, each mode divided by its own
// factor (older rules: 1.3 embedding, 1.2 one hinge, 1.1 two hinges) or by the annex record's
// gamma_M of connections, and report the governing value on characteristic level; with the
// design-value method (method 2) nothing is divided. The design twins evaluate the same modes
// with design embedding strengths k_mod f_h / gamma_M and yield moment M_y / gamma_M,s and take
// the plain minimum.
//
// Rope effect: a characteristic routine counts it when r->rope_share holds a positive value on
// entry (the caller's way of saying that the rope effect is wanted and allowed) and r->Fax_Rk
// holds the axial capacity. Every mode then gets Rope_Share_of_Mode(mode, its Johansen part,
// Fax_Rk, Rope_Effect_Factor(type)) -- embedding modes none -- and on return r->rope_share is
// the share contained in Fv_Rk (never to be added again). The design twins count it alike on
// design level when r->rope_share_d holds a positive value on entry: every mode that carries a
// share gets Rope_Share_of_Mode(mode, its design Johansen part, r->Fax_Rd, ...), and on return
// r->rope_share_d is the share contained in Fv_Rd.
//
// Embedding strengths that are not positive (<= 0.001 N/mm^2, codes 158 member 1, 159 member 2)
// stop the evaluation: the characteristic routines store the code in r->code and give capacity 0
// and mode 0, the design twins return the code. A partial factor or k_mod that is not a positive
// finite number (k_mod at most 1.1) makes the design twins return CONNECTION_ERROR_INPUT. Input
// outside the ranges of input_ranges.h (f_u,k 0 < f_u,k <= 2 000 N/mm^2, diameters at most
// 500 mm, thicknesses and lengths at most 3 000 mm), or a failure mode that would not be a finite
// number, gives CONNECTION_ERROR_INPUT the same way: in r->code with capacity 0 from the
// characteristic routines, as the return value of the design twins.
//
// Mode numbers: 1..6 (8.6) a..f, 7..10 (8.7) g, h, j, k; plates 11..29 as Get_Equation_Label.
// Lengths mm, angles of the timber routines radians (alpha1, alpha2) and degrees (axis angle).

#include "connections/connection.h"
#include "connections/result.h"

#include <cstdint>

int64_t Calc_Johansen_Timber(int method, int planes, double d, double l, double angle, int predrilled,
                             int reduced_steel, int fitted, int thread, int type, double alpha1, double alpha2,
                             double t1, double t2, double rho1, double rho2, int mat1, int mat2, int grade1,
                             int grade2, double fu, const double *user1, const double *user2,
                             EC5_Connection_Result *r);
int Calc_Johansen_Timber_Design(double gM1, double gM2, double gMs, double kmod1, double kmod2, int planes, double d,
                                double l, double angle, int predrilled, int reduced_steel, int fitted, int thread,
                                int type, double alpha1, double alpha2, double t1, double t2, double rho1,
                                double rho2, int mat1, int mat2, int grade1, int grade2, double fu,
                                const double *user1, const double *user2, EC5_Connection_Result *r);

// Plate as member 1 (mat1 12 steel, 16 aluminium); t1 the plate, t2 the timber.
int64_t Calc_Johansen_Steel(EC5_Connection c, EC5_Connection_Result *r);
int Calc_Johansen_Steel_Design(EC5_Connection c, EC5_Connection_Result *r);

// Plate as member 2; the member values are those of the timber member (alpha radians).
int64_t Calc_Thick_Plate_Capacity(int method, double d, int type, int predrilled, int reduced_steel, int thread,
                                  int fitted, double alpha, double t, double rho, int mat, int grade, double fu,
                                  EC5_Connection_Result *r);
int Calc_Thick_Plate_Capacity_Design(double gM1, double gM2, double gMs, double kmod, double d, int type,
                                     int predrilled, int reduced_steel, int thread, int fitted, double alpha,
                                     double t, double rho, int mat, int grade, double fu, EC5_Connection_Result *r);

// The mode of a 64-bit mode result.
inline int Johansen_Mode(int64_t v) { return static_cast<int>(v >> 32); }
