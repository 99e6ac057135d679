#include "materials/matlisten.h"

#include "connections/vocabulary/fastener_types.h"
#include "connections/vocabulary/screw_lists.h"
#include "materials/alguete.h"
#include "materials/holzgueten.h"
#include "materials/materialtyp.h"
#include "materials/stegtraeger.h"
#include "materials/stguete.h"
#include "nad/nadec5.h"
#include "platform/ps_list.h"
#include "support/ttool.h"

#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

namespace {

constexpr const char *NICHT_DEFINIERT = "nicht definiertes Material";

// Names of the type codes 0..19 as the type list shows them.
constexpr const char *TYP_NAMEN[MAT_TYPEN_ANZAHL] = {
    "Nadelholz",      "Laubholz",       "Brettschicht EC", "Brettschicht DIN",
    "OSB",            "Gipskarton",     "Sperrholz",       "Spanplatte",
    "Faserplatte",    "Fermacell",      "Kerto-S",         "Kerto-Q",
    "Stahlblech",     "Furnierschichtholz", "Frei",        "Ohne",
    "Aluminiumblech", "Baubuche GL75",  "Baubuche Platte", "Steico LVL",
};
constexpr const char *NUMMERN[3] = {" 1", " 2", " 3"};

// Grade texts of the panel and LVL types; in the LVL texts 0xF3 and 0xF2 are the signs "less or
// equal" and "greater or equal".
constexpr const char *OSB[] = {"OSB 2", "OSB 3", "OSB 4"};
constexpr const char *GIPSKARTON[] = {"GKB", "GKF", "GKBi"};
constexpr const char *SPERRHOLZ[] = {"F20/10", "F20/15", "F25/10", "F40/30", "F50/25", "F60/10"};
constexpr const char *SPANPLATTE[] = {"Typ P4", "Typ P5", "Typ P6", "Typ P7"};
constexpr const char *FASERPLATTE[] = {"Hart", "Mittelhart"};
constexpr const char *FERMACELL[] = {"10 mm", "12,5 mm", "15 mm", "18 mm", "25 mm"};
constexpr const char *KERTO_S[] = {"21-75 mm"};
constexpr const char *KERTO_Q[] = {"21-24 mm", "27-69 mm"};
constexpr const char *BAUBUCHE_PLATTE[] = {"S 40 mm", "S 60 mm", "Q 40 mm"};
constexpr const char *STEICO_LVL[] = {"R", "X t\xF3" "24", "X t\xF2" "27"};
constexpr const char *STEICO_GLVL[] = {"R"};
constexpr const char *RICHTUNGEN[] = {"Platte parallel", "Platte senkrecht", "Scheibe parallel",
                                      "Scheibe senkrecht"};
constexpr const char *OHNE_GUETE = "-----";

// The steel grades of the choice list (older table, S235 and S355).
constexpr int STAHL_IDS[] = {5, 7};

// The fastener names kept by the vocabulary: type code, short-form flag and list code.
struct VM_Zeile {
    int typ, kurz, listencode;
};
constexpr VM_Zeile VM_TYPEN[] = {
    {0, 0, 2},  {1, 0, 3},  {2, 1, 4},  {11, 1, 5}, {12, 1, 6}, {13, 1, 7},
    {14, 1, 8}, {15, 1, 9}, {16, 1, 10}, {-1, 0, 1}, {-2, 0, 0},
};
// The connector list: three entries without text stand between the pair partners and the
// connectors, dowel and bolt; they have no list code.
constexpr VM_Zeile VM_VERBINDER[] = {
    {31, 1, 17}, {32, 1, 18}, {33, 1, 19}, {0, 0, -1},  {0, 0, -1},  {0, 0, -1},
    {25, 1, 11}, {26, 1, 12}, {27, 1, 13}, {28, 1, 14}, {29, 1, 15}, {30, 1, 16},
};
constexpr int VM_TYPEN_ANZAHL = sizeof VM_TYPEN / sizeof VM_TYPEN[0];
constexpr int VM_VERBINDER_ANZAHL = sizeof VM_VERBINDER / sizeof VM_VERBINDER[0];
static_assert(VM_TYPEN_ANZAHL == 11 && VM_VERBINDER_ANZAHL == 12, "fastener list sizes");

constexpr int PLATTEN_CODES[] = {4, 5, 6, 7, 8, 9, 19};
constexpr int PLATTEN_FREI_CODES[] = {4, 5, 6, 7, 8, 9, 10, 11, 14, 15};
constexpr int PLATTEN_ANZAHL = sizeof PLATTEN_CODES / sizeof PLATTEN_CODES[0];
constexpr int PLATTEN_FREI_ANZAHL = sizeof PLATTEN_FREI_CODES / sizeof PLATTEN_FREI_CODES[0];

constexpr int PUFFER = 320;  // the three result buffers

using Liste = std::vector<PS_List_Entry>;

struct Arbeitsliste {
    Liste eintraege;
    std::vector<char> texte;  // MAT_VM_TEXTLAENGE bytes per entry
};

struct Vokabular {
    int gebaut = 0;
    std::deque<std::string> kopien;  // element addresses stay put while the deque grows

