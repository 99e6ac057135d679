#pragma once
// Whether a connection may be designed at all: minimum thicknesses of the design rules and of the
// screw approvals, excluded fastener-material combinations, species, service classes and shear
// planes, the splitting thickness of nails driven without predrilling and the connector rules.

#include "connections/connection.h"

// Error codes of our own beside those of the design rules (texts in the connection messages).
constexpr int CONNECTION_ERROR_NO_CATALOGUE_ENTRY = 160;  // connector data not loaded or entry missing
constexpr int CONNECTION_ERROR_CLASSES = 161;             // service class or load duration out of range
constexpr int CONNECTION_ERROR_INPUT = 162;               // a length, density or angle not a finite number in range
constexpr int CONNECTION_ERROR_KMOD_1 = 167;              // no k_mod for member 1 in its service class and duration
constexpr int CONNECTION_ERROR_KMOD_2 = 168;              // no k_mod for member 2 in its service class and duration
// A toothed plate's timber side member thinner than 3 he (either member of a single-shear joint,
// the outer members of a double-shear one, beside a steel plate too): the minimum of the older
// rules and of the German annex, beside the 2.25 he of code 25 that every rule set asks.
constexpr int CONNECTION_ERROR_TOOTHED_SIDE_3HE = 170;

// The first rule that fails as its error code, 0 when every rule passes. Service classes (1..3)
// and the load-duration class (0..5) are checked before anything else, so that no table is
// indexed with them. A split ring (A1), which joins two timbers, beside a steel or aluminium
// plate gives 45 (the materials a connector may join) in every rule set.
int Check_Connection_Geometry(EC5_Connection connection);

// Listed screw diameters (4 .. 14 mm, within +-0.1): kind 1 the first column, any other kind the
// second; -1.0 for a diameter not listed.
double Screw_Diameter_Table(int kind, double d);
