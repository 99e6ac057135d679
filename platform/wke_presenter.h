#pragma once
// The presenter shows the window library's open sheets in the program: each open sheet gets a
// frameless top-level window at its rectangle that paints its part of the virtual screen and
// feeds mouse, wheel, key and close input into the library's input queue (dragging the title
// band moves the sheet and its displacement). Installing it makes every wait interactive: an
// empty queue runs a nested Qt event loop instead of returning the break event. Needs a
// QApplication; call from the GUI thread.

void WKE_Presenter_Install();
void WKE_Presenter_Remove();
// The library key code of a Qt key with its modifiers and text (-1 when it has none).
int WKE_Key_Code(int qt_key, int qt_modifiers, const char *cp850_text);
