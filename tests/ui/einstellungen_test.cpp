// Colours, fonts and window geometry of the main window, and the files that keep them.

#include <QApplication>
#include <QColorDialog>
#include <QHeaderView>
#include <QSettings>
#include <QTimer>
#include <QToolBar>

#include "fenster_fixture.h"
#include "ui/exitdialog.h"
#include "ui/paintwidget.h"

namespace {

TEST_F(Fenster, FirstStartShowsTheDefaultColours)
{
    MainWindow &f = oeffnen();
    EXPECT_EQ(f.styleSheet(), QStringLiteral("QMainWindow {background-color:#e1e1e1; }"));
    EXPECT_EQ(f.exit_dialog->styleSheet(), QStringLiteral("QDialog {background-color:#e1e1e1; }"));
    EXPECT_EQ(f.paint_widget->styleSheet(), QStringLiteral("background-color:#f1f4df;"));
    EXPECT_EQ(f.toolBar->styleSheet(), QStringLiteral("QToolBar {background-color:#d0d0d0; }"));
    EXPECT_EQ(f.tv_auflager->styleSheet(),
              QStringLiteral("QHeaderView::section {background-color:#ffffff;}QTableCornerButton::section {background-color:#ffffff;}"));
}

// A colour chosen for the result panel shows at once, also over the background of a verdict.
TEST_F(Fenster, ResultPanelColourAppliesAtOnce)
{
    DECK61_Werte d;
    d.felder = {4.0};
    d.einwirkungen = {{1.5, QStringLiteral("Last")}};
    schreiben(d);
    MainWindow &f = oeffnen();
    f.actionCalculation->trigger();
    ASSERT_EQ(Ergebnis_Tabelle_bilden(projektdaten, f.gb_ergebnisse->isChecked()).urteil >= 0, true);
    const QString urteil = f.paint_widget->styleSheet();
    EXPECT_TRUE(urteil == QLatin1String(PaintWidget::stil_erfuellt) || urteil == QLatin1String(PaintWidget::stil_nicht_erfuellt));
    f.farbe_ergebnis = QColor(0x12, 0x34, 0x56);
    QTimer::singleShot(0, [] {
        if (auto *dlg = qobject_cast<QColorDialog *>(QApplication::activeModalWidget()))
            dlg->accept();
    });
    f.set_application_color_ergwin();
    EXPECT_EQ(f.paint_widget->styleSheet(), QStringLiteral("background-color:#123456;"));
    f.set_application_default_color();
    EXPECT_EQ(f.paint_widget->styleSheet(), QStringLiteral("background-color:#f1f4df;"));
    // The next calculation colours the panel by its verdict again.
    f.actionCalculation->trigger();
    EXPECT_EQ(f.paint_widget->styleSheet(), urteil);
}

TEST_F(Fenster, FontsAndColoursSurviveARestart)
{
    MainWindow &f = oeffnen();
    f.farbe_toolbar = QColor(10, 20, 30);
    f.farbe_tabellenkopf = QColor(200, 100, 50);
    QFont tabelle(QStringLiteral("DejaVu Sans Mono"), 13);
    f.table_einwirkungen->setFont(tabelle);
    QFont fenster(QStringLiteral("DejaVu Serif"), 11);
    f.setFont(fenster);
    f.saveSettings_fonts_colors();
    QSettings s(QString::fromLocal8Bit(fonts_datei), QSettings::IniFormat);
    EXPECT_EQ(s.allKeys().size(), 6);

    MainWindow &g = oeffnen();
    EXPECT_EQ(g.farbe_toolbar, QColor(10, 20, 30));
    EXPECT_EQ(g.toolBar->styleSheet(), QStringLiteral("QToolBar {background-color:#0a141e; }"));
    EXPECT_EQ(g.table_feldlaengen->styleSheet().left(46), QStringLiteral("QHeaderView::section {background-color:#c86432"));
    EXPECT_EQ(g.font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(g.table_feldlaengen->font().pointSize(), 13);
    // Tables and their headers keep the table font, the other widgets take the window's.
    EXPECT_EQ(g.table_feldlaengen->horizontalHeader()->font().toString(), g.table_feldlaengen->font().toString());
    EXPECT_EQ(g.table_feldlaengen->verticalHeader()->font().toString(), g.table_feldlaengen->font().toString());
    EXPECT_EQ(g.pb_new_feld->font().family(), QStringLiteral("DejaVu Serif"));
}

// A colour file without colour keys, or with values that are no colours, gives the defaults and
// never black.
TEST_F(Fenster, UnreadableColoursTakeTheirDefaults)
{
    {
        QSettings s(QString::fromLocal8Bit(fonts_datei), QSettings::IniFormat);
        s.setValue(QStringLiteral("Font"), QFont(QStringLiteral("DejaVu Sans"), 9));
        s.setValue(QStringLiteral("ToolBarBackground"), QStringLiteral("keine Farbe"));
    }
    MainWindow &f = oeffnen();
    EXPECT_EQ(f.farbe_toolbar, QColor(208, 208, 208));
    EXPECT_EQ(f.farbe_hintergrund, QColor(225, 225, 225));
}

// A damaged font or colour entry in the settings file: the text of every table once vanished (a
// font of no size), and as each save wrote it back the fault stayed. Each damaged setting takes its
// default, all are named in one message, and the next save writes usable values.
TEST_F(Fenster, DamagedFontOrColourEntriesTakeTheirDefaultsWithOneMessage)
{
    const QString datei = QString::fromLocal8Bit(fonts_datei);
    const struct {
        const char *was;
        QByteArray zeilen;
        QStringList genannt;
    } faelle[] = {
        {"table font a text", "FontTable=keine Schrift\n", {QStringLiteral("Schrift der Tabellen")}},
        {"table font of size 0 as text", "FontTable=\"DejaVu Sans,0,-1,5,50,0,0,0,0,0\"\n",
         {QStringLiteral("Schrift der Tabellen")}},
        {"table font cut off", "FontTable=@Variant(\\0\\0\\0@\\0\\0\\0\n", {QStringLiteral("Schrift der Tabellen")}},
        {"window font and two colours",
         "Font=42\nToolBarBackground=keine Farbe\nTableHeaderBackground=#12\n",
         {QStringLiteral("Schrift des Fensters"), QStringLiteral("Farbe der Buttonleiste"),
          QStringLiteral("Farbe der Tabellenköpfe")}},
        // A stored colour is the type number (4 bytes) and 11 bytes of colour (Qt's QDataStream
        // format of QColor: colour model, alpha, red, green, blue, padding, 16 bits each but the model).
        // Cut after the red's first byte it read as #f00000, the red of a failed verdict.
        {"result panel colour cut off", "ErgWindowBackground=@Variant(\\0\\0\\0\\x43\\x1\\xff\\xff\\xf1)\n",
         {QStringLiteral("Hintergrundfarbe des Ergebnisfensters")}},
        {"result panel colour one byte long",
         "ErgWindowBackground=@Variant(\\0\\0\\0\\x43\\x1\\xff\\xff\\xf1\\xf1\\xf4\\xf4\\xdf\\xdf\\0\\0\\0)\n",
         {QStringLiteral("Hintergrundfarbe des Ergebnisfensters")}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.was);
        // A sound file first, as the program writes it; then the damaged lines replace its keys.
        {
            QFile::remove(datei);
            QSettings s(datei, QSettings::IniFormat);
            s.setValue(QStringLiteral("Font"), QFont(QStringLiteral("DejaVu Serif"), 11));
            s.setValue(QStringLiteral("FontTable"), QFont(QStringLiteral("DejaVu Sans Mono"), 13));
            s.setValue(QStringLiteral("ToolBarBackground"), QColor(10, 20, 30));
            s.setValue(QStringLiteral("TableHeaderBackground"), QColor(200, 100, 50));
            // Its bytes hold ',', ';' and '=': the file quotes the value, and it is sound.
            s.setValue(QStringLiteral("ErgWindowBackground"), QColor(44, 59, 61));
        }
        QFile d(datei);
        ASSERT_TRUE(d.open(QIODevice::ReadOnly));
        QList<QByteArray> zeilen = d.readAll().split('\n');
        d.close();
        for (const QByteArray &neu : f.zeilen.split('\n')) {
            const QByteArray key = neu.left(neu.indexOf('=') + 1);
            for (QByteArray &z : zeilen)
                if (!key.isEmpty() && z.startsWith(key))
                    z = neu;
        }
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write(zeilen.join('\n'));
        d.close();

        warnungen.clear();
        MainWindow &w = oeffnen();
        ASSERT_EQ(warnungen.size(), 1) << warnungen.join('\n').toStdString();
        EXPECT_TRUE(warnungen[0].startsWith(QStringLiteral("Einstellungen beschädigt|")));
        EXPECT_TRUE(warnungen[0].contains(datei)) << warnungen[0].toStdString();
        EXPECT_EQ(warnungen[0].section('\n', 2), f.genannt.join('\n')) << warnungen[0].toStdString();
        // Every table shows its text in a font of a size; the colours are the defaults or the
        // sound ones.
        for (QWidget *t : {static_cast<QWidget *>(w.table_einwirkungen), static_cast<QWidget *>(w.table_feldlaengen),
                           static_cast<QWidget *>(w.tv_auflager), static_cast<QWidget *>(w.pb_new_feld)})
            EXPECT_GT(QFontMetrics(t->font()).height(), 5) << t->objectName().toStdString();
        const bool farben = f.genannt.contains(QStringLiteral("Farbe der Buttonleiste"));
        EXPECT_EQ(w.farbe_toolbar, farben ? QColor(208, 208, 208) : QColor(10, 20, 30));
        EXPECT_EQ(w.farbe_tabellenkopf, farben ? QColor(255, 255, 255) : QColor(200, 100, 50));
        const bool ergebnis = f.genannt.contains(QStringLiteral("Hintergrundfarbe des Ergebnisfensters"));
        EXPECT_EQ(w.farbe_ergebnis, ergebnis ? QColor(241, 244, 223) : QColor(44, 59, 61));
        EXPECT_EQ(w.paint_widget->styleSheet(),
                  ergebnis ? QStringLiteral("background-color:#f1f4df;") : QStringLiteral("background-color:#2c3b3d;"));
        // Sound entries keep their values.
        if (!f.genannt.contains(QStringLiteral("Schrift des Fensters"))) {
            EXPECT_EQ(w.font().family(), QStringLiteral("DejaVu Serif"));
        }
        // Saved, the settings are sound again: the next start says nothing.
        w.saveSettings_fonts_colors();
        warnungen.clear();
        oeffnen();
        EXPECT_TRUE(warnungen.isEmpty()) << warnungen.join('\n').toStdString();
    }
}

// The length check reads the colour entry as the settings file escapes it: every byte value of a
// sound colour (quote, backslash, blank, digits after an escape, comment and separator signs)
// reads as complete, so no sound setting is reported.
TEST_F(Fenster, SoundColoursOfEveryByteAreNotReported)
{
    const QString datei = QString::fromLocal8Bit(fonts_datei);
    for (int b : {0x00, 0x09, 0x20, 0x22, 0x27, 0x2C, 0x30, 0x39, 0x3B, 0x3D, 0x41, 0x5C, 0x66, 0x7F, 0x80, 0xFF}) {
        SCOPED_TRACE(b);
        const QColor farbe(b, 0x30, b ^ 0x5C);
        {
            QFile::remove(datei);
            QSettings s(datei, QSettings::IniFormat);
            s.setValue(QStringLiteral("Font"), QFont(QStringLiteral("DejaVu Serif"), 11));
            s.setValue(QStringLiteral("ErgWindowBackground"), farbe);
            s.setValue(QStringLiteral("ToolBarBackground"), QColor(b, b, b));
        }
        warnungen.clear();
        MainWindow &w = oeffnen();
        EXPECT_TRUE(warnungen.isEmpty()) << warnungen.join('\n').toStdString();
        EXPECT_EQ(w.farbe_ergebnis, farbe);
        EXPECT_EQ(w.farbe_toolbar, QColor(b, b, b));
    }
}

// A cancelled colour dialog keeps the colour there was.
TEST_F(Fenster, CancelledColourDialogKeepsTheColour)
{
    MainWindow &f = oeffnen();
    const QColor vorher = f.farbe_hintergrund;
    const QString stil = f.styleSheet();
    bool abgebrochen = false;
    QTimer::singleShot(0, [&] {
        if (auto *d = qobject_cast<QColorDialog *>(QApplication::activeModalWidget())) {
            d->reject();
            abgebrochen = true;
        }
    });
    QMetaObject::invokeMethod(&f, "set_application_color_background");
    EXPECT_TRUE(abgebrochen);
    EXPECT_EQ(f.farbe_hintergrund, vorher);
    EXPECT_EQ(f.styleSheet(), stil);
}

// The window font reaches every widget, and the tables as long as no table font was chosen; a
// chosen table font stays.
TEST_F(Fenster, FontReachesEveryWidgetAndTheTablesWithoutAChosenFont)
{
    MainWindow &f = oeffnen();
    QMetaObject::invokeMethod(&f, "updateAllWidgets", Q_ARG(QFont, QFont(QStringLiteral("DejaVu Serif"), 15)));
    EXPECT_EQ(f.pb_new_einwirkung->font().pointSize(), 15);
    EXPECT_EQ(f.exit_dialog->butExitSave->font().pointSize(), 15);
    EXPECT_EQ(f.table_einwirkungen->font().pointSize(), 15);
    EXPECT_EQ(f.table_einwirkungen->horizontalHeader()->font().pointSize(), 15);
    tabellenschrift_waehlen(f, QFont(QStringLiteral("DejaVu Sans Mono"), 11));
    const QFont gewaehlt = f.table_einwirkungen->font();
    EXPECT_EQ(gewaehlt.pointSize(), 11);
    QMetaObject::invokeMethod(&f, "updateAllWidgets", Q_ARG(QFont, QFont(QStringLiteral("DejaVu Serif"), 9)));
    EXPECT_EQ(f.pb_new_einwirkung->font().pointSize(), 9);
    EXPECT_EQ(f.table_einwirkungen->font(), gewaehlt);
    EXPECT_EQ(f.table_einwirkungen->horizontalHeader()->font().toString(), gewaehlt.toString());
}

// At a window font of 7 pt the load table's items stood larger than at 10 pt, although the table
// font was not changed: the window font went to the tables' headers (the row numbers and the
// column titles) and the other parts inside them, the items kept the table font. A table is
// drawn in its table font alone: whatever the window font, every table whose font the user chose
// has its headers in that font and the sizes they had (the same table shown at two window fonts
// looks the same).
TEST_F(Fenster, ATableKeepsItsLookWhateverTheWindowFont)
{
    MainWindow &f = oeffnen();
    tabellenschrift_waehlen(f, QFont(QStringLiteral("DejaVu Sans"), 11));
    struct Aussehen {
        QFont tabelle, spaltenkopf, zeilenkopf;
        int kopfhoehe, zeilenhoehe, nummernbreite;
        bool operator==(const Aussehen &o) const
        {
            return tabelle == o.tabelle && spaltenkopf == o.spaltenkopf && zeilenkopf == o.zeilenkopf &&
                   kopfhoehe == o.kopfhoehe && zeilenhoehe == o.zeilenhoehe && nummernbreite == o.nummernbreite;
        }
    };
    const auto aussehen = [](QTableView *t) {
        return Aussehen{t->font(), t->horizontalHeader()->font(), t->verticalHeader()->font(),
                        t->horizontalHeader()->sizeHint().height(), t->verticalHeader()->defaultSectionSize(),
                        t->verticalHeader()->sizeHint().width()};
    };
    QTableView *const tabellen[] = {f.table_einwirkungen, f.table_feldlaengen, f.tv_auflager};
    QVector<Aussehen> bei_10_pt;
    for (int punkte : {10, 7, 16}) {
        SCOPED_TRACE(punkte);
        const QFont schrift(QStringLiteral("DejaVu Sans"), punkte);
        QMetaObject::invokeMethod(&f, "updateAllWidgets", Q_ARG(QFont, schrift));
        f.setFont(schrift);
        EXPECT_EQ(f.pb_new_einwirkung->font().pointSize(), punkte);
        for (int i = 0; i < 3; ++i) {
            const Aussehen a = aussehen(tabellen[i]);
            EXPECT_EQ(a.spaltenkopf.toString(), a.tabelle.toString()) << i;
            EXPECT_EQ(a.zeilenkopf.toString(), a.tabelle.toString()) << i;
            if (punkte == 10)
                bei_10_pt << a;
            else
                EXPECT_TRUE(a == bei_10_pt[i]) << i;
        }
    }
}

TEST_F(Fenster, WindowGeometrySurvivesARestart)
{
    MainWindow &f = oeffnen();
    f.move(123, 77);
    QMetaObject::invokeMethod(&f, "saveSettings");
    QSettings s(QString::fromLocal8Bit(ini_datei), QSettings::IniFormat);
    EXPECT_FALSE(s.value(QStringLiteral("mainwindowGeometry")).toByteArray().isEmpty());
    MainWindow &g = oeffnen();
    EXPECT_EQ(g.pos(), QPoint(123, 77));
}

}  // namespace
