// Profiles of the sibling cross-section program's profile text file: the basic and the extended
// records, the limits of 100 nodes and lines, the trailer's given values, damaged files, and the
// section that the named-profile builder makes of such a profile.

#include "sections/sibling_profile.h"

#include "sections/dwqb.h"
#include "sections/profil_builder.h"
#include "sections/profil_stress.h"
#include "sections/profilmanager.h"

#include "tests/byte_mutation_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

int modeller_yes() { return 1; }

struct Profile_Text {
    FILE *file = nullptr;
    explicit Profile_Text(const std::string &text)
    {
        file = std::tmpfile();
        std::fwrite(text.data(), 1, text.size(), file);
        std::rewind(file);
    }
    ~Profile_Text() { std::fclose(file); }
};

struct Read_Result {
    int status = -1;
    int kinds[SIBLING_PROFILE_MAX] = {};
    double geometry[SIBLING_PROFILE_MAX][9] = {};
    int extra = -1;
    std::string messages;
};

Read_Result read_profile(const std::string &text)
{
    Read_Result r;
    for (int &k : r.kinds)
        k = -7;
    Profile_Text t(text);
    char buf[512] = {};
    FILE *m = fmemopen(buf, sizeof buf, "w");
    r.status = Read_Section_Profile_File(t.file, m, r.kinds, r.geometry, &r.extra);
    std::fclose(m);
    r.messages = buf;
    return r;
}

// A chain of n nodes along y (node k at y = k, z = 2k) and n lines, line k from node k to k + 1
// (the last back to node 1), thickness 0.5.
std::string chain(int n_nodes, int n_lines, const char *header = "3")
{
    std::string s = std::string(header) + "\n'Kette'\n" + std::to_string(n_nodes) + "\n";
    for (int k = 1; k <= n_nodes; ++k)
        s += std::to_string(k) + " " + std::to_string(k) + " " + std::to_string(2 * k) + "\n";
    s += std::to_string(n_lines) + "\n";
    for (int k = 1; k <= n_lines; ++k)
        s += std::to_string(k) + " " + std::to_string(k) + " " + std::to_string(k % n_nodes + 1) + " 0.5\n";
    return s;
}

// Two lines, then the extended records and the trailer.
const char *const TWO_LINES = " 7 1\n'Winkel'\n3\n1 0 0\n2 10 0\n3 10 10\n2\n11 1 2 1.0\n12 2 3 0.8\n";

class SiblingProfile : public ::testing::Test {
protected:
    void SetUp() override { Set_Section_Modeller_Query(modeller_yes); }
    void TearDown() override { Set_Section_Modeller_Query(nullptr); }
};

}  // namespace

// The basic records: the kind of the header, the name between quotes, the nodes, the lines with
// their nodes as 0-based indices, type value 0 and the thickness at both ends.
TEST_F(SiblingProfile, BasicRecords)
{
    const Read_Result r = read_profile(std::string("7") + (TWO_LINES + 4));
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.extra, 0);
    const DWQB_Profile_Record &p = DWQB_Profile;
    EXPECT_STREQ(p.name, "Winkel");
    EXPECT_EQ(p.header[0], 7);
    EXPECT_EQ(p.header[1], 0);
    EXPECT_EQ(p.header[2], 0);
    EXPECT_EQ(p.n_nodes, 3);
    EXPECT_EQ(p.n_lines, 2);
    EXPECT_EQ(p.node_id[2], 3);
    EXPECT_EQ(p.node_y[1], 10.0f);
    EXPECT_EQ(p.node_z[2], 10.0f);
    EXPECT_EQ(p.line_id[1], 12);
    EXPECT_EQ(p.line_node_a[1], 1);
    EXPECT_EQ(p.line_node_b[1], 2);
    EXPECT_EQ(p.line_thick[1], 0.8f);
    const double g1[9] = {0.8f, 0.8f, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(r.geometry[1][i], g1[i]) << i;
    EXPECT_EQ(r.kinds[0], 0);
    EXPECT_EQ(r.kinds[1], 0);
    EXPECT_EQ(r.kinds[2], -7);  // entries beyond the lines are left alone
    EXPECT_EQ(p.options, 0);
}

