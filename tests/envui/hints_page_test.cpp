// The hints page for 0, 1, 2 and 4 hints switched off, and the reactivation at the next build.

#include <gtest/gtest.h>

#include <string>

#include "envui/hints_page.h"
#include "envui/sheet_adders.h"
#include "envui/sheet_drawing.h"
#include "envui/view_area.h"
#include "platform/wke_screen.h"
#include "platform/wke_sheets.h"

namespace {

class HintsPage : public ::testing::Test {
protected:
    int area = -1;
    void SetUp() override
    {
        WKE_Screen_Reset();
        WKE_Sheets_Reset();
        View_Areas_Reset();
        Sheet_Adders_Reset();
        Sheet_Drawing_Reset();
        WKE_Set_Fixed_Metric(true);
        *Hints_Reactivate_Request() = 0;
        Define_Prop_Sheet(100, 100, 700, 600, 1, 0, "Einstellungen", 100, 0);
        area = Create_View_Area(110, 130, 610, 430, 0, 0);
        Activate_Prop_Sheet();
    }
    void TearDown() override
    {
        Sheet_Adders_Reset();
        View_Areas_Reset();
        WKE_Sheets_Reset();
        WKE_Screen_Reset();
        WKE_Set_Fixed_Metric(false);
    }
    const View_Area_Item *Item_with(const std::string &text)
    {
        for (int i = 0; i < View_Area_Item_Count(area); ++i) {
            const View_Area_Item *it = View_Area_Item_at(area, i);
            if (it->text == text || (it->has_text2 && it->text2 == text))
                return it;
        }
        return nullptr;
    }
};

TEST_F(HintsPage, CountsWordsAndButton)
{
    struct Case {
        int switches[4];
        const char *verb;
        const char *word;
        const char *comment;
        int active;
    } cases[] = {
        {{1, 1, 1, 1}, "ist", "keiner", "0 Hinweise wieder aktivieren", 0},
        {{1, 0, 1, 1}, "ist", "einer", "1 Hinweis wieder aktivieren", 1},
        {{0, 1, 0, 1}, "sind", "zwei", "2 Hinweise wieder aktivieren", 1},
        {{0, 0, 0, 0}, "sind", "vier", "4 Hinweise wieder aktivieren", 1},
    };
    for (Case &c : cases) {
        Clear_View_Area(area);
        Hints_Settings_Page(area, c.switches, 500);
        const std::string first =
            std::string("Von insgesamt vier m\x94glichen Programmhinweisen ") + c.verb;
        const View_Area_Item *line = Item_with(first);
        ASSERT_NE(line, nullptr) << c.verb;
        EXPECT_EQ(line->y0, 50);
        const View_Area_Item *word = Item_with(c.word);
        ASSERT_NE(word, nullptr) << c.word;
        EXPECT_EQ(word->colour, Nearest_Color_Index(0, 95, 0));
        const View_Area_Item *button = Item_with(c.comment);
        ASSERT_NE(button, nullptr) << c.comment;
        ASSERT_NE(button->active, nullptr);
        EXPECT_EQ(*button->active, c.active) << c.comment;
        EXPECT_NE(Item_with("Programmhinweise"), nullptr);
        EXPECT_NE(Item_with("f\x81hren."), nullptr);
    }
}

TEST_F(HintsPage, ButtonSwitchesAllOnAtTheNextBuild)
{
    int switches[4] = {0, 1, 0, 0};
    Hints_Settings_Page(area, switches, 500);
    *Hints_Reactivate_Request() = 1;  // what the button stores when clicked
    Clear_View_Area(area);
    Hints_Settings_Page(area, switches, 500);
    for (int s : switches)
        EXPECT_EQ(s, 1);
    EXPECT_EQ(*Hints_Reactivate_Request(), 0);
    EXPECT_NE(Item_with("0 Hinweise wieder aktivieren"), nullptr);
}

}  // namespace
