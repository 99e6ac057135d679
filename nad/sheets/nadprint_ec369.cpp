// The EN 1993 (steel), EN 1996 (masonry) and EN 1999 (aluminium) printouts of the active
// national-annex set: one chapter table per standard.

#include "nad/sheets/nadprint.h"

#include "nad/nadec3.h"
#include "nad/nadec69.h"
#include "nad/nadset.h"
#include "nad/sheets/nadprint_cell.h"
#include "nad/sheets/nadsheet_ec3.h"
#include "nad/sheets/nadsheet_ec69.h"
#include "nad/sheets/nadstandards.h"
#include "platform/oli_layout.h"

#include <string>

// Symbols with the output list's subscript markup (gamma 0xC0, eta 0xC1, beta 0xBB,
// lambda 0xC5, chi 0xBC).
#define GAMMA_M "\xC0\xCE\\M\xCEr"
// The bytes 0xCE and backslash open the subscript and 0xCE r closes it, so each symbol carries
// four bytes of markup that count in a printf width but not in the visible column. The macros are
// pasted into format strings by literal concatenation, so a percent sign in one of them would be
// read as a conversion.
#define GAMMA_MF "\xC0\xCE\\Mf\xCEr"
#define GAMMA_M_SER "\xC0\xCE\\M,ser\xCEr"
#define CHI_LT "\xBC\xCE\\LT\xCEr"
#define LAMBDA_LT0 "\xC5\xCE\\LT,0\xCEr"
#define K_C "k\xCE\\" "c\xCEr"
#define E_0 "e\xCE\\0\xCEr"

namespace {

// A null name becomes an empty text here, because the callers hand the result straight to a %s
// conversion.
const char *active_name()
{
    const char *name = Get_Active_NAD_Name();
    return name ? name : "";
}

// The format pads on the right to at least five characters, so 1.1 gives "1.10 " and the text
// behind it keeps its column; a value of 100 or more takes six and shifts the rest of its row.
std::string value(double v) { return NAD_Cell(v, "%-5.2lf"); }

// " Ausgewählte Bemessungsparameter ..." with the set's name, and the step up after it.
void title_block(FILE *f)
{
    std::fprintf(f, "#SHOWTABLE\n1 1 0\n");
    std::fprintf(f, " Ausgew\x84hlte Bemessungsparameter des nationalen Anhangs\n");
    std::fprintf(f, " %s\n", active_name());
    std::fprintf(f, "0 0 -1 -1\n");
    std::fprintf(f, "#END_OF_TEXT\n");
    OLI_setYPositionCM(f, 1, -0.5f);
}

// The standard's designation (with the set's name for the steel standards) and the step up.
void heading_block(FILE *f, unsigned code, bool with_set_name)
{
    std::fprintf(f, "#SHOWTABLE\n0 0 1\n");
    std::fprintf(f, " %s", Get_Standard_Designation(code, 0, 0));
    // The row is built in pieces and the line break is written last, so the name can join the
    // designation on the same row. The EN 1996 and EN 1999 printouts pass false and get the
    // designation alone.
    if (with_set_name) std::fprintf(f, ", NA %s", active_name());
    std::fprintf(f, "\n");
    std::fprintf(f, "0 0 -1 -1\n");
    std::fprintf(f, "#END_OF_TEXT\n");
    OLI_setYPositionCM(f, 1, -0.5f);
}

// Opens the three-column table and leaves it open: the caller adds its rows and must write
// #END_OF_TEXT itself. Rows below put their value at offset 14, under "Wert", and their meaning at
// offset 44, under "Bedeutung".
void chapter_header(FILE *f)
{
    std::fprintf(f, "#SHOWTABLE\n0 0 0\n");
    std::fprintf(f, "1 0 -1 -1 2\n 12 42\n");
    std::fprintf(f, " Kapitel      Wert                          Bedeutung\n");
}

// A partial factor in its symbol cell: gamma with the index as subscript, cut or padded to
// 11 bytes (markup included), the value and its meaning.
void gamma_row(FILE *f, const char *index, double v, const char *meaning)
{
    // Of the 11 bytes, four are markup and seven are visible: 14 + 7 + 3 for " = " + 5 for the
    // value + 15 blanks puts the meaning at offset 44. An index may have at most six characters:
    // "M3,ser" makes exactly 11 bytes, while a seventh would cut off the end of the closing
    // markup.
    char symbol[64];
    std::snprintf(symbol, sizeof symbol, "\xC0\xCE\\%s\xCEr", index);
    std::fprintf(f, "              %-11.11s = %s               %-40s\n", symbol, value(v).c_str(), meaning);
}

const char *const STEEL_CROSS_SECTION = "Querschnittsversagen";
const char *const STEEL_STABILITY = "Stabilit\x84tsversagen";
// Also the meaning of gamma_M2 in the aluminium table, so a change of wording shows up there too.
const char *const STEEL_FRACTURE = "Bruchversagen infolge Zug";

}  // namespace

