#include "support/vdat.h"

#include "support/realtext.h"

#include "platform/wke_files.h"
#include "platform/wke_lock.h"
#include "support/memory.h"
#include "support/message.h"
#include "support/sortround.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

FILE *input = nullptr;
FILE *output = nullptr;
double version_stack[VDat_Stack_Size];
int depth = 0;

constexpr unsigned char kBlankCode = 0x8C;
constexpr char kEmptyMarker[] = "!\xA7$%&/()=?";
constexpr int kScratchSize = 316;
constexpr int kCommentBuffer = 299;
constexpr int kCommentTextMax = 296;
// The longest version token a reader takes; a writer refuses a version whose text is longer.
constexpr int kVersionTokenMax = 64;
constexpr char kRefusal[] = "Alte Programmversion -> kann Daten nicht lesen!";

bool is_white(int ch) { return ch != EOF && ch < '!'; }

// What the white space before the next token follows, and that white space itself. The writers
// put every token as " token ", a line end behind the last of a line and a comment on a line of
// its own or behind a version; so white space of another form is a damaged byte: a sign or digit
// turned into a blank or a line end, or a blank turned into a byte that joins its token.
enum class After { start, token, comment, blob, anywhere };
After after = After::start;
std::string white_run;
// Where VDat_Tell last stood and what followed there, so that a seek back reads as before.
long told_offset = -1;
After told_after = After::anywhere;

// One or more line ends of one kind (LF, or CR LF) from pos on; pos moves behind them.
bool line_ends(const std::string &run, std::size_t *pos)
{
    const std::string lf = "\n", crlf = "\r\n";
    const std::string &end = run.compare(*pos, 2, crlf) == 0 ? crlf : lf;
    std::size_t count = 0;
    while (run.compare(*pos, end.size(), end) == 0) {
        *pos += end.size();
        ++count;
    }
    return count > 0;
}

// Whether the white space before a token is the writer's: one blank at the start and behind a
// comment, empty lines between; behind a token the blank that closes it and one that opens the
// next, a line end between them or not; behind a blob its line end and the opening blank.
bool white_run_is_the_writers()
{
    const std::string &run = white_run;
    std::size_t pos = 0;
    switch (after) {
    case After::anywhere:
        return true;
    case After::start:
        return run == " ";
    case After::comment:
        line_ends(run, &pos);
        break;
    case After::token:
        if (run.compare(0, 1, " ") != 0)
            return false;
        pos = 1;
        line_ends(run, &pos);
        break;
    case After::blob:
        if (!line_ends(run, &pos))
            return false;
        break;
    }
    return run.size() == pos + 1 && run[pos] == ' ';
}

// Whether the white space before a comment is the writer's: behind a version one or two blanks on
// its line, behind a field its closing blank and the line end; a comment on the line behind
// another comment, a blob or at the start.
bool white_run_before_comment_is_the_writers()
{
    const std::string &run = white_run;
    std::size_t pos = 0;
    switch (after) {
    case After::anywhere:
        return true;
    case After::start:
        return run.empty();
    case After::comment:
        line_ends(run, &pos);
        return pos == run.size();
    case After::blob:
        return line_ends(run, &pos) && pos == run.size();
    case After::token:
        if (run == " " || run == "  ")
            return true;
        pos = 1;
        return run.compare(0, 1, " ") == 0 && line_ends(run, &pos) && pos == run.size();
    }
    return false;
}

// Set when the white space before a comment was not the writer's; the next token is refused.
bool comment_out_of_place = false;

// Skips white space and comments; the first other byte is pushed back.
void skip_white_and_comments()
{
    white_run.clear();
    for (;;) {
        int ch = std::getc(input);
        while (is_white(ch)) {
            white_run.push_back(static_cast<char>(ch));
            ch = std::getc(input);
        }
        if (ch == EOF)
            return;
        if (ch != '#') {
            std::ungetc(ch, input);
            return;
        }
        if (!white_run_before_comment_is_the_writers())
            comment_out_of_place = true;
        char line[kCommentBuffer];
        if (!std::fgets(line, sizeof line, input))
            return;
        after = After::comment;
        white_run.clear();
    }
}

