#include "platform/wke_run_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/wke_files.h"

namespace {

// Whether the folder open at fd holds nothing but "." and "..".
bool Empty_Folder(int fd)
{
    const int copy = openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (copy < 0)
        return false;
    DIR *d = fdopendir(copy);
    if (!d) {
        close(copy);
        return false;
    }
    bool empty = true;
    while (dirent *e = readdir(d))
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
            empty = false;
    closedir(d);
    return empty;
}

// The names in the folder open at fd (without "." and "..").
std::vector<std::string> Entries(int fd)
{
    std::vector<std::string> names;
    const int copy = openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (copy < 0)
        return names;
    DIR *d = fdopendir(copy);
    if (!d) {
        close(copy);
        return names;
    }
    while (dirent *e = readdir(d))
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
            names.push_back(e->d_name);
    closedir(d);
    return names;
}

bool Plain_Name(const char *name)
{
    return name && *name && std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0 && !std::strchr(name, '/');
}

}  // namespace

WKE_Run_Folder::WKE_Run_Folder(const std::string &parent, const std::string &prefix)
{
    parent_ = open(parent.empty() ? "." : parent.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (parent_ < 0)
        return;
    std::string path = parent;
    if (!path.empty() && path.back() != '/')
        path += '/';
    path += prefix + "XXXXXX";
    if (!mkdtemp(&path[0])) {
        const int error = errno;
        close(parent_);
        parent_ = -1;
        errno = error;
        return;
    }
    const std::string name = path.substr(path.rfind('/') + 1);
    // Held at once, relative to the parent held, and kept only when it is what mkdtemp made: the
    // user's own empty folder that no one else may enter (another user's folder is never taken).
    const int fd = openat(parent_, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0 || st.st_uid != geteuid() || (st.st_mode & 077) != 0 ||
        !Empty_Folder(fd)) {
        if (fd >= 0)
            close(fd);
        close(parent_);
        parent_ = -1;
        errno = EEXIST;
        return;
    }
    fd_ = fd;
    path_ = path;
    name_ = name;
    dev_ = st.st_dev;
    ino_ = st.st_ino;
}

WKE_Run_Folder::~WKE_Run_Folder() { Remove(); }

std::string WKE_Run_Folder::File(const char *name) const { return path_ + "/" + (name ? name : ""); }

bool WKE_Run_Folder::Still_Named() const
{
    if (fd_ < 0)
        return false;
    struct stat st;
    return fstatat(parent_, name_.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode) &&
           st.st_dev == dev_ && st.st_ino == ino_;
}

FILE *WKE_Run_Folder::Open_Regular(const char *name) const
{
    if (fd_ < 0 || !Plain_Name(name)) {
        errno = EINVAL;
        return nullptr;
    }
    const int fd = openat(fd_, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid()) {
        close(fd);
        errno = EINVAL;
        return nullptr;
    }
    FILE *f = fdopen(fd, "rb");
    if (!f)
        close(fd);
    return f;
}

int WKE_Run_Folder::Create(const char *name, int flags, mode_t mode) const
{
    if (fd_ < 0 || !Plain_Name(name)) {
        errno = EINVAL;
        return -1;
    }
    return openat(fd_, name, flags | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
}

int WKE_Run_Folder::Rename_To(const std::string &name)
{
    if (fd_ < 0 || !Plain_Name(name.c_str()))
        return EINVAL;
    if (!Still_Named())
        return ESTALE;
    if (renameat(parent_, name_.c_str(), parent_, name.c_str()) != 0)
        return errno;
    // The folder stays: nothing of it is removed when it is let go.
    close(fd_);
    fd_ = -1;
    close(parent_);
    parent_ = -1;
    return 0;
}

void WKE_Run_Folder::Remove()
{
    if (fd_ >= 0) {
        for (const std::string &entry : Entries(fd_))
            (void)WKE_Remove_Tree_At(fd_, entry.c_str());
        if (Still_Named())
            (void)unlinkat(parent_, name_.c_str(), AT_REMOVEDIR);
        close(fd_);
        fd_ = -1;
    }
    if (parent_ >= 0) {
        close(parent_);
        parent_ = -1;
    }
}
