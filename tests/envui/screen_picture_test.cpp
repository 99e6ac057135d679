// Renders a sketch of everything the raster routines draw into a PNG of the virtual screen
// (build/.../envui_screen.png), to be looked at; the test itself checks a few pixels.

#include <QImage>
#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

#include "envui/raster.h"
#include "envui/window_library.h"
#include "screenshot_util.h"

namespace {

int rx(float u) { return static_cast<int>(560 + u * 80); }
int ry(float u) { return static_cast<int>(560 - u * 80); }
float mx(int p) { return (p - 560) / 80.0f; }
float my(int p) { return (560 - p) / 80.0f; }

TEST(ScreenPicture, SketchOfTheRasterRoutines)
{
    setenv("DATA", DECK61_SOURCE_DIR "/data", 1);
    WKE_Env_Reset();
    WKE_Screen_Reset();
    Raster_Drawing_Reset();

    pxFgc(WHITE_CI);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);

    // A beam of 4.5 m on two supports, metres to pixels 100:1, y upwards.
    Set_World_Transform(-0.5, 3.4, 0, 100, -100);
    pxFgc(Nearest_RGB_Color(129, 157, 186));
    Fill_World_Bar(0, 2, 4.5, 2, 0.3, nullptr);
    pxFgc(BLACK_CI);
    Set_World_Line_Width(2);
    Draw_World_Rect(0, 1.85, 4.5, 2.15);
    Set_World_Line_Width(1);
    for (double x : {0.0, 4.5}) {
        const double xs[3] = {x, x - 0.15, x + 0.15}, ys[3] = {1.85, 1.6, 1.6};
        Fill_World_Polygon(3, xs, ys);
    }
    // Loads as arrows, a dimension of the span and of a part with a half centimetre.
    pxFgc(12);
    for (int i = 0; i <= 6; ++i)
        Draw_World_Arrow(0.75 * i, 2.8, 0.75 * i, 2.17, 0.15, 0.1, 1);
    Draw_World_Line(0, 2.8, 4.5, 2.8);
    pxFgc(BLACK_CI);
    Draw_Dimension(2, 0, 1.4, 4.5, 1.4, 10);
    Draw_Dimension(2, 0, 1.0, 1.245, 1.0, 10);
    Draw_Dimension(2, 4.8, 1.85, 4.8, 2.15, 10);  // vertical, 0.3 m
    Pop_RFont(4096 | 0x10000);
    Draw_World_Text_Heavy(0, 3.1, "Einfeldtr\x84ger, q = 2.5 kN/m", 4100);
    Push_RFont();
    Draw_World_Text_Right(4.5, 0.6, "Durchbiegung w = 3.2 mm \xF2 l/300", 4096);
    Draw_Axis_Cross(-0.3, 0.6, "x", "z", 60, 60, 0, 100);

    // Patterns, a dashed circle, a fat dot, texts in every font and direction.
    Set_World_Transform(0, 0, 0, 1, 1);
    pxFgc(Nearest_RGB_Color(168, 137, 57));
    Set_Dot_Fill_Pattern();
    pxRect(620, 40, 700, 110);
    Set_Wave_Fill_Pattern();
    pxRect(710, 40, 790, 110);
    Set_Line_Fill_Pattern();
    pxRect(800, 40, 880, 110);
    pxSFA(0);
    pxFgc(9);
    Set_World_Line_Style(1);
    Set_World_Line_Width(2);
    Draw_World_Circle(950, 75, 35);
    Set_World_Line_Style(0);
    Set_World_Line_Width(9);
    Draw_World_Dot(950, 75);
    Set_World_Line_Width(1);
    pxFgc(BLACK_CI);
    int y = 150;
    for (int font : {0, 4096, 4097, 4098, 4099, 4100, 4101, 4102}) {
        char text[64];
        std::snprintf(text, sizeof text, "Schrift %d: Gro\xE1" "e \x84\x94\x81 0.70 m/s\xFD", font);
        Draw_Colored_Text(620, y, text, font, font == 4100 ? 4 : BLACK_CI);
        y += 20;
    }
    pxFgc(2);
    pxBTxt(940, 150, 960, 330, "aufw\x84rts", -1, 256 + 210);
    pxBTxt(970, 150, 990, 330, "abw\x84rts", -1, 1024 + 210);
    Fill_Text_Field(620, 340, 12, 14);
    Draw_Text_Field(620, 340, "Textfeld", 0, 1);

    // Pictures from data/, one with its transparent colour, one missing.
    pxDrawPartialTransparentDIB("Anima2.bmp", 1 + 85 * 3, 1, 84, 84, 40, 400, 123, 483, 0, 0, 255, 255, 0);
    pxDrawPartialTransparentDIB("animsandclock.bmp", 31 * 5, 0, -1, -1, 140, 410, 171, 471, 201, -1, 192, 192, 192);
    pxDrawTransparentDIB("Glory3.bmp", 190, 410, 261, 517, 201, -1, 255, 251, 240);
    pxDrawTransparentDIB("but_hinweise_reaktivieren.bmp", 280, 420, 491, 440, 201, -1, 255, 251, 240);
    pxDrawDIB("nicht\\vorhanden.bmp", 280, 460, 380, 520);

    // XOR frame and a saved, overdrawn and restored rectangle.
    pxFgc(1);
    pxSBop(3);
    pxRect(40, 540, 240, 600);
    pxSBop(0);
    Save_Screen_Rectangle(40, 540, 240, 600);
    pxFgc(4);
    pxRect(40, 540, 240, 600);
    Restore_Screen_Rectangle();

    // Rulers round a plot of a sine in model units.
    const int band = Nearest_RGB_Color(237, 228, 203), ticks = Nearest_RGB_Color(168, 137, 57);
    Set_Lineal_Type(15);
    Set_Lineal_Color(band, ticks, 4);
    Set_Lineal_Viewport(17, 560, 400, 1000, 720);
    Set_Lineal_Transform(rx, ry, mx, my);
    Draw_Lineal();
    pxView(560, 400, 1000, 720);
    pxFgc(4);
    for (int i = 0; i < 440; ++i)
        pxLine(560 + i, ry(std::sin(i / 40.0f) * 1.5f), 561 + i, ry(std::sin((i + 1) / 40.0f) * 1.5f));
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);

    // The screen written as a picture file holds the whole screen.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath(QStringLiteral("screen.png")).toStdString();
    EXPECT_EQ(WKE_Screen_Save_PNG(path.c_str()), 0);
    const QImage saved(QString::fromStdString(path));
    EXPECT_EQ(saved.size(), QSize(1024, 768));
    screenshots::Keep_Screen("envui_screen.png");
    EXPECT_EQ(WKE_Screen_Pixel(500, 700), 0xFFFFFFu);
    EXPECT_EQ(WKE_Picture_Warnings(), 1);  // the missing picture only
    unsetenv("DATA");
    WKE_Env_Reset();
    WKE_Screen_Reset();
    Raster_Drawing_Reset();
}

}  // namespace
