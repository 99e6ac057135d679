#include "sections/profil_closed.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double pi = 3.14159265358979323846;

bool positive(const float *d, int n)
{
    for (int i = 0; i < n; ++i)
        if (!(std::isfinite(d[i]) && d[i] > 0))
            return false;
    return true;
}

double ratio(double num, double den) { return den != 0 ? num / den : 0.0; }

struct Rect {
    double w, h, y, z;  // width (along y), height (along z), centroid
};

// The largest circle at the joint of a web t_w wide with a flange t_f thick (Roark's D of T and I
// sections): through the re-entrant corners and touching the flange's back, (t_f^2 + t_w^2 / 4) /
// t_f, while its centre lies within the flange (t_w <= 2 t_f); a wider web holds a circle of its
// own width (the two agree at t_w = 2 t_f, where the formula would grow past the web's sides).
double junction_circle(double tf, double tw)
{
    return tw <= 2 * tf ? (tf * tf + tw * tw / 4) / tf : tw;
}

// St. Venant torsion of a stack of rectangles centred on one vertical axis (widths w, heights h,
// from the bottom up), solved by matching the stress function's eigenfunction series of the layers
// at their common faces. In each layer (half width a, height h, local height s from its bottom)
//   phi = (a^2 - y^2) + sum_n cos(k_n y) (A_n e^(-k_n s) + B_n e^(-k_n (h - s))),  k_n = (2n+1) pi / 2a,
// which solves laplace(phi) = -2 and vanishes on the layer's sides; phi = 0 on the bottom and top
// faces, and at each joint phi is continuous (tested with the wider layer's functions, zero on
// its free overhang) and so is its slope across the joint (tested with the narrower layer's).
// The first 48 modes of each layer are solved for; the further ones keep the values of the layer
// alone, whose I_t and face slopes come from the rectangle's own series in closed form, so that a
// thin wide plate keeps its thickness however few modes span its width.
// One rectangle gives its own series exactly. I_t = 2 * integral of phi; the peak stress is the
// steepest slope of phi at the middle of every free face of the outline (the sides of each layer,
// the overhangs of each joint, the bottom and top faces), so that the same outline gives the same
// values however it is cut into rectangles; the re-entrant corners are singular without a fillet
// and not counted.
class Stack_Torsion {
public:
    Stack_Torsion(const double *w, const double *h, int n);
    double torsion_constant() const { return it_; }
    double peak_slope() const { return slope_; }

private:
    struct Layer {
        double a, h;
        int modes, first;  // unknowns A_n at first + n, B_n at first + modes + n
        double k(int n) const { return (2 * n + 1) * pi / (2 * a); }
        double particular(int n) const  // (a^2 - y^2) in the layer's functions
        {
            const double m = 2 * n + 1;
            return 32 * a * a * (n % 2 ? -1 : 1) / (m * m * m * pi * pi * pi);
        }
        // A_n = B_n of the layer alone (zero on all four sides)
        double alone(int n) const { return -particular(n) / (1 + std::exp(-k(n) * h)); }
    };
    std::vector<Layer> layers_;
    std::vector<double> x_;  // A_n, B_n of every layer
    double it_ = 0, slope_ = 0;

    void solve();
    // the slope along z at a face of what the joints change in mode n
    double slope_part(const Layer &l, int n, bool top) const;
    double side_slope(const Layer &l, double s) const;
    double face_slope(const Layer &l, double y, bool top, bool overhang) const;
};

double cos_overlap(double p, double q, double b);

// cosh(x) / cosh(X) for 0 <= x <= X without overflow.
double cosh_ratio(double x, double X)
{
    return std::exp(x - X) * (1 + std::exp(-2 * x)) / (1 + std::exp(-2 * X));
}

constexpr int rectangle_terms = 4000;  // a cap: the sums below stop where their terms vanish

// The slope of a rectangle's own stress function across one of its faces (L long, the rectangle
// T deep), at the distance u from the face's middle. For a face longer than the depth by the
// series across the depth, T - sum 8 T / (m pi)^2 cosh(m pi u / T) / cosh(m pi L / 2T) over odd
// m (the ends' share dies off away from them); otherwise by the series along the face,
// sum 8 L (-1)^n / (m pi)^2 tanh(m pi T / 2L) cos(m pi u / L) (terms fall as 1 / m^2).
double rectangle_face_slope(double L, double T, double u)
{
    u = std::fabs(u);
    double v = 0;
    if (T <= L) {
        v = T;
        for (int j = 0; j < rectangle_terms; ++j) {
            const double m = 2 * j + 1, kappa = m * pi / T;
            const double term = 8 * T / (m * m * pi * pi) * cosh_ratio(kappa * u, kappa * L / 2);
            v -= term;
            if (term < 1e-17 * T)
                break;
        }
    } else {
        for (int j = 0; j < rectangle_terms; ++j) {
            const double m = 2 * j + 1;
            v += 8 * L * (j % 2 ? -1 : 1) / (m * m * pi * pi) * std::tanh(m * pi * T / (2 * L)) * std::cos(m * pi * u / L);
        }
    }
    return v;
}

