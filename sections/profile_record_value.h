#pragma once
// A value of a steel-profile table's binary record ("ProfilData.bin", "PROFIL"): a little-endian
// 32-bit float, judged as a value a table of sections can hold.

// The float at `at` into *value when it is one a table can hold (lengths cm, areas cm2, moments
// cm4, warping cm6): finite; 0 where the table gives none, else between 1e-6 and 1e10 in size; not
// below zero where `never_negative` (a dimension, an area, a second moment, a modulus). A byte
// damaged in a value's exponent moves it out of that range; one in its lower bytes changes it
// within its record. False (and *value untouched) otherwise.
bool Profile_Record_Value(const unsigned char *at, bool never_negative, float *value);
