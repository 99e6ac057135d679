// The calculation driver and the form values the calculation reads.

#include "floor/berechnung.h"
#include "floor/berechnung_intern.h"
#include "floor/plattenmodell.h"
#include "floor/plbeul.h"

#include "clt/bsp.h"
#include "clt/bsp_schichtdicke.h"

#include "materials/holzgueten.h"

#include <QStringList>
#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <new>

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

// The timber kinds a girder is chosen from in the support dialog.
QString holzart_name(int art)
{
    switch (art) {
    case MAT_NADELHOLZ: return QStringLiteral("Nadelholz");
    case MAT_LAUBHOLZ: return QStringLiteral("Laubholz");
    case MAT_BRETTSCHICHT_EC: return QStringLiteral("Brettschichtholz EC");
    case MAT_BRETTSCHICHT_DIN: return QStringLiteral("Brettschichtholz DIN");
    default: return QString();
    }
}

// A whole number held as a double, as the material code it stands for; -1 (no material) for
// anything else, so that a damaged value is never truncated onto a valid grade.
int ganzzahl_code(double x)
{
    if (!(x >= INT_MIN && x <= INT_MAX) || x != std::floor(x))
        return -1;
    return static_cast<int>(x);
}

// A timber girder takes its moduli and, with its self-weight, its density from the grade table
// of its timber kind: a kind or grade the dialog does not offer (an old or damaged file) has
// none, and the girder would have no stiffness. As "what = value"; empty when the grade is known.
QString holzgueten_fehler(const Auflager &a)
{
    const int art = ganzzahl_code(a.holzart);
    const QString name = holzart_name(art);
    if (name.isEmpty())
        return QStringLiteral("Holzart = %1 (nicht in der Liste)").arg(zahl(a.holzart));
    const int guete = ganzzahl_code(a.holzguete);
    double E0 = 0, G = 0;
    if (guete < 0 || !Mat_Steifigkeiten(art, guete, 0, 0, &E0, &G, nullptr, nullptr) || !(E0 > 0) || !(G > 0))
        return QStringLiteral("Festigkeitsklasse Nr. = %1 (nicht in der Liste für %2)").arg(zahl(a.holzguete), name);
    double rho = 0;
    if (a.masse_auto_holz && (!Mat_Rohdichte_mittel(art, guete, &rho) || !(rho > 0)))
        return QStringLiteral("Rohdichte des Unterzugs unbekannt (Festigkeitsklasse Nr. = %1, %2)")
            .arg(zahl(a.holzguete), name);
    return QString();
}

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
    case 1: {
        const QString holz = holzgueten_fehler(a);
        if (!holz.isEmpty())
            return holz;
        werte = {{QStringLiteral("Balkenbreite b"), a.b, positiv, QStringLiteral("mm")},
                 {QStringLiteral("Balkenhöhe h"), a.h, positiv, QStringLiteral("mm")},
                 {QStringLiteral("Exzentrizität e"), a.e, endlich, QStringLiteral("mm")},
                 {QStringLiteral("zusätzliche Masse"), a.masse_zusatz_holz, nicht_negativ, QStringLiteral("kg/m")}};
        break;
    }
    case 2: {
        // A listed grade replaces the stored moduli by its own: the values checked are the ones
        // the calculation takes.
        Auflager genutzt = a;
        genutzt.cal_werte(false);
        werte = {{QStringLiteral("Querschnittsfläche A"), a.A_stahl, positiv, QStringLiteral("cm²")},
                 {QStringLiteral("Trägheitsmoment I"), a.I_stahl, positiv, QStringLiteral("cm⁴")},
                 {QStringLiteral("E-Modul E"), genutzt.E_stahl, positiv, QStringLiteral("N/mm²")},
                 {QStringLiteral("G-Modul G"), genutzt.G_stahl, positiv, QStringLiteral("N/mm²")},
                 {QStringLiteral("Exzentrizität e"), a.e_stahl, endlich, QStringLiteral("mm")},
                 {QStringLiteral("zusätzliche Masse"), a.masse_zusatz_stahl, nicht_negativ, QStringLiteral("kg/m")}};
        break;
    }
    case 3:
        werte = {{QStringLiteral("Querschnittsfläche A"), a.A_frei, positiv, QStringLiteral("cm²")},
                 {QStringLiteral("Trägheitsmoment I"), a.I_frei, positiv, QStringLiteral("cm⁴")},
                 {QStringLiteral("E-Modul E"), a.E_frei, positiv, QStringLiteral("N/mm²")},
                 {QStringLiteral("G-Modul G"), a.G_frei, positiv, QStringLiteral("N/mm²")},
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

bool nachgiebig(const Auflager &a) { return a.typ >= 1 && a.typ <= 4; }

QString achse(const DECK61_DATA &d, int i)
{
    return QStringLiteral("Zwischenauflagerachse %1 (%2)").arg(i + 1).arg(auflager_art(d.auflager[i].typ));
}

// The approximation couples the floor with a flexible support line only for two spans (the
// girder frequency with the middle reaction of the two-span beam). With three or more spans it
// has no such coupling: it would print the frequency of the floor on rigid lines, which a girder
// or a bedding lowers. Such a floor is left to the plate model. Names every flexible line.
QString naeherung_nur_starr(const DECK61_DATA &d, int linien)
{
    if (d.cal_methode != 1 || d.felder.size() < 3)
        return QString();
    QStringList namen;
    for (int i = 0; i < linien; ++i)
        if (nachgiebig(d.auflager[i]))
            namen << achse(d, i);
    if (namen.isEmpty())
        return QString();
    return namen.join(QStringLiteral(", ")) +
           QStringLiteral(": nachgiebige Lagerung.\nDas Näherungsverfahren erfasst bei drei und mehr Feldern nur "
                          "starre Zwischenauflager; mit der Frequenz der starr gelagerten Decke läge es zu hoch. "
                          "Die Decke wird nicht berechnet und keine Druckliste erzeugt.\n"
                          "Bitte unter „Berechnungsmethode“ die „numerische Lösung“ wählen (sie erfasst "
                          "Unterzüge und Bettungen) oder die Zwischenauflager starr setzen.");
}

// The support lines the chosen path reads: the approximation only the one line of two spans
// (its girder coupling), the plate model every line, no path none.
int genutzte_linien(const DECK61_DATA &d, int linien)
{
    if (d.cal_methode == 1)
        return d.felder.size() == 2 ? std::min(linien, 1) : 0;
    return d.cal_methode == 0 ? linien : 0;
}

// A floor without a span, or with a span that is no positive length (a damaged file), has
// nothing to verify: every path would give a blank result. Names the first such span.
QString feldlaengen_fehler(const DECK61_DATA &d)
{
    if (d.felder.isEmpty())
        return QStringLiteral("Keine Feldlänge: die Decke hat kein Feld. Ohne Spannweite gibt es keine "
                              "Frequenz und keine Durchbiegung, es wurde nichts nachgewiesen. Bitte die "
                              "Feldlängen eingeben.");
    for (int i = 0; i < d.felder.size(); ++i)
        if (!positiv(d.felder[i]))
            return QStringLiteral("Feld %1: Länge l = %2 m. Ein Feld ohne positive Länge hat keine Spannweite, "
                                  "es wurde nichts nachgewiesen. Bitte die Feldlängen korrigieren.")
                .arg(i + 1)
                .arg(zahl(d.felder[i]));
    return QString();
}

}  // namespace

