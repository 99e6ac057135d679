#include "nad/nadranges.h"

#include "nad/nadfile.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

const char *const STATUTORY_SITUATIONS[2] = {"st\x84ndig und vor\x81" "bergehend", "au\xe1" "ergew\x94hnlich"};

struct Rules {
    std::vector<NAD_Value_Rule> list;
    void add(double *v, const std::string &name, NAD_Range r) { list.push_back({v, name, r}); }
};

void ec0_rules(NAD_EC0_Parameters *p, Rules &r)
{
    char name[96];
    for (int n = 1; n <= 383; ++n) {
        const NAD_Range range = NAD_EC0_Member_Rule(n, name, sizeof name);
        r.add(NAD_EC0_Member(p, n), name, range);
    }
}

// A name the record holds in a fixed field: at most n characters, up to its end.
std::string text_field(const char *field, size_t n) { return std::string(field, strnlen(field, n)); }

// EN 1992: covers in cm, partial factors, and the factors of the standard's clauses (a fixed
// value or the factor of a formula, both at least 0).
void ec2_rules(NAD_EC2_Parameters *p, Rules &r)
{
    static const char *const situations[4] = {"st\x84ndig und vor\x81" "bergehend", "Erm\x81" "dung",
                                              "Erdbeben", "au\xe1" "ergew\x94hnlich"};
    // The exposure classes by the names the set holds ("XC1").
    for (int i = 0; i < 12; ++i)
        r.add(&p->cmin_dur[i], "cmin,dur " + text_field(p->exposure_class_name[i], 4), NAD_COVER_CM);
    for (int i = 0; i < 12; ++i)
        r.add(&p->dc_dur_gamma[i], "\xA3" "cdur,\xC0 " + text_field(p->exposure_class_name[i], 4), NAD_COVER_CM);
    double *const gamma[4] = {p->gamma_c, p->gamma_s, p->gamma_c_2, p->gamma_s_2};
    for (int t = 0; t < 4; ++t)
        for (int i = 0; i < 4; ++i)
            r.add(&gamma[t][i], std::string(t % 2 ? "\xC0" "S " : "\xC0" "C ") + situations[i], NAD_PARTIAL_FACTOR);
    r.add(&p->gamma_c_sls, "\xC0" "C GZ der Gebrauchstauglichkeit", NAD_PARTIAL_FACTOR);
    r.add(&p->gamma_s_sls, "\xC0" "S GZ der Gebrauchstauglichkeit", NAD_PARTIAL_FACTOR);
    r.add(&p->dc_dev, "\xA3" "cdev (EN 1992 4.4.1.3 (1)P)", NAD_COVER_CM);
    r.add(&p->dc_dur_st, "\xA3" "cdur,st (EN 1992 4.4.1.2 (7))", NAD_COVER_CM);
    r.add(&p->dc_dur_add, "\xA3" "cdur,add (EN 1992 4.4.1.2 (8))", NAD_COVER_CM);
    r.add(&p->gamma_cE, "\xC0" "cE (EN 1992 5.8.6 (3))", NAD_PARTIAL_FACTOR);
    r.add(&p->gamma_F_fat, "\xC0" "F,fat (EN 1992 6.8.4 (1))", NAD_PARTIAL_FACTOR);
    r.add(&p->gamma_M_fi, "\xC0" "M,fi (EN 1992-1-2 2.3 (2)P)", NAD_PARTIAL_FACTOR);
    r.add(&p->theta0_inv, "\xCA" "0 (EN 1992 5.2 (5))", NAD_INCLINATION_DIVISOR);
    r.add(&p->lambda_lim, "\xC5lim (EN 1992 5.8.3.1 (1))", NAD_SLENDERNESS_LIMIT);
    r.add(&p->eps_c_factor, "Faktor \xBE" "c (EN 1992-1-2 3.3.3 (1))", NAD_FRACTION);
    struct Factor {
        double *v;
        const char *name;
    };
    const Factor factors[] = {
        {&p->As_min_beam, "As,min (EN 1992 9.2.1.1 (1))"},
        {&p->As_min_column, "As,min (EN 1992 9.5.2 (2))"},
        {&p->As_vmin_wall, "As,vmin (EN 1992 9.6.2 (1))"},
        {&p->As_min_column_lower, "As,min untere Grenze (EN 1992 9.5.2 (2))"},
        {&p->k1_redist, "k1 (EN 1992 5.5 (4))"},
        {&p->k2_redist, "k2 (EN 1992 5.5 (4))"},
        {&p->k3_redist, "k3 (EN 1992 5.5 (4))"},
        {&p->k4_redist, "k4 (EN 1992 5.5 (4))"},
        {&p->k5_redist, "k5 (EN 1992 5.5 (4))"},
        {&p->k6_redist, "k6 (EN 1992 5.5 (4))"},
        {&p->C_Rd_c, "CRd,c (EN 1992 6.2.2 (1))"},
        {&p->v_min, "vmin (EN 1992 6.2.2 (1))"},
        {&p->k1_shear, "k1 (EN 1992 6.2.2 (1))"},
        {&p->nu_V, "\xC7 (EN 1992 6.2.2 (6))"},
        {&p->nu_T, "\xC7 (EN 1992 6.3.2 (4))"},
        {&p->C_lRd_c, "ClRd,c (EN 1992 11.6.1 (1), (2))"},
        {&p->v_l_min, "vl,min (EN 1992 11.6.1 (1), (2))"},
        {&p->k_l1, "k1 (EN 1992 11.6.1 (1), (2))"},
        {&p->nu_l, "\xC7l (EN 1992 11.6.1 (1), (2))"},
        {&p->nu_l_torsion, "\xC7l Torsion (EN 1992 11.6.1 (1), (2))"},
        {&p->cot_theta_min, "cot \xCA untere Grenze (EN 1992 6.2.3 (2))"},
        {&p->cot_theta_max, "cot \xCA obere Grenze (EN 1992 6.2.3 (2))"},
        {&p->nu_1, "\xC7" "1 (EN 1992 6.2.3 (3))"},
        {&p->alpha_cw, "\xBA" "cw (EN 1992 6.2.3 (3))"},
        {&p->nu_1l, "\xC7" "1l (EN 1992 11.6.2 (1))"},
        {&p->k_flange, "k (EN 1992 6.2.4 (6))"},
        {&p->rho_w_min, "\xCB" "w,min (EN 1992 9.2.2 (5))"},
        {&p->cot_theta_f_tension, "cot \xCA" "f Zuggurt (EN 1992 6.2.4 (4))"},
        {&p->cot_theta_f_compression, "cot \xCA" "f Druckgurt (EN 1992 6.2.4 (4))"},
        {&p->k_p, "kp (EN 1992 12.6.3 (2))"},
        {&p->k3_crack, "k3 (EN 1992 7.3.4 (3))"},
        {&p->k4_crack, "k4 (EN 1992 7.3.4 (3))"},
        {&p->k1_fatigue, "k1 (EN 1992 6.8.7 (1))"},
        {&p->k1_bar_spacing, "k1 (EN 1992 8.2 (2))"},
        {&p->beta_1, "\xBB" "1 (EN 1992 9.2.1.2 (1))"},
        {&p->beta_2, "\xBB" "2 (EN 1992 9.2.1.4 (1))"},
        {&p->br_C_Rd_c, "CRd,c (EN 1992 6.2.2 (101))"},
        {&p->br_v_min, "vmin (EN 1992 6.2.2 (101))"},
        {&p->br_k1_shear, "k1 (EN 1992 6.2.2 (101))"},
        {&p->br_cot_theta_min, "cot \xCA untere Grenze (EN 1992 6.2.3 (2), (103))"},
        {&p->br_cot_theta_max, "cot \xCA obere Grenze (EN 1992 6.2.3 (2), (103))"},
        {&p->br_alpha_cw, "\xBA" "cw (EN 1992 6.2.3 (103))"},
        {&p->br_nu_1, "\xC7" "1 (EN 1992 6.2.3 (103))"},
        {&p->br_k1_fatigue, "k1 (EN 1992 6.8.7 (101))"},
        {&p->br_k1_stress, "k1 (EN 1992 7.2 (102))"},
        {&p->br_k2_stress, "k2 (EN 1992 7.2 (102))"},
        {&p->br_k3_stress, "k3 (EN 1992 7.2 (102))"},
        {&p->br_k4_stress, "k4 (EN 1992 7.2 (102))"},
        {&p->br_k5_stress, "k5 (EN 1992 7.2 (102))"},
        {&p->br_As_min_column, "As,min (EN 1992-2 9.5.2 (2))"},
        {&p->br_As_min_column_lower, "As,min untere Grenze (EN 1992-2 9.5.2 (2))"},
        {&p->P_sup_pre, "rsup sofortiger oder ohne Verbund"},
        {&p->P_sup_post, "rsup nachtr\x84glicher Verbund"},
        {&p->P_inf_pre, "rinf sofortiger oder ohne Verbund"},
        {&p->P_inf_post, "rinf nachtr\x84glicher Verbund"},
    };
    for (const Factor &f : factors)
        r.add(f.v, f.name, NAD_FACTOR);
    // The coefficients of long-term effects reduce a strength: 0 < alpha <= 1.
    const Factor alphas[] = {
        {&p->alpha_cc, "\xBA" "cc (EN 1992 3.1.6 (1)P)"},
        {&p->alpha_ct, "\xBA" "ct (EN 1992 3.1.6 (2)P)"},
        {&p->alpha_cc_pl, "\xBA" "cc,pl (EN 1992 12.3.1 (1))"},
        {&p->alpha_ct_pl, "\xBA" "ct,pl (EN 1992 12.3.1 (1))"},
        {&p->alpha_lcc, "\xBA" "lcc (EN 1992 11.3.5 (1), (2))"},
        {&p->alpha_lct, "\xBA" "lct (EN 1992 11.3.5 (1), (2))"},
        {&p->br_alpha_cc, "\xBA" "cc (EN 1992 3.1.6 (101)P)"},
        {&p->br_alpha_ct, "\xBA" "ct (EN 1992 3.1.6 (102)P)"},
    };
    for (const Factor &f : alphas)
        r.add(f.v, f.name, NAD_REDUCTION_FACTOR);
    static const char *const interface_symbols[3] = {"c", "\xC6", "\xC7"};
    double *const interface_values[3] = {p->interface_c, p->interface_mu, p->interface_nu};
    for (int s = 0; s < 3; ++s)
        for (int i = 0; i < 4; ++i) {
            const std::string kind = text_field(p->interface_name[i], sizeof p->interface_name[i] - 1);
            r.add(&interface_values[s][i],
                  std::string(interface_symbols[s]) + " Fuge " + std::to_string(i + 1) +
                      (kind.empty() ? std::string() : " \"" + kind + "\"") + " (EN 1992 6.2.5 (2))",
                  NAD_FACTOR);
        }
    for (int i = 0; i < 5; ++i)
        r.add(&p->K_span[i], "K Zeile " + std::to_string(i + 1) + " (EN 1992 7.4.2 (2))", NAD_FACTOR);
}

