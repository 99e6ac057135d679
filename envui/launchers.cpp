// Companion-tool launchers and the archive extraction.

#include "envui/launchers.h"

#include <QElapsedTimer>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "envui/file_numbers.h"
#include "platform/wke_env.h"
#include "platform/wke_files.h"
#include "platform/wke_modal.h"
#include "platform/wke_process.h"
#include "platform/wke_run_folder.h"
#include "platform/wke_screen.h"
#include "platform/wke_sheets.h"
#include "platform/wke_user.h"
#include "support/keyline.h"
#include "support/textroutines.h"

const char CUT_SELECTION_TOOL[] = "wkeschnitt";
const char COMPONENT_SELECTION_TOOL[] = "wkebauteil";
const char PLAN_EDITING_TOOL[] = "wkeplan";
const char PHOTO_VIEWER[] = "wkefoto";
const char ARCHIVE_EXTRACTOR[] = "7za";
const char CUT_ANSWER_FILE[] = "wkeschnitt.txt";
const char COMPONENT_ANSWER_FILE[] = "wkebauteil.txt";

namespace {

// Window titles in the Windows ANSI code page, as the tools show them.
const char CUT_TITLE[] = "WKE - Schnittgr\xF6\xDF" "enauswahl";
const char COMPONENT_TITLE[] = "WKE - Bauteilauswahl";
const char PLAN_TITLE[] = "WKE - Planbearbeitung";

int time_limit_ms = 4 * 3600 * 1000;

struct Cut_Row {
    int number = 0;
    float value = 0.0f;
    std::vector<float> values;
    std::string text[2];
    bool has_text[2] = {false, false};
    std::string info[5];
    bool has_info[5] = {false, false, false, false, false};
};

struct Cut_Import {
    WKEExportParam_Obj *cuts[CUT_MAX] = {};
    int n = 0;
    int rows_per_cut[CUT_MAX] = {};
    Component_Selection_Record *component = nullptr;
    std::vector<Cut_Row> rows;
    int columns = 0;
    int valid = 0;
} cut;

Component_Selection_Record component_record;
int photo_viewer_id = -1;

std::string Path_in(const char *directory, const char *name)
{
    std::string p = directory;
    if (!p.empty() && p.back() != '/')
        p += '/';
    return p + name;
}

void Show_Lines(const char *title, const char *const *lines, int n)
{
    Init_Message();
    if (title)
        Set_Message_Title(title);
    for (int i = 0; i < n; ++i)
        Fill_Message(lines[i]);
    Draw_Message();
}

void Already_Active(const char *first_line, const char *second_line)
{
    const char *lines[3] = {first_line, second_line, "das Fenster und versuchen es erneut."};
    Show_Lines(nullptr, lines, 3);
}

void Not_Installed(const char *tool)
{
    const std::string framed = std::string("- ") + tool + " -";
    const char *lines[3] = {"Das WKE-Werkzeug", framed.c_str(), "ist nicht installiert!"};
    Show_Lines("Installationsproblem", lines, 3);
}

// The tool's path in "EXEC" when it is installed there; else the missing-tool box and false.
bool Tool_Path(const char *tool, std::string *path)
{
    const char *exec = WKEGetEnv("EXEC");
    if (!exec)
        return false;
    *path = Path_in(exec, tool);
    if (::access(path->c_str(), X_OK) != 0) {
        Not_Installed(tool);
        return false;
    }
    return true;
}

// A folder of this launch's own in "TEMP" (mkdtemp: made fresh, only the user may enter it),
// held by its descriptor from the moment it is made and removed through it with all it holds
// when the launch is over. A tool answers into it: at a fixed name in a shared TEMP, another
// user's FIFO would block the program for good, a file planted there would be read as the user's
// choice, and a link would have the program write through it. Found again by its name, a folder
// that another user renamed away and replaced with her own (in a TEMP without the sticky bit)
// would hand her answer over as the user's: the answer is read relative to the folder held only.
class Run_Folder {
public:
    explicit Run_Folder(const char *tool) : tool_(tool)
    {
        const char *temp = WKEGetEnv("TEMP");
        if (!temp)
            return;
        folder_.reset(new WKE_Run_Folder(temp, std::string(tool) + "-"));
        if (!folder_->Made()) {
            folder_.reset();
            Cannot_Answer(tool);
        }
    }
    Run_Folder(const Run_Folder &) = delete;
    Run_Folder &operator=(const Run_Folder &) = delete;

