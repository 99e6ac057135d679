// Imported sections: the list with its reference counts and merges, and the section store.

#include "sections/ximport.h"
#include "sections/ximport_output.h"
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

// The text of an exchange file as the exchange hands it on (LF line ends), whole: the object
// record of a section of the type, named name, without further records (41 bytes).
std::string whole_text(int type, const char *name)
{
    char quoted[27];
    std::snprintf(quoted, sizeof quoted, "\xAE%-24.24s\xAF", name);
    return "\nOBJECT\n" + std::to_string(type) + " 0 1\n" + quoted + "\n";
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
// keeps type, length, name and text bytes (CP850 bytes in the names too).
TEST_F(Store, RoundTripAndFileName)
{
    EXPECT_EQ(std::string(Imported_Sections_File_Name(-1)), base + ".GRQ");
    EXPECT_EQ(std::string(Imported_Sections_File_Name(3)), base + "3.GRQ");
    const std::string kasten = whole_text(1, "Kasten") + "NODES 1\n1 0 0\n";
    const std::string gross = whole_text(2, "Gro\xE1 \x81\x94") + "VALUES\n.A__ 18.42\n";
    make(1, "Kasten", kasten);
    make(2, "Gro\xE1", gross);
    make(0, "leer", "");
    ASSERT_EQ(Save_Imported_Sections(3), 0);
    const std::string stored = read_all(base + "3.GRQ");
    EXPECT_EQ(stored.compare(0, 31, "MORVA-SEKT-ConversionFile V.1\n\n"), 0);
    EXPECT_NE(stored.find("@SYNC1@\n1 " + std::to_string(kasten.size() + 1) + " \xAEKasten                  \xAF" + kasten +
                          "\n"),
              std::string::npos);
    ASSERT_EQ(Load_Imported_Sections(3), 0);
    ASSERT_EQ(Count_Imported_Sections(), 3);
    Imported_Section *s = Imported_Section_At(2);
    EXPECT_EQ(s->type_mask, 2);
    EXPECT_EQ(s->text_length, static_cast<int>(gross.size()) + 1);
    EXPECT_STREQ(s->name, "Gro\xE1                    ");
    EXPECT_EQ(std::string(s->text), gross);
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

// Whether a box naming the store was drawn since the last call.
bool store_named(const std::string &path)
{
    bool named = false;
    for (int i = 0; i < WKE_Last_Message_Line_Count(); ++i)
        named = named || path == WKE_Last_Message_Line(i);
    Init_Message();
    Draw_Message();  // an empty box: the next check starts afresh
    return named;
}

// Damaged stores: every tagged section is read in the order of the file, one whose head cannot
// be read stays in the list emptied (type 0, no text) so that the ones after it keep their
// places, nothing beyond the file is trusted, a text that is no whole exchange file (cut short, or
// none at all) empties its section, and a store that does not read whole is named.
TEST_F(Store, DamagedStores)
{
    const std::string t1 = whole_text(1, "QS1"), t2 = whole_text(1, "QS2"), t3 = whole_text(2, "QS3");
    const std::string n = std::to_string(t2.size() + 1);  // each text's stored length, 42
    const std::string qs2 = "\xAEQS2                     \xAF";
    const std::string head = "MORVA-SEKT-ConversionFile V.1\n\n@SYNC1@\n1 " + n + " \xAEQS1                     \xAF" + t1 + "\n";
    const std::string third = "\n@SYNC3@\n2 " + n + " \xAEQS3                     \xAF" + t3 + "\n";
    const int whole = static_cast<int>(t2.size()) + 1;
    struct Case {
        const char *what;
        std::string bytes;
        int count;
        int type2;    // type of the second section
        int length2;  // text length of the second section, -1 when there is none
        bool named;   // the store is named in a message box
    } cases[] = {
        // a text cut short is no exchange file: emptied
        {"text cut short", head + "\n@SYNC2@\n1 " + n + " " + qs2 + t2.substr(0, 2), 2, 0, 0, true},
        // the rest of the file is taken, never more: the text then ends in the store's blank line
        // and is no exchange file
        {"huge length", head + "\n@SYNC2@\n1 2000000000 " + qs2 + t2 + "\n", 2, 0, 0, true},
        // a length past the next tag: the text ends before the tag, the third section stays, and
        // the damage is named
        {"length past the next tag", head + "\n@SYNC2@\n1 90 " + qs2 + t2 + "\n" + third, 3, 1, whole, true},
        {"negative length", head + "\n@SYNC2@\n1 -5 " + qs2 + "\n" + third, 3, 1, 0, true},
        // names of another length are cut or padded to 24; the text follows the closing byte
        {"name too short", head + "\n@SYNC2@\n1 " + n + " \xAEQS2\xAF" + t2 + "\n" + third, 3, 1, whole, false},
        {"name too long", head + "\n@SYNC2@\n1 " + n + " \xAEQS2                          \xAF" + t2 + "\n" + third, 3, 1,
         whole, false},
        // a text longer than its stored length: the length or the text is damaged, and the text
        // read (without its last line end) is no exchange file
        {"text past its length", head + "\n@SYNC2@\n1 " + std::to_string(whole - 1) + " " + qs2 + t2 + "\n" + third, 3,
         0, 0, true},
        // the store is written whole or it is damaged: its first line, a tag line, the blank
        // line before a tag, a head line's blanks, what follows the last text
        {"first line", "MORVA-SEKT-ConversionFile V.2" + head.substr(29) + third, 2, 2, whole, true},
        {"tag line with more", head + "\n@SYNC2@ x\n1 " + n + " " + qs2 + t2 + "\n" + third, 3, 1, whole, true},
        {"no blank line before a tag", head + "@SYNC2@\n1 " + n + " " + qs2 + t2 + "\n" + third, 3, 1, whole, true},
        {"blank before the type", head + "\n@SYNC2@\n 1 " + n + " " + qs2 + t2 + "\n" + third, 3, 1, whole, true},
        {"line end inside the head", head + "\n@SYNC2@\n1\n" + n + " " + qs2 + t2 + "\n" + third, 3, 0, 0, true},
        {"text after the last section", head + third + "mehr\n", 2, 2, whole, true},
        {"no numbers", head + "\n@SYNC2@\nx y\n" + third, 3, 0, 0, true},
        {"number out of range", head + "\n@SYNC2@\n1 99999999999 " + qs2 + "\n" + third, 3, 0, 0, true},
        {"no name", head + "\n@SYNC2@\n1 " + n + " QS2" + t2 + "\n" + third, 3, 0, 0, true},
        {"missing number 2", head + third, 2, 2, whole, true},
        // a type that is neither unreadable, thin- nor thick-walled: emptied and named
        {"type beyond 2", head + "\n@SYNC2@\n3 " + n + " " + qs2 + t2 + "\n" + third, 3, 0, 0, true},
        {"negative type", head + "\n@SYNC2@\n-1 " + n + " " + qs2 + t2 + "\n" + third, 3, 0, 0, true},
        {"binary bytes", head + std::string("\n@SYNC2@\n\0\xFF\x01", 12) + third, 3, 0, 0, true},
        // a text of its stored length that is no exchange file: emptied and named
        {"a text that is no exchange file", head + "\n@SYNC2@\n1 6 " + qs2 + "\nabcd\n" + third, 3, 0, 0, true},
        {"empty", "", 0, 0, -1, false},
    };
    const std::string path = base + ".GRQ";
    store_named(path);
    for (const Case &c : cases) {
        write_all(path, c.bytes);
        ASSERT_EQ(Load_Imported_Sections(-1), 0) << c.what;
        ASSERT_EQ(Count_Imported_Sections(), c.count) << c.what;
        EXPECT_EQ(store_named(path), c.named) << c.what;
        // Without the blank line before the second tag, the first text's own last line end is
        // taken for it: that text, cut short, empties its section.
        const bool first_cut = std::string(c.what) == "no blank line before a tag";
        if (c.count >= 1 && first_cut) {
            EXPECT_EQ(Imported_Section_At(1)->type_mask, 0) << c.what;
            EXPECT_EQ(Imported_Section_At(1)->text, nullptr) << c.what;
        } else if (c.count >= 1) {
            ASSERT_NE(Imported_Section_At(1)->text, nullptr) << c.what;
            EXPECT_EQ(std::string(Imported_Section_At(1)->text), t1) << c.what;
        }
        if (c.length2 >= 0) {
            Imported_Section *s = Imported_Section_At(2);
            EXPECT_EQ(s->type_mask, c.type2) << c.what;
            EXPECT_EQ(s->text_length, c.length2) << c.what;
            if (s->type_mask) {
                EXPECT_EQ(std::strlen(s->name), 24u) << c.what;
            }
            if (s->text_length > 0) {
                EXPECT_EQ(s->text[s->text_length - 1], 0) << c.what;
            }
        }
        if (c.count == 3) {
            EXPECT_STREQ(Imported_Section_At(3)->name, "QS3                     ") << c.what;
            ASSERT_NE(Imported_Section_At(3)->text, nullptr) << c.what;
            EXPECT_EQ(std::string(Imported_Section_At(3)->text), t3) << c.what;
        }
    }
    write_all(path, head + "\n@SYNC2@\n1 " + n + " \xAEQS2\xAF" + t2 + "\n");
    ASSERT_EQ(Load_Imported_Sections(-1), 0);
    EXPECT_STREQ(Imported_Section_At(2)->name, "QS2                     ");
    EXPECT_EQ(std::string(Imported_Section_At(2)->text), t2);
}

// An unreadable answer of the section program leaves an emptied section in the list (type 0, a
// name of zero bytes, no text). Saved and loaded, it and every section after it come back in
// their places: "Erster", the emptied one, "Dritter" give three sections, the first and third
// byte for byte as they were, and the next save writes all three again. A store that an earlier
// version wrote for such a list ("0 0" and an empty name) loads whole as well, without a message.
TEST_F(Store, AnEmptiedSectionLosesNoneAfterIt)
{
    Imported_Section *a = make(1, "Erster", "\nOBJECT\n1 0 1\n\xAE" "Erster                  \xAF\nNODES 0\n");
    Imported_Section *b = New_Imported_Section();  // as the exchange empties an unreadable answer
    Imported_Section *c = make(2, "Dritter", "\nOBJECT\n2 0 1\n\xAE" "Dritter                 \xAF\nVALUES\n.A__ 2.5\n");
    ASSERT_EQ(b->type_mask, 0);
    ASSERT_EQ(b->name[0], 0);
    // Copies outside the list as the independent reference of what the store must give back.
    Imported_Section want_a = *a, want_c = *c;
    const std::string text_a(a->text, a->text_length), text_c(c->text, c->text_length);
    want_a.text = const_cast<char *>(text_a.data());
    want_c.text = const_cast<char *>(text_c.data());

    const std::string path = base + ".GRQ";
    store_named(path);
    ASSERT_EQ(Save_Imported_Sections(-1), 0);
    const std::string stored = read_all(path);
    EXPECT_NE(stored.find("@SYNC2@\n0 0 \xAE                        \xAF\n"), std::string::npos);
    ASSERT_EQ(Load_Imported_Sections(-1), 0);
    ASSERT_EQ(Count_Imported_Sections(), 3);
    EXPECT_EQ(Compare_Imported_Sections(Imported_Section_At(1), &want_a), 0);
    EXPECT_EQ(Imported_Section_At(2)->type_mask, 0);
    EXPECT_EQ(Imported_Section_At(2)->text, nullptr);
    EXPECT_EQ(Compare_Imported_Sections(Imported_Section_At(3), &want_c), 0);
    EXPECT_FALSE(store_named(path));
    ASSERT_EQ(Save_Imported_Sections(-1), 0);
    EXPECT_EQ(read_all(path), stored);

    // the store as the former save wrote it: the emptied section with an empty name
    std::string former = stored;
    const std::string blank_name = "\xAE                        \xAF";
    former.replace(former.find(blank_name), blank_name.size(), "\xAE\xAF");
    write_all(path, former);
    ASSERT_EQ(Load_Imported_Sections(-1), 0);
    ASSERT_EQ(Count_Imported_Sections(), 3);
    EXPECT_EQ(Compare_Imported_Sections(Imported_Section_At(3), &want_c), 0);
    EXPECT_FALSE(store_named(path));
}

// A new name that holds bytes the quoted name cannot (0xAF ends it, 0xAE opens one, a control
// byte breaks its line) is cleaned as the export cleans names: those bytes become blanks, in the
// name and in the text's OBJECT record. The renamed section is saved and loaded with every other
// section; and a store written while such bytes were still taken (the name's 0xAF one of its 24
// bytes) loads whole too.
TEST_F(Store, RenamedSectionsStayReadable)
{
    const char *text = "\nOBJECT\n1 0 1\n\xAE" "Alt                     \xAF\nNODES 0\n";
    struct Case {
        const char *name, *cleaned;
    } cases[] = {
        {"Tr\x84ger \xAF" "A\xAE", "Tr\x84ger  A               "},
        {"Zeile\nzwei\t\x01", "Zeile zwei              "},
        {"\xAF\xAF\xAF", "                        "},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.cleaned);
        while (Imported_Section_At(1))
            Free_Imported_Section(Imported_Section_At(1));
        Imported_Section *s = make(1, "Alt", text);
        make(1, "Danach", "\nOBJECT\n1 0 1\n\xAE" "Danach                  \xAF\n");
        ASSERT_EQ(Rename_Imported_Section(s, k.name), 1);
        EXPECT_STREQ(s->name, k.cleaned);
        EXPECT_NE(std::string(s->text).find(std::string("\xAE") + k.cleaned + "\xAF"), std::string::npos);
        ASSERT_EQ(Save_Imported_Sections(-1), 0);
        ASSERT_EQ(Load_Imported_Sections(-1), 0);
        ASSERT_EQ(Count_Imported_Sections(), 2);
        EXPECT_STREQ(Imported_Section_At(1)->name, k.cleaned);
        EXPECT_STREQ(Imported_Section_At(2)->name, "Danach                  ");
    }
    const std::string traeger = whole_text(1, "Tr\x84ger  A"), danach = whole_text(1, "Danach");
    const std::string former = "MORVA-SEKT-ConversionFile V.1\n\n@SYNC1@\n1 " + std::to_string(traeger.size() + 1) +
                               " \xAETr\x84ger \xAF" "A               \xAF" + traeger + "\n\n@SYNC2@\n1 " +
                               std::to_string(danach.size() + 1) + " \xAE" "Danach                  \xAF" + danach + "\n";
    write_all(base + ".GRQ", former);
    store_named(base + ".GRQ");
    ASSERT_EQ(Load_Imported_Sections(-1), 0);
    ASSERT_EQ(Count_Imported_Sections(), 2);
    EXPECT_STREQ(Imported_Section_At(1)->name, "Tr\x84ger  A               ");
    EXPECT_EQ(std::string(Imported_Section_At(1)->text), traeger);
    EXPECT_EQ(std::string(Imported_Section_At(2)->text), danach);
    EXPECT_FALSE(store_named(base + ".GRQ"));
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
