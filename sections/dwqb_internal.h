#pragma once
// Module state and internal routines of the cross-section analysis, shared by its sources.

#include "sections/dwqb.h"
#include "sections/dwqb_cell_envelope.h"
#include "sections/dwqb_union.h"

#include <boost/container/small_vector.hpp>

#include <utility>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

// ---- module state ----------------------------------------------------------------------------

// Bounds of the thin-walled cells. Where the walls admit no plane drawing the cells are the cycles
// of the spanning tree, each from its closing wall back to where the tree's two branches meet; with
// the walls of a long row of cells entered in no order the branches meet near the root, so that the
// cells' steps grow with the square of the cells, their couplings with the cube and their matrix
// fills up. Sections drawn by hand stay orders of magnitude below these bounds; beyond them the
// analysis is refused as memory that ran out, before the memory and the time are spent, instead of
// being ended by the system.
constexpr size_t kDwqbMaxCellSteps = size_t(1) << 22;      // all cells' steps, 48 bytes each
constexpr size_t kDwqbMaxCellCouplings = size_t(1) << 22;  // coupling terms, 24 bytes each
constexpr size_t kDwqbMaxCellMatrix = size_t(1) << 22;     // values of the cells' matrix, 8 bytes each

struct DWQB_Cell_Entry {
    DWQB_Node *from, *to;
    DWQB_Line *line;
    DWQB_Cell_Entry *prev, *next;
    bool forward;  // the cell runs along its line from node a to node b (kept here, so that a walk
                   // round the cell does not read the line's record for it)
};

// One entry of the spanning tree of the thin-walled analysis. The links and children grow as
// needed: a node may carry any number of lines and close any number of cells.
// A node of the spanning tree. Most nodes have one link or two (the tree line, a closing line),
// which stay inside the entry: a block of the heap for each of thousands of nodes, taken anew at
// every analysis, costs more than the walk itself.
struct DWQB_Tree_Entry {
    DWQB_Node *node;
    boost::container::small_vector<int, 2> links;  // [0] parent, [1 ...] partners that closed a cell here
    boost::container::small_vector<DWQB_Line *, 2> link_lines;  // the line of each link (tree line, closing lines)
    int links_left;
};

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

    // thin-walled cells: the tables grow with the cells of the model; cell_memory_failed is set
    // when they or the cell equations could not be grown or would pass the bounds below, and the
    // analysis then fails
    std::vector<DWQB_Tree_Entry> tree;
    int n_cells = 0;
    std::vector<DWQB_Cell_Entry *> cells;
    std::vector<double> cell_flow;
    bool cell_memory_failed = false;
    DWQB_Cell_Entry *cell_free = nullptr;
    DWQB_Cell_Entry *iter_entry = nullptr;
    int iter_second = -1;

    DWQB_Cache_Reset_Hook cache_reset = nullptr;

    // counts every change of the model's lines (added, cleared), so that the index of the lines
    // by node knows when to build itself again
    unsigned long model_version = 0;
    // likewise every change of its nodes (added, cleared), for the index of the nodes by id
    unsigned long node_version = 0;

    // The pole of the extended analysis' warping ordinates (_Line_Warping_Ordinate), in model
    // coordinates: the point of the section about which the analysis integrated.
    double omega_pole_y = 0, omega_pole_z = 0;
};

extern DWQB_State dwqb;

// The union of the walls' polygons that the extended analysis uses (_Union_Of_Polygons; a test
// puts a failing one in its place and null back).
using DWQB_Union_Function = bool (*)(const std::vector<DWQB_Ring> &, const std::vector<DWQB_Ring> &,
                                     std::vector<DWQB_Ring> &);
void _Set_DWQB_Union_Function(DWQB_Union_Function union_function);

// ---- messages ----------------------------------------------------------------------------------

// Whether every number given is finite: the gate of the public look-ups, which refuse a point, a
// parameter, an angle or a force that is not.
inline bool _All_Finite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

// 1 where the n results are finite numbers; else 0 with all of them 0 (a parameter far beyond its
// line whose values leave the doubles).
inline int _Finite_Or_Cleared(double *out, int n)
{
    for (int k = 0; k < n; ++k)
        if (!std::isfinite(out[k])) {
            for (int j = 0; j < n; ++j)
                out[j] = 0;
            return 0;
        }
    return 1;
}

