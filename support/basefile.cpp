#include "support/basefile.h"

#include "platform/wke_copy.h"
#include "platform/wke_env.h"
#include "platform/wke_files.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

char base_path[kBase_Name_Max + 1];
int base_path_length = 0;
char base_dir[kBase_Name_Max + 1];
char joined_static[kBase_Name_Max + 1];

struct Temp_File_Slot {
    FILE *stream;
    char name[kBase_Name_Max + 1];
};
constexpr int kTemp_Slots = 5;
Temp_File_Slot Temp_File_Table[kTemp_Slots];

void copy_bounded(char *dst, const char *src, size_t size)
{
    const size_t n = strnlen(src, size - 1);
    std::memcpy(dst, src, n);
    dst[n] = '\0';
}

// The joined name, or false when it is longer than 260 characters.
bool join(const char *name, std::string *out)
{
    *out = base_path;
    if (name)
        *out += name;
    return out->size() <= static_cast<size_t>(kBase_Name_Max);
}

// Index of the first character of the name part: after the last separator, else after the
// first colon, else 0.
size_t name_part_start(const std::string &path)
{
    const size_t sep = path.find_last_of("/\\");
    if (sep != std::string::npos)
        return sep + 1;
    const size_t colon = path.find(':');
    if (colon != std::string::npos)
        return colon + 1;
    return 0;
}

// A new empty file in TEMP; its name into dst (size bytes). False when none could be made.
bool create_temp_file(char *dst, size_t size, int *fd_out)
{
    const char *dir = WKEGetEnv("TEMP");
    std::string pattern = std::string(dir && *dir ? dir : "/tmp") + "/WKE_XXXXXX";
    if (pattern.size() >= size)
        return false;
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    const int fd = mkstemp(buf.data());
    if (fd < 0)
        return false;
    copy_bounded(dst, buf.data(), size);
    *fd_out = fd;
    return true;
}

// The longest line the number readers take; a longer one is read to its end and refused.
constexpr size_t kNumber_Line_Max = size_t(1) << 20;

enum class Line_Read { None, Read, Too_Long };

// One whole line, without its line end, so that the next call starts on the next line.
Line_Read read_line(FILE *file, std::string *line)
{
    line->clear();
    if (!file)
        return Line_Read::None;
    int c = std::fgetc(file);
    if (c == EOF)
        return Line_Read::None;
    bool too_long = false;
    for (; c != EOF && c != '\n'; c = std::fgetc(file)) {
        if (line->size() < kNumber_Line_Max)
            line->push_back(static_cast<char>(c));
        else
            too_long = true;
    }
    return too_long ? Line_Read::Too_Long : Line_Read::Read;
}

// Parses up to n values of the line with scan, which reads one number at p and returns where
// it ended (p when there is none). A token that is no number ends the values; one that starts
// with a number and goes on with something else ("2,5") gives that number and ends them too.
// The rest become 0.
template <class T, class Scan>
void parse_line(const char *line, T *values, int n, Scan scan)
{
    const char *p = line;
    int i = 0;
    while (i < n) {
        while (*p && static_cast<unsigned char>(*p) <= ' ')
            ++p;
        T v{};
        const char *end = *p ? scan(p, &v) : p;
        if (end == p)
            break;
        values[i++] = v;
        if (*end && static_cast<unsigned char>(*end) > ' ')
            break;
        p = end;
    }
    for (; i < n; ++i)
        values[i] = T{};
}

const char *scan_double(const char *p, double *v)
{
    char *end = nullptr;
    *v = std::strtod(p, &end);
    return end;
}

// An int in the forms of "%i"; a number beyond the int range is none.
const char *scan_int(const char *p, int *v)
{
    char *end = nullptr;
    errno = 0;
    const long long x = std::strtoll(p, &end, 0);
    if (end == p || errno == ERANGE || x < INT_MIN || x > INT_MAX)
        return p;
    *v = static_cast<int>(x);
    return end;
}

template <class T, class Scan>
int read_numbers_line(FILE *file, T *values, int n, Scan scan)
{
    std::string line;
    const Line_Read got = read_line(file, &line);
    if (got != Line_Read::Read) {
        for (int i = 0; values && i < n; ++i)
            values[i] = T{};
        return 0;
    }
    if (n < 1 || !values)
        return 1;
    parse_line(line.c_str(), values, n, scan);
    return 1;
}

}  // namespace

const char *Set_Base_Path(const char *path)
{
    copy_bounded(base_path, path ? path : "", sizeof base_path);
    base_path_length = static_cast<int>(std::strlen(base_path));
    const std::string p = base_path;
    const size_t sep = p.find_last_of("/\\");
    const size_t colon = p.find(':');
    if (sep != std::string::npos)
        copy_bounded(base_dir, p.substr(0, sep).c_str(), sizeof base_dir);
    else if (colon != std::string::npos)
        copy_bounded(base_dir, p.substr(0, colon + 1).c_str(), sizeof base_dir);
    else {
        char cwd[PATH_MAX];
        copy_bounded(base_dir, getcwd(cwd, sizeof cwd) ? cwd : "", sizeof base_dir);
    }
    return base_path;
}

const char *Get_Base_Path() { return base_path; }

const char *Get_Base_Dir() { return base_dir; }

