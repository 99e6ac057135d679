// Designations and title lines of the standards that the national-annex printouts name.

#include "nad/sheets/nadstandards.h"

#include "nad/nadec2.h"
#include "nad/nadset.h"

#include <cstdio>
#include <cstring>

namespace {

// [code][long, long with edition, short, short with edition]
const char *const designation_table[33][4] = {
    {"DIN 1045", "DIN 1045 (7.88)", "DIN 1045", "DIN 1045 (7.88)"},  // 0
    {"DIN 1045-1", "DIN 1045-1 (7.01) mit Ber.2 (6.05)", "DIN 1045-1", "DIN 1045-1 (7.01)"},  // 1
    {"DIN-Fachbericht 102", "DIN-Fachbericht 102 (3.03)", "DIN-Fb 102", "DIN-Fb 102 (3.03)"},  // 2
    {"\x99" "NORM B 4700", "\x99" "NORM B 4700 (6.01)", "\x99" "N B 4700", "\x99" "N B 4700 (6.01)"},  // 3
    {"EN 1992-1-1 (EC 2, Hochbau)", "EN 1992-1-1 (EC 2, Hochbau, 1.11)", "EC 2", "EC 2 (1.11)"},  // 4
    {"DIN-Fachbericht 101", "DIN-Fachbericht 101 (3.03)", "DIN-Fb 101", "DIN-Fb 101 (3.03)"},  // 5
    {"DIN-Fachbericht 103", "DIN-Fachbericht 103 (3.03)", "DIN-Fb 103", "DIN-Fb 103 (3.03)"},  // 6
    {"DIN-Fachbericht 104", "DIN-Fachbericht 104 (3.03)", "DIN-Fb 104", "DIN-Fb 104 (3.03)"},  // 7
    {"DIN 1055-100", "DIN 1055-100 (3.01)", "DIN 1055-100", "DIN 1055-100 (3.01)"},  // 8
    {"DIN 1053-100", "DIN 1053-100 (9.07)", "DIN 1053-100", "DIN 1053-100 (9.07)"},  // 9
    {"EN 1992-1-2 (EC 2, Brandfall)", "EN 1992-1-2 (EC 2, Brandfall, 12.10)", "EC 2-1-2", "EC 2-1-2 (12.10)"},  // 10
    {"EN 1990 (EC 0)", "EN 1990 (EC 0, 12.10)", "EC 0", "EC 0 (12.10)"},  // 11
    {"EN 1993-1-1 (EC 3, Hochbau)", "EN 1993-1-1 (EC 3, Hochbau, 12.10)", "EC 3-1-1", "EC 3-1-1 (12.10)"},  // 12
    {"EN 1993-1-8 (EC 3, Anschl\x81" "sse)", "EN 1993-1-8 (EC 3, Anschl\x81" "sse, 12.10)", "EC 3-1-8", "EC 3-1-8 (12.10)"},  // 13
    {"", "", "", ""},  // 14
    {"", "", "", ""},  // 15
    {"DIN 18800", "DIN 18800 (11.08)", "DIN 18800", "DIN 18800 (11.08)"},  // 16
    {"", "", "", ""},  // 17
    {"", "", "", ""},  // 18
    {"", "", "", ""},  // 19
    {"", "", "", ""},  // 20
    {"EN 1992-2 (EC 2, Betonbr\x81" "cken)", "EN 1992-2 (EC 2, Betonbr\x81" "cken, 12.10)", "EC 2-2", "EC 2-2 (12.10)"},  // 21
    {"EN 1996-1-1 (EC 6)", "EN 1996-1-1 (EC 6, 2.13)", "EC 6", "EC 6 (2.13)"},  // 22
    {"EN 1991 (EC 1)", "EN 1991 (EC 1, 12.10)", "EC 1", "EC 1 (12.10)"},  // 23
    {"EN 1993-1-5 (EC 3, Plattenbeulen)", "EN 1993-1-5 (EC 3, Plattenbeulen, 10.19)", "EC 3-1-5", "EC 3-1-5 (10.19)"},  // 24
    {"DIN 18800", "DIN 18800 (11.08)", "DIN 18800", "DIN 18800 (11.08)"},  // 25
    {"EN 1993-1-9 (EC 3, Erm\x81" "dung)", "EN 1993-1-9 (EC 3, Erm\x81" "dung, 12.10)", "EC 3-1-9", "EC 3-1-9 (12.10)"},  // 26
    {"EN 1993-6 (EC 3, Kranbahnen)", "EN 1993-6 (EC 3, Kranbahnen, 12.10)", "EC 3-6", "EC 3-6 (12.10)"},  // 27
    {"", "", "", ""},  // 28
    {"EN 1999-1-1 (EC 9)", "EN 1999-1-1 (EC 9, 3.14)", "EC 9-1-1", "EC 9-1-1 (3.14)"},  // 29
    {"", "", "", ""},  // 30
    {"EN 1993-1-2 (EC 3, Brandfall)", "EN 1993-1-2 (EC 3, Brandfall, 12.10)", "EC 3-1-2", "EC 3-1-2 (12.10)"},  // 31
    {"EN 1991-1-2 (EC 1, Brandfall)", "EN 1991-1-2 (EC 1, Brandfall, 12.10)", "EC 1-1-2", "EC 1-1-2 (12.10)"},  // 32
};
const char *const title_0[] = {
    "DIN 1045 Beton und Stahlbeton: Bemessung und Ausf\x81" "hrung, Ausgabe Juli 1988",
    "Erl\x84" "uterungen zu DIN 1045 Beton und Stahlbeton, Ausgabe 07.88,",
    "  Heft 400, Deutscher Ausschuss f\x81" "r Stahlbeton, Beuth Verlag GmbH, 1989",
    nullptr,
    nullptr};
const char *const title_1_ed0[] = {
    "DIN 1045-1 Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und Konstruktion,",
    "  Ausgabe August 2008",
    "Erl\x84" "uterungen zu DIN 1045-1, Heft 525, Deutscher Ausschuss f\x81" "r Stahlbeton, Beuth Verlag GmbH, 2010",
    nullptr,
    nullptr};
const char *const title_1_ed1[] = {
    "DIN 1045-1 Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und Konstruktion,",
    "  Ausgabe Juli 2001.  Berichtigung 2 zur DIN 1045-1 (7.01), Juni 2005",
    "Erl\x84" "uterungen zu DIN 1045-1, Heft 525, Deutscher Ausschuss f\x81" "r Stahlbeton, Beuth Verlag GmbH, 2003",
    "Berichtigung 1 zum DAfStb-Heft 525, Mai 2005",
    nullptr,
    nullptr};
const char *const title_2[] = {
    "DIN-Fachbericht 102: Betonbr\x81" "cken, M\x84" "rz 2009",
    nullptr,
    nullptr};
const char *const title_3[] = {
    "\x99" "NORM B 4700 Stahlbetontragwerke: EUROCODE-nahe Berechnung, Bemessung und konstruktive Durchbildung.",
    "  \x99" "sterreichisches Normungsinstitut, Ausgabe: 2001-06-01",
    nullptr,
    nullptr};
const char *const title_4[] = {
    "EN 1992-1-1, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetonbauteilen -",
    "  Teil 1-1: Allgemeine Bemessungsregeln und Regeln f\x81" "r den Hochbau;",
    "  Deutsche Fassung EN 1992-1-1:2004 + AC:2010, Ausgabe Januar 2011",
    nullptr,
    "EN 1992-1-1/NA, Nationaler Anhang zur EN 1992-1-1, Ausgabe April 2013",
    nullptr};
const char *const title_5[] = {
    "DIN-Fachbericht 101: Einwirkungen auf Br\x81" "cken, M\x84" "rz 2009",
    nullptr,
    nullptr};
const char *const title_8[] = {
    "DIN 1055-100 Einwirkungen auf Tragwerke - Teil 100:",
    "  Grundlagen der Tragwerksplanung, Sicherheitskonzept und Bemessungsregeln, Ausgabe M\x84" "rz 2001",
    nullptr,
    nullptr};
const char *const title_9[] = {
    "DIN 1053-100 Mauerwerk - Berechnung auf Grundlage des semiprobabilistischen Sicherheitskonzepts,",
    "  Ausgabe September 2007",
    nullptr,
    nullptr};
const char *const title_10[] = {
    "EN 1992-1-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -",
    "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung f\x81" "r den Brandfall;",
    "  Deutsche Fassung EN 1992-1-2:2004 + AC:2008, Ausgabe Dezember 2010",
    nullptr,
    "EN 1992-1-2/NA, Nationaler Anhang zur EN 1992-1-2, Ausgabe Dezember 2010",
    nullptr};
const char *const title_11[] = {
    "EN 1990, Eurocode 0: Grundlagen der Tragwerksplanung;",
    "  Deutsche Fassung EN 1990:2002 + A1:2005 + A1:2005/AC:2010, Ausgabe Dezember 2010",
    nullptr,
    "EN 1990/NA, Nationaler Anhang zur EN 1990, Ausgabe Dezember 2010",
    nullptr};
const char *const title_12[] = {
    "EN 1993-1-1, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
    "  Teil 1-1: Allgemeine Bemessungsregeln und Regeln f\x81" "r den Hochbau;",
    "  Deutsche Fassung EN 1993-1-1:2005 + AC:2009, Ausgabe Dezember 2010",
    "  EN 1993-1-1/A1, Erg\x84" "nzungen zur EN 1993-1-1, Ausgabe Juli 2014",
    nullptr,
    "EN 1993-1-1/NA, Nationaler Anhang zur EN 1993-1-1, Ausgabe Dezember 2018",
    nullptr};
const char *const title_13[] = {
    "EN 1993-1-8, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
    "  Teil 1-8: Bemessung von Anschl\x81" "ssen;",
    "  Deutsche Fassung EN 1993-1-8:2005 + AC:2009, Ausgabe Dezember 2010",
    nullptr,
    "EN 1993-1-8/NA, Nationaler Anhang zur EN 1993-1-8, Ausgabe Dezember 2010",
    nullptr};
const char *const title_14[] = {
    "DIN 4085, Baugrund - Berechnung des Erddrucks, August 2017",
    nullptr,
    nullptr};
const char *const title_15[] = {
    "DIN 1054, Baugrund - Sicherheitsnachweise im Erd- und Grundbau, April 2021",
    nullptr,
    nullptr};
const char *const title_16[] = {
    "DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008",
    "DIN 18800-2: Stahlbauten - Teil 2: Stabilit\x84" "tsf\x84" "lle - Knicken von St\x84" "ben und Stabwerken,",
    "  Ausgabe November 2008",
    "DIN 18800-3: Stahlbauten - Teil 3: Stabilit\x84" "tsf\x84" "lle - Plattenbeulen, Ausgabe November 2008",
    nullptr,
    nullptr};
const char *const title_17[] = {
    "DIN 1052 Teil 1: Holzbauwerke - Berechnung und Ausf\x81" "hrung, Ausgabe April 1988",
    "DIN 1052-1/A 1 Holzbauwerke - Teil 1: Berechnung und Ausf\x81" "hrung - \x8E" "nderung 1, Ausgabe Oktober 1996",
    nullptr,
    nullptr};
const char *const title_18[] = {
    "DIN 1052: Entwurf, Berechnung und Bemessung von Holzbauwerken - Allgemeine Bemessungsregeln",
    "  und Bemessungsregeln f\x81" "r den Hochbau, Ausgabe Dezember 2008",
    nullptr,
    nullptr};
const char *const title_19[] = {
    "EN 1995-1-1, Eurocode 5: Bemessung und Konstruktion von Holzbauten -",
    "  Teil 1-1: Allgemeines - Allgemeine Regeln und Regeln f\x81" "r den Hochbau;",
    "  Deutsche Fassung EN 1995-1-1:2004 + AC:2006 + A1:2008, Ausgabe Dezember 2010",
    nullptr,
    "EN 1995-1-1/NA, Nationaler Anhang zur EN 1995-1-1, Ausgabe Dezember 2010",
    "DIN 1052-10: Herstellung und Ausf\x81" "hrung von Holzbauwerken -",
    "  Teil 10: Erg\x84" "nzende Bestimmungen, Ausgabe Mai 2012",
    nullptr};
const char *const title_20[] = {
    "EN 1995-1-2, Eurocode 5: Bemessung und Konstruktion von Holzbauten -",
    "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung f\x81" "r den Brandfall;",
    "  Deutsche Fassung EN 1995-1-2:2004 + AC:2009, Ausgabe Dezember 2010",
    nullptr,
    "EN 1995-1-2/NA, Nationaler Anhang zur EN 1995-1-2, Ausgabe Dezember 2010",
    nullptr};
const char *const title_21[] = {
    "EN 1992-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -",
    "  Teil 2: Betonbr\x81" "cken - Bemessungs- und Konstruktionsregeln;",
    "  Deutsche Fassung EN 1992-2:2005 + AC:2008, Ausgabe Dezember 2010",
    nullptr,
    "EN 1992-2/NA, Nationaler Anhang zur EN 1992-2, Ausgabe April 2013",
    nullptr};
const char *const title_22[] = {
    "EN 1996-1-1, Eurocode 6: Bemessung und Konstruktion von Mauerwerksbauten -",
    "  Teil 1-1: Allgemeine Regeln f\x81" "r bewehrtes und unbewehrtes Mauerwerk;",
    "  Deutsche Fassung EN 1996-1-1:2005 + A1:2012, Ausgabe Februar 2013",
    nullptr,
    "EN 1996-1-1/NA, Nationaler Anhang zur EN 1996-1-1, Ausgabe Dezember 2019",
    nullptr};
const char *const title_23[] = {
    "EN 1991, Eurocode 1: Einwirkungen auf Tragwerke;",
    "  Deutsche Fassung EN 1991:2010, Ausgabe Dezember 2010",
    nullptr,
    "EN 1991/NA, Nationaler Anhang zur EN 1991, Ausgabe Dezember 2010",
    nullptr};
const char *const title_24[] = {
    "EN 1993-1-5, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-5: Plattenf\x94" "rmige Bauteile;",
    "  Deutsche Fassung EN 1993-1-5:2006 + AC:2009 + A1:2017 + A2:2019, Ausgabe Oktober 2019",
    nullptr,
    "EN 1993-1-5/NA, Nationaler Anhang zur EN 1993-1-5, Ausgabe Dezember 2010",
    nullptr};
const char *const title_25[] = {
    "DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008",
    nullptr,
    nullptr};
const char *const title_26[] = {
    "EN 1993-1-9, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-9: Erm\x81" "dung;",
    "  Deutsche Fassung EN 1993-1-9:2006 + AC:2009, Ausgabe Dezember 2010",
    nullptr,
    "EN 1993-1-9/NA, Nationaler Anhang zur EN 1993-1-9, Ausgabe Dezember 2010",
    nullptr};
const char *const title_27[] = {
    "EN 1993-6, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 6: Kranbahnen;",
    "  Deutsche Fassung EN 1993-6:2007 + AC:2009, Ausgabe Dezember 2010",
    nullptr,
    "EN 1993-6/NA, Nationaler Anhang zur EN 1993-6, Ausgabe Dezember 2010",
    nullptr};
const char *const title_28[] = {
    "EN 1991-3, Eurocode 1: Einwirkungen auf Tragwerke -",
    "  Teil 3: Einwirkungen infolge von Kranen und Maschinen;",
    "  Deutsche Fassung EN 1991-3:2006, Ausgabe Dezember 2010",
    nullptr,
    "EN 1991-3/NA, Nationaler Anhang zur EN 1991-3, Ausgabe Dezember 2010",
    nullptr};
const char *const title_29[] = {
    "EN 1999-1-1, Eurocode 9: Bemessung und Konstruktion von Aluminiumtragwerken -",
    "  Teil 1-1: Allgemeine Bemessungsregeln;",
    "  Deutsche Fassung EN 1999-1-1:2007 + A1:2009 + A2:2013, Ausgabe M\x84" "rz 2014",
    nullptr,
    "EN 1999-1-1/NA, Nationaler Anhang zur EN 1999-1-1, Ausgabe Mai 2013",
    "EN 1999-1-1/NA - A1:2014 + A2:2015 + A3:2015, \x8E" "nderungen",
    nullptr};
const char *const title_30[] = {
    "DAfStb-Richtlinie: Betonbau beim Umgang mit wassergef\x84" "hrdenden Stoffen (WU-Richtlinie)",
    "  Ausgabe Dezember 2017",
    nullptr,
    nullptr};
const char *const title_31[] = {
    "EN 1993-1-2, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-2: Allgemeine Regeln -",
    "  Tragwerksbemessung f\x81" "r den Brandfall; Deutsche Fassung EN 1993-1-2, Ausgabe Dezember 2010",
    nullptr,
    "EN 1993-1-2/NA, Nationaler Anhang zur EN 1993-1-2, Ausgabe Dezember 2010",
    nullptr};
const char *const title_32[] = {
    "EN 1991-1-2, Eurocode 1: Einwirkungen auf Tragwerke - Teil 1-2: Allgemeine Einwirkungen -",
    "  Brandeinwirkungen auf Tragwerke; Deutsche Fassung EN 1991-1-2, Ausgabe Dezember 2010",
    nullptr,
    "EN 1991-1-2/NA, Nationaler Anhang zur EN 1991-1-2, Ausgabe September 2015",
    nullptr};

// Title lines per code: the general lines, a null, the German national-annex lines, a null.
const char *const *title_list(unsigned code)
{
    static const char *const none[] = {nullptr, nullptr};
    switch (code) {
    case 0: return title_0;
    case 1: return Get_Standards_Edition_Flag() == 1 ? title_1_ed1 : title_1_ed0;
    case 2: return title_2;
    case 3: return title_3;
    case 4: return title_4;
    case 5: return title_5;
    case 8: return title_8;
    case 9: return title_9;
    case 10: return title_10;
    case 11: return title_11;
    case 12: return title_12;
    case 13: return title_13;
    case 14: return title_14;
    case 15: return title_15;
    case 16: return title_16;
    case 17: return title_17;
    case 18: return title_18;
    case 19: return title_19;
    case 20: return title_20;
    case 21: return title_21;
    case 22: return title_22;
    case 23: return title_23;
    case 24: return title_24;
    case 25: return title_25;
    case 26: return title_26;
    case 27: return title_27;
    case 28: return title_28;
    case 29: return title_29;
    case 30: return title_30;
    case 31: return title_31;
    case 32: return title_32;
    default: return none;  // 6, 7
    }
}

constexpr int TITLE_LINES = 10;
constexpr int TITLE_WIDTH = 110;
char designation_buffer[64];
char title_buffer[TITLE_LINES][TITLE_WIDTH];
int version_module_word = 0;

// Replaces the edition "(3.03)" of the Fachbericht codes by the newer one.
void newer_fachbericht_edition(char *text)
{
    char *p = std::strstr(text, "(3.03)");
    if (p) std::memcpy(p, "(3.09)", 6);
}

}  // namespace

