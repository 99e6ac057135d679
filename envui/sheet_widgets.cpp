// Check boxes and choice lists in sheet units.

#include "envui/sheet_widgets.h"

#include <cstdio>

#include "envui/launchers.h"
#include "envui/popup_menu.h"
#include "envui/sheet_adders.h"
#include "envui/sheet_drawing.h"
#include "envui/view_area.h"
#include "materials/guete_liste.h"
#include "platform/ps_list.h"
#include "platform/wke_screen.h"
#include "support/memory.h"

namespace {

constexpr int STYLE_BITS = 0x70000;
int always_on = 1;
int always_off = 0;

int *Active_for(int state) { return state == 1 ? &always_on : &always_off; }

int State_Colour(int state)
{
    if (state == 1)
        return Get_Sheet_Text_Color();
    if (state == -1)
        return Shade_Color_Index(Get_Sheet_Text_Color(), 40.0);
    return Sheet_Inactive_Color();
}

}  // namespace

int Add_Check_Box_to_Sheet(int x, int y, const char *text, int *value, int *state)
{
    const int area = Get_Sheet_Area();
    if (area < 0 || !state)
        return 0;
    const int s = *state;
    if ((s == 1 || s == -1) && Get_Sheet_Background_Color() == Nearest_RGB_Color(255, 251, 240)) {
        const int background = Get_Sheet_Background_Color();
        Set_Sheet_Background_Color(Nearest_RGB_Color(255, 255, 255));
        Fill_Sheet_Rect(x, y, x + 10, y - 10);
        Set_Sheet_Background_Color(background);
    }
    int font = Get_Sheet_Font();
    if (value && *value != 0 && s != 0)
        font |= 0x10000;
    const int colour = (s == 1 || s == -1) ? Get_Sheet_Text_Color() : Sheet_Inactive_Color();
    Add_Check_Box_to_View_Area(area, x + 20, y, text, font, colour, value, Active_for(s));
    if (s == -1 && text)
        Add_Text_to_View_Area(area, x + 20, y, text, font, Get_Sheet_Text_Color(), 0);
    int width = 13;
    if (text) {
        Pop_RFont(Get_Sheet_Font() & ~STYLE_BITS);
        const int w = Get_Coded_Text_Width(text);
        Push_RFont();
        width = (w > 0 ? w + 23 : 20) + ((Get_Sheet_Font() & STYLE_BITS) ? 2 : 0);
    }
    Set_Last_Sheet_Item(x, y - 13, x + width, y + 5, s);
    return width;
}

int Add_Choice_List_to_Sheet(int x, int y, const char *texts, const int *colours, int stride,
                             int count, int *selection, int *state)
{
    const int area = Get_Sheet_Area();
    if (area < 0 || !texts || !state || count < 1 || stride < 2)
        return 0;
    const int s = *state;
    // The entries live exactly as long as the list item that shows them: the item releases them
    // when the page is rebuilt or its area closed, so rebuilding a sheet never piles them up.
    auto *entries = static_cast<PS_List_Entry *>(
        Safe_Realloc(nullptr, sizeof(PS_List_Entry) * (size_t)count, 1));
    int c = 0;
    for (int i = 0; i < count; ++i) {
        entries[i].text = texts + (size_t)i * (size_t)stride;
        entries[i].color = colours ? colours[i] : State_Colour(s);
        const int w = Get_Label_Width(entries[i].text, Get_Sheet_Font());
        if (w > c)
            c = w;
    }
    View_Area_Item *item = Add_Choice_List_to_View_Area(area, x + 7, y, entries, Get_Sheet_Font(),
                                                        c / 8, count, selection, Active_for(s));
    if (item)
        item->owned_entries = entries;
    else
        Safe_Free(&entries);
    const int width = 8 * (c / 8) + 33;
    Set_Last_Sheet_Item(x, y - 13, x + width, y + 5, s);
    return width;
}

int Add_Choice_List_from_Record(int x, int y, const Guete_Liste *record, int *selection,
                                int *state)
{
    if (!record)
        return 0;
    // A separator cannot be chosen: a selection left on one steps up to the entry above. The
    // flags are read only for a selection inside the list; one outside is left to the list.
    if (selection && record->merkmale && *selection < record->anzahl) {
        while (*selection > 0 && (record->merkmale[*selection] & GUETE_TRENNER))
            --*selection;
    }
    return Add_Choice_List_to_Sheet(x, y, record->texte, record->farben, record->breite,
                                    record->anzahl, selection, state);
}

int Add_Underlined_Label_to_Sheet(int x, int y, const char *text, int *active)
{
    if (Get_Sheet_Area() < 0)
        return 0;
    const int w = Get_Label_Width(text, Get_Sheet_Font());
    Draw_Sheet_Line(x - 2, y + 3, x + w + 2, y + 3);
    Add_Label_to_Sheet(x, y, text, active);
    return w + 4;
}

int Add_Boxed_Label_to_Sheet(int x, int y, const char *text, int *active)
{
    if (Get_Sheet_Area() < 0)
        return 0;
    const int w = Get_Label_Width(text, Get_Sheet_Font());
    Fill_Sheet_Rect(x - 3, y + 5, x + w + 3, y - 12);
    Add_Label_to_Sheet(x, y, text, active);
    return w + 6;
}

namespace {

int Active_Value(const int *active) { return active ? *active : 1; }

constexpr int HAND_POINTER = 18;
int file_import_flag = 0;
int component_import_flag = 0;

}  // namespace

