// What the sketch shows in its view: the axis cross and the support numbers in screen pixels (a
// fixed length whatever the floor's scale, growing with the window's font), clear of the support
// lines and numbers, and nothing cut at the view's edge; the key to the support colours.

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QTest>
#include <gtest/gtest.h>

#include "floor/deck61_data.h"
#include "ui/graphicsview.h"

namespace {

struct Ansicht {
    QWidget fenster;
    GraphicsView *view;
    QGraphicsScene scene;
    Skizze_Lage lage;

    Ansicht(const DECK61_Werte &d, const QFont &schrift, QSize groesse = QSize(420, 300))
    {
        view = new GraphicsView(&fenster);
        view->setFrameStyle(0);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->resize(groesse);
        view->setScene(&scene);
        fenster.resize(groesse);
        fenster.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&fenster));
        lage = Skizze_Zeichnen(&scene, d, schrift);
        view->zeichnung_zeigen(lage.zeichnung, lage.raender);
    }
    // Where an item stands in the view, in pixels.
    QRectF pixel(const QGraphicsItem *i) const
    {
        return i->deviceTransform(view->viewportTransform()).mapRect(i->boundingRect());
    }
    // The axis cross: the one item in pixels that is no text.
    const QGraphicsItem *kreuz() const
    {
        for (QGraphicsItem *i : scene.items())
            if ((i->flags() & QGraphicsItem::ItemIgnoresTransformations) && !qgraphicsitem_cast<QGraphicsSimpleTextItem *>(i))
                return i;
        return nullptr;
    }
    QVector<QRectF> texte(const QString &text) const
    {
        QVector<QRectF> r;
        for (QGraphicsItem *i : scene.items())
            if (auto *t = qgraphicsitem_cast<QGraphicsSimpleTextItem *>(i))
                if (t->text() == text)
                    r.append(pixel(t));
        return r;
    }
    QRectF lager(int index) const
    {
        for (QGraphicsItem *i : scene.items())
            if (auto *l = dynamic_cast<GraphicsItemAuflager *>(i))
                if (l->index == index)
                    return view->mapFromScene(l->sceneBoundingRect()).boundingRect();
        return {};
    }
};

DECK61_Werte boden(int typ, double B, std::vector<double> felder)
{
    DECK61_Werte d;
    d.typ = typ;
    d.deckenbreite = B;
    d.balkenbreite = typ == 0 ? 100 : 0;
    d.balkenabstand = 625;
    d.felder = QVector<double>(felder.begin(), felder.end());
    d.auflager.resize(d.felder.size() > 1 ? d.felder.size() - 1 : 0);
    return d;
}

// Floors long and narrow, wide and short, and with a first span short on screen: with the axis
// arrows L/6 long, 28.8 m in eight spans put them across support 1 and its number, and 2.5 m by
// 12 m drew them 3 pixels long. The cross is as large on every floor, lies above and left of the
// floor's upper left corner, apart from support 1 and its numbers, and everything stays inside
// the view.
TEST(SketchView, AxisCrossHasAFixedSizeAndCoversNoSupport)
{
    const QFont schrift(QStringLiteral("DejaVu Sans"), 10);
    const struct {
        const char *name;
        DECK61_Werte d;
    } faelle[] = {
        {"28.8 m in 8 spans, 5 m wide", boden(1, 5000, {3.6, 3.6, 3.6, 3.6, 3.6, 3.6, 3.6, 3.6})},
        {"2.5 m, 12 m wide", boden(1, 12000, {2.5})},
        {"0.3 m then 6 m, beams", boden(0, 5000, {0.3, 6.0})},
        {"6 / 0.3 / 6 m, beams", boden(0, 5000, {6.0, 0.3, 6.0})},
    };
    QSizeF groesse;
    for (const auto &c : faelle) {
        SCOPED_TRACE(c.name);
        Ansicht a(c.d, schrift);
        const QGraphicsItem *k = a.kreuz();
        ASSERT_NE(k, nullptr);
        const QRectF kreuz = a.pixel(k);
        if (groesse.isEmpty())
            groesse = kreuz.size();
        EXPECT_EQ(kreuz.size(), groesse);
        // Arrows of about 2.5 text lines: neither a dot nor a third of the floor.
        EXPECT_GE(kreuz.height(), 2.5 * QFontMetrics(schrift).height());
        // Above the floor's upper edge and left of its first support line (x = 0), at the upper
        // left corner as in the report's plan.
        const QPointF ecke = a.view->mapFromScene(QPointF(0, 0));
        EXPECT_LE(kreuz.bottom(), ecke.y());
        EXPECT_LE(kreuz.right(), ecke.x());
        if (c.d.felder.size() > 1) {
            EXPECT_FALSE(kreuz.intersects(a.lager(0)));
            const QVector<QRectF> eins = a.texte(QStringLiteral("1"));
            ASSERT_EQ(eins.size(), 2);
            for (const QRectF &t : eins)
                EXPECT_FALSE(kreuz.intersects(t)) << t.x() << "," << t.y();
        }
        // Nothing is cut at the view's edge.
        const QRectF sichtbar(QPointF(0, 0), QSizeF(a.view->viewport()->size()));
        for (QGraphicsItem *i : a.scene.items()) {
            const QRectF r = (i->flags() & QGraphicsItem::ItemIgnoresTransformations)
                                 ? a.pixel(i)
                                 : a.view->mapFromScene(i->sceneBoundingRect()).boundingRect();
            EXPECT_TRUE(sichtbar.adjusted(-1, -1, 1, 1).contains(r))
                << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        }
    }
}

