// The virtual screen of the window library: pixel probes of drawing, clipping, XOR, saved
// rectangles, pictures, palette and text metrics, and bad input of every kind.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/codepage.h"
#include "platform/wke_env.h"
#include "platform/wke_screen.h"
#include "platform/wke_screen_internal.h"

namespace {

class Screen : public ::testing::Test {
protected:
    void SetUp() override { WKE_Screen_Reset(); }
    void TearDown() override
    {
        WKE_Screen_Reset();
        unsetenv("DATA");
        WKE_Env_Reset();
    }

    // A picture under a temporary DATA directory.
    void make_data() { setenv("DATA", data.path().toLocal8Bit().constData(), 1); }
    QTemporaryDir data;
};

unsigned rgb(int r, int g, int b) { return (unsigned(r) << 16) | (unsigned(g) << 8) | unsigned(b); }

// Pixels that differ between two pictures of the screen.
int differing(const QImage &a, const QImage &b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += (a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF);
    return n;
}

// Some of everything the library draws.
void draw_mixture(int shift)
{
    pxFgc(Nearest_RGB_Color(200, 30, 60));
    pxRect(40 + shift, 40, 260, 180);
    pxLine(-5000, 10, 5000, 700);
    pxTkLn(10, 300, 600, 350, 7);
    const int xs[5] = {100, 400, 350, 120, 90}, ys[5] = {100, 120, 400, 380, 250};
    pxFill(5, xs, ys);
    pxFgc(WHITE_CI);
    Pop_RFont(4096);
    pxText(120, 150, "Schwingungsnachweis", -1);
    Push_RFont();
    pxChH(20);
    pxOrnt(M_PI / 2, 0);
    pxGBTt(500, 300, 500, 300, "Gro\xE1", -1, 210);
    pxDot(7, 7);
}

TEST_F(Screen, XorDrawnTwiceRestoresTheScreen)
{
    draw_mixture(0);
    const QImage before = WKE_Screen_Copy();
    pxSBop(3);
    draw_mixture(13);
    EXPECT_GT(differing(before, WKE_Screen_Copy()), 1000);
    draw_mixture(13);
    pxSBop(0);
    EXPECT_EQ(differing(before, WKE_Screen_Copy()), 0);
}

TEST_F(Screen, SavedRectangleComesBackPixelForPixel)
{
    draw_mixture(0);
    const QImage before = WKE_Screen_Copy();
    const int size = pxQSvR(50, 60, 450, 390);
    EXPECT_EQ(size, 20 + 401 * 331 * 4);
    std::vector<unsigned char> buffer(static_cast<size_t>(size));
    pxSvRc(450, 390, 50, 60, buffer.data());  // corners in any order
    pxFgc(BLACK_CI);
    pxRect(0, 0, 1023, 767);
    pxStRc(buffer.data());
    const QImage after = WKE_Screen_Copy();
    EXPECT_EQ(after.copy(50, 60, 401, 331), before.copy(50, 60, 401, 331));
    EXPECT_EQ(WKE_Screen_Pixel(49, 60), 0u);

    // The library's own stack: the inner rectangle first.
    pxFgc(WHITE_CI);
    pxRect(0, 0, 1023, 767);
    const QImage white = WKE_Screen_Copy();
    Save_Screen_Rectangle(-100, -100, 2000, 2000);  // cut at the screen
    pxFgc(2);
    pxRect(10, 10, 100, 100);
    Save_Screen_Rectangle(0, 0, 50, 50);
    pxFgc(4);
    pxRect(0, 0, 1023, 767);
    Restore_Screen_Rectangle();
    EXPECT_EQ(WKE_Screen_Pixel(20, 20), rgb(0, 128, 0));
    EXPECT_EQ(WKE_Screen_Pixel(60, 60), rgb(128, 0, 0));
    Restore_Screen_Rectangle();
    EXPECT_EQ(WKE_Screen_Copy(), white);
    Restore_Screen_Rectangle();  // nothing left: no effect
}

// The stack of saved rectangles is as deep as the saved mouse positions: full-screen saves
// without restores (10 000 of them aborted) keep 64; each save beyond them restores nothing,
// and the first save still comes back last.
TEST_F(Screen, SavedRectanglesAreKeptToABoundedDepth)
{
    pxFgc(WHITE_CI);
    pxRect(0, 0, 1023, 767);
    const QImage white = WKE_Screen_Copy();
    Save_Screen_Rectangle(0, 0, 1023, 767);
    pxFgc(2);
    pxRect(0, 0, 1023, 767);
    for (int k = 1; k < 100; ++k)
        Save_Screen_Rectangle(0, 0, 1023, 767);
    EXPECT_EQ(wke_screen::S().saved.size(), wke_screen::kMaxSavedRectangles);
    pxFgc(4);
    pxRect(0, 0, 1023, 767);
    for (int k = 1; k < 100; ++k)
        Restore_Screen_Rectangle();
    EXPECT_EQ(WKE_Screen_Pixel(10, 10), rgb(0, 128, 0));  // the saves after the first, colour 2
    Restore_Screen_Rectangle();
    EXPECT_EQ(WKE_Screen_Copy(), white);
}

TEST_F(Screen, ClippingKeepsEveryPixelOutsideTheViewport)
{
    pxFgc(Nearest_RGB_Color(10, 20, 30));
    pxRect(0, 0, 1023, 767);
    const QImage before = WKE_Screen_Copy();
    pxView(300, 200, 100, 150);  // corners in any order
    int x0, y0, x1, y1;
    pxQVwp(&x0, &y0, &x1, &y1);
    EXPECT_EQ(x0, 100);
    EXPECT_EQ(y1, 200);
    draw_mixture(0);
    pxFgc(3);
    pxBgc(4);
    pxCls();
    pxFgc(5);
    pxLine(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    pxTkLn(INT_MIN, 175, INT_MAX, 175, 9);
    const int xs[3] = {INT_MIN, INT_MAX, 0}, ys[3] = {INT_MIN, 0, INT_MAX};
    pxFill(3, xs, ys);
    const QImage after = WKE_Screen_Copy();
    int inside = 0;
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x) {
            const bool in = x >= 100 && x <= 300 && y >= 150 && y <= 200;
            if (!in)
                ASSERT_EQ(after.pixel(x, y), before.pixel(x, y)) << x << "," << y;
            else
                inside += after.pixel(x, y) != before.pixel(x, y);
        }
    EXPECT_GT(inside, 5000);
    // The diagonal crosses the viewport at x = y.
    EXPECT_EQ(WKE_Screen_Pixel(170, 170), rgb(128, 0, 128));
}

TEST_F(Screen, PaletteGivesDistinctIndicesUntilFull)
{
    // 0..16 are fixed; black and white are found there.
    EXPECT_EQ(Nearest_RGB_Color(0, 0, 0), BLACK_CI);
    EXPECT_EQ(Nearest_RGB_Color(255, 255, 255), WHITE_CI);
    EXPECT_EQ(Nearest_RGB_Color(300, -4, 999), Nearest_RGB_Color(255, 0, 255));  // clamped
    std::set<int> seen;
    for (int i = 0; i < 239; ++i) {
        const int index = Nearest_RGB_Color(i, 1, 2);
        EXPECT_TRUE(seen.insert(index).second) << i;
        int r, g, b;
        pxQCR(index, &r, &g, &b);
        EXPECT_EQ(r, i);
        EXPECT_EQ(g, 1);
        EXPECT_EQ(b, 2);
    }
    EXPECT_EQ(*seen.begin(), 17);
    EXPECT_EQ(*seen.rbegin(), 255);
    // Full: the nearest entry, here (238, 1, 2) for (250, 0, 0) against (255, 0, 0) = index 12?
    // (250, 0, 0) is 5 from red (12) and 12.2 from (238, 1, 2): red wins.
    EXPECT_EQ(Nearest_RGB_Color(250, 0, 0), 12);
    EXPECT_EQ(Nearest_RGB_Color(238, 3, 2), Nearest_RGB_Color(238, 1, 2));
    EXPECT_EQ(Nearest_RGB_Color(100, 1, 2), 17 + 100);  // still exact
    int r, g, b;
    pxQCR(-1, &r, &g, &b);
    EXPECT_EQ(rgb(r, g, b), rgb(212, 208, 200));
    pxQCR(-10000, &r, &g, &b);
    EXPECT_EQ(rgb(r, g, b), 0u);
    pxFgc(9);
    pxFgc(-10000);  // unknown: the colour stays
    EXPECT_EQ(pxQFgc(), 9);
}

TEST_F(Screen, FixedMetricGivesExactExtents)
{
    WKE_Set_Fixed_Metric(true);
    struct Case {
        int font;
        const char *text;
        int left, top, right, bottom;
    };
    const Case cases[] = {
        {0, "abcd", 0, -10, 29, 3},     {0, "", 0, -10, 0, 3},        {4096, "abcd", 0, -12, 24, 3},
        {4098, "ab", 0, -10, 10, 3},    {4100 | 0x30000, "x", 0, -14, 7, 3}, {4102, "Gr\x94\xE1" "e", 0, -11, 25, 3},
    };
    for (const Case &c : cases) {
        Pop_RFont(c.font);
        int box[4];
        pxQTxX(c.text, -1, box);
        EXPECT_EQ(box[0], c.left) << c.font;
        EXPECT_EQ(box[1], c.top) << c.font;
        EXPECT_EQ(box[2], c.right) << c.font;
        EXPECT_EQ(box[3], c.bottom) << c.font;
        Push_RFont();
    }
    Pop_RFont(0);
    EXPECT_EQ(RFONT_WIDTH + RFONT_SPACE, 8);
    EXPECT_EQ(RFONT_HEIGHT, 13);
    Push_RFont();
    EXPECT_EQ(Get_RFont(), 4096);
    EXPECT_EQ(RFONT_HEIGHT, 15);
    pxSFnt(4098 | 0x20000);
    EXPECT_EQ(Get_RFont(), 4098);
    EXPECT_EQ(RFONT_HEIGHT, 13);
    Set_RFont(4096);
    // Graphic text: 0.6 h factor per character plus spacing between them.
    pxChH(12);
    pxExpF(0.7);
    pxSpac(0.1);
    int box[4];
    pxQGTX("2.00", -1, box);
    EXPECT_EQ(box[2] - box[0], 24);  // 4 * 5.04 + 3 * 1.2 = 23.76
    pxQGTX("2.00", 2, box);
    EXPECT_EQ(box[2] - box[0], 11);  // 2 * 5.04 + 1.2 = 11.28
}

TEST_F(Screen, RealFontWidthGrowsWithEveryCharacter)
{
    ASSERT_FALSE(WKE_Fixed_Metric());
    const std::string text = "Schwingungsnachweis nach DIN EN 1995-1-1, 7.3: a = 0.70 m/s\xFD il.|";
    for (int font : {4096, 4098, 4100, 0}) {
        Pop_RFont(font);
        int previous = -1;
        for (size_t n = 0; n <= text.size(); ++n) {
            int box[4];
            pxQTxX(text.c_str(), static_cast<int>(n), box);
            EXPECT_GT(box[2] - box[0], previous) << font << " at " << n;
            previous = box[2] - box[0];
        }
        EXPECT_GT(RFONT_HEIGHT, 8);
        Push_RFont();
    }
    // The smaller font is narrower.
    int normal[4], small[4];
    Pop_RFont(4096);
    pxQTxX(text.c_str(), -1, normal);
    Set_RFont(4098);
    pxQTxX(text.c_str(), -1, small);
    EXPECT_LT(small[2], normal[2]);
}

// The screen draws 8-bit texts through the program's code page without anyone installing a
// decoder: the byte 0xF2 is greater-or-equal and 0xCB rho, not the box and line signs of plain
// code page 850. Compared by pixels with the same font drawing the Unicode characters.
QImage draw_two_bytes(int font, QString (*decoder)(const char *, int), const char *bytes)
{
    WKE_Screen_Reset();
    WKE_Set_Text_Decoder(decoder);
    pxFgc(WHITE_CI);
    pxRect(0, 0, 1023, 767);
    pxFgc(BLACK_CI);
    Pop_RFont(font);
    pxText(100, 100, bytes, 2);
    pxChH(24);
    pxGBTt(100, 200, 400, 260, bytes, 2, 210);
    return WKE_Screen_Copy();
}

TEST_F(Screen, SheetTextsShowTheProgramsSignsAndGreekLetters)
{
    QString (*unicode)(const char *, int) = [](const char *, int) { return QString::fromUtf8("\u2265\u03C1"); };
    QString (*plain_850)(const char *, int) = [](const char *, int) { return QString::fromUtf8("\u2017\u2566"); };
    for (int font : {4096, 4100, 0}) {
        const QImage wanted = draw_two_bytes(font, unicode, "ab");
        const QImage old = draw_two_bytes(font, plain_850, "ab");
        const QImage drawn = draw_two_bytes(font, nullptr, "\xF2\xCB");
        EXPECT_EQ(differing(drawn, wanted), 0) << font;
        EXPECT_GT(differing(drawn, old), 0) << font;  // the check can tell the two apart
    }
    WKE_Set_Text_Decoder(nullptr);
    EXPECT_EQ(WKE_Decode_Text("\xBA\xCA\xD2\xF2\xF3", -1), QString::fromUtf8("\u03B1\u03B8\u03C8\u2265\u2264"));
    // The strain unit of the parameter pages: 0x89 is drawn as the per-mille sign, also when
    // the program's own decoder (which keeps 0x89 as a control character) is installed.
    EXPECT_EQ(WKE_Decode_Text("2.0 \x89", -1), QString::fromUtf8("2.0 \u2030"));
    WKE_Set_Text_Decoder(Codepage_Decode);
    EXPECT_EQ(WKE_Decode_Text("\x89", -1), QString::fromUtf8("\u2030"));
    WKE_Set_Text_Decoder(nullptr);
    for (int font : {4096, 0}) {
        QString (*per_mille)(const char *, int) = [](const char *, int) { return QString::fromUtf8("\u2030\u2030"); };
        EXPECT_EQ(differing(draw_two_bytes(font, nullptr, "\x89\x89"), draw_two_bytes(font, per_mille, "ab")), 0) << font;
    }
    WKE_Set_Text_Decoder(nullptr);
}

TEST_F(Screen, TextIsDrawnOnTheBaselineAndAligned)
{
    pxFgc(WHITE_CI);
    pxRect(0, 0, 1023, 767);
    pxFgc(BLACK_CI);
    Pop_RFont(4096);
    pxText(100, 100, "HHHH", -1);
    // Ink above the baseline, none below it for capitals.
    int above = 0, below = 0;
    for (int x = 100; x < 140; ++x) {
        above += WKE_Screen_Pixel(x, 95) == 0;
        below += WKE_Screen_Pixel(x, 102) == 0;
    }
    EXPECT_GT(above, 3);
    EXPECT_EQ(below, 0);
    // Right aligned in a box: the ink ends at the box's right edge.
    pxBTxt(300, 300, 500, 330, "HH", -1, 204);
    int last = -1;
    for (int x = 300; x <= 520; ++x)
        for (int y = 300; y <= 330; ++y)
            if (WKE_Screen_Pixel(x, y) == 0)
                last = x;
    EXPECT_GE(last, 490);
    EXPECT_LE(last, 500);
    // Upwards: taller than wide.
    pxBTxt(600, 300, 640, 500, "HHHHHH", -1, 256 + 209);
    int minx = 9999, maxx = -1, miny = 9999, maxy = -1;
    for (int x = 590; x < 660; ++x)
        for (int y = 290; y < 510; ++y)
            if (WKE_Screen_Pixel(x, y) == 0) {
                minx = std::min(minx, x);
                maxx = std::max(maxx, x);
                miny = std::min(miny, y);
                maxy = std::max(maxy, y);
            }
    EXPECT_GT(maxy - miny, 2 * (maxx - minx));
}

TEST_F(Screen, LinePatternsAndFillPatterns)
{
    pxFgc(WHITE_CI);
    pxRect(0, 0, 1023, 767);
    pxFgc(BLACK_CI);
    pxSULn(0xAAAAAAAAu);
    pxLine(0, 10, 31, 10);
    for (int x = 0; x < 32; ++x)
        EXPECT_EQ(WKE_Screen_Pixel(x, 10) == 0, x % 2 == 0) << x;
    pxSLn(0);
    const int dots[16] = {0x5555, 0, 0x5555, 0, 0x5555, 0, 0x5555, 0, 0x5555, 0, 0x5555, 0, 0x5555, 0, 0x5555, 0};
    pxSUFA(dots);
    pxRect(32, 32, 47, 47);
    int drawn = 0;
    for (int y = 32; y < 48; ++y)
        for (int x = 32; x < 48; ++x) {
            const bool ink = WKE_Screen_Pixel(x, y) == 0;
            drawn += ink;
            EXPECT_EQ(ink, y % 2 == 0 && x % 2 == 1) << x << "," << y;
        }
    EXPECT_EQ(drawn, 64);
    pxSFA(0);
    pxRect(100, 100, 101, 101);
    EXPECT_EQ(WKE_Screen_Pixel(100, 101), 0u);
}

TEST_F(Screen, MasksAndTreeViewImages)
{
    pxFgc(WHITE_CI);
    pxRect(0, 0, 1023, 767);
    pxFgc(12);
    const unsigned char bits[4] = {0x80, 0x01, 0x00, 0xFF};  // 2 rows of 16 pixels
    pxMask(10, 10, 25, 11, bits, 2);
    EXPECT_EQ(WKE_Screen_Pixel(10, 10), rgb(255, 0, 0));
    EXPECT_EQ(WKE_Screen_Pixel(25, 10), rgb(255, 0, 0));
    EXPECT_EQ(WKE_Screen_Pixel(11, 10), rgb(255, 255, 255));
    EXPECT_EQ(WKE_Screen_Pixel(18, 11), rgb(255, 0, 0));
    // A wider rectangle than the rows hold reads no further than the row.
    pxMask(10, 20, 400, 20, bits, 1);
    EXPECT_EQ(WKE_Screen_Pixel(10, 20), rgb(255, 0, 0));

    const unsigned char layer0[2] = {0xF0, 0x00};
    const unsigned char layer1[2] = {0x0F, 0x00};
    const Button_Raster layers[2] = {{8, 2, 0, layer0}, {8, 2, 0, layer1}};
    const int colours[2] = {2, 9};
    const TreeView_Image image{2, colours, 0, layers};
    Draw_TreeViewImage(&image, 104, 51, BLACK_CI);
    EXPECT_EQ(WKE_Screen_Pixel(100, 50), rgb(0, 128, 0));
    EXPECT_EQ(WKE_Screen_Pixel(107, 51), rgb(0, 0, 255));
    const TreeView_Image plain{1, nullptr, 0, layers};
    Draw_TreeViewImage(&plain, 204, 51, 13);
    EXPECT_EQ(WKE_Screen_Pixel(200, 50), rgb(255, 0, 255));
    Draw_TreeViewImage(nullptr, 1, 1, 1);
}

// Writes a 24-bit BMP: a 6 x 4 picture, key colour (255, 0, 255) in the left half.
void write_picture(const QString &path)
{
    QImage p(6, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            p.setPixel(x, y, x < 3 ? qRgb(255, 0, 255) : qRgb(0, 10 * x, 40 * y));
    ASSERT_TRUE(p.save(path, "BMP"));
}

TEST_F(Screen, TransparentBlitKeepsTheCoveredPixels)
{
    make_data();
    QDir(data.path()).mkpath(QStringLiteral("NAD"));
    write_picture(data.path() + QStringLiteral("/NAD/Flags.BMP"));
    pxFgc(2);
    pxRect(0, 0, 1023, 767);
    pxDrawTransparentDIB("nad\\flags.bmp", 100, 100, 200, 200, 201, -1, 255, 0, 255);
    for (int x = 100; x < 103; ++x)
        EXPECT_EQ(WKE_Screen_Pixel(x, 101), rgb(0, 128, 0)) << x;  // key colour: screen kept
    EXPECT_EQ(WKE_Screen_Pixel(104, 102), rgb(0, 40, 80));
    EXPECT_EQ(WKE_Screen_Pixel(106, 100), rgb(0, 128, 0));  // beyond the picture
    // Without a key every pixel is drawn; centred placement; a partial source rectangle.
    pxDrawTransparentDIB("NAD/FLAGS.bmp", 300, 300, 309, 309, 210, -1, -1, -1, -1);
    EXPECT_EQ(WKE_Screen_Pixel(302, 303), rgb(255, 0, 255));  // (309 - 300 + 1 - 6) / 2 = 2
    EXPECT_EQ(WKE_Screen_Pixel(301, 303), rgb(0, 128, 0));
    pxDrawPartialTransparentDIB("NAD\\Flags.bmp", 4, 1, -1, 2, 400, 400, 500, 500, 0, 0, 255, 0, 255);
    EXPECT_EQ(WKE_Screen_Pixel(400, 400), rgb(0, 40, 40));
    EXPECT_EQ(WKE_Screen_Pixel(401, 401), rgb(0, 50, 80));
    EXPECT_EQ(WKE_Screen_Pixel(402, 400), rgb(0, 128, 0));
    EXPECT_EQ(WKE_Screen_Pixel(400, 402), rgb(0, 128, 0));
    // The target rectangle cuts the picture.
    pxDrawDIB("nad/flags.bmp", 600, 600, 603, 601);
    EXPECT_EQ(WKE_Screen_Pixel(603, 600), rgb(0, 30, 0));
    EXPECT_EQ(WKE_Screen_Pixel(604, 600), rgb(0, 128, 0));
    EXPECT_EQ(WKE_Screen_Pixel(603, 602), rgb(0, 128, 0));
    int w = 0, h = 0;
    EXPECT_EQ(WKE_Picture_Size("Nad\\Flags.Bmp", &w, &h), 1);
    EXPECT_EQ(w, 6);
    EXPECT_EQ(h, 4);
    EXPECT_EQ(WKE_Picture_Warnings(), 0);
}

TEST_F(Screen, MissingOrDamagedPictureDrawsAPlaceholderAndWarnsOnce)
{
    make_data();
    QFile bad(data.path() + QStringLiteral("/Broken.bmp"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("BM\x10\x00\x00\x00garbage that is no picture");
    bad.close();
    pxFgc(WHITE_CI);
    pxRect(0, 0, 1023, 767);
    pxDrawTransparentDIB("Nirgends.bmp", 10, 10, 50, 40, 201, -1, -1, -1, -1);
    pxDrawTransparentDIB("Nirgends.bmp", 10, 10, 50, 40, 201, -1, -1, -1, -1);
    EXPECT_EQ(WKE_Picture_Warnings(), 1);
    EXPECT_EQ(WKE_Screen_Pixel(10, 10), 0u);  // frame
    EXPECT_EQ(WKE_Screen_Pixel(50, 25), 0u);
    EXPECT_EQ(WKE_Screen_Pixel(40, 14), rgb(255, 255, 255));
    pxDrawPartialTransparentDIB("broken.BMP", 0, 0, 5, 5, 100, 100, 140, 140, 201, -1, 1, 2, 3);
    EXPECT_EQ(WKE_Picture_Warnings(), 2);
    EXPECT_EQ(WKE_Screen_Pixel(120, 120), 0u);  // the cross
    pxDrawDIB(nullptr, -100000, -100000, 100000, 100000);  // placeholder cut at the screen
    pxDrawDIB("", 5, 5, 1, 1);
    EXPECT_EQ(WKE_Picture_Warnings(), 3);
    int w = 7, h = 7;
    EXPECT_EQ(WKE_Picture_Size("Nirgends.bmp", &w, &h), 0);
    EXPECT_EQ(w, 0);
}

TEST_F(Screen, BadInputNeverWritesOutsideOrCrashes)
{
    pxFgc(WHITE_CI);
    pxRect(0, 0, 1023, 767);
    // null and overlong texts, unknown fonts, huge coordinates, negative sizes
    std::string huge(100000, 'x');
    pxText(10, 10, nullptr, 5);
    pxText(10, 10, huge.c_str(), -1);
    pxText(10, 10, huge.c_str(), INT_MAX);
    pxText(INT_MAX, INT_MIN, "x", -1);
    pxBTxt(INT_MIN, INT_MIN, INT_MAX, INT_MAX, huge.c_str(), 99999, 228 + 512);
    pxBTxt(5, 5, 1, 1, "abc", -7, 0x7FFFFFFF);
    Pop_RFont(-1);
    Pop_RFont(0x12345);
    pxText(20, 20, "unknown font", -1);
    for (int i = 0; i < 100; ++i)
        Pop_RFont(4098);  // the stack is bounded
    for (int i = 0; i < 200; ++i)
        Push_RFont();
    EXPECT_EQ(Get_RFont(), 4096);
    pxChH(1e300);
    pxChH(-5);
    pxExpF(std::nan(""));
    pxOrnt(1e308, 0);
    pxGBTt(INT_MIN, 0, INT_MAX, 0, "g", -1, 210);
    pxChH(800);
    pxGBTt(0, 0, 0, 0, huge.c_str(), -1, 210);
    int box[4];
    pxQTxX(nullptr, -1, box);
    EXPECT_EQ(box[2], 0);
    pxQTxX("a", -1, nullptr);
    pxQGTX(nullptr, 3, box);
    EXPECT_EQ(box[2], 0);
    pxRect(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    pxRect(2000, 2000, 3000, 3000);
    pxLine(INT_MIN, 0, INT_MIN, INT_MAX);
    pxTkLn(0, 0, 10, 10, INT_MAX);
    pxTkLn(0, 0, 10, 10, -5);
    pxFill(2, nullptr, nullptr);
    pxFill(-3, nullptr, nullptr);
    pxMask(0, 0, 10, 10, nullptr, 2);
    pxView(5000, 5000, 6000, 6000);  // wholly outside: nothing is drawn at all
    const QImage before = WKE_Screen_Copy();
    pxRect(0, 0, 1023, 767);
    pxText(10, 10, "x", -1);
    pxCls();
    EXPECT_EQ(WKE_Screen_Copy(), before);
    pxView(0, 0, 1023, 767);
    EXPECT_EQ(pxQSvR(5000, 5000, 6000, 6000), 20);
    const unsigned char garbage[64] = {1, 2, 3};
    pxStRc(garbage);  // not a saved rectangle: ignored
    pxStRc(nullptr);
    pxSvRc(0, 0, 10, 10, nullptr);
    EXPECT_EQ(WKE_Screen_Pixel(-1, 5), 0u);
    EXPECT_EQ(WKE_Screen_Pixel(5, 768), 0u);
}

TEST_F(Screen, TraceRecordsEachCall)
{
    WKE_Trace_Enable(true);
    pxFgc(3);
    pxLine(1, 2, 3, 4);
    pxText(5, 6, "ab", 2);
    const int xs[3] = {0, 1, 2}, ys[3] = {3, 4, 5};
    pxFill(3, xs, ys);
    pxOrnt(0.5, 0);
    const std::vector<std::string> expected = {"pxFgc 3", "pxLine 1 2 3 4", "pxText 5 6 \"ab\" 2",
                                               "pxFill 3 0 3 1 4 2 5", "pxOrnt 0.5 0"};
    EXPECT_EQ(WKE_Trace(), expected);
    WKE_Trace_Enable(false);
    pxDot(1, 1);
    EXPECT_EQ(WKE_Trace().size(), expected.size());
}

TEST_F(Screen, BufferModeAndFlushReachThePresenter)
{
    static int flushes = 0;
    flushes = 0;
    WKE_Set_Flush_Handler([] { ++flushes; });
    const int old = pxBuff(-1);
    EXPECT_EQ(old, 0);
    pxRect(0, 0, 5, 5);
    EXPECT_EQ(flushes, 0);
    EXPECT_EQ(pxBuff(old), -1);
    EXPECT_EQ(flushes, 1);
    pxFlsh();
    EXPECT_EQ(flushes, 2);
}

TEST_F(Screen, AWorkerThreadDrawsBesideTheMainThread)
{
    // The busy animation's worker restores and draws its square while the main thread draws
    // elsewhere; the mutex keeps every call whole (run under the sanitizers).
    std::vector<unsigned char> square(static_cast<size_t>(pxQSvR(800, 600, 883, 683)));
    pxSvRc(800, 600, 883, 683, square.data());
    std::thread worker([&square] {
        for (int k = 0; k < 200; ++k) {
            pxStRc(square.data());
            pxFgc(k % 2 ? 12 : 9);
            pxRect(800 + k % 40, 600, 840 + k % 40, 640);
        }
    });
    for (int i = 0; i < 200; ++i) {
        pxFgc(2);
        pxLine(0, i, 500, i);
        Pop_RFont(4096);
        pxText(10, 300, "Hauptfaden", -1);
        Push_RFont();
    }
    worker.join();
    EXPECT_EQ(WKE_Screen_Pixel(250, 100), rgb(0, 128, 0));
    const unsigned last = WKE_Screen_Pixel(860, 620);
    EXPECT_TRUE(last == rgb(255, 0, 0) || last == rgb(0, 0, 255));
}

TEST_F(Screen, ScreenSizeIsSetAndBounded)
{
    WKE_Screen_Init(1920, 1080);
    EXPECT_EQ(NPIXEL_X, 1920);
    EXPECT_EQ(NPIXEL_Y, 1080);
    int x0, y0, x1, y1;
    pxQVwp(&x0, &y0, &x1, &y1);
    EXPECT_EQ(x1, 1919);
    EXPECT_EQ(y1, 1079);
    EXPECT_EQ(WKE_Screen_Pixel(1919, 1079), rgb(212, 208, 200));  // cleared to the desktop colour
    WKE_Screen_Init(-5, 1000000);
    EXPECT_EQ(NPIXEL_X, 16);
    EXPECT_EQ(NPIXEL_Y, 8192);
    WKE_Screen_Reset();
    EXPECT_EQ(NPIXEL_X, 1024);
    EXPECT_EQ(NPIXEL_Y, 768);
}

// A caller switching between its own size and the default one, drawing on each: every switch
// gives a screen of the size asked for, cleared to the desktop colour whatever was drawn on a
// screen of that size before, and a copy handed out keeps what it showed through every switch.
TEST_F(Screen, SwitchingSizesClearsEachScreenAndLeavesHandedOutCopies)
{
    const unsigned desktop = rgb(212, 208, 200);
    QImage copies[2];
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        for (const QSize size : {QSize(480, 360), QSize(1024, 768)}) {
            if (size == QSize(1024, 768))
                WKE_Screen_Reset();
            else
                WKE_Screen_Init(size.width(), size.height());
            EXPECT_EQ(NPIXEL_X, size.width());
            EXPECT_EQ(NPIXEL_Y, size.height());
            const QImage fresh = WKE_Screen_Copy();
            ASSERT_EQ(fresh.size(), size);
            for (const QPoint p : {QPoint(0, 0), QPoint(100, 100), QPoint(size.width() - 1, size.height() - 1)})
                EXPECT_EQ(fresh.pixel(p) & 0xFFFFFF, desktop) << p.x() << ", " << p.y();
            pxFgc(BLACK_CI);
            pxRect(0, 0, 200, 200);
            EXPECT_EQ(WKE_Screen_Pixel(100, 100), 0u);
            copies[size.width() == 480] = WKE_Screen_Copy();
        }
    }
    for (const QImage &c : copies)
        EXPECT_EQ(c.pixel(100, 100) & 0xFFFFFF, 0u);
    EXPECT_EQ(copies[1].size(), QSize(480, 360));
}

int ruler_x(float u) { return static_cast<int>(100 + u * 10); }
int ruler_y(float u) { return static_cast<int>(100 + u * 10); }
float model_x(int p) { return (p - 100) / 10.0f; }
float model_y(int p) { return (p - 100) / 10.0f; }

TEST_F(Screen, RulersDrawTheirBandsAroundTheViewport)
{
    pxFgc(WHITE_CI);
    pxRect(0, 0, 1023, 767);
    const int band = Nearest_RGB_Color(237, 228, 203), ticks = Nearest_RGB_Color(168, 137, 57);
    Set_Lineal_Type(15);
    Set_Lineal_Color(band, ticks, 4);
    Set_Lineal_Viewport(17, 100, 100, 600, 400);
    Set_Lineal_Transform(ruler_x, ruler_y, model_x, model_y);
    Draw_Lineal();
    // Band colour above the viewport, a major tick at model 0 (x = 100) and 10 (x = 200).
    EXPECT_EQ(WKE_Screen_Pixel(150, 85), rgb(237, 228, 203));
    EXPECT_EQ(WKE_Screen_Pixel(200, 98), rgb(168, 137, 57));
    EXPECT_EQ(WKE_Screen_Pixel(615, 255), rgb(237, 228, 203));
    EXPECT_EQ(WKE_Screen_Pixel(300, 300), rgb(255, 255, 255));  // inside untouched
}

}  // namespace
