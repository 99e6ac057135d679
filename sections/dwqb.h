#pragma once
// Cross-section analysis of a line model (module "dwqb").
//
// A caller describes one cross section as nodes (points y, z) and lines (straight or circular
// walls between two nodes with a linearly varying thickness, end cuts and fillet radii), runs
// DWQB_Calculate and reads the section values from the profile record, the summary and the
// look-up calls. The model is module state: one instance per process, not reentrant.

#include <cstdint>

// ---- derived geometry of a line ------------------------------------------------------------

struct DWQB_Line_Geometry {
    double yA, zA;
    double yB, zB;
    double sagitta;
    double half_thick_mean;   // (tA + tB) / 4
    double half_thick_slope;  // (tB - tA) / 4
    double length;            // chord, or arc length |2 theta R|
    double half_chord;        // c / 2 for a straight line, 0 for an arc
    double cy, cz;            // chord middle (straight) or circle centre (arc)
    double radius;            // signed; 0 for a straight line
    double direction;         // atan2(zB - zA, yB - yA)
    double half_angle;        // theta, signed like the sagitta
    double cos_dir, sin_dir;
    double tolerance;
    int32_t segments;         // 0 straight; arc: >= 1
};

// ---- outline pieces --------------------------------------------------------------------------

struct DWQB_Line;

enum : uint32_t {
    DWQB_PIECE_INDEX_MASK = 0xFu,
    DWQB_PIECE_SET = 0x10000000u,
    DWQB_PIECE_CURVED = 0x20000000u,
    DWQB_PIECE_NEIGHBOURS = 0x40000000u,
    DWQB_PIECE_EMPTY = 0x80000000u,
};

struct DWQB_Outline_Piece {
    uint32_t flags;
    int32_t segments;
    double y0, z0;
    double y1, z1;
    double sagitta;
    double s0, s1;
    double a0, a1;
    DWQB_Line *owner;
};

// ---- nodes and lines ----------------------------------------------------------------------------

struct DWQB_Node {
    int32_t id;
    int32_t use_count;
    int32_t mark;
    double y, z;
    double y_c, z_c;
    double flow_1, flow_2, flow_3;
    DWQB_Node *prev, *next;
    int32_t flags;
    double omega;
    double node_res[3];
    // scratch of the analysis: the node's place in the model's order, and its run of lines in the
    // index of the lines by node (valid while lines_stamp is that index's)
    int32_t order;
    int32_t lines_run;
    unsigned long lines_stamp;
};

struct DWQB_Part;

// Offsets of the six eleven-point arrays in DWQB_Line::work.
enum { DWQB_STAT_Z = 0, DWQB_STAT_Y = 11, DWQB_STAT_W = 22, DWQB_FLOW_VZ = 33, DWQB_FLOW_VY = 44, DWQB_FLOW_W = 55 };

struct DWQB_Line {
    int32_t id;
    DWQB_Node *node_a, *node_b;
    int32_t type;
    double thick_a, thick_b;
    double cut_a, cut_b;
    double fillet_a_left, fillet_a_right, fillet_b_left, fillet_b_right;
    int32_t visit;
    int32_t plate_a_flag, plate_b_flag;
    int32_t plate_first, plate_last;
    int32_t plate_kind;
    double mean_thick;
    double plate_thick;
    double plate_width;
    double length;
    double area;
    double omega_a, omega_b;
    double torsion_flow;
    double work[66];
    DWQB_Line *prev, *next;
    int32_t left_flags, right_flags;
    DWQB_Line *a_next, *a_prev, *b_prev, *b_next;
    DWQB_Line *left_owner, *right_owner;
    DWQB_Line *part_root;
    DWQB_Line_Geometry geometry;
    DWQB_Outline_Piece outline[10];
    DWQB_Part *element;
    double plate_cut_a, plate_cut_b;
    int32_t order;  // scratch of the analysis: the line's place in the model's order
};

// ---- profile record ----------------------------------------------------------------------------

enum {
    DWQB_OPT_THICK_WALLS = 0x1,
    DWQB_OPT_GIVEN_VALUES = 0x2,
    DWQB_OPT_GIVEN_IT = 0x4,
    DWQB_OPT_GIVEN_IW = 0x8,
    DWQB_OPT_GIVEN_WPL = 0x10,
    DWQB_OPT_GIVEN_SHEAR_CENTRE = 0x20,
    DWQB_OPT_EXTENDED = 0x1000,
};

enum { DWQB_MAX_FLAT = 100, DWQB_N_VALUES = 49 };

