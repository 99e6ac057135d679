// Numbers in the companion tools' answer files and in the export objects they carry: a field that
// is not wholly a finite number of its type's range ("nan", "inf", a number beyond the int or
// float range, garbage after the digits, a field left empty or cut off by the file's end), or not
// in a form its writers give it (a plain decimal, or a real in the "%e" form of its value), makes
// the reader give its failure result; it never wraps into another int or passes a non-finite
// section force on.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "envui/launchers.h"
#include "envui/wkeparam.h"

namespace answer_numbers_test {

enum class Kind { whole, real, real64 };  // int, float, double

// One damaged (or, for a real field, sound) text put in place of the field. A text of
// nullptr cuts the file off where the field would start.
struct Field_Text {
    const char *text;
    bool refused_as_whole;
    bool refused_as_real;
    bool refused_as_real64;
};

const Field_Text Field_Texts[] = {
    {"nan", true, true, true},
    {"inf", true, true, true},
    {"-inf", true, true, true},
    {"1e400", true, true, true},
    {"1.000000e+39", true, true, false},  // beyond a float (FLT_MAX 3.4e38), a sound double
    {"99999999999", true, false, false},
    {"-99999999999", true, false, false},
    {"4294967298", true, false, false},  // %d made 2 of it
    {"", true, true, true},
    {nullptr, true, true, true},
    {"2abc", true, true, true},
    {"2,5", true, true, true},
    // One damaged byte of "0.5", "25" or "2.500000e+00": read as another number before.
    {"0e5", true, true, true},
    {"2e5", true, true, true},
    {"05", true, true, true},
    {"0.", true, true, true},
    {"+5", true, true, true},
    {"27500000e+00", true, true, true},
    {"2.500000e+0", true, true, true},
    // The C library's "%e" text, as the export objects write their reals; the section-force tool
    // writes its forces without an exponent.
    {"2.500000e+00", true, true, false},
};

// Guillemets of the answer files (CP 850).
#define AO "\xAE"
#define AC "\xAF"

const char Single_Cut[] =
    "V:3\n2 2\n1 2 5 0.5 " AO "t" AC " " AO "u" AC "\n3 4 6 0.25 " AO AC " " AO AC "\n"
    "2 Info\n" AO "i1" AC AO AC AO "i3" AC AO "i4" AC AO "i5" AC "\n"
    AO "j1" AC AO "j2" AC AO "j3" AC AO "j4" AC AO "j5" AC "\n";

// One cut whose export object carries a block of one int and one double.
const char Multi_Cut[] =
    "MULTICUT\n1\n\n0x3 0 " AO "C" AC " 1 0\n0\n1 1 0\n 7\n 2.5\n"
    "RESULTS\n2\n1 2 3 4 5 6 9 0.5 " AO "a" AC " " AO "b" AC "\n"
    "1 2 3 4 5 6 10 0.75 " AO AC " " AO AC "\n";

const char Component[] =
    "4 5\n" AO "Decke" AC "\n" AO "t2" AC AO "t3" AC "\n" AO "/p/Basis" AC "\n"
    AO "t5" AC AO "t6" AC "\n1\n" AO "/a/Archiv.7z" AC "\n";

int Single_Rows(FILE *f) { return Read_Cut_Answer(f); }
int Single_Infos(FILE *f)
{
    Read_Cut_Answer(f);
    return Get_Cut_Result_Info1(0) ? 1 : 0;
}
int Multi_Rows(FILE *f) { return Read_Multi_Cut_Answer(f, 1); }
int Component_Read(FILE *f)
{
    Component_Selection_Record r;
    const int ok = Read_Component_Answer(f, &r);
    // A refused answer leaves nothing of itself in the record.
    if (!ok && (r.value1 || r.value2 || r.archived || r.name[0]))
        return -1;
    return ok;
}

// A field of an answer: the template with the field's text at the n-th occurrence of `sound`
// (the text that is there in the sound answer).
struct Answer_Field {
    const char *name;
    const char *answer;
    const char *sound;
    int occurrence;
    Kind kind;
    int (*read)(FILE *);
    int sound_result;
    int refused_result;
    bool may_end_there;  // the format lets the answer end before this field
};

const Answer_Field Answer_Fields[] = {
    {"single: version", Single_Cut, "3", 0, Kind::whole, Single_Rows, 2, 0, false},
    {"single: rows", Single_Cut, "2", 0, Kind::whole, Single_Rows, 2, 0, false},
    {"single: columns", Single_Cut, "2", 1, Kind::whole, Single_Rows, 2, 0, false},
    {"single: force column 2", Single_Cut, "2", 2, Kind::real, Single_Rows, 2, 0, false},
    {"single: row number", Single_Cut, "6", 0, Kind::whole, Single_Rows, 2, 0, false},
    {"single: row value", Single_Cut, "0.25", 0, Kind::real, Single_Rows, 2, 0, false},
    // A damaged info section keeps the rows and reads no info text.
    {"single: info count", Single_Cut, "2 Info", 0, Kind::whole, Single_Infos, 1, 0, false},
    {"multi: cut count", Multi_Cut, "1", 0, Kind::whole, Multi_Rows, 2, 0, false},
    {"multi: object type", Multi_Cut, "0x3", 0, Kind::whole, Multi_Rows, 2, 0, false},
    {"multi: object value", Multi_Cut, " 0 ", 0, Kind::whole, Multi_Rows, 2, 0, false},
    {"multi: object class word", Multi_Cut, "\n0\n", 0, Kind::whole, Multi_Rows, 2, 0, false},
    {"multi: block int count", Multi_Cut, "1 1 0", 0, Kind::whole, Multi_Rows, 2, 0, false},
    {"multi: block int", Multi_Cut, "7", 0, Kind::whole, Multi_Rows, 2, 0, false},
    {"multi: block double", Multi_Cut, "2.5", 0, Kind::real64, Multi_Rows, 2, 0, false},
    {"multi: rows of the cut", Multi_Cut, "2", 1, Kind::whole, Multi_Rows, 2, 0, false},
    {"multi: force column 6", Multi_Cut, "6", 0, Kind::real, Multi_Rows, 2, 0, false},
    {"multi: row number", Multi_Cut, "10", 0, Kind::whole, Multi_Rows, 2, 0, false},
    {"multi: row value", Multi_Cut, "0.75", 0, Kind::real, Multi_Rows, 2, 0, false},
    {"component: value1", Component, "4", 0, Kind::whole, Component_Read, 1, 0, false},
    {"component: value2", Component, "5", 0, Kind::whole, Component_Read, 1, 0, false},
    {"component: archived", Component, "\n1\n", 0, Kind::whole, Component_Read, 1, 0, true},
};

// The answer with the field replaced: the first number of `sound` at its occurrence gives way
// to text (the rest of `sound` stays); a null text ends the file there.
std::string With_Field(const Answer_Field &field, const char *text)
{
    const std::string answer = field.answer;
    size_t at = answer.find(field.sound);
    for (int i = 0; i < field.occurrence; ++i)
        at = answer.find(field.sound, at + 1);
    const std::string sound = field.sound;
    const size_t start = sound.find_first_not_of(" \n");
    const size_t end = sound.find_first_of(" \n", start);
    const size_t length = (end == std::string::npos ? sound.size() : end) - start;
    at += start;
    if (!text)
        return answer.substr(0, at);
    return answer.substr(0, at) + text + answer.substr(at + length);
}

int Read_Text(const Answer_Field &field, const std::string &answer)
{
    FILE *f = std::tmpfile();
    std::fwrite(answer.data(), 1, answer.size(), f);
    std::rewind(f);
    const int result = field.read(f);
    std::fclose(f);
    Free_Cut_Results();
    return result;
}

TEST(AnswerNumbers, EveryNumberFieldRefusesWhatIsNotWhollyANumberOfItsRange)
{
    for (const Answer_Field &field : Answer_Fields) {
        SCOPED_TRACE(field.name);
        ASSERT_EQ(Read_Text(field, field.answer), field.sound_result);
        for (const Field_Text &t : Field_Texts) {
            SCOPED_TRACE(t.text ? std::string("\"") + t.text + "\"" : std::string("cut off"));
            const std::string answer = With_Field(field, t.text);
            ASSERT_NE(answer, field.answer);
            bool refused = field.kind == Kind::whole  ? t.refused_as_whole
                           : field.kind == Kind::real ? t.refused_as_real
                                                      : t.refused_as_real64;
            if (!t.text && field.may_end_there)
                refused = false;
            EXPECT_EQ(Read_Text(field, answer), refused ? field.refused_result : field.sound_result);
        }
    }
}

// A sound force beyond the int range is read as written (rounded to a float) and a row number at
// the ends of the int range is kept; a value below the float's range, in the tool's decimal form,
// reads as 0.
TEST(AnswerNumbers, SoundNumbersAtTheEdgesAreKept)
{
    const std::string answer = "V:-2147483648\n1 1\n-99999999999 2147483647 0." + std::string(49, '0') + "1 " AO AC
                               " " AO AC "\n";
    FILE *f = std::tmpfile();
    std::fwrite(answer.data(), 1, answer.size(), f);
    std::rewind(f);
    ASSERT_EQ(Read_Cut_Answer(f), 1);
    std::fclose(f);
    float v = 0.0f;
    ASSERT_EQ(Get_Cut_Result_Values(0, &v, 1), 1);
    EXPECT_EQ(v, -99999999999.0f);
    EXPECT_EQ(Get_Cut_Result_Number(0), 2147483647);
    EXPECT_EQ(Get_Cut_Result_Value(0), 0.0);
    Free_Cut_Results();
}

// The text block's announced length: a whole int in its range or no text (%d made 2 of
// 4294967298 and read the text as "ab").
TEST(AnswerNumbers, TextBlockLengthIsAWholeNumberOfItsRange)
{
    const struct {
        const char *length;
        bool read;
    } cases[] = {{"2", true},   {" 2", true},   {"4294967298", false}, {"-4294967294", false},
                 {"2x", false}, {"nan", false}, {"", false},           {"1e400", false}};
    for (const auto &c : cases) {
        const std::string block = std::string("TXB") + c.length + "\n" AO "ab" AC "\n";
        FILE *f = std::tmpfile();
        std::fwrite(block.data(), 1, block.size(), f);
        std::rewind(f);
        char *text = Read_TXB_Block(f);
        std::fclose(f);
        EXPECT_EQ(text != nullptr, c.read) << c.length;
        if (text) {
            EXPECT_STREQ(text, "ab");
        }
        Free_Text(text);
    }
}

}  // namespace answer_numbers_test
