// What a user meets around the form: the board stack's torsion share on its own page, the busy
// cursor of a calculation, and every window and dialog wholly on its screen.

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTest>
#include <cmath>

#include "fenster_fixture.h"
#include "floor/floor_fixtures.h"
#include "ui/fensterplatz.h"
#include "ui/paintwidget.h"
#include "ui/vexaspinbox.h"

namespace {

constexpr double kPi_bedienung = 3.14159265358979323846;

// Navier's (1,1) frequency of a simply supported orthotropic plate a x b [m], stiffnesses [kNm],
// mass mu [t/m^2]: f = pi/2 sqrt((Dx/a^4 + 2H/(a^2 b^2) + Dy/b^4) / mu).
double navier_frequenz(double a, double b, double Dx, double Dy, double H2, double mu)
{
    return kPi_bedienung / 2 * std::sqrt((Dx / std::pow(a, 4) + H2 / (a * a * b * b) + Dy / std::pow(b, 4)) / mu);
}

// A two-way board stack of 180 mm C24 (E 11000 N/mm^2), EI_q / EI_l = 0.003, nu = 0, one span of
// 5.5 m, 5 m wide, 2.0 kN/m^2, through the plate model. Its torsion follows Huber, scaled by the
// share p: 2H = p 2 sqrt(Dx Dy). The share is set where the board stack is entered (the CLT page
// with the only field was hidden); 40 % typed there gives Navier with 2H = 0.4 * 2 sqrt(Dx Dy),
// the same as a project file holding 40 %.
TEST_F(Fenster, BoardStackTorsionShareOnItsOwnPage)
{
    DECK61_DATA d;
    floor_fixtures::brettstapel<0>(d, 180, 0.003, 5000, {5.5}, 2.0);
    d.bsth_einachsig = 0;
    d.bsth_nue = 0;
    d.drillsteifigkeit = 100;
    schreiben(d);
    MainWindow &f = oeffnen();
    f.show();
    ASSERT_TRUE(f.rb_brettstapelholz->isChecked());
    f.tabWidget->setCurrentIndex(2);
    QApplication::processEvents();
    auto *feld = f.wd_bsth->findChild<VEXAIntSpinBox *>(QStringLiteral("sb_drillsteifigkeit_bsth"));
    ASSERT_NE(feld, nullptr);
    EXPECT_TRUE(feld->isVisible());
    EXPECT_EQ(feld->value(), 100);  // the stored share

    const double h = 0.18, Dx = 11000e3 * h * h * h / 12, Dy = 0.003 * Dx, mu = 2.0 / 9.81;
    feld->selectAll();
    QTest::keyClicks(feld, QStringLiteral("40"));
    QTest::keyClick(feld, Qt::Key_Return);
    f.actionCalculation->trigger();
    EXPECT_DOUBLE_EQ(projektdaten.drillsteifigkeit, 40);
    EXPECT_EQ(f.wd_bsph->sb_drillsteifigkeit->value(), 40);
    const double f40 = navier_frequenz(5.5, 5, Dx, Dy, 0.4 * 2 * std::sqrt(Dx * Dy), mu);
    EXPECT_NEAR(projektdaten.f, f40, 1e-6 * f40);

    // The same floor with 40 % in its file: the same frequency.
    d.drillsteifigkeit = 40;
    schreiben(d);
    MainWindow &g = oeffnen();
    EXPECT_EQ(g.wd_bsth->findChild<VEXAIntSpinBox *>(QStringLiteral("sb_drillsteifigkeit_bsth"))->value(), 40);
    g.actionCalculation->trigger();
    EXPECT_NEAR(projektdaten.f, f40, 1e-6 * f40);
}

// The first calculation takes a second and more on a busy machine: the cursor says so while it
// runs (here while the panel takes its verdict's colour), and is back after it, also before the
// message of a calculation that is refused.
TEST_F(Fenster, BusyCursorWhileCalculating)
{
    DECK61_DATA d;
    floor_fixtures::brettstapel<0>(d, 180, 0.003, 5000, {5.5}, 2.0);
    schreiben(d);
    MainWindow &f = oeffnen();
    f.show();
    struct Beobachter : QObject {
        QVector<int> formen;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::StyleChange)
                formen << (QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : -1);
            return false;
        }
    } beobachter;
    f.paint_widget->installEventFilter(&beobachter);
    f.actionCalculation->trigger();
    f.paint_widget->removeEventFilter(&beobachter);
    ASSERT_FALSE(beobachter.formen.isEmpty());
    EXPECT_TRUE(beobachter.formen.contains(Qt::WaitCursor));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // A floor without load is refused with a message: the cursor is back before it.
    QVector<bool> beschaeftigt;
    MainWindow::warnung = [&beschaeftigt](const QString &, const QString &) {
        beschaeftigt << (QApplication::overrideCursor() != nullptr);
    };
    d.einwirkungen.clear();
    schreiben(d);
    MainWindow &g = oeffnen();
    g.actionCalculation->trigger();
    ASSERT_FALSE(beschaeftigt.isEmpty());
    EXPECT_FALSE(beschaeftigt.contains(true));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A frame that does not fit is moved onto the available area and, where it is larger, cut to it,
