// The window and its dialogs in large and small fonts: group titles shown whole at every size the
// font dialog offers, the settings dialog shrinking back, load names shown whole, tables in the
// window font until the user chooses theirs.

#include <QApplication>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QRadioButton>
#include <QTableView>
#include <QWidgetItem>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <algorithm>

#include "fenster_fixture.h"
#include "sanitizer_scale.h"
#include "ui/auflagerdialog.h"
#include "ui/exitdialog.h"
#include "ui/matfreibsphdialog.h"
#include "ui/optionsdialog.h"

namespace {

void schrift_setzen(MainWindow &f, int punkte)
{
    const QFont schrift(QStringLiteral("DejaVu Sans"), punkte);
    QMetaObject::invokeMethod(&f, "updateAllWidgets", Q_ARG(QFont, schrift));
    f.setFont(schrift);
    QTest::qWait(20);
}

// The group box option as QGroupBox::paintEvent hands it to the style, for a box of the given
// rectangle.
QStyleOptionGroupBox titel_option(const QGroupBox *g, const QRect &rechteck)
{
    QStyleOptionGroupBox o;
    o.initFrom(g);
    o.rect = rechteck;
    o.text = g->title();
    o.lineWidth = 1;
    o.midLineWidth = 0;
    o.textAlignment = g->alignment();
    o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g->isCheckable()) {
        o.subControls |= QStyle::SC_GroupBoxCheckBox;
        o.state |= g->isChecked() ? QStyle::State_On : QStyle::State_Off;
    }
    o.features = g->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    return o;
}

// What the user sees of each shown group title: the style draws the text into its title
// rectangle (SC_GroupBoxLabel) and clips it there, so the rectangle must be as wide as the text
// advances in the box's font, lie inside the box, and leave the check box's indicator room
// before it. Checked at the box's size and at the smallest width its layout may give it.
QStringList abgeschnittene_titel(QWidget *fenster)
{
    QStringList r;
    for (QGroupBox *g : fenster->findChildren<QGroupBox *>()) {
        if (!g->isVisibleTo(fenster) || g->title().isEmpty())
            continue;
        // A minimum width of the form replaces the box's own hint in its layout.
        const int schmalste = QWidgetItem(g).minimumSize().width();
        const int text = g->fontMetrics().horizontalAdvance(g->title());
        for (const QRect &box : {g->rect(), QRect(0, 0, schmalste, g->height())}) {
            const QStyleOptionGroupBox o = titel_option(g, box);
            const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
            QRect belegt = label;
            if (g->isCheckable()) {
                const QRect haken =
                    g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxCheckBox, g);
                const int indikator = g->style()->pixelMetric(QStyle::PM_IndicatorWidth, &o, g);
                if (haken.width() < indikator || haken.right() >= label.left())
                    r << QStringLiteral("%1: indicator %2..%3 (%4 px) against title from %5")
                             .arg(g->objectName())
                             .arg(haken.left())
                             .arg(haken.right())
                             .arg(indikator)
                             .arg(label.left());
                belegt |= haken;
            }
            if (label.width() < text || belegt.left() < 0 || belegt.right() >= box.width())
                r << QStringLiteral("%1 \"%2\": text %3 px in title %4..%5 of a box %6 px wide")
                         .arg(g->objectName(), g->title())
                         .arg(text)
                         .arg(label.left())
                         .arg(label.right())
                         .arg(box.width());
        }
    }
    return r;
}

// Every size the font dialog offers for the window's font, the smallest and the largest among them.
QList<int> angebotene_groessen()
{
    return QFontDatabase().pointSizes(QStringLiteral("DejaVu Sans"));
}

// The sizes whose titles are checked: all of them in the normal build; under the sanitizers every
// seventh (of the 18 offered: 6, 14 and 28 pt), the largest and 7 pt (where titles were cut), as
// the layout runs the same code at the sizes between, and the large ones cost the most to draw.
QList<int> gepruefte_groessen(const QList<int> &groessen)
{
    QList<int> r;
    for (int i = 0; i < groessen.size(); ++i)
        if (i % sanitizer_scale::Stride(7) == 0 || i == groessen.size() - 1 || groessen[i] == 7)
            r << groessen[i];
    return r;
}

