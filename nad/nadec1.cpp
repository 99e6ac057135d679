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
    int count = 0;
    std::string line;
    bool ok = true;
    while (ok && nadio::read_line(fp, line)) {
        if (!begins_with(line, "#TAB"))
            continue;
        int k = table_number(line);
        if (k < 1 || k > 10)
            continue;
        WUSL_Table *tab = static_cast<WUSL_Table *>(std::calloc(1, sizeof(WUSL_Table)));
        if (!tab)
            break;
        std::string title1, title2, token;
        int n[10] = {};
        ok = nadio::read_line(fp, title1, 199) && nadio::read_line(fp, title2, 199);
        for (int i = 0; ok && i < 10; ++i)
            ok = nadio::read_int(fp, &n[i]);
        ok = ok && nadio::read_word(fp, token, 63);
        ok = ok && n[8] >= 1 && n[8] <= WUSL_MAX_DIMENSION && n[9] >= 1 &&
             n[9] <= WUSL_MAX_DIMENSION;
        // The fifth and sixth numbers are kept as differences, which must fit an int as well.
        const long long d4 = static_cast<long long>(n[4]) - n[0];
        const long long d5 = static_cast<long long>(n[5]) - n[1];
        ok = ok && d4 >= INT_MIN && d4 <= INT_MAX && d5 >= INT_MIN && d5 <= INT_MAX;
        if (ok) {
            tab->title1 = dup_text(title1.c_str());
            tab->title2 = dup_text(title2.c_str());
            tab->token = dup_text(token.c_str());
            for (int i = 0; i < 8; ++i)
                tab->layout[i] = n[i];
            tab->layout[4] = static_cast<int>(d4);
            tab->layout[5] = static_cast<int>(d5);
            tab->columns = n[8];
            tab->rows = n[9];
            tab->values =
                static_cast<double *>(std::calloc((size_t)tab->rows * tab->columns, sizeof(double)));
            ok = tab->title1 && tab->title2 && tab->token && tab->values;
        }
        if (!ok) {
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

int Read_WUSL_NAD_Block(const char *path, const char *set_name, NAD_EC1_Tables *t)
{
    if (!path || !set_name || !t)
        return 1;
    FILE *fp = WKE_Open_Regular(path);
    if (!fp)
        return 1;
    if (NAD_Trace)
        std::printf(" EC1: searching %s\n", set_name);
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
    return std::fclose(fp) == 0 ? 0 : 1;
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
