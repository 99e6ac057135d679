// The table of view areas, their items and extents, and the scrolling operations.

#include "envui/view_area.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "envui/text_width.h"
#include "envui/view_area_internal.h"
#include "support/memory.h"

Scrollable_View_Area Scrollable_View_Areas[VIEW_AREA_COUNT];

View_Area_Item::View_Area_Item() = default;
View_Area_Item::~View_Area_Item() { Safe_Free(&owned_entries); }

namespace {

bool g_first_create_done = false;
bool g_background_known = false;
int g_background = 0;

int default_background()
{
    if (!g_background_known) {
        g_background = Nearest_RGB_Color(255, 251, 240);
        g_background_known = true;
    }
    return g_background;
}

void read_short_key_switches()
{
    static const char *const keys[4] = {"UseSheetBreakShortKey", "UseSheetOkShortKey",
                                        "UseSheetHelpShortKey", "UseSheetJumpShortKey"};
    int values[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        char buffer[21] = {0};
        int v = 0;
        if (WKEGetUserString(keys[i], buffer, 21) && std::sscanf(buffer, "%d", &v) == 1)
            values[i] = v != 0;
    }
    view_area_internal::set_switches(values[0], values[1], values[2], values[3]);
}

// Every field back to its start, the items freed (a reused slot keeps nothing of its last user).
void reset_slot(Scrollable_View_Area &a)
{
    a.items.clear();
    a = Scrollable_View_Area();
}

void free_items(Scrollable_View_Area &a)
{
    a.items.clear();
    a.content_width = 0;
    a.content_height = 0;
}

void save_origin(Scrollable_View_Area &a)
{
    if (a.activity != 0 && a.library_id != VIEW_AREA_RESERVED)
        Inquire_Scrollable_Area_PS(a.library_id, &a.scroll_x, &a.scroll_y);
}

int first_free()
{
    for (int i = 0; i < VIEW_AREA_COUNT; ++i)
        if (Scrollable_View_Areas[i].library_id < 0)
            return i;
    std::printf("maximale Anzahl Scrollable_View_Areas erreicht\n");
    std::fflush(stdout);
    return -1;
}

// Creates the library area and sliders for the slot; false when the library refused.
bool place(Scrollable_View_Area &a, int x0, int y0, int x1, int y1, int hslider, int vslider)
{
    a.x0 = x0;
    a.y0 = y0;
    a.x1 = vslider ? x1 - 17 : x1;
    a.y1 = hslider ? y1 - 17 : y1;
    a.activity = 1;
    const int id = Add_Scrollable_Area_to_PS(x0, y0, x1, y1, 1, 0, 10, 10, View_Area_Draw_Callback,
                                             &a, 1);
    if (id < 0)
        return false;
    a.library_id = id;
    a.vslider = a.hslider = 0;
    if (vslider && Add_VSlider_to_Scrollable_Area(id, 5, 10, -1, 0) >= 0) {
        Set_VSlider_Speed(id, 10);
        a.vslider = 1;
    }
    if (hslider && Add_HSlider_to_Scrollable_Area(id, 5, 10, -1, 0) >= 0) {
        Set_HSlider_Speed(id, 10);
        a.hslider = 1;
    }
    return true;
}

void grow(Scrollable_View_Area &a, long w, long h)
{
    const long limit = 1L << 30;
    w = std::min(std::max(w, 0L), limit);
    h = std::min(std::max(h, 0L), limit);
    a.content_width = std::max(a.content_width, static_cast<int>(w));
    a.content_height = std::max(a.content_height, static_cast<int>(h));
}

View_Area_Item *append(int index, int type)
{
    Scrollable_View_Area *a = view_area_internal::slot(index);
    if (!a)
        return nullptr;
    a->items.push_back(std::make_unique<View_Area_Item>());
    View_Area_Item *item = a->items.back().get();
    item->type = type;
    return item;
}

void set_text(View_Area_Item *item, const char *text)
{
    item->has_text = text != nullptr;
    item->text = text ? text : "";
}

// Heavy bit into x1, the bit removed from the font id.
int split_heavy(int font, int *heavy)
{
    *heavy = (font & RFONT_HEAVY) ? 1 : 0;
    return font & ~RFONT_HEAVY;
}

View_Area_Item *last_of(int index, std::initializer_list<int> types)
{
    Scrollable_View_Area *a = view_area_internal::slot(index);
    if (!a || a->items.empty())
        return nullptr;
    View_Area_Item *item = a->items.back().get();
    for (int t : types)
        if (item->type == t)
            return item;
    return nullptr;
}

}  // namespace

