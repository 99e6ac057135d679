// The dialog of the user's own CLT build-up: the layer table, OK and Cancel, the template payload,
// and a build-up entered through the dialog against the CLT module and the catalogue.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <functional>

#include "clt/bsp.h"
#include "fenster_fixture.h"
#include "ui/matfreibsphdialog.h"
#include "ui/paintwidget.h"
#include "ui/psc_datastoragemanager.h"
#include "platform/wke_env.h"
#include "platform/wke_user.h"
#include <QTemporaryDir>

namespace {

class Matfrei : public testing::Test {
protected:
    void SetUp() override
    {
        projektdaten.Reset();
        MatfreiBsphDialog::meldung = [this](const QString &t) { meldungen << t; };
        d = std::make_unique<MatfreiBsphDialog>();
    }
    void TearDown() override
    {
        d.reset();
        MatfreiBsphDialog::meldung = nullptr;
        projektdaten.Reset();
    }
    QString zelle(int r, int c) const { return d->table_schicht->item(r, c)->data(Qt::EditRole).toString(); }
    void ok() { d->buttonBox->button(QDialogButtonBox::Ok)->click(); }
    void abbrechen() { d->buttonBox->button(QDialogButtonBox::Cancel)->click(); }

    std::unique_ptr<MatfreiBsphDialog> d;
    QStringList meldungen;
};

BSP_Typ drei_lagen()
{
    BSP_Typ t{};
    std::snprintf(t.name, sizeof t.name, "%s", "Gr\x81n 3");  // "Grün 3"
    t.f_v = 2.5;
    t.f_T = 2.0;
    t.anzahl = 3;
    const int m[] = {0, 1, 2}, g[] = {5, 3, 10}, r[] = {0, 1, 0};
    const double dicke[] = {30, 20, 45.5};
    for (int i = 0; i < 3; ++i) {
        t.schicht[i].material = m[i];
        t.schicht[i].guete = g[i];
        t.schicht[i].richtung = r[i];
        t.schicht[i].dicke = dicke[i];
    }
    return t;
}

// A record of three layers shows three rows with its materials, grades, directions and
// thicknesses and their total; OK gives the same inputs back.
TEST_F(Matfrei, RecordToTableAndBack)
{
    projektdaten.matfrei_bsp = drei_lagen();
    d->show_matfrei();
    ASSERT_EQ(d->table_schicht->rowCount(), 3);
    EXPECT_EQ(d->name->text(), QStringLiteral("Grün 3"));
    EXPECT_EQ(zelle(0, 0), d->holzarten[0]);
    EXPECT_EQ(zelle(0, 1), QStringLiteral("C24"));
    EXPECT_EQ(zelle(1, 0), d->holzarten[1]);
    EXPECT_EQ(zelle(1, 1), d->guete_LH[3]);
    EXPECT_EQ(zelle(2, 1), d->guete_BSH_EC[10]);
    EXPECT_EQ(zelle(1, 2), QStringLiteral("y-Richtung"));
    EXPECT_EQ(zelle(2, 2), QStringLiteral("x-Richtung"));
    EXPECT_DOUBLE_EQ(d->sb_summe_d->value(), 95.5);
    EXPECT_EQ(d->sb_summe_d->text(), QStringLiteral("95.5"));
    std::memset(&projektdaten.matfrei_bsp, 0, sizeof projektdaten.matfrei_bsp);
    ok();
    const BSP_Typ soll = drei_lagen();
    const BSP_Typ &ist = projektdaten.matfrei_bsp;
    EXPECT_STREQ(ist.name, soll.name);  // code page 850: ü = 0x81
    EXPECT_EQ(ist.anzahl, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ist.schicht[i].material, soll.schicht[i].material);
        EXPECT_EQ(ist.schicht[i].guete, soll.schicht[i].guete);
        EXPECT_EQ(ist.schicht[i].richtung, soll.schicht[i].richtung);
        EXPECT_DOUBLE_EQ(ist.schicht[i].dicke, soll.schicht[i].dicke);
    }
    EXPECT_DOUBLE_EQ(ist.dicke, 95.5);  // recomputed
    EXPECT_FALSE(d->isVisible());
    d->buttonBox->button(QDialogButtonBox::Help)->click();
    EXPECT_STREQ(Helpview_Last_Key(), "bsph_frei");
}

