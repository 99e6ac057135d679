#include "connections/fastener_list.h"

#include "connections/vocabulary/screw_lists.h"
#include "materials/matlisten.h"
#include "materials/stegtraeger.h"
#include "nad/nadec5.h"
#include "platform/ps_list.h"

#include <cstdio>

namespace {

struct Gruppe {
    int flag;
    int von, bis;  // list codes
};
// The groups in the order the list shows them.
constexpr Gruppe GRUPPEN[] = {
    {FASTENER_LIST_NONE, 0, 0},        {FASTENER_LIST_GLUED, 1, 1},
    {FASTENER_LIST_PINS, 2, 10},       {FASTENER_LIST_DOWELS, 15, 16},
    {FASTENER_LIST_CONNECTORS, 11, 14}, {FASTENER_LIST_PARTNERS, 17, 19},
};

} // namespace

PS_List_Entry *Fill_Fastener_Type_List(int flags, int farbe, int *count, int *codes)
{
    if (!Assy_Choice_Lists_Filled())
        Init_Assy_Choice_Lists();
    if (!Spax_Choice_Lists_Filled())
        Init_Spax_Choice_Lists();
    Steico_Wall_Check(1000);
    Steico_Joist_Check(1000);
    if (!Mat_Listen_Gebaut())
        Mat_Listen_Init();

    const Mat_VM_Arbeitsliste liste = Mat_VM_Liste(0);
    int n = 0;
    if (count)
        *count = 0;
    for (int i = 0; i < liste.anzahl; ++i)
        liste.eintraege[i].color = farbe;
    for (const Gruppe &g : GRUPPEN) {
        if (!(flags & g.flag))
            continue;
        for (int code = g.von; code <= g.bis && n < liste.anzahl; ++code) {
            const char *name = Mat_VM_Name(code);
            std::snprintf(liste.texte + n * MAT_VM_TEXTLAENGE, MAT_VM_TEXTLAENGE, "%s", name ? name : "");
            if (codes)
                codes[n] = code;
            ++n;
        }
    }
    if (count)
        *count = n;
    return liste.eintraege;
}

const char *Get_Fastener_Approval_Ref(int type)
{
    static char puffer[32];
    const bool nad = EC5_NAD_Parameters != nullptr;
    const char *ref = nullptr;
    switch (type) {
    case 11:
    case 12:
        ref = ", ABZ-9.1-449";
        break;
    case 13:
        ref = nad ? ", ETA-12/0114" : ", ABZ-9.1-519";
        break;
    case 14:
    case 15:
        ref = nad ? ", ETA-11/0190" : ", Z-9.1-614";
        break;
    case 45:
    case 46:
        ref = nad ? ", ETA-04/0013" : nullptr;
        break;
    default:
        break;
    }
    if (!ref)
        return "";
    std::snprintf(puffer, sizeof puffer, "%s", ref);
    return puffer;
}
