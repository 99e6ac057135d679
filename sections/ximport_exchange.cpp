// The exchange file of the sibling cross-section program: reading its answer, running it, and
// exporting a section into it.

#include "sections/ximport_exchange.h"

#include "platform/wke_env.h"
#include "platform/wke_files.h"
#include "platform/wke_modal.h"
#include "platform/wke_process.h"
#include "platform/wke_user.h"
#include "sections/dwqb.h"
#include "sections/ximport_lookup.h"
#include "support/basefile.h"
#include "support/memory.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Default_Time_Limit_ms = 4 * 3600 * 1000;

char exchange_name[100] = "XPRT.TMP";
char calling_name[100] = "N7-KOLT";
int import_enabled = 0;
int modeller_available = -1;
int time_limit_ms = Default_Time_Limit_ms;
std::string exchange_path;

void copy_setting(char (&buffer)[100], const char *text)
{
    if (!text)
        return;
    std::strncpy(buffer, text, sizeof buffer);
    buffer[sizeof buffer - 1] = 0;
}

std::string below_exec(const char *exec, const char *file)
{
    return std::string(exec) + "/" + Sibling_Program_Folder + "/" + file;
}

// ---- reading ----

// One line of at most size - 1 bytes (the rest of a longer line is read past; too_long tells),
// without its LF or CR LF. -1 at the end of the file when nothing was read, else the bytes stored.
int read_line(FILE *f, char *buf, int size, bool *too_long)
{
    int n = 0, c = EOF;
    bool any = false;
    *too_long = false;
    while ((c = std::fgetc(f)) != EOF) {
        any = true;
        if (c == '\n')
            break;
        if (n < size - 1)
            buf[n++] = static_cast<char>(c);
        else
            *too_long = true;
    }
    if (c == '\n' && n > 0 && buf[n - 1] == '\r' && !*too_long)
        --n;
    buf[n] = 0;
    return any ? n : -1;
}

bool blank_only(const char *p, int n)
{
    for (int i = 0; i < n; ++i)
        if (p[i] != ' ' && p[i] != '\t' && p[i] != '\r')
            return false;
    return true;
}

// Three integers within the line (more may follow); out of the int range is an error.
bool three_numbers(const char *line, int numbers[3])
{
    const char *p = line;
    for (int i = 0; i < 3; ++i) {
        char *end = nullptr;
        errno = 0;
        const long v = std::strtol(p, &end, 10);
        if (end == p || errno == ERANGE || v < -2147483647L - 1 || v > 2147483647L)
            return false;
        numbers[i] = static_cast<int>(v);
        p = end;
    }
    return *p == 0 || *p == ' ' || *p == '\t' || *p == '\r';
}

// The OBJECT record: the keyword alone at the start of a line, the three numbers on the next
// line, then (after empty lines, if any) the name between 0xAE and 0xAF on one line.
bool read_object(FILE *f, int *type, char name[28])
{
    char line[256];
    bool too_long = false;
    int n;
    for (;;) {
        n = read_line(f, line, sizeof line, &too_long);
        if (n < 0 || std::ftell(f) > Exchange_File_Limit)
            return false;
        if (std::strncmp(line, "OBJECT", 6) == 0)
            break;
    }
    int numbers[3];
    if (read_line(f, line, sizeof line, &too_long) < 0 || too_long || !three_numbers(line, numbers))
        return false;
    do
        n = read_line(f, line, sizeof line, &too_long);
    while (n >= 0 && !too_long && blank_only(line, n));
    if (n < 0)
        return false;
    int i = 0;
    while (i < n && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    if (i >= n || static_cast<unsigned char>(line[i]) != 0xAE)
        return false;
    const char *open = line + i + 1;
    const void *close = std::memchr(open, 0xAF, static_cast<size_t>(line + n - open));
    if (!close || static_cast<const char *>(close) - open != 24)
        return false;
    *type = numbers[0];
    std::memcpy(name, open, 24);
    name[24] = 0;
    return true;
}

// ---- writing (text mode of the desktop environment: every LF written as CR LF) ----

// Every LF, also one after a CR, becomes CR LF, as the reading drops exactly one CR before each
// LF: a text passes through the exchange file unchanged, whatever line ends it holds.
bool put_bytes(FILE *f, const char *p, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        if (p[i] == '\n' && std::fputc('\r', f) == EOF)
            return false;
        if (std::fputc(static_cast<unsigned char>(p[i]), f) == EOF)
            return false;
    }
    return true;
}

