#include "nad/nadfile.h"

#include "nad/nadio.h"
#include "nad/nadranges.h"
#include "nad/nadtrace.h"
#include "platform/codepage.h"
#include "platform/wke_env.h"
#include "platform/wke_files.h"
#include "platform/wke_lock.h"
#include "platform/wke_run_folder.h"
#include "support/keyline.h"
#include "support/message.h"
#include "support/ttool.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const char STAGING_SUFFIX[] = ".migrating";

// Scratch sets of the migration and of the built-in EC2 fallback; their tables stay unallocated.
NAD_Parameter_Set &migration_set()
{
    static NAD_Parameter_Set set{};
    return set;
}

struct EC2_Deutschland {
    bool filled = false;
    NAD_Parameter_Set set{};
};

EC2_Deutschland &ec2_deutschland()
{
    static EC2_Deutschland d;
    return d;
}

void reset_header(NAD_Parameter_Set *set)
{
    set->flag_index = 19;
    set->user_defined = 0;
    set->national_annex = 0;
    nadio::copy_field(set->name, sizeof set->name, "EC-Standard");
}

void migration_error(int code)
{
    std::printf("Safeguard_Proper_Version: ERROR %d\n", code);
    std::fflush(stdout);
}

// A fresh staging folder beside dir, "<dir>.migrating.XXXXXX" (mkdtemp: never a name that
// exists, so never a folder or link another user put there), held by its descriptor from the
// moment it is made: the sets are written into the folder held, and it becomes the set folder
// only while its name still names it. It gets the permissions of a folder made the usual way,
// since it becomes the set folder. Null when none can be made.
std::unique_ptr<WKE_Run_Folder> make_staging_folder(const std::string &dir)
{
    const size_t slash = dir.rfind('/');
    const std::string parent = slash == std::string::npos ? std::string(".") : dir.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? dir : dir.substr(slash + 1);
    std::unique_ptr<WKE_Run_Folder> folder(new WKE_Run_Folder(parent, name + STAGING_SUFFIX + "."));
    if (!folder->Made())
        return nullptr;
    const mode_t mask = umask(0);
    umask(mask);
    struct stat st;
    if (fstat(folder->Descriptor(), &st) == 0)
        (void)fchmod(folder->Descriptor(), (0755 & ~mask) | (st.st_mode & S_ISGID));
    return folder;
}

// Writes one set as the new file name of the staging folder held, each line end as CR LF (the
// text mode of the set files); true when every write, the fsync and the close succeeded.
bool write_staged_set_file(const WKE_Run_Folder &staging, const std::string &name, const NAD_Parameter_Set *set)
{
    char *bytes = nullptr;
    size_t size = 0;
    FILE *memory = open_memstream(&bytes, &size);
    if (!memory)
        return false;
    Write_NAD_File(memory, set);
    const bool formed = std::fclose(memory) == 0;
    std::string text;
    if (formed) {
        text.reserve(size + size / 16);
        for (size_t i = 0; i < size; ++i) {
            if (bytes[i] == '\n')
                text += '\r';
            text += bytes[i];
        }
    }
    std::free(bytes);
    if (!formed)
        return false;
    const int fd = staging.Create(name.c_str(), O_WRONLY, 0666);
    if (fd < 0)
        return false;
    bool ok = true;
    for (size_t done = 0; ok && done < text.size();) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        done += ok ? static_cast<size_t>(n) : 0;
    }
    ok = fsync(fd) == 0 && ok;
    return close(fd) == 0 && ok;
}

// Whether the set being read from the old combined file holds a block under header before the
// next set begins; the stream stays where it stood.
bool old_block_present(FILE *fp, const char *header)
{
    fpos_t start;
    if (std::fgetpos(fp, &start) != 0)
        return false;
    const int found = Seek_NAD_Block_Header(fp, header, "#NAD", nullptr);
    std::clearerr(fp);
    std::fsetpos(fp, &start);
    return found == NAD_SEEK_FOUND;
}

// Whether EC2 data follow the set's name in the old combined file (the next set or the end of
// the file may follow instead); the stream stays where it stood.
bool old_ec2_present(FILE *fp)
{
    fpos_t start;
    if (std::fgetpos(fp, &start) != 0)
        return false;
    int c;
    while ((c = std::fgetc(fp)) != EOF && std::isspace(c)) {
    }
    std::clearerr(fp);
    std::fsetpos(fp, &start);
    return c != EOF && c != '#';
}

// What reading one set of the old combined file gave.
struct Old_Set_Read {
    const char *damaged = nullptr;  // the first part that is there but did not read whole
    bool ec0 = false;               // the load-factor part was read
    bool ec2 = false;               // the concrete part was read
    bool ec3 = false;               // the steel part was read
    bool ec5 = false;               // the timber part was read
};

// Reads the parts of one set of the old combined file into set, in the file's order. A part
// that is missing keeps its defaults; a part that is there but does not read whole (a value that
// is no number) makes the set damaged.
Old_Set_Read read_old_set(FILE *old, NAD_Parameter_Set *set)
{
    Old_Set_Read r;
    const auto part = [&r](bool present, bool read_whole, const char *name) {
        if (present && !read_whole && !r.damaged)
            r.damaged = name;
        return present && read_whole;
    };
    bool present = old_ec2_present(old);
    r.ec2 = part(present, present && Read_NAD_EC2(old, &set->ec2) == 1, "EC2");
    present = old_block_present(old, " EC3 Parameter") || old_block_present(old, " EC3-8 Parameter");
    r.ec3 = part(present, Read_NAD_EC3(old, &set->ec3, 0) == 0, "EC3");
    present = old_block_present(old, " EC5 Parameter");
    r.ec5 = part(present, Read_NAD_EC5(old, &set->ec5, 0) == 1, "EC5");
    present = old_block_present(old, " Lastfaktoren");
    r.ec0 = part(present, Read_NAD_EC0(old, &set->ec0, 0) == 1, "EC0");
    return r;
}