// Writes up to two tables, one for positions 10, 0 and 5 and a separate one for the fire factor at
// position 9. Without a record or an output file it writes nothing.
void Print_NAD_EC3_1(FILE *f)
{
    const NAD_EC3_Parameters *rec = Get_NAD_EC3_Parameters();
    if (!rec || !f) return;
    const NAD_EC3_1_Parameters &p = rec->ec3_1;
    // Must come before the first visibility query. Each part printer does this itself, so it does
    // not depend on Print_NAD_EC3 having run first.
    Set_NAD_EC3_Visibility();
    auto shown = [](int position) { return NAD_EC3_Visible(position) != 0; };

    // A table whose rows are all hidden is not written: no heading over an empty table.
    const bool any_row = shown(10) || shown(0) || shown(5);
    if (any_row) {
        heading_block(f, 12, true);
        chapter_header(f);
    }
    // Position 10 comes first despite its number: the rows follow the chapter order 5.3.2, 6.1,
    // 6.3.2.
    if (shown(10)) {
        std::fprintf(f, " 5.3.2(3)b)   elastisch     plastisch       eingepr\x84gte Vorkr\x81mmung von Bauteilen\n");
        static const char *const curve[5] = {"Knicklinie a0", "Knicklinie a", "Knicklinie b", "Knicklinie c",
                                             "Knicklinie d"};
        // The index ties the labels to both arrays, so entry 0 must be curve a0 and entry 4 curve
        // d. The record holds the denominator: a stored 300 prints as 1/300, rounded to a whole
        // number.
        for (int i = 0; i < 5; ++i)
            std::fprintf(f, "              " E_0 "/L = 1/%s  " E_0 "/L = 1/%s    %-40s\n",
                         NAD_Cell(p.e0_elastic[i], "%-3.0lf").c_str(), NAD_Cell(p.e0_plastic[i], "%-3.0lf").c_str(),
                         curve[i]);
        // The German annex's own table holds for elastic analysis only; for plastic analysis it
        // keeps the recommended values. Say so, so that neither column is taken for the other.
        if (rec->national_annex) {
            // The literal is split after the escape because a hex escape takes in every hex digit
            // that follows: unsplit, the "e" of "en" would become part of the character code. The
            // other split literals with umlauts or sharp s have the same reason.
            std::fprintf(f, "              elastisch nach Tab. NA.2      nur mit Schnittgr\x94\xE1" "en nach Elastizit\x84tstheorie\n");
            std::fprintf(f, "                                            und linearer Interaktion nach Gl. (6.2)\n");
            std::fprintf(f, "              plastisch nach Tab. 5.1       Empfehlung der EN 1993-1-1\n");
        }
    }
    if (shown(0)) {
        // Positions 1, 2 and 4 count only inside position 0. Position 2 drops the design situation
        // from this header and, if position 1 is shown as well, adds the bolt and weld lines. With
        // 0 and 4 alone, M0 and M1 appear twice, under the persistent and then the accidental
        // header.
        if (shown(2))
            std::fprintf(f, " 6.1(1)                                     Teilsicherheitsbeiwerte f\x81r Baustahl\n");
        else
            std::fprintf(f, " 6.1(1)       st\x84ndige/vor\x81" "berg. Situation  Teilsicherheitsbeiwerte f\x81r Baustahl\n");
        gamma_row(f, "M0", p.gamma_M0, STEEL_CROSS_SECTION);
        gamma_row(f, "M1", p.gamma_M1, STEEL_STABILITY);
        if (shown(1)) {
            gamma_row(f, "M2", p.gamma_M2, STEEL_FRACTURE);
            if (shown(2)) {
                // These two lines carry no value of their own; they continue the meaning of
                // gamma_M2 and have to follow its row directly.
                std::fprintf(f, "                                            bzw. Beanspruchbarkeit von Schrauben,\n");
                std::fprintf(f, "                                            Schwei\xE1n\x84hten, Blechen auf Lochleibung\n");
            }
        }
        // The accidental factors use the same symbols as those above, so only this header row
        // tells the two groups apart.
        if (shown(4)) {
            std::fprintf(f, "              au\xE1" "ergew\x94hnliche Situation    Teilsicherheitsbeiwerte f\x81r Baustahl\n");
            gamma_row(f, "M0", p.gamma_M0_acc, STEEL_CROSS_SECTION);
            gamma_row(f, "M1", p.gamma_M1_acc, STEEL_STABILITY);
            if (shown(1)) gamma_row(f, "M2", p.gamma_M2_acc, STEEL_FRACTURE);
        }
    }
    if (shown(5)) {
        std::fprintf(f, " 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n");
        // Both texts are padded to 22 characters after the symbol, so the meaning starts at the
        // same offset in either case.
        if (p.ltb_apply_f)
            std::fprintf(f, "              von " CHI_LT " ansetzen              Allgemeiner Fall\n");
        else
            std::fprintf(f, "              von " CHI_LT " nicht ansetzen        Allgemeiner Fall\n");
        std::fprintf(f, " 6.3.2.3(1)   " LAMBDA_LT0 " = %s                 Schlankheitsgrad Gl. (6.57)\n",
                     value(p.lambda_LT0).c_str());
        std::fprintf(f, "              \xBB = %s                     Korrekturfaktor Gl. (6.57)\n", value(p.beta_LT).c_str());
        // The order decides when several settings are present: factor f wins over the table, and
        // the table over the number. With use_factor_f and kc_from_table both set, only factor f
        // is printed. The k_c number has three decimals, so 0.94 prints as 0.940.
        if (p.use_factor_f)
            std::fprintf(f, " 6.3.2.3(2)   Faktor f = %s              Berechnung des Abminderungsfaktors " CHI_LT "\n",
                         value(p.factor_f).c_str());
        else if (p.kc_from_table)
            std::fprintf(f, " 6.3.2.3(2)   Beiwert " K_C " aus Tabelle 6.6    Berechnung des Abminderungsfaktors " CHI_LT
                            "\n");
        else
            std::fprintf(f, " 6.3.2.3(2)   Beiwert " K_C " = %s            Berechnung des Abminderungsfaktor " CHI_LT "\n",
                         NAD_Cell(p.k_c, "%-5.3lf").c_str());
    }
    // Closes the table under the same condition that opened it; the two must change together, or a
    // text end is left without a table or a table without its end.
    if (any_row) std::fprintf(f, "#END_OF_TEXT\n");

    // Does not depend on any_row: with position 9 alone, this is the only table written.
    if (shown(9)) {
        heading_block(f, 31, true);
        chapter_header(f);
        std::fprintf(f, " 2.3(1)       Brandfall                     Teilsicherheitsbeiwert f\x81r\n");
        gamma_row(f, "M,fi", p.gamma_M_fi, "mechanisches Versagen");
        std::fprintf(f, "#END_OF_TEXT\n");
    }
}

