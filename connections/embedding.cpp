// Embedding strength of the members of dowel-type connections.

#include "connections/embedding.h"

#include "connections/connection.h"
#include "connections/input_ranges.h"
#include "nad/nadec5.h"

#include <algorithm>
#include <cmath>

namespace {

enum Class { SOLID, GLULAM, BEECH_GLULAM, BEECH_LVL, PRODUCT_LVL, LVL_FIXED, PLYWOOD, OSB, GYPSUM, FIBREBOARD,
             GYPSUM_FIBRE, METAL, NONE };

// -10 (a softwood alias of the grade lists) is solid softwood beside any partner.
Class Class_of(int mat)
{
    switch (mat) {
    case 0: case 1: case -10: return SOLID;
    case 2: case 3: return GLULAM;
    case 17: return BEECH_GLULAM;
    case 18: return BEECH_LVL;
    case -11: case 19: case -12: case -13: return PRODUCT_LVL;
    case 10: case 11: return LVL_FIXED;
    case 6: return PLYWOOD;
    case 4: case 7: return OSB;
    case 5: return GYPSUM;
    case 8: return FIBREBOARD;
    case 9: return GYPSUM_FIBRE;
    case 12: case 16: return METAL;
    default: return NONE;
    }
}

bool Group_N(int type)
{
    return type == 0 || type == 1 || (type >= 16 && type <= 24) || (type >= 34 && type <= 42) || type == 45 ||
           type == 46;
}
bool Group_W(int type) { return type >= 2 && type <= 10; }
bool Group_P(int type) { return (type >= 11 && type <= 15) || type == 43 || type == 44; }

double S2(double a) { return std::sin(a) * std::sin(a); }
double C2(double a) { return std::cos(a) * std::cos(a); }

// The value of the user formula, or 0 when none is given.
double User_Value(const double *user, double d, double t, double rho)
{
    if (!user || !User_Formula_Switch(user))
        return 0.0;
    return user[0] * std::pow(d, user[1]) * std::pow(t, user[2]) * std::pow(rho, user[3]);
}

// Nail rules of one member (before the product rules). With an EC5 record (EN 1995-1-1
// 8.3.1.1, 8.3.1.3): LVL as solid timber by its density, (8.15) and (8.16); plywood (8.20) and
// OSB or particleboard (8.22) whether predrilled or not, since the standard gives them no
// predrilled variant.
double Nail_Value(int mat, double d, int pd, double alpha, double t, double rho, bool &k90_set_1)
{
    const bool record = EC5_NAD_Parameters != nullptr;
    const Class c = Class_of(mat);
    if (record && c == LVL_FIXED)
        return pd ? 0.082 * (1.0 - 0.01 * d) * rho : 0.082 * rho * std::pow(d, -0.3);
    switch (c) {
    case SOLID: case GLULAM: case BEECH_GLULAM: case BEECH_LVL: case PRODUCT_LVL:
        return pd ? 0.082 * (1.0 - 0.01 * d) * rho : 0.082 * rho * std::pow(d, -0.3);
    case PLYWOOD:
        return pd && !record ? 0.11 * (1.0 - 0.01 * d) * rho : 0.11 * rho * std::pow(d, -0.3);
    case OSB:
        return pd && !record ? 50.0 * std::pow(d, -0.6) * std::pow(t, 0.2)
                             : 65.0 * std::pow(d, -0.7) * std::pow(t, 0.1);
    case GYPSUM: return 3.9 * std::pow(d, -0.6) * std::pow(t, 0.7);
    case FIBREBOARD: return 30.0 * std::pow(d, -0.3) * std::pow(t, 0.6);
    case GYPSUM_FIBRE: return 7.0 * std::pow(d, -0.7) * std::pow(t, 0.9);
    case LVL_FIXED: {
        double k90 = 1.30 + 0.015 * d;
        if (d <= 8.0) {
            k90 = 1.0;
            k90_set_1 = true;
        }
        return 37.0 * (1.0 - 0.01 * d) / (k90 * S2(alpha) + C2(alpha));
    }
    default: return 0.0;
    }
}

// Product rules of the nail rules for one member, by that member's own grade: beech glulam
// loaded edgewise (grade 1) is reduced whatever the other member is.
double Product_Rules(double v, int mat, int grade, double d, int pd, double t)
{
    if (Class_of(mat) == PRODUCT_LVL && pd)
        v *= 0.8;
    if ((mat == -12 || mat == -13) && grade != 0 && t < 3.1)
        v /= 3.0;
    if (mat == 17 && grade == 1 && d > 7.9)
        v *= 0.8;
    return v;
}

// Bolt rules of one member.
double Bolt_Value(int mat, double d, double alpha, double t, double rho, bool &k90_set_1)
{
    Class c = Class_of(mat);
    double fh0 = 0.0, k90 = 1.0;
    switch (c) {
    case SOLID: case GLULAM: case BEECH_GLULAM: case BEECH_LVL: case PRODUCT_LVL: case LVL_FIXED:
        // (8.32) for timber and LVL alike with a record; the older rules give LVL a fixed value.
        fh0 = c == LVL_FIXED && !EC5_NAD_Parameters ? 37.0 * (1.0 - 0.01 * d) : 0.082 * (1.0 - 0.01 * d) * rho;
        if (mat == 1 || mat == 17)
            k90 = 0.90 + 0.015 * d;
        else if (c == SOLID || c == GLULAM)
            k90 = 1.35 + 0.015 * d;
        else
            k90 = 1.30 + 0.015 * d;
        if (!EC5_NAD_Parameters && d <= (c == LVL_FIXED ? 8.0 : 8.00001)) {
            k90 = 1.0;
            k90_set_1 = true;
        }
        return fh0 / (k90 * S2(alpha) + C2(alpha));
    case PLYWOOD: return 0.11 * (1.0 - 0.01 * d) * rho;
    case OSB: return 50.0 * std::pow(d, -0.6) * std::pow(t, 0.2);
    case GYPSUM_FIBRE: return 7.0 * std::pow(d, -0.7) * std::pow(t, 0.9);
    default: return 0.0;
    }
}

}  // namespace

