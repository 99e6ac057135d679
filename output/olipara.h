#pragma once
// Paragraph-record layer: the "#SHOWPARA" blocks of the output list.
//
// The layer keeps a current paragraph parameter record (style, spacing, indents, tab stops),
// compares it with the record last written and writes a new record only when something
// changed, chaining paragraph groups into one block. Everything goes through the formatted-write
// entry of the registered stream-function table (WKE_STDIO_FCT). Module state, one instance per
// process, not reentrant; the layer never holds a file between calls.

#include <cstdint>
#include <cstdio>

// Caption and tab call-backs: write into the file; non-zero for success.
using OliParaWriter = int (*)(FILE *file, int user_value);

// Parameter record; written field by field, compared as a whole.
struct OliParaRecord {
    uint32_t flags;
    OliParaWriter caption1;
    OliParaWriter caption2;
    int style;
    double space_before;  // cm
    double value_a;
    int space_kind;
    int value_a_kind;
    double left_indent;   // cm
    double right_indent;  // cm
    int left_kind;
    int right_kind;
    double factor;
    int pair[2];
    OliParaWriter tab_writer;
    int user_value;
};

// Separator record between two paragraph groups and at the end of a block.
struct OliParaEndRecord {
    uint32_t flags;
    double value;  // cm
    int kind;
};

// Flag bits of the parameter record.
constexpr uint32_t OLI_PARA_CAPTION1 = 0x1;
constexpr uint32_t OLI_PARA_CAPTION2 = 0x2;
constexpr uint32_t OLI_PARA_SPACE = 0x10;
constexpr uint32_t OLI_PARA_INDENTS = 0x20;
constexpr uint32_t OLI_PARA_TABS = 0x40;
constexpr uint32_t OLI_PARA_PAIR = 0x200;
constexpr uint32_t OLI_PARA_FACTOR = 0x400;
constexpr uint32_t OLI_PARA_VALUE_A = 0x800;
constexpr uint32_t OLI_PARA_CALLER_BITS = 0x8 | 0x80 | 0x100;
constexpr uint32_t OLI_PARA_EXPLICIT_END = 0x2000;
// Flag bits of the separator record.
constexpr uint32_t OLI_PARA_MORE = 0x4;
constexpr uint32_t OLI_PARA_END_SPACE = 0x1000;

constexpr int OLI_PARA_MAX_TABS = 100;
constexpr int OLI_PARA_TEXT_SIZE = 1000;

OliParaRecord OliPara_DefaultRecord();
bool OliPara_RecordsEqual(const OliParaRecord &a, const OliParaRecord &b);
// Kind code written before a value: 2 when bit 1 of the kind field is set, else 1 when bit 0
// is set, else 4.
int OliPara_KindCode(int kind);

// Record setters and getters. A length, value or factor that is no finite number is not
// taken (the field keeps its value) and is said on the message list: the reader would take it
// as 0. Space added up beyond the doubles is not taken either.
void OliPara_SetStyle(int style);
int OliPara_GetStyle();
void OliPara_AddSpace(double cm);
void OliPara_SetValueA(double x);
double OliPara_GetValueA();
void OliPara_SetLeftIndent(double cm);
double OliPara_GetLeftIndent();
void OliPara_SetRightIndent(double cm);
double OliPara_GetRightIndent();
void OliPara_SetFactor(double x);
double OliPara_GetFactor();
uint32_t OliPara_SetFlags(uint32_t bits);
void OliPara_ExplicitEndSpacing();
void OliPara_Reset();

// Tab stops. A list holding a value that is no finite number is not taken (the paragraph has
// no tab stops then), and neither is a single stop that is none; each is said.
void OliPara_SetTabs(int kind, const int *kinds, const double *values, int n);
void OliPara_SetSingleTab(int kind, double x);
void OliPara_ClearTabs();
int OliPara_WriteSingleTab(FILE *file, int kind, double x);

// Paragraph text (formatted into 1000 characters, written unchanged); 0 or -1.
int OliPara_Printf(FILE *file, const char *format, ...) __attribute__((format(printf, 2, 3)));
// A text of any length into the open paragraph, in pieces OliPara_Printf takes (never
// splitting an escape pair); 0 or -1 when a piece could not be written.
int OliPara_Text(FILE *file, const char *text);
// Ends the open group and block; -1 when nothing was open or a write failed.
int OliPara_End(FILE *file);

// Explicit writers for callers that keep their own records; each 0 or -1. A record, separator
// or single tab holding a value that is no finite number writes nothing, is said and gives -1.
int OliPara_WriteRecord(FILE *file, const OliParaRecord *record, int with_keyword);
int OliPara_WriteFirstRecord(FILE *file, const OliParaRecord *record);
int OliPara_WriteNextRecord(FILE *file, const OliParaEndRecord *separator,
                            const OliParaRecord *record);
int OliPara_WriteEndRecord(FILE *file, const OliParaEndRecord *separator, int final);
int OliPara_WriteFinalEndRecord(FILE *file, const OliParaEndRecord *separator);
int OliPara_WriteRecordEnd(FILE *file);
int OliPara_WriteEndOfText(FILE *file);

// Graphics block header of the layer.
struct OliGraphicHeader {
    uint32_t flags;
    OliParaWriter caption1;
    OliParaWriter caption2;
    int mode;
    double frame[4];
    double mode3_value;
    double frame2[4];
    int user_value;
};
OliGraphicHeader OliGraphic_DefaultHeader();
int OliGraphic_WriteHeader(FILE *file, const OliGraphicHeader *header);
int OliGraphic_WriteEnd(FILE *file);

// Picture record.
struct OliPictureOptions {
    uint32_t flags;
    int resolution;
    double values[4];
};
// Writes the picture record at (x, y): 0 when written. -1 with nothing written for a null file or
// path, a picture file (flag 0x1000) that cannot be read, or a place or written option value
// that is no finite number; -1 also when a write fails.
int OliGraphic_Picture(FILE *file, double x, double y, const char *path,
                       const OliPictureOptions *options);

// Picture information record.
struct OLI_GRAPHIC_Picture_Info {
    char name[20];
    int size[2];
    int resolution;
    double extent[2];
};
void OliPictureInfo_Default(OLI_GRAPHIC_Picture_Info *info);
int OliPictureInfo_Write(FILE *file, const OLI_GRAPHIC_Picture_Info *info);
// 1 when the record was read, else 0 with the record at its defaults.
int OliPictureInfo_Read(FILE *file, OLI_GRAPHIC_Picture_Info *info);

// Test support: the layer back to state 0.
void OliPara_ResetModule();
// Text state: 0 unused, 1 idle, 2 inside a block at a line start, 3 in the middle of a line.
int OliPara_State();