// New rows: softwood C24 40 mm, x and y alternating; the trash cell removes its row and lowers the
// total; a thickness edit moves the total at once, a material edit does not; the 21st row is
// refused with a message; an unknown direction text stores 0.
TEST_F(Matfrei, TableEditing)
{
    d->show_matfrei();
    for (int i = 0; i < 3; ++i)
        d->pb_new_lage->click();
    ASSERT_EQ(d->table_schicht->rowCount(), 3);
    EXPECT_EQ(zelle(2, 0), d->holzarten[0]);
    EXPECT_EQ(zelle(2, 1), QStringLiteral("C24"));
    EXPECT_EQ(zelle(1, 2), QStringLiteral("y-Richtung"));
    EXPECT_EQ(zelle(2, 2), QStringLiteral("x-Richtung"));
    EXPECT_DOUBLE_EQ(d->sb_summe_d->value(), 120);
    d->table_schicht->item(1, 3)->setData(Qt::EditRole, 25.0);
    EXPECT_DOUBLE_EQ(d->sb_summe_d->value(), 105);
    d->table_schicht->item(1, 0)->setData(Qt::EditRole, d->holzarten[1]);
    EXPECT_DOUBLE_EQ(d->sb_summe_d->value(), 105);
    d->delSchicht(1, 3);
    EXPECT_EQ(d->table_schicht->rowCount(), 3);
    d->delSchicht(1, 4);
    EXPECT_EQ(d->table_schicht->rowCount(), 2);
    EXPECT_DOUBLE_EQ(d->sb_summe_d->value(), 80);
    EXPECT_EQ(d->table_schicht->cellWidget(0, 4)->styleSheet(), QStringLiteral("image: url(:/images/images/trash.png);"));

    for (int i = 0; i < 25; ++i)
        d->new_schicht();
    EXPECT_EQ(d->table_schicht->rowCount(), BSP_MAX_SCHICHTEN);
    EXPECT_EQ(meldungen.size(), 7);
    d->table_schicht->item(0, 2)->setData(Qt::EditRole, QStringLiteral("quer"));
    d->table_schicht->item(1, 2)->setData(Qt::EditRole, QStringLiteral("y-Richtung"));
    ok();
    EXPECT_EQ(projektdaten.matfrei_bsp.anzahl, 20);
    EXPECT_EQ(projektdaten.matfrei_bsp.schicht[0].richtung, 0);
    EXPECT_EQ(projektdaten.matfrei_bsp.schicht[1].richtung, 1);

    d->show_matfrei();
    while (d->table_schicht->rowCount() > 0)
        d->delSchicht(0, 4);
    ok();
    EXPECT_EQ(projektdaten.matfrei_bsp.anzahl, 0);
    EXPECT_EQ(projektdaten.matfrei_bsp.dicke, 0);
}

// Cancel leaves the record as it was when the dialog opened: also after the library button stored
// the form and after a template was loaded into the record.
TEST_F(Matfrei, CancelLeavesTheRecord)
{
    projektdaten.matfrei_bsp = drei_lagen();
    BSP_Typ_Berechnen(&projektdaten.matfrei_bsp);
    const BSP_Typ vorher = projektdaten.matfrei_bsp;
    d->show_matfrei();
    d->name->setText(QStringLiteral("anders"));
    d->pb_new_lage->click();
    d->pb_bibliothek->click();  // stores the form, then shows the store
    EXPECT_STREQ(projektdaten.matfrei_bsp.name, "anders");
    EXPECT_TRUE(d->vorlagen->isVisible());
    d->vorlagen->hide();
    abbrechen();
    EXPECT_EQ(std::memcmp(&projektdaten.matfrei_bsp, &vorher, sizeof vorher), 0);
    EXPECT_FALSE(d->isVisible());

    // Reopened, the form shows the record again.
    d->show_matfrei();
    EXPECT_EQ(d->name->text(), QStringLiteral("Grün 3"));
    EXPECT_EQ(d->table_schicht->rowCount(), 3);
    d->name->setText(QStringLiteral("x"));
    abbrechen();
    EXPECT_EQ(std::memcmp(&projektdaten.matfrei_bsp, &vorher, sizeof vorher), 0);
}

