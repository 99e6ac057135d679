#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "fenster_fixture.h"
#include "ui/auflagerdialog.h"

namespace {

// The whole screen (under a virtual X server, with every window and the message box) or the
// given window, under name in ziel.
void bild_eingaben(QWidget *fenster, const QString &ziel, const QString &name)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), QDir(ziel).filePath(name)});
    else
        EXPECT_TRUE(fenster->grab().save(QDir(ziel).filePath(name)));
}

// Types keys into a field, confirms with the key given, and takes the picture while the note's
// message box is open; then answers it.
void mit_hinweis(QAbstractSpinBox *feld, const char *tasten, Qt::Key abschluss, const QString &ziel, const QString &name)
{
    QApplication::setActiveWindow(feld->window());
    feld->setFocus();
    QLineEdit *zeile = feld->findChild<QLineEdit *>();
    zeile->selectAll();
    if (*tasten)
        QTest::keyClicks(feld, QString::fromLatin1(tasten));
    else
        QTest::keyClick(zeile, Qt::Key_Delete);
    bool gesehen = false;
    QTimer warten;
    QObject::connect(&warten, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            warten.stop();
            QTest::qWait(300);
            bild_eingaben(box, ziel, name);
            gesehen = true;
            box->accept();
        }
    });
    warten.start(50);
    QTest::keyClick(feld, abschluss);
    QTest::qWait(1500);
    warten.stop();
    EXPECT_TRUE(gesehen) << name.toStdString();
}

// The notes of an emptied field and of a text that is no number, with the message box over the
// window and over the support dialog, written only when DECK61_SCREENSHOT_DIR names a folder.
TEST_F(Fenster, ScreenshotsOfTheKeptValues)
{
    const QString ziel = qEnvironmentVariable("DECK61_SCREENSHOT_DIR");
    if (ziel.isEmpty())
        GTEST_SKIP() << "DECK61_SCREENSHOT_DIR not set";
    DECK61_Werte d;
    d.typ = 0;
    d.deckenbreite = 5000;
    d.balkenbreite = 120;
    d.balkenhoehe = 240;
    d.balkenabstand = 625;
    d.felder = {4.0, 3.5};
    Auflager a;
    a.typ = 1;
    a.b = 200;
    a.h = 400;
    d.auflager.append(a);
    d.einwirkungen = {{1.5, QStringLiteral("Fußbodenaufbau")}};
    schreiben(d);
    MainWindow &f = oeffnen();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QTest::qWait(500);
    f.tabWidget->setCurrentIndex(3);
    QTest::qWait(100);
    mit_hinweis(f.sb_deckenbreite, "", Qt::Key_Tab, ziel, QStringLiteral("deck61_feld_geleert.png"));
    bild_eingaben(&f, ziel, QStringLiteral("deck61_feld_behalten.png"));
    auto *dlg = static_cast<AuflagerDialog *>(f.auflager_dialog);
    f.auflager_oeffnen(0, false);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg));
    QTest::qWait(300);
    mit_hinweis(dlg->sb_breite, "e", Qt::Key_Return, ziel, QStringLiteral("deck61_auflager_keine_zahl.png"));
    QTest::qWait(300);
    EXPECT_TRUE(dlg->isVisible());
    bild_eingaben(dlg, ziel, QStringLiteral("deck61_auflager_behalten.png"));
    mit_hinweis(dlg->sb_hoehe, "1e400", Qt::Key_Return, ziel, QStringLiteral("deck61_auflager_1e400.png"));
    dlg->reject();
}

}  // namespace
