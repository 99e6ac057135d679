#include "support/vdat.h"

#include "support/memory.h"
#include "support/message.h"
#include "vdat_record.h"
#include "../byte_mutation_scan.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using vdat_record::Record;

// The data version line as the writer puts it.
const std::string kHeader = " 1.0  # Datenversionsnummer\n";

std::string read_all(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A read-only stream over the bytes.
struct Input {
    explicit Input(const std::string &text) : bytes(text.begin(), text.end())
    {
        bytes.push_back('\0');
        fp = fmemopen(bytes.data(), text.size() ? text.size() : 1, "rb");
    }
    ~Input()
    {
        if (fp)
            std::fclose(fp);
    }
    std::vector<char> bytes;
    FILE *fp;
};

// What the writers put into a stream, as text.
template <class Fn>
std::string written(Fn fn)
{
    char *buf = nullptr;
    size_t size = 0;
    FILE *fp = open_memstream(&buf, &size);
    VDat_Write_Data_Version(fp, 1.0);
    std::fflush(fp);
    const size_t header = size;
    fn();
    std::fclose(fp);
    std::string s(buf + header, size - header);
    std::free(buf);
    return s;
}

Record sample()
{
    Record r;
    r.c = 'K';
    r.d = -1234.567;
    r.i = -42;
    std::strcpy(r.s, "C24");
    std::strcpy(r.t, "Holz C24 \x94l");  // code page 850 byte kept as it is
    r.since12_d = 2.5e-7;
    r.since12_i = 7;
    std::strcpy(r.since12_t, "");
    r.inner.count = 3;
    r.inner.values[0] = 1;
    r.inner.values[1] = 0.001;
    r.inner.values[2] = 6.02e23;
    r.blob = Counted_Strdup("a\nb c\r\n\x01#x");
    return r;
}

void expect_same(const Record &a, const Record &b)
{
    EXPECT_EQ(a.c, b.c);
    EXPECT_EQ(a.d, b.d);
    EXPECT_EQ(a.i, b.i);
    EXPECT_STREQ(a.s, b.s);
    EXPECT_STREQ(a.t, b.t);
    EXPECT_EQ(a.since12_d, b.since12_d);
    EXPECT_EQ(a.since12_i, b.since12_i);
    EXPECT_STREQ(a.since12_t, b.since12_t);
    EXPECT_EQ(a.inner.count, b.inner.count);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(a.inner.values[k], b.inner.values[k]);
    ASSERT_NE(b.blob, nullptr);
    EXPECT_STREQ(a.blob, b.blob);
}

class VDatTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        VDat_Reset();
        Reset_Message_State();
        ASSERT_TRUE(dir.isValid());
        path = dir.path().toStdString() + "/beton.dat";
    }
    void TearDown() override
    {
        VDat_Reset();
        Reset_Message_State();
    }
    static const Record *to_write;
    static double write_version;
    static int write_sample(FILE *fp) { return vdat_record::write_record(fp, *to_write, write_version); }

    int read_file(Record *r)
    {
        FILE *fp = std::fopen(path.c_str(), "rb");
        if (!fp)
            return -99;
        const int result = vdat_record::read_record(fp, r);
        std::fclose(fp);
        return result;
    }
    QTemporaryDir dir;
    std::string path;
};
const Record *VDatTest::to_write = nullptr;
double VDatTest::write_version = vdat_record::kOuterVersion;

TEST_F(VDatTest, RoundTripOfEveryFieldTypeThroughTheFile)
{
    Record a = sample();
    to_write = &a;
    write_version = 1.2;
    ASSERT_EQ(VDat_Write_File(path.c_str(), write_sample), 0);
    const std::string text = read_all(path);
    EXPECT_EQ(text.rfind(" 3.000000  # Datenversionsnummer\n 1.200000 # Strukturversionsnummer\n", 0), 0u)
        << text;
    // The text field is one token with the code byte for each blank; the empty text is the
    // marker.
    EXPECT_NE(text.find(" Holz\x8C" "C24\x8C\x94l "), std::string::npos);
    EXPECT_NE(text.find(" !\xA7$%&/()=? "), std::string::npos);

    Record b;
    ASSERT_EQ(read_file(&b), 0);
    expect_same(a, b);
    vdat_record::release(&a);
    vdat_record::release(&b);
}