// The parts an old set does not hold take the values of the annex it is flagged with: a German
// set whose old file held only its concrete part must not design timber with EN's gamma_M.
// The old file never held masonry and aluminium parts.
void fill_missing_old_parts(NAD_Parameter_Set *set, const Old_Set_Read &read)
{
    NAD_Parameter_Set annex{};
    Init_NAD_Annex_Parts(&annex, set->national_annex);
    if (!read.ec0)
        set->ec0 = annex.ec0;
    else if (set->national_annex && set->ec0.version < 5)
        for (int c = 0; c < 12; ++c)
            set->ec0.psi_building[c][3] = annex.ec0.psi_building[c][3];  // psi2E came with version 5
    if (!read.ec2)
        set->ec2 = annex.ec2;
    else if (set->national_annex && set->ec2.version < 7) {
        // A concrete block older than version 7 carries no flag of its own: what it lacks is the
        // annex's of the set it belongs to.
        Fill_NAD_EC2_Lacking(&set->ec2, set->ec2.version, &annex.ec2);
        set->ec2.national_annex = 1;
    }
    if (!read.ec3)
        set->ec3 = annex.ec3;
    else if (set->national_annex)
        Fill_NAD_EC3_1_Lacking(&set->ec3.ec3_1, set->ec3.ec3_1.version, &annex.ec3.ec3_1);
    if (!read.ec5)
        set->ec5 = annex.ec5;
    set->ec6 = annex.ec6;
    set->ec9 = annex.ec9;
}

// The national-annex flag of a set of the old combined file: its header had none, but its
// timber and concrete blocks carry the set's flag (1 for a national set). The timber block's
// counts first (the one this program designs by), else the concrete block's; a set with
// neither keeps 0, the recommended values.
int old_national_annex(const NAD_Parameter_Set &set, const Old_Set_Read &read)
{
    if (read.ec5)
        return set.ec5.national_annex != 0 ? 1 : 0;
    if (read.ec2)
        return set.ec2.national_annex != 0 ? 1 : 0;
    return 0;
}

}  // namespace

std::string NAD_User_Set_Directory()
{
    const char *dram = WKEGetEnv("DRAM");
    if (!dram || !*dram)
        return std::string();
    return WKE_Path_CI(dram, "NADS");
}

std::string NAD_User_Set_Path(int file_number)
{
    if (file_number < 1 || file_number > NAD_USER_SET_MAX)
        return std::string();
    std::string dir = NAD_User_Set_Directory();
    if (dir.empty())
        return std::string();
    return WKE_Path_CI(dir, std::to_string(file_number) + ".NAD");
}

std::string NAD_Builtin_Set_Path(const char *load_name)
{
    const char *data = WKEGetEnv("DATA");
    if (!data || !*data || !load_name || !*load_name)
        return std::string();
    return WKE_Path_CI(WKE_Path_CI(data, "NAD"), std::string(load_name) + ".NAD");
}

void Reset_NAD_Parameter_Set(NAD_Parameter_Set *set)
{
    if (!set)
        return;
    reset_header(set);
    Init_NAD_EC0(&set->ec0);
    Init_NAD_EC1(&set->ec1);
    Init_NAD_EC2(&set->ec2);
    Init_NAD_EC3(&set->ec3);
    Init_NAD_EC5(&set->ec5);
    Init_NAD_EC6(&set->ec6);
    Init_NAD_EC9(&set->ec9);
}

void Init_NAD_Annex_Parts(NAD_Parameter_Set *set, int national)
{
    if (!set)
        return;
    if (national) {
        Init_NAD_EC0_National(&set->ec0);
        Init_NAD_EC2_National(&set->ec2);
        Init_NAD_EC3_National(&set->ec3);
        Init_NAD_EC5_National(&set->ec5);
        Init_NAD_EC6_National(&set->ec6);
        Init_NAD_EC9_National(&set->ec9);
    } else {
        Init_NAD_EC0(&set->ec0);
        Init_NAD_EC2(&set->ec2);
        Init_NAD_EC3(&set->ec3);
        Init_NAD_EC5(&set->ec5);
        Init_NAD_EC6(&set->ec6);
        Init_NAD_EC9(&set->ec9);
    }
}

void Write_NAD_File(FILE *fp, const NAD_Parameter_Set *set)
{
    if (!fp || !set)
        return;
    std::fprintf(fp, "NAD/Version 1\n\n");
    std::fprintf(fp, " %d \xAE%s\xAF %d\n", set->flag_index, set->name, set->national_annex);
    std::fprintf(fp, "\n\n#EC0\n");
    Write_NAD_EC0(fp, &set->ec0);
    std::fprintf(fp, "\n\n#EC2\n");
    Write_NAD_EC2(fp, &set->ec2);
    std::fprintf(fp, "\n\n#EC3\n");
    Write_NAD_EC3(fp, &set->ec3);
    std::fprintf(fp, "\n\n#EC5\n");
    Write_NAD_EC5(fp, &set->ec5);
    std::fprintf(fp, "\n\n#EC6\n");
    Write_NAD_EC6(fp, &set->ec6);
    std::fprintf(fp, "\n\n#EC9\n");
    Write_NAD_EC9(fp, &set->ec9);
}