namespace {

// The first support line that the chosen path reads and that cannot carry; empty when all can.
QString auflager_pruefen(const DECK61_DATA &d)
{
    // Each span after the first brings the support line at its start; only those exist.
    const int linien = std::min<int>(d.auflager.size(), std::max(0, static_cast<int>(d.felder.size()) - 1));
    const QString starr = naeherung_nur_starr(d, linien);
    if (!starr.isEmpty())
        return starr;
    for (int i = 0; i < genutzte_linien(d, linien); ++i) {
        const QString fehler = auflager_fehler(d.auflager[i]);
        if (!fehler.isEmpty())
            return QStringLiteral("%1: %2.\nMit diesem Wert kann das Auflager nicht "
                                  "tragen; die Decke wird nicht berechnet und keine Druckliste erzeugt.\n"
                                  "Bitte den Wert im Dialog des Auflagers korrigieren.")
                .arg(achse(d, i), fehler);
    }
    return QString();
}

// A two-way cross-laminated plate on the plate road spreads a point load through its torsional
// stiffness alone where it has no bending stiffness across: with 2H > 0 the series of its
// deflection converges (the terms fall as 1/(Dx m^4 + 2H m^2 n^2)), so a plate of one direction
// of layers has a deflection there. The approximation spreads a load by the stiffness across
// only, and a one-way plate has no torsion.
bool traegt_quer_durch_drillung(const DECK61_DATA &d)
{
    if (d.typ != 1 || d.plattenart != 0 || d.cal_methode != 0 || Platte_einachsig(d) || !(d.drillsteifigkeit > 0))
        return false;
    const BSP_Typ *bsp = Decke_BSP(d);
    return bsp && positiv(BSP_GI_Torsion(bsp));
}

// A cross-laminated plate whose build-up has no stiffness along or across its span (layers of one
// direction only, or a residual of one board, without a screed acting across), or a two-way board
// stack whose stiffness ratio across is 0 without such a screed: its frequency or the spread of a point
// load is not determined. Names the direction. Given stiffnesses in force are the user's and not
// the build-up's.
QString bsp_steifigkeit_pruefen(const DECK61_DATA &d)
{
    const Spannweiten sp = Spannweiten_von(d.felder);
    if (!sp.gueltig || Steifigkeiten_direkt_verwendet(d))
        return QString();
    const Deckensteifigkeit st = Deckensteifigkeit_berechnen(d, sp);
    const bool laengs = positiv(st.EI), quer = positiv(st.EI_q);
    if (laengs && quer)
        return QString();
    if (laengs && traegt_quer_durch_drillung(d))
        return QString();
    // The direction without stiffness, its stiffness as computed, and what the floor lacks by it.
    const QString richtung = laengs ? QStringLiteral("quer") : QStringLiteral("längs");
    const QString fehlend = zahl(1000.0 * (laengs ? st.EI_q : st.EI));
    const QString folge = laengs ? QStringLiteral("Ohne Steifigkeit quer verteilt sie keine Einzellast, ihre "
                                                  "Durchbiegung ist nicht bestimmt;")
                                 : QStringLiteral("Ohne Steifigkeit längs hat sie keine Frequenz;");
    // Given stiffnesses help only where the calculation takes them: the plate model leaves them
    // unused on a two-way plate, and there the ways that work are named instead.
    DECK61_Werte mit_vorgabe = d;
    mit_vorgabe.EI_direkt = 1;
    const bool vorgabe_hilft = !Steifigkeiten_direkt_unbenutzt(mit_vorgabe);
    const QString sonst =
        vorgabe_hilft ? QStringLiteral(" oder die Steifigkeiten direkt vorgeben.")
        : laengs      ? QStringLiteral(", die Platte einachsig spannen oder das Näherungsverfahren wählen (direkt "
                                       "vorgegebene Steifigkeiten nimmt das Plattenmodell für eine zweiachsig "
                                       "gespannte Platte nicht).")
                      : QStringLiteral(" oder das Näherungsverfahren mit direkt vorgegebenen Steifigkeiten wählen "
                                       "(das Plattenmodell nimmt sie für eine zweiachsig gespannte Platte nicht).");
    if (d.plattenart == 1)
        return QStringLiteral("Brettstapel: die Platte hat %1 zur Spannrichtung keine Steifigkeit (EI = %2 kNm²/m, "
                              "Steifigkeitsverhältnis EI quer / EI längs = %3). %4 die Decke wird nicht berechnet und "
                              "keine Druckliste erzeugt.\nBitte das Steifigkeitsverhältnis quer %5angeben, einen quer "
                              "mittragenden Estrich angeben%6")
            .arg(richtung, fehlend, zahl(d.EI_verhaeltnis), folge,
                 vorgabe_hilft ? QString() : QStringLiteral("größer als 0 "), sonst);
    return QStringLiteral("Brettsperrholz: die Platte hat %1 zur Spannrichtung keine Steifigkeit (EI = %2 kNm²/m: "
                          "keine Lage in dieser Richtung). %3 die Decke wird nicht berechnet und keine Druckliste "
                          "erzeugt.\nBitte den Aufbau um Lagen in dieser Richtung ergänzen%4%5")
        .arg(richtung, fehlend, folge,
             laengs ? QStringLiteral(", einen quer mittragenden Estrich angeben") : QString(), sonst);
}

// A cross-laminated plate whose build-up has a layer of no thickness (from a file or a template)
// has no section there: its stiffness cannot be computed. Names the layer.
QString bsp_aufbau_pruefen(const DECK61_DATA &d)
{
    // A two-way board stack without stiffness across (its ratio 0, no screed across) spans one way
    // only and spreads no point load (one-way, its deflection is "-" on both roads, as it says).
    if (d.typ == 1 && d.plattenart == 1)
        return Platte_zweiachsig(d) ? bsp_steifigkeit_pruefen(d) : QString();
    if (d.typ != 1 || d.plattenart != 0)
        return QString();
    const BSP_Typ *bsp = Decke_BSP(d);
    const int i = BSP_Schicht_ohne_Dicke(bsp);
    if (i < 0 && d.matfrei) {
        // The user's own build-up takes layers of the one range that its dialog and its templates
        // take; a project file may hold another thickness.
        for (int k = 0; k < std::min<int>(bsp->anzahl, BSP_MAX_SCHICHTEN); ++k)
            if (!BSP_Schichtdicke_Zulaessig(bsp->schicht[k].dicke))
                return QStringLiteral("Brettsperrholz: Lage %1 hat die Dicke t = %2 mm; eine Lage ist %3 bis %4 mm "
                                      "dick. Die Decke wird nicht berechnet und keine Druckliste erzeugt.\nBitte "
                                      "den Aufbau korrigieren.")
                    .arg(k + 1)
                    .arg(zahl(bsp->schicht[k].dicke), zahl(BSP_SCHICHTDICKE_MIN_MM), zahl(BSP_SCHICHTDICKE_MAX_MM));
    }
    if (i < 0)
        return bsp_steifigkeit_pruefen(d);
    return QStringLiteral("Brettsperrholz: Lage %1 hat die Dicke t = %2 mm. Eine Lage ohne Dicke trägt nicht; "
                          "die Steifigkeit der Platte ist so nicht bestimmt, die Decke wird nicht berechnet und "
                          "keine Druckliste erzeugt.\nBitte den Aufbau korrigieren (die Lage löschen oder ihre "
                          "Dicke eingeben).")
        .arg(i + 1)
        .arg(zahl(bsp->schicht[i].dicke));
}

}  // namespace

