#include "materials/materialtyp.h"

int Mat_hat_Belastungsrichtung(int typ)
{
    switch (typ) {
    case MAT_STEICO_GLVL:
    case MAT_KERTO_S:
    case MAT_KERTO_Q:
    case MAT_BAUBUCHE_PLATTE:
    case MAT_STEICO_LVL:
        return 1;
    default:
        return 0;
    }
}