// Stored through the library button and loaded back: the store's acceptance rebuilds the form
// from the loaded record; Cancel afterwards still returns to the record at opening.
TEST_F(Matfrei, TemplateStoredLoadedAndCancelled)
{
    QTemporaryDir dram;
    ASSERT_TRUE(dram.isValid());
    setenv("DRAM", dram.path().toLocal8Bit().constData(), 1);
    WKE_Env_Reset();
    Set_CurOb_Start_Values("Decke", 1, "DECK61", nullptr);
    PSC_DataStorageManager::meldung = [this](const QString &t) { meldungen << t; };
    d = std::make_unique<MatfreiBsphDialog>();  // its store now has a path

    projektdaten.matfrei_bsp = drei_lagen();
    d->show_matfrei();
    d->pb_bibliothek->click();
    d->vorlagen->ui.le_bezeichnung->setText(QStringLiteral("Vorlage über drei"));
    d->vorlagen->ui.pb_save->click();
    EXPECT_EQ(d->vorlagen->result(), QDialog::Accepted);
    d->buttonBox->button(QDialogButtonBox::Ok)->click();

    projektdaten.matfrei_bsp = BSP_Typ{};
    const BSP_Typ leer = projektdaten.matfrei_bsp;
    d->show_matfrei();
    EXPECT_EQ(d->table_schicht->rowCount(), 0);
    d->vorlagen->show();
    d->vorlagen->ui.tabWidget->setCurrentIndex(1);
    d->vorlagen->ui.lw_laden->setCurrentRow(0);
    EXPECT_EQ(d->vorlagen->ui.le_bezeichnung->text(), QStringLiteral("Vorlage über drei"));
    d->vorlagen->ui.pb_laden->click();
    EXPECT_EQ(d->table_schicht->rowCount(), 3);
    EXPECT_EQ(d->name->text(), QStringLiteral("Grün 3"));
    EXPECT_DOUBLE_EQ(d->sb_summe_d->value(), 95.5);
    abbrechen();
    EXPECT_EQ(std::memcmp(&projektdaten.matfrei_bsp, &leer, sizeof leer), 0);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();

    d.reset();
    PSC_DataStorageManager::meldung = nullptr;
    unsetenv("DRAM");
    WKE_Env_Reset();
    WKE_User_Reset();
}

// Through the dialog's library button: a store whose line ends went twice through a conversion
// (CR CR LF) and that holds a NUL byte in one template is named with its faults when the store
// opens, its readable templates are listed, and a name pasted with a line break is stored on one
// line and listed again.
TEST_F(Matfrei, DamagedTemplateStoreIsToldAndPastedLineBreakIsStoredAsBlank)
{
    QTemporaryDir dram;
    ASSERT_TRUE(dram.isValid());
    setenv("DRAM", dram.path().toLocal8Bit().constData(), 1);
    WKE_Env_Reset();
    Set_CurOb_Start_Values("Decke", 1, "DECK61", nullptr);
    const QString pfad = dram.path() + QStringLiteral("/DECK61.PSC");
    auto eintrag = [](const char *name, const std::string &schicht) {
        return std::string("##### BRETTSPERRHOLZ\r\r\n~~~~~ ") + name +
               "\r\r\n~~~~~ 1741165620\r\r\n 1\r\r\n N\r\r\n 1  2.5 2.25 1\r\r\n" + schicht + "\r\r\n\r\r\n";
    };
    std::string datei = eintrag("eins", " 0  0 5  30") + eintrag("zwei", std::string(" 0  0 5  3\0", 11)) + eintrag("drei", " 0  0 5  40");
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(datei.data(), static_cast<qint64>(datei.size()));
    }
    PSC_DataStorageManager::meldung = [this](const QString &t) { meldungen << t; };
    d = std::make_unique<MatfreiBsphDialog>();
    projektdaten.matfrei_bsp = drei_lagen();
    d->show_matfrei();
    d->pb_bibliothek->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].contains(pfad)) << meldungen[0].toStdString();
    EXPECT_TRUE(meldungen[0].contains(QStringLiteral("Nullbytes (das erste in Zeile 15)"))) << meldungen[0].toStdString();
    EXPECT_TRUE(meldungen[0].contains(QStringLiteral("CR CR LF, das erste in Zeile 1"))) << meldungen[0].toStdString();
    EXPECT_EQ(d->vorlagen->ui.lw_laden->count(), 2);

    QGuiApplication::clipboard()->setText(QStringLiteral("Decke\nOG"));
    d->vorlagen->ui.le_bezeichnung->clear();
    d->vorlagen->ui.le_bezeichnung->paste();
    ASSERT_EQ(d->vorlagen->ui.le_bezeichnung->text(), QStringLiteral("Decke\nOG"));
    d->vorlagen->ui.pb_save->click();
    EXPECT_EQ(d->vorlagen->result(), QDialog::Accepted);
    d->vorlagen->reload_objects();
    ASSERT_EQ(d->vorlagen->ui.lw_laden->count(), 3);
    EXPECT_STREQ(d->vorlagen->entries().back().name, "Decke OG");
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray jetzt = f.readAll();
        EXPECT_EQ(jetzt.left(static_cast<int>(datei.size())), QByteArray(datei.data(), static_cast<int>(datei.size())));
    }

    d.reset();
    PSC_DataStorageManager::meldung = nullptr;
    unsetenv("DRAM");
    WKE_Env_Reset();
    WKE_User_Reset();
}

