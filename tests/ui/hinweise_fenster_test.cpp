// What the window shows of inputs a calculation does not use and of results a method may get
// wrong: given stiffnesses of a plate under the plate model, and the approximation's coupling with
// a girder softer than the floor.

#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QTest>
#include <cmath>

#include "fenster_fixture.h"
#include "floor/berechnung.h"
#include "floor/floor_fixtures.h"
#include "floor/plattenmodell.h"
#include "floor/streifenmodell.h"
#include "ui/fensterplatz.h"
#include "ui/paintwidget.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// Navier's (1,1) frequency of a simply supported orthotropic plate a x b [m], stiffnesses [kNm],
// mass mu [t/m^2]: f = pi/2 sqrt((Dx/a^4 + 2H/(a^2 b^2) + Dy/b^4) / mu).
double navier(double a, double b, double Dx, double Dy, double H2, double mu)
{
    return PI / 2 * std::sqrt((Dx / std::pow(a, 4) + H2 / (a * a * b * b) + Dy / std::pow(b, 4)) / mu);
}

// The catalogue plate of five 40 mm C24 layers, 5 x 4 m, 2.0 kN/m^2, torsion 100 %, under the plate
// model, with the given 6.0 / 1.5 MNm^2/m ticked.
DECK61_Werte platte_mit_vorgabe()
{
    DECK61_DATA d;
    floor_fixtures::balkenlage<0>(d, 5, 0, 0, 0, 4000, {5.0}, 2.0);
    d.typ = 1;
    d.plattenart = 0;
    d.bsp_hersteller = 1;
    d.bsp_typ = 17;
    d.drillsteifigkeit = 100;
    d.EI_direkt = 1;
    d.EI_l_direkt = 6.0;
    d.EI_q_direkt = 1.5;
    return d;
}

// Opened in the window, the plate model shows the group ticked with its values but greyed and
// "im Plattenmodell nicht verwendet", and calculates with the product: Dx = 5808, Dy = 1525.33 kNm
// (layers about the middle, E 11000 N/mm^2), Dxy = G h^3/12 = 690e3 * 0.2^3/12 = 460 kNm, 2H =
// 4 Dxy: 15.500 Hz. The approximation takes the given values: Navier with H = 0, 13.678 Hz. A save
// keeps the tick and the values.
TEST_F(Fenster, GivenStiffnessesOfAPlateUnderThePlateModel)
{
    const double mu = 2.0 / 9.81;
    const double f_produkt = navier(5, 4, 5808, 11000e3 * (2 * 0.04 * 0.04 * 0.04 / 12 + 2 * 0.04 * 0.04 * 0.04),
                                    4 * 690e3 * 0.2 * 0.2 * 0.2 / 12, mu);
    const double f_vorgabe = navier(5, 4, 6000, 1500, 0, mu);
    ASSERT_NEAR(f_produkt, 15.500, 5e-4);
    ASSERT_NEAR(f_vorgabe, 13.678, 5e-4);

    schreiben(platte_mit_vorgabe());
    MainWindow &f = oeffnen();
    const QString nicht_verwendet = QStringLiteral("im Plattenmodell nicht verwendet");
    EXPECT_TRUE(f.rb_cal_fourier->isChecked());
    EXPECT_TRUE(f.gb_EI_direkt->isChecked());
    EXPECT_FALSE(f.gb_EI_direkt->isEnabled());
    EXPECT_TRUE(f.gb_EI_direkt->title().contains(nicht_verwendet)) << f.gb_EI_direkt->title().toStdString();
    EXPECT_DOUBLE_EQ(f.sb_EI_laengs_direkt->value(), 6.0);
    EXPECT_DOUBLE_EQ(f.sb_EI_quer_direkt->value(), 1.5);

    MainWindowTestAccess::cal_frequenz(f);
    EXPECT_NEAR(projektdaten.f, f_produkt, 1e-6 * f_produkt);
    EXPECT_NEAR(projektdaten.erg_EI / 1e12, 5.808, 1e-9);
    ASSERT_NE(f.paint_widget->ergebnis(), nullptr);
    EXPECT_NEAR(f.paint_widget->ergebnis()->f, f_produkt, 1e-6 * f_produkt);

    f.rb_cal_naeherung->click();
    EXPECT_TRUE(f.gb_EI_direkt->isEnabled());
    EXPECT_FALSE(f.gb_EI_direkt->title().contains(nicht_verwendet));
    MainWindowTestAccess::cal_frequenz(f);
    EXPECT_NEAR(projektdaten.f, f_vorgabe, 1e-6 * f_vorgabe);

    f.rb_cal_fourier->click();
    EXPECT_FALSE(f.gb_EI_direkt->isEnabled());
    EXPECT_TRUE(f.gb_EI_direkt->title().contains(nicht_verwendet));
    EXPECT_TRUE(f.gb_EI_direkt->isChecked());
    MainWindowTestAccess::maske2data(f);
    ASSERT_EQ(projektdaten.write_data(), 0);
    QFile datei(QString::fromLocal8Bit(inp_datei));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    DECK61_Werte gelesen;
    ASSERT_EQ(Inp_Datei_Lesen(datei.readAll(), &gelesen), 0);
    EXPECT_EQ(gelesen.cal_methode, 0);
    EXPECT_EQ(gelesen.EI_direkt, 1);
    EXPECT_EQ(gelesen.EI_l_direkt, 6.0);
    EXPECT_EQ(gelesen.EI_q_direkt, 1.5);
    plattenmodell_zuruecksetzen();
}

