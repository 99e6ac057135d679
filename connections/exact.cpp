// Exact verification by the Johansen failure modes.

#include "connections/exact.h"

#include "connections/capacity.h"
#include "connections/embedding.h"
#include "connections/factors.h"
#include "connections/fastener_values.h"
#include "connections/geometry.h"
#include "connections/input_ranges.h"
#include "connections/penetration.h"
#include "connections/plates.h"
#include "connections/thickness.h"
#include "materials/stguete.h"
#include "nad/nadec5.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

constexpr double PI = 3.14159265359;

bool Wood_Screw(int t) { return t >= 2 && t <= 10; }
bool Special_Nail(int t) { return (t >= 16 && t <= 24) || (t >= 34 && t <= 42); }
bool Driven(int t) { return t == 0 || t == 1 || Wood_Screw(t) || Special_Nail(t) || t == 45 || t == 46; }
bool Finite_Positive(double x) { return std::isfinite(x) && x > 0.0; }

// With an EC5 record and its effective diameter given (r->d_ef), a wood screw is a pin of that
// diameter (EN 1995-1-1 8.7.1): the embedding strength and the yield moment 0.3 f_u d_ef^2.6 of
// 8.3.1 (d_ef <= 6 mm) or 8.5.1. Without it (a screw whose core is not known) it keeps its
// nominal d and thread moment.
bool Screw_As_Pin(int type, const EC5_Connection_Result *r)
{
    return Wood_Screw(type) && EC5_NAD_Parameters && r->d_ef > 0.0 && std::isfinite(r->d_ef);
}

// The diameter of embedding and yield moment: a wood screw's effective one with a record.
double Lateral_Diameter(int type, double d, const EC5_Connection_Result *r)
{
    return Screw_As_Pin(type, r) ? r->d_ef : d;
}

// The type whose embedding rules a fastener follows: a wood screw that is a pin of d_ef takes the
// rules for nails (8.3.1) or bolts (8.5.1) by its smooth-shank diameter d, d_ef inside the
// formulas (EN 1995-1-1 8.7.1(4), (5)); the bolt's type selects the rules for bolts.
int Embedding_Type(int type, double d, const EC5_Connection_Result *r)
{
    return Screw_As_Pin(type, r) && d > 6.01 ? 30 : type;
}

// Yield moment [Nmm] of the exact methods; wood screws take their thread moment unless they are
// pins of d_ef (pin).
double Yield_Moment(int type, int reduced_steel, double d, int thread, double fu, bool design, bool pin)
{
    if (pin)
        return Calc_My_Pin(d, fu);
    if (Wood_Screw(type))
        return design ? 60.0 * std::pow(d, 2.6) : Calc_My_Wood_Screw(d, fu);
    if (type == 1)
        return Calc_My_Staple(d);
    return Required_Thickness_My(type, reduced_steel, d, thread, fu, false);
}

// One failure mode: its number, the Johansen part (with the annex factor 1.05 or 1.15 where it
// applies) and the rope share counted in it.
struct Mode {
    int number = 0;
    double johansen = 0.0;
    double share = 0.0;
    double Total() const { return johansen + share; }
};

// Rope settings of a characteristic routine, read from the record on entry.
struct Rope {
    bool on = false;
    double Fax = 0.0;
    double p = 0.0;
    static Rope From(const EC5_Connection_Result *r, int type)
    {
        return Of(r->rope_share, r->Fax_Rk, type);
    }
    // The design twins: the same shares on design level, from the axial design value.
    static Rope Design(const EC5_Connection_Result *r, int type)
    {
        return Of(r->rope_share_d, r->Fax_Rd, type);
    }
    static Rope Of(double share, double Fax, int type)
    {
        Rope rope;
        rope.on = share > 0.0 && Finite_Positive(Fax);
        rope.Fax = Fax;
        rope.p = Rope_Effect_Factor(type);
        return rope;
    }
    void Apply(Mode &m) const { m.share = on ? Rope_Share_of_Mode(m.number, m.johansen, Fax, p) : 0.0; }
};

