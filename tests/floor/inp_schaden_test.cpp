// Damaged variants of one rich project file, each a change a disk, a copy or a hand edit can make,
// and what the reader must make of it: refused with its line named and kept as a copy before a
// save, or read as the value the user meant. A value read wrong is worse than a refused file: an
// engineer signs what the program prints.

#include "floor/inpdatei.h"

#include "floor/berechnung.h"
#include "floor/startup.h"
#include "nad/nad_test_util.h"
#include "nad/nadec5.h"
#include "platform/fremde_datei_test_util.h"
#include "platform/utf8_erkennung.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <string>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A project in the current format written by hand (not by our writer): two spans, two loads, a
// support with every line and a profile whose blanks are coded, a build-up of three layers, and a
// last line that gives the stiffnesses directly. Names in Windows-1252 (0xDF ß, 0xE4 ä).
const char *const kZeilen[] = {
    "14",
    "1 1 75 120",
    "1 0.02 1",
    "2",
    "4.5",
    "3.25",
    "240 625 5000 0",
    "2 7 1 1 0.3 0.25",
    "1 4 12 1 1",
    "3 2 0.15",
    "3 50 26000 0.22 1.1 1.5 1 1",
    "Zementestrich gro\xDF",
    "2 1",
    "0.5",
    "Fu\xDF" "bodenaufbau (trocken)",
    "1.25",
    "Trennw\xE4nde",
    "1",
    "2 11500 720 160 360 180 0",
    "120000 240 2 3 20 0.7",
    "Freier Tr\xE4ger",
    "HEB 240",
    "HE\xFE" "300\xFE" "A",
    "0 200000 79000 7.8 7",
    "190000 75000 60 12.5 106 11260",
    "2500 35 48",
    "Eigener Aufbau",
    "1 2.5 2.25 3",
    "0 0 5 40",
    "1 0 6 20",
    "0 0 5 40",
    "16.5 9 1",
    "0 0 0 1",
    "1 5.25 3.125 1 1",
};
const int kAnzahl = sizeof kZeilen / sizeof kZeilen[0];

// Lines whose text is a name, read whole; every other line holds numbers.
bool ist_name(int nummer)
{
    return nummer == 12 || nummer == 15 || nummer == 17 || nummer == 21 || nummer == 22 || nummer == 23 ||
           nummer == 27;
}
// Lines that hold one count, read whole as a number with blanks around it allowed.
bool ist_anzahl(int nummer) { return nummer == 1 || nummer == 4 || nummer == 18; }

QByteArray datei(const std::vector<QByteArray> &zeilen)
{
    QByteArray b;
    for (const QByteArray &z : zeilen)
        b += z + "\r\n";
    return b;
}

std::vector<QByteArray> zeilen()
{
    std::vector<QByteArray> z;
    for (const char *t : kZeilen)
        z.emplace_back(t);
    return z;
}

QByteArray reich() { return datei(zeilen()); }

QByteArray mit_zeile(int nummer, const QByteArray &text)
{
    std::vector<QByteArray> z = zeilen();
    z[nummer - 1] = text;
    return datei(z);
}

// The line that holds byte i of the file (1 for the first).
int zeile_von(const QByteArray &b, int i) { return b.left(i).count('\n') + 1; }

// What every refused file must leave: the data exactly as they were, and a reason that names
// the line.
void erwarte_abgelehnt(const QByteArray &bytes, const QString &grund_anfang, const std::string &was)
{
    DECK61_Werte vorher;
    vorher.felder = {7.0};
    vorher.einwirkungen = {{2.0, QStringLiteral("vorher")}};
    DECK61_Werte d = vorher;
    // Written once for the thousands of damaged files the tests below read.
    static const QByteArray vorher_geschrieben = Inp_Datei_Schreiben(vorher);
    QString grund;
    ASSERT_EQ(Inp_Datei_Lesen(bytes, &d, nullptr, &grund), 1) << was;
    ASSERT_EQ(Inp_Datei_Schreiben(d), vorher_geschrieben) << was;
    ASSERT_TRUE(grund.startsWith(grund_anfang)) << was << ": " << grund.toStdString();
}

TEST(RichProjectFile, IsReadAsWrittenAndWrittenBackByteForByte)
{
    DECK61_Werte d;
    QString grund = QStringLiteral("alt");
    ASSERT_EQ(Inp_Datei_Lesen(reich(), &d, nullptr, &grund), 0);
    EXPECT_TRUE(grund.isEmpty());
    EXPECT_EQ(d.felder, QVector<double>({4.5, 3.25}));
    EXPECT_EQ(d.einwirkungen[1].name, QString::fromUtf8("Trennw\xC3\xA4nde"));
    EXPECT_STREQ(d.auflager[0].profil, "HE 300 A");
    EXPECT_EQ(d.EI_l_direkt, 5.25);
    EXPECT_EQ(d.EI_q_direkt, 3.125);
    EXPECT_EQ(d.balkenrichtung, 1);
    EXPECT_EQ(Inp_Datei_Schreiben(d), reich());
}