namespace view_area_internal {

Scrollable_View_Area *slot(int index)
{
    if (index < 0 || index >= VIEW_AREA_COUNT)
        return nullptr;
    Scrollable_View_Area &a = Scrollable_View_Areas[index];
    return a.library_id < 0 ? nullptr : &a;
}

bool placed(const Scrollable_View_Area &a)
{
    return a.library_id >= 0 && a.library_id != VIEW_AREA_RESERVED;
}

void push_origin(Scrollable_View_Area &a)
{
    if (!placed(a))
        return;
    Resize_Origin_of_Scrollable_Area_PS(a.library_id, a.content_width, a.content_height);
    Set_Scrollable_Area_PS(a.library_id, a.scroll_x, a.scroll_y);
    Inquire_Scrollable_Area_PS(a.library_id, &a.scroll_x, &a.scroll_y);
    // The sliders of this window library belong to the area: they show whatever the content
    // size asks for, so only the area itself is redrawn.
    Change_Activity_PS(a.library_id, 1);
}

int item_active(const View_Area_Item &item) { return item.active ? *item.active : 1; }

}  // namespace view_area_internal

using view_area_internal::slot;

// ---- life cycle ----

int Create_View_Area(int x0, int y0, int x1, int y1, int hslider, int vslider)
{
    if (!g_first_create_done) {
        g_first_create_done = true;
        read_short_key_switches();
    }
    const int background = default_background();
    const int index = first_free();
    if (index < 0)
        return -1;
    if (x1 < x0 || y1 < y0)
        return -1;
    Scrollable_View_Area &a = Scrollable_View_Areas[index];
    reset_slot(a);
    a.background = background;
    if (!place(a, x0, y0, x1, y1, hslider, vslider)) {
        reset_slot(a);
        return -1;
    }
    return index;
}

int Reserve_View_Area()
{
    const int background = default_background();
    const int index = first_free();
    if (index < 0)
        return -1;
    Scrollable_View_Area &a = Scrollable_View_Areas[index];
    reset_slot(a);
    a.background = background;
    a.activity = 0;
    a.library_id = VIEW_AREA_RESERVED;
    return index;
}

int Place_View_Area(int index, int x0, int y0, int x1, int y1, int hslider, int vslider)
{
    Scrollable_View_Area *a = slot(index);
    if (!a || a->library_id != VIEW_AREA_RESERVED || x1 < x0 || y1 < y0)
        return -1;
    if (!place(*a, x0, y0, x1, y1, hslider, vslider)) {
        a->library_id = VIEW_AREA_RESERVED;
        a->activity = 0;
        return -1;
    }
    return index;
}

void Update_View_Area(int index)
{
    if (Scrollable_View_Area *a = slot(index))
        view_area_internal::push_origin(*a);
}

void Clear_View_Area(int index)
{
    Scrollable_View_Area *a = slot(index);
    if (!a)
        return;
    save_origin(*a);
    free_items(*a);
}

void Delete_View_Area(int index)
{
    Scrollable_View_Area *a = slot(index);
    if (!a)
        return;
    save_origin(*a);
    free_items(*a);
    a->library_id = VIEW_AREA_FREE;
}

void Release_All_View_Areas()
{
    for (Scrollable_View_Area &a : Scrollable_View_Areas) {
        if (a.library_id >= 0) {
            save_origin(a);
            free_items(a);
        }
        a.library_id = VIEW_AREA_FREE;
    }
}

void Reshape_View_Area(int index, int x0, int y0, int x1, int y1)
{
    Scrollable_View_Area *a = slot(index);
    if (!a || !view_area_internal::placed(*a))
        return;
    if (Reshape_Scrollable_Area_PS(a->library_id, x0, y0, x1, y1) < 0)
        return;
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    a->x0 = x0 - dx;
    a->y0 = y0 - dy;
    a->x1 = x1 - dx;
    a->y1 = y1 - dy;
}

