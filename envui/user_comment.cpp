// User comment writers and the word wrap they share.

#include "envui/user_comment.h"

#include <cstring>

#include "envui/view_area.h"
#include "output/olipara.h"
#include "platform/oli_layout.h"
#include "platform/wke_screen.h"

namespace {

constexpr int COMMENT_FONT = 4096;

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
