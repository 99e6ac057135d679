// Visibility of the EN 1992 entries by program and masks.

#include "nad/sheets/nadsheet_ec2.h"

#include "nad/nadapp.h"

#include "nad/sheets/nadsheet_frame.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

int visible[NAD_EC2_POSITIONS];

struct Program_Row {
    std::initializer_list<int> programs;
    std::initializer_list<int> positions;
};

const Program_Row rows[] = {
    {{32}, {0, 1, 2, 3, 4, 6, 7, 10, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 29, 30}},
    {{33, 84}, {0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 24, 25, 27, 28, 30}},
    {{50, 54}, {0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 24, 25, 26, 27, 28, 29, 30, 31}},
    {{56}, {0, 1, 2, 3, 4, 10, 14, 18, 24, 26, 30}},
    {{58}, {0, 2, 3, 4, 6, 10, 14, 18, 21, 24, 30}},
    {{94}, {0, 1, 2, 3, 4, 8, 18, 25, 26, 30}},
    {{103}, {0, 1, 2, 3, 4, 10, 14, 17, 18, 21, 24, 25, 26, 30}},
    {{104}, {0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 30}},
    {{105}, {0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, 26, 30}},
    {{114}, {0, 1, 2, 3, 10, 11, 17, 18, 21, 24, 31}},
    {{115}, {0, 1, 2, 3, 10, 11, 17, 18, 21, 24, 25, 26, 31}},
    {{121}, {0, 1, 2, 3, 4, 10, 14, 17, 18, 21, 24, 30}},
    {{220}, {0, 1, 2, 3, 4, 9, 10, 14, 17, 18, 21, 24, 25, 30}},
    {{242}, {0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, 30}},
};

}  // namespace

void Set_NAD_EC2_Visibility()
{
    for (int &v : visible)
        v = 1;
    if (NAD_Application_Has_Masks()) {
        for (int i = 0; i < NAD_EC2_POSITIONS; ++i)
            visible[i] = NAD_Parameter_Relevant(2, i) ? 1 : 0;
        // Every program needs one of the two rule sets: without either, the building rules.
        if (!visible[30] && !visible[31])
            visible[30] = 1;
        return;
    }
    const int program = Select_NAD_Application();
    if (NAD_Show_All_Rules())
        return;
    for (int &v : visible)
        v = 0;
    for (const Program_Row &row : rows)
        for (int p : row.programs)
            if (p == program) {
                for (int pos : row.positions)
                    visible[pos] = 1;
                return;
            }
    visible[0] = visible[2] = visible[30] = 1;
}

int NAD_EC2_Visible(int position)
{
    return position >= 0 && position < NAD_EC2_POSITIONS ? visible[position] : 0;
}

// ---- the sheet ----


namespace {

const NAD_EC2_Picture pictures[NAD_EC2_PICTURE_COUNT] = {
    {"NAD\\NAD_Func1.bmp", 110}, {"NAD\\NAD_Func2a.bmp", 40}, {"NAD\\NAD_Func2b.bmp", 40},
    {"NAD\\NAD_Func2c.bmp", 40}, {"NAD\\NAD_Func2d.bmp", 40}, {"NAD\\NAD_Func3a.bmp", 40},
    {"NAD\\NAD_Func3b.bmp", 28}, {"NAD\\NAD_Func4.bmp", 40},  {"NAD\\NAD_Func5.bmp", 40},
    {"NAD\\NAD_Func6.bmp", 40},  {"NAD\\NAD_Func7a.bmp", 40}, {"NAD\\NAD_Func7b.bmp", 40},
    {"NAD\\NAD_Func8.bmp", 40},
};
enum { F1, F2a, F2b, F2c, F2d, F3a, F3b, F4, F5, F6, F7a, F7b, F8 };

struct State {
    NAD_Sheet_Colours colours;
    int editable = 0;
    int always = 1;
    int never = 0;  // items bound to it are shown but never editable
    int open[3] = {1, 0, 1};
    int k_active = 0;
};

State &st()
{
    static State s;
    return s;
}

const int C = NAD_CHAPTER_STYLE, T = NAD_TEXT_STYLE;

void ec2_symbol(int area, int x, int y, const char *base, const char *sub) { NAD_Sheet_Symbol(area, x, y, base, sub); }

// A row whose key has a chapter and a paragraph: the paragraph on the line below the chapter,
// clear of the choice buttons at x 55.
void keyed_row(int area, int y, int height, const char *chapter, const char *paragraph)
{
    Draw_NAD_EC2_Sheet_Row(area, y, height, chapter, nullptr, nullptr, C);
    Add_Text_to_View_Area(area, 10, y + 13, paragraph, C, BLACK_CI, 0);
}

// "Delta c" with its subscript after both letters.
void delta_c(int area, int x, int y, const char *sub)
{
    Add_Text_to_View_Area(area, x, y, "\xA3" "c", C, BLACK_CI, 0);
    Add_Text_to_View_Area(area, x + 16, y + 2, sub, T, BLACK_CI, 0);
}

struct Builder {
    int a;
    NAD_EC2_Parameters *p;
    int *ed;
    bool na;  // a set with national values
    std::vector<NAD_Value_Rule> rules = NAD_EC2_Value_Rules(p);  // the names a loaded set's values are named by

    bool editable() const { return *ed != 0; }

