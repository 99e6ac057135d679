// Imported sections: the list with its reference counts and merges, and the section store.

#include "sections/ximport.h"
#include "platform/wke_modal.h"
#include "platform/wke_msgbox.h"
#include "support/basefile.h"

#include "platform/file_test_util.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>
#include "tests/temp_dir_template.h"

namespace ximport_test {

namespace {

std::vector<std::string> boxes;
void record_box(int, const char *, const char *text) { boxes.push_back(text); }

Imported_Section *make(int type, const char *name, const std::string &text)
{
    Imported_Section *s = New_Imported_Section();
    s->type_mask = type;
    std::snprintf(s->name, sizeof s->name, "%-24.24s", name);
    if (!text.empty() || type) {
        s->text_length = static_cast<int>(text.size()) + 1;
        s->text = static_cast<char *>(std::malloc(text.size() + 1));
        std::memcpy(s->text, text.c_str(), text.size() + 1);
    }
    return s;
}

std::string read_all(const std::string &path)
{
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

void write_all(const std::string &path, const std::string &bytes)
{
    std::ofstream f(path, std::ios::binary);
    f << bytes;
}

class Store : public ::testing::Test {
protected:
    std::string dir, base;
    void SetUp() override
    {
        std::string tmpl = Temp_Dir_Template("deck61_xi_");
        dir = mkdtemp(&tmpl[0]);
        base = dir + "/proj_pos1_";
        Set_Base_Path(base.c_str());
        Set_GRQ_Extension(".GRQ");
        Load_Imported_Sections(-99);  // empties the list (no such file)
        boxes.clear();
        WKE_Set_Message_Box_Hook(record_box);
    }
    void TearDown() override
    {
        while (Imported_Section_At(1))
            Free_Imported_Section(Imported_Section_At(1));
        WKE_Set_Message_Box_Hook(nullptr);
        Set_Base_Path(nullptr);
        std::system(("rm -rf '" + dir + "'").c_str());
    }
};

}  // namespace

TEST_F(Store, ListPositionsAndMerge)
{
    Imported_Section *a = make(1, "QS1", "\nOBJECT 1\n");
    Imported_Section *b = make(1, "QS2", "\nOBJECT 1\n");  // same text, other name
    Imported_Section *c = make(1, "QS1", "\nOBJECT 1\n");
    EXPECT_EQ(Count_Imported_Sections(), 3);
    EXPECT_EQ(Imported_Section_Position(c), 3);
    EXPECT_EQ(Imported_Section_At(0), nullptr);
    EXPECT_EQ(Imported_Section_At(4), nullptr);
    EXPECT_EQ(Compare_Imported_Sections(a, c), 0);
    EXPECT_EQ(Compare_Imported_Sections(a, b), 1);
    Add_Section_References(a, 2);
    Add_Section_References(c, 3);
    // c merges into a, which lies before it; the counts add up
    EXPECT_EQ(Merge_Imported_Section(c), a);
    EXPECT_EQ(a->ref_count, 5);
    EXPECT_EQ(Count_Imported_Sections(), 2);
    // b has another name: it stays
    EXPECT_EQ(Merge_Imported_Section(b), b);
    // a merges into a copy of itself that lies after it
    Imported_Section *d = Copy_Imported_Section(a);
    EXPECT_EQ(d->ref_count, 0);
    EXPECT_EQ(Merge_Imported_Section(a), d);
    EXPECT_EQ(d->ref_count, 5);
    Imported_Section stranger = {};
    EXPECT_EQ(Imported_Section_Position(&stranger), 0);
    // purge keeps the counts that are not 0, also -1
    Add_Section_References(b, -1);
    make(2, "QS3", "x");
    Purge_Imported_Sections();
    EXPECT_EQ(Count_Imported_Sections(), 2);
    EXPECT_EQ(Imported_Section_At(1), b);
    EXPECT_EQ(Imported_Section_At(2), d);
}

// The store is named by the whole base path, the number and the extension; load -> save -> load
// keeps type, length, name and text bytes (also CP850 and control bytes in the text).
TEST_F(Store, RoundTripAndFileName)
{
    EXPECT_EQ(std::string(Imported_Sections_File_Name(-1)), base + ".GRQ");
    EXPECT_EQ(std::string(Imported_Sections_File_Name(3)), base + "3.GRQ");
    make(1, "Kasten", "\nOBJECT 1 2\nNODES 1\n1 0 0\n");
    make(2, "Gro\xE1", std::string("\n\x81\x94\tx\r\nend"));
    make(0, "leer", "");
    ASSERT_EQ(Save_Imported_Sections(3), 0);
    const std::string stored = read_all(base + "3.GRQ");
    EXPECT_EQ(stored.compare(0, 31, "MORVA-SEKT-ConversionFile V.1\n\n"), 0);
    EXPECT_NE(stored.find("@SYNC1@\n1 27 \xAEKasten                  \xAF\nOBJECT 1 2\n"), std::string::npos);
    ASSERT_EQ(Load_Imported_Sections(3), 0);
    ASSERT_EQ(Count_Imported_Sections(), 3);
    Imported_Section *s = Imported_Section_At(2);
    EXPECT_EQ(s->type_mask, 2);
    EXPECT_EQ(s->text_length, 11);
    EXPECT_STREQ(s->name, "Gro\xE1                    ");
    EXPECT_EQ(std::string(s->text, 10), std::string("\n\x81\x94\tx\r\nend"));
    EXPECT_EQ(Imported_Section_At(3)->text_length, 0);
    EXPECT_EQ(Imported_Section_At(3)->text, nullptr);
    ASSERT_EQ(Save_Imported_Sections(3), 0);
    EXPECT_EQ(read_all(base + "3.GRQ"), stored);
    // an empty list deletes the store
    while (Imported_Section_At(1))
        Free_Imported_Section(Imported_Section_At(1));
    ASSERT_EQ(Save_Imported_Sections(3), 0);
    EXPECT_NE(access((base + "3.GRQ").c_str(), F_OK), 0);
}

// Damaged stores: what was read before the damage stays, nothing beyond the file is trusted.
TEST_F(Store, DamagedStores)
{
    const std::string head = "MORVA-SEKT-ConversionFile V.1\n\n@SYNC1@\n1 7 \xAEQS1                     \xAF\nabcde\n";
    struct Case {
        const char *what;
        std::string bytes;
        int count;
        int length2;  // text length of the second section, -1 when there is none
    } cases[] = {
        {"text cut short", head + "\n@SYNC2@\n1 50 \xAEQS2                     \xAF\nab", 2, 4},
        {"huge length", head + "\n@SYNC2@\n1 2000000000 \xAEQS2                     \xAF\nxyz\n", 2, 6},
        {"negative length", head + "\n@SYNC2@\n1 -5 \xAEQS2                     \xAF\n", 2, 0},
        {"name too short", head + "\n@SYNC2@\n1 5 \xAEQS2\xAF\nabcd\n", 1, -1},
        {"name too long", head + "\n@SYNC2@\n1 5 \xAEQS2                          \xAF\nabcd\n", 1, -1},
        {"no numbers", head + "\n@SYNC2@\nx y\n", 1, -1},
        {"missing number 2", head + "\n@SYNC3@\n1 5 \xAEQS3                     \xAF\nabcd\n", 1, -1},
        {"binary bytes", head + std::string("\n@SYNC2@\n\0\xFF\x01", 12), 1, -1},
        {"empty", "", 0, -1},
    };
    for (const Case &c : cases) {
        write_all(base + ".GRQ", c.bytes);
        ASSERT_EQ(Load_Imported_Sections(-1), 0) << c.what;
        ASSERT_EQ(Count_Imported_Sections(), c.count) << c.what;
        if (c.count >= 1) {
            EXPECT_STREQ(Imported_Section_At(1)->text, "\nabcde") << c.what;
        }
        if (c.length2 >= 0) {
            Imported_Section *s = Imported_Section_At(2);
            EXPECT_EQ(s->text_length, c.length2) << c.what;
            if (s->text_length > 0) {
                EXPECT_EQ(s->text[s->text_length - 1], 0) << c.what;
            }
        }
    }
}

// A store that cannot be written: the message box, the old store left as it was.
TEST_F(Store, UnwritableStore)
{
    Set_Base_Path((dir + "/missing/dir/p").c_str());
    make(1, "QS1", "\nx");
    EXPECT_EQ(Save_Imported_Sections(-1), 1);
    ASSERT_EQ(WKE_Last_Message_Line_Count(), 4);
    EXPECT_STREQ(WKE_Last_Message_Line(0), "Dateier\x94" "ffnungsfehler:");
    EXPECT_STREQ(WKE_Last_Message_Line(3), "gesichert werden!");
}

// The store is written through a temporary file of its own beside it: a link at the name the
// store was once written through ("<store>.tmp~") leaves the file it points to alone, and a FIFO
// there does not stop the save. A pipe or a device at the store's own name is no store: loading
// comes back at once with an empty list.
TEST_F(Store, SaveAndLoadNeverOpenAnotherFileOrAPipe)
{
    const std::string store = base + ".GRQ";
    const std::string fremd = dir + "/WAND_03.inp";
    const std::string projekt = "14\r\n0 1 100 0\r\n";
    write_all(fremd, projekt);
    for (const bool fifo : {false, true}) {
        SCOPED_TRACE(fifo ? "a FIFO at the old temporary name" : "a link at the old temporary name");
        const std::string alt = store + ".tmp~";
        unlink(alt.c_str());
        unlink(store.c_str());
        if (fifo)
            ASSERT_EQ(mkfifo(alt.c_str(), 0644), 0);
        else
            ASSERT_EQ(symlink(fremd.c_str(), alt.c_str()), 0);
        make(1, "QS1", "\nOBJECT 1\n");
        int result = -1;
        filetest::comes_back("saving the store", [&] { result = Save_Imported_Sections(-1); });
        EXPECT_EQ(result, 0);
        EXPECT_EQ(read_all(fremd), projekt);
        struct stat st = {};
        EXPECT_EQ(lstat(store.c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(read_all(store).compare(0, 30, "MORVA-SEKT-ConversionFile V.1\n"), 0);
        st = {};
        EXPECT_EQ(lstat(alt.c_str(), &st), 0);
        EXPECT_TRUE(fifo ? S_ISFIFO(st.st_mode) : S_ISLNK(st.st_mode));
        while (Imported_Section_At(1))
            Free_Imported_Section(Imported_Section_At(1));
    }
    for (const bool fifo : {false, true}) {
        SCOPED_TRACE(fifo ? "a FIFO as the store" : "/dev/zero as the store");
        unlink(store.c_str());
        if (fifo)
            ASSERT_EQ(mkfifo(store.c_str(), 0644), 0);
        else
            ASSERT_EQ(symlink("/dev/zero", store.c_str()), 0);
        make(1, "QS1", "\nOBJECT 1\n");
        int result = -1;
        filetest::comes_back("loading the store", [&] { result = Load_Imported_Sections(-1); });
        EXPECT_EQ(result, 0);
        EXPECT_EQ(Count_Imported_Sections(), 0);
    }
}
}  // namespace ximport_test
