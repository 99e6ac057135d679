#pragma once
// The vibration calculation of a floor: the driver, the approximation path of EN 1995-1-1, 7.3.3,
// and the further criteria (unit impulse velocity, heel drop, acceleration). It runs on the
// project data and on a small record of the input-form values it reads and refreshes, so that it
// needs no window: the main window's slots of the same names fill the record from the form, call
// these functions and write the refreshed fields back.
//
// A result that cannot be computed (no spans, a span, stiffness, width or mass that is not
// positive) is NaN, never a value that passes its limit; every comparison with NaN fails.

#include "floor/deck61_data.h"

#include <vector>

// The form values the calculation reads and writes.
struct Formularwerte {
    std::vector<double> feldlaengen;  // table_feldlaengen, column 0 of every row [m]
    std::vector<double> lasten;       // load table, column 1 of every row [kN/m^2]
    bool estrich = false;             // the screed group is switched on
    double estrich_d = 0;             // sb_estrich_d: screed thickness [mm]
    double estrich_G = 0;             // sb_estrich_G: screed weight per cm of thickness [kN/m^2]
    double estrich_g = 0;             // sb_estrich_g: screed self-weight [kN/m^2] (written)
    double summe_g = 0;               // sb_summe_g: total permanent load [kN/m^2] (written)
};

// The form values that the form copy would leave behind for this project data: spans, loads,
// screed switch, thickness and weight per cm, with the two sums recomputed.
Formularwerte Formularwerte_aus_Daten(const DECK61_DATA &daten);

// Total permanent load: the loads, plus the screed self-weight while the screed is switched on.
void cal_summe_g(Formularwerte &form);

// The most spans a floor is calculated with. The plate model's series grow with the spans (ten
// terms along for each), its eigen solution with their cube: 20 spans take about a second on the
// beam floor and three on a one-way plate whose every line yields (each line also taken away),
// 40 spans twelve seconds and more, a thousand the whole memory. The project file holds up to
// INP_MAX_ANZAHL spans, which the calculation refuses above this with a message. Everything else
// that sizes the model (beams and terms across, the grillage's joists, the combinations of
// yielding lines) the model bounds itself.
constexpr int MAX_FELDER_BERECHNUNG = 20;

// Why the floor is too large to be calculated (more than MAX_FELDER_BERECHNUNG spans), in the
// words of the message shown to the user; empty when it is not. Every calculation entry refuses
// such a floor before the work starts, and Rechnung_Pruefen names it with the other reasons.
QString Rechenumfang_Pruefen(const DECK61_Werte &daten);

// The message of a calculation whose memory ran out: nothing was calculated.
QString Speicher_Meldung();

// Why the floor cannot be calculated, in the words of the message shown to the user; empty when
// it can. Refused are a floor of more spans than MAX_FELDER_BERECHNUNG, a floor without a span or with a span that is no positive length (nothing
// to verify), a floor without permanent load (no mass, nothing to verify) and an
// intermediate support line that cannot carry: a spring or bedding stiffness, a girder section or
// modulus that is not a positive number, a mass or eccentricity that is no finite number (a
// damaged or old file), a cross-laminated plate with a layer of no thickness or without
// stiffness along or across its span, and a two-way board stack without stiffness across. The message names the support line, the layer or the
// direction, and the value.
QString Rechnung_Pruefen(const DECK61_DATA &daten, const Formularwerte &form);

// The calculation as one step: the span sum, the limits of the verification method, the
// frequency path chosen by cal_methode, and the research-method doubling of w. An input that
// Rechnung_Pruefen refuses is not calculated: every result is set back to "no calculation"
// (f = 0) and the refusal is returned; empty after a calculation. Memory that runs out ends the
// same way, with Speicher_Meldung.
QString cal_frequenz(DECK61_DATA &daten, Formularwerte &form);

// The entries below calculate a part of it. Each refuses a floor that Rechenumfang_Pruefen names
// before the work starts, and ends memory that runs out in Speicher_Meldung: then every result is
// set back to "no calculation" as in cal_frequenz (an out-value f to 0, w to NaN) and the message
// is returned; empty after a calculation.

// Approximation path: fundamental frequency f [Hz] and deflection w [mm] under 1 kN. Either
// out-value may be null. Ends with cal_besondere_Untersuchungen.
QString cal_frequenz_naeherung(DECK61_DATA &daten, Formularwerte &form, double *f = nullptr,
                               double *w = nullptr);