__attribute__((format(printf, 2, 3))) bool put(FILE *f, const char *format, ...)
{
    char buf[512];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    if (n <= 0 || n >= static_cast<int>(sizeof buf))
        return false;
    return put_bytes(f, buf, static_cast<size_t>(n));
}

bool all_finite(double a, double b = 0.0) { return std::isfinite(a) && std::isfinite(b); }

// The name written into the OBJECT record: cut or padded to 24 characters; bytes that would end
// the quoted text or its line early become blanks.
void object_name(const char *requested, char out[25])
{
    const char *name = requested;
    if (!name) {
        name = CurOb_Basicname();
        if (!name || !*name)
            name = "XImport";
    }
    Clean_Section_Name(name, out);
}

// The common head of both exports: the OBJECT record and the nodes record.
template <class Node_Of>
bool write_head(FILE *f, const char *requested_name, int object_number, int node_count, Node_Of node_of)
{
    char name[25];
    object_name(requested_name, name);
    const int n = object_number < 1 ? 1001 : object_number;
    if (!put(f, "\nOBJECT\n%d %d %d\n", 1, n - 1, n) || !put(f, "\xAE%s\xAF", name) || !put(f, "\n"))
        return false;
    if (!put(f, "\nNODES %d\n", node_count))
        return false;
    for (int i = 0; i < node_count; ++i) {
        Export_Node_Record r{};
        if (!node_of(i, &r) || !all_finite(r.y, r.z) || !put(f, "%d %.6g %.6g\n", r.id, r.y, r.z))
            return false;
    }
    return true;
}

// Puts the written file in place and reads it back into a new section; null when any of it
// fails (the file then stays as it was).
Imported_Section *close_and_read_back(WKE_Replacement *file, bool written)
{
    if (!written) {
        WKE_Abandon_Replacement(file);
        return nullptr;
    }
    if (WKE_Commit_Replacement(file) != 0)
        return nullptr;
    Imported_Section *s = New_Imported_Section();
    if (!s)
        return nullptr;
    Read_Exchange_Answer(s);
    return s->type_mask != 0 && s->text ? s : nullptr;
}

// The exchange file is written as every file is: into a temporary file of its own beside it,
// renamed over it when complete, so that no link or pipe at its fixed name is ever opened.
FILE *open_for_export(WKE_Replacement *file)
{
    file->replace_links = true;
    return WKE_Open_Replacement(file, Exchange_File_Path(), 0, 0);
}

// ---- the array export's callbacks ----

int node_from_array(int index, Export_Node_Record *node, void *user)
{
    const auto *a = static_cast<const Section_Export_Arrays *>(user);
    if (!a->nodes || index < 0 || index >= a->node_count)
        return 0;
    *node = a->nodes[index];
    return 1;
}

int line_from_array(int index, Export_Line_Record *line, void *user)
{
    const auto *a = static_cast<const Section_Export_Arrays *>(user);
    if (!a->lines || index < 0 || index >= a->line_count)
        return 0;
    *line = a->lines[index];
    return 1;
}

int values_from_array(Export_Values_Record *values, void *user)
{
    const auto *a = static_cast<const Section_Export_Arrays *>(user);
    *values = Export_Values_Record{};
    values->count = a->values->count < 10 ? a->values->count : 10;
    for (int i = 0; i < values->count; ++i)
        values->values[i] = a->values->values[i];
    return 1;
}

void installation_message()
{
    Init_Message();
    Fill_Message("INSTALLATIONSFEHLER ?");
    Fill_Message("\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF");
    Fill_Message("Das Programm N7-SEKT");
    Fill_Message("ist nicht verf\x81gbar.");
    Draw_Message();
}

bool exists(const std::string &path) { return ::access(path.c_str(), F_OK) == 0; }

}  // namespace

void Set_Exchange_File_Name(const char *name) { copy_setting(exchange_name, name); }

void Set_Calling_Program_Name(const char *name) { copy_setting(calling_name, name); }

void Enable_Section_Import()
{
    import_enabled = 1;
    DWQB_Extended_Results = 1;
}

const char *Exchange_File_Path()
{
    const char *base = Get_Base_Path();
    exchange_path = std::string(base ? base : "") + exchange_name;
    return exchange_path.c_str();
}

int Is_Section_Program_Installed()
{
    const char *exec = WKEGetEnv("EXEC");
    if (!exec)
        return 0;
    if (::access(below_exec(exec, Sibling_Program_File).c_str(), X_OK) != 0)
        return 0;
    return ::access(below_exec(exec, Sibling_Modeller_File).c_str(), X_OK) == 0 ? 1 : 0;
}

