#include "connections/vocabulary/fastener_types.h"

#include <cmath>

namespace {

constexpr const char *NICHT_DEFINIERT = "nicht definiert";

// Names of the codes -2..46: full name and short name, code page 850 and Windows-1252. The
// escapes are split from the following letters so that they stay two hex digits.
struct Names {
    const char *full850, *short850, *full1252, *short1252;
};

#define SAME(text) {text, text, text, text}

constexpr Names NAMES[] = {
    SAME("ohne Verbund"),                 // -2
    SAME("Klebeverbindung"),              // -1
    SAME("Nagel"),                        // 0
    SAME("Klammer"),                      // 1
    {"Schraube 1A", "Holzschraube", "Schraube 1A", "Holzschraube"},
    {"Schraube 1B", "Holzschraube", "Schraube 1B", "Holzschraube"},
    {"Schraube 1C", "Holzschraube", "Schraube 1C", "Holzschraube"},
    {"Schraube 2A", "Holzschraube", "Schraube 2A", "Holzschraube"},
    {"Schraube 2B", "Holzschraube", "Schraube 2B", "Holzschraube"},
    {"Schraube 2C", "Holzschraube", "Schraube 2C", "Holzschraube"},
    {"Schraube 3A", "Holzschraube", "Schraube 3A", "Holzschraube"},
    {"Schraube 3B", "Holzschraube", "Schraube 3B", "Holzschraube"},
    {"Schraube 3C", "Holzschraube", "Schraube 3C", "Holzschraube"},
    SAME("SPAX Senkkopf Teilgewinde"),    // 11
    SAME("SPAX Tellerkopf Teilgewinde"),  // 12
    SAME("SPAX Senkkopf Vollgewinde"),    // 13
    SAME("ASSY-plus VG Zylinderkopf"),    // 14
    {"ASSY-plus VG Senkfr\x84" "st.kopf", "ASSY-plus VG Senkfr\x84" "st.kopf",
     "ASSY-plus VG Senkfr\xE4" "st.kopf", "ASSY-plus VG Senkfr\xE4" "st.kopf"},  // 15
    {"Sondernagel 1A", "Sondernagel", "Sondernagel 1A", "Sondernagel"},
    {"Sondernagel 1B", "Sondernagel", "Sondernagel 1B", "Sondernagel"},
    {"Sondernagel 1C", "Sondernagel", "Sondernagel 1C", "Sondernagel"},
    {"Sondernagel 2A", "Sondernagel", "Sondernagel 2A", "Sondernagel"},
    {"Sondernagel 2B", "Sondernagel", "Sondernagel 2B", "Sondernagel"},
    {"Sondernagel 2C", "Sondernagel", "Sondernagel 2C", "Sondernagel"},
    {"Sondernagel 3A", "Sondernagel", "Sondernagel 3A", "Sondernagel"},
    {"Sondernagel 3B", "Sondernagel", "Sondernagel 3B", "Sondernagel"},
    {"Sondernagel 3C", "Sondernagel", "Sondernagel 3C", "Sondernagel"},
    {"Ringd\x81" "bel A1", "Ringd\x81" "bel A1/B1", "Ringd\xFC" "bel A1", "Ringd\xFC" "bel A1/B1"},
    {"Scheibend\x81" "bel C1", "Scheibend\x81" "bel C1/C2", "Scheibend\xFC" "bel C1",
     "Scheibend\xFC" "bel C1/C2"},
    {"Scheibend\x81" "bel C5", "Scheibend\x81" "bel C5", "Scheibend\xFC" "bel C5",
     "Scheibend\xFC" "bel C5"},
    {"Scheibend\x81" "bel C10", "Scheibend\x81" "bel C10/C11", "Scheibend\xFC" "bel C10",
     "Scheibend\xFC" "bel C10/C11"},
    {"Stabd\x81" "bel", "Stabd\x81" "bel", "Stabd\xFC" "bel", "Stabd\xFC" "bel"},  // 29
    SAME("Bolzen"),                       // 30
    {"Scheibend\x81" "bel B1", "Scheibend\x81" "bel B1/A1", "Scheibend\xFC" "bel B1",
     "Scheibend\xFC" "bel B1/A1"},
    {"Scheibend\x81" "bel C2", "Scheibend\x81" "bel C2/C1", "Scheibend\xFC" "bel C2",
     "Scheibend\xFC" "bel C2/C1"},
    {"Scheibend\x81" "bel C11", "Scheibend\x81" "bel C11/C10", "Scheibend\xFC" "bel C11",
     "Scheibend\xFC" "bel C11/C10"},
    {"Sondernagel 1D", "Sondernagel", "Sondernagel 1D", "Sondernagel"},
    {"Sondernagel 1E", "Sondernagel", "Sondernagel 1E", "Sondernagel"},
    {"Sondernagel 1F", "Sondernagel", "Sondernagel 1F", "Sondernagel"},
    {"Sondernagel 2D", "Sondernagel", "Sondernagel 2D", "Sondernagel"},
    {"Sondernagel 2E", "Sondernagel", "Sondernagel 2E", "Sondernagel"},
    {"Sondernagel 2F", "Sondernagel", "Sondernagel 2F", "Sondernagel"},
    {"Sondernagel 3D", "Sondernagel", "Sondernagel 3D", "Sondernagel"},
    {"Sondernagel 3E", "Sondernagel", "Sondernagel 3E", "Sondernagel"},
    {"Sondernagel 3F", "Sondernagel", "Sondernagel 3F", "Sondernagel"},
    SAME("ASSY benutzerdefiniert"),       // 43
    SAME("SPAX benutzerdefiniert"),       // 44
    SAME("Simpson CNA"),                  // 45
    SAME("Simpson CSA"),                  // 46
};

#undef SAME

constexpr int FIRST_CODE = -2;
constexpr int NAME_COUNT = static_cast<int>(sizeof NAMES / sizeof NAMES[0]);
static_assert(NAME_COUNT == 49, "one name entry per code -2..46");

const Names *names_of(int type)
{
    if (type < FIRST_CODE || type >= FIRST_CODE + NAME_COUNT)
        return nullptr;
    return &NAMES[type - FIRST_CODE];
}

// Special nails 16..24, 34..42, 45 and 46 as bits over (type - 16).
constexpr unsigned SPECIAL_NAIL_MASK = 0x67FC01FFu;

bool in(int v, int lo, int hi) { return v >= lo && v <= hi; }

} // namespace

