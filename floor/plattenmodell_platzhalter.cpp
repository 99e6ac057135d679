// Placeholder of the plate-model path until the path itself is built: it yields no result, so
// that nothing computed by it can pass a criterion. Every value it stands for is NaN.

#include "floor/plattenmodell.h"

#include <limits>

void cal_frequenz_fourier(DECK61_DATA &daten, Formularwerte &form, double *f, double *w)
{
    (void)form;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    if (f)
        *f = nan;
    if (w)
        *w = nan;
    daten.n40 = nan;
    daten.v = nan;
    daten.v_ferse = nan;
    daten.a = nan;
    daten.erg_x_w = daten.erg_x_F = daten.erg_w_max = nan;
}