    void text(int x, int y, const char *s, int style = T) { Add_Text_to_View_Area(a, x, y, s, style, BLACK_CI, 0); }
    // A value field; without a name it is named as the check of a loaded set names it (symbol
    // and clause, "\xBA" "cc (EN 1992 3.1.6 (1)P)").
    void field(int x, int y, double *v, const char *fmt = "%5.2f", int *active = nullptr,
               NAD_Range range = NAD_FACTOR, const char *name = nullptr)
    {
        // A value the check of a loaded set knows takes that check's range, so that the sheet
        // never accepts what the next load would replace.
        for (const NAD_Value_Rule &r : rules)
            if (r.value == v) {
                range = r.range;
                break;
            }
        NAD_Field(a, x, y, v, fmt, active ? active : ed, name ? name : name_of(v).c_str(), range);
    }
    std::string name_of(const double *v) const
    {
        for (const NAD_Value_Rule &r : rules)
            if (r.value == v)
                return r.name;
        return "Wert (EN 1992)";
    }
    void named(int x, int y, double *v, const std::string &name, NAD_Range range)
    {
        field(x, y, v, "%5.2f", nullptr, range, name.c_str());
    }
    // Explanation of up to two lines, the first 5 pixels above the row.
    void explain(int y, const char *l1, const char *l2 = nullptr)
    {
        if (l1)
            text(206, y - 5, l1);
        if (l2)
            text(206, y + 6, l2);
    }
    void picture(int index, int y)
    {
        Add_Bitmap_to_View_Area(a, pictures[index].file, 206, y, 382, y + pictures[index].height, WHITE_CI);
    }
    // Constant or function of x. mode 1: the constant on the first line; otherwise the factor of
    // the function on the second line. buttons: activity of the two radio buttons.
    void choice(int y, const char *base, const char *sub, double *v, int *mode, const char *fconst,
                const char *ffunc, int *buttons = nullptr, int x = 136, bool national_function = false,
                bool omit_x = false, NAD_Range range = NAD_FACTOR)
    {
        int *b = buttons ? buttons : ed;
        Add_Radio_Button_to_View_Area(a, 55, y, "    ", T, BLACK_CI, 1, mode, b);
        Add_Radio_Button_to_View_Area(a, 55, y + 18, "    ", T, BLACK_CI, 2, mode, b);
        ec2_symbol(a, 67, y, base, sub);
        if (*mode == 1) {
            field(x, y, v, fconst, nullptr, range);
            if (!omit_x)
                text(55, y + 18, "   x    ");
            text(82, y + 18, "(Funktion wird ignoriert)");
        } else if (national_function) {
            text(95, y, "(Fkt. wird ignoriert)");
            ec2_symbol(a, 67, y + 18, base, sub);
            text(95, y + 18, "s. NA-DE");
        } else {
            text(55, y + 18, "   mit x =");
            text(103, y, "= Funkt. von x");
            field(x, y + 18, v, ffunc, nullptr, range);
        }
    }
    // The partial factors of one design-situation table; returns the y after it.
    int situations(int y, double *gc, double *gs, const char *head)
    {
        Draw_NAD_EC2_Sheet_Row(a, y, 23, "2.4.2.4", nullptr, nullptr, C);
        explain(y, "Teilsicherheitsbeiwerte", head);
        y += 23;
        Draw_NAD_EC2_Sheet_Row(a, y, 24, "(1)", nullptr, nullptr, C);
        ec2_symbol(a, 76, y, NAD_GAMMA, "C");
        ec2_symbol(a, 136, y, NAD_GAMMA, "S");
        text(206, y + 6, "Bemessungssituation:");
        Add_Line_to_View_Area(a, 67, y + 7, 186, y + 7, st().colours.grey);
        y += 24;
        static const char *const names[4] = {"st\x84ndig und vor\x81" "bergehend", "Erm\x81" "dung", "Erdbeben",
                                             "au\xe1" "ergew\x94hnlich"};
        for (int i = 0; i < 4; ++i) {
            if (i > 0 && !NAD_EC2_Visible(1))
                break;
            Draw_NAD_EC2_Sheet_Row(a, y, 18, nullptr, nullptr, names[i], T);
            named(76, y, &gc[i], std::string("\xC0" "C ") + names[i], NAD_PARTIAL_FACTOR);
            named(136, y, &gs[i], std::string("\xC0" "S ") + names[i], NAD_PARTIAL_FACTOR);
            y += 18;
        }
        return y;
    }
};

}  // namespace

const NAD_EC2_Picture *NAD_EC2_Picture_at(int index)
{
    return index >= 0 && index < NAD_EC2_PICTURE_COUNT ? &pictures[index] : nullptr;
}

void NAD_EC2_Sheet_Reset()
{
    State &s = st();
    s.open[0] = 1;
    s.open[1] = 0;
    s.open[2] = 1;
}

int Draw_NAD_EC2_Sheet_Row(int area, int y, int height, const char *chapter, const char *parameter,
                           const char *explanation, int style)
{
    if (height > 0) {
        Add_Filled_Rect_to_View_Area(area, 4, y - 5, 56, y + height - 5, st().colours.shade);
        Add_Filled_Rect_to_View_Area(area, 200, y - 5, 382, y + height - 5, st().colours.shade);
    }
    if (chapter && *chapter)
        Add_Text_to_View_Area(area, 10, y, chapter, style, BLACK_CI, 0);
    if (parameter && *parameter)
        Add_Text_to_View_Area(area, 67, y, parameter, style, BLACK_CI, 0);
    if (explanation && *explanation)
        Add_Text_to_View_Area(area, 206, y, explanation, style, BLACK_CI, 0);
    return y + height;
}

