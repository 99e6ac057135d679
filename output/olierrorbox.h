#pragma once
// The standard message boxes of the output-list utilities.

// A box with one line of text and an OK button.
void Show_Message_Text(const char *text);
// The box "Lesefehler !!!", "Schreibfehler !!!" or "Datenfehler !!!"; they return 101, 102 and
// 103, the error codes their callers pass on.
int Show_Read_Error();
int Show_Write_Error();
int Show_Data_Error();
// Does nothing (a call-back that has nothing to do).
void OliUtilities_Nothing();
