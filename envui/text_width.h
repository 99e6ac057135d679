#pragma once
// Width of texts in the raster fonts of the window library.

// Width in pixels of the text in the current raster font; 0 for null.
int Get_Text_Width(const char *text);
// Width in pixels in the given raster font (selected for the measurement only); 0 for null.
int Get_Font_Text_Width(const char *text, int font);
