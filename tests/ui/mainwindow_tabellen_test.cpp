// Span, load and support tables, and the form's reactions: screed kinds, figure 7.2, grade lists.

#include <QLabel>

#include <QTextDocumentFragment>

#include "clt/bsp.h"
#include "fenster_fixture.h"
#include "floor/wketext.h"
#include "materials/materialtyp.h"
#include "materials/stegtraeger.h"

namespace {

DECK61_Werte felder_mit_lagern(std::initializer_list<double> felder, std::initializer_list<int> typen)
{
    DECK61_Werte d;
    d.felder = felder;
    for (int t : typen) {
        Auflager a;
        a.typ = t;
        d.auflager.append(a);
    }
    d.deckenbreite = 4000;
    d.balkenbreite = 100;
    d.balkenhoehe = 200;
    d.balkenabstand = 600;
    d.a_Bild72 = 1.0;
    d.cal_methode = 0;
    return d;
}

// Deleting a span takes the support of its left end with it; the first span has none there and
// takes the one at its right end, so every other support keeps its line.
TEST_F(Fenster, DeletingASpanKeepsEverySupportOnItsLine)
{
    const struct {
        const char *name;
        int zeile;
        std::vector<int> typen;
    } faelle[] = {{"Start", 0, {2, 3}}, {"Middle", 2, {1, 3}}, {"End", 3, {1, 2}}};
    for (const auto &c : faelle) {
        SCOPED_TRACE(c.name);
        schreiben(felder_mit_lagern({4.0, 3.0, 5.0, 2.0}, {1, 2, 3}));
        MainWindow &f = oeffnen();
        MainWindowTestAccess::delFeld(f, c.zeile, 1);
        EXPECT_EQ(f.table_feldlaengen->rowCount(), 3);
        EXPECT_EQ(typen_daten(), c.typen);
        EXPECT_EQ(typen_tabelle(), c.typen);
        EXPECT_EQ(projektdaten.anzahl_auflager, 2);
        // Saved and opened again, the supports stand where they stood.
        ASSERT_EQ(projektdaten.write_data(), 0);
        oeffnen();
        EXPECT_EQ(typen_daten(), c.typen);
    }
    MainWindow &f = oeffnen();
    MainWindowTestAccess::delFeld(f, 1, 0);  // the length cell deletes nothing
    EXPECT_EQ(f.table_feldlaengen->rowCount(), 3);
    for (int i = 0; i < 2; ++i)
        MainWindowTestAccess::delFeld(f, 0, 1);
    EXPECT_EQ(f.table_feldlaengen->rowCount(), 1);
    EXPECT_TRUE(projektdaten.auflager.isEmpty());
    EXPECT_TRUE(f.gb_auflager->isHidden());
    MainWindowTestAccess::delFeld(f, 0, 1);  // the last span stays
    EXPECT_EQ(f.table_feldlaengen->rowCount(), 1);
}

TEST_F(Fenster, InsertingASpanBringsTheSupportOfItsNewBoundary)
{
    const struct {
        const char *name;
        int zeile;
        std::vector<double> felder;
        std::vector<int> typen;
    } faelle[] = {{"Start", 0, {6, 4, 3, 5}, {0, 1, 2}},
                  {"Middle", 1, {4, 6, 3, 5}, {1, 0, 2}},
                  {"End", -1, {4, 3, 5, 6}, {1, 2, 0}}};
    for (const auto &c : faelle) {
        SCOPED_TRACE(c.name);
        schreiben(felder_mit_lagern({4.0, 3.0, 5.0}, {1, 2}));
        MainWindow &f = oeffnen();
        MainWindowTestAccess::feld_einfuegen(f, c.zeile, 6.0);
        MainWindowTestAccess::maske2data(f);
        EXPECT_EQ(std::vector<double>(projektdaten.felder.begin(), projektdaten.felder.end()), c.felder);
        EXPECT_EQ(typen_daten(), c.typen);
        EXPECT_EQ(typen_tabelle(), c.typen);
        EXPECT_FALSE(f.auflager_model->item(c.zeile < 0 ? 2 : c.zeile, 1)->isEnabled());  // the new one is rigid
    }
}

// "neues Feld" on an empty table gives one span and no support; the next span brings one.
TEST_F(Fenster, FirstNewSpanBringsNoSupport)
{
    MainWindow &f = oeffnen();
    EXPECT_EQ(f.table_feldlaengen->rowCount(), 0);
    EXPECT_TRUE(f.gb_auflager->isHidden());
    f.pb_new_feld->click();
    EXPECT_EQ(f.table_feldlaengen->rowCount(), 1);
    EXPECT_DOUBLE_EQ(f.table_feldlaengen->item(0, 0)->data(Qt::EditRole).toDouble(), 2.0);
    EXPECT_TRUE(projektdaten.auflager.isEmpty());
    EXPECT_EQ(f.auflager_model->rowCount(), 0);
    f.pb_new_feld->click();
    EXPECT_EQ(projektdaten.auflager.size(), 1);
    EXPECT_EQ(projektdaten.anzahl_auflager, 1);
    EXPECT_EQ(f.auflager_model->item(0, 0)->text(), QStringLiteral("starr"));
    EXPECT_FALSE(f.auflager_model->item(0, 1)->isEnabled());
    EXPECT_FALSE(f.gb_auflager->isHidden());
    // The delete cell is the trash picture.
    auto *label = qobject_cast<QLabel *>(f.table_feldlaengen->cellWidget(1, 1));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->styleSheet(), QStringLiteral("image: url(:/images/images/trash.png);"));
}

