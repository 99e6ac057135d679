#pragma once
// Temporary streams for the exchange-format tests: a stream holding a given text, and the text
// that a writer put into a stream.

#include <cstdio>
#include <string>

inline FILE *Stream_with(const std::string &text)
{
    FILE *f = std::tmpfile();
    if (f) {
        std::fwrite(text.data(), 1, text.size(), f);
        std::rewind(f);
    }
    return f;
}

inline std::string Stream_text(FILE *f)
{
    std::string text;
    std::rewind(f);
    int c;
    while ((c = std::fgetc(f)) != EOF)
        text.push_back((char)c);
    return text;
}

// The rest of the stream from its current position.
inline std::string Stream_rest(FILE *f)
{
    std::string text;
    int c;
    while ((c = std::fgetc(f)) != EOF)
        text.push_back((char)c);
    return text;
}