// Over all prefixes: cut inside its last line ("1 5.25 3" for "1 5.25 3.125 1 1") the file was
// opened without a word, EI quer 3.0 instead of 3.125, and the save wrote "1 5.25 3 0 0" over it.
// Every cut is refused, but the one that drops only the line end after the last value.
TEST(RichProjectFile, EveryCutIsRefused)
{
    const QByteArray ganz = reich();
    const int letzte_zeile = ganz.lastIndexOf('\n', ganz.size() - 2) + 1;
    for (int n = 0; n < ganz.size() - 2; ++n) {
        const QByteArray teil = ganz.left(n);
        QString anfang;
        if (n == 0)
            anfang = QStringLiteral("die Datei ist leer");
        else if (n > letzte_zeile)
            anfang = QStringLiteral("Zeile %1 (\"%2\"): ").arg(kAnzahl).arg(QString::fromLatin1(teil.mid(letzte_zeile)));
        erwarte_abgelehnt(teil, anfang, "cut at byte " + std::to_string(n));
    }
    QString grund;
    DECK61_Werte d;
    EXPECT_EQ(Inp_Datei_Lesen(ganz.left(letzte_zeile + 8), &d, nullptr, &grund), 1);
    EXPECT_EQ(grund.toStdString(), "Zeile 34 (\"1 5.25 3\"): die Zeile ist unvollst\xC3\xA4ndig, die Datei endet in ihr");
    const int nach_name = ganz.indexOf("Eigener Aufbau\r\n") + 16;
    EXPECT_EQ(Inp_Datei_Lesen(ganz.left(nach_name), &d, nullptr, &grund), 1);
    EXPECT_EQ(grund.toStdString(), "die Datei endet vor Zeile 28 (sie ist abgeschnitten)");

    // Without its last line end, or without the LF alone, it is the whole project.
    for (int weg : {1, 2}) {
        DECK61_Werte x;
        ASSERT_EQ(Inp_Datei_Lesen(ganz.left(ganz.size() - weg), &x), 0) << weg;
        EXPECT_EQ(Inp_Datei_Schreiben(x), ganz) << weg;
    }
}

// A zero byte inside a number ("0\0 25") read as the digits before it (the text conversion stops
// there); 156 of 205 such files were accepted with other values. A zero byte is damage wherever it
// stands, put in place of a byte or between two.
TEST(RichProjectFile, AZeroByteAnywhereIsDamage)
{
    const QByteArray ganz = reich();
    for (int i = 0; i < ganz.size(); ++i) {
        QByteArray ersetzt = ganz;
        ersetzt[i] = '\0';
        const QString text = QStringLiteral("Zeile %1 enth\u00e4lt ein Nullbyte").arg(zeile_von(ganz, i));
        erwarte_abgelehnt(ersetzt, text, "zero in place of byte " + std::to_string(i));
        QByteArray eingefuegt = ganz;
        eingefuegt.insert(i, '\0');
        erwarte_abgelehnt(eingefuegt, text, "zero before byte " + std::to_string(i));
    }
    erwarte_abgelehnt(ganz + '\0', QStringLiteral("Zeile 35 enth\u00e4lt ein Nullbyte"), "zero after the end");
}

// A field that is no number read as 0, and a line with an extra blank was passed over with its
// members left as they were. Our writer writes neither: each is damage, and the line is named.
TEST(RichProjectFile, AFieldThatIsNoNumberOrAnExtraBlankIsDamage)
{
    int faelle = 0;
    for (int nummer = 2; nummer <= kAnzahl; ++nummer) {
        if (ist_name(nummer) || ist_anzahl(nummer))
            continue;
        const QByteArray zeile = kZeilen[nummer - 1];
        const QList<QByteArray> felder = zeile.split(' ');
        std::vector<QByteArray> varianten = {" " + zeile, zeile + " "};
        for (int k = 0; k < felder.size(); ++k) {
            for (const char *falsch : {"x", "1.2.3", "nan", "inf", "1e999", "--1", "0x1A", "1,5,0", "\t1", ",4", ".4", "-,5"}) {
                QList<QByteArray> f = felder;
                f[k] = falsch;
                varianten.push_back(f.join(' '));
            }
            if (k > 0) {
                QList<QByteArray> f = felder;
                f[k] = " " + f[k];
                varianten.push_back(f.join(' '));
            }
        }
        for (const QByteArray &v : varianten) {
            erwarte_abgelehnt(mit_zeile(nummer, v),
                              QStringLiteral("Zeile %1 (\"%2\"): ").arg(nummer).arg(QString::fromLatin1(v).replace('\t', '?')),
                              "line " + std::to_string(nummer) + " as \"" + v.toStdString() + "\"");
            ++faelle;
        }
    }
    EXPECT_GT(faelle, 0);
}

