#include "envui/popup_menu.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "envui/raster.h"
#include "support/memory.h"

namespace {

struct Pointer_Memory {
    int x = 0, y = 0;
};
Pointer_Memory g_row_memory, g_column_memory;

int title_width(const char *title)
{
    int box[4] = {0, 0, 0, 0};
    pxQTxX(title ? title : "", -1, box);
    return box[2] - box[0];
}

int text_len(const char *t) { return t ? static_cast<int>(std::strlen(t)) : 0; }

const char *comment_of(const Popup_Menu_Request &r, int k)
{
    return r.comments ? r.comments[k] : nullptr;
}

bool request_ok(const Popup_Menu_Request &r)
{
    // Button numbers, the event n + 1, Escape (99) and the break event (100) must stay apart:
    // a 99th button would read as Escape, and with 98 buttons Escape would read as n + 1.
    return r.count >= 0 && r.count <= Popup_Menu_Max_Buttons && r.button_width >= 0 &&
           r.button_height >= 0 && r.button_width <= 4096 && r.button_height <= 4096;
}

// Places the pointer from the memory, runs the sheet and stores where the pointer was.
int run_menu_sheet(Pointer_Memory &memory, int X0, int Y0, int n)
{
    msStCu(X0 + memory.x, Y0 + memory.y);
    Activate_Prop_Sheet();
    pxBuff(pxBuff(-1));
    int result = Edit_Prop_Sheet();
    GetWKEMessage(1 | WKE_MSG_TIMEOUT, nullptr);
    int px = 0, py = 0;
    msStat(&px, &py);
    memory.x = px - X0;
    memory.y = py - Y0;
    Undefine_Prop_Sheet();
    if (result == n + 1)
        result = -1;
    return result;
}

}  // namespace

int Popup_Menu(Popup_Menu_Request r)
{
    if (!request_ok(r))
        return -3;
    const int n = r.count, bw = r.button_width, bh = r.button_height;
    Pop_RFont(0);
    const int tw = title_width(r.title);
    const int fh = RFONT_HEIGHT;
    const int R = n * bw + 5 * (n - 1);
    int W, first, pointer_column, title_x;
    if (tw <= R + 16) {
        W = R + 16;
        first = 7;
        pointer_column = 8;
        title_x = (W - tw) / 2;
    } else {
        W = tw + 16;
        title_x = 8;
        pointer_column = (W - R) / 2;
        first = pointer_column - 1;
    }
    const int H = fh + bh + 20, row_top = fh + 12;
    int X0 = r.sheet_x, Y0 = r.sheet_y, X1 = r.sheet_x + W, Y1 = r.sheet_y + H;
    Check_Prop_Sheet_Frames(&X0, &Y0, &X1, &Y1);
    Animate_Zoom_Frame(r.x, r.y, r.x + W / 2, r.y + H / 2, X0, Y0, X1, Y1);
    if (Define_Prop_Sheet(X0, Y0, X1, Y1, 0, 0, "", n, 0) < 0) {
        Push_RFont();
        return -3;
    }
    pxFgc(BLACK_CI);
    if (r.title) {
        pxText(X0 + title_x, Y0 + fh + 6, r.title, -1);
        pxText(X0 + title_x - 1, Y0 + fh + 6, r.title, -1);
    }
    Push_RFont();
    Button_Raster blank{0, 0, 0, nullptr};
    Init_Blank_Raster(&blank, bw, bh);
    std::vector<int> buttons;
    const int bx0 = X0 + first;
    for (int k = 1; k <= n; ++k) {
        const int b = Add_Single_Button_to_PS(bx0 + (k - 1) * (bw + 5), Y0 + row_top, 1, k, nullptr,
                                              blank.rows ? &blank : nullptr, 0);
        buttons.push_back(b);
        Change_Action_State_PS(b, 0);
        Reset_Button_Frame(b);
        Set_Comment_to_Button_PS(b, comment_of(r, k - 1));
    }
    if (n > 0 && r.picture)
        pxDrawTransparentDIB(r.picture, bx0 + 1, Y0 + row_top + 1, bx0 + 1 + n * (bw + 5),
                             Y0 + row_top + bh + 1, 201, -1, 192, 192, 192);
    for (int b : buttons)
        Snap_Colored_Layout_of_Single_Button(b);
    Add_Escape_Area_to_PS(X0, Y0, X1, Y1, 1, 99);
    Set_ClickOutsideEvent_to_PS(99);
    if (g_row_memory.x == 0)
        g_row_memory.x = bw / 2 + pointer_column;
    if (g_row_memory.y == 0)
        g_row_memory.y = bh / 2 + fh + 12;
    const int result = run_menu_sheet(g_row_memory, X0, Y0, n);
    Mem_Free(__FILE__, __LINE__, "blank raster", const_cast<unsigned char *>(blank.rows));
    return result;
}

