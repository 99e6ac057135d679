// The template store over a store file in a scratch DRAM: what a store, a rename, a deletion and
// a load do to the file, that other kinds' entries travel byte for byte, and that a damaged file,
// a read-only or a full DRAM never cost a template.

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <sys/mount.h>
#include <vector>

#include "clt/bsp.h"
#include "floor/wketext.h"
#include "platform/file_test_util.h"
#include "platform/wke_env.h"
#include "platform/wke_user.h"
#include "sanitizer_scale.h"
#include "ui/matfreibsphdialog.h"
#include "ui/psc_datastoragemanager.h"

namespace {

int leser(FILE *f, void *k) { return matfrei_vorlage_lesen(f, static_cast<BSP_Typ *>(k)); }
void schreiber(FILE *f, void *k) { matfrei_vorlage_schreiben(f, static_cast<BSP_Typ *>(k)); }

BSP_Typ aufbau(const char *name, int n, double d)
{
    BSP_Typ t{};
    std::snprintf(t.name, sizeof t.name, "%s", name);
    t.schmalseiten_verleimt = 1;
    t.f_v = 2.5;
    t.f_T = 2.25;
    t.anzahl = n;
    for (int i = 0; i < n; ++i) {
        t.schicht[i].richtung = i % 2;
        t.schicht[i].material = 0;
        t.schicht[i].guete = 5;
        t.schicht[i].dicke = d;
    }
    return t;
}

// An entry of the store file as the store writes it.
std::string eintrag(const std::string &art, const std::string &name, const std::string &nutzlast,
                    const char *ende = "\r\n", unsigned long zeit = 1741165620UL)
{
    return "##### " + art + ende + "~~~~~ " + name + ende + "~~~~~ " + std::to_string(zeit) + ende + nutzlast + ende;
}

std::string nutzlast(const std::string &token, int n, const char *ende = "\r\n")
{
    std::string s = std::string(" 1") + ende + " " + token + ende + " 1  2.500000  2.250000 " + std::to_string(n) + ende;
    for (int i = 0; i < n; ++i)
        s += " " + std::to_string(i % 2) + "  0 5  30.000000" + ende;
    return s;
}

// A build-up of two layers whose last layer's thickness field reads dicke (the sound one "30.000000").
std::string dicke_statt(const std::string &dicke)
{
    std::string s = nutzlast("D", 2);
    s.replace(s.rfind("30.000000"), 9, dicke);
    return s;
}

class Vorlagen : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        setzen(dir.path().toStdString());
        PSC_DataStorageManager::meldung = [this](const QString &t) { meldungen << t; };
        PSC_DataStorageManager::frage = [this](const QString &t) {
            fragen << t;
            return antwort;
        };
        setenv("TZ", "UTC", 1);
        tzset();
    }
    void TearDown() override
    {
        store.reset();
        PSC_DataStorageManager::meldung = nullptr;
        PSC_DataStorageManager::frage = nullptr;
        unsetenv("DRAM");
        WKE_Env_Reset();
        WKE_User_Reset();
    }
    void setzen(const std::string &dram)
    {
        setenv("DRAM", dram.c_str(), 1);
        WKE_Env_Reset();
        Set_CurOb_Start_Values("Decke", 1, "DECK61", nullptr);
        pfad = dram + "/DECK61.PSC";
    }
    PSC_DataStorageManager &oeffnen()
    {
        store = std::make_unique<PSC_DataStorageManager>("BRETTSPERRHOLZ", "Brettsperrholz", &typ, leser, schreiber);
        return *store;
    }
    std::string lesen() const
    {
        QFile f(QString::fromStdString(pfad));
        if (!f.open(QIODevice::ReadOnly))
            return "<fehlt>";
        return f.readAll().toStdString();
    }
    void schreiben(const std::string &s) const
    {
        QFile f(QString::fromStdString(pfad));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(s.data(), static_cast<qint64>(s.size()));
    }
    // Chooses the visible entry of that row as the user does in the list of a tab.
    void waehlen(int tab, int row)
    {
        store->ui.tabWidget->setCurrentIndex(tab);
        QListWidget *l[] = {store->ui.lw_speichern, store->ui.lw_laden, store->ui.lw_bearbeiten};
        l[tab]->setCurrentRow(row);
    }

    QTemporaryDir dir;
    std::string pfad;
    BSP_Typ typ = aufbau("Aufbau \x81", 3, 40);  // "Aufbau ü" in code page 850
    std::unique_ptr<PSC_DataStorageManager> store;
    QStringList meldungen, fragen;
    bool antwort = true;
};

// The very first store creates the file with exactly one entry: three header lines, the payload,
// one empty line, CR LF line ends; the name stays code page 850 (ü = 0x81) and trimmed, the
// build-up's name with its blank stands as one token (blank = 0xFE) and the record keeps its ü.
TEST_F(Vorlagen, FirstStoreCreatesOneEntry)
{
    PSC_DataStorageManager &s = oeffnen();
    EXPECT_EQ(s.windowTitle(), QStringLiteral("Brettsperrholz speichern und laden"));
    EXPECT_EQ(lesen(), "<fehlt>");
    s.ui.le_bezeichnung->setText(QStringLiteral("  Dach über Küche "));
    s.speicher_new_object();
    EXPECT_EQ(s.result(), QDialog::Accepted);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    const std::string datei = lesen();
    const std::string kopf_name = "~~~~~ Dach \x81" "ber K\x81" "che\r\n";
    ASSERT_EQ(datei.compare(0, 22, "##### BRETTSPERRHOLZ\r\n"), 0) << datei;
    EXPECT_EQ(datei.compare(22, kopf_name.size(), kopf_name), 0) << datei;
    const size_t z3 = 22 + kopf_name.size();
    const size_t nach_z3 = datei.find("\r\n", z3) + 2;
    const unsigned long zeit = std::strtoul(datei.c_str() + z3 + 6, nullptr, 10);
    EXPECT_LE(std::labs(static_cast<long>(zeit) - static_cast<long>(std::time(nullptr))), 5L);
    EXPECT_EQ(datei.substr(nach_z3),
              " 1\r\n Aufbau\xFE\x81\r\n 1  2.500000  2.250000 3\r\n 0  0 5  40.000000\r\n 1  0 5  40.000000\r\n"
              " 0  0 5  40.000000\r\n\r\n");
    EXPECT_STREQ(typ.name, "Aufbau \x81");
    ASSERT_EQ(s.entries().size(), 1u);
    EXPECT_EQ(s.ui.lw_laden->count(), 1);
    EXPECT_STREQ(s.entries()[0].name, "Dach \x81" "ber K\x81" "che");
}

