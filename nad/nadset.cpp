#include "nad/nadset.h"

#include "nad/nadapp.h"
#include "nad/nadio.h"
#include "nad/nadtrace.h"
#include "platform/codepage.h"
#include "platform/wke_env.h"
#include "platform/wke_files.h"
#include "support/message.h"
#include "support/ttool.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

const char STANDARD_NAME[] = "EC-Standardparameter";
const char GERMANY_NAME[] = "Deutschland";

struct Module {
    NAD_List_Entry list[NAD_LIST_MAX] = {};
    int count = 0;
    char *active_name = nullptr;
    int active_flag_index = 0;
    int layout_pending = 1;
    NAD_Parameter_Set set{-1, -1, -1, "", {}, {}, {}, {}, {}, {}, {}};
    std::string display_name;
};

Module &module()
{
    static Module m;
    return m;
}

char *dup_text(const char *text)
{
    size_t n = std::strlen(text);
    char *copy = static_cast<char *>(std::malloc(n + 1));
    if (copy)
        std::memcpy(copy, text, n + 1);
    return copy;
}

void set_active_name(const char *name)
{
    Module &m = module();
    std::free(m.active_name);
    m.active_name = name ? dup_text(name) : nullptr;
}

void add_entry(int file_number, int flag_index, const char *name)
{
    Module &m = module();
    if (m.count >= NAD_LIST_MAX)
        return;
    NAD_List_Entry &e = m.list[m.count];
    e.file_number = file_number;
    e.flag_index = flag_index;
    e.name = dup_text(name);
    if (e.name)
        ++m.count;
}

void ensure_builtins()
{
    Module &m = module();
    if (m.count >= 2)
        return;
    for (int i = 0; i < m.count; ++i)
        std::free(m.list[i].name);
    m.count = 0;
    add_entry(0, 19, STANDARD_NAME);
    add_entry(0, 18, GERMANY_NAME);
}

// Reset of the active set: layout once, header, defaults of every part.
void reset_active_set()
{
    Module &m = module();
    if (m.layout_pending)
        Read_WUSL_Table_Layout(&m.set.ec1);
    Reset_NAD_Parameter_Set(&m.set);
    m.layout_pending = 0;
}

// User set numbers present in the set directory, ascending, at most NAD_USER_SET_MAX of them.
std::vector<int> user_set_numbers()
{
    std::vector<int> numbers;
    std::string dir = NAD_User_Set_Directory();
    if (dir.empty())
        return numbers;
    for (const std::string &file : WKE_List_Files(dir.c_str(), "*.NAD")) {
        size_t digits = file.size() - 4;
        if (digits == 0 || digits > 3)
            continue;
        bool all_digits = true;
        for (size_t i = 0; i < digits; ++i)
            all_digits = all_digits && std::isdigit((unsigned char)file[i]);
        if (!all_digits || file[0] == '0')
            continue;
        int n = std::atoi(file.substr(0, digits).c_str());
        if (n >= 1 && n <= NAD_USER_SET_MAX)
            numbers.push_back(n);
    }
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

void ensure_active(bool scan_registrations)
{
    if (scan_registrations)
        Scan_NAD_Applications();
    Module &m = module();
    if (m.active_name)
        return;
    Read_NAD_List();
    set_active_name(GERMANY_NAME);
    if (NAD_Trace)
        std::printf("\nSET: Preparing %s ...\n", m.active_name);
    Activate_NAD();
}

NAD_Parameter_Set *lazy_set()
{
    ensure_active(true);
    Module &m = module();
    if (m.set.flag_index < 0)
        reset_active_set();
    return &m.set;
}

// A shipped set whose file does not read. "Deutschland" never shows the recommended values under
// its name: it takes the German annex's built-in values (the values its file is made from) and its
// tables, and the user learns that the file is missing or damaged. "EC-Standardparameter" keeps
// the reset values, which are its own; only a damaged file of it is named (a missing one keeps
// the built-in values silently, as an installation without set files does).
void builtin_set_not_read(const char *load_name)
{
    const std::string path = NAD_Builtin_Set_Path(load_name);
    FILE *fp = path.empty() ? nullptr : WKE_Open_Regular(path.c_str());
    const bool there = fp != nullptr;
    if (fp)
        std::fclose(fp);
    const std::string shown = path.empty() ? std::string(load_name) + ".NAD" : Codepage_Encode_Path(path.c_str());
    if (std::strcmp(load_name, GERMANY_NAME) == 0) {
        NAD_Parameter_Set &set = module().set;
        Init_NAD_Annex_Parts(&set, 1);
        set.flag_index = 18;
        set.user_defined = 0;
        set.national_annex = 1;
        nadio::copy_field(set.name, sizeof set.name, GERMANY_NAME);
        Load_WUSL_NAD(0, GERMANY_NAME, &set.ec1);
        Select_WUSL_National_Tables(&set.ec1, 1);
        Put_Warning("Der mitgelieferte Parametersatz \"%s\" %s; es gelten die eingebauten Werte des deutschen "
                    "Nationalen Anhangs",
                    shown.c_str(), there ? "ist besch\x84" "digt und wird nicht verwendet" : "fehlt");
        return;
    }
    if (there)
        Put_Warning("Der mitgelieferte Parametersatz \"%s\" ist besch\x84" "digt und wird nicht "
                    "verwendet; es gelten die eingebauten Werte",
                    shown.c_str());
}

}  // namespace

