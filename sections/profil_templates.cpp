#include "sections/profil_templates.h"

#include "sections/dwqb.h"
#include "sections/profil.h"
#include "sections/profil_stress.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

struct Builder {
    int n_nodes = 0, n_lines = 0;
    bool ok = true;

    void node(double y, double z)
    {
        if (n_nodes >= DWQB_MAX_FLAT) {
            ok = false;
            return;
        }
        const int id = ++n_nodes;
        DWQB_Add_Node(id, y, z);
        DWQB_Profile.node_id[id - 1] = id;
        DWQB_Profile.node_y[id - 1] = (float)y;
        DWQB_Profile.node_z[id - 1] = (float)z;
    }
    // a line between nodes a and b (ids from 1) with its plate row
    void line(int a, int b, double t, int kind, double ct)
    {
        if (n_lines >= DWQB_MAX_FLAT || n_lines >= PROFIL_STRESS_MAX_LINES) {
            ok = false;
            return;
        }
        const int i = n_lines++;
        DWQB_Add_Line_Const_Thickness(i + 1, a, b, t);
        DWQB_Profile.line_id[i] = i + 1;
        DWQB_Profile.line_node_a[i] = a - 1;
        DWQB_Profile.line_node_b[i] = b - 1;
        DWQB_Profile.line_thick[i] = (float)t;
        Profile_Stress_State &S = Profile_Stress;
        S.row_kind[i] = kind;
        S.row_ct[i] = ct;
        S.row_point_a[i] = 33 * i;
        S.row_point_b[i] = 33 * i + 30;
        S.row_cut_a[i] = S.row_cut_b[i] = 0;
    }
};

bool positive(std::initializer_list<double> v)
{
    for (double x : v)
        if (!(std::isfinite(x) && x > 0))
            return false;
    return true;
}

bool starts(const char *name, const char *prefix) { return std::strncmp(name, prefix, std::strlen(prefix)) == 0; }

int by_name_rules(const char *name)
{
    if (!name || !*name)
        return TEMPLATE_NONE;
    const unsigned char c = (unsigned char)name[0];
    if (c == 'H' || c == 'I' || c == 'S' || starts(name, "DIL"))
        return TEMPLATE_I;
    if (c == 'C' || c == 'U')
        return TEMPLATE_U;
    if (c == 'L')
        return TEMPLATE_L;
    if (c == 'W')
        return TEMPLATE_I;
    if (c == 'Z')
        return TEMPLATE_Z;
    if (c == 'T' || c == 0xAB || starts(name, "1/2I"))
        return TEMPLATE_T;
    if (c == 'M' || starts(name, "QR") || starts(name, "RR"))
        return TEMPLATE_BOX;
    if (c == 'R')
        return TEMPLATE_TUBE;
    if (starts(name, "X23"))
        return TEMPLATE_X23;
    if (starts(name, "X24"))
        return TEMPLATE_X24;
    if (starts(name, "X22"))
        return TEMPLATE_X22;
    if (starts(name, "X31"))
        return TEMPLATE_X31;
    return TEMPLATE_NONE;
}

}  // namespace

int Profile_Template_Family(const char *name, int lookup)
{
    if (lookup >= 1) {
        switch (Get_Profile_Family(name)) {
        case 1: return TEMPLATE_I;
        case 2: return TEMPLATE_T;
        case 3: return TEMPLATE_U;
        case 4: return TEMPLATE_BOX;
        case 5: return TEMPLATE_L;
        case 6: return TEMPLATE_Z;
        case 7: return TEMPLATE_TUBE;
        case 0: break;
        default: return TEMPLATE_NONE;
        }
    }
    return by_name_rules(name);
}

