// Fuzz target of the versioned data file reader: the input is read as a record with every field
// type, a nested structure and a blob, then as a run of skipped fields, nested structures and
// plain ints; whatever was read is written again. Built as a libFuzzer target with clang
// (DECK61_FUZZ=ON), and always as a plain program that replays the files named on its command
// line.

#include "../vdat_record.h"

#include "support/message.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Disable_Messages();
    std::vector<char> copy(data, data + size);
    copy.push_back('\0');
    FILE *fp = fmemopen(copy.data(), size ? size : 1, "rb");
    if (!fp)
        return 0;
    vdat_record::Record r;
    vdat_record::read_record(fp, &r);

    // The same bytes through the other entry points: nesting as deep as the input asks.
    std::rewind(fp);
    if (VDat_Read_Data_Version(fp, 9.0) == 0) {
        for (int k = 0; k < 64; ++k) {
            const long pos = VDat_Tell();
            if (VDat_Read_Struct_Version(9.0) == 0)
                continue;
            VDat_Seek(pos);
            const char type = "cdist"[k % 5];
            if (VDat_Skip_Field(type) && VDat_Read_Int() == 1 && VDat_End_Struct() == 0)
                break;
        }
    }
    std::fclose(fp);

    FILE *out = std::fopen("/dev/null", "w");
    if (out) {
        vdat_record::write_record(out, r);
        std::fclose(out);
    }
    vdat_record::release(&r);
    VDat_Reset();
    return 0;
}