// The integral of cos(q y) over |y| < b of the same slope across a face (L long, T deep, b <= L/2).
double rectangle_face_slope_moment(double L, double T, double q, double b)
{
    double v = 0;
    if (T <= L) {
        v = 2 * T * (std::fabs(q * b) < 1e-9 ? b : std::sin(q * b) / q);
        for (int j = 0; j < rectangle_terms; ++j) {
            const double m = 2 * j + 1, kappa = m * pi / T, X = kappa * L / 2;
            // integral of cos(q y) cosh(kappa y) over |y| < b, over cosh(kappa L / 2)
            const double sh = std::exp(kappa * b - X) * (1 - std::exp(-2 * kappa * b)) / (1 + std::exp(-2 * X));
            const double ch = cosh_ratio(kappa * b, X);
            const double moment = 2 * (kappa * sh * std::cos(q * b) + q * ch * std::sin(q * b)) / (kappa * kappa + q * q);
            const double term = 8 * T / (m * m * pi * pi) * moment;
            v -= term;
            if (std::fabs(term) < 1e-17 * T * b && ch < 1e-12)
                break;
        }
    } else {
        for (int j = 0; j < rectangle_terms; ++j) {
            const double m = 2 * j + 1, k = m * pi / L;
            v += 8 * L * (j % 2 ? -1 : 1) / (m * m * pi * pi) * std::tanh(m * pi * T / (2 * L)) * cos_overlap(k, q, b);
        }
    }
    return v;
}

// The integral of cos(p y) cos(q y) over |y| < b.
double cos_overlap(double p, double q, double b)
{
    auto part = [b](double x) { return std::fabs(x * b) < 1e-6 ? b * (1 - x * x * b * b / 6) : std::sin(x * b) / x; };
    return part(p - q) + part(p + q);
}

Stack_Torsion::Stack_Torsion(const double *w, const double *h, int n)
{
    // layers of equal width are one rectangle
    for (int i = 0; i < n; ++i) {
        if (layers_.empty() || layers_.back().a != w[i] / 2)
            layers_.push_back({w[i] / 2, 0, 0, 0});
        layers_.back().h += h[i];
    }
    double widest = 0;
    for (const Layer &l : layers_)
        widest = std::max(widest, l.a);
    if (layers_.size() == 1) {
        const double wt = Torsion_Constant_Rectangle(&it_, 2 * layers_[0].a, layers_[0].h);
        slope_ = wt > 0 ? it_ / wt : 0;
        return;
    }
    // lengths in units of the widest half width; one mode count for every layer, so that no
    // dimension switches the count (a count that follows the widths would step)
    constexpr int modes = 48;
    int unknowns = 0;
    for (Layer &l : layers_) {
        l.modes = modes;
        l.a /= widest, l.h /= widest;
        l.first = unknowns;
        unknowns += 2 * l.modes;
    }
    solve();
    it_ *= widest * widest * widest * widest;
    slope_ *= widest;
}

double Stack_Torsion::slope_part(const Layer &l, int n, bool top) const
{
    const double e = std::exp(-l.k(n) * l.h);
    const double A = x_[size_t(l.first + n)] - l.alone(n), B = x_[size_t(l.first + l.modes + n)] - l.alone(n);
    return l.k(n) * (top ? -A * e + B : -A + B * e);
}

// Gaussian elimination with partial pivoting of the dense system M x = rhs (row-major, size n);
// the solution replaces rhs. False for a singular matrix. (A plain loop: the library's matrix
// templates cost a hundred times more in an unoptimised build.)
bool solve_dense(std::vector<double> &M, std::vector<double> &rhs, int n)
{
    for (int c = 0; c < n; ++c) {
        int pivot = c;
        for (int r = c + 1; r < n; ++r)
            if (std::fabs(M[size_t(r) * n + c]) > std::fabs(M[size_t(pivot) * n + c]))
                pivot = r;
        if (!(std::fabs(M[size_t(pivot) * n + c]) > 0))
            return false;
        if (pivot != c) {
            std::swap_ranges(M.begin() + long(c) * n, M.begin() + long(c + 1) * n, M.begin() + long(pivot) * n);
            std::swap(rhs[size_t(c)], rhs[size_t(pivot)]);
        }
        const double *top = &M[size_t(c) * n];
        for (int r = c + 1; r < n; ++r) {
            double *row = &M[size_t(r) * n];
            const double f = row[c] / top[c];
            if (f == 0)
                continue;
            for (int k = c; k < n; ++k)
                row[k] -= f * top[k];
            rhs[size_t(r)] -= f * rhs[size_t(c)];
        }
    }
    for (int r = n - 1; r >= 0; --r) {
        double v = rhs[size_t(r)];
        for (int k = r + 1; k < n; ++k)
            v -= M[size_t(r) * n + k] * rhs[size_t(k)];
        rhs[size_t(r)] = v / M[size_t(r) * n + r];
    }
    return true;
}

