// Leaving the window and changing its settings: closing by the frame asks as "Ende" does, a
// chosen font or colour is kept without a project save, the default font is the start font, a
// large font cuts no label and keeps the verdict in view with its colour, and the window grows
// when the research method adds its group.

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QGraphicsScene>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <algorithm>
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include "fenster_fixture.h"
#include "materials/matlisten.h"
#include "floor/wketext.h"
#include "ui/exitdialog.h"
#include "ui/graphicsview.h"
#include "ui/matfreibsphdialog.h"
#include "ui/optionsdialog.h"
#include "ui/paintwidget.h"

namespace {

// Runs f inside the event loop, as the program does: true when it ended the loop (the program
// ended), false when the loop was still running after a short while.
template <class F>
bool endet_programm(QObject *kontext, F f)
{
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QTimer::singleShot(0, kontext, f);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    guard.start(300);
    const bool beendet = QCoreApplication::exec() == 0;
    QGuiApplication::setQuitOnLastWindowClosed(true);
    return beendet;
}

// Visible labels, buttons and group-box titles of the window narrower or lower than their text.
QStringList abgeschnitten(QWidget *fenster)
{
    QStringList r;
    for (QWidget *w : fenster->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(fenster))
            continue;
        QSize braucht;
        if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QLabel *>(w))
            braucht = w->minimumSizeHint();
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            // The title and, for a checkable group, its box in front.
            braucht = QSize(QFontMetrics(g->font()).horizontalAdvance(g->title()) +
                                (g->isCheckable() ? g->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, g) : 0),
                            0);
        else
            continue;
        if (w->width() < braucht.width() || w->height() < braucht.height())
            r << QStringLiteral("%1 \"%2\" %3x%4 < %5x%6")
                     .arg(w->objectName(), qobject_cast<QGroupBox *>(w) ? qobject_cast<QGroupBox *>(w)->title() : QString())
                     .arg(w->width())
                     .arg(w->height())
                     .arg(braucht.width())
                     .arg(braucht.height());
    }
    return r;
}

class FensterBeispiel : public Fenster {
protected:
    MainWindow &beispiel_zeigen()
    {
        QFile beispiel(QStringLiteral(DECK61_SOURCE_DIR "/examples/WAND_03.inp"));
        EXPECT_TRUE(beispiel.open(QIODevice::ReadOnly));
        schreiben(beispiel.readAll());
        MainWindow &f = oeffnen();
        f.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
        QTest::qWait(20);
        return f;
    }
    OptionsDialog *optionen(MainWindow &f)
    {
        f.actionEinstellungen->trigger();
        return static_cast<OptionsDialog *>(f.options_dialog);
    }
};

// The frame's close button passes through the same question as "Ende": with unsaved edits the
// window stays and the exit dialog asks; with nothing unsaved the program ends. Before, the
// window closed at once and the edits were lost.
TEST_F(FensterBeispiel, ClosingByTheFrameAsksLikeEnde)
{
    MainWindow &f = beispiel_zeigen();
    f.sb_deckenbreite->setValue(f.sb_deckenbreite->value() + 500);
    EXPECT_FALSE(endet_programm(&f, [&f] { f.close(); }));
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.exit_dialog->isVisible());
    // The form went into the data as with "Ende", so "Ende mit Speichern" writes the edit.
    EXPECT_DOUBLE_EQ(projektdaten.deckenbreite, f.sb_deckenbreite->value() * 1000);
    EXPECT_TRUE(QFile::exists(QString::fromLocal8Bit(ini_datei)));
    f.exit_dialog->hide();

    f.actionDaten_sichern->trigger();
    EXPECT_TRUE(endet_programm(&f, [&f] { f.close(); }));
    EXPECT_FALSE(f.exit_dialog->isVisible());
}

