#pragma once
// Export objects and keyed result records: the pieces of the exchange files in which the maker's
// programs hand structured results to each other. An object is a parameter header, a parameter
// block, an optional free text and optional class data; keyed records carry seven keys and a
// block under the tag "<DXP". Files are opened and closed by the callers; every routine works at
// the stream's current position.

#include <cstdio>

#include "envui/wkeparam.h"

struct PtrArr;
struct WKEExportParam_Obj;

struct WKEExport_Class_Ops {
    int class_number;  // written into the class word; 0: no class data follows
    void *(*create)(WKEExportParam_Obj *object);
    void (*destroy)(void *class_data, const WKEExport_Class_Ops *table);
    void *(*read)(FILE *file, WKEExportParam_Obj *object);
    int (*write)(FILE *file, void *class_data, const WKEExport_Class_Ops *table);
};

struct WKEExportParam_Obj {
    WKEParam_Header header;
    WKEParam_Block block;
    const WKEExport_Class_Ops *class_ops;  // null: no class
    void *class_data;  // owned when class_ops is set, else an opaque pointer of the caller
    char *text;        // owned free text, or null
};

// The class data of the one built-in class (number 1).
struct WKEExport_Param_Data {
    int flags;  // bit 0: a parameter block follows
    WKEParam_Block block;
};

extern const WKEExport_Class_Ops WKEExport_Param_Class;

void *Create_Param_Class_Data(WKEExportParam_Obj *object);
void Free_Param_Class_Data(void *class_data, const WKEExport_Class_Ops *table);
void *Read_Param_Class_Data(FILE *file, WKEExportParam_Obj *object);
int Write_Param_Class_Data(FILE *file, void *class_data, const WKEExport_Class_Ops *table);

// The flag of the class word that says a free text follows the block.
constexpr int WKEEXPORT_TEXT_FLAG = 0x10000000;

// ---- objects ------------------------------------------------------------------------------
WKEExportParam_Obj *Create_WKEExportParam_Obj(int type, int value, int ID, const char *name,
                                              int class_number, void *class_data);
void Free_WKEExportParam_Obj(WKEExportParam_Obj *object);
int Set_WKEExportParam_Text(WKEExportParam_Obj *object, const char *text);
const char *Get_WKEExportParam_Text(const WKEExportParam_Obj *object);
int Write_WKEExportParam_Obj(FILE *file, const WKEExportParam_Obj *object);
WKEExportParam_Obj *Read_WKEExportParam_Obj(FILE *file);

WKEExportParam_Obj *Create_WKEExportObject_Header();
int Write_WKEExportObject_Header(FILE *file, const WKEExportParam_Obj *object);
WKEExportParam_Obj *Read_WKEExportObject_Header(FILE *file);
int Write_End_Of_WKEExportBlock(FILE *file, int number);

// key[0] is the ID, key[1] the type; the collection holds WKEExportParam_Obj pointers.
WKEExportParam_Obj *Find_WKEExportParam_Obj(const int key[2], const PtrArr *collection);
WKEExportParam_Obj *Find_WKEExportParam_Obj_By_ID(int type, int ID, const PtrArr *collection);

int Get_Typed_Int(const WKEExportParam_Obj *object, int type, int index);
double Get_Typed_Double(const WKEExportParam_Obj *object, int type, int index);
const char *Get_Typed_String(const WKEExportParam_Obj *object, int type, int index);
int Get_WKEExportParam_Int2(const WKEExportParam_Obj *object);

// ---- block tags -----------------------------------------------------------------------------
const char *DXP_Block_Tag_Name(unsigned index);
int Write_DXP_Block_Tag(FILE *file, unsigned index);
int Find_DXP_Block_Tag(FILE *file, unsigned index, int from_start);

// ---- keyed records --------------------------------------------------------------------------
constexpr int DXP_KEY_COUNT = 7;

struct DXP_Key_Record {
    int keys[DXP_KEY_COUNT];  // -1: unset (in a pattern: matches anything)
    WKEParam_Block block;
};

struct Result_Component {
    const char *name;
    const char *unit;
    int key;
};

struct Result_Components {
    int version;  // 2; not read
    int count;    // 13
    Result_Component entries[13];
};

extern const Result_Components LMN_Result_Components;
extern const Result_Components RST_Result_Components;

struct DXP_Result_Record {
    DXP_Key_Record record;
    const Result_Components *components;  // takes precedence over the seventh key
};

int Write_DXP_Tag(FILE *file);
int Find_DXP_Tag(FILE *file, int from_start);
int Write_DXP_Keys(FILE *file, const int keys[DXP_KEY_COUNT]);
// A key beyond the int range refuses the line (0), as any other byte that is no key does.
int Read_DXP_Keys(FILE *file, int keys[DXP_KEY_COUNT]);
int Get_DXP_Key(const int *keys, unsigned index);
int Match_DXP_Keys(const int *record_keys, const int *pattern_keys);
int Write_DXP_Key_Record(FILE *file, const DXP_Key_Record *record);
int Read_DXP_Key_Record(FILE *file, const int *pattern, DXP_Key_Record *record);
void Init_DXP_Key_Record(DXP_Key_Record *record);
int Resize_DXP_Key_Record(DXP_Key_Record *record, int nInt, int nDouble, int nString);
void Free_DXP_Key_Record(DXP_Key_Record *record);

DXP_Result_Record *New_DXP_Result_Record();
void Init_DXP_Result_Record(DXP_Result_Record *record);
int Resize_DXP_Result_Record(DXP_Result_Record *record, int nInt, int nDouble, int nString);
void Free_DXP_Result_Block(DXP_Result_Record *record);
void Delete_DXP_Result_Record(DXP_Result_Record *record);

int Get_DXP_Int(const DXP_Key_Record *record, int index);
double Get_DXP_Double(const DXP_Key_Record *record, int index);
const char *Get_DXP_String(const DXP_Key_Record *record, int index);

const Result_Components *Result_Component_Table(int kind);
const Result_Components *Result_Component_Table_of(const DXP_Result_Record *record);
int Find_Result_Component_Index(const Result_Components *table, int key);
const Result_Component *Find_Result_Component(const Result_Components *table, int key);
int Get_Result_Components(const DXP_Result_Record *record, const int *keys, int count,
                          double *values);
double Get_Result_Kmod(const DXP_Result_Record *record);
int Get_Result_First_Int(const DXP_Result_Record *record);

// ---- coordinate system and class values -------------------------------------------------------
struct DXP_Coordinate_System {
    double origin[3];
    double axis[3][3];
};

struct DXP_Class_Values {
    int ints[5];
    double doubles[8];
    const char *text;  // borrowed from the class data
};

int Get_Coordinate_System(const WKEExportParam_Obj *object, DXP_Coordinate_System *system,
                          int kind, int transpose);
int Get_Class_Values(const WKEExportParam_Obj *object, DXP_Class_Values *values);
int Set_Class_Values(WKEExportParam_Obj *object, const DXP_Class_Values *values);