// A layer's grade, kind, direction and thickness change only when the user picks or types another
// one. Each case enters a cell (a click, or typing into "Torsionsschubfestigkeit" and Tab, which
// moves into the table and opens the editor of its current cell), presses a key that picks
// nothing, and leaves by a click elsewhere, Tab or Escape; after OK every layer is as it was.
TEST_F(Matfrei, EnteringAndLeavingACellKeepsEveryLayer)
{
    enum class Weg { Klick, Tab, Escape };
    struct Fall {
        const char *was;
        int zeile, spalte;  // -1: entered through the torsional shear strength and Tab
        int taste;          // 0: none
        Weg weg;
    };
    const Fall faelle[] = {
        {"Holzart C24, Klick daneben", 0, 0, 0, Weg::Klick},
        {"Holzart C24, Tab", 0, 0, 0, Weg::Tab},
        {"Holzart C24, Escape", 0, 0, 0, Weg::Escape},
        {"Holzart C30, Umschalttaste, Klick", 1, 0, Qt::Key_Shift, Weg::Klick},
        {"Holzart GL24c, Klick", 2, 0, 0, Weg::Klick},
        {"Holzguete C30, Klick", 1, 1, 0, Weg::Klick},
        {"Holzguete GL24c, Tab", 2, 1, 0, Weg::Tab},
        {"Ausrichtung, Escape", 1, 2, 0, Weg::Escape},
        {"d, Tab", 0, 3, 0, Weg::Tab},
        {"d, Klick", 2, 3, Qt::Key_Shift, Weg::Klick},
        {"Torsionsschubfestigkeit getippt, Tab, Klick", -1, -1, 0, Weg::Klick},
        {"Torsionsschubfestigkeit getippt, Tab, Tab", -1, -1, 0, Weg::Tab},
        {"Torsionsschubfestigkeit getippt, Tab, Escape", -1, -1, 0, Weg::Escape},
    };
    // C24 x, C30 y, GL24c (glulam EC) x, 40 mm each.
    BSP_Typ aufbau{};
    std::snprintf(aufbau.name, sizeof aufbau.name, "%s", "drei");
    aufbau.f_v = 2.0;
    aufbau.f_T = 1.0;
    aufbau.anzahl = 3;
    const int m[] = {0, 0, 2}, g[] = {5, 7, 9}, r[] = {0, 1, 0};
    for (int i = 0; i < 3; ++i) {
        aufbau.schicht[i].material = m[i];
        aufbau.schicht[i].guete = g[i];
        aufbau.schicht[i].richtung = r[i];
        aufbau.schicht[i].dicke = 40;
    }

    for (const Fall &c : faelle) {
        SCOPED_TRACE(c.was);
        projektdaten.matfrei_bsp = aufbau;
        d = std::make_unique<MatfreiBsphDialog>();
        d->show_matfrei();
        QApplication::setActiveWindow(d.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
        ASSERT_EQ(zelle(0, 1), QStringLiteral("C24"));
        QWidget *viewport = d->table_schicht->viewport();
        if (c.zeile < 0) {
            d->sb_torsionsschubfestigkeit->setFocus();
            d->sb_torsionsschubfestigkeit->findChild<QLineEdit *>()->selectAll();
            QTest::keyClicks(d->sb_torsionsschubfestigkeit->findChild<QLineEdit *>(), QStringLiteral("2,5"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        } else {
            const QRect zelle = d->table_schicht->visualItemRect(d->table_schicht->item(c.zeile, c.spalte));
            QTest::mouseClick(viewport, Qt::LeftButton, {}, zelle.center());
        }
        QWidget *editor = QApplication::focusWidget();
        while (editor && editor->parentWidget() != viewport)
            editor = editor->parentWidget();
        ASSERT_NE(editor, nullptr) << "no cell editor open";
        if (c.spalte >= 0 && c.spalte < 3) {
            ASSERT_NE(qobject_cast<QComboBox *>(editor), nullptr);
        }
        if (c.taste)
            QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(c.taste));
        switch (c.weg) {
        case Weg::Klick: QTest::mouseClick(d->name, Qt::LeftButton); break;
        case Weg::Tab: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); break;
        case Weg::Escape: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); break;
        }
        QTest::mouseClick(d->buttonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
        ASSERT_FALSE(d->isVisible());

        const BSP_Typ &t = projektdaten.matfrei_bsp;
        ASSERT_EQ(t.anzahl, 3);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(t.schicht[i].material, m[i]);
            EXPECT_EQ(t.schicht[i].guete, g[i]);
            EXPECT_EQ(t.schicht[i].richtung, r[i]);
            EXPECT_EQ(t.schicht[i].dicke, 40);
        }
        EXPECT_DOUBLE_EQ(t.f_T, c.zeile < 0 ? 2.5 : 1.0);
        EXPECT_DOUBLE_EQ(t.f_v, 2.0);
        d.reset();
    }
}

