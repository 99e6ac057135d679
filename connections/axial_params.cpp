// Strength parameters of axially loaded fasteners.

#include "connections/axial_params.h"
#include "connections/input_ranges.h"

#include "nad/nadec5.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double QUARTER_PI = 0.7853981633975;
constexpr double PI = 3.14159265359;

bool Older() { return EC5_NAD_Parameters == nullptr; }
bool EN_Rules() { return EC5_NAD_Parameters != nullptr && EC5_NAD_Parameters->national_annex == 0; }
bool Usable(double x) { return std::isfinite(x) && x > 0.0; }

// A head diameter and a core diameter above zero, a washer diameter and a member thickness that
// are numbers: a NaN among them once gave the parameter of a head without washer or panel.
bool Head_Input_Ok(double dk, double d1, double dw, double t)
{
    return Usable(dk) && Usable(d1) && std::isfinite(dw) && std::isfinite(t);
}
double Capped(double rho) { return std::min(rho, 500.0); }

// Withdrawal class (1..3) and head class (0 = A .. 5 = F) of a special nail.
int Withdrawal_Class(int type)
{
    if (type >= 16 && type <= 24)
        return 1 + (type - 16) / 3;
    return 1 + (type - 34) / 3;
}
int Head_Class(int type)
{
    if (type >= 16 && type <= 24)
        return (type - 16) % 3;
    return 3 + (type - 34) % 3;
}

// Thin panels (t < 12) under the head: 0 when the panel is too thin for the kind, -1 when the
// kind has no pull-through value at all, else 1 (the value stands).
int Thin_Panel_Rule(int mat, double t)
{
    switch (mat) {
    case 5: case 9:
        return 0;
    case 6: case 8:
        return t < 6.0 ? 0 : 1;
    case 4: case 7: case 10: case 11: case 19: case -11: case -10:
        return t < 8.0 ? 0 : 1;
    default:
        return -1;
    }
}

}  // namespace

bool Axial_Is_Panel(int mat) { return (mat >= 4 && mat <= 11) || mat == 18 || mat == 19 || (mat >= -13 && mat <= -10); }
bool Axial_Is_Plate(int mat) { return mat == 12 || mat == 16; }
bool Axial_Is_Special_Nail(int type) { return (type >= 16 && type <= 24) || (type >= 34 && type <= 42); }

double Calc_Fax_Nail(int type, double moisture, int predrilled, int predrilled_to_core, double rho)
{
    if (!Usable(rho) || !Connection_Moisture_Ok(moisture))
        return 0.0;
    const double r = Capped(rho);
    double f = 0.0;
    if (type > 42 || type < 0) {
        f = 0.0;
    } else if (type == 0) {
        f = (Older() ? 18e-6 : 20e-6) * r * r;
    } else if (type == 1) {
        if (Older())
            f = 18e-6 * r * r * (moisture > 20.0 ? 0.3333333 : 1.0);
        else
            f = 20e-6 * r * r * (moisture > 20.0 ? 0.6666666666666666 : 1.0);
    } else if (Axial_Is_Special_Nail(type)) {
        switch (Withdrawal_Class(type)) {
        case 3: f = EN_Rules() ? 0.0 : 50e-6 * r * r; break;
        case 2: f = (!Older() && predrilled) ? 0.0 : 40e-6 * r * r; break;
        default: f = (!Older() && predrilled) ? 0.0 : 30e-6 * r * r; break;
        }
        if (predrilled_to_core)
            f *= 0.7;
    }
    return f;
}

double Get_Fax_Assy(double d)
{
    if (!Usable(d)) return 0.0;
    if (d >= 2.99 && d <= 5.001) return 12.0;
    if (d >= 5.99 && d <= 7.001) return 11.5;
    if (d >= 7.99 && d <= 8.001) return 11.0;
    return 10.0;
}