TEST_F(VDatTest, OlderStructureVersionGetsTheDefaults)
{
    // Written by the program of structure version 1.1: the fields since 1.2 are not in the file.
    Record a = sample();
    to_write = &a;
    write_version = 1.1;
    ASSERT_EQ(VDat_Write_File(path.c_str(), write_sample), 0);
    Record b;
    ASSERT_EQ(read_file(&b), 0);
    EXPECT_EQ(b.d, a.d);
    EXPECT_STREQ(b.t, a.t);
    EXPECT_EQ(b.since12_d, 0.25);
    EXPECT_EQ(b.since12_i, 3);  // 2.5 rounded half away from zero
    EXPECT_STREQ(b.since12_t, "neu");
    EXPECT_EQ(b.inner.values[2], a.inner.values[2]);
    EXPECT_STREQ(b.blob, a.blob);
    vdat_record::release(&a);
    vdat_record::release(&b);

    // A hand-written file of version 1.1 with comments where the format allows them.
    std::ofstream(path, std::ios::binary)
        << " 2.000000  # Datenversionsnummer\r\n"
           "# written by hand\r\n"
           " 1.100000 # Strukturversionsnummer\r\n"
           " x  1.500000e+00  9  GL24h  Brett\x8CSchicht \r\n"
           "#comment between fields\n"
           " 2.000000 # Strukturversionsnummer\n 2  1.000000e+00  2.000000e+00  3.000000e+00 \n"
           " 5 12345\n";
    Record c;
    ASSERT_EQ(read_file(&c), 0);
    EXPECT_EQ(c.c, 'x');
    EXPECT_EQ(c.d, 1.5);
    EXPECT_EQ(c.i, 9);
    EXPECT_STREQ(c.s, "GL24h");
    EXPECT_STREQ(c.t, "Brett Schicht");
    EXPECT_EQ(c.since12_i, 3);
    EXPECT_EQ(c.inner.count, 2);
    EXPECT_EQ(c.inner.values[2], 3.0);
    EXPECT_STREQ(c.blob, "12345");
    vdat_record::release(&c);
}

TEST_F(VDatTest, VersionsNewerThanTheProgramAreRefused)
{
    {
        Input in(" -1.000000  # Datenversionsnummer\n");
        EXPECT_EQ(VDat_Read_Data_Version(in.fp, 1.0), -1);
    }
    {
        Input in("");
        EXPECT_EQ(VDat_Read_Data_Version(in.fp, 1.0), 1);
    }
    EXPECT_EQ(VDat_Read_Data_Version(nullptr, 1.0), 1);
    {
        Input in(" 1.0  # Datenversionsnummer\n 1.2 # Strukturversionsnummer\n");
        ASSERT_EQ(VDat_Read_Data_Version(in.fp, 1.0), 0);
        testing::internal::CaptureStderr();
        EXPECT_EQ(VDat_Read_Struct_Version(1.1), 2);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "Alte Programmversion -> kann Daten nicht lesen!\n");
        EXPECT_EQ(VDat_Get_Version(), 1.2);  // the version stays on the stack
    }
    {
        Input in(" 1.0  # Datenversionsnummer\n 1.2 # Strukturversionsnummer\n");
        ASSERT_EQ(VDat_Read_Data_Version(in.fp, 1.0), 0);
        EXPECT_EQ(VDat_Read_Struct_Version(1.3), 0);
    }
    {
        Input in(" 4.000000  # Datenversionsnummer\n");
        testing::internal::CaptureStderr();
        EXPECT_EQ(VDat_Read_Data_Version(in.fp, 3.0), 2);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "Alte Programmversion -> kann Daten nicht lesen!\n");
    }
    // The whole record of a newer data version.
    std::ofstream(path) << " 3.5  # Datenversionsnummer\n";
    Record r;
    testing::internal::CaptureStderr();
    EXPECT_EQ(read_file(&r), 2);
    testing::internal::GetCapturedStderr();
}