// The name field takes at most the record's 255 bytes; a letter outside code page 850 becomes "?".
TEST_F(Matfrei, NameBounds)
{
    d->show_matfrei();
    d->name->setText(QString(300, QLatin1Char('a')));
    EXPECT_EQ(d->name->text().size(), 255);
    ok();
    EXPECT_EQ(std::strlen(projektdaten.matfrei_bsp.name), 255u);
    d->show_matfrei();
    d->name->setText(QStringLiteral("Gr\u00FCn \u4E2D"));
    ok();
    EXPECT_STREQ(projektdaten.matfrei_bsp.name, "Gr\x81n ?");
}

std::string payload(BSP_Typ *t)
{
    char *text = nullptr;
    size_t n = 0;
    FILE *f = open_memstream(&text, &n);
    matfrei_vorlage_schreiben(f, t);
    std::fclose(f);
    std::string s(text, n);
    std::free(text);
    return s;
}

int zurueck(const std::string &s, BSP_Typ *t)
{
    std::string kopie = s;
    FILE *f = fmemopen(&kopie[0], kopie.size(), "rb");
    const int ok = matfrei_vorlage_lesen(f, t);
    std::fclose(f);
    return ok;
}

// The payload: the name as one token with its blanks coded 0xFE (a copy is coded: the record's ü,
// byte 0x81, and its superscript two, byte 0xFD, stay), six decimals, and back again; a
// build-up without layers is three lines; an empty name still writes a token.
TEST(MatfreiVorlage, PayloadRoundTrip)
{
    BSP_Typ t = drei_lagen();
    std::snprintf(t.name, sizeof t.name, "%s", "Gr\x81n 3 m\xFD");
    const std::string s = payload(&t);
    EXPECT_EQ(s, " 1\n Gr\x81n\xFE" "3\xFEm\xFD\n 0  2.500000  2.000000 3\n 0  0 5  30.000000\n 1  1 3  20.000000\n"
                 " 0  2 10  45.500000\n");
    EXPECT_STREQ(t.name, "Gr\x81n 3 m\xFD");
    BSP_Typ r{};
    ASSERT_EQ(zurueck(s, &r), 1);
    EXPECT_STREQ(r.name, t.name);
    EXPECT_EQ(r.anzahl, 3);
    EXPECT_DOUBLE_EQ(r.schicht[2].dicke, 45.5);
    EXPECT_EQ(r.schicht[2].guete, 10);

    BSP_Typ leer{};
    const std::string l = payload(&leer);
    EXPECT_EQ(l, " 1\n \xFE\n 0  0.000000  0.000000 0\n");
    BSP_Typ r2 = drei_lagen();
    ASSERT_EQ(zurueck(l, &r2), 1);
    EXPECT_STREQ(r2.name, "");
    EXPECT_EQ(r2.anzahl, 0);
}

// A line of numbers is the writer's own text of its values: a damaged digit ("2.500000" as
// "2e500000" or "27500000", "30.000000" as "730.000000") or blank (" 0  0 5" as " 0  005") read as
// other numbers before; a line written otherwise is refused, and the record stays as it was.
TEST(MatfreiVorlage, ANumberLineOnlyAsTheWriterWritesIt)
{
    BSP_Typ t = drei_lagen();
    const std::string s = payload(&t);
    ASSERT_NE(s.find(" 0  2.500000  2.000000 3\n"), std::string::npos);
    const struct {
        const char *gesund, *beschaedigt;
    } faelle[] = {
        {" 0  2.500000  2.000000 3\n", " 0  2e500000  2.000000 3\n"},
        {" 0  2.500000  2.000000 3\n", " 0  27500000  2.000000 3\n"},
        {" 0  2.500000  2.000000 3\n", " 0  2.500000 72.000000 3\n"},
        {" 0  2.500000  2.000000 3\n", " 0  2.5  2.0 3\n"},
        {" 0  0 5  30.000000\n", " 0  0 5 730.000000\n"},
        {" 0  0 5  30.000000\n", " 0  0 5  30.0000007\n"},
        {" 1\n", "71\n"},
    };
    for (const auto &f : faelle) {
        std::string text = s;
        text.replace(text.find(f.gesund), std::strlen(f.gesund), f.beschaedigt);
        BSP_Typ r = t;
        EXPECT_EQ(zurueck(text, &r), 0) << f.beschaedigt;
        EXPECT_EQ(payload(&r), s) << f.beschaedigt;
    }
}