// Skips to the next token; false when the white space before it is not the writer's.
bool skip_to_token()
{
    comment_out_of_place = false;
    skip_white_and_comments();
    const bool ok = !comment_out_of_place && white_run_is_the_writers();
    after = After::token;
    return ok;
}

// One token (bytes from "!" on) of at most max bytes into out. False at the end of the data and
// for a longer token.
bool read_token(std::string *out, int max)
{
    out->clear();
    if (!input)
        return false;
    if (!skip_to_token())
        return false;
    int ch = std::getc(input);
    while (ch != EOF && !is_white(ch)) {
        if (static_cast<int>(out->size()) >= max)
            return false;
        out->push_back(static_cast<char>(ch));
        ch = std::getc(input);
    }
    if (ch != EOF)
        std::ungetc(ch, input);
    return !out->empty();
}

// A number field is its whole token: "12abc" or "1.5.2" is no number, nor is a hexadecimal
// number or "nan" or "inf", which the C conversions would take; neither is a number beyond the
// double or int range. And it is the text the writer gives the value read: " %e " where its seven
// digits read back exactly, else the shortest digits that do. Any other text that reads as a
// number ("1.e0", ".5", "1.5e3", a blank that cut "-1.234567e+03" into "-1.23" and "567e+03") is
// a damaged field, not another value. The token is consumed either way.
bool read_double(double *v)
{
    std::string token;
    if (!read_token(&token, 64) || token.find_first_not_of("+-.0123456789eE") != std::string::npos)
        return false;
    char *end = nullptr;
    const double value = std::strtod(token.c_str(), &end);
    if (end != token.c_str() + token.size() || !std::isfinite(value) ||
        token != Real_Text_Exact_Format(value, "%e"))
        return false;
    *v = value;
    return true;
}

// A version token is written " %lf": digits, a point and digits. Anything shorter is refused: a
// version whose point or first decimal was damaged into white space ("1" or "1." followed by the
// rest of its digits as the next token) would read as an older version, and the fields since the
// lost one would silently take their defaults. A leading minus is kept for the data version -1.
bool read_version(double *v)
{
    std::string token;
    if (!read_token(&token, kVersionTokenMax))
        return false;
    const std::size_t start = token[0] == '-' ? 1 : 0;
    const std::size_t point = token.find('.', start);
    if (point == std::string::npos || point == start || point + 1 == token.size() ||
        token.find_first_not_of("0123456789", start) != point ||
        token.find_first_not_of("0123456789", point + 1) != std::string::npos)
        return false;
    const double value = std::strtod(token.c_str(), nullptr);
    if (!std::isfinite(value))
        return false;
    *v = value;
    return true;
}

bool read_int(int *v)
{
    std::string token;
    if (!read_token(&token, 64) || token.find_first_not_of("+-0123456789") != std::string::npos)
        return false;
    char *end = nullptr;
    errno = 0;
    const long long value = std::strtoll(token.c_str(), &end, 10);
    // The writer's " %d ": no sign before a positive number, no leading zero, no "-0".
    if (end != token.c_str() + token.size() || errno == ERANGE || value < INT_MIN || value > INT_MAX ||
        token != std::to_string(value))
        return false;
    *v = static_cast<int>(value);
    return true;
}

// The default of an i field: def rounded half away from zero. False for a default that is no
// number or rounds beyond the int range: no int stands for it.
bool round_default(double def, int *out)
{
    if (!std::isfinite(def))
        return false;
    const double r = def >= 0 ? std::floor(def + 0.5) : -std::floor(-def + 0.5);
    if (r > static_cast<double>(INT_MAX) || r < static_cast<double>(INT_MIN))
        return false;
    *out = static_cast<int>(r);
    return true;
}

// The text " %lf" gives a version, or false for one no reader would take back: no number, or
// more digits than a version token holds.
bool version_text(double version, char (&text)[kVersionTokenMax + 1])
{
    if (!std::isfinite(version))
        return false;
    const int n = std::snprintf(text, sizeof text, "%lf", version);
    return n > 0 && n <= kVersionTokenMax;
}

void copy_text(char *dest, const char *src, int size)
{
    if (!dest || size < 1)
        return;
    const size_t n = strnlen(src ? src : "", static_cast<size_t>(size - 1));
    if (n)
        std::memcpy(dest, src, n);
    dest[n] = '\0';
}

