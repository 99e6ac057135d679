// Factor table header and legend.

#include "envui/factor_table.h"

#include <cmath>
#include <cstring>

#include "envui/sheet_adders.h"
#include "envui/sheet_drawing.h"
#include "envui/view_area.h"
#include "platform/wke_screen.h"
#include "support/memory.h"
#include "support/textroutines.h"
#include "support/ugra.h"

namespace {

constexpr int STYLE_BITS = 0x70000;

int Round_Half(double v) { return (int)(v < 0.0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5)); }

int Width_in(int font, const char *text)
{
    if (!text || !*text)
        return 0;
    Pop_RFont(font & ~STYLE_BITS);
    const int w = Get_Coded_Text_Width(text);
    Push_RFont();
    return w;
}

int Label_Colour(const int *active)
{
    return active && *active == 0 ? Nearest_RGB_Color(198, 195, 198) : Get_Sheet_Text_Color();
}

void Fill_Defaults(Factor_Column *columns, int n)
{
    for (int i = 0; i < n; ++i) {
        Factor_Column &c = columns[i];
        std::memset(&c, 0, sizeof c);
        std::strcpy(c.name, "Welcher Faktor ?");
        std::strcpy(c.symbol, "???");
        std::strcpy(c.second, "???");
        c.x_offset = 68 * i;
        c.spare = 6;
        c.width = 63;
        c.gap = 5;
    }
}

Factor_Column *Resize_Columns(Factor_Column *columns, int n)
{
    if (n <= 0) {
        if (columns)
            Mem_Free("factor_table", __LINE__, "null", columns);
        return nullptr;
    }
    auto *p = (Factor_Column *)Mem_Realloc("factor_table", __LINE__, "null", columns,
                                           sizeof(Factor_Column) * (size_t)n);
    if (!p)
        Out_of_Memory_Abort();  // the column memory must exist
    return p;
}

bool Any_Second_Line(int n, const Factor_Column *columns)
{
    for (int i = 0; i < n; ++i)
        if (columns[i].second[0])
            return true;
    return false;
}

void Column_Symbols(int x, int y, int n, const Factor_Column *columns, int shift)
{
    static const int on = 1;
    for (int i = 0; i < n; ++i) {
        const Factor_Column &c = columns[i];
        const int centre = x + c.x_offset + Round_Half(c.width / 2.0) - shift;
        if (c.index[0])
            Add_Aligned_Indexed_Label(centre, y, c.symbol, c.index, 2, 4, &on);
        else
            Add_Centred_Label_at(centre, y, c.symbol, &on);
    }
}

void Second_Lines(int x, int y, int n, const Factor_Column *columns, int shift)
{
    Set_Sheet_Font(4096);
    Set_Sheet_Text_Color(Nearest_RGB_Color(160, 160, 164));
    for (int i = 0; i < n; ++i) {
        const Factor_Column &c = columns[i];
        const int centre = x + c.x_offset + Round_Half(c.width / 2.0) - shift;
        const int w = Width_in(4096, c.second);
        const int width = w > 0 ? w + 3 : 0;
        Add_Text_to_View_Area(Get_Sheet_Area(), centre - Round_Half(width / 2.0), y, c.second,
                              4096, Get_Sheet_Text_Color(), 0);
    }
}

}  // namespace

int Add_Centred_Label_at(int x, int y, const char *text, const int *active)
{
    const int font = Get_Sheet_Font();
    const int w = Width_in(font, text);
    const int width = (w > 0 ? w + 3 : 0) + ((font & STYLE_BITS) ? 2 : 0);
    const int h = Round_Half(width / 2.0);
    if (Get_Sheet_Area() >= 0 && text)
        Add_Text_to_View_Area(Get_Sheet_Area(), x - h, y, text, font, Label_Colour(active), 0);
    return width;
}

int Add_Aligned_Indexed_Label(int x, int y, const char *symbol, const char *index, int vertical,
                              int horizontal, const int *active)
{
    const int style = Get_Sheet_Font() & STYLE_BITS;
    const int ws = Width_in(4096, symbol);
    const int s = (ws > 0 ? ws + 3 : 0) + (style ? 2 : 0);
    int width = s;
    const bool has_index = index && *index;
    if (has_index) {
        const int wi = Width_in(4098, index);
        width = wi > 0 ? s + wi + 6 : s + 3;
        if (!style)
            width -= 2;
    }
    if (horizontal == 1)
        x -= width;
    else if (horizontal == 4)
        x -= Round_Half(width / 2.0);
    y = vertical == 0 ? y + 9 : vertical == 4 ? y + 5 : y;
    const int area = Get_Sheet_Area();
    if (area >= 0) {
        const int colour = Label_Colour(active);
        Add_Text_to_View_Area(area, x, y, symbol ? symbol : "", 4096 | style, colour, 0);
        if (has_index)
            Add_Text_to_View_Area(area, x + s + 1, y + 1, index, 4098 | style, colour, 0);
    }
    return width;
}

