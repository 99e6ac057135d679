#include "floor/wketext.h"

#include <QVector>
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/codepage.h"

char16_t WKEText_Decode_Byte(unsigned char b) { return Codepage_Decode_Byte(b); }

unsigned char WKEText_Encode_Char(char32_t c) { return Codepage_Encode_Char(c); }

QString WKEText_to_QString(const char *text) { return Codepage_Decode(text, -1); }

char *QString_to_WKEText(const QString &text)
{
    const std::string bytes = Codepage_Encode(text);
    const size_t n = std::min(bytes.size(), std::strlen(bytes.c_str()));  // an embedded zero ends it
    char *buffer = new char[n + 1];
    std::memcpy(buffer, bytes.data(), n);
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
