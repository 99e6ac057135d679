#pragma once
// The material vocabulary: names of every material type and grade, and the choice lists that
// dialogs and the main window offer (types, grades, panels, loading directions, steel,
// aluminium and I-joist products), with the fastener lists that the connection library fills.
//
// The vocabulary is module state, built once on first use and kept until the process ends; no
// list is ever rebuilt, so pointers handed out stay valid. Texts are code page 850 bytes. The
// name functions return static buffers that the next call of the same function rewrites.

#include <cstdint>

struct PS_List_Entry;
struct PS_List_Code_Entry;

// The caller's record of a material with caller-supplied values, as far as the vocabulary reads
// it: a leading int and the name.
struct Mat_Benutzermaterial {
    std::int32_t nummer;
    char name[80];
};

// Builds the vocabulary (also the I-joist series when nobody filled them) and sets the built
// flag; does nothing once it is built.
void Mat_Listen_Init();
// Fills the user-screw choice lists and the I-joist series where still empty, then builds the
// vocabulary where it is not built yet. Every name and list function below does this first.
void Mat_Listen_Check();
// 1 once the vocabulary is built.
int Mat_Listen_Gebaut();

// Grade text of type and grade. An unknown type (13, 16, -10, -12, -13 and every code without
// grade texts) gives the constant "nicht definiertes Material"; a grade outside the type's grades
// gives an empty text (a grade that is not there has no name). Texts are held whole, however
// long a user grade's name.
const char *Mat_Guete_Name(int typ, int guete);
// Type word, a blank and the grade text. A negative grade, or one outside the type's grades,
// gives the type word alone; unknown types give "nicht definiertes Material".
const char *Mat_Name(int typ, int guete);
// For caller-supplied materials (type -999 or 14, or grade -999): the record's name without
// trailing blanks followed by " (benutzerdefiniert)", null for a null record. Otherwise
// Mat_Name(typ, guete).
const char *Mat_Name_benutzerdefiniert(int typ, int guete, const Mat_Benutzermaterial *werte);

// Choice list of the grades of a type (and the special lists of the codes -1..-5), all entries
// recoloured to `farbe`; *breite is the width in characters and *anzahl the entry count. Null
// with *breite and *anzahl unchanged for a type without a list (width 4 and count 1 for -999).
// Null pointers for breite or anzahl are allowed.
PS_List_Entry *Mat_Guete_Liste(int typ, int *breite, int *anzahl, int farbe);
// The sheathing types 4, 5, 6, 7, 8, 9 and 19 (width 11, count 7).
PS_List_Code_Entry *Mat_Plattenliste(int *breite, int *anzahl, int farbe);
// The panel and LVL types 4..11 with "Frei" and "Ohne" (width 11, count 10).
PS_List_Code_Entry *Mat_Plattenliste_Frei(int *breite, int *anzahl, int farbe);

// The fastener part, filled by the connection library.
constexpr int MAT_VM_TEXTLAENGE = 50;        // bytes of each working-list text buffer
constexpr int MAT_VM_TYPLISTE_ANZAHL = 20;   // entries of the fastener-type working list
constexpr int MAT_VM_WERTLISTE_ANZAHL = 50;  // entries of the length and diameter lists

// A working list: entry i's text is the buffer texte + i * MAT_VM_TEXTLAENGE.
struct Mat_VM_Arbeitsliste {
    PS_List_Entry *eintraege;
    char *texte;
    int anzahl;
};
// 0: the fastener-type list (20 entries), 1: lengths, 2: first diameters, 3: second diameters
// (50 entries each). Builds the vocabulary first; eintraege null and anzahl 0 for another index.
Mat_VM_Arbeitsliste Mat_VM_Liste(int welche);
// The name kept for a fastener-type list code 0..19 (a text of Get_Fastener_Type_Name); null for
// another code. Builds the vocabulary first.
const char *Mat_VM_Name(int listencode);

// Test support: drops the whole vocabulary (lists handed out before become invalid).
void Mat_Listen_Reset();