    bool Made() const { return folder_ != nullptr; }
    const char *Path() const { return folder_->Path().c_str(); }
    std::string File(const char *name) const { return folder_->File(name); }
    const WKE_Run_Folder &Held() const { return *folder_; }

    // Whether the folder's name still names the folder made; where it does not (another user
    // moved it away and put something in its place), the tool worked on what is no longer this
    // launch's: the user is told, and nothing of it is taken.
    bool Still_Ours() const
    {
        if (folder_->Still_Named())
            return true;
        const std::string framed = std::string("- ") + tool_ + " -";
        const char *lines[5] = {"Die Antwort des WKE-Werkzeugs", framed.c_str(),
                                "wird nicht gelesen: sein Ordner in TEMP ist nicht",
                                "mehr der f\x81r diesen Aufruf angelegte (ein anderer",
                                "Benutzer hat ihn ersetzt)."};
        Show_Lines(nullptr, lines, 5);
        return false;
    }

    // The tool's answer: only a regular file of the user in the folder made counts (a FIFO or a
    // device in its place gives none at once, without blocking). Null when there is none, and
    // when the folder's name no longer names the folder made.
    FILE *Open_Answer(const char *name) const
    {
        return Still_Ours() ? folder_->Open_Regular(name) : nullptr;
    }

private:
    static void Cannot_Answer(const char *tool)
    {
        const std::string framed = std::string("- ") + tool + " -";
        const char *lines[4] = {"Das WKE-Werkzeug", framed.c_str(), "kann nicht gestartet werden: in TEMP",
                                "ist kein Ordner f\x81r seine Antwort anzulegen."};
        Show_Lines(nullptr, lines, 4);
    }
    const char *tool_;
    std::unique_ptr<WKE_Run_Folder> folder_;
};

// The waiting box in the middle of the screen: the launcher's line in bold and ten squares of
// which one is lit and moves on at every poll, so the user sees that the program waits for the
// tool and is not hung.
class Waiting_Box {
public:
    Waiting_Box(const char *line, int text_dx)
        : cx(NPIXEL_X / 2), cy(NPIXEL_Y / 2), black(Nearest_RGB_Color(0, 0, 0)),
          white(Nearest_RGB_Color(255, 255, 255)), blue(Nearest_RGB_Color(0, 128, 255))
    {
        const int foreground = pxQFgc();
        Save_Screen_Rectangle(cx - 130, cy - 30, cx + 130, cy + 30);
        pxFgc(white);
        pxRect(cx - 130, cy - 30, cx + 130, cy + 30);
        Outline(cx - 130, cy - 30, cx + 130, cy + 30, black);
        Pop_RFont(4096);
        pxFgc(black);
        const int n = (int)std::strlen(line);
        pxText(cx + text_dx, cy - 10, line, n);
        pxText(cx + text_dx + 1, cy - 10, line, n);
        Push_RFont();
        for (int k = 0; k < 10; ++k)
            Outline(Square_x(k), cy, Square_x(k) + 15, cy + 15, blue);
        pxFgc(foreground);
        pxFlsh();
        setMouseCursor(6);
    }
    ~Waiting_Box()
    {
        setMouseCursor(0);
        Restore_Screen_Rectangle();
        pxFlsh();
    }
    // The lit square moves on by one (the first lit one is the second square).
    void Step()
    {
        const int foreground = pxQFgc();
        Square(current, white, blue);
        current = (current + 1) % 10;
        Square(current, blue, black);
        pxFgc(foreground);
        pxFlsh();
    }

private:
    int Square_x(int k) const { return cx - 110 + 23 * k; }
    void Outline(int x0, int y0, int x1, int y1, int colour)
    {
        pxFgc(colour);
        pxLine(x0, y0, x1, y0);
        pxLine(x0, y1, x1, y1);
        pxLine(x0, y0, x0, y1);
        pxLine(x1, y0, x1, y1);
    }
    void Square(int k, int fill, int frame)
    {
        pxFgc(fill);
        pxRect(Square_x(k), cy, Square_x(k) + 15, cy + 15);
        Outline(Square_x(k), cy, Square_x(k) + 15, cy + 15, frame);
    }
    int cx, cy, black, white, blue;
    int current = 0;
};

// Starts the tool under its window title and waits in the waiting box until it has ended, at
// most the time limit. False when it could not be started. The tool's window may take up to 3 s
// to appear; a tool that has already ended shows none, so that first wait ends with it. A tool
// that answers through a file gets the folder of its launch as its "TEMP" (answer_folder; null
// leaves "TEMP" as it is).
bool Run_and_Wait(const std::string &path, const char *title, const std::vector<std::string> &args,
                  const char *line, int text_dx, const char *answer_folder)
{
    std::vector<const char *> argv;
    argv.push_back(path.c_str());
    for (const std::string &a : args)
        argv.push_back(a.c_str());
    argv.push_back(nullptr);
    std::fflush(nullptr);
    WKE_Set_Window_Title(path.c_str(), title);
    const int id = WKESpawnv_Env(2, path.c_str(), argv.data(), answer_folder ? "TEMP" : nullptr, answer_folder);
    if (id <= 0) {
        Not_Installed(path.substr(path.rfind('/') + 1).c_str());
        return false;
    }
    Waiting_Box box(line, text_dx);
    const int length = (int)std::strlen(title);
    for (int i = 0; i < 30 && !FindWKEWindow(title, length) && !CheckWKEProcess(id, nullptr); ++i)
        WKESleep(100);
    QElapsedTimer clock;
    clock.start();
    while (FindWKEWindow(title, length) && clock.elapsed() < time_limit_ms) {
        box.Step();
        WKESleep(120);
    }
    return true;
}

// A quoted text «...» after blanks and line ends: the whole text up to its closing » is read, so
// that the next field starts where it should however long the text is; its first keep bytes are
// stored. -3 when the file ends before it; -1 when another byte stands in the place of its «; -2
// when the text is damaged: the file ends before its », or a « stands inside it (its own » was
// lost and it would swallow the fields up to the next text's).
int Read_Quoted_Text(FILE *f, std::string *text, size_t keep)
{
    text->clear();
    const int first = Skip_Blanks(f);
    if (first == EOF)
        return -3;
    if (first != 0xAE)
        return -1;
    int c;
    while ((c = std::fgetc(f)) != 0xAF) {
        if (c == EOF || c == 0xAE) {
            text->clear();
            return -2;
        }
        if (text->size() < keep)
            text->push_back((char)c);
    }
    return (int)text->size();
}

// Longest line of an answer: far more than sixty forces and two texts of any real answer take.
constexpr size_t Longest_Answer_Line = 1 << 20;

// A row of a cut answer, one line as the tool writes it: the column values, number and value one
// blank apart, then its two «» texts.
bool Parse_Row(const std::string &line, int columns, Cut_Row *row)
{
    file_numbers::Line_Fields fields(line);
    row->values.assign((size_t)columns, 0.0f);
    for (int c = 0; c < columns; ++c)
        if ((c > 0 && !fields.Blank()) || !fields.Decimal_Float(&row->values[(size_t)c]))
            return false;
    if (!fields.Blank() || !fields.Int(&row->number) || !fields.Blank() || !fields.Decimal_Float(&row->value) ||
        !fields.Blank())
        return false;
    for (int t = 0; t < 2; ++t) {
        if (!fields.Quoted(&row->text[t], Guillemet_Buffer_Size - 1, t > 0))
            return false;
        row->has_text[t] = !row->text[t].empty();
    }
    return fields.End();
}

// The rows of a cut answer, each grown as it is read: an answer that announces more rows than it
// holds costs no more memory than the rows it holds. A row is one line: its section forces, its
// number and its value one blank apart, then its texts.
bool Read_Rows(FILE *f, int total, int columns)
{
    cut.rows.clear();
    std::string line;
    for (int i = 0; i < total; ++i) {
        Cut_Row row;
        if (!file_numbers::Read_Line(f, &line, Longest_Answer_Line) || !Parse_Row(line, columns, &row))
            return false;
        cut.rows.push_back(std::move(row));
    }
    return true;
}

void Free_Rows()
{
    cut.rows.clear();
    cut.columns = 0;
    cut.valid = 0;
}

void Free_Cut_Objects()
{
    for (WKEExportParam_Obj *&o : cut.cuts) {
        Free_WKEExportParam_Obj(o);
        o = nullptr;
    }
    cut.n = 0;
    for (int &r : cut.rows_per_cut)
        r = 0;
}

// Chooses the component: the given one, the remembered one after the reuse question, or a new
// one from the component selection tool. Null when none was chosen.
Component_Selection_Record *Choose_Component(Component_Selection_Record *given)
{
    if (given) {
        cut.component = given;
        return given;
    }
    if (cut.component) {
        char line[64];
        std::snprintf(line, sizeof line, "(%.39s)", cut.component->name);
        Init_Message();
        Fill_Message("Gleiches Bauteil");
        Fill_Message(line);
        Fill_Message("wie zuvor?");
        if (Answer_is_Yes(1))
            return cut.component;
    }
    Component_Selection_Record *chosen = Run_Component_Selection_Tool(3);
    if (chosen)
        cut.component = chosen;
    return chosen;
}

int Start_Cut_Selection_Tool(const char *component_file, int a, int b, int c, int d, int k,
                             const char *const *extras, const char *answer_folder);

// Runs the cut selection tool on the component's exchange file, answering into the launch's
// folder; an archived component is extracted into that folder (and goes with it).
int Run_on_Component(Component_Selection_Record *component, int a, int b, int c, int d, int k,
                     const char *const *extras, const Run_Folder &run)
{
    if (!component->archived) {
        const std::string file = std::string(component->base_name) + ".EX2";
        return Start_Cut_Selection_Tool(file.c_str(), a, b, c, d, k, extras, run.Path());
    }
    // Without an extracted component file there is nothing to hand to the tool.
    if (Extract_from_7z_Archive(component->archive_path, "AAAA.EX2", run.Path()) != 0)
        return 0;
    // The extractor wrote by the folder's name: the tool is handed its file only while that name
    // still names the folder made.
    if (!run.Still_Ours())
        return 0;
    const std::string file = run.File("AAAA.EX2");
    return Start_Cut_Selection_Tool(file.c_str(), a, b, c, d, k, extras, run.Path());
}

const Cut_Row *Row(int row)
{
    if (!cut.valid || row < 0 || row >= (int)cut.rows.size())
        return nullptr;
    return &cut.rows[(size_t)row];
}

const char *Row_Text(int row, int t)
{
    const Cut_Row *r = Row(row);
    return r && r->has_text[t] ? r->text[t].c_str() : nullptr;
}

const char *Row_Info(int row, int i)
{
    const Cut_Row *r = Row(row);
    return r && r->has_info[i] ? r->info[i].c_str() : nullptr;
}

// Copies a «» text into a slot, cut to the slot; the whole text up to its » is read, so the next
// field is read from its own place. An answer may end before a text (the slot stays empty); any
// other byte in the place of its « is a damaged answer (a text the tools write, an empty one as
// «», is never passed over).
bool Read_Slot(FILE *f, char *slot, size_t size)
{
    std::string text;
    const int n = Read_Quoted_Text(f, &text, size - 1);
    if (n == -3)
        return true;
    if (n < 0)
        return false;
    std::memcpy(slot, text.data(), text.size());
    slot[text.size()] = '\0';
    return true;
}

// The archive flag of a component answer: missing when the answer ends before it; otherwise the
// rest of the last text's line blank, the flag at the start of the next line and a whole int up
// to a blank or the line's end (a digit in a line end's place made "71" of "\n1").
file_numbers::Field Read_Archive_Flag(FILE *f, int *archived)
{
    if (!file_numbers::At_Line_End(f))
        return file_numbers::Field::damaged;
    file_numbers::Read_Line_End(f);
    const int first = std::fgetc(f);
    if (first == EOF)
        return file_numbers::Field::missing;
    std::ungetc(first, f);
    if (first == ' ' || first == '\t' || first == '\n' || first == '\r')
        return file_numbers::Field::damaged;
    if (file_numbers::Read_Int(f, archived) != file_numbers::Field::ok)
        return file_numbers::Field::damaged;
    const int after = std::fgetc(f);
    if (after != EOF)
        std::ungetc(after, f);
    return after == EOF || after == ' ' || after == '\n' || after == '\r' ? file_numbers::Field::ok
                                                                         : file_numbers::Field::damaged;
}

}  // namespace

