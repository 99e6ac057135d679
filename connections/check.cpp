// Verification of one connection.

#include "connections/check.h"

#include "connections/axial.h"
#include "connections/capacity.h"
#include "connections/catalogue.h"
#include "connections/exact.h"
#include "connections/factors.h"
#include "connections/fastener_values.h"
#include "connections/geometry.h"
#include "connections/input_ranges.h"
#include "connections/messages.h"
#include "connections/penetration.h"
#include "connections/plates.h"
#include "connections/simplified.h"
#include "connections/spacings.h"
#include "connections/tables.h"
#include "connections/thickness.h"
#include "connections/vocabulary/fastener_types.h"
#include "materials/alguete.h"
#include "materials/holzfestigkeiten.h"
#include "materials/holzgueten.h"
#include "materials/matfaktoren.h"
#include "nad/nadec5.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <utility>

namespace {

constexpr double PI = 3.14159265359;
double alu_gamma = 1.25;

bool Plate(int m) { return m == 12 || m == 16; }
bool Special_Nail(int t) { return (t >= 16 && t <= 24) || (t >= 34 && t <= 42); }
bool Simpson(int t) { return t == 45 || t == 46; }
bool Pin(int t) { return (t >= 0 && t <= 24) || (t >= 34 && t <= 46); }
bool Connector(int t) { return (t >= 25 && t <= 28) || (t >= 31 && t <= 33); }
bool Bolted_Connector(int t) { return t == 26 || t == 27 || t == 28 || t == 32 || t == 33; }
bool Screw(int t) { return (t >= 2 && t <= 15) || t == 43 || t == 44; }
bool Penetrating(int t) { return t == 0 || t == 1 || Screw(t) || Special_Nail(t) || Simpson(t); }
bool Finite(double x) { return std::isfinite(x); }
bool Positive(double x) { return std::isfinite(x) && x > 0.0; }
double Rad(double deg) { return deg * PI / 180.0; }

// Inputs that no rule can use; checked before any table or formula sees them. The ranges are
// those of input_ranges.h, which the routines below share.
bool Angle_Ok(double deg, double upper) { return Finite(deg) && deg >= 0.0 && deg <= upper; }

// The f_u,k that the record itself supplies is read where no steel grade is named; Simpson
// fasteners carry their own.
bool Record_fu_Read(const EC5_Connection &c) { return c.steel_grade < 0 && !Simpson(c.type); }

int Length_Code(const EC5_Connection &c)
{
    if (!Connection_Length_Ok(c.t1) || !Connection_Length_Ok(c.t2) || !Connection_Length_Or_Zero_Ok(c.l) ||
        !Connection_Length_Or_Zero_Ok(c.lg))
        return CONNECTION_ERROR_INPUT;
    if (c.d > CONNECTION_MAX_DIAMETER || c.dw > CONNECTION_MAX_DIAMETER)
        return CONNECTION_ERROR_INPUT;
    for (double x : {c.d1, c.dk, c.d_plate, c.d_bolt})
        if (x < 0.0 || x > CONNECTION_MAX_DIAMETER)
            return CONNECTION_ERROR_INPUT;
    return 0;
}

// k_mod given in the record (not taken from the classes): 0 stands for "not given".
bool Record_kmod_Given(const EC5_Connection &c) { return !c.kmod_from_classes && c.kmod != 0.0; }

int Factor_Code(const EC5_Connection &c)
{
    if (Record_kmod_Given(c) && !Connection_kmod_Ok(c.kmod))
        return CONNECTION_ERROR_INPUT;
    if (Record_fu_Read(c) && !Connection_fu_Ok(c.fu_k))
        return CONNECTION_ERROR_INPUT;
    if (!Connection_Moisture_Ok(c.moisture))
        return CONNECTION_ERROR_INPUT;
    // Partial factors: never negative; the exact methods divide by them.
    if (c.gamma_M1 < 0.0 || c.gamma_M2 < 0.0 || c.gamma_Ms < 0.0)
        return CONNECTION_ERROR_INPUT;
    if ((c.method == 1 || c.method == 2) &&
        (!Connection_Gamma_Ok(c.gamma_M1) || !Connection_Gamma_Ok(c.gamma_M2) || !Connection_Gamma_Ok(c.gamma_Ms)))
        return CONNECTION_ERROR_INPUT;
    return 0;
}

int Input_Code(const EC5_Connection &c)
{
    if (!(c.type >= -2 && c.type <= 46))
        return CONNECTION_ERROR_INPUT;
    if (c.type < 0)
        return 0;
    for (double x : {c.d, c.d1, c.d_plate, c.dk, c.l, c.lg, c.d_bolt, c.t1, c.t2, c.alpha1, c.alpha2, c.eps1, c.eps2,
                     c.angle, c.moisture, c.gamma_M1, c.gamma_M2, c.gamma_Ms, c.dw, c.fu_k, c.kmod})
        if (!Finite(x))
            return CONNECTION_ERROR_INPUT;
    if (!(c.d > 0.0))
        return 4;
    if (const int code = Length_Code(c))
        return code;
    // Member angles 0 .. 360 degrees; the fastener's axis and a staple's crown 0 .. 180 degrees
    // to the grain (only screws keep their axis angle; every other fastener is designed at 90).
    if (!Angle_Ok(c.alpha1, 360.0) || !Angle_Ok(c.alpha2, 360.0) || !Angle_Ok(c.angle, 180.0) ||
        !Angle_Ok(c.eps1, 180.0) || !Angle_Ok(c.eps2, 180.0))
        return CONNECTION_ERROR_INPUT;
    if (c.shear_planes != 1 && c.shear_planes != 2)
        return CONNECTION_ERROR_INPUT;
    // Only the simplified (0), exact (1) and design-value (2) methods give a design value.
    if (c.method < 0 || c.method > 2)
        return CONNECTION_ERROR_INPUT;
    // The fasteners acting together: a count of at least one.
    if (c.n < 1)
        return CONNECTION_ERROR_INPUT;
    if (Bolted_Connector(c.type) && !(c.d_bolt > 0.0))
        return 4;
    return Factor_Code(c);
}

// Whether the pin of type `type` sits in a plate hole of its own diameter: a bolt with hole
// clearance never does, whatever `fitted` says.
int Plate_Hole_Fitted(const EC5_Connection &c, int type)
{
    return c.fitted && !(type == 30 && c.bolt_hole_clearance) ? 1 : 0;
}

// The hole of the pin of type `type` and diameter d in a plate of the joint.
double Plate_Hole(const EC5_Connection &c, int type, double d)
{
    return Plate_Hole_Diameter(type, d, Plate_Hole_Fitted(c, type));
}

// Fixed minima of a plate by its hole d0.
void Plate_Minima(double d0, double a[6])
{
    a[0] = a[1] = 2.4 * d0;
    a[2] = a[3] = a[4] = a[5] = 1.2 * d0;
}

int Computed_Minima(const EC5_Connection &c, int mat, double rho, double d_ref, double alpha_deg, double eps,
                    double a[6])
{
    return Calc_Min_Spacings(c.type, c.predrilled, c.fitted, c.douglas_fir, c.wide_edge_distance, mat, rho, c.d,
                             d_ref, Rad(alpha_deg), eps, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5]);
}

