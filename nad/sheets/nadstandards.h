#pragma once
// Catalogue of the standards the national-annex printouts name: designation and bibliographic
// title lines per standard code (0 to 32), in code page 850. The standards edition switch
// (Get/Set_Standards_Edition_Flag, nad/nadec2.h) picks the older (1) or newer (0) edition texts
// of DIN 1045-1 and the DIN-Fachberichte.

// Designation of a code: long or short form (short non-zero), with or without the edition.
// Codes without a designation (14, 15, 17 to 20, 28, 30, above 32) give "". The text lives in a
// buffer that the next call rewrites.
const char *Get_Standard_Designation(unsigned code, int with_edition, int short_form);

// Fills lines[0..n-1] (room for at least six) with the title lines of a code and returns n. The
// German national-annex lines follow only when the active set is "Deutschland". Codes 6 and 7
// give 0 lines, a code above 32 one empty line. The lines stay valid until the next call.
int Get_Standard_Title(unsigned code, const char **lines);

// A further int of the version module that nothing reads; kept for embedding programs.
void Set_Version_Module_Word(int word);
int Get_Version_Module_Word();
