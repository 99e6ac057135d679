// Input-data chapter of the verification report: settings, dimensions with the span table,
// intermediate supports and girders, permanent loads, screed, floor build-up and the plan sketch
// to scale with its dimension chains.

#include <QTextCodec>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "clt/bsp.h"
#include "clt/bsp_intern.h"
#include "floor/berechnung.h"
#include "floor/deck61_data.h"
#include "floor/schwingung.h"
#include "floor/stegschub.h"
#include "materials/holzgueten.h"
#include "materials/materialtyp.h"
#include "materials/matlisten.h"
#include "materials/stegtraeger.h"
#include "materials/stguete.h"
#include "output/oliplot.h"
#include "output/oliposition.h"
#include "output/olitable.h"
#include "output/olitext.h"
#include "output/report/bericht.h"
#include "platform/oli_layout.h"
#include "support/minus_zero.h"
#include "support/ptrarr.h"

namespace {

constexpr int LAST_NAME_BREITE = 25;  // usual width of the load name column: 24 characters
constexpr int ZZ_BREITE = 2;          // the number column
constexpr int LAST_WERT_BREITE = 7;   // the load value column
constexpr int NAME_CHARS = 60;      // screed and girder names
constexpr int POSITION_NUMBER_CHARS = 6;
constexpr int POSITION_NAME_CHARS = 50;

constexpr double PI = 3.14159265358979323846;

double rohdichte(int typ, int guete)
{
    double rho = 0;
    Mat_Rohdichte(typ, guete, 0, &rho, nullptr);
    return rho;
}

double mittlere_rohdichte(int typ, int guete)
{
    double rho = 0;
    Mat_Rohdichte_mittel(typ, guete, &rho);
    return rho;
}

const char *mat_name(int typ, int guete)
{
    const char *name = Mat_Name(typ, guete);
    return name ? name : "";
}

// x as printed with the given decimals: a value that rounds to zero there has no sign.
double gedruckt(double x, int stellen) { return Without_Minus_Zero(x, stellen); }

const char *mit_ohne(int flag) { return flag ? "Mit" : "Ohne"; }

// A length in mm with the digits it has, at most one decimal: 625, 312.5.
std::string mm_text(double x)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f", gedruckt(x, 1));
    std::string s = buffer;
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0)
        s.resize(s.size() - 2);
    return s;
}

// The web's shear stiffness of an I-joist, which both paths take (each joist a Timoshenko beam).
void stegschub_drucken(FILE *file, const DECK61_Werte &d)
{
    const double GA = Balken_GA(d);
    if (GA > 0)
        OliText(file,
                "Schubsteifigkeit des Stegs GA = %.3lf MN je Tr\x84ger, GA/a\xCE\\r\xCEr = %.3lf MN/m "
                "(Schubverformung ber\x81" "cksichtigt)",
                gedruckt(GA / 1000.0, 3), gedruckt(Stegschub_GA_je_m(d), 3));
}

// The bending stiffness of an I-joist that both paths take: the catalogue's EI per joist. The
// catalogue's E and I are rounded, their product differs from EI in the last digits: both are said.
void stegtraeger_ei_drucken(FILE *file, const DECK61_Werte &d)
{
    const double EI = Stegtraeger_EI_Katalog(d);
    const Stegtraeger_Produkt *p = Stegtraeger_Katalog_Produkt(d.holzart, d.holzguete);
    if (!(EI > 0) || !p)
        return;
    OliText(file,
            "Biegesteifigkeit je Tr\x84ger EI = %.0lf kNm\xCE/2\xCEr (Katalogwert, in beiden Verfahren verwendet; "
            "E = %.0lf N/mm\xCE/2\xCEr und I = %.0lf cm\xCE/4\xCEr sind gerundete Katalogwerte: E I = %.2lf kNm\xCE/2\xCEr)",
            gedruckt(EI, 0), gedruckt(p->E, 0), gedruckt(p->I, 0), gedruckt(p->E * p->I * 1e-5, 2));
}

// The product as the report names it: the manufacturer's block and the product's own name, without
// the words both carry. A product's name that begins with a word of the block's name repeats the
// block from there ("KLH DL" and "KLH 5s 160 DL", "Binderholz BBS 125" and "BBS 125 60/3s"): the
// block's name is cut before that word.
std::string produkt_bezeichnung(const char *hersteller, const char *name)
{
    const std::string h = hersteller ? hersteller : "", n = name ? name : "";
    auto woerter = [](const std::string &t) {
        std::vector<std::string> w;
        size_t i = 0;
        while (i < t.size()) {
            while (i < t.size() && t[i] == ' ')
                ++i;
            const size_t anfang = i;
            while (i < t.size() && t[i] != ' ')
                ++i;
            if (i > anfang)
                w.push_back(t.substr(anfang, i - anfang));
        }
        return w;
    };
    auto gleich = [](const std::string &a, const std::string &b) {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
                return false;
        return true;
    };
    const std::vector<std::string> block = woerter(h), produkt = woerter(n);
    if (produkt.empty())
        return h;
    std::string vorne;
    for (const std::string &w : block) {
        if (gleich(w, produkt.front()))
            return vorne.empty() ? n : vorne + " " + n;
        vorne += vorne.empty() ? w : " " + w;
    }
    return h.empty() ? n : h + " " + n;
}

// The modulus of a CLT plate's layers in one direction as its bending stiffness takes it, with what
// it is where the layers differ.
std::string lagen_e_text(const BSP_Typ *p, int richtung)
{
    const double E = Lagen_E_Modul(p, richtung) / 1000.0;
    if (!(E > 0))
        return "-";
    char text[96];
    std::snprintf(text, sizeof text, "%.0lf N/mm\xCE/2\xCEr%s", gedruckt(E, 0),
                  Lagen_gleiches_E(p, richtung) ? "" : " (\xB2 E\xCE\\i\xCEr I\xCE\\i\xCEr / \xB2 I\xCE\\i\xCEr der Lagen)");
    return text;
}

// Which rule set the layers' moduli, which the stiffnesses take: a manufacturer's rules (KLH: 12000
// N/mm^2 for C24) or the material table.
void lagen_e_drucken(FILE *file, const BSP_Typ *p, const std::string &hersteller)
{
    if (!p)
        return;
    std::string regel = "nach der Materialtabelle (E\xCE\\0,mean\xCEr)";
    if (Lagen_E_nach_Hersteller(p))
        regel = hersteller.empty() ? std::string("abweichend von der Materialtabelle")
                                   : "nach den Rechenwerten des Herstellers " + hersteller + ", nicht nach der Materialtabelle";
    OliText(file, "E der Lagen %s: x-Richtung %s, y-Richtung %s", regel.c_str(), lagen_e_text(p, 0).c_str(),
            lagen_e_text(p, 1).c_str());
}

void zusatzmasse(FILE *file, double masse)
{
    if (masse > 0)
        OliText(file, "Zus\x84tzliche Masse m\xCE\\zusatz\xCEr = %.1lf kg/m", gedruckt(masse, 1));
}

