// The companion tools' answer files and the export objects and keyed records read whole: every
// byte of a sound file replaced in turn by each of the strong scan's bytes ('x', NUL, ',', LF, CR,
// 'e', '.', a blank, a digit where none was); the reader refuses the file, or reads it with every
// value equal to the sound file's, those of the damaged byte's own line included. Taken by design:
// a byte inside a «» text (free text, as a user's typing would change it) changes that text, so the
// texts of the damaged line are left out of the comparison when the byte lies inside one. Beyond
// what a text format can see, as a digit turned into another digit, and left out: a minus sign
// turned into a digit ("-9" as "79") and, in the export header's hexadecimal type, a digit turned
// into 'e' ("0x3" as "0xe"), each the writer's own text of another number.

#include "envui/launchers.h"
#include "envui/wkeexport.h"
#include "envui/wkeparam.h"

#include "tests/byte_mutation_scan.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace reader_scan_test {

namespace {

#define AO "\xAE"
#define AC "\xAF"

// A value a reader gave (as text, so that texts and numbers compare alike) and the line of the
// sound file it comes from.
struct Read_Value {
    std::string value;
    int line;
    bool free_text = false;  // a «» text, or a written line holding one
};
using Values = std::map<std::string, Read_Value>;

// Reads the text with the reader; false when the reader refuses it.
using Reader = std::function<bool(FILE *, Values *)>;

std::string Number(double v)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    return buffer;
}

std::string Text_Or_None(const char *text) { return text ? std::string("\"") + text + "\"" : "none"; }

bool Read_With(const Reader &read, const std::string &text, Values *values)
{
    FILE *f = std::tmpfile();
    if (!f)
        return false;
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    values->clear();
    const bool ok = read(f, values);
    std::fclose(f);
    Free_Cut_Results();
    return ok;
}

// The lines a writer makes of what it was given, each as a value of the line it stands in: the
// reader of a writer's file read it whole when writing it again gives the same lines.
void Written_Lines(const std::function<void(FILE *)> &write, const std::string &key, int first_line, Values *values)
{
    FILE *f = std::tmpfile();
    if (!f)
        return;
    write(f);
    const long size = std::ftell(f);
    std::rewind(f);
    std::string text((size_t)(size > 0 ? size : 0), '\0');
    if (size > 0 && std::fread(&text[0], 1, text.size(), f) != text.size())
        text.clear();
    std::fclose(f);
    int line = 0;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1, ++line)
        (*values)[key + " line " + std::to_string(line)] = {text.substr(start, end - start), first_line + line, true};
    if (start < text.size())
        (*values)[key + " line " + std::to_string(line)] = {text.substr(start), first_line + line, true};
}

// The rows of the last cut answer read: per row its values, number, value and texts from line
// first_row + row, its infos from line first_info + row.
void Cut_Rows(int rows, int first_row, int first_info, Values *v)
{
    (*v)["rows"] = {std::to_string(rows), -1};
    (*v)["columns"] = {std::to_string(Get_Cut_Column_Count()), -1};
    for (int r = 0; r < rows; ++r) {
        const std::string row = "row " + std::to_string(r);
        const int line = first_row + r;
        float values[CUT_MAX_COLUMNS];
        const int n = Get_Cut_Result_Values(r, values, CUT_MAX_COLUMNS);
        for (int c = 0; c < n; ++c)
            (*v)[row + " column " + std::to_string(c)] = {Number(values[c]), line};
        (*v)[row + " number"] = {std::to_string(Get_Cut_Result_Number(r)), line};
        (*v)[row + " value"] = {Number(Get_Cut_Result_Value(r)), line};
        (*v)[row + " text 1"] = {Text_Or_None(Get_Cut_Result_Text1(r)), line, true};
        (*v)[row + " text 2"] = {Text_Or_None(Get_Cut_Result_Text2(r)), line, true};
        if (first_info >= 0) {
            const char *(*infos[])(int) = {Get_Cut_Result_Info1, Get_Cut_Result_Info2, Get_Cut_Result_Info3,
                                           Get_Cut_Result_Info4, Get_Cut_Result_Info5};
            for (int i = 0; i < 5; ++i)
                (*v)[row + " info " + std::to_string(i + 1)] = {Text_Or_None(infos[i](r)), first_info + r, true};
        }
    }
}