// A one-way plate has no torsion to leave open: in the plate model the group is in force as soon
// as the plate is ticked one-way, and the calculation takes the given 6.0 MNm^2/m: f = pi / 50 *
// sqrt(6.0e6 / 203.87) = 10.779 Hz. Unticked again, the plate keeps its build-up.
TEST_F(Fenster, GivenStiffnessesOfAOneWayPlateUnderThePlateModel)
{
    const double f_vorgabe = 3.14159265358979 / 50 * std::sqrt(6.0e3 / (2.0 / 9.81));
    ASSERT_NEAR(f_vorgabe, 10.779, 5e-4);
    schreiben(platte_mit_vorgabe());
    MainWindow &f = oeffnen();
    const QString nicht_verwendet = QStringLiteral("im Plattenmodell nicht verwendet");
    ASSERT_TRUE(f.rb_cal_fourier->isChecked());
    EXPECT_FALSE(f.gb_EI_direkt->isEnabled());
    f.wd_bsph->cb_bsph_einachsig->click();
    EXPECT_TRUE(f.gb_EI_direkt->isEnabled());
    EXPECT_FALSE(f.gb_EI_direkt->title().contains(nicht_verwendet));
    MainWindowTestAccess::cal_frequenz(f);
    EXPECT_NEAR(projektdaten.f, f_vorgabe, 1e-6 * f_vorgabe);
    f.wd_bsph->cb_bsph_einachsig->click();
    EXPECT_FALSE(f.gb_EI_direkt->isEnabled());
    EXPECT_TRUE(f.gb_EI_direkt->title().contains(nicht_verwendet));
    plattenmodell_zuruecksetzen();
}

