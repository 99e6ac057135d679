// Export objects, block tags, keyed result records and their vocabulary.

#include "envui/wkeexport.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/wke_files.h"
#include "platform/wke_user.h"
#include "envui/file_numbers.h"
#include "support/memory.h"
#include "support/ptrarr.h"

namespace {

void *Export_Calloc(size_t n) { return Mem_Calloc("wkeexport", __LINE__, "null", 1, n); }
void Export_Free(void *p)
{
    if (p)
        Mem_Free("wkeexport", __LINE__, "null", p);
}
char *Export_Strdup(const char *s) { return Mem_Strdup("wkeexport", __LINE__, "null", s); }

const char OBJECT_EOC[] = "#DXP_OBJECT_EOC";
const char OBJECT_EOD[] = "#DXP_OBJECT_EOD";
const char DXP_TAG[] = "<DXP";

const char *const BLOCK_TAGS[5] = {"#DXP_??????", "#DXP_HEADER", "#DXP_EINWNCHW", "#DXP_OBJECTS",
                                   "#DXP_PARAM"};

WKEExportParam_Obj *New_Empty_Object()
{
    auto *object = (WKEExportParam_Obj *)Export_Calloc(sizeof(WKEExportParam_Obj));
    if (!object)
        return nullptr;
    Clear_WKEParam_Header(&object->header);
    Clear_WKEParam_Block(&object->block);
    return object;
}

// The built-in class data, or null for an object whose class data is not of class 1 (an
// opaque pointer of the caller is never read as class-1 data).
WKEExport_Param_Data *Param_Data_of(const WKEExportParam_Obj *object)
{
    if (!object || object->class_ops != &WKEExport_Param_Class)
        return nullptr;
    return (WKEExport_Param_Data *)object->class_data;
}

WKEExportParam_Obj *End_Object = nullptr;  // made once, kept for the whole process

}  // namespace

// ---- class 1 ----------------------------------------------------------------------------

const WKEExport_Class_Ops WKEExport_Param_Class = {1, Create_Param_Class_Data, Free_Param_Class_Data,
                                                   Read_Param_Class_Data, Write_Param_Class_Data};

void *Create_Param_Class_Data(WKEExportParam_Obj *object)
{
    if (!object)
        return nullptr;
    auto *data = (WKEExport_Param_Data *)Export_Calloc(sizeof(WKEExport_Param_Data));
    if (data)
        Clear_WKEParam_Block(&data->block);
    return data;
}

void Free_Param_Class_Data(void *class_data, const WKEExport_Class_Ops *)
{
    auto *data = (WKEExport_Param_Data *)class_data;
    if (!data)
        return;
    Free_WKEParam_Block(&data->block);
    Export_Free(data);
}

void *Read_Param_Class_Data(FILE *file, WKEExportParam_Obj *object)
{
    if (!file)
        return nullptr;
    auto *data = (WKEExport_Param_Data *)Create_Param_Class_Data(object);
    if (!data)
        return nullptr;
    if (file_numbers::Read_Int(file, &data->flags) != file_numbers::Field::ok || !file_numbers::At_Line_End(file) ||
        ((data->flags & 1) && (!file_numbers::Read_Line_End(file) || !file_numbers::Field_Follows_In_Line(file))) ||
        ((data->flags & 1) && !Read_WKEParam_Block(file, 0, 0, 0, &data->block, 1))) {
        Free_Param_Class_Data(data, &WKEExport_Param_Class);
        return nullptr;
    }
    return data;
}

int Write_Param_Class_Data(FILE *file, void *class_data, const WKEExport_Class_Ops *)
{
    auto *data = (WKEExport_Param_Data *)class_data;
    if (!file || !data)
        return 0;
    if (std::fprintf(file, "%d\n", data->flags) < 0)
        return 0;
    if ((data->flags & 1) && !Write_WKEParam_Block(file, &data->block))
        return 0;
    return 1;
}

// ---- objects ----------------------------------------------------------------------------

