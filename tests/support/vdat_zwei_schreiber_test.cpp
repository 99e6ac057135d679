// A versioned data file that two programs read, change and write back at the same moment through
// VDat_Write_File: each adds an entry to what the file holds. Every write reported done keeps the
// entry of the other program's write before it: the file's lock is held from the read inside the
// write to the rename.

#include "support/vdat.h"

#include "sanitizer_scale.h"
#include "zwei_schreiber.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The file and the entry of the write under way (the write function takes no argument of its own).
std::string vzs_pfad;
std::string vzs_eintrag;

// The entries the file holds: its data version, their count, each one token; empty when the file
// is missing or does not read.
std::vector<std::string> vzs_eintraege(const std::string &pfad)
{
    std::vector<std::string> eintraege;
    FILE *fp = std::fopen(pfad.c_str(), "rb");
    if (!fp)
        return eintraege;
    int n = 0;
    if (VDat_Read_Data_Version(fp, 1.0) == 0 && VDat_Read_Field(&n, 'i', 0.0, 0.0) == 0) {
        for (int i = 0; i < n; ++i) {
            char text[VDat_Text_Size];
            if (VDat_Read_Field(text, 's', 0.0, 0.0) != 0)
                break;
            eintraege.push_back(text);
        }
    }
    std::fclose(fp);
    return eintraege;
}

// Reads what the file holds and writes it back with this program's entry.
int vzs_hinzufuegen(FILE *fp)
{
    std::vector<std::string> eintraege = vzs_eintraege(vzs_pfad);
    eintraege.push_back(vzs_eintrag);
    const int n = static_cast<int>(eintraege.size());
    if (VDat_Write_Data_Version(fp, 1.0) || VDat_Write_Field(&n, 'i'))
        return 1;
    for (const std::string &e : eintraege)
        if (VDat_Write_Field(e.c_str(), 's'))
            return 1;
    VDat_Write_Newline();
    return 0;
}

}  // namespace

// Both programs add their entry to a fresh file each round, starting together. Without the lock
// the later rename wrote over the earlier one's entry.
TEST(VDatZweiSchreiber, EveryWriteReportedDoneKeepsTheOthersEntry)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string ordner = dir.path().toStdString();
    const int runden = sanitizer_scale::Count(40, 12);
    const auto datei = [&](int r) { return ordner + "/werte-" + std::to_string(r) + ".dat"; };
    const auto e = zwei_schreiber::gleichzeitig(ordner, [&](int k, const zwei_schreiber::Treffpunkt &t,
                                                             std::FILE *bericht) {
        for (int r = 0; r < runden; ++r) {
            vzs_pfad = datei(r);
            vzs_eintrag = "K" + std::to_string(k) + "R" + std::to_string(r);
            t.warten();
            std::fprintf(bericht, "%d\n", VDat_Write_File(vzs_pfad.c_str(), vzs_hinzufuegen));
        }
        return 0;
    });
    ASSERT_TRUE(e.beide_fertig) << e.wie;
    int verloren = 0;
    for (int r = 0; r < runden; ++r) {
        const std::vector<std::string> da = vzs_eintraege(datei(r));
        for (int k = 0; k < 2; ++k) {
            ASSERT_EQ(e.berichte[k].size(), static_cast<size_t>(runden));
            EXPECT_EQ(e.berichte[k][r], "0") << "round " << r;
            const std::string eintrag = "K" + std::to_string(k) + "R" + std::to_string(r);
            verloren += std::find(da.begin(), da.end(), eintrag) == da.end() ? 1 : 0;
        }
    }
    EXPECT_EQ(verloren, 0) << "writes reported done whose entry is not in the file, of " << 2 * runden;
}
