// The sweep over the gates of the section library: every exported function of sections/*.h that
// takes a floating-point number is called with each such argument in turn NaN, +inf, -inf, 0, -1
// and 1e300, the others sound. Each call either refuses (its documented failure) or gives finite
// results that its header allows; nothing crashes, hangs or trips a sanitizer. The list of
// functions is read from the headers: a function added later fails the coverage test until it has
// its row in the table.

#include "sections/dwqb.h"
#include "sections/profil_closed.h"
#include "sections/profil_models.h"
#include "sections/profil_outline.h"
#include "sections/profil_plate_models.h"
#include "sections/profil_stress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace section_gates_sweep_test {

namespace {

using Args = std::vector<double>;

// What a call came to: refused with its documented failure, finite results, or neither.
enum class Outcome { refused, finite, bad };

Outcome finite_unless(bool refused, const std::vector<double> &results)
{
    if (refused)
        return Outcome::refused;
    for (double r : results)
        if (!std::isfinite(r))
            return Outcome::bad;
    return Outcome::finite;
}

const double *V() { return DWQB_Profile.values; }

std::vector<double> slots() { return std::vector<double>(V(), V() + DWQB_N_VALUES); }

// A channel 200 x 100, t 10 / 8, analysed on the extended road (status 0 expected by the rows
// that read its results).
int analysed_channel(const double *line_values = nullptr, double y1 = 0, double z1 = 0)
{
    DWQB_Init();
    DWQB_Profile.options = DWQB_OPT_EXTENDED;
    DWQB_Add_Node(1, y1, z1);
    DWQB_Add_Node(2, 0, 200);
    DWQB_Add_Node(3, 100, 200);
    DWQB_Add_Node(4, 100, 0);
    const double web[9] = {10, 10, 0, 0, 0, 0, 0, 0, 0};
    DWQB_Add_Line(1, 0, 1, 2, line_values ? line_values : web);
    DWQB_Add_Line_Const_Thickness(2, 2, 3, 8);
    DWQB_Add_Line_Const_Thickness(3, 1, 4, 8);
    return DWQB_Calculate();
}

// The model analysed: refused where the status is one of the model's, else finite slots.
Outcome analysis_outcome(int status)
{
    if (status != 0 && status != DWQB_NO_OUTLINE_UNION)
        return Outcome::refused;
    return finite_unless(false, slots());
}

// A plate model's constructor: null (its refusal) or a model whose numbers are finite and whose
// thicknesses are positive.
Outcome model_outcome(Section_Model *m, bool walls = true)
{
    if (!m)
        return Outcome::refused;
    std::vector<double> r;
    bool thick = true;
    for (int i = 0; i < m->node_count; ++i)
        r.push_back(m->nodes[i]->y), r.push_back(m->nodes[i]->z);
    for (int i = 0; i < m->element_count; ++i) {
        const Section_Model_Element *e = m->elements[i];
        r.insert(r.end(), {e->thick_a, e->thick_b, e->sagitta, e->cut_a, e->cut_b});
        thick = thick && e->thick_a > 0 && e->thick_b > 0;
    }
    Free_Section_Model(m);
    const Outcome o = finite_unless(false, r);
    return thick || !walls ? o : Outcome::bad;
}

struct Row {
    Args sound;                                   // the sound value of each swept argument
    std::function<Outcome(const Args &)> call;    // calls the function with these arguments
};

// The analysed channel's first line.
const DWQB_Line *line_1()
{
    analysed_channel();
    return DWQB_Find_Line(1);
}

std::map<std::string, Row> table()
{
    std::map<std::string, Row> t;
    // ---- the line model (dwqb.h) -------------------------------------------------------------
    t["DWQB_Add_Node"] = {{0, 0}, [](const Args &a) { return analysis_outcome(analysed_channel(nullptr, a[0], a[1])); }};
    t["DWQB_Add_Line"] = {{10, 10, 0, 0, 0, 0, 0, 0, 0}, [](const Args &a) {
                              return analysis_outcome(analysed_channel(a.data()));
                          }};
    t["DWQB_Add_Line_Const_Thickness"] = {{10}, [](const Args &a) {
                                              const double v[9] = {a[0], a[0], 0, 0, 0, 0, 0, 0, 0};
                                              return analysis_outcome(analysed_channel(v));
                                          }};
    t["DWQB_Line_Point"] = {{0.5}, [](const Args &a) {
                                analysed_channel();
                                double y = 0, z = 0;
                                DWQB_Line_Point(a[0], &DWQB_Find_Line(2)->outline[2], &y, &z);
                                return finite_unless(false, {y, z});
                            }};
    t["DWQB_Move_Model"] = {{5, -5, 0.3}, [](const Args &a) {
                                analysed_channel();
                                if (!DWQB_Move_Model(a.data()))
                                    return Outcome::refused;
                                return analysis_outcome(DWQB_Calculate());
                            }};
    t["DWQB_Convert_Point"] = {{10, 20}, [](const Args &a) {
                                   analysed_channel();
                                   double y = 0, z = 0;
                                   return finite_unless(!DWQB_Convert_Point(1, a[0], a[1], &y, &z), {y, z});
                               }};
    t["DWQB_Convert_Angle"] = {{0.2}, [](const Args &a) {
                                   analysed_channel();
                                   double x = 0;
                                   return finite_unless(!DWQB_Convert_Angle(1, a[0], &x), {x});
                               }};
    t["DWQB_Point_Normal_Coefficients"] = {{10, 20, 5, 5, 0.2}, [](const Args &a) {
                                               analysed_channel();
                                               double out[3] = {};
                                               DWQB_Point_Normal_Coefficients(a[0], a[1], 0, a[2], a[3], 0, a[4], out);
                                               return finite_unless(false, {out[0], out[1], out[2]});
                                           }};
    t["DWQB_Calc_Point_Stresses"] = {{0, 100, 5, 5, 0.2, 3, 3}, [](const Args &a) {
                                         analysed_channel();
                                         DWQB_Point_Stress p{};
                                         const int r = DWQB_Calc_Point_Stresses(1, a[0], a[1], 0, 0, a[2], a[3], 0,
                                                                                a[4], 0, a[5], a[6], &p);
                                         return finite_unless(!r, {p.sig_n, p.sig_m1, p.sig_m2, p.tau_v1, p.tau_v2,
                                                                   p.tau_t, p.sig_w, p.tau_w, p.s, p.a});
                                     }};
    t["DWQB_Combine_Point_Stresses"] = {{1e3, 2e5, -1e5, 50, 60, 1e4, 1e7, 10}, [](const Args &a) {
                                            analysed_channel();
                                            DWQB_Point_Stress p{};
                                            DWQB_Calc_Point_Stresses(1, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, &p);
                                            double out[3] = {};
                                            const int r = DWQB_Combine_Point_Stresses(&p, a.data(), out);
                                            return finite_unless(!r, {out[0], out[1], out[2]});
                                        }};
    for (const char *name : {"DWQB_Line_Shear_Flows", "DWQB_Line_Shear_Stresses"}) {
        const bool stress = name[15] == 'S';
        t[name] = {{0.3, 0.2}, [stress](const Args &a) {
                       const DWQB_Line *l = line_1();
                       double out[5] = {};
                       const int r = stress ? DWQB_Line_Shear_Stresses(l, a[0], 0, a[1], out)
                                            : DWQB_Line_Shear_Flows(l, a[0], 0, a[1], out);
                       return finite_unless(!r, {out[0], out[1], out[2], out[3], out[4]});
                   }};
    }
    t["DWQB_Get_Shear_Extremes"] = {{0.2}, [](const Args &a) {
                                        analysed_channel();
                                        double mn[5] = {}, mx[5] = {};
                                        const int r = DWQB_Get_Shear_Extremes(0, 11, mn, a[0], mx, 1);
                                        return finite_unless(!r, {mn[0], mn[1], mn[2], mn[3], mn[4], mx[0], mx[1],
                                                                  mx[2], mx[3], mx[4]});
                                    }};
    for (const char *name : {"DWQB_Get_Shear_Flow_Extremes", "DWQB_Get_Shear_Stress_Extremes"}) {
        const bool stress = name[16] == 'S';
        t[name] = {{0.2}, [stress](const Args &a) {
                       analysed_channel();
                       double mn[5] = {}, mx[5] = {};
                       const int r = stress ? DWQB_Get_Shear_Stress_Extremes(0, a[0], 11, mn, mx)
                                            : DWQB_Get_Shear_Flow_Extremes(0, a[0], 11, mn, mx);
                       return finite_unless(!r, {mn[0], mn[1], mn[2], mn[3], mn[4], mx[0], mx[1], mx[2], mx[3], mx[4]});
                   }};
    }
    t["DWQB_Get_Outline_Stress_Extremes"] = {{5, 5, 0.2}, [](const Args &a) {
                                                 analysed_channel();
                                                 double mn[3] = {}, mx[3] = {};
                                                 const int r = DWQB_Get_Outline_Stress_Extremes(0, a[0], a[1], 0, a[2],
                                                                                                mn, mx);
                                                 return finite_unless(!r, {mn[0], mn[1], mn[2], mx[0], mx[1], mx[2]});
                                             }};
    t["DWQB_Line_Center_Point"] = {{0.3}, [](const Args &a) {
                                       double y = 0, z = 0;
                                       DWQB_Line_Center_Point(line_1(), a[0], &y, &z);
                                       return finite_unless(false, {y, z});
                                   }};
    t["DWQB_Line_Point_Parameters"] = {{2, 50}, [](const Args &a) {
                                           double s = 0, b = 0;
                                           DWQB_Line_Point_Parameters(line_1(), a[0], a[1], &s, &b);
                                           return finite_unless(false, {s, b});
                                       }};
    t["DWQB_Line_Warping_Values"] = {{0.3, 10, 20}, [](const Args &a) {
                                         double out[5] = {};
                                         const int r = DWQB_Line_Warping_Values(line_1(), 0, a[0], a[1], a[2], out);
                                         return finite_unless(!r, {out[0], out[1], out[2], out[3], out[4]});
                                     }};
    t["DWQB_Line_Warping_Stresses"] = {{0.3}, [](const Args &a) {
                                           double out[5] = {};
                                           const int r = DWQB_Line_Warping_Stresses(line_1(), a[0], out);
                                           return finite_unless(!r, {out[0], out[1], out[2], out[3], out[4]});
                                       }};
    t["DWQB_Get_Warping_Extremes"] = {{10, 20}, [](const Args &a) {
                                          analysed_channel();
                                          double mn[5] = {}, mx[5] = {};
                                          const int r = DWQB_Get_Warping_Extremes(0, a[0], a[1], 11, mn, mx);
                                          return finite_unless(!r, {mn[0], mn[1], mn[2], mn[3], mn[4], mx[0], mx[1],
                                                                    mx[2], mx[3], mx[4]});
                                      }};
    // ---- closed forms and outlines -------------------------------------------------------------
    t["Torsion_Constant_Rectangle"] = {{20, 5}, [](const Args &a) {
                                           double it = -1;
                                           const double k = Torsion_Constant_Rectangle(&it, a[0], a[1]);
                                           return finite_unless(k == 0 && it == 0, {k, it});
                                       }};
    t["Section_Values_Solid_Shape"] = {{200, 100}, [](const Args &a) {
                                           const float dims[4] = {static_cast<float>(a[0]), static_cast<float>(a[1]), 0, 0};
                                           double out[17];
                                           Section_Values_Solid_Shape(1, dims, out, 17);
                                           return finite_unless(out[0] == 0, std::vector<double>(out, out + 17));
                                       }};
    t["Section_Values_Standard_Profile"] = {{200, 100, 6, 10}, [](const Args &a) {
                                                float dims[8] = {};
                                                for (int i = 0; i < 4; ++i)
                                                    dims[i] = static_cast<float>(a[i]);
                                                double out[17];
                                                const int r = Section_Values_Standard_Profile(1, dims, 6, out);
                                                return finite_unless(!r || out[0] == 0,
                                                                     std::vector<double>(out, out + 17));
                                            }};
    t["Circular_Segment_Area"] = {{0, 0, 10, 0, 2}, [](const Args &a) {
                                      return finite_unless(false, {Circular_Segment_Area(a[0], a[1], a[2], a[3], a[4])});
                                  }};
    t["Make_Round_Outline"] = {{10}, [](const Args &a) {
                                   Make_Round_Outline(a[0], 2);
                                   const double area = Get_Outline_Total_Area();
                                   return finite_unless(Get_Outline_Polygon_Count() == 0, {area});
                               }};
    t["Add_Outline_Point"] = {{5, 5, 1}, [](const Args &a) {
                                  Begin_Outline(1, 0);
                                  Next_Outline_Ring();
                                  Add_Outline_Point(0, 0, 0);
                                  Add_Outline_Point(10, 0, 0);
                                  Add_Outline_Point(a[0], a[1], a[2]);
                                  Close_Outline_Ring(0);
                                  const int r = Finish_Outline();
                                  return finite_unless(Get_Outline_Polygon_Count() == 0 || r <= 0,
                                                       {Get_Outline_Total_Area()});
                              }};
    t["Point_In_Polygon_Ring"] = {{3, 1}, [](const Args &a) {
                                      Outline_Point p[3] = {{0, 0, 0, nullptr, nullptr}, {10, 0, 0, nullptr, nullptr},
                                                            {0, 10, 0, nullptr, nullptr}};
                                      for (int k = 0; k < 2; ++k)
                                          p[k].next = &p[k + 1], p[k + 1].prev = &p[k];
                                      const int r = Point_In_Polygon_Ring(p, a[0], a[1]);
                                      return r == 0 || r == 1 || r == -1 ? Outcome::finite : Outcome::bad;
                                  }};
    // ---- models of the profile program ---------------------------------------------------------
    t["Set_Section_Model_Node"] = {{5, 6}, [](const Args &a) {
                                       Section_Model *m = New_Section_Model(2, 1);
                                       const int r = Set_Section_Model_Node(m, 0, a[0], a[1]);
                                       Set_Section_Model_Node(m, 1, 50, 0);
                                       Set_Section_Model_Element(m, 0, 0, 1, 0, 5, 5, 0, 0, 0, 0, 0, 0);
                                       return r ? model_outcome(m) : (Free_Section_Model(m), Outcome::refused);
                                   }};
    t["Set_Section_Model_Element"] = {{0, 5, 5, 0, 0, 0, 0, 0, 0}, [](const Args &a) {
                                          Section_Model *m = New_Section_Model(2, 1);
                                          Set_Section_Model_Node(m, 0, 0, 0);
                                          Set_Section_Model_Node(m, 1, 50, 0);
                                          const int r = Set_Section_Model_Element(m, 0, 0, 1, a[0], a[1], a[2], a[3], a[4],
                                                                                  a[5], a[6], a[7], a[8]);
                                          if (!r) {
                                              Free_Section_Model(m);
                                              return Outcome::refused;
                                          }
                                          return model_outcome(m, false);
                                      }};
    t["Sloped_Flange_Gauge"] = {{100, 6}, [](const Args &a) {
                                    const double g = Sloped_Flange_Gauge(1, 0, a[0], a[1]);
                                    return finite_unless(g == 0, {g});
                                }};
    t["Fit_Ellipse_Arcs"] = {{50, 30}, [](const Args &a) {
                                 double jy = 0, jz = 0, fy = 0, fz = 0;
                                 const int r = Fit_Ellipse_Arcs(a[0], a[1], &jy, &jz, &fy, &fz);
                                 return finite_unless(!r, {jy, jz, fy, fz});
                             }};
    auto plate = [&t](const char *name, Args sound, std::function<Section_Model *(const Args &)> make) {
        t[name] = {std::move(sound), [make](const Args &a) { return model_outcome(make(a)); }};
    };
    plate("New_Box_Model_Overhang", {200, 150, 10, 8, 20},
          [](const Args &a) { return New_Box_Model_Overhang(a[0], a[1], a[2], a[3], a[4]); });
    plate("New_Trough_Model", {200, 300, 10, 12, 8, 40, 30, 100},
          [](const Args &a) { return New_Trough_Model(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]); });
    plate("New_Box_Model_Raised_Bottom", {200, 300, 10, 12, 8, 40, 30},
          [](const Args &a) { return New_Box_Model_Raised_Bottom(a[0], a[1], a[2], a[3], a[4], a[5], a[6]); });
    plate("New_I_Model_Unequal_Flanges", {300, 200, 150, 12, 10, 8},
          [](const Args &a) { return New_I_Model_Unequal_Flanges(a[0], a[1], a[2], a[3], a[4], a[5]); });
    plate("New_Box_Model", {200, 150, 10, 8}, [](const Args &a) { return New_Box_Model(a[0], a[1], a[2], a[3]); });
    plate("New_Channel_Model", {200, 80, 10, 8}, [](const Args &a) { return New_Channel_Model(a[0], a[1], a[2], a[3]); });
    plate("New_T_Model", {200, 150, 10, 8}, [](const Args &a) { return New_T_Model(a[0], a[1], a[2], a[3]); });
    plate("New_Angle_Model", {100, 80, 10, 8}, [](const Args &a) { return New_Angle_Model(a[0], a[1], a[2], a[3]); });
    plate("New_Z_Model", {200, 80, 10, 8}, [](const Args &a) { return New_Z_Model(a[0], a[1], a[2], a[3]); });
    plate("New_Tube_Model", {200, 150, 8}, [](const Args &a) { return New_Tube_Model(a[0], a[1], a[2]); });
    plate("New_Flat_Model", {200, 10}, [](const Args &a) { return New_Flat_Model(a[0], a[1]); });
    // ---- stresses of the profile program -------------------------------------------------------
    for (const char *name : {"Move_Forces_To_Section_Axes", "Move_Forces_To_Reference"}) {
        const bool to_axes = name[15] == 'S';
        t[name] = {{1000, 10, 20, 5, 0.3, 30, 40, 35, 45}, [to_axes](const Args &a) {
                       double F[8] = {1e3, 2e5, -1e5, 50, 60, 1e4, 1e7, 10};
                       const int r = to_axes ? Move_Forces_To_Section_Axes(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7],
                                                                           a[8], &F[0], &F[1], &F[2], &F[3], &F[4],
                                                                           &F[5], &F[6], &F[7])
                                             : Move_Forces_To_Reference(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7],
                                                                        a[8], &F[0], &F[1], &F[2], &F[3], &F[4], &F[5],
                                                                        &F[6], &F[7]);
                       return finite_unless(r != 0, std::vector<double>(F, F + 8));
                   }};
    }
    t["Apply_Stress_Mode"] = {{1e3, 2e5, -1e5, 50, 60, 1e4, 1e7, 10, 0.3}, [](const Args &a) {
                                  double F[8];
                                  for (int i = 0; i < 8; ++i)
                                      F[i] = a[i];
                                  const int r =
                                      Apply_Stress_Mode(&F[0], &F[1], &F[2], &F[3], &F[4], &F[5], &F[6], &F[7], a[8], 1);
                                  return finite_unless(!r, std::vector<double>(F, F + 8));
                              }};
    for (const char *name : {"Evaluate_Stresses", "Evaluate_Stresses_No_F7"}) {
        const bool all = std::string(name) == "Evaluate_Stresses";
        t[name] = {all ? Args{1e3, 2e5, -1e5, 50, 60, 1e4, 1e7, 10} : Args{1e3, 2e5, -1e5, 50, 60, 1e4, 10},
                   [all](const Args &a) {
                       analysed_channel();
                       DWQB_Fill_Result_Tables();
                       const int r = all ? Evaluate_Stresses(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7])
                                         : Evaluate_Stresses_No_F7(a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
                       const Profile_Stress_State &s = Profile_Stress;
                       std::vector<double> out(s.stress_extremes, s.stress_extremes + 9);
                       for (int i = 0; i < s.n_points; ++i)
                           out.insert(out.end(), {s.sigma[i], s.tau[i], s.sigma_v[i]});
                       return finite_unless(r != 0, out);
                   }};
    }
    return t;
}