int Set_Launcher_Time_Limit(int ms)
{
    const int old = time_limit_ms;
    time_limit_ms = ms < 0 ? 0 : ms;
    return old;
}

// ---- answer files ------------------------------------------------------------------------

namespace {

// The version line "V:%d" (its value is not checked; it must be a whole int), with or without
// blanks after the colon.
bool Read_Answer_Version(FILE *f, int *version)
{
    std::string line;
    if (!file_numbers::Read_Line(f, &line, Longest_Answer_Line) || line.compare(0, 2, "V:") != 0)
        return false;
    const std::string number = line.substr(std::min(line.find_first_not_of(' ', 2), line.size()));
    file_numbers::Line_Fields fields(number);
    return fields.Int(version) && fields.End();
}

// A line of count ints one blank apart, each in [low, high].
bool Read_Int_Line(FILE *f, int *values, int count, int low, int high)
{
    std::string line;
    if (!file_numbers::Read_Line(f, &line, Longest_Answer_Line))
        return false;
    file_numbers::Line_Fields fields(line);
    for (int i = 0; i < count; ++i)
        if ((i > 0 && !fields.Blank()) || !fields.Int(&values[i], low, high))
            return false;
    return fields.End();
}

// The info section of a single-cut answer after its rows: nothing (the answer ends with its
// rows), or the line "%d Info" with the row count and one line of five «» texts for each row.
bool Read_Infos(FILE *f, int total)
{
    std::string line;
    if (!file_numbers::Read_Line(f, &line, Longest_Answer_Line))
        return true;
    file_numbers::Line_Fields count(line);
    int infos = -1;
    if (!count.Int(&infos) || infos != total || !count.Blank() || !count.Word("Info") || !count.End())
        return false;
    for (Cut_Row &row : cut.rows) {
        if (!file_numbers::Read_Line(f, &line, Longest_Answer_Line))
            return false;
        file_numbers::Line_Fields texts(line);
        for (int i = 0; i < 5; ++i) {
            if (!texts.Quoted(&row.info[i], Guillemet_Buffer_Size - 1, true))
                return false;
            row.has_info[i] = !row.info[i].empty();
        }
        if (!texts.End())
            return false;
    }
    return true;
}

// After the cut objects, the line "RESULTS" (anything after the keyword on it ignored) comes
// next: a line between them is a damaged object.
bool Read_Results_Line(FILE *f)
{
    if (file_numbers::At_Line_End(f) && file_numbers::Byte_After_Blanks(f) != EOF)
        file_numbers::Read_Line_End(f);
    std::string line;
    return file_numbers::Read_Line(f, &line, Longest_Answer_Line) && line.compare(0, 7, "RESULTS") == 0;
}

}  // namespace

