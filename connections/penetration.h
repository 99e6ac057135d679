#pragma once
// How far a driven fastener reaches into the members of a two- or three-member joint, how many
// shear planes it anchors, and whether nails driven from both sides into one middle member are
// acceptable. Lengths mm, angles degrees. Notes go to the connection note lists.

// Penetration case: 0 ends in member 1; 1, 2 the point ends in member 2; 3 ends in the third
// member; 4 passes every member it is meant to reach. pen and anchored may be null. The angle
// between axis and joint plane counts by the size of its sine (-90 and 270 degrees are square to
// the joint). A diameter or length that is not above zero, a negative thickness or any value that
// is not a finite number gives case 0 with no depth and nothing anchored, and no note.
int Calc_Penetration(int planes, double d, double l, double angle, double t1, double t2, double *pen,
                     int *anchored);

// 0 (not acceptable) also for a diameter or length not above zero, a negative thickness or a value
// that is not a finite number; the inclined check then writes zero into all six outputs.
int Check_Two_Sided_Nailing(double t1, double t2, double t3, int separate, double l, double d);

int Check_Two_Sided_Nailing_Inclined(double t1, double t2, double t3, int separate, double l1, double d1,
                                     double angle1, double *pen1, int *planes1, int *state1, double l2,
                                     double d2, double angle2, double *pen2, int *planes2, int *state2);

// Minimum anchorage length: 4 d, or d with a national-annex record whose flag is 0.
double Min_Anchorage(double d);

// True when the length a reaches the length b: a >= b, where lengths that differ by less than a
// micrometre (or a millionth of their size) count as equal, so that a fastener cut to t1 + t2
// ends at the far face and a penetration of 4 d computed as l - t1 counts as 4 d.
bool Length_Reaches(double a, double b);
