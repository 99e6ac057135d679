#include "support/ugra.h"

#include <QByteArray>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <limits>
#include <cstdarg>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

#include "platform/wke_env.h"
#include "platform/wke_files.h"
#include "platform/wke_lock.h"
#include "support/memory.h"
#include "support/sortround.h"

CallSometimes_Stack_Type CallSometimes_Stack = {0, 0, nullptr};

namespace {

// Console log and time measurement.
int console_log = 1;
int time_measuring = 0;
constexpr unsigned kTimers = 100;
int timer_start[kTimers];
int timer_stop[kTimers];
int first_timer_start = 1;

// Integer-list text.
char *int_list_block = nullptr;
size_t int_list_size = 0;

// Number-word texts, one per level.
constexpr size_t kWordSize = 200;
char words_100[kWordSize];
char words_1000[kWordSize];
char words_thousand[kWordSize];
char words_million[kWordSize];
char words_billion[kWordSize];
char words_capital[kWordSize];
char count_word[16];

// Sibling-program check.
int section_check_pending = 1;
int section_installed = 0;

// Folder below "EXEC" and executable name of the sibling cross-section program.
constexpr const char *kSectionProgram = "N7-SEKT/n7sekt";

// Appends src to the level buffer dst of kWordSize bytes, cut at its size.
void append_word(char *dst, const char *src)
{
    const size_t used = std::strlen(dst);
    if (used + 1 < kWordSize)
        std::snprintf(dst + used, kWordSize - used, "%s", src);
}

void install_top()
{
    Set_CallSometimesFunc_to_PS(CallSometimes_Stack.count > 0
                                    ? CallSometimes_Stack.callbacks[CallSometimes_Stack.count - 1]
                                    : nullptr);
}

}  // namespace

char *Copy_String_Bounded(char *dst, const char *src, unsigned n)
{
    if (!dst || !src || n == 0)
        return dst;
    unsigned i = 0;
    for (; i + 1 < n && src[i]; ++i)
        dst[i] = src[i];
    std::memset(dst + i, 0, n - i);
    return dst;
}

int Trim_Right(char *text)
{
    if (!text)
        return -1;
    for (int i = static_cast<int>(std::strlen(text)) - 1; i >= 0; --i) {
        if (text[i] == '\n' || text[i] == '\r')
            continue;
        if (text[i] == ' ') {
            text[i] = '\0';
            continue;
        }
        return i;
    }
    return -1;
}

int Fprintf_if_Open(FILE *stream, const char *format, ...)
{
    if (!stream || !format)
        return 0;
    va_list args;
    va_start(args, format);
    const int r = std::vfprintf(stream, format, args);
    va_end(args);
    return r;
}

void Set_Console_Log(int flag)
{
    console_log = flag;
}

int Console_Log(const char *format, ...)
{
    if (!console_log || !format)
        return 0;
    va_list args;
    va_start(args, format);
    const int r = std::vprintf(format, args);
    va_end(args);
    std::fflush(stdout);
    return r;
}

void Switch_Time_Measuring(int flag)
{
    if (flag)
        Console_Log("\n>> Rechenzeitmessung aktiviert\n");
    else if (time_measuring)
        Console_Log("\n>> Rechenzeitmessung deaktiviert\n");
    time_measuring = flag ? 1 : 0;
}

void Start_Timer(unsigned n)
{
    if (!time_measuring || n >= kTimers)
        return;
    if (first_timer_start) {
        std::memset(timer_start, 0, sizeof timer_start);
        first_timer_start = 0;
    }
    timer_start[n] = static_cast<int>(WKEClock());
}

void Stop_Timer(unsigned n, const char *name)
{
    if (!time_measuring || n >= kTimers)
        return;
    timer_stop[n] = static_cast<int>(WKEClock());
    const double seconds = (timer_stop[n] - timer_start[n]) * 0.001;
    if (name)
        Console_Log(">> Rechenzeit %2d: %10.2f sec (%s)\n", static_cast<int>(n), seconds, name);
    else
        Console_Log(">> Rechenzeit %2d: %10.2f sec\n", static_cast<int>(n), seconds);
}

