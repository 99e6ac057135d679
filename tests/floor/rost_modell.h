#pragma once
// An own model of a narrow beam floor for the tests: a grillage of n joists at the spacing e,
// Timoshenko beams (bending EI with the screed's share along, the web's shear GA), simply supported
// at the ends; the layer across a beam of bending stiffness D_y per unit length of the span,
// continuous over the joists, free beyond the outer ones. Along the span every sine term
// sin(m pi x / L) is solved exactly: each joist is a spring k_m = EI q^4 / (1 + EI q^2 / GA),
// q = m pi / L, and the layer a continuous beam over those springs (Timoshenko & Woinowsky-Krieger,
// Theory of Plates and Shells, the Levy form of a plate strip without stiffness along). Two spans:
// the floor over the whole length L with the middle line as unknown reactions at each joist
// (flexibility method), rigid or yielding. Compiled with the other reference models, optimised:
// its series of thousands of terms were most of the narrow-floor tests' time.

#include <array>
#include <vector>

namespace rost {

struct Rost {
    int n = 1;           // joists
    double e = 0.625;    // spacing [m]
    double EI = 0;       // per joist [kNm^2]
    double GA = 0;       // per joist [kN]; 0: rigid in shear
    double Dy = 0;       // layer across [kNm^2/m]
    double L = 0;        // length of the series [m]: the whole floor
    // Sine terms along: the shear part's tail beyond them, (2 / L) sum 1 / (GA q^2) over m > M at
    // mid-span, is L / (pi^2 GA M), below 1e-4 of a joist's shear deflection.
    int terme = 4000;
    // The line at x_s yields: a girder of this EI [kNm^2] across the grillage's width n e, simply
    // supported at its ends, the joists on it at (p + 1/2) e; or a bedding k [kN/m^2] under each
    // joist over its spacing. 0: rigid.
    double EI_traeger = 0;
    double k_bettung = 0;

    // The line's deflection at joist a under a unit reaction at joist b [m/kN].
    double linie(int a, int b) const;
    // Flexibility of term m between the joists' deflections [m/kN per unit of the term's load]:
    // n x n, row-major.
    std::vector<double> nachgiebigkeit(int m) const;
    // The flexibilities of term m, worked out once per grillage.
    const std::vector<double> &term(int m) const;
    // Deflection [mm] under 1 kN at (x_F, joist j) there; with a line at x_s (> 0) under every
    // joist.
    double w(double x_F, int j, double x_s) const;
    // The largest deflection with the load on a middle joist: at mid-span of one span, over the
    // first span of two (the line at L / 2) on a grid of 2 cm over 0.4 - 0.5 l, where its worst place lies.
    double w_max(int felder) const;

    mutable std::vector<std::vector<double>> F_m;
    mutable std::array<double, 7> F_fuer{};
};

}  // namespace rost