void Set_View_Area_Activity(int index, int activity)
{
    Scrollable_View_Area *a = slot(index);
    if (!a || a->activity == activity)
        return;
    a->activity = activity;
    if (view_area_internal::placed(*a))
        Change_Activity_PS(a->library_id, activity);
}

void Set_View_Area_Background(int index, int colour)
{
    if (Scrollable_View_Area *a = slot(index))
        a->background = colour;
}

int Get_View_Area_Background(int index)
{
    Scrollable_View_Area *a = slot(index);
    return a ? a->background : -1;
}

void Set_View_Area_Frameflag(int index, int flag)
{
    Scrollable_View_Area *a = slot(index);
    if (!a)
        return;
    a->frame_flag = flag;
    if (view_area_internal::placed(*a))
        Set_Scrollable_Area_PS_Frameflag(a->library_id, flag);
}

void Set_View_Area_Key_Watch(int index, int flag)
{
    if (Scrollable_View_Area *a = slot(index))
        a->key_watch = flag;
}
void Set_View_Area_Right_Click_Exit(int index, int flag)
{
    if (Scrollable_View_Area *a = slot(index))
        a->right_click_exit = flag;
}
void Set_View_Area_Stop_Flag(int index, int *flag)
{
    if (Scrollable_View_Area *a = slot(index))
        a->stop_flag = flag;
}
void Set_View_Area_Hover_Rect(int index, int x0, int y0, int x1, int y1)
{
    Scrollable_View_Area *a = slot(index);
    if (!a)
        return;
    a->hover_flag = 1;
    a->hover_x0 = x0;
    a->hover_y0 = y0;
    a->hover_x1 = x1;
    a->hover_y1 = y1;
}
void Set_View_Area_Break_Target(int index, int value, int *target)
{
    if (Scrollable_View_Area *a = slot(index)) {
        a->break_value = value;
        a->break_target = target;
    }
}
void Set_View_Area_Ok_Target(int index, int value, int *target)
{
    if (Scrollable_View_Area *a = slot(index)) {
        a->ok_value = value;
        a->ok_target = target;
    }
}
void Set_View_Area_Help_Target(int index, int value, int *target)
{
    if (Scrollable_View_Area *a = slot(index)) {
        a->help_value = value;
        a->help_target = target;
    }
}

// ---- adders ----

View_Area_Item *Append_View_Area_Item(int index) { return append(index, 0); }

View_Area_Item *Add_Text_to_View_Area(int index, int x, int y, const char *text, int font,
                                      int colour, int right_align)
{
    View_Area_Item *item = append(index, VA_TEXT);
    if (!item)
        return nullptr;
    int style = 0;
    if (font & RFONT_HEAVY)
        style = 1;
    if (font & RFONT_LIGHT)
        style = 3;
    if (font & RFONT_BOLD)
        style = 2;
    item->font = font & ~RFONT_STYLE_BITS;
    item->colour = colour;
    set_text(item, text);
    const int w = Get_Font_Text_Width(item->text.c_str(), item->font);
    item->x0 = right_align == 1 ? x - w : x;
    item->y0 = y;
    item->x1 = style;
    grow(*slot(index), static_cast<long>(item->x0) + w + 10, static_cast<long>(y) + 10);
    return item;
}

View_Area_Item *Add_Rotated_Text_to_View_Area(int index, int x, int y, const char *text, int font,
                                              int colour, int angle)
{
    View_Area_Item *item = append(index, VA_ROTATED_TEXT);
    if (!item)
        return nullptr;
    item->font = split_heavy(font, &item->x1);
    item->colour = colour;
    set_text(item, text);
    item->x0 = x;
    item->y0 = y;
    const int w = Get_Font_Text_Width(item->text.c_str(), item->font);
    Scrollable_View_Area &a = *slot(index);
    switch (angle) {
    case 90:
        item->y1 = 256;
        grow(a, x + 10L, y + 10L);
        break;
    case 180:
        item->y1 = 512;
        grow(a, x + 10L, y + 10L);
        break;
    case 270:
        item->y1 = 1024;
        grow(a, x + 10L, static_cast<long>(y) + w + 10);
        break;
    default:
        item->y1 = 0;
        grow(a, static_cast<long>(x) + w + 10, y + 10L);
        break;
    }
    return item;
}