// A rigid support's parameter cell opens nothing; another type opens the support dialog's hook
// for its record, and a type chosen in the table reaches the record.
TEST_F(Fenster, SupportTableClicks)
{
    schreiben(felder_mit_lagern({4.0, 3.0, 5.0}, {0, 4}));
    MainWindow &f = oeffnen();
    std::vector<int> geoeffnet;
    f.auflager_oeffnen = [&](int i, bool) { geoeffnet.push_back(i); };
    MainWindowTestAccess::click_auflager_tabelle(f, f.auflager_model->index(0, 1));
    MainWindowTestAccess::click_auflager_tabelle(f, f.auflager_model->index(1, 1));
    MainWindowTestAccess::click_auflager_tabelle(f, f.auflager_model->index(1, 0));
    EXPECT_EQ(geoeffnet, std::vector<int>({1}));
    f.auflager_model->item(0, 0)->setText(QStringLiteral("Unterzug/Stahl"));
    EXPECT_EQ(projektdaten.auflager[0].typ, 2);
    EXPECT_TRUE(f.auflager_model->item(0, 1)->isEnabled());
    // A text that names no type changes nothing.
    f.auflager_model->item(0, 0)->setText(QStringLiteral("Beton"));
    EXPECT_EQ(projektdaten.auflager[0].typ, 2);
}