// Divisor by which a characteristic routine compares the modes.
double Divisor(int method, int mode)
{
    if (method == 2)
        return 1.0;
    if (EC5_NAD_Parameters) {
        const double g = EC5_NAD_Parameters->gamma_M_connections;
        return Finite_Positive(g) ? g : 1.0;
    }
    return Get_GammaM_by_Material(static_cast<unsigned>(mode));
}

double Reported_GammaM(int method, int mode)
{
    if (method == 2)
        return 1.0;
    if (EC5_NAD_Parameters)
        return EC5_NAD_Parameters->gamma_M_connections;
    return Get_GammaM_by_Material(static_cast<unsigned>(mode));
}

// The governing mode of a list: the smallest value divided by its divisor; first one on a tie.
template <class List>
const Mode &Governing(const List &modes, int method, bool divided)
{
    const Mode *best = &modes[0];
    double best_v = HUGE_VAL;
    for (const Mode &m : modes) {
        if (m.number == 0)
            continue;
        const double v = divided ? m.Total() / Divisor(method, m.number) : m.Total();
        if (v < best_v) {
            best_v = v;
            best = &m;
        }
    }
    return *best;
}

// Johansen modes of two timber members. single: (8.6) a..f with t2 the length used in member 2;
// else (8.7) g, h, j, k. f_1.05, f_1.15 the annex factors (1 for the design twin).
int Timber_Modes(bool single, double fh1, double fh2, double t1, double t2, double d, double My, double f105,
                 double f115, Mode out[6])
{
    const double b = fh2 / fh1;
    const double base = fh1 * t1 * d;
    const double d_mode = f105 * base / (2 + b) * (std::sqrt(2 * b * (1 + b) + 4 * b * (2 + b) * My / (fh1 * d * t1 * t1)) - b);
    const double f_mode = f115 * std::sqrt(2 * b / (1 + b)) * std::sqrt(2 * My * fh1 * d);
    if (single) {
        const double r = t2 / t1;
        out[0] = {1, base};
        out[1] = {2, fh2 * t2 * d};
        out[2] = {3, base / (1 + b) * (std::sqrt(b + 2 * b * b * (1 + r + r * r) + b * b * b * r * r) - b * (1 + r))};
        out[3] = {4, d_mode};
        out[4] = {5, t2 > 0.0 ? f105 * fh1 * t2 * d / (1 + 2 * b) *
                                    (std::sqrt(2 * b * b * (1 + b) + 4 * b * (1 + 2 * b) * My / (fh1 * d * t2 * t2)) - b)
                              : 0.0};
        out[5] = {6, f_mode};
        return 6;
    }
    out[0] = {7, base};
    out[1] = {8, 0.5 * fh2 * t2 * d};
    out[2] = {9, d_mode};
    out[3] = {10, f_mode};
    return 4;
}

bool Proprietary_Screw(int t) { return (t >= 11 && t <= 15) || t == 43 || t == 44; }

// Which set of modes applies and the lengths used: 1 single, 2 double, 0 none. *p is the length
// in member 2; *t1_used the length in the side members, which in double shear is the smaller of
// the head-side thickness and the point-side penetration (EN 1995-1-1 8.3.1.1): the point side
// holds the fastener only over its penetration.
int Timber_Mode_Set(int planes, double d, double l, double angle, int type, double t1, double t2, double *p,
                    double *t1_used)
{
    double pen = t2;
    int n = 0;
    if (Driven(type))
        Calc_Penetration(planes, d, l, angle, t1, t2, &pen, &n);
    *p = pen;
    *t1_used = t1;
    if (planes == 2) {
        if (n == 2) {
            *p = t2;
            *t1_used = std::min(t1, pen);
            return 2;
        }
        if (n == 0 && Proprietary_Screw(type)) {
            const double p2 = l * std::sin(angle * PI / 180.0) - t1 - t2;
            if (p2 > 0.0)
                *t1_used = std::min(t1, p2);
        }
        return n == 1 ? 1 : 2;
    }
    if (planes == 1)
        return 1;
    return n == 1 ? 1 : 0;
}

