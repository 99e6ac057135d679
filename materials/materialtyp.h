#pragma once
// Material type codes, the material reference (type and grade) and the loading directions that
// every material property function takes.

#include <cstdint>

// Signed material type code.
using Materialtyp = std::int32_t;

constexpr Materialtyp MAT_NADELHOLZ = 0;           // softwood, strength classes C14..C50
constexpr Materialtyp MAT_LAUBHOLZ = 1;            // hardwood, D classes
constexpr Materialtyp MAT_BRETTSCHICHT_EC = 2;     // glulam GL20h..GL32c
constexpr Materialtyp MAT_BRETTSCHICHT_DIN = 3;    // glulam of the older German classes
constexpr Materialtyp MAT_OSB = 4;
constexpr Materialtyp MAT_GIPSKARTON = 5;          // gypsum board
constexpr Materialtyp MAT_SPERRHOLZ = 6;           // plywood
constexpr Materialtyp MAT_SPANPLATTE = 7;          // particleboard
constexpr Materialtyp MAT_FASERPLATTE = 8;         // fibreboard
constexpr Materialtyp MAT_FERMACELL = 9;
constexpr Materialtyp MAT_KERTO_S = 10;
constexpr Materialtyp MAT_KERTO_Q = 11;
constexpr Materialtyp MAT_STAHLBLECH = 12;         // grade: steel grade id
constexpr Materialtyp MAT_FURNIERSCHICHTHOLZ = 13;  // grade: softwood class index 0..11
constexpr Materialtyp MAT_FREI = 14;               // values supplied by the caller
constexpr Materialtyp MAT_OHNE = 15;               // no material
constexpr Materialtyp MAT_ALUMINIUMBLECH = 16;     // grade: aluminium grade id
constexpr Materialtyp MAT_BAUBUCHE_GL75 = 17;
constexpr Materialtyp MAT_BAUBUCHE_PLATTE = 18;
constexpr Materialtyp MAT_STEICO_LVL = 19;
constexpr int MAT_TYPEN_ANZAHL = 20;               // codes 0..19

constexpr Materialtyp MAT_NADELHOLZ_C24 = -10;     // softwood alias: density of C24, solid timber
constexpr Materialtyp MAT_STEICO_GLVL = -11;       // LVL product family of the I-joist maker
constexpr Materialtyp MAT_STEICO_WALL = -12;       // wall-stud series, grade = product position
constexpr Materialtyp MAT_STEICO_JOIST = -13;      // joist series, grade = product position
constexpr Materialtyp MAT_BENUTZERDEFINIERT = -999;  // values supplied by the caller

// Grade value that also marks caller-supplied values.
constexpr std::int32_t MAT_GUETE_BENUTZERDEFINIERT = -999;

// The pair that selects every material property and name; passed to the functions as two
// separate ints.
struct Materialreferenz {
    Materialtyp typ;
    std::int32_t guete;
};

// Loading directions passed with a material reference to the stiffness and strength functions.
constexpr int BR_PLATTE_PARALLEL = 0;    // plate loading, parallel
constexpr int BR_PLATTE_SENKRECHT = 1;   // plate loading, perpendicular
constexpr int BR_SCHEIBE_PARALLEL = 2;   // diaphragm loading, parallel
constexpr int BR_SCHEIBE_SENKRECHT = 3;  // diaphragm loading, perpendicular
constexpr int BR_FLACHKANT = 4;          // beam loaded flatwise
constexpr int BR_HOCHKANT = 5;           // beam loaded edgewise
constexpr int BR_OHNE = 6;               // beam or layer without a chosen direction
constexpr int BR_OHNE_QUER = 7;          // as 6, values across the grain
constexpr int BR_PARALLEL = 8;           // along the grain (tension, compression parallel)
constexpr int BR_QUER = 9;               // across the grain (tension, compression perpendicular)

// 1 for the types whose beams have a user-chosen loading direction (-11, 10, 11, 18, 19), else 0.
int Mat_hat_Belastungsrichtung(int typ);