struct DWQB_Profile_Record {
    char name[28];
    int32_t header[3];
    int32_t options;
    int32_t n_lines;
    int32_t n_nodes;
    int32_t node_id[DWQB_MAX_FLAT];
    int32_t line_id[DWQB_MAX_FLAT];
    int32_t line_node_a[DWQB_MAX_FLAT];
    int32_t line_node_b[DWQB_MAX_FLAT];
    float node_y[DWQB_MAX_FLAT];
    float node_z[DWQB_MAX_FLAT];
    float line_thick[DWQB_MAX_FLAT];
    int32_t n_cells;
    double values[DWQB_N_VALUES];
};

// Value slots whose meaning is easily mistaken (the others as the section-values record names them):
// - the plastic moduli and axes are about axes parallel to the model's y and z through the plastic
//   neutral axes, not about the principal axes as the elastic moduli (slots 16 to 19) beside them:
//   a sharp equal angle 100 x 10 has 45 475 mm3 about the axes parallel to its legs and 32 203
//   about its weak principal axis v (DWQB_Get_Principal_Plastic_Values gives those);
// - the St. Venant torsion stress per unit torque of the extended road is the walls' value, T t / I_T
//   on the faces of a thin wall (a solid rectangle's own largest for a free wall), not the peak at a
//   re-entrant corner or root fillet, which in rolled I and H sections lies 1.6 to 1.75 times higher.
enum {
    DWQB_SLOT_TORSION_CONSTANT = 8,
    DWQB_SLOT_PLASTIC_AXIS_Y = 30,          // y of the plastic axis parallel to z
    DWQB_SLOT_PLASTIC_AXIS_Z = 31,          // z of the plastic axis parallel to y
    DWQB_SLOT_PLASTIC_MODULUS_Y_AXIS = 34,  // W_pl about the axis parallel to y (not principal)
    DWQB_SLOT_PLASTIC_MODULUS_Z_AXIS = 35,  // W_pl about the axis parallel to z (not principal)
    DWQB_SLOT_TORSION_WALL_MIN = 38,        // walls' torsion value, smallest (no fillet peak)
    DWQB_SLOT_TORSION_WALL_MAX = 39,        // walls' torsion value, largest (no fillet peak)
};

// The module's profile record (read and written directly by the profile code).
extern DWQB_Profile_Record DWQB_Profile;

// The plastic values about the principal axes of the last extended analysis: the plastic axes
// parallel to the principal axes as eta_pl and zeta_pl from the centroid (principal coordinates),
// W_pl,1 about the axis parallel to the first principal axis (eta), W_pl,2 parallel to the second;
// 1, or 0 with zeros where no extended analysis has run.
int DWQB_Get_Principal_Plastic_Values(double out[4]);

// The extended-results switch: once non-zero every analysis takes the extended road. Set by the
// profile-manager launcher and the section import; DWQB_Init leaves it alone.
extern int DWQB_Extended_Results;

// ---- section-data key records ----------------------------------------------------------------

struct DWQB_Section_Data {
    unsigned char head[224];
    int32_t data_len;
    int32_t capacity;
    unsigned char *data;
};
static_assert(sizeof(((DWQB_Section_Data *)nullptr)->head) + sizeof(int32_t) == 228, "key is 228 bytes");

// ---- summary -----------------------------------------------------------------------------------

struct DWQB_Summary {
    int32_t n_parts, n_cells;
    double y_min, y_max, z_min, z_max;
    double dy_min, dy_max, dz_min, dz_max;
    double eta_min, eta_max, zeta_min, zeta_max;
    double width, height, width_eta, height_zeta;
    double t_min, t_max;
    double perimeter_out, perimeter_in, perimeter;
    double area, y_c, z_c, alpha;
    double iy_0, iz_0, iyz_0;
    double iy, iz, iyz;
    double ry, rz, ryz;
    double wy_max, wy_min, wz_max, wz_min, wy, wz;
    double i1, i2, ip, im;
    double r1, r2, rp;
    double w1_max, w1_min, w2_max, w2_min, w1, w2;
    double y_m, z_m, dy_m, dz_m, u_m, v_m;
    double iw_c, iw, rw;
    double iwz, iwy;
    double omega_min, omega_max;
    double ww_min, ww_max, ww;
    double it, it_open, it_cells;
    double kappa_y, kappa_z, kappa_yz;
    double as_y, as_z;
    double kappa_1, kappa_2;
    double as_1, as_2;
    double rm;
    double beta_2, beta_1;
    double rw_coef;
};

// ---- model statuses ----------------------------------------------------------------------------

