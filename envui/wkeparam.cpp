// Text blocks, parameter headers and parameter blocks of the exchange text.

#include "envui/wkeparam.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "envui/file_numbers.h"
#include "support/memory.h"
#include "support/realtext.h"
#include "support/textroutines.h"

namespace {

constexpr int OPEN_QUOTE = 0xAE;
constexpr int CLOSE_QUOTE = 0xAF;
constexpr int TXB_CHUNK = 100;
constexpr int TXB_MAX_CHUNKS = 100000;
constexpr int NAME_BUFFER = 200;
constexpr int PARAM_TEXT_BUFFER = 100;

// The one empty text handed out for missing entries; callers never change or release it.
const char DEFAULT_TEXT[1] = "";

void *Param_Realloc(void *p, size_t n) { return Mem_Realloc("wkeparam", __LINE__, "null", p, n); }
void Param_Free(void *p)
{
    if (p)
        Mem_Free("wkeparam", __LINE__, "null", p);
}
char *Param_Strdup(const char *s) { return Mem_Strdup("wkeparam", __LINE__, "null", s); }

// A text between guillemets in the line already begun: blanks and tabs before it, its closing
// guillemet before the line's end. False (and the empty text) when the text is not there whole.
bool Read_Quoted_In_Line(FILE *file, char *buffer, int size)
{
    buffer[0] = '\0';
    int c = std::fgetc(file);
    while (c == ' ' || c == '\t')
        c = std::fgetc(file);
    if (c != OPEN_QUOTE)
        return false;
    int n = 0;
    while ((c = std::fgetc(file)) != CLOSE_QUOTE) {
        if (c == EOF || c == '\n' || c == '\r') {
            buffer[0] = '\0';
            return false;
        }
        if (n < size - 1)
            buffer[n++] = (char)c;
    }
    buffer[n] = '\0';
    return true;
}

// Whether the line ends here, right after its last field (LF, CR or the end of the file; the
// line end stays in the stream): the writer puts no blank behind it.
bool Line_Ends_Here(FILE *file)
{
    const int c = std::fgetc(file);
    if (c != EOF)
        std::ungetc(c, file);
    return c == '\n' || c == '\r' || c == EOF;
}

enum Line_End_Kind { no_line_end, lf, cr_lf, cr };

// The kind of the line end at the stream's place, read; no_line_end (nothing read) where none is.
Line_End_Kind Take_Line_End(FILE *file)
{
    const int c = std::fgetc(file);
    if (c == '\n')
        return lf;
    if (c != '\r') {
        if (c != EOF)
            std::ungetc(c, file);
        return no_line_end;
    }
    const int next = std::fgetc(file);
    if (next == '\n')
        return cr_lf;
    if (next != EOF)
        std::ungetc(next, file);
    return cr;
}

// A line end of a block, of the same kind as the block's earlier ones (*kind, no_line_end before
// the first): a file's lines end alike, so a digit turned CR before an LF (" 42" as " 4" CR LF)
// is a damaged line, never a shorter number.
bool Read_Same_Line_End(FILE *file, int *kind)
{
    const Line_End_Kind here = Take_Line_End(file);
    if (here == no_line_end)
        return false;
    if (*kind == no_line_end)
        *kind = here;
    return *kind == here;
}

// Whether the line end behind the block's last line (if any) is of the kind of its earlier ones.
// It stays in the stream for the caller, whole (the C library here takes back two bytes).
bool Last_Line_End_Alike(FILE *file, int kind)
{
    const int c = std::fgetc(file);
    if (c == EOF)
        return true;
    if (c != '\r') {
        std::ungetc(c, file);
        return kind == no_line_end || (c == '\n' && kind == lf) || c != '\n';
    }
    const int next = std::fgetc(file);
    if (next != EOF)
        std::ungetc(next, file);
    std::ungetc('\r', file);
    return kind == no_line_end || kind == (next == '\n' ? cr_lf : cr);
}

// Whether a text reads back whole between the guillemets: the closing byte would end it early
// and put every later field out of step, and a reader keeps at most limit bytes of it.
bool Fits_Between_Quotes(const char *text, size_t limit)
{
    return !text || (std::strchr(text, CLOSE_QUOTE) == nullptr && std::strlen(text) <= limit);
}

bool Block_Texts_Fit(const WKEParam_Block *block, int count)
{
    for (int i = 0; i < count; ++i)
        if (!Fits_Between_Quotes(block->strings[i], PARAM_TEXT_BUFFER - 1))
            return false;
    return true;
}

void Free_Strings(WKEParam_Block *block, int from)
{
    for (int i = from; i < block->nString; ++i) {
        Param_Free(block->strings[i]);
        block->strings[i] = nullptr;
    }
}

}  // namespace