// Scale of the plan sketch in cm of paper per m: the fixed point of the fit into the sketch
// area, then (unless the optimal scale is asked for) the first listed scale that fits. 0 when no
// scale fits: the sketch is then left out rather than drawn at a scale that is no number.
double grundriss_massstab(double L, double b, double breite, double hoehe, bool optimal)
{
    if (!(L > 0) || !(b > 0) || !(breite > 0) || !(hoehe > 0))
        return 0;
    double N = 1, u = 1;
    for (int i = 0; i < 999; ++i) {
        u = std::fmin(hoehe / (b + 0.9 / N + 0.6 / N), breite / (L + 1.2 / N + 0.6 / N));
        if (!std::isfinite(u) || u <= 0)
            return 0;
        if (std::fabs(u / N - 1) <= 0.0001)
            break;
        N = u;
    }
    if (std::fabs(u / N - 1) > 0.0001)
        return 0;
    // The largest scale that fits, as a whole 1:N (N = 100 / u with u in cm per m), so that the
    // drawing can be measured with it.
    if (optimal)
        return 100.0 / std::ceil(100.0 / u * (1.0 - 1e-12));
    static const double liste[] = {0.1, 0.25, 0.5, 1, 1.25, 1.5, 2, 2.5, 5, 10, 15, 20, 25, 30,
                                   40, 50, 60, 70, 75, 80, 90, 100, 125, 150, 175, 200, 250, 500,
                                   750, 1000, 2000, 2500, 5000, 10000};
    for (double s : liste) {
        if (1.0 / s <= u)
            return 1.0 / s;
    }
    return 0;
}

// The position this report belongs to, from the component's position file (read at start, in
// the Windows 8-bit code page): the contents entry that heads every page, and the report's first
// line, worded as the window title. Nothing without a position file.
void position_schreiben(FILE *file)
{
    QTextCodec *codec = QTextCodec::codecForName("Windows-1252");
    const std::string nummer = Bericht_Text(codec->toUnicode(Oli_Position_Number()), POSITION_NUMBER_CHARS);
    const std::string name = Bericht_Text(codec->toUnicode(Oli_Position_Name()), POSITION_NAME_CHARS);
    if (nummer.empty() && name.empty())
        return;
    std::fputs("#CONTENTS\n", file);
    std::fprintf(file, " POS. %s: %s\n", nummer.c_str(), name.c_str());
    OliTextLarge(file, "Position %s: %s", nummer.c_str(), name.c_str());
}

void rechteck(double x1, double y1, double x2, double y2)
{
    double x[4] = {x1, x1, x2, x2}, y[4] = {y1, y2, y2, y1};
    OliPlot_PolygonIfFill(4, x, y);
}

// Distance in cm of paper from the floor's lower edge down to the span chain. A span whose value
// text is longer than the span on paper has its text set off the chain, up to 8 h + 2.1 h / 2 =
// 0.905 cm towards the floor (h = 0.1 cm): the chain then runs 1.1 cm below the floor, so that
// these texts stay clear of its edge and hatching, else 0.6 cm.
double spannkette_abstand(const QVector<double> &felder, double t)
{
    constexpr double h = 0.1;
    for (double l : felder) {
        char text[64], hoch[8];
        if (!OliPlot_MetreText(l, text, sizeof text, hoch, sizeof hoch))
            continue;
        const double laenge = std::strlen(text) * 1.68 * h / t;  // m
        if (laenge > std::floor(l * 100 + 0.5) / 100)
            return 1.1;
    }
    return 0.6;
}

// The eccentricity [mm] of a timber or steel girder; 0 for every other line.
double exzentrizitaet(const Auflager &a)
{
    return a.typ == 1 ? a.e : a.typ == 2 ? a.e_stahl : 0.0;
}

// What an eccentricity e_r > 0 assumes: the floor as the girder's flange, acting with it through a
// shear connection that beams resting on a girder do not have. Nothing for e_r = 0.
void mitwirkung(FILE *file, const Auflager &a)
{
    if (exzentrizitaet(a) > 0)
        OliText(file,
                "e\xCE\\r\xCEr > 0: die Decke wirkt als Gurt mit dem Unterzug mit (I + e\xCE\\r\xCEr\xCE/2\xCEr A); "
                "das setzt eine schubfeste Verbindung zwischen Decke und Unterzug voraus");
}

// Distance in cm of paper from the floor's right edge to the width chain. A width whose value
// text is longer than the width on paper has its text set off the chain by 5.6 h = 0.56 cm
// towards the floor (h = 0.1 cm), where it would lie across the floor's edge: the chain then runs
// 1.2 cm from the floor, so that the text keeps the 0.6 cm of a text on the chain, else 0.6 cm.
double breitenkette_abstand(double b, double t)
{
    constexpr double h = 0.1;
    char text[64], hoch[8];
    if (OliPlot_MetreText(b, text, sizeof text, hoch, sizeof hoch) &&
        std::strlen(text) * 1.68 * h / t > std::floor(b * 100 + 0.5) / 100)
        return 1.2;
    return 0.6;
}

// The section of the girder with the eccentricity term (modulus, area and I + A e^2), as the
// approximation takes it for the girder's own vibration and deflection and the plate model for
// the deflection the girder adds to a single span, worked out from the girder's own inputs: the
// results of a calculation exist only for a two-span floor and may be left from one before the
// inputs changed. The line says where it is used and how its I came about.
void rechenquerschnitt(FILE *file, const Auflager &a, const char *verwendet)
{
    Auflager q = a;
    q.setze_rechenquerschnitt();
    const bool mit_e = exzentrizitaet(a) > 0;
    const char *herkunft = a.typ == 1 ? (mit_e ? "b h\xCE/3\xCEr/12 + A e\xCE\\r\xCEr\xCE/2\xCEr" : "b h\xCE/3\xCEr/12")
                                      : (mit_e ? "I\xCE\\Profil\xCEr + A e\xCE\\r\xCEr\xCE/2\xCEr" : "I\xCE\\Profil\xCEr");
    // A section's area often ends in .5 cm^2 (HE 300 A: 112.5): it is printed with the decimals it
    // has, up to two; I is rounded half away from zero, as one rounds by hand.
    char flaeche[32];
    std::snprintf(flaeche, sizeof flaeche, "%.2f", gedruckt(q.A_r * 1e4, 2));
    char *ende = flaeche + std::strlen(flaeche);
    while (ende > flaeche && ende[-1] == '0')
        *--ende = '\0';
    if (ende > flaeche && ende[-1] == '.')
        ende[-1] = '\0';
    char werte[160];
    std::snprintf(werte, sizeof werte, "E = %.0lf N/mm\xCE/2\xCEr, A = %s cm\xCE/2\xCEr, I = %s = %.0lf cm\xCE/4\xCEr",
                  gedruckt(q.E_r / 1000.0, 0), flaeche, herkunft, gedruckt(std::round(q.I_r * 1e8), 0));
    // A report line holds OLI_TEXT_SIZE - 1 bytes: where the long wording and large values would
    // not fit together, the values stand on a line of their own rather than lose their end.
    if (std::strlen(verwendet) + 2 + std::strlen(werte) < OLI_TEXT_SIZE) {
        OliText(file, "%s: %s", verwendet, werte);
    } else {
        OliText(file, "%s:", verwendet);
        OliText(file, "%s", werte);
    }
}

// The continuity statement: what the path did with the stiffness criterion. The plate model
// searches the load over the whole continuous floor when asked to; the approximation always
// takes the longest span as a single span (continuity enters only its frequency, through k_f).
bool durchlauf_beim_steifigkeitskriterium(const DECK61_Werte &d)
{
    return d.cal_methode == 0 && d.durchlaufwirkung != 0;
}

// Load names print whole. The table line of the page holds OliCharsPerLine of the plain text
// style; beside the number cell (its blank and its digits, one more when numbers are text) and
// the value cell (its blank and its digits) a text cell of width w takes w + 1 characters (two
// blanks and w - 1 of text). So a name of up to this many characters stands on one line.
int lasten_name_hoechstens()
{
    constexpr int TEXT_STIL = 7;
    const int nummer = 1 + ZZ_BREITE + 1, wert = 1 + LAST_WERT_BREITE;
    return OliCharsPerLine(TEXT_STIL) - nummer - wert - 2;
}

