#include "nad/nadec1.h"

#include "nad/nadio.h"
#include "nad/nadtrace.h"
#include "platform/wke_env.h"
#include "platform/wke_files.h"
#include "platform/wke_lock.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char USER_COPY_NAME[] = "benutzerdefiniert, editierbar";

char *dup_text(const char *text)
{
    size_t n = std::strlen(text);
    char *copy = static_cast<char *>(std::malloc(n + 1));
    if (copy)
        std::memcpy(copy, text, n + 1);
    return copy;
}

void set_text(char *&field, const char *text)
{
    std::free(field);
    field = text ? dup_text(text) : nullptr;
}

void free_table(WUSL_Table *tab)
{
    if (!tab)
        return;
    std::free(tab->title1);
    std::free(tab->title2);
    std::free(tab->name);
    std::free(tab->token);
    std::free(tab->values);
    std::free(tab);
}

void empty_table(WUSL_Table *tab)
{
    if (!tab)
        return;
    set_text(tab->name, nullptr);
    tab->filled = 0;
    if (tab->values)
        std::memset(tab->values, 0, sizeof(double) * tab->rows * tab->columns);
}

bool begins_with(const std::string &line, const char *prefix)
{
    return line.compare(0, std::strlen(prefix), prefix) == 0;
}

// The table number after "~TAB" or "#TAB": -1 when none can be read.
int table_number(const std::string &line)
{
    int k;
    return std::sscanf(line.c_str() + 4, "%d", &k) == 1 ? k : -1;
}

std::string shipped_values_path()
{
    const char *data = WKEGetEnv("DATA");
    if (!data)
        return std::string();
    return WKE_Path_CI(WKE_Path_CI(data, "NAD"), "WUSL-Tabs.val");
}

std::string user_values_path()
{
    const char *dram = WKEGetEnv("DRAM");
    if (!dram)
        return std::string();
    return WKE_Path_CI(dram, "WUSL-NADs.def");
}

// The lines of a table file whose line ends are of one kind, all LF or all CR LF (a file copied
// between systems may have either), the last line ended like the others. False when a line ends
// otherwise (a CR alone, a CR LF whose CR became another byte: "0.320" read as "0.3207"); bad_line
// (1-based) names it.
bool lines_of_one_kind(const std::string &text, std::vector<std::string> *lines, int *bad_line)
{
    int kind = 0;  // 0 none seen yet, 1 LF, 2 CR LF
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\n' && c != '\r') {
            line.push_back(c);
            continue;
        }
        const bool crlf = c == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
        const int this_kind = crlf ? 2 : c == '\n' ? 1 : 3;
        if (this_kind == 3 || (kind != 0 && this_kind != kind)) {
            *bad_line = static_cast<int>(lines->size()) + 1;
            return false;
        }
        kind = this_kind;
        i += crlf ? 1 : 0;
        lines->push_back(line);
        line.clear();
    }
    if (!line.empty()) {
        *bad_line = static_cast<int>(lines->size()) + 1;
        return false;
    }
    return true;
}

// A line of whole numbers as a hand-typed layout writes it: each a plain decimal (no sign but a
// minus, no leading zero, no exponent), one blank between two, none before the first or after the
// last; then, where token is given, one blank and a word. False for any other form.
bool numbers_line(const std::string &line, int *out, int count, std::string *token)
{
    std::vector<std::string> fields;
    size_t at = 0;
    for (;;) {
        const size_t blank = line.find(' ', at);
        fields.push_back(line.substr(at, blank == std::string::npos ? std::string::npos : blank - at));
        if (blank == std::string::npos)
            break;
        at = blank + 1;
    }
    if (static_cast<int>(fields.size()) != count + (token ? 1 : 0))
        return false;
    for (int i = 0; i < count; ++i)
        if (!nadio::parse_int(fields[i], &out[i]) || std::to_string(out[i]) != fields[i])
            return false;
    if (token) {
        *token = fields[count];
        if (token->empty() || token->size() > 63)
            return false;
        for (char c : *token)
            if (static_cast<unsigned char>(c) <= 0x20 || c == '\x7F')
                return false;
    }
    return true;
}

