#include "floor/stegschub.h"

#include "floor/berechnung.h"
#include "materials/materialtyp.h"
#include "materials/stegtraeger.h"

#include <cmath>

double Balken_GA(const DECK61_Werte &d)
{
    if (d.typ != 0 || Steifigkeiten_direkt_verwendet(d))
        return 0;
    if (d.holzart != MAT_STEICO_JOIST && d.holzart != MAT_STEICO_WALL)
        return 0;
    // The filled series, from which the bending stiffness is taken too.
    const Stegtraeger_Serie &serie = d.holzart == MAT_STEICO_JOIST ? Steico_Joist_Serie : Steico_Wall_Serie;
    if (d.holzart == MAT_STEICO_JOIST)
        Steico_Joist_Check(1000);
    else
        Steico_Wall_Check(1000);
    if (!serie.produkte || d.holzguete < 0 || d.holzguete >= serie.anzahl)
        return 0;
    const double GA = serie.produkte[d.holzguete].GA;
    return GA > 0 && std::isfinite(GA) ? 1000.0 * GA : 0.0;  // MN -> kN
}

double Schub_Frequenzfaktor(double EI, double GA, double l)
{
    if (!(GA > 0))
        return 1.0;
    const double pi = 3.14159265358979323846;
    return 1.0 / std::sqrt(1.0 + pi * pi * EI / (l * l * GA));
}

double Schub_Durchbiegung(double GA, double l)
{
    return GA > 0 ? l / (4.0 * GA) : 0.0;
}

double Stegschub_GA_je_m(const DECK61_Werte &d)
{
    const double e = d.balkenabstand / 1000.0;
    const double GA = Balken_GA(d);
    return GA > 0 && e > 0 ? GA / 1000.0 / e : 0.0;
}

void Stegschub_Naeherung(const DECK61_Werte &d, double EI, double l, double b_ef, double &f, double *w)
{
    const double GA = Stegschub_GA_je_m(d);
    if (!(GA > 0))
        return;
    f *= Schub_Frequenzfaktor(EI, GA, l);
    // MN/m and m give mm under 1 kN: l / (4 GA b_ef) m/MN = l / (4 GA b_ef) mm/kN.
    if (w && b_ef > 0)
        *w += Schub_Durchbiegung(GA * b_ef, l);
}
