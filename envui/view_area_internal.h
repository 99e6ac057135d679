#pragma once
// Links between the files of the view-area module.

#include <string>

#include "envui/view_area.h"

namespace view_area_internal {

// The slot of an index in use (reserved included); null otherwise.
Scrollable_View_Area *slot(int index);
// The slot has a window-library area (not free, not only reserved).
bool placed(const Scrollable_View_Area &a);
// Content size and origin to the library, origin read back, area redrawn.
void push_origin(Scrollable_View_Area &a);
// *active, 1 for a null pointer.
int item_active(const View_Area_Item &item);
// A double formatted with a caller's printf format of one conversion (any length; a format
// that does not convert one double gives "%g").
std::string format_double(const char *format, double value);
void set_switches(int brk, int ok, int help, int jump);
// Forgets the switches, the colours and the hover box.
void reset();
// The colour indices kept by the drawing and the pop-ups are looked up again (the palette
// was reset).
void forget_colours();
void forget_popup_colours();
// The three colours of the drawing: grey, black, white.
int grey();
int black();
int white();
// Marks (one-bit pictures) of the drawing.
void draw_check_mark(int x0, int y0, int x1, int y1, bool on);
void draw_radio_mark(int x0, int y0, int x1, int y1, bool on);
void draw_arrow_mark(int x0, int y0, int x1, int y1);
// Dotted rectangle.
void dotted_frame(int x0, int y0, int x1, int y1);

}  // namespace view_area_internal
