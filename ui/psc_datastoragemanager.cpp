#include "ui/psc_datastoragemanager.h"

#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QShowEvent>
#include <QTabBar>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <ctime>
#include <sys/stat.h>

#include "floor/wketext.h"
#include "platform/codepage.h"
#include "platform/wke_env.h"
#include "platform/wke_files.h"
#include "platform/wke_lock.h"
#include "platform/wke_user.h"
#include "support/textroutines.h"

std::function<void(const QString &)> PSC_DataStorageManager::meldung;
std::function<bool(const QString &)> PSC_DataStorageManager::frage;

namespace {

const char KOPF_ART[] = "##### ";
const char KOPF_WERT[] = "~~~~~ ";
constexpr size_t KOPF_LAENGE = 6;
constexpr size_t ZEILE_MAX = 499;  // characters of a header line that are looked at
constexpr long DATEI_MAX = 64L * 1024 * 1024;

// A copy of text without leading and trailing blanks (only the blank character counts).
std::string ohne_blanks(const char *text) { return Trim_Blanks(text); }

// Copies at most PSC_NAME_MAX bytes of text into a name field.
void kopiere_name(char *ziel, const std::string &text)
{
    const size_t n = std::min(text.size(), static_cast<size_t>(PSC_NAME_MAX));
    std::memcpy(ziel, text.data(), n);
    ziel[n] = '\0';
}

enum class Lesen { fehlt, gelesen, fehler };

// The whole file into bytes; a missing file is told apart from one that cannot be read.
Lesen datei_lesen(const std::string &pfad, std::string &bytes)
{
    bytes.clear();
    struct stat st;
    if (stat(pfad.c_str(), &st) != 0)
        return errno == ENOENT ? Lesen::fehlt : Lesen::fehler;
    FILE *f = WKE_Open_Regular(pfad.c_str());
    if (!f)
        return Lesen::fehler;
    char puffer[65536];
    size_t n;
    bool zu_gross = false;
    while ((n = std::fread(puffer, 1, sizeof puffer, f)) > 0) {
        if (static_cast<long>(bytes.size() + n) > DATEI_MAX) {
            zu_gross = true;
            break;
        }
        bytes.append(puffer, n);
    }
    const bool fehler = std::ferror(f) != 0;
    std::fclose(f);
    return fehler || zu_gross ? Lesen::fehler : Lesen::gelesen;
}

// What stands at the store file's name when it is there but no regular file (a folder, a device, a
// pipe), in the words that follow a colon (code page 850); empty for a regular or missing file.
std::string keine_gewoehnliche_datei(const std::string &pfad)
{
    struct stat st;
    if (stat(pfad.c_str(), &st) != 0 || S_ISREG(st.st_mode))
        return std::string();
    return WKE_Write_Error_Text(pfad.c_str(), 0);
}

// CR CR LF: a CR LF file that went once more through a conversion of LF into CR LF.
bool doppeltes_cr(const std::string &bytes, size_t i) { return bytes.compare(i, 3, "\r\r\n") == 0; }

// The line starting at pos, without its line end (CR LF, LF or CR alone, as editors on every
// system write them, and CR CR LF, which counts as one line end); pos moves to the next line.
std::string naechste_zeile(const std::string &bytes, size_t &pos)
{
    const size_t ende = bytes.find_first_of("\r\n", pos);
    std::string z = bytes.substr(pos, std::min(ende, bytes.size()) - pos);
    if (ende == std::string::npos)
        pos = bytes.size();
    else if (doppeltes_cr(bytes, ende))
        pos = ende + 3;
    else if (bytes[ende] == '\r' && ende + 1 < bytes.size() && bytes[ende + 1] == '\n')
        pos = ende + 2;
    else
        pos = ende + 1;
    if (z.size() > ZEILE_MAX)
        z.resize(ZEILE_MAX);
    return z;
}

// A file in a form whose lines this store cannot find (UTF-16, as some editors save text; without
// its byte-order mark every other byte of its text is a NUL): its bytes would be cut apart by a
// rewrite, so the store leaves it alone. A few NUL bytes in a text file are damage, not a form.
bool fremde_form(const std::string &bytes)
{
    if (bytes.compare(0, 2, "\xFF\xFE") == 0 || bytes.compare(0, 2, "\xFE\xFF") == 0)
        return true;
    const size_t nullen = static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\0'));
    return nullen > 0 && nullen * 4 >= bytes.size();
}

// The line number (from 1) of byte position i.
size_t zeile_von(const std::string &bytes, size_t i)
{
    return 1 + static_cast<size_t>(std::count(bytes.begin(), bytes.begin() + static_cast<long>(std::min(i, bytes.size())), '\n'));
}

// A name as the file can hold it: control characters (a pasted line break, a tab) would break
// the header line apart and the entry could never be listed again; they become blanks.
std::string ohne_steuerzeichen(const char *text)
{
    std::string s = text ? text : "";
    for (char &c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    return s;
}

const char UTF8_BOM[] = "\xEF\xBB\xBF";

bool beginnt_mit(const std::string &z, const char *kopf) { return z.compare(0, KOPF_LAENGE, kopf) == 0; }

// A save time as the store writes it: the whole field is decimal digits of a 32-bit count of
// seconds. Anything else ("17411x5620", a sign, a blank, a longer number) is a damaged time,
// never the digits in front of the damage.
bool zeit_lesen(const std::string &feld, unsigned long *zeit)
{
    if (feld.empty() || feld.size() > 10)
        return false;
    unsigned long long v = 0;
    for (const char c : feld) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + static_cast<unsigned>(c - '0');
    }
    if (v > 0xFFFFFFFFULL)
        return false;
    *zeit = static_cast<unsigned long>(v);
    return true;
}

QString zeit_text(unsigned long sekunden, bool gueltig)
{
    static const char *const tage[] = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
    const time_t t = static_cast<time_t>(sekunden);
    struct tm lt;
    if (!gueltig || !localtime_r(&t, &lt) || lt.tm_wday < 0 || lt.tm_wday > 6)
        return QStringLiteral("gespeichert am (Zeit unbekannt)");
    return QString::asprintf("gespeichert am %s, %d. %d. %d %d:%02d Uhr", tage[lt.tm_wday], lt.tm_mday, lt.tm_mon + 1,
                             lt.tm_year + 1900, lt.tm_hour, lt.tm_min);
}

// Every LF that does not already follow a CR becomes CR LF.
std::string mit_crlf(const char *text, size_t n)
{
    std::string s;
    s.reserve(n + n / 8);
    for (size_t i = 0; i < n; ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            s += '\r';
        s += text[i];
    }
    return s;
}

std::string kopfzeilen(const char *kind, const char *name, const std::string &zeit)
{
    return std::string(KOPF_ART) + kind + "\r\n" + KOPF_WERT + name + "\r\n" + KOPF_WERT + zeit + "\r\n";
}

}  // namespace

