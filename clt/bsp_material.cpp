// Material values of the layers. The grade tables are not linked into this library yet: every
// pair counts as unknown, so the callers keep their preset values.

#include "clt/bsp_material.h"

int BSP_Mat_Steifigkeiten(int, int, int, double, double *, double *)
{
    return 0;
}

int BSP_Mat_Festigkeiten(int, int, int, int, double, double, double *, double *, double *,
                         double *, double *)
{
    return 0;
}

int BSP_Mat_kmod(int, int, int, int, double *)
{
    return 0;
}

const char *BSP_Mat_Name(int, int)
{
    return "nicht definiertes Material";
}

const char *BSP_Mat_Guete_Name(int, int)
{
    return "nicht definiertes Material";
}
