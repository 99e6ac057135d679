// Copies a save keeps beside a project (".defekt", ".andere") in a folder that other users may
// write, and saves there through a link: a copy counts only where the user created it or where
// the name holds the user's own file with those bytes; a file another user put at the copy's
// name, before or while the copy is made, is never taken for it; a link of the user that another
// user may have moved onto the project's name is not written through.

#include "floor/inpdatei.h"

#include "floor/startup.h"
#include "nad/nad_test_util.h"
#include "nad/nadec5.h"
#include "platform/file_test_util.h"
#include "platform/wke_files.h"

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include "tests/temp_dir_template.h"

namespace shared_folder_copies_test {

constexpr uid_t NOBODY = 65534;

std::string fixture_bytes(const char *name)
{
    return nadtest::read_file(std::string(DECK61_TEST_DATA) + "/inp/" + name);
}

std::string damaged_bytes()
{
    std::string damaged = fixture_bytes("v14.inp");
    damaged.replace(damaged.find("\r\n1 1\r\n"), 7, "\r\n4294967299 1\r\n");
    return damaged;
}

std::string other_version() { return nadtest::read_file(std::string(DECK61_SOURCE_DIR) + "/examples/WAND_03.inp"); }

// The owner of what stands at the name (the name itself), or -1.
long owner_of(const std::string &path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0 ? static_cast<long>(st.st_uid) : -1L;
}

// A file of the other user: its bytes, its owner nobody.
void write_as_nobody(const std::string &path, const std::string &bytes)
{
    nadtest::write_file(path, bytes);
    ASSERT_EQ(lchown(path.c_str(), NOBODY, NOBODY), 0);
    ASSERT_EQ(chmod(path.c_str(), 0666), 0);
}

class SharedFolderCopies : public nadtest::Env {
protected:
    void SetUp() override
    {
        nadtest::Env::SetUp();
        if (geteuid() != 0)
            GTEST_SKIP() << "needs root to act as another user";
        EC5_NAD_Parameters = nullptr;
        share = root + "/share";
        ASSERT_EQ(mkdir(share.c_str(), 0700), 0);
        ASSERT_EQ(chmod(share.c_str(), 01777), 0);  // sticky: nobody removes another's file
        ASSERT_EQ(chmod(root.c_str(), 0755), 0);
        use("P_01.inp");
    }
    void TearDown() override
    {
        Set_Konflikt_Frage(nullptr);
        EC5_NAD_Parameters = nullptr;
        Reset_Start_Globals();
        nadtest::Env::TearDown();
    }
    void use(const char *name)
    {
        inp = share + "/" + name;
        std::snprintf(inp_datei, sizeof inp_datei, "%s", inp.c_str());
    }
    std::string share, inp;
};

// Another user's file at the copy's name holding the very bytes of the damaged project: once
// taken as the copy, so that the save overwrote the project without a copy of the user's own, and
// the other user then cut "the copy" short.
TEST_F(SharedFolderCopies, AnotherUsersFileWithTheSameBytesIsNoDamagedCopy)
{
    const std::string damaged = damaged_bytes();
    nadtest::write_file(inp, damaged);
    write_as_nobody(inp + ".defekt", damaged);
    DECK61_DATA d;
    EXPECT_EQ(d.read_data(), 1);
    ASSERT_TRUE(Letzte_Datei_Defekt());
    const std::string kopie = QFile::encodeName(Letzte_Defekte_Kopie()).toStdString();
    EXPECT_EQ(kopie, inp + ".defekt2");
    EXPECT_EQ(owner_of(kopie), 0);
    ASSERT_EQ(d.write_data(), 0);
    ASSERT_EQ(truncate((inp + ".defekt").c_str(), 4), 0);  // what the other user may do with theirs
    EXPECT_EQ(nadtest::read_file(kopie), damaged);
    // The user's own copy of the same bytes is used again.
    nadtest::write_file(inp, damaged);
    EXPECT_EQ(d.read_data(), 1);
    EXPECT_EQ(Letzte_Defekte_Kopie(), QString::fromStdString(kopie));
}

// The other version kept by a save: answered "keep", the save once took another user's file at
// ".andere" (the same bytes, put there before the save; or anything put there while the user was
// asked) as kept and overwrote the project.
TEST_F(SharedFolderCopies, AnotherUsersFileAtTheOtherVersionsNameIsNeverTheKeptVersion)
{
    const std::string andere = other_version();
    const struct {
        const char *was;
        bool waehrend_der_frage;  // put there while the question is open, else before the save
        std::string inhalt;
    } faelle[] = {
        {"the same bytes, put there before", false, andere},
        {"other bytes, put there while the user is asked", true, "x"},
        {"the same bytes, put there while the user is asked", true, andere},
    };
    static std::string g_fremd;
    static std::string g_fremd_inhalt;
    Set_Konflikt_Frage([](const QString &, const QString &) {
        if (!g_fremd.empty())
            write_as_nobody(g_fremd, g_fremd_inhalt);
        return static_cast<int>(INP_ANDERE_BEHALTEN);
    });
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.was);
        for (const char *n : {".andere", ".andere2"})
            unlink((inp + n).c_str());
        nadtest::write_file(inp, fixture_bytes("v14.inp"));
        DECK61_DATA d;
        ASSERT_EQ(d.read_data(), 0);
        d.felder = {5.5};
        const std::string unsere = Inp_Datei_Schreiben(d).toStdString();
        nadtest::write_file(inp, andere);  // the other window's save
        g_fremd.clear();
        if (f.waehrend_der_frage) {
            g_fremd = inp + ".andere";
            g_fremd_inhalt = f.inhalt;
        } else {
            write_as_nobody(inp + ".andere", f.inhalt);
        }
        ASSERT_EQ(d.write_data(), 0);
        g_fremd.clear();
        EXPECT_EQ(nadtest::read_file(inp), unsere);
        const std::string kopie = QFile::encodeName(Letzte_Andere_Kopie()).toStdString();
        EXPECT_EQ(kopie, inp + ".andere2");
        EXPECT_EQ(owner_of(kopie), 0);
        EXPECT_EQ(nadtest::read_file(kopie), andere);
    }
}