TEST_F(Fenster, LoadsAndTheirSum)
{
    DECK61_Werte d = felder_mit_lagern({4.0}, {});
    d.einwirkungen = {{0.5, QStringLiteral("A")}, {0.25, QStringLiteral("B")}};
    d.estrich_d = 45;
    d.estrich_art = 0;
    schreiben(d);
    MainWindow &f = oeffnen();
    EXPECT_DOUBLE_EQ(f.sb_summe_g->value(), 0.75);
    f.pb_new_einwirkung->click();
    EXPECT_EQ(f.table_einwirkungen->item(2, 0)->text(), QStringLiteral("Last"));
    EXPECT_DOUBLE_EQ(f.table_einwirkungen->item(2, 1)->data(Qt::EditRole).toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(f.sb_summe_g->value(), 1.75);
    // Screed 45 mm x 0.22 kN/m^2 per cm = 0.99 kN/m^2, in the sum only while switched on.
    EXPECT_DOUBLE_EQ(f.sb_estrich_g->value(), 0.99);
    f.gb_Estrich->setChecked(true);
    f.gb_Estrich->clicked(true);
    EXPECT_DOUBLE_EQ(f.sb_summe_g->value(), 2.74);
    MainWindowTestAccess::delEinwirkung(f, 0, 0);
    MainWindowTestAccess::delEinwirkung(f, 0, 1);
    EXPECT_EQ(f.table_einwirkungen->rowCount(), 3);
    for (int i = 0; i < 3; ++i)
        MainWindowTestAccess::delEinwirkung(f, 0, 2);
    EXPECT_EQ(f.table_einwirkungen->rowCount(), 0);
    EXPECT_DOUBLE_EQ(f.sb_summe_g->value(), 0.99);
}

// The screed kinds of the form: modulus and weight per cm of thickness.
TEST_F(Fenster, ScreedTable)
{
    DECK61_Werte d = felder_mit_lagern({4.0}, {});
    d.estrich = 1;
    d.estrich_art = 3;
    d.estrich_name = QStringLiteral("Holzestrich");
    d.estrich_d = 40;
    d.estrich_E = 3000;
    d.estrich_g_cm = 0.08;
    schreiben(d);
    MainWindow &f = oeffnen();
    EXPECT_TRUE(f.cb_estrich_art->isEditable());
    EXPECT_EQ(f.cb_estrich_art->currentText(), QStringLiteral("Holzestrich"));
    EXPECT_EQ(f.sb_estrich_E->value(), 3000);
    EXPECT_FALSE(f.sb_estrich_G->isReadOnly());
    const struct {
        int index, E;
        double G;
    } tabelle[] = {{0, 25000, 0.22}, {1, 14000, 0.22}, {2, 10000, 0.23}};
    for (const auto &z : tabelle) {
        SCOPED_TRACE(z.index);
        f.cb_estrich_art->setCurrentIndex(z.index);
        EXPECT_EQ(f.sb_estrich_E->value(), z.E);
        EXPECT_DOUBLE_EQ(f.sb_estrich_G->value(), z.G);
        EXPECT_TRUE(f.sb_estrich_E->isReadOnly());
        EXPECT_TRUE(f.sb_estrich_G->isReadOnly());
        EXPECT_FALSE(f.cb_estrich_art->isEditable());
        EXPECT_NEAR(f.sb_estrich_g->value(), 40 * z.G / 10, 1e-9);
    }
    f.cb_estrich_art->setCurrentIndex(3);
    EXPECT_TRUE(f.cb_estrich_art->isEditable());
    EXPECT_EQ(f.sb_estrich_E->value(), 10000);  // kept
    MainWindowTestAccess::maske2data(f);
    EXPECT_EQ(projektdaten.estrich_name, QStringLiteral("Holzestrich"));
    f.cb_estrich_art->setCurrentIndex(1);
    MainWindowTestAccess::maske2data(f);
    EXPECT_EQ(projektdaten.estrich_name, QStringLiteral("frei"));
    // Typing a fixed kind's name selects that kind.
    f.cb_estrich_art->setCurrentIndex(3);
    f.cb_estrich_art->setEditText(QStringLiteral("Anhydrit-Estrich"));
    EXPECT_EQ(f.cb_estrich_art->currentIndex(), 1);
}

// Figure 7.2 of EN 1995-1-1: b = 150 at a = 0.5, 120 at 1, 80 at 2 and 50 at 4 mm/kN; the slider
// gives only these whole steps.
TEST_F(Fenster, Figure72SliderSpinAndB)
{
    MainWindow &f = oeffnen();
    const struct {
        double a;
        int regler;
        const char *b;
    } anker[] = {{0.5, 50, "150"}, {1.0, 100, "120"}, {2.0, 200, "80"}, {4.0, 400, "50"}, {1.5, 150, "100"}};
    for (const auto &c : anker) {
        SCOPED_TRACE(c.a);
        f.sb_a_Bild72->setValue(c.a);
        EXPECT_EQ(f.hsl_a_Bild_72->value(), c.regler);
        EXPECT_EQ(f.lb_b_Bild72->text(), QStringLiteral("<html> &rArr; <b>b = %1</b></html>").arg(QLatin1String(c.b)));
    }
    const struct {
        int regler;
        double a;
        int danach;
        const char *b;
    } regler[] = {{175, 1.0, 100, "120"}, {75, 0.5, 50, "150"}, {399, 3.0, 300, "65"}, {400, 4.0, 400, "50"}};
    f.sb_a_Bild72->setValue(2.0);
    for (const auto &c : regler) {
        SCOPED_TRACE(c.regler);
        f.hsl_a_Bild_72->setValue(c.regler);
        EXPECT_DOUBLE_EQ(f.sb_a_Bild72->value(), c.a);
        EXPECT_EQ(f.hsl_a_Bild_72->value(), c.danach);
        EXPECT_EQ(f.lb_b_Bild72->text(), QStringLiteral("<html> &rArr; <b>b = %1</b></html>").arg(QLatin1String(c.b)));
    }
    // With the spin box already at the slider's value, the slider stays where it was moved.
    f.sb_a_Bild72->setValue(1.0);
    f.hsl_a_Bild_72->setValue(180);
    EXPECT_EQ(f.hsl_a_Bild_72->value(), 180);
}

TEST_F(Fenster, GradeListsAndMethodRules)
{
    MainWindow &f = oeffnen();
    // A new position shows the grade of the shipped example (examples/WAND_03.inp: softwood,
    // grade index 5 of the list C14, C16, C18, C20, C22, C24), no longer the list's first entry.
    EXPECT_EQ(f.cb_holzguete->currentText(), QStringLiteral("C24 (S10)"));
    projektdaten.holzguete = 20;
    f.rb_holzart_BSH_EC->setChecked(true);
    EXPECT_EQ(f.cb_holzguete->count(), 14);
    EXPECT_EQ(f.cb_holzguete->currentIndex(), 0);

    Steico_Joist_Check(1000);
    f.rb_holzart_SteicoJoist->setChecked(true);
    EXPECT_FALSE(f.sb_balkenbreite->isEnabled());
    f.cb_holzguete->setCurrentIndex(Holzguete_Zeile(f.cb_holzguete, 4));
    EXPECT_DOUBLE_EQ(f.sb_balkenbreite->value(), Steico_Joist_Serie.produkte[4].b);
    EXPECT_DOUBLE_EQ(f.sb_balkenhoehe->value(), Steico_Joist_Serie.produkte[4].h);

    for (int i = 0; i < 3; ++i)
        f.pb_new_feld->click();
    f.rb_cal_naeherung->click();
    EXPECT_TRUE(f.gb_auflager->isEnabled());
    EXPECT_FALSE(f.cb_durchlaufwirkung->isEnabled());
    EXPECT_FALSE(f.cb_durchlaufwirkung->isChecked());
    f.rb_nachweis_hummik->click();
    EXPECT_TRUE(f.gb_bild72->isHidden());
    EXPECT_FALSE(f.gb_nutzung->isHidden());
}

// The I-joist list is ordered by width, then depth, as a reader looks for a product, whatever the
// catalogue's order (45/160, 60/450 and 60/500 stand last in it); each row still stands for its
// catalogue product, which the project stores: the row of "SJ LVL,HB 60/450" gives grade 21 and
// the joist's 60 x 450 mm, and grade 21 read back shows that row.
TEST_F(Fenster, JoistListSortedByDimensions)
{
    MainWindow &f = oeffnen();
    Steico_Joist_Check(1000);
    f.rb_holzart_SteicoJoist->setChecked(true);
    ASSERT_EQ(f.cb_holzguete->count(), Steico_Joist_Serie.anzahl);
    for (int r = 1; r < f.cb_holzguete->count(); ++r) {
        const Stegtraeger_Produkt &a = Steico_Joist_Serie.produkte[f.cb_holzguete->itemData(r - 1).toInt()];
        const Stegtraeger_Produkt &b = Steico_Joist_Serie.produkte[f.cb_holzguete->itemData(r).toInt()];
        EXPECT_TRUE(a.b < b.b || (a.b == b.b && a.h < b.h)) << r;
        EXPECT_EQ(f.cb_holzguete->itemText(r), WKEText_to_QString(b.name));
    }
    EXPECT_EQ(f.cb_holzguete->itemText(0), QStringLiteral("SJ LVL,HB 45/160"));
    const int zeile = f.cb_holzguete->findText(QStringLiteral("SJ LVL,HB 60/450"));
    ASSERT_GE(zeile, 0);
    f.cb_holzguete->setCurrentIndex(zeile);
    EXPECT_DOUBLE_EQ(f.sb_balkenbreite->value(), 60);
    EXPECT_DOUBLE_EQ(f.sb_balkenhoehe->value(), 450);
    MainWindowTestAccess::maske2data(f);
    EXPECT_EQ(projektdaten.holzguete, 21);
    f.cb_holzguete->setCurrentIndex(0);
    QMetaObject::invokeMethod(&f, "fill_cb_Holzguete_balken");
    EXPECT_EQ(f.cb_holzguete->currentText(), QStringLiteral("SJ LVL,HB 60/450"));
}

// The layer build-up of a cross-laminated plate, layers of the cover direction in bold.
TEST_F(Fenster, CltBuildUpText)
{
    DECK61_Werte d = felder_mit_lagern({4.0}, {});
    d.typ = 1;
    d.plattenart = 0;
    d.matfrei = 1;
    d.matfrei_bsp.anzahl = 5;
    for (int i = 0; i < 5; ++i) {
        d.matfrei_bsp.schicht[i].material = MAT_NADELHOLZ;
        d.matfrei_bsp.schicht[i].guete = 5;
        d.matfrei_bsp.schicht[i].richtung = i % 2;
        d.matfrei_bsp.schicht[i].dicke = i % 2 ? 20 : 30;
    }
    schreiben(d);
    MainWindow &f = oeffnen();
    const QString b = QStringLiteral("<span style=\" font-weight:600;\">");
    // As the report writes it: "30.0-20.0-30.0-20.0-30.0", nothing after the last layer.
    EXPECT_EQ(f.wd_bsph->lb_BSPH_Aufbau->text(),
              "<html><head/><body><p>" + b + "Aufbau:</span> " + b + "30.0</span>-20.0-" + b + "30.0</span>-20.0-" + b +
                  "30.0</span></p></body></html>");
    f.wd_bsph->rb_decklagen_y->click();
    EXPECT_EQ(f.wd_bsph->lb_BSPH_Aufbau->text(),
              "<html><head/><body><p>" + b + "Aufbau:</span> 30.0-" + b + "20.0</span>-30.0-" + b +
                  "20.0</span>-30.0</p></body></html>");
}

// The build-up line shows the plate in force whenever it can be seen: a beam floor switched to a
// plate, another product, the user's own build-up switched on and off.
TEST_F(Fenster, CltBuildUpFollowsTheForm)
{
    DECK61_Werte d = felder_mit_lagern({4.0}, {});
    d.typ = 0;
    d.plattenart = 0;
    d.bsp_hersteller = 0;
    d.bsp_typ = 0;
    d.matfrei_bsp.anzahl = 1;
    d.matfrei_bsp.schicht[0].richtung = 0;
    d.matfrei_bsp.schicht[0].dicke = 77;
    schreiben(d);
    MainWindow &f = oeffnen();
    // The catalogue's own build-up of a product, as the report writes it (without the material).
    auto katalog = [](int m, int t) {
        return QString::fromLatin1(BSP_Aufbau_Text_normal(BSP_get_Typ(m, t), 0, 0));
    };
    auto zahlen = [&f] {
        QString t = QTextDocumentFragment::fromHtml(f.wd_bsph->lb_BSPH_Aufbau->text()).toPlainText();
        return t.remove(QStringLiteral("Aufbau:")).trimmed();
    };
    f.rb_typ_platte->click();
    ASSERT_FALSE(f.wd_bsph->isHidden());
    EXPECT_EQ(zahlen(), katalog(0, 0));
    EXPECT_FALSE(zahlen().contains(QStringLiteral("30-20-30")));
    const int letzter = f.wd_bsph->cb_brettsperrholzguete->count() - 1;
    ASSERT_GT(letzter, 0);
    f.wd_bsph->cb_brettsperrholzguete->setCurrentIndex(letzter);
    EXPECT_EQ(zahlen(), katalog(0, letzter));
    f.wd_bsph->cb_matfrei->click();
    EXPECT_EQ(zahlen(), QStringLiteral("77.0"));
    f.wd_bsph->cb_matfrei->click();
    EXPECT_EQ(zahlen(), katalog(0, letzter));
}

}  // namespace