WKEExportParam_Obj *Create_WKEExportParam_Obj(int type, int value, int ID, const char *name,
                                              int class_number, void *class_data)
{
    WKEExportParam_Obj *object = New_Empty_Object();
    if (!object) {
        if (class_number == 1)
            Free_Param_Class_Data(class_data, &WKEExport_Param_Class);
        return nullptr;
    }
    if (class_number == 1) {
        object->class_ops = &WKEExport_Param_Class;
        object->class_data = class_data ? class_data : Create_Param_Class_Data(object);
    } else {
        object->class_data = class_data;
    }
    if (!Set_WKEParam_Header(type, value, ID, name, &object->header)) {
        Free_WKEExportParam_Obj(object);
        return nullptr;
    }
    return object;
}

void Free_WKEExportParam_Obj(WKEExportParam_Obj *object)
{
    if (!object)
        return;
    if (object->class_ops && object->class_ops->destroy)
        object->class_ops->destroy(object->class_data, object->class_ops);
    Free_WKEParam_Header(&object->header);
    Free_WKEParam_Block(&object->block);
    Export_Free(object->text);
    Export_Free(object);
}

int Set_WKEExportParam_Text(WKEExportParam_Obj *object, const char *text)
{
    if (!object)
        return 0;
    Export_Free(object->text);
    object->text = nullptr;
    if (!text)
        return 1;
    object->text = Export_Strdup(text);
    return object->text != nullptr;
}

const char *Get_WKEExportParam_Text(const WKEExportParam_Obj *object)
{
    return object ? object->text : nullptr;
}

namespace {

// Whether every text of the object reaches the file whole: checked before the first byte, so
// that a refused object leaves nothing of itself in the file.
bool Object_Texts_Fit(const WKEExportParam_Obj *object)
{
    if (!WKEParam_Header_Fits(&object->header) || !WKEParam_Block_Fits(&object->block) ||
        !TXB_Text_Fits(object->text))
        return false;
    const WKEExport_Param_Data *data = Param_Data_of(object);
    return !data || !(data->flags & 1) || WKEParam_Block_Fits(&data->block);
}

}  // namespace

int Write_WKEExportParam_Obj(FILE *file, const WKEExportParam_Obj *object)
{
    if (!file || !object)
        return 0;
    if (!Object_Texts_Fit(object))
        return 0;
    if (std::fputc('\n', file) == EOF || !Write_WKEParam_Header(file, &object->header))
        return 0;
    int word = object->class_ops ? object->class_ops->class_number : 0;
    if (object->text)
        word |= WKEEXPORT_TEXT_FLAG;
    if (std::fprintf(file, "%d\n", word) < 0 || !Write_WKEParam_Block(file, &object->block))
        return 0;
    if (object->text) {
        if (!Write_TXB_Block(file, object->text) || std::fprintf(file, "%s\n", OBJECT_EOC) < 0)
            return 0;
    }
    if (!object->class_ops)
        return 1;
    if (object->class_ops->write &&
        !object->class_ops->write(file, object->class_data, object->class_ops))
        return 0;
    if (object->class_ops->class_number != 0 && std::fprintf(file, "\n%s\n", OBJECT_EOD) < 0)
        return 0;
    return 1;
}

