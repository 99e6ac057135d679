#include "output/olipreview.h"

#include <string>

#include "platform/wke_rpc.h"
#include "platform/wke_screen.h"

void Draw_Preview_Picture(const char *name, int x, int y)
{
    if (!name || !*name)
        return;
    const std::string picture = std::string(name) + ".BMP";
    pxFgc(Nearest_Color_Index(235, 245, 225));
    pxRect(7, 42, NPIXEL_X - 8, NPIXEL_Y - 8);
    if (!WKE_Resolve_Picture(picture.c_str()).empty())
        pxDrawTransparentDIB(picture.c_str(), 5, 40, NPIXEL_X - 6, NPIXEL_Y - 6, 210, -1, -1, -1, -1);
    else
        Draw_RPC_File((std::string(name) + ".RPC").c_str(), x, y);
    pxFgc(Nearest_Color_Index(170, 170, 170));
    pxText(NPIXEL_X - 71, NPIXEL_Y - 10, name, -1);
}