QString Rechenumfang_Pruefen(const DECK61_Werte &d)
{
    if (d.felder.size() <= MAX_FELDER_BERECHNUNG)
        return QString();
    return QStringLiteral("Die Decke hat %1 Felder; berechnet werden Decken mit höchstens %2 Feldern. Der "
                          "Rechenaufwand wächst mit der dritten Potenz der Feldanzahl, mehr Felder wären nicht in "
                          "Sekunden zu berechnen. Die Decke wird nicht berechnet und keine Druckliste erzeugt.\n"
                          "Bitte die Decke an Zwischenauflagern in Abschnitte von höchstens %2 Feldern teilen.")
        .arg(d.felder.size())
        .arg(MAX_FELDER_BERECHNUNG);
}

QString Speicher_Meldung()
{
    return QStringLiteral("Der Arbeitsspeicher reicht für die Berechnung dieser Decke nicht aus; die Berechnung "
                          "wurde abgebrochen. Die Decke wird nicht berechnet und keine Druckliste erzeugt.\n"
                          "Bitte andere Programme schließen und erneut berechnen.");
}

void Ergebnisse_verwerfen(DECK61_DATA &d)
{
    d.f = 0;
    d.w = d.v = d.v_ferse = d.a = d.n40 = std::numeric_limits<double>::quiet_NaN();
    d.v_formel = 0;
    for (Auflager &a : d.auflager)
        a.reset_ergebnisse();
}

