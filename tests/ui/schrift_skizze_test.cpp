// What a larger font and a shorter floor do to the window: every dialog grows with its font so
// that no button or label is cut, the font chooser opens at the font in use, and the system sketch
// fits its view again after spans are deleted.

#include <QAbstractButton>
#include <QApplication>
#include <QFontDialog>
#include <QGraphicsScene>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>

#include "fenster_fixture.h"
#include "ui/exitdialog.h"
#include "ui/graphicsview.h"

namespace {

// The visible buttons and labels of a window that are smaller than their text needs.
QStringList abgeschnitten(QWidget *fenster)
{
    QStringList r;
    for (QWidget *w : fenster->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(fenster) || !(qobject_cast<QAbstractButton *>(w) || qobject_cast<QLabel *>(w)))
            continue;
        const QSize braucht = w->minimumSizeHint();
        if (w->width() < braucht.width() || w->height() < braucht.height())
            r << QStringLiteral("%1 %2x%3 < %4x%5")
                     .arg(w->objectName())
                     .arg(w->width())
                     .arg(w->height())
                     .arg(braucht.width())
                     .arg(braucht.height());
    }
    return r;
}

// With a large text font the exit dialog cut its buttons ("nde ohne zu speich").
TEST_F(Fenster, DialogsGrowWithTheirFont)
{
    MainWindow &w = oeffnen();
    w.show();
    for (int punkt : {8, 16, 24}) {
        SCOPED_TRACE(punkt);
        QMetaObject::invokeMethod(&w, "updateAllWidgets", Q_ARG(QFont, QFont(QStringLiteral("DejaVu Sans"), punkt)));
        for (QDialog *d : {static_cast<QDialog *>(w.exit_dialog), w.options_dialog, w.auflager_dialog, w.matfrei_dialog}) {
            ASSERT_NE(d, nullptr);
            SCOPED_TRACE(d->objectName().toStdString());
            d->show();
            QApplication::processEvents();
            EXPECT_TRUE(abgeschnitten(d).isEmpty()) << abgeschnitten(d).join(QStringLiteral(", ")).toStdString();
            d->hide();
        }
    }
    // The exit dialog's texts are whole at the large font.
    for (QAbstractButton *b : {static_cast<QAbstractButton *>(w.exit_dialog->butExitNoSave),
                               static_cast<QAbstractButton *>(w.exit_dialog->butExitSave)}) {
        w.exit_dialog->show();
        QApplication::processEvents();
        const int text = QFontMetrics(b->font()).horizontalAdvance(b->text().remove(QLatin1Char('&')));
        EXPECT_GE(b->width(), text + b->iconSize().width()) << b->objectName().toStdString();
    }
}

// Opens the font chooser through the slot, notes the font it shows and cancels it; false when no
// chooser came up.
bool auswahl_zeigt(MainWindow &w, const char *slot, QFont *gezeigt)
{
    // A quit() of an earlier test, called while no event loop ran (the exit dialog's save ends
    // the program so), leaves every later modal loop returning at once until the application's
    // loop has run: let it run once.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    bool offen = false;
    QTimer warten;
    QObject::connect(&warten, &QTimer::timeout, [&] {
        if (auto *d = qobject_cast<QFontDialog *>(QApplication::activeModalWidget())) {
            offen = true;
            *gezeigt = d->currentFont();
            d->reject();
        }
    });
    warten.start(10);
    QMetaObject::invokeMethod(&w, slot);
    return offen;
}