// Header forms: the writer's two numbers, each after a blank, or the kind alone at the start of
// the line. A header with one number never looks for extended records, even when the modeller is
// usable. Any other form is refused, the preset kind staying: two numbers without the leading
// blank (their blank turned into a digit would read as one kind), a hexadecimal or octal number
// (one byte turns "0x10" into "0710"), no number.
TEST_F(SiblingProfile, HeaderForms)
{
    const std::string body = "'X'\n2\n1 0 0\n2 0 10\n1\n1 1 2 1\n1\n5 0 0 0 2 2 0 0 0 0 0 0 0\n4 9.5\n";
    struct Case {
        const char *header;
        int status, kind, line_type;
    } cases[] = {
        {"3", 0, 3, 0},         // basic: the extended records that follow are not read
        {" 3 0", 0, 3, 0},      // extension off
        {" 16 1", 0, 16, 5},    // extension on
        {" 8 2", 0, 8, 5},      // any flag above 0
        {" -4 1", 0, -4, 5},    // a kind as "%d" writes it below 0
        {"3 1", 1, 1, -7},      // two numbers without the writer's leading blank
        {" 0x10 1", 1, 1, -7},  // hexadecimal
        {"0x10", 1, 1, -7},
        {" 010 2", 1, 1, -7},   // a leading zero (octal)
        {"+3", 1, 1, -7},
        {"abc", 1, 1, -7},      // no number: an error, the preset kind stays
        {"", 1, 1, -7},
    };
    for (const Case &c : cases) {
        const Read_Result r = read_profile(std::string(c.header) + "\n" + body);
        EXPECT_EQ(r.status, c.status) << c.header;
        EXPECT_EQ(DWQB_Profile.header[0], c.kind) << c.header;
        EXPECT_EQ(r.kinds[0], c.line_type) << c.header;
        EXPECT_EQ(DWQB_Profile.options, c.line_type == 5 ? DWQB_OPT_GIVEN_IT : 0) << c.header;
    }
    // without the modeller the extended records are not read either
    Set_Section_Modeller_Query(nullptr);
    const Read_Result r = read_profile(" 3 1\n" + body);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.kinds[0], 0);
    EXPECT_EQ(DWQB_Profile.options, 0);
}

// The header is the writer's text: the kind and the extension flag each after one blank (or the
// kind alone at the start of the line), nothing after them. A header whose flag a damaged byte
// took away ("  1", " 1 " with a CR, " 1" with the blank before it) or whose blank turned into a
// digit (" 171", "71 1") is refused, never read as a profile of another kind or without its
// extended records. Numbers take no exponent ("-20.25" is never "-20e25"), and a line
// that does not read names its record.
TEST_F(SiblingProfile, HeaderAndNumbersAreTheWritersText)
{
    const std::string body = "'X'\n2\n1 -20.25 0\n2 0 10\n1\n1 1 2 1\n1\n5 0 0 0 2 2 0 0 0 0 0 0 0\n4 9.5\n";
    const struct {
        const char *what;
        std::string text;
        const char *said;  // null: no message expected
    } refused[] = {
        {"the flag turned into a blank", "  1\n" + body, nullptr},
        {"the flag turned into a CR", " 1 \r\n" + body, nullptr},
        {"the flag turned into a CR, CR LF file", " 1 \r\r\n" + body, nullptr},
        {"a blank after the flag", " 1 1 \n" + body, nullptr},
        {"two blanks between kind and flag", " 1  1\n" + body, nullptr},
        {"a tab for a blank", " 1\t1\n" + body, nullptr},
        {"the flag taken away, its blank left", " 1\n" + body, nullptr},
        {"the blank between kind and flag turned into a digit", " 171\n" + body, nullptr},
        {"the leading blank turned into a digit", "71 1\n" + body, nullptr},
        {"coordinate with an exponent", " 1 1\n" + std::string(body).replace(body.find("-20.25"), 6, "-20e25"),
         "1. Knoten"},
        {"coordinate with a point and no digit after it", " 1 1\n" + std::string(body).replace(body.find("-20.25"), 6, "-20.  "),
         "1. Knoten"},
        {"thickness with an exponent", " 1 1\n" + std::string(body).replace(body.find("1 1 2 1\n"), 8, "1 1 2 1e0\n"),
         "1. Kante"},
        {"given value with an exponent", " 1 1\n" + std::string(body).replace(body.find("4 9.5"), 5, "4 9e5"), nullptr},
        {"extended value with an exponent",
         " 1 1\n" + std::string(body).replace(body.find("2 2 0 0 0"), 9, "2 2e0 0 0"), nullptr},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.what);
        const Read_Result r = read_profile(c.text);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(DWQB_Profile.n_lines, 0);
        if (c.said) {
            EXPECT_NE(r.messages.find(c.said), std::string::npos) << r.messages;
        }
    }
    // the writer's header with a leading blank reads the extended records and the trailer
    const Read_Result r = read_profile(" 1 1\n" + body);
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.kinds[0], 5);
    EXPECT_EQ(DWQB_Profile.values[8], 9.5);
    EXPECT_EQ(DWQB_Profile.node_y[0], -20.25f);
    EXPECT_EQ(read_profile("1\n" + body).status, 0);
}

