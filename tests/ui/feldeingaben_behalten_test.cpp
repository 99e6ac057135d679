// A number field takes only what was typed. An emptied field and a text that is no number keep
// the value the field had and say so; a number beyond what a double holds ("1e400") is out of
// range like "1e9"; "-0" is 0 where the field holds 0 and otherwise changes nothing (a sign and a
// zero are no value such a field can take, and its limit is none the user typed). Every number field of the main window, its plate panels and the
// dialogs is tried with the same table of entries, confirmed with Enter and, where a form is read
// without the field being left (a tool-bar button takes no focus), by reading the form.

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <limits>

#include "fenster_fixture.h"
#include "platform/wke_msgbox.h"
#include "ui/auflagerdialog.h"
#include "ui/matfreibsphdialog.h"
#include "ui/optionsdialog.h"
#include "ui/vexaspinbox.h"

namespace feldeingaben_behalten_test {
namespace {

// What a typed text is, independently of any field.
TEST(Zahleneingabe, WhatATextIs)
{
    using Zahleneingabe::Art;
    const double gross = std::numeric_limits<double>::max();
    const struct {
        const char *text;
        Art art;
        double wert;
    } faelle[] = {
        {"", Art::Leer, 0},          {"   ", Art::Leer, 0},       {"x", Art::KeineZahl, 0},
        {"nan", Art::KeineZahl, 0},  {"inf", Art::KeineZahl, 0},  {"-inf", Art::KeineZahl, 0},
        {"e", Art::KeineZahl, 0},    {"-", Art::KeineZahl, 0},    {"1e", Art::KeineZahl, 0},
        {".", Art::KeineZahl, 0},    {"1.2.3", Art::KeineZahl, 0}, {"1e400", Art::Zahl, gross},
        {"-1e400", Art::Zahl, -gross}, {"1e-400", Art::Zahl, 0},  {"-0", Art::Zahl, 0},
        {"2,5e-1", Art::Zahl, 0.25}, {",5", Art::Zahl, 0.5},      {"7.", Art::Zahl, 7},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.text);
        const Zahleneingabe::Deutung d = Zahleneingabe::deuten(QString::fromLatin1(f.text), QString(), QString());
        EXPECT_EQ(d.art, f.art);
        EXPECT_EQ(d.wert, f.wert);
        EXPECT_FALSE(std::signbit(d.wert) && d.wert == 0) << "-0";
    }
    EXPECT_DOUBLE_EQ(Zahleneingabe::deuten(QStringLiteral(" 12,5 mm"), QString(), QStringLiteral(" mm")).wert, 12.5);
}

// How the entry reaches the field: by keys (the field's pattern refuses most letters), or as a
// whole text that no key could make (pasted over the pattern, set by another program's script).
enum class Weg { Tasten, Text };
// What the field must hold afterwards.
enum class Soll { Vorher, Maximum, Minimum, NullOderVorher };

struct Eintrag {
    const char *text;
    Weg weg;
    Soll soll;
    const char *notiz;  // a part of the note; null: a note only where the value is not the typed one
};

const Eintrag kEintraege[] = {
    {"", Weg::Tasten, Soll::Vorher, "Das Feld wurde geleert."},
    {"x", Weg::Text, Soll::Vorher, "\u201Ex\u201C ist keine Zahl"},
    {"nan", Weg::Text, Soll::Vorher, "\u201Enan\u201C ist keine Zahl"},
    {"e", Weg::Tasten, Soll::Vorher, "\u201Ee\u201C ist keine Zahl"},
    // The keys are refused: nothing changes, and the end of the edit says why.
    {"x", Weg::Tasten, Soll::Vorher, "\u201Ex\u201C ist keine Zahl"},
    {"nan", Weg::Tasten, Soll::Vorher, "\u201Enan\u201C ist keine Zahl"},
    {"1e400", Weg::Tasten, Soll::Maximum, "Der eingegebene Wert 1e400 liegt außerhalb des Eingabebereichs"},
    {"-1e400", Weg::Tasten, Soll::Minimum, "liegt außerhalb des Eingabebereichs"},
    {"-0", Weg::Tasten, Soll::NullOderVorher, nullptr},
};

enum class Abschluss { Enter, FormLesen };

class FeldEingaben : public Fenster {
protected:
    void SetUp() override
    {
        Fenster::SetUp();
        saved = QLocale();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Zahleneingabe::meldung = [this](QWidget *, const QString &t) { notizen << t; };
        WKE_Set_Message_Box_Hook([](int, const char *, const char *text) { boxen << QString::fromLatin1(text); });
        boxen.clear();
    }
    void TearDown() override
    {
        WKE_Set_Message_Box_Hook(nullptr);
        Zahleneingabe::meldung = nullptr;
        QLocale::setDefault(saved);
        Fenster::TearDown();
    }

