// EN 1990 load-factor printout of the active set: byte-exact output lists (code page 850) of
// fixture records, where each record member lands, and the printed combination factors against
// EN 1990 Table A1.1 read back from the rendered PDF.

#include "nad/nadec0.h"
#include "nad/sheets/nadprint.h"
#include "nad/sheets/nadsheet_ec0.h"
#include "nadprint_golden.h"

#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <vector>

namespace {

using nadtest::written;

class NadPrintEC0 : public nadsheettest::Sheets {
protected:
    NAD_EC0_Parameters &record() { return *Get_NAD_EC0_Parameters(); }
    std::string print() { return written([](FILE *f) { Print_NAD_EC0(f); }); }
    // No registered program: every part shown, show-all state on.
    void no_program()
    {
        NAD_Applications_Reset();
        Set_CurOb_Application_Number(0);
        Scan_NAD_Applications();
    }
    // Every member n of the record holds n / 100, so the list shows which member stands where.
    void numbered_record()
    {
        for (int n = 1; n <= 383; ++n) *NAD_EC0_Member(&record(), n) = n / 100.0;
    }
};

std::vector<std::string> lines_of(const std::string &text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// The line that begins with prefix (after the blank every table line starts with).
std::string line_starting(const std::string &text, const std::string &prefix)
{
    for (const std::string &l : lines_of(text))
        if (l.compare(0, prefix.size(), prefix) == 0) return l;
    return "";
}

TEST_F(NadPrintEC0, GoldenListsOfFixtureRecords)
{
    struct Case {
        const char *golden;
        const char *masks;  // null: no program registered
        bool numbered;      // members numbered, else the record's start values
    } cases[] = {
        // Both parts, every member visible by its number (n / 100).
        {"ec0_all_numbered.oli", nullptr, true},
        // A registered program that uses only the bridge factors: the set heading comes first.
        {"ec0_bridges_registered.oli", "01 0 0 0 0 0", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.golden);
        if (c.masks)
            register_program(100, c.masks);
        else
            no_program();
        Init_NAD_EC0(&record());
        if (c.numbered) numbered_record();
        nadprinttest::expect_golden(c.golden, print());
    }
}

TEST_F(NadPrintEC0, RelevanceOfTheTwoParts)
{
    struct Case {
        const char *masks;
        bool buildings, bridges, set_heading;
    } cases[] = {
        {"00 0 0 0 0 0", false, false, false},
        {"10 0 0 0 0 0", true, false, false},
        {"01 0 0 0 0 0", false, true, true},
        {"11 0 0 0 0 0", true, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.masks);
        register_program(100, c.masks);
        const std::string text = print();
        if (!c.buildings && !c.bridges) {
            EXPECT_EQ(text, "");  // not even a title
            continue;
        }
        EXPECT_EQ(text.find("Lastfaktoren (Hochbau)") != std::string::npos, c.buildings);
        EXPECT_EQ(text.find("Lastfaktoren (Br\x81" "ckenbau)") != std::string::npos, c.bridges);
        EXPECT_EQ(text.find(" Nationale Anh\x84nge zu den Eurocodes\n") != std::string::npos, c.set_heading);
    }
    // Without a registered program the set heading is not written.
    no_program();
    EXPECT_EQ(print().find("Nationale Anh\x84nge"), std::string::npos);
}

// The record holds 15 pairs per bridge situation; the printout shows 12 of them: kinds 1 to 11
// and the temperature, never the construction stages (kind 12), the accidental action or the
// earthquake (kinds 14 and 15).
TEST_F(NadPrintEC0, BridgeTablesHaveTwelveRowsOutOfFifteenPairs)
{
    no_program();
    numbered_record();
    const std::string text = print();
    const size_t bridges = text.find("Lastfaktoren (Br\x81" "ckenbau)");
    ASSERT_NE(bridges, std::string::npos);
    int table = -1;
    int rows[4] = {0, 0, 0, 0};
    for (const std::string &l : lines_of(text.substr(bridges))) {
        if (l.find("Kombinationsbeiwerte") != std::string::npos) break;
        if (l.find("Teilsicherheitsfaktoren") != std::string::npos) ++table;
        double sup = 0, inf = 0;
        if (table < 0 || l.size() < 40 || std::sscanf(l.c_str() + 38, "%lf %lf", &sup, &inf) != 2) continue;
        // Situation s starts at member 105 + 30 s, two members per kind.
        const int member = (int)std::lround(sup * 100);
        EXPECT_EQ((int)std::lround(inf * 100), member + 1) << l;
        const int kind = (member - 105 - 30 * table) / 2;
        EXPECT_TRUE(kind >= 0 && (kind <= 10 || kind == 12)) << l;
        ++rows[table];
    }
    ASSERT_EQ(table, 3);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(rows[s], 12) << "situation " << s;
}

std::string padded(const char *name, size_t width)
{
    std::string s = std::string(" ") + name;
    s.resize(std::max(s.size(), width + 1), ' ');
    return s;
}

// LM 71, SW/0 and the horizontal earth pressure show the letter a for psi1 (the factor of the
// loaded tracks, printed below the table); their psi1 members 289, 292 and 313 never appear.
// Railway row r holds members 288 + 3 r to 290 + 3 r.
TEST_F(NadPrintEC0, RailwayRowsWithTheFactorA)
{
    no_program();
    numbered_record();
    const std::string text = print();
    struct Case {
        const char *name;
        const char *values;
    } cases[] = {
        {"LM 71", "  2.88   a    2.90"},
        {"SW/0", "  2.91   a    2.93"},
        {"Horizontaler Erddruck infolge", "  3.12   a    3.14"},
        {"SW/2", "  2.94  2.95  2.96"},
        {"Seitensto\xE1", "  3.03  3.04  3.05"},
        {"gr14 (Zentrifugalkraft/Seitensto\xE1)", "  3.27  3.28  3.29"},
        {"Allgemeine Lasten aus", "  3.63  3.64  3.65"},
    };
    for (const Case &c : cases) {
        const std::string name = padded(c.name, 34);
        EXPECT_EQ(line_starting(text, name + " "), name + c.values) << c.name;
    }
    for (const char *never : {"2.89", "2.92", "3.13"}) EXPECT_EQ(text.find(never), std::string::npos) << never;
    // The continuation line carries no values; the closing symbol rows hold records 26 to 30.
    EXPECT_EQ(line_starting(text, " \x9A" "berschreitung"), padded("\x9A" "berschreitung der Verkehrslasten", 34));
    // F_W** is padded to 40 bytes, the other symbol rows to 38: both print 34 characters.
    EXPECT_NE(text.find(padded("F\xCE\\W\xCE/**\xCEr   ", 40) + "  3.69  3.70  3.71\n"), std::string::npos);
    EXPECT_NE(text.find(padded("Q\xCE\\" "c\xCEr   ", 38) + "  3.78  3.79  3.80\n"), std::string::npos);
    // The factor a block prints members 381 to 383.
    EXPECT_NE(text.find(" \xCEHa \xCEr 3.81 wenn nur 1 Gleis belastet wird\n"), std::string::npos);
    EXPECT_NE(text.find("    3.83 wenn 3 oder mehrere Gleise gleichzeitig\n"), std::string::npos);
}

TEST_F(NadPrintEC0, OddValuesNeverPrintNanAndKeepTheColumns)
{
    no_program();
    Init_NAD_EC0(&record());
    const std::string before = line_starting(print(), " Wind                   ");
    record().psi_building[8][0] = std::numeric_limits<double>::quiet_NaN();
    record().psi_building[8][1] = std::numeric_limits<double>::infinity();
    record().psi_building[8][2] = -0.25;
    record().gamma_F_bridge[0][0][0] = 1e300;
    record().a_tracks[1] = -std::numeric_limits<double>::infinity();
    const std::string text = print();
    EXPECT_FALSE(nadprinttest::has_nonfinite_text(text));
    const std::string wind = line_starting(text, " Wind                   ");
    EXPECT_EQ(wind.size(), before.size());
    EXPECT_NE(wind.find("     -     - -0.25  0.00"), std::string::npos) << wind;
    EXPECT_NE(text.find("\n       - wenn 2 Gleise"), std::string::npos);
    // Every table is closed once.
    size_t opened = 0, closed = 0;
    for (size_t p = 0; (p = text.find("#SHOWTABLE", p)) != std::string::npos; ++p) ++opened;
    for (size_t p = 0; (p = text.find("#END_OF_TEXT", p)) != std::string::npos; ++p) ++closed;
    EXPECT_EQ(opened, closed);
    EXPECT_EQ(written([](FILE *) { Print_NAD_EC0(nullptr); }), "");
}

// What is printed is what the set holds: psi2 of categories A, B typed 0.325 was printed "0.33"
// (the paper above the value used). Values two decimals show exactly keep their two.
TEST_F(NadPrintEC0, CombinationFactorsPrintEveryDigitTheSetHolds)
{
    no_program();
    Init_NAD_EC0(&record());
    record().psi_building[0][0] = 0.7;
    record().psi_building[0][1] = 0.5;
    record().psi_building[0][2] = 0.325;
    record().psi_rail_bridge[0][0] = 0.8125;
    const std::string text = print();
    const std::string row = line_starting(text, " Wohn-, B\x81ror\x84ume");
    EXPECT_NE(row.find(" 0.70  0.50 0.325 "), std::string::npos) << row;
    EXPECT_EQ(row.find("0.33"), std::string::npos) << row;
    EXPECT_NE(line_starting(text, " LM 71").find("0.8125"), std::string::npos) << line_starting(text, " LM 71");
}

// Every table of every annex printout on the page: the converter cuts no line ("gekürzt") and
// the railway table's rows keep their psi0 and psi2 (the second column of the bridge tables at
// 9 cm lost them).
TEST_F(NadPrintEC0, AnnexPrintoutsFitThePageWithoutCuts)
{
    if (!nadprinttest::have_pdftotext()) GTEST_SKIP() << "poppler-utils not installed";
    for (const char *set : {"EC-Standardparameter", "Deutschland"}) {
        SCOPED_TRACE(set);
        no_program();
        nadprinttest::activate_shipped_set(data, set);
        // Values with more digits than two decimals widen their rows.
        record().psi_rail_bridge[13][0] = 0.8125;
        record().gamma_F_bridge[1][0][0] = 1.3555;
        record().gamma_F_building[1][0][0] = 1.0125;
        const std::string list = written([](FILE *f) {
            Print_NAD_EC0(f);
            Print_NAD_EC2(f);
            Print_NAD_EC3(f);
            Print_NAD_EC5(f);
            Print_NAD_EC6(f);
            Print_NAD_EC9(f);
        });
        QTemporaryDir dir;
        const std::string oli = dir.filePath("list.oli").toStdString();
        const std::string pdf = dir.filePath("list.pdf").toStdString();
        nadtest::write_file(oli, list);
        std::string report;
        ASSERT_EQ(OLI_Render_Pdf(oli.c_str(), pdf.c_str(), &report), 0) << report;
        EXPECT_EQ(report.find("gek\x81rzt"), std::string::npos) << report;
        EXPECT_EQ(report.find("gekürzt"), std::string::npos) << report;
        const QString text = nadprinttest::pdf_text(list);
        EXPECT_FALSE(text.contains(QStringLiteral("gekürzt"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("LM 71 0.80 a 0.00"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("gr14 (Zentrifugalkraft/Seitenstoß) 0.8125"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("1.3555"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("1.0125"))) << text.toStdString();
    }
}

// EN 1990:2002+A1, Annex A1, Table A1.1 (recommended psi0, psi1, psi2 for buildings), read back
// from the text of the rendered PDF. Rows the table has no entry for (settlements, other
// actions) and the psi2,E column are not checked here.
TEST_F(NadPrintEC0, PrintedBuildingFactorsAreThoseOfEN1990TableA11)
{
    if (!nadprinttest::have_pdftotext()) GTEST_SKIP() << "poppler-utils not installed";
    no_program();
    Init_NAD_EC0(&record());
    const QString text = nadprinttest::pdf_text(print());
    // Row name, category and psi0, psi1, psi2 of Table A1.1 (A/B, C/D, E, F, G, H, snow at most
    // and above 1000 m, wind, temperature).
    const QString rows[] = {
        QStringLiteral("Wohn-, Büroräume A, B 0.70 0.50 0.30"),
        QStringLiteral("Versammlungs-, Verkaufsräume C, D 0.70 0.70 0.60"),
        QStringLiteral("Lagerräume E 1.00 0.90 0.80"),
        QStringLiteral("Fahrzeuge bis 30 kN F 0.70 0.70 0.60"),
        QStringLiteral("Fahrzeuge bis 160 kN G 0.70 0.50 0.30"),
        QStringLiteral("Dächer H 0.00 0.00 0.00"),
        QStringLiteral("Schnee/Eis bis 1000 m ü.NN 0.50 0.20 0.00"),
        QStringLiteral("Schnee/Eis über 1000 m ü.NN 0.70 0.50 0.20"),
        QStringLiteral("Wind 0.60 0.20 0.00"),
        QStringLiteral("Temperatur 0.60 0.50 0.00"),
    };
    for (const QString &r : rows) EXPECT_TRUE(text.contains(r)) << r.toStdString();
    // The Greek letters reach the page as psi and gamma.
    EXPECT_TRUE(text.contains(QStringLiteral("ψ")));
    EXPECT_TRUE(text.contains(QStringLiteral("γ")));
}

}  // namespace

namespace {

// EN 1990:2002+A1, Annex A2, Table A2.1 (recommended psi0, psi1, psi2 for road bridges; a dash
// of the table is 0 in the record): every row of the printed table carries the action its
// values belong to, in both shipped sets (the German set keeps the recommended bridge factors).
TEST_F(NadPrintEC0, RoadBridgeRowsCarryTheActionsOfEN1990TableA21)
{
    if (!nadprinttest::have_pdftotext()) GTEST_SKIP() << "poppler-utils not installed";
    for (const char *set : {"EC-Standardparameter", "Deutschland"}) {
        SCOPED_TRACE(set);
        no_program();
        nadprinttest::activate_shipped_set(data, set);
        const QString text = nadprinttest::pdf_text(print());
        const QString rows[] = {
            QStringLiteral("gr1a Doppelachse 0.75 0.75 0.00"),
            QStringLiteral("gr1a Gleichmäßig verteilte Last 0.40 0.40 0.00"),
            QStringLiteral("gr1b (Einzelachse) 0.00 0.75 0.00"),
            QStringLiteral("Wind ständige Bemessungssituation 0.60 0.20 0.00"),
            QStringLiteral("Wind Bauausführung 0.80 0.00 0.00"),
            QStringLiteral("Wind F*W (mit Verkehr) 1.00 0.00 0.00"),
            QStringLiteral("Temperatureinwirkungen 0.60 0.60 0.50"),
            QStringLiteral("Schneelasten (Bauzeit) 0.80 0.00 0.00"),
            QStringLiteral("Lasten aus Bauausführung 1.00 0.00 1.00"),
        };
        for (const QString &r : rows) EXPECT_TRUE(text.contains(r)) << r.toStdString();
        // Neither the wind values under a thermal label nor F*_W under settlements, which
        // Table A2.1 does not list for road bridges.
        EXPECT_FALSE(text.contains(QStringLiteral("Temperatur 0.80"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Baugrundsetzungen 1.00 0.00 0.00")));
    }
}

// Every row of EN 1990:2002+A1, Annex A2, Table A2.1 (recommended psi0, psi1, psi2 for road
// bridges; a dash of the table is 0 in the record), for both shipped sets (the German set holds
// the recommended bridge factors, see the shipped-data test) and for a new set made from the
// defaults: gr1a pedestrian and cycle-track loads 0.40 / 0.40 / 0, gr2 and
// gr3 (pedestrian loads) 0 / 0 / 0, gr4 (LM4, crowd loading) 0 / 0.75 / 0, gr5 (LM3, special
// vehicles) 0 / 0 / 0. The group of special vehicles is load model 3 (EN 1991-2 Table 4.4a).
TEST_F(NadPrintEC0, RecommendedSetPrintsEveryRowOfEN1990TableA21)
{
    if (!nadprinttest::have_pdftotext()) GTEST_SKIP() << "poppler-utils not installed";
    const QString rows[] = {
        QStringLiteral("gr1a Doppelachse 0.75 0.75 0.00"),
        QStringLiteral("gr1a Gleichmäßig verteilte Last 0.40 0.40 0.00"),
        QStringLiteral("gr1a Geh- und Radwegbelastung 0.40 0.40 0.00"),
        QStringLiteral("gr1b (Einzelachse) 0.00 0.75 0.00"),
        QStringLiteral("gr2 (Horizontalkräfte) 0.00 0.00 0.00"),
        QStringLiteral("gr3 (Gehwegbelastung) 0.00 0.00 0.00"),
        QStringLiteral("gr4 (LM4 - Menschengedränge) 0.00 0.75 0.00"),
        QStringLiteral("gr5 (LM3 - Sonderfahrzeuge) 0.00 0.00 0.00"),
        QStringLiteral("Wind ständige Bemessungssituation 0.60 0.20 0.00"),
        QStringLiteral("Wind Bauausführung 0.80 0.00 0.00"),
        QStringLiteral("Wind F*W (mit Verkehr) 1.00 0.00 0.00"),
        QStringLiteral("Temperatureinwirkungen 0.60 0.60 0.50"),
        QStringLiteral("Schneelasten (Bauzeit) 0.80 0.00 0.00"),
        QStringLiteral("Lasten aus Bauausführung 1.00 0.00 1.00"),
    };
    for (const char *set : {"EC-Standardparameter", "Deutschland", static_cast<const char *>(nullptr)}) {
        SCOPED_TRACE(set ? set : "new set from the defaults");
        no_program();
        if (set)
            nadprinttest::activate_shipped_set(data, set);
        else
            Init_NAD_EC0(&record());
        const QString text = nadprinttest::pdf_text(print());
        for (const QString &r : rows) EXPECT_TRUE(text.contains(r)) << r.toStdString();
        // The old rows: gr3 with a frequent value of 0.40, gr4 without one, a load model 5.
        EXPECT_FALSE(text.contains(QStringLiteral("gr3 (Gehwegbelastung) 0.00 0.40")));
        EXPECT_FALSE(text.contains(QStringLiteral("Menschengedränge) 0.00 0.00")));
        EXPECT_FALSE(text.contains(QStringLiteral("LM5")));
    }
}

}  // namespace
