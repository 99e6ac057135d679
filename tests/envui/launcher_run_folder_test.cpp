// The launchers in a shared TEMP: what another user puts at the tools' fixed file names there (a
// FIFO, an answer of their choosing, a link) is never read, waited for or written through, and
// the tools are started from the installation's folder with the names' own bytes.

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "envui/launchers.h"
#include "platform/wke_modal.h"
#include "platform/wke_process.h"
#include "platform/wke_sheets.h"
#include "tests/temp_dir_template.h"

namespace launcher_run_folder {

std::string Read_All(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void Write_All(const std::string &path, const std::string &text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Names in folder that begin with prefix.
std::vector<std::string> Entries_Beginning(const std::string &folder, const std::string &prefix)
{
    std::vector<std::string> names;
    if (DIR *d = opendir(folder.c_str())) {
        while (dirent *e = readdir(d))
            if (std::string(e->d_name).compare(0, prefix.size(), prefix) == 0)
                names.push_back(e->d_name);
        closedir(d);
    }
    return names;
}

// A reader blocked in the open of a FIFO is let go after a few seconds, so that a launcher that
// waits for one fails its test instead of hanging it.
class Fifo_Watchdog {
public:
    explicit Fifo_Watchdog(std::string fifo) : fifo_(std::move(fifo)), thread_([this] { Watch(); }) {}
    ~Fifo_Watchdog()
    {
        done_ = true;
        thread_.join();
    }

private:
    void Watch()
    {
        for (int i = 0; i < 50 && !done_; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        while (!done_) {
            const int fd = ::open(fifo_.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    std::string fifo_;
    std::atomic<bool> done_{false};
    std::thread thread_;
};

class LauncherRunFolder : public ::testing::Test {
protected:
    std::string root, exec, shared, work;
    std::string start_dir;
    void SetUp() override
    {
        std::string pattern = Temp_Dir_Template("launcher-run-");
        root = ::mkdtemp(&pattern[0]);
        exec = root + "/exec";
        shared = root + "/shared temp";
        work = root + "/projekt";
        for (const std::string &d : {exec, shared, work})
            ::mkdir(d.c_str(), 0777);
        ::chmod(shared.c_str(), 01777);  // the system's sticky temporary folder
        ::setenv("EXEC", exec.c_str(), 1);
        ::setenv("TEMP", shared.c_str(), 1);
        char buf[4096];
        start_dir = ::getcwd(buf, sizeof buf) ? buf : "/";
        Reset_Cut_Import();
        Set_Launcher_Time_Limit(20000);
    }
    void TearDown() override
    {
        WKE_Process_Reset();
        Reset_Cut_Import();
        (void)::chdir(start_dir.c_str());
        ::unsetenv("EXEC");
        ::unsetenv("TEMP");
        std::system(("rm -rf '" + root + "'").c_str());
    }
    // A stand-in tool running body; it notes its arguments, one a line, in root/args.txt.
    void Tool(const std::string &folder, const char *name, const std::string &body)
    {
        const std::string path = folder + "/" + name;
        Write_All(path, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + root + "/args.txt'\n" +
                            body + "\n");
        ::chmod(path.c_str(), 0755);
    }
};

const char COMPONENT_ANSWER[] = "4 5\n\xAE" "Fremd\xAF\n\xAEt2\xAF\xAEt3\xAF\n\xAE/fremd/Basis\xAF\n"
                                "\xAEt5\xAF\xAEt6\xAF\n1 \xAE/fremd/Archiv.7z\xAF\n";

// Another user keeps a FIFO at the component tool's answer name in the shared TEMP (made here
// while the tool runs, after any removal the launcher could do): the launch once opened it and
// waited for a writer for good. The tool answers nothing; the launch is cancelled at once.
TEST_F(LauncherRunFolder, AFifoAtTheAnswerNameInTempHoldsNothingUp)
{
    const std::string fifo = shared + "/" + COMPONENT_ANSWER_FILE;
    Tool(exec, COMPONENT_SELECTION_TOOL, "mkfifo '" + fifo + "'");
    Fifo_Watchdog watchdog(fifo);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(Run_Component_Selection_Tool(3), nullptr);
    EXPECT_LT(clock.elapsed(), 4000) << "the launch waited for the FIFO";
    struct stat st;
    ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));  // another user's: left as it stands
}

// An answer another user put at the fixed name is no choice of this user: once it came back as
// the chosen component (a name and an archive path of the other user's choosing). The tool's own
// answer, in its TEMP, is read.
TEST_F(LauncherRunFolder, AnAnswerPlantedInTempIsNotTheUsersChoice)
{
    Write_All(exec + "/fremd.answer", COMPONENT_ANSWER);
    Tool(exec, COMPONENT_SELECTION_TOOL, "cp '" + exec + "/fremd.answer' '" + shared + "/" + COMPONENT_ANSWER_FILE + "'");
    EXPECT_EQ(Run_Component_Selection_Tool(3), nullptr);
    EXPECT_EQ(Read_All(shared + "/" + COMPONENT_ANSWER_FILE), COMPONENT_ANSWER);

    // The same stand-in answering into its own TEMP: a folder of the launch's own, removed after.
    Tool(exec, COMPONENT_SELECTION_TOOL,
         "case \"$TEMP\" in '" + shared + "'/wkebauteil-*) cp '" + exec + "/fremd.answer' \"$TEMP/" +
             COMPONENT_ANSWER_FILE + "\";; esac");
    Component_Selection_Record *r = Run_Component_Selection_Tool(3);
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->name, "Fremd");
    EXPECT_TRUE(Entries_Beginning(shared, COMPONENT_SELECTION_TOOL + std::string("-")).empty());

    // The cut tool alike: a planted answer is not read, its own is.
    const std::string cut_answer = "V:3\n1 1\n7 5 0.5 \xAEt\xAF \xAEu\xAF\n";
    Write_All(exec + "/schnitt.answer", cut_answer);
    Component_Selection_Record c{};
    std::snprintf(c.name, sizeof c.name, "Balken");
    std::snprintf(c.base_name, sizeof c.base_name, "%s/Balken", root.c_str());
    Tool(exec, CUT_SELECTION_TOOL, "cp '" + exec + "/schnitt.answer' '" + shared + "/" + CUT_ANSWER_FILE + "'");
    EXPECT_EQ(Import_BeamCutResults(&c, 0, 0, 0, 0), 0);
    Tool(exec, CUT_SELECTION_TOOL, "cp '" + exec + "/schnitt.answer' \"$TEMP/" + std::string(CUT_ANSWER_FILE) + "\"");
    ASSERT_EQ(Import_BeamCutResults(&c, 0, 0, 0, 0), 1);
    EXPECT_EQ(Get_Cut_Result_Number(0), 5);
    EXPECT_TRUE(Entries_Beginning(shared, CUT_SELECTION_TOOL + std::string("-")).empty());
}

// A link at the extractor's report name in the shared TEMP, to a file of the user: the
// extraction wrote 7za's output over that file. The file keeps its bytes.
TEST_F(LauncherRunFolder, ALinkAtTheExtractorsReportNameIsNotWrittenThrough)
{
    const std::string own = root + "/wichtig.txt";
    Write_All(own, "meine Daten\n");
    ASSERT_EQ(::symlink(own.c_str(), (shared + "/7zprot.txt").c_str()), 0);
    Write_All(root + "/a.7z", "7z");
    Tool(exec, ARCHIVE_EXTRACTOR, "echo protokoll");
    EXPECT_EQ(Extract_from_7z_Archive((root + "/a.7z").c_str(), "AAAA.EX2", work.c_str()), 0);
    EXPECT_EQ(Read_All(own), "meine Daten\n");
    EXPECT_TRUE(Entries_Beginning(shared, ARCHIVE_EXTRACTOR + std::string("-")).empty());
}

// Names reach 7za as their own bytes (once a text conversion turned E4 FF FE 80 into EF BF BD),
// and after "--": a name beginning with "-" or "@" is a name, not a switch or a list file.
TEST_F(LauncherRunFolder, TheExtractorGetsTheNamesBytesAfterTheEndOfItsSwitches)
{
    Tool(exec, ARCHIVE_EXTRACTOR, "exit 0");
    const std::string target = root + "/ziel \xE4\xFF";
    ::mkdir(target.c_str(), 0700);
    const struct {
        std::string archive, member;
    } cases[] = {
        {root + "/\xE4\xFF\xFE\x80.7z", "AAAA.EX2"},
        {"-rf.7z", "-x!AAAA.EX2"},
        {"@liste.7z", "@AAAA.EX2"},
    };
    ASSERT_EQ(::chdir(root.c_str()), 0);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.archive);
        Write_All(c.archive, "7z");
        ASSERT_EQ(Extract_from_7z_Archive(c.archive.c_str(), c.member.c_str(), target.c_str()), 0);
        EXPECT_EQ(Read_All(root + "/args.txt"), "e\n-o" + target + "\n-y\n--\n" + c.archive + "\n" + c.member + "\n");
    }
}

// EXEC "." or empty once named the current (project) folder: a program another user put there
// under a tool's name ran as the user's tool. EXEC is the installation's folder: the planted one
// never runs, and the tool is missing.
TEST_F(LauncherRunFolder, ARelativeOrEmptyExecNeverRunsAProgramOfTheCurrentFolder)
{
    Tool(work, COMPONENT_SELECTION_TOOL, "touch '" + root + "/gelaufen'");
    Tool(work, ARCHIVE_EXTRACTOR, "touch '" + root + "/gelaufen'");
    ASSERT_EQ(::chdir(work.c_str()), 0);
    Write_All(root + "/a.7z", "7z");
    for (const char *value : {".", "", "./"}) {
        SCOPED_TRACE(value);
        ::setenv("EXEC", value, 1);
        EXPECT_EQ(Run_Component_Selection_Tool(3), nullptr);
        EXPECT_EQ(Extract_from_7z_Archive((root + "/a.7z").c_str(), "AAAA.EX2", work.c_str()), 5);
        EXPECT_NE(::access((root + "/gelaufen").c_str(), F_OK), 0);
        EXPECT_STREQ(WKE_Last_Message_Line(2), "ist nicht installiert!");
    }
}

}  // namespace launcher_run_folder
