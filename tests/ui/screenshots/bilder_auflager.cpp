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
    // The last: a timber girder set to act with the floor (e > 0), with the note what that assumes.
    const struct {
        int typ;
        double e;
        const char *datei;
    } typen[] = {{2, 0, "deck61_auflager_stahl.png"},
                 {1, 0, "deck61_auflager_holz.png"},
                 {1, 210, "deck61_auflager_holz_mitwirkung.png"}};
    for (const auto &t : typen) {
        Auflager a;
        a.typ = t.typ;
        a.e = t.e;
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

#include <QLineEdit>
#include <QProcess>
#include <QTableWidget>

#include "ui/matfreibsphdialog.h"

namespace {

// The whole virtual screen as the X server has it.
void bildschirm(const QString &datei)
{
    QApplication::processEvents();
    QTest::qWait(150);
    QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), datei});
}

// The build-up dialog after a click into the "Holzart" cell and a click elsewhere (every layer
// still C24, the strengths in N/mm2), a new bedding row's dialog with its empty spring stiffness
// and the note OK gives, and a steel girder at the section of a new record.
TEST(Screenshots, GradesKeptAndUnsetValues)
{
    const QString dir = qEnvironmentVariable("DECK61_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "DECK61_SCREENSHOT_DIR not set";
    BSP_Typ &b = projektdaten.matfrei_bsp;
    b = BSP_Typ{};
    std::snprintf(b.name, sizeof b.name, "%s", "3 x 40 C24");
    b.f_v = 2.5;
    b.f_T = 2.5;
    b.anzahl = 3;
    for (int i = 0; i < 3; ++i) {
        b.schicht[i].guete = 5;
        b.schicht[i].richtung = i % 2;
        b.schicht[i].dicke = 40;
    }
    {
        MatfreiBsphDialog m;
        m.show_matfrei();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
        QApplication::setActiveWindow(&m);
        QTest::mouseClick(m.table_schicht->viewport(), Qt::LeftButton, {},
                          m.table_schicht->visualItemRect(m.table_schicht->item(0, 0)).center());
        bildschirm(QDir(dir).filePath(QStringLiteral("deck61_aufbau_zelle_offen.png")));
        QTest::mouseClick(m.name, Qt::LeftButton);
        bildschirm(QDir(dir).filePath(QStringLiteral("deck61_aufbau_zelle_verlassen.png")));
        m.reject();
    }
    QTimer schliesser;
    int bild = 0;
    QObject::connect(&schliesser, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            bildschirm(QDir(dir).filePath(QStringLiteral("deck61_bettung_ok_fragt%1.png").arg(++bild)));
            box->accept();
        }
    });
    {
        Auflager a;
        a.typ = 4;
        AuflagerDialog d;
        d.show_auflager(&a, -1);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        QTest::qWait(100);
        bildschirm(QDir(dir).filePath(QStringLiteral("deck61_bettung_leer.png")));
        schliesser.start(300);
        d.buttonBox->button(QDialogButtonBox::Ok)->click();
        QTest::qWait(800);
        schliesser.stop();
        d.reject();
    }
    {
        Auflager a;
        a.typ = 2;
        AuflagerDialog d;
        d.show_auflager(&a, -1);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        bildschirm(QDir(dir).filePath(QStringLiteral("deck61_stahl_neu.png")));
        d.reject();
    }
}

}  // namespace
