#include "platform/wke_files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <climits>
#include <pwd.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "platform/wke_walk.h"

namespace {

int application_number = 61;

bool match_ci(const char *pattern, const char *name)
{
    // Iterative wildcard match with back-tracking over the last '*'.
    const char *star = nullptr, *resume = nullptr;
    while (*name) {
        if (*pattern == '*') {
            star = pattern++;
            resume = name;
        } else if (*pattern == '?' ||
                   (*pattern && std::tolower((unsigned char)*pattern) ==
                                    std::tolower((unsigned char)*name))) {
            ++pattern;
            ++name;
        } else if (star) {
            pattern = star + 1;
            name = ++resume;
        } else
            return false;
    }
    while (*pattern == '*')
        ++pattern;
    return *pattern == '\0';
}

std::vector<std::string> list_dir(const char *dir, bool directories, const char *pattern)
{
    std::vector<std::string> names;
    if (!dir)
        return names;
    DIR *d = opendir(dir);
    if (!d)
        return names;
    while (dirent *e = readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
            continue;
        std::string full = std::string(dir) + "/" + e->d_name;
        struct stat st;
        if (stat(full.c_str(), &st) != 0)
            continue;
        if (directories ? !S_ISDIR(st.st_mode) : !S_ISREG(st.st_mode))
            continue;
        if (pattern && !match_ci(pattern, e->d_name))
            continue;
        names.push_back(e->d_name);
    }
    closedir(d);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

std::vector<std::string> WKE_List_Subdirectories(const char *dir)
{
    return list_dir(dir, true, nullptr);
}

std::vector<std::string> WKE_List_Files(const char *dir, const char *pattern)
{
    return list_dir(dir, false, pattern ? pattern : "*");
}

int WKE_Directory_Exists(const char *path)
{
    struct stat st;
    return path && stat(path, &st) == 0 && S_ISDIR(st.st_mode) ? 1 : 0;
}

int WKE_Make_Directory(const char *path)
{
    if (!path || !*path)
        return 1;
    if (mkdir(path, 0755) == 0 || (errno == EEXIST && WKE_Directory_Exists(path)))
        return 0;
    return 1;
}

int WKERemoveFile(const char *path)
{
    return path && std::remove(path) == 0 ? 0 : 1;
}

namespace {

// Removes the entry name of the open folder parent and, where it is a folder, everything below it:
// each folder is opened by its name without following a link (O_NOFOLLOW | O_DIRECTORY), read and
// emptied through that descriptor, and every name is removed relative to the folder holding it,
// so that a folder swapped for a link meanwhile never sends a removal elsewhere: a link is
// removed itself, never what it points to. 0 on success or when nothing stands at the name.
int remove_entry(int parent, const char *name)
{
    const int fd = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT)
            return 0;
        if (errno != ENOTDIR && errno != ELOOP)
            return 1;
        // A file, a link or anything else that is no folder: the name itself goes.
        if (unlinkat(parent, name, 0) == 0 || errno == ENOENT)
            return 0;
        return 1;
    }
    DIR *d = fdopendir(fd);
    if (!d) {
        close(fd);
        return 1;
    }
    std::vector<std::string> children;
    while (dirent *e = readdir(d)) {
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
            children.push_back(e->d_name);
    }
    int result = 0;
    for (const std::string &child : children)
        result |= remove_entry(fd, child.c_str());
    closedir(d);
    // Where the name holds something else by now (a link put in the folder's place), it stays:
    // the folder emptied was the one opened.
    if (unlinkat(parent, name, AT_REMOVEDIR) == 0 || errno == ENOENT)
        return result;
    return 1;
}

}  // namespace

int WKE_Remove_Tree_At(int folder, const char *name)
{
    if (folder < 0 || !name || !*name || std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0 ||
        std::strchr(name, '/'))
        return 1;
    return remove_entry(folder, name);
}

int WKE_Remove_Tree(const char *path)
{
    if (!path || !*path)
        return 1;
    // The folder that holds the name is reached by the walk (no link of another user on the way);
    // the name itself is never followed.
    wke_walk::Resolved place;
    if (const int e = wke_walk::Walk(path, false, &place))
        return e == ENOENT ? 0 : 1;
    if (place.name == "." || place.name == "..")
        return 1;
    return remove_entry(place.folder.get(), place.name.c_str());
}

int WKE_Rename(const char *from, const char *to)
{
    return from && to && std::rename(from, to) == 0 ? 0 : 1;
}

std::string WKE_Path_CI(const std::string &dir, const std::string &name)
{
    std::string exact = dir + "/" + name;
    struct stat st;
    if (stat(exact.c_str(), &st) == 0)
        return exact;
    if (DIR *d = opendir(dir.c_str())) {
        std::vector<std::string> hits;
        while (dirent *e = readdir(d)) {
            if (strcasecmp(e->d_name, name.c_str()) == 0)
                hits.push_back(e->d_name);
        }
        closedir(d);
        if (!hits.empty()) {
            std::sort(hits.begin(), hits.end());
            return dir + "/" + hits.front();
        }
    }
    return exact;
}

