#pragma once
// Printouts of the active national-annex set into an output list: per Eurocode part the values
// in force, restricted to the parameter groups that the calling program uses (the same
// visibility decisions as the edit sheets). Each writes nothing when its record is missing or
// the list is null.

#include <cstdio>

// EN 1995-1-1 / EN 1995-1-2: material, modification, deformation factors, deflection limits,
// crack factor, torsion, net final deflection, lateral-torsional buckling and the chapter table.
void Print_NAD_EC5(FILE *f);