bool Drill_Tip_Minima(const EC5_Connection &c, int mat, double alpha_deg, double a[6])
{
    if (c.type != 44 || c.predrilled || (c.spax.tip != 1 && c.spax.tip != 2))
        return false;
    if (!((mat >= 0 && mat <= 3) || mat == -10))
        return false;
    return Calc_Assy_Drill_Tip_Spacings_A(c.spax, 0, mat, Rad(alpha_deg), &a[0], &a[1], &a[2], &a[3], &a[4], &a[5]) !=
           0;
}

void Spacings(const EC5_Connection &c, EC5_Connection_Result *r)
{
    if (Connector(c.type)) {
        // A shear plate sits with its hub (d3) in the plate; a connector with a bolt has the
        // bolt's hole. The plate has its fixed minima whichever member it is.
        const double d0 = c.type == 31 ? Plate_Hole(c, 31, Get_Connector_Param(31, c.entry, "d3"))
                                       : Plate_Hole(c, 30, c.d_bolt);
        if (Plate(c.mat1))
            Plate_Minima(d0, r->a_min_1);
        else
            r->spacing_code_1 = Computed_Minima(c, c.mat1, r->rho1, c.d_bolt, c.alpha1, c.eps1, r->a_min_1);
        if (Plate(c.mat2) && !Plate(c.mat1))
            Plate_Minima(d0, r->a_min_2);
        else
            r->spacing_code_2 = Computed_Minima(c, Plate(c.mat1) ? 12 : c.mat2, r->rho2, c.d_bolt, c.alpha2, c.eps2,
                                                r->a_min_2);
        return;
    }
    if (Plate(c.mat1))
        Plate_Minima(Plate_Hole(c, c.type, c.d), r->a_min_1);
    else if (!Drill_Tip_Minima(c, c.mat1, c.alpha1, r->a_min_1))
        r->spacing_code_1 = Computed_Minima(c, c.mat1, r->rho1, c.d, c.alpha1, c.eps1, r->a_min_1);
    if (Plate(c.mat2))
        Plate_Minima(Plate_Hole(c, c.type, c.d), r->a_min_2);
    else if (!Drill_Tip_Minima(c, c.mat2, c.alpha2, r->a_min_2))
        r->spacing_code_2 = Computed_Minima(c, Plate(c.mat1) ? 12 : c.mat2, r->rho2, c.d, c.alpha2, c.eps2, r->a_min_2);
}

// f_c,90 [N/mm^2] under a washer or head.
double Fc90(const EC5_Connection &c)
{
    double f1 = 0.0;
    if (!Plate(c.mat1))
        f1 = c.grade1 == -999 || c.grade1 == 14 ? 1000.0 * c.user_values[31]
                                                : Mat_fc90k(c.mat1, c.grade1, c.service_class_1, 1, c.t1);
    const double f2 = Mat_fc90k(c.mat2, c.grade2, c.service_class_2, 1, c.t2);
    double f = Plate(c.mat1) ? f2 : f1;
    // A bolt in single shear between two timbers presses a washer on each of them; so does the
    // bolt of a connector.
    if ((c.type == 30 || Bolted_Connector(c.type)) && c.shear_planes == 1 && !Plate(c.mat1) && !Plate(c.mat2))
        f = std::min(f1, f2);
    return f / 1000.0;
}

double Penetration(const EC5_Connection &c, const EC5_Connection_Result *r)
{
    if (!Penetrating(c.type))
        return c.t2;
    double p = 0.0;
    double t1r = 0.0, t2r = 0.0;
    int planes = 0;
    const double *u = c.user_values_2;
    Calc_Lateral_Capacity(c.type, c.fu_k, c.shear_planes, c.d, c.l, c.angle, c.predrilled, c.steel_kind,
                          c.thread_in_shear_plane, 0, c.t1, c.t2, r->rho1, r->rho2, c.mat1, c.mat2, c.grade1, c.grade2,
                          u, u, &p, &planes, nullptr, &t1r, &t2r);
    return p;
}

double Axial(const EC5_Connection &c, double t_pen, double fc90, EC5_Connection_Result *r)
{
    return EC5_NAD_Parameters ? Calc_Axial_Capacity_EC5(c, t_pen, fc90, r) : Calc_Axial_Capacity_DIN(c, t_pen, fc90, r);
}

