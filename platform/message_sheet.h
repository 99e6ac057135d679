#pragma once
// The sheet on which the message router draws its lines in sheet mode (mode 4).
//
// The property-sheet toolkit of the environment does not exist on this platform yet. Until it
// does, the router draws on a recording sheet that keeps every label with its position, font
// flags and colour, so that what a message sheet would show can be checked. A toolkit hands
// its own label functions over with Set_Message_Sheet.

#include <string>
#include <vector>

struct Message_Sheet_Functions {
    void (*set_font)(int flags);                            // font flags of the next labels
    int (*add_label)(int x, int y, const char *text);       // returns the label's width
    int (*add_bold_label)(int x, int y, const char *text);  // width with 5 units of spacing
    int (*get_text_color)();
    void (*set_text_color)(int colour_index);
};

// Installs a sheet; null restores the recording sheet. The functions must stay valid.
void Set_Message_Sheet(const Message_Sheet_Functions *functions);
const Message_Sheet_Functions &Message_Sheet();

// ---- the recording sheet ----------------------------------------------------------------

// Width rule of the recording sheet: 8 units per byte; a bold label adds 5 units of spacing.
constexpr int Recorded_Sheet_Char_Width = 8;
constexpr int Recorded_Sheet_Bold_Spacing = 5;
// Colour index of black, the text colour a fresh sheet starts with.
constexpr int Recorded_Sheet_Black = 0;

struct Message_Sheet_Label {
    int x;
    int y;
    std::string text;
    int font_flags;
    int colour;
    bool bold;
};

const std::vector<Message_Sheet_Label> &Recorded_Message_Sheet();

// Test support: empties the recording sheet, resets its font (4096) and colour (black) and
// makes it the sheet again.
void Message_Sheet_Reset();
