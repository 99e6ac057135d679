#pragma once
// Module state and internal routines of the cross-section analysis, shared by its sources.

#include "sections/dwqb.h"

#include <vector>

// ---- module state ----------------------------------------------------------------------------

struct DWQB_Cell_Entry {
    DWQB_Node *from, *to;
    DWQB_Line *line;
    DWQB_Cell_Entry *prev, *next;
};

// One entry of the spanning tree of the thin-walled analysis. The links and children grow as
// needed: a node may carry any number of lines and close any number of cells.
struct DWQB_Tree_Entry {
    DWQB_Node *node;
    std::vector<int> links;     // [0] parent, [1 ...] partners that closed a cell here
    std::vector<DWQB_Line *> link_lines;  // the line of each link (tree line, closing lines)
    std::vector<int> children;
    int links_left;
};

enum { DWQB_MAX_CELLS = 100 };

struct DWQB_State {
    DWQB_Node *node_head = nullptr, *node_tail = nullptr, *node_free = nullptr;
    DWQB_Line *line_head = nullptr, *line_tail = nullptr, *line_free = nullptr;
    int cache_id = 0;
    DWQB_Line *cache_line = nullptr;
    int status = 0;

    // work state of one analysis
    int options = 0;
    int thick_walls = 0;
    int extended = 0;
    double given[DWQB_N_VALUES] = {};  // copy of the profile slots at the start
    double area = 0, pole_y = 0, pole_z = 0;
    double i_y = 0, i_z = 0, i_yz = 0;  // centroidal tensor of the thin-walled analysis
    double warping_constant = 0;

    // thin-walled cells
    std::vector<DWQB_Tree_Entry> tree;
    int n_cells = 0;
    DWQB_Cell_Entry *cells[DWQB_MAX_CELLS] = {};
    double cell_flow[DWQB_MAX_CELLS] = {};
    DWQB_Cell_Entry *cell_free = nullptr;
    DWQB_Cell_Entry *iter_entry = nullptr;
    int iter_second = -1;

    DWQB_Cache_Reset_Hook cache_reset = nullptr;
};

extern DWQB_State dwqb;

// ---- messages ----------------------------------------------------------------------------------

