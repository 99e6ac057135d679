// Pictures of the support dialog (steel girder) and of the profile chooser for looking at them,
// written only when DECK61_SCREENSHOT_DIR names a folder (run under a real or virtual X server).

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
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

// The note after a typed number the field could not keep (an area of -20 cm2), and the refusal
// of a girder without area at OK.
TEST(Screenshots, SupportDialogNotes)
{
    const QString dir = qEnvironmentVariable("DECK61_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "DECK61_SCREENSHOT_DIR not set";
    Auflager a;
    a.typ = 2;
    a.stahlguete = -99;
    AuflagerDialog d;
    d.show_auflager(&a, -1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    QTest::qWait(100);
    int bild = 0;
    QTimer schliesser;
    QObject::connect(&schliesser, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            QScreen *s = QGuiApplication::primaryScreen();
            s->grabWindow(0).save(QDir(dir).filePath(QStringLiteral("deck61_auflager_notiz%1.png").arg(++bild)));
            box->accept();
        }
    });
    schliesser.start(300);
    d.sb_A_stahl->setFocus();
    d.sb_A_stahl->selectAll();
    QTest::keyClicks(d.sb_A_stahl, QStringLiteral("-20"));
    d.sb_I_stahl->setFocus();
    QTest::qWait(800);
    d.buttonBox->button(QDialogButtonBox::Ok)->click();
    QTest::qWait(800);
    d.reject();
}

}  // namespace
