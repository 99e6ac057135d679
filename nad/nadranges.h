#pragma once
// The values a national-annex parameter can take, by what the parameter is, and the check of a
// loaded set against them. The parameter sheets refuse a typed value outside its range; a set
// file that already holds one (written by hand, by another program or by an older version) has
// each such value replaced by its built-in value when it is loaded, and the user is told which.
// The upper bounds lie far above every annex's value and keep a number inside its column.

#include "nad/nadec0.h"
#include "nad/nadec2.h"

#include <cstddef>
#include <string>
#include <vector>

struct NAD_Parameter_Set;

struct NAD_Range {
    double lower, upper;
    int lower_open;  // the lower bound itself is refused
};
// A partial factor of a resistance or a material, and of an unfavourable action: none is below
// 1.0, neither recommended nor in an annex (EN 1992-1-1 Table 2.1N gamma_C 1.5 and 1.2
// accidental, gamma_S 1.15 and 1.0, 2.4.2.4 (2) 1.0, 5.8.6 (3) gamma_cE 1.2, 6.8.4 (1)
// gamma_F,fat 1.0; EN 1992-1-2 and EN 1993-1-2 gamma_M,fi 1.0; EN 1993-1-1 6.1 gamma_M0 1.00,
// gamma_M1 1.00, gamma_M2 1.25; EN 1993-1-8 Table 2.1 and EN 1993-1-9 Table 3.1 from 1.0 up).
// Below 1 a factor lessens the safety it stands for (0.5 halves it).
constexpr NAD_Range NAD_PARTIAL_FACTOR{1.0, 10.0, 0};
// gamma_F,inf stands for a favourable action and may be below 1 (0.9 for equilibrium, 0 for a
// variable action); so may gamma_F,sup of an action that its situation does not hold (the
// accidental action in the persistent situation: 0, never used).
constexpr NAD_Range NAD_LOAD_FACTOR{0.0, 10.0, 0};
// gamma_F,sup of an action its situation holds: EN 1990 Table A1.2(B) 1.35 and 1.5, A2.4(B) 1.35
// to 1.5, 1.0 in the accidental, seismic and serviceability situations.
constexpr NAD_Range NAD_UNFAVOURABLE_LOAD_FACTOR{1.0, 10.0, 0};
constexpr NAD_Range NAD_COMBINATION_FACTOR{0.0, 1.0, 0};    // psi
constexpr NAD_Range NAD_RAIL_COMBINATION_FACTOR{-1.0, 1.0, 0};  // psi1 of railway bridges: a negative
                                                                // value marks the rows whose psi1 is
                                                                // the factor a
constexpr NAD_Range NAD_KMOD{0.0, 1.1, 1};                  // EN 1995-1-1 Table 3.1 ends at 1.1
constexpr NAD_Range NAD_POSITIVE_FACTOR{0.0, 10.0, 1};
constexpr NAD_Range NAD_FACTOR{0.0, 10.0, 0};               // factors >= 0
constexpr NAD_Range NAD_FRACTION{0.0, 1.0, 0};              // a factor between two bounds: 0 <= x <= 1
// No annex sets a timber material's gamma_M below 1.0, and EN 1995-1-1 Table 3.2's smallest k_def
// is 0.6: a value below is a set that contradicts the standard, however it was written.
constexpr NAD_Range NAD_TIMBER_PARTIAL_FACTOR{1.0, 10.0, 0};
constexpr NAD_Range NAD_KDEF{0.6, 10.0, 0};
// A material's partial factor of masonry and aluminium: EN 1996-1-1 2.4.3 and 2.4.4 and EN 1999-1-1
// 6.1.3 and 8.1.1 recommend none below 1.0 (the serviceability factors are 1.0), and no annex goes
// below; 0.5 would halve the safety of every design.
constexpr NAD_Range NAD_MATERIAL_PARTIAL_FACTOR{1.0, 10.0, 0};
constexpr NAD_Range NAD_REDUCTION_FACTOR{0.0, 1.0, 1};      // k_cr, alpha, beta: 0 < k <= 1
constexpr NAD_Range NAD_SPAN_DIVISOR{1.0, 999.0, 0};        // l / divisor
constexpr NAD_Range NAD_COVER_CM{0.0, 10.0, 0};             // concrete cover and its additions, held in cm
constexpr NAD_Range NAD_INCLINATION_DIVISOR{1.0, 99999.0, 0};  // EN 1992-1-1 5.2 (5): 1/theta0
constexpr NAD_Range NAD_SHAPE_MAX{1.0, 10.0, 0};  // k_shape = min(1 + c h/b, maximum) >= 1
constexpr NAD_Range NAD_POSITIVE_CONSTANT{0.0, 100.0, 1};   // EN 1999-1-1 (6.15): C > 0
// EN 1992-1-1 5.8.3.1 (1): lambda_lim or the factor of its formula over 1/sqrt(n), 20 A B C =
// 10.78 recommended, 16 and 25 in the German annex.
constexpr NAD_Range NAD_SLENDERNESS_LIMIT{0.0, 100.0, 1};

// 1 when v is a finite number inside r.
int NAD_In_Range(double v, NAD_Range r);
// The range as the messages write it: "0 < Wert <= 1.1".
std::string NAD_Range_Text(NAD_Range r);

// The EN 1990 record's doubles numbered 1 to 383 in declaration order; null outside.
double *NAD_EC0_Member(NAD_EC0_Parameters *record, int number);
// The name (code page 850 with the raster fonts' Greek letters) and range of member n; for an n
// outside 1 to 383 an empty name and NAD_FACTOR.
NAD_Range NAD_EC0_Member_Rule(int n, char *name, size_t size);

// One value of a set that has a range: where it is, its name, its range.
struct NAD_Value_Rule {
    double *value;
    std::string name;
    NAD_Range range;
};
// Every value of the set that has a range, in a fixed order (two sets give their rules in the
// same order, member by member).
std::vector<NAD_Value_Rule> NAD_Value_Rules(NAD_Parameter_Set *set);

// The rules of the EN 1992 part alone (the sheet of that part names its fields by them).
std::vector<NAD_Value_Rule> NAD_EC2_Value_Rules(NAD_EC2_Parameters *record);

// Replaces every value of set that is no finite number or lies outside its range by the same
// value of built_in (the loader gives the values of the set's own annex, Init_NAD_Annex_Parts).
// One line per replaced value, in the words of the sheets: "kmod ständig, Nutzungsklasse 2: 99
// liegt nicht im Bereich 0 < Wert <= 1.1, es gilt 0.6" (code page 850); empty when every value
// lies in its range.
// A service class whose k_mod falls where the load duration gets shorter (EN 1995-1-1 Table 3.1
// rises from permanent to instantaneous) takes the built-in values of that class, named in one
// line: "kmod Nutzungsklasse 2: 1.1 0.9 0.8 0.7 0.6 fällt mit kürzerer Lasteinwirkung
// (EN 1995-1-1 Tab. 3.1), es gilt 0.6 0.7 0.8 0.9 1.1". A lower bound of the strut inclination
// above its upper one takes the built-in pair: "cot θ (EN 1992 6.2.3 (2)): untere Grenze 3 liegt
// über der oberen 1, es gelten 1 und 3".
std::vector<std::string> NAD_Keep_Values_In_Range(NAD_Parameter_Set *set, const NAD_Parameter_Set &built_in);
