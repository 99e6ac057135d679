#pragma once
// National-annex parameters of EN 1995-1-1 and EN 1995-1-2 (timber) for one parameter set,
// with defaults, the versioned block reader and writer, compare and copy.

#include <cstdio>

// Members in their stored order; the data version that first carries a member is noted.
struct NAD_EC5_Parameters {
    int national_annex;           // national-annex flag of the set (copied from the set header)
    int version;                  // data version; after a read, the version found in the file
    int table_NA1;                // 2.3.1.2(2)P: load-duration classes by Table NA.1        (1)
    int NA11_penetration;         // 8.3.1.2(2)P: rule NA.11, penetration depths over 4 d    (2)
    double gamma_M_lvl;           // LVL, plywood, OSB                                        (3)
    double gamma_M_particleboard;  //                                                          (3)
    double gamma_M_hardboard;     //                                                          (3)
    double gamma_M_mediumboard;   //                                                          (3)
    double gamma_M_mdf;           //                                                          (3)
    double gamma_M_softboard;     //                                                          (3)
    double gamma_M_connections;   //                                                          (3)
    double gamma_M_punched_plates;  //                                                        (3)
    double gamma_M_steel_in_connections;  //                                                  (3)
    double gamma_M_gypsum;        //                                                          (3)
    int table_NA4;                // 3.1.3: modification factors by Table NA.4                (3)
    int table_NA15;               // 8.3.2: f_ax, f_head of profiled nails by Table NA.15     (4)
    int threaded_rods;            // 8.5.3(2): threaded rods allowed                          (5)
    int ltb_national;             // 6.3.3(7): lateral-torsional buckling by the annex        (6)
    int fastener_simplified;      // 8.2.4(1): simplified method for fasteners                (6)
    int table_NA1_index_b;        // index (b) of Table NA.1                                  (7)
    int aux_switch;               // stored beside gamma_M_fire, not interpreted              (10)
    double gamma_M_solid;         // persistent and transient situations, solid timber       (7)
    double gamma_M_glulam;        // persistent and transient situations, glulam             (7)
    double gamma_M_accidental;    // accidental situation, all materials                     (7)
    double gamma_M_fire;          // fire design, all materials                              (10)
    double kmod[5][3];            // [load-duration class][service class 1..3]                (7)
    double kdef[3];               // service classes 1..3                                     (7)
    double w_limit[3][2];         // span divisors [w_inst, w_fin, w_net,fin][span, cantilever] (7)
    int kcr_rule;                 // 1 EN 1995-1-1 values below, 2 national-annex rule        (8)
    int wnet_combination;         // 1 characteristic, 2 quasi-permanent (NA.A1)              (9)
    double kcr_solid_glulam;      // k_cr of solid timber and glulam under rule 1            (8)
    double kcr_other;             // k_cr of other materials under rule 1                    (8)
    int wall_reduction_NA20;      // 9.2.4.2 (NA.20)                                          (12)
    int wall_increase_NA21;       // 9.2.4.2 (NA.21)                                          (11)
    int tension_reduction_NA816;  // 6.1 (NA.8.1.6)                                           (13)
    int bolt_hole_NA7;            // 8.6 (NA.7)                                               (14)
    double kshape_factor;         // k_shape = 1 + kshape_factor h/b                          (15)
    double kshape_max;            // upper bound of k_shape                                   (15)
    double ltb_glulam_factor;     // relative slenderness factor, glulam                      (16)
    double gamma_M_clt;           // cross-laminated timber                                   (17)
};

// Data version written by Write_NAD_EC5.
constexpr int NAD_EC5_VERSION = 17;

// The EC5 record of the active national-annex set; null while none is loaded, in which case the
// material functions use their values for no national annex.
extern NAD_EC5_Parameters *EC5_NAD_Parameters;

// Sets every member to its default; returns the same pointer (null stays null).
NAD_EC5_Parameters *Init_NAD_EC5(NAD_EC5_Parameters *p);
// The values of the German national annex (DIN EN 1995-1-1/NA) with the national flag 1.
NAD_EC5_Parameters *Init_NAD_EC5_National(NAD_EC5_Parameters *p);

// Writes the block (version 17) at the stream's position; nothing for a null stream or record.
// Stops at the first failed write.
void Write_NAD_EC5(FILE *fp, const NAD_EC5_Parameters *p);

// Reads a block of any data version up to 17. mode 1: the block starts at the stream's position
// (set file); mode 0: the block is searched under " EC5 Parameter" in the old combined file; any
// other mode reads as 1.
// Returns 1 after a completed read, 0 otherwise (null stream, block not found, value that cannot
// be converted). A null stream sets `version` to 0 and leaves the rest as it was.
int Read_NAD_EC5(FILE *fp, NAD_EC5_Parameters *p, int mode);

// The record's national-annex flag, as given (0 the recommended values, any other the national ones).
void Set_NAD_EC5_National_Flag(NAD_EC5_Parameters *p, int flag);

// 1 when the records differ, 0 when they are equal. Records of data version below 10 count as
// equal; version, aux_switch and gamma_M_fire take no part.
int Compare_NAD_EC5(const NAD_EC5_Parameters *a, const NAD_EC5_Parameters *b);

// Copies every member except version; nothing when either pointer is null.
void Copy_NAD_EC5(NAD_EC5_Parameters *dst, const NAD_EC5_Parameters *src);
