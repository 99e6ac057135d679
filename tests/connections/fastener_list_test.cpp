#include "connections/fastener_list.h"
#include "connections/vocabulary/fastener_types.h"
#include "connections/vocabulary/screw_lists.h"
#include "materials/matlisten.h"
#include "materials/stegtraeger.h"
#include "nad/nadec5.h"
#include "platform/ps_list.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class FastenerList : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        Mat_Listen_Reset();
        Screw_Lists_Reset();
        Stegtraeger_Reset();
        EC5_NAD_Parameters = nullptr;
    }
};

TEST_F(FastenerList, GroupsInTheirFixedOrder)
{
    int codes[20];
    int count = -1;
    PS_List_Entry *list = Fill_Fastener_Type_List(0x3F, 6, &count, codes);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(count, 20);
    const int order[20] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 16, 11, 12, 13, 14, 17, 18, 19};
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(codes[i], order[i]);
        EXPECT_EQ(list[i].color, 6);
        // The text is the name of the list line's type code, copied into the entry's buffer.
        const Fastener_List_Line &line = FASTENER_LIST_LINES[codes[i]];
        EXPECT_EQ(std::string(list[i].text), Get_Fastener_Type_Name(line.type, line.flag));
        EXPECT_NE(list[i].text, Get_Fastener_Type_Name(line.type, line.flag));
    }
    EXPECT_EQ(std::string(list[0].text), "ohne Verbund");
    EXPECT_EQ(std::string(list[11].text), "Stabd\x81" "bel");
    EXPECT_EQ(std::string(list[19].text), "Scheibend\x81" "bel C11/C10");
    // Everything it needs is built on the way.
    EXPECT_EQ(Mat_Listen_Gebaut(), 1);
    EXPECT_EQ(Assy_Choice_Lists_Filled(), 1);
    EXPECT_EQ(Spax_Choice_Lists_Filled(), 1);
    EXPECT_EQ(Steico_Joist_Serie.anzahl, 23);
}

TEST_F(FastenerList, SingleGroupsAndNone)
{
    struct Case {
        int flags;
        std::vector<int> codes;
    } cases[] = {
        {0x02, {15, 16}},
        {0x20, {0}},
        {0x10, {1}},
        {0x01, {2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {0x04, {11, 12, 13, 14}},
        {0x08, {17, 18, 19}},
        {0x0C, {11, 12, 13, 14, 17, 18, 19}},
        {0x00, {}},
        {0x40, {}},  // no group behind the bit
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.flags);
        int codes[20] = {};
        int count = -1;
        PS_List_Entry *list = Fill_Fastener_Type_List(c.flags, BLACK_CI, &count, codes);
        ASSERT_EQ(count, static_cast<int>(c.codes.size()));
        EXPECT_EQ(std::vector<int>(codes, codes + count), c.codes);
        if (c.flags == 0x02) {
            EXPECT_EQ(std::string(list[0].text), "Stabd\x81" "bel");
            EXPECT_EQ(std::string(list[1].text), "Bolzen");
        }
    }
    // Null count and code pointers are allowed.
    EXPECT_NE(Fill_Fastener_Type_List(0x3F, 0, nullptr, nullptr), nullptr);
}

TEST_F(FastenerList, ApprovalReferenceFollowsTheNationalAnnex)
{
    struct Case {
        int type;
        const char *without, *with;
    } cases[] = {
        {11, ", ABZ-9.1-449", ", ABZ-9.1-449"},
        {12, ", ABZ-9.1-449", ", ABZ-9.1-449"},
        {13, ", ABZ-9.1-519", ", ETA-12/0114"},
        {14, ", Z-9.1-614", ", ETA-11/0190"},
        {15, ", Z-9.1-614", ", ETA-11/0190"},
        {45, "", ", ETA-04/0013"},
        {46, "", ", ETA-04/0013"},
        {0, "", ""},
        {43, "", ""},
        {-2, "", ""},
        {47, "", ""},
    };
    NAD_EC5_Parameters record;
    Init_NAD_EC5(&record);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        EC5_NAD_Parameters = nullptr;
        EXPECT_EQ(std::string(Get_Fastener_Approval_Ref(c.type)), c.without);
        EC5_NAD_Parameters = &record;
        EXPECT_EQ(std::string(Get_Fastener_Approval_Ref(c.type)), c.with);
    }
    EC5_NAD_Parameters = nullptr;
}

} // namespace