int Use_Section_Modeller()
{
    if (!import_enabled)
        return 0;
    if (modeller_available < 0)
        modeller_available = Is_Section_Program_Installed();
    return modeller_available;
}

void Read_Exchange_Answer(Imported_Section *section)
{
    if (!section)
        return;
    Empty_Imported_Section(section);
    // Only a plain file is an answer: a pipe or a device in its place would block or never end.
    // Judged and opened in one walk: no link of another user followed, the file read the one judged.
    FILE *f = WKE_Open_Regular(Exchange_File_Path());
    if (!f)
        return;
    int type = 0;
    char name[28] = {};
    long size = -1;
    if (read_object(f, &type, name) && std::fseek(f, 0, SEEK_END) == 0)
        size = std::ftell(f);
    char *text = nullptr;
    size_t got = 0;
    if (size >= 0 && size <= Exchange_File_Limit && std::fseek(f, 0, SEEK_SET) == 0)
        text = static_cast<char *>(Mem_Malloc(__FILE__, __LINE__, "null", static_cast<size_t>(size) + 1));
    if (text) {
        got = std::fread(text, 1, static_cast<size_t>(size), f);
        // A CR before a LF belongs to the line end of the text file. The writer ends every line
        // alike: a file of CR LF lines with a bare LF among them (or the reverse) had a byte of a
        // line end damaged, or a line end put where a digit stood.
        size_t k = 0, lf = 0, cr_lf = 0;
        for (size_t i = 0; i < got; ++i) {
            if (text[i] == '\n')
                ++(i > 0 && text[i - 1] == '\r' ? cr_lf : lf);
            if (!(text[i] == '\r' && i + 1 < got && text[i + 1] == '\n'))
                text[k++] = text[i];
        }
        got = k;
        text[got] = 0;
        if (lf > 0 && cr_lf > 0) {
            Mem_Free(__FILE__, __LINE__, "null", text);
            text = nullptr;
        }
    }
    std::fclose(f);
    if (!text)
        return;
    // Every record read whole: a damaged number, a cut record or text the format has no place for
    // makes the answer unreadable, never a section of other values.
    if (!Section_Text_Is_Whole(text, static_cast<long>(got))) {
        Mem_Free(__FILE__, __LINE__, "null", text);
        return;
    }
    section->type_mask = type;
    std::memcpy(section->name, name, sizeof section->name);
    section->text = text;
    section->text_length = static_cast<int>(got) + 1;
}