// A title line of the layout: text without control bytes, at most 199 characters.
bool title_line(const std::string &line)
{
    if (line.size() > 199)
        return false;
    for (char c : line)
        if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F')
            return false;
    return true;
}

// One table definition of the layout file, as its lines give it.
struct Layout_Group {
    int number = -1;
    std::string title1, title2, token;
    int n[10] = {};
};

// The layout file read whole: an optional title line, then groups of six lines ("#TAB" and the
// table's number, two titles, two lines of four numbers, one of two numbers and a word), empty
// lines between groups. False when a line is of another form.
bool layout_groups(const std::string &text, std::vector<Layout_Group> *groups)
{
    std::vector<std::string> lines;
    int bad_line = 0;
    if (!lines_of_one_kind(text, &lines, &bad_line))
        return false;
    size_t k = 0;
    if (!lines.empty() && !begins_with(lines[0], "#TAB"))
        k = 1;  // the file's own title
    while (k < lines.size()) {
        if (lines[k].empty()) {
            ++k;
            continue;
        }
        Layout_Group g;
        if (k + 6 > lines.size() || !begins_with(lines[k], "#TAB") ||
            !numbers_line(lines[k].substr(4), &g.number, 1, nullptr) || !title_line(lines[k + 1]) ||
            !title_line(lines[k + 2]) || !numbers_line(lines[k + 3], g.n, 4, nullptr) ||
            !numbers_line(lines[k + 4], g.n + 4, 4, nullptr) || !numbers_line(lines[k + 5], g.n + 8, 2, &g.token))
            return false;
        g.title1 = lines[k + 1];
        g.title2 = lines[k + 2];
        groups->push_back(g);
        k += 6;
    }
    return true;
}

}  // namespace

int Read_WUSL_Table_Layout(NAD_EC1_Tables *t)
{
    if (!t)
        return 0;
    const char *data = WKEGetEnv("DATA");
    if (!data)
        return 0;
    std::string path = WKE_Path_CI(WKE_Path_CI(data, "NAD"), "WUSL-Tabs.def");
    FILE *fp = WKE_Open_Regular(path.c_str());
    if (!fp)
        return 0;
    const int count = Read_WUSL_Table_Layout_From(fp, t);
    std::fclose(fp);
    return count;
}

int Read_WUSL_Table_Layout_From(FILE *fp, NAD_EC1_Tables *t)
{
    if (!fp || !t)
        return 0;
    Free_WUSL_Tables(t);
    std::memset(t->table_options, 0, sizeof t->table_options);
    // The layout is a few hundred bytes; a file far beyond that, or one of another form than its
    // groups of lines, is damaged and defines no table.
    constexpr size_t LIMIT = 1u << 20;
    std::string text;
    char buf[4096];
    size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, fp)) > 0) {
        text.append(buf, got);
        if (text.size() > LIMIT)
            return 0;
    }
    std::vector<Layout_Group> groups;
    if (std::ferror(fp) || !layout_groups(text, &groups))
        return 0;
    int count = 0;
    for (const Layout_Group &g : groups) {
        const int k = g.number;
        if (k < 1 || k > 10)
            continue;
        const int *n = g.n;
        bool ok = n[8] >= 1 && n[8] <= WUSL_MAX_DIMENSION && n[9] >= 1 && n[9] <= WUSL_MAX_DIMENSION;
        // The fifth and sixth numbers are kept as differences, which must fit an int as well.
        const long long d4 = static_cast<long long>(n[4]) - n[0];
        const long long d5 = static_cast<long long>(n[5]) - n[1];
        ok = ok && d4 >= INT_MIN && d4 <= INT_MAX && d5 >= INT_MIN && d5 <= INT_MAX;
        if (!ok)
            break;
        WUSL_Table *tab = static_cast<WUSL_Table *>(std::calloc(1, sizeof(WUSL_Table)));
        if (!tab)
            break;
        tab->title1 = dup_text(g.title1.c_str());
        tab->title2 = dup_text(g.title2.c_str());
        tab->token = dup_text(g.token.c_str());
        for (int i = 0; i < 8; ++i)
            tab->layout[i] = n[i];
        tab->layout[4] = static_cast<int>(d4);
        tab->layout[5] = static_cast<int>(d5);
        tab->columns = n[8];
        tab->rows = n[9];
        tab->values = static_cast<double *>(std::calloc((size_t)tab->rows * tab->columns, sizeof(double)));
        if (!tab->title1 || !tab->title2 || !tab->token || !tab->values) {
            free_table(tab);
            break;
        }
        free_table(t->tables[k - 1]);  // a table defined twice: the later definition holds
        t->tables[k - 1] = tab;
        ++count;
    }
    return count;
}

