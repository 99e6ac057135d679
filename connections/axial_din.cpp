// Axial capacity of one fastener after the older national rules (no national-annex record).

#include "connections/axial.h"

#include "connections/axial_params.h"
#include "connections/fastener_values.h"
#include "connections/geometry.h"
#include "materials/stguete.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double PI = 3.14159265359;

double Along_Axis(double t, double sin_a) { return sin_a > 1e-9 ? t / sin_a : HUGE_VAL; }

struct Din_Parts {
    double F_w = 0.0, F_h = 0.0, f_1 = 0.0, f_2 = 0.0, l = 0.0;
    bool direct = false;  // F computed by the kind itself
    double F = 0.0;
    bool done = false;
};

// Head side of nails, staples and special nails. The density cap of a thick panel belongs to the
// head pull-through value only: the record keeps the member's density, which the lateral design
// reads for the embedding strength.
void Nail_Head(const EC5_Connection &c, const EC5_Connection_Result *r, bool staple, Din_Parts *p)
{
    const int m = c.mat1;
    const double rho1 = r->rho1;
    const double size = staple ? c.d * c.dk : c.dk * c.dk;
    if (m == 6 || m == 7 || m == 4) {
        if (c.t1 >= 20.0) {
            p->f_2 = Calc_Fhead_Nail(c.type, c.fhead_reduced, std::min(rho1, 380.0));
        } else if (c.t1 >= 12.0) {
            p->f_2 = 8.0;
        } else {
            p->F_h = size > 0.0 ? 400.0 : 0.0;
            p->f_2 = size > 0.0 ? 400.0 / size : 0.0;
            return;
        }
    } else if (m == 9) {
        p->f_2 = 15.0;
    } else {
        p->f_2 = Calc_Fhead_Nail(c.type, c.fhead_reduced, rho1);
    }
    p->F_h = p->f_2 * size;
}

// Tensile capacity of a bolt after DIN 18800-1 (804): the smaller of the thread's A_Sp f_u,b,k / 1.25
// (A_Sp the stress area of ISO 898-1) and the shank's A_Sch f_y,b,k / 1.1 (A_Sch = pi d^2 / 4), both
// before the partial factor, as the caller divides by it. A bolt given only by its f_u,b,k has no
// f_y,b,k: its thread alone. The yield and tensile strengths of a listed grade are those of its
// thickness band, a round bar's thickness being its diameter.
double Bolt_Tension_DIN(const EC5_Connection &c)
{
    if (c.steel_grade < 0)
        return Bolt_Stress_Area(c.d) * c.fu_k / 1.25;
    const double thread = Bolt_Stress_Area(c.d) * St_Guete_fu(c.steel_grade, c.d) / 1.25;
    const double shank = PI * c.d * c.d / 4.0 * St_Guete_fy(c.steel_grade, c.d) / 1.1;
    return std::min(thread, shank);
}

// Bearing area of a bolt of diameter d in tension on the timber: its washer's area by the older
// rule (stretched along the grain, less the hole). A steel plate lying on the timber acts as a
// washer of diameter min(12 t, 4 d), t its own thickness, by the same rule. In single shear the
// timber lies between the washer on its outer face and the plate on the joint face, so the smaller
// of the two governs, whichever member the plate is; the outer plates of a double-shear joint bear
// on the middle member; a plate in the middle bears on no timber face in the direction of the
// tension, and the washers on the outer members carry the bolt.
double Bolt_Bearing_Area_DIN(const EC5_Connection &c, double d)
{
    // A washer no larger than its hole bears on nothing.
    const double washer = std::max(Washer_Bearing_Area(d, c.dw), 0.0);
    const bool plate1 = Axial_Is_Plate(c.mat1), plate2 = Axial_Is_Plate(c.mat2);
    if (!plate1 && !(plate2 && c.shear_planes == 1))
        return washer;
    const double t = plate1 ? c.t1 : c.t2;
    const double ring = std::max(Washer_Bearing_Area(d, std::min(12.0 * t, 4.0 * d)), 0.0);
    return c.shear_planes == 1 ? std::min(ring, washer) : ring;
}

double Spax_Ft(const EC5_Connection &c)
{
    return c.steel_kind == 0 ? Get_Ftens_Spax(c.d) : Get_Ftens_Spax_Reduced(c.d);
}

}  // namespace

