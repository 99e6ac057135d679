// The EN 1990 load-factor sheet: the field map over the record's 383 doubles, the hidden
// members, and the title of the bridges group.

#include "nadsheets_util.h"

#include "nad/sheets/nadsheet_ec0.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

class NadEC0Sheet : public nadsheettest::Sheets {
protected:
    void SetUp() override
    {
        Sheets::SetUp();
        NAD_EC0_Sheet_Reset();
        Init_NAD_EC0(&rec);
    }
    void TearDown() override
    {
        NAD_EC0_Sheet_Reset();
        Sheets::TearDown();
    }
    // Member number -> how many fields bind it.
    std::map<int, int> field_map(int a)
    {
        std::map<const double *, int> number;
        for (int n = 1; n <= 383; ++n)
            number[NAD_EC0_Member(&rec, n)] = n;
        std::map<int, int> m;
        for (int i = 0; i < View_Area_Item_Count(a); ++i) {
            const View_Area_Item *it = View_Area_Item_at(a, i);
            if (it->type == VA_NUMBER_FIELD) {
                EXPECT_TRUE(number.count(it->number));
                ++m[number[it->number]];
            }
        }
        return m;
    }
    std::vector<int> title_ys(int a)
    {
        std::vector<int> v;
        for (int i = 0; i < View_Area_Item_Count(a); ++i) {
            const View_Area_Item *it = View_Area_Item_at(a, i);
            if (it->type == VA_TEXT && it->text.compare(0, 13, "Faktoren f\x81r ") == 0)
                v.push_back(it->y0);
        }
        return v;
    }
    NAD_EC0_Parameters rec{};
};

// The numbering follows the declaration order: each double directly after the one before it,
// first and last of each array where the layout of the record puts them.
TEST_F(NadEC0Sheet, MemberNumbersFollowTheRecord)
{
    for (int n = 1; n < 383; ++n)
        ASSERT_EQ(NAD_EC0_Member(&rec, n) + 1, NAD_EC0_Member(&rec, n + 1)) << n;
    EXPECT_EQ(NAD_EC0_Member(&rec, 1), &rec.gamma_F_building[0][0][0]);
    EXPECT_EQ(NAD_EC0_Member(&rec, 57), &rec.psi_building[0][0]);
    EXPECT_EQ(NAD_EC0_Member(&rec, 105), &rec.gamma_F_bridge[0][0][0]);
    EXPECT_EQ(NAD_EC0_Member(&rec, 225), &rec.psi_road_bridge[0][0]);
    EXPECT_EQ(NAD_EC0_Member(&rec, 267), &rec.psi_footbridge[0][0]);
    EXPECT_EQ(NAD_EC0_Member(&rec, 288), &rec.psi_rail_bridge[0][0]);
    EXPECT_EQ(NAD_EC0_Member(&rec, 383), &rec.a_tracks[2]);
    EXPECT_EQ(NAD_EC0_Member(&rec, 0), nullptr);
    EXPECT_EQ(NAD_EC0_Member(&rec, 384), nullptr);
}

TEST_F(NadEC0Sheet, FieldMapCoversEveryShownMemberOnceAndNoHiddenOne)
{
    const std::set<int> hidden = {11,  12,  13,  14,  27,  28,  39,  40,  53,  54,  55,  56,
                                  127, 128, 131, 132, 133, 134, 157, 158, 163, 164, 187, 188,
                                  191, 192, 217, 218, 221, 222, 223, 224, 289, 292, 313};
    const int a = open_area();
    NAD_EC0_Sheet(a, &rec, 1);
    const std::map<int, int> m = field_map(a);
    for (int n = 1; n <= 383; ++n) {
        const auto it = m.find(n);
        const int count = it == m.end() ? 0 : it->second;
        EXPECT_EQ(count, hidden.count(n) ? 0 : 1) << "member " << n;
    }
    EXPECT_EQ((int)m.size(), 383 - (int)hidden.size());
}

TEST_F(NadEC0Sheet, BridgeTitleFollowsTheBuildingsGroup)
{
    const int a = open_area();
    NAD_EC0_Sheet(a, &rec, 1);
    EXPECT_EQ(title_ys(a), (std::vector<int>{29, 1570}));
    // The buildings title's check box closes the group; the bridges follow at 59.
    for (int i = 0; i < View_Area_Item_Count(a); ++i) {
        View_Area_Item *it = View_Area_Item_at(a, i);
        if (it->type == VA_CHECK_BOX) {
            *it->value = 0;
            break;
        }
    }
    NAD_EC0_Sheet(a, &rec, 1);
    EXPECT_EQ(title_ys(a), (std::vector<int>{29, 59}));
    // Only bridges relevant (part 0 is the first mask word): the bridge title at 29.
    register_program(220, "01");
    NAD_EC0_Sheet(a, &rec, 1);
    EXPECT_EQ(title_ys(a), (std::vector<int>{29}));
    EXPECT_EQ(field_map(a).count(1), 0u);
    // Neither group: an empty sheet.
    register_program(220, "00");
    NAD_EC0_Sheet(a, &rec, 1);
    EXPECT_EQ(View_Area_Item_Count(a), 0);
}

}  // namespace
