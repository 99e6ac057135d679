// The preview of a component on the virtual screen (1024 x 768): the panel, the picture or the
// drawing, and the caption, checked on the trace and by pixel probes.

#include "output/olipreview.h"

#include <QImage>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

#include "platform/wke_rpc.h"
#include "platform/wke_screen.h"
#include "screenshot_util.h"

namespace {

class Preview : public ::testing::Test {
protected:
    QTemporaryDir dir;
    void SetUp() override
    {
        WKE_Screen_Reset();
        WKE_RPC_Reset();
        WKE_Set_Fixed_Metric(true);
        ::setenv("DATA", dir.path().toLocal8Bit().constData(), 1);
    }
    void TearDown() override
    {
        ::unsetenv("DATA");
        WKE_Set_Fixed_Metric(false);
        WKE_Trace_Enable(false);
        WKE_Screen_Reset();
    }
    bool Traced(const std::string &line)
    {
        for (const std::string &l : WKE_Trace())
            if (l == line)
                return true;
        return false;
    }
};

// A 100 x 60 picture in red is centred in (5, 40)-(1018, 762): its centre stands at the centre
// of that rectangle, (511, 401) (hand calculation: (5 + 1018) / 2, (40 + 762) / 2).
TEST_F(Preview, PictureOnThePanelWithItsCaption)
{
    QImage picture(100, 60, QImage::Format_RGB32);
    picture.fill(QColor(255, 0, 0));
    ASSERT_TRUE(picture.save(dir.filePath("balken.bmp"), "BMP"));
    WKE_Trace_Enable(true);
    Draw_Preview_Picture("BALKEN", 300, 200);
    const int green = Nearest_Color_Index(235, 245, 225);
    const int grey = Nearest_Color_Index(170, 170, 170);
    EXPECT_TRUE(Traced("pxFgc " + std::to_string(green)));
    EXPECT_TRUE(Traced("pxRect 7 42 1016 760"));
    EXPECT_TRUE(Traced("pxDrawTransparentDIB \"BALKEN.BMP\" 5 40 1018 762 210 -1 -1 -1 -1"));
    EXPECT_TRUE(Traced("pxFgc " + std::to_string(grey)));
    EXPECT_TRUE(Traced("pxText 953 758 \"BALKEN\" -1"));
    EXPECT_EQ(WKE_RPC_Warnings(), 0);
    EXPECT_EQ(WKE_Screen_Pixel(511, 401), 0xFF0000u);
    EXPECT_EQ(WKE_Screen_Pixel(20, 60), 0xEBF5E1u);     // the panel
    EXPECT_NE(WKE_Screen_Pixel(3, 3), 0xEBF5E1u);       // outside it
    screenshots::Keep_Screen("preview_picture.png");
}

TEST_F(Preview, DrawingWhenThereIsNoPicture)
{
    WKE_Trace_Enable(true);
    Draw_Preview_Picture("STUETZE", 300, 200);
    EXPECT_TRUE(Traced("Draw_RPC_File \"STUETZE.RPC\" 300 200"));
    EXPECT_EQ(WKE_RPC_Warnings(), 1);
    EXPECT_TRUE(Traced("pxText 953 758 \"STUETZE\" -1"));
    WKE_Trace_Clear();
    Draw_Preview_Picture(nullptr, 0, 0);
    Draw_Preview_Picture("", 0, 0);
    EXPECT_TRUE(WKE_Trace().empty());
}

}  // namespace
