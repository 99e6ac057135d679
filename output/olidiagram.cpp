// Diagrams and charts of the drawing writer.

#include "output/olidiagram.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

#include "output/linograf.h"
#include "output/oliplot.h"
#include "output/oliplot_intern.h"
#include "support/geometry.h"
#include "support/memory.h"
#include "support/message.h"
#include "support/sortround.h"

using namespace oliplot;

namespace {

int end_switch = 1;

// Ticks per direction at most: a tiny step against a wide range must not run for ever.
constexpr int kMaxTicks = 1000;

bool finite_all(int n, const double *v)
{
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(v[i]))
            return false;
    return true;
}

bool finite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

void solid() { OliPlot_Raw("%s", " 38 0   0\n"); }
void weight(int w) { OliPlot_Raw(" 4 %d\n", w); }

double *alloc_doubles(int n)
{
    return n > 0 ? static_cast<double *>(Safe_Realloc(nullptr, sizeof(double) * n, 1)) : nullptr;
}

}  // namespace

// ---- Member diagram -----------------------------------------------------------------------------

void OliPlot_MemberDiagramInit(OliPlot_MemberDiagramData *d, int n)
{
    if (!d)
        return;
    d->name[0] = '\0';
    d->pattern = 11;
    d->x1 = d->y1 = d->x2 = d->y2 = 0;
    d->reference_line = 1;
    d->kind = 2;
    if (n > OLIPLOT_MAX_STATIONS)
        n = 0;
    d->n = n > 0 ? n : 0;
    d->stations = alloc_doubles(n);
    d->values = alloc_doubles(n);
    d->scale = 1.0;
    d->text_offset = 0.3;
    d->decimals = 2;
    d->flip = 1;
}

void OliPlot_MemberDiagramCopy(OliPlot_MemberDiagramData *dst,
                               const OliPlot_MemberDiagramData *src)
{
    if (!dst || !src || dst == src)
        return;
    double *stations = dst->stations, *values = dst->values;
    int n = src->n > 0 ? src->n : 0;
    if (n > 0) {
        stations = static_cast<double *>(Safe_Realloc(stations, sizeof(double) * n, 1));
        values = static_cast<double *>(Safe_Realloc(values, sizeof(double) * n, 1));
        if (src->stations)
            std::memcpy(stations, src->stations, sizeof(double) * n);
        if (src->values)
            std::memcpy(values, src->values, sizeof(double) * n);
    } else {
        Safe_Free(&stations);
        Safe_Free(&values);
    }
    *dst = *src;
    dst->n = n;
    dst->stations = stations;
    dst->values = values;
}

void OliPlot_MemberDiagramFree(OliPlot_MemberDiagramData *d)
{
    if (!d)
        return;
    Safe_Free(&d->stations);
    Safe_Free(&d->values);
}

void OliPlot_MemberDiagram(const OliPlot_MemberDiagramData *d)
{
    if (!d || d->n <= 0 || !d->stations || !d->values)
        return;
    const int n = d->n;
    const double sy = S().sy;
    double L = std::hypot(d->x2 - d->x1, d->y2 - d->y1);
    if (!finite({L, sy, d->x1, d->y1, d->scale, d->text_offset}) || !(L * sy >= 0.1) ||
        !finite_all(n, d->stations) || !finite_all(n, d->values))
        return;
    double a = Direction_Angle(d->x1, d->y1, d->x2, d->y2);
    double ax[2] = {d->x1, d->x2}, ay[2] = {d->y1, d->y2};
    Rotate_Scale_Points(ax, ay, 2, 0, 0, a, 1);
    const double u = d->flip ? -1.0 : 1.0;
    const double o = d->text_offset / sy;
    std::vector<double> px(n + 2), py(n + 2), fx(n), fy(n), tx(n), ty(n);
    for (int i = 0; i < n; ++i) {
        double v = d->values[i];
        fx[i] = ax[0] + std::fmin(d->stations[i], L);
        fy[i] = ay[0];
        px[i] = fx[i];
        py[i] = ay[0] + u * d->scale * v;
        tx[i] = px[i];
        ty[i] = py[i] + (v > 0 ? u * o : -u * o);
    }
    px[n] = ax[1];
    py[n] = ay[1];
    px[n + 1] = ax[0];
    py[n + 1] = ay[0];
    if (!finite_all(n + 2, py.data()))
        return;
    Unrotate_Scale_Points(px.data(), py.data(), n + 2, 0, 0, a, 1);
    Unrotate_Scale_Points(fx.data(), fy.data(), n, 0, 0, a, 1);
    Unrotate_Scale_Points(tx.data(), ty.data(), n, 0, 0, a, 1);

    solid();
    weight(1);
    if (d->pattern >= 0)
        OliPlot_FillPattern(d->pattern);
    OliPlot_PolygonIfFill(n + 2, px.data(), py.data());
    OliPlot_Polyline(n + 2, px.data(), py.data());

    int decimals = d->decimals < 0 ? 0 : (d->decimals > 15 ? 15 : d->decimals);
    char format[16];
    std::snprintf(format, sizeof format, "%%.%df", decimals);
    for (int i = 0; i < n; ++i) {
        double dprev = i > 0 ? d->values[i] - d->values[i - 1] : 0.0;
        double dnext = i + 1 < n ? d->values[i + 1] - d->values[i] : dprev;
        bool turn = (dprev < 0) != (dnext < 0);
        OliPlot_Line(fx[i], fy[i], px[i], py[i]);
        if (i == 0 || i == n - 1 || turn)
            OliPlot_AlignedTextF(tx[i], ty[i], 4, 4, format, d->values[i]);
        if (turn) {
            double mx = (fx[i] + px[i]) / 2, my = (fy[i] + py[i]) / 2;
            OliPlot_FillPattern(0);
            OliPlot_FillCircle(mx, my, 0.25 / sy);
            weight(1);
            OliPlot_Arc(mx, my, 0.25 / sy, 0, 360);
            OliPlot_AlignedTextF(mx, my, 4, 4, "%c", d->values[i] < 0 ? '-' : '+');
        }
    }
    solid();
    weight(3);
    OliPlot_Line(d->x1, d->y1, d->x2, d->y2);
    if (d->reference_line) {
        weight(1);
        OliPlot_Raw("%s", " 38 2 0.1 0.1 0\n");
        double rx[2] = {ax[0], ax[1]}, ry[2] = {ay[0] - 0.1 / sy, ay[1] - 0.1 / sy};
        Unrotate_Scale_Points(rx, ry, 2, 0, 0, a, 1);
        OliPlot_Line(rx[0], ry[0], rx[1], ry[1]);
    }
}