// ---- what the text forms carry whole ------------------------------------------------------

int TXB_Text_Fits(const char *text) { return Fits_Between_Quotes(text, (size_t)TXB_Max_Length) ? 1 : 0; }

int WKEParam_Header_Fits(const WKEParam_Header *header)
{
    return !header || (Fits_Between_Quotes(header->name, NAME_BUFFER - 1) &&
                       Fits_Between_Quotes(header->comment, (size_t)TXB_Max_Length))
               ? 1
               : 0;
}

int WKEParam_Block_Fits(const WKEParam_Block *block)
{
    return !block || !block->strings || Block_Texts_Fit(block, block->nString) ? 1 : 0;
}

// ---- text blocks ------------------------------------------------------------------------

int Write_TXB_Block(FILE *file, const char *text)
{
    if (!file)
        return 0;
    // A closing guillemet in the text would end its chunk early: refused before anything is
    // written. A length beyond what a reader accepts likewise.
    const size_t length = text ? std::strlen(text) : 0;
    if (!TXB_Text_Fits(text))
        return 0;
    if (std::fprintf(file, "TXB%d\n", (int)length) < 0)
        return 0;
    for (size_t at = 0; at < length; at += TXB_CHUNK) {
        const size_t end = length - at < (size_t)TXB_CHUNK ? length : at + TXB_CHUNK;
        if (std::fputc(OPEN_QUOTE, file) == EOF)
            return 0;
        for (size_t i = at; i < end; ++i)
            if (std::fputc(text[i] == '\n' ? 0x01 : (unsigned char)text[i], file) == EOF)
                return 0;
        if (std::fputc(CLOSE_QUOTE, file) == EOF || std::fputc('\n', file) == EOF)
            return 0;
    }
    return 1;
}

namespace {

// The text of a text block; *whole tells whether the block read whole: its tag, its length and
// chunks that fill that length (an empty block, TXB0, is whole and gives no text).
char *Read_TXB(FILE *file, bool *whole)
{
    *whole = false;
    if (!file)
        return nullptr;
    // Blanks and line ends before the tag; a line end is LF or CR LF.
    int c = std::fgetc(file);
    while (c == ' ' || c == '\n' || c == '\r')
        c = std::fgetc(file);
    if (c != 'T')
        return nullptr;
    int length = 0;
    if (std::fgetc(file) != 'X' || std::fgetc(file) != 'B' ||
        file_numbers::Read_Int(file, &length, 0, TXB_Max_Length) != file_numbers::Field::ok)
        return nullptr;
    if (length == 0) {
        *whole = true;
        return nullptr;
    }
    char *text = (char *)std::malloc((size_t)length + 1);
    if (!text)
        return nullptr;
    text[0] = '\0';
    int filled = 0;
    bool clean = true;
    char chunk[Guillemet_Buffer_Size];
    for (int k = 0; k < TXB_MAX_CHUNKS && filled < length; ++k) {
        int n = Read_Guillemet_String(file, chunk);
        if (n < 0)
            break;
        // The writer puts a text's line ends as 0x01 and never writes a zero byte: a line end or
        // a zero byte in a chunk is a damaged one.
        for (int i = 0; i < n; ++i)
            if (chunk[i] == '\0' || chunk[i] == '\n' || chunk[i] == '\r')
                clean = false;
        // Chunks beyond the announced length are cut there: the text never outgrows it (and
        // the block is not whole: its length or a chunk is damaged).
        if (n > length - filled) {
            n = length - filled;
            clean = false;
        }
        for (int i = 0; i < n; ++i)
            text[filled + i] = chunk[i] == 0x01 ? '\n' : chunk[i];
        filled += n;
        text[filled] = '\0';
    }
    *whole = clean && filled == length;
    return text;
}

}  // namespace

