#pragma once
// Scrollable view areas of the dialog toolkit: a table of 20 areas on the current property
// sheet, each with a list of drawn and editable items bound to the caller's variables, the
// content extent and the scroll origin; the drawing of the items, the handling of clicks and
// keys on them, the multi-line text editor item, the scrolling operations and the drop-down
// lists of the choice fields.
//
// Coordinates: an area's rectangle is in sheet pixels relative to the sheet's displacement;
// item coordinates are content pixels, shown at area left + displacement + item x - scroll x
// (and the same for y). Colours are palette indices, texts code page 850, font values a raster
// font id plus the style bits RFONT_HEAVY (every text item), RFONT_BOLD and RFONT_LIGHT (plain
// texts only).
//
// Every operation taking an area index does nothing (returning 0, -1 or null where it returns
// a value) for an index outside 0..19 or a free slot. A reserved slot counts as in use.
// Adders return the new item, or null when the index is bad.
//
// Bound variables: a null value, target or selection pointer is shown as 0 and never written;
// a null active pointer counts as active. Module state, one per process, main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "envui/window_library.h"
#include "platform/ps_list.h"

constexpr int VIEW_AREA_COUNT = 20;
constexpr int VIEW_AREA_FREE = -1;
constexpr int VIEW_AREA_RESERVED = 9999;

// Item types.
enum {
    VA_TEXT = 1,
    VA_LINE = 2,
    VA_PICTURE = 3,
    VA_OWNER_DRAWN = 4,
    VA_MASK = 5,
    VA_ROTATED_TEXT = 6,
    VA_CHECK_BOX = 7,
    VA_RADIO_BUTTON = 8,
    VA_SELECTABLE_TEXT = 9,
    VA_NUMBER_FIELD = 10,
    VA_FILLED_RECT = 11,
    VA_PICK_AREA = 12,
    VA_KEY_MARKER = 13,
    VA_TREE_IMAGE = 14,
    VA_TEXT_FIELD = 15,
    VA_CHOICE_LIST = 16,
    VA_IMAGE_CHOICE_LIST = 17,
    VA_BITMAP_BUTTON = 18,
    VA_EDITOR = 19,
};

// The caller's mask record of a mask item.
struct View_Area_Mask {
    int width;
    int height;
    int row_param;  // passed to pxMask as its last argument
    const unsigned char *bits;
};

// Draw function of an owner-drawn rectangle: its screen rectangle and the user data.
typedef void (*View_Area_Draw_Fct)(int x0, int y0, int x1, int y1, void *user);
// Change callback: the address of the double of a number field, or the new integer value of a
// check box, radio button or choice list, in one pointer-sized argument.
typedef void (*View_Area_Item_Callback)(intptr_t argument);

struct Multiline_Editor_State;

struct View_Area_Item {
    int type = 0;
    int colour = 0;
    int font = 0;
    int aux_a = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int aux_b = 0;
    int *value = nullptr;    // value pointer (check box, radio group target, selection, button target)
    int *active = nullptr;   // active pointer; null counts as active
    double *number = nullptr;
    std::string text;        // owned copy: text, format, bitmap name or hover text
    bool has_text = false;   // a check box label or pick-area hover text may be missing
    std::string text2;       // owned copy: inactive text or hover text
    bool has_text2 = false;
    char *buffer = nullptr;  // the caller's buffer (text field, editor)
    View_Area_Draw_Fct draw = nullptr;
    View_Area_Item_Callback callback = nullptr;
    void *user = nullptr;                          // owner-drawn user data
    const TreeView_Image *image_on = nullptr;      // check box / radio images
    const TreeView_Image *image_off = nullptr;
    const TreeView_Image *tree_image = nullptr;    // tree-view image item
    const View_Area_Mask *mask = nullptr;
    // Number field: the values it takes. A typed text that is no finite number or lies outside
    // is refused with a message naming the field; the bound value stays.
    bool has_rule = false;
    std::string rule_name;                         // code page 850
    double rule_lower = 0, rule_upper = 0;
    bool rule_lower_open = false;                  // the lower bound itself is refused
    int item_value = 0;                            // selectable text, pick area
    int *target = nullptr;                         // selectable text, pick area
    const PS_List_Entry *entries = nullptr;        // choice list
    PS_List_Entry *owned_entries = nullptr;        // entries the item releases with itself (Safe_Free)
    std::unique_ptr<Multiline_Editor_State> editor;
    View_Area_Item();
    ~View_Area_Item();
    View_Area_Item(const View_Area_Item &) = delete;  // it owns its entries
    View_Area_Item &operator=(const View_Area_Item &) = delete;
};

