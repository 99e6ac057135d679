#include "platform/ps_list.h"

#include <algorithm>
#include <memory>

namespace {

std::vector<std::unique_ptr<View_Area_Item>> &item_store()
{
    static std::vector<std::unique_ptr<View_Area_Item>> store;
    return store;
}

std::vector<View_Area_Item *> &item_view()
{
    static std::vector<View_Area_Item *> view;
    return view;
}

View_Area_Item *keep(std::unique_ptr<View_Area_Item> item)
{
    View_Area_Item *raw = item.get();
    item_store().push_back(std::move(item));
    item_view().push_back(raw);
    return raw;
}

} // namespace

int Fill_Stringlist_of_PS(PS_Stringlist *list, const char *text, int color)
{
    if (!list)
        return -1;
    list->items.push_back({color, text ? text : ""});
    return static_cast<int>(list->items.size()) - 1;
}

View_Area_Item *Add_Bitmap_to_View_Area(int area, const char *file, int x0, int y0, int x1, int y1,
                                        int transparent_color)
{
    auto item = std::make_unique<View_Area_Item>();
    item->kind = View_Area_Item::Bitmap;
    item->area = area;
    item->x0 = x0;
    item->y0 = y0;
    item->x1 = x1;
    item->y1 = y1;
    item->file = file ? file : "";
    item->transparent_color = transparent_color;
    item->font = item->width = 0;
    item->selection = item->active = nullptr;
    return keep(std::move(item));
}

View_Area_Item *Add_Choice_List_to_View_Area(int area, int x, int y, const PS_List_Entry *entries,
                                             int font, int width, int count, int *selection,
                                             int *active)
{
    auto item = std::make_unique<View_Area_Item>();
    item->kind = View_Area_Item::Choice_List;
    item->area = area;
    item->x0 = item->x1 = x;
    item->y0 = item->y1 = y;
    item->transparent_color = 0;
    if (entries && count > 0)
        item->entries.assign(entries, entries + count);
    item->font = font;
    item->width = width;
    item->selection = selection;
    item->active = active;
    if (selection && (*selection < 0 || *selection >= static_cast<int>(item->entries.size())))
        *selection = 0;
    return keep(std::move(item));
}

const std::vector<View_Area_Item *> &View_Area_Items() { return item_view(); }

void View_Area_Reset()
{
    item_view().clear();
    item_store().clear();
}
