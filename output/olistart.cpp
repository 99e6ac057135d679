#include "output/olistart.h"

#include <cstdio>

#include "platform/oli_layout.h"
#include "platform/wke_files.h"
#include "support/basefile.h"

namespace {

char g_list_name[kBase_Name_Max + 1];

}  // namespace

void Set_Output_List_Name(const char *name)
{
    std::snprintf(g_list_name, sizeof g_list_name, "%s", name ? name : "");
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
    std::fprintf(file, " POS. %s: %s\n", number ? number : "", name ? name : "");
    return file;
}
