// The calculation through the window's own slots, and the result panel's rows and verdict.

#include <algorithm>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <cmath>

#include "fenster_fixture.h"
#include "floor/berechnung.h"
#include "floor/floor_fixtures.h"
#include "materials/materialtyp.h"
#include "ui/auflagerdialog.h"
#include "ui/graphicsview.h"
#include "ui/paintwidget.h"

namespace mainwindow_berechnung_test {

namespace {

constexpr double PI = 3.14159265358979323846;

QByteArray beispiel()
{
    QFile f(QStringLiteral(DECK61_SOURCE_DIR "/examples/WAND_03.inp"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// The shipped example through "Berechnung durchführen": C24 beams 100/240 at 625 mm, one span of
// 4 m, 1.5 kN/m^2. By hand: EI = 11000 * 0.1 * 0.24^3 / 12 / 0.625 = 2.02752 MNm^2/m,
// m = 150 / 0.981 = 152.9052 kg/m^2, f = pi / (2 * 4^2) * sqrt(2027520 / 152.9052) = 11.3050 Hz
// (EN 1995-1-1 eq. 7.5), w = 4^3 / (48 * 2.02752 * 0.625) = 1.05219 mm. The velocity limit is
// b^(f zeta - 1) with b = 100 for a = 1.5 mm/kN (EN 1995-1-1 figure 7.2, between 120 at 1 and 80
// at 2) and zeta = 0.01: 100^(0.113050 - 1) = 16.831 mm/s.
TEST_F(Fenster, ExampleFloorThroughTheCalculationAction)
{
    schreiben(beispiel());
    MainWindow &f = oeffnen();
    EXPECT_TRUE(warnungen.isEmpty()) << warnungen.join('\n').toStdString();
    f.actionCalculation->trigger();
    EXPECT_NEAR(projektdaten.f, 11.30502, 1e-5);
    EXPECT_NEAR(projektdaten.w, 1.0521886, 1e-6);
    EXPECT_NEAR(projektdaten.v_grenz, std::pow(100.0, 11.30502 * 0.01 - 1), 1e-6);
    EXPECT_DOUBLE_EQ(f.sb_summe_g->value(), 1.5);

    const Ergebnis_Tabelle t = Ergebnis_Tabelle_bilden(projektdaten, f.gb_ergebnisse->isChecked());
    ASSERT_GE(t.zeilen.size(), 3);
    EXPECT_EQ(t.zeilen[0].bedingung, QStringLiteral("f = 11.305 Hz ≥ 8.0 Hz"));
    EXPECT_EQ(t.zeilen[1].bedingung, QStringLiteral("w(1kN) = 1.052 mm ≤ 1.50 mm"));
    EXPECT_TRUE(t.zeilen[2].bedingung.endsWith(QStringLiteral(" mm/(Ns²) ≤ 16.831 mm/(Ns²)")))
        << t.zeilen[2].bedingung.toStdString();
    EXPECT_EQ(t.urteil, 1);
    EXPECT_EQ(f.paint_widget->styleSheet(), QLatin1String(PaintWidget::stil_erfuellt));
}

// Opened and saved without an edit, the example is written back byte for byte, also the values of
// fields a beam floor does not use that lie below their fields' minimums (the direct stiffness 0).
// Once such a field is in use, its shown value counts; the board stack's stiffness ratio keeps the
// file's 0 (no ratio across, as the calculation without the window takes it).
TEST_F(Fenster, ExampleSavedUnchanged)
{
    schreiben(beispiel());
    MainWindow &f = oeffnen();
    f.actionDaten_sichern->trigger();
    QFile datei(QString::fromLocal8Bit(inp_datei));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QList<QByteArray> ist = datei.readAll().split('\n'), soll = beispiel().split('\n');
    ASSERT_EQ(ist.size(), soll.size());
    for (int i = 0; i < ist.size(); ++i)
        EXPECT_EQ(ist[i].toStdString(), soll[i].toStdString()) << "line " << i + 1;
    EXPECT_TRUE(warnungen.isEmpty());

    f.rb_typ_platte->click();
    f.rb_brettstapelholz->click();
    MainWindowTestAccess::maske2data(f);
    EXPECT_DOUBLE_EQ(projektdaten.EI_verhaeltnis, f.wd_bsth->sb_EIquer_EIlaengs->value());
    EXPECT_DOUBLE_EQ(projektdaten.EI_verhaeltnis, 0.0);
    f.gb_EI_direkt->setChecked(true);
    MainWindowTestAccess::maske2data(f);
    EXPECT_DOUBLE_EQ(projektdaten.EI_l_direkt, 0.0001);
}

// Orthotropic plate a x b [m] after Navier: stiffnesses [kNm] and mass mu [t/m^2].
struct Navier {
    double a, b, Dx, Dy, H2, mu;
    double frequenz() const
    {
        const double x = 1 / a, y = 1 / b;
        return PI / 2 * std::sqrt((Dx * x * x * x * x + H2 * x * x * y * y + Dy * y * y * y * y) / mu);
    }
    double w_mitte() const  // mm under 1 kN at the centre
    {
        double s = 0;
        for (int i = 1; i <= 1001; i += 2)
            for (int j = 1; j <= 1001; j += 2) {
                const double x = i / a, y = j / b;
                s += 1 / (Dx * x * x * x * x + H2 * x * x * y * y + Dy * y * y * y * y);
            }
        return 1000 * 4 / (a * b) * s / std::pow(PI, 4);
    }
};

// A user build-up of five 40 mm C24 layers, 6 m wide, one span of 5 m, 2.5 kN/m^2, full
// torsional stiffness, through the plate model: Navier's plate with EI_l = E (3 t^3/12 + 2 t
// 0.08^2) = 5808 kNm^2/m, EI_q = E (2 t^3/12 + 2 t 0.04^2) = 1525.3 kNm^2/m and 2H = G h^3 / 3.
TEST_F(Fenster, CltPlateThroughThePlateModel)
{
    DECK61_Werte d;
    d.typ = 1;
    d.plattenart = 0;
    d.matfrei = 1;
    d.cal_methode = 0;
    d.deckenbreite = 6000;
    d.felder = {5.0};
    d.einwirkungen = {{2.5, QStringLiteral("Last")}};
    d.a_Bild72 = 1.5;
    d.drillsteifigkeit = 100;
    d.daempfung = 0.01;
    d.balkenbreite = d.balkenhoehe = d.balkenabstand = 100;
    BSP_Typ &t = d.matfrei_bsp;
    t.anzahl = 5;
    for (int i = 0; i < 5; ++i) {
        t.schicht[i].material = MAT_NADELHOLZ;
        t.schicht[i].guete = 5;
        t.schicht[i].richtung = i % 2;
        t.schicht[i].dicke = 40;
    }
    schreiben(d);
    MainWindow &f = oeffnen();
    EXPECT_TRUE(f.rb_cal_fourier->isChecked());
    EXPECT_TRUE(f.wd_bsph->cb_matfrei->isChecked());
    f.actionCalculation->trigger();
    const double E = 11000e3, G = 690e3;
    const Navier soll{5, 6, E * (3 * 0.04 * 0.04 * 0.04 / 12 + 2 * 0.04 * 0.08 * 0.08),
                      E * (2 * 0.04 * 0.04 * 0.04 / 12 + 2 * 0.04 * 0.04 * 0.04), G * 0.2 * 0.2 * 0.2 / 3, 2.5 / 9.81};
    EXPECT_NEAR(projektdaten.f, soll.frequenz(), 1e-6 * soll.frequenz());
    EXPECT_NEAR(projektdaten.w, soll.w_mitte(), 0.01 * soll.w_mitte());
    const Ergebnis_Tabelle tab = Ergebnis_Tabelle_bilden(projektdaten, true);
    ASSERT_GE(tab.zeilen.size(), 3);
    EXPECT_TRUE(tab.zeilen[0].erfuellt);  // about 11.0 Hz
    EXPECT_TRUE(tab.zeilen[1].erfuellt);  // well below 1.5 mm
    EXPECT_EQ(tab.urteil, tab.zeilen[2].erfuellt ? 1 : 0);
    EXPECT_EQ(f.paint_widget->styleSheet(),
              QLatin1String(tab.urteil ? PaintWidget::stil_erfuellt : PaintWidget::stil_nicht_erfuellt));
}

// ---- The result panel's rules ----

// Results against their limits; under the research method within one unit of use, whose own
// deflection limit under 2 kN is 1.0 mm (Figure 7.2's a of 1.5 mm is not its limit).
DECK61_Werte ergebnisse(int nachweis)
{
    DECK61_Werte d;
    d.nachweis = nachweis;
    d.nutzung = 1;
    d.f = 10;
    d.f_grenz = 8;
    d.w = 1.0;
    d.a_Bild72 = 1.5;
    d.v = 0.01;
    d.v_grenz = 0.02;
    d.v_ferse = 0.05;
    d.v_ferse_grenz = 0.06;
    d.a = 0.2;
    d.a_grenz = 0.7;
    return d;
}

QString reihen(const Ergebnis_Tabelle &t)
{
    QString s;
    for (const Ergebnis_Zeile &z : t.zeilen)
        s += (z.kriterium.isEmpty() ? QStringLiteral("-") : z.kriterium.left(3)) + (z.erfuellt ? "+" : "-") + " ";
    return s.trimmed();
}

TEST(ResultPanel, VerdictTruthTable)
{
    const double nan = std::nan("");
    struct Fall {
        const char *name;
        int nachweis;
        bool ausfuehrlich;
        void (*setze)(DECK61_Werte &);
        const char *reihen;
        int urteil;
    };
    const Fall faelle[] = {
        {"AllMetDetailed", 0, true, [](DECK61_Werte &) {}, "Eig+ Ste+ Ein+ Fer+ Bes+", 1},
        {"AllMetBrief", 0, false, [](DECK61_Werte &) {}, "Eig+ Ste+ Ein+", 1},
        {"EachEqualToItsLimit", 0, true,
         [](DECK61_Werte &d) {
             d.f = d.f_grenz;
             d.w = d.a_Bild72;
             d.v = d.v_grenz;
             d.v_ferse = d.v_ferse_grenz;
             d.a = d.a_grenz;
         },
         "Eig+ Ste+ Ein+ Fer+ Bes+", 1},
        {"UnitImpulseNotMet", 0, true, [](DECK61_Werte &d) { d.v = 0.03; }, "Eig+ Ste+ Ein- Fer+ Bes+", 0},
        {"StiffnessNotMetOthersMet", 0, true, [](DECK61_Werte &d) { d.w = 1.6; }, "Eig+ Ste- Ein+ Fer+ Bes+", 0},
        {"StiffnessNotMetBrief", 0, false, [](DECK61_Werte &d) { d.w = 1.6; }, "Eig+ Ste-", 0},
        {"LowFrequencyHeelDropMet", 0, true, [](DECK61_Werte &d) { d.f = 7; }, "Eig- Ste+ Ein+ Fer+ Bes+", 1},
        {"LowFrequencyHeelDropMetBrief", 0, false, [](DECK61_Werte &d) { d.f = 7; }, "Eig- Fer+", 1},
        {"LowFrequencyAccelerationDecidesMet", 0, false,
         [](DECK61_Werte &d) {
             d.f = 7;
             d.v_ferse = 0.07;
         },
         "Eig- Fer- Bes+", 1},
        {"LowFrequencyAccelerationDecidesNotMet", 0, false,
         [](DECK61_Werte &d) {
             d.f = 7;
             d.v_ferse = 0.07;
             d.a = 0.8;
         },
         "Eig- Fer- Bes-", 0},
        {"FrequencyNaN", 0, false,
         [](DECK61_Werte &d) {
             d.f = std::nan("");
             d.v_ferse = std::nan("");
             d.a = std::nan("");
         },
         "Eig- Min-", 0},
        {"DeflectionNaN", 0, false, [](DECK61_Werte &d) { d.w = std::nan(""); }, "Eig+ Ste-", 0},
        {"VelocityNaN", 0, false, [](DECK61_Werte &d) { d.v = std::nan(""); }, "Eig+ Ste+ Ein-", 0},
        {"ResearchMet", 1, false, [](DECK61_Werte &) {}, "Eig+ Ste+", 1},
        {"ResearchDeflectionNotMet", 1, true, [](DECK61_Werte &d) { d.w = 1.6; }, "Eig+ Ste-", 0},
        {"ResearchDeflectionNaN", 1, true, [](DECK61_Werte &d) { d.w = std::nan(""); }, "Eig+ Ste-", 0},
        {"ResearchAt4.5HzAccelerationMet", 1, true, [](DECK61_Werte &d) { d.f = 4.5; }, "Eig- Bes+ Ste+", 1},
        {"ResearchAt4.5HzAccelerationNotMet", 1, true,
         [](DECK61_Werte &d) {
             d.f = 4.5;
             d.a = 0.71;
         },
         "Eig- Bes- Ste+", 0},
        {"ResearchBelow4.5Hz", 1, true, [](DECK61_Werte &d) { d.f = 4.49; }, "Eig- Min-", 0},
        {"ResearchFrequencyNaN", 1, true, [](DECK61_Werte &d) { d.f = std::nan(""); }, "Eig- Min-", 0},
        // Below 4.5 Hz a floor resonates with walking: not verified under EN 1995-1-1 either,
        // though its heel drop and acceleration are met.
        {"Below4.5HzUnderEN", 0, false, [](DECK61_Werte &d) { d.f = 4.49; }, "Eig- Min-", 0},
        {"Below4.5HzUnderENDetailed", 0, true, [](DECK61_Werte &d) { d.f = 4.49; },
         "Eig- Min- Ste+ Ein+ Fer+ Bes+", 0},
        {"InfiniteFrequency", 0, false, [](DECK61_Werte &d) { d.f = HUGE_VAL; }, "Eig- Min-", 0},
        // Above 40 Hz no heel-drop velocity is computed (v holds the marker 999): no row shows one.
        {"Above40HzDetailed", 0, true,
         [](DECK61_Werte &d) {
             d.f = 63.7;
             d.v = 999;
             d.v_ferse = 0;
         },
         "Eig+ Ste+ Ein+ Bes+", 1},
        {"Above40HzStiffnessNotMetDetailed", 0, true,
         [](DECK61_Werte &d) {
             d.f = 63.7;
             d.v = 999;
             d.v_ferse = 0;
             d.w = 1.6;
         },
         "Eig+ Ste- Ein+ Bes+", 0},
    };
    (void)nan;
    for (const Fall &c : faelle) {
        SCOPED_TRACE(c.name);
        DECK61_Werte d = ergebnisse(c.nachweis);
        c.setze(d);
        const Ergebnis_Tabelle t = Ergebnis_Tabelle_bilden(d, c.ausfuehrlich);
        EXPECT_FALSE(t.leer);
        EXPECT_EQ(reihen(t).toStdString(), c.reihen);
        EXPECT_EQ(t.urteil, c.urteil);
        for (const Ergebnis_Zeile &z : t.zeilen)
            EXPECT_EQ(z.marke.trimmed(), z.erfuellt ? QStringLiteral("ja") : QStringLiteral("nein"));
    }
}

TEST(ResultPanel, TextsAndColours)
{
    DECK61_Werte d = ergebnisse(0);
    d.a = 0.3;
    Ergebnis_Tabelle t = Ergebnis_Tabelle_bilden(d, true);
    ASSERT_EQ(t.zeilen.size(), 5);
    EXPECT_EQ(t.zeilen[0].bedingung, QStringLiteral("f = 10.000 Hz ≥ 8.0 Hz"));
    EXPECT_EQ(t.zeilen[0].farbe_bedingung, QColor(0, 150, 0));  // met under EN 1995-1-1: green
    EXPECT_EQ(t.zeilen[0].marke, QStringLiteral(" ja"));
    // v per unit impulse in mm/(Ns²) (EN 1995-1-1 (7.4): m/(Ns²)), the heel drop in mm/s.
    EXPECT_EQ(t.zeilen[2].bedingung, QStringLiteral("v = 10.000 mm/(Ns²) ≤ 20.000 mm/(Ns²)"));
    EXPECT_EQ(t.zeilen[3].bedingung, QStringLiteral("v = 50.000 mm/s ≤ 60.000 mm/s"));
    EXPECT_EQ(t.zeilen[4].bedingung, QStringLiteral("a = 0.300 m/s² ≤ 0.70 m/s² ⇒ Wohlbefinden"));
    d.a = 0.31;
    EXPECT_EQ(Ergebnis_Tabelle_bilden(d, true).zeilen[4].bedingung,
              QStringLiteral("a = 0.310 m/s² ≤ 0.70 m/s² ⇒ Spürbar, nicht störend"));
    d.f = 7;
    t = Ergebnis_Tabelle_bilden(d, false);
    EXPECT_EQ(t.zeilen[0].bedingung, QStringLiteral("f = 7.000 Hz < 8.0 Hz ⇒ Besondere Untersuchung"));
    EXPECT_EQ(t.zeilen[0].farbe_bedingung, QColor(Qt::black));
    EXPECT_EQ(t.zeilen[0].marke, QStringLiteral("nein"));

    d = ergebnisse(1);
    EXPECT_EQ(Ergebnis_Tabelle_bilden(d, false).zeilen[0].farbe_bedingung, QColor(Qt::black));
    EXPECT_EQ(Ergebnis_Tabelle_bilden(d, false).zeilen[1].bedingung, QStringLiteral("w(2kN) = 1.000 mm ≤ 1.00 mm"));
    d.f = 4.49;
    t = Ergebnis_Tabelle_bilden(d, false);
    EXPECT_EQ(t.zeilen[1].kriterium, QStringLiteral("Mindestfrequenz"));
    EXPECT_EQ(t.zeilen[1].bedingung, QStringLiteral("f = 4.490 Hz < 4.5 Hz ⇒ Resonanz mit dem Gehen"));
    EXPECT_EQ(t.zeilen[1].farbe_bedingung, QColor(150, 0, 0));
    d.f = 5;
    d.a = 0.123456;
    t = Ergebnis_Tabelle_bilden(d, false);
    EXPECT_EQ(t.zeilen[0].bedingung, QStringLiteral("f = 5.000 Hz < 8.0 Hz ⇒ Genauere Untersuchung"));
    EXPECT_EQ(t.zeilen[1].kriterium, QStringLiteral("Beschleunigung/Resonanz"));
    // The class against 0.3 m/s^2 is EN 1995-1-1's; the research method has its own limits.
    EXPECT_EQ(t.zeilen[1].bedingung, QStringLiteral("a = 0.123 m/s² ≤ 0.70 m/s²"));
    EXPECT_EQ(t.zeilen[1].marke, QStringLiteral(" ja"));

    // A value that is no number is shown as "-", never "nan" or "inf", and fails its row.
    d = ergebnisse(0);
    d.w = std::nan("");
    d.v = HUGE_VAL;
    t = Ergebnis_Tabelle_bilden(d, true);
    EXPECT_EQ(t.zeilen[1].bedingung, QStringLiteral("w(1kN) = - mm > 1.50 mm"));
    EXPECT_EQ(t.zeilen[1].marke, QStringLiteral("nein"));
    EXPECT_EQ(t.zeilen[2].bedingung, QStringLiteral("v = - mm/(Ns²) > 20.000 mm/(Ns²) (nicht relevant)"));
    for (const Ergebnis_Zeile &z : t.zeilen)
        EXPECT_FALSE(z.bedingung.contains(QStringLiteral("nan")) || z.bedingung.contains(QStringLiteral("inf")));

    // The heel drop governs and is met: the acceleration above its limit is shown as what it is,
    // not met and not deciding, as the report words it.
    d = ergebnisse(0);
    d.f = 7;
    d.a = 3.3466;
    t = Ergebnis_Tabelle_bilden(d, true);
    ASSERT_EQ(t.zeilen.size(), 5);
    EXPECT_EQ(t.zeilen[4].bedingung, QStringLiteral("a = 3.347 m/s² > 0.70 m/s² (nicht relevant)"));
    EXPECT_EQ(t.zeilen[4].marke, QStringLiteral("nein"));
    EXPECT_FALSE(t.zeilen[4].zaehlt);
    EXPECT_EQ(t.urteil, 1);

    // No calculation yet, or a method without rows.
    d = ergebnisse(0);
    d.f = 0;
    EXPECT_TRUE(Ergebnis_Tabelle_bilden(d, true).leer);
    d = ergebnisse(2);
    t = Ergebnis_Tabelle_bilden(d, true);
    EXPECT_TRUE(t.kopf);
    EXPECT_TRUE(t.zeilen.isEmpty());
    EXPECT_EQ(t.urteil, -1);
}

// The background follows the verdict when it changes, never from inside a paint; a panel with
// no verdict keeps its colour.
TEST_F(Fenster, VerdictBackground)
{
    MainWindow &f = oeffnen();
    PaintWidget *p = f.paint_widget;
    f.resize(900, 700);
    // The pending resize redraws the sketch and so commits the form: let it happen first.
    p->grab();
    const QString vorher = p->styleSheet();
    static_cast<DECK61_Werte &>(projektdaten) = ergebnisse(0);
    p->grab();  // a paint with a verdict
    EXPECT_EQ(p->styleSheet(), vorher);
    p->ergebnis_uebernehmen();
    EXPECT_EQ(p->styleSheet(), QLatin1String(PaintWidget::stil_erfuellt));
    projektdaten.v = 0.03;
    p->ergebnis_uebernehmen();
    EXPECT_EQ(p->styleSheet(), QLatin1String(PaintWidget::stil_nicht_erfuellt));
    // The panel paints the verdict's colour.
    const QImage bild = p->grab().toImage();
    EXPECT_EQ(bild.pixelColor(bild.width() / 2, bild.height() - 10), QColor(0xFF, 0x94, 0x97));
    projektdaten.nachweis = 2;
    p->setStyleSheet(vorher);
    p->ergebnis_uebernehmen();
    EXPECT_EQ(p->styleSheet(), vorher);
}

// Every condition stays left of its mark, however narrow the panel: the heel drop's "⇒ die
// Beschleunigung entscheidet" and a failed row's "(nicht relevant)" break onto a second line of
// their row, and the rows below move down. Checked in the drawn panel (no dark pixel in the gap
// before the marks, from the first row down) and in the layout (each condition's text ends
// before its mark, no two rows overlap).
TEST_F(Fenster, ConditionsNeverRunIntoTheirMarks)
{
    MainWindow &f = oeffnen();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    PaintWidget *p = f.paint_widget;
    DECK61_Werte d = ergebnisse(0);
    d.f = 7;  // below 8 Hz under EN 1995-1-1, the heel drop not met: the acceleration decides
    d.v_ferse = 0.2;
    d.v_ferse_grenz = 0.1;
    d.w = 1.6;  // not met, not deciding: "(nicht relevant)"
    d.a = 0.31;
    f.gb_ergebnisse->setChecked(true);
    static_cast<DECK61_Werte &>(projektdaten) = d;
    for (int breite : {600, 700, 800, 900, 1100}) {
        SCOPED_TRACE(breite);
        f.resize(breite, 800);
        QCoreApplication::processEvents();
        p->ergebnis_uebernehmen();
        QCoreApplication::processEvents();
        const int W = p->width();
        // The panel's font as it draws in it (smaller where the window has no more room on the screen).
        const QFont schrift = p->schrift(false);
        const QFont fett = p->schrift(true);
        const int rh = QFontMetrics(fett).height() + 3;
        const int y0 = QFontMetrics(fett).height() + 8 + rh / 3;
        const Ergebnis_Tabelle t = Ergebnis_Tabelle_bilden(d, true);
        const QVector<Panel_Zeilenlage> lagen = Panel_Zeilen_anordnen(t, W, schrift, y0, rh);
        ASSERT_EQ(lagen.size(), t.zeilen.size());
        // The rows' part of the panel: the verdict and the sentence below it span the width.
        const QImage bild = p->grab().toImage();
        int dunkel = 0;
        for (int y = y0; y < std::min(bild.height() - 6, lagen.last().bedingung.bottom()); ++y)
            for (int x = W - 50 - 6; x < W - 50; ++x)
                dunkel += qGray(bild.pixel(x, y)) < 128;
        EXPECT_EQ(dunkel, 0) << "panel width " << W;

        const QFontMetrics fm(schrift);
        for (int i = 0; i < lagen.size(); ++i) {
            const QRect text = fm.boundingRect(lagen[i].bedingung, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                               lagen[i].bedingung_text);
            EXPECT_LT(text.right(), lagen[i].marke.left()) << t.zeilen[i].bedingung.toStdString();
            EXPECT_LE(text.bottom(), lagen[i].bedingung.bottom());
            if (i > 0) {
                EXPECT_GT(lagen[i].bedingung.top(), lagen[i - 1].bedingung.bottom());
            }
        }
    }
}

// A panel beside the form may be narrower than the labels' column and a condition: there each
// condition stands below its label, indented, as wide as the panel allows, and still never runs
// into its mark or into the next row. Before, a 320 pixel panel gave the conditions a column of
// 40 pixels beside the labels, a word or two to the line.
TEST(ErgebnisPanel, NarrowPanelPutsTheConditionsBelowTheirLabels)
{
    DECK61_Werte d = ergebnisse(0);
    d.f = 7;
    d.v_ferse = 0.2;
    d.v_ferse_grenz = 0.1;
    d.w = 1.6;
    d.a = 0.31;
    const Ergebnis_Tabelle t = Ergebnis_Tabelle_bilden(d, true);
    ASSERT_FALSE(t.zeilen.isEmpty());
    const QFont schrift(QStringLiteral("Courier"), 10);
    const QFontMetrics fm(schrift);
    const int rh = fm.height() + 3;
    for (int W : {300, 320, 360, 420, 480, 560, 700, 900}) {
        SCOPED_TRACE(W);
        const QVector<Panel_Zeilenlage> lagen = Panel_Zeilen_anordnen(t, W, schrift, 40, rh);
        ASSERT_EQ(lagen.size(), t.zeilen.size());
        const bool unten = lagen[0].bedingung.top() > lagen[0].kriterium.top();
        for (int i = 0; i < lagen.size(); ++i) {
            const Panel_Zeilenlage &l = lagen[i];
            const QRect text = fm.boundingRect(l.bedingung, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                               l.bedingung_text);
            // Below its label a condition runs under the mark, which stands on the label's line.
            if (unten) {
                EXPECT_FALSE(text.intersects(l.marke)) << t.zeilen[i].bedingung.toStdString();
                EXPECT_LE(text.right(), W);
            } else {
                EXPECT_LT(text.right(), l.marke.left()) << t.zeilen[i].bedingung.toStdString();
            }
            EXPECT_LE(text.bottom(), l.bedingung.bottom());
            EXPECT_LE(l.marke.right(), W);
            // The label in its own cell: the whole label's width, clear of the condition.
            EXPECT_GE(l.kriterium.width(), fm.horizontalAdvance(t.zeilen[i].kriterium));
            EXPECT_FALSE(l.kriterium.intersects(l.bedingung));
            if (unten) {
                EXPECT_GE(l.bedingung.top(), l.kriterium.bottom() + 1);
                EXPECT_GT(l.bedingung.left(), l.kriterium.left());
            }
            if (i > 0) {
                EXPECT_GT(l.kriterium.top(), lagen[i - 1].bedingung.bottom());
            }
        }
        // Beside the labels in a panel as wide as the one below the form, below them in the
        // narrowest panel beside it.
        if (W >= Panel_Breite_Nebeneinander()) {
            EXPECT_FALSE(unten);
        }
        if (W <= 360) {
            EXPECT_TRUE(unten);
        }
    }
}

// ---- Results that belong to their inputs ----

// After a calculation, every change of an input that the results depend on takes the rows and
// the verdict colour off the panel and asks for a new calculation; showing more or fewer rows does
// not. Printing recalculates.
TEST_F(Fenster, PanelOutOfDateWhenAnInputChanges)
{
    struct Fall {
        const char *name;
        void (*aendern)(MainWindow &);
    };
    const Fall faelle[] = {
        {"LoadRaised", [](MainWindow &f) { f.table_einwirkungen->item(0, 1)->setData(Qt::EditRole, 18.5); }},
        {"SpanAdded", [](MainWindow &f) { MainWindowTestAccess::feld_einfuegen(f, -1, 2.0); }},
        {"SpanLength", [](MainWindow &f) { f.table_feldlaengen->item(0, 0)->setData(Qt::EditRole, 4.5); }},
        {"FloorWidth", [](MainWindow &f) { f.sb_deckenbreite->setValue(f.sb_deckenbreite->value() + 100); }},
        {"PlateInsteadOfBeams", [](MainWindow &f) { f.rb_typ_platte->click(); }},
        {"ResearchMethod", [](MainWindow &f) { f.rb_nachweis_hummik->click(); }},
        {"OneWayBoardStack", [](MainWindow &f) { f.wd_bsth->cb_bsth_einachsig->toggle(); }},
        // The support dialog writes straight into the record when it stores.
        {"SupportDialogStored", [](MainWindow &f) { static_cast<AuflagerDialog *>(f.auflager_dialog)->nach_speichern(); }},
    };
    for (const Fall &c : faelle) {
        SCOPED_TRACE(c.name);
        schreiben(beispiel());
        MainWindow &f = oeffnen();
        PaintWidget *p = f.paint_widget;
        const QString eigener = p->styleSheet();
        f.actionCalculation->trigger();
        ASSERT_NE(p->ergebnis(), nullptr);
        EXPECT_EQ(p->styleSheet(), QLatin1String(PaintWidget::stil_erfuellt));
        f.gb_ergebnisse->setChecked(!f.gb_ergebnisse->isChecked());  // display only
        f.actionDaten_sichern->trigger();                              // saving changes no input
        EXPECT_FALSE(p->ist_veraltet());
        c.aendern(f);
        EXPECT_TRUE(p->ist_veraltet());
        EXPECT_EQ(p->ergebnis(), nullptr);
        EXPECT_EQ(p->styleSheet(), eigener);
        // The panel says so in red on its own colour, without a verdict.
        const QImage bild = p->grab().toImage();
        bool rot = false;
        for (int y = 0; y < bild.height() / 2 && !rot; ++y)
            for (int x = 0; x < bild.width() / 2 && !rot; ++x)
                rot = bild.pixelColor(x, y) == QColor(150, 0, 0);
        EXPECT_TRUE(rot);
        // Printing calculates the new inputs again.
        f.actionDruckvorschau->trigger();
        EXPECT_FALSE(p->ist_veraltet());
        ASSERT_NE(p->ergebnis(), nullptr);
        EXPECT_EQ(p->ergebnis()->f, projektdaten.f);
        EXPECT_TRUE(QFile::exists(QString::fromLocal8Bit(oli_datei)));
        QFile::remove(QString::fromLocal8Bit(oli_datei));
    }
}

// The same as a user does it in the tables and on the plate tab: a support line's type chosen in
// the supports table's own editor, and a research-method result on a cross-laminated plate whose
// plate kind is switched to a board stack (the old panel kept its frequency against the new limit).
TEST_F(Fenster, PanelOutOfDateWhenASupportTypeOrThePlateKindChanges)
{
    schreiben(beispiel());
    MainWindow &f = oeffnen();
    f.show();
    MainWindowTestAccess::feld_einfuegen(f, -1, 3.0);
    f.actionCalculation->trigger();
    ASSERT_NE(f.paint_widget->ergebnis(), nullptr);
    const QModelIndex lager = f.auflager_model->index(0, 0);
    f.tv_auflager->setCurrentIndex(lager);
    f.tv_auflager->edit(lager);
    auto *wahl = qobject_cast<QComboBox *>(f.tv_auflager->indexWidget(lager));
    ASSERT_NE(wahl, nullptr);
    wahl->setCurrentIndex(1);
    QTest::keyClick(wahl, Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(projektdaten.auflager[0].typ, 1);
    EXPECT_TRUE(f.paint_widget->ist_veraltet());
    EXPECT_EQ(f.paint_widget->ergebnis(), nullptr);

    schreiben(beispiel());
    MainWindow &g = oeffnen();
    g.rb_typ_platte->click();
    g.rb_brettsperrholz->click();
    g.rb_nachweis_hummik->click();
    g.actionCalculation->trigger();
    ASSERT_NE(g.paint_widget->ergebnis(), nullptr);
    g.rb_brettstapelholz->click();
    EXPECT_TRUE(g.paint_widget->ist_veraltet());
    EXPECT_EQ(g.paint_widget->ergebnis(), nullptr);
}

// A number typed into a table cell and not yet confirmed (no Enter; the tool bar's buttons take no
// focus, so the cell stays open) is what the user sees: the calculation and a save take it. The
// example floor with its first load raised from 0.5 to 18.5 kN/m2 (sum 19.5): by hand, EI as above
// and m = 1950 / 0.981 = 1987.7676 kg/m2, f = pi / (2 * 4^2) * sqrt(2027520 / 1987.7676) = 3.13545 Hz
// (EN 1995-1-1 eq. 7.5).
TEST_F(Fenster, CellStillBeingEditedIsTakenByCalculationAndSave)
{
    schreiben(beispiel());
    MainWindow &f = oeffnen();
    f.show();
    f.actionCalculation->trigger();
    ASSERT_NEAR(projektdaten.f, 11.30502, 1e-5);
    auto tippen = [](QTableWidget *t, int zeile, int spalte, const char *keys) {
        const QModelIndex i = t->model()->index(zeile, spalte);
        t->setCurrentIndex(i);
        t->edit(i);
        auto *ed = qobject_cast<QAbstractSpinBox *>(t->indexWidget(i));
        ASSERT_NE(ed, nullptr);
        ed->findChild<QLineEdit *>()->selectAll();
        QTest::keyClicks(ed, QString::fromLatin1(keys));
    };
    tippen(f.table_einwirkungen, 0, 1, "18,5");
    f.actionCalculation->trigger();
    EXPECT_DOUBLE_EQ(f.table_einwirkungen->item(0, 1)->data(Qt::EditRole).toDouble(), 18.5);
    EXPECT_DOUBLE_EQ(f.sb_summe_g->value(), 19.5);
    EXPECT_NEAR(projektdaten.f, 3.135448, 1e-5);
    EXPECT_FALSE(f.paint_widget->ist_veraltet());
    ASSERT_NE(f.paint_widget->ergebnis(), nullptr);
    EXPECT_NEAR(f.paint_widget->ergebnis()->f, 3.135448, 1e-5);
    // The cell is closed and shows the number taken.
    EXPECT_EQ(f.table_einwirkungen->indexWidget(f.table_einwirkungen->model()->index(0, 1)), nullptr);

    // A span typed and saved at once reaches the project file.
    tippen(f.table_feldlaengen, 0, 0, "4,25");
    f.actionDaten_sichern->trigger();
    MainWindow &g = oeffnen();
    EXPECT_DOUBLE_EQ(g.table_feldlaengen->item(0, 0)->data(Qt::EditRole).toDouble(), 4.25);
    EXPECT_DOUBLE_EQ(g.table_einwirkungen->item(0, 1)->data(Qt::EditRole).toDouble(), 18.5);

    // A support type chosen in the supports table's editor, not yet confirmed: the calculation
    // takes it (here a bedding without stiffness, which it refuses by name).
    g.show();
    MainWindowTestAccess::feld_einfuegen(g, -1, 3.0);
    const QModelIndex lager = g.auflager_model->index(0, 0);
    g.tv_auflager->setCurrentIndex(lager);
    g.tv_auflager->edit(lager);
    auto *wahl = qobject_cast<QComboBox *>(g.tv_auflager->indexWidget(lager));
    ASSERT_NE(wahl, nullptr);
    wahl->setCurrentIndex(4);
    warnungen.clear();
    g.actionCalculation->trigger();
    EXPECT_EQ(projektdaten.auflager[0].typ, 4);
    ASSERT_EQ(warnungen.size(), 1);
    EXPECT_TRUE(warnungen[0].contains(QStringLiteral("(Bettung)"))) << warnungen[0].toStdString();
}

// The panel shows the last calculation's results with that calculation's limits, whatever the
// project data hold later (a save copies the form into them): a research-method result keeps its
// 0.50 mm limit and its verdict.
TEST_F(Fenster, PanelKeepsTheLimitsOfItsCalculation)
{
    schreiben(beispiel());
    MainWindow &f = oeffnen();
    f.rb_nachweis_hummik->click();
    f.actionCalculation->trigger();
    ASSERT_NE(f.paint_widget->ergebnis(), nullptr);
    const Ergebnis_Tabelle vorher = Ergebnis_Tabelle_bilden(*f.paint_widget->ergebnis(), true);
    ASSERT_GE(vorher.zeilen.size(), 2);
    EXPECT_TRUE(vorher.zeilen[1].bedingung.endsWith(QStringLiteral("0.50 mm"))) << vorher.zeilen[1].bedingung.toStdString();
    projektdaten.nachweis = 0;
    projektdaten.a_Bild72 = 1.5;
    QMetaObject::invokeMethod(&f, "updateAllWidgets", Q_ARG(QFont, QFont(QStringLiteral("DejaVu Sans"), 14)));
    f.paint_widget->grab();
    ASSERT_NE(f.paint_widget->ergebnis(), nullptr);
    const Ergebnis_Tabelle nachher = Ergebnis_Tabelle_bilden(*f.paint_widget->ergebnis(), true);
    ASSERT_EQ(nachher.zeilen.size(), vorher.zeilen.size());
    for (int i = 0; i < nachher.zeilen.size(); ++i)
        EXPECT_EQ(nachher.zeilen[i].bedingung, vorher.zeilen[i].bedingung);
    EXPECT_EQ(nachher.urteil, vorher.urteil);
}

// As a user meets it: the example floor, a new span of 2.0 m, support line 1 "Bettung"
// chosen in the table (its dialog never opened, so no spring stiffness), "Druckvorschau". The
// calculation is refused with a message naming the line and the value; no report is written and
// the panel says why nothing was verified.
TEST_F(Fenster, BeddingWithoutStiffnessIsRefused)
{
    schreiben(beispiel());
    MainWindow &f = oeffnen();
    MainWindowTestAccess::feld_einfuegen(f, -1, 2.0);
    ASSERT_EQ(f.auflager_model->rowCount(), 1);
    f.auflager_model->item(0, 0)->setText(QStringLiteral("Bettung"));
    ASSERT_EQ(projektdaten.auflager[0].typ, 4);
    f.actionDruckvorschau->trigger();
    ASSERT_EQ(warnungen.size(), 1);
    EXPECT_TRUE(warnungen[0].startsWith(QStringLiteral("Berechnung nicht möglich|Zwischenauflagerachse 1 (Bettung): "
                                                       "Federsteifigkeit k = 0 kN/m²")))
        << warnungen[0].toStdString();
    EXPECT_FALSE(QFile::exists(QString::fromLocal8Bit(oli_datei)));
    EXPECT_EQ(f.paint_widget->ergebnis(), nullptr);
    EXPECT_EQ(f.paint_widget->grund(), warnungen[0].section('|', 1));
    EXPECT_EQ(projektdaten.f, 0.0);
    // Once the user changes an input, the reason may no longer hold: a new calculation is asked for.
    f.sb_deckenbreite->setValue(f.sb_deckenbreite->value() + 100);
    EXPECT_TRUE(f.paint_widget->ist_veraltet());
    EXPECT_TRUE(f.paint_widget->grund().isEmpty());
}

// The same through project files: a bedding without stiffness, and a steel girder whose area the
// file gives as 0 (a file that gives it as no number is damaged and not read at all). Neither is
// calculated nor printed.
TEST_F(Fenster, ProjectFileWithASupportThatCannotCarry)
{
    struct Fall {
        const char *name;
        void (*auflager)(Auflager &);
        const char *meldung;
    };
    const Fall faelle[] = {
        {"Bedding", [](Auflager &a) { a.typ = 4; }, "Zwischenauflagerachse 1 (Bettung): Federsteifigkeit k = 0 kN/m²"},
        {"SteelGirderNoArea",
         [](Auflager &a) {
             a.typ = 2;
             a.A_stahl = 0;
         },
         "Zwischenauflagerachse 1 (Unterzug/Stahl): Querschnittsfläche A = "},
    };
    for (const Fall &c : faelle) {
        SCOPED_TRACE(c.name);
        warnungen.clear();
        DECK61_Werte d;
        d.felder = {4.0, 2.0};
        d.auflager.resize(1);
        c.auflager(d.auflager[0]);
        d.einwirkungen = {{1.5, QStringLiteral("Last")}};
        d.deckenbreite = 5000;
        d.balkenbreite = 100;
        d.balkenhoehe = 240;
        d.balkenabstand = 625;
        d.holzguete = 5;
        d.a_Bild72 = 1.5;
        d.cal_methode = 1;
        schreiben(d);
        MainWindow &f = oeffnen();
        ASSERT_EQ(projektdaten.auflager.size(), 1);
        warnungen.clear();
        f.actionDruckvorschau->trigger();
        ASSERT_EQ(warnungen.size(), 1);
        EXPECT_TRUE(warnungen[0].contains(QString::fromUtf8(c.meldung))) << warnungen[0].toStdString();
        EXPECT_FALSE(QFile::exists(QString::fromLocal8Bit(oli_datei)));
        EXPECT_EQ(f.paint_widget->ergebnis(), nullptr);
    }
}

// A floor without load has no mass: the user learns why nothing was verified, instead of an
// empty green panel.
TEST_F(Fenster, FloorWithoutLoadSaysWhy)
{
    DECK61_Werte d;
    d.felder = {4.0};
    d.deckenbreite = 5000;
    d.balkenbreite = 100;
    d.balkenhoehe = 240;
    d.balkenabstand = 625;
    d.holzguete = 5;
    d.a_Bild72 = 1.5;
    d.cal_methode = 1;
    schreiben(d);
    MainWindow &f = oeffnen();
    const QString eigener = f.paint_widget->styleSheet();
    f.actionCalculation->trigger();
    ASSERT_EQ(warnungen.size(), 1);
    EXPECT_TRUE(warnungen[0].contains(QStringLiteral("Keine ständige Last"))) << warnungen[0].toStdString();
    EXPECT_TRUE(f.paint_widget->grund().contains(QStringLiteral("nichts nachgewiesen")));
    EXPECT_EQ(f.paint_widget->styleSheet(), eigener);
}

// The floor of a checking engineer: C24 120/240 at 625 mm, B = 5 m, spans 4/4/4 m, 50 mm cement
// screed acting across, 1.4 kN/m^2 plus the screed's 1.1, both support lines girders of given
// stiffness (E 210000 N/mm^2, A 50 cm^2, I 2000 cm^4), with the approximation.
DECK61_Werte drei_felder_ueber_unterzuegen()
{
    DECK61_Werte d;
    d.typ = 0;
    d.cal_methode = 1;
    d.holzguete = 5;
    d.balkenbreite = 120;
    d.balkenhoehe = 240;
    d.balkenabstand = 625;
    d.deckenbreite = 5000;
    d.felder = {4.0, 4.0, 4.0};
    d.einwirkungen = {{1.4, QStringLiteral("Last")}};
    floor_fixtures::estrich_quer(d);
    d.a_Bild72 = 1.5;
    for (int i = 0; i < 2; ++i) {
        Auflager a;
        a.typ = 3;
        a.E_frei = 210000;
        a.A_frei = 50;
        a.I_frei = 2000;
        d.auflager.append(a);
    }
    return d;
}

// The approximation has no coupling with girders of three spans: "Druckvorschau" refuses the floor,
// naming both lines and the plate model, writes no report and leaves the panel without a result
// (it printed 10.086 Hz "erfüllt" for a floor of 4.25 to 4.51 Hz). The lines stay reachable: the
// group is enabled and a support in the sketch opens its dialog. Set rigid in the table, the floor
// is calculated: EN 1995-1-1 (7.5) by hand, EI = 11000 * 0.12 * 0.24^3 / 12 / 0.625 + 25000 *
// 0.05^3 / 12 = 2.6934407 MNm^2/m, m = 250 / 0.981 = 254.8420 kg/m^2, f = pi / 32 *
// sqrt(2.6934407e6 / 254.8420) = 10.09295 Hz (the continuity fit's 0.99929 at equal spans lies
// within 0.1 %). The plate model takes the girders: 4.584 Hz (each half-wave across solved as a
// beam strip along the three spans with the girders' EI (pi / B)^4 and the screed's stiffness
// across at the floor's width B = 5 m; tests/floor's strip model), far below the rigid 10.09 Hz.
TEST_F(Fenster, ThreeSpansOverGirdersWithTheApproximation)
{
    schreiben(drei_felder_ueber_unterzuegen());
    MainWindow &f = oeffnen();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    ASSERT_TRUE(f.rb_cal_naeherung->isChecked());
    EXPECT_TRUE(f.gb_auflager->isEnabled());
    warnungen.clear();
    f.actionDruckvorschau->trigger();
    ASSERT_EQ(warnungen.size(), 1);
    EXPECT_TRUE(warnungen[0].startsWith(QStringLiteral("Berechnung nicht möglich|Zwischenauflagerachse 1 (Unterzug/Frei), "
                                                       "Zwischenauflagerachse 2 (Unterzug/Frei): ")))
        << warnungen[0].toStdString();
    EXPECT_TRUE(warnungen[0].contains(QString::fromUtf8("„Berechnungsmethode“ die „numerische Lösung“")));
    EXPECT_FALSE(QFile::exists(QString::fromLocal8Bit(oli_datei)));
    EXPECT_EQ(f.paint_widget->ergebnis(), nullptr);
    EXPECT_EQ(f.paint_widget->grund(), warnungen[0].section('|', 1));
    EXPECT_EQ(projektdaten.f, 0.0);

    // Reachable with the approximation: the second support in the sketch and the first in the table.
    std::vector<int> geoeffnet;
    f.auflager_oeffnen = [&](int i, bool) { geoeffnet.push_back(i); };
    f.drawSystem();
    GraphicsItemAuflager *zweites = nullptr;
    for (QGraphicsItem *i : f.scene->items())
        if (auto *l = dynamic_cast<GraphicsItemAuflager *>(i))
            if (l->index == 1)
                zweites = l;
    ASSERT_NE(zweites, nullptr);
    QTest::mouseClick(f.graphics_view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      f.graphics_view->mapFromScene(zweites->sceneBoundingRect().center()));
    MainWindowTestAccess::click_auflager_tabelle(f, f.auflager_model->index(0, 1));
    EXPECT_EQ(geoeffnet, std::vector<int>({1, 0}));

    for (int r = 0; r < 2; ++r)
        f.auflager_model->item(r, 0)->setText(QStringLiteral("starr"));
    warnungen.clear();
    f.actionCalculation->trigger();
    EXPECT_TRUE(warnungen.isEmpty()) << warnungen.join('\n').toStdString();
    EXPECT_NEAR(projektdaten.f, 10.09295, 1e-3 * 10.09295);
    ASSERT_NE(f.paint_widget->ergebnis(), nullptr);

    for (int r = 0; r < 2; ++r)
        f.auflager_model->item(r, 0)->setText(QStringLiteral("Unterzug/Frei"));
    f.rb_cal_fourier->click();
    f.actionCalculation->trigger();
    EXPECT_TRUE(warnungen.isEmpty()) << warnungen.join('\n').toStdString();
    EXPECT_NEAR(projektdaten.f, 4.584, 0.002 * 4.584);
    ASSERT_NE(f.paint_widget->ergebnis(), nullptr);
    EXPECT_NE(Ergebnis_Tabelle_bilden(*f.paint_widget->ergebnis(), true).urteil, -1);
}

// Girders an old or damaged project file gives a material that cannot carry: a steel girder of
// free values with G = -80000 N/mm^2 and timber girders of grade 99 and -3, which have no modulus. The window
// refuses them with the line and the value; no report, no result in the panel.
TEST_F(Fenster, GirderMaterialThatCannotCarryIsRefused)
{
    struct Fall {
        const char *name;
        void (*auflager)(Auflager &);
        const char *meldung;
    };
    const Fall faelle[] = {
        // Free steel values: a listed grade would replace E and G by its own.
        {"SteelShearModulus", [](Auflager &a) { a.typ = 2, a.stahlguete = -99, a.G_stahl = -80000; },
         "Zwischenauflagerachse 1 (Unterzug/Stahl): G-Modul G = -80000 N/mm²"},
        {"TimberGrade99", [](Auflager &a) { a.typ = 1, a.holzguete = 99; },
         "Zwischenauflagerachse 1 (Unterzug/Holz): Festigkeitsklasse Nr. = 99"},
        {"TimberGradeMinus3", [](Auflager &a) { a.typ = 1, a.holzguete = -3; },
         "Zwischenauflagerachse 1 (Unterzug/Holz): Festigkeitsklasse Nr. = -3"},
    };
    for (const Fall &c : faelle) {
        for (int methode : {0, 1}) {
            SCOPED_TRACE(std::string(c.name) + (methode ? ", approximation" : ", plate model"));
            DECK61_Werte d = drei_felder_ueber_unterzuegen();
            d.felder = {4.0, 4.0};
            d.auflager.resize(1);
            d.auflager[0] = Auflager();
            c.auflager(d.auflager[0]);
            d.cal_methode = methode;
            schreiben(d);
            MainWindow &f = oeffnen();
            warnungen.clear();
            f.actionDruckvorschau->trigger();
            ASSERT_EQ(warnungen.size(), 1);
            EXPECT_TRUE(warnungen[0].contains(QString::fromUtf8(c.meldung))) << warnungen[0].toStdString();
            EXPECT_FALSE(QFile::exists(QString::fromLocal8Bit(oli_datei)));
            EXPECT_EQ(f.paint_widget->ergebnis(), nullptr);
            EXPECT_EQ(f.paint_widget->grund(), warnungen[0].section('|', 1));
        }
    }
}

// A floor of more spans than the calculation takes, entered span by span: "Druckvorschau" is
// refused with the message naming the count and the limit, no report is written and the panel says
// why; the plate model's own slot refuses it the same way before any work.
TEST_F(Fenster, FloorOfTooManySpansIsRefused)
{
    schreiben(beispiel());
    MainWindow &f = oeffnen();
    while (projektdaten.felder.size() <= MAX_FELDER_BERECHNUNG)
        MainWindowTestAccess::feld_einfuegen(f, -1, 4.0);
    const QString anfang = QStringLiteral("Berechnung nicht möglich|Die Decke hat %1 Felder; berechnet werden "
                                          "Decken mit höchstens %2 Feldern.")
                               .arg(MAX_FELDER_BERECHNUNG + 1)
                               .arg(MAX_FELDER_BERECHNUNG);
    f.actionDruckvorschau->trigger();
    ASSERT_EQ(warnungen.size(), 1);
    EXPECT_TRUE(warnungen[0].startsWith(anfang)) << warnungen[0].toStdString();
    EXPECT_FALSE(QFile::exists(QString::fromLocal8Bit(oli_datei)));
    EXPECT_EQ(f.paint_widget->ergebnis(), nullptr);
    EXPECT_EQ(f.paint_widget->grund(), warnungen[0].section('|', 1));
    EXPECT_EQ(projektdaten.f, 0.0);
    double freq = 5, w = 0.3;
    QMetaObject::invokeMethod(&f, "cal_frequenz_fourier", Q_ARG(double *, &freq), Q_ARG(double *, &w));
    ASSERT_EQ(warnungen.size(), 2);
    EXPECT_TRUE(warnungen[1].startsWith(anfang)) << warnungen[1].toStdString();
    EXPECT_EQ(freq, 0.0);
    EXPECT_TRUE(std::isnan(w));
}

// A project of as many spans as the project file takes, saved by the program's own writer, each
// span of its own length: it opens with every span's row, length and delete button, every row of
// the one height the table's font gives and the table as high as over two spans; the
// calculation refuses the floor with its message.
TEST_F(Fenster, ProjectOfAsManySpansAsTheFileTakesOpensWhole)
{
    // C24 100/240 at 625 mm, B 5 m, 1.5 kN/m^2: a floor the form takes as it is
    const auto schreiben_mit = [this](int felder) {
        DECK61_DATA d;
        floor_fixtures::balkenlage<1>(d, 5, 100, 240, 625, 5000, {4.0}, 1.5);
        d.felder.clear();
        for (int i = 0; i < felder; ++i)
            d.felder.push_back(3.0 + 0.001 * i);
        d.auflager.resize(felder - 1);
        d.anzahl_auflager = d.auflager.size();
        schreiben(d);
    };
    schreiben_mit(2);
    const int hoehe_zwei = oeffnen().table_feldlaengen->maximumHeight();
    schreiben_mit(INP_MAX_ANZAHL);
    MainWindow &f = oeffnen();
    EXPECT_TRUE(warnungen.isEmpty()) << warnungen.join('\n').toStdString();
    QTableWidget *t = f.table_feldlaengen;
    ASSERT_EQ(t->rowCount(), INP_MAX_ANZAHL);
    for (int i = 0; i < INP_MAX_ANZAHL; ++i) {
        SCOPED_TRACE(i);
        const QTableWidgetItem *laenge = t->item(i, 0);
        ASSERT_NE(laenge, nullptr);
        EXPECT_NEAR(laenge->data(Qt::EditRole).toDouble(), 3.0 + 0.001 * i, 1e-9);
        EXPECT_NE(t->cellWidget(i, 1), nullptr);
        EXPECT_EQ(t->rowHeight(i), t->rowHeight(0));
    }
    EXPECT_EQ(f.auflager_model->rowCount(), INP_MAX_ANZAHL - 1);
    EXPECT_EQ(t->maximumHeight(), hoehe_zwei);
    EXPECT_EQ(t->minimumHeight(), hoehe_zwei);

    f.actionDruckvorschau->trigger();
    ASSERT_EQ(warnungen.size(), 1);
    EXPECT_TRUE(warnungen[0].startsWith(QStringLiteral("Berechnung nicht möglich|Die Decke hat %1 Felder; berechnet "
                                                       "werden Decken mit höchstens %2 Feldern.")
                                            .arg(INP_MAX_ANZAHL)
                                            .arg(MAX_FELDER_BERECHNUNG)))
        << warnungen[0].toStdString();
    EXPECT_FALSE(QFile::exists(QString::fromLocal8Bit(oli_datei)));
}

}  // namespace
}  // namespace mainwindow_berechnung_test
