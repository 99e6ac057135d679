#include "support/textroutines.h"

#include "platform/wke_msgbox.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr int Max_Copy = Text_Routine_Buffer_Size - 1;

char trim_buffer[Text_Routine_Buffer_Size];
char pad_buffer[Text_Routine_Buffer_Size];
char to850_buffer[Text_Routine_Buffer_Size];
char toansi_buffer[Text_Routine_Buffer_Size];
char html_buffer[Text_Routine_Buffer_Size];
char acute_buffer[Text_Routine_Buffer_Size];

struct Letter {
    unsigned char ansi;
    unsigned char cp850;
    const char *entity;
};

constexpr Letter letters[] = {
    {0xC4, 0x8E, "Auml"}, {0xD6, 0x99, "Ouml"}, {0xDC, 0x9A, "Uuml"}, {0xE4, 0x84, "auml"},
    {0xF6, 0x94, "ouml"}, {0xFC, 0x81, "uuml"}, {0xDF, 0xE1, "szlig"},
};

// Copies at most 511 characters of text into buffer; returns the copied length.
size_t copy_bounded(char *buffer, const char *text)
{
    size_t n = 0;
    if (text)
        while (n < (size_t)Max_Copy && text[n] != '\0') {
            buffer[n] = text[n];
            ++n;
        }
    buffer[n] = '\0';
    return n;
}

const char *convert_letters(char *buffer, const char *text, bool to_cp850)
{
    const size_t n = copy_bounded(buffer, text);
    for (size_t i = 0; i < n; ++i) {
        const unsigned char c = (unsigned char)buffer[i];
        for (const Letter &l : letters) {
            if (c == (to_cp850 ? l.ansi : l.cp850)) {
                buffer[i] = (char)(to_cp850 ? l.cp850 : l.ansi);
                break;
            }
        }
    }
    return buffer;
}

}  // namespace

const char *Trim_Blanks(const char *text)
{
    const size_t n = copy_bounded(trim_buffer, text);
    size_t end = n;
    while (end > 0 && trim_buffer[end - 1] == ' ')
        trim_buffer[--end] = '\0';
    const char *start = trim_buffer;
    while (*start == ' ')
        ++start;
    return start;
}

char *Read_Text_Line(char *buffer, int size, FILE *file)
{
    if (!buffer || size <= 0 || !file)
        return nullptr;
    if (!std::fgets(buffer, size, file))
        return nullptr;
    size_t n = std::strlen(buffer);
    if (n > 0 && buffer[n - 1] == '\n') {
        buffer[--n] = '\0';
        if (n > 0 && buffer[n - 1] == '\r')
            buffer[--n] = '\0';
    } else if (n > 0 && buffer[n - 1] == '\r') {
        // The buffer filled up between the carriage return and its line feed: both end this
        // line, so that neither a carriage return nor an empty line is handed back for them.
        const int c = std::fgetc(file);
        if (c != '\n' && c != EOF)
            std::ungetc(c, file);
        buffer[--n] = '\0';
    } else if (n + 1 == static_cast<size_t>(size)) {
        // The buffer filled up just before the line end: the line end belongs to this line.
        int c = std::fgetc(file);
        if (c == '\r')
            c = std::fgetc(file);
        if (c != '\n' && c != EOF)
            std::ungetc(c, file);
    }
    return buffer;
}

int Length_without_Trailing_Blanks(const char *text)
{
    if (!text)
        return 0;
    int n = (int)std::strlen(text);
    while (n > 0 && text[n - 1] == ' ')
        --n;
    return n;
}

const char *Pad_with_Blanks(const char *text, int length)
{
    if (length < 0)
        length = 0;
    if (length > Max_Copy)
        length = Max_Copy;
    int n = 0;
    if (text)
        while (n < length && text[n] != '\0') {
            pad_buffer[n] = text[n];
            ++n;
        }
    while (n < length)
        pad_buffer[n++] = ' ';
    pad_buffer[n] = '\0';
    return pad_buffer;
}

