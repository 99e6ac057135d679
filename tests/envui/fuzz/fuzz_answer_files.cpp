// Fuzz target of the companion tools' answer files: the input is read as the component answer, as
// the single-cut answer and as multi-cut answers for 1, 2 and 10 cuts; every row that was read is
// asked for. Built as a libFuzzer target with clang (DECK61_FUZZ=ON), and always as a plain
// program that replays the files named on its command line.

#include "envui/launchers.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

void Ask_Every_Row(int rows)
{
    float values[CUT_MAX_COLUMNS];
    for (int r = 0; r < rows; ++r) {
        Get_Cut_Result_Values(r, values, CUT_MAX_COLUMNS);
        Get_Cut_Result_Number(r);
        Get_Cut_Result_Text1(r);
        Get_Cut_Result_Info5(r);
    }
    for (int c = 0; c < CUT_MAX; ++c)
        if (WKEExportParam_Obj *o = Get_Cut_Object(c))
            Get_WKEExportParam_Text(o);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::vector<char> copy(data, data + size);
    copy.push_back('\0');
    FILE *fp = fmemopen(copy.data(), size ? size : 1, "rb");
    if (!fp)
        return 0;
    Component_Selection_Record r;
    Read_Component_Answer(fp, &r);
    std::rewind(fp);
    Ask_Every_Row(Read_Cut_Answer(fp));
    for (int n : {1, 2, 10}) {
        std::rewind(fp);
        Ask_Every_Row(Read_Multi_Cut_Answer(fp, n));
    }
    Free_Cut_Results();
    std::fclose(fp);
    return 0;
}
