// Penetration and two-sided nailing rules.

#include "connections/penetration.h"

#include "connections/messages.h"
#include "connections/input_ranges.h"
#include "nad/nadec5.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

constexpr double DEG = 0.017453292519944444;

bool Reaches(double a, double b) { return Length_Reaches(a, b); }

// The length of a fastener across the joint: its axis at any angle to the joint plane, folded so
// that -90, 90 and 270 degrees are all square to it.
double Across(double l, double angle) { return l * std::fabs(std::sin(angle * DEG)); }

// A fastener and members a reach can be computed for: every value finite, diameter and length
// above zero, no thickness below zero.
bool Measurable(double d, double l, std::initializer_list<double> others)
{
    if (!(std::isfinite(d) && d > 0.0 && std::isfinite(l) && l > 0.0))
        return false;
    for (double t : others)
        if (!(std::isfinite(t) && t >= 0.0))
            return false;
    return true;
}

}  // namespace

bool Length_Reaches(double a, double b) { return a >= b - 1e-6 * std::max(1.0, std::fabs(b)); }

double Min_Anchorage(double d)
{
    if (!Connection_Diameter_Ok(d))
        return HUGE_VAL;
    if (EC5_NAD_Parameters && EC5_NAD_Parameters->national_annex == 0)
        return d;
    return 4.0 * d;
}

int Calc_Penetration(int planes, double d, double l, double angle, double t1, double t2, double *pen,
                     int *anchored)
{
    // Nothing can be anchored by a fastener that cannot be measured: the case of a fastener that
    // ends in the first member, with no depth, rather than a depth that was never computed.
    if (!Measurable(d, l, {t1, t2}) || !std::isfinite(angle)) {
        if (pen)
            *pen = 0.0;
        if (anchored)
            *anchored = 0;
        return 0;
    }
    const double L = Across(l, angle);
    const double h = Min_Anchorage(d);
    int result = 0, anch = 0;
    double p = 0.0;
    bool note8 = false;
    if (Reaches(t1, L)) {
        Append_Connection_Note(1, 84);
        p = L;
    } else {
        const double p1 = L - t1;
        if (Reaches(t2, p1)) {
            p = std::min(p1, t2);
            anch = Reaches(p1, h) ? 1 : 0;
            if (L > t2 - p1) {
                Append_Connection_Note(0, 86);
                result = planes == 1 ? 1 : 2;
                note8 = !Reaches(p1, 4.0 * d);
            } else {
                Append_Connection_Note(0, 85);
                result = t2 - p1 > 0 ? 2 : 1;
                note8 = Reaches(p1, h) && !Reaches(p1, 4.0 * d);
            }
        } else {
            const double p2 = p1 - t2;
            if (planes == 1) {
                result = 4;
                p = t2;
                anch = Reaches(t2, h) ? 1 : 0;
                note8 = Reaches(t2, h) && !Reaches(t2, 4.0 * d);
            } else if (planes == 2 && Reaches(t1, p2)) {
                result = 3;
                p = std::min(p2, t1);
                Append_Connection_Note(0, 87);
                note8 = !Reaches(p2, 4.0 * d);
                anch = Reaches(p2, h) ? 2 : 1;
            } else if (planes == 2) {
                result = 4;
                p = t1;
                Append_Connection_Note(1, 88);
                note8 = Reaches(t1, h) && !Reaches(t1, 4.0 * d);
                anch = Reaches(t1, h) ? 2 : 1;
            } else {
                result = 0;
                p = p2;
                anch = 0;
            }
        }
    }
    if (note8)
        Append_Connection_Note(0, 8);
    if (EC5_NAD_Parameters && !Reaches(p, 8.0 * d))
        Append_Connection_Note(0, 137);
    if (pen)
        *pen = p;
    if (anchored)
        *anchored = anch;
    return result;
}

namespace {

// Reach of one nail from its outer member of thickness t_o into the middle member t2.
void Reach(double l, double t_o, double t2, double h, int &planes, double &depth)
{
    double q = l - t_o;
    planes = q >= h ? 1 : 0;
    if (q > 0) {
        double q2 = q - t2;
        if (q2 >= h)
            planes += 1;
        depth = q2 > 0 ? q2 : q;
    } else {
        depth = l;
    }
}

}  // namespace