// Thickness, density (0 for a plate, which has no embedding of its own) and angle of a member.
static bool Member_Inputs_Ok(double t, double rho, double alpha)
{
    return Connection_Length_Or_Zero_Ok(t) && std::isfinite(rho) && rho >= 0.0 && rho <= CONNECTION_MAX_DENSITY &&
           std::isfinite(alpha);
}

double Embedding_Diameter(int type, double d, int fitted)
{
    if (!Connection_Diameter_Ok(d))
        return 0.0;
    return type == 30 && !fitted && !EC5_NAD_Parameters ? d + 1.0 : d;
}

int Embedding_Uses_Bolt_Rules(int type, double d, int predrilled, int *predrilled_used)
{
    int pd = predrilled;
    int bolt;
    const bool annex = EC5_NAD_Parameters != nullptr;
    if (Group_N(type)) {
        // EN 1995-1-1 8.3.1.1: nails of more than 8 mm take the rules for bolts.
        bolt = annex && d > 8.0;
    } else if (Group_W(type)) {
        if (annex) {
            bolt = d > 6.01;
        } else if (d < 8.0) {
            bolt = 0;
        } else if (d <= 8.01) {
            bolt = 0;
            pd = 1;
        } else {
            bolt = 1;
        }
    } else if (Group_P(type)) {
        bolt = d > 8.01 && predrilled;
    } else {
        bolt = 1;
    }
    if (predrilled_used)
        *predrilled_used = pd;
    return bolt;
}