TEST_F(VDatTest, FieldsAndDefaultsAsTheFormatGivesThem)
{
    Input in(" 1.0  # Datenversionsnummer\n 1.2 #Strukturversionsnummer\n#abc 17\n 5  \x8C  -77 \n");
    ASSERT_EQ(VDat_Read_Data_Version(in.fp, 1.0), 0);
    ASSERT_EQ(VDat_Read_Struct_Version(1.2), 0);
    int i = 0;
    EXPECT_EQ(VDat_Read_Field(&i, 'i', 1.3, 2.5), 0);
    EXPECT_EQ(i, 3);
    EXPECT_EQ(VDat_Read_Field(&i, 'i', 1.3, -2.5), 0);
    EXPECT_EQ(i, -3);
    EXPECT_EQ(VDat_Read_Int_Since(1.3, -2.5), -3);
    char c = 'x';
    EXPECT_EQ(VDat_Read_Field(&c, 'c', 1.3, 0), 0);
    EXPECT_EQ(c, 0);
    char text[VDat_Text_Size] = "old";
    EXPECT_EQ(VDat_Read_Field(text, 't', 1.3, 0), 0);
    EXPECT_STREQ(text, "");
    // A token beginning with "#" is a comment: the 17 behind it is never seen.
    EXPECT_EQ(VDat_Read_Int(), 5);
    // Since 1.204 in a structure of 1.2: the difference rounds to 0 at 2 decimals, so it is read.
    // (1.2 - 1.205 is -0.0050000000000001155 in doubles, which rounds to -0.01: not read.)
    EXPECT_EQ(VDat_Read_Text_Since(text, 1.204, "def"), 0);
    EXPECT_STREQ(text, "");  // a single coded blank reads back as the empty text
    EXPECT_EQ(VDat_Read_Text_Since(text, 1.3, "def"), 0);
    EXPECT_STREQ(text, "def");
    char small[8];
    EXPECT_EQ(VDat_Read_Text_Since(small, 1.3, "a longer default", sizeof small), 0);
    EXPECT_STREQ(small, "a longe");
    EXPECT_EQ(VDat_Read_Field(&i, 'x', 1.0, 0), 1);  // unknown type
    EXPECT_EQ(VDat_Read_Field(&i, 'i', 1.0, 0), 0);
    EXPECT_EQ(i, -77);
    EXPECT_EQ(VDat_Read_Int(), 1);                     // end of the data

    EXPECT_EQ(written([] {
                  const char ch = 'Q';
                  const double d = 1.5;
                  const int n = -3;
                  VDat_Write_Field(&ch, 'c');
                  VDat_Write_Field(&d, 'd');
                  VDat_Write_Field(&n, 'i');
                  VDat_Write_Field("ab", 's');
                  VDat_Write_Default('c');
                  VDat_Write_Default('d');
                  VDat_Write_Default('i');
                  VDat_Write_Default('s');
                  VDat_Write_Default('t');
                  EXPECT_EQ(VDat_Write_Newline(), 1);
                  VDat_Write_Comment("Kommentar");
                  VDat_Write_Struct_Version(1.25);
              }),
              " Q  1.500000e+00  -3  ab  *  -1.000000e+00  0  ***  *** \n# Kommentar\n"
              " 1.250000 # Strukturversionsnummer\n");

    char coded[16] = "";
    EXPECT_EQ(VDat_Code_Text(coded), 1);
    EXPECT_STREQ(coded, "\x8C");
    std::strcpy(coded, "a b c");
    EXPECT_EQ(VDat_Code_Text(coded), 5);
    EXPECT_STREQ(coded, "a\x8C" "b\x8C" "c");
    EXPECT_EQ(VDat_Decode_Text(coded), 5);
    EXPECT_STREQ(coded, "a b c");
}