// The list's display text of a save time (TZ=UTC): Wednesday, 5 March 2025, 9:07.
TEST_F(Vorlagen, SaveTimeText)
{
    schreiben(eintrag("BRETTSPERRHOLZ", "A<b>", nutzlast("A", 1)) + eintrag("BRETTSPERRHOLZ", "B", nutzlast("B", 1), "\r\n", 0) +
              "##### BRETTSPERRHOLZ\r\n~~~~~ C\r\n~~~~~ keine Zahl\r\n" + nutzlast("C", 1) + "\r\n");
    PSC_DataStorageManager &s = oeffnen();
    ASSERT_EQ(s.entries().size(), 3u);
    EXPECT_EQ(s.entries()[0].saved_text, QStringLiteral("gespeichert am Mittwoch, 5. 3. 2025 9:07 Uhr"));
    EXPECT_EQ(s.entries()[1].saved_text, QStringLiteral("gespeichert am Donnerstag, 1. 1. 1970 0:00 Uhr"));
    EXPECT_EQ(s.entries()[2].saved_text, QStringLiteral("gespeichert am (Zeit unbekannt)"));
    // A name is shown as text, never read as markup.
    auto *label = qobject_cast<QLabel *>(s.ui.lw_laden->itemWidget(s.ui.lw_laden->item(0)));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->text().contains(QStringLiteral(">A&lt;b&gt;</span><br/>"))) << label->text().toStdString();
    EXPECT_TRUE(label->text().contains(QStringLiteral("Mittwoch, 5. 3. 2025 9:07 Uhr</span></p></body></html>")));
}

// A save time is its field's whole text, decimal digits of a 32-bit count of seconds. A damaged
// one is shown as unknown and told with its line; the template itself still loads. The largest
// time the store writes, 2^32 - 1 s, is Sunday, 7 February 2106, 06:28:15 UTC (the end of the
// unsigned 32-bit Unix time).
TEST_F(Vorlagen, SaveTimeIsTheWholeField)
{
    const struct {
        const char *zeit;
        const char *text;  // null: damaged
    } faelle[] = {
        {"4294967295", "gespeichert am Sonntag, 7. 2. 2106 6:28 Uhr"},
        {"0", "gespeichert am Donnerstag, 1. 1. 1970 0:00 Uhr"},
        {"17411x5620", nullptr},
        {"1741165620x", nullptr},
        {"1741,165620", nullptr},
        {"1741165620 ", nullptr},
        {"-1741165620", nullptr},
        {"+1741165620", nullptr},
        {"4294967296", nullptr},
        {"99999999999999999999999", nullptr},
        {"", nullptr},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.zeit);
        meldungen.clear();
        // The damaged time stands in line 11: the first entry takes lines 1 to 8.
        schreiben(eintrag("BRETTSPERRHOLZ", "A", nutzlast("A", 1)) + "##### BRETTSPERRHOLZ\r\n~~~~~ B\r\n~~~~~ " +
                  f.zeit + "\r\n" + nutzlast("B", 1) + "\r\n");
        PSC_DataStorageManager &s = oeffnen();
        ASSERT_EQ(s.entries().size(), 2u);
        EXPECT_EQ(s.entries()[0].saved_text, QStringLiteral("gespeichert am Mittwoch, 5. 3. 2025 9:07 Uhr"));
        if (f.text) {
            EXPECT_EQ(s.entries()[1].saved_text, QString::fromUtf8(f.text));
            EXPECT_TRUE(s.damage().isEmpty()) << s.damage().toStdString();
        } else {
            EXPECT_EQ(s.entries()[1].saved_text, QStringLiteral("gespeichert am (Zeit unbekannt)"));
            EXPECT_EQ(s.damage(), QStringLiteral("die Speicherzeit einer Vorlage ist beschädigt (Zeile 11)"));
        }
        waehlen(1, 1);
        s.lade_object();
        EXPECT_EQ(s.result(), QDialog::Accepted);
        EXPECT_STREQ(typ.name, "B");
    }
}

// A rename changes a template's name alone: a damaged save time stays in the file as it was
// (never a time of 0, 1 January 1970), is shown as unknown and told again, and the template loads
// under its new name.
TEST_F(Vorlagen, RenameKeepsADamagedSaveTime)
{
    for (const char *zeit : {"17411x5620", "-1741165620", "", "99999999999999999999999"}) {
        SCOPED_TRACE(zeit);
        const std::string a = eintrag("BRETTSPERRHOLZ", "A", nutzlast("A", 1));
        schreiben(a + "##### BRETTSPERRHOLZ\r\n~~~~~ B\r\n~~~~~ " + zeit + "\r\n" + nutzlast("B", 2) + "\r\n");
        PSC_DataStorageManager &s = oeffnen();
        waehlen(2, 1);
        s.ui.le_bezeichnung->setText(QStringLiteral("B neu"));
        s.rename_object();
        s.save_object();
        EXPECT_EQ(s.result(), QDialog::Accepted);
        EXPECT_EQ(lesen(), a + "##### BRETTSPERRHOLZ\r\n~~~~~ B neu\r\n~~~~~ " + zeit + "\r\n" + nutzlast("B", 2) + "\r\n");

        PSC_DataStorageManager &t = oeffnen();
        ASSERT_EQ(t.entries().size(), 2u);
        EXPECT_STREQ(t.entries()[1].name, "B neu");
        EXPECT_EQ(t.entries()[1].saved_text, QStringLiteral("gespeichert am (Zeit unbekannt)"));
        EXPECT_EQ(t.damage(), QStringLiteral("die Speicherzeit einer Vorlage ist beschädigt (Zeile 11)"));
        waehlen(1, 1);
        t.lade_object();
        EXPECT_EQ(t.result(), QDialog::Accepted);
        EXPECT_STREQ(typ.name, "B");
        EXPECT_EQ(typ.anzahl, 2);
    }
}

// Entries of other kinds are neither listed nor offered, and travel byte for byte through a
// rename, a deletion and a store, whatever their line ends; so do lines before the first entry.
TEST_F(Vorlagen, OtherKindsTravelByteForByte)
{
    const std::string fremd1 = eintrag("LASTSCHEMA", "Fremd 1", " 7 irgendwas\n\n", "\n");
    const std::string fremd2 = eintrag("LASTSCHEMA", "B", " 8\r\n lauter\r\n", "\r\n") + "freie Zeile\r\n";
    const std::string fremd3 = eintrag("BRETTSPERRHOLZ2", "B", nutzlast("x", 0));
    const std::string a = eintrag("BRETTSPERRHOLZ", "A", nutzlast("A", 2));
    const std::string b = eintrag("BRETTSPERRHOLZ", "B", nutzlast("B", 1), "\n");
    const std::string c = eintrag("BRETTSPERRHOLZ", "C", nutzlast("C", 1));
    schreiben("Vorspann\r\n" + fremd1 + a + fremd2 + b + fremd3 + c);
    PSC_DataStorageManager &s = oeffnen();
    EXPECT_EQ(s.ui.lw_bearbeiten->count(), 3);

    // Rename A, delete B, confirm.
    waehlen(2, 0);
    s.ui.le_bezeichnung->setText(QStringLiteral(" A neu "));
    s.rename_object();
    waehlen(2, 1);
    EXPECT_EQ(s.ui.le_bezeichnung->text(), QStringLiteral("B"));
    s.delete_object();
    s.save_object();
    EXPECT_EQ(s.result(), QDialog::Accepted);
    const std::string a_neu = "##### BRETTSPERRHOLZ\r\n~~~~~ A neu\r\n~~~~~ 1741165620\r\n" + nutzlast("A", 2) + "\r\n";
    EXPECT_EQ(lesen(), "Vorspann\r\n" + fremd1 + a_neu + fremd2 + fremd3 + c);

    // Storing "B" does not meet the other kinds' "B": no question; the new entry comes last.
    s.ui.le_bezeichnung->setText(QStringLiteral("B"));
    s.speicher_new_object();
    EXPECT_TRUE(fragen.isEmpty());
    const std::string nachher = lesen();
    const std::string vorher = "Vorspann\r\n" + fremd1 + a_neu + fremd2 + fremd3 + c;
    ASSERT_EQ(nachher.compare(0, vorher.size(), vorher), 0);
    EXPECT_EQ(s.ui.lw_laden->count(), 3);
}

