#pragma once
// File-system and current-object services of the desktop environment, provided on Linux by this
// layer: directory scans, directory creation, removal, case-insensitive name lookup, replacing a
// file through a temporary file beside it, and the running program's application number.

#include <cstdio>
#include <string>
#include <sys/types.h>
#include <vector>

// Names of the subdirectories of dir (without "." and ".."), sorted; empty when dir cannot be read.
std::vector<std::string> WKE_List_Subdirectories(const char *dir);

// Names of the regular files of dir matching pattern ('*' any run, '?' one character), compared
// without regard to case, sorted; empty when dir cannot be read.
std::vector<std::string> WKE_List_Files(const char *dir, const char *pattern);

// 1 when path names an existing directory, else 0.
int WKE_Directory_Exists(const char *path);

// Creates the directory (its parent must exist). 0 on success or when it exists already.
int WKE_Make_Directory(const char *path);

// Removes a file (WKERemoveFile); 0 on success.
int WKERemoveFile(const char *path);

// Removes a directory and everything below it; 0 on success or when it does not exist. Never
// follows a link: each folder is opened without following one (O_NOFOLLOW) and emptied through
// its own descriptor, every name removed relative to the folder that holds it (a link is removed
// itself, never what it points to), so that another user who swaps a folder for a link meanwhile
// sends no removal into any other folder.
int WKE_Remove_Tree(const char *path);
// The same for the entry name of the folder open at folder (a descriptor the caller holds): the
// name is removed relative to that folder, never looked up by a path again.
int WKE_Remove_Tree_At(int folder, const char *name);

// Renames from over to (replacing to); 0 on success.
int WKE_Rename(const char *from, const char *to);

// dir + "/" + name, where name is looked up in dir without regard to case when no entry of
// exactly that name exists (the first match in sorted order); unchanged name when none matches.
std::string WKE_Path_CI(const std::string &dir, const std::string &name);

// Opens path for reading in binary mode, but only when it is a regular file (directly or through
// symbolic links): a FIFO, a device or a folder gives null at once, without blocking and without
// an endless stream. Every reader of a data file opens it through here. The path is walked one
// component at a time, each opened without following a link; a link is followed only when it
// belongs to the running user or to root (see WKE_Foreign_Link), judged by the very step that
// opens it, and the file opened is the one judged even where another user swaps the name
// meanwhile. A link that is not followed gives null with errno EPERM.
FILE *WKE_Open_Regular(const char *path);

// Why WKE_Open_Regular_Checked opened nothing.
struct WKE_Refusal {
    int error = 0;       // errno: ENOENT, EACCES, EPERM (a link not followed), EINVAL (no regular file), ...
    mode_t kind = 0;     // what stands at the name when it is no regular file (S_IFDIR, S_IFIFO, S_IFSOCK, ...)
    std::string link;    // the link that was not followed, as the path reaches it (EPERM)
    uid_t link_owner = 0;
};
// WKE_Open_Regular, telling why it opened nothing (why may be null).
FILE *WKE_Open_Regular_Checked(const char *path, WKE_Refusal *why);

// The whole content of path when it is a regular file (WKE_Open_Regular) of at most limit bytes:
// only the bytes it held at the open are read, so a file that grows while it is read cannot make
// the read endless. 0 on success; -1 with errno ENOENT, EACCES, ... when it cannot be opened,
// EINVAL when it is no regular file, EFBIG when it is larger than limit, EIO on a read error
// (bytes is empty then).
int WKE_Read_Regular_File(const char *path, size_t limit, std::string *bytes);

// In a folder that other users may write (a group share, the sticky temporary folder), a symbolic
// link of another user can send a file the program reads, copies or writes to any file of the
// running user. A link is followed only when it belongs to the running user or to root, whoever
// owns the folder holding it (the folder's owner is no exception: in a group share that owner is
// just another user). Returns the first link on the way along path (each component, then each
// link's target) that breaks the rule, empty when none does. The file services judge and open in
// one step; this is for telling the user.
std::string WKE_Foreign_Link(const char *path);
// What a message says of such a link, to follow a colon (code page 850): which link, whose, and why
// it is not followed.
std::string WKE_Refused_Link_Text(const std::string &link, uid_t owner);
// WKE_Refused_Link_Text of the link WKE_Foreign_Link finds on the way along path; empty when none.
std::string WKE_Foreign_Link_Text(const char *path);

// A save never writes through a link, even the user's own, in a folder that other users may
// write (and may move names in): there another user can move a link of the user onto the name
// that is saved. Links are followed for writing only in a folder that only the user (or root)
// may write, or in a sticky folder of the user or root (wke_walk::Folder_Keeps_Own_Links).
// Returns the first link on the way along path that a save does not follow for that reason,
// empty when none (a link of another user is WKE_Foreign_Link's).
std::string WKE_Shared_Folder_Link(const char *path);
// What a message says of that link, to follow a colon (code page 850); empty when there is none.
std::string WKE_Shared_Folder_Link_Text(const char *path);