void Read_WUSL_Tables(FILE *fp, NAD_EC1_Tables *t)
{
    if (!fp || !t)
        return;
    if (NAD_Trace)
        std::printf(" EC1: reading ... ");
    std::string line;
    for (;;) {
        long at = std::ftell(fp);
        if (!nadio::read_line(fp, line))
            break;
        if (begins_with(line, "#NAD")) {
            // The next block's own name decides whether it belongs to the set as well.
            if (at >= 0)
                std::fseek(fp, at, SEEK_SET);
            break;
        }
        if (begins_with(line, "~DATA")) {
            int format, a, b;
            if (nadio::read_int(fp, &format) && nadio::read_int(fp, &a) && nadio::read_int(fp, &b)) {
                t->data_flags[0] = a;
                t->data_flags[1] = b;
            }
        } else if (begins_with(line, "~TAB")) {
            int k = table_number(line);
            if (k == 99) {
                int count, second;
                if (nadio::read_int(fp, &count) && nadio::read_int(fp, &second)) {
                    if (count > 10)
                        count = 10;
                    for (int i = 0; i < count; ++i)
                        if (!nadio::read_int(fp, &t->table_options[i]))
                            break;
                }
                if (NAD_Trace)
                    std::printf("99");
            } else if (k >= 1 && k <= 10 && t->tables[k - 1]) {
                WUSL_Table *tab = t->tables[k - 1];
                std::string name;
                nadio::read_line(fp, name, 199);
                set_text(tab->name, name.c_str());
                int n = tab->rows * tab->columns;
                bool ok = true;
                for (int i = 0; ok && i < n; ++i)
                    ok = nadio::read_double(fp, &tab->values[i]);
                tab->filled = 1;
                if (NAD_Trace)
                    std::printf("%d.", k);
                if (!ok)
                    break;
            }
        }
    }
    if (NAD_Trace)
        std::printf("\n");
}