namespace {

// Both methods read or refuse the intermediate supports, so they stay editable whenever there are
// two or more spans: after spans were added with the approximation in force, after a switch of
// method, after a span was deleted. One span has no support line to edit.
TEST_F(Fenster, SupportsOfSeveralSpansStayEditableInBothMethods)
{
    DECK61_Werte d = felder_mit_lagern({4.0}, {});
    d.cal_methode = 1;
    schreiben(d);
    MainWindow &f = oeffnen();
    f.pb_new_feld->click();
    f.pb_new_feld->click();
    EXPECT_TRUE(f.gb_auflager->isEnabled());  // approximation with three spans
    f.rb_cal_fourier->click();
    EXPECT_TRUE(f.gb_auflager->isEnabled());
    f.rb_cal_naeherung->click();
    EXPECT_TRUE(f.gb_auflager->isEnabled());
    MainWindowTestAccess::delFeld(f, 2, 1);
    EXPECT_TRUE(f.gb_auflager->isEnabled());  // approximation with two spans
    MainWindowTestAccess::delFeld(f, 1, 1);
    EXPECT_TRUE(f.gb_auflager->isHidden());
}

// Switching the board-stack timber kind starts the new grade list at its own first choice (C24
// for softwood, the first entry for hardwood), never at the old index (C20 -> D50); the stored
// grade comes back with the project.
TEST_F(Fenster, BoardStackKindSwitchStartsTheList)
{
    DECK61_Werte d = felder_mit_lagern({4.0}, {});
    d.typ = 1;
    d.plattenart = 1;
    d.holzart_bsth = 0;
    d.holzguete_bsth = 3;  // C20
    schreiben(d);
    MainWindow &f = oeffnen();
    QComboBox *g = f.wd_bsth->cb_holzguete_bsth;
    EXPECT_EQ(g->currentText(), QStringLiteral("C20"));
    f.wd_bsth->rb_holzart_LH_bsth->click();
    EXPECT_EQ(g->currentText(), QStringLiteral("D30"));
    f.wd_bsth->rb_holzart_NH_bsth->click();
    EXPECT_EQ(g->currentText(), QStringLiteral("C24 (S10)"));

    // A look at the other plate kind and back keeps the grade the user chose, whether it is the
    // kind's first choice, the stored grade or neither (C30).
    for (int wahl : {7, 3}) {
        SCOPED_TRACE(wahl);
        g->setCurrentIndex(wahl);
        const QString gewaehlt = g->currentText();
        f.rb_brettsperrholz->click();
        f.rb_brettstapelholz->click();
        ASSERT_FALSE(f.wd_bsth->isHidden());
        EXPECT_EQ(g->currentText(), gewaehlt);
    }
}

}  // namespace