// Two spans on a soft girder (the reference floor on I = 5000 cm^4): the approximation solves the
// floor strip on it, so its frequency needs no remark that it may be too high; the panel shows
// none and takes no room for one, detailed rows or not, in both methods. Its frequency lies below
// 8 Hz: the one remark is the sentence on what stood in for the investigation EN 1995-1-1 asks for
// there. The frequency is the tests' strip model's: C24 120/240 at 625 mm with 50 mm screed, EI = 2.693441 MNm^2/m,
// m = 189 / 0.981 kg/m^2 on 4 + 4 m, B = 5 m; the girder EI 10 500 kNm^2, 7.85 * 0.005 t/m.
TEST(PanelHinweis, SoftGirderNeedsNoRemark)
{
    for (int methode : {1, 0}) {
        SCOPED_TRACE(testing::Message() << "method " << methode);
        DECK61_DATA d;
        floor_fixtures::balkenlage_unterzug<1>(d, 5000);
        d.cal_methode = methode;
        Formularwerte form = Formularwerte_aus_Daten(d);
        ASSERT_TRUE(cal_frequenz(d, form).isEmpty());
        plattenmodell_zuruecksetzen();
        for (bool ausfuehrlich : {true, false}) {
            const Ergebnis_Tabelle t = Ergebnis_Tabelle_bilden(d, ausfuehrlich);
            ASSERT_FALSE(t.leer);
            EXPECT_LT(d.f, 8.0);
            EXPECT_TRUE(t.hinweis.startsWith(QStringLiteral("Unter der Grenzfrequenz von 8.0 Hz verlangt DIN EN "
                                                            "1995-1-1, 7.3.3(1) eine besondere Untersuchung;")))
                << t.hinweis.toStdString();
        }
        if (methode == 1) {
            streifen::Streifenmodell s;
            s.felder = {4.0, 4.0};
            s.B = 5.0;
            s.Dx = 11000e3 * 0.12 * 0.24 * 0.24 * 0.24 / 12 / 0.625 + 25000e3 * 0.05 * 0.05 * 0.05 / 12;
            s.mu = 0.189 / 0.981;
            s.linien = {streifen::nachgiebig(10500, 0, 7.85 * 0.005)};
            EXPECT_NEAR(d.f / s.frequenz(1), 1.0, 1e-5);
        }
    }
}

// In the window the panel of the soft girder's result takes no room for a remark on the strip:
// once wide, it is as high as before the calculation plus the sentence on what stood in for the
// investigation EN 1995-1-1 asks for below 8 Hz.
TEST_F(Fenster, PanelTakesNoRoomForARemarkOnTheStrip)
{
    DECK61_DATA weich;
    floor_fixtures::balkenlage_unterzug<1>(weich, 5000);
    schreiben(weich);
    MainWindow &f = oeffnen();
    f.show();
    const int vorher = f.paint_widget->minimumHeight();
    f.paint_widget->setFixedWidth(300);
    MainWindowTestAccess::cal_frequenz(f);
    ASSERT_NE(f.paint_widget->ergebnis(), nullptr);
    EXPECT_TRUE(std::isfinite(f.paint_widget->ergebnis()->f));
    f.paint_widget->setFixedWidth(1200);
    const QString satz = Ergebnis_Tabelle_bilden(*f.paint_widget->ergebnis(), false).hinweis;
    ASSERT_FALSE(satz.isEmpty());
    const int satz_hoehe = QFontMetrics(QFont(QStringLiteral("Courier"), 10))
                               .boundingRect(QRect(0, 0, 1200 - 10, 100000), Qt::TextWordWrap, satz)
                               .height();
    EXPECT_GT(f.paint_widget->minimumHeight(), vorher);
    EXPECT_LE(f.paint_widget->minimumHeight(), vorher + satz_hoehe + 16);
}

