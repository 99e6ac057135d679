#pragma once
// Links between the sheets, the modal helpers and the presenter, for the files of this layer only.

// Draws the elements of an open sheet again.
void draw_sheet_elements(int handle);
// Moves the real pointer (presenter); nothing without one.
void WKE_Presenter_Warp(int x, int y);
// The hover comment of the active element of the innermost sheet under (x, y); null when none.
const char *WKE_Comment_At(int x, int y);
