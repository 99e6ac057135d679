// The store of imported sections read whole: every byte of a sound store replaced in turn by 'x',
// NUL, ',', LF, CR, 'e', '.', a blank and a digit where none was, the bytes of the stored texts
// (exchange files) included; the store is named in a message as damaged, or read with every
// section's type, length, name and text equal to the sound store's.

#include "sections/ximport.h"
#include "sections/ximport_lookup.h"
#include "platform/wke_modal.h"
#include "support/basefile.h"

#include "tests/byte_mutation_scan.h"
#include "platform/wke_files.h"
#include "sanitizer_scale.h"
#include "zwei_schreiber.h"
#include "tests/temp_dir_template.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace grq_scan_test {

namespace {

struct Read_Section {
    int type, length;
    std::string name, text;
};

std::vector<Read_Section> loaded()
{
    std::vector<Read_Section> out;
    for (int k = 1; Imported_Section *s = Imported_Section_At(k); ++k)
        out.push_back({s->type_mask, s->text_length, std::string(s->name),
                       s->text && s->text_length > 1 ? std::string(s->text, (size_t)s->text_length - 1) : ""});
    return out;
}

// Whether a box naming the store was drawn since the last call.
bool store_named(const std::string &path)
{
    bool named = false;
    for (int i = 0; i < WKE_Last_Message_Line_Count(); ++i)
        named = named || path == WKE_Last_Message_Line(i);
    Init_Message();
    Draw_Message();
    return named;
}

void add(int type, const char *name, const std::string &text)
{
    Imported_Section *s = New_Imported_Section();
    s->type_mask = type;
    std::snprintf(s->name, sizeof s->name, "%-24.24s", name);
    if (type) {
        s->text_length = static_cast<int>(text.size()) + 1;
        s->text = static_cast<char *>(std::malloc(text.size() + 1));
        std::memcpy(s->text, text.c_str(), text.size() + 1);
    }
}

class GrqScan : public ::testing::Test {
protected:
    std::string dir, base;
    void SetUp() override
    {
        std::string tmpl = Temp_Dir_Template("deck61_grqscan_");
        dir = ::mkdtemp(&tmpl[0]);
        base = dir + "/p";
        Set_Base_Path(base.c_str());
        Set_GRQ_Extension(".GRQ");
        Load_Imported_Sections(-99);
    }
    void TearDown() override
    {
        while (Imported_Section_At(1))
            Free_Imported_Section(Imported_Section_At(1));
        Set_Base_Path(nullptr);
        std::system(("rm -rf '" + dir + "'").c_str());
    }
};

}  // namespace

