// Fuzz target of the reader of the sibling program's profile file: the input is one profile from
// its header line on, read once without and once with the extended records. Built as a libFuzzer
// target with clang (DECK61_FUZZ=ON), and always as a plain program that replays the files named
// on its command line.

#include "sections/sibling_profile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

int modeller_yes() { return 1; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int kinds[SIBLING_PROFILE_MAX];
    static double geometry[SIBLING_PROFILE_MAX][9];
    for (int modeller = 0; modeller < 2; ++modeller) {
        Set_Section_Modeller_Query(modeller ? modeller_yes : nullptr);
        FILE *f = std::tmpfile();
        if (!f)
            return 0;
        std::fwrite(data, 1, size, f);
        std::rewind(f);
        int extra = 0;
        Read_Section_Profile_File(f, nullptr, kinds, geometry, &extra);
        std::fclose(f);
    }
    Set_Section_Modeller_Query(nullptr);
    return 0;
}