int Check_Two_Sided_Nailing(double t1, double t2, double t3, int separate, double l, double d)
{
    if (!Measurable(d, l, {t1, t2, t3}) || l <= t3)
        return 0;
    const double h = Min_Anchorage(d);
    int planes1, planes2;
    double pen1, pen2;
    Reach(l, t1, t2, h, planes1, pen1);
    Reach(l, t3, t2, h, planes2, pen2);
    if (planes2 == 2 && planes1 == 1)
        return 0;
    if (planes1 == 2 && planes2 >= 1)
        return 0;
    if (separate != 0 && planes1 == 1)
        return planes2 == 1 && t2 + 1.0 > pen1 + pen2 ? 1 : 0;
    if (separate == 0 && planes1 == 1 && planes2 == 1 && h < t2 - pen1 + 1.0)
        return h < t2 - pen2 + 1.0 ? 1 : 0;
    return 0;
}

int Check_Two_Sided_Nailing_Inclined(double t1, double t2, double t3, int separate, double l1, double d1,
                                     double angle1, double *pen1_out, int *planes1_out, int *state1_out,
                                     double l2, double d2, double angle2, double *pen2_out, int *planes2_out,
                                     int *state2_out)
{
    if (!Measurable(d1, l1, {t1, t2, t3, d2, l2}) || d2 <= 0.0 || l2 <= 0.0 || !std::isfinite(angle1) ||
        !std::isfinite(angle2)) {
        if (pen1_out) *pen1_out = 0.0;
        if (planes1_out) *planes1_out = 0;
        if (state1_out) *state1_out = 0;
        if (pen2_out) *pen2_out = 0.0;
        if (planes2_out) *planes2_out = 0;
        if (state2_out) *state2_out = 0;
        return 0;
    }
    const double F = Min_Anchorage(d1), M = Min_Anchorage(d2);
    int result = 0, state2 = 4;
    int planes1;
    double pen1;
    Reach(l1, t1, t2, F, planes1, pen1);
    int state1 = t1 < Across(l1, angle1) ? 1 : 0;
    const double K = l2 - t3;
    int planes2 = K >= M ? 1 : 0;
    double pen2;
    bool a;
    if (K > 0) {
        double K2 = K - t2;
        pen2 = K2 > 0 ? K2 : t2 + K2;
        if (K2 >= M)
            planes2 += 1;
        a = planes2 == 1;
    } else {
        pen2 = l2;
        a = M <= K;
    }
    int O = 0;
    bool step6 = false;
    if (t3 >= Across(l2, angle2)) {
        step6 = true;
        O = 0;
    } else {
        bool done = false;
        if (K > 0) {
            if (planes1 == 1 && planes2 == 2) {
                done = true;
            } else if (planes1 == 2 && planes2 == 2) {
                state1 = 4;
                done = true;
            } else if (planes1 == 2 && planes2 == 1) {
                state2 = t1 < pen2 + 1.0 ? 4 : 1;
                state1 = 4;
                done = true;
            }
        } else if (planes1 == 2 && M <= K) {
            planes2 = 1;
            state2 = t1 < pen2 + 1.0 ? 4 : 1;
            state1 = 4;
            done = true;
        }
        if (!done) {
            if (separate != 0 && planes1 == 1) {
                if (!a) {
                    state2 = 1;
                } else if (t2 + 1.0 > pen1 + pen2) {
                    planes2 = 1;
                    result = 1;
                    state2 = 2;
                    state1 = 2;
                } else {
                    state1 = 4;
                }
            } else if (planes1 != 1 || separate != 0 || !a) {
                step6 = true;
                O = 1;
            } else if (F < t2 - pen1 + 1.0 && M < t2 - pen2 + 1.0) {
                planes2 = 1;
                result = 1;
                state2 = 2;
                state1 = 2;
            } else {
                state1 = 4;
            }
        }
    }
    if (step6) {
        if (planes1 != 2) {
            state2 = O;
        } else {
            state2 = t1 < pen2 + 1.0 ? 4 : O;
            if (t3 < pen1 + 1.0)
                state1 = 4;
        }
    }
    if (pen1_out) *pen1_out = pen1;
    if (planes1_out) *planes1_out = planes1;
    if (state1_out) *state1_out = state1;
    if (pen2_out) *pen2_out = pen2;
    if (planes2_out) *planes2_out = planes2;
    if (state2_out) *state2_out = state2;
    return result;
}
