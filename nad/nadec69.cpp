/*
 * Fills, stores, compares and copies the partial-factor records of masonry and aluminium for one
 * parameter set. Each writer puts the data version first, then the flag, then the factors in a
 * fixed order that its reader follows value by value, so the two must change together. The readers
 * start from the built-in values and overwrite them as far as the block goes. A result of 0
 * therefore means a partly filled record, which the set file's reader discards with its working
 * copy.
 */
#include "nad/nadec69.h"

#include "nad/nadio.h"

#include <cmath>

namespace {

// Tolerance for factors that went through text: 1.3 and 1.30005 count as equal, 1.3 and 1.3002 do
// not. A NaN equals nothing, itself included.
bool near(double a, double b) { return std::fabs(a - b) <= 0.0001; }

}  // namespace

NAD_EC6_Parameters *Init_NAD_EC6(NAD_EC6_Parameters *p)
{
    // The values are positional, so the order of the struct's members must not change without this
    // list and the national one.
    if (p)
        *p = NAD_EC6_Parameters{0, 1.5, 1.5, 1.5, 1.0};
    return p;
}

NAD_EC6_Parameters *Init_NAD_EC6_National(NAD_EC6_Parameters *p)
{
    if (p)
        *p = NAD_EC6_Parameters{1, 1.5, 1.3, 1.2, 1.0};
    return p;
}

NAD_EC9_Parameters *Init_NAD_EC9(NAD_EC9_Parameters *p)
{
    if (p)
        *p = NAD_EC9_Parameters{0, 4, 1.1, 1.1, 1.25, 1.25, 1.25, 1.1, 1.25, 3.0, 1.0, 1.2};
    return p;
}

NAD_EC9_Parameters *Init_NAD_EC9_National(NAD_EC9_Parameters *p)
{
    // The national record has the same factors as the default one; only the flag differs.
    // Read_NAD_EC9 relies on this when it starts from the defaults whatever flag the block holds.
    if (Init_NAD_EC9(p))
        p->national_annex = 1;
    return p;
}

void Write_NAD_EC6(FILE *fp, const NAD_EC6_Parameters *p)
{
    if (!fp || !p)
        return;
    if (!nadio::put_exact(fp, " %d\n", NAD_EC6_VERSION) || !nadio::put_exact(fp, " %d\n", p->national_annex) ||
        !nadio::put_exact(fp, " %lf", p->gamma_M_persistent) || !nadio::put_exact(fp, " %lf", p->gamma_M_accidental) ||
        !nadio::put_exact(fp, " %lf", p->gamma_M_seismic))
        return;
    nadio::put_exact(fp, " %lf\n", p->gamma_M_sls);
}

void Write_NAD_EC9(FILE *fp, const NAD_EC9_Parameters *p)
{
    if (!fp || !p)
        return;
    // The constant is written, not p->version: the layout below is the current one even for a
    // record read from an older block.
    if (!nadio::put_exact(fp, " %d\n", NAD_EC9_VERSION) || !nadio::put_exact(fp, " %d\n", p->national_annex))
        return;
    const double eight[] = {p->gamma_M0, p->gamma_M1,     p->gamma_M2,     p->gamma_Mp,
                            p->gamma_Mw, p->gamma_Ms_ser, p->gamma_Ms_ult, p->gamma_Ma};
    for (double v : eight)
        if (!nadio::put_exact(fp, " %lf", v))
            return;
    if (!nadio::put_exact(fp, " %lf\n", p->gamma_Mp_ser))
        return;
    nadio::put_exact(fp, " %lf\n", p->C2);
}

int Read_NAD_EC6(FILE *fp, NAD_EC6_Parameters *p)
{
    if (!fp || !p)
        return 0;
    int v, flag;
    if (!nadio::read_int(fp, &v) || !nadio::read_int(fp, &flag)) {
        Init_NAD_EC6(p);
        return 0;
    }
    // The defaults can be chosen only once the flag is known, and must be in place before the
    // first factor is read.
    if (flag)
        Init_NAD_EC6_National(p);
    else
        Init_NAD_EC6(p);
    // Restores the flag as read, since the initialisers set 0 or 1: a stored 2 selects the
    // national values and stays 2.
    p->national_annex = flag;
    if (v > 0) {
        // A short block keeps the factors read so far and the defaults for the rest.
        double *members[] = {&p->gamma_M_persistent, &p->gamma_M_accidental,
                             &p->gamma_M_seismic, &p->gamma_M_sls};
        for (double *m : members)
            if (!nadio::read_double(fp, m))
                return 0;
    }
    return 1;
}