namespace {
View_Area_Item *add_box(int index, int type, int x0, int y0, int x1, int y1)
{
    View_Area_Item *item = append(index, type);
    if (!item)
        return nullptr;
    item->x0 = x0;
    item->y0 = y0;
    item->x1 = x1;
    item->y1 = y1;
    Scrollable_View_Area &a = *slot(index);
    grow(a, std::max(x0, x1) + 10L, std::max(y0, y1) + 10L);
    return item;
}
}  // namespace

View_Area_Item *Add_Line_to_View_Area(int index, int x0, int y0, int x1, int y1, int colour)
{
    View_Area_Item *item = add_box(index, VA_LINE, x0, y0, x1, y1);
    if (item)
        item->colour = colour;
    return item;
}

View_Area_Item *Add_Bitmap_to_View_Area(int index, const char *file, int x0, int y0, int x1,
                                        int y1, int transparent_colour)
{
    View_Area_Item *item = add_box(index, VA_PICTURE, x0, y0, x1, y1);
    if (!item)
        return nullptr;
    item->colour = transparent_colour;
    set_text(item, file);
    return item;
}

View_Area_Item *Add_TreeViewImage_to_View_Area(int index, const TreeView_Image *image, int x0,
                                               int y0, int x1, int y1, int colour)
{
    View_Area_Item *item = add_box(index, VA_TREE_IMAGE, x0, y0, x1, y1);
    if (!item)
        return nullptr;
    item->colour = colour;
    item->tree_image = image;
    return item;
}

View_Area_Item *Add_Owner_Drawn_Rect_to_View_Area(int index, int x0, int y0, int x1, int y1,
                                                  void *user, View_Area_Draw_Fct draw)
{
    View_Area_Item *item = add_box(index, VA_OWNER_DRAWN, x0, y0, x1, y1);
    if (!item)
        return nullptr;
    item->user = user;
    item->draw = draw;
    return item;
}

View_Area_Item *Add_Mask_to_View_Area(int index, int x, int y, const View_Area_Mask *mask,
                                      int colour)
{
    View_Area_Item *item = append(index, VA_MASK);
    if (!item)
        return nullptr;
    const int w = mask ? std::max(0, mask->width) : 0, h = mask ? std::max(0, mask->height) : 0;
    item->colour = colour;
    item->mask = mask;
    item->x0 = x;
    item->y0 = y;
    item->x1 = x + w - 1;
    item->y1 = y + h - 1;
    grow(*slot(index), std::max(x + 10L, static_cast<long>(x) + w + 9),
         std::max(y + 10L, static_cast<long>(y) + h + 9));
    return item;
}

namespace {
View_Area_Item *add_labelled(int index, int type, int x, int y, const char *label, int font,
                             int colour)
{
    View_Area_Item *item = append(index, type);
    if (!item)
        return nullptr;
    item->font = split_heavy(font, &item->x1);
    item->colour = colour;
    set_text(item, label);
    item->x0 = x;
    item->y0 = y;
    const int w = label ? Get_Font_Text_Width(label, item->font) : 0;
    grow(*slot(index), static_cast<long>(x) + w + 10, y + 10L);
    return item;
}
}  // namespace

View_Area_Item *Add_Check_Box_to_View_Area(int index, int x, int y, const char *label, int font,
                                           int colour, int *value, int *active)
{
    View_Area_Item *item = add_labelled(index, VA_CHECK_BOX, x, y, label, font, colour);
    if (item) {
        item->value = value;
        item->active = active;
    }
    return item;
}

View_Area_Item *Add_Radio_Button_to_View_Area(int index, int x, int y, const char *label, int font,
                                              int colour, int button_value, int *target,
                                              int *active)
{
    View_Area_Item *item = add_labelled(index, VA_RADIO_BUTTON, x, y, label, font, colour);
    if (item) {
        item->aux_a = button_value;
        item->value = target;
        item->active = active;
    }
    return item;
}

View_Area_Item *Add_Selectable_Text_to_View_Area(int index, int x, int y, const char *text,
                                                 int font, int colour, int right_align,
                                                 int highlight, int value, int *target)
{
    View_Area_Item *item = append(index, VA_SELECTABLE_TEXT);
    if (!item)
        return nullptr;
    item->font = split_heavy(font, &item->x1);
    item->colour = colour;
    set_text(item, text);
    const int w = Get_Font_Text_Width(item->text.c_str(), item->font);
    item->x0 = right_align == 1 ? x - w : x;
    item->y0 = y;
    item->aux_b = highlight;
    item->item_value = value;
    item->target = target;
    grow(*slot(index), static_cast<long>(item->x0) + w + 10, y + 10L);
    return item;
}

