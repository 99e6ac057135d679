// The gates of the output library's number functions, proved by a sweep (see
// gate_sweep_tabelle.h): each numeric argument in turn NaN, +-inf, 0, -1, 1e300 (a whole number
// 0, -1 and the ends of its range), the others sound.

#include "gate_sweep_tabelle.h"
#include "gate_sweep_output.h"

#include "output/olidiagram.h"
#include "output/olipara.h"
#include "output/oliplot.h"
#include "output/olisymbol.h"
#include "output/olitext.h"
#include "support/message.h"
#include "support/ptrarr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace gate_sweep;

namespace {

// Puts the two modules that keep state back to their start. The fixture runs it around each test
// and the sweep receives it as a callback, so a table entry may not count on a plot, colour or
// text setting left by an earlier entry; it has to set up what it needs itself.
void zurueck()
{
    OliPlot_ResetModule();
    OliText_ResetModule();
}

// Ascending scales for OliPlot_ChooseScale. The calls pass 3 as the count, so the length of this
// array and the limit in the std::min of the table entry have to change together.
const double MASSSTAEBE[] = {1, 2, 5};

// The functions whose result is a number or a text handed straight back, so no plot file is
// needed. Each entry holds the name, one sound value for each swept argument, and a lambda that
// makes the call and turns its outcome into an Ergebnis. The index in a.i, a.u or a.d is the place
// in that list of sound values.
std::vector<Eintrag> tabelle_zahlen()
{
    // The name has to be the exact name of the function called, since the completeness test
    // compares names from this table with the sources. An entry whose lambda calls another
    // function than it names would hide a gap.
    return {
        {"OliPlot_ApplyLightness", {I(100), I(100), I(100), D(30)}, [](const Args &a) {
             // Out parameters start from a defined value, so a call that refuses its input and
             // writes nothing still leaves three readable numbers to judge.
             int r = 0, g = 0, b = 0;
             OliPlot_ApplyLightness(a.i(0), a.i(1), a.i(2), a.d(3), &r, &g, &b);
             return Werte({double(r), double(g), double(b)});
         }},
        {"OliPlot_ChooseScale", {D(14), D(8), D(6), D(4), I(3)}, [](const Args &a) {
             // The count goes through the sweep too, and its upper end would read far past
             // MASSSTAEBE. std::min cuts only that side: INT_MAX becomes 3, while 0, -1 and
             // INT_MIN reach the function as they are, which is where its own gate has to hold.
             const int i = OliPlot_ChooseScale(a.d(0), a.d(1), a.d(2), a.d(3), std::min(a.i(4), 3), MASSSTAEBE);
             // The result is an index, so 0 is a success (the first scale) and only a negative
             // value means that no scale fits. The sound call here gives 0, from min(8/4, 14/6) =
             // 2 against scale 1.
             return i < 0 ? Abgelehnt() : Wert(i);
         }, NICHT_NEGATIV},
        {"OliPlot_PackRGB", {I(10), I(20), I(30)}, [](const Args &a) {
             return Wert(OliPlot_PackRGB(a.i(0), a.i(1), a.i(2)));
         }, NICHT_NEGATIV},
        {"OliPlot_UnpackRGB", {I(0x102030)}, [](const Args &a) {
             // All three channels are returned together, so one bad channel is enough to show,
             // whichever of them it is.
             int r = 0, g = 0, b = 0;
             OliPlot_UnpackRGB(a.u(0), &r, &g, &b);
             return Werte({double(r), double(g), double(b)});
         }, NICHT_NEGATIV},
        {"OliPlot_LightenColorIndex", {I(0x646464), D(30)}, [](const Args &a) {
             // 0x646464 holds 0x64 = 100 in every byte: the same grey as in the
             // OliPlot_ApplyLightness entry, and a value that does not depend on the order of the
             // channels in the packed number.
             return Wert(OliPlot_LightenColorIndex(a.u(0), a.d(1)));
         }},
        {"OliPlot_DarkenColorIndex", {I(0x646464), D(30)}, [](const Args &a) {
             return Wert(OliPlot_DarkenColorIndex(a.u(0), a.d(1)));
         }},
        {"OliPlot_AlignmentCode", {I(4), I(4)}, [](const Args &a) { return Wert(OliPlot_AlignmentCode(a.i(0), a.i(1))); }},
        {"OliPlot_RebarDiameter", {I(3)}, [](const Args &a) { return Wert(OliPlot_RebarDiameter(a.i(0))); }, NICHT_NEGATIV},
        {"OliPlot_BoxCurveTickStep", {D(7)}, [](const Args &a) {
             // The function answers in two ways, by its return value and through d. Both go into
             // the result, so a sound step beside a bad d would not pass unseen.
             int d = 0;
             return Werte({OliPlot_BoxCurveTickStep(a.d(0), &d), double(d)});
         }, NICHT_NEGATIV},
        {"OliPara_KindCode", {I(1)}, [](const Args &a) { return Wert(OliPara_KindCode(a.i(0))); }},
        {"OliRelation", {D(1), D(2), I(3)}, [](const Args &a) { return Wert(OliRelation(a.d(0), a.d(1), a.i(2))); }},
        {"OliRelation_Tol", {D(1), D(2), I(3), D(0.5)}, [](const Args &a) {
             return Wert(OliRelation_Tol(a.d(0), a.d(1), a.i(2), a.d(3)));
         }},
        {"OliCompare_Text", {D(1), D(2), I(3), D(0.5), I(0)}, [](const Args &a) {
             // The answer is a text, so it is handed on as one. The name and the unit stay fixed
             // because only numeric arguments are swept.
             return Text(OliCompare_Text(a.d(0), a.d(1), a.i(2), a.d(3), a.i(4), "a", "kN"));
         }},
        {"OliCharsPerLine", {I(1)}, [](const Args &a) { return Wert(OliCharsPerLine(a.i(0))); }},
    };
}

// ---- drawings: each call writes into a block of its own on a temporary list ----------------
// A drawing call passes when what it writes holds no "nan" or "inf", and, where one of its
// numbers is no finite number, it writes nothing and says so (the message of the block).
bool zahl_endlich(const Args &a, const std::vector<size_t> &zahlen)
{
    // The indices are places in the entry's argument list, not parameter positions of the drawing
    // function. NaN and both infinities fail here; 1e300 is finite and passes, so a drawing with
    // it is allowed to write. An empty list gives true, which means that the caller demands no
    // refusal.
    for (size_t k : zahlen)
        if (!std::isfinite(a.d(k)))
            return false;
    return true;
}

// Runs one drawing call against a plot of its own and judges it by the bytes it wrote and the
// messages it raised. zahlen names the arguments that must stop the drawing when they are not
// finite. body runs before the function returns, so the lambdas may capture a by reference.
Ergebnis zeichne(const Args &a, const std::vector<size_t> &zahlen, const std::function<void()> &body)
{
    // A temporary file is opened for update in binary mode, so the same handle can be written and
    // read back and ftell gives a byte offset. It disappears when it is closed, and each call gets
    // a new one.
    FILE *f = std::tmpfile();
    // Without a file nothing can be judged. The failure is recorded without ending the test, and
    // the call counts as refused so that the sweep can go on.
    if (!f) {
        ADD_FAILURE() << "no temporary file";
        return Abgelehnt();
    }
    // Colours, angles and modes set by the previous call are dropped before the header is written;
    // otherwise the outcome would depend on the order of the table.
    OliPlot_ResetModule();
    // The plot has to be started before any figure. The header gets sound numbers only, so
    // whatever is wrong in the text read later comes from body.
    OliPlot_Header1(f, 0, 0, 20, 20, 1, 0, nullptr);
    std::fflush(f);
    // Marks the end of the header. Reading starts from here, so a refused drawing leaves an empty
    // text although the file itself is not empty.
    const long anfang = std::ftell(f);
    // A fresh message list each call: the list keeps a text only once.
    Reset_Message_State();
    // The mode and the flag of the current list are set after the reset and before the count is
    // taken, so they hold for the whole of body.
    Set_Message_Mode(2);
    MessageList[Current_MessageList].closed = 0;
    // Only the growth of the list counts, so a message already present before body cannot stand in
    // for the one that the refused drawing owes.
    const int gesagt_vorher = MessageList[Current_MessageList].count;
    body();
    // The count has to be read before the reset on the next line, which clears the messages of
    // this call so that they do not carry over into the following one.
    const int gesagt = MessageList[Current_MessageList].count - gesagt_vorher;
    Reset_Message_State();
    // Brings the buffered output into the file. Between writing and reading on one update stream C
    // requires a flush or a change of position, and the fseek below gives the second as well.
    std::fflush(f);
    std::string text;
    std::fseek(f, anfang, SEEK_SET);
    // c is an int so that EOF stays distinct from the byte 0xFF. Lower case lets one search find
    // "nan", "NaN" and "NAN" alike, since the spelling depends on the format and the runtime
    // library.
    for (int c; (c = std::fgetc(f)) != EOF;)
        text += static_cast<char>(std::tolower(c));
    std::fclose(f);
    OliPlot_ResetModule();
    // The search looks at the whole output, labels included. Texts passed by the entries must
    // therefore not contain these letters in any case: a label "Info" would become "info" and be
    // reported as an infinity. "Decke", "kNm" and "4,00" are harmless.
    if (text.find("nan") != std::string::npos || text.find("inf") != std::string::npos) {
        ADD_FAILURE() << zeige(a.v) << " wrote a number that is none: " << text;
        // Returns a NaN instead of a refusal, so the outcome is not mistaken for a drawing that
        // was properly left out.
        return Wert(std::nan(""));
    }
    // Reached only when no bad number was written. A non-finite argument then needs both halves:
    // no output at all, not even part of a figure, and at least one message. Both checks are
    // non-fatal, so one run can report both.
    if (!zahl_endlich(a, zahlen)) {
        EXPECT_EQ(text, "") << zeige(a.v) << " drew with a number that is none";
        EXPECT_GT(gesagt, 0) << zeige(a.v) << " left out a drawing without saying so";
        return Abgelehnt();
    }
    // The number of bytes is always finite and may be 0. A drawing that writes nothing for a zero
    // size or for 1e300 therefore passes without a message; silence is faulted only for the
    // non-finite arguments listed in zahlen.
    return Wert(double(text.size()));
}

// Corners of a small triangle, (1,1), (4,1) and (2,3), inside the 20 by 20 given to the header.
// Entries that use them cap their count at 3, the length of both arrays.
const double PX[3] = {1, 4, 2}, PY[3] = {1, 1, 3};

// The drawing functions, nearly all run through zeichne. The list V beside each call names its
// floating-point arguments; whole-number ones are left out because an int can never be NaN or
// infinite, though they are swept all the same. When a double argument is added to an entry, its
// index has to go into V too, or a drawing made with an infinity would no longer be required to
// refuse.
std::vector<Eintrag> tabelle_zeichnungen()
{
    using V = std::vector<size_t>;
    return {
        {"OliPlot_Line", {D(1), D(1), D(5), D(4)}, [](const Args &a) {
             return zeichne(a, V{0, 1, 2, 3}, [&] { OliPlot_Line(a.d(0), a.d(1), a.d(2), a.d(3)); });
         }},
        {"OliPlot_Rect", {D(1), D(1), D(5), D(4)}, [](const Args &a) {
             return zeichne(a, V{0, 1, 2, 3}, [&] { OliPlot_Rect(a.d(0), a.d(1), a.d(2), a.d(3)); });
         }},
        {"OliPlot_RectCentred", {D(5), D(5), D(2), D(1)}, [](const Args &a) {
             return zeichne(a, V{0, 1, 2, 3}, [&] { OliPlot_RectCentred(a.d(0), a.d(1), a.d(2), a.d(3)); });
         }},
        {"OliPlot_FillRect", {D(1), D(1), D(5), D(4)}, [](const Args &a) {
             return zeichne(a, V{0, 1, 2, 3}, [&] { OliPlot_FillRect(a.d(0), a.d(1), a.d(2), a.d(3)); });
         }},
        {"OliPlot_FillRectCentred", {D(5), D(5), D(2), D(1)}, [](const Args &a) {
             return zeichne(a, V{0, 1, 2, 3}, [&] { OliPlot_FillRectCentred(a.d(0), a.d(1), a.d(2), a.d(3)); });
         }},
        {"OliPlot_OffsetLine", {D(1), D(1), D(5), D(4), D(0.5), D(0.5)}, [](const Args &a) {
             return zeichne(a, V{0, 1, 2, 3, 4, 5},
                            [&] { OliPlot_OffsetLine(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.d(5)); });
         }},
        {"OliPlot_Polyline", {I(3)}, [](const Args &a) {
             // V is empty because the only swept argument is the count, and whatever it is the
             // points remain finite. INT_MAX is cut to 3 to stay inside PX and PY; 0 and negative
             // counts go through, and the output only has to be free of bad numbers.
             return zeichne(a, V{}, [&] { OliPlot_Polyline(std::min(a.i(0), 3), PX, PY); });
         }},
        {"OliPlot_Polygon", {I(3)}, [](const Args &a) {
             return zeichne(a, V{}, [&] { OliPlot_Polygon(std::min(a.i(0), 3), PX, PY); });
         }},
        {"OliPlot_PolygonIfFill", {I(3)}, [](const Args &a) {
             return zeichne(a, V{}, [&] { OliPlot_PolygonIfFill(std::min(a.i(0), 3), PX, PY); });
         }},
        {"OliPlot_Text", {D(2), D(3)}, [](const Args &a) {
             return zeichne(a, V{0, 1}, [&] { OliPlot_Text(a.d(0), a.d(1), "Decke"); });
         }},
        {"OliPlot_TextRightMiddle", {D(2), D(3)}, [](const Args &a) {
             return zeichne(a, V{0, 1}, [&] { OliPlot_TextRightMiddle(a.d(0), a.d(1), "Decke"); });
         }},
        {"OliPlot_TextCentred", {D(2), D(3)}, [](const Args &a) {
             return zeichne(a, V{0, 1}, [&] { OliPlot_TextCentred(a.d(0), a.d(1), "Decke"); });
         }},
        {"OliPlot_TextCentredTurned", {D(2), D(3)}, [](const Args &a) {
             return zeichne(a, V{0, 1}, [&] { OliPlot_TextCentredTurned(a.d(0), a.d(1), "Decke"); });
         }},
        {"OliPlot_TextCentreBottom", {D(2), D(3)}, [](const Args &a) {
             return zeichne(a, V{0, 1}, [&] { OliPlot_TextCentreBottom(a.d(0), a.d(1), "Decke"); });
         }},
        {"OliPlot_TextCentreTop", {D(2), D(3)}, [](const Args &a) {
             return zeichne(a, V{0, 1}, [&] { OliPlot_TextCentreTop(a.d(0), a.d(1), "Decke"); });
         }},
        {"OliPlot_AngledText", {D(2), D(3)}, [](const Args &a) {
             return zeichne(a, V{0, 1}, [&] { OliPlot_AngledText(a.d(0), a.d(1), "Decke"); });
         }},
        {"OliPlot_AngledCentredText", {D(2), D(3)}, [](const Args &a) {
             return zeichne(a, V{0, 1}, [&] { OliPlot_AngledCentredText(a.d(0), a.d(1), "Decke"); });
         }},
        {"OliPlot_Arc", {D(5), D(5), D(2), D(30), D(90)}, [](const Args &a) {
             return zeichne(a, V{0, 1, 2, 3, 4}, [&] { OliPlot_Arc(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4)); });
         }},
        {"OliPlot_ArcOffset", {D(5), D(5), D(2), D(30), D(90)}, [](const Args &a) {
             return zeichne(a, V{0, 1, 2, 3, 4}, [&] { OliPlot_ArcOffset(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4)); });
         }},
        {"OliPlot_FillSector", {D(5), D(5), D(2), D(30), D(90)}, [](const Args &a) {
             return zeichne(a, V{0, 1, 2, 3, 4}, [&] { OliPlot_FillSector(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4)); });
         }},
        {"OliPlot_FillCircle", {D(5), D(5), D(2)}, [](const Args &a) {
             return zeichne(a, V{0, 1, 2}, [&] { OliPlot_FillCircle(a.d(0), a.d(1), a.d(2)); });
         }},
        {"OliPlot_FillCircleRound", {D(5), D(5), D(2)}, [](const Args &a) {
             return zeichne(a, V{0, 1, 2}, [&] { OliPlot_FillCircleRound(a.d(0), a.d(1), a.d(2)); });
         }},
        {"OliPlot_FillRing", {D(5), D(5), D(3), D(2)}, [](const Args &a) {
             return zeichne(a, V{0, 1, 2, 3}, [&] { OliPlot_FillRing(a.d(0), a.d(1), a.d(2), a.d(3)); });
         }},
        {"OliPlot_Slot", {D(5), D(5), D(4), D(2)}, [](const Args &a) {
             return zeichne(a, V{0, 1, 2, 3}, [&] { OliPlot_Slot(a.d(0), a.d(1), a.d(2), a.d(3)); });
         }},
        {"OliPlot_FillSlot", {D(5), D(5), D(4), D(2)}, [](const Args &a) {
             return zeichne(a, V{0, 1, 2, 3}, [&] { OliPlot_FillSlot(a.d(0), a.d(1), a.d(2), a.d(3)); });
         }},
        {"OliPlot_FillRectWithHole", {D(0), D(0), D(10), D(10), D(2), D(2), D(4), D(4)}, [](const Args &a) {
             // All eight arguments are floating-point and are listed, so a bad number in the last
             // four has to stop the whole figure, not just the part that uses it.
             return zeichne(a, V{0, 1, 2, 3, 4, 5, 6, 7}, [&] {
                 OliPlot_FillRectWithHole(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.d(5), a.d(6), a.d(7));
             });
         }},
        {"OliPlot_Band", {D(1), D(1), D(5), D(4), D(0.5), I(1)}, [](const Args &a) {
             return zeichne(a, V{0, 1, 2, 3, 4}, [&] { OliPlot_Band(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.i(5)); });
         }},
        {"OliPlot_HatchedStrip", {D(1), D(1), D(5), D(4), D(0.5), I(1)}, [](const Args &a) {
             return zeichne(a, V{0, 1, 2, 3, 4},
                            [&] { OliPlot_HatchedStrip(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.i(5)); });
         }},
        {"OliPlot_BoxedText", {D(2), D(3), D(0.3), D(0.1)}, [](const Args &a) {
             // The text comes first here, so index 0 is the second parameter of the call. The
             // indices follow the list of swept values, not the signature.
             return zeichne(a, V{0, 1, 2, 3}, [&] { OliPlot_BoxedText("A", a.d(0), a.d(1), a.d(2), a.d(3)); });
         }},
        {"OliPlot_BoxedLabel", {D(2), D(3), D(0.3), D(0.1)}, [](const Args &a) {
             return zeichne(a, V{0, 1, 2, 3}, [&] { OliPlot_BoxedLabel(a.d(0), a.d(1), a.d(2), a.d(3), "A"); });
         }},
        {"OliPlot_BoxedTextH", {D(2), D(3), D(0.3)}, [](const Args &a) {
             return zeichne(a, V{0, 1, 2}, [&] { OliPlot_BoxedTextH(a.d(0), a.d(1), a.d(2), "A"); });
         }},
        {"OliPlot_BoxedNumber", {D(2), D(3), D(0.3), I(7)}, [](const Args &a) {
             // The number to be shown is index 3, an int, and so is missing from V. Its extremes,
             // such as INT_MIN, are still drawn and must come out as ordinary digits.
             return zeichne(a, V{0, 1, 2}, [&] { OliPlot_BoxedNumber(a.d(0), a.d(1), a.d(2), a.i(3)); });
         }},
        {"OliPlot_CircledText", {D(2), D(3), D(0.3), D(0.1)}, [](const Args &a) {
             return zeichne(a, V{0, 1, 2, 3}, [&] { OliPlot_CircledText(a.d(0), a.d(1), a.d(2), a.d(3), "A"); });
         }},
        {"OliPlot_CircledNumber", {D(2), D(3), D(0.3), D(0.1), I(7)}, [](const Args &a) {
             return zeichne(a, V{0, 1, 2, 3},
                            [&] { OliPlot_CircledNumber(a.d(0), a.d(1), a.d(2), a.d(3), a.i(4)); });
         }},
        // ---- dimensions, arrows and the block's state before a figure
        {"OliPlot_Dimension", {D(1), D(1), D(5), D(1), D(0.3), D(0), I(1)}, [](const Args &a) {
             // The two fixed texts sit in the middle of the parameters: a.d(5) is the eighth one.
             // Counting the signature instead of the swept values would put the wrong index into
             // V.
             return zeichne(a, V{0, 1, 2, 3, 4, 5},
                            [&] { OliPlot_Dimension(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), "4,00", "", a.d(5), a.i(6)); });
         }},
        {"OliPlot_DimensionM", {D(1), D(1), D(5), D(1), D(0.3)}, [](const Args &a) {
             return zeichne(a, V{0, 1, 2, 3, 4}, [&] { OliPlot_DimensionM(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4)); });
         }},
        {"OliPlot_DimensionCm", {I(1), D(1), D(1), D(5), D(1), D(0.3), D(1)}, [](const Args &a) {
             // The whole number comes first, so V starts at 1 and runs to 6.
             return zeichne(a, V{1, 2, 3, 4, 5, 6},
                            [&] { OliPlot_DimensionCm(a.i(0), a.d(1), a.d(2), a.d(3), a.d(4), a.d(5), a.d(6)); });
         }},
        {"OliPlot_DimensionCmIf", {D(1), D(1), D(5), D(1), D(0.3), D(1), I(1)}, [](const Args &a) {
             return zeichne(a, V{0, 1, 2, 3, 4, 5},
                            [&] { OliPlot_DimensionCmIf(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.d(5), a.i(6)); });
         }},
        {"OliPlot_DimensionMm", {D(1), D(1), D(5), D(1), D(0.3), I(1)}, [](const Args &a) {
             return zeichne(a, V{0, 1, 2, 3, 4},
                            [&] { OliPlot_DimensionMm(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.i(5)); });
         }},
        {"OliPlot_DimensionMmOffset", {D(1), D(1), D(5), D(1), D(0.5), D(0.3), I(1)}, [](const Args &a) {
             return zeichne(a, V{0, 1, 2, 3, 4, 5},
                            [&] { OliPlot_DimensionMmOffset(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.d(5), a.i(6)); });
         }},
        {"OliPlot_Arrow", {D(1), D(1), D(5), D(4), D(0.5), D(0.2)}, [](const Args &a) {
             return zeichne(a, V{0, 1, 2, 3, 4, 5}, [&] { OliPlot_Arrow(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.d(5)); });
         }},
        {"OliPlot_AxisCross", {D(2), D(2), D(1), D(30)}, [](const Args &a) {
             return zeichne(a, V{0, 1, 2, 3}, [&] { OliPlot_AxisCross(a.d(0), a.d(1), "x", "y", a.d(2), a.d(3)); });
         }},
        // ---- engineering symbols: arrows, supports, loads
        {"OliPlot_DirectionArrow", {D(2), D(3), D(0.5), D(30)}, [](const Args &a) {
             return zeichne(a, V{0, 1, 2, 3}, [&] { OliPlot_DirectionArrow(a.d(0), a.d(1), a.d(2), a.d(3), "x"); });
         }},
        {"OliPlot_SupportLine", {D(2), D(3), D(4), I(1), D(0.3)}, [](const Args &a) {
             // Index 3 is a whole number between floating-point ones, so V jumps from 2 to 4. The
             // same kind of gap appears in the other support and arrow entries below.
             return zeichne(a, V{0, 1, 2, 4},
                            [&] { OliPlot_SupportLine(a.d(0), a.d(1), a.d(2), "A", "B", a.i(3), a.d(4)); });
         }},
        {"OliPlot_HingeSupport", {D(2), D(3), I(1), D(0.3)}, [](const Args &a) {
             return zeichne(a, V{0, 1, 3}, [&] { OliPlot_HingeSupport(a.d(0), a.d(1), "A", a.i(2), a.d(3)); });
         }},
        {"OliPlot_FixedSupport", {D(2), D(3), D(0.3)}, [](const Args &a) {
             return zeichne(a, V{0, 1, 2}, [&] { OliPlot_FixedSupport(a.d(0), a.d(1), "A", a.d(2)); });
         }},
        {"OliPlot_SupportSymbol", {D(2), D(3), D(30), I(1), I(1), I(1), D(0.3)}, [](const Args &a) {
             return zeichne(a, V{0, 1, 2, 6},
                            [&] { OliPlot_SupportSymbol(a.d(0), a.d(1), a.d(2), a.i(3), a.i(4), a.i(5), a.d(6)); });
         }},
        {"OliPlot_ClampHatch", {D(2), D(3), D(30), D(0.3)}, [](const Args &a) {
             return zeichne(a, V{0, 1, 2, 3}, [&] { OliPlot_ClampHatch(a.d(0), a.d(1), a.d(2), a.d(3)); });
         }},
        {"OliPlot_DoubleArrowText", {D(1), D(1), D(5), D(4)}, [](const Args &a) {
             return zeichne(a, V{0, 1, 2, 3}, [&] { OliPlot_DoubleArrowText(a.d(0), a.d(1), a.d(2), a.d(3), "a", "b"); });
         }},
        {"OliPlot_SectionLine", {D(1), D(1), D(5), D(4), D(0.5)}, [](const Args &a) {
             return zeichne(a, V{0, 1, 2, 3, 4},
                            [&] { OliPlot_SectionLine(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), "A", "A"); });
         }},
        {"OliPlot_BoldText", {D(2), D(3)}, [](const Args &a) {
             return zeichne(a, V{0, 1}, [&] { OliPlot_BoldText(a.d(0), a.d(1), "Decke"); });
         }},
        {"OliPlot_ArrowAt", {D(2), D(3), D(30), D(1), D(0.3), D(0.1), I(1)}, [](const Args &a) {
             return zeichne(a, V{0, 1, 2, 3, 4, 5},
                            [&] { OliPlot_ArrowAt(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.d(5), a.i(6)); });
         }},
        {"OliPlot_ArrowAtText", {D(2), D(3), D(30), D(1), D(0.3), D(0.1), I(1), D(0.3)}, [](const Args &a) {
             return zeichne(a, V{0, 1, 2, 3, 4, 5, 7}, [&] {
                 OliPlot_ArrowAtText(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.d(5), a.i(6), a.d(7), "F");
             });
         }},
        {"OliPlot_ArrowBetween", {D(1), D(1), D(5), D(4), D(0.3), D(0.1), I(1)}, [](const Args &a) {
             return zeichne(a, V{0, 1, 2, 3, 4, 5},
                            [&] { OliPlot_ArrowBetween(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.d(5), a.i(6)); });
         }},
        {"OliPlot_MomentArc", {D(2), D(3), D(1), D(30), D(120), D(0.3), D(0.1), I(1), D(0.3)}, [](const Args &a) {
             // Index 7 is the whole number, which leaves 8 as the last floating-point argument. It
             // must not be forgotten after the gap.
             return zeichne(a, V{0, 1, 2, 3, 4, 5, 6, 8}, [&] {
                 OliPlot_MomentArc(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.d(5), a.d(6), a.i(7), a.d(8), "M");
             });
         }},
        {"OliPlot_LoadArrowV", {D(2), D(3), D(1)}, [](const Args &a) {
             return zeichne(a, V{0, 1, 2}, [&] { OliPlot_LoadArrowV(a.d(0), a.d(1), a.d(2), "F"); });
         }},
        {"OliPlot_LoadArrowH", {D(2), D(3), D(1)}, [](const Args &a) {
             return zeichne(a, V{0, 1, 2}, [&] { OliPlot_LoadArrowH(a.d(0), a.d(1), a.d(2), "F"); });
         }},
        {"OliPlot_LineLoad", {D(1), D(1), D(5), D(1), D(0.5), D(0.3)}, [](const Args &a) {
             return zeichne(a, V{0, 1, 2, 3, 4, 5},
                            [&] { OliPlot_LineLoad(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.d(5), "q"); });
         }},
        {"OliPlot_TrapezoidLoad", {D(1), D(1), D(5), D(1), D(0.5), D(1), D(0.3)}, [](const Args &a) {
             return zeichne(a, V{0, 1, 2, 3, 4, 5, 6}, [&] {
                 OliPlot_TrapezoidLoad(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.d(5), a.d(6), "q");
             });
         }},
        {"OliPlot_AxialArrowRow", {D(1), D(1), D(5), D(1), D(0.5), D(1)}, [](const Args &a) {
             return zeichne(a, V{0, 1, 2, 3, 4, 5},
                            [&] { OliPlot_AxialArrowRow(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.d(5)); });
         }},
        {"OliPlot_CrossArrowRow", {D(1), D(1), D(5), D(1), D(0.5), D(1)}, [](const Args &a) {
             return zeichne(a, V{0, 1, 2, 3, 4, 5},
                            [&] { OliPlot_CrossArrowRow(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.d(5)); });
         }},
        {"OliPlot_CrossArrowRow2", {D(1), D(1), D(5), D(1), D(0.5), D(1)}, [](const Args &a) {
             return zeichne(a, V{0, 1, 2, 3, 4, 5},
                            [&] { OliPlot_CrossArrowRow2(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.d(5)); });
         }},
        {"OliPlot_SlopedArrowRow", {D(1), D(1), D(5), D(1), D(0.5), D(1)}, [](const Args &a) {
             return zeichne(a, V{0, 1, 2, 3, 4, 5},
                            [&] { OliPlot_SlopedArrowRow(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.d(5)); });
         }},
        {"OliPlot_SymbolByType", {I(0), I(1), D(0.3), D(2), D(3), D(1)}, [](const Args &a) {
             return zeichne(a, V{2, 3, 4, 5},
                            [&] { OliPlot_SymbolByType(a.i(0), a.i(1), a.d(2), a.d(3), a.d(4), a.d(5)); });
         }},
        {"OliPlot_RebarLabel", {D(1), D(1), D(5), D(1), D(0.5), I(1), I(3), D(15), D(5.24), D(3), D(4), I(1)}, [](const Args &a) {
             // The longest list: whole numbers stand at 5, 6 and 11, so V holds 0 to 4 and 7 to
             // 10. The sound values are all different from zero, so that the label is reached with
             // each part present.
             return zeichne(a, V{0, 1, 2, 3, 4, 7, 8, 9, 10}, [&] {
                 OliPlot_RebarLabel(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.i(5), a.i(6), a.d(7), a.d(8), a.d(9),
                                    a.d(10), a.i(11));
             });
         }},
        {"OliPlot_DimensionProjected", {I(3), D(0), D(0), D(5), D(0), D(0.5)}, [](const Args &a) {
             // Two kinds of input meet: the points come from PX and PY with the capped count, and
             // the five numbers after them come from the sweep. Only the latter can be non-finite,
             // hence 1 to 5.
             return zeichne(a, V{1, 2, 3, 4, 5}, [&] {
                 OliPlot_DimensionProjected(std::min(a.i(0), 3), PX, PY, a.d(1), a.d(2), a.d(3), a.d(4), a.d(5));
             });
         }},
        // ---- colour, fill and line setters: whatever they are given, the next figure writes numbers
        {"OliPlot_FillColor", {I(10), I(20), I(30)}, [](const Args &a) {
             // A setter on its own may write nothing, so a figure with fixed sound coordinates
             // follows and brings the stored colour into the output. V stays empty: channels far
             // out of range do not have to stop the rectangle, only to give it numbers.
             return zeichne(a, V{}, [&] {
                 OliPlot_FillColor(a.i(0), a.i(1), a.i(2));
                 OliPlot_FillRect(1, 1, 2, 2);
             });
         }},
        {"OliPlot_LineColor", {I(10), I(20), I(30)}, [](const Args &a) {
             // Followed by a line instead of a rectangle, so that the figure after the setter is
             // one that uses the line colour.
             return zeichne(a, V{}, [&] {
                 OliPlot_LineColor(a.i(0), a.i(1), a.i(2));
                 OliPlot_Line(1, 1, 2, 2);
             });
         }},
        {"OliPlot_FillColorPacked", {I(0x102030)}, [](const Args &a) {
             return zeichne(a, V{}, [&] {
                 OliPlot_FillColorPacked(a.u(0));
                 OliPlot_FillRect(1, 1, 2, 2);
             });
         }},
        {"OliPlot_LineColorPacked", {I(0x102030)}, [](const Args &a) {
             return zeichne(a, V{}, [&] {
                 OliPlot_LineColorPacked(a.u(0));
                 OliPlot_Line(1, 1, 2, 2);
             });
         }},
        {"OliPlot_FillPattern", {I(43)}, [](const Args &a) {
             return zeichne(a, V{}, [&] {
                 OliPlot_FillPattern(a.i(0));
                 OliPlot_FillRect(1, 1, 2, 2);
             });
         }},
        {"OliPlot_FillPatternBlock", {I(1), I(43)}, [](const Args &a) {
             // Both whole numbers are varied one after the other, so the pattern 43 is tried with
             // odd values of the first argument and the other way round.
             return zeichne(a, V{}, [&] {
                 OliPlot_FillPatternBlock(a.i(0), a.i(1));
                 OliPlot_FillRect(1, 1, 2, 2);
             });
         }},
        {"OliPlot_DashPattern", {I(2)}, [](const Args &a) {
             return zeichne(a, V{}, [&] {
                 OliPlot_DashPattern(a.i(0));
                 OliPlot_Line(1, 1, 2, 2);
             });
         }},
        {"OliPlot_SetFillMode", {I(1)}, [](const Args &a) {
             return zeichne(a, V{}, [&] {
                 OliPlot_SetFillMode(a.i(0));
                 OliPlot_FillRect(1, 1, 2, 2);
             });
         }},
        {"OliPlot_SetExtended", {I(1)}, [](const Args &a) {
             return zeichne(a, V{}, [&] {
                 OliPlot_SetExtended(a.i(0));
                 OliPlot_FillRect(1, 1, 2, 2);
             });
         }},
        {"OliPlot_SetDimStyle", {I(1)}, [](const Args &a) {
             // A dimension follows here, not a plain figure, because the style only matters to one
             // of those.
             return zeichne(a, V{}, [&] {
                 OliPlot_SetDimStyle(a.i(0));
                 OliPlot_DimensionM(1, 1, 5, 1, 0.3);
             });
         }},
        // ---- dimension chains: a chain of sound points, or one point from the sweep
        {"OliDimChain_AddPoint", {D(5), D(0)}, [](const Args &a) {
             // The first point is sound, so a bad second point leaves a chain of one. The message
             // may come from adding the point or from drawing the chain, since both happen inside
             // body; what counts is that nothing is written.
             return zeichne(a, V{0, 1}, [&] {
                 PtrArr *chain = PtrArr_new(4);
                 OliDimChain_AddPoint(chain, 1, 0);
                 OliDimChain_AddPoint(chain, a.d(0), a.d(1));
                 OliDimChain_Draw(chain, "m", 2, 10, 0.1, 1, 0);
                 PtrArr_delete(chain);
             });
         }},
        {"OliDimChain_Draw", {I(2), D(10), D(0.1), D(1), I(0)}, [](const Args &a) {
             // The chain is always made of the same points, 1/0.5, 4/2 and 6/3, so here only the
             // arguments of the drawing vary. It is built and deleted inside body, which gives
             // every call a chain of its own.
             return zeichne(a, V{1, 2, 3}, [&] {
                 PtrArr *chain = PtrArr_new(4);
                 for (double x : {1.0, 4.0, 6.0})
                     OliDimChain_AddPoint(chain, x, x / 2);
                 OliDimChain_Draw(chain, "m", a.i(0), a.d(1), a.d(2), a.d(3), a.i(4));
                 PtrArr_delete(chain);
             });
         }},
        {"OliDimChain_DrawAligned", {D(6), D(0), D(30), D(0.2), D(1), I(0)}, [](const Args &a) {
             // The same points as above, but five floating-point arguments instead of three. The
             // whole number moves to index 5 and stays out of V.
             return zeichne(a, V{0, 1, 2, 3, 4}, [&] {
                 PtrArr *chain = PtrArr_new(4);
                 for (double x : {1.0, 4.0, 6.0})
                     OliDimChain_AddPoint(chain, x, x / 2);
                 OliDimChain_DrawAligned(chain, "m", a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.i(5));
                 PtrArr_delete(chain);
             });
         }},
        // ---- box curves along a member: values at three places
        {"OliPlot_BoxCurve", {D(0), D(0), D(6), D(0), I(3), D(0.5)}, [](const Args &a) {
             // The values 1, -2 and 3 change sign twice, so the curve crosses its axis inside the
             // member. The count is capped at 3 because at and val have no more entries; index 4
             // is that count and is missing from V.
             return zeichne(a, V{0, 1, 2, 3, 5}, [&] {
                 static const double at[3] = {0, 2, 6}, val[3] = {1, -2, 3};
                 OliPlot_BoxCurve(a.d(0), a.d(1), a.d(2), a.d(3), at, val, std::min(a.i(4), 3), "M", "kNm", a.d(5));
             });
         }},
        {"OliPlot_BoxCurveEven", {D(0), D(0), D(6), D(0), D(0), D(6), I(3), D(0.5)}, [](const Args &a) {
             // Works without an array of places: the numbers at 4 and 5 take its role and are
             // swept as well. This moves the count to index 6 and the last number to 7.
             return zeichne(a, V{0, 1, 2, 3, 4, 5, 7}, [&] {
                 static const double val[3] = {1, -2, 3};
                 OliPlot_BoxCurveEven(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.d(5), val, std::min(a.i(6), 3), "M",
                                      "kNm", a.d(7));
             });
         }},
        // A turn of the texts that is no number is said and kept out of every text record.
        {"OliPlot_SetTextAngle", {D(30)}, [](const Args &a) {
             return zeichne(a, V{0}, [&] {
                 OliPlot_SetTextAngle(a.d(0));
                 // zeichne demands an empty output for a non-finite angle, but a text at the sound
                 // position 2/3 could rightly be drawn after the angle was refused. The text is
                 // therefore left out in that case, and only the silence and the message of the
                 // setter are judged.
                 if (std::isfinite(a.d(0)))
                     OliPlot_AngledText(2, 3, "Decke");
             });
         }},
        {"OliPlot_FillLightness", {D(30)}, [](const Args &a) {
             // V is empty although the argument is a double. A bad lightness does not have to
             // suppress the rectangle, which may be drawn with a usable colour; with V{0} that
             // valid output would be reported as an error. Only bad numbers in the output count.
             return zeichne(a, V{}, [&] {
                 OliPlot_FillLightness(a.d(0));
                 OliPlot_FillRect(1, 1, 2, 2);
             });
         }},
        {"OliPlot_FillFromLineColor", {D(30)}, [](const Args &a) {
             // Judged like OliPlot_FillLightness: the rectangle may appear for any argument, and
             // its colour has to be written as numbers.
             return zeichne(a, V{}, [&] {
                 OliPlot_FillFromLineColor(a.d(0));
                 OliPlot_FillRect(1, 1, 2, 2);
             });
         }},
        {"OliPlot_ModelToPaper", {D(2), D(3)}, [](const Args &a) {
             // zeichne does not fit here, since the result comes back through X and Y and not as
             // output. The file serves only to let the header start a plot with known extents
             // before the conversion is asked for.
             FILE *f = std::tmpfile();
             OliPlot_Header1(f, 0, 0, 20, 20, 1, 0, nullptr);
             double X = 0, Y = 0;
             // Both results are copied into local variables before the module is reset, so they no
             // longer depend on the plot.
             OliPlot_ModelToPaper(a.d(0), a.d(1), &X, &Y);
             OliPlot_ResetModule();
             std::fclose(f);
             return Werte({X, Y});
         }, NAN_ABLEHNUNG},
        {"OliPlot_PaperToModelLength", {D(2)}, [](const Args &a) {
             // Same procedure as for OliPlot_ModelToPaper: start a plot, convert, reset, and judge
             // the two out parameters.
             FILE *f = std::tmpfile();
             OliPlot_Header1(f, 0, 0, 20, 20, 1, 0, nullptr);
             double dx = 0, dy = 0;
             OliPlot_PaperToModelLength(a.d(0), &dx, &dy);
             OliPlot_ResetModule();
             std::fclose(f);
             return Werte({dx, dy});
         }, NAN_ABLEHNUNG},
        {"OliPlot_MetreText", {D(4)}, [](const Args &a) {
             // Both buffers start as empty strings, so strlen is defined even if the call refuses
             // the number and writes nothing. Their true sizes are passed on, which makes 1e300,
             // with its 301 digits before the point, a test of the limit of 32 bytes.
             char t[32] = "", sup[8] = "";
             // The return value and the two text lengths are handed on as numbers.
             const int r = OliPlot_MetreText(a.d(0), t, sizeof t, sup, sizeof sup);
             return Werte({double(r), double(std::strlen(t)), double(std::strlen(sup))});
         }},
    };
}

