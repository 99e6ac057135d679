// The wind and snow tables are read whole or refused: the layout file shipped with the program and
// the values files (the shipped one, and the user's, which only the program writes) are walked by
// the strong byte-mutation scan. A damaged copy is refused by its reader, or every value it gives
// (each table's sizes, titles and values, each set's mode, flags, options and table names) is the
// sound file's.

#include "nad/nadec1.h"
#include "nad/nadfile.h"
#include "support/message.h"
#include "platform/wke_files.h"
#include "nad_test_util.h"
#include "tests/byte_mutation_scan.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

using nadtest::read_file;
using nadtest::write_file;

namespace {

std::string ws_shipped(const char *name)
{
    return read_file(std::string(DECK61_SOURCE_DIR) + "/data/NAD/" + name);
}

struct Ws_Wert {
    std::string value;
    int line;
};
using Ws_Karte = std::map<std::string, Ws_Wert>;

void ws_put(Ws_Karte &k, const std::string &key, const std::string &value) { k[key] = {value, 0}; }

std::string ws_number(double v) { return byte_mutation::als_text(v); }

// What a part holds: the layout of each table, and, unless layout_only, what the values gave.
void ws_values(const NAD_EC1_Tables &t, const std::string &prefix, bool layout_only, Ws_Karte &k)
{
    for (int n = 0; n < 10; ++n) {
        const WUSL_Table *tab = t.tables[n];
        const std::string key = prefix + "table " + std::to_string(n + 1);
        if (!tab) {
            ws_put(k, key, "none");
            continue;
        }
        std::string layout = std::string(tab->title1) + "|" + tab->title2 + "|" + tab->token + "|" +
                             std::to_string(tab->columns) + "x" + std::to_string(tab->rows);
        for (int v : tab->layout)
            layout += " " + std::to_string(v);
        if (layout_only) {
            ws_put(k, key, layout);
            continue;
        }
        ws_put(k, key + " filled", std::to_string(tab->filled));
        ws_put(k, key + " name", tab->name ? tab->name : "(null)");
        for (int i = 0; i < tab->rows * tab->columns; ++i)
            ws_put(k, key + " value " + std::to_string(i), ws_number(tab->values[i]));
    }
    if (layout_only)
        return;
    ws_put(k, prefix + "mode", std::to_string(t.table_mode));
    ws_put(k, prefix + "flags", std::to_string(t.data_flags[0]) + " " + std::to_string(t.data_flags[1]));
    std::string options;
    for (int o : t.table_options)
        options += " " + std::to_string(o);
    ws_put(k, prefix + "options", options);
}

// The names of the blocks of a values file (the line after each "#NAD" line).
std::vector<std::string> ws_names(const std::string &text)
{
    std::vector<std::string> names;
    size_t at = 0;
    while ((at = text.find("#NAD", at)) != std::string::npos) {
        size_t start = text.find('\n', at) + 1;
        size_t end = text.find_first_of("\r\n", start);
        names.push_back(text.substr(start, end - start));
        at = end;
    }
    return names;
}

class WindSnowScan : public nadtest::Env {
public:
    void SetUp() override
    {
        nadtest::Env::SetUp();
        write_file(data + "/NAD/WUSL-Tabs.def", ws_shipped("WUSL-Tabs.def"));
        ASSERT_EQ(Read_WUSL_Table_Layout(&layout_), 3);
    }
    void TearDown() override
    {
        Free_WUSL_Tables(&layout_);
        nadtest::Env::TearDown();
    }
    // Reads the block of every name of a values file at path: false when the reader refuses the
    // file; the values under each name.
    bool read_values(const std::string &path, const std::vector<std::string> &names, Ws_Karte &k)
    {
        for (const std::string &name : names) {
            NAD_EC1_Tables t{};
            Read_WUSL_Table_Layout(&t);
            t.table_mode = 0;
            t.data_flags[0] = t.data_flags[1] = 2;
            const int r = Read_WUSL_NAD_Block(path.c_str(), name.c_str(), &t);
            if (r == 0)
                ws_values(t, name + ": ", false, k);
            Free_WUSL_Tables(&t);
            if (r != 0)
                return false;
        }
        return true;
    }
    // The user's values file as the program saves it: two sets, one with values typed with more
    // digits than the format's three.
    std::string saved_user_values()
    {
        NAD_EC1_Tables t{};
        Read_WUSL_Table_Layout(&t);
        EXPECT_EQ(Read_WUSL_NAD_Block((data + "/NAD/WUSL-Tabs.val").c_str(), "Deutschland", &t), 0);
        t.table_mode = 2;
        EXPECT_EQ(Save_WUSL_NAD_Block("Eigener Satz", &t), 0);
        t.tables[0]->values[1] = 0.3125;
        t.tables[2]->values[3] = 1.0625;
        t.table_options[2] = 1;
        EXPECT_EQ(Save_WUSL_NAD_Block("Holz 2", &t), 0);
        Free_WUSL_Tables(&t);
        return read_file(dram + "/WUSL-NADs.def");
    }
    NAD_EC1_Tables layout_{};
};

// The scan over one values file. Names are text: a byte of a set's name, or of a table's name (the
// line under its "~TAB" line), that becomes another printable byte is another name, as a digit
// turned into another digit is another number: left out. So is, in the rows of a table (numbers
// right-aligned in columns of six, " %6.3f"), a blank of a number's padding that becomes a digit
// or a leading digit that becomes a blank: "  2.500" for " 22.500" is the writer's own text of
// 2.5, and " 70.320" for "  0.320" that of 70.32.
std::string ws_scan_values(WindSnowScan &fixture, const std::string &path, const std::string &sound)
{
    const std::vector<std::string> names = ws_names(sound);
    Ws_Karte reference;
    write_file(path, sound);
    if (!fixture.read_values(path, names, reference))
        return "the sound file is refused";
    std::set<size_t> name_bytes;
    for (size_t at = 0; (at = sound.find("#NAD", at)) != std::string::npos;) {
        const size_t start = sound.find('\n', at) + 1;
        const size_t end = sound.find_first_of("\r\n", start);
        for (size_t i = start; i < end; ++i)
            name_bytes.insert(i);
        at = end;
    }
    std::set<size_t> row_bytes;
    for (size_t at = 0; (at = sound.find("~TAB", at)) != std::string::npos; at += 4) {
        if (sound.compare(at, 6, "~TAB99") == 0)
            continue;
        const size_t start = sound.find('\n', at) + 1;
        const size_t end = sound.find_first_of("\r\n", start);
        for (size_t i = start; i < end; ++i)
            name_bytes.insert(i);
        // The rows: up to the empty line that ends the table.
        for (int line = byte_mutation::zeile_von(sound, start) + 1;; ++line) {
            const auto row = byte_mutation::zeilen_bereich(sound, line);
            if (row.first >= sound.size() || sound[row.first] == '\r' || sound[row.first] == '\n')
                break;
            for (size_t i = row.first; i < row.second; ++i)
                row_bytes.insert(i);
        }
    }
    std::vector<std::string> befunde;
    size_t alle = 0, falsch = 0;
    byte_mutation::fuer_jede_starke_mutation(sound, [&](const byte_mutation::Mutant &m) {
        const bool printable = m.ersatz != '\0' && m.ersatz != '\r' && m.ersatz != '\n';
        if (printable && name_bytes.count(m.offset))
            return;
        const auto blank_or_digit = [](char c) { return c == ' ' || (c >= '0' && c <= '9'); };
        if (row_bytes.count(m.offset) && blank_or_digit(m.ersatz) && blank_or_digit(sound[m.offset]))
            return;
        ++alle;
        write_file(path, m.text);
        Ws_Karte got;
        if (!fixture.read_values(path, names, got))
            return;
        if (byte_mutation::werte_geaendert(m, reference, got, befunde))
            ++falsch;
    });
    std::printf("[ strong scan ] %s: %zu of %zu damaged files misread\n", path.c_str(), falsch, alle);
    return falsch == 0 ? std::string() : byte_mutation::zusammenfassung(befunde, falsch, alle);
}

TEST_F(WindSnowScan, ValuesFilesReadWholeOrAreRefused)
{
    const std::string shipped = ws_shipped("WUSL-Tabs.val");
    write_file(data + "/NAD/WUSL-Tabs.val", shipped);
    const std::string user = saved_user_values();
    ASSERT_EQ(ws_names(user), (std::vector<std::string>{"Eigener Satz", "Holz 2"}));
    EXPECT_EQ(ws_scan_values(*this, data + "/NAD/WUSL-Tabs.val", shipped), "");
    EXPECT_EQ(ws_scan_values(*this, dram + "/WUSL-NADs.def", user), "");
}

// A set and its tables belong together: a set whose values file is damaged is not loaded, and the
// user learns which file and line, where it loaded before with other values (DIN EN 1991-1-4/NA
// Table NA.A.1: wind zone 1, q_b,0 0.32 kN/m2) or without its tables.
TEST_F(WindSnowScan, ASetWhoseTablesFileIsDamagedIsNotLoaded)
{
    const std::string values = ws_shipped("WUSL-Tabs.val");
    write_file(data + "/NAD/Deutschland.NAD", ws_shipped("Deutschland.NAD"));
    ASSERT_EQ(WKE_Make_Directory((dram + "/NADS").c_str()), 0);
    write_file(dram + "/NADS/1.NAD", ws_shipped("Deutschland.NAD"));
    const struct {
        const char *what;
        int file_number;  // 0 the shipped set and values file, 1 the user's
        const char *sound;
        size_t column;
        char damage;
        int line;
    } cases[] = {
        {"q_b,0 0.320 as 0.e20", 0, "  0.320\r", 4, 'e', 20},
        {"q_b,0 0.320 as 0.3207 (its CR a digit)", 1, "  0.320\r", 7, '7', 20},
        {"the head of table 1 as ~TABx", 1, "~TAB1", 4, 'x', 18},
        // The block before runs on into the next one's lines: its first line that is not the
        // writer's is the options line, where the writer would have put the second table 1.
        {"the block's #NAD as #NAx", 0, "#NAD\r\nDeutschland", 3, 'x', 8},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const size_t at = values.find(c.sound);
        ASSERT_NE(at, std::string::npos);
        std::string damaged = values;
        damaged[at + c.column] = c.damage;
        const std::string path = c.file_number ? dram + "/WUSL-NADs.def" : data + "/NAD/WUSL-Tabs.val";
        write_file(data + "/NAD/WUSL-Tabs.val", values);
        write_file(dram + "/WUSL-NADs.def", values);
        write_file(path, damaged);
        NAD_Parameter_Set set{};
        Reset_NAD_Parameter_Set(&set);
        Read_WUSL_Table_Layout(&set.ec1);
        const int mode = MessageMode;
        Set_Message_Mode(1);
        testing::internal::CaptureStdout();
        const int loaded = Load_NAD(c.file_number, "Deutschland", &set);
        const std::string said = testing::internal::GetCapturedStdout();
        Set_Message_Mode(mode);
        EXPECT_EQ(loaded, 0) << "table 1: filled " << set.ec1.tables[0]->filled << ", q_b,0 "
                             << set.ec1.tables[0]->values[1];
        EXPECT_NE(said.find(path), std::string::npos) << said;
        EXPECT_NE(said.find("Zeile " + std::to_string(c.line)), std::string::npos) << said;
        Free_WUSL_Tables(&set.ec1);
    }
    // Sound, both load with the zone's value.
    write_file(data + "/NAD/WUSL-Tabs.val", values);
    write_file(dram + "/WUSL-NADs.def", values);
    for (int file_number : {0, 1}) {
        NAD_Parameter_Set set{};
        Reset_NAD_Parameter_Set(&set);
        Read_WUSL_Table_Layout(&set.ec1);
        EXPECT_EQ(Load_NAD(file_number, "Deutschland", &set), 1);
        EXPECT_EQ(set.ec1.tables[0]->values[1], 0.32);
        Free_WUSL_Tables(&set.ec1);
    }
}

// The layout file: a damaged copy gives no table at all (0), or every table as the sound file
// gives it.
TEST_F(WindSnowScan, LayoutFileReadsWholeOrIsRefused)
{
    const std::string sound = ws_shipped("WUSL-Tabs.def");
    Ws_Karte reference;
    ws_values(layout_, "", true, reference);
    // A title is text, and so is the word that ends the size line: a byte of the two title lines
    // under each "#TAB" line, or of that word, that becomes another printable byte (a blank
    // only in a title) is another title or word, as a digit turned into another digit is another
    // number.
    std::set<int> title_lines;
    std::set<size_t> word_bytes;
    for (size_t at = 0; (at = sound.find("#TAB", at)) != std::string::npos; at += 4) {
        const int line = byte_mutation::zeile_von(sound, at);
        title_lines.insert(line + 1);
        title_lines.insert(line + 2);
        const auto size_line = byte_mutation::zeilen_bereich(sound, line + 5);
        const size_t word = sound.rfind(' ', sound.find_first_of("\r\n", size_line.first)) + 1;
        for (size_t i = word; i < size_line.second && sound[i] != '\r' && sound[i] != '\n'; ++i)
            word_bytes.insert(i);
    }
    std::vector<std::string> befunde;
    size_t alle = 0, falsch = 0;
    byte_mutation::fuer_jede_starke_mutation(sound, [&](const byte_mutation::Mutant &m) {
        const bool printable = m.ersatz != '\0' && m.ersatz != '\r' && m.ersatz != '\n';
        const auto line = byte_mutation::zeilen_bereich(sound, m.zeile);
        const bool in_text = m.offset < line.second && sound[m.offset] != '\r' && sound[m.offset] != '\n';
        if (printable && in_text && title_lines.count(m.zeile))
            return;
        if (printable && m.ersatz != ' ' && word_bytes.count(m.offset))
            return;
        ++alle;
        nadtest::In in(m.text);
        NAD_EC1_Tables t{};
        const int count = Read_WUSL_Table_Layout_From(in.get(), &t);
        Ws_Karte got;
        ws_values(t, "", true, got);
        Free_WUSL_Tables(&t);
        if (count != 0 && byte_mutation::werte_geaendert(m, reference, got, befunde))
            ++falsch;
    });
    std::printf("[ strong scan ] WUSL-Tabs.def: %zu of %zu damaged files misread\n", falsch, alle);
    EXPECT_EQ(falsch, 0u) << byte_mutation::zusammenfassung(befunde, falsch, alle);
}

}  // namespace