char *Read_TXB_Block(FILE *file)
{
    bool whole = false;
    return Read_TXB(file, &whole);
}

int Read_TXB_Block_Whole(FILE *file, char **text)
{
    bool whole = false;
    *text = Read_TXB(file, &whole);
    if (!whole) {
        std::free(*text);
        *text = nullptr;
    }
    return whole ? 1 : 0;
}

void Free_Text(char *text) { std::free(text); }

// ---- headers ----------------------------------------------------------------------------

int Clear_WKEParam_Header(WKEParam_Header *header)
{
    if (!header)
        return 0;
    header->type = header->value = header->ID = 0;
    header->name = nullptr;
    header->comment = nullptr;
    return 1;
}

int Set_WKEParam_Header(int type, int value, int ID, const char *name, WKEParam_Header *header)
{
    if (!header)
        return 0;
    header->type = type;
    header->value = value;
    header->ID = ID;
    Param_Free(header->name);
    header->name = nullptr;
    if (name) {
        header->name = Param_Strdup(name);
        if (!header->name)
            return 0;
    }
    return 1;
}

int Set_WKEParam_Comment(char *text, WKEParam_Header *header)
{
    if (!header)
        return 0;
    Free_Text(header->comment);
    header->comment = text;
    return 1;
}

void Free_WKEParam_Header(WKEParam_Header *header)
{
    if (!header)
        return;
    Param_Free(header->name);
    header->name = nullptr;
    Free_Text(header->comment);
    header->comment = nullptr;
}

int Read_WKEParam_Header(FILE *file, WKEParam_Header *header)
{
    if (!header)
        return 0;
    Clear_WKEParam_Header(header);
    if (!file)
        return 0;
    // The header is one line: type, value, the name between guillemets, ID and the comment flag.
    if (file_numbers::Read_Int(file, &header->type, INT_MIN, INT_MAX, 0) != file_numbers::Field::ok ||
        file_numbers::Read_Int_After_Blank(file, &header->value) != file_numbers::Field::ok)
        return 0;
    char name[NAME_BUFFER];
    int rest[2] = {0, 0};
    if (!file_numbers::One_Blank_Then_Field(file) || !Read_Quoted_In_Line(file, name, NAME_BUFFER) ||
        file_numbers::Read_Int_After_Blank(file, &rest[0]) != file_numbers::Field::ok ||
        file_numbers::Read_Int_After_Blank(file, &rest[1]) != file_numbers::Field::ok ||
        !file_numbers::At_Line_End(file))
        return 0;
    header->ID = rest[0];
    header->name = Param_Strdup(name);
    if (!header->name)
        return 0;
    if (rest[1] & 1) {
        if (!Read_TXB_Block_Whole(file, &header->comment) || !Find_Tagged_Line(file, "#EOC", 0)) {
            Free_WKEParam_Header(header);
            return 0;
        }
    }
    return 1;
}

int Write_WKEParam_Header(FILE *file, const WKEParam_Header *header)
{
    if (!file || !header)
        return 0;
    // Name and comment are checked before the first byte, so that a refused header leaves
    // nothing half-written behind it.
    if (!WKEParam_Header_Fits(header))
        return 0;
    if (std::fprintf(file, "0x%x %d \xAE%s\xAF %d %d\n", (unsigned)header->type, header->value,
                     header->name ? header->name : "", header->ID, header->comment ? 1 : 0) < 0)
        return 0;
    if (header->comment) {
        if (!Write_TXB_Block(file, header->comment))
            return 0;
        if (std::fprintf(file, "#EOC\n") < 0)
            return 0;
    }
    return 1;
}

// ---- blocks -----------------------------------------------------------------------------

int Clear_WKEParam_Block(WKEParam_Block *block)
{
    if (!block)
        return 0;
    block->nInt = block->nDouble = block->nString = 0;
    block->ints = nullptr;
    block->doubles = nullptr;
    block->strings = nullptr;
    return 1;
}

