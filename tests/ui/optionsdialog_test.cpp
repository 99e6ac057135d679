// The settings dialog: the print options reach the project data that the report reads and survive
// a restart through the project file; Cancel keeps the data; the font and colour buttons are
// connected once; no sketch size of 0 cm.

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

#include "fenster_fixture.h"
#include "platform/wke_env.h"
#include "ui/optionsdialog.h"

namespace {

OptionsDialog *optionen(MainWindow &f)
{
    auto *o = dynamic_cast<OptionsDialog *>(f.options_dialog);
    EXPECT_NE(o, nullptr);
    return o;
}

TEST_F(Fenster, OptionsReachTheProjectAndSurviveARestart)
{
    MainWindow &f = oeffnen();
    OptionsDialog *o = optionen(f);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->windowTitle(), QStringLiteral("Einstellungen"));
    // The defaults of the project data.
    EXPECT_DOUBLE_EQ(o->sb_graf_breite->value(), 14);
    EXPECT_DOUBLE_EQ(o->sb_graf_hoehe->value(), 8);
    EXPECT_TRUE(o->gb_grafik->isChecked());
    EXPECT_FALSE(o->cb_masstab_optimal->isChecked());
    EXPECT_TRUE(o->cb_ausfuehrlich->isChecked());

    f.actionEinstellungen->trigger();
    ASSERT_TRUE(o->isVisible());
    o->sb_graf_breite->setValue(12.5);
    o->sb_graf_hoehe->setValue(0);  // no sketch of no height
    EXPECT_DOUBLE_EQ(o->sb_graf_hoehe->value(), 1.0);
    o->cb_masstab_optimal->setChecked(true);
    o->cb_ausfuehrlich->setChecked(false);
    o->gb_grafik->setChecked(false);
    EXPECT_FALSE(o->sb_graf_breite->isEnabled());
    EXPECT_FALSE(o->cb_masstab_optimal->isEnabled());
    o->buttonBox->button(QDialogButtonBox::Ok)->click();
    EXPECT_FALSE(o->isVisible());
    EXPECT_DOUBLE_EQ(projektdaten.graf_breite, 12.5);
    EXPECT_DOUBLE_EQ(projektdaten.graf_hoehe, 1.0);
    EXPECT_EQ(projektdaten.masstab_optimal, 1);
    EXPECT_EQ(projektdaten.ausfuehrlich, 0);
    EXPECT_EQ(projektdaten.grafik_drucken, 0);

    f.actionDaten_sichern->trigger();
    MainWindow &g = oeffnen();  // a new start over the saved project file
    EXPECT_DOUBLE_EQ(projektdaten.graf_breite, 12.5);
    EXPECT_DOUBLE_EQ(projektdaten.graf_hoehe, 1.0);
    EXPECT_EQ(projektdaten.masstab_optimal, 1);
    EXPECT_EQ(projektdaten.ausfuehrlich, 0);
    EXPECT_EQ(projektdaten.grafik_drucken, 0);
    OptionsDialog *p = optionen(g);
    ASSERT_NE(p, nullptr);
    EXPECT_DOUBLE_EQ(p->sb_graf_breite->value(), 12.5);
    EXPECT_FALSE(p->gb_grafik->isChecked());
    EXPECT_FALSE(p->cb_ausfuehrlich->isChecked());
    EXPECT_TRUE(p->cb_masstab_optimal->isChecked());
}

