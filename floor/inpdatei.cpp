#include "floor/inpdatei.h"

#include "clt/bsp.h"
#include "floor/startup.h"
#include "nad/nadec5.h"
#include "nad/nadset.h"
#include "platform/codepage.h"
#include "platform/utf8_erkennung.h"
#include "platform/wke_files.h"
#include "platform/wke_lock.h"
#include "support/realtext.h"
#include "support/ttool.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QTextCodec>
#include <QTextStream>
#include <QVector>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <sys/stat.h>

namespace {

void (*g_fonts_colors_saver)() = nullptr;

// A text that fills a line of its own. A line end inside it would shift every later line of the
// file, so line ends become blanks.
QByteArray zeilentext(const QString &text)
{
    QByteArray out = Text_In_Windows1252(text);
    out.replace('\n', ' ');
    out.replace('\r', ' ');
    return out;
}

QByteArray zeilentext(const char *bytes, size_t size)
{
    QByteArray out(bytes, static_cast<int>(strnlen(bytes, size)));
    out.replace('\n', ' ');
    out.replace('\r', ' ');
    return out;
}

// Whether the reader takes bytes without a byte-order mark for UTF-8: they are well-formed UTF-8
// beyond plain ASCII and hold no character that only Windows-1252 text forms. In Windows-1252,
// one of the capitals "Ö × Ø Ù Ú Û Ü Ý Þ ß" (0xD6 to 0xDF) before a sign of 0x80 to 0xBF ("–",
// "“", "°", "²") is a well-formed UTF-8 sequence of a letter of the scripts from Armenian to NKo
// (U+0530 to U+07FF: "Maß–Kette" would give U+07D6), and "Â" before such a sign one of the
// control characters U+0080 to U+009F; an editor's UTF-8 of a project (German, Greek letters,
// signs) holds neither. Windows-1252 text of this program that still reads as UTF-8 (a text such
// as "Ã¤") is written with the mark (Inp_Datei_Schreiben).
bool als_utf8_lesen(const QByteArray &bytes)
{
    if (!Text_Ist_UTF8(bytes))
        return false;
    for (const uint c : QString::fromUtf8(bytes).toUcs4())
        if ((c >= 0x80 && c <= 0x9F) || (c >= 0x530 && c <= 0x7FF))
            return false;
    return true;
}

// ---- Writing -------------------------------------------------------------------------------------

// A real as the writer writes it: as the text stream writes it by default (six significant
// digits, an exponent from 1e+06 up and below 1e-04) where that text reads back as the same
// value, else the shortest text that does.
QByteArray reell_geschrieben(double wert)
{
    QString alt;
    QTextStream(&alt) << wert;
    return QByteArray::fromStdString(Real_Text_Exact(wert, alt.toStdString()));
}

class Schreiber {
public:
    // One line of fields separated by one blank. Whole numbers as the text stream writes them;
    // reals as it writes them by default (six significant digits) where that text reads back as
    // the same value, else with the digits the value needs to read back exactly.
    template <typename... T>
    void felder(const T &...werte)
    {
        QByteArray zeile;
        bool erstes = true;
        ((zeile += (erstes ? "" : " ") + feld(werte), erstes = false), ...);
        bytes_ += zeile;
        bytes_ += "\r\n";
    }
    void text(const QByteArray &zeile)
    {
        bytes_ += zeile;
        bytes_ += "\r\n";
    }
    // What the lines written from now on belong to, for a message about them.
    void bereich(const QString &was) { bereich_ = was; }
    // The first part whose line holds a value that is no finite number (a file holding "nan"
    // or "inf" cannot be read back); empty when every value is a number.
    const QString &nicht_endlich() const { return nicht_endlich_; }
    const QByteArray &bytes() const { return bytes_; }

private:
    static QByteArray feld(int wert) { return QByteArray::number(wert); }
    QByteArray feld(double wert)
    {
        if (!std::isfinite(wert) && nicht_endlich_.isEmpty())
            nicht_endlich_ = bereich_;
        return reell_geschrieben(wert);
    }

    QByteArray bytes_;
    QString bereich_;
    QString nicht_endlich_;
};

template <typename V>
int groesse(const V &v) { return static_cast<int>(v.size()); }

// ---- Reading -------------------------------------------------------------------------------------

// A line as a message shows it: control bytes as "?", long lines shortened.
QString zeile_gezeigt(const QByteArray &zeile)
{
    QString s = Text_Aus_Windows1252(zeile.left(40));
    for (QChar &c : s)
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0))
            c = QLatin1Char('?');
    return zeile.size() > 40 ? s + QStringLiteral("...") : s;
}

class Leser {
public:
    explicit Leser(const QByteArray &bytes) : bytes_(bytes) {}

    // The bytes after the last line read.
    QByteArray rest() const { return pos_ < bytes_.size() ? bytes_.mid(pos_) : QByteArray(); }

    // The first damage found, in the user's words; empty while the file is sound so far.
    const QString &schaden() const { return schaden_; }
    void schaden(const QString &was)
    {
        if (schaden_.isEmpty())
            schaden_ = was;
    }
    // Damage in the line read last, named by its number and its text.
    void zeilenschaden(const QString &was)
    {
        schaden(QStringLiteral("Zeile %1 (\"%2\"): %3").arg(nummer_).arg(zeile_gezeigt(zeile_), was));
    }

