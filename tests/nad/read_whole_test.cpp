// A set file is read whole or refused: one damaged byte anywhere in a shipped set never becomes
// another value of any other line. The scan compares every value a damaged copy loads with the
// sound file's, mapped to the line it stands in through the set's writer (the shipped sets are
// written by it, line for line); the wind and snow tables, which the set finds by the name in its
// head, count as values of the head line.

#include "nad/nadfile.h"
#include "nad/nadranges.h"
#include "nad/nadset.h"
#include "platform/wke_files.h"
#include "support/message.h"
#include "nad_test_util.h"
#include "tests/byte_mutation_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using nadtest::read_file;
using nadtest::write_file;

namespace {

std::string rw_shipped(const char *name)
{
    return read_file(std::string(DECK61_SOURCE_DIR) + "/data/NAD/" + name);
}

std::vector<std::string> rw_lines(const std::string &text)
{
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r')
            continue;
        if (text[i] == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line.push_back(text[i]);
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// Everything a loaded set holds, line by line as its writer puts it, and the values that are not
// in the set file (the head's consequences: the tables found by the name) as one more text.
struct Rw_Values {
    std::vector<std::string> lines;
    std::string beyond_file;
};

std::string rw_tables_text(const NAD_EC1_Tables &t)
{
    std::ostringstream s;
    s << "mode " << t.table_mode << " flags " << t.data_flags[0] << ' ' << t.data_flags[1] << " options";
    for (int o : t.table_options)
        s << ' ' << o;
    for (const WUSL_Table *tab : t.tables) {
        if (!tab) {
            s << " |none";
            continue;
        }
        s << " |" << tab->filled << ' ' << (tab->name ? tab->name : "(null)");
        for (int i = 0; i < tab->rows * tab->columns; ++i)
            s << ' ' << tab->values[i];
    }
    return s.str();
}

Rw_Values rw_values_of(const NAD_Parameter_Set &set)
{
    Rw_Values v;
    v.lines = rw_lines(nadtest::written([&](FILE *f) { Write_NAD_File(f, &set); }));
    v.beyond_file = "user " + std::to_string(set.user_defined) + " " + rw_tables_text(set.ec1);
    return v;
}

class ReadWhole : public nadtest::Env {
protected:
    void SetUp() override
    {
        nadtest::Env::SetUp();
        write_file(data + "/NAD/WUSL-Tabs.def", rw_shipped("WUSL-Tabs.def"));
        write_file(data + "/NAD/WUSL-Tabs.val", rw_shipped("WUSL-Tabs.val"));
        // The user's values file holds tables under both shipped names, so that a set loaded as
        // a user set finds tables by its name as well.
        write_file(dram + "/WUSL-NADs.def", rw_shipped("WUSL-Tabs.val"));
        ASSERT_EQ(WKE_Make_Directory((dram + "/NADS").c_str()), 0);
        Read_WUSL_Table_Layout(&set_.ec1);
        saved_mode_ = MessageMode;
        Set_Message_Mode(3);
    }
    void TearDown() override
    {
        Set_Message_Mode(saved_mode_);
        Free_WUSL_Tables(&set_.ec1);
        nadtest::Env::TearDown();
    }
    // Loads text as user set 1 from its file; true when it loaded, with its values.
    bool load(const std::string &text, Rw_Values *values)
    {
        write_file(dram + "/NADS/1.NAD", text);
        Reset_NAD_Parameter_Set(&set_);
        if (Load_NAD(1, "", &set_) != 1)
            return false;
        *values = rw_values_of(set_);
        return true;
    }
    // The same with the bytes at hand, for the scan: the set starts from the reset values (kept
    // once; a set that loaded took tables and is reset again).
    bool load_text(const std::string &text, Rw_Values *values)
    {
        if (!pristine_) {
            Reset_NAD_Parameter_Set(&set_);
            reset_ = set_;
            pristine_ = true;
        }
        const NAD_EC1_Tables tables = set_.ec1;
        set_ = reset_;
        set_.ec1 = tables;
        if (Load_NAD_Text(1, "", text, &set_) != 1)
            return false;
        pristine_ = false;
        *values = rw_values_of(set_);
        return true;
    }
    NAD_Parameter_Set set_{};
    NAD_Parameter_Set reset_{};
    bool pristine_ = false;
    int saved_mode_ = 0;
};

// The three damages a review met in the German set (DIN EN 1996-1-1/NA: gamma_M of masonry 1.5
// in persistent and transient situations; DIN EN 1995-1-1/NA: gamma_M of MDF 1.3 and rule NA.11
// switched on; DIN EN 1992-1-1/NA: nu_1 = 0.75, v_min factor 0.0525, lambda_lim 16 / sqrt(n)).
// Each loaded with other values before; each is refused.
TEST_F(ReadWhole, TheDamagesOfTheReviewAreRefused)
{
    const std::string sound = rw_shipped("Deutschland.NAD");
    Rw_Values v;
    ASSERT_TRUE(load(sound, &v));
    EXPECT_DOUBLE_EQ(set_.ec6.gamma_M_persistent, 1.5);
    EXPECT_DOUBLE_EQ(set_.ec5.gamma_M_mdf, 1.3);
    EXPECT_EQ(set_.ec5.NA11_penetration, 1);
    EXPECT_DOUBLE_EQ(set_.ec2.nu_1, 0.75);
    EXPECT_DOUBLE_EQ(set_.ec2.v_min, 0.0525);
    EXPECT_DOUBLE_EQ(set_.ec2.lambda_lim, 16);
    const struct {
        size_t offset;
        char expected, damage;
        const char *what;
    } cases[] = {
        {4456, '\n', 'x', "the line end after the tag #EC6"},
        {4028, '\n', 'x', "the line end after the tag #EC5"},
        {2553, ' ', 'x', "the blank between two values of an EC2 line"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(sound[c.offset], c.expected);
        std::string damaged = sound;
        damaged[c.offset] = c.damage;
        EXPECT_FALSE(load(damaged, &v)) << "gamma_M masonry " << set_.ec6.gamma_M_persistent << ", MDF "
                                        << set_.ec5.gamma_M_mdf << ", nu_1 " << set_.ec2.nu_1;
    }
}

// A set copied to a system with LF line ends has no CR whose damage the line ends would show: a
// line end that becomes a digit joins the digit to the last value of a block or of the head, and
// one of the blank lines the writer puts between the head and the blocks is gone. Each such copy
// read a value that its writer would write the same way ("0.507", a national flag 17), so only the
// file's layout as a whole tells it: each is refused, naming the file, and the sound LF copy reads
// as the shipped set. (DIN EN 1990/NA Table NA.A.1.1: psi2 0.50 ends the EC0 block of the German
// set; its national flag is 1.)
TEST_F(ReadWhole, AnLfCopyWhoseLineEndBecameADigitIsRefused)
{
    const std::string crlf = rw_shipped("Deutschland.NAD");
    std::string lf;
    for (char c : crlf)
        if (c != '\r')
            lf += c;
    Rw_Values shipped, copied;
    ASSERT_TRUE(load(crlf, &shipped));
    ASSERT_TRUE(load(lf, &copied));
    EXPECT_EQ(copied.lines, shipped.lines);
    const struct {
        const char *what;
        const char *sound;  // the text the damaged line end closes, with that line end
        char damage;
    } cases[] = {
        {"psi2 0.50 at the end of the EC0 block as 0.507", " 1.00 0.50\n\n#EC2", '7'},
        {"the national flag 1 as 17", "\xAF 1\n", '7'},
        {"the national flag 1 as 10", "\xAF 1\n", '0'},
        {"the last value of the EC2 block 1.000000 as 1.0000007", " 200.000000 1.000000\n", '7'},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const size_t at = lf.find(c.sound);
        ASSERT_NE(at, std::string::npos);
        std::string damaged = lf;
        damaged[at + lf.substr(at).find('\n')] = c.damage;
        write_file(dram + "/NADS/1.NAD", damaged);
        Reset_NAD_Parameter_Set(&set_);
        const int mode = MessageMode;
        Set_Message_Mode(1);
        testing::internal::CaptureStdout();
        const int loaded = Load_NAD(1, "", &set_);
        const std::string said = testing::internal::GetCapturedStdout();
        Set_Message_Mode(mode);
        EXPECT_EQ(loaded, 0) << "national flag " << set_.national_annex;
        EXPECT_NE(said.find("NADS/1.NAD"), std::string::npos) << said;
    }
}

// Every writer of this program wrote the file version "NAD/Version 1": a first line of another
// version (a digit or a blank damaged into it, a line end that joined it to the blank line after
// it, another form of the same number) is refused, naming the file and its first line, and the
// set keeps what it held.
TEST_F(ReadWhole, AFileVersionNoWriterWroteIsRefusedWithItsLine)
{
    const std::string sound = rw_shipped("Deutschland.NAD");
    ASSERT_EQ(sound.compare(0, 15, "NAD/Version 1\r\n"), 0);
    Rw_Values v;
    ASSERT_TRUE(load(sound, &v));
    for (const char *first : {"NAD/Version 7", "NAD/Version 17", "NAD/Version 0", "NAD/Version 01",
                              "NAD/Version -1", "NAD/Version  1", "NAD/Version 1 ", " NAD/Version 1"}) {
        SCOPED_TRACE(first);
        write_file(dram + "/NADS/1.NAD", first + sound.substr(13));
        Reset_NAD_Parameter_Set(&set_);
        const int mode = MessageMode;
        Set_Message_Mode(1);
        testing::internal::CaptureStdout();
        const int loaded = Load_NAD(1, "", &set_);
        const std::string said = testing::internal::GetCapturedStdout();
        Set_Message_Mode(mode);
        EXPECT_EQ(loaded, 0);
        EXPECT_NE(said.find("NADS/1.NAD"), std::string::npos) << said;
        EXPECT_NE(said.find("Zeile 1"), std::string::npos) << said;
    }
}

// Every byte of both shipped sets replaced in turn by a letter, a zero byte, a decimal comma and
// each line end: the damaged set is refused, or it loads with every value of every other line
// as the sound set has it.
TEST_F(ReadWhole, NoDamagedByteChangesAValueOfAnotherLine)
{
    for (const char *name : {"Deutschland.NAD", "Standard.NAD"}) {
        SCOPED_TRACE(name);
        const std::string sound = rw_shipped(name);
        Rw_Values reference;
        ASSERT_TRUE(load(sound, &reference));
        // The writer's lines are the file's lines: the map from values to lines.
        ASSERT_EQ(reference.lines, rw_lines(sound));
        const int head_line = 2;
        ASSERT_NE(reference.lines[head_line].find('\xAE'), std::string::npos);

        std::map<std::string, int> wrong_by_kind;
        std::vector<std::string> examples;
        int accepted = 0;
        size_t walked = 0;
        byte_mutation::fuer_jede_mutation(sound, [&](const byte_mutation::Mutant &m) {
            // Under the sanitizers a fixed sample of the mutations, as the strong scan takes.
            if (walked++ % byte_mutation::scan_stichprobe() != 0)
                return;
            Rw_Values got;
            if (!load_text(m.text, &got))
                return;
            ++accepted;
            std::string wrong;
            if (got.lines.size() != reference.lines.size())
                wrong = "the set writes " + std::to_string(got.lines.size()) + " lines";
            for (size_t k = 0; wrong.empty() && k < got.lines.size(); ++k)
                if (static_cast<int>(k) != m.zeile && got.lines[k] != reference.lines[k])
                    wrong = "line " + std::to_string(k + 1) + " \"" + reference.lines[k] + "\" loads as \"" +
                            got.lines[k] + "\"";
            if (wrong.empty() && m.zeile != head_line && got.beyond_file != reference.beyond_file)
                wrong = "the wind and snow tables changed";
            if (wrong.empty())
                return;
            // The kind: the block the damaged line belongs to, and the byte.
            std::string block = "head";
            for (int k = 0; k <= m.zeile && k < static_cast<int>(reference.lines.size()); ++k)
                if (!reference.lines[k].empty() && reference.lines[k][0] == '#')
                    block = reference.lines[k];
            ++wrong_by_kind[block + " " + byte_mutation::ersatz_name(m.ersatz)];
            if (examples.size() < 12)
                examples.push_back(m.beschreibung() + ": " + wrong);
        });
        std::string summary;
        int wrong_total = 0;
        for (const auto &k : wrong_by_kind) {
            summary += "\n  " + k.first + ": " + std::to_string(k.second);
            wrong_total += k.second;
        }
        for (const std::string &e : examples)
            summary += "\n  " + e;
        EXPECT_EQ(wrong_total, 0) << "accepted " << accepted << ", of them with another line's value changed:"
                                  << summary;
    }
}

// A user set as the program saves it: the German set under a name of its own, with values a user
// typed on the sheets (a negative psi1 of railway bridges, which EN 1990 A2 Table A2.7 allows
// down to -1; a partial factor with more digits than the format's two).
class ReadWholeUserSet : public ReadWhole {
protected:
    // Saves the set as user set 1 and gives its file's bytes.
    std::string saved_user_set()
    {
        NAD_Parameter_Set set{};
        Reset_NAD_Parameter_Set(&set);
        Read_WUSL_Table_Layout(&set.ec1);
        EXPECT_EQ(Load_NAD_Text(0, "Deutschland", rw_shipped("Deutschland.NAD"), &set), 1);
        nadio_copy_name(&set, "Eigener Satz");
        double *rail_psi = nullptr;
        char name[96];
        for (int n = 1; n <= 383 && !rail_psi; ++n)
            if (NAD_EC0_Member_Rule(n, name, sizeof name).lower < 0)
                rail_psi = NAD_EC0_Member(&set.ec0, n);
        EXPECT_NE(rail_psi, nullptr);
        if (rail_psi)
            *rail_psi = -0.10;
        set.ec5.gamma_M_clt = 1.255;
        EXPECT_EQ(Save_User_NAD(1, &set), 0);
        Free_WUSL_Tables(&set.ec1);
        return read_file(dram + "/NADS/1.NAD");
    }
    static void nadio_copy_name(NAD_Parameter_Set *set, const char *name)
    {
        std::snprintf(set->name, sizeof set->name, "%s", name);
    }
};

// One byte changed in a set file makes another number of what its writer wrote: the damaged set
// is refused with a message that names the file and the line, never loaded with the other
// number. (The German set: DIN EN 1990/NA Table NA.A.1.2 gamma_G,inf 1.00, gamma_Q,sup 1.50;
// Table NA.A.1.1 psi0 of category A 0.7; DIN EN 1995-1-1/NA Table NA.2 gamma_M 1.3.)
TEST_F(ReadWholeUserSet, AnotherNumberOfTheSameTextIsRefused)
{
    const std::string german = rw_shipped("Deutschland.NAD");
    const std::string user = saved_user_set();
    const struct {
        const char *what;
        const std::string &text;
        int line;           // 1-based
        const char *sound;  // the line's text, or a part of it for a long line
        size_t column;      // 0-based, within the line
        char damage;
    } cases[] = {
        {"gamma_Q,sup 1.50 as 1.e0", german, 8, " 1.50 0.00", 3, 'e'},
        {"EC5 gamma_M 1.300000 as 1.e00000", german, 214, " 1.300000 1.300000", 3, 'e'},
        {"psi0 0.70 as 0.e0", german, 35, " 0.70 0.50 0.30", 3, 'e'},
        {"psi0 0.70 as 0e70", german, 35, " 0.70 0.50 0.30", 2, 'e'},
        {"gamma_G,inf 1.00 as .00", german, 7, " 1.35 1.00", 6, ' '},
        {"gamma_G,inf 1.00 as 1.007 (its CR a digit)", german, 7, " 1.35 1.00\r", 10, '7'},
        {"EC2 version 20 as 720", german, 171, " 20", 0, '7'},
        {"flag 18 as 8", german, 3, " 18 \xAE", 1, ' '},
        {"user set psi1 -0.10 as 0.10", user, 0, " -0.10", 1, ' '},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The line: given, or the first that holds the sound text (the user set's rail psi).
        size_t start = 0;
        int line = 1;
        if (c.line > 0) {
            for (; line < c.line; ++line)
                start = c.text.find('\n', start) + 1;
            ASSERT_EQ(c.text.compare(start, std::strlen(c.sound), c.sound), 0) << c.text.substr(start, 20);
        } else {
            const size_t at = c.text.find(c.sound);
            ASSERT_NE(at, std::string::npos);
            start = c.text.rfind('\n', at) + 1;
            line = 1 + static_cast<int>(std::count(c.text.begin(), c.text.begin() + start, '\n'));
            start = at;
        }
        std::string damaged = c.text;
        damaged[start + c.column] = c.damage;
        write_file(dram + "/NADS/1.NAD", damaged);
        Reset_NAD_Parameter_Set(&set_);
        const int mode = MessageMode;
        Set_Message_Mode(1);
        testing::internal::CaptureStdout();
        const int loaded = Load_NAD(1, "", &set_);
        const std::string said = testing::internal::GetCapturedStdout();
        Set_Message_Mode(mode);
        EXPECT_EQ(loaded, 0) << "gamma_G,inf " << set_.ec0.gamma_F_building[0][0][1] << ", gamma_Q,sup "
                             << set_.ec0.gamma_F_building[0][1][0] << ", psi0 A " << set_.ec0.psi_building[0][0]
                             << ", EC5 gamma_M solid " << set_.ec5.gamma_M_solid << ", EC2 version "
                             << set_.ec2.version << ", flag " << set_.flag_index;
        EXPECT_NE(said.find("NADS/1.NAD"), std::string::npos) << said;
        EXPECT_NE(said.find("Zeile " + std::to_string(line) + ":"), std::string::npos) << said;
    }
    // The sound files load, each with its own values.
    Rw_Values v;
    ASSERT_TRUE(load(german, &v));
    EXPECT_EQ(set_.flag_index, 18);
    EXPECT_DOUBLE_EQ(set_.ec0.gamma_F_building[0][1][0], 1.5);
    ASSERT_TRUE(load(user, &v));
    EXPECT_STREQ(set_.name, "Eigener Satz");
    EXPECT_DOUBLE_EQ(set_.ec5.gamma_M_clt, 1.255);
}

// The values of a set as the strong scan compares them: each line its writer writes for the set
// loaded, under its line, and the wind and snow tables found by the name as a value of the head.
struct Rw_Wert {
    std::string value;
    int line;
};

std::map<std::string, Rw_Wert> rw_karte(const Rw_Values &v, int head_line)
{
    std::map<std::string, Rw_Wert> karte;
    for (size_t k = 0; k < v.lines.size(); ++k)
        karte["line " + std::to_string(k + 1)] = {v.lines[k], static_cast<int>(k)};
    karte["tables"] = {v.beyond_file, head_line};
    return karte;
}

// Every byte of both shipped sets and of a user set the program saved, replaced in turn by each
// byte of the strong scan: the damaged set is refused, or it loads with every value as the sound
// set has it, its own line's included. Taken by design: a name is the user's text, so a byte of
// the name between 0xAE and 0xAF that becomes another printable byte names another set (as a
// digit turned into another digit is another number); such mutations are left out. A line end of
// another kind (a lone CR, CR LF in an LF file) is taken and leaves every value as it was.
TEST_F(ReadWholeUserSet, TheStrongScanFindsNoOtherValue)
{
    const std::string user = saved_user_set();
    const struct {
        const char *name;
        std::string text;
    } files[] = {{"Deutschland.NAD", rw_shipped("Deutschland.NAD")},
                 {"Standard.NAD", rw_shipped("Standard.NAD")},
                 {"user set", user}};
    for (const auto &file : files) {
        SCOPED_TRACE(file.name);
        const std::string &sound = file.text;
        Rw_Values reference;
        ASSERT_TRUE(load(sound, &reference));
        ASSERT_EQ(reference.lines, rw_lines(sound));
        const int head_line = 2;
        const auto head = byte_mutation::zeilen_bereich(sound, head_line);
        const size_t name_open = sound.find('\xAE', head.first), name_close = sound.find('\xAF', head.first);
        ASSERT_LT(name_close, head.second);
        const auto karte = rw_karte(reference, head_line);
        std::vector<std::string> befunde;
        size_t alle = 0, falsch = 0;
        byte_mutation::fuer_jede_starke_mutation(sound, [&](const byte_mutation::Mutant &m) {
            const bool printable = m.ersatz != '\0' && m.ersatz != '\r' && m.ersatz != '\n';
            if (m.offset > name_open && m.offset < name_close && printable)
                return;
            ++alle;
            Rw_Values got;
            if (!load_text(m.text, &got))
                return;
            if (byte_mutation::werte_geaendert(m, karte, rw_karte(got, head_line), befunde))
                ++falsch;
        });
        EXPECT_EQ(falsch, 0u) << byte_mutation::zusammenfassung(befunde, falsch, alle);
        std::printf("[ strong scan ] %s: %zu of %zu damaged files misread\n", file.name, falsch, alle);
    }
}

}  // namespace