// Functions with a floating-point argument that the sweep leaves to other tests, with the reason.
const std::map<std::string, std::string> &not_swept()
{
    static const std::map<std::string, std::string> m = {
        {"Build_Named_Profile_Section", "profile requests: covered by profil_builder_test"},
        {"Build_Named_Profile_Section_No_Move", "profile requests: covered by profil_builder_test"},
        {"Get_Profile_Type_Prefix", "profile requests: covered by profil_builder_test"},
        {"Build_Profile_Template", "profile requests: covered by profil_templates_test"},
        {"Write_Named_Profile_Graphic", "drawings: covered by profil_drawing_test"},
        {"Write_Section_Model_Graphic", "drawings: covered by profil_drawing_test"},
        {"Write_Flat_Round_Profile_Graphic", "drawings: covered by profil_drawing_test"},
        {"Write_Outline_Store_Graphic", "drawings: covered by profil_drawing_test"},
        {"Profile_Screen_X", "drawings: covered by profil_drawing_test"},
        {"Profile_Screen_Y", "drawings: covered by profil_drawing_test"},
        {"Write_Section_Outline_Graphic", "drawings: covered by profil_faces_test"},
    };
    return m;
}

// The exported functions of the library's headers with a floating-point argument taken as input
// (by value, or an array read): every declaration outside the module's internal headers whose
// name does not start with '_'.
std::set<std::string> functions_taking_numbers()
{
    const char *headers[] = {"dwqb.h",          "profil.h",         "profil_builder.h",   "profil_closed.h",
                             "profil_drawing.h", "profil_faces.h",   "profil_models.h",    "profil_outline.h",
                             "profil_plate_models.h", "profil_stress.h", "profil_templates.h", "profildata.h",
                             "profile_names.h",  "profile_table.h",  "profilmanager.h",    "sibling_profile.h",
                             "ximport.h",        "ximport_exchange.h", "ximport_lookup.h", "ximport_output.h"};
    const std::regex comment("//[^\n]*"), declaration("\\b([A-Za-z]\\w*)\\s*\\(([^()]*)\\)\\s*;");
    const std::regex number_in("^(double|float)\\s+\\w+$|^const\\s+(double|float)\\b");
    std::set<std::string> out;
    for (const char *h : headers) {
        std::ifstream f(std::string(DECK61_SOURCE_DIR "/sections/") + h);
        EXPECT_TRUE(f.good()) << h;
        std::stringstream text;
        text << f.rdbuf();
        const std::string s = std::regex_replace(text.str(), comment, "");
        for (std::sregex_iterator it(s.begin(), s.end(), declaration), end; it != end; ++it) {
            const std::string name = (*it)[1], params = (*it)[2];
            if (name[0] == '_' || name == "static_assert")
                continue;
            std::stringstream list(params);
            for (std::string p; std::getline(list, p, ',');) {
                p = std::regex_replace(p, std::regex("^\\s+|\\s+$"), "");
                if (std::regex_search(p, number_in)) {
                    out.insert(name);
                    break;
                }
            }
        }
    }
    return out;
}

} // namespace