// Joins the tables into the one list that both the completeness test and the sweep use, so a
// function cannot count as present in one and be passed over in the other. It is built anew for
// each call.
std::vector<Eintrag> tabelle()
{
    std::vector<Eintrag> t = tabelle_zahlen();
    // The functions decay to pointers of one type, so a further table needs the same signature.
    // The vector returned by teil() lives until its inner loop ends, which is why its entries can
    // be moved out instead of copied.
    for (auto teil : {tabelle_zeichnungen, output_sweep_grafik, output_sweep_listen})
        for (Eintrag &e : teil())
            t.push_back(std::move(e));
    return t;
}

// The reason is kept beside the name in AUSGENOMMEN, so an exception cannot be entered without
// one.
const char EIGENS[] = "the chart's tick decimals are mended and checked on their own";

// Not swept here, each for its reason.
const std::map<std::string, std::string> AUSGENOMMEN = {
    {"OliPlot_ChartTickDecimals", EIGENS},
};

// Gives the tests a clean start and leaves nothing behind for other tests in the same program.
// Resetting on both sides matters because the modules keep their state globally, and TearDown also
// runs when an assertion has failed.
class OutputGateSweep : public ::testing::Test {
protected:
    void SetUp() override { zurueck(); }
    void TearDown() override { zurueck(); }
};

}  // namespace