void ec3_rules(NAD_EC3_Parameters *p, Rules &r)
{
    NAD_EC3_1_Parameters &a = p->ec3_1;
    double *const gamma[2][3] = {{&a.gamma_M0, &a.gamma_M1, &a.gamma_M2},
                                 {&a.gamma_M0_acc, &a.gamma_M1_acc, &a.gamma_M2_acc}};
    for (int s = 0; s < 2; ++s)
        for (int i = 0; i < 3; ++i)
            r.add(gamma[s][i], "\xC0M" + std::to_string(i) + " " + STATUTORY_SITUATIONS[s], NAD_PARTIAL_FACTOR);
    r.add(&a.gamma_M_fi, "\xC0M,fi (EN 1993-1-2 2.3 (1))", NAD_PARTIAL_FACTOR);
    r.add(&a.lambda_LT0, "\xC5LT,0 Gl. (6.57)", NAD_FACTOR);
    r.add(&a.beta_LT, "\xBB Gl. (6.57)", NAD_REDUCTION_FACTOR);
    r.add(&a.factor_f, "Faktor f", NAD_REDUCTION_FACTOR);
    r.add(&a.k_c, "kc", NAD_REDUCTION_FACTOR);
    static const char *const curves[5] = {"a0", "a", "b", "c", "d"};
    for (int i = 0; i < 5; ++i)
        r.add(&a.e0_elastic[i], std::string("e0/L elastisch Knicklinie ") + curves[i] + " (1/...)", NAD_SPAN_DIVISOR);
    for (int i = 0; i < 5; ++i)
        r.add(&a.e0_plastic[i], std::string("e0/L plastisch Knicklinie ") + curves[i] + " (1/...)", NAD_SPAN_DIVISOR);
    NAD_EC3_8_Parameters &b = p->ec3_8;
    r.add(&b.gamma_M3, "\xC0M3 Gleitfestigkeit (Kat.C, GZT)", NAD_PARTIAL_FACTOR);
    r.add(&b.gamma_M4, "\xC0M4 Injektionsschrauben", NAD_PARTIAL_FACTOR);
    r.add(&b.gamma_M5, "\xC0M5 Hohlprofile in Fachwerken", NAD_PARTIAL_FACTOR);
    r.add(&b.gamma_M6_ser, "\xC0M6,ser Bolzen (GZG)", NAD_PARTIAL_FACTOR);
    r.add(&b.gamma_M7, "\xC0M7 Vorspannung hochfester Schrauben", NAD_PARTIAL_FACTOR);
    r.add(&b.gamma_M3_ser, "\xC0M3,ser Gleitfestigkeit (Kat.B, GZG)", NAD_PARTIAL_FACTOR);
    r.add(&b.eta, "\xC1 (EN 1993-1-5 5.1 (2))", NAD_POSITIVE_FACTOR);
    for (int i = 0; i < 4; ++i)
        r.add(&b.gamma_Mf[i], "\xC0Mf (EN 1993-1-9 3 (7), Fall " + std::to_string(i + 1) + ")", NAD_PARTIAL_FACTOR);
    r.add(&b.gamma_M_ser_crane, "\xC0M,ser (EN 1993-6 7.5 (1))", NAD_PARTIAL_FACTOR);
}

