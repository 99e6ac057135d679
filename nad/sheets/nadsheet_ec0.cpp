// The EN 1990 load-factor sheet of a national-annex set.

#include "nad/sheets/nadsheet_ec0.h"

#include "envui/view_area.h"
#include "nad/nadapp.h"
#include "nad/sheets/nadsheet_frame.h"

#include <cstdio>

namespace {

struct State {
    int editable = 0;
    int open_buildings = 1, open_bridges = 1;
    int always = 1;
};

State &st()
{
    static State s;
    return s;
}

const char *const BLANKS_25 = "                         ";

void title_bar(int area, int y, int colour, int *open, const char *title)
{
    Add_Filled_Rect_to_View_Area(area, 10, y - 15, 350, y + 4, colour);
    Add_Check_Box_to_View_Area(area, 35, y - 1, BLANKS_25, 0, BLACK_CI, open, &st().always);
    Add_Text_to_View_Area(area, 35, y, title, 0x11004, BLACK_CI, 0);
}

struct Fields {
    int area;
    NAD_EC0_Parameters *p;
    int *active;
    void one(int x, int y, int member, const char *format)
    {
        char name[96];
        const NAD_Range range = NAD_EC0_Member_Rule(member, name, sizeof name);
        NAD_Field(area, x, y, NAD_EC0_Member(p, member), format, active, name, range);
    }
    // Pairs (sup, inf) from the first member on, one row per pair.
    int pairs(int y, int count, int member)
    {
        for (int i = 0; i < count; ++i, y += 22) {
            one(262, y, member + 2 * i, "%5.2f");
            one(321, y, member + 2 * i + 1, "%5.2f");
        }
        return y;
    }
    int psi_rows(int y, int count, int member)
    {
        for (int i = 0; i < count; ++i, y += 22)
            for (int c = 0; c < 3; ++c)
                one(231 + 50 * c, y, member + 3 * i + c, "%4.2f");
        return y;
    }
};

}  // namespace

void NAD_EC0_Sheet_Reset()
{
    st().open_buildings = 1;
    st().open_bridges = 1;
}

int NAD_EC0_Sheet(int area, NAD_EC0_Parameters *p, int editable)
{
    State &s = st();
    s.editable = editable ? 1 : 0;
    Clear_View_Area(area);
    const int colour = Nearest_RGB_Color(83, 217, 190);
    const int white = Nearest_RGB_Color(255, 255, 255);
    if (!p) {
        Update_View_Area(area);
        return 0;
    }
    Fields f{area, p, &s.editable};
    const bool buildings = NAD_Parameter_Relevant(0, 0) != 0;
    int bridge_title = 29;
    if (buildings) {
        title_bar(area, 29, colour, &s.open_buildings, "Faktoren f\x81r den Hochbau");
        bridge_title = 59;
        if (s.open_buildings) {
            const int top = 30;
            Add_Bitmap_to_View_Area(area, "NAD\\NAD-Kbws.bmp", 0, top, 519, top + 1500, white);
            f.pairs(top + 94, 5, 1);
            f.pairs(top + 339, 6, 15);
            f.pairs(top + 583, 5, 29);  // the row at 693 stays empty
            f.pairs(top + 715, 1, 41);
            f.pairs(top + 831, 5, 43);
            int y = top + 1083;
            for (int row = 0; row < 12; ++row, y += 22) {
                if (row == 3 || row == 6)
                    y += 22;
                for (int c = 0; c < 4; ++c)
                    f.one(231 + 50 * c, y, 57 + 4 * row + c, "%4.2f");
            }
            bridge_title = 1570;
        }
    }
    if (NAD_Parameter_Relevant(0, 1)) {
        const int b = bridge_title;
        title_bar(area, b, colour, &s.open_bridges, "Faktoren f\x81r den Br\x81" "ckenbau");
        if (s.open_bridges) {
            struct Picture {
                const char *file;
                int top, bottom;
            } pictures[7] = {
                {"NAD\\NAD_bridge_str_b.bmp", 0, 375},
                {"NAD\\NAD_bridge_ausser.bmp", 386, 786},
                {"NAD\\NAD_bridge_erdbeben.bmp", 794, 1194},
                {"NAD\\NAD_bridge_gebrauch.bmp", 1202, 1577},
                {"NAD\\NAD_bridge_str_psi.bmp", 1588, 1988},
                {"NAD\\NAD_bridge_fuss_psi.bmp", 1976, 2217},
                {"NAD\\NAD_bridge_bahn_psi.bmp", 2210, 3074},
            };
            for (const Picture &pic : pictures)
                Add_Bitmap_to_View_Area(area, pic.file, 0, b + pic.top, 381, b + pic.bottom, white);
            // Partial factors: kinds 1 to 11, then the rows of the kinds each situation has.
            f.pairs(b + 94, 11, 105);
            f.pairs(b + 358, 1, 129);
            f.pairs(b + 386 + 94, 11, 135);
            f.pairs(b + 386 + 358, 1, 159);
            f.pairs(b + 386 + 380, 1, 161);
            f.pairs(b + 794 + 94, 11, 165);
            f.pairs(b + 794 + 358, 1, 189);
            f.pairs(b + 794 + 380, 1, 193);
            f.pairs(b + 1202 + 94, 11, 195);
            f.pairs(b + 1202 + 358, 1, 219);
            // Combination factors of road, foot and railway bridges.
            f.psi_rows(b + 1588 + 75, 14, 225);
            f.psi_rows(b + 1976 + 75, 7, 267);
            const int r = b + 2210;
            f.one(231, r + 75, 288, "%4.2f");
            f.one(331, r + 75, 290, "%4.2f");
            f.one(231, r + 97, 291, "%4.2f");
            f.one(331, r + 97, 293, "%4.2f");
            f.psi_rows(r + 119, 6, 294);
            f.one(231, r + 251, 312, "%4.2f");
            f.one(331, r + 251, 314, "%4.2f");
            f.psi_rows(r + 291, 22, 315);
            f.one(281, r + 805, 381, "%4.2f");
            f.one(281, r + 827, 382, "%4.2f");
            f.one(281, r + 849, 383, "%4.2f");
        }
    }
    Update_View_Area(area);
    return 0;
}