    Liste typen;  // 20 type names and the three number texts
    Liste nadel_mit, nadel_ohne, laub_mit, laub_ohne, bsh_ec, bsh_din, gl75;
    Liste osb, gips, sperrholz, span, faser, fermacell, kerto_s, kerto_q, buche, lvl, glvl;
    Liste richtungen, ohne, stahl, alu, wall, joist;

    Liste vm_typen, vm_verbinder;
    std::vector<int> vm_typen_codes, vm_verbinder_codes;
    Arbeitsliste arbeit[4];

    PS_List_Code_Entry platten[PLATTEN_ANZAHL];
    PS_List_Code_Entry platten_frei[PLATTEN_FREI_ANZAHL];
    const char *platten_frei_texte[PLATTEN_FREI_ANZAHL];

    // The texts of a grade and of a material grow with a user grade's name, which has no bound:
    // they are held whole, never cut at a buffer's end.
    std::string guete_name;
    std::string name;
    char name_benutzer[PUFFER];
};

Vokabular &vok()
{
    static Vokabular v{};
    return v;
}

int grau = 0;  // the grey of the last Mat_Guete_Liste call

bool mit_nad() { return EC5_NAD_Parameters != nullptr; }

const char *kopie(Vokabular &v, const char *text)
{
    v.kopien.emplace_back(text ? text : "");
    return v.kopien.back().c_str();
}

template <std::size_t N>
Liste aus_texten(const char *const (&texte)[N])
{
    Liste l;
    for (const char *t : texte)
        l.push_back({BLACK_CI, t});
    return l;
}

Liste aus_tabelle(const Holzguete_Werte *zeilen, int n)
{
    Liste l;
    for (int i = 0; i < n; ++i)
        l.push_back({BLACK_CI, zeilen[i].name});
    return l;
}

Liste aus_serie(Vokabular &v, const Stegtraeger_Serie &serie)
{
    Liste l;
    for (int i = 0; serie.produkte && i < serie.anzahl; ++i)
        l.push_back({BLACK_CI, kopie(v, serie.produkte[i].name)});
    return l;
}

void baue(Vokabular &v)
{
    for (const char *t : TYP_NAMEN)
        v.typen.push_back({BLACK_CI, kopie(v, t)});
    for (const char *t : NUMMERN)
        v.typen.push_back({BLACK_CI, kopie(v, t)});

    v.nadel_mit = aus_tabelle(Nadelholz_mit_NAD, 12);
    v.nadel_ohne = aus_tabelle(Nadelholz_ohne_NAD, 12);
    v.laub_mit = aus_tabelle(Laubholz_mit_NAD, 14);
    v.laub_ohne = aus_tabelle(Laubholz_ohne_NAD, 6);
    v.bsh_ec = aus_tabelle(Brettschicht_EC, 14);
    v.bsh_din = aus_tabelle(Brettschicht_DIN, 8);
    v.gl75 = aus_tabelle(Baubuche_GL75, 2);
    v.osb = aus_texten(OSB);
    v.gips = aus_texten(GIPSKARTON);
    v.sperrholz = aus_texten(SPERRHOLZ);
    v.span = aus_texten(SPANPLATTE);
    v.faser = aus_texten(FASERPLATTE);
    v.fermacell = aus_texten(FERMACELL);
    v.kerto_s = aus_texten(KERTO_S);
    v.kerto_q = aus_texten(KERTO_Q);
    v.buche = aus_texten(BAUBUCHE_PLATTE);
    v.lvl = aus_texten(STEICO_LVL);
    v.glvl = aus_texten(STEICO_GLVL);
    v.richtungen = aus_texten(RICHTUNGEN);
    v.ohne = {{BLACK_CI, OHNE_GUETE}};

    for (int id : STAHL_IDS)
        v.stahl.push_back({BLACK_CI, kopie(v, St_Guete_Name(id))});
    for (int id = 0; id < ALU_GUETE_ANZAHL; ++id)
        v.alu.push_back({BLACK_CI, kopie(v, Alu_Guete_Name(id))});
    v.wall = aus_serie(v, Steico_Wall_Serie);
    v.joist = aus_serie(v, Steico_Joist_Serie);

    for (const VM_Zeile &z : VM_TYPEN) {
        v.vm_typen.push_back({BLACK_CI, Get_Fastener_Type_Name(z.typ, z.kurz)});
        v.vm_typen_codes.push_back(z.listencode);
    }
    for (const VM_Zeile &z : VM_VERBINDER) {
        v.vm_verbinder.push_back({BLACK_CI, z.listencode < 0 ? "" : Get_Fastener_Type_Name(z.typ, z.kurz)});
        if (z.listencode >= 0)
            v.vm_verbinder_codes.push_back(z.listencode);
    }
    const int groessen[4] = {MAT_VM_TYPLISTE_ANZAHL, MAT_VM_WERTLISTE_ANZAHL, MAT_VM_WERTLISTE_ANZAHL,
                             MAT_VM_WERTLISTE_ANZAHL};
    for (int k = 0; k < 4; ++k) {
        Arbeitsliste &a = v.arbeit[k];
        a.texte.assign(static_cast<std::size_t>(groessen[k]) * MAT_VM_TEXTLAENGE, '\0');
        a.eintraege.resize(groessen[k]);
        for (int i = 0; i < groessen[k]; ++i)
            a.eintraege[i] = {BLACK_CI, a.texte.data() + static_cast<std::size_t>(i) * MAT_VM_TEXTLAENGE};
    }

    // The free panel list keeps copies of its own, made once, so that a list shown by an
    // earlier sheet stays valid.
    for (int i = 0; i < PLATTEN_FREI_ANZAHL; ++i)
        v.platten_frei_texte[i] = kopie(v, TYP_NAMEN[PLATTEN_FREI_CODES[i]]);
}

// Every list that Mat_Guete_Liste recolours.
std::vector<Liste *> farbige_listen(Vokabular &v)
{
    return {&v.typen,    &v.nadel_mit, &v.nadel_ohne, &v.laub_mit,  &v.laub_ohne, &v.bsh_ec,
            &v.bsh_din,  &v.gl75,      &v.osb,        &v.gips,      &v.sperrholz, &v.span,
            &v.faser,    &v.fermacell, &v.kerto_s,    &v.kerto_q,   &v.buche,     &v.lvl,
            &v.glvl,     &v.richtungen, &v.stahl,     &v.alu,       &v.wall,      &v.joist};
}

// The list of grade texts that the name functions read for a type (null for types whose names
// come from tables or from the steel and aluminium modules).
const Liste *namensliste(Vokabular &v, int typ)
{
    switch (typ) {
    case MAT_OSB: return &v.osb;
    case MAT_GIPSKARTON: return &v.gips;
    case MAT_SPERRHOLZ: return &v.sperrholz;
    case MAT_SPANPLATTE: return &v.span;
    case MAT_FASERPLATTE: return &v.faser;
    case MAT_FERMACELL: return &v.fermacell;
    case MAT_KERTO_S: return &v.kerto_s;
    case MAT_KERTO_Q: return &v.kerto_q;
    case MAT_BAUBUCHE_PLATTE: return &v.buche;
    case MAT_STEICO_LVL:
    case MAT_STEICO_GLVL: return &v.lvl;
    case MAT_STEICO_WALL: return &v.wall;
    case MAT_STEICO_JOIST: return &v.joist;
    default: return nullptr;
    }
}

const char *eintrag(const Liste *l, int guete)
{
    if (!l || guete < 0 || guete >= static_cast<int>(l->size()))
        return nullptr;
    return (*l)[guete].text;
}


bool benutzerdefiniert(int typ, int guete)
{
    return typ == MAT_BENUTZERDEFINIERT || typ == MAT_FREI || guete == MAT_GUETE_BENUTZERDEFINIERT;
}

} // namespace