// Names: at most 27 characters, the closing quote may be missing, a line without a quote keeps the
// preset " ?????".
TEST_F(SiblingProfile, Names)
{
    const std::string body = "2\n1 0 0\n2 0 10\n1\n1 1 2 1\n";
    struct Case {
        const char *line, *name;
    } cases[] = {
        {"'ABCDEFGHIJKLMNOPQRSTUVWXYZ0123'", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0"},  // 30 characters -> 27
        {"  'HEB 200' Bemerkung", "HEB 200"},
        {"'offen", "offen"},
        {"kein Name", " ?????"},
        {"''", ""},
    };
    for (const Case &c : cases) {
        const Read_Result r = read_profile(std::string("1\n") + c.line + "\n" + body);
        EXPECT_EQ(r.status, 0) << c.line;
        EXPECT_STREQ(DWQB_Profile.name, c.name) << c.line;
    }
}

// 100 nodes and 100 lines are read; one more of either gives the message and result 1, with the
// counts of the record left at 0.
TEST_F(SiblingProfile, HundredNodesAndLines)
{
    Read_Result r = read_profile(chain(100, 100));
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(DWQB_Profile.n_nodes, 100);
    EXPECT_EQ(DWQB_Profile.n_lines, 100);
    EXPECT_EQ(DWQB_Profile.line_node_a[99], 99);
    EXPECT_EQ(DWQB_Profile.line_node_b[99], 0);
    EXPECT_TRUE(r.messages.empty());

    r = read_profile(chain(101, 1));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.messages, " Es sind zuviele Knoten im N7-SEKT-Profil vorhanden.\n");
    EXPECT_EQ(DWQB_Profile.n_nodes, 0);
    EXPECT_STREQ(DWQB_Profile.name, "Kette");  // what was read before the error stays

    r = read_profile(chain(3, 101));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.messages, " Es sind zuviele Kanten im N7-SEKT-Profil vorhanden.\n");
    EXPECT_EQ(DWQB_Profile.n_lines, 0);

    // without a message stream the overflow is still an error
    Profile_Text t(chain(101, 1));
    int kinds[SIBLING_PROFILE_MAX];
    double geometry[SIBLING_PROFILE_MAX][9];
    EXPECT_EQ(Read_Section_Profile_File(t.file, nullptr, kinds, geometry, nullptr), 1);
}

