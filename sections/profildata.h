#pragma once
// The steel-profile table "ProfilData.bin" in the DATA directory: lookup of a standard profile by
// its primary or alternate name, letter case ignored, with a process-wide cache.
//
// File: fixed 200-byte records, little-endian, no header, sorted ascending by primary name in
// the order of Profile_Name_Compare. Record: byte 0 shape code (high nibble) and name rotation r
// (low nibble, 0..8); byte 1 length of the primary name; byte 2 length of the alternate name
// (sum at most 39); byte 3 series; byte 4 flags; bytes 5..43 the name bytes, each rotated left by
// r bits; bytes 44..199 the 39 float values (lengths cm, areas cm2, moments cm4, warping cm6).

#include <cstdio>
#include <string>
#include <vector>

constexpr int ProfilData_Record_Size = 200;
constexpr int ProfilData_Name_Bytes = 39;
constexpr int ProfilData_Value_Count = 39;

struct Profile_Data {
    char *name = nullptr;      // primary name (heap), null when the record stores none
    char *alt_name = nullptr;  // alternate name (heap) or null
    int shape = 0;             // 'D','U','T','L','R','K','Z','E','F','O' or 0
    int series = 0;
    int flag_bit7 = 0;
    int flag_bit6 = 0;
    int flag_bits53 = 0;
    int flag_bits20 = 0;
    float values[ProfilData_Value_Count] = {};
    Profile_Data *next = nullptr;
};

// Index of the values the application reads.
constexpr int PROFIL_H = 0, PROFIL_B = 1, PROFIL_TW = 2, PROFIL_TF = 3, PROFIL_A = 4, PROFIL_I = 10;

// Names compared byte by byte with A..Z read as a..z, bytes unsigned: <0, 0, >0.
int Profile_Name_Compare(const char *a, const char *b);

// The record of that name (primary or alternate, any letter case), or null. Borrowed: valid for
// the rest of the process; the same name (or the record's other name) gives the same pointer.
Profile_Data *Find_ProfilData_Record(const char *name);

// The file search alone: a new heap record the caller owns (Free_ProfilData_Record), or null.
// The table is read whole and checked at every search (ProfilData_Table_Problem); a damaged table
// gives null and a message that names the record the damage lies in, never one of its records.
Profile_Data *Search_ProfilData_File(const char *name);

// What is wrong with the table as a whole, in the words the search uses for it (code page 850):
// "Die Profiltabelle <path> ist beschädigt (<why>)" when it is too short, its length is no
// multiple of 200, it is longer than 80 000 records (read no further) or it holds another number
// of records than the catalogue "PROFIL" beside it (both are written from one source, a record per
// section: a table cut at a record's end), "Die Profiltabelle <path>, Satz <n> "<name>", ist
// beschädigt (<why>)" when a record cannot be read (name lengths above 39, rotation above 8, an
// unknown shape code, a byte other than 0 behind the names), has a shape of another family than its series or a series of no family of
// the generator, a flag the generator never sets, has no name or one that is no printable text,
// holds a value that is not finite, negative where a section has no negative value, or beyond
// what a section can hold (other than 0, below 1e-6 or above 1e10 in size), a value other than
// the generator's for the dimensions the record holds (A, I, W and every other value computed
// from them; a published I_t or I_w within a quarter of the computed one), when its name does not
// follow its predecessor's (the names ascend, each once) or when it answers to a name another
// record answers to (Profile_Name_Key, either name); empty when it is whole or there is no table. The profile chooser says the same as the search,
// so that neither lists part of a damaged table.
std::string ProfilData_Table_Problem();

// Every record of the table in file order, read whole and checked as the search checks it, into
// records (names on the heap: Free_ProfilData_Records). Empty when the table is whole or there is
// none (records empty); otherwise the table's problem in the words of ProfilData_Table_Problem and
// no records.
std::string Read_ProfilData_Table(std::vector<Profile_Data> &records);
void Free_ProfilData_Records(std::vector<Profile_Data> &records);

// Reads the next record at the file position into rec (its previous names released). 1 on
// success; 0 when the record is incomplete or damaged, as the table's check says of a record
// alone (everything but the order and the names of the others).
int Read_ProfilData_Record(FILE *file, Profile_Data *rec);

// Releases a record of Search_ProfilData_File with its names.
void Free_ProfilData_Record(Profile_Data *rec);

// Packs rec into the 200-byte file form with rotation r (0..8); 0 when the names do not fit.
int Write_ProfilData_Record(const Profile_Data &rec, int rotation, unsigned char out[ProfilData_Record_Size]);

// Test support: number of cached records; the cache is emptied and its records released.
int ProfilData_Cache_Count();
void ProfilData_Cache_Reset();
