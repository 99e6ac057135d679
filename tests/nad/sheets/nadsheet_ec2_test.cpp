// Visibility of the EN 1992 entries: the program table, the masks with the building rules
// switched on, and "show all rules".

#include "nadsheets_util.h"

#include "nad/sheets/nadsheet_ec2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class NadEC2Visibility : public nadsheettest::Sheets {
protected:
    static std::vector<int> shown()
    {
        Set_NAD_EC2_Visibility();
        std::vector<int> v;
        for (int i = 0; i < NAD_EC2_POSITIONS; ++i)
            if (NAD_EC2_Visible(i))
                v.push_back(i);
        return v;
    }
};

TEST_F(NadEC2Visibility, ProgramTable)
{
    struct Case {
        int program;
        std::vector<int> positions;
    } cases[] = {
        {32, {0, 1, 2, 3, 4, 6, 7, 10, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 29, 30}},
        {33, {0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 24, 25, 27, 28, 30}},
        {84, {0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 24, 25, 27, 28, 30}},
        {50, {0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 24, 25, 26, 27, 28, 29, 30, 31}},
        {54, {0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 24, 25, 26, 27, 28, 29, 30, 31}},
        {56, {0, 1, 2, 3, 4, 10, 14, 18, 24, 26, 30}},
        {58, {0, 2, 3, 4, 6, 10, 14, 18, 21, 24, 30}},
        {94, {0, 1, 2, 3, 4, 8, 18, 25, 26, 30}},
        {103, {0, 1, 2, 3, 4, 10, 14, 17, 18, 21, 24, 25, 26, 30}},
        {104, {0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 30}},
        {105, {0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, 26, 30}},
        {114, {0, 1, 2, 3, 10, 11, 17, 18, 21, 24, 31}},
        {115, {0, 1, 2, 3, 10, 11, 17, 18, 21, 24, 25, 26, 31}},
        {121, {0, 1, 2, 3, 4, 10, 14, 17, 18, 21, 24, 30}},
        {220, {0, 1, 2, 3, 4, 9, 10, 14, 17, 18, 21, 24, 25, 30}},
        {242, {0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, 30}},
        {61, {0, 2, 30}},  // a program outside the table
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.program);
        register_program(c.program);
        EXPECT_EQ(shown(), c.positions);
    }
    register_program(61);
    Set_NAD_Show_All_Rules(1);
    EXPECT_EQ(shown().size(), 33u);
    Set_NAD_Show_All_Rules(0);
}

TEST_F(NadEC2Visibility, MasksWithoutEitherRuleSetShowTheBuildingRules)
{
    // The mask word of part 2 (the third word) with the given positions set.
    auto word = [](std::initializer_list<int> on) {
        std::string w(33, '0');
        for (int p : on)
            w[p] = '1';
        return "0 0 " + w;
    };
    struct Case {
        std::string masks;
        std::vector<int> positions;
    } cases[] = {
        {word({0, 2}), {0, 2, 30}},
        {word({0, 31}), {0, 31}},
        {word({30, 31}), {30, 31}},
        {word({}), {30}},
        {"0 0 " + std::string(40, '1'), {}},  // every bit set: all 33
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.masks);
        register_program(220, c.masks);
        const std::vector<int> v = shown();
        if (c.positions.empty()) {
            EXPECT_EQ(v.size(), 33u);
        } else {
            EXPECT_EQ(v, c.positions);
        }
    }
}

}  // namespace