namespace {

// Calculation entries running at this moment: only the outermost one catches the memory's end.
thread_local int offene_tueren = 0;

}  // namespace

Rechnungstuer::Rechnungstuer(DECK61_DATA &d) : daten(d)
{
    grund = Rechenumfang_Pruefen(d);
    if (!grund.isEmpty()) {
        Ergebnisse_verwerfen(d);
        return;
    }
    aeusserste = ++offene_tueren == 1;
    fehlte_vorher = plb_Speicher_gefehlt();
}

Rechnungstuer::~Rechnungstuer()
{
    if (grund.isEmpty())
        --offene_tueren;
}

QString Rechnungstuer::ende(bool ausnahme)
{
    // The plate model answers memory that runs out inside it with a failed analysis or load
    // solution, which would stand as a floor without a frequency: counted, it ends as here.
    if (!ausnahme && plb_Speicher_gefehlt() == fehlte_vorher)
        return QString();
    return abweisen(Speicher_Meldung());
}

QString Rechnungstuer::abweisen(const QString &meldung)
{
    // The plate model's records of the refused floor (or what it took before memory ran out) must
    // not serve the next one: given back at once.
    plattenmodell_zuruecksetzen();
    Ergebnisse_verwerfen(daten);
    return meldung;
}

QString Rechnung_Pruefen(const DECK61_DATA &d, const Formularwerte &form)
{
    // Every input that is missing is named at once, so that a new position is complete after
    // one answer: the size of the floor, the spans (or, with spans, the support lines they bring)
    // and the loads.
    QStringList gruende;
    gruende << Rechenumfang_Pruefen(d);
    const QString felder = feldlaengen_fehler(d);
    gruende << (felder.isEmpty() ? auflager_pruefen(d) : felder);
    gruende << bsp_aufbau_pruefen(d);
    if (!(form.summe_g > 0) || !std::isfinite(form.summe_g))
        gruende << QStringLiteral("Keine ständige Last: Σ g = %1 kN/m². Ohne Last hat die Decke keine Masse, "
                                  "es wurde nichts nachgewiesen. Bitte die Einwirkungen eingeben.")
                       .arg(zahl(form.summe_g));
    gruende.removeAll(QString());
    return gruende.join(QStringLiteral("\n\n"));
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

namespace {

// The calculation of an input that was checked: the span sum, the method's limits, the frequency
// path and the research method's doubling of w.
void frequenz_rechnen(DECK61_DATA &d, Formularwerte &form)
{
    d.gesamtlaenge = 0;
    for (double l : d.felder)
        d.gesamtlaenge += l;

    if (d.nachweis == 0) {
        d.f_grenz = 8.0;
        d.a_grenz = Beschleunigung_Grenze(d.nachweis, d.nutzung);
    } else if (d.nachweis == 1) {
        // The research-report limits; its deflection limit under 2 kN (Durchbiegung_Grenze) takes
        // the place of Figure 7.2's a, which stays as entered.
        d.f_grenz = d.nutzung == 1 ? 6.0 : 8.0;
        d.a_grenz = Beschleunigung_Grenze(d.nachweis, d.nutzung);
    }

    if (d.cal_methode == 1)
        cal_frequenz_naeherung(d, form, &d.f, &d.w);
    else if (d.cal_methode == 0)
        cal_frequenz_fourier(d, form, &d.f, &d.w);

    // The research method states the stiffness criterion for 2 kN, the paths for 1 kN.
    if (d.nachweis == 1)
        d.w *= 2.0;
}

}  // namespace

QString cal_frequenz(DECK61_DATA &d, Formularwerte &form)
{
    form.estrich_g = form.estrich_d * form.estrich_G / 10.0;
    cal_summe_g(form);
    const QString grund = Rechnung_Pruefen(d, form);
    if (!grund.isEmpty()) {
        // Nothing of an earlier calculation may stand beside inputs that were refused: f = 0 is
        // "not calculated", and no other result passes a limit.
        Ergebnisse_verwerfen(d);
        return grund;
    }
    return Rechnung_an_der_Tuer(d, [&] { frequenz_rechnen(d, form); });
}
