// Every number field of the main window, its plate panels, the dialogs and the numeric table cells
// reads what an engineer types the same way: "0,75" and "0.75" are 0.75, "5000.5" is 5000.5, the
// field shows a point, and a number it cannot keep as typed is named to the user together with
// the value it took (never a silent 75 or 50005).

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <cmath>

#include "fenster_fixture.h"
#include "platform/wke_msgbox.h"
#include "ui/auflagerdialog.h"
#include "ui/matfreibsphdialog.h"
#include "ui/optionsdialog.h"
#include "ui/vexaspinbox.h"

namespace {

class Eingabefelder : public Fenster {
protected:
    void SetUp() override
    {
        Fenster::SetUp();
        saved = QLocale();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        notizen.clear();
        Zahleneingabe::meldung = [this](QWidget *, const QString &t) { notizen << t; };
        WKE_Set_Message_Box_Hook([](int, const char *, const char *) {});
    }
    void TearDown() override
    {
        WKE_Set_Message_Box_Hook(nullptr);
        Zahleneingabe::meldung = nullptr;
        QLocale::setDefault(saved);
        Fenster::TearDown();
    }

    // Types the keys into the field as a user does (the old text selected) and confirms.
    static void tippen(QAbstractSpinBox *sb, const char *keys)
    {
        sb->setFocus();
        QLineEdit *le = sb->findChild<QLineEdit *>();
        le->selectAll();
        QTest::keyClicks(sb, QString::fromLatin1(keys));
        QTest::keyClick(sb, Qt::Key_Return);
    }

    // What a field of this range and decimals must hold after the number was typed: the number
    // rounded to the decimals the field stores, then limited to the range.
    static double erwartet(double getippt, double minimum, double maximum, int decimals)
    {
        const double f = std::pow(10.0, decimals);
        const double r = std::round(getippt * f) / f;
        return std::min(maximum, std::max(minimum, r));
    }

    // Every editable number field under root, typed three ways.
    void alle_felder(QWidget *root, const char *wo)
    {
        int geprueft = 0;
        for (QAbstractSpinBox *sb : root->findChildren<QAbstractSpinBox *>()) {
            SCOPED_TRACE(std::string(wo) + " " + sb->objectName().toStdString());
            auto *d = qobject_cast<VEXASpinBox *>(sb);
            auto *i = qobject_cast<VEXAIntSpinBox *>(sb);
            // One rule for all: no number field of the plain toolkit kind is left.
            ASSERT_TRUE(d || i) << sb->metaObject()->className();
            if (sb->isReadOnly() || !sb->isEnabled())
                continue;
            const double minimum = d ? d->minimum() : i->minimum();
            const double maximum = d ? d->maximum() : i->maximum();
            const int decimals = d ? d->decimals() : 0;
            const struct {
                const char *keys;
                double zahl;
            } faelle[] = {{"0,75", 0.75}, {"0.75", 0.75}, {"5000.5", 5000.5}};
            for (const auto &c : faelle) {
                SCOPED_TRACE(c.keys);
                notizen.clear();
                tippen(sb, c.keys);
                const double wert = d ? d->value() : i->value();
                const double soll = erwartet(c.zahl, minimum, maximum, decimals);
                EXPECT_NEAR(wert, soll, 1e-9 * std::max(1.0, soll));
                // The old faults: a comma or point taken as a group separator.
                EXPECT_NE(wert, 75.0);
                EXPECT_NE(wert, 50005.0);
                EXPECT_FALSE(sb->text().contains(QLatin1Char(','))) << sb->text().toStdString();
                // The user learns exactly when the field did not keep the typed number.
                EXPECT_EQ(notizen.size(), std::fabs(soll - c.zahl) > 1e-12 ? 1 : 0) << notizen.join('|').toStdString();
                if (!notizen.isEmpty()) {
                    const QString gezeigt = Zahleneingabe::zeigen(wert, decimals);
                    EXPECT_TRUE(notizen[0].contains(gezeigt)) << notizen[0].toStdString();
                }
            }
            ++geprueft;
        }
        EXPECT_GT(geprueft, 0);
    }

