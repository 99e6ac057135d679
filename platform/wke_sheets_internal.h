#pragma once
// Links between the sheets, the modal helpers and the presenter, for the files of this layer only.

#include <algorithm>

// Draws the elements of an open sheet again.
void draw_sheet_elements(int handle);
// Moves the real pointer (presenter); nothing without one.
void WKE_Presenter_Warp(int x, int y);
// The hover comment of the active element of the innermost sheet under (x, y); null when none.
const char *WKE_Comment_At(int x, int y);

// Pixel positions farther from the screen's origin than this lie beyond any screen: an element
// there is refused, and a field or a move that far is taken at this distance, so that a size, a
// frame or a step added to a position can never leave the int range.
constexpr long long WKE_FAR_PIXELS = 1LL << 24;
inline bool wke_near(long long v) { return v >= -WKE_FAR_PIXELS && v <= WKE_FAR_PIXELS; }
inline int wke_to_near(long long v) { return static_cast<int>(std::max(-WKE_FAR_PIXELS, std::min(v, WKE_FAR_PIXELS))); }
