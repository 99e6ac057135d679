// A table cell is a number field like those of the forms: emptied, "-0" or a text that is no
// number, it keeps its value and says so in the words of a form's field, however the edit ends
// (Tab, Enter, a calculation while the editor is still open). Every numeric table of the main
// window and of the build-up dialog, driven through its real cell editor.

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>

#include "clt/bsp.h"
#include "fenster_fixture.h"
#include "ui/matfreibsphdialog.h"
#include "ui/vexaspinbox.h"

namespace zellen_behalten_test {
namespace {

enum class Ende { Tab, Enter, Rechnen };

struct Eintrag {
    const char *text;  // after selecting the cell's text; empty: the text deleted
    bool als_text;     // set as a whole text (pasted): no key could type it
    const char *notiz; // the start of the note, before the kept value
};

const Eintrag kEintraege[] = {
    {"", false, "Das Feld wurde geleert.\nEs behält seinen Wert "},
    {"-0", false, "Die Eingabe \u201E-0\u201C liegt außerhalb des Eingabebereichs "},
    {"x", true, "Die Eingabe \u201Ex\u201C ist keine Zahl.\nDas Feld behält seinen Wert "},
};

// Opens the cell's editor, types the entry and ends the edit as asked; returns the notes.
QStringList eintippen(QTableWidget *t, int zeile, int spalte, const Eintrag &e, Ende ende,
                      const std::function<void()> &rechnen)
{
    QStringList notizen;
    Zahleneingabe::meldung = [&notizen](QWidget *, const QString &n) { notizen << n; };
    QApplication::setActiveWindow(t->window());
    t->setFocus();
    t->setCurrentCell(zeile, spalte);
    // Editors closed before are deleted only later: the one opened now is the newest child.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    t->editItem(t->item(zeile, spalte));
    const QList<VEXASpinBox *> editoren = t->viewport()->findChildren<VEXASpinBox *>();
    VEXASpinBox *editor = editoren.isEmpty() ? nullptr : editoren.last();
    EXPECT_NE(editor, nullptr);
    if (!editor) {
        Zahleneingabe::meldung = nullptr;
        return notizen;
    }
    QLineEdit *zeile_ed = editor->findChild<QLineEdit *>();
    zeile_ed->selectAll();
    if (!*e.text)
        QTest::keyClick(zeile_ed, Qt::Key_Delete);
    else if (e.als_text)
        zeile_ed->setText(QString::fromUtf8(e.text));
    else
        QTest::keyClicks(zeile_ed, QString::fromUtf8(e.text));
    switch (ende) {
    case Ende::Tab: QTest::keyClick(zeile_ed, Qt::Key_Tab); break;
    case Ende::Enter: QTest::keyClick(zeile_ed, Qt::Key_Return); break;
    case Ende::Rechnen: rechnen(); break;
    }
    Zahleneingabe::meldung = nullptr;
    return notizen;
}

// The first span of 4.000 m and the load of 1.250 kN/m² of a beam floor, each emptied, "-0" and
// "x", with Tab, Enter and "Berechnen" straight from the open editor: the cell, the project data
// and the calculated floor stay those of 4.000 m and 1.250 kN/m² (before, an emptied span took
// 0.100 m: "Es hat den Wert 0.100 übernommen.").
TEST_F(Fenster, MainWindowCellsKeepTheirValue)
{
    DECK61_Werte d;
    d.felder = {4.0, 3.0};
    d.auflager.append(Auflager());
    d.einwirkungen = {{1.25, QStringLiteral("Ausbau")}};
    d.deckenbreite = 4000;
    d.balkenbreite = 100;
    d.balkenhoehe = 240;
    d.balkenabstand = 625;
    d.a_Bild72 = 1.5;
    d.daempfung = 0.01;
    schreiben(d);
    MainWindow &f = oeffnen();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.actionCalculation->trigger();
    const double frequenz = projektdaten.f;
    ASSERT_TRUE(std::isfinite(frequenz) && frequenz > 0);
    const struct {
        QTableWidget *tabelle;
        int spalte;
        const char *gezeigt;
    } zellen[] = {{f.table_feldlaengen, 0, "4.000"}, {f.table_einwirkungen, 1, "1.250"}};
    for (const auto &z : zellen)
        for (const Eintrag &e : kEintraege)
            for (Ende ende : {Ende::Tab, Ende::Enter, Ende::Rechnen}) {
                SCOPED_TRACE(z.tabelle->objectName().toStdString() + " \"" + e.text + "\" " +
                             std::to_string(static_cast<int>(ende)));
                const QStringList notizen =
                    eintippen(z.tabelle, 0, z.spalte, e, ende, [&f] { f.actionCalculation->trigger(); });
                z.tabelle->setCurrentItem(nullptr);
                EXPECT_DOUBLE_EQ(z.tabelle->item(0, z.spalte)->data(Qt::EditRole).toDouble(), QString::fromLatin1(z.gezeigt).toDouble());
                ASSERT_EQ(notizen.size(), 1) << notizen.join('|').toStdString();
                EXPECT_TRUE(notizen[0].contains(QString::fromUtf8(e.notiz))) << notizen[0].toStdString();
                EXPECT_TRUE(notizen[0].endsWith(QStringLiteral("seinen Wert %1.").arg(z.gezeigt)))
                    << notizen[0].toStdString();
                f.actionCalculation->trigger();
                EXPECT_DOUBLE_EQ(projektdaten.felder.value(0), 4.0);
                EXPECT_DOUBLE_EQ(projektdaten.einwirkungen.value(0).g, 1.25);
                EXPECT_DOUBLE_EQ(projektdaten.f, frequenz);
            }
}

// The build-up dialog's layer thickness of 30 mm: emptied, "-0" or "x", it keeps its 30.0 mm
// through OK (before, an emptied cell became 4.0 mm). Its range is the one the calculation, the
// templates and the project take: 0.1 mm and 120 mm are taken as typed; 1200 mm is beyond a
// layer and is limited with a note.
TEST_F(Fenster, BuildUpThicknessCellKeepsItsValueAndTakesTheOneRange)
{
    DECK61_Werte d;
    d.typ = 1;
    d.plattenart = 0;
    d.matfrei = 1;
    d.felder = {4.5};
    d.einwirkungen = {{2.0, QStringLiteral("Last")}};
    d.matfrei_bsp.anzahl = 3;
    for (int i = 0; i < 3; ++i)
        d.matfrei_bsp.schicht[i] = BSP_Schicht{0, 5, i % 2, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    schreiben(d);
    MainWindow &f = oeffnen();
    auto *m = dynamic_cast<MatfreiBsphDialog *>(f.matfrei_dialog);
    ASSERT_NE(m, nullptr);
    for (const Eintrag &e : kEintraege)
        for (Ende ende : {Ende::Tab, Ende::Enter, Ende::Rechnen}) {
            SCOPED_TRACE(std::string("\"") + e.text + "\" " + std::to_string(static_cast<int>(ende)));
            m->show_matfrei();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(m));
            const QStringList notizen = eintippen(m->table_schicht, 1, 3, e, ende, [m] {
                m->buttonBox->button(QDialogButtonBox::Ok)->click();
            });
            ASSERT_EQ(notizen.size(), 1) << notizen.join('|').toStdString();
            EXPECT_TRUE(notizen[0].contains(QString::fromUtf8(e.notiz))) << notizen[0].toStdString();
            EXPECT_TRUE(notizen[0].endsWith(QStringLiteral("seinen Wert 30.0."))) << notizen[0].toStdString();
            if (m->isVisible())
                m->buttonBox->button(QDialogButtonBox::Ok)->click();
            EXPECT_FALSE(m->isVisible());
            EXPECT_EQ(projektdaten.matfrei_bsp.anzahl, 3);
            EXPECT_DOUBLE_EQ(projektdaten.matfrei_bsp.schicht[1].dicke, 30.0);
        }

    const struct {
        const char *text;
        double soll;
        const char *notiz;  // empty: none due
    } bereich[] = {{"0.1", 0.1, ""}, {"120", 120, ""}, {"1000", 1000, ""},
                   {"1200", 1000, "Der eingegebene Wert 1200 liegt außerhalb des Eingabebereichs 0.1 bis 1000.0"},
                   {"0", 0.1, "liegt außerhalb des Eingabebereichs 0.1 bis 1000.0"}};
    for (const auto &b : bereich) {
        SCOPED_TRACE(b.text);
        m->show_matfrei();
        const QStringList notizen =
            eintippen(m->table_schicht, 1, 3, {b.text, false, ""}, Ende::Tab, [] {});
        m->buttonBox->button(QDialogButtonBox::Ok)->click();
        EXPECT_DOUBLE_EQ(projektdaten.matfrei_bsp.schicht[1].dicke, b.soll);
        if (*b.notiz) {
            ASSERT_EQ(notizen.size(), 1);
            EXPECT_TRUE(notizen[0].contains(QString::fromUtf8(b.notiz))) << notizen[0].toStdString();
        } else {
            EXPECT_TRUE(notizen.isEmpty()) << notizen.join('|').toStdString();
        }
        // The total shows beyond the old 999 mm.
        EXPECT_DOUBLE_EQ(m->sb_summe_d->value(), 60.0 + b.soll);
    }
}

}  // namespace
}  // namespace zellen_behalten_test
