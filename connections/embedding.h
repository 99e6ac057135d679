#pragma once
// Characteristic embedding strengths of the members of a dowel-type connection [N/mm^2].
// d and thicknesses mm, densities kg/m^3 (characteristic), angles radians. The rules for nails
// (no angle) or for bolts (angle through k90) follow from fastener type, diameter, predrilling
// and whether a national-annex EC5 record is loaded.

// Both members in one call. fh1, fh2 may be null. user1, user2: user embedding formulas
// (c0 d^c1 t^c2 rho^c3, switch in the fifth slot) read for material type -999; may be null.
// Returns 159 (member 2 has no value), 158 (member 1 has none), 1008 (older rules set k90 = 1),
// or 0. The values are stored in every case.
int Calc_Embedding_Strength(double *fh1, double *fh2, int type, double d, int predrilled, double alpha1,
                            double alpha2, double t1, double t2, double rho1, double rho2, int mat1, int mat2,
                            int grade1, int grade2, const double *user1, const double *user2);

// One member without a partner: 158 when it has no value, 1008, or 0.
int Calc_Embedding_Strength_One(double *fh, double d, int type, int predrilled, double alpha, double t, double rho,
                                int mat, int grade, const double *user);

// A fastener whose axis is inclined to the grain, density capped at 550. kind 0, 1 or 2.
double Calc_Embedding_Strength_Inclined(int type, int kind, double rho, double d, int predrilled, double alpha,
                                        double beta, double eps);

// Diameter with which a fastener's embedding strength is evaluated: with an EC5 record the
// fastener's own d (EN 1995-1-1 (8.32) takes the bolt diameter); under the older rules a bolt
// (type 30) in a clearance hole takes d + 1.
double Embedding_Diameter(int type, double d, int fitted);

// 1 when the fastener is designed by the rules for bolts (angle to the grain through k90), 0 for
// the rules for nails; *predrilled_used receives the predrilling switch the nail rules use.
int Embedding_Uses_Bolt_Rules(int type, double d, int predrilled, int *predrilled_used);