class Schriftgroessen : public Fenster {
protected:
    // The example project (three loads, one span).
    MainWindow &zeigen()
    {
        QFile beispiel(QStringLiteral(DECK61_SOURCE_DIR "/examples/WAND_03.inp"));
        EXPECT_TRUE(beispiel.open(QIODevice::ReadOnly));
        schreiben(beispiel.readAll());
        MainWindow &f = oeffnen();
        f.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
        return f;
    }
};

// The titles of the window's groups and of its dialogs' groups are drawn whole at every size the
// font dialog offers. At 7 pt the style's title rectangle of "gb_Estrich" ended two pixels short
// of "…(Steifigkeit in Längsrichtung)" and cut the ")", that of "gb_bild72" cut the "2" of
// "Bild 7.2", though the boxes were wide enough; at 72 pt "System" was cut in the 280 px its form
// gives the box as its minimum.
TEST_F(Schriftgroessen, GroupTitlesAreShownWholeInLargeAndSmallFonts)
{
    MainWindow &f = zeigen();
    const QList<QWidget *> dialoge = {f.options_dialog, f.matfrei_dialog, f.auflager_dialog, f.exit_dialog};
    for (QWidget *d : dialoge) {
        ASSERT_NE(d, nullptr);
        d->show();
    }
    // The titles are measured in the style's geometry, which painting leaves as it is: the
    // windows are laid out anew at every size but not painted (painting every size was most of
    // the test's time).
    const QList<QWidget *> fenster = QList<QWidget *>{&f} << dialoge;
    for (QWidget *w : fenster)
        w->setUpdatesEnabled(false);
    const QList<int> groessen = angebotene_groessen();
    ASSERT_TRUE(groessen.contains(7) && groessen.contains(16)) << groessen.size();
    // Beams and slab: each structure type opens its own tab.
    for (QRadioButton *typ : {f.rb_typ_balken, f.rb_typ_platte}) {
        typ->click();
        SCOPED_TRACE(typ->text().toStdString());
        for (int punkte : gepruefte_groessen(groessen)) {
            SCOPED_TRACE(std::to_string(punkte) + " pt");
            schrift_setzen(f, punkte);
            for (int tab = 0; tab < f.tabWidget->count(); ++tab) {
                if (!f.tabWidget->isTabEnabled(tab))
                    continue;
                f.tabWidget->setCurrentIndex(tab);
                QTest::qWait(5);
                EXPECT_TRUE(abgeschnittene_titel(&f).isEmpty()) << abgeschnittene_titel(&f).join(", ").toStdString();
            }
            for (QWidget *d : dialoge)
                EXPECT_TRUE(abgeschnittene_titel(d).isEmpty()) << abgeschnittene_titel(d).join(", ").toStdString();
        }
    }
    for (QWidget *w : fenster)
        w->setUpdatesEnabled(true);
    for (QWidget *d : dialoge)
        d->hide();
}

// The settings dialog grows with a large font and shrinks back with a small one.
TEST_F(Schriftgroessen, SettingsDialogShrinksBackAfterALargeFont)
{
    MainWindow &f = zeigen();
    auto *o = static_cast<OptionsDialog *>(f.options_dialog);
    ASSERT_NE(o, nullptr);
    f.actionEinstellungen->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(o));
    const QSize anfang = o->size();
    schrift_setzen(f, 16);
    const QSize gross = o->size();
    EXPECT_GT(gross.height(), anfang.height());
    schrift_setzen(f, 7);
    const QSize klein = o->size();
    EXPECT_LT(klein.height(), gross.height());
    EXPECT_LE(klein.height(), anfang.height());
    EXPECT_LE(klein.width(), anfang.width());
    o->hide();
}

// The names of the load table that the item view cuts: a cell's text is drawn in the column's
// width less the grid line, between margins of PM_FocusFrameHMargin + 1 on either side, and
// elided when it is wider (QCommonStyle, viewItemDrawText).
QStringList abgeschnittene_lastnamen(QTableWidget *t)
{
    QStringList r;
    const int rand = t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1;
    const int platz = t->columnWidth(0) - (t->showGrid() ? 1 : 0) - 2 * rand;
    const QFontMetrics fm(t->font());
    for (int z = 0; z < t->rowCount(); ++z) {
        const QString name = t->item(z, 0) ? t->item(z, 0)->text() : QString();
        if (fm.horizontalAdvance(name) > platz)
            r << QStringLiteral("\"%1\" %2 px in %3 px").arg(name).arg(fm.horizontalAdvance(name)).arg(platz);
    }
    return r;
}

