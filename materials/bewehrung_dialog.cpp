#include <cmath>
#include <cstdio>

#include "envui/raster.h"
#include "materials/bewehrung.h"
#include "platform/wke_modal.h"
#include "platform/wke_screen.h"
#include "platform/wke_sheets.h"

namespace {

constexpr int Rows = 9;
double counts[Rows] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
bool centre_set = false;
int centre_x = 0, centre_y = 0;

const char *const Row_Labels[Rows] = {"\x8C  6 =", "\x8C  8 =", "\x8C 10 =", "\x8C 12 =", "\x8C 14 =",
                                      "\x8C 16 =", "\x8C 20 =", "\x8C 25 =", "\x8C 28 ="};

// Whole bars from 0 to 99, as the field's steps allow.
void Hold_Count(double &c)
{
    if (!(c >= 0.0))
        c = 0.0;
    if (c > 99.0)
        c = 99.0;
}

void Show_Area(int x, int y, double area_m2)
{
    char text[32];
    std::snprintf(text, sizeof text, "%6.2f cm\xFD", area_m2 * 10000.0);
    Clear_Text_Field(x, y, 11);
    Draw_Text_Field(x, y, text, 4096, 1);
}

}  // namespace

double Bewehrungsflaeche_Dialog()
{
    if (!centre_set) {
        centre_x = NPIXEL_X / 2;
        centre_y = NPIXEL_Y / 2;
        centre_set = true;
    }
    const int old_buffer = pxBuff(-1);
    int x0 = centre_x - 109, y0 = centre_y - 165, x1 = centre_x + 108, y1 = centre_y + 164;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    centre_x = x0 + 109;
    centre_y = y0 + 165;
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Bew.fl\x84" "che Stabstahl", 29, 1);
    for (int i = 0; i < Rows; ++i)
        Draw_Funny_Text_to_PS(x0 + 68, y0 + 54 + 25 * i, Row_Labels[i], 0, 2);
    pxFgc(BLACK_CI);
    pxLine(x0 + 80, y0 + 264, x0 + 203, y0 + 264);
    Draw_Funny_Text_to_PS(x0 + 91, y0 + 283, "\xB2 =", 0, 2);
    for (int i = 0; i < Rows; ++i) {
        Hold_Count(counts[i]);
        const int field = Add_Float_to_PS(x0 + 13, y0 + 42 + 25 * i, 2, "%2.0f", &counts[i], 10);
        Add_SingleStep_to_Float(field, 0, 1, 99);
    }
    const int cancel = Add_Single_Button_to_PS(x0 + 12, y0 + 301, 1, 1, nullptr,
                                               SYMBOLIC_BREAK_RASTER, 0);
    Set_Comment_to_Button_PS(cancel, "abbrechen");
    const int ok =
        Add_Single_Button_to_PS(x0 + 179, y0 + 302, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
    Set_Comment_to_Button_PS(ok, "\x81" "bernehmen");
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);
    Set_Prop_Sheet_Edit_Float_Auto_Mode(1);
    Activate_Prop_Sheet();
    pxBuff(old_buffer);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    double result = -1.0;
    for (;;) {
        double total = 0.0;
        for (int i = 0; i < Rows; ++i) {
            Hold_Count(counts[i]);
            const double area = Stabflaeche(static_cast<int>(counts[i]), Stab_Durchmesser[i]);
            total += area;
            Show_Area(x0 + dx + 123, y0 + dy + 54 + 25 * i, area);
        }
        Show_Area(x0 + dx + 123, y0 + dy + 283, total);
        const int event = Edit_Prop_Sheet();
        if (event == 2) {
            result = total;
            break;
        }
        // A changed count (or another key) shows the areas again; cancel, the window's close
        // and the end of the input leave as cancelled.
        if (event != 10 && event != 0)
            break;
    }
    Set_Prop_Sheet_Edit_Float_Auto_Mode(0);
    Prop_Sheet_Displacement(nullptr, nullptr);
    centre_x += dx;
    centre_y += dy;
    Undefine_Prop_Sheet();
    return result;
}

double *Bewehrungsflaeche_Anzahlen() { return counts; }

void Bewehrungsflaeche_Reset()
{
    for (double &c : counts)
        c = 0.0;
    centre_set = false;
}
