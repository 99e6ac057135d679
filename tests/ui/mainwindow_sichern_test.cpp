// Saving from the window. Every save path (the tool bar's "Daten sichern" and the exit dialog's
// "Ende mit Speichern") names the file and the reason when nothing was written; and a save never
// writes over what another window on the same project saved meanwhile without asking.

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <sys/mount.h>
#include <sys/stat.h>

#include "fenster_fixture.h"
#include "platform/file_test_util.h"
#include "ui/exitdialog.h"

namespace {

// Clicks "Ende mit Speichern" and gives the title and text of the message box that came up
// (closed at once), or an empty text when none came.
QString exit_mit_speichern(MainWindow &w)
{
    // A quit() called while no event loop ran (an earlier successful exit save) makes every later
    // modal loop return at once until the application's loop has run: let it run once.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    QString gesehen;
    QTimer schliessen;
    QObject::connect(&schliessen, &QTimer::timeout, [&gesehen] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            gesehen = box->windowTitle() + QLatin1Char('|') + box->text();
            box->done(QMessageBox::Ok);
        }
    });
    schliessen.start(10);
    w.exit_dialog->butExitSave->click();
    QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
    return gesehen;
}

QByteArray lesen(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

DECK61_Werte projekt(double l)
{
    DECK61_Werte d;
    d.felder = {l};
    d.einwirkungen = {{1.5, QStringLiteral("Eigengewicht")}};
    d.cal_methode = 1;
    d.deckenbreite = 5000;
    d.balkenbreite = 100;
    d.balkenhoehe = 240;
    d.balkenabstand = 625;
    d.a_Bild72 = 1.5;
    return d;
}

// A project file cut short opened without a word, its missing loads as zeros that the next save
// wrote over the file; lines after the last record went at the next save unseen. Both are kept
// beside the file, and the window names the copy.
TEST_F(Fenster, CutOrOverlongProjectFileIsKeptAndNamed)
{
    QFile beispiel(QStringLiteral(DECK61_SOURCE_DIR "/examples/WAND_03.inp"));
    ASSERT_TRUE(beispiel.open(QIODevice::ReadOnly));
    const QByteArray ganz = beispiel.readAll();
    const QString datei = QString::fromLocal8Bit(inp_datei);
    const QString kopie = datei + QStringLiteral(".defekt");
    const struct {
        const char *was;
        QByteArray bytes;
        QString titel;
        int lasten;  // rows of the loads table
    } faelle[] = {
        {"cut at its first load", ganz.left(123), QStringLiteral("Projektdatei beschädigt"), 0},
        {"a note after the last record", ganz + "Notiz\r\n", QStringLiteral("Projektdatei mit fremden Zeilen"), 3},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.was);
        QFile::remove(kopie);
        schreiben(f.bytes);
        warnungen.clear();
        MainWindow &w = oeffnen();
        ASSERT_EQ(warnungen.size(), 1);
        EXPECT_TRUE(warnungen[0].startsWith(f.titel + QLatin1Char('|'))) << warnungen[0].toStdString();
        EXPECT_TRUE(warnungen[0].contains(QLatin1Char('"') + datei + QLatin1Char('"'))) << warnungen[0].toStdString();
        EXPECT_TRUE(warnungen[0].contains(QLatin1Char('"') + kopie + QLatin1Char('"'))) << warnungen[0].toStdString();
        EXPECT_EQ(lesen(kopie), f.bytes);
        EXPECT_EQ(w.table_einwirkungen->rowCount(), f.lasten);
        w.actionDaten_sichern->trigger();
        EXPECT_EQ(lesen(kopie), f.bytes);
    }
}