// its title bar in view. Cases after the window seen on a 1 600 x 1 200 screen: 851 x 1 047 placed
// at y 173 (its bottom 20 pixels off), 1 100 x 1 200 with a 30-pixel title bar, a title bar above
// the screen, a window beyond the right edge, one on a second screen to the right.
TEST(Fensterplatz, FramesComeWhollyOnTheScreen)
{
    const QRect schirm(0, 0, 1600, 1200), zweiter(1600, 0, 1280, 1024);
    const struct {
        QRect rahmen, frei, soll;
    } faelle[] = {
        {QRect(374, 173, 851, 1047), schirm, QRect(374, 153, 851, 1047)},
        {QRect(250, 0, 1100, 1230), schirm, QRect(250, 0, 1100, 1200)},
        {QRect(100, -25, 800, 600), schirm, QRect(100, 0, 800, 600)},
        {QRect(1500, 100, 300, 200), schirm, QRect(1300, 100, 300, 200)},
        {QRect(1500, 100, 400, 300), zweiter, QRect(1600, 100, 400, 300)},
        {QRect(-50, -40, 2000, 1500), schirm, QRect(0, 0, 1600, 1200)},
        {QRect(10, 20, 300, 200), schirm, QRect(10, 20, 300, 200)},  // fits: stays
    };
    for (const auto &c : faelle)
        EXPECT_EQ(Rahmen_Einpassen(c.rahmen, c.frei), c.soll) << c.rahmen.x() << "," << c.rahmen.y();
    // Before the window manager has framed a window, its title bar is counted as at least a text
    // line high with room around it, whatever the style says.
    const QFont gross(QStringLiteral("DejaVu Sans"), 16);
    const QMargins m = Rahmen_Schaetzen(gross, 0);
    EXPECT_GE(m.top(), QFontMetrics(gross).height() + 14);
    EXPECT_EQ(Rahmen_Schaetzen(gross, 100).top(), 108);
    EXPECT_GT(m.left(), 0);
}

// A dialog shown with its title bar above the screen, or larger than the screen, comes wholly
// onto it; a pop-up is left where it is.
TEST(Fensterplatz, ShownWindowsAreKeptOnTheScreen)
{
    QObject besitzer;
    Fenster_Auf_Schirm_Halten(&besitzer);
    QDialog d;
    d.setGeometry(120, -80, 300, 200);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    QTest::qWait(10);
    const QRect frei = d.screen()->availableGeometry();
    EXPECT_TRUE(frei.contains(d.frameGeometry())) << d.frameGeometry().y();
    EXPECT_EQ(d.geometry().left(), 120);  // only moved down
    // Grown past the screen's bottom (a larger font): back on it.
    d.resize(300, frei.height() + 200);
    QTest::qWait(10);
    EXPECT_TRUE(frei.contains(d.frameGeometry())) << d.frameGeometry().height();

    QWidget popup(nullptr, Qt::Popup);
    popup.setGeometry(frei.right() - 10, 10, 100, 50);
    popup.show();
    QTest::qWait(10);
    EXPECT_EQ(popup.geometry().left(), frei.right() - 10);
}

}  // namespace