bool Inputs_Finite(std::initializer_list<double> v)
{
    for (double x : v)
        if (!std::isfinite(x))
            return false;
    return true;
}

// The shared gate of the timber and thick-plate routines: lengths a member can have, a diameter,
// and an f_u,k from which the yield moment 0.3 f_u d^2.6 is a moment at all (a negative one gave
// NaN hinge modes that the choice of the governing mode passed over).
bool Pin_Inputs_Ok(double d, double fu, std::initializer_list<double> thicknesses)
{
    if (!Connection_Diameter_Ok(d) || !Connection_fu_Ok(fu))
        return false;
    for (double t : thicknesses)
        if (!Connection_Length_Or_Zero_Ok(t))
            return false;
    return true;
}

// A mode value that is no finite number: the routine refuses rather than choose among the rest.
template <class List>
bool Modes_Finite(const List &modes)
{
    for (const Mode &m : modes)
        if (m.number != 0 && !std::isfinite(m.Total()))
            return false;
    return true;
}

}  // namespace

int64_t Calc_Johansen_Timber(int method, int planes, double d, double l, double angle, int predrilled,
                             int reduced_steel, int fitted, int thread, int type, double alpha1, double alpha2,
                             double t1, double t2, double rho1, double rho2, int mat1, int mat2, int grade1,
                             int grade2, double fu, const double *user1, const double *user2,
                             EC5_Connection_Result *r)
{
    if (!r)
        return 0;
    const Rope rope = Rope::From(r, type);
    r->rope_share = 0.0;
    r->Fv_Rk = 0.0;
    r->mode_k = 0;
    r->eta = 1.0;
    r->fu_k_used = fu;
    if (!Inputs_Finite({d, l, angle, alpha1, alpha2, t1, t2, rho1, rho2, fu}) || d <= 0.0 || t1 <= 0.0 || t2 < 0.0 ||
        !Pin_Inputs_Ok(d, fu, {l, t1, t2})) {
        r->code = CONNECTION_ERROR_INPUT;
        return 0;
    }
    const double dl = Lateral_Diameter(type, d, r);
    const double de = Embedding_Diameter(type, dl, fitted);
    double fh1 = 0.0, fh2 = 0.0;
    r->code = Calc_Embedding_Strength(&fh1, &fh2, Embedding_Type(type, d, r), de, predrilled, alpha1, alpha2, t1, t2,
                                      rho1, rho2, mat1, mat2, grade1, grade2, user1, user2);
    const double My = Yield_Moment(type, reduced_steel, dl, thread, fu, false, Screw_As_Pin(type, r));
    r->My_k = My;
    r->fh1 = fh1;
    r->fh2 = fh2;
    // Without an embedding strength no mode can be evaluated: stop with its code.
    if (!(fh1 > 0.001)) {
        r->code = 158;
        return 0;
    }
    if (!(fh2 > 0.001)) {
        r->code = 159;
        return 0;
    }
    r->beta = fh2 / fh1;
    double p = t2, t1_used = t1;
    const int set = Timber_Mode_Set(planes, d, l, angle, type, t1, t2, &p, &t1_used);
    if (set == 0) {
        r->mode_k = 7;
        r->gamma_M = Reported_GammaM(method, 7);
        return static_cast<int64_t>(7) << 32;
    }
    const bool factors = EC5_NAD_Parameters && method != 2;
    Mode modes[6];
    const int n = Timber_Modes(set == 1, fh1, fh2, t1_used, std::max(p, 0.0), dl, My, factors ? 1.05 : 1.0,
                               factors ? 1.15 : 1.0, modes);
    for (int i = 0; i < n; ++i)
        rope.Apply(modes[i]);
    if (!Modes_Finite(std::vector<Mode>(modes, modes + n))) {
        r->code = CONNECTION_ERROR_INPUT;
        return 0;
    }
    Mode g = Governing(std::vector<Mode>(modes, modes + n), method, true);
    double cap = g.Total(), share = g.share;
    if (type == 1 && mat1 == 9 && d > 1.5) {
        cap *= 1.5 / d;
        share *= 1.5 / d;
    }
    r->Fv_Rk = cap;
    r->rope_share = share;
    r->mode_k = g.number;
    r->gamma_M = Reported_GammaM(method, g.number);
    return static_cast<int64_t>(g.number) << 32;
}

