// Plate model "plbeul": orthotropic rectangular plate, simply supported on its four edges, with line
// elements along x and along y, analysed by a Ritz approach in double sine series
//   w(x, y) = sum_i sum_j c_ij sin(i pi x / a) sin(j pi y / b).
// Input records use cm, kN/m2, cm2, cm4 and t/m3; inside, the model works in m, kN and t.
// All module state (kernel caches, the two internal models, the point-load factor) exists once per
// process and is not reentrant.
#pragma once

// ---- records --------------------------------------------------------------------------------------

struct PlbeulLinie {
  double pos;    // cm, position across the line (x of a line along y, y of a line along x)
  double exz;    // cm, eccentricity of the centroid from the plate's mid-plane
  double E;      // kN/m2
  double G;      // kN/m2
  double A;      // cm2
  double I;      // cm4
  double It;     // cm4
  double feder;  // kN/m2, spring under the line
  double rho;    // t/m3
  double GA;     // kN, shear stiffness of the line's section; 0: rigid in shear (Euler-Bernoulli)
  // cm; 0: the spring is continuous along the line. > 0: it acts at points this far apart,
  // centred in equal spacings over the plate's width or length (where discrete beams rest on the
  // line), each point with feder times the spacing.
  double feder_abstand;
};

struct PlbeulPlatte {
  double lx;        // cm
  double ly;        // cm
  double t;         // cm
  double rand[6];   // reserved
  double E;         // kN/m2
  double G;         // kN/m2 (torsional stiffness of the plate)
  double nue;       // Poisson ratio
  double fx;        // stiffness factor along x (reset 1.0)
  double fy;        // stiffness factor along y (reset 1.0)
  double bettung;   // kN/m3
  double rho;       // t/m3
  // kN/m, shear stiffness per width of the bending along x (beams smeared into the plate: their
  // webs deflect in shear); 0: rigid in shear. Each sine term along x then carries
  // Dx k^4 / (1 + Dx k^2 / GA_x), as a line with GA does; exact where the plate has no torsion
  // and no Poisson coupling, the only plates that are given it.
  double GA_x;
  int anz_y, kap_y;
  PlbeulLinie* linien_y;  // lines along y (at x = const)
  int anz_x, kap_x;
  PlbeulLinie* linien_x;  // lines along x (at y = const)
};

struct PlbeulKonfig {
  int ergebnisarten;  // bit mask of result kinds 0..4 (1, 2, 4, 8, 16); kind 0 = eigenvalues
  int option;
  int m;              // sine terms along x
  int n;              // sine terms along y
  int harmonische;
  int max_sweeps;     // Jacobi iteration limit
  double toleranz;    // Jacobi convergence tolerance
  int anz_moden;      // modes kept in the result
  int loeser;         // 1 Jacobi, 3 Householder-QL, 0 automatic
};

struct PlbeulErgebnis {
  int status;
  int berechnet;       // bits of the kinds computed
  int anz_lastfaelle;
  int anz_moden;
  int fehlercode;      // fault code of a failed solution (0 recorded as -1)
  int reserve;
  double max_wert;     // largest convergence figure reported by a solver
  int slot[5];
  int kapazitaet;
  double* werte;       // value of kind k, load case e, mode i at i + anz_moden*(e + anz_lastfaelle*slot[k])
};

struct PlbeulEinzellast {
  int kante;      // 0 or 1
  double lage;    // cm
  double breite;  // cm
  double wert;
};

struct PlbeulLastfall {
  double sx[4];   // MN/m2 at (0,0), (0,b), (a,0), (a,b)
  double txy;
  double sy[4];
  int anz_lasten, kap_lasten;
  PlbeulEinzellast* lasten;
};

struct PlbeulLastfaelle {
  int anz, kap;
  PlbeulLastfall* faelle;
};

// Settings of a maximum search.
struct PlbeulSuche {
  int max_runden;
  double toleranz;
};

