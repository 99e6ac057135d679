// Concrete and reinforcing-steel records after EN 1992-1-1 and the old DIN 1045 (7.88).

#include "materials/beton.h"

#include "nad/nadec2.h"
#include "nad/nadset.h"
#include "support/sortround.h"
#include "support/ugra.h"
#include "support/vdat.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <cstdio>
#include <cstring>

namespace {

struct Betonguete {
    const char *normal;
    const char *leicht;
    double fck, eps_c1, eps_c1u, eps_c2, eps_c2u, n, eps_c3, eps_c3u;
};

// EN 1992-1-1 Table 3.1 (strains in per mille, negative for compression), with the names of the
// lightweight classes of Table 11.3.1, which end at LC80/88: no lightweight class matches C90/105
// or C100/115 (an empty name). C100/115 lies beyond Table 3.1, which ends at C90/105; the
// table's expressions carried further would put the peak strain eps_c2 past the ultimate strain
// eps_cu2, so it keeps the strains of C90/105 (its modulus follows the expression of E_cm).
constexpr double PM = 0.001;
const Betonguete BETON[15] = {
    {"C12/15", "LC12/13", 12000, -1.8 * PM, -3.5 * PM, -2.0 * PM, -3.5 * PM, 2.0, -1.75 * PM, -3.5 * PM},
    {"C16/20", "LC16/18", 16000, -1.9 * PM, -3.5 * PM, -2.0 * PM, -3.5 * PM, 2.0, -1.75 * PM, -3.5 * PM},
    {"C20/25", "LC20/22", 20000, -2.0 * PM, -3.5 * PM, -2.0 * PM, -3.5 * PM, 2.0, -1.75 * PM, -3.5 * PM},
    {"C25/30", "LC25/28", 25000, -2.1 * PM, -3.5 * PM, -2.0 * PM, -3.5 * PM, 2.0, -1.75 * PM, -3.5 * PM},
    {"C30/37", "LC30/33", 30000, -2.2 * PM, -3.5 * PM, -2.0 * PM, -3.5 * PM, 2.0, -1.75 * PM, -3.5 * PM},
    {"C35/45", "LC35/38", 35000, -2.25 * PM, -3.5 * PM, -2.0 * PM, -3.5 * PM, 2.0, -1.75 * PM, -3.5 * PM},
    {"C40/50", "LC40/44", 40000, -2.3 * PM, -3.5 * PM, -2.0 * PM, -3.5 * PM, 2.0, -1.75 * PM, -3.5 * PM},
    {"C45/55", "LC45/50", 45000, -2.4 * PM, -3.5 * PM, -2.0 * PM, -3.5 * PM, 2.0, -1.75 * PM, -3.5 * PM},
    {"C50/60", "LC50/55", 50000, -2.45 * PM, -3.5 * PM, -2.0 * PM, -3.5 * PM, 2.0, -1.75 * PM, -3.5 * PM},
    {"C55/67", "LC55/60", 55000, -2.5 * PM, -3.2 * PM, -2.2 * PM, -3.1 * PM, 1.75, -1.8 * PM, -3.1 * PM},
    {"C60/75", "LC60/66", 60000, -2.6 * PM, -3.0 * PM, -2.3 * PM, -2.9 * PM, 1.6, -1.9 * PM, -2.9 * PM},
    {"C70/85", "LC70/77", 70000, -2.7 * PM, -2.8 * PM, -2.4 * PM, -2.7 * PM, 1.45, -2.0 * PM, -2.7 * PM},
    {"C80/95", "LC80/88", 80000, -2.8 * PM, -2.8 * PM, -2.5 * PM, -2.6 * PM, 1.4, -2.2 * PM, -2.6 * PM},
    {"C90/105", "", 90000, -2.8 * PM, -2.8 * PM, -2.6 * PM, -2.6 * PM, 1.4, -2.3 * PM, -2.6 * PM},
    {"C100/115", "", 100000, -2.8 * PM, -2.8 * PM, -2.6 * PM, -2.6 * PM, 1.4, -2.3 * PM, -2.6 * PM},
};

const Beton_DIN1045_Daten BETON_ALT[5] = {
    {"B15", 15000, 10500, 250, 350, 1200, 1400, 700, 26000000},
    {"B25", 25000, 17500, 350, 500, 1800, 1800, 900, 30000000},
    {"B35", 35000, 23000, 400, 600, 2400, 2200, 1100, 34000000},
    {"B45", 45000, 27000, 500, 700, 2700, 2600, 1300, 37000000},
    {"B55", 55000, 30000, 550, 800, 3000, 3000, 1500, 39000000},
};

struct StahlAlt {
    Stahl_DIN1045_Daten daten;
    double zugfestigkeit;  // tensile strength used when the grade is converted
};

const StahlAlt STAHL_ALT[3] = {
    {{"BSt 220/340", 220000, 0.005, 1.01, 210000000}, 340000},
    {{"BSt 420 S", 420000, 0.005, 1.3, 210000000}, 420000},
    {{"BSt 500 S", 500000, 0.005, 1.4, 210000000}, 500000},
};

const char *const NORM_ALT = "DIN 1045 (7.88)";

Teilsicherheitsbeiwerte_Daten block;

// Secant modulus of EN 1992-1-1 Table 3.1: E_cm = 22 (f_cm/10)^0.3 [GPa] with f_cm = f_ck + 8
// [MPa]; lightweight concrete times eta_E = (rho/2200)^2 (EN 1992-1-1 11.3.2).
double modul(double fck, int leicht, double rho)
{
    const double f_cm = fck / 1000.0 + 8.0;
    double E = 22.0e6 * std::pow(f_cm / 10.0, 0.3);
    if (leicht) E = E * rho * rho * 2.0661157024793388e-7;
    return E;
}

// Peak strain of lightweight concrete (EN 1992-1-1 Table 11.3.1, DIN 1045-1 Table 10):
// -k f_lcm/(E_lc0m eta_E) with f_lcm = f_lck + 8 and the tangent modulus E_lc0m = 9500 cbrt(f_lcm)
// [MN/m2], k = 1.1 (sand-lightweight aggregate, the larger of the two values).
double dehnung_leicht(double fck, double rho)
{
    const double f_lcm = fck / 1000.0 + 8.0;
    const double eta_E = rho * rho * 2.0661157024793388e-7;
    const double nenner = 9500.0 * std::cbrt(f_lcm) * eta_E;
    if (!(std::fabs(nenner) >= 0.00001)) return 0.0;
    return -1.1 * f_lcm / nenner;
}

// The gate of every function that takes a concrete strength [kN/m2]: a number above zero and not
// above C100/115, the strongest class the records carry (EN 1992-1-1's expressions are written
// for the classes of Table 3.1).
bool festigkeit_gilt(double fck)
{
    return std::isfinite(fck) && fck > 0.0 && fck <= 100000.0;
}

// The gate of every function that takes a density [kg/m3]: lightweight concrete has at most
// 2200 kg/m3 (EN 1992-1-1 11.1.1), and normal-weight concrete is taken as 2200.
bool rohdichte_gilt(double rho)
{
    return std::isfinite(rho) && rho > 0.0 && rho <= 2200.0;
}

void name_setzen(char *ziel, unsigned groesse, const char *text)
{
    std::memset(ziel, 0, groesse);
    Copy_String_Bounded(ziel, text, groesse);
}

}  // namespace