// A decimal comma, as a user types it by hand, was read as 0: a load "0,5" in the example gave
// f = 13.846 Hz instead of 11.305 Hz, unconservative. It reads as the decimal point; the file
// written with points is the reference.
TEST(RichProjectFile, ADecimalCommaIsTheDecimalPoint)
{
    const QByteArray komma = datei([] {
        std::vector<QByteArray> z = zeilen();
        z[4] = "4,5";                  // span
        z[13] = "0,5";                 // load value
        z[9] = "3 2 0,15";             // a real field of a line
        z[33] = "1 5,25 3,125 1 1";    // the last line
        return z;
    }());
    DECK61_Werte d;
    ASSERT_EQ(Inp_Datei_Lesen(komma, &d), 0);
    EXPECT_EQ(d.einwirkungen[0].g, 0.5);
    EXPECT_EQ(d.felder[0], 4.5);
    EXPECT_EQ(d.EI_verhaeltnis, 0.15);
    EXPECT_EQ(d.EI_q_direkt, 3.125);
    EXPECT_EQ(Inp_Datei_Schreiben(d), reich());

    // Where a whole number stands, a comma is no number.
    erwarte_abgelehnt(mit_zeile(2, "1 1,0 75 120"), QStringLiteral("Zeile 2 "), "comma in a whole number");
}

// A damaged digit turned into an exponent or a point read as another number: "26000" as "2e000"
// gave a screed E of 2, "625" as "6e5" a spacing of 600 000 mm, "0.02" as "0702" a damping of
// 702. A file has an exponent only where the writer writes one, in its own form for very large and
// very small values; a hand-typed file has none. Hand-typed forms ("240.0", a decimal comma, a
// large value without its exponent) read as the user meant them, and a value outside what it can
// be, where no check of the calculation names it, is damage.
TEST(RichProjectFile, AnExponentOnlyInTheWritersFormAndEveryValueInItsRange)
{
    const struct {
        int zeile;
        const char *text;
        const char *grund;  // empty: read, with wert as the value
        std::function<double(const DECK61_Werte &)> feld;
        double wert;
    } faelle[] = {
        {11, "3 50 2e000 0.22 1.1 1.5 1 1", "Zeile 11 (\"3 50 2e000 0.22 1.1 1.5 1 1\"): \"2e000\" ist keine Zahl", nullptr, 0},
        {7, "240 6e5 5000 0", "Zeile 7 (\"240 6e5 5000 0\"): \"6e5\" ist keine Zahl", nullptr, 0},
        {11, "3 50 26000 0.22 1.1 1e5 1 1", "\"1e5\" ist keine Zahl", nullptr, 0},
        {2, "1 1 75 1e0", "\"1e0\" ist keine Zahl", nullptr, 0},
        {3, "1 0e02 1", "\"0e02\" ist keine Zahl", nullptr, 0},
        {5, "4E5", "\"4E5\" ist keine Zahl", nullptr, 0},
        {34, "1 1.06667e9 3.125 1 1", "\"1.06667e9\" ist keine Zahl", nullptr, 0},
        {34, "1 1.06667E+09 3.125 1 1", "\"1.06667E+09\" ist keine Zahl", nullptr, 0},
        {3, "1 0702 1", "\"0702\" ist keine Zahl", nullptr, 0},
        {34, "1 5.25 3.125 1 070", "\"070\" ist keine ganze Zahl", nullptr, 0},
        {11, "3 50 26000 0.22 171 1.5 1 1", "\"171\" liegt nicht zwischen 0 und 100", nullptr, 0},
        {11, "3 50 26000 0722 1.1 1.5 1 1", "\"0722\" ist keine Zahl", nullptr, 0},
        {2, "1 1 175 120", "\"175\" liegt nicht zwischen 0 und 100", nullptr, 0},
        {7, "240.0 625 5000 0", "", [](const DECK61_Werte &d) { return d.balkenhoehe; }, 240},
        {11, "3 50 26000 0,22 1.1 1.5 1 1", "", [](const DECK61_Werte &d) { return d.estrich_g_cm; }, 0.22},
        // A value outside the form's field is read: the form names it where the project opens.
        {11, "3 50 26000 0.22 1.1 7 1 1", "", [](const DECK61_Werte &d) { return d.a_Bild72; }, 7},
        // A negative section value is read: the calculation names it (old files hold such lines).
        {20, "-120000 240 2 3 20 0.7", "", [](const DECK61_Werte &d) { return d.auflager[0].I_frei; }, -120000},
        {34, "1 1.06667e+09 3.125 1 1", "", [](const DECK61_Werte &d) { return d.EI_l_direkt; }, 1.06667e9},
        {34, "1 1e-05 3.125 1 1", "", [](const DECK61_Werte &d) { return d.EI_l_direkt; }, 1e-5},
        {34, "1 1000000 3.125 1 1", "", [](const DECK61_Werte &d) { return d.EI_l_direkt; }, 1e6},
        {3, "1 0 1", "", [](const DECK61_Werte &d) { return d.daempfung; }, 0},
        {5, "0.5", "", [](const DECK61_Werte &d) { return d.felder[0]; }, 0.5},
    };
    for (const auto &f : faelle) {
        const QByteArray bytes = mit_zeile(f.zeile, f.text);
        if (*f.grund) {
            erwarte_abgelehnt(bytes, QStringLiteral("Zeile %1 ").arg(f.zeile), f.text);
            QString grund;
            DECK61_Werte d;
            Inp_Datei_Lesen(bytes, &d, nullptr, &grund);
            EXPECT_TRUE(grund.contains(QString::fromUtf8(f.grund))) << f.text << ": " << grund.toStdString();
            continue;
        }
        DECK61_Werte d;
        QString grund;
        ASSERT_EQ(Inp_Datei_Lesen(bytes, &d, nullptr, &grund), 0) << f.text << ": " << grund.toStdString();
        EXPECT_EQ(f.feld(d), f.wert) << f.text;
    }
}