std::string WKE_Refused_Link_Text(const std::string &link, uid_t owner)
{
    std::string who = "Nr. " + std::to_string(owner);
    struct passwd pw, *found = nullptr;
    std::vector<char> buf(4096);
    if (getpwuid_r(owner, &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_name)
        who = std::string(found->pw_name) + ", " + who;
    return "die symbolische Verkn\x81pfung \"" + link + "\" geh\x94rt einem anderen Benutzer (" + who +
           "); das Programm folgt nur eigenen Verkn\x81pfungen und denen des Systemverwalters";
}

std::string WKE_Foreign_Link(const char *path)
{
    wke_walk::Resolved r;
    return wke_walk::Walk(path, true, &r) == EPERM ? r.refused : std::string();
}

std::string WKE_Foreign_Link_Text(const char *path)
{
    wke_walk::Resolved r;
    return wke_walk::Walk(path, true, &r) == EPERM ? WKE_Refused_Link_Text(r.refused, r.refused_owner)
                                                   : std::string();
}

std::string WKE_Shared_Folder_Link(const char *path)
{
    wke_walk::Resolved r;
    return wke_walk::Walk(path, true, &r, wke_walk::Purpose::writing) == EPERM && r.refused_in_shared_folder
               ? r.refused
               : std::string();
}

std::string WKE_Shared_Folder_Link_Text(const char *path)
{
    const std::string link = WKE_Shared_Folder_Link(path);
    if (link.empty())
        return link;
    return "die symbolische Verkn\x81pfung \"" + link +
           "\" steht in einem Ordner, in dem auch andere Benutzer Namen anlegen und verschieben d\x81rfen; "
           "dort speichert das Programm nicht durch eine Verkn\x81pfung, auch nicht durch eine eigene";
}

namespace {

// A name that another user keeps swapping is judged again; this many times at most, then the
// open gives up (EAGAIN) rather than wait for ever.
constexpr int kJudgeAttempts = 64;

void refuse(WKE_Refusal *why, int error, const wke_walk::Resolved *r = nullptr, mode_t kind = 0)
{
    if (why) {
        why->error = error;
        why->kind = kind;
        if (r && error == EPERM && !r->refused.empty()) {
            why->link = r->refused;
            why->link_owner = r->refused_owner;
        }
    }
    errno = error;
}

}  // namespace

FILE *WKE_Open_Regular_Checked(const char *path, WKE_Refusal *why)
{
    if (why)
        *why = WKE_Refusal();
    if (!path || !*path) {
        refuse(why, ENOENT);
        return nullptr;
    }
    for (int attempt = 0; attempt < kJudgeAttempts; ++attempt) {
        wke_walk::Resolved r;
        if (const int e = wke_walk::Walk(path, true, &r)) {
            refuse(why, e, &r);
            return nullptr;
        }
        if (r.object.get() < 0) {
            refuse(why, ENOENT);
            return nullptr;
        }
        // A FIFO, a device or a folder is never opened: no wait for a writer, no endless stream.
        if (!S_ISREG(r.judged.st_mode)) {
            refuse(why, EINVAL, &r, r.judged.st_mode & S_IFMT);
            return nullptr;
        }
        const int fd = wke_walk::Open_Judged(r, 0);
        if (fd < 0) {
            if (errno == EAGAIN)
                continue;  // the name was swapped after it was judged: judged again
            refuse(why, errno);
            return nullptr;
        }
        FILE *fp = fdopen(fd, "rb");
        if (!fp) {
            const int e = errno;
            close(fd);
            refuse(why, e);
        }
        return fp;
    }
    refuse(why, EAGAIN);
    return nullptr;
}

FILE *WKE_Open_Regular(const char *path) { return WKE_Open_Regular_Checked(path, nullptr); }

int WKE_Read_Regular_File(const char *path, size_t limit, std::string *bytes)
{
    if (!bytes) {
        errno = EINVAL;
        return -1;
    }
    bytes->clear();
    FILE *f = WKE_Open_Regular(path);
    if (!f)
        return -1;
    struct stat st = {};
    if (fstat(fileno(f), &st) != 0 || st.st_size < 0) {
        std::fclose(f);
        errno = EIO;
        return -1;
    }
    if (static_cast<unsigned long long>(st.st_size) > limit) {
        std::fclose(f);
        errno = EFBIG;
        return -1;
    }
    bytes->resize(static_cast<size_t>(st.st_size));
    const size_t got = bytes->empty() ? 0 : std::fread(&(*bytes)[0], 1, bytes->size(), f);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        bytes->clear();
        errno = EIO;
        return -1;
    }
    bytes->resize(got);  // a file that shrank meanwhile: what it holds now
    return 0;
}

const char WKE_TEMPORARY_SUFFIX[] = ".d61tmp.";

WKE_Replacement::~WKE_Replacement()
{
    if (folder >= 0)
        close(folder);
}

