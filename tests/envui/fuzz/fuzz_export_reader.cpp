// Fuzz target of the exchange-file readers: the input is read as a run of export objects, then
// as keyed records, then as text blocks and parameter blocks; whatever was read is written again.
// Built as a libFuzzer target with clang (DECK61_FUZZ=ON), and always as a plain program that
// replays the files named on its command line.

#include "envui/wkeexport.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::vector<char> copy(data, data + size);
    copy.push_back('\0');
    FILE *fp = fmemopen(copy.data(), size ? size : 1, "rb");
    if (!fp)
        return 0;
    FILE *out = std::fopen("/dev/null", "w");
    for (int k = 0; k < 64; ++k) {
        WKEExportParam_Obj *o = Read_WKEExportParam_Obj(fp);
        if (!o)
            break;
        DXP_Class_Values v;
        Get_Class_Values(o, &v);
        DXP_Coordinate_System s;
        Get_Coordinate_System(o, &s, k % 3, k % 2);
        if (out)
            Write_WKEExportParam_Obj(out, o);
        Free_WKEExportParam_Obj(o);
    }
    std::rewind(fp);
    DXP_Result_Record *r = New_DXP_Result_Record();
    for (int k = 0; r && k < 64 && Read_DXP_Key_Record(fp, nullptr, &r->record); ++k) {
        double values[13];
        Get_Result_Components(r, nullptr, 13, values);
        if (out)
            Write_DXP_Key_Record(out, &r->record);
    }
    Delete_DXP_Result_Record(r);
    std::rewind(fp);
    for (int k = 0; k < 64; ++k) {
        char *text = Read_TXB_Block(fp);
        WKEParam_Header h;
        WKEParam_Block b;
        const int ok = Read_WKEParam_Header(fp, &h) + Read_WKEParam_Block(fp, 0, 0, 0, &b, 1);
        if (out)
            Write_TXB_Block(out, text);
        Free_Text(text);
        Free_WKEParam_Header(&h);
        Free_WKEParam_Block(&b);
        if (!ok && std::feof(fp))
            break;
    }
    if (out)
        std::fclose(out);
    std::fclose(fp);
    return 0;
}
