#include "envui/sheet_table.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "envui/view_area.h"
#include "envui/view_area_internal.h"

namespace {

struct Row_Node {
    void *data = nullptr;
    Row_Node *prev = nullptr;
    Row_Node *next = nullptr;
};

struct Column {
    std::string format = "%14.8f";
    int x = 0, y = 0;
    int stored = 0;
    int offset = 0;
    int sortable = 0;
    int fillable = 0;
    Column *next = nullptr;
};

struct Table_Slot {
    int in_use = 0;
    int area = -1;
    int reserved = 0;
    int count = 0;
    int row_size = 0;
    int top = 0, left = 0, right = 0;
    int row_height = 20;
    int append_requested = 0;
    int max_rows = 0;
    int del_on = 0, del_dx = 0, del_dy = 0;
    int dup_on = 0, dup_dx = 0, dup_dy = 0;
    int app_on = 0, app_dx = 0, app_dy = 0;
    int num_on = 0, num_dx = 0, num_dy = 0;
    int to_delete = 0;     // pick-area value: index into the pick table (0 none)
    int to_duplicate = 0;
    Sheet_Table_Row_Fct callback = nullptr;
    Column *first_column = nullptr, *last_column = nullptr;
    int clicked_column = 0;
    Row_Node *templ = nullptr;
    Row_Node *first = nullptr, *last = nullptr;
    Row_Node *cursor = nullptr;
};

Table_Slot slots[SHEET_TABLE_SLOTS];
bool slots_initialised = false;
int current_table = -1;
Column *current_column = nullptr;
bool fill_centre_set = false;
int fill_cx = 0, fill_cy = 0;

// The pick areas store an int; rows and columns are handed to them as their 1-based position.
Table_Slot *slot_of(int table)
{
    if (table < 0 || table >= SHEET_TABLE_SLOTS || !slots[table].in_use)
        return nullptr;
    return &slots[table];
}

Row_Node *row_at(Table_Slot &t, int position)
{
    int k = 1;
    for (Row_Node *r = t.first; r; r = r->next, ++k)
        if (k == position)
            return r;
    return nullptr;
}

Column *column_at(Table_Slot &t, int position)
{
    int k = 1;
    for (Column *c = t.first_column; c; c = c->next, ++k)
        if (k == position)
            return c;
    return nullptr;
}

Row_Node *new_row(const Table_Slot &t, const void *record)
{
    Row_Node *node = new (std::nothrow) Row_Node;
    if (!node)
        return nullptr;
    node->data = std::calloc(1, static_cast<size_t>(std::max(1, t.row_size)));
    if (!node->data) {
        delete node;
        return nullptr;
    }
    if (record && t.row_size > 0)
        std::memcpy(node->data, record, static_cast<size_t>(t.row_size));
    return node;
}

void free_row(Row_Node *node)
{
    if (!node)
        return;
    std::free(node->data);
    delete node;
}

void insert_after(Table_Slot &t, Row_Node *where, Row_Node *node)
{
    node->prev = where;
    node->next = where ? where->next : t.first;
    if (node->next)
        node->next->prev = node;
    else
        t.last = node;
    if (where)
        where->next = node;
    else
        t.first = node;
    ++t.count;
}

void unlink(Table_Slot &t, Row_Node *node)
{
    if (node->prev)
        node->prev->next = node->next;
    else
        t.first = node->next;
    if (node->next)
        node->next->prev = node->prev;
    else
        t.last = node->prev;
    if (t.cursor == node)
        t.cursor = nullptr;
    --t.count;
}

double *column_value(const Table_Slot &t, const Column &c, Row_Node *r)
{
    if (c.offset < 0 || c.offset + static_cast<int>(sizeof(double)) > t.row_size)
        return nullptr;
    return reinterpret_cast<double *>(static_cast<char *>(r->data) + c.offset);
}

// ---- the built-in pictures (layered one-bit pictures, height 16) ----

unsigned char header_bits[16 * 4];
unsigned char append_bits[16 * 5];
unsigned char dup_bits[16 * 3];
unsigned char del_bits[16 * 2];
Button_Raster header_layers[7];
Button_Raster append_layers[3];
Button_Raster dup_layers[6];
Button_Raster dup_off_layers[5];
Button_Raster del_layers[5];
int header_colours[7], append_colours[3], dup_colours[6], dup_off_colours[5], del_colours[5];
TreeView_Image header_image, append_image, dup_image, dup_off_image, del_image;
bool header_filled = false, append_filled = false, dup_filled = false, dup_off_filled = false,
     del_filled = false;

// A framed box of width w with an inner mark; every layer but the first is empty except the
// mark layer, so the picture shows a frame (layer 0) and a coloured mark (last layer).
void make_bits(unsigned char *bits, int w, int bytes, bool plus, bool cross)
{
    std::memset(bits, 0, static_cast<size_t>(16 * bytes));
    auto set = [&](int x, int y) {
        if (x >= 0 && x < w && y >= 0 && y < 16)
            bits[y * bytes + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
    };
    for (int x = 1; x < w - 1; ++x) {
        set(x, 1);
        set(x, 14);
    }
    for (int y = 1; y < 15; ++y) {
        set(1, y);
        set(w - 2, y);
    }
    for (int k = 4; k < 12; ++k) {
        if (plus) {
            set(w / 2, k);
            set(w / 2 - 4 + (k - 4), 8);
        }
        if (cross) {
            set(w / 2 - 4 + (k - 4), k);
            set(w / 2 + 4 - (k - 4), k);
        }
    }
}

void make_image(TreeView_Image &img, Button_Raster *layers, int *colours, int count, int w,
                const unsigned char *bits, int bytes)
{
    static const unsigned char empty[8] = {0, 0, 0, 0, 0, 0, 0, 0};  // one row of 35 bits and more
    for (int i = 0; i < count; ++i) {
        const bool drawn = i == 0 || i == count - 1;
        layers[i] = {w, 16, drawn ? bytes : 0, drawn ? bits : empty};
    }
    img = {count, colours, 0, layers};
}

void fill_colour_groups()
{
    if (!header_filled) {
        const int c[7][3] = {{0, 0, 0},     {255, 255, 255}, {0, 0, 255},    {0, 128, 128},
                             {128, 128, 128}, {200, 200, 170}, {0, 160, 192}};
        for (int i = 0; i < 7; ++i)
            header_colours[i] = Nearest_Color_Index(c[i][0], c[i][1], c[i][2]);
        header_filled = true;
    }
    if (!append_filled) {
        const int c[3][3] = {{0, 0, 0}, {255, 255, 255}, {255, 0, 0}};
        for (int i = 0; i < 3; ++i)
            append_colours[i] = Nearest_Color_Index(c[i][0], c[i][1], c[i][2]);
        append_filled = true;
    }
    if (!dup_filled) {
        const int c[6][3] = {{0, 0, 0},       {255, 255, 255}, {0, 0, 255},
                             {255, 138, 138}, {187, 187, 187}, {255, 0, 0}};
        for (int i = 0; i < 6; ++i)
            dup_colours[i] = Nearest_RGB_Color(c[i][0], c[i][1], c[i][2]);
        dup_filled = true;
    }
    if (!dup_off_filled) {
        const int c[5][3] = {{208, 208, 208}, {240, 240, 240}, {64, 160, 192},
                             {128, 192, 192}, {176, 176, 176}};
        for (int i = 0; i < 5; ++i)
            dup_off_colours[i] = Nearest_Color_Index(c[i][0], c[i][1], c[i][2]);
        dup_off_filled = true;
    }
    if (!del_filled) {
        const int c[5][3] = {{0, 0, 0}, {255, 255, 255}, {255, 255, 0}, {239, 195, 0}, {224, 160, 64}};
        for (int i = 0; i < 5; ++i)
            del_colours[i] = Nearest_Color_Index(c[i][0], c[i][1], c[i][2]);
        del_filled = true;
    }
    make_bits(header_bits, 27, 4, false, false);
    make_bits(append_bits, 35, 5, true, false);
    make_bits(dup_bits, 17, 3, true, false);
    make_bits(del_bits, 13, 2, false, true);
    make_image(header_image, header_layers, header_colours, 7, 27, header_bits, 4);
    make_image(append_image, append_layers, append_colours, 3, 35, append_bits, 5);
    make_image(dup_image, dup_layers, dup_colours, 6, 17, dup_bits, 3);
    make_image(dup_off_image, dup_off_layers, dup_off_colours, 5, 17, dup_bits, 3);
    make_image(del_image, del_layers, del_colours, 5, 13, del_bits, 2);
}

void clear_slot(Table_Slot &t)
{
    Clear_Sheet_Table_Rows(static_cast<int>(&t - slots));
    free_row(t.templ);
    for (Column *c = t.first_column; c;) {
        Column *next = c->next;
        delete c;
        c = next;
    }
    t = Table_Slot();
}

}  // namespace

int Register_Sheet_Table(int area, int top, int left, int right, int row_height, int row_size,
                         Sheet_Table_Row_Fct row_callback)
{
    if (!slots_initialised) {
        for (Table_Slot &t : slots)
            t = Table_Slot();
        fill_colour_groups();
        slots_initialised = true;
    }
    if (row_size < 0)
        return -1;
    for (int i = 0; i < SHEET_TABLE_SLOTS; ++i) {
        if (slots[i].in_use)
            continue;
        Table_Slot &t = slots[i];
        t = Table_Slot();
        t.in_use = 1;
        t.area = area;
        t.top = top;
        t.left = left;
        t.right = right;
        t.row_height = row_height;
        t.row_size = row_size;
        t.callback = row_callback;
        return i;
    }
    return -1;
}

void Move_Sheet_Table(int table, int top, int left)
{
    Table_Slot *t = slot_of(table);
    if (!t)
        return;
    const int ddx = left - t->left, ddy = top - t->top;
    t->left = left;
    t->right += ddx;
    t->top = top;
    for (Column *c = t->first_column; c; c = c->next) {
        c->x += ddx;
        c->y += ddy;
    }
}

void Set_Sheet_Table_Control(int table, int kind, int dx, int dy)
{
    Table_Slot *t = slot_of(table);
    if (!t)
        return;
    switch (kind) {
    case 1:
        t->del_on = 1, t->del_dx = dx, t->del_dy = dy;
        break;
    case 2:
        t->dup_on = 1, t->dup_dx = dx, t->dup_dy = dy;
        break;
    case 3:
        t->app_on = 1, t->app_dx = dx, t->app_dy = dy;
        break;
    case 4:
        t->num_on = 1, t->num_dx = dx, t->num_dy = dy;
        break;
    default:
        break;
    }
}

void Set_Sheet_Table_Max_Rows(int table, int n)
{
    if (Table_Slot *t = slot_of(table))
        t->max_rows = std::max(0, n);
}

void Set_Sheet_Table_Template(int table, const void *record)
{
    Table_Slot *t = slot_of(table);
    if (!t || !record)
        return;
    if (!t->templ) {
        t->templ = new_row(*t, record);
        return;
    }
    if (t->row_size > 0)
        std::memcpy(t->templ->data, record, static_cast<size_t>(t->row_size));
}

void Add_Sheet_Table_Column(int table, int x, int y, int stored, int flags, const char *format,
                            int offset)
{
    Table_Slot *t = slot_of(table);
    if (!t)
        return;
    Column *c = new (std::nothrow) Column;
    if (!c)
        return;
    c->x = x;
    c->y = y;
    c->stored = stored;
    c->offset = offset;
    c->sortable = (flags & 1) ? 1 : 0;
    c->fillable = (flags & 2) ? 2 : 0;
    if (format)
        c->format = std::string(format).substr(0, 35);
    if (t->last_column)
        t->last_column->next = c;
    else
        t->first_column = c;
    t->last_column = c;
}

void Append_Sheet_Table_Row(int table, const void *record)
{
    Table_Slot *t = slot_of(table);
    if (!t)
        return;
    if (Row_Node *r = new_row(*t, record))
        insert_after(*t, t->last, r);
}

void Clear_Sheet_Table_Rows(int table)
{
    if (table < 0 || table >= SHEET_TABLE_SLOTS)
        return;
    Table_Slot &t = slots[table];
    for (Row_Node *r = t.first; r;) {
        Row_Node *next = r->next;
        free_row(r);
        r = next;
    }
    t.first = t.last = t.cursor = nullptr;
    t.count = 0;
}

void Free_Sheet_Table(int table)
{
    if (Table_Slot *t = slot_of(table))
        clear_slot(*t);
}

void Free_Sheet_Tables_of_Area(int area)
{
    for (int i = 0; i < SHEET_TABLE_SLOTS; ++i)
        if (slots[i].in_use && slots[i].area == area)
            Free_Sheet_Table(i);
}

int Get_Sheet_Table_Row_Count(int table)
{
    Table_Slot *t = slot_of(table);
    return t ? t->count : 0;
}

int Get_Sheet_Table_Row_Position(int table, const void *row)
{
    Table_Slot *t = slot_of(table);
    if (!t || !row)
        return 0;
    int k = 1;
    for (Row_Node *r = t->first; r; r = r->next, ++k)
        if (r->data == row)
            return k;
    return 0;
}

void *First_Sheet_Table_Row(int table)
{
    Table_Slot *t = slot_of(table);
    if (!t)
        return nullptr;
    t->cursor = t->first;
    return t->cursor ? t->cursor->data : nullptr;
}

void *Next_Sheet_Table_Row(int table)
{
    Table_Slot *t = slot_of(table);
    if (!t || !t->cursor)
        return nullptr;
    t->cursor = t->cursor->next;
    return t->cursor ? t->cursor->data : nullptr;
}

int Sheet_Table_Can_Grow(int table)
{
    Table_Slot *t = slot_of(table);
    if (!t)
        return 0;
    return (t->max_rows == 0 || t->count < t->max_rows) ? 1 : 0;
}

void Table_Row_Menu(int table)
{
    Table_Slot *t = slot_of(table);
    if (!t)
        return;
    const int a = t->area;
    const int grey = Nearest_Color_Index(130, 130, 130);
    const int light = Nearest_Color_Index(232, 232, 232);
    const bool can_grow = Sheet_Table_Can_Grow(table) != 0;
    int y = t->top;
    int k = 1;
    for (Row_Node *r = t->first; r; r = r->next, ++k) {
        Add_Filled_Rect_to_View_Area(a, t->left, k == 1 ? y - 6 : y, t->right, y + t->row_height,
                                     light);
        if (t->callback)
            t->callback(1, a, t->left, y, r->data);
        if (t->del_on) {
            const int x0 = t->left + t->del_dx, y0 = y + t->del_dy;
            Add_TreeViewImage_to_View_Area(a, &del_image, x0, y0, x0 + 14, y0 + 16, BLACK_CI);
            Add_Pick_Area_to_View_Area(a, x0, y0, x0 + 14, y0 + 16, k, &t->to_delete);
            Set_Pick_Area_Cursor(a, 18);
            Set_Pick_Area_Text(a, "Zeile l\x94schen", 0x41006, BLACK_CI, 0);
        }
        if (t->dup_on) {
            const int x0 = t->left + t->dup_dx, y0 = y + t->dup_dy;
            if (!can_grow) {
                Add_TreeViewImage_to_View_Area(a, &dup_off_image, x0, y0, x0 + 18, y0 + 16,
                                               BLACK_CI);
            } else {
                Add_TreeViewImage_to_View_Area(a, &dup_image, x0, y0, x0 + 18, y0 + 16, BLACK_CI);
                Add_Pick_Area_to_View_Area(a, x0, y0, x0 + 18, y0 + 16, k, &t->to_duplicate);
                Set_Pick_Area_Cursor(a, 18);
                Set_Pick_Area_Text(a, "Zeile duplizieren", 0x41006, BLACK_CI, 0);
            }
        }
        if (t->num_on) {
            char text[16];
            std::snprintf(text, sizeof text, "%d:", k);
            Add_Text_to_View_Area(a, t->left + t->num_dx, y + t->num_dy, text, 4096, grey, 1);
        }
        y += t->row_height;
    }
    if (t->app_on && can_grow) {
        Add_Filled_Rect_to_View_Area(a, t->left, y, t->right, y + t->row_height - 5, light);
        const int x0 = t->left + t->app_dx, y0 = y + t->app_dy;
        Add_TreeViewImage_to_View_Area(a, &append_image, x0, y0, x0 + 35, y0 + 16, BLACK_CI);
        Add_Pick_Area_to_View_Area(a, x0, y0, x0 + 35, y0 + 16, 1, &t->append_requested);
        Set_Pick_Area_Cursor(a, 18);
        Set_Pick_Area_Text(a, "neue Zeile anf\x81gen", 0x41006, BLACK_CI, 0);
    }
    int c = 1;
    for (Column *col = t->first_column; col; col = col->next, ++c) {
        Add_TreeViewImage_to_View_Area(a, &header_image, col->x - 14, col->y - 8, col->x + 14,
                                       col->y + 8, BLACK_CI);
        Add_Pick_Area_to_View_Area(a, col->x - 14, col->y - 8, col->x + 14, col->y + 8, c,
                                   &t->clicked_column);
        Set_Pick_Area_Cursor(a, 18);
    }
}

namespace {

Menue_Entry sort_entries[2] = {
    {"aufsteigend", 1, nullptr, " ", 0, Sort_Table_Column_Ascending},
    {"absteigend", 1, nullptr, " ", 0, Sort_Table_Column_Descending},
};
Menue_Table sort_menu = {2, 11, 1, 0, 0, sort_entries};
Menue_Entry column_entries[2] = {
    {"Spalte sortieren", 1, &sort_menu, " ", 0, nullptr},
    {"Spalte belegen", 1, nullptr, " ", 0, Fill_Table_Column_Sheet},
};
Menue_Table column_menu = {2, 16, 1, 0, 0, column_entries};

}  // namespace

int Handle_Sheet_Table_Event(int table)
{
    Table_Slot *t = slot_of(table);
    if (!t)
        return 0;
    if (!M_LEFT) {
        Wait_for_View_Area_Event(t->area);
        if (!M_LEFT)
            return 0;
    }
    for (int guard = 0; guard < 10000; ++guard) {
        int ax = 0, ay = 0, vw = 0, vh = 0, ox = 0, oy = 0;
        Get_View_Area_Screen_Position(t->area, &ax, &ay);
        Get_View_Area_Visible_Size(t->area, &vw, &vh);
        Inquire_View_Area_Origin(t->area, &ox, &oy);
        const int rx0 = t->left + ax - ox, rx1 = t->right + ax - ox;
        const int ry0 = t->top + ay - oy - (t->first_column ? 25 : 0);
        const int ry1 = t->top + ay - oy + (t->count + (t->app_on ? 1 : 0)) * t->row_height;
        if (!(M_LEFT && M_XPOS >= rx0 && M_XPOS <= rx1 && M_YPOS >= ry0 && M_YPOS <= ry1))
            return 0;
        LAST_SHEET_EDIT_KEY = 0;
        if (!Handle_View_Area_Event(t->area) && !t->to_delete && !t->to_duplicate &&
            !t->append_requested && !t->clicked_column) {
            while (M_LEFT && Get_Mouse_Event()) {
            }
            return 1;
        }
        if (t->del_on && t->to_delete) {
            Row_Node *r = row_at(*t, t->to_delete);
            t->to_delete = 0;
            if (r) {
                unlink(*t, r);
                free_row(r);
            }
            return 2;
        }
        if (t->dup_on && t->to_duplicate) {
            Row_Node *r = row_at(*t, t->to_duplicate);
            t->to_duplicate = 0;
            if (r && Sheet_Table_Can_Grow(table))
                if (Row_Node *copy = new_row(*t, r->data))
                    insert_after(*t, r, copy);
            return 2;
        }
        if (t->app_on && t->append_requested) {
            t->append_requested = 0;
            if (t->templ && Sheet_Table_Can_Grow(table))
                if (Row_Node *copy = new_row(*t, t->templ->data))
                    insert_after(*t, t->last, copy);
            return 2;
        }
        if (t->first_column && t->clicked_column) {
            current_column = column_at(*t, t->clicked_column);
            current_table = table;
            if (current_column) {
                column_entries[0].enabled = current_column->sortable;
                column_entries[1].enabled = current_column->fillable ? 1 : 0;
                Menue_Manager(&column_menu);
            }
            t->clicked_column = 0;
            current_table = -1;
            current_column = nullptr;
            Update_View_Area(t->area);
            return 1;
        }
        const int key = LAST_SHEET_EDIT_KEY;
        LAST_SHEET_EDIT_KEY = 0;
        if (key == WKE_KEY_UP || key == WKE_KEY_DOWN) {
            M_LEFT = 1;
            const int step = key == WKE_KEY_UP ? -t->row_height : t->row_height;
            M_YPOS += step;
            const bool scroll = key == WKE_KEY_UP ? (M_YPOS <= ay + 9 && oy > 0)
                                                  : (M_YPOS > ay + vh - t->row_height + 10);
            if (scroll) {
                int ddx = 0, ddy = step;
                Scroll_View_Area_by(t->area, &ddx, &ddy);
                M_YPOS -= ddy;
                Update_View_Area(t->area);
            }
            continue;
        }
        return 1;
    }
    return 1;
}

void Sort_Sheet_Table_Column(int table, int column, int descending)
{
    Table_Slot *t = slot_of(table);
    if (!t)
        return;
    Column *c = column_at(*t, column + 1);
    if (!c || c->offset < 0 || c->offset + static_cast<int>(sizeof(double)) > t->row_size)
        return;
    void *buffer = std::malloc(static_cast<size_t>(t->row_size));
    if (!buffer)
        return;
    for (Row_Node *r = t->first; r; r = r->next)
        for (Row_Node *s = r->next; s; s = s->next) {
            const double a = *column_value(*t, *c, r), b = *column_value(*t, *c, s);
            if (descending ? b > a : b < a) {
                std::memcpy(buffer, r->data, static_cast<size_t>(t->row_size));
                std::memcpy(r->data, s->data, static_cast<size_t>(t->row_size));
                std::memcpy(s->data, buffer, static_cast<size_t>(t->row_size));
            }
        }
    std::free(buffer);
}

void Fill_Sheet_Table_Column(int table, int column, int mode, int first, int last, double start,
                             double increment)
{
    Table_Slot *t = slot_of(table);
    if (!t)
        return;
    Column *c = column_at(*t, column + 1);
    if (!c)
        return;
    int k = 1;
    for (Row_Node *r = t->first; r; r = r->next, ++k) {
        double *v = column_value(*t, *c, r);
        if (!v)
            return;
        if (mode == 2) {
            if (k < first)
                continue;
            if (k > last)
                break;
            *v = start + (k - first) * increment;
        } else {
            *v = start + (k - 1) * increment;
        }
    }
}

namespace {

int column_index(Table_Slot &t, Column *c)
{
    int k = 0;
    for (Column *x = t.first_column; x; x = x->next, ++k)
        if (x == c)
            return k;
    return -1;
}

}  // namespace

void Sort_Table_Column_Ascending()
{
    Table_Slot *t = slot_of(current_table);
    if (t && current_column)
        Sort_Sheet_Table_Column(current_table, column_index(*t, current_column), 0);
}

void Sort_Table_Column_Descending()
{
    Table_Slot *t = slot_of(current_table);
    if (t && current_column)
        Sort_Sheet_Table_Column(current_table, column_index(*t, current_column), 1);
}

void Fill_Table_Column_Sheet()
{
    Table_Slot *t = slot_of(current_table);
    if (!t || !current_column)
        return;
    const int table = current_table;
    const int column = column_index(*t, current_column);
    const std::string format = current_column->format;
    if (!fill_centre_set) {
        fill_centre_set = true;
        fill_cx = NPIXEL_X / 2;
        fill_cy = NPIXEL_Y / 2;
    }
    int x0 = fill_cx - 326 / 2, y0 = fill_cy - 238 / 2;
    int x1 = x0 + 326 - 1, y1 = y0 + 238 - 1;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    fill_cx = (x0 + x1) / 2;
    fill_cy = (y0 + y1) / 2;
    if (Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Tabellenspalte belegen", 11, 1) < 0)
        return;
    Draw_Funny_Text_to_PS(x0 + 21, y0 + 60, "anwenden auf", 4096, 2);
    Draw_Funny_Text_to_PS(x0 + 21, y0 + 104, "erste Zeile", 4096, 2);
    Draw_Funny_Text_to_PS(x0 + 168, y0 + 104, "letzte Zeile", 4096, 2);
    Draw_Funny_Text_to_PS(x0 + 21, y0 + 141, "Startwert", 4096, 2);
    Draw_Funny_Text_to_PS(x0 + 22, y0 + 153, "(f\x81r erste Zeile)", 4098, 2);
    Draw_Funny_Text_to_PS(x0 + 21, y0 + 173, "Inkrement", 4096, 2);
    Draw_Funny_Text_to_PS(x0 + 22, y0 + 185, "(Zuwachs f\x81r jede weitere Zeile)", 4098, 2);
    int mode = 1;
    double first = 1, last = 1000, start = 1, increment = 0;
    const int chars = static_cast<int>(view_area_internal::format_double(format.c_str(), 1.0).size());
    const int f_first = Add_Float_to_PS(x0 + 90, y0 + 91, 5, "%5.0f", &first, 4);
    const int f_last = Add_Float_to_PS(x0 + 237, y0 + 91, 5, "%5.0f", &last, 5);
    Change_Activity_PS(f_first, -1);
    Change_Activity_PS(f_last, -1);
    Add_Float_to_PS(x0 + 197, y0 + 133, chars, format.c_str(), &start, 6);
    Add_Float_to_PS(x0 + 197, y0 + 165, chars, format.c_str(), &increment, 7);
    Add_Alternativ_Button_to_PS(x0 + 110, y0 + 50, RADIO_BUTTON_LAYOUT, &mode, 1, 3);
    Add_Alternativ_Button_to_PS(x0 + 110, y0 + 67, RADIO_BUTTON_LAYOUT, &mode, 2, 3);
    Draw_Funny_Text_to_PS(x0 + 128, y0 + 61, "gesamte Spalte", 4096, 0);
    Draw_Funny_Text_to_PS(x0 + 128, y0 + 78, "Zeilenausschnitt", 4096, 0);
    Add_Single_Button_to_PS(x0 + 19, y0 + 210, 1, 2, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + 152, y0 + 210, 1, 0, 0, "");
    Add_Single_Button_to_PS(x0 + 285, y0 + 210, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
    msStCu(x0 + 27, y0 + 218);
    Set_Prop_Sheet_Edit_Float_Auto_Mode(1);
    Activate_Prop_Sheet();
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    int event = 0;
    for (;;) {
        event = Edit_Prop_Sheet();
        if (event == 1 || event == 2 || event == 100 || event < 0)
            break;
        if (event == 3) {
            const int on = mode == 2 ? 1 : -1;
            Change_Activity_PS(f_first, on);
            Change_Activity_PS(f_last, on);
            event = 4;
        }
        if (event == 4 && first > last) {
            last = first;
            Change_Activity_PS(f_last, 1);
            Redraw_Element_PS(f_last);
        } else if (event == 5 && first > last) {
            first = last;
            Change_Activity_PS(f_first, 1);
            Redraw_Element_PS(f_first);
        }
    }
    Set_Prop_Sheet_Edit_Float_Auto_Mode(0);
    Undefine_Prop_Sheet();
    fill_cx += dx;
    fill_cy += dy;
    if (event == 1) {
        // The typed rows are doubles of any size: they are brought into the table before they
        // become ints, so that a huge number never turns into a wrong (or undefined) row. A last
        // row beyond the table fills to its end, a first row beyond it fills nothing, and a first
        // row below 1 starts at row 1 with the start value.
        const double limit = static_cast<double>(Get_Sheet_Table_Row_Count(table)) + 1.0;
        auto row = [limit](double typed, double lowest) {
            if (!(typed > lowest))  // also NaN
                return static_cast<int>(lowest);
            return static_cast<int>(typed < limit ? typed : limit);
        };
        Fill_Sheet_Table_Column(table, column, mode, row(first, 1), row(last, 0), start, increment);
    }
}

void Sheet_Tables_Reset()
{
    for (Table_Slot &t : slots)
        if (t.in_use)
            clear_slot(t);
    slots_initialised = false;
    current_table = -1;
    current_column = nullptr;
    fill_centre_set = false;
}