// text in lines of at most breite characters, each broken after its last blank that keeps it
// within breite (the blank dropped), a word longer than a line broken where the line ends.
std::vector<std::string> umbrechen(const std::string &text, size_t breite)
{
    std::vector<std::string> zeilen;
    size_t a = 0;
    while (text.size() - a > breite) {
        size_t b = text.rfind(' ', a + breite);
        if (b == std::string::npos || b <= a) {
            zeilen.push_back(text.substr(a, breite));
            a += breite;
        } else {
            zeilen.push_back(text.substr(a, b - a));
            a = b + 1;
        }
    }
    zeilen.push_back(text.substr(a));
    return zeilen;
}

// The permanent loads: number, name and value, with the sum. The name column is as wide as the
// longest name (at least its usual 24 characters), up to what the line holds; a longer name is
// wrapped onto further rows of its load, which carry no number and no value (and add nothing to
// the sum). The number column is then text, so that those rows can leave it blank.
void lasten_tabelle(FILE *file, const QVector<Einwirkung> &lasten)
{
    const size_t hoechstens = static_cast<size_t>(lasten_name_hoechstens());
    std::vector<std::string> namen, nummern;
    std::vector<double> werte;
    size_t laengste = 0;
    bool umgebrochen = false;
    for (int i = 0; i < lasten.size(); ++i) {
        const std::string name = Bericht_Text(lasten[i].name, std::numeric_limits<int>::max());
        const std::vector<std::string> zeilen = umbrechen(name, hoechstens);
        umgebrochen = umgebrochen || zeilen.size() > 1;
        for (size_t z = 0; z < zeilen.size(); ++z) {
            namen.push_back(zeilen[z]);
            laengste = std::max(laengste, zeilen[z].size());
            char nummer[16] = "";
            if (z == 0)
                std::snprintf(nummer, sizeof nummer, "%*d", ZZ_BREITE, i + 1);
            nummern.push_back(nummer);
            werte.push_back(z == 0 ? lasten[i].g : -3e100);  // -3e100: a blank cell
        }
    }
    const int breite = std::max(LAST_NAME_BREITE, static_cast<int>(laengste) + 1);
    const size_t abstand = static_cast<size_t>(breite);
    std::vector<char> namen_feld(namen.size() * abstand, '\0'), nummern_feld(namen.size() * (ZZ_BREITE + 1), '\0');
    for (size_t r = 0; r < namen.size(); ++r) {
        std::memcpy(&namen_feld[r * abstand], namen[r].data(), namen[r].size());
        std::memcpy(&nummern_feld[r * (ZZ_BREITE + 1)], nummern[r].data(), nummern[r].size());
    }

    OliTabelleColumn *spalten = nullptr;
    OliTabelle_AllocColumns(4, &spalten);
    std::snprintf(spalten[0].title, sizeof spalten[0].title, "Nr.");
    if (umgebrochen) {
        std::snprintf(spalten[0].unit, sizeof spalten[0].unit, "TXT");
        spalten[0].width = ZZ_BREITE + 1;
        spalten[0].stride = ZZ_BREITE + 1;
        spalten[0].values = nummern_feld.data();
    } else {
        std::snprintf(spalten[0].unit, sizeof spalten[0].unit, "ZZ");
        spalten[0].width = ZZ_BREITE;
    }
    std::snprintf(spalten[1].title, sizeof spalten[1].title, "Einwirkung");
    std::snprintf(spalten[1].unit, sizeof spalten[1].unit, "TXT");
    spalten[1].width = breite;
    spalten[1].stride = breite;
    spalten[1].values = namen_feld.data();
    std::snprintf(spalten[2].title, sizeof spalten[2].title, "g");
    std::snprintf(spalten[2].unit, sizeof spalten[2].unit, "kN/m\xCE/2\xCEr");
    spalten[2].width = LAST_WERT_BREITE;
    spalten[2].decimals = 3;
    spalten[2].values = werte.data();
    spalten[2].sum = 1;
    OliTabelle(file, 3, static_cast<int>(namen.size()), spalten, nullptr, nullptr, 0, 0, nullptr, nullptr, 0,
               nullptr);
    OliTabelle_AllocColumns(0, &spalten);
}

// The kinds of intermediate support as the plan draws and names them, in the window's colours:
// rigid lines red (as the plan always drew them), timber girders brown, steel girders blue, girders
// of a free section grey, beddings olive and dashed, so that a bedding differs from a girder also on
// a black-and-white print. The key under the plan names each number's kind.
struct Auflager_Art {
    int r, g, b;
    int strich;  // dash pattern of OliPlot_DashPattern, 0 solid
    const char *name;
};

Auflager_Art auflager_art(int typ)
{
    switch (typ) {
    case 1: return {153, 51, 0, 0, "Holzunterzug"};
    case 2: return {0, 51, 255, 0, "Stahltr\x84ger"};
    case 3: return {128, 128, 128, 0, "Unterzug (frei definiert)"};
    case 4: return {128, 128, 0, 1, "Bettung"};
    default: return {200, 0, 0, 0, "starr"};
    }
}

// Rows of the support numbers above the floor's upper edge, where no line of the plan runs: each
// number centred over its line (kept clear of the outline's corners), in the lowest row where it
// keeps a gap to every number already set there, so that numbers of lines close on paper stand
// staggered instead of running into each other. x and the half widths in cm of paper; the row of
// each number.
std::vector<int> nummern_reihen(std::vector<double> &x, const std::vector<double> &halb, double laenge)
{
    constexpr double LUECKE = 0.06;  // cm between two numbers of one row
    std::vector<int> reihe(x.size(), 0);
    std::vector<std::vector<size_t>> belegt;
    for (size_t i = 0; i < x.size(); ++i) {
        x[i] = std::max(halb[i] + LUECKE, std::min(laenge - halb[i] - LUECKE, x[i]));
        size_t r = 0;
        for (;; ++r) {
            if (r == belegt.size())
                belegt.emplace_back();
            bool frei = true;
            for (size_t j : belegt[r])
                frei = frei && std::fabs(x[i] - x[j]) >= halb[i] + halb[j] + LUECKE;
            if (frei)
                break;
        }
        belegt[r].push_back(i);
        reihe[i] = static_cast<int>(r);
    }
    return reihe;
}

// A build-up text (thicknesses, then after a line end the materials where they differ) written
// whole over as many report lines as it needs: a line breaks only after a "-" between two layers,
// which ends the line, so that no thickness or material is cut and a reader sees it goes on.
void aufbau_schreiben(FILE *file, const std::string &kopf, const char *aufbau)
{
    constexpr size_t ZEILE = 200;  // bytes of one report line, well inside what a text line holds
    std::string zeile = kopf;
    const auto ausgeben = [&]() {
        OliText(file, "%s", zeile.c_str());
        zeile.clear();
    };
    const std::string text = aufbau;
    size_t a = 0;
    while (a <= text.size()) {
        const size_t umbruch = text.find('\n', a);
        const std::string teil = text.substr(a, umbruch == std::string::npos ? std::string::npos : umbruch - a);
        size_t p = 0;
        while (p < teil.size()) {
            const size_t strich = teil.find('-', p);
            const std::string stueck = teil.substr(p, strich == std::string::npos ? std::string::npos : strich - p + 1);
            if (!zeile.empty() && zeile.size() + stueck.size() > ZEILE)
                ausgeben();
            zeile += stueck;
            p += stueck.size();
        }
        if (umbruch == std::string::npos)
            break;
        ausgeben();
        a = umbruch + 1;
    }
    if (!zeile.empty())
        ausgeben();
}

