#pragma once
// Choice lists of concrete and reinforcing-steel grades for the grade pickers: texts of a fixed
// width, a colour, flag bits and a key per entry, with separators between the groups.
//
// Keys: concrete 0..4 the old grades "B15".."B55", 5..19 "C12/15".."C100/115", 5..15
// "LC12/13".."LC60/66" (flag 0x2), 20 "frei"; steel 0..2 the old grades, 3 and 4 the current
// ones, 5 "frei". Separators have the key -1 and the flag 0x1000.

constexpr int GUETE_ALT_BETON = 0x1;
constexpr int GUETE_LEICHTBETON = 0x2;
constexpr int GUETE_FREI_BETON = 0x4;
constexpr int GUETE_ALT_STAHL = 0x10;
constexpr int GUETE_FREI_STAHL = 0x20;
constexpr int GUETE_TRENNER = 0x1000;

struct Guete_Liste {
    int modus;
    int mit_alpha;
    int anzahl;
    int breite;  // bytes per text: 9 concrete, 13 steel
    char *texte;
    int *farben;
    int *merkmale;
    int *schluessel;
};

// flags: bit 0 old grades, bit 1 lightweight grades, bit 2 "frei", bit 3 the alpha row.
Guete_Liste *Betonguete_Liste(int modus, unsigned flags);
// modus 2 names the current grades "B500A" and "B500B".
Guete_Liste *Betonstahl_Liste(int modus);
// Index of the first entry with the key (and, for a mask other than 0, a flag in mask); 0 when
// there is none or the list is empty or null.
int Guete_Liste_Suchen(const Guete_Liste *liste, int key, int mask);
// Key and flags of the entry at index, stepping back over separators; -1 and 0 for an index
// outside the list.
void Guete_Liste_Schluessel(const Guete_Liste *liste, int index, int *key, int *flags);
// The text of entry i (null outside).
const char *Guete_Liste_Text(const Guete_Liste *liste, int i);
void Guete_Liste_Freigeben(Guete_Liste *liste);
