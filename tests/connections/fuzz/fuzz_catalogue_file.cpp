// Fuzz target of the fastener catalogue readers: the first byte of the input chooses the family,
// the rest is written as that family's data file into a scratch private data directory and read;
// then every accessor is asked about every index of the block. Built as a libFuzzer target with
// clang (DECK61_FUZZ=ON), and always as a plain program that replays the files named on its
// command line.

#include "connections/catalogue.h"
#include "platform/wke_env.h"
#include "tests/temp_dir_template.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

struct Family {
    const char *file;
    int (*reader)();
    int type;
};

const Family FAMILIES[] = {
    {"ec5_nagel.dat", Read_ec5_Nagel, 0},
    {"ec5_klammer.dat", Read_ec5_Klammer, 1},
    {"ec5_schraube.dat", Read_ec5_Schraube, 2},
    {"ec5_spax_s_tg.dat", Read_ec5_Spax_S_TG, 11},
    {"ec5_spax_t_tg.dat", Read_ec5_Spax_T_TG, 12},
    {"ec5_spax_s_vg.dat", Read_ec5_Spax_S_VG, 13},
    {"ec5_assy_plus_vg_z.dat", Read_ec5_Assy_Plus_VG_Z, 14},
    {"ec5_assy_plus_vg_s.dat", Read_ec5_Assy_Plus_VG_S, 15},
    {"ec5_sondernagel.dat", Read_ec5_Sondernagel, 16},
    {"ec5_simpson_cna.dat", Read_ec5_Simpson_CNA, 45},
    {"ec5_simpson_csa.dat", Read_ec5_Simpson_CSA, 46},
    {"ec5_ringduebel_a1.dat", Read_ec5_Ringduebel_A1, 25},
    {"ec5_schduebel_c1.dat", Read_ec5_Schduebel_C1, 26},
    {"ec5_schduebel_c5.dat", Read_ec5_Schduebel_C5, 27},
    {"ec5_schduebel_c10.dat", Read_ec5_Schduebel_C10, 28},
    {"ec5_schduebel_B1.dat", Read_ec5_Schduebel_B1, 31},
    {"ec5_schduebel_c2.dat", Read_ec5_Schduebel_C2, 32},
    {"ec5_schduebel_c11.dat", Read_ec5_Schduebel_C11, 33},
};
constexpr int FAMILY_COUNT = sizeof FAMILIES / sizeof FAMILIES[0];

// In $TMPDIR; a plain array, so that the name outlives the removal at exit.
char scratch_dir[4096];

void Remove_Scratch() { rmdir(scratch_dir); }

// A private data directory of our own for the whole run, removed at exit.
std::string Scratch()
{
    static const bool made = [] {
        std::snprintf(scratch_dir, sizeof scratch_dir, "%s", Temp_Dir_Template("deck61_fuzz_catalogue_").c_str());
        if (!mkdtemp(scratch_dir))
            return false;
        Set_CurOb_Privat_Datapath(scratch_dir);
        std::atexit(Remove_Scratch);
        return true;
    }();
    return made ? scratch_dir : "";
}

volatile double sink;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const Family &f = FAMILIES[data[0] % FAMILY_COUNT];
    const std::string dir = Scratch();
    if (dir.empty())
        return 0;
    const std::string path = dir + "/" + f.file;
    FILE *fp = std::fopen(path.c_str(), "wb");
    if (!fp)
        return 0;
    std::fwrite(data + 1, 1, size - 1, fp);
    std::fclose(fp);
    Fastener_Catalogue_Reset();
    f.reader();
    double s = 0;
    const int count = Get_Fastener_Data_Count(f.type);
    if (count < 0 || count > EC5_CATALOGUE_ENTRIES)
        std::abort();
    for (int i = -1; i <= EC5_CATALOGUE_ENTRIES; ++i) {
        s += Get_Fastener_Diameter(f.type, i) + Get_Connector_Param(f.type, i, "he");
        const int n = Get_Fastener_Length_Count(f.type, i);
        if (n < 0 || n > EC5_CATALOGUE_LENGTHS)
            std::abort();
        for (int j = -1; j <= EC5_CATALOGUE_LENGTHS; ++j)
            s += Get_Fastener_Length(f.type, i, j) + Get_Fastener_Length_Value(f.type, i, j);
        if (const EC5_Pin_Fastener_Data *e = Get_Simpson_Fastener_Entry(f.type, i))
            s += e->lengths[e->n_l > 0 ? e->n_l - 1 : 0];
    }
    sink = s;
    std::remove(path.c_str());
    return 0;
}