namespace {

// Reads the blocks of exactly set_name from the values file's stream, in file order.
void read_named_blocks(FILE *fp, const char *set_name, NAD_EC1_Tables *t)
{
    std::string line, name;
    while (nadio::read_line(fp, line)) {
        if (!begins_with(line, "#NAD"))
            continue;
        if (!nadio::read_line(fp, name))
            break;
        // The block of exactly this set: "Holz" never takes the tables of "Holz 2".
        if (name != set_name)
            continue;
        int mode;
        if (nadio::read_int(fp, &mode))
            t->table_mode = mode;
        Read_WUSL_Tables(fp, t);
    }
}

// Empty tables of the sizes that layout defines, to read one block into.
struct Scratch_Tables {
    explicit Scratch_Tables(const NAD_EC1_Tables &layout)
    {
        for (int k = 0; k < 10; ++k) {
            const WUSL_Table *l = layout.tables[k];
            if (!l)
                continue;
            WUSL_Table *tab = static_cast<WUSL_Table *>(std::calloc(1, sizeof(WUSL_Table)));
            if (!tab)
                continue;
            tab->rows = l->rows;
            tab->columns = l->columns;
            tab->values = static_cast<double *>(std::calloc((size_t)l->rows * l->columns, sizeof(double)));
            if (!tab->values) {
                free_table(tab);
                continue;
            }
            t.tables[k] = tab;
        }
        t.data_flags[0] = t.data_flags[1] = 2;
    }
    ~Scratch_Tables() { Free_WUSL_Tables(&t); }
    Scratch_Tables(const Scratch_Tables &) = delete;
    Scratch_Tables &operator=(const Scratch_Tables &) = delete;
    NAD_EC1_Tables t{};
};

// What the writer of the values file writes for what its reader takes from one block's text.
std::string writers_text_of_block(const std::string &block, const NAD_EC1_Tables &layout)
{
    Scratch_Tables scratch(layout);
    std::string copy = block;
    FILE *in = fmemopen(&copy[0], copy.size(), "rb");
    if (!in)
        return std::string();
    std::string line, name;
    int mode = 0;
    nadio::read_line(in, line);
    nadio::read_line(in, name);
    nadio::read_int(in, &mode);
    // The trace tells of the read that takes the values, not of this check.
    const int trace = NAD_Trace;
    NAD_Trace = 0;
    Read_WUSL_Tables(in, &scratch.t);
    NAD_Trace = trace;
    std::fclose(in);
    char *bytes = nullptr;
    size_t size = 0;
    FILE *out = open_memstream(&bytes, &size);
    if (!out)
        return std::string();
    std::fprintf(out, "#NAD\n%s\n%d\n\n", name.c_str(), mode);
    Write_WUSL_Tables(out, &scratch.t);
    std::fclose(out);
    std::string written(bytes, size);
    std::free(bytes);
    return written;
}

// Whether a line is the head of a table the reader passes over: "~TAB" and a number from 1 to 10,
// written as the writer writes a number, of a table the layout does not define.
bool table_passed_over(const NAD_EC1_Tables &layout, const std::string &line)
{
    int k;
    return begins_with(line, "~TAB") && numbers_line(line.substr(4), &k, 1, nullptr) && k >= 1 && k <= 10 &&
           !layout.tables[k - 1];
}

// Whether the values file is its writer's own text: blocks one after another from its first line,
// each exactly what the writer writes for the values its reader takes from it (blanks, empty lines
// and line ends included), as the program writes the user's file and ships its own. A field that
// reads as the same number in another text ("0.e20"), or as another number ("  .320"), a block
// whose "#NAD" line or table head is damaged, is never the writer's; only the lines of a table
// the layout does not define are passed over, as the reader passes them over. bad_line names the
// first line that is not the writer's.
bool values_are_the_writers(const std::string &text, const NAD_EC1_Tables &layout, int *bad_line)
{
    std::vector<std::string> lines;
    if (!lines_of_one_kind(text, &lines, bad_line))
        return false;
    for (size_t k = 0; k < lines.size();) {
        if (lines[k] != "#NAD") {
            *bad_line = static_cast<int>(k) + 1;
            return false;
        }
        // The block's lines with their numbers, without the tables the layout does not define:
        // the reader passes over those (up to the next line that begins with '~' or "#NAD").
        std::vector<size_t> kept;
        size_t end = k + 1;
        kept.push_back(k);
        for (bool passing = false; end < lines.size() && lines[end] != "#NAD"; ++end) {
            const std::string &l = lines[end];
            if (begins_with(l, "~"))
                passing = table_passed_over(layout, l);
            if (!passing)
                kept.push_back(end);
        }
        std::string block;
        for (size_t i : kept)
            block += lines[i] + "\n";
        const std::string written = writers_text_of_block(block, layout);
        std::vector<std::string> own;
        int unused = 0;
        lines_of_one_kind(written, &own, &unused);
        for (size_t i = 0; i < kept.size() || i < own.size(); ++i)
            if (i >= kept.size() || i >= own.size() || lines[kept[i]] != own[i]) {
                *bad_line = static_cast<int>(i < kept.size() ? kept[i] : end - 1) + 1;
                return false;
            }
        k = end;
    }
    return true;
}

}  // namespace

