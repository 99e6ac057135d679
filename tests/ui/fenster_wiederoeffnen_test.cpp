// The window reopens where the user left it, also in a font in which the form needs the whole
// height of the screen: the place stored at the end is the place of the next start, as long as
// the window fits the screen there.

#include <QScreen>
#include <QTest>
#include <algorithm>

#include "fenster_fixture.h"

namespace fenster_wiederoeffnen_test {
namespace {

// The test screen is 800 x 600. In 6 pt the window leaves room on the screen (across where its
// results stand below the form, downwards where they stand beside it) and keeps its place there.
// It was built in the stored font before its first showing, fitted to the unpolished form (wider
// than the screen) and so moved to 0, 0; each later fit kept it there.
TEST_F(Fenster, ReopensAtItsStoredPlaceInALargeFont)
{
    QFile beispiel(QStringLiteral(DECK61_SOURCE_DIR "/examples/WAND_03.inp"));
    ASSERT_TRUE(beispiel.open(QIODevice::ReadOnly));
    schreiben(beispiel.readAll());
    const QFont schrift(QStringLiteral("DejaVu Sans"), 6);
    for (int abstand : {20, 50}) {
        SCOPED_TRACE(abstand);
        QPoint platz;
        QSize groesse;
        {
            MainWindow &f = oeffnen();
            f.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
            QMetaObject::invokeMethod(&f, "updateAllWidgets", Q_ARG(QFont, schrift));
            f.setFont(schrift);
            QTest::qWait(50);
            const QSize rest = f.screen()->availableGeometry().size() - f.frameGeometry().size();
            ASSERT_TRUE(rest.width() >= abstand || rest.height() >= abstand) << rest.width() << "x" << rest.height();
            f.move(std::min(abstand, rest.width()), std::min(abstand, rest.height()));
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
