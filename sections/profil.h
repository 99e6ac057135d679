#pragma once
// The older steel-profile catalogue "PROFIL" in the DATA directory, the short profile record, the
// list of used profiles and the family numbers of profile names.
//
// File "PROFIL": fixed 160-byte records, little-endian, no header, sorted ascending by name (names
// compared as unsigned bytes, the key upper-cased). Record: 16 name bytes (upper case, padded with
// blanks; the name ends at its first blank, at most 15 characters), 35 floats (the catalogue
// values), 4 code bytes (the fourth is the shape letter). The number of records is what the file
// holds. Once the profile manager is available every lookup goes to "ProfilData.bin" instead and
// its values are rearranged into the catalogue layout.

#include "sections/profildata.h"

#include <cstdio>

constexpr int PROFIL_Record_Size = 160;
constexpr int PROFIL_Value_Count = 35;
constexpr int PROFIL_Name_Bytes = 16;
constexpr int PROFIL_Result_ProfilData = 0x10000;
constexpr int Used_Profile_Key_Flag = 0x20000;

struct Profile_Values {
    char kind;
    char name[19];
    float values[27];
};

struct Used_Profile_Entry {
    int key;
    int family;
    char name[36];
    float values[PROFIL_Value_Count];
};

// The 35 catalogue values of a ProfilData record (negative radii and unused values as 0).
void Profile_Data_To_Catalogue(const Profile_Data &rec, float values[PROFIL_Value_Count]);

// The catalogue values and code of a profile: 0x10000 from "ProfilData.bin", the record number
// (from 1) from "PROFIL", 0 when not found (values 0, code "ERR").
int Get_Catalogue_Profile(const char *name, float values[PROFIL_Value_Count], char code[5]);
// Binary search of an open "PROFIL" of count records (count larger than the file holds is cut to
// the file). The file is read whole and checked at every search: a file whose size is not a whole
// number of records or that is longer than 80 000 records (read no further), a record whose name is no printable text ending in its field, whose values
// are not finite, negative where a section has none or beyond what a section can hold (other than
// 0, below 1e-6 or above 1e10 in size), whose code is no text or whose shape letter is unknown, a
// name that does not follow its predecessor's (the names ascend, each once) or that answers to
// another record's name (Profile_Name_Key) refuse the file with a message that names the record
// ("Der Profilkatalog PROFIL, Satz <n> "<name>", ist beschädigt (<why>)"). The key
// is read as a profile name (Profile_Name_Key: blanks, letter case, decimal comma, "HEA 200",
// "QRO 100x5" and the other series names), so that "IPE 200" finds IPE200; the caller's text is
// not changed. The record number from 1, or 0 (values 0, code "ERR").
int Search_PROFIL_File(char *key, FILE *file, int count, float values[PROFIL_Value_Count], char code[5]);
int Profile_Missing_In_PROFIL_File(char *key, FILE *file, int count, float values[PROFIL_Value_Count], char code[5]);

int Get_Profile_Values(const char *name, Profile_Values *out);
// The module's static record (valid until the next call), or null. Without the profile manager
// the catalogue "PROFIL" is read: a name that is a whole profile name (letter case, blanks and the
// series names as Profile_Name_Key reads them) finds that profile; otherwise the name is taken as
// the beginning of a catalogue name (an H section's also as "HEA..."), and of all names that begin
// with it the smallest in the natural order of their dimensions answers ("HEA": HE 100 A, "IPE20":
// IPE 200). The record's name is the given name, upper-cased and padded to 15 characters. With
// the profile manager the whole name is looked up in "ProfilData.bin" (Get_Profile_Values). The
// catalogue is read whole and checked as Search_PROFIL_File checks it: a damaged one gives null
// and its message.
Profile_Values *Get_Profile_Values_Old(const char *name);
int Get_Profile_Family(const char *name);

int Add_Used_Profile(const char *name);
int Get_Used_Profile_By_Name(const char *name, float *values, int n, int *family);
int Get_Used_Profile_By_Key(int key, char *name, int name_size, float *values, int n, int *family);

// Fixed-length text forms (the name's length as the trailing argument).
void Get_Catalogue_Profile_F(int *result, float values[PROFIL_Value_Count], const char *name, int name_len);
void Add_Used_Profile_F(int *key, const char *name, int name_len);
void Get_Used_Profile_By_Name_F(int *key, float *values, int *n, int *family, const char *name, int name_len);
void Get_Used_Profile_By_Key_F(int *key_out, int *key, float *values, int *n, int *family, char *name, int name_len);

// Test support: the cache and the used-profile list emptied.
void PROFIL_Reset();
int Used_Profile_Capacity();