int Read_WUSL_NAD_Block(const char *path, const char *set_name, NAD_EC1_Tables *t)
{
    return Read_WUSL_NAD_Block_Whole(path, set_name, t, nullptr);
}

int Read_WUSL_NAD_Block_Whole(const char *path, const char *set_name, NAD_EC1_Tables *t, int *damaged_line)
{
    if (!path || !set_name || !t)
        return 1;
    // The user's file holds a block per set; a file far beyond what sets could fill is no values
    // file (the same bound as its rewrite).
    constexpr size_t LIMIT = 64u << 20;
    std::string text;
    if (WKE_Read_Regular_File(path, LIMIT, &text) != 0) {
        if (errno != EFBIG && errno != EIO)
            return 1;
        if (damaged_line)
            *damaged_line = 0;
        return 2;
    }
    int bad_line = 0;
    if (!values_are_the_writers(text, *t, &bad_line)) {
        if (damaged_line)
            *damaged_line = bad_line;
        return 2;
    }
    if (NAD_Trace)
        std::printf(" EC1: searching %s\n", set_name);
    if (text.empty())
        return 0;
    FILE *fp = fmemopen(&text[0], text.size(), "rb");
    if (!fp)
        return 1;
    read_named_blocks(fp, set_name, t);
    std::fclose(fp);
    return 0;
}

int Init_NAD_EC1(NAD_EC1_Tables *t)
{
    if (!t)
        return 1;
    // A reset forgets the tables of the set loaded before.
    for (WUSL_Table *tab : t->tables)
        empty_table(tab);
    std::memset(t->table_options, 0, sizeof t->table_options);
    t->data_flags[0] = 2;
    t->data_flags[1] = 2;
    std::string path = shipped_values_path();
    if (path.empty())
        return 1;
    return Read_WUSL_NAD_Block(path.c_str(), "EC-Standardparameter", t);
}

int Check_WUSL_Values(int file_number, const NAD_EC1_Tables *t, std::string *path, int *damaged_line)
{
    if (!t)
        return 1;
    const std::string file = file_number != 0 ? user_values_path() : shipped_values_path();
    if (path)
        *path = file;
    if (file.empty())
        return 1;
    // Read into empty tables of the same layout: t itself stays as it is.
    Scratch_Tables scratch(*t);
    return Read_WUSL_NAD_Block_Whole(file.c_str(), "", &scratch.t, damaged_line);
}

int Load_WUSL_NAD(int file_number, const char *set_name, NAD_EC1_Tables *t)
{
    std::string path = file_number != 0 ? user_values_path() : shipped_values_path();
    if (path.empty())
        return 1;
    return Read_WUSL_NAD_Block(path.c_str(), set_name, t);
}

void Select_WUSL_National_Tables(NAD_EC1_Tables *t, int national_annex)
{
    if (!t)
        return;
    if (national_annex) {
        t->table_mode = 2;
        if (t->tables[8]) {
            set_text(t->tables[8]->name, nullptr);
            t->tables[8]->filled = 0;
        }
    } else {
        t->table_mode = 1;
        if (t->tables[7]) {
            set_text(t->tables[7]->name, nullptr);
            t->tables[7]->filled = 0;
        }
    }
}