// The writer's exponent form is the one the reader takes: a value that needs one reads back as
// itself, and the file it was read from is written again byte for byte.
TEST(RichProjectFile, TheWritersExponentsReadBackByteForByte)
{
    for (const double wert : {1.06667e9, 1e6, 2.5e-5, 123456789.0, 4.0e-7}) {
        DECK61_Werte d;
        ASSERT_EQ(Inp_Datei_Lesen(reich(), &d), 0);
        d.EI_l_direkt = wert;
        d.auflager[0].I_frei = wert;
        const QByteArray datei = Inp_Datei_Schreiben(d);
        DECK61_Werte r;
        QString grund;
        ASSERT_EQ(Inp_Datei_Lesen(datei, &r, nullptr, &grund), 0) << wert << ": " << grund.toStdString();
        EXPECT_EQ(r.EI_l_direkt, wert);
        EXPECT_EQ(r.auflager[0].I_frei, wert);
        EXPECT_EQ(Inp_Datei_Schreiben(r), datei);
    }
}

// The example project with its first load written "0,5": EN 1995-1-1 eq. 7.5 by hand,
// EI = 11000 * 0.1 * 0.24^3 / 12 / 0.625 = 2.02752 MNm^2/m, m = 1.5 * 100 / 0.981 kg/m^2,
// f = pi / (2 * 4^2) * sqrt(2027520 / 152.905) = 11.3050 Hz. Read as 0 it gave 13.846 Hz.
TEST(RichProjectFile, TheExampleWithADecimalCommaCalculatesAsByHand)
{
    QByteArray b = QByteArray::fromStdString(nadtest::read_file(std::string(DECK61_SOURCE_DIR) + "/examples/WAND_03.inp"));
    ASSERT_TRUE(b.contains("\r\n0.5\r\n"));
    b.replace("\r\n0.5\r\n", "\r\n0,5\r\n");
    DECK61_DATA d;
    ASSERT_EQ(Inp_Datei_Lesen(b, &d), 0);
    Formularwerte form = Formularwerte_aus_Daten(d);
    cal_frequenz(d, form);
    EXPECT_NEAR(d.f, 11.30502, 1e-5);
}

// Saved by an editor as UTF-8 without a byte-order mark, the names were read as Windows-1252
// ("FuÃŸbodenaufbau") and a save kept them so. A file that is valid UTF-8 and not plain ASCII is
// UTF-8: it reads as the Windows-1252 file it was converted from, and is written back as that.
TEST(RichProjectFile, UTF8WithoutAByteOrderMarkIsUTF8)
{
    const QByteArray ganz = reich();
    DECK61_Werte erwartet;
    ASSERT_EQ(Inp_Datei_Lesen(ganz, &erwartet), 0);
    QByteArray utf8;
    for (char c : ganz) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            utf8 += c;
        } else {  // Latin-1 = Windows-1252 for the bytes 0xA0 to 0xFF of this file
            utf8 += static_cast<char>(0xC0 | (b >> 6));
            utf8 += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    ASSERT_TRUE(utf8.contains("Fu\xC3\x9F" "bodenaufbau"));
    DECK61_Werte d;
    ASSERT_EQ(Inp_Datei_Lesen(utf8, &d), 0);
    EXPECT_EQ(d.einwirkungen[0].name, QString::fromUtf8("Fu\xC3\x9F" "bodenaufbau (trocken)"));
    EXPECT_EQ(d.estrich_name, QString::fromUtf8("Zementestrich gro\xC3\x9F"));
    EXPECT_STREQ(d.auflager[0].profil, "HE 300 A");
    EXPECT_EQ(Inp_Datei_Schreiben(d), ganz);

    // A character Windows-1252 lacks ("Kν¼che") becomes "?" as the writer writes it.
    QByteArray griechisch = utf8;
    griechisch.replace("Trennw\xC3\xA4nde", "K\xCE\xBD\xC2\xBC" "che");
    ASSERT_EQ(Inp_Datei_Lesen(griechisch, &d), 0);
    EXPECT_EQ(d.einwirkungen[1].name, QString::fromUtf8("K?\xC2\xBC" "che"));

    // A Windows-1252 file that is not valid UTF-8 stays Windows-1252 (ß followed by a letter).
    ASSERT_EQ(Inp_Datei_Lesen(ganz, &d), 0);
    EXPECT_EQ(d.einwirkungen[0].name, QString::fromUtf8("Fu\xC3\x9F" "bodenaufbau (trocken)"));
}