// ---- Through the main window ----

DECK61_Werte clt_decke(int matfrei)
{
    DECK61_Werte d;
    d.typ = 1;
    d.plattenart = 0;
    d.matfrei = matfrei;
    d.cal_methode = 0;
    d.deckenbreite = 6000;
    d.felder = {4.5};
    d.einwirkungen = {{2.0, QStringLiteral("Last")}};
    d.a_Bild72 = 1.5;
    d.drillsteifigkeit = 100;
    d.daempfung = 0.01;
    d.balkenbreite = d.balkenhoehe = d.balkenabstand = 100;
    return d;
}

// 40/40/40 mm C24 typed into the dialog. By hand, about the mid-plane: z = +40, 0, -40 mm;
// in the direction of the outer layers I = 2 (40^3/12 + 40 * 40^2) = 138 666.7 mm^4/mm and, with
// E0,mean = 11 000 N/mm^2 of C24 (EN 338), EI = 11 000 * 138 666.7e-9 kNm^2/m = 1525.33 kNm^2/m.
// The calculation then gives the frequency of the catalogue product 120/3s of block 2, whose
// three layers are the same.
TEST_F(Fenster, MatfreiBuildUpAsTheCatalogueProduct)
{
    schreiben(clt_decke(1));
    MainWindow &f = oeffnen();
    auto *m = dynamic_cast<MatfreiBsphDialog *>(f.matfrei_dialog);
    ASSERT_NE(m, nullptr);
    const BSP_Typ *produkt = BSP_get_Typ(2, 2);
    ASSERT_NE(produkt, nullptr);
    ASSERT_EQ(produkt->anzahl, 3);
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(produkt->schicht[i].dicke, 40);
        ASSERT_EQ(produkt->schicht[i].material, 0);
        ASSERT_EQ(produkt->schicht[i].guete, 5);
        ASSERT_EQ(produkt->schicht[i].richtung, i % 2);
    }

    f.wd_bsph->pb_matfrei->click();
    ASSERT_TRUE(m->isVisible());
    EXPECT_EQ(m->table_schicht->rowCount(), 0);
    for (int i = 0; i < 3; ++i)
        m->pb_new_lage->click();
    m->name->setText(QStringLiteral("Drei über 40"));
    m->cb_schmal_verleimt->setChecked(produkt->schmalseiten_verleimt != 0);
    m->sb_schubfestigkeit->setValue(produkt->f_v);
    m->sb_torsionsschubfestigkeit->setValue(produkt->f_T);
    m->buttonBox->button(QDialogButtonBox::Ok)->click();

    const BSP_Typ &t = projektdaten.matfrei_bsp;
    ASSERT_EQ(t.anzahl, 3);
    EXPECT_NEAR(t.schicht[0].z, 40, 1e-9);
    EXPECT_NEAR(t.schicht[1].z, 0, 1e-9);
    EXPECT_NEAR(t.schicht[2].z, -40, 1e-9);
    EXPECT_NEAR(BSP_I_Richtung(&t, 0), 138666.667, 1e-3);
    EXPECT_NEAR(BSP_EI_Richtung(&t, 0), 1525.333, 1e-3);
    EXPECT_TRUE(f.wd_bsph->lb_BSPH_Aufbau->text().contains(QStringLiteral("40.0"))) << f.wd_bsph->lb_BSPH_Aufbau->text().toStdString();

    f.actionCalculation->trigger();
    const double f_frei = projektdaten.f, w_frei = projektdaten.w;
    EXPECT_GT(f_frei, 1);

    f.wd_bsph->cb_matfrei->click();
    ASSERT_FALSE(f.wd_bsph->cb_matfrei->isChecked());
    f.wd_bsph->cb_brettsperrholzart->setCurrentIndex(2);
    f.wd_bsph->cb_brettsperrholzguete->setCurrentIndex(2);
    f.actionCalculation->trigger();
    EXPECT_EQ(projektdaten.matfrei, 0);
    EXPECT_NEAR(projektdaten.f, f_frei, 1e-9 * f_frei);
    EXPECT_NEAR(projektdaten.w, w_frei, 1e-9 * w_frei);
}

