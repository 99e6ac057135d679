#pragma once
// Verification of one connection end to end: geometry, minimum spacings, slip modulus, k_mod,
// axial capacity and rope effect, the lateral design by fastener family and method, connectors,
// the bearing of aluminium plates and the design values.
//
// Returns 0 when the connection could be verified, else an error code whose text
// Get_Connection_Error_Text gives: the geometry check's codes (the result untouched), 8, 7, 6 for
// a pin that reaches too few shear planes or is too short, 158 / 159 when an embedding strength
// does not exist, 160 for a connector without catalogue data, 162 (CONNECTION_ERROR_INPUT) for a
// type, length, thickness, density, angle, partial factor or k_mod that is no finite number in
// its range (also a method other than 0, 1, 2) and for any result that would not be a finite number.
// The ranges (input_ranges.h): member thicknesses 0 < t <= 3 000 mm, lengths 0 .. 3 000 mm,
// diameters at most 500 mm (d above 0, else 4), member angles 0 .. 360 degrees, the fastener's
// axis and a staple's crown 0 .. 180 degrees, moisture 0 .. 100 %, n at least 1, partial factors
// not negative (above 0 for methods 1 and 2), f_u,k 0 < f_u,k <= 2 000 N/mm^2 where the record's
// own is read (steel_grade negative), and a k_mod given in the record (kmod_from_classes 0 and
// kmod not 0, which stands for "from the classes") 0 < k_mod <= 1.1. After a non-zero return the
// result is incomplete and must not be printed as a verification. The note lists are emptied at
// the start and hold each note of the check once, in the order it first came.
//
// Capacities per fastener and shear plane. The rope effect is counted once: in the exact methods
// inside the failure modes that allow it (the share of the governing mode stands in rope_share
// and is part of Fv_Rk), in the simplified method added to its capacity. The increases (1.2,
// staples 0.7) and the rope share come before the bearing cap of an aluminium plate, which is
// applied last on characteristic and design level.
//
// With the design-value method (method 2) Fv_Rd is the design routine's value, which counts the
// rope share on design level inside the design modes that allow it (from the axial design value
// F_ax,Rd; the share of the governing design mode stands in rope_share_d); the exact methods need
// positive partial factors gamma_M1, gamma_M2, gamma_Ms in the record. F_ax,Rd is the smaller of
// the design values of the timber (k_mod, gamma_M of connections) and of the fastener's steel in
// tension (gamma_M2 1.25).

#include "connections/connection.h"
#include "connections/result.h"

int Check_Connection(EC5_Connection connection, EC5_Connection_Result *result);

// Design note of the check: with an EC5 record, a nail driven without predrilling into timber of
// rho_k > 500 kg/m3, or of more than 6 mm (EN 1995-1-1 8.3.1.2).
constexpr int NOTE_NAIL_NOT_PREDRILLED = 165;

// Partial factor of the bearing of aluminium plates (EN 1999-1-1 gamma_M2). The host program sets
// it from the aluminium national-annex record; until then it is 1.25, the recommended value.
// A value that is not a positive finite number is ignored.
void Set_Connection_Alu_GammaM(double gamma);
double Get_Connection_Alu_GammaM();