void Stack_Torsion::solve()
{
    const int size = layers_.back().first + 2 * layers_.back().modes;
    std::vector<double> M(size_t(size) * size, 0.0), rhs(size_t(size), 0.0);
    int row = 0;
    // the coefficients of A_n and B_n in a layer's homogeneous value (or slope) at its bottom or top
    auto add = [&](int r, const Layer &l, int n, bool top, bool slope, double factor) {
        const double k = l.k(n), e = std::exp(-k * l.h);
        const double ca = slope ? -k * (top ? e : 1) : (top ? e : 1), cb = slope ? k * (top ? 1 : e) : (top ? 1 : e);
        M[size_t(r) * size + l.first + n] += factor * ca;
        M[size_t(r) * size + l.first + l.modes + n] += factor * cb;
    };
    const Layer &bottom = layers_.front(), &top = layers_.back();
    for (int n = 0; n < bottom.modes; ++n, ++row) {
        add(row, bottom, n, false, false, 1);
        rhs[size_t(row)] = -bottom.particular(n);
    }
    for (int n = 0; n < top.modes; ++n, ++row) {
        add(row, top, n, true, false, 1);
        rhs[size_t(row)] = -top.particular(n);
    }
    for (size_t i = 0; i + 1 < layers_.size(); ++i) {
        const Layer &below = layers_[i], &above = layers_[i + 1];
        const bool wide_below = below.a > above.a;
        const Layer &wide = wide_below ? below : above, &narrow = wide_below ? above : below;
        const bool wide_top = wide_below, narrow_top = !wide_below;  // the face of each at the joint
        // The functions beyond the modes taken keep the values they have in their layer alone
        // (zero on every face): phi at the joint holds only the modes taken, and the slope of the
        // wide layer's further ones enters the slope across the joint as a given share.
        // phi: a_w (c_m + g_m) = sum_n P_mn (c_n + g_n)
        for (int m = 0; m < wide.modes; ++m, ++row) {
            add(row, wide, m, wide_top, false, wide.a);
            double given = -wide.a * wide.particular(m);
            for (int n = 0; n < narrow.modes; ++n) {
                const double P = cos_overlap(wide.k(m), narrow.k(n), narrow.a);
                add(row, narrow, n, narrow_top, false, -P);
                given += P * narrow.particular(n);
            }
            rhs[size_t(row)] = given;
        }
        // slope across the joint: a_n g'_n = sum_m P_mn g'_m + the wide layer's further modes
        // (the slope of the wide layer alone at its face, less its modes taken)
        const double face_sign = wide_top ? -1 : 1;  // d phi / dz of the layer alone at that face
        for (int n = 0; n < narrow.modes; ++n, ++row) {
            add(row, narrow, n, narrow_top, true, narrow.a);
            double given = face_sign * rectangle_face_slope_moment(2 * wide.a, wide.h, narrow.k(n), narrow.a);
            for (int m = 0; m < wide.modes; ++m) {
                const double P = cos_overlap(wide.k(m), narrow.k(n), narrow.a);
                add(row, wide, m, wide_top, true, -P);
                const double k = wide.k(m), e = std::exp(-k * wide.h);
                given -= P * face_sign * k * wide.alone(m) * (e - 1);  // the slope of mode m alone
            }
            rhs[size_t(row)] = given;
        }
    }
    if (!solve_dense(M, rhs, size)) {
        it_ = slope_ = 0;
        return;
    }
    x_ = std::move(rhs);
    // each layer alone by its series, and what the joints change in its modes taken
    it_ = 0;
    for (const Layer &l : layers_) {
        double alone = 0;
        Torsion_Constant_Rectangle(&alone, 2 * l.a, l.h);
        it_ += alone;
        for (int n = 0; n < l.modes; ++n) {
            const double k = l.k(n), e = std::exp(-k * l.h);
            const double A = x_[size_t(l.first + n)], B = x_[size_t(l.first + l.modes + n)];
            it_ += 4 * (n % 2 ? -1 : 1) / (k * k) * (1 - e) * (A + B - 2 * l.alone(n));
        }
    }
    slope_ = 0;
    for (size_t i = 0; i < layers_.size(); ++i) {
        const Layer &l = layers_[i];
        slope_ = std::max(slope_, side_slope(l, l.h / 2));
        // the bottom and top faces at the axis, an overhang at its middle
        if (i == 0)
            slope_ = std::max(slope_, face_slope(l, 0, false, false));
        else if (layers_[i - 1].a < l.a)
            slope_ = std::max(slope_, face_slope(l, (l.a + layers_[i - 1].a) / 2, false, true));
        if (i + 1 == layers_.size())
            slope_ = std::max(slope_, face_slope(l, 0, true, false));
        else if (layers_[i + 1].a < l.a)
            slope_ = std::max(slope_, face_slope(l, (l.a + layers_[i + 1].a) / 2, true, true));
    }
    // A joint far narrower than its wide layer (more than about 2 of the wide layer's mode
    // widths per narrow width) is finer than the modes resolve: there the peak at the joint
    // takes Roark's circle (T sections: tau = T D / (I_t (1 + pi^2 D^4 / 16 A^2))), faded in
    // over a range of proportions so that no width makes a step.
    double area = 0;
    for (const Layer &l : layers_)
        area += 2 * l.a * l.h;
    for (size_t i = 0; i + 1 < layers_.size(); ++i) {
        const Layer &below = layers_[i], &above = layers_[i + 1];
        const Layer &wide = below.a > above.a ? below : above, &narrow = below.a > above.a ? above : below;
        const double unresolved = wide.a / narrow.a / wide.modes;
        const double weight = std::min(1.0, std::max(0.0, (unresolved - 2) / 2));
        if (weight <= 0)
            continue;
        const double D = std::min({junction_circle(wide.h, 2 * narrow.a), 2 * wide.a, wide.h + narrow.h});
        const double q = pi * pi * D * D * D * D / (16 * area * area);
        slope_ = std::max(slope_, weight * D / (1 + q));
    }
}

double Stack_Torsion::side_slope(const Layer &l, double s) const
{
    double v = rectangle_face_slope(l.h, 2 * l.a, s - l.h / 2);
    for (int n = 0; n < l.modes; ++n) {
        const double k = l.k(n);
        const double A = x_[size_t(l.first + n)] - l.alone(n), B = x_[size_t(l.first + l.modes + n)] - l.alone(n);
        v += k * (n % 2 ? -1 : 1) * (A * std::exp(-k * s) + B * std::exp(-k * (l.h - s)));
    }
    return v;
}

