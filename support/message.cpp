#include "support/message.h"

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/message_sheet.h"
#include "platform/wke_env.h"
#include "support/memory.h"

int MessageMode = 0;
Message_List_Type MessageList[Message_Lists_Max] = {
    {1, 0, 0, nullptr, "", -1}, {1, 0, 0, nullptr, "", -1}, {1, 0, 0, nullptr, "", -1},
    {1, 0, 0, nullptr, "", -1}, {1, 0, 0, nullptr, "", -1}, {1, 0, 0, nullptr, "", -1},
    {1, 0, 0, nullptr, "", -1}, {1, 0, 0, nullptr, "", -1}, {1, 0, 0, nullptr, "", -1},
    {1, 0, 0, nullptr, "", -1},
};
int Current_MessageList = 0;
int Messages_Enabled = 1;
int Message_Console = 0;
int Message_Sheet_X = Message_Sheet_Start_X;
int Message_Sheet_Y = Message_Sheet_Start_Y;

namespace {

constexpr size_t Text_Buffer_Size = Message_Text_Max + 1;

// Reusable blocks of Put_Message_in_Mode and Collect_Message, taken on first use.
char *in_mode_buffer = nullptr;
char *collect_buffer = nullptr;

// Texts of the class wrappers: one per wrapper for the caller's text, one shared composed text.
char error_text[Text_Buffer_Size];
char warning_text[Text_Buffer_Size];
char hint_text[Text_Buffer_Size];
char class_text[Text_Buffer_Size];

constexpr int Font_Default = 4096;
constexpr int Font_Bold = 0x10000;
constexpr int Line_Step = 16;
constexpr int Half_Line_Step = 8;
constexpr char Inline_Code = '\xCE';

void Format_Into(char *buffer, size_t size, const char *format, va_list args)
{
    buffer[0] = '\0';
    if (format && std::vsnprintf(buffer, size, format, args) < 0)
        buffer[0] = '\0';
}

// Leading line codes: a caret and the character after it, as long as a caret follows. A caret
// at the very end is skipped alone, never the terminator behind it.
const char *Skip_Line_Codes(const char *text)
{
    while (text[0] == '^')
        text += text[1] ? 2 : 1;
    return text;
}

void Reset_Sheet_Position()
{
    Message_Sheet_X = Message_Sheet_Start_X;
    Message_Sheet_Y = Message_Sheet_Start_Y;
}

void Collect_Into_Current_List(char *text)
{
    if (Current_MessageList < 0 || Current_MessageList >= Message_Lists_Max)
        return;
    Message_List_Type &list = MessageList[Current_MessageList];
    if (list.closed)
        return;
    // A slot holds the text, its line end and the terminator: cut the text to fit.
    if (std::strlen(text) > static_cast<size_t>(Message_Line_Size - 2))
        text[Message_Line_Size - 2] = '\0';
    const size_t length = std::strlen(text);
    // A text that an earlier line already holds as a whole is a repetition; short texts always
    // stay. A text that only begins a longer line ("Lage 1" before "Lage 12 zu d\x81nn") is
    // another message.
    if (length > 2) {
        for (int i = 0; i < list.count; ++i)
            if (std::strncmp(list.lines[i], text, length) == 0 &&
                (list.lines[i][length] == '\n' || list.lines[i][length] == '\0'))
                return;
    }
    if (list.count >= list.capacity) {
        const int capacity = list.capacity + 10;
        list.lines = static_cast<Message_Line *>(Safe_Realloc(
            list.lines, static_cast<size_t>(capacity) * sizeof(Message_Line), 0));
        list.capacity = capacity;
    }
    std::snprintf(list.lines[list.count], sizeof(Message_Line), "%s\n", text);
    ++list.count;
}

void Draw_On_Sheet(char *text)
{
    size_t length = std::strlen(text);
    if (length > 0 && text[length - 1] == '\n')
        text[length - 1] = '\0';
    int font = Font_Default;
    int step = Line_Step;
    const char *p = text;
    while (p[0] == '^') {
        switch (p[1]) {
        case 'b': font |= Font_Bold; break;
        case 'p': font ^= Font_Default; break;
        case '2': step = Half_Line_Step; break;
        default: break;
        }
        p += p[1] ? 2 : 1;
    }
    Message_Sheet().set_font(font);
    Draw_Message_Text(Message_Sheet_X, Message_Sheet_Y, p);
    Message_Sheet_Y += step;
}

void Route(char *text)
{
    if (Message_Console && (MessageMode == 0 || MessageMode == 4))
        MessageMode = 1;
    switch (MessageMode) {
    case 1:
        std::fputs(Skip_Line_Codes(text), stdout);
        std::fputc('\n', stdout);
        break;
    case 2:
        Collect_Into_Current_List(text);
        break;
    case 3:
        break;
    case 4:
        Draw_On_Sheet(text);
        break;
    default:
        PrintMessage(Skip_Line_Codes(text));
        break;
    }
}

void Route_In_Mode(int mode, const char *text)
{
    const int saved = MessageMode;
    MessageMode = mode;
    if (mode == 4)
        Reset_Sheet_Position();
    Put_Message("%s", text);
    MessageMode = saved;
    if (saved == 4)
        Reset_Sheet_Position();
}

char *Reusable_Buffer(char *&buffer)
{
    if (!buffer)
        buffer = static_cast<char *>(Safe_Realloc(nullptr, Text_Buffer_Size, 0));
    return buffer;
}

// Formats the caller's text into its own buffer, puts it into the class text and routes the
// result as text (a per-cent sign in it is not expanded again). A negative mode routes in the
// current mode.
void Put_Class_Text(int mode, char *own, const char *word, char end, const char *format,
                    va_list args)
{
    if (!Messages_Enabled)
        return;
    Format_Into(own, Text_Buffer_Size, format, args);
    std::snprintf(class_text, sizeof class_text, "^b%s: %s%c", word, own, end);
    if (mode < 0)
        Put_Message("%s", class_text);
    else
        Put_Message_in_Mode(mode, "%s", class_text);
}

}  // namespace

