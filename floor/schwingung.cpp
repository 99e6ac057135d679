#include "floor/schwingung.h"
#include "floor/brent_nullstelle.h"
#include "floor/goldener_schnitt.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Pi/2 as the verification has always printed it: twelve decimals.
constexpr double kHalfPi = 1.570796326795;

}  // namespace

double b_Bild72(double a)
{
    if (a < 0.499)
        return -1.0;
    if (a < 1.0)
        return 150.0 - (a - 0.5) * 30.0 * 2.0;
    if (a < 2.0)
        return 120.0 - (a - 1.0) * 40.0;
    if (a < 4.001)
        return 80.0 - (a - 2.0) * 30.0 * 0.5;
    return -1.0;
}

double k_f_Durchlauf(double l_min, double l_max)
{
    if (!(l_min >= 0) || !(l_max >= l_min) || !(l_max > 0) || !std::isfinite(l_max))
        return std::numeric_limits<double>::quiet_NaN();
    const double r = l_min / l_max;
    const double r2 = r * r;
    const double r3 = r2 * r;
    const double r4 = r3 * r;
    const double r5 = r4 * r;
    return 1.55743 - 1.763639 * r + 5.954181 * r2 - 11.35562 * r3 + 10.29283 * r4 - 3.685897 * r5;
}

Durchlauf_Teil k_f_Durchlauf_Felder(const double *felder, int anzahl)
{
    return k_f_Durchlauf_Felder(felder, anzahl, [](double, double, double) { return 1.0; });
}

Durchlauf_Teil k_f_Durchlauf_Felder(const double *felder, int anzahl,
                                    const std::function<double(double l, double l_n, double k)> &schub)
{
    Durchlauf_Teil ergebnis;
    if (!felder || anzahl < 2)
        return ergebnis;
    for (int i = 0; i < anzahl; ++i)
        if (!(felder[i] > 0) || !std::isfinite(felder[i])) {
            ergebnis.k_f = ergebnis.k_s = ergebnis.k_T = std::numeric_limits<double>::quiet_NaN();
            return ergebnis;
        }
    double l_max = felder[0];
    for (int i = 1; i < anzahl; ++i)
        l_max = std::max(l_max, felder[i]);
    // A span cut out alone vibrates as simply supported; it takes the factor's own value at equal
    // spans (0.999285), so that two spans give the factor itself and n equal spans give two's.
    const double k_gleich = k_f_Durchlauf(1.0, 1.0);
    const auto einfeld = [&](double l) {
        Durchlauf_Teil t{k_gleich * (l_max / l) * (l_max / l), l, 0.0, schub(l, 0.0, k_gleich), k_gleich};
        return t;
    };
    const auto zweifeld = [&](double a, double b) {
        const double gross = std::max(a, b), klein = std::min(a, b);
        const double k = k_f_Durchlauf(klein, gross);
        Durchlauf_Teil t{k * (l_max / gross) * (l_max / gross), a, b, schub(gross, klein, k), k};
        return t;
    };
    // The frequency of a piece relative to the simply supported longest span rigid in shear.
    const auto wert = [](const Durchlauf_Teil &t) { return t.k_f * t.k_s; };
    // best[i]: highest bound over the cuts of the first i spans, with its governing piece.
    std::vector<Durchlauf_Teil> best(static_cast<size_t>(anzahl) + 1);
    best[0].k_f = std::numeric_limits<double>::infinity();
    for (int i = 1; i <= anzahl; ++i) {
        Durchlauf_Teil einzeln = best[i - 1];
        const Durchlauf_Teil e = einfeld(felder[i - 1]);
        if (wert(e) < wert(einzeln))
            einzeln = e;
        best[i] = einzeln;
        if (i >= 2) {
            Durchlauf_Teil paar = best[i - 2];
            const Durchlauf_Teil z = zweifeld(felder[i - 2], felder[i - 1]);
            if (wert(z) < wert(paar))
                paar = z;
            if (wert(paar) >= wert(best[i]))
                best[i] = paar;
        }
    }
    return best[anzahl];
}

namespace {
bool positiv(double x) { return x > 0 && std::isfinite(x); }
}  // namespace

double f1_Balken(double l, double EI, double m)
{
    if (!positiv(l) || !(EI >= 0) || !std::isfinite(EI) || !positiv(m))
        return std::numeric_limits<double>::quiet_NaN();
    return kHalfPi / (l * l) * std::sqrt(EI / m);
}

double f1_Platte_zweiachsig(double l, double b, double EI_l, double EI_b, double m)
{
    if (!positiv(l) || !positiv(b) || !positiv(EI_l) || !(EI_b >= 0) || !std::isfinite(EI_b) || !positiv(m))
        return std::numeric_limits<double>::quiet_NaN();
    const double l4 = l * l * l * l;
    const double b4 = b * b * b * b;
    return kHalfPi / (l * l) * std::sqrt(EI_l / m) * std::sqrt(1.0 + EI_b * (l4 / b4) / EI_l);
}