// The slope across a bottom or top face. On an overhang beside a joint the series holds the
// joint's corner singularity, and its plain partial sums oscillate about the slope by a few per
// cent: there they are summed with Lanczos' sigma factors (within 0.2 % at 48 terms). The bottom
// and top faces of the stack are summed plainly (their series alternates and converges fast).
double Stack_Torsion::face_slope(const Layer &l, double y, bool top, bool overhang) const
{
    double v = 0;
    for (int n = 0; n < l.modes; ++n) {
        const double x = pi * (n + 1) / (l.modes + 1);
        v += (overhang ? std::sin(x) / x : 1.0) * std::cos(l.k(n) * y) * slope_part(l, n, top);
    }
    // into the layer: d phi / dz at its bottom, -d phi / dz at its top
    return rectangle_face_slope(2 * l.a, l.h, y) + (top ? -v : v);
}

// Returns Wt; It through the pointer.
double stacked_rectangles_torsion(const double *w, const double *h, int n, double *It)
{
    const Stack_Torsion stack(w, h, n);
    if (It)
        *It = stack.torsion_constant();
    return stack.peak_slope() > 0 ? stack.torsion_constant() / stack.peak_slope() : 0.0;
}

// Shear areas of a stack of rectangles centred on one vertical axis (widths w, heights h, from the
// bottom up) by the elementary shear flow tau = V Q / (I t): the area that gives the peak stress
// as V / A_v. Along z the peak lies at the centroidal axis or at a joint, on its narrower side;
// along y at the axis of symmetry (t the whole height) or just outside a step (t the height of
// the wider layers). A rectangle gives 2/3 of its area both ways.
void stacked_rectangles_shear_areas(const double *w, const double *h, int n, double *Az, double *Ay)
{
    double A = 0, Sz = 0, H = 0;
    for (int i = 0; i < n; ++i) {
        A += w[i] * h[i];
        Sz += w[i] * h[i] * (H + h[i] / 2);
        H += h[i];
    }
    const double zc = Sz / A;
    double Iy = 0, Iz = 0, z0 = 0;
    for (int i = 0; i < n; ++i) {
        const double d = z0 + h[i] / 2 - zc;
        Iy += w[i] * h[i] * (h[i] * h[i] / 12 + d * d);
        Iz += h[i] * w[i] * w[i] * w[i] / 12;
        z0 += h[i];
    }
    // first moment about the centroid of the area above the height z
    auto above = [&](double z) {
        double q = 0, bottom = 0;
        for (int i = 0; i < n; ++i) {
            const double lo = std::max(bottom, z), hi = bottom + h[i];
            if (hi > lo)
                q += w[i] * (hi - lo) * ((hi + lo) / 2 - zc);
            bottom = hi;
        }
        return std::fabs(q);
    };
    double worst = 0;
    z0 = 0;
    for (int i = 0; i < n; ++i) {
        if (zc >= z0 && zc <= z0 + h[i])
            worst = std::max(worst, above(zc) / w[i]);
        if (i + 1 < n)
            worst = std::max(worst, above(z0 + h[i]) / std::min(w[i], w[i + 1]));
        z0 += h[i];
    }
    *Az = worst > 0 ? Iy / worst : 0.0;
    // along y: first moment about the axis of the area beyond y, over the height carried there
    auto beyond = [&](double y, double &t) {
        double q = 0;
        t = 0;
        for (int i = 0; i < n; ++i)
            if (w[i] / 2 > y) {
                q += h[i] * (w[i] * w[i] / 4 - y * y) / 2;
                t += h[i];
            }
        return q;
    };
    double t = 0;
    worst = beyond(0, t) / t;
    for (int j = 0; j < n; ++j) {
        const double q = beyond(w[j] / 2, t);
        if (t > 0)
            worst = std::max(worst, q / t);
    }
    *Ay = worst > 0 ? Iz / worst : 0.0;
}

}  // namespace

double Torsion_Constant_Rectangle(double *It, double a, double b)
{
    double it = 0;
    if (!(a > 0 && b > 0 && std::isfinite(a) && std::isfinite(b))) {
        if (It)
            *It = 0;
        return 0;
    }
    const double t = std::min(a, b), d = std::max(a, b);
    double s1 = 0, s2 = 0;
    for (int n = 1; n <= 29; n += 2) {
        const double x = n * (pi / 2) * d / t;
        const double n5 = (double)n * n * n * n * n;
        const double term1 = std::tanh(x) / n5;
        const double term2 = 1.0 / ((double)n * n * std::cosh(x));
        s1 += term1;
        s2 += term2;
        if (std::fabs(term1) < 1e-5 && term2 < 1e-5)
            break;
    }
    it = (1.0 / 3.0) * t * t * t * d * (1 - 0.6274106194662502 * (t / d) * s1);
    if (It)
        *It = it;
    return (it / t) / (1 - 0.8105694691387022 * s2);
}