WKEExportParam_Obj *Read_WKEExportParam_Obj(FILE *file)
{
    if (!file)
        return nullptr;
    WKEExportParam_Obj *object = New_Empty_Object();
    if (!object)
        return nullptr;
    // The class word is the line after the header (after its comment's end tag where it has one),
    // the block's counts the line after it; the class number is below 2^16 (a word beyond it is
    // a damaged one, never an unknown class whose data would be skipped).
    int word = 0;
    if (!Read_WKEParam_Header(file, &object->header) ||
        (!object->header.comment && !file_numbers::Read_Line_End(file)) ||
        file_numbers::Read_Int_In_Line(file, &word) != file_numbers::Field::ok ||
        (word & ~WKEEXPORT_TEXT_FLAG) < 0 || (word & ~WKEEXPORT_TEXT_FLAG) > 0xFFFF ||
        !file_numbers::Read_Line_End(file) || !file_numbers::Field_Follows_In_Line(file)) {
        Free_WKEExportParam_Obj(object);
        return nullptr;
    }
    const bool has_text = (word & WKEEXPORT_TEXT_FLAG) != 0;
    word &= ~WKEEXPORT_TEXT_FLAG;
    if (!Read_WKEParam_Block(file, 0, 0, 0, &object->block, 1)) {
        Free_WKEExportParam_Obj(object);
        return nullptr;
    }
    if (has_text) {
        // The class word promises a text: without it whole and its end tag the object is damaged.
        char *text = nullptr;
        const bool whole = Read_TXB_Block_Whole(file, &text) != 0;
        const bool copied = !text || (object->text = Export_Strdup(text)) != nullptr;
        Free_Text(text);
        if (!whole || !copied || !Find_Tagged_Line(file, OBJECT_EOC, 0)) {
            Free_WKEExportParam_Obj(object);
            return nullptr;
        }
    }
    if (word == 1) {
        object->class_ops = &WKEExport_Param_Class;
        object->class_data = Read_Param_Class_Data(file, object);
    }
    // Class data that does not read whole, or no end tag after it, makes the object damaged.
    if ((word == 1 && !object->class_data) || (word != 0 && !Find_Tagged_Line(file, OBJECT_EOD, 0))) {
        Free_WKEExportParam_Obj(object);
        return nullptr;
    }
    return object;
}

WKEExportParam_Obj *Create_WKEExportObject_Header()
{
    WKEExportParam_Obj *object = Create_WKEExportParam_Obj(2, 1, 0, "WKEExportObject_Header", 0,
                                                           nullptr);
    if (!object)
        return nullptr;
    if (!Resize_WKEParam_Block(&object->block, 3, 0, 6)) {
        Free_WKEExportParam_Obj(object);
        return nullptr;
    }
    object->block.ints[0] = 1;
    object->block.ints[1] = CurOb_Application_Number();
    object->block.ints[2] = CurOb_Object_Id();
    const char *texts[6] = {CurOb_Filername(),    CurOb_Basicname(),     CurOb_Suffixname(),
                            CurOb_Programname(), CurOb_Programstring(), CurOb_Versionstring()};
    for (int i = 0; i < 6; ++i)
        if (texts[i]) {
            object->block.strings[i] = Export_Strdup(texts[i]);
            if (!object->block.strings[i]) {
                Free_WKEExportParam_Obj(object);
                return nullptr;
            }
        }
    return object;
}

int Write_WKEExportObject_Header(FILE *file, const WKEExportParam_Obj *object)
{
    if (object)
        return Write_WKEExportParam_Obj(file, object);
    WKEExportParam_Obj *made = Create_WKEExportObject_Header();
    if (!made)
        return 0;
    const int result = Write_WKEExportParam_Obj(file, made);
    Free_WKEExportParam_Obj(made);
    return result;
}

WKEExportParam_Obj *Read_WKEExportObject_Header(FILE *file)
{
    WKEExportParam_Obj *object = Read_WKEExportParam_Obj(file);
    if (!object)
        return nullptr;
    if (object->header.type != 2 || !Resize_WKEParam_Block(&object->block, 3, 0, 6)) {
        Free_WKEExportParam_Obj(object);
        return nullptr;
    }
    return object;
}

int Write_End_Of_WKEExportBlock(FILE *file, int number)
{
    if (!End_Object) {
        End_Object = Create_WKEExportParam_Obj(1, number, -1, "End_Of_WKEExportBlock", 0, nullptr);
        if (!End_Object)
            return 0;
    }
    End_Object->header.value = number;
    if (!file)
        return 0;
    return Write_WKEExportParam_Obj(file, End_Object);
}

WKEExportParam_Obj *Find_WKEExportParam_Obj_By_ID(int type, int ID, const PtrArr *collection)
{
    const int n = PtrArr_count(collection);
    for (int i = 0; i < n; ++i) {
        auto *object = (WKEExportParam_Obj *)PtrArr_get(collection, i);
        if (object && object->header.type == type && object->header.ID == ID)
            return object;
    }
    return nullptr;
}

WKEExportParam_Obj *Find_WKEExportParam_Obj(const int key[2], const PtrArr *collection)
{
    if (!key)
        return nullptr;
    WKEExportParam_Obj *object = Find_WKEExportParam_Obj_By_ID(key[1], key[0], collection);
    if (!object)
        std::printf("Find_WKEExportParam_Obj: (type=%d, ID=%d) nicht gefunden\n", key[1], key[0]);
    return object;
}