namespace {

// A symmetric band matrix of half-bandwidth 3 (a beam's deflection and rotation at each node), its
// lower band stored row by row.
constexpr int kBand = 3;

struct Bandmatrix {
    int n = 0;
    std::vector<double> a;  // a[i * (kBand + 1) + (i - j)] = A(i, j), i - kBand <= j <= i
    explicit Bandmatrix(int groesse) : n(groesse), a(static_cast<size_t>(groesse) * (kBand + 1), 0.0) {}
    double &at(int i, int j) { return a[static_cast<size_t>(i) * (kBand + 1) + static_cast<size_t>(i - j)]; }
    double get(int i, int j) const
    {
        if (i < j)
            std::swap(i, j);
        return i - j > kBand ? 0.0 : a[static_cast<size_t>(i) * (kBand + 1) + static_cast<size_t>(i - j)];
    }
    std::vector<double> mal(const std::vector<double> &x) const
    {
        std::vector<double> y(static_cast<size_t>(n), 0.0);
        for (int i = 0; i < n; ++i)
            for (int j = std::max(0, i - kBand); j <= i; ++j) {
                const double v = a[static_cast<size_t>(i) * (kBand + 1) + static_cast<size_t>(i - j)];
                y[static_cast<size_t>(i)] += v * x[static_cast<size_t>(j)];
                if (j != i)
                    y[static_cast<size_t>(j)] += v * x[static_cast<size_t>(i)];
            }
        return y;
    }
};

double skalar(const std::vector<double> &a, const std::vector<double> &b)
{
    double s = 0;
    for (size_t i = 0; i < a.size(); ++i)
        s += a[i] * b[i];
    return s;
}

// L D L^T of K - lambda M in band form; the number of negative pivots is the number of
// eigenvalues below lambda (Sylvester's law of inertia). The band is indexed directly (row i holds
// columns i - kBand .. i at i (kBand + 1) + (i - j)).
struct Band_LDL {
    Bandmatrix L;
    std::vector<double> D;
    int negativ = 0;
    Band_LDL(const Bandmatrix &K, const Bandmatrix &M, double lambda) : L(K.n), D(static_cast<size_t>(K.n), 0.0)
    {
        const int n = K.n;
        constexpr size_t w = kBand + 1;
        const double *k = K.a.data(), *m = M.a.data();
        double *l = L.a.data(), *d = D.data();
        for (int i = 0; i < n; ++i) {
            const int anfang = std::max(0, i - kBand);
            const size_t zi = static_cast<size_t>(i) * w;
            for (int j = anfang; j <= i; ++j) {
                const size_t zj = static_cast<size_t>(j) * w;
                double s = k[zi + static_cast<size_t>(i - j)] - lambda * m[zi + static_cast<size_t>(i - j)];
                for (int q = anfang; q < j; ++q)
                    s -= l[zi + static_cast<size_t>(i - q)] * d[q] * l[zj + static_cast<size_t>(j - q)];
                if (j < i) {
                    l[zi + static_cast<size_t>(i - j)] = s / d[j];
                } else {
                    if (s == 0.0)
                        s = 1e-300;
                    d[i] = s;
                    l[zi] = 1.0;
                    if (s < 0)
                        ++negativ;
                }
            }
        }
    }
    std::vector<double> loesen(std::vector<double> b) const
    {
        loesen_in(b, 0, 0);
        return b;
    }
    // Solves in place. The entries of b before `ab` are zero, so that the forward substitution may
    // start there (it gives zeros before it); the back substitution stops at `bis`, the entries
    // below it being left unfinished.
    void loesen_in(std::vector<double> &b, int ab, int bis) const
    {
        const int n = L.n;
        constexpr size_t w = kBand + 1;
        const double *l = L.a.data();
        double *x = b.data();
        for (int i = ab; i < n; ++i) {
            const size_t zi = static_cast<size_t>(i) * w;
            for (int q = std::max(0, i - kBand); q < i; ++q)
                x[i] -= l[zi + static_cast<size_t>(i - q)] * x[q];
        }
        for (int i = 0; i < n; ++i)
            x[i] /= D[static_cast<size_t>(i)];
        for (int i = n - 1; i >= bis; --i)
            for (int q = i + 1; q <= std::min(n - 1, i + kBand); ++q)
                x[i] -= l[static_cast<size_t>(q) * w + static_cast<size_t>(q - i)] * x[q];
    }
};

// Elements per span: frequencies and modal masses converged far below the printed digits (the
// elements converge with h^4 in bending). Where the web's shear governs, an element's deflection is
// nearly linear and converges with h^2 only: twice as many keep a strip of I-joists within 1e-5 of
// the exact Timoshenko strip's frequency and 5e-5 of its modal mass.
constexpr int kElementeJeFeld = 48;
constexpr int kElementeJeFeldSchub = 96;
constexpr double PI = 3.14159265358979323846;

// The deflection inside an element of length h, w(xi) = sum_p b_p xi^p with xi = x / h, from its
// four unknowns: deflection and section rotation at each end. The rotation is an unknown of its
// own, not the slope of w: with phi = 12 EI / (GA h^2) the deflection is the element's exact
// static one (constant shear force, w' = rotation + shear strain), so that the consistent mass
// and the deflection between the nodes belong to the same field as the stiffness. phi = 0 gives
// the Hermite cubics of a beam rigid in shear.
struct Elementform {
    double c[4][4] = {};  // c[p][k]: b_p for a unit value of unknown k (w1, rotation 1, w2, rotation 2)