double Get_Fax_Spax(double d)
{
    if (!Usable(d)) return 0.0;
    if (d < 6.0) return 14.0;
    if (d <= 8.001) return 12.0;
    if (d <= 10.001) return 11.5;
    if (d <= 12.001) return 11.0;
    return 10.0;
}

double Calc_Fax_Screw(int type, double rho, double d)
{
    if (EN_Rules() || !Usable(rho))
        return 0.0;
    const double r = Capped(rho);
    if (type >= 2 && type <= 4) return 60e-6 * r * r;
    if (type >= 5 && type <= 7) return 70e-6 * r * r;
    if (type >= 8 && type <= 10) return 80e-6 * r * r;
    if ((type >= 11 && type <= 13) || type == 44) return Get_Fax_Spax(d);
    if (type == 14 || type == 15 || type == 43) return Older() ? 80e-6 * r * r : Get_Fax_Assy(d);
    return 0.0;
}

double Calc_Fhead_Nail(int type, int fhead_reduced, double rho)
{
    if (!Usable(rho))
        return 0.0;
    const double r = Capped(rho);
    double f = 0.0;
    if (type == 0 || type == 1) {
        f = (Older() ? 60e-6 : 70e-6) * r * r;
    } else if (Axial_Is_Special_Nail(type)) {
        static const double PER_CLASS[6] = {60e-6, 80e-6, 100e-6, 120e-6, 140e-6, 160e-6};
        f = EN_Rules() ? 0.0 : PER_CLASS[Head_Class(type)] * r * r;
    }
    if (!Older() && fhead_reduced)
        f *= 0.6666666666666666;
    return f;
}

double Calc_Fhead_Screw(int type, int mat, double rho, double t, double dk, int washer)
{
    if (EN_Rules() || !std::isfinite(rho) || rho <= 0.0)
        return 0.0;
    if (type >= 2 && type <= 10) {
        switch ((type - 2) % 3) {
        case 0: return rho > 500.0 ? 15.000000000000002 : 60e-6 * rho * rho;
        case 1: return rho > 500.0 ? 20.0 : 80e-6 * rho * rho;
        default: return rho > 500.0 ? 25.0 : 100e-6 * rho * rho;
        }
    }
    if (type < 11 || type > 13)
        return 0.0;
    const double D = std::min(dk, 32.0);
    const bool panel = Axial_Is_Panel(mat);
    double f;
    if (t <= 20.0 && panel) {
        f = t >= 11.999 ? 8.0 : (rho > 380.0 ? 11.552000000000001 : 80e-6 * rho * rho);
    } else {
        if (washer || type == 12)
            f = D <= 16.1 ? 29.0 - D : (D <= 22.1 ? 13.0 : 16.0 - 0.5 * (D - 16.0));
        else
            f = D <= 16.1 ? 27.0 - D : 11.0 - 0.2 * (D - 16.0);
        if (!panel)
            return f;
        if (t >= 11.999 && t <= 20.001)
            f = 8.0;
        else if (t > 20.001)
            return f;
    }
    if (t < 12.0) {
        const int rule = Thin_Panel_Rule(mat, t);
        if (rule <= 0)
            return 0.0;
        if (t < 1.2 * D)
            return 0.0;
    }
    return f;
}

namespace {

// Panel rules under the head of approved screws (steps 2 and 3 of the ASSY and SPAX values);
// `size` is the head size for the 1.2 test. Returns the value after the rules.
double Approved_Panel_Rules(double f, int mat, double t, double size)
{
    const bool listed_panel = (mat >= 4 && mat <= 11) || mat == 18 || mat == 19;
    const bool kerto_kind = mat >= -13 && mat <= -10;
    if (!listed_panel && !kerto_kind)
        return f;
    if (t >= 11.999 && t <= 20.001)
        f = 8.0;
    if (t > 20.001 || t >= 12.0)
        return f;
    switch (mat) {
    case 5: case 9:
        return 0.0;
    case 6: case 8:
        if (t < 6.0) return 0.0;
        break;
    case 4: case 7: case 10: case 11: case 19: case -11: case -10:
        if (t < 8.0) return 0.0;
        break;
    default:
        return 0.0;
    }
    return t < 1.2 * size ? 0.0 : f;
}

}  // namespace

