#pragma once
// Widgets placed in sheet units on the current sheet area: the check box and the choice list
// with their three states (1 editable, -1 shown in the normal colour but not editable, any
// other value greyed).

// Width 13 without text, else the text width + 23 (+2 with style bits), 20 (22) for a text of
// no width. The last sheet item becomes (x, y - 13, x + width, y + 5) with the state.
int Add_Check_Box_to_Sheet(int x, int y, const char *text, int *value, int *state);
// count texts at texts + i * stride; colours or none (then the state's colour). Nothing and 0
// for count below 1 or stride below 2. Width 8 * trunc(c / 8) + 33, c the widest label.
int Add_Choice_List_to_Sheet(int x, int y, const char *texts, const int *colours, int stride,
                             int count, int *selection, int *state);
// Releases the entry arrays the choice lists of earlier builds kept (the view area reads them
// while it shows the list, so they live until then).
void Sheet_Widgets_Reset();
