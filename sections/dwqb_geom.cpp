// Derived geometry of a line (straight or circular arc with linearly varying thickness) and the
// point, inverse and derivative routines through which the module reads it.

#include "sections/dwqb_internal.h"

#include <cmath>
#include <cstring>

int _Calc_Line_Geometry(double yA, double zA, double yB, double zB, double h, double tA, double tB,
                        double tolerance, DWQB_Line_Geometry *g)
{
    if (!g)
        return 0;
    std::memset(g, 0, sizeof *g);
    g->tolerance = tolerance;
    g->cos_dir = 1.0;
    g->yA = yA;
    g->zA = zA;
    g->yB = yB;
    g->zB = zB;
    g->sagitta = h;
    g->cy = (yA + yB) * 0.5;
    g->cz = (zA + zB) * 0.5;
    g->half_thick_mean = (tA + tB) / 4.0;
    g->half_thick_slope = (tB - tA) / 4.0;
    const double dy = yB - yA, dz = zB - zA, c2 = dy * dy + dz * dz;
    const double c = std::sqrt(c2);
    g->length = c;
    if (!(c2 > 0.0))
        return 0;
    g->direction = std::atan2(dz, dy);
    g->cos_dir = dy / c;
    g->sin_dir = dz / c;
    // Every sagitta the caller gives is an arc, however flat (the chord tolerance only sets the
    // arc's segments): a switch to the chord at a sagitta of 0.001 c left out material that moves
    // the section's moments by a step (0.4 % of I_y for a 100 mm wall beside another). Below 1e-9 c
    // the arc is the chord to the digits of its coordinates.
    if (std::fabs(h) > 1e-9 * c) {
        const double v = 4.0 * h * h;
        // tan(theta / 2) = 2 h / c: the cosine (c^2 - v) / (c^2 + v) loses the angle of a flat arc
        const double theta0 = 2.0 * std::atan(2.0 * std::fabs(h) / c);
        g->half_angle = h > 0 ? theta0 : -theta0;
        const double R = (c2 + v) / (8.0 * h);
        g->radius = R;
        g->cy = g->cy - dz * (h - R) / c;
        g->cz = g->cz + dy * (h - R) / c;
        const int k = static_cast<int>(theta0 / (2.0 * std::sqrt(6.0 * tolerance)));
        g->segments = k > 0 ? 2 * k : 1;
        g->length = std::fabs(2.0 * g->half_angle * R);
        return g->segments;
    }
    g->half_chord = c / 2.0;
    return 0;
}

void _Line_Offset_Point(double s, double a, const DWQB_Line_Geometry *g, double *y, double *z)
{
    double py = 0.0, pz = 0.0;
    if (g) {
        const double ht = g->half_thick_mean + s * g->half_thick_slope;
        double d = g->radius + a * ht;
        double w;
        if (g->segments <= 0) {
            w = s * g->half_chord;
        } else {
            const double psi = s * g->half_angle;
            w = d * std::sin(psi);
            d = d * std::cos(psi);
        }
        py = g->cy + w * g->cos_dir - d * g->sin_dir;
        pz = g->cz + w * g->sin_dir + d * g->cos_dir;
    }
    if (y)
        *y = py;
    if (z)
        *z = pz;
}

const DWQB_Line_Geometry *_Line_Center_Point(const DWQB_Line_Geometry *g, double *y, double *z, double s)
{
    _Line_Offset_Point(s, 0.0, g, y, z);
    return g;
}

void _Line_Point_Parameters(double y, double z, const DWQB_Line_Geometry *g, double *s, double *a)
{
    double ps = 0.0, pa = 0.0;
    if (g) {
        const double ry = y - g->cy, rz = z - g->cz;
        if (g->segments <= 0) {
            if (g->half_chord > 0.0) {
                ps = (ry * g->cos_dir + rz * g->sin_dir) / g->half_chord;
                const double hs = g->half_thick_mean + ps * g->half_thick_slope;
                pa = hs != 0.0 ? (-ry * g->sin_dir + rz * g->cos_dir) / hs : 0.0;
            }
        } else {
            double p = -ry * g->sin_dir + rz * g->cos_dir;
            double q = ry * g->cos_dir + rz * g->sin_dir;
            double m = std::sqrt(ry * ry + rz * rz);
            if (g->radius < 0) {
                p = -p;
                q = -q;
                m = -m;
            }
            const double beta = (p == 0.0 && q == 0.0) ? 0.0 : std::atan2(q, p);
            ps = g->half_angle != 0.0 ? beta / g->half_angle : 0.0;
            const double hs = g->half_thick_mean + ps * g->half_thick_slope;
            pa = hs != 0.0 ? (m - g->radius) / hs : 0.0;
        }
    }
    if (s)
        *s = ps;
    if (a)
        *a = pa;
}

void _Line_Offset_Derivative(double s, double a, const DWQB_Line_Geometry *g, double *dy, double *dz)
{
    double ry = 0.0, rz = 0.0;
    if (g) {
        double chord, normal;
        if (g->segments <= 0) {
            chord = g->half_chord;
            normal = a * g->half_thick_slope;
        } else {
            const double d = g->radius + a * (g->half_thick_mean + s * g->half_thick_slope);
            const double psi = s * g->half_angle;
            normal = a * g->half_thick_slope * std::cos(psi) - d * g->half_angle * std::sin(psi);
            chord = a * g->half_thick_slope * std::sin(psi) + d * g->half_angle * std::cos(psi);
        }
        ry = chord * g->cos_dir - normal * g->sin_dir;
        rz = chord * g->sin_dir + normal * g->cos_dir;
    }
    if (dy)
        *dy = ry;
    if (dz)
        *dz = rz;
}
