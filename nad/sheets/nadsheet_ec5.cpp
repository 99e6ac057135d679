// The EN 1995 sheet of a national-annex set.

#include "nad/sheets/nadsheet_ec5.h"

#include "materials/matfaktoren.h"
#include "materials/materialtyp.h"
#include "nad/nadapp.h"
#include "nad/sheets/nadsheet_frame.h"
#include "platform/wke_screen.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

constexpr int GROUPS = 9;

const NAD_Picture_Region regions[9] = {
    {368, 130, 0},   {368, 95, 142},  {368, 60, 244},  {368, 105, 310}, {368, 123, 418},
    {376, 157, 540}, {376, 129, 700}, {376, 112, 832}, {376, 109, 940},
};

struct EC5_State {
    NAD_Sheet_Colours colours;
    int editable = 0;
    int always = 1;
    // open flags in visibility-position order
    int open[GROUPS] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    int visible[GROUPS] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    int picture[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    NAD_EC5_Parameters *record = nullptr;
    int kcr_mirror = 1;
    int kcr_active = 0;
    // Values shown but never editable: k_mod and k_def as the design takes them (EN 1995-1-1
    // Tables 3.1 and 3.2, which no set changes), and the activity of such fields.
    double kmod_used[5][3] = {};
    double kdef_used[3] = {};
    int never = 0;
};

EC5_State &st()
{
    static EC5_State s;
    return s;
}

void picture(int area, int index, int x0, int y0, int y1)
{
    Add_Owner_Drawn_Rect_to_View_Area(area, x0, y0, 410, y1, &st().picture[index],
                                      Draw_NAD_EC5_Picture);
}

void number(int area, int x, int y, double *value, const char *format, int *active, const char *name,
            NAD_Range range)
{
    NAD_Field(area, x, y, value, format, active, name, range);
}

const char *const duration_names[5] = {"st\x84ndig", "lang", "mittel", "kurz", "sehr kurz"};
const char *const deflection_names[3] = {"winst", "wfin", "wnet,fin"};

void kcr_callback(intptr_t value) { NAD_EC5_Kcr_Callback(static_cast<int>(value)); }

}  // namespace

// One row of the chapter table.
static void Draw_NAD_EC5_Sheet_Row(int area, int y, int height, const char *chapter,
                                   const char *parameter, const char *explanation, int style)
{
    const EC5_State &s = st();
    if (height > 0) {
        const int h = height == 1 ? 2 : height;
        Add_Filled_Rect_to_View_Area(area, 4, y - 10, 56, y + h, s.colours.shade);
        Add_Filled_Rect_to_View_Area(area, 200, y - 10, 382, y + h, s.colours.shade);
    }
    if (chapter && *chapter)
        Add_Text_to_View_Area(area, 10, y, chapter, style, BLACK_CI, 0);
    if (parameter && *parameter)
        Add_Text_to_View_Area(area, 67, y, parameter, style, BLACK_CI, 0);
    if (explanation && *explanation)
        Add_Text_to_View_Area(area, 206, y, explanation, style, BLACK_CI, 0);
}

const NAD_Picture_Region *NAD_EC5_Picture_Region(int index)
{
    return index >= 1 && index <= 9 ? &regions[index - 1] : nullptr;
}

void Draw_NAD_EC5_Picture(int x0, int y0, int, int, void *picture_index)
{
    if (!picture_index)
        return;
    const NAD_Picture_Region *r = NAD_EC5_Picture_Region(*static_cast<int *>(picture_index));
    if (!r)
        return;
    pxDrawPartialTransparentDIB(NAD_EC5_PICTURE_STRIP, 0, r->top, r->width, r->height, x0, y0,
                                x0 + r->width, y0 + r->height, 201, -1, 255, 251, 240);
}

void NAD_EC5_Kcr_Callback(int value)
{
    if (st().record)
        st().record->kcr_rule = value ? 2 : 1;
}

void Set_NAD_EC5_Visibility()
{
    EC5_State &s = st();
    for (int i = 0; i < GROUPS; ++i)
        s.visible[i] = 1;
    if (NAD_Application_Has_Masks()) {
        for (int i = 0; i < GROUPS; ++i)
            s.visible[i] = NAD_Parameter_Relevant(5, i) ? 1 : 0;
        return;
    }
    const int program = Select_NAD_Application();
    if (NAD_Show_All_Rules())
        return;
    const bool stab = program == 220 || program == 242;
    const bool floor = program >= 73 && program <= 76;
    for (int i = 0; i <= 6; ++i)
        s.visible[i] = floor ? 0 : 1;
    s.visible[7] = stab ? 0 : 1;
    s.visible[8] = program == 242 ? 1 : (program == 220 || floor) ? 0 : 1;
}

