#include "connections/vocabulary/fastener_types.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

struct NameCase {
    int type, flag;
    const char *cp850, *cp1252;
};

// Byte-exact names: code page 850 has u-umlaut 0x81 and a-umlaut 0x84, Windows-1252 0xFC, 0xE4.
const NameCase NAME_CASES[] = {
    {-2, 0, "ohne Verbund", "ohne Verbund"},
    {-1, 1, "Klebeverbindung", "Klebeverbindung"},
    {0, 0, "Nagel", "Nagel"},
    {1, 1, "Klammer", "Klammer"},
    {2, 0, "Schraube 1A", "Schraube 1A"},
    {7, 0, "Schraube 2C", "Schraube 2C"},
    {10, 0, "Schraube 3C", "Schraube 3C"},
    {6, 1, "Holzschraube", "Holzschraube"},
    {12, 1, "SPAX Tellerkopf Teilgewinde", "SPAX Tellerkopf Teilgewinde"},
    {15, 0, "ASSY-plus VG Senkfr\x84st.kopf", "ASSY-plus VG Senkfr\xE4st.kopf"},
    {16, 0, "Sondernagel 1A", "Sondernagel 1A"},
    {24, 0, "Sondernagel 3C", "Sondernagel 3C"},
    {20, 1, "Sondernagel", "Sondernagel"},
    {25, 0, "Ringd\x81" "bel A1", "Ringd\xFC" "bel A1"},
    {25, 1, "Ringd\x81" "bel A1/B1", "Ringd\xFC" "bel A1/B1"},
    {26, 1, "Scheibend\x81" "bel C1/C2", "Scheibend\xFC" "bel C1/C2"},
    {27, 1, "Scheibend\x81" "bel C5", "Scheibend\xFC" "bel C5"},
    {28, 1, "Scheibend\x81" "bel C10/C11", "Scheibend\xFC" "bel C10/C11"},
    {29, 0, "Stabd\x81" "bel", "Stabd\xFC" "bel"},
    {30, 1, "Bolzen", "Bolzen"},
    {31, 1, "Scheibend\x81" "bel B1/A1", "Scheibend\xFC" "bel B1/A1"},
    {32, 0, "Scheibend\x81" "bel C2", "Scheibend\xFC" "bel C2"},
    {33, 1, "Scheibend\x81" "bel C11/C10", "Scheibend\xFC" "bel C11/C10"},
    {34, 0, "Sondernagel 1D", "Sondernagel 1D"},
    {42, 0, "Sondernagel 3F", "Sondernagel 3F"},
    {38, 1, "Sondernagel", "Sondernagel"},
    {43, 1, "ASSY benutzerdefiniert", "ASSY benutzerdefiniert"},
    {44, 0, "SPAX benutzerdefiniert", "SPAX benutzerdefiniert"},
    {45, 0, "Simpson CNA", "Simpson CNA"},
    {46, 1, "Simpson CSA", "Simpson CSA"},
    {-3, 0, "nicht definiert", "nicht definiert"},
    {47, 1, "nicht definiert", "nicht definiert"},
    {std::numeric_limits<int>::min(), 0, "nicht definiert", "nicht definiert"},
    {std::numeric_limits<int>::max(), 1, "nicht definiert", "nicht definiert"},
};

TEST(FastenerTypes, NamesInBothCharacterSets)
{
    for (const NameCase &c : NAME_CASES) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.flag));
        EXPECT_STREQ(Get_Fastener_Type_Name(c.type, c.flag), c.cp850);
        EXPECT_STREQ(Get_Fastener_Type_Name_1252(c.type, c.flag), c.cp1252);
    }
    // The numbering rules of the table: screw 2 + 3 (class - 1) + letter, special nails likewise.
    for (int k = 1; k <= 3; ++k)
        for (int l = 0; l < 3; ++l) {
            const std::string cls = std::to_string(k);
            EXPECT_EQ(Get_Fastener_Type_Name(2 + 3 * (k - 1) + l, 0), "Schraube " + cls + char('A' + l));
            EXPECT_EQ(Get_Fastener_Type_Name(16 + 3 * (k - 1) + l, 0), "Sondernagel " + cls + char('A' + l));
            EXPECT_EQ(Get_Fastener_Type_Name(34 + 3 * (k - 1) + l, 0), "Sondernagel " + cls + char('D' + l));
        }
    // The pointer stays the same from call to call.
    EXPECT_EQ(Get_Fastener_Type_Name(29, 0), Get_Fastener_Type_Name(29, 0));
}

