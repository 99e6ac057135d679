// The window reopens where the user left it, also in a font in which the form needs the whole
// height of the screen: the place stored at the end is the place of the next start, as long as
// the window fits the screen there.

#include <QScreen>
#include <QTest>

#include "fenster_fixture.h"

namespace fenster_wiederoeffnen_test {
namespace {

// The test screen is 800 x 600. In 6 pt the form is narrower than the screen and higher than it:
// the window takes the screen's height (at its top) and keeps its place across. It was built in
// the stored font before its first showing, fitted to the unpolished form (wider than the
// screen) and so moved to x = 0; each later fit kept it there.
TEST_F(Fenster, ReopensAtItsStoredPlaceInALargeFont)
{
    QFile beispiel(QStringLiteral(DECK61_SOURCE_DIR "/examples/WAND_03.inp"));
    ASSERT_TRUE(beispiel.open(QIODevice::ReadOnly));
    schreiben(beispiel.readAll());
    const QFont schrift(QStringLiteral("DejaVu Sans"), 6);
    for (int x : {20, 50}) {
        SCOPED_TRACE(x);
        QPoint platz;
        QSize groesse;
        {
            MainWindow &f = oeffnen();
            f.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
            QMetaObject::invokeMethod(&f, "updateAllWidgets", Q_ARG(QFont, schrift));
            f.setFont(schrift);
            QTest::qWait(50);
            ASSERT_LE(f.frameGeometry().width() + x, f.screen()->availableGeometry().width());
            f.move(x, 0);
            QTest::qWait(20);
            platz = f.pos();
            groesse = f.size();
            QMetaObject::invokeMethod(&f, "saveSettings");
            QMetaObject::invokeMethod(&f, "saveSettings_fonts_colors");
        }
        MainWindow &f = oeffnen();
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        QTest::qWait(50);
        EXPECT_EQ(f.font().pointSize(), 6);
        EXPECT_EQ(f.pos(), platz);
        EXPECT_EQ(f.size(), groesse);
    }
}

}  // namespace
}  // namespace fenster_wiederoeffnen_test
