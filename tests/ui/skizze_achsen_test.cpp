// The labels of the sketch's axis arrows stand beside the tips, clear of the floor's edge and
// its edge member, where no beam edge runs through them.

#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <gtest/gtest.h>

#include "floor/deck61_data.h"
#include "ui/graphicsview.h"

namespace {

QRectF Beschriftung(QGraphicsScene &s, const QString &text)
{
    for (QGraphicsItem *i : s.items())
        if (auto *t = qgraphicsitem_cast<QGraphicsSimpleTextItem *>(i))
            if (t->text() == text)
                return t->sceneBoundingRect();
    return {};
}

// The example floor (beams 100 mm wide at 625 mm, 5000 mm wide, one span of 4 m) and a plate:
// the arrows start at the corner (B, 0) and are L/6 long; "y" ends at (B - L/6, 0) on the top
// edge, "x" at (B, L/6) on the right edge. The edge member of a beam floor reaches b/2 = 50 mm
// beyond the edge lines.
TEST(SketchAxes, LabelsStandOutsideTheEdgeBesideTheTips)
{
    struct Fall {
        int typ;
        double b;  // beam width, mm
    };
    for (const Fall &c : {Fall{0, 100}, Fall{1, 0}}) {
        SCOPED_TRACE(c.typ);
        QGraphicsScene s;
        DECK61_Werte d;
        d.typ = c.typ;
        d.deckenbreite = 5000;
        d.balkenbreite = c.b;
        d.balkenabstand = 625;
        d.felder = {4.0};
        Skizze_Zeichnen(&s, d);
        const double B = 5000, a = 4000.0 / 6;
        const QRectF y = Beschriftung(s, QStringLiteral("y")), x = Beschriftung(s, QStringLiteral("x"));
        ASSERT_FALSE(y.isEmpty());
        ASSERT_FALSE(x.isEmpty());
        EXPECT_LT(y.bottom(), -c.b / 2);
        EXPECT_NEAR(y.center().x(), B - a, 1e-6);
        EXPECT_GT(x.left(), B + c.b / 2);
        EXPECT_NEAR(x.center().y(), a, 1e-6);
    }
}

}  // namespace