    Elementform(double h, double phi)
    {
        for (int k = 0; k < 4; ++k) {
            const double w1 = k == 0, t1 = k == 1 ? h : 0, w2 = k == 2, t2 = k == 3 ? h : 0;
            const double b3 = (t1 + t2 - 2 * (w2 - w1)) / (1 + phi);
            const double b1 = t1 - 0.5 * phi * b3;
            c[0][k] = w1;
            c[1][k] = b1;
            c[2][k] = w2 - w1 - b1 - b3;
            c[3][k] = b3;
        }
    }
    // Integral over the element of N_i N_j, over h.
    double masse(int i, int j) const
    {
        double s = 0;
        for (int p = 0; p < 4; ++p)
            for (int q = 0; q < 4; ++q)
                s += c[p][i] * c[q][j] / (p + q + 1);
        return s;
    }
    // The four shape functions at xi.
    void werte(double xi, double N[4]) const
    {
        for (int k = 0; k < 4; ++k)
            N[k] = c[0][k] + xi * (c[1][k] + xi * (c[2][k] + xi * c[3][k]));
    }
};

// The assembled strip: stiffness and mass in band form, held deflections as unit rows of K (no
// eigenvalue below any positive lambda), and each element's place and shape.
struct Streifen_System {
    bool gueltig = false;
    int n = 0;
    Bandmatrix K{0}, M{0};
    std::vector<bool> gesperrt;
    std::vector<double> x0;              // element starts [m]
    std::vector<double> h;               // element lengths [m]
    std::vector<Elementform> form;       // element shapes
    double l_max = 0, laenge = 0;

