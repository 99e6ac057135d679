/*
 * Writes a drawing block of the output list as numbered text records and hands elements on to a
 * second drawing file through the Linograf calls. header_from opens the block: it checks window,
 * scales and turn and stores them in the one State behind S(), which the later calls read, so it
 * has to come before the elements. An element arrives in model units and is tested for finite
 * coordinates; as a rule its rotated point then goes to Linograf and its rotated and scaled point
 * to the stream. Attributes and group slots live in the same State, which is shared by the process
 * without a lock. Without a stream the list gets nothing, while OliPlot_Line, the areas and the
 * plain texts still reach Linograf.
 */
#include "output/oliplot.h"

#include <climits>
#include <cmath>
#include <limits>
#include <cstdarg>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "output/oliformat.h"
#include "output/linograf.h"
#include "output/oliplot_intern.h"
#include "platform/ps_list.h"
#include "support/message.h"
#include "support/sortround.h"

namespace oliplot {

// The static is built on the first call, so code that runs during static initialisation may
// already use it. The reference stays valid for the whole run; OliPlot_ResetModule assigns new
// contents to the same object.
State &S()
{
    static State state;
    return state;
}

// Takes model coordinates before the turn and the scale. Lower and upper limit are tested
// independently because OliPlot_ResetExtents starts them inverted: the first point (3, 4) must set
// both xmin and xmax to 3. Lines and areas call this, texts do not, so the extents leave texts
// out.
void widen(double x, double y)
{
    State &s = S();
    if (x < s.xmin)
        s.xmin = x;
    if (x > s.xmax)
        s.xmax = x;
    if (y < s.ymin)
        s.ymin = y;
    if (y > s.ymax)
        s.ymax = y;
}

namespace {

// Said once per block: the flag suppresses repeats until header_from clears it, so a drawing with
// a thousand bad points gives one message.
void say_not_finite()
{
    if (S().non_finite_said)
        return;
    S().non_finite_said = true;
    Put_Message("%s", "Zeichnung: Element mit nicht endlicher Koordinate nicht gezeichnet");
}

}  // namespace

// Gate that callers pass before they change extents or write anything, so a refused element leaves
// no trace but the message. One bad value refuses the whole list.
bool drawable(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v)) {
            say_not_finite();
            return false;
        }
    return true;
}

bool drawable_points(int n, const double *x, const double *y)
{
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(x[i]) || !std::isfinite(y[i])) {
            say_not_finite();
            return false;
        }
    return true;
}

// The check has to stand here because OliPlot_Raw formats whatever it gets and would print a value
// that is no number.
void text_height(double cm)
{
    if (drawable({cm}))
        OliPlot_Raw(" 13 %lf\n", cm);
}

// Turns first and scales second. Callers pass the unturned model point; handing in a point that
// already went through rotate would turn it twice.
void paper(double x, double y, double *X, double *Y)
{
    double xr, yr;
    rotate(S().rot, x, y, &xr, &yr);
    *X = paper_x(xr);
    *Y = paper_y(yr);
}

// A null text is written as an empty one between the two delimiter bytes. The stream is used
// without a test, so the caller must have checked it.
void quoted(const char *text)
{
    std::fprintf(S().stream, "\xAE%s\xAF", text ? text : "");
}

// Takes paper coordinates, and tests them again although OliPlot_Polygon has tested the model
// values: a finite coordinate can still overflow when scaled, as 1e308 times 100 does. The test
// comes before the count is written, so no half record can result.
void polygon_record(int n, const double *X, const double *Y, bool trailing_blank)
{
    FILE *f = S().stream;
    if (!f || !drawable_points(n, X, Y))
        return;
    std::fprintf(f, " 18 %d", n);
    for (int i = 0; i < n; ++i)
        std::fprintf(f, " %lf %lf", printed(X[i]), printed(Y[i]));
    std::fputs(trailing_blank ? " \n" : "\n", f);
}

}  // namespace oliplot

using namespace oliplot;

