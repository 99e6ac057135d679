// The whole form on a screen of 1280 x 800 pixels, in the default font and at 16 pt: the window
// fits the screen, every field of every page the floor shows lies inside the form's view without
// scrolling (the groups at the foot of the page, "Wert a ..." and "Nutzungsart", included), and
// the results stand wholly in view beside it. The form's height, not its width, had run out: at
// 16 pt the results below the form left it two thirds of the screen's height.

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSlider>
#include <QStyle>
#include <QTest>

#include "fenster_fixture.h"
#include "ui/fensterplatz.h"
#include "ui/graphicsview.h"
#include "ui/paintwidget.h"

namespace formular_ganz_sichtbar_test {
namespace {

// A field the user reads or works: not the parts of a table (its cells scroll inside it).
bool ist_feld(const QWidget *w)
{
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView *>(p))
            return false;
    return qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QAbstractItemView *>(w) ||
           qobject_cast<const QSlider *>(w) || qobject_cast<const QGroupBox *>(w);
}

// What of the form and the column beside it is out of view in the window as it stands.
QStringList nicht_im_blick(MainWindow &f, const QRect &frei)
{
    QStringList r;
    auto *rollbar = f.findChild<QScrollArea *>(QStringLiteral("sa_formular"));
    if (!rollbar)
        return {QStringLiteral("no scroll area")};
    const QSize form = rollbar->widget()->minimumSizeHint();
    const QSize sicht = rollbar->viewport()->size();
    if (rollbar->verticalScrollBar()->maximum() > 0 || rollbar->horizontalScrollBar()->maximum() > 0)
        r << QStringLiteral("the form scrolls: needs %1x%2 in a view of %3x%4")
                 .arg(form.width())
                 .arg(form.height())
                 .arg(sicht.width())
                 .arg(sicht.height());
    if (!frei.contains(f.frameGeometry()))
        r << QStringLiteral("window %1x%2+%3+%4 off the screen")
                 .arg(f.frameGeometry().width())
                 .arg(f.frameGeometry().height())
                 .arg(f.frameGeometry().x())
                 .arg(f.frameGeometry().y());
    const QRect blick(rollbar->viewport()->mapTo(&f, QPoint(0, 0)), sicht);
    QList<QWidget *> felder = f.tabWidget->currentWidget()->findChildren<QWidget *>();
    felder << f.tabWidget->tabBar();
    for (QWidget *w : felder) {
        if (!w->isVisibleTo(&f) || !ist_feld(w))
            continue;
        const QRect lage(w->mapTo(&f, QPoint(0, 0)), w->size());
        const QString name =
            w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        if (!blick.contains(lage))
            r << QStringLiteral("%1 at %2..%3 outside the view's %4..%5")
                     .arg(name)
                     .arg(lage.top())
                     .arg(lage.bottom())
                     .arg(blick.top())
                     .arg(blick.bottom());
    }
    for (QWidget *w : {static_cast<QWidget *>(f.paint_widget), f.graphics_view->viewport(),
                       static_cast<QWidget *>(f.gb_ergebnisse)}) {
        const QRect lage(w->mapTo(&f, QPoint(0, 0)), w->size());
        if (!f.rect().contains(lage) || w->visibleRegion().boundingRect() != w->rect())
            r << QStringLiteral("%1 %2x%3+%4+%5 not wholly in view (visible %6x%7)")
                     .arg(QString::fromLatin1(w->metaObject()->className()))
                     .arg(lage.width())
                     .arg(lage.height())
                     .arg(lage.x())
                     .arg(lage.y())
                     .arg(w->visibleRegion().boundingRect().width())
                     .arg(w->visibleRegion().boundingRect().height());
    }
    return r;
}

struct Zustand {
    const char *name;
    void (*setzen)(MainWindow &);
};

void brettsperrholz(MainWindow &f)
{
    f.rb_typ_platte->click();
    f.rb_brettsperrholz->click();
}

// A ratio across: a two-way board stack without one is not calculated.
void brettstapel(MainWindow &f)
{
    f.rb_typ_platte->click();
    f.rb_brettstapelholz->click();
    f.wd_bsth->sb_EIquer_EIlaengs->setValue(0.003);
}

void estrich_quer(MainWindow &f)
{
    f.gb_Estrich->setChecked(true);
    f.cb_plattenwirkung->setChecked(true);
}

const Zustand kZustaende[] = {
    {"BeamFloorEurocode", [](MainWindow &) {}},
    {"BeamFloorResearchMethod", [](MainWindow &f) { f.rb_nachweis_hummik->click(); }},
    {"CrossLaminatedPlate",
     [](MainWindow &f) {
         f.rb_typ_platte->click();
         f.rb_brettsperrholz->click();
     }},
    // A ratio across: a two-way board stack without one is not calculated.
    {"BoardStackPlate",
     [](MainWindow &f) {
         f.rb_typ_platte->click();
         f.rb_brettstapelholz->click();
         f.wd_bsth->sb_EIquer_EIlaengs->setValue(0.003);
     }},
    {"ScreedAndGivenStiffness",
     [](MainWindow &f) {
         f.gb_Estrich->setChecked(true);
         f.cb_plattenwirkung->setChecked(true);
         f.gb_EI_direkt->setChecked(true);
     }},
    // Two spans: the span and support tables grow by a row each. With a screed acting across, the
    // screed's groups stand on the first page too.
    {"BeamFloorTwoSpans", [](MainWindow &f) { MainWindowTestAccess::newFeld1(f); }},
    {"BeamFloorTwoSpansScreedAcross",
     [](MainWindow &f) {
         MainWindowTestAccess::newFeld1(f);
         estrich_quer(f);
     }},
    {"CrossLaminatedPlateScreedAcross",
     [](MainWindow &f) {
         brettsperrholz(f);
         estrich_quer(f);
     }},
    {"CrossLaminatedPlateTwoSpans",
     [](MainWindow &f) {
         brettsperrholz(f);
         MainWindowTestAccess::newFeld1(f);
     }},
    {"CrossLaminatedPlateTwoSpansScreedAcross",
     [](MainWindow &f) {
         brettsperrholz(f);
         MainWindowTestAccess::newFeld1(f);
         estrich_quer(f);
     }},
    {"BoardStackScreedAcross",
     [](MainWindow &f) {
         brettstapel(f);
         estrich_quer(f);
     }},
    {"BoardStackTwoSpans",
     [](MainWindow &f) {
         brettstapel(f);
         MainWindowTestAccess::newFeld1(f);
     }},
    {"BoardStackTwoSpansScreedAcross",
     [](MainWindow &f) {
         brettstapel(f);
         MainWindowTestAccess::newFeld1(f);
         estrich_quer(f);
     }},
};

// The default font is the one the program gets on an X display without a desktop's settings
// (Qt's "Sans Serif", 9 pt): the offscreen platform of the tests gives 12 pt instead, or another
// size where its fonts differ, and the window would be laid out for a font no user has by default.
class FormularGanz : public Fenster {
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

TEST_F(FormularGanz, EveryFieldInViewOnA1280x800Screen)
{
    // The window's own part of the screen, below the title bar the window manager adds.
    const QRect schirm(0, 0, 1280, 800);
    const QRect frei = schirm.marginsRemoved(
        Rahmen_Schaetzen(QApplication::font(), QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight)));
    Schirmflaeche_Festlegen(frei);
    QFile beispiel(QStringLiteral(DECK61_SOURCE_DIR "/examples/WAND_03.inp"));
    ASSERT_TRUE(beispiel.open(QIODevice::ReadOnly));
    const QByteArray inhalt = beispiel.readAll();
    for (int punkte : {0, 16}) {
        for (const Zustand &z : kZustaende) {
            SCOPED_TRACE(std::string(z.name) + " at " + std::to_string(punkte) + " pt");
            schreiben(inhalt);
            // The font as the user chose it, read at the start.
            QFile::remove(QString::fromLocal8Bit(fonts_datei));
            if (punkte > 0) {
                QSettings s(QString::fromLocal8Bit(fonts_datei), QSettings::IniFormat);
                s.setValue(QStringLiteral("Font"), QFont(QStringLiteral("DejaVu Sans"), punkte));
                s.setValue(QStringLiteral("FontTable"), QFont(QStringLiteral("DejaVu Sans"), punkte));
            }
            MainWindow &f = oeffnen();
            f.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
            QTest::qWait(30);
            if (punkte > 0) {
                ASSERT_EQ(f.font().pointSize(), punkte);
            }
            z.setzen(f);
            MainWindowTestAccess::fenster_einpassen(f);
            QTest::qWait(30);
            // A span too long for the floor: the panel shows its tallest table, failed rows and
            // the verdict, after the window was fitted.
            f.table_feldlaengen->item(0, 0)->setData(Qt::EditRole, 9.0);
            f.actionCalculation->trigger();
            QTest::qWait(30);
            EXPECT_NE(f.paint_widget->ergebnis(), nullptr);
            // Every page the floor shows (the screed's and the stiffnesses' one among them where
            // the screen is too low for them on the first).
            for (int seite = 0; seite < f.tabWidget->count(); ++seite) {
                if (!f.tabWidget->isTabEnabled(seite))
                    continue;
                SCOPED_TRACE(f.tabWidget->tabText(seite).toStdString());
                f.tabWidget->setCurrentIndex(seite);
                // The results and the fit after them arrive through the event loop: on a busy
                // machine (the sanitizer suite beside other tests) that takes longer than on a quiet one.
                const bool im_blick = QTest::qWaitFor([&] { return nicht_im_blick(f, frei).isEmpty(); }, 10000);
                EXPECT_TRUE(im_blick)
                    << nicht_im_blick(f, frei).join(QStringLiteral("\n")).toStdString();
            }
            const QString ziel = qEnvironmentVariable("DECK61_SCREENSHOT_DIR");
            if (!ziel.isEmpty()) {
                f.tabWidget->setCurrentIndex(0);
                QTest::qWait(10);
                f.grab().save(QDir(ziel).filePath(QStringLiteral("deck61_ganz_%1_%2pt.png")
                                                      .arg(QString::fromLatin1(z.name))
                                                      .arg(punkte)));
            }
            // In the default font the conditions of the results stand beside their labels, as they
            // did below the form.
            if (punkte == 0) {
                EXPECT_GE(f.paint_widget->width(), Panel_Breite_Nebeneinander());
            }
        }
    }
}

// As a newcomer meets it on a 1280 x 800 screen in the default font: the window opens on the beam
// floor, and the floor kind, a second span and the pages are chosen in the window, which is never
// fitted by hand. Each time the form needs more room than it has, the window grows as far as the
// screen allows, and every field of every page of each floor kind stays in view (before, the CLT
// page scrolled with "Drillsteifigkeit" cut off and, on two spans, "Durchlaufwirkung ..." below
// the view, while some 240 px of the screen's height stood unused).
TEST_F(FormularGanz, EveryFloorKindInViewAsTheUserChoosesIt)
{
    QFile beispiel(QStringLiteral(DECK61_SOURCE_DIR "/examples/WAND_03.inp"));
    ASSERT_TRUE(beispiel.open(QIODevice::ReadOnly));
    const QByteArray inhalt = beispiel.readAll();
    // The default font, and 12 pt, in which the form (as in a reviewer's default font) no longer
    // fits the screen whole with the screed's groups on its first page: the window opened
    // 553 px high, fitted to the pages the beam floor shows.
    for (int punkte : {0, 12}) {
    SCOPED_TRACE(std::to_string(punkte) + " pt");
    const QRect schirm(0, 0, 1280, 800);
    const QRect frei = schirm.marginsRemoved(
        Rahmen_Schaetzen(QApplication::font(), QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight)));
    Schirmflaeche_Festlegen(frei);
    schreiben(inhalt);
    QFile::remove(QString::fromLocal8Bit(fonts_datei));
    if (punkte > 0) {
        QSettings s(QString::fromLocal8Bit(fonts_datei), QSettings::IniFormat);
        s.setValue(QStringLiteral("Font"), QFont(QStringLiteral("DejaVu Sans"), punkte));
        s.setValue(QStringLiteral("FontTable"), QFont(QStringLiteral("DejaVu Sans"), punkte));
    }
    MainWindow &f = oeffnen();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // Past the second fit after the window manager's frame: the user chooses later.
    QTest::qWait(600);
    const Zustand wahl[] = {
        kZustaende[2],  // cross-laminated plate
        kZustaende[3],  // board stack
        {"TwoSpans",
         [](MainWindow &w) {
             w.rb_brettsperrholz->click();
             MainWindowTestAccess::newFeld1(w);
         }},
        kZustaende[0],  // back to the beam floor (kept from the CLT plate: the radio button)
        {"BeamFloorTwoSpans", [](MainWindow &w) { w.rb_typ_balken->click(); }},
        kZustaende[4],  // screed and given stiffnesses
        {"SevenLoads",
         [](MainWindow &w) {
             for (int i = 0; i < 4; ++i)
                 MainWindowTestAccess::newEinwirkung1(w);
         }},
    };
    for (const Zustand &z : wahl) {
        SCOPED_TRACE(z.name);
        z.setzen(f);
        for (int seite = 0; seite < f.tabWidget->count(); ++seite) {
            if (!f.tabWidget->isTabEnabled(seite))
                continue;
            SCOPED_TRACE(f.tabWidget->tabText(seite).toStdString());
            f.tabWidget->setCurrentIndex(seite);
            // The view as high as the form asks: the form's margin at its foot is part of it.
            auto ganz = [&] {
                QStringList r = nicht_im_blick(f, frei);
                const auto *rollbar = f.findChild<QScrollArea *>(QStringLiteral("sa_formular"));
                const int noetig = rollbar->widget()->minimumSizeHint().height();
                if (noetig > rollbar->viewport()->height() && f.frameGeometry().height() < frei.height())
                    r << QStringLiteral("the form needs %1 px in a view of %2 px; the window (%3 px) could grow")
                             .arg(noetig)
                             .arg(rollbar->viewport()->height())
                             .arg(f.frameGeometry().height());
                return r;
            };
            // The groups a choice shows and hides lay themselves out through the event loop.
            QTest::qWait(100);
            const bool im_blick = QTest::qWaitFor([&] { return ganz().isEmpty(); }, 3000);
            EXPECT_TRUE(im_blick) << ganz().join(QStringLiteral("\n")).toStdString();
            // For a person to look at, on a real X server: the whole screen as it stands.
            const QString ziel = qEnvironmentVariable("DECK61_SCREENSHOT_DIR");
            if (!ziel.isEmpty()) {
                QTest::qWait(200);
                QProcess::execute(QStringLiteral("import"),
                                  {QStringLiteral("-window"), QStringLiteral("root"),
                                   QDir(ziel).filePath(QStringLiteral("deck61_wahl_%1pt_%2_%3.png")
                                                           .arg(punkte)
                                                           .arg(QString::fromLatin1(z.name))
                                                           .arg(seite))});
            }
        }
        f.tabWidget->setCurrentIndex(0);
    }
    }
}

}  // namespace
}  // namespace formular_ganz_sichtbar_test