namespace {

// A set file is read whole or not at all: its lines are its layout. The first line is the file's
// version line, the next line that is not blank the set's head, and every further line that is
// not blank belongs to a block: a tag line that holds its tag and nothing more, then the block's
// lines, each holding its fields and nothing more. A line of any other kind (a tag of no block, a
// tag twice, text before the first tag or after a block's last value) makes the file damaged, and
// so does a block whose lines do not say exactly the values its reader took from them. Nothing
// of a damaged file reaches the set: a block that stops at a value that is no number, a line end
// where a line should go on, two lines joined, must never reach a design with other values (or
// the values of another set) under its name.

struct Text_Line {
    std::string text;
    int number;  // 1-based
};

// The lines of text; a line ends at LF, CR LF or a CR alone.
std::vector<Text_Line> lines_of(const std::string &text)
{
    std::vector<Text_Line> lines;
    std::string line;
    int number = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\n' && c != '\r') {
            line.push_back(c);
            continue;
        }
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        lines.push_back({line, number++});
        line.clear();
    }
    if (!line.empty())
        lines.push_back({line, number});
    return lines;
}

bool is_blank(const std::string &line)
{
    for (char c : line)
        if (!std::isspace(static_cast<unsigned char>(c)))
            return false;
    return true;
}

std::vector<std::string> fields_of(const std::string &line)
{
    std::vector<std::string> fields;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i])))
            ++i;
        const size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])))
            ++i;
        if (i > start)
            fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

// What made a file damaged: the line and what is wrong with it.
struct Damage {
    int line = 0;
    std::string what;
};

bool damaged(Damage *d, int line, const std::string &what)
{
    if (d) {
        d->line = line;
        d->what = what;
    }
    return false;
}

// The head line: the flag picture index, the name between the bytes 0xAE and 0xAF (at most the 27
// characters the set holds, no control character) and the national flag, and nothing more.
bool read_head(const Text_Line &line, NAD_Parameter_Set *r, Damage *d)
{
    const std::string &t = line.text;
    const size_t open = t.find('\xAE');
    const size_t close = open == std::string::npos ? open : t.find('\xAF', open + 1);
    if (close == std::string::npos)
        return damaged(d, line.number, "kein Name in \xAE\xAF");
    const std::vector<std::string> before = fields_of(t.substr(0, open));
    const std::vector<std::string> after = fields_of(t.substr(close + 1));
    int flag, national;
    if (before.size() != 1 || !nadio::parse_int(before[0], &flag) || after.size() != 1 ||
        !nadio::parse_int(after[0], &national))
        return damaged(d, line.number, "Kopfzeile ist nicht \"Flagge \xAEName\xAF Kennung\"");
    const std::string name = t.substr(open + 1, close - open - 1);
    for (char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F')
            return damaged(d, line.number, "Steuerzeichen im Namen");
    if (name.size() >= sizeof r->name)
        return damaged(d, line.number,
                       "der Name ist " + std::to_string(name.size()) + " Zeichen lang, ein Parametersatz h\x84lt h\x94" "chstens " +
                           std::to_string(sizeof r->name - 1));
    r->flag_index = flag;
    nadio::copy_field(r->name, sizeof r->name, name.c_str());
    r->national_annex = national;
    return true;
}

// Whether the line ends of a set file are the writer's: every line, the last included, ends
// alike, all with LF or all with CR LF (a copy moved between systems may have either). A line
// that ends otherwise was never written so: a CR LF whose CR became a digit ("1.00" read as
// "1.007") or a CR alone. d names the first line that ends otherwise.
bool line_ends_are_one_kind(const std::string &text, Damage *d)
{
    int line = 1;
    int kind = 0;  // 0 none seen yet, 1 LF, 2 CR LF
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r')
            continue;
        const bool crlf = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
        if (text[i] == '\r' && !crlf)
            return damaged(d, line, "ein Wagenr\x81" "cklauf ohne Zeilenvorschub");
        const int this_kind = crlf ? 2 : 1;
        if (kind != 0 && this_kind != kind)
            return damaged(d, line, "die Zeile endet anders als die Zeilen davor");
        kind = this_kind;
        i += crlf ? 1 : 0;
        ++line;
    }
    if (!text.empty() && text.back() != '\n')
        return damaged(d, line, "die letzte Zeile endet nicht");
    return true;
}

// Whether the head line is its writer's own text of the values read from it: the flag, the name
// and the national flag as the writer puts them, blanks included. A flag " 8" where " 18" was
// written reads as a number too; only the writer's text is the set's.
bool head_is_the_writers(const Text_Line &line, const NAD_Parameter_Set &r, Damage *d)
{
    char own[64 + sizeof r.name];
    std::snprintf(own, sizeof own, " %d \xAE%s\xAF %d", r.flag_index, r.name, r.national_annex);
    if (line.text == own)
        return true;
    return damaged(d, line.number, "\"" + line.text + "\" ist nicht die Schreibweise der gelesenen Werte (\"" +
                                       own + "\")");
}

// Whether the lines of a block are exactly what its writer writes for the values its reader took:
// as many lines, each the writer's own text, blanks included (only the line ends, LF or CR LF,
// are not compared). A field that reads as the same number in another text ("1.e0" for 1.0) or as
// another number of another text ("  .00" for 1.00) was never written by this program.
bool lines_are_the_writers(const std::vector<Text_Line> &block, const std::string &written, Damage *d)
{
    const std::vector<Text_Line> expected = lines_of(written);
    for (size_t k = 0; k < block.size() || k < expected.size(); ++k) {
        if (k >= block.size())
            return damaged(d, block.empty() ? 0 : block.back().number, "der Block endet zu fr\x81h");
        if (k >= expected.size())
            return damaged(d, block[k].number, "Zeile geh\x94rt zu keinem Wert des Blocks");
        if (block[k].text != expected[k].text)
            return damaged(d, block[k].number, "\"" + block[k].text +
                                                   "\" ist nicht die Schreibweise der gelesenen Werte (\"" +
                                                   expected[k].text + "\")");
    }
    return true;
}

// What the data version of a block says of it: one this program writes today, one an earlier
// writer wrote (from 0 up), or one that no writer of this program ever wrote.
enum class Data_Version { older, current, never_written };

