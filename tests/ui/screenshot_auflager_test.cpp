// Pictures of the support dialog (steel girder) and of the profile chooser for looking at them,
// written only when DECK61_SCREENSHOT_DIR names a folder (run under a real or virtual X server).

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

#include "floor/deck61_data.h"
#include "platform/profilmanager/profilwahl.h"
#include "ui/auflagerdialog.h"

namespace {

TEST(Screenshots, SupportDialogAndProfileChooser)
{
    const QString dir = qEnvironmentVariable("DECK61_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "DECK61_SCREENSHOT_DIR not set";
    const struct {
        int typ;
        const char *datei;
    } typen[] = {{2, "deck61_auflager_stahl.png"}, {1, "deck61_auflager_holz.png"}};
    for (const auto &t : typen) {
        Auflager a;
        a.typ = t.typ;
        AuflagerDialog d;
        d.show_auflager(&a, -1);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        QTest::qWait(100);
        EXPECT_TRUE(d.grab().save(QDir(dir).filePath(QString::fromLatin1(t.datei))));
        d.reject();
    }
    ProfilWahl c({QStringLiteral("TRANSFER"), QStringLiteral("DEFAULT=HE~300~A")});
    c.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&c));
    QTest::qWait(100);
    EXPECT_TRUE(c.grab().save(QDir(dir).filePath(QStringLiteral("deck61_profilwahl.png"))));
    QTest::keyClicks(c.filter_feld(), QStringLiteral("HE 3"));
    QTest::qWait(100);
    EXPECT_TRUE(c.grab().save(QDir(dir).filePath(QStringLiteral("deck61_profilwahl_filter.png"))));
}

}  // namespace
