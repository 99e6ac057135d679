// Every text of the national-annex sheets and printouts decodes, through the program's code-page
// table, to the letters meant: a Greek letter written with the byte another code page gives it
// shows as something else (0xE7 as a thorn, 0xEE as a macron, 0xE1 as a sharp s standing alone).

#include "nadsheets_util.h"

#include "nad/nadset.h"
#include "nad/sheets/nadprint.h"
#include "nad/sheets/nadsheet_ec0.h"
#include "nad/sheets/nadsheet_ec2.h"
#include "nad/sheets/nadsheet_ec3.h"
#include "nad/sheets/nadsheet_ec5.h"
#include "nad/sheets/nadsheet_ec69.h"
#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace {

// The first misread sign of a decoded text: a thorn, a macron or a sharp s that follows no letter.
// Empty when there is none.
QString misread(const QString &s)
{
    for (int i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        if (c == 0x00FE || c == 0x00AF)
            return s;
        if (c == 0x00DF && (i == 0 || !s[i - 1].isLetter()))
            return s;
    }
    return QString();
}

TEST(NadSymbolCheck, FindsTheMisreadBytes)
{
    EXPECT_FALSE(misread(Codepage_Decode("von \xE7   ansetzen", -1)).isEmpty());
    EXPECT_FALSE(misread(Codepage_Decode("\xEE", -1)).isEmpty());
    EXPECT_FALSE(misread(Codepage_Decode("\xE1", -1)).isEmpty());
    EXPECT_TRUE(misread(Codepage_Decode("Schwei\xE1naht, au\xE1" "ergew\x94hnlich", -1)).isEmpty());
    EXPECT_TRUE(misread(Codepage_Decode("\xBC \xC5 \xBB \xC1 \xC0", -1)).isEmpty());
}

class NadSymbols : public nadsheettest::Sheets {
protected:
    void SetUp() override
    {
        Sheets::SetUp();
        NAD_EC0_Sheet_Reset();
        NAD_EC2_Sheet_Reset();
        NAD_EC3_Sheet_Reset();
        NAD_EC5_Sheet_Reset();
        NAD_EC69_Sheet_Reset();
    }
    void TearDown() override
    {
        Set_NAD_Show_All_Rules(0);
        NAD_EC0_Sheet_Reset();
        NAD_EC2_Sheet_Reset();
        NAD_EC3_Sheet_Reset();
        NAD_EC5_Sheet_Reset();
        NAD_EC69_Sheet_Reset();
        Sheets::TearDown();
    }
    // Builds a sheet, opens every closed group by its title box and builds it again, until all
    // are open; then checks every text item, label and inactive text. Returns how many it checked.
    int check_sheet(const char *name, const std::function<void(int)> &build)
    {
        const int a = open_area();
        for (int pass = 0; pass < 6; ++pass) {
            build(a);
            bool opened = false;
            for (int i = 0; i < View_Area_Item_Count(a); ++i) {
                const View_Area_Item *it = View_Area_Item_at(a, i);
                if (it->type == VA_CHECK_BOX && it->value && *it->value == 0 && it->text.compare(0, 3, "EN ") == 0) {
                    *it->value = 1;
                    opened = true;
                }
            }
            if (!opened)
                break;
        }
        int texts = 0;
        for (int i = 0; i < View_Area_Item_Count(a); ++i) {
            const View_Area_Item *it = View_Area_Item_at(a, i);
            for (const std::string *t : {&it->text, &it->text2}) {
                if (t->empty() || it->type == VA_NUMBER_FIELD || it->type == VA_PICTURE)
                    continue;
                ++texts;
                const QString bad = misread(Codepage_Decode(t->c_str(), static_cast<int>(t->size())));
                EXPECT_TRUE(bad.isEmpty()) << name << ": " << bad.toStdString();
            }
        }
        Delete_View_Area(a);
        return texts;
    }
};

TEST_F(NadSymbols, SheetTextsDecodeToTheirLetters)
{
    Set_NAD_Show_All_Rules(1);
    NAD_EC0_Parameters ec0{};
    NAD_EC2_Parameters ec2{};
    NAD_EC3_Parameters ec3{};
    NAD_EC5_Parameters ec5{};
    NAD_EC6_Parameters ec6{};
    NAD_EC9_Parameters ec9{};
    Init_NAD_EC0(&ec0);
    Init_NAD_EC2(&ec2);
    Init_NAD_EC3(&ec3);
    Init_NAD_EC5(&ec5);
    Init_NAD_EC6(&ec6);
    Init_NAD_EC9(&ec9);
    // The masonry program shows the accidental rows of EN 1996 as well.
    for (int program : {150, 94}) {
        SCOPED_TRACE(program);
        register_program(program);
        Set_NAD_Show_All_Rules(1);
        EXPECT_GT(check_sheet("EN 1990", [&](int a) { NAD_EC0_Sheet(a, &ec0, 1); }), 0);
        EXPECT_GT(check_sheet("EN 1992", [&](int a) { NAD_EC2_Sheet(a, &ec2, 1); }), 0);
        EXPECT_GT(check_sheet("EN 1993", [&](int a) { NAD_EC3_Sheet(a, &ec3, 1); }), 20);
        for (int national : {0, 1}) {
            ec5.national_annex = national;
            EXPECT_GT(check_sheet("EN 1995", [&](int a) { NAD_EC5_Sheet(a, &ec5, 1); }), 0);
        }
        EXPECT_GT(check_sheet("EN 1996", [&](int a) { NAD_EC6_Sheet(a, &ec6, 1); }), 0);
        EXPECT_GT(check_sheet("EN 1999", [&](int a) { NAD_EC9_Sheet(a, &ec9, 1); }), 0);
    }
}

