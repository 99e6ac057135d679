// The template store written by two programs at once, and what a store says when the file or its
// lock cannot be had: every store that reports success is in the file, and one that loses the race
// says so and writes nothing.

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/file.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "clt/bsp.h"
#include "platform/file_test_util.h"
#include "platform/wke_env.h"
#include "platform/wke_user.h"
#include "sanitizer_scale.h"
#include "ui/matfreibsphdialog.h"
#include "ui/psc_datastoragemanager.h"
#include "zwei_schreiber.h"

namespace {

int vzs_leser(FILE *f, void *k) { return matfrei_vorlage_lesen(f, static_cast<BSP_Typ *>(k)); }
void vzs_schreiber(FILE *f, void *k) { matfrei_vorlage_schreiben(f, static_cast<BSP_Typ *>(k)); }
// The owner's writer as a large template's would take its time: between the store's read and its
// rename, where a second program's store could land.
void vzs_langsamer_schreiber(FILE *f, void *k)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    vzs_schreiber(f, k);
}

// Whether nobody holds the lock on the lock file (none there: nobody).
bool vzs_sperre_frei(const std::string &sperre)
{
    const int fd = open(sperre.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return true;
    const bool frei = flock(fd, LOCK_EX | LOCK_NB) == 0;
    close(fd);
    return frei;
}

class VorlagenZweiSchreiber : public testing::Test {
protected:
    void SetUp() override
    {
        // On a memory disk where the system allows it (a store's fsync costs nothing there), in a
        // folder of the user's own as DRAM must be; else in the temporary folder.
        disk = std::make_unique<filetest::SmallDisk>(size_t(64) << 20);
        if (disk->mounted()) {
            dram = disk->dir() + "/dram";
            ASSERT_EQ(mkdir(dram.c_str(), 0700), 0);
        } else {
            ASSERT_TRUE(tmp.isValid());
            dram = tmp.path().toStdString();
        }
        setenv("DRAM", dram.c_str(), 1);
        WKE_Env_Reset();
        Set_CurOb_Start_Values("Decke", 1, "DECK61", nullptr);
        pfad = dram + "/DECK61.PSC";
        PSC_DataStorageManager::meldung = [this](const QString &t) {
            meldungen << t;
            frei_bei_meldung.push_back(vzs_sperre_frei(pfad + ".lock"));
        };
        PSC_DataStorageManager::frage = [](const QString &) { return true; };
        typ.anzahl = 3;
        for (int i = 0; i < 3; ++i) {
            typ.schicht[i].richtung = i % 2;
            typ.schicht[i].guete = 5;
            typ.schicht[i].dicke = 40;
        }
        std::snprintf(typ.name, sizeof typ.name, "Aufbau");
    }
    void TearDown() override
    {
        PSC_DataStorageManager::meldung = nullptr;
        PSC_DataStorageManager::frage = nullptr;
        unsetenv("DRAM");
        WKE_Env_Reset();
        WKE_User_Reset();
    }
    std::string lesen() const
    {
        std::ifstream in(pfad, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::unique_ptr<filetest::SmallDisk> disk;
    QTemporaryDir tmp;
    std::string dram, pfad;
    BSP_Typ typ{};
    QStringList meldungen;
    std::vector<bool> frei_bei_meldung;  // whether the lock was free when each message was shown
};

// Two programs store templates of their own names into one store file, round after round: each
// reads the list again, as a user of each would, and both store at the same moment. A store that
// returned 1 was found lost in the file (172 returned 1, 165 in the file; here one in nearly every
// round). Now each is in the file, and each that returned 0 said why.
TEST_F(VorlagenZweiSchreiber, EveryStoreReportedDoneIsInTheFile)
{
    // Every store on a disk (no memory disk here) waits for its fsync: fewer rounds keep the test
    // quick, and that wait widens the window as much.
    const int runden = disk->mounted() ? sanitizer_scale::Count(40, 15) : 25;
    using zwei_schreiber::Treffpunkt;
    const auto e = zwei_schreiber::gleichzeitig(dram, [&](int k, const Treffpunkt &t, std::FILE *bericht) {
        PSC_DataStorageManager s("BRETTSPERRHOLZ", "Brettsperrholz", &typ, vzs_leser, vzs_langsamer_schreiber);
        for (int i = 0; i < runden; ++i) {
            const std::string name = "P" + std::to_string(k) + "-" + std::to_string(i);
            s.Scan_PSC_File("BRETTSPERRHOLZ");
            t.warten();
            const int vorher = meldungen.size();
            const int ok = s.Store_PSC_Entry("BRETTSPERRHOLZ", name.c_str());
            std::fprintf(bericht, "%s %d %d\n", name.c_str(), ok, meldungen.size() - vorher);
        }
        return 0;
    });
    ASSERT_TRUE(e.beide_fertig) << e.wie;

    PSC_DataStorageManager s("BRETTSPERRHOLZ", "Brettsperrholz", &typ, vzs_leser, vzs_schreiber);
    s.Scan_PSC_File("BRETTSPERRHOLZ");
    std::multiset<std::string> in_der_datei;
    for (const PSC_Storob &o : s.entries())
        in_der_datei.insert(o.name);
    int gemeldet_gespeichert = 0;
    std::string verloren, ungesagt;  // reported stored but not in the file; not stored without a word
    for (const auto &bericht : e.berichte) {
        ASSERT_EQ(bericht.size(), static_cast<size_t>(runden));
        for (const std::string &zeile : bericht) {
            char name[32];
            int ok = -1, gesagt = -1;
            ASSERT_EQ(std::sscanf(zeile.c_str(), "%31s %d %d", name, &ok, &gesagt), 3) << zeile;
            if (ok == 1) {
                ++gemeldet_gespeichert;
                if (in_der_datei.count(name) != 1 || gesagt != 0)
                    verloren += std::string(" ") + name;
            } else if (in_der_datei.count(name) != 0 || gesagt != 1) {
                ungesagt += std::string(" ") + name;
            }
        }
    }
    EXPECT_EQ(verloren, "") << "of " << gemeldet_gespeichert << " stores reported done";
    EXPECT_EQ(ungesagt, "");
    EXPECT_EQ(static_cast<size_t>(gemeldet_gespeichert), in_der_datei.size());
    // Of the two stores of a round, one is done at least: the first to take the lock.
    EXPECT_GE(gemeldet_gespeichert, runden);
}

// What stands at the store file's name, or at its lock file's, when it is no file: the store says
// what stands there, writes nothing, and leaves it.
TEST_F(VorlagenZweiSchreiber, AFolderAtTheNameIsSaid)
{
    const struct {
        const char *was;
        std::string ordner;
        const char *gesagt;
    } faelle[] = {
        {"folder as store file", pfad, "Die Vorlagendatei \"%1\" kann nicht gelesen werden: an ihrer Stelle steht ein "
                                       "Ordner. Es wurde nichts gespeichert."},
        {"folder as lock file", pfad + ".lock",
         "Die Vorlagendatei \"%1\" konnte nicht geschrieben werden: ihre Sperrdatei \"%1.lock\" kann nicht angelegt "
         "werden (an ihrer Stelle steht ein Ordner). Die gespeicherten Vorlagen sind unver\u00e4ndert erhalten."},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.was);
        unlink((pfad + ".lock").c_str());
        ASSERT_EQ(mkdir(f.ordner.c_str(), 0755), 0);
        meldungen.clear();
        PSC_DataStorageManager s("BRETTSPERRHOLZ", "Brettsperrholz", &typ, vzs_leser, vzs_schreiber);
        s.Scan_PSC_File("BRETTSPERRHOLZ");
        EXPECT_EQ(s.Store_PSC_Entry("BRETTSPERRHOLZ", "neu"), 0);
        ASSERT_FALSE(meldungen.isEmpty());
        EXPECT_EQ(meldungen.last(), QString::fromUtf8(f.gesagt).arg(QString::fromStdString(pfad)));
        struct stat st;
        ASSERT_EQ(lstat(f.ordner.c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        ASSERT_EQ(rmdir(f.ordner.c_str()), 0);
    }
}

// A message waits for the user (a message box): the store once showed it with the lock still
// held, and every other program's store waited for the user to close the box. The lock is let go
// first.
TEST_F(VorlagenZweiSchreiber, TheLockIsLetGoBeforeAMessageIsShown)
{
    const struct {
        const char *was;
        std::function<void()> dazwischen;  // what happens between the scan and the store
    } faelle[] = {
        {"the file changed meanwhile", [this] { std::ofstream(pfad, std::ios::binary) << "##### ANDERE\r\n"; }},
        {"a folder in the file's place", [this] { ASSERT_EQ(mkdir(pfad.c_str(), 0755), 0); }},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.was);
        unlink(pfad.c_str());
        rmdir(pfad.c_str());
        meldungen.clear();
        frei_bei_meldung.clear();
        PSC_DataStorageManager s("BRETTSPERRHOLZ", "Brettsperrholz", &typ, vzs_leser, vzs_schreiber);
        s.Scan_PSC_File("BRETTSPERRHOLZ");
        f.dazwischen();
        EXPECT_EQ(s.Store_PSC_Entry("BRETTSPERRHOLZ", "neu"), 0);
        ASSERT_EQ(frei_bei_meldung.size(), 1u) << meldungen.join('\n').toStdString();
        EXPECT_TRUE(frei_bei_meldung[0]);
    }
    rmdir(pfad.c_str());
}

}  // namespace