namespace {

void table_head(int area, int strip_y)
{
    Draw_NAD_EC2_Sheet_Row(area, strip_y, 11, "", "", "", NAD_TEXT_STYLE);
    Draw_NAD_EC2_Sheet_Row(area, strip_y + 11, 30, "Kapitel", "Parameter", "Erl\x84uterung", NAD_TITLE_STYLE);
    Add_Line_to_View_Area(area, 4, strip_y + 17, 382, strip_y + 17, BLACK_CI);
}

int group_1_1(Builder &b, int y)
{
    NAD_EC2_Parameters *p = b.p;
    const int a = b.a;
    auto V = [](int pos) { return NAD_EC2_Visible(pos) != 0; };
    if (V(0)) {
        y = b.situations(y, p->gamma_c, p->gamma_s, "Beton und Betonstahl");
        y = Draw_NAD_EC2_Sheet_Row(a, y, 7, "", "", "", T);
        Draw_NAD_EC2_Sheet_Row(a, y + 5, 30, "(2)", nullptr, nullptr, C);
        b.explain(y + 5, "Teilsicherheitsbeiwerte im", "GZ der Gebrauchstauglichkeit");
        b.named(76, y + 5, &p->gamma_c_sls, "\xC0" "C GZ der Gebrauchstauglichkeit", NAD_PARTIAL_FACTOR);
        b.named(136, y + 5, &p->gamma_s_sls, "\xC0" "S GZ der Gebrauchstauglichkeit", NAD_PARTIAL_FACTOR);
        y += 35;
        y = Draw_NAD_EC2_Sheet_Row(a, y, 7, "", "", "", T) + 5;
    }
    if (V(30) && V(2)) {
        Draw_NAD_EC2_Sheet_Row(a, y, 23, "3.1.6", nullptr, nullptr, C);
        Draw_NAD_EC2_Sheet_Row(a, y + 23, 34, "(1)P", nullptr, nullptr, C);
        b.explain(y + 23, "Dauerstandsbeiwert", "Druckfestigkeit");
        ec2_symbol(a, 67, y + 23, "\xBA", "cc");
        b.field(136, y + 23, &p->alpha_cc);
        y += 57;
    }
    if (V(30) && V(3)) {
        Draw_NAD_EC2_Sheet_Row(a, y, 50, "(2)P", nullptr, nullptr, C);
        b.explain(y, "Dauerstandsbeiwert", "Zugfestigkeit");
        ec2_symbol(a, 67, y, "\xBA", "ct");
        b.field(136, y, &p->alpha_ct);
        y += 50;
    }
    auto pair = [&](const char *chapter, const char *para, const char *s1, const char *s2, double *v1,
                    double *v2, const char *e1, const char *e2) {
        Draw_NAD_EC2_Sheet_Row(a, y, 23, chapter, nullptr, nullptr, C);
        Draw_NAD_EC2_Sheet_Row(a, y + 23, 72, para, nullptr, nullptr, C);
        b.explain(y + 23, e1, e2);
        ec2_symbol(a, 67, y + 23, "\xBA", s1);
        b.field(136, y + 23, v1);
        ec2_symbol(a, 67, y + 45, "\xBA", s2);
        b.field(136, y + 45, v2);
        y += 95;
    };
    if (V(4))
        pair("11.3.5", "(1), (2)", "lcc", "lct", &p->alpha_lcc, &p->alpha_lct, "Leichtbeton:", "Dauerstandsbeiwerte");
    if (V(5))
        pair("12.3.1", "(1)", "cc,pl", "ct,pl", &p->alpha_cc_pl, &p->alpha_ct_pl, "Unbewehrter Beton:",
             "Dauerstandsbeiwerte");
    if (V(6)) {
        const int y0 = y;
        Draw_NAD_EC2_Sheet_Row(a, y, 23, "4.4.1.2", nullptr, nullptr, C);
        Draw_NAD_EC2_Sheet_Row(a, y + 23, 25, "(5)", nullptr, nullptr, C);
        b.explain(y + 23, "Mindestbetondeckung", b.editable() ? nullptr : "f\x81r die Anforderungsklasse S4");
        if (!b.editable())
            b.text(206, y + 40, "(vgl. Tabelle 4.4N)");
        ec2_symbol(a, 94, y + 23, "c", "min,dur");
        delta_c(a, 150, y + 23, "dur,\xC0");
        for (int i = 0; i < 12; ++i) {
            const int yy = y + 48 + 18 * i;
            if (i == 1)
                b.text(10, yy, "(6)", C);
            char name[6];
            std::snprintf(name, sizeof name, "%.4s", p->exposure_class_name[i]);
            b.text(59, yy, name);
            b.named(94, yy, &p->cmin_dur[i], std::string("cmin,dur ") + name, NAD_COVER_CM);
            b.named(150, yy, &p->dc_dur_gamma[i], std::string("\xA3" "cdur,\xC0 ") + name, NAD_COVER_CM);
        }
        y += 48 + 18 * 12;
        y = Draw_NAD_EC2_Sheet_Row(a, y, 7, "", "", "", T) + 5;
        Draw_NAD_EC2_Sheet_Row(a, y, 30, "(7)", nullptr, nullptr, C);
        delta_c(a, 67, y, "dur,st");
        b.field(136, y, &p->dc_dur_st, "%5.2f", nullptr, NAD_COVER_CM);
        b.explain(y, "Verringerung bei", "nichtrostendem Stahl");
        y += 30;
        Draw_NAD_EC2_Sheet_Row(a, y, 30, "(8)", nullptr, nullptr, C);
        delta_c(a, 67, y, "dur,add");
        b.field(136, y, &p->dc_dur_add, "%5.2f", nullptr, NAD_COVER_CM);
        b.explain(y, "Verringerung bei", "zus\x84tzlichem Schutz");
        y += 30;
        Draw_NAD_EC2_Sheet_Row(a, y, 23, "4.4.1.3", nullptr, nullptr, C);
        Draw_NAD_EC2_Sheet_Row(a, y + 23, 25, "(1)P", nullptr, nullptr, C);
        delta_c(a, 67, y + 23, "dev");
        b.field(136, y + 23, &p->dc_dev, "%5.2f", nullptr, NAD_COVER_CM);
        b.explain(y + 23, "Vorhaltema\xe1", "f\x81r Ausf\x81hrungstoleranzen");
        y = y0 + 385;
    }
    if (V(32)) {
        Draw_NAD_EC2_Sheet_Row(a, y, 23, "5.2", nullptr, nullptr, C);
        Draw_NAD_EC2_Sheet_Row(a, y + 23, 31, "(5)", nullptr, nullptr, C);
        ec2_symbol(a, 67, y + 23, "\xCA", "0");
        b.text(95, y + 23, "= 1/", C);
        b.field(141, y + 23, &p->theta0_inv, "%5.0f", nullptr, NAD_INCLINATION_DIVISOR);
        b.explain(y + 23, "Grundwert der Schiefstellung", nullptr);
        y += 54;
    }
    if (V(7)) {
        Draw_NAD_EC2_Sheet_Row(a, y, 23, "5.5", nullptr, nullptr, C);
        Draw_NAD_EC2_Sheet_Row(a, y + 23, 181, "(4)", nullptr, nullptr, C);
        b.explain(y + 23, "Umlagerung ohne Nachweis", "der Rotationsf\x84higkeit");
        int yy = y + 23;
        ec2_symbol(a, 67, yy, "k", "1");
        b.field(136, yy, &p->k1_redist);
        yy += 22;
        b.choice(yy, "k", "2", &p->k2_redist, &p->mode_k2, "%5.2f", "%5.2f");
        yy += 40;
        ec2_symbol(a, 67, yy, "k", "3");
        b.field(136, yy, &p->k3_redist);
        yy += 22;
        b.choice(yy, "k", "4", &p->k4_redist, &p->mode_k4, "%5.2f", "%5.2f");
        yy += 40;
        ec2_symbol(a, 67, yy, "k", "5");
        b.field(136, yy, &p->k5_redist);
        yy += 22;
        ec2_symbol(a, 67, yy, "k", "6");
        b.field(136, yy, &p->k6_redist);
        b.picture(F1, y + 40);
        y += 204;
    }
    if (V(8)) {
        Draw_NAD_EC2_Sheet_Row(a, y, 23, "5.8.3.1", nullptr, nullptr, C);
        Draw_NAD_EC2_Sheet_Row(a, y + 23, 50, "(1)", nullptr, nullptr, C);
        b.explain(y + 23, "Grenzschlankheit", nullptr);
        if (b.na) {
            ec2_symbol(a, 67, y + 23, "\xC5", "lim");
            b.text(95, y + 23, "s. NA-DE");
        } else {
            b.choice(y + 23, "\xC5", "lim", &p->lambda_lim, &p->mode_lambda_lim, "%5.2f", "%5.2f", nullptr, 136,
                     false, false, NAD_SLENDERNESS_LIMIT);
        }
        b.picture(F8, y + 30);
        y += 73;
    }
    if (V(9)) {
        Draw_NAD_EC2_Sheet_Row(a, y, 23, "5.8.6", nullptr, nullptr, C);
        Draw_NAD_EC2_Sheet_Row(a, y + 23, 40, "(3)", nullptr, nullptr, C);
        ec2_symbol(a, 67, y + 23, NAD_GAMMA, "cE");
        b.field(136, y + 23, &p->gamma_cE, "%5.2f", nullptr, NAD_PARTIAL_FACTOR);
        b.explain(y + 23, "Teilsicherheitsbeiwert f\x81r E", "cm");
        y += 63;
    }
    if (V(10)) {
        if (V(30)) {
            Draw_NAD_EC2_Sheet_Row(a, y, 23, "6.2.2", nullptr, nullptr, C);
            Draw_NAD_EC2_Sheet_Row(a, y + 23, 88, "(1)", nullptr, nullptr, C);
            b.explain(y + 23, "Querkraftwiderstand ohne", "Querkraftbewehrung");
            ec2_symbol(a, 67, y + 23, "C", "Rd,c");
            b.field(121, y + 23, &p->C_Rd_c, "%5.3f");
            b.text(163, y + 23, "/\xC0" "c", C);
            b.choice(y + 45, "v", "min", &p->v_min, &p->mode_v_min, "%5.3f", "%6.4f", nullptr, 121);
            ec2_symbol(a, 67, y + 85, "k", "1");
            b.field(136, y + 85, &p->k1_shear);
            b.picture(F2a, y + 40);
            y += 111;
        }
        keyed_row(a, y, 73, "6.2.2", "(6)");
        b.explain(y, "Abminderungsbeiwert (Schub)", nullptr);
        b.choice(y, "\xC7", "", &p->nu_V, &p->mode_nu_V, "%5.3f", "%5.3f");
        b.picture(F2b, y + 12);
        y += 73;
        if (V(11)) {
            Draw_NAD_EC2_Sheet_Row(a, y, 73, "6.3.2(4)", nullptr, nullptr, C);
            b.explain(y, "Abminderungsbeiwert (Torsion)", nullptr);
            b.choice(y, "\xC7", "", &p->nu_T, &p->mode_nu_V, "%5.3f", "%5.3f", &st().never);
            b.picture(F2b, y + 12);
            y += 73;
        }
        if (V(14)) {
            Draw_NAD_EC2_Sheet_Row(a, y, 23, "11.6.1", nullptr, nullptr, C);
            Draw_NAD_EC2_Sheet_Row(a, y + 23, 161, "(1), (2)", nullptr, nullptr, C);
            b.explain(y + 23, "Leichtbeton: Querkraft", nullptr);
            ec2_symbol(a, 67, y + 23, "C", "lRd,c");
            b.field(121, y + 23, &p->C_lRd_c, "%5.3f");
            b.choice(y + 45, "v", "l,min", &p->v_l_min, &p->mode_v_l_min, "%5.3f", "%6.4f", nullptr, 121);
            ec2_symbol(a, 67, y + 85, "k", "1");
            b.field(136, y + 85, &p->k_l1);
            b.picture(F2c, y + 40);
            b.choice(y + 111, "\xC7", "l", &p->nu_l, &p->mode_nu_l, "%5.3f", "%5.3f");
            b.picture(F2d, y + 140);
            y += 184;
        }
        if (V(12)) {
            Draw_NAD_EC2_Sheet_Row(a, y, 73, nullptr, nullptr, nullptr, C);
            b.explain(y, "Leichtbeton (Torsion)");
            b.choice(y, "\xC7", "l", &p->nu_l_torsion, &p->mode_nu_l, "%5.3f", "%5.3f", &st().never);
            y += 73;
        }
        if (V(13)) {
            keyed_row(a, y, 53, "12.6.3", "(2)");
            b.explain(y, "Unbewehrter Beton: Schub", nullptr);
            ec2_symbol(a, 67, y, "k", "p");
            if (b.na)
                b.text(87, y + 18, "s. NA-DE");
            else
                b.field(121, y, &p->k_p);
            y += 53;
        }
        if (V(30)) {
            Draw_NAD_EC2_Sheet_Row(a, y, 23, "6.2.3", nullptr, nullptr, C);
            Draw_NAD_EC2_Sheet_Row(a, y + 23, 192, "(2), (3)", nullptr, nullptr, C);
            b.explain(y + 23, "Druckstrebenneigung und", "-tragf\x84higkeit");
            b.text(67, y + 23, "cot \xCA \xF2", C);
            b.field(142, y + 23, &p->cot_theta_min);
            b.text(67, y + 45, "cot \xCA \xF3", C);
            b.field(142, y + 45, &p->cot_theta_max);
            ec2_symbol(a, 67, y + 67, "\xBA", "cw");
            b.field(136, y + 67, &p->alpha_cw);
            b.choice(y + 89, "\xC7", "1", &p->nu_1, &p->mode_nu_1, "%5.3f", "%5.3f", nullptr, 136, b.na);
            b.picture(F7a, y + 120);
            y += 215;
        }
        if (V(14)) {
            keyed_row(a, y, 94, "11.6.2", "(1)");
            b.explain(y, "Leichtbeton: Druckstrebe", nullptr);
            b.choice(y + 18, "\xC7", "1l", &p->nu_1l, &p->mode_nu_1l, "%5.3f", "%5.3f");
            b.picture(F7b, y + 30);
            y += 94;
        }
        if (V(15)) {
            keyed_row(a, y, 92, "6.2.4", "(4), (6)");
            b.explain(y, "Gurtanschl\x81sse: Neigung cot \xCA f", "Zuggurt, Druckgurt; Beiwert k");
            b.text(67, y + 22, "Zug", C);
            b.field(142, y + 22, &p->cot_theta_f_tension);
            b.text(67, y + 44, "Druck", C);
            b.field(142, y + 44, &p->cot_theta_f_compression);
            b.text(67, y + 66, "k", C);
            b.field(136, y + 66, &p->k_flange);
            y += 92;
        }
        if (V(16)) {
            Draw_NAD_EC2_Sheet_Row(a, y, 23, "6.2.5", nullptr, nullptr, C);
            b.explain(y, "Schubkraft\x81" "bertragung in Fugen");
            Draw_NAD_EC2_Sheet_Row(a, y + 23, 118, "(1)", nullptr, nullptr, C);
            b.text(62, y + 23, "c", C);
            b.text(110, y + 23, "\xC6", C);
            b.text(158, y + 23, "\xC7", C);
            for (int i = 0; i < 4; ++i) {
                const int yy = y + 45 + 18 * i;
                char name[12];
                std::snprintf(name, sizeof name, "%.10s", p->interface_name[i]);
                b.text(206, yy, name);
                b.field(62, yy, &p->interface_c[i], "%4.2f");
                b.field(110, yy, &p->interface_mu[i], "%4.2f");
                b.field(158, yy, &p->interface_nu[i], "%4.2f");
            }
            y += 141;
        }
    }
    if (V(17)) {
        keyed_row(a, y, 55, "6.8.4", "(1)");
        b.explain(y, "Erm\x81" "dung: Teilsicherheits-", "beiwert der Einwirkung");
        ec2_symbol(a, 67, y, NAD_GAMMA, "F,fat");
        b.field(136, y, &p->gamma_F_fat, "%5.2f", nullptr, NAD_PARTIAL_FACTOR);
        y += 55;
        if (V(30)) {
            keyed_row(a, y, 66, "6.8.7", "(1)");
            b.explain(y, "Erm\x81" "dung des Betons", nullptr);
            ec2_symbol(a, 67, y, "k", "1");
            b.field(136, y, &p->k1_fatigue);
            y += 66;
        }
    }
    if (V(18)) {
        keyed_row(a, y, 72, "7.3.4", "(3)");
        b.explain(y, "Rissabstand", nullptr);
        ec2_symbol(a, 67, y, "k", "3");
        b.field(136, y, &p->k3_crack);
        ec2_symbol(a, 67, y + 22, "k", "4");
        b.field(136, y + 22, &p->k4_crack, "%5.3f");
        y += 72;
    }
    if (V(19)) {
        keyed_row(a, y, 119, "7.4.2", "(2)");
        b.explain(y, "Biegeschlankheit: Beiwert K", b.editable() ? nullptr : "(vgl. Tabelle 7.4N)");
        static const char *const kinds[5] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke", "Kragtr\x84ger"};
        for (int i = 0; i < 5; ++i) {
            const int yy = y + 22 + 18 * i;
            b.text(67, yy, kinds[i]);
            b.field(141, yy, &p->K_span[i]);
        }
        y += 119;
    }
    if (V(20)) {
        keyed_row(a, y, 51, "8.2", "(2)");
        b.explain(y, "Lichter Stababstand", nullptr);
        ec2_symbol(a, 67, y, "k", "1");
        b.field(136, y, &p->k1_bar_spacing);
        y += 51;
    }
    if (V(21)) {
        keyed_row(a, y, 73, "9.2.1.1", "(1)");
        b.explain(y, "Mindestbewehrung Balken", nullptr);
        b.choice(y + 18, "A", "s,min", &p->As_min_beam, &p->mode_As_min_beam, "%5.2f", "%5.2f", nullptr, 136,
                 b.na, b.na);
        b.picture(F5, y + 12);
        y += 73;
    }
    if (V(22)) {
        keyed_row(a, y, 53, "9.2.1.2", "(1)");
        b.explain(y, "Endauflager: Bemessungsmoment", nullptr);
        ec2_symbol(a, 67, y, "\xBB", "1");
        b.field(136, y, &p->beta_1, "%5.3f");
        y += 53;
    }
    if (V(23)) {
        keyed_row(a, y, 53, "9.2.1.4", "(1)");
        b.explain(y, "Endauflager: untere Bewehrung", nullptr);
        ec2_symbol(a, 67, y, "\xBB", "2");
        b.field(136, y, &p->beta_2, "%5.3f");
        y += 53;
    }
    if (V(24)) {
        keyed_row(a, y, 90, "9.2.2", "(5)");
        b.explain(y, "Mindestquerkraftbewehrung", nullptr);
        b.choice(y + 18, "\xCB", "w,min", &p->rho_w_min, &p->mode_rho_w_min, "%5.3f", "%5.3f", nullptr, 136,
                 b.na, b.na);
        b.picture(F6, y + 12);
        y += 90;
    }
    if (V(25) && V(30)) {
        y += 5;
        keyed_row(a, y, 83, "9.5.2", "(2)");
        b.explain(y, "Mindestbewehrung St\x81tzen", nullptr);
        b.choice(y + 18, "A", "s,min", &p->As_min_column, &p->mode_As_min_column, "%5.2f", "%5.3f");
        b.text(55, y + 58, "min A", C);
        b.text(87, y + 60, "s,min", T);
        b.field(121, y + 58, &p->As_min_column_lower, "%5.3f");
        ec2_symbol(a, 180, y + 58, "A", "c");
        b.picture(F3a, y + 12);
        y += 83;
    }
    if (V(26)) {
        keyed_row(a, y, 53, "9.6.2", "(1)");
        b.explain(y, "Mindestbewehrung W\x84nde", nullptr);
        b.choice(y + 11, "A", "s,vmin", &p->As_vmin_wall, &p->mode_As_vmin_wall, "%5.2f", "%5.3f", nullptr, 136,
                 b.na, false);
        b.picture(F3b, y + 12);
        y += 53;
    }
    return y;
}

int group_1_2(Builder &b, int y)
{
    NAD_EC2_Parameters *p = b.p;
    const int a = b.a;
    // The high-strength factors are the annex's own when it has national values.
    int *k_active = &st().k_active;
    st().k_active = b.editable() && !b.na ? 1 : 0;
    keyed_row(a, y, 40, "2.3", "(2)");
    b.explain(y, "Teilsicherheitsbeiwert", "im Brandfall");
    ec2_symbol(a, 67, y, NAD_GAMMA, "M,fi");
    b.field(136, y, &p->gamma_M_fi, "%5.2f", &st().never, NAD_PARTIAL_FACTOR);
    y += 40;
    keyed_row(a, y, 40, "3.2.3", "(5)");
    b.explain(y, "Klasse des Betonstahls", nullptr);
    Add_Radio_Button_to_View_Area(a, 132, y, "N", T, BLACK_CI, 0, &p->steel_class_X, b.ed);
    Add_Radio_Button_to_View_Area(a, 182, y, "X", T, BLACK_CI, 1, &p->steel_class_X, b.ed);
    y += 40;
    keyed_row(a, y, 73, "3.3.3", "(1)");
    b.explain(y, "W\x84rmeleitf\x84higkeit", "des Betons");
    Add_Radio_Button_to_View_Area(a, 55, y + 18, "    ", T, BLACK_CI, 1, &p->mode_eps_c, b.ed);
    Add_Radio_Button_to_View_Area(a, 55, y + 36, "    ", T, BLACK_CI, 2, &p->mode_eps_c, b.ed);
    ec2_symbol(a, 67, y + 18, "\xC5", "c");
    if (p->mode_eps_c == 1) {
        b.text(87, y + 18, "=  Grenzwert", C);
    } else {
        b.text(87, y + 18, "= Funkt. von x", C);
        b.text(55, y + 36, "   mit x =");
        b.field(136, y + 36, &p->eps_c_factor, "%5.3f");
    }
    b.picture(F4, y + 22);
    y += 73;
    keyed_row(a, y, 40, "6.1", "(5)");
    b.explain(y, "Klasse des hochfesten Betons", nullptr);
    Add_Radio_Button_to_View_Area(a, 127, y, "1", T, BLACK_CI, 1, &p->hsc_class, b.ed);
    Add_Radio_Button_to_View_Area(a, 157, y, "2", T, BLACK_CI, 2, &p->hsc_class, b.ed);
    Add_Radio_Button_to_View_Area(a, 187, y, "3", T, BLACK_CI, 3, &p->hsc_class, b.ed);
    y += 40;
    if (NAD_EC2_Visible(28)) {
        keyed_row(a, y, 40, "6.4.2.1", "(3)");
        b.explain(y, "Hochfester Beton:", "Querschnittsabminderung");
        b.text(67, y, "k", C);
        b.field(136, y, &p->k_hsc_section, "%5.3f", k_active);
        y += 40;
    }
    if (NAD_EC2_Visible(29)) {
        keyed_row(a, y, 40, "6.4.2.2", "(2)");
        b.explain(y, "Hochfester Beton:", "Festigkeitsabminderung");
        b.text(67, y, "k", C);
        b.field(136, y, &p->k_m_hsc, "%5.3f", k_active);
        y += 40;
    }
    return y;
}

int group_2(Builder &b, int y)
{
    NAD_EC2_Parameters *p = b.p;
    const int a = b.a;
    auto V = [](int pos) { return NAD_EC2_Visible(pos) != 0; };
    auto one = [&](const char *chapter, const char *base, const char *sub, double *v, const char *e1,
                   const char *fmt = "%5.2f") {
        // "3.1.6 (101)P": the chapter and, on the line below, the paragraph.
        char key[24];
        std::snprintf(key, sizeof key, "%s", chapter);
        char *space = std::strchr(key, ' ');
        if (space)
            *space = '\0';
        keyed_row(a, y, 36, key, space ? space + 1 : "");
        b.explain(y, e1, nullptr);
        ec2_symbol(a, 67, y, base, sub);
        b.field(136, y, v, fmt);
        y += 36;
    };
    if (V(0)) {
        y = b.situations(y, p->gamma_c_2, p->gamma_s_2, "Beton und Betonstahl nach Tab. 2.1DE");
        y = Draw_NAD_EC2_Sheet_Row(a, y, 7, "", "", "", T) + 5;
        Draw_NAD_EC2_Sheet_Row(a, y, 23, "5.10.9", nullptr, nullptr, C);
        b.explain(y, "Streuung der Vorspannkraft", nullptr);
        y += 23;
        Draw_NAD_EC2_Sheet_Row(a, y, 24, "(1)P", nullptr, nullptr, C);
        ec2_symbol(a, 76, y, "r", "sup");
        ec2_symbol(a, 136, y, "r", "inf");
        y += 24;
        Draw_NAD_EC2_Sheet_Row(a, y, 18, nullptr, nullptr, "sofortiger oder ohne Verbund", T);
        b.named(76, y, &p->P_sup_pre, "rsup sofortiger oder ohne Verbund", NAD_FACTOR);
        b.named(136, y, &p->P_inf_pre, "rinf sofortiger oder ohne Verbund", NAD_FACTOR);
        y += 18;
        if (V(1)) {
            Draw_NAD_EC2_Sheet_Row(a, y, 18, nullptr, nullptr, "Nachtr\x84glicher Verbund", T);
            b.named(76, y, &p->P_sup_post, "rsup nachtr\x84glicher Verbund", NAD_FACTOR);
            b.named(136, y, &p->P_inf_post, "rinf nachtr\x84glicher Verbund", NAD_FACTOR);
            y += 18;
        }
        y = Draw_NAD_EC2_Sheet_Row(a, y, 7, "", "", "", T) + 5;
    }
    if (V(2))
        one("3.1.6 (101)P", "\xBA", "cc", &p->br_alpha_cc, "Dauerstandsbeiwert Druck");
    if (V(3))
        one("3.1.6 (102)P", "\xBA", "ct", &p->br_alpha_ct, "Dauerstandsbeiwert Zug");
    if (V(10)) {
        keyed_row(a, y, 111, "6.2.2", "(101)");
        b.explain(y, "Querkraftwiderstand ohne", "Querkraftbewehrung");
        ec2_symbol(a, 67, y + 18, "C", "Rd,c");
        b.field(121, y + 18, &p->br_C_Rd_c, "%5.3f");
        b.text(163, y + 18, "/\xC0" "c", C);
        b.choice(y + 40, "v", "min", &p->br_v_min, &p->br_mode_v_min, "%5.3f", "%6.4f", nullptr, 121);
        ec2_symbol(a, 67, y + 80, "k", "1");
        b.field(136, y + 80, &p->br_k1_shear);
        b.picture(F2a, y + 30);
        y += 111;
        keyed_row(a, y, 150, "6.2.3", "(2), (103)");
        b.explain(y, "Druckstrebenneigung und", "-tragf\x84higkeit");
        b.text(67, y + 18, "cot \xCA \xF2", C);
        b.field(142, y + 18, &p->br_cot_theta_min);
        b.text(67, y + 40, "cot \xCA \xF3", C);
        b.field(142, y + 40, &p->br_cot_theta_max);
        ec2_symbol(a, 67, y + 62, "\xBA", "cw");
        b.field(136, y + 62, &p->br_alpha_cw);
        b.choice(y + 84, "\xC7", "1", &p->br_nu_1, &p->br_mode_nu_1, "%5.3f", "%5.3f");
        b.picture(F7a, y + 60);
        y += 150;
    }
    if (V(17))
        one("6.8.7 (101)", "k", "1", &p->br_k1_fatigue, "Erm\x81" "dung des Betons");
    if (V(2)) {
        Draw_NAD_EC2_Sheet_Row(a, y, 23, "7.2", nullptr, nullptr, C);
        b.explain(y, "Spannungsbegrenzung");
        y += 23;
        static const char *const subs[5] = {"1", "2", "3", "4", "5"};
        double *ks[5] = {&p->br_k1_stress, &p->br_k2_stress, &p->br_k3_stress, &p->br_k4_stress, &p->br_k5_stress};
        Draw_NAD_EC2_Sheet_Row(a, y, 5 * 22 + 8, "(102),", nullptr, nullptr, C);
        b.text(10, y + 13, "(3), (5)", C);
        for (int i = 0; i < 5; ++i) {
            ec2_symbol(a, 67, y + 22 * i, "k", subs[i]);
            b.field(136, y + 22 * i, ks[i]);
        }
        y += 5 * 22 + 8;
    }
    if (V(25)) {
        keyed_row(a, y, 83, "9.5.2", "(2)");
        b.explain(y, "Mindestbewehrung St\x81tzen", nullptr);
        b.choice(y + 18, "A", "s,min", &p->br_As_min_column, &p->br_mode_As_min_column, "%5.2f", "%5.3f");
        b.text(55, y + 58, "min A", C);
        b.text(87, y + 60, "s,min", T);
        b.field(121, y + 58, &p->br_As_min_column_lower, "%5.3f");
        ec2_symbol(a, 180, y + 58, "A", "c");
        b.picture(F3a, y + 12);
        y += 83;
    }
    return y;
}

}  // namespace

