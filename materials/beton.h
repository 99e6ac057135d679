#pragma once
// Concrete and reinforcing-steel records: the current grades (normal concrete C12/15 ..
// C100/115, lightweight concrete LC12/13 .. LC60/66, reinforcing steel B500 of the ductility
// classes A, B and C) with the values of their stress-strain diagrams after EN 1992-1-1 Table 3.1
// and Annex C, the grades of the old DIN 1045 (7.88), the
// property formulas (modulus, tensile strength, time development, partial factors) and the
// storage of the current records in versioned data files.
//
// Strengths and moduli in kN/m2, densities in kg/m3, strains as plain negative numbers
// (-0.0035 for -3.5 per mille).
//
// Gates, alike in every function: a concrete strength is a number above 0 and not above
// 100 000 (C100/115); a density a number above 0 and not above 2200 (EN 1992-1-1 11.1.1); a
// design situation one of 0..4 below. A function refuses anything else with 0 (no value),
// Beton_beta_cc with NaN as stated there.

struct Beton_Daten {
    char name[56];
    double fck;       // characteristic compressive strength
    double alpha_c;   // reduction of the design stress (0.85 normal, 0.80 lightweight)
    double eps_c1;    // strain at the peak of the nonlinear diagram
    double eps_c1u;   // ultimate strain of the nonlinear diagram
    double eps_c2;    // strain at the peak of the parabola-rectangle diagram
    double eps_c2u;   // ultimate strain of the parabola-rectangle diagram
    double n;         // exponent of the parabola
    int leicht;       // 1 lightweight concrete
    double rho;       // density (2200 for normal-weight concrete)
    int E_auto;       // 1 when the modulus follows from fck (and the density)
    double Ecm;       // modulus of elasticity
    double eps_c3;    // strain at the end of the sloping part of the bilinear diagram
    double eps_c3u;   // ultimate strain of the bilinear diagram
};

struct Betonstahl_Daten {
    char name[56];
    double fyk;       // characteristic yield strength
    double ftk;       // tensile strength used in design, k f_yk
    double eps_su;    // limit strain, the design strain epsilon_ud
    double Es;        // modulus of elasticity
};

struct Beton_DIN1045_Daten {
    char name[24];
    double beta_WN, beta_R, tau_a, tau_b, tau_c, tau_1_I, tau_1_II, Eb;
};

struct Stahl_DIN1045_Daten {
    char name[24];
    double beta_S;
    double eps_s;
    double wert_3;
    double Es;
};

// Partial factors copied from the EC2 record of the active national-annex set. Design
// situations: 0 persistent and transient, 1 accidental, 2 earthquake, 3 fatigue, 4 accidental.
// gamma_s_werte[0..4] gamma_s by situation, [5] and [6] gamma_c and gamma_s of the
// serviceability limit state, [7] alpha_cc, [8] alpha_lct.
struct Teilsicherheitsbeiwerte_Daten {
    int anhang;
    double gamma_c[5];
    double gamma_s_werte[9];
};

// Fills the record for grade 0..14 (leicht 1: the lightweight grade and the given density) and
// returns 1. Lightweight classes end at LC80/88 (EN 1992-1-1 Table 11.3.1): leicht 1 with grade
// 13 or 14, or with a density the gate refuses, returns 0 with the record unchanged. Grades
// outside 0..14 change nothing but leicht and rho and return 0.
int Beton_Init(Beton_Daten *b, int guete, int leicht, double rohdichte);
// Copies every field, the name cut to 49 characters.
void Beton_Kopieren(Beton_Daten *ziel, const Beton_Daten *quelle);
// eps_c1 and eps_c1u of fck, interpolated between the grades (below C12/15 those of C12/15);
// returns 1, or 0 with nothing written for a strength the gate refuses.
int Beton_Dehnungen_fck(double *eps_c1, double *eps_c1u, double fck);
// Converts an old grade 0..4 into a current record named "... (nicht mehr genormt!)".
void Beton_aus_DIN1045(Beton_Daten *b, int alte_guete);
// Read and write the record in the open versioned data file: 0 ok, 1 error. A record is one line
// as the writer puts it (each field the writer's text, the line ending behind its last field),
// its version line one a writer of the record wrote (concrete 1.0, 1.1 and 1.2, reinforcing steel
// 1.0, each in the form " %lf" writes it) or none; a failed read leaves the record as it was.
int Beton_Lesen(Beton_Daten *b);
int Beton_Schreiben(const Beton_Daten *b);

double Beton_eta1(double rohdichte);                  // 0.40 + 0.60 rho/2200
double Beton_fctm(double fck, double rohdichte);      // mean tensile strength
double Beton_fctk005(double fck, double rohdichte);   // 5 % fractile of the tensile strength
// EN 1992-1-1 (3.2) at every age t > 0 (0 at t <= 0); cement class 1 S, 2 N, 3 R; NaN for
// another code and for an age that is not a number.
double Beton_beta_cc(double alter_tage, int zementklasse);
double Beton_Ec0m(double fck);                        // 9500000 cbrt(fck/1000 + 8)
double Beton_Ecm(double fck);                         // 22000000 (f_cm/10)^0.3, f_cm = fck/1000 + 8
// The active set's gamma_c of the situation (4 accidental, as 1) times 1/(1.1 - fck/500000)
// where that is above 1.
double Beton_gamma_c(double fck, int situation);
// -a b / c; 0 for |c| < 0.00001 and where an argument or the quotient is no finite number.
double Negativer_Quotient(double a, double b, double c);

// Grades 0, 1 and 2 ("BSt 500 (A)", "BSt 500 (B)", "BSt 500 (C)"), the ductility classes of
// EN 1992-1-1 Annex C; other grades change nothing.
void Betonstahl_Init(Betonstahl_Daten *s, int guete);
// As Betonstahl_Init, named "B500A", "B500B" or "B500C".
void Betonstahl_Init_B500(Betonstahl_Daten *s, int guete);
void Betonstahl_aus_DIN1045(Betonstahl_Daten *s, int alte_guete);
int Betonstahl_Lesen(Betonstahl_Daten *s);
int Betonstahl_Schreiben(const Betonstahl_Daten *s);
// The active set's gamma_s of the situation (4 accidental, as 1); 0 for another code.
double Betonstahl_gamma_s(int situation);

// Old grades: a grade above the last counts as the last; a negative one changes nothing.
void Beton_DIN1045_Init(Beton_DIN1045_Daten *b, int guete);
int Beton_DIN1045_Freie_Definition(Beton_DIN1045_Daten *b);
int Beton_DIN1045_OK();
void Stahl_DIN1045_Init(Stahl_DIN1045_Daten *s, int guete);
int Stahl_DIN1045_Freie_Definition(Stahl_DIN1045_Daten *s);
int Stahl_DIN1045_OK();

void Teilsicherheitsbeiwerte_Init();
// Refreshes the copy from the active set and returns it.
const Teilsicherheitsbeiwerte_Daten *Teilsicherheitsbeiwerte();
// Refreshes the copy and returns the national-annex flag.
int Teilsicherheitsbeiwerte_Anhang();
// Values of the last copy (no refresh); 0 before the first copy and for an index out of range.
double Teilsicherheitsbeiwert_Beton(int situation);
double Teilsicherheitsbeiwert_Stahl(int i);
// Refreshes the copy; f alpha_cc / gamma_c of the situation, 0 for a situation out of range
// and for a strength f the gate refuses.
double Beton_fcd(double f, int situation);

// Tests only: clears the partial-factor block.
void Teilsicherheitsbeiwerte_Reset();