int NAD_EC5_Visible(int position)
{
    return position >= 0 && position < GROUPS ? st().visible[position] : 0;
}

void NAD_EC5_Sheet_Reset()
{
    EC5_State &s = st();
    for (int &o : s.open)
        o = 1;
    s.record = nullptr;
}


namespace {

struct Gamma_Row {
    const char *explanation;
    double NAD_EC5_Parameters::*member;
};

// The chapter table of EN 1995-1-1 below the title at t.
void build_ec5_table(int area, int t, NAD_EC5_Parameters *p)
{
    EC5_State &s = st();
    int *ed = &s.editable;
    const int c = NAD_CHAPTER_STYLE, x = NAD_TEXT_STYLE;
    Draw_NAD_EC5_Sheet_Row(area, t + 19, 11, "", "", "", x);
    Draw_NAD_EC5_Sheet_Row(area, t + 30 + 10, 20, "Kapitel", "Parameter", "Erl\x84uterung",
                           NAD_TITLE_STYLE);
    Add_Line_to_View_Area(area, 4, t + 36 + 10, 382, t + 36 + 10, BLACK_CI);
    const int r = t + 60;
    auto heading = [&](int off, const char *chapter, const char *explanation) {
        Draw_NAD_EC5_Sheet_Row(area, r + off, 23, chapter, nullptr, nullptr, c);
        if (explanation)
            Add_Text_to_View_Area(area, 206, r + off, explanation, x, BLACK_CI, 0);
    };
    auto gamma = [&](int off, const char *explanation, double *value) {
        Draw_NAD_EC5_Sheet_Row(area, r + off, 18, nullptr, nullptr, explanation, x);
        NAD_Sheet_Symbol(area, 67, r + off, NAD_GAMMA, "M");
        // A value shown in two groups has one name (that of the materials group).
        const std::string name = value == &p->gamma_M_accidental ? std::string("\xC0M au\xe1" "ergew\x94hnlich")
                                                                  : std::string("\xC0M ") + explanation;
        NAD_Field(area, 136, r + off, value, "%5.2f", ed, name.c_str(), NAD_TIMBER_PARTIAL_FACTOR);
    };
    auto option = [&](int off, const char *chapter, const char *parameter,
                      const char *explanation, int *value) {
        Draw_NAD_EC5_Sheet_Row(area, r + off, 18, chapter, nullptr, nullptr, c);
        if (explanation)
            Draw_NAD_EC5_Sheet_Row(area, r + off, 20, nullptr, nullptr, explanation, x);
        Add_Check_Box_to_View_Area(area, 62, r + off, "", x, BLACK_CI, value, ed);
        Add_Text_to_View_Area(area, 67, r + off, parameter, x, BLACK_CI, 0);
    };

    heading(0, "2.3.1.2", "Zuordnung von Einwirkungen zu");
    option(23, "(2)P", "Tabelle NA.1 anwenden", "Klassen der Lasteinwirkungsdauer", &p->table_NA1);
    heading(46, "2.4.1", "Teilsicherheitsbeiwerte");
    // The first partial-factor row carries the table key; its explanation adds no shading.
    Draw_NAD_EC5_Sheet_Row(area, r + 69, 18, "Tab. 2.3", nullptr, nullptr, c);
    Draw_NAD_EC5_Sheet_Row(area, r + 69, -1, nullptr, nullptr, "Vollholz", x);
    NAD_Sheet_Symbol(area, 67, r + 69, NAD_GAMMA, "M");
    NAD_Field(area, 136, r + 69, &p->gamma_M_solid, "%5.2f", ed, "\xC0M Vollholz", NAD_TIMBER_PARTIAL_FACTOR);
    const Gamma_Row rows[11] = {
        {"Brettschichtholz", &NAD_EC5_Parameters::gamma_M_glulam},
        {"Brettsperrholz, nicht Tab. 2.3", &NAD_EC5_Parameters::gamma_M_clt},
        {"LVL, Sperrholz, OSB", &NAD_EC5_Parameters::gamma_M_lvl},
        {"Spanplatten", &NAD_EC5_Parameters::gamma_M_particleboard},
        {"Harte Faserplatten", &NAD_EC5_Parameters::gamma_M_hardboard},
        {"Mittelharte Faserplatten", &NAD_EC5_Parameters::gamma_M_mediumboard},
        {"MDF-Faserplatten", &NAD_EC5_Parameters::gamma_M_mdf},
        {"Weiche Faserplatten", &NAD_EC5_Parameters::gamma_M_softboard},
        {"Verbindungen", &NAD_EC5_Parameters::gamma_M_connections},
        {"Nagelplatten", &NAD_EC5_Parameters::gamma_M_punched_plates},
        {"Au\xe1" "ergew\x94hnliche Kombinationen", &NAD_EC5_Parameters::gamma_M_accidental},
    };
    for (int i = 0; i < 11; ++i)
        gamma(87 + 18 * i, rows[i].explanation, &(p->*rows[i].member));
    if (p->national_annex) {
        gamma(285, "Stahl in Verbindungen", &p->gamma_M_steel_in_connections);
        gamma(303, "Gipskarton, etc.", &p->gamma_M_gypsum);
        heading(321, "3.1.3", "Modifikationsbeiwerte");
        option(344, nullptr, "Tabelle NA.4 anwenden", nullptr, &p->table_NA4);
        heading(362, "8.3.2", "fax, fhead f\x81r profilierte N\x84gel");
        option(385, nullptr, "Tabelle NA.15 anwenden", nullptr, &p->table_NA15);
        heading(403, "8.3.1.2", "Holz-Holz-Nagelverbindungen");
        option(426, "(2)P", "NA.11 anwenden", "Einschlagtiefen > 4 d", &p->NA11_penetration);
        heading(449, "6.1.7", "GZT: Schub");
        // The box mirrors the k_cr rule; its callback writes the rule back.
        s.kcr_mirror = p->kcr_rule == 2 ? 1 : 0;
        Draw_NAD_EC5_Sheet_Row(area, r + 472, 18, "(2)", nullptr, nullptr, c);
        Add_Check_Box_to_View_Area(area, 62, r + 472, "   cr nach NA-DE anwenden", x, BLACK_CI,
                                   &s.kcr_mirror, ed);
        Set_View_Area_Item_Callback(area, kcr_callback);
        Add_Text_to_View_Area(area, 67, r + 472 - 2, "k", c, BLACK_CI, 0);
        heading(490, "8.5.3", "Gewindestangen zulassen");
        option(513, "(2)", "Gewindestangen nach NA-DE", nullptr, &p->threaded_rods);
        heading(531, "6.3.3", "Biegedrillknicknachweis");
        option(554, "(7)", "Biegedrillknicken nach NA-DE", nullptr, &p->ltb_national);
        heading(572, "8.2.4", "Verbindungsmittel");
        option(595, "(1)", "Vereinfachtes Verfahren nach NA-DE", nullptr, &p->fastener_simplified);
        heading(613, "9.2.4.2", "Wandscheiben Verfahren A");
        option(636, nullptr, "NA.20 anwenden", "Abminderung d. Tragf\x84higkeit", &p->wall_reduction_NA20);
        option(659, nullptr, "NA.21 anwenden", "Erh\x94hung d. Tragf\x84higkeit", &p->wall_increase_NA21);
        option(682, nullptr, "NA.8.1.6 anwenden", "Zugverbindungen", &p->tension_reduction_NA816);
        option(705, nullptr, "NA.8.6 (NA.7) anwenden", "Bohrloch Stahlteil", &p->bolt_hole_NA7);
    } else {
        heading(285, "6.1.7", "GZT: Schub");
        Draw_NAD_EC5_Sheet_Row(area, r + 308, 18, "(2)", nullptr, "Voll- und Brettschichtholz", c);
        NAD_Sheet_Symbol(area, 67, r + 308, "k", "cr");
        NAD_Field(area, 136, r + 308, &p->kcr_solid_glulam, "%5.2f", ed, "kcr Voll- und Brettschichtholz",
                  NAD_REDUCTION_FACTOR);
        Draw_NAD_EC5_Sheet_Row(area, r + 326, 18, nullptr, nullptr, "Andere", x);
        NAD_Sheet_Symbol(area, 67, r + 326, "k", "cr");
        NAD_Field(area, 136, r + 326, &p->kcr_other, "%5.2f", ed, "kcr andere", NAD_REDUCTION_FACTOR);
    }
}

}  // namespace