int Get_Typed_Int(const WKEExportParam_Obj *object, int type, int index)
{
    if (!object || !object->class_data || object->header.type != type)
        return 0;
    return Get_WKEParam_Int(&object->block, index);
}

double Get_Typed_Double(const WKEExportParam_Obj *object, int type, int index)
{
    if (!object || !object->class_data || object->header.type != type)
        return 0.0;
    return Get_WKEParam_Double(&object->block, index);
}

const char *Get_Typed_String(const WKEExportParam_Obj *object, int type, int index)
{
    if (!object || !object->class_data || object->header.type != type)
        return Get_WKEParam_String(nullptr, 0);
    return Get_WKEParam_String(&object->block, index);
}

int Get_WKEExportParam_Int2(const WKEExportParam_Obj *object)
{
    if (!object || (object->header.type != 3 && object->header.type != 4))
        return 0;
    return Get_WKEParam_Int(&object->block, 2);
}

// ---- block tags ---------------------------------------------------------------------------

const char *DXP_Block_Tag_Name(unsigned index) { return BLOCK_TAGS[index > 4 ? 0 : index]; }

int Write_DXP_Block_Tag(FILE *file, unsigned index)
{
    return file && std::fprintf(file, "\n%s\n", DXP_Block_Tag_Name(index)) >= 0;
}

int Find_DXP_Block_Tag(FILE *file, unsigned index, int from_start)
{
    return Find_Tagged_Line(file, DXP_Block_Tag_Name(index), from_start);
}

// ---- keyed records ------------------------------------------------------------------------

int Write_DXP_Tag(FILE *file) { return file && std::fprintf(file, "\n%s\n", DXP_TAG) >= 0; }

int Find_DXP_Tag(FILE *file, int from_start) { return Find_Tagged_Line(file, DXP_TAG, from_start); }

int Write_DXP_Keys(FILE *file, const int keys[DXP_KEY_COUNT])
{
    if (!file || !keys)
        return 0;
    for (int i = 0; i < DXP_KEY_COUNT; ++i)
        if (std::fprintf(file, "%s%d", i == 0 ? "" : "|", keys[i]) < 0)
            return 0;
    return std::fputc('\n', file) != EOF;
}