PSC_DataStorageManager::PSC_DataStorageManager() : QDialog(nullptr) { ui.setupUi(this); }

PSC_DataStorageManager::PSC_DataStorageManager(const char *kind, const char *title, void *kontext, PSC_Reader r,
                                               PSC_Writer w)
    : QDialog(nullptr)
{
    ui.setupUi(this);
    // A name holds at most 48 characters (one byte each in the file).
    ui.le_bezeichnung->setMaxLength(PSC_NAME_MAX);
    std::string k = kind ? kind : "";
    if (k.size() > PSC_NAME_MAX)
        k.resize(PSC_NAME_MAX);
    kind_key = k;
    setWindowTitle(WKEText_to_QString(title) + QStringLiteral(" speichern und laden"));
    Scan_PSC_File(kind_key.c_str());
    pending = 0;
    writer = w;
    reader = r;
    context = kontext;

    connect(ui.tabWidget->tabBar(), SIGNAL(tabBarClicked(int)), this, SLOT(Fill_Storobs_to_Area()));
    connect(ui.tabWidget, SIGNAL(currentChanged(int)), this, SLOT(set_buttons_activity(int)));
    connect(ui.lw_speichern, SIGNAL(currentRowChanged(int)), this, SLOT(Fill_Bezeichnung(int)));
    connect(ui.lw_laden, SIGNAL(currentRowChanged(int)), this, SLOT(Fill_Bezeichnung(int)));
    // "laden" has something to load only once an entry is picked.
    connect(ui.lw_laden, &QListWidget::currentRowChanged, this, [this] { set_buttons_activity(ui.tabWidget->currentIndex()); });
    connect(ui.lw_bearbeiten, SIGNAL(currentRowChanged(int)), this, SLOT(Fill_Bezeichnung(int)));
    connect(this, SIGNAL(rejected()), this, SLOT(reload_objects()));
    connect(ui.pb_abbruch, SIGNAL(clicked()), this, SLOT(reject()));
    connect(ui.pb_ok, SIGNAL(clicked()), this, SLOT(save_object()));
    connect(ui.pb_save, SIGNAL(clicked()), this, SLOT(speicher_new_object()));
    connect(ui.pb_laden, SIGNAL(clicked()), this, SLOT(lade_object()));
    connect(ui.pb_delete, SIGNAL(clicked()), this, SLOT(delete_object()));
    connect(ui.pb_rename, SIGNAL(clicked()), this, SLOT(rename_object()));

    ui.tabWidget->setCurrentIndex(0);
    set_buttons_activity(0);
    Fill_Storobs_to_Area();
}

