// Names and choice lists of the material vocabulary. Expected texts are the system's own
// (code page 850 bytes; 0xF3 and 0xF2 are the signs less-or-equal and greater-or-equal).

#include "connections/vocabulary/screw_lists.h"
#include "material_fixture.h"
#include "materials/matlisten.h"
#include "materials/stegtraeger.h"
#include "platform/ps_list.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

const std::string UNBEKANNT = "nicht definiertes Material";

class Vokabular : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        Mat_Listen_Reset();
        Screw_Lists_Reset();
        Stegtraeger_Reset();
        EC5_NAD_Parameters = nullptr;
    }
};

std::string S(const char *t) { return t ? std::string(t) : std::string("<null>"); }

struct NameFall {
    int typ, guete;
    bool nad;
    const char *name;
};

TEST_F(Vokabular, FullNamesOfTypeAndGrade)
{
    const NameFall faelle[] = {
        {0, 5, true, "Nadelvollholz C24"},
        {0, 11, false, "Nadelvollholz C50"},
        {0, 12, true, "Nadelvollholz"},
        {0, -1, true, "Nadelvollholz"},
        {1, 0, true, "Laubholz D18"},
        {1, 0, false, "Laubholz D30"},
        {1, 7, true, "Laubholz D70"},
        {1, 6, false, "Laubholz"},  // six hardwood grades without a national-annex record
        {2, 13, true, "Brettschichtholz EC GL32c"},
        {2, 14, true, "Brettschichtholz EC"},
        {3, 0, true, "Brettschichtholz DIN GL24h (BS11)"},
        {3, 9, true, "Brettschichtholz DIN"},
        {4, 1, true, "OSB 3"},
        {4, -1, true, "OSB"},
        {5, 2, true, "Gipskarton GKBi"},
        {6, 5, true, "Sperrholz F60/10"},
        {7, 0, true, "Spanplatte Typ P4"},
        {8, 1, true, "Faserplatte Mittelhart"},
        {9, 1, true, "Fermacell 12,5 mm"},
        {10, -1, true, "Kerto-S "},
        {11, 1, true, "Kerto-Q 27-69 mm"},
        {12, 0, true, "Stahlblech S235 (St37)"},
        {12, 2, true, "Stahlblech S355 (St52)"},
        {12, 65543, true, "Stahlblech S355"},
        {12, -1, true, "Stahlblech "},
        {13, 0, true, UNBEKANNT.c_str()},
        {14, 7, true, "frei "},
        {15, 0, true, "ohne"},
        {16, 0, true, "Aluminiumblech 3004 H14"},
        {17, 1, true, "Baubuche GL75 GL75 hochkant"},
        {17, -1, true, "Baubuche GL75"},
        {18, 2, true, "Baubuche Q 40 mm"},
        {19, 1, true, "Steico LVL X t\xF3" "24"},
        {19, 2, true, "Steico LVL X t\xF2" "27"},
        {-11, 0, true, "Steico GLVL R"},
        {-13, 3, true, "Steico Joist SJ LVL,HB 45/300"},
        {-10, 0, true, UNBEKANNT.c_str()},
        {20, 0, true, UNBEKANNT.c_str()},
        {-14, 0, true, UNBEKANNT.c_str()},
        {-999, 0, true, UNBEKANNT.c_str()},
    };
    for (const NameFall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.typ << "/" << f.guete << (f.nad ? " with record" : ""));
        WithRecord record(f.nad);
        EXPECT_EQ(S(Mat_Name(f.typ, f.guete)), f.name);
    }
}

