#pragma once
// The main window's dialogs of the build-up, the settings and (through the build-up dialog) the
// template store: created once with the window, opened through its hooks.

class MainWindow;

// Creates the settings and build-up dialogs of w, sets its options_dialog and matfrei_dialog and
// the hooks that open them, and has the build-up text follow the build-up dialog's end. The
// dialogs are deleted with the window.
void Dialoge_Anlegen(MainWindow *w);