const char *Get_Standard_Designation(unsigned code, int with_edition, int short_form)
{
    designation_buffer[0] = '\0';
    if (code > 32) return designation_buffer;
    const int form = (short_form ? 2 : 0) + (with_edition ? 1 : 0);
    std::snprintf(designation_buffer, sizeof designation_buffer, "%s", designation_table[code][form]);
    if (with_edition && Get_Standards_Edition_Flag() == 0) {
        if (code == 1)
            std::snprintf(designation_buffer, sizeof designation_buffer, "%s", "DIN 1045-1 (8.08)");
        else if (code == 2 || code == 5 || code == 6 || code == 7)
            newer_fachbericht_edition(designation_buffer);
    }
    return designation_buffer;
}

int Get_Standard_Title(unsigned code, const char **lines)
{
    for (auto &line : title_buffer) line[0] = '\0';
    if (!lines) return 0;
    if (code > 32) {
        lines[0] = title_buffer[0];
        return 1;
    }
    const char *const *list = title_list(code);
    const char *name = Get_Active_NAD_Name();
    const bool german = name && std::strcmp(name, "Deutschland") == 0;
    int n = 0;
    for (; *list && n < TITLE_LINES; ++list) std::snprintf(title_buffer[n++], TITLE_WIDTH, "%s", *list);
    ++list;  // past the end of the general lines
    if (german)
        for (; *list && n < TITLE_LINES; ++list) std::snprintf(title_buffer[n++], TITLE_WIDTH, "%s", *list);
    for (int i = 0; i < n; ++i) lines[i] = title_buffer[i];
    return n;
}

void Set_Version_Module_Word(int word) { version_module_word = word; }
int Get_Version_Module_Word() { return version_module_word; }