// Store files that editors and other programs leave behind. Storing a template once emptied
// each of them but for the new entry: a store with CR line ends (three templates) or a UTF-8
// byte-order mark, a damaged header of another kind's entry, a store of one damaged foreign
// entry, a UTF-16 file. Now their templates are listed and load, every byte of the old file stays
// and the new entry follows it; a UTF-16 file is refused with a message and left as it is.
TEST_F(Vorlagen, UnusualStoreFilesKeepEveryByte)
{
    const std::string cr = eintrag("BRETTSPERRHOLZ", "eins", nutzlast("Eins", 1, "\r"), "\r") +
                           eintrag("BRETTSPERRHOLZ", "zwei", nutzlast("Zwei", 2, "\r"), "\r") +
                           eintrag("BRETTSPERRHOLZ", "drei", nutzlast("Drei", 3, "\r"), "\r");
    const std::string bom = "\xEF\xBB\xBF" + eintrag("BRETTSPERRHOLZ", "eins", nutzlast("Eins", 1)) +
                            eintrag("LASTSCHEMA", "L", " 1\r\n");
    const std::string kaputter_kopf = eintrag("BRETTSPERRHOLZ", "eins", nutzlast("Eins", 1)) +
                                      "##### LASTSCHEMA\r\n~~~~~ Fremd\r\n 17 Daten des anderen Programms\r\n\r\n" +
                                      eintrag("BRETTSPERRHOLZ", "zwei", nutzlast("Zwei", 2));
    const std::string ein_fremder = "##### LASTSCHEMA\r\n~~~~~ nur ein Kopf\r\n";
    std::string utf16 = "\xFF\xFE";
    for (char c : eintrag("BRETTSPERRHOLZ", "eins", nutzlast("Eins", 1))) {
        utf16 += c;
        utf16 += '\0';
    }
    const struct {
        const char *was;
        std::string datei;
        int eintraege;  // own templates listed
        bool verweigert;
    } faelle[] = {
        {"CR line ends", cr, 3, false},
        {"UTF-8 byte-order mark", bom, 1, false},
        {"damaged header of another kind", kaputter_kopf, 2, false},
        {"one damaged foreign entry", ein_fremder, 0, false},
        {"last line without its line end", "##### LASTSCHEMA\r\n~~~~~ L\r\n~~~~~ 1\r\n 1", 0, false},
        {"UTF-16", utf16, 0, true},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.was);
        const std::string &alt = f.datei;
        schreiben(alt);
        meldungen.clear();
        typ = aufbau("vorher", 2, 50);
        PSC_DataStorageManager &s = oeffnen();
        ASSERT_EQ(s.ui.lw_laden->count(), f.eintraege);
        if (f.eintraege > 0) {
            waehlen(1, f.eintraege - 1);
            s.lade_object();
            EXPECT_EQ(s.result(), QDialog::Accepted);
            EXPECT_EQ(typ.anzahl, f.eintraege);
        }
        typ = aufbau("Neu", 2, 60);
        s.setResult(-1);
        s.ui.le_bezeichnung->setText(QStringLiteral("neu"));
        s.speicher_new_object();
        const std::string jetzt = lesen();
        if (f.verweigert) {
            EXPECT_EQ(s.result(), -1);
            ASSERT_EQ(meldungen.size(), 1);
            EXPECT_TRUE(meldungen[0].contains(QString::fromStdString(pfad))) << meldungen[0].toStdString();
            EXPECT_TRUE(meldungen[0].contains(QStringLiteral("nichts gespeichert"))) << meldungen[0].toStdString();
            EXPECT_EQ(jetzt, alt);
            continue;
        }
        EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
        EXPECT_EQ(s.result(), QDialog::Accepted);
        ASSERT_GT(jetzt.size(), alt.size());
        EXPECT_EQ(jetzt.substr(0, alt.size()), alt);
        const std::string zwischen = alt.back() == '\n' || alt.back() == '\r' ? "" : "\r\n";
        EXPECT_EQ(jetzt.compare(alt.size(), zwischen.size() + 22, zwischen + "##### BRETTSPERRHOLZ\r\n"), 0) << jetzt;
        // The new template and the old ones are listed, and the new one loads.
        EXPECT_EQ(s.ui.lw_laden->count(), f.eintraege + 1);
        typ = aufbau("vorher", 1, 50);
        waehlen(1, f.eintraege);
        s.lade_object();
        EXPECT_STREQ(typ.name, "Neu");
        EXPECT_EQ(typ.anzahl, 2);
    }
}

// Removing or overwriting an entry takes only its own bytes: a damaged header after it, which
// once travelled as part of its payload, stays in the file.
TEST_F(Vorlagen, RemovingAnEntryKeepsTheDamagedHeaderAfterIt)
{
    const std::string a = eintrag("BRETTSPERRHOLZ", "A", nutzlast("A", 1));
    const std::string kaputt = "##### LASTSCHEMA\r\n~~~~~ Fremd\r\n 17 Daten\r\n\r\n";
    const std::string b = eintrag("BRETTSPERRHOLZ", "B", nutzlast("B", 2));
    schreiben(a + kaputt + b);
    PSC_DataStorageManager &s = oeffnen();
    // A loads with its own payload only.
    waehlen(1, 0);
    s.lade_object();
    EXPECT_EQ(typ.anzahl, 1);
    waehlen(2, 0);
    s.delete_object();
    s.save_object();
    EXPECT_EQ(lesen(), kaputt + b);
    // Overwriting B keeps the damaged header before it as well.
    s.ui.le_bezeichnung->setText(QStringLiteral("B"));
    s.speicher_new_object();
    EXPECT_EQ(fragen.size(), 1);
    const std::string jetzt = lesen();
    EXPECT_EQ(jetzt.compare(0, kaputt.size() + 22, kaputt + "##### BRETTSPERRHOLZ\r\n"), 0) << jetzt;
    EXPECT_EQ(s.entries().size(), 1u);
}