Data_Version data_version(int found, int current)
{
    if (found < 0 || found > current)
        return Data_Version::never_written;
    return found == current ? Data_Version::current : Data_Version::older;
}

// A block of two sub-blocks (EC3): current only when both are, never written when either is.
Data_Version data_version(Data_Version a, Data_Version b)
{
    if (a == Data_Version::never_written || b == Data_Version::never_written)
        return Data_Version::never_written;
    return a == Data_Version::current && b == Data_Version::current ? Data_Version::current
                                                                      : Data_Version::older;
}

// One block of a set file: its tag, its reader over the block's text, and its writer with the
// data version it writes (a block of that version must be exactly what the writer writes).
struct Block_Kind {
    const char *tag;
    std::function<bool(FILE *, NAD_Parameter_Set *)> read;
    std::function<void(FILE *, const NAD_Parameter_Set *)> write;
    std::function<Data_Version(const NAD_Parameter_Set &, const std::vector<Text_Line> &)> version;
};

int first_int(const std::vector<Text_Line> &block)
{
    int v = -1;
    if (!block.empty()) {
        const std::vector<std::string> f = fields_of(block[0].text);
        if (!f.empty())
            nadio::parse_int(f[0], &v);
    }
    return v;
}

const std::vector<Block_Kind> &block_kinds()
{
    static const std::vector<Block_Kind> kinds = {
        {"#EC0", [](FILE *fp, NAD_Parameter_Set *s) { return Read_NAD_EC0(fp, &s->ec0, 1) == 1; },
         [](FILE *fp, const NAD_Parameter_Set *s) { Write_NAD_EC0(fp, &s->ec0); },
         [](const NAD_Parameter_Set &s, const std::vector<Text_Line> &) {
             return data_version(s.ec0.version, NAD_EC0_VERSION);
         }},
        {"#EC2", [](FILE *fp, NAD_Parameter_Set *s) { return Read_NAD_EC2(fp, &s->ec2) == 1; },
         [](FILE *fp, const NAD_Parameter_Set *s) { Write_NAD_EC2(fp, &s->ec2); },
         [](const NAD_Parameter_Set &s, const std::vector<Text_Line> &) {
             return data_version(s.ec2.version, NAD_EC2_VERSION);
         }},
        {"#EC3", [](FILE *fp, NAD_Parameter_Set *s) { return Read_NAD_EC3(fp, &s->ec3, 1) == 0; },
         [](FILE *fp, const NAD_Parameter_Set *s) { Write_NAD_EC3(fp, &s->ec3); },
         [](const NAD_Parameter_Set &s, const std::vector<Text_Line> &) {
             return data_version(data_version(s.ec3.ec3_1.version, NAD_EC3_1_VERSION),
                                 data_version(s.ec3.ec3_8.version, NAD_EC3_8_VERSION));
         }},
        // The fourth line (kept for older readers), the first two values of the sixth and the
        // last of the seventh are not read (each stands again further down), but the writer
        // writes them from the values read, so they are its text as well.
        {"#EC5", [](FILE *fp, NAD_Parameter_Set *s) { return Read_NAD_EC5(fp, &s->ec5, 1) == 1; },
         [](FILE *fp, const NAD_Parameter_Set *s) { Write_NAD_EC5(fp, &s->ec5); },
         [](const NAD_Parameter_Set &s, const std::vector<Text_Line> &) {
             return data_version(s.ec5.version, NAD_EC5_VERSION);
         }},
        {"#EC6", [](FILE *fp, NAD_Parameter_Set *s) { return Read_NAD_EC6(fp, &s->ec6) == 1; },
         [](FILE *fp, const NAD_Parameter_Set *s) { Write_NAD_EC6(fp, &s->ec6); },
         [](const NAD_Parameter_Set &, const std::vector<Text_Line> &b) {
             return data_version(first_int(b), NAD_EC6_VERSION);
         }},
        {"#EC9", [](FILE *fp, NAD_Parameter_Set *s) { return Read_NAD_EC9(fp, &s->ec9) == 1; },
         [](FILE *fp, const NAD_Parameter_Set *s) { Write_NAD_EC9(fp, &s->ec9); },
         [](const NAD_Parameter_Set &, const std::vector<Text_Line> &b) {
             return data_version(first_int(b), NAD_EC9_VERSION);
         }},
    };
    return kinds;
}

std::string joined(const std::vector<Text_Line> &lines)
{
    std::string s;
    for (const Text_Line &l : lines)
        s += l.text + "\n";
    return s;
}

// Reads one block from its lines into r; false (d says why) when it does not read whole.
bool read_block(const Block_Kind &kind, const std::vector<Text_Line> &block, int tag_line, NAD_Parameter_Set *r,
                Damage *d)
{
    std::string text = joined(block);
    FILE *fp = fmemopen(text.empty() ? nullptr : &text[0], text.size(), "rb");
    if (!fp && !text.empty())
        return damaged(d, tag_line, "nicht lesbar");
    const bool read = fp && kind.read(fp, r);
    // Every field of the block was read: nothing but white space stands behind its last value.
    bool rest_blank = read;
    int c;
    while (rest_blank && (c = std::fgetc(fp)) != EOF)
        rest_blank = std::isspace(c) != 0;
    if (fp)
        std::fclose(fp);
    if (!read)
        return damaged(d, block.empty() ? tag_line : block.front().number,
                       std::string("der Block ") + kind.tag + " liest sich nicht als Zahlen seines Formats");
    if (!rest_blank)
        return damaged(d, block.back().number, std::string("hinter dem letzten Wert des Blocks ") + kind.tag + " steht noch etwas");
    const Data_Version version = kind.version(*r, block);
    if (version == Data_Version::older)
        return true;
    char *bytes = nullptr;
    size_t size = 0;
    FILE *out = open_memstream(&bytes, &size);
    if (!out)
        return damaged(d, tag_line, "nicht pr\x81" "fbar");
    kind.write(out, r);
    std::fclose(out);
    const std::string written(bytes, size);
    std::free(bytes);
    // A version no writer wrote is refused where its line stands: read as today's layout, the
    // first line that is not the writer's text (at the latest the version's own) names it.
    if (!lines_are_the_writers(block, written, d))
        return false;
    if (version == Data_Version::never_written)
        return damaged(d, tag_line, std::string("der Block ") + kind.tag + " hat eine unbekannte Datenversion");
    return true;
}