const Fastener_List_Line FASTENER_LIST_LINES[FASTENER_LIST_MAX] = {
    {-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 1},   {11, 1}, {12, 1}, {13, 1}, {14, 1}, {15, 1},
    {16, 1}, {25, 1}, {26, 1}, {27, 1}, {28, 1}, {29, 1}, {30, 1}, {31, 1}, {32, 1}, {33, 1},
};

const char *Get_Fastener_Type_Name(int type, int flag)
{
    const Names *n = names_of(type);
    if (!n)
        return NICHT_DEFINIERT;
    return flag ? n->short850 : n->full850;
}

const char *Get_Fastener_Type_Name_1252(int type, int flag)
{
    const Names *n = names_of(type);
    if (!n)
        return NICHT_DEFINIERT;
    return flag ? n->short1252 : n->full1252;
}

int Is_Wood_Screw(int type) { return in(type, 2, 10); }

int Is_Spax_Screw(int type) { return type == 11 || type == 12 || type == 13 || type == 44; }

int Is_Assy_Screw(int type) { return type == 14 || type == 15 || type == 43; }

int Is_Full_Thread_Screw(int type, int assy_thread, int spax_thread)
{
    if (type == 13 || type == 14 || type == 15)
        return 1;
    if (type == 43)
        return in(assy_thread, 1, 3);
    if (type == 44)
        return spax_thread == 1 || spax_thread == 2;
    return 0;
}

int Has_Countersunk_Head(int type, int head)
{
    if (type == 11 || type == 13 || type == 15)
        return 1;
    if (type == 43)
        return static_cast<unsigned>(head) <= 3u;
    if (type == 44)
        return head == 2 || head == 4;
    return 0;
}