// Result of a maximum search.
struct PlbeulDurchbiegung {
  int auswertungen;
  int info;
  double rest;
  double x_F, y_F;  // load position [cm]
  double x_w, y_w;  // position of the maximum [cm]
  double w_max;     // deflection there [mm]; NaN when no deflection could be computed
};

// ---- record API -----------------------------------------------------------------------------------

PlbeulPlatte* plb_Platte_neu();
int plb_Platte_init(PlbeulPlatte* p);
int plb_Platte_Linien_setzen(PlbeulPlatte* p, int n_y, int n_x);
int plb_Linien_leeren(PlbeulPlatte* p);
int plb_LinieY_init(PlbeulLinie* l);
int plb_LinieX_init(PlbeulLinie* l);
PlbeulLinie* plb_LinieY(PlbeulPlatte* p, int i);
PlbeulLinie* plb_LinieX(PlbeulPlatte* p, int i);
PlbeulLinie* plb_LinieY_adr(PlbeulPlatte* p, int i);
PlbeulLinie* plb_LinieX_adr(PlbeulPlatte* p, int i);
int plb_Platte_frei(PlbeulPlatte* p);
int plb_Platte_loeschen(PlbeulPlatte* p);

PlbeulErgebnis* plb_Ergebnis_neu();
int plb_Ergebnis_init(PlbeulErgebnis* r);
int plb_Ergebnis_anlegen(PlbeulErgebnis* r, int arten, int anz_lastfaelle, int anz_moden);
int plb_Ergebnis_frei(PlbeulErgebnis* r);
int plb_Ergebnis_leeren(PlbeulErgebnis* r);
double plb_Ergebnis_Wert(const PlbeulErgebnis* r, int art, int modus, int lastfall);
int plb_Ergebnis_loeschen(PlbeulErgebnis* r);

PlbeulLastfaelle* plb_Lastfaelle_neu();
int plb_Lastfaelle_setzen(PlbeulLastfaelle* l, int n);
int plb_Lastfaelle_init(PlbeulLastfaelle* l);
PlbeulLastfall* plb_Lastfall(PlbeulLastfaelle* l, int i);
int plb_Lastfall_init(PlbeulLastfall* e);
int plb_Lastfall_Lasten_setzen(PlbeulLastfall* e, int n);
PlbeulEinzellast* plb_Einzellast(PlbeulLastfall* e, int i);
int plb_Einzellast_init(PlbeulEinzellast* f);
int plb_Lastfall_frei(PlbeulLastfall* e);
int plb_Lastfaelle_frei(PlbeulLastfaelle* l);
int plb_Lastfaelle_loeschen(PlbeulLastfaelle* l);

// ---- packed Cholesky (lower triangle by rows, element (i, k), k <= i, at i*(i+1)/2 + k) ----------

int plb_Cholesky(const double* a, int n, long verfuegbar, double* u, int* nullity, int* fehler);
void plb_Rueckwaerts(const double* u, int n, const double* y, double* x);

// ---- eigen analysis --------------------------------------------------------------------------------

int plb_Analyse(const PlbeulPlatte* p, const PlbeulLastfaelle* lf, const PlbeulKonfig* k,
                PlbeulErgebnis* r);
int plb_Eigenwerte(const PlbeulPlatte* p, const PlbeulKonfig* k, PlbeulErgebnis* r);
double plb_Eigenfrequenz(const PlbeulErgebnis* r, int i);
int plb_ist_null(double x);
// Generalised Jacobi solution of A phi = mu B phi on full, row-major N x N matrices (both are
// overwritten). opt1: 0 sorts descending, 1 ascending; opt2: nonzero also computes the eigenvectors
// (columns of vek, normalised to phi^T B phi = 1; vek may be null otherwise); opt3: reserved. Result 0 on success, 1 bad arguments, 2 sweep limit, 3 B not
// positive definite; 1 also for a tolerance that is NaN or infinite (one not above 0 takes 1e-12).
int plb_Jacobi(double* A, double* B, double* werte, double* vek, int N, int opt1, int opt2, int opt3,
               int max_sweeps, double toleranz, double* konvergenz);

// ---- point load and maximum search ----------------------------------------------------------------

