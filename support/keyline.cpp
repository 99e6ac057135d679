#include "support/keyline.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// A "%d" number at the start of text (blanks before it skipped); false when there is none or it
// lies beyond the int range.
bool Read_Int_After(const char *text, int *value)
{
    char *end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text, &end, 10);
    if (end == text || errno == ERANGE || v < INT_MIN || v > INT_MAX)
        return false;
    *value = static_cast<int>(v);
    return true;
}

}  // namespace

int Find_Keyword_Line(const char *keyword, FILE *stream, int *number)
{
    if (!keyword || !stream)
        return 0;
    std::rewind(stream);
    const size_t klen = std::strlen(keyword);
    std::string line;
    for (;;) {
        // One whole line, of any length.
        line.clear();
        int c;
        bool any = false;
        while ((c = std::fgetc(stream)) != EOF) {
            any = true;
            if (c == '\n')
                break;
            line.push_back(static_cast<char>(c));
        }
        if (!any)
            return 0;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.compare(0, klen, keyword) == 0 && klen <= line.size()) {
            int value;
            if (number && Read_Int_After(line.c_str() + klen, &value))
                *number = value;
            return 1;
        }
        if (c == EOF)
            return 0;
    }
}