// The tool bar's save once ignored the result: a read-only project folder or a project file that
// is a folder gave no word, and nothing was saved. Now both save paths say which file and why.
TEST_F(Fenster, EverySavePathNamesTheFileAndTheReasonOfAFailure)
{
    filetest::SmallDisk disk(64 * 1024);
    const bool nur_lesen = disk.mounted() &&
                           mount(nullptr, disk.dir().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    const struct {
        const char *was;
        bool moeglich;
        std::string datei;
        const char *grund;
    } faelle[] = {
        {"project file is a folder", true, dir.filePath(QStringLiteral("P_01.inp")).toStdString(),
         "an ihrer Stelle steht ein Ordner"},
        {"read-only project folder", nur_lesen, disk.dir() + "/P_01.inp", "der Datenträger ist schreibgeschützt"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.was);
        if (!f.moeglich) {
            ADD_FAILURE() << "no read-only mount here: this case is not tested";
            continue;
        }
        std::snprintf(inp_datei, sizeof inp_datei, "%s", f.datei.c_str());
        MainWindow &w = oeffnen();
        if (std::string(f.was) == "project file is a folder") {
            ASSERT_EQ(mkdir(inp_datei, 0755), 0);
        }
        const QString datei = QString::fromStdString(f.datei);
        const QString meldung = QStringLiteral("Die Projektdatei \"%1\" konnte nicht gespeichert werden: %2.")
                                    .arg(datei, QString::fromUtf8(f.grund));
        warnungen.clear();
        w.actionDaten_sichern->trigger();
        ASSERT_EQ(warnungen.size(), 1);
        EXPECT_EQ(warnungen[0], QStringLiteral("Daten nicht gesichert|") + meldung +
                                    QStringLiteral("\nIhre Eingaben sind nicht gesichert."));
        EXPECT_EQ(exit_mit_speichern(w),
                  QStringLiteral("ABBRUCH|Die Eingabedatei kann nicht geschrieben werden!\n") + meldung);
        QDir().rmdir(datei);
    }
}

// Two windows on one project: this window opened the example, the other one saved a change to
// it since. The save asks; keeping the other version puts it beside the file and then writes this
// window's project; a later save asks nothing. Cancelling (here from the exit dialog) writes
// nothing, says nothing more and keeps the window open.
TEST_F(Fenster, ASaveNeverWritesOverAnotherWindowsSaveUnasked)
{
    const QString datei = QString::fromLocal8Bit(inp_datei);
    const QString kopie = datei + QStringLiteral(".andere");
    schreiben(projekt(4.0));
    QStringList fragen;
    int antwort = INP_ANDERE_BEHALTEN;
    MainWindow::konflikt_frage = [&](const QString &d, const QString &k) {
        fragen << d + QLatin1Char('|') + k;
        return antwort;
    };
    MainWindow &w = oeffnen();
    const QByteArray andere = Inp_Datei_Schreiben(projekt(6.5));
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(andere);
    }
    w.actionDaten_sichern->trigger();
    ASSERT_EQ(fragen.size(), 1);
    EXPECT_EQ(fragen[0], datei + QLatin1Char('|') + kopie);
    EXPECT_TRUE(warnungen.isEmpty()) << warnungen.join('\n').toStdString();
    EXPECT_EQ(lesen(kopie), andere);
    DECK61_Werte gelesen;
    ASSERT_EQ(Inp_Datei_Lesen(lesen(datei), &gelesen), 0);
    EXPECT_EQ(gelesen.felder, QVector<double>({4.0}));

    fragen.clear();
    w.actionDaten_sichern->trigger();
    EXPECT_TRUE(fragen.isEmpty());

    // The other window saves again; this one ends with saving and cancels at the question.
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(andere);
    }
    antwort = INP_ABBRECHEN;
    EXPECT_TRUE(exit_mit_speichern(w).isEmpty());
    EXPECT_EQ(fragen.size(), 1);
    EXPECT_EQ(lesen(datei), andere);
    MainWindow::konflikt_frage = nullptr;
}

// A name's character that the project file's code page lacks was saved as "?" without a word;
// both save paths now say which character and where.
TEST_F(Fenster, ACharacterTheFileCannotHoldIsSaidAtSaving)
{
    schreiben(projekt(4.0));
    MainWindow &w = oeffnen();
    const QString gamma = QString::fromUtf8("\xCE\xB3 = 12 kN/m\xC2\xB3");  // γ = 12 kN/m³
    // The exit dialog saves what the form held when the user asked to end.
    const auto speichern = [&w](bool ueber_ende) {
        if (!ueber_ende) {
            w.actionDaten_sichern->trigger();
            return;
        }
        MainWindowTestAccess::maske2data(w);
        exit_mit_speichern(w);
    };
    for (const bool ueber_ende : {false, true}) {
        SCOPED_TRACE(ueber_ende ? "Ende mit Speichern" : "Daten sichern");
        warnungen.clear();
        ASSERT_NE(w.table_einwirkungen->item(0, 0), nullptr);
        w.table_einwirkungen->item(0, 0)->setText(QStringLiteral("Eigengewicht"));
        speichern(ueber_ende);
        EXPECT_TRUE(warnungen.isEmpty()) << warnungen.join(QLatin1Char('\n')).toStdString();
        w.table_einwirkungen->item(0, 0)->setText(gamma);
        speichern(ueber_ende);
        ASSERT_EQ(warnungen.size(), 1);
        EXPECT_TRUE(warnungen[0].startsWith(QString::fromUtf8("Zeichen nicht gespeichert|Die Zeichen \xE2\x80\x9E\xCE\xB3\xE2\x80\x9C")))
            << warnungen[0].toStdString();
        EXPECT_TRUE(warnungen[0].contains(QString::fromUtf8("Einwirkung 1 \xE2\x80\x9E") + gamma)) << warnungen[0].toStdString();
        EXPECT_TRUE(lesen(QString::fromLocal8Bit(inp_datei)).contains("\r\n? = 12 kN/m\xB3\r\n"));
    }
}

}  // namespace
