// Writers and helpers of the output lists given arguments they cannot take: each refuses, as its
// neighbours do, and writes nothing; none reads an endless stream, aborts, ends the program or
// follows a null pointer.

#include <QTemporaryDir>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

#include "oli_fixture.h"
#include "output/linograf.h"
#include "output/oliplot.h"
#include "sanitizer_scale.h"

namespace refused_arguments_test {

using namespace olitest;

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A picture file is read as every data file is: only a regular file. A folder gave a record of
// no bytes, /dev/null the same, /dev/zero hex without end and a FIFO a read that never returned.
TEST(RefusedArguments, APictureFileMustBeARegularFile)
{
    Reset_All();
    QTemporaryDir dir;
    const std::string fifo = dir.filePath(QStringLiteral("rohr")).toStdString();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const OliPictureOptions options{0x1000, 300, {1.0, 1.0, 10.0, 10.0}};
    for (const std::string &path : {dir.path().toStdString(), std::string("/dev/null"), std::string("/dev/zero"), fifo}) {
        SCOPED_TRACE(path);
        const std::string got = Written([&](FILE *f) { EXPECT_EQ(OliGraphic_Picture(f, 0, 0, path.c_str(), &options), -1); });
        EXPECT_EQ(got, "");
    }
}

// Values that are no finite number, or a size no paper has, are not written as "nan", "inf" or
// 301 digits: the writer refuses, as the paragraph record's does.
TEST(RefusedArguments, HeadersAndPictureInformationOfNoNumberAreRefused)
{
    Reset_All();
    struct Header_Case {
        const char *what;
        void (*spoil)(OliGraphicHeader &);
    } headers[] = {
        {"frame NaN", [](OliGraphicHeader &h) { h.frame[2] = kNan; }},
        {"second frame inf", [](OliGraphicHeader &h) { h.flags = 0x10000; h.frame2[1] = kInf; }},
        {"mode 3 with NaN", [](OliGraphicHeader &h) { h.mode = 3; h.mode3_value = kNan; }},
    };
    for (const Header_Case &k : headers) {
        SCOPED_TRACE(k.what);
        OliGraphicHeader h = OliGraphic_DefaultHeader();
        k.spoil(h);
        EXPECT_EQ(Written([&](FILE *f) { EXPECT_EQ(OliGraphic_WriteHeader(f, &h), -1); }), "");
    }
    // Unused values do not matter: a second frame without its flag, a mode-3 value in mode 1.
    OliGraphicHeader unused = OliGraphic_DefaultHeader();
    unused.frame2[0] = kNan;
    unused.mode3_value = kInf;
    EXPECT_NE(Written([&](FILE *f) { EXPECT_EQ(OliGraphic_WriteHeader(f, &unused), 0); }), "");

    for (double extent : {kNan, kInf, 1e300, -1e300}) {
        SCOPED_TRACE(extent);
        OLI_GRAPHIC_Picture_Info info;
        OliPictureInfo_Default(&info);
        info.extent[1] = extent;
        EXPECT_EQ(Written([&](FILE *f) { EXPECT_EQ(OliPictureInfo_Write(f, &info), -1); }), "");
    }
    OLI_GRAPHIC_Picture_Info info;
    OliPictureInfo_Default(&info);
    info.extent[0] = 29.7;
    EXPECT_NE(Written([&](FILE *f) { EXPECT_EQ(OliPictureInfo_Write(f, &info), 0); }), "");
}

[[noreturn]] void Select_All_Rows_Within_A_Gibibyte()
{
    struct rlimit l = {rlim_t(1) << 30, rlim_t(1) << 30};
    setrlimit(RLIMIT_AS, &l);
    OliTabSelection s;
    OliTabSelection_Init(&s, INT_MAX);
    std::exit(s.visible == nullptr ? 0 : 1);
}

// A selection for INT_MAX rows asked 8 GiB and aborted: beyond the most rows it is refused
// with no rows hidden. Run under an address-space limit of 1 GiB, where the old request failed.
TEST(RefusedArguments, ASelectionOfTooManyRowsIsRefused)
{
    if (sanitizer_scale::kUnderSanitizer)
        GTEST_SKIP() << "the sanitizers reserve more address space than the limit allows";
    EXPECT_EXIT(Select_All_Rows_Within_A_Gibibyte(), ::testing::ExitedWithCode(0), "");
    OliTabSelection s;
    OliTabSelection_Init(&s, 3);
    ASSERT_NE(s.visible, nullptr);
    EXPECT_EQ(s.visible[2], 1);
    OliTabSelection_Free(&s);
}

[[noreturn]] void Write_Three_Columns_Of_One()
{
    Reset_All();
    OliTabelleColumn *columns = nullptr;
    OliTabelle_AllocColumns(1, &columns);
    std::vector<OliTabelleColumn> three(3);
    const std::string got = Written([&](FILE *f) {
        OliTabelle(f, 3, 1, three.data(), nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    });
    OliTabelle_AllocColumns(0, &columns);
    std::exit(got.empty() ? 7 : 8);
}

// A table of more columns than allocated ended the program; it is said and not written.
TEST(RefusedArguments, ATableOfMoreColumnsThanAllocatedIsNotWritten)
{
    EXPECT_EXIT(Write_Three_Columns_Of_One(), ::testing::ExitedWithCode(7), "");
}

// A null output is refused as the siblings refuse it.
TEST(RefusedArguments, ANullOutputIsRefused)
{
    Linograf_SetAttributes(nullptr);
    OliPlot_UnpackRGB(0x123456u, nullptr, nullptr, nullptr);
    int r = -1, b = -1;
    OliPlot_UnpackRGB(0x123456u, &r, nullptr, &b);
    EXPECT_EQ(r, 0x56);
    EXPECT_EQ(b, 0x12);
}

// Replacing keeps every span open where the pattern stood, as OliMarkup_InsideSpan finds it at
// that place: the one pass over the text gives what a search from the start gave.
TEST(RefusedArguments, MarkupReplacedReopensTheSpansOpenWhereThePatternStood)
{
    const std::string esc(1, char(OLI_ESC));
    struct Case {
        std::string text, want;
    } cases[] = {
        {"m2 m2", "m\xFD m\xFD"},
        {esc + "bm2" + esc + "r m2", esc + "bm\xFD" + esc + "b" + esc + "r m\xFD"},
        {esc + "/a" + esc + "_m2", esc + "/a" + esc + "_m\xFD" + esc + "/" + esc + "_"},
        {esc + "r" + esc + "sm2", esc + "r" + esc + "sm\xFD" + esc + "s"},
        {esc + "sm2" + esc + "r", esc + "sm\xFD" + esc + "s" + esc + "r"},
        {"m2" + esc + "b", "m\xFD" + esc + "b"},
    };
    for (const Case &k : cases) {
        std::vector<char> buffer(k.text.begin(), k.text.end());
        buffer.resize(256, '\0');
        OliMarkup_Replace(buffer.data(), "m2", "m\xFD", int(buffer.size()));
        EXPECT_EQ(std::string(buffer.data()), k.want);
    }
    // The same as a search from the start at each place, over a long text of spans.
    std::string text;
    const char codes[] = {'\\', '/', '_', 'u', 'b', 's', 'r'};
    for (int i = 0; i < 400; ++i)
        text += (i % 3 ? esc + codes[(i * 5) % 7] : std::string()) + "xm2";
    std::string expected;
    for (size_t i = 0; i < text.size();) {
        if (text.compare(i, 2, "m2") != 0) {
            expected += text[i++];
            continue;
        }
        expected += "M";
        for (char code : {'\\', '/', '_', 'u', 'b', 's'})
            if (OliMarkup_InsideSpan(text.c_str(), code, int(i)))
                expected += esc + code;
        i += 2;
    }
    std::vector<char> buffer(text.begin(), text.end());
    buffer.resize(text.size() * 8, '\0');
    OliMarkup_Replace(buffer.data(), "m2", "M", int(buffer.size()));
    EXPECT_EQ(std::string(buffer.data()), expected);
}

}  // namespace refused_arguments_test