TEST_F(VDatTest, BlobsHoldAnyBytes)
{
    char *blob = Counted_Strdup("ab\ncd");
    const std::string w = written([&] { EXPECT_EQ(VDat_Write_Blob(&blob), 0); });
    EXPECT_EQ(w, " 5 ab\ncd\n");
    char *none = nullptr;
    EXPECT_EQ(written([&] { VDat_Write_Blob(&none); }), " 0 \n");

    Input in(" 1.0  # Datenversionsnummer\n 5 ab\ncd\n 0 \n");
    ASSERT_EQ(VDat_Read_Data_Version(in.fp, 1.0), 0);
    char *back = Counted_Strdup("old");
    ASSERT_EQ(VDat_Read_Blob(&back, 1.0, nullptr), 0);
    EXPECT_STREQ(back, "ab\ncd");
    ASSERT_EQ(VDat_Read_Blob(&back, 1.0, nullptr), 0);
    EXPECT_EQ(back, nullptr);
    ASSERT_EQ(VDat_Read_Blob(&back, 2.0, "vorgabe"), 0);  // absent: a copy of the default
    EXPECT_STREQ(back, "vorgabe");
    Safe_Free(&back);
    Safe_Free(&blob);
}

// A t text holding the blank code 0x8C would read back with a blank in its place, and a text that
// is the empty-text marker would read back empty: both are refused like a leading "#", and
// nothing is written. The bytes next to the code and the marker with a byte less read back as
// they were written.
TEST_F(VDatTest, TextsThatWouldReadBackAsAnotherTextAreRefused)
{
    for (const char *text : {"Holz\x8C" "C24", "\x8C", "ab\x8C", "!\xA7$%&/()=?", " ", "\t"}) {
        const std::string w = written([&] { EXPECT_EQ(VDat_Write_Field(text, 't'), 1) << text; });
        EXPECT_EQ(w, "") << text;
    }
    for (const char *text : {"Holz\x8B" "C24", "\x8D", "!\xA7$%&/()=", "Holz C24"}) {
        const std::string w = written([&] { EXPECT_EQ(VDat_Write_Field(text, 't'), 0) << text; });
        Input in(kHeader + w);
        ASSERT_EQ(VDat_Read_Data_Version(in.fp, 1.0), 0);
        char dest[64];
        ASSERT_EQ(VDat_Read_Field(dest, 't', 1.0, 0, sizeof dest), 0) << text;
        EXPECT_STREQ(dest, text);
    }
}

// A double comes back as it was saved: " %e" where its seven digits read back exactly (the
// bytes of the old files), otherwise the shortest digits that do.
TEST_F(VDatTest, DoublesComeBackExactly)
{
    struct Case {
        double value;
        const char *text;
    } cases[] = {{1.5, " 1.500000e+00 "},        {-1.0, " -1.000000e+00 "},
                 {0.002, " 2.000000e-03 "},      {123456789.123, " 123456789.123 "},
                 {1.0 / 3.0, " 0.3333333333333333 "}, {-0.0, " -0.000000e+00 "}};
    for (const Case &c : cases) {
        const std::string w = written([&] { EXPECT_EQ(VDat_Write_Field(&c.value, 'd'), 0); });
        EXPECT_EQ(w, c.text) << c.value;
        Input in(kHeader + w);
        ASSERT_EQ(VDat_Read_Data_Version(in.fp, 1.0), 0);
        double back = 0;
        ASSERT_EQ(VDat_Read_Field(&back, 'd', 1.0, 0), 0);
        EXPECT_EQ(back, c.value) << c.text;
        EXPECT_EQ(std::signbit(back), std::signbit(c.value));
    }
}

