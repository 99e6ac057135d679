#include "floor/wketext.h"

#include <QVector>

#include "platform/codepage.h"

char16_t WKEText_Decode_Byte(unsigned char b) { return Codepage_Decode_Byte(b); }

unsigned char WKEText_Encode_Char(char32_t c) { return Codepage_Encode_Char(c); }

QString WKEText_to_QString(const char *text) { return Codepage_Decode(text, -1); }

char *QString_to_WKEText(const QString &text)
{
    QVector<uint> code_points = text.toUcs4();
    char *buffer = new char[code_points.size() + 1];
    int n = 0;
    for (uint c : code_points) {
        unsigned char byte = WKEText_Encode_Char(c);
        if (byte == 0)  // an embedded zero ends the 8-bit text
            break;
        buffer[n++] = static_cast<char>(byte);
    }
    buffer[n] = '\0';
    return buffer;
}

QString WKEText_roundtrip(const QString &text)
{
    char *bytes = QString_to_WKEText(text);
    QString result = WKEText_to_QString(bytes);
    delete[] bytes;
    return result;
}