TEST_F(Vokabular, GradeOutsideAListGivesTheTypeWordNeverAReadBeyondIt)
{
    // Grades of the types whose names come from lists, one past the end and far beyond.
    const NameFall faelle[] = {
        {4, 3, true, "OSB"},
        {5, 3, true, "Gipskarton "},
        {6, 6, true, "Sperrholz "},
        {7, 4, true, "Spanplatte "},
        {8, 2, true, "Faserplatte "},
        {9, 5, true, "Fermacell "},
        {10, 1, true, "Kerto-S "},
        {11, 2, true, "Kerto-Q "},
        {18, 3, true, "Baubuche "},
        {19, 3, true, "Steico LVL "},
        {-11, 3, true, "Steico GLVL "},
        {-12, 8, true, "Steico Wall "},
        {-13, 23, true, "Steico Joist "},
        {-13, 1 << 30, true, "Steico Joist "},
    };
    for (const NameFall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.typ << "/" << f.guete);
        EXPECT_EQ(S(Mat_Name(f.typ, f.guete)), f.name);
        // A grade the type does not hold has no grade name, never the previous answer (the
        // I-joist types have no grade names at all).
        EXPECT_EQ(S(Mat_Guete_Name(0, 5)), "C24");
        EXPECT_EQ(S(Mat_Guete_Name(f.typ, f.guete)), f.typ <= -12 ? UNBEKANNT : "");
    }
}

TEST_F(Vokabular, GradeNames)
{
    {
        WithRecord record(false);
        EXPECT_EQ(S(Mat_Guete_Name(2, 99)), "");  // nothing written yet: the empty buffer
    }
    const NameFall faelle[] = {
        {0, 0, true, "C14"},
        {1, 6, true, "D60"},
        {1, 5, false, "D70"},
        {2, 7, true, "GL20c"},
        {3, 7, true, "GL36c (BS18)"},
        {4, 0, true, "OSB 2"},
        {11, 1, true, "27-69 mm"},
        {12, 5, true, "S235 (St37)"},
        {14, 0, true, "frei "},
        {15, 3, true, "--- "},
        {17, 0, true, "GL75 flachkant"},
        {19, 1, true, "X t\xF3" "24"},
        {-11, 2, true, "X t\xF2" "27"},
        {13, 0, true, UNBEKANNT.c_str()},
        {16, 0, true, UNBEKANNT.c_str()},
        {-12, 0, true, UNBEKANNT.c_str()},
        {-10, 0, true, UNBEKANNT.c_str()},
    };
    for (const NameFall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.typ << "/" << f.guete);
        WithRecord record(f.nad);
        EXPECT_EQ(S(Mat_Guete_Name(f.typ, f.guete)), f.name);
    }
    // D60 needs the record: without it there is no such grade, and no name (the previous
    // answer "C24" named a grade that was not asked for).
    WithRecord ohne(false);
    EXPECT_EQ(S(Mat_Guete_Name(0, 5)), "C24");
    EXPECT_EQ(S(Mat_Guete_Name(1, 6)), "");
    EXPECT_EQ(S(Mat_Guete_Name(12, 5)), "S235 (St37)");
    EXPECT_EQ(S(Mat_Guete_Name(12, 97)), "");  // not the steel table's "?????"
}

TEST_F(Vokabular, UserDefinedNames)
{
    Mat_Benutzermaterial m{};
    m.nummer = 3;
    std::strcpy(m.name, "Eiche alt   ");
    EXPECT_EQ(S(Mat_Name_benutzerdefiniert(14, 0, &m)), "Eiche alt (benutzerdefiniert)");
    EXPECT_EQ(S(Mat_Name_benutzerdefiniert(-999, 0, &m)), "Eiche alt (benutzerdefiniert)");
    EXPECT_EQ(S(Mat_Name_benutzerdefiniert(2, -999, &m)), "Eiche alt (benutzerdefiniert)");
    EXPECT_EQ(Mat_Name_benutzerdefiniert(14, 0, nullptr), nullptr);
    EXPECT_EQ(S(Mat_Name_benutzerdefiniert(0, 5, nullptr)), "Nadelvollholz C24");
    EXPECT_EQ(S(Mat_Name_benutzerdefiniert(0, 5, &m)), S(Mat_Name(0, 5)));

    // A name that fills its field without a terminating byte is cut at the field.
    std::memset(m.name, 'x', sizeof m.name);
    EXPECT_EQ(S(Mat_Name_benutzerdefiniert(14, 0, &m)),
              std::string(sizeof m.name, 'x') + " (benutzerdefiniert)");
    // The user branch does not build the vocabulary.
    Reset();
    Mat_Name_benutzerdefiniert(14, 0, &m);
    EXPECT_EQ(Mat_Listen_Gebaut(), 0);
}