void ec5_rules(NAD_EC5_Parameters *p, Rules &r)
{
    struct Gamma {
        double *v;
        const char *name;
    };
    const Gamma gammas[] = {
        {&p->gamma_M_lvl, "\xC0M LVL, Sperrholz, OSB"},
        {&p->gamma_M_particleboard, "\xC0M Spanplatten"},
        {&p->gamma_M_hardboard, "\xC0M Harte Faserplatten"},
        {&p->gamma_M_mediumboard, "\xC0M Mittelharte Faserplatten"},
        {&p->gamma_M_mdf, "\xC0M MDF-Faserplatten"},
        {&p->gamma_M_softboard, "\xC0M Weiche Faserplatten"},
        {&p->gamma_M_connections, "\xC0M Verbindungen"},
        {&p->gamma_M_punched_plates, "\xC0M Nagelplatten"},
        {&p->gamma_M_steel_in_connections, "\xC0M Stahl in Verbindungen"},
        {&p->gamma_M_gypsum, "\xC0M Gipskarton, etc."},
        {&p->gamma_M_solid, "\xC0M Vollholz"},
        {&p->gamma_M_glulam, "\xC0M Brettschichtholz"},
        {&p->gamma_M_fire, "\xC0M,fi Brandschutz"},
        {&p->gamma_M_clt, "\xC0M Brettsperrholz, nicht Tab. 2.3"},
    };
    for (const Gamma &g : gammas)
        r.add(g.v, g.name, NAD_TIMBER_PARTIAL_FACTOR);
    r.add(&p->gamma_M_accidental, "\xC0M au\xe1" "ergew\x94hnlich", NAD_TIMBER_PARTIAL_FACTOR);
    static const char *const durations[5] = {"st\x84ndig", "lang", "mittel", "kurz", "sehr kurz"};
    for (int d = 0; d < 5; ++d)
        for (int c = 0; c < 3; ++c)
            r.add(&p->kmod[d][c], std::string("kmod ") + durations[d] + ", Nutzungsklasse " + std::to_string(c + 1),
                  NAD_KMOD);
    for (int c = 0; c < 3; ++c)
        r.add(&p->kdef[c], "kdef Nutzungsklasse " + std::to_string(c + 1), NAD_KDEF);
    static const char *const deflections[3] = {"winst", "wfin", "wnet,fin"};
    for (int d = 0; d < 3; ++d)
        for (int k = 0; k < 2; ++k)
            r.add(&p->w_limit[d][k],
                  std::string("Verformungsgrenze ") + deflections[d] + (k ? " Kragarm" : "") + " (l/...)",
                  NAD_SPAN_DIVISOR);
    r.add(&p->kcr_solid_glulam, "kcr Voll- und Brettschichtholz", NAD_REDUCTION_FACTOR);
    r.add(&p->kcr_other, "kcr andere", NAD_REDUCTION_FACTOR);
    r.add(&p->kshape_factor, "kshape Beiwert von h/b", NAD_FACTOR);
    r.add(&p->kshape_max, "kshape H\x94" "chstwert", NAD_SHAPE_MAX);
    r.add(&p->ltb_glulam_factor, "Faktor Kippschlankheit Brettschichtholz", NAD_POSITIVE_FACTOR);
}

