// The sweep's rows for the list writers: paragraphs, tables, table lines, notes, texts, margins and slots.
//
// Each call writes into a list of its own, which is then read by the list reader as the viewer
// reads it. A call passes when the list holds no "nan" or "inf", the reader finds nothing wrong
// in it, and where one of the call's lengths is no finite number (as the writers keep it) the
// call left it out and said so on the message list.

#include "gate_sweep_output.h"

#include "output/oliformat.h"
#include "output/olinotes.h"
#include "output/olipara.h"
#include "output/olitable.h"
#include "output/olitext.h"
#include "platform/oliview/olv_reader.h"
#include "support/message.h"
#include "support/wkeinit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

using namespace gate_sweep;

namespace {

// Puts the list writers back to their starting state. Their settings are module-wide, so a tab
// list, a margin or a heading counter set by one row would otherwise show up in the list of the
// next. schreibe calls it on both sides of a body, and the fixture below on both sides of a test.
void listen_zurueck()
{
    Register_Stdio_Fct_Table();
    OliWriter_ResetState();
    OliPara_ResetModule();
    OliText_ResetModule();
    OliTable_ResetModule();
    OliNotes_ResetModule();
}

// How a call keeps its lengths: as doubles (paragraph records, tab stops, legend values), or as
// the single precision of the layout blocks (moves, reservations, margins, the text width).
enum class Genau { doppelt, einfach };

// Tells whether x is still a finite number once kept in the precision g. 1e39 is finite as a
// double, but lies beyond FLT_MAX (about 3.4e38): it passes for doppelt and fails for einfach. The
// comparison is made in double, so x is not narrowed before it is judged.
bool endlich(double x, Genau g)
{
    return std::isfinite(x) && (g == Genau::doppelt || std::fabs(x) <= FLT_MAX);
}

// Writes with body into a list of its own and judges it. `laengen` are the arguments that must
// be left out and said when they are no finite number; `lesbar`: the list is whole blocks, so
// the reader must read it without a warning. The values body gives are judged by the table.
Ergebnis schreibe(const Args &a, std::initializer_list<size_t> laengen, Genau genau,
                  const std::function<std::vector<double>(FILE *)> &body, bool lesbar = true)
{
    // std::tmpfile opens in binary update mode and removes the file on closing, so the bytes come
    // back as they were written and nothing has to be deleted here.
    FILE *f = std::tmpfile();
    if (!f) {
        ADD_FAILURE() << "no temporary file";
        return Abgelehnt();
    }
    // The reset comes before the message state is set up and before the count is read, so whatever
    // resetting may say is not credited to the call being swept.
    listen_zurueck();
    Reset_Message_State();
    Set_Message_Mode(2);
    MessageList[Current_MessageList].closed = 0;
    // Messages are counted as a difference, so entries that are already on the list do not count
    // as said by body.
    const int gesagt_vorher = MessageList[Current_MessageList].count;
    // body runs here, once, and its values become the values of the result. What it reads through
    // getters must be read inside body, because the modules are reset again a few lines further
    // down.
    Ergebnis r{false, body(f)};
    // The difference is taken before Reset_Message_State runs again; afterwards the count need not
    // have anything to do with what body said.
    const int gesagt = MessageList[Current_MessageList].count - gesagt_vorher;
    Reset_Message_State();
    listen_zurueck();
    // The stream was last written to, and C requires a flush or a repositioning before the same
    // stream may be read.
    std::fflush(f);
    std::rewind(f);
    std::string text;
    // c is an int so that a byte 0xFF in the list stays distinct from EOF; as a char it could end
    // the reading early.
    for (int c; (c = std::fgetc(f)) != EOF;)
        text += static_cast<char>(c);
    std::fclose(f);
    // The search runs on a lower-case copy, which catches "NaN" and "INF" too, while the failure
    // messages show the list as it was written.
    std::string klein = text;
    // The cast to unsigned char is needed because the lists hold bytes above 0x7F, such as the
    // \x94 in the legend rows. As a negative char they would be outside the range std::tolower
    // accepts.
    for (char &c : klein)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // This is a plain substring search, so the fixed words of the bodies must not contain these
    // letters: a text with "einfach" in it would be taken for an "inf". A hit ends the judging,
    // and the result carries a NaN in place of body's values.
    if (klein.find("nan") != std::string::npos || klein.find("inf") != std::string::npos) {
        ADD_FAILURE() << zeige(a.v) << " wrote a number that is none: " << text;
        return Wert(std::nan(""));
    }
    if (lesbar) {
        // The reader judges the list even when a length is no finite number: leaving the length
        // out must still leave a list that can be read. A body that writes nothing hands the
        // reader an empty text.
        const OlvDocument doc = Olv_Read(text);
        for (const std::string &w : doc.warnings)
            ADD_FAILURE() << zeige(a.v) << " wrote what the reader warns of: " << w << "\n" << text;
    }
    // laengen holds positions among all the arguments of the row, not among its lengths: in a row
    // {I(50), D(3)} the length is number 1. The first one that is not finite decides the result,
    // which is then Abgelehnt without body's values.
    for (size_t k : laengen)
        if (!endlich(a.d(k), genau)) {
            // One message is enough, whatever its wording. Several bad lengths in one call are not
            // told apart, as the loop returns at the first.
            EXPECT_GT(gesagt, 0) << zeige(a.v) << " left out a number that is none without saying so";
            return Abgelehnt();
        }
    // The byte count of the list goes behind body's own values. A body that returns no values thus
    // still gives one number, and a change in the length of what was written shows in the result.
    r.werte.push_back(double(text.size()));
    return r;
}

using Werte_ = std::vector<double>;

// A paragraph of two cells on the tab stops in force.
void absatz(FILE *f)
{
    // The text is written after the setter under test has run, so that the setting has a record to
    // show up in. OLI_TAB is joined to its neighbours as a string literal, which gives two cells
    // and one tab between them.
    OliPara_Text(f, "Decke" OLI_TAB "Balken\n");
    OliPara_End(f);
}

// Two columns: row numbers and values.
const double WERTE[3] = {1.5, -2.0, 3.25};
// Gives the column array used by the table rows. Column 0 is left as the allocation made it and
// serves as the row number column; column 1 is filled in here. The array is shared: a field set by
// a caller, such as footnote_keys, is set in the array itself and not in a copy.
OliTabelleColumn *spalten()
{
    // The pointer is static so that the next call hands OliTabelle_AllocColumns the array of the
    // call before, not a fresh null pointer.
    static OliTabelleColumn *c = nullptr;
    OliTabelle_AllocColumns(2, &c);
    // Title and unit are arrays inside the column, so the text is copied into them; snprintf with
    // the size of the field cuts a longer text and still ends it with a zero.
    std::snprintf(c[1].title, sizeof c[1].title, "%s", "M");
    std::snprintf(c[1].unit, sizeof c[1].unit, "%s", "kNm");
    c[1].width = 8;
    c[1].decimals = 2;
    // The column points at WERTE and does not hold the numbers itself. WERTE has three entries,
    // which is why the callers cap their row counts at 3.
    c[1].values = WERTE;
    c[1].sum = 1;
    return c;
}

// Rows for the paragraph writers. A row gives the name, the ordinary arguments, the call and, for
// some, NICHT_NEGATIV. Most bodies use a setter, write a paragraph with absatz and return what the
// matching getter then says; the last rows build a block from its pieces.
std::vector<Eintrag> tabelle_absaetze()
{
    const auto D_ = Genau::doppelt;
    // The outer lambdas capture by value, because they are kept in the returned rows and run after
    // this function has ended. The inner ones may capture by reference, since schreibe runs them
    // before it returns.
    return {
        {"OliPara_SetStyle", {I(7)}, [=](const Args &a) {
             // A style is a whole number, so no length can be refused and laengen is empty; the
             // row is then judged by the list and the reader alone.
             return schreibe(a, {}, D_, [&](FILE *f) {
                 OliPara_SetStyle(a.i(0));
                 absatz(f);
                 return Werte_{};
             });
         }},
        {"OliPara_AddSpace", {D(0.3)}, [=](const Args &a) {
             return schreibe(a, {0}, D_, [&](FILE *f) {
                 OliPara_AddSpace(a.d(0));
                 absatz(f);
                 return Werte_{};
             });
         }},
        {"OliPara_SetValueA", {D(0.5)}, [=](const Args &a) {
             return schreibe(a, {0}, D_, [&](FILE *f) {
                 OliPara_SetValueA(a.d(0));
                 absatz(f);
                 // The getter is read after the paragraph is written, so the result shows the
                 // value still in force then, not just the one that was handed over.
                 return Werte_{OliPara_GetValueA()};
             });
         }},
        {"OliPara_SetLeftIndent", {D(1)}, [=](const Args &a) {
             return schreibe(a, {0}, D_, [&](FILE *f) {
                 OliPara_SetLeftIndent(a.d(0));
                 absatz(f);
                 return Werte_{OliPara_GetLeftIndent()};
             });
         }},
        {"OliPara_SetRightIndent", {D(1)}, [=](const Args &a) {
             return schreibe(a, {0}, D_, [&](FILE *f) {
                 OliPara_SetRightIndent(a.d(0));
                 absatz(f);
                 return Werte_{OliPara_GetRightIndent()};
             });
         }},
        {"OliPara_SetFactor", {D(1.2)}, [=](const Args &a) {
             return schreibe(a, {0}, D_, [&](FILE *f) {
                 OliPara_SetFactor(a.d(0));
                 absatz(f);
                 return Werte_{OliPara_GetFactor()};
             });
         }},
        {"OliPara_SetFlags", {I(0x80)}, [=](const Args &a) {
             return schreibe(a, {}, D_, [&](FILE *f) {
                 // Here the return value of the setter is what the row reports. It is taken before
                 // the paragraph is written and turned into a double, the one type of the result
                 // list.
                 const double flags = OliPara_SetFlags(a.u(0));
                 absatz(f);
                 return Werte_{flags};
             });
         }},
        {"OliPara_SetTabs", {I(2), I(3)}, [=](const Args &a) {
             return schreibe(a, {}, D_, [&](FILE *f) {
                 static const double stops[3] = {1, 4, 8};
                 // The count is capped at the three stops of the array. std::min limits it upwards
                 // only: a count of 0 or -1 reaches OliPara_SetTabs as it is.
                 OliPara_SetTabs(a.i(0), nullptr, stops, std::min(a.i(1), 3));
                 absatz(f);
                 return Werte_{};
             });
         }},
        {"OliPara_SetSingleTab", {I(50), D(3)}, [=](const Args &a) {
             // The length is argument 1; argument 0 is a whole number and cannot be refused for
             // not being finite.
             return schreibe(a, {1}, D_, [&](FILE *f) {
                 OliPara_SetSingleTab(a.i(0), a.d(1));
                 absatz(f);
                 return Werte_{};
             });
         }},
        // A record's piece alone: what it writes must hold numbers; the status is 0 when written.
        {"OliPara_WriteSingleTab", {I(2), D(3)}, [=](const Args &a) {
             return schreibe(a, {1}, D_, [&](FILE *f) {
                 return Werte_{double(OliPara_WriteSingleTab(f, a.i(0), a.d(1)))};
             }, false);
         }, NICHT_NEGATIV},
        {"OliPara_WriteRecord", {I(1)}, [=](const Args &a) {
             return schreibe(a, {}, D_, [&](FILE *f) {
                 OliParaRecord r = OliPara_DefaultRecord();
                 // Two lengths are set to finite values other than those of a bare default record,
                 // so that the record has something of its own to write.
                 r.left_indent = 1;
                 r.space_before = 0.2;
                 // With a last argument of 0 the body writes the line that opens the block itself,
                 // as the record is then written as part of a block already begun. The reader gets
                 // a whole block in either case.
                 if (!a.i(0))
                     std::fputs("\n#SHOWPARA\n", f);
                 // The order from here on is that of a paragraph in a list: the record, its end,
                 // the text, the end of the text and the closing record. The status is kept in a
                 // variable so that the block can be completed before it is returned.
                 const int status = OliPara_WriteRecord(f, &r, a.i(0));
                 OliPara_WriteRecordEnd(f);
                 std::fputs(" Decke\n", f);
                 OliPara_WriteEndOfText(f);
                 OliPara_WriteFinalEndRecord(f, nullptr);
                 return Werte_{double(status)};
             });
         }, NICHT_NEGATIV},
        {"OliPara_WriteEndRecord", {I(1)}, [=](const Args &a) {
             return schreibe(a, {}, D_, [&](FILE *f) {
                 OliPara_WriteFirstRecord(f, nullptr);
                 OliPara_WriteRecordEnd(f);
                 std::fputs(" Decke\n", f);
                 OliPara_WriteEndOfText(f);
                 // The second field, 0.2, is the length of this separator; the test of records
                 // further down puts NaN and infinity in the same place and expects the call to
                 // refuse them.
                 const OliParaEndRecord sep{0u, 0.2, 2};
                 const int status = OliPara_WriteEndRecord(f, &sep, a.i(0));
                 // With 0 the separator stands between two paragraphs, so a second one has to
                 // follow and be closed. Otherwise the separator itself ends the block, and more
                 // text after it would belong to no paragraph.
                 if (!a.i(0)) {
                     OliPara_WriteRecord(f, nullptr, 0);
                     OliPara_WriteRecordEnd(f);
                     std::fputs(" Balken\n", f);
                     OliPara_WriteEndOfText(f);
                     OliPara_WriteFinalEndRecord(f, nullptr);
                 }
                 return Werte_{double(status)};
             });
         }, NICHT_NEGATIV},
    };
}

// Rows for texts, proof lines, moves, margins, slots and headings. Two precisions are in use: the
// text width, the moves, the reservations and the margins are judged as single precision, so a
// value such as 1e39 must be left out there, while OliText_Tab keeps doubles.
std::vector<Eintrag> tabelle_texte()
{
    const auto D_ = Genau::doppelt, F_ = Genau::einfach;
    return {
        {"OliText_SetStyle", {I(7)}, [=](const Args &a) {
             return schreibe(a, {}, D_, [&](FILE *f) {
                 OliText_SetStyle(a.i(0));
                 OliText(f, "%s", "Decke");
                 // The characters per line are asked for after the style is set and a text
                 // written, so the result follows the style in force.
                 return Werte_{double(OliCharsPerLine_Current())};
             });
         }},
        {"OliTabLine_SetStyle", {I(7)}, [=](const Args &a) {
             return schreibe(a, {}, D_, [&](FILE *f) {
                 OliTabLine_SetStyle(a.i(0));
                 // The style is set before the line begins, and the line is completed with two
                 // cells on the stops 0 and 3, so that the style meets a whole tab line.
                 OliTabLine_Begin2(0, 3);
                 OliTabLine_Cell(f, "%s", "Decke");
                 OliTabLine_Cell(f, "%s", "Balken");
                 OliTabLine_End(f);
                 return Werte_{};
             });
         }},
        // The width is the margin of a failed check's mark and the base of the characters per line.
        {"OliText_SetWidthCM", {D(17)}, [=](const Args &a) {
             return schreibe(a, {0}, F_, [&](FILE *f) {
                 OliText_SetWidthCM(a.d(0));
                 // The result 0 makes this a failed check, which brings the mark into the list and
                 // with it the width that was just set.
                 OliText_Check(f, "Decke", 0);
                 return Werte_{double(OliCharsPerLine(7)), OliText_GetWidthCM()};
             });
         }},
        {"OliText_SetTrimZeros", {I(1)}, [=](const Args &a) {
             return schreibe(a, {}, D_, [&](FILE *f) {
                 OliText_SetTrimZeros(a.i(0));
                 // 2.5 with "%.3f" is "2.500", so there are two zeros at the end for the setting
                 // to act on. A value such as 2.125 would look the same with and without trimming.
                 OliText(f, "%.3f m", 2.5);
                 return Werte_{};
             });
         }},
        {"OliText_Tab", {D(3)}, [=](const Args &a) {
             return schreibe(a, {0}, D_, [&](FILE *f) {
                 OliText_Tab(f, a.d(0), "Decke" OLI_TAB "Balken\n");
                 return Werte_{};
             });
         }},
        {"OliText_Check", {I(0)}, [=](const Args &a) {
             return schreibe(a, {}, D_, [&](FILE *f) {
                 OliText_Check(f, "Decke", a.i(0));
                 return Werte_{};
             });
         }},
        // Values that are no number are written as the proof lines write them ("n.e."): no rule
        // holds for them.
        {"OliProofLine", {D(2), D(3), I(2)}, [=](const Args &a) {
             return schreibe(a, {}, D_, [&](FILE *f) {
                 return Werte_{double(OliProofLine(f, "w", a.d(0), "<=", a.d(1), a.i(2), "mm", "ok", "nicht ok"))};
             });
         }, NICHT_NEGATIV},
        {"OliProofLine_Text", {D(2), D(3), I(2)}, [=](const Args &a) {
             return schreibe(a, {}, D_, [&](FILE *f) {
                 char out[OLI_TEXT_SIZE];
                 const int holds = OliProofLine_Text("w", a.d(0), "<=", a.d(1), a.i(2), out);
                 // The proof text comes back in a buffer and is put into the file bare, without a
                 // block around it. That is why this row passes false for lesbar and is searched
                 // for "nan" and "inf" only.
                 std::fputs(out, f);
                 return Werte_{double(holds)};
             }, false);
         }, NICHT_NEGATIV},
        {"OliMoveLines", {D(2)}, [=](const Args &a) {
             return schreibe(a, {0}, F_, [&](FILE *f) {
                 OliMoveLines(f, a.d(0));
                 return Werte_{};
             });
         }},
        {"OliReserveLines", {D(2)}, [=](const Args &a) {
             return schreibe(a, {0}, F_, [&](FILE *f) {
                 OliReserveLines(f, a.d(0));
                 return Werte_{};
             });
         }},
        {"OliReserveLinesSmall", {D(2)}, [=](const Args &a) {
             return schreibe(a, {0}, F_, [&](FILE *f) {
                 OliReserveLinesSmall(f, a.d(0));
                 return Werte_{};
             });
         }},
        {"OliMoveCM", {D(0.5)}, [=](const Args &a) {
             return schreibe(a, {0}, F_, [&](FILE *f) {
                 OliMoveCM(f, a.d(0));
                 return Werte_{};
             });
         }},
        // A margin is kept for the headings and lines after it: one that is none is not kept.
        {"OliMargins_SetLeft", {D(1)}, [=](const Args &a) {
             return schreibe(a, {0}, F_, [&](FILE *f) {
                 OliMargins_SetLeft(f, a.d(0));
                 // The heading is written after the margin so that a margin kept by the module
                 // also has to be written by a later call, not just by the setter.
                 OliHeading(f, 1, "%s", "Decke");
                 return Werte_{OliMargins_GetLeft(), double(OliCharsPerLine(7))};
             });
         }},
        {"OliMargins_SetRight", {D(1)}, [=](const Args &a) {
             return schreibe(a, {0}, F_, [&](FILE *f) {
                 OliMargins_SetRight(f, a.d(0));
                 OliHeading(f, 1, "%s", "Decke");
                 return Werte_{OliMargins_GetRight()};
             });
         }},
        {"OliYSlot_Restore", {I(0)}, [=](const Args &a) {
             return schreibe(a, {}, D_, [&](FILE *f) {
                 const int slot = OliYSlot_Store(f);
                 OliYSlot_Restore(f, a.i(0));
                 // The second OliYSlot_Store shows what the restore did to the slots. Inside
                 // braces the values are evaluated from left to right, so slot is the number from
                 // before and the other the number from after. The swept number may name a slot
                 // that was not stored.
                 return Werte_{double(slot), double(OliYSlot_Store(f))};
             });
         }, NICHT_NEGATIV},
        {"OliYSlot_RestoreKeep", {I(0)}, [=](const Args &a) {
             return schreibe(a, {}, D_, [&](FILE *f) {
                 const int slot = OliYSlot_Store(f);
                 OliYSlot_RestoreKeep(f, a.i(0));
                 // The same steps as in the row above with the keeping variant, so the two rows
                 // can be compared: a difference in the second number comes from how the restore
                 // treats the slot.
                 return Werte_{double(slot), double(OliYSlot_Store(f))};
             });
         }, NICHT_NEGATIV},
        {"OliYSlot_Free", {I(0)}, [=](const Args &a) {
             return schreibe(a, {}, D_, [&](FILE *f) {
                 // One slot is stored first, so that the ordinary argument 0 has something to
                 // free. The number of the next store is the result, as OliYSlot_Free itself gives
                 // none here.
                 OliYSlot_Store(f);
                 OliYSlot_Free(a.i(0));
                 return Werte_{double(OliYSlot_Store(f))};
             });
         }, NICHT_NEGATIV},
        // ---- headings: counters, levels, bookmarks
        {"OliHeading_GetCounter", {I(1)}, [=](const Args &a) {
             return schreibe(a, {}, D_, [&](FILE *f) {
                 // A heading is written first so that level 1 has been counted before it is asked
                 // for; the swept level may be one that no heading has used.
                 OliHeading(f, 1, "%s", "Decke");
                 return Werte_{double(OliHeading_GetCounter(a.i(0)))};
             });
         }, NICHT_NEGATIV},
        {"OliHeading_SetCounter", {I(1), I(4)}, [=](const Args &a) {
             return schreibe(a, {}, D_, [&](FILE *f) {
                 // The counter is set before both headings, so a number given to level 1 appears
                 // in the first heading and one given to level 2 meets the heading of level 1
                 // written in between.
                 OliHeading_SetCounter(a.i(0), a.i(1));
                 OliHeading(f, 1, "%s", "Decke");
                 OliHeading(f, 2, "%s", "Balken");
                 return Werte_{double(OliHeading_GetCounter(1))};
             });
         }},
        {"OliHeading_IncCounter", {I(1)}, [=](const Args &a) {
             return schreibe(a, {}, D_, [&](FILE *f) {
                 OliHeading_IncCounter(a.i(0));
                 OliHeading(f, 2, "%s", "Balken");
                 // Both counters are returned, because counting on one level can also touch the
                 // level below it, and the heading of level 2 counts as well.
                 return Werte_{double(OliHeading_GetCounter(1)), double(OliHeading_GetCounter(2))};
             });
         }, NICHT_NEGATIV},
        {"OliHeadings_Init", {I(3), I(1), I(0)}, [=](const Args &a) {
             return schreibe(a, {}, D_, [&](FILE *f) {
                 OliHeadings_Init(a.i(0), a.i(1), a.i(2));
                 OliHeading(f, 1, "%s", "Decke");
                 // Level 3 follows level 1 directly, so the numbering also has to cope with a
                 // level that was skipped, whatever depth OliHeadings_Init was given.
                 OliHeading(f, 3, "%s", "Balken");
                 return Werte_{};
             });
         }},
        {"OliHeadings_SetBookmarkDepth", {I(2)}, [=](const Args &a) {
             return schreibe(a, {}, D_, [&](FILE *f) {
                 OliHeadings_SetBookmarkDepth(a.i(0));
                 OliHeading(f, 1, "%s", "Decke");
                 OliHeading(f, 2, "%s", "Balken");
                 OliHeading(f, 0, "%s", "Holz");
                 // The bookmarks are closed last, after headings of the levels 1, 2 and 0, so that
                 // the list handed to the reader has none left open.
                 OliHeadings_CloseBookmarks(f);
                 return Werte_{};
             });
         }},
        {"OliHeadings_SetNodeDepth", {I(3)}, [=](const Args &a) {
             return schreibe(a, {}, D_, [&](FILE *f) {
                 OliHeadings_SetNodeDepth(a.i(0));
                 OliHeading(f, 1, "%s", "Decke");
                 OliHeading(f, 2, "%s", "Balken");
                 OliHeadings_CloseBookmarks(f);
                 return Werte_{};
             });
         }},
    };
}

// Counts of the caller's own arrays are swept up to the array's length: beyond it the array
// is the caller's contract.
std::vector<Eintrag> tabelle_tabellen()
{
    // Most of these calls take whole numbers only, hence the many rows with an empty laengen. The
    // lengths to be refused are those of the tab lines: their stops and the space between them.
    const auto D_ = Genau::doppelt;
    return {
        {"OliTabSelection_Init", {I(3)}, [=](const Args &a) {
             return schreibe(a, {}, D_, [&](FILE *f) {
                 OliTabSelection s;
                 // s is the body's own and must be given back with OliTabSelection_Free after the
                 // table is written. The selection is capped at 3, the number of rows in the table
                 // below.
                 OliTabSelection_Init(&s, std::min(a.i(0), 3));
                 OliTabelle_WithSelection(f, 3, 2, spalten(), &s);
                 OliTabSelection_Free(&s);
                 return Werte_{};
             });
         }},
        {"OliTabelle_AllocColumns", {I(2)}, [=](const Args &a) {
             return schreibe(a, {}, D_, [&](FILE *) {
                 OliTabelleColumn *c = nullptr;
                 const bool da = OliTabelle_AllocColumns(a.i(0), &c) != nullptr;
                 // The count is read before the call for 0 columns, so it belongs to the swept
                 // call. da == (n > 0) is then 1 when pointer and count agree, both for an array
                 // that was given and for one that was refused.
                 const double n = OliTabelle_AllocatedColumns();
                 OliTabelle_AllocColumns(0, &c);
                 return Werte_{n, double(da == (n > 0))};
             });
         }, NICHT_NEGATIV},
        // A row number cell: the row and the first number may be any int.
        {"OliTabelle_CellText", {I(0), I(6), I(6), I(1), D(1), I(0), I(0), I(0)}, [=](const Args &a) {
             return schreibe(a, {}, D_, [&](FILE *f) {
                 OliTabelleColumn c;
                 char out[OLI_CELL_SIZE];
                 OliTabelle_CellText(&c, nullptr, a.i(0), a.i(1), a.i(2), a.i(3), a.d(4), a.i(5), a.i(6), out, a.i(7));
                 std::fputs(out, f);
                 // A numeric cell of the same numbers, its one row.
                 std::snprintf(c.unit, sizeof c.unit, "%s", "kN");
                 // This cell reads its value from WERTE, so the row is capped at 0, the one row
                 // the cell stands for. The first call passed no values and needs no such cap.
                 OliTabelle_CellText(&c, WERTE, std::min(a.i(0), 0), a.i(1), a.i(2), a.i(3), a.d(4), a.i(5), a.i(6),
                                     out, a.i(7));
                 std::fputs(out, f);
                 // out is filled twice, and the length returned is that of the second, numeric
                 // cell. Both texts are in the file, so the byte count added by schreibe covers
                 // the first one too.
                 return Werte_{double(std::strlen(out))};
             }, false);
         }},
        {"OliTabelle_ExtremeRow", {I(0), I(3)}, [=](const Args &a) {
             return schreibe(a, {}, D_, [&](FILE *) {
                 // The count is capped at the three entries of WERTE. No list is written here: the
                 // index found is the whole result.
                 return Werte_{double(OliTabelle_ExtremeRow(a.i(0), std::min(a.i(1), 3), WERTE, nullptr))};
             });
         }},
        {"OliTabelle_AddFootnote", {I(1)}, [=](const Args &a) {
             return schreibe(a, {}, D_, [&](FILE *f) {
                 const double n = OliTabelle_AddFootnote(a.i(0), "a", "Holz");
                 OliTabelleColumn *c = spalten();
                 // The keys belong to the rows of the table: rows 0 and 2 name footnote 1, row 1
                 // names none. When the sweep adds the footnote under another key, the table
                 // refers to one that was not added.
                 static const int schluessel[3] = {1, 0, 1};
                 c[1].footnote_keys = schluessel;
                 OliTabelle(f, 2, 3, c, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
                 return Werte_{n};
             });
         }, NICHT_NEGATIV},
        {"OliTabelle_FootnoteUses", {I(0)}, [=](const Args &a) {
             return schreibe(a, {}, D_, [&](FILE *) {
                 OliTabelle_AddFootnote(1, "a", "Holz");
                 // A footnote is added under key 1 but no table is written, so the question is put
                 // before a table has referred to it, and possibly for a key that does not exist.
                 return Werte_{double(OliTabelle_FootnoteUses(a.i(0)))};
             });
         }},
        {"OliTabelle", {I(2), I(3), I(0), I(0), I(1)}, [=](const Args &a) {
             return schreibe(a, {}, D_, [&](FILE *f) {
                 static const char *const zeilen[1] = {"Holz"};
                 static const int counts[3] = {0, 1, 0};
                 static const char *const captions[1] = {"Decke"};
                 // OliTabelle takes the columns first and then the rows, as the caps show: 2 for
                 // the columns of spalten, 3 for the entries of WERTE. The last count is held to
                 // 1, since captions and zeilen have one entry each.
                 OliTabelle(f, std::min(a.i(0), 2), std::min(a.i(1), 3), spalten(), nullptr, nullptr, a.i(2), a.i(3),
                            counts, captions, std::min(a.i(4), 1), zeilen);
                 return Werte_{};
             });
         }},
        {"OliTabelle_WithSelection", {I(3), I(2)}, [=](const Args &a) {
             return schreibe(a, {}, D_, [&](FILE *f) {
                 // Here the rows come first and the columns second, the other way round from
                 // OliTabelle. Swapping the caps would let the table run past the two columns.
                 OliTabelle_WithSelection(f, std::min(a.i(0), 3), std::min(a.i(1), 2), spalten(), nullptr);
                 return Werte_{};
             });
         }},
        {"OliTabelle_SetDenseRows", {I(100)}, [=](const Args &a) {
             return schreibe(a, {}, D_, [&](FILE *f) {
                 OliTabelle_SetDenseRows(a.i(0));
                 OliTabelle(f, 2, 3, spalten(), nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
                 return Werte_{};
             });
         }},
        {"OliKeyValueTable", {I(2), I(3)}, [=](const Args &a) {
             return schreibe(a, {}, D_, [&](FILE *f) {
                 OliKeyValueEntry e[2] = {{"b", "cm", 6, 1, WERTE, 1.0}, {"h", "cm", 6, 1, WERTE, 10.0}};
                 // The first count is held to the two entries of e, the second to the three values
                 // of WERTE that both entries point at.
                 OliKeyValueTable(f, std::min(a.i(0), 2), std::min(a.i(1), 3), e);
                 return Werte_{};
             });
         }},
        // ---- tab lines: stops that are none leave the line without stops, and say so
        {"OliTabLine_Begin", {I(3)}, [=](const Args &a) {
             return schreibe(a, {}, D_, [&](FILE *f) {
                 static const double stops[3] = {0, 3, 6};
                 OliTabLine_Begin(std::min(a.i(0), 3), stops);
                 // Three cells are written whatever the count of stops, so a count of 1 or 0 also
                 // tests a line with more cells than stops.
                 for (const char *t : {"a", "b", "c"})
                     OliTabLine_Cell(f, "%s", t);
                 OliTabLine_End(f);
                 return Werte_{};
             });
         }},
        {"OliTabLine_Begin2", {D(0), D(3)}, [=](const Args &a) {
             // Both stops are listed: when either is no finite number, the call must say so, and
             // the result is Abgelehnt.
             return schreibe(a, {0, 1}, D_, [&](FILE *f) {
                 OliTabLine_Begin2(a.d(0), a.d(1));
                 OliTabLine_Cell(f, "%s", "Decke");
                 OliTabLine_Cell(f, "%s", "Balken");
                 OliTabLine_End(f);
                 return Werte_{};
             });
         }},
        {"OliTabLine_Begin3", {D(0), D(3), D(6)}, [=](const Args &a) {
             return schreibe(a, {0, 1, 2}, D_, [&](FILE *f) {
                 OliTabLine_Begin3(a.d(0), a.d(1), a.d(2));
                 for (const char *t : {"a", "b", "c"})
                     OliTabLine_Cell(f, "%s", t);
                 OliTabLine_End(f);
                 return Werte_{};
             });
         }},
        // A compared value that is no number is written "n.e.", an infinite one as its sign.
        {"OliTabLine_CompareCells", {D(2), D(3)}, [=](const Args &a) {
             // laengen is empty although both arguments are doubles: they are values to be shown
             // and not lengths, so they are written in words or signs instead of being left out.
             return schreibe(a, {}, D_, [&](FILE *f) {
                 OliTabLine_Begin3(0, 3, 6);
                 OliTabLine_CompareCells(f, "w", "=", "%.2f", a.d(0), '<', "%.2f", a.d(1));
                 OliTabLine_End(f);
                 return Werte_{};
             });
         }},
        {"OliTabLine_CheckCells", {D(2), D(3), I(0)}, [=](const Args &a) {
             return schreibe(a, {}, D_, [&](FILE *f) {
                 OliTabLine_Begin3(0, 3, 6);
                 OliTabLine_CheckCells(f, "w", "=", "%.2f", a.d(0), '<', "%.2f", a.d(1), a.i(2), "nicht ok");
                 OliTabLine_End(f);
                 return Werte_{};
             });
         }},
        {"OliTabLine_Space", {D(1)}, [=](const Args &a) {
             return schreibe(a, {0}, D_, [&](FILE *f) {
                 OliTabLine_Begin2(0, 3);
                 OliTabLine_Cell(f, "%s", "Decke");
                 OliTabLine_Cell(f, "%s", "Balken");
                 // The space goes between the second and the third cell, so that with two stops
                 // there is a line of cells before it and one after it in the same block.
                 OliTabLine_Space(a.d(0));
                 OliTabLine_Cell(f, "%s", "Holz");
                 OliTabLine_Cell(f, "%s", "Stahl");
                 OliTabLine_End(f);
                 return Werte_{};
             });
         }},
    };
}

// A note block of two lines in block n.
void notiz(int n)
{
    OliNoteBlock_Printf(n, "%s", "Decke");
    OliNoteBlock_Printf(n, "%s", "Balken");
}

// Rows for the note blocks, the legend and the factor table. Notes are gathered in numbered blocks
// and reach the file when a write call names the block; legend symbols are gathered in the same
// way and written by OliLegend_WriteRows or OliLegend_WriteColumns.
std::vector<Eintrag> tabelle_notizen()
{
    const auto D_ = Genau::doppelt;
    return {
        {"OliNoteBlock_Open", {I(1)}, [=](const Args &a) {
             return schreibe(a, {}, D_, [&](FILE *f) {
                 OliNoteBlock_Open(a.i(0));
                 // The swept number is used for opening, filling and writing alike, so a number
                 // that cannot be opened also runs through the other two calls.
                 notiz(a.i(0));
                 OliNoteBlock_Write(a.i(0), 1, f);
                 return Werte_{};
             });
         }},
        {"OliNoteBlock_Open2", {I(1), D(3), D(4)}, [=](const Args &a) {
             return schreibe(a, {1, 2}, D_, [&](FILE *f) {
                 OliNoteBlock_Open2(a.i(0), a.d(1), a.d(2));
                 notiz(a.i(0));
                 OliNoteBlock_Write(a.i(0), 0, f);
                 return Werte_{};
             });
         }},
        {"OliNoteBlock_Open3", {I(1), D(3), D(4), D(4)}, [=](const Args &a) {
             return schreibe(a, {1, 2, 3}, D_, [&](FILE *f) {
                 OliNoteBlock_Open3(a.i(0), a.d(1), a.d(2), a.d(3));
                 notiz(a.i(0));
                 // A third line is added to the two of notiz, so this row frames a block of a
                 // different height from the other framed rows.
                 OliNoteBlock_Printf(a.i(0), "%s", "Holz");
                 OliNoteBlock_WriteFramed(f, a.i(0), 6);
                 return Werte_{};
             });
         }},
        {"OliNoteBlock_IsOpen", {I(1)}, [=](const Args &a) {
             return schreibe(a, {}, D_, [&](FILE *) {
                 OliNoteBlock_Open(1);
                 // Block 1 is the one opened, so the ordinary argument finds an open block and the
                 // other numbers ask about blocks this body did not open.
                 return Werte_{double(OliNoteBlock_IsOpen(a.i(0)))};
             });
         }, NICHT_NEGATIV},
        {"OliNoteBlock_Line", {I(1), I(0)}, [=](const Args &a) {
             return schreibe(a, {}, D_, [&](FILE *f) {
                 OliNoteBlock_Open(1);
                 notiz(1);
                 // The result goes straight to std::fputs, which must not be given a null pointer.
                 // OliNoteBlock_Line therefore has to give a string even for a block or a line
                 // that does not exist.
                 std::fputs(OliNoteBlock_Line(a.i(0), a.i(1)), f);
                 return Werte_{};
             }, false);
         }},
        {"OliNoteBlock_LineCount", {I(1)}, [=](const Args &a) {
             return schreibe(a, {}, D_, [&](FILE *) {
                 OliNoteBlock_Open(1);
                 notiz(1);
                 return Werte_{double(OliNoteBlock_LineCount(a.i(0)))};
             });
         }, NICHT_NEGATIV},
        {"OliNoteBlock_DropLines", {I(1), I(1)}, [=](const Args &a) {
             return schreibe(a, {}, D_, [&](FILE *f) {
                 OliNoteBlock_Open(1);
                 notiz(1);
                 OliNoteBlock_DropLines(a.i(0), a.i(1));
                 // The lines are counted in block 1, whatever block the lines were dropped from. A
                 // swept number that names another block should thus leave the count at 2.
                 const double n = OliNoteBlock_LineCount(1);
                 OliNoteBlock_WriteFramed(f, 1, -1);
                 return Werte_{n};
             });
         }, NICHT_NEGATIV},
        {"OliNoteBlock_Write", {I(1), I(2)}, [=](const Args &a) {
             return schreibe(a, {}, D_, [&](FILE *f) {
                 OliNoteBlock_Open(1);
                 notiz(1);
                 OliNoteBlock_Write(a.i(0), a.i(1), f);
                 return Werte_{};
             });
         }},
        // A frame width that is no number is said; the frame takes the width of the lines.
        {"OliNoteBlock_WriteFramed", {I(1), D(6)}, [=](const Args &a) {
             // The width is listed in laengen although the frame is written without it: the result
             // is Abgelehnt, but the list with the frame has been through the reader before that.
             return schreibe(a, {1}, D_, [&](FILE *f) {
                 OliNoteBlock_Open(1);
                 notiz(1);
                 OliNoteBlock_WriteFramed(f, a.i(0), a.d(1));
                 return Werte_{};
             });
         }},
        {"OliNoteBlock_WriteCompact", {I(1), D(6)}, [=](const Args &a) {
             return schreibe(a, {1}, D_, [&](FILE *f) {
                 OliNoteBlock_Open(1);
                 notiz(1);
                 OliNoteBlock_WriteCompact(f, a.i(0), a.d(1));
                 return Werte_{};
             });
         }},
        // ---- the legend: a symbol made with a value that is none is not added
        {"OliNotation_AddFormatted", {D(2.5)}, [=](const Args &a) {
             return schreibe(a, {0}, D_, [&](FILE *f) {
                 // The escape \x94 ends at the h because h is no hexadecimal digit. If a digit or
                 // a letter from a to f followed, it would be read as part of the escape, and the
                 // literal would have to be split.
                 const double n = OliNotation_AddFormatted("h%g", "H\x94he", a.d(0));
                 // The same legend is written once in rows and once in columns, so a symbol that
                 // was added wrongly would have two places to show.
                 OliLegend_WriteRows(f);
                 OliLegend_WriteColumns(f);
                 return Werte_{n};
             });
         }, NICHT_NEGATIV},
        {"OliNotation_AddCitedValue", {D(2.5)}, [=](const Args &a) {
             return schreibe(a, {0}, D_, [&](FILE *f) {
                 const double n = OliNotation_AddCitedValue("k%g", "nach [%d]", a.d(0), "EN 1995-1-1");
                 OliLegend_WriteRows(f);
                 OliLiterature_Write(f);
                 // The number of sources is returned beside the number of the symbol, so that the
                 // result also covers what a refused value did to the list of literature.
                 return Werte_{n, double(OliLiterature_Count())};
             });
         }, NICHT_NEGATIV},
        {"OliNotation_Drop", {I(1)}, [=](const Args &a) {
             return schreibe(a, {}, D_, [&](FILE *f) {
                 OliNotation_Add("b", "%s", "Breite");
                 OliNotation_Add("h", "%s", "H\x94he");
                 OliNotation_Drop(a.i(0));
                 OliLegend_WriteRows(f);
                 // Two symbols are added and one number is dropped; the count left over tells
                 // whether the number named one of them.
                 return Werte_{double(OliNotation_Count())};
             });
         }, NICHT_NEGATIV},
        {"OliNotation_Line", {I(0)}, [=](const Args &a) {
             return schreibe(a, {}, D_, [&](FILE *f) {
                 OliNotation_Add("b", "%s", "Breite");
                 // As with OliNoteBlock_Line, the returned pointer is used unchecked, so a number
                 // without a symbol must still give a string.
                 std::fputs(OliNotation_Line(a.i(0)), f);
                 return Werte_{};
             }, false);
         }},
        // ---- the factor table of load-case combinations
        {"OliFactorTable_Init", {I(2), I(2)}, [=](const Args &a) {
             return schreibe(a, {}, D_, [&](FILE *f) {
                 // The table starts zeroed, so that after a refused OliFactorTable_Init the counts
                 // and the pointer have defined values and can be read and freed.
                 OliFactorTable t{};
                 OliFactorTable_Init(a.i(0), a.i(1), &t);
                 // The counts are copied before the table is freed, because OliFactorTable_Free
                 // takes the table by pointer and may change them.
                 const double cases = t.cases, situations = t.situations;
                 // Refused counts leave no factor array, so the pointer is checked before a factor
                 // is set. Writing and freeing are still tried with such a table.
                 if (t.factor1)
                     t.factor1[0][0] = 1.35;
                 OliFactorTable_Write(f, &t);
                 OliFactorTable_Free(&t);
                 return Werte_{cases, situations};
             });
         }, NICHT_NEGATIV},
        {"OliFactorTable_Name", {I(0)}, [=](const Args &a) {
             return schreibe(a, {}, D_, [&](FILE *f) {
                 OliFactorTable t{};
                 OliFactorTable_Init(2, 2, &t);
                 OliFactorTable_Write(f, &t);
                 OliFactorTable_Free(&t);
                 // The name is asked for after the table has been freed, so it must not point into
                 // t; and as it goes straight to std::strlen, a number without a name must still
                 // give a string.
                 const double n = std::strlen(OliFactorTable_Name(a.i(0)));
                 return Werte_{n};
             });
         }, NICHT_NEGATIV},
    };
}

}  // namespace

// Joins the four tables to one list in the order given here. It stands outside the unnamed
// namespace so that other source files can call it.
std::vector<gate_sweep::Eintrag> output_sweep_listen()
{
    std::vector<Eintrag> t;
    // The entries are moved out of the vector each call returns. The temporary lives until the
    // inner loop ends, so the references into it stay valid.
    for (auto teil : {tabelle_absaetze, tabelle_texte, tabelle_tabellen, tabelle_notizen})
        for (Eintrag &e : teil())
            t.push_back(std::move(e));
    return t;
}

namespace {

// A list written by body into a temporary file, and whether something was said meanwhile.
struct Geschrieben {
    // Stays empty when no temporary file could be opened; the failure is then already recorded,
    // and gesagt stays 0.
    std::string text;
    int gesagt = 0;
};

// Writes and reads back like schreibe, but judges nothing and does not reset the writers. The
// tests rely on that: they ask for a heading counter or a factor name after it has returned. A
// test that needs a fresh state for each round must call listen_zurueck itself.
Geschrieben schreibe_liste(const std::function<void(FILE *)> &body)
{
    Geschrieben g;
    FILE *f = std::tmpfile();
    if (!f) {
        ADD_FAILURE() << "no temporary file";
        return g;
    }
    Reset_Message_State();
    Set_Message_Mode(2);
    MessageList[Current_MessageList].closed = 0;
    const int vorher = MessageList[Current_MessageList].count;
    body(f);
    // Read before the message state is reset, for the same reason as in schreibe.
    g.gesagt = MessageList[Current_MessageList].count - vorher;
    Reset_Message_State();
    std::fflush(f);
    std::rewind(f);
    for (int c; (c = std::fgetc(f)) != EOF;)
        g.text += static_cast<char>(c);
    std::fclose(f);
    return g;
}

// Resets the writers before and after a test. The reset before shields it from what ran earlier,
// the one after keeps counters at INT_MAX or odd tab lists from reaching the tests that follow.
class ListWriterGates : public ::testing::Test {
protected:
    void SetUp() override { listen_zurueck(); }
    void TearDown() override { listen_zurueck(); }
};

}  // namespace

// A heading counter at INT_MAX counted on to INT_MIN (signed overflow): the next heading was
// numbered "-2147483648.". It stays at its number and says so.
TEST_F(ListWriterGates, AHeadingCounterAtTheEndOfItsRangeKeepsItsNumber)
{
    const Geschrieben g = schreibe_liste([](FILE *f) {
        OliHeading_SetCounter(1, INT_MAX);
        OliHeading_IncCounter(1);
        // Checked inside the body, this covers OliHeading_IncCounter alone; the check after the
        // list is written covers the heading as well.
        EXPECT_EQ(OliHeading_GetCounter(1), INT_MAX);
        OliHeading(f, 1, "%s", "Decke");
    });
    EXPECT_EQ(OliHeading_GetCounter(1), INT_MAX);
    EXPECT_NE(g.text.find("2147483647."), std::string::npos) << g.text;
    // The minus sign makes this a search of its own: the wrapped number has other last digits than
    // 2147483647, so the check before would not notice it standing elsewhere in the list.
    EXPECT_EQ(g.text.find("-2147483648"), std::string::npos) << g.text;
    EXPECT_GT(g.gesagt, 0);
}

// A bookmark depth below 0 sets no bookmark at all; INT_MIN made the node limit INT_MIN - 1
// (signed overflow), which wrapped to a limit that closed bookmarks never opened.
TEST_F(ListWriterGates, ABookmarkDepthBelowZeroSetsNoBookmark)
{
    for (int depth : {-1, -7, INT_MIN}) {
        // Each depth starts from reset writers, since schreibe_liste would leave the depth and the
        // heading numbers of the round before in place.
        listen_zurueck();
        const Geschrieben g = schreibe_liste([&](FILE *f) {
            OliHeadings_SetBookmarkDepth(depth);
            OliHeading(f, 1, "%s", "Decke");
            OliHeading(f, 1, "%s", "Balken");
            OliHeadings_CloseBookmarks(f);
        });
        EXPECT_EQ(g.text.find("#BOOKMARK"), std::string::npos) << depth << "\n" << g.text;
    }
}

// The number of a row number cell is the row plus the first number: counted in doubles, so
// that the sum of two ints beyond INT_MAX is its own number (2147483647 + 1 = 2147483648), not
// the wrapped -2147483648.
TEST_F(ListWriterGates, ARowNumberBeyondTheIntsIsItsOwnNumber)
{
    struct Fall {
        int row, first;
        const char *zahl;
    };
    // The cases are one past INT_MAX, exactly INT_MAX, the largest sum of two ints (2 x 2147483647
    // = 4294967294) and an everyday one, 4 + 1 = 5. The longest has ten digits and so fits the
    // cell width of 12.
    for (const Fall &f : {Fall{INT_MAX, 1, "2147483648"}, Fall{0, INT_MAX, "2147483647"},
                          Fall{INT_MAX, INT_MAX, "4294967294"}, Fall{4, 1, "5"}}) {
        OliTabelleColumn c;  // a row number column
        char out[OLI_CELL_SIZE];
        OliTabelle_CellText(&c, nullptr, f.row, 12, 12, f.first, 1.0, 0, 0, out, 0);
        const std::string cell = out;
        const size_t at = cell.find_first_not_of(' ');
        // The cell is padded with blanks, so the number is compared from its first other character
        // on. A blank cell gives npos, which substr would answer with an exception; the empty
        // string makes it an ordinary failure.
        EXPECT_EQ(at == std::string::npos ? "" : cell.substr(at), f.zahl) << f.row << " + " << f.first;
    }
}

// Counts that ask for more than a list can hold are refused, said, and allocate nothing: the
// columns beyond the viewer's tab stops (INT_MAX of them threw std::bad_alloc), and factor
// tables beyond a million factors (INT_MAX cases asked for 17 GB).
TEST_F(ListWriterGates, CountsBeyondWhatAListHoldsAreRefused)
{
    OliTabelleColumn *c = nullptr;
    // The largest count allowed must still work, which fixes the limit from below; the loop then
    // starts one above it.
    EXPECT_NE(OliTabelle_AllocColumns(OLI_TAB_MAX_COLUMNS, &c), nullptr);
    EXPECT_EQ(OliTabelle_AllocatedColumns(), OLI_TAB_MAX_COLUMNS);
    for (int n : {OLI_TAB_MAX_COLUMNS + 1, INT_MAX}) {
        Geschrieben g = schreibe_liste([&](FILE *) { EXPECT_EQ(OliTabelle_AllocColumns(n, &c), nullptr) << n; });
        // In the first round c still holds the full array from above. A refusal must therefore
        // also let go of what was there: the pointer becomes null and the count 0, so no caller
        // goes on with old columns.
        EXPECT_EQ(c, nullptr) << n;
        EXPECT_EQ(OliTabelle_AllocatedColumns(), 0) << n;
        EXPECT_GT(g.gesagt, 0) << n;
    }
    struct Fall {
        int cases, situations;
        bool angenommen;
    };
    // 1000 x 1000 is exactly a million and is accepted; 1001 x 1000 = 1001000 is not. INT_MAX x 0
    // has the product 0 and is refused all the same, so the product alone cannot decide. INT_MAX x
    // INT_MAX does not fit an int and must not be multiplied as one.
    for (const Fall &f : {Fall{1000, 1000, true}, Fall{1000001, 1, false}, Fall{1001, 1000, false},
                          Fall{INT_MAX, 0, false}, Fall{INT_MAX, INT_MAX, false}}) {
        OliFactorTable t{};
        const Geschrieben g = schreibe_liste([&](FILE *) { OliFactorTable_Init(f.cases, f.situations, &t); });
        EXPECT_EQ(t.cases, f.angenommen ? f.cases : 0) << f.cases << " x " << f.situations;
        EXPECT_EQ(t.situations, f.angenommen ? f.situations : 0) << f.cases << " x " << f.situations;
        EXPECT_EQ(t.factor1 != nullptr, f.angenommen) << f.cases << " x " << f.situations;
        // Works in both directions: a refusal has to be said, and an accepted table must not say
        // anything.
        EXPECT_EQ(g.gesagt > 0, !f.angenommen) << f.cases << " x " << f.situations;
        // Called for refused tables too, where factor1 is null.
        OliFactorTable_Free(&t);
    }
}

// The values of a caller's own record, separator and tab list are checked as the setters'
// arguments are: one that is no finite number wrote "nan" or "inf" into the record, which the
// reader takes as 0. Now the record writes nothing and gives -1; a tab list is not taken.
TEST_F(ListWriterGates, RecordsAndTabListsHoldingANumberThatIsNoneWriteNothing)
{
    const double nan = std::nan(""), inf = HUGE_VAL;
    for (double x : {nan, inf, -inf}) {
        for (int feld = 0; feld < 5; ++feld) {
            OliParaRecord r = OliPara_DefaultRecord();
            // Each round spoils one field of an otherwise default record, so a field that is not
            // checked shows up by its number. The bound of the loop has to match this array when a
            // field is added.
            double *felder[5] = {&r.space_before, &r.left_indent, &r.right_indent, &r.factor, &r.value_a};
            *felder[feld] = x;
            // Starts at 0, the value for a record that was written, so that the -1 expected below
            // can come from the call only.
            int status = 0;
            const Geschrieben g = schreibe_liste([&](FILE *f) { status = OliPara_WriteRecord(f, &r, 1); });
            EXPECT_EQ(status, -1) << feld << " " << x;
            // The text must be empty, not just free of "nan": the values have to be checked before
            // the first byte goes out, or half a record would stay in the list.
            EXPECT_EQ(g.text, "") << feld << " " << x;
            EXPECT_GT(g.gesagt, 0) << feld << " " << x;
        }
        const OliParaEndRecord sep{0u, x, 2};
        int status = 0;
        const Geschrieben g = schreibe_liste([&](FILE *f) { status = OliPara_WriteEndRecord(f, &sep, 1); });
        EXPECT_EQ(status, -1) << x;
        EXPECT_EQ(g.text, "") << x;
        EXPECT_GT(g.gesagt, 0) << x;

        // A tab list with one stop that is none: the paragraph is written without stops.
        const double stops[3] = {1, x, 3};
        const Geschrieben p = schreibe_liste([&](FILE *f) {
            // The bad stop stands between two sound ones. The whole list must be turned down, not
            // just the one stop, as the others would then serve the wrong cells.
            OliPara_SetTabs(2, nullptr, stops, 3);
            OliPara_Text(f, "Decke" OLI_TAB "Balken\n");
            OliPara_End(f);
        });
        // The find gives 1 because the list begins with a line break. The line end directly after
        // 0x0 is what shows that there are no stops: with three stops the line reads "0x0 3", as
        // checked at the end of this test.
        EXPECT_EQ(p.text.find("#SHOWPARA\n0x0\n"), 1u) << x << "\n" << p.text;
        EXPECT_GT(p.gesagt, 0) << x;
        const OlvDocument doc = Olv_Read(p.text);
        // ASSERT and not EXPECT, because the lines after it index into blocks and para and must
        // not run when these are empty.
        ASSERT_EQ(doc.blocks.size(), 1u) << x;
        ASSERT_EQ(doc.blocks[0].para.size(), 1u) << x;
        EXPECT_TRUE(doc.blocks[0].para[0].tabs.empty()) << x;
        EXPECT_TRUE(doc.warnings.empty()) << x;
    }
    // The sound list is written whole: kind 2 is code 2, three stops.
    const double stops[3] = {1, 2.5, 3};
    const Geschrieben p = schreibe_liste([&](FILE *f) {
        OliPara_SetTabs(2, nullptr, stops, 3);
        OliPara_Text(f, "Decke\n");
        OliPara_End(f);
    });
    // The 3 after 0x0 is the number of stops, and a line with code and position follows for each.
    // 2.5 among whole numbers shows that positions keep their decimals.
    EXPECT_NE(p.text.find("0x0 3\n2 1\n2 2.5\n2 3\n"), std::string::npos) << p.text;
    EXPECT_EQ(p.gesagt, 0);
}

// A load factor that is no number equals no other, not even itself: its case made a group of no
// case, whose empty label list lost a last character it did not have. Each such case stands
// alone now, its factor written "n.e." or as the infinity sign, never "nan" or "inf".
TEST_F(ListWriterGates, AFactorThatIsNoNumberStandsForItsCaseAlone)
{
    OliFactorTable t{};
    // Four cases in one situation. The first index of factor1 is the situation and the second the
    // case, so the factors set below are those of the cases 1 to 4.
    OliFactorTable_Init(4, 1, &t);
    ASSERT_NE(t.factor1, nullptr);
    // The two NaN cases are not neighbours: the sound factor 1.35 lies between them. They must not
    // be joined into one group, nor be dropped, although comparing them with == is false.
    t.factor1[0][0] = t.factor1[0][2] = std::nan("");
    t.factor1[0][1] = 1.35;
    t.factor1[0][3] = HUGE_VAL;
    const Geschrieben g = schreibe_liste([&](FILE *f) { OliFactorTable_Write(f, &t); });
    // Four terms joined by +, one for each case from Lf1 to Lf4 and in their order. The name can
    // be read here, after the list is written, because schreibe_liste leaves the modules as they
    // are.
    EXPECT_STREQ(OliFactorTable_Name(0), "n.e.\xCE/.\xCErLf1+1.35\xCE/.\xCErLf2+n.e.\xCE/.\xCErLf3+\xEC\xCE/.\xCErLf4");
    std::string klein = g.text;
    for (char &c : klein)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(klein.find("nan"), std::string::npos) << g.text;
    EXPECT_EQ(klein.find("inf"), std::string::npos) << g.text;
    // The reader has to accept the list as well, so what stands in place of the numbers must not
    // disturb the table around it.
    EXPECT_TRUE(Olv_Read(g.text).warnings.empty());
    OliFactorTable_Free(&t);
}