bool Embedding_Failed(int code) { return code == 158 || code == 159; }

// A single-shear joint with the plate on the point side is the same joint as the one with the
// plate on the head side: EN 1995-1-1 8.2.3 classes a plate as thin, thick or in between by its
// thickness whichever member it is, so the plate routines see the mirrored record. The fastener of
// the mirrored joint spans both members, so the timber holds it over its whole thickness.
EC5_Connection Plate_First(const EC5_Connection &c)
{
    EC5_Connection m = c;
    std::swap(m.mat1, m.mat2);
    std::swap(m.grade1, m.grade2);
    std::swap(m.t1, m.t2);
    std::swap(m.alpha1, m.alpha2);
    std::swap(m.eps1, m.eps2);
    std::swap(m.service_class_1, m.service_class_2);
    std::swap(m.gamma_M1, m.gamma_M2);
    const double s = std::sin(Rad(c.angle));
    m.l = s > 1e-9 ? (c.t1 + c.t2) / s : c.t1 + c.t2;
    m.lg = std::min(m.lg, m.l);
    return m;
}

// While the plate routines work on the mirrored joint, the member values of the result stand in
// the mirrored places; the destructor puts them back, and the notes of the mirrored penetration
// (a geometry that was not entered) are dropped.
class Mirrored_Result {
public:
    Mirrored_Result(EC5_Connection_Result *r, double timber_thickness) : r_(r), t_pen_(r->t_pen)
    {
        std::memcpy(notes_, Connection_Note_Lists, sizeof notes_);
        Swap();
        r_->t_pen = timber_thickness;
    }
    ~Mirrored_Result()
    {
        Swap();
        r_->t_pen = t_pen_;
        std::memcpy(Connection_Note_Lists, notes_, sizeof notes_);
        // An embedding strength that the mirrored joint missed in its member 2 is member 1's.
        if (r_->code == 159)
            r_->code = 158;
    }
    Mirrored_Result(const Mirrored_Result &) = delete;
    Mirrored_Result &operator=(const Mirrored_Result &) = delete;

private:
    void Swap()
    {
        std::swap(r_->rho1, r_->rho2);
        std::swap(r_->kmod1, r_->kmod2);
        std::swap(r_->fh1, r_->fh2);
        std::swap(r_->fh1_d, r_->fh2_d);
        std::swap(r_->t1_req, r_->t2_req);
    }
    EC5_Connection_Result *r_;
    double t_pen_;
    Connection_Note_List notes_[2];
};

// The length over which the timber side members hold a fastener: in double shear a pin whose
// point ends in the third member is held there over its penetration only, and t1 is the smaller
// of the head-side thickness and that penetration (EN 1995-1-1 8.3.1.1). The working length is
// cut at the third member's far face, so the penetration never exceeds t1.
double Side_Member_Length(const EC5_Connection &c)
{
    if (c.shear_planes != 2 || !Penetrating(c.type))
        return c.t1;
    const double p = c.l * std::sin(Rad(c.angle)) - c.t1 - c.t2;
    return std::min(c.t1, std::max(p, 0.0));
}

bool Point_Side_Plate(const EC5_Connection &c) { return Plate(c.mat2) && !Plate(c.mat1) && c.shear_planes == 1; }

// The design routines of the design-value method count the rope share inside their modes when
// it is wanted; the characteristic routine before them has replaced the wish (a positive
// rope_share) by the share of its governing mode, so the wish is taken before it runs.
void Pass_Rope_Wish_To_Design(const EC5_Connection &c, bool wanted, EC5_Connection_Result *r)
{
    r->rope_share_d = wanted && c.method == 2 ? 1.0 : 0.0;
}

// The exact pair of the mirrored joint. Returns a code that ends the check, or 0.
int Exact_Pair_Plate_Second(const EC5_Connection &c, double fu, EC5_Connection_Result *r)
{
    EC5_Connection m = Plate_First(c);
    m.fu_k = fu;
    const bool rope = r->rope_share > 0.0;
    int code = 0;
    {
        Mirrored_Result mirror(r, c.t1);
        Calc_Johansen_Steel(m, r);
        Pass_Rope_Wish_To_Design(c, rope, r);
        if (Embedding_Failed(r->code) || r->code == CONNECTION_ERROR_INPUT || r->code == 4)
            code = -1;
        else
            code = Calc_Johansen_Steel_Design(m, r);
    }
    if (code == -1)
        return r->code;
    return code == 159 ? 158 : code;
}

