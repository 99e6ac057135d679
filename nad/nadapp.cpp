#include "nad/nadapp.h"

#include "platform/wke_env.h"
#include "platform/wke_files.h"
#include "support/keyline.h"
#include "support/ttool.h"
#include "nad/nadio.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct State {
    std::vector<NAD_Application> table;
    bool scanned = false;
    int selected_index = 0;
    int selected = 0;
    int selected_part_mask = 0;
    int selected_number = -1;
    int show_all_rules = 0;
};

State &state()
{
    static State s;
    return s;
}

std::string upper(std::string text)
{
    for (char &c : text)
        if (c >= 'a' && c <= 'z')
            c = (char)(c - 'a' + 'A');
    return text;
}

std::string quoted_text(FILE *fp)
{
    char buf[100];
    int n = Read_Quoted_Text(fp, buf);
    return n > 0 ? std::string(buf) : std::string();
}

// The number after "#NADS" (0 when the line has none); the stream stands after that line. A
// number an int cannot hold is no part mask: false, as for a file without the keyword.
bool nads_number(FILE *fp, int *n)
{
    std::rewind(fp);
    std::string line;
    while (nadio::read_line(fp, line, 510)) {
        if (line.compare(0, 5, "#NADS") != 0)
            continue;
        const char *text = line.c_str() + 5;
        char *end = nullptr;
        errno = 0;
        const long v = std::strtol(text, &end, 10);
        if (end == text) {
            *n = 0;
            return true;
        }
        if (errno != 0 || v < INT_MIN || v > INT_MAX)
            return false;
        *n = (int)v;
        return true;
    }
    return false;
}

void read_registration(const std::string &dir_name, const std::string &path, int number)
{
    FILE *fp = WKE_Open_Regular(path.c_str());
    if (!fp)
        return;
    int n = 0;
    if (!nads_number(fp, &n) || n == 0) {
        std::fclose(fp);
        return;
    }
    NAD_Application app{};
    app.part_mask = 0;
    if (n < 0) {
        std::string word;
        // Up to ten words; a registration that lists fewer ends them with its next keyword,
        // which is no mask word.
        for (int i = 0; i < 10 && nadio::read_word(fp, word, 63) && word[0] != '#'; ++i) {
            if (word.size() > 1 || word == "1") {
                app.part_masks[i] = word;
                app.part_mask |= 1 << i;
            }
        }
        app.masks_given = 1;
    } else {
        app.part_mask = n;
        app.masks_given = 0;
    }
    app.name = dir_name;
    app.service = "Bauteil";
    if (Find_Keyword_Line("#NAME", fp, nullptr)) {
        std::string text = quoted_text(fp);
        if (!text.empty())
            app.name = text;
    }
    if (Find_Keyword_Line("#SERVICE", fp, nullptr)) {
        std::string text = quoted_text(fp);
        if (!text.empty())
            app.service = text;
    }
    if (Find_Keyword_Line("#GROUP", fp, nullptr)) {
        std::string text = quoted_text(fp);
        if (!text.empty())
            app.service = text;
    }
    std::fclose(fp);
    app.name = upper(app.name);
    app.application_number = number;
    state().table.push_back(app);
}

}  // namespace

void Scan_NAD_Applications()
{
    State &s = state();
    if (s.scanned)
        return;
    // The programs' folders below EXEC, then the registrations the programs ship in the data
    // folder ("programs/<PROGRAM>/APPnnnn.DEF"), so that a program finds its own registration
    // also where EXEC does not lead to it. A number registered below EXEC is not read again.
    std::vector<std::string> roots;
    if (const char *exec = WKEGetEnv("EXEC"))
        roots.push_back(exec);
    if (const char *data = WKEGetEnv("DATA"))
        roots.push_back(std::string(data) + "/programs");
    for (size_t r = 0; r < roots.size(); ++r) {
        const size_t before = s.table.size();
        for (const std::string &dir : WKE_List_Subdirectories(roots[r].c_str())) {
            std::string dir_path = roots[r] + "/" + dir;
            for (const std::string &file : WKE_List_Files(dir_path.c_str(), "APP*.DEF")) {
                if ((int)s.table.size() >= NAD_APPLICATION_MAX)
                    break;
                int number = 0;
                // Up to four digits after "APP".
                if (std::sscanf(file.c_str() + 3, "%4d", &number) != 1 || number <= 0)
                    continue;
                bool known = false;
                for (size_t i = 0; i < before && r > 0; ++i)
                    known = known || s.table[i].application_number == number;
                if (!known)
                    read_registration(dir, dir_path + "/" + file, number);
            }
        }
    }
    s.selected_number = -1;
    Select_NAD_Application();
    s.scanned = true;
}

int Select_NAD_Application()
{
    State &s = state();
    if (s.selected_number >= 0)
        return s.selected_number;
    int number = CurOb_Application_Number();
    if (number != 0) {
        for (size_t i = 0; i < s.table.size(); ++i) {
            if (s.table[i].application_number != number)
                continue;
            s.selected_index = (int)i;
            s.selected = 1;
            s.selected_part_mask = s.table[i].part_mask;
            s.selected_number = number;
            s.show_all_rules = 0;
            return number;
        }
    }
    s.selected_index = 0;
    s.selected = 0;
    s.selected_number = 0;
    s.selected_part_mask = NAD_DEFAULT_PART_MASK;
    s.show_all_rules = 1;
    return 0;
}

int NAD_Parameter_Relevant(unsigned part, int position)
{
    State &s = state();
    if (!s.selected || part > 9 || s.selected_index < 0 || s.selected_index >= (int)s.table.size())
        return 1;
    const std::string &mask = s.table[s.selected_index].part_masks[part];
    if (mask.empty())
        return 1;
    return position >= 0 && position < (int)mask.size() && mask[position] != '0' ? 1 : 0;
}

int NAD_Application_Has_Masks()
{
    State &s = state();
    if (s.selected && s.selected_index >= 0 && s.selected_index < (int)s.table.size())
        return s.table[s.selected_index].masks_given;
    return 1;
}

int NAD_Application_Count() { return (int)state().table.size(); }

const NAD_Application *NAD_Application_Entry(int index)
{
    State &s = state();
    return index >= 0 && index < (int)s.table.size() ? &s.table[index] : nullptr;
}

int NAD_Selected_Application_Index() { return state().selected_index; }
int NAD_Application_Selected() { return state().selected; }
int NAD_Selected_Part_Mask() { return state().selected_part_mask; }
int NAD_Show_All_Rules() { return state().show_all_rules; }
void Set_NAD_Show_All_Rules(int show_all) { state().show_all_rules = show_all; }

void NAD_Applications_Reset() { state() = State(); }
