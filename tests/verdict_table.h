#pragma once
// One truth table of the overall verdict of a vibration verification, shared by the tests of
// the verification report and of the result panel: both must give the expected verdict for
// every row. The expected values follow from the rules of the two methods, worked out per row
// by hand:
//   EN 1995-1-1, 7.3: f >= f_grenz: stiffness (w <= a_Bild72) and unit impulse velocity
//     (v <= v_grenz; a floor above 40 Hz, marked by v = 999, does not need it);
//     f < f_grenz: heel drop (v_ferse <= v_ferse_grenz) or else acceleration (a <= a_grenz).
//   Research method: f >= f_grenz: stiffness; otherwise f >= 4.5 Hz, a <= a_grenz and stiffness.
//   Both methods: below 4.5 Hz the floor resonates with the first harmonics of walking (about
//   1.6 to 2.4 Hz, their second harmonic up to 4.5 Hz) and is never verified, whatever the heel
//   drop or the acceleration show.
// Equality counts as met; a value that could not be computed (NaN) or is infinite fails its
// criterion.

#include <limits>

namespace verdict_table {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

struct Case {
    const char *name;
    int nachweis;  // 0 EN 1995-1-1, 1 research method
    double f, f_grenz, w, a_Bild72, v, v_grenz, v_ferse, v_ferse_grenz, a, a_grenz;
    int erfuellt;  // expected overall verdict
};

inline const Case cases[] = {
    // name                           m  f      fg   w     aB72 v       vg      vf     vfg    a     ag   ok
    {"EN all met",                    0, 11.6,  8,   0.79, 1.5, 0.0037, 0.0171, 0.2,   0.1,   2.5,  0.7, 1},
    {"EN stiffness fails",            0, 11.6,  8,   1.6,  1.5, 0.0037, 0.0171, 0.05,  0.1,   0.1,  0.7, 0},
    {"EN unit impulse fails",         0, 11.6,  8,   0.79, 1.5, 0.02,   0.0171, 0.05,  0.1,   0.1,  0.7, 0},
    {"EN frequency equal to limit",   0, 8.0,   8,   0.79, 1.5, 0.0037, 0.0171, 0.2,   0.1,   2.5,  0.7, 1},
    {"EN deflection equal to limit",  0, 11.6,  8,   1.5,  1.5, 0.0037, 0.0171, 0.2,   0.1,   2.5,  0.7, 1},
    {"EN low f heel drop met",        0, 6.0,   8,   3.0,  1.5, 0.05,   0.0171, 0.08,  0.1,   2.5,  0.7, 1},
    {"EN low f acceleration met",     0, 6.0,   8,   3.0,  1.5, 0.05,   0.0171, 0.2,   0.1,   0.5,  0.7, 1},
    {"EN low f both fail",            0, 6.0,   8,   0.5,  1.5, 0.001,  0.0171, 0.2,   0.1,   0.8,  0.7, 0},
    {"EN above 40 Hz (v marker 999)", 0, 63.7,  8,   0.03, 1.5, 999,    0.1877, 0,     1.126, 8.0,  0.7, 1},
    {"EN above 40 Hz stiff fails",    0, 63.7,  8,   1.6,  1.5, 999,    0.1877, 0,     1.126, 8.0,  0.7, 0},
    {"EN frequency not computed",     0, NaN,   8,   NaN,  1.5, NaN,    NaN,    NaN,   NaN,   NaN,  0.7, 0},
    {"EN deflection not computed",    0, 11.6,  8,   NaN,  1.5, 0.0037, 0.0171, 0.05,  0.1,   0.1,  0.7, 0},
    // A 12 m CLT plate: 0.941 Hz, a = 0.669 m/s^2 below 0.7, heel drop met too.
    {"EN below 4.5 Hz accel met",     0, 0.941, 8,   13.9, 1.5, 0.05,   0.0171, 0.2,   0.1,   0.669,0.7, 0},
    {"EN below 4.5 Hz heel drop met", 0, 4.49,  8,   0.5,  1.5, 0.001,  0.0171, 0.05,  0.1,   0.1,  0.7, 0},
    {"EN at 4.5 Hz heel drop met",    0, 4.5,   8,   0.5,  1.5, 0.001,  0.0171, 0.05,  0.1,   0.1,  0.7, 1},
    {"EN infinite frequency",         0, Inf,   8,   0.5,  1.5, 0.001,  0.0171, 0.05,  0.1,   0.1,  0.7, 0},
    {"EN infinite deflection",        0, 11.6,  8,   Inf,  1.5, 0.0037, 0.0171, 0.05,  0.1,   0.1,  0.7, 0},
    {"Research all met",              1, 9.0,   8,   0.4,  0.5, 0.1,    0.01,   0.5,   0.1,   2.0,  0.7, 1},
    {"Research stiffness fails",      1, 9.0,   8,   0.6,  0.5, 0.001,  0.01,   0.05,  0.1,   0.1,  0.7, 0},
    {"Research low f accel met",      1, 6.0,   8,   0.4,  0.5, 0.1,    0.01,   0.5,   0.1,   0.5,  0.7, 1},
    {"Research low f accel fails",    1, 6.0,   8,   0.4,  0.5, 0.001,  0.01,   0.05,  0.1,   0.8,  0.7, 0},
    {"Research acceleration at limit",1, 6.0,   6,   0.4,  1.0, 0.1,    0.01,   0.5,   0.1,   0.7,  0.7, 1},
    {"Research below 4.5 Hz",         1, 4.4,   8,   0.1,  0.5, 0.001,  0.01,   0.05,  0.1,   0.1,  0.7, 0},
    {"Research at 4.5 Hz",            1, 4.5,   8,   0.4,  0.5, 0.1,    0.01,   0.5,   0.1,   0.5,  0.7, 1},
    {"Research low f stiff fails",    1, 6.0,   8,   0.6,  0.5, 0.001,  0.01,   0.05,  0.1,   0.5,  0.7, 0},
    {"Research not computed",         1, NaN,   8,   NaN,  0.5, NaN,    NaN,    NaN,   NaN,   NaN,  0.7, 0},
};

// Puts the case's values into a floor's results (a DECK61_Werte or DECK61_DATA).
template <class Werte>
void setzen(Werte &d, const Case &c)
{
    d.nachweis = c.nachweis;
    d.f = c.f;
    d.f_grenz = c.f_grenz;
    d.w = c.w;
    d.a_Bild72 = c.a_Bild72;
    d.v = c.v;
    d.v_grenz = c.v_grenz;
    d.v_ferse = c.v_ferse;
    d.v_ferse_grenz = c.v_ferse_grenz;
    d.a = c.a;
    d.a_grenz = c.a_grenz;
}

}  // namespace verdict_table