namespace {

// The point is written twice, as both coordinate pairs of the record, so the text has no extent of
// its own here and the alignment code alone places it.
void write_aligned(int record, double X, double Y, int code, const char *text)
{
    FILE *f = S().stream;
    if (!f)
        return;
    std::fprintf(f, " %d %lf %lf %lf %lf %d ", record, X, Y, X, Y, code);
    quoted(text);
    std::fputc('\n', f);
}

// Text entity of a rotated text: the rotated point, the angle rot + text angle in degrees.
void angled_mirror(double x, double y, const char *text, int anchor)
{
    if (!Linograf_IsOpen())
        return;
    double xr, yr;
    rotate(S().rot, x, y, &xr, &yr);
    Linograf_MirrorText(xr, yr, text, anchor, (S().rot + S().text_angle) * 180.0 / PI, 0);
}

void angle_record()
{
    if (S().stream)
        std::fprintf(S().stream, " 14 %lf 0\n", (S().text_angle - S().rot) * 180.0 / PI);
}

// Hue, lightness and saturation after Foley and van Dam (Graphics Gems: RGB to HSL).
void rgb_to_hsl(double r, double g, double b, double *h, double *l, double *sat)
{
    // h, l and sat come out in 0 to 1 for inputs in that range. Black and greys return early with
    // hue and saturation 0, which also keeps vm, the divisor below, above 0. Pure green (0, 1, 0)
    // has v = 1 and m = 0, so l = 0.5, sat = 1 and h = (1 + 1) / 6 = 1/3.
    double v = std::fmax(std::fmax(r, g), b);
    double m = std::fmin(std::fmin(r, g), b);
    *h = 0;
    *sat = 0;
    *l = (v + m) / 2;
    if (*l <= 0)
        return;
    double vm = v - m;
    if (vm <= 0)
        return;
    *sat = (*l <= 0.5) ? vm / (v + m) : vm / (2.0 - v - m);
    double r2 = (v - r) / vm, g2 = (v - g) / vm, b2 = (v - b) / vm;
    if (r == v)
        *h = (g == m ? 5.0 + b2 : 1.0 - g2);
    else if (g == v)
        *h = (b == m ? 1.0 + r2 : 3.0 - b2);
    else
        *h = (r == m ? 3.0 + g2 : 5.0 - r2);
    *h /= 6.0;
}

// Returns false when the sextant comes out as 6 (the colour is then kept).
bool hsl_to_rgb(double h, double sl, double l, double *r, double *g, double *b)
{
    // v is the largest channel and m the smallest; the sextant picks which channels get them, and
    // the fraction places the third one between. For h = 1/3, sl = 1, l = 0.75: v = 1, m = 0.5,
    // sextant 2 with fraction 0, giving (0.5, 1, 0.5). The early return for v <= 0 also avoids
    // dividing by zero in sv.
    double v = (l <= 0.5) ? l * (1.0 + sl) : l + sl - l * sl;
    if (v <= 0) {
        *r = *g = *b = 0;
        return true;
    }
    double m = l + l - v;
    double sv = (v - m) / v;
    h *= 6.0;
    int sextant = static_cast<int>(h);
    double fract = h - sextant;
    double vsf = v * sv * fract;
    double mid1 = m + vsf;
    double mid2 = v - vsf;
    switch (sextant) {
    case 0: *r = v; *g = mid1; *b = m; break;
    case 1: *r = mid2; *g = v; *b = m; break;
    case 2: *r = m; *g = v; *b = mid1; break;
    case 3: *r = m; *g = mid2; *b = v; break;
    case 4: *r = mid1; *g = m; *b = v; break;
    case 5: *r = v; *g = m; *b = mid2; break;
    default: return false;
    }
    return true;
}

// Halves go away from zero: 127.5 gives 128 and -127.5 gives -128, where the bare cast would cut
// to 127 and -127. The value must fit an int, since the cast is undefined outside that range;
// OliPlot_ApplyLightness tests this beforehand.
int round_away(double v) { return static_cast<int>(v < 0 ? v - 0.5 : v + 0.5); }

// Colour records exist in extended mode only. The lightness is applied at writing time, so callers
// pass the base colour and not an already lightened one.
void write_colour(int record, int r, int g, int b, double p)
{
    if (!S().extended || !S().stream)
        return;
    int ro, go, bo;
    OliPlot_ApplyLightness(r, g, b, p, &ro, &go, &bo);
    std::fprintf(S().stream, "%d %d %d %d\n", record, ro, go, bo);
}

int clamp255(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

}  // namespace

// ---- Block and state --------------------------------------------------------------------------

void OliPlot_Header(FILE *stream, double x1, double y1, double x2, double y2, double sx, double sy,
                    double rot, const OliPlotCaptions *captions)
{
    // The public form has its origin at (0, 0); header_from also accepts a shifted one.
    header_from(stream, x1, y1, x2, y2, sx, sy, rot, captions, 0, 0);
}

void oliplot::header_from(FILE *stream, double x1, double y1, double x2, double y2, double sx,
                          double sy, double rot, const OliPlotCaptions *captions, double ox,
                          double oy)
{
    State &s = S();
    // A window, scale or turn that is no finite number, or a scale of 0 or less, has no block:
    // every later record would carry a number that is none, or collapse or mirror the drawing.
    // Nothing is written and the writer stays without a stream until the next block.
    const auto refuse = [&s] {
        s.stream = nullptr;
        s.non_finite_said = false;
        Put_Message("%s", "Zeichnung nicht gezeichnet: Fenster, Ma\xE1stab oder Drehung ung\x81ltig");
    };
    // This first test runs before the state is touched, so a refused block changes just the stream
    // and the message flag. The older scales and turn stay stored, but with a null stream no
    // record can use them.
    for (double v : {x1, y1, x2, y2, sx, sy, rot, ox, oy})
        if (!std::isfinite(v))
            return refuse();
    if (!(sx > 0) || !(sy > 0))
        return refuse();
    s.stream = stream;
    s.ox = ox;
    s.oy = oy;
    s.sx = sx;
    s.sy = sy;
    s.smax = sx > sy ? sx : sy;
    s.rot = rot;
    s.text_angle = 0;
    s.dim_text_state = 0;
    s.non_finite_said = false;
    // For a turned drawing the window becomes the box around its four turned corners: a quarter
    // turn makes a window of 10 by 5 into one of 5 by 10. The start values 1e300 and -1e300 are
    // replaced by the first corner.
    if (Round_Decimals(rot, 3) != 0) {
        double cx[4] = {x1, x2, x2, x1}, cy[4] = {y1, y1, y2, y2};
        double lox = 1e300, hix = -1e300, loy = 1e300, hiy = -1e300;
        for (int i = 0; i < 4; ++i) {
            double xr, yr;
            rotate(rot, cx[i], cy[i], &xr, &yr);
            lox = std::fmin(lox, xr);
            hix = std::fmax(hix, xr);
            loy = std::fmin(loy, yr);
            hiy = std::fmax(hiy, yr);
        }
        // The box has no direction, so the direction of the given window is put back. A window
        // running from 10 to 0 whose box spans -3 to 8 becomes x1 = 8, x2 = -3; without this a
        // reversed axis would silently turn forward.
        bool xf = x2 > x1, yf = y2 > y1;
        x1 = xf ? lox : hix;
        x2 = xf ? hix : lox;
        y1 = yf ? loy : hiy;
        y2 = yf ? hiy : loy;
    }
    // Finite inputs can still overflow here, as a window edge of 1e300 at a scale of 1e10 does.
    // The state is already filled at this point, so refuse has to take the stream away again. It
    // happens before the first output, so no header is left half written.
    const double corners[4] = {(x1 - ox) * sx, (x2 - ox) * sx, (y1 - oy) * sy, (y2 - oy) * sy};
    for (double v : corners)
        if (!std::isfinite(v))
            return refuse();
    // Derived from the window after the turn, hence below the swap. Equal y limits count as
    // backward, equal x limits as not forward.
    s.window_y_sum = y1 + y2;
    s.x_forward = x2 > x1;
    s.y_backward = y2 <= y1;
    // 1 when both axes run the same way, -1 when exactly one is reversed, because one reversal
    // mirrors the sense of rotation. x from 0 to 10 with y from 5 to 0 gives -1, and
    // OliPlot_SetTextAngle then stores 0.5 as -0.5.
    s.angle_sign = (s.x_forward == !s.y_backward) ? 1 : -1;
    if (!stream)
        return;
    std::fputs("#SHOWGRAFIC\n", stream);
    // The six captions are written in two halves of three: first a line of three 0/1 marks, then a
    // line for each caption marked 1. An empty caption gets no line, so marks and lines must
    // agree. Without captions both halves are three zeros.
    for (int half = 0; half < 2; ++half) {
        if (!captions) {
            std::fputs(" 0 0 0\n", stream);
            continue;
        }
        int used[3];
        for (int i = 0; i < 3; ++i)
            used[i] = (*captions)[half * 3 + i][0] != '\0';
        std::fprintf(stream, " %d %d %d\n", used[0], used[1], used[2]);
        for (int i = 0; i < 3; ++i) {
            if (used[i]) {
                char text[OLIPLOT_CAPTION_SIZE];
                // Copied with a forced terminator so that a caption filling its whole field, with
                // no zero byte in it, cannot make the print run into the next one.
                std::memcpy(text, (*captions)[half * 3 + i], OLIPLOT_CAPTION_SIZE - 1);
                text[OLIPLOT_CAPTION_SIZE - 1] = '\0';
                std::fprintf(stream, " %s\n", text);
            }
        }
    }
    std::fprintf(stream, "%d\n", -1);
    std::fprintf(stream, "%lf %lf %lf %lf\n", paper_x(x1), paper_x(x2), paper_y(y1), paper_y(y2));
}

void OliPlot_Header1(FILE *stream, double x1, double y1, double x2, double y2, double s,
                     double rot, const OliPlotCaptions *captions)
{
    OliPlot_Header(stream, x1, y1, x2, y2, s, s, rot, captions);
}

// There is one saved stream and no stack, so each push needs its pop before the next push. Only
// the output is redirected: window, scales, turn and attributes carry on unchanged.
void OliPlot_PushFile(FILE *stream)
{
    S().saved_stream = S().stream;
    S().stream = stream;
}

void OliPlot_PopFile() { S().stream = S().saved_stream; }
FILE *OliPlot_GetFile() { return S().stream; }
void OliPlot_SetFillMode(int on) { S().fill_mode = on != 0; }
void OliPlot_SetExtended(int on) { S().extended = on != 0; }
int OliPlot_GetExtended() { return S().extended ? 1 : 0; }
double OliPlot_GetTextAngle() { return S().text_angle; }

void OliPlot_SetTextAngle(double a)
{
    // Whole turns in one step (a loop of 2 pi never ends for 1e300); a multiple of 2 pi keeps
    // 2 pi as the loop of the old rule did. An angle that is no number is said and leaves the
    // texts turned as they were: no text record may carry it.
    if (!drawable({a}))
        return;
    // The sign comes from the current window, so the angle has to be set after the header, which
    // also puts it back to 0. Only values above a full turn are reduced: 7 becomes about 0.717,
    // while negative angles stay as they are. Nothing is written here; the angled text calls write
    // the angle in front of their text.
    a *= S().angle_sign;
    if (a > 2 * PI) {
        a = std::fmod(a, 2 * PI);
        if (a == 0)
            a = 2 * PI;
    }
    S().text_angle = a;
}

// The limits start inverted so that any ordinary point replaces them. While nothing has been
// drawn, xmin stays above xmax, which a caller can test for. header_from does not call this, so
// extents add up over several blocks until they are reset.
void OliPlot_ResetExtents()
{
    S().xmin = S().ymin = 1e100;
    S().xmax = S().ymax = -1e100;
}

void OliPlot_GetExtents(double *xmin, double *ymin, double *xmax, double *ymax)
{
    if (xmin)
        *xmin = S().xmin;
    if (ymin)
        *ymin = S().ymin;
    if (xmax)
        *xmax = S().xmax;
    if (ymax)
        *ymax = S().ymax;
}

void OliPlot_PaperToModelLength(double len, double *dx, double *dy)
{
    // A length beyond every number gives NaN, never an infinity taken for a length.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double lx = len / S().sx, ly = len / S().sy;
    if (dx)
        *dx = std::isfinite(lx) ? lx : nan;
    if (dy)
        *dy = std::isfinite(ly) ? ly : nan;
}

void OliPlot_ModelToPaper(double x, double y, double *X, double *Y)
{
    double px, py;
    paper(x, y, &px, &py);
    if (X)
        *X = px;
    if (Y)
        *Y = py;
}

int OliPlot_ChooseScale(double w, double h, double dx, double dy, int n, const double *list)
{
    // fmin takes the other operand where one is NaN: a size that is no number fitted any scale.
    const bool sizes = std::isfinite(w) && std::isfinite(h) && std::isfinite(dx) && std::isfinite(dy) && w > 0 &&
                       h > 0 && dx >= 0 && dy >= 0;
    // Returns the first entry that fits, not the best one, so the order of the list decides. With
    // w = 20, h = 10, dx = 100, dy = 80 the smaller ratio is 0.125: entry 5 needs more than 0.2
    // and fails, entry 10 needs more than 0.1 and is taken. An exact fit does not count. A zero dx
    // or dy gives an infinite ratio and so sets no limit.
    for (int i = 0; sizes && list && i < n; ++i) {
        if (std::isfinite(list[i]) && list[i] > 0 && std::fmin(h / dy, w / dx) > 1.0 / list[i])
            return i;
    }
    Set_Message_Mode(0);
    Put_Message("%s", "Ben\x94tigter Ma\xE1stab f\x81r Darstellung in der Druckliste zu klein!\n"
                      "  -> Geometriedaten \x81" "berpr\x81" "fen und korrigieren.");
    return -1;
}

double OliPlot_ScaleX() { return S().sx; }
double OliPlot_ScaleY() { return S().sy; }
double OliPlot_ScaleMax() { return S().smax; }
double OliPlot_Rotation() { return S().rot; }
int OliPlot_AngleSign() { return S().angle_sign; }
int OliPlot_YBackward() { return S().y_backward ? 1 : 0; }

// ---- Groups -----------------------------------------------------------------------------------

void OliPlot_GroupBegin()
{
    if (S().stream)
        std::fputs(S().extended ? " 30\n 52\n" : " 30\n", S().stream);
    // Saved even without a stream, so that the end of the group can restore them in either case.
    // There is one set of slots: a group opened inside another would replace the outer values, so
    // groups are used one after the other.
    S().slot_text_angle = S().text_angle;
    S().slot_rot = S().rot;
    if (Linograf_IsOpen())
        Linograf_GetAttributes(S().slot_linograf);
}

void OliPlot_GroupEnd()
{
    if (S().stream)
        std::fputs(S().extended ? " 31\n 53\n" : " 31\n", S().stream);
    S().text_angle = S().slot_text_angle;
    S().rot = S().slot_rot;
    if (Linograf_IsOpen())
        Linograf_SetAttributes(S().slot_linograf);
}

// ---- Attributes -------------------------------------------------------------------------------

void OliPlot_FillPattern(int n)
{
    // With fill mode off, pattern 0 is written instead of no record, so an earlier pattern does
    // not stay in force.
    if (S().stream)
        std::fprintf(S().stream, " 20  %d\n", S().fill_mode ? n : 0);
}

void OliPlot_DashPattern(int type)
{
    if (!S().stream)
        return;
    // The number after 38 counts the lengths that follow, before the closing 0: two for types 1, 2
    // and 4, four for type 3. Any other type takes this line, with a count of 0.
    const char *line = " 38 0   0\n";
    switch (type) {
    case 1: line = " 38 2 0.1 0.1 0\n"; break;
    case 2: line = " 38 2 0.03 0.05 0\n"; break;
    case 3: line = " 38 4 0.28 0.05 0.04 0.05 0\n"; break;
    case 4: line = " 38 2 0.01 0.28 0\n"; break;
    default: break;
    }
    std::fputs(line, S().stream);
}

// Scales the lightness by 1 + p/100 and keeps hue and saturation. The results are preset to the
// input, so every early return leaves the colour unchanged. (0, 255, 0) with p = 50 goes from l =
// 0.5 to 0.75, and the channels 127.5, 255, 127.5 round to (128, 255, 128).
void OliPlot_ApplyLightness(int r, int g, int b, double p, int *ro, int *go, int *bo)
{
    *ro = r;
    *go = g;
    *bo = b;
    if (!std::isfinite(p))
        return;
    double h, l, sat;
    rgb_to_hsl(r / 255.0, g / 255.0, b / 255.0, &h, &l, &sat);
    l *= 1.0 + p / 100.0;
    double rr, gg, bb;
    if (!std::isfinite(h) || !std::isfinite(l) || !std::isfinite(sat) || !hsl_to_rgb(h, sat, l, &rr, &gg, &bb))
        return;
    // A channel no int holds (p of 1e300 made every one -2147483648) leaves the colour as it is.
    const double limit = static_cast<double>(INT_MAX) - 1.0;
    // Written as a negated comparison so that NaN is caught too. All three channels are tested
    // before the first is stored, so the colour is never changed in part.
    for (double v : {rr * 255.0, gg * 255.0, bb * 255.0})
        if (!(std::fabs(v) < limit))
            return;
    *ro = round_away(rr * 255.0);
    *go = round_away(gg * 255.0);
    *bo = round_away(bb * 255.0);
}

// The base colour is stored even when no record can be written, because OliPlot_FillLightness
// later starts from it. Setting lightness 20 twice therefore gives the same colour as setting it
// once.
void OliPlot_FillColor(int r, int g, int b)
{
    S().fill_r = r;
    S().fill_g = g;
    S().fill_b = b;
    write_colour(50, r, g, b, S().fill_lightness);
}

void OliPlot_FillColorPacked(unsigned packed)
{
    int r, g, b;
    OliPlot_UnpackRGB(packed, &r, &g, &b);
    OliPlot_FillColor(r, g, b);
}

void OliPlot_FillLightness(double p)
{
    S().fill_lightness = p;
    write_colour(50, S().fill_r, S().fill_g, S().fill_b, p);
}

void OliPlot_LineColor(int r, int g, int b)
{
    S().line_r = r;
    S().line_g = g;
    S().line_b = b;
    write_colour(51, r, g, b, S().line_lightness);
}

void OliPlot_LineColorPacked(unsigned packed)
{
    int r, g, b;
    OliPlot_UnpackRGB(packed, &r, &g, &b);
    OliPlot_LineColor(r, g, b);
}

void OliPlot_FillFromLineColor(double p)
{
    S().line_lightness = p;
    S().fill_r = S().line_r;
    S().fill_g = S().line_g;
    S().fill_b = S().line_b;
    write_colour(50, S().fill_r, S().fill_g, S().fill_b, S().fill_lightness);
}

// Red takes the lowest byte, then green, then blue: (255, 128, 0) gives 255 + 128 * 256 = 33023.
// Clamping keeps a channel such as 300 from spilling into its neighbour's byte. OliPlot_UnpackRGB
// reverses this and ignores the bits above 24.
unsigned OliPlot_PackRGB(int r, int g, int b)
{
    return static_cast<unsigned>(clamp255(r)) | static_cast<unsigned>(clamp255(g)) << 8 |
           static_cast<unsigned>(clamp255(b)) << 16;
}

void OliPlot_UnpackRGB(unsigned packed, int *r, int *g, int *b)
{
    if (r)
        *r = static_cast<int>(packed & 0xFF);
    if (g)
        *g = static_cast<int>((packed >> 8) & 0xFF);
    if (b)
        *b = static_cast<int>((packed >> 16) & 0xFF);
}

int OliPlot_LightenColorIndex(unsigned packed, double p)
{
    int r, g, b, ro, go, bo;
    OliPlot_UnpackRGB(packed, &r, &g, &b);
    OliPlot_ApplyLightness(r, g, b, p, &ro, &go, &bo);
    return Nearest_RGB_Color(ro, go, bo);
}

int OliPlot_DarkenColorIndex(unsigned packed, double p)
{
    return OliPlot_LightenColorIndex(packed, -p);
}

void OliPlot_Record59()
{
    if (S().extended && S().stream)
        std::fputs("59\n", S().stream);
}

void OliPlot_Record60()
{
    if (S().extended && S().stream)
        std::fputs("60\n", S().stream);
}

void OliPlot_Record61()
{
    if (S().extended && S().stream)
        std::fputs("61\n", S().stream);
}

void OliPlot_FillPatternBlock(int v, int n)
{
    S().pattern_block_value = v;
    if (!S().extended || !S().stream)
        return;
    if (!S().fill_mode) {
        std::fputs("20 0\n", S().stream);
        return;
    }
    std::fprintf(S().stream, "61\n62 %d\n59\n 20  %d\n60\n", v, n);
}

void OliPlot_Raw(const char *format, ...)
{
    if (!S().stream || !format)
        return;
    va_list args;
    va_start(args, format);
    std::vfprintf(S().stream, format, args);
    va_end(args);
}

// ---- Lines and areas --------------------------------------------------------------------------

void OliPlot_Line(double x1, double y1, double x2, double y2)
{
    if (!drawable({x1, y1, x2, y2}))
        return;
    widen(x1, y1);
    widen(x2, y2);
    if (Linograf_IsOpen()) {
        double a1, b1, a2, b2;
        rotate(S().rot, x1, y1, &a1, &b1);
        rotate(S().rot, x2, y2, &a2, &b2);
        Linograf_MirrorLine(a1, b1, a2, b2);
    }
    if (!S().stream)
        return;
    double X1, Y1, X2, Y2;
    paper(x1, y1, &X1, &Y1);
    paper(x2, y2, &X2, &Y2);
    std::fprintf(S().stream, " 1  %lf %lf %lf %lf\n", X1, Y1, X2, Y2);
}

void OliPlot_Rect(double x1, double y1, double x2, double y2)
{
    // All four sides or none: a corner that is no number leaves out the whole rectangle.
    if (!drawable({x1, y1, x2, y2}))
        return;
    OliPlot_Line(x1, y1, x1, y2);
    OliPlot_Line(x1, y2, x2, y2);
    OliPlot_Line(x2, y2, x2, y1);
    OliPlot_Line(x2, y1, x1, y1);
}

void OliPlot_RectCentred(double cx, double cy, double w, double h)
{
    OliPlot_Rect(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2);
}

// The sign of n chooses the form: n >= 0 adds a line between first and last point, a negative n
// leaves the polyline open. n = 3 draws three lines, n = -3 draws two. Each segment is tested by
// itself in OliPlot_Line, so a bad point drops only the segments that touch it.
void OliPlot_Polyline(int n, const double *x, const double *y)
{
    // INT_MIN has no positive counterpart: it is no count of points.
    const int m = n == INT_MIN ? 0 : n < 0 ? -n : n;
    if (m < 2 || !x || !y)
        return;
    for (int i = 0; i + 1 < m; ++i)
        OliPlot_Line(x[i], y[i], x[i + 1], y[i + 1]);
    if (n >= 0)
        OliPlot_Line(x[0], y[0], x[m - 1], y[m - 1]);
}

// Unlike the polyline, one bad point drops the whole area, since a polygon missing a corner would
// be a different shape. All points are tested before the first one widens the extents.
void OliPlot_Polygon(int n, const double *x, const double *y)
{
    if (n < 1 || !x || !y || !drawable_points(n, x, y))
        return;
    std::vector<double> X(n), Y(n);
    for (int i = 0; i < n; ++i) {
        widen(x[i], y[i]);
        paper(x[i], y[i], &X[i], &Y[i]);
    }
    if (Linograf_IsOpen()) {
        std::vector<double> mx(n), my(n);
        for (int i = 0; i < n; ++i)
            rotate(S().rot, x[i], y[i], &mx[i], &my[i]);
        Linograf_MirrorArea(n, mx.data(), my.data(), 1);
    }
    polygon_record(n, X.data(), Y.data(), true);
}

void OliPlot_Triangle(const double *x, const double *y) { OliPlot_Polygon(3, x, y); }
void OliPlot_Quad(const double *x, const double *y) { OliPlot_Polygon(4, x, y); }

void OliPlot_PolygonIfFill(int n, const double *x, const double *y)
{
    if (S().fill_mode)
        OliPlot_Polygon(n, x, y);
}

void OliPlot_FillRect(double x1, double y1, double x2, double y2)
{
    if (!drawable({x1, y1, x2, y2}))
        return;
    widen(x1, y1);
    widen(x2, y2);
    if (Linograf_IsOpen()) {
        double mx[4], my[4];
        rotate(S().rot, x1, y1, &mx[0], &my[0]);
        rotate(S().rot, x1, y2, &mx[1], &my[1]);
        rotate(S().rot, x2, y2, &mx[2], &my[2]);
        rotate(S().rot, x2, y1, &mx[3], &my[3]);
        Linograf_MirrorArea(4, mx, my, 0);
    }
    if (!S().stream)
        return;
    // The record holds two opposite corners only, so they are put in the order of the window axes
    // after the turn. With both axes forward and no turn, (5, 7) and (1, 2) become a1 = 1, a2 = 5,
    // b1 = 2, b2 = 7, and the record runs from (1, 7) to (5, 2). Linograf gets all four corners
    // instead and needs no order.
    double a1, b1, a2, b2;
    rotate(S().rot, x1, y1, &a1, &b1);
    rotate(S().rot, x2, y2, &a2, &b2);
    if (S().x_forward ? a1 > a2 : a1 < a2)
        std::swap(a1, a2);
    if (!S().y_backward ? b1 > b2 : b1 < b2)
        std::swap(b1, b2);
    std::fprintf(S().stream, " 24  %lf %lf %lf %lf\n", paper_x(a1), paper_y(b2), paper_x(a2),
                 paper_y(b1));
}

void OliPlot_FillRectCentred(double cx, double cy, double w, double h)
{
    OliPlot_FillRect(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2);
}

void OliPlot_OffsetLine(double x1, double y1, double x2, double y2, double dx, double dy)
{
    // The line moved by (dx, dy) in model units, each axis at its own scale like every other
    // element (a relative part scaled by sx across would leave the window where sy < sx).
    // The drawing file gets no entity of it.
    if (!drawable({x1, y1, x2, y2, dx, dy}))
        return;
    widen(x1 + dx, y1 + dy);
    widen(x2 + dx, y2 + dy);
    if (!S().stream)
        return;
    double X1, Y1, X2, Y2;
    paper(x1 + dx, y1 + dy, &X1, &Y1);
    paper(x2 + dx, y2 + dy, &X2, &Y2);
    std::fprintf(S().stream, " 1  %lf %lf %lf %lf\n", X1, Y1, X2, Y2);
}

// ---- Texts ------------------------------------------------------------------------------------

int OliPlot_AlignmentCode(int vert, int horiz)
{
    // The fixed codes of the plain texts follow the same sum: vert 4 with horiz 4 gives 200 + 2 +
    // 8 = 210 as in OliPlot_TextCentred, vert 4 with horiz 1 gives 212, and vert 0 with horiz 4
    // gives 202. Values not listed fall to 1 for h and 24 for v.
    int h = horiz == 4 ? 2 : (horiz == 1 ? 4 : 1);
    int v = vert == 0 ? 0 : (vert == 4 ? 8 : 24);
    return 200 + h + v;
}

namespace {

// A text of fixed angle at (x, y): at the rotated and scaled point like every other element;
// the drawing file gets the rotated point. Nothing for a point that is not finite.
void plain_text(int record, double x, double y, int code, const char *text, int anchor,
                double angle)
{
    if (!drawable({x, y}))
        return;
    double xr, yr;
    rotate(S().rot, x, y, &xr, &yr);
    Linograf_MirrorText(xr, yr, text, anchor, angle, 1);
    if (!S().stream)
        return;
    double X, Y;
    paper(x, y, &X, &Y);
    // Record 2 carries one point and no alignment code, so code is ignored for it; other records
    // go through write_aligned.
    if (record == 2) {
        std::fprintf(S().stream, " 2 %lf %lf ", X, Y);
        quoted(text);
        std::fputc('\n', S().stream);
    } else {
        write_aligned(record, X, Y, code, text);
    }
}

}  // namespace

void OliPlot_Text(double x, double y, const char *text) { plain_text(2, x, y, 0, text, 7, 0); }

void OliPlot_TextRightMiddle(double x, double y, const char *text)
{
    plain_text(9, x, y, 212, text, 6, 0);
}

void OliPlot_TextCentred(double x, double y, const char *text)
{
    plain_text(9, x, y, 210, text, 5, 0);
}

void OliPlot_TextCentredTurned(double x, double y, const char *text)
{
    plain_text(9, x, y, 466, text, 5, 90);
}

void OliPlot_TextCentreBottom(double x, double y, const char *text)
{
    plain_text(9, x, y, 226, text, 8, 0);
}

void OliPlot_TextCentreTop(double x, double y, const char *text)
{
    plain_text(9, x, y, 202, text, 2, 0);
}

void OliPlot_AlignedTextF(double x, double y, int vert, int horiz, const char *format, ...)
{
    // Without a stream this returns before Linograf is served, unlike the plain texts, and the
    // same holds for the angled texts below.
    if (!S().stream || !format || !drawable({x, y}))
        return;
    va_list args;
    va_start(args, format);
    // The string owns the formatted text, and the pointer taken from it is valid only while it
    // lives, so it has to stay in scope until both outputs are done.
    const std::string whole = Oli_Format_Whole(format, args);
    va_end(args);
    const char *text = whole.c_str();
    double xr, yr, X, Y;
    rotate(S().rot, x, y, &xr, &yr);
    Linograf_MirrorText(xr, yr, text, Linograf_Anchor(vert, horiz),
                        (S().rot + S().text_angle) * 180.0 / PI, 0);
    paper(x, y, &X, &Y);
    write_aligned(9, X, Y, OliPlot_AlignmentCode(vert, horiz), text);
}

void OliPlot_AngledText(double x, double y, const char *text)
{
    if (!S().stream || !drawable({x, y}))
        return;
    double X, Y;
    paper(x, y, &X, &Y);
    angled_mirror(x, y, text, 7);
    // The angle record goes directly before the text it applies to, and is written anew for every
    // angled text, so a changed angle or turn takes effect with the next one.
    angle_record();
    std::fprintf(S().stream, " 3 %lf %lf ", X, Y);
    quoted(text);
    std::fputc('\n', S().stream);
}

void OliPlot_AngledCentredText(double x, double y, const char *text)
{
    if (!S().stream || !drawable({x, y}))
        return;
    double X, Y;
    paper(x, y, &X, &Y);
    angled_mirror(x, y, text, 5);
    angle_record();
    write_aligned(10, X, Y, 210, text);
}

void OliPlot_AngledTextF(double x, double y, int vert, int horiz, const char *format, ...)
{
    if (!S().stream || !format || !drawable({x, y}))
        return;
    va_list args;
    va_start(args, format);
    const std::string whole = Oli_Format_Whole(format, args);
    va_end(args);
    const char *text = whole.c_str();
    double X, Y;
    paper(x, y, &X, &Y);
    angled_mirror(x, y, text, Linograf_Anchor(vert, horiz));
    angle_record();
    write_aligned(10, X, Y, OliPlot_AlignmentCode(vert, horiz), text);
}

// Forgets stream, scales, colours and group slots in one assignment, so a new header is needed
// before the next drawing.
void OliPlot_ResetModule() { S() = State(); }