    // The next line without its line end. Beyond the end of the file an empty text, and the
    // file is damaged: it ends before a line its version carries.
    QByteArray zeile()
    {
        ++nummer_;
        if (pos_ >= bytes_.size()) {
            schaden(QStringLiteral("die Datei endet vor Zeile %1 (sie ist abgeschnitten)").arg(nummer_));
            zeile_.clear();
            mit_ende_ = true;
            return zeile_;
        }
        int ende = pos_;
        while (ende < bytes_.size() && bytes_[ende] != '\n' && bytes_[ende] != '\r')
            ++ende;
        mit_ende_ = ende < bytes_.size();
        zeile_ = bytes_.mid(pos_, ende - pos_);
        pos_ = ende + zeilenende(ende);
        return zeile_;
    }
    // The next line split at every blank; empty fields count, an empty line is one empty field.
    // A line of another number of fields than n is damage (our writer never writes one, so an
    // extra blank or a missing value means the file was changed or cut).
    QList<QByteArray> felder(int n) { return felder(n, n, n, QString::number(n)); }
    // A line whose field count depends on the writer's version: von to bis fields. A last line
    // without its line end that has fewer fields than geschrieben (what its own version writes)
    // was cut inside.
    QList<QByteArray> felder(int von, int bis, int geschrieben, const QString &erwartet)
    {
        const QByteArray z = zeile();
        const QList<QByteArray> f = z.isEmpty() ? QList<QByteArray>{QByteArray()} : z.split(' ');
        if (f.size() < von || f.size() > bis)
            zeilenschaden(QStringLiteral("%1 Werte statt %2").arg(f.size()).arg(erwartet));
        else if (!mit_ende_ && f.size() < geschrieben)
            zeilenschaden(QStringLiteral("die Zeile ist unvollst\u00e4ndig, die Datei endet in ihr"));
        return f;
    }

    // A whole number (sign and digits); anything else is damage and reads as 0.
    int ganz(const QByteArray &feld)
    {
        int v = 0;
        if (!ganzzahl_feld(feld, &v)) {
            zeilenschaden(QStringLiteral("\"%1\" ist keine ganze Zahl").arg(zeile_gezeigt(feld)));
            return 0;
        }
        return v;
    }
    // A finite real number, with a decimal point or, as a user types it by hand, a decimal
    // comma; anything else is damage and reads as 0.
    double reell(const QByteArray &feld)
    {
        double v = 0;
        if (!reell_text(feld, &v)) {
            zeilenschaden(QStringLiteral("\"%1\" ist keine Zahl").arg(zeile_gezeigt(feld)));
            return 0;
        }
        return v;
    }

    // A real as reell() reads it that lies within [min, max] (what the value can be physically);
    // one outside is damage and reads as 0. Only values that no check of the calculation names
    // are bounded here: a span, a section, a modulus or a mass outside its range (old files hold
    // a steel girder's G of -80000) is read and named where it is calculated.
    double reell(const QByteArray &feld, double min, double max)
    {
        const double v = reell(feld);
        if (!schaden_.isEmpty() || (v >= min && v <= max))
            return v;
        zeilenschaden(
            QStringLiteral("\"%1\" liegt nicht zwischen %2 und %3").arg(zeile_gezeigt(feld)).arg(min).arg(max));
        return 0;
    }

    // A plain whole number (an optional sign and digits, blanks around it allowed) that fits an int.
    static bool ganzzahl_text(const QByteArray &feld, int *wert)
    {
        const QByteArray t = feld.trimmed();
        int i = 0;
        if (i < t.size() && (t[i] == '-' || t[i] == '+'))
            ++i;
        if (i == t.size() || t.size() - i > 10)
            return false;
        // Nobody writes a zero before a digit: "070" is a blank before "0" damaged into a digit.
        if (t[i] == '0' && i + 1 < t.size())
            return false;
        long long v = 0;
        for (int k = i; k < t.size(); ++k) {
            if (t[k] < '0' || t[k] > '9')
                return false;
            v = v * 10 + (t[k] - '0');
        }
        if (t[0] == '-')
            v = -v;
        if (v < INT_MIN || v > INT_MAX)
            return false;
        *wert = static_cast<int>(v);
        return true;
    }

    // The same as one field of a line: no blanks or tabs around it.
    static bool ganzzahl_feld(const QByteArray &feld, int *wert)
    {
        return feld.trimmed() == feld && ganzzahl_text(feld, wert);
    }