PSC_DataStorageManager::~PSC_DataStorageManager() = default;

void PSC_DataStorageManager::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Each showing starts with an empty name: a name left from the last showing would take the
    // next typed text behind it.
    if (!event->spontaneous())
        ui.le_bezeichnung->clear();
    // Told once the dialog stands on the screen, over it.
    if (!schaden.isEmpty() && schaden != gemeldet)
        QTimer::singleShot(0, this, &PSC_DataStorageManager::schaden_melden);
}

void PSC_DataStorageManager::schaden_melden()
{
    if (schaden.isEmpty() || schaden == gemeldet || !isVisible())
        return;
    gemeldet = schaden;
    const QString datei = QString::fromLocal8Bit(store_path.c_str());
    if (fremd)
        zeige(QStringLiteral("Die Vorlagendatei \"%1\" ist beschädigt: %2. Es werden keine Vorlagen angezeigt, und "
                             "es kann nichts darin gespeichert werden; die Datei bleibt unverändert.")
                  .arg(datei, schaden));
    else
        zeige(QStringLiteral("Die Vorlagendatei \"%1\" ist beschädigt: %2. Angezeigt werden die Vorlagen, die sich "
                             "lesen lassen. Beim Speichern bleibt der Inhalt der Datei vollständig erhalten.")
                  .arg(datei, schaden));
}

