// The "Parameter" cell of the supports table shows what the support line takes, from its record,
// and cannot be typed into: a text typed there would stand in the window while the calculation
// and the report keep the record's section.

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QTest>

#include "fenster_fixture.h"
#include "ui/auflagerdialog.h"
#include "ui/vexaspinbox.h"

namespace {

// Two spans; the line between them as given.
DECK61_Werte zwei_felder(const Auflager &a)
{
    DECK61_Werte d;
    d.felder = {4.0, 3.0};
    d.auflager.append(a);
    d.deckenbreite = 4000;
    d.balkenbreite = 100;
    d.balkenhoehe = 200;
    d.balkenabstand = 600;
    d.a_Bild72 = 1.0;
    d.cal_methode = 0;
    d.einwirkungen = {{1.0, QStringLiteral("Last")}};
    return d;
}

// A steel girder HE 200 A of grade S235 (EN 10365: A 53.8 cm^2, I 3692 cm^4), e_r 50 mm.
Auflager he200a()
{
    Auflager a;
    a.typ = 2;
    a.name2 = QStringLiteral("HE 200 A");
    std::snprintf(a.profil, sizeof a.profil, "HE200A");
    a.stahlguete = 5;
    a.A_stahl = 53.8;
    a.I_stahl = 3692;
    a.e_stahl = 50;
    return a;
}

using SupportCell = Fenster;

TEST_F(SupportCell, ShowsTheRecordsSectionAndTakesNoTypedText)
{
    schreiben(zwei_felder(he200a()));
    MainWindow &f = oeffnen();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QStandardItem *zelle = f.auflager_model->item(0, 1);
    ASSERT_NE(zelle, nullptr);
    EXPECT_EQ(zelle->text(), QStringLiteral("HE 200 A, S235 (St37), e = 50 mm"));
    EXPECT_FALSE(zelle->flags() & Qt::ItemIsEditable);
    // As a user types it: to the cell with the arrow key, a profile name, Enter.
    f.auflager_oeffnen = [](int, bool) {};
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.tv_auflager->setFocus();
    f.tv_auflager->setCurrentIndex(f.auflager_model->index(0, 0));
    QTest::keyClick(f.tv_auflager, Qt::Key_Right);
    ASSERT_EQ(f.tv_auflager->currentIndex(), f.auflager_model->index(0, 1));
    QTest::keyClick(f.tv_auflager, Qt::Key_I);  // an editable cell would open its editor here
    QWidget *ziel = QApplication::focusWidget() ? QApplication::focusWidget() : f.tv_auflager;
    QTest::keyClicks(ziel, QStringLiteral("PE 300"));
    QTest::keyClick(ziel, Qt::Key_Return);
    EXPECT_EQ(zelle->text(), QStringLiteral("HE 200 A, S235 (St37), e = 50 mm"));
    EXPECT_EQ(projektdaten.auflager[0].stahl_profilname(), QStringLiteral("HE 200 A"));
}

// A line switched to "Unterzug/Stahl" in the table takes the new record's girder (HE 300 A of
// S235, acting without the floor: e_r 0 mm, named as the report names it): the cell says so at once.
TEST_F(SupportCell, ALineSetToSteelShowsTheGirderItTakes)
{
    Auflager starr;
    schreiben(zwei_felder(starr));
    MainWindow &f = oeffnen();
    QStandardItem *zelle = f.auflager_model->item(0, 1);
    EXPECT_FALSE(zelle->isEnabled());
    EXPECT_TRUE(zelle->text().isEmpty());
    f.auflager_model->item(0, 0)->setText(QStringLiteral("Unterzug/Stahl"));
    EXPECT_TRUE(zelle->isEnabled());
    EXPECT_EQ(zelle->text(), QStringLiteral("HE 300 A, S235 (St37), e = 0 mm"));
    f.auflager_model->item(0, 0)->setText(QStringLiteral("Bettung"));
    EXPECT_EQ(zelle->text(), QStringLiteral("k = 0 kN/m²"));
    f.auflager_model->item(0, 0)->setText(QStringLiteral("starr"));
    EXPECT_FALSE(zelle->isEnabled());
}

// What the support dialog stores is what the cell shows next.
TEST_F(SupportCell, FollowsTheSupportDialog)
{
    schreiben(zwei_felder(he200a()));
    MainWindow &f = oeffnen();
    auto *dialog = static_cast<AuflagerDialog *>(f.auflager_dialog);
    f.auflager_oeffnen(0, false);
    ASSERT_TRUE(dialog->isVisible());
    dialog->sb_exzentrizitaet_stahl->setValue(80);
    dialog->buttonBox->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(projektdaten.auflager[0].e_stahl, 80);
    EXPECT_EQ(f.auflager_model->item(0, 1)->text(), QStringLiteral("HE 200 A, S235 (St37), e = 80 mm"));
}

}  // namespace