struct Scanned_File {
    const char *what;
    std::string sound;
    Reader read;
};

// The sound export object: a header with a name, a block of ints, doubles and texts, a free text
// and the parameter class with its values.
std::string Sound_Object()
{
    WKEExportParam_Obj *o = Create_WKEExportParam_Obj(0x12, 3, 7, "Balken", 1, nullptr);
    Resize_WKEParam_Block(&o->block, 2, 2, 1);
    o->block.ints[0] = 4;
    o->block.ints[1] = -9;
    o->block.doubles[0] = 2.5;
    o->block.doubles[1] = -0.125;
    Set_WKEExportParam_Text(o, "Zeile eins\nZeile zwei");
    DXP_Class_Values cv = {};
    for (int i = 0; i < 5; ++i)
        cv.ints[i] = i + 1;
    for (int i = 0; i < 8; ++i)
        cv.doubles[i] = 0.5 * i - 1.0;
    cv.text = "Klasse";
    Set_Class_Values(o, &cv);
    FILE *f = std::tmpfile();
    Write_WKEExportParam_Obj(f, o);
    Free_WKEExportParam_Obj(o);
    const long size = std::ftell(f);
    std::rewind(f);
    std::string text((size_t)size, '\0');
    if (std::fread(&text[0], 1, text.size(), f) != text.size())
        text.clear();
    std::fclose(f);
    return text;
}

std::string Sound_Key_Record()
{
    DXP_Key_Record r;
    Init_DXP_Key_Record(&r);
    for (int k = 0; k < DXP_KEY_COUNT; ++k)
        r.keys[k] = 10 + k;
    Resize_DXP_Key_Record(&r, 1, 3, 0);
    r.block.ints[0] = 42;
    r.block.doubles[0] = 1.5;
    r.block.doubles[1] = -2.25;
    r.block.doubles[2] = 1e-3;
    FILE *f = std::tmpfile();
    Write_DXP_Key_Record(f, &r);
    Free_DXP_Key_Record(&r);
    const long size = std::ftell(f);
    std::rewind(f);
    std::string text((size_t)size, '\0');
    if (std::fread(&text[0], 1, text.size(), f) != text.size())
        text.clear();
    std::fclose(f);
    return text;
}