// The span across over which both methods take a cross-laminated plate's shear-flexible stiffness
// across: the floor width, for a one-way plate 4 l_min where that is shorter [m].
double bsp_spannweite_quer(const DECK61_Werte &d)
{
    const double B = d.deckenbreite / 1000.0;
    double l_min = 0;
    for (int i = 0; i < d.felder.size(); ++i)
        l_min = i == 0 ? d.felder[i] : std::min(l_min, d.felder[i]);
    return d.bsph_einachsig ? std::min(B, 4.0 * l_min) : B;
}

// The shear-flexible stiffness of one direction of a cross-laminated plate with the numbers that
// give it (gamma method, EN 1995-1-1 Annex B, in the form of the shear analogy for the first
// half-wave over l): EI_eff = B_eff + gamma A, gamma = 1 / (1 + pi^2 A / (GA_s l^2)), GA_s the
// shear stiffness between the layers (rolling shear of the cross layers), in MNm^2/m and MN/m.
void schubnachgiebig_schreiben(FILE *file, const BSP_Typ *produkt, int richtung, double l, const char *achse)
{
    const BSP_EI_eff_Anteile t = BSP_EI_eff_Teile(produkt, richtung, l * 1000.0);
    if (!(t.GA_s > 0) || !(t.A > 0))
        return;
    double G_R = 0;
    for (int i = 0; i < BSP_n(produkt); ++i)
        if (produkt->schicht[i].richtung != richtung) {
            G_R = BSP_G_Strich(produkt, i, richtung) / 1000.0;  // N/mm^2
            break;
        }
    OliText(file,
            "Schubnachgiebig in %s-Richtung \x81" "ber l = %.3lf m: EI\xCE\\eff\xCEr = B\xCE\\eff\xCEr + \xC0 A = %.6lf + "
            "%.4lf \x9E %.6lf = %.6lf MNm\xCE/2\xCEr/m (starr: B + A = %.6lf MNm\xCE/2\xCEr/m)",
            achse, gedruckt(l, 3), gedruckt(t.B_eff / 1000.0, 6), gedruckt(t.gamma, 4), gedruckt(t.A / 1000.0, 6),
            gedruckt(t.EI_eff / 1000.0, 6), gedruckt((t.B + t.A) / 1000.0, 6));
    // The layer groups' own bending carries their own shear deformation: B_eff lies a little below
    // B, and the line says how it is formed, so that EI_eff follows from the printed numbers.
    OliText(file,
            "B\xCE\\eff\xCEr = \xB2 B\xCE\\i\xCEr / (1 + \xC9\xCE/2\xCEr B\xCE\\i\xCEr / (\xD5 G\xCE\\i\xCEr A\xCE\\i\xCEr "
            "l\xCE/2\xCEr)) = %.6lf MNm\xCE/2\xCEr/m (B = \xB2 B\xCE\\i\xCEr = %.6lf MNm\xCE/2\xCEr/m; jede Gruppe "
            "verklebter Lagen einer Richtung als Timoshenko-Balken: B\xCE\\i\xCEr um ihre eigene Schwerachse, A\xCE\\i\xCEr "
            "ihre Dicke, \xD5 ihr Schubkorrekturfaktor, 5/6 bei gleichem E)",
            gedruckt(t.B_eff / 1000.0, 6), gedruckt(t.B / 1000.0, 6));
    OliText(file,
            "\xC0 = 1 / (1 + \xC9\xCE/2\xCEr A / (GA\xCE\\s\xCEr l\xCE/2\xCEr)) = 1 / (1 + \xC9\xCE/2\xCEr \x9E %.6lf / "
            "(%.4lf \x9E %.3lf\xCE/2\xCEr)) = %.4lf",
            gedruckt(t.A / 1000.0, 6), gedruckt(t.GA_s / 1000.0, 4), gedruckt(l, 3), gedruckt(t.gamma, 4));
    OliText(file,
            "(GA\xCE\\s\xCEr = %.4lf MN/m Schubsteifigkeit zwischen den Lagen mit dem Rollschubmodul der Querlagen "
            "G\xCE\\R\xCEr = %.1lf N/mm\xCE/2\xCEr; Gamma-Verfahren nach DIN EN 1995-1-1, Anhang B)",
            gedruckt(t.GA_s / 1000.0, 4), gedruckt(G_R, 1));
}

// The screed's own weight as the calculation takes it: its thickness times its weight per cm. The
// stored total is only the window's display of the same product; a caller that filled the record
// without it would otherwise see another weight printed than the one the results hold.
double estrich_eigengewicht(const DECK61_Werte &d)
{
    return d.estrich_d * d.estrich_g_cm / 10.0;
}

// The table's sum holds the loads alone; the window's total adds the screed's own weight. Where
// a screed is on, both sums are named, so that neither is taken for the other.
void lasten_summe(FILE *file, const DECK61_Werte &d)
{
    double summe = 0;
    for (const Einwirkung &e : d.einwirkungen)
        summe += e.g;
    if (!d.estrich)
        return;
    OliText(file,
            "\xB2g = %.3lf kN/m\xCE/2\xCEr (Summe der Tabelle, ohne Estrich); mit dem Eigengewicht des Estrichs "
            "g\xCE\\Estrich\xCEr = %.3lf kN/m\xCE/2\xCEr: \xB2g + g\xCE\\Estrich\xCEr = %.3lf kN/m\xCE/2\xCEr "
            "(Summe im Eingabefenster)",
            gedruckt(summe, 3), gedruckt(estrich_eigengewicht(d), 3), gedruckt(summe + estrich_eigengewicht(d), 3));
}

// The beams of a beam floor that its plan draws: one at each spacing e from the edge y = 0 while it
// starts inside b - w, and the one at the far edge (spacing or width no positive number: the edge
// beam alone).
constexpr int GRUNDRISS_BALKEN_MAX = 100000;
int grundriss_balken(double b, double w, double e)
{
    int n = 0;
    if (w > 0 && e > 0)
        for (double y = 0; b - w > y && n < GRUNDRISS_BALKEN_MAX; y += e)
            ++n;
    return n + 1;
}

// The key of the plan's support lines: each kind drawn, in its colour, with the numbers of its
// lines, so that a rigid line, a girder and a bedding are told apart on paper too.
void grundriss_legende(FILE *file, const DECK61_Werte &d)
{
    const int n_linien = static_cast<int>(d.felder.size()) - 1;
    if (n_linien < 1)
        return;
    static const char *const FARBE[] = {"rot", "braun", "blau", "grau", "oliv, gestrichelt"};
    std::vector<std::string> teile;
    for (int typ = 0; typ <= 4; ++typ) {
        std::string nummern;
        for (int i = 0; i < n_linien; ++i) {
            const int t = i < d.auflager.size() ? d.auflager[i].typ : 0;
            if ((t >= 1 && t <= 4 ? t : 0) == typ)
                nummern += (nummern.empty() ? "" : ", ") + std::to_string(i + 1);
        }
        if (nummern.empty())
            continue;
        const Auflager_Art art = auflager_art(typ);
        char farbe[40];
        std::snprintf(farbe, sizeof farbe, "\xCE{C 1 %d %d %d}", art.r, art.g, art.b);
        teile.push_back(std::string(farbe) + art.name + " (" + FARBE[typ] + ")\xCE{C 768}: " + nummern);
    }
    std::string zeile = "Zwischenauflager im Grundriss: ";
    for (size_t i = 0; i < teile.size(); ++i) {
        const std::string stueck = teile[i] + (i + 1 < teile.size() ? ";" : "");
        if (zeile.size() + stueck.size() + 1 > 200) {
            OliText(file, "%s", zeile.c_str());
            zeile.clear();
        }
        zeile += (zeile.empty() || zeile.back() == ' ' ? "" : " ") + stueck;
    }
    OliText(file, "%s", zeile.c_str());
}

}  // namespace

