// Paragraph records: byte-exact blocks for the cases the record layer distinguishes.

#include <cstring>
#include <vector>

#include "oli_fixture.h"

namespace olipara_test {

using namespace olitest;

namespace {

int Caption_Fails(FILE *, int) { return 0; }

TEST(OliPara, BlocksAreWrittenByteForByte)
{
    std::vector<Fixture> fixtures = {
        {"two texts with an unchanged record give one record and one -1",
         [](FILE *f) {
             OliPara_Printf(f, "a\n");
             OliPara_Printf(f, "b\n");
             OliPara_End(f);
         },
         "\n#SHOWPARA\n0x0\n4\n-1\n a\n b\n#END_OF_TEXT\n0x0\n-1\n"},
        {"a style change chains a second group into the block",
         [](FILE *f) {
             OliPara_Printf(f, "a\n");
             OliPara_SetStyle(7);
             OliPara_Printf(f, "b\n");
             OliPara_End(f);
         },
         "\n#SHOWPARA\n0x0\n4\n-1\n a\n#END_OF_TEXT\n0x4\n0x0\n7\n-1\n b\n#END_OF_TEXT\n0x0\n-1\n"},
        {"space before the first text goes into the record",
         [](FILE *f) {
             OliPara_AddSpace(0.5);
             OliPara_Printf(f, "a\n");
             OliPara_End(f);
         },
         "\n#SHOWPARA\n0x10\n4\n2 0.5\n-1\n a\n#END_OF_TEXT\n0x0\n-1\n"},
        {"space before a later group goes into the separator",
         [](FILE *f) {
             OliPara_Printf(f, "a\n");
             OliPara_AddSpace(0.5);
             OliPara_Printf(f, "b\n");
             OliPara_End(f);
         },
         "\n#SHOWPARA\n0x0\n4\n-1\n a\n#END_OF_TEXT\n0x1004\n2 0.5\n0x0\n4\n-1\n b\n#END_OF_TEXT\n0x0\n-1\n"},
        {"End after a text without line feed ends the line first",
         [](FILE *f) {
             OliPara_Printf(f, "abc");
             OliPara_End(f);
         },
         "\n#SHOWPARA\n0x0\n4\n-1\n abc\n#END_OF_TEXT\n0x0\n-1\n"},
        {"a text without line feed is continued without a blank; a percent sign stays",
         [](FILE *f) {
             OliPara_Printf(f, "a");
             OliPara_Printf(f, "%s", "b 5 %\nc\n");
             OliPara_End(f);
         },
         "\n#SHOWPARA\n0x0\n4\n-1\n ab 5 %\n c\n#END_OF_TEXT\n0x0\n-1\n"},
        {"indents, factor and value A in their order",
         [](FILE *f) {
             OliPara_SetLeftIndent(1.5);
             OliPara_SetFactor(2.0);
             OliPara_SetValueA(0.3);
             OliPara_Printf(f, "a\n");
             OliPara_End(f);
         },
         "\n#SHOWPARA\n0xc20\n4\n2 1.5 2 0\n2\n2 0.3\n-1\n a\n#END_OF_TEXT\n0x0\n-1\n"},
        {"a single tab of kind field 17 is written with kind code 1",
         [](FILE *f) {
             OliPara_SetSingleTab(17, 3.5);
             OliPara_Printf(f, "a\n");
             OliPara_End(f);
         },
         "\n#SHOWPARA\n0x40\n4\n0x2\n1 3.5\n-1\n a\n#END_OF_TEXT\n0x0\n-1\n"},
        {"tab list with per-value kinds 50 and 4",
         [](FILE *f) {
             const double v[] = {2.0, 4.25};
             const int k[] = {50, 4};
             OliPara_SetTabs(2, k, v, 2);
             OliPara_Printf(f, "a\n");
             OliPara_End(f);
         },
         "\n#SHOWPARA\n0x40\n4\n0x0 2\n2 2\n4 4.25\n-1\n a\n#END_OF_TEXT\n0x0\n-1\n"},
        {"explicit end spacing marks the closing separator",
         [](FILE *f) {
             OliPara_Printf(f, "a\n");
             OliPara_ExplicitEndSpacing();
             OliPara_End(f);
         },
         "\n#SHOWPARA\n0x0\n4\n-1\n a\n#END_OF_TEXT\n0x2000\n-1\n"},
        {"caller bit 0x80 on both records gives separator flag 0x100",
         [](FILE *f) {
             OliPara_SetFlags(0x80);
             OliPara_Printf(f, "a\n");
             OliPara_SetStyle(3);
             OliPara_Printf(f, "b\n");
             OliPara_End(f);
         },
         "\n#SHOWPARA\n0x80\n4\n-1\n a\n#END_OF_TEXT\n0x104\n0x80\n3\n-1\n b\n#END_OF_TEXT\n0x100\n-1\n"},
    };
    Check_Fixtures(fixtures);
}

TEST(OliPara, EndWithoutTextAndNullFileWriteNothing)
{
    Reset_All();
    int result = 0;
    std::string got = Written([&](FILE *f) { result = OliPara_End(f); });
    EXPECT_EQ(result, -1);
    EXPECT_EQ(got, "");
    EXPECT_EQ(OliPara_Printf(nullptr, "x\n"), -1);
    EXPECT_EQ(OliPara_End(nullptr), -1);
    EXPECT_EQ(OliPara_State(), 1);
}

TEST(OliPara, TextLongerThanTheBufferIsRefused)
{
    Reset_All();
    std::string text(1000, 'x');
    int result = 0;
    std::string got = Written([&](FILE *f) { result = OliPara_Printf(f, "%s", text.c_str()); });
    EXPECT_EQ(result, -1);
    EXPECT_EQ(got, "");
}

TEST(OliPara, HundredAndOneTabsKeepTheFirstHundred)
{
    Reset_All();
    std::vector<double> values(101);
    for (int i = 0; i < 101; ++i)
        values[static_cast<size_t>(i)] = i + 1;
    std::string got = Written([&](FILE *f) {
        OliPara_SetTabs(2, nullptr, values.data(), 101);
        OliPara_Printf(f, "a\n");
        OliPara_End(f);
    });
    std::string expected = "\n#SHOWPARA\n0x40\n4\n0x0 100\n";
    for (int i = 1; i <= 100; ++i)
        expected += "2 " + std::to_string(i) + "\n";
    expected += "-1\n a\n#END_OF_TEXT\n0x0\n-1\n";
    EXPECT_EQ(got, Crlf(expected));
}

TEST(OliPara, FailingCaptionMakesTheRecordWriterFail)
{
    Reset_All();
    OliParaRecord record = OliPara_DefaultRecord();
    record.caption1 = Caption_Fails;
    int result = 0;
    Written([&](FILE *f) { result = OliPara_WriteRecord(f, &record, 1); });
    EXPECT_EQ(result, -1);
}

TEST(OliPara, PictureRecordCarriesTheFileBytes)
{
    Reset_All();
    QTemporaryDir dir;
    std::string picture = dir.filePath("bild.png").toStdString();
    FILE *p = std::fopen(picture.c_str(), "wb");
    ASSERT_NE(p, nullptr);
    std::string bytes(70, 'A');
    bytes[0] = '\x01';
    bytes[69] = '\xff';
    std::fwrite(bytes.data(), 1, bytes.size(), p);
    std::fclose(p);
    OliPictureOptions options{0x1000, 300, {1.0, 1.0, 10.0, 10.0}};
    std::string got = Written([&](FILE *f) { EXPECT_EQ(OliGraphic_Picture(f, 1.0, 2.5, picture.c_str(), &options), 0); });
    std::string hex = "01" + std::string(63 * 2, '4');
    for (size_t i = 2; i < hex.size(); i += 2)
        hex[i + 1] = '1';
    std::string expected = "75 4096 1 2.5 \xAE.png\xAF\n{\n" + hex + "\n" + "4141414141ff\n}\n";
    EXPECT_EQ(Visible(got), Visible(Crlf(expected)));
    EXPECT_EQ(OliGraphic_Picture(nullptr, 0, 0, picture.c_str(), &options), -1);
    Written([&](FILE *f) { EXPECT_EQ(OliGraphic_Picture(f, 0, 0, "/nonexistent/x.png", &options), -1); });
}

TEST(OliPara, PictureInfoRoundTrip)
{
    Reset_All();
    QTemporaryDir dir;
    std::string path = dir.filePath("info.txt").toStdString();
    OLI_GRAPHIC_Picture_Info info{};
    std::strcpy(info.name, "Skizze");
    info.size[0] = 640;
    info.size[1] = 480;
    info.resolution = 150;
    info.extent[0] = 10.8372;
    info.extent[1] = 8.128;
    FILE *f = WKEOpenTextFile(path.c_str(), "w");
    ASSERT_EQ(OliPictureInfo_Write(f, &info), 0);
    std::fclose(f);
    f = std::fopen(path.c_str(), "r");
    OLI_GRAPHIC_Picture_Info read{};
    EXPECT_EQ(OliPictureInfo_Read(f, &read), 1);
    std::fclose(f);
    EXPECT_STREQ(read.name, "Skizze");
    EXPECT_EQ(read.size[1], 480);
    EXPECT_EQ(read.resolution, 150);
    EXPECT_DOUBLE_EQ(read.extent[0], 10.8372);
    // A damaged record leaves the defaults.
    f = std::fopen(path.c_str(), "w");
    std::fputs("OLI_GRAPHIC_Picture_Info\n\xAEohne Ende", f);
    std::fclose(f);
    f = std::fopen(path.c_str(), "r");
    EXPECT_EQ(OliPictureInfo_Read(f, &read), 0);
    std::fclose(f);
    EXPECT_STREQ(read.name, "???");
    EXPECT_EQ(read.resolution, 300);
}

}  // namespace
}  // namespace olipara_test