int Section_Values_Solid_Shape(int type, const float dims[], double out[], int n)
{
    if (!out || n <= 0)
        return 0;
    double r[17] = {};
    auto finish = [&]() {
        for (int i = 0; i < n; ++i)
            out[i] = i < 17 ? r[i] : 0.0;
        return 0;
    };
    if (!dims)
        return finish();
    switch (type) {
    case 1: {
        if (!positive(dims, 2))
            return finish();
        const double b = dims[0], h = dims[1];
        r[0] = b * h;
        r[8] = b * h * h * h / 12;
        r[9] = h * b * b * b / 12;
        r[1] = Torsion_Constant_Rectangle(&r[10], b, h);
        r[2] = r[8] / (h / 2);
        r[3] = -r[8] / (h / 2);
        r[4] = r[9] / (b / 2);
        r[5] = -r[9] / (b / 2);
        r[6] = r[7] = 2.0 / 3.0 * r[0];
        r[12] = h / 2;
        r[13] = -b / 2;
        r[14] = b / 2;
        r[16] = h;
        return finish();
    }
    case 4: {
        const double D = dims[0], d = dims[1] > 0 ? dims[1] : 0.0;
        if (!(std::isfinite(D) && D > 0 && std::isfinite(dims[1]) && d < D))
            return finish();
        const double R = D / 2, ri = d / 2;
        const double I = (R * R * R * R - ri * ri * ri * ri) * pi / 4;
        r[0] = (R * R - ri * ri) * pi;
        r[8] = r[9] = I;
        r[10] = 2 * I;
        r[1] = r[10] / R;
        r[2] = r[4] = I / R;
        r[3] = r[5] = -I / R;
        // the peak shear stress of a tube at its centroidal axis, 4/3 V/A (R^2 + R r + r^2) /
        // (R^2 + r^2) (Timoshenko, Strength of Materials): 3/4 of A for the disc, 1/2 for a thin tube
        r[6] = r[7] = 0.75 * r[0] * (R * R + ri * ri) / (R * R + R * ri + ri * ri);
        r[12] = R;
        r[13] = -D / 2;
        r[14] = D / 2;
        r[16] = D;
        return finish();
    }
    case 2: {
        if (!positive(dims, 4))
            return finish();
        const double a = dims[0], b = dims[1], c = dims[2], d = dims[3];
        const double A1 = a * d, A2 = c * b, A = A1 + A2;
        const double z = (A2 * (d + b / 2) + A1 * d / 2) / A;
        const double Iy = A2 * (b * b / 12 + (z - d - b / 2) * (z - d - b / 2)) + A1 * (d * d / 12 + (z - d / 2) * (z - d / 2));
        const double Iz = (A1 * a * a + A2 * c * c) / 12;
        const double H = b + d, w = std::max(a, c);
        r[0] = A;
        const double w2[2] = {a, c}, h2[2] = {d, b};
        r[1] = stacked_rectangles_torsion(w2, h2, 2, &r[10]);
        r[2] = Iy / (H - z);
        r[3] = Iy / (-z);
        r[4] = Iz / (w / 2);
        r[5] = -Iz / (w / 2);
        stacked_rectangles_shear_areas(w2, h2, 2, &r[6], &r[7]);
        r[8] = Iy;
        r[9] = Iz;
        r[12] = z;
        r[13] = -w / 2;
        r[14] = w / 2;
        r[16] = H;
        return finish();
    }
    case 3: {
        if (!positive(dims, 6))
            return finish();
        const double a = dims[0], b = dims[1], c = dims[2], d = dims[3], e = dims[4], f = dims[5];
        const double A1 = a * b, A2 = c * d, A3 = e * f, A = A1 + A2 + A3;
        const double z = (A3 * e / 2 + A2 * (c / 2 + e) + A1 * (a / 2 + c + e)) / A;  // from the top
        const double d1 = a / 2 + c + e - z, d2 = c / 2 + e - z, d3 = e / 2 - z;
        const double Iy = b * a * a * a / 12 + A1 * d1 * d1 + d * c * c * c / 12 + A2 * d2 * d2 + f * e * e * e / 12 + A3 * d3 * d3;
        const double Iz = (b * b * A1 + d * d * A2 + f * f * A3) / 12;
        const double w = std::max(b, std::max(d, f)), H = a + c + e;
        r[0] = A;
        const double w3[3] = {b, d, f}, h3[3] = {a, c, e};
        r[1] = stacked_rectangles_torsion(w3, h3, 3, &r[10]);
        r[2] = Iy / z;
        r[3] = Iy / (z - H);
        r[4] = Iz / (w / 2);
        r[5] = -Iz / (w / 2);
        stacked_rectangles_shear_areas(w3, h3, 3, &r[6], &r[7]);
        r[8] = Iy;
        r[9] = Iz;
        r[12] = H - z;
        r[13] = -w / 2;
        r[14] = w / 2;
        r[16] = H;
        return finish();
    }
    case 99: {
        if (!positive(dims, 3) || !positive(dims + 4, 2) || !std::isfinite(dims[3]) || dims[3] < 0)
            return finish();
        for (int i = 9; i <= 12; ++i)  // a modulus 0 takes the half dimension; none is infinite or NaN
            if (!std::isfinite(dims[i]))
                return finish();
        const double h = dims[5] * 100.0, b = dims[4] * 100.0;
        r[0] = dims[0] * 1e4;
        r[8] = dims[1] * 1e8;
        r[9] = dims[2] * 1e8;
        r[10] = dims[3] * 1e8;
        auto dist = [](double I, float W, double fallback) {
            return W != 0 ? std::fabs(I * 1e-6 / W) : fallback;
        };
        const double zt = dist(r[8], dims[9], h / 2), zb = -dist(r[8], dims[10], h / 2);
        const double yr = dist(r[9], dims[11], b / 2), yl = -dist(r[9], dims[12], b / 2);
        r[2] = r[8] / zt;
        r[3] = r[8] / zb;
        r[4] = r[9] / yr;
        r[5] = r[9] / yl;
        r[6] = r[7] = 2.0 / 3.0 * r[0];
        r[12] = h / 2;
        r[13] = -b / 2;
        r[14] = b / 2;
        r[16] = h;
        return finish();
    }
    default:
        if (n < 4 || !std::isfinite(dims[0]) || !std::isfinite(dims[2]) || !std::isfinite(dims[3]))
            return finish();
        r[0] = dims[0] * 1e4;
        r[2] = dims[3] * 1e6;
        r[3] = dims[2] * 1e6;
        return finish();
    }
}

