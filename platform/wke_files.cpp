#include "platform/wke_files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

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

int WKE_Remove_Tree(const char *path)
{
    if (!path || !*path)
        return 1;
    struct stat st;
    if (lstat(path, &st) != 0)
        return errno == ENOENT ? 0 : 1;
    if (!S_ISDIR(st.st_mode))
        return unlink(path) == 0 ? 0 : 1;
    int result = 0;
    if (DIR *d = opendir(path)) {
        while (dirent *e = readdir(d)) {
            if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
                continue;
            std::string child = std::string(path) + "/" + e->d_name;
            result |= WKE_Remove_Tree(child.c_str());
        }
        closedir(d);
    }
    return rmdir(path) == 0 ? result : 1;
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

namespace {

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
            r->failed = true;
            return 0;
        }
        start = i + 1;
    }
    size_t n = size - start;
    if (n && std::fwrite(buf + start, 1, n, r->raw) != n) {
        r->failed = true;
        return 0;
    }
    return (ssize_t)size;
}

int text_close(void *) { return 0; }

}  // namespace

FILE *WKE_Open_Replacement(WKE_Replacement *r, const char *target, int append, int text)
{
    if (!r || !target || !*target)
        return nullptr;
    r->target = target;
    r->temporary = r->target + ".XXXXXX";
    std::vector<char> name(r->temporary.begin(), r->temporary.end());
    name.push_back('\0');
    int fd = mkstemp(name.data());
    if (fd < 0) {
        r->temporary.clear();
        return nullptr;
    }
    r->temporary = name.data();
    fchmod(fd, 0644);
    r->failed = false;
    r->raw = fdopen(fd, "wb");
    if (!r->raw) {
        close(fd);
        unlink(r->temporary.c_str());
        r->temporary.clear();
        return nullptr;
    }
    if (append) {
        if (FILE *old = std::fopen(target, "rb")) {
            char buf[8192];
            size_t n;
            bool ok = true;
            while (ok && (n = std::fread(buf, 1, sizeof buf, old)) > 0)
                ok = std::fwrite(buf, 1, n, r->raw) == n;
            ok = ok && !std::ferror(old);
            std::fclose(old);
            if (!ok) {
                WKE_Abandon_Replacement(r);
                return nullptr;
            }
        }
    }
    if (text) {
        cookie_io_functions_t io = {nullptr, text_write, nullptr, text_close};
        r->fp = fopencookie(r, "w", io);
        if (!r->fp) {
            WKE_Abandon_Replacement(r);
            return nullptr;
        }
    } else
        r->fp = r->raw;
    return r->fp;
}

int WKE_Commit_Replacement(WKE_Replacement *r)
{
    if (!r || !r->fp || !r->raw)
        return 1;
    bool ok = std::fflush(r->fp) == 0 && !std::ferror(r->fp);
    if (r->fp != r->raw)
        ok = (std::fclose(r->fp) == 0) && ok;
    r->fp = nullptr;
    ok = ok && !r->failed && std::fflush(r->raw) == 0 && !std::ferror(r->raw);
    ok = ok && fsync(fileno(r->raw)) == 0;
    ok = (std::fclose(r->raw) == 0) && ok;
    r->raw = nullptr;
    if (ok)
        ok = std::rename(r->temporary.c_str(), r->target.c_str()) == 0;
    if (!ok)
        unlink(r->temporary.c_str());
    r->temporary.clear();
    return ok ? 0 : 1;
}

void WKE_Abandon_Replacement(WKE_Replacement *r)
{
    if (!r)
        return;
    if (r->fp && r->fp != r->raw)
        std::fclose(r->fp);
    r->fp = nullptr;
    if (r->raw)
        std::fclose(r->raw);
    r->raw = nullptr;
    if (!r->temporary.empty())
        unlink(r->temporary.c_str());
    r->temporary.clear();
}

int CurOb_Application_Number() { return application_number; }

void Set_CurOb_Application_Number(int number) { application_number = number; }