void Push_CallSometimes(CallSometimes_Fct callback)
{
    CallSometimes_Stack_Type &s = CallSometimes_Stack;
    if (s.count >= s.capacity) {
        const int capacity = s.capacity + 10;
        s.callbacks = static_cast<CallSometimes_Fct *>(
            Safe_Realloc(s.callbacks, sizeof(CallSometimes_Fct) * static_cast<size_t>(capacity), 0));
        s.capacity = capacity;
    }
    s.callbacks[s.count++] = callback;
    Set_CallSometimesFunc_to_PS(callback);
}

void Pop_CallSometimes()
{
    if (CallSometimes_Stack.count > 0)
        --CallSometimes_Stack.count;
    install_top();
}

void Stop_CallSometimes()
{
    Set_CallSometimesFunc_to_PS(nullptr);
}

void Resume_CallSometimes()
{
    install_top();
}

void Clear_CallSometimes()
{
    CallSometimes_Stack.count = 0;
    Set_CallSometimesFunc_to_PS(nullptr);
}

double Interpolate_Unsorted(int n, const double *xs, const double *ys, double x)
{
    if (n < 1 || !xs || !ys)
        return 0;
    if (n == 1)
        return ys[0];
    int *idx = static_cast<int *>(Safe_Realloc(nullptr, sizeof(int) * static_cast<size_t>(n), 0));
    Index_Sort(xs, idx, n);
    // Equal abscissae keep the order of the table.
    for (int i = 0; i + 1 < n; ++i)
        if (Round_Decimals(std::fabs(xs[idx[i]] - xs[idx[i + 1]]), 4) == 0 && idx[i] > idx[i + 1])
            std::swap(idx[i], idx[i + 1]);

    int a = n - 2, b = n - 1;  // beyond the largest abscissa: the last two points
    if (x <= xs[idx[0]]) {
        a = 0;
        b = 1;
    } else {
        for (int i = 0; i + 1 < n; ++i) {
            if (xs[idx[i]] <= x && x <= xs[idx[i + 1]]) {
                a = i;
                b = i + 1;
                break;
            }
        }
    }
    const double xa = xs[idx[a]], ya = ys[idx[a]];
    const double xb = xs[idx[b]], yb = ys[idx[b]];
    Safe_Free(&idx);
    if (xa != xb) {
        // An abscissa beyond every finite extrapolation gives no number: NaN, not an infinity.
        const double v = ya + (yb - ya) / (xb - xa) * (x - xa);
        return std::isfinite(v) ? v : std::numeric_limits<double>::quiet_NaN();
    }
    if (ya != yb)
        return x >= 0 ? 1e100 : -1e100;
    return yb;
}

const char *Int_List_Text(int n, const int *values)
{
    if (n <= 0 || !values) {
        if (int_list_block)
            int_list_block[0] = '\0';
        return int_list_block ? int_list_block : "";
    }
    int widest = 0;
    for (int i = 0; i < n; ++i) {
        const int v = values[i] == INT_MIN ? INT_MAX : std::abs(values[i]);
        widest = v > widest ? v : widest;
    }
    const size_t w = static_cast<size_t>(Count_Int_Digits(widest));
    int_list_size = static_cast<size_t>(n) * (w + 10) + 25;
    int_list_block = static_cast<char *>(Safe_Realloc(int_list_block, int_list_size, 0));
    size_t len = 0;
    int_list_block[0] = '\0';
    // The block holds every value with its separators, so nothing is ever cut; the bounds only
    // guard the block.
    auto append = [&](const char *text) {
        const size_t k = std::strlen(text);
        if (len + k < int_list_size) {
            std::memcpy(int_list_block + len, text, k + 1);
            len += k;
        }
    };
    auto append_value = [&](int v) {
        char number[16];
        std::snprintf(number, sizeof number, "%d, ", v);
        append(number);
    };
    auto cut_separator = [&]() {
        len = len >= 2 ? len - 2 : 0;
        int_list_block[len] = '\0';
    };
    for (int i = 0; i < n; ++i) {
        append_value(values[i]);
        // A run of consecutive values; the last value never joins a run.
        if (i + 1 < n - 1 && values[i + 1] == values[i] + 1) {
            cut_separator();
            append(" bis ");
            ++i;
            while (i + 1 < n - 1 && values[i + 1] == values[i] + 1)
                ++i;
            append_value(values[i]);
        }
    }
    cut_separator();
    char *comma = std::strrchr(int_list_block, ',');
    if (comma) {
        // ", " becomes " und ": three more characters, within the block's reserve.
        std::memmove(comma + 4, comma + 1, len - static_cast<size_t>(comma + 1 - int_list_block) + 1);
        std::memcpy(comma, " und", 4);
    }
    return int_list_block;
}

