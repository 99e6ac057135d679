// Look-ups in the text of an imported section and its geometry: walls as quadrilaterals, polygons
// with their arcs resolved into chords.

#include "sections/ximport_lookup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <list>
#include <string>

namespace {

struct Text_Section {
    Imported_Section s = {};
    std::string text;
    explicit Text_Section(const std::string &t, int type = 1) : text(t)
    {
        s.type_mask = type;
        s.text = &text[0];
        s.text_length = static_cast<int>(text.size()) + 1;
        std::strcpy(s.name, "QS                      ");
    }
};

const double R = 0.7071067811865475;

// Every test starts with empty caches all the same, so that no test depends on another's.
void empty_caches()
{
    Load_Section_Walls(nullptr);
    Load_Section_Polygons(nullptr);
}

}  // namespace

TEST(ImportedLookup, KeywordsAndValues)
{
    Text_Section t("VALUES 9\nOBJECT 1 2\nVALUES 2\n.EY_ 1.5\n.W1- -12.5\nNODES 2\n1 0 0\n2 1 1\n");
    // the first line has no line feed before it: never found
    EXPECT_EQ(Find_Section_Keyword(&t.s, "VALUES", nullptr), 1);
    EXPECT_STREQ(Next_Section_Line(), ".EY_ 1.5\n.W1- -12.5\nNODES 2\n1 0 0\n2 1 1\n");
    int n = 0;
    EXPECT_EQ(Find_Section_Keyword(&t.s, "NODES", &n), 1);
    EXPECT_EQ(n, 2);
    EXPECT_STREQ(Next_Section_Line(), "1 0 0\n2 1 1\n");
    EXPECT_STREQ(Next_Section_Line(), "2 1 1\n");
    EXPECT_EQ(Next_Section_Line(), nullptr);
    double v = 0;
    EXPECT_EQ(Get_Section_Value(&t.s, ".W1-", &v), 1);
    EXPECT_EQ(v, -12.5);
    EXPECT_EQ(Get_Section_Value(&t.s, ".EZ_", &v), 0);
    EXPECT_EQ(Find_Section_Keyword(&t.s, "LINES", nullptr), 0);
    EXPECT_EQ(Find_Section_Keyword(nullptr, "NODES", nullptr), 0);

    // counts that the text cannot hold, or that are no numbers, are refused
    Text_Section big("\nNODES 3\n1 0 0\n2 1 1\n");
    EXPECT_EQ(Find_Section_Keyword(&big.s, "NODES", &n), 0);
    Text_Section none("\nNODES x\n1 0 0\n");
    EXPECT_EQ(Find_Section_Keyword(&none.s, "NODES", &n), 0);
}

// A wall from (0, 0) to (10, 0) of thickness 2 about the centroid (0, 0).
TEST(ImportedGeometry, WallExample)
{
    empty_caches();
    Text_Section t("\nOBJECT 1\nNODES 2\n1 3 4\n2 13 4\nLINES 1\n1 1 2 2\nVALUES 2\n.EY_ 3\n.EZ_ 4\n");
    ASSERT_EQ(Load_Section_Walls(&t.s), 1);
    EXPECT_EQ(Wall_Corner_Count(&t.s, 0), 4);
    EXPECT_EQ(Wall_Corner_Count(&t.s, 1), 0);
    const double corners[4][2] = {{0, -1}, {10, -1}, {10, 1}, {0, 1}};
    for (int k = 0; k <= 4; ++k) {
        Section_Vector p{}, b{};
        int convex = 0;
        ASSERT_EQ(Wall_Corner(&t.s, 0, k, 0, &convex, &p, &b), 1);
        EXPECT_EQ(convex, 1);
        EXPECT_NEAR(p.y, corners[k % 4][0], 1e-12) << k;
        EXPECT_NEAR(p.z, corners[k % 4][1], 1e-12) << k;
    }
    Section_Vector n{}, b{}, p{};
    int convex = 0;
    ASSERT_EQ(Wall_Side_Normal(&t.s, 0, 0, 7, &n), 1);
    EXPECT_NEAR(n.y, 0.0, 1e-15);
    EXPECT_NEAR(n.z, -1.0, 1e-15);
    ASSERT_EQ(Wall_Corner(&t.s, 0, 1, 0, &convex, &p, &b), 1);
    EXPECT_NEAR(b.y, R, 1e-15);
    EXPECT_NEAR(b.z, -R, 1e-15);
    EXPECT_EQ(Wall_Side_Normal(&t.s, 0, 5, 0, &n), 0);
    EXPECT_EQ(Wall_Side_Normal(&t.s, 1, 0, 0, &n), 0);
}

