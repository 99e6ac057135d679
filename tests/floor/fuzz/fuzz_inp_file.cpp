// Fuzz target of the project input file reader. Whatever the bytes, the reader must either
// refuse them and change nothing, or leave consistent data that writes out as a file which reads
// back to the same bytes. Built as a libFuzzer target with clang (DECK61_FUZZ=ON), and always as
// a plain program that replays the files named on its command line.

#include "floor/inpdatei.h"

#include "clt/bsp.h"

#include <QByteArray>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

void pruefe(bool ok, const char *was)
{
    if (!ok) {
        std::fprintf(stderr, "input file reader: %s\n", was);
        std::abort();
    }
}

void pruefe_gesund(const DECK61_Werte &d)
{
    pruefe(d.anzahl_felder == d.felder.size(), "span count differs from the spans");
    pruefe(d.anzahl_einwirkungen == d.einwirkungen.size(), "load count differs from the loads");
    pruefe(d.anzahl_auflager == d.auflager.size(), "support count differs from the supports");
    pruefe(d.felder.size() <= INP_MAX_ANZAHL && d.auflager.size() <= INP_MAX_ANZAHL &&
               d.einwirkungen.size() <= INP_MAX_ANZAHL,
           "count above the bound");
    pruefe(d.matfrei_bsp.anzahl >= 0 && d.matfrei_bsp.anzahl <= BSP_MAX_SCHICHTEN, "layer count");
    pruefe(strnlen(d.matfrei_bsp.name, sizeof d.matfrei_bsp.name) < sizeof d.matfrei_bsp.name,
           "build-up name not terminated");
    for (const Auflager &a : d.auflager)
        pruefe(strnlen(a.profil, sizeof a.profil) < sizeof a.profil, "profile not terminated");
    for (double l : d.felder)
        pruefe(std::isfinite(l), "span not finite");
    pruefe(std::isfinite(d.gesamtlaenge), "total length not finite");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<int>(size));
    DECK61_Werte d;
    d.auflager.resize(1);
    d.einwirkungen.resize(2);
    d.anzahl_einwirkungen = 2;
    const QByteArray vorher = Inp_Datei_Schreiben(d);
    if (Inp_Datei_Lesen(bytes, &d) != 0) {
        pruefe(Inp_Datei_Schreiben(d) == vorher, "a refused file changed the data");
        return 0;
    }
    pruefe_gesund(d);
    BSP_Typ_Berechnen(&d.matfrei_bsp);

    // What was read writes out as a current file that reads back. Two rounds settle every
    // value to what the file can carry (six digits, whole material codes); then the bytes stay.
    QByteArray eins = Inp_Datei_Schreiben(d);
    DECK61_Werte r1;
    pruefe(Inp_Datei_Lesen(eins, &r1) == 0, "a written file is refused");
    const QByteArray zwei = Inp_Datei_Schreiben(r1);
    DECK61_Werte r2;
    pruefe(Inp_Datei_Lesen(zwei, &r2) == 0, "a written file is refused");
    pruefe(Inp_Datei_Schreiben(r2) == zwei, "write, read, write changes the bytes");
    return 0;
}