const char *Bericht_Lagerung(const DECK61_Werte &d)
{
    // The plate model and the approximation's two-way plate hold every outer edge simply
    // supported; the approximation's beams and one-way strips rest on the supports at the span
    // ends and leave the long edges free.
    const bool alle_raender = d.cal_methode == 0 || (Platte_zweiachsig(d) && d.erg_EI_q > 1e-10);
    return alle_raender ? "alle \x84u\xE1" "eren R\x84nder sind gelenkig gelagert"
                        : "gelenkig gelagert an den Feldenden, freie L\x84ngsr\x84nder (N\x84herungsverfahren: "
                          "Balken- bzw. Plattenstreifen)";
}

void DECK61_DATA::print_auflager(FILE *file)
{
    const int n_felder = felder.size();
    if (n_felder <= 1)
        return;

    // Support records beyond the stored ones are rigid (the default record).
    auto typ_von = [&](int j) { return j < auflager.size() ? auflager[j].typ : 0; };
    bool alle_starr = true;
    for (int j = 0; j < n_felder - 1; ++j)
        alle_starr = alle_starr && typ_von(j) == 0;
    if (alle_starr) {
        OliText(file, "%s", "Alle Zwischenauflagerachsen sind starr gelagert");
        return;
    }

    OliHeading(file, 2, "Zwischenauflager");
    // Which section each path takes: the approximation couples the floor with the girder of the
    // one support of a two-span floor, the section with its eccentricity term; the plate model
    // takes the girder's own section as a line offset by its eccentricity, and over two spans
    // without continuity adds half the girder's deflection, again of the section with the term.
    const bool zweifeld = n_felder == 2;
    const bool naeherung = cal_methode == 1;
    const bool plattenmodell = cal_methode == 0;
    for (int j = 0; j < n_felder - 1; ++j) {
        // A copy: the report changes no input or derived value of the record.
        Auflager a = j < auflager.size() ? auflager[j] : Auflager();
        a.cal_werte(false);
        OliHeading(file, 3, "Zwischenauflagerachse %d", j + 1);
        const bool erstes = j == 0 && zweifeld;
        auto schnitt_mit_exzentrizitaet = [&]() {
            if (erstes && naeherung)
                rechenquerschnitt(file, a, "Im N\x84herungsverfahren verwendet");
            else if (plattenmodell)
                // The plate model takes every girder with its eccentricity term (none at e_r = 0).
                rechenquerschnitt(file, a,
                                  durchlaufwirkung
                                      ? "Im Plattenmodell verwendet"
                                      : "Im Plattenmodell und f\x81r die Durchbiegung des Unterzugs "
                                        "(Einfeldtr\x84ger ohne Durchlaufwirkung) verwendet");
            else
                return;
            mitwirkung(file, a);
        };
        switch (a.typ) {
        case 0:
            OliText(file, "%s", "Starre Lagerung");
            break;
        case 1: {
            const int art = static_cast<int>(a.holzart), guete = static_cast<int>(a.holzguete);
            OliText(file, "Unterzug als Holzbalken %s %.0f/%.0f mm, Exzentrizit\x84t e\xCE\\r\xCEr = %.0lf mm",
                    mat_name(art, guete), gedruckt(a.b, 0), gedruckt(a.h, 0), gedruckt(a.e, 0));
            // The section without the eccentricity term, held in cm^2 and cm^4 and printed in
            // the millimetre units named; the plate model offsets the line by e_r.
            if (plattenmodell)
                OliText(file,
                        "Querschnittswerte (im Plattenmodell mit der Exzentrizit\x84t e\xCE\\r\xCEr verwendet): "
                        "E = %.0lf N/mm\xCE/2\xCEr, G = %.0lf N/mm\xCE/2\xCEr, A = b h = %.0lf mm\xCE/2\xCEr, "
                        "I = b h\xCE/3\xCEr/12 = %.0lf mm\xCE/4\xCEr",
                        gedruckt(a.E / 1000.0, 0), gedruckt(a.G / 1000.0, 0), gedruckt(a.A_holz * 100.0, 0),
                        gedruckt(a.I_holz * 1e4, 0));
            schnitt_mit_exzentrizitaet();
            // The self-weight takes the mean density, which is what the girder's mass used.
            if (a.masse_auto_holz)
                OliText(file,
                        "Masse aus Eigengewicht wird automatisch ber\x81" "cksichtigt "
                        "(\xCB\xCE\\mean\xCEr = %.0lf kg/m\xCE/3\xCEr)",
                        gedruckt(mittlere_rohdichte(art, guete), 0));
            zusatzmasse(file, a.masse_zusatz_holz);
            break;
        }
        case 2: {
            // The section in force under its name; a section without one says so.
            const QString name = a.stahl_profilname();
            std::string profil = name.isEmpty() ? std::string("(Querschnitt ohne Namen)") : Bericht_Text(name, NAME_CHARS);
            const char *guete = a.stahlguete == -99 ? "freies Material" : St_Guete_Name(a.stahlguete);
            OliText(file,
                    "Unterzug als Stahltr\x84ger %s, %s, Exzentrizit\x84t e\xCE\\r\xCEr = %.0lf mm, "
                    "\xCB\xCE\\k\xCEr = %.3lf t/m\xCE/3\xCEr",
                    profil.c_str(), guete ? guete : "", gedruckt(a.e_stahl, 0), gedruckt(a.dichte_stahl, 3));
            // The profile's own values (held in cm^2 and cm^4, printed in the millimetre units
            // named); the plate model takes them with the eccentricity as the line's offset, the
            // approximation the section below them.
            OliText(file,
                    "Profilwerte%s: E = %.0lf N/mm\xCE/2\xCEr, G = %.0lf N/mm\xCE/2\xCEr, A = %.0lf mm\xCE/2\xCEr, "
                    "I\xCE\\Profil\xCEr = %.0lf mm\xCE/4\xCEr",
                    plattenmodell ? " (im Plattenmodell mit der Exzentrizit\x84t e\xCE\\r\xCEr verwendet)" : "",
                    gedruckt(a.E_stahl, 0), gedruckt(a.G_stahl, 0), gedruckt(a.A_stahl * 100.0, 0),
                    gedruckt(a.I_stahl * 1e4, 0));
            schnitt_mit_exzentrizitaet();
            if (a.masse_auto_stahl)
                OliText(file, "%s", "Masse aus Eigengewicht wird automatisch ber\x81" "cksichtigt");
            zusatzmasse(file, a.masse_zusatz_stahl);
            break;
        }
        case 3: {
            std::string name = Bericht_Text(a.name, NAME_CHARS);
            OliText(file, "Unterzug %s (frei definiertes Material) mit \xCB\xCE\\k\xCEr = %.3lf t/m\xCE/3\xCEr",
                    name.c_str(), gedruckt(a.dichte_frei, 3));
            OliText(file,
                    "E = %.0lf N/mm\xCE/2\xCEr, G = %.0lf N/mm\xCE/2\xCEr, A = %.0lf mm\xCE/2\xCEr, I = %.0lf "
                    "mm\xCE/4\xCEr",
                    gedruckt(a.E_frei, 0), gedruckt(a.G_frei, 0), gedruckt(a.A_frei * 100.0, 0),
                    gedruckt(a.I_frei * 1e4, 0));
            zusatzmasse(file, a.masse_zusatz_frei);
            break;
        }
        case 4:
            OliText(file, "Bettung mit Federsteifigkeit mit k\xCE\\B\xCEr = %.3lf kN/m\xCE/2\xCEr",
                    gedruckt(a.federsteifigkeit, 3));
            zusatzmasse(file, a.masse_bettung);
            break;
        default:
            break;
        }
    }
}

