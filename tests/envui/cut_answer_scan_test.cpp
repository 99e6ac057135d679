// The section-force tool's answer read as its writer writes it: a section force is digits with at
// most one point between digits and a leading minus, never an exponent ("0e5" is no 0.5), and one
// damaged byte anywhere is refused or leaves every value of the answer as it was.

#include "envui/launchers.h"

#include "tests/byte_mutation_scan.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace cut_answer_scan_test {

namespace {

#define AO "\xAE"
#define AC "\xAF"

// Two rows of two section forces each, their numbers, values and texts, and five infos per row.
const std::string Sound_Answer = "V:3\n2 2\n1.5 -2.25 5 0.5 " AO "t" AC " " AO "u" AC "\n3 4 6 0.25 " AO AC " " AO AC
                                 "\n2 Info\n" AO "i1" AC AO AC AO "i3" AC AO "i4" AC AO "i5" AC "\n" AO "j1" AC AO "j2" AC
                                 AO "j3" AC AO "j4" AC AO "j5" AC "\n";

struct Read_Value {
    std::string value;
};
using Values = std::map<std::string, Read_Value>;

std::string Number(double v)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    return buffer;
}

std::string Text_Or_None(const char *text) { return text ? std::string("\"") + text + "\"" : "none"; }

// The answer read: false when refused, else every value it gave.
bool Read_Answer(const std::string &text, Values *v)
{
    FILE *f = std::tmpfile();
    if (!f)
        return false;
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    v->clear();
    const int rows = Read_Cut_Answer(f);
    std::fclose(f);
    if (rows > 0) {
        (*v)["rows"] = {std::to_string(rows)};
        (*v)["columns"] = {std::to_string(Get_Cut_Column_Count())};
        const char *(*infos[])(int) = {Get_Cut_Result_Info1, Get_Cut_Result_Info2, Get_Cut_Result_Info3,
                                       Get_Cut_Result_Info4, Get_Cut_Result_Info5};
        for (int r = 0; r < rows; ++r) {
            const std::string row = "row " + std::to_string(r);
            float values[CUT_MAX_COLUMNS];
            const int n = Get_Cut_Result_Values(r, values, CUT_MAX_COLUMNS);
            for (int c = 0; c < n; ++c)
                (*v)[row + " column " + std::to_string(c)] = {Number(values[c])};
            (*v)[row + " number"] = {std::to_string(Get_Cut_Result_Number(r))};
            (*v)[row + " value"] = {Number(Get_Cut_Result_Value(r))};
            (*v)[row + " text 1"] = {Text_Or_None(Get_Cut_Result_Text1(r))};
            (*v)[row + " text 2"] = {Text_Or_None(Get_Cut_Result_Text2(r))};
            for (int i = 0; i < 5; ++i)
                (*v)[row + " info " + std::to_string(i + 1)] = {Text_Or_None(infos[i](r))};
        }
    }
    Free_Cut_Results();
    return rows > 0;
}

std::string Replaced(std::string text, const std::string &from, const std::string &to)
{
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// A number turned into another of the same form, which no text format sees (as it sees no digit
// turned into another digit): a minus sign or a point turned into a digit ("-20" as "720", "1.2"
// as "172"), or a digit between two digits of a number without a point turned into one ("184" as
// "1.4").
bool Same_Form(const std::string &sound, const byte_mutation::Mutant &m)
{ return byte_mutation::gleiche_zahlform(sound, m); }

// What the reader takes by design: the texts between guillemets are free text, so a printable
// byte of them turned into another printable byte is another text (shown as it reads); and a
// number turned into another of the same form (Same_Form).
bool Taken_By_Design(const std::string &sound, const byte_mutation::Mutant &m)
{
    const size_t open = sound.rfind('\xAE', m.offset), close = sound.rfind('\xAF', m.offset);
    const bool in_text = open != std::string::npos && (close == std::string::npos || close < open);
    if (in_text && static_cast<unsigned char>(m.ersatz) >= 0x20 && m.offset != open)
        return true;
    return Same_Form(sound, m);
}

}  // namespace

TEST(CutAnswerNumbers, AnExponentIsNoSectionForce)
{
    Values sound;
    ASSERT_TRUE(Read_Answer(Sound_Answer, &sound));
    EXPECT_EQ(sound["row 0 column 0"].value, "1.5");
    EXPECT_EQ(sound["row 0 column 1"].value, "-2.25");
    EXPECT_EQ(sound["row 0 value"].value, "0.5");
    const struct {
        const char *from, *to;
    } cases[] = {
        {"0.5 " AO, "0e5 " AO},     {"1.5 -2.25", "1e5 -2.25"}, {"-2.25", "-2e25"},  {"0.25", "0E25"},
        {"1.5 -2.25", "1.5e0 -2.25"}, {"0.25", "0.2e"},         {"0.5 " AO, ".5 " AO}, {"0.5 " AO, "5. " AO},
        {"1.5 -2.25", "+1.5 -2.25"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.to);
        Values got;
        EXPECT_FALSE(Read_Answer(Replaced(Sound_Answer, c.from, c.to), &got));
    }
}

// Every byte of the sound answer replaced in turn by 'x', NUL, ',', LF, CR, 'e', '.', a blank and a
// digit where none was: the answer is refused, or read with every value as the sound answer's.
TEST(CutAnswerNumbers, EverySingleDamagedByteIsRefusedOrLeavesEveryValue)
{
    Values sound;
    ASSERT_TRUE(Read_Answer(Sound_Answer, &sound));
    std::vector<std::string> misread;
    size_t mutants = 0, misread_mutants = 0;
    byte_mutation::fuer_jede_starke_mutation(Sound_Answer, [&](const byte_mutation::Mutant &m) {
        if (Taken_By_Design(Sound_Answer, m))
            return;
        ++mutants;
        Values got;
        if (Read_Answer(m.text, &got) && byte_mutation::werte_geaendert(m, sound, got, misread))
            ++misread_mutants;
    });
    EXPECT_TRUE(misread.empty()) << byte_mutation::zusammenfassung(misread, misread_mutants, mutants);
}

}  // namespace cut_answer_scan_test