// Line ends of other systems, alone or mixed in one file (the file edited in two editors), read
// as the CR LF file; they were refused ("keine Versionsnummer", "ist keine Zahl") unless the file
// held no LF at all.
TEST(RichProjectFile, LineEndsOfEveryKindAndMixedReadAlike)
{
    const struct {
        const char *was;
        std::vector<const char *> enden;  // used line by line, in turn
    } faelle[] = {
        {"LF", {"\n"}},
        {"CR alone", {"\r"}},
        {"CR CR LF (CR LF through a text-mode stream)", {"\r\r\n"}},
        {"LF CR", {"\n\r"}},
        {"CR LF, LF and CR in turn", {"\r\n", "\n", "\r"}},
        {"CR, CR LF and LF CR in turn", {"\r", "\r\n", "\n\r"}},
        {"LF, CR CR LF and CR in turn", {"\n", "\r\r\n", "\r"}},
    };
    DECK61_Werte erwartet;
    ASSERT_EQ(Inp_Datei_Lesen(reich(), &erwartet), 0);
    for (const auto &f : faelle) {
        QByteArray b;
        for (int i = 0; i < kAnzahl; ++i)
            b += QByteArray(kZeilen[i]) + f.enden[i % f.enden.size()];
        DECK61_Werte d;
        QString grund;
        QByteArray rest;
        ASSERT_EQ(Inp_Datei_Lesen(b, &d, &rest, &grund), 0) << f.was << ": " << grund.toStdString();
        EXPECT_EQ(Inp_Datei_Schreiben(d), Inp_Datei_Schreiben(erwartet)) << f.was;
        EXPECT_TRUE(rest.isEmpty()) << f.was;
    }
}

// The rich file with ASCII names but one: a file whose only non-ASCII text is that name.
QByteArray mit_einzigem_namen(const QByteArray &name)
{
    std::vector<QByteArray> z = zeilen();
    z[12 - 1] = "Zementestrich";
    z[15 - 1] = name;
    z[17 - 1] = "Trennwaende";
    z[21 - 1] = "Freier Traeger";
    z[23 - 1] = "HEB240";
    return datei(z);
}

// Windows-1252 names of this program that happen to be well-formed UTF-8 were read as UTF-8:
// "Maß–Kette" (0xDF 0x96, the NKo letter U+07D6 as UTF-8) came back "Ma?Kette", "Ã¤" came back
// "ä". Files written before keep their bytes and read right where the UTF-8 reading gives a
// character no editor's UTF-8 of a project holds; the writer gives the mark to the rest.
TEST(RichProjectFile, Windows1252TextThatFormsUTF8IsReadAsWritten)
{
    const struct {
        const char *was;
        QByteArray bytes;     // the name in the file, Windows-1252
        const char *utf8;     // what it is
    } alte[] = {
        {"sharp s before an en dash", "Ma\xDF\x96Kette", "Ma\xC3\x9F\xE2\x80\x93Kette"},
        {"U umlaut before a degree sign", "\xDC\xB0" "C", "\xC3\x9C\xC2\xB0" "C"},
        {"O umlaut before a closing quote", "GR\xD6\x93", "GR\xC3\x96\xE2\x80\x9C"},
        {"multiplication sign before a superscript two", "2\xD7\xB2", "2\xC3\x97\xC2\xB2"},
        {"A circumflex before an en dash", "\xC2\x96", "\xC3\x82\xE2\x80\x93"},
    };
    for (const auto &f : alte) {
        const QByteArray b = mit_einzigem_namen(f.bytes);
        ASSERT_TRUE(Text_Ist_UTF8(b)) << f.was;  // the case in question
        DECK61_Werte d;
        ASSERT_EQ(Inp_Datei_Lesen(b, &d), 0) << f.was;
        EXPECT_EQ(d.einwirkungen[0].name, QString::fromUtf8(f.utf8)) << f.was;
        EXPECT_EQ(Inp_Datei_Schreiben(d), b) << f.was;  // written back as it was
    }
    // Names whose Windows-1252 bytes read as UTF-8 of ordinary letters: written behind the
    // byte-order mark, read back as typed; an editor's UTF-8 of the same letters stays UTF-8.
    for (const char *name : {"\xC3\x83\xC2\xA4", "Gr\xC3\x83\xC2\xB6\xC3\x83\xC5\xB8" "e", "\xC3\x8E\xC2\xB3"}) {
        DECK61_Werte d;  // every other text plain ASCII
        ASSERT_EQ(Inp_Datei_Lesen(mit_einzigem_namen("x"), &d), 0);
        d.einwirkungen[0].name = QString::fromUtf8(name);
        const QByteArray b = Inp_Datei_Schreiben(d);
        EXPECT_TRUE(b.startsWith("\xEF\xBB\xBF")) << name;
        DECK61_Werte r;
        ASSERT_EQ(Inp_Datei_Lesen(b, &r), 0) << name;
        EXPECT_EQ(r.einwirkungen[0].name, QString::fromUtf8(name));
        EXPECT_EQ(r.estrich_name, d.estrich_name);
        EXPECT_EQ(Inp_Datei_Schreiben(r), b);
    }
    const QByteArray editor = mit_einzigem_namen("Gr\xC3\xB6\xC3\x9F" "e");
    DECK61_Werte d;
    ASSERT_EQ(Inp_Datei_Lesen(editor, &d), 0);
    EXPECT_EQ(d.einwirkungen[0].name, QString::fromUtf8("Gr\xC3\xB6\xC3\x9F" "e"));
    EXPECT_FALSE(Inp_Datei_Schreiben(d).startsWith("\xEF\xBB\xBF"));  // "Größe" in Windows-1252 is no UTF-8
}