// A colour or font chosen in the settings is written to the fonts-and-colours file at once, so
// that "Ende" of an unchanged project (which asks nothing) or without saving keeps it.
TEST_F(FensterBeispiel, ChosenSettingsSurviveEndeWithoutSaving)
{
    MainWindow &f = beispiel_zeigen();
    f.actionDaten_sichern->trigger();
    OptionsDialog *o = optionen(f);
    const QColor gewaehlt(0x12, 0x34, 0x56);
    // A quit() of an earlier test leaves later modal loops returning at once until the
    // application's loop has run: let it run once. Then answer the colour dialog once it shows.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    QTimer warten;
    QObject::connect(&warten, &QTimer::timeout, [gewaehlt] {
        if (auto *dlg = qobject_cast<QColorDialog *>(QApplication::activeModalWidget())) {
            dlg->setCurrentColor(gewaehlt);
            dlg->accept();
        }
    });
    warten.start(10);
    o->pb_color_but->click();
    warten.stop();
    ASSERT_EQ(f.farbe_toolbar, gewaehlt);
    {
        QSettings s(QString::fromLocal8Bit(fonts_datei), QSettings::IniFormat);
        EXPECT_EQ(s.value(QStringLiteral("ToolBarBackground")).value<QColor>(), gewaehlt);
    }
    o->hide();
    // The project file is unchanged: "Ende" ends without a question.
    EXPECT_TRUE(endet_programm(&f, [&f] { f.actionEnde->trigger(); }));
    MainWindow &g = oeffnen();
    EXPECT_EQ(g.farbe_toolbar, gewaehlt);
    EXPECT_EQ(g.toolBar->styleSheet(), QStringLiteral("QToolBar {background-color:#123456; }"));
}

// "Standardfonts wiederherstellen" gives back exactly the font the window started in (before:
// "MS Shell Dlg 2" at 8 points, which this system shows in another family and size), its own
// button included, and the window returns to its size at the start.
TEST_F(FensterBeispiel, RestoringTheDefaultFontGivesTheStartFontAndSize)
{
    // The start-up's application font, as the program sets it before the window is built.
    const QFont app = QApplication::font();
    QApplication::setFont(QFont(QStringLiteral("Arial"), 10));
    MainWindow &f = beispiel_zeigen();
    const QString start = f.font().toString();
    const QString start_knopf = f.pb_new_einwirkung->font().toString();
    ASSERT_EQ(start_knopf, start);
    const QSize groesse = f.size();
    OptionsDialog *o = optionen(f);
    // From the first showing the button is labelled like its neighbours, not in its form's 8 pt.
    EXPECT_EQ(o->pb_font_default->font().toString(), o->pb_bildschirmfont->font().toString());
    QMetaObject::invokeMethod(&f, "updateAllWidgets", Q_ARG(QFont, QFont(QStringLiteral("DejaVu Sans"), 16)));
    f.setFont(QFont(QStringLiteral("DejaVu Sans"), 16));
    QTest::qWait(20);
    o->pb_font_default->click();
    QTest::qWait(20);
    EXPECT_EQ(f.font().toString(), start);
    for (QWidget *w : {static_cast<QWidget *>(o->pb_font_default), static_cast<QWidget *>(o->pb_bildschirmfont),
                       static_cast<QWidget *>(f.pb_new_einwirkung), static_cast<QWidget *>(f.table_einwirkungen)})
        EXPECT_EQ(w->font().toString(), start) << w->objectName().toStdString();
    EXPECT_EQ(f.size(), groesse);
    QApplication::setFont(app);
}