// Overwriting: No leaves file and dialog as they were; Yes drops the old entry and appends the
// new one. The question quotes the name as typed.
TEST_F(Vorlagen, OverwriteAsksFirst)
{
    const std::string a = eintrag("BRETTSPERRHOLZ", "A", nutzlast("A", 1));
    const std::string b = eintrag("BRETTSPERRHOLZ", "B", nutzlast("B", 1));
    schreiben(a + b);
    PSC_DataStorageManager &s = oeffnen();
    s.setResult(-1);
    antwort = false;
    s.ui.le_bezeichnung->setText(QStringLiteral(" A  "));
    s.speicher_new_object();
    ASSERT_EQ(fragen.size(), 1);
    EXPECT_EQ(fragen[0], QStringLiteral("Der Datensatz mit der Bezeichnung\n A  \nexistiert bereits! Soll der Datensatz "
                                        "überschrieben werden?"));
    EXPECT_EQ(lesen(), a + b);
    EXPECT_EQ(s.result(), -1);
    antwort = true;
    s.speicher_new_object();
    const std::string neu = lesen();
    EXPECT_EQ(neu.compare(0, b.size(), b), 0);
    EXPECT_NE(neu.find("~~~~~ A\r\n", b.size()), std::string::npos);
    EXPECT_EQ(s.entries().size(), 2u);
    EXPECT_STREQ(s.entries()[1].name, "A");
}

// A deletion or a rename that is cancelled leaves the file and brings the entry back; "&Ok"
// with nothing pending does not touch the file; a name of blanks stores nothing and renames
// nothing.
TEST_F(Vorlagen, CancelAndEmptyNames)
{
    const std::string inhalt = eintrag("BRETTSPERRHOLZ", "A", nutzlast("A", 1)) + eintrag("BRETTSPERRHOLZ", "B", nutzlast("B", 1));
    schreiben(inhalt);
    PSC_DataStorageManager &s = oeffnen();
    waehlen(2, 0);
    s.delete_object();
    EXPECT_EQ(s.ui.lw_bearbeiten->count(), 1);
    s.ui.pb_abbruch->click();
    EXPECT_EQ(s.ui.lw_bearbeiten->count(), 2);
    EXPECT_EQ(lesen(), inhalt);
    EXPECT_EQ(s.current_entry(), -1);
    s.lade_object();  // nothing chosen since the scan
    EXPECT_EQ(s.result(), QDialog::Rejected);

    s.ui.pb_ok->click();
    EXPECT_EQ(lesen(), inhalt);
    EXPECT_EQ(s.result(), QDialog::Accepted);

    s.ui.le_bezeichnung->setText(QStringLiteral("   "));
    s.speicher_new_object();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0], QStringLiteral("Bitte geben Sie einen lesbaren Namen für die zu speichernde Vorlage ein."));
    waehlen(2, 1);
    s.ui.le_bezeichnung->setText(QStringLiteral("   "));
    s.rename_object();
    EXPECT_EQ(s.pending_changes(), 0);
    EXPECT_EQ(lesen(), inhalt);
}

// Loading reads the chosen entry into the owner's record, from CR LF and LF files alike; a name
// with ü and with a blank comes back as it was stored.
TEST_F(Vorlagen, LoadFromCrLfAndLf)
{
    for (const char *ende : {"\r\n", "\n"}) {
        SCOPED_TRACE(ende[0] == '\r' ? "CR LF" : "LF");
        schreiben(eintrag("BRETTSPERRHOLZ", "erste", nutzlast("Erste", 1, ende), ende) +
                  eintrag("BRETTSPERRHOLZ", "zweite", nutzlast("Gr\x81n\xFE" "Decke\xFE\xFD", 4, ende), ende));
        typ = aufbau("vorher", 2, 50);
        PSC_DataStorageManager &s = oeffnen();
        ASSERT_EQ(s.entries().size(), 2u);
        waehlen(1, 1);
        s.ui.pb_laden->click();
        EXPECT_EQ(s.result(), QDialog::Accepted);
        EXPECT_STREQ(typ.name, "Gr\x81n Decke \xFD");  // "Grün Decke ²"
        EXPECT_EQ(typ.anzahl, 4);
        EXPECT_EQ(typ.schmalseiten_verleimt, 1);
        EXPECT_DOUBLE_EQ(typ.f_v, 2.5);
        EXPECT_DOUBLE_EQ(typ.f_T, 2.25);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(typ.schicht[i].richtung, i % 2);
            EXPECT_EQ(typ.schicht[i].material, 0);
            EXPECT_EQ(typ.schicht[i].guete, 5);
            EXPECT_DOUBLE_EQ(typ.schicht[i].dicke, 30);
        }
        EXPECT_TRUE(meldungen.isEmpty());
    }
}

// A damaged entry is reported when it is loaded and leaves the record alone; the entries after
// it still load. An entry of an unknown kind is simply not listed.
TEST_F(Vorlagen, DamagedEntriesAreReportedAndOthersStayReadable)
{
    std::string lang(300, 'x');
    std::string zu_viele = nutzlast("Viele", 21);
    std::string fremdes_material = nutzlast("M", 1);
    fremdes_material.replace(fremdes_material.find("  0 5"), 5, "  9 5");
    std::string abgeschnitten = nutzlast("Kurz", 3);
    abgeschnitten.resize(abgeschnitten.size() - 30);
    const struct {
        const char *was;
        std::string nutzlast;
    } kaputt[] = {
        {"cut off", abgeschnitten},
        {"name of 300 bytes", nutzlast(lang, 1)},
        {"21 layers", zu_viele},
        {"material 9", fremdes_material},
        {"grade 12 of softwood", [] {
             std::string s = nutzlast("G", 1);
             s.replace(s.find("  0 5"), 5, "  0 12");
             return s;
         }()},
        {"no layer count", " 1\r\n Leer\r\n"},
        // A number is its field's whole text: a damaged byte never leaves the digits before it,
        // a hex, infinite or out-of-range reading in place of the thickness or a strength.
        {"thickness 30,5", dicke_statt("30,5")},
        {"thickness 30x5", dicke_statt("30x5")},
        {"thickness 0x1E (hex 30)", dicke_statt("0x1E")},
        {"thickness 1e400", dicke_statt("1e400")},
        {"thickness nan", dicke_statt("nan")},
        {"thickness inf", dicke_statt("inf")},
        {"thickness -", dicke_statt("-")},
        {"shear strength 0x2.8", [] {
             std::string s = nutzlast("V", 1);
             s.replace(s.find("2.500000"), 8, "0x2.8");
             return s;
         }()},
        {"layer count 1x", [] {
             std::string s = nutzlast("N", 1);
             s.replace(s.find("2.250000 1"), 10, "2.250000 1x");
             return s;
         }()},
    };
    for (const auto &k : kaputt) {
        SCOPED_TRACE(k.was);
        meldungen.clear();
        schreiben(eintrag("UNBEKANNT", "X", "\x01\x02 m\x81ll\r\n") + eintrag("BRETTSPERRHOLZ", "kaputt", k.nutzlast) +
                  eintrag("BRETTSPERRHOLZ", "gut", nutzlast("Gut", 2)));
        typ = aufbau("vorher", 2, 50);
        const BSP_Typ vorher = typ;
        PSC_DataStorageManager &s = oeffnen();
        ASSERT_EQ(s.ui.lw_laden->count(), 2);
        waehlen(1, 0);
        s.setResult(-1);
        s.lade_object();
        EXPECT_EQ(s.result(), -1);
        ASSERT_EQ(meldungen.size(), 1);
        EXPECT_TRUE(meldungen[0].contains(QStringLiteral("\"kaputt\" ist beschädigt"))) << meldungen[0].toStdString();
        EXPECT_EQ(std::memcmp(&typ, &vorher, sizeof typ), 0);
        waehlen(1, 1);
        s.lade_object();
        EXPECT_EQ(s.result(), QDialog::Accepted);
        EXPECT_STREQ(typ.name, "Gut");
        EXPECT_EQ(typ.anzahl, 2);
    }
}

