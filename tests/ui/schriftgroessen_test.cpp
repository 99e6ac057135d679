// The window and its dialogs in a large (16 pt) and a small (7 pt) font: group titles shown whole,
// the settings dialog shrinking back.

#include <QApplication>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <algorithm>

#include "fenster_fixture.h"
#include "ui/optionsdialog.h"

namespace {

void schrift_setzen(MainWindow &f, int punkte)
{
    const QFont schrift(QStringLiteral("DejaVu Sans"), punkte);
    QMetaObject::invokeMethod(&f, "updateAllWidgets", Q_ARG(QFont, schrift));
    f.setFont(schrift);
    QTest::qWait(20);
}

// Where the style draws the title of each shown group box when the box is as narrow as its
// layout may make it (its smallest size): the label must end inside the box, and hold the text.
QStringList abgeschnittene_titel(QWidget *fenster)
{
    QStringList r;
    for (QGroupBox *g : fenster->findChildren<QGroupBox *>()) {
        if (!g->isVisibleTo(fenster) || g->title().isEmpty())
            continue;
        const int schmalste = std::max(g->minimumWidth(), g->minimumSizeHint().width());
        QStyleOptionGroupBox o;
        o.initFrom(g);
        o.text = g->title();
        o.lineWidth = 1;
        o.textAlignment = g->alignment();
        o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (g->isCheckable())
            o.subControls |= QStyle::SC_GroupBoxCheckBox;
        o.features = g->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
        o.rect = QRect(0, 0, schmalste, g->height());
        const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
        const int text = g->fontMetrics().horizontalAdvance(g->title());
        if (label.right() + 1 > schmalste || label.left() + text > schmalste)
            r << QStringLiteral("%1 \"%2\": %3 + %4 > %5")
                     .arg(g->objectName(), g->title())
                     .arg(label.left())
                     .arg(std::max(label.width(), text))
                     .arg(schmalste);
    }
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

TEST_F(Schriftgroessen, GroupTitlesAreShownWholeInLargeAndSmallFonts)
{
    MainWindow &f = zeigen();
    for (int punkte : {16, 7, 10}) {
        SCOPED_TRACE(punkte);
        schrift_setzen(f, punkte);
        for (int tab = 0; tab < f.tabWidget->count(); ++tab) {
            if (!f.tabWidget->isTabEnabled(tab))
                continue;
            f.tabWidget->setCurrentIndex(tab);
            QTest::qWait(5);
            EXPECT_TRUE(abgeschnittene_titel(&f).isEmpty()) << abgeschnittene_titel(&f).join(", ").toStdString();
        }
    }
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

}  // namespace
