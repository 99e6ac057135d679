// Fuzz target of the steel-profile tables and the profile chooser's answer: the input is read as
// the records of "ProfilData.bin" from a stream, then stands as "ProfilData.bin" and as the older
// catalogue "PROFIL" in a scratch DATA directory where profiles are looked up by name, and as the
// answer file "PROFIL" in the chooser's own answer folder in a scratch TEMP directory. Built as a libFuzzer target with clang
// (DECK61_FUZZ=ON), and always as a plain program that replays the files named on its command
// line.

#include "platform/wke_run_folder.h"
#include "sections/profil.h"
#include "sections/profildata.h"
#include "sections/profilmanager.h"
#include "support/message.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include <unistd.h>
#include "tests/temp_dir_template.h"

namespace {

// One scratch directory per process: DATA and TEMP both point there.
const std::string &Scratch()
{
    static const std::string dir = [] {
        static std::string tmpl = Temp_Dir_Template("deck61_fuzz_profil_");
        const char *d = mkdtemp(&tmpl[0]);
        if (d)
            std::atexit([] { rmdir(tmpl.c_str()); });
        return std::string(d ? d : "/tmp");
    }();
    return dir;
}

bool Put(const std::string &path, const uint8_t *data, size_t size)
{
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    std::fwrite(data, 1, size, f);
    return std::fclose(f) == 0;
}

// A record the readers hand out has a name of printable text and finite values; a finding
// otherwise.
void Check_Record(const Profile_Data &r)
{
    if (!r.name || !*r.name)
        __builtin_trap();
    for (const char *n : {r.name, r.alt_name})
        for (const unsigned char *p = reinterpret_cast<const unsigned char *>(n); p && *p; ++p)
            if (*p < 0x20 || *p == 0x7F || *p == 0xFF)
                __builtin_trap();
    for (float v : r.values)
        if (!std::isfinite(v))
            __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool ready = [] {
        setenv("DATA", Scratch().c_str(), 1);
        setenv("TEMP", Scratch().c_str(), 1);
        Disable_Messages();
        return true;
    }();
    (void)ready;

    // The records of ProfilData.bin straight from a stream.
    if (FILE *f = std::tmpfile()) {
        std::fwrite(data, 1, size, f);
        std::rewind(f);
        Profile_Data rec;
        for (int k = 0; k < 4096 && Read_ProfilData_Record(f, &rec); ++k)
            Check_Record(rec);
        std::free(rec.name);
        std::free(rec.alt_name);
        std::fclose(f);
    }

    // The same bytes as the tables in DATA, searched by name.
    const char *names[] = {"HEA 200", "ipe 300", "HE200A", "L 100x10", "", "ZZZZ"};
    const std::string table = Scratch() + "/ProfilData.bin";
    if (Put(table, data, size)) {
        for (const char *name : names) {
            ProfilData_Cache_Reset();
            if (Profile_Data *r = Search_ProfilData_File(name)) {
                Check_Record(*r);
                Free_ProfilData_Record(r);
            }
            if (const Profile_Data *r = Find_ProfilData_Record(name))
                Check_Record(*r);
        }
        // The chooser's reading: the whole table or nothing, and every record it hands out sound.
        std::vector<Profile_Data> records;
        const std::string problem = Read_ProfilData_Table(records);
        if (!problem.empty() && !records.empty())
            __builtin_trap();
        if (problem != ProfilData_Table_Problem())
            __builtin_trap();
        for (const Profile_Data &r : records)
            Check_Record(r);
        Free_ProfilData_Records(records);
        ProfilData_Cache_Reset();
        std::remove(table.c_str());
    }
    const std::string catalogue = Scratch() + "/PROFIL";
    if (Put(catalogue, data, size)) {
        float values[PROFIL_Value_Count];
        char code[5];
        for (const char *name : names) {
            PROFIL_Reset();
            Get_Catalogue_Profile(name, values, code);
        }
        if (FILE *f = std::fopen(catalogue.c_str(), "rb")) {
            char key[32];
            std::snprintf(key, sizeof key, "HEB 200");
            const int count = static_cast<int>(size / PROFIL_Record_Size) + 1;
            Search_PROFIL_File(key, f, count, values, code);
            std::snprintf(key, sizeof key, "IPE200");
            Profile_Missing_In_PROFIL_File(key, f, count, values, code);
            std::fclose(f);
        }
        PROFIL_Reset();
        std::remove(catalogue.c_str());
    }
    // The chooser's answer has the same name, in its own folder in TEMP; the reader removes it.
    {
        WKE_Run_Folder folder(Scratch(), "deck61-profil-");
        if (folder.Made() && Put(folder.File("PROFIL"), data, size)) {
            char answer[Profile_Answer_Size];
            Read_Profile_Answer_In(folder, answer);
        }
    }
    return 0;
}
