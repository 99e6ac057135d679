// The main window keeps its size while the user adds load rows or switches the floor and plate
// kinds: the tables scroll inside, the panels keep their place, and the window never grows past
// the screen.

#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include "fenster_fixture.h"
#include "ui/paintwidget.h"

namespace {

TEST_F(Fenster, WindowKeepsItsSize)
{
    QFile beispiel(QStringLiteral(DECK61_SOURCE_DIR "/examples/WAND_03.inp"));
    ASSERT_TRUE(beispiel.open(QIODevice::ReadOnly));
    schreiben(beispiel.readAll());
    MainWindow &f = oeffnen();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QTest::qWait(20);
    const QSize anfang = f.size();
    const QRect bildschirm = f.screen()->availableGeometry();
    auto loeschknopf = [&f](int zeile) {
        QWidget *l = f.table_einwirkungen->cellWidget(zeile, 2);
        return l ? l->mapTo(&f, QPoint(0, 0)) : QPoint(-1, -1);
    };
    const QPoint knopf0 = loeschknopf(0);
    const QPoint rechnen = f.paint_widget->mapTo(&f, QPoint(0, 0));
    for (int i = 0; i < 20; ++i) {
        f.pb_new_einwirkung->click();
        QTest::qWait(1);
    }
    EXPECT_EQ(f.size(), anfang);
    EXPECT_EQ(loeschknopf(0), knopf0);
    EXPECT_EQ(f.paint_widget->mapTo(&f, QPoint(0, 0)), rechnen);
    // Deleting rows by their delete buttons: the buttons stay where the user clicks.
    for (int i = 0; i < 10; ++i)
        MainWindowTestAccess::delEinwirkung(f, 0, 2);
    QTest::qWait(1);
    EXPECT_EQ(loeschknopf(0), knopf0);
    EXPECT_EQ(f.size(), anfang);
    f.rb_typ_platte->click();
    f.rb_brettstapelholz->click();
    QTest::qWait(20);
    if (!qEnvironmentVariable("DECK61_SCREENSHOT_DIR").isEmpty()) {
        f.tabWidget->setCurrentIndex(2);
        QTest::qWait(20);
        f.grab().save(QDir(qEnvironmentVariable("DECK61_SCREENSHOT_DIR")).filePath(QStringLiteral("deck61_brettstapel.png")));
        f.tabWidget->setCurrentIndex(0);
    }
    EXPECT_EQ(f.size(), anfang);
    f.rb_typ_balken->click();
    QTest::qWait(20);
    EXPECT_EQ(f.size(), anfang);
    EXPECT_LE(f.frameGeometry().height(), bildschirm.height());
    EXPECT_LE(f.frameGeometry().width(), bildschirm.width());
    const QString ziel = qEnvironmentVariable("DECK61_SCREENSHOT_DIR");
    if (!ziel.isEmpty())
        f.grab().save(QDir(ziel).filePath(QStringLiteral("deck61_zwanzig_lasten.png")));
}

}  // namespace
