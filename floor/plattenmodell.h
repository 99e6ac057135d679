#pragma once
// The plate-model path: fundamental frequency f [Hz] and deflection w [mm] under 1 kN of the
// floor from a Ritz plate model in double sine series. Either out-value may be null. Ends with
// cal_besondere_Untersuchungen.

#include "floor/berechnung.h"

void cal_frequenz_fourier(DECK61_DATA &daten, Formularwerte &form, double *f = nullptr,
                          double *w = nullptr);
