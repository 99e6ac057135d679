#include "envui/message_lists.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "envui/sheet_adders.h"
#include "envui/sheet_dialog.h"
#include "envui/view_area.h"
#include "output/olinotes.h"
#include "platform/message_sheet.h"
#include "platform/wke_modal.h"
#include "platform/wke_screen.h"
#include "platform/wke_sheets.h"
#include "support/memory.h"
#include "support/message.h"

namespace {

constexpr int Default_Font = 4096;
constexpr int Note_Block = 4;
constexpr int Max_Sheet_Width = 800;
constexpr int Check_Box_Width = 245;
const char *const Suppress_Text = "Diesen Hinweis nicht nochmal anzeigen";

int hint_colour = -1;
int shown_list = -1;
int check_value = 0;
const char *check_text = nullptr;
int check_shown = 0;
int check_state = 1;
int sheet_width = 0;
int sheet_height = 0;
int page_needs_setup = 1;
Sheet_Page_Descriptor page_record;
void (*pass_hook)(int) = nullptr;

bool Valid_Index(int i) { return i >= 0 && i < Message_Lists_Max; }

// The list at i when the index is valid and the list open, else null.
Message_List_Type *Open_List(int i)
{
    if (!Valid_Index(i) || MessageList[i].closed)
        return nullptr;
    return &MessageList[i];
}

// A stored line for a box: its line end removed in the stored line, leading line codes skipped.
const char *Box_Line(char *line)
{
    const size_t length = std::strlen(line);
    if (length > 0 && line[length - 1] == '\n')
        line[length - 1] = '\0';
    const char *p = line;
    while (p[0] == '^')
        p += p[1] ? 2 : 1;
    return p;
}

void Fill_Box(Message_List_Type &list)
{
    for (int k = 0; k < list.count && list.lines; ++k)
        Fill_Message(Box_Line(list.lines[k]));
}

// The real sheet for the router's mode 4 while a hint sheet page is built.
void Sheet_Set_Font(int flags) { Set_Sheet_Font(flags); }
int Sheet_Add_Label(int x, int y, const char *text) { return Add_Label_to_Sheet(x, y, text, nullptr); }
int Sheet_Add_Bold_Label(int x, int y, const char *text)
{
    return Add_Bold_Label_to_Sheet(x, y, text, nullptr);
}
int Sheet_Get_Text_Color() { return Get_Sheet_Text_Color(); }
void Sheet_Set_Text_Color(int colour) { Set_Sheet_Text_Color(colour); }
const Message_Sheet_Functions Toolkit_Sheet = {Sheet_Set_Font, Sheet_Add_Label,
                                               Sheet_Add_Bold_Label, Sheet_Get_Text_Color,
                                               Sheet_Set_Text_Color};

void Add_Check_Box(int x, int y, const char *label, int *value, int *state)
{
    const int area = Get_Sheet_Area();
    if (area < 0)
        return;
    Add_Check_Box_to_View_Area(area, x + 20, y, label, Get_Sheet_Font(), Get_Sheet_Text_Color(),
                               value, state);
}

int Show_Hint(int i)
{
    Message_List_Type &list = MessageList[i];
    Message_Sheet_X = Message_Sheet_Start_X;
    Message_Sheet_Y = Message_Sheet_Start_Y;
    Sheet_Dialog_Descriptor descriptor;
    Init_Dialog_Descriptor(&descriptor);
    if (page_needs_setup) {
        Init_Page_Descriptors(1, &page_record);
        page_needs_setup = 0;
    }
    shown_list = i;
    descriptor.type = 1;
    std::snprintf(descriptor.title, sizeof descriptor.title, "%.99s", list.title);
    sheet_height = 16 * list.count + ((check_shown || check_text) ? 70 : 50);
    int widest = 0;
    for (int k = 0; k < list.count && list.lines; ++k) {
        const int w = Get_Label_Width(list.lines[k], Default_Font);
        if (w > widest)
            widest = w;
    }
    sheet_width = widest + 40;
    page_record.horizontal_slider = 0;
    if (sheet_width > Max_Sheet_Width) {
        sheet_width = Max_Sheet_Width;
        page_record.horizontal_slider = 1;
    }
    descriptor.height = sheet_height;
    descriptor.width = sheet_width;
    page_record.vertical_slider = 1;
    page_record.builder = Draw_Hint_Sheet;
    while (M_LEFT)
        Get_Mouse_Event();
    const int result = Run_Register_Dialog_Sheet(&descriptor, 1, &page_record);
    shown_list = -1;
    return result;
}

}  // namespace

