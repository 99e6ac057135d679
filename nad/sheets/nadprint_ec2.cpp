// The EN 1992 printouts of the active national-annex set: EN 1992-1-1 (buildings), EN 1992-1-2
// (fire) and EN 1992-2 (bridges), each a chapter table of the values in force.
//
// Many rows come in up to three forms: the plain value when the record fixes the entry as a
// constant (mode 1), "s. NA-DE" when the set is a national one and the annex gives its own
// function, else the value inside the standard's formula.

#include "nad/sheets/nadprint.h"
#include "nad/sheets/nadprint_cell.h"

#include "nad/nadec2.h"
#include "nad/nadset.h"
#include "nad/sheets/nadsheet_ec2.h"
#include "nad/sheets/nadstandards.h"
#include "platform/oli_layout.h"

#include <cmath>
#include <cstring>
#include <string>

// The output list's inline markup: x with subscript y, x with superscript y.
#define SUB(x, y) x "\xCE" "\\" y "\xCE" "r"
// The arguments are joined by adjacent string literals, so each must be a literal or a macro that
// expands to one, never a variable. That also lets the markup nest: SUP(F_CK, "1/2") wraps the
// already marked-up f_ck.
#define SUP(x, y) x "\xCE" "/" y "\xCE" "r"

// Greek letters and signs: the bytes the output-list viewer reads as these letters.
#define G_ALPHA "\xBA"
// Each byte stays a literal of its own because a hex escape swallows every hex digit that follows
// it. G_DELTA before a "c" works as "\xA3" "c", while "\xA3c" would be read as one escape too
// large for a char.
#define G_BETA "\xBB"
#define G_GAMMA "\xC0"
#define G_DELTA "\xA3"
#define G_EPSILON "\xBE"
#define G_ETA "\xC1"
#define G_THETA "\xCA"
#define G_LAMBDA "\xC5"
#define G_MU "\xC6"
#define G_NU "\xC7"
#define G_RHO "\xCB"
#define SIGN_GE "\xF2"

// These fragments are pasted straight into printf formats, so none of them may contain a percent
// sign unless a conversion is meant there. Their markup bytes take part in the string but not in
// the visible width, so columns have to be counted by the characters the reader sees.
#define GAMMA_C SUB(G_GAMMA, "c")
#define GAMMA_S SUB(G_GAMMA, "s")
#define F_CK SUB("f", "ck")
#define F_LCK SUB("f", "lck")
#define F_YK SUB("f", "yk")
#define SQRT_F_CK SUP(F_CK, "1/2")
#define SQRT_F_LCK SUP(F_LCK, "1/2")
#define K_3_2 SUP("k", "3/2")
#define ETA_1 SUB(G_ETA, "1")
#define B_T SUB("b", "t")
#define A_C SUB("A", "c")
#define AS_MIN SUB("A", "s,min")
#define CM2 "cm\xFD"

// Used directly as a format string by chapter_table_head, so a percent sign added here would have
// to be doubled.
#define CHAPTER_HEADER " Kapitel      Wert                          Bedeutung\n"