namespace {

// Wall-clock second at which the running program started: from the kernel's record of the
// process, else the moment this library was loaded.
const time_t loaded_at = std::time(nullptr);

time_t program_start()
{
    static const time_t start = [] {
        time_t result = loaded_at;
        long ticks = sysconf(_SC_CLK_TCK);
        unsigned long long since_boot = 0;
        long long boot = -1;
        if (FILE *f = std::fopen("/proc/self/stat", "r")) {
            char buf[1024];
            size_t n = std::fread(buf, 1, sizeof buf - 1, f);
            std::fclose(f);
            buf[n] = '\0';
            // The command name may hold blanks: the fields are counted from its closing ')'.
            if (const char *p = std::strrchr(buf, ')')) {
                int field = 2;
                for (; *p && field < 22; ++p)
                    if (*p == ' ')
                        ++field;
                if (field == 22)
                    since_boot = std::strtoull(p, nullptr, 10);
            }
        }
        if (FILE *f = std::fopen("/proc/stat", "r")) {
            char line[256];
            while (std::fgets(line, sizeof line, f))
                if (std::sscanf(line, "btime %lld", &boot) == 1)
                    break;
            std::fclose(f);
        }
        if (boot > 0 && ticks > 0 && since_boot > 0) {
            time_t kernel = static_cast<time_t>(boot + static_cast<long long>(since_boot / ticks));
            if (kernel <= result)
                result = kernel;
        }
        return result;
    }();
    return start;
}

// The start of the temporary files' names of a target: the target's name and the suffix, the
// name cut where the six random characters would take the whole beyond the longest name a
// folder holds (a PDF name of 242 bytes and more).
std::string temporary_prefix(const std::string &name)
{
    const size_t room = NAME_MAX - (sizeof WKE_TEMPORARY_SUFFIX - 1) - 6;
    return (name.size() > room ? name.substr(0, room) : name) + WKE_TEMPORARY_SUFFIX;
}

// A readable descriptor of the folder that the walk holds as O_PATH (for a listing or fsync).
int readable_folder(int folder)
{
    return openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// Removes the temporary files of the name that a save killed before the running program started
// has left behind. Files of a save still in progress (in this or another program) are newer.
void remove_stale_temporaries(int folder, const std::string &name)
{
    const std::string prefix = temporary_prefix(name);
    const int fd = readable_folder(folder);
    if (fd < 0)
        return;
    DIR *d = fdopendir(fd);
    if (!d) {
        close(fd);
        return;
    }
    const time_t start = program_start();
    std::vector<std::string> stale;
    while (dirent *e = readdir(d)) {
        const size_t len = std::strlen(e->d_name);
        if (len != prefix.size() + 6 || std::strncmp(e->d_name, prefix.c_str(), prefix.size()) != 0)
            continue;
        struct stat st;
        if (fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) && st.st_mtime < start)
            stale.push_back(e->d_name);
    }
    for (const std::string &f : stale)
        unlinkat(fd, f.c_str(), 0);
    closedir(d);
}

// Creates a new temporary file "<prefix>XXXXXX" in the folder (never through a link, never an
// existing name); its name goes to *name. The descriptor, or -1 with errno.
int create_temporary(int folder, const std::string &prefix, std::string *name)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned long long seed = static_cast<unsigned long long>(getpid()) * 2654435761ull ^
                              static_cast<unsigned long long>(std::time(nullptr));
    for (int attempt = 0; attempt < 100; ++attempt) {
        struct timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        seed = seed * 6364136223846793005ull + static_cast<unsigned long long>(now.tv_nsec) + 1442695040888963407ull;
        std::string candidate = prefix;
        unsigned long long bits = seed;
        for (int i = 0; i < 6; ++i, bits >>= 6)
            candidate += letters[bits % (sizeof letters - 1)];
        const int fd = openat(folder, candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            *name = candidate;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

// Whether an extended attribute must go with the file: the ACL and the user's own attributes.
// The kernel's and the security modules' attributes (trusted.*, security.*) are set by the system
// itself or only by the superuser; a failure there is no loss the user made.
bool attribute_must_go_along(const char *name)
{
    return std::strncmp(name, "user.", 5) == 0 || std::strncmp(name, "system.posix_acl_", 17) == 0;
}

const char kAccessAcl[] = "system.posix_acl_access";

// Where the extended attributes of a file are read: its open descriptor, or where it could not
// be opened for reading, the path of its O_PATH descriptor in /proc (which names that very file).
struct Attribute_Source {
    int fd = -1;
    std::string path;
};

// Carries the extended attributes of a file over to the open file fd_to: every one that must go
// along except the ACL when with_acl is false; only the ACL when acl_only. 0 on success, else the
// errno of the first attribute that had to go along and could not.
int carry_attributes(const Attribute_Source &from, int fd_to, bool with_acl, bool acl_only)
{
    auto list = [&](char *buf, size_t size) {
        return from.fd >= 0 ? flistxattr(from.fd, buf, size) : listxattr(from.path.c_str(), buf, size);
    };
    auto get = [&](const char *name, void *buf, size_t size) {
        return from.fd >= 0 ? fgetxattr(from.fd, name, buf, size) : getxattr(from.path.c_str(), name, buf, size);
    };
    ssize_t size = list(nullptr, 0);
    if (size <= 0)
        return 0;  // none, or a file system without them
    std::vector<char> names(static_cast<size_t>(size) + 1);
    size = list(names.data(), names.size() - 1);
    if (size <= 0)
        return 0;
    names[static_cast<size_t>(size)] = '\0';
    for (const char *name = names.data(); name < names.data() + size; name += std::strlen(name) + 1) {
        const bool acl = std::strcmp(name, kAccessAcl) == 0;
        if (acl ? !with_acl : (acl_only || !attribute_must_go_along(name)))
            continue;
        const ssize_t length = get(name, nullptr, 0);
        std::vector<char> value(length > 0 ? static_cast<size_t>(length) : 1);
        const ssize_t got = length < 0 ? -1 : get(name, value.data(), value.size());
        if (got < 0 || fsetxattr(fd_to, name, value.data(), static_cast<size_t>(got), 0) != 0)
            return errno ? errno : ENOTSUP;
    }
    return 0;
}

// The file a replacement takes the place of, as the open judged it.
struct Replaced_File {
    bool exists = false;       // a regular file stands at the name
    struct stat st = {};
    Attribute_Source attributes;
};

// Gives the open file fd the group gid where the user may; true when it has that group then.
bool take_group(int fd, gid_t gid)
{
    struct stat now;
    if (fstat(fd, &now) == 0 && now.st_gid == gid)
        return true;
    return fchown(fd, static_cast<uid_t>(-1), gid) == 0;
}

// The replaced file's identity goes to the new one: owner and group where the system allows it
// (the owner first, since changing it clears set-id bits; an owner may always set a group of its
// own), its ACL and extended attributes, then the permission bits. A group that cannot be kept
// gets no bits: they would open the file to another group. A new file gets 0666 less the umask,
// as an ordinary create would. A folder's default ACL, which the new file took at its create,
// never stays on a file that replaces or copies another: the file keeps the ACL of the file it
// replaces (or copies), and where that had none, none.
// A copy (source_fd) never gets a bit its source lacks, never the replaced file's ACL (a copy's
// readers are its source's), and no group or owner bits for a group or owner other than the
// source's: nobody reads the copy who could not read the source.
// 0 on success, else the errno of an attribute that could not be carried over.
int take_identity(int fd, const Replaced_File &old, int source_fd)
{
    mode_t mode;
    int result = 0;
    struct stat now;
    const bool copy = source_fd >= 0;
    struct stat source = {};
    const bool have_source = copy && fstat(source_fd, &source) == 0;
    if (old.exists || copy) {
        // Whatever the folder's default ACL gave the new file goes: the ACL comes from the file it
        // stands for, or there is none.
        if (fremovexattr(fd, kAccessAcl) != 0 && errno != ENODATA && errno != ENOTSUP)
            result = errno;
    }
    if (old.exists) {
        if (fstat(fd, &now) == 0 && (now.st_uid != old.st.st_uid || now.st_gid != old.st.st_gid) &&
            fchown(fd, old.st.st_uid, old.st.st_gid) != 0)
            take_group(fd, old.st.st_gid);
        if (!result)
            result = carry_attributes(old.attributes, fd, !copy, false);
        mode = old.st.st_mode & 07777;
        if (fstat(fd, &now) != 0 || now.st_gid != old.st.st_gid)
            mode &= ~static_cast<mode_t>(S_IRWXG | S_ISGID);
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    if (copy) {
        if (!have_source) {
            mode &= S_IRUSR | S_IWUSR;
        } else {
            mode &= source.st_mode & 07777;
            // A new copy in a setgid folder takes the folder's group: it takes the source's where
            // the user may, and otherwise the group reads nothing.
            if (!old.exists)
                take_group(fd, source.st_gid);
            if (fstat(fd, &now) != 0 || now.st_gid != source.st_gid)
                mode &= ~static_cast<mode_t>(S_IRWXG | S_ISGID);
            if (fstat(fd, &now) != 0 || (now.st_uid != source.st_uid && now.st_uid != geteuid()))
                mode &= ~static_cast<mode_t>(S_IRWXU | S_ISUID);
        }
        if (!result) {
            Attribute_Source from;
            from.fd = source_fd;
            result = carry_attributes(from, fd, true, true);
        }
    }
    // After the ACL, whose mask follows the group's bits: the bits decided here are the limit.
    fchmod(fd, mode);
    return result;
}

// Keeps errno of the first step of a replacement that failed.
void note_error(WKE_Replacement *r)
{
    if (!r->error)
        r->error = errno ? errno : EIO;
}

bool in_group(gid_t gid)
{
    if (gid == getegid())
        return true;
    const int n = getgroups(0, nullptr);
    if (n <= 0)
        return false;
    std::vector<gid_t> groups(static_cast<size_t>(n));
    const int got = getgroups(n, groups.data());
    return got > 0 && std::find(groups.begin(), groups.begin() + got, gid) != groups.begin() + got;
}

// Whether the permission bits of a file give the running user no write permission (see
// WKE_Write_Protected).
bool write_protected(const struct stat &st)
{
    if (S_ISDIR(st.st_mode))
        return false;
    const uid_t user = geteuid();
    mode_t bit = S_IWOTH;
    if (user == 0 || user == st.st_uid)
        bit = S_IWUSR;
    else if (in_group(st.st_gid))
        bit = S_IWGRP;
    return (st.st_mode & bit) == 0;
}

// Text-mode layer: LF becomes CR LF on its way to the temporary file.
ssize_t text_write(void *cookie, const char *buf, size_t size)
{
    WKE_Replacement *r = static_cast<WKE_Replacement *>(cookie);
    size_t start = 0;
    for (size_t i = 0; i < size; ++i) {
        if (buf[i] != '\n')
            continue;
        size_t n = i - start;
        if ((n && std::fwrite(buf + start, 1, n, r->raw) != n) ||
            std::fwrite("\r\n", 1, 2, r->raw) != 2) {
            note_error(r);
            r->failed = true;
            return 0;
        }
        start = i + 1;
    }
    size_t n = size - start;
    if (n && std::fwrite(buf + start, 1, n, r->raw) != n) {
        note_error(r);
        r->failed = true;
        return 0;
    }
    return (ssize_t)size;
}

int text_close(void *) { return 0; }

// Gives the finished temporary file the target's name, in the folder the open judged. Kept
// existing targets are never replaced: the rename fails when the name exists at that moment; a
// file system without that kind of rename gets a hard link, which fails the same way.
bool put_in_place(const WKE_Replacement *r)
{
    const char *from = r->temporary_name.c_str(), *to = r->name.c_str();
    if (!r->keep_existing)
        return renameat(r->folder, from, r->folder, to) == 0;
    if (renameat2(r->folder, from, r->folder, to, RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return false;
    if (linkat(r->folder, from, r->folder, to, 0) != 0)
        return false;
    unlinkat(r->folder, from, 0);
    return true;
}

void sync_folder(int folder)
{
    const int fd = readable_folder(folder);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

// Forgets the temporary file: removed from the judged folder, the folder's descriptor closed.
void drop_temporary(WKE_Replacement *r)
{
    if (!r->temporary_name.empty() && r->folder >= 0)
        unlinkat(r->folder, r->temporary_name.c_str(), 0);
    r->temporary.clear();
    r->temporary_name.clear();
    if (r->folder >= 0)
        close(r->folder);
    r->folder = -1;
}

// The place of a replacement, judged: the folder and the name in it, and the file that stands
// there now. 0, or the errno that refuses the target.
int judge_target(WKE_Replacement *r, const char *target, wke_walk::Resolved *place, Replaced_File *old,
                 wke_walk::Fd *readable)
{
    if (const int e = wke_walk::Walk(target, !r->replace_links, place, wke_walk::Purpose::writing))
        return e;
    struct stat st;
    bool there = false;
    if (r->replace_links) {
        // The name itself, whatever stands there: a link is replaced, not followed.
        there = fstatat(place->folder.get(), place->name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    } else if (place->object.get() >= 0) {
        there = true;
        st = place->judged;
    }
    r->target = place->path();
    if (!there)
        return 0;
    // A name that must stay as it is: the commit would refuse it, and the file standing there is
    // none whose owner or permissions the new file may take (another user's file in a shared
    // folder would hand that user the copy).
    if (r->keep_existing)
        return EEXIST;
    // A device or a socket is never replaced by a file; a FIFO only at a name the program keeps
    // for a file of its own (where it is replaced as a link is).
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) || S_ISSOCK(st.st_mode) ||
        (S_ISFIFO(st.st_mode) && !r->replace_links))
        return EINVAL;
    // A link that is replaced protects nothing: only a file at the name itself can be protected.
    if (!S_ISLNK(st.st_mode) && write_protected(st))
        return EACCES;
    if (!S_ISREG(st.st_mode))
        return 0;
    old->exists = true;
    old->st = st;
    // The file replaced is opened for its attributes (and an appended content) by its name in the
    // judged folder, and only when it is the file judged.
    if (place->object.get() < 0)
        place->object.reset(openat(place->folder.get(), place->name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat again;
    if (place->object.get() < 0 || fstat(place->object.get(), &again) != 0 || again.st_dev != st.st_dev ||
        again.st_ino != st.st_ino)
        return EAGAIN;
    place->judged = st;
    readable->reset(wke_walk::Open_Judged(*place, O_NONBLOCK));
    if (readable->get() >= 0) {
        old->attributes.fd = readable->get();
    } else if (errno == EAGAIN) {
        return EAGAIN;
    } else {
        old->attributes.path = "/proc/self/fd/" + std::to_string(place->object.get());
    }
    return 0;
}

}  // namespace

int WKE_Write_Protected(const char *path)
{
    struct stat st;
    if (!path || !*path || stat(path, &st) != 0)
        return 0;
    return write_protected(st) ? 1 : 0;
}

std::string WKE_Write_Error_Text(const char *path, int error)
{
    std::string link = WKE_Foreign_Link_Text(path);
    if (link.empty())
        link = WKE_Shared_Folder_Link_Text(path);
    if (!link.empty())
        return link;
    struct stat st;
    if (path && *path && stat(path, &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return "an ihrer Stelle steht ein Ordner";
        if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
            return "an ihrer Stelle steht ein Ger\x84t, keine gew\x94hnliche Datei";
        if (S_ISFIFO(st.st_mode))
            return "an ihrer Stelle steht eine Pipe (FIFO), keine gew\x94hnliche Datei";
        if (S_ISSOCK(st.st_mode))
            return "an ihrer Stelle steht ein Socket, keine gew\x94hnliche Datei";
    }
    if (WKE_Write_Protected(path))
        return "die Datei ist schreibgesch\x81tzt";
    switch (error) {
    case EACCES:
    case EPERM:
        return "keine Schreibberechtigung f\x81r den Ordner oder die Datei";
    case EROFS:
        return "der Datentr\x84ger ist schreibgesch\x81tzt";
    case ENOSPC:
        return "der Datentr\x84ger ist voll";
    case EDQUOT:
        return "der zugeteilte Speicherplatz (Quota) ist ersch\x94pft";
    case EFBIG:
        return "die Datei w\x81rde gr\x94\xE1" "er als die erlaubte Dateigr\x94\xE1" "e";
    case EIO:
        return "Ein-/Ausgabefehler beim Zugriff auf den Datentr\x84ger";
    case ENOENT:
    case ENOTDIR:
        return "der Ordner existiert nicht";
    case EISDIR:
        return "an ihrer Stelle steht ein Ordner";
    case ENOTSUP:
        return "die Zugriffsrechte (ACL) oder erweiterten Attribute der alten Datei k\x94nnen nicht "
               "\x81" "bernommen werden";
    case 0:
        return "unbekannter Fehler";
    default:
        return "Fehler " + std::to_string(error) + " des Systems (" + std::strerror(error) + ")";
    }
}

FILE *WKE_Open_Replacement(WKE_Replacement *r, const char *target, int append, int text)
{
    if (!r || !target || !*target)
        return nullptr;
    r->error = 0;
    drop_temporary(r);
    wke_walk::Resolved place;
    Replaced_File old;
    wke_walk::Fd readable;
    int judged = EAGAIN;
    for (int attempt = 0; attempt < kJudgeAttempts && judged == EAGAIN; ++attempt) {
        place = wke_walk::Resolved();
        old = Replaced_File();
        readable.reset();
        judged = judge_target(r, target, &place, &old, &readable);
    }
    if (judged) {
        errno = judged;
        return nullptr;
    }
    remove_stale_temporaries(place.folder.get(), place.name);
    const int fd = create_temporary(place.folder.get(), temporary_prefix(place.name), &r->temporary_name);
    if (fd < 0)
        return nullptr;
    r->name = place.name;
    r->folder = place.folder.release();
    r->temporary = place.folder_path.empty()  ? r->temporary_name
                   : place.folder_path == "/" ? "/" + r->temporary_name
                                              : place.folder_path + "/" + r->temporary_name;
    if (const int e = take_identity(fd, old, r->source_fd)) {
        close(fd);
        drop_temporary(r);
        errno = e;
        return nullptr;
    }
    r->failed = false;
    r->raw = fdopen(fd, r->readable ? "w+b" : "wb");
    if (!r->raw) {
        const int e = errno;
        close(fd);
        drop_temporary(r);
        errno = e;
        return nullptr;
    }
    if (append && old.exists) {
        // The content of the very file judged (an unreadable one cannot be appended to).
        FILE *in = readable.get() >= 0 ? fdopen(readable.release(), "rb") : nullptr;
        bool ok = in != nullptr;
        if (!in)
            errno = EACCES;
        char buf[8192];
        size_t n;
        while (ok && (n = std::fread(buf, 1, sizeof buf, in)) > 0)
            ok = std::fwrite(buf, 1, n, r->raw) == n;
        ok = ok && !std::ferror(in);
        if (!ok)
            note_error(r);
        if (in)
            std::fclose(in);
        if (!ok) {
            WKE_Abandon_Replacement(r);
            errno = r->error;
            return nullptr;
        }
    }
    if (text) {
        cookie_io_functions_t io = {nullptr, text_write, nullptr, text_close};
        r->fp = fopencookie(r, "w", io);
        if (!r->fp) {
            note_error(r);
            WKE_Abandon_Replacement(r);
            errno = r->error;
            return nullptr;
        }
    } else
        r->fp = r->raw;
    return r->fp;
}

int WKE_Finish_Replacement(WKE_Replacement *r)
{
    if (!r || !r->fp || !r->raw) {
        if (r)
            WKE_Abandon_Replacement(r);
        errno = EINVAL;
        return 1;
    }
    // Every stage is checked: a buffered write that fails only at the flush (a full disk) must
    // stop the rename as surely as a failed write. The first error is the one the user hears of.
    auto step = [r](bool done) {
        if (!done)
            note_error(r);
        return done;
    };
    bool ok = step(std::fflush(r->fp) == 0 && !std::ferror(r->fp));
    if (r->fp != r->raw)
        ok = step(std::fclose(r->fp) == 0) && ok;
    r->fp = nullptr;
    ok = ok && !r->failed && step(std::fflush(r->raw) == 0 && !std::ferror(r->raw));
    ok = ok && step(fsync(fileno(r->raw)) == 0);
    ok = step(std::fclose(r->raw) == 0) && ok;
    r->raw = nullptr;
    if (!ok) {
        drop_temporary(r);
        errno = r->error ? r->error : EIO;
        return 1;
    }
    r->finished = true;
    return 0;
}

int WKE_Commit_Replacement(WKE_Replacement *r)
{
    if (!r || (!r->finished && WKE_Finish_Replacement(r) != 0)) {
        if (!r)
            errno = EINVAL;
        return 1;
    }
    r->finished = false;
    const bool ok = put_in_place(r);
    if (!ok)
        note_error(r);
    if (ok) {
        sync_folder(r->folder);
        r->temporary_name.clear();
    }
    drop_temporary(r);
    if (!ok)
        errno = r->error ? r->error : EIO;
    return ok ? 0 : 1;
}

void WKE_Abandon_Replacement(WKE_Replacement *r)
{
    if (!r)
        return;
    // The caller's failed write set errno; closing and removing must not hide it.
    const int e = errno;
    if (r->fp && r->fp != r->raw)
        std::fclose(r->fp);
    r->fp = nullptr;
    if (r->raw)
        std::fclose(r->raw);
    r->raw = nullptr;
    r->finished = false;
    drop_temporary(r);
    errno = e;
}

namespace {

// The stream of WKE_Open_Replacement_Stream: its writes, reads and seeks go to the temporary
// file, its close commits the replacement.
struct Replacement_Stream {
    WKE_Replacement r;
    bool text = false;
};

ssize_t stream_write(void *cookie, const char *buf, size_t size)
{
    Replacement_Stream *s = static_cast<Replacement_Stream *>(cookie);
    if (s->text)
        return text_write(&s->r, buf, size);
    if (std::fwrite(buf, 1, size, s->r.raw) != size) {
        note_error(&s->r);
        s->r.failed = true;
        return 0;
    }
    return static_cast<ssize_t>(size);
}

ssize_t stream_read(void *cookie, char *buf, size_t size)
{
    FILE *raw = static_cast<Replacement_Stream *>(cookie)->r.raw;
    const size_t n = std::fread(buf, 1, size, raw);
    return n == 0 && std::ferror(raw) ? -1 : static_cast<ssize_t>(n);
}

int stream_seek(void *cookie, off64_t *offset, int whence)
{
    Replacement_Stream *s = static_cast<Replacement_Stream *>(cookie);
    // The seek flushes what the temporary file still buffers: a failure there is a failed write.
    if (fseeko(s->r.raw, static_cast<off_t>(*offset), whence) != 0) {
        note_error(&s->r);
        s->r.failed = true;
        return -1;
    }
    const off_t at = ftello(s->r.raw);
    if (at < 0)
        return -1;
    *offset = at;
    return 0;
}

int stream_close(void *cookie)
{
    Replacement_Stream *s = static_cast<Replacement_Stream *>(cookie);
    s->r.fp = s->r.raw;  // the stream being closed is this one: the commit works on the file below
    const int result = WKE_Commit_Replacement(&s->r);
    const int e = errno;
    delete s;
    errno = e;
    return result == 0 ? 0 : -1;
}

}  // namespace

FILE *WKE_Open_Replacement_Stream(const char *target, int text, int readable)
{
    Replacement_Stream *s = new Replacement_Stream;
    s->r.replace_links = true;
    s->r.readable = readable && !text;
    s->text = text != 0;
    if (!WKE_Open_Replacement(&s->r, target, 0, 0)) {
        const int e = errno;
        delete s;
        errno = e;
        return nullptr;
    }
    cookie_io_functions_t io = {};
    io.write = stream_write;
    io.close = stream_close;
    if (s->r.readable) {
        io.read = stream_read;
        io.seek = stream_seek;
    }
    FILE *fp = fopencookie(s, s->r.readable ? "w+" : "w", io);
    if (!fp) {
        note_error(&s->r);
        WKE_Abandon_Replacement(&s->r);
        const int e = s->r.error;
        delete s;
        errno = e;
        return nullptr;
    }
    return fp;
}

int WKE_Write_File(const char *target, const void *data, size_t size)
{
    WKE_Replacement r;
    FILE *fp = WKE_Open_Replacement(&r, target, 0, 0);
    if (!fp)
        return 1;
    if (size && std::fwrite(data, 1, size, fp) != size) {
        WKE_Abandon_Replacement(&r);
        return 1;
    }
    return WKE_Commit_Replacement(&r);
}

namespace {

// Copies the bytes the open regular file fd held when the copy began (from its start, whatever
// its offset) to the name to through a replacement. With keep_existing the name must be free and
// stay free until the copy takes it; with name_itself a link at the name is not followed (the copy
// takes the name itself or nothing).
WKE_Copy_Result copy_open_file(int fd, const struct stat &source, const char *to, bool keep_existing,
                               bool name_itself)
{
    WKE_Replacement r;
    r.keep_existing = keep_existing;
    r.replace_links = name_itself;
    r.source_fd = fd;
    FILE *out = WKE_Open_Replacement(&r, to, 0, 0);
    if (!out)
        return keep_existing && errno == EEXIST ? WKE_Copy_Result::target_exists : WKE_Copy_Result::failed;
    char buf[65536];
    off_t at = 0;
    bool ok = true, read_ok = true;
    while (ok && at < source.st_size) {
        const off_t left = source.st_size - at;
        const size_t want = left < static_cast<off_t>(sizeof buf) ? static_cast<size_t>(left) : sizeof buf;
        const ssize_t n = pread(fd, buf, want, at);
        if (n < 0) {
            read_ok = false;
            break;
        }
        if (n == 0)
            break;  // the file shrank meanwhile: what it holds now is copied
        ok = std::fwrite(buf, 1, static_cast<size_t>(n), out) == static_cast<size_t>(n);
        at += n;
    }
    // A file whose size says 0 and that still gives bytes (a file of /proc or /sys) holds no
    // bytes that a copy could keep: it is no file to copy, not a copy of 0 bytes.
    if (ok && read_ok && source.st_size == 0) {
        char probe;
        if (pread(fd, &probe, 1, 0) != 0) {
            WKE_Abandon_Replacement(&r);
            errno = EINVAL;
            return WKE_Copy_Result::no_source;
        }
    }
    if (!ok || !read_ok) {
        if (!read_ok)
            errno = EIO;
        WKE_Abandon_Replacement(&r);
        return read_ok ? WKE_Copy_Result::failed : WKE_Copy_Result::no_source;
    }
    if (WKE_Commit_Replacement(&r) == 0)
        return WKE_Copy_Result::copied;
    // A file of the target's name appeared while the copy was written: it stays.
    return keep_existing && errno == EEXIST ? WKE_Copy_Result::target_exists : WKE_Copy_Result::failed;
}

// Whether the open files a and b hold the same bytes; b's size is given.
bool same_bytes(int a, int b, off_t size)
{
    std::vector<char> pa(65536), pb(65536);
    for (off_t at = 0;;) {
        const ssize_t na = pread(a, pa.data(), pa.size(), at);
        const ssize_t nb = pread(b, pb.data(), pb.size(), at);
        if (na < 0 || nb < 0 || na != nb || std::memcmp(pa.data(), pb.data(), static_cast<size_t>(na)) != 0)
            return false;
        if (na == 0)
            return at == size;
        at += na;
    }
}

}  // namespace

WKE_Copy_Result WKE_Copy_Regular_File(const char *from, const char *to, bool keep_existing)
{
    if (!to || !*to)
        return WKE_Copy_Result::failed;
    FILE *in = WKE_Open_Regular(from);
    if (!in)
        return WKE_Copy_Result::no_source;
    struct stat source, target;
    if (fstat(fileno(in), &source) != 0) {
        std::fclose(in);
        return WKE_Copy_Result::no_source;
    }
    if (stat(to, &target) == 0 && target.st_dev == source.st_dev && target.st_ino == source.st_ino) {
        std::fclose(in);
        return WKE_Copy_Result::same_file;
    }
    if (keep_existing && lstat(to, &target) == 0) {
        std::fclose(in);
        return WKE_Copy_Result::target_exists;
    }
    const WKE_Copy_Result result = copy_open_file(fileno(in), source, to, keep_existing, false);
    const int e = errno;
    std::fclose(in);
    errno = e;
    return result;
}

WKE_Copy_Result WKE_Copy_Open_File_Exclusive(int source_fd, const char *to)
{
    struct stat source;
    if (!to || !*to)
        return WKE_Copy_Result::failed;
    if (source_fd < 0 || fstat(source_fd, &source) != 0 || !S_ISREG(source.st_mode))
        return WKE_Copy_Result::no_source;
    return copy_open_file(source_fd, source, to, true, true);
}

bool WKE_Is_Own_Copy(int source_fd, const char *name)
{
    struct stat source;
    if (!name || !*name || source_fd < 0 || fstat(source_fd, &source) != 0 || !S_ISREG(source.st_mode))
        return false;
    wke_walk::Resolved place;
    if (wke_walk::Walk(name, false, &place) != 0)
        return false;
    // Opened by its name in the folder, never through a link; judged through this descriptor,
    // which then reads the bytes: what is judged is what is compared.
    wke_walk::Fd fd(openat(place.folder.get(), place.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st;
    if (fd.get() < 0 || fstat(fd.get(), &st) != 0)
        return false;
    if (!S_ISREG(st.st_mode) || st.st_uid != geteuid() || st.st_size != source.st_size)
        return false;
    if (st.st_dev == source.st_dev && st.st_ino == source.st_ino)
        return false;  // the source itself under another name: it would take the next save's bytes
    return same_bytes(fd.get(), source_fd, st.st_size);
}

std::string WKE_Copy_Name(const std::string &path, const char *suffix, int n)
{
    std::string name = path + suffix;
    if (n > 1)
        name += std::to_string(n);
    return name;
}

std::string WKE_Keep_Copy(const std::string &path, const char *suffix, int names)
{
    FILE *source = WKE_Open_Regular(path.c_str());
    if (!source)
        return std::string();
    std::string copy;
    for (int n = 1; n <= names && copy.empty(); ++n) {
        const std::string name = WKE_Copy_Name(path, suffix, n);
        if (WKE_Is_Own_Copy(fileno(source), name.c_str())) {
            copy = name;
            break;
        }
        struct stat st;
        if (lstat(name.c_str(), &st) == 0)
            continue;  // taken by something else: the next name (the create below checks again)
        const WKE_Copy_Result made = WKE_Copy_Open_File_Exclusive(fileno(source), name.c_str());
        if (made == WKE_Copy_Result::copied)
            copy = name;
        else if (made != WKE_Copy_Result::target_exists)
            break;
    }
    const int error = errno;
    std::fclose(source);
    errno = error;
    return copy;
}

int WKE_Copy_File(const char *from, const char *to)
{
    return WKE_Copy_Regular_File(from, to, false) == WKE_Copy_Result::copied ? 0 : 1;
}

int CurOb_Application_Number() { return application_number; }

void Set_CurOb_Application_Number(int number) { application_number = number; }