View_Area_Item *Add_Pick_Area_to_View_Area(int index, int x0, int y0, int x1, int y1, int value,
                                           int *target)
{
    View_Area_Item *item = append(index, VA_PICK_AREA);
    if (!item)
        return nullptr;
    item->x0 = x0;
    item->y0 = y0;
    item->x1 = x1;
    item->y1 = y1;
    item->item_value = value;
    item->target = target;
    grow(*slot(index), x1 + 10L, y0 + 10L);
    return item;
}

std::string View_Area_Number_Text(const View_Area_Item &item)
{
    const double v = item.number ? *item.number : 0.0;
    std::string s = view_area_internal::format_double(item.text.c_str(), v);
    const size_t length = static_cast<size_t>(std::max(0, item.aux_a));
    if (s.size() <= length)
        return s;
    // Cut only where the cut drops decimals alone; never integer digits or an exponent.
    const size_t point = s.find('.');
    const bool exponent = s.find_first_of("eE", length) != std::string::npos;
    if (point == std::string::npos || point > length || exponent)
        return s;
    s.resize(length);
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    return s;
}

View_Area_Item *Add_Float_to_View_Area(int index, int x, int y, double *value, const char *format,
                                       int font, int colour, int *active)
{
    View_Area_Item *item = append(index, VA_NUMBER_FIELD);
    if (!item)
        return nullptr;
    item->font = split_heavy(font, &item->x1) & ~0x1000;
    item->colour = colour;
    item->number = value;
    item->active = active;
    set_text(item, format ? format : "%g");
    item->aux_a = static_cast<int>(view_area_internal::format_double(item->text.c_str(), 0.0).size());
    item->x0 = x;
    item->y0 = y;
    const int w = Get_Font_Text_Width(View_Area_Number_Text(*item).c_str(), item->font);
    grow(*slot(index), static_cast<long>(x) + w + 10, y + 10L);
    return item;
}

View_Area_Item *Add_Edit_Text_to_View_Area(int index, int x, int y, char *buffer, int font,
                                           int colour, int *active)
{
    View_Area_Item *item = append(index, VA_TEXT_FIELD);
    if (!item)
        return nullptr;
    item->font = split_heavy(font, &item->x1) & ~0x1000;
    item->colour = colour;
    item->buffer = buffer;
    item->active = active;
    const int length = buffer ? static_cast<int>(std::strlen(buffer)) : 0;
    item->aux_a = length;
    item->y1 = length;
    item->x0 = x;
    item->y0 = y;
    const int w = buffer ? Get_Font_Text_Width(buffer, item->font) : 0;
    grow(*slot(index), static_cast<long>(x) + w + 10, y + 10L);
    return item;
}

View_Area_Item *Add_Choice_List_to_View_Area(int index, int x, int y, const PS_List_Entry *entries,
                                             int font, int chars, int count, int *selection,
                                             int *active)
{
    View_Area_Item *item = append(index, VA_CHOICE_LIST);
    if (!item)
        return nullptr;
    item->font = split_heavy(font, &item->x1);
    chars = std::max(0, std::min(chars, 10000));
    Pop_RFont(0);
    const int field = chars * (RFONT_WIDTH + RFONT_SPACE);
    Push_RFont();
    item->colour = chars;
    item->aux_a = field;
    item->x0 = x;
    item->y0 = y;
    item->entries = entries;
    item->aux_b = entries ? std::max(0, count) : 0;
    item->value = selection;
    item->active = active;
    if (selection && (*selection < 0 || *selection >= item->aux_b))
        *selection = 0;
    grow(*slot(index), static_cast<long>(field) + x + 10, y + 10L);
    return item;
}

