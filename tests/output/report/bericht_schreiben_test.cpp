// Writing the report's list: a list that cannot be written names the file and the reason and
// keeps the old list; two programs writing one project's list never leave a mix of both.

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bericht_fixture.h"
#include "platform/file_test_util.h"

namespace {

using namespace berichttest;
using filetest::Groessengrenze;

std::vector<std::string> &Warnungen()
{
    static std::vector<std::string> list;
    return list;
}

void Warnung_Merken(const char *title, const char *text)
{
    Warnungen().push_back(std::string(title) + "|" + text);
}

// A list that cannot be written: the window says which file and why, as the project save does,
// and the old list stays byte for byte. The reasons are the project save's own words.
TEST(BerichtDatei, NichtGeschriebeneListeNenntDateiUndGrund)
{
    struct Fall {
        const char *name;
        const char *grund;  // UTF-8
    };
    const Fall faelle[] = {
        {"schreibgeschuetzt", "die Datei ist schreibgesch\u00FCtzt"},
        {"groessengrenze", "die Datei w\u00FCrde gr\u00F6\u00DFer als die erlaubte Dateigr\u00F6\u00DFe"},
        {"voll", "der Datentr\u00E4ger ist voll"},
    };
    DECK61_DATA d;
    Balkendecke_erfuellt(d);
    Rechnen(d);
    for (const Fall &c : faelle) {
        SCOPED_TRACE(c.name);
        QTemporaryDir tmp;
        std::unique_ptr<filetest::SmallDisk> disk;
        std::string ordner = tmp.path().toStdString();
        if (std::string(c.name) == "voll") {
            disk = std::make_unique<filetest::SmallDisk>(256 * 1024);
            if (!disk->mounted()) {
                std::printf("no tmpfs can be mounted here: the full disk is not tried\n");
                continue;
            }
            ordner = disk->dir();
        }
        const std::string path = ordner + "/T_01.oli";
        const std::string alt = "alte Liste\r\n";
        filetest::write_all(path, alt);
        if (std::string(c.name) == "schreibgeschuetzt")
            ::chmod(path.c_str(), 0444);
        if (std::string(c.name) == "voll") {
            ASSERT_TRUE(disk->fill());
        }
        Module_Reset();
        std::snprintf(oli_datei, sizeof oli_datei, "%s", path.c_str());
        Uebergabe::Aufrufe().clear();
        Warnungen().clear();
        Bericht_Set_Uebergabe(Uebergabe::View, Uebergabe::Print);
        Bericht_Set_Warnung(Warnung_Merken);
        {
            std::unique_ptr<Groessengrenze> grenze;
            if (std::string(c.name) == "groessengrenze")
                grenze = std::make_unique<Groessengrenze>(4096);
            d.Print_OliView();
            d.Print_OliPrint();
        }
        const std::string meldung = "ABBRUCH|Die Druckliste kann nicht erzeugt werden!\nDie Datei \"" + path +
                                    "\" konnte nicht gespeichert werden: " + c.grund + ".";
        EXPECT_EQ(Warnungen(), (std::vector<std::string>{meldung, meldung}));
        EXPECT_TRUE(Uebergabe::Aufrufe().empty());
        EXPECT_EQ(filetest::read_all(path), alt);
        // Nothing but the old list is left beside it.
        const QStringList da = QDir(QString::fromStdString(ordner)).entryList(QDir::Files | QDir::NoDotAndDotDot);
        EXPECT_EQ(da.filter(QStringLiteral("T_01")), QStringList{QStringLiteral("T_01.oli")});
        Bericht_Reset();
    }
}

// The box itself shows the reason with its umlauts (the reasons are code page 850 text of ours,
// the file name is the system's).
TEST(BerichtDatei, MeldungsfensterZeigtGrundMitUmlauten)
{
    QTemporaryDir tmp;
    const std::string path = tmp.filePath(QStringLiteral("Übung_01.oli")).toStdString();
    filetest::write_all(path, "alte Liste\r\n");
    ::chmod(path.c_str(), 0444);
    DECK61_DATA d;
    Balkendecke_erfuellt(d);
    Rechnen(d);
    Module_Reset();
    std::snprintf(oli_datei, sizeof oli_datei, "%s", path.c_str());
    Bericht_Set_Uebergabe(Uebergabe::View, Uebergabe::Print);
    QString title, text;
    QTimer::singleShot(0, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            text = box->text();
            box->done(QMessageBox::Ok);
        }
    });
    d.Print_OliView();
    EXPECT_EQ(title, QStringLiteral("ABBRUCH"));
    EXPECT_EQ(text, QStringLiteral("Die Druckliste kann nicht erzeugt werden!\nDie Datei \"%1\" konnte nicht "
                                   "gespeichert werden: die Datei ist schreibgesch\u00FCtzt.")
                        .arg(QString::fromStdString(path)));
    Bericht_Reset();
}

// Two programs write the list of one project at once (two windows, spans 4.0 m and 4.6 m) while
// a third reads it: every read is one of the two whole lists, never a mix, and the list kept at
// the end is one of them.
TEST(BerichtDatei, ZweiSchreiberZugleichNieGemischt)
{
    DECK61_DATA a, b;
    Balkendecke_erfuellt(a);
    Balkendecke_erfuellt(b);
    floor_fixtures::balkenlage<1>(b, 5, 120, 240, 625, 5000, {4.6}, 0.8);
    Rechnen(a);
    Rechnen(b);
    const std::string liste_a = Bericht(a);
    const std::string liste_b = Bericht(b);
    ASSERT_FALSE(liste_a.empty());
    ASSERT_NE(liste_a, liste_b);
    ASSERT_EQ(Bericht(a), liste_a);  // the same input gives the same bytes

    QTemporaryDir tmp;
    const std::string path = tmp.filePath(QStringLiteral("WAND_03.oli")).toStdString();
    Module_Reset();
    std::snprintf(oli_datei, sizeof oli_datei, "%s", path.c_str());
    std::fflush(nullptr);
    pid_t schreiber[2];
    DECK61_DATA *daten[2] = {&a, &b};
    for (int k = 0; k < 2; ++k) {
        schreiber[k] = fork();
        ASSERT_GE(schreiber[k], 0);
        if (schreiber[k] == 0) {
            for (int i = 0; i < 150; ++i) {
                int errors = 0;
                daten[k]->print_oli(&errors);
            }
            std::_Exit(0);
        }
    }
    int gelesen = 0, gemischt = 0, laufend = 2;
    while (laufend > 0) {
        const std::string jetzt = filetest::read_all(path);
        if (jetzt != "<missing>") {
            ++gelesen;
            if (jetzt != liste_a && jetzt != liste_b)
                ++gemischt;
        }
        for (pid_t &p : schreiber) {
            int status = 0;
            if (p > 0 && waitpid(p, &status, WNOHANG) == p) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
                p = 0;
                --laufend;
            }
        }
    }
    EXPECT_EQ(gemischt, 0) << "of " << gelesen << " reads";
    const std::string ende = filetest::read_all(path);
    EXPECT_TRUE(ende == liste_a || ende == liste_b);
    const QStringList da = QDir(tmp.path()).entryList(QDir::Files | QDir::NoDotAndDotDot);
    EXPECT_EQ(da, QStringList{QStringLiteral("WAND_03.oli")});
    Bericht_Reset();
}

}  // namespace