// Whether a file whose blocks are all of today's versions is, line for line, what its writer
// writes for the set read from it, from the head on: the blank lines around it and between the
// blocks included. The lines of each block alone do not tell a line end that became a digit in a
// copy with LF line ends: the digit joins the last value of the block or of the head ("0.50" into
// "0.507", the national flag 1 into 17), which the writer would write the same way, and only the
// blank line it took away from the frame shows the damage. d names the first line that is not the
// writer's.
bool file_is_the_writers(const std::vector<Text_Line> &lines, const NAD_Parameter_Set &set, Damage *d)
{
    char *bytes = nullptr;
    size_t size = 0;
    FILE *out = open_memstream(&bytes, &size);
    if (!out)
        return damaged(d, 1, "nicht pr\x81" "fbar");
    Write_NAD_File(out, &set);
    std::fclose(out);
    const std::vector<Text_Line> expected = lines_of(std::string(bytes, size));
    std::free(bytes);
    // The version line is the frame's own and is read by its rule: from the line after it.
    for (size_t k = 1; k < lines.size() || k < expected.size(); ++k) {
        if (k >= lines.size())
            return damaged(d, lines.empty() ? 0 : lines.back().number, "die Datei endet zu fr\x81h");
        if (k >= expected.size())
            return damaged(d, lines[k].number, "Zeile geh\x94rt zu keinem Wert des Satzes");
        if (lines[k].text != expected[k].text)
            return damaged(d, lines[k].number, "\"" + lines[k].text +
                                                   "\" ist nicht die Schreibweise der gelesenen Werte (\"" +
                                                   expected[k].text + "\")");
    }
    return true;
}

// The frame reader over the whole text. Reads into a copy and hands the parts over only when the
// file read whole. every_block: the file is one the program wrote or ships itself, which always
// holds all six blocks; one of them missing means the file was cut between two blocks.
int read_set_text(const std::string &text, NAD_Parameter_Set *set, bool every_block, Damage *d)
{
    if (!set)
        return 0;
    if (!line_ends_are_one_kind(text, d))
        return 0;
    const std::vector<Text_Line> lines = lines_of(text);
    int version;
    const std::vector<std::string> first = lines.empty() ? std::vector<std::string>() : fields_of(lines[0].text);
    if (first.size() != 2 || first[0] != "NAD/Version" || !nadio::parse_int(first[1], &version) ||
        lines[0].text.compare(0, 11, "NAD/Version") != 0)
        return damaged(d, 1, "die erste Zeile ist nicht \"NAD/Version\" mit einer Zahl"), 0;
    // Every writer of this program wrote version 1, in this text: another number (a digit or a
    // line end damaged into it) or another form of it is a version no writer wrote.
    if (lines[0].text != "NAD/Version 1")
        return damaged(d, 1, "die Datei hat eine unbekannte Version (\"" + lines[0].text + "\")"), 0;
    std::unique_ptr<NAD_Parameter_Set> r(new NAD_Parameter_Set(*set));
    size_t k = 1;
    while (k < lines.size() && is_blank(lines[k].text))
        ++k;
    if (k == lines.size())
        return damaged(d, static_cast<int>(lines.size()), "die Datei endet vor der Kopfzeile"), 0;
    if (!read_head(lines[k], r.get(), d) || !head_is_the_writers(lines[k], *r, d))
        return 0;
    const std::vector<Block_Kind> &kinds = block_kinds();
    std::vector<bool> found(kinds.size(), false);
    bool every_block_current = true;
    for (++k; k < lines.size();) {
        if (is_blank(lines[k].text)) {
            ++k;
            continue;
        }
        size_t b = 0;
        while (b < kinds.size() && lines[k].text != kinds[b].tag)
            ++b;
        if (b == kinds.size())
            return damaged(d, lines[k].number, "\"" + lines[k].text + "\" ist weder Kennzeile noch Teil eines Blocks"), 0;
        if (found[b])
            return damaged(d, lines[k].number, std::string("der Block ") + kinds[b].tag + " steht zweimal"), 0;
        found[b] = true;
        const int tag_line = lines[k].number;
        // The block's lines: up to the next line that begins like a tag, blank lines at its end
        // not counted.
        size_t end = ++k;
        while (end < lines.size() && (lines[end].text.empty() || lines[end].text[0] != '#'))
            ++end;
        size_t last = end;
        while (last > k && is_blank(lines[last - 1].text))
            --last;
        const std::vector<Text_Line> block(lines.begin() + k, lines.begin() + last);
        if (!read_block(kinds[b], block, tag_line, r.get(), d))
            return 0;
        every_block_current = every_block_current && kinds[b].version(*r, block) == Data_Version::current;
        k = end;
    }
    for (size_t b = 0; b < kinds.size(); ++b)
        if (every_block && !found[b])
            return damaged(d, lines.back().number, std::string("der Block ") + kinds[b].tag + " fehlt"), 0;
    const bool all_found = std::find(found.begin(), found.end(), false) == found.end();
    if (all_found && every_block_current && !file_is_the_writers(lines, *r, d))
        return 0;
    // The wind and snow part is not in the file; the set's own tables stay.
    r->ec1 = set->ec1;
    *set = *r;
    return 1;
}

}  // namespace

