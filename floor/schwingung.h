#pragma once
// Closed-form relations of the vibration verification of timber floors (EN 1995-1-1, 7.3).
// Units as the callers pass them: lengths in m, bending stiffness EI in N*m^2 per m width, mass in
// kg/m^2, frequencies in Hz. Input a function cannot take (a length, stiffness or mass that is
// no positive finite number; a stiffness across may be 0) gives NaN, which the result panel shows
// as not met.

#include <functional>
#include <limits>
#include <vector>

// Value b of EN 1995-1-1 figure 7.2 for the deflection a [mm/kN]; -1 outside 0.499 <= a < 4.001.
double b_Bild72(double a);

// Continuity factor k_f of a continuous floor from its shortest and longest span: a polynomial fit
// in r = l_min / l_max to the fundamental frequency of the beam continuous over two spans on rigid
// supports, relative to the simply supported l_max. Against the exact two-span beam it lies up to
// 3.2 % below (r about 0.15; 3.0 % at 0.1 and 0.2, 2.0 % at 0.3, 1.1 % at 0.4) and at most 0.4 %
// above (r between 0.88 and 0.99). NaN unless 0 <= l_min <= l_max, l_max positive and finite.
double k_f_Durchlauf(double l_min, double l_max);

// Continuity factor of a floor continuous over any number of spans on rigid supports, relative
// to the simply supported longest span l_max. The beam is cut at intermediate supports into
// pieces of one or two spans; releasing the slope continuity at a cut can only lower the lowest
// frequency (Rayleigh's constraint theorem), so the lowest frequency of the pieces is a lower
// bound of the whole beam's. A single span l gives k_f_Durchlauf(1, 1) (l_max/l)^2, a two-span
// piece its k_f_Durchlauf scaled to l_max; of all cuts the one with the highest bound is taken.
// Two spans so keep k_f_Durchlauf of the two (between 3.2 % below and 0.4 % above the exact
// two-span beam, see above). Fewer than two spans give the default record (k_f 1); a span that is
// no positive finite number gives k_f, k_s and k_T NaN.
struct Durchlauf_Teil {
    double k_f = 1.0;  // factor on the frequency of the simply supported longest span
    double l_a = 0;    // governing piece: its span, or its two spans [m]
    double l_b = 0;    // 0 for a single span
    double k_s = 1.0;  // factor of the piece's shear deformation on its frequency (1: rigid in shear)
    double k_T = 1.0;  // the piece's own continuity factor on its longer span, k_f (l_T / l_max)^2
};
Durchlauf_Teil k_f_Durchlauf_Felder(const double *felder, int anzahl);

// The same for a floor that deforms in shear as well: each piece's frequency is its frequency rigid
// in shear times k_s = schub(l, l_n, k), the factor of its shear with l its longer span, l_n the
// other (0 for a single span) and k its own continuity factor (on the simply supported l); the
// cut with the highest lowest piece is taken, and a piece of any cut still bounds the continuous
// floor's frequency from below.
Durchlauf_Teil k_f_Durchlauf_Felder(const double *felder, int anzahl,
                                    const std::function<double(double l, double l_n, double k)> &schub);

// Fundamental frequency of a simply supported strip, EN 1995-1-1 (7.5).
double f1_Balken(double l, double EI, double m);

// Fundamental frequency of a floor spanning both ways (first Navier mode with no torsion).
double f1_Platte_zweiachsig(double l, double b, double EI_l, double EI_b, double m);

// The floor strip of the first half-wave sin(pi y / B) across, solved by beam elements (to 1e-7
// in bending, within 0.1 % where the web shear governs): a continuous beam over its spans
// (bending stiffness EI and, where the floor deforms in shear, shear stiffness GA along, mass m,
// an elastic foundation c for the stiffness across) on its intermediate support lines, each rigid
// or a spring with a mass per metre. The girder of a line acts under the
// half-wave as the spring EI_g (pi / B)^4, a bedding as its own k; the energies of floor and line
// carry the same B / 2 across, so that every term is per metre. SI units: EI [N m^2/m],
// GA [N/m], c [N/m^3], m [kg/m^2], a line's spring [N/m^2] and mass [kg/m].
struct Streifen_Linie {
    bool starr = true;
    double feder = 0;  // N/m^2
    double masse = 0;  // kg/m
};
struct Streifen {
    std::vector<double> felder;  // m
    double EI = 0, GA = 0, c = 0, m = 0;
    std::vector<Streifen_Linie> linien;  // one per intermediate support
};
struct Streifen_Eigenform {
    double f = 0;  // first frequency [Hz]; NaN (and k_modal too) where the strip cannot be solved
    // Modal mass of the first mode scaled to a largest deflection of 1, the lines' masses
    // included, over that of the simply supported longest span, m l_max / 2.
    double k_modal = 0;
};
// Beam elements on every span (deflection and section rotation at each node, the deflection
// between them the element's exact static one, consistent mass); the lowest eigenvalue by Sturm
// bisection on the banded matrix, its mode by inverse iteration just below it.
Streifen_Eigenform Streifen_Grundschwingung(const Streifen &s);

// The frequency of two spans on a yielding line, never above the rigid line's f_starr (which keeps
// the published continuity factor): f_streifen is the strip's own frequency on the yielding line,
// f_streifen_starr the same strip's on a rigid line. Where the published factor lies below the
// rigid strip, the strip's frequency up to f_starr; where it lies above it (near-equal spans, by up
// to 0.33 %), the strip's frequency scaled by f_starr / f_streifen_starr. Both tend to f_starr as
// the line stiffens and meet where the two rigid frequencies agree, so the result is continuous
// in every input; a stiffer line never lowers it. NaN unless all three are positive finite numbers.
double Frequenz_nachgiebig(double f_streifen, double f_streifen_starr, double f_starr);

// The strip's forced response to a walker: a harmonic unit force at a point x, every mode of the
// strip with the modal damping zeta, the acceleration at the same point; the largest over x and
// over the excitation frequencies f1 (1 - 5 zeta) .. f1 (1 + 5 zeta), a fixed band about the first
// frequency, so that the largest stays continuous as a second mode moves in or out. M* is the
// mass that gives this acceleration in a = F / (2 zeta M*); where the first mode stands alone it
// is that mode's modal mass (to the damped peak's 1 / sqrt(1 - zeta^2) and the other modes' share,
// which adds in quadrature), where two modes lie within the band both resonate and M* falls.
// The modes up to three times the band's upper edge are taken one by one, every higher one with
// its static share (the strip's static flexibility less that of the modes taken).
struct Streifen_Zwang {
    double f = std::numeric_limits<double>::quiet_NaN();           // first frequency [Hz]
    double k = std::numeric_limits<double>::quiet_NaN();           // M* over m l_max / 2
    double k_erste = std::numeric_limits<double>::quiet_NaN();     // the first mode's own ratio
    double x = std::numeric_limits<double>::quiet_NaN();           // load point of the largest response [m]
    double f_anregung = std::numeric_limits<double>::quiet_NaN();  // its excitation frequency [Hz]
    std::vector<double> f_moden;                                   // modes taken one by one [Hz]
};
// Every value NaN (no modes) where the strip cannot be solved, its numbers overflow, or it holds
// more modes up to that limit than can be taken in seconds (their number squared times the
// strip's unknowns above 1e9: some hundreds of spans, or a few spans of a narrow strip on a
// stiff bedding, whose modes crowd within reach of the walker).
Streifen_Zwang Streifen_Zwangsschwingung(const Streifen &s, double zeta);