void Mat_Listen_Init()
{
    Vokabular &v = vok();
    if (v.gebaut)
        return;
    Steico_Wall_Check(1000);
    Steico_Joist_Check(1000);
    baue(v);
    v.gebaut = 1;
}

void Mat_Listen_Check()
{
    if (!Assy_Choice_Lists_Filled())
        Init_Assy_Choice_Lists();
    if (!Spax_Choice_Lists_Filled())
        Init_Spax_Choice_Lists();
    Steico_Wall_Check(1000);
    Steico_Joist_Check(1000);
    if (!vok().gebaut)
        Mat_Listen_Init();
}

int Mat_Listen_Gebaut() { return vok().gebaut; }

const char *Mat_Guete_Name(int typ, int guete)
{
    Mat_Listen_Check();
    Vokabular &v = vok();
    const char *text = nullptr;
    switch (typ) {
    case MAT_NADELHOLZ:
    case MAT_LAUBHOLZ:
    case MAT_BRETTSCHICHT_EC:
    case MAT_BRETTSCHICHT_DIN:
    case MAT_BAUBUCHE_GL75: {
        const Holzguete_Werte *z = Holzguete_Zeile(typ, guete);
        text = z ? z->name : nullptr;
        break;
    }
    case MAT_OSB:
    case MAT_GIPSKARTON:
    case MAT_SPERRHOLZ:
    case MAT_SPANPLATTE:
    case MAT_FASERPLATTE:
    case MAT_FERMACELL:
    case MAT_KERTO_S:
    case MAT_KERTO_Q:
    case MAT_BAUBUCHE_PLATTE:
    case MAT_STEICO_LVL:
    case MAT_STEICO_GLVL:
        text = eintrag(namensliste(v, typ), guete);
        break;
    case MAT_STAHLBLECH:
        text = St_Guete_Name(guete);
        break;
    case MAT_FREI:
        text = "frei ";
        break;
    case MAT_OHNE:
        text = "--- ";
        break;
    default:
        return NICHT_DEFINIERT;
    }
    // A grade the type does not hold has no name: an empty text, never the previous answer
    // (nor the steel table's "?????").
    v.guete_name = text && std::strcmp(text, "?????") != 0 ? text : "";
    return v.guete_name.c_str();
}