TEST_F(VDatTest, TextsThatWouldNotReadBackAreRefusedOrMadeSafe)
{
    // Control bytes inside a text would split its token; they are written as blanks.
    const std::string w = written([] { EXPECT_EQ(VDat_Write_Field("a\tb\nc", 't'), 0); });
    EXPECT_EQ(w, " a\x8C" "b\x8C" "c ");
    // A token that begins with "#" would be taken for a comment; an s text must be one token.
    std::string refused = written([] {
        const char blank = ' ', hash = '#';
        EXPECT_EQ(VDat_Write_Field("#1", 't'), 1);
        EXPECT_EQ(VDat_Write_Field("#1", 's'), 1);
        EXPECT_EQ(VDat_Write_Field("a b", 's'), 1);
        EXPECT_EQ(VDat_Write_Field("", 's'), 1);
        EXPECT_EQ(VDat_Write_Field(&blank, 'c'), 1);
        EXPECT_EQ(VDat_Write_Field(&hash, 'c'), 1);
        EXPECT_EQ(VDat_Write_Field("x", 'q'), 1);
        EXPECT_EQ(VDat_Write_Field(std::string(300, 'x').c_str(), 's'), 1);
    });
    EXPECT_EQ(refused, "");
    // A comment that runs over several lines or beyond the reader's buffer stays one comment.
    const std::string comment = written([] { VDat_Write_Comment(("a\nb" + std::string(400, 'c')).c_str()); });
    EXPECT_EQ(comment.size(), 2u + 296u + 1u);
    EXPECT_EQ(comment.find('\n'), comment.size() - 1);
    // A t text longer than a field holds is refused as an s text is: cut, it would read back as
    // another text with success. 254 characters are the most a field holds and come back whole.
    for (size_t length : {255u, 300u}) {
        const std::string t = written([&] { EXPECT_EQ(VDat_Write_Field(std::string(length, 'y').c_str(), 't'), 1); });
        EXPECT_EQ(t, "") << length;
    }
    const std::string t = written([] { EXPECT_EQ(VDat_Write_Field(std::string(254, 'y').c_str(), 't'), 0); });
    EXPECT_EQ(t, " " + std::string(254, 'y') + " ");
    EXPECT_EQ(VDat_Write_Data_Version(nullptr, 1.0), 1);
    EXPECT_EQ(VDat_Write_Struct_Version(1.0), 1);
    EXPECT_EQ(VDat_Write_Blob(nullptr), 1);
}

TEST_F(VDatTest, DamagedFilesFailWithoutHarm)
{
    // A token longer than the destination is a failure, never an overrun.
    {
        Input in(kHeader + " " + std::string(100, 'z') + " ");
        ASSERT_EQ(VDat_Read_Data_Version(in.fp, 1.0), 0);
        char dest[56];
        EXPECT_EQ(VDat_Read_Field(dest, 't', 1.0, 0, sizeof dest), 1);
        EXPECT_STREQ(dest, "");
    }
    {
        Input in(kHeader + " " + std::string(400, 'z') + "  7 ");
        ASSERT_EQ(VDat_Read_Data_Version(in.fp, 1.0), 0);
        EXPECT_EQ(VDat_Skip_Field('s'), 1);
    }
    // A blob length beyond the data is a failure, not an allocation of that size.
    for (const char *text : {" 2000000000 abc", " 12 abc", " x", " 5"}) {
        Input in(kHeader + text);
        ASSERT_EQ(VDat_Read_Data_Version(in.fp, 1.0), 0);
        char *blob = Counted_Strdup("old");
        EXPECT_EQ(VDat_Read_Blob(&blob, 1.0, nullptr), 1) << text;
        EXPECT_EQ(blob, nullptr);
    }
    // Structures nest 19 deep at most; closing more than were opened stays at the data version.
    {
        std::string text = kHeader;
        for (int k = 0; k < 25; ++k)
            text += " 1.0 # Strukturversionsnummer\n";
        Input in(text);
        ASSERT_EQ(VDat_Read_Data_Version(in.fp, 1.0), 0);
        int opened = 0;
        while (VDat_Read_Struct_Version(1.0) == 0)
            ++opened;
        EXPECT_EQ(opened, 19);
        for (int k = 0; k < 30; ++k)
            VDat_End_Struct();
        EXPECT_EQ(VDat_End_Struct(), 0);
        EXPECT_EQ(VDat_Get_Version(), 1.0);
    }
    // No input stream at all.
    VDat_Reset();
    int i;
    EXPECT_EQ(VDat_Read_Field(&i, 'i', 0, 0), 1);
    char *blob = nullptr;
    EXPECT_EQ(VDat_Read_Blob(&blob, 0, nullptr), 1);
}

