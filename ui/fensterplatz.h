#pragma once
// Every window and dialog opens wholly on the screen it belongs to: its frame (title bar
// included) inside the screen's available area, shrunk where it is larger.

#include <QMargins>
#include <QRect>

class QFont;
class QObject;
class QScreen;
class QWidget;

// The frame rectangle rahmen moved, and shrunk where it is larger than frei, so that it lies
// wholly within frei (a frame larger than frei keeps its top left corner, the title bar, in view).
QRect Rahmen_Einpassen(const QRect &rahmen, const QRect &frei);

// The frame a window manager puts around a window before it has done so (an X11 window before
// it is mapped reports none): a title bar as high as the style's and at least the window font
// with room around it, and a thin border elsewhere.
QMargins Rahmen_Schaetzen(const QFont &schrift, int titelleiste_stil);

// The frame around the top-level window fenster: the one the window system reports, or, where
// a window manager will add one it has not reported yet, the estimate above.
QMargins Fensterrahmen(const QWidget *fenster);

// The screen a window belongs to: its parent window's screen for a dialog, else the screen under
// the middle of its frame, else its own or the primary screen.
QScreen *Fensterschirm(const QWidget *fenster);

// The area a window may take on its screen: the screen's available geometry, or the area laid
// down by Schirmflaeche_Festlegen. An empty rectangle where the window has no screen.
QRect Freie_Schirmflaeche(const QWidget *fenster);

// Lays every window out for a screen whose available area is flaeche instead of its own (a
// layout for a given screen, looked at on another); an empty rectangle goes back to the screens.
void Schirmflaeche_Festlegen(const QRect &flaeche);

// Moves (and, where it is larger than the screen's available area, shrinks) the top-level
// window fenster so that its frame lies wholly on its screen. Pop-ups, tool tips and frameless
// windows are left alone.
void Fenster_Auf_Schirm(QWidget *fenster);

// Keeps every window and dialog of the application on its screen whenever it is shown or changes
// its size (a form that grows with its font). The watcher lives as long as besitzer.
void Fenster_Auf_Schirm_Halten(QObject *besitzer);
