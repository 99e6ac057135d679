#pragma once
// An independent model of a floor for the tests: the floor as a plate of width B, simply supported
// on its long edges, each half-wave sin(n pi y / B) across solved exactly by a beam along the span
// in finite elements (Euler-Bernoulli, Hermite cubics, 64 per span: frequencies converged to 1e-7).
// For the half-wave n the plate's stiffness across acts on the beam as an elastic foundation
// D_y (n pi / B)^4, its torsional term 2H as a tension 2H (n pi / B)^2 (the Levy form of the
// orthotropic plate's energy, Timoshenko & Woinowsky-Krieger, Theory of Plates and Shells, 11.86),
// and an intermediate support line as a point spring EI_g (n pi / B)^4 + k with a point mass m_g
// and a rotational spring GI_t (n pi / B)^2: a line's energies over the width carry the same B / 2
// as the plate's. Its lowest frequency comes from inverse iteration, its point-load deflection
// from w = sum_n (2 / B) sin^2(n pi y_F / B) W_n(x_F) (the plate's Fourier series across).

#include <algorithm>
#include <cmath>
#include <vector>

namespace streifen {

constexpr double kPi = 3.14159265358979323846;

// One intermediate support line of the strip model: rigid, or a girder EI [kNm^2] with a spring
// k [kN/m^2], a mass m [t/m] and a torsional stiffness GI_t [kNm^2], which meets the floor's slope
// along the span with the twist (n pi / B)^2. A line with a hinge carries the spans on either side
// without continuity: each turns on its own.
struct Linie {
    bool starr = true;
    double EI = 0, k = 0, m = 0, GIt = 0;
    bool gelenk = false;
};

inline Linie nachgiebig(double EI, double k, double m, double GIt = 0)
{
    return Linie{false, EI, k, m, GIt, false};
}

inline Linie gelenkig(Linie l)
{
    l.gelenk = true;
    return l;
}

// Dense symmetric positive definite solver (Cholesky, lower triangle in place). The factor's row
// i holds numbers only from the first column where row i of the matrix does (its envelope): the
// sums start there and skip zeros that would change nothing.
struct Cholesky {
    int n = 0;
    std::vector<double> L;
    std::vector<int> erste;   // first column of row i inside the envelope
    std::vector<int> letzte;  // last row whose envelope reaches column i
    bool zerlegen(std::vector<double> A, int groesse);
    std::vector<double> loesen(std::vector<double> b) const;
};

struct Streifenmodell {
    std::vector<double> felder;  // m
    double B = 0;                // floor width [m]
    double Dx = 0, Dy = 0;       // bending stiffness along and across [kNm^2/m]
    double mu = 0;               // mass [t/m^2]
    double GA = 0;               // shear stiffness along [kN/m]; 0: rigid in shear
    double H2 = 0;               // torsional term 2H of the plate [kNm^2/m]
    std::vector<Linie> linien;   // one per intermediate support
    int je_feld = 64;

    // Stiffness and mass of half-wave n across, reduced to the free degrees of freedom.
    struct System {
        int n = 0;
        std::vector<double> K, M;
        std::vector<int> frei;  // free dof -> global dof
        std::vector<double> x;  // node positions
        // Node of a free dof that is a deflection, else -1.
        int knoten_w(int i) const
        {
            const int g = frei[i];
            return g % 2 == 0 && g < 2 * static_cast<int>(x.size()) ? g / 2 : -1;
        }
    };

    System aufbauen(int welle) const;

    // Lowest frequency [Hz] of half-wave n by inverse iteration.
    double frequenz(int welle) const;

    // Modal mass of the lowest mode of half-wave n across, scaled to a largest deflection of 1
    // along the span, over m l_max / 2 (the simply supported longest span's): the strip's mass
    // and its lines' masses, sum of x^T M x over the square of the largest deflection, which is
    // sought between the nodes too on each element's Hermite cubic (200 points an element).
    // Dense inverse iteration with a Rayleigh-quotient shift, so that a close second mode does
    // not hold it up. For strips continuous over their lines (no hinge).
    double modalmassen_verhaeltnis(int welle) const;

    // Every mode of half-wave n across at once: the dense pencil (K, M) reduced with the
    // Cholesky factor of M to a symmetric matrix L^-1 K L^-T, whose eigenvalues the cyclic
    // Jacobi rotations find (Golub & Van Loan, Matrix Computations, 8.5). The modes come back
    // mass-normalised over the free unknowns. The last few strips solved are remembered whole
    // (keyed by every field and the half-wave), as several tests ask for the same strip.
    struct Alle_Moden {
        System s;
        std::vector<double> lambda;              // omega^2
        std::vector<std::vector<double>> phi;   // phi[j][free dof]
    };
    Alle_Moden alle_moden(int welle) const;

    // The forced response to a walker, every mode of half-wave n with the modal damping zeta: a
    // harmonic unit force at x, the acceleration at x, H(x, omega) = sum_j omega^2 phi_j(x)^2 /
    // (omega_j^2 - omega^2 + 2 i zeta omega_j omega); its largest over x (four points an element,
    // then golden sections about the best) and over omega in omega_1 (1 -+ band zeta) (a grid of
    // 200, then golden sections). The modal mass that gives it, M* = 1 / (2 zeta max |H|), over
    // m l_max / 2. Also the largest's place and excitation frequency [Hz].
    struct Zwang {
        double k = NAN, x = NAN, f = NAN;
    };
    Zwang zwangsschwingung(double zeta, double band = 5, int welle = 1) const;

    // Fundamental frequency [Hz]: the lowest over the first half-waves across.
    double grundfrequenz() const;

    // Deflection [m/kN] of half-wave n at each node under a unit load at that node (the diagonal
    // of its flexibility; NaN at a support).
    std::vector<double> eigennachgiebigkeit(int welle) const;

    // Largest deflection [mm] under 1 kN at (x, y_F), the load standing where it is measured,
    // over the nodes with x_von < x < x_bis, half-waves 1 to wellen across.
    double w_max(double y_F, int wellen, double x_von, double x_bis) const;

    // Deflection [mm] at the load point under 1 kN at (x_F, y_F), x_F on a node.
    double durchbiegung(double x_F, double y_F, int wellen) const;

private:
    Alle_Moden alle_moden_loesen(int welle) const;
};

}  // namespace streifen
