// The EN 1990 load-factor printout of the active national-annex set.

#include "nad/sheets/nadprint.h"

#include "nad/nadapp.h"
#include "nad/nadec0.h"
#include "nad/nadset.h"
#include "nad/sheets/nadprint_cell.h"
#include "platform/oli_layout.h"

#include <string>

// Symbols with the output list's subscript markup (gamma 0xC0, psi 0xD2).
#define G_FSUP "\xC0\xCE\\Fsup\xCEr"
#define G_FINF "\xC0\xCE\\Finf\xCEr"
#define PSI_0 "\xD2\xCE\\0\xCEr"
#define PSI_1 "\xD2\xCE\\1\xCEr"
#define PSI_2 "\xD2\xCE\\2\xCEr"
#define PSI_2E "\xD2\xCE\\2E\xCEr"
#define EMPH "\xCEH"
#define MARKUP_END "\xCEr"

namespace {

const char *const SITUATION[4] = {
    "st\x84ndigen und vor\x81" "bergehenden Bemessungssituation",
    "au\xE1" "ergew\x94hnlichen Bemessungssituation",
    "Erdbebenbemessungssituation",
    "Gebrauchstauglichkeits- und Erm\x81" "dungsnachweise",
};

// Action kinds of the building tables, in record order; kind 5 is the accidental action, kind 6
// the earthquake.
const char *const BUILDING_KIND[7] = {
    "st\x84ndige Lasten",  "ver\x84nderliche Lasten",       "Fl\x81ssigkeitsdruck/Maschinenlasten",
    "Zwang",               "Vorspannung",                    "au\xE1" "ergew\x94hnliche Einwirkungen",
    "Erdbeben",
};

// Bridge action kinds in record order; kind 11 (construction stages), 13 and 14 are not printed.
const char *const BRIDGE_KIND[13] = {
    "st\x84ndige Lasten",
    "Vorspannung linear",
    "Vorspannung nichtlinear",
    "Vorspannung lokal",
    "Setzung linear",
    "Setzung nichtlinear",
    "Stra\xE1" "enverkehr",
    "Fu\xE1g\x84ngerverkehr",
    "Schienenverkehr Lastgruppe 11 bis 31",
    "Schienenverkehr Lastgr. 16, 17, SW/2",
    "ver\x84nderliche Lasten",
    nullptr,
    "Temperatur",
};

// Rows of the record in the order of EN 1990 Table A2.1: the traffic groups, wind (persistent
// situations, execution, F*_W with traffic), thermal actions, snow and construction loads.
const char *const ROAD_BRIDGE_ROW[14] = {
    "gr1a Doppelachse",
    "gr1a Gleichm\x84\xE1ig verteilte Last",
    "gr1a Geh- und Radwegbelastung",
    "gr1b (Einzelachse)",
    "gr2 (Horizontalkr\x84" "fte)",
    "gr3 (Gehwegbelastung)",
    "gr4 (LM4 - Menschengedr\x84nge)",
    "gr5 (LM3 - Sonderfahrzeuge)",
    "Wind st\x84ndige Bemessungssituation",
    "Wind Bauausf\x81hrung",
    "Wind F*W (mit Verkehr)",
    "Temperatureinwirkungen",
    "Schneelasten (Bauzeit)",
    "Lasten aus Bauausf\x81hrung",
};

const char *const FOOTBRIDGE_ROW[7] = {
    "gr1\xCE\\ \xCEr", "Q\xCE\\" "fwk\xCEr", "gr2\xCE\\ \xCEr", "F\xCE\\wk\xCEr",
    "T\xCE\\k\xCEr",   "Q\xCE\\Sn,k\xCEr",  "Q\xCE\\" "c\xCEr",
};

// Railway rows. A: psi1 is the factor a of the track count; T: a second text line of the row
// before, without values of its own. `record` is the row of psi_rail_bridge.
enum RailForm { RAIL_PLAIN, RAIL_A, RAIL_TEXT };
struct RailRow {
    const char *name;
    RailForm form;
    int record;
};
const RailRow RAIL_ROW[28] = {
    {"LM 71", RAIL_A, 0},
    {"SW/0", RAIL_A, 1},
    {"SW/2", RAIL_PLAIN, 2},
    {"Unbeladener Zug", RAIL_PLAIN, 3},
    {"HSLM", RAIL_PLAIN, 4},
    {"Seitensto\xE1", RAIL_PLAIN, 5},
    {"Lasten auf Dienstwege", RAIL_PLAIN, 6},
    {"Betriebslastenzug", RAIL_PLAIN, 7},
    {"Horizontaler Erddruck infolge", RAIL_A, 8},
    {"\x9A" "berschreitung der Verkehrslasten", RAIL_TEXT, -1},
    {"Aerodynamische Einwirkungen", RAIL_PLAIN, 9},
    {"gr11 (LM 71 + SW/0)", RAIL_PLAIN, 10},
    {"gr12 (LM 71 + SW/0)", RAIL_PLAIN, 11},
    {"gr13 (Bremsen/Anfahren)", RAIL_PLAIN, 12},
    {"gr14 (Zentrifugalkraft/Seitensto\xE1)", RAIL_PLAIN, 13},
    {"gr15 (unbeladener Zug)", RAIL_PLAIN, 14},
    {"gr16 (SW/2)", RAIL_PLAIN, 15},
    {"gr17 (SW/2)", RAIL_PLAIN, 16},
    {"gr21 (LM 71 +SW/0)", RAIL_PLAIN, 17},
    {"gr22 (LM 71 +SW/0)", RAIL_PLAIN, 18},
    {"gr23 (Bremsen/Anfahren)", RAIL_PLAIN, 19},
    {"gr24 (Zentrifugalkraft/Seitensto\xE1)", RAIL_PLAIN, 20},
    {"gr26 (SW/2)", RAIL_PLAIN, 21},
    {"gr27 (SW/2)", RAIL_PLAIN, 22},
    {"gr31 (LM 71 +SW/0)", RAIL_PLAIN, 23},
    {"Aerodynamische Einwirkungen", RAIL_PLAIN, 24},
    {"Allgemeine Lasten aus", RAIL_PLAIN, 25},
    {"Instandhaltung f\x81r Dienstgehwege", RAIL_TEXT, -1},
};

// The closing rows of the railway table, records 26 to 30, with their cell formats. The
// superscript follows the subscript without a markup end between them, so that the row's
// printed width equals that of its neighbours.
struct SymbolRow {
    const char *format;
    const char *name;
};
const SymbolRow RAIL_SYMBOL_ROW[5] = {
    {" %-38s", "F\xCE\\wk\xCEr   "},
    {" %-40s", "F\xCE\\W\xCE/**\xCEr   "},
    {" %-38s", "T\xCE\\k\xCEr   "},
    {" %-38s", "Q\xCE\\Sn,k\xCEr (Bauausf\x81hrung)   "},
    {" %-38s", "Q\xCE\\" "c\xCEr   "},
};

std::string cell(double v) { return NAD_Cell(v, "%5.2lf"); }

void text(FILE *f, const char *format, const char *s)
{
    std::fprintf(f, format, s);
}

void title_block(FILE *f, const char *title, const char *name)
{
    std::fprintf(f, "#SHOWTABLE\n1 1 0\n");
    std::fprintf(f, "%s", title);
    std::fprintf(f, " %s\n", name);
    std::fprintf(f, "0 0 -1 -1\n");
    std::fprintf(f, "#END_OF_TEXT\n");
}

// One partial-factor table: caption of the situation, header and the given rows of pairs.
void gamma_table(FILE *f, int situation, const char *columns, const char *name_format, const double (*pairs)[2],
                 const int *kinds, int count, const char *const *names)
{
    std::fprintf(f, "#SHOWTABLE\n0 1 1\n");
    std::fprintf(f, " " EMPH "Teilsicherheitsfaktoren f\x81r Einwirkungen\n  der %s\n", SITUATION[situation]);
    std::fprintf(f, "%s", columns);
    text(f, name_format, "Einwirkungsart");
    std::fprintf(f, "  " G_FSUP " " G_FINF "\n");
    for (int i = 0; i < count; ++i) {
        const int k = kinds[i];
        text(f, name_format, names[k]);
        std::fprintf(f, " %s %s\n", cell(pairs[k][0]).c_str(), cell(pairs[k][1]).c_str());
    }
    std::fprintf(f, "#END_OF_TEXT\n");
}

// Four tables in two pairs, the second of each pair in a right-hand column at `right` cm.
template <typename Table>
void four_tables(FILE *f, float right, Table table)
{
    table(EC0_PERSISTENT);
    OLI_restoreYPosition(f, 4);
    OLI_setMarginsCM(f, 0x10001, right, 0.0f);
    table(EC0_ACCIDENTAL);
    OLI_setYPositionCM(f, 4, 0.0f);
    OLI_setMarginsCM(f, 1, 0.0f, 0.0f);
    OLI_reserveSpaceCM(f, 5.0f);
    OLI_storeYPosition(f, 4);
    table(EC0_EARTHQUAKE);
    OLI_restoreYPosition(f, 4);
    OLI_setMarginsCM(f, 0x10001, right, 0.0f);
    table(EC0_SERVICEABILITY);
    OLI_setYPositionCM(f, 4, 0.0f);
    OLI_setMarginsCM(f, 1, 0.0f, 0.0f);
}

void psi_header(FILE *f, const char *caption, const char *columns, const char *name_format)
{
    std::fprintf(f, "#SHOWTABLE\n0 1 0\n");
    std::fprintf(f, " " EMPH "%s\n", caption);
    std::fprintf(f, "%s", columns);
    text(f, name_format, "Einwirkung");
    std::fprintf(f, "   " PSI_0 "    " PSI_1 "    " PSI_2 " \n");
}

void psi_row(FILE *f, const char *name_format, const char *name, const double *psi)
{
    text(f, name_format, name);
    std::fprintf(f, " %s %s %s\n", cell(psi[0]).c_str(), cell(psi[1]).c_str(), cell(psi[2]).c_str());
}

void print_buildings(FILE *f, const NAD_EC0_Parameters *p, const char *name)
{
    OLI_setFlags(f, 896);
    OLI_reserveSpaceCM(f, 6.0f);
    title_block(f, " Lastfaktoren (Hochbau) des nationalen Anhangs\n", name);
    OLI_setYPositionCM(f, 1, -0.5f);
    OLI_storeYPosition(f, 4);
    OLI_setMarginsCM(f, 1, 0.0f, 0.0f);

    static const int kinds[4][6] = {{0, 1, 2, 3, 4}, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 6}, {0, 1, 2, 3, 4}};
    static const int counts[4] = {5, 6, 6, 5};
    // Tables of 46 characters side by side: the right one at 8.5 cm keeps 53 characters, room
    // for values with more digits than two decimals.
    four_tables(f, 8.5f, [&](int s) {
        gamma_table(f, s, "1 0 -1 -1 2\n 34 40\n", " %-33s", p->gamma_F_building[s], kinds[s], counts[s],
                    BUILDING_KIND);
    });
    OLI_reserveSpaceCM(f, 8.0f);

