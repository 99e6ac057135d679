#include "envui/number_fields.h"

#include <cmath>
#include <cstdio>

#include "envui/popup_menu.h"
#include "envui/sheet_adders.h"
#include "envui/sheet_dialog.h"
#include "envui/view_area.h"
#include "platform/wke_screen.h"
#include "support/message.h"
#include "support/sortround.h"

namespace {

int editable = 1;
int never_set = 0;

int State_Of(const int *state) { return state ? *state : 1; }

// Adds the number field with the given format; returns its width.
int Add_Number(int x, int y, double *value, const char *format, int w, int *state)
{
    const int area = Get_Sheet_Area();
    if (area < 0 || w < 1)
        return 0;
    const int s = State_Of(state);
    const int font = Get_Sheet_Font();
    int colour = Get_Sheet_Text_Color();
    int *active = &editable;
    if (s == -1) {
        colour = Shade_Color_Index(colour, 40.0);
        active = &never_set;
        const int grey = Nearest_RGB_Color(220, 220, 220);
        Set_Sheet_Background_Color(grey);
        Add_Filled_Rect_to_View_Area(area, x, y - 13, x + 8 * w + 14, y + 5, grey);
    } else if (s != 1) {
        colour = Nearest_RGB_Color(198, 195, 198);
        active = &never_set;
    }
    Add_Float_to_View_Area(area, x + 7, y, value, format, font & RFONT_STYLE_BITS, colour,
                           active);
    const int width = 8 * w + 15;
    Set_Last_Sheet_Item(x, y - 13, x + width, y + 5, s == 1 ? 1 : 0);
    return width;
}

int Float_Field(int x, int y, double *value, int w, int d, int *state)
{
    char format[32];
    std::snprintf(format, sizeof format, "%%%d.%df", w, d < 0 ? 0 : d);
    return Add_Number(x, y, value, format, w, state);
}

int Style_Extra() { return (Get_Sheet_Font() & RFONT_STYLE_BITS) ? 2 : 0; }

}  // namespace

int Add_Int_Field(int x, int y, int *value, int w, int *state)
{
    if (!value)
        return 0;
    double *shadow = Get_Int_Field_Shadow(value);
    if (!shadow)
        return 0;
    if (std::isfinite(*shadow) && std::fabs(*shadow) < 2147483647.0)
        *value = static_cast<int>(std::lround(*shadow));
    char format[32];
    std::snprintf(format, sizeof format, "%%%d.0f", w);
    return Add_Number(x, y, shadow, format, w, state);
}

int Add_Ranged_Int_Field(int x, int y, int *value, int w, int min, int max, int *state)
{
    if (!value)
        return 0;
    double *shadow = Get_Int_Field_Shadow(value);
    if (!shadow)
        return 0;
    if (!(*shadow >= min))
        *shadow = min;
    if (*shadow > max)
        *shadow = max;
    char format[32];
    std::snprintf(format, sizeof format, "%%%d.0f", w);
    return Add_Number(x, y, shadow, format, w, state);
}

int Add_Float_Field(int x, int y, double *value, int w, int d, int *state)
{
    return Float_Field(x, y, value, w, d, state);
}

int Add_Coloured_Float_Field(int x, int y, double *value, int w, int d, int colour, int *state)
{
    const int saved = Get_Sheet_Text_Color();
    Set_Sheet_Text_Color(colour);
    const int width = Float_Field(x, y, value, w, d, state);
    Set_Sheet_Text_Color(saved);
    return width;
}

int Add_Unit_Float_Field(int x, int y, double *value, double factor, int w, int d, int *state)
{
    if (factor != 1.0 && value && Get_Sheet_Area() >= 0 && w >= 1)
        Register_Unit_Factor(value, factor);
    return Float_Field(x, y, value, w, d, state);
}

int Add_Labelled_Float_Field(int x, int y, const char *label, double *value, int w, int d,
                             const char *unit, int *state)
{
    if (Get_Sheet_Area() < 0 || w < 1)
        return 0;
    const int s = State_Of(state);
    int dx = 0;
    if (label && label[0]) {
        const int saved = Get_Sheet_Text_Color();
        if (s == 0)
            Set_Sheet_Text_Color(Sheet_Inactive_Color());
        dx = Add_Label_to_Sheet(x, y, label, nullptr) + 6 + Style_Extra();
        Set_Sheet_Text_Color(saved);
    }
    dx += Float_Field(x + dx, y, value, w, d, state);
    if (unit && unit[0])
        dx += 3 + Add_Label_to_Sheet(x + dx + 3, y, unit, nullptr);
    return dx;
}

int Add_Indexed_Float_Field(int x, int y, const char *symbol, const char *index, double *value,
                            double factor, int w, int d, const char *unit, int *state)
{
    if (Get_Sheet_Area() < 0 || w < 1)
        return 0;
    const int s = State_Of(state);
    int dx = 0;
    if (symbol && symbol[0])
        dx = Add_Indexed_Label(x, y, symbol, index, 1) + 3;
    dx += Add_Unit_Float_Field(x + dx, y, value, factor, w, d, state);
    if (unit && unit[0]) {
        const int saved = Get_Sheet_Text_Color();
        if (s == 0)
            Set_Sheet_Text_Color(Sheet_Inactive_Color());
        dx += 3 + Add_Label_to_Sheet(x + dx + 3, y, unit, nullptr);
        Set_Sheet_Text_Color(saved);
    }
    return dx;
}

int Add_Checked_Float_Field(int x, int y, double *value, double factor, int w, int d, double min,
                            double max, const char *name, int *state)
{
    const int width = Add_Unit_Float_Field(x, y, value, factor, w, d, state);
    if (!value)
        return width;
    if (name) {
        // The number is formatted first and routed as text: the caller's name never becomes
        // part of a format.
        const int decimals = d < 0 ? 0 : d > 13 ? 13 : d;
        char number[64];
        if (Round_Decimals(*value - max, decimals) > 0) {
            std::snprintf(number, sizeof number, "%.*f", decimals, max);
            Put_Hint_in_Mode(0, "%s darf den Wert %s nicht \x81" "berschreiten", name, number);
        } else if (Round_Decimals(*value - min, decimals) < 0) {
            std::snprintf(number, sizeof number, "%.*f", decimals, min);
            Put_Hint_in_Mode(0, "%s darf den Wert %s nicht unterschreiten", name, number);
        }
    }
    if (std::isnan(*value))
        *value = min;
    if (*value > max)
        *value = max;
    if (*value < min)
        *value = min;
    return width;
}

int Add_Bold_Label_Box(int x, int y, const char *text, int *state)
{
    const int area = Get_Sheet_Area();
    if (area < 0)
        return 0;
    int t = Get_Label_Width(text, Get_Sheet_Font() & ~RFONT_STYLE_BITS) ;
    t += Style_Extra();
    Add_Filled_Rect_to_View_Area(area, x - 3, y - 12, x + t + 3, y + 5,
                                 Get_Sheet_Background_Color());
    return Add_Bold_Label_to_Sheet(x, y, text, state) + 6;
}
