#include <QDir>
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>

#include "fenster_fixture.h"
#include "platform/wke_env.h"
#include "platform/wke_user.h"
#include "ui/matfreibsphdialog.h"
#include "ui/optionsdialog.h"
#include "ui/psc_datastoragemanager.h"

namespace {

// Pictures of the build-up dialog, its template store and the settings dialog for looking at
// them, written only when DECK61_SCREENSHOT_DIR names a folder.
TEST_F(Fenster, ScreenshotsOfTheDialogs)
{
    const QString ziel = qEnvironmentVariable("DECK61_SCREENSHOT_DIR");
    if (ziel.isEmpty())
        GTEST_SKIP() << "DECK61_SCREENSHOT_DIR not set";
    // The template store lists the entries of DECK61.PSC in DRAM.
    Set_CurOb_Start_Values("Decke", 1, "DECK61", nullptr);
    WKE_Env_Reset();
    MainWindow &f = oeffnen();
    auto *m = dynamic_cast<MatfreiBsphDialog *>(f.matfrei_dialog);
    auto *o = dynamic_cast<OptionsDialog *>(f.options_dialog);
    ASSERT_TRUE(m && o);
    m->show_matfrei();
    m->name->setText(QStringLiteral("Decke über Küche"));
    for (int i = 0; i < 5; ++i)
        m->pb_new_lage->click();
    m->table_schicht->item(2, 3)->setData(Qt::EditRole, 30.0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m));
    QTest::qWait(100);
    EXPECT_TRUE(m->grab().save(QDir(ziel).filePath(QStringLiteral("deck61_matfrei.png"))));
    m->vorlagen->show();
    m->vorlagen->ui.le_bezeichnung->setText(QStringLiteral("Decke über Küche"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m->vorlagen));
    QTest::qWait(100);
    EXPECT_TRUE(m->vorlagen->grab().save(QDir(ziel).filePath(QStringLiteral("deck61_vorlagen.png"))));
    m->vorlagen->ui.tabWidget->setCurrentIndex(1);
    m->vorlagen->ui.lw_laden->setCurrentRow(1);
    QTest::qWait(100);
    EXPECT_TRUE(m->vorlagen->grab().save(QDir(ziel).filePath(QStringLiteral("deck61_vorlagen_laden.png"))));
    m->vorlagen->hide();
    WKE_User_Reset();
    m->hide();
    o->show_options();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(o));
    QTest::qWait(100);
    EXPECT_TRUE(o->grab().save(QDir(ziel).filePath(QStringLiteral("deck61_optionen.png"))));
}

}  // namespace
