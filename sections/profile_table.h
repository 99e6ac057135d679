#pragma once
// The source table of the steel-profile files: one line per standard section with its family and
// its dimensions in mm, from which the section values are computed by the closed forms of rolled
// and hollow sections. The generator of "ProfilData.bin" reads it; so can the one of the older
// catalogue.
//
// Line form (fields separated by ';', '#' starts a comment line):
//   family;primary name;alternate name;h;b;t_w;t_f;r1;r2[;r3][;key=value...]
// A trailing key=value field ships a published torsion or warping constant in place of the
// computed one (cm units; keys It and Iw), for a whole family where no form of ours reaches the
// published table; A, I and W always come from the section's dimensions.
// Families: IPE, HEA, HEB, HEM (parallel-flange I and H sections, EN 10365), IPN (I sections with
// 14 % flange slope, t_f at b/4 from the tip), UPN (channels with 8 % flange slope, t_f at b/2 from
// the tip), UPE (parallel-flange channels), LEQ and LUNEQ (equal and unequal angles, EN 10056-1:
// h = the leg across the depth, b = the other leg, t_w = t_f = t, r1 root, r2 toe), FLAT (flat bar:
// h = thickness, b = width), CHS (circular hollow section: h = outer diameter, t_w = wall), RHS
// (hot-finished rectangular hollow section, EN 10210-2: h, b, t_w = wall; corner radii 1.5 t outside,
// 1.0 t inside), RHSC (cold-formed rectangular hollow section, EN 10219-2, corner radii by the
// standard's rule), CHSC (cold-formed circular hollow section, EN 10219-2: h = D, t_w = wall), TEQ
// (hot-rolled equal-flange T, EN 10055 = DIN 1024: h, b, t_w = web, t_f = flange, r1 root, r2 flange
// toes, r3 web toe; flange and web faces sloped 2 %, t_f at b/4 from the flange tip, t_w at h/2), Z
// (hot-rolled Z section, DIN 1027: h, b = width of one flange over the web's outer face, t_w, t_f,
// r1 root, r2 toe; parallel flanges), ROUND (round bar, EN 10060: h = diameter).

#include "sections/profildata.h"

#include <string>
#include <utility>
#include <vector>

struct Profile_Source {
    std::string family;
    std::string name;
    std::string alt_name;
    double h = 0, b = 0, tw = 0, tf = 0, r1 = 0, r2 = 0, r3 = 0;  // mm
    std::vector<std::pair<std::string, double>> published;  // key=value fields, cm units
    int line = 0;
};

// The keys a source line may give a published value for.
bool Profile_Published_Key(const std::string &key);

// False with a message when a published value is given for some sections of a family but not for
// all: a published table is shipped for a whole family and quantity, never for a single section.
bool Profile_Published_Whole_Families(const std::vector<Profile_Source> &sources, std::string &error);

// Section values in cm units.
struct Profile_Section_Values {
    double A = 0;                  // cm2
    double Iy = 0, Iz = 0;         // cm4
    double Wel_y = 0, Wel_z = 0;   // cm3
    double Wpl_y = 0, Wpl_z = 0;   // cm3
    double It = 0;                 // cm4
    double Iw = 0;                 // cm6
    // sections without two axes of symmetry (outline road): centroid from the model's upper and
    // outer edges (cm; -1 when not set), principal second moments (cm4) and angle (model frame)
    double e_y = -1, e_z = -1;
    double I1 = 0, I2 = 0, alpha = 0;
    // elastic moduli about the principal axes, one per side (cm3): I1 / |zeta_min|, I1 / zeta_max,
    // I2 / |eta_min|, I2 / eta_max, with eta = cos(alpha) y + sin(alpha) z and zeta = -sin(alpha) y
    // + cos(alpha) z through the centroid (eta along the axis of I1); doubly symmetric sections give
    // W_el,y twice and W_el,z twice
    double W1_neg = 0, W1_pos = 0, W2_neg = 0, W2_pos = 0;
};

// Corner radii (mm) of a rectangular hollow section: hot finished 1.5 t / 1.0 t; cold formed
// (RHSC, EN 10219-2) 2 t / 1 t up to t = 6, 2.5 t / 1.5 t up to t = 10, 3 t / 2 t above.
void Profile_Corner_Radii(const Profile_Source &src, double &outer, double &inner);

// Flange slope of a family in per cent (0 for parallel flanges).
double Profile_Family_Slope(const std::string &family);

// Flange slope of one section in per cent: its family's, but 5 % for channels deeper than 300 mm.
double Profile_Flange_Slope(const Profile_Source &src);

// Web slope of a family in per cent, each face (0 for a parallel web).
double Profile_Family_Web_Slope(const std::string &family);

// Reads the table; false with a message (line number and reason) in error when a line is bad.
bool Read_Profile_Sources(const std::string &path, std::vector<Profile_Source> &out, std::string &error);

// Section values from the dimensions; false for an unknown family or impossible dimensions.
bool Compute_Profile_Values(const Profile_Source &src, Profile_Section_Values &v);

// The shape letter and series number of a family (0 and 0 for an unknown one).
int Profile_Family_Shape(const std::string &family);
int Profile_Family_Series(const std::string &family);
// The series number of one section: its family's, but the UPN deeper than 300 mm have a series of
// their own (slope 5 %, t_f held at (b - t_w)/2 from the tip).
int Profile_Section_Series(const Profile_Source &src);

// The families of the source table, in the order of the header above.
const std::vector<std::string> &Profile_Families();

// Whether the source table ships a published value of that family in place of the computed one
// at that index of a record (24 I_t, 25 I_w): I_t and I_w of the UPN, I_t of the IPN, I_w of the
// UPE. A reader of the tables takes such a value within Profile_Published_Band of the computed
// one (the published tables and the outlines differ by up to 10 % there).
bool Profile_Family_Ships_Published(const std::string &family, int index);
constexpr double Profile_Published_Band = 0.25;

// The source line of a record of that family as far as the record's values give it (as
// Profile_Data holds them: cm, a Z's overall width, a round section's diameter as its width): the
// dimensions and radii to the source table's 0.01 mm; what the family's lines leave 0 or give
// twice (a hollow section's flange and radii, a bar's web, an angle's and a tee's flange as thick
// as the web, the toe radius of parallel-flange I and H sections) taken so, never from the values:
// a dimension no value is computed from would otherwise pass for any number. Names left empty.
// False (src then of no use) when a value it takes is not finite.
bool Profile_Source_Of_Values(const std::string &family, const float values[ProfilData_Value_Count],
                              Profile_Source &src);

// The record of one source line (names set to heap copies; free with release of both names).
bool Make_Profile_Record(const Profile_Source &src, Profile_Data &rec);

// The older catalogue "PROFIL": one 160-byte record per source line under the name without blanks
// (the alternate name when there is one), upper-cased, sorted; the catalogue values are the
// ProfilData values in the catalogue layout; code "   " and the shape letter. False with a message
// for names longer than 15 characters or used twice.
bool Build_PROFIL(const std::vector<Profile_Source> &sources, std::vector<unsigned char> &bytes, std::string &error);

// The whole file contents: records sorted by primary name; false with a message for a bad source
// (duplicate names, names too long).
bool Build_ProfilData(const std::vector<Profile_Source> &sources, std::vector<unsigned char> &bytes,
                      std::string &error);