void Init_Factor_Table(Factor_Table *table, int n)
{
    if (!table)
        return;
    n = n < 0 ? 0 : n;
    Factor_Column *old = table->columns;
    table->first = 0;
    table->first_offset = 0;
    const int unread[5] = {0, 1, 1, 0, 0};
    std::memcpy(table->unread, unread, sizeof unread);
    table->count = 0;
    table->min_right = -1;
    table->columns = Resize_Columns(old, n);
    table->capacity = n;
    Fill_Defaults(table->columns, n);
}

void Init_Factor_Table_Columns(Factor_Table *table, int n, Factor_Column **array)
{
    if (!table || !array)
        return;
    n = n < 0 ? 0 : n;
    const int unread[5] = {0, 1, 1, 0, 0};
    std::memcpy(table->unread, unread, sizeof unread);
    table->count = 0;
    table->min_right = -1;
    table->columns = nullptr;
    table->capacity = 0;
    *array = Resize_Columns(*array, n);
    Fill_Defaults(*array, n);
}

void Free_Factor_Table(Factor_Table *table)
{
    if (!table)
        return;
    table->columns = Resize_Columns(table->columns, 0);
    table->count = 0;
    table->capacity = 0;
}

Factor_Column *Add_Factor_Column(Factor_Table *table, const char *name, const char *symbol,
                                 const char *index, const char *second, int spare, int width,
                                 int gap)
{
    // A column beyond the allocated ones would be written past the array: refused.
    if (!table || !table->columns || table->count < 0 || table->count >= table->capacity)
        return nullptr;
    Factor_Column &c = table->columns[table->count];
    const int x = Get_Factor_Table_Width(table);
    std::memset(&c, 0, sizeof c);
    Copy_String_Bounded(c.name, name, 100);
    Copy_String_Bounded(c.symbol, symbol, 50);
    Copy_String_Bounded(c.index, index, 10);
    Copy_String_Bounded(c.second, second, 20);
    c.x_offset = x;
    c.spare = spare;
    c.width = width;
    c.gap = gap;
    ++table->count;
    return &c;
}

int Get_Factor_Table_Width(const Factor_Table *table)
{
    if (!table)
        return 0;
    int w = table->first_offset + 8;
    for (int i = 0; i < table->count && table->columns; ++i)
        w += table->columns[i].width + table->columns[i].gap;
    return w;
}

void Draw_Factor_Table_Header(int x, int y, const Factor_Table *table)
{
    if (!table)
        return;
    const int font = Get_Sheet_Font(), colour = Get_Sheet_Text_Color();
    const int n = table->columns ? table->count : 0;
    const bool second = Any_Second_Line(n, table->columns);
    Set_Sheet_Font(0x11000);
    Set_Sheet_Text_Color(BLACK_CI);
    Column_Symbols(x, second ? y - 31 : y - 16, n, table->columns, 4);
    if (second)
        Second_Lines(x, y - 15, n, table->columns, 4);
    Set_Sheet_Text_Color(BLACK_CI);
    Set_Sheet_Draw_Flag(1);
    int right = x + Get_Factor_Table_Width(table);
    if (table->min_right >= 1 && table->min_right > right)
        right = table->min_right;
    Draw_Sheet_Line(x, y - 9, right, y - 9);
    Set_Sheet_Font(font);
    Set_Sheet_Text_Color(colour);
}

void Draw_Factor_Columns_Header(int x, int y, int, int n, const Factor_Column *columns)
{
    if (!columns || n < 0)
        n = 0;
    Set_Sheet_Font(0x11000);
    Set_Sheet_Text_Color(BLACK_CI);
    Column_Symbols(x, y - 31, n, columns, 0);
    Second_Lines(x, y - 15, n, columns, 0);
    Set_Sheet_Font(4096);
    Set_Sheet_Text_Color(BLACK_CI);
    const int right = n > 0 ? x + columns[n - 1].x_offset + columns[n - 1].width + columns[n - 1].gap : x;
    Set_Sheet_Draw_Flag(1);
    Draw_Sheet_Line(x, y - 9, right, y - 9);
}

void Draw_Factor_Legend(int x, int y, int n, const Factor_Column *columns)
{
    if (!columns || n < 0)
        return;
    int e = 50;
    for (int i = 0; i < n; ++i)
        if (columns[i].name[0]) {
            const int w = 6 * (int)std::strlen(columns[i].index) + 8 * (int)std::strlen(columns[i].symbol) + 5;
            if (w > e)
                e = w;
        }
    Set_Sheet_Font(4096);
    Set_Sheet_Text_Color(Nearest_RGB_Color(128, 128, 128));
    for (int i = 0; i < n; ++i) {
        const Factor_Column &c = columns[i];
        if (!c.name[0])
            continue;
        if (c.index[0])
            Add_Indexed_Label(x, y, c.symbol, c.index, 1);
        else
            Add_Text_Label(x, y, c.symbol, 1);
        Add_Text_Label(x + e, y, c.name, 1);
        y += 18;  // downwards on the page
    }
}
