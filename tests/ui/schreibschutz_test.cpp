// The window and the template store over files the user protected or the system swapped: a
// write-protected project file or template store is not replaced and the message names it, and
// "Ende" comes back when a FIFO stands where the project file was.

#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "clt/bsp.h"
#include "fenster_fixture.h"
#include "platform/wke_env.h"
#include "platform/wke_user.h"
#include "ui/exitdialog.h"
#include "ui/matfreibsphdialog.h"
#include "ui/psc_datastoragemanager.h"

namespace schreibschutz_test {

namespace {

QByteArray lesen(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

mode_t modus(const char *pfad)
{
    struct stat st;
    return stat(pfad, &st) == 0 ? (st.st_mode & 07777) : 0;
}

// Ends the test program when the guarded code has not come back after the given seconds: the
// GUI code must run on this thread, so it cannot be moved to another one and abandoned there.
class Wachhund {
public:
    Wachhund(const char *was, int sekunden)
        : faden([this, was, sekunden] {
              const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(sekunden);
              while (!fertig && std::chrono::steady_clock::now() < ende)
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
              if (!fertig) {
                  std::fprintf(stderr, "%s did not come back within %d s\n", was, sekunden);
                  std::fflush(stderr);
                  std::_Exit(3);
              }
          })
    {
    }
    ~Wachhund()
    {
        fertig = true;
        faden.join();
    }

private:
    std::atomic<bool> fertig{false};
    std::thread faden;
};

// A project file of mode 0444 in a writable folder was replaced by "Daten sichern" without a
// word (the rename needs only the folder's permission). The save is refused, the message names
// the file and says it is write-protected, and the file keeps its bytes and its mode.
TEST_F(Fenster, AWriteProtectedProjectFileIsRefusedAndNamed)
{
    DECK61_Werte alt;
    alt.felder = {4.0};
    schreiben(alt);
    const QByteArray vorher = lesen(QString::fromLocal8Bit(inp_datei));
    ASSERT_EQ(chmod(inp_datei, 0444), 0);
    MainWindow &w = oeffnen();
    projektdaten.felder = {5.5};
    warnungen.clear();
    w.actionDaten_sichern->trigger();
    ASSERT_EQ(warnungen.size(), 1);
    EXPECT_EQ(warnungen[0], QStringLiteral("Daten nicht gesichert|Die Projektdatei \"%1\" konnte nicht gespeichert "
                                           "werden: die Datei ist schreibgeschützt.\nIhre Eingaben sind nicht gesichert.")
                                .arg(QString::fromLocal8Bit(inp_datei)));
    EXPECT_EQ(lesen(QString::fromLocal8Bit(inp_datei)), vorher);
    EXPECT_EQ(modus(inp_datei), 0444u);
    chmod(inp_datei, 0644);
}

// "Ende" compares the project file with the form before it asks. A FIFO put in the file's place
// made that open wait for a writer for ever: the program hung. Now the FIFO is no saved project:
// the exit question comes, at once.
TEST_F(Fenster, EndeComesBackWhenAFifoStandsForTheProjectFile)
{
    schreiben(DECK61_Werte());
    MainWindow &w = oeffnen();
    ASSERT_EQ(unlink(inp_datei), 0);
    ASSERT_EQ(mkfifo(inp_datei, 0644), 0);
    {
        Wachhund wache("\"Ende\" over a FIFO", 10);
        w.actionEnde->trigger();
    }
    EXPECT_TRUE(w.exit_dialog->isVisible());
    w.exit_dialog->hide();
    struct stat st;
    ASSERT_EQ(lstat(inp_datei, &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

int leser(FILE *f, void *k) { return matfrei_vorlage_lesen(f, static_cast<BSP_Typ *>(k)); }
void schreiber(FILE *f, void *k) { matfrei_vorlage_schreiben(f, static_cast<BSP_Typ *>(k)); }

// The template store "DECK61.PSC" of mode 0444: storing a template is refused with a message that
// names the store and says it is write-protected; the templates in it stay as they were.
TEST(Vorlagenschutz, AWriteProtectedStoreIsRefusedAndNamed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    setenv("DRAM", dir.path().toLocal8Bit().constData(), 1);
    WKE_Env_Reset();
    Set_CurOb_Start_Values("Decke", 1, "DECK61", nullptr);
    const QString pfad = dir.filePath(QStringLiteral("DECK61.PSC"));
    const QByteArray inhalt = "##### LASTSCHEMA\r\n~~~~~ F\r\n~~~~~ 1741165620\r\n 1\r\n\r\n";
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    ASSERT_EQ(chmod(pfad.toLocal8Bit().constData(), 0444), 0);
    QStringList meldungen;
    PSC_DataStorageManager::meldung = [&meldungen](const QString &t) { meldungen << t; };
    PSC_DataStorageManager::frage = [](const QString &) { return true; };
    BSP_Typ typ{};
    std::snprintf(typ.name, sizeof typ.name, "%s", "Aufbau");
    typ.anzahl = 1;
    typ.schicht[0].dicke = 40;
    {
        PSC_DataStorageManager s("BRETTSPERRHOLZ", "Brettsperrholz", &typ, leser, schreiber);
        s.ui.le_bezeichnung->setText(QStringLiteral("neu"));
        s.speicher_new_object();
    }
    PSC_DataStorageManager::meldung = nullptr;
    PSC_DataStorageManager::frage = nullptr;
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0], QStringLiteral("Die Vorlagendatei \"%1\" konnte nicht geschrieben werden: die Datei ist "
                                           "schreibgeschützt. Die gespeicherten Vorlagen sind unverändert erhalten.")
                                .arg(pfad));
    EXPECT_EQ(lesen(pfad), inhalt);
    EXPECT_EQ(modus(pfad.toLocal8Bit().constData()), 0444u);
    unsetenv("DRAM");
    WKE_Env_Reset();
    WKE_User_Reset();
}

}  // namespace
}  // namespace schreibschutz_test
