// Fuzz target of the user's set directory: the input is put into a scratch DRAM once as the old
// combined set file (the migration splits it into set files, which are then listed and loaded),
// and once as a user set file and the user values file of the wind and snow tables (the list
// reads its header, loading reads all of it). Built as a libFuzzer target with clang
// (DECK61_FUZZ=ON), and always as a plain program that replays the files named on its command
// line.

#include "nad/nadfile.h"
#include "nad/nadset.h"
#include "platform/wke_env.h"
#include "platform/wke_files.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// A scratch folder, in memory where the system has one (the migration syncs every set file). Its
// name lives in a plain array, so that it outlives the removal at exit.
char scratch_dir[64];

void remove_scratch() { WKE_Remove_Tree(scratch_dir); }

std::string scratch()
{
    if (!scratch_dir[0]) {
        std::snprintf(scratch_dir, sizeof scratch_dir, "%s/deck61-fuzz-dram-XXXXXX",
                      access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp");
        if (!mkdtemp(scratch_dir))
            std::abort();
        const std::string d = scratch_dir;
        mkdir((d + "/exec").c_str(), 0755);
        setenv("EXEC", (d + "/exec").c_str(), 1);
        setenv("DRAM", (d + "/dram").c_str(), 1);
        std::atexit(remove_scratch);
    }
    return scratch_dir;
}

void write_bytes(const std::string &path, const uint8_t *data, size_t size)
{
    if (WKE_Write_File(path.c_str(), data, size) != 0)
        std::abort();
}

// Lists the sets and loads every one of them.
void list_and_load()
{
    Read_NAD_List();
    for (int i = 0; i < NAD_List_Count(); ++i) {
        const NAD_List_Entry *e = NAD_List_Get(i);
        if (!e || !e->name)
            std::abort();
        Set_Active_NAD_Name(e->name);
        Activate_NAD();
    }
    if (!Get_NAD_EC5_Parameters())
        std::abort();
    NAD_Module_Reset();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string dram = scratch() + "/dram";
    WKE_Env_Reset();

    WKE_Remove_Tree(dram.c_str());
    WKE_Make_Directory(dram.c_str());
    write_bytes(dram + "/NADs-EC2.DEF", data, size);
    list_and_load();

    WKE_Remove_Tree(dram.c_str());
    WKE_Make_Directory(dram.c_str());
    WKE_Make_Directory((dram + "/NADS").c_str());
    write_bytes(dram + "/NADS/1.NAD", data, size);
    write_bytes(dram + "/WUSL-NADs.def", data, size);
    list_and_load();
    return 0;
}
