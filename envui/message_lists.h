#pragma once
// Message lists shown in one piece: a component opens a list, sets MessageMode 2 so that
// Put_Message collects into it, and afterwards shows the collected lines as a message box, a
// yes/no question, a hint sheet (with a check box by which the user suppresses the hint in
// future), on standard output, or as a framed note in an output list.
//
// Lists are numbered 0 .. 9 (MessageList of support/message.h). Every index is checked: an
// index outside 0 .. 9 gives 2 where a result code exists and does nothing otherwise; a closed
// list shows nothing and writes nothing. Operations that depend on the messages-enabled flag
// do nothing while messages are disabled.
//
// Module state, one instance per process, main thread only.

#include "output/oliformat.h"

int Open_Message_List();
int Select_Message_List(int i);
int Set_Message_List_Title(int i, const char *title);
int Message_List_Count(int i);
int Current_List_Count();
int Set_Message_List_Symbol(int i, int symbol);
void Set_Hint_Sheet_Color(int colour_index);
// Type 1 standard output, 4 hint sheet, every other type a message box. MessageMode keeps the
// type afterwards. A closed list or an index outside 0 .. 9 shows nothing and returns 0.
int Display_Message_List(int i, int type);
int Display_Message_List_No(int i, int type);
int Display_Current_List(int type);
// 0 when the user ticked "Diesen Hinweis nicht nochmal anzeigen", else 1.
int Show_Hint_Sheet();
// 1 when the user ticked the check box labelled with text, else 0.
int Show_Hint_Sheet_Text(const char *text);
int Ask_Message_List(int default_answer);
int Ask_Message_List_Yes();
int Ask_Message_List_No();
// The current list as framed note blocks, each line bold; a list beyond one block's
// OLI_NOTE_LINES lines goes on in further framed blocks, and a line longer than a note line
// continues on the next, so that every message is printed. A closed list writes nothing.
void Write_Message_List_to_OLI(OliFile file);
void Close_Message_List(int i);
// Paint function of the hint sheet's page.
void Draw_Hint_Sheet(int area, int table);

// Test support: the geometry of the last hint sheet (content height and width, horizontal
// slider), and a reset of the module (default colour, no check box, page record to be set up).
// A function called with the sheet area each time the hint sheet's page has been built (null:
// none).
void Set_Hint_Sheet_Pass_Hook(void (*hook)(int area));
int Hint_Sheet_Height();
int Hint_Sheet_Width();
int Hint_Sheet_Horizontal_Slider();
void Message_Lists_Reset();
