#pragma once
// The fastener catalogue: one text data file per fastener family in the private data directory
// of the current object, read once on request, and the built-in dowel and bolt diameters.
// Accessors answer by fastener type code and entry index from whatever is loaded (zeros before
// any load); they never load anything themselves.

struct PS_List_Entry;

constexpr int EC5_CATALOGUE_ENTRIES = 30;  // entries of one family block
constexpr int EC5_CATALOGUE_LENGTHS = 30;  // lengths of one entry
constexpr int EC5_CATALOGUE_LINE = 500;    // longest data line in characters (line end excluded)

// One diameter entry of a nail, staple, screw or special-nail family.
struct EC5_Pin_Fastener_Data {
    double d;        // nominal diameter [mm], key of the entry
    double d1;       // second diameter (screws: core)
    double dk;       // head diameter
    double ds;       // further diameter (SPAX partial thread, Simpson CSA)
    double fak_lef;  // factor from a length to its second value
    double k;        // factor of the screw families
    double xLE100, xLE200, xGT200;  // length deductions of full-thread SPAX screws
    int n_l;         // number of lengths
    double lengths[EC5_CATALOGUE_LENGTHS];
    double values[EC5_CATALOGUE_LENGTHS];
};

// One size of a ring, shear-plate or toothed-plate connector.
struct EC5_Connector_Data {
    double dc, hc, he, t, r, t1, a1, a2, d1, d2, d3, d4, d5, h1, h2, h3, db_min, db_max, F;
    int i2, i1;
};

// Readers: 1 when the family is loaded (at once when it already was), 0 when the file cannot be
// opened or is damaged (a header or data line that does not convert, an early end, more than 30
// entries or lengths, a line longer than 500 characters, a value that is not a number of the form
// below or lies outside its range, a data line after the last entry, a file of 0 bytes). A file of
// comment lines only loads as a family without entries. The message names the line.
// A failure leaves the loaded flag clear and keeps what was stored before it.
//
// The files are typed by hand, in one form: a number is digits without a sign, without a leading
// zero (but "0" and "0.6"), with at most two decimals after a point that has a digit on either side
// ("4", "4.5", "12.05"; never "4.", ".5", "+4", "5e1"); the numbers of a line are separated by one
// blank each, none before the first or after the last; lines end in LF or CR LF; a line whose first
// character is '#' is a comment. Each value lies in the range of its kind, as the product standards
// (EN 10230-1, EN 14592, DIN 96/97/571, EN 912) and the shipped files span them [mm]:
//   nails (nails, special nails, Simpson CNA): d 1.5 to 10, dk 1.5 d to 3 d;
//   staples: d 1 to 3, crown dk 4 to 30;
//   screws (wood screws, SPAX, ASSY, Simpson CSA): d 2 to 24, core d1 from 0.5 d to below d, ds from
//   d1 to d, dk d to 4 d, k above 0 up to 2, fak_lef above 0 up to 1, the SPAX deductions whole mm
//   0 to 50;
//   lengths: whole mm from 8 d (nails, staples) or 4 d (screws) to 1000, each longer than the one
//   before; second values given in the file (threads, profiled or coated parts) whole mm from 4 d up
//   to their length, never falling as the length grows, an even number of words where they come in
//   pairs; computed second values above 0;
//   connectors: dc 30 to 300, hc above 0 up to 100, he above 0 up to hc, t 0.5 to 12, every other
//   dimension 0 to dc, db_min 6 to 36 and db_max db_min to 36, i1 and i2 0 to 99, and F the area the
//   connector takes out of the cross-section, dc he, within 0.5 mm2.
int Read_ec5_Nagel();
int Read_ec5_Klammer();
int Read_ec5_Schraube();
int Read_ec5_Spax_S_TG();
int Read_ec5_Spax_T_TG();
int Read_ec5_Spax_S_VG();
int Read_ec5_Assy_Plus_VG_Z();
int Read_ec5_Assy_Plus_VG_S();
int Read_ec5_Sondernagel();
int Read_ec5_Simpson_CNA();
int Read_ec5_Simpson_CSA();
int Read_ec5_Ringduebel_A1();
int Read_ec5_Schduebel_C1();
int Read_ec5_Schduebel_C5();
int Read_ec5_Schduebel_C10();
int Read_ec5_Schduebel_B1();
int Read_ec5_Schduebel_C2();
int Read_ec5_Schduebel_C11();
// Fills the built-in dowel (6..24 mm) and bolt (6..30 mm) diameters; returns 1.
int Init_Dowel_Bolt_Diameters();

// The message of the last reader failure (file name and what was wrong); "" after a success.
const char *Fastener_Catalogue_Error();

// 1 when the family that serves `type` is loaded (for 29 and 30: the built-in lists filled).
int Fastener_Catalogue_Loaded(int type);

int Get_Fastener_Data_Count(int type);
int Get_Fastener_Length_Count(int type, int i);
double Get_Fastener_Length(int type, int i, int j);
double Get_Fastener_Length_Value(int type, int i, int j);
int Find_Fastener_Diameter_Index(int type, double x);
int Find_Fastener_Length_Index(int type, int i, double x);
double Get_Pin_Fastener_Param(int type, int i, const char *key);
double Get_Connector_Param(int type, int i, const char *key);
double Get_Fastener_Diameter(int type, int i);

// The Simpson blocks (types 45 CNA and 46 CSA), which the accessors above do not serve: the
// entry i of the block, null for another type or an index outside the loaded entries.
const EC5_Pin_Fastener_Data *Get_Simpson_Fastener_Entry(int type, int i);

// Choice lists of diameters ("%6.2lf mm") and lengths ("%3.0lf mm"), each entry in `colour`.
// With a count <= 0 the list is returned unchanged.
PS_List_Entry *Fill_Fastener_Diameter_List(int type, int colour, int *count);
PS_List_Entry *Fill_Fastener_Diameter_List_2(int type, int colour, int *count);
PS_List_Entry *Fill_Fastener_Length_List(int type, int i, int colour, int *count);

// Test support: forgets every loaded family and the built-in lists.
void Fastener_Catalogue_Reset();
