// The calculation driver and the form values the calculation reads.

#include "floor/berechnung.h"
#include "floor/plattenmodell.h"

Formularwerte Formularwerte_aus_Daten(const DECK61_DATA &d)
{
    Formularwerte form;
    form.feldlaengen.assign(d.felder.begin(), d.felder.end());
    for (const Einwirkung &last : d.einwirkungen)
        form.lasten.push_back(last.g);
    form.estrich = d.estrich != 0;
    form.estrich_d = d.estrich_d;
    form.estrich_G = d.estrich_g_cm;
    form.estrich_g = form.estrich_d * form.estrich_G / 10.0;
    cal_summe_g(form);
    return form;
}

void cal_summe_g(Formularwerte &form)
{
    double summe = 0;
    for (double g : form.lasten)
        summe += g;
    if (form.estrich)
        summe += form.estrich_g;
    form.summe_g = summe;
}

void cal_frequenz(DECK61_DATA &d, Formularwerte &form)
{
    d.gesamtlaenge = 0;
    for (double l : d.felder)
        d.gesamtlaenge += l;

    if (d.nachweis == 0) {
        d.f_grenz = 8.0;
    } else if (d.nachweis == 1) {
        // The research-report limits: the deflection limit under 2 kN replaces a.
        d.f_grenz = d.nutzung == 1 ? 6.0 : 8.0;
        d.a_Bild72 = d.nutzung == 1 ? 1.0 : 0.5;
    }

    if (d.cal_methode == 1)
        cal_frequenz_naeherung(d, form, &d.f, &d.w);
    else if (d.cal_methode == 0)
        cal_frequenz_fourier(d, form, &d.f, &d.w);

    // The research method states the stiffness criterion for 2 kN, the paths for 1 kN.
    if (d.nachweis == 1)
        d.w *= 2.0;
}