// The plate model's frequency takes held long edges: C24 120/280 at 625 mm, 6 m, 1.875 m wide, with a
// 50 mm screed across, 15.03 Hz meets 8 Hz only so; free at its long edges the floor vibrates in its
// beams' mode, 5.44 Hz (pi / (2 l^2) sqrt(EI / m), the floor's own numbers). The panel says so below
// the verdict with both frequencies, detailed rows or not; the approximation (the beams' mode
// itself) and a floor below 8 Hz say nothing of the kind.
TEST(PanelHinweis, FrequencyMetOnlyByHeldLongEdges)
{
    const double f_hand = PI / 72 * std::sqrt((11000e6 * 0.12 * std::pow(0.28, 3) / 12 +
                                               25000e6 * 0.625 * std::pow(0.05, 3) / 12) /
                                              0.625 / (260 / 0.981));
    const struct {
        int methode, B;
        bool satz;
    } faelle[] = {{0, 1875, true}, {1, 1875, false}, {0, 3750, false}};
    for (const auto &c : faelle) {
        SCOPED_TRACE(testing::Message() << "method " << c.methode << " B " << c.B);
        DECK61_DATA d;
        floor_fixtures::balkenlage<0>(d, 5, 120, 280, 625, c.B, {6.0}, 1.5);
        floor_fixtures::estrich_quer(d);
        d.cal_methode = c.methode;
        Formularwerte form = Formularwerte_aus_Daten(d);
        ASSERT_TRUE(cal_frequenz(d, form).isEmpty());
        plattenmodell_zuruecksetzen();
        for (bool ausfuehrlich : {true, false}) {
            const QString hinweis = Ergebnis_Tabelle_bilden(d, ausfuehrlich).hinweis;
            if (!c.satz) {
                EXPECT_FALSE(hinweis.contains(QString::fromUtf8("Längsrändern"))) << hinweis.toStdString();
                continue;
            }
            EXPECT_NEAR(d.erg_f_frei, f_hand, 0.01 * f_hand);
            EXPECT_TRUE(hinweis.startsWith(QString::fromUtf8("Das Frequenzkriterium ist nur mit gehaltenen "
                                                             "Längsrändern erfüllt")))
                << hinweis.toStdString();
            EXPECT_TRUE(hinweis.contains(QStringLiteral("(f = %1 Hz)").arg(d.f, 0, 'f', 3))) << hinweis.toStdString();
            EXPECT_TRUE(hinweis.contains(QStringLiteral("mit %1 Hz unter der Grenzfrequenz").arg(d.erg_f_frei, 0, 'f', 3)))
                << hinweis.toStdString();
        }
    }
}

// A one-way board stack without a ratio across (C24, h 200 mm, B 5 m, 4.5 m, 2.0 kN/m^2): w is "-",
// and the panel says below the verdict why and what to enter, detailed rows or not.
TEST(PanelHinweis, UndeterminedDeflectionSaysWhy)
{
    for (int methode : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "method " << methode);
        DECK61_DATA d;
        floor_fixtures::brettstapel<0>(d, 200, 0.0, 5000, {4.5}, 2.0);
        d.bsth_einachsig = 1;
        d.cal_methode = methode;
        Formularwerte form = Formularwerte_aus_Daten(d);
        ASSERT_TRUE(cal_frequenz(d, form).isEmpty());
        plattenmodell_zuruecksetzen();
        for (bool ausfuehrlich : {true, false}) {
            const Ergebnis_Tabelle t = Ergebnis_Tabelle_bilden(d, ausfuehrlich);
            EXPECT_EQ(t.urteil, 0);
            EXPECT_TRUE(t.hinweis.contains(QString::fromUtf8("Die Durchbiegung w ist nicht bestimmt: die einachsig "
                                                             "gespannte Platte hat quer zur Spannrichtung keine "
                                                             "Steifigkeit")))
                << t.hinweis.toStdString();
            EXPECT_TRUE(t.hinweis.contains(QString::fromUtf8("bitte das Steifigkeitsverhältnis quer eingeben")))
                << t.hinweis.toStdString();
        }
    }
}