void ec6_rules(NAD_EC6_Parameters *p, Rules &r)
{
    r.add(&p->gamma_M_persistent, "\xC0M st\x84ndig und vor\x81" "bergehend", NAD_MATERIAL_PARTIAL_FACTOR);
    r.add(&p->gamma_M_accidental, "\xC0M au\xe1" "ergew\x94hnlich", NAD_MATERIAL_PARTIAL_FACTOR);
    r.add(&p->gamma_M_seismic, "\xC0M Erdbeben", NAD_MATERIAL_PARTIAL_FACTOR);
    r.add(&p->gamma_M_sls, "\xC0M Grenzzustand der Gebrauchstauglichkeit", NAD_MATERIAL_PARTIAL_FACTOR);
}

void ec9_rules(NAD_EC9_Parameters *p, Rules &r)
{
    r.add(&p->gamma_M0, "\xC0M0 Querschnittsversagen", NAD_MATERIAL_PARTIAL_FACTOR);
    r.add(&p->gamma_M1, "\xC0M1 Stabilit\x84tsversagen", NAD_MATERIAL_PARTIAL_FACTOR);
    r.add(&p->gamma_M2, "\xC0M2 Bruchversagen infolge Zug", NAD_MATERIAL_PARTIAL_FACTOR);
    r.add(&p->gamma_Mp, "\xC0Mp Bolzenverbindungen", NAD_MATERIAL_PARTIAL_FACTOR);
    r.add(&p->gamma_Mw, "\xC0Mw Schwei\xe1verbindungen", NAD_MATERIAL_PARTIAL_FACTOR);
    r.add(&p->gamma_Ms_ser, "\xC0Ms,ser Gleitwiderstand im GZ d. Gebrauchst.", NAD_MATERIAL_PARTIAL_FACTOR);
    r.add(&p->gamma_Ms_ult, "\xC0Ms,ult Gleitwiderstand im GZ d. Tragf.", NAD_MATERIAL_PARTIAL_FACTOR);
    r.add(&p->gamma_Ma, "\xC0Ma Geklebte Verbindungen", NAD_MATERIAL_PARTIAL_FACTOR);
    r.add(&p->gamma_Mp_ser, "\xC0Mp,ser Bolzen im GZ d. Gebrauchst.", NAD_MATERIAL_PARTIAL_FACTOR);
    r.add(&p->C2, "Konstante C, Gleichung 6.15", NAD_POSITIVE_CONSTANT);
}

