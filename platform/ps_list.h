#pragma once
// Choice lists and colour indices of the property-sheet toolkit, in the small form that the
// material and fastener vocabularies need now: list entries, a string list that a sheet shows,
// the colour-index calls of the window library, and the two view-area adders that the fastener
// pictures and coded choice lists use. The full sheet toolkit replaces the view-area part.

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

// Minimal view areas: every adder appends an item to the area's item list and returns it.
// Items stay valid until View_Area_Reset.
struct View_Area_Item {
    enum Kind { Bitmap, Choice_List } kind;
    int area;
    int x0, y0, x1, y1;
    std::string file;                      // Bitmap
    int transparent_color;                 // Bitmap
    std::vector<PS_List_Entry> entries;    // Choice_List: copies of the entries
    int font, width;                       // Choice_List
    int *selection;                        // Choice_List
    int *active;                           // Choice_List
};

View_Area_Item *Add_Bitmap_to_View_Area(int area, const char *file, int x0, int y0, int x1, int y1,
                                        int transparent_color);
// A selection outside the entries is reset to 0.
View_Area_Item *Add_Choice_List_to_View_Area(int area, int x, int y, const PS_List_Entry *entries,
                                             int font, int width, int count, int *selection,
                                             int *active);
// The items added so far, in order.
const std::vector<View_Area_Item *> &View_Area_Items();
// Test support: drops every item.
void View_Area_Reset();