// The EN 1993 sheet's symbols are the letters of the printout: chi of chi_LT, lambda_LT,0, beta
// and eta.
TEST_F(NadSymbols, EC3SheetWritesTheGreekBytesOfThePrintout)
{
    Set_NAD_Show_All_Rules(1);
    NAD_EC3_Parameters ec3{};
    Init_NAD_EC3(&ec3);
    std::vector<std::string> texts;
    check_sheet("EN 1993", [&](int a) {
        NAD_EC3_Sheet(a, &ec3, 1);
        texts.clear();
        for (int i = 0; i < View_Area_Item_Count(a); ++i)
            texts.push_back(View_Area_Item_at(a, i)->text);
    });
    auto has = [&](const std::string &t) {
        for (const std::string &s : texts)
            if (s == t)
                return true;
        return false;
    };
    EXPECT_TRUE(has("von \xBC"));
    // The subscript LT follows the letter and "ansetzen" follows the subscript without running
    // into either: fixed metric, text font 4098 with 5 pixels a character, "von chi" 25 wide.
    int a = open_area();
    NAD_EC3_Sheet(a, &ec3, 1);
    int von = -1, lt = -1, rest = -1;
    for (int i = 0; i < View_Area_Item_Count(a); ++i) {
        const View_Area_Item *it = View_Area_Item_at(a, i);
        if (it->text == "von \xBC")
            von = i;
        else if (von >= 0 && lt < 0 && it->text == "LT")
            lt = i;
        else if (it->text == "ansetzen")
            rest = i;
    }
    ASSERT_TRUE(von >= 0 && lt >= 0 && rest >= 0);
    EXPECT_EQ(View_Area_Item_at(a, von)->x0, 206);
    EXPECT_EQ(View_Area_Item_at(a, lt)->x0, 206 + 25 + 1);
    EXPECT_EQ(View_Area_Item_at(a, rest)->x0, 206 + 25 + 10 + 5);
    Delete_View_Area(a);
    EXPECT_TRUE(has("\xC5"));
    EXPECT_TRUE(has("\xBB"));
    EXPECT_TRUE(has("\xC1"));
    EXPECT_EQ(Codepage_Decode("\xBC\xC5\xBB\xC1", -1), QString::fromUtf8("\xCF\x87\xCE\xBB\xCE\xB2\xCE\xB7"));
}

TEST_F(NadSymbols, PrintoutsDecodeToTheirLetters)
{
    for (bool national : {false, true}) {
        NAD_Applications_Reset();
        Set_CurOb_Application_Number(0);
        Scan_NAD_Applications();
        if (national) {
            Init_NAD_EC3_National(Get_NAD_EC3_Parameters());
            Init_NAD_EC6_National(Get_NAD_EC6_Parameters());
            Init_NAD_EC9_National(Get_NAD_EC9_Parameters());
        } else {
            Init_NAD_EC3(Get_NAD_EC3_Parameters());
            Init_NAD_EC6(Get_NAD_EC6_Parameters());
            Init_NAD_EC9(Get_NAD_EC9_Parameters());
        }
        struct Printer {
            const char *name;
            void (*print)(FILE *);
        } printers[] = {{"EN 1990", Print_NAD_EC0}, {"EN 1992", Print_NAD_EC2}, {"EN 1993", Print_NAD_EC3},
                        {"EN 1995", Print_NAD_EC5}, {"EN 1996", Print_NAD_EC6}, {"EN 1999", Print_NAD_EC9}};
        for (const Printer &p : printers) {
            const std::string list = nadtest::written([&](FILE *f) { p.print(f); });
            EXPECT_GT(list.size(), 100u) << p.name;
            size_t start = 0;
            while (start < list.size()) {
                size_t end = list.find('\n', start);
                if (end == std::string::npos)
                    end = list.size();
                const QString line = Codepage_Decode(list.data() + start, static_cast<int>(end - start));
                const QString bad = misread(line);
                EXPECT_TRUE(bad.isEmpty()) << p.name << ": " << bad.toStdString();
                start = end + 1;
            }
        }
    }
}

}  // namespace