const char *Mat_Name(int typ, int guete)
{
    Mat_Listen_Check();
    Vokabular &v = vok();
    std::string &puffer = v.name;
    // Type words with the blank that separates them from the grade text.
    const char *wort = nullptr;
    switch (typ) {
    case MAT_NADELHOLZ: wort = "Nadelvollholz "; break;
    case MAT_LAUBHOLZ: wort = "Laubholz "; break;
    case MAT_BRETTSCHICHT_EC: wort = "Brettschichtholz EC "; break;
    case MAT_BRETTSCHICHT_DIN: wort = "Brettschichtholz DIN "; break;
    case MAT_BAUBUCHE_GL75: wort = "Baubuche GL75 "; break;
    case MAT_OSB: wort = ""; break;
    case MAT_GIPSKARTON: wort = "Gipskarton "; break;
    case MAT_SPERRHOLZ: wort = "Sperrholz "; break;
    case MAT_SPANPLATTE: wort = "Spanplatte "; break;
    case MAT_FASERPLATTE: wort = "Faserplatte "; break;
    case MAT_FERMACELL: wort = "Fermacell "; break;
    case MAT_KERTO_S: wort = "Kerto-S "; break;
    case MAT_KERTO_Q: wort = "Kerto-Q "; break;
    case MAT_STAHLBLECH: wort = "Stahlblech "; break;
    case MAT_ALUMINIUMBLECH: wort = "Aluminiumblech "; break;
    case MAT_BAUBUCHE_PLATTE: wort = "Baubuche "; break;
    case MAT_STEICO_LVL: wort = "Steico LVL "; break;
    case MAT_STEICO_GLVL: wort = "Steico GLVL "; break;
    case MAT_STEICO_WALL: wort = "Steico Wall "; break;
    case MAT_STEICO_JOIST: wort = "Steico Joist "; break;
    case MAT_FREI:
        puffer = "frei ";
        return puffer.c_str();
    case MAT_OHNE:
        puffer = "ohne";
        return puffer.c_str();
    default:
        return NICHT_DEFINIERT;
    }

    const char *guete_text = nullptr;
    if (guete >= 0) {
        switch (typ) {
        case MAT_NADELHOLZ:
        case MAT_LAUBHOLZ:
        case MAT_BRETTSCHICHT_EC:
        case MAT_BRETTSCHICHT_DIN:
        case MAT_BAUBUCHE_GL75: {
            const Holzguete_Werte *z = Holzguete_Zeile(typ, guete);
            guete_text = z ? z->name : nullptr;
            break;
        }
        case MAT_STAHLBLECH:
            guete_text = St_Guete_Name(guete > 3 ? guete : guete == 0 ? 5 : 7);
            break;
        case MAT_ALUMINIUMBLECH:
            guete_text = Alu_Guete_Name(guete);
            break;
        default:
            guete_text = eintrag(namensliste(v, typ), guete);
            break;
        }
    }

    // The steel and aluminium tables name an id they do not hold "?????": that is no grade.
    if (guete_text && std::strcmp(guete_text, "?????") == 0)
        guete_text = nullptr;
    if (guete_text) {
        puffer = std::string(wort) + guete_text;
        return puffer.c_str();
    }
    // The type word alone: the timber types without their blank, OSB as "OSB", the others with it.
    switch (typ) {
    case MAT_OSB:
        puffer = "OSB";
        break;
    case MAT_NADELHOLZ:
    case MAT_LAUBHOLZ:
    case MAT_BRETTSCHICHT_EC:
    case MAT_BRETTSCHICHT_DIN:
    case MAT_BAUBUCHE_GL75:
        puffer.assign(wort, std::strlen(wort) - 1);
        break;
    default:
        puffer = wort;
        break;
    }
    return puffer.c_str();
}

