// Fuzz target of the set-file reader: the input is read as a ".NAD" set file (every part block),
// as a values file of the wind and snow tables and as their layout file. Built as a libFuzzer target with clang
// (DECK61_FUZZ=ON), and always as a plain program that replays the files named on its command line.

#include "nad/nadfile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

NAD_EC1_Tables &tables()
{
    // Two small tables, as a layout file would define them.
    static NAD_EC1_Tables t = [] {
        NAD_EC1_Tables x{};
        for (int k : {0, 8}) {
            WUSL_Table *tab = static_cast<WUSL_Table *>(std::calloc(1, sizeof(WUSL_Table)));
            tab->rows = 3;
            tab->columns = 2;
            tab->values = static_cast<double *>(std::calloc(6, sizeof(double)));
            x.tables[k] = tab;
        }
        return x;
    }();
    return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::vector<char> copy(data, data + size);
    copy.push_back('\0');
    FILE *fp = fmemopen(copy.data(), size ? size : 1, "rb");
    if (!fp)
        return 0;
    static NAD_Parameter_Set set{};
    Reset_NAD_Parameter_Set(&set);
    Read_NAD_File(fp, &set);
    std::rewind(fp);
    Read_WUSL_Tables(fp, &tables());
    // The layout reader sets up tables of its own; values read into them write out again.
    std::rewind(fp);
    NAD_EC1_Tables layout{};
    Read_WUSL_Table_Layout_From(fp, &layout);
    std::rewind(fp);
    Read_WUSL_Tables(fp, &layout);
    std::fclose(fp);
    // Whatever was read must write out again.
    FILE *out = std::fopen("/dev/null", "w");
    if (out) {
        Write_NAD_File(out, &set);
        Write_WUSL_Tables(out, &tables());
        Write_WUSL_Tables(out, &layout);
        std::fclose(out);
    }
    Free_WUSL_Tables(&layout);
    return 0;
}
