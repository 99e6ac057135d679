#pragma once
// Minimum spacings and end and edge distances of one dowel-type fastener or connector in one
// member. The caller compares the actual spacings with them; nothing is checked here.
//
// type: fastener type code; d: fastener diameter (for connectors the connector diameter d_c);
// d_b: bolt diameter of a connector; mat: Materialtyp of the member; rho: characteristic density
// [kg/m^3]; alpha: angle between force and grain [rad], 0 .. 2 pi; theta: angle between staple
// crown and grain [deg] (read for staples only). Outputs in mm, each may be null: a1 parallel,
// a2 perpendicular to the grain, a3t loaded end, a3c unloaded end, a4t loaded edge, a4c unloaded
// edge.
//
// Returns the rule code (2 / 10 nails and what is designed as nails, 3 / 13 staples, 4 / 9
// bolts, 5 / 8 dowels and fitted bolts, 7 / 18, 8 / 20, 9 / 21 connectors, with a national-annex
// record / without; 0 wood screws designed as bolts in LVL). A diameter that is not positive
// gives the error code 4, any other input that is not a finite number in its range (density,
// angle outside 0 .. 360 degrees, crown angle, bolt diameter of a connector) the error code 162;
// then every output is set to HUGE_VAL, so that no actual spacing can pass.
int Calc_Min_Spacings(int type, int predrilled, int fitted, int douglas_fir, int wide_edge_distance, int mat,
                      double rho, double d, double d_b, double alpha, double theta, double *a1, double *a2,
                      double *a3t, double *a3c, double *a4t, double *a4c);