namespace {

// Area, centroid and centroidal second moments of a set of rectangles; P the product.
void rectangles(const Rect *rc, int n, double out[17], double &P)
{
    double A = 0, Sy = 0, Sz = 0, Iyy = 0, Izz = 0, Iyz = 0;
    for (int i = 0; i < n; ++i) {
        const double a = rc[i].w * rc[i].h;
        A += a;
        Sy += a * rc[i].y;
        Sz += a * rc[i].z;
        Iyy += rc[i].w * rc[i].h * rc[i].h * rc[i].h / 12 + a * rc[i].z * rc[i].z;
        Izz += rc[i].h * rc[i].w * rc[i].w * rc[i].w / 12 + a * rc[i].y * rc[i].y;
        Iyz += a * rc[i].y * rc[i].z;
    }
    const double yc = Sy / A, zc = Sz / A;
    out[3] = A;
    out[4] = yc;
    out[5] = zc;
    out[8] = Iyy - A * zc * zc;
    out[9] = Izz - A * yc * yc;
    P = Iyz - A * yc * zc;
}

void set_moduli(double out[17], double v_max, double v_min, double u_max, double u_min)
{
    out[10] = ratio(out[8], v_max);
    out[11] = ratio(out[8], v_min);
    out[12] = ratio(out[9], u_max);
    out[13] = ratio(out[9], u_min);
}

// Principal axes of an L or Z and the fibre distances of its outline corners.
void principal(double out[17], double P, const double (*corners)[2], int nc)
{
    double angle = 0;
    if (std::fabs(P) > (std::fabs(out[8]) + std::fabs(out[9])) * 1e-6) {
        const double phi = std::atan2(-2 * P, out[8] - out[9]);
        angle = phi / 2;
        const double R = std::sqrt((out[8] - out[9]) * (out[8] - out[9]) + 4 * P * P) / 2;
        const double M = (out[8] + out[9]) / 2;
        out[8] = M + R;
        out[9] = M - R;
        if (phi >= pi || phi <= -pi) {
            angle += phi >= pi ? -pi : pi;
            std::swap(out[8], out[9]);
        }
        if (std::fabs(angle) > pi / 4) {
            std::swap(out[8], out[9]);
            angle += angle > 0 ? -pi / 2 : pi / 2;
        }
    }
    out[7] = angle;
    const double ca = std::cos(angle), sa = std::sin(angle), yc = out[4], zc = out[5];
    double umax = -1e300, umin = 1e300, vmax = -1e300, vmin = 1e300;
    for (int i = 0; i < nc; ++i) {
        const double y = corners[i][0] - yc, z = corners[i][1] - zc;
        const double u = z * sa + y * ca, v = z * ca - y * sa;
        umax = std::max(umax, u), umin = std::min(umin, u);
        vmax = std::max(vmax, v), vmin = std::min(vmin, v);
    }
    set_moduli(out, vmax, vmin, umax, umin);
}

double pow4(double x) { return x * x * x * x; }

// The empirical I_t of an I or T, never more than 1 % above the exact St. Venant torsion of its
// sharp-cornered outline (a stack of rectangles): the form lies 0.4 to 0.6 % above it on rolled
// proportions and up to 45 % above on stocky ones, which it was not made for.
double within_solid_outline(double empirical, const double *w, const double *h, int n)
{
    double exact = 0;
    stacked_rectangles_torsion(w, h, n, &exact);
    return exact > 0 ? std::min(empirical, 1.01 * exact) : empirical;
}

// St. Venant torsion of a wall L long and t thick with both ends free: the rectangle's series,
// L t^3 / 3 (1 - 0.630 t / L) for a thin one, and never below zero for a stocky one.
double free_wall(double L, double t)
{
    double it = 0;
    Torsion_Constant_Rectangle(&it, L, t);
    return it;
}

// A wall with one free end and one joined to the rest: half of a wall twice as long with both
// ends free (the joint is its middle), L t^3 / 3 (1 - 0.315 t / L) for a thin one.
double one_free_end_wall(double L, double t) { return free_wall(2 * L, t) / 2; }

// Two cuts of a channel, angle or Z into walls that do not overlap: the flanges across the web's
// width with the clear web between them, or the web over the full depth with the flanges' parts
// beside it. The walls' own series, each with its free ends, give a lower bound of the outline's
// I_t for either cut (each wall's stress function, zero on its own faces, is admissible for the
// whole section); the larger one is kept.
double open_walls_lower_bound(int type, double h, double b, double tw, double tf)
{
    if (type == 3)
        return std::max(2 * free_wall(b, tf) + free_wall(tw, h - 2 * tf), free_wall(tw, h) + 2 * free_wall(b - tw, tf));
    if (type == 5)
        return std::max(free_wall(tw, h) + free_wall(b - tw, tf), free_wall(b, tf) + free_wall(tw, h - tf));
    return std::max(2 * free_wall((b + tw) / 2, tf) + free_wall(tw, h - 2 * tf),
                    free_wall(tw, h) + 2 * free_wall((b - tw) / 2, tf));
}

// What a corner joint adds to the two walls cut apart there: 0.24 t_min^4 on long walls (our
// Prandtl solutions of sharp channels, angles and Z give 0.25 to 0.3 t^4 for equal walls and
// 0.6 to 1.0 t_min^4 for walls of a thickness ratio of 3), faded in as the shorter part of a wall
// beyond the joint grows to twice the thicker wall's thickness: a short overhang adds next to
// nothing, and a squat section, whose peak stress lies up to 7 % above G theta t_max, keeps its
// I_t / t_max below the peak's modulus.
double corner_joint(double tw, double tf, double shorter_overhang)
{
    const double tmin = std::min(tw, tf), tmax = std::max(tw, tf);
    const double fade = std::min(1.0, std::max(0.0, shorter_overhang / (2 * tmax)));
    return 0.24 * pow4(tmin) * fade;
}

// The empirical I_t of a channel, angle or Z, never above the walls cut apart plus their corner
// joints: the form counts a flange's end at the web as joined even where the web is far thinner
// than the flange, and lies 3 to 7 % above the sharp outline's own torsion on rolled proportions
// and up to 80 % above on stocky ones; the bound stays 0 to 5 % below it.
double within_open_walls(int type, double empirical, double h, double b, double tw, double tf)
{
    double joints;
    if (type == 3)
        joints = 2 * corner_joint(tw, tf, std::min(b - tw, h - 2 * tf));
    else if (type == 5)
        joints = corner_joint(tw, tf, std::min(b - tw, h - tf));
    else
        joints = 2 * corner_joint(tw, tf, std::min((b - tw) / 2, h - 2 * tf));
    return std::min(empirical, open_walls_lower_bound(type, h, b, tw, tf) + joints);
}

}  // namespace

