// The sweep's rows for the screen's drawing primitives, fonts, pictures and rulers, and for the
// services beside the screen: processes, file copies and replacements, message boxes and the
// current object.
//
// A drawing row draws into a white viewport of a fresh screen and is judged by the pixels it
// changed: none outside the viewport or outside the place the header gives the shape (the
// rectangle, the band around a line, the triangle, the text's box), and where the header fixes
// the count (a rectangle, a dot, a picture placed in its box) exactly that many, worked out here
// from the corners in 64-bit arithmetic. The screen takes coordinates of any size, so INT_MIN and
// INT_MAX are corners like any other.

#include "gate_sweep_platform.h"

#include "platform/wke_copy.h"
#include "platform/wke_env.h"
#include "platform/wke_files.h"
#include "platform/wke_msgbox.h"
#include "platform/wke_process.h"
#include "platform/wke_rpc.h"
#include "platform/wke_screen.h"
#include "platform/wke_user.h"

#include <QColor>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace gate_sweep;

namespace {

// ---- places on the screen, in 64-bit arithmetic ---------------------------------------------

// A rectangle of inclusive corners; empty when l > r or t > b.
struct Kasten {
    long long l, t, r, b;
};
Kasten kasten(long long x0, long long y0, long long x1, long long y1)
{
    return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
}
Kasten schnitt(const Kasten &a, const Kasten &c)
{
    return {std::max(a.l, c.l), std::max(a.t, c.t), std::min(a.r, c.r), std::min(a.b, c.b)};
}
long long flaeche(const Kasten &k) { return k.l > k.r || k.t > k.b ? 0 : (k.r - k.l + 1) * (k.b - k.t + 1); }
bool in(const Kasten &k, long long x, long long y) { return x >= k.l && x <= k.r && y >= k.t && y <= k.b; }
Kasten weiter(const Kasten &k, long long d) { return {k.l - d, k.t - d, k.r + d, k.b + d}; }

// The viewport every drawing row draws into, and the whole screen (smaller than the usual one, so
// that judging every pixel of it stays cheap).
const Kasten ANSICHT = {100, 80, 419, 319};
const Kasten SCHIRM = {0, 0, 479, 359};

// A fresh screen of that size, in the desktop colour.
void frisch()
{
    WKE_Screen_Reset();
    WKE_Screen_Init(int(SCHIRM.r + 1), int(SCHIRM.b + 1));
}

// The pixels of the screen for which pixel(x, y, colour) holds, and those among them outside soll
// or inside soll for which it does not hold: the pixels with the colour lie exactly in soll.
struct Zaehlung {
    long long treffer = 0, falsch = 0;
};
Zaehlung genau_in(const Kasten &soll, unsigned farbe)
{
    const QImage bild = WKE_Screen_Copy();
    Zaehlung z;
    for (int y = 0; y < bild.height(); ++y) {
        const QRgb *zeile = reinterpret_cast<const QRgb *>(bild.constScanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            const bool ja = (zeile[x] & 0xFFFFFF) == farbe;
            z.treffer += ja;
            z.falsch += ja != in(soll, x, y);
        }
    }
    return z;
}
const unsigned DESKTOP = 0xD4D0C8, WEISS = 0xFFFFFF;

// Distance of a point from the segment (x0, y0)-(x1, y1).
long double abstand(long double px, long double py, long double x0, long double y0, long double x1, long double y1)
{
    const long double dx = x1 - x0, dy = y1 - y0, l2 = dx * dx + dy * dy;
    long double t = l2 > 0 ? ((px - x0) * dx + (py - y0) * dy) / l2 : 0;
    t = std::max<long double>(0, std::min<long double>(1, t));
    return std::hypot(px - (x0 + t * dx), py - (y0 + t * dy));
}

// Whether the segment meets the rectangle (Liang-Barsky).
bool trifft(long double x0, long double y0, long double x1, long double y1, const Kasten &k)
{
    long double t0 = 0, t1 = 1;
    const long double dx = x1 - x0, dy = y1 - y0;
    const long double p[4] = {-dx, dx, -dy, dy};
    const long double q[4] = {x0 - k.l, k.r - x0, y0 - k.t, k.b - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
        } else if (p[i] < 0) {
            t0 = std::max(t0, q[i] / p[i]);
        } else {
            t1 = std::min(t1, q[i] / p[i]);
        }
    }
    return t0 <= t1;
}

// ---- judging a drawing ----------------------------------------------------------------------

using Erlaubt = std::function<bool(long long, long long)>;