TEST_F(GrqScan, EverySingleDamagedByteIsNamedOrLeavesEverySection)
{
    // A thin-walled section, an emptied one (an unreadable answer) and a thick-walled one, their
    // texts as the exchange hands them on.
    add(1, "Winkel", "\nOBJECT\n1 4 5\n\xAEWinkel                  \xAF\nNODES 2\n1 0 0\n2 10 0\n");
    add(0, "", "");
    add(2, "Kasten", "\nOBJECT\n2 0 1\n\xAEKasten                  \xAF\nVALUES\n.A__ 184\n");
    ASSERT_EQ(Save_Imported_Sections(-1), 0);
    const std::string path = Imported_Sections_File_Name(-1);
    std::string sound;
    {
        std::ifstream f(path, std::ios::binary);
        std::stringstream ss;
        ss << f.rdbuf();
        sound = ss.str();
    }
    ASSERT_EQ(Load_Imported_Sections(-1), 0);
    store_named(path);
    const std::vector<Read_Section> good = loaded();
    ASSERT_EQ(good.size(), 3u);
    // What the store takes by design: a name is free text of 24 characters, so a printable byte of
    // it turned into another printable byte is another name (shown as it reads), in the head and
    // in the text's object record alike. And a number turned into another of the same form, which
    // no text format sees (as it sees no digit turned into another): a minus sign or a point
    // turned into a digit, a digit between two digits of a number without a point turned into one
    // ("184" as "1.4").
    const auto same_form = [&](const byte_mutation::Mutant &m) { return byte_mutation::gleiche_zahlform(sound, m); };
    const auto taken_by_design = [&](const byte_mutation::Mutant &m) {
        const size_t open = sound.rfind('\xAE', m.offset), close = sound.rfind('\xAF', m.offset);
        if (open != std::string::npos && (close == std::string::npos || close < open) && m.offset != open &&
            static_cast<unsigned char>(m.ersatz) >= 0x20)
            return true;
        return same_form(m);
    };
    std::vector<std::string> misread;
    size_t mutants = 0, misread_mutants = 0;
    byte_mutation::fuer_jede_starke_mutation(sound, [&](const byte_mutation::Mutant &m) {
        if (taken_by_design(m))
            return;
        ++mutants;
        {
            std::ofstream f(path, std::ios::binary | std::ios::trunc);
            f << m.text;
        }
        ASSERT_EQ(Load_Imported_Sections(-1), 0);
        if (store_named(path))
            return;
        const size_t before = misread.size();
        const std::vector<Read_Section> got = loaded();
        if (got.size() != good.size()) {
            misread.push_back(m.beschreibung() + ": " + std::to_string(got.size()) + " sections");
        } else {
            for (size_t k = 0; k < good.size(); ++k) {
                const std::string which = m.beschreibung() + ": section " + std::to_string(k + 1);
                if (got[k].type != good[k].type || got[k].length != good[k].length || got[k].name != good[k].name)
                    misread.push_back(which + " head");
                if (got[k].text != good[k].text)
                    misread.push_back(which + " text");
            }
        }
        if (misread.size() > before)
            ++misread_mutants;
    });
    EXPECT_TRUE(misread.empty()) << byte_mutation::zusammenfassung(misread, misread_mutants, mutants);
}

// A stored text damaged in one byte where a key or a number of its values record stands: the
// section would have lost the value (".A__" as ".7__": the area "missing", its row gone from the
// section's table without a word) or taken another one. The store is named, and the section stays
// in the list emptied, as an unreadable answer leaves one, the sections beside it as they were.
TEST_F(GrqScan, AStoredTextDamagedInAKeyOrNumberIsNamedAndItsSectionEmptied)
{
    const std::string kasten = "\nOBJECT\n2 0 1\n\xAEKasten                  \xAF\nVALUES\n.A__ 18.42\n.IT_ 0.375\n";
    add(1, "Winkel", "\nOBJECT\n1 4 5\n\xAEWinkel                  \xAF\nNODES 2\n1 0 0\n2 10 0\n");
    add(2, "Kasten", kasten);
    ASSERT_EQ(Save_Imported_Sections(-1), 0);
    const std::string path = Imported_Sections_File_Name(-1);
    std::string sound;
    {
        std::ifstream f(path, std::ios::binary);
        std::stringstream ss;
        ss << f.rdbuf();
        sound = ss.str();
    }
    ASSERT_EQ(Load_Imported_Sections(-1), 0);
    ASSERT_FALSE(store_named(path));
    double a = 0;
    ASSERT_EQ(Get_Section_Value(Imported_Section_At(2), ".A__", &a), 1);
    EXPECT_EQ(a, 18.42);
    const struct {
        const char *what, *from, *to;
    } cases[] = {
        {"a key's point turned into a digit", ".A__ 18.42", "7A__ 18.42"},
        {"a key's letter turned into a digit", ".A__ 18.42", ".7__ 18.42"},
        {"a key's letter turned into a blank", ".IT_ 0.375", ". T_ 0.375"},
        {"a value's point turned into an 'e'", ".A__ 18.42", ".A__ 18e42"},
        {"a value's digit turned into a blank", ".IT_ 0.375", ".IT_ 0. 75"},
        {"the line end after a value turned into a digit", ".IT_ 0.375\n\n", ".IT_ 0.3757\n"},
        {"a node's line end turned into a digit", "2 10 0\n\n", "2 10 07\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::string damaged = sound;
        const size_t at = damaged.find(c.from);
        ASSERT_NE(at, std::string::npos);
        damaged.replace(at, std::strlen(c.from), c.to);
        ASSERT_EQ(damaged.size(), sound.size());
        {
            std::ofstream f(path, std::ios::binary | std::ios::trunc);
            f << damaged;
        }
        ASSERT_EQ(Load_Imported_Sections(-1), 0);
        EXPECT_TRUE(store_named(path));
        const std::vector<Read_Section> got = loaded();
        ASSERT_EQ(got.size(), 2u);
        const bool in_winkel = at < sound.find("@SYNC2@");
        const Read_Section &hit = got[in_winkel ? 0 : 1], &beside = got[in_winkel ? 1 : 0];
        EXPECT_EQ(hit.type, 0);
        EXPECT_EQ(hit.length, 0);
        EXPECT_EQ(hit.text, "");
        EXPECT_EQ(beside.type, in_winkel ? 2 : 1);
        EXPECT_EQ(beside.name, in_winkel ? "Kasten                  " : "Winkel                  ");
    }
}

}  // namespace grq_scan_test