int Calc_Johansen_Timber_Design(double gM1, double gM2, double gMs, double kmod1, double kmod2, int planes, double d,
                                double l, double angle, int predrilled, int reduced_steel, int fitted, int thread,
                                int type, double alpha1, double alpha2, double t1, double t2, double rho1,
                                double rho2, int mat1, int mat2, int grade1, int grade2, double fu,
                                const double *user1, const double *user2, EC5_Connection_Result *r)
{
    if (!r)
        return 0;
    const Rope rope = Rope::Design(r, type);
    r->rope_share_d = 0.0;
    r->Fv_Rd = 0.0;
    r->mode_d = 0;
    r->eta = 1.0;
    r->fu_k_used = fu;
    if (!Finite_Positive(gM1) || !Finite_Positive(gM2) || !Finite_Positive(gMs) || !Connection_kmod_Ok(kmod1) ||
        !Connection_kmod_Ok(kmod2))
        return CONNECTION_ERROR_INPUT;
    if (!Inputs_Finite({d, l, angle, alpha1, alpha2, t1, t2, rho1, rho2, fu}) || d <= 0.0 || t1 <= 0.0 || t2 < 0.0 ||
        !Pin_Inputs_Ok(d, fu, {l, t1, t2}))
        return CONNECTION_ERROR_INPUT;
    const double dl = Lateral_Diameter(type, d, r);
    const double de = Embedding_Diameter(type, dl, fitted);
    double fh1 = 0.0, fh2 = 0.0;
    Calc_Embedding_Strength(&fh1, &fh2, Embedding_Type(type, d, r), de, predrilled, alpha1, alpha2, t1, t2, rho1, rho2,
                            mat1, mat2, grade1, grade2, user1, user2);
    const double fh1_d = kmod1 * fh1 / gM1, fh2_d = kmod2 * fh2 / gM2;
    const double My_d = Yield_Moment(type, reduced_steel, dl, thread, fu, true, Screw_As_Pin(type, r)) / gMs;
    r->My_d = My_d;
    r->fh1_d = fh1_d;
    r->fh2_d = fh2_d;
    if (!(fh1 > 0.001) || std::fabs(fh1_d) < 1e-5)
        return 158;
    if (!(fh2 > 0.001))
        return 159;
    r->beta = fh2_d / fh1_d;
    double p = t2, t1_used = t1;
    const int set = Timber_Mode_Set(planes, d, l, angle, type, t1, t2, &p, &t1_used);
    if (set == 0) {
        r->mode_d = 7;
        return 0;
    }
    Mode modes[6];
    const int n = Timber_Modes(set == 1, fh1_d, fh2_d, t1_used, std::max(p, 0.0), dl, My_d, 1.0, 1.0, modes);
    for (int i = 0; i < n; ++i)
        rope.Apply(modes[i]);
    if (!Modes_Finite(std::vector<Mode>(modes, modes + n)))
        return CONNECTION_ERROR_INPUT;
    const Mode g = Governing(std::vector<Mode>(modes, modes + n), 2, false);
    double cap = g.Total(), share = g.share;
    if (type == 1 && mat1 == 9 && d > 1.5) {
        cap *= 1.5 / d;
        share *= 1.5 / d;
    }
    r->Fv_Rd = cap;
    r->rope_share_d = share;
    r->mode_d = g.number;
    return 0;
}

