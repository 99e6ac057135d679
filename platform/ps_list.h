#pragma once
// Choice-list entries of the property-sheet toolkit and the string lists a sheet shows, with
// the colour-index calls of the window library. The view areas that show the lists are in
// envui/view_area.h.

#include <string>
#include <vector>

// Colour indices (BLACK_CI, Nearest_RGB_Color, ...) are those of the virtual screen's palette.
#include "platform/wke_screen.h"

// One entry of a choice list: colour index and text. The list never owns the text.
struct PS_List_Entry {
    int color;
    const char *text;
};

// The same with a list code.
struct PS_List_Code_Entry {
    int color;
    const char *text;
    int code;
};

// A string list shown by a property sheet: it keeps copies of the texts it is given.
struct PS_Stringlist {
    struct Item {
        int color;
        std::string text;
    };
    std::vector<Item> items;
};

// Appends a copy of text (a null text as "") in the given colour. Returns the new entry's
// position, or -1 for a null list.
int Fill_Stringlist_of_PS(PS_Stringlist *list, const char *text, int color);
