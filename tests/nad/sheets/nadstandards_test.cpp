// Catalogue of standards: designations by code, form and edition, and title lines by code and set.

#include "nad/nadec2.h"
#include "nad/sheets/nadstandards.h"
#include "nad/nad_test_util.h"

#include <string>

namespace {

class NadStandards : public nadtest::Env {
protected:
    void TearDown() override
    {
        Set_Standards_Edition_Flag(1);
        nadtest::Env::TearDown();
    }
    static std::string des(unsigned code, int edition, int short_form)
    {
        return Get_Standard_Designation(code, edition, short_form);
    }
    static int count(unsigned code)
    {
        const char *lines[10] = {};
        return Get_Standard_Title(code, lines);
    }
};

TEST_F(NadStandards, DesignationFormsOfRepresentativeCodes)
{
    struct Case {
        unsigned code;
        const char *forms[4];  // long, long with edition, short, short with edition
    } cases[] = {
        {0, {"DIN 1045", "DIN 1045 (7.88)", "DIN 1045", "DIN 1045 (7.88)"}},
        // The correction note stands only in the long form.
        {1, {"DIN 1045-1", "DIN 1045-1 (7.01) mit Ber.2 (6.05)", "DIN 1045-1", "DIN 1045-1 (7.01)"}},
        {3, {"\x99NORM B 4700", "\x99NORM B 4700 (6.01)", "\x99N B 4700", "\x99N B 4700 (6.01)"}},
        {4, {"EN 1992-1-1 (EC 2, Hochbau)", "EN 1992-1-1 (EC 2, Hochbau, 1.11)", "EC 2", "EC 2 (1.11)"}},
        {13, {"EN 1993-1-8 (EC 3, Anschl\x81sse)", "EN 1993-1-8 (EC 3, Anschl\x81sse, 12.10)", "EC 3-1-8",
              "EC 3-1-8 (12.10)"}},
        {19, {"", "", "", ""}},  // EC5 has title lines but no designation
        {29, {"EN 1999-1-1 (EC 9)", "EN 1999-1-1 (EC 9, 3.14)", "EC 9-1-1", "EC 9-1-1 (3.14)"}},
        {32, {"EN 1991-1-2 (EC 1, Brandfall)", "EN 1991-1-2 (EC 1, Brandfall, 12.10)", "EC 1-1-2",
              "EC 1-1-2 (12.10)"}},
        {33, {"", "", "", ""}},
        {4000000000u, {"", "", "", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(des(c.code, 0, 0), c.forms[0]);
        EXPECT_EQ(des(c.code, 1, 0), c.forms[1]);
        EXPECT_EQ(des(c.code, 0, 1), c.forms[2]);
        EXPECT_EQ(des(c.code, 1, 1), c.forms[3]);
    }
    for (unsigned code : {14u, 15u, 17u, 18u, 19u, 20u, 28u, 30u})
        for (int form = 0; form < 4; ++form)
            EXPECT_EQ(des(code, form & 1, form >> 1), "") << code;
}

// Over all 33 codes and 4 forms, the newer edition changes exactly the edition forms of DIN
// 1045-1 and of the Fachberichte 101 to 104.
TEST_F(NadStandards, EditionSwitchChangesOnlyTheEditionFormsOfFiveCodes)
{
    std::string older[33][4], newer[33][4];
    for (unsigned c = 0; c < 33; ++c)
        for (int form = 0; form < 4; ++form)
            older[c][form] = des(c, form & 1, form >> 1);
    Set_Standards_Edition_Flag(0);
    for (unsigned c = 0; c < 33; ++c)
        for (int form = 0; form < 4; ++form)
            newer[c][form] = des(c, form & 1, form >> 1);
    for (unsigned c = 0; c < 33; ++c)
        for (int form = 0; form < 4; ++form) {
            const bool edition = form & 1;
            if (!edition || !(c == 1 || c == 2 || c == 5 || c == 6 || c == 7)) {
                EXPECT_EQ(newer[c][form], older[c][form]) << c << " " << form;
                continue;
            }
            if (c == 1) {
                EXPECT_EQ(newer[c][form], "DIN 1045-1 (8.08)");
            } else {
                std::string expect = older[c][form];
                expect.replace(expect.find("(3.03)"), 6, "(3.09)");
                EXPECT_EQ(newer[c][form], expect) << c;
            }
        }
    EXPECT_EQ(des(2, 1, 1), "DIN-Fb 102 (3.09)");
    EXPECT_EQ(des(7, 1, 0), "DIN-Fachbericht 104 (3.09)");
}

TEST_F(NadStandards, TitleLineCountsWithAndWithoutTheGermanAnnex)
{
    // Lines without / with the German national-annex lines, codes 0 to 33 (edition switch 1).
    const int without[34] = {3, 4, 1, 2, 3, 1, 0, 0, 2, 2, 3, 2, 4, 3, 1, 1, 4, 2, 2, 3, 3, 3, 3, 2, 2, 1, 2, 2, 3, 3, 2, 2, 2, 1};
    const int with[34] = {3, 4, 1, 2, 4, 1, 0, 0, 2, 2, 4, 3, 5, 4, 1, 1, 4, 2, 2, 6, 4, 4, 4, 3, 3, 1, 3, 3, 4, 5, 2, 3, 3, 1};
    Set_Active_NAD_Name("EC-Standardparameter");
    for (unsigned c = 0; c < 34; ++c) EXPECT_EQ(count(c), without[c]) << c;
    Set_Active_NAD_Name("Deutschland");
    for (unsigned c = 0; c < 34; ++c) EXPECT_EQ(count(c), with[c]) << c;
    Set_Standards_Edition_Flag(0);
    EXPECT_EQ(count(1), 3);
}

TEST_F(NadStandards, TitleLinesOfEurocode5AndUnknownCodes)
{
    const char *lines[10] = {};
    Set_Active_NAD_Name("Deutschland");
    ASSERT_EQ(Get_Standard_Title(19, lines), 6);
    EXPECT_STREQ(lines[0], "EN 1995-1-1, Eurocode 5: Bemessung und Konstruktion von Holzbauten -");
    EXPECT_STREQ(lines[2], "  Deutsche Fassung EN 1995-1-1:2004 + AC:2006 + A1:2008, Ausgabe Dezember 2010");
    EXPECT_STREQ(lines[3], "EN 1995-1-1/NA, Nationaler Anhang zur EN 1995-1-1, Ausgabe Dezember 2010");
    EXPECT_STREQ(lines[5], "  Teil 10: Erg\x84nzende Bestimmungen, Ausgabe Mai 2012");
    // Another set name that merely starts with the German one gets no annex lines.
    Set_Active_NAD_Name("Deutschland 2");
    EXPECT_EQ(Get_Standard_Title(19, lines), 3);
    // Above the catalogue: one empty line; a null array is refused.
    ASSERT_EQ(Get_Standard_Title(33, lines), 1);
    EXPECT_STREQ(lines[0], "");
    EXPECT_EQ(Get_Standard_Title(19, nullptr), 0);
}

}  // namespace