TEST_F(OutputGateSweep, EveryFunctionThatTakesNumbersIsInTheTable)
{
    // The path is joined from two adjacent string literals, so DECK61_SOURCE_DIR has to be defined
    // as a quoted string by the build. The test reads from the source tree and needs it at run
    // time.
    pruefe_vollstaendig(DECK61_SOURCE_DIR "/output", tabelle(), AUSGENOMMEN);
}

TEST_F(OutputGateSweep, EveryNumericArgumentRefusedOrFinite)
{
    // The reset is handed over as a function, not called here, so the sweep can run it itself
    // between its calls.
    laufe(tabelle(), zurueck);
}

// The calls the sweep found wrong: a lightness change of NaN, infinity or 1e300 per cent gave
// -2147483648 in every channel (a float converted to an int it does not fit), and a size that is
// no number fitted the first scale (fmin takes the other operand of a NaN). The colour stays as
// it is; no scale fits.
TEST_F(OutputGateSweep, TheCallsFoundWrongGiveTheirFailure)
{
    // Separate from the sweep, which can only tell whether a result is refused or finite: the
    // wrong values once given were finite too, so the expected values are written out here.
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    for (double p : {nan, inf, -inf, 1e300}) {
        // -7 is neither an input nor a valid channel. If the function returned without writing,
        // the checks for 100 would fail instead of passing by chance.
        int r = -7, g = -7, b = -7;
        OliPlot_ApplyLightness(100, 100, 100, p, &r, &g, &b);
        EXPECT_EQ(r, 100) << p;
        EXPECT_EQ(g, 100) << p;
        EXPECT_EQ(b, 100) << p;
    }
    // A lightness lowered by 100 % or more is black.
    for (double p : {-100.0, -1e300}) {
        // The two directions differ: +1e300 above leaves the colour unchanged, while -1e300 ends
        // at black, because anything from -100 downwards has a clear limit. Untouched channels
        // would add up to -21.
        int r = -7, g = -7, b = -7;
        OliPlot_ApplyLightness(100, 100, 100, p, &r, &g, &b);
        EXPECT_EQ(r + g + b, 0) << p;
    }
    // Grey 100 is lightness 100/255; 30 % lighter is 130/255, still grey: 130 in each channel.
    int r = 0, g = 0, b = 0;
    // The change is relative to the present lightness: 100 * 1.30 = 130. Adding 30 % of the full
    // range would give about 176 instead.
    OliPlot_ApplyLightness(100, 100, 100, 30, &r, &g, &b);
    EXPECT_EQ(r, 130);
    EXPECT_EQ(g, 130);
    EXPECT_EQ(b, 130);
    // The first four rows put a NaN in each place in turn, the others an infinite or negative
    // size. In the first row 14/6 becomes NaN and a plain fmin would keep 8/4 = 2, so scale 1
    // would seem to fit.
    const double sizes[][4] = {{nan, 8, 6, 4}, {14, nan, 6, 4}, {14, 8, nan, 4}, {14, 8, 6, nan},
                               {inf, 8, 6, 4}, {-14, 8, 6, 4}, {14, 8, -6, 4}};
    // -1 is the answer for "none fits" and is the value the table entry turns into a refusal.
    for (const auto &s : sizes)
        EXPECT_EQ(OliPlot_ChooseScale(s[0], s[1], s[2], s[3], 3, MASSSTAEBE), -1) << s[0] << " " << s[1] << " " << s[2] << " " << s[3];
    // min(8/4, 14/6) = 2 > 1/1: the first scale fits.
    EXPECT_EQ(OliPlot_ChooseScale(14, 8, 6, 4, 3, MASSSTAEBE), 0);
}
