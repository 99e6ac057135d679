// The message list and the output list are handed open to their caller: whatever happens before
// the caller closes them (a full disk, a file-size limit, a crash), the list that stood at the
// name before stays whole until the new one is written whole, and a link at the name never sends
// the list into another file.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <string>
#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "output/olimessages.h"
#include "output/olistart.h"
#include "support/basefile.h"
#include "tests/platform/file_test_util.h"

namespace listreplacement {

// One writer of a list: how it opens the list at its name, and the bytes it writes for a list
// of n messages (head and lines), built here from the documented format.
struct List_Writer {
    const char *what;
    std::function<FILE *(const char *name)> open;
    std::function<std::string(int n)> expected;
};

std::string Replacement_Test_Line(int i) { return "Meldung " + std::to_string(i) + " von vielen"; }

const List_Writer kListWriters[] = {
    {"Create_Message_List",
     [](const char *name) { return Create_Message_List(name); },
     [](int n) {
         std::string s = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
         for (int i = 0; i < n; ++i)
             s += " " + Replacement_Test_Line(i) + "\n";
         return s;
     }},
    {"Open_Output_List",
     [](const char *name) {
         Set_Output_List_Name(name);
         return Open_Output_List("7", "Decke", 0);
     },
     [](int n) {
         std::string s = "#NEWPAGE\r\n#SETFLAGS\r\n 896\r\n\r\n#SETLAYOUT\r\n 4115\r\n#CONTENTS\r\n"
                         " POS. 7: Decke\r\n";
         for (int i = 0; i < n; ++i)
             s += " " + Replacement_Test_Line(i) + "\r\n";
         return s;
     }},
};

void Write_Messages(FILE *f, int n)
{
    for (int i = 0; i < n; ++i)
        Add_Message_Line(f, 0, Replacement_Test_Line(i).c_str());
}

class ListReplacement : public ::testing::Test {
protected:
    QTemporaryDir dir;
    void SetUp() override { Set_Base_Path((dir.path() + "/").toLocal8Bit().constData()); }
    void TearDown() override
    {
        Set_Base_Path("");
        Set_Output_List_Name("");
    }
    std::string Path(const char *name) const { return (dir.path() + "/" + name).toStdString(); }
    // Names in the folder other than the list and what the test put there itself.
    int Entries() const
    {
        int n = 0;
        DIR *d = opendir(dir.path().toLocal8Bit().constData());
        while (dirent *e = d ? readdir(d) : nullptr)
            n += e->d_name[0] != '.';
        if (d)
            closedir(d);
        return n;
    }
};

// A good list written whole takes the name with exactly the bytes of the format.
TEST_F(ListReplacement, AListWrittenWholeTakesTheName)
{
    for (const List_Writer &w : kListWriters) {
        SCOPED_TRACE(w.what);
        filetest::write_all(Path("LISTE.TMP"), "alte Liste\n");
        FILE *f = w.open("LISTE.TMP");
        ASSERT_NE(f, nullptr);
        Write_Messages(f, 3);
        EXPECT_EQ(std::fclose(f), 0);
        EXPECT_EQ(filetest::read_all(Path("LISTE.TMP")), w.expected(3));
        EXPECT_EQ(Entries(), 1);
    }
}

// A write error in the middle (the process's file-size limit, as a full disk would give it): the
// caller's close reports it, and the list written before is still there, byte for byte, with no
// temporary file left beside it.
TEST_F(ListReplacement, AWriteErrorMidwayKeepsThePreviousList)
{
    for (const List_Writer &w : kListWriters) {
        SCOPED_TRACE(w.what);
        FILE *good = w.open("LISTE.TMP");
        ASSERT_NE(good, nullptr);
        Write_Messages(good, 5);
        ASSERT_EQ(std::fclose(good), 0);
        const std::string before = filetest::read_all(Path("LISTE.TMP"));
        ASSERT_EQ(before, w.expected(5));
        int closed = 0;
        {
            filetest::Groessengrenze limit(4096);
            FILE *f = w.open("LISTE.TMP");
            ASSERT_NE(f, nullptr);
            Write_Messages(f, 2000);  // about 48 kB, far past the limit
            closed = std::fclose(f);
        }
        EXPECT_EQ(closed, EOF);
        EXPECT_EQ(filetest::read_all(Path("LISTE.TMP")), before);
        EXPECT_EQ(Entries(), 1);
    }
}

// A program that dies while the list is open (no close, no flush) leaves the previous list.
TEST_F(ListReplacement, ACrashWhileTheListIsOpenKeepsThePreviousList)
{
    for (const List_Writer &w : kListWriters) {
        SCOPED_TRACE(w.what);
        filetest::write_all(Path("LISTE.TMP"), "alte Liste\n");
        std::fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            FILE *f = w.open("LISTE.TMP");
            Write_Messages(f, 2000);
            _exit(f ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_EQ(filetest::read_all(Path("LISTE.TMP")), "alte Liste\n");
    }
}

// A symbolic link at the list's name (to a file of the user's, or dangling): the list takes the
// name as a file of its own; the file the link pointed to is untouched, none is created.
TEST_F(ListReplacement, ALinkAtTheNameIsNotWrittenThrough)
{
    for (const List_Writer &w : kListWriters) {
        SCOPED_TRACE(w.what);
        const std::string foreign = Path("fremd.txt");
        filetest::write_all(foreign, "Brief\n");
        for (const std::string &to : {foreign, Path("gibt-es-nicht")}) {
            std::remove(Path("LISTE.TMP").c_str());
            ASSERT_EQ(symlink(to.c_str(), Path("LISTE.TMP").c_str()), 0);
            FILE *f = w.open("LISTE.TMP");
            ASSERT_NE(f, nullptr);
            Write_Messages(f, 2);
            EXPECT_EQ(std::fclose(f), 0);
            struct stat st;
            ASSERT_EQ(lstat(Path("LISTE.TMP").c_str(), &st), 0);
            EXPECT_TRUE(S_ISREG(st.st_mode));
            EXPECT_EQ(filetest::read_all(Path("LISTE.TMP")), w.expected(2));
            EXPECT_EQ(filetest::read_all(foreign), "Brief\n");
            EXPECT_EQ(filetest::read_all(Path("gibt-es-nicht")), "<missing>");
        }
        std::remove(foreign.c_str());
    }
}

}  // namespace listreplacement
