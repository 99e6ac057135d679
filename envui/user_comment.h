#pragma once
// The user comment in the output list: two writers (beside a logo, or plain) sharing one word
// wrap, and the same wrap into a view area. Comments are code page 850 texts with newlines
// between paragraphs; null means no comment.

#include <cstdio>
#include <string>
#include <vector>

// The lines of the wrap, measured in the current raster font: a line ends before a newline or,
// when it gets wider than width pixels, after the last blank (kept) or after the character that
// made it too wide. An empty string is an empty line. A newline right after a line is skipped;
// a newline at the end adds no empty line.
std::vector<std::string> Wrap_User_Comment(const char *text, int width);

// The edit sheet: a 400-pixel-high sheet with a picture, three lines of explanation, the buttons
// cancel, help and confirm and a multi-line editor over a copy of the comment. On confirm the
// old comment is freed (std::free) and a new heap text (std::malloc) is returned; on cancel, the
// window's close key or a missing event the comment comes back as it was passed. The sheet
// reopens where it was last shown.
char *Edit_User_Comment(char *comment, const char *title);
// Test support: the edit sheet's remembered centre and colours are looked up afresh.
void User_Comment_Reset();

// Nothing is written for no comment, an empty one, a single blank or newlines only.
void Write_User_Comment(FILE *file, const char *comment);
void Write_User_Comment_Plain(FILE *file, const char *comment);

// One left-aligned text item per non-empty line at (x, *y); *y grows by step for every line.
void Add_Wrapped_Text_to_View_Area(int area, int x, int width, int *y, const char *text,
                                   int font, int colour, int step);