// Text font 16: no label, button or group title of the form is cut, the result panel shows
// wholly without scrolling, and a panel that shows a failed verdict keeps its red background.
TEST_F(FensterBeispiel, LargeFontCutsNothingAndKeepsTheVerdictInView)
{
    MainWindow &f = beispiel_zeigen();
    // A span too long for the floor: the verdict fails.
    f.table_feldlaengen->item(0, 0)->setData(Qt::EditRole, 9.0);
    f.actionCalculation->trigger();
    ASSERT_EQ(f.paint_widget->styleSheet(), QLatin1String(PaintWidget::stil_nicht_erfuellt));
    for (int punkt : {16, 8}) {
        SCOPED_TRACE(punkt);
        QMetaObject::invokeMethod(&f, "updateAllWidgets", Q_ARG(QFont, QFont(QStringLiteral("DejaVu Sans"), punkt)));
        f.setFont(QFont(QStringLiteral("DejaVu Sans"), punkt));
        QTest::qWait(30);
        for (int tab = 0; tab < f.tabWidget->count(); ++tab) {
            if (!f.tabWidget->isTabEnabled(tab))
                continue;
            f.tabWidget->setCurrentIndex(tab);
            QTest::qWait(5);
            EXPECT_TRUE(abgeschnitten(&f).isEmpty()) << abgeschnitten(&f).join(QStringLiteral(", ")).toStdString();
        }
        f.tabWidget->setCurrentIndex(0);
        // The verdict's colour stays until the next calculation.
        EXPECT_EQ(f.paint_widget->styleSheet(), QLatin1String(PaintWidget::stil_nicht_erfuellt));
        EXPECT_FALSE(f.paint_widget->ist_veraltet());
        // The whole panel is in view, within the window, whatever the form needs.
        EXPECT_EQ(f.paint_widget->visibleRegion().boundingRect(), f.paint_widget->rect());
        const QRect im_fenster(f.paint_widget->mapTo(&f, QPoint(0, 0)), f.paint_widget->size());
        EXPECT_TRUE(f.rect().contains(im_fenster)) << im_fenster.bottom() << " " << f.height();
        EXPECT_LE(f.frameGeometry().height(), f.screen()->availableGeometry().height());
    }
}

// Window and table font at 16 pt and back: every row of the load table is at least as high as its
// text needs (Qt's own size hint of the row), so no text touches the grid lines, and the system
// sketch lies wholly inside its view, its right supports included.
TEST_F(FensterBeispiel, LargeFontGrowsTheLoadRowsAndFitsTheSketch)
{
    MainWindow &f = beispiel_zeigen();
    for (int punkt : {16, 8, 16}) {
        SCOPED_TRACE(punkt);
        QMetaObject::invokeMethod(&f, "updateAllWidgets", Q_ARG(QFont, QFont(QStringLiteral("DejaVu Sans"), punkt)));
        f.setFont(QFont(QStringLiteral("DejaVu Sans"), punkt));
        QTest::qWait(30);
        QTableWidget *t = f.table_einwirkungen;
        ASSERT_GT(t->rowCount(), 0);
        // What a row's text needs, as QTableView::sizeHintForRow takes it: the largest of its
        // cells' delegate hints in the table's font, and the grid line.
        QStyleOptionViewItem option;
        option.initFrom(t->viewport());
        option.font = t->font();
        option.fontMetrics = QFontMetrics(t->font());
        for (int r = 0; r < t->rowCount(); ++r) {
            int noetig = 0;
            for (int c = 0; c < t->columnCount(); ++c) {
                const QModelIndex i = t->model()->index(r, c);
                noetig = std::max(noetig, t->itemDelegate(i)->sizeHint(option, i).height());
            }
            EXPECT_GE(t->rowHeight(r), noetig + (t->showGrid() ? 1 : 0)) << "row " << r;
        }
        // Every row in view without scrolling.
        int zeilen = 0;
        for (int r = 0; r < t->rowCount(); ++r)
            zeilen += t->rowHeight(r);
        EXPECT_LE(zeilen, t->viewport()->height());
        const QRect skizze = f.graphics_view->mapFromScene(f.graphics_view->scene()->itemsBoundingRect()).boundingRect();
        EXPECT_TRUE(f.graphics_view->viewport()->rect().adjusted(-1, -1, 1, 1).contains(skizze))
            << skizze.right() << " > " << f.graphics_view->viewport()->width();
        const QString ziel = qEnvironmentVariable("DECK61_SCREENSHOT_DIR");
        if (!ziel.isEmpty() && punkt == 16) {
            f.grab().save(QDir(ziel).filePath(QStringLiteral("deck61_16pt.png")));
            QTest::qWait(2000);  // time for a picture of the whole screen from outside
        }
    }
}