void Add_Picture_Radio_Button(int area, int x, int y, int value, int *target,
                              const char *selected, const char *not_selected,
                              const char *selected_inactive, const char *not_selected_inactive,
                              int *active)
{
    Add_Radio_Button_to_View_Area(area, x + 20, y, "", 0, WHITE_CI, value, target, active);
    const bool on = target && *target == value;
    const bool live = Active_Value(active) != 0;
    const char *picture = live ? (on ? selected : not_selected)
                               : (on ? selected_inactive : not_selected_inactive);
    if (picture)
        Add_Bitmap_to_View_Area(area, picture, x, y - 10, x + 12, y + 2, WHITE_CI);
    Set_Last_Sheet_Item(x, y - 10, x + 12, y + 2, Active_Value(active));
}

void Add_Picture_Check_Box(int area, int x, int y, int *value, const char *ticked,
                           const char *not_ticked, const char *ticked_inactive,
                           const char *not_ticked_inactive, int *active)
{
    Add_Check_Box_to_View_Area(area, x + 20, y, "", 0, WHITE_CI, value, active);
    const bool on = value && *value != 0;
    const bool live = Active_Value(active) != 0;
    const char *picture = live ? (on ? ticked : not_ticked)
                               : (on ? ticked_inactive : not_ticked_inactive);
    if (picture)
        Add_Bitmap_to_View_Area(area, picture, x, y - 10, x + 12, y + 2, WHITE_CI);
    Set_Last_Sheet_Item(x, y - 10, x + 12, y + 2, Active_Value(active));
}

void Add_Picture_Button_to_Sheet(int area, int x, int y, int height, int width, int vertical,
                                 int horizontal, const char *picture,
                                 const char *inactive_picture, int transparent, int value,
                                 int *target, int *active)
{
    const int X = horizontal == 1 ? x - width : horizontal == 4 ? x - width / 2 : x;
    const int Y = vertical == 2 ? y - height : vertical == 4 ? y - height / 2 : y;
    const int live = Active_Value(active);
    if (live) {
        if (picture)
            Add_Bitmap_to_View_Area(area, picture, X, Y, X + width, Y + height, transparent);
        Add_Pick_Area_to_View_Area(area, X, Y, X + width, Y + height, value, target);
        Set_Pick_Area_Cursor(area, HAND_POINTER);
    } else if (inactive_picture) {
        Add_Bitmap_to_View_Area(area, inactive_picture, X, Y, X + width, Y + height, transparent);
    }
    Set_Last_Sheet_Item(X, Y, X + width, Y + height, live);
}

void Add_Delete_Load_Sets_Button(int x, int y, const char *comment, int value, int *target,
                                 int *active)
{
    const int area = Get_Sheet_Area();
    if (area < 0)
        return;
    Add_Bitmap_Button_to_View_Area(area, x, y, 51, 36, "SniGrImportButton.bmp", 36,
                                   Nearest_RGB_Color(198, 222, 228), HAND_POINTER, comment, value,
                                   target, active);
    Add_Label_to_Sheet(x + 51, y + 12, ".... alle Lastkollektive l\x94schen", active);
}

int Add_Component_Import_Button(int x, int y, const char *text, int value, int *target,
                                int *active)
{
    const int area = Get_Sheet_Area();
    if (area < 0)
        return 0;
    const int live = Active_Value(active);
    // The button and the labels are drawn from this flag until the next build.
    component_import_flag = live && Is_Cut_Selection_Tool_Available() ? 1 : 0;
    const int w1 = Add_Label_to_Sheet(
        x, y, text ? text : "Lagergr\x94\xE1" "en importieren aus ", &component_import_flag);
    if (live)
        Add_Bitmap_to_View_Area(area, "SniN7.bmp", x + w1, y - 12, x + w1 + 55, y + 2, WHITE_CI);
    else
        Add_Label_to_Sheet(x + w1, y, "N7-", &component_import_flag);
    const int w2 = Add_Label_to_Sheet(x + w1 + 21, y, "Programmen ...", &component_import_flag);
    Add_Bitmap_Button_to_View_Area(area, x + w1 + 21 + w2 + 3, y - 23, 51, 33,
                                   "SniGrImportButton.bmp", 0, WHITE_CI, HAND_POINTER,
                                   "Werte aus WKE-Bauteil\nimportieren", value, target,
                                   &component_import_flag);
    return w1 + 21 + w2 + 54;
}

int Component_Import_Flag() { return component_import_flag; }

int Add_File_Import_Button(int x, int y, const char *text, int value, int *target, int *active)
{
    const int area = Get_Sheet_Area();
    if (area < 0)
        return 0;
    // The button keeps its own copy of the flag: it is drawn from it until the next build.
    file_import_flag = Active_Value(active);
    char label[300];
    std::snprintf(label, sizeof label, "%s Datei ...",
                  text ? text : "Lastkollektive importieren aus");
    const int w = Add_Label_to_Sheet(x, y, label, &file_import_flag);
    Add_Bitmap_Button_to_View_Area(area, x + w + 3, y - 16, 51, 36, "SniGrImportButton.bmp", 76,
                                   WHITE_CI, HAND_POINTER,
                                   "Werte aus ASCII-Datei\nimportieren", value, target,
                                   &file_import_flag);
    return w + 54;
}

int Add_Explorer_Button(int x, int y, int value, int *target, int *active)
{
    const int area = Get_Sheet_Area();
    if (area < 0)
        return 0;
    return Add_Bitmap_Button_to_View_Area(area, x, y, 38, 38, "deskbuts.bmp", 250,
                                          Nearest_RGB_Color(255, 251, 240), HAND_POINTER,
                                          "Aufruf Eplorer um Datei zu finden", value, target,
                                          active)
               ? 1
               : 0;
}

void Sheet_Widgets_Reset() {}