// Unit impulse velocity, heel drop and acceleration with their limits, from the frequency f. A
// limit that is no finite number (f NaN or beyond any floor's) is NaN.
QString cal_besondere_Untersuchungen(DECK61_DATA &daten, Formularwerte &form, double f);

// Mass and span-ratio factor of the acceleration formula.
QString cal_beschl_naeherung(DECK61_DATA &daten, Formularwerte &form);
// The span factor of one beam alone (the strip without the stiffness across) that the beam strip's
// velocities take: erg_k_balken where the last cal_beschl_naeherung set it, else k_beschl.
double Spannweitenfaktor_Balken(const DECK61_Werte &daten);

// Limit of the acceleration under resonance [m/s^2]: under the research method its own limits,
// 0.05 between units of use and 0.10 within one unit; under EN 1995-1-1, which gives none, 0.7.
double Beschleunigung_Grenze(int nachweis, int nutzung);

// Limit of the deflection w [mm] and Figure 7.2's a: under the research method its own limit
// under 2 kN, 0.5 between units of use and 1.0 within one unit; under EN 1995-1-1 the a_7.2 the
// user entered, which the calculation leaves as entered.
double Durchbiegung_Grenze(const DECK61_Werte &daten);

// Force term of the acceleration under resonance [N]: 0.4 alpha F0 with the walker's weight
// F0 = 700 N and the Fourier coefficient alpha = 0.1 of its first harmonic; a = this / (2 zeta M*).
constexpr double BESCHLEUNIGUNG_KRAFT = 0.4 * 0.1 * 700.0;

// Whether the given stiffnesses ("Steifigkeiten direkt vorgeben") are in force: when they are
// ticked, except for a two-way plate in the plate model. Two given bending stiffnesses describe a
// beam floor, a one-way plate or the approximation's plate, but leave a two-way plate's torsional
// stiffness open, on which the plate model's frequency depends; there the plate keeps its own
// build-up, and the window and the report say that the given values are not used.
bool Steifigkeiten_direkt_verwendet(const DECK61_Werte &daten);
// Given stiffnesses are ticked but not used (a two-way plate in the plate model).
bool Steifigkeiten_direkt_unbenutzt(const DECK61_Werte &daten);

// The floor is a cross-laminated or board-stack plate spanning one way: its one-way flag is set,
// or given stiffnesses without one across are in force. The calculation never sets the flags.
bool Platte_einachsig(const DECK61_Werte &daten);
// The floor is a cross-laminated or board-stack plate spanning both ways (not Platte_einachsig).
bool Platte_zweiachsig(const DECK61_Werte &daten);
// Stiffness across acts as a plate: the screed's plate action is ticked, or given stiffnesses
// with one across are in force (they replace the screed's).
bool Plattenwirkung_quer(const DECK61_Werte &daten);
// The longest span [m], the one the formulas take; 0 without spans.
double Laengstes_Feld(const DECK61_Werte &daten);
// The modulus [kN/m^2] that a CLT plate's bending stiffness in one direction (0 x, 1 y) takes: its
// layers' own E, which a manufacturer's rules may set apart from the material table; where the
// direction's layers differ, their E I-weighted mean, so that E times the direction's I is the
// layers' own sum. 0 without layers of the direction.
double Lagen_E_Modul(const BSP_Typ *produkt, int richtung);
// The shear-flexible stiffness of a cross-laminated plate as the approximation takes it, with its
// parts (the gamma method over the groups of layers of one direction glued on each other), along
// the span (quer false, over the longest span) or across it (over the width the stiffness across
// uses); *l (may be null) the span it was taken over [m]. All zero where the floor is no
// cross-laminated plate, the direction is taken rigid in shear or given stiffnesses are in force.
BSP_EI_eff_Anteile Bsp_EI_eff_Naeherung(const DECK61_Werte &daten, bool quer, double *l = nullptr);
// Whether the direction's layers all have one E.
bool Lagen_gleiches_E(const BSP_Typ *produkt, int richtung);
// Whether a layer's E differs from its material's table value (a manufacturer's rule set it).
bool Lagen_E_nach_Hersteller(const BSP_Typ *produkt);
// The I-joist floor's bending stiffness per joist [kNm^2] that both calculation paths take: the
// catalogue's EI (the product's E and I are rounded catalogue values whose product differs from
// it in the last digits); 0 for another floor or a product outside the series.
double Stegtraeger_EI_Katalog(const DECK61_Werte &daten);
// The approximation solves the floor strip on the girder or bedding of its intermediate support:
// two valid spans over a yielding first support line (timber or steel girder, given stiffness,
// bedding).
bool Naeherung_mit_Unterzug(const DECK61_Werte &daten);
