// Connection geometry checks.

#include "connections/geometry.h"

#include "connections/catalogue.h"
#include "materials/holzgueten.h"
#include "nad/nadec5.h"

#include <algorithm>
#include <cmath>

namespace {

bool Solid(int m) { return m == 0 || m == 1 || m == -10; }
bool Plate(int m) { return m == 12 || m == 16; }
bool Board(int m) { return m == 4 || m == 5 || m == 7 || m == 8 || m == 9; }
bool LVL_Type(int m)
{
    return m == 6 || m == 10 || m == 11 || m == 18 || m == 19 || (m >= -13 && m <= -10);
}
bool Timber(int m) { return !Plate(m) && !Board(m) && !LVL_Type(m); }
bool Osb_Particle_Fibre(int m) { return m == 4 || m == 7 || m == 8; }

bool Pin_With_Steel_Rule(int t)
{
    return (t >= 1 && t <= 10) || (t >= 16 && t <= 24) || (t >= 34 && t <= 42) || t == 45 || t == 46;
}
bool Spax(int t) { return (t >= 11 && t <= 13) || t == 44; }
bool Assy(int t) { return t == 14 || t == 15 || t == 43; }
bool Connector(int t) { return (t >= 25 && t <= 28) || (t >= 31 && t <= 33); }
bool Special_Nail(int t) { return (t >= 16 && t <= 24) || (t >= 34 && t <= 42) || t == 45 || t == 46; }
bool Nail_Family(int t) { return t == 0 || t == 1 || Special_Nail(t); }

int Family_Spax(const EC5_Connection &c)
{
    const int m1 = c.mat1, m2 = c.mat2;
    const double d = c.d;
    if (Board(m2))
        return 64;
    switch (m1) {
    case 4: case 7:
        if (c.t1 < std::max(1.2 * d, 8.0)) return 65;
        break;
    case 8:
        if (c.t1 < std::max(1.2 * d, 6.0)) return 65;
        break;
    case 9:
        return c.t1 < std::max(1.2 * d, 6.0) ? 65 : 28;
    case 5:
        return c.t1 < 1.2 * d ? 65 : 27;
    case 6:
        if (c.t1 < 6.0) return 65;
        break;
    default:
        if (Timber(m1) && c.t1 < 12.0) return 65;
        break;
    }
    if (d > 11.9 && c.dw < c.dk && (Osb_Particle_Fibre(m1) || LVL_Type(m1)))
        return 34;
    if (LVL_Type(m1) && c.t1 < 1.2 * d)
        return 33;
    if (LVL_Type(m2) && c.t2 < 1.2 * d)
        return 33;
    if (c.type == 13 && !c.predrilled) {
        const bool m2_rule = Timber(m2) || LVL_Type(m2);
        if (Timber(m1) || Plate(m1)) {
            if (Timber(m1) && c.t1 < 30) return 36;
            if (m2_rule && c.t2 < 30) return 39;
            if (d >= 12) {
                if (Timber(m1) && c.t1 < 80) return 38;
                if (m2_rule && c.t2 < 80) return 41;
            } else if (d >= 10) {
                if (Timber(m1) && c.t1 < 40) return 37;
                if (m2_rule && c.t2 < 40) return 40;
            }
        } else if (d >= 12) {
            if (c.t1 < 80) return 38;
            if (m2_rule && c.t2 < 80) return 41;
        }
    }
    if (!c.predrilled) {
        if (m1 == 1 || m2 == 1)
            return 63;
        auto softwood_set = [](int m) { return m == 0 || m == 2 || m == 3 || m == -10; };
        if (d >= 8 && !c.spruce_fir_pine && (softwood_set(m1) || softwood_set(m2)))
            return 58;
    }
    if (c.shear_planes == 2 && Plate(m1))
        return 10;
    if (d < 3)
        return 4;
    if (c.l < 10)
        return 5;
    return 0;
}

int Family_Assy(const EC5_Connection &c)
{
    const int m1 = c.mat1, m2 = c.mat2;
    const double d = c.d;
    const bool annex = EC5_NAD_Parameters != nullptr;
    if (m1 == 5 || m2 == 5)
        return 29;
    if (m1 == 9 || m2 == 9)
        return 31;
    if (c.type == 14 && Plate(m1))
        return 32;
    if ((LVL_Type(m1) || Osb_Particle_Fibre(m1)) && c.t1 < 1.2 * d)
        return 35;
    double side, middle;
    int side_code, middle_code;
    if (d <= 7.9) {
        side = 24, side_code = 47, middle = 24, middle_code = 48;
    } else if (d <= 7.99) {
        side = 24, side_code = 47, middle = 30, middle_code = 53;
    } else if (d < 10) {
        side = 30, side_code = 49, middle = 30, middle_code = 53;
    } else if (d < 12) {
        side = 40, side_code = 50, middle = 40, middle_code = 54;
    } else {
        side = 80, side_code = 51, middle = 80, middle_code = 55;
    }
    if (!Plate(m1) && !Osb_Particle_Fibre(m1) && c.t1 < side)
        return side_code;
    if (!Plate(m2) && !Osb_Particle_Fibre(m2) && c.t2 < middle)
        return middle_code;
    if (!c.predrilled && !c.spruce_fir_pine && d >= 8) {
        auto species = [annex](int m) {
            return m == 0 || m == 1 || m == 3 || m == -10 || (annex && m == 2);
        };
        if (species(m1) || species(m2))
            return 57;
    }
    if (annex && m2 == 8)
        return 30;
    if (c.steel_kind == 0) {
        if (d > 4 && (c.service_class_1 == 3 || c.service_class_2 == 3))
            return 59;
        if (d < 4.001 && (c.service_class_1 != 1 || c.service_class_2 != 1))
            return 60;
    }
    if (c.shear_planes == 2 && Plate(m1))
        return 10;
    if (d < 3)
        return 4;
    if (c.l < 20)
        return 5;
    return 0;
}

// EN 1995-1-1 8.9(2) (rings, shear plates) and 8.10(2) (toothed plates): the outer timber
// members at least 2.25 h_e thick, the inner member 3.75 h_e. Beside a steel plate the timber is
// the inner member only between two outer plates. 25 (side member) or 26 (middle member), or 0.
int Connector_Member_Thickness(const EC5_Connection &c, double he)
{
    const bool single = c.shear_planes == 1;
    auto side = [&](double t) { return t < 2.25 * he ? 25 : 0; };
    auto middle = [&](double t) { return t < 3.75 * he ? 26 : 0; };
    if (Plate(c.mat1))
        return single ? side(c.t2) : middle(c.t2);
    if (Plate(c.mat2))
        return side(c.t1);
    if (const int code = side(c.t1))
        return code;
    return single ? side(c.t2) : middle(c.t2);
}

// The older rules admit a connector only in timber lighter than 500 kg/m^3 (44), and only where a
// member of solid timber or glulam holds it (45); a steel or aluminium plate beside it is no
// timber and has no density that the rule reads. Whichever member is entered first.
int Older_Connector_Materials(const EC5_Connection &c, double rho1, double rho2)
{
    const int m1 = c.mat1, m2 = c.mat2, type = c.type;
    if (type >= 26 && type <= 28 && (m1 == 1 || m2 == 1))
        return 97;
    if ((!Plate(m1) && rho1 >= 500) || (!Plate(m2) && rho2 >= 500))
        return 44;
    auto solid_or_glulam = [](int m) { return Solid(m) || m == 2 || m == 3; };
    if (Plate(m1))
        return solid_or_glulam(m2) ? 0 : 45;
    if (Plate(m2))
        return solid_or_glulam(m1) ? 0 : 45;
    return solid_or_glulam(m1) || solid_or_glulam(m2) ? 0 : 45;
}

// The older rules and the German annex ask every timber side member of a toothed plate for 3 h_e
// (code 170): both members of a single-shear joint, the outer members of a double-shear one, the
// timber beside a steel plate unless it lies between two outer plates. A middle member already
// needs 3.75 h_e (code 26).
int Toothed_Side_Members_3he(const EC5_Connection &c, double he)
{
    const bool side1 = !Plate(c.mat1);
    const bool side2 = !Plate(c.mat2) && c.shear_planes == 1;
    // 3 x 9.8 is 29.400000000000002 in binary: a member of 29.4 mm meets it.
    auto thin = [he](double t) { return t < 3.0 * he - 1e-9; };
    return (side1 && thin(c.t1)) || (side2 && thin(c.t2)) ? CONNECTION_ERROR_TOOTHED_SIDE_3HE : 0;
}

int Family_Connector(const EC5_Connection &c, double rho1, double rho2)
{
    const int type = c.type;
    const bool annex = EC5_NAD_Parameters != nullptr;
    // Every connector rule and capacity takes the connector's dimensions from its catalogue entry.
    if (!Fastener_Catalogue_Loaded(type) || c.entry < 0 || c.entry >= Get_Fastener_Data_Count(type))
        return CONNECTION_ERROR_NO_CATALOGUE_ENTRY;
    // A split ring sits half in each of two timbers (EN 1995-1-1 8.9): it joins no steel plate,
    // where a shear plate (B1) would.
    if (type == 25 && (Plate(c.mat1) || Plate(c.mat2)))
        return 45;
    if (!annex)
        if (const int code = Older_Connector_Materials(c, rho1, rho2))
            return code;
    if ((type == 25 || type == 31) && (!annex || EC5_NAD_Parameters->national_annex != 0) &&
        (c.service_class_1 == 3 || c.service_class_2 == 3))
        return 81;
    const double he = Get_Connector_Param(type, c.entry, "he");
    if (const int code = Connector_Member_Thickness(c, he))
        return code;
    const bool toothed = type != 25 && type != 31;
    const bool en = annex && EC5_NAD_Parameters->national_annex == 0;
    if (toothed && !en)
        return Toothed_Side_Members_3he(c, he);
    return 0;
}

int Family_Nail(const EC5_Connection &c, double rho1, double rho2)
{
    if (c.predrilled)
        return 0;
    const double d = c.d;
    // EN 1995-1-1 8.3.1.2: (8.18) for timber in general; (8.19) for species especially sensitive
    // to splitting (Douglas fir), unless the wider edge distances of (7) allow (8.18) again. The
    // older rules ask (218) of every species unless the edge distances are wider.
    const bool rule_818 = c.wide_edge_distance || (EC5_NAD_Parameters && !c.douglas_fir);
    auto t_req = [&](double rho) {
        return rule_818 ? std::max(7.0 * d, (13.0 * d - 30.0) * rho / 400.0)
                        : std::max(14.0 * d, (13.0 * d - 30.0) * rho / 200.0);
    };
    const bool single = c.shear_planes == 1;
    if (Solid(c.mat2) && c.t2 < t_req(rho2))
        return rule_818 ? (single ? 19 : 20) : (single ? 15 : 16);
    if (Solid(c.mat1) && c.t1 < t_req(rho1))
        return rule_818 ? 18 : 14;
    return 0;
}

}  // namespace