// Every function of the headers that takes a floating-point number has its row (or its reason to
// be left to another test), and the table names no function that the headers do not declare.
TEST(SectionGatesSweep, TableCoversTheHeaders)
{
    const std::set<std::string> declared = functions_taking_numbers();
    const std::map<std::string, Row> rows = table();
    EXPECT_GT(declared.size(), 50u);
    for (const std::string &name : declared)
        EXPECT_TRUE(rows.count(name) || not_swept().count(name)) << name << " takes a number but has no row";
    for (const auto &r : rows)
        EXPECT_TRUE(declared.count(r.first)) << r.first << " is not declared as taking a number";
}

// Each swept argument in turn NaN, +-inf, 0, -1 and 1e300: a refusal or finite results; the sound
// arguments give finite results.
TEST(SectionGatesSweep, HostileArguments)
{
    const double hostile[] = {std::numeric_limits<double>::quiet_NaN(), HUGE_VAL, -HUGE_VAL, 0, -1, 1e300};
    for (const auto &r : table()) {
        const Row &row = r.second;
        EXPECT_EQ(row.call(row.sound), Outcome::finite) << r.first << " with its sound arguments";
        for (size_t k = 0; k < row.sound.size(); ++k)
            for (double h : hostile) {
                Args a = row.sound;
                a[k] = h;
                EXPECT_NE(row.call(a), Outcome::bad) << r.first << " argument " << k << " = " << h;
            }
    }
    DWQB_Init();
    Clear_Outline_Store();
}

} // namespace section_gates_sweep_test