int Read_Multi_Cut_Answer(FILE *f, int n)
{
    Free_Rows();
    if (!f || n < 0 || n > CUT_MAX)
        return 0;
    int count = -1;
    bool ok = Find_Keyword_Line("MULTICUT", f, nullptr) && Read_Int_Line(f, &count, 1, INT_MIN, INT_MAX) &&
              count == n;
    if (ok) {
        Free_Cut_Objects();
        for (int i = 0; i < n && ok; ++i) {
            cut.cuts[i] = Read_WKEExportParam_Obj(f);
            ok = cut.cuts[i] != nullptr;
        }
        cut.n = n;
    }
    int total = 0;
    if (ok && Read_Results_Line(f) && n > 0) {
        ok = Read_Int_Line(f, cut.rows_per_cut, n, 0, CUT_MAX_ROWS);
        for (int i = 0; i < n; ++i) {
            if (!ok)
                cut.rows_per_cut[i] = 0;
            total += cut.rows_per_cut[i];
        }
        if (ok && total > 0) {
            cut.columns = 6 * n;
            if (Read_Rows(f, total, cut.columns))
                cut.valid = 1;
        }
    }
    return cut.valid ? (int)cut.rows.size() : 0;
}

int Read_Cut_Answer(FILE *f)
{
    Free_Rows();
    if (!f)
        return 0;
    int version = 0;
    int sizes[2] = {0, 0};
    if (Read_Answer_Version(f, &version) && Read_Int_Line(f, sizes, 2, 1, CUT_MAX_ROWS) &&
        sizes[1] <= CUT_MAX_COLUMNS) {
        cut.columns = sizes[1];
        // The answer may end after its rows; infos that are there are read whole (one line for
        // each row) or the answer is damaged.
        if (Read_Rows(f, sizes[0], sizes[1]) && Read_Infos(f, sizes[0]))
            cut.valid = 1;
        else
            cut.rows.clear();
    }
    return cut.valid ? (int)cut.rows.size() : 0;
}

