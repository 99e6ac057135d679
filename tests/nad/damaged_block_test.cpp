// A set whose block does not read whole (a value that is no number, a decimal comma, a file cut
// at a line end) is refused as damaged: it never loads with other values under its name. The
// shipped sets are checked line by line; the German set itself, when damaged, gives the built-in
// values with a message.

#include "nad/nadset.h"
#include "platform/wke_files.h"
#include "support/message.h"
#include "nad_test_util.h"
#include "tests/sanitizer_scale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

using nadtest::read_file;
using nadtest::write_file;

namespace {

std::string shipped(const char *name)
{
    return read_file(std::string(DECK61_SOURCE_DIR) + "/data/NAD/" + name);
}

std::vector<std::string> lines_of(const std::string &text)
{
    std::vector<std::string> lines;
    size_t from = 0;
    while (from < text.size()) {
        const size_t end = text.find('\n', from);
        const size_t to = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(from, to - from));
        from = to;
    }
    return lines;
}

std::string joined(const std::vector<std::string> &lines, size_t count)
{
    std::string s;
    for (size_t i = 0; i < count && i < lines.size(); ++i)
        s += lines[i];
    return s;
}

bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The line with its first number's first digit made a letter ("1.35" -> "x.35"); empty when the
// line does not begin with a number (a blank line, a tag, a sub-block's title, the file's head).
std::string letter_in_first_number(const std::string &line)
{
    const size_t p = line.find_first_not_of(" \t");
    if (p == std::string::npos || !is_digit(line[p]))
        return std::string();
    std::string s = line;
    s[p] = 'x';
    return s;
}

// The line with its last number written with a decimal comma ("1.20" -> "1,20"); empty when the
// last number has no decimal point.
std::string comma_in_last_number(const std::string &line)
{
    const size_t end = line.find_last_not_of(" \t\r\n");
    if (end == std::string::npos || !is_digit(line[end]))
        return std::string();
    const size_t start = line.find_last_of(" \t", end) + 1;
    const size_t point = line.find('.', start);
    if (point == std::string::npos || point > end)
        return std::string();
    std::string s = line;
    s[point] = ',';
    return s;
}

// The kind of each line of a set, for the part of the lines the sanitizer build damages: where it
// stands (the set's head with its name in guillemets, a block's first line after its tag, the
// file's last line, or any other line of its block) and which damages it takes.
std::vector<std::string> damaged_block_line_kinds(const std::vector<std::string> &lines)
{
    std::vector<std::string> kinds;
    std::string block = "before the blocks";
    bool after_tag = false;
    for (size_t k = 0; k < lines.size(); ++k) {
        const std::string &l = lines[k];
        std::string where;
        if (l.find('\xAE') != std::string::npos)
            where = "head";
        else if (k + 1 == lines.size())
            where = "last";
        else if (after_tag && !letter_in_first_number(l).empty())
            where = "first of " + block;
        else
            where = "in " + block;
        kinds.push_back(where + (letter_in_first_number(l).empty() ? "" : " letter") +
                        (comma_in_last_number(l).empty() ? "" : " comma"));
        if (!l.empty() && l[0] == '#') {
            block = l.substr(0, l.find_first_of("\r\n"));
            after_tag = true;
        } else if (!letter_in_first_number(l).empty()) {
            after_tag = false;
        }
    }
    return kinds;
}

class DamagedBlock : public nadtest::Env {
protected:
    // Loads text as the built-in set "Deutschland" into a set whose values mark what the caller
    // had; true when the load refused it and left that set as it was.
    bool refused(const std::string &text)
    {
        write_file(data + "/NAD/Deutschland.NAD", text);
        NAD_Parameter_Set t{};
        Reset_NAD_Parameter_Set(&t);
        std::strcpy(t.name, "vorher");
        t.national_annex = 7;
        t.ec0.gamma_F_building[0][0][0] = 9.0;
        t.ec5.gamma_M_glulam = 9.0;
        t.ec9.C2 = 9.0;
        const int loaded = Load_NAD(0, "Deutschland", &t);
        const bool unchanged = std::strcmp(t.name, "vorher") == 0 && t.national_annex == 7 &&
                               t.ec0.gamma_F_building[0][0][0] == 9.0 && t.ec5.gamma_M_glulam == 9.0 &&
                               t.ec9.C2 == 9.0;
        Free_WUSL_Tables(&t.ec1);
        return loaded == 0 && unchanged;
    }
};