// The view of the sketch is often far higher than the part of it the form's scroll area shows: a
// floor longer than wide stands at the view's top (below the axis cross), not in its middle.
TEST(SketchView, ALongFloorStandsAtTheTopOfAHighView)
{
    const QFont schrift(QStringLiteral("DejaVu Sans"), 10);
    Ansicht a(boden(1, 4000, {4.0, 4.0, 4.0}), schrift, QSize(300, 700));
    const double oben = a.view->mapFromScene(a.lage.zeichnung.topLeft()).y();
    const double unten = a.view->mapFromScene(a.lage.zeichnung.bottomLeft()).y();
    EXPECT_LT(unten, 0.4 * 700) << oben << " " << unten << " viewport " << a.view->viewport()->width() << "x"
                                << a.view->viewport()->height() << " scene " << a.view->sceneRect().width() << "x"
                                << a.view->sceneRect().height();
    EXPECT_GE(oben, 0);
}

// The support numbers are set in the window's font: at 16 pt they are as high as its line, and
// higher than at 8 pt (once they were scaled with the floor and kept their size at any font).
TEST(SketchView, NumbersGrowWithTheFont)
{
    const DECK61_Werte d = boden(1, 5000, {4.0, 3.5});
    double hoehe[2] = {0, 0};
    int n = 0;
    for (int punkt : {8, 16}) {
        const QFont schrift(QStringLiteral("DejaVu Sans"), punkt);
        Ansicht a(d, schrift);
        const QVector<QRectF> eins = a.texte(QStringLiteral("1"));
        ASSERT_EQ(eins.size(), 2);
        hoehe[n++] = eins[0].height();
        EXPECT_NEAR(eins[0].height(), QFontMetricsF(schrift).height(), 1.0);
    }
    EXPECT_GT(hoehe[1], 1.5 * hoehe[0]);
}

// The key names the support types in use, each after a square of its line's colour, in the order
// of the types; a floor without inner supports has none.
TEST(SketchView, KeyToTheSupportColours)
{
    const QStringList namen = {QStringLiteral("starr"), QStringLiteral("Unterzug/Holz"), QStringLiteral("Unterzug/Stahl"),
                               QStringLiteral("Unterzug/Frei"), QStringLiteral("Bettung")};
    DECK61_Werte d = boden(1, 5000, {4, 4, 4, 4});
    d.auflager[0].typ = 4;
    d.auflager[1].typ = 0;
    d.auflager[2].typ = 4;
    const QString legende = Auflager_Legende(d, namen);
    EXPECT_EQ(legende, QStringLiteral("<span style=\"color:#000000\">&#9632;</span>&nbsp;starr &nbsp; "
                                      "<span style=\"color:#808000\">&#9632;</span>&nbsp;Bettung"));
    EXPECT_TRUE(Auflager_Legende(boden(1, 5000, {4}), namen).isEmpty());
    // Each colour is the one the sketch fills its support bar with.
    QGraphicsScene s;
    Skizze_Zeichnen(&s, d);
    for (QGraphicsItem *i : s.items()) {
        if (auto *l = dynamic_cast<GraphicsItemAuflager *>(i)) {
            EXPECT_EQ(l->brush().color(), Auflager_Farbe(d.auflager[l->index].typ));
        }
    }
}

}  // namespace
