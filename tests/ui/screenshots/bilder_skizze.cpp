#include <QDir>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "floor/deck61_data.h"
#include "ui/graphicsview.h"

namespace {

// Pictures of the sketch with its axis arrows, a beam floor and a plate (the example floor:
// beams 100 mm wide at 625 mm, 5000 mm wide, one span of 4 m), written only when
// DECK61_SCREENSHOT_DIR names a folder.
TEST(Screenshots, SketchAxes)
{
    const QString ziel = qEnvironmentVariable("DECK61_SCREENSHOT_DIR");
    if (ziel.isEmpty())
        GTEST_SKIP() << "DECK61_SCREENSHOT_DIR not set";
    for (int typ : {0, 1}) {
        QGraphicsScene s;
        DECK61_Werte d;
        d.typ = typ;
        d.deckenbreite = 5000;
        d.balkenbreite = typ == 0 ? 100 : 0;
        d.balkenabstand = 625;
        d.felder = {4.0};
        Skizze_Zeichnen(&s, d);
        QImage bild(900, 800, QImage::Format_RGB32);
        bild.fill(Qt::white);
        QPainter maler(&bild);
        maler.setRenderHint(QPainter::Antialiasing);
        s.render(&maler);
        maler.end();
        EXPECT_TRUE(bild.save(QDir(ziel).filePath(QStringLiteral("skizze_achsen_%1.png").arg(typ))));
    }
}

}  // namespace
