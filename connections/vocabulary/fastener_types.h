#pragma once
// Fastener type codes: names in both character sets, classification predicates over fastener
// and material type codes, the screw design rule and the two-way mapping between the lines of
// the fastener-type choice list and the type codes.
//
// This part of the connection library depends on nothing above the platform layer, so that the
// material vocabulary can use it; the choice-list filling that needs the material vocabulary
// lives in connections/fastener_list.h.

// Fastener type codes.
enum Fastener_Type {
    FASTENER_OHNE_VERBUND = -2,
    FASTENER_KLEBUNG = -1,
    FASTENER_NAGEL = 0,
    FASTENER_KLAMMER = 1,
    FASTENER_HOLZSCHRAUBE_1A = 2,   // 2..10: wood screws 1A..3C
    FASTENER_SPAX_SENK_TEIL = 11,
    FASTENER_SPAX_TELLER_TEIL = 12,
    FASTENER_SPAX_SENK_VOLL = 13,
    FASTENER_ASSY_ZYLINDER = 14,
    FASTENER_ASSY_SENKFRAES = 15,
    FASTENER_SONDERNAGEL_1A = 16,   // 16..24: special nails 1A..3C
    FASTENER_RINGDUEBEL_A1 = 25,
    FASTENER_SCHEIBENDUEBEL_C1 = 26,
    FASTENER_SCHEIBENDUEBEL_C5 = 27,
    FASTENER_SCHEIBENDUEBEL_C10 = 28,
    FASTENER_STABDUEBEL = 29,
    FASTENER_BOLZEN = 30,
    FASTENER_SCHEIBENDUEBEL_B1 = 31,
    FASTENER_SCHEIBENDUEBEL_C2 = 32,
    FASTENER_SCHEIBENDUEBEL_C11 = 33,
    FASTENER_SONDERNAGEL_1D = 34,   // 34..42: special nails 1D..3F
    FASTENER_ASSY_BENUTZER = 43,
    FASTENER_SPAX_BENUTZER = 44,
    FASTENER_SIMPSON_CNA = 45,
    FASTENER_SIMPSON_CSA = 46,
};

// Number of lines of the fastener-type choice list.
constexpr int FASTENER_LIST_MAX = 20;

// Name of a type code in code page 850 (flag 0: full name; flag != 0: the short name, which drops
// class and letter of screws and special nails and names interchangeable connector pairs).
// Constant text, valid for the life of the process; "nicht definiert" for an unknown code.
const char *Get_Fastener_Type_Name(int type, int flag);
// The same texts in Windows-1252.
const char *Get_Fastener_Type_Name_1252(int type, int flag);

// Type predicates (1 or 0).
int Is_Wood_Screw(int type);
int Is_Spax_Screw(int type);
int Is_Assy_Screw(int type);
int Is_Full_Thread_Screw(int type, int assy_thread, int spax_thread);
int Has_Countersunk_Head(int type, int head);
int Is_Special_Nail(int type);
int Is_Nail(int type);
int Is_Nail_or_Screw(int type);
int Is_Pin_Fastener(int type);
int Is_Connector(int type);

// The type under which a screw is designed laterally: 30 (bolt) for d > 6.001 mm, else 0
// (nail), for the screw types 2..15, 43 and 44; every other type unchanged.
int Lateral_Design_Type(int type, double d);
// Connector pairs A1/B1, C1/C2 and C10/C11.
int Connector_Partner_Type(int type);
int Connector_Base_Type(int type);

// Material predicates over material type codes (1 or 0).
int Is_Panel_Material(int type);
int Is_Board_Material(int type);
int Is_IJoist_Material(int type);
int Is_Solid_Timber_Material(int type);
int Is_Metal_Plate_Material(int type);
int Is_Glulam_Material(int type);
int Is_LVL_Material(int type);
int Is_Solid_or_Glulam_Material(int type);

// Type code of list line `position`, whose list code is codes[position]; class and letter pick
// the wood screw or special nail. -1 for every combination that names no type, for a position
// outside 0..19 and for a null code table.
int Fastener_Type_from_List(int position, int klasse, int buchstabe, const int *codes);
// List code of a type code (class and letter written for screws and special nails; null
// pointers allowed); -1 for a type without a list line.
int Fastener_Type_to_List(int type, int *klasse, int *buchstabe);

// The type code and short-form flag behind each list code 0..19, in list-code order.
struct Fastener_List_Line {
    int type;
    int flag;
};
extern const Fastener_List_Line FASTENER_LIST_LINES[FASTENER_LIST_MAX];