// The pair of the exact methods for a dowel-type fastener of type `type` and diameter d.
// Returns a code that ends the check, or 0.
int Exact_Pair(EC5_Connection &c, int type, double d, double fu, EC5_Connection_Result *r)
{
    const double *u = c.user_values_2;
    const double a1 = Rad(c.alpha1), a2 = Rad(c.alpha2);
    const bool rope = r->rope_share > 0.0;
    int code;
    if (Plate(c.mat1)) {
        EC5_Connection w = c;
        w.fu_k = fu;
        Calc_Johansen_Steel(w, r);
        Pass_Rope_Wish_To_Design(c, rope, r);
        if (Embedding_Failed(r->code) || r->code == CONNECTION_ERROR_INPUT || r->code == 4)
            return r->code;
        code = Calc_Johansen_Steel_Design(w, r);
    } else if (Point_Side_Plate(c)) {
        EC5_Connection w = c;
        w.type = type;
        w.d = d;
        return Exact_Pair_Plate_Second(w, fu, r);
    } else if (Plate(c.mat2)) {
        const double t = Side_Member_Length(c);
        Calc_Thick_Plate_Capacity(c.method, d, type, c.predrilled, c.steel_kind, c.thread_in_shear_plane, c.fitted, a1,
                                  t, r->rho1, c.mat1, c.grade1, fu, r);
        Pass_Rope_Wish_To_Design(c, rope, r);
        if (Embedding_Failed(r->code) || r->code == CONNECTION_ERROR_INPUT)
            return r->code;
        code = Calc_Thick_Plate_Capacity_Design(c.gamma_M1, c.gamma_M2, c.gamma_Ms, r->kmod1, d, type, c.predrilled,
                                                c.steel_kind, c.thread_in_shear_plane, c.fitted, a1, t, r->rho1,
                                                c.mat1, c.grade1, fu, r);
    } else {
        Calc_Johansen_Timber(c.method, c.shear_planes, d, c.l, c.angle, c.predrilled, c.steel_kind, c.fitted,
                             c.thread_in_shear_plane, type, a1, a2, c.t1, c.t2, r->rho1, r->rho2, c.mat1, c.mat2,
                             c.grade1, c.grade2, fu, u, u, r);
        Pass_Rope_Wish_To_Design(c, rope, r);
        if (Embedding_Failed(r->code) || r->code == CONNECTION_ERROR_INPUT)
            return r->code;
        code = Calc_Johansen_Timber_Design(c.gamma_M1, c.gamma_M2, c.gamma_Ms, r->kmod1, r->kmod2, c.shear_planes, d,
                                           c.l, c.angle, c.predrilled, c.steel_kind, c.fitted, c.thread_in_shear_plane,
                                           type, a1, a2, c.t1, c.t2, r->rho1, r->rho2, c.mat1, c.mat2, c.grade1,
                                           c.grade2, fu, u, u, r);
    }
    return code > 0 ? code : 0;
}

// The `fitted` that the simplified plate routines of a dowel or bolt see. With an EC5 record it
// names the plate's hole, which classes the plate (a bolt with hole clearance is never fitted
// there), and the embedding takes d either way; under the older rules it names the hole in the
// timber of the embedding (d + 1) and the plate is classed by its thickness alone, so it stays as
// entered.
int Simplified_Plate_Fitted(const EC5_Connection &c, int type)
{
    return EC5_NAD_Parameters ? Plate_Hole_Fitted(c, type) : c.fitted;
}

// Dowels and bolts beside a point-side plate by the simplified method: the mirrored joint.
double Plate_Second_Pin_Capacity(const EC5_Connection &c, int type, double d, double fu, EC5_Connection_Result *r)
{
    const EC5_Connection m = Plate_First(c);
    const double rho_timber = r->rho1;
    Mirrored_Result mirror(r, c.t1);
    return Calc_Plate_Pin_Capacity(type, 1, d, m.d_plate, m.t2, m.predrilled, m.steel_kind,
                                   Simplified_Plate_Fitted(m, type), m.thread_in_shear_plane, m.t1, Rad(m.alpha2), fu,
                                   m.mat1, m.mat2, 0, m.grade2, rho_timber, r);
}

// Gypsum fibreboard as member 1 of a single shear plane, by its reduced rule.
double Gypsum_Fibreboard_Capacity(const EC5_Connection &c, double fu, int spare, EC5_Connection_Result *r)
{
    return c.type == 1 ? Calc_Staple_Capacity_Reduced(c.d, c.l, fu, spare, c.t1, c.t2, r->rho1, r->rho2, c.mat1, c.mat2,
                                                      c.grade1, c.grade2, r)
                       : Calc_Nail_Capacity_Reduced(c.d, c.l, fu, c.predrilled, spare, c.t1, c.t2, r->rho1, r->rho2,
                                                    c.mat1, c.mat2, c.grade1, c.grade2, r);
}

// One member a panel with a panel factor (OSB, gypsum board, plywood, particleboard,
// fibreboard) and the other no panel product. LVL and the other timber products that the panel
// predicate counts are timber for nails (EN 1995-1-1 8.3.1.1: f_h as for solid timber), so a
// joint of them with timber is a timber joint, never one with a panel factor of 0.
bool Lone_Factored_Panel(int mat1, int mat2)
{
    auto factored = [](int m) { return m >= 4 && m <= 8; };
    if ((Is_Panel_Material(mat1) != 0) == (Is_Panel_Material(mat2) != 0))
        return false;
    return factored(Is_Panel_Material(mat1) ? mat1 : mat2);
}

// EN 1995-1-1 8.3.1.2: nails in timber of a characteristic density above 500 kg/m3, and nails of
// more than 6 mm, are driven into predrilled holes. A joint entered without predrilling is still
// designed as entered, with a note that names the rule.
void Note_Nail_Predrilling(const EC5_Connection &c, const EC5_Connection_Result *r)
{
    if (!EC5_NAD_Parameters || c.predrilled || !(c.type == 0 || Special_Nail(c.type)))
        return;
    auto timber = [](int m) { return (m >= 0 && m <= 3) || m == 17 || m == -10; };
    const bool dense = (timber(c.mat1) && r->rho1 > 500.0) || (timber(c.mat2) && r->rho2 > 500.0);
    if (dense || c.d > 6.0)
        Append_Connection_Note(0, NOTE_NAIL_NOT_PREDRILLED);
}