    int elemente() const { return static_cast<int>(h.size()); }
    // The element's share of a vector of unknowns, 0 where held.
    void knoten(const std::vector<double> &x, int e, double d[4]) const
    {
        for (int k = 0; k < 4; ++k) {
            const int i = 2 * e + k;
            d[k] = gesperrt[static_cast<size_t>(i)] ? 0.0 : x[static_cast<size_t>(i)];
        }
    }
    // Shape values at xi of element e, 0 for held unknowns.
    void formwerte(int e, double xi, double N[4]) const
    {
        form[static_cast<size_t>(e)].werte(xi, N);
        for (int k = 0; k < 4; ++k)
            if (gesperrt[static_cast<size_t>(2 * e + k)])
                N[k] = 0;
    }
    double w(const std::vector<double> &x, int e, double xi) const
    {
        double d[4], N[4];
        knoten(x, e, d);
        form[static_cast<size_t>(e)].werte(xi, N);
        return N[0] * d[0] + N[1] * d[1] + N[2] * d[2] + N[3] * d[3];
    }
    // Element and local coordinate of a point x along the strip.
    void finde(double x, int &e, double &xi) const
    {
        e = static_cast<int>(std::upper_bound(x0.begin(), x0.end(), x) - x0.begin()) - 1;
        e = std::max(0, std::min(e, elemente() - 1));
        xi = std::max(0.0, std::min(1.0, (x - x0[static_cast<size_t>(e)]) / h[static_cast<size_t>(e)]));
    }
};

Streifen_System aufbauen(const Streifen &s)
{
    Streifen_System sys;
    const int felder = static_cast<int>(s.felder.size());
    if (felder < 1 || !(s.EI > 0) || !(s.m > 0) || !(s.c >= 0) || !(s.GA >= 0) || !std::isfinite(s.EI) ||
        !std::isfinite(s.m) || !std::isfinite(s.c) || !std::isfinite(s.GA) ||
        static_cast<int>(s.linien.size()) < felder - 1)
        return sys;
    for (double l : s.felder) {
        if (!(l > 0) || !std::isfinite(l))
            return sys;
        sys.l_max = std::max(sys.l_max, l);
    }
    for (int i = 0; i + 1 < felder; ++i) {
        const Streifen_Linie &li = s.linien[static_cast<size_t>(i)];
        if (!li.starr && (!(li.feder >= 0) || !(li.masse >= 0) || !std::isfinite(li.feder) || !std::isfinite(li.masse)))
            return sys;
    }

    const int je_feld = s.GA > 0 ? kElementeJeFeldSchub : kElementeJeFeld;
    const int knoten = felder * je_feld + 1;
    const int n = 2 * knoten;
    sys.n = n;
    sys.K = Bandmatrix(n);
    sys.M = Bandmatrix(n);
    sys.gesperrt.assign(static_cast<size_t>(n), false);
    sys.gesperrt[0] = true;
    int k0 = 0;
    double x = 0;
    for (int f = 0; f < felder; ++f) {
        const double h = s.felder[static_cast<size_t>(f)] / je_feld;
        // Shear-flexible element exact in statics: phi = 12 EI / (GA h^2).
        const double phi = s.GA > 0 ? 12.0 * s.EI / (s.GA * h * h) : 0.0;
        const double kb[4][4] = {{12, 6 * h, -12, 6 * h},
                                 {6 * h, (4 + phi) * h * h, -6 * h, (2 - phi) * h * h},
                                 {-12, -6 * h, 12, -6 * h},
                                 {6 * h, (2 - phi) * h * h, -6 * h, (4 + phi) * h * h}};
        const Elementform form(h, phi);
        for (int e = 0; e < je_feld; ++e, ++k0) {
            sys.x0.push_back(x);
            sys.h.push_back(h);
            sys.form.push_back(form);
            x += h;
            const int d0 = 2 * k0;
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j <= i; ++j) {
                    const double mij = h * form.masse(i, j);
                    sys.K.at(d0 + i, d0 + j) += s.EI / (h * h * h * (1 + phi)) * kb[i][j] + s.c * mij;
                    sys.M.at(d0 + i, d0 + j) += s.m * mij;
                }
        }
        const int w = 2 * k0;  // deflection at the end of span f
        if (f + 1 == felder || s.linien[static_cast<size_t>(f)].starr) {
            sys.gesperrt[static_cast<size_t>(w)] = true;
        } else {
            sys.K.at(w, w) += s.linien[static_cast<size_t>(f)].feder;
            sys.M.at(w, w) += s.linien[static_cast<size_t>(f)].masse;
        }
    }
    sys.laenge = x;
    for (int i = 0; i < n; ++i) {
        if (!sys.gesperrt[static_cast<size_t>(i)])
            continue;
        for (int j = std::max(0, i - kBand); j <= std::min(n - 1, i + kBand); ++j) {
            const int a = std::max(i, j), b = std::min(i, j);
            sys.K.at(a, b) = 0;
            sys.M.at(a, b) = 0;
        }
        sys.K.at(i, i) = 1;
    }
    sys.gueltig = true;
    return sys;
}

// A shift of K - lambda M with what its L D L^T tells: the count of eigenvalues below lambda (the
// negative pivots) and the determinant, the product of the pivots, as mantissa * 2^exponent (it
// spans far more than a double's range).
struct Verschiebung {
    double lambda = 0;
    int unter = 0;
    double mantisse = 1;
    int exponent = 0;
    // The determinant scaled by 2^-bezug.
    double det(int bezug) const { return std::ldexp(mantisse, exponent - bezug); }
};

// Band_LDL's factorisation at lambda with the same sums, keeping only the rows that the next rows
// reach.
Verschiebung verschiebung(const Streifen_System &sys, double lambda)
{
    constexpr int w = kBand + 1;
    const int n = sys.K.n;
    const double *k = sys.K.a.data(), *m = sys.M.a.data();
    double l[w][w] = {}, d[w] = {};  // row i of L and its pivot at slot i % w
    Verschiebung v;
    v.lambda = lambda;
    double produkt = 1;
    int exponent = 0;
    for (int i = 0; i < n; ++i) {
        const int anfang = std::max(0, i - kBand);
        const size_t zi = static_cast<size_t>(i) * w;
        double *li = l[i % w];
        for (int j = anfang; j <= i; ++j) {
            const double *lj = l[j % w];
            double s = k[zi + static_cast<size_t>(i - j)] - lambda * m[zi + static_cast<size_t>(i - j)];
            for (int q = anfang; q < j; ++q)
                s -= li[i - q] * d[q % w] * lj[j - q];
            if (j < i) {
                li[i - j] = s / d[j % w];
            } else {
                if (s == 0.0)
                    s = 1e-300;
                d[i % w] = s;
                li[0] = 1.0;
                if (s < 0)
                    ++v.unter;
                // the product kept within 2^-800 .. 2^800, its exponent taken out only then
                int e;
                if (std::fabs(s) >= 0x1p-400 && std::fabs(s) <= 0x1p400) {
                    produkt *= s;
                } else {
                    produkt *= std::frexp(s, &e);
                    exponent += e;
                }
                if (!(std::fabs(produkt) >= 0x1p-400 && std::fabs(produkt) <= 0x1p400)) {
                    produkt = std::frexp(produkt, &e);
                    exponent += e;
                }
            }
        }
    }
    v.mantisse = std::frexp(produkt, &v.exponent);
    v.exponent += exponent;
    return v;
}

