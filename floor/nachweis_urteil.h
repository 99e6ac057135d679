#pragma once
// The verdict of one vibration verification, decided once, criterion by criterion, for the result
// panel and the report alike: which criteria are shown, which of them decide, whether each is met,
// and the words of each relation. The panel and the report only render what is decided here.
//
// Rules:
//   EN 1995-1-1, 7.3: f >= f_grenz: stiffness, then the unit impulse velocity (not needed above
//     40 Hz); f < f_grenz: heel drop, or else the acceleration.
//   Research method: f >= f_grenz: stiffness; otherwise the acceleration, then the stiffness
//     (shown with its verdict also when the acceleration fails).
//   In both methods a floor below 4.5 Hz is never verified: it resonates with the first harmonics
//   of walking, whatever its acceleration.
// Equality counts as met; a value that is no finite number fails its criterion.

#include <string>
#include <vector>

struct DECK61_Werte;

enum class Kriterium {
    Frequenz,         // f against f_grenz
    Mindestfrequenz,  // f against 4.5 Hz (shown only when it fails)
    Steifigkeit,      // w against its limit (a_Bild72)
    Einheitsimpuls,   // v against v_grenz
    Fersenauftritt,   // v_ferse against v_ferse_grenz
    Beschleunigung,   // a against a_grenz
};

struct Urteil_Zeile {
    Kriterium art = Kriterium::Frequenz;
    bool erfuellt = false;
    bool zaehlt = true;  // the row decides the verdict; else it is shown for information
};

struct Nachweis_Urteil {
    bool leer = true;  // no calculation yet (f not above 0 and a number): nothing to show
    std::vector<Urteil_Zeile> zeilen;
    int urteil = -1;   // -1 no verdict (unknown method), 0 not met, 1 met
};

// Below f_grenz (and above 4.5 Hz) the frequency row is not met, yet the verdict may be: the
// sentence that says which criterion stood in for the investigation the method asks for there
// (EN 1995-1-1, 7.3.3(1): the "besondere Untersuchung"; the research method: a closer one) and why the
// acceleration does or does not decide. Plain code page 850 text without markup, for the panel
// and the report alike; empty where no criterion stands in.
std::string Urteil_Begruendung(const DECK61_Werte &d, const Nachweis_Urteil &u);

// The plate model's frequency takes the floor's long edges as held. Where the frequency criterion
// is met only so (the same beam floor with free long edges, erg_f_frei, lies below f_grenz), the
// sentence that says so with both frequencies, so that the user checks whether the long edges are
// held; plain code page 850 text without markup, for the panel and the report alike; empty
// elsewhere.
std::string Urteil_Laengsraender(const DECK61_Werte &d);

// Where the deflection under the point load is not determined because the plate has no stiffness
// across (a one-way plate carries a point load on the width l / 1.1 (EI_quer / EI_laengs)^1/4, none
// without it), the sentence that says so and what to enter; plain code page 850 text for the panel
// and the report alike; empty where w is a number, has another cause or nothing was calculated.
std::string Urteil_w_unbestimmt(const DECK61_Werte &d);

// Whether one criterion is met by the results d.
bool Kriterium_Erfuellt(const DECK61_Werte &d, Kriterium k);

// The rows and the verdict for the results d; ausfuehrlich adds the rows that do not decide.
Nachweis_Urteil Nachweis_beurteilen(const DECK61_Werte &d, bool ausfuehrlich);

// The words of one row, as tokens that the panel and the report each spell in their own
// characters: symbol = value unit relation limit-symbol = limit unit => consequence.
enum class Urteil_Einheit { Hz, mm, v_Impuls /* mm/(N s^2) */, mm_s, m_s2 };
enum class Urteil_Relation { GE, LT, LE, GT };
enum class Urteil_Folge {
    Keine,
    Besondere_Untersuchung,  // EN 1995-1-1 below f_grenz
    Genauere_Untersuchung,   // research method below f_grenz
    Wohlbefinden,            // acceleration met under EN 1995-1-1, a <= 0.3 m/s^2
    Spuerbar,                // acceleration met under EN 1995-1-1, a > 0.3 m/s^2
    Nicht_Massgebend,        // unit impulse velocity above 40 Hz
    Resonanz,                // below 4.5 Hz
    Beschleunigung_Entscheidet,  // heel drop not met below f_grenz: the acceleration decides
};
struct Urteil_Text {
    std::string symbol;        // "f", "w(1kN)", "w(2kN)", "v", "a"
    std::string symbol_index;  // "e" for f_e, "Ferse" for the heel drop, else empty
    std::string wert;          // formatted value, "-" when it is no finite number
    Urteil_Einheit einheit = Urteil_Einheit::Hz;
    Urteil_Relation relation = Urteil_Relation::LE;
    std::string grenz_symbol;  // "f", "w", "v", "a"
    std::string grenz_index;   // "grenz", "Ferse,grenz" or "min"
    std::string grenze;        // formatted limit
    Urteil_Folge folge = Urteil_Folge::Keine;
};
// Value and limit carry at least the row's usual decimals and as many more as it takes for the
// relation to be true of the two numbers as printed ("1.5001 > 1.50", never "1.500 > 1.50").
Urteil_Text Urteil_Wortlaut(const DECK61_Werte &d, const Urteil_Zeile &z);

// x with the given decimals (0 below 0, URTEIL_MAX_STELLEN above it), a point as separator, every
// digit before the point written, without a sign where it rounds to zero; "-" for a value that is
// no finite number.
constexpr int URTEIL_MAX_STELLEN = 60;
std::string Urteil_Zahl(double x, int stellen);

// Under EN 1995-1-1 a met acceleration up to this value [m/s^2] is classed "Wohlbefinden", above
// it "Spürbar, nicht störend".
constexpr double A_WOHLBEFINDEN = 0.3;
// The frequency below which no floor is verified [Hz].
constexpr double F_RESONANZ_GEHEN = 4.5;
// The velocity the calculation stores for a floor whose fundamental frequency is above 40 Hz.
constexpr double V_UEBER_40_HZ = 999;
