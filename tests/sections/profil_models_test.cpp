// Section models of standard shapes: their geometry, the analysis of each model against the
// closed forms of the profile-table generator and published product tables, and the shear areas
// of EN 1993-1-1, 6.2.6(3).

#include "sections/profil_models.h"
#include "model_analysis.h"
#include "sections/profil_closed.h"
#include "sections/profile_table.h"
#include "sections/dwqb_internal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

namespace profil_models_test {

namespace {

Profile_Data profile(int shape, int series, double h, double b, double tw, double tf, double r1 = 0, double r2 = 0)
{
    Profile_Data p;
    p.shape = shape;
    p.series = series;
    p.values[0] = (float)h;
    p.values[1] = (float)b;
    p.values[2] = (float)tw;
    p.values[3] = (float)tf;
    p.values[26] = (float)r1;
    p.values[27] = (float)r2;
    return p;
}

const double *V() { return DWQB_Profile.values; }

// A ring of outer diameter D and inner diameter d: pi (D^2 - d^2) / 4 and pi (D^4 - d^4) / 64.
double pi_ring_area(double D, double d) { return 3.14159265358979323846 * (D * D - d * d) / 4; }
double pi_ring_inertia(double D, double d) { return 3.14159265358979323846 * (D * D * D * D - d * d * d * d) / 64; }

}  // namespace

TEST(ProfilModels, SettersRefuseBadIndexes)
{
    Section_Model *m = New_Section_Model(2, 1);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(Set_Section_Model_Node(m, 2, 1, 1), 0);
    EXPECT_EQ(Set_Section_Model_Node(m, -1, 1, 1), 0);
    EXPECT_EQ(Set_Section_Model_Node(nullptr, 0, 1, 1), 0);
    EXPECT_EQ(Set_Section_Model_Element(m, 0, 0, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(Set_Section_Model_Element(m, 1, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(m->nodes[0]->use_count, 0);
    EXPECT_EQ(m->nodes[1]->use_count, 0);
    EXPECT_EQ(Set_Section_Model_Element(m, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0), 1);
    EXPECT_EQ(m->nodes[0]->use_count, 1);
    EXPECT_EQ(m->nodes[1]->use_count, 1);
    Free_Section_Model(m);
    Free_Section_Model(nullptr);
}

TEST(ProfilModels, TaperedFlangesAndRadii)
{
    // IPN-like flange slope 14 %: cuts +-3.9848 degrees, tip thinner than the root
    Profile_Data p = profile('D', 5, 20, 9, 0.75, 1.13, 0.75, 0.45);
    p.values[37] = 14;
    Section_Model *m = Build_Profile_Section_Model(&p);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->node_count, 6);
    EXPECT_EQ(m->element_count, 5);
    EXPECT_NEAR(m->elements[0]->cut_a, 3.9848, 1e-4);
    EXPECT_NEAR(m->elements[1]->cut_a, -3.9848, 1e-4);
    EXPECT_LT(m->elements[0]->thick_a, m->elements[0]->thick_b);
    EXPECT_EQ(m->nodes[1]->use_count, 3);
    EXPECT_EQ(m->nodes[0]->use_count, 1);
    Free_Section_Model(m);
    p.values[37] = 0;
    p.values[26] = -1;  // a negative root radius counts as 0
    m = Build_Profile_Section_Model(&p);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->elements[0]->cut_a, 0);
    EXPECT_FLOAT_EQ((float)m->elements[0]->thick_a, 1.13f);
    EXPECT_EQ(m->elements[2]->fillet_a_left, 0);
    Free_Section_Model(m);

    // Channels (DIN 1026-1): t_f held at b/2 from the tip in series 15, whatever the depth (300 and
    // 301 alike: no switch on a dimension), at (b - t_w)/2 in series 16; the flange's mid-line is
    // the bisector of its faces, t_f (1 - tan^2 phi) / 2 above the back where t_f holds.
    Profile_Data u = profile('U', 15, 300, 100, 10, 16, 16, 8);
    u.values[37] = 8;
    Section_Model *a = Build_Profile_Section_Model(&u);
    u.values[0] = 301;
    Section_Model *b = Build_Profile_Section_Model(&u);
    u.series = 16;
    u.values[37] = 5;
    Section_Model *deep = Build_Profile_Section_Model(&u);
    ASSERT_TRUE(a && b && deep);
    const double phi8 = std::atan(0.08) / 2, phi5 = std::atan(0.05) / 2;
    auto mid = [](double phi) { return 8 * (1 - std::tan(phi) * std::tan(phi)); };
    EXPECT_NEAR(a->nodes[0]->z, mid(phi8) - 50 * std::tan(phi8), 1e-9);
    EXPECT_NEAR(b->nodes[0]->z, a->nodes[0]->z, 1e-9);
    EXPECT_NEAR(deep->nodes[0]->z, mid(phi5) - 45 * std::tan(phi5), 1e-9);
    Free_Section_Model(a);
    Free_Section_Model(b);
    Free_Section_Model(deep);

    // angles: series 60 has right-side fillets, series 32 none
    Profile_Data l = profile('L', 60, 10, 10, 1, 1, 1.2, 0.6);
    l.values[28] = 0.3;
    m = Build_Profile_Section_Model(&l);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->elements[0]->fillet_b_right, (double)0.3f);
    Free_Section_Model(m);
    l.series = 32;
    m = Build_Profile_Section_Model(&l);
    EXPECT_EQ(m->elements[0]->fillet_b_right, 0);
    EXPECT_EQ(m->elements[1]->fillet_a_right, 0);
    Free_Section_Model(m);

    // a circular hollow section: two half circles between the same two nodes
    Profile_Data k = profile('K', 24, 20, 20, 1, 1);
    m = Build_Profile_Section_Model(&k);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->element_count, 2);
    EXPECT_EQ(m->elements[0]->node_a, m->elements[1]->node_b);
    EXPECT_EQ(m->elements[0]->node_b, m->elements[1]->node_a);
    EXPECT_DOUBLE_EQ(m->elements[0]->sagitta, -9.5);
    Free_Section_Model(m);

    Profile_Data o = profile('O', 30, 10, 10, 1, 1);
    EXPECT_EQ(Build_Profile_Section_Model(&o), nullptr);
    EXPECT_EQ(Build_Profile_Section_Model(nullptr), nullptr);
}

// A record with zero or negative dimensions gives no model, never one with a negative area.
TEST(ProfilModels, BadDimensionsGiveNoModel)
{
    const int shapes[] = {'D', 'T', 'U', 'Z', 'L', 'R', 'K', 'E', 'F'};
    for (int s : shapes) {
        for (int bad = 0; bad < 4; ++bad) {
            Profile_Data p = profile(s, 1, 20, 10, 1, 1);
            if (s == 'F' && bad > 1)
                continue;  // a flat bar uses only h and b
            if ((s == 'L' || s == 'R' || s == 'K') && bad == 3)
                continue;  // wall t_w only
            if (s == 'E' && bad == 2)
                continue;  // wall t_f only
            if (s == 'K' && bad == 1)
                continue;  // D and t only
            for (float value : {0.0f, -1.0f}) {
                p.values[bad] = value;
                Section_Model *m = Build_Profile_Section_Model(&p);
                EXPECT_EQ(m, nullptr) << (char)s << " value " << bad << " = " << value;
                Free_Section_Model(m);
            }
        }
    }
}

TEST(ProfilModels, EllipseFitEnds)
{
    double jy, jz, fy, fz;
    // a circle: the joint on the circle, both rises equal
    ASSERT_EQ(Fit_Ellipse_Arcs(5, 5, &jy, &jz, &fy, &fz), 1);
    EXPECT_NEAR(jy * jy + jz * jz, 25, 1e-9);
    EXPECT_NEAR(fy, fz, 1e-12);
    // an ellipse 2:1: the joint lies on the ellipse and the two arcs meet tangentially (the
    // two centres and the joint on one line)
    for (double ratio : {2.0, 1.2, 5.0}) {
        const double ez = 10, ey = 10 / ratio;
        ASSERT_EQ(Fit_Ellipse_Arcs(ez, ey, &jy, &jz, &fy, &fz), 1);
        EXPECT_NEAR(jy * jy / (ey * ey) + jz * jz / (ez * ez), 1, 1e-9);
        const double Rs = ((ey - jy) * (ey - jy) + jz * jz) / (2 * (ey - jy));
        const double Rt = (jy * jy + (ez - jz) * (ez - jz)) / (2 * (ez - jz));
        const double cs = ey - Rs, ct = ez - Rt;  // centres (cs, 0) and (0, ct)
        EXPECT_NEAR((jy - cs) * (jz - ct) - (jz - 0) * (jy - 0), 0, 1e-6 * ez * ez) << ratio;
        EXPECT_NEAR(fy, ey - jy, 1e-12);
    }
    EXPECT_EQ(Fit_Ellipse_Arcs(0, 5, &jy, &jz, &fy, &fz), 0);
    EXPECT_EQ(Fit_Ellipse_Arcs(5, -1, &jy, &jz, &fy, &fz), 0);
}

// Shear areas, EN 1993-1-1, 6.2.6(3) a): A_v = A - 2 b t_f + (t_w + 2 r) t_f. Product tables
// (ArcelorMittal sales programme, EN 10365 dimensions; quoted from memory): IPE 200 A_vz 14.00
// cm2, HE 300 A A_vz 37.28 cm2 -- here with A from the profile table's own closed forms.
TEST(ProfilModels, ShearAreas)
{
    struct Case {
        const char *name;
        double avz;
    } cases[] = {{"IPE 200", 14.00}, {"HE 300 A", 37.28}};
    std::vector<Profile_Source> rows;
    std::string error;
    ASSERT_TRUE(Read_Profile_Sources(DECK61_SOURCE_DIR "/data/profile_dimensions.txt", rows, error)) << error;
    for (const Case &c : cases) {
        const Profile_Source *src = nullptr;
        for (const Profile_Source &s : rows)
            if (s.name == c.name)
                src = &s;
        ASSERT_NE(src, nullptr) << c.name;
        Profile_Data p;
        ASSERT_TRUE(Make_Profile_Record(*src, p));
        double aw, ay, az;
        EXPECT_EQ(Calc_Profile_Shear_Areas(&p, &aw, &ay, &az), 1);
        EXPECT_NEAR(az, c.avz, 0.006) << c.name;
        EXPECT_NEAR(ay, 2 * p.values[1] * p.values[3], 1e-5);
        EXPECT_NEAR(aw, p.values[2] * (p.values[0] - 2 * p.values[3]), 1e-5);
        std::free(p.name);
        std::free(p.alt_name);
    }
    Profile_Data ch = profile('U', 34, 20, 7.5, 0.85, 1.15, 1.15);
    ch.values[4] = 32.2f;
    double aw, ay, az;
    EXPECT_EQ(Calc_Profile_Shear_Areas(&ch, &aw, &ay, &az), 1);
    EXPECT_NEAR(az, 32.2 - 2 * 7.5 * 1.15 + (0.85 + 1.15) * 1.15, 1e-4);
    Profile_Data z = profile('O', 30, 1, 1, 1, 1);
    z.values[4] = 5;
    EXPECT_EQ(Calc_Profile_Shear_Areas(&z, &aw, &ay, &az), 1);
    EXPECT_EQ(aw + ay + az, 0);
    z.series = 61;
    ay = 7;
    EXPECT_EQ(Calc_Profile_Shear_Areas(&z, &aw, &ay, &az), 0);
    EXPECT_EQ(ay, 0);
    EXPECT_EQ(Calc_Profile_Shear_Areas(nullptr, &aw, &ay, &az), 0);
    Profile_Data tube = profile('K', 24, 10, 10, 1, 1);
    tube.values[4] = 10;
    Calc_Profile_Shear_Areas(&tube, &aw, &ay, &az);
    EXPECT_NEAR(az, 20 / 3.14159265358979, 1e-9);
    // the shipped T 60 (EN 1993-1-1, 6.2.6(3) e), rolled T, load parallel to the web):
    // A - b t_f + (t_w + 2 r) t_f / 2 = 7.94 - 6 * 0.7 + (0.7 + 1.4) * 0.35 = 4.475 cm2 with the
    // table's A 7.94 (DIN 1024, quoted from memory); Z sections and round bars have no rule there
    // and give 1 with three zeros
    for (const Profile_Source &s : rows) {
        if (s.name != "T 60" && s.name != "Z 30" && s.name != "RD 20")
            continue;
        Profile_Data p;
        ASSERT_TRUE(Make_Profile_Record(s, p));
        EXPECT_EQ(Calc_Profile_Shear_Areas(&p, &aw, &ay, &az), 1) << s.name;
        if (s.name == "T 60") {
            EXPECT_NEAR(az, 4.475, 0.005);
            EXPECT_NEAR(ay, 4.2, 1e-5);
        } else {
            EXPECT_EQ(aw + ay + az, 0) << s.name;
        }
        std::free(p.name);
        std::free(p.alt_name);
    }
}

// One profile per family of the shipped table: the closed forms of the generator, the analysis of
// the standard-shape model and the published table agree within the tables' rounding.
// Published values (EN 10365 / EN 10210-2 product tables, quoted from memory):
//   IPE 200   A 28.48  I_y 1943   I_z 142.4
//   HE 300 A  A 112.5  I_y 18260  I_z 6310
//   CHS 168.3x6.3  A 32.1  I 1053
//   RHS 200x100x8  A 44.8  I_y 2234  I_z 739
//   IPN 200   A 33.4   I_y 2140   I_z 117      (EN 10365 / DIN 1025-1)
//   UPN 200   A 32.2   I_y 1910   I_z 148      (EN 10365 / DIN 1026-1)
//   UPE 200   A 29.0   I_y 1910   I_z 187      (EN 10365 / DIN 1026-2)
//   L 100x100x10  A 19.2  I_y 177, principal I_u 280, I_v 73.0  (EN 10056-1)
//   FL 100x10 (EN 10058): A 10.0, I 83.3 and 0.833 by b t^3 / 12
//   RHSC 100x100x5 (cold formed, EN 10219-2)  A 18.4  I 271
// Every value to the tables' three significant figures (0.5 %); the model's analysis against the
// closed forms within 0.5 % as well, sloped flanges included (the model draws a sloped flange about
// the bisector of its faces, which gives the standard's outline; every size of every rolled series
// is compared in profil_models_rolled_test.cpp).
TEST(ProfilModels, ModelAnalysisAgreesWithClosedFormsAndTables)
{
    struct Case {
        const char *name;
        double A, Iy, Iz;
    } cases[] = {
        {"IPE 200", 28.48, 1943, 142.4},
        {"HE 300 A", 112.5, 18260, 6310},
        {"CHS 168.3x6.3", 32.1, 1053, 1053},
        {"RHS 200x100x8", 44.8, 2234, 739},
        {"IPN 200", 33.4, 2140, 117},
        {"UPN 200", 32.2, 1910, 148},
        {"UPE 200", 29.0, 1910, 187},
        {"L 100x100x10", 19.2, 280, 73.0},
        {"FL 100x10", 10.0, 83.3, 0.833},
        {"RHSC 100x100x5", 18.4, 271, 271},
    };
    std::vector<Profile_Source> rows;
    std::string error;
    ASSERT_TRUE(Read_Profile_Sources(DECK61_SOURCE_DIR "/data/profile_dimensions.txt", rows, error)) << error;
    for (const Case &c : cases) {
        const Profile_Source *src = nullptr;
        for (const Profile_Source &s : rows)
            if (s.name == c.name)
                src = &s;
        ASSERT_NE(src, nullptr) << c.name;
        Profile_Data p;
        ASSERT_TRUE(Make_Profile_Record(*src, p));
        Section_Model *m = Build_Profile_Section_Model(&p);
        ASSERT_NE(m, nullptr) << c.name;
        ASSERT_EQ(Analyse_Model_Extended(m), 0) << c.name;
        Free_Section_Model(m);
        // principal values, larger first
        const double Iy = std::max(V()[14], V()[15]), Iz = std::min(V()[14], V()[15]);
        const double I1 = std::max(p.values[14], p.values[19]), I2 = std::min(p.values[14], p.values[19]);
        // published table (3 significant figures at least)
        EXPECT_NEAR(p.values[4], c.A, 0.005 * c.A) << c.name;
        EXPECT_NEAR(I1, c.Iy, 0.005 * c.Iy) << c.name;
        EXPECT_NEAR(I2, c.Iz, 0.005 * c.Iz) << c.name;
        // the model's analysis
        const double tol = 0.005;
        EXPECT_NEAR(V()[0], p.values[4], tol * p.values[4]) << c.name;
        EXPECT_NEAR(Iy, I1, tol * I1) << c.name;
        EXPECT_NEAR(Iz, I2, tol * I2) << c.name;
        // the principal angle of the model (angles: 45 degrees) and the centroid from the backs
        if (p.values[8] != 0) {
            EXPECT_NEAR(std::fabs(std::tan(V()[13])), std::fabs(p.values[8]), 0.01) << c.name;
        }
        std::free(p.name);
        std::free(p.alt_name);
    }
}

// Source lines with zero or negative dimensions give no record (the generator stops with the line).
TEST(ProfilModels, SourceDimensionsMustBePositive)
{
    struct Case {
        const char *family;
        double h, b, tw, tf, r1, r2;
    } cases[] = {
        {"IPN", 200, 90, 0, 11.3, 7.5, 4.5},   {"IPN", 200, 90, 7.5, -11.3, 7.5, 4.5},
        {"UPN", 0, 75, 8.5, 11.5, 11.5, 6},    {"UPE", 200, 80, 6, 0, 13, 0},
        {"LEQ", 100, 100, 0, 0, 12, 6},        {"LEQ", 100, -100, 10, 10, 12, 6},
        {"FLAT", 0, 100, 0, 0, 0, 0},          {"FLAT", 10, -100, 0, 0, 0, 0},
        {"UPN", 200, 75, 8.5, 11.5, 80, 6},    // a root radius that does not fit
        {"TEQ", 60, 60, 0, 7, 7, 3.5},         {"TEQ", 60, -60, 7, 7, 7, 3.5},
        {"TEQ", 60, 60, 7, -7, 7, 3.5},        {"TEQ", 60, 60, 70, 7, 7, 3.5},  // a stem wider than the flange
        {"Z", 30, 38, 0, 4.5, 4.5, 2.5},       {"Z", -30, 38, 4, 4.5, 4.5, 2.5},
        {"Z", 30, 38, 4, 0, 4.5, 2.5},         {"Z", 30, 4, 4, 4.5, 4.5, 2.5},  // no flange beside the web
        {"ROUND", 0, 0, 0, 0, 0, 0},           {"ROUND", -20, 0, 0, 0, 0, 0},
        {"CHSC", 48.3, 0, 0, 0, 0, 0},         {"CHSC", 48.3, 0, 30, 0, 0, 0},  // wall thicker than D / 2
        {"CHSC", -48.3, 0, 3, 0, 0, 0},
    };
    for (const Case &c : cases) {
        Profile_Source s;
        s.family = c.family;
        s.name = "X";
        s.h = c.h, s.b = c.b, s.tw = c.tw, s.tf = c.tf, s.r1 = c.r1, s.r2 = c.r2;
        Profile_Section_Values v;
        EXPECT_FALSE(Compute_Profile_Values(s, v)) << c.family << " " << c.h << " " << c.b << " " << c.tw;
        EXPECT_EQ(v.A, 0);
    }
}

namespace {

const Profile_Source *source_row(const std::vector<Profile_Source> &rows, const char *name)
{
    for (const Profile_Source &s : rows)
        if (s.name == name)
            return &s;
    return nullptr;
}

}  // namespace

// T, Z and cold-formed tube, one profile of each family: the generator's values from the exact
// outline, the analysis of the standard-shape model and the published table. Published values,
// quoted from memory and not checked against a copy:
//   Z 30 (DIN 1027, Schneider, Bautabellen fuer Ingenieure): A 4.32, I_y 5.96, I_z 13.7, principal
//     I_xi 18.1 and I_eta 1.54, tan alpha 1.655 (the model frame measures the angle from the other
//     axis: tan = -1 / 1.655)
//   T 100 (DIN 1024 = EN 10055, same tables): A 20.9, I_x 179, I_y 88.3 (the whole series, whose
//     recalled second moments scatter by up to 2.5 %, is compared in the profile-table tests)
//   CHSC 48.3x3 (EN 10219-2, Tata Steel "Celsius"/"Hybox" tables): A 4.27, I 11.0
// Tables to their three significant figures (0.5 %). The model against the outline within 0.5 %
// (the tube's arcs are chorded; the T holds t_w at h/2 as EN 10055 does, and its sloped flange is
// drawn about the bisector of its faces).
// The values of a section are asked again and again by the readers of the tables; a section met
// before must never answer for one that differs from it in a single input. Each case asks for the
// base section, then for the one changed in one input, and compares the changed one with its
// values from a thread of its own (which has met nothing before) and with the base's.
TEST(ProfilModels, ValuesFollowEveryInputOfTheSourceLine)
{
    auto source = [](const char *family, double h, double b, double tw, double tf, double r1, double r2,
                     double r3 = 0) {
        Profile_Source s;
        s.family = family;
        s.name = "X";
        s.h = h, s.b = b, s.tw = tw, s.tf = tf, s.r1 = r1, s.r2 = r2, s.r3 = r3;
        return s;
    };
    const Profile_Source ipn = source("IPN", 200, 90, 7.5, 11.3, 7.5, 4.5);
    const Profile_Source teq = source("TEQ", 60, 60, 7, 7, 7, 3.5, 2);
    Profile_Source upn = source("UPN", 100, 50, 6, 8.5, 8.5, 4.5);
    upn.published = {{"It", 2.81}};
    struct Case {
        const char *input;
        Profile_Source base;
        std::function<void(Profile_Source &)> change;
    } cases[] = {
        {"family", ipn, [](Profile_Source &s) { s.family = "IPE"; }},
        {"h", ipn, [](Profile_Source &s) { s.h = 220; }},
        {"b", ipn, [](Profile_Source &s) { s.b = 98; }},
        {"t_w", ipn, [](Profile_Source &s) { s.tw = 8.1; }},
        {"t_f", ipn, [](Profile_Source &s) { s.tf = 12.2; }},
        {"r1", ipn, [](Profile_Source &s) { s.r1 = 8.1; }},
        {"r2", ipn, [](Profile_Source &s) { s.r2 = 4.9; }},
        {"r3", teq, [](Profile_Source &s) { s.r3 = 3; }},
        {"published value", upn, [](Profile_Source &s) { s.published[0].second = 2.5; }},
        {"published key", upn, [](Profile_Source &s) { s.published[0].first = "Iw"; }},
        {"published value added", upn, [](Profile_Source &s) { s.published.push_back({"Iw", 410}); }},
    };
    auto same = [](const Profile_Section_Values &a, const Profile_Section_Values &b) {
        return std::memcmp(&a, &b, sizeof a) == 0;
    };
    for (const Case &c : cases) {
        Profile_Source changed = c.base;
        c.change(changed);
        Profile_Section_Values fresh;
        bool fresh_ok = false;
        std::thread([&] { fresh_ok = Compute_Profile_Values(changed, fresh); }).join();
        Profile_Section_Values base, after_base;
        ASSERT_TRUE(Compute_Profile_Values(c.base, base)) << c.input;
        ASSERT_TRUE(fresh_ok) << c.input;
        ASSERT_TRUE(Compute_Profile_Values(changed, after_base)) << c.input;
        EXPECT_FALSE(same(fresh, base)) << c.input << " plays no part: the case shows nothing";
        EXPECT_TRUE(same(after_base, fresh)) << c.input;
    }
}

TEST(ProfilModels, TeeZedAndColdFormedTubeAgreeWithTables)
{
    struct Case {
        const char *name;
        double A, I1, I2, tan_alpha, model_tol;
    } cases[] = {
        {"Z 30", 4.32, 18.1, 1.54, -1 / 1.655, 0.005},
        {"T 100", 20.9, 179, 88.3, 0, 0.005},
        {"CHSC 48.3x3", 4.27, 11.0, 11.0, 0, 0.005},
    };
    std::vector<Profile_Source> rows;
    std::string error;
    ASSERT_TRUE(Read_Profile_Sources(DECK61_SOURCE_DIR "/data/profile_dimensions.txt", rows, error)) << error;
    for (const Case &c : cases) {
        const Profile_Source *src = source_row(rows, c.name);
        ASSERT_NE(src, nullptr) << c.name;
        Profile_Data p;
        ASSERT_TRUE(Make_Profile_Record(*src, p));
        Section_Model *m = Build_Profile_Section_Model(&p);
        ASSERT_NE(m, nullptr) << c.name;
        ASSERT_EQ(Analyse_Model_Extended(m), 0) << c.name;
        Free_Section_Model(m);
        const double I1 = std::max(p.values[14], p.values[19]), I2 = std::min(p.values[14], p.values[19]);
        EXPECT_NEAR(p.values[4], c.A, 0.005 * c.A) << c.name;
        EXPECT_NEAR(I1, c.I1, 0.005 * c.I1) << c.name;
        EXPECT_NEAR(I2, c.I2, 0.005 * c.I2) << c.name;
        EXPECT_NEAR(p.values[8], c.tan_alpha, 0.002) << c.name;
        EXPECT_NEAR(V()[0], p.values[4], c.model_tol * p.values[4]) << c.name;
        EXPECT_NEAR(std::max(V()[14], V()[15]), I1, c.model_tol * I1) << c.name;
        EXPECT_NEAR(std::min(V()[14], V()[15]), I2, c.model_tol * I2) << c.name;
        EXPECT_NEAR(std::fabs(std::tan(V()[13])), std::fabs(p.values[8]), 0.005) << c.name;
        std::free(p.name);
        std::free(p.alt_name);
    }
}

// The closed forms of T, Z and tube against the analysis of the same profile's model drawn with
// sharp corners and parallel faces (radii and slopes set to 0), and T 60 by hand: flange 60 x 7,
// stem 7 x 53: A = 7.91 cm2, centroid 1.7571 cm below the flange back, I_y by the parallel axes.
// The round bar has no model: its closed form is the generator's pi d^2 / 4, pi d^4 / 64.
TEST(ProfilModels, ClosedFormsOfTeeZedTubeAndRoundBar)
{
    std::vector<Profile_Source> rows;
    std::string error;
    ASSERT_TRUE(Read_Profile_Sources(DECK61_SOURCE_DIR "/data/profile_dimensions.txt", rows, error)) << error;
    const struct {
        const char *name;
        int type;
    } cases[] = {{"T 60", 2}, {"Z 30", 6}, {"CHSC 48.3x3", 7}};
    for (const auto &c : cases) {
        const Profile_Source *src = source_row(rows, c.name);
        ASSERT_NE(src, nullptr) << c.name;
        Profile_Data p;
        ASSERT_TRUE(Make_Profile_Record(*src, p));
        for (int i : {26, 27, 28, 37, 38})
            p.values[i] = 0;
        float dims[4] = {p.values[0], p.values[1], p.values[2], p.values[3]};
        double cf[17];
        ASSERT_EQ(Section_Values_Standard_Profile(c.type, dims, SVSP_VALUES, cf), 1) << c.name;
        Section_Model *m = Build_Profile_Section_Model(&p);
        ASSERT_NE(m, nullptr) << c.name;
        ASSERT_EQ(Analyse_Model_Extended(m), 0) << c.name;
        Free_Section_Model(m);
        EXPECT_NEAR(cf[3], V()[0], 0.003 * V()[0]) << c.name;
        EXPECT_NEAR(std::max(cf[8], cf[9]), std::max(V()[14], V()[15]), 0.004 * cf[8]) << c.name;
        EXPECT_NEAR(std::min(cf[8], cf[9]), std::min(V()[14], V()[15]), 0.004 * cf[9]) << c.name;
        EXPECT_NEAR(std::fabs(std::tan(cf[7])), std::fabs(std::tan(V()[13])), 0.01) << c.name;
        if (c.type == 2) {
            const double A = 6 * 0.7 + 5.3 * 0.7, zc = (4.2 * 0.35 + 3.71 * 3.35) / A;
            const double Iy = 6 * 0.343 / 12 + 4.2 * (zc - 0.35) * (zc - 0.35) + 0.7 * 148.877 / 12 +
                              3.71 * (3.35 - zc) * (3.35 - zc);
            EXPECT_NEAR(A, 7.91, 1e-12);
            EXPECT_NEAR(zc, 1.7571, 1e-4);
            EXPECT_NEAR(cf[3], A, 1e-5);
            EXPECT_NEAR(cf[8], Iy, 1e-4 * Iy);
            EXPECT_NEAR(cf[9], (0.7 * 216 + 5.3 * 0.343) / 12, 1e-4);
        }
        if (c.type == 7) {
            // the tube's closed form is the generator's exact ring (single-precision dimensions)
            const double D = 4.83, d = 4.23;
            EXPECT_NEAR(cf[3], pi_ring_area(D, d), 1e-5);
            EXPECT_NEAR(cf[8], pi_ring_inertia(D, d), 1e-5);
            EXPECT_NEAR(p.values[10], pi_ring_inertia(D, d), 1e-5);
        }
        std::free(p.name);
        std::free(p.alt_name);
    }
    // round bar d = 2 cm: the solid circle of the closed forms, the generator's record
    const Profile_Source *rd = source_row(rows, "RD 20");
    ASSERT_NE(rd, nullptr);
    Profile_Data p;
    ASSERT_TRUE(Make_Profile_Record(*rd, p));
    EXPECT_EQ(p.shape, 'O');
    EXPECT_EQ(Build_Profile_Section_Model(&p), nullptr);
    const float dims[2] = {p.values[0], 0};
    double s[17];
    EXPECT_EQ(Section_Values_Solid_Shape(4, dims, s, 17), 0);
    const double pi = 3.14159265358979323846;
    EXPECT_NEAR(s[0], pi, 1e-6);
    EXPECT_NEAR(p.values[4], pi, 1e-6);
    EXPECT_NEAR(s[8], pi / 4, 1e-6);
    EXPECT_NEAR(p.values[10], pi / 4, 1e-6);
    EXPECT_NEAR(s[10], pi / 2, 1e-6);
    EXPECT_NEAR(p.values[24], pi / 2, 1e-6);
    EXPECT_NEAR(p.values[18], 8.0 / 6.0, 1e-6);  // W_pl = d^3 / 6
    std::free(p.name);
    std::free(p.alt_name);
}
}  // namespace profil_models_test
