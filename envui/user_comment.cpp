// User comment writers and the word wrap they share.

#include "envui/user_comment.h"

#include <cstdlib>
#include <cstring>

#include "envui/view_area.h"
#include "output/olipara.h"
#include "platform/oli_layout.h"
#include "platform/wke_env.h"
#include "platform/wke_screen.h"
#include "platform/wke_sheets.h"

namespace {

constexpr int COMMENT_FONT = 4096;

// The edit sheet's state between calls.
struct Edit_Sheet_State {
    bool used = false;
    int centre_x = 0, centre_y = 0;
    int transparent = 0, white = 0;
} edit_state;
int always_active = 1;

constexpr int EVENT_CLOSED = 2;
constexpr int EVENT_AREA = 10;
constexpr int CHOICE_CANCEL = 1, CHOICE_HELP = 2, CHOICE_CONFIRM = 3;

void Fill_Edit_Sheet(int area, char *buffer, int capacity, int *choice)
{
    int w = 0, h = 0;
    Get_View_Area_Visible_Size(area, &w, &h);
    Clear_View_Area(area);
    Add_Bitmap_to_View_Area(area, "UComment.bmp", 14, 5, 75, 70, edit_state.transparent);
    static const char *const lines[3] = {"Geben Sie hier ihre Anmerkungen ein.",
                                         "Diese werden an geeigneter Stelle",
                                         "in der Druckliste ausgegeben."};
    for (int i = 0; i < 3; ++i)
        Add_Text_to_View_Area(area, 85, 20 + 15 * i, lines[i], 0x41003, BLACK_CI, 0);
    struct Button {
        int dx, row;
        const char *hover;
        int value;
    } const buttons[3] = {{120, 0, "abbrechen", CHOICE_CANCEL},
                          {80, 36, "Hilfe", CHOICE_HELP},
                          {40, 72, "best\x84tigen", CHOICE_CONFIRM}};
    for (const Button &b : buttons)
        Add_Bitmap_Button_to_View_Area(area, w - b.dx, 15, 36, 36, "Glory3.bmp", b.row,
                                       edit_state.transparent, 18, b.hover, b.value, choice,
                                       &always_active);
    Add_Multiline_Editor_to_View_Area(area, 5, 60, w - 5, h - 5, buffer, capacity, BLACK_CI,
                                      edit_state.white, 1, &always_active);
    Update_View_Area(area);
}

int Width_of(const char *text, int n)
{
    if (n <= 0)
        return 0;
    int box[4] = {0, 0, 0, 0};
    pxQTxX(text, n, box);
    return box[2] - box[0];
}

bool Nothing_to_Write(const char *comment)
{
    if (!comment || !*comment || std::strcmp(comment, " ") == 0)
        return true;
    return std::strspn(comment, "\n") == std::strlen(comment);
}

void Write_Wrapped(FILE *file, const char *comment, int width)
{
    Pop_RFont(COMMENT_FONT);
    OliPara_Reset();
    for (const std::string &line : Wrap_User_Comment(comment, width))
        OliPara_Printf(file, "%s\n", line.empty() ? " " : line.c_str());
    OliPara_ExplicitEndSpacing();
    OliPara_End(file);
    Push_RFont();
}

}  // namespace

std::vector<std::string> Wrap_User_Comment(const char *text, int width)
{
    std::vector<std::string> lines;
    if (!text)
        return lines;
    size_t pos = 0;
    while (text[pos] != '\0') {
        const char *s = text + pos;
        size_t length;  // characters of the line
        size_t next;    // where the following line starts
        if (s[0] == '\n') {
            lines.emplace_back();
            pos += 1;
        } else {
            size_t k = 0;
            bool too_wide = false;
            for (;;) {
                if (Width_of(s, (int)k) > width) {
                    too_wide = true;
                    break;
                }
                if (s[k + 1] == '\0' || s[k + 1] == '\n') {
                    k = k + 1;
                    break;
                }
                ++k;
            }
            length = k;
            next = k;
            if (too_wide) {
                // Too wide with k characters: back to the nearest blank, kept on the line.
                size_t j = k;
                while (j >= 1 && s[j] != ' ')
                    --j;
                if (j >= 1) {
                    length = j + 1;
                    next = j + 1;
                } else if (k == 0) {
                    length = next = 1;  // never an empty cut: at least one character
                }
            }
            lines.emplace_back(s, length);
            pos += next;
        }
        if (text[pos] == '\n')
            ++pos;
    }
    return lines;
}

