// The store of imported sections read whole: every byte of a sound store replaced in turn by 'x',
// NUL, ',', LF, CR, 'e', '.', a blank and a digit where none was; the store is named in a message
// as damaged, or read with every section's type, length, name and text equal to the sound store's.

#include "sections/ximport.h"
#include "platform/wke_modal.h"
#include "support/basefile.h"

#include "tests/byte_mutation_scan.h"
#include "tests/temp_dir_template.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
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
    // it turned into another printable byte is another name (shown as it reads); and the store
    // keeps each section's text byte for byte, whatever bytes it holds (its values are judged
    // where they are looked up), so a byte inside a stored text is the text's own.
    std::vector<std::pair<size_t, size_t>> texts;  // [first, last) byte of each stored text
    for (size_t k = 0, from = 0; k < good.size(); ++k) {
        const size_t head = sound.find("@SYNC" + std::to_string(k + 1) + "@\n", from);
        const size_t first = sound.find('\xAF', head) + 1;
        texts.push_back({first, first + good[k].text.size()});
        from = first;
    }
    const auto taken_by_design = [&](const byte_mutation::Mutant &m) {
        const size_t open = sound.rfind('\xAE', m.offset), close = sound.rfind('\xAF', m.offset);
        if (open != std::string::npos && (close == std::string::npos || close < open) && m.offset != open &&
            static_cast<unsigned char>(m.ersatz) >= 0x20)
            return true;
        for (const auto &t : texts)
            if (m.offset >= t.first && m.offset < t.second)
                return true;
        return false;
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

}  // namespace grq_scan_test
