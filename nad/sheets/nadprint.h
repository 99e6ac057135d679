#pragma once
// Printouts of the active national-annex set into an output list: per Eurocode part the values
// in force, restricted to the parameter groups that the calling program uses (the same
// visibility decisions as the edit sheets). Each writes nothing when its record is missing or
// the list is null.

#include <cstdio>

// EN 1995-1-1 / EN 1995-1-2: material, modification, deformation factors, deflection limits,
// crack factor, torsion, net final deflection, lateral-torsional buckling and the chapter table.
void Print_NAD_EC5(FILE *f);

// EN 1992: the title block and the chapter tables of EN 1992-1-1 (buildings), EN 1992-1-2 (fire,
// when the program uses it) and EN 1992-2 (bridges, likewise). Print_NAD_EC2 writes its title
// block whenever the list is open, runs the EC2 visibility decision and leaves the record test to
// the three tables, which use the flags it left.
void Print_NAD_EC2(FILE *f);
void Print_NAD_EC2_1_1(FILE *f);
void Print_NAD_EC2_1_2(FILE *f);
void Print_NAD_EC2_2(FILE *f);

// EN 1990: partial factors on actions and combination factors for buildings and bridges, each
// part only when relevant for the calling program.
void Print_NAD_EC0(FILE *f);

// EN 1993: one chapter table per standard (-1-1 with -1-2, -1-8, -1-5, -1-9, -6); Print_NAD_EC3
// writes the title block and calls the five sub-printouts, each of which decides its own rows.
void Print_NAD_EC3(FILE *f);
void Print_NAD_EC3_1(FILE *f);
void Print_NAD_EC3_1_8(FILE *f);
void Print_NAD_EC3_1_5(FILE *f);
void Print_NAD_EC3_1_9(FILE *f);
void Print_NAD_EC3_6(FILE *f);
// EN 1996-1-1 and EN 1999-1-1 partial factors.
void Print_NAD_EC6(FILE *f);
void Print_NAD_EC9(FILE *f);
