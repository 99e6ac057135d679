// make_profildata [SOURCE [OUTPUT]]: writes the steel-profile table "ProfilData.bin" from the
// source table of section dimensions (default: data/profile_dimensions.txt -> data/ProfilData.bin
// of the source tree). Run by hand; its output is committed.

#include "sections/profile_table.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char **argv)
{
    const std::string source = argc > 1 ? argv[1] : DECK61_SOURCE_DIR "/data/profile_dimensions.txt";
    const std::string output = argc > 2 ? argv[2] : DECK61_SOURCE_DIR "/data/ProfilData.bin";
    std::vector<Profile_Source> rows;
    std::string error;
    std::vector<unsigned char> bytes;
    if (!Read_Profile_Sources(source, rows, error) || !Build_ProfilData(rows, bytes, error)) {
        std::fprintf(stderr, "make_profildata: %s\n", error.c_str());
        return 1;
    }
    const std::string temp = output + ".tmp";
    FILE *fp = std::fopen(temp.c_str(), "wb");
    if (!fp || std::fwrite(bytes.data(), 1, bytes.size(), fp) != bytes.size() || std::fclose(fp) != 0 ||
        std::rename(temp.c_str(), output.c_str()) != 0) {
        std::fprintf(stderr, "make_profildata: cannot write %s\n", output.c_str());
        std::remove(temp.c_str());
        return 1;
    }
    std::printf("%s: %zu profiles\n", output.c_str(), rows.size());
    return 0;
}