struct Scrollable_View_Area {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int background = 0;
    int frame_flag = 1;
    int content_width = 0, content_height = 0;
    int scroll_x = 0, scroll_y = 0;
    int library_id = VIEW_AREA_FREE;
    int vslider = 0, hslider = 0;  // 1 when the area has the slider
    int activity = 0;
    int key_watch = 0;
    int right_click_exit = 0;
    int *stop_flag = nullptr;
    int hover_flag = 0;
    int hover_x0 = 0, hover_y0 = 0, hover_x1 = 0, hover_y1 = 0;
    int break_value = 0;
    int *break_target = nullptr;
    int ok_value = 0;
    int *ok_target = nullptr;
    int help_value = 0;
    int *help_target = nullptr;
    std::vector<std::unique_ptr<View_Area_Item>> items;
};

extern Scrollable_View_Area Scrollable_View_Areas[VIEW_AREA_COUNT];

// ---- life cycle ----

// Takes the first free slot and creates the area on the sheet being defined. Returns the index,
// -1 when all 20 are in use (after "maximale Anzahl Scrollable_View_Areas erreicht" on the
// standard output), for an inverted rectangle, or when the window library refused the area.
int Create_View_Area(int x0, int y0, int x1, int y1, int hslider, int vslider);
int Reserve_View_Area();
// For a reserved slot only; returns the index, -1 otherwise.
int Place_View_Area(int index, int x0, int y0, int x1, int y1, int hslider, int vslider);
void Update_View_Area(int index);
void Clear_View_Area(int index);
void Delete_View_Area(int index);
void Release_All_View_Areas();
void Reshape_View_Area(int index, int x0, int y0, int x1, int y1);
void Set_View_Area_Activity(int index, int activity);
void Set_View_Area_Background(int index, int colour);
int Get_View_Area_Background(int index);
void Set_View_Area_Frameflag(int index, int flag);
void Set_View_Area_Key_Watch(int index, int flag);
void Set_View_Area_Right_Click_Exit(int index, int flag);
void Set_View_Area_Stop_Flag(int index, int *flag);
void Set_View_Area_Hover_Rect(int index, int x0, int y0, int x1, int y1);
void Set_View_Area_Break_Target(int index, int value, int *target);
void Set_View_Area_Ok_Target(int index, int value, int *target);
void Set_View_Area_Help_Target(int index, int value, int *target);

// ---- adders ----

View_Area_Item *Add_Text_to_View_Area(int index, int x, int y, const char *text, int font,
                                      int colour, int right_align);
View_Area_Item *Add_Rotated_Text_to_View_Area(int index, int x, int y, const char *text,
                                              int font, int colour, int angle);
View_Area_Item *Add_Line_to_View_Area(int index, int x0, int y0, int x1, int y1, int colour);
View_Area_Item *Add_Bitmap_to_View_Area(int index, const char *file, int x0, int y0, int x1,
                                        int y1, int transparent_colour);
View_Area_Item *Add_TreeViewImage_to_View_Area(int index, const TreeView_Image *image, int x0,
                                               int y0, int x1, int y1, int colour);
View_Area_Item *Add_Owner_Drawn_Rect_to_View_Area(int index, int x0, int y0, int x1, int y1,
                                                  void *user, View_Area_Draw_Fct draw);
