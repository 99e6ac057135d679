// Results chapter of the verification report, the overall verdict and the two report slots.

#include <QMessageBox>
#include <QString>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "floor/deck61_data.h"
#include "floor/startup.h"
#include "floor/wketext.h"
#include "output/oliplot.h"
#include "output/olitext.h"
#include "output/report/bericht.h"
#include "platform/oli_view.h"
#include "platform/wke_textfile.h"

namespace {

int verdicts_off = 0;
Bericht_Uebergabe uebergabe_view = Quick_OLI_View;
Bericht_Uebergabe uebergabe_print = Quick_OLI_Print;

void warnung_box(const char *title, const char *text)
{
    QMessageBox::warning(nullptr, QString::fromLatin1(title), QString::fromLatin1(text),
                         QMessageBox::Ok);
}

Bericht_Warnung warnung = warnung_box;

// The velocity the calculation stores for a floor whose fundamental frequency is above 40 Hz.
constexpr double V_UEBER_40_HZ = 999;

const char *blank_or(const char *text) { return verdicts_off ? " " : text; }

}  // namespace

std::string Bericht_Text_8bit(const char *text, int max_chars)
{
    std::string out;
    for (int i = 0; text && text[i] && i < max_chars; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F)
            c = ' ';
        else if (c == 0xCE)  // the markup escape: shown as the cross it would be on screen
            c = '+';
        out += static_cast<char>(c);
    }
    return out;
}

std::string Bericht_Text(const QString &text, int max_chars)
{
    char *bytes = QString_to_WKEText(text);
    std::string out = Bericht_Text_8bit(bytes, max_chars);
    delete[] bytes;
    return out;
}

void set_verdicts_off(int off) { verdicts_off = off; }

const char *Bericht_Erfuellt()
{
    static char buffer[80];
    std::snprintf(buffer, sizeof buffer, "\xCE{C %d 0 0 255}\xCEHKriterium erf\x81llt!\xCE{C %d}", 1, 768);
    return blank_or(buffer);
}

const char *Bericht_Nicht_Erfuellt()
{
    static char buffer[80];
    std::snprintf(buffer, sizeof buffer, "\xCE{C %d 255 0 0}\xCEHKriterium nicht erf\x81llt!!!\xCE{C %d}", 1,
                  768);
    return blank_or(buffer);
}

const char *Bericht_Nicht_Relevant()
{
    static char buffer[100];
    std::snprintf(buffer, sizeof buffer,
                  "\xCE{C %d 255 0 0}\xCE{C %d}\xCEHKriterium nicht erf\x81llt (nicht relevant)\xCE{C %d}", 1,
                  768, 768);
    return blank_or(buffer);
}

const char *Bericht_Farbe_Rot()
{
    static char buffer[32];
    std::snprintf(buffer, sizeof buffer, "\xCE{C %d 255 0 0}", 1);
    return blank_or(buffer);
}

const char *Bericht_Farbe_Gruen()
{
    static char buffer[32];
    std::snprintf(buffer, sizeof buffer, "\xCE{C %d 0 128 0}", 1);
    return blank_or(buffer);
}

const char *Bericht_Farbe_Blau()
{
    static char buffer[32];
    std::snprintf(buffer, sizeof buffer, "\xCE{C %d 0 0 255}", 1);
    return blank_or(buffer);
}

const char *Bericht_Farbe_Standard()
{
    static char buffer[32];
    std::snprintf(buffer, sizeof buffer, "\xCE{C %d}", 768);
    return blank_or(buffer);
}

const char *Bericht_Marke_Rot()
{
    static char buffer[64];
    std::snprintf(buffer, sizeof buffer, "\xCE{C %d 255 0 0}\xCEH!!\xCE{C %d}", 1, 768);
    return blank_or(buffer);
}

const char *Bericht_Marke_Gruen()
{
    static char buffer[64];
    std::snprintf(buffer, sizeof buffer, "\xCE{C %d 0 128 0}\xCEH!!\xCE{C %d}", 1, 768);
    return blank_or(buffer);
}

const char *Bericht_Marke_Text(const char *text)
{
    static char buffer[300];
    if (verdicts_off)
        return " ";
    if (!text || std::strlen(text) > 200)
        return Bericht_Nicht_Erfuellt();
    char rot[32], standard[32];
    std::snprintf(rot, sizeof rot, "\xCE{C %d 255 0 0}", 1);
    std::snprintf(standard, sizeof standard, "\xCE{C %d}", 768);
    std::snprintf(buffer, sizeof buffer, "%s\xCEH%s !!%s", rot, text, standard);
    return buffer;
}

const char *Bericht_Relation_Kleiner(double a, double b)
{
    if (b - 0.001 > a)
        return "<";
    if (a > b + 0.001)
        return verdicts_off ? " " : "\xCEH>\xCEr";
    return "=";
}