// A board stack whose file holds no stiffness ratio across (0: C24, h 200 mm, B 5 m, 4.5 m,
// 2.0 kN/m^2) is opened in the window with that 0, said nowhere as changed, and calculates as
// without the window: one-way, w is "-" and the panel says why; two-way, the calculation is
// refused with the reason. The field never puts a ratio of its own in (a smallest ratio of the
// field gave w = 0.270 mm). A save keeps the 0.
TEST_F(Fenster, BoardStackWithoutRatioAcrossCalculatesAsItsFile)
{
    for (int einachsig : {1, 0}) {
        SCOPED_TRACE(testing::Message() << "one-way " << einachsig);
        DECK61_DATA d, ohne_fenster;
        for (DECK61_DATA *x : {&d, &ohne_fenster}) {
            floor_fixtures::brettstapel<0>(*x, 200, 0.0, 5000, {4.5}, 2.0);
            x->bsth_einachsig = einachsig;
        }
        Formularwerte form = Formularwerte_aus_Daten(ohne_fenster);
        const QString refused = cal_frequenz(ohne_fenster, form);
        plattenmodell_zuruecksetzen();

        warnungen.clear();
        schreiben(d);
        MainWindow &f = oeffnen();
        EXPECT_EQ(f.wd_bsth->sb_EIquer_EIlaengs->value(), 0.0);
        EXPECT_FALSE(warnungen.join(QString()).contains(QStringLiteral("EI quer"))) << warnungen.join('\n').toStdString();
        MainWindowTestAccess::cal_frequenz(f);
        EXPECT_EQ(projektdaten.EI_verhaeltnis, 0.0);
        if (einachsig) {
            ASSERT_TRUE(refused.isEmpty()) << refused.toStdString();
            EXPECT_FALSE(std::isfinite(ohne_fenster.w));
            ASSERT_NE(f.paint_widget->ergebnis(), nullptr);
            EXPECT_FALSE(std::isfinite(f.paint_widget->ergebnis()->w)) << f.paint_widget->ergebnis()->w;
            const Ergebnis_Tabelle t = Ergebnis_Tabelle_bilden(*f.paint_widget->ergebnis(), true);
            EXPECT_TRUE(t.hinweis.contains(QString::fromUtf8("Die Durchbiegung w ist nicht bestimmt")))
                << t.hinweis.toStdString();
            EXPECT_TRUE(t.hinweis.contains(QString::fromUtf8("EI quer / EI längs = 0")))
                << t.hinweis.toStdString();
        } else {
            EXPECT_TRUE(refused.startsWith(QString::fromUtf8("Brettstapel: die Platte hat quer zur Spannrichtung keine "
                                                             "Steifigkeit")))
                << refused.toStdString();
            EXPECT_EQ(f.paint_widget->ergebnis(), nullptr);
            EXPECT_EQ(f.paint_widget->grund(), refused);
        }
        MainWindowTestAccess::maske2data(f);
        ASSERT_EQ(projektdaten.write_data(), 0);
        QFile datei(QString::fromLocal8Bit(inp_datei));
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        DECK61_Werte gelesen;
        ASSERT_EQ(Inp_Datei_Lesen(datei.readAll(), &gelesen), 0);
        EXPECT_EQ(gelesen.EI_verhaeltnis, 0.0);
        plattenmodell_zuruecksetzen();
    }
}

}  // namespace

// A plate's frequency depends on the edges it is held on: a board stack on two walls passes
// two-way, held on all four edges, and fails one-way. The panel names the edges below the verdict
// in the report's words, on every plate and only there (a beam floor's rows say it by its method).
TEST(PanelHinweis, PlateSaysWhichEdgesAreHeld)
{
    const QString alle = QString::fromUtf8("Lagerung: alle äußeren Ränder sind gelenkig gelagert");
    const QString enden = QString::fromUtf8(
        "Lagerung: gelenkig gelagert an den Feldenden, freie Längsränder (Näherungsverfahren: Balken- bzw. "
        "Plattenstreifen)");
    const struct {
        const char *name;
        void (*setzen)(DECK61_DATA &);
        const QString *zeile;  // null: no line of the edges
    } faelle[] = {
        {"board stack two-way, approximation",
         [](DECK61_DATA &d) {
             floor_fixtures::brettstapel<1>(d, 200, 0.003, 5000, {4.5}, 2.0);
             d.bsth_einachsig = 0;
         },
         &alle},
        {"board stack one-way, approximation",
         [](DECK61_DATA &d) {
             floor_fixtures::brettstapel<1>(d, 200, 0.003, 5000, {4.5}, 2.0);
             d.bsth_einachsig = 1;
         },
         &enden},
        {"board stack one-way, plate model",
         [](DECK61_DATA &d) {
             floor_fixtures::brettstapel<0>(d, 200, 0.003, 5000, {4.5}, 2.0);
             d.bsth_einachsig = 1;
         },
         &alle},
        {"cross-laminated plate two-way, plate model",
         [](DECK61_DATA &d) {
             floor_fixtures::bsp_5x40<0>(d, 4000, {5.0}, 2.0);
             d.bsph_einachsig = 0;
         },
         &alle},
        {"beam floor", [](DECK61_DATA &d) { floor_fixtures::balkenlage<1>(d, 5, 120, 240, 625, 4000, {4.0}, 1.5); },
         nullptr},
    };
    for (const auto &c : faelle) {
        SCOPED_TRACE(c.name);
        DECK61_DATA d;
        c.setzen(d);
        Formularwerte form = Formularwerte_aus_Daten(d);
        ASSERT_TRUE(cal_frequenz(d, form).isEmpty());
        plattenmodell_zuruecksetzen();
        const Ergebnis_Tabelle t = Ergebnis_Tabelle_bilden(d, true);
        ASSERT_FALSE(t.leer);
        if (c.zeile) {
            EXPECT_TRUE(t.hinweis.split(QLatin1Char('\n')).contains(*c.zeile)) << t.hinweis.toStdString();
        } else {
            EXPECT_FALSE(t.hinweis.contains(QStringLiteral("Lagerung"))) << t.hinweis.toStdString();
        }
    }
}

