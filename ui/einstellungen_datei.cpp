#include "ui/einstellungen_datei.h"

#include <QDataStream>
#include <QFile>
#include <QList>
#include <QVariant>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

#include "platform/codepage.h"
#include "platform/wke_files.h"

namespace {

// ---- Lines of the file ------------------------------------------------------------------------

struct Line {
    QByteArray text;  // without its line end
    QByteArray end;   // "\n", "\r\n" or "" (the last line of a file without a final line end)
};

QList<Line> lines_of(const QByteArray &file)
{
    QList<Line> lines;
    int from = 0;
    while (from < file.size()) {
        const int nl = file.indexOf('\n', from);
        const int to = nl < 0 ? file.size() : nl;
        Line l;
        l.text = file.mid(from, to - from);
        l.end = nl < 0 ? QByteArray() : QByteArray("\n");
        if (nl >= 0 && l.text.endsWith('\r')) {
            l.text.chop(1);
            l.end = "\r\n";
        }
        lines << l;
        from = to + 1;
    }
    return lines;
}

// A section title "[name]": *general tells whether it opens the general section.
bool section_title(const QByteArray &line, bool *general)
{
    const QByteArray t = line.trimmed();
    if (!t.startsWith('['))
        return false;
    const int close = t.indexOf(']');
    const QByteArray name = close > 0 ? t.mid(1, close - 1).trimmed() : t.mid(1);
    *general = name.toLower() == "general";
    return true;
}

// The key of a "key=value" line (blanks around it dropped); empty for a comment or a line
// without '='.
QByteArray key_of(const QByteArray &line)
{
    const QByteArray t = line.trimmed();
    if (t.isEmpty() || t.startsWith(';'))
        return QByteArray();
    const int eq = t.indexOf('=');
    return eq > 0 ? t.left(eq).trimmed() : QByteArray();
}

QByteArray value_of(const QByteArray &line)
{
    const QByteArray t = line.trimmed();
    return t.mid(t.indexOf('=') + 1).trimmed();
}

// ---- Values -----------------------------------------------------------------------------------

bool hex_digit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

int hex_value(char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }

char escaped_char(char c)
{
    switch (c) {
    case 'a': return '\a';
    case 'b': return '\b';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'v': return '\v';
    default: return c;  // '"', '?', '\'', '\\' and any other character stand for themselves
    }
}

// The value as the toolkit writes it: quotes around it when it holds ';', ',' or '=' or begins or
// ends with a blank; '\0', control characters and characters from 0x7F on as escapes, and a hex
// digit right after a numeric escape escaped too, so that it is not read as part of it.
QByteArray escaped(const QString &text)
{
    QByteArray r;
    bool quotes = false;
    bool escape_next_digit = false;
    for (const QChar qc : text) {
        const ushort ch = qc.unicode();
        if (ch == ';' || ch == ',' || ch == '=')
            quotes = true;
        if (escape_next_digit && ch < 0x80 && hex_digit(static_cast<char>(ch))) {
            r += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escape_next_digit = false;
        switch (ch) {
        case 0: r += "\\0"; escape_next_digit = true; break;
        case '\a': r += "\\a"; break;
        case '\b': r += "\\b"; break;
        case '\f': r += "\\f"; break;
        case '\n': r += "\\n"; break;
        case '\r': r += "\\r"; break;
        case '\t': r += "\\t"; break;
        case '\v': r += "\\v"; break;
        case '"':
        case '\\':
            r += '\\';
            r += static_cast<char>(ch);
            break;
        default:
            if (ch <= 0x1F || ch >= 0x7F) {
                r += "\\x" + QByteArray::number(ch, 16);
                escape_next_digit = true;
            } else {
                r += static_cast<char>(ch);
            }
        }
    }
    if (quotes || r.startsWith(' ') || r.endsWith(' '))
        r = '"' + r + '"';
    return r;
}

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
    return escaped(text);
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
    QByteArray value;
    bool general = true;  // keys before the first section belong to the general one
    for (const Line &l : lines_of(file)) {
        bool g;
        if (section_title(l.text, &g)) {
            general = g;
            continue;
        }
        if (general && !key.isEmpty() && key_of(l.text) == key) {
            value = value_of(l.text);
            if (value.isNull())
                value = QByteArray("");
        }
    }
    return value;
}

bool Settings_Unescape(const QByteArray &raw, QString *text)
{
    text->clear();
    bool in_quotes = false;
    for (int i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '"') {
            in_quotes = !in_quotes;
        } else if (c == ';' && !in_quotes) {
            break;
        } else if (c == ',' && !in_quotes) {
            return false;
        } else if (c == '\\') {
            if (++i >= raw.size())
                break;
            const char d = raw[i];
            if (d == 'x' || (d >= '0' && d <= '7')) {
                const bool hex = d == 'x';
                int j = hex ? i + 1 : i;
                quint32 v = 0;
                const int start = j;
                while (j < raw.size() && (hex ? hex_digit(raw[j]) : (raw[j] >= '0' && raw[j] <= '7'))) {
                    v = hex ? (v << 4) + quint32(hex_value(raw[j])) : (v << 3) + quint32(raw[j] - '0');
                    ++j;
                }
                if (j > start)
                    text->append(QChar(static_cast<ushort>(v & 0xFFFF)));
                i = j - 1;
            } else {
                text->append(QLatin1Char(escaped_char(d)));
            }
        } else {
            text->append(QLatin1Char(c));
        }
    }
    return true;
}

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

