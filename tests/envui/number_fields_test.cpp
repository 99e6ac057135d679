// Number fields with units and ranges: the range hint and clamp at the last decimal, unit
// factors applied once per pointer, int shadows rounded half away from zero, read-only states.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "envui/number_fields.h"
#include "envui/sheet_adders.h"
#include "envui/sheet_dialog.h"
#include "envui/sheet_table.h"
#include "envui/view_area.h"
#include "platform/wke_screen.h"
#include "platform/wke_sheets.h"
#include "support/message.h"

namespace {

class NumberFields : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset();
        Define_Prop_Sheet(100, 100, 700, 600, 1, 0, "Blatt", 100, 0);
        area = Create_View_Area(110, 130, 610, 430, 0, 0);
        Activate_Prop_Sheet();
        Select_Sheet_Area(area);
    }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        Reset_Message_State();
        Sheet_Tables_Reset();
        Sheet_Adders_Reset();
        Sheet_Dialogs_Reset();
        View_Areas_Reset();
        WKE_Sheets_Reset();
        WKE_Screen_Reset();
        WKE_Set_Fixed_Metric(true);
    }
    const View_Area_Item *last() const
    {
        return View_Area_Item_at(area, View_Area_Item_Count(area) - 1);
    }
    // The hints the field routes in mode 0 (the environment prints them on standard error, in
    // UTF-8).
    static std::string checked(double *v, int d, double min, double max, const char *name)
    {
        int on = 1;
        testing::internal::CaptureStderr();
        Add_Checked_Float_Field(10, 20, v, 1.0, 8, d, min, max, name, &on);
        return testing::internal::GetCapturedStderr();
    }
    int area = -1;
};

TEST_F(NumberFields, RangeHintAndClamp)
{
    double v = 12.345;
    std::string out = checked(&v, 2, 0, 10, "fck");
    EXPECT_NE(out.find("HINWEIS: fck darf den Wert 10.00 nicht \xC3\xBC" "berschreiten."),
              std::string::npos)
        << out;
    EXPECT_EQ(v, 10.0);
    // Less than half the last decimal above: no hint, clamped all the same.
    v = 10.004;
    EXPECT_EQ(checked(&v, 2, 0, 10, "fck"), "");
    EXPECT_EQ(v, 10.0);
    v = -0.5;
    out = checked(&v, 1, 0.0, 10, "fck");
    EXPECT_NE(out.find("fck darf den Wert 0.0 nicht unterschreiten"), std::string::npos) << out;
    EXPECT_EQ(v, 0.0);
    // A name with conversions is text; NaN becomes the minimum without a hint.
    v = 11;
    out = checked(&v, 0, 0, 10, "50 %s %n %d");
    EXPECT_NE(out.find("50 %s %n %d darf den Wert 10 nicht"), std::string::npos) << out;
    v = std::nan("");
    EXPECT_EQ(checked(&v, 2, 1, 10, "fck"), "");
    EXPECT_EQ(v, 1.0);
    // Without a name: clamp only.
    v = 20;
    EXPECT_EQ(checked(&v, 2, 0, 10, nullptr), "");
    EXPECT_EQ(v, 10.0);
}

TEST_F(NumberFields, UnitFactorOncePerPointer)
{
    int on = 1;
    double fck = 0.03;  // stored in kN/cm2, shown in N/mm2
    Add_Unit_Float_Field(10, 20, &fck, 1000.0, 6, 1, &on);
    Add_Unit_Float_Field(10, 40, &fck, 1000.0, 6, 1, &on);
    EXPECT_DOUBLE_EQ(fck, 30.0);
    EXPECT_EQ(last()->number, &fck);
    double one = 2.0;
    Add_Unit_Float_Field(10, 60, &one, 1.0, 6, 1, &on);
    EXPECT_EQ(one, 2.0);
}

TEST_F(NumberFields, IntShadowsRoundHalfAwayFromZero)
{
    int on = 1;
    for (const auto &c : {std::pair<double, int>{2.5, 3}, {-2.5, -3}, {2.49, 2}, {-0.5, -1}}) {
        int n = 7;
        *Get_Int_Field_Shadow(&n) = c.first;
        Add_Int_Field(10, 20, &n, 4, &on);
        EXPECT_EQ(n, c.second) << c.first;
    }
    int r = 5;
    *Get_Int_Field_Shadow(&r) = 50;
    Add_Ranged_Int_Field(10, 20, &r, 4, 1, 12, &on);
    EXPECT_EQ(*Get_Int_Field_Shadow(&r), 12.0);
}

TEST_F(NumberFields, WidthsStatesAndNoArea)
{
    double v = 1.5;
    int on = 1, grey = 0, shown = -1;
    EXPECT_EQ(Add_Float_Field(10, 20, &v, 6, 2, &on), 8 * 6 + 15);
    EXPECT_EQ(*last()->active, 1);
    Add_Float_Field(10, 40, &v, 6, 2, &grey);
    EXPECT_EQ(*last()->active, 0);  // not editable
    const int before = View_Area_Item_Count(area);
    Add_Float_Field(10, 60, &v, 6, 2, &shown);
    EXPECT_EQ(*last()->active, 0);
    EXPECT_EQ(View_Area_Item_Count(area), before + 2);  // the grey box and the field
    EXPECT_EQ(Add_Float_Field(10, 80, &v, 0, 2, &on), 0);
    EXPECT_GT(Add_Labelled_Float_Field(10, 100, "l =", &v, 6, 2, "m", &on), 8 * 6 + 15);
    Select_Sheet_Area(-1);
    EXPECT_EQ(Add_Float_Field(10, 20, &v, 6, 2, &on), 0);
    v = 20;
    EXPECT_EQ(Add_Checked_Float_Field(10, 20, &v, 1.0, 6, 2, 0, 10, nullptr, &on), 0);
    EXPECT_EQ(v, 10.0);  // clamped also without a field
}

// The bold label box: from (x - 3, y + 5) to (x + t + 3, y - 12), t the text width + 3 for a
// text that has a width (+ 2 with style bits). Fixed metric, font 4096: 6 pixels a character,
// so "abc" is 18 wide and the box ends at 10 + 18 + 3 + 3 = 34 (36 in the heavy font).
TEST_F(NumberFields, BoldLabelBoxCoversTheLabel)
{
    int on = 1;
    struct Case {
        int font;
        const char *text;
        int right;
    } cases[] = {{4096, "abc", 34}, {0x11000, "abc", 36}, {4096, "", 13}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.font);
        Set_Sheet_Font(c.font);
        const int before = View_Area_Item_Count(area);
        Add_Bold_Label_Box(10, 20, c.text, &on);
        ASSERT_GT(View_Area_Item_Count(area), before);
        const View_Area_Item *box = View_Area_Item_at(area, before);
        ASSERT_EQ(box->type, VA_FILLED_RECT);
        EXPECT_EQ(std::min(box->x0, box->x1), 7);
        EXPECT_EQ(std::max(box->x0, box->x1), c.right);
        EXPECT_EQ(std::min(box->y0, box->y1), 8);
        EXPECT_EQ(std::max(box->y0, box->y1), 25);
    }
}

}  // namespace