std::vector<std::string> Texte(const PS_List_Entry *l, int n)
{
    std::vector<std::string> t;
    for (int i = 0; l && i < n; ++i)
        t.push_back(S(l[i].text));
    return t;
}

TEST_F(Vokabular, GradeListsByType)
{
    struct ListenFall {
        int typ;
        bool nad;
        int breite, anzahl;
        const char *erster, *letzter;
    };
    const ListenFall faelle[] = {
        {0, true, 7, 12, "C14", "C50"},
        {0, false, 7, 12, "C14", "C50"},
        {1, true, 3, 14, "D18", "D80"},
        {1, false, 3, 6, "D30", "D70"},
        {2, true, 10, 14, "GL20h", "GL32c"},
        {3, true, 10, 8, "GL24h (BS11)", "GL36c (BS18)"},
        {4, true, 6, 3, "OSB 2", "OSB 4"},
        {5, true, 6, 3, "GKB", "GKBi"},
        {6, true, 6, 6, "F20/10", "F60/10"},
        {7, true, 7, 4, "Typ P4", "Typ P7"},
        {8, true, 7, 2, "Hart", "Mittelhart"},
        {9, true, 5, 5, "10 mm", "25 mm"},
        {10, true, 7, 1, "21-75 mm", "21-75 mm"},
        {11, true, 7, 2, "21-24 mm", "27-69 mm"},
        {12, true, 9, 2, "S235 (St37)", "S355 (St52)"},
        {14, true, 4, 1, "-----", "-----"},
        {15, true, 4, 1, "-----", "-----"},
        {16, true, 15, 97, "3004 H14", nullptr},
        {17, true, 8, 2, "GL75 flachkant", "GL75 hochkant"},
        {18, true, 11, 3, "S 40 mm", "Q 40 mm"},
        {19, true, 7, 3, "R", "X t\xF2" "27"},
        {-11, true, 7, 1, "R", "R"},
        {-12, true, 16, 8, nullptr, nullptr},
        {-13, true, 17, 23, nullptr, nullptr},
        {-1, true, 14, 4, "Nadelholz", "Brettschicht DIN"},
        {-2, true, 2, 3, " 1", " 3"},
        {-3, true, 14, 9, "Nadelholz", "Faserplatte"},
        {-4, true, 14, 4, "Platte parallel", "Scheibe senkrecht"},
        {-5, true, 14, 4, "Nadelholz", "Brettschicht DIN"},
    };
    for (const ListenFall &f : faelle) {
        SCOPED_TRACE(f.typ);
        WithRecord record(f.nad);
        int breite = -7, anzahl = -7;
        PS_List_Entry *l = Mat_Guete_Liste(f.typ, &breite, &anzahl, 12);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(breite, f.breite);
        ASSERT_EQ(anzahl, f.anzahl);
        if (f.erster) {
            EXPECT_EQ(S(l[0].text), f.erster);
        }
        if (f.letzter) {
            EXPECT_EQ(S(l[anzahl - 1].text), f.letzter);
        }
    }

    // Every I-joist product in series order, as the name function gives it.
    int breite = 0, anzahl = 0;
    PS_List_Entry *joist = Mat_Guete_Liste(-13, &breite, &anzahl, 0);
    ASSERT_EQ(anzahl, 23);
    EXPECT_EQ(S(joist[3].text), "SJ LVL,HB 45/300");
    for (int i = 0; i < anzahl; ++i)
        EXPECT_EQ(S(Mat_Name(-13, i)), "Steico Joist " + S(joist[i].text));
}

