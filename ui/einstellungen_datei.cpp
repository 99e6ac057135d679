#include "ui/einstellungen_datei.h"

#include <QDataStream>
#include <QFile>
#include <QVariant>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>

#include "platform/codepage.h"
#include "platform/wke_files.h"
#include "platform/wke_lock.h"
#include "platform/wke_ini.h"

namespace {

// The bytes of a stored value "<prefix>...)" (each character one byte); false for another form
// or a character above 0xFF.
bool stored_bytes(const QByteArray &raw, const char *prefix, QByteArray *bytes)
{
    QString text;
    if (!Settings_Unescape(raw, &text))
        return false;
    const QString head = QLatin1String(prefix);
    if (!text.startsWith(head) || !text.endsWith(QLatin1Char(')')) || text.size() < head.size() + 1)
        return false;
    const QString inner = text.mid(head.size(), text.size() - head.size() - 1);
    bytes->clear();
    bytes->reserve(inner.size());
    for (const QChar c : inner) {
        if (c.unicode() > 0xFF)
            return false;
        bytes->append(static_cast<char>(c.unicode()));
    }
    return true;
}

quint32 be32(const QByteArray &b, int at)
{
    return (quint32(quint8(b[at])) << 24) | (quint32(quint8(b[at + 1])) << 16) | (quint32(quint8(b[at + 2])) << 8) |
           quint32(quint8(b[at + 3]));
}

quint16 be16(const QByteArray &b, int at) { return static_cast<quint16>((quint8(b[at]) << 8) | quint8(b[at + 1])); }

// A value stored by the toolkit: its type number, then the value in the stream format of the
// toolkit's version 4.0 (as the settings write it).
QDataStream *stream_after_type(QDataStream &s)
{
    s.setVersion(QDataStream::Qt_4_0);
    s.skipRawData(4);
    return &s;
}

QByteArray stored_value(const QVariant &value)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_4_0);
    s << value;
    QString text = QStringLiteral("@Variant(");
    text += QString::fromLatin1(bytes.constData(), bytes.size());
    text += QLatin1Char(')');
    return Ini_Escape(text);
}

// Bytes of a stored font beside its family (type, family length, sizes, style and weight
// fields): the toolkit's own writer says how many it writes for the stream version.
int font_fixed_bytes()
{
    static const int n = [] {
        QByteArray b;
        QDataStream s(&b, QIODevice::WriteOnly);
        s.setVersion(QDataStream::Qt_4_0);
        s << QVariant(QFont(QStringLiteral("x")));
        return b.size() - 2;
    }();
    return n;
}
// A stored colour: type (4), colour model (1), alpha and four components (2 each).
constexpr int kColourBytes = 4 + 1 + 2 * 5;
constexpr int kFamilyMax = 256;
constexpr int kGeometryMax = 4096;

}  // namespace

QByteArray Settings_Raw_Value(const QByteArray &file, const QByteArray &key)
{
    return Ini_Value(file, "General", key);
}

namespace {

// Whether a line of the general section is the program's own line of key with one byte of the key
// or of its '=' damaged: the key with one byte changed before its '=' ("Fo t=", "F\0nt="), the '='
// changed before the stored value ("Font7@Variant("), or the key cut in two by a line end put in
// place of one of its bytes (the line before holds its beginning, this one its end before '=').
// The program writes each key it reads at the start of its line, followed by '=' and a stored value.
bool schluessel_beschaedigt(const QByteArray &davor, const QByteArray &zeile, const QByteArray &key)
{
    const int n = key.size();
    if (zeile.size() > n && zeile[n] == '=') {
        int anders = 0;
        for (int i = 0; i < n; ++i)
            anders += zeile[i] != key[i];
        if (anders == 1)
            return true;
    }
    if (zeile.startsWith(key) && zeile.size() > n + 1 && zeile[n] != '=' && zeile[n + 1] == '@')
        return true;
    // The '=' itself replaced by the line end: the key alone, and the stored value on the next line.
    if (davor == key && zeile.startsWith('@'))
        return true;
    const int gleich = zeile.indexOf('=');
    if (gleich < 0 || davor.contains('='))
        return false;
    const QByteArray ende = zeile.left(gleich);
    return davor.size() + 1 + ende.size() == n && key.startsWith(davor) && key.endsWith(ende);
}

}  // namespace

