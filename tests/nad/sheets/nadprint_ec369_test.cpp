// EN 1993, EN 1996 and EN 1999 printouts of the active set: byte-exact output lists (code page
// 850) of fixture records, the 11-byte symbol cells, and the printed recommended values against
// the standards.

#include "nad/nadec3.h"
#include "nad/nadec69.h"
#include "nad/sheets/nadprint.h"
#include "nadprint_golden.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace nadprint_ec369_test {

namespace {

using nadtest::written;

class NadPrintEC369 : public nadsheettest::Sheets {
protected:
    NAD_EC3_Parameters &ec3() { return *Get_NAD_EC3_Parameters(); }
    NAD_EC6_Parameters &ec6() { return *Get_NAD_EC6_Parameters(); }
    NAD_EC9_Parameters &ec9() { return *Get_NAD_EC9_Parameters(); }
    void no_program()
    {
        NAD_Applications_Reset();
        Set_CurOb_Application_Number(0);
        Scan_NAD_Applications();
    }
    static std::string print(void (*printer)(FILE *)) { return written([printer](FILE *f) { printer(f); }); }
};

// A chapter-table row as the printouts lay it out: the cell, " = ", the value left-aligned in
// five characters, `gap` blanks and the meaning.
std::string row(const std::string &cell, const std::string &value, int gap, const std::string &meaning)
{
    std::string v = value;
    v.resize(std::max<size_t>(v.size(), 5), ' ');
    return cell + " = " + v + std::string(gap, ' ') + meaning;
}

size_t count(const std::string &text, const std::string &what)
{
    size_t n = 0;
    for (size_t p = 0; (p = text.find(what, p)) != std::string::npos; p += what.size()) ++n;
    return n;
}

TEST_F(NadPrintEC369, GoldenListsOfFixtureRecords)
{
    struct Case {
        const char *golden;
        void (*printer)(FILE *);
        int program;
        const char *masks;  // null: no program registered; "": registered without masks
        int national;       // record start values: 0 Eurocode, 1 national annex
        int ltb_apply_f, use_factor_f, kc_from_table;
    } cases[] = {
        // Every group of the five EN 1993 tables, Eurocode values, k_c from Table 6.6.
        {"ec3_all_eurocode.oli", Print_NAD_EC3, 0, nullptr, 0, 0, 0, 1},
        // EN 1993-1-1 with partial factors (accidental situation, no gamma_M2) and lateral-torsional
        // buckling with the factor f; the other standards' groups hidden.
        {"ec3_masked_factor_f.oli", Print_NAD_EC3, 100, "0 0 0 10001100000", 1, 1, 1, 0},
        // k_c given as a number.
        {"ec3_kc_value.oli", Print_NAD_EC3_1, 100, "0 0 0 00000100000", 0, 0, 0, 0},
        // Masonry for a masonry program without masks: all four partial factors.
        {"ec6_program94.oli", Print_NAD_EC6, 94, "", 1, 0, 0, 0},
        {"ec9_all.oli", Print_NAD_EC9, 0, nullptr, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.golden);
        if (c.masks)
            register_program(c.program, c.masks);
        else
            no_program();
        if (c.national) {
            Init_NAD_EC3_National(&ec3());
            Init_NAD_EC6_National(&ec6());
            Init_NAD_EC9_National(&ec9());
        } else {
            Init_NAD_EC3(&ec3());
            Init_NAD_EC6(&ec6());
            Init_NAD_EC9(&ec9());
        }
        ec3().ec3_1.ltb_apply_f = c.ltb_apply_f;
        ec3().ec3_1.use_factor_f = c.use_factor_f;
        ec3().ec3_1.kc_from_table = c.kc_from_table;
        nadprinttest::expect_golden(c.golden, print(c.printer));
    }
}

// A partial-factor symbol is gamma, the subscript markup, the index and the markup end, cut or
// padded to 11 bytes: "gamma M0" is 7 bytes and gets four blanks, "gamma M3,ser" fills the cell.
TEST_F(NadPrintEC369, SymbolCellsAreElevenBytes)
{
    no_program();
    Init_NAD_EC3(&ec3());
    Init_NAD_EC9(&ec9());
    const std::string steel = print(Print_NAD_EC3);
    const std::string aluminium = print(Print_NAD_EC9);
    struct Case {
        const std::string *text;
        const char *cell;  // 11 bytes, then " = "
    } cases[] = {
        {&steel, "\xC0\xCE\\M0\xCEr    "},
        {&steel, "\xC0\xCE\\M,fi\xCEr  "},
        {&steel, "\xC0\xCE\\M3,ser\xCEr"},
        {&steel, "\xC0\xCE\\M6,ser\xCEr"},
        {&aluminium, "\xC0\xCE\\Ms,ult\xCEr"},
        {&aluminium, "\xC0\xCE\\Mp\xCEr    "},
    };
    for (const Case &c : cases) {
        ASSERT_EQ(std::string(c.cell).size(), 11u);
        EXPECT_NE(c.text->find(std::string("\n              ") + c.cell + " = "), std::string::npos) << c.cell;
    }
    // The constant C of EN 1999 takes the 7 printed characters of such a cell.
    EXPECT_NE(aluminium.find("\n              C       = 1.20 "), std::string::npos);
}

// Recommended values: EN 1993-1-1 6.1(1) Note 2B (gamma_M0 1.00, gamma_M1 1.00, gamma_M2 1.25)
// and Table 5.1 (e0/L for elastic analysis, curves a0 to d: 1/350, 1/300, 1/250, 1/200, 1/150);
// EN 1993-1-8 Table 2.1 (gamma_M3 1.25, gamma_M3,ser 1.10, gamma_M7 1.10); EN 1993-1-9 Table 3.1
// (damage tolerant 1.00 / 1.15, safe life 1.15 / 1.35); EN 1999-1-1 6.1.3 (gamma_M1 1.10,
// gamma_M2 1.25), 8.1.1 Table 8.1 (gamma_Ma 3.0) and 6.2.1(5) (C = 1.2).
TEST_F(NadPrintEC369, PrintedDefaultsAreTheRecommendedValues)
{
    no_program();
    Init_NAD_EC3(&ec3());
    Init_NAD_EC9(&ec9());
    const std::string steel = print(Print_NAD_EC3);
    const std::string aluminium = print(Print_NAD_EC9);
    const std::string M0 = "\xC0\xCE\\M0\xCEr    ", M1 = "\xC0\xCE\\M1\xCEr    ", M2 = "\xC0\xCE\\M2\xCEr    ";
    const std::string MF = "\xC0\xCE\\Mf\xCEr", E0 = "e\xCE\\0\xCEr";
    struct Case {
        const std::string *text;
        std::string row;
    } cases[] = {
        {&steel, row(M0, "1.00", 15, "Querschnittsversagen")},
        {&steel, row(M1, "1.00", 15, "Stabilit\x84tsversagen")},
        {&steel, row(M2, "1.25", 15, "Bruchversagen infolge Zug")},
        {&steel, E0 + "/L = 1/350  " + E0 + "/L = 1/300    Knicklinie a0"},
        {&steel, E0 + "/L = 1/150  " + E0 + "/L = 1/100    Knicklinie d"},
        {&steel, row("\xC0\xCE\\M3\xCEr    ", "1.25", 15, "Gleitfestigkeit (Kat.C, GZT)")},
        {&steel, row("\xC0\xCE\\M3,ser\xCEr", "1.10", 15, "Gleitfestigkeit (Kat.B, GZG)")},
        {&steel, row("\xC0\xCE\\M7\xCEr    ", "1.10", 15, "Vorspannung hochfester Schrauben")},
        {&steel, MF + " = 1.00     " + MF + " = 1.15     Schadenstoleranz"},
        {&steel, MF + " = 1.15     " + MF + " = 1.35     Versagen ohne Vorank\x81ndigung"},
        // EN 1999-1-1 6.1.3(1): gamma_M1 covers cross-sections and instability; there is no
        // gamma_M0, and none is printed.
        {&aluminium, row(M1, "1.10", 15, "Querschnitts- und Stabilit\x84tsversagen")},
        {&aluminium, row(M2, "1.25", 15, "Bruchversagen infolge Zug")},
        {&aluminium, row("\xC0\xCE\\Ma\xCEr    ", "3.00", 15, "Geklebte Verbindungen")},
        {&aluminium, row("C      ", "1.20", 15, "Konstante, ANMERKUNG 2")},
    };
    for (const Case &c : cases) EXPECT_NE(c.text->find(c.row), std::string::npos) << c.row;
    EXPECT_EQ(aluminium.find(M0), std::string::npos) << aluminium;
}

// The same EN 1993-1-1 6.1(1) values as they reach the page (read back from the PDF's text).
TEST_F(NadPrintEC369, RenderedSteelFactorsAreTheRecommendedValues)
{
    if (!nadprinttest::have_pdftotext()) GTEST_SKIP() << "poppler-utils not installed";
    no_program();
    Init_NAD_EC3(&ec3());
    const QString text = nadprinttest::pdf_text(print(Print_NAD_EC3));
    // The index digit may come out as a subscript digit.
    const QString rows[] = {QStringLiteral("γM[0₀] = 1\\.00 Querschnittsversagen"),
                            QStringLiteral("γM[1₁] = 1\\.00 Stabilitätsversagen"),
                            QStringLiteral("γM[2₂] = 1\\.25 Bruchversagen infolge Zug")};
    for (const QString &row : rows) EXPECT_TRUE(text.contains(QRegularExpression(row))) << row.toStdString();
}

TEST_F(NadPrintEC369, VisibilityOfRowsAndTables)
{
    // EC6 without masks: the accidental and earthquake rows only for the masonry programs.
    struct Ec6 {
        int program;
        size_t gamma_lines;
    } ec6_cases[] = {{94, 4}, {100, 4}, {61, 2}};
    for (const Ec6 &c : ec6_cases) {
        register_program(c.program);
        Init_NAD_EC6(&ec6());
        EXPECT_EQ(count(print(Print_NAD_EC6), "\xC0\xCE\\M\xCEr = "), c.gamma_lines) << c.program;
    }
    // EC6 with masks and the main rows hidden: no heading over an empty table.
    register_program(100, "0 0 0 0 0 0 01");
    EXPECT_EQ(print(Print_NAD_EC6), "");

    // EC9 with every group hidden still documents the constant C.
    register_program(100, "0 0 0 0 0 0 0 0 0 000");
    const std::string aluminium = print(Print_NAD_EC9);
    EXPECT_NE(aluminium.find(" 6.2.1(5)     Beanspruchbark. d. Querschn.\n"), std::string::npos);
    EXPECT_EQ(aluminium.find("6.1.3(1)"), std::string::npos);
    EXPECT_EQ(aluminium.find("8.1.1(2)"), std::string::npos);

    // EC3: each sub-table only with its positions; the EN 1993-1-1 table only with a row of its
    // own (5.3.2, 6.1 or 6.3.2), never as a heading over an empty table.
    struct Ec3 {
        const char *mask;
        bool t1_1, t1_8, t1_5, t1_9, t6, t1_2;
    } ec3_cases[] = {
        {"10010000000", true, true, false, false, false, false},
        {"00010000000", false, false, false, false, false, false},
        {"00000011110", false, false, true, true, true, true},
        {"00000000001", true, false, false, false, false, false},
        {"00000100000", true, false, false, false, false, false},
    };
    for (const Ec3 &c : ec3_cases) {
        SCOPED_TRACE(c.mask);
        register_program(100, std::string("0 0 0 ") + c.mask);
        Init_NAD_EC3(&ec3());
        const std::string text = print(Print_NAD_EC3);
        EXPECT_EQ(text.find("EN 1993-1-1 (EC 3, Hochbau), NA ") != std::string::npos, c.t1_1);
        EXPECT_EQ(text.find("Kapitel") != std::string::npos,
                  c.t1_1 || c.t1_8 || c.t1_5 || c.t1_9 || c.t6 || c.t1_2);
        EXPECT_EQ(text.find("EN 1993-1-8") != std::string::npos, c.t1_8);
        EXPECT_EQ(text.find("EN 1993-1-5") != std::string::npos, c.t1_5);
        EXPECT_EQ(text.find("EN 1993-1-9") != std::string::npos, c.t1_9);
        EXPECT_EQ(text.find("EN 1993-6") != std::string::npos, c.t6);
        EXPECT_EQ(text.find("EN 1993-1-2") != std::string::npos, c.t1_2);
        EXPECT_EQ(count(text, "#SHOWTABLE"), count(text, "#END_OF_TEXT"));
    }
}

// Bow imperfections e0/L of both shipped sets as the page shows them (PDF text). The recommended
// set: EN 1993-1-1 Table 5.1, elastic 1/350 .. 1/150, plastic 1/300 .. 1/100. The German set:
// elastic per DIN EN 1993-1-1/NA Table NA.2 (a0 1/900, a 1/550, b 1/350, c 1/250, d 1/150), which
// NDP 5.3.2(3) allows for elastic analysis with the linear interaction only; plastic the
// recommended values of Table 5.1, and the page says which table each column comes from.
TEST_F(NadPrintEC369, ImperfectionsOfBothSetsAfterTheirTables)
{
    if (!nadprinttest::have_pdftotext()) GTEST_SKIP() << "poppler-utils not installed";
    const char *curves[5] = {"a0", "a", "b", "c", "d"};
    const int plastic[5] = {300, 250, 200, 150, 100};
    const struct {
        const char *set;
        int elastic[5];
        bool annex_note;
    } sets[] = {
        {"EC-Standardparameter", {350, 300, 250, 200, 150}, false},
        {"Deutschland", {900, 550, 350, 250, 150}, true},
    };
    for (const auto &c : sets) {
        SCOPED_TRACE(c.set);
        no_program();
        nadprinttest::activate_shipped_set(data, c.set);
        const QString text = nadprinttest::pdf_text(print(Print_NAD_EC3));
        for (int i = 0; i < 5; ++i) {
            const QString row = QStringLiteral("e[0₀]/L = 1/%1 e[0₀]/L = 1/%2 Knicklinie %3 ")
                                    .arg(c.elastic[i])
                                    .arg(plastic[i])
                                    .arg(QString::fromLatin1(curves[i]));
            EXPECT_TRUE(text.contains(QRegularExpression(row))) << row.toStdString() << "\n" << text.toStdString();
        }
        EXPECT_EQ(text.contains(QStringLiteral("elastisch nach Tab. NA.2 nur mit Schnittgrößen nach "
                                               "Elastizitätstheorie und linearer Interaktion nach Gl. (6.2)")),
                  c.annex_note);
        EXPECT_EQ(text.contains(QStringLiteral("plastisch nach Tab. 5.1")), c.annex_note);
    }
}

// Checks without a reference value on the records of both sets: a worse buckling curve never
// gets a smaller imperfection; plastic analysis never a smaller one than elastic analysis; and the
// German elastic values, which the annex derives from the imperfection factors alpha of
// EN 1993-1-1 Table 6.1, stay proportional to alpha (e0/L = alpha / about 118).
TEST(EC3Imperfections, OrderOfCurvesAndAnalysesAndTheGermanScale)
{
    NAD_EC3_Parameters recommended, german;
    Init_NAD_EC3(&recommended);
    Init_NAD_EC3_National(&german);
    for (const NAD_EC3_1_Parameters *p : {&recommended.ec3_1, &german.ec3_1}) {
        for (int i = 0; i < 5; ++i) {
            EXPECT_LE(p->e0_plastic[i], p->e0_elastic[i]) << i;
            if (i > 0) {
                EXPECT_LT(p->e0_elastic[i], p->e0_elastic[i - 1]) << i;
                EXPECT_LT(p->e0_plastic[i], p->e0_plastic[i - 1]) << i;
            }
        }
    }
    const double alpha[5] = {0.13, 0.21, 0.34, 0.49, 0.76};
    double lo = 1e9, hi = 0;
    for (int i = 0; i < 5; ++i) {
        const double scale = german.ec3_1.e0_elastic[i] * alpha[i];
        lo = std::min(lo, scale);
        hi = std::max(hi, scale);
    }
    EXPECT_LT(hi / lo, 1.08) << lo << " .. " << hi;
    // The German set has no plastic values of its own: those of the recommended set.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(german.ec3_1.e0_plastic[i], recommended.ec3_1.e0_plastic[i]);
}

TEST_F(NadPrintEC369, OddValuesNeverPrintNanAndKeepTheColumns)
{
    no_program();
    Init_NAD_EC3(&ec3());
    Init_NAD_EC6(&ec6());
    Init_NAD_EC9(&ec9());
    const double nan = std::numeric_limits<double>::quiet_NaN();
    ec3().ec3_1.gamma_M0 = nan;
    ec3().ec3_1.e0_elastic[0] = std::numeric_limits<double>::infinity();
    ec3().ec3_1.beta_LT = -0.75;
    ec3().ec3_8.gamma_M3 = 1e300;
    ec3().ec3_8.shear_lag_note = -5;
    ec6().gamma_M_sls = nan;
    ec9().C2 = -std::numeric_limits<double>::infinity();
    for (void (*printer)(FILE *) : {Print_NAD_EC3, Print_NAD_EC6, Print_NAD_EC9}) {
        const std::string text = print(printer);
        EXPECT_FALSE(nadprinttest::has_nonfinite_text(text));
        EXPECT_EQ(count(text, "#SHOWTABLE"), count(text, "#END_OF_TEXT"));
    }
    const std::string steel = print(Print_NAD_EC3);
    // A missing value keeps its cell width, so the meaning stays in its column.
    EXPECT_NE(steel.find(row("\xC0\xCE\\M0\xCEr    ", "-", 15, "Querschnittsversagen")), std::string::npos);
    EXPECT_NE(steel.find("e\xCE\\0\xCEr/L = 1/-    e\xCE\\0\xCEr/L = 1/300    Knicklinie a0"), std::string::npos);
    EXPECT_NE(steel.find(row("\xBB", "-0.75", 21, "Korrekturfaktor")), std::string::npos);
    EXPECT_NE(steel.find("Anmerkung -5 "), std::string::npos);
    EXPECT_NE(print(Print_NAD_EC9).find(row("C      ", "-", 15, "Konstante")), std::string::npos);
    // Null lists write nothing (and do not crash).
    for (void (*printer)(FILE *) : {Print_NAD_EC3, Print_NAD_EC3_1, Print_NAD_EC3_1_8, Print_NAD_EC3_1_5,
                                    Print_NAD_EC3_1_9, Print_NAD_EC3_6, Print_NAD_EC6, Print_NAD_EC9})
        printer(nullptr);
}

}  // namespace
}  // namespace nadprint_ec369_test