int Read_NAD_File(FILE *fp, NAD_Parameter_Set *set)
{
    if (!fp || !set)
        return 0;
    // A set file is a few kilobytes; a stream far beyond that is no set file.
    constexpr size_t LIMIT = 1u << 20;
    std::string text;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, fp)) > 0) {
        text.append(buf, n);
        if (text.size() > LIMIT)
            return 0;
    }
    if (std::ferror(fp))
        return 0;
    return read_set_text(text, set, false, nullptr);
}

namespace {

// Values of a loaded set outside what their parameter can be have taken their built-in values:
// the user learns which, with the value the file held and the one in use.
void report_values_out_of_range(const char *name, const std::string &path, const std::vector<std::string> &replaced)
{
    constexpr size_t shown = 10;
    std::string list;
    for (size_t i = 0; i < replaced.size() && i < shown; ++i)
        list += (i ? "; " : "") + replaced[i];
    if (replaced.size() > shown)
        list += "; und " + std::to_string(replaced.size() - shown) + " weitere";
    Put_Warning("Der Parametersatz \"%s\" (Datei \"%s\") enth\x84lt Werte au\xe1" "erhalb ihres Bereichs; sie "
                "werden nicht verwendet, es gelten die eingebauten Werte: %s",
                name, Codepage_Encode_Path(path.c_str()).c_str(), list.c_str());
}

// Whether the file of the wind and snow tables that a set loaded as file_number takes its tables
// from reads whole: a set and its tables belong together, so a set whose tables file is damaged
// is not loaded (the user learns which file and line, where tell).
bool tables_read_whole(int file_number, const NAD_Parameter_Set &set, Damage *d, bool tell)
{
    std::string path;
    int line = 0;
    if (Check_WUSL_Values(file_number, &set.ec1, &path, &line) != 2)
        return true;
    d->line = line;
    d->what = "Wind- und Schneelasttabellen besch\x84" "digt";
    if (tell && Messages_Enabled && MessageMode != 3)
        Put_Warning("Die Wind- und Schneelasttabellen \"%s\" sind besch\x84" "digt (%s); kein Parametersatz "
                    "wird aus ihnen geladen",
                    Codepage_Encode_Path(path.c_str()).c_str(),
                    line > 0 ? ("Zeile " + std::to_string(line)).c_str() : "zu gro\xe1");
    return false;
}

// A user set whose block the user values file does not hold would load with empty wind and snow
// tables: the user learns so.
void report_missing_tables(const char *name, const std::function<std::string()> &path)
{
    if (WUSL_User_Block_Present(name) || !Messages_Enabled || MessageMode == 3)
        return;
    const std::string values = WUSL_User_Values_Path();
    Put_Warning("Der Parametersatz \"%s\" (Datei \"%s\") hat in \"%s\" keine Wind- und Schneelasttabellen; "
                "sie sind leer, bis der Satz mit seinen Tabellen gespeichert wird",
                name, Codepage_Encode_Path(path().c_str()).c_str(), Codepage_Encode_Path(values.c_str()).c_str());
}

// Load_NAD; tell false leaves the report of values out of range to the caller's own load.
// Load_NAD over the bytes of the set file (read is 0 when they were read, else the errno of the
// read that failed).
int load_set_text(int file_number, const std::function<std::string()> &path, const std::string &text,
                  int read_error, NAD_Parameter_Set *set, bool tell)
{
    // A user set is written only by this program, and the built-in sets are shipped with it:
    // both always hold every block.
    Damage damage;
    // Read into a copy: the set takes it only when its tables file reads whole as well.
    const std::unique_ptr<NAD_Parameter_Set> staged(new NAD_Parameter_Set(*set));
    if (read_error != 0 || !read_set_text(text, staged.get(), true, &damage)) {
        if (read_error != 0)
            damage = {0, read_error == EFBIG ? "die Datei ist zu gro\xe1" : "die Datei ist nicht lesbar"};
        // The file's name is looked up only for a message that goes somewhere (a check that
        // replays thousands of damaged copies drops them).
        if (tell && Messages_Enabled && MessageMode != 3)
            Put_Warning("Der Parametersatz \"%s\" ist besch\x84" "digt und wird nicht verwendet (%s%s)",
                        Codepage_Encode_Path(path().c_str()).c_str(),
                        damage.line > 0 ? ("Zeile " + std::to_string(damage.line) + ": ").c_str() : "",
                        damage.what.c_str());
        return 0;
    }
    if (!tables_read_whole(file_number, *staged, &damage, tell))
        return 0;
    *set = *staged;
    set->user_defined = file_number > 0 ? 1 : 0;
    Load_WUSL_NAD(file_number, set->name, &set->ec1);
    if (tell && file_number > 0)
        report_missing_tables(set->name, path);
    Select_WUSL_National_Tables(&set->ec1, set->national_annex);
    Set_NAD_EC2_National_Flag(&set->ec2, set->national_annex);
    Set_NAD_EC3_National_Flag(&set->ec3, set->national_annex);
    Set_NAD_EC5_National_Flag(&set->ec5, set->national_annex);
    Set_NAD_EC6_National_Flag(&set->ec6, set->national_annex);
    Set_NAD_EC9_National_Flag(&set->ec9, set->national_annex);
    // A value out of range takes the value of the set's own annex, never the recommended one
    // under a national set's name.
    const std::unique_ptr<NAD_Parameter_Set> annex(new NAD_Parameter_Set{});
    Init_NAD_Annex_Parts(annex.get(), set->national_annex);
    const std::vector<std::string> replaced = NAD_Keep_Values_In_Range(set, *annex);
    if (tell && !replaced.empty())
        report_values_out_of_range(set->name, path(), replaced);
    return 1;
}

int load_set(int file_number, const char *load_name, NAD_Parameter_Set *set, bool tell)
{
    if (!set || file_number < 0 || (file_number == 0 && !load_name))
        return 0;
    const std::string path =
        file_number > 0 ? NAD_User_Set_Path(file_number) : NAD_Builtin_Set_Path(load_name);
    if (path.empty())
        return 0;
    std::string text;
    constexpr size_t LIMIT = 1u << 20;
    const int read = WKE_Read_Regular_File(path.c_str(), LIMIT, &text);
    const int read_error = read != 0 ? errno : 0;
    if (read != 0 && read_error != EFBIG && read_error != EIO)
        return 0;  // missing, no regular file, not readable: nothing that could be damaged
    return load_set_text(file_number, [&path] { return path; }, text, read_error, set, tell);
}

}  // namespace