// A project file with a sketch width of 0 cm opens with 1 cm in the dialog; OK stores 1 cm. A
// height of 150 cm opens with the most the A4 page holds, 24.2 cm (the text area's 25.7 cm less
// the heading's 1 cm and the span chain's 0.5 cm), and OK stores that.
TEST_F(Fenster, OptionsNoSketchOfZeroSize)
{
    DECK61_Werte d;
    d.graf_breite = 0;
    d.graf_hoehe = 150;
    schreiben(d);
    MainWindow &f = oeffnen();
    OptionsDialog *o = optionen(f);
    ASSERT_NE(o, nullptr);
    EXPECT_DOUBLE_EQ(o->sb_graf_breite->value(), 1.0);
    EXPECT_DOUBLE_EQ(o->sb_graf_hoehe->value(), 24.2);
    f.actionEinstellungen->trigger();
    o->buttonBox->button(QDialogButtonBox::Ok)->click();
    EXPECT_DOUBLE_EQ(projektdaten.graf_breite, 1.0);
    EXPECT_DOUBLE_EQ(projektdaten.graf_hoehe, 24.2);
}

// Cancel leaves the data, and the next showing shows what the project holds, not the cancelled
// edit: a later OK made for another change must not apply it. A width typed with a decimal comma
// is read as a point.
TEST_F(Fenster, OptionsCancelKeepsTheData)
{
    MainWindow &f = oeffnen();
    OptionsDialog *o = optionen(f);
    ASSERT_NE(o, nullptr);
    f.actionEinstellungen->trigger();
    o->sb_graf_breite->selectAll();
    QTest::keyClicks(o->sb_graf_breite, QStringLiteral("9,5"));
    o->sb_graf_breite->interpretText();
    EXPECT_DOUBLE_EQ(o->sb_graf_breite->value(), 9.5);
    o->cb_ausfuehrlich->setChecked(false);
    o->gb_grafik->setChecked(false);
    o->buttonBox->button(QDialogButtonBox::Cancel)->click();
    EXPECT_DOUBLE_EQ(projektdaten.graf_breite, 14);
    EXPECT_EQ(projektdaten.ausfuehrlich, 1);
    EXPECT_EQ(projektdaten.grafik_drucken, 1);
    f.actionEinstellungen->trigger();
    EXPECT_DOUBLE_EQ(o->sb_graf_breite->value(), 14);
    EXPECT_TRUE(o->cb_ausfuehrlich->isChecked());
    EXPECT_TRUE(o->gb_grafik->isChecked());
    // Another change, confirmed: only it reaches the project.
    o->cb_masstab_optimal->setChecked(true);
    o->buttonBox->button(QDialogButtonBox::Ok)->click();
    EXPECT_DOUBLE_EQ(projektdaten.graf_breite, 14);
    EXPECT_EQ(projektdaten.ausfuehrlich, 1);
    EXPECT_EQ(projektdaten.grafik_drucken, 1);
    EXPECT_EQ(projektdaten.masstab_optimal, 1);
    // The project changed by other means (a project opened anew): the dialog shows it.
    projektdaten.graf_hoehe = 6.5;
    f.actionEinstellungen->trigger();
    EXPECT_DOUBLE_EQ(o->sb_graf_hoehe->value(), 6.5);
    o->buttonBox->button(QDialogButtonBox::Help)->click();
    EXPECT_STREQ(Helpview_Last_Key(), "optionen");
}

// The font and colour buttons reach the main window once, however often the dialog is shown.
TEST_F(Fenster, OptionsButtonsConnectedOnce)
{
    MainWindow &f = oeffnen();
    OptionsDialog *o = optionen(f);
    ASSERT_NE(o, nullptr);
    QStringList slots_;
    MainWindow::slot_protokoll = &slots_;
    o->pb_color_default->click();
    EXPECT_FALSE(slots_.contains(QStringLiteral("set_application_default_color")));
    f.actionEinstellungen->trigger();
    o->hide();
    f.actionEinstellungen->trigger();
    slots_.clear();
    o->pb_color_default->click();
    EXPECT_EQ(slots_.count(QStringLiteral("set_application_default_color")), 1);
    slots_.clear();
    o->pb_font_default->click();
    EXPECT_EQ(slots_.count(QStringLiteral("set_application_default_font")), 1);
    MainWindow::slot_protokoll = nullptr;
}

}  // namespace