// Loads, places and the plate: a load P that is no finite number, or a place (x, y) [cm] that is
// no finite number or lies off the plate (below 0, beyond lx or ly), is refused: plb_Last_loesen
// returns 0 and forgets the solved load, the deflections and slopes are NaN, a search leaves its
// result empty (w_max NaN).
int plb_Last_vorbereiten(const PlbeulPlatte* p, const PlbeulKonfig* k);
int plb_Last_loesen(double P, double x, double y);
double plb_Durchbiegung(double x, double y);
// The deflection [mm] under a load P at (x, y) at the load itself, s^T K^-1 s = |L^-1 s|^2 from the
// prepared factor by the forward substitution alone (half a solve); NaN when nothing is prepared.
// Leaves the last solved load as it was.
double plb_Durchbiegung_unter_Last(double P, double x, double y);
double plb_Neigung_x(double x, double y);
double plb_Neigung_y(double x, double y);
void plb_Residuum_x(int* n, double* x, double* fvec, int* iflag);
void plb_Residuum_xy(int* n, double* x, double* fvec, int* iflag);
void plb_Max_x(double P, double x_F, double y_F, double x_s, double y_s, const PlbeulSuche* s,
               PlbeulDurchbiegung* erg);
void plb_Max_xy(double P, double x_F, double y_F, double x_s, double y_s, const PlbeulSuche* s,
                PlbeulDurchbiegung* erg);
void plb_Max_Lastort(double P, double x_F, double y_F, double x_s, double y_s, const PlbeulSuche* s,
                     PlbeulDurchbiegung* erg);
// The most unfavourable load position on the line y_F between x_von and x_bis [cm]: the load is
// put at proben + 1 evenly spaced points (x_bis first), and the alternating search starts from the
// one under which the load point deflects most, so that it does not stop at a local maximum.
// proben from 0 (taken as 1) to 100 000; others are refused.
void plb_Max_Lastort_abgetastet(double P, double x_von, double x_bis, double y_F, int proben,
                                const PlbeulSuche* s, PlbeulDurchbiegung* erg);
// The load position of the largest deflection under the load itself on the line y, between x_a and
// x_b [cm], where that deflection rises at x_a and falls at x_b. The stiffness being symmetric, the
// load's own deflection w(x, x) is stationary exactly where the load's deflection line has its
// maximum under the load, the alternating search's fixed point; it is found as the zero of that
// slope by forward substitutions alone. 1 with x_F = x_w and the load solved there; 0 (and NaN) where the
// slope does not fall from positive to negative across the interval.
int plb_Max_unter_Last(double P, double x_a, double x_b, double y, PlbeulDurchbiegung* erg);
void plb_Max_Lastort_xy(double P, double x_F, double y_F, double x_s, double y_s,
                        const PlbeulSuche* s, PlbeulDurchbiegung* erg);
void plb_Max_x_getauscht(double P, double x_F, double y_F, double x_s, double y_s,
                         const PlbeulSuche* s, PlbeulDurchbiegung* erg);
void plb_Max_xy_getauscht(double P, double x_F, double y_F, double x_s, double y_s,
                          const PlbeulSuche* s, PlbeulDurchbiegung* erg);
double plb_Durchbiegung_Mx(double P, double x0, double y0, double x, double y);
double plb_Durchbiegung_My(double P, double x0, double y0, double x, double y);
typedef void (*PlbeulFcn)(int* n, double* x, double* fvec, int* iflag);
void plb_hybrd1(PlbeulFcn fcn, int n, double* x, double* fvec, double xtol, int maxfev,
                double epsfcn, int* nfev, double* wa, int lwa, int* info);
void plb_Leer();
// Forgets the prepared factor and the solved load (tests).
void plb_Last_zuruecksetzen();
// Failed allocations that a function of the plate model met and answered with its own failure
// (an analysis, factorisation or kernel table not made), counted over the process: a caller that
// compares the count before and after tells a calculation short of memory from one that failed
// for its numbers.
long plb_Speicher_gefehlt();
