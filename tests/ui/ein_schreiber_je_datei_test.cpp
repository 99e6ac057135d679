// Every file that the program or the library reads, changes and writes back, and what keeps a
// second writer from losing a change in it. Each file that two programs can write holds its lock
// from the read to the rename: while another program holds the lock and changes the file, the
// save waits, and afterwards both changes are in the file (or the save said it lost and wrote
// nothing). The files that no second writer can reach are listed with the reason.

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "clt/bsp.h"
#include "floor/inpdatei.h"
#include "floor/startup.h"
#include "nad/nadec1.h"
#include "nad/nadfile.h"
#include "nad/nadset.h"
#include "platform/wke_env.h"
#include "platform/wke_lock.h"
#include "platform/wke_user.h"
#include "sections/ximport.h"
#include "support/basefile.h"
#include "support/message.h"
#include "support/ugra.h"
#include "support/vdat.h"
#include "ui/einstellungen_datei.h"
#include "ui/matfreibsphdialog.h"
#include "ui/psc_datastoragemanager.h"

namespace {

std::string esj_lesen(const std::string &pfad)
{
    std::ifstream in(pfad, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void esj_schreiben(const std::string &pfad, const std::string &text)
{
    std::ofstream out(pfad, std::ios::binary | std::ios::trunc);
    out << text;
}

bool enthaelt(const std::string &text, const std::string &teil) { return text.find(teil) != std::string::npos; }

int esj_leser(FILE *f, void *k) { return matfrei_vorlage_lesen(f, static_cast<BSP_Typ *>(k)); }
void esj_schreiber(FILE *f, void *k) { matfrei_vorlage_schreiben(f, static_cast<BSP_Typ *>(k)); }

// A versioned data file changed as a caller of VDat_Write_File changes one: inside the write, the
// file as it stands is read and written back with one more line.
std::string esj_vdat_pfad;
int esj_vdat_hinzufuegen(FILE *fp)
{
    std::string bisher;
    {
        std::ifstream in(esj_vdat_pfad, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        bisher = s.str();
    }
    const std::string zeile = " unsere \n";
    return std::fwrite(bisher.data(), 1, bisher.size(), fp) == bisher.size() &&
                   std::fwrite(zeile.data(), 1, zeile.size(), fp) == zeile.size()
               ? 0
               : 1;
}

// A store of imported sections of one section without text, as the save writes it.
std::string esj_grq(const std::vector<std::string> &namen)
{
    std::string text = "MORVA-SEKT-ConversionFile V.1\n";
    for (size_t k = 0; k < namen.size(); ++k) {
        char name[25];
        std::snprintf(name, sizeof name, "%-24.24s", namen[k].c_str());
        text += "\n@SYNC" + std::to_string(k + 1) + "@\n0 0 \xAE" + name + "\xAF\n";
    }
    return text;
}

// How the program's save in the child ended.
enum Ende { gespeichert = 0, abgelehnt_und_gesagt = 1, anders = 2 };

struct Datei {
    const char *was;
    std::function<std::string()> ziel;    // the file
    std::function<std::string()> sperre;  // its lock file
    std::function<void()> vorher;         // the file as both programs find it
    std::function<Ende()> speichern;      // the program's save (in a child process)
    std::function<void()> anderer;        // the other program's change, made under the lock
    // Whether the file afterwards holds what the save reported: both changes after a save that
    // reported done, the other's after one that said it lost.
    std::function<bool(Ende, const std::string &)> beide_da;
};

class EinSchreiberJeDatei : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        dram = tmp.path().toStdString();
        setenv("DRAM", dram.c_str(), 1);
        setenv("DATA", dram.c_str(), 1);
        WKE_Env_Reset();
        Set_CurOb_Start_Values("Decke", 1, "DECK61", nullptr);
        ASSERT_EQ(mkdir((dram + "/NADS").c_str(), 0755), 0);
        PSC_DataStorageManager::meldung = [this](const QString &) { ++meldungen; };
    }
    void TearDown() override
    {
        PSC_DataStorageManager::meldung = nullptr;
        Set_Konflikt_Frage(nullptr);
        Reset_Start_Globals();
        Reset_Message_State();
        unsetenv("DRAM");
        unsetenv("DATA");
        WKE_Env_Reset();
        WKE_User_Reset();
    }
    // The save in a child process while this one holds the lock and changes the file: the save
    // waits for the lock; without one it would be done before the change.
    Ende unter_fremder_sperre(const Datei &d)
    {
        // The child starts its save only once this process holds the lock (taken after the fork:
        // a lock the child inherited would be its own as well).
        int los[2];
        if (pipe(los) != 0)
            return anders;
        const pid_t kind = fork();
        if (kind == 0) {
            close(los[1]);
            char c;
            if (read(los[0], &c, 1) != 1)
                std::_Exit(anders);
            std::_Exit(d.speichern());
        }
        close(los[0]);
        std::unique_ptr<WKE_File_Lock> sperre(new WKE_File_Lock(d.sperre()));
        EXPECT_TRUE(sperre->held());
        const bool gestartet = write(los[1], "x", 1) == 1;
        close(los[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        d.anderer();
        sperre.reset();
        int status = 0;
        const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        pid_t fertig = 0;
        while ((fertig = waitpid(kind, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < bis)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (fertig == 0) {
            kill(kind, SIGKILL);
            waitpid(kind, &status, 0);
            return anders;
        }
        return gestartet && WIFEXITED(status) ? static_cast<Ende>(WEXITSTATUS(status)) : anders;
    }

    QTemporaryDir tmp;
    std::string dram;
    int meldungen = 0;
    BSP_Typ typ{};
};

// The files below hold their lock. The others that the program and the library write are out of a
// second writer's reach, or are never read and written back:
//   - the position file (<component>_<nn>.txt): the program only reads it; the environment writes it
//     before the program starts;
//   - the profile chooser's answer file: written whole, once, by the chooser into a folder of this
//     run's own (mkdtemp) that no other program knows; never read and written back;
//   - the user's grades and the cross-laminated timber catalogue: part of the program, no file;
//   - the output list, the report, an exported annex set, the section program's exchange file:
//     written whole from what the program holds, through a replacement; never read and changed.
TEST_F(EinSchreiberJeDatei, EachFileTwoProgramsWriteHoldsItsLockFromReadToRename)
{
    const std::string ini = dram + "/Decke_01.ini";
    const std::string fonts = dram + "/deck61_fonts";
    const std::string user = dram + "/wke_user.ini";
    const std::string werte = dram + "/WUSL-NADs.def";
    const std::string psc = dram + "/DECK61.PSC";
    const std::string inp = dram + "/Decke_01.inp";
    const std::string text = dram + "/liste.txt";
    const std::string grq = dram + "/Decke.GRQ";
    const std::string vdat = dram + "/werte.dat";
    const std::string block_anderer = "#NAD\r\nAnderer\r\n1\r\n\r\n~DATA\r\n1 0 0\r\n\r\n";
    const auto einstellungen = [](const std::string &pfad, const char *schluessel) {
        return [pfad, schluessel] {
            QString warum;
            return Write_Settings_File(QByteArray(pfad.c_str()), {{QByteArray(schluessel), QByteArray("#102030")}},
                                       &warum)
                       ? gespeichert
                       : anders;
        };
    };
    const std::string inp_vorher = esj_lesen(std::string(DECK61_TEST_DATA) + "/inp/v14.inp");
    const std::string inp_anderer = esj_lesen(std::string(DECK61_SOURCE_DIR) + "/examples/WAND_03.inp");

    const Datei dateien[] = {
        {"the window's settings file", [&] { return ini; }, [&] { return WKE_Settings_Lock_Path(ini); },
         [&] { esj_schreiben(ini, "[General]\nGeometrie=1\n"); }, einstellungen(ini, "Farbe"),
         [&] { esj_schreiben(ini, "[General]\nGeometrie=1\nZusatz=2\n"); },
         [&](Ende, const std::string &f) { return enthaelt(f, "Farbe=#102030") && enthaelt(f, "Zusatz=2"); }},
        {"the fonts and colours file", [&] { return fonts; }, [&] { return WKE_Settings_Lock_Path(fonts); },
         [&] { esj_schreiben(fonts, "[General]\nFont=x\n"); }, einstellungen(fonts, "Farbe"),
         [&] { esj_schreiben(fonts, "[General]\nFont=x\nZusatz=2\n"); },
         [&](Ende, const std::string &f) { return enthaelt(f, "Farbe=#102030") && enthaelt(f, "Zusatz=2"); }},
        {"the user's strings of the environment", [&] { return user; }, [&] { return WKE_Settings_Lock_Path(user); },
         [&] { esj_schreiben(user, "[User]\nA=0\n"); },
         [] { return WKESetUserString("A", "1") == 0 ? gespeichert : anders; },
         [&] { esj_schreiben(user, "[User]\nA=0\nB=2\n"); },
         [&](Ende, const std::string &f) { return enthaelt(f, "A=1") && enthaelt(f, "B=2"); }},
        {"the annex sets' wind and snow tables", [&] { return werte; }, [&] { return WKE_Lock_Path(werte); },
         [&] { esj_schreiben(werte, ""); },
         [] {
             NAD_EC1_Tables t{};
             return Save_WUSL_NAD_Block("Neu", &t) == 0 ? gespeichert : anders;
         },
         [&] { esj_schreiben(werte, block_anderer); },
         [&](Ende, const std::string &f) { return enthaelt(f, "#NAD\r\nNeu\r\n") && enthaelt(f, block_anderer); }},
        {"an annex set's file with its tables", [&] { return werte; }, [&] { return WKE_Lock_Path(werte); },
         [&] {
             esj_schreiben(werte, "");
             unlink((dram + "/NADS/3.NAD").c_str());
         },
         [] {
             NAD_Parameter_Set s{};
             Reset_NAD_Parameter_Set(&s);
             std::snprintf(s.name, sizeof s.name, "Neu");
             return Save_User_NAD(3, &s) == 0 ? gespeichert : anders;
         },
         [&] { esj_schreiben(werte, block_anderer); },
         [&](Ende, const std::string &f) {
             return enthaelt(f, "#NAD\r\nNeu\r\n") && enthaelt(f, block_anderer) &&
                    enthaelt(esj_lesen(dram + "/NADS/3.NAD"), "Neu");
         }},
        {"the template store", [&] { return psc; }, [&] { return WKE_Lock_Path(psc); },
         [&] { unlink(psc.c_str()); },
         [&] {
             PSC_DataStorageManager s("BRETTSPERRHOLZ", "Brettsperrholz", &typ, esj_leser, esj_schreiber);
             s.Scan_PSC_File("BRETTSPERRHOLZ");
             if (s.Store_PSC_Entry("BRETTSPERRHOLZ", "Unsere"))
                 return gespeichert;
             return meldungen > 0 ? abgelehnt_und_gesagt : anders;
         },
         [&] { esj_schreiben(psc, "##### ANDERE\r\n~~~~~ Z\r\n~~~~~ 1741165620\r\n 1\r\n\r\n"); },
         [&](Ende e, const std::string &f) {
             return enthaelt(f, "~~~~~ Z\r\n") && (e == abgelehnt_und_gesagt || enthaelt(f, "~~~~~ Unsere\r\n"));
         }},
        {"the project file", [&] { return inp; }, [&] { return WKE_Lock_Path(inp); },
         [&] {
             esj_schreiben(inp, inp_vorher);
             unlink((inp + ".andere").c_str());
         },
         [&] {
             Inp_Datei_Reset();
             std::snprintf(inp_datei, sizeof inp_datei, "%s", inp.c_str());
             DECK61_DATA d;
             if (d.read_data() != 0)
                 return anders;
             d.felder = {5.5};
             esj_schreiben(inp + ".unsere", Inp_Datei_Schreiben(d).toStdString());
             return d.write_data() == 0 ? gespeichert : anders;
         },
         [&] { esj_schreiben(inp, inp_anderer); },
         [&](Ende, const std::string &f) {
             return f == esj_lesen(inp + ".unsere") && esj_lesen(inp + ".andere") == inp_anderer;
         }},
        {"a text replaced in a file (a library helper)", [&] { return text; }, [&] { return WKE_Lock_Path(text); },
         [&] { esj_schreiben(text, "alpha beta\n"); },
         [&] { return Replace_Text_in_File(text.c_str(), "alpha", "ALPHA") == 1 ? gespeichert : anders; },
         [&] { esj_schreiben(text, "alpha beta gamma\n"); },
         [&](Ende, const std::string &f) { return f == "ALPHA beta gamma\n"; }},
        {"the store of imported sections", [&] { return grq; }, [&] { return WKE_Lock_Path(grq); },
         [&] {
             esj_schreiben(grq, esj_grq({"Anfang"}));
             unlink((grq + ".andere").c_str());
         },
         [&] {
             Set_Base_Path((dram + "/Decke").c_str());
             Load_Imported_Sections(-1);
             Imported_Section *s = New_Imported_Section();
             std::snprintf(s->name, sizeof s->name, "%-24.24s", "Unsere");
             return Save_Imported_Sections(-1) == 0 ? gespeichert : anders;
         },
         [&] { esj_schreiben(grq, esj_grq({"Anfang", "Andere"})); },
         [&](Ende, const std::string &f) {
             return f == esj_grq({"Anfang", "Unsere"}) && esj_lesen(grq + ".andere") == esj_grq({"Anfang", "Andere"});
         }},
        {"a versioned data file (a library helper)", [&] { return vdat; }, [&] { return WKE_Lock_Path(vdat); },
         [&] { esj_schreiben(vdat, " 1.000000  # Datenversionsnummer\n"); },
         [&] {
             esj_vdat_pfad = vdat;
             return VDat_Write_File(vdat.c_str(), esj_vdat_hinzufuegen) == 0 ? gespeichert : anders;
         },
         [&] { esj_schreiben(vdat, " 1.000000  # Datenversionsnummer\n andere \n"); },
         [&](Ende, const std::string &f) { return enthaelt(f, " andere \n") && enthaelt(f, " unsere \n"); }},
    };
    for (const Datei &d : dateien) {
        SCOPED_TRACE(d.was);
        d.vorher();
        const Ende e = unter_fremder_sperre(d);
        EXPECT_NE(e, anders);
        const std::string danach = esj_lesen(d.ziel());
        EXPECT_TRUE(d.beide_da(e, danach)) << "the save ended with " << e << ", the file holds:\n" << danach;
    }
}

}  // namespace