    static QLineEdit *zeile(QAbstractSpinBox *sb) { return sb->findChild<QLineEdit *>(); }

    static void eingeben(QAbstractSpinBox *sb, const Eintrag &e)
    {
        QApplication::setActiveWindow(sb->window());
        sb->setFocus();
        zeile(sb)->selectAll();
        if (!*e.text)
            QTest::keyClick(zeile(sb), Qt::Key_Delete);
        else if (e.weg == Weg::Tasten)
            QTest::keyClicks(sb, QString::fromUtf8(e.text));
        else
            zeile(sb)->setText(QString::fromUtf8(e.text));
    }

    struct Feld {
        double wert, minimum, maximum;
        int decimals;
    };
    static Feld lesen(QAbstractSpinBox *sb)
    {
        if (auto *d = qobject_cast<QDoubleSpinBox *>(sb))
            return {d->value(), d->minimum(), d->maximum(), d->decimals()};
        auto *i = qobject_cast<QSpinBox *>(sb);
        return {static_cast<double>(i->value()), static_cast<double>(i->minimum()),
                static_cast<double>(i->maximum()), 0};
    }
    static void setzen(QAbstractSpinBox *sb, double v)
    {
        if (auto *leer = qobject_cast<VEXASpinBox *>(sb))
            leer->setLeer(false);  // a support's value not set yet shows empty
        if (auto *d = qobject_cast<QDoubleSpinBox *>(sb))
            d->setValue(v);
        else
            qobject_cast<QSpinBox *>(sb)->setValue(static_cast<int>(std::lround(v)));
    }

    // Every editable number field under wurzel, with every entry of the table. Each field first
    // gets a value inside its range away from its limits, so that a field that fell back to its
    // minimum cannot pass for one that kept its value. abschluss(sb) ends the edit.
    template <class Abschliessen>
    void alle_felder(QWidget *wurzel, const char *wo, Abschliessen abschliessen)
    {
        int geprueft = 0;
        for (QAbstractSpinBox *sb : wurzel->findChildren<QAbstractSpinBox *>()) {
            if (sb->isReadOnly() || !sb->isEnabled())
                continue;
            SCOPED_TRACE(std::string(wo) + " " + sb->objectName().toStdString());
            for (const Eintrag &e : kEintraege) {
                SCOPED_TRACE(std::string("\"") + e.text + (e.weg == Weg::Text ? "\" as text" : "\" by keys"));
                const Feld bereich = lesen(sb);
                const double f = std::pow(10.0, bereich.decimals);
                setzen(sb, std::round((bereich.minimum + 0.37 * std::min(bereich.maximum - bereich.minimum, 1000.0)) * f) / f);
                const Feld vorher = lesen(sb);
                ASSERT_GT(vorher.wert, vorher.minimum);
                ASSERT_LT(vorher.wert, vorher.maximum);
                notizen.clear();
                eingeben(sb, e);
                abschliessen(sb);
                const Feld nachher = lesen(sb);
                double soll = vorher.wert;
                switch (e.soll) {
                case Soll::Vorher: break;
                case Soll::Maximum: soll = vorher.maximum; break;
                case Soll::Minimum: soll = vorher.minimum; break;
                case Soll::NullOderVorher:
                    if (vorher.minimum <= 0.0 && vorher.maximum >= 0.0)
                        soll = 0.0;
                    break;
                }
                EXPECT_EQ(nachher.wert, soll);
                // The field shows the value it holds, never an empty text, "nan" or "-0".
                const QString gezeigt = Zahleneingabe::zeigen(nachher.wert, nachher.decimals);
                EXPECT_TRUE(zeile(sb)->text().contains(gezeigt)) << zeile(sb)->text().toStdString();
                EXPECT_FALSE(zeile(sb)->text().startsWith(QLatin1Char('-')) && nachher.wert >= 0)
                    << zeile(sb)->text().toStdString();
                const bool null_behalten = e.soll == Soll::NullOderVorher && soll != 0.0;
                const bool notiz_faellig = e.notiz || null_behalten;
                ASSERT_EQ(notizen.size(), notiz_faellig ? 1 : 0) << notizen.join('|').toStdString();
                if (null_behalten) {
                    EXPECT_TRUE(notizen[0].contains(QStringLiteral("Das Feld behält seinen Wert %1.").arg(gezeigt)))
                        << notizen[0].toStdString();
                }
                if (e.notiz) {
                    EXPECT_TRUE(notizen[0].contains(QString::fromUtf8(e.notiz))) << notizen[0].toStdString();
                    // The note names the value the field holds.
                    EXPECT_TRUE(notizen[0].contains(gezeigt)) << notizen[0].toStdString();
                }
            }
            ++geprueft;
        }
        EXPECT_GT(geprueft, 0) << wo;
    }

