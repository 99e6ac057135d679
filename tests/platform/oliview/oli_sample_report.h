#pragma once
// A representative output list written with the program's own writers: numbered headings with
// bookmarks, paragraphs with umlauts, Greek letters, signs, sub- and superscripts and colour,
// tab lines, proof lines, a table with units, rule and sum row, a key/value table, old-form
// texts, a drawing with the records the report's sketch uses, a picture with embedded bytes and
// the layout calls. pages_of_text adds that many pages of numbered paragraphs.

#include <QBuffer>
#include <QImage>
#include <cstdio>
#include <cstring>

#include "output/oliformat.h"
#include "output/olipara.h"
#include "output/olitable.h"
#include "output/olitext.h"
#include "platform/oli_layout.h"
#include "platform/wke_textfile.h"
#include "support/wkeinit.h"

namespace olvtest {

inline void Reset_Writers()
{
    Register_Stdio_Fct_Table();
    OliWriter_ResetState();
    OliPara_ResetModule();
    OliText_ResetModule();
    OliTable_ResetModule();
}

inline void Write_Sketch(FILE *f)
{
    // The drawing records as the drawing writer puts them (window 0..12 x 0..6 cm, y upward).
    std::fputs("#SHOWGRAFIC\n 1 0 0\n Skizze der Decke\n 0 0 0\n-1\n"
               "0.000000 12.000000 0.000000 6.000000\n"
               " 6 0.020000\n 4 1\n 38 0   0\n"
               "51 0 0 255\n"
               " 1  1.000000 1.000000 11.000000 1.000000\n"
               " 38 2 0.1 0.1 0\n 1  1.000000 5.000000 11.000000 5.000000\n 38 0   0\n"
               " 20  42\n50 200 160 90\n 24  1.000000 4.800000 11.000000 4.400000\n"
               " 30\n 52\n 20  55\n50 0 0 0\n 18 3 6.000000 2.000000 6.500000 2.600000 5.500000 2.600000 \n"
               " 31\n 53\n"
               " 13 0.300000\n 8 6\n"
               " 9 6.000000 3.000000 6.000000 3.000000 210 \xAE" "l = 5,00 m\xAF\n"
               " 14 90.000000 0\n 10 0.500000 3.000000 0.500000 3.000000 210 \xAE" "b = 4,20 m\xAF\n"
               " 3 8.000000 1.500000 \xAE\xBA = 30\xF8\xAF\n"
               " -1\n",
               f);
}

inline void Write_Picture(FILE *f, const char *dir)
{
    QImage img(8, 4, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    std::string path = std::string(dir) + "/bild.png";
    img.save(QString::fromStdString(path), "PNG");
    OliGraphicHeader h = OliGraphic_DefaultHeader();
    h.frame[0] = 0;
    h.frame[1] = 17;
    h.frame[2] = 0;
    h.frame[3] = 2;
    OliGraphic_WriteHeader(f, &h);
    OliPictureOptions o{0x1000 | 0x2, 300, {1.0, 1.0, 4.0, 2.0}};
    // The picture's place is its lower left corner: at the drawing's bottom it fills its height.
    OliGraphic_Picture(f, 1.0, 0.0, path.c_str(), &o);
    OliGraphic_WriteEnd(f);
}

inline void Write_Report(FILE *f, const char *dir, int pages_of_text = 0)
{
    OLI_setFlags(f, 896);
    OLI_setLayout(f, 4115);
    std::fputs("#CONTENTS\n POS. 12: Decke \x81" "ber Wohnzimmer\n", f);
    OliHeadings_Init(3, 0, 0);
    OliHeading(f, 1, "Eingabedaten");
    OliHeading(f, 2, "Allgemeine Einstellungen");
    OliText(f, "Gr\x94\xE1" "e der Fl\x84" "che A = 12,50 m\xFD, Volumen V = 1,875 m\xFA, \xBA = 0,85; "
               "\xCA = 30\xF8; \xD2\xCE\\2\xCEr = 0,30\n");
    OliText(f, "f\xCE\\1\xCEr = 8,53 Hz \xF2 f\xCE\\gr\xCEr = 8,00 Hz; a = 0,12 m/s\xFD \xF3 0,70 m/s\xFD; "
               "w \xF7 0,42 mm; \xEC; \xCE{C 1 255 0 0}rot\xCE{C 768} \xCE" "bfett\xCEr \xCEuunten\xCEr\n");
    OliTextSmall(f, "kleine \x9A" "bersicht");
    OliTextLarge(f, "Gro\xE1" "e Zeile");
    OliTabLine_Begin3(0.0, 5.0, 10.0);
    OliTabLine_Cell(f, "Spannweite");
    OliTabLine_Cell(f, "l");
    OliTabLine_Cell(f, "5,00 m");
    OliTabLine_End(f);
    OliProofLine(f, "f\xCE\\1\xCEr", 8.53, ">=", 8.0, 2, "Hz", "erf\x81llt", "nicht erf\x81llt");
    OliProofLine(f, "a", 0.9, "<=", 0.7, 2, "m/s\xFD", "erf\x81llt", "nicht erf\x81llt");

    OliHeading(f, 2, "Lasten");
    OliTabelleColumn *cols = nullptr;
    OliTabelle_AllocColumns(3, &cols);
    static const double g[] = {1.5, 0.75, 2.0};
    // Texts of a "TXT" column stand width bytes apart.
    static const char names[3][14] = {"Eigengewicht", "Estrich", "Nutzlast"};
    std::strcpy(cols[0].title, "Nr");
    std::strcpy(cols[0].unit, "ZZ");
    std::strcpy(cols[1].title, "-Last");
    std::strcpy(cols[1].unit, "TXT");
    cols[1].width = 14;
    cols[1].values = names;
    std::strcpy(cols[2].title, "g\xCE\\k\xCEr");
    std::strcpy(cols[2].unit, "kN/m\xCE/2");
    cols[2].width = 8;
    cols[2].decimals = 2;
    cols[2].values = g;
    cols[2].sum = 1;
    static const int rules[] = {0, 1, 0};
    static const int counts[] = {0, 1, 0};
    static const char *const caps[] = {"Tabelle 1: Lasten"};
    OliTabelle(f, 3, 3, cols, nullptr, rules, 0, 0, counts, caps, 0, nullptr);
    OliTabelle_AllocColumns(0, &cols);

    static const double e[] = {11000.0};
    OliKeyValueEntry kv[2] = {{"E\xCE\\0,mean\xCEr", "N/mm\xFD", 8, 0, e, 1.0},
                              {"\xCB\xCE\\k\xCEr", "kg/m\xFA", 8, 1, g, 100.0}};
    OliKeyValueTable(f, 2, 1, kv);

    OLI_pushMargins(f);
    OLI_setMarginsCM(f, 1, 2.0f, 0.0f);
    OliText(f, "Eingezogener Absatz\n");
    OLI_popMargins(f, 0x100000);
    OLI_storeYPosition(f, 1);
    OLI_resetMaxMargin(f);

    OliHeading(f, 1, "Skizze");
    Write_Sketch(f);
    Write_Picture(f, dir);

    OliWriter_SetVersion(334);
    OliText(f, "Alte Form: \x84\x94\x81\n");
    OliTextSmall(f, "klein alt");
    OliHeading(f, 2, "Alte \x9A" "berschrift");
    OliWriter_SetVersion(338);

    for (int p = 0; p < pages_of_text; ++p) {
        OliHeading(f, 1, "Abschnitt %d", p + 3);
        for (int k = 0; k < 30; ++k)
            OliText(f, "Zeile %d.%d: Durchbiegung w = %.3f mm \xF3 w\xCE\\grenz\xCEr = 1,500 mm\n", p + 3,
                    k + 1, 0.01 * k);
    }
    OliHeadings_CloseBookmarks(f);
}

}  // namespace olvtest