namespace {

// A text field of the record, which a damaged file may have left without its terminator.
std::string field(const char *text, size_t size)
{
    // strnlen stops at the field size, so a text that fills all its bytes without a zero is taken
    // whole and nothing behind it is read. The copy in the std::string is terminated, which makes
    // its c_str() fit for %s.
    return std::string(text, strnlen(text, size));
}

// Answers from the visibility state that Print_NAD_EC2 sets up once before it calls the chapters.
// One position can gate rows in several places: 10 covers the shear rows of both the EN 1992-1-1
// and the EN 1992-2 table.
bool shown(int position) { return NAD_EC2_Visible(position) != 0; }

const char *set_name()
{
    const char *name = Get_Active_NAD_Name();
    // A missing name becomes an empty text because the result goes to %s, where a null pointer is
    // undefined behaviour.
    return name ? name : "";
}

// Opens a table and leaves it open: the caller writes its rows and must close it with
// #END_OF_TEXT.
void chapter_table_head(FILE *f)
{
    std::fprintf(f, "#SHOWTABLE\n0 0 0\n");
    std::fprintf(f, "1 0 -1 -1 2\n 12 42\n");
    std::fprintf(f, CHAPTER_HEADER);
}

// Heading block of one standard; the EN 1992-1-1 heading names the set after the designation.
void standard_heading(FILE *f, unsigned code, bool with_set_name)
{
    // This block closes itself with #END_OF_TEXT, which is why each chapter follows it with
    // chapter_table_head to open the table for the rows. The callers pass code 4 for EN 1992-1-1,
    // 10 for EN 1992-1-2 and 21 for EN 1992-2.
    std::fprintf(f, "#SHOWTABLE\n0 0 1\n");
    std::fprintf(f, " %s", Get_Standard_Designation(code, 0, 0));
    if (with_set_name) std::fprintf(f, ", NA %s", set_name());
    std::fprintf(f, "\n");
    std::fprintf(f, "0 0 -1 -1\n");
    std::fprintf(f, "#END_OF_TEXT\n");
    OLI_setYPositionCM(f, 1, -0.5f);
}

// The form of a row: its own value switch first, then the national annex's reference.
enum class Form { Value, Reference, Formula };

// The order of the tests matters: a fixed constant wins even in a national set. Mode 1 with
// national_annex 1 gives Value, mode 0 with national_annex 1 gives Reference, and mode 0 with
// national_annex 0 gives Formula. Without has_reference a national set also falls through to
// Formula.
Form form_of(int mode, const NAD_EC2_Parameters *p, bool has_reference)
{
    if (mode == 1) return Form::Value;
    if (has_reference && p->national_annex != 0) return Form::Reference;
    return Form::Formula;
}

// 6.2.2 (1) / (101): C_Rd,c, v_min and k1.
void shear_resistance_rows(FILE *f, const char *chapter, double C_Rd_c, double v_min, int mode_v_min, double k1)
{
    // The record holds the numerator only, so 0.18 is printed as 0.18 / gamma_c. The string
    // returned by NAD_Cell is a temporary that lives until fprintf has returned, so its c_str()
    // may be passed here but must not be stored in a pointer for later use.
    std::fprintf(f, "%s" SUB("C", "Rd,c") " = %s / " GAMMA_C "            Beiwerte zur Ermittlung des "
                    "Querkraftwiderstandes\n",
                 chapter, NAD_Cell(C_Rd_c, "%5.2lf").c_str());
    // The same number means two things: with mode 1 it is v_min itself, otherwise the coefficient
    // over gamma_c. The coefficient gets four decimals because one such as 0.0525 (0.0525 / 1.5 =
    // 0.035) would lose its last digit with three.
    if (mode_v_min == 1)
        std::fprintf(f, "              " SUB(G_NU, "min") " = %s                  \n", NAD_Cell(v_min, "%-5.3lf").c_str());
    else
        std::fprintf(f, "              " SUB(G_NU, "min") " = %s/" GAMMA_C " " K_3_2 " " SQRT_F_CK "  \n",
                     NAD_Cell(v_min, "%6.4lf").c_str());
    std::fprintf(f, "              " SUB("k", "1") " = %s                    \n", NAD_Cell(k1, "%-5.2lf").c_str());
}

// A strength reduction factor "x (1 - f_ck/250)" or its plain value; the explanation follows.
void reduction_row(FILE *f, const char *lead, double v, int mode, const char *explanation)
{
    // Both forms fill the same width so that the explanation starts in the same column: the value
    // form has twenty blanks, the formula form thirteen visible characters of "(1 - f_ck/250)"
    // without its inner markup plus seven blanks. As an example, v = 0.6 at f_ck = 25 stands for
    // 0.6 x 0.9 = 0.54. The explanation has to bring its own line end.
    if (mode == 1)
        std::fprintf(f, "%s = %s                    %s", lead, NAD_Cell(v, "%-5.3lf").c_str(), explanation);
    else
        std::fprintf(f, "%s = %s(1 - " F_CK "/250)       %s", lead, NAD_Cell(v, "%-5.3lf").c_str(), explanation);
}

// 6.2.3 (2) and (3): strut inclination limits, alpha_cw and nu_1 (national: the annex's own
// function of nu_1 where the set does not fix a value).
void strut_rows(FILE *f, const char *alpha_chapter, double cot_min, double cot_max, double alpha_cw, double nu_1,
                int mode_nu_1, bool national = false)
{
    // The chapter number of the two cotangent rows is fixed here, while alpha_cw takes its number
    // from the caller because buildings use 6.2.3(3) and bridges 6.2.3(103).
    std::fprintf(f, " 6.2.3(2)     min cot " G_THETA " = %s             untere Grenze der Druckstrebenneigung\n",
                 NAD_Cell(cot_min, "%-5.2lf").c_str());
    std::fprintf(f, "              max cot " G_THETA " = %s             obere Grenze der Druckstrebenneigung\n",
                 NAD_Cell(cot_max, "%-5.2lf").c_str());
    // The literal is split after \x81 because the next letter, c, is a hex digit and would be
    // drawn into the escape. The same split is needed before any of the letters a to f and before
    // digits; "f\x81r" can stay whole because r is not a hex digit.
    std::fprintf(f, "%s" SUB(G_ALPHA, "cw") " = %s                   Beiwert zur Ber\x81" "cksichtigung des "
                    "Spannungszustands im Druckgurt\n",
                 alpha_chapter, NAD_Cell(alpha_cw, "%-5.2lf").c_str());
    // In the national form nu_1 is printed as a factor on nu_2 with a pointer to the annex. Mode 1
    // still wins over it, and then reduction_row prints the plain value. A caller that leaves the
    // last argument at its default gets the (1 - f_ck/250) form for every mode but 1.
    if (national && mode_nu_1 != 1)
        std::fprintf(f, "              " SUB(G_NU, "1") " = %s " SUB(G_NU, "2") ", s. NA-DE     Beiwert zur "
                        "Ermittlung der maximalen Querkrafttragf\x84higkeit\n",
                     NAD_Cell(nu_1, "%-5.3lf").c_str());
    else
        reduction_row(f, "              " SUB(G_NU, "1"), nu_1, mode_nu_1,
                      "Beiwert zur Ermittlung der maximalen Querkrafttragf\x84higkeit\n");
}

void fatigue_k1_row(FILE *f, const char *chapter, double k1)
{
    std::fprintf(f, "%s" SUB("k", "1") " = %s                    Erm\x81" "dung: Beiwert zur Ermittlung der "
                    "Bemessungsfestigkeit des\n",
                 chapter, NAD_Cell(k1, "%-5.2lf").c_str());
    // The explanation is too long for one row, so its last word goes on a second one that is
    // indented with blanks and has no value of its own.
    std::fprintf(f, "                                                      Betons\n");
}

// 9.5.2 (2): minimum reinforcement of columns, with the lower limit by the concrete area when
// the set has one.
void column_reinforcement_row(FILE *f, double As_min, int mode, double lower)
{
    // With mode 1 the number is an area in cm2; otherwise it is the factor on N_Ed/f_yd. Neither
    // branch ends the line, because the lower limit and the explanation still follow.
    if (mode == 1)
        std::fprintf(f, " 9.5.2(2)     " AS_MIN " = %s        ", NAD_Cell(As_min, "%-5.2lf").c_str());
    else
        std::fprintf(f, " 9.5.2(2)     " AS_MIN " = %s " SUB("N", "Ed") "/" SUB("f", "yd"),
                     NAD_Cell(As_min, "%5.3lf").c_str());
    // A limit of 0.0001 or less counts as absent; with three decimals it would show as 0.000
    // anyway. A limit of 0.002 starts a second row reading ">= 0.002 A_c", and the explanation
    // then stands on that second row. The test does not depend on the mode, so a fixed area can
    // have a limit too.
    if (lower > 0.0001)
        std::fprintf(f, "\n                     " SIGN_GE " %s " A_C "     ", NAD_Cell(lower, "%-5.3lf").c_str());
    std::fprintf(f, "        Mindestbewehrung f\x81r St\x81tzen [" CM2 "]\n");
}

void situation_row(FILE *f, double gamma_c, double gamma_s, const char *situation)
{
    std::fprintf(f, "              " GAMMA_C " = %s  " GAMMA_S " = %s        %s\n", NAD_Cell(gamma_c, "%-5.2lf").c_str(),
                 NAD_Cell(gamma_s, "%-5.2lf").c_str(), situation);
}

// The six coefficients print in the order k1 to k6, and the one explanatory sentence is spread
// over the k1 and k2 rows, so these two rows must stay together.
void redistribution_rows(FILE *f, const NAD_EC2_Parameters *p)
{
    std::fprintf(f, " 5.5(4)       " SUB("k", "1") " = %s                    Umlagerung: Beiwerte zur Ermittlung "
                    "des erlaubten\n",
                 NAD_Cell(p->k1_redist, "%-5.2lf").c_str());
    // k2 and k4 multiply (0.6 + 0.0014/eps_cu2) unless the set fixes them as constants.
    auto k_even = [f](const char *k, double v, int mode) {
        // The number is the coefficient itself or the factor before the bracket. With eps_cu2 =
        // 0.0035 the bracket is 0.6 + 0.4 = 1.0, so a factor of 1.25 then gives k = 1.25. The line
        // is left open for the caller to end, unlike in k_odd.
        if (mode == 1)
            std::fprintf(f, "              %s = %s                    ", k, NAD_Cell(v, "%-5.2lf").c_str());
        else
            std::fprintf(f, "              %s = %s(0.6+0.0014/" SUB(G_EPSILON, "cu2") ")   ", k,
                         NAD_Cell(v, "%-5.2lf").c_str());
    };
    auto k_odd = [f](const char *k, double v) {
        std::fprintf(f, "              %s = %s                                \n", k, NAD_Cell(v, "%-5.2lf").c_str());
    };
    k_even(SUB("k", "2"), p->k2_redist, p->mode_k2);
    // Ends the line k_even left open and finishes the sentence begun in the k1 row. The k4 row
    // below is ended in the same way, with blanks only.
    std::fprintf(f, "            Umlagerungsverh\x84ltnisses\n");
    k_odd(SUB("k", "3"), p->k3_redist);
    k_even(SUB("k", "4"), p->k4_redist, p->mode_k4);
    std::fprintf(f, "            \n");
    k_odd(SUB("k", "5"), p->k5_redist);
    k_odd(SUB("k", "6"), p->k6_redist);
}

void cover_rows(FILE *f, const NAD_EC2_Parameters *p)
{
    std::fprintf(f, " 4.4.1.2(5)   Exp.Kl.  " SUB("C", "min,dur") "  " G_DELTA SUB("c", "dur," G_GAMMA)
                    "    Mindestbetondeckung in Abh\x84ngigkeit von der\n");
    for (int i = 0; i < 12; ++i) {
        const std::string name = field(p->exposure_class_name[i], sizeof p->exposure_class_name[i]);
        // %5s only pads: names up to five characters are right-aligned, while a longer one is
        // printed in full and pushes the two values to the right.
        std::fprintf(f, "%s%5s    %s     %s", i == 1 ? " 4.4.1.2(6)   " : "              ", name.c_str(),
                     NAD_Cell(p->cmin_dur[i], "%-5.2lf").c_str(), NAD_Cell(p->dc_dur_gamma[i], "%-5.2lf").c_str());
        if (i == 0)
            std::fprintf(f, "      Expositionsklasse " SUB("C", "min,dur") " [cm]\n");
        else if (i == 1)
            std::fprintf(f, "      Mindestbetondeckung: additives Sicherheitselement " G_DELTA
                            SUB("c", "dur," G_GAMMA) " [cm]\n");
        else
            std::fprintf(f, "\n");
    }
    // The cover values go out unscaled under a label in cm, so the record has to hold them in cm.
    std::fprintf(f, " 4.4.1.2(7)   " G_DELTA SUB("c", "dur,st") "  = %s             Mindestbetondeckung: "
                    "Verwendung von rostfreiem Stahl [cm]\n",
                 NAD_Cell(p->dc_dur_st, "%-5.2lf").c_str());
    std::fprintf(f, " 4.4.1.2(8)   " G_DELTA SUB("c", "dur,add") " = %s             Mindestbetondeckung: "
                    "Beton mit zus\x84tzlichem Schutz [cm]\n",
                 NAD_Cell(p->dc_dur_add, "%-5.2lf").c_str());
    std::fprintf(f, " 4.4.1.3(1)P  " G_DELTA SUB("c", "dev") "     = %s             Vorhaltema\xE1 f\x81r die "
                    "Betondeckung [cm]\n",
                 NAD_Cell(p->dc_dev, "%-5.2lf").c_str());
}

void lightweight_rows(FILE *f, const NAD_EC2_Parameters *p)
{
    // Position 14 governs the shear rows and position 12 the torsion row. Both are read once
    // because the last row of the block depends on the two together.
    const bool pos12 = shown(12), pos14 = shown(14);
    if (pos14) {
        std::fprintf(f, " 11.6.1(1)    " SUB("C", "lRd,c") " = %s / " GAMMA_C "            Leichtbeton: Beiwerte "
                        "zur Ermittlung des Querkraftwiderstandes\n",
                     NAD_Cell(p->C_lRd_c, "%4.2lf").c_str());
        // The coefficient stands over gamma_c, as in 6.2.2 (1): 0.042 / 1.5 is the 0.028 of
        // EN 1992-1-1 11.6.1 (1).
        if (p->mode_v_l_min == 1)
            std::fprintf(f, "              " SUB(G_NU, "l,min") " = %s                ",
                         NAD_Cell(p->v_l_min, "%-5.3lf").c_str());
        else
            std::fprintf(f, "              " SUB(G_NU, "l,min") " = %s/" GAMMA_C " " K_3_2 " " SQRT_F_LCK "  ",
                         NAD_Cell(p->v_l_min, "%6.4lf").c_str());
        // Ends the v_l,min row, which both branches above leave open.
        std::fprintf(f, "             \n");
        std::fprintf(f, "              " SUB("k", "l1") " = %s                                 \n",
                     NAD_Cell(p->k_l1, "%4.2lf").c_str());
        // The lightweight factor carries eta_1 in both forms; the mode only decides whether (1 -
        // f_lck/250) is written after it.
        if (p->mode_nu_l == 1)
            std::fprintf(f, " 11.6.1(2)    " SUB(G_NU, "l") " = %s " ETA_1 "                 ",
                         NAD_Cell(p->nu_l, "%-5.3lf").c_str());
        else
            std::fprintf(f, " 11.6.1(2)    " SUB(G_NU, "l") " = %s " ETA_1 " (1 - " F_LCK "/250)  ",
                         NAD_Cell(p->nu_l, "%5.3lf").c_str());
        std::fprintf(f, "Leichtbeton: Festigkeitsabminderungsbeiwert f\x81r Querkraft\n");
    }
    if (pos12) {
        // The torsion factor has a value of its own but shares the mode switch with the shear
        // factor above, so the two change form together.
        if (p->mode_nu_l == 1)
            std::fprintf(f, "              " SUB(G_NU, "l") " = %s " ETA_1 "                 ",
                         NAD_Cell(p->nu_l_torsion, "%-5.3lf").c_str());
        else
            std::fprintf(f, "              " SUB(G_NU, "l") " = %s " ETA_1 " (1 - " F_LCK "/250)  ",
                         NAD_Cell(p->nu_l_torsion, "%5.3lf").c_str());
        std::fprintf(f, "Leichtbeton: Festigkeitsabminderungsbeiwert f\x81r Torsion\n");
        if (pos14) {
            if (p->mode_nu_1l == 1)
                std::fprintf(f, " 11.6.2(1)    " SUB(G_NU, "1l") " = %s " ETA_1 "                ",
                             NAD_Cell(p->nu_1l, "%-5.3lf").c_str());
            else
                std::fprintf(f, " 11.6.2(1)    " SUB(G_NU, "1l") " = %s " ETA_1 " (1 - " F_LCK "/250) ",
                             NAD_Cell(p->nu_1l, "%5.3lf").c_str());
            std::fprintf(f, "Leichtbeton: Beiwert zur Ermittlung der maximalen\n");
            std::fprintf(f, "                                                         Querkrafttragf\x84higkeit\n");
        }
    }
}

}  // namespace