TEST_F(VDatTest, TruncatedAtEveryByteNeverReadsWrongly)
{
    Record a = sample();
    to_write = &a;
    write_version = 1.2;
    ASSERT_EQ(VDat_Write_File(path.c_str(), write_sample), 0);
    const std::string full = read_all(path);
    for (size_t cut = 0; cut < full.size(); ++cut) {
        Input in(full.substr(0, cut));
        Record b;
        const int result = vdat_record::read_record(in.fp, &b);
        // Only the last line end may be missing for the record to be whole.
        if (cut + 1 < full.size()) {
            EXPECT_NE(result, 0) << cut;
        }
        vdat_record::release(&b);
    }
    vdat_record::release(&a);
}

TEST_F(VDatTest, FailedWriteLeavesTheOldFile)
{
    std::ofstream(path, std::ios::binary) << "old contents";
    EXPECT_EQ(VDat_Write_File(path.c_str(), [](FILE *fp) {
                  VDat_Write_Data_Version(fp, 1.0);
                  return 1;
              }),
              1);
    EXPECT_EQ(read_all(path), "old contents");
    // A refused field makes the record's write fail as a whole.
    EXPECT_EQ(VDat_Write_File(path.c_str(), [](FILE *fp) {
                  VDat_Write_Data_Version(fp, 1.0);
                  return VDat_Write_Field("a b", 's');
              }),
              1);
    EXPECT_EQ(read_all(path), "old contents");
    EXPECT_EQ(VDat_Output_File(), nullptr);
    const std::string missing = dir.path().toStdString() + "/no/such/dir.dat";
    EXPECT_EQ(VDat_Write_File(missing.c_str(), [](FILE *fp) { return VDat_Write_Data_Version(fp, 1.0); }), 1);
    // Nothing is left beside the target.
    QDir d(dir.path());
    EXPECT_EQ(d.entryList(QDir::Files).size(), 1);
}


// A number field is its whole token in the writer's text: "12abc", "1.5.2", a decimal comma, a
// hexadecimal number, "nan", "inf", a number beyond the range or one the writer writes otherwise
// ("-1.5e3" for " -1.500000e+03 ", "+5") is no number (fscanf took the leading digits and left
// the rest as the next field).
TEST_F(VDatTest, NumberFieldsAreReadWholeOrRefused)
{
    const struct {
        const char *token;
        char type;
        bool read;
        double value;
    } cases[] = {
        {"12abc", 'd', false, 0}, {"1.5.2", 'd', false, 0}, {"7,5", 'd', false, 0},  {"0x10", 'd', false, 0},
        {"nan", 'd', false, 0},   {"-inf", 'd', false, 0},  {"1e400", 'd', false, 0}, {"-1.500000e+03", 'd', true, -1500},
        {"12abc", 'i', false, 0}, {"7.0", 'i', false, 0},   {"0x10", 'i', false, 0},  {"2147483648", 'i', false, 0},
        {"-42", 'i', true, -42},  {"-1.5e3", 'd', false, 0}, {"1.e0", 'd', false, 0},  {"+5", 'i', false, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.token);
        Input in(kHeader + " " + c.token + "  17 \n");
        ASSERT_EQ(VDat_Read_Data_Version(in.fp, 1.0), 0);
        double d = 99;
        int i = 99;
        const int result = c.type == 'd' ? VDat_Read_Field(&d, 'd', 1.0, 0) : VDat_Read_Field(&i, 'i', 1.0, 0);
        EXPECT_EQ(result == 0, c.read);
        if (c.read) {
            EXPECT_EQ(c.type == 'd' ? d : i, c.value);
        }
    }
}