// Lateral design of pins. Returns a code that ends the check, or 0.
int Pins(EC5_Connection &c, EC5_Connection_Result *r)
{
    double fu = Fastener_Steel_fu(c, c.d);
    if (c.type == 1)
        fu = std::max(fu, 800.0);
    c.fu_k = fu;
    if (!(c.l > 0.0))
        return 6;
    const double *u = c.user_values_2;
    const int pen_case =
        Calc_Lateral_Capacity(c.type, fu, c.shear_planes, c.d, c.l, c.angle, c.predrilled, c.steel_kind,
                              c.thread_in_shear_plane, 0, c.t1, c.t2, r->rho1, r->rho2, c.mat1, c.mat2, c.grade1,
                              c.grade2, u, u, &r->t_pen, &r->planes_reached, nullptr, &r->t1_req, &r->t2_req);
    c.d_plate = c.d;
    const bool short_pen = !Length_Reaches(r->t_pen, 4.0 * c.d);
    if (c.shear_planes == 1) {
        if (r->planes_reached == 0 && short_pen)
            return 8;
        if (pen_case == 0)
            return 6;
    } else if (c.shear_planes == 2) {
        // A point that ends in the third member without anchoring it leaves the fastener too short
        // for double shear; the penetration below 4 d is named only where the middle member
        // itself is thinner than 4 d.
        const bool short_anchor = pen_case == 3 ? !Length_Reaches(c.t2, 4.0 * c.d) : short_pen;
        if (r->planes_reached == 1)
            return short_anchor ? 8 : 7;
        if (r->planes_reached < 1)
            return 7;
        if (pen_case == 0)
            return 6;
    } else if (pen_case == 0) {
        return 6;
    }
    // Working geometry: the fastener as far as it lies in the members.
    c.dk = std::max(c.dk, c.d);
    const double s = std::sin(Rad(c.angle));
    // A wood screw is laterally a pin of its effective diameter (EN 1995-1-1 8.7.1), by how far
    // its smooth shank (the length above the thread) reaches into the member that holds the point.
    if (EC5_NAD_Parameters && c.type >= 2 && c.type <= 10) {
        const double before = c.shear_planes == 2 ? c.t1 + c.t2 : c.t1;
        r->d_ef = Wood_Screw_Effective_Diameter(c.d, c.d1, (c.l - c.lg) * s - before);
    }
    const bool long_pin = Special_Nail(c.type) || Simpson(c.type);
    if (c.shear_planes == 1) {
        const double t2p = std::min(r->t_pen, c.t2);
        if (!(long_pin && t2p > c.l) && s > 1e-9 && c.t1 + t2p < c.l * s)
            c.l = (c.t1 + t2p) / s;
    } else if (s > 1e-9 && c.l * s > 2.0 * c.t1 + c.t2) {
        // A fastener that leaves the third member is cut at its far face, as in single shear; one
        // that ends in it keeps its length, so that its point-side penetration stays what it is.
        c.l = (2.0 * c.t1 + c.t2) / s;
    }
    c.l = std::max(c.l, 0.0);
    c.lg = std::min(c.lg, c.l);

    if (c.method == 1 || c.method == 2) {
        const int code = Exact_Pair(c, c.type, c.d, fu, r);
        if (code)
            return code;
        if (c.type == 1) {
            r->Fv_Rk *= 2.0;
            r->Fv_Rd *= 2.0;
            r->rope_share *= 2.0;
            r->rope_share_d *= 2.0;
        }
        return 0;
    }
    const double a1 = Rad(c.alpha1), a2 = Rad(c.alpha2);
    const int spare = c.thread_in_shear_plane;
    double F;
    if (c.mat1 == 9) {
        F = Gypsum_Fibreboard_Capacity(c, fu, spare, r);
    } else if (c.mat2 == 9 && !Plate(c.mat1)) {
        // Its rule holds a board on one side of a single shear plane: entered as member 2, it is the
        // joint with the board first; as the middle member of a double-shear joint it has none.
        if (c.shear_planes != 1)
            return 159;
        const EC5_Connection m = Plate_First(c);
        Mirrored_Result mirror(r, c.t1);
        F = Gypsum_Fibreboard_Capacity(m, fu, spare, r);
    } else if (Plate(c.mat1)) {
        F = Calc_Plate_Nail_Capacity(c.type, c.shear_planes, c.d, c.l, c.angle, c.t2, c.predrilled, c.steel_kind, c.t1,
                                     a2, fu, c.mat1, c.mat2, c.grade1, c.grade2, r->rho2, r);
    } else if (Point_Side_Plate(c)) {
        const EC5_Connection m = Plate_First(c);
        const double rho_timber = r->rho1;
        Mirrored_Result mirror(r, c.t1);
        F = Calc_Plate_Nail_Capacity(m.type, 1, m.d, m.l, m.angle, m.t2, m.predrilled, m.steel_kind, m.t1, a1, fu,
                                     m.mat1, m.mat2, m.grade1, m.grade2, rho_timber, r);
    } else if (Plate(c.mat2)) {
        F = Calc_Thick_Plate_Pin_Capacity(c.type, c.d, Side_Member_Length(c), c.predrilled, c.steel_kind, c.fitted,
                                          c.thread_in_shear_plane, a1, fu, c.mat1, c.grade1, r->rho1, u, 0, r);
    } else if (c.type == 1) {
        F = Calc_Staple_Capacity(c.shear_planes, c.d, c.l, fu, spare, c.t1, c.t2, r->rho1, r->rho2, c.mat1, c.mat2,
                                 c.grade1, c.grade2, u, u, r);
    } else if (c.type >= 2 && c.type <= 10) {
        F = Calc_Wood_Screw_Capacity(c.shear_planes, c.d, c.l, fu, c.predrilled, c.steel_kind, spare, c.t1, c.t2,
                                     r->rho1, r->rho2, a1, a2, c.mat1, c.mat2, c.grade1, c.grade2, u, u, r);
    } else if (Screw(c.type)) {
        F = Calc_Proprietary_Screw_Capacity(c.shear_planes, c.type, c.d, c.l, c.angle, c.predrilled, c.steel_kind,
                                            spare, c.t1, c.t2, r->rho1, r->rho2, a1, a2, c.mat1, c.mat2, c.grade1,
                                            c.grade2, u, u, r);
    } else if (Lone_Factored_Panel(c.mat1, c.mat2)) {
        F = Calc_Panel_Fastener_Capacity(c.shear_planes, c.d, c.l, fu, c.predrilled, c.steel_kind, spare, c.t1, c.t2,
                                         r->rho1, r->rho2, a1, a2, c.mat1, c.mat2, c.grade1, c.grade2, u, u, r);
    } else {
        F = Calc_Nail_Capacity(c.shear_planes, c.d, c.l, fu, c.predrilled, spare, c.t1, c.t2, r->rho1, r->rho2, a1, a2,
                               c.mat1, c.mat2, c.grade1, c.grade2, u, u, r);
    }
    if (Embedding_Failed(r->code))
        return r->code;
    r->Fv_Rk = F;
    r->gamma_M = c.method == 0 ? 1.1 : Get_GammaM_Connection();
    return 0;
}

