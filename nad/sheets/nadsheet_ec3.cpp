// The EN 1993 sheets of a national-annex set.

#include "nad/sheets/nadsheet_ec3.h"

#include "nad/nadapp.h"
#include "nad/sheets/nadsheet_frame.h"

#include <cstdio>
#include <string>

namespace {

constexpr int POSITIONS = 11;

// Greek letters are the bytes of the program's code-page table (chi 0xBC, lambda 0xC5, beta 0xBB,
// eta 0xC1), the same as the EN 1993 printout writes.

struct State {
    NAD_Sheet_Colours colours;
    int light_grey = 0;
    int editable_1 = 0, editable_8 = 0;
    int never = 0;  // activity of items that must stay inactive
    int always = 1;
    int open_1_1 = 1, open_1_2 = 0;
    int open_1_8 = 1, open_1_5 = 0, open_1_9 = 0, open_6 = 0;
    int visible[POSITIONS] = {};
    // Activities that follow the f / k_c choices, set on each build.
    int f_active = 0, kc_buttons_active = 0, kc_active = 0;
};

State &st()
{
    static State s;
    return s;
}

// Row functions: shading from y - 10 (y - 8 for an EC3-1 row in the text style), height 1 as 2.
int row(int area, int y, int height, const char *chapter, const char *parameter,
        const char *explanation, int style, bool first_sheet)
{
    const int top = first_sheet && style == NAD_TEXT_STYLE ? y - 8 : y - 10;
    if (height > 0) {
        const int h = height == 1 ? 2 : height;
        Add_Filled_Rect_to_View_Area(area, 4, top, 56, y + h - 10, st().colours.shade);
        Add_Filled_Rect_to_View_Area(area, 200, top, 382, y + h - 10, st().colours.shade);
    }
    if (chapter && *chapter)
        Add_Text_to_View_Area(area, 10, y, chapter, style, BLACK_CI, 0);
    if (parameter && *parameter)
        Add_Text_to_View_Area(area, 67, y, parameter, style, BLACK_CI, 0);
    if (explanation && *explanation)
        Add_Text_to_View_Area(area, 206, y, explanation, style, BLACK_CI, 0);
    return y + height;
}

// Title bar; when open the strip, head row and rule. Returns whether the group is open.
bool group(int area, int y, const char *title, int *open, bool first_sheet, int strip_height)
{
    State &s = st();
    NAD_Sheet_Title(area, y, title, s.colours.bar, open, &s.always);
    if (!*open)
        return false;
    if (strip_height == 6)
        row(area, y + 24, 6, "", "", "", NAD_TEXT_STYLE, first_sheet);
    else
        row(area, y + 19, 11, "", "", "", NAD_TEXT_STYLE, first_sheet);
    row(area, y + 30, 30, "Kapitel", "Parameter", "Erl\x84uterung", NAD_TITLE_STYLE, first_sheet);
    Add_Line_to_View_Area(area, 4, y + 36, 382, y + 36, BLACK_CI);
    return true;
}

void gamma(int area, int x, int y, const char *sub)
{
    Add_Text_to_View_Area(area, x, y, NAD_GAMMA, NAD_CHAPTER_STYLE, BLACK_CI, 0);
    Add_Text_to_View_Area(area, x + 8, y + 2, sub, NAD_TEXT_STYLE, BLACK_CI, 0);
}

}  // namespace

void Set_NAD_EC3_Visibility()
{
    State &s = st();
    for (int &v : s.visible)
        v = 1;
    if (NAD_Application_Has_Masks()) {
        for (int i = 0; i < POSITIONS; ++i)
            s.visible[i] = NAD_Parameter_Relevant(3, i) ? 1 : 0;
        return;
    }
    const int program = Select_NAD_Application();
    if (NAD_Show_All_Rules())
        return;
    for (int &v : s.visible)
        v = 0;
    auto on = [&](std::initializer_list<int> positions) {
        for (int p : positions)
            s.visible[p] = 1;
    };
    switch (program) {
    case 34:
    case 242: on({0, 4}); break;
    case 150: on({0, 1, 2, 3}); break;
    case 151: on({0, 1, 4, 5}); break;
    case 152:
    case 153: on({0, 1, 2}); break;
    case 154: on({0, 1, 2, 6}); break;
    default: break;
    }
}