void Print_NAD_EC3_1_8(FILE *f)
{
    const NAD_EC3_Parameters *rec = Get_NAD_EC3_Parameters();
    if (!rec || !f) return;
    Set_NAD_EC3_Visibility();
    // Both positions are needed: the joint factors belong to the partial factors of position 0, so
    // position 3 by itself prints nothing.
    if (!NAD_EC3_Visible(0) || !NAD_EC3_Visible(3)) return;
    const NAD_EC3_8_Parameters &p = rec->ec3_8;
    heading_block(f, 13, true);
    chapter_header(f);
    std::fprintf(f, " 2.2(2)                                     Teilsicherheitsbeiwerte f\x81r Anschl\x81sse\n");
    gamma_row(f, "M3", p.gamma_M3, "Gleitfestigkeit (Kat.C, GZT)");
    gamma_row(f, "M3,ser", p.gamma_M3_ser, "Gleitfestigkeit (Kat.B, GZG)");
    gamma_row(f, "M4", p.gamma_M4, "Injektionsschrauben");
    gamma_row(f, "M6,ser", p.gamma_M6_ser, "Bolzen (GZG)");
    gamma_row(f, "M7", p.gamma_M7, "Vorspannung hochfester Schrauben");
    gamma_row(f, "M5", p.gamma_M5, "Hohlprofile in Fachwerken");
    std::fprintf(f, "#END_OF_TEXT\n");
}