// ---- Chart --------------------------------------------------------------------------------------

OliPlot_ChartData *OliPlot_ChartInit(OliPlot_ChartData *c)
{
    if (!c)
        return c;
    c->width = c->height = 5.0;
    c->margin1 = c->margin2 = c->margin3 = c->margin4 = 0.5;
    c->x_min = 0;
    c->x_max = 100;
    c->y_min = 0;
    c->y_max = 100;
    c->arrangement = 1;
    c->side = 0;
    c->x_step = c->y_step = -1;
    c->grid = 0;
    c->x_label[0] = '\0';
    c->y_label[0] = '\0';
    return c;
}

int OliPlot_ChartTickDecimals(double step)
{
    // The fewest decimals that write the step itself, so that every multiple of it reads its
    // own value (0.25 needs two, 2.5e-4 five, 2e-13 thirteen), as long as they are no more than
    // kTickSignificant significant digits; a step no such decimal fraction writes (1/3, 1/7)
    // gets four significant digits. Whether the step scaled by 10^d is whole is judged relative
    // to its own size, so that a step of any smallness gets the decimals it needs.
    constexpr int kTickSignificant = 6;
    if (!(step > 0) || !std::isfinite(step))
        return 0;
    const int leading = static_cast<int>(std::floor(std::log10(step)));  // 0.25: -1
    for (int d = 0; d <= OLIPLOT_MAX_TICK_DECIMALS; ++d) {
        if (d > 0 && leading + 1 + d > kTickSignificant)
            break;
        const double scaled = step * std::pow(10.0, d);
        if (scaled >= 0.5 && std::fabs(scaled - std::round(scaled)) <= 1e-9 * scaled)
            return d;
    }
    const int d = 3 - leading;
    return d < 0 ? 0 : std::min(d, OLIPLOT_MAX_TICK_DECIMALS);
}