int Open_Message_List()
{
    for (int i = 0; i < Message_Lists_Max; ++i) {
        Message_List_Type &list = MessageList[i];
        if (!list.closed)
            continue;
        list.closed = 0;
        list.count = 0;
        list.capacity = 0;
        list.symbol = -1;
        Current_MessageList = i;
        return i;
    }
    return -1;
}

int Select_Message_List(int i)
{
    if (!Valid_Index(i))
        return 2;
    if (MessageList[i].closed)
        return 1;
    Current_MessageList = i;
    return 0;
}

int Set_Message_List_Title(int i, const char *title)
{
    if (!Valid_Index(i))
        return 2;
    if (MessageList[i].closed)
        return 1;
    std::snprintf(MessageList[i].title, Message_Title_Size, "%s", title ? title : "");
    return 0;
}

int Message_List_Count(int i)
{
    const Message_List_Type *list = Open_List(i);
    return list ? list->count : 0;
}

int Current_List_Count() { return Message_List_Count(Current_MessageList); }

int Set_Message_List_Symbol(int i, int symbol)
{
    if (!Valid_Index(i))
        return 2;
    MessageList[i].symbol = symbol;
    return 0;
}

void Set_Hint_Sheet_Color(int colour_index) { hint_colour = colour_index; }

int Display_Message_List(int i, int type)
{
    Message_List_Type *list = Open_List(i);
    if (!list)
        return 0;
    MessageMode = type;
    if (type == 1) {
        for (int k = 0; k < list->count && list->lines; ++k)
            Put_Message("%s", list->lines[k]);
        return 0;
    }
    if (type == 4)
        return Show_Hint(i);
    Init_Message();
    Fill_Box(*list);
    if (list->symbol > 0)
        Set_Message_Symbol(list->symbol, 1, 0, 0);
    return Draw_Message();
}

int Display_Message_List_No(int i, int type)
{
    if (!Messages_Enabled || !Open_List(i))
        return 0;
    return Display_Message_List(i, type);
}

int Display_Current_List(int type) { return Display_Message_List_No(Current_MessageList, type); }

int Show_Hint_Sheet()
{
    check_shown = 1;
    check_value = 0;
    if (Messages_Enabled && Open_List(Current_MessageList))
        Display_Message_List(Current_MessageList, 4);
    check_shown = 0;
    return check_value == 0 ? 1 : 0;
}

int Show_Hint_Sheet_Text(const char *text)
{
    check_value = 0;
    check_text = text;
    int result = 0;
    if (Messages_Enabled && Open_List(Current_MessageList)) {
        Display_Message_List(Current_MessageList, 4);
        result = check_value != 0 ? 1 : 0;
    }
    check_text = nullptr;
    return result;
}

int Ask_Message_List(int default_answer)
{
    Message_List_Type *list = Open_List(Current_MessageList);
    if (!Messages_Enabled || !list || MessageMode == 1)
        return 0;
    Init_Message();
    Fill_Box(*list);
    Set_Message_Symbol(0, 1, 0, 0);
    return Answer_is_Yes(default_answer);
}

int Ask_Message_List_Yes() { return Ask_Message_List(1); }
int Ask_Message_List_No() { return Ask_Message_List(0); }