void PSC_DataStorageManager::zeige(const QString &text) const
{
    if (meldung) {
        meldung(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok);
    box.exec();
}

void PSC_DataStorageManager::Scan_PSC_File(const char *kind)
{
    list.clear();
    grenzen.clear();
    current = -1;
    inhalt.clear();
    datei_da = false;
    fremd = false;
    schaden.clear();
    store_path.clear();

    const char *dram = WKEGetEnv("DRAM");
    const char *programm = CurOb_Programstring();
    if (!dram || !programm || !*programm)
        return;
    store_path = std::string(dram) + "/" + programm + ".PSC";

    const Lesen l = datei_lesen(store_path, inhalt);
    datei_da = l != Lesen::fehlt;
    if (l != Lesen::gelesen) {
        inhalt.clear();
        return;
    }

    if (fremde_form(inhalt)) {
        fremd = true;
        schaden = QStringLiteral("sie ist in einer Form gespeichert, die das Programm nicht lesen kann (etwa UTF-16)");
        return;
    }

    // Every "##### " line starts a piece of the file: a recognised entry runs up to the next one,
    // so that removing or renaming it never takes the bytes of a damaged or foreign header after
    // it along. Bytes before the first entry and pieces that are no entry stay where they are.
    const std::string art = kind ? kind : "";
    size_t zeit_schaden = std::string::npos;  // the first damaged save time's line
    size_t pos = inhalt.compare(0, 3, UTF8_BOM) == 0 ? 3 : 0;
    while (pos < inhalt.size()) {
        const size_t p = pos;
        const std::string z1 = naechste_zeile(inhalt, pos);
        if (!beginnt_mit(z1, KOPF_ART))
            continue;
        grenzen.push_back(p);
        const size_t nach_z1 = pos;
        if (pos >= inhalt.size())
            break;
        const std::string z2 = naechste_zeile(inhalt, pos);
        if (!beginnt_mit(z2, KOPF_WERT) || pos >= inhalt.size()) {
            pos = nach_z1;
            continue;
        }
        const std::string z3 = naechste_zeile(inhalt, pos);
        if (!beginnt_mit(z3, KOPF_WERT)) {
            pos = nach_z1;
            continue;
        }
        PSC_Storob e;
        e.offset = static_cast<long>(p);
        e.payload = static_cast<long>(pos);
        kopiere_name(e.kind, z1.substr(KOPF_LAENGE));
        kopiere_name(e.name, z2.substr(KOPF_LAENGE));
        unsigned long zeit = 0;
        const bool gueltig = zeit_lesen(z3.substr(KOPF_LAENGE), &zeit);
        if (!gueltig && zeit_schaden == std::string::npos)
            zeit_schaden = static_cast<size_t>(e.payload) - 1;
        e.saved_time = zeit;
        e.saved_field = z3.substr(KOPF_LAENGE);
        e.saved_text = zeit_text(zeit, gueltig);
        // The whole kind text decides, not its first 48 characters.
        e.status = z1.substr(KOPF_LAENGE) == art ? 1 : 0;
        list.push_back(e);
    }
    schaeden_pruefen(zeit_schaden);
}

// An entry holding a NUL byte is damaged: it is not listed (its bytes stay in the file through
// every rewrite, as any piece that is no entry). The user hears what is wrong and where.
void PSC_DataStorageManager::schaeden_pruefen(size_t zeit_schaden)
{
    QStringList faults;
    // The template stays listed (its save time is shown as unknown): the time is only shown.
    if (zeit_schaden != std::string::npos)
        faults << QStringLiteral("die Speicherzeit einer Vorlage ist beschädigt (Zeile %1)")
                      .arg(zeile_von(inhalt, zeit_schaden));
    // A header that is no entry's (its name or time line damaged) or stands inside a line (the
    // line end before it damaged): the template it began is not listed, and the user hears where.
    const size_t anfang = inhalt.compare(0, 3, UTF8_BOM) == 0 ? 3 : 0;
    for (size_t p = inhalt.find(KOPF_ART, anfang); p != std::string::npos; p = inhalt.find(KOPF_ART, p + 1)) {
        const bool zeilenanfang = p == anfang || inhalt[p - 1] == '\n' || inhalt[p - 1] == '\r';
        const bool eintrag = std::any_of(list.begin(), list.end(),
                                         [p](const PSC_Storob &e) { return static_cast<size_t>(e.offset) == p; });
        if (!zeilenanfang || !eintrag) {
            faults << QStringLiteral("ein Vorlagenkopf ist beschädigt (Zeile %1)").arg(zeile_von(inhalt, p));
            break;
        }
    }
    const size_t null_pos = inhalt.find('\0');
    if (null_pos != std::string::npos) {
        int verloren = 0;
        std::vector<PSC_Storob> lesbar;
        for (size_t i = 0; i < list.size(); ++i) {
            const size_t von = static_cast<size_t>(list[i].offset);
            if (inhalt.find('\0', von) < eintrag_ende(i))
                verloren += list[i].status == 1 ? 1 : 0;
            else
                lesbar.push_back(list[i]);
        }
        list.swap(lesbar);
        QString text = QStringLiteral("sie enthält Nullbytes (das erste in Zeile %1)").arg(zeile_von(inhalt, null_pos));
        if (verloren > 0)
            text += QStringLiteral(", %1 Vorlage(n) darin können nicht gelesen werden").arg(verloren);
        faults << text;
    }
    const size_t cr_pos = inhalt.find("\r\r\n");
    if (cr_pos != std::string::npos)
        faults << QStringLiteral("ihre Zeilenenden sind doppelt umgewandelt (CR CR LF, das erste in Zeile %1)")
                      .arg(zeile_von(inhalt, cr_pos));
    schaden = faults.join(QStringLiteral("; "));
}

size_t PSC_DataStorageManager::eintrag_ende(size_t i) const
{
    const size_t von = static_cast<size_t>(list[i].offset);
    const auto naechste = std::upper_bound(grenzen.begin(), grenzen.end(), von);
    return naechste == grenzen.end() ? inhalt.size() : *naechste;
}

int PSC_DataStorageManager::visible_index(int row) const
{
    if (row < 0)
        return -1;
    int n = 0;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].status == 1 || list[i].status == 2) {
            if (n == row)
                return static_cast<int>(i);
            ++n;
        }
    return -1;
}