TEST_F(Vokabular, TypesWithoutAListLeaveWidthAndCount)
{
    for (int typ : {13, -6, -7, -8, -9, -10, 20, -14, 1000}) {
        SCOPED_TRACE(typ);
        int breite = -7, anzahl = -7;
        EXPECT_EQ(Mat_Guete_Liste(typ, &breite, &anzahl, 0), nullptr);
        EXPECT_EQ(breite, -7);
        EXPECT_EQ(anzahl, -7);
    }
    int breite = 0, anzahl = 0;
    EXPECT_EQ(Mat_Guete_Liste(-999, &breite, &anzahl, 0), nullptr);
    EXPECT_EQ(breite, 4);
    EXPECT_EQ(anzahl, 1);
    EXPECT_EQ(Mat_Guete_Liste(2, nullptr, nullptr, 0)[0].text, std::string("GL20h"));
}

TEST_F(Vokabular, TypeListInCodeOrder)
{
    int breite = 0, anzahl = 0;
    PS_List_Entry *l = Mat_Guete_Liste(-3, &breite, &anzahl, 0);
    EXPECT_EQ(Texte(l, anzahl),
              (std::vector<std::string>{"Nadelholz", "Laubholz", "Brettschicht EC", "Brettschicht DIN", "OSB",
                                        "Gipskarton", "Sperrholz", "Spanplatte", "Faserplatte"}));
    PS_List_Entry *alu = Mat_Guete_Liste(16, &breite, &anzahl, 0);
    EXPECT_EQ(S(alu[96].text), S(Mat_Name(16, 96)).substr(std::strlen("Aluminiumblech ")));
}

TEST_F(Vokabular, ListsChangeColourTogetherAndTheGreyEntry)
{
    int breite = 0, anzahl = 0;
    PS_List_Entry *glulam = Mat_Guete_Liste(2, &breite, &anzahl, 5);
    PS_List_Entry *ohne = Mat_Guete_Liste(14, &breite, &anzahl, 5);
    EXPECT_EQ(ohne[0].color, BLACK_CI);  // the "-----" list keeps its colour
    PS_List_Entry *stahl = Mat_Guete_Liste(12, &breite, &anzahl, 9);
    EXPECT_EQ(glulam[0].color, 9);  // handed out before, recoloured all the same
    EXPECT_EQ(stahl[1].color, 9);

    PS_List_Entry *typen = Mat_Guete_Liste(-5, &breite, &anzahl, 7);
    const int grau = Nearest_RGB_Color(190, 190, 190);
    EXPECT_EQ(S(typen[2].text), "Brettschicht EC");
    EXPECT_EQ(typen[2].color, grau);
    for (int i : {0, 1, 3})
        EXPECT_EQ(typen[i].color, 7);
    Mat_Guete_Liste(-1, &breite, &anzahl, 7);
    EXPECT_EQ(typen[2].color, 7);
}

TEST_F(Vokabular, PanelLists)
{
    int breite = 0, anzahl = 0;
    PS_List_Code_Entry *p = Mat_Plattenliste(&breite, &anzahl, 4);
    EXPECT_EQ(breite, 11);
    ASSERT_EQ(anzahl, 7);
    const int codes[] = {4, 5, 6, 7, 8, 9, 19};
    const char *texte[] = {"OSB", "Gipskarton", "Sperrholz", "Spanplatte", "Faserplatte", "Fermacell", "Steico LVL"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(p[i].code, codes[i]);
        EXPECT_EQ(S(p[i].text), texte[i]);
        EXPECT_EQ(p[i].color, 4);
    }

    PS_List_Code_Entry *f = Mat_Plattenliste_Frei(&breite, &anzahl, 3);
    EXPECT_EQ(breite, 11);
    ASSERT_EQ(anzahl, 10);
    const int codes_frei[] = {4, 5, 6, 7, 8, 9, 10, 11, 14, 15};
    const char *texte_frei[] = {"OSB",       "Gipskarton", "Sperrholz", "Spanplatte", "Faserplatte",
                                "Fermacell", "Kerto-S",    "Kerto-Q",   "Frei",       "Ohne"};
    const char *erste[10];
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(f[i].code, codes_frei[i]);
        EXPECT_EQ(S(f[i].text), texte_frei[i]);
        erste[i] = f[i].text;
    }
    // A list shown by an earlier sheet stays readable after the next call.
    Mat_Plattenliste_Frei(&breite, &anzahl, 3);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(S(erste[i]), texte_frei[i]);
}