int Read_Component_Answer(FILE *f, Component_Selection_Record *r)
{
    if (!r)
        return 0;
    // Every field starts empty: nothing of an earlier component survives a short answer.
    std::memset(r, 0, sizeof *r);
    if (!f)
        return 0;
    int values[2] = {0, 0};
    bool ok = Read_Int_Line(f, values, 2, INT_MIN, INT_MAX);
    r->value1 = values[0];
    r->value2 = values[1];
    if (ok) {
        ok = Read_Slot(f, r->name, sizeof r->name) && Read_Slot(f, r->text2, sizeof r->text2) &&
             Read_Slot(f, r->text3, sizeof r->text3) && Read_Slot(f, r->base_name, sizeof r->base_name) &&
             Read_Slot(f, r->text5, sizeof r->text5) && Read_Slot(f, r->text6, sizeof r->text6);
        // An answer may end before the archive flag (not archived); a flag that is there stands
        // at the start of its own line, a whole number, and an archived component's path follows.
        const file_numbers::Field archived = ok ? Read_Archive_Flag(f, &r->archived) : file_numbers::Field::damaged;
        ok = archived != file_numbers::Field::damaged;
        if (ok && archived == file_numbers::Field::ok && r->archived)
            ok = Read_Slot(f, r->archive_path, sizeof r->archive_path);
        else
            r->archived = 0;
    }
    if (!ok)
        std::memset(r, 0, sizeof *r);
    return ok ? 1 : 0;
}