// Decodes a t token in place: the empty-text marker and a single blank become empty.
void decode_t(char *text)
{
    if (std::strcmp(text, kEmptyMarker) == 0) {
        text[0] = '\0';
        return;
    }
    VDat_Decode_Text(text);
}

int check_write(int result) { return result < 0 ? 1 : 0; }

bool readable_token(const char *text)
{
    if (!text || !*text || *text == '#')
        return false;
    for (const char *p = text; *p; ++p)
        if (static_cast<unsigned char>(*p) < '!')
            return false;
    return true;
}

int push_version(double version)
{
    ++depth;
    version_stack[depth] = version;
    return 0;
}

}  // namespace

int VDat_Read_Data_Version(FILE *stream, double program_version)
{
    input = stream;
    depth = 0;
    version_stack[0] = 0;
    after = After::start;
    told_offset = -1;
    double v;
    if (!read_version(&v))
        return 1;
    version_stack[0] = v;
    if (v == -1)
        return -1;
    // A program version that is no number cannot show the data to be old enough.
    if (v > program_version || std::isnan(program_version)) {
        Put_Message_in_Mode(0, "%s", kRefusal);
        return 2;
    }
    return 0;
}

int VDat_Read_Struct_Version(double program_version)
{
    // The stack holds the data version and at most 19 open structures.
    if (depth >= VDat_Stack_Size - 1)
        return 1;
    double v;
    if (!read_version(&v))
        return 1;
    push_version(v);
    if (v > program_version || std::isnan(program_version)) {
        Put_Message_in_Mode(0, "%s", kRefusal);
        return 2;
    }
    return 0;
}

int VDat_End_Struct()
{
    if (depth > 0)
        --depth;
    return depth;
}

double VDat_Get_Version() { return version_stack[depth]; }

void VDat_Set_Version(double version)
{
    if (std::isfinite(version))
        version_stack[depth] = version;
}

int VDat_Read_Field(void *dest, char type, double since, double def, int size)
{
    if (!dest || std::isnan(since))
        return 1;
    const bool absent = since > version_stack[depth];
    switch (type) {
    case 'c': {
        char *c = static_cast<char *>(dest);
        if (absent) {
            *c = 0;
            return 0;
        }
        if (!input || !skip_to_token())
            return 1;
        const int ch = std::getc(input);
        if (ch == EOF)
            return 1;
        // The writer's " %c ": one byte and white space behind it. A byte lost to white space
        // would take the first byte of the next field and shift every field behind it.
        const int behind = std::getc(input);
        if (behind != EOF) {
            std::ungetc(behind, input);
            if (!is_white(behind))
                return 1;
        }
        *c = static_cast<char>(ch);
        return 0;
    }
    case 'd': {
        double *d = static_cast<double *>(dest);
        if (absent) {
            if (!std::isfinite(def))
                return 1;
            *d = def;
            return 0;
        }
        return read_double(d) ? 0 : 1;
    }
    case 'i': {
        int *i = static_cast<int *>(dest);
        if (absent)
            return round_default(def, i) ? 0 : 1;
        return read_int(i) ? 0 : 1;
    }
    case 's':
    case 't': {
        char *text = static_cast<char *>(dest);
        if (size < 1)
            return 1;
        text[0] = '\0';
        if (absent)
            return 0;
        std::string token;
        if (!read_token(&token, size - 1))
            return 1;
        std::memcpy(text, token.data(), token.size());
        text[token.size()] = '\0';
        if (type == 't')
            decode_t(text);
        return 0;
    }
    default:
        return 1;
    }
}

int VDat_Skip_Field_Since(char type, double since)
{
    char scratch[kScratchSize];
    return VDat_Read_Field(scratch, type, since, 0, sizeof scratch);
}

int VDat_Skip_Field(char type) { return VDat_Skip_Field_Since(type, version_stack[depth]); }

int VDat_Read_Text_Since(char *dest, double since, const char *def, int size)
{
    if (!dest || size < 1)
        return 1;
    if (std::isnan(since)) {
        dest[0] = '\0';
        return 1;
    }
    if (Round_Decimals(version_stack[depth] - since, 2) >= 0) {
        dest[0] = '\0';
        std::string token;
        if (!read_token(&token, size - 1))
            return 1;
        std::memcpy(dest, token.data(), token.size());
        dest[token.size()] = '\0';
        decode_t(dest);
        return 0;
    }
    copy_text(dest, def, size);
    return 0;
}