// The German set's own values, against which a damaged copy must never load: gamma_G,sup 1.35
// (DIN EN 1990/NA, Table NA.A1.2(B)); gamma_M of glulam and LVL 1.30 (DIN EN 1995-1-1/NA,
// Table NA.2). The two damages a user met: a decimal comma in the first factor, a letter in the
// second gamma_M.
TEST_F(DamagedBlock, TheDamagesUsersMetAreRefused)
{
    const std::string whole = shipped("Deutschland.NAD");
    {
        NAD_Parameter_Set s{};
        Reset_NAD_Parameter_Set(&s);
        write_file(data + "/NAD/Deutschland.NAD", whole);
        ASSERT_EQ(Load_NAD(0, "Deutschland", &s), 1);
        EXPECT_DOUBLE_EQ(s.ec0.gamma_F_building[0][0][0], 1.35);
        EXPECT_DOUBLE_EQ(s.ec5.gamma_M_glulam, 1.30);
        EXPECT_DOUBLE_EQ(s.ec5.gamma_M_lvl, 1.30);
        Free_WUSL_Tables(&s.ec1);
    }
    const size_t ec5_factors = whole.find("1.300000 1.300000 1.300000 1.300000 1.300000 1.300000");
    ASSERT_NE(ec5_factors, std::string::npos);
    struct {
        const char *what;
        std::string text;
    } cases[] = {
        {"decimal comma in gamma_G", std::string(whole).replace(whole.find(" 1.35 1.00"), 10, " 1,35 1.00")},
        {"letter in the second gamma_M", std::string(whole).replace(ec5_factors + 9, 8, "x.300000")},
        {"letter in the flag of the head", std::string(whole).replace(whole.find("\xAF 1"), 3, "\xAF x")},
        {"decimal comma in the last value of the file", whole.substr(0, whole.size() - 10) + "1,200000\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(refused(c.text));
    }
}

// Every line of every block of both shipped sets: the file cut after it, its first number made a
// letter, its last number written with a comma. Each is refused; the whole file loads. Under the
// sanitizers every line that begins no number (tags, titles, blank lines), every third line, and
// the first line of each kind that the stride passes by: of each block, the set's head, each
// block's first and the file's last line, with the damages each takes. The stride of every third
// line alone never met the set's head (the third line).
TEST_F(DamagedBlock, EveryLineOfBothShippedSetsIsChecked)
{
    for (const char *name : {"Deutschland.NAD", "Standard.NAD"}) {
        SCOPED_TRACE(name);
        const std::vector<std::string> lines = lines_of(shipped(name));
        ASSERT_GT(lines.size(), 200u);
        EXPECT_FALSE(refused(joined(lines, lines.size())));
        std::vector<size_t> alle(lines.size());
        for (size_t k = 0; k < lines.size(); ++k)
            alle[k] = k;
        const std::vector<std::string> arten = damaged_block_line_kinds(lines);
        std::vector<size_t> teil =
            sanitizer_scale::EveryKind(alle, 3, [&arten](size_t k) { return arten[k]; });
        for (size_t k = 0; k < lines.size(); ++k)
            if (letter_in_first_number(lines[k]).empty())
                teil.push_back(k);
        std::sort(teil.begin(), teil.end());
        teil.erase(std::unique(teil.begin(), teil.end()), teil.end());
        int damaged = 0;
        bool head_damaged = false;
        for (size_t k : teil) {
            SCOPED_TRACE("line " + std::to_string(k + 1) + ": " + lines[k]);
            EXPECT_TRUE(refused(joined(lines, k))) << "cut before it";
            for (const std::string &changed : {letter_in_first_number(lines[k]), comma_in_last_number(lines[k])}) {
                if (changed.empty())
                    continue;
                std::vector<std::string> copy = lines;
                copy[k] = changed;
                EXPECT_TRUE(refused(joined(copy, copy.size()))) << changed;
                ++damaged;
                head_damaged = head_damaged || arten[k].rfind("head", 0) == 0;
            }
        }
        // Every data line of the six blocks was damaged at least once.
        EXPECT_GT(damaged, sanitizer_scale::Count(150, 50));
        EXPECT_TRUE(head_damaged) << "the set's head line";
    }
}

// A user set that does not read whole gives way to the German set with the warning of the
// selection; the German set, damaged or missing itself, never shows the recommended values under
// its name: it gives the German annex's built-in values (gamma_M of LVL 1.3, DIN EN 1995-1-1/NA
// Table NA.2, where EN 1995-1-1 Table 2.3 has 1.2; alpha_cc 0.85, DIN EN 1992-1-1/NA 3.1.6) and
// says so.
TEST_F(DamagedBlock, ActivationFallsBackAndADamagedGermanSetIsTold)
{
    const std::string german = shipped("Deutschland.NAD");
    write_file(data + "/NAD/Deutschland.NAD", german);
    write_file(data + "/NAD/Standard.NAD", shipped("Standard.NAD"));
    ASSERT_EQ(WKE_Make_Directory((dram + "/NADS").c_str()), 0);
    std::string user = german;
    user.replace(user.find("\xAE" "Deutschland\xAF"), 13, "\xAE" "Probe\xAF");
    user.replace(user.find(" 1.35 1.00"), 10, " 1,35 1.00");
    write_file(dram + "/NADS/1.NAD", user);
    Read_NAD_List();
    Set_Active_NAD_Name("Probe");
    EXPECT_EQ(Activate_NAD(), 0);
    EXPECT_STREQ(Active_NAD_Name_or_Null(), "Deutschland");
    EXPECT_DOUBLE_EQ(Active_NAD_Set()->ec0.gamma_F_building[0][0][0], 1.35);
    EXPECT_DOUBLE_EQ(Active_NAD_Set()->ec5.gamma_M_lvl, 1.30);

    NAD_Module_Reset();
    write_file(data + "/NAD/Deutschland.NAD",
               std::string(german).replace(german.find(" 1.35 1.00"), 10, " 1,35 1.00"));
    const int mode = MessageMode;
    Set_Message_Mode(1);
    testing::internal::CaptureStdout();
    const NAD_EC5_Parameters *ec5 = Get_NAD_EC5_Parameters();
    const std::string said = testing::internal::GetCapturedStdout();
    Set_Message_Mode(mode);
    EXPECT_DOUBLE_EQ(ec5->gamma_M_lvl, 1.3);
    EXPECT_DOUBLE_EQ(ec5->gamma_M_glulam, 1.3);
    EXPECT_EQ(Get_NAD_National_Annex_Flag(), 1);
    EXPECT_STREQ(Active_NAD_Set()->name, "Deutschland");
    EXPECT_DOUBLE_EQ(Active_NAD_Set()->ec0.gamma_F_building[0][0][0], 1.35);
    EXPECT_NE(said.find("Deutschland.NAD"), std::string::npos) << said;
    EXPECT_NE(said.find("besch\x84" "digt"), std::string::npos) << said;

    // The shipped file missing: the same values, and the user learns that it is missing.
    for (const bool missing_too : {false, true}) {
        NAD_Module_Reset();
        std::remove((data + "/NAD/Deutschland.NAD").c_str());
        if (missing_too)
            std::remove((data + "/NAD/Standard.NAD").c_str());
        Set_Message_Mode(1);
        testing::internal::CaptureStdout();
        Read_NAD_List();
        Set_Active_NAD_Name("Deutschland");
        EXPECT_EQ(Activate_NAD(), 0);
        const std::string told = testing::internal::GetCapturedStdout();
        Set_Message_Mode(mode);
        const NAD_Parameter_Set *set = Active_NAD_Set();
        EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
        EXPECT_STREQ(set->name, "Deutschland");
        EXPECT_EQ(set->national_annex, 1);
        EXPECT_DOUBLE_EQ(set->ec2.alpha_cc, 0.85);
        EXPECT_DOUBLE_EQ(set->ec3.ec3_1.gamma_M1, 1.1);
        EXPECT_DOUBLE_EQ(set->ec5.gamma_M_glulam, 1.3);
        EXPECT_NE(told.find("Deutschland.NAD\" fehlt"), std::string::npos) << told;
    }
}

}  // namespace