// Damaged wall records: short lines, missing nodes, counts beyond the text.
TEST(ImportedGeometry, DamagedWalls)
{
    empty_caches();
    const char *cases[] = {
        "\nNODES 2\n1 0 0\n2 10\n0 0\nLINES 1\n1 1 2 2\n",   // a short node line borrows nothing
        "\nNODES 2\n1 0 0\n2 10 0\nLINES 1\n1 1 3 2\n",      // line end without a node
        "\nNODES 2\n1 0 0\n2 10 0\nLINES 9\n1 1 2 2\n",      // count beyond the text
        "\nNODES -1\nLINES 0\n",                             // negative count
        "\nNODES 1\n1 \xFF\x01 0\nLINES 1\n1 1 1 2\n",      // binary bytes for a number
        "\nNODES 2\n1 0 0\n2 10 0\n",                        // no lines record
    };
    // kept alive together: the cache knows a section by its address
    std::list<Text_Section> sections;
    for (const char *c : cases) {
        Text_Section &t = sections.emplace_back(c);
        EXPECT_EQ(Load_Section_Walls(&t.s), 0) << c;
        EXPECT_EQ(Wall_Corner_Count(&t.s, 0), 0) << c;
    }
}

// A section refilled in place, at the same address, is loaded anew: walls and polygons alike,
// without emptying the caches by hand first.
TEST(ImportedGeometry, CachesFollowTheTextNotTheAddress)
{
    Text_Section t("\nNODES 2\n1 0 0\n2 10 0\nLINES 1\n1 1 2 2\n");
    ASSERT_EQ(Load_Section_Walls(&t.s), 1);
    t.text = "\nNODES 3\n1 0 0\n2 10 0\n3 10 20\nLINES 2\n1 1 2 2\n2 2 3 4\n";
    t.s.text = &t.text[0];
    t.s.text_length = static_cast<int>(t.text.size()) + 1;
    EXPECT_EQ(Wall_Corner_Count(&t.s, 1), 0);
    ASSERT_EQ(Load_Section_Walls(&t.s), 2);
    Section_Vector p{};
    ASSERT_EQ(Wall_Corner(&t.s, 1, 2, 0, nullptr, &p, nullptr), 1);
    EXPECT_NEAR(p.y, 8, 1e-12);
    EXPECT_NEAR(p.z, 20, 1e-12);
    // a changed byte of the same length is another section too
    t.text[t.text.find("2 2 3 4")] = '7';
    t.text[t.text.find("7 2 3 4") + 6] = '6';
    ASSERT_EQ(Load_Section_Walls(&t.s), 2);
    ASSERT_EQ(Wall_Corner(&t.s, 1, 2, 0, nullptr, &p, nullptr), 1);
    EXPECT_NEAR(p.y, 7, 1e-12);

    Text_Section q("\nPOLYS 0\n3\n1 0 0 0\n2 4 0 0\n3 0 3 0\n", 2);
    ASSERT_EQ(Load_Section_Polygons(&q.s), 1);
    EXPECT_EQ(Polygon_Point_Count(&q.s, 0), 3);
    q.text = "\nPOLYS 0\n4\n1 0 0 0\n2 4 0 0\n3 4 3 0\n4 0 3 0\n";
    q.s.text = &q.text[0];
    q.s.text_length = static_cast<int>(q.text.size()) + 1;
    EXPECT_EQ(Polygon_Point_Count(&q.s, 0), 0);
    ASSERT_EQ(Load_Section_Polygons(&q.s), 1);
    EXPECT_EQ(Polygon_Point_Count(&q.s, 0), 4);
}

