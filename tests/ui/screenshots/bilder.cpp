#include <QDialog>
#include <QDir>
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>

#include "ui/dialogforms.h"
#include "ui/mainwindow.h"

namespace {

// Pictures of the main window and the support dialog for looking at the forms, written only when
// DECK61_SCREENSHOT_DIR names a folder (run under a real or virtual X server to see the style).
TEST(Screenshots, MainWindowAndSupportDialog)
{
    const QString dir = qEnvironmentVariable("DECK61_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "DECK61_SCREENSHOT_DIR not set";
    MainWindow w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_TRUE(w.grab().save(QDir(dir).filePath(QStringLiteral("deck61_mainwindow.png"))));
    for (int page = 1; page < w.tabWidget->count(); ++page) {
        w.tabWidget->setCurrentIndex(page);
        QTest::qWait(50);
        EXPECT_TRUE(w.tabWidget->grab().save(QDir(dir).filePath(QStringLiteral("deck61_tab%1.png").arg(page))));
    }
    QDialog d;
    Ui::AuflagerDialog ui;
    ui.setupUi(&d);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    EXPECT_TRUE(d.grab().save(QDir(dir).filePath(QStringLiteral("deck61_auflager.png"))));
}

}  // namespace
