// Replace_Text_in_File on a full disk and with failing writes: the file is never emptied and a
// failure is never reported as a replacement.

#include "support/ugra.h"

#include "platform/file_test_util.h"
#include "platform/wke_files.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include "tests/temp_dir_template.h"

namespace replace_in_file_disk_test {

namespace {

std::string read_all(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_all(const std::string &path, const std::string &text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// A 246-byte set file in which "Holz" is to be replaced.
std::string small_file()
{
    std::string text;
    while (text.size() < 240)
        text += "Holz C24 k_mod 0.8\r\n";
    text.resize(244, ' ');
    return text + "\r\n";
}

TEST(ReplaceInFileDisk, FullDiskKeepsTheFileAndReportsNoReplacement)
{
    filetest::SmallDisk disk(64 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here (not root); "
                        "FailedWriteKeepsTheFileAndReportsNoReplacement covers the same path";
    const std::string path = disk.dir() + "/werte.txt";
    const std::string old = small_file();
    ASSERT_EQ(old.size(), 246u);
    write_all(path, old);
    ASSERT_TRUE(disk.fill());
    EXPECT_EQ(Replace_Text_in_File(path.c_str(), "Holz", "Brettschichtholz"), 0);
    EXPECT_EQ(read_all(path), old);
    EXPECT_EQ(WKE_List_Files(disk.dir().c_str(), "*"),
              (std::vector<std::string>{"filler", "werte.txt"}));
}

TEST(ReplaceInFileDisk, FailedWriteKeepsTheFileAndReportsNoReplacement)
{
    std::string tmpl = Temp_Dir_Template("deck61-replace-");
    ASSERT_NE(mkdtemp(&tmpl[0]), nullptr);
    const std::string dir = tmpl;
    const std::string path = dir + "/werte.txt";
    const std::string old = small_file();
    write_all(path, old);
    // Writes beyond 300 bytes fail (as on a full disk) and only show at the flush.
    struct sigaction ignore = {}, before;
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &before);
    struct rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    struct rlimit limit = saved;
    limit.rlim_cur = 300;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const int result = Replace_Text_in_File(path.c_str(), "Holz", "Brettschichtholz");
    setrlimit(RLIMIT_FSIZE, &saved);
    sigaction(SIGXFSZ, &before, nullptr);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(read_all(path), old);
    EXPECT_EQ(WKE_List_Files(dir.c_str(), "*"), std::vector<std::string>{"werte.txt"});
    WKE_Remove_Tree(dir.c_str());
}

}  // namespace
}  // namespace replace_in_file_disk_test
