#include "platform/wke_ini.h"

#include <QList>

namespace {

struct Line {
    QByteArray text;  // without its line end
    QByteArray end;   // "\n", "\r\n" or "" (the last line of a file without a final line end)
};

// An editor that saves as UTF-8 may put a byte-order mark first: it belongs to no line, and the
// first section title behind it is a title as any other.
const QByteArray &byte_order_mark()
{
    static const QByteArray bom("\xEF\xBB\xBF");
    return bom;
}

QList<Line> lines_of(const QByteArray &file)
{
    QList<Line> lines;
    int from = file.startsWith(byte_order_mark()) ? byte_order_mark().size() : 0;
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

bool is_general(const QByteArray &section) { return section.toLower() == "general"; }

bool same_section(const QByteArray &name, const QByteArray &section)
{
    return is_general(section) ? is_general(name) : name == section;
}

// A section title "[name]": *wanted tells whether it opens the section asked for.
bool section_title(const QByteArray &line, const QByteArray &section, bool *wanted)
{
    const QByteArray t = line.trimmed();
    if (!t.startsWith('['))
        return false;
    const int close = t.indexOf(']');
    const QByteArray name = close > 0 ? t.mid(1, close - 1).trimmed() : t.mid(1);
    *wanted = same_section(name, section);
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

}  // namespace

QByteArray Ini_Value(const QByteArray &file, const QByteArray &section, const QByteArray &key)
{
    QByteArray value;
    bool inside = is_general(section);  // keys before the first section belong to the general one
    for (const Line &l : lines_of(file)) {
        bool wanted;
        if (section_title(l.text, section, &wanted)) {
            inside = wanted;
            continue;
        }
        if (inside && !key.isEmpty() && key_of(l.text) == key) {
            value = value_of(l.text);
            if (value.isNull())
                value = QByteArray("");
        }
    }
    return value;
}

bool Ini_Unescape(const QByteArray &raw, QString *text)
{
    if (!text)
        return false;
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

// A hex digit right after a numeric escape is escaped too, so that it is not read as part of it.
QByteArray Ini_Escape(const QString &text)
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

QByteArray Ini_With_Entries(const QByteArray &file, const QByteArray &section, const Ini_Entries &entries)
{
    QList<Line> lines = lines_of(file);
    const QByteArray nl = !lines.isEmpty() && lines.first().end == "\r\n" ? QByteArray("\r\n") : QByteArray("\n");
    QVector<bool> found(entries.size(), false);
    bool inside = is_general(section);
    int last_inside = -1;  // the last line of the section that is not blank
    for (int i = 0; i < lines.size(); ++i) {
        bool wanted;
        if (section_title(lines[i].text, section, &wanted)) {
            inside = wanted;
            if (wanted)
                last_inside = i;
            continue;
        }
        if (!inside)
            continue;
        if (!lines[i].text.trimmed().isEmpty())
            last_inside = i;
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
        int at = last_inside + 1;
        const QByteArray title = '[' + (is_general(section) ? QByteArray("General") : section) + ']';
        if (last_inside < 0 && is_general(section)) {
            // No general section yet: it opens the file, before any other line.
            added.prepend(Line{title, nl});
            if (!lines.isEmpty())
                added << Line{QByteArray(), nl};
            at = 0;
        } else if (last_inside < 0) {
            // Another section that is not there yet: it is added at the end of the file.
            if (!lines.isEmpty()) {
                if (lines.last().end.isEmpty())
                    lines.last().end = nl;
                added.prepend(Line{QByteArray(), nl});
            }
            added.insert(lines.isEmpty() ? 0 : 1, Line{title, nl});
            at = lines.size();
        } else if (lines[last_inside].end.isEmpty()) {
            lines[last_inside].end = nl;
        }
        for (int k = 0; k < added.size(); ++k)
            lines.insert(at + k, added[k]);
    }
    QByteArray out;
    for (const Line &l : lines)
        out += l.text + l.end;
    if (file.startsWith(byte_order_mark()))
        out.prepend(byte_order_mark());
    return out;
}
