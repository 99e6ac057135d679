// Files in folders that other users may write (a group share, the sticky temporary folder):
// copies and saves that would open a file to more people than its source, links another user
// planted to read or overwrite the running user's files, and devices, FIFOs and sockets in the
// place of a file the program writes.

#include "platform/wke_files.h"

#include "platform/file_test_util.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>
#include "tests/temp_dir_template.h"

namespace shared_folder_test {

using filetest::read_all;
using filetest::write_all;

constexpr uid_t NOBODY = 65534;

class SharedFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string tmpl = Temp_Dir_Template("deck61-shared-");
        ASSERT_NE(mkdtemp(&tmpl[0]), nullptr);
        dir = tmpl;
        old_mask = umask(022);
    }
    void TearDown() override
    {
        umask(old_mask);
        WKE_Remove_Tree(dir.c_str());
    }
    std::string path(const char *name) const { return dir + "/" + name; }
    std::string dir;
    mode_t old_mask = 0;
};

mode_t mode_of(const std::string &path)
{
    struct stat st = {};
    return lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// The running process as user nobody (group nogroup) while the guard lives; root only.
class AsNobody {
public:
    AsNobody() { ok_ = setegid(NOBODY) == 0 && seteuid(NOBODY) == 0; }
    ~AsNobody()
    {
        if (seteuid(0) != 0 || setegid(0) != 0)
            std::abort();
    }
    bool ok() const { return ok_; }

private:
    bool ok_ = false;
};

// An access ACL in the kernel's extended-attribute form (struct posix_acl_xattr_header and
// posix_acl_xattr_entry of <linux/posix_acl_xattr.h>: version 2, then tag, permission and id of
// each entry, little-endian, sorted by tag). This one is the owner rw-, user nobody r--, the
// owning group ---, the mask r--, others ---: as ls -l shows it, mode 0640.
std::string acl_for_nobody()
{
    std::string blob;
    auto put = [&blob](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            blob += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    put(2, 4);
    const uint32_t none = 0xFFFFFFFFu;
    const struct {
        uint16_t tag, perm;
        uint32_t id;
    } entries[] = {{0x01, 6, none}, {0x02, 4, NOBODY}, {0x04, 0, none}, {0x10, 4, none}, {0x20, 0, none}};
    for (const auto &e : entries) {
        put(e.tag, 2);
        put(e.perm, 2);
        put(e.id, 4);
    }
    return blob;
}

// A default ACL for a folder in the same form: the owner, the owning group and others as in mode
// 0755, and user nobody rwx (as "setfacl -d -m u:nobody:rwx" leaves it, with the mask rwx).
std::string default_acl_for_nobody()
{
    std::string blob;
    auto put = [&blob](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            blob += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    put(2, 4);
    const uint32_t none = 0xFFFFFFFFu;
    const struct {
        uint16_t tag, perm;
        uint32_t id;
    } entries[] = {{0x01, 7, none}, {0x02, 7, NOBODY}, {0x04, 5, none}, {0x10, 7, none}, {0x20, 5, none}};
    for (const auto &e : entries) {
        put(e.tag, 2);
        put(e.perm, 2);
        put(e.id, 4);
    }
    return blob;
}

// The running process as the given user and group while the guard lives; root only.
class AsUser {
public:
    AsUser(uid_t uid, gid_t gid) { ok_ = setegid(gid) == 0 && seteuid(uid) == 0; }
    ~AsUser()
    {
        if (seteuid(0) != 0 || setegid(0) != 0)
            std::abort();
    }
    bool ok() const { return ok_; }

private:
    bool ok_ = false;
};

std::string attribute(const std::string &path, const char *name)
{
    std::vector<char> buf(4096);
    const ssize_t n = getxattr(path.c_str(), name, buf.data(), buf.size());
    return n < 0 ? std::string("<none>") : std::string(buf.data(), static_cast<size_t>(n));
}

// A copy (a damaged project kept as ".defekt", a conflict copy ".andere") never opens the file to
// more people than its source: its bits are the source's, less the umask (022 here) and the
// execute bits a new file never gets, and less what an existing target lacks.
TEST_F(SharedFolder, ACopyNeverHasMoreBitsThanItsSource)
{
    const struct {
        mode_t source, target;  // target 0: no file at the copy's name
        bool keep_existing;
        mode_t expected;        // by hand: (target or 0666 & ~022) & source
    } cases[] = {
        {0600, 0, false, 0600}, {0640, 0, false, 0640}, {0644, 0, false, 0644}, {0400, 0, false, 0400},
        {0755, 0, false, 0644}, {0600, 0, true, 0600},  {0600, 0666, false, 0600}, {0644, 0600, false, 0600},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.source) + " onto " + std::to_string(c.target));
        const std::string source = path("WAND_04.inp"), copy = path("WAND_04.inp.defekt");
        ::unlink(copy.c_str());
        write_all(source, "14\r\n");
        ASSERT_EQ(chmod(source.c_str(), c.source), 0);
        if (c.target) {
            write_all(copy, "alt\r\n");
            ASSERT_EQ(chmod(copy.c_str(), c.target), 0);
        }
        ASSERT_EQ(WKE_Copy_Regular_File(source.c_str(), copy.c_str(), c.keep_existing), WKE_Copy_Result::copied);
        EXPECT_EQ(read_all(copy), "14\r\n");
        EXPECT_EQ(mode_of(copy), c.expected);
    }
}

// A save keeps the file's ACL and extended attributes (they are part of who may read it), and a
// copy takes its source's ACL. Skipped where the file system holds neither.
TEST_F(SharedFolder, SavesAndCopiesKeepTheAclAndExtendedAttributes)
{
    const std::string project = path("WAND_03.inp");
    write_all(project, "14\r\n");
    ASSERT_EQ(chmod(project.c_str(), 0640), 0);
    const std::string acl = acl_for_nobody();
    const bool with_acl = setxattr(project.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) == 0;
    const bool with_user = setxattr(project.c_str(), "user.deck61.pruefer", "Statik", 6, 0) == 0;
    if (!with_acl && !with_user)
        GTEST_SKIP() << "the file system here holds neither ACLs nor extended attributes";
    ASSERT_EQ(mode_of(project), 0640);

    ASSERT_EQ(WKE_Write_File(project.c_str(), "15\r\n", 4), 0);
    EXPECT_EQ(read_all(project), "15\r\n");
    EXPECT_EQ(mode_of(project), 0640);
    if (with_acl) {
        EXPECT_EQ(attribute(project, "system.posix_acl_access"), acl);
    }
    if (with_user) {
        EXPECT_EQ(attribute(project, "user.deck61.pruefer"), "Statik");
    }

    const std::string copy = project + ".defekt";
    ASSERT_EQ(WKE_Copy_File(project.c_str(), copy.c_str()), 0);
    EXPECT_EQ(mode_of(copy), 0640);
    if (with_acl) {
        EXPECT_EQ(attribute(copy, "system.posix_acl_access"), acl);
    }
}

// A user saving a file whose group they do not belong to cannot keep that group: the new file
// gets the user's own group, and the group's bits would open it to that other group. They go.
TEST_F(SharedFolder, AGroupThatCannotBeKeptGetsNoBits)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to hand the file to user nobody and a group nobody is not in";
    const std::string project = path("WAND_03.inp");
    write_all(project, "14\r\n");
    const gid_t fremde_gruppe = 12345;  // a group user nobody is no member of
    ASSERT_EQ(chown(project.c_str(), NOBODY, fremde_gruppe), 0);
    ASSERT_EQ(chmod(project.c_str(), 0660), 0);
    ASSERT_EQ(chmod(dir.c_str(), 0777), 0);
    {
        AsNobody nobody;
        ASSERT_TRUE(nobody.ok());
        ASSERT_EQ(WKE_Write_File(project.c_str(), "15\r\n", 4), 0);
    }
    struct stat st = {};
    ASSERT_EQ(stat(project.c_str(), &st), 0);
    EXPECT_EQ(read_all(project), "15\r\n");
    EXPECT_EQ(st.st_uid, NOBODY);
    EXPECT_NE(st.st_gid, fremde_gruppe);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

// In a setgid folder of another group, a save and a copy by a user of a file of the user's own:
// the new file takes the folder's group at its create. A save keeps the file's group and mode
// (an owner may always set a group of its own); the group's bits went, and a member of the group
// who read the project before could not. A copy (".defekt", ".andere") takes its source's group
// where the user may, and otherwise the folder's group reads nothing of it: it was readable by
// that group, which could not read the source.
TEST_F(SharedFolder, ASetgidFolderNeitherTakesAGroupFromAFileNorGivesACopyToItsGroup)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user and to give the folder another group";
    constexpr uid_t USER = 4242;
    constexpr gid_t OWN = 4242, FOLDER = 12345, FOREIGN = 777;  // the user is a member of OWN only
    const std::string share = path("share");
    ASSERT_EQ(chmod(dir.c_str(), 0755), 0);
    ASSERT_EQ(mkdir(share.c_str(), 0777), 0);
    ASSERT_EQ(chown(share.c_str(), 0, FOLDER), 0);
    ASSERT_EQ(chmod(share.c_str(), 02777), 0);
    const struct {
        const char *name;
        bool copy;
        gid_t source_group;
        mode_t source_mode;
        gid_t group;  // expected, by hand
        mode_t mode;
    } cases[] = {
        {"a save keeps group and mode", false, OWN, 0664, OWN, 0664},
        {"a save of a private file", false, OWN, 0640, OWN, 0640},
        {"a copy takes the source's group", true, OWN, 0640, OWN, 0640},
        {"a copy whose group the user cannot set: the folder's group reads nothing", true, FOREIGN, 0640, FOLDER,
         0600},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string project = share + "/WAND_03.inp", copy = project + ".defekt";
        ::unlink(project.c_str());
        ::unlink(copy.c_str());
        write_all(project, "14\r\n");
        ASSERT_EQ(chown(project.c_str(), USER, c.source_group), 0);
        ASSERT_EQ(chmod(project.c_str(), c.source_mode), 0);
        {
            AsUser user(USER, OWN);
            ASSERT_TRUE(user.ok());
            if (c.copy) {
                ASSERT_EQ(WKE_Copy_Regular_File(project.c_str(), copy.c_str(), true), WKE_Copy_Result::copied);
            } else {
                ASSERT_EQ(WKE_Write_File(project.c_str(), "15\r\n", 4), 0);
            }
        }
        const std::string result = c.copy ? copy : project;
        struct stat st = {};
        ASSERT_EQ(stat(result.c_str(), &st), 0);
        EXPECT_EQ(read_all(result), c.copy ? "14\r\n" : "15\r\n");
        EXPECT_EQ(st.st_uid, USER);
        EXPECT_EQ(st.st_gid, c.group);
        EXPECT_EQ(st.st_mode & 07777, c.mode);
    }
}