namespace {

// Working values of a plate joint with the plate as member 1.
struct Plate_Joint {
    int type;
    double d;
    int cls;
    double x;
    double fu;
    double My;      // thread moment of wood screws
    double Ms;      // shank moment of wood screws (My otherwise)
    double fh;
    double t;       // timber length
    int code;
};

Plate_Joint Plate_Setup(const EC5_Connection &c, const EC5_Connection_Result *r, bool design, double gMs)
{
    Plate_Joint j{};
    j.type = c.type;
    j.d = c.d;
    if (c.type == 26 || c.type == 27 || c.type == 28 || c.type == 32 || c.type == 33) {
        j.type = 30;
        j.d = c.d_bolt;
    }
    // A bolt with hole clearance is never fitted in the plate, whatever `fitted` says.
    const int fitted = c.fitted && !(j.type == 30 && c.bolt_hole_clearance);
    j.cls = Classify_Plate_Hole(j.type, c.mat1, c.d_plate, c.t1, fitted, &j.x);
    // A listed grade gives f_u of the diameter's thickness band; without one, the entered f_u,k
    // holds for every pin, dowels included.
    j.fu = c.fu_k;
    if (c.steel_grade >= 0 && (j.type == 29 || j.type == 30 || j.type == 25 || j.type == 31))
        j.fu = St_Guete_fu(c.steel_grade, j.d);
    const int embedding_type = Embedding_Type(j.type, j.d, r);
    if (Screw_As_Pin(j.type, r)) {
        // One diameter over the whole length: EN 1995-1-1 (8.9) to (8.13) with d_ef.
        j.d = Lateral_Diameter(j.type, j.d, r);
        j.My = j.Ms = Calc_My_Pin(j.d, j.fu);
    } else if (Wood_Screw(j.type)) {
        j.My = design ? 60.0 * std::pow(j.d, 2.6) : Calc_My_Wood_Screw(j.d, j.fu);
        j.Ms = design ? 120.0 * std::pow(j.d, 2.6) : Calc_My_Pin(j.d, j.fu);
    } else {
        j.My = j.Ms = Yield_Moment(j.type, c.steel_kind, j.d, c.thread_in_shear_plane, j.fu, design, false);
    }
    j.My /= gMs;
    j.Ms /= gMs;
    const double de = Embedding_Diameter(j.type, j.d, c.fitted);
    const int code = Calc_Embedding_Strength_One(&j.fh, de, embedding_type, c.predrilled, c.alpha2 * PI / 180.0, c.t2,
                                                 r->rho2, c.mat2, c.grade2, nullptr);
    j.code = code == 158 ? 159 : code;
    const bool pin = !(j.type >= 25 && j.type <= 33);
    j.t = c.shear_planes == 1 && pin && r->t_pen > 0.0 ? std::min(c.t2, r->t_pen) : c.t2;
    return j;
}

// Thin and thick modes of a plate as member 1; f115 the annex factor of the hinge modes.
void Plate_Modes(const EC5_Connection &c, const Plate_Joint &j, double fh, double f115, Mode thin[2],
                 Mode thick[3], int *n_thick)
{
    const double d = j.d, t = j.t, My = j.My, Ms = j.Ms;
    if (c.shear_planes == 1) {
        const double k11 = EC5_NAD_Parameters ? 0.4 : std::sqrt(2.0) - 1.0;
        thin[0] = {11, k11 * fh * t * d};
        thin[1] = {12, f115 * std::sqrt(2 * My * fh * d)};
        thick[0] = {13, fh * t * d};
        thick[1] = {14, fh * t * d * (std::sqrt(2 + 4 * Ms / (fh * d * t * t)) - 1)};
        double m15 = 2 * std::sqrt(My * fh * d);
        if (Wood_Screw(j.type)) {
            const double s = std::max(0.0, c.l - c.t1 - c.lg);
            const double R_ss = 2 * std::sqrt(Ms * fh * d);
            const double R_st = std::sqrt(2.0) * std::sqrt((Ms + My) * fh * d);
            const double R_sel = s > R_st / (d * fh) ? R_ss : R_st;
            const double R_tt = fh * d * s + 2 * std::sqrt(My * fh * d);
            m15 = std::min({R_ss, R_sel, R_tt});
        }
        thick[2] = {15, f115 * m15};
        *n_thick = 3;
    } else {
        thin[0] = {19, 0.5 * fh * c.t2 * d};
        thin[1] = {20, f115 * std::sqrt(2 * My * fh * d)};
        thick[0] = {21, 0.5 * fh * c.t2 * d};
        thick[1] = {22, f115 * 2 * std::sqrt(My * fh * d)};
        *n_thick = 2;
    }
}

// Plate and timber thicknesses, the plate's hole and the penetration of a plate joint.
bool Steel_Lengths_Ok(const EC5_Connection &c, const EC5_Connection_Result *r)
{
    return Connection_Length_Ok(c.t1) && Connection_Length_Ok(c.t2) && Connection_Length_Or_Zero_Ok(r->t_pen) &&
           c.d <= CONNECTION_MAX_DIAMETER && c.d_plate <= CONNECTION_MAX_DIAMETER;
}

int Intermediate_Mode(int thick_mode) { return thick_mode >= 21 ? thick_mode + 2 : thick_mode + 14; }

}  // namespace

