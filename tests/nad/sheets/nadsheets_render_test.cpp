// Renders the selection sheet, the warning and the EN 1995 sheet with the committed pictures (kept
// as PNG files by the screenshot tool, for looking at by hand), and checks that the pictures the
// sheets draw are the generator's and lie under the fields.

#include "nadsheets_util.h"

#include "nad/sheets/nadsheet_ec0.h"
#include "nad/sheets/nadsheet_ec2.h"
#include "nad/sheets/nadsheet_ec3.h"
#include "nad/sheets/nadsheet_ec5.h"
#include "nad/sheets/nadsheet_ec69.h"
#include "platform/wke_env.h"

#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include "screenshot_util.h"

namespace {

std::string g_png;
int g_saved = 0;

void save_when_open()
{
    if (WKE_Sheet_Count() > 0 && !g_png.empty()) {
        screenshots::Keep_Screen(g_png);
        ++g_saved;
        g_png.clear();
    }
}

class NadRender : public nadsheettest::Sheets {
protected:
    void SetUp() override
    {
        Sheets::SetUp();
        // The shipped sets and pictures of the repository.
        setenv("DATA", DECK61_SOURCE_DIR "/data", 1);
        WKE_Env_Reset();
        WKE_Set_Fixed_Metric(false);
        WKE_Set_Sheet_Observer(save_when_open);
    }
    void TearDown() override
    {
        WKE_Set_Sheet_Observer(nullptr);
        Sheets::TearDown();
    }
};

TEST_F(NadRender, SelectionSheetAndWarning)
{
    g_saved = 0;
    g_png = "nad_warning.png";
    Set_NAD_by_Name("Atlantis");
    EXPECT_EQ(g_saved, 1);
    g_png = "nad_selection.png";
    NAD_Selection_Sheet();
    EXPECT_EQ(g_saved, 2);
    EXPECT_EQ(WKE_Picture_Warnings(), 0);
}

TEST_F(NadRender, EC5SheetOverItsPictures)
{
    NAD_EC5_Parameters rec{};
    Init_NAD_EC5(&rec);
    rec.national_annex = 1;
    for (int n : {100, 73}) {
        register_program(n);
        for (int page = 0; page < (n == 100 ? 3 : 2); ++page) {
            Define_Prop_Sheet(0, 0, 1023, 767, 1, 0, "EN 1995", 1000, 0);
            const int a = Create_View_Area(10, 30, 440, 760, 0, 1);
            Activate_Prop_Sheet();
            NAD_EC5_Sheet(a, &rec, 1);
            Scrollable_View_Areas[a].scroll_y = 700 * page;
            Update_View_Area(a);
            const std::string path = "nad_ec5_" + std::to_string(n) + "_" + std::to_string(page) + ".png";
            screenshots::Keep_Screen(path);
            Delete_View_Area(a);
            Undefine_Prop_Sheet();
        }
    }
    EXPECT_EQ(WKE_Picture_Warnings(), 0);
}

TEST_F(NadRender, EC3EC6EC9Sheets)
{
    NAD_EC3_Parameters ec3{};
    Init_NAD_EC3(&ec3);
    NAD_EC6_Parameters ec6{};
    Init_NAD_EC6(&ec6);
    NAD_EC9_Parameters ec9{};
    Init_NAD_EC9(&ec9);
    register_program(100);  // no masks, all rules off: EC6 with its accidental rows
    Set_NAD_Show_All_Rules(1);
    NAD_EC3_Sheet_Reset();
    Define_Prop_Sheet(0, 0, 1023, 767, 1, 0, "EN 1993, EN 1996, EN 1999", 1000, 0);
    const int a = Create_View_Area(10, 30, 410, 760, 0, 1);
    const int b = Create_View_Area(420, 30, 820, 250, 0, 0);
    const int c = Create_View_Area(420, 260, 820, 760, 0, 0);
    Activate_Prop_Sheet();
    NAD_EC3_Sheet(a, &ec3, 1);
    // Every EN 1993 group open, so that the Greek symbols of 6.3.2 and 5.1 show.
    for (int i = 0; i < View_Area_Item_Count(a); ++i) {
        const View_Area_Item *it = View_Area_Item_at(a, i);
        if (it->type == VA_CHECK_BOX && it->value && it->text.compare(0, 3, "EN ") == 0)
            *it->value = 1;
    }
    NAD_EC3_Sheet(a, &ec3, 1);
    NAD_EC6_Sheet(b, &ec6, 1);
    NAD_EC9_Sheet(c, &ec9, 0);
    Set_NAD_Show_All_Rules(0);
    screenshots::Keep_Screen("nad_ec3_ec6_ec9.png");
    // The rest of the EN 1993 sheet: EN 1993-1-8 to EN 1993-6.
    Scrollable_View_Areas[a].scroll_y = 700;
    Update_View_Area(a);
    screenshots::Keep_Screen("nad_ec3_page2.png");
    Undefine_Prop_Sheet();
}

TEST_F(NadRender, EC0SheetOverItsTablePictures)
{
    NAD_EC0_Parameters ec0{};
    Init_NAD_EC0(&ec0);
    NAD_EC0_Sheet_Reset();
    // Pages of the sheet, each built into an area whose scroll origin lies 700 pixels further.
    for (int page = 0; page < 7; ++page) {
        Define_Prop_Sheet(0, 0, 1023, 767, 1, 0, "EN 1990", 1000, 0);
        const int a = Create_View_Area(10, 30, 560, 760, 0, 1);
        Activate_Prop_Sheet();
        NAD_EC0_Sheet(a, &ec0, 1);
        Scrollable_View_Areas[a].scroll_y = 700 * page;
        Update_View_Area(a);
        const std::string path = "nad_ec0_" + std::to_string(page) + ".png";
        screenshots::Keep_Screen(path);
        Delete_View_Area(a);
        Undefine_Prop_Sheet();
    }
    EXPECT_EQ(WKE_Picture_Warnings(), 0);
}

// The EN 1992 sheet with every entry and group open, in pages of 700 pixels; the function
// pictures are the committed ones at the sizes the sheet places them.
TEST_F(NadRender, EC2SheetWithItsFunctionPictures)
{
    NAD_EC2_Parameters ec2{};
    Init_NAD_EC2(&ec2);
    register_program(50);
    Set_NAD_Show_All_Rules(1);
    NAD_EC2_Sheet_Reset();
    for (int page = 0; page < 7; ++page) {
        Define_Prop_Sheet(0, 0, 1023, 767, 1, 0, "EN 1992", 1000, 0);
        const int a = Create_View_Area(10, 30, 410, 760, 0, 1);
        Activate_Prop_Sheet();
        NAD_EC2_Sheet(a, &ec2, 1);
        for (int i = 0; i < View_Area_Item_Count(a); ++i) {
            const View_Area_Item *it = View_Area_Item_at(a, i);
            if (it->type == VA_CHECK_BOX)
                *it->value = 1;
        }
        NAD_EC2_Sheet(a, &ec2, 1);
        Scrollable_View_Areas[a].scroll_y = 700 * page;
        Update_View_Area(a);
        const std::string path = "nad_ec2_" + std::to_string(page) + ".png";
        screenshots::Keep_Screen(path);
        Delete_View_Area(a);
        Undefine_Prop_Sheet();
    }
    Set_NAD_Show_All_Rules(0);
    EXPECT_EQ(WKE_Picture_Warnings(), 0);
    for (int i = 0; i < NAD_EC2_PICTURE_COUNT; ++i) {
        const NAD_EC2_Picture *pic = NAD_EC2_Picture_at(i);
        std::string name = pic->file + 4;  // after "NAD\"
        const QImage image(QString::fromUtf8(DECK61_SOURCE_DIR "/data/NAD/") + QString::fromStdString(name));
        EXPECT_EQ(image.width(), NAD_EC2_PICTURE_WIDTH) << name;
        EXPECT_EQ(image.height(), pic->height) << name;
    }
}

// The committed pictures have the sizes the sheets cut from them (the generator's output).
TEST_F(NadRender, CommittedPicturesHaveTheSheetsSizes)
{
    struct Case {
        const char *file;
        int min_w, min_h;
    } cases[] = {
        {"EC5MorvaNads.bmp", 376, 940 + 109}, {"EuroFlags.bmp", 25, 19 * 20},
        {"Buttons.bmp", 200, 598 + 41},       {"NAD-Kbws.bmp", 519, 1500},
        {"NAD_bridge_str_b.bmp", 381, 375},   {"NAD_bridge_ausser.bmp", 381, 400},
        {"NAD_bridge_erdbeben.bmp", 381, 400}, {"NAD_bridge_gebrauch.bmp", 381, 375},
        {"NAD_bridge_str_psi.bmp", 381, 400}, {"NAD_bridge_fuss_psi.bmp", 381, 241},
        {"NAD_bridge_bahn_psi.bmp", 381, 864},
    };
    for (const Case &c : cases) {
        const QImage image(QString::fromUtf8(DECK61_SOURCE_DIR "/data/NAD/") + c.file);
        EXPECT_FALSE(image.isNull()) << c.file;
        EXPECT_GE(image.width(), c.min_w) << c.file;
        EXPECT_GE(image.height(), c.min_h) << c.file;
    }
}

}  // namespace