// A value the record reader gave and the line of the sound file it comes from.
struct Scan_Value {
    std::string value;
    int line;
};

std::map<std::string, Scan_Value> record_values(const Record &r)
{
    // Lines: 0 data version, 1 outer version, 2 the fields since 1.1, 3 comment, 4 the fields
    // since 1.2, 5 inner version, 6 the inner fields, 7 the blob.
    std::map<std::string, Scan_Value> v;
    v["c"] = {std::string(1, r.c), 2};
    v["d"] = {byte_mutation::als_text(r.d), 2};
    v["i"] = {std::to_string(r.i), 2};
    v["s"] = {r.s, 2};
    v["t"] = {r.t, 2};
    v["since12_d"] = {byte_mutation::als_text(r.since12_d), 4};
    v["since12_i"] = {std::to_string(r.since12_i), 4};
    v["since12_t"] = {r.since12_t, 4};
    v["inner count"] = {std::to_string(r.inner.count), 6};
    for (int k = 0; k < 3; ++k)
        v["inner value " + std::to_string(k)] = {byte_mutation::als_text(r.inner.values[k]), 6};
    v["blob"] = {r.blob ? std::string(r.blob) : std::string("(null)"), 7};
    return v;
}

// Every byte of a sound record replaced in turn (the strong scan: 'e', '.', a blank and a digit where
// none was among the bytes): the reader refuses the file or reads every value as the sound file
// gives it, its own line's included. A version damaged into an older one ("1." and the rest of its
// digits as the next token) would give the later fields their defaults. Taken by design: a byte of
// the free texts (c, s, the t texts, the empty-text marker among them) turned into another printable
// byte other than a blank is another text, as a digit turned into another digit is another number;
// a blob holds any bytes, so every byte of it is its own; the sign of the int field turned into a
// digit is another int that only a range could refuse, and this record's int has none (the owner
// of a record with ranges refuses it there).
TEST_F(VDatTest, DamagedBytesAreRefusedOrChangeNoValue)
{
    Record r = sample();
    Safe_Free(&r.blob);
    r.blob = Counted_Strdup("a b#x");
    char *buf = nullptr;
    size_t size = 0;
    FILE *out = open_memstream(&buf, &size);
    ASSERT_EQ(vdat_record::write_record(out, r), 0);
    std::fclose(out);
    const std::string sound(buf, size);
    std::free(buf);
    vdat_record::release(&r);
    ASSERT_EQ(std::count(sound.begin(), sound.end(), '\n'), 8) << sound;

    auto read_text = [](const std::string &text, Record *rec) {
        VDat_Reset();
        Input in(text);
        const int result = vdat_record::read_record(in.fp, rec);
        VDat_Reset();
        return result;
    };
    Record sound_read;
    ASSERT_EQ(read_text(sound, &sound_read), 0);
    const auto expected = record_values(sound_read);
    vdat_record::release(&sound_read);

    // The c, s and t texts between their blanks; the blob's bytes behind its length; the int's sign.
    const std::size_t c_at = sound.find(" K ") + 1, s_at = sound.find(" C24 ") + 1,
                      t_at = sound.find(" Holz\x8C") + 1, marker_at = sound.find(" !\xA7$") + 1,
                      blob_at = sound.find(" 5 a b#x") + 3, sign_at = sound.find(" -42 ") + 1;
    for (std::size_t at : {c_at, s_at, t_at, marker_at, sign_at})
        ASSERT_GT(at, 0u);
    ASSERT_GT(blob_at, 2u);
    auto taken_by_design = [&](const byte_mutation::Mutant &m) {
        const bool printable = static_cast<unsigned char>(m.ersatz) > ' ';
        auto in = [&](std::size_t at, std::size_t length) { return m.offset >= at && m.offset < at + length; };
        return (printable && (in(c_at, 1) || in(s_at, 3) || in(t_at, 11) || in(marker_at, 10))) ||
               in(blob_at, 5) || (m.offset == sign_at && m.ersatz == '7');
    };

    std::vector<std::string> findings;
    std::size_t misread = 0, all = 0;
    byte_mutation::fuer_jede_starke_mutation(sound, [&](const byte_mutation::Mutant &m) {
        if (taken_by_design(m))
            return;
        ++all;
        Record got;
        const int result = read_text(m.text, &got);
        if (result == 0 && byte_mutation::werte_geaendert(m, expected, record_values(got), findings))
            ++misread;
        vdat_record::release(&got);
    });
    Reset_Message_State();
    std::printf("[ strong scan ] versioned data record: %zu of %zu damaged files misread\n", misread, all);
    EXPECT_EQ(misread, 0u) << byte_mutation::zusammenfassung(findings, misread, all);
}

