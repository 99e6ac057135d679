#pragma once
// Reader of one profile of the sibling cross-section program's profile text file into the flat
// profile record of the line model (DWQB_Profile), with a type value and nine geometry values per
// line for the caller's DWQB_Add_Line calls. The file holds several profiles; the caller positions
// it at the line after the profile's name tag, where the header line stands.

#include <cstdio>

enum { SIBLING_PROFILE_MAX = 100 };

// 0 when the profile was read, 1 on any error (a short or missing line, a line without its line
// end or with another line end than the header's, a header in neither of its two forms (the
// writer's, a blank before the kind and one before the extension flag, " 1 1"; or the kind alone
// at the start of the line, "1"; each number as "%d" writes it, nothing after them), a count beyond
// 100 or below 0, a line naming an unknown node, a coordinate or value that is not a finite number
// as its writer writes one (no exponent but the form "%.6g" writes), fields not one blank apart
// or not at the line's start, a thickness that is not positive, a line from a node to itself, a
// node id given twice, a line longer than 4096 characters, a field that is not a whole number or
// a line with a field more, a trailer flag whose values are missing; shorter lines are read
// whole). messages (may be null) receives the texts of the two count overflows and of these
// refusals, an unreadable node or line named by its place. The value stored through
// extra_options (may be null) is always 0.
int Read_Section_Profile_File(FILE *file, FILE *messages, int kinds[SIBLING_PROFILE_MAX],
                              double geometry[SIBLING_PROFILE_MAX][9], int *extra_options);

// Whether the extended line records and the trailer of a profile are read: the answer of the
// sibling program's modeller test (`Use_Section_Modeller`: 0 while the import of sections from
// the sibling program is off). Tests install their own query; null answers 0.
void Set_Section_Modeller_Query(int (*query)());
