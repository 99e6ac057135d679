#pragma once
// The header of a table of design factors: columns headed by a symbol with an optional index,
// an optional grey second line, and a rule under the whole header; and a legend listing each
// factor's symbol with its name. The values under the columns are placed by the calling page.

struct Factor_Column {
    char name[101];
    char symbol[51];
    char index[11];
    char second[21];
    int x_offset;  // 68 * position by default
    int spare;     // kept for the caller
    int width;
    int gap;
};

struct Factor_Table {
    int first;
    int first_offset;  // x offset of the first column
    int unread[5];
    int count;         // columns in use
    Factor_Column *columns;
    int min_right;     // minimum right edge of the rule, -1 = none
    int capacity;      // columns allocated; Add_Factor_Column never goes beyond
};

// The table must start zeroed (its column array is resized, not taken anew).
void Init_Factor_Table(Factor_Table *table, int n);
void Init_Factor_Table_Columns(Factor_Table *table, int n, Factor_Column **array);
void Free_Factor_Table(Factor_Table *table);
// The new column, or null when the table is full (its capacity is the count given at
// initialisation).
Factor_Column *Add_Factor_Column(Factor_Table *table, const char *name, const char *symbol,
                                 const char *index, const char *second, int spare, int width,
                                 int gap);
int Get_Factor_Table_Width(const Factor_Table *table);
void Draw_Factor_Table_Header(int x, int y, const Factor_Table *table);
void Draw_Factor_Columns_Header(int x, int y, int ignored, int n, const Factor_Column *columns);
void Draw_Factor_Legend(int x, int y, int n, const Factor_Column *columns);

int Add_Centred_Label_at(int x, int y, const char *text, const int *active);
int Add_Aligned_Indexed_Label(int x, int y, const char *symbol, const char *index, int vertical,
                              int horizontal, const int *active);