namespace {

// One key as "%d" reads it (blanks, a sign, digits), but a number beyond the int range is no
// key: it is refused, never wrapped into another key.
bool Read_Key_Number(FILE *file, int *number)
{
    int c = std::fgetc(file);
    while (c != EOF && std::isspace(c))
        c = std::fgetc(file);
    const bool negative = c == '-';
    if (c == '-' || c == '+')
        c = std::fgetc(file);
    long long value = 0;
    int digits = 0;
    for (; c != EOF && std::isdigit(c); c = std::fgetc(file), ++digits) {
        value = value * 10 + (c - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            return false;
    }
    if (c != EOF)
        std::ungetc(c, file);
    if (digits == 0)
        return false;
    value = negative ? -value : value;
    if (value < INT_MIN || value > INT_MAX)
        return false;
    *number = static_cast<int>(value);
    return true;
}

}  // namespace

int Read_DXP_Keys(FILE *file, int keys[DXP_KEY_COUNT])
{
    if (!keys)
        return 0;
    for (int i = 0; i < DXP_KEY_COUNT; ++i)
        keys[i] = -1;
    if (!file)
        return 0;
    for (int i = 0; i < DXP_KEY_COUNT; ++i) {
        int number = 0;
        if (!Read_Key_Number(file, &number))
            return 0;
        const int next_byte = std::fgetc(file);
        if (next_byte == EOF)
            return 0;
        const char after = static_cast<char>(next_byte);
        keys[i] = number;
        // The line ends with LF or CR LF.
        if (after == '\r') {
            const int next = std::fgetc(file);
            if (next == '\n' || next == EOF)
                return 1;
            std::ungetc(next, file);
            return 0;
        }
        if (after == '\n')
            return 1;
        if (after != '|')
            return 0;
    }
    Skip_Rest_of_Line(file);
    return 1;
}

namespace {

// The keys line of a keyed record as its writer writes it: the seven keys, each a whole int, with
// "|" between them and nothing else on the line. A line end or blank in a key's place, or a digit
// in a separator's place, is a damaged line, never fewer keys or two keys joined.
bool Read_Written_Keys(FILE *file, int keys[DXP_KEY_COUNT], bool *cr_lf)
{
    for (int i = 0; i < DXP_KEY_COUNT; ++i)
        keys[i] = -1;
    std::string line;
    if (!file_numbers::Read_Line(file, &line, 16 * DXP_KEY_COUNT, cr_lf))
        return false;
    size_t at = 0;
    for (int i = 0; i < DXP_KEY_COUNT; ++i) {
        const size_t end = i + 1 < DXP_KEY_COUNT ? line.find('|', at) : line.size();
        if (end == std::string::npos || !file_numbers::Parse_Int(line.substr(at, end - at), &keys[i]))
            return false;
        at = end + 1;
    }
    return true;
}

}  // namespace

int Get_DXP_Key(const int *keys, unsigned index)
{
    if (!keys || index > 6)
        return 0;
    return keys[index];
}

int Match_DXP_Keys(const int *record_keys, const int *pattern_keys)
{
    if (!record_keys)
        return 0;
    if (!pattern_keys)
        return 1;
    for (int i = 0; i < DXP_KEY_COUNT; ++i)
        if (pattern_keys[i] != -1 && pattern_keys[i] != record_keys[i])
            return 0;
    return 1;
}

int Write_DXP_Key_Record(FILE *file, const DXP_Key_Record *record)
{
    if (!file || !record)
        return 0;
    return Write_DXP_Tag(file) && Write_DXP_Keys(file, record->keys) &&
           Write_WKEParam_Block(file, &record->block);
}

int Read_DXP_Key_Record(FILE *file, const int *pattern, DXP_Key_Record *record)
{
    if (!file || !record)
        return 0;
    bool cr_lf = false;
    for (;;) {
        if (!Find_DXP_Tag(file, 0))
            return 0;
        if (!Read_Written_Keys(file, record->keys, &cr_lf))
            return 0;
        if (Match_DXP_Keys(record->keys, pattern))
            break;
    }
    // The record's earlier block is released, so reading into a used record does not leak. The
    // block's counts are the line after the keys; behind its last line the writer puts the empty
    // line before the next tag, or the file ends: a line of the record cut in two is refused,
    // never read as a shorter number with its rest left behind. That empty line ends as the keys
    // line does (a digit turned CR before an LF made a shorter last key).
    Free_WKEParam_Block(&record->block);
    const int first = std::fgetc(file);
    if (first != EOF)
        std::ungetc(first, file);
    if (first == ' ' || first == '\t' || first == '\n' || first == '\r' ||
        !Read_WKEParam_Block(file, 0, 0, 0, &record->block, 1))
        return 0;
    const int last_line_end = std::fgetc(file);
    if (last_line_end != EOF)
        std::ungetc(last_line_end, file);
    if (last_line_end != EOF && last_line_end != (cr_lf ? '\r' : '\n'))
        return 0;
    if (!file_numbers::Read_Line_End(file))
        return 0;
    const int empty_line_end = std::fgetc(file);
    if (empty_line_end != EOF)
        std::ungetc(empty_line_end, file);
    return empty_line_end == EOF || empty_line_end == (cr_lf ? '\r' : '\n') ? 1 : 0;
}

void Init_DXP_Key_Record(DXP_Key_Record *record)
{
    if (!record)
        return;
    for (int &key : record->keys)
        key = -1;
    Clear_WKEParam_Block(&record->block);
}

int Resize_DXP_Key_Record(DXP_Key_Record *record, int nInt, int nDouble, int nString)
{
    return record ? Resize_WKEParam_Block(&record->block, nInt, nDouble, nString) : 0;
}

void Free_DXP_Key_Record(DXP_Key_Record *record)
{
    if (record)
        Free_WKEParam_Block(&record->block);
}

DXP_Result_Record *New_DXP_Result_Record()
{
    auto *record = (DXP_Result_Record *)Export_Calloc(sizeof(DXP_Result_Record));
    Init_DXP_Result_Record(record);
    return record;
}

void Init_DXP_Result_Record(DXP_Result_Record *record)
{
    if (!record)
        return;
    Init_DXP_Key_Record(&record->record);
    record->components = nullptr;
}

int Resize_DXP_Result_Record(DXP_Result_Record *record, int nInt, int nDouble, int nString)
{
    return record ? Resize_DXP_Key_Record(&record->record, nInt, nDouble, nString) : 0;
}

void Free_DXP_Result_Block(DXP_Result_Record *record)
{
    if (record)
        Free_DXP_Key_Record(&record->record);
}

void Delete_DXP_Result_Record(DXP_Result_Record *record)
{
    if (!record)
        return;
    Free_DXP_Result_Block(record);
    Export_Free(record);
}

int Get_DXP_Int(const DXP_Key_Record *record, int index)
{
    return record ? Get_WKEParam_Int(&record->block, index) : 0;
}

double Get_DXP_Double(const DXP_Key_Record *record, int index)
{
    return record ? Get_WKEParam_Double(&record->block, index) : 0.0;
}

const char *Get_DXP_String(const DXP_Key_Record *record, int index)
{
    return Get_WKEParam_String(record ? &record->block : nullptr, index);
}

// ---- result components --------------------------------------------------------------------

const Result_Components LMN_Result_Components = {
    2,
    13,
    {{"ul", "mm", 0},
     {"um", "mm", 1},
     {"un", "mm", 2},
     {"vl", "\x89", 3},
     {"vm", "\x89", 4},
     {"vn", "\x89", 5},
     {"N", "kN", 6},
     {"V\xC1", "kN", 7},
     {"V\xD3", "kN", 8},
     {"T", "kN/m", 9},
     {"M\xC1", "kN/m", 10},
     {"M\xD3", "kN/m", 11},
     {"kmod", "-", 24}}};

const Result_Components RST_Result_Components = {
    2,
    13,
    {{"ur", "mm", 12},
     {"us", "mm", 13},
     {"ut", "mm", 14},
     {"vr", "\x89", 15},
     {"vs", "\x89", 16},
     {"vt", "\x89", 17},
     {"APr", "kN", 18},
     {"APs", "kN", 19},
     {"APt", "kN", 20},
     {"AMr", "kN/m", 21},
     {"AMs", "kN/m", 22},
     {"AMt", "kN/m", 23},
     {"kmod", "-", 24}}};

const Result_Components *Result_Component_Table(int kind)
{
    switch (kind) {
    case 0:
    case 2:
        return &LMN_Result_Components;
    case 1:
    case 3:
        return &RST_Result_Components;
    default:
        return nullptr;
    }
}

const Result_Components *Result_Component_Table_of(const DXP_Result_Record *record)
{
    return record ? Result_Component_Table(record->record.keys[6]) : nullptr;
}

int Find_Result_Component_Index(const Result_Components *table, int key)
{
    if (!table)
        return -1;
    for (int i = 0; i < table->count && i < 13; ++i)
        if (table->entries[i].key == key)
            return i;
    return -1;
}

const Result_Component *Find_Result_Component(const Result_Components *table, int key)
{
    const int i = Find_Result_Component_Index(table, key);
    return i < 0 ? nullptr : &table->entries[i];
}

int Get_Result_Components(const DXP_Result_Record *record, const int *keys, int count,
                          double *values)
{
    if (!values)
        return 0;
    if (!record) {
        for (int i = 0; i < count; ++i)
            values[i] = 0.0;
        return 0;
    }
    const Result_Components *table =
        record->components ? record->components : Result_Component_Table_of(record);
    if (!table && keys) {
        for (int i = 0; i < count; ++i)
            values[i] = 0.0;
        return 0;
    }
    for (int i = 0; i < count; ++i) {
        if (keys) {
            const int at = Find_Result_Component_Index(table, keys[i]);
            values[i] = at < 0 ? 0.0 : Get_WKEParam_Double(&record->record.block, at);
        } else {
            values[i] = Get_WKEParam_Double(&record->record.block, i);
        }
    }
    return 1;
}

double Get_Result_Kmod(const DXP_Result_Record *record)
{
    if (!record || (record->record.keys[6] != 2 && record->record.keys[6] != 3))
        return 0.0;
    return Get_WKEParam_Double(&record->record.block, 12);
}

int Get_Result_First_Int(const DXP_Result_Record *record)
{
    if (!record || (record->record.keys[6] != 2 && record->record.keys[6] != 3))
        return 0;
    return Get_WKEParam_Int(&record->record.block, 0);
}

// ---- coordinate system and class values -------------------------------------------------------

int Get_Coordinate_System(const WKEExportParam_Obj *object, DXP_Coordinate_System *system,
                          int kind, int transpose)
{
    if (!system)
        return 0;
    for (int i = 0; i < 3; ++i) {
        system->origin[i] = 0.0;
        for (int j = 0; j < 3; ++j)
            system->axis[i][j] = i == j ? 1.0 : 0.0;
    }
    if (!object)
        return 0;
    const WKEParam_Block *b = &object->block;
    if (object->header.type == 3) {
        for (int i = 0; i < 3; ++i)
            system->origin[i] = Get_WKEParam_Double(b, 1 + i);
        const double angle = Get_WKEParam_Double(b, 13);
        const double c = std::cos(angle), s = std::sin(angle);
        const bool turned = std::fabs(angle) > 1e-10;
        if (kind == 2) {
            if (turned) {
                system->axis[1][0] = 0.0, system->axis[1][1] = c, system->axis[1][2] = s;
                system->axis[2][0] = 0.0, system->axis[2][1] = -s, system->axis[2][2] = c;
            }
        } else {
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j)
                    system->axis[i][j] = Get_WKEParam_Double(b, 4 + 3 * i + j);
            if (kind == 1 && turned)
                for (auto &a : system->axis) {
                    const double y = a[1], z = a[2];
                    a[1] = c * y - s * z;
                    a[2] = s * y + c * z;
                }
        }
    } else if (object->header.type == 4) {
        for (int i = 0; i < 3; ++i)
            system->origin[i] = Get_WKEParam_Double(b, i);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                system->axis[i][j] = Get_WKEParam_Double(b, 3 + 3 * i + j);
    }
    if (transpose == 1)
        for (int i = 0; i < 3; ++i)
            for (int j = i + 1; j < 3; ++j) {
                const double t = system->axis[i][j];
                system->axis[i][j] = system->axis[j][i];
                system->axis[j][i] = t;
            }
    return 1;
}

