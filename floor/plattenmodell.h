#pragma once
// The plate-model path: fundamental frequency f [Hz] and deflection w [mm] under 1 kN of the
// floor from a Ritz plate model in double sine series. Either out-value may be null. Ends with
// cal_besondere_Untersuchungen.
//
// A failed analysis gives f = 0 and n40 = 10 and leaves the velocity criteria NaN; a failed
// factorisation or load search gives w = NaN (never 0, which would pass the stiffness criterion).

#include "floor/berechnung.h"

// Refuses a floor too large, and ends memory that runs out, as the other calculation entries do
// (berechnung.h): the message is returned, empty after a calculation.
QString cal_frequenz_fourier(DECK61_DATA &daten, Formularwerte &form, double *f = nullptr,
                             double *w = nullptr);

// Width b_ef = min(B, l_max / 1.1 (EI_q / EI_l)^1/4) [m] over which the plate model spreads each
// beam of a beam floor with stiffness across (screed acting across or a given EI_q) for the
// deflection of each span narrower than 0.6 times its own length l (so at least the longest), with
// nothing carrying across; 0 for every other floor, whose plate spreads the load itself. EI_l and
// EI_q per metre of width as modelled [kNm^2/m].
double Balkenlage_schmal_b_ef(const DECK61_Werte &daten, double EI_l, double EI_q);

// Beams under the point load of a beam floor in the plate model: the floor's own round(B / e),
// at most the model's ten, where nothing carries across or a narrow floor's beams are each spread
// over b_ef; 0 where the beams and the layer across form the orthotropic plate of the floor's
// width. EI_l and EI_q per metre of width as modelled [kNm^2/m].
int Balkenlage_Balken_unter_Last(const DECK61_Werte &daten, double EI_l, double EI_q);

// Releases the path's plate records and the plate model's prepared point-load solution (tests).
void plattenmodell_zuruecksetzen();

// Terms across the span of the last point-load solution of the path (0 when none ran).
int plattenmodell_terme_quer();