// An overlong header name is listed cut at 48 characters; the file keeps it unchanged until the
// entry is renamed.
TEST_F(Vorlagen, OverlongHeaderNameIsCut)
{
    const std::string inhalt = eintrag("BRETTSPERRHOLZ", std::string(60, 'N'), nutzlast("N", 1)) +
                               eintrag("BRETTSPERRHOLZ", "B", nutzlast("B", 1));
    schreiben(inhalt);
    PSC_DataStorageManager &s = oeffnen();
    ASSERT_EQ(s.entries().size(), 2u);
    EXPECT_EQ(std::string(s.entries()[0].name), std::string(48, 'N'));
    waehlen(2, 1);
    s.delete_object();
    s.save_object();
    EXPECT_EQ(lesen(), eintrag("BRETTSPERRHOLZ", std::string(60, 'N'), nutzlast("N", 1)));
    s.ui.le_bezeichnung->setText(QString(70, QLatin1Char('L')));
    s.speicher_new_object();
    ASSERT_EQ(s.entries().size(), 2u);
    EXPECT_EQ(std::string(s.entries()[1].name), std::string(48, 'L'));
}

// A DRAM that cannot take the new file (read-only, or full to the last byte): the store, the
// confirmed deletion and the rename say so, the dialog stays open, and every template is still
// in the file; the pending changes stay pending.
TEST_F(Vorlagen, ReadOnlyOrFullDramLosesNothing)
{
    for (int fall = 0; fall < 2; ++fall) {
        SCOPED_TRACE(fall == 0 ? "read-only" : "full");
        filetest::SmallDisk disk(64 * 1024);
        if (!disk.mounted())
            GTEST_SKIP() << "no tmpfs can be mounted here (not root)";
        // A fresh memory disk is writable by everyone, which no per-user folder may be.
        ASSERT_EQ(chmod(disk.dir().c_str(), 0700), 0);
        setzen(disk.dir());
        const std::string inhalt =
            eintrag("LASTSCHEMA", "F", " 1\r\n") + eintrag("BRETTSPERRHOLZ", "A", nutzlast("A", 3)) + eintrag("BRETTSPERRHOLZ", "B", nutzlast("B", 1));
        schreiben(inhalt);
        if (fall == 0)
            ASSERT_EQ(mount(nullptr, disk.dir().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
        else
            ASSERT_TRUE(disk.fill());
        meldungen.clear();
        PSC_DataStorageManager &s = oeffnen();
        s.setResult(-1);
        s.ui.le_bezeichnung->setText(QStringLiteral("neu"));
        s.speicher_new_object();
        EXPECT_EQ(s.result(), -1);
        ASSERT_EQ(meldungen.size(), 1);
        EXPECT_TRUE(meldungen[0].contains(QStringLiteral("konnte nicht geschrieben werden"))) << meldungen[0].toStdString();
        EXPECT_EQ(lesen(), inhalt);

        antwort = true;
        s.ui.le_bezeichnung->setText(QStringLiteral("A"));
        s.speicher_new_object();  // overwriting fails as well: A must stay listed and in the file
        EXPECT_EQ(s.ui.lw_laden->count(), 2);
        EXPECT_EQ(lesen(), inhalt);

        waehlen(2, 0);
        s.delete_object();
        s.save_object();
        EXPECT_EQ(s.result(), -1);
        EXPECT_EQ(s.pending_changes(), 1);
        EXPECT_EQ(meldungen.size(), 3);
        EXPECT_EQ(lesen(), inhalt);
        store.reset();
    }
}

// A file changed by someone else between the scan and a rewrite is not written over.
TEST_F(Vorlagen, FileChangedMeanwhileIsNotOverwritten)
{
    schreiben(eintrag("BRETTSPERRHOLZ", "A", nutzlast("A", 1)));
    PSC_DataStorageManager &s = oeffnen();
    const std::string anders = eintrag("BRETTSPERRHOLZ", "A", nutzlast("A", 1)) + eintrag("ANDERE", "Z", " 1\r\n");
    schreiben(anders);
    s.ui.le_bezeichnung->setText(QStringLiteral("neu"));
    s.speicher_new_object();
    EXPECT_EQ(meldungen.size(), 1);
    EXPECT_EQ(lesen(), anders);
}

// Without a program string the store has no path: the lists stay empty and a store says so.
TEST_F(Vorlagen, NoPath)
{
    WKE_User_Reset();
    PSC_DataStorageManager &s = oeffnen();
    EXPECT_TRUE(s.path().empty());
    s.ui.le_bezeichnung->setText(QStringLiteral("neu"));
    s.speicher_new_object();
    EXPECT_EQ(meldungen.size(), 1);
}

// Button states per tab.
// Visible names of the store, in list order (defined below).
std::vector<std::string> namen(const PSC_DataStorageManager &s);

TEST_F(Vorlagen, ButtonsPerTab)
{
    schreiben(eintrag("BRETTSPERRHOLZ", "A", nutzlast("A", 1)));
    PSC_DataStorageManager &s = oeffnen();
    // "laden" only once an entry is picked (before, it was enabled and did nothing).
    const bool soll[3][6] = {{true, false, false, false, true, false},
                             {false, false, false, false, true, false},
                             {false, false, true, true, true, true}};
    for (int tab = 2; tab >= 0; --tab) {
        s.ui.tabWidget->setCurrentIndex(tab);
        QPushButton *b[] = {s.ui.pb_save, s.ui.pb_laden, s.ui.pb_rename, s.ui.pb_delete, s.ui.pb_abbruch, s.ui.pb_ok};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(b[i]->isEnabled(), soll[tab][i]) << "tab " << tab << " button " << i;
    }
    waehlen(1, 0);
    EXPECT_TRUE(s.ui.pb_laden->isEnabled());
    s.ui.pb_laden->click();
    EXPECT_EQ(s.result(), QDialog::Accepted);
    EXPECT_STREQ(typ.name, "A");
    // The list filled anew (the store reread): nothing picked, nothing to load.
    s.reload_objects();
    s.ui.tabWidget->setCurrentIndex(1);
    EXPECT_FALSE(s.ui.pb_laden->isEnabled());
}

// Never two templates of one name: a rename onto another entry's name asks as a store does; "no"
// changes nothing, "yes" replaces that entry. A file that already holds two of one name loses both
// to a store under that name.
TEST_F(Vorlagen, RenameOntoAnExistingNameAsks)
{
    const std::string a = eintrag("BRETTSPERRHOLZ", "A", nutzlast("A", 1));
    const std::string b = eintrag("BRETTSPERRHOLZ", "B", nutzlast("B", 2));
    const std::string fremd = eintrag("ANDERES", "A", " 1\r\n");
    schreiben(a + fremd + b);
    PSC_DataStorageManager &s = oeffnen();
    antwort = false;
    waehlen(2, 1);
    s.ui.le_bezeichnung->setText(QStringLiteral(" A "));
    s.ui.pb_rename->click();
    ASSERT_EQ(fragen.size(), 1);
    EXPECT_EQ(fragen[0], QStringLiteral("Der Datensatz mit der Bezeichnung\n A \nexistiert bereits! Soll der Datensatz "
                                        "überschrieben werden?"));
    EXPECT_EQ(s.pending_changes(), 0);
    EXPECT_EQ(namen(s), (std::vector<std::string>{"A", "B"}));

    // Its own name again asks nothing.
    waehlen(2, 1);
    s.ui.le_bezeichnung->setText(QStringLiteral("B"));
    s.ui.pb_rename->click();
    EXPECT_EQ(fragen.size(), 1);

    antwort = true;
    waehlen(2, 1);
    s.ui.le_bezeichnung->setText(QStringLiteral("A"));
    s.ui.pb_rename->click();
    EXPECT_EQ(fragen.size(), 2);
    EXPECT_EQ(namen(s), (std::vector<std::string>{"A"}));
    s.ui.pb_ok->click();
    // One entry "A" of this kind, with B's two layers; the other kind's "A" travels unchanged.
    const std::string neu = lesen();
    size_t eigene = 0;
    for (size_t p = neu.find("##### BRETTSPERRHOLZ\r\n"); p != std::string::npos; p = neu.find("##### BRETTSPERRHOLZ\r\n", p + 1))
        ++eigene;
    EXPECT_EQ(eigene, 1u) << neu;
    EXPECT_NE(neu.find(fremd), std::string::npos);
    ASSERT_EQ(namen(s), (std::vector<std::string>{"A"}));
    waehlen(1, 0);
    s.lade_object();
    EXPECT_EQ(typ.anzahl, 2);

    // Two of one name, as an older store left them: a store replaces both.
    schreiben(a + a);
    PSC_DataStorageManager &t = oeffnen();
    ASSERT_EQ(namen(t), (std::vector<std::string>{"A", "A"}));
    t.ui.le_bezeichnung->setText(QStringLiteral("A"));
    t.speicher_new_object();
    EXPECT_EQ(namen(t), (std::vector<std::string>{"A"}));
}

// Each showing starts with an empty name field: a name left from the last store would take the
// next typed text behind it.
TEST_F(Vorlagen, NameFieldStartsEmptyOnEachShowing)
{
    PSC_DataStorageManager &s = oeffnen();
    s.show();
    QTest::keyClicks(s.ui.le_bezeichnung, QStringLiteral("Decke EG"));
    s.ui.pb_save->click();
    EXPECT_FALSE(s.isVisible());
    s.show();
    EXPECT_EQ(s.ui.le_bezeichnung->text(), QString());
    QTest::keyClicks(s.ui.le_bezeichnung, QStringLiteral("Decke OG"));
    EXPECT_EQ(s.ui.le_bezeichnung->text(), QStringLiteral("Decke OG"));
    s.hide();
}

}  // namespace

namespace {

// Visible names of the store, in list order.
std::vector<std::string> namen(const PSC_DataStorageManager &s)
{
    std::vector<std::string> n;
    for (const PSC_Storob &e : s.entries())
        if (e.status == 1 || e.status == 2)
            n.push_back(e.name);
    return n;
}


// A name with a pasted line break ("Decke\nOG") once broke its header line apart: reported
// stored, never listed again, and a rename did the same. Control characters become blanks; the
// header line holds the name on one line (file form: "~~~~~ " name CR LF).
TEST_F(Vorlagen, ControlCharactersInNamesBecomeBlanks)
{
    const struct {
        const char *was;
        QString getippt;
        std::string gespeichert;
        std::string umbenannt;  // after a rename to the typed text followed by "\n2"
    } faelle[] = {
        {"line break", QStringLiteral("Decke\nOG"), "Decke OG", "Decke OG 2"},
        {"CR LF", QStringLiteral("Decke\r\nOG"), "Decke  OG", "Decke  OG 2"},
        {"tab in front", QStringLiteral("\tDecke"), "Decke", "Decke 2"},
        {"escape and delete", QStringLiteral("De\x1b" "cke\x7f"), "De cke", "De cke  2"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.was);
        QFile::remove(QString::fromStdString(pfad));
        meldungen.clear();
        PSC_DataStorageManager &s = oeffnen();
        s.ui.le_bezeichnung->setText(f.getippt);
        s.ui.pb_save->click();
        EXPECT_EQ(s.result(), QDialog::Accepted);
        EXPECT_EQ(lesen().substr(0, 30), "##### BRETTSPERRHOLZ\r\n~~~~~ " + f.gespeichert.substr(0, 2));
        EXPECT_NE(lesen().find("\r\n~~~~~ " + f.gespeichert + "\r\n~~~~~ "), std::string::npos);
        // Listed again after a new scan, and it loads.
        PSC_DataStorageManager &t = oeffnen();
        ASSERT_EQ(namen(t), std::vector<std::string>{f.gespeichert});
        typ = aufbau("vorher", 1, 50);
        waehlen(1, 0);
        t.ui.pb_laden->click();
        EXPECT_EQ(typ.anzahl, 3);

        // A rename with the same characters.
        waehlen(2, 0);
        t.ui.le_bezeichnung->setText(f.getippt + QStringLiteral("\n2"));
        t.ui.pb_rename->click();
        t.ui.pb_ok->click();
        PSC_DataStorageManager &u = oeffnen();
        ASSERT_EQ(namen(u), std::vector<std::string>{f.umbenannt});
        EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    }
}

// A store of 200 templates with one NUL byte, or with CR CR LF line ends, once listed nothing,
// said nothing and refused the next store with the message meant for UTF-16. Shown, the dialog
// names the file and the fault and lists every template it can read; a store keeps every byte of
// the old file and adds the new entry after it.
TEST_F(Vorlagen, DamagedStoreFileIsToldAndWhatCanBeReadIsListed)
{
    // 40 templates under the sanitizers, the damaged and the loaded ones at the same fractions of
    // the store (57, 120 and 150 of 200): each listed template costs its own widget, and the list
    // is built anew at every opening.
    const int vorlagen = sanitizer_scale::Count(200, 40);
    const int nul_nutzlast = vorlagen * 57 / 200, nul_name = vorlagen * 120 / 200, geladen = vorlagen * 150 / 200;
    std::string gesund;
    std::vector<size_t> anfang;  // byte position of each entry
    for (int i = 0; i < vorlagen; ++i) {
        anfang.push_back(gesund.size());
        gesund += eintrag("BRETTSPERRHOLZ", "T" + std::to_string(i), nutzlast("N" + std::to_string(i), 1 + i % 5));
    }
    // Each entry has 3 header lines, 3 + n layer lines of payload and one empty line.
    auto zeile = [&](size_t pos) { return 1 + std::count(gesund.begin(), gesund.begin() + static_cast<long>(pos), '\n'); };

    std::string null_nutzlast = gesund;
    const size_t p57 = null_nutzlast.find(" 1  2.5", anfang[nul_nutzlast]);
    null_nutzlast[p57 + 1] = '\0';  // " \0  2.5": the number of the flag is gone
    std::string null_name = gesund;
    null_name[anfang[nul_name] + 29] = '\0';  // in its name line, after "~~~~~ T" (T120 of 200)
    std::string crcrlf;
    for (char c : gesund)
        crcrlf += c == '\n' ? std::string("\r\n") : std::string(1, c);  // CR LF becomes CR CR LF

    const struct {
        const char *was;
        std::string datei;
        int fehlt;             // the template not listed, -1 for none
        QString fehler;        // what the message names
        long fehler_zeile;
    } faelle[] = {
        {"NUL in a payload", null_nutzlast, nul_nutzlast, QStringLiteral("Nullbytes"), zeile(p57)},
        {"NUL in a name", null_name, nul_name, QStringLiteral("Nullbytes"), zeile(anfang[nul_name] + 29)},
        {"CR CR LF", crcrlf, -1, QStringLiteral("CR CR LF"), 1},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.was);
        schreiben(f.datei);
        meldungen.clear();
        PSC_DataStorageManager &s = oeffnen();
        s.show();
        QCoreApplication::processEvents();
        ASSERT_EQ(meldungen.size(), 1);
        EXPECT_TRUE(meldungen[0].contains(QString::fromStdString(pfad))) << meldungen[0].toStdString();
        EXPECT_TRUE(meldungen[0].contains(f.fehler)) << meldungen[0].toStdString();
        EXPECT_TRUE(meldungen[0].contains(QStringLiteral("Zeile %1").arg(f.fehler_zeile))) << meldungen[0].toStdString();
        // Told once, not at every showing.
        s.hide();
        s.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(meldungen.size(), 1);

        std::vector<std::string> erwartet;
        for (int i = 0; i < vorlagen; ++i)
            if (i != f.fehlt)
                erwartet.push_back("T" + std::to_string(i));
        EXPECT_EQ(namen(s), erwartet);
        ASSERT_EQ(s.ui.lw_laden->count(), static_cast<int>(erwartet.size()));
        // The template after the damage loads with its own values.
        typ = aufbau("vorher", 1, 50);
        waehlen(1, geladen);
        s.ui.pb_laden->click();
        EXPECT_EQ(s.result(), QDialog::Accepted);
        const int in_zeile = f.fehlt >= 0 && f.fehlt < geladen ? geladen + 1 : geladen;
        EXPECT_EQ(std::string(typ.name), "N" + std::to_string(in_zeile));
        EXPECT_EQ(typ.anzahl, 1 + in_zeile % 5);

        // Storing works and keeps every byte of the old file.
        s.setResult(-1);
        s.show();
        QCoreApplication::processEvents();
        meldungen.clear();
        waehlen(0, 0);
        typ = aufbau("Neu", 2, 60);
        s.ui.le_bezeichnung->setText(QStringLiteral("neu"));
        s.ui.pb_save->click();
        EXPECT_EQ(s.result(), QDialog::Accepted);
        EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
        const std::string jetzt = lesen();
        ASSERT_GT(jetzt.size(), f.datei.size());
        EXPECT_EQ(jetzt.substr(0, f.datei.size()), f.datei);
        EXPECT_EQ(jetzt.compare(f.datei.size(), 28, "##### BRETTSPERRHOLZ\r\n~~~~~ "), 0);
        erwartet.push_back("neu");
        EXPECT_EQ(namen(s), erwartet);
        s.hide();
    }
}

// A UTF-16 store is told when the dialog is shown, not only when a store is refused.
TEST_F(Vorlagen, Utf16StoreIsToldWhenShown)
{
    std::string utf16 = "\xFF\xFE";
    for (char c : eintrag("BRETTSPERRHOLZ", "eins", nutzlast("Eins", 1))) {
        utf16 += c;
        utf16 += '\0';
    }
    for (const std::string &datei : {utf16, utf16.substr(2)}) {
        schreiben(datei);
        meldungen.clear();
        PSC_DataStorageManager &s = oeffnen();
        s.show();
        QCoreApplication::processEvents();
        ASSERT_EQ(meldungen.size(), 1);
        EXPECT_TRUE(meldungen[0].contains(QString::fromStdString(pfad)));
        EXPECT_TRUE(meldungen[0].contains(QStringLiteral("UTF-16")));
        EXPECT_EQ(s.ui.lw_laden->count(), 0);
        s.hide();
    }
}

// Types the text key by key, each key with its character, as a keyboard with that sign does.
void tippen(QWidget *w, const QString &text)
{
    for (const uint c : text.toUcs4()) {
        const QString zeichen = QString::fromUcs4(&c, 1);
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, zeichen);
        QCoreApplication::sendEvent(w, &druck);
        QKeyEvent los(QEvent::KeyRelease, 0, Qt::NoModifier, zeichen);
        QCoreApplication::sendEvent(w, &los);
    }
}