const char *Bericht_Relation_Groesser(double a, double b)
{
    if (a > b + 0.001)
        return ">";
    if (a < b - 0.001)
        return verdicts_off ? " " : "\xCEH<\xCEr";
    return "=";
}

void Bericht_Set_Uebergabe(Bericht_Uebergabe view, Bericht_Uebergabe print)
{
    uebergabe_view = view ? view : Quick_OLI_View;
    uebergabe_print = print ? print : Quick_OLI_Print;
}

void Bericht_Set_Warnung(Bericht_Warnung warn) { warnung = warn ? warn : warnung_box; }

void Bericht_Reset()
{
    verdicts_off = 0;
    uebergabe_view = Quick_OLI_View;
    uebergabe_print = Quick_OLI_Print;
    warnung = warnung_box;
}

// Every criterion is met only by a comparison that holds: a value that could not be computed
// (NaN) fails it.

int DECK61_DATA::print_steifigkeitskriterium(FILE *file, const char *name, int relevant)
{
    OliHeading(file, 2, "Steifigkeitskriterium");
    if (ausfuehrlich) {
        if (cal_methode == 1)
            OliText(file, "b\xCE\\ef\xCEr = %.3lf m", erg_b_ef);
        else if (cal_methode == 0)
            OliText(file, "x\xCE\\max F\xCEr = %.3lf m, x\xCE\\max w\xCEr = %.3lf m \x88 w\xCE\\max\xCEr = %.3lf mm",
                    erg_x_F / 100.0, erg_x_w / 100.0, erg_w_max);
    }
    if (a_Bild72 >= w) {
        OliText(file, "%s = %.2lf mm \xF3 w\xCE\\grenz\xCEr = %.1lf mm \x88 %s", name, w, a_Bild72,
                Bericht_Erfuellt());
        return 1;
    }
    OliText(file, "%s = %.2lf mm > w\xCE\\grenz\xCEr = %.1lf mm \x88 %s", name, w, a_Bild72,
            relevant ? Bericht_Nicht_Erfuellt() : Bericht_Nicht_Relevant());
    return 0;
}

int DECK61_DATA::print_einheitsimpulsgeschwindigkeit(FILE *file, int relevant)
{
    OliHeading(file, 2, "Einheitsimpulsgeschwindigkeit");
    if (ausfuehrlich)
        OliText(file, "n\xCE\\40\xCEr = %.4lf", n40);
    if (v == V_UEBER_40_HZ) {
        // The calculation marks a floor without modes below 40 Hz: the unit impulse velocity
        // does not govern, and the marker is no velocity to compare.
        OliText(file, "f\xCE\\e\xCEr = %.3lf Hz > 40 Hz \x88 Einheitsimpulsgeschwindigkeit nicht ma\xE1gebend \x88 %s",
                f, Bericht_Erfuellt());
        return 1;
    }
    if (v_grenz >= v) {
        OliText(file, "v = %.3lf mm/s \xF3 v\xCE\\grenz\xCEr = %.3lf mm/s \x88 %s", v * 1000.0,
                v_grenz * 1000.0, Bericht_Erfuellt());
        return 1;
    }
    OliText(file, "v = %.3lf mm/s > v\xCE\\grenz\xCEr = %.3lf mm/s \x88 %s", v * 1000.0, v_grenz * 1000.0,
            relevant ? Bericht_Nicht_Erfuellt() : Bericht_Nicht_Relevant());
    return 0;
}

int DECK61_DATA::print_beschleunigung(FILE *file, int relevant)
{
    OliHeading(file, 2, "Beschleunigung/Resonanz");
    if (a_grenz >= a) {
        if (a < 0.3)
            OliText(file, "a = %.4lf m/s\xFD < 0.3 m/s\xFD \x88 Wohlbefinden", a);
        else
            OliText(file, "a = %.4lf m/s\xFD > 0.3 m/s\xFD \x88 Sp\x81rbar, nicht st\x94rend", a);
        return 1;
    }
    OliText(file, "a = %.4lf m/s\xFD \xF3 a > %.4lf m/s\xFD \x88 %s", a, a_grenz,
            relevant ? Bericht_Nicht_Erfuellt() : Bericht_Nicht_Relevant());
    return 0;
}