View_Area_Item *Add_Image_Choice_List_to_View_Area(int index, int x, int y, const char *bitmap,
                                                   int image_width, int image_height, int count,
                                                   int stored, int *selection, int *active)
{
    View_Area_Item *item = append(index, VA_IMAGE_CHOICE_LIST);
    if (!item)
        return nullptr;
    item->aux_a = stored;
    item->x0 = x;
    item->y0 = y;
    item->x1 = std::max(0, image_width);
    item->y1 = std::max(0, image_height);
    item->aux_b = std::max(0, count);
    item->value = selection;
    item->active = active;
    set_text(item, bitmap);
    if (selection && (*selection < 0 || *selection >= item->aux_b))
        *selection = 0;
    grow(*slot(index), static_cast<long>(x) + item->x1 + 31, static_cast<long>(y) + item->y1 + 16);
    return item;
}

View_Area_Item *Add_Filled_Rect_to_View_Area(int index, int x0, int y0, int x1, int y1, int colour)
{
    View_Area_Item *item = append(index, VA_FILLED_RECT);
    if (!item)
        return nullptr;
    item->colour = colour;
    item->x0 = x0;
    item->y0 = y0;
    item->x1 = x1;
    item->y1 = y1;
    grow(*slot(index), std::max(x0, x1), std::max(y0, y1));
    return item;
}

View_Area_Item *Add_Bitmap_Button_to_View_Area(int index, int x, int y, int width, int height,
                                               const char *file, int first_row,
                                               int transparent_colour, int pointer_shape,
                                               const char *hover, int value, int *target,
                                               int *active)
{
    View_Area_Item *item = append(index, VA_BITMAP_BUTTON);
    if (!item)
        return nullptr;
    item->colour = pointer_shape;
    item->font = value;
    item->aux_a = first_row;
    item->x0 = x;
    item->y0 = y;
    item->x1 = x + width;
    item->y1 = y + height;
    item->aux_b = transparent_colour;
    item->value = target;
    item->active = active;
    set_text(item, file);
    item->has_text2 = hover != nullptr;
    item->text2 = hover ? hover : "";
    grow(*slot(index), std::max(x, item->x1), std::max(y, item->y1));
    return item;
}

View_Area_Item *Add_Key_Marker_to_View_Area(int index, int key)
{
    View_Area_Item *item = append(index, VA_KEY_MARKER);
    if (item)
        item->aux_a = key;
    return item;
}

View_Area_Item *Add_Multiline_Editor_to_View_Area(int index, int x0, int y0, int x1, int y1,
                                                  char *buffer, int maximum, int text_colour,
                                                  int background, int frame_flag, int *active)
{
    View_Area_Item *item = append(index, VA_EDITOR);
    if (!item)
        return nullptr;
    item->colour = text_colour;
    item->aux_a = frame_flag;
    item->x0 = x0;
    item->y0 = y0;
    item->x1 = x1;
    item->y1 = y1;
    item->aux_b = background;
    item->active = active;
    item->buffer = buffer;
    auto state = std::make_unique<Multiline_Editor_State>();
    state->line_index.assign(static_cast<size_t>(state->line_capacity), 0);
    state->background = background;
    state->text_colour = text_colour;
    state->maximum = std::max(0, maximum);
    state->text = buffer;
    state->length = buffer ? static_cast<int>(std::strlen(buffer)) : 0;
    state->item = item;
    item->editor = std::move(state);
    grow(*slot(index), x1 + 4L, y1 + 4L);
    return item;
}

// ---- modifiers ----

void Pin_Last_Bitmap(int index)
{
    if (View_Area_Item *item = last_of(index, {VA_PICTURE}))
        item->aux_a = 1;
}

void Set_Check_Images(int index, const TreeView_Image *on, const TreeView_Image *off)
{
    if (View_Area_Item *item = last_of(index, {VA_CHECK_BOX, VA_RADIO_BUTTON})) {
        item->image_on = on;
        item->image_off = off;
    }
}

void Set_Pick_Area_Cursor(int index, int shape)
{
    if (View_Area_Item *item = last_of(index, {VA_PICK_AREA}))
        item->aux_a = shape;
}

void Set_Pick_Area_Text(int index, const char *text, int font, int colour, int right_align)
{
    View_Area_Item *item = last_of(index, {VA_PICK_AREA});
    if (!item)
        return;
    set_text(item, text);
    item->aux_b = ((font & RFONT_HEAVY) ? 1 : 0) + (right_align == 1 ? 16 : 0);
    item->font = font & ~RFONT_HEAVY;
    item->colour = colour;
}