// A file of a later version than this program reads is said to be one, not called damaged.
TEST(RichProjectFile, AFileOfANewerVersionIsSaidToBeOne)
{
    const struct {
        QByteArray version;
        const char *grund;
    } faelle[] = {
        {"15", "die Datei hat die Version 15 und wurde von einer neueren Programmversion geschrieben; "
               "dieses Programm liest die Versionen 0 bis 14"},
        {"2147483647", "die Datei hat die Version 2147483647 und wurde von einer neueren Programmversion"},
        {"-1", "Zeile 1 (\"-1\"): keine Versionsnummer von 0 bis 14"},
        {"100?", "Zeile 1 (\"100?\"): keine Versionsnummer von 0 bis 14"},
    };
    for (const auto &f : faelle) {
        DECK61_Werte d;
        QString grund;
        EXPECT_EQ(Inp_Datei_Lesen(mit_zeile(1, f.version), &d, nullptr, &grund), 1);
        EXPECT_TRUE(grund.startsWith(QString::fromUtf8(f.grund))) << grund.toStdString();
    }
}

// A girder without a profile name (given section values) keeps none; it came back "HE300A".
TEST(RichProjectFile, AnEmptyProfileNameStaysEmpty)
{
    DECK61_Werte d;
    ASSERT_EQ(Inp_Datei_Lesen(mit_zeile(23, ""), &d), 0);
    EXPECT_STREQ(d.auflager[0].profil, "");
    DECK61_Werte r;
    ASSERT_EQ(Inp_Datei_Lesen(Inp_Datei_Schreiben(d), &r), 0);
    EXPECT_STREQ(r.auflager[0].profil, "");
    EXPECT_EQ(r.auflager[0].I_stahl, 11260);
}

// A value that is no finite number would make a file no reader takes back ("nan", "inf"): the
// writer names the part that holds it; a name's character the code page lacks is named too.
TEST(RichProjectFile, WhatAFileCannotHoldIsNamed)
{
    const double nan = std::nan(""), inf = HUGE_VAL;
    const struct {
        const char *teil;
        std::function<void(DECK61_Werte &)> setzen;
    } faelle[] = {
        {"Feldl\xC3\xA4ngen", [&](DECK61_Werte &d) { d.felder[1] = nan; }},
        {"Decke", [&](DECK61_Werte &d) { d.daempfung = inf; }},
        {"Estrich", [&](DECK61_Werte &d) { d.estrich_E = -inf; }},
        {"Einwirkung 2", [&](DECK61_Werte &d) { d.einwirkungen[1].g = nan; }},
        {"Auflager 1", [&](DECK61_Werte &d) { d.auflager[0].I_stahl = inf; }},
        {"Eigener Aufbau", [&](DECK61_Werte &d) { d.matfrei_bsp.schicht[2].dicke = nan; }},
        {"Steifigkeiten direkt vorgeben", [&](DECK61_Werte &d) { d.EI_l_direkt = nan; }},
    };
    DECK61_Werte gut;
    ASSERT_EQ(Inp_Datei_Lesen(reich(), &gut), 0);
    QString wo = QStringLiteral("alt");
    Inp_Datei_Schreiben(gut, &wo);
    EXPECT_TRUE(wo.isEmpty());
    for (const auto &f : faelle) {
        DECK61_Werte d = gut;
        f.setzen(d);
        Inp_Datei_Schreiben(d, &wo);
        EXPECT_EQ(wo, QString::fromUtf8(f.teil));
    }

    EXPECT_TRUE(Inp_Ungespeicherte_Zeichen(gut).isEmpty());
    DECK61_Werte d = gut;
    d.einwirkungen[1].name = QString::fromUtf8("\xCE\xB3 = 12 kN/m\xC2\xB3 \xE2\x82\xAC");  // γ = 12 kN/m³ €
    d.auflager[0].name2 = QString::fromUtf8("Tr\xC3\xA4ger \xE2\x89\xA4 \xCE\xB3");      // Träger ≤ γ
    const QString text = Inp_Ungespeicherte_Zeichen(d);
    EXPECT_EQ(text, QString::fromUtf8("Die Zeichen \xE2\x80\x9E\xCE\xB3\xE2\x89\xA4\xE2\x80\x9C kann die Projektdatei "
                                      "nicht speichern; sie stehen dort als \xE2\x80\x9E?\xE2\x80\x9C: Einwirkung 2 "
                                      "\xE2\x80\x9E\xCE\xB3 = 12 kN/m\xC2\xB3 \xE2\x82\xAC\xE2\x80\x9C, Auflager 1 "
                                      "\xE2\x80\x9ETr\xC3\xA4ger \xE2\x89\xA4 \xCE\xB3\xE2\x80\x9C."));
}

// ---- On disk: read_data and write_data -----------------------------------------------------------

class RichFileOnDisk : public nadtest::Env {
protected:
    void SetUp() override
    {
        nadtest::Env::SetUp();
        EC5_NAD_Parameters = nullptr;
        inp = root + "/WAND_03.inp";
        std::snprintf(inp_datei, sizeof inp_datei, "%s", inp.c_str());
    }
    void TearDown() override
    {
        EC5_NAD_Parameters = nullptr;
        Reset_Start_Globals();
        nadtest::Env::TearDown();
    }
    std::string inp;
};