void Print_NAD_EC3_1_5(FILE *f)
{
    const NAD_EC3_Parameters *rec = Get_NAD_EC3_Parameters();
    if (!rec || !f) return;
    Set_NAD_EC3_Visibility();
    if (!NAD_EC3_Visible(6)) return;
    // The ec3_8 record is not limited to part 1-8: the values printed for parts 1-5, 1-9 and 6 are
    // read from it too.
    const NAD_EC3_8_Parameters &p = rec->ec3_8;
    heading_block(f, 24, true);
    chapter_header(f);
    // The spacing fits a one-digit note number; a second digit would move the meaning one column
    // to the right.
    std::fprintf(f, " 3.1(1)       Anmerkung %d                   zur Ber\x81" "cksichtigung der Schubverzerrungen\n",
                 p.shear_lag_note);
    std::fprintf(f, " 5.1(2)       \xC1 = %s                     Beiwert zur Berechnung des Schubbeulens\n",
                 value(p.eta).c_str());
    std::fprintf(f, "#END_OF_TEXT\n");
}

void Print_NAD_EC3_1_9(FILE *f)
{
    const NAD_EC3_Parameters *rec = Get_NAD_EC3_Parameters();
    if (!rec || !f) return;
    Set_NAD_EC3_Visibility();
    if (!NAD_EC3_Visible(7)) return;
    const NAD_EC3_8_Parameters &p = rec->ec3_8;
    heading_block(f, 26, true);
    chapter_header(f);
    std::fprintf(f, " 3(7)         Schadensfolgen                Teilsicherheitsbeiwert f\x81r Erm\x81" "dung\n");
    std::fprintf(f, "              niedrig        hoch           \n");
    // Low consequence in the first column, high in the second.
    std::fprintf(f, "              " GAMMA_MF " = %s    " GAMMA_MF " = %s    Schadenstoleranz\n",
                 value(p.gamma_Mf[0]).c_str(), value(p.gamma_Mf[2]).c_str());
    // The array is ordered by consequence first: 0 and 1 are the low pair, 2 and 3 the high pair.
    // A row therefore takes every second entry, 0 and 2 for damage tolerance, then 1 and 3 for
    // failure without warning.
    std::fprintf(f, "              " GAMMA_MF " = %s    " GAMMA_MF " = %s    Versagen ohne Vorank\x81ndigung\n",
                 value(p.gamma_Mf[1]).c_str(), value(p.gamma_Mf[3]).c_str());
    std::fprintf(f, "#END_OF_TEXT\n");
}

void Print_NAD_EC3_6(FILE *f)
{
    const NAD_EC3_Parameters *rec = Get_NAD_EC3_Parameters();
    if (!rec || !f) return;
    Set_NAD_EC3_Visibility();
    if (!NAD_EC3_Visible(8)) return;
    heading_block(f, 27, true);
    chapter_header(f);
    // The second blank before the equals sign does by hand what gamma_row does by padding: six
    // visible symbol characters plus one blank fill the seven-column cell.
    std::fprintf(f, " 7.5(1)       " GAMMA_M_SER "  = %s               Teilsicherheitsbeiwert (GZG)\n",
                 value(rec->ec3_8.gamma_M_ser_crane).c_str());
    std::fprintf(f, "#END_OF_TEXT\n");
}

// Sets up the page and writes the title block once, then calls the part printers in turn. Each
// part checks its own positions again and writes nothing when hidden. Called directly, a part
// printer gives its tables without the title block and the page settings made here.
void Print_NAD_EC3(FILE *f)
{
    if (!Get_NAD_EC3_Parameters() || !f) return;
    // Positions that bring rows of their own (5.3.2, 6.1, 6.3.2 of EN 1993-1-1, the fire factor
    // of EN 1993-1-2 and the parts 1-5, 1-9 and 6; part 1-8 comes with 6.1); none shown: nothing.
    Set_NAD_EC3_Visibility();
    bool any = false;
    // Positions 1 to 4 are left out because they only modify or extend what position 0 prints. If
    // only position 3 is visible, the result is false and no title appears over an empty page.
    for (int position : {0, 5, 6, 7, 8, 9, 10}) any = any || NAD_EC3_Visible(position);
    if (!any) return;
    OLI_setFlags(f, 896);
    OLI_setMarginsCM(f, 1, 0.0f, 0.0f);
    OLI_reserveSpaceCM(f, 6.0f);
    title_block(f);
    Print_NAD_EC3_1(f);
    Print_NAD_EC3_1_8(f);
    Print_NAD_EC3_1_5(f);
    Print_NAD_EC3_1_9(f);
    Print_NAD_EC3_6(f);
}

