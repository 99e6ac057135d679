// make_profildata [SOURCE [OUTPUT [CATALOGUE]]]: writes the steel-profile table "ProfilData.bin"
// and the older catalogue "PROFIL" from the source table of section dimensions (default:
// data/profile_dimensions.txt -> data/ProfilData.bin and data/PROFIL of the source tree). Run by
// hand; its output is committed.

#include "platform/wke_files.h"
#include "sections/profile_table.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Through a temporary file of its own beside path, renamed over it when complete.
bool write_file(const std::string &path, const std::vector<unsigned char> &bytes)
{
    return WKE_Write_File(path.c_str(), bytes.data(), bytes.size()) == 0;
}

}  // namespace

int main(int argc, char **argv)
{
    const std::string source = argc > 1 ? argv[1] : DECK61_SOURCE_DIR "/data/profile_dimensions.txt";
    const std::string output = argc > 2 ? argv[2] : DECK61_SOURCE_DIR "/data/ProfilData.bin";
    const std::string catalogue = argc > 3 ? argv[3] : DECK61_SOURCE_DIR "/data/PROFIL";
    std::vector<Profile_Source> rows;
    std::string error;
    std::vector<unsigned char> bytes, old_bytes;
    if (!Read_Profile_Sources(source, rows, error) || !Build_ProfilData(rows, bytes, error) ||
        !Build_PROFIL(rows, old_bytes, error)) {
        std::fprintf(stderr, "make_profildata: %s\n", error.c_str());
        return 1;
    }
    for (const auto &f : {std::make_pair(output, &bytes), std::make_pair(catalogue, &old_bytes)}) {
        if (!write_file(f.first, *f.second)) {
            std::fprintf(stderr, "make_profildata: cannot write %s\n", f.first.c_str());
            return 1;
        }
    }
    std::printf("%s, %s: %zu profiles\n", output.c_str(), catalogue.c_str(), rows.size());
    return 0;
}
