#include <QDir>
#include <QProcess>
#include <QTest>

#include "fenster_fixture.h"
#include "ui/optionsdialog.h"

namespace {

// The window with every tab and the settings dialog in a large (16 pt) and a small (7 pt) font,
// and back at 7 pt after 16 pt, written only when DECK61_SCREENSHOT_DIR names a folder; under a
// virtual X server also the whole screen (import), so that the window's frame shows.
TEST_F(Fenster, ScreenshotsInLargeAndSmallFonts)
{
    const QString ziel = qEnvironmentVariable("DECK61_SCREENSHOT_DIR");
    if (ziel.isEmpty())
        GTEST_SKIP() << "DECK61_SCREENSHOT_DIR not set";
    QFile beispiel(QStringLiteral(DECK61_SOURCE_DIR "/examples/WAND_03.inp"));
    ASSERT_TRUE(beispiel.open(QIODevice::ReadOnly));
    schreiben(beispiel.readAll());
    MainWindow &f = oeffnen();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    auto *o = static_cast<OptionsDialog *>(f.options_dialog);
    for (int punkte : {16, 7}) {
        const QFont schrift(QStringLiteral("DejaVu Sans"), punkte);
        QMetaObject::invokeMethod(&f, "updateAllWidgets", Q_ARG(QFont, schrift));
        f.setFont(schrift);
        QTest::qWait(100);
        for (int tab = 0; tab < f.tabWidget->count(); ++tab) {
            f.tabWidget->setCurrentIndex(tab);
            QTest::qWait(100);
            const QString name = QStringLiteral("deck61_%1pt_tab%2.png").arg(punkte).arg(tab);
            if (QGuiApplication::platformName() == QLatin1String("xcb"))
                QProcess::execute(QStringLiteral("import"),
                                  {QStringLiteral("-window"), QStringLiteral("root"), QDir(ziel).filePath(name)});
            else
                EXPECT_TRUE(f.grab().save(QDir(ziel).filePath(name)));
        }
        f.tabWidget->setCurrentIndex(0);
        f.actionEinstellungen->trigger();
        QTest::qWait(200);
        EXPECT_TRUE(o->grab().save(QDir(ziel).filePath(QStringLiteral("deck61_%1pt_einstellungen.png").arg(punkte))));
        o->hide();
    }
}

}  // namespace