// The range of gamma_F of action kind k in situation s (inf: 1 for the favourable factor): the
// accidental and the seismic action (their kinds given) belong to their own situations alone.
NAD_Range load_factor_rule(int inf, int s, int k, int accidental_kind, int seismic_kind)
{
    const bool held = (k != accidental_kind || s == EC0_ACCIDENTAL) && (k != seismic_kind || s == EC0_EARTHQUAKE);
    return inf || !held ? NAD_LOAD_FACTOR : NAD_UNFAVOURABLE_LOAD_FACTOR;
}

// A value as the file held it: "nan" and "inf" as such, numbers with up to 10 significant digits
// (enough to show a value just beyond a bound as beyond it).
std::string value_text(double v)
{
    if (std::isnan(v))
        return "nan";
    if (std::isinf(v))
        return v > 0 ? "inf" : "-inf";
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", v);
    return text;
}

}  // namespace

int NAD_In_Range(double v, NAD_Range r)
{
    if (!std::isfinite(v) || v > r.upper)
        return 0;
    return r.lower_open ? v > r.lower : v >= r.lower;
}

std::string NAD_Range_Text(NAD_Range r)
{
    char text[96];
    std::snprintf(text, sizeof text, "%g %s Wert <= %g", r.lower, r.lower_open ? "<" : "<=", r.upper);
    return text;
}

