// Grade choice lists: order, keys and flags of the entries, search with and without mask, and
// the key of a separator.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "materials/guete_liste.h"
#include "platform/wke_screen.h"

namespace {

std::vector<std::string> Texte(const Guete_Liste *l)
{
    std::vector<std::string> t;
    for (int i = 0; i < l->anzahl; ++i)
        t.emplace_back(Guete_Liste_Text(l, i));
    return t;
}

TEST(GueteListe, FullConcreteListInItsOrder)
{
    Guete_Liste *l = Betonguete_Liste(1, 7);
    ASSERT_EQ(l->anzahl, 35);  // 5 / sep / 15 / sep / 11 / sep / 1
    EXPECT_EQ(l->breite, 9);
    EXPECT_EQ(l->mit_alpha, 0);
    const std::vector<std::string> t = Texte(l);
    EXPECT_EQ(t[0], "B15");
    EXPECT_EQ(t[4], "B55");
    EXPECT_EQ(t[5], "-------");
    EXPECT_EQ(t[6], "C12/15");
    EXPECT_EQ(t[20], "C100/115");
    EXPECT_EQ(t[21], "-------");
    EXPECT_EQ(t[22], "LC12/13");
    EXPECT_EQ(t[32], "LC60/66");
    EXPECT_EQ(t[33], "-------");
    EXPECT_EQ(t[34], "frei");
    struct Row {
        int i, key, flags;
    } rows[] = {{0, 0, 0x1},  {4, 4, 0x1},   {5, -1, 0x1000}, {6, 5, 0},      {20, 19, 0},
                {22, 5, 0x2}, {32, 15, 0x2}, {33, -1, 0x1000}, {34, 20, 0x4}};
    for (const Row &r : rows) {
        EXPECT_EQ(l->schluessel[r.i], r.key) << r.i;
        EXPECT_EQ(l->merkmale[r.i], r.flags) << r.i;
    }
    EXPECT_EQ(l->farben[0], Nearest_Color_Index(0, 164, 0));
    EXPECT_EQ(l->farben[22], Nearest_Color_Index(155, 126, 66));
    EXPECT_EQ(l->farben[34], Nearest_Color_Index(0, 0, 255));

    // Key 7: "C20/25" without mask, "LC20/22" with the lightweight flag.
    EXPECT_EQ(t[Guete_Liste_Suchen(l, 7, 0)], "C20/25");
    EXPECT_EQ(t[Guete_Liste_Suchen(l, 7, GUETE_LEICHTBETON)], "LC20/22");
    EXPECT_EQ(Guete_Liste_Suchen(l, 99, 0), 0);
    // A separator gives the key of the entry above it.
    int key = 0, flags = 0;
    Guete_Liste_Schluessel(l, 21, &key, &flags);
    EXPECT_EQ(key, 19);
    EXPECT_EQ(flags, 0);
    Guete_Liste_Schluessel(l, 33, &key, &flags);
    EXPECT_EQ(key, 15);
    EXPECT_EQ(flags, GUETE_LEICHTBETON);
    for (int bad : {35, -1, 1000}) {
        key = flags = 5;
        Guete_Liste_Schluessel(l, bad, &key, &flags);
        EXPECT_EQ(key, -1) << bad;
        EXPECT_EQ(flags, 0) << bad;
    }
    Guete_Liste_Schluessel(l, 3, &key, nullptr);
    EXPECT_EQ(key, 3);
    Guete_Liste_Freigeben(l);

    l = Betonguete_Liste(1, 15);
    EXPECT_EQ(l->anzahl, 35);
    EXPECT_EQ(l->mit_alpha, 1);
    Guete_Liste_Freigeben(l);
}

TEST(GueteListe, ShortAndPartialLists)
{
    Guete_Liste *l = Betonguete_Liste(0, 1);
    EXPECT_EQ(l->anzahl, 5);
    Guete_Liste_Freigeben(l);
    l = Betonguete_Liste(0, 6);
    EXPECT_EQ(l->anzahl, 0);
    EXPECT_EQ(Guete_Liste_Suchen(l, 5, 0), 0);
    Guete_Liste_Freigeben(l);
    l = Betonguete_Liste(1, 4);  // current grades and "frei"
    EXPECT_EQ(l->anzahl, 17);
    EXPECT_EQ(std::string(Guete_Liste_Text(l, 0)), "C12/15");
    Guete_Liste_Freigeben(l);
    Guete_Liste_Freigeben(nullptr);
}

TEST(GueteListe, SteelLists)
{
    Guete_Liste *l = Betonstahl_Liste(2);
    ASSERT_EQ(l->anzahl, 8);
    EXPECT_EQ(l->breite, 13);
    const std::vector<std::string> t = Texte(l);
    EXPECT_EQ(t, (std::vector<std::string>{"BSt 220/340", "BSt 420 S", "BSt 500 S", "-------",
                                           "B500A", "B500B", "-------", "frei"}));
    EXPECT_EQ(l->schluessel[4], 3);
    EXPECT_EQ(l->schluessel[5], 4);
    EXPECT_EQ(l->merkmale[7], GUETE_FREI_STAHL);
    EXPECT_EQ(l->schluessel[7], 5);
    EXPECT_EQ(l->merkmale[0], GUETE_ALT_STAHL);
    Guete_Liste_Freigeben(l);
    l = Betonstahl_Liste(1);
    EXPECT_EQ(std::string(Guete_Liste_Text(l, 4)), "BSt 500 (A)");
    Guete_Liste_Freigeben(l);
    l = Betonstahl_Liste(0);
    EXPECT_EQ(l->anzahl, 3);
    Guete_Liste_Freigeben(l);
}

}  // namespace
