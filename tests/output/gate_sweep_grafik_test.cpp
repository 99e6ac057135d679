// The sweep's rows for the plot streams, their headers, diagrams and pictures, inline figures and markup.
//
// What a call wrote is judged as the drawings of gate_sweep_test.cpp are: no "nan" or "inf" in
// it, and where one of the numbers that place or size a figure is no finite number, nothing
// written and a message said. The mirrors into the drawing file are called by the drawing writer,
// which has said it already: they only have to write nothing.

#include "gate_sweep_output.h"

#include "output/linograf.h"
#include "output/olidiagram.h"
#include "output/oliformat.h"
#include "output/olimessages.h"
#include "output/olinotes.h"
#include "output/olipara.h"
#include "output/oliplot.h"
#include "output/olipreview.h"
#include "output/oliquoted.h"
#include "output/olistart.h"
#include "output/olitext.h"
#include "platform/wke_rpc.h"
#include "platform/wke_screen.h"
#include "support/basefile.h"
#include "support/memory.h"
#include "support/message.h"
#include "support/wkeinit.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <new>
#include <string>
#include <vector>

using namespace gate_sweep;

// Named, not anonymous: the test files of a folder are compiled together.
namespace sweep_grafik {

// What a call wrote into a temporary stream (from where body starts writing) and how many
// messages it said.
struct Geschrieben {
    std::string text;
    int gesagt = 0;
};

Geschrieben schreibe(const std::function<void(FILE *)> &vorher, const std::function<void(FILE *)> &body)
{
    Geschrieben g;
    FILE *f = std::tmpfile();
    if (!f) {
        ADD_FAILURE() << "no temporary file";
        return g;
    }
    vorher(f);
    std::fflush(f);
    const long anfang = std::ftell(f);
    // A fresh message list each call: the list keeps a text only once.
    Reset_Message_State();
    Set_Message_Mode(2);
    MessageList[Current_MessageList].closed = 0;
    const int gesagt_vorher = MessageList[Current_MessageList].count;
    body(f);
    g.gesagt = MessageList[Current_MessageList].count - gesagt_vorher;
    Reset_Message_State();
    std::fflush(f);
    std::fseek(f, anfang, SEEK_SET);
    for (int c; (c = std::fgetc(f)) != EOF;)
        g.text += static_cast<char>(c);
    std::fclose(f);
    return g;
}

std::string klein(std::string s)
{
    for (char &c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool zahl_endlich(const Args &a, const std::vector<size_t> &zahlen)
{
    for (size_t k : zahlen)
        if (!std::isfinite(a.d(k)))
            return false;
    return true;
}

// The judgement of one call: `gut` is false where the call must be left out (a number that is
// no finite number among `zahlen`, or a further reason of the caller); then nothing may be
// written and, with `sagen`, a message must say so.
Ergebnis urteil(const Args &a, const Geschrieben &g, bool gut, bool sagen)
{
    const std::string text = klein(g.text);
    if (text.find("nan") != std::string::npos || text.find("inf") != std::string::npos) {
        ADD_FAILURE() << zeige(a.v) << " wrote a number that is none: " << g.text;
        return Wert(std::nan(""));
    }
    if (!gut) {
        EXPECT_EQ(g.text, "") << zeige(a.v) << " wrote where it must leave out";
        if (sagen) {
            EXPECT_GT(g.gesagt, 0) << zeige(a.v) << " left out a figure without saying so";
        }
        return Abgelehnt();
    }
    return Wert(double(g.text.size()));
}

void nichts(FILE *) {}

// ---- the plot stream: a figure inside a block of its own --------------------------------------

Ergebnis zeichne(const Args &a, const std::vector<size_t> &zahlen, const std::function<void()> &body)
{
    OliPlot_ResetModule();
    const Geschrieben g = schreibe([](FILE *f) { OliPlot_Header1(f, 0, 0, 20, 20, 1, 0, nullptr); },
                                   [&](FILE *) { body(); });
    OliPlot_ResetModule();
    return urteil(a, g, zahl_endlich(a, zahlen), true);
}

// A block header and a line in it: a header refused writes neither.
Ergebnis block(const Args &a, bool gut, const std::function<void(FILE *)> &kopf)
{
    OliPlot_ResetModule();
    const Geschrieben g = schreibe(nichts, [&](FILE *f) {
        kopf(f);
        OliPlot_Line(1, 1, 5, 4);
    });
    OliPlot_ResetModule();
    const Ergebnis r = urteil(a, g, gut, true);
    if (!r.abgelehnt && !std::isnan(r.werte[0])) {
        EXPECT_EQ(g.text.rfind("#SHOWGRAFIC\n", 0), 0u) << zeige(a.v) << ": " << g.text;
    }
    return r;
}

// ---- the drawing file: mirrors into an opened file ----------------------------------------

void kein_kopf(FILE *, const char *, double, double, double, double) {}

Ergebnis spiegle(const Args &a, const std::vector<size_t> &zahlen, const std::function<void()> &body)
{
    Linograf_ResetModule();
    OliPlot_ResetModule();
    const Geschrieben g = schreibe(
        [](FILE *f) { ASSERT_EQ(Linograf_Open(f, 0, 0, 20, 20, 1, 0, "T", kein_kopf), 0); },
        [&](FILE *) { body(); });
    Linograf_ResetModule();
    return urteil(a, g, zahl_endlich(a, zahlen), false);
}

const double DX[4] = {1, 4, 4, 1}, DY[4] = {1, 1, 3, 3};

// A setter judged by the entity written after it, and by the value it keeps in [lo, hi].
Ergebnis merke(const Args &a, const std::function<void()> &setzen, const std::function<int()> &lesen, int lo,
               int hi, const std::function<void()> &zeichnen)
{
    int behalten = 0;
    const Ergebnis r = spiegle(a, {}, [&] {
        setzen();
        behalten = lesen();
        zeichnen();
    });
    EXPECT_GE(behalten, lo) << zeige(a.v);
    EXPECT_LE(behalten, hi) << zeige(a.v);
    return r.abgelehnt || r.werte.empty() ? r : Werte({r.werte[0], double(behalten)});
}

// The header tables into a stream of their own, with the scale of an opened mirror.
Ergebnis kopf(const Args &a, Linograf_HeaderFct schreiber)
{
    Linograf_ResetModule();
    OliPlot_ResetModule();
    FILE *spiegel = std::tmpfile();
    Linograf_Open(spiegel, 0, 0, 20, 20, 1, 0, "T", kein_kopf);
    const Geschrieben g = schreibe(nichts, [&](FILE *f) { schreiber(f, "Decke", a.d(0), a.d(1), a.d(2), a.d(3)); });
    Linograf_ResetModule();
    if (spiegel)
        std::fclose(spiegel);
    const Ergebnis r = urteil(a, g, zahl_endlich(a, {0, 1, 2, 3}), false);
    if (!r.abgelehnt && !std::isnan(r.werte[0])) {
        EXPECT_EQ(g.text.rfind("vexa-Linograf (1.0)A\nDecke\n", 0), 0u) << zeige(a.v);
    }
    return r;
}

// ---- the output list: records written into a list ------------------------------------------

Ergebnis liste_schreibt(const Args &a, bool gut, const std::function<void(FILE *)> &body)
{
    Register_Stdio_Fct_Table();
    OliWriter_ResetState();
    OliPara_ResetModule();
    OliText_ResetModule();
    const Geschrieben g = schreibe(nichts, body);
    OliWriter_ResetState();
    return urteil(a, g, gut, true);
}

// The colour index of an inline bar: 0..64, or that plus 3840 for the alternative palette.
void pruefe_farbe(const Args &a, const std::string &text)
{
    const size_t p = text.find("\xCE{\xCER ");
    if (p == std::string::npos)
        return;
    const int c = std::atoi(text.c_str() + p + 5);
    EXPECT_TRUE((c >= 0 && c <= 64) || (c >= 3840 && c <= 3840 + 64)) << zeige(a.v) << " colour " << c;
}

// ---- markup: a span of each code opened at byte 2 and reset at byte 6 ------------------------
// "ab" ESC code "cd" ESC r "ef": a position p (the text before byte p) lies inside the span
// when the opening pair stands wholly before it (p >= 4) and the reset pair does not (p <= 7);
// positions beyond the text count as its end (10), positions of 0 or less lie in nothing.
int innen_erwartet(long long p)
{
    if (p <= 0)
        return 0;
    p = std::min(p, 10LL);
    return p >= 4 && p <= 7 ? 1 : 0;
}

Ergebnis spanne(const Args &a, char code, const std::function<int(const char *, int)> &frage)
{
    const char text[] = {'a', 'b', '\xCE', code, 'c', 'd', '\xCE', 'r', 'e', 'f', '\0'};
    const int r = frage(text, a.i(0));
    EXPECT_EQ(r, innen_erwartet(a.i(0))) << zeige(a.v) << " code " << code;
    return Wert(r);
}

// An allocation the sweep's numbers must never reach: the call is stopped by an exception.
struct Speichergrenze {
    static void *pruefe(void *p, size_t n)
    {
        if (n > (size_t(64) << 20))
            throw std::bad_alloc();
        return std::realloc(p, n);
    }
    Speichergrenze() { Mem_Set_Realloc_Function(pruefe); }
    ~Speichergrenze() { Mem_Set_Realloc_Function(nullptr); }
};

const double KX[3] = {1, 4, 2}, KY[3] = {1, 1, 3};
// An outline of four points with one square hole and one round hole inside.
const double AX[4] = {0, 10, 10, 0}, AY[4] = {0, 0, 8, 8};
const int LOCH_ANZAHL[1] = {4};
const double LX[4] = {1, 3, 3, 1}, LY[4] = {1, 1, 3, 3};
const double RX[1] = {7}, RY[1] = {5}, RA[1] = {2};

}  // namespace sweep_grafik

std::vector<Eintrag> output_sweep_grafik()
{
    using namespace sweep_grafik;
    using V = std::vector<size_t>;
    return {
        // ---- the drawing file
        {"Linograf_Open", {D(0), D(0), D(20), D(10), D(1), D(0)}, [](const Args &a) {
             int r = -1;
             OliPlot_ResetModule();
             const Geschrieben g = schreibe(nichts, [&](FILE *f) {
                 Linograf_ResetModule();
                 r = Linograf_Open(f, a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.d(5), "Decke", nullptr);
                 Linograf_ResetModule();
             });
             EXPECT_TRUE(r == 0 || r == 1) << r;
             // The documented refusals: a window or scale that is no finite number, a scale of 0 or less.
             const bool gut = zahl_endlich(a, {0, 1, 2, 3, 4, 5}) && a.d(4) > 0;
             EXPECT_EQ(r == 0, gut) << zeige(a.v);
             return urteil(a, g, r == 0, false);
         }, NAN_VERWEIGERT},
        {"Linograf_WriteHeader", {D(0), D(0), D(20), D(10)}, [](const Args &a) { return kopf(a, Linograf_WriteHeader); },
         NAN_VERWEIGERT},
        {"Linograf_WriteHeaderGrey", {D(0), D(0), D(20), D(10)},
         [](const Args &a) { return kopf(a, Linograf_WriteHeaderGrey); }, NAN_VERWEIGERT},
        {"Linograf_SetPen", {I(3)}, [](const Args &a) {
             return merke(a, [&] { Linograf_SetPen(a.i(0)); }, Linograf_GetPen, 0, 7 * 5 + 6,
                          [] { Linograf_MirrorLine(1, 1, 2, 2); });
         }, NICHT_NEGATIV},
        {"Linograf_SetFilling", {I(3)}, [](const Args &a) {
             return merke(a, [&] { Linograf_SetFilling(a.i(0)); }, Linograf_GetFilling, -1, 3 * 5 + 2,
                          [] { Linograf_MirrorArea(4, DX, DY, 1); });
         }},
        {"Linograf_SetLineType", {I(2)}, [](const Args &a) {
             return merke(a, [&] { Linograf_SetLineType(a.i(0)); }, Linograf_GetLineType, 0, 3,
                          [] { Linograf_MirrorLine(1, 1, 2, 2); });
         }, NICHT_NEGATIV},
        {"Linograf_SetFont", {I(4)}, [](const Args &a) {
             return merke(a, [&] { Linograf_SetFont(a.i(0)); }, Linograf_GetFont, 0, 11,
                          [] { Linograf_MirrorText(1, 1, "Decke", 1, 0, 1); });
         }, NICHT_NEGATIV},
        // The layer is written at once, one of the five layers of the header.
        {"Linograf_SetLayer", {I(2)}, [](const Args &a) {
             int ebene = -1;
             Linograf_ResetModule();
             OliPlot_ResetModule();
             const Geschrieben g = schreibe([](FILE *f) { Linograf_Open(f, 0, 0, 20, 20, 1, 0, "T", kein_kopf); },
                                            [&](FILE *) { Linograf_SetLayer(a.i(0)); });
             Linograf_ResetModule();
             EXPECT_EQ(std::sscanf(g.text.c_str(), "-setlayer %d\n", &ebene), 1) << g.text;
             EXPECT_GE(ebene, 0) << zeige(a.v);
             EXPECT_LE(ebene, 4) << zeige(a.v);
             EXPECT_EQ(ebene, std::max(0, std::min(a.i(0), 4))) << zeige(a.v);
             return Wert(ebene);
         }, NICHT_NEGATIV},
        // While areas are suppressed, an area writes nothing; the previous value comes back.
        {"Linograf_SuppressAreas", {I(1)}, [](const Args &a) {
             int vorher = -1, zurueck = -1;
             const Ergebnis r = spiegle(a, {}, [&] {
                 vorher = Linograf_SuppressAreas(a.i(0));
                 Linograf_MirrorArea(4, DX, DY, 1);
                 zurueck = Linograf_SuppressAreas(0);
             });
             EXPECT_EQ(vorher, 0);
             EXPECT_EQ(zurueck, a.i(0));
             if (!r.abgelehnt && !r.werte.empty()) {
                 EXPECT_EQ(r.werte[0] == 0, a.i(0) != 0) << zeige(a.v);
             }
             return r;
         }},
        {"Linograf_MirrorLine", {D(1), D(1), D(5), D(4)}, [](const Args &a) {
             return spiegle(a, V{0, 1, 2, 3}, [&] { Linograf_MirrorLine(a.d(0), a.d(1), a.d(2), a.d(3)); });
         }, NAN_VERWEIGERT},
        {"Linograf_MirrorArea", {I(4), I(1)}, [](const Args &a) {
             return spiegle(a, V{}, [&] { Linograf_MirrorArea(std::min(a.i(0), 4), DX, DY, a.i(1)); });
         }},
        {"Linograf_MirrorAreaContours", {I(2)}, [](const Args &a) {
             static const int anzahl[2] = {4, 3};
             static const double x[7] = {0, 10, 10, 0, 2, 4, 3}, y[7] = {0, 0, 8, 8, 2, 2, 4};
             return spiegle(a, V{}, [&] { Linograf_MirrorAreaContours(std::min(a.i(0), 2), anzahl, x, y, nullptr); });
         }},
        {"Linograf_MirrorCircle", {D(5), D(5), D(2)}, [](const Args &a) {
             return spiegle(a, V{0, 1, 2}, [&] { Linograf_MirrorCircle(a.d(0), a.d(1), a.d(2)); });
         }, NAN_VERWEIGERT},
        {"Linograf_MirrorText", {D(2), D(3), I(1), D(30), I(0)}, [](const Args &a) {
             return spiegle(a, V{0, 1, 3},
                            [&] { Linograf_MirrorText(a.d(0), a.d(1), "Decke", a.i(2), a.d(3), a.i(4)); });
         }, NAN_VERWEIGERT},
        // Anchors 1..9 of the alignments (vert 0, 4, 2; horiz 3, 4, 1), 5 for any other pair.
        {"Linograf_Anchor", {I(4), I(4)}, [](const Args &a) {
             const int r = Linograf_Anchor(a.i(0), a.i(1));
             const int zeile = a.i(0) == 0 ? 0 : a.i(0) == 4 ? 1 : a.i(0) == 2 ? 2 : -1;
             const int spalte = a.i(1) == 3 ? 1 : a.i(1) == 4 ? 2 : a.i(1) == 1 ? 3 : -1;
             EXPECT_EQ(r, zeile < 0 || spalte < 0 ? 5 : 3 * zeile + spalte) << zeige(a.v);
             return Wert(r);
         }, NICHT_NEGATIV},
        // ---- block headers of the plot stream
        {"OliPlot_Header", {D(0), D(0), D(20), D(20), D(1), D(1), D(0)}, [](const Args &a) {
             const bool gut = zahl_endlich(a, {0, 1, 2, 3, 4, 5, 6}) && a.d(4) > 0 && a.d(5) > 0;
             return block(a, gut, [&](FILE *f) {
                 OliPlot_Header(f, a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.d(5), a.d(6), nullptr);
             });
         }, NAN_VERWEIGERT},
        {"OliPlot_Header1", {D(0), D(0), D(20), D(20), D(1), D(0)}, [](const Args &a) {
             const bool gut = zahl_endlich(a, {0, 1, 2, 3, 4, 5}) && a.d(4) > 0;
             return block(a, gut, [&](FILE *f) {
                 OliPlot_Header1(f, a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.d(5), nullptr);
             });
         }, NAN_VERWEIGERT},
        // ---- diagrams
        {"OliPlot_Diagram", {I(3), I(1), I(0), D(10), D(6)}, [](const Args &a) {
             OliPlot_DiagramResetModule();
             const bool gut = zahl_endlich(a, {3, 4}) && a.d(3) > 0 && a.d(4) > 0;
             OliPlot_ResetModule();
             const Geschrieben g = schreibe(nichts, [&](FILE *f) {
                 OliPlot_Diagram(f, std::min(a.i(0), 3), KX, KY, a.i(1), a.i(2), a.d(3), a.d(4));
             });
             OliPlot_ResetModule();
             // No points is no diagram (and nothing to say); otherwise a size that is none is said.
             if (a.i(0) <= 0) {
                 EXPECT_EQ(g.text, "") << zeige(a.v);
                 return Abgelehnt();
             }
             return urteil(a, g, gut, true);
         }, NAN_VERWEIGERT},
        {"OliPlot_FillPolygonWithHoles", {I(4), I(1), I(1)}, [](const Args &a) {
             return zeichne(a, V{}, [&] {
                 OliPlot_FillPolygonWithHoles(std::min(a.i(0), 4), AX, AY, std::min(a.i(1), 1), LOCH_ANZAHL, LX, LY,
                                              std::min(a.i(2), 1), RX, RY, RA);
             });
         }},
        // Stations and values all 0; a count beyond what a diagram shows gives none.
        {"OliPlot_MemberDiagramInit", {I(3)}, [](const Args &a) {
             OliPlot_MemberDiagramData d;
             {
                 Speichergrenze grenze;
                 OliPlot_MemberDiagramInit(&d, a.i(0));
             }
             if (d.n == 0) {
                 EXPECT_EQ(d.stations, nullptr);
                 EXPECT_EQ(d.values, nullptr);
                 OliPlot_MemberDiagramFree(&d);
                 return Abgelehnt();
             }
             EXPECT_EQ(d.n, a.i(0));
             double summe = 0;
             for (int i = 0; i < d.n; ++i)
                 summe += std::fabs(d.stations[i]) + std::fabs(d.values[i]);
             const Ergebnis r = Werte({double(d.n), summe});
             OliPlot_MemberDiagramFree(&d);
             return r;
         }, NICHT_NEGATIV},
        // ---- pictures and inline figures of the list
        {"OliPicture", {D(8), D(5)}, [](const Args &a) {
             const bool gut = zahl_endlich(a, {0, 1}) && a.d(0) > 0 && a.d(1) > 0;
             return liste_schreibt(a, gut, [&](FILE *f) { OliPicture(f, a.d(0), a.d(1), "balken.bmp"); });
         }, NAN_VERWEIGERT},
        {"OliPicture_Framed", {D(8), D(5)}, [](const Args &a) {
             const bool gut = zahl_endlich(a, {0, 1}) && a.d(0) > 0 && a.d(1) > 0;
             return liste_schreibt(a, gut, [&](FILE *f) { OliPicture_Framed(f, a.d(0), a.d(1), "balken.bmp"); });
         }, NAN_VERWEIGERT},
        {"OliInline_Line", {D(0.1), D(0.2), D(0.8), D(0.9)}, [](const Args &a) {
             return liste_schreibt(a, zahl_endlich(a, {0, 1, 2, 3}),
                                   [&](FILE *f) { OliInline_Line(f, a.d(0), a.d(1), a.d(2), a.d(3)); });
         }, NAN_VERWEIGERT},
        {"OliInline_HLine", {D(0.5)}, [](const Args &a) {
             return liste_schreibt(a, zahl_endlich(a, {0}), [&](FILE *f) { OliInline_HLine(f, a.d(0)); });
         }, NAN_VERWEIGERT},
        {"OliInline_DoubleLine", {D(0.5)}, [](const Args &a) {
             return liste_schreibt(a, zahl_endlich(a, {0}), [&](FILE *f) { OliInline_DoubleLine(f, a.d(0)); });
         }, NAN_VERWEIGERT},
        {"OliInline_Rect", {I(0), I(3), D(0.1), D(0.2), D(0.3), D(0.7)}, [](const Args &a) {
             std::string text;
             const Ergebnis r = liste_schreibt(a, zahl_endlich(a, {2, 3, 4, 5}), [&](FILE *f) {
                 OliInline_Rect(f, a.i(0), a.i(1), a.d(2), a.d(3), a.d(4), a.d(5));
                 std::fflush(f);
                 std::rewind(f);
                 for (int c; (c = std::fgetc(f)) != EOF;)
                     text += static_cast<char>(c);
             });
             pruefe_farbe(a, text);
             return r;
         }, NAN_VERWEIGERT},
        {"OliInline_Fill", {I(0), I(3)}, [](const Args &a) {
             std::string text;
             const Ergebnis r = liste_schreibt(a, true, [&](FILE *f) {
                 OliInline_Fill(f, a.i(0), a.i(1));
                 std::fflush(f);
                 std::rewind(f);
                 for (int c; (c = std::fgetc(f)) != EOF;)
                     text += static_cast<char>(c);
             });
             EXPECT_NE(text, "") << zeige(a.v);
             pruefe_farbe(a, text);
             return r;
         }},
        // -1 is the refusal: nothing written then.
        {"OliGraphic_Picture", {D(2), D(3)}, [](const Args &a) {
             int r = 0;
             const Geschrieben g = schreibe(nichts, [&](FILE *f) { r = OliGraphic_Picture(f, a.d(0), a.d(1), "balken.bmp", nullptr); });
             const std::string text = klein(g.text);
             EXPECT_EQ(text.find("nan"), std::string::npos) << g.text;
             EXPECT_EQ(text.find("inf"), std::string::npos) << g.text;
             if (r != 0) {
                 EXPECT_EQ(g.text, "") << zeige(a.v);
                 return Abgelehnt();
             }
             return Wert(double(g.text.size()));
         }, NAN_VERWEIGERT},
        // ---- the screen: the drawing of a preview without a picture stands where it is asked to
        {"Draw_Preview_Picture", {I(300), I(200)}, [](const Args &a) {
             QTemporaryDir leer;
             ::setenv("DATA", leer.path().toLocal8Bit().constData(), 1);
             WKE_Screen_Reset();
             WKE_RPC_Reset();
             WKE_Trace_Enable(true);
             Draw_Preview_Picture("STUETZE", a.i(0), a.i(1));
             const std::vector<std::string> spur = WKE_Trace();
             WKE_Trace_Enable(false);
             WKE_Screen_Reset();
             WKE_RPC_Reset();
             ::unsetenv("DATA");
             const std::string zeichnung =
                 "Draw_RPC_File \"STUETZE.RPC\" " + std::to_string(a.i(0)) + " " + std::to_string(a.i(1));
             EXPECT_NE(std::find(spur.begin(), spur.end(), zeichnung), spur.end()) << zeichnung;
             EXPECT_NE(std::find(spur.begin(), spur.end(), "pxText 953 758 \"STUETZE\" -1"), spur.end());
             return Wert(double(spur.size()));
         }, NICHT_NEGATIV},
        // ---- markup
        {"OliMarkup_InsideSpan", {I(5)}, [](const Args &a) {
             return spanne(a, 'b', [](const char *t, int p) { return OliMarkup_InsideSpan(t, 'b', p); });
         }, NICHT_NEGATIV},
        {"OliMarkup_InSub", {I(5)}, [](const Args &a) { return spanne(a, '\\', OliMarkup_InSub); }, NICHT_NEGATIV},
        {"OliMarkup_InSuper", {I(5)}, [](const Args &a) { return spanne(a, '/', OliMarkup_InSuper); }, NICHT_NEGATIV},
        {"OliMarkup_InUnderscore", {I(5)}, [](const Args &a) { return spanne(a, '_', OliMarkup_InUnderscore); },
         NICHT_NEGATIV},
        {"OliMarkup_InBold", {I(5)}, [](const Args &a) { return spanne(a, 'b', OliMarkup_InBold); }, NICHT_NEGATIV},
        {"OliMarkup_InS", {I(5)}, [](const Args &a) { return spanne(a, 's', OliMarkup_InS); }, NICHT_NEGATIV},
        // "x" ESC b "y x" with x replaced by "zz": the second x lies in the bold span, which is
        // opened again after its replacement. A size of 0 or less leaves the text as it was.
        {"OliMarkup_Replace", {I(64)}, [](const Args &a) {
             char text[64] = "x\xCE" "by x";
             OliMarkup_Replace(text, "x", "zz", std::min(a.i(0), 64));
             EXPECT_STREQ(text, a.i(0) > 0 ? "zz\xCE" "by zz\xCE" "b" : "x\xCE" "by x") << zeige(a.v);
             return a.i(0) > 0 ? Text(text) : Abgelehnt();
         }},
        // ---- lists, messages, quoted strings and the output form
        {"Add_Message_Line", {I(7)}, [](const Args &a) {
             int r = 0;
             const Geschrieben g = schreibe(nichts, [&](FILE *f) { r = Add_Message_Line(f, a.i(0), "Decke"); });
             EXPECT_EQ(r, a.i(0));
             EXPECT_EQ(g.text, " Decke\n");
             return Wert(double(g.text.size()));
         }},
        // Any value other than 0 leaves out the new page; the contents entry is always written.
        {"Open_Output_List", {I(0)}, [](const Args &a) {
             QTemporaryDir ordner;
             Set_Base_Path((ordner.path() + "/").toLocal8Bit().constData());
             Set_Output_List_Name("T_01.oli");
             FILE *f = Open_Output_List("7", "Decke", a.i(0));
             std::string text;
             if (f) {
                 std::fclose(f);
                 FILE *in = std::fopen((ordner.path() + "/T_01.oli").toLocal8Bit().constData(), "rb");
                 for (int c; in && (c = std::fgetc(in)) != EOF;)
                     text += static_cast<char>(c);
                 if (in)
                     std::fclose(in);
             }
             Set_Base_Path("");
             Set_Output_List_Name("");
             EXPECT_NE(f, nullptr);
             EXPECT_EQ(text.rfind("#NEWPAGE", 0) == 0, a.i(0) == 0) << zeige(a.v);
             EXPECT_NE(text.find(" POS. 7: Decke"), std::string::npos) << text;
             return f ? Wert(double(text.size())) : Abgelehnt();
         }},
        {"Read_Quoted_String", {I(16)}, [](const Args &a) {
             char text[16] = "?";
             int r = -1;
             schreibe([](FILE *f) { std::fputs("  \xAE" "Decke\xAF\n", f); },
                      [&](FILE *f) {
                          std::rewind(f);
                          const size_t groesse = static_cast<size_t>(static_cast<long long>(a.d(0)));
                          r = Read_Quoted_String(f, text, std::min(groesse, sizeof text));
                      });
             if (r != 0) {
                 EXPECT_EQ(a.i(0), 0) << "only a size of 0 is refused: " << zeige(a.v);
                 return Abgelehnt();
             }
             EXPECT_STREQ(text, "Decke");
             return Text(text);
         }},
        // Above 334 texts are paragraph blocks, at 334 or below the old form.
        {"OliWriter_SetVersion", {I(338)}, [](const Args &a) {
             int gelesen = 0;
             std::string text;
             const Ergebnis r = liste_schreibt(a, true, [&](FILE *f) {
                 OliWriter_SetVersion(a.i(0));
                 gelesen = OliWriter_GetVersion();
                 OliText(f, "%s", "Decke");
                 std::fflush(f);
                 std::rewind(f);
                 for (int c; (c = std::fgetc(f)) != EOF;)
                     text += static_cast<char>(c);
             });
             EXPECT_EQ(gelesen, a.i(0));
             EXPECT_EQ(text.find("#SHOWPARA") != std::string::npos, a.i(0) > 334) << zeige(a.v) << text;
             EXPECT_NE(text.find("Decke"), std::string::npos) << text;
             return r.abgelehnt || r.werte.empty() ? r : Werte({r.werte[0], double(gelesen > 334)});
         }},
    };
}

// The header tables write the scale line "1:" 100 / scale: without an opened mirror there is no
// scale, and the line read "1:inf". Nothing is written then, in either colour scheme.
TEST(OutputSweepGrafik, HeaderTablesWithoutAnOpenedMirrorWriteNothing)
{
    using namespace sweep_grafik;
    for (Linograf_HeaderFct schreiber : {Linograf_WriteHeader, Linograf_WriteHeaderGrey}) {
        Linograf_ResetModule();
        const Geschrieben g = schreibe(nichts, [&](FILE *f) { schreiber(f, "Decke", 0, 0, 20, 10); });
        EXPECT_EQ(g.text, "");
    }
    // With a mirror opened at 1 cm per unit the scale line is 1:100.
    Linograf_ResetModule();
    FILE *spiegel = std::tmpfile();
    ASSERT_EQ(Linograf_Open(spiegel, 0, 0, 20, 20, 1, 0, "T", kein_kopf), 0);
    const Geschrieben g = schreibe(nichts, [](FILE *f) { Linograf_WriteHeader(f, "Decke", 0, 0, 20, 10); });
    Linograf_ResetModule();
    std::fclose(spiegel);
    EXPECT_NE(g.text.find("\xAE" "1:100\xAF 100 "), std::string::npos) << g.text;
}

// A polygon with holes is drawn whole or not at all: a hole point, a centre or an area that is
// no number left the rest drawn with "nan" or "inf" in its records, and holes without an
// outline were written as holes of whatever polygon stood before.
TEST(OutputSweepGrafik, PolygonWithHolesWholeOrNothing)
{
    using namespace sweep_grafik;
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    struct Fall {
        const char *was;
        int n;
        double loch_x, rund_x, flaeche;
        bool gezeichnet, gesagt;
    };
    const Fall faelle[] = {
        {"sound", 4, 1, 7, 2, true, false},
        {"hole point NaN", 4, nan, 7, 2, false, true},
        {"round hole centre NaN", 4, 1, nan, 2, false, true},
        {"round hole area infinite", 4, 1, 7, inf, false, true},
        {"round hole area NaN", 4, 1, 7, nan, false, true},
        {"no outline", 0, 1, 7, 2, false, false},
    };
    for (const Fall &c : faelle) {
        SCOPED_TRACE(c.was);
        const double lx[4] = {c.loch_x, 3, 3, 1};
        const double rx[1] = {c.rund_x}, ra[1] = {c.flaeche};
        OliPlot_ResetModule();
        const Geschrieben g = schreibe([](FILE *f) { OliPlot_Header1(f, 0, 0, 20, 20, 1, 0, nullptr); },
                                       [&](FILE *) {
                                           OliPlot_FillPolygonWithHoles(c.n, AX, AY, 1, LOCH_ANZAHL, lx, LY, 1, rx,
                                                                        RY, ra);
                                       });
        OliPlot_ResetModule();
        if (c.gezeichnet) {
            EXPECT_NE(g.text.find(" 20  0\n 18 4 "), std::string::npos) << g.text;
        } else {
            EXPECT_EQ(g.text, "");
        }
        EXPECT_EQ(g.gesagt > 0, c.gesagt);
    }
}

// Each number of a window finite, but its size or origin on paper beyond every number: the
// header's paper size and origin read "inf". Not opened, nothing written.
TEST(OutputSweepGrafik, DrawingFileWindowBeyondEveryNumberIsNotOpened)
{
    using namespace sweep_grafik;
    struct Fall {
        double x1, y1, x2, y2, scale;
        int erwartet;
    };
    const Fall faelle[] = {
        {-1e308, 0, 1e308, 20, 1, 1},    // width 2e308
        {0, -1e300, 20, 1e300, 1e10, 1}, // height 2e310
        {1e300, 0, 1e300, 20, 1e10, 1},  // origin 1e310 on paper
        {-1e300, 0, 1e300, 20, 1, 0},    // 2e300 wide: a number
    };
    for (const Fall &c : faelle) {
        SCOPED_TRACE(c.x1);
        int r = -1;
        Linograf_ResetModule();
        const Geschrieben g = schreibe(nichts, [&](FILE *f) {
            r = Linograf_Open(f, c.x1, c.y1, c.x2, c.y2, c.scale, 0, "Decke", nullptr);
            Linograf_ResetModule();
        });
        EXPECT_EQ(r, c.erwartet);
        const std::string text = klein(g.text);
        EXPECT_EQ(text.find("inf"), std::string::npos) << g.text;
        EXPECT_EQ(text.find("nan"), std::string::npos) << g.text;
        EXPECT_EQ(g.text.empty(), c.erwartet == 1);
    }
}
