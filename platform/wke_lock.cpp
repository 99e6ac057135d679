#include "platform/wke_lock.h"

#include "platform/codepage.h"
#include "platform/wke_files.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

std::string WKE_Lock_Path(const std::string &path) { return path + ".lock"; }

std::string WKE_Settings_Lock_Path(const std::string &path) { return path + ".d61lock"; }

namespace {

// Whether the name lock_path still names the file open at fd: a holder that removes its lock file
// on release leaves a waiter the lock of a file without a name, which is no lock at all.
bool still_named(const std::string &lock_path, int fd)
{
    struct stat named, held;
    return lstat(lock_path.c_str(), &named) == 0 && fstat(fd, &held) == 0 && named.st_dev == held.st_dev &&
           named.st_ino == held.st_ino;
}

}  // namespace

WKE_File_Lock::WKE_File_Lock(const std::string &lock_path, WKE_Lock_File after) : path_(lock_path), after_(after)
{
    for (;;) {
        // O_NONBLOCK: a FIFO at the name never holds up the open; it is refused below.
        fd_ = open(lock_path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0666);
        if (fd_ < 0) {
            error_ = errno;
            return;
        }
        struct stat st;
        if (fstat(fd_, &st) != 0) {
            give_up(errno);
            return;
        }
        if (!S_ISREG(st.st_mode)) {
            give_up(EINVAL);
            return;
        }
        while (flock(fd_, LOCK_EX) != 0)
            if (errno != EINTR) {
                give_up(errno);
                return;
            }
        if (still_named(lock_path, fd_))
            return;
        close(fd_);  // the holder before removed it meanwhile: the lock is taken anew
    }
}

void WKE_File_Lock::give_up(int error)
{
    close(fd_);
    fd_ = -1;
    error_ = error;
    errno = error;
}

WKE_File_Lock::~WKE_File_Lock()
{
    if (fd_ < 0)
        return;
    // Removed while it is still held, so that a waiter finds its file without a name and takes
    // the lock anew.
    if (after_ == WKE_Lock_File::removed)
        unlink(path_.c_str());
    close(fd_);
}

std::string WKE_Lock_Error_Text(const std::string &target, const std::string &lock, int error)
{
    struct stat st;
    if (lstat(lock.c_str(), &st) != 0)
        return WKE_Write_Error_Text(target.c_str(), error);
    return "ihre Sperrdatei \"" + Codepage_Encode_Path(lock.c_str()) + "\" kann nicht angelegt werden (" +
           WKE_Write_Error_Text(lock.c_str(), error) + ")";
}