void DECK61_DATA::print_eingabedaten(FILE *file)
{
    OliPlot_SetExtended(1);
    OLI_setFlags(file, 896);
    OLI_setLayout(file, 4115);
    position_schreiben(file);
    OliHeadings_Init(3, 2, 1);

    OliHeading(file, 1, "Eingabedaten");
    OliHeading(file, 2, "Allgemeine Einstellungen");
    if (nachweis == 0) {
        OliText(file, "%s", "Schwingungsnachweis nach DIN EN 1995-1-1, 7.3");
        // Figure 7.2's a and b carry its number: a is the acceleration and b the floor width.
        OliText(file,
                "Wert nach DIN EN 1995-1-1, 7.3.3, Bild 7.2: a\xCE\\7.2\xCEr = %.2lf mm/kN \x88 b\xCE\\7.2\xCEr = %.2lf",
                gedruckt(a_Bild72, 2), gedruckt(b_Bild72(a_Bild72), 2));
        OliText(file, "Modaler D\x84mpfungsgrad \xD3 = %.5lf", gedruckt(daempfung, 5));
    } else if (nachweis == 1) {
        OliText(file, "%s",
                "Schwingungsnachweis entsprechend der Konstruktions- und Bemessungsregeln aus "
                "dem Forschungsvorhaben");
        OliText(file, "%s",
                "Tarvel/Hummik/Rostan: \"Schwingungs- und D\x84mpfungsverhalten von Holz- und "
                "Holz-Beton-Verbunddecken\"");
        OliText(file, "%s", "TU M\x81nchen 2010");
        if (nutzung == 0)
            OliText(file,
                    "Decke zwischen unterschiedlichen Nutzungseinheiten \x88 \xCE" "bf\xCE\\grenz\xCEr\xCE" "b = %.0lf "
                    "Hz, w\xCE\\grenz\xCEr\xCE" "b = %.1lf mm, a\xCE\\grenz\xCEr\xCE" "b = %.2lf m/s\xFD",
                    gedruckt(f_grenz, 0), gedruckt(Durchbiegung_Grenze(*this), 1), gedruckt(a_grenz, 2));
        else if (nutzung == 1)
            OliText(file,
                    "Decke innerhalb einer Nutzungseinheit \x88 \xCE" "bf\xCE\\grenz\xCEr\xCE" "b = %.0lf Hz, "
                    "w\xCE\\grenz\xCEr\xCE" "b = %.1lf mm, a\xCE\\grenz\xCEr\xCE" "b = %.2lf m/s\xFD",
                    gedruckt(f_grenz, 0), gedruckt(Durchbiegung_Grenze(*this), 1), gedruckt(a_grenz, 2));
        OliText(file, "Modaler D\x84mpfungsgrad \xD3 = %.5lf", gedruckt(daempfung, 5));
    }
    const int n_felder = felder.size();
    if (n_felder > 1)
        OliText(file, "%s",
                durchlauf_beim_steifigkeitskriterium(*this)
                    ? "Durchlaufwirkung wird bei Steifigkeitskriterium ber\x81" "cksichtigt"
                    : "Durchlaufwirkung wird bei Steifigkeitskriterium nicht ber\x81" "cksichtigt");
    if (cal_methode == 0)
        OliText(file, "%s", "Numerische L\x94sung mittels Fourierreihenentwicklung");
    else if (cal_methode == 1)
        OliText(file, "%s", "Berechnung mittels N\x84herungsformeln nach DIN EN 1995-1-1, 7.3.3");

    OliHeading(file, 2, "Abmessungen");
    OliText(file, "Deckenbreite b = %.3lf m, %d Feld(er), %s", gedruckt(deckenbreite / 1000.0, 3), n_felder,
            Bericht_Lagerung(*this));
    OliTabelleColumn *spalten = nullptr;
    if (n_felder > 0) {
        OliTabelle_AllocColumns(4, &spalten);
        std::snprintf(spalten[0].title, sizeof spalten[0].title, "Feld");
        std::snprintf(spalten[0].unit, sizeof spalten[0].unit, "ZZ");
        spalten[0].width = 3;
        std::snprintf(spalten[1].title, sizeof spalten[1].title, "l");
        std::snprintf(spalten[1].unit, sizeof spalten[1].unit, "m");
        spalten[1].width = 7;
        spalten[1].decimals = 3;
        spalten[1].values = felder.constData();
        OliTabelle(file, 2, n_felder, spalten, nullptr, nullptr, 0, 0, nullptr, nullptr, 0,
                   nullptr);
    }

    print_auflager(file);

    OliHeading(file, 2, "St\x84ndige Einwirkungen");
    if (!einwirkungen.isEmpty())
        lasten_tabelle(file, einwirkungen);
    lasten_summe(file, *this);
    OliTabelle_AllocColumns(0, &spalten);

    OliHeading(file, 2, "Estrich");
    if (estrich) {
        std::string name;
        switch (estrich_art) {
        case 0: name = "Zementestrich"; break;
        case 1: name = "Anhydritestrich"; break;
        case 2: name = "Gussasphaltestrich"; break;
        case 3: name = Bericht_Text(estrich_name, NAME_CHARS); break;
        default: break;
        }
        OliText(file,
                "%.0lf mm %s, E = %.0lf N/mm\xCE/2\xCEr, g = %.3lf kN/m\xCE/2\xCEr, I\xCE\\Estrich\xCEr = %.0lf "
                "mm\xCE/4\xCEr/m  ",
                gedruckt(estrich_d, 0), name.c_str(), gedruckt(estrich_E, 0), gedruckt(estrich_eigengewicht(*this), 3),
                gedruckt(erg_I_estrich, 0));
        // N/mm^2 times mm^4/m is 1e-9 kNm^2/m.
        OliText(file, "\x88 EI\xCE\\Estrich\xCEr = %.3lf kNm\xCE/2\xCEr/m    ",
                gedruckt(estrich_E * erg_I_estrich / 1e9, 3));
        OliText(file, "%s Ber\x81" "cksichtigung der Steifigkeit auch in Querrichtung    ",
                mit_ohne(Plattenwirkung_quer(*this)));
    } else {
        OliText(file, "%s", "Estrich wird nicht ber\x81" "cksichtigt");
    }

    if (typ == 0) {
        OliHeading(file, 2, "Balkendecke");
        const double rho = rohdichte(holzart, holzguete);
        // A product whose name carries its dimensions (an I-joist "SJ LVL,HB 60/300") is not
        // given them a second time.
        char masse[64];
        std::snprintf(masse, sizeof masse, "%.0f/%.0f", gedruckt(balkenbreite, 0), gedruckt(balkenhoehe, 0));
        const std::string produkt = mat_name(holzart, holzguete);
        const bool masse_im_namen =
            produkt.size() > std::strlen(masse) && produkt.compare(produkt.size() - std::strlen(masse), std::string::npos, masse) == 0;
        if (masse_im_namen)
            OliText(file, "Balken %s, Abstand a\xCE\\r\xCEr = %s mm, \xCB\xCE\\k\xCEr = %.0lf kg/m\xCE/3\xCEr",
                    produkt.c_str(), mm_text(balkenabstand).c_str(), gedruckt(rho, 0));
        else if (Mat_hat_Belastungsrichtung(holzart))
            OliText(file,
                    "Balken %s %s \xCE" "b%.0f/%.0f mm\xCEr, Abstand a\xCE\\r\xCEr = %s mm, \xCB\xCE\\k\xCEr = %.0lf "
                    "kg/m\xCE/3\xCEr",
                    mat_name(holzart, holzguete), balkenrichtung == 4 ? "flachkant" : "hochkant",
                    gedruckt(balkenbreite, 0), gedruckt(balkenhoehe, 0), mm_text(balkenabstand).c_str(),
                    gedruckt(rho, 0));
        else
            OliText(file,
                    "Balken %s \xCE" "b%.0f/%.0f mm\xCEr, Abstand a\xCE\\r\xCEr = %s mm, \xCB\xCE\\k\xCEr = %.0lf "
                    "kg/m\xCE/3\xCEr",
                    mat_name(holzart, holzguete), gedruckt(balkenbreite, 0), gedruckt(balkenhoehe, 0),
                    mm_text(balkenabstand).c_str(), gedruckt(rho, 0));
        stegtraeger_ei_drucken(file, *this);
        stegschub_drucken(file, *this);
    } else if (typ == 1) {
        if (plattenart == 0) {
            OliHeading(file, 2, "Deckenplatte aus Brettsperrholz");
            const BSP_Typ *produkt = nullptr;
            if (matfrei) {
                produkt = &matfrei_bsp;
                std::string name = Bericht_Text_8bit(matfrei_bsp.name, NAME_CHARS);
                const char *aufbau = BSP_Aufbau_Text(produkt, decklagen, 1);
                aufbau_schreiben(file, name + " (benutzerdefiniert), Aufbau ", aufbau ? aufbau : "");
                lagen_e_drucken(file, produkt, std::string());
            } else {
                produkt = BSP_get_Typ(static_cast<unsigned>(bsp_hersteller), bsp_typ);
                const std::string hersteller = BSP_Hersteller_Name(static_cast<unsigned>(bsp_hersteller));
                const std::string name = BSP_Typ_Name(static_cast<unsigned>(bsp_hersteller), bsp_typ);
                const char *aufbau = produkt ? BSP_Aufbau_Text(produkt, decklagen, 1) : nullptr;
                aufbau_schreiben(file, produkt_bezeichnung(hersteller.c_str(), name.c_str()) + ", Aufbau ",
                                 aufbau ? aufbau : "");
                lagen_e_drucken(file, produkt, hersteller);
            }
            OliText(file, "Decklagen in %s, d = %.1lf mm", decklagen ? "y-Richtung" : "x-Richtung",
                    gedruckt(produkt ? produkt->dicke : 0.0, 1));
            OliText(file, "%s Ber\x81" "cksichtigung von Schubverformungen in x-Richtung ",
                    mit_ohne(schubverf_x));
            if (schubverf_x && produkt)
                schubnachgiebig_schreiben(file, produkt, decklagen ? 1 : 0, Laengstes_Feld(*this), "x");
            OliText(file, "%s Ber\x81" "cksichtigung von Schubverformungen in y-Richtung ",
                    mit_ohne(schubverf_y));
            if (schubverf_y && produkt)
                schubnachgiebig_schreiben(file, produkt, decklagen ? 0 : 1, bsp_spannweite_quer(*this), "y");
            // Poisson's ratio and the torsion percentage enter the deflection of a two-way plate in
            // both methods; the plate keeps its own build-up, and with it the percentage of its own
            // torsional stiffness, also when stiffnesses are given.
            if (Platte_zweiachsig(*this))
                OliText(file, "Querkontraktionszahl \xC7 = %.2lf, Drillsteifigkeit = %.1lf %%",
                        gedruckt(bsph_nue, 2), gedruckt(drillsteifigkeit, 1));
        } else if (plattenart == 1) {
            OliHeading(file, 2, "Deckenplatte aus Brettstapelholz");
            OliText(file, "%s, d = %.1lf mm", mat_name(holzart_bsth, holzguete_bsth), gedruckt(balkenhoehe, 1));
            if (Platte_zweiachsig(*this))
                OliText(file, "Querkontraktionszahl \xC7 = %.4lf, EI\xCE\\quer\xCEr / EI\xCE\\l\x84ngs\xCEr = %.4lf",
                        gedruckt(bsth_nue, 4), gedruckt(EI_verhaeltnis, 4));
            else
                OliText(file, "EI\xCE\\quer\xCEr / EI\xCE\\l\x84ngs\xCEr = %.4lf",
                        gedruckt(EI_verhaeltnis, 4));
            // Both methods scale the two-way board stack's own torsional stiffness by this
            // percentage (set on the cross-laminated page): without it the frequency cannot be
            // checked from the printout (given stiffnesses never replace a plate's own there).
            if (!Platte_einachsig(*this))
                OliText(file, "Drillsteifigkeit = %.1lf %% (orthotrop aus EI\xCE\\l\x84ngs\xCEr und EI\xCE\\quer\xCEr)",
                        gedruckt(drillsteifigkeit, 1));
        }
        if (plattenart == 0 || plattenart == 1)
            OliText(file, "Platte ist %s-achsig gespannt", Platte_einachsig(*this) ? "1" : "2");
    }

    if (grafik_drucken)
        print_grundriss(file);
}

