#pragma once
// One fastener evaluated from scratch (densities, k_mod, penetration, axial capacity), whether
// the rope effect may be counted, and its share.
//
// The rope effect is counted after the axial capacity is known, and only in the failure modes
// that allow it (EN 1995-1-1 8.2.2(2), equations (8.6), (8.7), (8.9) to (8.13)): the modes with
// at least one plastic hinge or the rotation of the fastener, never the embedding modes in which
// the fastener does not deform. In every such mode the share is min(F_ax,Rk / 4, p x the mode's
// Johansen part), p by fastener kind (Rope_Effect_Factor); the lateral capacity is the minimum
// over the modes with their shares, and no share is added again to that minimum afterwards.
// The simplified method, which has no modes, adds Calc_Rope_Effect once to its capacity.

#include "connections/connection.h"
#include "connections/result.h"

// Zeroes the record, empties the note lists and fills densities, k_mod, penetration, the
// required thicknesses and the axial capacity. Always 0; input that no rule can use (as
// Axial_Input_Code, or a k_mod given in the record outside 0 < k_mod <= 1.1) leaves its code in
// r->code and nothing computed. With in_kN set only Fax_Rk and Fax_Rd come
// in kN; every other force of the record (the axial parts among them) stays in N. Check_Connection
// gives every force in kN.
int Calc_Fastener_Capacity(EC5_Connection c, EC5_Connection_Result *r);

// k_mod of both members from their materials, service classes and the load duration; a plate takes
// the other member's. Returns 0, or CONNECTION_ERROR_KMOD_1 (member 1) or CONNECTION_ERROR_KMOD_2
// (member 2) when a member's material has k_mod values but none for its service class and load
// duration (EN 1995-1-1 Table 3.1: P4 in service class 2, panels in class 3, ...); that member's
// k_mod is then 0. The service classes must lie in 1..3 and the duration in 0..5.
int Members_kmod(const EC5_Connection &c, double *kmod1, double *kmod2);

// 1 when the rope effect may be counted for this fastener and pair of members, else 0.
int Rope_Effect_Allowed(int type, int resin_coated, int predrilled, int mat1, int mat2);

// The limit p of the rope share as a part of the Johansen part (0.15 round nails with a record,
// 1.0 screws, 0.5 special nails, 0.25 bolts, ...), in the regime in force; 0 where the rope effect
// is not counted at all (dowels, connectors A1 and B1, glued joints).
double Rope_Effect_Factor(int type);

// Share of the rope effect in one failure mode (numbers of the equation labels: 1..10 timber to
// timber, 11..29 plates): 0 for the embedding modes 1, 2, 7, 8, 11, 13, 16, 19, 21, 23, 27 and the
// modes 25, 26 that follow no equation, else min(Fax / 4, p x johansen). A negative, zero or
// non-finite input gives 0.
double Rope_Share_of_Mode(int mode, double johansen, double Fax, double p);

// Share of the simplified method: min(F_ax / 4, p x Fv) with Fv the Johansen part of the lateral
// capacity (0.6 F_ax for Simpson CNA with a record); recomputes the axial capacity into r and
// stores the share in r->rope_share. 0 when Rope_Effect_Allowed says no or Fv is not a positive
// finite number.
double Calc_Rope_Effect(EC5_Connection c, double Fv, double t_pen, double fc90, EC5_Connection_Result *r);