char *Make_Base_Name(char *dst, const char *name, int size)
{
    if (!dst || size < 1)
        return nullptr;
    std::string joined = base_path;
    if (name)
        joined += name;
    copy_bounded(dst, joined.c_str(), static_cast<size_t>(size));
    return joined.size() <= static_cast<size_t>(size - 1) ? dst : nullptr;
}

const char *Base_Name_Static(const char *name)
{
    std::string joined;
    if (!join(name, &joined))
        return nullptr;
    copy_bounded(joined_static, joined.c_str(), sizeof joined_static);
    return joined_static;
}

FILE *Open_Base_File(const char *name, const char *mode)
{
    std::string joined;
    if (!mode || !join(name, &joined))
        return nullptr;
    // A reader opens only a regular file, by the walk that follows no link of another user.
    if (!std::strpbrk(mode, "wa+"))
        return WKE_Open_Regular(joined.c_str());
    return std::fopen(joined.c_str(), mode);
}

int Base_File_Exists(const char *name)
{
    std::string joined;
    if (!join(name, &joined))
        return 0;
    return access(joined.c_str(), F_OK) == 0 ? 1 : 0;
}

int Remove_Base_File(const char *name)
{
    std::string joined;
    if (!join(name, &joined))
        return 1;
    return std::remove(joined.c_str()) == 0 ? 0 : 1;
}

int Copy_Base_File(const char *source, const char *target, int flag)
{
    std::string s, t;
    if (!join(source, &s) || !join(target, &t))
        return 0;
    return WKECopyFile(s.c_str(), t.c_str(), flag) != 0 ? 1 : 0;
}

int Rename_Base_File(const char *old_name, const char *new_name)
{
    std::string o, n;
    if (!join(old_name, &o) || !join(new_name, &n))
        return 0;
    return std::rename(o.c_str(), n.c_str()) == 0 ? 1 : 0;
}

int Remove_Base_Files(const char *pattern)
{
    std::string joined;
    if (!join(pattern, &joined))
        return -1;
    const size_t start = name_part_start(joined);
    const std::string dir_part = joined.substr(0, start);
    const std::string name_part = joined.substr(start);
    std::string dir = dir_part;
    if (dir.empty())
        dir = ".";
    else if (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\'))
        dir.pop_back();
    // Each name is removed in the folder opened once, without following a link: a link at a
    // matching name is removed itself, never the file it points to (in a shared folder another
    // user may have put it there), and a folder is never removed.
    const int dir_fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir_fd < 0)
        return 0;
    int count = 0;
    for (const std::string &found : WKE_List_Files(dir.c_str(), name_part.c_str())) {
        if ((dir_part + found).size() > static_cast<size_t>(kBase_Name_Max))
            continue;
        struct stat st;
        if (fstatat(dir_fd, found.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(st.st_mode))
            continue;
        unlinkat(dir_fd, found.c_str(), 0);
        ++count;
    }
    close(dir_fd);
    return count;
}

char *Make_Temp_Name(char *dst)
{
    if (!dst)
        return nullptr;
    int fd = -1;
    if (!create_temp_file(dst, kBase_Name_Max + 1, &fd)) {
        dst[0] = '\0';
        return nullptr;
    }
    close(fd);
    return dst;
}

FILE *Open_Temp_File(const char *mode)
{
    if (!mode)
        return nullptr;
    for (Temp_File_Slot &slot : Temp_File_Table) {
        if (slot.stream)
            continue;
        int fd = -1;
        if (!create_temp_file(slot.name, sizeof slot.name, &fd))
            return nullptr;
        slot.stream = fdopen(fd, mode);
        if (!slot.stream) {
            close(fd);
            unlink(slot.name);
            slot.name[0] = '\0';
        }
        return slot.stream;
    }
    return nullptr;
}

int Close_Temp_File(FILE *stream)
{
    if (!stream)
        return 0;
    for (Temp_File_Slot &slot : Temp_File_Table) {
        if (slot.stream != stream)
            continue;
        const int closed = std::fclose(stream) == 0 ? 1 : 0;
        slot.stream = nullptr;
        unlink(slot.name);
        slot.name[0] = '\0';
        return closed;
    }
    return 0;
}

int Read_Doubles_Line(FILE *file, double *values, int n)
{
    return read_numbers_line(file, values, n, scan_double);
}

int Read_Ints_Line(FILE *file, int *values, int n)
{
    return read_numbers_line(file, values, n, scan_int);
}

int Scan_Doubles(FILE *stream, double *values, int n)
{
    if (!stream || !values || n < 1)
        return 0;
    int read = 0;
    while (read < n && std::fscanf(stream, " %lf", &values[read]) == 1)
        ++read;
    for (int i = read; i < n; ++i)
        values[i] = 0;
    return read;
}

int Scan_Ints(FILE *stream, int *values, int n)
{
    if (!stream || !values || n < 1)
        return 0;
    int read = 0;
    while (read < n && std::fscanf(stream, " %i", &values[read]) == 1)
        ++read;
    for (int i = read; i < n; ++i)
        values[i] = 0;
    return read;
}

void Base_File_Reset()
{
    for (Temp_File_Slot &slot : Temp_File_Table) {
        if (slot.stream) {
            std::fclose(slot.stream);
            unlink(slot.name);
        }
        slot.stream = nullptr;
        slot.name[0] = '\0';
    }
    base_path[0] = '\0';
    base_path_length = 0;
    base_dir[0] = '\0';
    joined_static[0] = '\0';
}
