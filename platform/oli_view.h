#pragma once
// The desktop environment's viewer and printer of output lists. The report hands a finished
// list to one of them with the component identifier; it relies on nothing they return.

#include <QString>
#include <string>

class QDialog;
class QWidget;

// Shows the output list at path in a preview window. 0 when it was shown.
int Quick_OLI_View(const char *component, const char *path);
// Prints the output list at path through the system's print dialog. 0 when it was printed.
int Quick_OLI_Print(const char *component, const char *path);

// The preview window of the list at path, not yet shown (null when the file cannot be read).
// Pages on A4, page navigation, zoom, the bookmarks as a navigation pane and a print button.
QDialog *OLI_Create_Viewer(const char *component, const char *path, QWidget *parent = nullptr);

// The title a printout carries (the PDF's document title): the one the program set for the lists
// it hands over (its position), else the component identifier. An empty title clears it.
void OLI_Set_Document_Title(const QString &title);
QString OLI_Document_Title(const char *component);

// The PDF file that printing proposes for the list at path: beside it, in the working folder of
// the project, named after the list's file (which is named after the project file).
QString OLI_Pdf_Vorschlag(const char *path);

// Renders the list at in_path to the PDF file out_path, a page at a time. 0 when written, 1 when
// the list or the file failed, OLI_RENDER_OUT_OF_MEMORY when the memory did not suffice (the old
// PDF then stays); report receives the reader's and the layout's warnings (one line each) and a
// last line with the counts of pages, bookmarks, unknown entries and warnings, or the reason.
constexpr int OLI_RENDER_OUT_OF_MEMORY = 3;
int OLI_Render_Pdf(const char *in_path, const char *out_path, std::string *report);