// Dowels, bolts and the bolts of connectors (type 30 of diameter d). Returns a code or 0.
int Dowels_Bolts(EC5_Connection &c, int type, double d, EC5_Connection_Result *r)
{
    const double fu = Fastener_Steel_fu(c, d);
    // A steel plate is thin or thick by the diameter of the pin through it: the bolt's own, also
    // where it holds a connector (EN 1995-1-1 8.2.3).
    c.d_plate = d;
    r->t_pen = c.t2;
    const double a1 = Rad(c.alpha1), a2 = Rad(c.alpha2);
    const double *u = c.user_values_2;
    if (c.method == 1 || c.method == 2) {
        const int code = Exact_Pair(c, type, d, fu, r);
        if (code)
            return code;
    } else {
        double F;
        if (Plate(c.mat1))
            F = Calc_Plate_Pin_Capacity(type, c.shear_planes, d, c.d_plate, c.t2, c.predrilled, c.steel_kind,
                                        Simplified_Plate_Fitted(c, type), c.thread_in_shear_plane, c.t1, a2, fu,
                                        c.mat1, c.mat2, 0, c.grade2, r->rho2, r);
        else if (Point_Side_Plate(c))
            F = Plate_Second_Pin_Capacity(c, type, d, fu, r);
        else if (Plate(c.mat2))
            F = Calc_Thick_Plate_Pin_Capacity(type, d, c.t1, c.predrilled, c.steel_kind, c.fitted,
                                              c.thread_in_shear_plane, a1, fu, c.mat1, c.grade1, r->rho1, u, 0, r);
        else
            F = Calc_Dowel_Capacity(c.shear_planes, d, c.steel_kind, c.fitted, c.thread_in_shear_plane, c.t1, c.t2,
                                    r->rho2, r->rho1, c.mat1, c.mat2, c.grade1, c.grade2, fu, a1, a2, u, u, r);
        if (Embedding_Failed(r->code))
            return r->code;
        r->Fv_Rk = F;
        r->gamma_M = c.method == 0 ? 1.1 : Get_GammaM_Connection();
    }
    r->planes_reached = c.shear_planes == 2 ? 2 : 1;
    return 0;
}

// The partial factor of a connector's capacity: with an EC5 record the record's gamma_M of
// connections (EN 1995-1-1 Table 2.3), as for every other fastener.
double Connector_GammaM(const EC5_Connection &c)
{
    if (EC5_NAD_Parameters)
        return Get_GammaM_Connection();
    return c.type == 25 || c.type == 31 ? c.gamma_M1 : std::max(c.gamma_M1, c.gamma_M2);
}

// The angle of the two timber members at which a ring or shear plate is weaker (EN 1995-1-1
// (8.65)).
double Weaker_Angle(const EC5_Connection &c)
{
    const double k90 = 1.3 + 0.001 * c.d;
    auto factor = [&](double a) {
        const double s = std::sin(Rad(a)), co = std::cos(Rad(a));
        return 1.0 / (k90 * s * s + co * co);
    };
    return factor(c.alpha1) < factor(c.alpha2) ? c.alpha1 : c.alpha2;
}

int Connectors(EC5_Connection &c, EC5_Connection_Result *r)
{
    if (Bolted_Connector(c.type)) {
        const int code = Dowels_Bolts(c, 30, c.d_bolt, r);
        if (code)
            return code;
    }
    const double he = Get_Connector_Param(c.type, c.entry, "he");
    const double dc = Get_Fastener_Diameter(c.type, c.entry);
    if (!Positive(he) || !Positive(dc))
        return CONNECTION_ERROR_NO_CATALOGUE_ENTRY;
    // One connector, one diameter: the catalogue entry's d_c, which every rule reads; a record
    // whose d says otherwise describes no connector.
    if (std::fabs(c.d - dc) > 1e-6 * dc)
        return CONNECTION_ERROR_INPUT;
    const double rho_min = std::min(r->rho1, r->rho2);
    // Beside a steel plate a connector works in its timber member alone, whichever member the
    // plate is; between two timbers it works in both (EN 1995-1-1 8.9, 8.10). The timber between
    // two outer plates is a middle member, every other one a side member.
    const bool plate1 = Plate(c.mat1), beside_plate = plate1 || Plate(c.mat2);
    const double t_timber = plate1 ? c.t2 : c.t1, rho_timber = plate1 ? r->rho2 : r->rho1;
    const double alpha_timber = plate1 ? c.alpha2 : c.alpha1;
    const int middle = plate1 && c.shear_planes == 2 ? 1 : 0;
    if (c.type == 25 || (c.type == 31 && !beside_plate)) {
        r->Fc_Rk = Calc_Connector_Capacity(dc, he, Weaker_Angle(c), c.t1, c.t2, rho_min, r, c.shear_planes);
    } else if (c.type == 31) {
        r->Fc_Rk = Calc_Connector_Capacity_One_Sided(dc, he, alpha_timber, 0, 0, t_timber, rho_timber, r, middle);
    } else {
        // An end of a timber member may be loaded where the force lies within 30 degrees of its grain.
        auto near_grain = [](double a) { return std::fabs(std::sin(Rad(a))) <= 0.5 + 1e-9; };
        const int loaded_end = beside_plate ? near_grain(alpha_timber) : near_grain(c.alpha1) || near_grain(c.alpha2);
        r->Fc_Rk = beside_plate ? Calc_Toothed_Plate_Capacity_One_Sided(c.type, dc, c.d_bolt, he, t_timber, rho_timber,
                                                                        r, loaded_end, middle)
                                : Calc_Toothed_Plate_Capacity(c.type, dc, c.d_bolt, he, c.t1, c.t2, rho_min, r,
                                                              c.shear_planes, loaded_end);
    }
    // A member that cannot hold the connector (its code in the record) ends the check.
    if (!(r->Fc_Rk > 0.0) && (r->code == 25 || r->code == 26 || r->code == CONNECTION_ERROR_INPUT))
        return r->code;
    r->gamma_M_conn = Connector_GammaM(c);
    r->planes_reached = c.shear_planes == 2 ? 2 : 1;
    return 0;
}

