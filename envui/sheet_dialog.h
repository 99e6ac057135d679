#pragma once
// Property-sheet dialogs: a dialog is described by a Sheet_Dialog_Descriptor and one
// Sheet_Page_Descriptor per page, and run by Run_Dialog_Sheet (one page) or
// Run_Register_Dialog_Sheet (a tab per page). The runner opens a modal sheet, gives every page
// with a builder a scrollable view area, an escape area and a sheet data table, and rebuilds
// the shown page from the caller's variables after every event. Result 1 confirmed, 0
// cancelled. Dialogs nest: a builder or callback may run another dialog (the next level).
//
// The value tables of a dialog level are the go-betweens of variables that a field cannot edit
// directly: int shadows (an int edited through a double), unit factors (a double shown in
// another unit) and ranges (a number clamped to its bounds). They are applied when the user
// confirms and when the dialog ends, so the caller finds its variables in their own type and
// unit. Levels and tables grow as needed.
//
// Module state, one instance per process, main thread only.

#include <cstddef>

#include "envui/sheet_adders.h"

typedef void (*Sheet_Table_Row_Fct)(int mode, int area, int x, int y, void *row);

struct Sheet_Dialog_Descriptor {
    int type;
    int element_reserve;
    char title[100];
    int height;
    int width;
    int top_margin, bottom_margin, left_margin, right_margin;
    int tab_height;
    int tab_width;
    char header_picture[100];
    char help_key[52];
    // Fills the status field of the button row; buffer holds size bytes (zeroed before).
    void (*status_text)(char *buffer, size_t size);
    void (*frame)(int x0, int y0, int x1, int y1);
    int (*event)(int code);
    int (*confirm_check)();
    int (*cancel_check)();
    int (*page_change)(int old_page, int new_page);
    void (*each_pass)(int current_page);
    void (*exit)();
    int result_page;
    int forced_event;
};

struct Sheet_Page_Descriptor {
    int kind;  // 1 normal, 0 tab shown but not selectable, -2 neither tab nor content
    char caption[50];
    char tab_label[50];
    int tab_colour;
    int unselectable_colour;
    int area_x, area_y, area_width, area_height;
    int horizontal_slider, vertical_slider;
    int saved_scroll_x, saved_scroll_y;
    int table_row_size;
    int table_width;
    int table_x;
    int table_y;
    Sheet_Table_Row_Fct table_row;
    void (*init)(int table);
    void (*builder)(int view_area, int table);
    int (*exit_check)(int table);
};

constexpr int STATUS_TEXT_SIZE = 200;

Sheet_Dialog_Descriptor *Init_Dialog_Descriptor(Sheet_Dialog_Descriptor *descriptor);
void Init_Page_Descriptors(int n, Sheet_Page_Descriptor *pages);

// 1 confirmed, 0 cancelled (also for a null descriptor or page).
int Run_Dialog_Sheet(Sheet_Dialog_Descriptor *descriptor, Sheet_Page_Descriptor *page);
// n pages; n below 1 (or null records) returns 0 without a sheet.
int Run_Register_Dialog_Sheet(Sheet_Dialog_Descriptor *descriptor, int n,
                              Sheet_Page_Descriptor *pages);
// The older register runner with a fixed layout: cancel (event 1), help and confirm (event 2)
// buttons, tab labels in each page's tab colour, capacity 140, its own remembered centre, and
// the start page that the previous dialog at the same nesting level showed last. 1 confirmed,
// 0 cancelled; n below 1 returns 0 without a sheet.
int Run_Register_Dialog_Sheet_Help(int content_height, int content_width, const char *title,
                                   int n, Sheet_Page_Descriptor *pages,
                                   void (*status_text)(char *buffer, size_t size),
                                   const char *help_key);

// ---- page operations on the innermost dialog ----

Sheet_Page_Descriptor *Set_Page_Kind(int page, int kind);
int Get_Page_Kind(int page);
void Select_Dialog_Page(int page);
int Get_Dialog_Page();
void Set_Page_Table_Flag(int page, int flag);
void Get_Sheet_Origin(int *x, int *y);
int Dialog_Level_Count();

void Request_Dialog_Cancel();
void Request_Dialog_Confirm();
void Request_Page_Rebuild();

void Set_Default_Button_Mouse_Flag(int flag);
void Default_Button_Mouse_On();
void Default_Button_Mouse_Off();

// Text field drawn directly on the screen (framed, filled, text by the pxBTxt alignment);
// -10000 as text or fill colour draws none.
void Draw_Framed_Text_Field(int x0, int y0, int x1, int y1, const char *text, int alignment,
                            int frame_style, int font, int text_colour, int fill_colour);

// The sheet rectangle Run_Dialog_Sheet opens for the descriptor on the current screen (centre
// as remembered); for tests and callers that place things beside the dialog.
void Dialog_Sheet_Rectangle(const Sheet_Dialog_Descriptor *descriptor, int *x0, int *y0, int *x1,
                            int *y1);
// Register dialogs: the tab width and band of the last one defined (tests).
int Last_Register_Tab_Width();
int Last_Register_Member_Count();

// ---- value tables ----

double *Get_Int_Field_Shadow(int *field);
void Set_Int_Field_Shadow(int *field, int value);
// The field's value when it has a shadow at any level, else -99999999.
int Get_Shadowed_Int(int *field);
void Clamp_to_Field_Range(double *value);
// Number field "%8.1f" with the range 500..2200; width 79.
int Add_Density_Field(int x, int y, double *value, int *active);
// A value shown in another unit: a new pointer is registered at the innermost level and
// multiplied by the factor once; one already registered there is left as it is. A factor of 0
// or one that is not finite is refused (0); else 1.
int Register_Unit_Factor(double *value, double factor);
// Range of a value at the innermost level (kept when already registered).
void Register_Field_Range(double *value, double minimum, double maximum);
// Level counted from 0 (the first open dialog).
int Apply_Dialog_Values(int level);
int Check_Open_Dialogs();

// Test support: closes nothing; forgets levels, value tables, centres, requests and flags.
void Sheet_Dialogs_Reset();