void Write_WUSL_Tables(FILE *fp, const NAD_EC1_Tables *t)
{
    if (!fp || !t)
        return;
    if (std::fprintf(fp, "~DATA\n%d %d %d\n\n", 1, t->data_flags[0], t->data_flags[1]) < 0)
        return;
    for (int k = 0; k < 10; ++k) {
        const WUSL_Table *tab = t->tables[k];
        if (!tab || !tab->filled)
            continue;
        if (std::fprintf(fp, "~TAB%d\n%s\n", k + 1, tab->name ? tab->name : "") < 0)
            return;
        for (int r = 0; r < tab->rows; ++r) {
            for (int c = 0; c < tab->columns; ++c)
                if (!nadio::put_exact(fp, " %6.3f", tab->values[c + r * tab->columns]))
                    return;
            if (std::fputc('\n', fp) == EOF)
                return;
        }
        if (std::fputc('\n', fp) == EOF)
            return;
    }
    if (std::fprintf(fp, "~TAB99\n %d 0", 10) < 0)
        return;
    for (int i = 0; i < 10; ++i)
        if (std::fprintf(fp, " %d", t->table_options[i]) < 0)
            return;
    std::fprintf(fp, "\n\n");
}

int Save_WUSL_NAD(int append, const char *set_name, const NAD_EC1_Tables *t)
{
    if (!set_name || !t)
        return 1;
    std::string path = user_values_path();
    if (path.empty())
        return 1;
    const WKE_File_Lock lock(WKE_Lock_Path(path), WKE_Lock_File::kept);
    if (!lock.held())
        return 1;
    WKE_Replacement r;
    FILE *fp = WKE_Open_Replacement(&r, path.c_str(), append, 1);
    if (!fp)
        return 1;
    std::fprintf(fp, "#NAD\n%s\n%d\n\n", set_name, t->table_mode);
    Write_WUSL_Tables(fp, t);
    return WKE_Commit_Replacement(&r);
}

namespace {

// The values file without the blocks under the names in drop, with LF line ends (the text-mode
// writer gives them their CR LF again).
std::string values_without_blocks(const std::string &text, const std::vector<std::string> &drop)
{
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        at = end + 1;
    }
    std::string kept;
    bool skipping = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (begins_with(lines[i], "#NAD")) {
            skipping = false;
            for (const std::string &name : drop)
                skipping = skipping || (i + 1 < lines.size() && lines[i + 1] == name);
        }
        if (!skipping)
            kept += lines[i] + "\n";
    }
    return kept;
}

// The drop list of a rewrite: the blocks of drop_name and of set_name (either may be null).
std::vector<std::string> dropped_blocks(const char *drop_name, const char *set_name)
{
    std::vector<std::string> drop;
    if (drop_name)
        drop.push_back(drop_name);
    if (set_name)
        drop.push_back(set_name);
    return drop;
}

// Writes the new user values file at path into the replacement r, finished but not renamed: the
// blocks under the names in drop leave it, and the block of set_name with t is added when set_name
// is given. *old receives the present content and *had whether there was a file. The caller holds
// the lock. 0 on success; 1 with errno of the step that failed.
int write_values(const std::string &path, const std::vector<std::string> &drop, const char *set_name,
                 const NAD_EC1_Tables *t, WKE_Replacement *r, std::string *old, bool *had)
{
    constexpr size_t LIMIT = 64u << 20;
    *had = WKE_Read_Regular_File(path.c_str(), LIMIT, old) == 0;
    if (!*had && errno != ENOENT)
        return 1;
    FILE *fp = WKE_Open_Replacement(r, path.c_str(), 0, 1);
    if (!fp)
        return 1;
    std::fputs(values_without_blocks(*old, drop).c_str(), fp);
    if (set_name) {
        std::fprintf(fp, "#NAD\n%s\n%d\n\n", set_name, t->table_mode);
        Write_WUSL_Tables(fp, t);
    }
    return WKE_Finish_Replacement(r);
}

