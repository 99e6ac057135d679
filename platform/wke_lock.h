#pragma once
// One writer at a time for a file that is read, changed and written back: an advisory lock
// (flock) on a lock file beside it, held from the read to the rename of the replacement, so that
// a second program (another instance, another program of the environment) that saves the same
// file meanwhile waits, and then reads what the first one wrote. The kernel releases the lock when
// its holder closes it or ends, so a killed program never leaves a lock that holds up a save.

#include <string>

// The lock file of a file: "<path>.lock" beside it.
std::string WKE_Lock_Path(const std::string &path);
// The lock file of a settings file: "<path>.d61lock". The name "<path>.lock" belongs to the
// toolkit's settings class, which makes and removes a lock file (or finds a folder another program
// left) there by rules of its own; this lock never meets it.
std::string WKE_Settings_Lock_Path(const std::string &path);

// What becomes of a lock file when its holder lets go: removed (no file is left beside the one
// it locks), or kept where programs built before the removal take the same lock and would not see
// that their lock file lost its name (the annex sets' values file).
enum class WKE_Lock_File { removed, kept };

// Holds the lock on lock_path (created when missing, never through a symbolic link, and only a
// regular file: a folder or a device at the name gives no lock) for the lifetime of the object,
// waiting while another holds it. The lock file is only opened for reading, so that a lock file
// made by another user of a shared folder locks as well. A lock whose file lost its name while
// this one waited (its holder removed it) is taken anew. held() false when no lock could be
// taken; error() then holds the errno of the step that failed, taken at once (errno holds it too
// right after the construction).
class WKE_File_Lock {
public:
    explicit WKE_File_Lock(const std::string &lock_path, WKE_Lock_File after = WKE_Lock_File::removed);
    ~WKE_File_Lock();
    WKE_File_Lock(const WKE_File_Lock &) = delete;
    WKE_File_Lock &operator=(const WKE_File_Lock &) = delete;
    bool held() const { return fd_ >= 0; }
    int error() const { return error_; }

private:
    void give_up(int error);
    std::string path_;
    WKE_Lock_File after_;
    int fd_ = -1;
    int error_ = 0;
};

// What a message says when the lock of target on lock_path could not be taken, to follow a colon
// (code page 850): where something stands at the lock file's name, which lock file and what stands
// there; otherwise (a read-only folder or disk, no permission to create a file there) the reason
// that would keep the save of target from being written as well (WKE_Write_Error_Text of target).
std::string WKE_Lock_Error_Text(const std::string &target, const std::string &lock_path, int error);
