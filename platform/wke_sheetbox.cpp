#include "platform/wke_sheetbox.h"

#include "platform/wke_screen.h"

#include <algorithm>

void Draw_Prop_Sheet_Box(int x0, int y0, int x1, int y1)
{
    if (x0 > x1)
        std::swap(x0, x1);
    if (y0 > y1)
        std::swap(y0, y1);
    const int previous = pxQFgc();
    pxFgc(BUTTON_CI);
    pxRect(x0, y0, x1, y1);
    for (int i = 0; i < 2; ++i) {
        pxFgc(WHITE_CI);
        pxLine(x0 + i, y0 + i, x1 - i, y0 + i);
        pxLine(x0 + i, y0 + i, x0 + i, y1 - i);
        pxFgc(i == 0 ? BLACK_CI : 8);
        pxLine(x0 + i, y1 - i, x1 - i, y1 - i);
        pxLine(x1 - i, y0 + i, x1 - i, y1 - i);
    }
    pxFgc(previous);
}