void Print_NAD_EC2(FILE *f)
{
    // Leaves before any layout call, so a null file has no effect at all.
    if (!f) return;
    OLI_setFlags(f, 896);
    OLI_reserveSpaceCM(f, 6.0f);
    std::fprintf(f, "#SHOWTABLE\n1 1 0\n");
    std::fprintf(f, " Ausgew\x84hlte Bemessungsparameter des nationalen Anhangs\n");
    std::fprintf(f, " %s\n", set_name());
    std::fprintf(f, "0 0 -1 -1\n");
    std::fprintf(f, "#END_OF_TEXT\n");
    OLI_setYPositionCM(f, 1, -0.5f);
    // Has to run before the first call of shown(), because the chapter functions and the two tests
    // below read the state it sets. The chapter functions do not call it themselves, so a direct
    // call of one of them needs it done beforehand.
    Set_NAD_EC2_Visibility();
    // The EN 1992-1-1 table is requested unconditionally and filters its own rows. The fire and
    // bridge chapters are switched as a whole here; neither tests its own position 27 or 31 again.
    Print_NAD_EC2_1_1(f);
    if (shown(27)) Print_NAD_EC2_1_2(f);
    if (shown(31)) Print_NAD_EC2_2(f);
}

void Print_NAD_EC2_1_1(FILE *f)
{
    const NAD_EC2_Parameters *p = Get_NAD_EC2_Parameters();
    // Returns before anything is opened, so a missing record leaves no unfinished table in the
    // output.
    if (!p || !f) return;
    // The two flags are independent and may both be set. Rows that need buildings drop out for a
    // program with bridge rules only; for many of them Print_NAD_EC2_2 prints a counterpart from
    // the br_ fields.
    const bool buildings = shown(30), bridges = shown(31);

    standard_heading(f, 4, true);
    chapter_table_head(f);

    if (shown(0)) {
        std::fprintf(f, " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte f\x81r Beton und "
                        "Betonstahl\n");
        // The record keeps the factors of buildings first and those of bridges second (the
        // sheet edits them so): a program with the building rules documents the first set,
        // a bridge program the second.
        const double *gc = buildings ? p->gamma_c : p->gamma_c_2;
        // Chosen by the same flag as the concrete factors, so a row never mixes the two sets. With
        // both rule sets active the buildings factors are shown.
        const double *gs = buildings ? p->gamma_s : p->gamma_s_2;
        // The order must match the index in gamma_c and gamma_s: 0 persistent and transient, 1
        // fatigue, 2 earthquake, 3 accidental.
        static const char *const situations[4] = {
            "st\x84ndige und vor\x81" "bergehende Bemessungssituation", "Bemessungssituation f\x81r Erm\x81" "dung",
            "Bemessungssituation f\x81r Erdbeben", "au\xE1" "ergew\x94hnliche Bemessungssituation"};
        situation_row(f, gc[0], gs[0], situations[0]);
        // The basic situation is shown whenever the block is; the other three need position 1 as
        // well.
        if (shown(1))
            for (int i = 1; i < 4; ++i) situation_row(f, gc[i], gs[i], situations[i]);
        std::fprintf(f, " 2.4.2.4(2)   " GAMMA_C " = %s  " GAMMA_S " = %s        Grenzzustand der "
                        "Gebrauchstauglichkeit\n",
                     NAD_Cell(p->gamma_c_sls, "%-5.2lf").c_str(), NAD_Cell(p->gamma_s_sls, "%-5.2lf").c_str());
        // Nested in the block of position 0, so the prestress scatter rows appear only when the
        // partial factors are shown and the bridge rules are active.
        if (bridges) {
            std::fprintf(f, " 5.10.9(1)P                                 Streuung der Vorspannkraft\n");
            std::fprintf(f, "              " SUB("P", "sup") " = %s  " SUB("P", "inf") " = %s    Sofortiger oder "
                            "ohne Verbund\n",
                         NAD_Cell(p->P_sup_pre, "%-5.2lf").c_str(), NAD_Cell(p->P_inf_pre, "%-5.2lf").c_str());
            std::fprintf(f, "              " SUB("P", "sup") " = %s  " SUB("P", "inf") " = %s    Nachtr\x84glicher "
                            "Verbund\n",
                         NAD_Cell(p->P_sup_post, "%-5.2lf").c_str(), NAD_Cell(p->P_inf_post, "%-5.2lf").c_str());
        }
    }

    // Buildings only: for bridges the same position 2 brings up br_alpha_cc in the EN 1992-2
    // table.
    if (shown(2) && buildings)
        std::fprintf(f, " 3.1.6(1)P    " SUB(G_ALPHA, "cc") " = %s                   Abminderungsbeiwert f\x81r die "
                        "Betondruckfestigkeit\n",
                     NAD_Cell(p->alpha_cc, "%-5.2lf").c_str());
    if (shown(3) && buildings)
        std::fprintf(f, " 3.1.6(2)P    " SUB(G_ALPHA, "ct") " = %s                   Abminderungsbeiwert f\x81r die "
                        "Betonzugfestigkeit\n",
                     NAD_Cell(p->alpha_ct, "%-5.2lf").c_str());

    if (shown(6)) cover_rows(f, p);

    // The record stores the denominator, not the angle: 200 is printed without decimals as 1/200,
    // an inclination of 0.005.
    if (shown(32))
        std::fprintf(f, " 5.2(5)       " SUB(G_THETA, "0") " = 1/%s                  Imperfektion: Grundwert der "
                        "Schiefstellung\n",
                     NAD_Cell(p->theta0_inv, "%-5.0lf").c_str());

    if (shown(7)) redistribution_rows(f, p);

    if (shown(8)) {
        // Each arm writes the left part of the row without a line end, and the shared explanation
        // after the switch completes it. An arm added here has to fill the same width. In the
        // formula form the value is a numerator: 10.78 at n = 0.25 means a limit of 10.78 / 0.5 =
        // 21.56.
        switch (form_of(p->mode_lambda_lim, p, true)) {
        case Form::Value:
            std::fprintf(f, " 5.8.3.1(1)   " SUB(G_LAMBDA, "lim") " = %s                  ",
                         NAD_Cell(p->lambda_lim, "%-5.2lf").c_str());
            break;
        case Form::Reference:
            std::fprintf(f, " 5.8.3.1(1)   " SUB(G_LAMBDA, "lim") " s. NA-DE                 ");
            break;
        case Form::Formula:
            std::fprintf(f, " 5.8.3.1(1)   " SUB(G_LAMBDA, "lim") " = %s / " SUP("n", "1/2") "           ",
                         NAD_Cell(p->lambda_lim, "%-5.2lf").c_str());
            break;
        }
        std::fprintf(f, "Grenzwert der Schlankheit f\x81r Einzeldruckglieder\n");
    }

    if (shown(9)) {
        std::fprintf(f, " 5.8.6(3)     " SUB(G_GAMMA, "cE") " = %s                   Teilsicherheitsbeiwert f\x81r den "
                        "E-Modul beim Nachweis\n",
                     NAD_Cell(p->gamma_cE, "%-5.2lf").c_str());
        std::fprintf(f, "                                            der Knicksicherheit (Th. II. O. im Zust. 2)\n");
    }

    if (shown(10)) {
        // The buildings coefficients are held back in a bridge-only program, while the nu_V row
        // below is printed for both.
        if (buildings) shear_resistance_rows(f, " 6.2.2(1)     ", p->C_Rd_c, p->v_min, p->mode_v_min, p->k1_shear);
        reduction_row(f, " 6.2.2(6)     " SUB(G_NU, "V"), p->nu_V, p->mode_nu_V,
                      "Festigkeitsabminderungsbeiwert f\x81r Querkraft\n");
    }
    // nu_T has its own value but follows mode_nu_V, so the shear and torsion factors take the same
    // form.
    if (shown(11))
        reduction_row(f, " 6.3.2(4)     " SUB(G_NU, "T"), p->nu_T, p->mode_nu_V,
                      "Festigkeitsabminderungsbeiwert f\x81r Torsion\n");
    // Position 10 is tested a second time because the torsion row, with its own position, stands
    // between the two shear blocks. Passing the national flag enables the "nu_2, s. NA-DE" form in
    // strut_rows.
    if (shown(10) && buildings)
        strut_rows(f, " 6.2.3(3)     ", p->cot_theta_min, p->cot_theta_max, p->alpha_cw, p->nu_1, p->mode_nu_1,
                   p->national_annex != 0);

    if (shown(15)) {
        // The standard recommends ranges from 1.0 up to the stored value; a national annex
        // fixes the value itself.
        const bool range = p->national_annex == 0;
        // The text is assembled before printing so that both forms can be padded as one unit.
        // "1.00...2.00" has exactly the eleven characters of the %-11s below, and a plain "2.00"
        // is filled up to the same width.
        const std::string fz = (range ? "1.00..." : "") + NAD_Cell(p->cot_theta_f_tension, "%.2lf");
        const std::string fd = (range ? "1.00..." : "") + NAD_Cell(p->cot_theta_f_compression, "%.2lf");
        std::fprintf(f, " 6.2.4(4)     cot " SUB(G_THETA, "fz") " = %-11s         Anschl\x81sse: "
                        "Druckstrebenneigung f\x81r Zuggurte\n",
                     fz.c_str());
        std::fprintf(f, "              cot " SUB(G_THETA, "fd") " = %-11s         Anschl\x81sse: "
                        "Druckstrebenneigung f\x81r Druckgurte\n",
                     fd.c_str());
        std::fprintf(f, " 6.2.4(6)     k = %s                     Anschl\x81sse: Beiwert f\x81r die aufnehmbare "
                        "Zugspannung ohne\n",
                     NAD_Cell(p->k_flange, "%-5.2lf").c_str());
        std::fprintf(f, "                                                        Anschlussbewehrung\n");
    }

    if (shown(16))
        for (int i = 0; i < 4; ++i) {
            // The rows append an "e" to this text, so the record has to hold the uninflected
            // adjective: "glatt" comes out as "glatte Fugen".
            const std::string kind = field(p->interface_name[i], sizeof p->interface_name[i]);
            // Name, c, mu and nu are parallel arrays of four. The line stays open here because the
            // first row gets the longer explanation and the others only the joint type.
            std::fprintf(f, "%sc = %s, " G_MU " = %s, " G_NU " = %s", i == 0 ? " 6.2.5(1)     " : "              ",
                         NAD_Cell(p->interface_c[i], "%-4.2lf").c_str(), NAD_Cell(p->interface_mu[i], "%-4.2lf").c_str(),
                         NAD_Cell(p->interface_nu[i], "%-4.2lf").c_str());
            if (i == 0)
                std::fprintf(f, "  Fugen: Rauhigkeitsbeiwerte f\x81r %se Fugen\n", kind.c_str());
            else
                std::fprintf(f, "         %se Fugen\n", kind.c_str());
        }

    if (shown(17)) {
        std::fprintf(f, " 6.8.4(1)     " SUB(G_GAMMA, "F,fat") " = %s                Erm\x81" "dung: "
                        "Sicherheitsbeiwert f\x81r die Einwirkungen\n",
                     NAD_Cell(p->gamma_F_fat, "%-5.2lf").c_str());
        if (buildings) fatigue_k1_row(f, " 6.8.7(1)     ", p->k1_fatigue);
    }

    if (shown(18)) {
        std::fprintf(f, " 7.3.4(3)     " SUB("k", "3") " = %s                    Risse: Beiwert zur Ermittlung des "
                        "maximalen Rissabstands bei\n",
                     NAD_Cell(p->k3_crack, "%-5.2lf").c_str());
        std::fprintf(f, "                                                   abgeschlossenem Rissbild\n");
        // Three decimals here against two for k3, since a coefficient such as 0.425 would
        // otherwise be rounded.
        std::fprintf(f, "              " SUB("k", "4") " = %s                    Risse: Beiwert zur Ermittlung des "
                        "maximalen Rissabstands bei\n",
                     NAD_Cell(p->k4_crack, "%-5.3lf").c_str());
        std::fprintf(f, "                                                   abgeschlossenem Rissbild\n");
    }

    if (shown(19)) {
        // The order must match the index in K_span; a system moved here would be printed beside
        // another system's value.
        static const char *const systems[5] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke", "Kragtr\x84ger"};
        for (int i = 0; i < 5; ++i) {
            // The conversion sits inside the subscript markup, so the system name itself becomes
            // the subscript of K. Width and precision are both 11: shorter names are padded and
            // longer ones cut, which keeps the values in one column.
            std::fprintf(f, "%s" SUB("K", "%-11.11s") " = %s", i == 0 ? " 7.4.2(2)     " : "              ",
                         systems[i], NAD_Cell(p->K_span[i], "%-5.2lf").c_str());
            if (i == 0)
                std::fprintf(f, "          Verformungen ohne direkte Berechnung (Biegeschlankheit):\n");
            else if (i == 1)
                std::fprintf(f, "          Beiwert zur Ber\x81" "cksichtigung des statischen Systems\n");
            else
                std::fprintf(f, "\n");
        }
    }

    if (shown(20)) {
        std::fprintf(f, " 8.2(2)       " SUB("k", "1") " = %s                    Stababst\x84nde: Beiwert f\x81r den "
                        "lichten Abstand zwischen\n",
                     NAD_Cell(p->k1_bar_spacing, "%-5.2lf").c_str());
        std::fprintf(f, "                                                          parallelen Betonst\x84hlen oder "
                        "Stahllagen\n");
    }

    if (shown(21)) {
        switch (form_of(p->mode_As_min_beam, p, true)) {
        case Form::Value:
            std::fprintf(f, " 9.2.1.1(1)   " AS_MIN " = %s " CM2 "            ", NAD_Cell(p->As_min_beam, "%-5.2lf").c_str());
            break;
        case Form::Reference:
            std::fprintf(f, " 9.2.1.1(1)   " AS_MIN " s. NA-DE               ");
            break;
        case Form::Formula:
            // The formula takes two rows because the larger of two terms governs. The 0.0013 is
            // fixed text and does not come from the record. With a factor of 0.26 and f_yk = 500,
            // f_ctm = 2.6 gives 0.00135 and the first term governs; f_ctm = 2.2 gives 0.00114 and
            // the 0.0013 takes over.
            std::fprintf(f, " 9.2.1.1(1)   " AS_MIN " = %s " SUB("f", "ctm") "/" F_YK " " B_T " d\n",
                         NAD_Cell(p->As_min_beam, "%5.2lf").c_str());
            std::fprintf(f, "                     " SIGN_GE " 0.0013 " B_T " d          ");
            break;
        }
        std::fprintf(f, "Mindestbewehrung f\x81r Balken und Platten [" CM2 "]\n");
    }

    if (shown(22)) {
        std::fprintf(f, " 9.2.1.2(1)   " SUB(G_BETA, "1") " = %s                    Mindestst\x81tzmomente an "
                        "gelenkigen Endauflagern:\n",
                     NAD_Cell(p->beta_1, "%-5.2lf").c_str());
        std::fprintf(f, "                                            Anteil des gr\x94\xE1ten Feldmoments am "
                        "St\x81tzmoment\n");
    }
    if (shown(23)) {
        std::fprintf(f, " 9.2.1.4(1)   " SUB(G_BETA, "2") " = %s                    Verankerung der unteren "
                        "Bewehrung an Endauflagern:\n",
                     NAD_Cell(p->beta_2, "%-5.2lf").c_str());
        std::fprintf(f, "                                            Mindestanteil der gr\x94\xE1ten Feldbewehrung an "
                        "der unteren Bew.\n");
    }

    if (shown(24)) {
        // With mode 1 the number is the ratio itself, otherwise the factor before the root: 0.08
        // with f_ck = 25 and f_yk = 500 stands for 0.08 x 5 / 500 = 0.0008.
        switch (form_of(p->mode_rho_w_min, p, true)) {
        case Form::Value:
            std::fprintf(f, " 9.2.2(5)     " SUB(G_RHO, "w,min") " = %s                ",
                         NAD_Cell(p->rho_w_min, "%-5.3lf").c_str());
            break;
        case Form::Reference:
            std::fprintf(f, " 9.2.2(5)     " SUB(G_RHO, "w,min") " s. NA-DE               ");
            break;
        case Form::Formula:
            std::fprintf(f, " 9.2.2(5)     " SUB(G_RHO, "w,min") " = %s " SQRT_F_CK " / " F_YK "   ",
                         NAD_Cell(p->rho_w_min, "%5.3lf").c_str());
            break;
        }
        std::fprintf(f, "Mindestbewehrungsgrad der Querkraftbewehrung\n");
    }

    if (shown(25) && buildings)
        column_reinforcement_row(f, p->As_min_column, p->mode_As_min_column, p->As_min_column_lower);

    if (shown(26)) {
        // The value changes its unit with the form: an area in cm2 with mode 1, a dimensionless
        // share of A_c in the formula.
        switch (form_of(p->mode_As_vmin_wall, p, true)) {
        case Form::Value:
            std::fprintf(f, " 9.6.2(1)     " SUB("A", "s,vmin") " = %s               ",
                         NAD_Cell(p->As_vmin_wall, "%-5.2lf").c_str());
            break;
        case Form::Reference:
            std::fprintf(f, " 9.6.2(1)     " SUB("A", "s,vmin") " s. NA-DE              ");
            break;
        case Form::Formula:
            std::fprintf(f, " 9.6.2(1)     " SUB("A", "s,vmin") " = %s " A_C "            ",
                         NAD_Cell(p->As_vmin_wall, "%5.3lf").c_str());
            break;
        }
        std::fprintf(f, "Vertikale Mindestbewehrung f\x81r W\x84nde [" CM2 "]\n");
    }

    if (shown(4)) {
        std::fprintf(f, " 11.3.5(1)    " SUB(G_ALPHA, "lcc") " = %s                  Leichtbeton: "
                        "Abminderungsbeiwert f\x81r die Betondruckfestigkeit\n",
                     NAD_Cell(p->alpha_lcc, "%-5.2lf").c_str());
        std::fprintf(f, " 11.3.5(2)    " SUB(G_ALPHA, "lct") " = %s                  Leichtbeton: "
                        "Abminderungsbeiwert f\x81r die Betonzugfestigkeit\n",
                     NAD_Cell(p->alpha_lct, "%-5.2lf").c_str());
    }

    // Called without a test because the function checks positions 12 and 14 itself and writes
    // nothing when both are off.
    lightweight_rows(f, p);

    if (shown(5)) {
        std::fprintf(f, " 12.3.1(1)    " SUB(G_ALPHA, "cc,pl") " = %s                unbew.Beton: "
                        "Abminderungsbeiwert f\x81r die Betondruckfestigkeit\n",
                     NAD_Cell(p->alpha_cc_pl, "%-5.2lf").c_str());
        std::fprintf(f, "              " SUB(G_ALPHA, "ct,pl") " = %s                unbew.Beton: "
                        "Abminderungsbeiwert f\x81r die Betonzugfestigkeit\n",
                     NAD_Cell(p->alpha_ct_pl, "%-5.2lf").c_str());
    }

    if (shown(13)) {
        // k_p has no constant form of its own: a national set refers to the annex.
        if (p->national_annex != 0)
            std::fprintf(f, " 12.6.3(2)    " SUB("k", "p") " s. NA-DE                   unbew.Beton: Beiwert zur "
                            "Ermittlung der Bemessungsspannung\n");
        else
            std::fprintf(f, " 12.6.3(2)    " SUB("k", "p") " = %s                    unbew.Beton: Beiwert zur "
                            "Ermittlung der Bemessungsspannung\n",
                         NAD_Cell(p->k_p, "%-5.2lf").c_str());
        std::fprintf(f, "                                                         bei der Querkraftbemessung\n");
    }

    // Closes the table opened by chapter_table_head. It stands outside every condition, so the
    // table is ended even when no row was visible.
    std::fprintf(f, "#END_OF_TEXT\n");
}