// Extended records: the type value and the nine geometry values per line; a count above the line
// count reads only as many records as there are lines (the surplus line is then the trailer).
TEST_F(SiblingProfile, ExtendedRecords)
{
    const std::string ext = "5\n3 0 0 0 1.0 1.2 0.5 0 0 0 0 0 0\n4 0 0 0 0.8 0.8 0 0.1 0.2 0.3 0.4 0.5 0.6\n";
    Read_Result r = read_profile(std::string(TWO_LINES) + ext + "8 0 77.5\n");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.kinds[0], 3);
    EXPECT_EQ(r.kinds[1], 4);
    const double g0[9] = {1.0, 1.2, 0.5, 0, 0, 0, 0, 0, 0};
    const double g1[9] = {0.8, 0.8, 0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(r.geometry[0][i], g0[i]) << i;
        EXPECT_EQ(r.geometry[1][i], g1[i]) << i;
    }
    EXPECT_EQ(DWQB_Profile.options, DWQB_OPT_GIVEN_IW);
    EXPECT_EQ(DWQB_Profile.values[29], 77.5);

    // a record with twelve values, a missing trailer, a trailer without flags: errors
    for (const std::string &tail :
         {std::string("2\n3 0 0 0 1 1 0 0 0 0 0 0\n4 0 0 0 1 1 0 0 0 0 0 0 0\n0\n"),
          std::string("2\n3 0 0 0 1 1 0 0 0 0 0 0 0\n4 0 0 0 1 1 0 0 0 0 0 0 0\n"), std::string("0\nx\n"),
          std::string("-1\n0\n")}) {
        r = read_profile(TWO_LINES + tail);
        EXPECT_EQ(r.status, 1) << tail;
        EXPECT_EQ(DWQB_Profile.n_lines, 0) << tail;
    }
}

// The trailer: flag 4 sets the torsion constant (slot 8) from G1, flag 8 slot 29 from G2, flag 0x20
// the shear values (slots 28, 22, 23, 25, 26, 27) from all eight numbers; a flag whose numbers
// are not there refuses the profile (a cut or damaged trailer).
TEST_F(SiblingProfile, TrailerValues)
{
    struct Case {
        const char *trailer;
        int status, options;
        double slot8, slot29, slot22, slot27;
    } cases[] = {
        {"36 1.5 2.5 3.5 4.5", 1, 0, 0, 0, 0, 0},  // flags 0x24, four numbers: the shear values lack
        {"36 1.5 2.5 3.5 4.5 5.5 6.5 7.5 8.5", 0, 0x24, 1.5, 0, 4.5, 8.5},
        {"44 1.5 2.5 3.5 4.5 5.5 6.5 7.5 8.5", 0, 0x2C, 1.5, 2.5, 4.5, 8.5},
        {"8 1.5", 1, 0, 0, 0, 0, 0},  // flag 8 needs G2
        {"4", 1, 0, 0, 0, 0, 0},      // flag 4 needs G1
        {"6", 1, 0, 0, 0, 0, 0},      // the end of a last extended line cut off at its point
        {"4 1.5", 0, 0x4, 1.5, 0, 0, 0},
        {"0 1 2 3 4 5 6 7 8", 0, 0, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        DWQB_Init();
        const Read_Result r = read_profile(std::string(TWO_LINES) + "0\n" + c.trailer + "\n");
        ASSERT_EQ(r.status, c.status) << c.trailer;
        if (c.status)
            continue;
        const double *v = DWQB_Profile.values;
        EXPECT_EQ(DWQB_Profile.options, c.options) << c.trailer;
        EXPECT_EQ(v[8], c.slot8) << c.trailer;
        EXPECT_EQ(v[29], c.slot29) << c.trailer;
        EXPECT_EQ(v[22], c.slot22) << c.trailer;
        EXPECT_EQ(v[27], c.slot27) << c.trailer;
        if (c.options & 0x20) {
            EXPECT_EQ(v[28], 3.5);
            EXPECT_EQ(v[23], 5.5);
            EXPECT_EQ(v[25], 6.5);
            EXPECT_EQ(v[26], 7.5);
        }
    }
}

// Damaged files: each is refused with result 1, the counts of the record stay 0, and nothing is
// read beyond the text.
TEST_F(SiblingProfile, DamagedFiles)
{
    const std::string good = TWO_LINES;
    std::string binary = good;
    binary[good.find("10 0")] = '\0';
    binary[good.find("1.0")] = static_cast<char>(0xFF);
    // A long line is read whole: its rest is never taken for node 2.
    const std::string overlong = "1\n'L'\n2\n1 0 0" + std::string(120, ' ') + "2 5 5\n1\n1 1 2 1\n";
    struct Case {
        const char *what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"header only", "1\n"},
        {"no node count", "1\n'A'\n"},
        {"nodes cut short", "1\n'A'\n3\n1 0 0\n2 1 0\n"},
        {"node count beyond the text", "1\n'A'\n40\n1 0 0\n2 1 0\n1\n1 1 2 1\n"},
        {"negative node count", "1\n'A'\n-3\n0\n"},
        {"short node line", "1\n'A'\n2\n1 0\n2 1 0\n0\n"},
        {"short line record", "1\n'A'\n2\n1 0 0\n2 1 0\n1\n1 1 2\n"},
        {"no line count", "1\n'A'\n2\n1 0 0\n2 1 0\n"},
        {"line count beyond the text", "1\n'A'\n2\n1 0 0\n2 1 0\n9\n1 1 2 1\n"},
        {"unknown node", "1\n'A'\n2\n1 0 0\n2 1 0\n1\n1 1 3 1\n"},
        {"binary bytes", binary},
        {"overlong node line", overlong},
    };
    for (const Case &c : cases) {
        const Read_Result r = read_profile(c.text);
        EXPECT_EQ(r.status, 1) << c.what;
        EXPECT_EQ(DWQB_Profile.n_nodes, 0) << c.what;
        EXPECT_EQ(DWQB_Profile.n_lines, 0) << c.what;
    }
    int kinds[SIBLING_PROFILE_MAX];
    double geometry[SIBLING_PROFILE_MAX][9];
    int extra = 5;
    EXPECT_EQ(Read_Section_Profile_File(nullptr, nullptr, kinds, geometry, &extra), 1);
    EXPECT_EQ(extra, 0);
    EXPECT_STREQ(DWQB_Profile.name, " ?????");
    EXPECT_EQ(DWQB_Profile.header[0], 1);
    EXPECT_EQ(DWQB_Profile.header[1], -1);
}

