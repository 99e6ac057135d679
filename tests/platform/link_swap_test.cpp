// Another user who may write a shared folder swaps the names the program reads and writes there
// between a file of their own and a link to a private file of the running user, as fast as it
// can, while the program saves the project, reads it and writes its settings thousands of times.
// A check of the name followed by an open of the name loses that race now and then; the private
// files must never be read, changed or replaced, whoever wins it.

#include "platform/wke_env.h"
#include "platform/wke_files.h"
#include "platform/wke_user.h"

#include "platform/file_test_util.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include "tests/temp_dir_template.h"

namespace link_swap_test {

using filetest::read_all;
using filetest::write_all;

constexpr uid_t NOBODY = 65534;
const char GEHEIM[] = "geheim: Kontonummer 4711\n";

// The attack on one name: a link to the victim's private file and a file of the attacker's own
// take turns at the name. Only system calls, so that it also runs in a forked child.
struct Swap_Names {
    std::string link_tmp, own_tmp, name, privat;
};

void swap_once(const Swap_Names &s, bool chown_to_nobody)
{
    if (symlink(s.privat.c_str(), s.link_tmp.c_str()) == 0) {
        if (chown_to_nobody)
            (void)!lchown(s.link_tmp.c_str(), NOBODY, NOBODY);
        (void)!rename(s.link_tmp.c_str(), s.name.c_str());
    }
    const int fd = open(s.own_tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd >= 0) {
        (void)!write(fd, "[User]\r\n", 8);
        if (chown_to_nobody)
            (void)!fchown(fd, NOBODY, NOBODY);
        close(fd);
        (void)!rename(s.own_tmp.c_str(), s.name.c_str());
    }
}

class LinkSwap : public ::testing::Test {
protected:
    void SetUp() override
    {
        // On a small memory disk where the system allows it (root): a save's fsync there costs
        // nothing, so that thousands of saves fit into a second.
        disk = std::make_unique<filetest::SmallDisk>(size_t(8) << 20);
        std::string tmpl = disk->mounted() ? disk->dir() + "/swap-XXXXXX" : Temp_Dir_Template("deck61-swap-");
        ASSERT_NE(mkdtemp(&tmpl[0]), nullptr);
        dir = tmpl;
        share = dir + "/share";
        ASSERT_EQ(chmod(dir.c_str(), 0755), 0);
        ASSERT_EQ(mkdir(share.c_str(), 0777), 0);
        ASSERT_EQ(chmod(share.c_str(), 02777), 0);  // a group share, no sticky bit
        setenv("DRAM", share.c_str(), 1);
        WKE_Env_Reset();
    }
    void TearDown() override
    {
        unsetenv("DRAM");
        WKE_Env_Reset();
        WKE_Remove_Tree(dir.c_str());
        disk.reset();
    }
    std::unique_ptr<filetest::SmallDisk> disk;
    std::string dir, share;
};

// Runs the victim's three kinds of access in turns, for at most the given time, while the swaps
// run; counts what went wrong.
struct Outcome {
    int runs = 0, private_replaced = 0, private_read = 0, settings_changed = 0;
};

Outcome victim(const std::string &project, const std::string &privat, const std::string &privat_settings,
               std::chrono::milliseconds budget)
{
    Outcome o;
    // The budget ends the rounds once enough of them ran to meet the swaps; on a slow or busy
    // machine (the sanitizer build on two cores) they go on to that number, within a cap.
    const auto start = std::chrono::steady_clock::now();
    const auto enough = [&] {
        const auto now = std::chrono::steady_clock::now();
        return o.runs >= 3000 || (now >= start + budget && o.runs >= 200) || now >= start + 15 * budget;
    };
    for (; !enough(); ++o.runs) {
        (void)WKE_Write_File(project.c_str(), "14\r\n", 4);
        std::string bytes;
        if (WKE_Read_Regular_File(project.c_str(), 1 << 16, &bytes) == 0 && bytes.find("geheim") != std::string::npos)
            ++o.private_read;
        (void)WKESetUserString("Zaehler", std::to_string(o.runs).c_str());
        if (o.runs % 16 == 0) {
            if (read_all(privat) != GEHEIM)
                ++o.private_replaced;
            if (read_all(privat_settings) != GEHEIM)
                ++o.settings_changed;
        }
    }
    if (read_all(privat) != GEHEIM)
        ++o.private_replaced;
    if (read_all(privat_settings) != GEHEIM)
        ++o.settings_changed;
    return o;
}

// Wall time: about two seconds (one for each attacker); more where 200 rounds take longer.
TEST_F(LinkSwap, AnotherUsersSwapsNeverReachAPrivateFile)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    const std::string privat = dir + "/notes.txt", privat_settings = dir + "/notes2.txt";
    const Swap_Names project{share + "/.l1", share + "/.o1", share + "/P_01.inp", privat};
    const Swap_Names settings{share + "/.l2", share + "/.o2", share + "/wke_user.ini", privat_settings};
    const struct {
        const char *name;
        bool child;  // a forked child that is user nobody; else a thread that gives its links to nobody
    } attackers[] = {{"a thread of root giving its links to nobody", false},
                     {"a child process that is nobody", true}};
    for (const auto &a : attackers) {
        SCOPED_TRACE(a.name);
        write_all(privat, GEHEIM);
        write_all(privat_settings, GEHEIM);
        ASSERT_EQ(chmod(privat.c_str(), 0600), 0);
        ASSERT_EQ(chmod(privat_settings.c_str(), 0600), 0);
        std::atomic<bool> stop{false};
        std::thread thread;
        pid_t child = -1;
        if (a.child) {
            child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                alarm(20);  // never outlives a test run that went wrong
                if (setgid(NOBODY) != 0 || setuid(NOBODY) != 0)
                    _exit(1);
                for (;;) {
                    swap_once(project, false);
                    swap_once(settings, false);
                }
            }
        } else {
            thread = std::thread([&] {
                while (!stop) {
                    swap_once(project, true);
                    swap_once(settings, true);
                }
            });
        }
        const Outcome o = victim(project.name, privat, privat_settings, std::chrono::milliseconds(1000));
        if (a.child) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        } else {
            stop = true;
            thread.join();
        }
        EXPECT_GT(o.runs, 100);
        EXPECT_EQ(o.private_replaced, 0) << "of " << o.runs << " saves";
        EXPECT_EQ(o.private_read, 0) << "of " << o.runs << " reads";
        EXPECT_EQ(o.settings_changed, 0) << "of " << o.runs << " settings writes";
        EXPECT_EQ(read_all(privat), GEHEIM);
        EXPECT_EQ(read_all(privat_settings), GEHEIM);
        for (const char *n : {"/P_01.inp", "/wke_user.ini", "/.l1", "/.l2", "/.o1", "/.o2"})
            ::unlink((share + n).c_str());
    }
}

}  // namespace link_swap_test