int PSC_DataStorageManager::Rewrite_PSC_File(const char *kind, const char *name)
{
    if (store_path.empty()) {
        zeige(QStringLiteral("Für die Vorlagen ist kein Speicherort bekannt (DRAM oder Programmname fehlt). "
                             "Es wurde nichts gespeichert."));
        return 0;
    }
    // The entry list describes the file as scanned: write only from that state, never from a file
    // that someone else changed meanwhile (its entries would be lost or cut apart). The lock is
    // held from this read to the rename, so that no other program's store lands in between: the
    // later of two stores finds the file changed and says so.
    neu_gelesen = false;
    std::unique_ptr<WKE_File_Lock> sperre(new WKE_File_Lock(WKE_Lock_Path(store_path)));
    if (!sperre->held()) {
        const std::string warum = WKE_Lock_Error_Text(store_path, WKE_Lock_Path(store_path), sperre->error());
        zeige(QStringLiteral("Die Vorlagendatei \"%1\" konnte nicht geschrieben werden: %2. Die gespeicherten "
                             "Vorlagen sind unverändert erhalten.")
                  .arg(QString::fromLocal8Bit(store_path.c_str()), Codepage_Decode(warum.c_str(), -1)));
        return 0;
    }
    // A message waits for the user: the lock is let go first, so that no other program's store
    // waits for that.
    const auto melden = [&sperre, this](const QString &text) {
        sperre.reset();
        zeige(text);
    };
    std::string jetzt;
    const Lesen l = datei_lesen(store_path, jetzt);
    const std::string keine_datei = keine_gewoehnliche_datei(store_path);
    if (!keine_datei.empty()) {
        melden(QStringLiteral("Die Vorlagendatei \"%1\" kann nicht gelesen werden: %2. Es wurde nichts "
                              "gespeichert.")
                   .arg(QString::fromLocal8Bit(store_path.c_str()), Codepage_Decode(keine_datei.c_str(), -1)));
        return 0;
    }
    if (l == Lesen::fehler || (l == Lesen::fehlt) == datei_da || jetzt != inhalt) {
        QString text = QStringLiteral("Die Vorlagendatei \"%1\" kann nicht gelesen werden oder wurde inzwischen von "
                                      "anderer Seite geändert. Es wurde nichts gespeichert; die Datei bleibt unverändert.")
                           .arg(QString::fromLocal8Bit(store_path.c_str()));
        if (l != Lesen::fehler) {
            // The list is read again, so that it shows what the file now holds and the next store
            // starts from it; renames and deletions not yet written are given up with the old list.
            const bool aenderungen = pending != 0;
            Scan_PSC_File(kind_key.c_str());
            pending = 0;
            neu_gelesen = true;
            Fill_Storobs_to_Area();
            text += aenderungen ? QStringLiteral(" Die Liste zeigt jetzt die Vorlagen der Datei; Umbenennen und "
                                                 "Löschen bitte dort erneut vornehmen.")
                                : QStringLiteral(" Die Liste zeigt jetzt die Vorlagen der Datei; bitte erneut "
                                                 "speichern.");
        }
        melden(text);
        return 0;
    }

    if (fremd) {
        melden(QStringLiteral("Die Vorlagendatei \"%1\" ist in einer Form gespeichert, die das Programm nicht lesen "
                              "kann (etwa UTF-16). Es wurde nichts gespeichert; die Datei bleibt unverändert.")
                   .arg(QString::fromLocal8Bit(store_path.c_str())));
        return 0;
    }

    // Every byte outside the entries that are removed or renamed is copied unchanged: what
    // stands before the first entry, pieces that are no entry and other kinds' entries.
    std::string neu;
    size_t kopiert = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const PSC_Storob &e = list[i];
        const size_t von = static_cast<size_t>(e.offset);
        const size_t bis = eintrag_ende(i);
        if (von < kopiert || bis < von || bis > inhalt.size())
            continue;
        neu.append(inhalt, kopiert, von - kopiert);
        kopiert = bis;
        if (e.status == -1)
            continue;
        if (e.status == 2) {
            // A rename changes the name alone: the save time stays as the file holds it, also a
            // damaged one, which the next reading tells again (it never becomes a time of 0).
            neu += kopfzeilen(e.kind, e.name, e.saved_field);
            const size_t nutz = std::min(static_cast<size_t>(e.payload), bis);
            neu.append(inhalt, nutz, bis - nutz);
        } else {
            neu.append(inhalt, von, bis - von);
        }
    }
    neu.append(inhalt, kopiert, inhalt.size() - kopiert);
    if (name) {
        // A last line without its line end would take the new header into it.
        if (!neu.empty() && neu.back() != '\n' && neu.back() != '\r')
            neu += "\r\n";
        // The save time is 32 bits wide in the file.
        const unsigned long zeit = static_cast<unsigned long>(std::time(nullptr)) & 0xFFFFFFFFUL;
        neu += kopfzeilen(kind ? kind : "", name, std::to_string(zeit));
        char *daten = nullptr;
        size_t groesse = 0;
        FILE *m = open_memstream(&daten, &groesse);
        if (!m) {
            melden(QStringLiteral("Zu wenig Speicher: die Vorlage wurde nicht gespeichert."));
            return 0;
        }
        if (writer)
            writer(m, context);
        std::fclose(m);
        neu += mit_crlf(daten, groesse);
        std::free(daten);
        neu += "\r\n";
    }

    errno = 0;
    if (WKE_Write_File(store_path.c_str(), neu.data(), neu.size()) != 0) {
        const std::string warum = WKE_Write_Error_Text(store_path.c_str(), errno);
        melden(QStringLiteral("Die Vorlagendatei \"%1\" konnte nicht geschrieben werden: %2. Die gespeicherten "
                              "Vorlagen sind unverändert erhalten.")
                   .arg(QString::fromLocal8Bit(store_path.c_str()), Codepage_Decode(warum.c_str(), -1)));
        return 0;
    }
    pending = 0;
    return 1;
}