int NAD_EC3_Visible(int position)
{
    return position >= 0 && position < POSITIONS ? st().visible[position] : 0;
}

void NAD_EC3_Sheet_Reset()
{
    State &s = st();
    s.open_1_1 = 1;
    s.open_1_2 = 0;
    s.open_1_8 = 1;
    s.open_1_5 = s.open_1_9 = s.open_6 = 0;
}

void NAD_EC3_1_Sheet(int area, int *yp, NAD_EC3_1_Parameters *p, int editable)
{
    State &s = st();
    Set_NAD_EC3_Visibility();
    s.colours.ensure();
    s.light_grey = Nearest_RGB_Color(192, 192, 192);
    s.editable_1 = editable ? 1 : 0;
    if (!yp || !p)
        return;
    const int *vis = s.visible;
    int *ed = &s.editable_1;
    const int c = NAD_CHAPTER_STYLE, t = NAD_TEXT_STYLE;
    int y = *yp;
    if (group(area, y, "EN 1993-1-1 (Eurocode 3, Grundnorm)", &s.open_1_1, true, 6)) {
        int r = y + 60;
        if (vis[10]) {
            row(area, r, 23, "5.3.2", " elastisch   plastisch", "Imperfektionen", c, true);
            r += 23;
            row(area, r, 18, "(3)b)", nullptr, "Stich e0/L", c, true);
            r += 18;
            const char *curves[5] = {"Knicklinie a0", "Knicklinie a", "Knicklinie b", "Knicklinie c",
                                     "Knicklinie d"};
            for (int i = 0; i < 5; ++i) {
                row(area, r, 18, nullptr, nullptr, curves[i], t, true);
                const std::string curve = curves[i];
                Add_Float_to_View_Area(area, 76, r, &p->e0_elastic[i], "1/%-3.0f", 4096, BLACK_CI, ed);
                NAD_Field_Rule(area, ("e0/L elastisch " + curve + " (1/...)").c_str(), NAD_SPAN_DIVISOR);
                Add_Float_to_View_Area(area, 136, r, &p->e0_plastic[i], "1/%-3.0f", 4096, BLACK_CI, ed);
                NAD_Field_Rule(area, ("e0/L plastisch " + curve + " (1/...)").c_str(), NAD_SPAN_DIVISOR);
                r += 18;
            }
        }
        if (vis[0]) {
            row(area, r, 23, "6.1", nullptr, "Allgemeines", c, true);
            if (!vis[2]) {
                Add_Text_to_View_Area(area, 67, r - 6, "st\x84ndige und vor\x81" "ber-", t, BLACK_CI, 0);
                Add_Text_to_View_Area(area, 67, r + 5, "gehende Situation", t, BLACK_CI, 0);
            }
            r += 23;
            auto factors = [&](double *m0, double *m1, double *m2, const char *chapter, const char *situation) {
                auto named = [&](double *m, const char *sub) {
                    const std::string name = std::string("\xC0") + sub + " " + situation;
                    NAD_Field(area, 136, r, m, "%5.2f", ed, name.c_str(), NAD_PARTIAL_FACTOR);
                };
                row(area, r, 18, chapter, nullptr, "Versagen des Querschnitts", c, true);
                gamma(area, 67, r, "M0");
                named(m0, "M0");
                r += 18;
                row(area, r, 18, nullptr, nullptr, "Stabilit\x84tsversagen", t, true);
                gamma(area, 67, r, "M1");
                named(m1, "M1");
                r += 18;
                if (vis[1]) {
                    row(area, r, 18, nullptr, nullptr, "Bruchversagen infolge Zug", t, true);
                    gamma(area, 67, r, "M2");
                    named(m2, "M2");
                    r += 18;
                    if (vis[2]) {
                        row(area, r, 18, nullptr, nullptr, "Beanspruchbarkeit von Schraube,", t, true);
                        r += 18;
                        row(area, r, 18, nullptr, nullptr, "Schwei\xe1naht, Blech auf Lochleibung", t, true);
                        r += 18;
                    }
                }
            };
            factors(&p->gamma_M0, &p->gamma_M1, &p->gamma_M2, "(1)", "st\x84ndig und vor\x81" "bergehend");
            if (vis[4]) {
                row(area, r, 23, nullptr, "au\xe1" "ergew\x94hnliche", nullptr, t, true);
                Add_Text_to_View_Area(area, 67, r + 11, "Situation", t, BLACK_CI, 0);
                r += 23;
                factors(&p->gamma_M0_acc, &p->gamma_M1_acc, &p->gamma_M2_acc, nullptr, "au\xe1" "ergew\x94hnlich");
            }
        }
        if (vis[5]) {
            row(area, r, 23, "6.3.2.2", nullptr, "Biegedrillknicken", c, true);
            r += 23;
            row(area, r, 18, "(2)", nullptr, "Faktor f zur Modifizierung", c, true);
            Add_Check_Box_to_View_Area(area, 62, r, "", t, BLACK_CI, &p->ltb_apply_f, ed);
            r += 18;
            // "von chi_LT ansetzen": the subscript right after the letter and the rest after the
            // subscript, measured in the text font, so that neither runs into the other.
            row(area, r, 18, nullptr, nullptr, "von \xBC", t, true);
            Pop_RFont(t);
            const int letter = Get_Text_Extent_Width("von \xBC", 5);
            const int index = Get_Text_Extent_Width("LT", 2);
            Push_RFont();
            Add_Text_to_View_Area(area, 206 + letter + 1, r + 2, "LT", t, BLACK_CI, 0);
            Add_Text_to_View_Area(area, 206 + letter + index + 5, r, "ansetzen", t, BLACK_CI, 0);
            r += 18;
            row(area, r, 23, "6.3.2.3", nullptr, "Walzprofile", c, true);
            r += 23;
            row(area, r, 18, "(1)", nullptr, "Schlankheitsgrad Gl. (6.57)", c, true);
            Add_Text_to_View_Area(area, 67, r, "\xC5", c, BLACK_CI, 0);
            Add_Text_to_View_Area(area, 75, r + 2, "LT,0", t, BLACK_CI, 0);
            NAD_Field(area, 136, r, &p->lambda_LT0, "%5.2f", ed, "\xC5LT,0 Gl. (6.57)", NAD_FACTOR);
            r += 18;
            row(area, r, 18, nullptr, nullptr, "Korrekturfaktor Gl. (6.57)", t, true);
            Add_Text_to_View_Area(area, 67, r, "\xBB", c, BLACK_CI, 0);
            NAD_Field(area, 136, r, &p->beta_LT, "%5.2f", ed, "\xBB Gl. (6.57)", NAD_REDUCTION_FACTOR);
            r += 18;
            // f given: f active; else the k_c choice, and k_c itself when it is given.
            s.f_active = s.editable_1 && p->use_factor_f ? 1 : 0;
            s.kc_buttons_active = s.editable_1 && !p->use_factor_f ? 1 : 0;
            s.kc_active = s.kc_buttons_active && p->kc_from_table == 0 ? 1 : 0;
            row(area, r, 18, "(2)", nullptr, nullptr, c, true);
            Add_Check_Box_to_View_Area(area, 67, r, "Faktor f vorgeben", t, BLACK_CI, &p->use_factor_f, ed);
            Add_Text_to_View_Area(area, 206, r, "f", t, BLACK_CI, 0);
            NAD_Field(area, 216, r, &p->factor_f, "%5.3f", &s.f_active, "Faktor f", NAD_REDUCTION_FACTOR);
            r += 18;
            row(area, r, 18, nullptr, nullptr, nullptr, t, true);
            Add_Radio_Button_to_View_Area(area, 67, r, "aus Tabelle 6.6", t, BLACK_CI, 1,
                                          &p->kc_from_table, &s.kc_buttons_active);
            r += 18;
            row(area, r, 18, nullptr, nullptr, nullptr, t, true);
            Add_Radio_Button_to_View_Area(area, 67, r, "k   vorgeben", t, BLACK_CI, 0,
                                          &p->kc_from_table, &s.kc_buttons_active);
            Add_Text_to_View_Area(area, 67 + 8, r + 2, "c", t,
                                  s.kc_buttons_active ? BLACK_CI : s.light_grey, 0);
            Add_Text_to_View_Area(area, 206, r, "k", t, BLACK_CI, 0);
            Add_Text_to_View_Area(area, 212, r + 2, "c", t, BLACK_CI, 0);
            NAD_Field(area, 226, r, &p->k_c, "%5.3f", &s.kc_active, "kc", NAD_REDUCTION_FACTOR);
            r += 18;
        }
        y = r + 30;
    } else {
        y += 30;
    }
    if (vis[9]) {
        if (group(area, y, "EN 1993-1-2 (Eurocode 3, Brandfall)", &s.open_1_2, true, 6)) {
            row(area, y + 60, 23, "2.3", nullptr, "Materialsicherheit (Brandfall)", c, true);
            row(area, y + 83, 18, "(1)", nullptr, nullptr, c, true);
            gamma(area, 67, y + 83, "M,fi");
            NAD_Field(area, 136, y + 83, &p->gamma_M_fi, "%5.2f", ed, "\xC0M,fi Brandfall", NAD_PARTIAL_FACTOR);
            y += 126;
        } else {
            y += 30;
        }
    }
    *yp = y;
}