int Section_Values_Standard_Profile(int type, const float dims[], int flags, double out[17])
{
    if (!out)
        return 0;
    for (int i = 0; i < 17; ++i)
        out[i] = 0;
    if (!dims)
        return 0;
    const bool want_values = flags & SVSP_VALUES, want_torsion = flags & SVSP_TORSION;
    int set = 0;
    switch (type) {
    case 1:
    case 2:
    case 3:
    case 5:
    case 6: {
        if (!positive(dims, 4))
            return 0;
        const double h = dims[0], b = dims[1], tw = dims[2], tf = dims[3];
        const double inner = type == 2 || type == 5 ? h - tf : h - 2 * tf;
        if (!(inner > 0) || ((type == 5 || type == 6) && !(b > tw)) || ((type != 5 && type != 6) && b < tw))
            return 0;
        out[1] = b;
        out[2] = h;
        if (want_values) {
            Rect rc[3];
            int n = 0;
            double P = 0;
            if (type == 1) {
                rc[n++] = {b, tf, 0, (h - tf) / 2};
                rc[n++] = {b, tf, 0, -(h - tf) / 2};
                rc[n++] = {tw, h - 2 * tf, 0, 0};
            } else if (type == 2) {
                rc[n++] = {b, tf, 0, -(h - tf) / 2};
                rc[n++] = {tw, h - tf, 0, tf / 2};
            } else if (type == 3) {
                rc[n++] = {b, tf, 0, (h - tf) / 2};
                rc[n++] = {b, tf, 0, -(h - tf) / 2};
                rc[n++] = {tw, h - 2 * tf, (b - tw) / 2, 0};
            } else if (type == 5) {
                rc[n++] = {tw, h, (b - tw) / 2, 0};
                rc[n++] = {b - tw, tf, -tw / 2, (h - tf) / 2};
            } else {
                rc[n++] = {(b + tw) / 2, tf, (b - tw) / 4, -(h - tf) / 2};
                rc[n++] = {(b + tw) / 2, tf, -(b - tw) / 4, (h - tf) / 2};
                rc[n++] = {tw, h - 2 * tf, 0, 0};
            }
            rectangles(rc, n, out, P);
            if (type == 5) {
                const double c[6][2] = {{b / 2, -h / 2}, {b / 2, h / 2}, {-b / 2, h / 2},
                                        {-b / 2, h / 2 - tf}, {b / 2 - tw, h / 2 - tf}, {b / 2 - tw, -h / 2}};
                principal(out, P, c, 6);
            } else if (type == 6) {
                const double c[8][2] = {{b / 2, -h / 2}, {b / 2, tf - h / 2}, {tw / 2, tf - h / 2}, {tw / 2, h / 2},
                                        {-b / 2, h / 2}, {-b / 2, h / 2 - tf}, {-tw / 2, h / 2 - tf}, {-tw / 2, -h / 2}};
                principal(out, P, c, 8);
            } else {
                set_moduli(out, h / 2 - out[5], -h / 2 - out[5], b / 2 - out[4], -b / 2 - out[4]);
            }
            set |= SVSP_VALUES;
        }
        if (want_torsion) {
            const double tmin = std::min(tw, tf), tmax = std::max(tw, tf);
            double alpha, D;
            if (type == 1 || type == 2) {
                alpha = 0.145 * tmin / tmax;
                D = junction_circle(tf, tw);
            } else {
                alpha = 0.076 * tmin / tmax;
                D = 2 * (tw + tf - std::sqrt(2 * std::fabs(tw * tf)));
            }
            if (type == 1 || type == 2)
                D = std::min(D, b);  // the circle at the joint lies within the flange
            const double web = (h - 2 * tf) * tw * tw * tw / 3;
            if (type == 1)
                out[6] = 2 * alpha * pow4(D) + 2 * free_wall(b, tf) + web;
            else if (type == 2)
                out[6] = alpha * pow4(D) + one_free_end_wall(h - tf, tw) + free_wall(b, tf);
            else if (type == 3)
                out[6] = 2 * alpha * pow4(D) + 2 * one_free_end_wall(b, tf) + web;
            else if (type == 5)
                out[6] = alpha * pow4(D) + one_free_end_wall(h - tf, tw) + one_free_end_wall(b, tf);
            else
                out[6] = 2 * alpha * pow4(D) + 2 * one_free_end_wall((b + tw) / 2, tf) + web;
            if (type == 1) {
                const double w[3] = {b, tw, b}, t[3] = {tf, h - 2 * tf, tf};
                out[6] = within_solid_outline(out[6], w, t, 3);
            } else if (type == 2) {
                const double w[2] = {b, tw}, t[2] = {tf, h - tf};
                out[6] = within_solid_outline(out[6], w, t, 2);
            } else {
                out[6] = within_open_walls(type, out[6], h, b, tw, tf);
            }
            set |= SVSP_TORSION;
        }
        break;
    }
    case 4: {
        if (!positive(dims, 4))
            return 0;
        // in double: the walls are the difference of two nearly equal outlines, which single
        // precision loses for thin walls (and overflows for large ones)
        const double h = dims[0], b = dims[1], tw = dims[2], tf = dims[3];
        if (!(h > 2 * tf && b > 2 * tw))
            return 0;
        out[1] = b;
        out[2] = h;
        if (want_values) {
            // flanges b x t_f across the width and webs t_w x (h - 2 t_f) between them: the
            // same outline as b h^3 - b_i h_i^3, without the difference of two large numbers
            const double hw = h - 2 * tf, bf = b - 2 * tw;
            out[3] = 2 * tf * b + 2 * tw * hw;
            out[8] = 2 * (b * tf * tf * tf / 12 + b * tf * (h - tf) * (h - tf) / 4) + 2 * tw * hw * hw * hw / 12;
            out[9] = 2 * (h * tw * tw * tw / 12 + h * tw * (b - tw) * (b - tw) / 4) + 2 * tf * bf * bf * bf / 12;
            set_moduli(out, h / 2, -h / 2, b / 2, -b / 2);
            set |= SVSP_VALUES;
        }
        if (want_torsion) {
            // Bredt's cell about the wall middle lines and the walls' own open share, as the
            // hollow-section tables take it (EN 10219-2, annex B: I_t = t^3 h / 3 + 2 K A_h)
            const double den = tf * (h - tf) + tw * (b - tw);
            const double num = (h - tf) * (b - tw);
            const double open = 2 * ((h - tf) * tw * tw * tw + (b - tw) * tf * tf * tf) / 3;
            out[6] = den != 0 ? 2 * tw * tf * num * num / den + open : 0.0;
            set |= SVSP_TORSION;
        }
        break;
    }
    case 7: {
        const double D = dims[0], t = dims[2];
        if (!(std::isfinite(D) && std::isfinite(t) && D > 0 && t > 0 && 2 * t <= D))
            return 0;
        const double R2 = D * D / 4, r2 = (D - 2 * t) * (D - 2 * t) / 4;
        out[1] = out[2] = D;
        if (want_values) {
            out[3] = pi * t * (D - t);  // pi (R^2 - r^2) without the difference of squares
            out[8] = out[9] = out[3] * (R2 + r2) / 4;
            out[10] = out[12] = 2 * out[8] / D;
            out[11] = out[13] = -out[10];
            set |= SVSP_VALUES;
        }
        if (want_torsion) {
            out[6] = pi / 2 * t * (D - t) * (R2 + r2);  // pi / 2 (R^4 - r^4)
            set |= SVSP_TORSION;
        }
        break;
    }
    case 13: {
        if (!positive(dims, 6))
            return 0;
        const double h = dims[0], tu = dims[1], to = dims[2], tw = dims[3], bu = dims[4], bo = dims[5];
        const double hw = h - tu - to;
        if (!(hw > 0) || tw > bu || tw > bo)  // flanges across the depth, or a web wider than a flange
            return 0;
        const double bmax = std::max(bu, bo);
        out[1] = bmax;
        out[2] = h;
        if (want_values) {
            const double Au = bu * tu, Ao = bo * to, Aw = tw * hw, A = Au + Ao + Aw;
            const double zu = -(h - tu) / 2, zw = (tu - to) / 2, zo = (h - to) / 2;
            const double zc = (Au * zu + Aw * zw + Ao * zo) / A;
            out[3] = A;
            out[5] = zc;
            out[8] = Au * zu * zu + Aw * zw * zw + Ao * zo * zo + (hw * hw * Aw + to * to * Ao + tu * tu * Au) / 12 - A * zc * zc;
            out[9] = (tw * tw * Aw + bo * bo * Ao + bu * bu * Au) / 12;
            out[12] = out[9] / (bmax / 2);
            out[13] = -out[12];
            out[11] = out[8] / (-h / 2 - zc);
            out[10] = -out[8] / (-h / 2 + zc);
            set |= SVSP_VALUES;
        }
        if (want_torsion) {
            double it = tw * tw * tw * hw / 3 + free_wall(bu, tu) + free_wall(bo, to);
            for (const double *f : {&bu, &bo}) {
                const double t = f == &bu ? tu : to;
                const double alpha = 0.145 * std::min(tw, t) / std::max(tw, t);
                const double D = std::min(junction_circle(t, tw), *f);
                it += alpha * pow4(D);
            }
            const double w[3] = {bu, tw, bo}, t[3] = {tu, hw, to};
            out[6] = within_solid_outline(it, w, t, 3);
            set |= SVSP_TORSION;
        }
        break;
    }
    default:
        return 0;
    }
    out[0] = set;
    return 1;
}