int Check_Connection_Geometry(EC5_Connection c)
{
    if (c.service_class_1 < 1 || c.service_class_1 > 3 || c.service_class_2 < 1 || c.service_class_2 > 3 ||
        c.load_duration < 0 || c.load_duration > 5)
        return CONNECTION_ERROR_CLASSES;
    if (c.type == -1 || c.type == -2)
        return 0;
    const bool annex = EC5_NAD_Parameters != nullptr;
    double rho1 = 0.0, rho2 = 0.0;
    Mat_Rohdichte(c.mat1, c.grade1, c.t1, &rho1, c.user_values);
    Mat_Rohdichte(c.mat2, c.grade2, c.t2, &rho2, c.user_values);
    if (Pin_With_Steel_Rule(c.type) && c.fu_k < 10)
        return 82;
    if (!annex && Solid(c.mat1) && c.t1 < 24)
        return 21;
    // Both members of a connector joint in single shear are side members: each needs the older
    // rules' 24 mm of a side member, whichever is entered first.
    if (!annex && Connector(c.type) && c.shear_planes == 1 && Solid(c.mat2) && c.t2 < 24)
        return 21;
    if (Plate(c.mat1) && Plate(c.mat2))
        return 12;
    int family = 0;
    if (Spax(c.type)) {
        family = Family_Spax(c);
    } else if (Assy(c.type)) {
        family = Family_Assy(c);
    } else if (Connector(c.type)) {
        family = Family_Connector(c, rho1, rho2);
    } else if (Nail_Family(c.type)) {
        if (Special_Nail(c.type) && annex && EC5_NAD_Parameters->national_annex == 0)
            return 89;
        family = Family_Nail(c, rho1, rho2);
        // The splitting rules of nails give way to the final thickness rule.
        if (!annex && Solid(c.mat2) && c.t2 < 24)
            return 24;
        return family;
    }
    if (family)
        return family;
    if (!annex && Solid(c.mat2) && c.t2 < 24)
        return 24;
    return 0;
}

double Screw_Diameter_Table(int kind, double d)
{
    struct Row {
        double d, first, other;
    };
    static const Row ROWS[] = {{4, 3.0, 2.5},  {4.5, 3.5, 2.5}, {5, 3.5, 3.0},  {6, 4.0, 4.0}, {7, 5.0, 4.0},
                               {8, 6.0, 5.0},  {10, 7.0, 6.0},  {12, 8.0, 7.0}, {14, 9.0, 8.0}};
    for (const Row &r : ROWS)
        if (std::fabs(d - r.d) <= 0.1)
            return kind == 1 ? r.first : r.other;
    return -1.0;
}
