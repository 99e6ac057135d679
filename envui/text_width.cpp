#include "envui/text_width.h"

#include "envui/window_library.h"

int Get_Text_Width(const char *text)
{
    if (!text)
        return 0;
    int box[4] = {0, 0, 0, 0};
    pxQTxX(text, -1, box);
    return box[2] - box[0];
}

int Get_Font_Text_Width(const char *text, int font)
{
    if (!text)
        return 0;
    Pop_RFont(font);
    const int width = Get_Text_Width(text);
    Push_RFont();
    return width;
}