int64_t Calc_Johansen_Steel(EC5_Connection c, EC5_Connection_Result *r)
{
    if (!r)
        return 0;
    const Rope rope = Rope::From(r, c.type);
    r->rope_share = 0.0;
    r->Fv_Rk = r->Fv_Rd = 0.0;
    r->mode_k = 0;
    if (!Inputs_Finite({c.d, c.d_plate, c.t1, c.t2, c.alpha2, c.fu_k, r->rho2, r->t_pen}) || c.t2 <= 0.0 ||
        !Steel_Lengths_Ok(c, r)) {
        r->code = CONNECTION_ERROR_INPUT;
        return 0;
    }
    const Plate_Joint j = Plate_Setup(c, r, false, 1.0);
    if (!Connection_fu_Ok(j.fu)) {
        r->code = CONNECTION_ERROR_INPUT;
        return 0;
    }
    r->fu_k_used = j.fu;
    r->My_k = j.My;
    r->fh2 = j.fh;
    r->code = j.code;
    r->plate_class = j.cls;
    r->plate_ratio = j.x;
    if (!(j.d > 0.0)) {
        r->code = 4;
        return 0;
    }
    if (!(j.fh > 0.001)) {
        r->code = 159;
        return 0;
    }
    if (c.shear_planes != 1 && c.shear_planes != 2) {
        r->mode_k = 19;
        return static_cast<int64_t>(19) << 32;
    }
    const int method = c.method;
    const double f115 = EC5_NAD_Parameters && method != 2 ? 1.15 : 1.0;
    Mode thin[2], thick[3];
    int n_thick = 0;
    Plate_Modes(c, j, j.fh, f115, thin, thick, &n_thick);
    for (Mode &m : thin)
        rope.Apply(m);
    for (int i = 0; i < n_thick; ++i)
        rope.Apply(thick[i]);
    if (!Modes_Finite(std::vector<Mode>(thin, thin + 2)) || !Modes_Finite(std::vector<Mode>(thick, thick + n_thick))) {
        r->code = CONNECTION_ERROR_INPUT;
        return 0;
    }
    const Mode g_thin = Governing(std::vector<Mode>(thin, thin + 2), method, true);
    const Mode g_thick = Governing(std::vector<Mode>(thick, thick + n_thick), method, true);
    int mode;
    double Rk, Rd, share;
    if (j.cls == 0) {
        mode = g_thin.number;
        Rk = g_thin.Total();
        Rd = Rk / Divisor(method, mode);
        share = g_thin.share;
    } else if (j.cls == 2) {
        mode = g_thick.number;
        Rk = g_thick.Total();
        Rd = Rk / Divisor(method, mode);
        share = g_thick.share;
    } else {
        mode = Intermediate_Mode(g_thick.number);
        Rk = (1 - j.x) * g_thin.Total() + j.x * g_thick.Total();
        Rd = (1 - j.x) * g_thin.Total() / Divisor(method, g_thin.number) +
             j.x * g_thick.Total() / Divisor(method, g_thick.number);
        share = (1 - j.x) * g_thin.share + j.x * g_thick.share;
    }
    r->Fv_Rk = Rk;
    r->Fv_Rd = Rd;
    r->rope_share = share;
    r->mode_k = mode;
    r->gamma_M = Reported_GammaM(method, mode);
    return static_cast<int64_t>(mode) << 32;
}

