// The system sketch beside the results on a screen of 1280 x 800 pixels keeps a size a user can
// read after a calculation whose verdict carries a remark below it: the panel takes the room the
// remark needs from the window or scrolls, never from the sketch (it had shrunk to a strip about
// 70 pixels high, a 5.5 x 4 m floor to a drawing about 30 pixels wide). Each condition of the
// panel stands on its line; only before its consequence "⇒ ..." may it break (the unit-impulse
// condition broke before "(Ns²)").

#include <QDir>
#include <QFontMetrics>
#include <QScrollArea>
#include <QSettings>
#include <QStyle>
#include <QTest>

#include "fenster_fixture.h"
#include "floor/inpdatei.h"
#include "materials/materialtyp.h"
#include "ui/fensterplatz.h"
#include "ui/graphicsview.h"
#include "ui/paintwidget.h"

namespace skizze_platz_test {
namespace {

// The least size of the sketch's view at which a floor's outline, its spans and their dimension
// lines can be read.
const QSize kSkizzeMindestens(240, 160);

struct Decke {
    const char *name;
    void (*setzen)(DECK61_Werte &);
};

void balken(DECK61_Werte &d, double b, double h, double B, double l)
{
    d.typ = 0;
    d.nachweis = 0;
    d.holzart = MAT_NADELHOLZ;
    d.holzguete = 5;  // C24
    d.balkenbreite = b;
    d.balkenhoehe = h;
    d.balkenabstand = 625;
    d.deckenbreite = B;
    d.felder = {l};
    d.a_Bild72 = 1.5;
}

const Decke kDecken[] = {
    // The reviewers' floor: below 8 Hz, the verdict with its remark.
    {"C24 100/220, 4.5 m, B 2.475 m, screed across, approximation",
     [](DECK61_Werte &d) {
         balken(d, 100, 220, 2475, 4.5);
         d.cal_methode = 1;
         d.estrich = 1;
         d.plattenwirkung = 1;
         d.estrich_art = 0;
         d.estrich_d = 50;
         d.estrich_E = 25000;
         d.estrich_g_cm = 0.22;
         d.estrich_g = 1.1;
         d.einwirkungen = {{0.4, QStringLiteral("Ausbau")}, {0.25, QStringLiteral("Installation")}};
     }},
    {"beam floor 5.5 x 4 m",
     [](DECK61_Werte &d) {
         balken(d, 100, 240, 4000, 5.5);
         d.cal_methode = 0;
         d.einwirkungen = {{1.5, QStringLiteral("Last")}};
     }},
};

// Shows the window, fits it to the screen as the program does and calculates; false when the
// window was never shown.
bool gezeigt_und_berechnet(MainWindow &f)
{
    f.show();
    if (!QTest::qWaitForWindowExposed(&f))
        return false;
    QTest::qWait(30);
    MainWindowTestAccess::fenster_einpassen(f);
    QTest::qWait(30);
    f.actionCalculation->trigger();
    QTest::qWait(100);
    return true;
}

class SkizzePlatz : public Fenster {
protected:
    void SetUp() override
    {
        Fenster::SetUp();
        vorher = QApplication::font();
        QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 9));
    }
    void TearDown() override
    {
        QApplication::setFont(vorher);
        Schirmflaeche_Festlegen(QRect());
        Fenster::TearDown();
    }
    QFont vorher;
};

