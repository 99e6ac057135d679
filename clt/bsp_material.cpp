// Material values of the layers, from the timber grade tables. The k_mod table and the material
// names are not linked into this library yet: k_mod counts as unknown (callers keep their preset)
// and every name reads as an unknown material.

#include "clt/bsp_material.h"

#include "materials/holzfestigkeiten.h"
#include "materials/holzgueten.h"

int BSP_Mat_Steifigkeiten(int material, int guete, int richtung, double dicke, double *E,
                          double *G)
{
    return Mat_Steifigkeiten(material, guete, richtung, dicke, E, G, nullptr, nullptr);
}

int BSP_Mat_Festigkeiten(int material, int guete, int modus, int richtung, double h, double b,
                         double *f_m, double *f_t0, double *f_c0, double *f_v, double *f_c90)
{
    return Mat_Festigkeiten(material, guete, modus, richtung, h, b, f_m, f_t0, f_c0, f_v, f_c90,
                            nullptr);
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