// Each damaged variant: read_data refuses it and names the line, keeps the bytes as ".defekt",
// and the save leaves that copy as it was.
TEST_F(RichFileOnDisk, EachDamagedVariantIsKeptBeforeTheSave)
{
    const QByteArray ganz = reich();
    const struct {
        const char *was;
        QByteArray bytes;
        const char *grund;
    } faelle[] = {
        {"cut inside the last line", ganz.left(ganz.size() - 10),
         "Zeile 34 (\"1 5.25 3\"): die Zeile ist unvollst\xC3\xA4ndig, die Datei endet in ihr"},
        {"zero byte inside a number", mit_zeile(7, QByteArray("240 6\0" "25 5000 0", 15)),
         "Zeile 7 enth\xC3\xA4lt ein Nullbyte"},
        {"field that is no number", mit_zeile(16, "1.2S"), "Zeile 16 (\"1.2S\"): \"1.2S\" ist keine Zahl"},
        {"extra blank", mit_zeile(29, "0 0  5 40"), "Zeile 29 (\"0 0  5 40\"): 5 Werte statt 4"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.was);
        unlink((inp + ".defekt").c_str());
        nadtest::write_file(inp, f.bytes.toStdString());
        DECK61_DATA d;
        EXPECT_EQ(d.read_data(), 1);
        EXPECT_TRUE(Letzte_Datei_Defekt());
        EXPECT_EQ(Letzter_Lesefehler(), QString::fromUtf8(f.grund));
        EXPECT_EQ(nadtest::read_file(inp + ".defekt"), f.bytes.toStdString());
        ASSERT_EQ(d.write_data(), 0);
        EXPECT_EQ(nadtest::read_file(inp + ".defekt"), f.bytes.toStdString());
    }
}

// A sound file the user may not read (another user's file of mode 600): read_data once returned
// early without recording it, and the first save wrote the default project over it, no copy, no
// question. It is never saved over while it cannot be read; the save says why.
TEST_F(RichFileOnDisk, AFileThatCannotBeReadIsNeverSavedOver)
{
    const std::string ganz = reich().toStdString();
    nadtest::write_file(inp, ganz);
    const QString meldung = QStringLiteral("Die Projektdatei \"%1\" konnte nicht gespeichert werden: die vorhandene "
                                           "Datei kann nicht gelesen werden (keine Leseberechtigung), deshalb wird "
                                           "sie nicht \u00fcberschrieben.")
                                .arg(QString::fromStdString(inp));
    DECK61_DATA d;
    {
        filetest::FremdeDatei fremd(inp, {root});
        ASSERT_TRUE(fremd.ok());
        EXPECT_EQ(d.read_data(), 1);
        EXPECT_TRUE(Letzte_Datei_Unlesbar());
        EXPECT_FALSE(Letzte_Datei_Defekt());
        EXPECT_EQ(Letzter_Lesefehler(), QStringLiteral("keine Leseberechtigung"));
        EXPECT_EQ(d.write_data(), 1);
        EXPECT_EQ(Letzter_Schreibfehler(), meldung);
    }
    EXPECT_EQ(nadtest::read_file(inp), ganz);

    // Readable again: the project shown was not read from it, so it is kept as ".defekt" before
    // the save writes.
    ASSERT_EQ(d.write_data(), 0);
    EXPECT_EQ(nadtest::read_file(inp + ".defekt"), ganz);
    EXPECT_EQ(Letzte_Defekte_Kopie(), QString::fromStdString(inp + ".defekt"));

    // Read and saved, then unreadable before the next save: that save is refused too.
    DECK61_DATA e;
    nadtest::write_file(inp, ganz);
    ASSERT_EQ(e.read_data(), 0);
    e.felder = {6.0};
    ASSERT_EQ(e.write_data(), 0);
    const std::string gesichert = nadtest::read_file(inp);
    e.felder = {7.0};
    {
        filetest::FremdeDatei fremd(inp, {root});
        ASSERT_TRUE(fremd.ok());
        EXPECT_EQ(e.write_data(), 1);
        EXPECT_EQ(Letzter_Schreibfehler(), meldung);
    }
    EXPECT_EQ(nadtest::read_file(inp), gesichert);
}

