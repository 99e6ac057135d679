#pragma once
// The output-list library's table sheet: a "#SHOWTABLE" block of a list read into a table and
// shown modally in a window, with the colours the sheet draws it in.

#include <cstdio>

class QDialog;
class QWidget;

// Colour indices of the table sheet (packed 0xRRGGBB, as every colour index here):
// 0 and 1 the backgrounds of odd and even rows, 2 the text, 3 the grid, 4 the button face,
// 5 the header background.
struct OLI_Table_Colours {
    int colour[6];
};

// Fills colours with the sheet's current colours; non-zero when filled (0 for a null record).
int getOLITableColours(OLI_Table_Colours *colours);
// Makes colours the sheet's colours; non-zero when set (0 for a null record).
int setOLITableColours(const OLI_Table_Colours *colours);

// Where and how the sheet window stands: flags, the frame, the centre and four reserved values.
struct OLI_Sheet_Window {
    int flags;
    int left, top, right, bottom;
    int centre_x, centre_y;
    int reserved[4];
};

struct OLI_Table;

// Reads the "#SHOWTABLE" block at the file's position (up to its "#END_OF_TEXT" or the end of
// the file). Null for a null file or when no table block stands there.
OLI_Table *readOLITableFromFILE(FILE *file);
// Shows the table modally with the title; returns 1 when shown, 0 without a table or display.
int OLITablePropSheet(const char *title, int reserved, OLI_Table *table, const OLI_Sheet_Window *window);
void deleteOLITable(OLI_Table *table);

// The sheet's window, not yet shown (for the sheet call and its tests). It stands in the
// window's frame when that is wider and higher than 50 pixels and lies within 2^24 pixels of
// the screen's origin, else it has the default size. Rows and columns of
// the table as read: OLI_Table_Rows, OLI_Table_Columns, OLI_Table_Cell (UTF-8, empty outside).
QDialog *OLI_Table_Dialog(const char *title, const OLI_Table *table, const OLI_Sheet_Window *window,
                          QWidget *parent = nullptr);
int OLI_Table_Rows(const OLI_Table *table);
int OLI_Table_Columns(const OLI_Table *table);
const char *OLI_Table_Cell(const OLI_Table *table, int row, int column);
