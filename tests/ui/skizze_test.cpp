// Geometry of the system sketch, in millimetres of the floor, oriented as the report's plan (x along
// the spans to the right, y across them downwards from the upper edge).

#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <gtest/gtest.h>

#include "floor/deck61_data.h"
#include "ui/graphicsview.h"

namespace {

std::vector<QRectF> rechtecke(QGraphicsScene &s, bool lager)
{
    std::vector<QRectF> r;
    for (QGraphicsItem *i : s.items(Qt::AscendingOrder))
        if (auto *rect = qgraphicsitem_cast<QGraphicsRectItem *>(i))
            if ((dynamic_cast<GraphicsItemAuflager *>(i) != nullptr) == lager)
                r.push_back(rect->rect());
    return r;
}

bool hat_linie(QGraphicsScene &s, QLineF soll)
{
    for (QGraphicsItem *i : s.items())
        if (auto *l = qgraphicsitem_cast<QGraphicsLineItem *>(i)) {
            const QLineF ist = l->line();
            if ((std::abs(ist.x1() - soll.x1()) < 1e-6 && std::abs(ist.y1() - soll.y1()) < 1e-6 &&
                 std::abs(ist.x2() - soll.x2()) < 1e-6 && std::abs(ist.y2() - soll.y2()) < 1e-6))
                return true;
        }
    return false;
}

// A plate 3000 mm wide over 4.0 m and 3.5 m: support lines reach 0.1 B beyond the plate, the
// symbols are 0.1 B wide and 0.08 B high with their bases away from the floor, the bar 140 mm
// deep at the boundary x = 4000. The sketch is as long as the spans and as high as the width.
TEST(Sketch, PlateOverTwoSpans)
{
    QGraphicsScene s;
    DECK61_Werte d;
    d.typ = 1;
    d.deckenbreite = 3000;
    d.felder = {4.0, 3.5};
    d.auflager.resize(1);
    d.auflager[0].typ = 2;
    Skizze_Zeichnen(&s, d);
    EXPECT_EQ(rechtecke(s, false), std::vector<QRectF>({QRectF(0, 0, 7500, 3000)}));
    ASSERT_EQ(rechtecke(s, true), std::vector<QRectF>({QRectF(3930, -300, 140, 3600)}));
    for (QLineF l : {QLineF(0, -300, 0, 3300), QLineF(7500, -300, 7500, 3300), QLineF(0, -300, -150, -540),
                     QLineF(0, -300, 150, -540), QLineF(-150, -540, 150, -540), QLineF(4000, 3300, 3850, 3540)})
        EXPECT_TRUE(hat_linie(s, l)) << l.x1() << " " << l.y1() << " " << l.x2() << " " << l.y2();
    for (QGraphicsItem *i : s.items())
        if (auto *lager = dynamic_cast<GraphicsItemAuflager *>(i)) {
            EXPECT_EQ(lager->index, 0);
            EXPECT_EQ(lager->brush().color(), QColor(0, 51, 255));
            EXPECT_EQ(lager->pen().color(), QColor(Qt::darkRed));
        }
    int nummern = 0;
    for (QGraphicsItem *i : s.items())
        if (auto *t = qgraphicsitem_cast<QGraphicsSimpleTextItem *>(i))
            nummern += t->text() == QLatin1String("1");
    EXPECT_EQ(nummern, 2);
}

// The window's sketch and the report's plan have one orientation: the spans run to the right, the
// width downwards. A floor of 12 m in three spans, 4 m wide, is drawn three times as wide as high,
// its support lines upright.
TEST(Sketch, SpansRunToTheRightAsInTheReport)
{
    QGraphicsScene s;
    DECK61_Werte d;
    d.typ = 1;
    d.deckenbreite = 4000;
    d.felder = {4.0, 4.0, 4.0};
    d.auflager.resize(2);
    Skizze_Zeichnen(&s, d);
    ASSERT_EQ(rechtecke(s, false).size(), 1u);
    const QRectF platte = rechtecke(s, false)[0];
    EXPECT_DOUBLE_EQ(platte.width(), 3 * platte.height());
    const std::vector<QRectF> lager = rechtecke(s, true);
    ASSERT_EQ(lager.size(), 2u);
    for (const QRectF &l : lager)
        EXPECT_GT(l.height(), 10 * l.width());
    EXPECT_DOUBLE_EQ(lager[0].center().x(), 4000);
    EXPECT_DOUBLE_EQ(lager[1].center().x(), 8000);
}

// Beams of 100 at 625 mm on a floor 3000 wide: the floor is drawn 3000 wide, its edge beams inside
// it (axes at b/2 and B - b/2), the inner beams on their spacing from the first axis: axes at
// 50 + 625 k, upper edges 625 k for k = 1..4 (the fifth, 3125, lies past the edge beam). 200 at
// 700: upper edges 700, 1400, 2100; a fourth at 2800 would overlap the edge beam at 2800..3000.
// (The sketch once drew the inner beams at k e - b, b/2 off their axes, and the floor B + b wide.)
TEST(Sketch, BeamFloors)
{
    const struct {
        double b, e;
        std::vector<double> innen;  // upper edges of the inner beams
    } faelle[] = {{100, 625, {625, 1250, 1875, 2500}}, {200, 700, {700, 1400, 2100}}};
    for (const auto &c : faelle) {
        SCOPED_TRACE(c.b);
        QGraphicsScene s;
        DECK61_Werte d;
        d.typ = 0;
        d.deckenbreite = 3000;
        d.balkenbreite = c.b;
        d.balkenabstand = c.e;
        d.felder = {4.0};
        Skizze_Zeichnen(&s, d);
        const std::vector<QRectF> r = rechtecke(s, false);
        ASSERT_EQ(r.size(), 5 + c.innen.size());
        EXPECT_EQ(r[0], QRectF(c.b / 2, c.b, 4000 - c.b, 3000 - 2 * c.b));  // boards between the edge beams
        EXPECT_EQ(r[1], QRectF(-c.b / 2, 0, c.b, 3000));                   // edge members, B wide
        EXPECT_EQ(r[3], QRectF(c.b / 2, 0, 4000 - c.b, c.b));
        EXPECT_EQ(r[4], QRectF(c.b / 2, 3000 - c.b, 4000 - c.b, c.b));
        for (size_t k = 0; k < c.innen.size(); ++k)
            EXPECT_EQ(r[5 + k], QRectF(c.b / 2, c.innen[k], 4000 - c.b, c.b));
        // Nothing of the floor lies outside 0..B across.
        QRectF boden;
        for (const QRectF &q : r)
            boden = boden.united(q);
        EXPECT_DOUBLE_EQ(boden.top(), 0);
        EXPECT_DOUBLE_EQ(boden.bottom(), 3000);
        EXPECT_TRUE(hat_linie(s, QLineF(0, -300, 0, 3300)));
        EXPECT_TRUE(rechtecke(s, true).empty());  // one span: nothing to click
    }
}

TEST(Sketch, SupportTypeColours)
{
    QGraphicsScene s;
    DECK61_Werte d;
    d.typ = 1;
    d.deckenbreite = 3000;
    d.felder = {1, 1, 1, 1, 1, 1, 1, 1};
    const int typen[] = {0, 1, 2, 3, 4, -1, 7};
    for (int t : typen) {
        Auflager a;
        a.typ = t;
        d.auflager.append(a);
    }
    Skizze_Zeichnen(&s, d);
    std::map<int, QBrush> pinsel;
    for (QGraphicsItem *i : s.items())
        if (auto *l = dynamic_cast<GraphicsItemAuflager *>(i))
            pinsel[l->index] = l->brush();
    ASSERT_EQ(pinsel.size(), 7u);
    EXPECT_EQ(pinsel[0].color(), QColor(Qt::black));
    EXPECT_EQ(pinsel[1].color(), QColor(153, 51, 0));
    EXPECT_EQ(pinsel[2].color(), QColor(0, 51, 255));
    EXPECT_EQ(pinsel[3].color(), QColor(Qt::darkGray));
    EXPECT_EQ(pinsel[4].color(), QColor(Qt::darkYellow));
    EXPECT_EQ(pinsel[5].style(), Qt::NoBrush);
    EXPECT_EQ(pinsel[6].style(), Qt::NoBrush);

    // Fewer records than boundaries: the bars without a record are drawn without a brush.
    d.auflager.resize(2);
    Skizze_Zeichnen(&s, d);
    EXPECT_EQ(rechtecke(s, true).size(), 7u);
}

// A new position: 0.1 m wide and no span yet. Lines, bars and numbers shrink with the floor
// instead of covering it (at the widths of a 5 m floor, 30 mm lines and 140 mm bars made black
// blots of a 100 mm floor): the whole sketch stays within the floor's width and its symbols.
TEST(Sketch, SmallFloorKeepsItsProportions)
{
    QGraphicsScene s;
    DECK61_Werte d;
    d.typ = 0;
    d.deckenbreite = 100;
    d.balkenbreite = 0;
    d.balkenabstand = 0;
    // The drawing in millimetres (the texts and the axis cross are in screen pixels and do not
    // scale with the floor): outline 100 wide, supports 0.1 B beyond it, symbols 0.08 B beyond
    // them: y from -18 to 118.
    const QRectF alles = Skizze_Zeichnen(&s, d).zeichnung;
    EXPECT_LT(alles.width(), 1.5 * 100) << alles.width();
    EXPECT_LT(alles.height(), 1.5 * 100) << alles.height();
    for (QGraphicsItem *i : s.items()) {
        if (auto *l = qgraphicsitem_cast<QGraphicsLineItem *>(i)) {
            EXPECT_LE(l->pen().widthF(), 0.6 + 1e-9);  // 30 mm at 5 m, scaled by 100 / 5000
        }
    }
}

}  // namespace
