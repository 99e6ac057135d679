// A position as a new user meets it through the window: what a new position starts with, a
// project without spans (refused with a reason, no report), load names that reach the printout
// whole, and the sketch size that the settings allow (no larger than the A4 page).

#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextCodec>
#include <cmath>

#include "fenster_fixture.h"
#include "pdf_woerter.h"
#include "ui/optionsdialog.h"
#include "ui/paintwidget.h"
#include "ui/vexaspinbox.h"

namespace {

QList<QByteArray> zeilen(const QString &pfad)
{
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << pfad.toStdString();
    QList<QByteArray> z = f.readAll().split('\n');
    for (QByteArray &l : z)
        if (l.endsWith('\r'))
            l.chop(1);
    return z;
}

// The report the window wrote for its last "Druckvorschau", rendered by oli2pdf.
QString pdf_der_druckliste(const QTemporaryDir &dir)
{
    const QString pdf = dir.filePath(QStringLiteral("P_01.pdf"));
    EXPECT_TRUE(pdf_woerter::rendern(QString::fromLocal8Bit(oli_datei), pdf));
    return pdf;
}

// Types text into the cell of the table through its editor, as the user does, and leaves it with
// Enter.
void tippen(QTableWidget *t, int zeile, int spalte, const QString &text)
{
    const QModelIndex i = t->model()->index(zeile, spalte);
    t->setCurrentIndex(i);
    t->edit(i);
    auto *ed = qobject_cast<QLineEdit *>(t->indexWidget(i));
    ASSERT_NE(ed, nullptr);
    ed->selectAll();
    // Letter by letter with its text, so that "ü" and "²" arrive as a keyboard sends them.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, ed, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QTest::keyClick(ed, Qt::Key_Return);
    QCoreApplication::processEvents();  // the delegate commits the cell after the key
}

// A new position (no project file) starts from the build-up of the shipped example: C24 beams
// 100/240 mm at 625 mm, floor 5.000 m wide, approximation after EN 1995-1-1 with a = 1.5 mm/kN,
// a 50 mm cement screed switched off; it started from the fields' minimums (beams 40/40 at 40 mm,
// floor 0.100 m wide, 2 mm screed). Saved, its build-up lines are those of examples/WAND_03.inp
// (a file written by hand, not by our writer). Spans and loads stay empty, and the calculation
// asks for both at once. With the example's span of 4 m and its 1.5 kN/m^2 typed in, the floor is
// the example: EN 1995-1-1 (7.5) by hand, EI = 11000 * 0.1 * 0.24^3 / 12 / 0.625 = 2.02752
// MNm^2/m, m = 150 / 0.981 kg/m^2, f = pi / 32 * sqrt(2027520 / 152.9052) = 11.3050 Hz.
TEST_F(Fenster, NewPositionStartsFromTheExampleBuildUp)
{
    ASSERT_FALSE(QFile::exists(QString::fromLocal8Bit(inp_datei)));
    MainWindow &f = oeffnen();
    EXPECT_TRUE(f.rb_typ_balken->isChecked());
    EXPECT_TRUE(f.rb_holzart_NH->isChecked());
    EXPECT_EQ(f.cb_holzguete->currentText(), QStringLiteral("C24 (S10)"));
    EXPECT_DOUBLE_EQ(f.sb_balkenbreite->value(), 100);
    EXPECT_DOUBLE_EQ(f.sb_balkenhoehe->value(), 240);
    EXPECT_DOUBLE_EQ(f.sb_balkenabstand->value(), 625);
    EXPECT_DOUBLE_EQ(f.sb_deckenbreite->value(), 5.0);
    EXPECT_TRUE(f.rb_cal_naeherung->isChecked());
    EXPECT_TRUE(f.rb_nachweis_ec->isChecked());
    EXPECT_DOUBLE_EQ(f.sb_a_Bild72->value(), 1.5);
    EXPECT_FALSE(f.gb_Estrich->isChecked());
    EXPECT_EQ(f.cb_estrich_art->currentIndex(), 0);
    EXPECT_EQ(f.sb_estrich_d->value(), 50);
    EXPECT_DOUBLE_EQ(f.sb_estrich_E->value(), 25000);
    EXPECT_DOUBLE_EQ(f.sb_estrich_G->value(), 0.22);
    EXPECT_EQ(f.table_feldlaengen->rowCount(), 0);
    EXPECT_EQ(f.table_einwirkungen->rowCount(), 0);

    f.actionDaten_sichern->trigger();
    const QList<QByteArray> neu = zeilen(QString::fromLocal8Bit(inp_datei));
    const QList<QByteArray> beispiel = zeilen(QStringLiteral(DECK61_SOURCE_DIR "/examples/WAND_03.inp"));
    ASSERT_GT(neu.size(), 10);
    ASSERT_GT(beispiel.size(), 10);
    EXPECT_EQ(neu[1], beispiel[1]);  // typ, method, torsion, beam width
    EXPECT_EQ(neu[2], beispiel[2]);  // verification, damping, use
    EXPECT_EQ(neu[3], QByteArray("0"));  // no span
    for (int i = 0; i < 5; ++i)      // beam, timber, plate, board stack, screed: after the spans
        EXPECT_EQ(neu[4 + i], beispiel[5 + i]) << "build-up line " << i + 1;

    f.actionDruckvorschau->trigger();
    ASSERT_EQ(warnungen.size(), 1);
    EXPECT_TRUE(warnungen[0].contains(QStringLiteral("Keine Feldlänge"))) << warnungen[0].toStdString();
    // Every missing input at once: the loads are named beside the spans, not only at the next try.
    EXPECT_TRUE(warnungen[0].contains(QStringLiteral("Keine ständige Last"))) << warnungen[0].toStdString();
    EXPECT_FALSE(QFile::exists(QString::fromLocal8Bit(oli_datei)));

    MainWindowTestAccess::feld_einfuegen(f, -1, 4.0);
    MainWindowTestAccess::newEinwirkung1(f);
    f.table_einwirkungen->item(0, 1)->setData(Qt::EditRole, 1.5);
    warnungen.clear();
    f.actionCalculation->trigger();
    EXPECT_TRUE(warnungen.isEmpty()) << warnungen.join('\n').toStdString();
    EXPECT_NEAR(projektdaten.f, 11.30502, 1e-5);
}

// A stored project keeps its own values, also where they are the fields' smallest ones.
TEST_F(Fenster, StoredProjectKeepsItsBuildUp)
{
    DECK61_Werte d;
    d.balkenbreite = 40;
    d.balkenhoehe = 40;
    d.balkenabstand = 40;
    d.deckenbreite = 100;
    d.estrich_d = 2;
    d.felder = {3.0};
    schreiben(d);
    MainWindow &f = oeffnen();
    EXPECT_DOUBLE_EQ(f.sb_balkenbreite->value(), 40);
    EXPECT_DOUBLE_EQ(f.sb_balkenabstand->value(), 40);
    EXPECT_DOUBLE_EQ(f.sb_deckenbreite->value(), 0.1);
    EXPECT_EQ(f.sb_estrich_d->value(), 2);
    EXPECT_TRUE(f.rb_cal_fourier->isChecked());  // cal_methode 0 of the file
}

// A project without spans (a file that holds none) is refused before the calculation with the
// reason, as one without load is: it calculated to a blank panel and printed "0 Feld(er) ...
// Nachweis nicht erfüllt". "Berechnung", "Druckvorschau" and "Drucken" refuse alike; no report is
// written; the panel shows the reason in place of results.
TEST_F(Fenster, ProjectWithoutSpansIsRefused)
{
    DECK61_Werte d;
    d.deckenbreite = 5000;
    d.balkenbreite = 100;
    d.balkenhoehe = 240;
    d.balkenabstand = 625;
    d.holzguete = 5;
    d.a_Bild72 = 1.5;
    d.cal_methode = 1;
    d.einwirkungen = {{1.5, QStringLiteral("Aufbau")}};
    schreiben(d);
    MainWindow &f = oeffnen();
    ASSERT_EQ(f.table_feldlaengen->rowCount(), 0);
    for (QAction *a : {f.actionCalculation, f.actionDruckvorschau, f.actionDrucken}) {
        SCOPED_TRACE(a->objectName().toStdString());
        warnungen.clear();
        a->trigger();
        ASSERT_EQ(warnungen.size(), 1);
        EXPECT_TRUE(warnungen[0].startsWith(QStringLiteral("Berechnung nicht möglich|Keine Feldlänge")))
            << warnungen[0].toStdString();
        EXPECT_TRUE(warnungen[0].contains(QStringLiteral("Bitte die Feldlängen eingeben")));
        EXPECT_EQ(f.paint_widget->ergebnis(), nullptr);
        EXPECT_TRUE(f.paint_widget->grund().contains(QStringLiteral("Keine Feldlänge")));
        EXPECT_EQ(projektdaten.f, 0.0);
        EXPECT_FALSE(QFile::exists(QString::fromLocal8Bit(oli_datei)));
    }
    // One span typed in: calculated, and the report is written.
    MainWindowTestAccess::feld_einfuegen(f, -1, 4.0);
    warnungen.clear();
    f.actionDruckvorschau->trigger();
    EXPECT_TRUE(warnungen.isEmpty()) << warnungen.join('\n').toStdString();
    EXPECT_NEAR(projektdaten.f, 11.30502, 1e-5);  // the example floor, as above
    EXPECT_TRUE(QFile::exists(QString::fromLocal8Bit(oli_datei)));
}

// A load name typed in the window is stored whole (the project file keeps a name as a whole line)
// and printed whole: "Schüttung (Splitt) 60 kg/m²" printed "Schüttung (Splitt) 60 kg", cut at 24
// characters without a mark. A name longer than a line of the page wraps inside the table, and
// every row stays within the text area (2 + 17 cm of the 21 cm page).
TEST_F(Fenster, LoadNamesAreStoredAndPrintedWhole)
{
    if (!pdf_woerter::werkzeuge_da())
        GTEST_SKIP() << "poppler-utils not installed";
    DECK61_Werte d;
    d.deckenbreite = 5000;
    d.balkenbreite = 100;
    d.balkenhoehe = 240;
    d.balkenabstand = 625;
    d.holzguete = 5;
    d.a_Bild72 = 1.5;
    d.cal_methode = 1;
    d.felder = {4.0};
    d.einwirkungen = {{0.6, QStringLiteral("Last")}, {0.9, QStringLiteral("Last")}};
    schreiben(d);
    MainWindow &f = oeffnen();
    f.show();
    const QString schuettung = QStringLiteral("Schüttung (Splitt) 60 kg/m²");
    QString lang = QStringLiteral("Bodenaufbau");
    for (int k = 1; k <= 16; ++k)
        lang += QStringLiteral(" Lage%1").arg(k, 2, 10, QLatin1Char('0'));
    ASSERT_GT(lang.size(), 106);  // longer than a whole line of the page
    tippen(f.table_einwirkungen, 0, 0, schuettung);
    tippen(f.table_einwirkungen, 1, 0, lang);
    EXPECT_EQ(f.table_einwirkungen->item(0, 0)->text(), schuettung);
    EXPECT_EQ(f.table_einwirkungen->item(1, 0)->text(), lang);

    f.actionDaten_sichern->trigger();
    QTextCodec *cp1252 = QTextCodec::codecForName("Windows-1252");
    const QList<QByteArray> datei = zeilen(QString::fromLocal8Bit(inp_datei));
    EXPECT_TRUE(datei.contains(cp1252->fromUnicode(schuettung)));
    EXPECT_TRUE(datei.contains(cp1252->fromUnicode(lang)));

    f.actionDruckvorschau->trigger();
    EXPECT_TRUE(warnungen.isEmpty()) << warnungen.join('\n').toStdString();
    const QString pdf = pdf_der_druckliste(dir);
    const QString text = pdf_woerter::text(pdf);
    EXPECT_TRUE(text.contains(schuettung)) << text.toStdString();
    // The long name: every word once, in order; its value and the sum 0.6 + 0.9 = 1.500 kN/m^2.
    int bei = text.indexOf(QStringLiteral("Bodenaufbau"));
    ASSERT_GE(bei, 0);
    for (int k = 1; k <= 16; ++k) {
        const QString wort = QStringLiteral("Lage%1").arg(k, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(text.count(wort), 1) << wort.toStdString();
        const int da = text.indexOf(wort);
        EXPECT_GT(da, bei) << wort.toStdString();
        bei = da;
    }
    EXPECT_TRUE(text.contains(QStringLiteral("0.900")));
    EXPECT_TRUE(text.contains(QStringLiteral("1.500")));
    for (const pdf_woerter::Wort &w : pdf_woerter::woerter(pdf))
        EXPECT_LE(w.x1, pdf_woerter::TEXT_RECHTS_PT + 1) << w.text.toStdString();
}

// The settings take no sketch larger than the A4 page holds: 17 cm wide (the text area) and
// 25.7 - 1 - 0.5 = 24.2 cm high (the text area less the heading and the span chain set off);
// 99.99 cm was accepted and ran off the page. A stored larger size is shown and kept within the
// page, and the report draws it so.
TEST_F(Fenster, SketchSizeWithinThePage)
{
    MainWindow &f = oeffnen();
    auto *o = dynamic_cast<OptionsDialog *>(f.options_dialog);
    ASSERT_NE(o, nullptr);
    EXPECT_DOUBLE_EQ(o->sb_graf_breite->maximum(), 17.0);
    EXPECT_DOUBLE_EQ(o->sb_graf_hoehe->maximum(), 24.2);
    QStringList notizen;
    Zahleneingabe::meldung = [&notizen](QWidget *, const QString &t) { notizen << t; };
    // Each size typed and confirmed with Enter, which also closes the dialog with OK.
    for (QDoubleSpinBox *sb : {static_cast<QDoubleSpinBox *>(o->sb_graf_breite),
                               static_cast<QDoubleSpinBox *>(o->sb_graf_hoehe)}) {
        f.actionEinstellungen->trigger();
        ASSERT_TRUE(o->isVisible());
        sb->findChild<QLineEdit *>()->clear();
        QTest::keyClicks(sb, QStringLiteral("99,99"));
        QTest::keyClick(sb, Qt::Key_Return);
        if (o->isVisible())
            o->buttonBox->button(QDialogButtonBox::Ok)->click();
    }
    Zahleneingabe::meldung = nullptr;
    EXPECT_DOUBLE_EQ(o->sb_graf_breite->value(), 17.0);
    EXPECT_DOUBLE_EQ(o->sb_graf_hoehe->value(), 24.2);
    // The user is told that the field took less than typed.
    ASSERT_EQ(notizen.size(), 2);
    EXPECT_TRUE(notizen[0].contains(QStringLiteral("17.00"))) << notizen[0].toStdString();
    EXPECT_TRUE(notizen[1].contains(QStringLiteral("24.20"))) << notizen[1].toStdString();
    EXPECT_DOUBLE_EQ(projektdaten.graf_breite, 17.0);
    EXPECT_DOUBLE_EQ(projektdaten.graf_hoehe, 24.2);
}

}  // namespace
