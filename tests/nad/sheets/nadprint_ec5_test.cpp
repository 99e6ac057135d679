// EN 1995 printout of the active set: byte-exact output lists (code page 850) of fixture records,
// and the values it prints against EN 1995-1-1.

#include "materials/matfaktoren.h"
#include "materials/materialtyp.h"
#include "nad/nadec5.h"
#include "nad/sheets/nadprint.h"
#include "nad/sheets/nadsheet_ec5.h"
#include "nadprint_golden.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace nadprint_ec5_test {

namespace {

using nadtest::written;

#define KCR_TEXT "k\xCE\\cr\xCEr"

const std::string kGolden = std::string(DECK61_SOURCE_DIR) + "/tests/nad/sheets/golden/";

class NadPrintEC5 : public nadsheettest::Sheets {
protected:
    NAD_EC5_Parameters &record()
    {
        NAD_EC5_Parameters *p = Get_NAD_EC5_Parameters();
        return *p;
    }
    std::string print() { return written([](FILE *f) { Print_NAD_EC5(f); }); }
    // Compares with the reviewed golden list; DECK61_WRITE_GOLDEN=1 writes it instead.
    void expect_golden(const std::string &name, const std::string &text)
    {
        const std::string path = kGolden + name;
        if (std::getenv("DECK61_WRITE_GOLDEN")) nadtest::write_file(path, text);
        ASSERT_TRUE(nadtest::exists(path)) << path;
        EXPECT_EQ(text, nadtest::read_file(path)) << name;
    }
};

TEST_F(NadPrintEC5, GoldenListsOfFixtureRecords)
{
    struct Case {
        const char *golden;
        const char *masks;  // EC5 mask word (sixth); null: every group
        int national, kcr_rule;
    } cases[] = {
        {"ec5_all_na0_kcr1.oli", nullptr, 0, 1},
        {"ec5_all_na1_kcr2.oli", nullptr, 1, 2},
        {"ec5_no_p0_na1_kcr1.oli", "0 0 0 0 0 011111111", 1, 1},
        {"ec5_p8_alone.oli", "0 0 0 0 0 000000001", 1, 1},
        // Crack-factor group hidden: the chapter table's box follows the record's rule.
        {"ec5_chapter_only_na1_kcr1.oli", "0 0 0 0 0 000000010", 1, 1},
        {"ec5_chapter_only_na1_kcr2.oli", "0 0 0 0 0 000000010", 1, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.golden);
        register_program(100, c.masks ? c.masks : "");
        Init_NAD_EC5(&record());
        record().national_annex = c.national;
        record().kcr_rule = c.kcr_rule;
        record().table_NA1 = 1;
        record().wnet_combination = c.national ? 2 : 1;
        expect_golden(c.golden, print());
    }
}

// With the crack-factor group hidden a rule-1 set must not be documented with the
// grade-dependent annex rule.
TEST_F(NadPrintEC5, HiddenCrackFactorGroupPrintsTheRecordsRule)
{
    register_program(100, "0 0 0 0 0 000000010");
    Init_NAD_EC5(&record());
    record().national_annex = 1;
    record().kcr_rule = 1;
    std::string text = print();
    EXPECT_NE(text.find("k\xCE\\cr\xCEr = 0.67   f\x81r Voll- und Brettschichtholz"), std::string::npos);
    EXPECT_EQ(text.find("2.0/fv,k"), std::string::npos);
    record().kcr_rule = 2;
    text = print();
    EXPECT_NE(text.find("2.0/fv,k"), std::string::npos);
}

// The crack factors the shear check takes are the set's stored ones (the material functions read
// kcr_solid_glulam and kcr_other under either rule), so the box prints those, once per page. The
// cases: EN 1995-1-1 6.1.7(2) recommends 0.67 / 1.00; a user set edited to 1.00 for solid timber
// (shear resistance 1.49 times the recommended one) must say 1.00; under the German grade rule
// (DIN EN 1995-1-1/NA, NCI to 6.1.7) the hardwood and "other" rows are the stored values too.
TEST_F(NadPrintEC5, CrackFactorBoxPrintsTheStoredValuesOnce)
{
    struct Case {
        const char *what;
        const char *masks;  // null: every group
        int national, rule;
        double solid, other;
        std::vector<std::string> lines;
    } cases[] = {
        {"recommended values, every group", nullptr, 0, 1, 0.67, 1.0,
         {KCR_TEXT " = 0.67   f\x81r Voll- und Brettschichtholz\n", KCR_TEXT " = 1.00   sonst"}},
        {"edited to 1.0, every group", nullptr, 0, 1, 1.0, 1.0,
         {KCR_TEXT " = 1.00   f\x81r Voll- und Brettschichtholz\n", KCR_TEXT " = 1.00   sonst"}},
        {"edited, chapter table only", "0 0 0 0 0 000000010", 0, 1, 0.8, 0.9,
         {" " KCR_TEXT " = 0.80   f\x81r Voll- und Brettschichtholz\n", " " KCR_TEXT " = 0.90   sonst"}},
        {"national set, rule 1", nullptr, 1, 1, 0.75, 0.95,
         {KCR_TEXT " = 0.75   f\x81r Voll- und Brettschichtholz\n", KCR_TEXT " = 0.95   sonst"}},
        {"grade rule, edited rows", nullptr, 1, 2, 0.6, 0.9,
         {" " KCR_TEXT " = 2.0/fv,k   f\x81r Nadelholz\n", " " KCR_TEXT " = 0.60       f\x81r Laubholz\n",
          " " KCR_TEXT " = 2.5/fv,k   f\x81r Brettschichtholz\n", " " KCR_TEXT " = 0.90       sonst\n"}},
        {"grade rule, chapter table only", "0 0 0 0 0 000000010", 1, 2, 0.67, 1.0,
         {" " KCR_TEXT " = 0.67       f\x81r Laubholz\n", " " KCR_TEXT " = 1.00       sonst\n"}},
        // A rule number the shear check does not know falls back to the two values there.
        {"unknown rule 0", nullptr, 1, 0, 0.7, 0.8,
         {KCR_TEXT " = 0.70   f\x81r Voll- und Brettschichtholz\n", KCR_TEXT " = 0.80   sonst"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        register_program(100, c.masks ? c.masks : "");
        Init_NAD_EC5(&record());
        record().national_annex = c.national;
        record().kcr_rule = c.rule;
        record().kcr_solid_glulam = c.solid;
        record().kcr_other = c.other;
        const std::string text = print();
        for (const std::string &line : c.lines) EXPECT_NE(text.find(line), std::string::npos) << line << text;
        size_t boxes = 0;
        for (size_t p = 0; (p = text.find(" Rissfaktor\n", p)) != std::string::npos; ++p) ++boxes;
        EXPECT_EQ(boxes, 1u) << text;
        const bool grade_rule = c.rule == 2;
        EXPECT_EQ(text.find("2.0/fv,k") != std::string::npos, grade_rule);
        if (c.solid != 0.67) {
            EXPECT_EQ(text.find("0.67"), std::string::npos) << text;
        }
    }
}

// EN 1995-1-1 Table 3.1 (k_mod, solid timber) and Table 3.2 (k_def, solid timber) as printed.
TEST_F(NadPrintEC5, DefaultsPrintTheValuesOfEurocode5Tables31And32)
{
    register_program(100);
    Init_NAD_EC5(&record());
    const std::string text = print();
    for (const char *row : {"sehr kurz  1.10  1.10  0.90\n", " kurz       0.90  0.90  0.70\n",
                            " mittel     0.80  0.80  0.65\n", " lange      0.70  0.70  0.55\n",
                            "ndig    0.60  0.60  0.50\n", "def\xCEr =     0.60  0.80  2.00\n"})
        EXPECT_NE(text.find(row), std::string::npos) << row;
}

// The material functions take k_mod and k_def from EN 1995-1-1 Tables 3.1 and 3.2 themselves
// (neither is a nationally determined parameter) and no check reads the set's deflection limits.
// So a set whose stored rows were edited (k_mod rows reversed, k_def 0, limits l/123) still
// prints the tables' values, and prints no deflection limits as if they were in force.
TEST_F(NadPrintEC5, FactorTablesPrintWhatTheDesignTakes)
{
    // EN 1995-1-1 Table 3.1, solid timber / glulam / LVL / plywood, service classes 1, 2, 3.
    const char *const kmod_rows[5] = {"ndig    0.60  0.60  0.50\n", " lange      0.70  0.70  0.55\n",
                                      " mittel     0.80  0.80  0.65\n", " kurz       0.90  0.90  0.70\n",
                                      " sehr kurz  1.10  1.10  0.90\n"};
    // EN 1995-1-1 Table 3.2, solid timber: 0.60, 0.80, 2.00; the row has no load-duration header.
    const std::string kdef_block = " Verformungsbeiwerte\n2 0 -1 -1 1\n 10\n            Nutzungsklasse\n"
                                   "             1     2     3\n k\xCE\\def\xCEr =     0.60  0.80  2.00\n";
    for (int national : {0, 1}) {
        SCOPED_TRACE(national);
        register_program(100);
        Init_NAD_EC5(&record());
        record().national_annex = national;
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 3; ++c) record().kmod[r][c] = 0.3 + 0.1 * (4 - r);
        for (double &k : record().kdef) k = 0;
        for (auto &row : record().w_limit) row[0] = row[1] = 123;
        const std::string text = print();
        for (int r = 0; r < 5; ++r) {
            EXPECT_NE(text.find(kmod_rows[r]), std::string::npos) << kmod_rows[r] << text;
            // The printed value is the one the design gets for C24 in service class 1.
            double k = 0;
            ASSERT_EQ(Mat_kmod(MAT_NADELHOLZ, 5, 1, r, &k, nullptr), 1);
            char cell[16];
            std::snprintf(cell, sizeof cell, "%.2f", k);
            EXPECT_NE(std::string(kmod_rows[r]).find(cell), std::string::npos) << r;
        }
        EXPECT_NE(text.find(kdef_block), std::string::npos) << text;
        EXPECT_EQ(text.find("123"), std::string::npos);
        EXPECT_EQ(text.find("Verformungsgrenzwerte"), std::string::npos);
        EXPECT_EQ(text.find("0.00  0.00  0.00"), std::string::npos);
    }
}

// The partial factors as the signed page shows them, read back from the rendered PDF: the
// recommended set prints EN 1995-1-1 Table 2.3 (glulam 1.25) in the material table and in the
// chapter table "Tab. 2.3"; the German set prints its annex's 1.30 for glulam (DIN EN 1995-1-1/NA,
// NDP 2.4.1(1)P) and never claims the recommended value.
TEST_F(NadPrintEC5, PrintedPartialFactorsAreThoseOfTable2_3)
{
    if (!nadprinttest::have_pdftotext()) GTEST_SKIP() << "poppler-utils not installed";
    struct Row {
        const char *name;
        const char *recommended, *german;
    } rows[] = {
        {"Vollholz", "1.30", "1.30"},
        {"Brettschichtholz", "1.25", "1.30"},
        {"LVL, Sperrholz, OSB", "1.20", "1.30"},
        {"Spanplatten", "1.30", "1.30"},
        {"Harte Faserplatten", "1.30", "1.30"},
        {"Mittelharte Faserplatten", "1.30", "1.30"},
        {"MDF-Faserplatten", "1.30", "1.30"},
        {"Weiche Faserplatten", "1.30", "1.30"},
        {"Verbindungen", "1.30", "1.30"},
        {"Nagelplatten", "1.25", "1.25"},
    };
    for (const char *set : {"EC-Standardparameter", "Deutschland"}) {
        SCOPED_TRACE(set);
        const bool german = std::string(set) == "Deutschland";
        register_program(100);
        nadprinttest::activate_shipped_set(data, set);
        const QString text = nadprinttest::pdf_text(print());
        const QString glulam = german ? QStringLiteral("1.30") : QStringLiteral("1.25");
        EXPECT_TRUE(text.contains(QStringLiteral("Brettschichtholz ") + glulam)) << "material table: " << text.toStdString();
        for (const Row &r : rows) {
            const QString row = QStringLiteral("= %1 %2").arg(QString::fromLatin1(german ? r.german : r.recommended),
                                                            QString::fromLatin1(r.name));
            EXPECT_TRUE(text.contains(row)) << "Tab. 2.3: " << row.toStdString();
        }
        EXPECT_EQ(text.contains(QStringLiteral("1.25 Brettschichtholz")), !german);
        EXPECT_EQ(text.contains(QStringLiteral("Brettschichtholz 1.25")), !german);
        // Table 2.3 has no cross-laminated timber row: the set's value (1.30 in both sets) is
        // printed under the block "Tab. 2.3" only with the words that it is not from there.
        EXPECT_TRUE(text.contains(QStringLiteral("= 1.30 Brettsperrholz (nicht in Tab. 2.3)"))) << text.toStdString();
        EXPECT_EQ(text.count(QStringLiteral("Brettsperrholz")),
                  text.count(QStringLiteral("Brettsperrholz (nicht in Tab. 2.3)")));
    }
}

// What is printed is what the set holds and the design uses: a partial factor typed with more
// digits than the table's two decimals is printed with all of them (glulam 1.255 was printed
// "1.25" in the material table and in the Tab. 2.3 block), and a value two decimals show
// exactly keeps its two (solid timber 1.30).
TEST_F(NadPrintEC5, PartialFactorsPrintEveryDigitTheSetHolds)
{
    struct Case {
        double glulam;
        const char *text;
    } cases[] = {{1.255, "1.255"}, {1.2345678, "1.2345678"}, {1.35, "1.35"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        register_program(100);
        Init_NAD_EC5(&record());
        record().gamma_M_glulam = c.glulam;
        record().gamma_M_solid = 1.3;
        const std::string text = print();
        const std::string table_row = std::string("Brettschichtholz   ") + c.text;
        const size_t at = text.find(table_row);
        ASSERT_NE(at, std::string::npos) << text;
        EXPECT_TRUE(text[at + table_row.size()] == '\r' || text[at + table_row.size()] == '\n');
        EXPECT_NE(text.find(std::string(" = ") + c.text + " "), std::string::npos);
        EXPECT_NE(text.find("Vollholz           1.30"), std::string::npos);
    }
}

// Only the German set claims the German annex: the recommended values of EN 1995-1-1 are headed
// by the standard alone and print the buckling factor without the annex's clause.
TEST_F(NadPrintEC5, OnlyTheGermanSetClaimsTheGermanAnnex)
{
    for (const char *set : {"EC-Standardparameter", "Deutschland"}) {
        SCOPED_TRACE(set);
        const bool german = std::string(set) == "Deutschland";
        register_program(100);
        nadprinttest::activate_shipped_set(data, set);
        const std::string text = print();
        EXPECT_EQ(text.find("DIN EN 1995-1-1 und DIN EN 1995-1-2") != std::string::npos, german);
        EXPECT_EQ(text.find("NCI") != std::string::npos, german);
        EXPECT_NE(text.find("EN 1995-1-1 und "), std::string::npos);
        EXPECT_NE(text.find(" Faktor "), std::string::npos);
    }
}

TEST_F(NadPrintEC5, OddValuesNeverPrintNanAndBlocksStayBalanced)
{
    register_program(100);
    Init_NAD_EC5(&record());
    record().gamma_M_solid = std::numeric_limits<double>::quiet_NaN();
    record().kmod[0][0] = -std::numeric_limits<double>::infinity();
    record().w_limit[0][0] = 1e300;
    record().kcr_rule = -7;
    const std::string text = print();
    EXPECT_EQ(text.find("nan"), std::string::npos);
    EXPECT_EQ(text.find("inf"), std::string::npos);
    // Every block the printout opens is closed once: no stray text end that the viewer rejects.
    size_t opened = 0, closed = 0, boxes = 0;
    for (size_t p = 0; (p = text.find("#SHOWTABLE", p)) != std::string::npos; ++p) ++opened;
    for (size_t p = 0; (p = text.find("#END_OF_TEXT", p)) != std::string::npos; ++p) ++closed;
    for (size_t p = 0; (p = text.find("0 0 0 0 0\n", p)) != std::string::npos; ++p) ++boxes;  // self-closing boxes
    EXPECT_EQ(opened, closed + boxes);
    EXPECT_EQ(written([](FILE *) { Print_NAD_EC5(nullptr); }), "");
}

}  // namespace
}  // namespace nadprint_ec5_test