// Read failures root meets too: a read error of the device (here the process's own memory at
// address 0, which fails with EIO), a folder or a pipe in place of the file. None is saved over.
// Nor is a link another user planted at the project's name (in a shared folder, to a private file
// of the user): it was read as the project, copied as a ".defekt" of mode 644 for the other user
// to read, and replaced by the save; the reason names the link. A socket is said to be one.
TEST_F(RichFileOnDisk, AReadErrorAFolderOrAPipeIsNeverSavedOver)
{
    const std::string datei = QStringLiteral("Die Projektdatei \"%1\" konnte nicht gespeichert werden: ")
                                  .arg(QString::fromStdString(inp))
                                  .toStdString();
    const struct {
        const char *was;
        int (*anlegen)(const char *);
        const char *lesegrund;
        const char *schreibgrund;
        bool nur_root = false;
    } faelle[] = {
        {"read error", [](const char *p) { return symlink("/proc/self/mem", p); },
         "Lesefehler des Datentr\xC3\xA4gers",
         "die vorhandene Datei kann nicht gelesen werden (Lesefehler des Datentr\xC3\xA4gers), deshalb wird sie "
         "nicht \xC3\xBC" "berschrieben."},
        {"folder", [](const char *p) { return mkdir(p, 0755); }, "an ihrer Stelle steht ein Ordner",
         "an ihrer Stelle steht ein Ordner."},
        {"pipe", [](const char *p) { return mkfifo(p, 0644); },
         "an ihrer Stelle steht keine gew\xC3\xB6hnliche Datei (ein Ger\xC3\xA4t oder eine Pipe)",
         "an ihrer Stelle steht keine gew\xC3\xB6hnliche Datei (ein Ger\xC3\xA4t oder eine Pipe)."},
        {"another user's link to a private file",
         [](const char *p) {
             const std::string privat = std::string(p) + ".notes2.txt";
             nadtest::write_file(privat, "14\r\n0 1 100 0\r\n");
             return chmod(privat.c_str(), 0600) | symlink(privat.c_str(), p) | lchown(p, 65534, 65534);
         },
         "die symbolische Verkn\xC3\xBCpfung \"@\" geh\xC3\xB6rt einem anderen Benutzer (nobody, Nr. 65534); das "
         "Programm folgt nur eigenen Verkn\xC3\xBCpfungen und denen des Systemverwalters",
         "die vorhandene Datei kann nicht gelesen werden (die symbolische Verkn\xC3\xBCpfung \"@\" geh\xC3\xB6rt "
         "einem anderen Benutzer (nobody, Nr. 65534); das Programm folgt nur eigenen Verkn\xC3\xBCpfungen und denen "
         "des Systemverwalters), deshalb wird sie nicht \xC3\xBC" "berschrieben.",
         true},
        // A socket is named as such, not as a device or a pipe.
        {"socket",
         [](const char *p) {
             const int s = socket(AF_UNIX, SOCK_STREAM, 0);
             struct sockaddr_un a = {};
             a.sun_family = AF_UNIX;
             std::strncpy(a.sun_path, p, sizeof a.sun_path - 1);
             const int r = s < 0 || std::strlen(p) >= sizeof a.sun_path ? -1 : bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a);
             if (s >= 0)
                 close(s);
             return r;
         },
         "an ihrer Stelle steht keine gew\xC3\xB6hnliche Datei (ein Socket)",
         "an ihrer Stelle steht keine gew\xC3\xB6hnliche Datei (ein Socket)."},
    };
    // "@" in a reason stands for the project's own name (the link refused is the name itself).
    auto mit_name = [this](const char *text) {
        std::string t = text;
        const size_t at = t.find('@');
        return at == std::string::npos ? t : t.replace(at, 1, inp);
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.was);
        if (f.nur_root && geteuid() != 0)
            continue;  // only root can give a link to another user
        ASSERT_EQ(f.anlegen(inp.c_str()), 0);
        struct stat vorher;
        ASSERT_EQ(lstat(inp.c_str(), &vorher), 0);
        DECK61_DATA d;
        EXPECT_EQ(d.read_data(), 1);
        EXPECT_TRUE(Letzte_Datei_Unlesbar());
        EXPECT_EQ(Letzter_Lesefehler().toStdString(), mit_name(f.lesegrund));
        EXPECT_EQ(d.write_data(), 1);
        EXPECT_EQ(Letzter_Schreibfehler().toStdString(), datei + mit_name(f.schreibgrund));
        struct stat nachher;
        ASSERT_EQ(lstat(inp.c_str(), &nachher), 0);
        EXPECT_EQ(nachher.st_ino, vorher.st_ino);
        EXPECT_EQ(nachher.st_mode, vorher.st_mode);
        EXPECT_NE(access((inp + ".defekt").c_str(), F_OK), 0);  // nothing was read that a copy could keep
        if (S_ISDIR(vorher.st_mode))
            rmdir(inp.c_str());
        else
            unlink(inp.c_str());
    }
}


// A project holding a value that is no number is not saved: the file on disk stays, and the
// user learns where the value stands.
TEST_F(RichFileOnDisk, AValueThatIsNoNumberIsNeverSaved)
{
    nadtest::write_file(inp, reich().toStdString());
    DECK61_DATA d;
    ASSERT_EQ(d.read_data(), 0);
    d.auflager[0].A_stahl = std::nan("");
    EXPECT_EQ(d.write_data(), 1);
    EXPECT_TRUE(Letzter_Schreibfehler().contains(QStringLiteral("\"Auflager 1\" ist keine endliche Zahl")))
        << Letzter_Schreibfehler().toStdString();
    EXPECT_EQ(nadtest::read_file(inp), reich().toStdString());
    d.auflager[0].A_stahl = 106;
    EXPECT_EQ(d.write_data(), 0);
    EXPECT_EQ(nadtest::read_file(inp), reich().toStdString());
}

}  // namespace
