#include <QApplication>
#include <QDir>
#include <QFontDialog>
#include <QMessageBox>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "fenster_fixture.h"
#include "ui/exitdialog.h"
#include "ui/graphicsview.h"

namespace {

// Grabs the first message box or dialog that the action opens into a picture and closes it.
void modal_bild(const QString &datei, const std::function<void()> &aktion)
{
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();  // a quit() of an earlier test would end every modal loop at once
    bool fertig = false;
    QTimer warten;
    QObject::connect(&warten, &QTimer::timeout, [&] {
        QWidget *m = QApplication::activeModalWidget();
        if (!m || fertig)
            return;
        fertig = true;
        QTest::qWait(50);
        EXPECT_TRUE(m->grab().save(datei)) << datei.toStdString();
        if (auto *d = qobject_cast<QDialog *>(m))
            d->reject();
    });
    warten.start(20);
    aktion();
    EXPECT_TRUE(fertig) << datei.toStdString();
}

// Pictures of what this program says about files and of the exit dialog and sketch at a large
// font, for looking at them; written only when DECK61_SCREENSHOT_DIR names a folder.
TEST_F(Fenster, ScreenshotsOfFileMessagesAndLargeFonts)
{
    const QString ziel = qEnvironmentVariable("DECK61_SCREENSHOT_DIR");
    if (ziel.isEmpty())
        GTEST_SKIP() << "DECK61_SCREENSHOT_DIR not set";
    const QDir z(ziel);
    MainWindow::warnung = nullptr;  // the real message boxes

    // A project with eight spans and a note after its last record.
    DECK61_Werte d;
    d.felder = {4, 4, 4, 4, 4, 4, 4, 4};
    d.auflager.resize(7);
    d.einwirkungen = {{1.5, QStringLiteral("Eigengewicht")}};
    d.deckenbreite = 5000;
    d.balkenbreite = 100;
    d.balkenhoehe = 240;
    d.balkenabstand = 625;
    d.a_Bild72 = 1.5;
    schreiben(Inp_Datei_Schreiben(d) + "Notiz\r\n");
    std::unique_ptr<MainWindow> *fenster = &w;
    modal_bild(z.filePath(QStringLiteral("deck61_rest.png")), [&] {
        projektdaten.Reset();
        *fenster = std::make_unique<MainWindow>();
        hauptfenster = fenster->get();
    });
    MainWindow &f = **fenster;
    f.resize(1100, 800);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    while (f.table_feldlaengen->rowCount() > 1)
        MainWindowTestAccess::delFeld(f, 0, 1);
    QTest::qWait(100);
    EXPECT_TRUE(f.graphics_view->grab().save(z.filePath(QStringLiteral("deck61_skizze_ein_feld.png"))));

    // Another window saved meanwhile: the question.
    {
        QFile datei(QString::fromLocal8Bit(inp_datei));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(Inp_Datei_Schreiben(DECK61_Werte()));
    }
    modal_bild(z.filePath(QStringLiteral("deck61_konflikt.png")), [&] { f.actionDaten_sichern->trigger(); });

    // The project file is a folder: the tool bar's save and the exit dialog say so.
    QFile::remove(QString::fromLocal8Bit(inp_datei));
    ASSERT_EQ(mkdir(inp_datei, 0755), 0);
    modal_bild(z.filePath(QStringLiteral("deck61_nicht_gesichert.png")), [&] { f.actionDaten_sichern->trigger(); });
    modal_bild(z.filePath(QStringLiteral("deck61_exit_nicht_gesichert.png")),
               [&] { f.exit_dialog->butExitSave->click(); });
    QDir().rmdir(QString::fromLocal8Bit(inp_datei));

    // The exit dialog at a large font, and the font chooser at the font in use.
    QMetaObject::invokeMethod(&f, "updateAllWidgets", Q_ARG(QFont, QFont(QStringLiteral("DejaVu Sans"), 20)));
    f.exit_dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.exit_dialog));
    QTest::qWait(100);
    EXPECT_TRUE(f.exit_dialog->grab().save(z.filePath(QStringLiteral("deck61_exit_20pt.png"))));
    f.exit_dialog->hide();
    QMetaObject::invokeMethod(&f, "set_application_default_font");
    modal_bild(z.filePath(QStringLiteral("deck61_schriftwahl.png")),
               [&] { QMetaObject::invokeMethod(&f, "set_application_font"); });

    // Damaged font and colour settings.
    w.reset();
    {
        QFile s(QString::fromLocal8Bit(fonts_datei));
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        s.write("[General]\nFont=42\nFontTable=keine Schrift\nToolBarBackground=keine Farbe\n");
    }
    modal_bild(z.filePath(QStringLiteral("deck61_einstellungen.png")), [&] {
        projektdaten.Reset();
        *fenster = std::make_unique<MainWindow>();
        hauptfenster = fenster->get();
    });
}

}  // namespace
