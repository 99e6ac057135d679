#pragma once
// A main window over a project file in a scratch folder: the file names point there, the window's
// warnings are recorded instead of shown, and the project data are back at their defaults after.

#include "output/report/bericht.h"
#include <QApplication>
#include <QFile>
#include <QFontDialog>
#include <QTimer>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "floor/deck61_data.h"
#include "floor/inpdatei.h"
#include "floor/startup.h"
#include "ui/mainwindow.h"
#include "ui/plattenpanels.h"

// The window's private slots, as the tests drive them.
class MainWindowTestAccess {
public:
    static void maske2data(MainWindow &w) { w.maske2data(); }
    static void cal_frequenz(MainWindow &w) { w.cal_frequenz(); }
    static void fenster_einpassen(MainWindow &w) { w.fenster_einpassen(); }
    static void newFeld1(MainWindow &w) { w.newFeld1(); }
    static void feld_einfuegen(MainWindow &w, int row, double l) { w.feld_einfuegen(row, l); }
    static void delFeld(MainWindow &w, int row, int column) { w.delFeld(row, column); }
    static void newEinwirkung1(MainWindow &w) { w.newEinwirkung1(); }
    static void delEinwirkung(MainWindow &w, int row, int column) { w.delEinwirkung(row, column); }
    static void click_auflager_tabelle(MainWindow &w, QModelIndex i) { w.click_auflager_tabelle(i); }
};

class Fenster : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        Reset_Start_Globals();
        projektdaten.Reset();
        setze(inp_datei, sizeof inp_datei, "P_01.inp");
        setze(ini_datei, sizeof ini_datei, "P_01.ini");
        setze(fonts_datei, sizeof fonts_datei, "deck61_fonts");
        setze(oli_datei, sizeof oli_datei, "P_01.oli");
        // The report goes to no viewer or printer here, and its warning into the list.
        Bericht_Set_Uebergabe([](const char *, const char *) { return 0; },
                              [](const char *, const char *) { return 0; });
        Bericht_Set_Warnung([](const char *titel, const char *text) {
            std::fprintf(stderr, "%s: %s\n", titel, text);
        });
        MainWindow::warnung = [this](const QString &titel, const QString &text) { warnungen << titel + "|" + text; };
    }
    void TearDown() override
    {
        w.reset();
        MainWindow::warnung = nullptr;
        MainWindow::konflikt_frage = nullptr;
        MainWindow::slot_protokoll = nullptr;
        Bericht_Reset();
        Reset_Start_Globals();
        projektdaten.Reset();
    }

    void setze(char *ziel, size_t groesse, const char *name)
    {
        const QByteArray p = dir.filePath(QString::fromLatin1(name)).toLocal8Bit();
        std::snprintf(ziel, groesse, "%s", p.constData());
    }

    void schreiben(const QByteArray &bytes)
    {
        QFile f(QString::fromLocal8Bit(inp_datei));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void schreiben(const DECK61_Werte &d) { schreiben(Inp_Datei_Schreiben(d)); }

    MainWindow &oeffnen()
    {
        w.reset();
        projektdaten.Reset();
        w = std::make_unique<MainWindow>();
        hauptfenster = w.get();
        return *w;
    }

    // "Tabellenfont" in the settings, the font chooser answered with schrift.
    static void tabellenschrift_waehlen(MainWindow &f, const QFont &schrift)
    {
        // A quit() of an earlier test leaves later modal loops returning at once until the
        // application's loop has run: let it run once.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        bool gewaehlt = false;
        QTimer warten;
        QObject::connect(&warten, &QTimer::timeout, [&] {
            if (auto *d = qobject_cast<QFontDialog *>(QApplication::activeModalWidget())) {
                d->setCurrentFont(schrift);
                d->accept();
                gewaehlt = true;
            }
        });
        warten.start(10);
        QMetaObject::invokeMethod(&f, "set_tabellen_font");
        EXPECT_TRUE(gewaehlt);
    }

    // Support types as the supports table shows them, and as the records hold them.
    std::vector<int> typen_tabelle() const
    {
        std::vector<int> t;
        for (int r = 0; r < w->auflager_model->rowCount(); ++r)
            t.push_back(w->auflager_typen.indexOf(w->auflager_model->item(r, 0)->text()));
        return t;
    }
    static std::vector<int> typen_daten()
    {
        std::vector<int> t;
        for (const Auflager &a : projektdaten.auflager)
            t.push_back(a.typ);
        return t;
    }

    QTemporaryDir dir;
    QStringList warnungen;
    std::unique_ptr<MainWindow> w;
};
