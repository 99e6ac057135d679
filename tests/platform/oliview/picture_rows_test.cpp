// A picture is drawn only from rows its file gave: a picture read short, in any format, is named
// as not drawn with the reason; a picture that is whole is drawn, whichever way its rows run.

#include <QBuffer>
#include <QByteArray>
#include <QElapsedTimer>
#include <QImage>
#include <cstdint>
#include <map>
#include <zlib.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/oliview/olv_layout.h"
#include "platform/oliview/olv_picture.h"
#include "platform/oliview/olv_reader.h"
#include "byte_mutation_scan.h"

namespace picture_rows_test {

QByteArray Saved(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format)) << format;
    return bytes;
}

QImage Read(const QByteArray &bytes, QSize target, std::string *why)
{
    return Olv_Picture_Read(reinterpret_cast<const unsigned char *>(bytes.constData()), size_t(bytes.size()), target,
                            why);
}

void Put32(QByteArray &b, int at, std::uint32_t v)
{
    for (int k = 0; k < 4; ++k)
        b[at + k] = char((v >> (8 * k)) & 0xFF);
}

// The headers of a BMP with a 40-byte information header; the pixels follow at offset.
QByteArray Bmp_Header(int width, int height, int bits, int compression, int colours)
{
    QByteArray b(54 + 4 * colours, '\0');
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 10, std::uint32_t(54 + 4 * colours));
    Put32(b, 14, 40);
    Put32(b, 18, std::uint32_t(width));
    Put32(b, 22, std::uint32_t(height));
    b[26] = 1;
    b[28] = char(bits);
    Put32(b, 30, std::uint32_t(compression));
    Put32(b, 46, std::uint32_t(colours));
    for (int k = 0; k < colours; ++k)  // grey ramp
        b[54 + 4 * k] = b[55 + 4 * k] = b[56 + 4 * k] = char(k * 255 / std::max(1, colours - 1));
    Put32(b, 2, std::uint32_t(b.size()));
    return b;
}

// A 4 x 4 run-length coded BMP of 8 bits, a run of 4 pixels and a line end per row, then the
// end mark.
QByteArray Rle8_Bmp()
{
    QByteArray b = Bmp_Header(4, 4, 8, 1, 2);
    for (int y = 0; y < 4; ++y)
        b.append("\x04\x01\x00\x00", 4);
    b.append("\x00\x01", 2);
    Put32(b, 2, std::uint32_t(b.size()));
    return b;
}

// The smallest GIF: one white pixel, its data and the end mark.
QByteArray One_Pixel_Gif()
{
    static const unsigned char gif[] = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xFF, 0xFF, 0xFF,
                                        0, 0, 0, 0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 0x01, 0, 0x3B};
    return QByteArray(reinterpret_cast<const char *>(gif), sizeof gif);
}

QImage Coloured(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, 90));
    return image;
}