// ---- section-force selection ----------------------------------------------------------------

int Is_Cut_Selection_Tool_Available()
{
    const char *exec = WKEGetEnv("EXEC");
    return exec && ::access(Path_in(exec, CUT_SELECTION_TOOL).c_str(), X_OK) == 0 ? 1 : 0;
}

namespace {

int Start_Cut_Selection_Tool(const char *component_file, int a, int b, int c, int d, int k,
                             const char *const *extras, const char *answer_folder)
{
    if (FindWKEWindow(CUT_TITLE, (int)std::strlen(CUT_TITLE))) {
        Already_Active("Das WKE-Werkzeug zur Auswahl von Schnittgr\x94\xE1" "en-",
                       "s\x84tzen ist bereits aktiv. Bitte schlie\xE1" "en Sie");
        return 0;
    }
    // Without a component file the tool has nothing to show.
    if (!component_file || !*component_file)
        return 0;
    std::string path;
    if (!Tool_Path(CUT_SELECTION_TOOL, &path))
        return 0;
    std::vector<std::string> args = {component_file, std::to_string(a), std::to_string(b),
                                     std::to_string(c), std::to_string(d)};
    if (k != 0) {
        args.push_back(std::to_string(k));
        for (int i = 0; i < k && extras; ++i)
            args.push_back(extras[i] ? extras[i] : "");
    }
    return Run_and_Wait(path, CUT_TITLE, args, "Bitte w\x84hlen Sie Schnittgr\x94\xE1" "en aus", -110,
                        answer_folder)
               ? 1
               : 0;
}

// The cut tool's answer in the launch's folder, read by reader; 0 rows without one (cancelled).
template <typename Reader>
int Read_Cut_Answer_In(const Run_Folder &run, Reader reader)
{
    FILE *f = run.Open_Answer(CUT_ANSWER_FILE);
    if (!f)
        return 0;
    const int rows = reader(f);
    std::fclose(f);
    return rows;
}

}  // namespace

int Run_Cut_Selection_Tool(const char *component_file, int a, int b, int c, int d, int k,
                           const char *const *extras)
{
    return Start_Cut_Selection_Tool(component_file, a, b, c, d, k, extras, nullptr);
}

int Import_BeamCutMultiResults0(Component_Selection_Record *component, int a, int b, int c, int d,
                                int n, const char *const *extras)
{
    Free_Rows();
    if (n > CUT_MAX) {
        // The cut table has ten slots: more cuts are refused, never written past it.
        std::printf("Import_BeamCutMultiResults0: n=%d ? to much :-(\n", n);
        const char *lines[2] = {"Es k\x94nnen h\x94" "chstens 10 Schnitte",
                                "auf einmal eingelesen werden."};
        Show_Lines(nullptr, lines, 2);
        return 0;
    }
    if (n < 0)
        return 0;
    Component_Selection_Record *chosen = Choose_Component(component);
    if (!chosen)
        return 0;
    const Run_Folder run(CUT_SELECTION_TOOL);
    if (!run.Made() || !Run_on_Component(chosen, a, b, c, d, n, extras, run))
        return 0;
    return Read_Cut_Answer_In(run, [n](FILE *f) { return Read_Multi_Cut_Answer(f, n); });
}