int PSC_DataStorageManager::Load_PSC_Entry()
{
    if (current < 0 || current >= static_cast<int>(list.size()) || !reader)
        return 0;
    const PSC_Storob &e = list[static_cast<size_t>(current)];
    if (e.status != 1 && e.status != 2)
        return 0;
    const size_t von = static_cast<size_t>(e.payload);
    const size_t bis = eintrag_ende(static_cast<size_t>(current));
    if (von > bis || bis > inhalt.size())
        return 0;
    // The reader sees this entry's payload and nothing beyond it.
    std::string payload = inhalt.substr(von, bis - von);
    FILE *f = payload.empty() ? std::fopen("/dev/null", "rb") : fmemopen(&payload[0], payload.size(), "rb");
    if (!f)
        return 0;
    const int ok = reader(f, context);
    std::fclose(f);
    if (!ok) {
        zeige(QStringLiteral("Die Vorlage \"%1\" ist beschädigt und wurde nicht geladen.").arg(WKEText_to_QString(e.name)));
        return 0;
    }
    return 1;
}

std::vector<size_t> PSC_DataStorageManager::gleichnamige(const std::string &kind, const std::string &name,
                                                          int ausser) const
{
    std::vector<size_t> treffer;
    for (size_t i = 0; i < list.size(); ++i) {
        const PSC_Storob &e = list[i];
        if (static_cast<int>(i) != ausser && (e.status == 1 || e.status == 2) && name == e.name && kind == e.kind)
            treffer.push_back(i);
    }
    return treffer;
}

