// "Druckvorschau" writes the report's list beside the project without ever opening a name that
// another file or a pipe occupies: a link or a FIFO at the name the list was once written
// through ("<list>.tmp") neither receives the report nor stops the window.

#include <QFile>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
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

// Opens the FIFO for reading once the window has not come back within the given time, and
// drains it, so that a writer blocked in its open goes on; true when that was needed.
class Fifo_Waechter {
public:
    Fifo_Waechter(std::string fifo, int sekunden) : fifo_(std::move(fifo))
    {
        if (sekunden <= 0)
            return;  // nothing to watch
        thread_ = std::thread([this, sekunden] {
            const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(sekunden);
            while (!fertig_ && std::chrono::steady_clock::now() < ende)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (fertig_)
                return;
            gehangen_ = true;
            const int fd = open(fifo_.c_str(), O_RDONLY);
            char puffer[4096];
            while (fd >= 0 && read(fd, puffer, sizeof puffer) > 0) {
            }
            if (fd >= 0)
                close(fd);
        });
    }
    bool fertig()
    {
        fertig_ = true;
        if (thread_.joinable())
            thread_.join();
        return gehangen_;
    }

private:
    std::string fifo_;
    std::atomic<bool> fertig_{false}, gehangen_{false};
    std::thread thread_;
};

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
        Fifo_Waechter waechter(fremd, c.fifo ? 10 : 0);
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