// The store of imported sections saved by two programs at the same moment: each loads the store,
// adds a section of its own and saves. Every save reported done is found afterwards, as the store
// or as the copy of the other program's version kept beside it, and a save that kept a copy said
// where.
namespace grq_zwei_schreiber_test {

namespace {

std::string gzs_lesen(const std::string &pfad)
{
    std::ifstream in(pfad, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A section without text (as an unreadable answer leaves one), known by its name.
void gzs_abschnitt(const std::string &name)
{
    Imported_Section *s = New_Imported_Section();
    std::snprintf(s->name, sizeof s->name, "%-24.24s", name.c_str());
}

void gzs_leeren()
{
    while (Imported_Section_At(1))
        Free_Imported_Section(Imported_Section_At(1));
}

// The store as the save writes it, of sections without text.
std::string gzs_speicher(const std::vector<std::string> &namen)
{
    std::string text = "MORVA-SEKT-ConversionFile V.1\n";
    for (size_t k = 0; k < namen.size(); ++k) {
        char name[25];
        std::snprintf(name, sizeof name, "%-24.24s", namen[k].c_str());
        text += "\n@SYNC" + std::to_string(k + 1) + "@\n0 0 \xAE" + name + "\xAF\n";
    }
    return text;
}

class GrqZweiSchreiber : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string tmpl = Temp_Dir_Template("deck61_grqzwei_");
        ASSERT_NE(::mkdtemp(&tmpl[0]), nullptr);
        ordner = tmpl;
        Set_GRQ_Extension(".GRQ");
    }
    void TearDown() override
    {
        gzs_leeren();
        Set_Base_Path(nullptr);
        std::system(("rm -rf '" + ordner + "'").c_str());
    }
    std::string basis(int runde) const { return ordner + "/P" + std::to_string(runde); }

    std::string ordner;
};

}  // namespace

// Both programs load the store of a fresh component each round, add their section and save at
// the same moment. The later save once wrote over the earlier one's store without a word.
TEST_F(GrqZweiSchreiber, EverySaveReportedDoneIsTheStoreOrItsKeptCopy)
{
    const int runden = sanitizer_scale::Count(40, 12);
    for (int r = 0; r < runden; ++r) {
        std::ofstream out(basis(r) + ".GRQ", std::ios::binary);
        out << gzs_speicher({"Anfang"});
    }
    const auto e = zwei_schreiber::gleichzeitig(ordner, [&](int k, const zwei_schreiber::Treffpunkt &t,
                                                             std::FILE *bericht) {
        for (int r = 0; r < runden; ++r) {
            Set_Base_Path(basis(r).c_str());
            Load_Imported_Sections(-1);
            gzs_abschnitt("K" + std::to_string(k) + "R" + std::to_string(r));
            t.warten();
            const int rc = Save_Imported_Sections(-1);
            // the copy the message named, where one was kept
            std::string kopie;
            for (int i = 0; i + 1 < WKE_Last_Message_Line_Count(); ++i)
                if (std::strcmp(WKE_Last_Message_Line(i), "Deren Fassung ist erhalten als") == 0)
                    kopie = WKE_Last_Message_Line(i + 1);
            Init_Message();
            Draw_Message();
            std::fprintf(bericht, "%d %s\n", rc, kopie.c_str());
        }
        return 0;
    });
    ASSERT_TRUE(e.beide_fertig) << e.wie;
    int verloren = 0, ungenannt = 0;
    for (int r = 0; r < runden; ++r) {
        const std::string speicher = basis(r) + ".GRQ";
        std::vector<std::string> da = {gzs_lesen(speicher)};
        for (const std::string &kopie : WKE_List_Files(ordner.c_str(), ("P" + std::to_string(r) + ".GRQ.andere*").c_str()))
            da.push_back(gzs_lesen(ordner + "/" + kopie));
        for (int k = 0; k < 2; ++k) {
            ASSERT_EQ(e.berichte[k].size(), static_cast<size_t>(runden));
            const std::string &bericht = e.berichte[k][r];
            EXPECT_EQ(bericht.compare(0, 2, "0 "), 0) << bericht;
            const std::string unsere = gzs_speicher({"Anfang", "K" + std::to_string(k) + "R" + std::to_string(r)});
            verloren += std::find(da.begin(), da.end(), unsere) == da.end() ? 1 : 0;
            // a save after the other's names the copy it kept of it
            const std::string kopie = bericht.size() > 2 ? bericht.substr(2) : std::string();
            if (!kopie.empty() && gzs_lesen(kopie) != gzs_speicher({"Anfang", "K" + std::to_string(1 - k) + "R" + std::to_string(r)}))
                ++ungenannt;
        }
        // one of the two saved after the other: it kept the other's store
        const bool einer_nennt = e.berichte[0][r].size() > 2 || e.berichte[1][r].size() > 2;
        ungenannt += einer_nennt ? 0 : 1;
    }
    EXPECT_EQ(verloren, 0) << "saves reported done that are neither the store nor a kept copy, of " << 2 * runden;
    EXPECT_EQ(ungenannt, 0) << "rounds whose kept copy was not named, of " << runden;
}

// A store another program saved since this one loaded it is kept beside it as its copy, the
// message naming the copy; a save after this program's own save keeps none.
TEST_F(GrqZweiSchreiber, AStoreSavedMeanwhileIsKeptAsItsCopy)
{
    Set_Base_Path(basis(0).c_str());
    const std::string speicher = basis(0) + ".GRQ";
    {
        std::ofstream out(speicher, std::ios::binary);
        out << gzs_speicher({"Anfang"});
    }
    ASSERT_EQ(Load_Imported_Sections(-1), 0);
    gzs_abschnitt("Unsere");
    {
        std::ofstream out(speicher, std::ios::binary | std::ios::trunc);
        out << gzs_speicher({"Anfang", "Andere"});
    }
    ASSERT_EQ(Save_Imported_Sections(-1), 0);
    EXPECT_EQ(gzs_lesen(speicher), gzs_speicher({"Anfang", "Unsere"}));
    EXPECT_EQ(gzs_lesen(speicher + ".andere"), gzs_speicher({"Anfang", "Andere"}));
    ASSERT_GE(WKE_Last_Message_Line_Count(), 1);
    EXPECT_STREQ(WKE_Last_Message_Line(WKE_Last_Message_Line_Count() - 1), (speicher + ".andere").c_str());
    // saved again without another save between: no copy more
    gzs_abschnitt("Noch eine");
    Init_Message();
    Draw_Message();
    ASSERT_EQ(Save_Imported_Sections(-1), 0);
    EXPECT_EQ(WKE_Last_Message_Line_Count(), 0);
    EXPECT_TRUE(WKE_List_Files(ordner.c_str(), "P0.GRQ.andere2").empty());
}

}  // namespace grq_zwei_schreiber_test