enum {
    DWQB_OK = 0,
    DWQB_NO_MODEL = 1,
    DWQB_ZERO_LENGTH = 2,
    DWQB_ZERO_THICKNESS = 3,
    DWQB_NOT_CONNECTED = 4,
    DWQB_SINGULAR = 5,
    DWQB_MISSING_NODE = 6,
    // The cell tables or the cell equations of the thin-walled analysis could not be grown: its
    // torsion constant and shear flows would be wrong. Returned, not kept: the next call tries again.
    // Kept like 6 where a node or line found no memory while it was added: the model is incomplete
    // (said once, by the first entry left out).
    DWQB_NO_MEMORY = 7,
    // The extended analysis could not unite a part's walls into one outline (the polygon library
    // failed): its area values (A, the moments, W_el, W_pl) come from the walls' own outlines less
    // their overlaps, an approximation. The results stay readable; the user is told in a message
    // box. Returned, not kept.
    DWQB_NO_OUTLINE_UNION = 8,
    // The thin-walled analysis (option 0x1000 off) takes straight walls of one thickness along
    // their centre lines: a curved or tapered wall is refused (its results would be those of the
    // chord at the mean thickness); the extended analysis takes it. Returned, not kept.
    DWQB_NOT_THIN_WALLED = 9,
    // A number of the model outside what the analysis can carry: a node coordinate beyond
    // +-DWQB_MAX_COORDINATE, a line shorter than DWQB_MIN_LENGTH (but not of zero length), a
    // thickness above DWQB_MAX_COORDINATE, a sagitta, end cut or root radius that is not a finite
    // number, a sagitta of more than DWQB_MAX_SAGITTA_RATIO times its chord. Kept like 2, 3 and 6.
    DWQB_OUT_OF_RANGE = 10,
    // The extended analysis could not unite a part's walls into one outline, and the walls' own
    // outlines less their overlaps give an area, a second moment or a torsion constant outside the
    // bounds of the walls themselves (more than all walls together, less than the largest): no
    // values (the value slots are cleared). Returned, not kept.
    DWQB_NO_OUTLINE = 11,
};

// The range of the model's numbers (in the model's unit of length): the section values go up to
// the sixth power of the lengths (I_omega), which stays a full double within it. An arc's sagitta of
// more than a million times its chord closes its circle but for a slit that double precision no
// longer places (its area drifts beyond 1e-9).
constexpr double DWQB_MAX_COORDINATE = 1e12;
constexpr double DWQB_MIN_LENGTH = 1e-12;
constexpr double DWQB_MAX_SAGITTA_RATIO = 1e6;
// The most points per line that the extreme-value look-ups sample: beyond it the extremes no
// longer change in a printed digit, and the time would grow without bound.
constexpr int DWQB_MAX_SAMPLES = 100000;

// ---- public calls --------------------------------------------------------------------------

void DWQB_Init();
void DWQB_Clear();
void DWQB_Add_Node(int id, double y, double z);
void DWQB_Add_Line(int id, int type, int node_a_id, int node_b_id, const double values[9]);
void DWQB_Add_Line_Const_Thickness(int id, int node_a_id, int node_b_id, double t);
DWQB_Line *DWQB_Find_Line(int id);
DWQB_Outline_Piece *DWQB_Get_Line_Outline(int id);
int DWQB_Get_Line_Values(int id, double *omega_a, double *omega_b);
int DWQB_Get_Line_Info(int id, int *plate_kind, int *plate_first, int *plate_a_flag, double *plate_cut_a,
                       int *plate_last, int *plate_b_flag, double *plate_cut_b, double *plate_width,
                       double *plate_thick);
void DWQB_Line_Point(double t, const DWQB_Outline_Piece *piece, double *y, double *z);
int DWQB_Get_Extents(double *y_min, double *z_min, double *y_max, double *z_max);
int DWQB_Move_Model(const double move[3]);
// The summary of the last extended analysis as analysed: values given under option 0x2 reach the
// value slots and the profile point table, not this summary or the point stresses.
int DWQB_Get_Summary(DWQB_Summary *summary);
int DWQB_Compare_Section_Data(const DWQB_Section_Data *a, const DWQB_Section_Data *b);
int DWQB_Copy_Section_Data(DWQB_Section_Data *to, const DWQB_Section_Data *from);
void DWQB_Free_Section_Data(DWQB_Section_Data *record);

// A wall entered more than once (the same two nodes, from either end, with the same kind,
// thicknesses, arc, end cuts and root radii) is one wall's material: the extended analysis takes it
// once, and the repetitions keep no results of their own (their look-ups answer without a part).
int DWQB_Calculate();
int DWQB_Calc_Section();

// Model status of the module (0 accepted so far; see the enum above).
int DWQB_Get_Status();

// The named-profile builder registers its cache reset here; DWQB_Calculate calls it after every
// analysis so that the builder's next request is built again. Null (the default) does nothing.
using DWQB_Cache_Reset_Hook = void (*)();
void DWQB_Set_Profile_Cache_Reset_Hook(DWQB_Cache_Reset_Hook hook);

