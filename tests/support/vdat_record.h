#pragma once
// A record in the versioned data format that uses every field type, a nested structure and a
// blob, with the reader and writer such a record's owner would write. Version history of the
// outer structure: 1.1 first; 1.2 added `since12_d`, `since12_i` and `since12_t`.
// Shared by the tests and the fuzz target of the reader.

#include "support/memory.h"
#include "support/vdat.h"

#include <cstring>

namespace vdat_record {

constexpr double kDataVersion = 3.0;
constexpr double kOuterVersion = 1.2;
constexpr double kInnerVersion = 2.0;

struct Inner {
    int count = 0;
    double values[3] = {0, 0, 0};
};

struct Record {
    char c = 0;
    double d = 0;
    int i = 0;
    char s[VDat_Text_Size] = "";
    char t[56] = "";
    double since12_d = 0;
    int since12_i = 0;
    char since12_t[VDat_Text_Size] = "";
    Inner inner;
    char *blob = nullptr;
};

inline void release(Record *r) { Safe_Free(&r->blob); }

inline int write_inner(const Inner &in)
{
    if (VDat_Write_Struct_Version(kInnerVersion) || VDat_Write_Field(&in.count, 'i'))
        return 1;
    for (double v : in.values)
        if (VDat_Write_Field(&v, 'd'))
            return 1;
    VDat_Write_Newline();
    return 0;
}

// Writes the record at the outer structure version `version` (1.1 or 1.2).
inline int write_record(FILE *fp, const Record &r, double version = kOuterVersion)
{
    if (VDat_Write_Data_Version(fp, kDataVersion) || VDat_Write_Struct_Version(version))
        return 1;
    if (VDat_Write_Field(&r.c, 'c') || VDat_Write_Field(&r.d, 'd') || VDat_Write_Field(&r.i, 'i') ||
        VDat_Write_Field(r.s, 's') || VDat_Write_Field(r.t, 't'))
        return 1;
    VDat_Write_Newline();
    if (VDat_Write_Comment("Felder seit 1.2"))
        return 1;
    if (version >= 1.2 && (VDat_Write_Field(&r.since12_d, 'd') ||
                           VDat_Write_Field(&r.since12_i, 'i') ||
                           VDat_Write_Field(r.since12_t, 't')))
        return 1;
    VDat_Write_Newline();
    if (write_inner(r.inner) || VDat_Write_Blob(&r.blob))
        return 1;
    return 0;
}

// 0 on success, else the first non-zero result of a reader.
inline int read_record(FILE *fp, Record *r)
{
    if (int v = VDat_Read_Data_Version(fp, kDataVersion))
        return v;
    if (int v = VDat_Read_Struct_Version(kOuterVersion))
        return v;
    if (VDat_Read_Field(&r->c, 'c', 1.1, 0) || VDat_Read_Field(&r->d, 'd', 1.1, 0) ||
        VDat_Read_Field(&r->i, 'i', 1.1, 0) || VDat_Read_Field(r->s, 's', 1.1, 0, sizeof r->s) ||
        VDat_Read_Field(r->t, 't', 1.1, 0, sizeof r->t))
        return 1;
    if (VDat_Read_Field(&r->since12_d, 'd', 1.2, 0.25) ||
        VDat_Read_Field(&r->since12_i, 'i', 1.2, 2.5) ||
        VDat_Read_Text_Since(r->since12_t, 1.2, "neu", sizeof r->since12_t))
        return 1;
    if (int v = VDat_Read_Struct_Version(kInnerVersion))
        return v;
    if (VDat_Read_Field(&r->inner.count, 'i', 1.0, 0))
        return 1;
    for (double &v : r->inner.values)
        if (VDat_Read_Field(&v, 'd', 1.0, 0))
            return 1;
    VDat_End_Struct();
    if (VDat_Read_Blob(&r->blob, 1.1, nullptr))
        return 1;
    VDat_End_Struct();
    return 0;
}

}  // namespace vdat_record