int NAD_EC2_Sheet(int area, NAD_EC2_Parameters *p, int editable)
{
    State &s = st();
    Set_NAD_EC2_Visibility();
    s.colours.ensure();
    s.editable = editable ? 1 : 0;
    s.never = 0;
    Clear_View_Area(area);
    if (!p) {
        Update_View_Area(area);
        return 0;
    }
    // The annex fixes both high-strength factors at 1.0. Only an editable sheet writes them: a
    // sheet opened to read must leave the set as it is.
    if (p->national_annex && s.editable) {
        p->k_hsc_section = 1.0;
        p->k_m_hsc = 1.0;
    }
    Builder b{area, p, &s.editable, p->national_annex != 0};
    NAD_Sheet_Title(area, 20, "EN 1992-1-1 (Eurocode 2, Hochbau)", s.colours.bar, &s.open[0], &s.always);
    int y = 20;
    if (s.open[0]) {
        table_head(area, 39);
        y = group_1_1(b, 80);
    }
    if (NAD_EC2_Visible(27)) {
        NAD_Sheet_Title(area, y + 30, "EN 1992-1-2 (Eurocode 2, Brandfall)", s.colours.bar, &s.open[1], &s.always);
        if (s.open[1]) {
            table_head(area, y + 49);
            y = group_1_2(b, y + 90);
        } else {
            y += 30;
        }
    }
    if (NAD_EC2_Visible(31)) {
        NAD_Sheet_Title(area, y + 30, "EN 1992-2 (Eurocode 2, Betonbr\x81" "cken)", s.colours.bar, &s.open[2],
                        &s.always);
        if (s.open[2]) {
            table_head(area, y + 49);
            y = group_2(b, y + 90);
        } else {
            y += 30;
        }
    }
    Update_View_Area(area);
    return 0;
}