int Is_Special_Nail(int type)
{
    if (type < 16 || type > 46)  // tested before subtracting: no overflow at the int limits
        return 0;
    return (SPECIAL_NAIL_MASK >> (type - 16)) & 1u;
}

int Is_Nail(int type) { return type == 0 || Is_Special_Nail(type); }

int Is_Nail_or_Screw(int type) { return type == 0 || in(type, 2, 24) || in(type, 34, 46); }

int Is_Pin_Fastener(int type) { return in(type, 0, 24) || in(type, 34, 46); }

int Is_Connector(int type) { return in(type, 25, 28) || in(type, 31, 33); }

int Lateral_Design_Type(int type, double d)
{
    if (in(type, 2, 15) || type == 43 || type == 44)
        return d > 6.001 ? 30 : 0;  // a NaN diameter compares false: nail
    return type;
}

int Connector_Partner_Type(int type)
{
    switch (type) {
    case 25: return 31;
    case 26: return 32;
    case 28: return 33;
    default: return type;
    }
}

int Connector_Base_Type(int type)
{
    switch (type) {
    case 31: return 25;
    case 32: return 26;
    case 33: return 28;
    default: return type;
    }
}

int Is_Panel_Material(int type)
{
    return in(type, -13, -10) || in(type, 4, 11) || type == 18 || type == 19;
}

int Is_Board_Material(int type)
{
    return type == 4 || type == 5 || type == 7 || type == 8 || type == 9;
}

int Is_IJoist_Material(int type) { return type == -13 || type == -12; }

int Is_Solid_Timber_Material(int type) { return type == 0 || type == 1 || type == -10; }

int Is_Metal_Plate_Material(int type) { return type == 12 || type == 16; }

int Is_Glulam_Material(int type) { return type == 2 || type == 3; }

int Is_LVL_Material(int type)
{
    return type == -11 || type == 10 || type == 11 || type == 17 || type == 18 || type == 19;
}

int Is_Solid_or_Glulam_Material(int type) { return in(type, 0, 3) || type == -10; }

int Fastener_Type_from_List(int position, int klasse, int buchstabe, const int *codes)
{
    if (!codes || position < 0 || position >= FASTENER_LIST_MAX)
        return -1;
    const int code = codes[position];
    switch (code) {
    case 0: return -2;
    case 2: return 0;
    case 3: return 1;
    case 4:
        if (in(klasse, 0, 2) && in(buchstabe, 0, 2))
            return 2 + 3 * klasse + buchstabe;
        return -1;
    case 10:
        if (in(klasse, 0, 2) && in(buchstabe, 0, 2))
            return 16 + 3 * klasse + buchstabe;
        if (in(klasse, 1, 3) && in(buchstabe, 3, 5))
            return 34 + 3 * (klasse - 1) + (buchstabe - 3);
        return -1;
    case 15: return 29;
    case 16: return 30;
    default: break;
    }
    if (in(code, 5, 9))
        return code + 6;   // 11..15
    if (in(code, 11, 14))
        return code + 14;  // 25..28
    if (in(code, 17, 19))
        return code + 14;  // 31..33
    return -1;
}

int Fastener_Type_to_List(int type, int *klasse, int *buchstabe)
{
    auto set = [&](int k, int b) {
        if (klasse)
            *klasse = k;
        if (buchstabe)
            *buchstabe = b;
    };
    if (type == -2)
        return 0;
    if (type == -1)
        return 1;
    if (type == 0)
        return 2;
    if (type == 1)
        return 3;
    if (in(type, 2, 10)) {
        set((type - 2) / 3, (type - 2) % 3);
        return 4;
    }
    if (in(type, 11, 15))
        return type - 6;
    if (in(type, 16, 24)) {
        set((type - 16) / 3, (type - 16) % 3);
        return 10;
    }
    if (in(type, 34, 42)) {
        set((type - 34) / 3 + 1, (type - 34) % 3 + 3);
        return 10;
    }
    if (in(type, 25, 33))
        return type - 14;
    return -1;
}
