// The sweep over the gates of the section library: every exported function of sections/*.h that
// takes a number is called with each numeric argument in turn hostile, the others sound: a
// floating-point one NaN, +inf, -inf, 0, -1 and 1e300, a whole one 0, -1, INT_MAX and INT_MIN,
// each on an analysed model (so that look-ups by id or index have something to find) and on an
// empty one. Each call either refuses (its documented failure) or gives finite results that its
// header allows; a drawing given a coordinate that is not finite draws nothing and says so;
// nothing crashes, hangs or trips a sanitizer. The list of functions is read from the headers: a
// function added later fails the coverage test until it has its row in the table.

#include "sections/dwqb.h"
#include "sections/profil.h"
#include "sections/profil_builder.h"
#include "sections/profil_closed.h"
#include "sections/profil_drawing.h"
#include "sections/profil_faces.h"
#include "sections/profil_models.h"
#include "sections/profil_outline.h"
#include "sections/profil_plate_models.h"
#include "sections/profil_stress.h"
#include "sections/profil_templates.h"
#include "sections/profildata.h"
#include "sections/profile_table.h"
#include "sections/profilmanager.h"
#include "sections/ximport.h"
#include "sections/ximport_exchange.h"
#include "sections/ximport_lookup.h"
#include "sections/ximport_output.h"
#include "support/basefile.h"
#include "support/message.h"
#include "platform/wke_msgbox.h"
#include "platform/wke_screen.h"
#include "tests/temp_dir_template.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cctype>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace section_gates_sweep_test {