void Read_NAD_List()
{
    Safeguard_Proper_Version();
    Module &m = module();
    if (m.count == 0) {
        ensure_builtins();
    } else {
        for (int i = 2; i < m.count; ++i) {
            std::free(m.list[i].name);
            m.list[i].name = nullptr;
        }
        m.count = std::min(m.count, 2);
        ensure_builtins();
    }
    for (int n : user_set_numbers()) {
        if (m.count >= NAD_LIST_MAX)
            break;
        std::string path = NAD_User_Set_Path(n);
        FILE *fp = WKE_Open_Regular(path.c_str());
        if (!fp)
            continue;  // an unreadable file does not hide the files after it
        std::string first;
        nadio::read_line(fp, first, 199);
        int flag;
        char name[100];
        bool ok = nadio::read_int(fp, &flag);
        if (ok && Read_Quoted_Text(fp, name) <= 0)
            name[0] = '\0';
        std::fclose(fp);
        if (ok)
            add_entry(n, flag, name);
    }
    if (!m.active_name)
        set_active_name(GERMANY_NAME);
}

int Activate_NAD()
{
    Module &m = module();
    ensure_builtins();
    if (!m.active_name)
        set_active_name(GERMANY_NAME);
    int found = -1;
    for (int i = 0; i < m.count; ++i)
        if (m.list[i].name && std::strcmp(m.list[i].name, m.active_name) == 0) {
            found = i;
            break;
        }
    int file_number;
    const char *load_name = GERMANY_NAME;
    if (found >= 0) {
        m.active_flag_index = m.list[found].flag_index;
        file_number = m.list[found].file_number;
        if (file_number == 0 && found == 0)
            load_name = "Standard";
    } else {
        if (NAD_Trace)
            std::printf("Can't find %s, taking Deutschland instead\n", m.active_name);
        set_active_name(GERMANY_NAME);
        m.active_flag_index = m.list[1].flag_index;
        file_number = m.list[1].file_number;
    }
    reset_active_set();
    const int loaded = Load_NAD(file_number, load_name, &m.set);
    if (!loaded && file_number == 0)
        builtin_set_not_read(load_name);
    if (loaded || file_number == 0)
        return loaded;
    // A user set that cannot be read (cut short, damaged, gone) is never used with the defaults
    // in place of its values: "Deutschland" takes its place as for a set the list does not hold,
    // and the activation by name warns the user.
    if (NAD_Trace)
        std::printf("Can't load %s, taking Deutschland instead\n", m.active_name);
    set_active_name(GERMANY_NAME);
    m.active_flag_index = m.list[1].flag_index;
    reset_active_set();
    if (!Load_NAD(m.list[1].file_number, GERMANY_NAME, &m.set))
        builtin_set_not_read(GERMANY_NAME);
    return 0;
}

const char *Get_Active_NAD_Name()
{
    ensure_active(true);
    return module().active_name;
}

const char *Get_NAD_Display_Name()
{
    ensure_active(true);
    Module &m = module();
    const char *name = m.active_name ? m.active_name : "";
    if (std::strcmp(name, GERMANY_NAME) == 0 || std::strcmp(name, STANDARD_NAME) == 0)
        return name;
    m.display_name = std::string(name) + " (benutzerdefiniert)";
    return m.display_name.c_str();
}

int Get_Active_NAD_Flag_Index()
{
    ensure_active(true);
    return module().active_flag_index;
}

NAD_EC0_Parameters *Get_NAD_EC0_Parameters() { return &lazy_set()->ec0; }
NAD_EC1_Tables *Get_NAD_EC1_Tables() { return &lazy_set()->ec1; }
NAD_EC2_Parameters *Get_NAD_EC2_Parameters() { return &lazy_set()->ec2; }
NAD_EC3_Parameters *Get_NAD_EC3_Parameters() { return &lazy_set()->ec3; }
NAD_EC5_Parameters *Get_NAD_EC5_Parameters() { return &lazy_set()->ec5; }
NAD_EC6_Parameters *Get_NAD_EC6_Parameters() { return &lazy_set()->ec6; }
NAD_EC9_Parameters *Get_NAD_EC9_Parameters() { return &lazy_set()->ec9; }
int Get_NAD_National_Annex_Flag() { return lazy_set()->national_annex; }

int Load_EC1_Tables_DIN1055()
{
    return Load_WUSL_NAD(0, "DIN 1055-(4+5)", &module().set.ec1);
}

void Write_Active_NAD_to_Position(FILE *fp)
{
    ensure_active(false);
    if (!fp)
        return;
    std::fprintf(fp, "\n\nACTIV_NADNAME\n");
    std::fprintf(fp, "\xAE%s\xAF\n", module().active_name ? module().active_name : "");
}

int Export_Active_NAD(const char *stem)
{
    ensure_active(false);
    if (!stem || !*stem)
        return 1;
    std::string path = std::string(stem) + "_EC2.NAD";
    WKE_Replacement r;
    FILE *fp = WKE_Open_Replacement(&r, path.c_str(), 0, 1);
    if (!fp)
        return 1;
    Write_NAD_File(fp, &module().set);
    return WKE_Commit_Replacement(&r);
}

int NAD_List_Count() { return module().count; }

const NAD_List_Entry *NAD_List_Get(int index)
{
    Module &m = module();
    return index >= 0 && index < m.count ? &m.list[index] : nullptr;
}

void Set_Active_NAD_Name(const char *name) { set_active_name(name); }

const char *Active_NAD_Name_or_Null() { return module().active_name; }

NAD_Parameter_Set *Active_NAD_Set() { return &module().set; }

void NAD_Module_Reset()
{
    Module &m = module();
    for (int i = 0; i < m.count; ++i)
        std::free(m.list[i].name);
    std::free(m.active_name);
    Free_WUSL_Tables(&m.set.ec1);
    m = Module();
    NAD_Applications_Reset();
    NAD_File_Reset();
    NAD_Trace_Reset();
}