int Popup_List_Menu(Popup_Menu_Request r)
{
    if (!request_ok(r))
        return -3;
    const int n = r.count, bw = r.button_width, bh = r.button_height;
    Pop_RFont(0);
    const int tw = title_width(r.title);
    const int fh = RFONT_HEIGHT;
    int W = tw > bw + 16 ? tw + 16 : bw + 16;
    for (int k = 0; k < n; ++k) {
        const char *c = comment_of(r, k);
        if (c)
            W = std::max(W, bw + title_width(c) + 21);
    }
    const int H = n * bh + 5 * (n - 1) + fh + 20, top = fh + 12;
    int X0 = r.sheet_x, Y0 = r.sheet_y, X1 = r.sheet_x + W, Y1 = r.sheet_y + H;
    Check_Prop_Sheet_Frames(&X0, &Y0, &X1, &Y1);
    Animate_Zoom_Frame(r.x, r.y, r.x + W / 2, r.y + H / 2, X0, Y0, X1, Y1);
    if (Define_Prop_Sheet(X0, Y0, X1, Y1, 0, 0, "", n, 0) < 0) {
        Push_RFont();
        return -3;
    }
    pxFgc(BLACK_CI);
    if (r.title) {
        pxText(X0 + 8, Y0 + fh + 6, r.title, -1);
        pxText(X0 + 9, Y0 + fh + 6, r.title, -1);
    }
    Button_Raster blank{0, 0, 0, nullptr};
    Init_Blank_Raster(&blank, bw, bh);
    std::vector<int> buttons;
    const int bx = X0 + W - 8 - bw;
    for (int k = 1; k <= n; ++k) {
        const int btop = top + (k - 1) * (bh + 5);
        const int b = Add_Single_Button_to_PS(bx, Y0 + btop, 1, k, nullptr, blank.rows ? &blank : nullptr, 0);
        buttons.push_back(b);
        Change_Action_State_PS(b, 0);
        Reset_Button_Frame(b);
        const char *c = comment_of(r, k - 1);
        Set_Comment_to_Button_PS(b, c);
        if (c) {
            pxFgc(BLACK_CI);
            pxText(X0 + 8, Y0 + 1 + (bh + fh) / 2 + btop, c, text_len(c));
        }
    }
    if (n > 0 && r.picture)
        pxDrawTransparentDIB(r.picture, bx + 1, Y0 + top + 1, bx + bw + 1, Y0 + top + n * (bh + 5) + 1, 201,
                             -1, 192, 192, 192);
    for (int b : buttons)
        Snap_Colored_Layout_of_Single_Button(b);
    Add_Escape_Area_to_PS(X0, Y0, X1, Y1, 1, 99);
    Set_ClickOutsideEvent_to_PS(99);
    if (g_column_memory.x == 0)
        g_column_memory.x = bw / 2 + 8;
    if (g_column_memory.y == 0)
        g_column_memory.y = bh / 2 + fh + 12;
    const int result = run_menu_sheet(g_column_memory, X0, Y0, n);
    Mem_Free(__FILE__, __LINE__, "blank raster", const_cast<unsigned char *>(blank.rows));
    Push_RFont();
    return result;
}

namespace {

const unsigned char kEyeRows[20 * 5] = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x3f, 0x00, 0x00, 0x00,
    0x01, 0xff, 0xf0, 0x00, 0x00, 0x00, 0x00, 0xfc, 0x00, 0x00, 0x00, 0x00, 0x0e, 0x00, 0x00,
    0x00, 0x00, 0x03, 0x00, 0x00, 0x01, 0xff, 0x83, 0xc0, 0x00, 0x03, 0x00, 0x00, 0xf0, 0x00,
    0x06, 0xff, 0x80, 0x38, 0x00, 0x07, 0xef, 0xe0, 0x00, 0x00, 0x07, 0xef, 0xf8, 0x00, 0x00,
    0x03, 0xad, 0xcc, 0x00, 0x00, 0x01, 0x8f, 0xc6, 0x00, 0x00, 0x00, 0xc7, 0x83, 0x00, 0x00,
    0x00, 0x30, 0x01, 0x80, 0x00, 0x00, 0x0f, 0x00, 0x40, 0x00, 0x00, 0x00, 0xff, 0xc0, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
const Button_Raster kEye{35, 20, 5, kEyeRows};

}  // namespace