// Expected membership over the codes -3..48, written out from the definition of each family.
TEST(FastenerTypes, TypePredicatesOverEveryCode)
{
    for (int t = -3; t <= 48; ++t) {
        SCOPED_TRACE(t);
        const bool screw = t >= 2 && t <= 10;
        const bool special = (t >= 16 && t <= 24) || (t >= 34 && t <= 42) || t == 45 || t == 46;
        EXPECT_EQ(Is_Wood_Screw(t), screw);
        EXPECT_EQ(Is_Special_Nail(t), special);
        EXPECT_EQ(Is_Nail(t), t == 0 || special);
        EXPECT_EQ(Is_Spax_Screw(t), t == 11 || t == 12 || t == 13 || t == 44);
        EXPECT_EQ(Is_Assy_Screw(t), t == 14 || t == 15 || t == 43);
        EXPECT_EQ(Is_Nail_or_Screw(t), t == 0 || (t >= 2 && t <= 24) || (t >= 34 && t <= 46));
        EXPECT_EQ(Is_Pin_Fastener(t), (t >= 0 && t <= 24) || (t >= 34 && t <= 46));
        EXPECT_EQ(Is_Connector(t), (t >= 25 && t <= 28) || (t >= 31 && t <= 33));
        if (t < 31 || t > 33) {
            EXPECT_EQ(Connector_Base_Type(Connector_Partner_Type(t)), t);
        }
        if (t != 25 && t != 26 && t != 28) {
            EXPECT_EQ(Connector_Partner_Type(Connector_Base_Type(t)), t);
        }
    }
    EXPECT_EQ(Connector_Partner_Type(25), 31);
    EXPECT_EQ(Connector_Partner_Type(26), 32);
    EXPECT_EQ(Connector_Partner_Type(27), 27);
    EXPECT_EQ(Connector_Partner_Type(28), 33);
    EXPECT_EQ(Is_Special_Nail(std::numeric_limits<int>::min()), 0);
    EXPECT_EQ(Is_Special_Nail(std::numeric_limits<int>::max()), 0);
}

TEST(FastenerTypes, ThreadsHeadsAndLateralDesign)
{
    EXPECT_EQ(Is_Full_Thread_Screw(13, 0, 0), 1);
    EXPECT_EQ(Is_Full_Thread_Screw(43, 0, 2), 0);  // ASSY choice 0: "Teilgewinde"
    EXPECT_EQ(Is_Full_Thread_Screw(43, 3, 0), 1);
    EXPECT_EQ(Is_Full_Thread_Screw(43, 4, 0), 0);
    EXPECT_EQ(Is_Full_Thread_Screw(44, 0, 2), 1);
    EXPECT_EQ(Is_Full_Thread_Screw(44, 3, 0), 0);
    EXPECT_EQ(Is_Full_Thread_Screw(12, 2, 2), 0);
    EXPECT_EQ(Has_Countersunk_Head(43, 3), 1);   // "Linsenkopf"
    EXPECT_EQ(Has_Countersunk_Head(43, -1), 0);  // unsigned comparison
    EXPECT_EQ(Has_Countersunk_Head(43, 4), 0);
    EXPECT_EQ(Has_Countersunk_Head(44, 3), 0);   // "Halbrundkopf"
    EXPECT_EQ(Has_Countersunk_Head(44, 4), 1);
    EXPECT_EQ(Has_Countersunk_Head(11, 99), 1);
    EXPECT_EQ(Has_Countersunk_Head(12, 0), 0);

    EXPECT_EQ(Lateral_Design_Type(5, 6.001), 0);
    EXPECT_EQ(Lateral_Design_Type(5, 6.0011), 30);
    EXPECT_EQ(Lateral_Design_Type(44, 8.0), 30);
    EXPECT_EQ(Lateral_Design_Type(14, std::nan("")), 0);
    EXPECT_EQ(Lateral_Design_Type(16, 8), 16);
    EXPECT_EQ(Lateral_Design_Type(29, 4), 29);
    EXPECT_EQ(Lateral_Design_Type(45, 8), 45);
}

