// The library's readers that once opened by path (the base file, the versioned data's backups and
// files): they open through the walk, so that a link another user put at the name (in a shared
// project folder) never hands them a private file of the user, while the user's own links are
// read as before.

#include "support/basefile.h"
#include "support/vdat_backup.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include "tests/temp_dir_template.h"

namespace reader_links_test {

constexpr uid_t NOBODY = 65534;

int g_read_calls = 0;
int count_read(FILE *f, const char *)
{
    ++g_read_calls;
    std::fclose(f);
    return 0;
}

TEST(ReaderLinks, ALinkOfAnotherUserIsNotFollowedByTheReaders)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to give a link to another user";
    std::string tmpl = Temp_Dir_Template("deck61-readers-");
    ASSERT_NE(mkdtemp(&tmpl[0]), nullptr);
    const std::string dir = tmpl, privat = dir + "/privat.dat", link = dir + "/p_a.dat";
    std::ofstream(privat, std::ios::binary) << "geheim";
    ASSERT_EQ(chmod(privat.c_str(), 0600), 0);
    ASSERT_EQ(symlink(privat.c_str(), link.c_str()), 0);
    Set_Base_Path((dir + "/p_").c_str());
    const struct {
        const char *owner;
        uid_t uid;
        bool read;
    } cases[] = {{"the user's own link", 0, true}, {"a link of another user", NOBODY, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.owner);
        ASSERT_EQ(lchown(link.c_str(), c.uid, c.uid), 0);
        for (const char *mode : {"r", "rb"}) {
            FILE *f = Open_Base_File("a.dat", mode);
            EXPECT_EQ(f != nullptr, c.read) << mode;
            if (f)
                std::fclose(f);
        }
        EXPECT_EQ(File_Exists(link.c_str()), c.read ? 1 : 0);
        g_read_calls = 0;
        EXPECT_EQ(VDat_Read_with(count_read, link.c_str()), c.read ? 0 : 1);
        EXPECT_EQ(g_read_calls, c.read ? 1 : 0);
    }
    Set_Base_Path("");
    unlink(link.c_str());
    unlink(privat.c_str());
    rmdir(dir.c_str());
}

}  // namespace reader_links_test
