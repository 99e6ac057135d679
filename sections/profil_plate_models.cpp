// Section models from plate dimensions.

#include "sections/profil_plate_models.h"

#include <cmath>
#include <initializer_list>

namespace {

bool positive(std::initializer_list<double> values)
{
    for (double v : values)
        if (!(v > 0.0) || !std::isfinite(v))
            return false;
    return true;
}

bool non_negative(std::initializer_list<double> values)
{
    for (double v : values)
        if (!(v >= 0.0) || !std::isfinite(v))
            return false;
    return true;
}

struct Pt {
    double y, z;
};
struct El {
    int a, b;
    double t;
    double sagitta;
};

// A short list of fixed capacity (no model here has more than ten nodes or elements).
template <class T> struct List {
    T v[12];
    size_t n = 0;
    List() = default;
    List(std::initializer_list<T> items) { insert(end(), items); }
    size_t size() const { return n; }
    size_t end() const { return n; }
    const T &operator[](size_t i) const { return v[i]; }
    void push_back(const T &t)
    {
        if (n < 12)
            v[n++] = t;
    }
    void insert(size_t, std::initializer_list<T> items)
    {
        for (const T &t : items)
            push_back(t);
    }
};
using Pts = List<Pt>;
using Els = List<El>;

// The model of the given nodes and elements, every plate without cuts and fillets.
Section_Model *make_model(const Pts &nodes, const Els &elements)
{
    Section_Model *m = New_Section_Model(static_cast<int>(nodes.size()), static_cast<int>(elements.size()));
    if (!m)
        return nullptr;
    for (size_t i = 0; i < nodes.size(); ++i)
        Set_Section_Model_Node(m, static_cast<int>(i), nodes[i].y, nodes[i].z);
    for (size_t i = 0; i < elements.size(); ++i) {
        const El &e = elements[i];
        if (!Set_Section_Model_Element(m, static_cast<int>(i), e.a, e.b, e.sagitta, e.t, e.t, 0, 0, 0, 0, 0, 0)) {
            Free_Section_Model(m);
            return nullptr;
        }
    }
    return m;
}

}  // namespace

Section_Model *New_Box_Model(double h, double b, double t_f, double t_w)
{
    // a cell between the plates: flanges and webs must not meet
    if (!positive({h, b, t_f, t_w}) || !(h > 2 * t_f) || !(b > 2 * t_w))
        return nullptr;
    const double z1 = t_f / 2, z2 = h - t_f / 2;
    return make_model({{b - t_w / 2, z1}, {t_w / 2, z1}, {b - t_w / 2, z2}, {t_w / 2, z2}},
                      {{0, 1, t_f, 0}, {0, 2, t_w, 0}, {1, 3, t_w, 0}, {2, 3, t_f, 0}});
}

Section_Model *New_Box_Model_Overhang(double h, double b, double t_f, double t_w, double e)
{
    if (!positive({h, b, t_f, t_w}) || !non_negative({e}) || !(h > 2 * t_f) || !(b > 2 * t_w))
        return nullptr;
    const double z1 = t_f / 2, z2 = h - t_f / 2;
    if (e > t_w / 2) {
        if (!(b - 2 * e > t_w))  // the webs must stay apart
            return nullptr;
        return make_model({{b, z1}, {b - e, z1}, {e, z1}, {0, z1}, {b, z2}, {b - e, z2}, {e, z2}, {0, z2}},
                          {{0, 1, t_f, 0},
                           {1, 2, t_f, 0},
                           {2, 3, t_f, 0},
                           {1, 5, t_w, 0},
                           {2, 6, t_w, 0},
                           {4, 5, t_f, 0},
                           {5, 6, t_f, 0},
                           {6, 7, t_f, 0}});
    }
    return make_model({{b, z1}, {0, z1}, {b, z2}, {0, z2}},
                      {{0, 1, t_f, 0}, {0, 2, t_w, 0}, {1, 3, t_w, 0}, {2, 3, t_f, 0}});
}