TEST(FastenerTypes, MaterialPredicates)
{
    for (int m = -15; m <= 21; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(Is_Panel_Material(m), (m >= -13 && m <= -10) || (m >= 4 && m <= 11) || m == 18 || m == 19);
        EXPECT_EQ(Is_Board_Material(m), m == 4 || m == 5 || m == 7 || m == 8 || m == 9);
        EXPECT_EQ(Is_IJoist_Material(m), m == -13 || m == -12);
        EXPECT_EQ(Is_Solid_Timber_Material(m), m == 0 || m == 1 || m == -10);
        EXPECT_EQ(Is_Metal_Plate_Material(m), m == 12 || m == 16);
        EXPECT_EQ(Is_Glulam_Material(m), m == 2 || m == 3);
        EXPECT_EQ(Is_LVL_Material(m), m == -11 || m == 10 || m == 11 || m == 17 || m == 18 || m == 19);
        EXPECT_EQ(Is_Solid_or_Glulam_Material(m), (m >= 0 && m <= 3) || m == -10);
    }
}

TEST(FastenerTypes, ListMappingRoundTripsForEveryListedCode)
{
    int identity[FASTENER_LIST_MAX];
    for (int i = 0; i < FASTENER_LIST_MAX; ++i)
        identity[i] = i;
    for (int t = -3; t <= 48; ++t) {
        SCOPED_TRACE(t);
        int k = -7, l = -7;
        const int code = Fastener_Type_to_List(t, &k, &l);
        const bool listed = t == -2 || t == -1 || (t >= 0 && t <= 42);
        if (!listed) {
            EXPECT_EQ(code, -1);
            continue;
        }
        ASSERT_GE(code, 0);
        ASSERT_LT(code, FASTENER_LIST_MAX);
        if (t == -1)
            EXPECT_EQ(Fastener_Type_from_List(code, k, l, identity), -1);  // glued joint
        else
            EXPECT_EQ(Fastener_Type_from_List(code, k, l, identity), t);
        const bool has_sub = (t >= 2 && t <= 10) || (t >= 16 && t <= 24) || (t >= 34 && t <= 42);
        if (!has_sub) {
            EXPECT_EQ(k, -7);
            EXPECT_EQ(l, -7);
            // the list line names this type (connectors by their base type)
            EXPECT_EQ(FASTENER_LIST_LINES[code].type, t);
        }
    }
    EXPECT_EQ(Fastener_Type_from_List(10, 0, 3, identity), -1);
    EXPECT_EQ(Fastener_Type_from_List(10, 1, 3, identity), 34);
    EXPECT_EQ(Fastener_Type_from_List(10, 3, 5, identity), 42);
    EXPECT_EQ(Fastener_Type_from_List(4, 3, 0, identity), -1);
    EXPECT_EQ(Fastener_Type_from_List(4, 2, 2, identity), 10);
    // Bad positions and code tables give -1, never a read outside the table.
    EXPECT_EQ(Fastener_Type_from_List(-1, 0, 0, identity), -1);
    EXPECT_EQ(Fastener_Type_from_List(FASTENER_LIST_MAX, 0, 0, identity), -1);
    EXPECT_EQ(Fastener_Type_from_List(2, 0, 0, nullptr), -1);
    const int odd[FASTENER_LIST_MAX] = {99, -5};
    EXPECT_EQ(Fastener_Type_from_List(0, 0, 0, odd), -1);
    EXPECT_EQ(Fastener_Type_from_List(1, 0, 0, odd), -1);
    EXPECT_EQ(Fastener_Type_to_List(5, nullptr, nullptr), 4);
}

} // namespace
