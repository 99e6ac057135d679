// Error chapter of the report: the input faults and the connection message of a code.

#include <cstdio>

#include "connections/messages.h"
#include "floor/deck61_data.h"
#include "output/olitext.h"

int DECK61_DATA::print_fehlermeldungen(FILE *file, int errors, int code)
{
    OliHeading(file, 1, "Fehlermeldungen");
    static const char *const texts[4] = {
        "Keine Lasten definiert!", "Keine Beplankung definiert!",
        "System instabil, zu wenig W\x84nde in y-Richtung!",
        "System instabil, zu wenig W\x84nde in x-Richtung!"};
    for (int bit = 0; bit < 4; ++bit) {
        if (errors & (1 << bit))
            OliText(file, "%s", texts[bit]);
    }
    if (errors & (1 << 4)) {
        const char *text = Get_Connection_Error_Text(code);  // null for the code 0
        if (text)
            OliText(file, "%s", text);
    }
    return 0;
}

