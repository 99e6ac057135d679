#pragma once
// Widgets placed in sheet units on the current sheet area: the check box and the choice list
// with their three states (1 editable, -1 shown in the normal colour but not editable, any
// other value greyed).

struct Guete_Liste;

// Width 13 without text, else the text width + 23 (+2 with style bits), 20 (22) for a text of
// no width. The last sheet item becomes (x, y - 13, x + width, y + 5) with the state.
int Add_Check_Box_to_Sheet(int x, int y, const char *text, int *value, int *state);
// count texts at texts + i * stride; colours or none (then the state's colour). Nothing and 0
// for count below 1 or stride below 2. Width 8 * trunc(c / 8) + 33, c the widest label.
int Add_Choice_List_to_Sheet(int x, int y, const char *texts, const int *colours, int stride,
                             int count, int *selection, int *state);
// A choice list of a grade-list record (count, stride, texts, colours, flags per entry). A
// selection standing on a separator (flag 0x1000) moves up to the nearest entry above it that is
// not one (never below 0) before the list is added; a selection outside the list is left as it
// is. Nothing and 0 for a null record.
int Add_Choice_List_from_Record(int x, int y, const Guete_Liste *record, int *selection,
                                int *state);
// Labels with a backing in sheet units (through the sheet transform, so it lines up with the
// label under the default transform): a line 3 below the base line from x - 2 to x + w + 2,
// or a rectangle in the background colour from (x - 3, y + 5) to (x + w + 3, y - 12), w the
// label width. Return the label width + 4 (underlined) or + 6 (boxed).
int Add_Underlined_Label_to_Sheet(int x, int y, const char *text, int *active);
int Add_Boxed_Label_to_Sheet(int x, int y, const char *text, int *active);
// Radio button and check box drawn as a 12 x 12 picture at (x, y - 10)-(x + 12, y + 2) (white
// transparent) over a view-area button without label at x + 20: the picture of the current
// case (selected or ticked, active or not). The last sheet item is the square; its active flag
// is the active flag's value (1 without one).
void Add_Picture_Radio_Button(int area, int x, int y, int value, int *target,
                              const char *selected, const char *not_selected,
                              const char *selected_inactive, const char *not_selected_inactive,
                              int *active);
void Add_Picture_Check_Box(int area, int x, int y, int *value, const char *ticked,
                           const char *not_ticked, const char *ticked_inactive,
                           const char *not_ticked_inactive, int *active);
// A picture button placed like the rollover picture buttons (horizontal mode 1 right-aligned,
// 4 centred; vertical mode 2 above, 4 centred): active, the picture over the rectangle and a
// pick area with the hand pointer that stores value into target; inactive, the inactive
// picture. Either picture may be missing.
void Add_Picture_Button_to_Sheet(int area, int x, int y, int height, int width, int vertical,
                                 int horizontal, const char *picture,
                                 const char *inactive_picture, int transparent, int value,
                                 int *target, int *active);
// The environment's import buttons (bitmap buttons with the hand pointer).
void Add_Delete_Load_Sets_Button(int x, int y, const char *comment, int value, int *target,
                                 int *active);
// "<text>" (default "Lagergr\x94\xE1" "en importieren aus "), the N7 picture (or "N7-" while
// the active flag is 0), "Programmen ..." and the import button. The button and the labels are
// live only while the active flag is set and the section-force selection tool is installed (the
// import flag). Returns w1 + 21 + w2 + 54 (w1, w2 the two label widths); 0 without an area.
int Add_Component_Import_Button(int x, int y, const char *text, int value, int *target,
                                int *active);
// The import flag of the last component import button (0 before the first).
int Component_Import_Flag();
int Add_File_Import_Button(int x, int y, const char *text, int value, int *target, int *active);
int Add_Explorer_Button(int x, int y, int value, int *target, int *active);
// Test support: the module keeps nothing between builds (the entry array of a choice list is
// released with its list item, when the page is rebuilt or its area closed).
void Sheet_Widgets_Reset();
