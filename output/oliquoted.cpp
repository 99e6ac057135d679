#include "output/oliquoted.h"

#include <cctype>
#include <cstring>

namespace {

constexpr int OPEN_QUOTE = 0xAE;
constexpr int CLOSE_QUOTE = 0xAF;

}  // namespace

int Read_Quoted_String(FILE *file, char *text, size_t size)
{
    if (!file || !text || size < 1)
        return 1;
    text[0] = '\0';
    int c = std::fgetc(file);
    while (c != EOF && std::isspace(c))
        c = std::fgetc(file);
    if (c != OPEN_QUOTE) {
        if (c != EOF)
            std::ungetc(c, file);
        return 1;
    }
    size_t kept = 0;
    int count = 0;
    for (c = std::fgetc(file); c != EOF && c != CLOSE_QUOTE; c = std::fgetc(file)) {
        // The field holds QUOTED_STRING_MAX characters; the buffer may hold fewer.
        if (count < QUOTED_STRING_MAX && kept + 1 < size)
            text[kept++] = static_cast<char>(c);
        if (count <= QUOTED_STRING_MAX)
            ++count;
    }
    text[kept] = '\0';
    return c == CLOSE_QUOTE && count > 0 ? 0 : 1;
}

int Write_Quoted_String(FILE *file, const char *text)
{
    if (!file || !text)
        return 1;
    // A closing quote inside would end the text early on reading and put every later string
    // out of step; a reader keeps only QUOTED_STRING_MAX characters. Both are refused unwritten.
    if (std::strchr(text, CLOSE_QUOTE) || std::strlen(text) > (size_t)QUOTED_STRING_MAX)
        return 1;
    return std::fprintf(file, "\xAE%s\xAF\n", text) < 0 ? -1 : 0;
}