void Print_NAD_EC2_1_2(FILE *f)
{
    const NAD_EC2_Parameters *p = Get_NAD_EC2_Parameters();
    // Tested again here, although Print_NAD_EC2 has checked the file, because the function fetches
    // the record itself and can be called on its own.
    if (!p || !f) return;
    OLI_reserveSpaceCM(f, 4.0f);
    standard_heading(f, 10, false);
    OLI_setMarginsCM(f, 1, 0.0f, 0.0f);
    chapter_table_head(f);

    std::fprintf(f, " 2.3(2)       " SUB(G_GAMMA, "M,fi") " = %s                 Materialsicherheitsbeiwert\n",
                 NAD_Cell(p->gamma_M_fi, "%-5.2lf").c_str());
    // Only the value 1 selects class X; any other content of the field prints class N. Both texts
    // are 16 characters long and so fill the %16s exactly.
    std::fprintf(f, " 3.2.3(5)     Klasse %16s       Betonstahl-Klasse zur Beschreibung der Spannungs-Dehnungs-\n",
                 p->steel_class_X == 1 ? "X (Tabelle 3.2b)" : "N (Tabelle 3.2a)");
    std::fprintf(f, "                                            beziehung bei erh\x94hten Temperaturen\n");
#define LAMBDA_C SUB(G_LAMBDA, "c")
#define LAMBDA_CO SUB(G_LAMBDA, "co")
#define LAMBDA_CU SUB(G_LAMBDA, "cu")
    // The fields named eps_c govern the thermal conductivity row. With mode 1 no number is printed
    // and the row refers to the design options. Otherwise the factor interpolates between the
    // limits: 0 gives the lower one, 1 the upper one and 0.5 their mean.
    if (p->mode_eps_c == 1) {
        std::fprintf(f, " 3.3.3(1)     " LAMBDA_C " = " LAMBDA_CO " oder " LAMBDA_CU "             ");
        std::fprintf(f, "thermische Leitf\x84higkeit des Betons\n");
        std::fprintf(f, "              s. Bemessungsoptionen         " LAMBDA_CO " oberer Grenzwert, " LAMBDA_CU
                        " unterer Grenzwert n. 3.3.3(2)\n");
    } else {
        std::fprintf(f, " 3.3.3(1)     " LAMBDA_C " = " LAMBDA_CU " + %s (" LAMBDA_CO "-" LAMBDA_CU ")    ",
                     NAD_Cell(p->eps_c_factor, "%5.3lf").c_str());
        std::fprintf(f, "thermische Leitf\x84higkeit des Betons\n");
        std::fprintf(f, "                                            " LAMBDA_CO " oberer Grenzwert, " LAMBDA_CU
                        " unterer Grenzwert n. 3.3.3(2)\n");
    }
#undef LAMBDA_C
#undef LAMBDA_CO
#undef LAMBDA_CU
    // The class is printed as a bare integer with no range check, so the row shows whatever number
    // the record holds.
    std::fprintf(f, " 6.1(5)       Klasse %1d (Tabelle 6.1N)       hochfester Beton: Beton-Klasse zur Beschreibung "
                    "der\n",
                 p->hsc_class);
    std::fprintf(f, "                                                              Festigkeitsreduktion\n");
    if (shown(28))
        std::fprintf(f, " 6.4.2.1(3)   k = %s                     hochfester Beton: Beiwert f\x81r die "
                        "Querschnittsreduktion\n",
                     NAD_Cell(p->k_hsc_section, "%-5.3lf").c_str());
    if (shown(29)) {
        std::fprintf(f, " 6.4.2.2(2)   " SUB("k", "m") " = %s                    hochfester Beton: Beiwert f\x81r die "
                        "Momententragf\x84higkeit\n",
                     NAD_Cell(p->k_m_hsc, "%-5.3lf").c_str());
        std::fprintf(f, "                                                              bei Brandbeanspruchung in der "
                        "Zugzone\n");
    }
    std::fprintf(f, "#END_OF_TEXT\n");
}