void Write_User_Comment(FILE *file, const char *comment)
{
    if (!file || Nothing_to_Write(comment))
        return;
    OLI_setFlags(file, 0x1000000);
    OLI_setFlags(file, 0x8000000);
    OLI_setFlags(file, 512);
    OLI_storeYPosition(file, 1);
    std::fputs("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 1.2 1.2 0.0\n", file);
    std::fprintf(file, "27 0.0 0.0 %%FONT%%\\UserCommentLogo.ocm\n");
    std::fputs("-1\n", file);
    OLI_pushMargins(file);
    OLI_setMarginsCM(file, 1, 1.4f, 0.0f);
    OLI_restoreYPosition(file, 1);
    Write_Wrapped(file, comment, 600);
    OLI_popMargins(file, 0x100000);
    OLI_setYPositionCM(file, 4, 0.0f);
    OLI_setFlags(file, 0x2000000);
}

void Write_User_Comment_Plain(FILE *file, const char *comment)
{
    if (!file || Nothing_to_Write(comment))
        return;
    OLI_setFlags(file, 0x1000000);
    OLI_setFlags(file, 0x8000000);
    OLI_setFlags(file, 512);
    Write_Wrapped(file, comment, 675);
    OLI_setFlags(file, 0x2000000);
}

void Add_Wrapped_Text_to_View_Area(int area, int x, int width, int *y, const char *text,
                                   int font, int colour, int step)
{
    if (!y || !text)
        return;
    Pop_RFont(font);
    const std::vector<std::string> lines = Wrap_User_Comment(text, width);
    Push_RFont();
    for (const std::string &line : lines) {
        if (!line.empty())
            Add_Text_to_View_Area(area, x, *y, line.c_str(), font, colour, 0);
        *y += step;
    }
}

char *Edit_User_Comment(char *comment, const char *title)
{
    if (!edit_state.used) {
        edit_state.used = true;
        edit_state.centre_x = NPIXEL_X / 2;
        edit_state.centre_y = NPIXEL_Y / 2;
        edit_state.transparent = Nearest_RGB_Color(255, 251, 240);
        edit_state.white = Nearest_RGB_Color(255, 255, 255);
    }
    const int old_buffering = pxBuff(-1);
    int width = NPIXEL_X >= 650 ? 600 : NPIXEL_X - 50;
    if (NPIXEL_Y - 49 <= width)
        width = NPIXEL_Y - 50;
    int x0 = edit_state.centre_x - width / 2, x1 = x0 + width - 1;
    int y0 = edit_state.centre_y - 200, y1 = edit_state.centre_y + 199;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    edit_state.centre_x = x0 + width / 2;
    edit_state.centre_y = y0 + 200;

    Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, title ? title : "", 10, 1);
    const int escape = Add_Escape_Area_to_PS(x0 + 5, y0 + 34, x1 - 5, y1 - 5, 0, EVENT_AREA);
    Set_Escape_Area_to_MouseMoveEvent(escape);
    const int area = Create_View_Area(x0 + 5, y0 + 34, x1 - 5, y1 - 5, 0, 0);
    Set_Windows_Break_Button(EVENT_CLOSED);

    // Room for a long comment to grow: four times its length, at least 5000 characters.
    const size_t length = comment ? std::strlen(comment) : 0;
    const size_t wanted = length > 1250 ? 4 * length : 5000;
    const int capacity = wanted > 0x3FFFFFFF ? 0x3FFFFFFF : (int)wanted;
    char *buffer = New_Editor_Text_Buffer(comment, capacity);

    int choice = 0;
    Activate_Prop_Sheet();
    if (buffer)
        Fill_Edit_Sheet(area, buffer, capacity, &choice);
    bool confirmed = false;
    for (bool running = buffer != nullptr; running;) {
        const int event = Edit_Prop_Sheet();
        if (event == EVENT_CLOSED)
            break;
        if (!Handle_View_Area_Event(area))
            continue;
        switch (choice) {
        case CHOICE_HELP:
            Helpview("USER_COMMENT");
            choice = 0;
            break;
        case CHOICE_CONFIRM:
            confirmed = true;
            running = false;
            break;
        case CHOICE_CANCEL:
            running = false;
            break;
        default:
            choice = 0;
            break;
        }
    }
    char *result = comment;
    if (confirmed) {
        const size_t n = std::strlen(buffer);
        char *text = static_cast<char *>(std::malloc(n + 1));
        if (text) {
            std::memcpy(text, buffer, n + 1);
            std::free(comment);
            result = text;
        }
    }
    delete[] buffer;
    Delete_View_Area(area);
    Undefine_Prop_Sheet();
    pxBuff(old_buffering);
    return result;
}

void User_Comment_Reset() { edit_state = Edit_Sheet_State(); }