int Load_NAD(int file_number, const char *load_name, NAD_Parameter_Set *set)
{
    return load_set(file_number, load_name, set, true);
}

int Load_NAD_Text(int file_number, const char *load_name, const std::string &text, NAD_Parameter_Set *set)
{
    if (!set || file_number < 0 || (file_number == 0 && !load_name))
        return 0;
    // The path only names the file in a message.
    const auto path = [file_number, load_name] {
        return file_number > 0 ? NAD_User_Set_Path(file_number) : NAD_Builtin_Set_Path(load_name);
    };
    return load_set_text(file_number, path, text, 0, set, true);
}

namespace {

// The name in the head of user set n, when its file is there and its head reads.
bool stored_name(int file_number, std::string *name)
{
    const std::string path = NAD_User_Set_Path(file_number);
    std::string text;
    if (path.empty() || WKE_Read_Regular_File(path.c_str(), 1u << 20, &text) != 0)
        return false;
    const std::vector<Text_Line> lines = lines_of(text);
    size_t k = 1;
    while (k < lines.size() && is_blank(lines[k].text))
        ++k;
    const std::unique_ptr<NAD_Parameter_Set> head(new NAD_Parameter_Set{});
    if (k >= lines.size() || !read_head(lines[k], head.get(), nullptr))
        return false;
    *name = head->name;
    return true;
}

// Whether a user set other than number except holds name (its tables are that set's as well).
bool name_held_elsewhere(int except, const std::string &name)
{
    const std::string dir = NAD_User_Set_Directory();
    for (const std::string &file : WKE_List_Files(dir.c_str(), "*.NAD")) {
        const std::string digits = file.substr(0, file.size() - 4);
        int n;
        std::string other;
        if (nadio::parse_int(digits, &n) && n != except && std::to_string(n) == digits && stored_name(n, &other) &&
            other == name)
            return true;
    }
    return false;
}

// The message of a set file that was not written, with the errno taken when it failed.
void report_set_not_saved(const std::string &path, int error)
{
    // The user learns which file was not written and why (a write-protected set, a full disk).
    const std::string why = WKE_Write_Error_Text(path.c_str(), error);
    Put_Error("Der Parametersatz \"%s\" konnte nicht gespeichert werden: %s",
              Codepage_Encode_Path(path.c_str()).c_str(), why.c_str());
}

// The message of tables that were not written (the set file then stays as it was, or is not made).
void report_tables_not_saved(const char *set_name, const std::string &values, const std::string &why)
{
    Put_Error("Die Wind- und Schneelasttabellen des Parametersatzes \"%s\" konnten nicht in \"%s\" gespeichert "
              "werden: %s; der Parametersatz wurde nicht gespeichert",
              set_name, Codepage_Encode_Path(values.c_str()).c_str(), why.c_str());
}

// Deletes user set file_number and, unless another set holds its name, its block. The caller holds
// the values file's lock.
int delete_user_set(int file_number, const std::string &path, bool had_name, const std::string &old_name)
{
    const int removed = WKERemoveFile(path.c_str());
    if (removed != 0 || !had_name || name_held_elsewhere(file_number, old_name))
        return removed;
    WKE_Replacement tables;
    std::string old_values;
    bool had_values = false;
    if (Prepare_WUSL_NAD_Blocks(old_name.c_str(), nullptr, nullptr, &tables, &old_values, &had_values) == 0)
        WKE_Commit_Replacement(&tables);
    return removed;
}

}  // namespace

int Save_User_NAD(int file_number, const NAD_Parameter_Set *set)
{
    std::string path = NAD_User_Set_Path(file_number);
    if (path.empty())
        return 1;
    // A set and its wind and snow tables are saved as one, one writer at a time: the values file's
    // lock is held from reading the set's stored name to the last rename, and the set file takes
    // its place only together with its block.
    const std::string values = WUSL_User_Values_Path();
    if (values.empty())
        return 1;
    const WKE_File_Lock lock(WKE_Lock_Path(values), WKE_Lock_File::kept);
    if (!lock.held()) {
        if (set)
            report_tables_not_saved(set->name, values,
                                    WKE_Lock_Error_Text(values, WKE_Lock_Path(values), lock.error()));
        return 1;
    }
    // A set deleted or renamed takes its wind and snow tables with it, unless another set holds
    // the same name.
    std::string old_name;
    const bool had_name = stored_name(file_number, &old_name);
    if (!set)
        return delete_user_set(file_number, path, had_name, old_name);
    if (strnlen(set->name, sizeof set->name) == sizeof set->name) {
        Put_Error("Der Parametersatz \"%s\" konnte nicht gespeichert werden: sein Name ist nicht abgeschlossen",
                  Codepage_Encode_Path(path.c_str()).c_str());
        return 1;
    }
    WKE_Replacement set_file;
    FILE *fp = WKE_Open_Replacement(&set_file, path.c_str(), 0, 1);
    if (fp)
        Write_NAD_File(fp, set);
    if (!fp || WKE_Finish_Replacement(&set_file) != 0) {
        report_set_not_saved(path, errno);
        return 1;
    }
    // The set's wind and snow tables live in the user values file under its name: a user set
    // without them would load with empty tables. When they cannot be written, the set file stays
    // as it was (a new one is not made).
    const bool renamed = had_name && old_name != set->name && !name_held_elsewhere(file_number, old_name);
    WKE_Replacement tables;
    std::string old_values;
    bool had_values = false;
    if (Prepare_WUSL_NAD_Blocks(renamed ? old_name.c_str() : nullptr, set->name, &set->ec1, &tables, &old_values,
                                &had_values) != 0 ||
        WKE_Commit_Replacement(&tables) != 0) {
        const int error = errno;
        WKE_Abandon_Replacement(&set_file);
        report_tables_not_saved(set->name, values, WKE_Write_Error_Text(values.c_str(), error));
        return 1;
    }
    if (WKE_Commit_Replacement(&set_file) != 0) {
        // The tables went in, the set file did not: the values file gets its old content back.
        const int error = errno;
        if (had_values)
            WKE_Write_File(values.c_str(), old_values.data(), old_values.size());
        else
            WKERemoveFile(values.c_str());
        report_set_not_saved(path, error);
        return 1;
    }
    return 0;
}