View_Area_Item *Add_Mask_to_View_Area(int index, int x, int y, const View_Area_Mask *mask,
                                      int colour);
View_Area_Item *Add_Check_Box_to_View_Area(int index, int x, int y, const char *label, int font,
                                           int colour, int *value, int *active);
View_Area_Item *Add_Radio_Button_to_View_Area(int index, int x, int y, const char *label,
                                              int font, int colour, int button_value,
                                              int *target, int *active);
View_Area_Item *Add_Selectable_Text_to_View_Area(int index, int x, int y, const char *text,
                                                 int font, int colour, int right_align,
                                                 int highlight, int value, int *target);
View_Area_Item *Add_Pick_Area_to_View_Area(int index, int x0, int y0, int x1, int y1, int value,
                                           int *target);
View_Area_Item *Add_Float_to_View_Area(int index, int x, int y, double *value, const char *format,
                                       int font, int colour, int *active);
View_Area_Item *Add_Edit_Text_to_View_Area(int index, int x, int y, char *buffer, int font,
                                           int colour, int *active);
View_Area_Item *Add_Choice_List_to_View_Area(int index, int x, int y,
                                             const PS_List_Entry *entries, int font, int chars,
                                             int count, int *selection, int *active);
View_Area_Item *Add_Image_Choice_List_to_View_Area(int index, int x, int y, const char *bitmap,
                                                   int image_width, int image_height, int count,
                                                   int stored, int *selection, int *active);
View_Area_Item *Add_Filled_Rect_to_View_Area(int index, int x0, int y0, int x1, int y1,
                                             int colour);
View_Area_Item *Add_Bitmap_Button_to_View_Area(int index, int x, int y, int width, int height,
                                               const char *file, int first_row,
                                               int transparent_colour, int pointer_shape,
                                               const char *hover, int value, int *target,
                                               int *active);
View_Area_Item *Add_Key_Marker_to_View_Area(int index, int key);
// buffer holds at least maximum + 1 bytes.
View_Area_Item *Add_Multiline_Editor_to_View_Area(int index, int x0, int y0, int x1, int y1,
                                                  char *buffer, int maximum, int text_colour,
                                                  int background, int frame_flag, int *active);
// An empty item appended to the slot's list (type 0, drawn and hit by nothing).
View_Area_Item *Append_View_Area_Item(int index);

// ---- modifiers of the last item ----

void Pin_Last_Bitmap(int index);
void Set_Check_Images(int index, const TreeView_Image *on, const TreeView_Image *off);
void Set_Pick_Area_Cursor(int index, int shape);
void Set_Pick_Area_Text(int index, const char *text, int font, int colour, int right_align);
void Set_Edit_Text_Visible_Length(int index, int characters);
void Set_Inactive_Text(int index, const char *text);
void Set_View_Area_Item_Callback(int index, View_Area_Item_Callback callback);
// The last number field takes only lower <= value <= upper (lower < value when lower_open) and
// names itself with name (code page 850) when it refuses a text.
void Set_Number_Field_Rule(int index, const char *name, double lower, double upper, int lower_open);
// The message of a refused text for the field, or an empty text when the field takes it; value
// receives the number when it is taken. A decimal comma reads as a point.
std::string Number_Field_Refusal(const View_Area_Item &item, const std::string &typed, double *value);
void Set_Multiline_Editor_Font(int index, int font);
void Delete_View_Area_Items_from_Key(int index, int key);

// The number of items of an area (0 for a bad index) and item i (null outside).
int View_Area_Item_Count(int index);
View_Area_Item *View_Area_Item_at(int index, int i);

// The text a number field shows for its value: the value formatted with its format, cut to the
// length of the format applied to 0 only where the cut drops nothing but decimals; a value
// with more integer digits (or an exponent) is shown in full.
std::string View_Area_Number_Text(const View_Area_Item &item);