int Beton_Init(Beton_Daten *b, int guete, int leicht, double rohdichte)
{
    if (!b) return 0;
    // A lightweight record needs a density that is one and a class that EN 1992-1-1 Table 11.3.1
    // has (none for C90/105 and C100/115): refused with the record as it was.
    if (leicht && (!rohdichte_gilt(rohdichte) || (guete >= 0 && guete <= 14 && !*BETON[guete].leicht)))
        return 0;
    b->leicht = leicht;
    b->rho = leicht ? rohdichte : 2200.0;
    if (guete < 0 || guete > 14) return 0;
    const Betonguete &g = BETON[guete];
    name_setzen(b->name, sizeof b->name, leicht ? g.leicht : g.normal);
    b->alpha_c = leicht ? 0.80 : 0.85;
    b->fck = g.fck;
    if (!leicht) {
        b->eps_c1 = g.eps_c1;
        b->eps_c1u = g.eps_c1u;
    }
    b->E_auto = 1;
    b->eps_c2 = g.eps_c2;
    b->eps_c2u = g.eps_c2u;
    b->n = g.n;
    b->eps_c3 = g.eps_c3;
    b->eps_c3u = g.eps_c3u;
    b->Ecm = modul(b->fck, 0, b->rho);
    if (leicht) {
        b->eps_c1 = b->eps_c1u = dehnung_leicht(b->fck, b->rho);
        b->Ecm = modul(b->fck, 1, b->rho);
        // EN 1992-1-1 Table 11.3.1: eps_lcu2 = eps_cu2 eta_1 >= eps_lc2, eps_lcu3 = eps_cu3 eta_1
        // >= eps_lc3 (strains negative: never short of the peak strain).
        const double eta1 = Beton_eta1(b->rho);
        b->eps_c2u = std::fmin(g.eps_c2u * eta1, g.eps_c2);
        b->eps_c3u = std::fmin(g.eps_c3u * eta1, g.eps_c3);
    }
    return 1;
}