int Read_NAD_EC9(FILE *fp, NAD_EC9_Parameters *p)
{
    if (!fp || !p)
        return 0;
    Init_NAD_EC9(p);
    int v;
    if (!nadio::read_int(fp, &v) || !nadio::read_int(fp, &p->national_annex))
        return 0;
    // Stored only after both header values were read; until then the record keeps the default
    // version 4.
    p->version = v;
    if (v <= 0)
        return 1;
    // Blocks up to version 3 hold no gamma_M1, so it takes the value of gamma_M0. Version 1 thus
    // ends after three factors (M0, M2, Mp), version 2 adds five, version 3 adds C2, and version 4
    // stores gamma_M1 as well.
    if (v > 3) {
        if (!nadio::read_double(fp, &p->gamma_M0) || !nadio::read_double(fp, &p->gamma_M1) ||
            !nadio::read_double(fp, &p->gamma_M2))
            return 0;
    } else {
        if (!nadio::read_double(fp, &p->gamma_M0) || !nadio::read_double(fp, &p->gamma_M2))
            return 0;
        p->gamma_M1 = p->gamma_M0;
    }
    if (!nadio::read_double(fp, &p->gamma_Mp))
        return 0;
    if (v <= 1)
        return 1;
    if (!nadio::read_double(fp, &p->gamma_Mw) || !nadio::read_double(fp, &p->gamma_Ms_ser) ||
        !nadio::read_double(fp, &p->gamma_Ms_ult) || !nadio::read_double(fp, &p->gamma_Ma) ||
        !nadio::read_double(fp, &p->gamma_Mp_ser))
        return 0;
    if (v <= 2)
        return 1;
    return nadio::read_double(fp, &p->C2) ? 1 : 0;
}

void Set_NAD_EC6_National_Flag(NAD_EC6_Parameters *p, int flag)
{
    // Changes the flag alone, the factors stay. Loading a set calls this after the blocks are
    // read, so the flag in the set's head overrides the block's.
    if (p)
        p->national_annex = flag;
}

void Set_NAD_EC9_National_Flag(NAD_EC9_Parameters *p, int flag)
{
    if (p)
        p->national_annex = flag;
}

int Compare_NAD_EC6(const NAD_EC6_Parameters *a, const NAD_EC6_Parameters *b)
{
    if (!a || !b)
        return 0;
    return a->national_annex == b->national_annex &&
           near(a->gamma_M_persistent, b->gamma_M_persistent) &&
           near(a->gamma_M_accidental, b->gamma_M_accidental) &&
           near(a->gamma_M_seismic, b->gamma_M_seismic) && near(a->gamma_M_sls, b->gamma_M_sls);
}

int Compare_NAD_EC9(const NAD_EC9_Parameters *a, const NAD_EC9_Parameters *b)
{
    if (!a || !b)
        return 0;
    // The version is left out: a record from a version 3 block equals a current one when flag and
    // factors agree.
    return a->national_annex == b->national_annex && near(a->gamma_M0, b->gamma_M0) &&
           near(a->gamma_M1, b->gamma_M1) && near(a->gamma_M2, b->gamma_M2) &&
           near(a->gamma_Mp, b->gamma_Mp) && near(a->gamma_Mw, b->gamma_Mw) &&
           near(a->gamma_Ms_ser, b->gamma_Ms_ser) && near(a->gamma_Ms_ult, b->gamma_Ms_ult) &&
           near(a->gamma_Ma, b->gamma_Ma) && near(a->gamma_Mp_ser, b->gamma_Mp_ser) &&
           near(a->C2, b->C2);
}

void Copy_NAD_EC6(NAD_EC6_Parameters *dst, const NAD_EC6_Parameters *src)
{
    if (dst && src)
        *dst = *src;
}

void Copy_NAD_EC9(NAD_EC9_Parameters *dst, const NAD_EC9_Parameters *src)
{
    if (!dst || !src)
        return;
    // The struct assignment would overwrite the target's version, so it is saved first and put
    // back.
    int version = dst->version;
    *dst = *src;
    dst->version = version;
}
