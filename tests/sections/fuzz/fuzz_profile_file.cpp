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

#ifndef DECK61_LIBFUZZER
int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        FILE *f = std::fopen(argv[i], "rb");
        if (!f) {
            std::fprintf(stderr, "cannot open %s\n", argv[i]);
            return 1;
        }
        std::vector<uint8_t> bytes;
        int c;
        while ((c = std::fgetc(f)) != EOF)
            bytes.push_back((uint8_t)c);
        std::fclose(f);
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    return 0;
}
#endif