std::vector<Scanned_File> Scanned_Files()
{
    return {
        // lines: 0 version, 1 rows and columns, 2-3 rows, 4 info count, 5-6 infos
        {"single cut answer",
         "V:3\n2 2\n1 2 5 0.5 " AO "t" AC " " AO "u" AC "\n3 4 6 0.25 " AO AC " " AO AC "\n"
         "2 Info\n" AO "i1" AC AO AC AO "i3" AC AO "i4" AC AO "i5" AC "\n"
         AO "j1" AC AO "j2" AC AO "j3" AC AO "j4" AC AO "j5" AC "\n",
         [](FILE *f, Values *v) {
             const int rows = Read_Cut_Answer(f);
             if (rows == 0)
                 return false;
             Cut_Rows(rows, 2, 5, v);
             return true;
         }},
        // lines: 0 tag, 1 cut count, 2-7 the cut's object, 8 tag, 9 rows of the cut, 10-11 rows
        {"multi cut answer",
         "MULTICUT\n1\n\n0x3 0 " AO "C" AC " 1 0\n0\n1 1 0\n 7\n 2.500000e+00\n"
         "RESULTS\n2\n1 2 3 4 5 6 9 0.5 " AO "a" AC " " AO "b" AC "\n"
         "1 2 3 4 5 6 10 0.75 " AO AC " " AO AC "\n",
         [](FILE *f, Values *v) {
             const int rows = Read_Multi_Cut_Answer(f, 1);
             if (rows == 0)
                 return false;
             Cut_Rows(rows, 10, -1, v);
             (*v)["rows of the cut"] = {std::to_string(Get_Cut_Row_Count(0)), 9};
             WKEExportParam_Obj *o = Get_Cut_Object(0);
             Written_Lines([o](FILE *out) { Write_WKEExportParam_Obj(out, o); }, "cut object", 2, v);
             return true;
         }},
        // lines: 0 values, 1 name, 2 texts 2 and 3, 3 base name, 4 texts 5 and 6, 5 archive flag,
        // 6 archive path
        {"component answer",
         "4 5\n" AO "Decke" AC "\n" AO "t2" AC AO "t3" AC "\n" AO "/p/Basis" AC "\n"
         AO "t5" AC AO "t6" AC "\n1\n" AO "/a/Archiv.7z" AC "\n",
         [](FILE *f, Values *v) {
             Component_Selection_Record r;
             if (!Read_Component_Answer(f, &r))
                 return false;
             (*v)["value 1"] = {std::to_string(r.value1), 0};
             (*v)["value 2"] = {std::to_string(r.value2), 0};
             (*v)["name"] = {r.name, 1, true};
             (*v)["text 2"] = {r.text2, 2, true};
             (*v)["text 3"] = {r.text3, 2, true};
             (*v)["base name"] = {r.base_name, 3, true};
             (*v)["text 5"] = {r.text5, 4, true};
             (*v)["text 6"] = {r.text6, 4, true};
             (*v)["archived"] = {std::to_string(r.archived), 5};
             (*v)["archive path"] = {r.archive_path, 6, true};
             return true;
         }},
        // The writer's own lines: read whole, the object written again gives them back.
        {"export object", Sound_Object(),
         [](FILE *f, Values *v) {
             WKEExportParam_Obj *o = Read_WKEExportParam_Obj(f);
             if (!o)
                 return false;
             Written_Lines([o](FILE *out) { Write_WKEExportParam_Obj(out, o); }, "object", 0, v);
             Free_WKEExportParam_Obj(o);
             return true;
         }},
        {"keyed record", Sound_Key_Record(),
         [](FILE *f, Values *v) {
             DXP_Key_Record r;
             Init_DXP_Key_Record(&r);
             const bool ok = Read_DXP_Key_Record(f, nullptr, &r) != 0;
             if (ok)
                 Written_Lines([&r](FILE *out) { Write_DXP_Key_Record(out, &r); }, "record", 0, v);
             Free_DXP_Key_Record(&r);
             return ok;
         }},
    };
}

// Whether the byte at offset lies inside a «» text of the sound file (between its « and »), or in
// a free text block of an export object (between its size line and its end tag).
bool In_Free_Text(const std::string &sound, size_t offset)
{
    bool inside = false;
    for (size_t i = 0; i < offset && i < sound.size(); ++i) {
        if (sound[i] == '\xAE')
            inside = true;
        else if (sound[i] == '\xAF')
            inside = false;
    }
    return inside && sound[offset] != '\xAF';
}

// Whether the mutant turns a number into another number of the writer's own form: a sign into a
// digit, or a hexadecimal digit of a "0x" field into 'e'.
bool Beyond_The_Text(const std::string &sound, const byte_mutation::Mutant &m)
{
    const char was = sound[m.offset];
    if (was == '-' && m.ersatz >= '0' && m.ersatz <= '9')
        return true;
    if (m.ersatz != 'e' || !std::isxdigit((unsigned char)was))
        return false;
    const size_t blank = sound.find_last_of(" \n", m.offset);
    const size_t start = blank == std::string::npos ? 0 : blank + 1;
    return sound.compare(start, 2, "0x") == 0 && m.offset >= start + 2;
}

// The values without the free texts of the damaged line where the byte lies in free text.
Values Compared(const Values &values, const byte_mutation::Mutant &m, bool in_free_text)
{
    Values kept;
    for (const auto &v : values)
        if (!(in_free_text && v.second.free_text && v.second.line == m.zeile))
            kept.insert(v);
    return kept;
}

}  // namespace