int Calc_Embedding_Strength(double *fh1, double *fh2, int type, double d, int predrilled, double alpha1,
                            double alpha2, double t1, double t2, double rho1, double rho2, int mat1, int mat2,
                            int grade1, int grade2, const double *user1, const double *user2)
{
    // A member whose thickness, density or angle no formula carries has no embedding strength,
    // nor has either member for a diameter that is none.
    const bool ok2 = Member_Inputs_Ok(t2, rho2, alpha2), ok1 = Member_Inputs_Ok(t1, rho1, alpha1);
    if (!Connection_Diameter_Ok(d) || !ok1 || !ok2) {
        if (fh1)
            *fh1 = 0.0;
        if (fh2)
            *fh2 = 0.0;
        return ok2 ? 158 : 159;
    }
    int pd = predrilled;
    const bool bolt = Embedding_Uses_Bolt_Rules(type, d, predrilled, &pd) != 0;
    bool k90_set_1 = false;
    double v1, v2;
    if (bolt) {
        v1 = Bolt_Value(mat1, d, alpha1, t1, rho1, k90_set_1);
        v2 = Bolt_Value(mat2, d, alpha2, t2, rho2, k90_set_1);
    } else {
        // EN 1995-1-1 8.3.1 ((8.15), (8.16), (8.20), (8.22)): each member by its own density,
        // thickness and angle, also when both are of one material. Only two solid members under
        // the older rules share the lower density of the two, the same in either order.
        double r1 = rho1, r2 = rho2;
        if (!EC5_NAD_Parameters && Class_of(mat1) == SOLID && Class_of(mat2) == SOLID)
            r1 = r2 = std::min(rho1, rho2);
        v1 = Product_Rules(Nail_Value(mat1, d, pd, alpha1, t1, r1, k90_set_1), mat1, grade1, d, pd, t1);
        v2 = Product_Rules(Nail_Value(mat2, d, pd, alpha2, t2, r2, k90_set_1), mat2, grade2, d, pd, t2);
    }
    if (mat1 == -999)
        v1 = User_Value(user1, d, t1, rho1);
    if (mat2 == -999)
        v2 = User_Value(user2, d, t2, rho2);
    if (fh1)
        *fh1 = v1;
    if (fh2)
        *fh2 = v2;
    if (Class_of(mat2) != METAL && !(v2 > 0.001))
        return 159;
    if (Class_of(mat1) != METAL && !(v1 > 0.001))
        return 158;
    return k90_set_1 ? 1008 : 0;
}

int Calc_Embedding_Strength_One(double *fh, double d, int type, int predrilled, double alpha, double t, double rho,
                                int mat, int grade, const double *user)
{
    if (!Connection_Diameter_Ok(d) || !Member_Inputs_Ok(t, rho, alpha)) {
        if (fh)
            *fh = 0.0;
        return 158;
    }
    int pd = predrilled;
    const bool bolt = Embedding_Uses_Bolt_Rules(type, d, predrilled, &pd) != 0;
    bool k90_set_1 = false;
    double v;
    if (bolt) {
        v = Bolt_Value(mat, d, alpha, t, rho, k90_set_1);
    } else {
        v = Product_Rules(Nail_Value(mat, d, pd, alpha, t, rho, k90_set_1), mat, grade, d, pd, t);
    }
    if (mat == -999)
        v = User_Value(user, d, t, rho);
    if (fh)
        *fh = v;
    if (!(v > 0.001))
        return 158;
    return k90_set_1 ? 1008 : 0;
}

double Calc_Embedding_Strength_Inclined(int type, int kind, double rho, double d, int predrilled, double alpha,
                                        double beta, double eps)
{
    if (!Connection_Diameter_Ok(d) || !Connection_Density_Ok(rho) || !Connection_All_Finite({alpha, beta, eps}))
        return 0.0;
    const double r = std::min(rho, 550.0);
    const bool nail = type == 0 || type == 1 || (type >= 16 && type <= 24) || (type >= 34 && type <= 42) ||
                      type == 45 || type == 46;
    const bool screw = type >= 2 && type <= 10;
    const bool dowel_bolt = type == 29 || type == 30;
    double kb = 1.0;
    if (nail) {
        if (kind == 2)
            kb = 1.0 - 2.0 / d <= 0.333 ? 3.003003003003003 : 1.0 / (1.0 - 2.0 / d);
    } else if (screw) {
        if (d > 12.0)
            kb = std::max(d / (d - 2.0), 1.15);
        else if (kind == 2)
            kb = static_cast<float>(std::max(d / (d - 2.0), 3.0));
    } else if (dowel_bolt) {
        kb = std::max(d / (d - 2.0), 1.15);
    } else {
        return 0.0;
    }
    const double Db = S2(beta) + kb * C2(beta);
    const double De = S2(eps) + 2.5 * C2(eps);
    const double Da = (1.15 + 0.015 * d) * S2(alpha) + C2(alpha);
    if (nail)
        return predrilled ? 0.082 * (1.0 - 0.01 * d) * r / Db : 0.082 * r * std::pow(d, -0.3) / Db;
    if (screw) {
        if (predrilled)
            return d <= 12.0 ? 0.082 * (1.0 - 0.01 * d) * r / (De * Db)
                             : 0.082 * (1.0 - 0.01 * d) * r / (Da * Db * De);
        return d < 12.1 ? 0.082 * r * std::pow(d, -0.3) / (De * Db) : 0.0;
    }
    return 0.082 * (1.0 - 0.01 * d) * r / (Da * Db);
}
