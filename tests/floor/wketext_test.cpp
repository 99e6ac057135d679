#include "floor/wketext.h"

#include <QTextCodec>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

namespace {

std::string encode(const QString &text)
{
    std::unique_ptr<char[]> bytes(QString_to_WKEText(text));
    return std::string(bytes.get());
}

// Bytes where the environment's own code replaces code page 850.
const std::map<int, char16_t> kEnvironmentCodes = {
    {0x0F, 0x00A4}, {0x14, 0x00B6}, {0x15, 0x00A7}, {0x86, 0x2225}, {0x87, 0x22A5},
    {0x88, 0x21D2}, {0x89, 0x0089}, {0x8C, 0x2300}, {0x9F, 0x0083}, {0xDF, 0x2022},
    {0xF7, 0x2245}, {0xF9, 0x2074}, {0xFA, 0x00B3}, {0xF2, 0x2265}, {0xF3, 0x2264},
    {0xA0, 0x0391}, {0xA1, 0x0392}, {0xA2, 0x03A7}, {0xA3, 0x0394}, {0xA4, 0x0395},
    {0xA5, 0x03A6}, {0xA6, 0x0393}, {0xA7, 0x0396}, {0xA8, 0x0399}, {0xA9, 0x0398},
    {0xAA, 0x039A}, {0xAD, 0x039D}, {0xAE, 0x039F}, {0xAF, 0x03A0}, {0xB0, 0x0398},
    {0xB1, 0x03A1}, {0xB2, 0x03A3}, {0xB3, 0x03A4}, {0xB5, 0x0396}, {0xB6, 0x03A9},
    {0xB7, 0x039E}, {0xB8, 0x03A8}, {0xB9, 0x0396}, {0xD7, 0x039B}, {0xD8, 0x039C},
    {0xD9, 0x03A5}, {0xBA, 0x03B1}, {0xBB, 0x03B2}, {0xBC, 0x03C7}, {0xBD, 0x03B4},
    {0xBE, 0x03B5}, {0xBF, 0x03C6}, {0xC0, 0x03B3}, {0xC1, 0x03B7}, {0xC2, 0x03B9},
    {0xC5, 0x03BB}, {0xC6, 0x03BC}, {0xC7, 0x03BD}, {0xC8, 0x03BF}, {0xC9, 0x03C0},
    {0xCA, 0x03B8}, {0xCB, 0x03C1}, {0xCC, 0x03C3}, {0xD0, 0x03C9}, {0xD1, 0x03BE},
    {0xD2, 0x03C8}, {0xD3, 0x03B6}, {0xD4, 0x03C5}, {0xD5, 0x03BA}, {0xD6, 0x03C4},
    {0xDA, 0x03C6}, {0xB4, 0x00A6}, {0xC3, '+'},    {0xC4, '-'},    {0xCD, '-'},
    {0xCE, '+'},    {0xDB, '_'},    {0xDC, '_'},    {0xFE, '_'},    {0xFF, ' '},
};

// Qt's own code page 850 codec is the independent reference for every other byte.
TEST(WKETextDecode, EveryByteIsCodePage850OrTheEnvironmentsCode)
{
    QTextCodec *cp850 = QTextCodec::codecForName("IBM 850");
    ASSERT_NE(cp850, nullptr);
    for (int b = 1; b < 256; ++b) {
        char byte = static_cast<char>(b);
        auto it = kEnvironmentCodes.find(b);
        // Below 0x80 the text is ASCII (Qt's codec maps three control bytes otherwise).
        char16_t expected = it != kEnvironmentCodes.end() ? it->second
                            : b < 0x80                    ? char16_t(b)
                                                          : cp850->toUnicode(&byte, 1).at(0).unicode();
        EXPECT_EQ(WKEText_Decode_Byte(static_cast<unsigned char>(b)), expected) << "byte " << b;
    }
}

// Decoding a byte and encoding the character again gives the byte back, except where the
// decoder shows a byte as a character that has a byte of its own (listed here with that byte).
TEST(WKETextRoundTrip, AllBytesSurviveExceptTheCanonicalisedOnes)
{
    const std::map<int, int> canonical = {
        {0x0F, 0xCF}, {0x14, 0xF4}, {0x15, 0xF5},             // ¤ ¶ § have code page 850 bytes
        {0x9F, '?'},                                          // U+0083 has no Windows-1252 byte
        {0xB0, 0xA9}, {0xB5, 0xA7}, {0xB9, 0xA7}, {0xDA, 0xBF}, // second codes of Θ, Ζ, φ
        {0xFC, 0xFA},                                          // ³ has the environment's own byte
        {0xB4, 0xDD}, {0xC3, '+'}, {0xC4, '-'}, {0xCD, '-'}, {0xCE, '+'},
        {0xDB, '_'}, {0xDC, '_'}, {0xFE, '_'}, {0xFF, ' '},   // box signs shown as plain signs
    };
    for (int b = 1; b < 256; ++b) {
        char text[2] = {static_cast<char>(b), 0};
        std::string back = encode(WKEText_to_QString(text));
        ASSERT_EQ(back.size(), 1u) << "byte " << b;
        auto it = canonical.find(b);
        int expected = it != canonical.end() ? it->second : b;
        EXPECT_EQ(static_cast<unsigned char>(back[0]), expected) << "byte " << b;
    }
}

TEST(WKEText, GermanLettersAndGreek)
{
    EXPECT_EQ(encode(QString::fromUtf8("äöüÄÖÜß")), "\x84\x94\x81\x8E\x99\x9A\xE1");
    EXPECT_EQ(WKEText_to_QString("\x84\x94\x81\x8E\x99\x9A\xE1"), QString::fromUtf8("äöüÄÖÜß"));
    EXPECT_EQ(WKEText_to_QString("\xE0\xBA\xCB"), QString::fromUtf8("Óαρ"));
    EXPECT_EQ(encode(QString::fromUtf8("Óαρ")), "\xE0\xBA\xCB");
    EXPECT_EQ(encode(QString::fromUtf8("°±²¼½")), "\xF8\xF1\xFD\xAC\xAB");
}

// Every Greek letter comes back as itself: the encoder writes each one to the byte that the
// decoder reads as that letter.
TEST(WKEText, EveryGreekLetterRoundTrips)
{
    for (char16_t c = 0x0391; c <= 0x03C9; ++c) {
        // Unassigned, accented capitals, final sigma; the capital Eta has no byte of its own.
        if (c == 0x03A2 || (c > 0x03A9 && c < 0x03B1) || c == 0x03C2 || c == 0x0397)
            continue;
        QString letter(QChar(static_cast<ushort>(c)));
        EXPECT_EQ(WKEText_roundtrip(letter), letter) << "U+" << std::hex << int(c);
    }
    EXPECT_EQ(encode(QString::fromUtf8("ΒΧΔ")), "\xA1\xA2\xA3");
    EXPECT_EQ(encode(QString::fromUtf8("Η")), "?");
}

TEST(WKEText, SignsAgreeInBothDirections)
{
    EXPECT_EQ(encode(QString::fromUtf8("≥≤")), "\xF2\xF3");
    EXPECT_EQ(WKEText_to_QString("\xF2\xF3"), QString::fromUtf8("≥≤"));
    EXPECT_EQ(WKEText_roundtrip(QString::fromUtf8("⌀ ∥ ⊥ ⇒ ≅ ⁴ ³ •")),
              QString::fromUtf8("⌀ ∥ ⊥ ⇒ ≅ ⁴ ³ •"));
}

TEST(WKEText, TypographicSignsBecomePlain)
{
    EXPECT_EQ(encode(QString::fromUtf8("\u201Ca\u201D \u2018b\u2019 \u2013 \u2014 \u00A0 \u2026")),
              "\"a\" `b' - _   _");
    // The euro sign has no byte in code page 850: its Windows byte 0x80 showed as the letter C
    // cedilla ("5 \x80 Farbe" read "5 Ç Farbe"); it is written as the three letters it stands for.
    EXPECT_EQ(encode(QString::fromUtf8("5 € Farbe")), "5 EUR Farbe");
    EXPECT_EQ(WKEText_roundtrip(QString::fromUtf8("€")), QStringLiteral("EUR"));
    EXPECT_EQ(encode(QString::fromUtf8("·")), "\xDF");
    EXPECT_EQ(encode(QString::fromUtf8("中")), "?");
    EXPECT_EQ(encode(QString::fromUtf8("a\U0001F600b")), "a?b");  // one sign per character
}

TEST(WKEText, NullAndEmpty)
{
    EXPECT_TRUE(WKEText_to_QString(nullptr).isEmpty());
    EXPECT_EQ(encode(QString()), "");
    EXPECT_EQ(encode(QStringLiteral("")), "");
}

// ë is 0x89 in code page 850, which the environment reads as the control character U+0089.
TEST(WKEText, SmallEDiaeresisDoesNotSurvive)
{
    EXPECT_EQ(encode(QString::fromUtf8("ë")), "\x89");
    EXPECT_EQ(WKEText_roundtrip(QString::fromUtf8("ë")), QString(QChar(0x89)));
}

}  // namespace