// The other user makes the copy's name appear and disappear (a file of its own, created and
// removed in a loop) while the user reads a damaged project again and again: the copy reported
// must be the user's own with the damaged bytes every time. Bounded: a number of reads, or about
// a second and a half once 50 reads are done.
TEST_F(SharedFolderCopies, ACopyNameThatAppearsMeanwhileNeverPassesForTheCopy)
{
    // On a small memory disk where the system allows it: a copy's fsync there costs nothing.
    auto disk = std::make_unique<filetest::SmallDisk>(size_t(8) << 20);
    if (disk->mounted()) {
        share = disk->dir() + "/share";
        ASSERT_EQ(mkdir(share.c_str(), 0700), 0);
        ASSERT_EQ(chmod(share.c_str(), 01777), 0);
        use("P_01.inp");
    }
    const std::string damaged = damaged_bytes();
    const std::string name = inp + ".defekt";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(10);  // never outlives a run that went wrong
        if (setresgid(NOBODY, NOBODY, NOBODY) != 0 || setresuid(NOBODY, NOBODY, NOBODY) != 0)
            _exit(1);
        for (;;) {
            const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd >= 0) {
                (void)!write(fd, "x", 1);
                close(fd);
            }
            (void)!unlink(name.c_str());
        }
    }
    // At least 50 reads however slow the build (sanitizers, a loaded machine), within the child's
    // own bound of ten seconds.
    const auto start = std::chrono::steady_clock::now();
    const auto until = start + std::chrono::milliseconds(1500);
    const auto hard_stop = start + std::chrono::seconds(8);
    int runs = 0, ohne_kopie = 0;
    std::string erster_fehler;
    for (; runs < 3000; ++runs) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= hard_stop || (runs >= 50 && now >= until))
            break;
        for (const char *n : {"", "2", "3"})
            if (owner_of(name + n) == 0)
                unlink((name + n).c_str());
        nadtest::write_file(inp, damaged);
        DECK61_DATA d;
        (void)d.read_data();
        const std::string kopie = QFile::encodeName(Letzte_Defekte_Kopie()).toStdString();
        if (kopie.empty())
            continue;  // no copy reported: the save would refuse to overwrite; nothing lost
        if (owner_of(kopie) != 0 || nadtest::read_file(kopie) != damaged) {
            ++ohne_kopie;
            if (erster_fehler.empty())
                erster_fehler = kopie + " owned by " + std::to_string(owner_of(kopie));
        }
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_GE(runs, 50);
    EXPECT_EQ(ohne_kopie, 0) << "of " << runs << " reads; first: " << erster_fehler;
    for (const char *n : {"", "2", "3"})
        unlink((name + n).c_str());
    unlink(inp.c_str());
}