Section_Model *New_Box_Model_Raised_Bottom(double h, double b, double t_top, double t_bot, double t_w, double f,
                                           double g)
{
    if (!positive({h, b, t_top, t_bot, t_w}) || !non_negative({f, g}) || !(b > t_w))
        return nullptr;
    const bool overhang = f > t_w / 2;
    const double y_r = overhang ? b - f : b - t_w / 2, y_l = overhang ? f : t_w / 2;
    const bool continuing = g > t_bot / 2;
    const double z1 = t_top / 2, z_b = continuing ? h - g : h - t_bot / 2;
    // a cell between the plates: the webs apart, the bottom plate below the top plate
    if (!(y_r - y_l > t_w) || !(z_b - z1 > (t_top + t_bot) / 2))
        return nullptr;
    Pts nodes;
    if (overhang)
        nodes.insert(nodes.end(), {{b, z1}, {y_r, z1}, {y_l, z1}, {0, z1}});
    else
        nodes.insert(nodes.end(), {{y_r, z1}, {y_l, z1}});
    nodes.push_back({y_r, z_b});
    nodes.push_back({y_l, z_b});
    if (continuing) {
        nodes.push_back({y_r, h});
        nodes.push_back({y_l, h});
    }
    Els els;
    if (overhang) {
        els.insert(els.end(), {{0, 1, t_top, 0}, {1, 2, t_top, 0}, {2, 3, t_top, 0}, {1, 4, t_w, 0}, {2, 5, t_w, 0}, {4, 5, t_bot, 0}});
        if (continuing) {
            els.push_back({4, 6, t_w, 0});
            els.push_back({5, 7, t_w, 0});
        }
    } else {
        els.insert(els.end(), {{0, 1, t_top, 0}, {0, 2, t_w, 0}, {1, 3, t_w, 0}, {2, 3, t_bot, 0}});
        if (continuing) {
            els.push_back({2, 4, t_w, 0});
            els.push_back({3, 5, t_w, 0});
        }
    }
    return make_model(nodes, els);
}

Section_Model *New_Trough_Model(double h, double b, double t_top, double t_bot, double t_w, double f, double g,
                                double w)
{
    if (!positive({h, b, t_top, t_bot, t_w}) || !non_negative({f, g, w}) || !(b > t_w))
        return nullptr;
    const bool overhang = f > t_w / 2;
    const double y_r = overhang ? b - f : b - t_w / 2, y_l = overhang ? f : t_w / 2;
    const bool outer = g > t_w / 2;
    const bool inner = outer ? w > g + t_w / 2 : w > t_w;
    const bool bottom = outer || inner;
    const double z1 = t_top / 2, z2 = bottom ? h - t_bot / 2 : h;
    // webs apart and of some height between the top plate and the bottom strips
    if (!(y_r - y_l > t_w) || !(h > t_top + (bottom ? t_bot : 0.0)))
        return nullptr;
    const double g1 = outer ? g : 0.0;
    // Bottom flange ends: right flange from y_r + g1 to y_r + g1 - w, left from y_l - g1 to y_l - g1 + w.
    const double r_out = y_r + g1, r_in = y_r + g1 - w, l_in = y_l - g1 + w, l_out = y_l - g1;
    if (inner && !(r_in >= l_in))  // the two inner strips would overlap
        return nullptr;
    Pts nodes;
    if (overhang)
        nodes.insert(nodes.end(), {{b, z1}, {y_r, z1}, {y_l, z1}, {0, z1}});
    else
        nodes.insert(nodes.end(), {{y_r, z1}, {y_l, z1}});
    const int top_r = overhang ? 1 : 0, top_l = top_r + 1;
    int n_r_out = -1, n_r_in = -1, n_l_in = -1, n_l_out = -1;
    if (outer) {
        n_r_out = static_cast<int>(nodes.size());
        nodes.push_back({r_out, z2});
    }
    const int foot_r = static_cast<int>(nodes.size());
    nodes.push_back({y_r, z2});
    if (inner) {
        n_r_in = static_cast<int>(nodes.size());
        nodes.push_back({r_in, z2});
        n_l_in = static_cast<int>(nodes.size());
        nodes.push_back({l_in, z2});
    }
    const int foot_l = static_cast<int>(nodes.size());
    nodes.push_back({y_l, z2});
    if (outer) {
        n_l_out = static_cast<int>(nodes.size());
        nodes.push_back({l_out, z2});
    }
    Els els;
    if (overhang)
        els.insert(els.end(), {{0, 1, t_top, 0}, {1, 2, t_top, 0}, {2, 3, t_top, 0}});
    else
        els.insert(els.end(), {{0, 1, t_top, 0}});
    els.push_back({top_r, foot_r, t_w, 0});
    els.push_back({top_l, foot_l, t_w, 0});
    if (outer)
        els.push_back({n_r_out, foot_r, t_bot, 0});
    if (inner) {
        els.push_back({foot_r, n_r_in, t_bot, 0});
        els.push_back({n_l_in, foot_l, t_bot, 0});
    }
    if (outer)
        els.push_back({foot_l, n_l_out, t_bot, 0});
    return make_model(nodes, els);
}