double *NAD_EC0_Member(NAD_EC0_Parameters *p, int n)
{
    if (!p || n < 1 || n > 383)
        return nullptr;
    int i = n - 1;
    if (i < 56)
        return &p->gamma_F_building[i / 14][(i % 14) / 2][i % 2];
    i -= 56;
    if (i < 48)
        return &p->psi_building[i / 4][i % 4];
    i -= 48;
    if (i < 120)
        return &p->gamma_F_bridge[i / 30][(i % 30) / 2][i % 2];
    i -= 120;
    if (i < 42)
        return &p->psi_road_bridge[i / 3][i % 3];
    i -= 42;
    if (i < 21)
        return &p->psi_footbridge[i / 3][i % 3];
    i -= 21;
    if (i < 93)
        return &p->psi_rail_bridge[i / 3][i % 3];
    i -= 93;
    return &p->a_tracks[i];
}

NAD_Range NAD_EC0_Member_Rule(int n, char *name, size_t size)
{
    static const char *const sup_inf[2] = {"sup", "inf"};
    static const char *const psi[4] = {"\xD2" "0", "\xD2" "1", "\xD2" "2", "\xD2" "2,E"};
    if (n < 1 || n > 383) {
        // No member of the record: no name, and the widest range of a factor.
        if (name && size)
            name[0] = '\0';
        return NAD_FACTOR;
    }
    int i = n - 1;
    if (i < 56) {
        std::snprintf(name, size, "Hochbau \xC0" "F (Situation %d, Zeile %d, %s)", i / 14 + 1, (i % 14) / 2 + 1,
                      sup_inf[i % 2]);
        return load_factor_rule(i % 2, i / 14, (i % 14) / 2, 5, 6);
    }
    i -= 56;
    if (i < 48) {
        std::snprintf(name, size, "Hochbau %s (Kategorie %d)", psi[i % 4], i / 4 + 1);
        return NAD_COMBINATION_FACTOR;
    }
    i -= 48;
    if (i < 120) {
        std::snprintf(name, size, "Br\x81" "cken \xC0" "F (Situation %d, Zeile %d, %s)", i / 30 + 1,
                      (i % 30) / 2 + 1, sup_inf[i % 2]);
        return load_factor_rule(i % 2, i / 30, (i % 30) / 2, 13, 14);
    }
    i -= 120;
    struct Bridge {
        const char *name;
        int rows;
        NAD_Range range;
    } bridges[3] = {{"Stra\xe1" "enbr\x81" "cken", 14, NAD_COMBINATION_FACTOR},
                    {"Fu\xe1g\x84ngerbr\x81" "cken", 7, NAD_COMBINATION_FACTOR},
                    {"Eisenbahnbr\x81" "cken", 31, NAD_RAIL_COMBINATION_FACTOR}};
    for (const Bridge &b : bridges) {
        if (i < 3 * b.rows) {
            std::snprintf(name, size, "%s %s (Zeile %d)", b.name, psi[i % 3], i / 3 + 1);
            // Only psi1 of a railway bridge may be negative (the mark of the factor a).
            return i % 3 == 1 ? b.range : NAD_COMBINATION_FACTOR;
        }
        i -= 3 * b.rows;
    }
    std::snprintf(name, size, "Eisenbahnbr\x81" "cken Faktor a (belastete Gleise: %d%s)", i + 1,
                  i == 2 ? " und mehr" : "");
    return NAD_COMBINATION_FACTOR;
}