int VDat_Read_Blob(char **text, double since, const char *def)
{
    if (!text)
        return 1;
    Safe_Free(text);
    if (std::isnan(since))
        return 1;
    if (Round_Decimals(version_stack[depth] - since, 2) < 0) {
        *text = def ? Counted_Strdup(def) : nullptr;
        return 0;
    }
    int length;
    if (!input || !read_int(&length))
        return 1;
    if (length <= 0)
        return 0;
    std::getc(input);  // the blank after the length
    // The block grows with the bytes actually present, so a damaged length can never ask for
    // more memory than the file holds.
    size_t have = 0, capacity = 0;
    char *block = nullptr;
    const size_t want = static_cast<size_t>(length);
    while (have < want) {
        if (have == capacity) {
            capacity = std::min(want, capacity ? capacity * 2 : size_t{4096});
            block = static_cast<char *>(Safe_Realloc(block, capacity + 1, 0));
        }
        const size_t got = std::fread(block + have, 1, capacity - have, input);
        if (got == 0)
            break;
        have += got;
    }
    if (have < want) {
        Safe_Free(&block);
        return 1;
    }
    block[want] = '\0';
    *text = block;
    after = After::blob;
    return 0;
}

int VDat_Read_Line_End()
{
    if (!input || after != After::token)
        return 1;
    if (std::getc(input) != ' ')
        return 1;
    int ch = std::getc(input);
    if (ch == '\r')
        ch = std::getc(input);
    if (ch != '\n')
        return 1;
    // What follows is a new line, as behind a comment.
    after = After::comment;
    return 0;
}

int VDat_Read_Int()
{
    int v;
    return read_int(&v) ? v : 1;
}

int VDat_Read_Int_Since(double since, double def)
{
    if (std::isnan(since))
        return 1;
    if (since > version_stack[depth]) {
        int v;
        return round_default(def, &v) ? v : 1;
    }
    return VDat_Read_Int();
}

int VDat_Decode_Text(char *text)
{
    if (!text)
        return 0;
    int n = 0;
    for (char *p = text; *p; ++p, ++n)
        if (static_cast<unsigned char>(*p) == kBlankCode)
            *p = ' ';
    if (std::strcmp(text, " ") == 0)
        text[0] = '\0';
    return n;
}

long VDat_Tell()
{
    if (!input)
        return -1;
    told_offset = std::ftell(input);
    told_after = after;
    return told_offset;
}

int VDat_Seek(long offset)
{
    if (!input)
        return -1;
    after = offset == told_offset ? told_after : After::anywhere;
    return std::fseek(input, offset, SEEK_SET);
}

FILE *VDat_Input_File() { return input; }

FILE *VDat_Output_File() { return output; }

int VDat_Write_Data_Version(FILE *stream, double version)
{
    output = stream;
    char text[kVersionTokenMax + 1];
    if (!output || !version_text(version, text))
        return 1;
    return check_write(std::fprintf(output, " %s  # Datenversionsnummer\n", text));
}

int VDat_Write_Struct_Version(double version)
{
    char text[kVersionTokenMax + 1];
    if (!output || !version_text(version, text))
        return 1;
    return check_write(std::fprintf(output, " %s # Strukturversionsnummer\n", text));
}

int VDat_Write_Comment(const char *text)
{
    if (!output)
        return 1;
    std::string t(text ? text : "");
    if (t.size() > static_cast<size_t>(kCommentTextMax))
        t.resize(kCommentTextMax);
    for (char &ch : t)
        if (ch == '\n' || ch == '\r')
            ch = ' ';
    return check_write(std::fprintf(output, "# %s\n", t.c_str()));
}

