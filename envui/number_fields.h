#pragma once
// Labelled number fields on the current sheet area: int fields edited through a double shadow,
// double fields with a format from width and decimals, values shown in another unit, and ranged
// fields that warn and clamp. Positions are pixels of the area, w the width in characters, d
// the decimals. Each returns the width it took (0 when w < 1 or no area is selected).
//
// State: 1 editable in the text colour; -1 read-only on a grey box in the text colour lightened
// by 40 %; any other value read-only in grey.

// The int is edited through its shadow; the shadow is rounded half away from zero into the int
// at each call.
int Add_Int_Field(int x, int y, int *value, int w, int *state);
int Add_Ranged_Int_Field(int x, int y, int *value, int w, int min, int max, int *state);
int Add_Float_Field(int x, int y, double *value, int w, int d, int *state);
int Add_Coloured_Float_Field(int x, int y, double *value, int w, int d, int colour, int *state);
// A factor other than 1 is registered at the innermost dialog level (once per pointer).
int Add_Unit_Float_Field(int x, int y, double *value, double factor, int w, int d, int *state);
int Add_Labelled_Float_Field(int x, int y, const char *label, double *value, int w, int d,
                             const char *unit, int *state);
int Add_Indexed_Float_Field(int x, int y, const char *symbol, const char *index, double *value,
                            double factor, int w, int d, const char *unit, int *state);
// As Add_Unit_Float_Field, then: a value above max (or below min) at d decimals routes the hint
// "<name> darf den Wert <max> nicht überschreiten" ("unterschreiten"); the value is clamped
// into [min, max] in any case. A value that is no number becomes min.
int Add_Checked_Float_Field(int x, int y, double *value, double factor, int w, int d, double min,
                            double max, const char *name, int *state);
int Add_Bold_Label_Box(int x, int y, const char *text, int *state);
