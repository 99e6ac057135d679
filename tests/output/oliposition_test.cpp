#include "output/oliposition.h"

#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include "byte_mutation_scan.h"

namespace {

struct PositionCase {
    const char *content;
    int result;
    const char *number;
    const char *name;
};

TEST(PositionFile, ThreeLinesOrNumberColonName)
{
    const PositionCase cases[] = {
        {"Titel\n12\nDecke EG\n", 0, "12", "Decke EG"},
        {"Titel\r\n12\r\nDecke EG\r\n", 0, "12", "Decke EG"},
        {"12:Decke EG\n", 0, "12", "Decke EG"},
        // A refused file gives no value: two lines, four, a zero byte.
        {"Titel\n12\n", 1, "", ""},
        {"Titel\n12\nDecke EG\nDach\n", 1, "", ""},
        {"Titel\n12\nDecke EG\n\r\n\n", 0, "12", "Decke EG"},
        {"Titel\n1234567890\nName\n", 0, "123456", "Name"},
        {"T\n1\n"
         "12345678901234567890123456789012345678901234567890XYZ\n",
         0, "1", "12345678901234567890123456789012345678901234567890"},
        {"", 1, "", ""},
        // An editor's UTF-8 without a byte-order mark is brought into the header's Windows 8-bit
        // code page ("Fußboden", "Küche" once came out as "FuÃŸboden", "KÃ¼che").
        {"T\n1\nFu\xC3\x9F" "boden K\xC3\xBC" "che\n", 0, "1", "Fu\xDF" "boden K\xFC" "che"},
        {"T\n1\nFu\xDF" "boden\n", 0, "1", "Fu\xDF" "boden"},
        {"T\n\xC3\xA4" "1\nX\n", 0, "\xE4" "1", "X"},
    };
    QTemporaryDir dir;
    std::string path = dir.filePath("P_01.txt").toStdString();
    // A name line cut at 100 bytes inside its last character: the broken character is dropped,
    // and the rest is still UTF-8.
    const std::string lang = "T\n1\nK\xC3\xBC" "che" + std::string(93, 'a') + "\xC3\xA4\n";
    const std::string lang_name = "K\xFC" "che" + std::string(45, 'a');
    const PositionCase geschnitten = {lang.c_str(), 0, "1", lang_name.c_str()};
    std::vector<PositionCase> alle(std::begin(cases), std::end(cases));
    alle.push_back(geschnitten);
    for (const PositionCase &c : alle) {
        FILE *f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs(c.content, f);
        std::fclose(f);
        EXPECT_EQ(Read_Position_File(path.c_str()), c.result) << c.content;
        EXPECT_STREQ(Oli_Position_Number(), c.number) << c.content;
        EXPECT_STREQ(Oli_Position_Name(), c.name) << c.content;
    }
    EXPECT_EQ(Read_Position_File((path + ".missing").c_str()), 1);
    EXPECT_STREQ(Oli_Position_Number(), "");
    EXPECT_EQ(Read_Position_File(nullptr), 1);
}

// Every single damaged byte of a position file (each form, with CR LF and LF line ends), in the
// strong scan's bytes: the file is refused and gives no value, or its number and name are those of
// the sound file. Both are free text: a damaged byte inside one changes that text as a user's
// typing would, so the text of the line the byte lies in is left out of the comparison (in the
// one-line form "number:name" both stand in that line). A lost line end put the name in the
// number's place, an added one the title's second half.
TEST(PositionFile, ADamagedByteChangesNoValueOfAnotherLine)
{
    struct Form {
        std::string text;
        int number_line, name_line;
    } forms[] = {
        {"Titel\r\n12a\r\nDecke \x81" "ber EG\r\n", 1, 2},
        {"Positionsangabe\n7b\nDach\n", 1, 2},
        {"12a:Decke EG\r\n", 0, 0},
    };
    QTemporaryDir dir;
    const std::string path = dir.filePath("P_01.txt").toStdString();
    auto read = [&](const std::string &text, int &result, std::string &number, std::string &name) {
        FILE *f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
        result = Read_Position_File(path.c_str());
        number = Oli_Position_Number();
        name = Oli_Position_Name();
    };
    struct Value {
        std::string value;
        int line;
    };
    // The values of a header read, without the text of the damaged line.
    const auto values = [](const Form &form, const std::string &number, const std::string &name, int damaged) {
        std::map<std::string, Value> v;
        if (form.number_line != damaged)
            v["number"] = {number, form.number_line};
        if (form.name_line != damaged)
            v["name"] = {name, form.name_line};
        return v;
    };
    for (const Form &form : forms) {
        int result = -1;
        std::string number, name;
        read(form.text, result, number, name);
        ASSERT_EQ(result, 0) << form.text;
        ASSERT_FALSE(number.empty());
        std::vector<std::string> findings;
        std::size_t misread = 0, all = 0;
        byte_mutation::fuer_jede_starke_mutation(form.text, [&](const byte_mutation::Mutant &m) {
            ++all;
            int r = -1;
            std::string n, a;
            read(m.text, r, n, a);
            if (r != 0) {
                EXPECT_EQ(n, "") << m.beschreibung();
                EXPECT_EQ(a, "") << m.beschreibung();
                return;
            }
            if (byte_mutation::werte_geaendert(m, values(form, number, name, m.zeile), values(form, n, a, m.zeile),
                                               findings))
                ++misread;
        });
        EXPECT_EQ(misread, 0u) << byte_mutation::zusammenfassung(findings, misread, all);
    }
}

}  // namespace
