#pragma once
// National-annex parameters of EN 1993 (steel): EN 1993-1-1/-1-2 and EN 1993-1-8/-1-5/-1-9/-6,
// two sub-records with data versions of their own.

#include <cstdio>

struct NAD_EC3_1_Parameters {
    int version;
    double gamma_M0, gamma_M1, gamma_M2;
    double gamma_M0_acc, gamma_M1_acc, gamma_M2_acc;  // (1)
    int ltb_apply_f;                                  // (2) 6.3.2.2(2)
    double gamma_M_fi;                                // (3) EN 1993-1-2, 2.3(1)
    double lambda_LT0;                                // (4) 6.3.2.3(1)
    double beta_LT;                                   // (4)
    int use_factor_f;                                 // (4) 6.3.2.3(2)
    double factor_f;                                  // (4)
    int kc_from_table;                                // (4)
    double k_c;                                       // (4)
    double e0_elastic[5];                             // (5) 5.3.2(3)b): e0/L = 1/value, a0..d
    double e0_plastic[5];                             // (5)
};

struct NAD_EC3_8_Parameters {
    int version;
    double gamma_M3, gamma_M4, gamma_M5, gamma_M6_ser, gamma_M7, gamma_M3_ser;  // EN 1993-1-8
    int shear_lag_note;   // (2) EN 1993-1-5, 3.1(1)
    double eta;           // (2) EN 1993-1-5, 5.1(2)
    double gamma_Mf[4];   // (3) EN 1993-1-9: DT low, SL low, DT high, SL high consequence
    double gamma_M_ser_crane;  // (4) EN 1993-6, 7.5(1)
};

struct NAD_EC3_Parameters {
    int national_annex;
    NAD_EC3_1_Parameters ec3_1;
    NAD_EC3_8_Parameters ec3_8;
};

constexpr int NAD_EC3_1_VERSION = 5;
constexpr int NAD_EC3_8_VERSION = 4;

void Init_NAD_EC3_1(NAD_EC3_1_Parameters *p);
void Init_NAD_EC3_1_National(NAD_EC3_1_Parameters *p);
void Init_NAD_EC3_8(NAD_EC3_8_Parameters *p);
void Init_NAD_EC3_8_National(NAD_EC3_8_Parameters *p);
void Init_NAD_EC3(NAD_EC3_Parameters *p);
void Init_NAD_EC3_National(NAD_EC3_Parameters *p);

void Write_NAD_EC3_1(FILE *fp, const NAD_EC3_1_Parameters *p);
void Write_NAD_EC3_8(FILE *fp, const NAD_EC3_8_Parameters *p);
// The header line " EC3-1 Parameter", the EC3-1 data, the header line " EC3-8 Parameter" on a
// line of its own, the EC3-8 data. The flag is not written.
void Write_NAD_EC3(FILE *fp, const NAD_EC3_Parameters *p);

// 0 after a complete read, 1 when a value cannot be converted (what was read stays).
int Read_NAD_EC3_1(FILE *fp, NAD_EC3_1_Parameters *p);
int Read_NAD_EC3_8(FILE *fp, NAD_EC3_8_Parameters *p);
// mode 1 set file, 0 old combined file, any other as 1. Returns the mode for a null argument, else
// the result of the last step (callers ignore it).
int Read_NAD_EC3(FILE *fp, NAD_EC3_Parameters *p, int mode);

// The record's national-annex flag, as given (0 the recommended values, any other the national ones).
void Set_NAD_EC3_National_Flag(NAD_EC3_Parameters *p, int flag);
// Gives every member that an EC3-1 sub-block of data version v does not carry the value of annex.
void Fill_NAD_EC3_1_Lacking(NAD_EC3_1_Parameters *p, int v, const NAD_EC3_1_Parameters *annex);
int Compare_NAD_EC3_1(const NAD_EC3_1_Parameters *a, const NAD_EC3_1_Parameters *b);
int Compare_NAD_EC3_8(const NAD_EC3_8_Parameters *a, const NAD_EC3_8_Parameters *b);
int Compare_NAD_EC3(const NAD_EC3_Parameters *a, const NAD_EC3_Parameters *b);
void Copy_NAD_EC3_1(NAD_EC3_1_Parameters *dst, const NAD_EC3_1_Parameters *src);
void Copy_NAD_EC3_8(NAD_EC3_8_Parameters *dst, const NAD_EC3_8_Parameters *src);
void Copy_NAD_EC3(NAD_EC3_Parameters *dst, const NAD_EC3_Parameters *src);