void _Print_DWQB_Error(const char *format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

int _Flatten_Line_Model();

// The lines that end at a node: a run in one block of the index below.
struct DWQB_Line_Run {
    DWQB_Line *const *first = nullptr;
    DWQB_Line *const *last = nullptr;
    DWQB_Line *const *begin() const { return first; }
    DWQB_Line *const *end() const { return last; }
    size_t size() const { return static_cast<size_t>(last - first); }
    bool empty() const { return first == last; }
};

// The lines that end at node n, in the model's order (each once), from an index of the lines by
// node that builds itself again after the model changed: the routines that look at the walls
// meeting at a node take them from here instead of scanning all lines. The run stays valid until
// the model changes.
DWQB_Line_Run _Lines_At_Node(const DWQB_Node *n);

// Positions of the model's lines or nodes (whatever the caller numbers them by) in one
// open-addressed block: a look-up reads a slot or two side by side, where a node-based map
// allocates an entry of its own for each and scatters them over the heap, which costs more the
// larger the model grows.
template <class T> class DWQB_Positions {
  public:
    // empties the table for up to n entries
    void reset(size_t n)
    {
        size_t cap = 16;
        while (cap < 2 * n)
            cap <<= 1;
        slots_.assign(cap, {nullptr, -1});
        mask_ = cap - 1;
        count_ = 0;
    }
    // the position of p (a p set before gets the new one)
    void set(const T *p, int position)
    {
        if (!p)
            return;
        if (2 * (count_ + 1) > slots_.size())
            grow();
        size_t i = slot(p);
        while (slots_[i].first && slots_[i].first != p)
            i = (i + 1) & mask_;
        if (!slots_[i].first)
            ++count_;
        slots_[i] = {p, position};
    }
    // the position of p, -1 when it has none
    int find(const T *p) const
    {
        if (!p || slots_.empty())
            return -1;
        for (size_t i = slot(p);; i = (i + 1) & mask_) {
            if (slots_[i].first == p)
                return slots_[i].second;
            if (!slots_[i].first)
                return -1;
        }
    }

  private:
    size_t slot(const T *p) const
    {
        unsigned long long h = static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(p));
        h ^= h >> 17;
        h *= 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(h >> 29) & mask_;
    }
    void grow()
    {
        std::vector<std::pair<const T *, int>> old;
        old.swap(slots_);
        reset(old.size());
        for (const auto &e : old)
            if (e.first)
                set(e.first, e.second);
    }
    std::vector<std::pair<const T *, int>> slots_;
    size_t mask_ = 0;
    size_t count_ = 0;
};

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
// The node of a tree entry that still has a cell to cut, with the cell's closing line, counting
// the entry's cells down; null when it has none left.
DWQB_Node *_Cut_Next_Cell(DWQB_Tree_Entry &e, DWQB_Line **line);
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
// A straight wall with one free end that lies wholly within the other walls at its connected node
// (a stub ending inside a flange, a plate continuing a leg into the heel): it adds no material, takes
// no part in the outline there, and its outline and share of I_T are empty.
bool _Wall_Within_Neighbours(const DWQB_Line *line);
// Whether a wall at the node other than the given one adds material there (is not within the
// others at the node).
bool _Other_Wall_Adds_Material(const DWQB_Line *line, const DWQB_Node *node);
// How much of its torsion share a wall with one free end carries: 0 within the others at its node,
// growing with its area outside them to 1 at t^2 (where it leaves them by its thickness t), 1 for
// every other wall.
double _Wall_Outside_Share(const DWQB_Line *line);
// The regions of such a wall's outline that other walls at its node already cover, each oriented
// so that adding its area integrals to those of the outline leaves the wall's own part: false (and
// none) unless the wall keeps its full outline where it overlaps others.
bool _Wall_Overlap_Regions(const DWQB_Line *line, std::vector<std::vector<std::pair<double, double>>> &regions);
// Forgets which walls were left out where (kept from the last outlines for the analysis that reads
// them); the outlines and a cleared model call it.
void _Forget_Left_Out_Walls();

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
    double omega_m_min = 0, omega_m_max = 0;  // range of the normalised warping ordinate
    double warp_sums[7] = {};  // integral of w, wy, wz, w^2, wy^2, wyz, wz^2 (dA)
    double shear_sums[6] = {};  // q_y t_y, q_z t_y, q_y t_z, q_z t_z, q_w t_y, q_w t_z (ds)
    double omega_flow_sq = 0;   // integral q_w^2 / t ds times the St. Venant constant
    // results of an element (six-point functions: end values at A and B, then the deviations
    // from the straight interpolation at s = -0.6, -0.2, 0.2, 0.6)
    double el_omega_a = 0, el_omega_b = 0;
    double pole_y = 0, pole_z = 0;
    double flow_vy[6] = {}, flow_vz[6] = {}, flow_omega[6] = {};
    double el_torsion_flow = 0, cell_psi = 0, el_flex = 0;
    double el_open_vy = 0, el_open_vz = 0, el_open_omega = 0;
    // an element: the wall's own St. Venant stress across its thickness per unit torque and I_T is
    // open_torsion_depth * t / I_T at its faces (t / 2 in a circular cell, whose stress is T r / I_T)
    double open_torsion_depth = 1;
    // a group of one connected part: its outline (the union of its walls), whose area integrals
    // are area_int
    std::vector<DWQB_Ring> outline_rings;
};

