// The EN 1995 printout of the active national-annex set.

#include "nad/sheets/nadprint.h"

#include "materials/matfaktoren.h"
#include "materials/materialtyp.h"
#include "nad/nadec5.h"
#include "nad/nadset.h"
#include "nad/sheets/nadprint_util.h"
#include "nad/sheets/nadsheet_ec5.h"
#include "platform/oli_layout.h"

// Symbols with the output list's subscript markup.
#define KCR "k\xCE\\cr\xCEr"
#define GAMMA_M "\xC0\xCE\\M\xCEr"
#define W_INST "w\xCE\\inst\xCEr"
#define W_NETFIN "w\xCE\\net,fin\xCEr"

namespace {

// The crack-factor box: the rule and the values the shear check takes (the set's own k_cr, as
// the material functions read them; any rule but the annex's grade rule is the two-value form).
// The two-value form is written with or without a blank before the symbol, as the two places
// that print it have always done.
void crack_factor_box(FILE *f, const NAD_EC5_Parameters *p, bool leading_blank)
{
    std::fprintf(f, "#SHOWTABLE\n0 1 2\n");
    std::fprintf(f, " Rissfaktor\n");
    std::fprintf(f, " Rissfaktor " KCR " zur Festlegung der effektiven Querschnittsbreite\n");
    std::fprintf(f, " bei der Ermittlung der Schubspannungen aus Querkraft\n");
    std::fprintf(f, "0 0 -1 -1 0\n");
    const std::string solid = NAD_Num(p->kcr_solid_glulam, "%.2f");
    const std::string other = NAD_Num(p->kcr_other, "%.2f");
    if (p->kcr_rule != 2) {
        const char *lead = leading_blank ? " " : "";
        std::fprintf(f, "%s" KCR " = %-4s   f\x81r Voll- und Brettschichtholz\n", lead, solid.c_str());
        std::fprintf(f, "%s" KCR " = %-4s   sonst                         \n", lead, other.c_str());
    } else {
        std::fprintf(f, " " KCR " = 2.0/fv,k   f\x81r Nadelholz\n");
        std::fprintf(f, " " KCR " = %-4s       f\x81r Laubholz\n", solid.c_str());
        std::fprintf(f, " " KCR " = 2.5/fv,k   f\x81r Brettschichtholz\n");
        std::fprintf(f, " " KCR " = %-4s       sonst\n", other.c_str());
    }
    std::fprintf(f, "#END_OF_TEXT\n");
}

// k_mod and k_def of solid timber (C24) as the design takes them; service class 1..3.
std::string design_kmod(int duration, int service_class)
{
    double k = 0;
    if (!Mat_kmod(MAT_NADELHOLZ, 5, service_class, duration, &k, nullptr)) return "-";
    return NAD_Num(k, "%.2f");
}

std::string design_kdef(int service_class)
{
    double k = 0;
    if (!Mat_kdef(MAT_NADELHOLZ, 5, service_class, &k)) return "-";
    return NAD_Num(k, "%.2f");
}

void gamma_row(FILE *f, double value, const char *name)
{
    std::fprintf(f, "              " GAMMA_M " = %s                     %s\n", NAD_Num(value, "%.2lf").c_str(), name);
}

// A row whose value is one of two texts; the row text is split around the value.
void switch_row(FILE *f, const char *before, const char *after, int on, const char *set_text, const char *clear_text)
{
    std::fprintf(f, "%s%s%s", before, on ? set_text : clear_text, after);
}

}  // namespace