// Rewrites the user values file under its lock (see write_values). 0 on success.
int rewrite_values(const std::vector<std::string> &drop, const char *set_name, const NAD_EC1_Tables *t)
{
    const std::string path = user_values_path();
    if (path.empty())
        return 1;
    const WKE_File_Lock lock(WKE_Lock_Path(path), WKE_Lock_File::kept);
    if (!lock.held())
        return 1;
    WKE_Replacement r;
    std::string old;
    bool had = false;
    if (write_values(path, drop, set_name, t, &r, &old, &had) != 0)
        return 1;
    return WKE_Commit_Replacement(&r);
}

}  // namespace

int Save_WUSL_NAD_Block(const char *set_name, const NAD_EC1_Tables *t)
{
    if (!set_name || !t)
        return 1;
    return rewrite_values({set_name}, set_name, t);
}

int Replace_WUSL_NAD_Blocks(const char *drop_name, const char *set_name, const NAD_EC1_Tables *t)
{
    if ((set_name && !t) || (!drop_name && !set_name))
        return 1;
    return rewrite_values(dropped_blocks(drop_name, set_name), set_name, t);
}

std::string WUSL_User_Values_Path() { return user_values_path(); }

int Prepare_WUSL_NAD_Blocks(const char *drop_name, const char *set_name, const NAD_EC1_Tables *t,
                            WKE_Replacement *r, std::string *old, bool *had)
{
    if (!r || !old || !had || (set_name && !t) || (!drop_name && !set_name)) {
        errno = EINVAL;
        return 1;
    }
    const std::string path = user_values_path();
    if (path.empty()) {
        errno = ENOENT;
        return 1;
    }
    return write_values(path, dropped_blocks(drop_name, set_name), set_name, t, r, old, had);
}

int WUSL_User_Block_Present(const char *set_name)
{
    const std::string path = user_values_path();
    if (!set_name || path.empty())
        return 0;
    FILE *fp = WKE_Open_Regular(path.c_str());
    if (!fp)
        return 0;
    bool found = false;
    std::string line, name;
    while (!found && nadio::read_line(fp, line))
        found = begins_with(line, "#NAD") && nadio::read_line(fp, name) && name == set_name;
    std::fclose(fp);
    return found ? 1 : 0;
}

int Compare_WUSL_Tables(const NAD_EC1_Tables *a, const NAD_EC1_Tables *b)
{
    if (!a || !b)
        return a != b;
    for (int k = 0; k < 10; ++k) {
        const WUSL_Table *x = a->tables[k], *y = b->tables[k];
        if (!x || !y)
            continue;
        if (!x->filled) {
            if (y->filled)
                return 1;
            continue;
        }
        if (!y->filled || x->rows != y->rows || x->columns != y->columns)
            return 1;
        for (int i = 0; i < x->rows * x->columns; ++i)
            if (std::fabs(x->values[i] - y->values[i]) > 0.0001)
                return 1;
    }
    if (std::memcmp(a->table_options, b->table_options, sizeof a->table_options) != 0)
        return 1;
    return a->data_flags[0] != b->data_flags[0] || a->data_flags[1] != b->data_flags[1];
}

void Copy_WUSL_Tables(NAD_EC1_Tables *dst, const NAD_EC1_Tables *src)
{
    if (!dst || !src || dst == src)
        return;
    for (int k = 0; k < 10; ++k) {
        WUSL_Table *d = dst->tables[k];
        const WUSL_Table *s = src->tables[k];
        if (!d)
            continue;
        if (s && s->filled && s->rows == d->rows && s->columns == d->columns) {
            set_text(d->name, USER_COPY_NAME);
            std::memcpy(d->values, s->values, sizeof(double) * d->rows * d->columns);
            d->filled = 1;
        } else
            d->filled = 0;
    }
    std::memcpy(dst->table_options, src->table_options, sizeof dst->table_options);
    dst->data_flags[0] = src->data_flags[0];
    dst->data_flags[1] = src->data_flags[1];
}

void Free_WUSL_Tables(NAD_EC1_Tables *t)
{
    if (!t)
        return;
    for (WUSL_Table *&tab : t->tables) {
        free_table(tab);
        tab = nullptr;
    }
}
