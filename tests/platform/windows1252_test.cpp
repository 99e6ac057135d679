// The one Windows-1252 decoder and encoder that the project file, the position file and the
// output lists share. Reference: the code page as Microsoft publishes it (bestfit1252.txt /
// the Unicode consortium's CP1252.TXT): 0x80 is the euro sign U+20AC, 0x8A U+0160, 0x9F U+0178,
// and 0x81, 0x8D, 0x8F, 0x90, 0x9D are undefined.

#include <gtest/gtest.h>

#include "platform/utf8_erkennung.h"

namespace {

TEST(Windows1252, EveryByteSurvivesAReadAndAWrite)
{
    QByteArray alle;
    for (int b = 1; b < 256; ++b)
        alle.append(static_cast<char>(b));
    EXPECT_EQ(Text_In_Windows1252(Text_Aus_Windows1252(alle)), alle);
}

TEST(Windows1252, PublishedCodePointsBothWays)
{
    struct Fall {
        unsigned char byte;
        char16_t zeichen;
    };
    const Fall faelle[] = {{0x80, 0x20AC}, {0x8A, 0x0160}, {0x9F, 0x0178}, {0x96, 0x2013},
                           {0xC4, 0x00C4}, {0xDF, 0x00DF}, {0x81, 0x0081}, {0x9D, 0x009D}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(int(f.byte));
        const QByteArray b(1, static_cast<char>(f.byte));
        EXPECT_EQ(Text_Aus_Windows1252(b), QString(QChar(f.zeichen)));
        EXPECT_EQ(Text_In_Windows1252(QString(QChar(f.zeichen))), b);
    }
    // A character the code page lacks.
    EXPECT_EQ(Text_In_Windows1252(QStringLiteral("\u03B1")), QByteArray("?"));
}

// A position-file line and a project-file line with the same bytes read as the same text, and a
// UTF-8 line is brought into the code page by the same table.
TEST(Windows1252, BothReadersOfUserFilesAgree)
{
    const QByteArray cp1252("Decke \x80 \x81 \xC4", 11);
    EXPECT_EQ(Text_Windows1252_Oder_UTF8(cp1252), Text_Aus_Windows1252(cp1252));
    EXPECT_EQ(Text_Als_Windows1252(QStringLiteral("Decke \u20AC \u00C4").toUtf8()), QByteArray("Decke \x80 \xC4"));
}

}  // namespace
