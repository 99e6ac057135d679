#pragma once
// Partial factors of EN 1996-1-1 (masonry) and EN 1999-1-1 (aluminium) for one parameter set.

#include <cstdio>

struct NAD_EC6_Parameters {
    int national_annex;
    double gamma_M_persistent;  // 2.4.3: persistent and transient situations
    double gamma_M_accidental;  // 2.4.3
    double gamma_M_seismic;     // 2.4.3
    double gamma_M_sls;         // 2.4.4
};

struct NAD_EC9_Parameters {
    int national_annex;
    int version;
    double gamma_M0;      // 6.1.3(1): cross-sections
    double gamma_M1;      // 6.1.3(1): members
    double gamma_M2;      // 6.1.3(1): fracture in tension
    double gamma_Mp;      // 8.1.1(2): pin connections
    double gamma_Mw;      // 8.1.1(2): welded connections
    double gamma_Ms_ser;  // 8.1.1(2): slip resistance, serviceability
    double gamma_Ms_ult;  // 8.1.1(2): slip resistance, ultimate limit state
    double gamma_Ma;      // 8.1.1(2): adhesive bonded joints
    double gamma_Mp_ser;  // 8.1.1(2): pins, serviceability
    double C2;            // 6.2.1(5)
};

constexpr int NAD_EC6_VERSION = 1;
constexpr int NAD_EC9_VERSION = 4;

NAD_EC6_Parameters *Init_NAD_EC6(NAD_EC6_Parameters *p);
NAD_EC6_Parameters *Init_NAD_EC6_National(NAD_EC6_Parameters *p);
NAD_EC9_Parameters *Init_NAD_EC9(NAD_EC9_Parameters *p);
NAD_EC9_Parameters *Init_NAD_EC9_National(NAD_EC9_Parameters *p);

void Write_NAD_EC6(FILE *fp, const NAD_EC6_Parameters *p);
void Write_NAD_EC9(FILE *fp, const NAD_EC9_Parameters *p);
// Reads the block from the stream's position. EC6 starts from the defaults that the flag read
// from the block selects (national or not), so a short block never leaves a factor at 0.
// 1 when the block was read whole, 0 when a value stopped it (or for a null argument).
int Read_NAD_EC6(FILE *fp, NAD_EC6_Parameters *p);
int Read_NAD_EC9(FILE *fp, NAD_EC9_Parameters *p);

// The records' national-annex flags, as given (0 the recommended values, any other the national ones).
void Set_NAD_EC6_National_Flag(NAD_EC6_Parameters *p, int flag);
void Set_NAD_EC9_National_Flag(NAD_EC9_Parameters *p, int flag);
// These two report equality: 1 when the flags are equal and every factor agrees within 0.0001,
// otherwise 0 (also for a null pointer).
int Compare_NAD_EC6(const NAD_EC6_Parameters *a, const NAD_EC6_Parameters *b);
int Compare_NAD_EC9(const NAD_EC9_Parameters *a, const NAD_EC9_Parameters *b);
void Copy_NAD_EC6(NAD_EC6_Parameters *dst, const NAD_EC6_Parameters *src);
void Copy_NAD_EC9(NAD_EC9_Parameters *dst, const NAD_EC9_Parameters *src);
