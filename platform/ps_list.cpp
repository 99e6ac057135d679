#include "platform/ps_list.h"

int Fill_Stringlist_of_PS(PS_Stringlist *list, const char *text, int color)
{
    if (!list)
        return -1;
    list->items.push_back({color, text ? text : ""});
    return static_cast<int>(list->items.size()) - 1;
}