bool Settings_Entry_Lost(const QByteArray &file, const QByteArray &key)
{
    if (key.isEmpty() || !Settings_Raw_Value(file, key).isNull())
        return false;
    const QByteArray gesucht = key + '=';
    bool allgemein = true;  // the keys before the first section title belong to the general section
    QByteArray davor;       // the line before, without its line end
    for (QByteArray zeile : file.split('\n')) {
        if (zeile.endsWith('\r'))
            zeile.chop(1);
        const QByteArray vorige = davor;
        davor = zeile;
        if (allgemein && schluessel_beschaedigt(vorige, zeile, key))
            return true;
        const QByteArray t = zeile.trimmed();
        int wert_ab = 0;  // where the text that holds no key of its own begins
        if (t.startsWith('[')) {
            const int zu = t.indexOf(']');
            allgemein = (zu > 0 ? t.mid(1, zu - 1) : t.mid(1)).trimmed().toLower() == "general";
            if (zu < 0)
                continue;
            wert_ab = zu + 1;  // a line joined onto the title
        } else {
            if (t.isEmpty() || t.startsWith(';'))
                continue;
            const int gleich = t.indexOf('=');
            if (gleich < 0)
                continue;
            if (!allgemein && t.left(gleich).trimmed() == key)
                return true;
            wert_ab = gleich + 1;
        }
        // Inside the value, outside its quotes: another line's key joined onto this one.
        bool in_anfuehrung = false;
        for (int i = wert_ab; i < t.size(); ++i) {
            const char c = t[i];
            if (c == '\\') {
                ++i;
                continue;
            }
            if (c == '"') {
                in_anfuehrung = !in_anfuehrung;
                continue;
            }
            if (!in_anfuehrung && t.mid(i, gesucht.size()) == gesucht)
                return true;
        }
    }
    return false;
}

bool Settings_Unescape(const QByteArray &raw, QString *text) { return Ini_Unescape(raw, text); }

bool Settings_Font(const QByteArray &raw, QFont *font)
{
    QByteArray b;
    const int fixed = font_fixed_bytes();
    if (!stored_bytes(raw, "@Variant(", &b) || b.size() < fixed || be32(b, 0) != QMetaType::QFont)
        return false;
    const quint32 family_bytes = be32(b, 4);
    // 0xFFFFFFFF is the null string: a font without a family.
    if (family_bytes == 0xFFFFFFFFu || family_bytes % 2 != 0 || family_bytes > 2 * kFamilyMax ||
        static_cast<int>(family_bytes) + fixed != b.size())
        return false;
    QDataStream s(b);
    QFont f;
    *stream_after_type(s) >> f;
    if (s.status() != QDataStream::Ok || !s.atEnd())
        return false;
    const double pt = f.pointSizeF();
    const int px = f.pixelSize();
    const bool size = (pt >= 4 && pt <= 72) || (pt <= 0 && px >= 5 && px <= 96);
    if (!size || f.weight() > 99 || f.family().trimmed().isEmpty())
        return false;
    *font = f;
    return true;
}

bool Settings_Colour(const QByteArray &raw, QColor *colour)
{
    QByteArray b;
    if (stored_bytes(raw, "@Variant(", &b)) {
        if (b.size() != kColourBytes || be32(b, 0) != QMetaType::QColor)
            return false;
        const int model = qint8(b[4]);
        if (model != QColor::Rgb && model != QColor::Hsv && model != QColor::Cmyk && model != QColor::Hsl)
            return false;
        const quint16 hue = be16(b, 7);
        if ((model == QColor::Hsv || model == QColor::Hsl) && hue > 35999 && hue != 0xFFFF)
            return false;
        QDataStream s(b);
        QColor c;
        *stream_after_type(s) >> c;
        if (s.status() != QDataStream::Ok || !s.atEnd() || !c.isValid())
            return false;
        *colour = c;
        return true;
    }
    // A colour name, as a hand-written file may hold it.
    QString text;
    if (!Settings_Unescape(raw, &text) || text.startsWith(QLatin1Char('@')) || !QColor::isValidColor(text))
        return false;
    *colour = QColor(text);
    return true;
}

bool Settings_Geometry(const QByteArray &raw, QByteArray *geometry)
{
    QByteArray b;
    if (!stored_bytes(raw, "@ByteArray(", &b) || b.size() > kGeometryMax)
        return false;
    *geometry = b;
    return true;
}

bool Settings_Geometry_Whole(const QByteArray &geometry)
{
    // The layout QWidget::saveGeometry writes: mark, major and minor version, frame and normal
    // rectangle, the screen's number and the two state flags (46 bytes), from 1.1 on the screen's
    // width (4 more), from 3.0 on the widget's own rectangle (16 more). A damaged escape that made
    // one byte two (or took one) shifts every field after it.
    constexpr quint32 kMarke = 0x1D9D0CB;
    QDataStream s(geometry);
    s.setVersion(QDataStream::Qt_4_0);
    quint32 marke = 0;
    quint16 haupt = 0, neben = 0;
    s >> marke >> haupt >> neben;
    if (s.status() != QDataStream::Ok || marke != kMarke || haupt < 1 || haupt > 3)
        return false;
    return geometry.size() == 46 + (haupt >= 2 || neben >= 1 ? 4 : 0) + (haupt >= 3 ? 16 : 0);
}

bool Settings_Geometry_Sound(const QByteArray &geometry, QRect *normal)
{
    if (!Settings_Geometry_Whole(geometry))
        return false;
    QDataStream s(geometry);
    s.setVersion(QDataStream::Qt_4_0);
    quint32 marke = 0;
    quint16 haupt = 0, neben = 0;
    QRect rahmen, norm;
    s >> marke >> haupt >> neben >> rahmen >> norm;
    if (s.status() != QDataStream::Ok || !norm.isValid())
        return false;
    *normal = norm;
    return true;
}