const char *Number_Word_Small(unsigned n, int flag)
{
    static const char *const kSmall[20] = {
        nullptr,    nullptr,       "zwei",      "drei",           "vier",
        "f\x81nf",  "sechs",       "sieben",    "acht",           "neun",
        "zehn",     "elf",         "zw\x94lf",  "dreizehn",       "vierzehn",
        "f\x81nfzehn", "sechzehn", "siebzehn", "achtzehn",       "neunzehn",
    };
    if (n == 1)
        return flag ? "eins" : "ein";
    if (n >= 2 && n <= 19)
        return kSmall[n];
    return "-Fehler-";
}

const char *Number_Word_Tens(unsigned n)
{
    static const char *const kTens[10] = {nullptr,       nullptr,   "zwanzig", "dreissig",
                                          "vierzig",     "f\x81nfzig", "sechzig", "siebzig",
                                          "achtzig",     "neunzig"};
    const unsigned t = n / 10;
    if (t >= 2 && t <= 9)
        return kTens[t];
    return "-Fehler-";
}

const char *Number_Words_100(unsigned n, int flag)
{
    words_100[0] = '\0';
    if (n > 99) {
        append_word(words_100, "-Fehler-");
        return words_100;
    }
    if (n < 20) {
        append_word(words_100, Number_Word_Small(n, flag));
    } else if (n % 10 == 0) {
        append_word(words_100, Number_Word_Tens(n));
    } else {
        append_word(words_100, Number_Word_Small(n % 10, 0));
        append_word(words_100, "und");
        append_word(words_100, Number_Word_Tens(n));
    }
    return words_100;
}

const char *Number_Words_1000(unsigned n, int flag)
{
    if (n < 100) {
        std::snprintf(words_1000, kWordSize, "%s", Number_Words_100(n, flag));
        return words_1000;
    }
    words_1000[0] = '\0';
    if (n > 999) {
        append_word(words_1000, "-Fehler-");
        return words_1000;
    }
    append_word(words_1000, Number_Word_Small(n / 100, 0));
    append_word(words_1000, "hundert");
    if (n % 100)
        append_word(words_1000, Number_Words_100(n % 100, flag));
    return words_1000;
}

const char *Number_Words_Thousand(unsigned n)
{
    words_thousand[0] = '\0';
    if (n > 999999) {
        append_word(words_thousand, "-Fehler-");
        return words_thousand;
    }
    if (n > 999) {
        append_word(words_thousand, Number_Words_1000(n / 1000, 0));
        append_word(words_thousand, "tausend");
    }
    if (n % 1000)
        append_word(words_thousand, Number_Words_1000(n % 1000, 1));
    return words_thousand;
}

const char *Number_Words_Million(unsigned n)
{
    words_million[0] = '\0';
    if (n > 999999999) {
        append_word(words_million, "-Fehler-");
        return words_million;
    }
    if (n > 999999) {
        if (n / 1000000 == 1) {
            append_word(words_million, "einemillion");
        } else {
            append_word(words_million, Number_Words_1000(n / 1000000, 0));
            append_word(words_million, "millionen");
        }
    }
    append_word(words_million, Number_Words_Thousand(n % 1000000));
    return words_million;
}

const char *Number_Words_Billion(unsigned n)
{
    words_billion[0] = '\0';
    if (n > 999999999) {
        if (n / 1000000000 == 1) {
            append_word(words_billion, "einemilliarde");
        } else {
            append_word(words_billion, Number_Words_100(n / 1000000000, 0));
            append_word(words_billion, "milliarden");
        }
    }
    append_word(words_billion, Number_Words_Million(n % 1000000000));
    return words_billion;
}

const char *Number_to_Words(unsigned n)
{
    if (n == 0) {
        std::snprintf(words_capital, kWordSize, "Null");
        return words_capital;
    }
    std::snprintf(words_capital, kWordSize, "%s", Number_Words_Billion(n));
    words_capital[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(words_capital[0])));
    return words_capital;
}

const char *Count_Word(int n)
{
    static const char *const kCount[10] = {"keiner", "einer", "zwei",  "drei", "vier",
                                           "f\x81nf", "sechs", "sieben", "acht", "neun"};
    if (n >= 0 && n <= 9)
        return kCount[n];
    std::snprintf(count_word, sizeof count_word, "%d", n);
    return count_word;
}