void Beton_Kopieren(Beton_Daten *ziel, const Beton_Daten *quelle)
{
    if (!ziel || !quelle || ziel == quelle) return;
    char name[56];
    std::memcpy(name, quelle->name, sizeof name);
    *ziel = *quelle;
    std::memset(ziel->name, 0, sizeof ziel->name);
    name[sizeof name - 1] = '\0';
    Copy_String_Bounded(ziel->name, name, 50);
}

int Beton_Dehnungen_fck(double *eps_c1, double *eps_c1u, double fck)
{
    if (!festigkeit_gilt(fck)) return 0;
    double e1, e1u;
    if (fck <= 12000.0) {
        e1 = BETON[0].eps_c1;
        e1u = BETON[0].eps_c1u;
    } else {
        int k = 1;
        while (k < 14 && BETON[k].fck < fck) ++k;
        const double t = (fck - BETON[k - 1].fck) / (BETON[k].fck - BETON[k - 1].fck);
        e1 = BETON[k - 1].eps_c1 + t * (BETON[k].eps_c1 - BETON[k - 1].eps_c1);
        e1u = BETON[k - 1].eps_c1u + t * (BETON[k].eps_c1u - BETON[k - 1].eps_c1u);
    }
    if (eps_c1) *eps_c1 = e1;
    if (eps_c1u) *eps_c1u = e1u;
    return 1;
}

void Beton_aus_DIN1045(Beton_Daten *b, int alte_guete)
{
    if (!b || alte_guete < 0) return;
    if (alte_guete > 4) alte_guete = 4;
    const Beton_DIN1045_Daten &a = BETON_ALT[alte_guete];
    std::memset(b->name, 0, sizeof b->name);
    std::snprintf(b->name, sizeof b->name, "%s (nicht mehr genormt!)", a.name);
    b->fck = 0.78125 * a.beta_WN;
    b->alpha_c = 0.85;
    Beton_Dehnungen_fck(&b->eps_c1, &b->eps_c1u, b->fck);
    b->eps_c2 = -0.002;
    b->eps_c2u = -0.0035;
    b->n = 2.0;
    b->eps_c3 = -0.00175;
    b->eps_c3u = -0.0035;
    b->leicht = 0;
    b->rho = 2200.0;
    b->E_auto = 1;
    b->Ecm = a.Eb;
}

