#include "support/keyline.h"

#include <cstring>

int Find_Keyword_Line(const char *keyword, FILE *stream, int *number)
{
    if (!keyword || !stream)
        return 0;
    std::rewind(stream);
    const size_t klen = std::strlen(keyword);
    char line[511];
    for (;;) {
        // Read one whole line; keep its first 510 characters.
        size_t n = 0;
        int c;
        bool any = false;
        while ((c = std::fgetc(stream)) != EOF) {
            any = true;
            if (c == '\n')
                break;
            if (n < sizeof line - 1)
                line[n++] = (char)c;
        }
        if (!any)
            return 0;
        if (n > 0 && line[n - 1] == '\r')
            --n;
        line[n] = '\0';
        if (klen <= n && std::memcmp(line, keyword, klen) == 0) {
            if (number) {
                int value;
                if (std::sscanf(line + klen, "%d", &value) == 1)
                    *number = value;
            }
            return 1;
        }
        if (c == EOF)
            return 0;
    }
}