int NAD_EC5_Sheet(int area, NAD_EC5_Parameters *p, int editable)
{
    Set_NAD_EC5_Visibility();
    EC5_State &s = st();
    s.colours.ensure();
    s.record = p;
    s.editable = editable ? 1 : 0;
    Clear_View_Area(area);
    if (!p) {
        Update_View_Area(area);
        return 0;
    }
    int *ed = &s.editable;
    const int *vis = s.visible;
    const char *f42 = "%4.2f";
    int y = 20;
    if (vis[0]) {
        Add_Text_to_View_Area(area, 6, 20, "Parameter f\x81r alle vexa-Stabwerksprogramme", 0x21004,
                              BLACK_CI, 0);
        y = 45;
    }
    auto title = [&](int pos, const char *text) {
        NAD_Sheet_Title(area, y, text, s.colours.bar, &s.open[pos], &s.always);
        return s.open[pos] != 0;
    };
    auto intro = [&](int dy, const char *text) {
        Add_Text_to_View_Area(area, 16, y + dy, text, 0x41006, BLACK_CI, 0);
    };
    if (vis[1]) {
        if (title(1, "Materialsicherheitsbeiwerte")) {
            picture(area, 5, 16, y + 13, y + 153);
            number(area, 201, y + 49, &p->gamma_M_solid, f42, ed, "\xC0M Vollholz", NAD_TIMBER_PARTIAL_FACTOR);
            number(area, 201, y + 71, &p->gamma_M_glulam, f42, ed, "\xC0M Brettschichtholz", NAD_TIMBER_PARTIAL_FACTOR);
            number(area, 201, y + 125, &p->gamma_M_accidental, f42, ed, "\xC0M au\xe1" "ergew\x94hnlich",
                   NAD_TIMBER_PARTIAL_FACTOR);
            picture(area, 8, 17, y + 148, y + 288);
            number(area, 201, y + 183, &p->gamma_M_fire, f42, ed, "\xC0M,fi Brandschutz", NAD_TIMBER_PARTIAL_FACTOR);
            y += 288;
        } else {
            y += 25;
        }
    }
    // The set's own k_mod, k_def and deflection-limit members are kept in its file, but no check
    // reads them: the groups show the values the design takes, or say that none takes them, and
    // offer nothing to edit.
    const bool din = p->national_annex != 0;
    if (vis[2]) {
        if (title(2, "Modifikationsbeiwerte")) {
            intro(25, din ? "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.1 (Ausschnitt):"
                          : "nach EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.1 (Ausschnitt):");
            picture(area, 1, 16, y + 35, y + 175);
            static const int xs[3] = {94, 148, 202};
            for (int row = 0; row < 5; ++row)
                for (int col = 0; col < 3; ++col) {
                    double &k = s.kmod_used[row][col];
                    k = 0;
                    Mat_kmod(MAT_NADELHOLZ, 5, col + 1, row, &k, nullptr);
                    char name[64];
                    std::snprintf(name, sizeof name, "kmod %s, Nutzungsklasse %d", duration_names[row], col + 1);
                    number(area, xs[col], y + 86 + 18 * row, &k, f42, &s.never, name, NAD_KMOD);
                }
            intro(185, "nach DIN EN 1995-1-1-NA (Deutschland) Tab. NA.1 Index (b):");
            picture(area, 2, 16, y + 195, y + 285);
            Add_Check_Box_to_View_Area(area, 38, y + 208, "                                   ",
                                       NAD_TEXT_STYLE, BLACK_CI, &p->table_NA1_index_b, ed);
            y += 310;
        } else {
            y += 25;
        }
    }
    if (vis[3]) {
        if (title(3, "Verformungsbeiwerte")) {
            intro(25, din ? "nach DIN EN 1995-1-1 Abschnitt 3.1.4 Tab. 3.2 (Ausschnitt):"
                          : "nach EN 1995-1-1 Abschnitt 3.1.4 Tab. 3.2 (Ausschnitt):");
            picture(area, 3, 16, y + 35, y + 175);
            static const int xs[3] = {92, 146, 200};
            for (int col = 0; col < 3; ++col) {
                double &k = s.kdef_used[col];
                Mat_kdef(MAT_NADELHOLZ, 5, col + 1, &k);
                char name[40];
                std::snprintf(name, sizeof name, "kdef Nutzungsklasse %d", col + 1);
                number(area, xs[col], y + 87, &k, f42, &s.never, name, NAD_FACTOR);
            }
            y += 120;
        } else {
            y += 25;
        }
    }
    if (vis[4]) {
        if (title(4, "Verformungsgrenzwerte")) {
            intro(25, din ? "DIN EN 1995-1-1/NA zu 7.2(2); in keinem Nachweis verwendet:"
                          : "EN 1995-1-1 Tab. 7.2; in keinem Nachweis verwendet:");
            picture(area, 4, 16, y + 35, y + 140);
            for (int row = 0; row < 3; ++row) {
                char name[64];
                std::snprintf(name, sizeof name, "Verformungsgrenze %s (l/...)", deflection_names[row]);
                number(area, 106, y + 90 + 21 * row, &p->w_limit[row][0], "%3.0f", &s.never, name, NAD_SPAN_DIVISOR);
                std::snprintf(name, sizeof name, "Verformungsgrenze %s Kragarm (l/...)", deflection_names[row]);
                number(area, 170, y + 90 + 21 * row, &p->w_limit[row][1], "%3.0f", &s.never, name,
                       NAD_SPAN_DIVISOR);
            }
            y += 165;
        } else {
            y += 25;
        }
    }
    if (vis[5]) {
        if (title(5, "Tragf\x84higkeit: Rissfaktor")) {
            picture(area, 6, 16, y + 10, y + 170);
            Add_Radio_Button_to_View_Area(area, 114, y + 73, "        ", NAD_TEXT_STYLE, BLACK_CI, 1,
                                          &p->kcr_rule, ed);
            Add_Radio_Button_to_View_Area(area, 114, y + 116, "        ", NAD_TEXT_STYLE, BLACK_CI,
                                          2, &p->kcr_rule, ed);
            s.kcr_active = s.editable && p->kcr_rule == 1 ? 1 : 0;
            number(area, 187, y + 72, &p->kcr_solid_glulam, f42, &s.kcr_active, "kcr Voll- und Brettschichtholz",
                   NAD_REDUCTION_FACTOR);
            number(area, 187, y + 90, &p->kcr_other, f42, &s.kcr_active, "kcr andere", NAD_REDUCTION_FACTOR);
            y += 185;
        } else {
            y += 25;
        }
    }
    if (vis[8]) {
        if (title(8, "Tragf\x84higkeit: Nachweis der Torsionsspannungen")) {
            picture(area, 9, 16, y + 10, y + 170);
            number(area, 290, y + 90, &p->kshape_factor, f42, ed, "kshape Beiwert von h/b", NAD_FACTOR);
            number(area, 290, y + 108, &p->kshape_max, f42, ed, "kshape H\x94" "chstwert", NAD_SHAPE_MAX);
            y += 140;
        } else {
            y += 25;
        }
    }
    if (vis[6]) {
        if (title(6, "Gebrauchstauglichkeit: 3. Teilnachweis")) {
            picture(area, 7, 16, y + 10, y + 140);
            Add_Radio_Button_to_View_Area(area, 160, y + 94, "                  ", NAD_TEXT_STYLE,
                                          BLACK_CI, 1, &p->wnet_combination, ed);
            Add_Radio_Button_to_View_Area(area, 160, y + 115, "                  ", NAD_TEXT_STYLE,
                                          BLACK_CI, 2, &p->wnet_combination, ed);
            y += 160;
        } else {
            y += 25;
        }
    }
    if (vis[0]) {
        if (title(0, "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit")) {
            intro(25, din ? "DIN EN 1995-1-1 Abschnitt 6.3.3:  Faktor gem\x84\xe1 NCI Zu 6.3.3(2)"
                          : "EN 1995-1-1 Abschnitt 6.3.3:  Faktor");
            Add_Text_to_View_Area(area, 16, y + 45, "Faktor                   (nur f\x81r Brettschichtholz)",
                                  NAD_CHAPTER_STYLE, BLACK_CI, 0);
            number(area, 76, y + 45, &p->ltb_glulam_factor, f42, ed, "Faktor Kippschlankheit Brettschichtholz",
                   NAD_POSITIVE_FACTOR);
            y += 65;
        } else {
            y += 25;
        }
    }
    if (vis[7]) {
        // The chapter table's bar lies 15 pixels lower than the other groups'.
        const int t = y + 15;
        Add_Filled_Rect_to_View_Area(area, 4, y + 2, 382, y + 21, s.colours.bar);
        Add_Check_Box_to_View_Area(area, 26, t, "EN 1995-1-1 (Eurocode 5, Grundnorm)", NAD_TITLE_STYLE,
                                   BLACK_CI, &s.open[7], &s.always);
        if (s.open[7])
            build_ec5_table(area, t, p);
    }
    Update_View_Area(area);
    return 0;
}