void Parse_Version(const char *text, int *first, int *second, char *suffix)
{
    int a = 0, b = 0;
    char suf[5] = "???";
    if (text) {
        const int len = static_cast<int>(std::strlen(text));
        for (int i = len - 2; i >= 1; --i) {
            if (text[i] == ' ') {
                char sep1, sep2;
                char read[5] = "";
                const int got = std::sscanf(text + i + 1, "%d%c%d%c%4s", &a, &sep1, &b, &sep2, read);
                if (got == 5)
                    std::memcpy(suf, read, sizeof suf);
                break;
            }
        }
    }
    if (first)
        *first = a;
    if (second)
        *second = b;
    if (suffix) {
        std::memset(suffix, 0, 4);
        std::memcpy(suffix, suf, std::strlen(suf) < 3 ? std::strlen(suf) : 3);
    }
}

int Compare_Versions(const char *text1, const char *text2)
{
    int a1, b1, a2, b2;
    char s1[4], s2[4];
    Parse_Version(text1, &a1, &b1, s1);
    Parse_Version(text2, &a2, &b2, s2);
    if (b1 != b2)
        return b1 > b2 ? 1 : -1;
    if (a1 != a2)
        return a1 > a2 ? 1 : -1;
    return std::strncmp(s1, s2, 4);
}

int Replace_Text_in_File(const char *path, const char *pattern, const char *replacement)
{
    if (!path || !*path || !pattern || !*pattern)
        return 0;
    if (!replacement)
        replacement = "";
    // One writer at a time: held from the read to the rename, so that another program's change
    // made meanwhile is never written over with the old text.
    const WKE_File_Lock lock(WKE_Lock_Path(path));
    if (!lock.held())
        return 0;
    FILE *in = WKE_Open_Regular(path);
    if (!in)
        return 0;
    const std::string pat(pattern);
    const std::string rep(replacement);

    // The copy is written beside the file and replaces it in one step when complete and on the
    // disk, so that a failed write (a full disk among them) never destroys the file.
    WKE_Replacement out;
    FILE *fp = WKE_Open_Replacement(&out, path, 0, 0);
    if (!fp) {
        std::fclose(in);
        return 0;
    }
    int count = 0;
    bool ok = true;
    std::string line;
    int c = 0;
    while (ok && c != EOF) {
        line.clear();
        while ((c = std::fgetc(in)) != EOF) {
            line.push_back(static_cast<char>(c));
            if (c == '\n')
                break;
        }
        // Scan on behind each replacement, so that a replacement holding the pattern is not
        // replaced again.
        for (size_t pos = line.find(pat); pos != std::string::npos;
             pos = line.find(pat, pos + rep.size())) {
            line.replace(pos, pat.size(), rep);
            ++count;
        }
        ok = line.empty() || std::fwrite(line.data(), 1, line.size(), fp) == line.size();
    }
    ok = ok && !std::ferror(in);
    std::fclose(in);
    if (!ok || count == 0) {
        WKE_Abandon_Replacement(&out);
        return 0;
    }
    if (WKE_Commit_Replacement(&out) != 0)
        return 0;
    return count;
}

int Section_Program_Installed()
{
    if (section_check_pending) {
        section_check_pending = 0;
        const char *exec = WKEGetEnv("EXEC");
        if (exec && *exec) {
            std::error_code ec;
            if (std::filesystem::exists(std::filesystem::path(exec) / kSectionProgram, ec))
                section_installed = 1;
        }
    }
    return section_installed;
}

void Ugra_Reset()
{
    console_log = 1;
    time_measuring = 0;
    std::memset(timer_start, 0, sizeof timer_start);
    std::memset(timer_stop, 0, sizeof timer_stop);
    first_timer_start = 1;
    Safe_Free(&CallSometimes_Stack.callbacks);
    CallSometimes_Stack = {0, 0, nullptr};
    Set_CallSometimesFunc_to_PS(nullptr);
    Safe_Free(&int_list_block);
    int_list_size = 0;
    for (char *b : {words_100, words_1000, words_thousand, words_million, words_billion, words_capital})
        std::memset(b, 0, kWordSize);
    std::memset(count_word, 0, sizeof count_word);
    section_check_pending = 1;
    section_installed = 0;
}