TEST(ReaderScan, EverySingleDamagedByteIsRefusedOrChangesNoValue)
{
    for (const Scanned_File &file : Scanned_Files()) {
        SCOPED_TRACE(file.what);
        Values sound;
        ASSERT_TRUE(Read_With(file.read, file.sound, &sound));
        // The writer's lines of a sound file are the file's own lines.
        for (const auto &s : sound)
            if (s.second.line >= 0 && s.first.find(" line ") != std::string::npos) {
                const auto range = byte_mutation::zeilen_bereich(file.sound, s.second.line);
                std::string line = file.sound.substr(range.first, range.second - range.first);
                std::string written = s.second.value;
                for (std::string *t : {&line, &written}) {
                    while (!t->empty() && (t->back() == '\n' || t->back() == '\r' || t->back() == ' '))
                        t->pop_back();
                    t->erase(0, t->find_first_not_of(' ') == std::string::npos ? t->size() : t->find_first_not_of(' '));
                }
                EXPECT_EQ(line, written) << s.first;
            }
        std::vector<std::string> misread;
        size_t mutants = 0, misread_mutants = 0;
        byte_mutation::fuer_jede_starke_mutation(file.sound, [&](const byte_mutation::Mutant &m) {
            if (Beyond_The_Text(file.sound, m))
                return;
            ++mutants;
            Values got;
            if (!Read_With(file.read, m.text, &got))
                return;
            const bool free_text = In_Free_Text(file.sound, m.offset);
            if (byte_mutation::werte_geaendert(m, Compared(sound, m, free_text), Compared(got, m, free_text), misread))
                ++misread_mutants;
        });
        EXPECT_TRUE(misread.empty()) << byte_mutation::zusammenfassung(misread, misread_mutants, mutants);
    }
}

// The damaged files the scan found read as other numbers, each one byte off its sound file: a
// digit in a blank's or line end's place joined two fields, a blank or line end in a digit's place
// cut one, a line end in a separator's place left keys or a value out. Each is refused.
TEST(ReaderScan, DamagedFieldSeparatorsAreRefused)
{
    struct Case {
        const char *what;
        size_t file;  // index into the scanned files
        const char *sound;
        const char *damaged;
    } const cases[] = {
        {"single: digit joins value and text", 0, "0.5 " AO "t", "0.57" AO "t"},
        {"single: digit joins text and number", 0, AC "\n3 4", AC "73 4"},
        {"single: blank cuts the last digit", 0, "0.25 " AO, "0.2  " AO},
        {"single: line end cuts the last digit", 0, "0.25 " AO, "0.2\n " AO},
        {"multi: digit in the ints line's blank", 1, "\n 7\n", "\n77\n"},
        {"multi: line end in a double's point", 1, " 2.500000e+00", " 2\n500000e+00"},
        {"multi: blank cuts a row number", 1, " 10 0.75", " 1  0.75"},
        {"multi: line end cuts a row number", 1, " 10 0.75", " 1\n 0.75"},
        {"component: digit joins a value and a text", 2, "4 5\n", "4 57"},
        {"component: digit joins a text and the flag", 2, AC "\n1\n", AC "71\n"},
        {"component: digit joins the flag and the path", 2, "\n1\n" AO, "\n17" AO},
        {"component: archived without its path", 2, "1\n" AO "/a", "1\nx/a"},
        {"object: digit before the first int", 3, " 4 -9", "74 -9"},
        {"object: blank for a sign", 3, " 4 -9", " 4  9"},
        {"object: blank for a double's sign", 3, " -1.250000e-01", "  1.250000e-01"},
        {"record: digit joins two keys", 4, "10|11|", "10711|"},
        {"record: line end cuts the last key", 4, "|16\n", "|1\n\n"},
        {"record: CR cuts the last key", 4, "|16\n", "|1\r\n"},
        {"record: CR cuts an int", 4, " 42\n", " 4\r\n"},
        {"record: line end cuts the last double", 4, " 1.000000e-03", " 1.0\n0000e-03"},
    };
    const std::vector<Scanned_File> files = Scanned_Files();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Scanned_File &file = files[c.file];
        std::string text = file.sound;
        const size_t at = text.find(c.sound);
        ASSERT_NE(at, std::string::npos);
        ASSERT_EQ(std::strlen(c.sound), std::strlen(c.damaged));
        text.replace(at, std::strlen(c.sound), c.damaged);
        Values got;
        EXPECT_FALSE(Read_With(file.read, text, &got)) << file.what;
    }
}

}  // namespace reader_scan_test