// A folder's default ACL (user nobody rwx) is what a new file there takes at its create. A save of
// a private project (0640, no ACL) and its ".defekt" copy kept it: nobody read both. The saved
// file and the copy keep the source's ACL, and where the source had none, none. Skipped where
// the file system holds no ACLs.
TEST_F(SharedFolder, AFoldersDefaultAclNeverWidensASavedFileOrACopy)
{
    const std::string share = path("acl");
    ASSERT_EQ(mkdir(share.c_str(), 0755), 0);
    const std::string def = default_acl_for_nobody();
    if (setxattr(share.c_str(), "system.posix_acl_default", def.data(), def.size(), 0) != 0)
        GTEST_SKIP() << "the file system here holds no ACLs";
    const struct {
        const char *name;
        bool source_acl;  // the project has an access ACL of its own (nobody r--)
    } cases[] = {{"a project without an ACL", false}, {"a project with an ACL of its own", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string project = share + "/WAND_03.inp", copy = project + ".defekt";
        ::unlink(project.c_str());
        ::unlink(copy.c_str());
        // Written through a name outside the folder, so that the project starts without the
        // folder's ACL, as a file made before the ACL was set.
        const std::string outside = path("WAND_03.inp");
        write_all(outside, "14\r\n");
        ASSERT_EQ(chmod(outside.c_str(), 0640), 0);
        ASSERT_EQ(rename(outside.c_str(), project.c_str()), 0);
        const std::string own = acl_for_nobody();
        if (c.source_acl) {
            ASSERT_EQ(setxattr(project.c_str(), "system.posix_acl_access", own.data(), own.size(), 0), 0);
        }
        const std::string expected = c.source_acl ? own : std::string("<none>");
        ASSERT_EQ(attribute(project, "system.posix_acl_access"), expected);

        ASSERT_EQ(WKE_Copy_Regular_File(project.c_str(), copy.c_str(), true), WKE_Copy_Result::copied);
        ASSERT_EQ(WKE_Write_File(project.c_str(), "15\r\n", 4), 0);
        for (const std::string &f : {project, copy}) {
            SCOPED_TRACE(f);
            EXPECT_EQ(attribute(f, "system.posix_acl_access"), expected);
            EXPECT_EQ(mode_of(f), 0640u);
        }
    }
}

// In a shared folder another user's link at a project's name points at a private file of the
// running user. Followed, it would be read into the window, copied as ".defekt" for the other
// user to read, and replaced by the save. A link owned by the running user (or root) is followed,
// any other is not, whoever owns the folder: in a group share (mode 2775) the folder's owner is
// just another user, who could send the save into any file of the running user.
TEST_F(SharedFolder, ALinkAnotherUserPlantedIsNeitherReadNorCopiedNorWrittenThrough)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to give a link to user nobody";
    const std::string share = path("share");
    ASSERT_EQ(mkdir(share.c_str(), 0777), 0);
    ASSERT_EQ(chmod(share.c_str(), 01777), 0);
    const std::string privat = path("notes.txt");
    const struct {
        const char *name;
        uid_t folder_owner, link_owner;
        bool own_link_first;  // the user's own link leads to the other's link
        bool followed;
    } cases[] = {
        {"another user's link in a sticky folder", 0, NOBODY, false, false},
        {"the user's own link to another user's link", 0, NOBODY, true, false},
        {"the user's own link", 0, 0, false, true},
        {"a link of the sticky folder's owner", NOBODY, NOBODY, false, false},
        {"a link of the group folder's owner", NOBODY, NOBODY, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        write_all(privat, "geheim\n");
        ASSERT_EQ(chmod(privat.c_str(), 0600), 0);
        ASSERT_EQ(chown(share.c_str(), c.folder_owner, 0), 0);
        ASSERT_EQ(chmod(share.c_str(), std::strstr(c.name, "group") ? 02775 : 01777), 0);
        const std::string link = share + "/WAND_04.inp", eigener = share + "/WAND_05.inp";
        ::unlink(link.c_str());
        ::unlink(eigener.c_str());
        ::unlink((link + ".defekt").c_str());
        ASSERT_EQ(symlink(privat.c_str(), link.c_str()), 0);
        ASSERT_EQ(lchown(link.c_str(), c.link_owner, c.link_owner), 0);
        std::string name = link;
        if (c.own_link_first) {
            ASSERT_EQ(symlink("WAND_04.inp", eigener.c_str()), 0);
            name = eigener;
        }

        EXPECT_EQ(WKE_Foreign_Link(name.c_str()), c.followed ? std::string() : link);
        errno = 0;
        FILE *f = WKE_Open_Regular(name.c_str());
        EXPECT_EQ(f != nullptr, c.followed);
        if (f) {
            std::fclose(f);
        } else {
            EXPECT_EQ(errno, EPERM);
        }
        const std::string copy = name + ".defekt";
        EXPECT_EQ(WKE_Copy_Regular_File(name.c_str(), copy.c_str(), true),
                  c.followed ? WKE_Copy_Result::copied : WKE_Copy_Result::no_source);
        EXPECT_EQ(access(copy.c_str(), F_OK) == 0, c.followed);
        ::unlink(copy.c_str());

        errno = 0;
        const int rc = WKE_Write_File(name.c_str(), "14\r\n", 4);
        EXPECT_EQ(rc == 0, c.followed);
        EXPECT_EQ(read_all(privat), c.followed ? "14\r\n" : "geheim\n");
        if (!c.followed) {
            EXPECT_EQ(errno, EPERM);
            // The message names the link refused and says why.
            EXPECT_EQ(WKE_Write_Error_Text(name.c_str(), errno),
                      "die symbolische Verkn\x81pfung \"" + link +
                          "\" geh\x94rt einem anderen Benutzer (nobody, Nr. 65534); das Programm folgt nur "
                          "eigenen Verkn\x81pfungen und denen des Systemverwalters");
            struct stat st = {};
            EXPECT_EQ(lstat(link.c_str(), &st), 0);
            EXPECT_TRUE(S_ISLNK(st.st_mode));
        }
    }
}

// A name the program writes that holds a device, a FIFO or a socket is refused with a message
// naming what stands there: the rename would put a file in the place of a device node (a PDF for
// /dev/null, as root), or of a FIFO or socket another program listens on. At a name the program
// keeps for a file of its own (replace_links), a FIFO is replaced as a link is; a device never.
TEST_F(SharedFolder, DevicesFifosAndSocketsAreNeverReplaced)
{
    enum Art { fifo, socket_, device, link_to_device };
    const struct {
        const char *name;
        Art art;
        bool fixed_name;
        bool refused;
        const char *text;  // the reason the message gives (code page 850)
    } cases[] = {
        {"a FIFO", fifo, false, true, "an ihrer Stelle steht eine Pipe (FIFO), keine gew\x94hnliche Datei"},
        {"a socket", socket_, false, true, "an ihrer Stelle steht ein Socket, keine gew\x94hnliche Datei"},
        {"a character device", device, false, true, "an ihrer Stelle steht ein Ger\x84t, keine gew\x94hnliche Datei"},
        {"a link to a character device", link_to_device, false, true,
         "an ihrer Stelle steht ein Ger\x84t, keine gew\x94hnliche Datei"},
        {"a device at a fixed name", device, true, true, "an ihrer Stelle steht ein Ger\x84t, keine gew\x94hnliche Datei"},
        {"a FIFO at a fixed name", fifo, true, false, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const bool needs_root = c.art == device || c.art == link_to_device;
        if (needs_root && geteuid() != 0)
            continue;  // only root can make a device node; the other rows still run
        const std::string node = path("node"), name = c.art == link_to_device ? path("link.pdf") : node;
        ::unlink(node.c_str());
        ::unlink(name.c_str());
        int sock = -1;
        switch (c.art) {
        case fifo:
            ASSERT_EQ(mkfifo(node.c_str(), 0644), 0);
            break;
        case socket_: {
            sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
            ASSERT_GE(sock, 0);
            struct sockaddr_un a = {};
            a.sun_family = AF_UNIX;
            ASSERT_LT(node.size(), sizeof a.sun_path);
            std::strcpy(a.sun_path, node.c_str());
            ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr *>(&a), sizeof a), 0);
            break;
        }
        case device:
        case link_to_device:
            ASSERT_EQ(mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);  // as /dev/null
            if (c.art == link_to_device) {
                ASSERT_EQ(symlink("node", name.c_str()), 0);
            }
            break;
        }
        struct stat before = {};
        ASSERT_EQ(lstat(node.c_str(), &before), 0);
        WKE_Replacement r;
        r.replace_links = c.fixed_name;
        errno = 0;
        FILE *fp = WKE_Open_Replacement(&r, name.c_str(), 0, 0);
        const int error = errno;
        EXPECT_EQ(fp == nullptr, c.refused);
        if (fp) {
            std::fputs("%PDF-1.4\n", fp);
            EXPECT_EQ(WKE_Commit_Replacement(&r), 0);
            EXPECT_EQ(read_all(node), "%PDF-1.4\n");
        } else {
            EXPECT_EQ(error, EINVAL);
            EXPECT_EQ(WKE_Write_Error_Text(name.c_str(), error), c.text);
            struct stat after = {};
            ASSERT_EQ(lstat(node.c_str(), &after), 0);
            EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
            EXPECT_EQ(after.st_rdev, before.st_rdev);
        }
        // Whatever took the name (the refused node, or the file that replaced the FIFO) stays so.
        EXPECT_EQ(WKE_Write_File(name.c_str(), "x", 1) == 0, !c.refused);
        if (sock >= 0)
            ::close(sock);
    }
    EXPECT_EQ(WKE_List_Files(dir.c_str(), "*.d61tmp.*"), std::vector<std::string>());
}

}  // namespace shared_folder_test