double Calc_Fhead_Assy(double dk, double dw, double d1, double t, int mat)
{
    if (!Head_Input_Ok(dk, d1, dw, t)) return 0.0;
    double f = (dw <= 0.0 && dk <= 19.0) ? 13.0 : 10.0;
    f = Approved_Panel_Rules(f, mat, t, dk);
    return dk >= 1.8 * d1 ? f : 0.0;
}

double Calc_Fhead_Assy_No_Washer(double dk, double d1, double t, int mat)
{
    if (!Head_Input_Ok(dk, d1, 0.0, t)) return 0.0;
    double f;
    if (dk > 32.0) {
        f = 10.0;
        dk = 32.0;
    } else {
        f = dk <= 19.0 ? 13.0 : 10.0;
    }
    f = Approved_Panel_Rules(f, mat, t, dk);
    return dk >= 1.8 * d1 ? f : 0.0;
}

namespace {

bool Spax_Countersunk(int type, int head)
{
    return type == 11 || type == 13 || (type == 44 && (head == 1 || head == 2 || head == 4));
}

}  // namespace

double Calc_Fhead_Spax(int type, int head, double dk, double d1, double dw, double t, int mat)
{
    if (!Head_Input_Ok(dk, d1, dw, t)) return 0.0;
    double f;
    if (dw > 1.0 || !Spax_Countersunk(type, head))
        f = dk <= 16.001 ? 29.0 - dk : dk <= 22.001 ? 13.0 : dk <= 32.001 ? 16.0 - 0.5 * (dk - 16.0) : 0.0;
    else
        f = dk <= 16.001 ? 27.0 - dk : dk <= 32.001 ? 11.0 - 0.2 * (dk - 16.0) : 0.0;
    f = Approved_Panel_Rules(f, mat, t, dk);
    return dk < 1.8 * d1 ? 0.0 : f;
}

double Calc_Fhead_Spax_Washer_Flag(int type, int head, double dk, double d1, int washer, double t, int mat)
{
    if (!Connection_Diameter_Ok(dk) || !Connection_All_Finite({d1}) || !Connection_Length_Or_Zero_Ok(t))
        return 0.0;
    const bool countersunk = Spax_Countersunk(type, head) && !washer;
    double f;
    if (dk > 32.0) {
        dk = 32.0;
        f = countersunk ? 7.8 : 8.0;
    } else if (!countersunk) {
        f = dk <= 16.001 ? 29.0 - dk : dk <= 22.001 ? 13.0 : 16.0 - 0.5 * (dk - 16.0);
    } else {
        f = dk <= 16.001 ? 27.0 - dk : 11.0 - 0.2 * (dk - 16.0);
    }
    if (Axial_Is_Panel(mat))
        f = Approved_Panel_Rules(f, mat, t, dk);
    return d1 * 1.8 > dk ? 0.0 : f;
}

double Washer_Annulus_Area(double d, double dw)
{
    if (!Connection_Diameter_Ok(d) || !Connection_Diameter_Ok(dw))
        return 0.0;
    return (dw * dw - (d + 1.0) * (d + 1.0)) * QUARTER_PI;
}

double Plate_Washer_Area(double d, double t)
{
    if (!Connection_Diameter_Ok(d) || !Connection_Length_Ok(t))
        return 0.0;
    const double D = std::min(4.0 * d, 12.0 * t);
    return (D * D - (d + 1.0) * (d + 1.0)) * QUARTER_PI;
}

