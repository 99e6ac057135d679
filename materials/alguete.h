#pragma once
// Aluminium alloy grades for sheet, extrusions and forgings: one built-in table of 97 grades
// with their design values, and user-defined grades added at run time.
//
// Grade id: bit 0x8000 set marks a user grade (number in the low 15 bits); otherwise the low 16
// bits are the row index 0..96, and an index above 96 selects the default row.

struct PS_Stringlist;

struct Aluguete_Werte {
    int id;
    const char *name;        // designation
    const char *legierung;   // alloy
    const char *zustand;     // temper
    double t_von, t_bis;     // thickness range, mm
    double E, G;             // N/mm2
    double nu;
    double alpha_T;          // 1/K
    double f_o;              // 0.2 % proof strength, N/mm2
    double f_u;              // tensile strength, N/mm2
    double A;                // elongation, %
    double f_o_haz, f_u_haz; // heat-affected zone, N/mm2
    double rho_o_haz, rho_u_haz;
    const char *knickklasse; // buckling class "A" or "B"
    double n_p;              // material exponent, 0 where none is given
};

constexpr int ALU_GUETE_ANZAHL = 97;
constexpr int ALU_GUETE_USER_BIT = 0x8000;

// Adds a user grade or replaces the one with the same id; returns the stored id (bit 0x8000
// set), 0 for a null row, a row whose E, f_o or f_u is no positive number or whose thickness
// range is not a number, or when the storage cannot grow. All four texts are copied.
int Alu_Guete_Add(const Aluguete_Werte *row);
int Alu_Guete_Delete(int id);
void Alu_Guete_Clear();
int Alu_Guete_Count();
const Aluguete_Werte *Alu_Guete_User_Record(int position);
const Aluguete_Werte *Alu_Guete_Default_Record();
// The row of the id, or the default row; never null.
const Aluguete_Werte *Alu_Guete_Record(int id);
const char *Alu_Guete_Name(int id);
const char *Alu_Guete_Legierung(int id);
const char *Alu_Guete_Zustand(int id);
double Alu_Guete_t_von(int id);
double Alu_Guete_t_bis(int id);
double Alu_Guete_f0(int id);
double Alu_Guete_fu(int id);
// Appends the alloy text of every id (black). Returns the last position whose id equals key,
// 0 when none and for a null or empty id array.
int Alu_Guete_Fill_Stringlist(PS_Stringlist *list, const int *ids, int count, int key);
// ids[position], or 0 when the position is outside 0..count-1 or ids is null.
int Alu_Guete_Id_an(int position, const int *ids, int count);

// Test support: removes every user grade and releases the storage.
void Alu_Guete_Reset();