Imported_Section *Run_Section_Program(int type_mask, Imported_Section *section)
{
    const char *exec = WKEGetEnv("EXEC");
    const std::string program = exec ? below_exec(exec, Sibling_Program_File) : std::string();
    if (!exec || ::access(program.c_str(), X_OK) != 0) {
        installation_message();
        return nullptr;
    }
    const std::string path = Exchange_File_Path();
    char mask[16];
    std::snprintf(mask, sizeof mask, "%d", type_mask);
    // An answer left by an earlier run must never be read as this run's answer.
    std::remove(path.c_str());
    if (exists(path))
        return section;
    if (section && (section->type_mask & type_mask) && section->text && section->text_length > 1) {
        // The program starts without the section rather than with a part of it.
        WKE_Replacement file;
        file.replace_links = true;
        FILE *f = WKE_Open_Replacement(&file, path.c_str(), 0, 0);
        if (f && put_bytes(f, section->text, static_cast<size_t>(section->text_length - 1)))
            WKE_Commit_Replacement(&file);
        else if (f)
            WKE_Abandon_Replacement(&file);
    }
    const char *modeller = import_enabled && Use_Section_Modeller() ? "1" : "0";
    const char *argv[] = {program.c_str(), mask, path.c_str(), calling_name, modeller, nullptr};

    Init_Message();
    Fill_Message("    Warte auf");
    Fill_Message("    N7-SEKT");
    Fill_Message(" ");
    Set_Message_Symbol(4, 1, 10, 10);
    Show_Message();
    std::fflush(nullptr);
    const int id = WKESpawnv(2, program.c_str(), argv);
    bool ended = id > 0;
    if (id > 0) {
        const auto start = std::chrono::steady_clock::now();
        int state = 0;
        while (!CheckWKEProcess(id, &state)) {
            const auto waited = std::chrono::steady_clock::now() - start;
            if (std::chrono::duration_cast<std::chrono::milliseconds>(waited).count() >= time_limit_ms) {
                WKEKillProcess(id);
                ended = false;
                break;
            }
            // The caller's thread blocks as in a waiting start: no event is handled meanwhile,
            // so nothing can re-enter this module while the program runs.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    Quit_Message();
    if (id <= 0) {
        installation_message();
        return nullptr;
    }
    if (!ended) {
        // Whatever a program ended at the time limit has written is no answer.
        std::remove(path.c_str());
        return section;
    }
    if (!exists(path))
        return section;
    if (!section)
        section = New_Imported_Section();
    Read_Exchange_Answer(section);
    return section;
}

Imported_Section *Export_Section(const Section_Export_Request *r)
{
    if (!r || r->node_count <= 0 || r->line_count <= 0 || !r->node || !r->line)
        return nullptr;
    WKE_Replacement file;
    FILE *f = open_for_export(&file);
    if (!f)
        return nullptr;
    bool ok = write_head(f, r->name, r->object_number, r->node_count, [r](int i, Export_Node_Record *n) {
        return r->node(i, &n->id, &n->y, &n->z, r->user) != 0;
    });
    ok = ok && put(f, "\nLINES %d\n", r->line_count);
    for (int i = 0; ok && i < r->line_count; ++i) {
        int id = 0, a = 0, b = 0;
        double t = 0;
        ok = r->line(i, &id, &a, &b, &t, r->user) != 0 && all_finite(t) && put(f, "%d %d %d %.6g\n", id, a, b, t);
    }
    return close_and_read_back(&file, ok);
}

Imported_Section *Export_Section_Ext(const Section_Export_Request_Ext *r)
{
    if (!r || r->node_count <= 0 || r->line_count <= 0 || !r->node || !r->line)
        return nullptr;
    WKE_Replacement file;
    FILE *f = open_for_export(&file);
    if (!f)
        return nullptr;
    bool ok = write_head(f, r->name, r->object_number, r->node_count,
                         [r](int i, Export_Node_Record *n) { return r->node(i, n, r->user) != 0; });
    const auto line_of = [r](int i, Export_Line_Record *l) {
        *l = Export_Line_Record{};
        if (!r->line(i, l, r->user))
            return false;
        for (double v : l->v)
            if (!std::isfinite(v))
                return false;
        return true;
    };
    ok = ok && put(f, "\nLINES %d\n", r->line_count);
    for (int i = 0; ok && i < r->line_count; ++i) {
        Export_Line_Record l;
        ok = line_of(i, &l) && put(f, "%d %d %d %.6g\n", l.id, l.node_a, l.node_b, (l.v[0] + l.v[1]) / 2);
    }
    ok = ok && put(f, "\nNEWLINES\n");
    for (int i = 0; ok && i < r->line_count; ++i) {
        Export_Line_Record l;
        ok = line_of(i, &l) &&
             put(f, "%d %d %d 0 0 %.6g %.6g %.6g %d %.6g %.6g %.6g %.6g 1 %.6g %.6g 0\n", l.id, l.node_a, l.node_b,
                 l.v[0], l.v[1], l.v[2], l.kind, l.v[5], l.v[6], l.v[7], l.v[8], l.v[3], l.v[4]);
    }
    ok = ok && put(f, " -1\n");
    if (ok && r->values) {
        Export_Values_Record v{};
        // The count written is the number of values that follow it: a reader takes that many.
        ok = r->values(&v, r->user) != 0;
        const int n = v.count < 0 ? 0 : v.count > 10 ? 10 : v.count;
        ok = ok && put(f, "%d", n);
        for (int i = 0; ok && i < n; ++i)
            ok = all_finite(v.values[i]) && put(f, " %.6g", v.values[i]);
        ok = ok && put(f, "\n");
    }
    return close_and_read_back(&file, ok);
}

Imported_Section *Export_Section_Arrays(const Section_Export_Arrays *arrays)
{
    if (!arrays)
        return nullptr;
    Section_Export_Request_Ext r{};
    r.name = arrays->name;
    r.object_number = arrays->object_number;
    r.node_count = arrays->node_count;
    r.line_count = arrays->line_count;
    r.node = node_from_array;
    r.line = line_from_array;
    r.values = arrays->values && arrays->values->count > 0 ? values_from_array : nullptr;
    r.user = const_cast<Section_Export_Arrays *>(arrays);
    return Export_Section_Ext(&r);
}

int Set_Section_Program_Time_Limit(int ms)
{
    const int old = time_limit_ms;
    time_limit_ms = ms < 0 ? 0 : ms;
    return old;
}

void Section_Exchange_Reset()
{
    std::strcpy(exchange_name, "XPRT.TMP");
    std::strcpy(calling_name, "N7-KOLT");
    import_enabled = 0;
    modeller_available = -1;
    time_limit_ms = Default_Time_Limit_ms;
}