    static const char *const action[12] = {
        "Wohn-, B\x81ror\x84ume",          "Versammlungs-, Verkaufsr\x84ume", "Lagerr\x84ume",
        "Fahrzeuge bis 30 kN",             "Fahrzeuge bis 160 kN",            "D\x84" "cher",
        "Schnee/Eis bis 1000 m \x81.NN",   "Schnee/Eis \x81" "ber 1000 m \x81.NN", "Wind",
        "Temperatur",                      "Baugrundsetzungen",               "sonstige Einwirkungen",
    };
    static const char *const category[12] = {"A, B", "C, D", "  E ", "  F ", "  G ", "  H ", "", "", "", "", "", ""};
    std::fprintf(f, "#SHOWTABLE\n0 1 1\n");
    std::fprintf(f, " " EMPH "Kombinationsbeiwerte\n");
    std::fprintf(f, " Die Werte in der " PSI_2E "-Spalte sind die " PSI_2
                    "-Werte f\x81r die Erdbebenbemessungssituation\n");
    std::fprintf(f, "1 0 -1 -1 4\n 30 41 47 53\n");
    std::fprintf(f, " %-30s %-10s  " PSI_0 "    " PSI_1 "    " PSI_2 "    " PSI_2E " \n", "Einwirkung", "Kategorie");
    for (int i = 0; i < 12; ++i) {
        const double *psi = p->psi_building[i];
        std::fprintf(f, " %-30s   %-5s   %s %s %s %s\n", action[i], category[i], cell(psi[0]).c_str(),
                     cell(psi[1]).c_str(), cell(psi[2]).c_str(), cell(psi[3]).c_str());
    }
    std::fprintf(f, "#END_OF_TEXT\n");