void DECK61_DATA::print_grundriss(FILE *file)
{
    double L = 0;
    for (double l : felder)
        L += l;
    const double b = deckenbreite / 1000.0;
    // A size beyond the page (an older file) is drawn as large as the page allows; a size that
    // is no number still gives no scale.
    const double skizze_breite = graf_breite > GRUNDRISS_BREITE_MAX_CM ? GRUNDRISS_BREITE_MAX_CM : graf_breite;
    const double skizze_hoehe = graf_hoehe > GRUNDRISS_HOEHE_MAX_CM ? GRUNDRISS_HOEHE_MAX_CM : graf_hoehe;
    double t = grundriss_massstab(L, b, skizze_breite, skizze_hoehe, masstab_optimal != 0);
    // A width chain set further out for its text takes its room from the sketch's width.
    if (t > 0 && breitenkette_abstand(b, t) > 0.6)
        t = grundriss_massstab(L, b, skizze_breite - 0.6, skizze_hoehe, masstab_optimal != 0);
    if (!(t > 0))
        return;

    // The support numbers stand above the upper edge in rows (text 0.3 cm high, a digit about
    // 0.2 cm wide); the length chain runs above them.
    constexpr double NUMMER_ZIFFER = 0.2, NUMMER_ERSTE = 0.25, NUMMER_REIHE = 0.35;  // cm
    const int n_linien = std::max(0, static_cast<int>(felder.size()) - 1);
    std::vector<double> nummer_x(static_cast<size_t>(n_linien)), nummer_halb(static_cast<size_t>(n_linien));
    std::vector<double> linie_x(static_cast<size_t>(n_linien));
    {
        double x = 0;
        for (int i = 0; i < n_linien; ++i) {
            x += felder[i];
            linie_x[i] = x;
            nummer_x[i] = x * t;
            nummer_halb[i] = 0.5 * NUMMER_ZIFFER * static_cast<double>(std::to_string(i + 1).size());
        }
    }
    const std::vector<int> reihe = nummern_reihen(nummer_x, nummer_halb, L * t);
    int reihen = 0;
    for (int r : reihe)
        reihen = std::max(reihen, r + 1);
    const double oben = reihen * NUMMER_REIHE;  // cm the length chain moves up for the numbers

    const double unten = spannkette_abstand(felder, t);  // cm
    const double rechts = breitenkette_abstand(b, t);    // cm (1.2 again at the smaller scale)
    // The key of the support kinds below the plan stays on the plan's page.
    const double legende = n_linien > 0 ? 0.6 : 0.0;  // cm
    OLI_reserveSpaceCM(file, static_cast<float>(t * (b + (0.9 + oben) / t + unten / t) + GRUNDRISS_UEBERSCHRIFT_CM +
                                                legende));
    // A beam floor's plan draws the floor's own beams: the heading counts them, so that they are
    // told apart from the plate model's ten and from the beams that carry the point load.
    const double balken_w = balkenbreite / 1000.0, balken_e = balkenabstand / 1000.0;
    const int plan_balken = typ == 0 ? grundriss_balken(b, balken_w, balken_e) : 0;
    char balken_text[64] = "";
    if (typ == 0)
        std::snprintf(balken_text, sizeof balken_text, ", gezeichnet: %d Balken der Decke", plan_balken);
    OliHeading(file, 2, "\xCE" "bGrundriss Ma\xE1stab 1:%2.0lf\xCEr%s", 100.0 / t, balken_text);
    OliPlot_Header1(file, -0.6 / t, -unten / t, L + (0.6 + rechts) / t, b + (0.9 + oben) / t, t, 0, nullptr);
    OliPlot_SetDimStyle(8);
    OliPlot_Raw(" 6 %lf\n", 0.02);

    OliPlot_FillColor(0, 0, 0);
    OliPlot_FillPattern(42);
    OliPlot_LineColor(228, 175, 52);
    rechteck(0, 0, L, b);
    OliPlot_FillPattern(44);

    if (typ == 0) {
        const double w = balken_w;
        const double e = balken_e;
        OliPlot_LineColor(235, 163, 93);
        // Beams at the spacing from y = 0 (as grundriss_balken counts them); a spacing that is no
        // positive number draws none of the inner beams (instead of drawing forever).
        if (w > 0 && e > 0) {
            int n = 0;
            for (double y = 0; b - w > y && n < GRUNDRISS_BALKEN_MAX; y += e, ++n) {
                rechteck(0, y, L, y + w);
                OliPlot_Line(0, y, L, y);
                OliPlot_Line(0, y + w, L, y + w);
            }
        }
        rechteck(0, b - w, L, b);
        OliPlot_Line(0, b - w, L, b - w);
        OliPlot_Line(0, b, L, b);
        rechteck(0, 0, w, b);
        OliPlot_Line(w, 0, w, b);
        rechteck(L - w, 0, L, b);
        OliPlot_Line(L - w, 0, L - w, b);
    }

    // The axes are green as in the window, set in from the corner so that they neither cover the
    // outline nor touch a dimension line: x along the spans, y across from the edge at the top. On
    // a floor that is narrow on paper they are set in less and drawn shorter, so that they stay
    // inside it. They stay within the first span, clear of the first support line.
    const double erstes = felder.isEmpty() ? L : felder[0];
    const double rand_x = std::fmin(0.6, 0.25 * erstes * t), rand_y = std::fmin(0.6, 0.25 * b * t);  // cm
    const double achse = std::fmin(1.1, std::fmin(erstes * t - 2 * rand_x, b * t - 2 * rand_y));   // cm
    // The labels stand on a blank ground, so that no beam edge or hatching runs through them. The
    // grounds are laid before the outline and the support lines are drawn: where the first span is
    // short on paper a ground may reach over support line 1, which stays drawn over it.
    const double x0 = rand_x / t, y0 = b - rand_y / t, e = achse / t, f = 0.2 * e;
    const double schrift = achse > 0.75 ? achse / 4 : 0.1875;  // label height, cm
    const double gw = 0.45 * schrift / t, gh = 0.6 * schrift / t;  // half the ground, m
    auto grund = [&](double mx, double my) { rechteck(mx - gw, my - gh, mx + gw, my + gh); };
    OliPlot_FillPattern(0);
    grund(x0 - 1.5 * f, y0 - e);  // "y" beside the tip of the arrow across the spans
    grund(x0 + e, y0 + 1.5 * f);  // "x" above the tip of the arrow along them
    OliPlot_FillPattern(44);

    PtrArr *breite = PtrArr_new(10), *zweite = PtrArr_new(10);
    PtrArr *laenge = PtrArr_new(10), *spannweiten = PtrArr_new(10);
    OliDimChain_AddPoint(breite, 0, 0);
    OliDimChain_AddPoint(breite, 0, b);
    OliDimChain_AddPoint(zweite, 0, 0);
    OliDimChain_AddPoint(zweite, 0, b);
    OliDimChain_AddPoint(laenge, 0, 0);
    OliDimChain_AddPoint(laenge, L, b);
    OliDimChain_AddPoint(spannweiten, 0, 0);
    OliDimChain_AddPoint(spannweiten, L, b);
    const double ux[4] = {0, 0, L, L}, uy[4] = {0, b, b, 0};
    OliPlot_Polyline(4, ux, uy);
    // Intermediate support lines by their kind (colour, a bedding dashed), each numbered above
    // the upper edge over its line in the kind's colour; the key below the plan names the kinds.
    for (int i = 0; i < n_linien; ++i) {
        const Auflager_Art art = auflager_art(i < auflager.size() ? auflager[i].typ : 0);
        OliDimChain_AddPoint(spannweiten, linie_x[i], 0);
        OliPlot_LineColor(art.r, art.g, art.b);
        OliPlot_Raw(" 6 %lf\n", 0.05);
        if (art.strich)
            OliPlot_DashPattern(art.strich);
        OliPlot_Line(linie_x[i], 0, linie_x[i], b);
        if (art.strich)
            OliPlot_DashPattern(0);
        char nummer[16];
        std::snprintf(nummer, sizeof nummer, "%d", i + 1);
        OliPlot_TextCentred(nummer_x[i] / t, b + (NUMMER_ERSTE + NUMMER_REIHE * reihe[i]) / t, nummer);
    }
    OliPlot_Raw(" 6 %lf\n", 0.02);
    OliPlot_LineColor(0, 0, 0);
    OliDimChain_Draw(laenge, "m", 2, b + (0.3 + oben) / t, 0.1, -1, 0);
    OliDimChain_Draw(breite, "m", 3, L + rechts / t, 0.1, -1, 0);
    OliPlot_Raw(" 6 %lf\n", 0.04);
    OliDimChain_Draw(spannweiten, "m", 2, -unten / t, 0.1, -1, 0);
    for (PtrArr *kette : {breite, zweite, laenge, spannweiten}) {
        if (kette) {
            for (int i = 0; i < kette->count; ++i)
                std::free(kette->items[i]);
            kette->count = 0;
            PtrArr_delete(kette);
        }
    }

    // The sketch opens no group of its own, so it closes none either.
    OliPlot_FillColor(200, 0, 0);
    OliPlot_LineColor(0, 128, 0);
    OliPlot_FillColor(0, 100, 20);
    OliPlot_AxisCross(x0, y0, "y", "x", achse, -PI / 2);
    OliPlot_FillColor(0, 0, 0);
    OliPlot_Raw("%s", " -1\n");
    grundriss_legende(file, *this);
}
