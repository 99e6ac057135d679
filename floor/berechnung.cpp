// The calculation driver and the form values the calculation reads.

#include "floor/berechnung.h"
#include "floor/plattenmodell.h"

#include <cmath>
#include <limits>

namespace {

QString zahl(double x)
{
    if (!std::isfinite(x))
        return QStringLiteral("keine Zahl");
    return QString::number(x, 'g', 6);
}

bool positiv(double x) { return std::isfinite(x) && x > 0; }
bool nicht_negativ(double x) { return std::isfinite(x) && x >= 0; }
bool endlich(double x) { return std::isfinite(x); }

// The first value of support a that cannot be used, as "what = value unit"; empty when all can.
QString auflager_fehler(const Auflager &a)
{
    struct Wert {
        QString name;
        double x;
        bool (*gut)(double);
        QString einheit;
    };
    std::vector<Wert> werte;
    switch (a.typ) {
    case 1:
        werte = {{QStringLiteral("Balkenbreite b"), a.b, positiv, QStringLiteral("mm")},
                 {QStringLiteral("Balkenhöhe h"), a.h, positiv, QStringLiteral("mm")},
                 {QStringLiteral("Exzentrizität e"), a.e, endlich, QStringLiteral("mm")},
                 {QStringLiteral("zusätzliche Masse"), a.masse_zusatz_holz, nicht_negativ, QStringLiteral("kg/m")}};
        break;
    case 2:
        werte = {{QStringLiteral("Querschnittsfläche A"), a.A_stahl, positiv, QStringLiteral("cm²")},
                 {QStringLiteral("Trägheitsmoment I"), a.I_stahl, positiv, QStringLiteral("cm⁴")},
                 {QStringLiteral("E-Modul E"), a.E_stahl, positiv, QStringLiteral("N/mm²")},
                 {QStringLiteral("Exzentrizität e"), a.e_stahl, endlich, QStringLiteral("mm")},
                 {QStringLiteral("zusätzliche Masse"), a.masse_zusatz_stahl, nicht_negativ, QStringLiteral("kg/m")}};
        break;
    case 3:
        werte = {{QStringLiteral("Querschnittsfläche A"), a.A_frei, positiv, QStringLiteral("cm²")},
                 {QStringLiteral("Trägheitsmoment I"), a.I_frei, positiv, QStringLiteral("cm⁴")},
                 {QStringLiteral("E-Modul E"), a.E_frei, positiv, QStringLiteral("N/mm²")},
                 {QStringLiteral("Dichte"), a.dichte_frei, nicht_negativ, QStringLiteral("t/m³")},
                 {QStringLiteral("zusätzliche Masse"), a.masse_zusatz_frei, nicht_negativ, QStringLiteral("kg/m")}};
        break;
    case 4:
        werte = {{QStringLiteral("Federsteifigkeit k"), a.federsteifigkeit, positiv, QStringLiteral("kN/m²")},
                 {QStringLiteral("Masse"), a.masse_bettung, nicht_negativ, QStringLiteral("kg/m")}};
        break;
    default:
        break;
    }
    for (const Wert &w : werte)
        if (!w.gut(w.x))
            return w.name + QStringLiteral(" = ") + zahl(w.x) + QLatin1Char(' ') + w.einheit;
    return QString();
}

QString auflager_art(int typ)
{
    switch (typ) {
    case 1: return QStringLiteral("Unterzug/Holz");
    case 2: return QStringLiteral("Unterzug/Stahl");
    case 3: return QStringLiteral("Unterzug/Frei");
    case 4: return QStringLiteral("Bettung");
    default: return QStringLiteral("starr");
    }
}

}  // namespace

QString Rechnung_Pruefen(const DECK61_DATA &d, const Formularwerte &form)
{
    // Each span after the first brings the support line at its start; only those are used.
    const int linien = std::min<int>(d.auflager.size(), std::max(0, static_cast<int>(d.felder.size()) - 1));
    for (int i = 0; i < linien; ++i) {
        const QString fehler = auflager_fehler(d.auflager[i]);
        if (!fehler.isEmpty())
            return QStringLiteral("Zwischenauflagerachse %1 (%2): %3.\nMit diesem Wert kann das Auflager nicht "
                                  "tragen; die Decke wird nicht berechnet und keine Druckliste erzeugt.\n"
                                  "Bitte den Wert im Dialog des Auflagers korrigieren.")
                .arg(i + 1)
                .arg(auflager_art(d.auflager[i].typ), fehler);
    }
    if (!(form.summe_g > 0) || !std::isfinite(form.summe_g))
        return QStringLiteral("Keine ständige Last: Σ g = %1 kN/m². Ohne Last hat die Decke keine Masse, "
                              "es wurde nichts nachgewiesen. Bitte die Einwirkungen eingeben.")
            .arg(zahl(form.summe_g));
    return QString();
}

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

QString cal_frequenz(DECK61_DATA &d, Formularwerte &form)
{
    form.estrich_g = form.estrich_d * form.estrich_G / 10.0;
    cal_summe_g(form);
    const QString grund = Rechnung_Pruefen(d, form);
    if (!grund.isEmpty()) {
        // Nothing of an earlier calculation may stand beside inputs that were refused: f = 0 is
        // "not calculated", and no other result passes a limit.
        d.f = 0;
        d.w = d.v = d.v_ferse = d.a = d.n40 = std::numeric_limits<double>::quiet_NaN();
        d.v_formel = 0;
        for (Auflager &a : d.auflager)
            a.reset_ergebnisse();
        return grund;
    }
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
    return QString();
}