void Put_Message(const char *format, ...)
{
    if (!Messages_Enabled || !format || !*format)
        return;
    char *buffer = static_cast<char *>(Safe_Realloc(nullptr, Text_Buffer_Size, 0));
    va_list args;
    va_start(args, format);
    Format_Into(buffer, Text_Buffer_Size, format, args);
    va_end(args);
    Route(buffer);
    Safe_Free(&buffer);
}

void Set_Message_Mode(int mode)
{
    MessageMode = mode;
    if (mode == 4)
        Reset_Sheet_Position();
}

void Disable_Messages() { Messages_Enabled = 0; }

void Enable_Messages() { Messages_Enabled = 1; }

void Set_Message_Console(int flag) { Message_Console = flag; }

void Put_Message_in_Mode(int mode, const char *format, ...)
{
    if (!Messages_Enabled || !format || !*format)
        return;
    char *buffer = Reusable_Buffer(in_mode_buffer);
    va_list args;
    va_start(args, format);
    Format_Into(buffer, Text_Buffer_Size, format, args);
    va_end(args);
    Route_In_Mode(mode, buffer);
}

void Collect_Message(const char *format, ...)
{
    if (!Messages_Enabled || !format || !*format)
        return;
    char *buffer = Reusable_Buffer(collect_buffer);
    va_list args;
    va_start(args, format);
    Format_Into(buffer, Text_Buffer_Size, format, args);
    va_end(args);
    Put_Message_in_Mode(2, "%s", buffer);
}

void Put_Error(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    Put_Class_Text(-1, error_text, "FEHLER", '!', format, args);
    va_end(args);
}

void Put_Warning(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    Put_Class_Text(-1, warning_text, "WARNUNG", '!', format, args);
    va_end(args);
}

void Put_Hint(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    Put_Class_Text(-1, hint_text, "HINWEIS", '.', format, args);
    va_end(args);
}

void Put_Error_in_Mode(int mode, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    Put_Class_Text(mode, error_text, "FEHLER", '!', format, args);
    va_end(args);
}

void Put_Warning_in_Mode(int mode, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    Put_Class_Text(mode, warning_text, "WARNUNG", '!', format, args);
    va_end(args);
}

void Put_Hint_in_Mode(int mode, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    Put_Class_Text(mode, hint_text, "HINWEIS", '.', format, args);
    va_end(args);
}

namespace {

// Moves the pen by a drawn label's width; false when the next position lies beyond the int range,
// where no later label can be placed.
bool Advance_Pen(int *x, int width)
{
    const long long next = static_cast<long long>(*x) + width;
    if (next > INT_MAX || next < INT_MIN)
        return false;
    *x = static_cast<int>(next);
    return true;
}

}  // namespace

void Draw_Message_Text(int x, int y, const char *text)
{
    if (!text)
        return;
    const Message_Sheet_Functions &sheet = Message_Sheet();
    const char *p = text;
    for (;;) {
        const char *code = std::strchr(p, Inline_Code);
        std::string plain = code ? std::string(p, code) : std::string(p);
        if (!plain.empty() && !Advance_Pen(&x, sheet.add_label(x, y, plain.c_str())))
            return;
        if (!code || code[1] == '\0')
            return;
        const char letter = code[1];
        const char *start = code + 2;
        const char *close = std::strchr(start, Inline_Code);
        // The segment ends at the closing 0xCE; the closing code byte after it is skipped. When
        // nothing follows that byte, the line ends with the segment.
        const bool last = !close || close[1] == '\0' || close[2] == '\0';
        const std::string segment = close ? std::string(start, close) : std::string(start);
        if (letter == 'C' || letter == 'c') {
            const int saved = sheet.get_text_color();
            int colour = 0;
            if (std::sscanf(segment.c_str(), "%d", &colour) == 1)
                sheet.set_text_color(colour);
            const size_t blank = segment.find(' ');
            const bool room = blank == std::string::npos || blank + 1 >= segment.size() ||
                                Advance_Pen(&x, sheet.add_label(x, y, segment.c_str() + blank + 1));
            sheet.set_text_color(saved);
            if (!room)
                return;
        } else if (letter == 'B' || letter == 'b') {
            if (!segment.empty() && !Advance_Pen(&x, sheet.add_bold_label(x, y, segment.c_str())))
                return;
        }
        if (last)
            return;
        p = close + 2;
    }
}

void Reset_Message_State()
{
    MessageMode = 0;
    Messages_Enabled = 1;
    Message_Console = 0;
    Reset_Sheet_Position();
    for (Message_List_Type &list : MessageList) {
        Safe_Free(&list.lines);
        list.closed = 1;
        list.count = 0;
        list.capacity = 0;
        list.title[0] = '\0';
        list.symbol = -1;
    }
    Current_MessageList = 0;
    Safe_Free(&in_mode_buffer);
    Safe_Free(&collect_buffer);
}
