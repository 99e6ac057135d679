#pragma once
// National-annex parameters of EN 1992 (concrete) for one parameter set: EN 1992-1-1, the fire
// parameters of EN 1992-1-2 and the bridge parameters of EN 1992-2. Mode numbers: 1 = the entry
// is a fixed value, 2 = the entry is the factor of the standard's formula. Covers in cm.

#include <cstdio>

struct NAD_EC2_Parameters {
    int national_annex;
    int version;
    char exposure_class_name[12][5];
    char interface_name[4][11];
    char situation_name[4][21];
    double cmin_dur[12];        // 4.4.1.2(5)
    double dc_dur_gamma[12];    // 4.4.1.2(6)
    double gamma_c[4], gamma_s[4];      // 2.4.2.4(1), per design situation
    double gamma_c_2[4], gamma_s_2[4];  // second set
    double gamma_c_sls, gamma_s_sls;    // 2.4.2.4(2)
    double dc_dev;              // 4.4.1.3(1)P
    double dc_dur_st, dc_dur_add;
    double alpha_cc, alpha_ct;
    double alpha_cc_pl, alpha_ct_pl;
    double alpha_lcc, alpha_lct;
    double gamma_cE;
    double As_min_beam, As_min_column, As_vmin_wall;
    double As_min_column_lower, As_min_beam_lower;
    double k1_redist, k2_redist, k3_redist, k4_redist, k5_redist, k6_redist;
    double spare_a;
    double C_Rd_c, v_min, k1_shear;
    double nu_V, nu_T;
    double C_lRd_c, v_l_min, k_l1;
    double nu_l, nu_l_torsion;
    double cot_theta_min, cot_theta_max;
    double nu_1, alpha_cw;
    double nu_1l;
    double k_flange;
    double interface_c[4], interface_mu[4], interface_nu[4];
    double rho_w_min;
    double cot_theta_f_tension, cot_theta_f_compression;
    double k_p;
    double k3_crack, k4_crack;
    double k1_fatigue, gamma_F_fat;
    double K_span[5];
    double k1_bar_spacing;
    double beta_1, beta_2;
    double theta0_inv;
    double gamma_M_fi;
    double eps_c_factor;        // EN 1992-1-2, 3.3.3(1): factor between the two bounds
    double k_hsc_section, k_m_hsc;
    double lambda_lim;
    double br_alpha_cc, br_alpha_ct;
    double br_C_Rd_c, br_v_min, br_k1_shear;
    double br_cot_theta_min, br_cot_theta_max;
    double br_alpha_cw, br_nu_1;
    double br_k1_fatigue;
    double br_k1_stress, br_k2_stress, br_k3_stress, br_k4_stress, br_k5_stress;
    double br_As_min_column, br_As_min_column_lower;
    double P_sup_pre, P_sup_post, P_inf_pre, P_inf_post;
    int mode_As_min_beam, mode_As_min_column, mode_As_vmin_wall, mode_k2, mode_k4, mode_v_min,
        mode_nu_V, mode_v_l_min, mode_nu_l, mode_nu_1, mode_nu_1l, mode_rho_w_min;
    int mode_eps_c;
    int steel_class_X;
    int hsc_class;
    int mode_lambda_lim;
    int br_mode_As_min_column, br_mode_v_min, br_mode_nu_1;
    double spare_b, spare_c;
    int spare_d;
};

constexpr int NAD_EC2_VERSION = 20;

// The standards-edition switch of the parameter sheets; starts as 1.
int Get_Standards_Edition_Flag();
void Set_Standards_Edition_Flag(int flag);

void Init_NAD_EC2(NAD_EC2_Parameters *p);
// The values of the German national annex (DIN EN 1992-1-1/NA) with the national flag 1: the one
// source of the German concrete values (the shipped set file, a block an old file lacks, the
// replacement of a value out of range, the built-in national table).
void Init_NAD_EC2_National(NAD_EC2_Parameters *p);
// Standard codes 4 (EN 1992-1-1) and 21 (EN 1992-2): the defaults; any other code: the built-in
// national table (Init_NAD_EC2_National), whose interface values follow the standards-edition
// switch (the recommended ones unless the switch is 1).
void Init_NAD_EC2_for_Standard(int standard, NAD_EC2_Parameters *p);
void Write_NAD_EC2(FILE *fp, const NAD_EC2_Parameters *p);
// Reads a block of any version from the stream's position. 1 after a completed read, 0 for a
// null argument or a value that cannot be converted (the rest then keeps its defaults).
int Read_NAD_EC2(FILE *fp, NAD_EC2_Parameters *p);
// The record's national-annex flag, as given (0 the recommended values, any other the national ones).
void Set_NAD_EC2_National_Flag(NAD_EC2_Parameters *p, int flag);
// Gives every member that a block of data version v does not carry the value of annex (a
// national block read, or an old one of a national set whose flag it did not carry).
void Fill_NAD_EC2_Lacking(NAD_EC2_Parameters *p, int v, const NAD_EC2_Parameters *annex);
// Number of mode numbers that are neither 1 nor 2; repair non-zero sets them to 2.
int Normalize_NAD_EC2_Modes(NAD_EC2_Parameters *p, int repair);
int Compare_NAD_EC2(const NAD_EC2_Parameters *a, const NAD_EC2_Parameters *b);
void Copy_NAD_EC2(NAD_EC2_Parameters *dst, const NAD_EC2_Parameters *src);
void Copy_NAD_EC2_Checked(NAD_EC2_Parameters *dst, const NAD_EC2_Parameters *src);