// ---- visitors of the result tree --------------------------------------------------------------

struct DWQB_Part_Visitor {
    int (*on_root_begin)(DWQB_Part *root, void *user);
    int (*on_part_begin)(DWQB_Part *part, void *user);
    int (*on_element)(DWQB_Line *line, int kind, void *user);
    int (*on_shear_entry)(DWQB_Shear_Entry *entry, void *user);
    int (*on_part_end)(DWQB_Part *part, void *user);
    void (*on_root_end)(DWQB_Part *root, void *user);
    void *root_user, *part_user, *element_user, *entry_user;
};

struct DWQB_Cell_Visitor {
    int (*on_cell_begin)(DWQB_Line *start, int flags, void *user);
    int (*on_cell_side)(DWQB_Line *line, DWQB_Line *start, int side_flags, void *user);
    int (*on_cell_end)(DWQB_Line *start, int flags, void *user);
    void *cell_user, *side_user;
};

void _Visit_Section_Parts(const DWQB_Part_Visitor *visitor);
int _Visit_Part_Cells(DWQB_Part *part, const DWQB_Cell_Visitor *visitor);
int _Walk_Part(DWQB_Part *group, const DWQB_Part_Visitor *visitor);
void _Line_Outline_Point(const DWQB_Line *line, double p, double b, double *y, double *z);

// Cells buffer of the extended analysis: per cell the line that started its face walk and that
// walk's flags, the three right-hand sides (one block of capacity cells each), and the matrix of
// the cells' flexibilities held in its envelope (a row of cells takes memory linear in its cells).
struct DWQB_Cells_Entry {
    DWQB_Line *line;
    int flags;
};
struct DWQB_Cells_Buffer {
    int count = 0, capacity = 0;
    void *block = nullptr;
    DWQB_Cells_Entry *entries = nullptr;
    double *b1 = nullptr, *b2 = nullptr, *b3 = nullptr;
    DWQB_Cell_Envelope m;
};
extern DWQB_Cells_Buffer dwqb_cells_buffer;
int REALLOC_DWQB_CELLS_BUFFER(DWQB_Line *owner, int flags, void *user);

int _Add_Cell_Terms(DWQB_Line *line, int kind, void *user);
int _Add_Cell_Flows(DWQB_Line *line, int kind, void *user);
int _Add_Warping_Cell_Terms(DWQB_Line *line, int kind, void *user);
int _Add_Warping_Cell_Flows(DWQB_Line *line, int kind, void *user);
int _Scale_Torsion_Flow(DWQB_Shear_Entry *entry, void *factor);
int _Calc_Part_Warping(DWQB_Part *part);

struct Extremes_Request {
    int32_t started;
    int32_t axes_code;
    int32_t n_samples;
    int32_t as_stress;
    double angle;
    double *minima, *maxima;
};
int _Collect_Line_Extremes(DWQB_Line *line, int kind, void *request);
void _Line_Shear_Values(const DWQB_Line *line, int axes, double out[5], double s, double angle, int as_stress);

struct Edge_Sums {
    const DWQB_Line *line;
    int32_t started;
    double v;
    double y_last, z_last;
    double sums[3];
};
int Apply_Init_Line_Shear_Constants(double y1, double z1, double y2, double z2, double s1, double s2, void *sums);