namespace {

// Length by which the older rules stretch a washer's bearing along the grain, both sides
// together: 30 mm a side, the whole bearing at most 4 d long, and on each side no longer than the
// contact it extends (a contact is stretched by at most its own length, as EN 1995-1-1/A1 6.1.5
// stretches a bearing). Along the grain the washer touches the timber with its rim before and behind
// the hole, D - hole together: a washer barely wider than its hole presses on a thin rim and
// stretches by as little, so its area grows from 0 at the hole instead of jumping there.
double Stretch_Length(double d, double D, double hole_diameter)
{
    return std::min({60.0, 4.0 * d - D, D - hole_diameter});
}

// Bearing area of a washer under the older rules: the washer's area stretched along the grain,
// less the hole. A washer wider than 4 d bears as one of 4 d: its rim beyond carries nothing, as
// EN 1995-1-1 8.5.2(3) limits a plate acting as a washer to 4 d. The area grows with the washer
// and stays constant beyond 4 d.
double Stretched_Washer_Area(double d, double dw, double hole_diameter)
{
    const double D = std::min(dw, 4.0 * d);
    return PI * D * D / 4.0 + D * Stretch_Length(d, D, hole_diameter) - PI * hole_diameter * hole_diameter / 4.0;
}

// The tabulated areas of the standard washers (DIN 440) of the bolts they belong to: the washer
// stretched 30 mm a side up to 4 d, less the washer's own hole, which the table fixes (M12: 1550
// mm2 gives a hole of 13.7 mm, that of the M12 washer within the table's rounding). Their rims are
// wider than their stretch, so the rim limit leaves these areas as tabulated. Other bolts take a
// hole of d + 2.
double Washer_Hole_Area(double d)
{
    struct Standard_Washer {
        double d, dw, area;
    };
    static const Standard_Washer TABLE[] = {{6, 22, 390},    {8, 28, 664},    {10, 34, 1020},  {12, 44, 1550},
                                            {16, 56, 2670},  {20, 72, 4270},  {24, 85, 6080},  {30, 105, 9430}};
    for (const Standard_Washer &w : TABLE)
        if (std::fabs(d - w.d) <= 1e-3)
            return PI * w.dw * w.dw / 4.0 + w.dw * std::min(60.0, 4.0 * w.d - w.dw) - w.area;
    return PI * (d + 2.0) * (d + 2.0) / 4.0;
}

double Washer_Hole_Diameter(double d) { return std::sqrt(4.0 * Washer_Hole_Area(d) / PI); }

}  // namespace

double Washer_Bearing_Area(double d, double dw)
{
    if (!Connection_Diameter_Ok(d) || !Connection_Diameter_Ok(dw))
        return 0.0;
    // The EN rules bear on the washer itself around a hole of d + 1, as the EN bolt path takes it
    // (the factor 3 of 8.5.2(2) belongs to the strength, not to the area); a washer no wider than
    // that hole bears on nothing.
    if (!Older())
        return std::max(0.0, Washer_Annulus_Area(d, dw));
    // The older rules stretch the washer's own area along the grain: a washer no wider than its
    // hole has no rim and presses on no timber.
    const double hole = Washer_Hole_Diameter(d);
    if (dw <= hole)
        return 0.0;
    return std::max(0.0, Stretched_Washer_Area(d, dw, hole));
}

double Calc_Nail_Row_Factor(double d, double a1, int predrilled)
{
    if (!Usable(d) || !std::isfinite(a1) || a1 < 0.0)
        return 0.0;
    if (a1 > 14.0 * d) return 1.0;
    if (a1 >= 10.0 * d) return 0.85 + 0.15 * (a1 - 10.0 * d) / (4.0 * d);
    if (a1 >= 7.0 * d) return 0.7 + 0.15 * (a1 - 7.0 * d) / (3.0 * d);
    if (predrilled)
        return a1 < 4.0 * d ? 0.5 * a1 / (4.0 * d) : 0.5 + 0.2 * (a1 - 4.0 * d) / (3.0 * d);
    return 0.7 * a1 / (7.0 * d);
}
