// Fuzz target of the position file as the program reads it for its window title: the input is the
// position file, read from a scratch path. Built as a libFuzzer target with clang
// (DECK61_FUZZ=ON), and always as a plain program that replays the files named on its command
// line.

#include "floor/startup.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

const std::string &Scratch_Path()
{
    static const std::string path = [] {
        const char *tmp = std::getenv("TMPDIR");
        return std::string(tmp && *tmp ? tmp : "/tmp") + "/fuzz_position_title_" +
               std::to_string(::getpid()) + ".txt";
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FILE *f = std::fopen(Scratch_Path().c_str(), "wb");
    if (!f)
        return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    const QString title = Read_Position_Title(QString::fromStdString(Scratch_Path()));
    (void)title.size();
    std::remove(Scratch_Path().c_str());
    return 0;
}