namespace {

using Args = std::vector<double>;
using Whole = std::vector<int>;

// Whether the look-ups meet an analysed model (and a filled outline store, stress table, section
// cache) or an empty one.
bool empty_state = false;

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
// that read its results). Each number of its calls can be replaced.
struct Channel {
    const double *web = nullptr;   // the nine values of line 1
    double y1 = 0, z1 = 0;         // node 1
    double t3 = 8;                 // thickness of line 3 (constant)
    int node_1 = 1;                // id of node 1
    int line_1 = 1, type_1 = 0, a_1 = 1, b_1 = 2;  // line 1
    int line_3 = 3, a_3 = 1, b_3 = 4;              // line 3
};

int analysed(const Channel &c)
{
    DWQB_Init();
    DWQB_Profile.options = DWQB_OPT_EXTENDED;
    DWQB_Add_Node(c.node_1, c.y1, c.z1);
    DWQB_Add_Node(2, 0, 200);
    DWQB_Add_Node(3, 100, 200);
    DWQB_Add_Node(4, 100, 0);
    const double web[9] = {10, 10, 0, 0, 0, 0, 0, 0, 0};
    DWQB_Add_Line(c.line_1, c.type_1, c.a_1, c.b_1, c.web ? c.web : web);
    DWQB_Add_Line_Const_Thickness(2, 2, 3, 8);
    DWQB_Add_Line_Const_Thickness(c.line_3, c.a_3, c.b_3, c.t3);
    return DWQB_Calculate();
}

int analysed_channel() { return analysed(Channel()); }

// The model the look-ups meet: the analysed channel, or an empty model.
void prepared_model()
{
    if (empty_state)
        DWQB_Init();
    else
        analysed_channel();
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
    Args sound;                                                 // the sound value of each swept number
    std::function<Outcome(const Args &, const Whole &)> call;   // calls the function with these numbers
    Whole whole = {};                                           // the sound value of each whole number
    // Whole numbers that give the length of the caller's own array: swept with 0, -1 and INT_MIN,
    // not INT_MAX (which would promise an array the caller does not have).
    std::set<size_t> lengths = {};
};

// The outline store after a filling: refused where it stayed empty, else its polygons' area finite
// and positive (a filled store never holds a negative area).
Outcome store_outcome(int polygons)
{
    if (polygons <= 0 || Get_Outline_Polygon_Count() == 0)
        return Outcome::refused;
    const double area = Get_Outline_Total_Area();
    return std::isfinite(area) && area > 0 ? Outcome::finite : Outcome::bad;
}

// A triangle (0, 0), (10, 0), (y, z) filled point by point; the number of polygons.
int triangle_outline(double y, double z, double sagitta, int rings, int arc_mode, int orientation)
{
    if (!Begin_Outline(rings, arc_mode))
        return 0;
    Next_Outline_Ring();
    Add_Outline_Point(0, 0, 0);
    Add_Outline_Point(10, 0, 0);
    Add_Outline_Point(y, z, sagitta);
    Close_Outline_Ring(orientation);
    return Finish_Outline();
}

// The store the look-ups meet: a round bar of 10 as two arcs, or nothing.
void prepared_store()
{
    if (empty_state)
        Clear_Outline_Store();
    else
        Make_Round_Outline(10, 2);
}

// The analysed channel's first line (null on the empty model).
const DWQB_Line *line_1()
{
    prepared_model();
    return DWQB_Find_Line(1);
}

std::vector<double> five_and_five(const double mn[5], const double mx[5])
{
    std::vector<double> r(mn, mn + 5);
    r.insert(r.end(), mx, mx + 5);
    return r;
}

// ---- the line model (dwqb.h) ---------------------------------------------------------------------
void line_model_rows(std::map<std::string, Row> &t)
{
    t["DWQB_Add_Node"] = {{0, 0},
                          [](const Args &a, const Whole &n) {
                              Channel c;
                              c.y1 = a[0], c.z1 = a[1], c.node_1 = n[0];
                              return analysis_outcome(analysed(c));
                          },
                          {1}};
    t["DWQB_Add_Line"] = {{10, 10, 0, 0, 0, 0, 0, 0, 0},
                          [](const Args &a, const Whole &n) {
                              Channel c;
                              c.web = a.data(), c.line_1 = n[0], c.type_1 = n[1], c.a_1 = n[2], c.b_1 = n[3];
                              return analysis_outcome(analysed(c));
                          },
                          {1, 0, 1, 2}};
    t["DWQB_Add_Line_Const_Thickness"] = {{8},
                                          [](const Args &a, const Whole &n) {
                                              Channel c;
                                              c.t3 = a[0], c.line_3 = n[0], c.a_3 = n[1], c.b_3 = n[2];
                                              return analysis_outcome(analysed(c));
                                          },
                                          {3, 1, 4}};
    t["DWQB_Find_Line"] = {{},
                           [](const Args &, const Whole &n) {
                               prepared_model();
                               const DWQB_Line *l = DWQB_Find_Line(n[0]);
                               return finite_unless(!l, {l ? l->length : 0, l ? l->area : 0});
                           },
                           {1}};
    t["DWQB_Get_Line_Outline"] = {{},
                                  [](const Args &, const Whole &n) {
                                      prepared_model();
                                      const DWQB_Outline_Piece *p = DWQB_Get_Line_Outline(n[0]);
                                      if (!p)
                                          return Outcome::refused;
                                      return finite_unless(false, {p[0].y0, p[0].z0, p[0].y1, p[0].z1});
                                  },
                                  {1}};
    t["DWQB_Get_Line_Values"] = {{},
                                 [](const Args &, const Whole &n) {
                                     prepared_model();
                                     double oa = 0, ob = 0;
                                     return finite_unless(!DWQB_Get_Line_Values(n[0], &oa, &ob), {oa, ob});
                                 },
                                 {1}};
    t["DWQB_Get_Line_Info"] = {{},
                               [](const Args &, const Whole &n) {
                                   prepared_model();
                                   int kind = 0, first = 0, fa = 0, last = 0, fb = 0;
                                   double ca = 0, cb = 0, w = 0, th = 0;
                                   const int r = DWQB_Get_Line_Info(n[0], &kind, &first, &fa, &ca, &last, &fb, &cb, &w, &th);
                                   return finite_unless(!r, {ca, cb, w, th});
                               },
                               {1}};
    t["DWQB_Get_Line_Code"] = {{},
                               [](const Args &, const Whole &n) {
                                   prepared_model();
                                   int sign = 0;
                                   const int r = DWQB_Get_Line_Code(n[0], &sign);
                                   if (r == 0)
                                       return Outcome::refused;
                                   return sign == 1 || sign == -1 ? Outcome::finite : Outcome::bad;
                               },
                               {1}};
    t["DWQB_Line_Point"] = {{0.5}, [](const Args &a, const Whole &) {
                                analysed_channel();
                                double y = 0, z = 0;
                                DWQB_Line_Point(a[0], &DWQB_Find_Line(2)->outline[2], &y, &z);
                                return finite_unless(false, {y, z});
                            }};
    t["DWQB_Move_Model"] = {{5, -5, 0.3}, [](const Args &a, const Whole &) {
                                analysed_channel();
                                if (!DWQB_Move_Model(a.data()))
                                    return Outcome::refused;
                                return analysis_outcome(DWQB_Calculate());
                            }};
    t["DWQB_Convert_Point"] = {{10, 20},
                               [](const Args &a, const Whole &n) {
                                   prepared_model();
                                   double y = 0, z = 0;
                                   return finite_unless(!DWQB_Convert_Point(n[0], a[0], a[1], &y, &z), {y, z});
                               },
                               {1}};
    t["DWQB_Convert_Angle"] = {{0.2},
                               [](const Args &a, const Whole &n) {
                                   prepared_model();
                                   double x = 0;
                                   return finite_unless(!DWQB_Convert_Angle(n[0], a[0], &x), {x});
                               },
                               {1}};
    t["DWQB_Point_Normal_Coefficients"] = {{10, 20, 5, 5, 0.2},
                                           [](const Args &a, const Whole &n) {
                                               prepared_model();
                                               double out[3] = {};
                                               DWQB_Point_Normal_Coefficients(a[0], a[1], n[0], a[2], a[3], n[1], a[4], out);
                                               return finite_unless(false, {out[0], out[1], out[2]});
                                           },
                                           {0, 0}};
    t["DWQB_Calc_Point_Stresses"] = {{0, 100, 5, 5, 0.2, 3, 3},
                                     [](const Args &a, const Whole &n) {
                                         prepared_model();
                                         DWQB_Point_Stress p{};
                                         const int r = DWQB_Calc_Point_Stresses(n[0], a[0], a[1], n[1], n[2], a[2], a[3],
                                                                                n[3], a[4], n[4], a[5], a[6], &p);
                                         return finite_unless(!r, {p.sig_n, p.sig_m1, p.sig_m2, p.tau_v1, p.tau_v2,
                                                                   p.tau_t, p.sig_w, p.tau_w, p.s, p.a});
                                     },
                                     {1, 0, 0, 0, 0}};
    t["DWQB_Combine_Point_Stresses"] = {{1e3, 2e5, -1e5, 50, 60, 1e4, 1e7, 10}, [](const Args &a, const Whole &) {
                                            analysed_channel();
                                            DWQB_Point_Stress p{};
                                            DWQB_Calc_Point_Stresses(1, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, &p);
                                            double out[3] = {};
                                            const int r = DWQB_Combine_Point_Stresses(&p, a.data(), out);
                                            return finite_unless(!r, {out[0], out[1], out[2]});
                                        }};
    for (const char *name : {"DWQB_Line_Shear_Flows", "DWQB_Line_Shear_Stresses"}) {
        const bool stress = name[15] == 'S';
        t[name] = {{0.3, 0.2},
                   [stress](const Args &a, const Whole &n) {
                       const DWQB_Line *l = line_1();
                       double out[5] = {};
                       const int r = stress ? DWQB_Line_Shear_Stresses(l, a[0], n[0], a[1], out)
                                            : DWQB_Line_Shear_Flows(l, a[0], n[0], a[1], out);
                       return finite_unless(!r, {out[0], out[1], out[2], out[3], out[4]});
                   },
                   {0}};
    }
    t["DWQB_Get_Shear_Extremes"] = {{0.2},
                                    [](const Args &a, const Whole &n) {
                                        prepared_model();
                                        double mn[5] = {}, mx[5] = {};
                                        const int r = DWQB_Get_Shear_Extremes(n[0], n[1], mn, a[0], mx, n[2]);
                                        return finite_unless(!r, five_and_five(mn, mx));
                                    },
                                    {0, 11, 1}};
    for (const char *name : {"DWQB_Get_Shear_Flow_Extremes", "DWQB_Get_Shear_Stress_Extremes"}) {
        const bool stress = name[16] == 'S';
        t[name] = {{0.2},
                   [stress](const Args &a, const Whole &n) {
                       prepared_model();
                       double mn[5] = {}, mx[5] = {};
                       const int r = stress ? DWQB_Get_Shear_Stress_Extremes(n[0], a[0], n[1], mn, mx)
                                            : DWQB_Get_Shear_Flow_Extremes(n[0], a[0], n[1], mn, mx);
                       return finite_unless(!r, five_and_five(mn, mx));
                   },
                   {0, 11}};
    }
    t["DWQB_Get_Outline_Stress_Extremes"] = {{5, 5, 0.2},
                                             [](const Args &a, const Whole &n) {
                                                 prepared_model();
                                                 double mn[3] = {}, mx[3] = {};
                                                 const int r = DWQB_Get_Outline_Stress_Extremes(n[0], a[0], a[1], n[1],
                                                                                                a[2], mn, mx);
                                                 return finite_unless(!r, {mn[0], mn[1], mn[2], mx[0], mx[1], mx[2]});
                                             },
                                             {0, 0}};
    t["DWQB_Line_Center_Point"] = {{0.3}, [](const Args &a, const Whole &) {
                                       double y = 0, z = 0;
                                       DWQB_Line_Center_Point(line_1(), a[0], &y, &z);
                                       return finite_unless(false, {y, z});
                                   }};
    t["DWQB_Line_Point_Parameters"] = {{2, 50}, [](const Args &a, const Whole &) {
                                           double s = 0, b = 0;
                                           DWQB_Line_Point_Parameters(line_1(), a[0], a[1], &s, &b);
                                           return finite_unless(false, {s, b});
                                       }};
    t["DWQB_Line_Warping_Values"] = {{0.3, 10, 20},
                                     [](const Args &a, const Whole &n) {
                                         double out[5] = {};
                                         const int r = DWQB_Line_Warping_Values(line_1(), n[0], a[0], a[1], a[2], out);
                                         return finite_unless(!r, {out[0], out[1], out[2], out[3], out[4]});
                                     },
                                     {0}};
    t["DWQB_Line_Warping_Stresses"] = {{0.3}, [](const Args &a, const Whole &) {
                                           double out[5] = {};
                                           const int r = DWQB_Line_Warping_Stresses(line_1(), a[0], out);
                                           return finite_unless(!r, {out[0], out[1], out[2], out[3], out[4]});
                                       }};
    t["DWQB_Get_Warping_Extremes"] = {{10, 20},
                                      [](const Args &a, const Whole &n) {
                                          prepared_model();
                                          double mn[5] = {}, mx[5] = {};
                                          const int r = DWQB_Get_Warping_Extremes(n[0], a[0], a[1], n[1], mn, mx);
                                          return finite_unless(!r, five_and_five(mn, mx));
                                      },
                                      {0, 11}};
    t["DWQB_Get_Warping_Stress_Extremes"] = {{},
                                             [](const Args &, const Whole &n) {
                                                 prepared_model();
                                                 double mn[5] = {}, mx[5] = {};
                                                 const int r = DWQB_Get_Warping_Stress_Extremes(n[0], mn, mx);
                                                 return finite_unless(!r, five_and_five(mn, mx));
                                             },
                                             {11}};
}

// ---- helpers of the drawings ---------------------------------------------------------------------

std::string captured(const std::function<void(FILE *)> &write)
{
    FILE *f = std::tmpfile();
    if (!f)
        return "no temporary file";
    write(f);
    std::fflush(f);
    std::rewind(f);
    std::string s;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
        s.append(buf, n);
    std::fclose(f);
    return s;
}

// Messages collected afresh (the list keeps a text once).
void collect_messages()
{
    Reset_Message_State();
    Set_Message_Mode(2);
    MessageList[0].closed = 0;
}

int messages_said() { return MessageList[Current_MessageList].count; }

bool all_finite(const Args &a)
{
    for (double x : a)
        if (!std::isfinite(x))
            return false;
    return true;
}

// A drawing written for these coordinates: where one is not finite nothing is written and a
// message says so; otherwise no number written is other than finite.
Outcome drawing_outcome(const Args &coordinates, const std::function<void(FILE *)> &write)
{
    collect_messages();
    const int said = messages_said();
    std::string text = captured(write);
    if (!all_finite(coordinates))
        return text.empty() && messages_said() > said ? Outcome::refused : Outcome::bad;
    for (char &c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (text.find("nan") != std::string::npos || text.find("inf") != std::string::npos)
        return Outcome::bad;
    return text.empty() ? Outcome::refused : Outcome::finite;
}

// A screen drawing into the rectangle (x1, y1) - (x2, y2): every line and area drawn (the trace
// of the virtual screen) lies inside it; nothing drawn counts as its refusal.
Outcome screen_outcome(int x1, int y1, int x2, int y2, const std::function<void()> &draw)
{
    WKE_Screen_Reset();
    WKE_Trace_Enable(true);
    draw();
    WKE_Trace_Enable(false);
    bool drawn = false;
    for (const std::string &line : WKE_Trace()) {
        std::istringstream in(line);
        std::string what;
        in >> what;
        if (what != "pxLine" && what != "pxFill")
            continue;
        drawn = true;
        long long v;
        std::vector<long long> xy;
        if (what == "pxFill")
            in >> v;  // the count
        while (in >> v)
            xy.push_back(v);
        for (size_t k = 0; k + 1 < xy.size(); k += 2)
            if (xy[k] < x1 - 1 || xy[k] > x2 + 1 || xy[k + 1] < y1 - 1 || xy[k + 1] > y2 + 1)
                return Outcome::bad;
    }
    WKE_Screen_Reset();
    return drawn ? Outcome::finite : Outcome::refused;
}

Profile_Data flat_bar()
{
    Profile_Data p;
    p.shape = 'F';
    p.values[0] = 1;
    p.values[1] = 6;
    return p;
}

// ---- the older catalogue and the used profiles (profil.h) ----------------------------------------
void catalogue_rows(std::map<std::string, Row> &t)
{
    for (const char *name : {"Search_PROFIL_File", "Profile_Missing_In_PROFIL_File"}) {
        const bool missing = name[0] == 'P';
        t[name] = {{},
                   [missing](const Args &, const Whole &n) {
                       FILE *f = std::fopen(DECK61_SOURCE_DIR "/data/PROFIL", "rb");
                       if (!f)
                           return Outcome::bad;
                       char key[16] = "IPE 200";
                       float v[PROFIL_Value_Count] = {};
                       char code[5] = {};
                       const int r = missing ? Profile_Missing_In_PROFIL_File(key, f, n[0], v, code)
                                             : Search_PROFIL_File(key, f, n[0], v, code);
                       std::fclose(f);
                       if (missing ? r == 1 : r == 0)
                           return Outcome::refused;
                       return finite_unless(false, std::vector<double>(v, v + PROFIL_Value_Count));
                   },
                   {3000}};
    }
    // The used-profile list holds IPE 200 (key 1 | Used_Profile_Key_Flag) on the analysed side.
    auto used = []() {
        PROFIL_Reset();
        return empty_state ? 0 : Add_Used_Profile("IPE 200");
    };
    t["Get_Used_Profile_By_Name"] = {{},
                                     [used](const Args &, const Whole &n) {
                                         used();
                                         float v[PROFIL_Value_Count] = {};
                                         int family = 0;
                                         const int r = Get_Used_Profile_By_Name("IPE 200", v, n[0], &family);
                                         return finite_unless(r == 0, std::vector<double>(v, v + PROFIL_Value_Count));
                                     },
                                     {PROFIL_Value_Count},
                                     {0}};
    t["Get_Used_Profile_By_Key"] = {{},
                                    [used](const Args &, const Whole &n) {
                                        used();
                                        float v[PROFIL_Value_Count] = {};
                                        char name[36] = {};
                                        int family = 0;
                                        const int r = Get_Used_Profile_By_Key(n[0], name, n[1], v, n[2], &family);
                                        return finite_unless(r == 0, std::vector<double>(v, v + PROFIL_Value_Count));
                                    },
                                    {1 | Used_Profile_Key_Flag, 36, PROFIL_Value_Count},
                                    {1, 2}};
    // The fixed-length forms read at most 35 characters of the name and stop at its end.
    t["Get_Catalogue_Profile_F"] = {{},
                                    [](const Args &, const Whole &n) {
                                        PROFIL_Reset();
                                        Enable_Profile_Manager();
                                        char name[40] = "IPE 200";
                                        float v[PROFIL_Value_Count] = {};
                                        int result = 0;
                                        Get_Catalogue_Profile_F(&result, v, name, n[0]);
                                        Profile_Manager_Reset();
                                        DWQB_Extended_Results = 0;
                                        PROFIL_Reset();
                                        return finite_unless(result <= 0, std::vector<double>(v, v + PROFIL_Value_Count));
                                    },
                                    {7}};
    t["Add_Used_Profile_F"] = {{},
                               [](const Args &, const Whole &n) {
                                   PROFIL_Reset();
                                   char name[40] = "IPE 200";
                                   int key = -1;
                                   Add_Used_Profile_F(&key, name, n[0]);
                                   if (key == 0)
                                       return Outcome::refused;
                                   return key == (1 | Used_Profile_Key_Flag) ? Outcome::finite : Outcome::bad;
                               },
                               {7}};
    t["Get_Used_Profile_By_Name_F"] = {{},
                                       [used](const Args &, const Whole &n) {
                                           used();
                                           char name[40] = "IPE 200";
                                           float v[PROFIL_Value_Count] = {};
                                           int key = 0, count = PROFIL_Value_Count, family = 0;
                                           Get_Used_Profile_By_Name_F(&key, v, &count, &family, name, n[0]);
                                           return finite_unless(key == 0, std::vector<double>(v, v + PROFIL_Value_Count));
                                       },
                                       {7}};
    t["Get_Used_Profile_By_Key_F"] = {{},
                                      [used](const Args &, const Whole &n) {
                                          used();
                                          char name[40] = {};
                                          float v[PROFIL_Value_Count] = {};
                                          int out = 0, key = 1 | Used_Profile_Key_Flag, count = PROFIL_Value_Count,
                                              family = 0;
                                          Get_Used_Profile_By_Key_F(&out, &key, v, &count, &family, name, n[0]);
                                          return finite_unless(out == 0, std::vector<double>(v, v + PROFIL_Value_Count));
                                      },
                                      {36},
                                      {0}};
}

// ---- drawings (profil_drawing.h, profil_faces.h) ---------------------------------------------------
void drawing_rows(std::map<std::string, Row> &t)
{
    const Args box = {2, 2, 600, 400};
    t["Write_Named_Profile_Graphic"] = {box, [](const Args &a, const Whole &) {
                                            DWQB_Extended_Results = 1;
                                            const Outcome o = drawing_outcome(a, [&](FILE *f) {
                                                Write_Named_Profile_Graphic(f, "IPE 200", a[0], a[1], a[2], a[3]);
                                            });
                                            DWQB_Extended_Results = 0;
                                            return o;
                                        }};
    t["Write_Section_Model_Graphic"] = {box, [](const Args &a, const Whole &) {
                                            DWQB_Extended_Results = 1;
                                            Section_Model *m = New_Channel_Model(200, 80, 10, 8);
                                            const Outcome o = drawing_outcome(a, [&](FILE *f) {
                                                Write_Section_Model_Graphic(f, m, a[0], a[1], a[2], a[3]);
                                            });
                                            Free_Section_Model(m);
                                            DWQB_Extended_Results = 0;
                                            return o;
                                        }};
    t["Write_Flat_Round_Profile_Graphic"] = {box, [](const Args &a, const Whole &) {
                                                 const Profile_Data p = flat_bar();
                                                 return drawing_outcome(a, [&](FILE *f) {
                                                     Write_Flat_Round_Profile_Graphic(f, &p, a[0], a[1], a[2], a[3]);
                                                 });
                                             }};
    t["Write_Outline_Store_Graphic"] = {box, [](const Args &a, const Whole &) {
                                            Make_Round_Outline(10, 1);
                                            return drawing_outcome(a, [&](FILE *f) {
                                                Write_Outline_Store_Graphic(f, a[0], a[1], a[2], a[3]);
                                            });
                                        }};
    // S, E, the axes, and the attribute and mode.
    t["Write_Section_Outline_Graphic"] = {{0, 0, 0, 3, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1},
                                          [](const Args &a, const Whole &n) {
                                              DWQB_Extended_Results = 1;
                                              Section_Model *m = New_Box_Model(20, 10, 1, 1);
                                              const Outcome o = drawing_outcome(a, [&](FILE *f) {
                                                  Write_Section_Outline_Graphic(m, f, n[0], n[1], &a[0], &a[3], &a[6]);
                                              });
                                              Free_Section_Model(m);
                                              DWQB_Extended_Results = 0;
                                              return o;
                                          },
                                          {7, 0}};
    t["Set_Profile_Graphic_Styles"] = {{},
                                       [](const Args &, const Whole &n) {
                                           Set_Profile_Graphic_Styles(n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7]);
                                           const Profile_Data p = flat_bar();
                                           const std::string s = captured(
                                               [&](FILE *f) { Write_Flat_Round_Profile_Graphic(f, &p, 2, 2, 600, 400); });
                                           Reset_Profile_Drawing();
                                           // the colours written are components 0 to 255
                                           std::istringstream in(s);
                                           for (std::string line; std::getline(in, line);) {
                                               int code = 0, r = 0, g = 0, b = 0;
                                               if (std::sscanf(line.c_str(), " %d %d %d %d", &code, &r, &g, &b) == 4 &&
                                                   (code == 50 || code == 51))
                                                   for (int c : {r, g, b})
                                                       if (c < 0 || c > 255)
                                                           return Outcome::bad;
                                           }
                                           return Outcome::finite;
                                       },
                                       {79, 133, 162, 0, 0, 0, 2, 0}};
    t["Set_Profile_Drawing_Colors"] = {{},
                                       [](const Args &, const Whole &n) {
                                           Set_Profile_Drawing_Colors(n[0], n[1], n[2], n[3], n[4]);
                                           const Profile_Data p = flat_bar();
                                           const Outcome o = screen_outcome(100, 100, 500, 500, [&]() {
                                               Draw_Flat_Round_Profile(&p, 100, 100, 500, 500);
                                           });
                                           Reset_Profile_Drawing();
                                           return o == Outcome::bad ? o : Outcome::finite;
                                       },
                                       {PROFILE_DEFAULT_COLOR, PROFILE_DEFAULT_COLOR, 0, PROFILE_DEFAULT_COLOR,
                                        PROFILE_DEFAULT_COLOR}};
    const Whole rectangle = {100, 100, 500, 500};
    t["Draw_Named_Profile"] = {{},
                               [](const Args &, const Whole &n) {
                                   DWQB_Extended_Results = 1;
                                   const Outcome o = screen_outcome(n[0], n[1], n[2], n[3], [&]() {
                                       Draw_Named_Profile("IPE 200", n[0], n[1], n[2], n[3]);
                                   });
                                   DWQB_Extended_Results = 0;
                                   return o;
                               },
                               rectangle};
    t["Draw_Section_Model"] = {{},
                               [](const Args &, const Whole &n) {
                                   DWQB_Extended_Results = 1;
                                   Section_Model *m = New_Channel_Model(200, 80, 10, 8);
                                   const Outcome o = screen_outcome(n[0], n[1], n[2], n[3], [&]() {
                                       Draw_Section_Model(m, n[0], n[1], n[2], n[3]);
                                   });
                                   Free_Section_Model(m);
                                   DWQB_Extended_Results = 0;
                                   return o;
                               },
                               rectangle};
    t["Draw_Flat_Round_Profile"] = {{},
                                    [](const Args &, const Whole &n) {
                                        const Profile_Data p = flat_bar();
                                        return screen_outcome(n[0], n[1], n[2], n[3], [&]() {
                                            Draw_Flat_Round_Profile(&p, n[0], n[1], n[2], n[3]);
                                        });
                                    },
                                    rectangle};
    // The transform of the last screen drawing (a flat bar 6 x 1 into 100, 50 - 1300, 150).
    auto last_drawing = []() {
        const Profile_Data p = flat_bar();
        screen_outcome(100, 50, 1300, 150, [&]() { Draw_Flat_Round_Profile(&p, 100, 50, 1300, 150); });
    };
    for (const char *name : {"Profile_Screen_X", "Profile_Screen_Y"}) {
        const bool x = name[15] == 'X';
        t[name] = {{3}, [x, last_drawing](const Args &a, const Whole &) {
                       last_drawing();
                       const float v = static_cast<float>(a[0]);
                       const int s = x ? Profile_Screen_X(v) : Profile_Screen_Y(v);
                       if (std::isnan(v))
                           return s == PROFILE_SCREEN_NONE ? Outcome::refused : Outcome::bad;
                       return std::abs(s) <= PROFILE_SCREEN_LIMIT ? Outcome::finite : Outcome::bad;
                   }};
    }
    for (const char *name : {"Profile_Model_Y", "Profile_Model_Z"}) {
        const bool y = name[14] == 'Y';
        t[name] = {{},
                   [y, last_drawing](const Args &, const Whole &n) {
                       last_drawing();
                       return finite_unless(false, {y ? Profile_Model_Y(n[0]) : Profile_Model_Z(n[0])});
                   },
                   {400}};
    }
}

// ---- imported sections (ximport*.h) ---------------------------------------------------------------

// An imported section with two walls, one polygon and a picture.
struct Sample_Section {
    Imported_Section s = {};
    std::string text = "\nOBJECT\n1 0 1\n\xAE" "QS                      " "\xAF\n"
                       "\nNODES 3\n1 0 0\n2 10 0\n3 10 20\n\nLINES 2\n1 1 2 1\n2 2 3 3\n"
                       "\nPOLYS 0\n4\n1 0 0 0\n2 10 0 0\n3 10 10 0\n4 0 10 0\n"
                       "\nPICTURE 2\n-0.5 0 0.5 0 0.2\n0 0 0 0.4 0.1\n";
    Sample_Section()
    {
        s.type_mask = 1;
        s.text = &text[0];
        s.text_length = static_cast<int>(text.size()) + 1;
        s.ref_count = 1;
        std::snprintf(s.name, sizeof s.name, "%.24s", "QS                      ");
    }
};

// The look-ups meet the sample's walls and polygons, or nothing loaded.
const Imported_Section *loaded_sample()
{
    static Sample_Section sample;
    Load_Section_Walls(nullptr);
    Load_Section_Polygons(nullptr);
    if (empty_state)
        return &sample.s;
    Load_Section_Walls(&sample.s);
    Load_Section_Polygons(&sample.s);
    return &sample.s;
}

Outcome vector_outcome(int r, const Section_Vector &v) { return finite_unless(!r, {v.x, v.y, v.z}); }

void imported_section_rows(std::map<std::string, Row> &t)
{
    t["Add_Section_References"] = {{},
                                   [](const Args &, const Whole &n) {
                                       // a count of any sign is kept; one that would wrap round is refused
                                       Imported_Section s = {};
                                       s.ref_count = empty_state ? -1 : 1;
                                       const int before = s.ref_count;
                                       const Imported_Section *r = Add_Section_References(&s, n[0]);
                                       if (!r)
                                           return s.ref_count == before ? Outcome::refused : Outcome::bad;
                                       return s.ref_count == static_cast<long long>(before) + n[0] ? Outcome::finite
                                                                                                   : Outcome::bad;
                                   },
                                   {1}};
    t["Imported_Section_At"] = {{},
                                [](const Args &, const Whole &n) {
                                    Purge_Imported_Sections();
                                    Imported_Section *s = empty_state ? nullptr : New_Imported_Section();
                                    if (s)
                                        s->ref_count = 1;
                                    const Imported_Section *at = Imported_Section_At(n[0]);
                                    const Outcome o = !at ? Outcome::refused : at == s ? Outcome::finite : Outcome::bad;
                                    if (s)
                                        s->ref_count = 0;
                                    Purge_Imported_Sections();
                                    return o;
                                },
                                {1}};
    t["Imported_Sections_File_Name"] = {{},
                                        [](const Args &, const Whole &n) {
                                            const std::string name = Imported_Sections_File_Name(n[0]);
                                            return name.find('-') == std::string::npos ? Outcome::finite : Outcome::bad;
                                        },
                                        {3}};
    for (const char *name : {"Save_Imported_Sections", "Load_Imported_Sections"}) {
        const bool save = name[0] == 'S';
        t[name] = {{},
                   [save](const Args &, const Whole &n) {
                       Purge_Imported_Sections();
                       if (!empty_state) {
                           Imported_Section *s = New_Imported_Section();
                           s->ref_count = 1;
                       }
                       const int r = save ? Save_Imported_Sections(n[0]) : Load_Imported_Sections(n[0]);
                       for (Imported_Section *s = Imported_Section_At(1); s; s = s->next)
                           s->ref_count = 0;
                       Purge_Imported_Sections();
                       return r == 0 ? Outcome::finite : Outcome::refused;
                   },
                   {3}};
    }
    t["Set_Section_Program_Time_Limit"] = {{},
                                           [](const Args &, const Whole &n) {
                                               Set_Section_Program_Time_Limit(n[0]);
                                               const int kept = Set_Section_Program_Time_Limit(1000);
                                               Section_Exchange_Reset();
                                               return kept >= 0 ? Outcome::finite : Outcome::bad;
                                           },
                                           {1000}};
    // The stand-in sibling program ends without an answer: the section comes back unchanged.
    t["Run_Section_Program"] = {{},
                                [](const Args &, const Whole &n) {
                                    const Sample_Section sample;
                                    Imported_Section *s = Copy_Imported_Section(&sample.s);
                                    Imported_Section *r = Run_Section_Program(n[0], s);
                                    const bool unchanged = r == s && s->text && sample.text == s->text;
                                    Free_Imported_Section(s);
                                    if (r && r != s)
                                        Free_Imported_Section(r);
                                    return !r ? Outcome::refused : unchanged ? Outcome::finite : Outcome::bad;
                                },
                                {1}};
    // The stand-in chooser answers "IPE 200"; browsing (0) returns at once without a name.
    t["Run_Profile_Manager"] = {{},
                                [](const Args &, const Whole &n) {
                                    Enable_Profile_Manager();
                                    const char *name = Run_Profile_Manager(n[0]);
                                    const Outcome o = !name ? Outcome::refused
                                                            : std::string(name) == "IPE 200" ? Outcome::finite
                                                                                            : Outcome::bad;
                                    Profile_Manager_Reset();
                                    DWQB_Extended_Results = 0;
                                    return o;
                                },
                                {1}};
    // The whole check of an exchange text: the sample section's text is whole; its length is the
    // caller's own (never swept beyond it).
    {
        const Sample_Section sample;
        t["Section_Text_Is_Whole"] = {{},
                                      [](const Args &, const Whole &n) {
                                          const Sample_Section text;
                                          const int r = Section_Text_Is_Whole(text.s.text, n[0]);
                                          return r == 1 ? Outcome::finite : r == 0 ? Outcome::refused : Outcome::bad;
                                      },
                                      {static_cast<int>(sample.text.size())},
                                      {0}};
    }
    t["Wall_Corner_Count"] = {{},
                              [](const Args &, const Whole &n) {
                                  const int c = Wall_Corner_Count(loaded_sample(), n[0]);
                                  return c == 0 ? Outcome::refused : c == 4 ? Outcome::finite : Outcome::bad;
                              },
                              {1}};
    t["Wall_Side_Normal"] = {{},
                             [](const Args &, const Whole &n) {
                                 Section_Vector v{};
                                 return vector_outcome(Wall_Side_Normal(loaded_sample(), n[0], n[1], n[2], &v), v);
                             },
                             {1, 2, 0}};
    t["Wall_Corner"] = {{},
                        [](const Args &, const Whole &n) {
                            Section_Vector p{}, b{};
                            int convex = 0;
                            const int r = Wall_Corner(loaded_sample(), n[0], n[1], n[2], &convex, &p, &b);
                            return finite_unless(!r, {p.y, p.z, b.y, b.z});
                        },
                        {1, 2, 0}};
    t["Polygon_Point_Count"] = {{},
                                [](const Args &, const Whole &n) {
                                    const int c = Polygon_Point_Count(loaded_sample(), n[0]);
                                    return c == 0 ? Outcome::refused : c > 0 ? Outcome::finite : Outcome::bad;
                                },
                                {0}};
    t["Polygon_Edge_Normal"] = {{},
                                [](const Args &, const Whole &n) {
                                    Section_Vector v{};
                                    return vector_outcome(Polygon_Edge_Normal(loaded_sample(), n[0], n[1], n[2], &v), v);
                                },
                                {0, 1, 0}};
    t["Polygon_Corner"] = {{},
                           [](const Args &, const Whole &n) {
                               Section_Vector p{}, b{};
                               int convex = 0;
                               const int r = Polygon_Corner(loaded_sample(), n[0], n[1], n[2], &convex, &p, &b);
                               return finite_unless(!r, {p.y, p.z, b.y, b.z});
                           },
                           {0, 1, 0}};
    t["Draw_Imported_Picture"] = {{},
                                  [](const Args &, const Whole &n) {
                                      Sample_Section sample;
                                      return screen_outcome(n[0], n[1], n[2], n[3], [&]() {
                                          Draw_Imported_Picture(&sample.s, n[0], n[1], n[2], n[3], n[4], n[5]);
                                      });
                                  },
                                  {0, 0, 100, 100, 10, 3}};
    t["Set_Section_Graphic_Size_Factor"] = {{},
                                            [](const Args &, const Whole &n) {
                                                Set_Section_Graphic_Size_Factor(n[0]);
                                                Sample_Section sample;
                                                const std::string s = captured(
                                                    [&](FILE *f) { Write_Thin_Walled_Section_OLI(f, &sample.s); });
                                                Set_Section_Graphic_Size_Factor(1710);
                                                // the size of the drawing: the line after "0 0 0"
                                                const size_t at = s.find("\n0 0 0\n");
                                                if (at == std::string::npos)
                                                    return Outcome::bad;
                                                const long size = std::strtol(s.c_str() + at + 7, nullptr, 10);
                                                return size > 0 ? Outcome::finite : Outcome::bad;
                                            },
                                            {1710}};
}


std::map<std::string, Row> table()
{
    std::map<std::string, Row> t;
    line_model_rows(t);
    // ---- closed forms and outlines -------------------------------------------------------------
    t["Torsion_Constant_Rectangle"] = {{20, 5}, [](const Args &a, const Whole &) {
                                           double it = -1;
                                           const double k = Torsion_Constant_Rectangle(&it, a[0], a[1]);
                                           return finite_unless(k == 0 && it == 0, {k, it});
                                       }};
    t["Section_Values_Solid_Shape"] = {{200, 100},
                                       [](const Args &a, const Whole &n) {
                                           const float dims[4] = {static_cast<float>(a[0]), static_cast<float>(a[1]), 0, 0};
                                           double out[17] = {};
                                           Section_Values_Solid_Shape(n[0], dims, out, n[1]);
                                           return finite_unless(out[0] == 0, std::vector<double>(out, out + 17));
                                       },
                                       {1, 17},
                                       {1}};
    t["Section_Values_Standard_Profile"] = {{200, 100, 6, 10},
                                            [](const Args &a, const Whole &n) {
                                                float dims[8] = {};
                                                for (int i = 0; i < 4; ++i)
                                                    dims[i] = static_cast<float>(a[i]);
                                                double out[17];
                                                const int r = Section_Values_Standard_Profile(n[0], dims, n[1], out);
                                                return finite_unless(!r || out[0] == 0,
                                                                     std::vector<double>(out, out + 17));
                                            },
                                            {1, 6}};
    t["Circular_Segment_Area"] = {{0, 0, 10, 0, 2}, [](const Args &a, const Whole &) {
                                      return finite_unless(false, {Circular_Segment_Area(a[0], a[1], a[2], a[3], a[4])});
                                  }};
    t["Make_Round_Outline"] = {{10},
                               [](const Args &a, const Whole &n) {
                                   Make_Round_Outline(a[0], n[0]);
                                   return store_outcome(Get_Outline_Polygon_Count());
                               },
                               {2}};
    t["Add_Outline_Point"] = {{5, 5, 1}, [](const Args &a, const Whole &) {
                                  return store_outcome(triangle_outline(a[0], a[1], a[2], 1, 0, 0));
                              }};
    t["Begin_Outline"] = {{},
                          [](const Args &, const Whole &n) {
                              return store_outcome(triangle_outline(5, 5, 1, n[0], n[1], 0));
                          },
                          {1, 0}};
    t["Close_Outline_Ring"] = {{},
                               [](const Args &, const Whole &n) {
                                   return store_outcome(triangle_outline(5, 5, 1, 1, 0, n[0]));
                               },
                               {0}};
    for (const char *name : {"Calc_Model_Line_Outlines", "Join_Outline_Polygons", "Calc_Section_Model_Outline"}) {
        const std::string f = name;
        t[name] = {{},
                   [f](const Args &, const Whole &n) {
                       DWQB_Extended_Results = 1;
                       Section_Model *m = empty_state ? New_Section_Model(0, 0) : New_Channel_Model(200, 80, 10, 8);
                       int r = 0;
                       if (f == "Calc_Section_Model_Outline") {
                           r = Calc_Section_Model_Outline(m, n[0]);
                       } else {
                           Clear_Outline_Store();
                           r = Calc_Model_Line_Outlines(m, f == "Calc_Model_Line_Outlines" ? n[0] : 0);
                           if (r > 0 && f == "Join_Outline_Polygons")
                               r = Join_Outline_Polygons(m, n[0]);
                       }
                       Free_Section_Model(m);
                       DWQB_Extended_Results = 0;
                       if (f == "Calc_Model_Line_Outlines")
                           return r > 0 ? Outcome::finite : r == 0 ? Outcome::refused : Outcome::bad;
                       return r <= 0 ? Outcome::refused : store_outcome(r);
                   },
                   {0}};
    }
    t["Get_Outline_Polygon"] = {{},
                                [](const Args &, const Whole &n) {
                                    prepared_store();
                                    const Outline_Polygon *p = Get_Outline_Polygon(n[0]);
                                    return finite_unless(!p, {p ? p->area : 0});
                                },
                                {0}};
    t["Get_Outline_Hole_Count"] = {{},
                                   [](const Args &, const Whole &n) {
                                       prepared_store();
                                       return Get_Outline_Hole_Count(n[0]) >= 0 ? Outcome::finite : Outcome::bad;
                                   },
                                   {0}};
    t["Get_Outline_Ring_Segment_Count"] = {{},
                                           [](const Args &, const Whole &n) {
                                               prepared_store();
                                               const int c = Get_Outline_Ring_Segment_Count(n[0], n[1]);
                                               return c >= 0 ? Outcome::finite : Outcome::bad;
                                           },
                                           {0, 0}};
    t["Get_Outline_Point"] = {{},
                              [](const Args &, const Whole &n) {
                                  prepared_store();
                                  double y = 0, z = 0, s = 0;
                                  const int r = Get_Outline_Point(n[0], n[1], n[2], &y, &z, &s);
                                  return finite_unless(!r, {y, z, s});
                              },
                              {0, 0, 1}};
    t["Point_In_Polygon_Ring"] = {{3, 1}, [](const Args &a, const Whole &) {
                                      Outline_Point p[3] = {{0, 0, 0, nullptr, nullptr}, {10, 0, 0, nullptr, nullptr},
                                                            {0, 10, 0, nullptr, nullptr}};
                                      for (int k = 0; k < 2; ++k)
                                          p[k].next = &p[k + 1], p[k + 1].prev = &p[k];
                                      const int r = Point_In_Polygon_Ring(p, a[0], a[1]);
                                      return r == 0 || r == 1 || r == -1 ? Outcome::finite : Outcome::bad;
                                  }};
    // ---- models of the profile program ---------------------------------------------------------
    t["New_Section_Model"] = {{},
                              [](const Args &, const Whole &n) { return model_outcome(New_Section_Model(n[0], n[1]), false); },
                              {2, 1}};
    t["Set_Section_Model_Node"] = {{5, 6},
                                   [](const Args &a, const Whole &n) {
                                       Section_Model *m = New_Section_Model(2, 1);
                                       const int r = Set_Section_Model_Node(m, n[0], a[0], a[1]);
                                       Set_Section_Model_Node(m, 1, 50, 0);
                                       Set_Section_Model_Element(m, 0, 0, 1, 0, 5, 5, 0, 0, 0, 0, 0, 0);
                                       return r ? model_outcome(m) : (Free_Section_Model(m), Outcome::refused);
                                   },
                                   {0}};
    t["Set_Section_Model_Element"] = {{0, 5, 5, 0, 0, 0, 0, 0, 0},
                                      [](const Args &a, const Whole &n) {
                                          Section_Model *m = New_Section_Model(2, 1);
                                          Set_Section_Model_Node(m, 0, 0, 0);
                                          Set_Section_Model_Node(m, 1, 50, 0);
                                          const int r = Set_Section_Model_Element(m, n[0], n[1], n[2], a[0], a[1], a[2],
                                                                                  a[3], a[4], a[5], a[6], a[7], a[8]);
                                          if (!r) {
                                              Free_Section_Model(m);
                                              return Outcome::refused;
                                          }
                                          return model_outcome(m, false);
                                      },
                                      {0, 0, 1}};
    t["Sloped_Flange_Gauge"] = {{100, 6},
                                [](const Args &a, const Whole &n) {
                                    const double g = Sloped_Flange_Gauge(n[0], n[1], a[0], a[1]);
                                    return finite_unless(g == 0, {g});
                                },
                                {'U', PROFIL_SERIES_UPN_DEEP}};
    t["Fit_Ellipse_Arcs"] = {{50, 30}, [](const Args &a, const Whole &) {
                                 double jy = 0, jz = 0, fy = 0, fz = 0;
                                 const int r = Fit_Ellipse_Arcs(a[0], a[1], &jy, &jz, &fy, &fz);
                                 return finite_unless(!r, {jy, jz, fy, fz});
                             }};
    auto plate = [&t](const char *name, Args sound, std::function<Section_Model *(const Args &)> make) {
        t[name] = {std::move(sound), [make](const Args &a, const Whole &) { return model_outcome(make(a)); }};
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
        t[name] = {{1000, 10, 20, 5, 0.3, 30, 40, 35, 45}, [to_axes](const Args &a, const Whole &) {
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
    t["Apply_Stress_Mode"] = {{1e3, 2e5, -1e5, 50, 60, 1e4, 1e7, 10, 0.3}, [](const Args &a, const Whole &n) {
                                  double F[8];
                                  for (int i = 0; i < 8; ++i)
                                      F[i] = a[i];
                                  const int r =
                                      Apply_Stress_Mode(&F[0], &F[1], &F[2], &F[3], &F[4], &F[5], &F[6], &F[7], a[8], n[0]);
                                  return finite_unless(!r, std::vector<double>(F, F + 8));
                              },
                              {1}};
    for (const char *name : {"Evaluate_Stresses", "Evaluate_Stresses_No_F7"}) {
        const bool all = std::string(name) == "Evaluate_Stresses";
        t[name] = {all ? Args{1e3, 2e5, -1e5, 50, 60, 1e4, 1e7, 10} : Args{1e3, 2e5, -1e5, 50, 60, 1e4, 10},
                   [all](const Args &a, const Whole &) {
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
    t["Get_Plate_Row"] = {{},
                          [](const Args &, const Whole &n) {
                              prepared_model();
                              if (empty_state)
                                  Clear_Stress_Tables();
                              else
                                  DWQB_Fill_Result_Tables(), Evaluate_Stresses(1, 2, 3, 4, 5, 6, 7, 8);
                              double ct = -1, sa = -1, sb = -1;
                              const int kind = Get_Plate_Row(n[0], &ct, &sa, &sb);
                              if (kind == PLATE_NONE)
                                  return ct == 0 && sa == 0 && sb == 0 ? Outcome::refused : Outcome::bad;
                              return ct >= 1 ? finite_unless(false, {ct, sa, sb}) : Outcome::bad;
                          },
                          {0}};
    // ---- profile requests and templates ----------------------------------------------------------
    t["Get_Profile_Type_Prefix"] = {{20, 10, 1, 2, 5, 6, 7, 8},
                                    [](const Args &a, const Whole &n) {
                                        float d[8], v[36] = {};
                                        for (int i = 0; i < 8; ++i)
                                            d[i] = static_cast<float>(a[i]);
                                        char name[36] = "HEA 300";
                                        const int r = Get_Profile_Type_Prefix(n[0], v, d, name);
                                        if (r != 0 && r != 4 && r != 6 && r != 8)
                                            return Outcome::bad;
                                        return finite_unless(r == 0, std::vector<double>(v, v + 36));
                                    },
                                    {6}};
    for (const char *name : {"Build_Named_Profile_Section", "Build_Named_Profile_Section_No_Move"}) {
        const bool moved = std::string(name) == "Build_Named_Profile_Section";
        t[name] = {moved ? Args{1, 2, 0.3, 20, 10, 1, 2} : Args{20, 10, 1, 2},
                   [moved](const Args &a, const Whole &n) {
                       DWQB_Extended_Results = 0;
                       Reset_Profile_Cache_Key();
                       Profile_Request req = {};
                       req.kind = 1;
                       char name_record[40] = " ";
                       std::strcpy(name_record + PROFILE_NAME_OFFSET, "B");
                       float dims[28] = {};
                       const size_t first = moved ? 3 : 0;
                       for (size_t i = first; i < a.size(); ++i)
                           dims[PROFILE_DIMS_OFFSET + i - first] = static_cast<float>(a[i]);
                       const int r = moved ? Build_Named_Profile_Section(a.data(), &req, name_record, dims, n[0], nullptr,
                                                                         nullptr)
                                           : Build_Named_Profile_Section_No_Move(&req, name_record, dims, n[0], nullptr,
                                                                                 nullptr);
                       return r != 0 ? Outcome::refused : finite_unless(false, slots());
                   },
                   {1}};
    }
    t["Build_Profile_Template"] = {{20, 10, 0.56, 0.85, 1.2},
                                   [](const Args &a, const Whole &n) {
                                       float e[36] = {};
                                       for (int i = 0; i < 4; ++i)
                                           e[i] = static_cast<float>(a[i]);
                                       e[25] = static_cast<float>(a[4]);
                                       DWQB_Extended_Results = 0;
                                       DWQB_Init();
                                       Clear_Stress_Tables();
                                       const int lines = Build_Profile_Template("IPE200", e, n[0]);
                                       if (lines == 0)
                                           return DWQB_Profile.n_lines == 0 ? Outcome::refused : Outcome::bad;
                                       std::vector<double> r;
                                       for (int i = 0; i < DWQB_Profile.n_nodes; ++i)
                                           r.insert(r.end(), {DWQB_Profile.node_y[i], DWQB_Profile.node_z[i]});
                                       for (int i = 0; i < DWQB_Profile.n_lines; ++i) {
                                           if (!(DWQB_Profile.line_thick[i] > 0))
                                               return Outcome::bad;
                                           double ct = 0;
                                           Get_Plate_Row(i, &ct, nullptr, nullptr);
                                           r.insert(r.end(), {DWQB_Profile.line_thick[i], ct});
                                       }
                                       return finite_unless(false, r);
                                   },
                                   {1}};
    t["Profile_Template_Family"] = {{},
                                    [](const Args &, const Whole &n) {
                                        const int f = Profile_Template_Family("IPE200", n[0]);
                                        return f >= TEMPLATE_NONE && f <= TEMPLATE_X31 ? Outcome::finite : Outcome::bad;
                                    },
                                    {1}};
    t["Write_ProfilData_Record"] = {{},
                                    [](const Args &, const Whole &n) {
                                        Profile_Data rec;
                                        char name[] = "IPE200";
                                        rec.name = name;
                                        rec.shape = 'D';
                                        unsigned char out[ProfilData_Record_Size] = {};
                                        const int r = Write_ProfilData_Record(rec, n[0], out);
                                        if (!r)
                                            return Outcome::refused;
                                        return (out[0] & 15) == n[0] ? Outcome::finite : Outcome::bad;
                                    },
                                    {3}};
    // a record's dimensions (cm) back to its source line: refused where one is not finite
    t["Profile_Source_Of_Values"] = {{20, 10, 0.56, 0.85, 1.2, 0, 0},
                                     [](const Args &a, const Whole &) {
                                         float v[ProfilData_Value_Count] = {};
                                         const int at[] = {0, 1, 2, 3, 26, 27, 28};
                                         for (size_t i = 0; i < a.size(); ++i)
                                             v[at[i]] = (float)a[i];
                                         Profile_Source src;
                                         if (!Profile_Source_Of_Values("TEQ", v, src))
                                             return Outcome::refused;
                                         return finite_unless(false, {src.h, src.b, src.tw, src.tf, src.r1, src.r2, src.r3});
                                     }};
    t["Profile_Family_Ships_Published"] = {{},
                                           [](const Args &, const Whole &n) {
                                               const bool a = Profile_Family_Ships_Published("UPN", n[0]);
                                               return a == (n[0] == 24 || n[0] == 25) ? Outcome::finite : Outcome::bad;
                                           },
                                           {24}};
    catalogue_rows(t);
    drawing_rows(t);
    imported_section_rows(t);
    return t;
}

// The exported functions of the library's headers that take a number as input (a floating-point
// or whole number by value, or an array of them read), with the number of their whole numbers
// taken by value: every declaration outside the module's internal headers whose name does not
// start with '_'.
std::map<std::string, size_t> functions_taking_numbers()
{
    const char *headers[] = {"dwqb.h",          "profil.h",         "profil_builder.h",   "profil_closed.h",
                             "profil_drawing.h", "profil_faces.h",   "profil_models.h",    "profil_outline.h",
                             "profil_plate_models.h", "profil_stress.h", "profil_templates.h", "profildata.h",
                             "profile_names.h",  "profile_table.h",  "profilmanager.h",    "sibling_profile.h",
                             "ximport.h",        "ximport_exchange.h", "ximport_lookup.h", "ximport_output.h"};
    const std::regex comment("//[^\n]*"), declaration("\\b([A-Za-z]\\w*)\\s*\\(([^()]*)\\)\\s*;");
    const std::string whole_type = "(unsigned\\s+|signed\\s+)?(int|long|short|char|bool|unsigned|size_t|u?int\\d+_t)";
    const std::regex floating_in("^(double|float)\\s+\\w+$|^const\\s+(double|float)\\b");
    const std::regex whole_by_value("^(const\\s+)?" + whole_type + "\\s+\\w+$");
    const std::regex whole_array_in("^const\\s+" + whole_type + "\\s+\\w+\\s*\\[");
    std::map<std::string, size_t> out;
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
            bool numbers = false;
            size_t whole = 0;
            for (std::string p; std::getline(list, p, ',');) {
                p = std::regex_replace(p, std::regex("^\\s+|\\s+$"), "");
                const bool w = std::regex_search(p, whole_by_value);
                whole += w;
                numbers = numbers || w || std::regex_search(p, floating_in) || std::regex_search(p, whole_array_in);
            }
            if (numbers)
                out[name] = whole;
        }
    }
    return out;
}

// The surroundings the sweep's calls meet: the shipped profile tables, an EXEC without the
// companion programs, a TEMP and a base path of their own, messages collected, boxes recorded.
class SectionGatesSweep : public ::testing::Test {
protected:
    static void install(const std::string &path, const std::string &script)
    {
        std::ofstream(path) << "#!/bin/sh\n" << script;
        chmod(path.c_str(), 0700);
    }
    std::string dir;
    std::map<std::string, std::string> saved;
    void SetUp() override
    {
        std::string tmpl = Temp_Dir_Template("deck61_sweep_");
        dir = mkdtemp(&tmpl[0]);
        for (const char *v : {"DATA", "EXEC", "TEMP"})
            if (const char *x = std::getenv(v))
                saved[v] = x;
        setenv("DATA", DECK61_SOURCE_DIR "/data", 1);
        setenv("EXEC", dir.c_str(), 1);
        setenv("TEMP", dir.c_str(), 1);
        Set_Base_Path((dir + "/p").c_str());
        // stand-ins of the companion programs: the chooser answers "IPE 200", the sibling ends
        install(dir + "/" + Profile_Manager_Program, "printf 'IPE 200\\n' > \"$TEMP/PROFIL\"\n");
        mkdir((dir + "/" + Sibling_Program_Folder).c_str(), 0700);
        install(dir + "/" + Sibling_Program_Folder + "/" + Sibling_Program_File, "exit 0\n");
        install(dir + "/" + Sibling_Program_Folder + "/" + Sibling_Modeller_File, "exit 0\n");
        Profile_Manager_Reset();
        Section_Exchange_Reset();
        PROFIL_Reset();
        Reset_Profile_Drawing();
        collect_messages();
        WKE_Set_Message_Box_Hook([](int, const char *, const char *) {});
    }
    void TearDown() override
    {
        empty_state = false;
        DWQB_Init();
        DWQB_Extended_Results = 0;
        Clear_Outline_Store();
        Clear_Stress_Tables();
        Load_Section_Walls(nullptr);
        Load_Section_Polygons(nullptr);
        Purge_Imported_Sections();
        PROFIL_Reset();
        Reset_Profile_Cache_Key();
        Reset_Profile_Drawing();
        WKE_Screen_Reset();
        Profile_Manager_Reset();
        Section_Exchange_Reset();
        Set_Base_Path(nullptr);
        WKE_Set_Message_Box_Hook(nullptr);
        Reset_Message_State();
        for (const char *v : {"DATA", "EXEC", "TEMP"})
            saved.count(v) ? (void)setenv(v, saved[v].c_str(), 1) : (void)unsetenv(v);
        std::system(("rm -rf '" + dir + "'").c_str());
    }
};

} // namespace

// Every function of the headers that takes a number has its row, each of its whole numbers taken
// by value is swept, and the table names no function that the headers do not declare.
TEST_F(SectionGatesSweep, TableCoversTheHeaders)
{
    const std::map<std::string, size_t> declared = functions_taking_numbers();
    const std::map<std::string, Row> rows = table();
    EXPECT_GT(declared.size(), 100u);
    for (const auto &d : declared) {
        const auto r = rows.find(d.first);
        if (r == rows.end()) {
            ADD_FAILURE() << d.first << " takes a number but has no row";
            continue;
        }
        EXPECT_EQ(r->second.whole.size(), d.second) << d.first << ": whole numbers declared and swept";
    }
    for (const auto &r : rows)
        EXPECT_TRUE(declared.count(r.first)) << r.first << " is not declared as taking a number";
}

// Each swept number in turn hostile (floating-point: NaN, +-inf, 0, -1, 1e300; whole: 0, -1,
// INT_MAX, INT_MIN), on the analysed and on the empty model: a refusal or finite results; the
// sound numbers on the analysed model give finite results.
TEST_F(SectionGatesSweep, HostileArguments)
{
    const double hostile[] = {std::numeric_limits<double>::quiet_NaN(), HUGE_VAL, -HUGE_VAL, 0, -1, 1e300};
    const int hostile_whole[] = {0, -1, INT_MAX, INT_MIN};
    for (bool empty : {false, true}) {
        empty_state = empty;
        const char *state = empty ? " (empty model)" : "";
        for (const auto &r : table()) {
            const Row &row = r.second;
            const Outcome sound = row.call(row.sound, row.whole);
            if (empty)
                EXPECT_NE(sound, Outcome::bad) << r.first << " with its sound arguments" << state;
            else
                EXPECT_EQ(sound, Outcome::finite) << r.first << " with its sound arguments";
            for (size_t k = 0; k < row.sound.size(); ++k)
                for (double h : hostile) {
                    Args a = row.sound;
                    a[k] = h;
                    EXPECT_NE(row.call(a, row.whole), Outcome::bad) << r.first << " argument " << k << " = " << h
                                                                    << state;
                }
            for (size_t k = 0; k < row.whole.size(); ++k)
                for (int h : hostile_whole) {
                    if (h == INT_MAX && row.lengths.count(k))
                        continue;
                    Whole n = row.whole;
                    n[k] = h;
                    EXPECT_NE(row.call(row.sound, n), Outcome::bad) << r.first << " whole number " << k << " = " << h
                                                                     << state;
                }
        }
    }
}

} // namespace section_gates_sweep_test