int VDat_Write_Field(const void *value, char type)
{
    if (!output || !value)
        return 1;
    switch (type) {
    case 'c': {
        const unsigned char c = *static_cast<const unsigned char *>(value);
        if (c < '!' || c == '#')
            return 1;
        return check_write(std::fprintf(output, " %c ", c));
    }
    case 'd':
        // " %e" wherever its seven digits read back as the value (the bytes of every file
        // that held it), otherwise the digits that do: a saved value comes back as saved.
        return check_write(std::fprintf(
            output, " %s ", Real_Text_Exact_Format(*static_cast<const double *>(value), "%e").c_str()));
    case 'i':
        return check_write(std::fprintf(output, " %d ", *static_cast<const int *>(value)));
    case 's': {
        const char *text = static_cast<const char *>(value);
        if (!readable_token(text) || std::strlen(text) > static_cast<size_t>(VDat_Text_Max))
            return 1;
        return check_write(std::fprintf(output, " %s ", text));
    }
    case 't': {
        const char *text = static_cast<const char *>(value);
        // A text longer than a field holds is refused, as for 's': cut, it would read back as
        // another text with success.
        if (strnlen(text, VDat_Text_Max + 1) > static_cast<size_t>(VDat_Text_Max))
            return 1;
        std::string coded(text);
        if (coded.empty())
            return check_write(std::fprintf(output, " %s ", kEmptyMarker));
        if (coded[0] == '#')
            return 1;
        // The blank code itself would read back as a blank, and the empty-text marker as the
        // empty text: such a text cannot be stored faithfully and is refused.
        if (coded.find(static_cast<char>(kBlankCode)) != std::string::npos || coded == kEmptyMarker)
            return 1;
        // A text of one blank (or one control byte) is the coded empty text of older files and
        // would read back empty: refused as well.
        if (coded.size() == 1 && static_cast<unsigned char>(coded[0]) < '!')
            return 1;
        for (char &ch : coded) {
            // Control bytes would end the token; they become blanks, and blanks the code byte.
            if (static_cast<unsigned char>(ch) < '!')
                ch = static_cast<char>(kBlankCode);
        }
        return check_write(std::fprintf(output, " %s ", coded.c_str()));
    }
    default:
        return 1;
    }
}

int VDat_Write_Default(char type)
{
    const char c = '*';
    const double d = -1.0;
    const int i = 0;
    switch (type) {
    case 'c':
        return VDat_Write_Field(&c, 'c');
    case 'd':
        return VDat_Write_Field(&d, 'd');
    case 'i':
        return VDat_Write_Field(&i, 'i');
    case 's':
    case 't':
        return VDat_Write_Field("***", type);
    default:
        return 1;
    }
}

int VDat_Write_Newline()
{
    if (!output)
        return -1;
    return std::fprintf(output, "\n");
}

int VDat_Write_Blob(char *const *text)
{
    if (!output)
        return 1;
    const char *t = text ? *text : nullptr;
    const size_t n = t ? std::strlen(t) : 0;
    if (n > static_cast<size_t>(INT_MAX))
        return 1;
    if (std::fprintf(output, " %d ", static_cast<int>(n)) < 0)
        return 1;
    if (n && std::fwrite(t, 1, n, output) != n)
        return 1;
    return std::fputc('\n', output) == EOF ? 1 : 0;
}

int VDat_Code_Text(char *text)
{
    if (!text)
        return 0;
    if (!*text) {
        text[0] = ' ';
        text[1] = '\0';
    }
    int n = 0;
    for (char *p = text; *p; ++p, ++n)
        if (*p == ' ')
            *p = static_cast<char>(kBlankCode);
    return n;
}

int VDat_Write_File(const char *path, int (*write_fn)(FILE *stream))
{
    if (!path || !write_fn)
        return 1;
    // One writer at a time: the lock is held from before write_fn (which may read the file as it
    // stands and write it back changed) to the rename, so that another program's write never lands
    // in between and is lost.
    const WKE_File_Lock lock(WKE_Lock_Path(path));
    if (!lock.held())
        return 1;
    WKE_Replacement r;
    FILE *fp = WKE_Open_Replacement(&r, path, 0, 0);
    if (!fp)
        return 1;
    const int result = write_fn(fp);
    if (output == fp)  // the stream ends here; no later write may reach it
        output = nullptr;
    if (result != 0) {
        WKE_Abandon_Replacement(&r);
        return 1;
    }
    return WKE_Commit_Replacement(&r) == 0 ? 0 : 1;
}

void VDat_Reset()
{
    after = After::start;
    told_offset = -1;
    input = nullptr;
    output = nullptr;
    depth = 0;
    for (double &v : version_stack)
        v = 0;
}