// Writing a file so that a failure never destroys the old one (every writer of user data goes
// through here): the data go to a new temporary file beside the target; every write, the flush,
// the fsync and the close are checked, and only when all of them succeeded is the temporary file
// renamed over the target. On any failure the temporary file is removed and the target stays as
// it was.
//   - The new file keeps the permission bits (and, where allowed, the owner and group), the ACL
//     and the extended attributes of the file it replaces; a new file gets the usual 0666 less
//     the umask. When the owning group cannot be kept, the group's bits are dropped rather than
//     handed to another group. An ACL or extended attribute that cannot be carried over fails the
//     open (errno ENOTSUP or the system's error) instead of silently dropping it.
//   - With source_fd set before the open (a copy), the new file gets no permission bit that the
//     source lacks and the source's ACL (none where it had none); its group's bits only where its
//     group is the source's (a new copy takes the source's group where the user may, not that of a
//     setgid folder), its owner's only where the owner is the source's or the running user: the
//     copy is never readable by anyone who could not read the source.
//   - A target that is a symbolic link is written through: the link stays, the file it points to
//     (at the end of the chain, in its own folder) is replaced. A link another user planted
//     (WKE_Foreign_Link) is not followed, nor is any link, the user's own too, that stands in a
//     folder other users may write (WKE_Shared_Folder_Link): the open fails with errno EPERM. The target is judged
//     and its folder opened in one walk (WKE_Open_Regular); the temporary file is created and
//     renamed in the folder whose descriptor that walk holds, so that a name swapped meanwhile
//     never sends the new file elsewhere.
//   - A folder's default ACL, which a new file takes at its create, never stays on a file that
//     replaces or copies another: it keeps that file's ACL, and where that had none, none.
//   - An existing target that is a device or a socket, or a FIFO that is not at a fixed name
//     replaced as a link is (see replace_links), is refused (errno EINVAL): the rename would put
//     a file in the place of a device node such as /dev/null.
//   - Hard links are not preserved: the rename gives the target's name a new file, and every
//     other name of the old file keeps the old content.
//   - Temporary files are named "<target>.d61tmp.XXXXXX", the target's name cut where the whole
//     would be longer than a name can be. Such files of the same target that are
//     older than the running program (left by a save that was killed) are removed when the
//     target is next saved.
//   - A write-protected target (WKE_Write_Protected) is not replaced: the rename would need only
//     the folder's permission and would silently undo the protection the user gave the file.
//     The open fails with errno EACCES.
//   - On a failure errno holds the error of the first step that failed (EFBIG, ENOSPC, ...), so
//     that WKE_Write_Error_Text can tell the user why.
//   - With replace_links set before the open, a symbolic link at the target's name is not
//     followed: the new file takes the name and the link is gone (for the files of fixed names
//     that the program writes for itself, such as the report's list, where a link at the name
//     would send the program's output into another file).
//   - With keep_existing set before the open, the temporary file takes the target's name only
//     while nothing of that name exists: the open fails with errno EEXIST where something stands
//     there (the new file never takes its owner or permissions), and one that appears while the
//     data are written is never replaced (the commit fails with errno EEXIST).
struct WKE_Replacement {
    WKE_Replacement() = default;
    ~WKE_Replacement();
    WKE_Replacement(const WKE_Replacement &) = delete;
    WKE_Replacement &operator=(const WKE_Replacement &) = delete;
    bool replace_links = false;
    bool keep_existing = false;
    bool readable = false;  // set before the open: the temporary file is opened for reading too
    int source_fd = -1;     // set before the open by a copy: the file copied
    FILE *fp = nullptr;   // the stream the caller writes to
    FILE *raw = nullptr;  // the temporary file below it
    bool failed = false;  // a write of the text-mode layer failed
    bool finished = false;  // written and synced (WKE_Finish_Replacement), not yet renamed
    int error = 0;        // errno of the first failed step
    std::string target;     // the file that is replaced (symbolic links followed)
    std::string temporary;
    int folder = -1;              // the folder the open judged, where the temporary file is renamed
    std::string name, temporary_name;  // the target's and the temporary file's names in it
};
// Opens the temporary file; append copies the target's present content first. With text non-zero
// the stream writes each line end as CR LF (the text mode of the environment's files), otherwise
// every byte as given. Returns the stream or null (nothing is left behind then).
FILE *WKE_Open_Replacement(WKE_Replacement *r, const char *target, int append, int text);
// Flushes, syncs and closes the stream and renames the temporary file over the target (a
// replacement finished before by WKE_Finish_Replacement is only renamed). 0 on success; on any
// failure (a write, the flush, fsync, close or rename) the temporary file is removed, the target
// stays as it was, and the result is non-zero.
int WKE_Commit_Replacement(WKE_Replacement *r);
// The first half of the commit, for a file that must take its place together with another: flushes,
// syncs and closes the temporary file (every step checked) without renaming it, so that every
// failure of the writing is known before anything is replaced. The next WKE_Commit_Replacement
// only renames it; WKE_Abandon_Replacement removes it. 0 on success; on a failure the temporary
// file is removed, errno says why, and the result is non-zero.
int WKE_Finish_Replacement(WKE_Replacement *r);
// Closes and removes the temporary file without touching the target.
void WKE_Abandon_Replacement(WKE_Replacement *r);
// A replacement for a writer that hands its open file to a caller: the stream writes the
// temporary file and std::fclose commits it (every write, the flush, fsync and the rename
// checked). fclose gives 0 when the new file took the target's name, EOF when anything failed:
// the target then stays as it was and errno says why. With text non-zero each line end is
// written as CR LF; with readable the stream also reads back what was written and can seek
// (binary only). A symbolic link at the target's name is replaced, not followed (the callers
// write files of their own). Null when the temporary file cannot be made (errno set).
FILE *WKE_Open_Replacement_Stream(const char *target, int text, int readable);
// Writes size bytes as the new content of target through a replacement; 0 on success.
int WKE_Write_File(const char *target, const void *data, size_t size);

