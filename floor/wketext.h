#pragma once
// Conversion between the environment's 8-bit texts (code page 850 with one-byte codes for Greek
// letters and a few signs) and the widgets' Unicode strings.

#include <QString>

// Decodes every byte of the zero-terminated text; a null pointer gives an empty string.
QString WKEText_to_QString(const char *text);

// Encodes to a newly allocated zero-terminated 8-bit text, one byte per character (the euro sign,
// which the code page lacks, as "EUR"); the caller releases it with delete[].
char *QString_to_WKEText(const QString &text);

// WKEText_to_QString(QString_to_WKEText(text)).
QString WKEText_roundtrip(const QString &text);

// The byte one Unicode character is encoded to (both stages).
unsigned char WKEText_Encode_Char(char32_t c);
// The Unicode character one byte decodes to.
char16_t WKEText_Decode_Byte(unsigned char b);