int Get_Class_Values(const WKEExportParam_Obj *object, DXP_Class_Values *values)
{
    if (!values)
        return 0;
    for (int &v : values->ints)
        v = 0;
    for (double &v : values->doubles)
        v = 0.0;
    values->text = nullptr;
    const WKEExport_Param_Data *data = Param_Data_of(object);
    if (!data)
        return 0;
    if (object->header.type == 3 && (data->flags & 1)) {
        Gather_WKEParam_Block(&data->block, values->ints, nullptr, 5, values->doubles, nullptr, 8,
                              nullptr, nullptr, 0);
        values->text = Get_WKEParam_String(&data->block, 0);
    }
    return 1;
}

int Set_Class_Values(WKEExportParam_Obj *object, const DXP_Class_Values *values)
{
    WKEExport_Param_Data *data = Param_Data_of(object);
    if (!data || object->header.type != 3)
        return 0;
    static const int zero_ints[5] = {0, 0, 0, 0, 0};
    static const double zero_doubles[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    const char *text[1] = {nullptr};
    if (values) {
        data->flags |= 1;
        text[0] = values->text;
        return Scatter_WKEParam_Block(&data->block, values->ints, nullptr, 5, nullptr,
                                      values->doubles, nullptr, 8, nullptr, text, nullptr, 1,
                                      nullptr);
    }
    data->flags &= ~1;
    return Scatter_WKEParam_Block(&data->block, zero_ints, nullptr, 5, nullptr, zero_doubles,
                                  nullptr, 8, nullptr, text, nullptr, 1, nullptr);
}