// A build-up's name comes back as it was typed after a store and a load: every character the
// 8-bit text of the project and the store file holds (German letters, degree, plus-minus,
// squared) survives; a character it cannot hold (the euro sign, whose Windows byte 0x80 is the
// code page 850 letter Ç) is not taken while typing, and the user is told so, instead of coming
// back as another letter.
TEST_F(Vorlagen, BuildUpNamesComeBackAsTyped)
{
    QStringList dialog_meldungen;
    MatfreiBsphDialog::meldung = [&](const QString &t) { dialog_meldungen << t; };
    MatfreiBsphDialog d;
    struct Fall {
        QString getippt, bleibt;
        int meldungen;  // one per key whose character is not taken
    } faelle[] = {
        {QStringLiteral("Aufbau 100% ÄÖÜäöüß"), QStringLiteral("Aufbau 100% ÄÖÜäöüß"), 0},
        {QStringLiteral("Decke ±2° x²"), QStringLiteral("Decke ±2° x²"), 0},
        {QStringLiteral("Aufbau 100% €"), QStringLiteral("Aufbau 100% "), 1},
        {QStringLiteral("€uro‰"), QStringLiteral("uro"), 2},
    };
    int n = 0;
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.getippt.toStdString());
        dialog_meldungen.clear();
        d.name->clear();
        tippen(d.name, f.getippt);
        EXPECT_EQ(d.name->text(), f.bleibt);
        EXPECT_EQ(dialog_meldungen.size(), f.meldungen);
        if (!dialog_meldungen.isEmpty()) {
            EXPECT_TRUE(dialog_meldungen[0].contains(QStringLiteral("nicht übernommen")))
                << dialog_meldungen[0].toStdString();
        }
        d.storedata();
        typ = *d.bsp;
        PSC_DataStorageManager &s = oeffnen();
        s.ui.le_bezeichnung->setText(QStringLiteral("Vorlage %1").arg(++n));
        s.speicher_new_object();
        ASSERT_EQ(s.result(), QDialog::Accepted);
        // Read back into a fresh record through a fresh store.
        typ = BSP_Typ{};
        PSC_DataStorageManager &l = oeffnen();
        waehlen(1, n - 1);
        l.lade_object();
        EXPECT_EQ(WKEText_to_QString(typ.name), f.bleibt);
    }
    MatfreiBsphDialog::meldung = nullptr;
}

