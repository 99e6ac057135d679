// Fuzz target of the exchange-file reader: the input is the exchange file of a scratch base path;
// it is read into a section, whose records are then looked up (values, walls, polygons) and which
// is copied, merged and freed. Built as a libFuzzer target with clang (DECK61_FUZZ=ON), and always
// as a plain program that replays the files named on its command line.

#include "sections/ximport_exchange.h"
#include "sections/ximport_lookup.h"
#include "support/basefile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>
#include "tests/temp_dir_template.h"

namespace {

const std::string &scratch_base()
{
    static std::string base;
    if (base.empty()) {
        std::string tmpl = Temp_Dir_Template("deck61_fuzz_xchg_");
        const char *dir = mkdtemp(&tmpl[0]);
        base = std::string(dir ? dir : "/tmp") + "/p";
        if (dir)
            std::atexit([] { rmdir(scratch_base().substr(0, scratch_base().size() - 2).c_str()); });
    }
    return base;
}

void look_up(const Imported_Section *s)
{
    static const char *const keys[] = {".A__", ".ALF", ".I11", ".I22", ".W1+", ".W1-", ".W2+", ".W2-", ".EY_", ".EZ_"};
    double v = 0;
    for (const char *key : keys)
        Get_Section_Value(s, key, &v);
    Section_Vector p{}, b{}, n{};
    int convex = 0;
    const int walls = Load_Section_Walls(s);
    for (int w = 0; w < walls; ++w)
        for (int c = 0; c < Wall_Corner_Count(s, w); ++c) {
            Wall_Corner(s, w, c, 0, &convex, &p, &b);
            Wall_Side_Normal(s, w, c, 0, &n);
        }
    const int polygons = Load_Section_Polygons(s);
    for (int k = 0; k < polygons; ++k)
        for (int i = 0; i < Polygon_Point_Count(s, k); ++i) {
            Polygon_Corner(s, k, i, 0, &convex, &p, &b);
            Polygon_Edge_Normal(s, k, i, 0, &n);
        }
    Load_Section_Walls(nullptr);
    Load_Section_Polygons(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Set_Base_Path(scratch_base().c_str());
    const std::string path = Exchange_File_Path();
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f)
        return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    Imported_Section *s = New_Imported_Section();
    Read_Exchange_Answer(s);
    look_up(s);
    Merge_Imported_Section(Copy_Imported_Section(s));
    while (Imported_Section_At(1))
        Free_Imported_Section(Imported_Section_At(1));
    std::remove(path.c_str());
    return 0;
}