int Resize_WKEParam_Block(WKEParam_Block *block, int nInt, int nDouble, int nString)
{
    if (!block)
        return 0;
    nInt = nInt < 0 ? 0 : nInt;
    nDouble = nDouble < 0 ? 0 : nDouble;
    nString = nString < 0 ? 0 : nString;
    if (nInt != block->nInt) {
        if (nInt > 0) {
            int *p = (int *)Param_Realloc(block->ints, sizeof(int) * (size_t)nInt);
            if (!p)
                return 0;
            for (int i = block->nInt; i < nInt; ++i)
                p[i] = 0;
            block->ints = p;
        } else {
            Param_Free(block->ints);
            block->ints = nullptr;
        }
        block->nInt = nInt;
    }
    if (nDouble != block->nDouble) {
        if (nDouble > 0) {
            double *p = (double *)Param_Realloc(block->doubles, sizeof(double) * (size_t)nDouble);
            if (!p)
                return 0;
            for (int i = block->nDouble; i < nDouble; ++i)
                p[i] = 0.0;
            block->doubles = p;
        } else {
            Param_Free(block->doubles);
            block->doubles = nullptr;
        }
        block->nDouble = nDouble;
    }
    if (nString != block->nString) {
        if (nString < block->nString)
            Free_Strings(block, nString);
        if (nString > 0) {
            char **p = (char **)Param_Realloc(block->strings, sizeof(char *) * (size_t)nString);
            if (!p)
                return 0;
            for (int i = block->nString; i < nString; ++i)
                p[i] = nullptr;
            block->strings = p;
        } else {
            Param_Free(block->strings);
            block->strings = nullptr;
        }
        block->nString = nString;
    }
    return 1;
}

void Free_WKEParam_Block(WKEParam_Block *block)
{
    if (!block)
        return;
    Param_Free(block->ints);
    Param_Free(block->doubles);
    if (block->strings) {
        Free_Strings(block, 0);
        Param_Free(block->strings);
    }
    Clear_WKEParam_Block(block);
}

void Reset_WKEParam_Values(WKEParam_Block *block)
{
    if (!block)
        return;
    for (int i = 0; i < block->nInt && block->ints; ++i)
        block->ints[i] = 0;
    for (int i = 0; i < block->nDouble && block->doubles; ++i)
        block->doubles[i] = 0.0;
    if (block->strings)
        Free_Strings(block, 0);
}

int Copy_WKEParam_Block(WKEParam_Block *destination, const WKEParam_Block *source)
{
    if (!destination)
        return 0;
    if (!source)
        return Resize_WKEParam_Block(destination, 0, 0, 0);
    if (destination == source)
        return 1;
    if (!Resize_WKEParam_Block(destination, source->nInt, source->nDouble, source->nString))
        return 0;
    for (int i = 0; i < source->nInt; ++i)
        destination->ints[i] = source->ints[i];
    for (int i = 0; i < source->nDouble; ++i)
        destination->doubles[i] = source->doubles[i];
    int result = 1;
    for (int i = 0; i < source->nString; ++i) {
        Param_Free(destination->strings[i]);
        destination->strings[i] = nullptr;
        if (source->strings[i]) {
            destination->strings[i] = Param_Strdup(source->strings[i]);
            if (!destination->strings[i])
                result = 0;
        }
    }
    return result;
}

int WKEParam_Block_Has_Values(const WKEParam_Block *block)
{
    if (!block)
        return 0;
    for (int i = 0; i < block->nInt && block->ints; ++i)
        if (block->ints[i] != 0)
            return 1;
    for (int i = 0; i < block->nDouble && block->doubles; ++i)
        if (block->doubles[i] < 0.0 || block->doubles[i] > 0.0)
            return 1;
    for (int i = 0; i < block->nString && block->strings; ++i)
        if (block->strings[i])
            return 1;
    return 0;
}

int Get_WKEParam_Int(const WKEParam_Block *block, int index)
{
    if (!block || !block->ints || index < 0 || index >= block->nInt)
        return 0;
    return block->ints[index];
}

