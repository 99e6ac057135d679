// Fuzz target of the section store reader: the input is the store of a scratch base path; it is
// loaded, every section is compared, merged, written to the output list and renamed, and the list
// is saved and loaded again. Built as a
// libFuzzer target with clang (DECK61_FUZZ=ON), and always as a plain program that replays the
// files named on its command line.

#include "sections/ximport.h"
#include "sections/ximport_output.h"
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
        std::string tmpl = Temp_Dir_Template("deck61_fuzz_grq_");
        const char *dir = mkdtemp(&tmpl[0]);
        base = std::string(dir ? dir : "/tmp") + "/p";
        if (dir)
            std::atexit([] { rmdir(scratch_base().substr(0, scratch_base().size() - 2).c_str()); });
    }
    return base;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Set_Base_Path(scratch_base().c_str());
    const std::string path = Imported_Sections_File_Name(-1);
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f)
        return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    Load_Imported_Sections(-1);
    for (int k = 1; k <= Count_Imported_Sections(); ++k) {
        Imported_Section *s = Imported_Section_At(k);
        Compare_Imported_Sections(s, Imported_Section_At(1));
        Merge_Imported_Section(Copy_Imported_Section(s));
    }
    if (FILE *sink = std::fopen("/dev/null", "w")) {
        for (int k = 1; k <= Count_Imported_Sections(); ++k) {
            Imported_Section *s = Imported_Section_At(k);
            Write_Thin_Walled_Section_OLI(sink, s);
            Write_Thick_Walled_Section_OLI(sink, s);
            Rename_Imported_Section(s, "Umbenannt");
        }
        std::fclose(sink);
    }
    Save_Imported_Sections(-1);
    Load_Imported_Sections(-1);
    while (Imported_Section_At(1))
        Free_Imported_Section(Imported_Section_At(1));
    std::remove(path.c_str());
    return 0;
}
