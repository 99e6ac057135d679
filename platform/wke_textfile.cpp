#include "platform/wke_textfile.h"

#include "platform/wke_files.h"

#include <cstring>
#include <sys/types.h>

namespace {

struct TextFile {
    FILE *disk;
};

ssize_t Text_Write(void *cookie, const char *data, size_t size)
{
    FILE *disk = static_cast<TextFile *>(cookie)->disk;
    size_t start = 0;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] != '\n')
            continue;
        if (i > start && std::fwrite(data + start, 1, i - start, disk) != i - start)
            return -1;
        if (std::fwrite("\r\n", 1, 2, disk) != 2)
            return -1;
        start = i + 1;
    }
    if (size > start && std::fwrite(data + start, 1, size - start, disk) != size - start)
        return -1;
    return static_cast<ssize_t>(size);
}

ssize_t Text_Read(void *cookie, char *data, size_t size)
{
    return static_cast<ssize_t>(std::fread(data, 1, size, static_cast<TextFile *>(cookie)->disk));
}

int Text_Close(void *cookie)
{
    TextFile *file = static_cast<TextFile *>(cookie);
    int result = std::fclose(file->disk);
    delete file;
    return result;
}

}  // namespace

FILE *WKEOpenTextFile(const char *path, const char *mode)
{
    if (!path || !mode)
        return nullptr;
    bool writing = std::strpbrk(mode, "wa+") != nullptr;
    // A reader opens only a regular file, by the walk that follows no link of another user and
    // opens the very file it judged (wke_walk).
    if (!writing)
        return WKE_Open_Regular(path);
    if (std::strchr(mode, 'b'))
        return std::fopen(path, mode);
    FILE *disk = std::fopen(path, mode);
    if (!disk)
        return nullptr;
    cookie_io_functions_t functions{};
    functions.read = Text_Read;
    functions.write = Text_Write;
    functions.close = Text_Close;
    TextFile *cookie = new TextFile{disk};
    FILE *stream = fopencookie(cookie, mode, functions);
    if (!stream) {
        std::fclose(disk);
        delete cookie;
    }
    return stream;
}