// 1 when path (symbolic links followed) is an existing file whose permission bits give the running
// user no write permission, as "ls -l" shows them: the owner's write bit for its owner, the
// group's for a member of its group, the others' for everyone else. The superuser, for whom the
// system checks no bits at all, is judged by the owner's bit, so that a file the user made read
// only (mode 0444) stays protected when the program runs as root.
int WKE_Write_Protected(const char *path);

// Why a file could not be written, in German (code page 850), without a capital at the start or
// a full stop at the end, to follow "... konnte nicht gespeichert werden: ": from errno of the
// failed write, and from the state of path (a link of another user, a write-protected file, a
// folder, a device, a FIFO or a socket in its place).
std::string WKE_Write_Error_Text(const char *path, int error);

// The file copy every copy routine shares. Only a regular file (directly or through links) is
// copied, and only the bytes it held when the copy began (a file that grows while it is read
// cannot make the copy endless). A copy onto the source itself (the same name, another spelling,
// a symbolic or hard link) is refused and writes nothing: it would make no copy. The copy goes
// through a replacement, so a failed copy leaves an existing target as it was; a write-protected
// target is refused as every replacement is. The copy never has a permission bit its source
// lacks, and a new copy takes the source's ACL; a source reached through a link of another user
// (WKE_Foreign_Link) is not copied (no_source, errno EPERM).
enum class WKE_Copy_Result {
    copied,
    same_file,       // source and target are one file: nothing written
    no_source,       // no regular file that can be read
    target_exists,   // refused since keep_existing was given
    failed,          // the target could not be written (errno says why)
};
WKE_Copy_Result WKE_Copy_Regular_File(const char *from, const char *to, bool keep_existing);

// A copy kept beside a file in a folder other users may write. WKE_Copy_Open_File_Exclusive
// creates the copy of the open regular file source_fd (the bytes it holds when the copy begins,
// from its start) under the name to, exclusively: the copy takes the name only where nothing
// stands there until the moment it does (never through a link at the name; a temporary file
// created with O_EXCL, renamed without replacing), so that a copy reported as made is one the user
// made. target_exists when the name is taken (try another), copied, failed or no_source.
// Permissions and ACL as WKE_Copy_Regular_File's.
WKE_Copy_Result WKE_Copy_Open_File_Exclusive(int source_fd, const char *to);
// Whether name holds a copy of the open regular file source_fd that the user may count as kept:
// a regular file at the name itself (no link followed there), owned by the running user, not the
// source itself (a hard link), holding the same bytes; judged through the one descriptor that
// then reads the bytes. Another user's file never counts, whatever it holds.
bool WKE_Is_Own_Copy(int source_fd, const char *name);

// The n-th name a copy of path may take beside it: "<path><suffix>", then "<path><suffix>2" ...
std::string WKE_Copy_Name(const std::string &path, const char *suffix, int n);
// Keeps a copy of the regular file path beside it under the first of the names 1 .. names that
// is free or holds the user's own copy of these bytes already (WKE_Is_Own_Copy); a copy counts
// only where it was created here exclusively (WKE_Copy_Open_File_Exclusive): a name something
// took meanwhile leads on to the next. The name of the copy, or empty (errno says why) when none
// could be made or every name is taken.
std::string WKE_Keep_Copy(const std::string &path, const char *suffix, int names);

// Copies the regular file from to the file to (through WKE_Copy_Regular_File); 0 on success.
int WKE_Copy_File(const char *from, const char *to);

// The suffix of the temporary files, without the six random characters.
extern const char WKE_TEMPORARY_SUFFIX[];

// The environment's number of the running program (0 when none). This program is number 61;
// tests set other values.
int CurOb_Application_Number();
void Set_CurOb_Application_Number(int number);
