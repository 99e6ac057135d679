#include <QDir>
#include <QProcess>
#include <QTest>

#include "fenster_fixture.h"

namespace {

// The load table of the example at 10 pt and at 7 pt (the table font left as it is), written
// only when DECK61_SCREENSHOT_DIR names a folder: the table alone and, under a virtual X server,
// the whole screen.
TEST_F(Fenster, LoadTableAtTenAndSevenPoints)
{
    const QString ziel = qEnvironmentVariable("DECK61_SCREENSHOT_DIR");
    if (ziel.isEmpty())
        GTEST_SKIP() << "DECK61_SCREENSHOT_DIR not set";
    QFile beispiel(QStringLiteral(DECK61_SOURCE_DIR "/examples/WAND_03.inp"));
    ASSERT_TRUE(beispiel.open(QIODevice::ReadOnly));
    schreiben(beispiel.readAll());
    MainWindow &f = oeffnen();
    f.resize(1500, 1100);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.tabWidget->setCurrentIndex(0);
    for (int punkte : {10, 7}) {
        const QFont schrift(QStringLiteral("DejaVu Sans"), punkte);
        QMetaObject::invokeMethod(&f, "updateAllWidgets", Q_ARG(QFont, schrift));
        f.setFont(schrift);
        QTest::qWait(200);
        f.table_einwirkungen->scrollTo(f.table_einwirkungen->model()->index(0, 0));
        QTest::qWait(100);
        EXPECT_TRUE(f.table_einwirkungen->grab().save(
            QDir(ziel).filePath(QStringLiteral("deck61_lasttabelle_%1pt.png").arg(punkte))));
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                          QDir(ziel).filePath(QStringLiteral("deck61_lasttabelle_%1pt_bildschirm.png").arg(punkte))});
    }
}

}  // namespace