int Skip_Blanks(FILE *file)
{
    if (!file)
        return EOF;
    int c;
    do
        c = std::fgetc(file);
    while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
    return c;
}

int Read_Guillemet_String(FILE *file, char *buffer)
{
    if (!file || !buffer)
        return -1;
    const int first = Skip_Blanks(file);
    if (first != 0xAE)
        return -1;
    int n = 0;
    while (n < Guillemet_Buffer_Size - 1) {
        const int c = std::fgetc(file);
        if (c == EOF || c == 0xAF)
            break;
        buffer[n++] = (char)c;
    }
    buffer[n] = '\0';
    return n;
}

void Out_of_Memory_Abort()
{
    WKE_Message_Box(WKE_BOX_ERROR, "Speicher",
                    "Die Aktion erfordert eine Speicherkapazit\x84t, die\n"
                    "vom Rechner zur Zeit nicht zur Verf\x81gung gestellt\n"
                    "wird. Die Sitzung mu\xE1 leider abgebrochen werden.");
    // A stop for want of memory is a failure: the status says so.
    std::exit(2);
}

int Sign_of(double value) { return value >= 0.0 ? 1 : -1; }

int Blanks_to_Question_Marks(char *text)
{
    if (!text)
        return 0;
    int n = 0;
    for (; text[n] != '\0'; ++n)
        if (text[n] == ' ')
            text[n] = '?';
    return n;
}

int Question_Marks_to_Blanks(char *text)
{
    if (!text)
        return 0;
    int n = 0;
    for (; text[n] != '\0'; ++n)
        if (text[n] == '?')
            text[n] = ' ';
    return n;
}

const char *Ansi_to_Cp850(const char *text) { return convert_letters(to850_buffer, text, true); }

const char *Cp850_to_Ansi(const char *text) { return convert_letters(toansi_buffer, text, false); }

const char *Cp850_to_Html(const char *text)
{
    size_t out = 0;
    html_buffer[0] = '\0';
    if (!text)
        return html_buffer;
    // Each step adds at most 7 bytes ("&szlig;"): stopping once past 503 keeps the result
    // within 510 characters.
    for (const char *p = text; *p != '\0' && out <= 503; ++p) {
        const unsigned char c = (unsigned char)*p;
        const Letter *hit = nullptr;
        for (const Letter &l : letters)
            if (c == l.cp850) {
                hit = &l;
                break;
            }
        if (hit) {
            html_buffer[out++] = '&';
            for (const char *e = hit->entity; *e; ++e)
                html_buffer[out++] = *e;
            html_buffer[out++] = ';';
        } else {
            html_buffer[out++] = (char)c;
        }
    }
    html_buffer[out] = '\0';
    return html_buffer;
}

const char *Apostrophes_to_Acute(const char *text)
{
    const size_t n = copy_bounded(acute_buffer, text);
    for (size_t i = 0; i < n; ++i)
        if (acute_buffer[i] == '\'')
            acute_buffer[i] = (char)0xB4;
    return acute_buffer;
}

int Check_File_Name(const char *name, int report)
{
    if (!name || name[0] == '\0') {
        if (report)
            WKE_Message_Box(WKE_BOX_WARNING, "Dateiname", "Der Dateiname ist leer!");
        return 0;
    }
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) {
        if (report)
            WKE_Message_Box(WKE_BOX_WARNING, "Dateiname",
                            "Eine Datei darf weder '.' noch '..' hei\xE1" "en!");
        return 0;
    }
    for (const char *p = name; *p; ++p) {
        const unsigned char c = (unsigned char)*p;
        if (c < 0x20 || c == 0x7F || std::strchr("\\/:*?\"<>|", c)) {
            if (report)
                WKE_Message_Box(WKE_BOX_WARNING, "Dateiname",
                                "Unzul\x84ssige Zeichen (\\/:*?\"<>|) im Dateinamen!");
            return 0;
        }
    }
    return 1;
}
