#pragma once
// The desktop environment's viewer and printer of output lists. The report hands a finished
// list to one of them with the component identifier; it relies on nothing they return.

// Shows the output list at path in a preview window. 0 when it was shown.
int Quick_OLI_View(const char *component, const char *path);
// Prints the output list at path through the system's print dialog. 0 when it was printed.
int Quick_OLI_Print(const char *component, const char *path);