int DECK61_DATA::print_fersenauftritt(FILE *file, int relevant)
{
    OliHeading(file, 2, "Fersenauftritt");
    if (!(v_ferse <= v_ferse_grenz)) {
        OliText(file, "v = %.3lf mm/s > v\xCE\\grenz\xCEr = %.3lf mm/s \x88 %s", v_ferse * 1000.0,
                v_ferse_grenz * 1000.0,
                relevant ? Bericht_Nicht_Erfuellt() : Bericht_Nicht_Relevant());
        return 0;
    }
    OliText(file, "v = %.3lf mm/s \xF3 v\xCE\\grenz\xCEr = %.3lf mm/s \x88 %s", v_ferse * 1000.0,
            v_ferse_grenz * 1000.0, Bericht_Erfuellt());
    OliHeading(file, 2, "Beschleunigung/Resonanz");
    if (a < 0.3)
        OliText(file, "a = %.6lf m/s\xFD < 0.3 m/s\xFD \x88 Wohlbefinden", a);
    else
        OliText(file, "a = %.6lf m/s\xFD > 0.3 m/s\xFD \x88 Sp\x81rbar, nicht st\x94rend", a);
    return 1;
}

int DECK61_DATA::print_ergebnisse(FILE *file)
{
    OliPlot_SetExtended(1);
    OliHeading(file, 1, "Ergebnisse");
    OliHeading(file, 2, "Eigenfrequenz");
    if (EI_direkt)
        OliText(file, "%s", "\xCE" "bAchtung! Alle Steifigkeiten wurden benutzerdefinert vorgegeben!\xCEr");
    if (ausfuehrlich) {
        if (cal_methode == 1) {
            if (!EI_direkt)
                OliText(file,
                        "E\xCE\\l\x84ngs\xCEr = %.0lf N/mm\xFD, I\xCE\\l\x84ngs\xCEr = %.0lf mm\xCE/4\xCEr, E\xCE\\quer\xCEr = "
                        "%.0lf N/mm\xFD, I\xCE\\quer\xCEr = %.0lf mm\xCE/4\xCEr",
                        erg_E, erg_I * 1000.0, erg_E_q, erg_I_q * 1000.0);
            if (erg_EI_q > 0.00001 || erg_EI > 0.00001)
                OliText(file, "EI\xCE\\l\x84ngs\xCEr = %.6lf MNm\xFD/m, EI\xCE\\quer\xCEr = %.6lf MNm\xFD/m", erg_EI,
                        erg_EI_q);
            OliText(file,
                    "k\xCE\\f\xCEr = %.3lf, b\xCE\\ef\xCEr = %.3lf, \xBA = %.3lf \x88 f(\xBA) = %.3lf, m = %.1lf "
                    "kG/m\xCE/2\xCEr",
                    erg_k_f, erg_b_ef, erg_r, erg_k_zweiachsig, erg_m);
            if (felder.size() == 2 && !auflager.isEmpty() && auflager[0].typ != 0) {
                const Auflager &u = auflager[0];
                if (u.typ == 4)
                    OliText(file,
                            "k\xCE\\uz\xCEr = %.3lf kN/m\xCE/2\xCEr, m\xCE\\pl\xCEr = %.3lf kG/m\xCE/2\xCEr, m\xCE\\uz\xCEr = "
                            "%.3lf kG/m, f\xCE\\uz\xCEr = %.3lf Hz",
                            u.federsteifigkeit, u.q_r * 1000.0, u.m_r * 1000.0, u.f_unterzug);
                else
                    OliText(file,
                            "EI\xCE\\uz\xCEr = %.3lf kNm\xCE/2\xCEr, m\xCE\\pl\xCEr = %.3lf kG/m\xCE/2\xCEr, m\xCE\\uz\xCEr = "
                            "%.3lf kG/m, f\xCE\\uz\xCEr = %.3lf Hz",
                            u.EI_r, u.q_r * 1000.0, u.m_r * 1000.0, u.f_unterzug);
            }
        } else if (cal_methode == 0) {
            OliText(file, "EI\xCE\\l\x84ngs\xCEr = %.6lf MNm\xFD/m, EI\xCE\\quer\xCEr = %.6lf MNm\xFD/m, m = %.1lf kG/m\xCE/2\xCEr",
                    erg_EI / 1e12, erg_EI_q / 1e12, erg_m);
        }
    }

    if (nachweis == 0) {
        if (!(f >= f_grenz)) {
            OliText(file, "f\xCE\\e\xCEr = %.3lf Hz < f\xCE\\min\xCEr = %.0lf Hz \x88 Besondere Untersuchung ", f,
                    f_grenz);
            if (ausfuehrlich) {
                print_steifigkeitskriterium(file, "w(1kN)", 0);
                print_einheitsimpulsgeschwindigkeit(file, 0);
            }
            if (print_fersenauftritt(file, 1))
                return 1;
            return print_beschleunigung(file, 1);
        }
        OliText(file, "f\xCE\\e\xCEr = %.3lf Hz \xF2 f\xCE\\e\xCEr = %.0lf Hz \x88 %s", f, f_grenz,
                Bericht_Erfuellt());
        if (ausfuehrlich) {
            print_einheitsimpulsgeschwindigkeit(file, 0);
            if (!print_fersenauftritt(file, 0))
                print_beschleunigung(file, 0);
        }
        if (print_steifigkeitskriterium(file, "w(1kN)", 1))
            return print_einheitsimpulsgeschwindigkeit(file, 1);
        return 0;
    }

    if (nachweis == 1) {
        if (f >= f_grenz) {
            OliText(file, "f\xCE\\e\xCEr = %.3lf Hz \xF2 f\xCE\\e\xCEr = %.0lf Hz \x88 %s", f, f_grenz,
                    Bericht_Erfuellt());
        } else {
            OliText(file, "f\xCE\\e\xCEr = %.3lf Hz < f\xCE\\min\xCEr = %.0lf Hz \x88 Genauere Untersuchung", f,
                    f_grenz);
            if (!(f >= 4.5)) {
                OliText(file, "f\xCE\\e\xCEr = %.3lf Hz < f\xCE\\e\xCEr = 4.5 Hz", f);
                return 0;
            }
            if (!(a <= a_grenz)) {
                OliText(file,
                        "f\xCE\\e\xCEr = %.3lf Hz \xF2 f\xCE\\min\xCEr = 4.5 Hz und\na = %.5lf m/s\xFD > "
                        "a\xCE\\grenz\xCEr = %.2lf m/s\xFD \x88 %s",
                        f, a, a_grenz, Bericht_Nicht_Erfuellt());
                return 0;
            }
            OliText(file,
                    "f\xCE\\e\xCEr = %.3lf Hz \xF2 f\xCE\\min\xCEr = 4.5 Hz und\na = %.5lf m/s\xFD \xF3 "
                    "a\xCE\\grenz\xCEr = %.2lf m/s\xFD \x88 %s",
                    f, a, a_grenz, Bericht_Erfuellt());
        }
        if (!print_steifigkeitskriterium(file, "w(2kN)", 1))
            return 0;
        OliHeading(file, 2, "Konstruktive Anforderungen");
        OliText(file, "%s", "Schwimmende Lagerung des Estrichs ist unbedingt erforderlich!");
        if (ausfuehrlich) {
            OliText(file, "%s", "Nach [Tarvel/Hummik/Rostan], TU M\x81nchen 2010 gilt:");
            OliText(file, "%s",
                    "Nassestriche sind aufgrund ihrer h\x94heren Masse und h\x94heren Steifigkeit "
                    "gegen\x81" "ber ");
            OliText(file, "%s",
                    "Trockenestrichen g\x81nstiger zu bewerten, was das Schwingungsverhalten der "
                    "Decken betrifft.");
            OliText(file, "%s", "Eine (m\x94glichst schwere) Sch\x81ttung verbessert das Schwingungsverhalten.");
            OliText(file, "%s",
                    "Je schwerer die Sch\x81ttung, desto gr\x94\xE1" "er die Verbesserung der subjektiven "
                    "Bewertung. Als");
            OliText(file, "%s",
                    "schwere Sch\x81ttung werden Sch\x81ttungen mit einem Fl\x84" "chengewicht von mindestens "
                    "60 kg/m\xFD bezeichnet.");
        }
        return 1;
    }
    return 0;
}

