// Fuzz target of the output-list utilities' readers: the input is read as a position file, as a
// run of quoted strings (into a buffer of the field's size and into a small one) and as a message
// list copied into another list. Built as a libFuzzer target with clang (DECK61_FUZZ=ON), and
// always as a plain program that replays the files named on its command line.

#include "output/olimessages.h"
#include "output/oliposition.h"
#include "output/oliquoted.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The position reader takes a path: the input goes into one scratch file per process.
const std::string &Scratch_Path()
{
    static const std::string path = [] {
        const char *tmp = std::getenv("TMPDIR");
        return std::string(tmp && *tmp ? tmp : "/tmp") + "/fuzz_position_" +
               std::to_string(::getpid()) + ".txt";
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (FILE *f = std::fopen(Scratch_Path().c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
        Read_Position_File(Scratch_Path().c_str());
        std::remove(Scratch_Path().c_str());
    }
    std::vector<char> copy(data, data + size);
    copy.push_back('\0');
    FILE *fp = fmemopen(copy.data(), size ? size : 1, "rb");
    if (!fp)
        return 0;
    char field[QUOTED_STRING_MAX + 1];
    char small[8];
    for (int k = 0; k < 256 && !std::feof(fp); ++k) {
        if (Read_Quoted_String(fp, (k % 2) ? small : field, (k % 2) ? sizeof small : sizeof field))
            std::fgetc(fp);  // past what stopped the read
    }
    FILE *out = std::fopen("/dev/null", "w");
    if (out) {
        Copy_Message_List(out, fp);
        Write_Not_Verifiable_Block(out, fp);
        std::fclose(out);
    }
    std::fclose(fp);
    return 0;
}