void NAD_EC3_8_Sheet(int area, int *yp, NAD_EC3_8_Parameters *p, int editable)
{
    State &s = st();
    Set_NAD_EC3_Visibility();
    s.colours.ensure();
    s.editable_8 = editable ? 1 : 0;
    if (!yp || !p)
        return;
    const int *vis = s.visible;
    int *ed = &s.editable_8;
    const int c = NAD_CHAPTER_STYLE, t = NAD_TEXT_STYLE;
    int y = *yp;
    if (vis[0] && vis[2] && vis[3]) {
        if (group(area, y, "EN 1993-1-8 (Eurocode 3, Anschl\x81sse)", &s.open_1_8, false, 6)) {
            int r = y + 60;
            row(area, r, 23, "2.2", nullptr, "Teilsicherheitsbeiwerte", c, false);
            r += 23;
            struct F {
                const char *sub, *explanation;
                double *value;
            } f[6] = {{"M3", "Gleitfestigkeit (Kat.C, GZT)", &p->gamma_M3},
                      {"M3,ser", "Gleitfestigkeit (Kat.B, GZG)", &p->gamma_M3_ser},
                      {"M4", "Injektionsschrauben", &p->gamma_M4},
                      {"M6,ser", "Bolzen (GZG)", &p->gamma_M6_ser},
                      {"M7", "Vorspannung hochfester Schrauben", &p->gamma_M7},
                      {"M5", "Hohlprofile in Fachwerken", &p->gamma_M5}};
            for (int i = 0; i < 6; ++i) {
                row(area, r, 18, i == 0 ? "(2)" : nullptr, nullptr, f[i].explanation, i == 0 ? c : t, false);
                gamma(area, 67, r, f[i].sub);
                const std::string name = std::string("\xC0") + f[i].sub + " " + f[i].explanation;
                NAD_Field(area, 136, r, f[i].value, "%5.2f", ed, name.c_str(), NAD_PARTIAL_FACTOR);
                r += 18;
            }
            y += 214 + 7 + 30;
        } else {
            y += 30;
        }
    }
    if (vis[6]) {
        if (group(area, y, "EN 1993-1-5 (Eurocode 3, Plattenbeulen)", &s.open_1_5, false, 11)) {
            row(area, y + 60, 23, "3.3", nullptr, "mittragende Breite", c, false);
            row(area, y + 83, 18, "(1)", "Anmerk.", nullptr, c, false);
            Add_Radio_Button_to_View_Area(area, 142, y + 83, "2", t, BLACK_CI, 2, &p->shear_lag_note, ed);
            Add_Radio_Button_to_View_Area(area, 182, y + 83, "3", t, BLACK_CI, 3, &p->shear_lag_note, ed);
            row(area, y + 106, 23, "5.1", nullptr, "Schubbeulen", c, false);
            row(area, y + 129, 18, "(2)", nullptr, "Beiwert", c, false);
            Add_Text_to_View_Area(area, 67, y + 129, "\xC1", c, BLACK_CI, 0);
            NAD_Field(area, 136, y + 129, &p->eta, "%5.2f", ed, "\xC1 Schubbeulen", NAD_POSITIVE_FACTOR);
            y += 174;
        } else {
            y += 30;
        }
    }
    if (vis[7]) {
        if (group(area, y, "EN 1993-1-9 (Eurocode 3, Erm\x81" "dung)", &s.open_1_9, false, 11)) {
            row(area, y + 60, 23, "3", "     Schadensfolgen       ", "Teilsicherheitsbeiwerte", c, false);
            row(area, y + 83, 18, "(7)", "  niedrig             hoch", nullptr, c, false);
            const char *rows[2] = {"Schadenstoleranz", "Versagen ohne Vorank\x81ndigung"};
            for (int i = 0; i < 2; ++i) {
                const int r = y + 101 + 18 * i;
                row(area, r, 18, nullptr, nullptr, rows[i], t, false);
                gamma(area, 37, r, "Mf");
                const std::string low = std::string("\xC0Mf ") + rows[i] + ", Schadensfolgen niedrig";
                const std::string high = std::string("\xC0Mf ") + rows[i] + ", Schadensfolgen hoch";
                NAD_Field(area, 67, r, &p->gamma_Mf[i], "%5.2f", ed, low.c_str(), NAD_PARTIAL_FACTOR);
                NAD_Field(area, 136, r, &p->gamma_Mf[i + 2], "%5.2f", ed, high.c_str(), NAD_PARTIAL_FACTOR);
            }
            y += 174;
        } else {
            y += 30;
        }
    }
    if (vis[8]) {
        if (group(area, y, "EN 1993-6 (Eurocode 3, Kranbahnen)", &s.open_6, false, 11)) {
            row(area, y + 60, 23, "7.5", nullptr, "Materialsicherheit (GZG)", c, false);
            row(area, y + 83, 18, "(1)", nullptr, nullptr, c, false);
            gamma(area, 67, y + 83, "M,ser");
            NAD_Field(area, 136, y + 83, &p->gamma_M_ser_crane, "%5.2f", ed, "\xC0M,ser Kranbahnen", NAD_PARTIAL_FACTOR);
            y += 126;
        } else {
            y += 30;
        }
    }
    *yp = y;
}

int NAD_EC3_Sheet(int area, NAD_EC3_Parameters *p, int editable)
{
    Clear_View_Area(area);
    int y = 20;
    if (p) {
        NAD_EC3_1_Sheet(area, &y, &p->ec3_1, editable);
        NAD_EC3_8_Sheet(area, &y, &p->ec3_8, editable);
    }
    Update_View_Area(area);
    return 0;
}
