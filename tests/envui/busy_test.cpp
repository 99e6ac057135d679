// Busy animation, progress bars and the small screen routines. The animation test is also built
// alone under ThreadSanitizer (scripts/test.sh): start and stop run many times while the main
// thread draws on the same screen.

#include <QImage>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "envui/busy.h"

namespace {

class Busy : public ::testing::Test {
protected:
    void SetUp() override
    {
        WKE_Screen_Reset();
        WKE_Sheets_Reset();
        Busy_Reset();
    }
    void TearDown() override
    {
        Busy_Reset();
        WKE_Sheets_Reset();
        WKE_Screen_Reset();
    }
};

TEST_F(Busy, AnimationStartsOnceStopsByJoinAndPutsTheScreenBack)
{
    const QImage before = WKE_Screen_Copy();
    for (int round = 0; round < 20; ++round) {
        EXPECT_EQ(Start_Busy_Animation(100 + round, 100), 1);
        EXPECT_EQ(Start_Busy_Animation(300, 300), 0);  // a second start is ignored
        EXPECT_EQ(Busy_Animation_Running(), 1);
        // The main thread draws meanwhile, beside the animation's square.
        pxFgc(WHITE_CI);
        pxRect(400, 400, 420, 420);
        pxFgc(BLACK_CI);
        pxRect(400, 400, 420, 420);
        if (round % 5 == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(120));
        Stop_Busy_Animation();
        EXPECT_EQ(Busy_Animation_Running(), 0);
    }
    // After the stop the square is what it was: only the main thread's rectangle changed.
    const QImage after = WKE_Screen_Copy();
    for (int y = 90; y < 200; y += 3)
        for (int x = 90; x < 220; x += 3)
            ASSERT_EQ(after.pixel(x, y), before.pixel(x, y)) << x << "," << y;
}

TEST_F(Busy, AnimationDrawsFramesWhileItRuns)
{
    Start_Busy_Animation(-1, 100);  // a negative coordinate centres both
    const auto start = std::chrono::steady_clock::now();
    while (Busy_Animation_Frames() < 2 && std::chrono::steady_clock::now() - start < std::chrono::seconds(5))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_GE(Busy_Animation_Frames(), 2);
    unsigned centre_changed = 0;
    {
        WKE_Screen_Lock lock;
        centre_changed = WKE_Screen_Pixel(NPIXEL_X / 2, NPIXEL_Y / 2);
    }
    Stop_Busy_Animation();
    EXPECT_NE(centre_changed, WKE_Screen_Pixel(NPIXEL_X / 2, NPIXEL_Y / 2));
    // Stop without a running animation returns at once.
    const auto t0 = std::chrono::steady_clock::now();
    Stop_Busy_Animation();
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(50));
}

TEST_F(Busy, ProgressBars)
{
    int bar_slots[6];
    for (int i = 0; i < 6; ++i) {
        bar_slots[i] = Create_Progress_Bar(100, 100 + 40 * i, 200, 0);
        EXPECT_EQ(bar_slots[i], i);
    }
    EXPECT_EQ(Create_Progress_Bar(100, 400, 200, 0), -1);  // a seventh
    Close_Progress_Bar(5);
    EXPECT_EQ(Create_Progress_Bar(100, 300, -5, 0), -1);   // negative width
    const int fill_row3 = Nearest_Color_Index(166, 202, 240);
    const int empty = Nearest_Color_Index(235, 245, 225);
    int r, g, b;
    pxQCR(fill_row3, &r, &g, &b);
    const unsigned fill_rgb = (static_cast<unsigned>(r) << 16) | (g << 8) | b;
    pxQCR(empty, &r, &g, &b);
    const unsigned empty_rgb = (static_cast<unsigned>(r) << 16) | (g << 8) | b;
    Set_Progress_Bar(0, 0.5);  // 100 pixels: row 3 of the fill is light blue up to x = 199
    EXPECT_EQ(WKE_Screen_Pixel(150, 103), fill_rgb);
    EXPECT_EQ(WKE_Screen_Pixel(250, 103), empty_rgb);
    Set_Progress_Bar(0, 7.0);  // above 1: the whole width
    EXPECT_EQ(WKE_Screen_Pixel(290, 103), fill_rgb);
    Set_Progress_Bar(0, -3.0);  // below 0: empty
    EXPECT_EQ(WKE_Screen_Pixel(150, 103), empty_rgb);
    Set_Progress_Bar(9, 0.5);  // no such slot: nothing
    for (int i = 0; i < 5; ++i)
        Close_Progress_Bar(i);
    const unsigned desktop = WKE_Screen_Pixel(1000, 700);
    EXPECT_EQ(WKE_Screen_Pixel(150, 103), desktop);
}