// A square whose first edge (length 2) has the arc value 0.5: a half circle of radius 1 about
// (1, 0) with max(3, trunc(10 pi / 2)) = 15 points inserted, its middle point at (1, 1).
TEST(ImportedGeometry, HalfCircleArc)
{
    empty_caches();
    Text_Section t("\nOBJECT 2\nPOLYS 0\n4\n1 0 0 0.5\n2 2 0 0\n3 2 -2 0\n4 0 -2 0\n", 2);
    ASSERT_EQ(Load_Section_Polygons(&t.s), 1);
    ASSERT_EQ(Polygon_Point_Count(&t.s, 0), 19);
    for (int k = 1; k <= 15; ++k) {
        Section_Vector p{};
        int convex = 0;
        ASSERT_EQ(Polygon_Corner(&t.s, 0, k, 0, &convex, &p, nullptr), 1);
        EXPECT_NEAR(std::hypot(p.y - 1, p.z), 1.0, 1e-12) << k;
    }
    Section_Vector mid{};
    Polygon_Corner(&t.s, 0, 8, 0, nullptr, &mid, nullptr);
    EXPECT_NEAR(mid.y, 1.0, 1e-12);
    EXPECT_NEAR(mid.z, 1.0, 1e-12);
    Section_Vector n{};
    EXPECT_EQ(Polygon_Edge_Normal(&t.s, 0, 19, 0, &n), 0);
    ASSERT_EQ(Polygon_Edge_Normal(&t.s, 0, 17, 0, &n), 1);  // (2,-2) -> (0,-2)
    EXPECT_NEAR(n.y, 0.0, 1e-15);
    EXPECT_NEAR(n.z, 1.0, 1e-15);

    // a tiny negative arc value still inserts three points a rise of 1e-5 c off the chord
    Text_Section tiny("\nPOLYS 0\n3\n1 0 0 -0.000001\n2 2 0 0\n3 1 -1 0\n", 2);
    ASSERT_EQ(Load_Section_Polygons(&tiny.s), 1);
    EXPECT_EQ(Polygon_Point_Count(&tiny.s, 0), 6);
    Section_Vector p{};
    Polygon_Corner(&tiny.s, 0, 2, 0, nullptr, &p, nullptr);
    EXPECT_NEAR(p.y, 1.0, 1e-9);
    EXPECT_NEAR(p.z, 2e-5, 1e-9);
}

TEST(ImportedGeometry, PolygonCornersAndDamage)
{
    empty_caches();
    // a straight point (1, 0) between (0, 0) and (2, 0): convex 0
    Text_Section t("\nPOLYS 0\n4\n1 0 0 0\n2 1 0 0\n3 2 0 0\n4 1 1 0\n", 2);
    ASSERT_EQ(Load_Section_Polygons(&t.s), 1);
    int convex = 5;
    Section_Vector p{}, b{};
    ASSERT_EQ(Polygon_Corner(&t.s, 0, 1, 0, &convex, &p, &b), 1);
    EXPECT_EQ(convex, 0);
    ASSERT_EQ(Polygon_Corner(&t.s, 0, 0, 0, &convex, &p, &b), 1);
    EXPECT_NE(convex, 0);
    EXPECT_NEAR(std::hypot(b.y, b.z), 1.0, 1e-12);

    const char *cases[] = {
        "\nPOLYS 0\n4\n1 0 0 0\n2 1 0\n0\n4 1 1 0\n",  // short point line
        "\nPOLYS 5\n3\n1 0 0 0\n",                     // count beyond the text
        "\nPOLYS 0\n9\n1 0 0 0\n",                     // points beyond the text
        "\nPOLYS\n",                                   // no count
    };
    std::list<Text_Section> sections;
    for (const char *c : cases) {
        Text_Section &d = sections.emplace_back(c, 2);
        EXPECT_EQ(Load_Section_Polygons(&d.s), 0) << c;
        EXPECT_EQ(Polygon_Point_Count(&d.s, 0), 0) << c;
    }
}