// The font chooser once opened at a font unrelated to the one in use: it opens at the family and
// size the window and the tables show.
TEST_F(Fenster, FontChooserOpensAtTheFontInUse)
{
    MainWindow &w = oeffnen();
    QMetaObject::invokeMethod(&w, "updateAllWidgets", Q_ARG(QFont, QFont(QStringLiteral("DejaVu Serif"), 13)));
    w.setFont(QFont(QStringLiteral("DejaVu Serif"), 13));
    for (QWidget *t : {static_cast<QWidget *>(w.table_einwirkungen), static_cast<QWidget *>(w.table_feldlaengen),
                       static_cast<QWidget *>(w.tv_auflager)})
        t->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 11));
    const struct {
        const char *slot;
        QString familie;
        int punkt;
    } faelle[] = {
        {"set_application_font", QStringLiteral("DejaVu Serif"), 13},
        {"set_tabellen_font", QStringLiteral("DejaVu Sans Mono"), 11},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.slot);
        QFont gezeigt;
        ASSERT_TRUE(auswahl_zeigt(w, f.slot, &gezeigt));
        EXPECT_EQ(gezeigt.family(), f.familie);
        EXPECT_EQ(gezeigt.pointSize(), f.punkt);
        EXPECT_FALSE(gezeigt.italic());
        EXPECT_EQ(QFontInfo(gezeigt).weight(), QFont::Normal);
        // Cancelled: the fonts stay.
        EXPECT_EQ(w.font().family(), QStringLiteral("DejaVu Serif"));
        EXPECT_EQ(w.table_einwirkungen->font().family(), QStringLiteral("DejaVu Sans Mono"));
    }

    // The default font, which this system does not have under its name, opens as the font the
    // window shows in its place.
    QMetaObject::invokeMethod(&w, "set_application_default_font");
    QFont gezeigt;
    ASSERT_TRUE(auswahl_zeigt(w, "set_application_font", &gezeigt));
    EXPECT_EQ(gezeigt.family(), QFontInfo(w.font()).family());
    EXPECT_EQ(gezeigt.pointSize(), QFontInfo(w.font()).pointSize());
    EXPECT_FALSE(gezeigt.italic());
}

// After deleting spans 8 -> 1 the sketch stayed small in a corner with scroll bars: the scene
// kept the size of the longest floor it ever held.
TEST_F(Fenster, SketchFitsItsViewAfterSpansAreDeleted)
{
    DECK61_Werte d;
    d.felder = {4, 4, 4, 4, 4, 4, 4, 4};
    d.auflager.resize(7);
    d.einwirkungen = {{1.5, QStringLiteral("g")}};
    d.deckenbreite = 5000;
    d.balkenbreite = 100;
    d.balkenhoehe = 240;
    d.balkenabstand = 625;
    d.a_Bild72 = 1.5;
    schreiben(d);
    MainWindow &w = oeffnen();
    w.resize(1100, 800);
    w.show();
    QApplication::processEvents();
    ASSERT_EQ(w.table_feldlaengen->rowCount(), 8);
    while (w.table_feldlaengen->rowCount() > 1)
        MainWindowTestAccess::delFeld(w, 0, 1);
    QApplication::processEvents();
    QGraphicsView *v = w.graphics_view;
    // The scene is the drawing with the room its texts take, and no more.
    const QRectF bild = w.scene->sceneRect();
    EXPECT_TRUE(bild.contains(w.scene->itemsBoundingRect()));
    EXPECT_EQ(v->horizontalScrollBar()->maximum() - v->horizontalScrollBar()->minimum(), 0);
    EXPECT_EQ(v->verticalScrollBar()->maximum() - v->verticalScrollBar()->minimum(), 0);
    // The sketch fills the view in one direction (fitted with its aspect ratio kept).
    const QRect gezeigt = v->mapFromScene(bild).boundingRect();
    const QRect platz = v->viewport()->rect();
    EXPECT_TRUE(platz.adjusted(-2, -2, 2, 2).contains(gezeigt)) << gezeigt.width() << "x" << gezeigt.height();
    EXPECT_TRUE(gezeigt.width() >= platz.width() - 6 || gezeigt.height() >= platz.height() - 6)
        << gezeigt.width() << "x" << gezeigt.height() << " in " << platz.width() << "x" << platz.height();
}

}  // namespace