namespace {

// A message line as note-block lines, each with the bold code: a line longer than a note line
// holds continues on the next, broken at a blank where one lies in the line's second half and
// never inside a markup code.
void Append_Note_Lines(const char *message, std::vector<std::string> &lines)
{
    static const std::string bold = "\xCE" "b";
    std::string rest = message;
    if (!rest.empty() && rest.back() == '\n')
        rest.pop_back();
    const size_t room = OLI_NOTE_LINE_SIZE - 1 - bold.size();
    while (rest.size() > room) {
        size_t cut = rest.rfind(' ', room);
        if (cut == std::string::npos || cut < room / 2)
            cut = room;
        if (rest[cut - 1] == '\xCE')
            --cut;
        lines.push_back(bold + rest.substr(0, cut));
        rest.erase(0, rest[cut] == ' ' ? cut + 1 : cut);
    }
    lines.push_back(bold + rest);
}

}  // namespace

void Write_Message_List_to_OLI(OliFile file)
{
    Message_List_Type *list = Open_List(Current_MessageList);
    if (!list)
        return;
    std::vector<std::string> lines;
    for (int k = 0; k < list->count && list->lines; ++k)
        Append_Note_Lines(list->lines[k], lines);
    // A note block holds OLI_NOTE_LINES lines: a longer list goes on in further framed blocks,
    // so that every message is printed.
    size_t at = 0;
    do {
        OliNoteBlock_Open(Note_Block);
        const size_t end = std::min(lines.size(), at + OLI_NOTE_LINES);
        for (; at < end; ++at)
            OliNoteBlock_Printf(Note_Block, "%s", lines[at].c_str());
        OliNoteBlock_WriteFramed(file, Note_Block, -1.0);
    } while (at < lines.size());
}

void Close_Message_List(int i)
{
    if (!Valid_Index(i) || MessageList[i].closed)
        return;
    Message_List_Type &list = MessageList[i];
    list.title[0] = '\0';
    if (list.capacity > 0 || list.lines)
        Safe_Free(&list.lines);
    list.count = 0;
    list.capacity = 0;
    list.closed = 1;
}

void Draw_Hint_Sheet(int area, int /*table*/)
{
    Select_Sheet_Area(area);
    const int background =
        hint_colour < 0 ? Nearest_RGB_Color(255, 245, 220) : hint_colour;
    Set_Sheet_Background_Color(background);
    Set_View_Area_Background(area, background);
    const int black = Nearest_RGB_Color(0, 0, 0);
    Set_Sheet_Text_Color(black);
    Message_Sheet_X = Message_Sheet_Start_X;
    Message_Sheet_Y = Message_Sheet_Start_Y;
    const Message_List_Type *list = Open_List(shown_list);
    if (list) {
        // The router draws in mode 4 onto this page while the lines are put.
        const Message_Sheet_Functions *saved = &Message_Sheet();
        Set_Message_Sheet(&Toolkit_Sheet);
        const int mode = MessageMode;
        MessageMode = 4;
        for (int k = 0; k < list->count && list->lines; ++k)
            Put_Message("%s", list->lines[k]);
        MessageMode = mode;
        Set_Message_Sheet(saved);
    }
    if (check_shown || check_text) {
        Message_Sheet_Y += 25;
        const int x = static_cast<int>(std::lround((sheet_width - Check_Box_Width) / 2.0));
        if (check_shown && !check_text) {
            Set_Sheet_Text_Color(Nearest_RGB_Color(130, 130, 130));
            Add_Check_Box(x, Message_Sheet_Y, Suppress_Text, &check_value, &check_state);
        } else {
            Set_Sheet_Text_Color(black);
            Add_Check_Box(x, Message_Sheet_Y, check_text, &check_value, &check_state);
        }
    }
    Set_Sheet_Text_Color(black);
    if (pass_hook)
        pass_hook(area);
}

void Set_Hint_Sheet_Pass_Hook(void (*hook)(int page)) { pass_hook = hook; }

int Hint_Sheet_Height() { return sheet_height; }
int Hint_Sheet_Width() { return sheet_width; }
int Hint_Sheet_Horizontal_Slider() { return page_record.horizontal_slider; }

void Message_Lists_Reset()
{
    hint_colour = -1;
    shown_list = -1;
    check_value = 0;
    check_text = nullptr;
    check_shown = 0;
    check_state = 1;
    sheet_width = sheet_height = 0;
    page_needs_setup = 1;
    pass_hook = nullptr;
}