QByteArray Settings_Font_Entry(const QFont &font) { return stored_value(QVariant(font)); }

QByteArray Settings_Colour_Entry(const QColor &colour) { return stored_value(QVariant(colour)); }

QByteArray Settings_Geometry_Entry(const QByteArray &geometry)
{
    QString text = QStringLiteral("@ByteArray(");
    text += QString::fromLatin1(geometry.constData(), geometry.size());
    text += QLatin1Char(')');
    return escaped(text);
}

QByteArray Settings_With_Entries(const QByteArray &file, const Settings_Entries &entries)
{
    QList<Line> lines = lines_of(file);
    const QByteArray nl = !lines.isEmpty() && lines.first().end == "\r\n" ? QByteArray("\r\n") : QByteArray("\n");
    QVector<bool> found(entries.size(), false);
    bool general = true;
    int last_general = -1;  // the last line of the general section that is not blank
    for (int i = 0; i < lines.size(); ++i) {
        bool g;
        if (section_title(lines[i].text, &g)) {
            general = g;
            if (g)
                last_general = i;
            continue;
        }
        if (!general)
            continue;
        if (!lines[i].text.trimmed().isEmpty())
            last_general = i;
        const QByteArray key = key_of(lines[i].text);
        for (int e = 0; e < entries.size(); ++e)
            if (!key.isEmpty() && key == entries[e].first) {
                lines[i].text = entries[e].first + '=' + entries[e].second;
                found[e] = true;
            }
    }
    QList<Line> added;
    for (int e = 0; e < entries.size(); ++e)
        if (!found[e])
            added << Line{entries[e].first + '=' + entries[e].second, nl};
    if (!added.isEmpty()) {
        int at = last_general + 1;
        if (last_general < 0) {
            // No general section yet: it opens the file, before any other line.
            added.prepend(Line{"[General]", nl});
            if (!lines.isEmpty())
                added << Line{QByteArray(), nl};
            at = 0;
        } else if (lines[last_general].end.isEmpty()) {
            lines[last_general].end = nl;
        }
        for (int k = 0; k < added.size(); ++k)
            lines.insert(at + k, added[k]);
    }
    QByteArray out;
    for (const Line &l : lines)
        out += l.text + l.end;
    return out;
}

Settings_File Read_Settings_File(const QString &path)
{
    Settings_File r;
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (stat(name.constData(), &st) != 0) {
        if (errno == ENOENT) {
            r.state = Settings_File::missing;
            return r;
        }
        r.state = Settings_File::unreadable;
        r.reason = QString::fromLocal8Bit(std::strerror(errno));
        return r;
    }
    r.state = Settings_File::unreadable;
    if (S_ISDIR(st.st_mode)) {
        r.reason = QStringLiteral("an ihrer Stelle steht ein Ordner");
        return r;
    }
    if (!S_ISREG(st.st_mode)) {
        r.reason = QStringLiteral("an ihrer Stelle steht keine gewöhnliche Datei");
        return r;
    }
    if (st.st_size > SETTINGS_FILE_MAX) {
        r.reason = QStringLiteral("sie ist größer als %1 Bytes").arg(SETTINGS_FILE_MAX);
        return r;
    }
    errno = 0;
    FILE *f = WKE_Open_Regular(name.constData());
    if (!f) {
        r.reason = errno == EACCES ? QStringLiteral("keine Leseberechtigung") : QString::fromLocal8Bit(std::strerror(errno));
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

bool Write_Settings_File(const QString &path, const Settings_Entries &entries, QString *why)
{
    const Settings_File old = Read_Settings_File(path);
    if (old.state == Settings_File::unreadable) {
        *why = QStringLiteral("die Datei kann nicht gelesen werden (%1) und wird nicht ersetzt").arg(old.reason);
        return false;
    }
    const QByteArray name = QFile::encodeName(path);
    const QByteArray neu = Settings_With_Entries(old.bytes, entries);
    if (old.state == Settings_File::read && neu == old.bytes)
        return true;
    // A write-protected file is refused by the replacement itself, and the reason says so.
    errno = 0;
    if (WKE_Write_File(name.constData(), neu.constData(), static_cast<size_t>(neu.size())) != 0) {
        const int error = errno;
        *why = Codepage_Decode(WKE_Write_Error_Text(name.constData(), error).c_str(), -1);
        return false;
    }
    return true;
}