void _Print_DWQB_Error(const char *format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

int _Flatten_Line_Model();

// ---- line geometry -----------------------------------------------------------------------------

int _Calc_Line_Geometry(double yA, double zA, double yB, double zB, double sagitta, double tA, double tB,
                        double tolerance, DWQB_Line_Geometry *g);
void _Line_Offset_Point(double s, double a, const DWQB_Line_Geometry *g, double *y, double *z);
const DWQB_Line_Geometry *_Line_Center_Point(const DWQB_Line_Geometry *g, double *y, double *z, double s);
void _Line_Point_Parameters(double y, double z, const DWQB_Line_Geometry *g, double *s, double *a);
void _Line_Offset_Derivative(double s, double a, const DWQB_Line_Geometry *g, double *dy, double *dz);

// ---- topology ---------------------------------------------------------------------------------

struct DWQB_Topology_Counts {
    int n_nodes, n_lines, n_cells, n_parts;
};
int _Winged_Edge_Structure(DWQB_Topology_Counts *counts = nullptr);
void _Winged_Edge_Outline(DWQB_Line *start, int start_flags, int *is_cell);
int _Build_Cells();
void _Release_Cells();
void _Start_Cell_Iteration(int cell, int second);
DWQB_Line *_Next_Cell_Line(double *sign);
DWQB_Node *_Next_Walk_Node(DWQB_Line **line);

// ---- intersection solver ---------------------------------------------------------------------------

struct DWQB_Intersection_Context {
    const DWQB_Line_Geometry *curve1, *curve2;
    double offset1, offset2;
    double stop_distance_sq;
    // The point at which the callback ended the solve (MINPACK returns its last accepted
    // iterate instead, so the stopping point is kept here).
    int stopped;
    double stop_x[2];
};
extern DWQB_Intersection_Context dwqb_intersection;

using DWQB_Hybrj_Fcn = void (*)(int *n, double *x, double *fvec, double *fjac, int *ldfjac, int *iflag);
void _Outline_Intersection_Fcn(int *n, double *x, double *fvec, double *fjac, int *ldfjac, int *iflag);
int _Find_Outline_Intersection(double *s1, double *s2, double start_s1, double start_s2);
void _Solve_Hybrj(DWQB_Hybrj_Fcn fcn, int *n, double *x, double *fvec, double *fjac, int *ldfjac, double *tol,
                  int *maxfev, int *info, double *wa, int *lwa, int *iterations);

// ---- outlines ----------------------------------------------------------------------------------

void _Set_Line_Outlines();
void _Line_Outline(const DWQB_Node *N, DWQB_Line *L1, int left1, DWQB_Line *L2, int left2);
int _Calc_Line_Node_Rot_Outline(const DWQB_Node *N, DWQB_Line *L, double *s, double angle, double a);

// ---- thin-walled analysis ------------------------------------------------------------------------

void _Line_Element_Moments(double *p, double *q, double *r, double y1, double y2, double z1, double z2, double t);
void _Thin_Area_Values();
void _Section_Values();
void _Thin_Shear_And_Torsion();
void _Calc_Warping();
void _Warping_Shear_Flow();
void _Calc_Plastic_Values(double a, double y_c, double z_c);
void _Solve_Cell_System(double *m, double *b1, double *b2, double *b3, int n, int n_rhs);
void _Solve_Cell_System_1(double *m, double *b, int n);
int _Inverse_Moment_Tensor(double *i_y, double *i_z, double *i_yz, double *inv_det);
double _Simpson11(const double *v, double length);

// ---- plates ------------------------------------------------------------------------------------

const DWQB_Line *_Next_Collinear_Line(const DWQB_Line *first, const DWQB_Line *current, const DWQB_Node *node);
int _Find_Plates(int with_outlines, int fillet_mode);

// ---- extended analysis ------------------------------------------------------------------------

// One record of the result tree: the root group, a group per connected part, an element per line.
struct DWQB_Shear_Entry {
    int flags;
    DWQB_Line *line;
};

struct DWQB_Part {
    int kind = 3;          // 3 group, 1 element of an ordinary line, 2 element of a line of type 1
    int n_cells = 0;
    std::vector<DWQB_Part *> children;
    DWQB_Line *line = nullptr;
    double area_int[10] = {};
    double y_range[2] = {}, z_range[2] = {}, t_range[2] = {};
    double line_int[10] = {};
    double it_open = 0, it_cells = 0, it_fillets = 0;
    double perimeter_out = 0, perimeter_in = 0;
    double kappa[3] = {};  // A * integral q_y^2 / t, q_y q_z / t, q_z^2 / t (ds)
    int shear_first = 0;   // a group: index of its first shear-line entry; an element: its entry
    int n_shear = 0;
};

// shear-line entries of the last extended analysis, part by part
extern std::vector<DWQB_Shear_Entry> dwqb_shear_entries;
void _Build_Shear_Lines(DWQB_Part *root);

// ---- walkers ----------------------------------------------------------------------------------

using DWQB_Edge_Fcn = int (*)(double y0, double z0, double y1, double z1, double s0, double s1, void *user);
int _Walk_Line_Polygon(const DWQB_Line_Geometry *g, int k, DWQB_Edge_Fcn fcn, void *user);
int _Walk_Piece_Polygon(const DWQB_Outline_Piece *piece, int k, DWQB_Edge_Fcn fcn, void *user);
int _Walk_Line_Outline_Below(const DWQB_Line *line, double x, DWQB_Edge_Fcn fcn, void *user);
double _Interpolate_Line_Values(const double dev[4], double a, double b, double d);

void _Add_Segment_Integrals(double sums[14], int *started, double y1, double z1, double y2, double z2);
double *_Line_Torsion_Constant(const DWQB_Line *line, double *out);
void _Sum_Part_Values(DWQB_Part *group);

// The 38 section values of the extended analysis and the 9 shear constants (see dwqb_extended.cpp).
extern double dwqb_section_values[38];
extern double dwqb_shear_constants[9];
extern DWQB_Part *dwqb_root;
void _Calc_Section_Values(const DWQB_Part *part, const double sums[10], const double ranges[6], double v[38]);
