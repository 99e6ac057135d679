#pragma once
// The result record of one fastener evaluation: lateral and axial capacities, the values they
// were computed from, the minimum spacings and the buckling values of approved screws. Plain
// data, zeroed as a whole before a evaluation fills it. Forces N (every force in kN after a
// connection check with in_kN set), lengths mm, strengths N/mm^2.

struct EC5_Connection_Result {
    double Fv_Rk;             // lateral capacity of the pin part per fastener, rope share included
    double Fc_Rk;             // connector part
    double Fc_Rd;
    double Fv_Rd;
    double gamma_M;           // partial factor of the pin part
    double gamma_M_conn;      // partial factor of the connector part
    double eta;               // thickness and penetration factor
    double fu_k_used;         // f_u,k used for the yield moment
    double beta;              // f_h,2 / f_h,1
    double t_pen;             // point-side penetration
    double F_Rk;              // Fv_Rk + Fc_Rk
    double F_Rd;              // Fv_Rd + Fc_Rd
    double fhead_used;        // head pull-through parameter used
    double Fax_head_thread;   // withdrawal of a head-side thread (approved screws)
    double Fax_withdrawal;    // point-side withdrawal capacity
    double Fax_head;          // head-side capacity (pull-through, washer or plate bearing)
    double lg_outside;        // thread length outside the point-side member (approved screws)
    double lef;               // penetration or effective thread length used
    double Fax_Rk_copy;
    double Fax_Rk;            // characteristic axial capacity
    double Fax_Rd;            // design axial capacity
    double fax_k;             // withdrawal parameter for reports
    double fhead_k;           // head parameter for reports
    double rope_share;        // rope-effect share added to the lateral capacity
    double approved_value;    // value of the approved-screw branch, 0 otherwise
    double fax_used;          // withdrawal parameter used
    double axial_factor;      // set to 1.0 by the axial routines
    double k_panel;
    double k_plate;
    double rho1, rho2;        // characteristic densities [kg/m^3]
    double k_group;           // n^0.9 / n, or 1
    double k_alpha;
    double k3;
    double k1;
    double k2;
    double a3t;
    double k90;
    double fh0;
    double My_k;
    double fh1, fh2;
    double My_d;
    double fh1_d, fh2_d;
    double t1_req, t2_req;
    double plate_ratio;
    double kmod1, kmod2;
    int mode_d;
    int mode_k;
    int spacing_code_1, spacing_code_2;
    int planes_reached;
    int tension_governs;      // the steel's design value in tension governs the axial design value
    double a_min_1[6];        // a1, a2, a3t, a3c, a4t, a4c of member 1
    double a_min_2[6];
    double K_ser;
    // Buckling of approved screws under compression.
    double kappa_c;
    double lambda_k;
    double k_buckling;
    double N_ki_k;
    double N_pl_k;
    double N_pl_d;
    double f_y;
    double c_h;
    double E_s;               // always 210000
    double I_s;
    double gamma_M1_steel;
    double N_b_k;
    double R_ax_k;
    double N_b_d;
    double R_ax_d;
    double f_ax_buckling;
    double f_ax_d_buckling;
    double N_min_k;           // min(N_b,k, R_ax,k)
    double N_min_d;           // min(N_b,d, R_ax,d)
    int buckling_governs_k;   // N_b,k <= R_ax,k
    int buckling_governs_d;   // N_b,d <= R_ax,d
    int plate_class;          // 0 thin, 1 intermediate, 2 thick
    double fu_alu, gamma_alu, k1_alu, alpha_b_alu;
    double Fb_Rk_alu, Fb_Rd_alu;
    int code;                 // last error or note code
    // Input of the exact routines for wood screws with an EC5 record: the effective diameter of
    // the embedding strength and the pin's yield moment (EN 1995-1-1 8.7.1); 0 keeps the nominal d
    // and the thread moment 0.15 f_u d^2.6.
    double d_ef;
    // Rope share contained in Fv_Rd by the design-value method (method 2): the share of the
    // governing design mode, from the axial design value; 0 in the other methods.
    double rope_share_d;
};