// The user keeps P_02.inp in a share as a link to a private file; a colleague moves it onto
// P_01.inp, which the user has open; the user saves. In a folder others may write the save writes
// nothing through the link (not even a copy of the private file beside it) and names the link; in
// a sticky folder or one only the user writes, where nobody else could have moved it, the link is
// followed as before.
TEST_F(SharedFolderCopies, TheUsersOwnLinkMovedOntoTheProjectIsNotWrittenThroughInASharedFolder)
{
    const std::string privat_ordner = root + "/priv2";
    ASSERT_EQ(mkdir(privat_ordner.c_str(), 0700), 0);
    const std::string privat = privat_ordner + "/P_02.inp";
    const std::string privat_inhalt = other_version();
    const struct {
        const char *ordner;
        mode_t mode;
        int antwort;
        bool durch;  // the link is written through
    } faelle[] = {
        {"a setgid group share, answered overwrite", 02777, INP_UEBERSCHREIBEN, false},
        {"a setgid group share, answered keep", 02777, INP_ANDERE_BEHALTEN, false},
        {"a sticky folder", 01777, INP_UEBERSCHREIBEN, true},
        {"a folder only the user writes", 0755, INP_UEBERSCHREIBEN, true},
    };
    static int g_antwort;
    Set_Konflikt_Frage([](const QString &, const QString &) { return g_antwort; });
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.ordner);
        g_antwort = f.antwort;
        ASSERT_EQ(chmod(share.c_str(), f.mode), 0);
        nadtest::write_file(privat, privat_inhalt);
        nadtest::write_file(inp, fixture_bytes("v14.inp"));  // the colleague's project
        DECK61_DATA d;
        ASSERT_EQ(d.read_data(), 0);
        const std::string link = share + "/P_02.inp";
        ASSERT_EQ(symlink(privat.c_str(), link.c_str()), 0);
        ASSERT_EQ(rename(link.c_str(), inp.c_str()), 0);  // mv -f P_02.inp P_01.inp
        const int ergebnis = d.write_data();
        if (f.durch) {
            EXPECT_EQ(ergebnis, 0);
            EXPECT_NE(nadtest::read_file(privat), privat_inhalt);
        } else {
            EXPECT_EQ(ergebnis, 1);
            EXPECT_EQ(nadtest::read_file(privat), privat_inhalt);
            EXPECT_FALSE(nadtest::exists(inp + ".andere"));
            const QString fehler = Letzter_Schreibfehler();
            EXPECT_TRUE(fehler.contains(QString::fromStdString("\"" + inp + "\""))) << fehler.toStdString();
            EXPECT_TRUE(fehler.contains(QStringLiteral("andere Benutzer"))) << fehler.toStdString();
        }
        struct stat st;
        ASSERT_EQ(lstat(inp.c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode));
        unlink(inp.c_str());
        unlink((inp + ".andere").c_str());
    }
    ASSERT_EQ(chmod(share.c_str(), 01777), 0);
}

}  // namespace shared_folder_copies_test
