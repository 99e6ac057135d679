// "Druckvorschau" writes the report's list beside the project without ever opening a name that
// another file or a pipe occupies: a link or a FIFO at the name the list was once written
// through ("<list>.tmp") neither receives the report nor stops the window.

#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

#include "fenster_fixture.h"
#include "platform/file_test_util.h"

namespace {

QByteArray beispiel()
{
    QFile f(QStringLiteral(DECK61_SOURCE_DIR "/examples/WAND_03.inp"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

TEST_F(Fenster, DruckvorschauOeffnetKeinenFremdenZwischennamen)
{
    struct Fall {
        const char *name;
        bool fifo;
        bool als_liste;  // the link stands at the list's own name, not at the old temporary one
    };
    const Fall faelle[] = {
        {"a link to the project file", false, false},
        {"a FIFO", true, false},
        {"a link to the project file as the list", false, true},
    };
    for (const Fall &c : faelle) {
        SCOPED_TRACE(c.name);
        const QByteArray projekt = beispiel();
        schreiben(projekt);
        const std::string liste = oli_datei;
        const std::string fremd = c.als_liste ? liste : liste + ".tmp";
        ::unlink(liste.c_str());
        ::unlink(fremd.c_str());
        if (c.fifo)
            ASSERT_EQ(mkfifo(fremd.c_str(), 0644), 0);
        else
            ASSERT_EQ(symlink(inp_datei, fremd.c_str()), 0);
        MainWindow &f = oeffnen();
        filetest::Fifo_Waechter waechter(fremd, c.fifo ? 10 : 0);
        f.actionDruckvorschau->trigger();
        EXPECT_FALSE(waechter.fertig()) << "the window waited on the FIFO";
        EXPECT_TRUE(warnungen.isEmpty()) << warnungen.join('\n').toStdString();
        // The project file holds the project, the list is a file of its own holding the report.
        EXPECT_EQ(QByteArray::fromStdString(filetest::read_all(inp_datei)), projekt);
        struct stat st = {};
        EXPECT_EQ(lstat(liste.c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(filetest::read_all(liste).rfind("#SETFLAGS", 0), 0u);
        EXPECT_NE(filetest::read_all(liste).find("Nachweis"), std::string::npos);
        // What stood at the old temporary name stays as it was.
        if (!c.als_liste) {
            st = {};
            EXPECT_EQ(lstat(fremd.c_str(), &st), 0);
            EXPECT_EQ(c.fifo ? S_ISFIFO(st.st_mode) : S_ISLNK(st.st_mode), true);
        }
        // The next start reads the project as it was.
        w.reset();
        projektdaten.Reset();
        EXPECT_EQ(projektdaten.read_data(), 0);
        EXPECT_FALSE(Letzte_Datei_Defekt());
        if (!c.als_liste)
            ::unlink(fremd.c_str());
    }
}

}  // namespace
