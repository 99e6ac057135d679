// The strong byte-mutation scan over the template store "DECK61.PSC" and a settings file: every
// byte of a sound file replaced in turn by 'x', NUL, ',', LF, CR, 'e', '.', a blank and a digit
// where none was. Each damaged file is refused (an entry not listed, a template not loaded, a
// setting named as replaced), or read with every value equal to the sound file's, those of the
// line the damaged byte lies in included; what each reader takes by design is named beside it.

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "byte_mutation_scan.h"
#include "clt/bsp.h"
#include "platform/wke_env.h"
#include "platform/wke_user.h"
#include "ui/einstellungen_datei.h"
#include "ui/matfreibsphdialog.h"
#include "ui/psc_datastoragemanager.h"

namespace datei_bytescan_test {
namespace {

using byte_mutation::Mutant;

// ---- Template store ------------------------------------------------------------------------

int leser(FILE *f, void *k) { return matfrei_vorlage_lesen(f, static_cast<BSP_Typ *>(k)); }
void schreiber(FILE *f, void *k) { matfrei_vorlage_schreiben(f, static_cast<BSP_Typ *>(k)); }

// Two build-ups of the program's own kind around an entry of another kind, as the store writes
// them (code page 850, blanks in a build-up's name coded as 0xFE).
const std::string kVorlagen =
    "##### BRETTSPERRHOLZ\r\n"
    "~~~~~ Decke 5s\r\n"
    "~~~~~ 1741165620\r\n"
    " 1\r\n"
    " Decke\xFE" "5s\r\n"
    " 1  2.500000  2.250000 3\r\n"
    " 0  0 5  40.000000\r\n"
    " 1  0 5  20.000000\r\n"
    " 0  0 5  40.000000\r\n"
    "\r\n"
    "##### LASTSCHEMA\r\n"
    "~~~~~ B\r\n"
    "~~~~~ 1741165621\r\n"
    " 8\r\n"
    "\r\n"
    "##### BRETTSPERRHOLZ\r\n"
    "~~~~~ Wand \x81\r\n"
    "~~~~~ 1741165622\r\n"
    " 1\r\n"
    " Wand\r\n"
    " 0  3.000000  2.500000 2\r\n"
    " 1  2 7  30.000000\r\n"
    " 0  0 5  25.000000\r\n"
    "\r\n";

// One value read from the file and the line (from 0) it comes from. A free text (a template's name
// in its header, the build-up's name) is changed by a damaged byte inside it as a user's typing
// would change it: it is compared only when the damaged byte lies in another line.
struct Wert {
    int zeile;
    std::string text;
    bool frei = false;
};

struct Vorlage {
    bool geladen = false;
    std::vector<Wert> werte;
};

// What the dialog's lists show of a store: each listed template's name and save time, in order.
using Listenzeilen = std::vector<std::pair<std::string, QString>>;

Listenzeilen listenzeilen(const PSC_DataStorageManager &s)
{
    Listenzeilen zeilen;
    for (const PSC_Storob &e : s.entries())
        if (e.status == 1 || e.status == 2)
            zeilen.emplace_back(e.name, e.saved_text);
    return zeilen;
}

// Every listed template of the program's kind, by the position of its "##### " line: the header's
// name and save time, and what loading it gives (name, strengths, layers) or that it is refused.
// Lines are counted in the sound file (a damaged byte changes no offset).
// The dialog's lists are filled with what it would show of the store, once for each such content
// in gezeigt (most damaged files list what the sound one does; the filling, three lists of
// rich-text labels, took three quarters of the scan, and what it is given decides all it does).
std::map<long, Vorlage> vorlagen_lesen(PSC_DataStorageManager &s, BSP_Typ &typ, const std::string &gesund,
                                       std::set<Listenzeilen> &gezeigt)
{
    std::map<long, Vorlage> alle;
    s.Scan_PSC_File("BRETTSPERRHOLZ");
    if (gezeigt.insert(listenzeilen(s)).second)
        s.Fill_Storobs_to_Area();
    const std::vector<PSC_Storob> eintraege = s.entries();
    int sichtbar = 0;
    for (const PSC_Storob &e : eintraege) {
        if (e.status != 1 && e.status != 2)
            continue;
        const int kopf = byte_mutation::zeile_von(gesund, static_cast<size_t>(e.offset));
        Vorlage v;
        v.werte = {{kopf + 1, std::string("Name ") + e.name, true}, {kopf + 2, "Zeit " + std::to_string(e.saved_time)}};
        s.Fill_Bezeichnung(sichtbar++);
        typ = BSP_Typ{};
        v.geladen = s.Load_PSC_Entry() == 1;
        if (v.geladen) {
            char zeile[160];
            v.werte.push_back({kopf + 4, std::string("Aufbau ") + typ.name, true});
            std::snprintf(zeile, sizeof zeile, "%d %.17g %.17g %d", typ.schmalseiten_verleimt, typ.f_v, typ.f_T,
                          typ.anzahl);
            v.werte.push_back({kopf + 5, zeile});
            for (int i = 0; i < typ.anzahl && i < BSP_MAX_SCHICHTEN; ++i) {
                const BSP_Schicht &l = typ.schicht[i];
                std::snprintf(zeile, sizeof zeile, "%d %d %d %.17g", l.richtung, l.material, l.guete, l.dicke);
                v.werte.push_back({kopf + 6 + i, zeile});
            }
        }
        alle[e.offset] = v;
    }
    return alle;
}

// What the scan finds in one damaged file: empty when it is refused or changes only values of
// the damaged line.
std::vector<std::string> vorlagen_vergleichen(const std::map<long, Vorlage> &gesund, const std::string &text,
                                              const std::map<long, Vorlage> &beschaedigt, bool gesagt,
                                              const Mutant &m)
{
    std::vector<std::string> befunde;
    std::vector<long> anfaenge;
    for (const auto &g : gesund)
        anfaenge.push_back(g.first);
    for (size_t i = 0; i < anfaenge.size(); ++i) {
        const Vorlage &g = gesund.at(anfaenge[i]);
        const int von = byte_mutation::zeile_von(text, static_cast<size_t>(anfaenge[i]));
        const int bis = i + 1 < anfaenge.size() ? byte_mutation::zeile_von(text, static_cast<size_t>(anfaenge[i + 1])) - 1
                                                : byte_mutation::zeile_von(text, text.size());
        const bool betroffen = m.zeile >= von && m.zeile <= bis;
        const auto b = beschaedigt.find(anfaenge[i]);
        if (b == beschaedigt.end()) {
            // Not listed, and the store says where the file is damaged: refused by name.
            if (!betroffen && !gesagt)
                befunde.push_back("template of line " + std::to_string(von + 1) + " no longer listed");
            continue;
        }
        if (!b->second.geladen && !betroffen)
            befunde.push_back("template of line " + std::to_string(von + 1) + " no longer loads");
        // A damaged template that no longer loads is refused: what its header shows is no value taken.
        if (!b->second.geladen)
            continue;
        for (const Wert &w : g.werte) {
            // The store names a damaged save time with its line: named, not silent.
            if (w.zeile == m.zeile && (w.frei || gesagt))
                continue;
            for (const Wert &x : b->second.werte)
                if (x.zeile == w.zeile && x.text != w.text)
                    befunde.push_back("line " + std::to_string(w.zeile + 1) + ": " + w.text + " read as " + x.text);
        }
    }
    for (const auto &b : beschaedigt)
        if (!gesund.count(b.first) && byte_mutation::zeile_von(text, static_cast<size_t>(b.first)) != m.zeile)
            befunde.push_back("a template appears at line " +
                              std::to_string(byte_mutation::zeile_von(text, static_cast<size_t>(b.first)) + 1));
    return befunde;
}

class Bytescan : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        setenv("DRAM", dir.path().toLocal8Bit().constData(), 1);
        WKE_Env_Reset();
        Set_CurOb_Start_Values("Decke", 1, "DECK61", nullptr);
        PSC_DataStorageManager::meldung = [](const QString &) {};
        PSC_DataStorageManager::frage = [](const QString &) { return false; };
    }
    void TearDown() override
    {
        PSC_DataStorageManager::meldung = nullptr;
        PSC_DataStorageManager::frage = nullptr;
        unsetenv("DRAM");
        WKE_Env_Reset();
        WKE_User_Reset();
    }
    void schreiben(const std::string &bytes)
    {
        QFile f(dir.filePath(QStringLiteral("DECK61.PSC")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    QTemporaryDir dir;
};

// Prints how many damaged files were misread and the first findings, and fails when there is any.
void berichten(const char *datei, const std::vector<std::string> &befunde, size_t falsch, size_t mutanten)
{
    EXPECT_EQ(falsch, 0u) << datei << ": " << byte_mutation::zusammenfassung(befunde, falsch, mutanten);
}

TEST_F(Bytescan, TemplateStore)
{
    BSP_Typ typ{};
    PSC_DataStorageManager s("BRETTSPERRHOLZ", "Brettsperrholz", &typ, leser, schreiber);
    schreiben(kVorlagen);
    std::set<Listenzeilen> gezeigt;
    const std::map<long, Vorlage> gesund = vorlagen_lesen(s, typ, kVorlagen, gezeigt);
    ASSERT_EQ(gesund.size(), 2u);
    for (const auto &g : gesund)
        ASSERT_TRUE(g.second.geladen);
    std::vector<std::string> befunde;
    size_t mutanten = 0, falsch = 0;
    byte_mutation::fuer_jede_starke_mutation(kVorlagen, [&](const Mutant &m) {
        ++mutanten;
        schreiben(m.text);
        const std::map<long, Vorlage> gelesen = vorlagen_lesen(s, typ, kVorlagen, gezeigt);
        const std::vector<std::string> neu = vorlagen_vergleichen(gesund, kVorlagen, gelesen, !s.damage().isEmpty(), m);
        falsch += neu.empty() ? 0 : 1;
        for (const std::string &b : neu)
            befunde.push_back(m.beschreibung() + ": " + b);
    });
    berichten("DECK61.PSC", befunde, falsch, mutanten);
}

// ---- Settings --------------------------------------------------------------------------------

enum class Art { schrift, farbe, geometrie };

struct Schluessel {
    const char *name;
    Art art;
};

const Schluessel kSchluessel[] = {
    {"Font", Art::schrift},
    {"FontTable", Art::schrift},
    {"MainWindowBackground", Art::farbe},
    {"ErgWindowBackground", Art::farbe},
    {"ToolBarBackground", Art::farbe},
    {"TableHeaderBackground", Art::farbe},
    {"mainwindowGeometry", Art::geometrie},
};

// A settings file as the program writes it, with every entry it reads.
QByteArray einstellungen()
{
    // A geometry of the layout 3.0 (the toolkit's since 5.12): the normal rectangle again at its end.
    const QByteArray geometrie("\x01\xd9\xd0\xcb\x00\x03\x00\x00\x00\x00\x00\x25\x00\x00\x00\x06\x00\x00\x04\xed"
                               "\x00\x00\x02\xde\x00\x00\x00\x25\x00\x00\x00\x06\x00\x00\x04\xed\x00\x00\x02\xde"
                               "\x00\x00\x00\x00\x00\x00\x00\x00\x05\x00"
                               "\x00\x00\x00\x25\x00\x00\x00\x06\x00\x00\x04\xed\x00\x00\x02\xde",
                               66);
    return Settings_With_Entries(
        QByteArray(), {{"Font", Settings_Font_Entry(QFont(QStringLiteral("DejaVu Sans"), 10))},
                       {"FontTable", Settings_Font_Entry(QFont(QStringLiteral("DejaVu Sans Mono"), 9))},
                       {"MainWindowBackground", Settings_Colour_Entry(QColor(225, 225, 225))},
                       {"ErgWindowBackground", Settings_Colour_Entry(QColor(241, 244, 223))},
                       {"ToolBarBackground", Settings_Colour_Entry(QColor::fromHsv(200, 100, 220))},
                       {"TableHeaderBackground", Settings_Colour_Entry(QColor(255, 255, 255))},
                       {"mainwindowGeometry", Settings_Geometry_Entry(geometrie)}});
}

// What the program makes of one entry: its value, "fehlt" (the default, silently) or "ersetzt"
// (the default, and the message names the setting).
std::string einstellung_lesen(const QByteArray &datei, const Schluessel &k)
{
    const QByteArray roh = Settings_Raw_Value(datei, k.name);
    if (roh.isNull())
        return Settings_Entry_Lost(datei, k.name) ? "ersetzt" : "fehlt";
    switch (k.art) {
    case Art::schrift: {
        QFont f;
        return Settings_Font(roh, &f) ? f.toString().toStdString() : "ersetzt";
    }
    case Art::farbe: {
        QColor c;
        // QColor's equality takes its colour model too: a colour read in another model is another value.
        return Settings_Colour(roh, &c) ? c.name(QColor::HexArgb).toStdString() + (c == c.toRgb() ? "" : " (nicht RGB)")
                                        : "ersetzt";
    }
    case Art::geometrie: {
        // The window restores only a geometry of the toolkit's layout and names any other.
        QByteArray g;
        return Settings_Geometry(roh, &g) && Settings_Geometry_Whole(g) ? g.toHex().toStdString() : "ersetzt";
    }
    }
    return "";
}

// Whether the stored value of key reads in both files as characters of the same count, one of
// them changed.
bool ein_byte_anders(const QByteArray &gesund, const QByteArray &beschaedigt, const char *key)
{
    QString a, b;
    if (!Settings_Unescape(Settings_Raw_Value(gesund, key), &a) ||
        !Settings_Unescape(Settings_Raw_Value(beschaedigt, key), &b) || a.size() != b.size())
        return false;
    int anders = 0;
    for (int i = 0; i < a.size(); ++i)
        anders += a[i] != b[i];
    return anders == 1;
}

TEST_F(Bytescan, SettingsFile)
{
    const QByteArray datei = einstellungen();
    const std::string text(datei.constData(), static_cast<size_t>(datei.size()));
    std::vector<std::string> gesund;
    std::vector<int> zeile;
    for (const Schluessel &k : kSchluessel) {
        gesund.push_back(einstellung_lesen(datei, k));
        ASSERT_NE(gesund.back(), "fehlt") << k.name;
        ASSERT_NE(gesund.back(), "ersetzt") << k.name;
        const int an = datei.indexOf(QByteArray("\n") + k.name + "=");
        ASSERT_GE(an, 0) << k.name;
        zeile.push_back(byte_mutation::zeile_von(text, static_cast<size_t>(an) + 1));
    }
    // A setting the program names as replaced (its default, and the message says which) counts as
    // refused; one lost without a word or read as another value is a finding. What the settings
    // file takes by design: a stored value is the toolkit's bytes (a font, a colour, a geometry),
    // and every byte of them is a legitimate byte; one of them changed into another, its escape
    // still the writer's, is beyond what a text can show (as a digit into another digit). Such a
    // value of the damaged line is left out of the comparison.
    struct Eintrag {
        std::string value;
        int line;
    };
    std::map<std::string, Eintrag> gut;
    for (size_t i = 0; i < gesund.size(); ++i)
        gut[kSchluessel[i].name] = {gesund[i], zeile[i]};
    std::vector<std::string> befunde;
    size_t mutanten = 0, falsch = 0;
    byte_mutation::fuer_jede_starke_mutation(text, [&](const Mutant &m) {
        ++mutanten;
        const QByteArray b(m.text.data(), static_cast<int>(m.text.size()));
        std::map<std::string, Eintrag> gelesen;
        for (size_t i = 0; i < gesund.size(); ++i) {
            if (zeile[i] == m.zeile && ein_byte_anders(datei, b, kSchluessel[i].name)) {
                gelesen[kSchluessel[i].name] = gut[kSchluessel[i].name];
                continue;
            }
            const std::string jetzt = einstellung_lesen(b, kSchluessel[i]);
            if (jetzt == "ersetzt")
                gelesen[kSchluessel[i].name] = gut[kSchluessel[i].name];
            else if (jetzt != "fehlt")
                gelesen[kSchluessel[i].name] = {jetzt, zeile[i]};
        }
        if (byte_mutation::werte_geaendert(m, gut, gelesen, befunde))
            ++falsch;
    });
    berichten("settings", befunde, falsch, mutanten);
}

}  // namespace
}  // namespace datei_bytescan_test
