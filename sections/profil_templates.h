#pragma once
// Templates of the profile families for sections that are not taken from the steel-profile table:
// a fixed arrangement of nodes and straight walls per family (I, T, U, box, L, Z, tube as 16
// walls, I with unequal flanges X22, the double-web sections X23, X24, X31), sized by the
// profile's values (cm). Each template adds its nodes and lines to the line model, stores them in
// the flat profile record and gives each line a plate row (kind and c/t).

// The number of lines built; 0 when no template applies, a dimension the template needs is not
// positive, or the plates do not fit (flanges that meet or overlap, a web wider than its flanges,
// a tube wall of half the diameter or more, the upper flanges of X23 reaching past each other,
// the cross plate of X24 in or below its lower plate): the model and the flat record then stay empty.
int Build_Profile_Template(const char *name, const float values[36], int lookup);

// Families of the templates (0: none).
enum {
    TEMPLATE_NONE = 0,
    TEMPLATE_I,
    TEMPLATE_T,
    TEMPLATE_U,
    TEMPLATE_BOX,
    TEMPLATE_L,
    TEMPLATE_Z,
    TEMPLATE_TUBE,
    TEMPLATE_X22,
    TEMPLATE_X23,
    TEMPLATE_X24,
    TEMPLATE_X31,
};
int Profile_Template_Family(const char *name, int lookup);