// Prints the masonry factors as one table. All rows share the symbol gamma_M, so the meaning
// column alone tells which design situation or limit state a value belongs to.
void Print_NAD_EC6(FILE *f)
{
    const NAD_EC6_Parameters *p = Get_NAD_EC6_Parameters();
    if (!p || !f) return;
    Set_NAD_EC6_Visibility();
    if (!NAD_EC6_Visible(0)) return;  // no row: no heading over an empty table
    OLI_setFlags(f, 896);
    OLI_reserveSpaceCM(f, 6.0f);
    title_block(f);
    heading_block(f, 22, false);
    OLI_setMarginsCM(f, 1, 0.0f, 0.0f);
    chapter_header(f);
    if (NAD_EC6_Visible(0)) {
        std::fprintf(f, " 2.4.3                                      Teilsicherheitsbeiwerte f\x81r Mauerwerk\n");
        std::fprintf(f, "                                            im Grenzzustand der Tragf\x84higkeit f\x81r die\n");
        std::fprintf(f, "              " GAMMA_M " = %s                    - st\x84ndige und vor\x81" "bergehende "
                        "Bemessungssituation\n",
                     value(p->gamma_M_persistent).c_str());
        // Position 1 switches the accidental and the seismic row together; the serviceability row
        // below does not depend on it.
        if (NAD_EC6_Visible(1)) {
            std::fprintf(f, "              " GAMMA_M " = %s                    - au\xE1" "ergew\x94hnliche "
                            "Bemessungssituation\n",
                         value(p->gamma_M_accidental).c_str());
            std::fprintf(f, "              " GAMMA_M " = %s                    - Erdbeben-Bemessungssituation\n",
                         value(p->gamma_M_seismic).c_str());
        }
        std::fprintf(f, " 2.4.4        " GAMMA_M " = %s                    im Grenzzustand der Gebrauchstauglichkeit\n",
                     value(p->gamma_M_sls).c_str());
    }
    std::fprintf(f, "#END_OF_TEXT\n");
}

// Differs from the other two standards: it writes no title block and does not return early when
// position 0 is hidden, since the row for the constant C is printed in any case and the table is
// never empty.
void Print_NAD_EC9(FILE *f)
{
    const NAD_EC9_Parameters *p = Get_NAD_EC9_Parameters();
    if (!p || !f) return;
    Set_NAD_EC9_Visibility();
    OLI_setFlags(f, 896);
    OLI_reserveSpaceCM(f, 6.0f);
    heading_block(f, 29, false);
    chapter_header(f);
    if (NAD_EC9_Visible(0)) {
        // EN 1999-1-1 6.1.3(1) has two factors: gamma_M1 for the resistance of cross-sections and
        // of members to instability, gamma_M2 for fracture of cross-sections in tension. The
        // record's gamma_M0 is no factor of the standard and is not printed.
        std::fprintf(f, " 6.1.3(1)     Teilsicherheitsbeiwerte f\x81r   Querschnitte / Bauteile \n");
        gamma_row(f, "M1", p->gamma_M1, "Querschnitts- und Stabilit\x84tsversagen");
        if (NAD_EC9_Visible(1)) gamma_row(f, "M2", p->gamma_M2, STEEL_FRACTURE);
    }
    std::fprintf(f, " 6.2.1(5)     Beanspruchbark. d. Querschn.\n");
    // The symbol has no markup, so a width of 7 gives the same visible cell as the 11 bytes in
    // gamma_row.
    std::fprintf(f, "              %-7.7s = %s               %-40s\n", "C", value(p->C2).c_str(), "Konstante, ANMERKUNG 2");
    // The joint factors need position 0 as well as position 2, the same nesting as for the steel
    // joints.
    if (NAD_EC9_Visible(0) && NAD_EC9_Visible(2)) {
        std::fprintf(f, " 8.1.1(2)     Teilsicherheitsbeiwerte f\x81r   Anschl\x81sse\n");
        gamma_row(f, "Mp", p->gamma_Mp, "Bolzenverbindungen");
        gamma_row(f, "Mw", p->gamma_Mw, "Schwei\xE1verbindungen");
        gamma_row(f, "Ms,ser", p->gamma_Ms_ser, "Gleitwiderstand im GZ d. Gebrauchst.");
        gamma_row(f, "Ms,ult", p->gamma_Ms_ult, "Gleitwiderstand im GZ d. Tragf.");
        gamma_row(f, "Ma", p->gamma_Ma, "Geklebte Verbindungen");
        gamma_row(f, "Mp,ser", p->gamma_Mp_ser, "Bolzen im GZ d. Gebrauchst.");
    }
    std::fprintf(f, "\n");
    std::fprintf(f, "#END_OF_TEXT\n");
}
