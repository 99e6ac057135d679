#pragma once
// What the parameter sheets share: colours and styles, the group title bar and the symbols.

#include "envui/view_area.h"
#include "nad/nadranges.h"

constexpr int NAD_TITLE_STYLE = 0x11000;
constexpr int NAD_CHAPTER_STYLE = 4096;
constexpr int NAD_TEXT_STYLE = 4098;
// The maker's Greek gamma in the raster fonts.
constexpr const char *NAD_GAMMA = "\xC0";

struct NAD_Sheet_Colours {
    int shade = 0;  // row shading
    int bar = 0;
    int grey = 0;
    // Looked up on every build: the same colour keeps its index, and a palette that was reset
    // in between gets its colours back instead of stale indices.
    void ensure()
    {
        shade = Nearest_RGB_Color(234, 255, 251);
        bar = Nearest_RGB_Color(205, 254, 244);
        grey = Nearest_RGB_Color(130, 130, 130);
    }
};

inline void NAD_Field_Rule(int area, const char *name, NAD_Range r)
{
    Set_Number_Field_Rule(area, name, r.lower, r.upper, r.lower_open);
}

// A number field of a sheet with its name and range.
inline void NAD_Field(int area, int x, int y, double *value, const char *format, int *active,
                      const char *name, NAD_Range r)
{
    Add_Float_to_View_Area(area, x, y, value, format, 0, BLACK_CI, active);
    NAD_Field_Rule(area, name, r);
}

// Group title bar with its open/close check box at title y.
inline void NAD_Sheet_Title(int area, int y, const char *title, int bar, int *open, int *always)
{
    Add_Filled_Rect_to_View_Area(area, 4, y - 13, 382, y + 6, bar);
    Add_Check_Box_to_View_Area(area, 26, y, title, NAD_TITLE_STYLE, BLACK_CI, open, always);
}

// A symbol with a lowered subscript: the base in the chapter style at x, the subscript at x + 8.
inline void NAD_Sheet_Symbol(int area, int x, int y, const char *base, const char *sub)
{
    Add_Text_to_View_Area(area, x, y, base, NAD_CHAPTER_STYLE, BLACK_CI, 0);
    if (sub && *sub)
        Add_Text_to_View_Area(area, x + 8, y + 2, sub, NAD_TEXT_STYLE, BLACK_CI, 0);
}