    // The main window's fields on each page that shows them, the edit ended as abschluss says.
    void hauptfenster_felder(Abschluss abschluss)
    {
        MainWindow &f = oeffnen();
        f.show();
        auto ende = [&f, abschluss](QAbstractSpinBox *sb) {
            if (abschluss == Abschluss::Enter)
                QTest::keyClick(sb, Qt::Key_Return);
            else
                f.actionDaten_sichern->trigger();
        };
        f.rb_typ_platte->click();
        f.rb_brettstapelholz->click();
        alle_felder(f.wd_bsth, "board stack", ende);
        f.rb_brettsperrholz->click();
        alle_felder(f.wd_bsph, "CLT", ende);
        f.rb_typ_balken->click();
        f.gb_EI_direkt->setChecked(true);
        f.gb_Estrich->setChecked(true);
        f.cb_estrich_art->setCurrentIndex(3);  // free screed: E and weight editable
        alle_felder(f.centralWidget(), "main window", ende);
    }

    QLocale saved;
    QStringList notizen;
    static QStringList boxen;
};

QStringList FeldEingaben::boxen;

TEST_F(FeldEingaben, MainWindowFieldsConfirmedWithEnter) { hauptfenster_felder(Abschluss::Enter); }

// "Berechnen" and "Daten sichern" are tool-bar buttons: the field is never left before the form
// is read (here by "Daten sichern"; "Berechnen" below).
TEST_F(FeldEingaben, MainWindowFieldsReadWithoutLeavingThem) { hauptfenster_felder(Abschluss::FormLesen); }

// In a dialog, Enter that ends an edit with a note leaves the dialog open: the user sees which
// value the field holds before OK stores it.
TEST_F(FeldEingaben, DialogFieldsKeepTheirValueAndStayOpen)
{
    DECK61_Werte d;
    d.felder = {4.0, 3.0};
    d.auflager.append(Auflager());
    d.einwirkungen = {{1.0, QStringLiteral("Last")}};
    schreiben(d);
    MainWindow &f = oeffnen();
    auto *auflager = static_cast<AuflagerDialog *>(f.auflager_dialog);
    for (int typ : {1, 2, 3, 4}) {
        projektdaten.auflager[0].typ = typ;
        projektdaten.auflager[0].stahlguete = -99;  // the free steel fields editable
        f.auflager_oeffnen(0, false);
        alle_felder(auflager, ("support type " + std::to_string(typ)).c_str(), [&](QAbstractSpinBox *sb) {
            QTest::keyClick(sb, Qt::Key_Return);
            // A kept value gives a note and the dialog stays; otherwise it was accepted.
            if (!notizen.isEmpty()) {
                EXPECT_TRUE(auflager->isVisible());
            }
            auflager->show();
        });
        auflager->reject();
    }

    auto *o = static_cast<OptionsDialog *>(f.options_dialog);
    f.actionEinstellungen->trigger();
    alle_felder(o, "settings", [&](QAbstractSpinBox *sb) {
        QTest::keyClick(sb, Qt::Key_Return);
        if (!notizen.isEmpty()) {
            EXPECT_TRUE(o->isVisible());
        }
        o->show();
    });
    o->reject();

    auto *m = static_cast<MatfreiBsphDialog *>(f.matfrei_dialog);
    m->show_matfrei();
    alle_felder(m, "build-up", [&](QAbstractSpinBox *sb) {
        QTest::keyClick(sb, Qt::Key_Return);
        if (!notizen.isEmpty()) {
            EXPECT_TRUE(m->isVisible());
        }
        m->show();
    });
    m->reject();
}

// The girder of the report: 200 mm wide. "1e400" and letters never become the field's 24 mm
// minimum, and OK stores what the field shows.
TEST_F(FeldEingaben, GirderWidthKeepsItsValueThroughOk)
{
    DECK61_Werte d;
    d.felder = {4.0, 3.0};
    Auflager a;
    a.typ = 1;
    a.b = 200;
    a.h = 400;
    d.auflager.append(a);
    d.einwirkungen = {{1.0, QStringLiteral("Last")}};
    schreiben(d);
    MainWindow &f = oeffnen();
    auto *dlg = static_cast<AuflagerDialog *>(f.auflager_dialog);
    const struct {
        const char *text;
        Weg weg;
        double soll;
    } faelle[] = {{"x", Weg::Text, 200}, {"e", Weg::Tasten, 200}, {"", Weg::Tasten, 200}, {"nan", Weg::Text, 200}};
    for (const auto &c : faelle) {
        SCOPED_TRACE(c.text);
        projektdaten.auflager[0].b = 200;
        f.auflager_oeffnen(0, false);
        ASSERT_DOUBLE_EQ(dlg->sb_breite->value(), 200);
        notizen.clear();
        eingeben(dlg->sb_breite, {c.text, c.weg, Soll::Vorher, nullptr});
        // OK clicked while the text still stands in the field: the dialog reads it first, keeps
        // the value, says so and stays open.
        dlg->buttonBox->button(QDialogButtonBox::Ok)->click();
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_DOUBLE_EQ(dlg->sb_breite->value(), c.soll);
        ASSERT_EQ(notizen.size(), 1);
        EXPECT_TRUE(notizen[0].contains(QStringLiteral("Wert 200."))) << notizen[0].toStdString();
        dlg->buttonBox->button(QDialogButtonBox::Ok)->click();
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_DOUBLE_EQ(projektdaten.auflager[0].b, c.soll);
    }
}

// The floor: CLT Leno 120, one span of 6.5 m, 5 m wide, EN 1995-1-1, approximation.
// Emptying "Deckenbreite [m]" and calculating, with or without leaving the field, calculates and
// saves the same floor: the width stays 5 m (before, the field's 0.1 m gave 1693 Hz and a pass).
TEST_F(FeldEingaben, EmptiedFloorWidthKeepsTheFloor)
{
    DECK61_Werte d;
    d.typ = 1;
    d.plattenart = 0;
    d.matfrei = 0;
    d.bsp_hersteller = 0;  // Leno
    d.bsp_typ = 8;         // 120
    d.nachweis = 0;
    d.cal_methode = 1;
    d.deckenbreite = 5000;
    d.felder = {6.5};
    d.einwirkungen = {{2.0, QStringLiteral("Ausbau")}};
    d.daempfung = 0.01;
    d.a_Bild72 = 1.5;
    schreiben(d);
    for (bool tab : {true, false}) {
        SCOPED_TRACE(tab ? "Tab, Berechnen" : "Berechnen at once");
        MainWindow &f = oeffnen();
        f.show();
        f.actionCalculation->trigger();
        const double frequenz = projektdaten.f, durchbiegung = projektdaten.w;
        ASSERT_TRUE(std::isfinite(frequenz));
        notizen.clear();
        eingeben(f.sb_deckenbreite, {"", Weg::Tasten, Soll::Vorher, nullptr});
        if (tab)
            QTest::keyClick(f.sb_deckenbreite, Qt::Key_Tab);
        f.actionCalculation->trigger();
        EXPECT_EQ(f.sb_deckenbreite->text(), QStringLiteral("5.000"));
        EXPECT_DOUBLE_EQ(projektdaten.deckenbreite, 5000);
        EXPECT_DOUBLE_EQ(projektdaten.f, frequenz);
        EXPECT_DOUBLE_EQ(projektdaten.w, durchbiegung);
        ASSERT_EQ(notizen.size(), 1);
        EXPECT_TRUE(notizen[0].startsWith(QStringLiteral("Deckenbreite [m]:\nDas Feld wurde geleert.\n"
                                                         "Es behält seinen Wert 5.000.")))
            << notizen[0].toStdString();
        // The damping and Figure 7.2's a, emptied, are saved as they were.
        for (QAbstractSpinBox *sb : {static_cast<QAbstractSpinBox *>(f.sb_daempf),
                                     static_cast<QAbstractSpinBox *>(f.sb_a_Bild72)})
            eingeben(sb, {"", Weg::Tasten, Soll::Vorher, nullptr});
        f.actionDaten_sichern->trigger();
        DECK61_Werte gelesen;
        QFile datei(QString::fromLocal8Bit(inp_datei));
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        ASSERT_EQ(Inp_Datei_Lesen(datei.readAll(), &gelesen), 0);
        EXPECT_DOUBLE_EQ(gelesen.deckenbreite, 5000);
        EXPECT_DOUBLE_EQ(gelesen.daempfung, 0.01);
        EXPECT_DOUBLE_EQ(gelesen.a_Bild72, 1.5);
    }
}

}  // namespace
}  // namespace feldeingaben_behalten_test