// ---- results of the extended analysis -------------------------------------------------------

// Point references: 0 model coordinates, 1 relative to the centroid, 2 relative to the shear
// centre. Axes codes: 0 angle from the model axes, 1 angle from the principal axes.
// Every look-up below that takes a point, a parameter, an angle or forces refuses numbers that
// are not finite, and values that would leave the doubles (a parameter far beyond its line): the
// int calls return 0 with their outputs 0, the others give zeros (and a null line).
int DWQB_Convert_Point(int reference, double y, double z, double *out_y, double *out_z);
int DWQB_Convert_Angle(int axes, double angle, double *out_angle);

// sigma_N for a unit normal force at the load point, sigma_1 and sigma_2 for unit moments about the
// first and second bending axis, at the point (y, z).
void DWQB_Point_Normal_Coefficients(double y, double z, int load_ref, double load_y, double load_z, int axes,
                                    double angle, double out[3]);

struct DWQB_Point_Stress {
    int32_t flags;  // 0x1 no normal stress, 0x2 no shear, 0x4 no warping
    int32_t line_id;
    double y, z;
    double s, a;
    int32_t load_ref;
    int32_t axes;
    int32_t pole_ref;
    double load_y, load_z;
    double axes_angle;
    double pole_y, pole_z;
    double load_model_y, load_model_z;
    double pole_model_y, pole_model_z;
    double thick, inv_thick;
    double omega;
    double sig_n, sig_m1, sig_m2;
    double tau_v1, tau_v2;
    double tau_t;  // St. Venant stress per unit torque of the wall at the point (no fillet peak)
    double sig_w;
    double tau_w;
};

int DWQB_Calc_Point_Stresses(int line_id, double y, double z, int flags, int load_ref, double load_y, double load_z,
                             int axes, double axes_angle, int pole_ref, double pole_y, double pole_z,
                             DWQB_Point_Stress *out);
// forces: N, M1, M2, V1, V2, T, bimoment, warping torque; out: sigma, tau, sqrt(sigma^2 + 3 tau^2)
int DWQB_Combine_Point_Stresses(const DWQB_Point_Stress *point, const double forces[8], double out[3]);

// Shear values of a line at parameter s (-1 at A, +1 at B): q1, q2 (unit shear forces along the
// bending axes), the St. Venant flow per unit torque, the torsion coefficient and 1/t.
int DWQB_Line_Shear_Flows(const DWQB_Line *line, double s, int axes, double angle, double out[5]);
int DWQB_Line_Shear_Stresses(const DWQB_Line *line, double s, int axes, double angle, double out[5]);

// Position code of a line among the shear-line entries of the last extended analysis.
int DWQB_Get_Line_Code(int id, int *sign);

// Smallest and largest of the five shear values along all lines (n points per line; fewer than 2
// give 11, more than DWQB_MAX_SAMPLES are refused: 0 with the outputs 0), and of the three
// normal-stress coefficients over the outline. The torsion values are
// the walls' (see the value slots above): a root fillet's peak is not among them.
int DWQB_Get_Shear_Extremes(int axes, int n, double min[5], double angle, double max[5], int as_stress);
int DWQB_Get_Shear_Flow_Extremes(int axes, double angle, int n, double min[5], double max[5]);
int DWQB_Get_Shear_Stress_Extremes(int axes, double angle, int n, double min[5], double max[5]);
int DWQB_Get_Outline_Stress_Extremes(int load_ref, double load_y, double load_z, int axes, double angle,
                                     double min[3], double max[3]);

// Centre-line point of a line at s, and the parameter and offset factor of a point; a null line
// gives (0, 0). Both return the line.
const DWQB_Line *DWQB_Line_Center_Point(const DWQB_Line *line, double s, double *y, double *z);
const DWQB_Line *DWQB_Line_Point_Parameters(const DWQB_Line *line, double y, double z, double *s, double *a);

// Warping values of a line at s: omega about the pole (reference code, point), pole y, pole z,
// secondary (warping) shear flow, 1/t; the stress form normalises omega by I_omega about the shear
// centre and divides the secondary flow by t.
int DWQB_Line_Warping_Values(const DWQB_Line *line, int reference, double s, double pole_y, double pole_z,
                             double out[5]);
int DWQB_Line_Warping_Stresses(const DWQB_Line *line, double s, double out[5]);
// The warping extremes sample n points per line like the shear extremes.
int DWQB_Get_Warping_Extremes(int reference, double pole_y, double pole_z, int n, double min[5], double max[5]);
int DWQB_Get_Warping_Stress_Extremes(int n, double min[5], double max[5]);