int Beton_Schreiben(const Beton_Daten *b)
{
    if (!b) return 1;
    char name[56];
    std::memcpy(name, b->name, sizeof name);
    name[sizeof name - 1] = '\0';
    const double platzhalter = 0.0;
    if (VDat_Write_Struct_Version(1.2)) return 1;
    if (VDat_Write_Field(name, 't') || VDat_Write_Field(&b->fck, 'd') ||
        VDat_Write_Field(&b->alpha_c, 'd') || VDat_Write_Field(&b->eps_c2, 'd') ||
        VDat_Write_Field(&b->eps_c2u, 'd') || VDat_Write_Field(&b->n, 'd') ||
        VDat_Write_Field(&b->leicht, 'i') || VDat_Write_Field(&b->rho, 'd') ||
        VDat_Write_Field(&platzhalter, 'd') || VDat_Write_Field(&b->E_auto, 'i') ||
        VDat_Write_Field(&b->Ecm, 'd'))
        return 1;
    VDat_Write_Newline();
    return 0;
}

namespace {

// The structure versions the writers of these records wrote, as their version lines hold them
// (" %lf"): a concrete record began with 1.0, took its modulus with 1.1 and the switch of the
// computed modulus with 1.2; a reinforcing-steel record has only ever been 1.0. Another version is
// none a writer wrote (a digit or blank damaged into it), never read as the nearest layout.
const char *const BETON_VERSIONEN[] = {"1.000000", "1.100000", "1.200000", nullptr};
const char *const BETONSTAHL_VERSIONEN[] = {"1.000000", nullptr};

bool geschriebene_version(const char *text, const char *const *geschrieben)
{
    for (; *geschrieben; ++geschrieben)
        if (std::strcmp(text, *geschrieben) == 0)
            return true;
    return false;
}

// Reads the name field and, when it was the structure version line, the version and the name
// again. Sets *version to the record's structure version (0 without a version line) and
// *geoeffnet when a structure was pushed. 0 ok, 1 error (a version no writer wrote included).
int kopf_lesen(char *name256, double programm, const char *const *geschrieben, double *version, bool *geoeffnet)
{
    *geoeffnet = false;
    const long pos = VDat_Tell();
    if (VDat_Read_Field(name256, 't', 0.0, 0.0, 256)) return 1;
    if (!std::isdigit(static_cast<unsigned char>(name256[0]))) {
        *version = 0.0;
        return 0;
    }
    if (!geschriebene_version(name256, geschrieben)) return 1;
    if (VDat_Seek(pos) != 0) return 1;
    if (VDat_Read_Struct_Version(programm) != 0) return 1;
    *geoeffnet = true;
    *version = VDat_Get_Version();
    return VDat_Read_Field(name256, 't', 0.0, 0.0, 256);
}

// A field present since a structure version: read when the record has it, else the default.
int feld(double *ziel, double seit, double version, double vorgabe)
{
    if (seit > version) {
        *ziel = vorgabe;
        return 0;
    }
    return VDat_Read_Field(ziel, 'd', 0.0, 0.0);
}

int feld_int(int *ziel, double seit, double version, int vorgabe)
{
    if (seit > version) {
        *ziel = vorgabe;
        return 0;
    }
    return VDat_Read_Field(ziel, 'i', 0.0, 0.0);
}

}  // namespace