int Calc_Johansen_Steel_Design(EC5_Connection c, EC5_Connection_Result *r)
{
    if (!r)
        return 0;
    const Rope rope = Rope::Design(r, c.type);
    r->rope_share_d = 0.0;
    r->Fv_Rd = 0.0;
    r->mode_d = 0;
    if (!Finite_Positive(c.gamma_M2) || !Finite_Positive(c.gamma_Ms) || !Connection_kmod_Ok(r->kmod2))
        return CONNECTION_ERROR_INPUT;
    if (!Inputs_Finite({c.d, c.d_plate, c.t1, c.t2, c.alpha2, c.fu_k, r->rho2, r->t_pen}) || c.t2 <= 0.0 ||
        !Steel_Lengths_Ok(c, r))
        return CONNECTION_ERROR_INPUT;
    const Plate_Joint j = Plate_Setup(c, r, true, c.gamma_Ms);
    if (!Connection_fu_Ok(j.fu))
        return CONNECTION_ERROR_INPUT;
    r->fu_k_used = j.fu;
    r->My_d = j.My;
    const double fh_d = r->kmod2 * j.fh / c.gamma_M2;
    r->fh2_d = fh_d;
    r->plate_class = j.cls;
    if (!(j.d > 0.0))
        return 4;
    if (!(j.fh > 0.001))
        return 159;
    if (c.shear_planes != 1 && c.shear_planes != 2) {
        r->mode_d = 19;
        return 0;
    }
    Mode thin[2], thick[3];
    int n_thick = 0;
    Plate_Modes(c, j, fh_d, 1.0, thin, thick, &n_thick);
    for (Mode &m : thin)
        rope.Apply(m);
    for (int i = 0; i < n_thick; ++i)
        rope.Apply(thick[i]);
    if (!Modes_Finite(std::vector<Mode>(thin, thin + 2)) || !Modes_Finite(std::vector<Mode>(thick, thick + n_thick)))
        return CONNECTION_ERROR_INPUT;
    const Mode g_thin = Governing(std::vector<Mode>(thin, thin + 2), 2, false);
    const Mode g_thick = Governing(std::vector<Mode>(thick, thick + n_thick), 2, false);
    if (j.cls == 0) {
        r->Fv_Rd = g_thin.Total();
        r->rope_share_d = g_thin.share;
        r->mode_d = g_thin.number;
    } else if (j.cls == 2) {
        r->Fv_Rd = g_thick.Total();
        r->rope_share_d = g_thick.share;
        r->mode_d = g_thick.number;
    } else {
        r->Fv_Rd = (1 - j.x) * g_thin.Total() + j.x * g_thick.Total();
        r->rope_share_d = (1 - j.x) * g_thin.share + j.x * g_thick.share;
        r->mode_d = Intermediate_Mode(g_thick.number);
    }
    return 0;
}

namespace {

void Thick_Plate_Modes(double fh, double t, double d, double My, double f115, Mode m[3])
{
    m[0] = {16, fh * t * d};
    m[1] = {17, fh * t * d * (std::sqrt(2 + 4 * My / (fh * d * t * t)) - 1)};
    m[2] = {18, f115 * 2 * std::sqrt(My * fh * d)};
}

}  // namespace