std::vector<NAD_Value_Rule> NAD_EC2_Value_Rules(NAD_EC2_Parameters *record)
{
    Rules r;
    if (record)
        ec2_rules(record, r);
    return r.list;
}

std::vector<NAD_Value_Rule> NAD_Value_Rules(NAD_Parameter_Set *set)
{
    Rules r;
    if (!set)
        return r.list;
    ec0_rules(&set->ec0, r);
    ec2_rules(&set->ec2, r);
    ec3_rules(&set->ec3, r);
    ec5_rules(&set->ec5, r);
    ec6_rules(&set->ec6, r);
    ec9_rules(&set->ec9, r);
    return r.list;
}

std::vector<std::string> NAD_Keep_Values_In_Range(NAD_Parameter_Set *set, const NAD_Parameter_Set &built_in)
{
    std::vector<std::string> replaced;
    NAD_Parameter_Set reference = built_in;
    const std::vector<NAD_Value_Rule> rules = NAD_Value_Rules(set);
    const std::vector<NAD_Value_Rule> defaults = NAD_Value_Rules(&reference);
    for (size_t i = 0; i < rules.size() && i < defaults.size(); ++i) {
        const NAD_Value_Rule &rule = rules[i];
        if (NAD_In_Range(*rule.value, rule.range))
            continue;
        const std::string why = std::isfinite(*rule.value)
                                    ? " liegt nicht im Bereich " + NAD_Range_Text(rule.range)
                                    : " ist keine Zahl";
        replaced.push_back(rule.name + ": " + value_text(*rule.value) + why + ", es gilt " +
                           value_text(*defaults[i].value));
        *rule.value = *defaults[i].value;
    }
    // The strut inclination's lower bound never lies above its upper one (EN 1992-1-1 6.2.3 (2),
    // EN 1992-2 6.2.3 (103)): a pair that does takes the annex's pair, named as a whole.
    struct Bounds {
        double *lower, *upper;
        double reference_lower, reference_upper;
        const char *name;
    };
    const Bounds bounds[] = {
        {&set->ec2.cot_theta_min, &set->ec2.cot_theta_max, reference.ec2.cot_theta_min, reference.ec2.cot_theta_max,
         "cot \xCA (EN 1992 6.2.3 (2))"},
        {&set->ec2.br_cot_theta_min, &set->ec2.br_cot_theta_max, reference.ec2.br_cot_theta_min,
         reference.ec2.br_cot_theta_max, "cot \xCA (EN 1992 6.2.3 (2), (103))"},
    };
    for (const Bounds &b : bounds) {
        if (*b.lower <= *b.upper)
            continue;
        replaced.push_back(std::string(b.name) + ": untere Grenze " + value_text(*b.lower) + " liegt \x81" "ber der oberen " +
                           value_text(*b.upper) + ", es gelten " + value_text(b.reference_lower) + " und " +
                           value_text(b.reference_upper));
        *b.lower = b.reference_lower;
        *b.upper = b.reference_upper;
    }
    // k_mod of each service class rises from permanent to instantaneous; a class that falls
    // anywhere takes its built-in row, named as a whole (one line keeps the warning short).
    for (int c = 0; c < 3; ++c) {
        double(*kmod)[3] = set->ec5.kmod;
        bool ordered = true;
        for (int d = 0; d + 1 < 5; ++d)
            ordered = ordered && kmod[d][c] <= kmod[d + 1][c];
        if (ordered)
            continue;
        std::string was, now;
        for (int d = 0; d < 5; ++d) {
            was += (d ? " " : "") + value_text(kmod[d][c]);
            now += (d ? " " : "") + value_text(reference.ec5.kmod[d][c]);
            kmod[d][c] = reference.ec5.kmod[d][c];
        }
        replaced.push_back("kmod Nutzungsklasse " + std::to_string(c + 1) + ": " + was +
                           " f\x84llt mit k\x81rzerer Lasteinwirkung (EN 1995-1-1 Tab. 3.1), es gilt " + now);
    }
    return replaced;
}