bool PSC_DataStorageManager::ueberschreiben_erlaubt(const char *getippt) const
{
    const QString text = QStringLiteral("Der Datensatz mit der Bezeichnung\n") + WKEText_to_QString(getippt) +
                         QStringLiteral("\nexistiert bereits! Soll der Datensatz überschrieben werden?");
    if (frage)
        return frage(text);
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Yes | QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void PSC_DataStorageManager::setGegenstand(const QString &akkusativ) { gegenstand = akkusativ; }

int PSC_DataStorageManager::Store_PSC_Entry(const char *kind, const char *eingabe)
{
    const std::string gesaeubert = ohne_steuerzeichen(eingabe);
    const char *name = gesaeubert.c_str();
    std::string n = ohne_blanks(name);
    if (n.empty()) {
        zeige(QStringLiteral("Bitte geben Sie einen lesbaren Namen für %1 ein.").arg(gegenstand));
        return 0;
    }
    if (n.size() > PSC_NAME_MAX)
        n.resize(PSC_NAME_MAX);
    const std::string art = kind ? kind : "";
    // Every entry of that name goes, also where an older version of the store left two of them.
    const std::vector<size_t> alt = gleichnamige(art, n, -1);
    std::vector<int> alter_status;
    if (!alt.empty()) {
        if (!ueberschreiben_erlaubt(name))
            return 0;
        for (size_t i : alt) {
            alter_status.push_back(list[i].status);
            list[i].status = -1;
        }
    }
    if (!Rewrite_PSC_File(art.c_str(), n.c_str())) {
        // A list read again after the file changed has other entries at those places.
        if (!neu_gelesen)
            for (size_t k = 0; k < alt.size(); ++k)
                list[alt[k]].status = alter_status[k];
        return 0;
    }
    return 1;
}

void PSC_DataStorageManager::reload_objects()
{
    Scan_PSC_File(kind_key.c_str());
    pending = 0;
    Fill_Storobs_to_Area();
}

void PSC_DataStorageManager::Fill_Storobs_to_Area()
{
    QListWidget *listen[] = {ui.lw_speichern, ui.lw_laden, ui.lw_bearbeiten};
    const int merk = current;
    for (QListWidget *lw : listen)
        lw->clear();
    current = merk;
    for (const PSC_Storob &e : list) {
        if (e.status != 1 && e.status != 2)
            continue;
        const QString text = QStringLiteral("<html><head/><body><p><span style=\" font-size:10pt;\">") +
                             WKEText_to_QString(e.name).toHtmlEscaped() +
                             QStringLiteral("</span><br/><span style=\" color:#757575;\">") + e.saved_text +
                             QStringLiteral("</span></p></body></html>");
        for (QListWidget *lw : listen) {
            auto *item = new QListWidgetItem(lw);
            auto *label = new QLabel(text);
            label->setStyleSheet(QStringLiteral("background-image: url(:/images/images/storob.ico);\n"
                                                "background-repeat: no-repeat;\n"
                                                "background-position: center left; padding-left:20px;"));
            lw->setItemWidget(item, label);
            // As high as both lines need in the list's present font: the save time is never cut.
            label->ensurePolished();
            item->setSizeHint(QSize(0, std::max(34, label->sizeHint().height())));
        }
    }
}

void PSC_DataStorageManager::Fill_Bezeichnung(int row)
{
    const int i = visible_index(row);
    if (i < 0)
        return;
    ui.le_bezeichnung->setText(WKEText_to_QString(list[static_cast<size_t>(i)].name));
    current = i;
}

void PSC_DataStorageManager::set_buttons_activity(int tab)
{
    ui.le_bezeichnung->setEnabled(true);
    if (tab < 0 || tab > 2)
        return;
    ui.pb_save->setEnabled(tab == 0);
    ui.pb_laden->setEnabled(tab == 1 && visible_index(ui.lw_laden->currentRow()) >= 0);
    ui.pb_rename->setEnabled(tab == 2);
    ui.pb_delete->setEnabled(tab == 2);
    ui.pb_abbruch->setEnabled(true);
    ui.pb_ok->setEnabled(tab == 2);
}

bool PSC_DataStorageManager::bezeichnung_haltbar() const
{
    const QString fremd = Codepage_Unkept_Characters(ui.le_bezeichnung->text());
    if (fremd.isEmpty())
        return true;
    zeige(QStringLiteral("Die Bezeichnung enthält „%1“; die Vorlagendatei kann es nicht speichern. "
                         "Bitte die Bezeichnung ohne dieses Zeichen eingeben.")
              .arg(fremd));
    return false;
}

void PSC_DataStorageManager::speicher_new_object()
{
    if (!bezeichnung_haltbar())
        return;
    char *name = QString_to_WKEText(ui.le_bezeichnung->text());
    const int ok = Store_PSC_Entry(kind_key.c_str(), name);
    delete[] name;
    if (!ok)
        return;
    Scan_PSC_File(kind_key.c_str());
    Fill_Storobs_to_Area();
    accept();
}

void PSC_DataStorageManager::lade_object()
{
    if (Load_PSC_Entry())
        accept();
}

void PSC_DataStorageManager::save_object()
{
    if (pending) {
        if (!Rewrite_PSC_File(kind_key.c_str(), nullptr))
            return;  // the changes stay pending; the dialog stays open
        Scan_PSC_File(kind_key.c_str());
        Fill_Storobs_to_Area();
    }
    accept();
}

void PSC_DataStorageManager::rename_object()
{
    if (current < 0 || current >= static_cast<int>(list.size()))
        return;
    PSC_Storob &e = list[static_cast<size_t>(current)];
    if (e.status != 1 && e.status != 2)
        return;
    if (!bezeichnung_haltbar())
        return;
    char *text = QString_to_WKEText(ui.le_bezeichnung->text());
    const std::string getippt = ohne_steuerzeichen(text);
    delete[] text;
    std::string n = ohne_blanks(getippt.c_str());
    if (n.empty())
        return;
    if (n.size() > PSC_NAME_MAX)
        n.resize(PSC_NAME_MAX);
    // Never two templates of one name: a rename onto another entry's name replaces that entry,
    // when the user says so, as a store under that name does.
    const std::vector<size_t> andere = gleichnamige(e.kind, n, current);
    if (!andere.empty()) {
        if (!ueberschreiben_erlaubt(getippt.c_str()))
            return;
        for (size_t i : andere)
            list[i].status = -1;
    }
    PSC_Storob &umbenannt = list[static_cast<size_t>(current)];
    kopiere_name(umbenannt.name, n);
    umbenannt.status = 2;
    pending = 1;
    Fill_Storobs_to_Area();
}

void PSC_DataStorageManager::delete_object()
{
    if (current < 0 || current >= static_cast<int>(list.size()))
        return;
    PSC_Storob &e = list[static_cast<size_t>(current)];
    if (e.status != 1 && e.status != 2)
        return;
    e.status = -1;
    // The next visible entry becomes current, else the previous one; never an entry of another
    // kind or one already deleted.
    int neu = -1;
    for (int i = current + 1; i < static_cast<int>(list.size()) && neu < 0; ++i)
        if (list[static_cast<size_t>(i)].status == 1 || list[static_cast<size_t>(i)].status == 2)
            neu = i;
    for (int i = current - 1; i >= 0 && neu < 0; --i)
        if (list[static_cast<size_t>(i)].status == 1 || list[static_cast<size_t>(i)].status == 2)
            neu = i;
    current = neu;
    pending = 1;
    Fill_Storobs_to_Area();
}