void Print_NAD_EC2_2(FILE *f)
{
    const NAD_EC2_Parameters *p = Get_NAD_EC2_Parameters();
    if (!p || !f) return;
    OLI_reserveSpaceCM(f, 4.0f);
    standard_heading(f, 21, false);
    OLI_setMarginsCM(f, 1, 0.0f, 0.0f);
    chapter_table_head(f);

    // The positions are the same as in the EN 1992-1-1 table, but the values come from the br_
    // fields. Changing the visibility of a position therefore affects both tables.
    if (shown(2))
        std::fprintf(f, " 3.1.6(101)P  " SUB(G_ALPHA, "cc") " = %s                   Abminderungsbeiwert f\x81r die "
                        "Betondruckfestigkeit\n",
                     NAD_Cell(p->br_alpha_cc, "%-5.2lf").c_str());
    if (shown(3))
        std::fprintf(f, " 3.1.6(102)P  " SUB(G_ALPHA, "ct") " = %s                   Abminderungsbeiwert f\x81r die "
                        "Betonzugfestigkeit\n",
                     NAD_Cell(p->br_alpha_ct, "%-5.2lf").c_str());
    if (shown(10)) {
        shear_resistance_rows(f, " 6.2.2(101)   ", p->br_C_Rd_c, p->br_v_min, p->br_mode_v_min, p->br_k1_shear);
        // The national argument is left out, so nu_1 for bridges has two forms only: the plain
        // value with mode 1 and the (1 - f_ck/250) formula otherwise, in a national set as well.
        strut_rows(f, " 6.2.3(103)   ", p->br_cot_theta_min, p->br_cot_theta_max, p->br_alpha_cw, p->br_nu_1,
                   p->br_mode_nu_1);
    }
    if (shown(17)) fatigue_k1_row(f, " 6.8.7(101)   ", p->br_k1_fatigue);
    // Position 2 also governs the stress limit coefficients of 7.2. They are a separate block from
    // the alpha_cc row so that the chapters stay in ascending order.
    if (shown(2)) {
        std::fprintf(f, " 7.2(102)     " SUB("k", "1") " = %s                    Beiwert zur Ermittlung der zul. "
                        "Betondruckspannung\n",
                     NAD_Cell(p->br_k1_stress, "%-5.2lf").c_str());
        std::fprintf(f, " 7.2(3)       " SUB("k", "2") " = %s                    Beiwert zur Ermittlung der "
                        "Betondruckspannung f\x81r\n",
                     NAD_Cell(p->br_k2_stress, "%-5.2lf").c_str());
        std::fprintf(f, "                                                        lineares Kriechen\n");
        std::fprintf(f, " 7.2(5)       " SUB("k", "3") " = %s                    Beiwert zur Ermittlung der "
                        "Stahlspannung\n",
                     NAD_Cell(p->br_k3_stress, "%-5.2lf").c_str());
        std::fprintf(f, " 7.2(5)       " SUB("k", "4") " = %s                    Beiwert zur Ermittlung der "
                        "Stahlspannung f\x81r\n",
                     NAD_Cell(p->br_k4_stress, "%-5.2lf").c_str());
        std::fprintf(f, "                                                        indirekte Einwirkungen\n");
        std::fprintf(f, " 7.2(5)       " SUB("k", "5") " = %s                    Beiwert zur Ermittlung der "
                        "Spannstahlspannung\n",
                     NAD_Cell(p->br_k5_stress, "%-5.2lf").c_str());
    }
    // Uses the same helper and position as the buildings row, including its fixed chapter number
    // 9.5.2(2); only the values, the mode and the lower limit are the bridge ones.
    if (shown(25))
        column_reinforcement_row(f, p->br_As_min_column, p->br_mode_As_min_column, p->br_As_min_column_lower);
    std::fprintf(f, "#END_OF_TEXT\n");
}