void Set_Edit_Text_Visible_Length(int index, int characters)
{
    if (View_Area_Item *item = last_of(index, {VA_TEXT_FIELD}))
        item->y1 = std::max(0, std::min(characters, item->aux_a));
}

void Set_Inactive_Text(int index, const char *text)
{
    if (View_Area_Item *item = last_of(index, {VA_NUMBER_FIELD, VA_TEXT_FIELD})) {
        item->has_text2 = text != nullptr;
        item->text2 = text ? text : "";
    }
}

void Set_Number_Field_Rule(int index, const char *name, double lower, double upper, int lower_open)
{
    if (View_Area_Item *item = last_of(index, {VA_NUMBER_FIELD})) {
        item->has_rule = true;
        item->rule_name = name ? name : "";
        item->rule_lower = lower;
        item->rule_upper = upper;
        item->rule_lower_open = lower_open != 0;
    }
}

std::string Number_Field_Refusal(const View_Area_Item &item, const std::string &typed, double *value)
{
    std::string text = typed;
    std::replace(text.begin(), text.end(), ',', '.');
    const size_t first = text.find_first_not_of(' ');
    text = first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
    char *stop = nullptr;
    const double v = text.empty() ? 0.0 : std::strtod(text.c_str(), &stop);
    const std::string name = item.rule_name.empty() ? std::string("Eingabe") : item.rule_name;
    if (text.empty() || !stop || *stop != '\0' || !std::isfinite(v))
        return name + ": \"" + typed + "\" ist keine Zahl.";
    const bool low = item.rule_lower_open ? !(v > item.rule_lower) : !(v >= item.rule_lower);
    if (item.has_rule && (low || v > item.rule_upper)) {
        char range[96];
        std::snprintf(range, sizeof range, "%g %s Wert <= %g", item.rule_lower,
                      item.rule_lower_open ? "<" : "<=", item.rule_upper);
        return name + ": " + typed + " liegt nicht im Bereich " + range + ".";
    }
    if (value)
        *value = v;
    return std::string();
}

void Set_View_Area_Item_Callback(int index, View_Area_Item_Callback callback)
{
    if (View_Area_Item *item = last_of(index, {VA_CHECK_BOX, VA_RADIO_BUTTON, VA_NUMBER_FIELD,
                                               VA_CHOICE_LIST, VA_IMAGE_CHOICE_LIST}))
        item->callback = callback;
}

void Set_Multiline_Editor_Font(int index, int font)
{
    View_Area_Item *item = last_of(index, {VA_EDITOR});
    if (item && item->editor)
        item->editor->font = font;
}

void Delete_View_Area_Items_from_Key(int index, int key)
{
    Scrollable_View_Area *a = slot(index);
    if (!a)
        return;
    for (size_t i = 0; i < a->items.size(); ++i)
        if (a->items[i]->type == VA_KEY_MARKER && a->items[i]->aux_a == key) {
            a->items.resize(i);
            return;
        }
}

int View_Area_Item_Count(int index)
{
    Scrollable_View_Area *a = slot(index);
    return a ? static_cast<int>(a->items.size()) : 0;
}

View_Area_Item *View_Area_Item_at(int index, int i)
{
    Scrollable_View_Area *a = slot(index);
    if (!a || i < 0 || i >= static_cast<int>(a->items.size()))
        return nullptr;
    return a->items[static_cast<size_t>(i)].get();
}

// ---- scrolling and geometry ----

void Set_View_Area_Scroll_Fraction(int index, double fx, double fy)
{
    Scrollable_View_Area *a = slot(index);
    if (!a)
        return;
    const int W = a->x1 - a->x0, H = a->y1 - a->y0;
    if (fx >= 0 && a->hslider)
        a->scroll_x = static_cast<int>(std::max(0, a->content_width - W) * std::min(fx, 1.0));
    if (fy >= 0 && a->vslider)
        a->scroll_y = static_cast<int>(std::max(0, a->content_height - H) * std::min(fy, 1.0));
}

void Get_View_Area_Scroll_Fraction(int index, double *fx, double *fy)
{
    Scrollable_View_Area *a = slot(index);
    if (!a)
        return;
    const int rx = a->content_width - (a->x1 - a->x0), ry = a->content_height - (a->y1 - a->y0);
    if (fx)
        *fx = a->hslider && rx > 0 ? static_cast<double>(a->scroll_x) / rx : 0.0;
    if (fy)
        *fy = a->vslider && ry > 0 ? static_cast<double>(a->scroll_y) / ry : 0.0;
}