void Print_NAD_EC5(FILE *f)
{
    const NAD_EC5_Parameters *p = Get_NAD_EC5_Parameters();
    if (!p || !f) return;
    Set_NAD_EC5_Visibility();
    bool shown[9];
    for (int i = 0; i < 9; ++i) shown[i] = NAD_EC5_Visible(i) != 0;
    const char *name = Get_Active_NAD_Name();
    if (!name) name = "";

    OLI_setFlags(f, 896);
    OLI_setMarginsCM(f, 1, 0.0f, 0.0f);
    OLI_reserveSpaceCM(f, 6.0f);

    bool any_title = false;
    for (int i = 0; i <= 7; ++i) any_title = any_title || shown[i];
    if (any_title) {
        std::fprintf(f, "#SHOWTABLE\n1 3 0\n");
        std::fprintf(f, " Ausgew\x84hlte Nachweisparameter des nationalen Anhangs\n");
        std::fprintf(f, " %s\n", name);
        std::fprintf(f, " \n");
        // A set of the standard's recommended values does not claim the German annex.
        std::fprintf(f, p->national_annex ? " DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n"
                                          : " EN 1995-1-1 und EN 1995-1-2 (EC5)\n");
        std::fprintf(f, "0 0 0 0 0\n");
        OLI_setYPositionCM(f, 1, -0.5f);
        if (shown[0]) OLI_storeYPosition(f, 4);
    }

    if (shown[1]) {
        std::fprintf(f, "#SHOWTABLE\n0 1 0\n");
        std::fprintf(f, " Materialsicherheitsbeiwerte\n");
        std::fprintf(f, "1 0 -1 -1 2\n 27 45\n");
        std::fprintf(f, " Bemessungssituation         Holzart            Wert\n");
        std::fprintf(f, " st\x84ndig und vor\x81" "bergehend   Vollholz           %s\n", NAD_Num(p->gamma_M_solid, "%.2f").c_str());
        std::fprintf(f, "                             Brettschichtholz   %s\n", NAD_Num(p->gamma_M_glulam, "%.2f").c_str());
        std::fprintf(f, " au\xE1" "ergew\x94hnlich             alle Arten         %s\n", NAD_Num(p->gamma_M_accidental, "%.2f").c_str());
        std::fprintf(f, " Brandschutz                 alle Arten         %s\n", NAD_Num(p->gamma_M_fire, "%.2f").c_str());
        std::fprintf(f, "#END_OF_TEXT\n");
        if (shown[0]) {
            OLI_restoreYPosition(f, 4);
            OLI_setMarginsCM(f, 1, 11.0f, 0.0f);
        }
    }

    static const char *const durations[5] = {" st\x84ndig    ", " lange      ", " mittel     ", " kurz       ",
                                             " sehr kurz  "};
    if (shown[2]) {
        std::fprintf(f, "#SHOWTABLE\n0 1 0\n");
        std::fprintf(f, " Modifikationsbeiwerte\n");
        std::fprintf(f, "2 0 -1 -1 1\n 10\n");
        std::fprintf(f, "            Nutzungsklasse\n");
        std::fprintf(f, " KLED        1     2     3\n");
        // The values the design takes: the material functions use EN 1995-1-1 Table 3.1 itself
        // (k_mod is no nationally determined parameter), never the rows stored in the set.
        for (int r = 0; r < 5; ++r)
            std::fprintf(f, "%s%s  %s  %s\n", durations[r], design_kmod(r, 1).c_str(), design_kmod(r, 2).c_str(),
                         design_kmod(r, 3).c_str());
        std::fprintf(f, "#END_OF_TEXT\n");
    }

    if (shown[3]) {
        std::fprintf(f, "#SHOWTABLE\n0 1 0\n");
        std::fprintf(f, " Verformungsbeiwerte\n");
        std::fprintf(f, "2 0 -1 -1 1\n 10\n");
        std::fprintf(f, "            Nutzungsklasse\n");
        // k_def does not depend on a load duration: no class header over its row. The values are
        // those of EN 1995-1-1 Table 3.2 that the design takes, as for k_mod.
        std::fprintf(f, "             1     2     3\n");
        std::fprintf(f, " k\xCE\\" "def\xCEr =     %s  %s  %s\n", design_kdef(1).c_str(), design_kdef(2).c_str(),
                     design_kdef(3).c_str());
        std::fprintf(f, "#END_OF_TEXT\n");
    }

    // No check of this library takes the deflection limits of the set: they are not printed as
    // values in force. The column beside the material table still ends here.
    if (shown[4] && shown[0]) {
        OLI_setMarginsCM(f, 1, 0.0f, 0.0f);
        OLI_setYPositionCM(f, 1, -6.2f);
    }

    if (shown[5]) crack_factor_box(f, p, false);

    if (shown[8]) {
        std::fprintf(f, "#SHOWTABLE\n0 2 0\n");
        std::fprintf(f, " Abminderungsfaktor zum Nachweis der Torsionsspannungen:\n");
        std::fprintf(f, " k\xCE\\shape\xCEr = 1 + %s h/b, jedoch maximal %s\n", NAD_Num(p->kshape_factor, "%.2f").c_str(),
                     NAD_Num(p->kshape_max, "%.2f").c_str());
        std::fprintf(f, "0 0 0 0 0\n");
    }

    if (shown[6]) {
        std::fprintf(f, "#SHOWTABLE\n0 3 1\n");
        std::fprintf(f, " Ermittlung der Netto-Enddurchbiegung nach EC5 (7.2): \n");
        std::fprintf(f, " " W_NETFIN " = " W_INST " + w\xCE\\" "creep\xCEr - w\xCE\\" "c\xCEr   mit " W_INST " aus\n");
        if (p->wnet_combination == 1) {
            std::fprintf(f, " charakteristischer Kombination\n");
            std::fprintf(f, " gem\x84\xE1 EC5 (7.2) (2.2)...(2.5)\n");
        } else {
            std::fprintf(f, " quasist\x84ndiger Kombination\n");
            std::fprintf(f, " gem\x84\xE1 NAD Deutschland \x8Enderung A1, (NA.A1)\n");
        }
        std::fprintf(f, "0 0 0 0 0\n");
    }

    if (shown[0]) {
        std::fprintf(f, "#SHOWTABLE\n0 2 0\n");
        std::fprintf(f, " Ermittlung der bezogenen Kippschlankheit beim Biegedrillknicknachweis (nur f\x81r "
                        "Brettschichtholz):\n");
        if (p->national_annex)
            std::fprintf(f, " Faktor gem\x84\xE1 NCI Zu 6.3.3(2) = %s\n", NAD_Num(p->ltb_glulam_factor, "%.2f").c_str());
        else
            std::fprintf(f, " Faktor = %s\n", NAD_Num(p->ltb_glulam_factor, "%.2f").c_str());
        std::fprintf(f, "0 0 0 0 0\n");
    }

    if (!shown[7]) return;
    std::fprintf(f, "#SHOWTABLE\n0 0 0\n");
    std::fprintf(f, "1 0 -1 -1 2\n 12 42\n");
    std::fprintf(f, " Kapitel      Wert                          Bedeutung\n");
    switch_row(f, " 2.3.1.2(2)P  ", " Zuordnung von Einwirkungen zu Klassen der Lasteinwirkungsdauer\n", p->table_NA1,
               "Tabelle NA.1 anwenden        ", "Tabelle NA.1 nicht anwenden  ");
    std::fprintf(f, "\n");
    std::fprintf(f, " 2.4.1                                      Teilsicherheitsbeiwerte\n");
    std::fprintf(f, " Tab. 2.3     " GAMMA_M " = %s                     Vollholz\n", NAD_Num(p->gamma_M_solid, "%.2lf").c_str());
    gamma_row(f, p->gamma_M_glulam, "Brettschichtholz");
    // Table 2.3 has no row for cross-laminated timber: the set's own value, said so.
    gamma_row(f, p->gamma_M_clt, "Brettsperrholz (nicht in Tab. 2.3)");
    gamma_row(f, p->gamma_M_lvl, "LVL, Sperrholz, OSB");
    gamma_row(f, p->gamma_M_particleboard, "Spanplatten");
    gamma_row(f, p->gamma_M_hardboard, "Harte Faserplatten");
    gamma_row(f, p->gamma_M_mediumboard, "Mittelharte Faserplatten");
    gamma_row(f, p->gamma_M_mdf, "MDF-Faserplatten");
    gamma_row(f, p->gamma_M_softboard, "Weiche Faserplatten");
    gamma_row(f, p->gamma_M_connections, "Verbindungen");
    gamma_row(f, p->gamma_M_punched_plates, "Nagelplatten");

    if (p->national_annex == 0) {
        std::fprintf(f, "\n");
        std::fprintf(f, "\n");
        std::fprintf(f, "#END_OF_TEXT\n");
        // The box stands once on the page: here only when its group was not printed above.
        if (!shown[5]) crack_factor_box(f, p, true);
        // The chapter table is closed above; a second text end here would be a stray keyword.
        std::fprintf(f, "\n");
        return;
    }

    gamma_row(f, p->gamma_M_steel_in_connections, "Stahl in Verbindungen");
    gamma_row(f, p->gamma_M_gypsum, "Gipskarton, etc.");
    std::fprintf(f, "\n");
    switch_row(f, " 3.1.3        ", " Modifikationsbeiwerte\n", p->table_NA4, "Tabelle NA.4 anwenden        ",
               "Tabelle NA.4 nicht anwenden  ");
    std::fprintf(f, "\n");
    switch_row(f, " 8.3.2        ", " f\xCE\\" "ax\xCEr, f\xCE\\" "head\xCEr f\x81r profilierte N\x84gel\n", p->table_NA15,
               "Tabelle NA.15 anwenden       ", "Tabelle NA.15 nicht anwenden ");
    std::fprintf(f, "\n");
    switch_row(f, " 8.3.1.2      ", " Einschlagtiefen > 4 d\n", p->NA11_penetration, "NA.11 anwenden               ",
               "NA.11 nicht anwenden         ");
    std::fprintf(f, "\n");
    switch_row(f, " 8.5.3 (2)    ", " Gewindestangen zulassen\n", p->threaded_rods, "Gewindestangen nach NAD      ",
               "keine Gewindestangen         ");
    std::fprintf(f, "\n");
    switch_row(f, " 6.3.3 (7)    ", " Biegedrillknicknachweis\n", p->ltb_national, "Biegedrillknicken nach NAD   ",
               "Biegedrillknicken nach EC 5  ");
    std::fprintf(f, "\n");
    switch_row(f, " 8.2.4 (1)    ", " Verbindungsmittel\n", p->fastener_simplified, "vereinfachtes Verf. nach NAD ",
               "Verfahren nach EC 5          ");
    std::fprintf(f, "\n");

    switch_row(f, " 9.2.4.2      ", "\n", p->wall_reduction_NA20, "Abminderung der Tragf.        bei hor. Sto\xE1 und kurzen Tafeln",
               "Keine Abminderung der Tragf.");
    std::fprintf(f, " (NA.20)  \n");
    switch_row(f, " 9.2.4.2      ", "\n", p->wall_increase_NA21,
               "Erh\x94hung der char. Tragf.     bei Schwellenpressung um 20%", "Keine Erh\x94hung der char. Tragf.");
    std::fprintf(f, " (NA.21)  \n");
    switch_row(f, " 6.1          ", "\n", p->tension_reduction_NA816,
               "Abm. der Zugfestigkeit        bei sym. ausgef\x81hrten Zugverbindungen.",
               "keine Abm. der Zugfestigkeit      bei sym. ausgef\x81hrten Zugverbindungen.");
    std::fprintf(f, " (NA.8.1.6)  \n");
    switch_row(f, " 8.6          ", "\n", p->bolt_hole_NA7, "Bohrlochdurchmesser bei       Stahlteilen um 1mm erh\x94hen",
               "keine Erh\x94hung des Bohrlochdurchmessers bei Stahlteilen");
    std::fprintf(f, " (NA.7)  \n");

    std::fprintf(f, "\n");
    std::fprintf(f, "#END_OF_TEXT\n");
    // The box documents the rule the record holds, also when the crack-factor group is hidden.
    if (!shown[5]) crack_factor_box(f, p, false);
    std::fprintf(f, "\n");
    std::fprintf(f, "\n");
}
