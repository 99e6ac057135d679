#include "materials/guete_liste.h"

#include <cstring>

#include "platform/wke_screen.h"
#include "support/memory.h"
#include "support/ugra.h"

namespace {

const char *const Alte_Betongueten[] = {"B15", "B25", "B35", "B45", "B55"};
const char *const Betongueten[] = {"C12/15", "C16/20", "C20/25", "C25/30",  "C30/37",
                                   "C35/45", "C40/50", "C45/55", "C50/60",  "C55/67",
                                   "C60/75", "C70/85", "C80/95", "C90/105", "C100/115"};
const char *const Leichtbetongueten[] = {"LC12/13", "LC16/18", "LC20/22", "LC25/28",
                                         "LC30/33", "LC35/38", "LC40/44", "LC45/50",
                                         "LC50/55", "LC55/60", "LC60/66"};
const char *const Trenner = "-------";

Guete_Liste *Neue_Liste(int modus, int kapazitaet, int breite)
{
    Guete_Liste *l = static_cast<Guete_Liste *>(Safe_Realloc(nullptr, sizeof(Guete_Liste), 1));
    l->modus = modus;
    l->mit_alpha = 0;
    l->anzahl = 0;
    l->breite = breite;
    l->texte = static_cast<char *>(Safe_Realloc(nullptr, static_cast<size_t>(kapazitaet * breite), 1));
    l->farben = static_cast<int *>(Safe_Realloc(nullptr, sizeof(int) * kapazitaet, 1));
    l->merkmale = static_cast<int *>(Safe_Realloc(nullptr, sizeof(int) * kapazitaet, 1));
    l->schluessel = static_cast<int *>(Safe_Realloc(nullptr, sizeof(int) * kapazitaet, 1));
    for (int i = 0; i < kapazitaet; ++i) {
        l->schluessel[i] = -1;
        l->merkmale[i] = 0;
        l->farben[i] = BLACK_CI;
    }
    return l;
}

void Eintrag(Guete_Liste *l, const char *text, int farbe, int merkmale, int schluessel)
{
    const int i = l->anzahl++;
    Copy_String_Bounded(l->texte + i * l->breite, text, static_cast<unsigned>(l->breite));
    l->farben[i] = farbe;
    l->merkmale[i] = merkmale;
    l->schluessel[i] = schluessel;
}

void Trennlinie(Guete_Liste *l)
{
    Eintrag(l, Trenner, Nearest_Color_Index(234, 164, 0), GUETE_TRENNER, -1);
}

}  // namespace

Guete_Liste *Betonguete_Liste(int modus, unsigned flags)
{
    Guete_Liste *l = Neue_Liste(modus, modus ? 35 : 5, 9);
    const int gruen = Nearest_Color_Index(0, 164, 0);
    if (flags & 1u)
        for (int i = 0; i < 5; ++i)
            Eintrag(l, Alte_Betongueten[i], gruen, GUETE_ALT_BETON, i);
    if (modus) {
        if (flags & 1u)
            Trennlinie(l);
        for (int i = 0; i < 15; ++i)
            Eintrag(l, Betongueten[i], BLACK_CI, 0, i + 5);
        if (flags & 2u) {
            Trennlinie(l);
            const int braun = Nearest_Color_Index(155, 126, 66);
            for (int i = 0; i < 11; ++i)
                Eintrag(l, Leichtbetongueten[i], braun, GUETE_LEICHTBETON, i + 5);
        }
        if (flags & 4u) {
            Trennlinie(l);
            Eintrag(l, "frei", Nearest_Color_Index(0, 0, 255), GUETE_FREI_BETON, 20);
        }
    }
    l->mit_alpha = (flags & 8u) ? 1 : 0;
    return l;
}

Guete_Liste *Betonstahl_Liste(int modus)
{
    Guete_Liste *l = Neue_Liste(modus, modus ? 8 : 3, 13);
    const int gruen = Nearest_Color_Index(0, 164, 0);
    Eintrag(l, "BSt 220/340", gruen, GUETE_ALT_STAHL, 0);
    Eintrag(l, "BSt 420 S", gruen, GUETE_ALT_STAHL, 1);
    Eintrag(l, "BSt 500 S", gruen, GUETE_ALT_STAHL, 2);
    if (modus) {
        Trennlinie(l);
        Eintrag(l, modus == 2 ? "B500A" : "BSt 500 (A)", BLACK_CI, 0, 3);
        Eintrag(l, modus == 2 ? "B500B" : "BSt 500 (B)", BLACK_CI, 0, 4);
        Trennlinie(l);
        Eintrag(l, "frei", Nearest_Color_Index(0, 0, 255), GUETE_FREI_STAHL, 5);
    }
    return l;
}

int Guete_Liste_Suchen(const Guete_Liste *liste, int key, int mask)
{
    if (!liste)
        return 0;
    for (int i = 0; i < liste->anzahl; ++i)
        if (liste->schluessel[i] == key && (mask == 0 || (liste->merkmale[i] & mask)))
            return i;
    return 0;
}

void Guete_Liste_Schluessel(const Guete_Liste *liste, int index, int *key, int *flags)
{
    if (key)
        *key = -1;
    if (flags)
        *flags = 0;
    if (!liste || index < 0 || index >= liste->anzahl)
        return;
    while (index > 0 && (liste->merkmale[index] & GUETE_TRENNER))
        --index;
    if (key)
        *key = liste->schluessel[index];
    if (flags)
        *flags = liste->merkmale[index];
}

const char *Guete_Liste_Text(const Guete_Liste *liste, int i)
{
    if (!liste || i < 0 || i >= liste->anzahl)
        return nullptr;
    return liste->texte + i * liste->breite;
}

void Guete_Liste_Freigeben(Guete_Liste *liste)
{
    if (!liste)
        return;
    Safe_Free(&liste->texte);
    Safe_Free(&liste->farben);
    Safe_Free(&liste->merkmale);
    Safe_Free(&liste->schluessel);
    Safe_Free(&liste);
}