// The sum beside the loads holds the screed's own weight, which the table beside it does not show
// (0.6 + 0.9 from the table, 50 mm x 0.22 kN/m^2 per cm = 1.1 from the screed: 2.6): right below
// the sum the window says so while a screed is on, and says nothing without one.
TEST_F(Fenster, SumOfLoadsSaysItHoldsTheScreed)
{
    // On a screen of 1280 x 800 px, where the window opens taller than the form needs.
    Schirmflaeche_Festlegen(QRect(0, 0, 1280, 800).marginsRemoved(
        Rahmen_Schaetzen(QApplication::font(), QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight))));
    struct Zurueck {
        ~Zurueck() { Schirmflaeche_Festlegen(QRect()); }
    } zurueck;
    DECK61_DATA d;
    floor_fixtures::balkenlage<1>(d, 5, 120, 240, 625, 4000, {4.0}, 0.6);
    d.einwirkungen = {{0.6, QStringLiteral("Last")}, {0.9, QStringLiteral("Last")}};
    floor_fixtures::estrich_quer(d);
    schreiben(d);
    MainWindow &f = oeffnen();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.actionCalculation->trigger();
    QTest::qWait(30);
    EXPECT_NEAR(f.sb_summe_g->value(), 2.6, 1e-9);
    auto *satz = f.findChild<QLabel *>(QStringLiteral("lbl_summe_estrich"));
    ASSERT_NE(satz, nullptr);
    EXPECT_TRUE(satz->isVisibleTo(&f));
    EXPECT_EQ(satz->text(), QStringLiteral("inkl. Estrich"));
    EXPECT_TRUE(satz->toolTip().contains(QStringLiteral("Eigengewicht des Estrichs"))) << satz->toolTip().toStdString();
    // Its words right below the sum, not down the column beside the table, where they read as words
    // of their own (the label took the column's spare height and drew them in its middle).
    const int unter_der_summe = f.sb_summe_g->mapTo(&f, QPoint(0, f.sb_summe_g->height())).y();
    const QRect zeile = QStyle::alignedRect(satz->layoutDirection(), satz->alignment(),
                                            QSize(satz->width(), satz->fontMetrics().height()), satz->rect());
    const int worte_oben = satz->mapTo(&f, zeile.topLeft()).y();
    EXPECT_GE(worte_oben, unter_der_summe);
    EXPECT_LE(worte_oben - unter_der_summe, satz->fontMetrics().height())
        << "the note's words stand " << worte_oben - unter_der_summe << " px below the sum";
    f.gb_Estrich->setChecked(false);
    EXPECT_FALSE(satz->isVisibleTo(&f));
    f.gb_Estrich->setChecked(true);
    EXPECT_TRUE(satz->isVisibleTo(&f));
}
