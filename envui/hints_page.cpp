// The hints settings page.

#include "envui/hints_page.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "envui/sheet_adders.h"
#include "envui/sheet_drawing.h"
#include "envui/view_area.h"
#include "platform/wke_screen.h"
#include "support/ugra.h"

namespace {

int reactivate_requested = 0;
int always_on = 1;
int always_off = 0;

int Round_Half(double v) { return (int)(v < 0.0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5)); }

int Coded_Width_in(int font, const char *text)
{
    Pop_RFont(font);
    const int w = Get_Coded_Text_Width(text);
    Push_RFont();
    return w;
}

int Centred_x(int page_width, const char *text)
{
    const int w = Coded_Width_in(4096, text);
    return w == 0 ? Round_Half(page_width / 2.0) : Round_Half((page_width - (w + 3)) / 2.0);
}

}  // namespace

int *Hints_Reactivate_Request() { return &reactivate_requested; }

void Hints_Settings_Page(int area, int switches[4], int page_width)
{
    Select_Sheet_Area(area);
    if (!switches)
        return;
    if (reactivate_requested == 1)
        for (int i = 0; i < 4; ++i)
            switches[i] = 1;
    reactivate_requested = 0;
    int d = 0;
    for (int i = 0; i < 4; ++i)
        if (switches[i] == 0)
            ++d;

    Set_Sheet_Font(4096);
    Set_Sheet_Text_Color(BLACK_CI);
    const std::string first = std::string("Von insgesamt ") + Count_Word(4) +
                              " m\x94glichen Programmhinweisen " + (d >= 2 ? "sind" : "ist");
    Add_Text_Label(Centred_x(page_width, first.c_str()), 50, first.c_str(), 1);
    const int green = Nearest_Color_Index(0, 95, 0);
    Set_Sheet_Text_Color(green);
    const std::string count = Count_Word(d);
    Add_Bold_Label_to_Sheet(Centred_x(page_width, count.c_str()), 75, count.c_str(), &always_on);
    Set_Sheet_Text_Color(BLACK_CI);
    Add_Text_Label(Centred_x(page_width, "deaktiviert."), 100, "deaktiviert.", 1);

    // German counts take the plural for every number but one: "0 Hinweise", "1 Hinweis".
    char comment[64];
    std::snprintf(comment, sizeof comment, "%d %s wieder aktivieren", d,
                  d == 1 ? "Hinweis" : "Hinweise");
    Add_Bitmap_Button_to_View_Area(area, Round_Half((page_width - 212) / 2.0), 130, 212, 21,
                                   "but_hinweise_reaktivieren.bmp", 0,
                                   Nearest_RGB_Color(255, 251, 240), 18, comment, 1,
                                   &reactivate_requested, d >= 1 ? &always_on : &always_off);

    const int L = Round_Half((page_width - 365) / 2.0), x0 = L - 3;
    Set_Sheet_Background_Color(Nearest_RGB_Color(240, 240, 240));
    Set_Sheet_Text_Color(green);
    Fill_Sheet_Rect(x0, 202, x0 + 365, 262);
    Draw_Sheet_Line(x0, 202, x0 + 365, 202);
    Draw_Sheet_Line(x0 + 365, 202, x0 + 365, 262);
    Draw_Sheet_Line(x0 + 365, 262, x0, 262);
    Draw_Sheet_Line(x0, 262, x0, 202);
    Set_Sheet_Background_Color(Nearest_RGB_Color(255, 251, 240));
    if (Get_Sheet_Area() >= 0) {
        const int font = Get_Sheet_Font();
        const int w = Coded_Width_in(font & ~0x70000, "Programmhinweise");
        const int c = ((font & 0x70000) ? 2 : 0) + (w > 0 ? w + 3 : 0);
        Fill_Sheet_Rect(L + 2, 210, L + 8 + c, 193);
        Add_Bold_Label_to_Sheet(L + 5, 205, "Programmhinweise", &always_on);
    }
    const char *const lines[4] = {
        "Programmhinweise machen den Anwender darauf aufmerksam, dass die",
        "aktuellen Einstellungen entweder den Anwendungsvoraussetzungen nicht",
        "entsprechen oder zu ung\x81ltigen bzw. au\xE1" "ergew\x94hnlichen Ergebnissen",
        "f\x81hren."};
    for (int i = 0; i < 4; ++i)
        Add_Small_Label_to_Sheet(L + 5, 221 + 10 * i, lines[i], &always_on);
}
