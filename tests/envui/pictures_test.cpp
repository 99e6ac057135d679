// The toolkit's pictures in data/: found by the names the toolkit uses, at the sizes and with
// the transparent colours it draws them with.

#include <QImage>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

#include "envui/window_library.h"

namespace {

class Pictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("DATA", DECK61_SOURCE_DIR "/data", 1);
        WKE_Env_Reset();
        WKE_Screen_Reset();
    }
    void TearDown() override
    {
        unsetenv("DATA");
        WKE_Env_Reset();
        WKE_Screen_Reset();
    }
};

TEST_F(Pictures, EveryNamedPictureHasItsSize)
{
    struct Case {
        const char *name;
        int width, height;
        unsigned key;  // colour of the corner pixel: the transparent colour it is drawn with
    };
    const Case cases[] = {
        {"Anima2.bmp", 1021, 86, 0xFFFF00},          // 12 frames of 84 at 1 + 85 k
        {"animsandclock.bmp", 372, 62, 0xC0C0C0},     // 12 frames of 31
        {"SniGrImportButton.bmp", 102, 112, 0xFFFFFF},
        {"SniN7.bmp", 56, 15, 0xFFFFFF},
        {"deskbuts.bmp", 76, 288, 0xFFFBF0},
        {"textbuttonbg.bmp", 400, 40, 0},
        {"TextButtonBg_ro.bmp", 400, 40, 0},
        {"TextButtonBgInaktive.bmp", 400, 40, 0},
        {"TextButtonBgInaktive_ro.bmp", 400, 40, 0},
        {"but_hinweise_reaktivieren.bmp", 848, 21, 0xFFFBF0},
        {"UComment.bmp", 62, 66, 0xFFFBF0},
        {"Glory3.bmp", 72, 108, 0xFFFBF0},
    };
    for (const Case &c : cases) {
        int w = 0, h = 0;
        ASSERT_EQ(WKE_Picture_Size(c.name, &w, &h), 1) << c.name;
        EXPECT_EQ(w, c.width) << c.name;
        EXPECT_EQ(h, c.height) << c.name;
        if (c.key) {
            const QImage image(QString::fromStdString(WKE_Resolve_Picture(c.name)));
            EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, c.key) << c.name;
        }
    }
    EXPECT_EQ(WKE_Picture_Warnings(), 0);
}

TEST_F(Pictures, AnimationFramesShowOnTheScreen)
{
    // Each busy frame drawn as the animation draws it leaves the yellow out and shows a picture.
    for (int k = 0; k < 12; ++k) {
        pxFgc(BLACK_CI);
        pxRect(0, 0, 200, 200);
        pxDrawPartialTransparentDIB("Anima2.bmp", 1 + 85 * k, 1, 84, 84, 10, 10, 93, 93, 0, 0, 255, 255, 0);
        int changed = 0;
        for (int y = 10; y < 94; ++y)
            for (int x = 10; x < 94; ++x)
                changed += WKE_Screen_Pixel(x, y) != 0;
        EXPECT_GT(changed, 84 * 84 / 2) << k;
        EXPECT_EQ(WKE_Screen_Pixel(10, 10), 0u) << k;  // a yellow corner stays transparent
    }
}

}  // namespace