double Get_WKEParam_Double(const WKEParam_Block *block, int index)
{
    if (!block || !block->doubles || index < 0 || index >= block->nDouble)
        return 0.0;
    return block->doubles[index];
}

const char *Get_WKEParam_String(const WKEParam_Block *block, int index)
{
    if (!block || !block->strings || index < 0 || index >= block->nString)
        return DEFAULT_TEXT;
    return block->strings[index];
}

int Gather_WKEParam_Block(const WKEParam_Block *block, int *ints, const int *int_defaults,
                          int n_ints, double *doubles, const double *double_defaults,
                          int n_doubles, const char **texts, const char **text_defaults,
                          int n_texts)
{
    if (!block)
        return 0;
    if (ints && n_ints > 0) {
        const int k = block->nInt < n_ints ? block->nInt : n_ints;
        for (int i = 0; i < n_ints; ++i)
            ints[i] = i < k ? block->ints[i] : int_defaults ? int_defaults[i] : 0;
    }
    if (doubles && n_doubles > 0) {
        const int k = block->nDouble < n_doubles ? block->nDouble : n_doubles;
        for (int i = 0; i < n_doubles; ++i)
            doubles[i] = i < k ? block->doubles[i] : double_defaults ? double_defaults[i] : 0.0;
    }
    if (texts && n_texts > 0) {
        const int k = block->nString < n_texts ? block->nString : n_texts;
        for (int i = 0; i < n_texts; ++i)
            texts[i] = i < k ? block->strings[i] : text_defaults ? text_defaults[i] : DEFAULT_TEXT;
    }
    return 1;
}

namespace {
int Required_Length(const int *target_index, int count)
{
    if (count < 0)
        return 0;
    if (!target_index)
        return count;
    int required = 0;
    for (int i = 0; i < count; ++i)
        if (target_index[i] >= 0 && target_index[i] + 1 > required)
            required = target_index[i] + 1;
    return required;
}
int Larger(int a, int b) { return a > b ? a : b; }
}  // namespace

int Scatter_WKEParam_Block(WKEParam_Block *block, const int *ints, const int *int_source_index,
                           int n_ints, const int *int_target_index, const double *doubles,
                           const int *double_source_index, int n_doubles,
                           const int *double_target_index, const char **texts,
                           const int *text_source_index, int n_texts,
                           const int *text_target_index)
{
    if (!block)
        return 0;
    if (!Resize_WKEParam_Block(
            block, Larger(Required_Length(int_target_index, n_ints), block->nInt),
            Larger(Required_Length(double_target_index, n_doubles), block->nDouble),
            Larger(Required_Length(text_target_index, n_texts), block->nString)))
        return 0;
    // The source indices come from the caller and are trusted to lie inside its arrays; the
    // targets are checked against the block (they were sized above).
    if (ints)
        for (int i = 0; i < n_ints; ++i) {
            const int t = int_target_index ? int_target_index[i] : i;
            const int s = int_source_index ? int_source_index[i] : i;
            if (t >= 0 && s >= 0 && t < block->nInt)
                block->ints[t] = ints[s];
        }
    if (doubles)
        for (int i = 0; i < n_doubles; ++i) {
            const int t = double_target_index ? double_target_index[i] : i;
            const int s = double_source_index ? double_source_index[i] : i;
            if (t >= 0 && s >= 0 && t < block->nDouble)
                block->doubles[t] = doubles[s];
        }
    int result = 1;
    if (texts)
        for (int i = 0; i < n_texts; ++i) {
            const int t = text_target_index ? text_target_index[i] : i;
            const int s = text_source_index ? text_source_index[i] : i;
            if (t < 0 || t >= block->nString)
                continue;
            Param_Free(block->strings[t]);
            block->strings[t] = nullptr;
            if (s >= 0 && texts[s]) {
                block->strings[t] = Param_Strdup(texts[s]);
                if (!block->strings[t])
                    result = 0;
            }
        }
    return result;
}

