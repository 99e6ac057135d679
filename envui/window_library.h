#pragma once
// What the dialog toolkit relies on of the environment's window library: the virtual screen
// with its colours, clip viewport, lines, areas, texts, raster fonts, pictures and saved
// rectangles; the environment values, the current object, per-user strings, the clipboard and
// the pause; the property sheets, the input queue and the blocking waits; the modal helpers.
// The calls themselves live in platform/; the toolkit includes this header only.
//
// Coordinates are screen pixels, origin top left, y downwards, rectangles by inclusive corners;
// NPIXEL_X and NPIXEL_Y give the screen size. Colours are palette indices (BLACK_CI, WHITE_CI,
// BUTTON_CI, MENUE_CI fixed; Nearest_RGB_Color and Nearest_Color_Index map a colour to one,
// pxQCR back; negative indices are interface colours, -1 the desktop). Fonts are raster font
// ids (4096 normal, 4098 smaller) whose style bits 0x70000 are removed before selection.

#include "platform/wke_env.h"
#include "platform/wke_modal.h"
#include "platform/wke_screen.h"
#include "platform/wke_screen_lock.h"
#include "platform/wke_sheet_timer.h"
#include "platform/wke_sheets.h"
#include "platform/wke_user.h"

// Style bits of a font value.
constexpr int RFONT_HEAVY = 0x10000;
constexpr int RFONT_BOLD = 0x20000;
constexpr int RFONT_LIGHT = 0x40000;
constexpr int RFONT_STYLE_BITS = 0x70000;

// Event codes chosen by the toolkit for its sheets.
constexpr int SHEET_EVENT_CANCEL = 100;
constexpr int SHEET_EVENT_CONFIRM = 200;
constexpr int SHEET_EVENT_REGISTER = 1000;  // + page index
constexpr int SHEET_EVENT_AREA = 2000;      // + page index
constexpr int SHEET_EVENT_OUTSIDE = 99;