// Each picture whole is read; cut, or claiming rows its data does not hold, it is refused with
// the reason. Qt's BMP reader handed back a picture of 600 x 400 from 100 rows (the rest whatever
// the memory held), and a black box of 8 000 x 7 999 from a file of 118 bytes; Qt's JPEG reader
// grey rows after a cut.
TEST(PictureRows, APictureIsReadOnlyWhenItsFileGivesEveryRow)
{
    const QImage picture = Coloured(600, 400);
    const QByteArray bmp = Saved(picture, "BMP");
    const QByteArray png = Saved(picture, "PNG");
    const QByteArray jpeg = Saved(picture, "JPG");
    QByteArray claims_8000 = Bmp_Header(8000, 7999, 24, 0, 0);
    claims_8000.append(QByteArray(64, '\0'));
    ASSERT_EQ(claims_8000.size(), 118);
    const QByteArray rle = Rle8_Bmp();
    const QByteArray gif = One_Pixel_Gif();
    // The first row's run cut to 2 of its 4 pixels, or the row skipped by a move one row down:
    // pixels the file does not give.
    QByteArray rle_short_row = rle, rle_moved = rle;
    rle_short_row[62] = '\x02';
    rle_moved.replace(62, 4, QByteArray("\x00\x02\x00\x01", 4));
    struct Case {
        const char *what;
        QByteArray bytes;
        const char *why;  // empty: read
    } cases[] = {
        {"BMP whole", bmp, ""},
        {"BMP, 100 of 400 rows", bmp.left(54 + 100 * 1800), "BMP: Daten zu kurz (100 von 400 Zeilen)"},
        {"BMP, 118 bytes for 8000 x 7999", claims_8000, "BMP: Daten zu kurz (0 von 7999 Zeilen)"},
        {"BMP run-length coded, whole", rle, ""},
        {"BMP run-length coded, two rows and no end", rle.left(rle.size() - 10), "BMP: Daten zu kurz (2 von 4 Zeilen)"},
        {"BMP run-length coded, a row ended early", rle_short_row, "BMP: Daten zu kurz (0 von 4 Zeilen)"},
        {"BMP run-length coded, a row skipped", rle_moved, "BMP: Daten zu kurz (0 von 4 Zeilen)"},
        {"PNG whole", png, ""},
        {"PNG cut", png.left(png.size() / 2), "PNG: "},
        {"JPEG whole", jpeg, ""},
        {"JPEG cut", jpeg.left(jpeg.size() / 3), "JPEG: "},
        {"GIF whole", gif, ""},
        {"GIF without its end", gif.left(gif.size() - 1), "GIF: Daten zu kurz"},
        {"PPM, whose reader tells no short read", Saved(picture, "PPM"), "Bildformat nicht lesbar"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        std::string why;
        QElapsedTimer clock;
        clock.start();
        const QImage got = Read(k.bytes, QSize(60, 40), &why);
        EXPECT_LT(clock.elapsed(), 2000);
        if (*k.why == '\0') {
            EXPECT_FALSE(got.isNull()) << why;
        } else {
            EXPECT_TRUE(got.isNull());
            EXPECT_EQ(why.rfind(k.why, 0), 0u) << why;
        }
    }
}

// A JPEG is decoded at the fraction of its pixels that still covers the target and then
// averaged: a picture of one colour stays that colour (within the rounding of its compression).
TEST(PictureRows, AJpegReadAtAFractionKeepsItsColour)
{
    QImage plain(600, 400, QImage::Format_RGB32);
    plain.fill(qRgb(200, 100, 50));
    std::string why;
    for (QSize target : {QSize(60, 40), QSize(300, 200), QSize(600, 400)}) {
        const QImage got = Read(Saved(plain, "JPG"), target, &why);
        ASSERT_EQ(got.size(), target) << why;
        const QRgb c = got.pixel(target.width() / 2, target.height() / 2);
        EXPECT_NEAR(qRed(c), 200, 4);
        EXPECT_NEAR(qGreen(c), 100, 4);
        EXPECT_NEAR(qBlue(c), 50, 4);
    }
}

// A BMP whose rows run from the top down (a height below 0) is as valid as one from the bottom
// up: read at its size, its top row on top. It was refused as a picture without data.
TEST(PictureRows, ABmpFromTheTopDownIsDrawnTheRightWayUp)
{
    QImage picture(600, 400, QImage::Format_RGB32);
    picture.fill(qRgb(0, 0, 255));
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 600; ++x)
            picture.setPixel(x, y, qRgb(255, 0, 0));
    // The rows of a bottom-up file turned over, its height said below 0.
    const QByteArray up = Saved(picture, "BMP");
    const int offset = 54, stride = 1800;
    QByteArray down = up.left(offset);
    Put32(down, 22, std::uint32_t(-400));
    for (int row = 399; row >= 0; --row)
        down.append(up.mid(offset + row * stride, stride));
    const QSize size = Olv_Picture_Size(reinterpret_cast<const unsigned char *>(down.constData()), size_t(down.size()));
    EXPECT_EQ(size, QSize(600, 400));
    std::string why;
    const QImage got = Read(down, QSize(6, 4), &why);
    ASSERT_FALSE(got.isNull()) << why;
    EXPECT_EQ(got.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(got.pixel(5, 3), qRgb(0, 0, 255));
}

// Shrunk, a transparent pixel gives its neighbours its transparency, not its colour: red beside
// fully transparent blue is half transparent red (it was a half transparent purple).
TEST(PictureRows, ShrinkingWeighsEachColourByItsAlpha)
{
    QImage two(2, 1, QImage::Format_ARGB32);
    two.setPixel(0, 0, qRgba(255, 0, 0, 255));
    two.setPixel(1, 0, qRgba(0, 0, 255, 0));
    std::string why;
    const QImage one = Read(Saved(two, "PNG"), QSize(1, 1), &why);
    ASSERT_FALSE(one.isNull()) << why;
    EXPECT_EQ(one.pixel(0, 0), qRgba(255, 0, 0, 128));  // alpha 255 / 2 = 127.5
}

// A PNG read a row at a time is held to the budget of source pixels of every other format:
// a 1-bit picture of 10 000 x 10 000 (12.5 MB of rows) was read whole, every row, however large.
TEST(PictureRows, APngReadRowByRowHasTheSourcePixelBudget)
{
    QImage mono(10000, 10000, QImage::Format_Mono);
    mono.fill(0);
    const QByteArray png = Saved(mono, "PNG");
    mono = QImage();
    ASSERT_GT(10000.0 * 10000.0, OLV_MAX_SOURCE_PIXELS);
    std::string why;
    EXPECT_TRUE(Read(png, QSize(100, 100), &why).isNull());
    EXPECT_EQ(why, "zu viele Bildpunkte (10000 x 10000)");
}

// The codes of a plain LZW coder as a GIF writes them: the least significant bit first, the code
// width growing as its table fills, a clear code where it is full. Only the first `coded` pixels
// are coded, then the end code when `end_code`.
QByteArray Gif_Codes(const std::vector<unsigned char> &pixels, unsigned min_bits, size_t coded, bool end_code)
{
    QByteArray out;
    std::uint32_t buffer = 0;
    unsigned buffered = 0, bits = min_bits + 1;
    auto put_code = [&](unsigned code) {
        buffer |= std::uint32_t(code) << buffered;
        buffered += bits;
        for (; buffered >= 8; buffered -= 8, buffer >>= 8)
            out.append(char(buffer & 0xFF));
    };
    const unsigned clear = 1u << min_bits;
    unsigned next = clear + 2;
    std::map<std::pair<int, unsigned char>, unsigned> table;
    put_code(clear);
    int string = -1;
    for (size_t k = 0; k < coded; ++k) {
        const unsigned char c = pixels[k];
        if (string < 0) {
            string = c;
            continue;
        }
        const auto found = table.find({string, c});
        if (found != table.end()) {
            string = int(found->second);
            continue;
        }
        put_code(unsigned(string));
        if (next < 4096) {
            table[{string, c}] = next++;
            if (next > (1u << bits) && bits < 12)
                ++bits;
        } else {
            put_code(clear);
            table.clear();
            next = clear + 2;
            bits = min_bits + 1;
        }
        string = c;
    }
    if (string >= 0)
        put_code(unsigned(string));
    if (end_code)
        put_code(clear + 1);
    if (buffered > 0)
        out.append(char(buffer & 0xFF));
    return out;
}

// A GIF of one picture of w x h colour indices into a table of 2^table_bits greys, its codes in
// blocks of 255 bytes and the end mark: the block structure whole, whatever the codes hold.
QByteArray Gif(int w, int h, unsigned table_bits, unsigned min_bits, const QByteArray &codes)
{
    QByteArray b("GIF89a");
    auto put16 = [&](int v) {
        b.append(char(v & 0xFF));
        b.append(char((v >> 8) & 0xFF));
    };
    put16(w);
    put16(h);
    b.append(char(0x80 | (table_bits - 1)));
    b.append("\0\0", 2);
    const int colours = 1 << table_bits;
    for (int k = 0; k < colours; ++k)
        b.append(QByteArray(3, char(k * 255 / (colours - 1))));
    b.append(char(0x2C));
    put16(0);
    put16(0);
    put16(w);
    put16(h);
    b.append(char(0));
    b.append(char(min_bits));
    for (int at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        b.append(char(block.size()));
        b.append(block);
    }
    b.append(char(0));
    b.append(char(0x3B));
    return b;
}

// 100 x 100 pixels of 16 colours in a pattern a table fills and overflows on.
std::vector<unsigned char> Gif_Pattern()
{
    std::vector<unsigned char> pixels(100 * 100);
    std::uint32_t state = 12345;
    for (size_t k = 0; k < pixels.size(); ++k) {
        state = state * 1103515245u + 12345u;
        pixels[k] = static_cast<unsigned char>((k % 100 < 50) ? (k / 100) % 16 : (state >> 16) % 16);
    }
    return pixels;
}

// A GIF is drawn only when its codes give every pixel of its picture: Qt's reader drew a picture
// whose codes ended early within whole blocks, the pixels not coded in a colour of its own.
// The whole picture is read with the colours of its table (Qt's decoder and the coder above
// agreeing on every pixel).
TEST(PictureRows, AGifIsDrawnOnlyWhenItsCodesGiveEveryPixel)
{
    const std::vector<unsigned char> pixels = Gif_Pattern();
    std::string why;
    const QImage whole = Read(Gif(100, 100, 4, 4, Gif_Codes(pixels, 4, pixels.size(), true)), QSize(100, 100), &why);
    ASSERT_FALSE(whole.isNull()) << why;
    int wrong = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const int grey = pixels[size_t(y * 100 + x)] * 255 / 15;
            wrong += whole.pixel(x, y) != qRgb(grey, grey, grey);
        }
    EXPECT_EQ(wrong, 0);

    std::vector<unsigned char> beyond_table(16, 9);  // colour 9 of a table of 4
    // Codes of 3 bits: clear (4), pixel 0, then 7 where only 6 could follow.
    const QByteArray undefined_code("\xC4\x01", 2);
    struct Case {
        const char *what;
        QByteArray bytes;
        const char *why;
    } cases[] = {
        {"codes of 7000 pixels and the end code", Gif(100, 100, 4, 4, Gif_Codes(pixels, 4, 7000, true)),
         "GIF: Daten zu kurz (7000 von 10000 Bildpunkten)"},
        {"codes of 7000 pixels, the blocks ending", Gif(100, 100, 4, 4, Gif_Codes(pixels, 4, 7000, false)),
         "GIF: Daten zu kurz (7000 von 10000 Bildpunkten)"},
        {"no codes", Gif(100, 100, 4, 4, QByteArray()), "GIF: Daten zu kurz (0 von 10000 Bildpunkten)"},
        {"a colour beyond the table", Gif(4, 4, 2, 4, Gif_Codes(beyond_table, 4, 16, true)),
         "GIF: Farbe au\xE1" "erhalb der Farbtabelle"},
        {"a code not yet defined", Gif(4, 4, 2, 2, undefined_code), "GIF: Bilddaten besch\x84" "digt"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        why.clear();
        EXPECT_TRUE(Read(k.bytes, QSize(100, 100), &why).isNull());
        EXPECT_EQ(why, k.why);
    }
}

// A palette PNG of 4 x 4 pixels, all of colour index 5, with a palette of `entries` colours.
QByteArray Palette_Png(int entries)
{
    QImage indexed(4, 4, QImage::Format_Indexed8);
    QVector<QRgb> table;
    for (int k = 0; k < 8; ++k)
        table << qRgb(k * 30, 255 - k * 30, 7);
    indexed.setColorTable(table);
    indexed.fill(5);
    QByteArray png = Saved(indexed, "PNG");
    // The palette cut to its first entries: its length, its bytes, its check sum new.
    const int plte = png.indexOf("PLTE") - 4;
    const QByteArray kept = png.mid(plte + 8, 3 * entries);
    QByteArray chunk;
    for (int k = 3; k >= 0; --k)
        chunk.append(char((kept.size() >> (8 * k)) & 0xFF));
    chunk.append("PLTE").append(kept);
    const auto *typed = reinterpret_cast<const Bytef *>(chunk.constData()) + 4;  // from the type on
    const std::uint32_t crc = std::uint32_t(crc32(0, typed, uInt(chunk.size() - 4)));
    for (int k = 3; k >= 0; --k)
        chunk.append(char((crc >> (8 * k)) & 0xFF));
    const int old_length = 12 + 3 * 8;
    return png.left(plte) + chunk + png.mid(plte + old_length);
}

// A picture of colour indices is drawn only when each of its pixels names a colour of its table:
// a BMP of 2 colours whose pixels say colour 5 was drawn transparent, such a PNG black, colours
// the file does not give. Uncompressed and run-length coded, runs and pixels given one by one.
TEST(PictureRows, APixelOfAColourBeyondItsTableIsNoPixelOfTheFile)
{
    QByteArray bmp8 = Bmp_Header(4, 4, 8, 0, 2);
    bmp8.append(QByteArray(16, '\x05'));
    QByteArray bmp8_fine = Bmp_Header(4, 4, 8, 0, 6);
    bmp8_fine.append(QByteArray(16, '\x05'));
    QByteArray bmp4 = Bmp_Header(4, 4, 4, 0, 2);
    for (int row = 0; row < 4; ++row)
        bmp4.append("\x10\x05\0\0", 4);  // colours 1, 0, 0, 5
    QByteArray rle_run = Rle8_Bmp();
    rle_run[63] = '\x05';
    QByteArray rle_absolute = Bmp_Header(4, 4, 8, 1, 2);
    for (int y = 0; y < 4; ++y)
        rle_absolute.append(y == 2 ? QByteArray("\x00\x04\x01\x00\x05\x01\x00\x00", 8)  // 4 pixels one by one
                                   : QByteArray("\x04\x01\x00\x00", 4));
    rle_absolute.append("\x00\x01", 2);
    struct Case {
        const char *what;
        QByteArray bytes;
        bool read;
    } cases[] = {
        {"BMP of 8 bits, colour 5 of 2", bmp8, false},
        {"BMP of 8 bits, colour 5 of 6", bmp8_fine, true},
        {"BMP of 4 bits, colour 5 of 2 in the last pixel of each row", bmp4, false},
        {"BMP run-length coded, a run of colour 5 of 2", rle_run, false},
        {"BMP run-length coded, colour 5 of 2 given one by one", rle_absolute, false},
        {"BMP run-length coded, colour 1 of 2", Rle8_Bmp(), true},
        {"PNG, colour 5 of a palette of 2", Palette_Png(2), false},
        {"PNG, colour 5 of a palette of 6", Palette_Png(6), true},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        std::string why;
        const QImage got = Read(k.bytes, QSize(4, 4), &why);
        EXPECT_EQ(got.isNull(), !k.read) << why;
        if (!k.read) {
            EXPECT_NE(why.find("Farbe au\xE1" "erhalb der Farbtabelle"), std::string::npos) << why;
        }
    }
    // Read, the PNG's pixels have colour 5 of its palette.
    std::string why;
    const QImage fine = Read(Palette_Png(6), QSize(4, 4), &why);
    ASSERT_FALSE(fine.isNull()) << why;
    EXPECT_EQ(fine.pixel(3, 3), qRgb(150, 105, 7));
}

// Every byte of a small picture of each format damaged in turn: the picture is refused with a
// reason, or read at its target size; never a read beyond the bytes (the sanitizer build) or a
// picture of another size. A damaged byte in the middle of the pixels may well give other pixels.
TEST(PictureRows, ADamagedByteIsRefusedOrReadAtTheTargetSize)
{
    const QImage picture = Coloured(12, 8);
    const QByteArray pictures[] = {Saved(picture, "BMP"), Saved(picture, "PNG"), Saved(picture, "JPG"),
                                   Rle8_Bmp(),
                                   One_Pixel_Gif()};
    for (const QByteArray &sound : pictures) {
        byte_mutation::fuer_jede_starke_mutation(sound.toStdString(), [](const byte_mutation::Mutant &m) {
            std::string why;
            const QImage got = Olv_Picture_Read(reinterpret_cast<const unsigned char *>(m.text.data()), m.text.size(),
                                                QSize(4, 3), &why);
            if (got.isNull())
                EXPECT_FALSE(why.empty()) << "offset " << m.offset;
            else
                EXPECT_TRUE(got.width() <= 4 && got.height() <= 3) << "offset " << m.offset;
        });
    }
}

}  // namespace picture_rows_test
