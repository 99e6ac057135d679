#include "output/olistart.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/oli_layout.h"
#include "platform/wke_files.h"
#include "support/basefile.h"

namespace {

char g_list_name[kBase_Name_Max + 1];

// One line of the contents: a line end in a text would end the entry and could start a keyword
// line of the list, so it becomes a blank.
std::string One_Line(const char *text)
{
    std::string line = text ? text : "";
    std::replace(line.begin(), line.end(), '\r', ' ');
    std::replace(line.begin(), line.end(), '\n', ' ');
    return line;
}

}  // namespace

void Set_Output_List_Name(const char *name)
{
    // A name longer than a name may be is refused (the list cannot be opened), never cut into
    // the name of another file.
    const char *given = name ? name : "";
    if (std::strlen(given) >= sizeof g_list_name)
        given = "";
    std::snprintf(g_list_name, sizeof g_list_name, "%s", given);
}

const char *Get_Output_List_Name() { return g_list_name; }

FILE *Open_Output_List(const char *number, const char *name, int no_new_page)
{
    if (!g_list_name[0])
        return nullptr;
    const char *path = Base_Name_Static(g_list_name);
    FILE *file = path ? WKE_Open_Replacement_Stream(path, 1, 0) : nullptr;
    if (!file)
        return nullptr;
    if (!no_new_page)
        std::fputs("#NEWPAGE\n", file);
    OLI_setFlags(file, 896);
    OLI_setLayout(file, 4115);
    std::fputs("#CONTENTS\n", file);
    std::fprintf(file, " POS. %s: %s\n", One_Line(number).c_str(), One_Line(name).c_str());
    return file;
}
