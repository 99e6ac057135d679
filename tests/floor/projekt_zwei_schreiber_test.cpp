// One project saved by two instances of the program at the same moment: every save that reports
// done is found afterwards, as the file or as the copy of the other version kept beside it.

#include "floor/inpdatei.h"

#include "floor/startup.h"
#include "nad/nad_test_util.h"
#include "nad/nadec5.h"
#include "platform/wke_files.h"
#include "sanitizer_scale.h"
#include "zwei_schreiber.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <sys/stat.h>

namespace {

int pzs_behalten(const QString &, const QString &) { return INP_ANDERE_BEHALTEN; }

class ProjektZweiSchreiber : public nadtest::Env {
protected:
    void SetUp() override
    {
        nadtest::Env::SetUp();
        EC5_NAD_Parameters = nullptr;
        // On the disk of the temporary folder: its fsync lets a save take as long as a user's does.
        ordner = root;
    }
    void TearDown() override
    {
        Set_Konflikt_Frage(nullptr);
        EC5_NAD_Parameters = nullptr;
        Reset_Start_Globals();
        nadtest::Env::TearDown();
    }
    std::string projekt(int runde) const { return ordner + "/P" + std::to_string(runde) + "_01.inp"; }

    std::string ordner;
};

// Both instances read the project, then save their own version at the same moment, round after
// round (a fresh project each round), without a question and with one that says "keep the other
// version". Nearly every round one save reported done was neither in the file nor in a copy.
TEST_F(ProjektZweiSchreiber, EverySaveReportedDoneIsTheFileOrItsKeptCopy)
{
    const std::string anfang = nadtest::read_file(std::string(DECK61_TEST_DATA) + "/inp/v14.inp");
    // Fifty rounds of each kind: on a disk every save waits for its fsync.
    const int runden = sanitizer_scale::Count(50, 15);
    const struct {
        const char *was;
        int (*frage)(const QString &, const QString &);
    } faelle[] = {{"no question", nullptr}, {"the question keeps the other version", pzs_behalten}};
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.was);
        for (int r = 0; r < runden; ++r) {
            const std::string p = projekt(r);
            nadtest::write_file(p, anfang);
            for (const std::string &kopie : WKE_List_Files(ordner.c_str(), "*.andere*"))
                unlink((ordner + "/" + kopie).c_str());
        }
        Set_Konflikt_Frage(f.frage);
        const auto e = zwei_schreiber::gleichzeitig(ordner, [&](int k, const zwei_schreiber::Treffpunkt &t,
                                                                 std::FILE *bericht) {
            for (int r = 0; r < runden; ++r) {
                Inp_Datei_Reset();
                std::snprintf(inp_datei, sizeof inp_datei, "%s", projekt(r).c_str());
                DECK61_DATA d;
                if (d.read_data() != 0)
                    return 3;
                d.felder = {4.0 + k + r / 1000.0};
                const std::string unsere = Inp_Datei_Schreiben(d).toStdString();
                nadtest::write_file(ordner + "/gesichert-" + std::to_string(r) + "-" + std::to_string(k), unsere);
                t.warten();
                const int rc = d.write_data();
                std::fprintf(bericht, "%d %d %s\n", r, rc, Letzter_Schreibfehler().toStdString().c_str());
            }
            return 0;
        });
        ASSERT_TRUE(e.beide_fertig) << e.wie;
        int verloren = 0;
        for (int k = 0; k < 2; ++k) {
            ASSERT_EQ(e.berichte[k].size(), static_cast<size_t>(runden));
            for (int r = 0; r < runden; ++r) {
                int runde = -1, rc = -1;
                ASSERT_EQ(std::sscanf(e.berichte[k][r].c_str(), "%d %d", &runde, &rc), 2);
                EXPECT_EQ(rc, 0) << e.berichte[k][r];
                if (rc != 0)
                    continue;
                const std::string p = projekt(r);
                std::set<std::string> da = {nadtest::read_file(p)};
                const std::string kopien = "P" + std::to_string(r) + "_01.inp.andere*";
                for (const std::string &kopie : WKE_List_Files(ordner.c_str(), kopien.c_str()))
                    da.insert(nadtest::read_file(ordner + "/" + kopie));
                const std::string gesichert =
                    nadtest::read_file(ordner + "/gesichert-" + std::to_string(r) + "-" + std::to_string(k));
                verloren += da.count(gesichert) ? 0 : 1;
            }
        }
        EXPECT_EQ(verloren, 0) << "saves reported done that are neither the file nor a kept copy, of "
                               << 2 * runden;
    }
}

// With every copy name taken ("<name>.andere" to "<name>.andere99", by other bytes), a save over
// another program's version is refused: the message once said only that no copy could be kept.
// It says now that every copy name is taken and which files to clear; the file stays.
TEST_F(ProjektZweiSchreiber, EveryCopyNameTakenIsSaid)
{
    const std::string p = projekt(0);
    nadtest::write_file(p, nadtest::read_file(std::string(DECK61_TEST_DATA) + "/inp/v14.inp"));
    std::snprintf(inp_datei, sizeof inp_datei, "%s", p.c_str());
    for (int n = 1; n <= 99; ++n)
        nadtest::write_file(p + ".andere" + (n > 1 ? std::to_string(n) : std::string()), "anderes");
    DECK61_DATA d;
    ASSERT_EQ(d.read_data(), 0);
    const std::string andere = nadtest::read_file(std::string(DECK61_SOURCE_DIR) + "/examples/WAND_03.inp");
    nadtest::write_file(p, andere);
    EXPECT_EQ(d.write_data(), 1);
    EXPECT_EQ(Letzter_Schreibfehler().toStdString(),
              QStringLiteral("Die Projektdatei \"%1\" konnte nicht gespeichert werden: die andere Fassung der Datei "
                             "konnte nicht als Kopie behalten werden: jeder Name für eine Kopie ist vergeben "
                             "(\"P0_01.inp.andere\" bis \"P0_01.inp.andere99\" neben der Projektdatei); bitte nicht "
                             "mehr benötigte dieser Dateien löschen oder in einen anderen Ordner verschieben.")
                  .arg(QString::fromStdString(p))
                  .toStdString());
    EXPECT_EQ(nadtest::read_file(p), andere);
}

}  // namespace