TEST_F(Busy, FramedBarAndScreenBoxRestoreTheScreen)
{
    pxFgc(BLACK_CI);
    pxRect(0, 0, 500, 500);
    const int s = Create_Progress_Bar(100, 100, 200, 1);
    ASSERT_EQ(s, 0);
    EXPECT_NE(WKE_Screen_Pixel(95, 95), 0u);
    Close_Progress_Bar(s);
    EXPECT_EQ(WKE_Screen_Pixel(95, 95), 0u);
    Open_Screen_Box(10, 10, 50, 50);
    EXPECT_NE(WKE_Screen_Pixel(20, 20), 0u);
    Close_Screen_Box();
    EXPECT_EQ(WKE_Screen_Pixel(20, 20), 0u);
}

TEST(PointNearSegment, ToleranceAndDegenerateSegment)
{
    Set_Pick_Tolerance(3);
    struct Case {
        int x0, y0, x1, y1, x, y, near;
    } cases[] = {
        {0, 0, 100, 0, 50, 3, 1},      // on the tolerance
        {0, 0, 100, 0, 50, 4, 0},
        {0, 0, 100, 0, 104, 0, 0},     // beyond the end by more than the tolerance
        {0, 0, 100, 100, 50, 54, 1},   // distance 4 / sqrt 2 = 2.83
        {0, 0, 100, 100, 50, 55, 0},   // 3.54
        // A segment without length is its point (the distance to it decides).
        {10, 10, 10, 10, 10, 10, 1},
        {10, 10, 10, 10, 12, 12, 1},   // 2.83
        {10, 10, 10, 10, 13, 12, 0},   // 3.61
    };
    for (const Case &c : cases)
        EXPECT_EQ(Point_Near_Segment(c.x0, c.y0, c.x1, c.y1, c.x, c.y), c.near)
            << c.x0 << "," << c.y0 << "-" << c.x1 << "," << c.y1 << " " << c.x << "," << c.y;
    EXPECT_EQ(Get_Pick_Tolerance(), 3);
}

TEST_F(Busy, ZoomTimerRubberBandAndPictureSheet)
{
    EXPECT_EQ(Set_Zoom_Animation(-5, 99), 10);
    EXPECT_EQ(Set_Zoom_Animation(2, 0), 2);
    const QImage before = WKE_Screen_Copy();
    Zoom_Rectangle(10, 10, 20, 20, 100, 100, 300, 200);
    EXPECT_EQ(WKE_Screen_Copy(), before);  // every outline is erased again under XOR

    WKEClock_Set_Fixed(1000);
    Set_Timer(0.5);
    EXPECT_EQ(Timer_Expired(), 0);
    WKEClock_Set_Fixed(1500);
    EXPECT_EQ(Timer_Expired(), 1);
    WKEClock_Set_Fixed(-1);

    M_XPOS = 50;
    M_YPOS = 60;
    M_LEFT = 1;
    WKE_Post_Move(70, 80);
    WKE_Post_Move(90, 95);
    WKE_Post_Release(91, 96, 1);
    int x = 0, y = 0;
    Drag_Rubber_Rectangle(40, 40, &x, &y);
    EXPECT_EQ(x, 91);
    EXPECT_EQ(y, 96);
    EXPECT_EQ(WKE_Screen_Copy(), before);
    // The break event ends the drag too.
    M_LEFT = 1;
    Drag_Rubber_Rectangle(40, 40, &x, &y);
    EXPECT_EQ(M_LEFT, 0);

    // Picture sheet: one button under the picture, centred; the pointer is put on it.
    EXPECT_EQ(Show_Picture_Sheet("Bild", "Glory3.bmp", -4, 10), -3);
    WKE_Post_Key(27);
    EXPECT_EQ(Show_Picture_Sheet("Bild", "Glory3.bmp", 100, 80), 100);
    EXPECT_EQ(M_XPOS, NPIXEL_X / 2 - 18 + 10);
    WKE_Script_Click(M_XPOS, M_YPOS);
    EXPECT_EQ(Show_Picture_Sheet("Bild", "Glory3.bmp", 100, 80), 1);
    EXPECT_EQ(WKE_Sheet_Count(), 0);
}

}  // namespace
