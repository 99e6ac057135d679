#pragma once
// Structural steel grades: two built-in tables of the same 44 grades (Eurocode values and the
// values of the older German rules) and user-defined grades added at run time.
//
// Grade id: bit 0x8000 set marks a user grade (number in the low 15 bits). Otherwise the low
// 16 bits are the row index 0..43 and the high 16 bits select the table: 1 the Eurocode table,
// anything else the older one. An index above 43 selects that table's default row.

struct PS_Stringlist;

struct Stahlguete_Werte {
    int id;
    const char *name;
    double E;        // N/mm2
    double G;        // N/mm2
    double nu;
    double alpha_T;  // 1/K
    double f_y1;     // yield strength for t <= t1, N/mm2
    double f_y2;     // yield strength for t > t1, N/mm2
    double t1;       // mm
    double t_max;    // mm
    double f_u;      // ultimate strength for t <= t1, N/mm2
    double faktor;   // grade factor carried for the callers (0.95, 0.8 or 0.6)
    double f_u2;     // ultimate strength for t > t1, N/mm2 (EN 1993-1-1 Table 3.1)
};

constexpr int ST_GUETE_ANZAHL = 44;
constexpr int ST_GUETE_USER_BIT = 0x8000;
constexpr int ST_GUETE_EC_TABELLE = 1;

// Adds a user grade, or replaces the one with the same id. Returns the stored id (bit 0x8000
// set), 0 for a null row, a row whose E, f_y1 or f_u is no positive number or whose other values
// are not numbers, or when the storage cannot grow. The name is copied; f_y2 and f_u2 of 0 take
// the first band's values.
int St_Guete_Add(const Stahlguete_Werte *row);
// 1 when the user grade existed and was removed, else 0.
int St_Guete_Delete(int id);
// Removes every user grade.
void St_Guete_Clear();
int St_Guete_Count();
// The user row at that position, or the Eurocode default row when out of range.
const Stahlguete_Werte *St_Guete_User_Record(int position);
// The Eurocode default row for selector 1, else the older table's default row.
const Stahlguete_Werte *St_Guete_Default_Record(int selector);
// The row of the id; never null (unknown ids give the default row of their table).
const Stahlguete_Werte *St_Guete_Record(int id);
// The row's name; "?????" when not found.
const char *St_Guete_Name(int id);
// f_y2 when t > t1, else f_y1 [N/mm2], for a thickness the row holds: 0 < t <= t_max (a user row
// without a positive t_max sets no upper bound). 0 (no strength) for any other thickness: NaN,
// infinite, 0 or negative, or beyond the row's last band.
double St_Guete_fy(int id, double t);
// f_u2 when t > t1, else f_u [N/mm2]: the ultimate strength of the thickness band, as f_y, and
// refused (0) for the same thicknesses.
double St_Guete_fu(int id, double t);
// E [N/mm2]; G into *G when G is not null.
double St_Guete_E_G(int id, double *G);
// Design values f_y/gamma (out[0], out[1], out[3]) and f_y/(gamma*sqrt 3) (out[2]). Returns 0
// when out is null, for a built-in index above 43, and, with all four 0, for a gamma that is no
// positive number or a thickness St_Guete_fy refuses; else 1.
int St_Guete_Bemessungswerte(int id, double t, double gamma, double *out);
// Appends the name of every id to the list (black). Returns the last position whose id equals
// key, 0 when none and for a null or empty id array.
int St_Guete_Fill_Stringlist(PS_Stringlist *list, const int *ids, int count, int key);
// ids[position], or 5 when the position is outside 0..count-1 or ids is null.
int St_Guete_Id_an(int position, const int *ids, int count);

// Test support: removes every user grade and releases the storage.
void St_Guete_Reset();