int Import_BeamCutMultiResults_Select(int a, int b, int c, int d, int n, const char *const *extras)
{
    return Import_BeamCutMultiResults0(nullptr, a, b, c, d, n, extras);
}

int Import_BeamCutResults(Component_Selection_Record *component, int a, int b, int c, int d)
{
    Free_Rows();
    Component_Selection_Record *chosen = Choose_Component(component);
    if (!chosen)
        return 0;
    const Run_Folder run(CUT_SELECTION_TOOL);
    if (!run.Made() || !Run_on_Component(chosen, a, b, c, d, 0, nullptr, run))
        return 0;
    return Read_Cut_Answer_In(run, [](FILE *f) { return Read_Cut_Answer(f); });
}

int Import_BeamCutResults_Select(int a, int b, int c, int d)
{
    return Import_BeamCutResults(nullptr, a, b, c, d);
}

int Get_Cut_Result_Values(int row, float *values, int capacity)
{
    const Cut_Row *r = Row(row);
    if (!r || !values || capacity <= 0)
        return 0;
    const int n = capacity < (int)r->values.size() ? capacity : (int)r->values.size();
    for (int i = 0; i < n; ++i)
        values[i] = r->values[(size_t)i];
    return n;
}

int Get_Cut_Column_Count() { return cut.valid ? cut.columns : 0; }

int Get_Cut_Result_Number(int row)
{
    const Cut_Row *r = Row(row);
    return r ? r->number : 0;
}

double Get_Cut_Result_Value(int row)
{
    const Cut_Row *r = Row(row);
    return r ? (double)r->value : 0.0;
}

const char *Get_Cut_Result_Text1(int row) { return Row_Text(row, 0); }
const char *Get_Cut_Result_Text2(int row) { return Row_Text(row, 1); }
const char *Get_Cut_Result_Info1(int row) { return Row_Info(row, 0); }
const char *Get_Cut_Result_Info2(int row) { return Row_Info(row, 1); }
const char *Get_Cut_Result_Info3(int row) { return Row_Info(row, 2); }
const char *Get_Cut_Result_Info4(int row) { return Row_Info(row, 3); }
const char *Get_Cut_Result_Info5(int row) { return Row_Info(row, 4); }

WKEExportParam_Obj *Get_Cut_Object(int index)
{
    return index >= 0 && index < cut.n ? cut.cuts[index] : nullptr;
}

int Get_Cut_Row_Count(int index)
{
    return index >= 0 && index < cut.n ? cut.rows_per_cut[index] : 0;
}

const char *Get_Cut_Component_Base_Name()
{
    return cut.component ? cut.component->base_name : nullptr;
}

void Free_Cut_Results()
{
    Free_Rows();
    Free_Cut_Objects();
}

void Reset_Cut_Import()
{
    Free_Cut_Results();
    cut.component = nullptr;
    std::memset(&component_record, 0, sizeof component_record);
    photo_viewer_id = -1;
}

// ---- component selection --------------------------------------------------------------------

Component_Selection_Record *Run_Component_Selection_Tool(int kind)
{
    if (FindWKEWindow(COMPONENT_TITLE, (int)std::strlen(COMPONENT_TITLE))) {
        Already_Active("Das WKE-Werkzeug zur Auswahl von Bauteilen",
                       "ist bereits aktiv. Bitte schlie\xE1" "en Sie");
        return nullptr;
    }
    std::string path;
    if (!Tool_Path(COMPONENT_SELECTION_TOOL, &path))
        return nullptr;
    const Run_Folder run(COMPONENT_SELECTION_TOOL);
    if (!run.Made() || !Run_and_Wait(path, COMPONENT_TITLE, {std::to_string(kind)},
                                     "Bitte w\x84hlen Sie ein Bauteil aus", -110, run.Path()))
        return nullptr;
    FILE *f = run.Open_Answer(COMPONENT_ANSWER_FILE);
    if (!f)
        return nullptr;  // no answer: cancelled
    Component_Selection_Record r;
    const int ok = Read_Component_Answer(f, &r);
    std::fclose(f);
    if (!ok)
        return nullptr;
    component_record = r;
    return &component_record;
}

