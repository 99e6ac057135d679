#pragma once
// The description of one connection of two members joined by one kind of dowel-type fastener or
// connector, as the calling program fills it and passes it by value to the verification
// routines, with the two user-defined screws it carries.
//
// Units: lengths mm, angles degrees, strengths N/mm^2, densities kg/m^3. Member 1 is the
// head-side member, member 2 the point-side member (the middle member in double shear).

// A screw that the user defines by its dimensions instead of taking it from the catalogue.
struct EC5_User_Screw {
    char name[100];   // display name, blank-padded, NUL-terminated
    int option;       // choice of the screw's dialog, not read by the library
    int head;         // index into the head list of the make
    int thread;       // index into the thread list of the make
    int tip;          // index into the tip list of the make
    int steel_kind;   // copied to the connection's steel_kind
    int washer;       // non-zero: a washer of diameter dw is used
    int variant;      // choice of the dialog, not read by the library
    int unused;       // not set and not read by the library
    int valid;        // set to 1 by Init_User_Screw_Defaults
    double d;         // nominal diameter
    double dk;        // head diameter
    double d1;        // core diameter
    double l;         // length
    double lg_head;   // head-side thread of an under-head or double thread
    double lg;        // threaded length from the point
    double dw;        // washer diameter
    double angle;     // angle between the screw axis and the grain
};

struct EC5_Connection {
    int type;                   // fastener type code
    int entry;                  // index of the fastener's catalogue entry
    int unused_1, unused_2;     // not read by the library
    int predrilled;
    int fitted;                 // zero: plate holes d + 1, a bolt's the normal clearance hole (d + 1/2/3)
    int thread_in_shear_plane;  // bolts: yield moment from the thread diameter
    int n;                      // fasteners acting together axially
    int unused_3;
    int spruce_fir_pine;
    int douglas_fir;
    int wide_edge_distance;
    int steel_grade;            // negative: built-in values
    int unused_4;
    int service_class_1;        // 1..3
    int service_class_2;        // 1..3
    int load_duration;          // 0 permanent .. 5 short-term/instantaneous
    int predrilled_to_core;
    int bolt_hole_clearance;    // bolts: never fitted in a plate, whatever `fitted` says
    int unused_5;
    double d;
    double d1;
    double d_plate;
    double dk;
    double l;
    double lg;
    double d_bolt;
    int shear_planes;           // 1 single, 2 double shear
    int method;                 // 0 simplified, 1 exact, 2 design-value method
    int increase_a;
    int rope_effect;
    int increase_b;
    int mat1, mat2;             // Materialtyp of the members
    int grade1, grade2;
    int resin_coated;
    int fhead_reduced;
    int steel_kind;
    double t1, t2;
    double alpha1, alpha2;
    double eps1, eps2;
    double angle;               // fastener axis to grain (90 perpendicular)
    double moisture;
    double gamma_M1, gamma_M2, gamma_Ms;
    double dw;                  // washer diameter; -1 without
    double fu_k;
    double kmod;
    int in_kN;
    int kmod_from_classes;
    int nail_axial_option;
    int screw_axial_option;
    EC5_User_Screw assy;        // user-defined ASSY screw (type 43)
    EC5_User_Screw spax;        // user-defined SPAX screw (type 44)
    double user_values[57];     // material values of a user-defined member
    double user_values_2[5];    // user embedding formula: c0..c3 and a switch (int) in slot 5
};

// Fills a user screw of type 43 (ASSY) or 44 (SPAX) with its defaults and returns 1; any other
// type returns 0 and sets only `valid`.
int Init_User_Screw_Defaults(int type, EC5_User_Screw *screw);

// For a record of type 43 (44) copy the user ASSY (SPAX) screw into the working fields; any
// other type leaves the record unchanged.
void Apply_User_Assy_Screw(EC5_Connection *connection);
void Apply_User_Spax_Screw(EC5_Connection *connection);

// The switch of a user embedding formula (the int in the fifth slot of user_values_2).
int User_Formula_Switch(const double *user);
void Set_User_Formula_Switch(double *user, int on);