// The shifts taken so far on one strip: each brackets every eigenvalue, so that the search for one
// starts where the searches for the others have left it.
struct Spektrum {
    const Streifen_System &sys;
    std::vector<Verschiebung> genommen;

    explicit Spektrum(const Streifen_System &s) : sys(s) {}
    const Verschiebung &nehmen(double lambda)
    {
        genommen.push_back(verschiebung(sys, lambda));
        return genommen.back();
    }
    // The closest shifts above untergrenze with fewer than index eigenvalues below them and with
    // at least index. Without a shift below, untergrenze stands for one (its count not taken).
    bool klammer(int index, double untergrenze, Verschiebung &unten, Verschiebung &oben) const
    {
        unten = Verschiebung{};
        unten.lambda = untergrenze;
        unten.unter = -1;
        bool o = false;
        for (const Verschiebung &v : genommen) {
            if (!(v.lambda > untergrenze))
                continue;
            if (v.unter < index) {
                if (v.lambda > unten.lambda)
                    unten = v;
            } else if (!o || v.lambda < oben.lambda) {
                oben = v;
                o = true;
            }
        }
        return o;
    }

    // The index-th eigenvalue (1 the lowest) above untergrenze to the relative width genau: halving
    // the bracket while it holds more than this eigenvalue, and where it holds this one alone,
    // Brent's zero of the determinant, which changes its sign there and nowhere else in the bracket
    // (its sign is that of the count). NaN without a shift above it.
    double eigenwert(int index, double untergrenze, double genau)
    {
        Verschiebung unten, oben;
        for (int schritt = 0; schritt < 200; ++schritt) {
            if (!klammer(index, untergrenze, unten, oben))
                return std::numeric_limits<double>::quiet_NaN();
            if (!(oben.lambda - unten.lambda > genau * oben.lambda))
                return 0.5 * (unten.lambda + oben.lambda);
            if (unten.unter == index - 1 && oben.unter == index) {
                const int bezug = unten.exponent;
                const auto det = [&](double lambda) { return nehmen(lambda).det(bezug); };
                const double fu = unten.det(bezug), fo = oben.det(bezug);
                if ((fu > 0) != (fo > 0) && std::isfinite(fu) && std::isfinite(fo) && fu != 0 && fo != 0) {
                    int schritte = 0;
                    double gegenueber = unten.lambda;
                    const double b = brent_nullstelle(det, unten.lambda, oben.lambda, fu, fo,
                                                      genau * oben.lambda, &schritte, &gegenueber);
                    return 0.5 * (b + gegenueber);
                }
            }
            nehmen(0.5 * (unten.lambda + oben.lambda));
        }
        klammer(index, untergrenze, unten, oben);
        return 0.5 * (unten.lambda + oben.lambda);
    }

    // The lowest eigenvalue, NaN where none is found.
    double erster(double schaetzung)
    {
        double oben = schaetzung;
        for (int i = 0; i < 200 && nehmen(oben).unter < 1; ++i)
            oben *= 4;
        if (genommen.back().unter < 1)
            return std::numeric_limits<double>::quiet_NaN();
        return eigenwert(1, 0, 1e-14);
    }
};

// x less its share of each mode before it, one after the other (modified Gram-Schmidt:
// a_k = (M phi_k)^T x of x already freed of the modes before k). Each subtraction runs in one pass
// with the next mode's product, the same sums in the same order: with hundreds of modes these
// passes over x were most of a strip's time.
void gegen_vorige_orthogonal(std::vector<double> &x, const std::vector<std::vector<double>> &vorige,
                             const std::vector<std::vector<double>> &M_vorige)
{
    const size_t n = x.size();
    double *xi = x.data();
    const double *phi = nullptr;
    double a = 0;
    for (size_t k = 0; k < vorige.size(); ++k) {
        const double *mphi = M_vorige[k].data();
        double s = 0;
        if (phi) {
            for (size_t i = 0; i < n; ++i) {
                xi[i] -= a * phi[i];
                s += mphi[i] * xi[i];
            }
        } else {
            for (size_t i = 0; i < n; ++i)
                s += mphi[i] * xi[i];
        }
        a = s;
        phi = vorige[k].data();
    }
    if (phi)
        for (size_t i = 0; i < n; ++i)
            xi[i] -= a * phi[i];
}

