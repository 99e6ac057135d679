#pragma once
// Load factors of EN 1990 for one national-annex parameter set: partial factors for actions and
// combination factors psi for buildings and for road, foot and railway bridges, and the factor a
// for the number of loaded tracks. 383 doubles after the version, kept contiguous in this order.

#include <cstdio>

// Design situations of the gamma_F tables.
enum { EC0_PERSISTENT = 0, EC0_ACCIDENTAL = 1, EC0_EARTHQUAKE = 2, EC0_SERVICEABILITY = 3 };

struct NAD_EC0_Parameters {
    int version;                        // data version; 0 after Init, the block's after a read
    double gamma_F_building[4][7][2];   // [situation][action kind][sup, inf]
    double psi_building[12][4];         // [category][psi0, psi1, psi2, psi2E]
    double gamma_F_bridge[4][15][2];    // [situation][action kind][sup, inf]
    double psi_road_bridge[14][3];      // [row][psi0, psi1, psi2]
    double psi_footbridge[7][3];
    double psi_rail_bridge[31][3];      // a negative psi1 marks the rows whose psi1 is the factor a
    double a_tracks[3];                 // 1, 2, 3 and more loaded tracks
};

// Data version written by Write_NAD_EC0.
constexpr int NAD_EC0_VERSION = 5;

NAD_EC0_Parameters *Init_NAD_EC0(NAD_EC0_Parameters *p);
// The factors of the German set (DIN EN 1990/NA: the recommended ones, see the definition).
NAD_EC0_Parameters *Init_NAD_EC0_National(NAD_EC0_Parameters *p);
// Writes the block (version 5); nothing for a null stream or record.
void Write_NAD_EC0(FILE *fp, const NAD_EC0_Parameters *p);
// Reads a block of any version into the record in place (no defaults of its own). mode 1: from
// the stream's position (set file); mode 0: under the header " Lastfaktoren" of the old combined
// file; any other mode reads as 1. A value that cannot be converted stops the read; what was
// read stays. 1 when the block was read whole, 0 when a value stopped it (or for a null argument
// or a missing header).
int Read_NAD_EC0(FILE *fp, NAD_EC0_Parameters *p, int mode);
// 1 when any factor differs by more than 0.0001; version takes no part.
int Compare_NAD_EC0(const NAD_EC0_Parameters *a, const NAD_EC0_Parameters *b);
// Copies every factor; the destination's version stays. Nothing when a pointer is null.
void Copy_NAD_EC0(NAD_EC0_Parameters *dst, const NAD_EC0_Parameters *src);