int Beton_Lesen(Beton_Daten *b)
{
    if (!b) return 1;
    Beton_Daten r = *b;
    char name[256];
    double version;
    bool geoeffnet;
    if (kopf_lesen(name, 1.2, BETON_VERSIONEN, &version, &geoeffnet)) return 1;
    name_setzen(r.name, sizeof r.name, name);
    double platzhalter;
    if (feld(&r.fck, 0, version, 0) || feld(&r.alpha_c, 0, version, 0) ||
        feld(&r.eps_c2, 0, version, 0) || feld(&r.eps_c2u, 0, version, 0) ||
        feld(&r.n, 0, version, 0) || feld_int(&r.leicht, 0, version, 0) ||
        feld(&r.rho, 0, version, 0))
        return 1;
    if (!r.leicht) r.rho = 2200.0;
    if (feld(&platzhalter, 0, version, 0) || feld_int(&r.E_auto, 1.2, version, 1)) return 1;
    if (feld(&r.Ecm, 1.1, version, modul(r.fck, r.leicht, r.rho))) return 1;
    // The record is its line: fields left on it belong to a newer layout than the one read (a
    // damaged version line taken for none), and are not passed on to the next record.
    if (VDat_Read_Line_End()) return 1;
    if (geoeffnet) VDat_End_Struct();
    *b = r;
    return 0;
}

double Beton_eta1(double rohdichte)
{
    if (!rohdichte_gilt(rohdichte)) return 0.0;
    return 0.4 + 0.00027272727272727274 * rohdichte;
}

double Beton_fctm(double fck, double rohdichte)
{
    if (!festigkeit_gilt(fck) || !rohdichte_gilt(rohdichte)) return 0.0;
    const double f = Round_Decimals(fck, 0);
    double t;
    // EN 1992-1-1 Table 3.1: 0.30 f_ck^(2/3) up to C50/60, 2.12 ln(1 + f_cm/10) above.
    if (f <= 50000.0)
        t = 0.3 * std::pow(fck / 1000.0, 2.0 / 3.0);
    else
        t = 2.12 * std::log(1.0 + (fck / 1000.0 + 8.0) / 10.0);
    return Round_Decimals(t, 1) * Beton_eta1(rohdichte) * 1000.0;
}

double Beton_fctk005(double fck, double rohdichte)
{
    return Beton_fctm(fck, rohdichte) / 1000.0 * 700.0;
}

double Beton_beta_cc(double t, int zementklasse)
{
    // EN 1992-1-1 (3.2) at every age, s by the cement class (3.1.2(6)): 1 class S, 2 class N,
    // 3 class R. Another code is no class and gives no factor; at age 0 there is no strength yet
    // (the limit of (3.2)).
    double s;
    switch (zementklasse) {
    case 1: s = 0.38; break;
    case 2: s = 0.25; break;
    case 3: s = 0.20; break;
    default: return std::numeric_limits<double>::quiet_NaN();
    }
    if (std::isnan(t)) return t;
    if (t <= 0.0) return 0.0;
    return std::exp(s * (1.0 - std::sqrt(28.0 / t)));
}

double Beton_Ec0m(double fck)
{
    if (!festigkeit_gilt(fck)) return 0.0;
    return 9500000.0 * std::cbrt(fck / 1000.0 + 8.0);
}

double Beton_Ecm(double fck)
{
    if (!festigkeit_gilt(fck)) return 0.0;
    return modul(fck, 0, 2200.0);
}

namespace {

// The record's design situations are persistent, fatigue, earthquake, accidental; the functions'
// are 0 persistent, 1 accidental, 2 earthquake, 3 fatigue, 4 accidental (as the header states,
// in every function alike); -1 for any other code, which has no factor.
int record_situation(int situation)
{
    static const int FROM_SITUATION[5] = {0, 3, 2, 1, 3};
    return situation >= 0 && situation <= 4 ? FROM_SITUATION[situation] : -1;
}

}  // namespace

double Beton_gamma_c(double fck, int situation)
{
    // The active set's gamma_c (EN 1992-1-1 Table 2.1N: 1.5, accidental 1.2; DIN EN 1992-1-1/NA:
    // accidental 1.3; situation 4 accidental too), times the high-strength factor
    // 1 / (1.1 - f_ck/500) above C50/60 (fck in kN/m2). 0 for a strength or situation refused.
    const int satz = record_situation(situation);
    if (satz < 0 || !festigkeit_gilt(fck)) return 0.0;
    const NAD_EC2_Parameters *p = Get_NAD_EC2_Parameters();
    return p->gamma_c[satz] * std::fmax(1.0, 1.0 / (1.1 - 0.000002 * fck));
}