    std::fprintf(f, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    std::fprintf(f, " " EMPH "Anmerkung:" MARKUP_END
                    " Fl\x81ssigkeitsdruck/Maschinenlasten, Zwang sowie Baugrundsetzungen, sonstige Einwirkungen\n");
    std::fprintf(f, "            sind nicht Teil der EN 1990 (Eurocode).\n");
    std::fprintf(f, "#END_OF_TEXT\n");
    OLI_resetMaxMargin(f);
}

void print_bridges(FILE *f, const NAD_EC0_Parameters *p, const char *name)
{
    OLI_setFlags(f, 896);
    OLI_reserveSpaceCM(f, 6.0f);
    if (!NAD_Show_All_Rules()) {
        std::fprintf(f, "#SHOWTABLE\n1 0 0\n");
        std::fprintf(f, " Nationale Anh\x84nge zu den Eurocodes\n");
        std::fprintf(f, "0 0 -1 -1\n");
        std::fprintf(f, "#END_OF_TEXT\n");
    }
    title_block(f, " Lastfaktoren (Br\x81" "ckenbau) des nationalen Anhangs\n", name);
    OLI_setYPositionCM(f, 1, -0.5f);
    OLI_storeYPosition(f, 4);
    OLI_setMarginsCM(f, 1, 0.0f, 0.0f);

    // Two tables of 50 characters side by side: the right one at 8.5 cm has the 53 characters
    // of the text area's right half.
    static const int kinds[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12};
    four_tables(f, 8.5f, [&](int s) {
        gamma_table(f, s, "1 0 -1 -1 2\n 38 44\n", " %-37s", p->gamma_F_bridge[s], kinds, 12, BRIDGE_KIND);
    });
    OLI_reserveSpaceCM(f, 11.0f);

    psi_header(f, "Kombinationsbeiwerte Stra\xE1" "enbr\x81" "cken", "1 0 -1 -1 3\n 34 40 46\n", " %-33s");
    for (int i = 0; i < 14; ++i) psi_row(f, " %-33s", ROAD_BRIDGE_ROW[i], p->psi_road_bridge[i]);
    std::fprintf(f, "#END_OF_TEXT\n");

    psi_header(f, "Kombinationsbeiwerte Fu\xE1g\x84ngerbr\x81" "cken", "1 0 -1 -1 3\n 34 40 46\n", " %-33s");
    for (int i = 0; i < 7; ++i) psi_row(f, " %-37s", FOOTBRIDGE_ROW[i], p->psi_footbridge[i]);
    std::fprintf(f, "#END_OF_TEXT\n");

    // The railway table (rows of 52 characters and more) below the others at the full width: in
    // a second column it would lose its last values at the page's edge.
    OLI_reserveSpaceCM(f, 12.0f);
    psi_header(f, "Kombinationsbeiwerte Eisenbahnbr\x81" "cken", "1 0 -1 -1 3\n 35 41 47\n", " %-34s");
    for (const RailRow &r : RAIL_ROW) {
        if (r.form == RAIL_TEXT) {
            text(f, " %-34s\n", r.name);
            continue;
        }
        const double *psi = p->psi_rail_bridge[r.record];
        if (r.form == RAIL_A) {
            text(f, " %-34s", r.name);
            std::fprintf(f, " %s   a   %s\n", cell(psi[0]).c_str(), cell(psi[2]).c_str());
        } else {
            psi_row(f, " %-34s", r.name, psi);
        }
    }
    for (int i = 0; i < 5; ++i) psi_row(f, RAIL_SYMBOL_ROW[i].format, RAIL_SYMBOL_ROW[i].name, p->psi_rail_bridge[26 + i]);
    std::fprintf(f, "#END_OF_TEXT\n");

    std::fprintf(f, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    std::fprintf(f, " " EMPH "a " MARKUP_END " %s wenn nur 1 Gleis belastet wird\n", NAD_Cell(p->a_tracks[0], "%4.2lf").c_str());
    std::fprintf(f, "    %s wenn 2 Gleise gleichzeitig belastet werden\n", NAD_Cell(p->a_tracks[1], "%4.2lf").c_str());
    std::fprintf(f, "    %s wenn 3 oder mehrere Gleise gleichzeitig\n", NAD_Cell(p->a_tracks[2], "%4.2lf").c_str());
    std::fprintf(f, "    belastet werden\n");
    std::fprintf(f, "#END_OF_TEXT\n");
    OLI_setMarginsCM(f, 1, 0.0f, 0.0f);
    OLI_resetMaxMargin(f);
}

}  // namespace

void Print_NAD_EC0(FILE *f)
{
    const NAD_EC0_Parameters *p = Get_NAD_EC0_Parameters();
    if (!p || !f) return;
    const char *name = Get_Active_NAD_Name();
    if (!name) name = "";
    // Decides the selection (and with it the show-all state) before either part reads it.
    Select_NAD_Application();
    if (NAD_Parameter_Relevant(0, 0)) print_buildings(f, p, name);
    if (NAD_Parameter_Relevant(0, 1)) print_bridges(f, p, name);
}
