#include "nad/nadtrace.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

int NAD_Trace = 0;

void NAD_Trace_Reset()
{
    NAD_Trace = 0;
}

namespace {

// Reads one whole line including its "\n" (a CR in front of it is dropped, so files written on
// Windows look the same). False at the end of the stream with nothing read.
bool read_line(FILE *fp, std::string &line)
{
    line.clear();
    int c;
    while ((c = std::getc(fp)) != EOF) {
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            line.push_back('\n');
            return true;
        }
        line.push_back(static_cast<char>(c));
    }
    return !line.empty();
}

bool begins_with(const std::string &line, const char *prefix, std::size_t n)
{
    return line.size() >= n && std::memcmp(line.data(), prefix, n) == 0;
}

}  // namespace

int Seek_NAD_Block_Header(FILE *fp, const char *header, const char *stop_tag, int *version)
{
    if (!fp || !header)
        return NAD_SEEK_EOF;
    fpos_t start;
    if (std::fgetpos(fp, &start) != 0)
        return NAD_SEEK_EOF;
    const std::size_t header_len = std::strlen(header);
    const std::size_t stop_len = stop_tag ? std::strlen(stop_tag) : 0;
    std::string line;
    while (read_line(fp, line)) {
        if (begins_with(line, header, header_len)) {
            if (version) {
                const char *text = line.c_str() + header_len;
                char *end = nullptr;
                errno = 0;
                const long v = std::strtol(text, &end, 10);
                if (end != text && errno == 0 && v >= INT_MIN && v <= INT_MAX)
                    *version = static_cast<int>(v);
            }
            return NAD_SEEK_FOUND;
        }
        if (stop_len > 0 && begins_with(line, stop_tag, stop_len)) {
            std::fsetpos(fp, &start);
            return NAD_SEEK_STOP;
        }
        if (NAD_Trace && line.size() > 1)
            std::printf("***** Spooling *****: %s", line.c_str());
    }
    std::clearerr(fp);
    std::fsetpos(fp, &start);
    return NAD_SEEK_EOF;
}