// ---- plan editing and photo viewer ------------------------------------------------------------

int Run_Plan_Editing_Tool(const char *first, const char *second)
{
    if (FindWKEWindow(PLAN_TITLE, (int)std::strlen(PLAN_TITLE))) {
        Already_Active("Das WKE-Werkzeug zur Planbearbeitung",
                       "ist bereits aktiv. Bitte schlie\xE1" "en Sie");
        return 0;
    }
    std::string path;
    if (!Tool_Path(PLAN_EDITING_TOOL, &path))
        return 0;
    std::vector<std::string> args = {first ? first : ""};
    if (second)
        args.push_back(second);
    return Run_and_Wait(path, PLAN_TITLE, args, "Warte auf Ende des Planerstellungsmoduls", -130, nullptr) ? 1 : 0;
}

int Run_Plan_Editing_Tool_Single(const char *argument)
{
    return Run_Plan_Editing_Tool(argument, nullptr);
}

void Run_Photo_Viewer(const char *argument)
{
    int state = 0;
    if (photo_viewer_id > 0 && !CheckWKEProcess(photo_viewer_id, &state)) {
        ShowWKEProcessWindow(photo_viewer_id, 4);
        return;
    }
    const char *exec = WKEGetEnv("EXEC");
    if (!exec) {
        const char *lines[2] = {"Das EXEC-Verzeichnis", "ist nicht ermittelbar!"};
        Show_Lines("Installationsfehler", lines, 2);
        return;
    }
    std::string path;
    if (!Tool_Path(PHOTO_VIEWER, &path))
        return;
    const char *argv[3] = {path.c_str(), argument ? argument : "", nullptr};
    const int id = WKESpawnv(2, path.c_str(), argv);
    if (id > 0)
        photo_viewer_id = id;
    else
        Not_Installed(PHOTO_VIEWER);
}

// ---- archive extraction ---------------------------------------------------------------------

namespace {

// An archive the extractor may read: a regular file of the running user, or one standing in a
// folder of the user's or root's that neither its group nor others may write (so that only the
// user, or the installation, could have put it there). Opened without
// blocking, so that a FIFO at the name is refused at once instead of holding the extraction
// until its time limit.
bool Own_Archive(const char *archive)
{
    const int fd = ::open(archive, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    if (!regular)
        return false;
    if (st.st_uid == ::geteuid())
        return true;
    const std::string path(archive);
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    // A sticky folder keeps the user's names, but anybody may add her own file to it.
    struct stat in;
    return ::stat(folder.c_str(), &in) == 0 && S_ISDIR(in.st_mode) && (in.st_uid == ::geteuid() || in.st_uid == 0) &&
           !(in.st_mode & (S_IWGRP | S_IWOTH));
}

}  // namespace

int Extract_from_7z_Archive(const char *archive, const char *member, const char *target)
{
    if (!archive || !Own_Archive(archive))
        return 1;
    if (!target || ::access(target, W_OK) != 0)
        return 2;
    const char *exec = WKEGetEnv("EXEC");
    if (!exec)
        return 3;
    if (!WKEGetEnv("TEMP"))
        return 4;
    const std::string tool = Path_in(exec, ARCHIVE_EXTRACTOR);
    if (::access(tool.c_str(), X_OK) != 0) {
        Not_Installed(ARCHIVE_EXTRACTOR);
        return 5;
    }
    // The extractor's report goes to a file of this extraction's own folder: at a fixed name in a
    // shared TEMP, a link would have it overwrite whatever file the link names.
    const Run_Folder run(ARCHIVE_EXTRACTOR);
    if (!run.Made())
        return 4;
    const int out = run.Held().Create("7zprot.txt", O_WRONLY, 0600);
    if (out < 0)
        return 4;
    // An argument list of the names' own bytes, never a command line; "--" ends the switches, so
    // that a name beginning with "-" or "@" is a name (not a switch or a list file).
    const std::string output_switch = std::string("-o") + target;
    const char *argv[] = {tool.c_str(), "e", output_switch.c_str(), "-y", "--", archive, member ? member : "",
                          nullptr};
    const int status = WKESpawnv_Output(tool.c_str(), argv, out, time_limit_ms);
    ::close(out);
    return status == 0 ? 0 : 5;
}
