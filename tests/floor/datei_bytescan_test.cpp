// The floor's two readers read their files whole: the strong byte-mutation scan over the shipped
// example project file and a position header. Every damaged file is refused (a project file kept
// as .defekt), or read with every value equal to the sound file's, the values of the line the
// damaged byte lies in included; what each reader takes by design is named beside its scan.

#include "byte_mutation_scan.h"

#include "floor/deck61_data.h"
#include "floor/inpdatei.h"
#include "floor/startup.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace floor_byte_scan_test {
namespace {

std::string datei_lesen(const std::string &pfad)
{
    std::ifstream in(pfad, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

QList<QByteArray> zeilen(const QByteArray &text)
{
    QByteArray t = text;
    t.replace("\r\n", "\n");
    return t.split('\n');
}

// The values of a project as the writer writes them, with its free texts (the screed's name, the
// loads' names, the supports' names and profile, the build-up's name) left empty: a damaged byte
// in a text changes that text, which no reader can tell from a typed one, so the texts are no
// values of this comparison. Every other field is a value, named by its line and place, and
// compared as the writer's text, which holds the value exactly.
struct Wert {
    std::string value;
    int line;
};
using Werte = std::map<std::string, Wert>;

Werte werte_ohne_texte(DECK61_Werte d)
{
    d.estrich_name.clear();
    for (Einwirkung &e : d.einwirkungen)
        e.name.clear();
    for (Auflager &a : d.auflager) {
        a.name.clear();
        a.name2.clear();
        a.profil[0] = '\0';
    }
    d.matfrei_bsp.name[0] = '\0';
    Werte w;
    const QList<QByteArray> z = zeilen(Inp_Datei_Schreiben(d));
    for (int k = 0; k < z.size(); ++k) {
        const QList<QByteArray> felder = z[k].split(' ');
        for (int j = 0; j < felder.size(); ++j)
            w["line " + std::to_string(k + 1) + " field " + std::to_string(j + 1)] = {felder[j].toStdString(), k};
    }
    return w;
}

bool ist_ziffer(char c) { return c >= '0' && c <= '9'; }

// What the project file takes by design, and so a damaged byte that changes a value unseen:
// - a digit damaged into a point or a comma: "100" as "1.0" or "1,0" is a hand-typed decimal;
// - a digit in place of a byte of a line end: the reader takes line ends of every kind, mixed in
//   one file (CR LF, LF, CR alone), so "0.01" CR LF with its CR damaged into "7" is the line
//   "0.017" ending in LF, and with its LF damaged the CR still ends the line and the digit begins
//   the next one;
// - a CR in place of the byte before a CR LF: CR CR LF is one line end (CR LF written through a
//   text-mode stream), so "100" CR LF with its last digit damaged is the line "10".
bool von_hand_moeglich(const std::string &sound, const byte_mutation::Mutant &m)
{
    const char vorher = sound[m.offset];
    if (ist_ziffer(vorher) && (m.ersatz == '.' || m.ersatz == ','))
        return true;
    if (m.ersatz == '\r' && sound.compare(m.offset + 1, 2, "\r\n") == 0)
        return true;
    return (vorher == '\r' || vorher == '\n') && ist_ziffer(m.ersatz);
}

// Every damaged file is refused (a project file with bytes after its last record is kept as
// .defekt before any save, which names it), or read with every value as the sound file's, its
// own line's included; only what the reader takes by design (above) is let pass.
TEST(FloorByteScan, ProjectFileRefusedOrReadWithEveryValueEqual)
{
    const std::string sound = datei_lesen(std::string(DECK61_SOURCE_DIR) + "/examples/WAND_03.inp");
    ASSERT_FALSE(sound.empty());
    DECK61_DATA gut;
    QByteArray rest;
    ASSERT_EQ(Inp_Datei_Lesen(QByteArray(sound.data(), static_cast<int>(sound.size())), &gut, &rest), 0);
    // The example is in the current format, so that its lines are the writer's lines.
    ASSERT_EQ(zeilen(Inp_Datei_Schreiben(gut)), zeilen(QByteArray(sound.data(), static_cast<int>(sound.size()))));
    const Werte gut_werte = werte_ohne_texte(gut);

    std::vector<std::string> befunde;
    std::size_t falsch = 0, alle = 0;
    byte_mutation::fuer_jede_starke_mutation(sound, [&](const byte_mutation::Mutant &m) {
        if (von_hand_moeglich(sound, m))
            return;
        ++alle;
        DECK61_DATA d;
        QByteArray r;
        if (Inp_Datei_Lesen(QByteArray(m.text.data(), static_cast<int>(m.text.size())), &d, &r) != 0)
            return;  // refused
        if (Inp_Rest_Ist_Inhalt(r))
            return;  // kept as .defekt before any save
        // The form's field of the limit a takes 0.5 to 4 mm/kN (figure 7.2 of EN 1995-1-1) and
        // names a file's value outside it where the project opens ("Werte angepasst"): named.
        if (d.a_Bild72 != gut.a_Bild72 && (d.a_Bild72 < 0.5 || d.a_Bild72 > 4))
            d.a_Bild72 = gut.a_Bild72;
        if (byte_mutation::werte_geaendert(m, gut_werte, werte_ohne_texte(d), befunde))
            ++falsch;
    });
    EXPECT_EQ(falsch, 0u) << byte_mutation::zusammenfassung(befunde, falsch, alle);
}

// The header's values are its number (line 2) and its name (line 3), as the title shows them;
// line 1 (the project) is not read. Both are free text: a damaged byte inside one of them changes
// that text, which no reader can tell from a typed one, so the text of the line the damaged byte
// lies in is left out of the comparison (the line end of the number's or the name's line
// included: the reader takes CR LF and LF alike by design). A line end put inside line 1 or 2
// would move the number or the name into the title's other place: such a header has four lines
// and is refused.
TEST(FloorByteScan, PositionHeaderRefusedOrReadWithEveryOtherTextEqual)
{
    const std::string sound = datei_lesen(std::string(DECK61_SOURCE_DIR) + "/examples/WAND_03.txt");
    ASSERT_FALSE(sound.empty());
    const std::string pfad = "/tmp/floor_byte_scan_" + std::to_string(::getpid()) + ".txt";
    auto titel = [&](const std::string &text) {
        std::ofstream(pfad, std::ios::binary) << text;
        return Read_Position_Title(QString::fromStdString(pfad));
    };
    const QString gut = titel(sound);
    ASSERT_EQ(gut, QStringLiteral("Position 12a: Decke EG"));
    // The values of a title, without the free text the damaged byte lies in.
    const auto werte = [](const QString &t, int ohne_zeile) {
        Werte w;
        if (ohne_zeile != 1)
            w["number"] = {t.section(QStringLiteral(": "), 0, 0).toStdString(), 1};
        if (ohne_zeile != 2)
            w["name"] = {t.section(QStringLiteral(": "), 1).toStdString(), 2};
        return w;
    };
    std::vector<std::string> befunde;
    std::size_t falsch = 0, alle = 0;
    byte_mutation::fuer_jede_starke_mutation(sound, [&](const byte_mutation::Mutant &m) {
        ++alle;
        const QString t = titel(m.text);
        if (t.isEmpty())
            return;  // refused
        if (byte_mutation::werte_geaendert(m, werte(gut, m.zeile), werte(t, m.zeile), befunde))
            ++falsch;
    });
    EXPECT_EQ(falsch, 0u) << byte_mutation::zusammenfassung(befunde, falsch, alle);
    std::remove(pfad.c_str());
}

}  // namespace
}  // namespace floor_byte_scan_test
