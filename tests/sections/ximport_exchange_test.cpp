// The exchange with the sibling cross-section program: the export texts (checked byte by byte
// against the record layout of the exchange file, written out by hand below), the read-back of
// its answers, damaged answers, and runs of a stand-in sibling program (a shell script in a
// temporary EXEC that answers through the exchange file).

#include "sections/ximport_exchange.h"
#include "sections/ximport_lookup.h"
#include "sections/dwqb.h"
#include "platform/wke_modal.h"
#include "platform/wke_process.h"
#include "platform/wke_user.h"
#include "support/basefile.h"

#include "platform/file_test_util.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>
#include "tests/temp_dir_template.h"

namespace ximport_exchange_test {

namespace {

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

bool exists(const std::string &path) { return ::access(path.c_str(), F_OK) == 0; }

std::string section_text(const Imported_Section *s)
{
    return s && s->text && s->text_length > 0 ? std::string(s->text, static_cast<size_t>(s->text_length - 1)) : "";
}

// A small thin-walled section: an angle of two walls, three nodes.
struct Angle {
    double y[3] = {0, 10, 10}, z[3] = {0, 0, -20};
    double t[2] = {1.2, 0.8};
    bool fail_node = false, fail_line = false, nan_node = false;
};

int angle_node(int i, int *id, double *y, double *z, void *user)
{
    auto *a = static_cast<Angle *>(user);
    if ((a->fail_node && i == 1) || i < 0 || i > 2)
        return 0;
    *id = i + 1;
    *y = a->nan_node && i == 2 ? std::nan("") : a->y[i];
    *z = a->z[i];
    return 1;
}

int angle_line(int i, int *id, int *node_a, int *node_b, double *t, void *user)
{
    auto *a = static_cast<Angle *>(user);
    if ((a->fail_line && i == 1) || i < 0 || i > 1)
        return 0;
    *id = i + 1;
    *node_a = i + 1;
    *node_b = i + 2;
    *t = a->t[i];
    return 1;
}

// The answer of the stand-in: the same angle as a thin-walled section with a values record.
const std::string ANSWER = "\nOBJECT\n1 4 5\n\xAE" "Winkel 100x200          " "\xAF\n"
                           "\nNODES 3\n1 0 0\n2 10 0\n3 10 -20\n"
                           "\nLINES 2\n1 1 2 1.2\n2 2 3 0.8\n"
                           "\nVALUES\n.A__ 28\n.W1- -12.5\n";

class Exchange : public ::testing::Test {
protected:
    std::string root, exec, base, xfile;
    int extended = 0;
    void SetUp() override
    {
        std::string pattern = Temp_Dir_Template("deck61 xchg ");
        root = ::mkdtemp(&pattern[0]);
        exec = root + "/exec 'dir'";
        ::mkdir(exec.c_str(), 0700);
        ::setenv("EXEC", exec.c_str(), 1);
        base = root + "/proj_pos1_";
        Set_Base_Path(base.c_str());
        xfile = base + "XPRT.TMP";
        Section_Exchange_Reset();
        Set_Section_Program_Time_Limit(20000);
        WKE_User_Reset();
        extended = DWQB_Extended_Results;
        while (Imported_Section_At(1))
            Free_Imported_Section(Imported_Section_At(1));
    }
    void TearDown() override
    {
        WKE_Process_Reset();
        while (Imported_Section_At(1))
            Free_Imported_Section(Imported_Section_At(1));
        Section_Exchange_Reset();
        WKE_User_Reset();
        DWQB_Extended_Results = extended;  // the import's switch would change the road of later analyses
        ::unsetenv("EXEC");
        Set_Base_Path(nullptr);
        std::system(("rm -rf '" + root + "'").c_str());
    }
    // The stand-in sibling program (and, when asked, its modeller) in EXEC/N7-SEKT. It records its
    // arguments one a line in args.txt and what the exchange file held at its start in given.txt
    // ("none" when there was none), then runs body ($1 is the type mask, $2 the exchange file).
    void Sibling(const std::string &body, bool modeller = false)
    {
        const std::string dir = exec + "/" + Sibling_Program_Folder;
        ::mkdir(dir.c_str(), 0700);
        const std::string path = dir + "/" + Sibling_Program_File;
        write_all(path, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" + root +
                            "/args.txt\"\nif [ -e \"$2\" ]; then cp \"$2\" \"" + root +
                            "/given.txt\"; else echo none > \"" + root + "/given.txt\"; fi\n" + body + "\n");
        ::chmod(path.c_str(), 0700);
        if (modeller) {
            const std::string m = dir + "/" + Sibling_Modeller_File;
            write_all(m, "#!/bin/sh\n");
            ::chmod(m.c_str(), 0700);
        }
    }
    // A stand-in that copies the given answer into the exchange file.
    void Answering_Sibling(const std::string &answer, bool modeller = false)
    {
        write_all(root + "/answer.txt", answer);
        Sibling("cp \"" + root + "/answer.txt\" \"$2\"", modeller);
    }
    std::string Arguments() { return read_all(root + "/args.txt"); }
};

}  // namespace

// The export text, reviewed line by line against the record layout: a line feed; "OBJECT"; the
// numbers 1, n - 1, n with n = 1001 for the object number 0; the name cut to 24 characters between
// 0xAE and 0xAF; a line feed; an empty line and "NODES 3" with "%d %.6g %.6g" lines; an empty line
// and "LINES 2" with "%d %d %d %.6g" lines. Every line ends in CR LF in the file.
TEST_F(Exchange, ExportWritesTheGoldenTextAndReadsItBack)
{
    Angle a;
    Section_Export_Request r{"Ein sehr langer Querschnittsname", 0, 3, 2, angle_node, angle_line, &a};
    Imported_Section *s = Export_Section(&r);
    ASSERT_NE(s, nullptr);
    const std::string golden = "\r\nOBJECT\r\n1 1000 1001\r\n\xAE" "Ein sehr langer Querschn" "\xAF\r\n"
                               "\r\nNODES 3\r\n1 0 0\r\n2 10 0\r\n3 10 -20\r\n"
                               "\r\nLINES 2\r\n1 1 2 1.2\r\n2 2 3 0.8\r\n";
    EXPECT_EQ(read_all(xfile), golden);
    EXPECT_EQ(s->type_mask, 1);
    EXPECT_STREQ(s->name, "Ein sehr langer Querschn");
    std::string lf = golden;
    for (size_t p; (p = lf.find("\r\n")) != std::string::npos;)
        lf.erase(p, 1);
    EXPECT_EQ(section_text(s), lf);
    EXPECT_EQ(s->text_length, static_cast<int>(lf.size()) + 1);
    EXPECT_EQ(Imported_Section_Position(s), 1);
}

// Which name the OBJECT record carries: the request's, the current object's, else "XImport";
// bytes that would end the quoted name early become blanks.
TEST_F(Exchange, ExportNames)
{
    struct Case {
        const char *request, *current, *written;
        int object_number;
        const char *numbers;
    } cases[] = {
        {nullptr, nullptr, "XImport                 ", -5, "1 1000 1001"},
        {nullptr, "Decke_3", "Decke_3                 ", 7, "1 6 7"},
        {"", "Decke_3", "                        ", 1, "1 0 1"},
        {"A\xAF" "B\nC", nullptr, "A B C                   ", 1001, "1 1000 1001"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.written);
        WKE_User_Reset();
        if (c.current)
            Set_CurOb_Start_Values(c.current, 1, "deck61", nullptr);
        Angle a;
        Section_Export_Request r{c.request, c.object_number, 3, 2, angle_node, angle_line, &a};
        Imported_Section *s = Export_Section(&r);
        ASSERT_NE(s, nullptr);
        EXPECT_STREQ(s->name, c.written);
        EXPECT_NE(read_all(xfile).find(std::string("OBJECT\r\n") + c.numbers + "\r\n\xAE" + c.written + "\xAF"),
                  std::string::npos);
    }
}

namespace {

struct Ext_Data {
    Export_Values_Record values{};
    int fail_values = 0;
};

int ext_node(int i, Export_Node_Record *n, void *)
{
    if (i < 0 || i > 1)
        return 0;
    n->id = 10 + i;
    n->y = 0;
    n->z = i * 30.0;
    return 1;
}

int ext_line(int i, Export_Line_Record *l, void *)
{
    if (i != 0)
        return 0;
    l->id = 7;
    l->node_a = 10;
    l->node_b = 11;
    l->kind = 3;
    const double v[9] = {1.2, 0.8, 0.5, 3, 4, 5, 6, 7, 8};
    std::memcpy(l->v, v, sizeof v);
    return 1;
}

int ext_values(Export_Values_Record *v, void *user)
{
    auto *d = static_cast<Ext_Data *>(user);
    *v = d->values;
    return d->fail_values ? 0 : 1;
}

}  // namespace

// The extended export: the lines record with the mean thickness (1.2 + 0.8)/2 = 1, the extended
// line with its 17 fields in the order id, A, B, 0, 0, v0, v1, v2, kind, v5, v6, v7, v8, 1, v3,
// v4, 0, the " -1" line, and the values line: the number of values that follow (a reader takes
// that many), then the values, at most ten: 12 asked gives "10" and ten values, -3 gives "0".
TEST_F(Exchange, ExtendedExportGoldenTexts)
{
    const std::string head = "\r\nOBJECT\r\n1 41 42\r\n\xAE" "Steg                    " "\xAF\r\n"
                             "\r\nNODES 2\r\n10 0 0\r\n11 0 30\r\n"
                             "\r\nLINES 1\r\n7 10 11 1\r\n"
                             "\r\nNEWLINES\r\n7 10 11 0 0 1.2 0.8 0.5 3 5 6 7 8 1 3 4 0\r\n -1\r\n";
    struct Case {
        int count;
        bool with_values;
        const char *tail;
    } cases[] = {
        {12, true, "10 0 1.5 3 4.5 6 7.5 9 10.5 12 13.5\r\n"},
        {-3, true, "0\r\n"},
        {2, true, "2 0 1.5\r\n"},
        {2, false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.count);
        Ext_Data d;
        d.values.count = c.count;
        for (int i = 0; i < 10; ++i)
            d.values.values[i] = 1.5 * i;
        Section_Export_Request_Ext r{"Steg", 42, 2, 1, ext_node, ext_line, c.with_values ? ext_values : nullptr, &d};
        ASSERT_NE(Export_Section_Ext(&r), nullptr);
        EXPECT_EQ(read_all(xfile), head + c.tail);
    }

    // The same section through the caller's arrays; a values count of 12 is cut to ten there.
    const Export_Node_Record nodes[2] = {{10, 0, 0}, {11, 0, 30}};
    Export_Line_Record line{};
    ext_line(0, &line, nullptr);
    Export_Values_Record values{};
    values.count = 12;
    for (int i = 0; i < 10; ++i)
        values.values[i] = 1.5 * i;
    Section_Export_Arrays arrays{"Steg", 42, 2, 1, nodes, &line, &values};
    Imported_Section *s = Export_Section_Arrays(&arrays);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(read_all(xfile), head + "10 0 1.5 3 4.5 6 7.5 9 10.5 12 13.5\r\n");
    values.count = 0;  // no values callback: nothing after " -1"
    ASSERT_NE(Export_Section_Arrays(&arrays), nullptr);
    EXPECT_EQ(read_all(xfile), head);
    EXPECT_EQ(Export_Section_Arrays(nullptr), nullptr);
    arrays.lines = nullptr;
    EXPECT_EQ(Export_Section_Arrays(&arrays), nullptr);
}

// Every failure of an export is null; a failed request creates no section.
TEST_F(Exchange, ExportFailures)
{
    struct Case {
        const char *what;
        int nodes, lines;
        bool fail_node, fail_line, nan_node, no_line_callback;
    } cases[] = {
        {"no nodes", 0, 2, false, false, false, false},
        {"no lines", 3, -1, false, false, false, false},
        {"no line callback", 3, 2, false, false, false, true},
        {"node callback fails", 3, 2, true, false, false, false},
        {"line callback fails", 3, 2, false, true, false, false},
        {"coordinate not a number", 3, 2, false, false, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Angle a;
        a.fail_node = c.fail_node;
        a.fail_line = c.fail_line;
        a.nan_node = c.nan_node;
        Section_Export_Request r{"QS", 1, c.nodes, c.lines, angle_node, c.no_line_callback ? nullptr : angle_line, &a};
        EXPECT_EQ(Export_Section(&r), nullptr);
        EXPECT_EQ(Count_Imported_Sections(), 0);
    }
    EXPECT_EQ(Export_Section(nullptr), nullptr);
    Ext_Data d;
    d.fail_values = 1;
    Section_Export_Request_Ext r{"QS", 1, 2, 1, ext_node, ext_line, ext_values, &d};
    EXPECT_EQ(Export_Section_Ext(&r), nullptr);
    // An exchange file that cannot be written: its folder does not exist.
    Set_Base_Path((root + "/no such dir/p_").c_str());
    Angle a;
    Section_Export_Request ok{"QS", 1, 3, 2, angle_node, angle_line, &a};
    EXPECT_EQ(Export_Section(&ok), nullptr);
    EXPECT_EQ(Count_Imported_Sections(), 0);
}

// Answers in the exchange file: what is read, and what empties the section (type 0, empty name,
// no text) instead of being misread.
TEST_F(Exchange, ReadingAnswers)
{
    const std::string name = "\xAE" "Winkel 100x200          " "\xAF";
    struct Case {
        const char *what;
        std::string file;
        int type;  // 0: unreadable
    } cases[] = {
        {"answer with CR LF", "\r\nOBJECT\r\n2 0 1\r\n" + name + "\r\nPOLYS 0\r\n3\r\n1 0 0 0\r\n2 1 0 0\r\n3 0 1 0\r\n", 2},
        {"OBJECT on the first line", "OBJECT\n1 0 1\n" + name + "\n", 1},
        {"empty lines before the name", "\nOBJECT\n1 0 1 9\n\n  \n" + name + "\n", 1},
        {"binary bytes after the record", "\nOBJECT\n2 0 1\n" + name + std::string("\n\0\x01\xFF\xAE", 5), 0},
        {"no OBJECT record", "\nOBJEKT\n1 0 1\n" + name + "\n", 0},
        {"empty file", "", 0},
        {"short number line", "\nOBJECT\n1 0\n1\n" + name + "\n", 0},
        {"numbers beyond int", "\nOBJECT\n1 0 99999999999\n" + name + "\n", 0},
        {"letters among the numbers", "\nOBJECT\n1 x 1\n" + name + "\n", 0},
        {"truncated after the numbers", "\nOBJECT\n1 0 1\n", 0},
        {"truncated in the name", "\nOBJECT\n1 0 1\n\xAEWinkel", 0},
        {"name without closing byte", "\nOBJECT\n1 0 1\n\xAE" "Winkel 100x200          \n\xAF\n", 0},
        {"name of 23", "\nOBJECT\n1 0 1\n\xAE" "Winkel 100x200         " "\xAF\n", 0},
        {"name of 25", "\nOBJECT\n1 0 1\n\xAE" "Winkel 100x200           " "\xAF\n", 0},
        {"name of 300", "\nOBJECT\n1 0 1\n\xAE" + std::string(300, 'x') + "\xAF\n", 0},
        {"name not quoted", "\nOBJECT\n1 0 1\nWinkel 100x200\n", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Imported_Section *s = New_Imported_Section();
        s->ref_count = 3;
        write_all(xfile, c.file);
        Read_Exchange_Answer(s);
        EXPECT_EQ(s->type_mask, c.type);
        EXPECT_EQ(s->ref_count, 3);
        if (c.type) {
            EXPECT_STREQ(s->name, "Winkel 100x200          ");
            std::string lf = c.file;
            for (size_t p; (p = lf.find("\r\n")) != std::string::npos;)
                lf.erase(p, 1);
            EXPECT_EQ(section_text(s), lf);
            EXPECT_EQ(s->text[s->text_length - 1], 0);
        } else {
            EXPECT_STREQ(s->name, "");
            EXPECT_EQ(s->text, nullptr);
            EXPECT_EQ(s->text_length, 0);
        }
        Free_Imported_Section(s);
    }
    Read_Exchange_Answer(nullptr);  // nothing
    // No exchange file at all: emptied too.
    std::remove(xfile.c_str());
    Imported_Section *s = New_Imported_Section();
    s->type_mask = 1;
    Read_Exchange_Answer(s);
    EXPECT_EQ(s->type_mask, 0);
}

// A file beyond the read limit is refused before anything is allocated for it (the file is
// sparse: no disk space is used).
TEST_F(Exchange, OversizedAnswerIsRefused)
{
    write_all(xfile, "\nOBJECT\n1 0 1\n\xAE" "Winkel 100x200          " "\xAF\n");
    ASSERT_EQ(::truncate(xfile.c_str(), Exchange_File_Limit + 1), 0);
    Imported_Section *s = New_Imported_Section();
    Read_Exchange_Answer(s);
    EXPECT_EQ(s->type_mask, 0);
    EXPECT_EQ(s->text, nullptr);
}

// A pipe or a device in the place of the exchange file is no answer, and reading it never blocks.
TEST_F(Exchange, OnlyAPlainFileIsAnAnswer)
{
    ASSERT_EQ(::mkfifo(xfile.c_str(), 0600), 0);
    Imported_Section *s = New_Imported_Section();
    s->type_mask = 1;
    Read_Exchange_Answer(s);
    EXPECT_EQ(s->type_mask, 0);
    std::remove(xfile.c_str());
    ASSERT_EQ(::symlink("/dev/zero", xfile.c_str()), 0);
    s->type_mask = 1;
    Read_Exchange_Answer(s);
    EXPECT_EQ(s->type_mask, 0);
    EXPECT_EQ(s->text, nullptr);
}

// Answers whose records are damaged beyond the OBJECT record are unreadable answers: the section
// is emptied, never a text that the look-ups would have to refuse later.
TEST_F(Exchange, DamagedRecordsMakeTheAnswerUnreadable)
{
    const std::string head = "\nOBJECT\n1 0 1\n\xAE" "QS                      " "\xAF\n";
    const char *bodies[] = {
        "\nNODES 5\n1 0 0\n2 10 0\nLINES 1\n1 1 2 1\n",          // count beyond the text
        "\nNODES 2\n1 0\n2 10 0\n\nLINES 1\n1 1 2 1\n",           // short node line
        "\nNODES 2\n1 0 0\n2 10 0\n\nLINES 1\n1 1 2\n",           // short line record
        "\nNODES -2\n1 0 0\n\nLINES 1\n1 1 2 1\n",                // negative count
        "\nNODES 2\n1 0 0\n2 10 0\n\nLINES 1\n1 1 9 1\n",         // unknown node id
    };
    for (const char *body : bodies) {
        SCOPED_TRACE(body);
        write_all(xfile, head + body);
        Imported_Section *s = New_Imported_Section();
        Read_Exchange_Answer(s);
        EXPECT_EQ(s->type_mask, 0);
        EXPECT_EQ(s->text, nullptr);
        EXPECT_EQ(Load_Section_Walls(s), 0);
        Load_Section_Walls(nullptr);
        Free_Imported_Section(s);
    }
}

// The same section object refilled by a second answer is a new section to the look-ups: its two
// walls are loaded, not the first answer's one wall (the caches knew a section by its address).
TEST_F(Exchange, ARefilledSectionIsLoadedAnew)
{
    const std::string head = "\nOBJECT\n1 0 1\n\xAE" "QS                      " "\xAF\n";
    Imported_Section *s = New_Imported_Section();
    write_all(xfile, head + "\nNODES 2\n1 0 0\n2 10 0\n\nLINES 1\n1 1 2 1\n");
    Read_Exchange_Answer(s);
    ASSERT_EQ(Load_Section_Walls(s), 1);
    write_all(xfile, head + "\nNODES 3\n1 0 0\n2 10 0\n3 10 20\n\nLINES 2\n1 1 2 1\n2 2 3 3\n");
    Read_Exchange_Answer(s);
    EXPECT_EQ(Wall_Corner_Count(s, 1), 0);  // nothing of the old walls answers before loading
    ASSERT_EQ(Load_Section_Walls(s), 2);
    EXPECT_EQ(Wall_Corner_Count(s, 1), 4);
    Section_Vector p{};
    ASSERT_EQ(Wall_Corner(s, 1, 2, 0, nullptr, &p, nullptr), 1);
    EXPECT_NEAR(p.y, 10 - 1.5, 1e-12);  // the second wall, 3 thick, from (10, 0) to (10, 20)
    EXPECT_NEAR(p.z, 20, 1e-12);
    Free_Imported_Section(s);
}

TEST_F(Exchange, NotInstalled)
{
    EXPECT_EQ(Is_Section_Program_Installed(), 0);
    Imported_Section *s = New_Imported_Section();
    s->type_mask = 1;
    write_all(xfile, "kept");
    EXPECT_EQ(Run_Section_Program(1, s), nullptr);
    ASSERT_EQ(WKE_Last_Message_Line_Count(), 4);
    EXPECT_STREQ(WKE_Last_Message_Line(0), "INSTALLATIONSFEHLER ?");
    EXPECT_EQ(std::string(WKE_Last_Message_Line(1)), std::string(21, '\xDF'));
    EXPECT_STREQ(WKE_Last_Message_Line(2), "Das Programm N7-SEKT");
    EXPECT_STREQ(WKE_Last_Message_Line(3), "ist nicht verf\x81gbar.");
    EXPECT_EQ(s->type_mask, 1);
    EXPECT_EQ(read_all(xfile), "kept");
    EXPECT_EQ(Count_Imported_Sections(), 1);
    EXPECT_EQ(Run_Section_Program(1, nullptr), nullptr);
    EXPECT_EQ(Count_Imported_Sections(), 1);
    // Without an EXEC setting the program's own directory is asked, where no sibling lives.
    ::unsetenv("EXEC");
    EXPECT_EQ(Is_Section_Program_Installed(), 0);
    EXPECT_EQ(Run_Section_Program(1, nullptr), nullptr);
    EXPECT_STREQ(WKE_Last_Message_Line(2), "Das Programm N7-SEKT");
    ::setenv("EXEC", exec.c_str(), 1);

    // Not enabled: no modeller whatever is installed; enabled, the test runs once and is kept.
    Sibling("", true);
    EXPECT_EQ(Is_Section_Program_Installed(), 1);
    EXPECT_EQ(Use_Section_Modeller(), 0);
    Enable_Section_Import();
    EXPECT_EQ(DWQB_Extended_Results, 1);
    EXPECT_EQ(Use_Section_Modeller(), 1);
    std::remove((exec + "/N7-SEKT/" + Sibling_Modeller_File).c_str());
    EXPECT_EQ(Is_Section_Program_Installed(), 0);  // the program alone is not enough
    EXPECT_EQ(Use_Section_Modeller(), 1);           // computed once per process
}

// A sibling that cannot be started (present but not executable) gives the same message.
TEST_F(Exchange, SiblingNotExecutable)
{
    Sibling("");
    ::chmod((exec + "/N7-SEKT/" + Sibling_Program_File).c_str(), 0600);
    EXPECT_EQ(Run_Section_Program(1, nullptr), nullptr);
    EXPECT_STREQ(WKE_Last_Message_Line(0), "INSTALLATIONSFEHLER ?");
    EXPECT_EQ(Count_Imported_Sections(), 0);
}

TEST_F(Exchange, SiblingAnswersThroughTheExchangeFile)
{
    Answering_Sibling(ANSWER);
    Set_Calling_Program_Name("deck61 Decke");
    Imported_Section *s = Run_Section_Program(3, nullptr);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->type_mask, 1);
    EXPECT_STREQ(s->name, "Winkel 100x200          ");
    EXPECT_EQ(section_text(s), ANSWER);
    EXPECT_EQ(Count_Imported_Sections(), 1);
    // after the program itself: type mask, exchange file, calling program, modeller flag (import not
    // enabled)
    EXPECT_EQ(Arguments(), "3\n" + xfile + "\ndeck61 Decke\n0\n");
    EXPECT_EQ(read_all(root + "/given.txt"), "none\n");
    ASSERT_EQ(WKE_Last_Message_Line_Count(), 3);  // the waiting box, gone again
    EXPECT_STREQ(WKE_Last_Message_Line(0), "    Warte auf");
    EXPECT_STREQ(WKE_Last_Message_Line(1), "    N7-SEKT");
    EXPECT_STREQ(WKE_Last_Message_Line(2), " ");
    EXPECT_EQ(WKE_Message_Shown(), 0);
    double w = 0;
    ASSERT_EQ(Get_Section_Value(s, ".W1-", &w), 1);
    EXPECT_EQ(w, -12.5);
    EXPECT_EQ(Load_Section_Walls(s), 2);
    Load_Section_Walls(nullptr);

    // A given section of a matching type is handed to the program (as a text file, CR LF); it
    // receives the answer and keeps its ref count and output flag.
    s->ref_count = 4;
    s->output_flag = 1;
    write_all(root + "/answer.txt",
              "\nOBJECT\n2 0 1\n\xAE" "Vollquerschnitt         " "\xAF\n\nPOLYS 0\n4\n1 0 0 0\n2 1 0 0\n3 1 1 0\n4 0 1 0\n");
    Enable_Section_Import();
    Imported_Section *t = Run_Section_Program(1, s);
    EXPECT_EQ(t, s);
    EXPECT_EQ(s->type_mask, 2);
    EXPECT_STREQ(s->name, "Vollquerschnitt         ");
    EXPECT_EQ(s->ref_count, 4);
    EXPECT_EQ(s->output_flag, 1);
    std::string crlf;
    for (char c : ANSWER)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(read_all(root + "/given.txt"), crlf);
    EXPECT_EQ(Arguments(), "1\n" + xfile + "\ndeck61 Decke\n0\n");  // no modeller installed

    // A thick-walled section is not handed to a run for thin-walled sections.
    Answering_Sibling(ANSWER, true);
    Section_Exchange_Reset();
    Enable_Section_Import();
    EXPECT_EQ(Run_Section_Program(1, s), s);
    EXPECT_EQ(read_all(root + "/given.txt"), "none\n");
    EXPECT_EQ(s->type_mask, 1);
    EXPECT_EQ(Arguments(), "1\n" + xfile + "\nN7-KOLT\n1\n");
    EXPECT_EQ(Count_Imported_Sections(), 1);
}

// A section passes through the exchange file unchanged: a program that leaves the file as it was
// given hands back the very text, so that the copy still merges with the original. The file holds
// each LF as CR LF (reference: the text with every LF replaced by CR LF, as a text-mode write on
// Windows gives it). A text whose lines end otherwise (a CR left before a line's end: the file's
// lines then end in CR CR LF, as no writer ends them) is written as it is, and the answer the
// program hands back is no text of the writer's: unreadable, the copy emptied. So is a text
// whose last line has no line end: the writer ends every line, and a last line end damaged into
// a digit would join that digit to the last value.
TEST_F(Exchange, LineEndsPassUnchanged)
{
    Sibling("true");
    const std::string object = "\nOBJECT\n1 0 1\n\xAE" "Blech                   " "\xAF\n";
    const struct {
        const char *body;
        bool readable;
    } bodies[] = {{"\nNODES 1\n1 0 0\n", true},
                  {"\nNODES 1\n1 0 0", false},
                  {"\r\nNODES 1\r\n1 0 0\r\n", false},
                  {"\r\r\nNODES 1\r\r\n1 0 0\r\r\n", false},
                  {"\nNODES 1\r\r\n1 0 0\r", false},
                  {"\n\r\r\r\n\n", false}};
    for (const auto &b : bodies) {
        const char *body = b.body;
        SCOPED_TRACE(::testing::PrintToString(std::string(body)));
        const std::string text = object + body;
        Imported_Section *s = New_Imported_Section();
        s->type_mask = 1;
        std::snprintf(s->name, sizeof s->name, "%s", "Blech                   ");
        s->text_length = static_cast<int>(text.size()) + 1;
        s->text = static_cast<char *>(std::malloc(text.size() + 1));
        std::memcpy(s->text, text.c_str(), text.size() + 1);
        Imported_Section *copy = Copy_Imported_Section(s);
        ASSERT_EQ(Run_Section_Program(1, copy), copy);
        std::string file;
        for (char c : text)
            file += c == '\n' ? std::string("\r\n") : std::string(1, c);
        EXPECT_EQ(read_all(root + "/given.txt"), file);
        if (b.readable) {
            EXPECT_EQ(section_text(copy), text);
            EXPECT_EQ(Compare_Imported_Sections(copy, s), 0);
            EXPECT_EQ(Merge_Imported_Section(copy), s);
        } else {
            EXPECT_EQ(copy->type_mask, 0);
            EXPECT_EQ(copy->text, nullptr);
            Free_Imported_Section(copy);
        }
        Free_Imported_Section(s);
    }
}

// No answer: the section comes back as it was, and an answer left by an earlier run is never
// taken for the new one.
TEST_F(Exchange, SiblingWritesNothing)
{
    Sibling("exit 3");
    write_all(xfile, ANSWER);  // stale
    EXPECT_EQ(Run_Section_Program(1, nullptr), nullptr);
    EXPECT_EQ(read_all(root + "/given.txt"), "none\n");
    EXPECT_FALSE(exists(xfile));
    EXPECT_EQ(Count_Imported_Sections(), 0);
    Imported_Section *s = New_Imported_Section();
    s->type_mask = 2;
    EXPECT_EQ(Run_Section_Program(1, s), s);
    EXPECT_EQ(s->type_mask, 2);
    EXPECT_EQ(s->text, nullptr);
}

// An unreadable answer empties the section, which stays in the list.
TEST_F(Exchange, SiblingWritesGarbage)
{
    Sibling("head -c 200 /dev/urandom > \"$2\"");
    Imported_Section *s = Run_Section_Program(1, nullptr);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->type_mask, 0);
    EXPECT_EQ(s->text, nullptr);
    EXPECT_EQ(Count_Imported_Sections(), 1);
}

// A sibling that does not end is ended at the time limit; what it wrote is no answer.
TEST_F(Exchange, HangingSiblingIsEndedAtTheTimeLimit)
{
    const char *bodies[] = {"echo $$ > \"$0.pid\"; exec sleep 60",
                            "echo $$ > \"$0.pid\"; cp \"$0.answer\" \"$2\"; exec sleep 60"};
    for (const char *body : bodies) {
        SCOPED_TRACE(body);
        Sibling(body);
        write_all(exec + "/N7-SEKT/n7sekt.answer", ANSWER);
        Set_Section_Program_Time_Limit(400);
        Imported_Section *s = New_Imported_Section();
        s->type_mask = 2;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(Run_Section_Program(1, s), s);
        const auto waited = std::chrono::steady_clock::now() - start;
        EXPECT_LT(std::chrono::duration_cast<std::chrono::seconds>(waited).count(), 30);
        EXPECT_EQ(s->type_mask, 2);
        EXPECT_FALSE(exists(xfile));
        EXPECT_EQ(WKE_Message_Shown(), 0);
        const int pid = std::atoi(read_all(exec + "/N7-SEKT/n7sekt.pid").c_str());
        ASSERT_GT(pid, 0);
        EXPECT_NE(::kill(pid, 0), 0);  // the program is gone, not left running
        Free_Imported_Section(s);
    }
}

// Two projects whose base paths share their first characters keep their own exchange files and
// section stores.
TEST_F(Exchange, ProjectsKeepTheirOwnFiles)
{
    const std::string a = root + "/projA_", b = root + "/projB_";
    Angle angle;
    Section_Export_Request r{"QS", 1, 3, 2, angle_node, angle_line, &angle};
    Set_Base_Path(a.c_str());
    ASSERT_NE(Export_Section(&r), nullptr);
    ASSERT_EQ(Save_Imported_Sections(1), 0);
    const std::string exchange_a = read_all(a + "XPRT.TMP"), store_a = read_all(a + "1.GRQ");
    ASSERT_FALSE(store_a.empty());

    Set_Base_Path(b.c_str());
    Answering_Sibling(ANSWER);
    ASSERT_NE(Run_Section_Program(1, nullptr), nullptr);
    ASSERT_EQ(Save_Imported_Sections(1), 0);
    EXPECT_EQ(read_all(b + "XPRT.TMP"), ANSWER);
    EXPECT_EQ(read_all(a + "XPRT.TMP"), exchange_a);
    EXPECT_EQ(read_all(a + "1.GRQ"), store_a);
    EXPECT_NE(read_all(b + "1.GRQ"), store_a);
}

// The exchange file is the whole base path followed by the exchange file name, of which at most
// 99 characters are kept; a null name changes nothing.
TEST_F(Exchange, ExchangeFilePath)
{
    EXPECT_EQ(std::string(Exchange_File_Path()), base + "XPRT.TMP");
    Set_Exchange_File_Name("QUER.X");
    Set_Exchange_File_Name(nullptr);
    EXPECT_EQ(std::string(Exchange_File_Path()), base + "QUER.X");
    Set_Exchange_File_Name(std::string(150, 'q').c_str());
    EXPECT_EQ(std::string(Exchange_File_Path()), base + std::string(99, 'q'));
    Set_Base_Path(nullptr);
    EXPECT_EQ(std::string(Exchange_File_Path()), std::string(99, 'q'));
}

// The exchange file is written through a temporary file of its own beside it: a link at its
// fixed name is replaced, never written through (the project file it pointed to stays), and a
// FIFO there does not stop the export.
TEST_F(Exchange, ExportNeverWritesThroughALinkOrIntoAPipe)
{
    const std::string projekt = root + "/WAND_03.inp";
    write_all(projekt, "14\r\n0 1 100 0\r\n");
    for (const bool fifo : {false, true}) {
        SCOPED_TRACE(fifo ? "a FIFO as the exchange file" : "a link as the exchange file");
        ::unlink(xfile.c_str());
        if (fifo)
            ASSERT_EQ(::mkfifo(xfile.c_str(), 0644), 0);
        else
            ASSERT_EQ(::symlink(projekt.c_str(), xfile.c_str()), 0);
        Angle a;
        Section_Export_Request r{"QS", 1, 3, 2, angle_node, angle_line, &a};
        Imported_Section *s = nullptr;
        filetest::comes_back("the export", [&] { s = Export_Section(&r); });
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->type_mask, 1);
        EXPECT_EQ(read_all(projekt), "14\r\n0 1 100 0\r\n");
        struct stat st = {};
        EXPECT_EQ(::lstat(xfile.c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(read_all(xfile).compare(0, 10, "\r\nOBJECT\r\n"), 0);
    }
}
}  // namespace ximport_exchange_test

namespace ximport_exchange_test {

// The answer is read by the walk: a link another user put at the exchange file's name (in a
// shared project folder) is not followed to a private file of the user; the user's own is.
TEST_F(Exchange, AnAnswerThroughAnotherUsersLinkIsNotRead)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to give a link to another user";
    const std::string privat = root + "/privat.txt";
    write_all(privat, "\nOBJECT\n1 0 1\n\xAE" "Winkel 100x200          " "\xAF\n");
    ASSERT_EQ(::chmod(privat.c_str(), 0600), 0);
    ASSERT_EQ(::symlink(privat.c_str(), xfile.c_str()), 0);
    Imported_Section *s = New_Imported_Section();
    Read_Exchange_Answer(s);
    EXPECT_EQ(s->type_mask, 1);  // the user's own link
    ASSERT_EQ(::lchown(xfile.c_str(), 65534, 65534), 0);
    Read_Exchange_Answer(s);
    EXPECT_EQ(s->type_mask, 0);
    EXPECT_EQ(s->text, nullptr);
    Free_Imported_Section(s);
    std::remove(xfile.c_str());
}

}  // namespace ximport_exchange_test
