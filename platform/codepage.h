#pragma once
// The one code-page table of the program: 8-bit texts are code page 850 with the environment's
// one-byte codes for Greek letters and a few signs (0xBA alpha, 0xCA theta, 0xCB rho, 0xD2 psi,
// 0xF2 greater-or-equal, 0xF3 less-or-equal, 0xFA cube). The text converters of the widgets, the
// virtual screen and the output-list viewer all read bytes through it.

#include <QString>

#include <string>

// The Unicode character one byte stands for.
char16_t Codepage_Decode_Byte(unsigned char b);

// len bytes of text (len < 0: up to the terminating zero), every byte through Codepage_Decode_Byte.
// A null pointer gives an empty string. Fits WKE_Set_Text_Decoder.
QString Codepage_Decode(const char *bytes, int len);

// What a screen or a printed page shows for a decoded character. The byte 0x89 decodes to the
// control character U+0089 (so that it survives the round trip); the environment's fonts draw it
// as the per-mille sign, which the parameter pages and the exchange files write for strains in
// per mille. Every other character is shown as it is.
inline char16_t Codepage_Display_Char(char16_t c) { return c == 0x0089 ? char16_t(0x2030) : c; }

// The byte one Unicode character is written as: the characters with a byte of their own first
// (signs, the Greek letters), every other one through Windows-1252 to its code page 850 byte;
// a character neither has becomes '?'.
unsigned char Codepage_Encode_Char(char32_t c);

// A widget text as 8-bit text: each character through Codepage_Encode_Char, except the euro sign,
// which code page 850 has not: it is written "EUR".
std::string Codepage_Encode(const QString &text);

// The characters of text that 8-bit text cannot hold (they would be read back as another
// character, as the euro sign would come back as the code page 850 letter at its Windows byte),
// each once, in the order of their first appearance. Empty when the whole text survives.
QString Codepage_Unkept_Characters(const QString &text);

// A file-system path (bytes in the locale's encoding, UTF-8 here) as code page 850 text, for a
// message of the library that names it: each character through Codepage_Encode_Char.
std::string Codepage_Encode_Path(const char *path);