void Scroll_View_Area_by(int index, int *dx, int *dy)
{
    Scrollable_View_Area *a = slot(index);
    if (!a)
        return;
    if (view_area_internal::placed(*a))
        Inquire_Scrollable_Area_PS(a->library_id, &a->scroll_x, &a->scroll_y);
    auto step = [](int &origin, int *d, int range) {
        if (!d)
            return;
        const long want = static_cast<long>(origin) + *d;
        const long got = std::max(0L, std::min(want, static_cast<long>(std::max(0, range))));
        *d = static_cast<int>(got - origin);
        origin = static_cast<int>(got);
    };
    if (a->hslider)
        step(a->scroll_x, dx, a->content_width - (a->x1 - a->x0));
    if (a->vslider)
        step(a->scroll_y, dy, a->content_height - (a->y1 - a->y0));
}

void Inquire_View_Area_Origin(int index, int *x, int *y)
{
    Scrollable_View_Area *a = slot(index);
    if (!a)
        return;
    int ox = a->scroll_x, oy = a->scroll_y;
    if (view_area_internal::placed(*a))
        Inquire_Scrollable_Area_PS(a->library_id, &ox, &oy);
    if (x)
        *x = ox;
    if (y)
        *y = oy;
}

void Refresh_View_Area_Origin(int index)
{
    Scrollable_View_Area *a = slot(index);
    if (a && view_area_internal::placed(*a))
        Inquire_Scrollable_Area_PS(a->library_id, &a->scroll_x, &a->scroll_y);
}

void Get_View_Area_Screen_Position(int index, int *x, int *y)
{
    Scrollable_View_Area *a = slot(index);
    if (!a)
        return;
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    if (x)
        *x = dx + a->x0;
    if (y)
        *y = dy + a->y0;
}

void Get_View_Area_Visible_Size(int index, int *w, int *h)
{
    Scrollable_View_Area *a = slot(index);
    if (!a)
        return;
    if (w)
        *w = a->x1 - a->x0;
    if (h)
        *h = a->y1 - a->y0;
}

void Get_View_Area_Content_Size(int index, int *w, int *h)
{
    Scrollable_View_Area *a = slot(index);
    if (!a)
        return;
    if (w)
        *w = a->content_width;
    if (h)
        *h = a->content_height;
}

void Scroll_View_Area_to_Rect(int index, int x0, int y0, int x1, int y1)
{
    Scrollable_View_Area *a = slot(index);
    if (!a)
        return;
    const int W = a->x1 - a->x0, H = a->y1 - a->y0;
    const int CW = a->content_width, CH = a->content_height;
    const int rx0 = std::max(0, x0), ry0 = std::max(0, y0);
    const int rx1 = std::min(x1, CW), ry1 = std::min(y1, CH);
    const int ox = a->scroll_x, oy = a->scroll_y;
    if (ox <= rx0 && rx1 <= ox + W && oy <= ry0 && ry1 <= oy + H)
        return;
    int tx = (ox > rx0 || rx1 - rx0 >= W) ? rx0 : rx1 - W;
    int ty = (ry1 - ry0 < H && ry0 >= oy) ? ry1 - H : ry0;
    tx = std::min(std::max(tx, 0), CW - W);
    ty = std::min(std::max(ty, 0), CH - H);
    const int dx = tx - ox, dy = ty - oy;
    for (int k = 1; k <= 10; ++k) {
        a->scroll_x = ox + (k * dx) / 10;
        a->scroll_y = oy + (k * dy) / 10;
        view_area_internal::push_origin(*a);
        a = slot(index);  // a callback of the redraw may have freed the slot
        if (!a)
            return;
        WKESleep(30);
    }
}

int Get_Text_Extent_Width(const char *text, int n)
{
    if (!text || n <= 0)
        return 0;
    int box[4] = {0, 0, 0, 0};
    pxQTxX(text, n, box);
    return box[2] - box[0];
}

void View_Areas_Reset()
{
    for (Scrollable_View_Area &a : Scrollable_View_Areas)
        reset_slot(a);
    g_first_create_done = false;
    g_background_known = false;
    view_area_internal::reset();
}