// The template's own name with a character the store file cannot hold is refused with a
// message; nothing is written.
TEST_F(Vorlagen, EntryNameTheFileCannotHoldIsRefused)
{
    PSC_DataStorageManager &s = oeffnen();
    s.ui.le_bezeichnung->setText(QStringLiteral("Preis 5 €"));
    s.speicher_new_object();
    EXPECT_NE(s.result(), QDialog::Accepted);
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].contains(QStringLiteral("€"))) << meldungen[0].toStdString();
    EXPECT_EQ(lesen(), "<fehlt>");
    s.ui.le_bezeichnung->setText(QStringLiteral("Preis 5 EUR"));
    s.speicher_new_object();
    EXPECT_EQ(s.result(), QDialog::Accepted);
    EXPECT_NE(lesen().find("~~~~~ Preis 5 EUR\r\n"), std::string::npos);
}

}  // namespace

namespace {

// Both lines of a listed template (its name, and "gespeichert am ..." below it) are shown whole in
// every font the settings offer: each row is at least as high as its two lines need.
TEST_F(Vorlagen, BothLinesOfAnEntryAreShownInEveryFont)
{
    schreiben(eintrag("BRETTSPERRHOLZ", "Dach", nutzlast("Dach", 1)) +
              eintrag("BRETTSPERRHOLZ", "Decke \x81" "ber K\x81" "che", nutzlast("Decke", 1)));
    const QFont vorher = QApplication::font();
    for (int punkte : {7, 10, 16}) {
        SCOPED_TRACE(punkte);
        QFont schrift = vorher;
        schrift.setPointSize(punkte);
        QApplication::setFont(schrift);
        PSC_DataStorageManager &s = oeffnen();
        s.show();
        ASSERT_EQ(s.ui.lw_laden->count(), 2);
        for (int i = 0; i < s.ui.lw_laden->count(); ++i) {
            QListWidgetItem *item = s.ui.lw_laden->item(i);
            const QWidget *zeile = s.ui.lw_laden->itemWidget(item);
            ASSERT_NE(zeile, nullptr);
            EXPECT_GE(s.ui.lw_laden->visualItemRect(item).height(), zeile->sizeHint().height());
            EXPECT_GE(zeile->height(), zeile->sizeHint().height());
        }
        s.hide();
    }
    QApplication::setFont(vorher);
}

}  // namespace

