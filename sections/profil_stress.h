#pragma once
// Stresses of an analysed profile for given internal forces, and the plate rows for the
// width-to-thickness checks. The analysis lays the stress coefficients of the section out on a
// fixed grid of table points (11 positions along each line of the flat profile record, times the
// middle and the two faces); the evaluation multiplies internal forces with them.
//
// Internal forces: F1 N, F2 Vy, F3 Vz, F4 Mx, F5 My, F6 Mz, F7 second torsion moment (warping
// torsion), F8 bimoment. Section units cm and forces kN give kN/cm2.

enum {
    PROFIL_STRESS_MAX_LINES = 100,
    PROFIL_STRESS_MAX_POINTS = 33 * PROFIL_STRESS_MAX_LINES,
    // one row more than lines: the fill presets the row after the last one
    PROFIL_STRESS_MAX_ROWS = PROFIL_STRESS_MAX_LINES + 1,
};

// Plate kinds of a row.
enum {
    PLATE_OUTSTAND_FREE_A = 0,
    PLATE_OUTSTAND_FREE_B = 1,
    PLATE_INTERNAL = 2,
    PLATE_CIRCULAR = -1,
    PLATE_NONE = -2,
};

struct Profile_Table_Point {
    double pt_y, pt_z, pt_omega, pt_thick;
    double cN, cMy, cMz, cB;   // normal stress per unit N, My, Mz, bimoment
    // shear stress per unit Vy, Vz, Mx, second torsion moment; the one of Mx is the wall's at the
    // point, not the peak at a root fillet (1.6 to 1.75 times the wall's in rolled I sections)
    double cVy, cVz, cMx, cF7;
};

struct Profile_Stress_State {
    int stress_mode;
    int n_rows;
    int n_points_11;
    int n_points;
    int row_kind[PROFIL_STRESS_MAX_ROWS];
    double row_ct[PROFIL_STRESS_MAX_ROWS];
    int row_point_a[PROFIL_STRESS_MAX_ROWS], row_point_b[PROFIL_STRESS_MAX_ROWS];
    double row_cut_a[PROFIL_STRESS_MAX_ROWS], row_cut_b[PROFIL_STRESS_MAX_ROWS];
    double principal_angle, rot_cos, rot_sin;
    double centroid_y, centroid_z, shear_centre_y, shear_centre_z;
    // per line of the flat record
    double line_torsion[PROFIL_STRESS_MAX_LINES];
    double line_omega_a[PROFIL_STRESS_MAX_LINES], line_omega_b[PROFIL_STRESS_MAX_LINES];
    // per position along a line (11 per line): three flows
    double flows[11 * PROFIL_STRESS_MAX_LINES][3];
    Profile_Table_Point points[PROFIL_STRESS_MAX_POINTS];
    double sigma[PROFIL_STRESS_MAX_POINTS], tau[PROFIL_STRESS_MAX_POINTS], sigma_v[PROFIL_STRESS_MAX_POINTS];
    // sigma min, max, tau min, max, sigma_v min, max, max |sigma|, max |tau|, max |sigma_v|
    double stress_extremes[9];
    int extreme_index[9];
};

// The module's one instance.
extern Profile_Stress_State Profile_Stress;

int Clear_Stress_Tables();

// The row's kind, or -2 for a row outside the table (then all outputs 0); ct at least 1; the
// stresses at the plate ends in N/mm2 of the last evaluation, moved inwards by the cut fractions.
int Get_Plate_Row(int row, double *ct, double *sigma_a, double *sigma_b);

// The moves of the eight forces between the reference point and the section's axes: 0; 1 with the
// forces left as they were where a number or a force is not finite or a moved force would leave
// the doubles.
int Move_Forces_To_Section_Axes(double x, double y0, double z0, double omega0, double alpha, double yc, double zc,
                                double ym, double zm, double *F1, double *F2, double *F3, double *F4, double *F5,
                                double *F6, double *F7, double *F8);
int Move_Forces_To_Reference(double x, double y0, double z0, double omega0, double alpha, double yc, double zc,
                             double ym, double zm, double *F1, double *F2, double *F3, double *F4, double *F5,
                             double *F6, double *F7, double *F8);
// 1; 0 (forces as they were) where a force or alpha is not finite.
int Apply_Stress_Mode(double *F1, double *F2, double *F3, double *F4, double *F5, double *F6, double *F7, double *F8,
                      double alpha, int mode);
// The point table's stresses for the eight forces: 0; 1 with all stresses 0 where a force is not
// finite or a stress would leave the doubles.
int Evaluate_Stresses(double F1, double F2, double F3, double F4, double F5, double F6, double F7, double F8);
int Evaluate_Stresses_No_F7(double F1, double F2, double F3, double F4, double F5, double F6, double F8);

// Point table and plate rows of the analysed line model, for the lines of the flat profile record
// (DWQB_Profile.line_id, n_lines; at most 100 are taken).
// 0, or 10 when a line of the flat record is not in the model.
int DWQB_Fill_Line_Point_Table();
// 0; 11 when the model has no lines or a line of the flat record is not in the model.
int DWQB_Fill_Result_Tables();
// {1/A, zeta/I_1, -eta/I_2} at (y, z) from the analysed section values.
double *_Point_Stress_Coefficients(double out[3], double y, double z);