namespace {

// Label text of a chart (at most 99 characters, terminated).
void label(char *out, const char *in)
{
    std::memcpy(out, in, 99);
    out[99] = '\0';
}

// Font size of tick numbers (cm), the advance of one of their characters (digits, sign and point
// of the sans-serif font stay below 0.64 of the size) and the gap kept between two numbers.
constexpr double kTickFont = 0.2;
constexpr double kTickCharWidth = 0.64 * kTickFont;
constexpr double kTickLineHeight = 1.2 * kTickFont;
constexpr double kTickGap = 0.1;
// Strokes closer than this on paper would run into a bar: they are thinned like the numbers.
constexpr double kStrokeGap = 0.1;
// Axis titles: font size and the advance of one character (the widest letters of the
// sans-serif font stay below 0.8 of the size), the distance of the x title from the end of its
// axis and of the y title from the end of its axis.
constexpr double kTitleFont = 0.25;
constexpr double kTitleCharWidth = 0.8 * kTitleFont;
constexpr double kTitleHeight = 1.2 * kTitleFont;
constexpr double kXTitleGap = 0.3;
constexpr double kYTitleGap = 0.25;
// Distance of a y number's near end from its axis (1.5 tick half-lengths of 0.1 cm).
constexpr double kTickNumberOffset = 0.15;
// A drawing is shown up to this far outside its window (the list's clip border).
constexpr double kClipBorder = 0.5;
// Tick numbers that need more decimals are written with an exponent.
constexpr int kMaxFixedDecimals = 15;

// The ticks of one axis: the multiples k * step from first to last that lie within the range,
// both ends included. Every stroke_every-th tick is drawn and every label_every-th numbered
// (counted from 0, so that the numbered ticks are round multiples).
struct AxisTicks {
    double step = 0;
    long long first = 0, last = -1;
    long long stroke_every = 1, label_every = 1;
    char format[16] = "%.0f";
    // The multiples of the step in the range are more than 1e15 away from 0: they cannot be
    // counted exactly, and no tick is drawn.
    bool uncountable = false;
};

// The smallest of 1, 2, 5, 10, 20, 50, ... that is at least x (each divides the larger ones
// but 2 and 5, so thinned numbers stand on round multiples).
long long round_multiple(double x)
{
    static const long long factors[3] = {1, 2, 5};
    for (long long decade = 1; decade <= 1000000000000000LL; decade *= 10)
        for (long long f : factors)
            if (static_cast<double>(f * decade) >= x)
                return f * decade;
    return 1000000000000000LL;
}

// The first tick that is drawn: the first multiple of stroke_every from first on.
long long first_stroke(const AxisTicks &t)
{
    long long k = t.first / t.stroke_every * t.stroke_every;
    return k < t.first ? k + t.stroke_every : k;
}

std::string tick_text(const AxisTicks &t, long long k)
{
    char number[64];
    double v = static_cast<double>(k) * t.step;
    std::snprintf(number, sizeof number, t.format, v == 0 ? 0.0 : v);
    return number;
}

// The ticks of the range lo..hi with step at paper cm per unit; across tells whether the
// numbers stand beside each other along the axis (x) or above each other (y).
AxisTicks axis_ticks(double lo, double hi, double step, double paper, bool across)
{
    AxisTicks t;
    if (!(step > 0) || !std::isfinite(step) || !(paper > 0))
        return t;
    const double a = std::ceil(lo / step - 1e-9), b = std::floor(hi / step + 1e-9);
    if (!std::isfinite(a) || !std::isfinite(b) || b < a)
        return t;
    if (std::fabs(a) > 1e15 || std::fabs(b) > 1e15) {
        t.uncountable = true;
        return t;
    }
    t.step = step;
    t.first = static_cast<long long>(a);
    t.last = static_cast<long long>(b);
    const int decimals = OliPlot_ChartTickDecimals(step);
    const double far = std::fmax(std::fabs(a), std::fabs(b)) * step;
    if (decimals <= kMaxFixedDecimals || !(far > 0)) {
        std::snprintf(t.format, sizeof t.format, "%%.%df", decimals);
    } else {
        // Written with as many decimals, the numbers of a step far below 1e-15 would be a long
        // row of zeros: they are written with an exponent and the same last digit.
        const int lead = static_cast<int>(std::floor(std::log10(far)));
        std::snprintf(t.format, sizeof t.format, "%%.%de", std::clamp(decimals + lead, 0, 16));
    }
    // Strokes of more than kMaxTicks ticks, strokes closer than kStrokeGap and numbers that
    // would run into each other are thinned out to every 2nd, 5th, 10th, ... tick.
    const double count = static_cast<double>(t.last - t.first + 1);
    t.stroke_every = std::max(round_multiple(count / kMaxTicks), round_multiple(kStrokeGap / (step * paper)));
    double need = kTickLineHeight;
    if (across) {
        size_t widest = std::max(tick_text(t, t.first).size(), tick_text(t, t.last).size());
        need = static_cast<double>(widest) * kTickCharWidth + kTickGap;
    }
    t.label_every = std::lcm(t.stroke_every, round_multiple(need / (step * paper)));
    return t;
}

double clamp_to(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Paper width (cm) the numbers of the y axis take beside it, with their distance from the axis;
// 0 without numbers.
double y_numbers_width(const OliPlot_ChartData *c, double sy)
{
    if (!(c->y_step > 0) || !std::isfinite(c->y_step))
        return 0;
    AxisTicks t = axis_ticks(c->y_min, c->y_max, c->y_step, sy, false);
    if (t.last < t.first)
        return 0;
    const size_t widest = std::max(tick_text(t, t.first).size(), tick_text(t, t.last).size());
    return static_cast<double>(widest) * kTickCharWidth + kTickNumberOffset;
}

// Paper width (cm) of an axis title: its characters without the list's markup pairs.
double title_width(const char *text)
{
    size_t n = 0;
    for (const char *t = text; *t && t - text < 99; ++t) {
        if (static_cast<unsigned char>(*t) == 0xCE) {
            if (!t[1])
                break;
            ++t;
            continue;
        }
        ++n;
    }
    return static_cast<double>(n) * kTitleCharWidth;
}

// Widest x number (cm); 0 without numbers.
double x_numbers_width(const OliPlot_ChartData *c, double sx)
{
    if (!(c->x_step > 0) || !std::isfinite(c->x_step))
        return 0;
    AxisTicks t = axis_ticks(c->x_min, c->x_max, c->x_step, sx, true);
    if (t.last < t.first)
        return 0;
    const size_t widest = std::max(tick_text(t, t.first).size(), tick_text(t, t.last).size());
    return static_cast<double>(widest) * kTickCharWidth;
}

// Distance of the x title's near end from the end of the x axis: beyond half the widest x
// number, which may stand centred at that end.
double x_title_gap(double numbers_width) { return std::fmax(kXTitleGap, numbers_width / 2 + kTickGap); }

// The margin on the x min side of the paper (margin4 with arrangement 1, else margin2: the
// reversed window puts x min on the right) that holds the numbers of the y axis and the half of
// its title reaching that way inside what the list shows of the drawing (its window and the
// clip border around it): the caller's margin where they fit, else a wider one taken from the
// width of the axes. The numbers stand beside the y axis on its x min side, the title centred
// over it, and the axis lies the fraction f of the x range from x min: their room is
// margin + border + f * (width - margin4 - margin2).
double x_min_side_margin(const OliPlot_ChartData *c, double sy, double other)
{
    const double given = c->arrangement == 1 ? c->margin4 : c->margin2;
    const double need = std::fmax(y_numbers_width(c, sy), title_width(c->y_label) / 2) - kClipBorder;
    const double ax = clamp_to(0.0, c->x_min, c->x_max);
    const double f = (ax - c->x_min) / (c->x_max - c->x_min);
    const double room = given + f * (c->width - given - other);
    if (need <= room + 1e-9 || f >= 1)
        return given;
    return (need - f * (c->width - other)) / (1 - f);
}

// The margin on the x max side that holds the x title beyond the end of the axis (and the half
// of the y title reaching that way where the y axis stands at x max).
double x_max_side_margin(const OliPlot_ChartData *c, double sx_estimate)
{
    const double given = c->arrangement == 1 ? c->margin2 : c->margin4;
    double need = 0;
    if (title_width(c->x_label) > 0)
        need = x_title_gap(x_numbers_width(c, sx_estimate)) + title_width(c->x_label) - kClipBorder;
    if (c->x_max <= 0)
        need = std::fmax(need, title_width(c->y_label) / 2 - kClipBorder);
    return std::fmax(given, need);
}

// The margin beyond y max (margin1, or margin3 where y runs downward: the window puts it
// there) that holds the y title beyond the end of its axis.
double y_max_side_margin(const OliPlot_ChartData *c)
{
    const double given = c->side == 0 ? c->margin1 : c->margin3;
    if (title_width(c->y_label) <= 0)
        return given;
    return std::fmax(given, kYTitleGap + kTitleHeight - kClipBorder);
}

// A chart that cannot be drawn says why: in the message list and, where it would have stood,
// in the output list. Nothing drawn after it reaches any list until the next block.
int refuse(FILE *stream, const char *reason)
{
    end_switch = 0;
    S().stream = nullptr;
    Put_Message("Diagramm nicht gezeichnet: %s", reason);
    if (stream)
        std::fprintf(stream, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Diagramm nicht gezeichnet: %s\n#END_OF_TEXT\n",
                     reason);
    return 1;
}

void say_no_ticks(char axis, double step, double at)
{
    Put_Message("Diagramm: Teilung der %c-Achse (Schritt %g) bei Werten um %g nicht darstellbar, ohne Teilstriche "
                "gezeichnet",
                axis, step, at);
}

void say_widened(const char *side, double given, double widened, const char *what)
{
    Put_Message("Diagramm: Rand %s von %.2f cm auf %.2f cm verbreitert, damit %s ganz lesbar sind", side,
                given, widened, what);
}

}  // namespace

int OliPlot_Chart(FILE *stream, const OliPlot_ChartData *c)
{
    end_switch = 1;
    if (!c)
        return refuse(stream, "keine Angaben");
    if (!finite({c->x_min, c->x_max, c->y_min, c->y_max, c->width, c->height, c->margin1, c->margin2,
                 c->margin3, c->margin4}))
        return refuse(stream, "Bereich, Gr\x94\xE1" "e oder Rand keine endliche Zahl");
    if (!(c->x_max > c->x_min) || !(c->y_max > c->y_min) || !std::isfinite(c->x_max - c->x_min) ||
        !std::isfinite(c->y_max - c->y_min))
        return refuse(stream, "x- oder y-Bereich leer (Ende nicht gr\x94\xE1" "er als Anfang)");
    const double given_y_max = c->side == 0 ? c->margin1 : c->margin3;
    const double widened_y_max = y_max_side_margin(c);
    const double margin1 = c->side == 0 ? widened_y_max : c->margin1;
    const double margin3 = c->side == 0 ? c->margin3 : widened_y_max;
    double sy = (c->height - margin1 - margin3) / (c->y_max - c->y_min);
    if (!(sy > 0) || !finite({sy, 1 / sy}))
        return refuse(stream, "kein Platz f\x81r die y-Achse innerhalb der R\x84nder");
    // Numbers and titles wider than the margin beside them would be clipped at the drawing's
    // edge: that margin grows (the axes get narrower) and the caller hears of it.
    const double given_min = c->arrangement == 1 ? c->margin4 : c->margin2;
    const double given_max = c->arrangement == 1 ? c->margin2 : c->margin4;
    const double plain_sx = (c->width - given_min - given_max) / (c->x_max - c->x_min);
    const double widened_max = x_max_side_margin(c, plain_sx > 0 ? plain_sx : 1);
    const double widened_min = x_min_side_margin(c, sy, widened_max);
    const double margin4 = c->arrangement == 1 ? widened_min : widened_max;
    const double margin2 = c->arrangement == 1 ? widened_max : widened_min;
    double sx = (c->width - margin4 - margin2) / (c->x_max - c->x_min);
    if (!(sx > 0) || !finite({sx, 1 / sx})) {
        if (widened_min > given_min || widened_max > given_max) {
            char reason[200];
            std::snprintf(reason, sizeof reason,
                          "%.2f cm breit, kein Platz f\x81r die Zahlen und Titel der Achsen (R\x84nder %.2f und %.2f cm)",
                          c->width, widened_min, widened_max);
            return refuse(stream, reason);
        }
        return refuse(stream, "kein Platz f\x81r die x-Achse innerhalb der R\x84nder");
    }
    if (widened_min > given_min)
        say_widened("neben der y-Achse", given_min, widened_min, "ihre Zahlen und ihr Titel");
    if (widened_max > given_max)
        say_widened("am Ende der x-Achse", given_max, widened_max, "ihr Titel und ihre Zahlen");
    if (widened_y_max > given_y_max)
        say_widened("am Ende der y-Achse", given_y_max, widened_y_max, "ihr Titel und ihre Zahlen");
    double wx1, wx2, wy1, wy2;
    if (c->arrangement == 1) {
        wx1 = c->x_min - margin4 / sx;
        wx2 = c->x_max + margin2 / sx;
    } else {
        wx1 = c->x_max + margin4 / sx;
        wx2 = c->x_min - margin2 / sx;
    }
    if (c->side == 0) {
        wy1 = c->y_min - margin3 / sy;
        wy2 = c->y_max + margin1 / sy;
    } else {
        wy1 = c->y_max + margin3 / sy;
        wy2 = c->y_min - margin1 / sy;
    }
    // The axes cross at the origin where the ranges hold it, else at the end of each range
    // nearest to it, so that they and their ticks stay inside the window for every range. The
    // drawing is scaled from that point: a range far from zero (1e6 .. 1e6 + 10) keeps its
    // window on the page.
    const double ax = clamp_to(0.0, c->x_min, c->x_max);
    const double ay = clamp_to(0.0, c->y_min, c->y_max);
    header_from(stream, wx1, wy1, wx2, wy2, sx, sy, 0, nullptr, ax, ay);
    const double p = 0.1 / sx, q = 0.1 / sy;
    // Where the other axis runs through the place of a number, the number is left out: the x
    // number at the y axis where that axis reaches below the x axis (numbers stand on the y min
    // side), the y number at the x axis where that axis reaches to the y numbers' side (x min).
    const bool y_axis_crosses_x_numbers = ay > c->y_min;
    const bool x_axis_crosses_y_numbers = ax > c->x_min;
    char text[100];

    OliPlot_Raw("%s", " 13 0.250000\n 16 2.000000\n");
    weight(2);
    solid();
    OliPlot_Line(c->x_min, ay, c->x_max, ay);
    if (S().fill_mode) {
        double hx[3] = {c->x_max + 2 * p, c->x_max, c->x_max}, hy[3] = {ay, ay + q, ay - q};
        OliPlot_Triangle(hx, hy);
    }
    label(text, c->x_label);
    // Beyond the end of the axis, running away from it (right-aligned in the reversed window).
    OliPlot_AngledTextF(c->x_max + x_title_gap(x_numbers_width(c, sx)) / sx, ay, 4,
                        c->arrangement == 1 ? 3 : 1, "%s", text);

    if (c->x_step > 0 && std::isfinite(c->x_step)) {
        AxisTicks t = axis_ticks(c->x_min, c->x_max, c->x_step, sx, true);
        if (t.uncountable)
            say_no_ticks('x', c->x_step, c->x_min);
        OliPlot_Raw("%s", " 13 0.200000\n");
        for (long long k = first_stroke(t); k <= t.last; k += t.stroke_every) {
            double v = static_cast<double>(k) * t.step;
            if (k % t.label_every == 0 && !(y_axis_crosses_x_numbers && v == ax)) {
                std::string number = tick_text(t, k);
                if (c->side == 0)
                    OliPlot_AngledTextF(v, ay - 2 * q, 0, 4, "%s", number.c_str());
                else
                    OliPlot_AngledTextF(v, ay - 1.5 * q, 2, 4, "%s", number.c_str());
            }
            weight(2);
            solid();
            OliPlot_Line(v, ay - q, v, ay + q);
            if (c->grid) {
                weight(1);
                OliPlot_Raw("%s", " 38 2 0.03 0.05 0\n");
                OliPlot_Line(v, c->y_min, v, c->y_max);
                solid();
            }
        }
    }

    weight(2);
    OliPlot_Raw("%s", " 13 0.250000\n");
    solid();
    OliPlot_Line(ax, c->y_min, ax, c->y_max);
    if (S().fill_mode) {
        double hx[3] = {ax, ax + p, ax - p}, hy[3] = {c->y_max + 2 * q, c->y_max, c->y_max};
        OliPlot_Triangle(hx, hy);
    }
    label(text, c->y_label);
    // Beyond the end of the axis, running away from it (top-aligned where y runs downward).
    OliPlot_AngledTextF(ax, c->y_max + 2.5 * q, c->side == 0 ? 2 : 0, 4, "%s", text);

    if (c->y_step > 0 && std::isfinite(c->y_step)) {
        AxisTicks t = axis_ticks(c->y_min, c->y_max, c->y_step, sy, false);
        if (t.uncountable)
            say_no_ticks('y', c->y_step, c->y_min);
        OliPlot_Raw("%s", " 13 0.200000\n");
        for (long long k = first_stroke(t); k <= t.last; k += t.stroke_every) {
            double v = static_cast<double>(k) * t.step;
            if (k % t.label_every == 0 && !(x_axis_crosses_y_numbers && v == ay)) {
                std::string number = tick_text(t, k);
                // Beside the axis on its x min side, running away from it: in the reversed
                // window x min lies to the right, where a number at +1.5p left-aligned would
                // run back across the axis.
                if (c->arrangement == 1)
                    OliPlot_AngledTextF(ax - 1.5 * p, v, 4, 1, "%s", number.c_str());
                else
                    OliPlot_AngledTextF(ax - 1.5 * p, v, 4, 3, "%s", number.c_str());
            }
            weight(2);
            solid();
            OliPlot_Line(ax - p, v, ax + p, v);
            if (c->grid) {
                weight(1);
                OliPlot_Raw("%s", " 38 2 0.03 0.05 0\n");
                OliPlot_Line(c->x_min, v, c->x_max, v);
                solid();
            }
        }
    }
    // What the caller draws next starts solid and thin, whatever the grid left.
    weight(1);
    solid();
    return 0;
}

void OliPlot_End()
{
    if (end_switch)
        OliPlot_Raw("%s", " -1\n");
}

int OliPlot_EndSwitch() { return end_switch; }

// ---- Curve diagram ------------------------------------------------------------------------------

namespace {

// A tick step of 1, 2 or 5 times a power of ten that gives about five ticks over range.
double round_step(double range)
{
    const double raw = range / 5;
    const double decade = std::pow(10.0, std::floor(std::log10(raw)));
    for (double f : {1.0, 2.0, 5.0, 10.0})
        if (f * decade >= raw * (1 - 1e-9))
            return f * decade;
    return 10 * decade;
}

void say_not_finite(int skipped, int n)
{
    Put_Message("Kurvendiagramm: %d von %d Punkten ohne endliche Koordinaten nicht gezeichnet",
                skipped, n);
}

}  // namespace

void OliPlot_Diagram(FILE *stream, int n, const double *x, const double *y, int x_direction,
                     int y_direction, double width, double height)
{
    if (!end_switch || n <= 0 || !x || !y)
        return;
    // Points without finite coordinates are left out (the curve is broken there) and said.
    std::vector<bool> good(n);
    int skipped = 0;
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    for (int i = 0; i < n; ++i) {
        good[i] = std::isfinite(x[i]) && std::isfinite(y[i]);
        if (!good[i]) {
            ++skipped;
            continue;
        }
        xmin = std::fmin(xmin, x[i]);
        xmax = std::fmax(xmax, x[i]);
        ymin = std::fmin(ymin, y[i]);
        ymax = std::fmax(ymax, y[i]);
    }
    if (skipped == n) {
        say_not_finite(skipped, n);
        return;
    }
    // The ranges hold 0; a range that is nothing but 0 (every point on an axis) becomes 0..1.
    if (!(xmax - xmin > 0))
        xmax = 1;
    if (!(ymax - ymin > 0))
        ymax = 1;
    double sx = width / (xmax - xmin), sy = height / (ymax - ymin);
    // A size of 0 or less, or one the ranges cannot be scaled to, has no scale.
    if (!(sx > 0) || !(sy > 0) || !finite({sx, sy, xmax - xmin, ymax - ymin, width, height})) {
        Put_Message("%s", "Kurvendiagramm nicht gezeichnet: Breite und H\x94he m\x81ssen endliche Zahlen "
                          "\x81" "ber 0 sein");
        return;
    }
    if (skipped > 0)
        say_not_finite(skipped, n);
    State &s = S();
    s.stream = stream;
    s.dim_text_state = 0;
    s.ox = s.oy = 0;
    s.sx = sx;
    s.sy = sy;
    s.smax = std::fmax(sx, sy);
    s.text_angle = 0;
    s.rot = 0;
    s.angle_sign = 1;
    double wx1 = x_direction == 1 ? xmin * sx - 1 : xmax * sx + 1;
    double wx2 = x_direction == 1 ? xmax * sx + 1 : xmin * sx - 1;
    double wy1 = y_direction != 0 ? ymax * sy + 1 : ymin * sy - 1;
    double wy2 = y_direction != 0 ? ymin * sy - 1 : ymax * sy + 1;
    s.x_forward = wx2 > wx1;
    s.y_backward = wy2 <= wy1;
    s.window_y_sum = (wy1 + wy2) / sy;
    if (!stream)
        return;
    std::fprintf(stream, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n%lf %lf %lf %lf\n", wx1, wx2, wy1, wy2);
    OliPlot_Line(xmin, 0, xmax, 0);
    OliPlot_Line(0, ymin, 0, ymax);

    // Ticks of 1, 2 or 5 times a power of ten with their numbers, so that the curve can be read
    // off: below the x axis and left of the y axis (on paper, whichever way the axes run).
    const double p = 0.1 / sx, q = 0.1 / sy;
    const double down = y_direction != 0 ? -1.0 : 1.0, back = x_direction == 1 ? 1.0 : -1.0;
    std::fputs(" 13 0.200000\n", stream);
    AxisTicks tx = axis_ticks(xmin, xmax, round_step(xmax - xmin), sx, true);
    for (long long k = first_stroke(tx); k <= tx.last; k += tx.stroke_every) {
        double v = static_cast<double>(k) * tx.step;
        OliPlot_Line(v, -q, v, q);
        if (k % tx.label_every == 0 && k != 0)
            OliPlot_AlignedTextF(v, -2 * q * down, 0, 4, "%s",
                                 tick_text(tx, k).c_str());
    }
    AxisTicks ty = axis_ticks(ymin, ymax, round_step(ymax - ymin), sy, false);
    for (long long k = first_stroke(ty); k <= ty.last; k += ty.stroke_every) {
        double v = static_cast<double>(k) * ty.step;
        OliPlot_Line(-p, v, p, v);
        if (k % ty.label_every == 0)
            OliPlot_AlignedTextF(-1.5 * p * back, v, 4, 1, "%s",
                                 tick_text(ty, k).c_str());
    }

    // The curve through consecutive finite points; a point without a drawn line to either
    // neighbour (a single point, all points equal, a point between two left out) is marked by a
    // small cross of 0.2 cm.
    auto drawn_segment = [&](int i) {  // the segment from i to i + 1
        return i >= 0 && i + 1 < n && good[i] && good[i + 1] &&
               (x[i] != x[i + 1] || y[i] != y[i + 1]);
    };
    for (int i = 0; i + 1 < n; ++i)
        if (drawn_segment(i))
            OliPlot_Line(x[i], y[i], x[i + 1], y[i + 1]);
    for (int i = 0; i < n; ++i) {
        if (!good[i] || drawn_segment(i - 1) || drawn_segment(i))
            continue;
        if (i > 0 && good[i - 1] && x[i] == x[i - 1] && y[i] == y[i - 1])
            continue;  // marked already
        OliPlot_Line(x[i] - p, y[i] - q, x[i] + p, y[i] + q);
        OliPlot_Line(x[i] - p, y[i] + q, x[i] + p, y[i] - q);
    }
    std::fputs(" -1\n", stream);
}

// ---- Box curves ---------------------------------------------------------------------------------

double OliPlot_BoxCurveTickStep(double r, int *decimals)
{
    double half = r / 2;
    int k = 0;
    double step = 0;
    if (!(r > 2e-7) || !std::isfinite(r)) {
        step = 0;
    } else if (r < 2) {
        k = 1;
        while (half * std::pow(10.0, k - 1) < 0.1)
            ++k;
        double t = std::pow(10.0, k);
        step = std::floor(half * t + 0.0001) / t;
    } else if (r <= 20) {
        step = std::floor(half + 0.0001);
    } else {
        int m = 1;
        while (half / std::pow(10.0, m - 1) > 100)
            ++m;
        double t = std::pow(10.0, m);
        step = std::floor(half / t + 0.0001) * t;
    }
    if (decimals)
        *decimals = k;
    return step;
}

namespace {

int box_curve(double x1, double y1, double x2, double y2, const double *positions, double first,
              double last, bool even, const double *values, int n, const char *text1,
              const char *text2, double h)
{
    if (n < 2 || n > 100 || !values || (!even && !positions))
        return 0;
    // A member or a height that is no number left the curve out without a word.
    if (!drawable({x1, y1, x2, y2, h, first, last}) || !finite_all(n, values) ||
        (!even && !finite_all(n, positions)))
        return 0;
    double pmin = 0, range;
    if (even) {
        range = last - first;
    } else {
        pmin = positions[Index_of_Extreme(n, positions, 0)];
        range = positions[Index_of_Extreme(n, positions, 1)] - pmin;
    }
    bool has_text2 = text2 && text2[0];
    double b = has_text2 ? y1 + 1.3 * h : y1;
    double W = (x2 + 0.04) - (x1 + h);
    if (!(range >= 0.1) || !(W >= 0.1) || !(y2 - b >= 0.1))
        return 0;

    // The values are worked on in a copy: the caller's array stays as it was.
    std::vector<double> v(values, values + n);
    double vmin = v[Index_of_Extreme(n, v.data(), 0)];
    double vmax = v[Index_of_Extreme(n, v.data(), 1)];
    double R = vmax - vmin;
    if (!std::isfinite(R))
        return 0;
    double sv;
    if (R < 1e-5) {
        v[0] = 0;
        v[n - 1] = 0;
        if (vmax > 0) {
            vmin = 0;
            R = vmax;
            sv = W / R;
        } else if (vmin < 0) {
            vmax = 0;
            R = -vmin;
            sv = W / R;
        } else {
            sv = 1;
        }
    } else {
        sv = W / R;
    }
    OliPlot_GroupBegin();
    std::vector<double> X(n + 2), Y(n + 2);
    const double x0 = x1 + h - 0.04;
    auto Xv = [&](double value) { return x0 + (value - vmin) * sv; };
    bool mixed = vmin < 0 && vmax > 0;
    double base;
    if (mixed)
        base = x0 - sv * vmin;
    else if (vmax <= 0 && vmin < 0)
        base = x2;
    else
        base = x0;
    for (int i = 0; i < n; ++i) {
        double Yi = even ? b + i * (y2 - b) / (n - 1) : b + positions[i] * (y2 - b) / range;
        X[i + 1] = Xv(v[i]);
        Y[i + 1] = Yi;
    }
    X[0] = base;
    Y[0] = Y[1];
    X[n + 1] = base;
    Y[n + 1] = Y[n];
    OliPlot_FillPattern(11);
    OliPlot_Raw("%s", " 6 0.015000\n");
    if (R > 1e-5) {
        OliPlot_PolygonIfFill(n + 2, X.data(), Y.data());
        OliPlot_Polyline(n + 2, X.data(), Y.data());
    }
    double left = x0, bottom = b, top = y2;
    if (!even) {
        left = X[Index_of_Extreme(n + 2, X.data(), 0)];
        bottom = Y[Index_of_Extreme(n + 2, Y.data(), 0)];
        top = Y[Index_of_Extreme(n + 2, Y.data(), 1)];
    }
    OliPlot_Raw("%s", " 6 0.040000\n");
    OliPlot_Line(base, bottom, base, top);
    OliPlot_Line(left, top, left + R * sv, top);

    OliPlot_Raw("%s", " 6 0.010000\n");
    int k = 0;
    double step = OliPlot_BoxCurveTickStep(R, &k);
    OliPlot_SetTextAngle(0);
    OliPlot_Raw(" 8 6\n 13 %lf\n", 0.8 * h);
    if (R > 1e-5 && step > 0) {
        char format[16], number[64];
        std::snprintf(format, sizeof format, "%%.%dlf", k);
        const double ty = top + 0.08 + 0.4 * h;
        auto tick = [&](double value, bool stroke) {
            double xt = Xv(value);
            if (stroke)
                OliPlot_Line(xt, top - 0.06, xt, top + 0.06);
            std::snprintf(number, sizeof number, format, value);
            OliPlot_AngledCentredText(xt, ty, number);
        };
        if (mixed) {
            std::snprintf(number, sizeof number, "%s", "0");
            OliPlot_AngledCentredText(Xv(0), ty, number);
            for (int j = 1; j <= kMaxTicks && -j * step >= vmin; ++j)
                tick(-j * step, true);
            for (int j = 1; j <= kMaxTicks && j * step <= vmax; ++j)
                tick(j * step, true);
        } else {
            // Counted from the tick next to the range, so that a narrow range far from 0 does
            // not count up from 0; the sign follows the side of 0 the values lie on.
            double sign = vmin >= 0 ? 1.0 : -1.0;
            double near = vmin >= 0 ? vmin : -vmax;
            double far = vmin >= 0 ? vmax : -vmin;
            double j = std::fmax(1.0, std::floor(near / step));
            for (int count = 0; count < kMaxTicks && j * step <= far; ++count, j += 1.0)
                if (j * step > near)
                    tick(sign * j * step, true);
        }
    }

    OliPlot_Raw("%s", " 7 7\n");
    OliPlot_FillPattern(0);
    OliPlot_Raw("%s", " 23 1 0\n");
    double tx = (vmax <= 0 && vmin < 0) ? x2 + 0.04 + 0.8 * h : base - 0.04 - 0.8 * h;
    double mid = (bottom + top) / 2;
    double t2x = left + R * sv / 2, t2y = bottom - 0.95 * h;
    if (even) {
        OliPlot_TextCentredTurned(tx, mid, text1 ? text1 : "");
        if (has_text2)
            OliPlot_TextCentred(t2x, t2y, text2);
    } else {
        text_height(h);
        OliPlot_SetTextAngle(PI / 2);
        OliPlot_AngledCentredText(tx, mid, text1 ? text1 : "");
        OliPlot_SetTextAngle(0);
        if (has_text2)
            OliPlot_AngledCentredText(t2x, t2y, text2);
    }
    OliPlot_GroupEnd();
    return 1;
}

}  // namespace

int OliPlot_BoxCurve(double x1, double y1, double x2, double y2, const double *positions,
                     const double *values, int n, const char *text1, const char *text2, double h)
{
    return box_curve(x1, y1, x2, y2, positions, 0, 0, false, values, n, text1, text2, h);
}

int OliPlot_BoxCurveEven(double x1, double y1, double x2, double y2, double first, double last,
                         const double *values, int n, const char *text1, const char *text2,
                         double h)
{
    return box_curve(x1, y1, x2, y2, nullptr, first, last, true, values, n, text1, text2, h);
}

void OliPlot_DiagramResetModule() { end_switch = 1; }