// The mode of an eigenvalue by inverse iteration just below it, kept M-orthogonal to the modes
// already found (so that a close pair splits cleanly); normalised to a modal mass of 1.
// M_vorige holds M times each of them (M is symmetric: phi^T M x = (M phi)^T x).
std::vector<double> eigenform(const Streifen_System &sys, double verschiebung,
                              const std::vector<std::vector<double>> &vorige,
                              const std::vector<std::vector<double>> &M_vorige)
{
    const Band_LDL zerlegt(sys.K, sys.M, verschiebung);
    std::vector<double> x(static_cast<size_t>(sys.n));
    for (int i = 0; i < sys.n; ++i)
        x[static_cast<size_t>(i)] = sys.gesperrt[static_cast<size_t>(i)] ? 0.0 : 1.0 + 0.3 * std::sin(0.7 * i + 0.1);
    for (int iter = 0; iter < 8; ++iter) {
        x = zerlegt.loesen(sys.M.mal(x));
        for (int i = 0; i < sys.n; ++i)
            if (sys.gesperrt[static_cast<size_t>(i)])
                x[static_cast<size_t>(i)] = 0;
        gegen_vorige_orthogonal(x, vorige, M_vorige);
        const double norm = std::sqrt(skalar(x, sys.M.mal(x)));
        for (double &v : x)
            v /= norm;
    }
    return x;
}

// Largest deflection of a vector of unknowns along the strip, between the nodes too: each
// element's cubic at its turning points.
double groesste_auslenkung(const Streifen_System &sys, const std::vector<double> &x)
{
    double w_max = 0;
    for (int e = 0; e < sys.elemente(); ++e) {
        const Elementform &fo = sys.form[static_cast<size_t>(e)];
        double d[4];
        sys.knoten(x, e, d);
        double b[4] = {0, 0, 0, 0};
        for (int p = 0; p < 4; ++p)
            for (int k = 0; k < 4; ++k)
                b[p] += fo.c[p][k] * d[k];
        const auto wert = [&](double xi) { return std::fabs(b[0] + xi * (b[1] + xi * (b[2] + xi * b[3]))); };
        w_max = std::max({w_max, wert(0), wert(1)});
        // b1 + 2 b2 xi + 3 b3 xi^2 = 0
        if (std::fabs(b[3]) > 1e-300) {
            const double disk = 4 * b[2] * b[2] - 12 * b[3] * b[1];
            if (disk >= 0)
                for (double sg : {-1.0, 1.0}) {
                    const double xi = (-2 * b[2] + sg * std::sqrt(disk)) / (6 * b[3]);
                    if (xi > 0 && xi < 1)
                        w_max = std::max(w_max, wert(xi));
                }
        } else if (std::fabs(b[2]) > 1e-300) {
            const double xi = -b[1] / (2 * b[2]);
            if (xi > 0 && xi < 1)
                w_max = std::max(w_max, wert(xi));
        }
    }
    return w_max;
}

// Modal-mass ratio of a mass-normalised mode: 1 / w_max^2 over m l_max / 2.
double modalmassen_verhaeltnis(const Streifen_System &sys, const std::vector<double> &phi, double m)
{
    const double w_max = groesste_auslenkung(sys, phi);
    return 1.0 / (w_max * w_max) / (m * sys.l_max / 2);
}

// The driving-point response of the strip at one point: each mode taken one by one with its
// share phi(x)^2 (mass-normalised), and the static share of every higher mode.
struct Punkt_Antwort {
    std::vector<double> anteil;
    double rest = 0;
};

// The modes' damping terms 2 zeta omega_j, taken once for every excitation frequency.
std::vector<double> daempfungsglieder(const std::vector<double> &lambda, double zeta)
{
    std::vector<double> c(lambda.size());
    for (size_t j = 0; j < lambda.size(); ++j)
        c[j] = 2 * zeta * std::sqrt(lambda[j]);
    return c;
}

// Acceleration per unit force [1/kg] at the load point under the excitation omega, every mode
// with the modal damping zeta (its terms 2 zeta omega_j in daempfung).
double beschleunigung(const Punkt_Antwort &p, const std::vector<double> &lambda, const std::vector<double> &daempfung,
                      double omega)
{
    double re = p.rest, im = 0;
    const double w2 = omega * omega;
    for (size_t j = 0; j < lambda.size(); ++j) {
        const double a = lambda[j] - w2, b = daempfung[j] * omega;
        const double nenner = a * a + b * b;
        re += p.anteil[j] * a / nenner;
        im -= p.anteil[j] * b / nenner;
    }
    // a plain square root in place of hypot: the response lies far from overflow and underflow,
    // and hypot's care cost a twentieth of a three-span floor's whole plate model
    return w2 * std::sqrt(re * re + im * im);
}

// Largest of a function over [a, b]: a grid of the given points, then golden sections about the
// best point. Returns the value; arg gets its place.
template <class F>
double groesstes(const F &fn, double a, double b, int punkte, double &arg)
{
    double bester = -1, x_best = a;
    for (int i = 0; i <= punkte; ++i) {
        const double x = a + (b - a) * i / punkte;
        const double v = fn(x);
        if (v > bester) {
            bester = v;
            x_best = x;
        }
    }
    const double lo = std::max(a, x_best - (b - a) / punkte), hi = std::min(b, x_best + (b - a) / punkte);
    const double x = goldener_schnitt(fn, lo, hi, 1e-13 * (std::fabs(lo) + std::fabs(hi)));
    const double v = fn(x);
    if (v > bester) {
        bester = v;
        x_best = x;
    }
    arg = x_best;
    return bester;
}