    QLocale saved;
    QStringList notizen;
};

TEST_F(Eingabefelder, MainWindowAndPlatePanels)
{
    MainWindow &f = oeffnen();
    f.show();
    // The plate panels are typed into while they are in force.
    f.rb_typ_platte->click();
    f.rb_brettstapelholz->click();
    alle_felder(f.wd_bsth, "board stack");
    f.rb_brettsperrholz->click();
    alle_felder(f.wd_bsph, "CLT");
    f.rb_typ_balken->click();
    f.gb_EI_direkt->setChecked(true);
    f.gb_Estrich->setChecked(true);
    f.cb_estrich_art->setCurrentIndex(3);  // free screed: E and weight editable
    alle_felder(&f, "main window");
}

TEST_F(Eingabefelder, SupportDialogFieldsAndRecord)
{
    DECK61_Werte d;
    d.felder = {4.0, 3.0};
    d.auflager.append(Auflager());
    d.einwirkungen = {{1.0, QStringLiteral("Last")}};
    schreiben(d);
    MainWindow &f = oeffnen();
    auto *dlg = static_cast<AuflagerDialog *>(f.auflager_dialog);
    for (int typ : {1, 2, 3, 4}) {
        projektdaten.auflager[0].typ = typ;
        projektdaten.auflager[0].stahlguete = -99;  // the free steel fields editable
        f.auflager_oeffnen(0, false);
        alle_felder(dlg, ("support type " + std::to_string(typ)).c_str());
        dlg->reject();
    }

    // The cases end in the record as typed.
    projektdaten.auflager[0].typ = 2;
    projektdaten.auflager[0].stahlguete = -99;
    f.auflager_oeffnen(0, false);
    tippen(dlg->sb_masse_zusatz_stahl, "0,75");
    tippen(dlg->sb_I_stahl, "5000.5");
    tippen(dlg->sb_A_stahl, "12,5");
    dlg->buttonBox->button(QDialogButtonBox::Ok)->click();
    EXPECT_DOUBLE_EQ(projektdaten.auflager[0].masse_zusatz_stahl, 0.75);
    EXPECT_DOUBLE_EQ(projektdaten.auflager[0].I_stahl, 5000.5);
    EXPECT_DOUBLE_EQ(projektdaten.auflager[0].A_stahl, 12.5);
    // A negative girder area is limited to the field's range, and the note names both.
    f.auflager_oeffnen(0, false);
    notizen.clear();
    tippen(dlg->sb_A_stahl, "-20");
    EXPECT_DOUBLE_EQ(dlg->sb_A_stahl->value(), 0.0);
    ASSERT_EQ(notizen.size(), 1);
    EXPECT_TRUE(notizen[0].contains(QStringLiteral("0.000 bis 99999.000"))) << notizen[0].toStdString();
    EXPECT_TRUE(notizen[0].contains(QStringLiteral("auf 0.000 begrenzt"))) << notizen[0].toStdString();
    dlg->reject();
    projektdaten.auflager[0].typ = 1;
    f.auflager_oeffnen(0, false);
    tippen(dlg->sb_masse_zusatz_holz, "0.75");
    dlg->buttonBox->button(QDialogButtonBox::Ok)->click();
    EXPECT_DOUBLE_EQ(projektdaten.auflager[0].masse_zusatz_holz, 0.75);
}

TEST_F(Eingabefelder, SettingsAndBuildUpDialogs)
{
    MainWindow &f = oeffnen();
    auto *o = static_cast<OptionsDialog *>(f.options_dialog);
    f.actionEinstellungen->trigger();
    alle_felder(o, "settings");
    tippen(o->sb_graf_breite, "12,5");
    o->buttonBox->button(QDialogButtonBox::Ok)->click();
    EXPECT_DOUBLE_EQ(projektdaten.graf_breite, 12.5);

    auto *m = static_cast<MatfreiBsphDialog *>(f.matfrei_dialog);
    m->show_matfrei();
    alle_felder(m, "build-up");
    m->reject();
}

// The numeric table cells: the span and load tables of the window and the layer thickness of the
// build-up dialog, edited through their delegates as a user does.
TEST_F(Eingabefelder, TableCells)
{
    DECK61_Werte d;
    d.felder = {4.0};
    d.einwirkungen = {{1.0, QStringLiteral("Last")}};
    schreiben(d);
    MainWindow &f = oeffnen();
    f.show();
    auto *m = static_cast<MatfreiBsphDialog *>(f.matfrei_dialog);
    m->show_matfrei();
    if (m->table_schicht->rowCount() == 0)
        m->new_schicht();
    const struct {
        QTableWidget *tabelle;
        int spalte;
        const char *keys;
        double soll;
        bool notiz;
    } faelle[] = {
        {f.table_feldlaengen, 0, "0,75", 0.75, false},
        {f.table_feldlaengen, 0, "5000.5", 5000.5, false},
        {f.table_einwirkungen, 1, "0,75", 0.75, false},
        {f.table_einwirkungen, 1, "0.75", 0.75, false},
        {f.table_einwirkungen, 1, "5000.5", 999, true},  // limited to the cell's range, and said so
        // A layer takes the one range of a layer, 0.1 to 1000 mm.
        {m->table_schicht, 3, "0,3", 0.3, false},
        {m->table_schicht, 3, "0", 0.1, true},
        {m->table_schicht, 3, "-5", 0.1, true},
        {m->table_schicht, 3, "1000", 1000.0, false},
        {m->table_schicht, 3, "1200", 1000.0, true},
        {m->table_schicht, 3, "37,5", 37.5, false},
    };
    for (const auto &c : faelle) {
        SCOPED_TRACE(c.keys);
        notizen.clear();
        QTableWidget *t = c.tabelle;
        t->window()->show();
        t->setFocus();
        const QModelIndex idx = t->model()->index(0, c.spalte);
        t->setCurrentIndex(idx);
        t->edit(idx);
        auto *ed = qobject_cast<VEXASpinBox *>(t->indexWidget(idx));
        ASSERT_NE(ed, nullptr);
        ed->findChild<QLineEdit *>()->selectAll();
        QTest::keyClicks(ed, QString::fromLatin1(c.keys));
        QTest::keyClick(ed, Qt::Key_Return);
        // The table commits a confirmed cell from its event queue.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_DOUBLE_EQ(t->item(0, c.spalte)->data(Qt::EditRole).toDouble(), c.soll);
        EXPECT_EQ(notizen.size(), c.notiz ? 1 : 0) << notizen.join('|').toStdString();
    }
    m->reject();
}

// A note on a number a field could not keep names the field: a form's field by its label, as the
// support dialog's notes always did, and a table cell by its table (the group around it), row
// and column. Without the name the user of a five-span table could not tell which cell changed.
TEST_F(Eingabefelder, NotesNameTheFieldOrCell)
{
    DECK61_Werte d;
    d.felder = {4.0, 3.0};
    d.einwirkungen = {{1.0, QStringLiteral("Last")}, {2.0, QStringLiteral("Estrich")}};
    schreiben(d);
    MainWindow &f = oeffnen();
    f.show();
    auto *m = static_cast<MatfreiBsphDialog *>(f.matfrei_dialog);
    m->show_matfrei();
    while (m->table_schicht->rowCount() < 2)
        m->new_schicht();
    const struct {
        QTableWidget *tabelle;
        int zeile, spalte;
        const char *keys;
        const char *name;
    } zellen[] = {
        {f.table_einwirkungen, 1, 1, "5000", "ständige Einwirkungen, Zeile 2, g [kN/m²]"},
        {f.table_feldlaengen, 1, 0, "0,01", "Feldlängen, Zeile 2, Länge [m]"},
        {m->table_schicht, 1, 3, "1200", "Brettlagen, Zeile 2, d [mm]"},
    };
    for (const auto &c : zellen) {
        SCOPED_TRACE(c.name);
        notizen.clear();
        QTableWidget *t = c.tabelle;
        t->window()->show();
        t->setFocus();
        const QModelIndex idx = t->model()->index(c.zeile, c.spalte);
        t->setCurrentIndex(idx);
        t->edit(idx);
        auto *ed = qobject_cast<VEXASpinBox *>(t->indexWidget(idx));
        ASSERT_NE(ed, nullptr);
        ed->findChild<QLineEdit *>()->selectAll();
        QTest::keyClicks(ed, QString::fromLatin1(c.keys));
        QTest::keyClick(ed, Qt::Key_Return);
        QCoreApplication::processEvents();
        ASSERT_EQ(notizen.size(), 1);
        EXPECT_TRUE(notizen[0].startsWith(QString::fromUtf8(c.name) + QStringLiteral(":\n"))) << notizen[0].toStdString();
    }
    m->reject();

    auto *o = static_cast<OptionsDialog *>(f.options_dialog);
    f.actionEinstellungen->trigger();
    const struct {
        QAbstractSpinBox *feld;
        const char *name;
    } felder[] = {{o->sb_graf_breite, "Breite [cm]"}, {o->sb_graf_hoehe, "Höhe [cm]"}};
    for (const auto &c : felder) {
        SCOPED_TRACE(c.name);
        notizen.clear();
        tippen(c.feld, "500");
        ASSERT_EQ(notizen.size(), 1);
        EXPECT_TRUE(notizen[0].startsWith(QString::fromUtf8(c.name) + QStringLiteral(":\n"))) << notizen[0].toStdString();
    }
    o->reject();
}

}  // namespace