int Build_Profile_Template(const char *name, const float e[36], int lookup)
{
    DWQB_Profile.n_nodes = 0;
    DWQB_Profile.n_lines = 0;
    if (!e)
        return 0;
    const int family = Profile_Template_Family(name, lookup);
    if (family == TEMPLATE_NONE)
        return 0;
    const double h = e[0], b = e[1], tw = e[2], tf = e[3], m = std::min(tw, tf);
    Builder B;
    switch (family) {
    case TEMPLATE_I: {
        // plates that fit: a web between the flanges, no wider than they are
        if (!positive({h, b, tw, tf}) || !(h > 2 * tf) || tw > b)
            return 0;
        const double r = lookup >= 1 ? e[25] : 0.0;
        const double rr = r > 0.01 ? r : m;
        B.node(0, tf / 2 - h);
        B.node(-b / 2, tf / 2 - h);
        B.node(-b, tf / 2 - h);
        B.node(0, -tf / 2);
        B.node(-b / 2, -tf / 2);
        B.node(-b, -tf / 2);
        const double out = (b / 2 - tw / 2 - rr) / tf, web = (h - 2 * tf - 2 * rr) / tw;
        B.line(1, 2, tf, 0, out);
        B.line(3, 2, tf, 0, out);
        B.line(2, 5, tw, 2, web);
        B.line(4, 5, tf, 0, out);
        B.line(6, 5, tf, 0, out);
        break;
    }
    case TEMPLATE_T: {
        if (!positive({h, b, tw, tf}) || !(h > tf) || tw > b)
            return 0;
        B.node(0, tf / 2 - h);
        B.node(-b / 2, tf / 2 - h);
        B.node(-b, tf / 2 - h);
        B.node(-b / 2, 0);
        const double out = ((b - tw) / 2 - m) / tf;
        B.line(1, 2, tf, 0, out);
        B.line(3, 2, tf, 0, out);
        B.line(4, 2, tw, 0, (h - tf - m) / tw);
        break;
    }
    case TEMPLATE_U: {
        if (!positive({h, b, tw, tf}) || !(h > 2 * tf) || !(b > tw))
            return 0;
        B.node(-b, tf / 2 - h);
        B.node(-tw / 2, tf / 2 - h);
        B.node(-tw / 2, -tf / 2);
        B.node(-b, -tf / 2);
        const double out = (b - tw / 2 - m) / tf;
        B.line(1, 2, tf, 0, out);
        B.line(2, 3, tw, 2, (h - 2 * tf - 2 * m) / tw);
        B.line(3, 4, tf, 1, out);
        break;
    }
    case TEMPLATE_BOX: {
        if (!positive({h, b, tw, tf}) || !(h > 2 * tf && b > 2 * tw))
            return 0;
        B.node(-tw / 2, -tf / 2);
        B.node(tw / 2 - b, -tf / 2);
        B.node(-tw / 2, tf / 2 - h);
        B.node(tw / 2 - b, tf / 2 - h);
        const double fl = (b - 2 * tw - 2 * m) / tf, wb = (h - 2 * tf - 2 * m) / tw;
        B.line(1, 2, tf, 2, fl);
        B.line(2, 4, tw, 2, wb);
        B.line(4, 3, tf, 2, fl);
        B.line(3, 1, tw, 2, wb);
        break;
    }
    case TEMPLATE_L: {
        const double a = e[0], bb = e[1], t1 = e[2];
        const double t2 = std::fabs(e[3]) < 0.01 ? t1 : e[3];
        if (!positive({a, bb, t1, t2}) || !(a > t2 && bb > t1))
            return 0;
        const double mm = std::min(t1, t2);
        B.node(-t1 / 2, -a);
        B.node(-t1 / 2, -t2 / 2);
        B.node(-bb, -t2 / 2);
        B.line(1, 2, t1, 0, (a - mm - t2 / 2) / t1);
        B.line(3, 2, t2, 0, (bb - t1 / 2 - mm) / t2);
        break;
    }
    case TEMPLATE_Z: {
        if (!positive({h, b, tw, tf}) || !(h > 2 * tf) || !(b > tw))
            return 0;
        B.node(0, tf / 2 - h);
        B.node(-b / 2, tf / 2 - h);
        B.node(-b / 2, -tf / 2);
        B.node(-b, -tf / 2);
        const double out = ((b - tw) / 2 - m) / tf;
        B.line(1, 2, tf, 0, out);
        B.line(2, 3, tw, 2, (h - 2 * tf - 2 * m) / tw);
        B.line(4, 3, tf, 0, out);
        break;
    }
    case TEMPLATE_TUBE: {
        const double D = e[0], t = e[2];
        if (!positive({D, t}) || !(D > 2 * t))  // a hole inside the wall
            return 0;
        const double rho = (D - t) / 2;
        for (int k = 1; k <= 16; ++k) {
            const double phi = (k - 1) * 22.5 * 3.14159265358979323846 / 180;
            B.node(-D / 2 - rho * std::sin(phi), -D / 2 - rho * std::cos(phi));
        }
        const int lines[16][2] = {{9, 8}, {8, 7}, {7, 6}, {6, 5}, {5, 4}, {4, 3}, {3, 2}, {2, 1},
                                  {9, 10}, {10, 11}, {11, 12}, {12, 13}, {13, 14}, {14, 15}, {15, 16}, {16, 1}};
        for (const auto &l : lines)
            B.line(l[0], l[1], t, -1, D / t);
        break;
    }
    case TEMPLATE_X22: {
        const double tu = e[1], to = e[2], tw2 = e[3], bu = e[4], bo = e[5];
        if (!positive({h, tu, to, tw2, bu, bo}) || !(h > tu + to) || tw2 > bu || tw2 > bo)
            return 0;
        B.node(bu / 2, tu / 2 - h);
        B.node(0, tu / 2 - h);
        B.node(-bu / 2, tu / 2 - h);
        B.node(bo / 2, -to / 2);
        B.node(0, -to / 2);
        B.node(-bo / 2, -to / 2);
        const double lower = (bu / 2 - tw2 / 2 - std::min(tw2, tu)) / tu;
        const double upper = (bo / 2 - tw2 / 2 - std::min(tw2, to)) / to;
        const double web = (h - 2 * std::min(tw2, std::min(tu, to)) - (tu + to)) / tw2;
        B.line(1, 2, tu, 0, lower);
        B.line(3, 2, tu, 0, lower);
        B.line(2, 5, tw2, 2, web);
        B.line(4, 5, to, 0, upper);
        B.line(6, 5, to, 0, upper);
        break;
    }
    case TEMPLATE_X23:
    case TEMPLATE_X24:
    case TEMPLATE_X31: {
        const double w = e[0], tt = e[1], BB = e[4], tb = e[5], t_w = e[6] / 2, hh = e[7];
        double a = e[2], c = e[3];
        if (a == 0)
            a = 0.001;
        if (c == 0 && family != TEMPLATE_X31)
            c = 0.001;
        if (!positive({tt, a, BB, tb, t_w, hh}) || !(BB > 2 * a) || !(hh > tt + tb))
            return 0;
        if (family != TEMPLATE_X31 && !positive({w, c}))
            return 0;
        // the two upper flanges of X23 must not reach past each other, and the cross plate of X24
        // must lie above the lower plate
        if (family == TEMPLATE_X23 && BB / 2 - a + c - w < 0)
            return 0;
        if (family == TEMPLATE_X24 && c + tt / 2 > hh - tb)
            return 0;
        const double mmin = std::min(tt, std::min(tb, t_w));
        B.node(BB / 2, tb / 2 - hh);
        B.node(BB / 2 - a, tb / 2 - hh);
        B.node(0, tb / 2 - hh);
        B.node(a - BB / 2, tb / 2 - hh);
        B.node(-BB / 2, tb / 2 - hh);
        // The plate ratios follow each template's own geometry: the lower-plate outstands divided by
        // their own thickness, the plates between the webs as wide as the webs stand apart, and an
        // upper flange's inner part as long as it is.
        const double lower_out = (a - t_w / 2) / tb, lower_in = (BB - 2 * a - t_w) / tb;
        if (family == TEMPLATE_X23) {
            B.node(BB / 2 - a + c, -tt / 2);
            B.node(BB / 2 - a, -tt / 2);
            B.node(BB / 2 - a + c - w, -tt / 2);
            B.node(w - c - BB / 2 + a, -tt / 2);
            B.node(a - BB / 2, -tt / 2);
            B.node(a - BB / 2 - c, -tt / 2);
            const double outer = (c - t_w / 2) / tt, inner = (w - c - t_w / 2) / tt;
            const double web = (hh - 2 * mmin - (tt + tb)) / t_w;
            B.line(6, 7, tt, 0, outer);
            B.line(8, 7, tt, 0, inner);
            B.line(7, 2, t_w, 2, web);
            B.line(1, 2, tb, 0, lower_out);
            B.line(2, 3, tb, 2, lower_in);
            B.line(11, 10, tt, 0, outer);
            B.line(9, 10, tt, 0, inner);
            B.line(10, 4, t_w, 2, web);
            B.line(5, 4, tb, 0, lower_out);
            B.line(4, 3, tb, 2, lower_in);
        } else if (family == TEMPLATE_X24) {
            B.node(BB / 2 - a, -c);
            B.node(0, -c);
            B.node(a - BB / 2, -c);
            B.node(BB / 2 - a, 0);
            B.node(a - BB / 2, 0);
            const double top = (c - tt / 2) / t_w, cross = (BB - 2 * a - t_w) / tt;
            const double web = (hh - c - (tt + tb)) / t_w;
            B.line(9, 6, t_w, 0, top);
            B.line(7, 6, tt, 2, cross);
            B.line(6, 2, t_w, 2, web);
            B.line(1, 2, tb, 0, lower_out);
            B.line(2, 3, tb, 2, lower_in);
            B.line(10, 8, t_w, 0, top);
            B.line(7, 8, tt, 2, cross);
            B.line(8, 4, t_w, 2, web);
            B.line(5, 4, tb, 0, lower_out);
            B.line(4, 3, tb, 2, lower_in);
        } else {
            B.node(BB / 2, -tt / 2);
            B.node(BB / 2 - a, -tt / 2);
            B.node(0, -tt / 2);
            B.node(a - BB / 2, -tt / 2);
            B.node(-BB / 2, -tt / 2);
            const double out = (a - t_w / 2) / tt, in = (BB - 2 * a - t_w) / tt;
            const double web = (hh - 2 * mmin - (tt + tb)) / t_w;
            B.line(6, 7, tt, 0, out);
            B.line(8, 7, tt, 2, in);
            B.line(7, 2, t_w, 2, web);
            B.line(1, 2, tb, 0, lower_out);
            B.line(2, 3, tb, 2, lower_in);
            B.line(10, 9, tt, 0, out);
            B.line(8, 9, tt, 2, in);
            B.line(9, 4, t_w, 2, web);
            B.line(5, 4, tb, 0, lower_out);
            B.line(4, 3, tb, 2, lower_in);
        }
        break;
    }
    default:
        return 0;
    }
    if (!B.ok)
        return 0;
    DWQB_Profile.n_nodes = B.n_nodes;
    DWQB_Profile.n_lines = B.n_lines;
    Profile_Stress.n_rows = B.n_lines;
    return B.n_lines;
}