    static bool reell_text(QByteArray feld, double *wert)
    {
        if (feld.isEmpty())
            return false;
        for (char c : feld)
            if (!((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == ',' || c == 'e' || c == 'E'))
                return false;
        if (feld.count(',') > 1 || (feld.contains(',') && feld.contains('.')))
            return false;
        // A number begins with a digit after its sign: ",4" is a line end's LF damaged into a comma
        // before "4" (after a CR, which ends a line by itself), not 0.4. Nobody writes a zero
        // before a digit: "0701" is "0.01" with its point damaged.
        const int anfang = feld[0] == '+' || feld[0] == '-' ? 1 : 0;
        if (anfang >= feld.size() || !ist_ziffer(feld[anfang]))
            return false;
        if (feld[anfang] == '0' && anfang + 1 < feld.size() && ist_ziffer(feld[anfang + 1]))
            return false;
        const bool mit_exponent = feld.contains('e') || feld.contains('E');
        QByteArray punkt = feld;
        punkt.replace(',', '.');
        bool ok = false;
        const double v = punkt.toDouble(&ok);
        if (!ok || !std::isfinite(v))
            return false;
        // Nobody types an exponent, and the writer writes one only for very large and very small
        // values, in its own form ("1.06667e+09"): any other text with one ("2e000", "1e5") is a
        // damaged digit that would read as another number.
        if (mit_exponent && feld != reell_geschrieben(v))
            return false;
        *wert = v;
        return true;
    }

private:
    static bool ist_ziffer(char c) { return c >= '0' && c <= '9'; }

    // The length of the line end at i (0 at the end of the bytes). A line end is CR LF, LF or CR
    // alone, and the pairs that writers of other systems leave, CR CR LF (CR LF written through a
    // text-mode stream) and LF CR, each count as one wherever they stand: a file whose lines end
    // in different ways (edited in two editors) reads line by line.
    int zeilenende(int i) const
    {
        const int n = bytes_.size();
        const auto ist = [&](int k, char c) { return k < n && bytes_[k] == c; };
        if (ist(i, '\r'))
            return ist(i + 1, '\r') && ist(i + 2, '\n') ? 3 : ist(i + 1, '\n') ? 2 : 1;
        if (ist(i, '\n'))
            return ist(i + 1, '\r') && !ist(i + 2, '\n') ? 2 : 1;
        return 0;
    }

    const QByteArray &bytes_;
    int pos_ = 0;
    int nummer_ = 0;
    bool mit_ende_ = true;
    QByteArray zeile_;
    QString schaden_;
};

bool anzahl_ok(int n) { return n >= 0 && n <= INP_MAX_ANZAHL; }

// A count on a line of its own: a plain number in range, else the file is damaged.
bool lies_anzahl(Leser &in, int *n)
{
    const QByteArray z = in.zeile();
    if (!in.schaden().isEmpty())
        return false;
    if (Leser::ganzzahl_text(z, n) && anzahl_ok(*n))
        return true;
    in.zeilenschaden(QStringLiteral("keine m\u00f6gliche Anzahl (0 bis %1)").arg(int(INP_MAX_ANZAHL)));
    return false;
}

// The bytes as UTF-8 brought back into the Windows 8-bit code page.
QByteArray utf8_als_cp1252(const QByteArray &utf8)
{
    return Text_In_Windows1252(QString::fromUtf8(utf8));
}

bool nur_ascii(const QByteArray &bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The bytes as the reader takes them, or why the file is damaged before any line is read. A zero
// byte is damage wherever it stands (our writer never writes one). A file saved as UTF-8, with
// the byte-order mark or without it, has its texts brought back into the Windows 8-bit code page
// (with the mark, invalid UTF-8 refuses the file; without it, only a file that als_utf8_lesen
// takes for UTF-8 is UTF-8).
QString vorbereiten(const QByteArray &roh, QByteArray *bytes)
{
    const int null = roh.indexOf('\0');
    if (null >= 0) {
        const QByteArray davor = roh.left(null);
        const char ende = roh.contains('\n') ? '\n' : '\r';
        return QStringLiteral("Zeile %1 enth\u00e4lt ein Nullbyte").arg(davor.count(ende) + 1);
    }
    *bytes = roh;
    if (bytes->startsWith("\xEF\xBB\xBF")) {
        const QByteArray utf8 = bytes->mid(3);
        if (!nur_ascii(utf8) && !Text_Ist_UTF8(utf8))
            return QStringLiteral("die Datei beginnt mit der Kennung f\u00fcr UTF-8, ist aber kein g\u00fcltiges UTF-8");
        *bytes = utf8_als_cp1252(utf8);
    } else if (als_utf8_lesen(*bytes)) {
        *bytes = utf8_als_cp1252(*bytes);
    }
    return QString();
}

// Bounded copy of a line's bytes into a zero-terminated field of size bytes (cut at a zero byte).
void kopiere(const QByteArray &zeile, char *ziel, size_t size)
{
    const size_t n = std::min(strnlen(zeile.constData(), static_cast<size_t>(zeile.size())), size - 1);
    std::memset(ziel, 0, size);
    std::memcpy(ziel, zeile.constData(), n);
}

void lies_auflager(Leser &in, int version, Auflager *a)
{
    QList<QByteArray> f = in.felder(7);
    if (f.size() == 7) {
        a->typ = in.ganz(f[0]);
        a->E = in.reell(f[1]);
        a->G = in.reell(f[2]);
        a->b = in.reell(f[3]);
        a->h = in.reell(f[4]);
        a->e = in.reell(f[5]);
        a->masse_auto_holz = in.ganz(f[6]);
    }
    f = in.felder(6);
    if (f.size() == 6) {
        a->I_frei = in.reell(f[0]);
        a->A_frei = in.reell(f[1]);
        a->holzart = in.ganz(f[2]);
        a->holzguete = in.ganz(f[3]);
        a->masse_zusatz_holz = in.reell(f[4]);
        a->dichte_frei = in.reell(f[5]);
    }
    if (version <= 4) {
        // These files held one section for every girder: a steel girder's second moment and
        // area stood on line b as well. It carries no profile, so none is named. They held no
        // steel eccentricity: the program that wrote them took 50 mm, and the file keeps what
        // it meant.
        a->e_stahl = 50;
        if (a->typ == 2) {
            a->I_stahl = a->I_frei;
            a->A_stahl = a->A_frei;
            a->profil[0] = '\0';
        }
        return;
    }
    a->name = Text_Aus_Windows1252(in.zeile());
    a->name2 = Text_Aus_Windows1252(in.zeile());
    // An empty line is a girder without a profile name (given section values).
    QByteArray profil = in.zeile();
    profil.replace('\xFE', ' ');
    kopiere(profil, a->profil, sizeof a->profil);
    f = in.felder(5);
    if (f.size() == 5) {
        a->masse_auto_stahl = in.ganz(f[0]);
        a->E_stahl = in.reell(f[1]);
        a->G_stahl = in.reell(f[2]);
        a->dichte_stahl = in.reell(f[3]);
        a->stahlguete = in.ganz(f[4]);
    }
    f = in.felder(6);
    if (f.size() == 6) {
        a->E_frei = in.reell(f[0]);
        a->G_frei = in.reell(f[1]);
        a->e_stahl = in.reell(f[2]);
        a->masse_zusatz_stahl = in.reell(f[3]);
        a->A_stahl = in.reell(f[4]);
        a->I_stahl = in.reell(f[5]);
    }
    if (version > 8) {
        // Older writers gave the bedding line the spring stiffness alone.
        f = in.felder(1, 3, 1, QStringLiteral("1 oder 3"));
        if (f.size() == 2)
            in.zeilenschaden(QStringLiteral("2 Werte statt 1 oder 3"));
        if (f.size() == 1 || f.size() == 3)
            a->federsteifigkeit = in.reell(f[0]);
        if (f.size() == 3) {
            a->masse_zusatz_frei = in.reell(f[1]);
            a->masse_bettung = in.reell(f[2]);
        }
    }
}

}  // namespace

void Set_Fonts_Colors_Saver(void (*saver)()) { g_fonts_colors_saver = saver; }

QByteArray Inp_Datei_Schreiben(const DECK61_Werte &d, QString *nicht_endlich)
{
    Schreiber out;
    out.bereich(QStringLiteral("Decke"));
    out.felder(int(INP_VERSION));
    out.felder(d.typ, d.cal_methode, d.drillsteifigkeit, d.balkenbreite);
    out.felder(d.nachweis, d.daempfung, d.nutzung);
    out.bereich(QStringLiteral("Feldl\u00e4ngen"));
    out.felder(groesse(d.felder));
    for (double l : d.felder)
        out.felder(l);
    out.bereich(QStringLiteral("Decke"));
    out.felder(d.balkenhoehe, d.balkenabstand, d.deckenbreite, d.reserve);
    out.felder(d.holzart, d.holzguete, d.schubverf_x, d.schubverf_y, d.bsph_nue, d.bsth_nue);
    out.felder(d.plattenart, d.bsp_hersteller, d.bsp_typ, d.matfrei, d.decklagen);
    out.felder(d.holzart_bsth, d.holzguete_bsth, d.EI_verhaeltnis);
    out.bereich(QStringLiteral("Estrich"));
    out.felder(d.estrich_art, d.estrich_d, d.estrich_E, d.estrich_g_cm, d.estrich_g, d.a_Bild72,
               d.plattenwirkung, d.estrich);
    out.text(zeilentext(d.estrich_name));
    out.felder(groesse(d.einwirkungen), d.durchlaufwirkung);
    for (int i = 0; i < d.einwirkungen.size(); ++i) {
        const Einwirkung &e = d.einwirkungen[i];
        out.bereich(QStringLiteral("Einwirkung %1").arg(i + 1));
        out.felder(e.g);
        out.text(zeilentext(e.name));
    }
    out.felder(groesse(d.auflager));
    for (int i = 0; i < d.auflager.size(); ++i) {
        const Auflager &a = d.auflager[i];
        out.bereich(QStringLiteral("Auflager %1").arg(i + 1));
        out.felder(a.typ, a.E, a.G, a.b, a.h, a.e, a.masse_auto_holz);
        out.felder(a.I_frei, a.A_frei, a.holzart, a.holzguete, a.masse_zusatz_holz, a.dichte_frei);
        out.text(zeilentext(a.name));
        out.text(zeilentext(a.name2));
        // Blanks are coded so that the designation stays one field; the record keeps its own.
        char profil[sizeof a.profil];
        std::memcpy(profil, a.profil, sizeof profil);
        profil[sizeof profil - 1] = '\0';
        Code_Blanks(profil);
        out.text(QByteArray(profil));
        out.felder(a.masse_auto_stahl, a.E_stahl, a.G_stahl, a.dichte_stahl, a.stahlguete);
        out.felder(a.E_frei, a.G_frei, a.e_stahl, a.masse_zusatz_stahl, a.A_stahl, a.I_stahl);
        out.felder(a.federsteifigkeit, a.masse_zusatz_frei, a.masse_bettung);
    }
    const BSP_Typ &b = d.matfrei_bsp;
    out.bereich(QStringLiteral("Eigener Aufbau"));
    out.text(zeilentext(b.name, sizeof b.name));
    const int schichten = std::clamp(b.anzahl, 0, int(BSP_MAX_SCHICHTEN));
    out.felder(b.schmalseiten_verleimt, b.f_v, b.f_T, schichten);
    for (int i = 0; i < schichten; ++i) {
        const BSP_Schicht &s = b.schicht[i];
        out.felder(s.richtung, s.material, s.guete, s.dicke);
    }
    out.bereich(QStringLiteral("Grafik"));
    out.felder(d.graf_breite, d.graf_hoehe, d.masstab_optimal);
    out.felder(d.ausfuehrlich, d.ergebnisse_ausfuehrlich, d.grafik_drucken, d.bsph_einachsig);
    out.bereich(QStringLiteral("Steifigkeiten direkt vorgeben"));
    out.felder(d.EI_direkt, d.EI_l_direkt, d.EI_q_direkt, d.bsth_einachsig, d.balkenrichtung);
    if (nicht_endlich)
        *nicht_endlich = out.nicht_endlich();
    // Text that a reader would take for UTF-8 (Windows-1252 bytes that happen to form UTF-8
    // sequences of Windows-1252 characters, as "Ã¤" does) is written as UTF-8 behind
    // the byte-order mark, which the reader brings back to these very bytes.
    if (als_utf8_lesen(out.bytes()))
        return QByteArray("\xEF\xBB\xBF") + Text_Aus_Windows1252(out.bytes()).toUtf8();
    return out.bytes();
}

QString Inp_Ungespeicherte_Zeichen(const DECK61_Werte &d)
{
    QStringList wo;
    QString fremd;
    const auto pruefen = [&](const QString &was, const QString &text) {
        const QString z = Windows1252_Unkept_Characters(text);
        if (z.isEmpty())
            return;
        wo << QStringLiteral("%1 \u201e%2\u201c").arg(was, text);
        for (const uint c : z.toUcs4())
            if (!fremd.toUcs4().contains(c))
                fremd += QString::fromUcs4(&c, 1);
    };
    pruefen(QStringLiteral("Estrich"), d.estrich_name);
    for (int i = 0; i < d.einwirkungen.size(); ++i)
        pruefen(QStringLiteral("Einwirkung %1").arg(i + 1), d.einwirkungen[i].name);
    for (int i = 0; i < d.auflager.size(); ++i) {
        pruefen(QStringLiteral("Auflager %1").arg(i + 1), d.auflager[i].name);
        pruefen(QStringLiteral("Auflager %1").arg(i + 1), d.auflager[i].name2);
    }
    if (fremd.isEmpty())
        return QString();
    return QStringLiteral("Die Zeichen \u201e%1\u201c kann die Projektdatei nicht speichern; sie stehen dort als "
                          "\u201e?\u201c: %2.")
        .arg(fremd, wo.join(QStringLiteral(", ")));
}

bool Inp_Rest_Ist_Inhalt(const QByteArray &rest)
{
    // Blank lines and the end-of-file mark of old DOS editors are no content.
    for (char c : rest)
        if (c != '\r' && c != '\n' && c != ' ' && c != '\t' && c != '\x1A')
            return true;
    return false;
}

namespace {

// Reads the lines of a prepared file into d; in.schaden() says what was wrong when the file is
// damaged (the first fault; d may then hold part of it).
void lies_projekt(Leser &in, DECK61_Werte &d)
{
    QList<QByteArray> f;

    // A file that does not begin with a version this reader knows is no project file (an empty
    // file, zero bytes, binary data).
    int version = -1;
    if (!Leser::ganzzahl_text(in.zeile(), &version) || version < 0) {
        in.zeilenschaden(QStringLiteral("keine Versionsnummer von 0 bis %1").arg(int(INP_VERSION)));
        return;
    }
    if (version > INP_VERSION) {
        in.schaden(QStringLiteral("die Datei hat die Version %1 und wurde von einer neueren Programmversion "
                                  "geschrieben; dieses Programm liest die Versionen 0 bis %2")
                       .arg(version)
                       .arg(int(INP_VERSION)));
        return;
    }
    f = in.felder(4);
    if (f.size() == 4) {
        d.typ = in.ganz(f[0]);
        d.cal_methode = in.ganz(f[1]);
        d.drillsteifigkeit = in.reell(f[2], 0, 100);  // per cent
        d.balkenbreite = in.reell(f[3]);
    }
    if (version > 3) {
        f = in.felder(3);
        if (f.size() == 3) {
            d.nachweis = in.ganz(f[0]);
            d.daempfung = in.reell(f[1]);
            d.nutzung = in.ganz(f[2]);
        }
    }

    d.gesamtlaenge = 0;
    d.felder.clear();
    int n_felder = 0;
    if (!lies_anzahl(in, &n_felder))
        return;
    for (int i = 0; i < n_felder; ++i) {
        f = in.felder(1);
        const double l = in.reell(f[0]);
        d.felder.append(l);
        d.gesamtlaenge += l;
    }
    d.anzahl_felder = d.felder.size();

    f = in.felder(4);
    if (f.size() == 4) {
        d.balkenhoehe = in.reell(f[0]);
        d.balkenabstand = in.reell(f[1]);
        d.deckenbreite = in.reell(f[2]);
        d.reserve = in.reell(f[3]);
    }
    f = in.felder(6);
    if (f.size() == 6) {
        d.holzart = in.ganz(f[0]);
        d.holzguete = in.ganz(f[1]);
        d.schubverf_x = in.ganz(f[2]);
        d.schubverf_y = in.ganz(f[3]);
        d.bsph_nue = in.reell(f[4]);
        d.bsth_nue = in.reell(f[5]);
    }
    f = in.felder(5);
    if (f.size() == 5) {
        d.plattenart = in.ganz(f[0]);
        d.bsp_hersteller = in.ganz(f[1]);
        d.bsp_typ = in.ganz(f[2]);
        d.matfrei = in.ganz(f[3]);
        d.decklagen = in.ganz(f[4]);
    }
    f = in.felder(3);
    if (f.size() == 3) {
        d.holzart_bsth = in.ganz(f[0]);
        d.holzguete_bsth = in.ganz(f[1]);
        d.EI_verhaeltnis = in.reell(f[2]);
    }
    f = in.felder(8);
    if (f.size() == 8) {
        d.estrich_art = in.ganz(f[0]);
        d.estrich_d = in.reell(f[1]);
        d.estrich_E = in.reell(f[2]);
        d.estrich_g_cm = in.reell(f[3]);
        // A screed's own weight: 100 kN/m^2 would be four metres of concrete.
        d.estrich_g = in.reell(f[4], 0, 100);
        d.a_Bild72 = in.reell(f[5]);
        d.plattenwirkung = in.ganz(f[6]);
        d.estrich = in.ganz(f[7]);
    }
    d.estrich_name = Text_Aus_Windows1252(in.zeile());

    f = in.felder(2);
    if (f.size() != 2)
        return;
    if (!Leser::ganzzahl_feld(f[0], &d.anzahl_einwirkungen) || !anzahl_ok(d.anzahl_einwirkungen)) {
        in.zeilenschaden(QStringLiteral("keine m\u00f6gliche Anzahl (0 bis %1)").arg(int(INP_MAX_ANZAHL)));
        return;
    }
    d.durchlaufwirkung = in.ganz(f[1]);
    d.einwirkungen.clear();
    for (int i = 0; i < d.anzahl_einwirkungen; ++i) {
        Einwirkung e;
        e.g = in.reell(in.zeile());
        e.name = Text_Aus_Windows1252(in.zeile());
        d.einwirkungen.append(e);
    }

    if (!lies_anzahl(in, &d.anzahl_auflager))
        return;
    d.auflager.clear();
    for (int i = 0; i < d.anzahl_auflager; ++i) {
        Auflager a;
        lies_auflager(in, version, &a);
        d.auflager.append(a);
    }

    // The user-defined build-up, in every version. At most 20 layers are kept; the lines of
    // further layers are read and passed over so that the lines after them stay in place.
    BSP_Typ &b = d.matfrei_bsp;
    kopiere(in.zeile(), b.name, sizeof b.name);
    f = in.felder(4);
    if (f.size() != 4)
        return;
    b.schmalseiten_verleimt = in.ganz(f[0]);
    b.f_v = in.reell(f[1]);
    b.f_T = in.reell(f[2]);
    int schichten = 0;
    if (!Leser::ganzzahl_feld(f[3], &schichten) || !anzahl_ok(schichten)) {
        in.zeilenschaden(QStringLiteral("keine m\u00f6gliche Anzahl (0 bis %1)").arg(int(INP_MAX_ANZAHL)));
        return;
    }
    b.anzahl = std::min(schichten, int(BSP_MAX_SCHICHTEN));
    for (int i = 0; i < schichten; ++i) {
        f = in.felder(4);
        if (i < BSP_MAX_SCHICHTEN && f.size() == 4) {
            BSP_Schicht &s = b.schicht[i];
            s.richtung = in.ganz(f[0]);
            s.material = in.ganz(f[1]);
            s.guete = in.ganz(f[2]);
            s.dicke = in.reell(f[3]);
        }
    }

    if (version > 5) {
        f = in.felder(3);
        if (f.size() == 3) {
            d.graf_breite = in.reell(f[0]);
            d.graf_hoehe = in.reell(f[1]);
            d.masstab_optimal = in.ganz(f[2]);
        }
        if (version >= 11) {
            f = in.felder(4);
            if (f.size() == 4) {
                d.ausfuehrlich = in.ganz(f[0]);
                d.ergebnisse_ausfuehrlich = in.ganz(f[1]);
                d.grafik_drucken = in.ganz(f[2]);
                d.bsph_einachsig = in.ganz(f[3]);
            }
            d.EI_direkt = 0;
            d.reserve2 = 0;
            d.bsth_einachsig = d.bsph_einachsig;
            d.EI_l_direkt = 0;
            d.EI_q_direkt = 0;
            if (version != 11) {
                // Version 12 wrote three fields, 13 four, 14 five.
                f = in.felder(3, 5, std::min(version - 9, 5), QStringLiteral("3 bis 5"));
                if (f.size() >= 3 && f.size() <= 5) {
                    d.EI_direkt = in.ganz(f[0]);
                    d.EI_l_direkt = in.reell(f[1]);
                    d.EI_q_direkt = in.reell(f[2]);
                }
                if (f.size() >= 4 && f.size() <= 5)
                    d.bsth_einachsig = in.ganz(f[3]);
                if (f.size() == 5)
                    d.balkenrichtung = in.ganz(f[4]);
            }
        } else if (version >= 8) {
            f = in.felder(3);
            if (f.size() == 3) {
                d.ausfuehrlich = in.ganz(f[0]);
                d.grafik_drucken = in.ganz(f[1]);
                d.bsph_einachsig = in.ganz(f[2]);
            }
        } else if (version == 7) {
            f = in.felder(2);
            if (f.size() == 2) {
                d.ausfuehrlich = in.ganz(f[0]);
                d.grafik_drucken = in.ganz(f[1]);
            }
        }
    }
    if (version < 11) {
        d.bsth_einachsig = d.bsph_einachsig;
        d.reserve2 = 0;
        d.EI_direkt = 0;
        d.EI_l_direkt = 0;
        d.EI_q_direkt = 0;
    }
}

}  // namespace

int Inp_Datei_Lesen(const QByteArray &roh, DECK61_Werte *ziel, QByteArray *rest, QString *grund)
{
    if (rest)
        rest->clear();
    if (grund)
        grund->clear();
    const auto defekt = [grund](const QString &warum) {
        if (grund)
            *grund = warum;
        return 1;
    };
    if (!ziel)
        return 1;
    if (roh.isEmpty())
        return defekt(QStringLiteral("die Datei ist leer"));
    if (roh.size() > INP_MAX_BYTES)
        return defekt(QStringLiteral("die Datei ist gr\u00f6\u00dfer als jede Projektdatei (%1 MB)")
                          .arg(INP_MAX_BYTES / (1024 * 1024)));
    QByteArray bytes;
    const QString vorab = vorbereiten(roh, &bytes);
    if (!vorab.isEmpty())
        return defekt(vorab);
    // Read into a copy: members the file's version does not carry keep their values, and a
    // damaged file changes nothing. Any fault in any line makes the file damaged: a line of
    // another field count, a field that is no number, a count out of range, a file that ends
    // before a line its version carries (cut short), or a last line cut inside.
    DECK61_Werte d = *ziel;
    Leser in(bytes);
    lies_projekt(in, d);
    if (!in.schaden().isEmpty())
        return defekt(in.schaden());
    if (rest)
        *rest = in.rest();
    *ziel = std::move(d);
    return 0;
}

namespace {

// What the last read_data found: a damaged file, and the copy of it kept beside it.
struct Defekt {
    bool defekt = false;
    bool rest = false;      // read, but with bytes after its last record that a save drops
    bool unlesbar = false;  // there, but it could not be read (no permission, a read error)
    QString grund;          // why it is damaged or could not be read
    std::string datei;      // the damaged file
    std::string kopie;      // its copy; empty while none could be made
};

Defekt &letzter_befund()
{
    static Defekt d;
    return d;
}

// The n-th name a copy of the file may take beside it: "<name><endung>", then "<name><endung>2" ...
std::string kopie_kandidat(const std::string &datei, const char *endung, int n)
{
    return WKE_Copy_Name(datei, endung, n);
}

constexpr int KOPIE_NAMEN = 99;

// The name a copy of the file would get beside it (for the question before it is made): the first
// of "<name><endung>", "<name><endung>2" ... "<name><endung>99" that is free or holds the user's
// own copy of these bytes already. Empty when every name is taken or the file cannot be read.
std::string kopie_name(const std::string &datei, const char *endung)
{
    FILE *quelle = WKE_Open_Regular(datei.c_str());
    if (!quelle)
        return std::string();
    std::string frei;
    for (int n = 1; n <= KOPIE_NAMEN && frei.empty(); ++n) {
        const std::string name = kopie_kandidat(datei, endung, n);
        struct stat st;
        if ((lstat(name.c_str(), &st) != 0 && errno == ENOENT) || WKE_Is_Own_Copy(fileno(quelle), name.c_str()))
            frei = name;
    }
    std::fclose(quelle);
    return frei;
}

// Keeps a copy of the file beside it; the name of the copy, empty when none could be made. A copy
// counts only where this program created it (exclusively: never a name that something took
// meanwhile, which leads on to the next name) or where the name holds the user's own copy of the
// same bytes already, judged through the descriptor that read it. A file of another user at the
// name never counts, whatever it holds: its owner could change or remove it at any time.
std::string kopie_behalten(const std::string &datei, const char *endung)
{
    return WKE_Keep_Copy(datei, endung, KOPIE_NAMEN);
}

// A copy of a damaged file: "<name>.defekt" ...
std::string defekte_kopie(const std::string &datei) { return kopie_behalten(datei, ".defekt"); }

// What the file held when it was last read or saved by this program, so that a save can tell
// whether another program (a second window on the same project) wrote it meanwhile.
struct Stand {
    bool bekannt = false;  // read or saved, or found missing, in this run
    bool da = false;       // it was a regular file then
    std::string datei;
    QByteArray bytes;
};

Stand &letzter_stand()
{
    static Stand s;
    return s;
}

enum class Platte { fehlt, datei, anderes };

// Why a file that is there could not be read, in the user's words (code page 850).
std::string lesegrund(int fehler)
{
    switch (fehler) {
    case EACCES:
    case EPERM:
        return "keine Leseberechtigung";
    case EIO:
        return "Lesefehler des Datentr\x84gers";
    case ELOOP:
        return "zu viele symbolische Verkn\x81pfungen";
    default:
        return std::string("Lesefehler: ") + (fehler ? std::strerror(fehler) : "unbekannt");
    }
}

// The file on disk now: missing, a regular file (its bytes, read up to just beyond the largest
// project file), or something else, and then *warum says what (a folder, a device or a pipe, a
// file that cannot be read and why).
Platte auf_platte(const char *pfad, QByteArray *bytes, std::string *warum)
{
    bytes->clear();
    warum->clear();
    // One step judges and opens: a link another user planted in a shared folder (which would hand
    // over, and later replace, any file of the user) is not followed, and what is read is the
    // file judged, even where the name is swapped meanwhile.
    WKE_Refusal abgelehnt;
    errno = 0;
    FILE *fp = WKE_Open_Regular_Checked(pfad, &abgelehnt);
    if (!fp) {
        if (!abgelehnt.link.empty()) {
            *warum = WKE_Refused_Link_Text(abgelehnt.link, abgelehnt.link_owner);
            return Platte::anderes;
        }
        if (abgelehnt.error == ENOENT || abgelehnt.error == ENOTDIR)
            return Platte::fehlt;
        if (S_ISDIR(abgelehnt.kind))
            *warum = "an ihrer Stelle steht ein Ordner";
        else if (S_ISSOCK(abgelehnt.kind))
            *warum = "an ihrer Stelle steht keine gew\x94hnliche Datei (ein Socket)";
        else if (abgelehnt.kind)
            *warum = "an ihrer Stelle steht keine gew\x94hnliche Datei (ein Ger\x84t oder eine Pipe)";
        else
            *warum = lesegrund(abgelehnt.error);
        return Platte::anderes;
    }
    char puffer[65536];
    size_t n;
    errno = 0;
    while ((n = std::fread(puffer, 1, sizeof puffer, fp)) > 0) {
        bytes->append(puffer, static_cast<int>(n));
        if (bytes->size() > INP_MAX_BYTES)
            break;
    }
    const bool fehlerhaft = std::ferror(fp) != 0;
    const int fehler = errno;
    std::fclose(fp);
    if (fehlerhaft) {
        bytes->clear();
        *warum = lesegrund(fehler);
        return Platte::anderes;
    }
    return Platte::datei;
}

int (*g_konflikt_frage)(const QString &, const QString &) = nullptr;
std::string g_schreibfehler;   // why the last save wrote nothing; empty after a save
std::string g_andere_kopie;    // the other version kept by the last save

// Why a file could not be written, from the error the system gave, in the user's words.
std::string grund(int fehler, const char *pfad) { return WKE_Write_Error_Text(pfad, fehler); }

bool regulaere_datei(const char *pfad)
{
    struct stat st;
    return stat(pfad, &st) == 0 && S_ISREG(st.st_mode);
}

// Why a file that is there is not saved over (code page 850): a regular file that cannot be read,
// or what stands in its place.
std::string nicht_ueberschreibbar(const std::string &warum)
{
    return regulaere_datei(inp_datei) ? "die vorhandene Datei kann nicht gelesen werden (" + warum +
                                            "), deshalb wird sie nicht \x81" "berschrieben"
                                      : warum;
}

// Why the other version of the file could not be kept as a copy (code page 850): every copy name
// taken (and which files to clear), or the reason the copy could not be written.
std::string andere_kopie_fehlt(const std::string &datei)
{
    const std::string text = "die andere Fassung der Datei konnte nicht als Kopie behalten werden";
    const int fehler = errno;
    bool alle_vergeben = true;
    for (int n = 1; n <= KOPIE_NAMEN && alle_vergeben; ++n) {
        struct stat st;
        alle_vergeben = lstat(kopie_kandidat(datei, ".andere", n).c_str(), &st) == 0;
    }
    if (alle_vergeben) {
        const size_t schnitt = datei.rfind('/');
        const std::string ohne_ordner = datei.substr(schnitt == std::string::npos ? 0 : schnitt + 1);
        const std::string name = Codepage_Encode_Path(ohne_ordner.c_str());
        return text + ": jeder Name f\x81r eine Kopie ist vergeben (\"" + name + ".andere\" bis \"" + name + ".andere" +
               std::to_string(KOPIE_NAMEN) + "\" neben der Projektdatei); bitte nicht mehr ben\x94tigte dieser Dateien "
               "l\x94schen oder in einen anderen Ordner verschieben";
    }
    return text + " (" + grund(fehler, "") + ")";
}

}  // namespace

void Set_Konflikt_Frage(int (*frage)(const QString &datei, const QString &kopie)) { g_konflikt_frage = frage; }

QString Letzter_Schreibfehler()
{
    if (g_schreibfehler.empty())
        return QString();
    // The reasons are code page 850 texts of ours or the system's message.
    return QStringLiteral("Die Projektdatei \"%1\" konnte nicht gespeichert werden: %2.")
        .arg(QFile::decodeName(inp_datei), Codepage_Decode(g_schreibfehler.c_str(), -1));
}

QString Letzte_Andere_Kopie() { return QFile::decodeName(QByteArray::fromStdString(g_andere_kopie)); }

void Inp_Datei_Reset()
{
    letzter_befund() = Defekt();
    letzter_stand() = Stand();
    g_schreibfehler.clear();
    g_andere_kopie.clear();
}

QString Letzte_Defekte_Kopie()
{
    return QFile::decodeName(QByteArray::fromStdString(letzter_befund().kopie));
}

bool Letzte_Datei_Defekt() { return letzter_befund().defekt; }

bool Letzte_Datei_Mit_Rest() { return letzter_befund().rest; }

bool Letzte_Datei_Unlesbar() { return letzter_befund().unlesbar; }

QString Letzter_Lesefehler() { return letzter_befund().grund; }

int DECK61_DATA::write_data()
{
    g_schreibfehler.clear();
    g_andere_kopie.clear();
    Stand &stand = letzter_stand();

    // A value that is no number would make the file one that no reader takes back: nothing is
    // written, and the user learns where it stands.
    QString nicht_endlich;
    const QByteArray bytes = Inp_Datei_Schreiben(*this, &nicht_endlich);
    if (!nicht_endlich.isEmpty()) {
        g_schreibfehler = "ein Wert unter \"" + Codepage_Encode(nicht_endlich) +
                          "\" ist keine endliche Zahl, keine Datei k\x94nnte ihn halten";
        return 1;
    }

    // In a folder others may write, a link at the project's name (even the user's own) may have
    // been moved there by another user: nothing is written through it, no copy either.
    const std::string verknuepfung = WKE_Shared_Folder_Link_Text(inp_datei);
    if (!verknuepfung.empty()) {
        g_schreibfehler = verknuepfung;
        return 1;
    }

    // One writer at a time: the lock is held from the read that compares the file with what this
    // program knows to the rename of the new file, so that a save of another instance never lands
    // in between unseen.
    std::unique_ptr<WKE_File_Lock> sperre(new WKE_File_Lock(WKE_Lock_Path(inp_datei)));
    if (!sperre->held()) {
        g_schreibfehler = WKE_Lock_Error_Text(inp_datei, WKE_Lock_Path(inp_datei), sperre->error());
        return 1;
    }

    // A file that is there but cannot be read (no read permission, a read error, a folder or a
    // device in its place) is never saved over: what it holds cannot be kept, nor compared.
    QByteArray jetzt;
    std::string warum;
    Platte art = auf_platte(inp_datei, &jetzt, &warum);
    if (art == Platte::anderes) {
        g_schreibfehler = nicht_ueberschreibbar(warum);
        return 1;
    }

    // Another program (a second window on this project) saved the file since this one read or
    // saved it: neither version may be lost without the user's word. The user is asked without
    // the lock (the other program's saves do not wait for the answer); when the file changed
    // again meanwhile, the answer was about another version, and the question comes again.
    const auto anders_als_bekannt = [&stand](Platte a, const QByteArray &bytes) {
        return stand.bekannt && stand.datei == inp_datei && a == Platte::datei && (!stand.da || bytes != stand.bytes);
    };
    while (anders_als_bekannt(art, jetzt)) {
        int antwort = INP_ANDERE_BEHALTEN;
        if (g_konflikt_frage) {
            const std::string kopie = kopie_name(inp_datei, ".andere");
            sperre.reset();
            antwort = g_konflikt_frage(QFile::decodeName(inp_datei), QFile::decodeName(kopie.c_str()));
            if (antwort == INP_ABBRECHEN)
                return 2;
            sperre.reset(new WKE_File_Lock(WKE_Lock_Path(inp_datei)));
            if (!sperre->held()) {
                g_schreibfehler = WKE_Lock_Error_Text(inp_datei, WKE_Lock_Path(inp_datei), sperre->error());
                return 1;
            }
            QByteArray danach;
            const Platte art_danach = auf_platte(inp_datei, &danach, &warum);
            if (art_danach == Platte::anderes) {
                g_schreibfehler = nicht_ueberschreibbar(warum);
                return 1;
            }
            if (art_danach != art || danach != jetzt) {
                art = art_danach;
                jetzt = danach;
                continue;
            }
        }
        if (antwort != INP_UEBERSCHREIBEN) {
            g_andere_kopie = kopie_behalten(inp_datei, ".andere");
            if (g_andere_kopie.empty()) {
                g_schreibfehler = andere_kopie_fehlt(inp_datei);
                return 1;
            }
        }
        break;
    }

    // A damaged file, or one that could not be read when the project was opened, is never saved
    // over before its copy exists: when none could be made at reading, it is tried once more
    // now, and without it the save fails.
    Defekt &b = letzter_befund();
    if ((b.defekt || b.rest || b.unlesbar) && b.kopie.empty() && b.datei == inp_datei && regulaere_datei(inp_datei)) {
        b.kopie = defekte_kopie(b.datei);
        if (b.kopie.empty()) {
            g_schreibfehler = "von der Datei konnte keine Kopie angelegt werden, deshalb wird sie nicht "
                              "\x81" "berschrieben";
            return 1;
        }
    }
    errno = 0;
    if (WKE_Write_File(inp_datei, bytes.constData(), static_cast<size_t>(bytes.size())) != 0) {
        g_schreibfehler = grund(errno, inp_datei);
        return 1;
    }
    stand.bekannt = true;
    stand.da = true;
    stand.datei = inp_datei;
    stand.bytes = bytes;
    sperre.reset();
    // A write that did not reach the disk is no save: the old file stays, and so do the
    // fonts and colours.
    if (g_fonts_colors_saver)
        g_fonts_colors_saver();
    return 0;
}

int DECK61_DATA::read_data()
{
    EC5_NAD_Parameters = Get_NAD_EC5_Parameters();
    Defekt &b = letzter_befund();
    b = Defekt();
    // Only a regular file is read (a FIFO or a device in its place is no project file), and only
    // up to just beyond the largest size a project file can have.
    QByteArray bytes;
    std::string warum;
    const Platte art = auf_platte(inp_datei, &bytes, &warum);
    Stand &stand = letzter_stand();
    stand = Stand();
    if (art == Platte::anderes) {
        // Recorded, so that no save writes over what could not be read.
        b.unlesbar = true;
        b.grund = Codepage_Decode(warum.c_str(), -1);
        b.datei = inp_datei;
        return 1;
    }
    stand.bekannt = true;
    stand.datei = inp_datei;
    if (art == Platte::fehlt)
        return 1;
    stand.da = true;
    stand.bytes = bytes;
    QByteArray rest;
    if (Inp_Datei_Lesen(bytes, this, &rest, &b.grund) != 0) {
        b.defekt = true;
        b.datei = inp_datei;
        b.kopie = defekte_kopie(b.datei);
        return 1;
    }
    // Bytes after the last record are no part of the project, and a save drops them: they are
    // kept in a copy first, as a damaged file is.
    if (Inp_Rest_Ist_Inhalt(rest)) {
        b.rest = true;
        b.datei = inp_datei;
        b.kopie = defekte_kopie(b.datei);
    }
    BSP_Typ_Berechnen(&matfrei_bsp);
    return 0;
}