double Calc_Axial_Capacity_DIN(EC5_Connection c, double t_pen, double fc90, EC5_Connection_Result *r)
{
    if (!r)
        return 0.0;
    if (const int code = Axial_Input_Code(c, t_pen, fc90)) {
        r->code = code;
        return 0.0;
    }
    if (!std::isfinite(r->rho1) || r->rho1 < 0.0 || !std::isfinite(r->rho2) || r->rho2 < 0.0) {
        r->code = CONNECTION_ERROR_INPUT;
        return 0.0;
    }
    const int type = c.type;
    const double d = c.d, dk = c.dk, t1 = c.t1;
    const double rho2 = r->rho2;
    const double a = c.angle * PI / 180.0;
    const double sin_a = std::sin(a), cos_a = std::cos(a);
    const double l0 = std::min(c.lg, Along_Axis(t_pen, sin_a));
    const double eps = std::min(c.eps1, c.eps2);
    const bool plate1 = Axial_Is_Plate(c.mat1);
    const bool panel1 = Axial_Is_Panel(c.mat1);
    const double k = sin_a * sin_a + 1.3333333333333333 * cos_a * cos_a;
    r->tension_governs = 0;
    Din_Parts p;
    bool bolt_steel = false;  // a bolt's own tensile capacity governs

    if (type == 0) {
        if (c.predrilled) {
            r->code = 1007;
            return 0.0;
        }
        if (t_pen < 12.0 * d) {
            r->code = 154;
            return 0.0;
        }
        if (t_pen > 20.0 * d)
            r->code = 156;
        p.l = std::min(t_pen, 20.0 * d);
        p.f_1 = Calc_Fax_Nail(type, c.moisture, c.predrilled, c.predrilled_to_core, rho2);
        p.F_w = p.f_1 * d * p.l;
        Nail_Head(c, r, false, &p);
    } else if (type == 1) {
        if (!c.resin_coated) {
            r->code = 153;
            return 0.0;
        }
        if (t_pen < 12.0 * d) {
            r->code = 154;
            return 0.0;
        }
        if (t_pen > 20.0 * d)
            r->code = 156;
        p.l = std::min({c.lg, t_pen, 20.0 * d});
        p.f_1 = Calc_Fax_Nail(type, c.moisture, c.predrilled, c.predrilled_to_core, rho2);
        p.F_w = 2.0 * p.f_1 * d * p.l;
        Nail_Head(c, r, true, &p);
    } else if (Axial_Is_Special_Nail(type)) {
        if (c.predrilled) {
            r->code = 1007;
            return 0.0;
        }
        if (type >= 16 && type <= 18 && t_pen < 12.0 * d) {
            r->code = 154;
            return 0.0;
        }
        if (type >= 19 && type <= 24 && t_pen < 8.0 * d) {
            r->code = 155;
            return 0.0;
        }
        p.l = std::min(l0, t_pen);
        p.f_1 = Calc_Fax_Nail(type, c.moisture, c.predrilled, c.predrilled_to_core, rho2);
        p.F_w = p.f_1 * d * p.l;
        Nail_Head(c, r, false, &p);
    } else if (type >= 2 && type <= 10) {
        p.l = std::min(l0, t_pen);
        p.f_1 = Calc_Fax_Screw(type, rho2, d);
        p.F_w = std::fabs(k) <= 1e-5 ? 0.0 : p.f_1 * d * p.l / k;
        if (!plate1) {
            p.f_2 = Calc_Fhead_Screw(type, c.mat1, r->rho1, t1, dk, d < c.dw);
            p.F_h = p.f_2 * dk * dk;
        }
    } else if (type == 11 || type == 12 || type == 13) {
        const double F_t = Spax_Ft(c);
        const double D = std::min(dk, 35.0);
        p.f_1 = Get_Fax_Spax(d);
        p.direct = true;
        if (type != 13) {
            p.l = std::min(l0, t_pen);
            p.F_w = p.f_1 * d * p.l / k;
            double F = p.F_w;
            if (!plate1) {
                p.f_2 = 10.0;
                p.F_h = 10.0 * D * D;
                if (panel1 && t1 >= 12.0 && t1 <= 20.0) {
                    p.f_2 = 8.0;
                    p.F_h = 8.0 * D * D;
                } else if (panel1 && t1 < 12.0 && p.F_w > 400.0) {
                    p.F_h = 400.0;
                }
                F = std::min(p.F_w, p.F_h);
            }
            if (F > F_t) {
                F = F_t;
                r->tension_governs = 1;
            }
            if (t1 < 1.2 * d)
                F = 0.0;
            p.F = F;
        } else {
            p.l = Along_Axis(t_pen, sin_a);
            p.F_w = p.f_1 * d * p.l / k;
            p.f_2 = (panel1 && t1 >= 12.0 && t1 <= 20.0) ? 8.0 : 10.0;
            const double F_p = p.f_2 * D * D;
            const double F_ht = p.f_1 * d * Along_Axis(std::min(t1, l0), sin_a) / k;
            r->Fax_head_thread = F_ht;
            double F;
            if (!plate1) {
                p.F_h = std::max(F_p, F_ht);
                F = std::min(p.F_w, p.F_h);
                if (F > F_t) {
                    F = F_t;
                    r->tension_governs = 1;
                }
                if (t1 < 1.2 * d)
                    F = 0.0;
            } else {
                F = std::min(p.F_w, F_t);
                r->tension_governs = F_t < p.F_w;
            }
            p.F = F;
        }
    } else if (type == 14 || type == 15) {
        const double F_t = c.steel_kind == 0 ? Get_Ftens_Assy(d, 1) : Get_Ftens_Assy_Reduced(d);
        double D = type == 15 ? dk : (c.dw > 0.0 ? c.dw : 0.0);
        D = std::min(D, 35.0);
        p.f_1 = Calc_Fax_Screw(type, rho2, d);
        p.l = Along_Axis(t_pen, sin_a);
        p.F_w = p.f_1 * d * p.l / k;
        p.direct = true;
        double F;
        if (plate1) {
            F = std::min(p.F_w, F_t);
            r->tension_governs = F_t < p.F_w;
        } else {
            // A panel's head side is taken with 380; the record keeps the member's density.
            double rho1 = r->rho1;
            if (panel1) {
                rho1 = 380.0;
                p.f_2 = 11.552000000000001;
            } else {
                p.f_2 = 80e-6 * rho1 * rho1;
            }
            const double t_h = std::min(t1, l0);
            const double F_ht = Calc_Fax_Screw(type, rho1, d) * d * Along_Axis(t_h, sin_a) / k;
            r->Fax_head_thread = F_ht;
            p.F_h = std::max(D * D * p.f_2, F_ht);
            if (panel1 && t1 >= 12.0 && t1 <= 20.0)
                p.F_h = std::min(p.F_h, 8.0 * D * D);
            F = std::min(p.F_w, p.F_h);
            if (F > F_t) {
                F = F_t;
                r->tension_governs = 1;
            }
            if (t1 < 1.2 * d)
                F = 0.0;
        }
        p.F = F;
    } else if (type == 30 || type == 26 || type == 27 || type == 28 || type == 32 || type == 33) {
        // A bolt, also the bolt of a connector, carries the smaller of its washer's (or the steel
        // plate's ring's) bearing on the timber and its own steel, whichever member the plate is.
        EC5_Connection bolt = c;
        bolt.d = type == 30 ? c.d : c.d_bolt;
        const double F_h = fc90 * Bolt_Bearing_Area_DIN(c, bolt.d);
        const double F_t = Bolt_Tension_DIN(bolt);
        bolt_steel = F_t < F_h;
        p.F_w = p.F_h = std::min(F_h, F_t);
        p.l = c.t2;
    }
    // User-defined screws, Simpson fasteners, dowels and the other connectors carry nothing.

    double F = p.direct ? p.F : (plate1 ? p.F_w : std::min(p.F_w, p.F_h));
    if (!std::isfinite(F))
        F = 0.0;
    F = std::max(F, 0.0);
    if (c.angle < 30.0 && (type == 11 || type == 12 || type == 13 || type == 44)) {
        r->code = 1013;
        F = 0.0;
        r->tension_governs = 0;
    } else if (c.angle < 30.0 && (type == 14 || type == 15 || type == 43)) {
        r->code = 1015;
        F = 0.0;
        r->tension_governs = 0;
    } else if (type == 1) {
        if (c.moisture > 20.0)
            r->code = 1009;
        if (eps < 30.0) {
            F *= 0.7;
            r->code = 1010;
        }
    }
    r->lef = std::isfinite(p.l) ? p.l : 0.0;
    r->fax_used = p.f_1;
    r->fhead_used = p.f_2;
    // No part of a capacity is negative: a part that the geometry does not give is 0.
    r->Fax_withdrawal = std::isfinite(p.F_w) ? std::max(p.F_w, 0.0) : 0.0;
    r->Fax_head = std::isfinite(plate1 ? p.F_w : p.F_h) ? std::max(plate1 ? p.F_w : p.F_h, 0.0) : 0.0;
    r->k_group = 1.0;
    r->axial_factor = 1.0;
    r->Fax_Rk = r->Fax_Rk_copy = F;
    r->fax_k = Calc_Fax_Nail(type, c.moisture, c.predrilled, c.predrilled_to_core, rho2);
    r->fhead_k = p.f_2;
    if (bolt_steel) {
        // Steel is designed with steel's partial factor (DIN 18800-1 (804), gamma_M 1.1), never
        // with the timber's k_mod and gamma_M.
        r->tension_governs = 1;
        r->Fax_Rd = F / 1.1;
    } else if (r->tension_governs) {
        r->Fax_Rd = F / 1.25;
    } else {
        const double prod = r->kmod1 * r->kmod2;
        if (!std::isfinite(prod) || prod < 0.0) {
            r->code = CONNECTION_ERROR_INPUT;
            r->Fax_Rd = 0.0;
        } else {
            r->Fax_Rd = std::sqrt(prod) * F / std::max(c.gamma_M1, c.gamma_M2);
        }
    }
    return F;
}