int64_t Calc_Thick_Plate_Capacity(int method, double d, int type, int predrilled, int reduced_steel, int thread,
                                  int fitted, double alpha, double t, double rho, int mat, int grade, double fu,
                                  EC5_Connection_Result *r)
{
    if (!r)
        return 0;
    const Rope rope = Rope::From(r, type);
    r->rope_share = 0.0;
    r->Fv_Rk = r->Fv_Rd = 0.0;
    r->mode_k = 0;
    r->fu_k_used = fu;
    if (!Inputs_Finite({d, alpha, t, rho, fu}) || d <= 0.0 || t <= 0.0 || !Pin_Inputs_Ok(d, fu, {t})) {
        r->code = CONNECTION_ERROR_INPUT;
        return 0;
    }
    const int embedding_type = Embedding_Type(type, d, r);
    d = Lateral_Diameter(type, d, r);
    double fh = 0.0;
    const double de = Embedding_Diameter(type, d, fitted);
    r->code = Calc_Embedding_Strength_One(&fh, de, embedding_type, predrilled, alpha, t, rho, mat, grade, nullptr);
    const double My = Yield_Moment(type, reduced_steel, d, thread, fu, false, Screw_As_Pin(type, r));
    r->fh1 = fh;
    r->My_k = My;
    if (!(fh > 0.001)) {
        r->code = 158;
        return 0;
    }
    Mode m[3];
    Thick_Plate_Modes(fh, t, d, My, EC5_NAD_Parameters && method != 2 ? 1.15 : 1.0, m);
    for (Mode &x : m)
        rope.Apply(x);
    if (!Modes_Finite(std::vector<Mode>(m, m + 3))) {
        r->code = CONNECTION_ERROR_INPUT;
        return 0;
    }
    const Mode g = Governing(std::vector<Mode>(m, m + 3), method, true);
    r->Fv_Rk = g.Total();
    r->Fv_Rd = g.Total() / Divisor(method, g.number);
    r->rope_share = g.share;
    r->mode_k = g.number;
    r->gamma_M = Reported_GammaM(method, g.number);
    return static_cast<int64_t>(g.number) << 32;
}

int Calc_Thick_Plate_Capacity_Design(double gM1, double, double gMs, double kmod, double d, int type,
                                     int predrilled, int reduced_steel, int thread, int fitted, double alpha,
                                     double t, double rho, int mat, int grade, double fu, EC5_Connection_Result *r)
{
    if (!r)
        return 0;
    const Rope rope = Rope::Design(r, type);
    r->rope_share_d = 0.0;
    r->Fv_Rd = 0.0;
    r->mode_d = 0;
    r->fu_k_used = fu;
    if (!Finite_Positive(gM1) || !Finite_Positive(gMs) || !Connection_kmod_Ok(kmod))
        return CONNECTION_ERROR_INPUT;
    if (!Inputs_Finite({d, alpha, t, rho, fu}) || d <= 0.0 || t <= 0.0 || !Pin_Inputs_Ok(d, fu, {t}))
        return CONNECTION_ERROR_INPUT;
    const int embedding_type = Embedding_Type(type, d, r);
    d = Lateral_Diameter(type, d, r);
    double fh = 0.0;
    const double de = Embedding_Diameter(type, d, fitted);
    Calc_Embedding_Strength_One(&fh, de, embedding_type, predrilled, alpha, t, rho, mat, grade, nullptr);
    const double fh_d = kmod * fh / gM1;
    const double My_d = Yield_Moment(type, reduced_steel, d, thread, fu, true, Screw_As_Pin(type, r)) / gMs;
    r->fh1_d = fh_d;
    r->My_d = My_d;
    if (!(fh > 0.001))
        return 158;
    Mode m[3];
    Thick_Plate_Modes(fh_d, t, d, My_d, 1.0, m);
    for (Mode &x : m)
        rope.Apply(x);
    if (!Modes_Finite(std::vector<Mode>(m, m + 3)))
        return CONNECTION_ERROR_INPUT;
    const Mode g = Governing(std::vector<Mode>(m, m + 3), 2, false);
    r->Fv_Rd = g.Total();
    r->rope_share_d = g.share;
    r->mode_d = g.number;
    return 0;
}