// Damage the byte scan found read as other values: a field is the writer's text of its value, and
// the white space around it the writer's (" token ", a line end behind the last of a line).
TEST_F(VDatTest, DamagedFieldsOfTheWritersFormAreRefused)
{
    Record r = sample();
    char *buf = nullptr;
    size_t size = 0;
    FILE *out = open_memstream(&buf, &size);
    ASSERT_EQ(vdat_record::write_record(out, r), 0);
    std::fclose(out);
    const std::string sound(buf, size);
    std::free(buf);
    vdat_record::release(&r);

    const struct {
        const char *what, *from, *to;
    } cases[] = {
        {"the c byte turned into a blank", " K  -1.234567e+03 ", "    -1.234567e+03 "},
        {"a sign turned into a blank", "  -1.234567e+03 ", "   1.234567e+03 "},
        {"a point moved", " -1.234567e+03 ", " -12.34567e+03 "},
        {"the last digit of an exponent turned into a blank", " -1.234567e+03 ", " -1.234567e+0  "},
        {"a digit written before the mantissa", " -1.234567e+03 ", " -71.234567e+03 "},
        {"the last digit of an int turned into a blank", " -42  C24", " -4   C24"},
        {"a blank turned into a byte that joins the next text", " -42  C24", " -42 xC24"},
        {"a blank turned into a line end", " -42  C24", " -42 \nC24"},
        {"the closing blank of a line joined to its text", "\x94l \n# Felder", "\x94lx\n# Felder"},
        {"an int with a sign the writer never writes", "  7  ", "  +7 "},
        {"an int with a leading zero", "  7  ", "  07 "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t at = sound.find(c.from);
        ASSERT_NE(at, std::string::npos);
        std::string damaged = sound;
        damaged.replace(at, std::strlen(c.from), c.to);
        VDat_Reset();
        Input in(damaged);
        Record got;
        EXPECT_NE(vdat_record::read_record(in.fp, &got), 0);
        vdat_record::release(&got);
    }
    VDat_Reset();
    Reset_Message_State();
}

// The written form of a version is digits, a point and digits; a version cut short by white
// space is no version, whole numbers and other number forms included.
TEST_F(VDatTest, VersionTokensOfAnotherFormAreRefused)
{
    struct Case {
        const char *text;
        int data;    // result of reading the data version
        int struc;   // result of reading the structure version after the data version
    } const cases[] = {
        {"1.\n00000", 1, 1},
        {"1\n200000", 1, 1},
        {"1", 1, 1},
        {".5", 1, 1},
        {"1.0e0", 1, 1},
        {"+1.0", 1, 1},
        {"1.0.0", 1, 1},
        {"1.0", 0, 0},
        {"1.100000", 0, 0},
        {"-1.000000", -1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        {
            VDat_Reset();
            Input in(std::string(" ") + c.text + " # Datenversionsnummer\n");
            EXPECT_EQ(VDat_Read_Data_Version(in.fp, 3.0), c.data);
        }
        {
            VDat_Reset();
            Input in(kHeader + " " + c.text + " # Strukturversionsnummer\n");
            ASSERT_EQ(VDat_Read_Data_Version(in.fp, 3.0), 0);
            EXPECT_EQ(VDat_Read_Struct_Version(3.0), c.struc);
        }
    }
    VDat_Reset();
    Reset_Message_State();
}

}  // namespace