namespace {

// The names the "laden" list shows, in order.
std::vector<std::string> gezeigt(const PSC_DataStorageManager &s)
{
    std::vector<std::string> n;
    for (int i = 0; i < s.ui.lw_laden->count(); ++i) {
        auto *label = qobject_cast<QLabel *>(s.ui.lw_laden->itemWidget(s.ui.lw_laden->item(i)));
        const QString text = label ? label->text() : QString();
        const int von = text.indexOf(QStringLiteral("10pt;\">")) + 7;
        n.push_back(text.mid(von, text.indexOf(QStringLiteral("</span>"), von) - von).toStdString());
    }
    return n;
}

// Two windows with the store of one file open: after the other one stored a template, a store or
// a confirmed rename here is refused (it would have dropped the other's template), the list is
// read again and shows the other's template, and the next store or rename works from it.
TEST_F(Vorlagen, StoreChangedByAnotherWindowIsReadAgain)
{
    schreiben(eintrag("BRETTSPERRHOLZ", "A", nutzlast("A", 1)));
    PSC_DataStorageManager &hier = oeffnen();
    PSC_DataStorageManager dort("BRETTSPERRHOLZ", "Brettsperrholz", &typ, leser, schreiber);
    EXPECT_EQ(gezeigt(hier), std::vector<std::string>({"A"}));

    dort.ui.le_bezeichnung->setText(QStringLiteral("B"));
    dort.speicher_new_object();
    ASSERT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();

    struct Fall {
        const char *was;
        std::function<void()> tun;             // a store or a confirmed rename in this window
        std::vector<std::string> danach_liste;  // what the list shows after the refusal
        std::vector<std::string> zweiter;       // the file's names after doing it again
    };
    const Fall faelle[] = {
        {"store C",
         [&] {
             hier.ui.le_bezeichnung->setText(QStringLiteral("C"));
             hier.speicher_new_object();
         },
         {"A", "B"},
         {"A", "B", "C"}},
        {"rename A to A2 after the other stored D",
         [&] {
             waehlen(2, 0);
             hier.ui.le_bezeichnung->setText(QStringLiteral("A2"));
             hier.rename_object();
             hier.save_object();
         },
         {"A", "B", "C", "D"},
         {"A2", "B", "C", "D"}},
    };
    bool erster = true;
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        if (!erster) {
            dort.reload_objects();
            dort.ui.le_bezeichnung->setText(QStringLiteral("D"));
            dort.speicher_new_object();
        }
        erster = false;
        const std::string vorher = lesen();
        meldungen.clear();
        f.tun();
        ASSERT_EQ(meldungen.size(), 1);
        EXPECT_TRUE(meldungen[0].contains(QStringLiteral("von anderer Seite geändert. Es wurde nichts gespeichert")));
        EXPECT_TRUE(meldungen[0].contains(QStringLiteral("Die Liste zeigt jetzt die Vorlagen der Datei")));
        EXPECT_EQ(lesen(), vorher);
        EXPECT_EQ(namen(hier), f.danach_liste);
        EXPECT_EQ(gezeigt(hier), f.danach_liste);

        meldungen.clear();
        f.tun();
        EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
        hier.reload_objects();
        EXPECT_EQ(namen(hier), f.zweiter);
    }
}

}  // namespace
