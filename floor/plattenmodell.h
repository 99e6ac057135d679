#pragma once
// The plate-model path: fundamental frequency f [Hz] and deflection w [mm] under 1 kN of the
// floor from a Ritz plate model in double sine series. Either out-value may be null. Ends with
// cal_besondere_Untersuchungen.
//
// A failed analysis gives f = 0 and n40 = 10 and leaves the velocity criteria NaN; a failed
// factorisation or load search gives w = NaN (never 0, which would pass the stiffness criterion).

#include "floor/berechnung.h"

void cal_frequenz_fourier(DECK61_DATA &daten, Formularwerte &form, double *f = nullptr,
                          double *w = nullptr);

// Releases the path's plate records and the plate model's prepared point-load solution (tests).
void plattenmodell_zuruecksetzen();

// Terms across the span of the last point-load solution of the path (0 when none ran).
int plattenmodell_terme_quer();