Section_Model *New_I_Model_Unequal_Flanges(double h, double b_top, double b_bot, double t_top, double t_bot,
                                           double t_w)
{
    // a web between the flanges and no wider than either of them
    if (!positive({h, b_top, b_bot, t_top, t_bot, t_w}) || !(h > t_top + t_bot) || t_w > b_top || t_w > b_bot)
        return nullptr;
    const double z1 = t_top / 2, z2 = h - t_bot / 2;
    Pts nodes;
    if (b_top <= b_bot)
        nodes.insert(nodes.end(), {{(b_top + b_bot) / 2, z1}, {b_bot / 2, z1}, {(b_bot - b_top) / 2, z1},
                 {b_bot, z2},               {b_bot / 2, z2}, {0, z2}});
    else
        nodes.insert(nodes.end(), {{b_top, z1}, {b_top / 2, z1}, {0, z1}, {(b_top + b_bot) / 2, z2}, {b_top / 2, z2},
                 {(b_top - b_bot) / 2, z2}});
    return make_model(nodes, {{0, 1, t_top, 0}, {1, 2, t_top, 0}, {1, 4, t_w, 0}, {3, 4, t_bot, 0}, {4, 5, t_bot, 0}});
}

Section_Model *New_Channel_Model(double h, double b, double t_f, double t_w)
{
    if (!positive({h, b, t_f, t_w}) || !(h > 2 * t_f) || !(b > t_w))
        return nullptr;
    const double z1 = t_f / 2, z2 = h - t_f / 2;
    return make_model({{b - t_w / 2, z1}, {0, z1}, {b - t_w / 2, z2}, {0, z2}},
                      {{0, 1, t_f, 0}, {0, 2, t_w, 0}, {2, 3, t_f, 0}});
}

Section_Model *New_T_Model(double h, double b, double t_f, double t_w)
{
    // a stem below the flange, no wider than the flange
    if (!positive({h, b, t_f, t_w}) || !(h > t_f) || t_w > b)
        return nullptr;
    const double z1 = t_f / 2;
    return make_model({{b, z1}, {b / 2, z1}, {0, z1}, {b / 2, h}}, {{0, 1, t_f, 0}, {1, 2, t_f, 0}, {1, 3, t_w, 0}});
}

Section_Model *New_Angle_Model(double h, double b, double t_h, double t_v)
{
    if (!positive({h, b, t_h, t_v}) || !(h > t_h) || !(b > t_v))
        return nullptr;
    return make_model({{b - t_v / 2, 0}, {b - t_v / 2, h - t_h / 2}, {0, h - t_h / 2}},
                      {{0, 1, t_v, 0}, {1, 2, t_h, 0}});
}

Section_Model *New_Z_Model(double h, double b, double t_f, double t_w)
{
    // a web between the flanges, and flanges that reach beyond it
    if (!positive({h, b, t_f, t_w}) || !(h > 2 * t_f) || !(b > t_w))
        return nullptr;
    const double z1 = t_f / 2, z2 = h - t_f / 2;
    return make_model({{b, z1}, {b / 2, z1}, {b / 2, z2}, {0, z2}}, {{0, 1, t_f, 0}, {1, 2, t_w, 0}, {2, 3, t_f, 0}});
}

Section_Model *New_Tube_Model(double h, double b, double t)
{
    // a hole inside the wall: t below half of either diameter
    if (!positive({h, b, t}) || !(h > 2 * t) || !(b > 2 * t))
        return nullptr;
    if (h == b) {
        const double s = -(h - t) / 2;
        return make_model({{b - t / 2, h / 2}, {t / 2, h / 2}}, {{0, 1, t, s}, {1, 0, t, s}});
    }
    const double ey = (b - t) / 2, ez = (h - t) / 2;
    double jy, jz, fy, fz;
    if (!Fit_Ellipse_Arcs(ez, ey, &jy, &jz, &fy, &fz))
        return nullptr;
    return make_model(
        {{b / 2 + jy, h / 2 + jz}, {b / 2 - jy, h / 2 + jz}, {b / 2 - jy, h / 2 - jz}, {b / 2 + jy, h / 2 - jz}},
        {{0, 1, t, -fz}, {1, 2, t, -fy}, {2, 3, t, -fz}, {3, 0, t, -fy}});
}

Section_Model *New_Flat_Model(double h, double t)
{
    if (!positive({h, t}))
        return nullptr;
    return make_model({{t / 2, 0}, {t / 2, h}}, {{0, 1, t, 0}});
}