// The research method shows its "Nutzungsart" group: the window grows by what the form needs,
// as far as the screen allows, so that the sketch's right supports stay in view.
TEST_F(FensterBeispiel, ResearchMethodGrowsTheWindowForItsGroup)
{
    MainWindow &f = beispiel_zeigen();
    // A small font, so that the whole form fits the test screen (800 x 600).
    QMetaObject::invokeMethod(&f, "updateAllWidgets", Q_ARG(QFont, QFont(QStringLiteral("DejaVu Sans"), 5)));
    QTest::qWait(20);
    auto *rollbar = f.findChild<QScrollArea *>(QStringLiteral("sa_formular"));
    ASSERT_NE(rollbar, nullptr);
    auto passt = [rollbar] {
        const QSize form = rollbar->widget()->minimumSizeHint();
        return rollbar->viewport()->width() >= form.width();
    };
    ASSERT_TRUE(passt()) << rollbar->viewport()->width() << "x" << rollbar->viewport()->height() << " < "
                         << rollbar->widget()->minimumSizeHint().width() << "x"
                         << rollbar->widget()->minimumSizeHint().height() << " window " << f.width() << "x" << f.height();
    f.rb_nachweis_hummik->click();
    QTest::qWait(20);
    ASSERT_TRUE(f.gb_nutzung->isVisible());
    EXPECT_TRUE(passt()) << rollbar->viewport()->width() << "x" << rollbar->viewport()->height() << " < "
                         << rollbar->widget()->minimumSizeHint().width() << "x"
                         << rollbar->widget()->minimumSizeHint().height();
    EXPECT_FALSE(rollbar->horizontalScrollBar()->isVisible());
    // The form scrolls up and down where the test screen is too low for it, never sideways, and
    // the sketch's right end is in view: in the form's view where it stands in the form, in the
    // window where it stands beside the form.
    QWidget *bezug = rollbar->viewport()->isAncestorOf(f.graphics_view) ? rollbar->viewport() : &f;
    EXPECT_LE(f.graphics_view->mapTo(bezug, QPoint(f.graphics_view->width(), 0)).x(), bezug->width());
    // Back to EN 1995-1-1: the window keeps the size it has.
    const QSize gross = f.size();
    f.rb_nachweis_ec->click();
    QTest::qWait(20);
    EXPECT_EQ(f.size(), gross);
}

// The kind column of the layer table shows every kind whole, in the table's font: the cell's
// text needs its width plus the item view's text margins on both sides (QCommonStyle: the focus
// frame margin + 1).
TEST_F(FensterBeispiel, LayerKindColumnShowsTheLongestKind)
{
    MainWindow &f = beispiel_zeigen();
    auto *m = static_cast<MatfreiBsphDialog *>(f.matfrei_dialog);
    for (int punkt : {0, 16}) {
        SCOPED_TRACE(punkt);
        if (punkt)
            QMetaObject::invokeMethod(&f, "updateAllWidgets", Q_ARG(QFont, QFont(QStringLiteral("DejaVu Sans"), punkt)));
        for (QTableView *t : {static_cast<QTableView *>(m->table_schicht)})
            if (punkt)
                t->setFont(QFont(QStringLiteral("DejaVu Sans"), punkt));
        m->show_matfrei();
        while (m->table_schicht->rowCount() < 2)
            m->new_schicht();
        QTest::qWait(20);
        const QFontMetrics fm(m->table_schicht->font());
        const int rand = 2 * (m->table_schicht->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m->table_schicht) + 1);
        for (int code = 0; code < 4; ++code) {
            const QString art = WKEText_to_QString(Mat_Name(code, -1));
            EXPECT_GE(m->table_schicht->columnWidth(0), fm.horizontalAdvance(art) + rand) << art.toStdString();
        }
        m->reject();
    }
}

}  // namespace
