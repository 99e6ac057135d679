#include "output/olimessages.h"

#include <cstring>

#include "platform/oli_table.h"
#include "platform/wke_files.h"
#include "platform/wke_screen.h"
#include "support/basefile.h"

namespace {

struct MessageState {
    bool colours_set = false;
    bool window_set = false;
    OLI_Sheet_Window window{};
};

MessageState g_messages;

// The table sheet of this platform keeps packed RGB colours: a palette index is handed over as
// the colour it stands for.
int Packed(int index)
{
    int r = 0, g = 0, b = 0;
    pxQCR(index, &r, &g, &b);
    return (r << 16) | (g << 8) | b;
}

// Copies the lines of from, from its start, as the text they hold: a line longer than the buffer
// goes over in pieces, a CR before the line feed is dropped (the target writes its own line end).
void Copy_Lines(FILE *to, FILE *from)
{
    std::rewind(from);
    char line[200];
    while (std::fgets(line, sizeof line, from)) {
        size_t n = std::strlen(line);
        if (n >= 2 && line[n - 1] == '\n' && line[n - 2] == '\r') {
            line[n - 2] = '\n';
            line[n - 1] = '\0';
        } else if (n >= 1 && line[n - 1] == '\r') {
            // The piece ended between CR and LF.
            const int c = std::fgetc(from);
            if (c == '\n')
                line[n - 1] = '\n';
            else if (c != EOF)
                std::ungetc(c, from);
        }
        std::fputs(line, to);
    }
    // Leave from where a following write is defined.
    std::fseek(from, 0, SEEK_END);
}

}  // namespace

int OliTable_SetColours()
{
    if (g_messages.colours_set)
        return 1;
    g_messages.colours_set = true;
    OLI_Table_Colours colours{};
    if (!getOLITableColours(&colours))
        return 0;
    colours.colour[0] = colours.colour[1] = Packed(Nearest_Color_Index(240, 240, 240));
    colours.colour[4] = Packed(BUTTON_CI);
    return setOLITableColours(&colours);
}

FILE *Create_Message_List(const char *name)
{
    if (!name)
        return nullptr;
    const char *path = Base_Name_Static(name);
    FILE *file = path ? WKE_Open_Replacement_Stream(path, 0, 1) : nullptr;
    if (file)
        std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", file);
    return file;
}

int Add_Message_Line(FILE *file, int value, const char *text)
{
    if (file)
        std::fprintf(file, " %s\n", text ? text : "");
    return value;
}

void Show_Message_List(FILE *file)
{
    if (!file)
        return;
    // The sheet reads a copy closed with the end mark: the list itself stays as it is, open for
    // more messages, and is shown (or copied) with them the next time.
    FILE *shown = std::tmpfile();
    if (!shown)
        return;
    Copy_Message_List(shown, file);
    std::rewind(shown);
    if (!g_messages.window_set) {
        OliTable_SetColours();
        g_messages.window = OLI_Sheet_Window{512,
                                             5,
                                             5,
                                             NPIXEL_X - 12,
                                             NPIXEL_Y - 12,
                                             (NPIXEL_X - 7) / 2,
                                             (NPIXEL_Y - 7) / 2,
                                             {0, 0, 0, 0}};
        g_messages.window_set = true;
    }
    OLI_Table *table = readOLITableFromFILE(shown);
    std::fclose(shown);
    OLITablePropSheet("Fehlermeldungen", 0, table, &g_messages.window);
    deleteOLITable(table);
}

int Copy_Message_List(FILE *to, FILE *from)
{
    if (!to || !from)
        return 1;
    Copy_Lines(to, from);
    std::fputs("#END_OF_TEXT\n", to);
    return 0;
}

int Write_Not_Verifiable_Block(FILE *to, FILE *from)
{
    if (!to)
        return 1;
    std::fputs(" \xCE" "bDer Nachweis kann nicht gef\x81hrt werden ==>\xCE" "r\n", to);
    std::fputs("#END_OF_TEXT\n", to);
    if (from) {
        Copy_Lines(to, from);
        std::fputs("#END_OF_TEXT\n", to);
    }
    return 0;
}

void Oli_Messages_Reset() { g_messages = MessageState(); }