double Negativer_Quotient(double a, double b, double c)
{
    if (!(c <= -0.00001 || c >= 0.00001)) return 0.0;
    const double q = -a * b / c;
    return std::isfinite(q) ? q : 0.0;
}

namespace {

// EN 1992-1-1 Annex C, Table C.1, ductility classes A, B and C: k = (f_t/f_y)_k (the lower bound
// of class C, 1.15) and the characteristic strain at maximum force epsilon_uk; the design
// strain epsilon_ud is the recommended 0.9 epsilon_uk (3.2.7(2)).
struct Duktilitaet {
    const char *name, *name_b500;
    double k, eps_uk;
};
const Duktilitaet DUKTILITAET[3] = {
    {"BSt 500 (A)", "B500A", 1.05, 0.025},
    {"BSt 500 (B)", "B500B", 1.08, 0.05},
    {"BSt 500 (C)", "B500C", 1.15, 0.075},
};

}  // namespace

void Betonstahl_Init(Betonstahl_Daten *s, int guete)
{
    if (!s || guete < 0 || guete > 2) return;
    const Duktilitaet &d = DUKTILITAET[guete];
    name_setzen(s->name, sizeof s->name, d.name);
    s->fyk = 500000.0;
    s->ftk = d.k * s->fyk;
    s->eps_su = 0.9 * d.eps_uk;
    s->Es = 200000000.0;
}

void Betonstahl_Init_B500(Betonstahl_Daten *s, int guete)
{
    if (!s || guete < 0 || guete > 2) return;
    Betonstahl_Init(s, guete);
    name_setzen(s->name, sizeof s->name, DUKTILITAET[guete].name_b500);
}

void Betonstahl_aus_DIN1045(Betonstahl_Daten *s, int alte_guete)
{
    if (!s || alte_guete < 0) return;
    if (alte_guete > 2) alte_guete = 2;
    const StahlAlt &a = STAHL_ALT[alte_guete];
    std::memset(s->name, 0, sizeof s->name);
    std::snprintf(s->name, sizeof s->name, "%s (nicht mehr genormt!)", a.daten.name);
    s->fyk = a.daten.beta_S;
    s->ftk = a.zugfestigkeit;
    s->eps_su = 0.005;
    s->Es = 210000000.0;
}

int Betonstahl_Schreiben(const Betonstahl_Daten *s)
{
    if (!s) return 1;
    char name[56];
    std::memcpy(name, s->name, sizeof name);
    name[sizeof name - 1] = '\0';
    const double platzhalter = 0.0;
    if (VDat_Write_Struct_Version(1.0)) return 1;
    if (VDat_Write_Field(name, 't') || VDat_Write_Field(&s->fyk, 'd') ||
        VDat_Write_Field(&s->ftk, 'd') || VDat_Write_Field(&s->eps_su, 'd') ||
        VDat_Write_Field(&s->Es, 'd') || VDat_Write_Field(&platzhalter, 'd'))
        return 1;
    VDat_Write_Newline();
    return 0;
}

int Betonstahl_Lesen(Betonstahl_Daten *s)
{
    if (!s) return 1;
    Betonstahl_Daten r = *s;
    char name[256];
    double version;
    bool geoeffnet;
    if (kopf_lesen(name, 1.0, BETONSTAHL_VERSIONEN, &version, &geoeffnet)) return 1;
    name_setzen(r.name, sizeof r.name, name);
    double platzhalter;
    if (feld(&r.fyk, 0, version, 0) || feld(&r.ftk, 0, version, 0) ||
        feld(&r.eps_su, 0, version, 0) || feld(&r.Es, 0, version, 0) ||
        feld(&platzhalter, 0, version, 0))
        return 1;
    if (VDat_Read_Line_End()) return 1;
    if (geoeffnet) VDat_End_Struct();
    *s = r;
    return 0;
}

