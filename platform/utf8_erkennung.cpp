#include "platform/utf8_erkennung.h"

#include <QVector>


namespace {

// Bytes 0x80 to 0x9F; 0 marks a byte that Windows passes through as U+0080 + n.
constexpr char16_t kCp1252C1[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char cp1252_byte(uint c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if ((kCp1252C1[i] == 0 && c == uint(0x80 + i)) || (kCp1252C1[i] != 0 && c == kCp1252C1[i]))
            return static_cast<char>(0x80 + i);
    return '?';
}

// The length of the well-formed UTF-8 sequence starting at bytes[i]; 0 when there is none.
// *abgebrochen is set when the sequence is well-formed as far as it goes but the bytes end first.
int folge(const QByteArray &bytes, int i, bool *abgebrochen)
{
    const auto b = [&](int k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char c = b(i);
    int laenge;
    unsigned char min2 = 0x80, max2 = 0xBF;  // range of the second byte
    if (c < 0x80)
        return 1;
    if (c >= 0xC2 && c <= 0xDF)
        laenge = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        laenge = 3;
        if (c == 0xE0)
            min2 = 0xA0;  // overlong
        if (c == 0xED)
            max2 = 0x9F;  // surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        laenge = 4;
        if (c == 0xF0)
            min2 = 0x90;  // overlong
        if (c == 0xF4)
            max2 = 0x8F;  // above U+10FFFF
    } else
        return 0;
    for (int k = 1; k < laenge; ++k) {
        if (i + k >= bytes.size()) {
            *abgebrochen = true;
            return 0;
        }
        const unsigned char lo = k == 1 ? min2 : 0x80, hi = k == 1 ? max2 : 0xBF;
        if (b(i + k) < lo || b(i + k) > hi)
            return 0;
    }
    return laenge;
}

// The bytes without a sequence that a cut broke off at their end.
QByteArray ohne_abgebrochene_folge(const QByteArray &bytes)
{
    for (int i = 0; i < bytes.size();) {
        bool abgebrochen = false;
        const int n = folge(bytes, i, &abgebrochen);
        if (n == 0)
            return abgebrochen ? bytes.left(i) : bytes;
        i += n;
    }
    return bytes;
}

}  // namespace

bool Text_Ist_UTF8(const QByteArray &bytes, bool cut)
{
    bool nicht_ascii = false;
    for (int i = 0; i < bytes.size();) {
        bool abgebrochen = false;
        const int n = folge(bytes, i, &abgebrochen);
        if (n == 0)
            return cut && abgebrochen && nicht_ascii;
        nicht_ascii = nicht_ascii || n > 1;
        i += n;
    }
    return nicht_ascii;
}

QString Text_Windows1252_Oder_UTF8(const QByteArray &bytes, bool cut)
{
    if (Text_Ist_UTF8(bytes, cut))
        return QString::fromUtf8(ohne_abgebrochene_folge(bytes));
    return Text_Aus_Windows1252(bytes);
}

QByteArray Text_Als_Windows1252(const QByteArray &bytes, bool cut)
{
    if (!Text_Ist_UTF8(bytes, cut))
        return bytes;
    return Text_In_Windows1252(QString::fromUtf8(ohne_abgebrochene_folge(bytes)));
}

QString Text_Aus_Windows1252(const QByteArray &bytes)
{
    QString s;
    s.reserve(bytes.size());
    for (char ch : bytes) {
        const unsigned char b = static_cast<unsigned char>(ch);
        if (b >= 0x80 && b < 0xA0 && kCp1252C1[b - 0x80] != 0)
            s.append(QChar(kCp1252C1[b - 0x80]));
        else
            s.append(QChar(static_cast<char16_t>(b)));
    }
    return s;
}

QByteArray Text_In_Windows1252(const QString &text)
{
    QByteArray bytes;
    for (uint c : text.toUcs4())
        bytes.append(cp1252_byte(c));
    return bytes;
}

QString Windows1252_Unkept_Characters(const QString &text)
{
    QVector<uint> unkept;
    for (const uint c : text.toUcs4())
        if (cp1252_byte(c) == '?' && c != '?' && !unkept.contains(c))
            unkept.append(c);
    return QString::fromUcs4(unkept.constData(), unkept.size());
}