// ---- drawing ----

void View_Area_Draw_Callback(int unused, int ox, int oy, int x0, int y0, int x1, int y1,
                             void *slot);
void Draw_View_Area(int ox, int oy, int x0, int y0, int x1, int y1, Scrollable_View_Area *slot);
// Redraws the area through the window library when it is active (activity 1).
void Redraw_View_Area(int index);

// ---- events ----

// 1 when the user changed (or may have changed) a value or selection, else 0.
int Handle_View_Area_Event(int index);
void Wait_for_View_Area_Event(int index);
void Wait_in_View_Area(int index);
// Shows the hover-text box at the pointer; a first_line of 0 (or a null text) removes it.
void Show_Hover_Text(const char *text, int first_line);
// The short-key switches (break, ok, help, jump) read by the first Create_View_Area.
void Get_View_Area_Short_Key_Switches(int *brk, int *ok, int *help, int *jump);

// ---- scrolling and geometry ----

void Set_View_Area_Scroll_Fraction(int index, double fx, double fy);
void Get_View_Area_Scroll_Fraction(int index, double *fx, double *fy);
void Scroll_View_Area_by(int index, int *dx, int *dy);
void Inquire_View_Area_Origin(int index, int *x, int *y);
void Refresh_View_Area_Origin(int index);
void Get_View_Area_Screen_Position(int index, int *x, int *y);
void Get_View_Area_Visible_Size(int index, int *w, int *h);
void Get_View_Area_Content_Size(int index, int *w, int *h);
void Scroll_View_Area_to_Rect(int index, int x0, int y0, int x1, int y1);
int Get_Text_Extent_Width(const char *text, int n);

// ---- drop-down lists ----

// 1 when closed with Enter, else 0; the item's selection is written when a row was chosen.
int Run_Choice_List_Popup(int field_x, int field_y, View_Area_Item *item);
int Run_Image_List_Popup(int area_top, int area_bottom, int field_x, int field_y,
                         View_Area_Item *item);

// ---- the multi-line editor ----

struct Multiline_Editor_State {
    int line_capacity = 50;
    int line_count = 0;
    int cursor_x = 0, cursor_y = 0;  // drawn cursor; cursor_x 0 = none drawn
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int font = 4099;
    int background = 0;
    int text_colour = 0;
    int maximum = 0;
    int length = 0;
    int visible_lines = 0;
    int first_line = 0;
    std::vector<int> line_index;  // offsets of the line starts, line_capacity entries
    int cursor = 0;               // offset before which the next character goes
    char *text = nullptr;
    int selection_start = -1, selection_end = -1;  // offsets, start < end; -1 none
    View_Area_Item *item = nullptr;
};

// n + 1 zeroed bytes holding at most n characters of text, or one newline for a null text;
// null when n < 1 or the heap is exhausted. Free with delete[].
char *New_Editor_Text_Buffer(const char *text, int n);
void Draw_Multiline_Editor(View_Area_Item *item, int x0, int y0, int x1, int y1);
void Place_Editor_Cursor_at_Mouse(Multiline_Editor_State *state);
void Draw_Editor_Cursor(Multiline_Editor_State *state);
void Move_Editor_Cursor(Multiline_Editor_State *state, int characters, int lines);
void Scroll_Editor_to_Cursor(Multiline_Editor_State *state);
void Delete_Editor_Selection(Multiline_Editor_State *state);
void Draw_Editor_Gauges(Multiline_Editor_State *state);
void Insert_Special_Character(int x, int y);
int Measure_Editor_Text(const char *text, int n);
// Runs the editing loop of the editor item in the area (started by a click into it).
void Run_Multiline_Editor(int index, View_Area_Item *item);
// One key of the editing loop's table applied to the state (the loop's own step).
void Editor_Key(Multiline_Editor_State *state, int key);

// Test support: frees every slot and forgets the switches, colours and the hover box.
void View_Areas_Reset();