const char *Mat_Name_benutzerdefiniert(int typ, int guete, const Mat_Benutzermaterial *werte)
{
    if (!benutzerdefiniert(typ, guete))
        return Mat_Name(typ, guete);
    if (!werte)
        return nullptr;
    char *puffer = vok().name_benutzer;
    char name[sizeof werte->name + 1];  // the record's name need not be terminated
    std::snprintf(name, sizeof name, "%.*s", static_cast<int>(sizeof werte->name), werte->name);
    Trim_Trailing_Blanks(name);
    std::snprintf(puffer, PUFFER, "%s (benutzerdefiniert)", name);
    Trim_Trailing_Blanks(puffer);
    return puffer;
}

PS_List_Entry *Mat_Guete_Liste(int typ, int *breite, int *anzahl, int farbe)
{
    grau = Nearest_RGB_Color(190, 190, 190);
    Mat_Listen_Check();
    Vokabular &v = vok();
    for (Liste *l : farbige_listen(v))
        for (PS_List_Entry &e : *l)
            e.color = farbe;

    Liste *liste = nullptr;
    int b = 0, n = -1, erster = 0;
    switch (typ) {
    case MAT_NADELHOLZ: liste = mit_nad() ? &v.nadel_mit : &v.nadel_ohne; b = 7; break;
    case MAT_LAUBHOLZ: liste = mit_nad() ? &v.laub_mit : &v.laub_ohne; b = 3; break;
    case MAT_BRETTSCHICHT_EC: liste = &v.bsh_ec; b = 10; break;
    case MAT_BRETTSCHICHT_DIN: liste = &v.bsh_din; b = 10; break;
    case MAT_OSB: liste = &v.osb; b = 6; break;
    case MAT_GIPSKARTON: liste = &v.gips; b = 6; break;
    case MAT_SPERRHOLZ: liste = &v.sperrholz; b = 6; break;
    case MAT_SPANPLATTE: liste = &v.span; b = 7; break;
    case MAT_FASERPLATTE: liste = &v.faser; b = 7; break;
    case MAT_FERMACELL: liste = &v.fermacell; b = 5; break;
    case MAT_KERTO_S: liste = &v.kerto_s; b = 7; break;
    case MAT_KERTO_Q: liste = &v.kerto_q; b = 7; break;
    case MAT_STAHLBLECH: liste = &v.stahl; b = 9; break;
    case MAT_FREI:
    case MAT_OHNE: liste = &v.ohne; b = 4; break;
    case MAT_ALUMINIUMBLECH: liste = &v.alu; b = 15; break;
    case MAT_BAUBUCHE_GL75: liste = &v.gl75; b = 8; break;
    case MAT_BAUBUCHE_PLATTE: liste = &v.buche; b = 11; break;
    case MAT_STEICO_LVL: liste = &v.lvl; b = 7; break;
    case MAT_STEICO_GLVL: liste = &v.glvl; b = 7; break;
    case MAT_STEICO_WALL: liste = &v.wall; b = 16; break;
    case MAT_STEICO_JOIST: liste = &v.joist; b = 17; break;
    case -1: liste = &v.typen; b = 14; n = 4; break;
    case -2: liste = &v.typen; b = 2; n = 3; erster = MAT_TYPEN_ANZAHL; break;
    case -3: liste = &v.typen; b = 14; n = 9; break;
    case -4: liste = &v.richtungen; b = 14; break;
    case -5:
        liste = &v.typen;
        b = 14;
        n = 4;
        v.typen[MAT_BRETTSCHICHT_EC].color = grau;
        break;
    case MAT_BENUTZERDEFINIERT:
        if (breite)
            *breite = 4;
        if (anzahl)
            *anzahl = 1;
        return nullptr;
    default:
        return nullptr;
    }
    if (n < 0)
        n = static_cast<int>(liste->size());
    if (breite)
        *breite = b;
    if (anzahl)
        *anzahl = n;
    // An I-joist series that could not be filled leaves its list empty: no entry to point at.
    if (liste->empty())
        return nullptr;
    return liste->data() + erster;
}

