// The gates of the platform's number functions, proved by a sweep (see gate_sweep_tabelle.h):
// each numeric argument in turn NaN, +-inf, 0, -1, 1e300 (a whole number 0, -1 and the ends of
// its range), the others sound.

#include "gate_sweep_tabelle.h"
#include "gate_sweep_platform.h"

#include "platform/oli_layout.h"
#include "platform/wke_presenter.h"
#include "platform/wke_screen.h"
#include "platform/wke_sheets.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <string>
#include <vector>

using namespace gate_sweep;

namespace {

void zurueck()
{
    WKE_Screen_Reset();
    WKE_Sheets_Reset();
}

// A double as the float a caller passes: beyond the float range its infinity.
float als_float(double x)
{
    if (std::isfinite(x) && std::fabs(x) > std::numeric_limits<float>::max())
        return x > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    return static_cast<float>(x);
}

// What a layout call writes into a list: never "nan" or "inf"; where one of its lengths is no
// finite number as the float it is passed as, nothing (its failure).
Ergebnis block(const Args &a, std::initializer_list<size_t> laengen, const std::function<void(FILE *)> &body)
{
    FILE *f = std::tmpfile();
    if (!f) {
        ADD_FAILURE() << "no temporary file";
        return Abgelehnt();
    }
    body(f);
    std::fflush(f);
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;)
        text += static_cast<char>(std::tolower(c));
    std::fclose(f);
    if (text.find("nan") != std::string::npos || text.find("inf") != std::string::npos) {
        ADD_FAILURE() << zeige(a.v) << " wrote a number that is none: " << text;
        return Wert(std::nan(""));
    }
    for (size_t k : laengen)
        if (!std::isfinite(als_float(a.d(k)))) {
            EXPECT_EQ(text, "") << zeige(a.v);
            return Abgelehnt();
        }
    return Wert(double(text.size()));
}

std::vector<Eintrag> tabelle_zahlen()
{
    return {
        {"formatNumber", {D(3.25), I(0), I(8), I(0), I(2)}, [](const Args &a) {
             char out[FORMAT_NUMBER_SIZE];
             std::memset(out, 'x', sizeof out);
             formatNumber(a.d(0), a.i(1), a.i(2), a.i(3), a.i(4), out);
             const void *ende = std::memchr(out, 0, sizeof out);
             return ende ? Wert(std::strlen(out)) : Abgelehnt();
         }, NICHT_NEGATIV},
        {"Nearest_RGB_Color", {I(10), I(200), I(30)}, [](const Args &a) {
             return Wert(Nearest_RGB_Color(a.i(0), a.i(1), a.i(2)));
         }, NICHT_NEGATIV},
        {"Nearest_Color_Index", {I(10), I(200), I(30)}, [](const Args &a) {
             return Wert(Nearest_Color_Index(a.i(0), a.i(1), a.i(2)));
         }, NICHT_NEGATIV},
        {"GetWKEColor", {I(3)}, [](const Args &a) { return Wert(GetWKEColor(a.i(0))); }},
        {"WKE_Font_Pixel_Size", {I(1)}, [](const Args &a) { return Wert(WKE_Font_Pixel_Size(a.i(0))); }, NICHT_NEGATIV},
        {"WKE_Key_Code", {I(0x41), I(0)}, [](const Args &a) { return Wert(WKE_Key_Code(a.i(0), a.i(1), "a")); }},
        // ---- layout blocks written into a list: a length that is no number writes nothing
        {"OLI_setYPositionCM", {I(1), D(0.5)}, [](const Args &a) {
             return block(a, {1}, [&](FILE *f) { OLI_setYPositionCM(f, a.i(0), als_float(a.d(1))); });
         }},
        {"OLI_reserveSpaceCM", {D(3)}, [](const Args &a) {
             return block(a, {0}, [&](FILE *f) { OLI_reserveSpaceCM(f, als_float(a.d(0))); });
         }},
        {"OLI_setMarginsCM", {I(1), D(2), D(1.5)}, [](const Args &a) {
             return block(a, {1, 2}, [&](FILE *f) {
                 OLI_setMarginsCM(f, a.i(0), als_float(a.d(1)), als_float(a.d(2)));
             });
         }},
        {"OLI_setFlags", {I(4)}, [](const Args &a) { return block(a, {}, [&](FILE *f) { OLI_setFlags(f, a.i(0)); }); }},
        {"OLI_setLayout", {I(1)}, [](const Args &a) { return block(a, {}, [&](FILE *f) { OLI_setLayout(f, a.i(0)); }); }},
        {"OLI_storeYPosition", {I(1)}, [](const Args &a) {
             return block(a, {}, [&](FILE *f) { OLI_storeYPosition(f, a.i(0)); });
         }},
        {"OLI_restoreYPosition", {I(1)}, [](const Args &a) {
             return block(a, {}, [&](FILE *f) { OLI_restoreYPosition(f, a.i(0)); });
         }},
        {"OLI_setBookmark", {I(0)}, [](const Args &a) {
             return block(a, {}, [&](FILE *f) { OLI_setBookmark(f, a.i(0), "Decke"); });
         }},
        {"OLI_setConvertionFlags", {I(1)}, [](const Args &a) {
             return block(a, {}, [&](FILE *f) { OLI_setConvertionFlags(f, a.i(0)); });
         }},
        {"OLI_popMargins", {I(0)}, [](const Args &a) {
             return block(a, {}, [&](FILE *f) {
                 OLI_pushMargins(f);
                 OLI_popMargins(f, a.i(0));
             });
         }},
    };
}

std::vector<Eintrag> tabelle()
{
    std::vector<Eintrag> t = tabelle_zahlen();
    for (auto teil : {platform_sweep_blatt, platform_sweep_bildschirm})
        for (Eintrag &e : teil())
            t.push_back(std::move(e));
    return t;
}

const char LAENGE[] = "its count is the length of the caller's own bytes or buffer";
const char FEHLERNUMMER[] =
    "its number is an errno: any value names a reason, one the system does not know by its number";
const char PAUSE[] = "waits real time, up to the minute its header allows: INT_MAX would hold the sweep that long";

// Not swept here, each for its reason.
const std::map<std::string, std::string> AUSGENOMMEN = {
    {"Codepage_Decode", LAENGE},
    {"WKEGetClipboardText", LAENGE},
    {"WKEGetUserString", LAENGE},
    {"WKESleep", PAUSE},
    {"WKE_Decode_Text", LAENGE},
    {"WKE_Lock_Error_Text", FEHLERNUMMER},
    {"WKE_Read_Regular_File", LAENGE},
    {"WKE_Write_Error_Text", LAENGE},
    {"WKE_Write_File", LAENGE},
};

class PlatformGateSweep : public ::testing::Test {
protected:
    void SetUp() override { zurueck(); }
    void TearDown() override { zurueck(); }
};

}  // namespace

TEST_F(PlatformGateSweep, EveryFunctionThatTakesNumbersIsInTheTable)
{
    pruefe_vollstaendig(DECK61_SOURCE_DIR "/platform", tabelle(), AUSGENOMMEN);
}

TEST_F(PlatformGateSweep, EveryNumericArgumentRefusedOrFinite)
{
    laufe(tabelle(), zurueck);
}