// Bearing of an aluminium plate (EN 1999-1-1 Table 8.5), applied after every increase.
void Aluminium_Bearing(const EC5_Connection &c, int type, double d, EC5_Connection_Result *r)
{
    const int member = c.mat1 == 16 ? 1 : c.mat2 == 16 ? 2 : 0;
    if (!member)
        return;
    const int grade = member == 1 ? c.grade1 : c.grade2;
    const double t = member == 1 ? c.t1 : c.t2;
    const double d0 = Plate_Hole(c, type, d);
    const double e1 = 1.2 * d0, e2 = 1.2 * d0, p1 = 2.2 * d0, p2 = 2.4 * d0;
    r->fu_alu = Alu_Guete_fu(grade);
    r->gamma_alu = alu_gamma;
    r->k1_alu = std::min({2.8 * e2 / d0 - 1.7, 1.4 * p2 / d0 - 1.7, 2.5});
    r->alpha_b_alu = std::min(e1 / (3.0 * d0), p1 / (3.0 * d0) - 0.25);
    r->Fb_Rk_alu = r->k1_alu * r->alpha_b_alu * r->fu_alu * d * t;
    r->Fb_Rd_alu = r->Fb_Rk_alu / r->gamma_alu;
    if (r->Fb_Rk_alu < r->Fv_Rk) {
        r->Fv_Rk = r->Fb_Rk_alu;
        r->mode_k = 30;
        r->gamma_M = r->gamma_alu;
    }
    if (r->Fb_Rd_alu < r->Fv_Rd) {
        r->Fv_Rd = r->Fb_Rd_alu;
        r->mode_d = 30;
    }
}

// Every force of the result from N to kN: the lateral, connector and axial capacities with the
// parts they are made of, the buckling values of approved screws and the bearing of an
// aluminium plate. Stiffness, spacings, strengths and factors keep their units.
void Forces_to_kN(EC5_Connection_Result *r)
{
    for (double *x : {&r->Fv_Rk, &r->Fc_Rk, &r->Fc_Rd, &r->Fv_Rd, &r->F_Rk, &r->F_Rd, &r->Fax_head_thread,
                      &r->Fax_withdrawal, &r->Fax_head, &r->Fax_Rk_copy, &r->Fax_Rk, &r->Fax_Rd, &r->rope_share,
                      &r->rope_share_d, &r->N_ki_k, &r->N_pl_k, &r->N_pl_d, &r->N_b_k, &r->R_ax_k, &r->N_b_d,
                      &r->R_ax_d, &r->N_min_k, &r->N_min_d, &r->Fb_Rk_alu, &r->Fb_Rd_alu})
        *x /= 1000.0;
}

// The routines run more than once per check and append their notes each time: keep the first.
void Drop_Repeated_Notes()
{
    for (Connection_Note_List &l : Connection_Note_Lists) {
        int n = 0;
        for (int i = 0; i < l.count && i < CONNECTION_NOTE_LIST_MAX; ++i) {
            bool seen = false;
            for (int j = 0; j < n && !seen; ++j)
                seen = l.code[j] == l.code[i];
            if (!seen)
                l.code[n++] = l.code[i];
        }
        l.count = n;
    }
}

}  // namespace

void Set_Connection_Alu_GammaM(double gamma)
{
    if (Positive(gamma))
        alu_gamma = gamma;
}

double Get_Connection_Alu_GammaM() { return alu_gamma; }