// Modes taken one by one: those up to this multiple of the excitation band's upper edge (their
// response there differs from their static share by more than a tenth); the higher ones enter
// with their static share.
constexpr double kModenBis = 3.0;
// Excitation band about the first frequency: f1 (1 +- kBandBreite zeta).
constexpr double kBandBreite = 5.0;
// The work of taking the modes one by one grows with their number squared times the strip's
// unknowns (each mode kept orthogonal to every one before it; their memory with their number
// times the unknowns): up to this, some ten seconds and some ten MB (a hundred spans on a stiff
// bedding, 300 modes of 9 600 unknowns, 8.6e8: 9 s; two hundred spans without one, 200 modes of
// 19 200). A strip that needs more is refused.
constexpr double kModenArbeitHoechstens = 1e9;

}  // namespace

Streifen_Eigenform Streifen_Grundschwingung(const Streifen &s)
{
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    Streifen_Eigenform ergebnis{NaN, NaN};
    const Streifen_System sys = aufbauen(s);
    if (!sys.gueltig)
        return ergebnis;
    Spektrum spektrum(sys);
    const double lambda = spektrum.erster(std::pow(PI / sys.l_max, 4) * s.EI / s.m + s.c / s.m);
    if (!std::isfinite(lambda))
        return ergebnis;
    const std::vector<double> phi = eigenform(sys, lambda * (1 - 1e-9), {}, {});
    const double f = std::sqrt(lambda) / (2 * PI), k = modalmassen_verhaeltnis(sys, phi, s.m);
    if (positiv(f) && positiv(k))  // else numbers beyond any floor's: not solved
        ergebnis = {f, k};
    return ergebnis;
}

double Frequenz_nachgiebig(double f_streifen, double f_streifen_starr, double f_starr)
{
    if (!positiv(f_streifen) || !positiv(f_streifen_starr) || !positiv(f_starr))
        return std::numeric_limits<double>::quiet_NaN();
    const double verhaeltnis = f_starr / f_streifen_starr;
    return verhaeltnis <= 1 ? std::min(f_streifen, f_starr) : f_streifen * verhaeltnis;
}