int Add_Visual_Check_Button(int x, int y, int code)
{
    const int b = Add_Single_Button_to_PS(x, y, 1, code, nullptr, &kEye, 0);
    if (b < 0)
        return b;
    Reset_Button_Frame(b);
    Set_Comment_to_Button_PS(b, "optische Kontrolle");
    return b;
}

int Init_Blank_Raster(Button_Raster *raster, int width, int height)
{
    if (!raster)
        return -1;
    *raster = Button_Raster{0, 0, 0, nullptr};
    if (width < 0 || height < 0 || width > 65536 || height > 65536)
        return -1;
    void *row = Mem_Calloc(__FILE__, __LINE__, "blank raster", static_cast<size_t>((width + 7) / 8) + 1, 1);
    if (!row)
        return -1;
    *raster = Button_Raster{width, height, 0, static_cast<const unsigned char *>(row)};
    return 0;
}

void Shade_RGB(int *r, int *g, int *b, double percent)
{
    if (!r || !g || !b)
        return;
    const double R = *r / 255.0, G = *g / 255.0, B = *b / 255.0;
    const double v = std::max(R, std::max(G, B)), m = std::min(R, std::min(G, B));
    const double l = (v + m) / 2;
    double h = 0, s = 0;
    if (l > 0) {
        const double d = v - m;
        if (d > 0) {
            s = v + m <= 1 ? d / (v + m) : d / (2 - v - m);
            const double r2 = (v - R) / d, g2 = (v - G) / d, b2 = (v - B) / d;
            if (R == v)
                h = G == m ? 5 + b2 : 1 - g2;
            else if (G == v)
                h = B == m ? 1 + r2 : 3 - b2;
            else
                h = R == m ? 3 + g2 : 5 - r2;
            h /= 6;
        }
    }
    // A hue of exactly 1 is red, the same as 0 (pure red and (200, 100, 100) give it).
    h = h - std::floor(h);
    const double l2 = l * (1 + percent / 100);
    const double v2 = l2 <= 0.5 ? l2 * (1 + s) : l2 + s - l2 * s;
    double out[3] = {0, 0, 0};
    if (v2 > 0) {
        const double m2 = 2 * l2 - v2, sv = (v2 - m2) / v2;
        int sextant = static_cast<int>(6 * h);
        if (sextant > 5)
            sextant = 0;
        const double f = 6 * h - sextant, a = v2 * sv * f, mid1 = m2 + a, mid2 = v2 - a;
        switch (sextant) {
        case 0: out[0] = v2; out[1] = mid1; out[2] = m2; break;
        case 1: out[0] = mid2; out[1] = v2; out[2] = m2; break;
        case 2: out[0] = m2; out[1] = v2; out[2] = mid1; break;
        case 3: out[0] = m2; out[1] = mid2; out[2] = v2; break;
        case 4: out[0] = mid1; out[1] = m2; out[2] = v2; break;
        default: out[0] = v2; out[1] = m2; out[2] = mid2; break;
        }
    }
    int *dst[3] = {r, g, b};
    for (int i = 0; i < 3; ++i) {
        const double c = out[i] * 255;
        const double rounded = c >= 0 ? std::floor(c + 0.5) : -std::floor(-c + 0.5);
        *dst[i] = static_cast<int>(std::max(0.0, std::min(255.0, rounded)));
    }
}

int Shade_Color_Index(int colour_index, double percent)
{
    int r = 0, g = 0, b = 0;
    pxQCR(colour_index, &r, &g, &b);
    Shade_RGB(&r, &g, &b, percent);
    return Nearest_RGB_Color(r, g, b);
}

void Popup_Menu_Reset()
{
    g_row_memory = Pointer_Memory();
    g_column_memory = Pointer_Memory();
}