double Betonstahl_gamma_s(int situation)
{
    // The active set's gamma_s (EN 1992-1-1 Table 2.1N and DIN EN 1992-1-1/NA: 1.15, accidental
    // 1.0).
    const int satz = record_situation(situation);
    if (satz < 0) return 0.0;
    return Get_NAD_EC2_Parameters()->gamma_s[satz];
}

void Beton_DIN1045_Init(Beton_DIN1045_Daten *b, int guete)
{
    if (!b || guete < 0) return;
    *b = BETON_ALT[guete > 4 ? 4 : guete];
}

int Beton_DIN1045_Freie_Definition(Beton_DIN1045_Daten *b)
{
    std::printf("Freie Betondef. f\x81r %s nicht m\x94glich!\nIntialiesierung mit %s.", NORM_ALT,
                "B25");
    if (b) *b = BETON_ALT[1];
    return 1;
}

int Beton_DIN1045_OK()
{
    return 1;
}

void Stahl_DIN1045_Init(Stahl_DIN1045_Daten *s, int guete)
{
    if (!s || guete < 0) return;
    *s = STAHL_ALT[guete > 2 ? 2 : guete].daten;
}

int Stahl_DIN1045_Freie_Definition(Stahl_DIN1045_Daten *s)
{
    std::printf("Freie Stahldef. f\x81r %s nicht m\x94glich!\nIntialiesierung mit %s.", NORM_ALT,
                "BSt 500 S");
    if (s) *s = STAHL_ALT[2].daten;
    return 1;
}

int Stahl_DIN1045_OK()
{
    return 1;
}

void Teilsicherheitsbeiwerte_Init()
{
    const NAD_EC2_Parameters *p = Get_NAD_EC2_Parameters();
    if (!p) return;
    // The record orders its situations persistent, fatigue, earthquake, accidental.
    static const int AUS_SATZ[5] = {0, 3, 2, 1, 3};
    block.anhang = p->national_annex;
    for (int i = 0; i < 5; ++i) {
        block.gamma_c[i] = p->gamma_c[AUS_SATZ[i]];
        block.gamma_s_werte[i] = p->gamma_s[AUS_SATZ[i]];
    }
    block.gamma_s_werte[5] = p->gamma_c_sls;
    block.gamma_s_werte[6] = p->gamma_s_sls;
    block.gamma_s_werte[7] = p->alpha_cc;
    block.gamma_s_werte[8] = p->alpha_lct;
}

const Teilsicherheitsbeiwerte_Daten *Teilsicherheitsbeiwerte()
{
    Teilsicherheitsbeiwerte_Init();
    return &block;
}

int Teilsicherheitsbeiwerte_Anhang()
{
    Teilsicherheitsbeiwerte_Init();
    return block.anhang;
}

double Teilsicherheitsbeiwert_Beton(int situation)
{
    if (situation < 0 || situation > 4) return 0.0;
    return block.gamma_c[situation];
}

double Teilsicherheitsbeiwert_Stahl(int i)
{
    if (i < 0 || i > 8) return 0.0;
    return block.gamma_s_werte[i];
}

double Beton_fcd(double f, int situation)
{
    Teilsicherheitsbeiwerte_Init();
    if (situation < 0 || situation > 4 || !(block.gamma_c[situation] > 0.0) || !festigkeit_gilt(f))
        return 0.0;
    return f * block.gamma_s_werte[7] / block.gamma_c[situation];
}

void Teilsicherheitsbeiwerte_Reset()
{
    block = Teilsicherheitsbeiwerte_Daten{};
}