PS_List_Code_Entry *Mat_Plattenliste(int *breite, int *anzahl, int farbe)
{
    Mat_Listen_Check();
    Vokabular &v = vok();
    for (int i = 0; i < PLATTEN_ANZAHL; ++i)
        v.platten[i] = {farbe, v.typen[PLATTEN_CODES[i]].text, PLATTEN_CODES[i]};
    if (breite)
        *breite = 11;
    if (anzahl)
        *anzahl = PLATTEN_ANZAHL;
    return v.platten;
}

PS_List_Code_Entry *Mat_Plattenliste_Frei(int *breite, int *anzahl, int farbe)
{
    Mat_Listen_Check();
    Vokabular &v = vok();
    for (int i = 0; i < PLATTEN_FREI_ANZAHL; ++i)
        v.platten_frei[i] = {farbe, v.platten_frei_texte[i], PLATTEN_FREI_CODES[i]};
    if (breite)
        *breite = 11;
    if (anzahl)
        *anzahl = PLATTEN_FREI_ANZAHL;
    return v.platten_frei;
}

Mat_VM_Arbeitsliste Mat_VM_Liste(int welche)
{
    if (welche < 0 || welche > 3)
        return {nullptr, nullptr, 0};
    Mat_Listen_Check();
    Arbeitsliste &a = vok().arbeit[welche];
    return {a.eintraege.data(), a.texte.data(), static_cast<int>(a.eintraege.size())};
}

const char *Mat_VM_Name(int listencode)
{
    if (listencode < 0 || listencode >= MAT_VM_TYPLISTE_ANZAHL)
        return nullptr;
    Mat_Listen_Check();
    Vokabular &v = vok();
    for (std::size_t i = 0; i < v.vm_typen_codes.size(); ++i)
        if (v.vm_typen_codes[i] == listencode)
            return v.vm_typen[i].text;
    // The connector code table skips the three entries without text.
    for (std::size_t k = 0; k < v.vm_verbinder_codes.size(); ++k)
        if (v.vm_verbinder_codes[k] == listencode)
            return v.vm_verbinder[k < 3 ? k : k + 3].text;
    return nullptr;
}

void Mat_Listen_Reset()
{
    vok() = Vokabular{};
    grau = 0;
}