// Lines longer than the old record of 100 characters are read whole (a node line of 101 characters
// read z = 25.7 for 25.75 before, and said success); a line beyond any record is refused and said.
TEST_F(SiblingProfile, LongLinesReadWholeOrRefused)
{
    const std::string node2 = "2 0." + std::string(91, '0') + " 25.75";
    ASSERT_EQ(node2.size(), 101u);
    Read_Result r = read_profile("1\n'A'\n2\n1 0 0\n" + node2 + "\n1\n1 1 2 " + std::string(200, '0') + "1.5\n");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(DWQB_Profile.node_z[1], 25.75f);
    EXPECT_EQ(DWQB_Profile.line_thick[0], 1.5f);
    r = read_profile("1\n'A'\n2\n1 0 0\n" + std::string(5000, ' ') + "2 0 25.75\n1\n1 1 2 1\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.messages.find("zu lang"), std::string::npos) << r.messages;
    EXPECT_EQ(DWQB_Profile.n_nodes, 0);
}

// Values no section can have are refused with a message naming the node or line: coordinates
// that are not numbers, a thickness that is not positive, a line from a node to itself, a node id
// given twice; and the extended records and the trailer take finite numbers only.
TEST_F(SiblingProfile, ImpossibleValuesAreRefused)
{
    const std::string head = " 1 1\n'A'\n";
    const std::string nodes = "3\n1 0 0\n2 10 0\n3 10 10\n";
    const std::string lines = "2\n11 1 2 1.0\n12 2 3 0.8\n";
    struct Case {
        const char *what;
        std::string text, said;
    } cases[] = {
        {"NaN coordinate", head + "3\n1 0 0\n2 nan 0\n3 10 10\n" + lines, "Knoten 2"},
        {"infinite coordinate", head + "3\n1 0 0\n2 10 0\n3 10 inf\n" + lines, "Knoten 3"},
        {"coordinate beyond float", head + "3\n1 0 0\n2 10 0\n3 1" + std::string(300, '0') + " 10\n" + lines, "Knoten 3"},
        {"negative thickness", head + nodes + "2\n11 1 2 -1.5\n12 2 3 0.8\n", "Kante 11"},
        {"zero thickness", head + nodes + "2\n11 1 2 1.0\n12 2 3 0\n", "Kante 12"},
        {"NaN thickness", head + nodes + "2\n11 1 2 nan\n12 2 3 0.8\n", "Kante 11"},
        {"line from a node to itself", head + nodes + "2\n11 1 2 1.0\n12 3 3 0.8\n", "Kante 12"},
        {"node id twice", head + "3\n1 0 0\n2 10 0\n2 10 10\n" + lines, "Knoten 2"},
        {"NaN in an extended record", head + nodes + lines + "1\n0 0 0 0 nan 1.0 0 0 0 0 0 0 0\n0\n", "Zahlenwert"},
        {"infinite given value", head + nodes + lines + "0\n36 inf 0 0 4.5 6 0 0 0\n", "Zahlenwert"},
    };
    for (const Case &c : cases) {
        const Read_Result r = read_profile(c.text);
        EXPECT_EQ(r.status, 1) << c.what;
        EXPECT_NE(r.messages.find(c.said), std::string::npos) << c.what << ": " << r.messages;
        EXPECT_EQ(DWQB_Profile.n_nodes, 0) << c.what;
        EXPECT_EQ(DWQB_Profile.n_lines, 0) << c.what;
    }
    // the same profile with sound values reads
    EXPECT_EQ(read_profile(head + nodes + lines + "0\n36 5.0 0 0 4.5 6 0 0 0\n").status, 0);
}

// CR LF line ends read as LF ones.
TEST_F(SiblingProfile, CarriageReturns)
{
    std::string text;
    for (char c : std::string(TWO_LINES) + "0\n4 2.5\n") {
        if (c == '\n')
            text += '\r';
        text += c;
    }
    const Read_Result r = read_profile(text);
    ASSERT_EQ(r.status, 0);
    EXPECT_STREQ(DWQB_Profile.name, "Winkel");
    EXPECT_EQ(DWQB_Profile.line_thick[1], 0.8f);
    EXPECT_EQ(DWQB_Profile.values[8], 2.5);
}

namespace {

// A file of two profiles: "Blech", a plate 1 cm thick from (4, 0) to (4, 10), and "Blech-T", the
// same plate with a given torsion constant and shear centre.
const char *const PROFILE_FILE = "Profile von N7-SEKT\n"
                                 "Blech\n"
                                 "1\n'Blech 10x1'\n2\n1 4 0\n2 4 10\n1\n1 1 2 1.0\n"
                                 "Blech-T\n"
                                 " 1 1\n'Blech mit Vorgaben'\n2\n1 4 0\n2 4 10\n1\n1 1 2 1.0\n"
                                 "1\n0 0 0 0 1.0 1.0 0 0 0 0 0 0 0\n"
                                 "36 5.0 0 0 4.5 6 0 0 0\n";

int build_from_file(const char *name, const double *move, FILE *file, FILE *messages = nullptr)
{
    Profile_Request req = {};
    req.kind = 99;
    char record[40] = {};
    record[0] = ' ';
    std::strncpy(record + PROFILE_NAME_OFFSET, name, sizeof record - PROFILE_NAME_OFFSET - 1);
    return Build_Named_Profile_Section(move, &req, record, nullptr, 1, file, messages);
}

}  // namespace

// A plate 10 cm x 1 cm as a profile of the file (thin-walled closed forms): A = 10 cm2,
// I_y = t h^3 / 12 = 83.33 cm4, I_T = h t^3 / 3 = 3.333 cm4. The profile stands where the file puts
// it (centroid (4, 5)); a displacement alone moves it.
TEST_F(SiblingProfile, BuilderTakesTheProfile)
{
    Reset_Profile_Cache_Key();
    Profile_Text t(PROFILE_FILE);
    ASSERT_EQ(build_from_file("Blech", nullptr, t.file), 0);
    const double *v = DWQB_Profile.values;
    EXPECT_STREQ(DWQB_Profile.name, "Blech 10x1");
    EXPECT_EQ(DWQB_Profile.n_nodes, 2);
    EXPECT_EQ(DWQB_Profile.n_lines, 1);
    EXPECT_NEAR(v[0], 10.0, 1e-9);
    EXPECT_NEAR(v[1], 4.0, 1e-9);
    EXPECT_NEAR(v[2], 5.0, 1e-9);
    EXPECT_NEAR(v[14], 1000.0 / 12.0, 1e-6);
    EXPECT_NEAR(v[8], 10.0 / 3.0, 1e-6);
    EXPECT_EQ(Profile_Stress.stress_mode, 1);

    const double move[3] = {1.0, 2.0, 0.0};
    ASSERT_EQ(build_from_file("Blech", move, t.file), 0);
    EXPECT_NEAR(v[1], 5.0, 1e-9);
    EXPECT_NEAR(v[2], 7.0, 1e-9);
    EXPECT_NEAR(DWQB_Profile.node_y[0], 5.0f, 1e-6);

    // The given torsion constant is taken; the given shear centre (4.5, 6) moves with the section
    // to (5.5, 8). Given values come with the import of the sibling program, which runs the
    // analysis with its extended results.
    Reset_Profile_Cache_Key();
    DWQB_Extended_Results = 1;
    const int status = build_from_file("Blech-T", move, t.file);
    DWQB_Extended_Results = 0;
    ASSERT_EQ(status, 0);
    EXPECT_STREQ(DWQB_Profile.name, "Blech mit Vorgaben");
    EXPECT_EQ(DWQB_Profile.options & 0x24, 0x24);
    EXPECT_NEAR(v[8], 5.0, 1e-9);
    EXPECT_NEAR(v[0], 10.0, 1e-9);
    EXPECT_NEAR(v[22], 5.5, 1e-9);
    EXPECT_NEAR(v[23], 8.0, 1e-9);
}

// A name that the file lacks, a damaged profile and a missing file: result 99, stress mode 0,
// the reader's message passed on.
TEST_F(SiblingProfile, BuilderRefusesWhatCannotBeRead)
{
    Reset_Profile_Cache_Key();
    Profile_Text t(PROFILE_FILE);
    EXPECT_EQ(build_from_file("Fehlt", nullptr, t.file), 99);
    EXPECT_EQ(Profile_Stress.stress_mode, 0);
    EXPECT_EQ(build_from_file("Blech", nullptr, nullptr), 99);

    Profile_Text many("Viele\n" + chain(101, 1));
    char buf[256] = {};
    FILE *m = fmemopen(buf, sizeof buf, "w");
    EXPECT_EQ(build_from_file("Viele", nullptr, many.file, m), 99);
    std::fclose(m);
    EXPECT_STREQ(buf, " Es sind zuviele Knoten im N7-SEKT-Profil vorhanden.\n");
    EXPECT_EQ(Profile_Stress.stress_mode, 0);
    // the same request again: the failed build left stress mode 0, so the cache answers 1
    EXPECT_EQ(build_from_file("Viele", nullptr, many.file), 1);
}

namespace {

// What a read takes from a profile, each value with the lines of the file it comes from.
struct Profile_Value {
    std::string label;
    double value;
    std::vector<int> lines;
};

std::vector<std::pair<std::string, double>> profile_values(const Read_Result &r)
{
    const DWQB_Profile_Record &p = DWQB_Profile;
    std::vector<std::pair<std::string, double>> v;
    v.push_back({"kind", p.header[0]});
    v.push_back({"name Winkel", std::string(p.name) == "Winkel" ? 1 : 0});
    v.push_back({"nodes", p.n_nodes});
    for (int i = 0; i < p.n_nodes; ++i) {
        v.push_back({"node " + std::to_string(i) + " id", p.node_id[i]});
        v.push_back({"node " + std::to_string(i) + " y", p.node_y[i]});
        v.push_back({"node " + std::to_string(i) + " z", p.node_z[i]});
    }
    v.push_back({"lines", p.n_lines});
    for (int i = 0; i < p.n_lines; ++i) {
        const std::string l = "line " + std::to_string(i);
        v.push_back({l + " id", p.line_id[i]});
        v.push_back({l + " a", p.line_node_a[i]});
        v.push_back({l + " b", p.line_node_b[i]});
        v.push_back({l + " t", p.line_thick[i]});
        v.push_back({l + " kind", r.kinds[i]});
        for (int k = 0; k < 9; ++k)
            v.push_back({l + " g" + std::to_string(k), r.geometry[i][k]});
    }
    v.push_back({"options", p.options});
    for (int k : {8, 22, 23, 25, 26, 27, 28, 29})
        v.push_back({"value " + std::to_string(k), p.values[k]});
    return v;
}

}  // namespace

// A number turned into another of the same form, which no text format sees (as it sees no digit
// turned into another digit): a minus sign or a point turned into a digit ("-20" as "720", "1.2"
// as "172"), or a digit between two digits of a number without a point turned into one ("184" as
// "1.4").
bool profile_same_form(const std::string &sound, const byte_mutation::Mutant &m)
{ return byte_mutation::gleiche_zahlform(sound, m); }

// What the reader takes by design: the name line is free text (the reader takes a name without
// its closing quote, text around the quotes, and a line without a name, which keeps the preset
// one), so a damaged byte of it before its line end gives another name.
bool name_text(const std::string &sound, const byte_mutation::Mutant &m)
{
    const auto line = byte_mutation::zeilen_bereich(sound, 1);
    return m.zeile == 1 && m.offset + 1 < line.second;
}

// Every byte of a sound profile replaced in turn by 'x', NUL, ',', LF, CR, 'e', '.', a blank and a
// digit where none was: the profile is refused, or read with every value equal to the sound one's,
// the values of the damaged byte's own line included.
TEST_F(SiblingProfile, EverySingleDamagedByteIsRefusedOrLeavesEveryValue)
{
    const std::string sound = std::string(TWO_LINES) +
                              "2\n3 0 0 0 1.0 1.2 0.5 0 0 0 0 0 0\n4 0 0 0 0.8 0.8 0 0.1 0.2 0.3 0.4 0.5 0.6\n"
                              "44 1.5 2.5 3.5 4.5 5.5 6.5 7.5 8.5\n";
    DWQB_Init();
    const Read_Result good = read_profile(sound);
    ASSERT_EQ(good.status, 0);
    const auto sound_values = profile_values(good);
    std::vector<std::string> misread;
    size_t mutants = 0, misread_mutants = 0;
    byte_mutation::fuer_jede_starke_mutation(sound, [&](const byte_mutation::Mutant &m) {
        // Nor a line end put into the last number of the profile's last line: the rest of that
        // number then stands where the file's next profile begins, after this one's end.
        const bool last_number_cut =
            m.offset > sound.rfind(' ') && m.offset + 1 < sound.size() && (m.ersatz == '\n' || m.ersatz == '\r');
        if (name_text(sound, m) || profile_same_form(sound, m) || last_number_cut)
            return;
        ++mutants;
        DWQB_Init();
        const Read_Result r = read_profile(m.text);
        if (r.status != 0)
            return;
        const size_t before = misread.size();
        const auto got = profile_values(r);
        for (const auto &s : sound_values) {
            double value = std::nan("");
            for (const auto &g : got)
                if (g.first == s.first)
                    value = g.second;
            if (!(value == s.second))
                misread.push_back(m.beschreibung() + ": " + s.first + " " + std::to_string(value));
        }
        if (got.size() != sound_values.size())
            misread.push_back(m.beschreibung() + ": another number of values");
        if (misread.size() > before)
            ++misread_mutants;
    });
    EXPECT_TRUE(misread.empty()) << byte_mutation::zusammenfassung(misread, misread_mutants, mutants);
}