static int Check_Connection_Steps(EC5_Connection c, EC5_Connection_Result *r)
{
    // The note lists belong to this connection from the start, also when its geometry fails.
    Reset_Connection_Notes();
    Apply_User_Assy_Screw(&c);
    Apply_User_Spax_Screw(&c);
    if (const int code = Check_Connection_Geometry(c))
        return code;
    if (const int code = Input_Code(c))
        return code;
    if (!r)
        return CONNECTION_ERROR_INPUT;
    std::memset(r, 0, sizeof *r);
    Reset_Connection_Notes();

    Mat_Rohdichte(c.mat1, c.grade1, c.t1, &r->rho1, c.user_values);
    Mat_Rohdichte(c.mat2, c.grade2, c.t2, &r->rho2, c.user_values);
    if (!Finite(r->rho1) || !Finite(r->rho2) || r->rho1 < 0.0 || r->rho2 < 0.0)
        return CONNECTION_ERROR_INPUT;
    if (Simpson(c.type)) {
        c.method = 1;
        c.fu_k = 600.0;
    }
    if (c.type >= 0)
        Spacings(c, r);
    Note_Nail_Predrilling(c, r);
    r->K_ser = Calc_Slip_Modulus(c.type, c.predrilled, c.d, c.mat1, c.grade1, c.t1, c.mat2, c.grade2, c.t2,
                                 c.user_values);
    r->gamma_M = 1.0;
    r->gamma_M_conn = 1.0;

    if (!Record_kmod_Given(c)) {
        const int code = Members_kmod(c, &r->kmod1, &r->kmod2);
        if (code && c.type >= 0)
            return code;
    } else {
        r->kmod1 = r->kmod2 = c.kmod;
    }
    if (c.type >= 0 && (!Positive(r->kmod1) || !Positive(r->kmod2)))
        return CONNECTION_ERROR_INPUT;
    if (!Screw(c.type))
        c.angle = 90.0;

    // First pass: penetration and axial capacity. The exact methods read whether the rope effect
    // is wanted from a positive rope_share and count it inside their failure modes.
    double fc90 = Fc90(c);
    double t_pen = c.type >= 0 ? Penetration(c, r) : c.t2;
    r->Fax_Rk = c.type >= 0 ? Axial(c, t_pen, fc90, r) : 0.0;
    if (r->code == 4 || r->code == CONNECTION_ERROR_INPUT)
        return r->code;
    const bool rope = c.rope_effect == 1 && Rope_Effect_Allowed(c.type, c.resin_coated, c.predrilled, c.mat1, c.mat2);
    const bool exact = c.method == 1 || c.method == 2;
    r->rope_share = rope && exact && Positive(r->Fax_Rk) ? r->Fax_Rk / 4.0 : 0.0;

    // Lateral design by family.
    double bearing_d = c.d;
    int bearing_type = c.type;
    int code = 0;
    if (Pin(c.type)) {
        code = Pins(c, r);
    } else if (c.type == 29 || c.type == 30) {
        code = Dowels_Bolts(c, c.type, c.d, r);
    } else if (Connector(c.type)) {
        code = Connectors(c, r);
        bearing_d = c.d_bolt;
        bearing_type = 30;
    } else {
        r->rope_share = 0.0;
    }
    if (code)
        return code;
    const bool exact_share = exact && (Pin(c.type) || c.type == 29 || c.type == 30 || Bolted_Connector(c.type));
    if (!exact_share) {
        r->rope_share = 0.0;
        r->rope_share_d = 0.0;
    }

    // Second pass: increases, working geometry, rope effect.
    const bool increasable = c.type == 0 || c.type == 1 || Screw(c.type) || Special_Nail(c.type) || Simpson(c.type);
    if ((c.increase_a || c.increase_b) && c.mat1 != 9 && increasable) {
        r->Fv_Rk *= 1.2;
        r->Fv_Rd *= 1.2;
        r->rope_share *= 1.2;
        r->rope_share_d *= 1.2;
    }
    fc90 = Fc90(c);
    if (c.type >= 0) {
        t_pen = Penetration(c, r);
        if (exact_share) {
            r->Fax_Rk = Axial(c, t_pen, fc90, r);
            // The share never exceeds a quarter of the axial capacity of the working geometry.
            const double cap = Positive(r->Fax_Rk) ? r->Fax_Rk / 4.0 : 0.0;
            if (r->rope_share > cap) {
                r->Fv_Rk -= r->rope_share - cap;
                r->rope_share = cap;
            }
            const double cap_d = Positive(r->Fax_Rd) ? r->Fax_Rd / 4.0 : 0.0;
            if (r->rope_share_d > cap_d) {
                r->Fv_Rd -= r->rope_share_d - cap_d;
                r->rope_share_d = cap_d;
            }
        } else if (rope) {
            Calc_Rope_Effect(c, r->Fv_Rk, t_pen, fc90, r);
        } else {
            r->Fax_Rk = Axial(c, t_pen, fc90, r);
            r->rope_share = 0.0;
        }
    }
    if (c.type == 1 && std::min(c.eps1, c.eps2) < 30.0) {
        r->Fv_Rk *= 0.7;
        r->Fv_Rd *= 0.7;
        r->rope_share *= 0.7;
        r->rope_share_d *= 0.7;
    }
    if (!exact_share)
        r->Fv_Rk += r->rope_share;

    // Design values.
    const double k = r->kmod1 * r->kmod2;
    const double sk = std::sqrt(k > 0.0 ? k : 0.0);
    if (c.method == 0 || c.method == 1)
        r->Fv_Rd = r->gamma_M > 0.0 ? sk * r->Fv_Rk / r->gamma_M : sk * r->Fv_Rd;
    r->Fc_Rd = r->gamma_M_conn > 0.0 ? sk * r->Fc_Rk / r->gamma_M_conn : 0.0;
    if (Pin(c.type) || c.type == 29 || c.type == 30 || Bolted_Connector(c.type))
        Aluminium_Bearing(c, bearing_type, bearing_d, r);
    r->F_Rk = r->Fv_Rk + r->Fc_Rk;
    r->F_Rd = r->Fv_Rd + r->Fc_Rd;

    for (double x : {r->Fv_Rk, r->Fv_Rd, r->Fc_Rk, r->Fc_Rd, r->F_Rk, r->F_Rd, r->Fax_Rk, r->Fax_Rd, r->rope_share,
                     r->rope_share_d})
        if (!Finite(x))
            return CONNECTION_ERROR_INPUT;
    if (c.in_kN)
        Forces_to_kN(r);
    return 0;
}

int Check_Connection(EC5_Connection c, EC5_Connection_Result *r)
{
    const int code = Check_Connection_Steps(c, r);
    Drop_Repeated_Notes();
    return code;
}