TEST_F(SkizzePlatz, SketchKeepsItsSizeAndConditionsTheirLines)
{
    const QRect schirm(0, 0, 1280, 800);
    const QRect frei = schirm.marginsRemoved(
        Rahmen_Schaetzen(QApplication::font(), QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight)));
    Schirmflaeche_Festlegen(frei);
    for (int punkte : {0, 12, 16})
    for (const Decke &decke : kDecken) {
        SCOPED_TRACE(std::string(decke.name) + " at " + std::to_string(punkte) + " pt");
        QFile::remove(QString::fromLocal8Bit(fonts_datei));
        if (punkte > 0) {
            QSettings s(QString::fromLocal8Bit(fonts_datei), QSettings::IniFormat);
            s.setValue(QStringLiteral("Font"), QFont(QStringLiteral("DejaVu Sans"), punkte));
            s.setValue(QStringLiteral("FontTable"), QFont(QStringLiteral("DejaVu Sans"), punkte));
        }
        DECK61_Werte d;
        Neue_Position_Vorgaben(d);
        decke.setzen(d);
        schreiben(d);
        MainWindow &f = oeffnen();
        ASSERT_TRUE(gezeigt_und_berechnet(f));
        ASSERT_NE(f.paint_widget->ergebnis(), nullptr);
        const Ergebnis_Tabelle t = Ergebnis_Tabelle_bilden(*f.paint_widget->ergebnis(), f.gb_ergebnisse->isChecked());
        const QString ziel = qEnvironmentVariable("DECK61_SCREENSHOT_DIR");
        if (!ziel.isEmpty())
            f.grab().save(QDir(ziel).filePath(QStringLiteral("deck61_skizze_%1.png").arg(QString::number(&decke - kDecken) + QStringLiteral("_") + QString::number(punkte))));
        EXPECT_TRUE(frei.contains(f.frameGeometry()));
        const QSize sicht = f.graphics_view->viewport()->size();
        EXPECT_GE(sicht.width(), kSkizzeMindestens.width());
        EXPECT_GE(sicht.height(), kSkizzeMindestens.height());

        // Each condition on its line: the parts the panel breaks it into (before "⇒ ...") each
        // fit the width of their cell, so that none wraps inside.
        const QFont schrift = f.paint_widget->schrift(false);
        const QFontMetrics fm(schrift);
        const QFont fett = f.paint_widget->schrift(true);
        const int rh = QFontMetrics(fett).height() + 3;
        const QVector<Panel_Zeilenlage> lagen =
            Panel_Zeilen_anordnen(t, f.paint_widget->width(), schrift, QFontMetrics(fett).height() + 8 + rh / 3, rh);
        ASSERT_EQ(lagen.size(), t.zeilen.size());
        for (int i = 0; i < lagen.size(); ++i) {
            const QStringList teile = lagen[i].bedingung_text.split(QLatin1Char('\n'));
            for (const QString &teil : teile)
                EXPECT_LE(fm.horizontalAdvance(teil), lagen[i].bedingung.width())
                    << teil.toStdString() << " in a cell " << lagen[i].bedingung.width() << " px wide";
            const QRect text = fm.boundingRect(lagen[i].bedingung, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                               lagen[i].bedingung_text);
            EXPECT_LE(text.height(), teile.size() * fm.lineSpacing() + 2)
                << lagen[i].bedingung_text.toStdString() << " wraps in a cell " << lagen[i].bedingung.width()
                << " px wide: " << fm.horizontalAdvance(lagen[i].bedingung_text);
        }
    }
}

// A refusal stands whole in the panel beside the form, in the default font and at 16 pt: the
// longest one the form can give (a two-way board stack without stiffness across, given
// stiffnesses ticked, on the plate model, which names every way that works) was cut after its
// third line at 16 pt, with nothing to scroll, while the screen had room below the window.
TEST_F(SkizzePlatz, LongRefusalStandsWholeInThePanel)
{
    const QRect schirm(0, 0, 1280, 800);
    const QRect frei = schirm.marginsRemoved(
        Rahmen_Schaetzen(QApplication::font(), QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight)));
    Schirmflaeche_Festlegen(frei);
    for (int punkte : {0, 16}) {
        SCOPED_TRACE(std::to_string(punkte) + " pt");
        QFile::remove(QString::fromLocal8Bit(fonts_datei));
        if (punkte > 0) {
            QSettings s(QString::fromLocal8Bit(fonts_datei), QSettings::IniFormat);
            s.setValue(QStringLiteral("Font"), QFont(QStringLiteral("DejaVu Sans"), punkte));
            s.setValue(QStringLiteral("FontTable"), QFont(QStringLiteral("DejaVu Sans"), punkte));
        }
        DECK61_Werte d;
        Neue_Position_Vorgaben(d);
        d.typ = 1;
        d.plattenart = 1;
        d.holzart_bsth = MAT_NADELHOLZ;
        d.holzguete_bsth = 5;  // C24
        d.balkenhoehe = 140;
        d.deckenbreite = 5000;
        d.felder = {4.5};
        d.EI_verhaeltnis = 0;
        d.bsth_einachsig = 0;
        d.cal_methode = 0;
        d.EI_direkt = 1;
        d.EI_l_direkt = 2.5;
        d.EI_q_direkt = 0;
        d.einwirkungen = {{1.5, QStringLiteral("Ausbau")}};
        schreiben(d);
        MainWindow &f = oeffnen();
        ASSERT_TRUE(gezeigt_und_berechnet(f));
        const QString grund = f.paint_widget->grund();
        ASSERT_TRUE(grund.contains(QStringLiteral("Näherungsverfahren"))) << grund.toStdString();
        const QString ziel = qEnvironmentVariable("DECK61_SCREENSHOT_DIR");
        if (!ziel.isEmpty())
            f.grab().save(QDir(ziel).filePath(QStringLiteral("deck61_verweigert_%1.png").arg(punkte)));
        // The text as the panel draws it: bold, wrapped inside a margin of 5 pixels.
        QFont fett = f.paint_widget->schrift(false);
        fett.setBold(true);
        const QWidget &panel = *f.paint_widget;
        const QRect text = QFontMetrics(fett).boundingRect(QRect(0, 0, panel.width() - 10, 100000),
                                                           Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, grund);
        EXPECT_LE(text.height(), panel.height() - 10)
            << "a panel " << panel.width() << "x" << panel.height() << " for a text " << text.width() << "x"
            << text.height();
        EXPECT_EQ(panel.visibleRegion().boundingRect(), panel.rect());
        EXPECT_TRUE(frei.contains(f.frameGeometry()));
    }
}

}  // namespace
}  // namespace skizze_platz_test
