#pragma once
// The message router: every error, warning and hint of the library goes through Put_Message,
// and the process-wide MessageMode decides where it ends up.
//
//   0 (and every value not listed)  the environment's PrintMessage
//   1                               standard output, one line per message
//   2                               appended to the current message list
//   3                               dropped
//   4                               drawn as one line into the message sheet
//
// A message may begin with line codes, a caret and a letter each: "^b" bold, "^p" the other
// sheet font, "^2" half line step. Mode 4 interprets them, mode 2 stores them, modes 0 and 1
// remove them. Texts are cut to 500 characters.
//
// Module state, one instance per process, not reentrant.

#if defined(__GNUC__)
#define DECK61_PRINTF(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define DECK61_PRINTF(fmt, args)
#endif

constexpr int Message_Text_Max = 500;        // characters of one routed message
constexpr int Message_Line_Size = 500;       // bytes of one list slot: text, line end, terminator
constexpr int Message_Lists_Max = 10;
constexpr int Message_Title_Size = 200;
constexpr int Message_Sheet_Start_X = 15;
constexpr int Message_Sheet_Start_Y = 20;

using Message_Line = char[Message_Line_Size];

// One collected message list. Each used slot holds a message followed by a line end.
struct Message_List_Type {
    int closed;              // 1 = closed (free)
    int count;               // lines in use
    int capacity;            // line slots allocated
    Message_Line *lines;     // capacity slots, null when capacity is 0
    char title[Message_Title_Size];
    int symbol;              // message-box symbol, -1 = none
};

extern int MessageMode;
extern Message_List_Type MessageList[Message_Lists_Max];
extern int Current_MessageList;  // index of the list that mode 2 fills
extern int Messages_Enabled;     // 0: no message has any effect
extern int Message_Console;      // non-zero: modes 0 and 4 become mode 1 for good
extern int Message_Sheet_X;      // sheet write position in sheet units
extern int Message_Sheet_Y;

void Put_Message(const char *format, ...) DECK61_PRINTF(1, 2);

// Mode 4 also puts the sheet write position back to its start.
void Set_Message_Mode(int mode);
void Disable_Messages();
void Enable_Messages();
void Set_Message_Console(int flag);

// Routes one message with MessageMode temporarily set to mode.
void Put_Message_in_Mode(int mode, const char *format, ...) DECK61_PRINTF(2, 3);
// Put_Message_in_Mode with mode 2.
void Collect_Message(const char *format, ...) DECK61_PRINTF(1, 2);

// The caller's text put into "^bFEHLER: %s!", "^bWARNUNG: %s!" or "^bHINWEIS: %s.".
void Put_Error(const char *format, ...) DECK61_PRINTF(1, 2);
void Put_Warning(const char *format, ...) DECK61_PRINTF(1, 2);
void Put_Hint(const char *format, ...) DECK61_PRINTF(1, 2);
// As above; a negative mode routes in the current mode.
void Put_Error_in_Mode(int mode, const char *format, ...) DECK61_PRINTF(2, 3);
void Put_Warning_in_Mode(int mode, const char *format, ...) DECK61_PRINTF(2, 3);
void Put_Hint_in_Mode(int mode, const char *format, ...) DECK61_PRINTF(2, 3);

// Draws one line at (x, y) on the message sheet, interpreting the output list's inline codes:
// the byte 0xCE, a code letter ("C": colour index, blank, text; "B": bold text; others are not
// drawn), the segment text, and a closing 0xCE with one code byte. Each label starts where the
// one before ended (x plus the widths the sheet reported); where that position lies beyond the
// int range the rest of the line is not drawn.
void Draw_Message_Text(int x, int y, const char *text);

// Test support: mode 0, messages enabled, console switch off, write position at its start,
// every list closed and released, list 0 current, the reusable buffers released.
void Reset_Message_State();