void Safeguard_Proper_Version()
{
    const char *dram = WKEGetEnv("DRAM");
    if (!dram || !*dram) {
        migration_error(1);
        return;
    }
    std::string dir = NAD_User_Set_Directory();
    if (WKE_Directory_Exists(dir.c_str()))
        return;
    dir = std::string(dram) + "/NADS";
    std::string old_path = WKE_Path_CI(dram, "NADs-EC2.DEF");
    FILE *old = WKE_Open_Regular(old_path.c_str());
    if (!old) {
        // Nothing to migrate: the empty directory marks the migration as done.
        if (WKE_Make_Directory(dir.c_str()) != 0) {
            migration_error(2);
            return;
        }
        if (!WKE_Directory_Exists(dir.c_str()))
            migration_error(3);
        return;
    }
    // The sets are written into a staging directory that becomes the set directory only when
    // all of them were written.
    const std::unique_ptr<WKE_Run_Folder> staging = make_staging_folder(dir);
    if (!staging) {
        std::fclose(old);
        migration_error(2);
        return;
    }
    NAD_Parameter_Set *set = &migration_set();
    int next = 1;
    bool written = true;
    std::string line;
    while (written && nadio::read_line(old, line, 299)) {
        if (line.compare(0, 4, "#NAD") != 0)
            continue;
        if (next > NAD_USER_SET_MAX)
            break;
        int flag = 19;
        nadio::read_int(old, &flag);
        char name[100];
        const int name_length = Read_Quoted_Text(old, name);
        if (name_length <= 0)
            name[0] = '\0';
        reset_header(set);
        Init_NAD_EC0(&set->ec0);
        Init_NAD_EC1(&set->ec1);
        Init_NAD_EC2(&set->ec2);
        Init_NAD_EC3(&set->ec3);
        Init_NAD_EC5(&set->ec5);
        Init_NAD_EC6(&set->ec6);
        Init_NAD_EC9(&set->ec9);
        const Old_Set_Read read = read_old_set(old, set);
        const char *damaged = read.damaged;
        // A name longer than a set holds is never cut without a word (nor taken as another set's).
        const bool too_long = name_length < 0 || std::strlen(name) >= sizeof set->name;
        set->flag_index = flag;
        set->national_annex = old_national_annex(*set, read);
        fill_missing_old_parts(set, read);
        nadio::copy_field(set->name, sizeof set->name, name);
        // A damaged set would become a sound-looking file with defaults in place of its values:
        // it is not taken over, and the user learns which set and part (the old file stays).
        if (too_long)
            Put_Warning("Der Parametersatz \"%s%s\" der alten Datei \"%s\" hat einen Namen mit mehr als %d "
                        "Zeichen und wurde nicht \x81" "bernommen; die alte Datei bleibt unver\x84" "ndert",
                        name_length < 0 ? "" : std::string(name, sizeof set->name - 1).c_str(), "...",
                        Codepage_Encode_Path(old_path.c_str()).c_str(), static_cast<int>(sizeof set->name - 1));
        else if (damaged)
            Put_Warning("Der Parametersatz \"%s\" der alten Datei \"%s\" ist besch\x84" "digt (Teil %s) und "
                        "wurde nicht \x81" "bernommen; die alte Datei bleibt unver\x84" "ndert",
                        name, Codepage_Encode_Path(old_path.c_str()).c_str(), damaged);
        else
            written = write_staged_set_file(*staging, std::to_string(next) + ".NAD", set);
        ++next;
    }
    std::fclose(old);
    // The staging folder takes the set folder's name only while its own name still names it;
    // otherwise it is removed through its descriptor with all it holds.
    if (!written || staging->Rename_To(dir.substr(dir.rfind('/') + 1)) != 0) {
        staging->Remove();
        // Another run of the program that migrated at the same moment made the set folder
        // first: the sets are there, and nothing went wrong.
        if (written && WKE_Directory_Exists(dir.c_str()))
            return;
        migration_error(written ? 3 : 4);
        return;
    }
}

void Init_NAD_EC2_Deutschland(NAD_EC2_Parameters *p)
{
    if (!p)
        return;
    EC2_Deutschland &d = ec2_deutschland();
    if (!d.filled) {
        d.filled = true;
        Init_NAD_EC2_for_Standard(0, &d.set.ec2);
        d.set.ec2.national_annex = 1;
        // Only its EC2 part is used here; the active set's own load tells of values out of range.
        load_set(0, "Deutschland", &d.set, false);
    }
    Copy_NAD_EC2(p, &d.set.ec2);
}

void NAD_File_Reset()
{
    Free_WUSL_Tables(&migration_set().ec1);
    migration_set() = NAD_Parameter_Set{};
    Free_WUSL_Tables(&ec2_deutschland().set.ec1);
    ec2_deutschland() = EC2_Deutschland();
}