// Draws body into the white viewport of a fresh screen (drawing colour black) and returns the
// number of pixels it changed; a changed pixel outside the viewport or where erlaubt says no
// fails the row.
long long zeichne(const Args &a, const std::function<void()> &body, const Erlaubt &erlaubt = nullptr)
{
    frisch();
    pxView(int(ANSICHT.l), int(ANSICHT.t), int(ANSICHT.r), int(ANSICHT.b));
    pxBgc(WHITE_CI);
    pxCls();
    pxFgc(BLACK_CI);
    const QImage vorher = WKE_Screen_Copy();
    body();
    const QImage nachher = WKE_Screen_Copy();
    long long n = 0, falsch = 0;
    std::string erstes;
    for (int y = 0; y < vorher.height(); ++y) {
        const QRgb *v = reinterpret_cast<const QRgb *>(vorher.constScanLine(y));
        const QRgb *w = reinterpret_cast<const QRgb *>(nachher.constScanLine(y));
        if (std::memcmp(v, w, size_t(vorher.width()) * 4) == 0)
            continue;
        for (int x = 0; x < vorher.width(); ++x) {
            if ((v[x] & 0xFFFFFF) == (w[x] & 0xFFFFFF))
                continue;
            ++n;
            if (!in(ANSICHT, x, y) || (erlaubt && !erlaubt(x, y))) {
                if (!falsch++)
                    erstes = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        }
    }
    EXPECT_EQ(falsch, 0) << zeige(a.v) << " drew where it may not, first at " << erstes;
    return n;
}

// A drawing whose pixels the header fixes: exactly `soll` of them, each where erlaubt says.
Ergebnis genau(const Args &a, long long soll, const std::function<void()> &body, const Erlaubt &erlaubt)
{
    const long long n = zeichne(a, body, erlaubt);
    EXPECT_EQ(n, soll) << zeige(a.v);
    return Wert(double(n));
}

// A line-like drawing: every pixel within reach of the segment, and something drawn where the
// segment crosses the viewport's inside.
Ergebnis strich(const Args &a, const std::function<void()> &body, long double reichweite)
{
    const long double x0 = a.d(0), y0 = a.d(1), x1 = a.d(2), y1 = a.d(3);
    const long long n = zeichne(a, body, [&](long long x, long long y) {
        return abstand(x, y, x0, y0, x1, y1) <= reichweite;
    });
    if (trifft(x0, y0, x1, y1, weiter(ANSICHT, -2))) {
        EXPECT_GT(n, 0) << zeige(a.v) << " crosses the viewport and drew nothing";
    }
    return Wert(double(n));
}

bool bekannte_farbe(long long i) { return (i >= 0 && i < 256) || (i >= -10 && i <= -1); }

int schrift_soll(int font)
{
    const int id = font & ~0x70000;
    for (int k : {0, 4096, 4097, 4098, 4099, 4100, 4101, 4102})
        if (id == k)
            return id;
    return 4096;
}

// ---- pictures -------------------------------------------------------------------------------

// An 8 x 6 picture, red with a blue 2 x 2 block at (3, 2), under a DATA folder of its own.
const int BILD_B = 8, BILD_H = 6;
bool bild_blau(long long x, long long y) { return x >= 3 && x <= 4 && y >= 2 && y <= 3; }

QTemporaryDir &ablage()
{
    static QTemporaryDir d;
    return d;
}

void mit_bild(const std::function<void()> &body)
{
    QImage bild(BILD_B, BILD_H, QImage::Format_RGB32);
    bild.fill(QColor(255, 0, 0));
    for (int y = 0; y < BILD_H; ++y)
        for (int x = 0; x < BILD_B; ++x)
            if (bild_blau(x, y))
                bild.setPixel(x, y, qRgb(0, 0, 255));
    const QString pfad = ablage().path() + QStringLiteral("/Probe.png");
    if (!QFileInfo::exists(pfad)) {
        ASSERT_TRUE(bild.save(pfad, "PNG"));
    }
    setenv("DATA", ablage().path().toLocal8Bit().constData(), 1);
    WKE_Env_Reset();
    body();
    unsetenv("DATA");
    WKE_Env_Reset();
}

// The pixels a picture drawn from source (sx, sy, sw, sh) into the box (x0, y0)-(x1, y1) with
// the alignment code and transparent colour (r, g, b) changes in the viewport, as the header
// places it: in its own size, aligned in the box (201 for any code outside 201..228), cut at
// the box; negative source sizes run to the picture's end.
long long bild_soll(long long sx, long long sy, long long sw, long long sh, const Kasten &box, int align, int r,
                    int g, int b)
{
    if (sw < 0)
        sw = BILD_B - sx;
    if (sh < 0)
        sh = BILD_H - sy;
    const Kasten quelle = schnitt({sx, sy, sx + sw - 1, sy + sh - 1}, {0, 0, BILD_B - 1, BILD_H - 1});
    if (flaeche(quelle) == 0)
        return 0;
    const long long qw = quelle.r - quelle.l + 1, qh = quelle.b - quelle.t + 1;
    int code = align & 0xFF;
    if (code < 201 || code > 228)
        code = 201;
    const int hb = (code - 200) & 7, vb = (code - 200) & 24;
    const long long bw = box.r - box.l + 1, bh = box.b - box.t + 1;
    long long links = box.l, oben = box.t;
    if (hb & 4)
        links += bw - qw;
    else if (hb & 2)
        links += (bw - qw) / 2;
    if (vb == 8)
        oben += (bh - qh) / 2;
    else if (vb >= 16)
        oben += bh - qh;
    const bool schluessel = r >= 0 && g >= 0 && b >= 0;
    const bool blau_ist_schluessel = schluessel && std::min(r, 255) == 0 && std::min(g, 255) == 0 && std::min(b, 255) == 255;
    const bool rot_ist_schluessel = schluessel && std::min(r, 255) == 255 && std::min(g, 255) == 0 && std::min(b, 255) == 0;
    const Kasten sicht = schnitt(box, ANSICHT);
    long long n = 0;
    for (long long y = quelle.t; y <= quelle.b; ++y)
        for (long long x = quelle.l; x <= quelle.r; ++x) {
            const bool blau = bild_blau(x, y);
            if ((blau && blau_ist_schluessel) || (!blau && rot_ist_schluessel))
                continue;
            n += in(sicht, links + (x - quelle.l), oben + (y - quelle.t));
        }
    return n;
}

// ---- scratch files and harmless programs ----------------------------------------------------

std::string kratz(const char *name) { return (ablage().path() + QLatin1Char('/') + QLatin1String(name)).toStdString(); }

void schreibe(const std::string &pfad, const std::string &inhalt)
{
    std::ofstream(pfad, std::ios::binary) << inhalt;
}

std::string lies(const std::string &pfad)
{
    std::ifstream in(pfad, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

const char *const WAHR[] = {"/bin/true", nullptr};
const char *const SCHLAF[] = {"/bin/sleep", "30", nullptr};
const char *const ECHO[] = {"/bin/echo", "Decke", nullptr};

// A program started with mode 2 that runs until WKE_Process_Reset ends it.
int schlaefer() { return WKESpawnv(2, "/bin/sleep", SCHLAF); }

int flushes = 0;
std::vector<int> box_arten;

std::vector<Eintrag> zeichnungen()
{
    return {
        {"pxRect", {I(150), I(100), I(300), I(250)}, [](const Args &a) {
             const Kasten k = kasten(a.i(0), a.i(1), a.i(2), a.i(3));
             return genau(a, flaeche(schnitt(k, ANSICHT)), [&] { pxRect(a.i(0), a.i(1), a.i(2), a.i(3)); },
                          [&](long long x, long long y) { return in(k, x, y); });
         }, NICHT_NEGATIV},
        {"pxDot", {I(150), I(100)}, [](const Args &a) {
             return genau(a, in(ANSICHT, a.i(0), a.i(1)) ? 1 : 0, [&] { pxDot(a.i(0), a.i(1)); },
                          [&](long long x, long long y) { return x == a.i(0) && y == a.i(1); });
         }, NICHT_NEGATIV},
        {"pxLine", {I(120), I(100), I(400), I(300)}, [](const Args &a) {
             return strich(a, [&] { pxLine(a.i(0), a.i(1), a.i(2), a.i(3)); }, 1.5L);
         }, NICHT_NEGATIV},
        {"pxTkLn", {I(120), I(100), I(400), I(300), I(5)}, [](const Args &a) {
             const long double k = a.i(4) > 1 ? (std::min(a.i(4), 100000) - 1) / 2.0L : 0.0L;
             return strich(a, [&] { pxTkLn(a.i(0), a.i(1), a.i(2), a.i(3), a.i(4)); }, k * 1.4143L + 1.5L);
         }, NICHT_NEGATIV},
        // Three corners from the arguments; n < 3 or above 100 000 draws nothing.
        {"pxFill", {I(3), I(110), I(90), I(410), I(150), I(200), I(310)}, [](const Args &a) {
             const int xs[3] = {a.i(1), a.i(3), a.i(5)}, ys[3] = {a.i(2), a.i(4), a.i(6)};
             const long double ecke[3][2] = {{(long double)xs[0], (long double)ys[0]},
                                             {(long double)xs[1], (long double)ys[1]},
                                             {(long double)xs[2], (long double)ys[2]}};
             auto seite = [&](int i, long double x, long double y) {
                 const long double *p = ecke[i], *q = ecke[(i + 1) % 3];
                 return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0]);
             };
             auto nah = [&](long double x, long double y, long double d) {
                 const long double s0 = seite(0, x, y), s1 = seite(1, x, y), s2 = seite(2, x, y);
                 const bool innen = (s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0);
                 long double m = INFINITY;
                 for (int i = 0; i < 3; ++i)
                     m = std::min(m, abstand(x, y, ecke[i][0], ecke[i][1], ecke[(i + 1) % 3][0], ecke[(i + 1) % 3][1]));
                 return d >= 0 ? (innen || m <= d) : (innen && m > -d);
             };
             const long long n = zeichne(a, [&] { pxFill(a.i(0), xs, ys); },
                                         [&](long long x, long long y) { return nah(x, y, 1.5L); });
             if (a.i(0) != 3) {
                 EXPECT_EQ(n, 0) << zeige(a.v) << " filled a polygon of no count";
                 return Abgelehnt();
             }
             if (nah(260, 200, -3)) {
                 EXPECT_GT(n, 0) << zeige(a.v) << " covers the viewport's middle and filled nothing";
             }
             return Wert(double(n));
         }, NICHT_NEGATIV},
        // Every bit set, every row reading the first (512 bytes hold the 4096 pixels a row may take).
        {"pxMask", {I(150), I(100), I(170), I(110)}, [](const Args &a) {
             static const std::vector<unsigned char> bits(512, 0xFF);
             const Kasten k = kasten(a.i(0), a.i(1), a.i(2), a.i(3));
             const Kasten gelesen = {k.l, k.t, std::min(k.r, k.l + 4095), std::min(k.b, k.t + 4095)};
             return genau(a, flaeche(schnitt(gelesen, ANSICHT)),
                          [&] { pxMask(a.i(0), a.i(1), a.i(2), a.i(3), bits.data(), 0); },
                          [&](long long x, long long y) { return in(k, x, y); });
         }, NICHT_NEGATIV},
        // One row of 16 pixels; a negative row length draws nothing.
        {"pxMask", {I(2)}, [](const Args &a) {
             static const unsigned char bits[2] = {0xFF, 0xFF};
             const long long n = zeichne(a, [&] { pxMask(150, 100, 165, 100, bits, a.i(0)); });
             if (a.i(0) < 0) {
                 EXPECT_EQ(n, 0) << zeige(a.v);
                 return Abgelehnt();
             }
             EXPECT_EQ(n, 16) << zeige(a.v);
             return Wert(double(n));
         }, NICHT_NEGATIV},
        {"pxView", {I(150), I(100), I(300), I(250)}, [](const Args &a) {
             frisch();
             pxView(a.i(0), a.i(1), a.i(2), a.i(3));
             pxFgc(WHITE_CI);
             pxRect(0, 0, 1023, 767);
             const Zaehlung z = genau_in(schnitt(kasten(a.i(0), a.i(1), a.i(2), a.i(3)), SCHIRM), WEISS);
             EXPECT_EQ(z.falsch, 0) << zeige(a.v) << " clips elsewhere than the rectangle on the screen";
             return Wert(double(z.treffer));
         }, NICHT_NEGATIV},
        {"pxFgc", {I(12)}, [](const Args &a) {
             WKE_Screen_Reset();
             pxFgc(a.i(0));
             EXPECT_EQ(pxQFgc(), bekannte_farbe(a.i(0)) ? a.i(0) : BLACK_CI) << zeige(a.v);
             return bekannte_farbe(a.i(0)) ? Wert(pxQFgc()) : Abgelehnt();
         }},
        {"pxBgc", {I(12)}, [](const Args &a) {
             WKE_Screen_Reset();
             pxBgc(a.i(0));
             EXPECT_EQ(pxQBgc(), bekannte_farbe(a.i(0)) ? a.i(0) : WHITE_CI) << zeige(a.v);
             return bekannte_farbe(a.i(0)) ? Wert(pxQBgc()) : Abgelehnt();
         }},
        // The header's colours: -1 the desktop, an unknown index 0.
        {"pxQCR", {I(15)}, [](const Args &a) {
             int r = -7, g = -7, b = -7;
             pxQCR(a.i(0), &r, &g, &b);
             const unsigned c = (unsigned(r) << 16) | (unsigned(g) << 8) | unsigned(b);
             if (a.i(0) == 15) {
                 EXPECT_EQ(c, WEISS);
             }
             if (a.i(0) == -1) {
                 EXPECT_EQ(c, DESKTOP);
             }
             if (!bekannte_farbe(a.i(0))) {
                 EXPECT_EQ(c, 0u) << zeige(a.v);
             }
             EXPECT_TRUE(r <= 255 && g <= 255 && b <= 255) << zeige(a.v);
             return Werte({double(r), double(g), double(b)});
         }, NICHT_NEGATIV},
        // XOR of red on white is cyan; any other operation copies.
        {"pxSBop", {I(3)}, [](const Args &a) {
             unsigned farbe = 0;
             zeichne(a, [&] {
                 pxFgc(12);
                 pxSBop(a.i(0));
                 pxRect(150, 100, 160, 110);
                 farbe = WKE_Screen_Pixel(155, 105);
             });
             EXPECT_EQ(farbe, a.i(0) == 3 ? 0x00FFFFu : 0xFF0000u) << zeige(a.v);
             return Wert(farbe);
         }, NICHT_NEGATIV},
        // A line of 32 pixels shows the style's pattern once; an unknown style is solid.
        {"pxSLn", {I(1)}, [](const Args &a) {
             const long long n = zeichne(a, [&] {
                 pxSLn(a.i(0));
                 pxLine(150, 100, 181, 100);
             });
             if (a.i(0) >= 1 && a.i(0) <= 4) {
                 EXPECT_TRUE(n > 0 && n < 32) << zeige(a.v);
             } else {
                 EXPECT_EQ(n, 32) << zeige(a.v);
             }
             return Wert(double(n));
         }, NICHT_NEGATIV},
        {"pxSULn", {I(0x0F0F00FF)}, [](const Args &a) {
             const unsigned muster = a.u(0);
             return genau(a, __builtin_popcount(muster), [&] {
                 pxSULn(muster);
                 pxLine(150, 100, 181, 100);
             }, [&](long long x, long long y) { return y == 100 && x >= 150 && x <= 181 && ((muster >> (181 - x)) & 1); });
         }, NICHT_NEGATIV},
        // Style 0 drops the user pattern (a checkerboard: half the pixels), any other keeps it.
        {"pxSFA", {I(1)}, [](const Args &a) {
             static const int schach[16] = {0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555,
                                            0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555};
             return genau(a, a.i(0) == 0 ? 256 : 128, [&] {
                 pxSUFA(schach);
                 pxSFA(a.i(0));
                 pxRect(160, 96, 175, 111);
             }, nullptr);
         }, NICHT_NEGATIV},
        {"pxBuff", {I(-1)}, [](const Args &a) {
             WKE_Screen_Reset();
             flushes = 0;
             WKE_Set_Flush_Handler([] { ++flushes; });
             const int alt = pxBuff(a.i(0));
             const int zurueck = pxBuff(0);
             WKE_Set_Flush_Handler(nullptr);
             EXPECT_EQ(alt, 0);
             EXPECT_EQ(zurueck, a.i(0));
             EXPECT_EQ(flushes, a.i(0) != 0 ? 1 : 0) << zeige(a.v);
             return Werte({double(alt), double(flushes)});
         }},
        {"WKE_Screen_Init", {I(800), I(600)}, [](const Args &a) {
             WKE_Screen_Init(a.i(0), a.i(1));
             EXPECT_EQ(NPIXEL_X, std::min(8192, std::max(16, a.i(0))));
             EXPECT_EQ(NPIXEL_Y, std::min(8192, std::max(16, a.i(1))));
             EXPECT_EQ(WKE_Screen_Pixel(NPIXEL_X - 1, NPIXEL_Y - 1), DESKTOP);
             return Werte({double(NPIXEL_X), double(NPIXEL_Y)});
         }, NICHT_NEGATIV},
        {"WKE_Screen_Pixel", {I(5), I(5)}, [](const Args &a) {
             frisch();
             const unsigned p = WKE_Screen_Pixel(a.i(0), a.i(1));
             EXPECT_EQ(p, in(SCHIRM, a.i(0), a.i(1)) ? DESKTOP : 0u) << zeige(a.v);
             return Wert(p);
         }, NICHT_NEGATIV},
        {"pxQSvR", {I(10), I(10), I(19), I(29)}, [](const Args &a) {
             frisch();
             const int n = pxQSvR(a.i(0), a.i(1), a.i(2), a.i(3));
             const long long pixel = flaeche(schnitt(kasten(a.i(0), a.i(1), a.i(2), a.i(3)), SCHIRM));
             EXPECT_TRUE(n >= 4 * pixel && n < 4 * pixel + 64) << zeige(a.v) << ": " << n << " bytes";
             return Wert(n);
         }, NICHT_NEGATIV},
    };
}

// A saved rectangle comes back exactly where it was on the screen: the desktop there, white
// wherever it was not saved.
Ergebnis gerettet(const Args &a, const std::function<void()> &retten, const std::function<void()> &zurueckholen)
{
    frisch();
    retten();
    pxFgc(WHITE_CI);
    pxRect(0, 0, 1023, 767);
    zurueckholen();
    const Zaehlung z = genau_in(schnitt(kasten(a.i(0), a.i(1), a.i(2), a.i(3)), SCHIRM), DESKTOP);
    EXPECT_EQ(z.falsch, 0) << zeige(a.v) << " restored elsewhere than the rectangle on the screen";
    return Wert(double(z.treffer));
}

std::vector<Eintrag> gerettete()
{
    return {
        {"pxSvRc", {I(10), I(10), I(19), I(29)}, [](const Args &a) {
             std::vector<unsigned char> puffer;
             return gerettet(a, [&] {
                 puffer.resize(size_t(pxQSvR(a.i(0), a.i(1), a.i(2), a.i(3))));
                 pxSvRc(a.i(0), a.i(1), a.i(2), a.i(3), puffer.data());
             }, [&] { pxStRc(puffer.data()); });
         }, NICHT_NEGATIV},
        {"Save_Screen_Rectangle", {I(10), I(10), I(19), I(29)}, [](const Args &a) {
             return gerettet(a, [&] { Save_Screen_Rectangle(a.i(0), a.i(1), a.i(2), a.i(3)); },
                             [] { Restore_Screen_Rectangle(); });
         }, NICHT_NEGATIV},
    };
}

// ---- texts ----------------------------------------------------------------------------------

const char TEXT[] = "Decke";

std::vector<Eintrag> texte()
{
    return {
        {"pxText", {I(150), I(150), I(-1)}, [](const Args &a) {
             int box[4];
             pxQTxX(TEXT, a.i(2), box);
             const long long x = a.i(0), y = a.i(1);
             const Kasten k = {x + box[0] - 3, y + box[1] - 3, x + box[2] + 3, y + box[3] + 3};
             const long long n = zeichne(a, [&] { pxText(a.i(0), a.i(1), TEXT, a.i(2)); },
                                         [&](long long x, long long y) { return in(k, x, y); });
             if (box[2] > 0 && in(weiter(ANSICHT, -5), k.l, k.t) && in(weiter(ANSICHT, -5), k.r, k.b)) {
                 EXPECT_GT(n, 0) << zeige(a.v) << " drew no text";
             }
             return Wert(double(n));
         }, NICHT_NEGATIV},
        {"pxBTxt", {I(150), I(120), I(300), I(200), I(-1), I(210)}, [](const Args &a) {
             int box[4];
             pxQTxX(TEXT, a.i(4), box);
             const long long rand = box[2] - box[0] + box[3] - box[1] + 4;
             const Kasten k = weiter(kasten(a.i(0), a.i(1), a.i(2), a.i(3)), rand);
             const long long n = zeichne(a, [&] { pxBTxt(a.i(0), a.i(1), a.i(2), a.i(3), TEXT, a.i(4), a.i(5)); },
                                         [&](long long x, long long y) { return in(k, x, y); });
             if (a.v == std::vector<double>{150, 120, 300, 200, -1, 210}) {
                 EXPECT_GT(n, 0) << "the sound text is not drawn";
             }
             return Wert(double(n));
         }, NICHT_NEGATIV},
        {"pxGBTt", {I(150), I(120), I(300), I(200), I(-1), I(210)}, [](const Args &a) {
             int box[4];
             pxQGTX(TEXT, a.i(4), box);
             const long long rand = box[2] - box[0] + box[3] - box[1] + 4;
             const Kasten k = weiter(kasten(a.i(0), a.i(1), a.i(2), a.i(3)), rand);
             const long long n = zeichne(a, [&] { pxGBTt(a.i(0), a.i(1), a.i(2), a.i(3), TEXT, a.i(4), a.i(5)); },
                                         [&](long long x, long long y) { return in(k, x, y); });
             if (a.v == std::vector<double>{150, 120, 300, 200, -1, 210}) {
                 EXPECT_GT(n, 0) << "the sound text is not drawn";
             }
             return Wert(double(n));
         }, NICHT_NEGATIV},
        {"pxQTxX", {I(-1)}, [](const Args &a) {
             int box[4] = {7, 7, 7, 7};
             pxQTxX(TEXT, a.i(0), box);
             if (a.i(0) == 0) {
                 EXPECT_EQ(box[2], 0) << "no byte has no width";
             }
             return Werte({double(box[2] - box[0]), double(box[3] - box[1])});
         }, NICHT_NEGATIV},
        {"pxQGTX", {I(-1)}, [](const Args &a) {
             int box[4] = {7, 7, 7, 7};
             pxQGTX(TEXT, a.i(0), box);
             if (a.i(0) == 0) {
                 EXPECT_EQ(box[2], 0) << "no byte has no width";
             }
             return Werte({double(box[2] - box[0]), double(box[3] - box[1])});
         }, NICHT_NEGATIV},
        {"pxSFnt", {I(4098)}, [](const Args &a) {
             pxSFnt(a.i(0));
             EXPECT_EQ(Get_RFont(), schrift_soll(a.i(0))) << zeige(a.v);
             return Wert(Get_RFont());
         }, NICHT_NEGATIV},
        {"Set_RFont", {I(4098 | 0x20000)}, [](const Args &a) {
             Set_RFont(a.i(0));
             EXPECT_EQ(Get_RFont(), schrift_soll(a.i(0))) << zeige(a.v);
             return Wert(Get_RFont());
         }, NICHT_NEGATIV},
        {"Pop_RFont", {I(0)}, [](const Args &a) {
             Set_RFont(4100);
             Pop_RFont(a.i(0));
             EXPECT_EQ(Get_RFont(), schrift_soll(a.i(0))) << zeige(a.v);
             Push_RFont();
             EXPECT_EQ(Get_RFont(), 4100) << zeige(a.v) << " is not undone";
             return Wert(Get_RFont());
         }, NICHT_NEGATIV},
    };
}

// The graphic text state: a value that is no finite number is not taken (the extent of a text
// stays as it was); a finite one is taken within the state's bounds.
Ergebnis grafik_zustand(const Args &a, const std::function<void(double)> &setze)
{
    WKE_Screen_Reset();
    int vorher[4], nachher[4];
    pxQGTX(TEXT, -1, vorher);
    setze(a.d(0));
    pxQGTX(TEXT, -1, nachher);
    const bool gleich = std::equal(vorher, vorher + 4, nachher);
    if (!std::isfinite(a.d(0))) {
        EXPECT_TRUE(gleich) << zeige(a.v) << " changed the text's extent";
        return Abgelehnt();
    }
    return Werte({double(nachher[2] - nachher[0]), double(nachher[3] - nachher[1])});
}

std::vector<Eintrag> grafiktexte()
{
    return {
        {"pxChH", {D(20)}, [](const Args &a) { return grafik_zustand(a, [](double x) { pxChH(x); }); }, NICHT_NEGATIV},
        {"pxExpF", {D(1.5)}, [](const Args &a) { return grafik_zustand(a, [](double x) { pxExpF(x); }); }, NICHT_NEGATIV},
        {"pxSpac", {D(0.2)}, [](const Args &a) { return grafik_zustand(a, [](double x) { pxSpac(x); }); }, NICHT_NEGATIV},
        // A turned text stays around its anchor; an angle that is no number leaves the text as it was.
        {"pxOrnt", {D(2.0), I(0)}, [](const Args &a) {
             auto text = [] { pxGBTt(260, 200, 260, 200, TEXT, -1, 210); };
             zeichne(a, text);
             const QImage ungedreht = WKE_Screen_Copy();
             int box[4];
             pxQGTX(TEXT, -1, box);
             const long long r = box[2] - box[0] + box[3] - box[1] + 4;
             const long long n = zeichne(a, [&] {
                 pxOrnt(a.d(0), a.i(1));
                 text();
             }, [&](long long x, long long y) { return in(weiter({260, 200, 260, 200}, r), x, y); });
             EXPECT_GT(n, 0) << zeige(a.v) << " drew no text";
             if (!std::isfinite(a.d(0))) {
                 EXPECT_TRUE(WKE_Screen_Copy() == ungedreht) << zeige(a.v) << " turned the text";
                 return Abgelehnt();
             }
             return Wert(double(n));
         }, NICHT_NEGATIV},
    };
}

// ---- pictures, tree-view images, the ruler ----------------------------------------------------

std::vector<Eintrag> bilder()
{
    return {
        {"pxDrawDIB", {I(150), I(100), I(200), I(140)}, [](const Args &a) {
             double n = 0;
             mit_bild([&] {
                 const Kasten box = kasten(a.i(0), a.i(1), a.i(2), a.i(3));
                 n = genau(a, bild_soll(0, 0, -1, -1, box, 201, -1, -1, -1),
                           [&] { pxDrawDIB("Probe.png", a.i(0), a.i(1), a.i(2), a.i(3)); },
                           [&](long long x, long long y) { return in(box, x, y); }).werte[0];
             });
             EXPECT_EQ(WKE_Picture_Warnings(), 0);
             return Wert(n);
         }, NICHT_NEGATIV},
        {"pxDrawTransparentDIB", {I(150), I(100), I(200), I(140), I(210), I(0), I(0), I(0), I(255)},
         [](const Args &a) {
             double n = 0;
             mit_bild([&] {
                 const Kasten box = kasten(a.i(0), a.i(1), a.i(2), a.i(3));
                 n = genau(a, bild_soll(0, 0, -1, -1, box, a.i(4), a.i(6), a.i(7), a.i(8)), [&] {
                         pxDrawTransparentDIB("Probe.png", a.i(0), a.i(1), a.i(2), a.i(3), a.i(4), a.i(5), a.i(6),
                                              a.i(7), a.i(8));
                     }, [&](long long x, long long y) { return in(box, x, y); }).werte[0];
             });
             EXPECT_EQ(WKE_Picture_Warnings(), 0);
             return Wert(n);
         }, NICHT_NEGATIV},
        {"pxDrawPartialTransparentDIB",
         {I(1), I(1), I(-1), I(-1), I(150), I(100), I(200), I(140), I(210), I(0), I(0), I(0), I(255)},
         [](const Args &a) {
             double n = 0;
             mit_bild([&] {
                 const Kasten box = kasten(a.i(4), a.i(5), a.i(6), a.i(7));
                 n = genau(a, bild_soll(a.i(0), a.i(1), a.i(2), a.i(3), box, a.i(8), a.i(10), a.i(11), a.i(12)), [&] {
                         pxDrawPartialTransparentDIB("Probe.png", a.i(0), a.i(1), a.i(2), a.i(3), a.i(4), a.i(5),
                                                     a.i(6), a.i(7), a.i(8), a.i(9), a.i(10), a.i(11), a.i(12));
                     }, [&](long long x, long long y) { return in(box, x, y); }).werte[0];
             });
             EXPECT_EQ(WKE_Picture_Warnings(), 0);
             return Wert(n);
         }, NICHT_NEGATIV},
        // One layer of 8 x 4 set bits centred on (cx, cy); a colour the palette does not know draws nothing.
        {"Draw_TreeViewImage", {I(200), I(150), I(12)}, [](const Args &a) {
             static const unsigned char bits[4] = {0xFF, 0xFF, 0xFF, 0xFF};
             static const Button_Raster ebene = {8, 4, 1, bits};
             const TreeView_Image bild = {1, nullptr, 0, &ebene};
             const long long cx = a.i(0), cy = a.i(1);
             const Kasten k = {cx - 4, cy - 2, cx + 3, cy + 1};
             const long long soll = bekannte_farbe(a.i(2)) ? flaeche(schnitt(k, ANSICHT)) : 0;
             return genau(a, soll, [&] { Draw_TreeViewImage(&bild, a.i(0), a.i(1), a.i(2)); },
                          [&](long long x, long long y) { return in(k, x, y); });
         }, NICHT_NEGATIV},
        // The rulers' bands lie around the rectangle; only a label may reach into it, by less than
        // its height, where the band is narrower than the label (4 pixels at the least).
        {"Set_Lineal_Viewport", {I(17), I(150), I(120), I(380), I(280)}, [](const Args &a) {
             const Kasten k = kasten(a.i(1), a.i(2), a.i(3), a.i(4));
             const long long breite = std::max(4, std::min(a.i(0), 200));
             const long long n = zeichne(a, [&] {
                 Set_Lineal_Type(15);
                 Set_Lineal_Color(12, BLACK_CI, 4);
                 Set_Lineal_Viewport(a.i(0), a.i(1), a.i(2), a.i(3), a.i(4));
                 Draw_Lineal();
             }, [&](long long x, long long y) { return in(weiter(k, breite + 60), x, y) && !in(weiter(k, -12), x, y); });
             if (a.v == std::vector<double>{17, 150, 120, 380, 280}) {
                 EXPECT_GT(n, 0) << "the sound ruler is not drawn";
             }
             return Wert(double(n));
         }, NICHT_NEGATIV},
        {"Set_Lineal_Type", {I(15)}, [](const Args &a) {
             const long long n = zeichne(a, [&] {
                 Set_Lineal_Type(a.i(0));
                 Set_Lineal_Color(12, BLACK_CI, 4);
                 Set_Lineal_Viewport(17, 150, 120, 380, 280);
                 Draw_Lineal();
             });
             EXPECT_EQ(n > 0, (a.i(0) & 15) != 0) << zeige(a.v);
             return Wert(double(n));
         }, NICHT_NEGATIV},
        // The band's corner shows the band colour; an index the palette does not know leaves the
        // colour as it was (white at the start).
        {"Set_Lineal_Color", {I(12), I(0), I(4)}, [](const Args &a) {
             unsigned ecke = 0;
             zeichne(a, [&] {
                 Set_Lineal_Type(15);
                 Set_Lineal_Color(a.i(0), a.i(1), a.i(2));
                 Set_Lineal_Viewport(17, 150, 120, 380, 280);
                 Draw_Lineal();
                 ecke = WKE_Screen_Pixel(150 - 16, 120 - 16);
             });
             int r = 0, g = 0, b = 0;
             pxQCR(bekannte_farbe(a.i(0)) ? a.i(0) : WHITE_CI, &r, &g, &b);
             EXPECT_EQ(ecke, (unsigned(r) << 16) | (unsigned(g) << 8) | unsigned(b)) << zeige(a.v);
             return Wert(ecke);
         }, NICHT_NEGATIV},
        // Drawn nothing, said once, and the call is recorded with its numbers as given.
        {"Draw_RPC_File", {I(150), I(100)}, [](const Args &a) {
             WKE_RPC_Reset();
             int antwort = -1;
             const long long n = zeichne(a, [&] {
                 WKE_Trace_Enable(true);
                 antwort = Draw_RPC_File("Plan.rpc", a.i(0), a.i(1));
             });
             EXPECT_EQ(n, 0);
             EXPECT_EQ(antwort, 0);
             EXPECT_EQ(WKE_RPC_Warnings(), 1);
             const std::string soll = "Draw_RPC_File \"Plan.rpc\" " + std::to_string(a.i(0)) + " " + std::to_string(a.i(1));
             EXPECT_TRUE(!WKE_Trace().empty() && WKE_Trace().back() == soll) << zeige(a.v);
             WKE_RPC_Reset();
             return Wert(antwort);
         }, NICHT_NEGATIV},
    };
}

// ---- processes, files, messages, the current object ---------------------------------------
// A sound descriptor or process id is the one the row itself opened or started: -2 stands for it.

std::vector<Eintrag> ablauf()
{
    return {
        // Mode 0 waits (status 0), 1 starts (0), 2 gives an id above 0; any other mode starts nothing.
        {"WKESpawnv", {I(0)}, [](const Args &a) {
             const int m = a.i(0);
             const int r = WKESpawnv(m, "/bin/true", WAHR);
             WKE_Process_Reset();
             if (m == 2) {
                 EXPECT_GT(r, 0);
             } else {
                 EXPECT_EQ(r, m == 0 || m == 1 ? 0 : -1) << zeige(a.v);
             }
             return r < 0 ? Abgelehnt() : Wert(r);
         }, NICHT_NEGATIV},
        {"WKESpawnv_Env", {I(0)}, [](const Args &a) {
             const int m = a.i(0);
             const int r = WKESpawnv_Env(m, "/bin/true", WAHR, "DECK61_PROBE", "1");
             WKE_Process_Reset();
             if (m == 2) {
                 EXPECT_GT(r, 0);
             } else {
                 EXPECT_EQ(r, m == 0 || m == 1 ? 0 : -1) << zeige(a.v);
             }
             return r < 0 ? Abgelehnt() : Wert(r);
         }, NICHT_NEGATIV},
        // The output lands in the descriptor given; one that is not open starts nothing.
        {"WKESpawnv_Output", {I(-2), I(10000)}, [](const Args &a) {
             const std::string pfad = kratz("ausgabe.txt");
             schreibe(pfad, "");
             const int fd = open(pfad.c_str(), O_WRONLY | O_CLOEXEC);
             const int ziel = a.i(0) == -2 ? fd : a.i(0);
             const int grenze = a.i(1);
             const bool offen = ziel >= 0 && fcntl(ziel, F_GETFD) != -1;
             const int r = WKESpawnv_Output("/bin/echo", ECHO, ziel, grenze);
             close(fd);
             if (!offen) {
                 EXPECT_EQ(r, -1) << zeige(a.v) << " started with no descriptor to write to";
             }
             if (ziel == fd) {
                 if (grenze == 0) {
                     EXPECT_TRUE(r == 0 || r == -1);
                 } else {
                     EXPECT_EQ(r, 0) << zeige(a.v);
                 }
                 if (r == 0) {
                     EXPECT_EQ(lies(pfad), "Decke\n") << zeige(a.v);
                 }
             }
             return r < 0 ? Abgelehnt() : Wert(r);
         }, NICHT_NEGATIV},
        // Ids this process never handed out: ended, state 0, nothing to bring forward or end; the
        // program that runs is left running.
        {"CheckWKEProcess", {I(-2)}, [](const Args &a) {
             const int laeuft = schlaefer();
             const int id = a.i(0) == -2 ? laeuft : a.i(0);
             int state = -7;
             const int r = CheckWKEProcess(id, &state);
             EXPECT_EQ(r, id == laeuft ? 0 : 1) << zeige(a.v);
             EXPECT_EQ(state, 0);
             EXPECT_EQ(CheckWKEProcess(laeuft, nullptr), 0);
             WKE_Process_Reset();
             return Werte({double(r), double(state)});
         }, NICHT_NEGATIV},
        {"ShowWKEProcessWindow", {I(-2), I(1)}, [](const Args &a) {
             const int laeuft = schlaefer();
             const int id = a.i(0) == -2 ? laeuft : a.i(0);
             const int r = ShowWKEProcessWindow(id, a.i(1));
             EXPECT_EQ(r, id == laeuft ? 1 : 0) << zeige(a.v);
             EXPECT_EQ(CheckWKEProcess(laeuft, nullptr), 0);
             WKE_Process_Reset();
             return Wert(r);
         }, NICHT_NEGATIV},
        {"WKEKillProcess", {I(-2)}, [](const Args &a) {
             const int laeuft = schlaefer();
             const int id = a.i(0) == -2 ? laeuft : a.i(0);
             const int r = WKEKillProcess(id);
             EXPECT_EQ(r, id == laeuft ? 1 : 0) << zeige(a.v);
             EXPECT_EQ(CheckWKEProcess(laeuft, nullptr), id == laeuft ? 1 : 0) << zeige(a.v);
             WKE_Process_Reset();
             return Wert(r);
         }, NICHT_NEGATIV},
        // Non-null for as many bytes as the registered title has or more (to its end).
        {"FindWKEWindow", {I(5)}, [](const Args &a) {
             const int id = schlaefer();
             WKE_Set_Window_Title("/bin/sleep", "Titel");
             const void *w = FindWKEWindow("Titel", a.i(0));
             EXPECT_EQ(w != nullptr, id > 0 && a.i(0) >= 5) << zeige(a.v);
             WKE_Process_Reset();
             return w ? Wert(1) : Abgelehnt();
         }},
        {"WKECopyFile", {I(0)}, [](const Args &a) {
             const std::string von = kratz("quelle.txt"), nach = kratz("ziel.txt");
             schreibe(von, "neu");
             schreibe(nach, "alt");
             const int r = WKECopyFile(von.c_str(), nach.c_str(), a.i(0));
             EXPECT_EQ(r != 0, a.i(0) == 0) << zeige(a.v);
             EXPECT_EQ(lies(nach), a.i(0) == 0 ? "neu" : "alt") << zeige(a.v);
             return Wert(r);
         }, NICHT_NEGATIV},
        // A descriptor that holds no open regular file is no source; stdin is one only where it is.
        {"WKE_Copy_Open_File_Exclusive", {I(-2)}, [](const Args &a) {
             const std::string von = kratz("quelle.txt"), nach = kratz("kopie.txt");
             schreibe(von, "Decke");
             unlink(nach.c_str());
             const int fd = open(von.c_str(), O_RDONLY | O_CLOEXEC);
             const int quelle = a.i(0) == -2 ? fd : a.i(0);
             struct stat st;
             const bool regulaer = quelle >= 0 && fstat(quelle, &st) == 0 && S_ISREG(st.st_mode);
             const WKE_Copy_Result r = WKE_Copy_Open_File_Exclusive(quelle, nach.c_str());
             close(fd);
             if (!regulaer) {
                 EXPECT_EQ(int(r), int(WKE_Copy_Result::no_source)) << zeige(a.v);
             }
             if (quelle == fd) {
                 EXPECT_EQ(lies(nach), "Decke");
             }
             unlink(nach.c_str());
             return r == WKE_Copy_Result::copied ? Wert(1) : Abgelehnt();
         }},
        // The n-th copy name: a number only from the second on, whatever n is.
        {"WKE_Copy_Name", {I(2)}, [](const Args &a) {
             const std::string name = WKE_Copy_Name("/d/p.GRQ", ".andere", a.i(0));
             EXPECT_EQ(name, a.i(0) > 1 ? "/d/p.GRQ.andere" + std::to_string(a.i(0)) : std::string("/d/p.GRQ.andere"))
                 << zeige(a.v);
             return Wert(1);
         }},
        // A copy is kept under the first free of the names 1 .. names: none for fewer than one.
        {"WKE_Keep_Copy", {I(1)}, [](const Args &a) {
             const std::string von = kratz("behalten.txt");
             schreibe(von, "Decke");
             unlink((von + ".andere").c_str());
             const std::string kopie = WKE_Keep_Copy(von, ".andere", a.i(0));
             EXPECT_EQ(kopie.empty(), a.i(0) < 1) << zeige(a.v);
             if (!kopie.empty()) {
                 EXPECT_EQ(kopie, von + ".andere");
                 EXPECT_EQ(lies(kopie), "Decke");
             }
             unlink((von + ".andere").c_str());
             return kopie.empty() ? Abgelehnt() : Wert(1);
         }},
        {"WKE_Is_Own_Copy", {I(-2)}, [](const Args &a) {
             const std::string von = kratz("quelle.txt"), kopie = kratz("kopie.txt");
             schreibe(von, "Decke");
             schreibe(kopie, "Decke");
             const int fd = open(von.c_str(), O_RDONLY | O_CLOEXEC);
             const int quelle = a.i(0) == -2 ? fd : a.i(0);
             const bool r = WKE_Is_Own_Copy(quelle, kopie.c_str());
             close(fd);
             if (quelle == fd) {
                 EXPECT_TRUE(r);
             } else if (quelle != 0) {
                 EXPECT_FALSE(r) << zeige(a.v);
             }
             return r ? Wert(1) : Abgelehnt();
         }},
        // append copies the old content first, text writes CR LF: any non-zero value is yes.
        {"WKE_Open_Replacement", {I(0), I(0)}, [](const Args &a) {
             const std::string ziel = kratz("ersatz.txt");
             schreibe(ziel, "alt;");
             WKE_Replacement r;
             FILE *f = WKE_Open_Replacement(&r, ziel.c_str(), a.i(0), a.i(1));
             EXPECT_NE(f, nullptr);
             if (!f)
                 return Abgelehnt();
             std::fputs("a\nb", f);
             EXPECT_EQ(WKE_Commit_Replacement(&r), 0);
             const std::string soll = std::string(a.i(0) ? "alt;" : "") + (a.i(1) ? "a\r\nb" : "a\nb");
             EXPECT_EQ(lies(ziel), soll) << zeige(a.v);
             return Wert(double(lies(ziel).size()));
         }, NICHT_NEGATIV},
        {"WKE_Open_Replacement_Stream", {I(0), I(1)}, [](const Args &a) {
             const std::string ziel = kratz("strom.txt");
             schreibe(ziel, "alt");
             FILE *f = WKE_Open_Replacement_Stream(ziel.c_str(), a.i(0), a.i(1));
             EXPECT_NE(f, nullptr);
             if (!f)
                 return Abgelehnt();
             std::fputs("a\nb", f);
             if (a.i(1) && !a.i(0)) {
                 std::rewind(f);
                 char zurueck[4] = {};
                 EXPECT_EQ(std::fread(zurueck, 1, 3, f), 3u);
                 EXPECT_STREQ(zurueck, "a\nb");
             }
             EXPECT_EQ(std::fclose(f), 0);
             EXPECT_EQ(lies(ziel), a.i(0) ? "a\r\nb" : "a\nb") << zeige(a.v);
             return Wert(double(lies(ziel).size()));
         }, NICHT_NEGATIV},
        // A descriptor that is no open folder removes nothing.
        {"WKE_Remove_Tree_At", {I(-2)}, [](const Args &a) {
             const std::string baum = kratz("baum");
             mkdir(baum.c_str(), 0700);
             schreibe(baum + "/blatt.txt", "x");
             const int ordner = open(ablage().path().toLocal8Bit().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
             const int fd = a.i(0) == -2 ? ordner : a.i(0);
             const int r = WKE_Remove_Tree_At(fd, "baum");
             close(ordner);
             struct stat st;
             const bool da = stat(baum.c_str(), &st) == 0;
             if (fd == ordner) {
                 EXPECT_EQ(r, 0);
                 EXPECT_FALSE(da);
             } else {
                 EXPECT_NE(r, 0) << zeige(a.v);
                 EXPECT_TRUE(da) << zeige(a.v);
             }
             return r == 0 ? Wert(0) : Abgelehnt();
         }},
        {"Set_CurOb_Application_Number", {I(61)}, [](const Args &a) {
             Set_CurOb_Application_Number(a.i(0));
             const int n = CurOb_Application_Number();
             Set_CurOb_Application_Number(61);
             EXPECT_EQ(n, a.i(0));
             return Wert(n);
         }},
        // The stem is the base name, "_" and the number with at least two digits.
        {"Set_CurOb_Start_Values", {I(7)}, [](const Args &a) {
             Set_CurOb_Start_Values("Decke", a.i(0), "DECK61", nullptr);
             char soll[64];
             std::snprintf(soll, sizeof soll, "Decke_%02d", a.i(0));
             EXPECT_EQ(CurOb_Object_Id(), a.i(0));
             EXPECT_STREQ(CurOb_Filername(), soll);
             const double n = std::strlen(CurOb_Filername());
             WKE_User_Reset();
             return Wert(n);
         }, NICHT_NEGATIV},
        // The kind goes to the box as given (the box shows an unknown kind as information).
        {"WKE_Message_Box", {I(WKE_BOX_WARNING)}, [](const Args &a) {
             box_arten.clear();
             WKE_Set_Message_Box_Hook([](int kind, const char *, const char *) { box_arten.push_back(kind); });
             WKE_Message_Box(a.i(0), "Decke", "Pr\x81" "fung");
             WKE_Set_Message_Box_Hook(nullptr);
             EXPECT_EQ(box_arten, std::vector<int>{a.i(0)});
             return Wert(double(box_arten.size()));
         }, NICHT_NEGATIV},
    };
}

}  // namespace

std::vector<gate_sweep::Eintrag> platform_sweep_bildschirm()
{
    std::vector<Eintrag> t;
    for (auto teil : {zeichnungen, gerettete, texte, grafiktexte, bilder, ablauf})
        for (Eintrag &e : teil())
            t.push_back(std::move(e));
    return t;
}