// The road of the report: a user build-up of 3 x 40 mm C24 (x, y, x), one span l = 5 m, floor
// B = 5 m wide, 1.5 kN/m^2, approximation method, plate spanning both ways. A click into the
// "Holzart" cell of layer 1 and a click elsewhere, OK, calculate: the build-up stays C24.
// By hand, EN 338 C24 E0,mean = 11 000 N/mm^2:
//   EI_l = 11 000 * 2 (40^3/12 + 40 * 40^2) mm^4/mm = 1525.333 kNm^2/m (1.525 MNm^2/m);
//   EI_B = 11 000 * 40^3/12 = 58.667 kNm^2/m (the middle layer);
//   m = 1.5 / 9.81 = 0.152905 t/m^2;
//   EN 1995-1-1 (7.5): f1 = pi / (2 l^2) sqrt(EI_l / m) = 6.27555 Hz, and for the plate spanning
//   both ways (Navier, simply supported edges, torsion left out) the factor
//   sqrt(1 + (l/B)^4 EI_B / EI_l) = 1.019049: f = 6.39509 Hz.
// With layer 1 fallen back to C14 (E0,mean 7000) the figures were 1.191 MNm^2/m and 5.680 Hz.
TEST_F(Fenster, GradeKeptThroughTheWindowTheFileAndTheCalculation)
{
    DECK61_Werte d = clt_decke(1);
    d.cal_methode = 1;
    d.deckenbreite = 5000;
    d.felder = {5.0};
    d.einwirkungen = {{0.5, QStringLiteral("Eigengewicht")}, {0.75, QStringLiteral("Fußbodenaufbau")},
                      {0.25, QStringLiteral("Installationen")}};
    d.matfrei_bsp.anzahl = 3;
    std::snprintf(d.matfrei_bsp.name, sizeof d.matfrei_bsp.name, "%s", "3 x 40 C24");
    for (int i = 0; i < 3; ++i) {
        d.matfrei_bsp.schicht[i].material = 0;
        d.matfrei_bsp.schicht[i].guete = 5;
        d.matfrei_bsp.schicht[i].richtung = i % 2;
        d.matfrei_bsp.schicht[i].dicke = 40;
    }
    schreiben(d);
    MainWindow &f = oeffnen();
    auto *m = dynamic_cast<MatfreiBsphDialog *>(f.matfrei_dialog);
    ASSERT_NE(m, nullptr);

    f.wd_bsph->pb_matfrei->click();
    ASSERT_TRUE(m->isVisible());
    QApplication::setActiveWindow(m);
    ASSERT_TRUE(QTest::qWaitForWindowActive(m));
    QWidget *viewport = m->table_schicht->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, m->table_schicht->visualItemRect(m->table_schicht->item(0, 0)).center());
    ASSERT_NE(qobject_cast<QComboBox *>(QApplication::focusWidget()), nullptr) << "no grade editor open";
    QTest::mouseClick(m->name, Qt::LeftButton);
    QTest::mouseClick(m->buttonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
    ASSERT_FALSE(m->isVisible());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(projektdaten.matfrei_bsp.schicht[i].guete, 5) << i;

    f.actionCalculation->trigger();
    EXPECT_NEAR(projektdaten.erg_EI, 1.525333, 1e-6);  // MNm^2/m
    EXPECT_NEAR(projektdaten.f, 6.39509, 2e-5);

    // The project file holds the three C24 layers: orientation, material 0, grade 5, 40 mm.
    f.actionDaten_sichern->trigger();
    QFile datei(QString::fromLocal8Bit(inp_datei));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QList<QByteArray> zeilen = datei.readAll().split('\n');
    const int name = zeilen.indexOf("3 x 40 C24") >= 0 ? zeilen.indexOf("3 x 40 C24") : zeilen.indexOf("3 x 40 C24\r");
    ASSERT_GE(name, 0);
    ASSERT_GT(zeilen.size(), name + 5);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(zeilen[name + 2 + i].trimmed(), i % 2 ? QByteArray("1 0 5 40") : QByteArray("0 0 5 40")) << i;

    // Saved and read again: the same floor.
    const double f_vorher = projektdaten.f;
    MainWindow &g = oeffnen();
    g.actionCalculation->trigger();
    EXPECT_EQ(projektdaten.f, f_vorher);
}

