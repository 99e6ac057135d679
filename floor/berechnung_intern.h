#pragma once
// Shared steps of the approximation path and of the further criteria: the spans and the bending
// stiffness per metre of floor width in both directions.

#include "floor/deck61_data.h"
#include "floor/schwingung.h"

#include <QString>

#include <new>

// Shortest, longest and summed span of the span vector. Starts at 9e99 and -9e99, so that no
// spans give l_min > l_max; gueltig only with at least one span and every span finite and > 0.
struct Spannweiten {
    double l_min = 9e99;
    double l_max = -9e99;
    double l_sum = 0;
    int anzahl = 0;
    bool gueltig = false;
};
Spannweiten Spannweiten_von(const QVector<double> &felder);

// Moduli [MN/m^2], moments of inertia [m^4/m] and bending stiffness [MN*m^2/m] along (without
// suffix) and across (_q) the span; B_strich [m] is the width that the stiffness across the span
// and the two-way ratio use: 4 * l_min, at most the floor width, for a one-way cross-laminated
// plate, else the floor width.
struct Deckensteifigkeit {
    double E = 0, E_q = 0, I = 0, I_q = 0, EI = 0, EI_q = 0;
    double B_strich = 0;
};

// Stiffness from the floor kind, the screed added, the direct input applied. The inputs stay as
// entered: what the direct input implies (plate action, one-way) is read through
// Platte_einachsig and Plattenwirkung_quer.
Deckensteifigkeit Deckensteifigkeit_berechnen(const DECK61_DATA &daten, const Spannweiten &sp);

// What the strip is for, which decides where the stiffness across enters it: the approximation's
// frequency takes it where the approximation lets the floor span both ways (a beam floor's
// frequency stays that of its beams, on the safe side); the modal mass of the span factor k takes
// it wherever the floor has it (a two-way plate, and a beam floor with a screed acting across or a
// given EI_q, I-joists included): it moves the first modes together, and a walker excites both.
enum class Streifen_Zweck { Frequenz, Modalmasse };

// The approximation's floor strip of the first half-wave across: its spans, its stiffness along
// (EI and the web's shear), its mass m [kg/m^2], the stiffness across as a foundation
// c = EI_q (pi / B')^4 as the purpose asks, and each intermediate support line rigid or as a
// spring with its own mass (girders and beddings).
Streifen Streifen_der_Decke(const DECK61_DATA &daten, const Spannweiten &sp, const Deckensteifigkeit &st,
                            double m, Streifen_Zweck zweck);
// Keeps the strip's inputs in d for the report: its EI [MNm^2/m], c [kN/m^3] and GA [kN/m], and
// each support line's spring [kN/m^2] and mass [t/m] where it yields (0 where it is rigid).
void Streifen_merken(DECK61_DATA &d, const Streifen &s);

// The deflection [mm under 1 kN] of a beam floor's own joists under its layer across, separate
// Timoshenko beams (the web's shear of I-joists) with free long edges, the load on a middle joist:
// the lower bound of every road's w on such a floor. Its inner lines give as the roads take them:
// continuous spans rest on each line as it is (a girder across, a bedding under each joist), spans
// on their own add half the more yielding end line's w_unterzug, which the road has set on the
// support record. EI_je_m the joists'
// bending stiffness with the screed's share along and D_quer the layer's across, both per metre
// of floor width [kNm^2/m]; B / e between two whole counts of joists takes both linearly, so that
// w is continuous in the width. NaN where no grillage is defined.
double Balkenrost_der_Decke_w(const DECK61_Werte &d, double EI_je_m, double D_quer);

// Total mass [kg/m^2] from a total permanent load [kN/m^2].
inline double Masse_aus_Last(double g)
{
    return g * 100.0 / 0.981;
}

// Sets every result back to "no calculation": f = 0, the other criteria NaN, the support lines'
// results cleared, so that nothing of an earlier calculation stands beside a refusal.
void Ergebnisse_verwerfen(DECK61_DATA &d);

// Thrown where the work finds that it cannot give a number the engineer may sign: the outermost
// door ends the calculation with this message, as it ends one whose memory ran out.
struct Rechnung_abgewiesen {
    QString meldung;
};

// One calculation entry's door: a floor that Rechenumfang_Pruefen names is refused before rechnen
// runs; a std::bad_alloc thrown in it ends in Speicher_Meldung, a Rechnung_abgewiesen in its own
// message. Each way every result is set back (Ergebnisse_verwerfen) and the message is returned;
// empty after rechnen ran. Memory that ran out inside the plate model, which answers it with a
// failed analysis (plb_Speicher_gefehlt), ends in the message too. An entry that another one calls
// lets the memory's end and the refusal pass to the outermost door, so that the caller does not go
// on beside a half calculation. The door takes the work as it is (no std::function, which could
// itself ask for memory outside the door).
class Rechnungstuer {
public:
    explicit Rechnungstuer(DECK61_DATA &d);
    ~Rechnungstuer();
    Rechnungstuer(const Rechnungstuer &) = delete;
    Rechnungstuer &operator=(const Rechnungstuer &) = delete;
    // The refusal of a floor too large (results set back), empty where the work may start.
    const QString &abgewiesen() const { return grund; }
    // Whether this door is the outermost one, which catches the memory's end.
    bool aussen() const { return aeusserste; }
    // After the work: the out-of-memory message where memory ran out (results set back), else empty.
    QString ende(bool ausnahme);
    // After work that was refused: its message, every result set back.
    QString abweisen(const QString &meldung);

private:
    DECK61_DATA &daten;
    QString grund;
    bool aeusserste = false;
    long fehlte_vorher = 0;
};

template <class Rechnen> QString Rechnung_an_der_Tuer(DECK61_DATA &d, Rechnen &&rechnen)
{
    Rechnungstuer tuer(d);
    if (!tuer.abgewiesen().isEmpty())
        return tuer.abgewiesen();
    if (!tuer.aussen()) {
        rechnen();
        return QString();
    }
    bool ausnahme = false;
    try {
        rechnen();
    } catch (const std::bad_alloc &) {
        ausnahme = true;
    } catch (const Rechnung_abgewiesen &abgewiesen) {
        return tuer.abweisen(abgewiesen.meldung);
    }
    return tuer.ende(ausnahme);
}
