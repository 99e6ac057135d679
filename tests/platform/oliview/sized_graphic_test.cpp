// Drawings of the section import: a picture size value before an extent in the drawing's own
// units (mm of the section, y upward), mapped onto a paper box whose area is the size value over
// the writer's size factor 1710 and whose proportions are those of the extent.

#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/oliview/olv_layout.h"
#include "platform/oliview/olv_reader.h"
#include "platform/oliview/olv_text.h"

namespace {

// The items a drawing put on its page: from its clip item to the matching end.
struct Drawing {
    QRectF box;  // the paper box (the clip rectangle without its 0.5 cm border)
    std::vector<const OlvItem *> items;
    int page = -1;
};

std::vector<Drawing> Drawings_Of(const OlvLayout &l)
{
    std::vector<Drawing> out;
    for (size_t p = 0; p < l.pages.size(); ++p) {
        Drawing *open = nullptr;
        for (const OlvItem &it : l.pages[p].items) {
            if (it.kind == OlvItem::Clip) {
                out.push_back({it.rect.adjusted(0.5, 0.5, -0.5, -0.5), {}, int(p)});
                open = &out.back();
            } else if (it.kind == OlvItem::Unclip) {
                open = nullptr;
            } else if (open) {
                open->items.push_back(&it);
            }
        }
    }
    return out;
}

const OlvItem *Text_Item(const OlvLayout &l, const QString &start)
{
    for (const OlvPage &p : l.pages)
        for (const OlvItem &it : p.items)
            if (it.kind == OlvItem::Text && it.text.startsWith(start))
                return &it;
    return nullptr;
}

std::string Warnings(const OlvLayout &l)
{
    std::string all;
    for (const std::string &w : l.warnings)
        all += Olv_Decode(w).toStdString() + "\n";
    return all;
}

void Paint_All(const OlvLayout &l)
{
    QImage img(105, 149, QImage::Format_RGB32);
    QPainter p(&img);
    for (size_t i = 0; i < l.pages.size(); ++i)
        Olv_Paint_Page(p, l, int(i), 5.0);
}

TEST(SizedGraphic, TheImportedAngleIsDrawnSevenBySevenCentimetresOnItsPage)
{
    // The stored list of an L of two 10 cm legs, 1 cm thick (nodes (0,0), (10,0), (0,10) cm).
    // By hand after the writer's own steps: W = H = 10 + 1 = 11 cm, margin
    // D = sqrt(22^2/4 + 11*11/2) - 11, so W' = H' = sqrt(181.5) = 13.4722 cm; W'/H' = 1 > 0.7778
    // gives the paper c = d = 7 cm and the size value 1710 * 7 * 7 = 83790; the extent is
    // 50 mm +- 5 * sqrt(181.5) mm = 50 +- 67.36097 mm on both axes.
    OlvDocument doc;
    ASSERT_TRUE(Olv_Read_File(DECK61_TEST_DATA "/sections/angle_thin_walled.oli", doc));
    ASSERT_GE(doc.blocks.size(), 3u);
    const OlvGraphic &g = doc.blocks[2].graphic;
    ASSERT_TRUE(g.sized);
    EXPECT_EQ(g.size_value, 83790);
    EXPECT_NEAR(g.paper_w, 7.0, 1e-5);
    EXPECT_NEAR(g.paper_h, 7.0, 1e-5);

    OlvLayout l = Olv_Layout(doc);
    EXPECT_TRUE(l.warnings.empty()) << Warnings(l);
    ASSERT_EQ(l.pages.size(), 1u);
    std::vector<Drawing> d = Drawings_Of(l);
    ASSERT_EQ(d.size(), 1u);
    const QRectF box = d[0].box;
    EXPECT_NEAR(box.width(), 7.0, 1e-5);
    EXPECT_NEAR(box.height(), 7.0, 1e-5);
    // At the left edge of the text area, directly below the two captions, within the page.
    EXPECT_NEAR(box.left(), OLV_LEFT, 1e-9);
    const OlvItem *caption = Text_Item(l, QStringLiteral("importiert"));
    ASSERT_NE(caption, nullptr);
    EXPECT_GT(box.top(), caption->p1.y());
    EXPECT_LT(box.top(), caption->p1.y() + 0.5);
    EXPECT_LE(box.bottom(), OLV_BOTTOM);

    // Every stroke and fill of the drawing lies inside its box.
    const double s = 7.0 / (10 * std::sqrt(181.5));  // cm of paper per mm of the section
    const double half = 5 * std::sqrt(181.5);         // mm
    auto X = [&](double y_mm) { return box.left() + (y_mm - (50 - half)) * s; };
    auto Y = [&](double z_mm) { return box.top() + ((50 + half) - z_mm) * s; };
    std::vector<QPolygonF> polys;
    std::vector<QLineF> axes;
    for (const OlvItem *it : d[0].items) {
        if (it->kind == OlvItem::Poly) {
            EXPECT_TRUE(box.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(it->poly.boundingRect()));
            polys.push_back(it->poly);
        } else if (it->kind == OlvItem::Line) {
            EXPECT_TRUE(box.contains(it->p1) && box.contains(it->p2));
            if (std::fabs(it->width - 0.03) < 1e-9)
                axes.emplace_back(it->p1, it->p2);
        }
    }
    // The two hatched legs: y 0..100 mm, z -5..5 mm and y -5..5 mm, z 0..100 mm (y upward).
    ASSERT_GE(polys.size(), 2u);
    const QRectF leg1 = polys[0].boundingRect(), leg2 = polys[1].boundingRect();
    EXPECT_NEAR(leg1.left(), X(0), 1e-6);
    EXPECT_NEAR(leg1.right(), X(100), 1e-6);
    EXPECT_NEAR(leg1.top(), Y(5), 1e-6);
    EXPECT_NEAR(leg1.bottom(), Y(-5), 1e-6);
    EXPECT_NEAR(leg2.left(), X(-5), 1e-6);
    EXPECT_NEAR(leg2.right(), X(5), 1e-6);
    EXPECT_NEAR(leg2.top(), Y(100), 1e-6);
    EXPECT_NEAR(leg2.bottom(), Y(0), 1e-6);
    // The wall axes from node 1 (0,0) to node 2 (100,0) and to node 3 (0,100): the corner
    // stands 0.902 cm in from the left and 0.902 cm up from the bottom of the box.
    ASSERT_EQ(axes.size(), 2u);
    EXPECT_NEAR(axes[0].p1().x(), box.left() + 7 * (0.5 - 5 / std::sqrt(181.5)), 1e-6);
    EXPECT_NEAR(axes[0].p1().y(), box.bottom() - 7 * (0.5 - 5 / std::sqrt(181.5)), 1e-6);
    EXPECT_NEAR(axes[0].p2().x(), X(100), 1e-6);
    EXPECT_NEAR(axes[1].p2().y(), Y(100), 1e-6);
    EXPECT_LT(axes[1].p2().y(), axes[1].p1().y());  // up on the paper is up in the section
}

TEST(SizedGraphic, TheExtentMapsOntoTheBoxWhicheverWayItsAxesRun)
{
    // Size value 1710 * 6 with an extent twice as wide as high: by hand the box is
    // sqrt(12) x sqrt(3) cm (c/d = 2, c*d = 6). A line from the extent's corner (A, B) to (C, D)
    // must run between the box corners named in the table (fractions of the box from its top left).
    struct Case {
        const char *extent;  // right left top bottom
        double fx1, fy1, fx2, fy2;
    } cases[] = {
        {"40 0 20 0", 0, 1, 1, 0},    // forward: (0,0) bottom left, (40,20) top right
        {"0 40 20 0", 1, 1, 0, 0},    // x backward: (0,0) at the right edge
        {"40 0 0 20", 0, 0, 1, 1},    // y backward: (0,0) at the top
        {"0 40 0 20", 1, 0, 0, 1},    // both backward
        {"30 -10 5 -15", 0.25, 0.25, 1.25, -0.75},  // an extent not starting at 0
    };
    for (const Case &c : cases) {
        const std::string bytes = std::string("#SHOWGRAFIC\n0 0 0\n0 0 0\n10260\n") + c.extent +
                                  "\n 6 0.01\n 1 0 0 40 20\n-1\n";
        OlvLayout l = Olv_Layout(Olv_Read(bytes));
        EXPECT_TRUE(l.warnings.empty()) << c.extent << ": " << Warnings(l);
        std::vector<Drawing> d = Drawings_Of(l);
        ASSERT_EQ(d.size(), 1u) << c.extent;
        const QRectF box = d[0].box;
        EXPECT_NEAR(box.width(), std::sqrt(12.0), 1e-9) << c.extent;
        EXPECT_NEAR(box.height(), std::sqrt(3.0), 1e-9) << c.extent;
        ASSERT_EQ(d[0].items.size(), 1u) << c.extent;
        const OlvItem &line = *d[0].items[0];
        EXPECT_NEAR(line.p1.x(), box.left() + c.fx1 * box.width(), 1e-9) << c.extent;
        EXPECT_NEAR(line.p1.y(), box.top() + c.fy1 * box.height(), 1e-9) << c.extent;
        EXPECT_NEAR(line.p2.x(), box.left() + c.fx2 * box.width(), 1e-9) << c.extent;
        EXPECT_NEAR(line.p2.y(), box.top() + c.fy2 * box.height(), 1e-9) << c.extent;
    }
}

TEST(SizedGraphic, TheWindowFormsKeepTheirCentimetres)
{
    // "-1" and the paragraph layer's mode 1 take the window in cm on paper, one to one.
    for (const char *head : {"-1\n", "1\n"}) {
        const std::string bytes = std::string("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n") + head +
                                  "0 10 0 5\n 1 1 1 9 4\n -1\n";
        OlvLayout l = Olv_Layout(Olv_Read(bytes));
        std::vector<Drawing> d = Drawings_Of(l);
        ASSERT_EQ(d.size(), 1u) << head;
        EXPECT_NEAR(d[0].box.width(), 10, 1e-12) << head;
        EXPECT_NEAR(d[0].box.height(), 5, 1e-12) << head;
        ASSERT_EQ(d[0].items.size(), 1u);
        EXPECT_NEAR(d[0].items[0]->p1.x(), d[0].box.left() + 1, 1e-12);
        EXPECT_NEAR(d[0].items[0]->p1.y(), d[0].box.top() + 4, 1e-12);
    }
}

TEST(SizedGraphic, AnUnusableSizeOrExtentIsReportedAndNotDrawn)
{
    struct Case {
        const char *name;
        const char *header;  // size value line and extent line
    } cases[] = {
        {"size 0", "0\n117.36 -17.36 117.36 -17.36\n"},
        {"negative size", "-83790\n117.36 -17.36 117.36 -17.36\n"},
        {"negative small size", "-2\n117.36 -17.36 117.36 -17.36\n"},
        {"NaN size", "nan\n117.36 -17.36 117.36 -17.36\n"},
        {"huge size", "1e+300\n117.36 -17.36 117.36 -17.36\n"},
        {"larger than the page", "1710000\n117.36 -17.36 117.36 -17.36\n"},
        {"extent without width", "83790\n50 50 117.36 -17.36\n"},
        {"extent without height", "83790\n117.36 -17.36 3 3\n"},
        {"extent of one point", "83790\n0 0 0 0\n"},
        {"extent beyond the coordinates", "83790\n1e+200 -1e+200 117.36 -17.36\n"},
        {"tiny extent", "83790\n1e-300 0 1e-300 0\n"},
    };
    for (const Case &c : cases) {
        const std::string bytes = std::string("#SHOWGRAFIC\n1 0 0\n oben\n0 0 0\n") + c.header +
                                  "20 11\n18 4\n0 5  0 -5  100 -5  100 5\n 1 0 0 100 0\n 9 50 0 50 0 210 \xAE" "1\xAF\n-1\n"
                                  "\n#SHOWPARA\n0x0\n7\n-1\n danach\n#END_OF_TEXT\n0x0\n-1\n";
        OlvDocument doc = Olv_Read(bytes);
        ASSERT_EQ(doc.blocks.size(), 2u) << c.name;  // the block is read to its end
        EXPECT_TRUE(doc.blocks[0].graphic.records.empty()) << c.name;
        OlvLayout l = Olv_Layout(doc);
        EXPECT_NE(Warnings(l).find("Grafik nicht gezeigt"), std::string::npos) << c.name << ": " << Warnings(l);
        ASSERT_EQ(l.pages.size(), 1u) << c.name;
        for (const Drawing &d : Drawings_Of(l)) {
            EXPECT_TRUE(d.items.empty()) << c.name;
            EXPECT_TRUE(std::isfinite(d.box.width()) && std::isfinite(d.box.height())) << c.name;
            EXPECT_LE(d.box.height(), 0.0) << c.name;
        }
        // The caption and the text after the block stand on the page.
        const OlvItem *after = Text_Item(l, QStringLiteral("danach"));
        ASSERT_NE(after, nullptr) << c.name;
        EXPECT_NE(Text_Item(l, QStringLiteral("oben")), nullptr) << c.name;
        EXPECT_LT(after->p1.y(), OLV_BOTTOM) << c.name;
        Paint_All(l);
    }
}

}  // namespace
