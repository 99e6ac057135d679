#pragma once
// Opening a new output list with its contents entry.

#include <cstdio>

// The list that Open_Output_List opens, relative to the base path (at most 260 characters; empty
// at the start, and then nothing can be opened). Null counts as empty; a longer name is refused
// (the name becomes empty), never cut into another file's name.
void Set_Output_List_Name(const char *name);
const char *Get_Output_List_Name();

// Opens the list for writing (a text file with CR LF line ends) and writes "#NEWPAGE" (unless
// no_new_page), the flags 896, the layout 4115, "#CONTENTS" and " POS. number: name" (a line end
// in number or name written as a blank, so the entry stays one line). The
// stream, or null when the list cannot be opened. The list is written beside its name and takes
// it only when std::fclose has written it whole (fclose gives EOF otherwise, and the list that
// stood there before stays as it was); a symbolic link at the name is replaced, never written
// through.
FILE *Open_Output_List(const char *number, const char *name, int no_new_page);