int Read_WKEParam_Block(FILE *file, int nInt, int nDouble, int nString, WKEParam_Block *block,
                        int flags)
{
    if (!block)
        return 0;
    Clear_WKEParam_Block(block);
    if (!file)
        return 0;
    // The counts are one line, the ints one line, the doubles one line, each text a line of
    // its own, as the writer puts them: a field never comes from another line, and each value
    // stands after exactly one blank (the ints and doubles lines begin with it), so that a digit
    // or blank put in a blank's or digit's place is refused, never read as another number.
    int counts[3] = {0, 0, 0};
    const int args[3] = {nInt, nDouble, nString};
    bool first = true;
    for (int k = 0; k < 3; ++k)
        if (args[k] >= 0) {
            // A count beyond any real block is a damaged file: refused before allocating (a
            // negative count reads as an empty array).
            const file_numbers::Field f =
                first ? file_numbers::Read_Int(file, &counts[k], INT_MIN, WKEParam_Max_Count)
                      : file_numbers::Read_Int_After_Blank(file, &counts[k], INT_MIN, WKEParam_Max_Count);
            if (f != file_numbers::Field::ok)
                return 0;
            first = false;
        }
    int line_end = 0;
    if (!first && !Line_Ends_Here(file))
        return 0;
    int lengths[3];
    for (int k = 0; k < 3; ++k)
        lengths[k] = (flags & 1) ? counts[k] : (args[k] < 0 ? 0 : args[k]);
    if (!Resize_WKEParam_Block(block, lengths[0], lengths[1], lengths[2]))
        return 0;
    if (counts[0] > 0 && !Read_Same_Line_End(file, &line_end))
        return 0;
    for (int i = 0; i < counts[0]; ++i) {
        int v = 0;
        if (file_numbers::Read_Int_After_Blank(file, &v) != file_numbers::Field::ok)
            return 0;
        if (i < block->nInt)
            block->ints[i] = v;
    }
    if (counts[0] > 0 && !Line_Ends_Here(file))
        return 0;
    if (counts[1] > 0 && !Read_Same_Line_End(file, &line_end))
        return 0;
    for (int i = 0; i < counts[1]; ++i) {
        double v = 0.0;
        if (file_numbers::Read_Finite_After_Blank(file, &v) != file_numbers::Field::ok)
            return 0;
        if (i < block->nDouble)
            block->doubles[i] = v;
    }
    if (counts[1] > 0 && !Line_Ends_Here(file))
        return 0;
    char text[PARAM_TEXT_BUFFER];
    for (int i = 0; i < counts[2]; ++i) {
        if (!Read_Same_Line_End(file, &line_end) || !Read_Quoted_In_Line(file, text, PARAM_TEXT_BUFFER) ||
            !Line_Ends_Here(file))
            return 0;
        if (i < block->nString) {
            block->strings[i] = Param_Strdup(text);
            if (!block->strings[i])
                return 0;
        }
    }
    return Last_Line_End_Alike(file, line_end) ? 1 : 0;
}

int Write_WKEParam_Block(FILE *file, const WKEParam_Block *block)
{
    if (!file || !block)
        return 0;
    const int ni = block->ints ? block->nInt : 0;
    const int nd = block->doubles ? block->nDouble : 0;
    const int ns = block->strings ? block->nString : 0;
    // Every text is checked before the first byte: a text that cannot come back whole refuses
    // the block instead of leaving counts without their texts in the file.
    if (!WKEParam_Block_Fits(block))
        return 0;
    if (std::fprintf(file, "%d %d %d\n", ni, nd, ns) < 0)
        return 0;
    if (ni > 0) {
        for (int i = 0; i < ni; ++i)
            if (std::fprintf(file, " %d", block->ints[i]) < 0)
                return 0;
        if (std::fputc('\n', file) == EOF)
            return 0;
    }
    if (nd > 0) {
        // " %.6e" wherever those digits read back as the value (the bytes of every file that
        // held it), otherwise the shortest text that does.
        for (int i = 0; i < nd; ++i)
            if (std::fprintf(file, " %s", Real_Text_Exact_Format(block->doubles[i], "%.6e").c_str()) < 0)
                return 0;
        if (std::fputc('\n', file) == EOF)
            return 0;
    }
    for (int i = 0; i < ns; ++i)
        if (Write_Quoted_Text(file, block->strings[i]) != 0 || std::fputc('\n', file) == EOF)
            return 0;
    return 1;
}