TEST_F(Vokabular, FirstUseFillsScrewListsAndIJoistSeries)
{
    EXPECT_EQ(Assy_Choice_Lists_Filled(), 0);
    EXPECT_EQ(Mat_Listen_Gebaut(), 0);
    Mat_Name(0, 0);
    EXPECT_EQ(Assy_Choice_Lists_Filled(), 1);
    EXPECT_EQ(Spax_Choice_Lists_Filled(), 1);
    EXPECT_EQ(Steico_Wall_Serie.anzahl, 8);
    EXPECT_EQ(Steico_Joist_Serie.anzahl, 23);
    EXPECT_EQ(Mat_Listen_Gebaut(), 1);
    // The vocabulary is never rebuilt: lists handed out stay where they are.
    PS_List_Entry *l = Mat_Guete_Liste(2, nullptr, nullptr, 0);
    Mat_Listen_Init();
    EXPECT_EQ(Mat_Guete_Liste(2, nullptr, nullptr, 0), l);
}

TEST_F(Vokabular, FastenerNamesByListCode)
{
    const char *namen[20] = {
        "ohne Verbund", "Klebeverbindung", "Nagel", "Klammer", "Holzschraube",
        "SPAX Senkkopf Teilgewinde", "SPAX Tellerkopf Teilgewinde", "SPAX Senkkopf Vollgewinde",
        "ASSY-plus VG Zylinderkopf", "ASSY-plus VG Senkfr\x84" "st.kopf", "Sondernagel",
        "Ringd\x81" "bel A1/B1", "Scheibend\x81" "bel C1/C2", "Scheibend\x81" "bel C5",
        "Scheibend\x81" "bel C10/C11", "Stabd\x81" "bel", "Bolzen", "Scheibend\x81" "bel B1/A1",
        "Scheibend\x81" "bel C2/C1", "Scheibend\x81" "bel C11/C10",
    };
    for (int code = 0; code < 20; ++code)
        EXPECT_EQ(S(Mat_VM_Name(code)), namen[code]) << code;
    EXPECT_EQ(Mat_VM_Name(-1), nullptr);
    EXPECT_EQ(Mat_VM_Name(20), nullptr);
}

TEST_F(Vokabular, FastenerWorkingListsOwnTheirBuffers)
{
    const int groessen[4] = {20, 50, 50, 50};
    for (int k = 0; k < 4; ++k) {
        Mat_VM_Arbeitsliste a = Mat_VM_Liste(k);
        ASSERT_EQ(a.anzahl, groessen[k]);
        for (int i = 0; i < a.anzahl; ++i) {
            char *puffer = a.texte + i * MAT_VM_TEXTLAENGE;
            EXPECT_EQ(a.eintraege[i].text, puffer);
            std::memset(puffer, 'a' + k, MAT_VM_TEXTLAENGE - 1);  // the whole buffer is ours
            puffer[MAT_VM_TEXTLAENGE - 1] = '\0';
        }
    }
    EXPECT_EQ(Mat_VM_Liste(0).texte[0], 'a');
    for (int k : {-1, 4}) {
        Mat_VM_Arbeitsliste a = Mat_VM_Liste(k);
        EXPECT_EQ(a.eintraege, nullptr);
        EXPECT_EQ(a.anzahl, 0);
    }
}

} // namespace
