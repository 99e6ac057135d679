#include <QDir>
#include <QGraphicsScene>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include "floor/deck61_data.h"
#include "ui/graphicsview.h"

namespace {

// Pictures of the sketch in its view (420 x 300 pixels) at 10 and 16 pt: the example beam floor
// (beams 100 mm wide at 625 mm, 5000 mm wide, one span of 4 m), a plate of 28.8 m in eight spans,
// a wide short plate and a first span short on screen, written only when DECK61_SCREENSHOT_DIR
// names a folder.
TEST(Screenshots, SketchAxes)
{
    const QString ziel = qEnvironmentVariable("DECK61_SCREENSHOT_DIR");
    if (ziel.isEmpty())
        GTEST_SKIP() << "DECK61_SCREENSHOT_DIR not set";
    struct Fall {
        const char *name;
        int typ;
        double B;
        QVector<double> felder;
    };
    const Fall faelle[] = {{"balken", 0, 5000, {4.0}},
                           {"lang", 1, 5000, {3.6, 3.6, 3.6, 3.6, 3.6, 3.6, 3.6, 3.6}},
                           {"breit", 1, 12000, {2.5}},
                           {"kurz", 0, 5000, {0.3, 6.0, 4.0}}};
    for (int punkt : {10, 16})
        for (const Fall &c : faelle) {
            DECK61_Werte d;
            d.typ = c.typ;
            d.deckenbreite = c.B;
            d.balkenbreite = c.typ == 0 ? 100 : 0;
            d.balkenabstand = 625;
            d.felder = c.felder;
            d.auflager.resize(c.felder.size() - 1);
            for (int i = 0; i < d.auflager.size(); ++i)
                d.auflager[i].typ = i % 5;
            QWidget fenster;
            fenster.resize(420, 300);
            auto *view = new GraphicsView(&fenster);
            view->setRenderHint(QPainter::Antialiasing);
            view->setFrameStyle(0);
            view->resize(420, 300);
            QGraphicsScene s;
            view->setScene(&s);
            fenster.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
            const QFont schrift(QStringLiteral("DejaVu Sans"), punkt);
            const Skizze_Lage lage = Skizze_Zeichnen(&s, d, schrift);
            view->zeichnung_zeigen(lage.zeichnung, lage.raender);
            QTest::qWait(20);
            EXPECT_TRUE(fenster.grab().save(
                QDir(ziel).filePath(QStringLiteral("skizze_%1_%2pt.png").arg(QLatin1String(c.name)).arg(punkt))));
        }
}

}  // namespace
