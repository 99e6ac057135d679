#pragma once
// Message boxes of the environment. Texts are code page 850; lines are separated by "\n".
// With a widget application running (and a visible platform) the box is a modal QMessageBox;
// without one the text goes to standard error. A hook set for tests receives every box instead.

// Kinds: information, warning, error; any other value shows as information (a hook receives it as
// given).
constexpr int WKE_BOX_INFO = 0;
constexpr int WKE_BOX_WARNING = 1;
constexpr int WKE_BOX_ERROR = 2;

// Shows the box and returns when it is closed.
void WKE_Message_Box(int kind, const char *title, const char *text);

// Test support: every box goes to hook (title and text as given) and nothing is shown; a null
// hook restores the real boxes.
using WKE_Message_Box_Hook = void (*)(int kind, const char *title, const char *text);
void WKE_Set_Message_Box_Hook(WKE_Message_Box_Hook hook);