// The build-up text of the CLT panel follows the dialog's end; Cancel brings the old text back.
TEST_F(Fenster, MatfreiDialogEndUpdatesTheBuildUpText)
{
    DECK61_Werte d = clt_decke(1);
    d.matfrei_bsp.anzahl = 1;
    d.matfrei_bsp.schicht[0] = BSP_Schicht{0, 5, 0, 60, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    schreiben(d);
    MainWindow &f = oeffnen();
    auto *m = dynamic_cast<MatfreiBsphDialog *>(f.matfrei_dialog);
    ASSERT_NE(m, nullptr);
    const QString vorher = f.wd_bsph->lb_BSPH_Aufbau->text();
    EXPECT_TRUE(vorher.contains(QStringLiteral("60.0")));
    f.wd_bsph->pb_matfrei->click();
    m->pb_new_lage->click();
    m->buttonBox->button(QDialogButtonBox::Ok)->click();
    EXPECT_TRUE(f.wd_bsph->lb_BSPH_Aufbau->text().contains(QStringLiteral("60.0</span>-40.0"))) << f.wd_bsph->lb_BSPH_Aufbau->text().toStdString();
    f.wd_bsph->pb_matfrei->click();
    m->pb_new_lage->click();
    m->buttonBox->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(projektdaten.matfrei_bsp.anzahl, 2);
    EXPECT_FALSE(f.wd_bsph->lb_BSPH_Aufbau->text().contains(QStringLiteral("40.0-40.0")));
}

// Cancel, Escape and an OK that changed nothing leave the results standing (before, each end of
// the dialog put "Eingaben geändert – bitte neu berechnen" over them); an OK that changed the
// build-up marks them out of date.
TEST_F(Fenster, MatfreiDialogClearsTheResultsOnlyForAChange)
{
    DECK61_Werte d = clt_decke(1);
    d.matfrei_bsp.anzahl = 3;
    for (int i = 0; i < 3; ++i)
        d.matfrei_bsp.schicht[i] = BSP_Schicht{0, 5, i % 2, 40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    schreiben(d);
    MainWindow &f = oeffnen();
    f.show();
    auto *m = dynamic_cast<MatfreiBsphDialog *>(f.matfrei_dialog);
    ASSERT_NE(m, nullptr);
    f.actionCalculation->trigger();
    ASSERT_GT(projektdaten.f, 1);
    ASSERT_FALSE(f.paint_widget->ist_veraltet());
    const std::function<void()> enden[] = {
        [m] { m->buttonBox->button(QDialogButtonBox::Cancel)->click(); },
        [m] { QTest::keyClick(m, Qt::Key_Escape); },
        [m] { m->buttonBox->button(QDialogButtonBox::Ok)->click(); },
        // A change taken back before OK is no change.
        [m] {
            m->pb_new_lage->click();
            m->delSchicht(3, 4);
            m->buttonBox->button(QDialogButtonBox::Ok)->click();
        },
    };
    int n = 0;
    for (const auto &ende : enden) {
        SCOPED_TRACE(n++);
        f.wd_bsph->pb_matfrei->click();
        ASSERT_TRUE(m->isVisible());
        QApplication::setActiveWindow(m);
        ende();
        EXPECT_FALSE(m->isVisible());
        EXPECT_FALSE(f.paint_widget->ist_veraltet());
    }
    f.wd_bsph->pb_matfrei->click();
    m->pb_new_lage->click();
    m->buttonBox->button(QDialogButtonBox::Ok)->click();
    EXPECT_TRUE(f.paint_widget->ist_veraltet());
}

// A template stored without a name: the message speaks of the build-up, not of a load scheme.
TEST_F(Matfrei, TemplateWithoutANameAsksForTheBuildUpsName)
{
    QStringList store_meldungen;
    PSC_DataStorageManager::meldung = [&store_meldungen](const QString &t) { store_meldungen << t; };
    d->vorlagen->ui.le_bezeichnung->setText(QStringLiteral("  "));
    d->vorlagen->speicher_new_object();
    PSC_DataStorageManager::meldung = nullptr;
    ASSERT_EQ(store_meldungen.size(), 1);
    EXPECT_EQ(store_meldungen[0], QStringLiteral("Bitte geben Sie einen lesbaren Namen für den zu speichernden Aufbau ein."));
}

// "freies Material" hides the catalogue's maker and product boxes, whether ticked by a click or
// by the project opened; untick brings them back.
TEST_F(Fenster, FreeMaterialHidesTheCatalogueBoxes)
{
    for (int frei : {0, 1}) {
        SCOPED_TRACE(frei);
        schreiben(clt_decke(frei));
        MainWindow &f = oeffnen();
        f.show();
        QWidget *boxen[] = {f.wd_bsph->cb_brettsperrholzart, f.wd_bsph->cb_brettsperrholzguete};
        QWidget *panel = f.wd_bsph;
        for (QWidget *b : boxen)
            EXPECT_EQ(b->isVisibleTo(panel), frei == 0) << b->objectName().toStdString();
        f.wd_bsph->cb_matfrei->click();
        for (QWidget *b : boxen)
            EXPECT_EQ(b->isVisibleTo(panel), frei != 0) << b->objectName().toStdString();
        EXPECT_TRUE(f.wd_bsph->cb_matfrei->isVisibleTo(panel));
        EXPECT_TRUE(f.wd_bsph->pb_matfrei->isVisibleTo(panel));
    }
}

}  // namespace