Streifen_Zwang Streifen_Zwangsschwingung(const Streifen &s, double zeta)
{
    Streifen_Zwang ergebnis;
    const Streifen_System sys = aufbauen(s);
    if (!sys.gueltig || !(zeta > 0) || !std::isfinite(zeta))
        return ergebnis;
    Spektrum spektrum(sys);
    const double lambda1 = spektrum.erster(std::pow(PI / sys.l_max, 4) * s.EI / s.m + s.c / s.m);
    if (!std::isfinite(lambda1))
        return ergebnis;
    const double omega1 = std::sqrt(lambda1);
    const double omega_unten = omega1 * std::max(0.1, 1 - kBandBreite * zeta);
    const double omega_oben = omega1 * (1 + kBandBreite * zeta);
    const double lambda_grenze = std::pow(kModenBis * omega_oben, 2);

    // The modes up to the limit, each bracketed by counts and inverse iteration (Rayleigh quotient).
    // All of them: a mode left out within the band would make the response too high or too low.
    const int anzahl = std::max(1, spektrum.nehmen(lambda_grenze).unter);
    if (static_cast<double>(anzahl) * anzahl * sys.n > kModenArbeitHoechstens)
        return ergebnis;
    std::vector<double> lambda;
    std::vector<std::vector<double>> moden, M_moden;
    double unten = 0;
    for (int i = 1; i <= anzahl; ++i) {
        const double li = i == 1 ? lambda1 : spektrum.eigenwert(i, unten, 1e-10);
        std::vector<double> phi = eigenform(sys, li * (1 - 1e-8), moden, M_moden);
        const double rayleigh = skalar(phi, sys.K.mal(phi));
        lambda.push_back(i == 1 ? li : rayleigh);
        M_moden.push_back(sys.M.mal(phi));
        moden.push_back(std::move(phi));
        unten = li;
    }

    // The static flexibility's blocks of each element (K^-1 over its four unknowns): the band of
    // K^-1 alone, from K = L D L^T by K^-1 = D^-1 L^-1 + (I - L^T) K^-1, row by row from the last
    // up: z_ij = delta_ij / d_i - sum over k = i + 1 .. i + kBand of l_ki z_kj for i <= j <= i + kBand,
    // where every z_kj needed lies within the band of the rows below.
    const Band_LDL statisch(sys.K, sys.M, 0.0);
    constexpr size_t breite = 2 * kBand + 1;
    std::vector<double> G(static_cast<size_t>(sys.n) * breite, 0.0);
    {
        constexpr size_t w = kBand + 1;
        const double *l = statisch.L.a.data();
        // z(i, j) for |i - j| <= kBand, kept in G's column j
        const auto z = [&](int i, int j) -> double & {
            return G[static_cast<size_t>(j) * breite + static_cast<size_t>(i - j + kBand)];
        };
        for (int i = sys.n - 1; i >= 0; --i) {
            const int bis = std::min(sys.n - 1, i + kBand);
            for (int j = bis; j >= i; --j) {
                double s = j == i ? 1.0 / statisch.D[static_cast<size_t>(i)] : 0.0;
                for (int k = i + 1; k <= bis; ++k)
                    s -= l[static_cast<size_t>(k) * w + static_cast<size_t>(k - i)] * (k <= j ? z(j, k) : z(k, j));
                z(i, j) = s;
                z(j, i) = s;
            }
        }
        // held unknowns have no flexibility
        for (int j = 0; j < sys.n; ++j)
            for (int i = std::max(0, j - kBand); i <= std::min(sys.n - 1, j + kBand); ++i)
                if (sys.gesperrt[static_cast<size_t>(i)] || sys.gesperrt[static_cast<size_t>(j)])
                    z(i, j) = 0;
    }
    const auto punkt = [&](double x) {
        int e;
        double xi;
        sys.finde(x, e, xi);
        double N[4];
        sys.formwerte(e, xi, N);
        Punkt_Antwort p;
        double statik = 0;
        for (int a = 0; a < 4; ++a)
            for (int b = 0; b < 4; ++b)
                statik += N[a] * N[b] *
                          G[static_cast<size_t>(2 * e + b) * (2 * kBand + 1) + static_cast<size_t>(a - b + kBand)];
        p.rest = statik;
        for (size_t j = 0; j < moden.size(); ++j) {
            const double w = sys.w(moden[j], e, xi);
            p.anteil.push_back(w * w);
            p.rest -= w * w / lambda[j];
        }
        return p;
    };
    const std::vector<double> daempfung = daempfungsglieder(lambda, zeta);
    // Largest acceleration over the band at one point.
    const auto band_groesstes = [&](double x, double &omega) {
        const Punkt_Antwort p = punkt(x);
        return groesstes([&](double om) { return beschleunigung(p, lambda, daempfung, om); }, omega_unten, omega_oben,
                         100, omega);
    };
    // Over the points: a first look at every node with a coarse grid of frequencies; every local
    // largest within a few per cent of the best (the coarse grid misses a peak by less) is then
    // refined between its neighbouring nodes with the full search over the band.
    std::vector<double> grob;
    for (int e = 0; e <= sys.elemente(); ++e) {
        const double x = e < sys.elemente() ? sys.x0[static_cast<size_t>(e)] : sys.laenge;
        const Punkt_Antwort p = punkt(x);
        double groesster = 0;
        for (int i = 0; i <= 40; ++i)
            groesster = std::max(groesster,
                                 beschleunigung(p, lambda, daempfung, omega_unten + (omega_oben - omega_unten) * i / 40));
        grob.push_back(groesster);
    }
    const double grob_bester = *std::max_element(grob.begin(), grob.end());
    double a_max = -1, x_best = 0, omega_best = omega1;
    for (size_t e = 0; e < grob.size(); ++e) {
        const bool lokal = (e == 0 || grob[e] >= grob[e - 1]) && (e + 1 == grob.size() || grob[e] >= grob[e + 1]);
        if (!lokal || grob[e] < 0.95 * grob_bester)
            continue;
        const double von = e == 0 ? 0.0 : sys.x0[e - 1];
        const double bis = e + 1 >= grob.size() ? sys.laenge : e + 1 == sys.x0.size() ? sys.laenge : sys.x0[e + 1];
        double x;
        const double a = groesstes(
            [&](double xx) {
                double om;
                return band_groesstes(xx, om);
            },
            von, bis, 8, x);
        if (a > a_max) {
            a_max = a;
            x_best = x;
        }
    }
    band_groesstes(x_best, omega_best);

    const double M_stern = 1.0 / (2 * zeta * a_max);  // kg per metre of width
    ergebnis.f = omega1 / (2 * PI);
    ergebnis.k = M_stern / (s.m * sys.l_max / 2);
    ergebnis.k_erste = modalmassen_verhaeltnis(sys, moden.front(), s.m);
    ergebnis.x = x_best;
    ergebnis.f_anregung = omega_best / (2 * PI);
    for (double l : lambda)
        ergebnis.f_moden.push_back(std::sqrt(l) / (2 * PI));
    for (double w : {ergebnis.f, ergebnis.k, ergebnis.k_erste, ergebnis.x, ergebnis.f_anregung})
        if (!(w >= 0) || !std::isfinite(w))  // numbers beyond any floor's: not solved
            return Streifen_Zwang{};
    return ergebnis;
}