// shear and warping of the extended analysis (dwqb_shear.cpp)
double _Line_Warping_Ordinate(const DWQB_Line *line, double s);
// The ordinate of line at s about the pole (py, pz) (model coordinates), up to the constant of the
// line's part.
double _Line_Ordinate_About(const DWQB_Line *line, double s, double py, double pz);
void _Calc_Shear_Constants(const DWQB_Part *part, double out[9]);
void _Calc_Extended_Shear(DWQB_Part *root);
void _Calc_Line_Warping_Integrals(DWQB_Part *root);
void _Calc_Warping_Shear(DWQB_Part *root);
double _Six_Point_Value(const double f[6], double s);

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
// The share of line's I_T that the junction at its end a (or b) adds; false where a wall there is
// curved (then the transition pieces give the term).
bool _Junction_Torsion_Share(const DWQB_Line *line, bool at_a, double &share);
// The part of its torsion share a wall carries: _Wall_Outside_Share, except that where the wall
// closes up on a neighbour the junction term takes their union (and with it the overlap), so the
// wall carries its whole share there (going over with the junction term's weight of that union).
double _Wall_Torsion_Carried(const DWQB_Line *line);
// Saint-Venant's solid rectangle a x b (either side the longer): its torsion constant, and the
// shear stress per unit torque at (x, y) from its centre (x along a), also at several y at once.
double _Rectangle_Torsion_Constant(double a, double b);
double _Rectangle_Torsion_Stress(double a, double b, double x, double y);
void _Rectangle_Torsion_Stresses(double a, double b, double x, const double *y, int count, double *out);
// The end term a free end of thickness t_end takes off a wall tapering from t_other over L.
double _Free_End_Torsion_Term(double t_end, double t_other, double L);
// I_T of a wall without neighbours, thickness ta to tb over L (a solid rectangle or trapezoid).
double _Free_Wall_Torsion_Constant(double ta, double tb, double L);
// What a part with one closed cell whose walls are arcs of one circle, of one thickness, takes off
// the Bredt constant and the walls' own shares to be the exact hollow circle (0 for other cells).
// Its walls take half their thickness for their own torsion stress (open_torsion_depth).
double _Circular_Cell_Walls(DWQB_Part *part);
// Saint-Venant's I_T of the region the rings bound (outer boundaries counter-clockwise, holes
// clockwise) by finite differences on grids of h and h / 2, and each hole's stress function value
// for a unit rate of twist (G = 1); false where the grid holds nothing.
bool _Outline_Torsion(const std::vector<DWQB_Ring> &rings, double h, double &it, std::vector<double> &hole_phi);
// Parts whose walls are thick against their length take I_T from their outline (_Outline_Torsion),
// going over smoothly from the walls' shares; their cells' flows at least the holes' stress
// function values. Each part's it_fillets (open) or it_cells takes the change, the root's
// it_fillets the open parts'; returned is what the parts with cells add.
double _Stocky_Parts_Torsion(DWQB_Part *root);
// A wall's share of I_T on the thin-walled road, thickness t over L, free or not at either end
// (with the end terms under option 0x1).
double _Thin_Wall_Torsion_Share(double t, double L, bool free_a, bool free_b, bool thick_walls);
// What rounded corners add to the Bredt torsion constant it_cells of a part with one closed cell.
double _Rounded_Cell_Corners(const DWQB_Part *part, double it_cells);
void _Sum_Part_Values(DWQB_Part *group);
// The walls of a connected part and their root fillets as polygons, whose union less the cuts is
// its outline: each wall from end to end (a free end closed as its outline closes it, a joined end
// continued behind its node), each root fillet between walls the region between its arc and the
// faces; the cuts are the rounded outer corners between walls (a hollow section's).
void _Part_Wall_Polygons(const DWQB_Part *part, std::vector<DWQB_Ring> &rings, std::vector<DWQB_Ring> &cuts);

// The 38 section values of the extended analysis and the 9 shear constants (see dwqb_extended.cpp).
extern double dwqb_section_values[38];
extern double dwqb_work_values[38];  // the section values with the caller's given values (0x2)
extern double dwqb_shear_constants[9];
extern DWQB_Part *dwqb_root;
void _Calc_Section_Values(const DWQB_Part *part, const double sums[10], const double ranges[6], double v[38]);