namespace {

// Writes the whole report into a temporary file beside path and puts it in place of path.
// 0 when the list is complete at path; -1 when the temporary file cannot be created, -2 when
// it cannot be put in place (path then stays as it was).
int bericht_schreiben(DECK61_DATA &daten, const char *path)
{
    std::string temp = std::string(path) + ".tmp";
    FILE *file = WKEOpenTextFile(temp.c_str(), "w");
    if (!file)
        return -1;
    daten.print_eingabedaten(file);
    int erfuellt = daten.print_ergebnisse(file);
    OliTextLarge(file, "%s", erfuellt == 1 ? "Nachweis erf\x81llt!" : "Nachweis nicht erf\x81llt!");
    OliHeadings_CloseBookmarks(file);
    OliPlot_PushFile(nullptr);  // the drawing writer must not keep the closed list
    bool ok = std::ferror(file) == 0;
    ok = std::fclose(file) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), path) != 0) {
        std::remove(temp.c_str());
        return -2;
    }
    return 0;
}

void bericht_uebergeben(DECK61_DATA &daten, Bericht_Uebergabe uebergabe)
{
    if (bericht_schreiben(daten, oli_datei) != 0) {
        warnung("ABBRUCH", "Die Druckliste kann nicht erzeugt werden!");
        return;
    }
    uebergabe(bauteilkennung, oli_datei);
}

}  // namespace

int DECK61_DATA::print_oli(int *errors)
{
    if (errors)
        *errors = 0;
    bericht_schreiben(*this, oli_datei);
    return 0;
}

void DECK61_DATA::Print_OliView() { bericht_uebergeben(*this, uebergabe_view); }
void DECK61_DATA::Print_OliPrint() { bericht_uebergeben(*this, uebergabe_print); }