// The load table's name column stretches with the table. At 7 pt the window shrank to its
// smallest size and the column with it, so that "Fußbodenaufbau (trocken)" of the example was
// cut where it fitted at 10 pt. Every name stays whole, in the window font the table follows and
// in a table font of its own, whatever the window font; a name typed later gets its room too.
TEST_F(Schriftgroessen, LoadNamesAreShownWholeInEveryFont)
{
    MainWindow &f = zeigen();
    QTableWidget *t = f.table_einwirkungen;
    ASSERT_EQ(t->rowCount(), 3);
    const auto pruefen = [&] {
        QTest::qWait(20);
        EXPECT_TRUE(abgeschnittene_lastnamen(t).isEmpty()) << abgeschnittene_lastnamen(t).join(", ").toStdString();
    };
    for (int punkte : {10, 7, 16, 7}) {
        SCOPED_TRACE(punkte);
        schrift_setzen(f, punkte);
        pruefen();
    }
    tabellenschrift_waehlen(f, QFont(QStringLiteral("DejaVu Sans"), 12));
    for (int punkte : {7, 16}) {
        SCOPED_TRACE(std::to_string(punkte) + " pt, tables 12 pt");
        schrift_setzen(f, punkte);
        pruefen();
    }
    t->item(1, 0)->setText(QStringLiteral("Fußbodenaufbau mit Trockenestrich"));
    pruefen();
}

// A table takes the window font until the user chooses the tables' font ("Tabellenfont"); then
// the three tables of the window keep it through later window fonts and a restart, and
// "Standardfonts wiederherstellen" lets them follow the window font again. The build-up dialog's
// table, whose font is never chosen, always follows. Headers go with their table.
TEST_F(Schriftgroessen, TablesFollowTheWindowFontUntilTheirFontIsChosen)
{
    MainWindow *f = &zeigen();
    const auto tabellen = [&f] {
        return QList<QTableView *>{f->table_einwirkungen, f->table_feldlaengen, f->tv_auflager};
    };
    const auto schicht = [&f] {
        return f->matfrei_dialog->findChild<QTableView *>(QStringLiteral("table_schicht"));
    };
    const auto alle = [&] { return tabellen() << schicht(); };
    ASSERT_NE(schicht(), nullptr);
    const auto schrift_ist = [](QTableView *t, const QFont &soll) {
        const std::string name = t->objectName().toStdString();
        EXPECT_EQ(t->font().family(), soll.family()) << name;
        EXPECT_EQ(t->font().pointSize(), soll.pointSize()) << name;
        EXPECT_EQ(t->horizontalHeader()->font().toString(), t->font().toString()) << name;
        EXPECT_EQ(t->verticalHeader()->font().toString(), t->font().toString()) << name;
    };
    const QFont sieben(QStringLiteral("DejaVu Sans"), 7);
    schrift_setzen(*f, 7);
    for (QTableView *t : alle())
        schrift_ist(t, sieben);

    const QFont gewaehlt(QStringLiteral("DejaVu Sans Mono"), 13);
    tabellenschrift_waehlen(*f, gewaehlt);
    schrift_setzen(*f, 16);
    for (QTableView *t : tabellen())
        schrift_ist(t, gewaehlt);
    schrift_ist(schicht(), QFont(QStringLiteral("DejaVu Sans"), 16));

    // Saved and read at the next start: the chosen font stays chosen.
    f->saveSettings_fonts_colors();
    f = &zeigen();
    schrift_setzen(*f, 8);
    for (QTableView *t : tabellen())
        schrift_ist(t, gewaehlt);

    // Back to the default: the tables follow the window again, also after a restart.
    QMetaObject::invokeMethod(f, "set_application_default_font");
    schrift_setzen(*f, 9);
    for (QTableView *t : alle())
        schrift_ist(t, QFont(QStringLiteral("DejaVu Sans"), 9));
    f->saveSettings_fonts_colors();
    f = &zeigen();
    schrift_setzen(*f, 11);
    for (QTableView *t : alle())
        schrift_ist(t, QFont(QStringLiteral("DejaVu Sans"), 11));
}

}  // namespace