QByteArray Settings_Font_Entry(const QFont &font) { return stored_value(QVariant(font)); }

QByteArray Settings_Colour_Entry(const QColor &colour) { return stored_value(QVariant(colour)); }

QByteArray Settings_Geometry_Entry(const QByteArray &geometry)
{
    QString text = QStringLiteral("@ByteArray(");
    text += QString::fromLatin1(geometry.constData(), geometry.size());
    text += QLatin1Char(')');
    return Ini_Escape(text);
}

QByteArray Settings_With_Entries(const QByteArray &file, const Settings_Entries &entries)
{
    return Ini_With_Entries(file, "General", entries);
}

Settings_File Read_Settings_File(const QByteArray &name)
{
    Settings_File r;
    // One step judges and opens (a link another user planted is not followed, a swap of the
    // name meanwhile changes nothing), and the size is the opened file's own.
    WKE_Refusal abgelehnt;
    errno = 0;
    FILE *f = WKE_Open_Regular_Checked(name.constData(), &abgelehnt);
    if (!f) {
        if (abgelehnt.error == ENOENT) {
            r.state = Settings_File::missing;
            return r;
        }
        r.state = Settings_File::unreadable;
        if (!abgelehnt.link.empty())
            r.reason = Codepage_Decode(WKE_Refused_Link_Text(abgelehnt.link, abgelehnt.link_owner).c_str(), -1);
        else if (S_ISDIR(abgelehnt.kind))
            r.reason = QStringLiteral("an ihrer Stelle steht ein Ordner");
        else if (abgelehnt.kind)
            r.reason = QStringLiteral("an ihrer Stelle steht keine gewöhnliche Datei");
        else if (abgelehnt.error == EACCES)
            r.reason = QStringLiteral("keine Leseberechtigung");
        else
            r.reason = QString::fromLocal8Bit(std::strerror(abgelehnt.error));
        return r;
    }
    r.state = Settings_File::unreadable;
    struct stat st;
    if (fstat(fileno(f), &st) != 0 || st.st_size > SETTINGS_FILE_MAX) {
        std::fclose(f);
        r.reason = QStringLiteral("sie ist größer als %1 Bytes").arg(SETTINGS_FILE_MAX);
        return r;
    }
    QByteArray bytes(static_cast<int>(SETTINGS_FILE_MAX) + 1, '\0');
    const size_t n = std::fread(bytes.data(), 1, static_cast<size_t>(bytes.size()), f);
    const bool error = std::ferror(f) != 0;
    std::fclose(f);
    if (error) {
        r.reason = QStringLiteral("Lesefehler");
        return r;
    }
    if (n > static_cast<size_t>(SETTINGS_FILE_MAX)) {
        r.reason = QStringLiteral("sie ist größer als %1 Bytes").arg(SETTINGS_FILE_MAX);
        return r;
    }
    bytes.resize(static_cast<int>(n));
    r.state = Settings_File::read;
    r.bytes = bytes;
    return r;
}

bool Write_Settings_File(const QByteArray &name, const Settings_Entries &entries, QString *why)
{
    // A file that holds these values already needs no writing, and no lock (a read-only folder).
    const Settings_File vorher = Read_Settings_File(name);
    if (vorher.state == Settings_File::read && Settings_With_Entries(vorher.bytes, entries) == vorher.bytes)
        return true;
    // One writer at a time (a second window saving its settings): held from the read to the
    // rename, so that no entry another one wrote meanwhile is lost.
    const std::string target(name.constData(), static_cast<size_t>(name.size()));
    const WKE_File_Lock lock(WKE_Settings_Lock_Path(target));
    if (!lock.held()) {
        const std::string text = WKE_Lock_Error_Text(target, WKE_Settings_Lock_Path(target), lock.error());
        *why = Codepage_Decode(text.c_str(), -1);
        return false;
    }
    const Settings_File old = Read_Settings_File(name);
    if (old.state == Settings_File::unreadable) {
        *why = QStringLiteral("die Datei kann nicht gelesen werden (%1) und wird nicht ersetzt").arg(old.reason);
        return false;
    }
    const QByteArray neu = Settings_With_Entries(old.bytes, entries);
    if (old.state == Settings_File::read && neu == old.bytes)
        return true;
    // What the next start would refuse to read is never written: the old file stays as it was.
    if (neu.size() > SETTINGS_FILE_MAX) {
        *why = QStringLiteral("sie würde größer als %1 Bytes, die das Programm höchstens liest; die Datei "
                              "bleibt, wie sie war")
                   .arg(SETTINGS_FILE_MAX);
        return false;
    }
    // A write-protected file is refused by the replacement itself, and the reason says so.
    errno = 0;
    if (WKE_Write_File(name.constData(), neu.constData(), static_cast<size_t>(neu.size())) != 0) {
        const int error = errno;
        *why = Codepage_Decode(WKE_Write_Error_Text(name.constData(), error).c_str(), -1);
        return false;
    }
    return true;
}
