/*
 * Checks the fastener catalogue's readers and accessors with small files that the tests write into
 * a temporary folder. The fixture points the data path at that folder; a test writes a file under
 * the name its reader opens, calls the reader and then asks the accessors by type number, entry
 * index and length index. The loaded entries and the last error text are shared state behind those
 * functions, and a family once loaded is not opened again until Fastener_Catalogue_Reset, so loops
 * over cases reset before each write. Files to be refused stand in tables of text, reader and, in
 * the later ones, the expected piece of the message. The last test leaves the temporary folder and
 * compares the shipped files with a second, independent parse.
 */
#include "connections/catalogue.h"

#include "materials/matlisten.h"
#include "platform/ps_list.h"
#include "platform/wke_env.h"

#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Fixture that gives each test an empty data folder and an empty catalogue. Both settings live
// outside the object, so they have to be set and undone around each test.
class Catalogue : public ::testing::Test {
protected:
    // The reset comes first because entries left by an earlier test in the same process would let
    // a reader answer 1 without opening the new file. A fatal failure here makes gtest skip the
    // test body.
    void SetUp() override
    {
        Fastener_Catalogue_Reset();
        ASSERT_TRUE(dir_.isValid());
        Set_CurOb_Privat_Datapath(dir_.path().toLocal8Bit().constData());
    }
    // Undoes what SetUp and the test changed outside the fixture; the folder itself goes later,
    // when dir_ is destroyed with the fixture object.
    void TearDown() override
    {
        Fastener_Catalogue_Reset();
        WKE_Env_Reset();
    }
    std::string Path(const char *name) const { return dir_.path().toStdString() + "/" + name; }
    // Replaces a file of the same name. Binary mode keeps LF, CR LF and NUL bytes as given, which
    // the line end and NUL cases depend on. A text with a NUL must come as a std::string built
    // with its length, since a plain literal would end there.
    void Write(const char *name, const std::string &text) const
    {
        // The stream is a temporary, so the file is flushed and closed when this statement ends,
        // before a reader opens it.
        std::ofstream(Path(name), std::ios::binary) << text;
    }
    // Deletes the folder and what the test left in it on destruction.
    QTemporaryDir dir_;
};

TEST_F(Catalogue, NailLineGivesDiameterHeadAndLengths)
{
    // Without the comment lines the file reads: format 1, count 3, then one line per entry. In the
    // first entry 4.0 is d, 8.0 is dk and the rest are three lengths.
    Write("ec5_nagel.dat", "# comment\n1\n# between\n3\n4.0 8.0 50 60 70\n5.0 10\n5.0 11 80\n");
    ASSERT_EQ(Read_ec5_Nagel(), 1) << Fastener_Catalogue_Error();
    EXPECT_EQ(Get_Fastener_Data_Count(0), 3);
    EXPECT_EQ(Get_Pin_Fastener_Param(0, 0, "d"), 4.0);
    EXPECT_EQ(Get_Pin_Fastener_Param(0, 0, "dk"), 8.0);
    EXPECT_EQ(Get_Fastener_Length_Count(0, 0), 3);
    EXPECT_EQ(Get_Fastener_Length(0, 0, 2), 70.0);
    EXPECT_EQ(Get_Fastener_Length_Count(0, 1), 0);  // only the leading numbers
    // Entries 1 and 2 both have d 5.0, and index 2 comes back.
    EXPECT_EQ(Find_Fastener_Diameter_Index(0, 5.0), 2);  // the last match
    // No entry has 6.0, and the answer is 0, the same as for a match at the first entry; the
    // caller can't tell the two apart by the index.
    EXPECT_EQ(Find_Fastener_Diameter_Index(0, 6.0), 0);
    // 60.005 still finds the length 60 at index 1, so the search allows a deviation of at least
    // 0.005.
    EXPECT_EQ(Find_Fastener_Length_Index(0, 0, 60.005), 1);
    EXPECT_EQ(Get_Pin_Fastener_Param(0, 0, "n_l"), 3.0);
    EXPECT_EQ(Get_Pin_Fastener_Param(0, 0, "D"), 0.0);  // keys are case-sensitive
    EXPECT_EQ(Get_Fastener_Diameter(0, 2), 5.0);
}

// A catalogue's lines end in LF or in CR LF, one kind in a file: a line of the other kind is a byte
// of a number turned into a line end or a line end turned into a digit ("45" CR LF read as "457").
TEST_F(Catalogue, OneKindOfLineEndInAFile)
{
    const struct {
        const char *was;
        const char *text;
        bool loads;
    } cases[] = {
        {"LF", "1\n2\n2.0 4.5 40 45\n3.0 6.0 60\n", true},
        {"CR LF", "1\r\n2\r\n2.0 4.5 40 45\r\n3.0 6.0 60\r\n", true},
        {"a CR LF file whose CR became a digit", "1\r\n2\r\n2.0 4.5 40 457\n3.0 6.0 60\r\n", false},
        {"an LF file with one CR LF line", "1\n2\n2.0 4.5 40 45\r\n3.0 6.0 60\n", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.was);
        // Needed after a case that loads: the nail family would count as loaded and the next text
        // would not be opened.
        Fastener_Catalogue_Reset();
        Write("ec5_nagel.dat", c.text);
        EXPECT_EQ(Read_ec5_Nagel(), c.loads ? 1 : 0) << Fastener_Catalogue_Error();
        if (c.loads) {
            EXPECT_EQ(Get_Fastener_Length(0, 0, 1), 45.0);
            EXPECT_EQ(Get_Fastener_Length(0, 1, 0), 60.0);
        } else {
            EXPECT_NE(std::string(Fastener_Catalogue_Error()).find("Zeile 3"), std::string::npos)
                << Fastener_Catalogue_Error();
        }
    }
}

// Each length has a second value, and the family decides whether it is calculated from the length
// or read from the file, and from where. Each reader fills its own type, so all six files can be
// loaded together before the checks.
TEST_F(Catalogue, SecondValuesByFamilyRule)
{
    Write("ec5_spax_s_vg.dat", "1\n1\n8 5 15 1 5 10 15 80 100 200\n");
    Write("ec5_assy_plus_vg_z.dat", "2\n1\n8 5.4 10 1 0.5 100 120 60 80\n");
    Write("ec5_assy_plus_vg_s.dat", "1\n1\n8 5.4 10 1 0.5 60 80 100 120\n");
    Write("ec5_schraube.dat", "1\n1\n6 4.2 12 1.1 0.6 40 50\n");
    Write("ec5_klammer.dat", "1\n1\n1.53 11.2 35 40\n23 28\n");
    Write("ec5_sondernagel.dat", "1\n1\n4.2 9 100 80 120 90\n");
    ASSERT_EQ(Read_ec5_Spax_S_VG(), 1);
    ASSERT_EQ(Read_ec5_Assy_Plus_VG_Z(), 1);
    ASSERT_EQ(Read_ec5_Assy_Plus_VG_S(), 1);
    ASSERT_EQ(Read_ec5_Schraube(), 1);
    ASSERT_EQ(Read_ec5_Klammer(), 1);
    ASSERT_EQ(Read_ec5_Sondernagel(), 1);
    // Full-thread SPAX: a length of exactly 100 takes the middle deduction.
    EXPECT_EQ(Get_Fastener_Length_Value(13, 0, 0), 75.0);
    // 100 - 10 = 90 by the sixth number of the line, while the 80 before it took the fifth: 80 - 5
    // = 75.
    EXPECT_EQ(Get_Fastener_Length_Value(13, 0, 1), 90.0);
    // A length of exactly 200 already takes the last deduction: 200 - 15 = 185, where the middle
    // one would give 190.
    EXPECT_EQ(Get_Fastener_Length_Value(13, 0, 2), 185.0);
    // ASSY format 2: lengths, then values; format 1: every word a length.
    EXPECT_EQ(Get_Fastener_Length_Count(14, 0), 2);
    // After the five leading numbers come 100 120 60 80. The first half are the lengths and the
    // second half their values, so 120 belongs to 80.
    EXPECT_EQ(Get_Fastener_Length(14, 0, 1), 120.0);
    EXPECT_EQ(Get_Fastener_Length_Value(14, 0, 1), 80.0);
    EXPECT_EQ(Get_Fastener_Length_Count(15, 0), 4);
    // In format 1 the value is calculated with the fifth number of the line as factor: 120 * 0.5 =
    // 60.
    EXPECT_EQ(Get_Fastener_Length_Value(15, 0, 3), 60.0);
    // Type 7 answers from the file read for type 2, with the factor 0.6: 50 * 0.6 = 30.
    EXPECT_EQ(Get_Fastener_Length_Value(7, 0, 1), 30.0);  // wood screws 2..10 share a file
    EXPECT_EQ(Get_Pin_Fastener_Param(2, 0, "k"), 1.1);
    // Staple values stand on a line of their own after the entry, in the order of the lengths: 35
    // goes with 23 and 40 with 28.
    EXPECT_EQ(Get_Fastener_Length_Value(1, 0, 1), 28.0);
    // None of the readers called above is for type 40 alone, yet it has two lengths: it answers
    // with the entries of a family already loaded.
    EXPECT_EQ(Get_Fastener_Length_Count(40, 0), 2);
    // Lengths and values alternate here: 100 with 80, then 120 with 90.
    EXPECT_EQ(Get_Fastener_Length_Value(16, 0, 1), 90.0);
}

// Checks which position of a connector line ends up under which key. A swapped pair of fields
// would still load if both numbers lie in range, so the values next to each other differ where the
// order matters.
TEST_F(Catalogue, ConnectorFieldOrderAndB1Formats)
{
    Write("ec5_schduebel_B1.dat", "1\n1\n65 15 16 5 1 12.5 2 12 12 975\n");
    ASSERT_EQ(Read_ec5_Schduebel_B1(), 1);
    // A B1 line gives he before hc, here 15 before 16. A C2 line has them the other way round: in
    // the range cases further down "50 6.6 66" is refused for he = 66, its third number.
    EXPECT_EQ(Get_Connector_Param(31, 0, "he"), 15.0);
    EXPECT_EQ(Get_Connector_Param(31, 0, "hc"), 16.0);
    EXPECT_EQ(Get_Connector_Param(31, 0, "F"), 975.0);
    // The B1 family is loaded by now; without the reset the format 2 text below would not be read.
    Fastener_Catalogue_Reset();
    // Format 2 has 16 numbers against the 10 of format 1. The six extra ones, 3 to 8, stand before
    // the bolt range 12 14, and F stays last.
    Write("ec5_schduebel_B1.dat", "2\n1\n65 15 16 5 1 12.5 2 3 4 5 6 7 8 12 14 975\n");
    ASSERT_EQ(Read_ec5_Schduebel_B1(), 1);
    EXPECT_EQ(Get_Connector_Param(31, 0, "a2"), 8.0);
    EXPECT_EQ(Get_Connector_Param(31, 0, "db_max"), 14.0);
    Write("ec5_schduebel_c1.dat", "1\n1\n50 12.7 6.35 1 17 3 4 6.6 10 12 318\n");
    ASSERT_EQ(Read_ec5_Schduebel_C1(), 1);
    EXPECT_EQ(Get_Connector_Param(26, 0, "h2"), 6.6);
    EXPECT_EQ(Get_Fastener_Diameter(26, 0), 50.0);
    EXPECT_EQ(Get_Connector_Param(26, 0, "i1"), 0.0);  // no key
    // The pin accessor does not serve a connector type, although entry 0 exists and has a diameter
    // of 50.
    EXPECT_EQ(Get_Pin_Fastener_Param(26, 0, "d"), 0.0);
    // Types 29 and 30 get their diameters from this call; the test writes no file for them.
    ASSERT_EQ(Init_Dowel_Bolt_Diameters(), 1);
    EXPECT_EQ(Get_Fastener_Data_Count(29), 7);
    EXPECT_EQ(Get_Fastener_Data_Count(30), 8);
    EXPECT_EQ(Get_Fastener_Diameter(30, 7), 30.0);
    EXPECT_EQ(Find_Fastener_Diameter_Index(29, 16), 4);
}

// The file is removed after the first read, so the second reader call can give 1 only from the
// entries in memory.
TEST_F(Catalogue, LoadedOnceAndSimpsonNotServed)
{
    Write("ec5_nagel.dat", "1\n1\n4 8 50\n");
    ASSERT_EQ(Read_ec5_Nagel(), 1);
    std::remove(Path("ec5_nagel.dat").c_str());
    EXPECT_EQ(Read_ec5_Nagel(), 1);  // never opened again
    EXPECT_EQ(Fastener_Catalogue_Loaded(0), 1);
    Write("ec5_simpson_cna.dat", "1\n1\n4 8 35 29\n");
    ASSERT_EQ(Read_ec5_Simpson_CNA(), 1);
    // The general accessors report no entries for type 45 even after a good read; its data is
    // reached through Get_Simpson_Fastener_Entry.
    EXPECT_EQ(Get_Fastener_Data_Count(45), 0);
    ASSERT_NE(Get_Simpson_Fastener_Entry(45, 0), nullptr);
    EXPECT_EQ(Get_Simpson_Fastener_Entry(45, 0)->values[0], 29.0);
    // One past the last entry gives a null pointer, which lets a caller walk the entries without a
    // count.
    EXPECT_EQ(Get_Simpson_Fastener_Entry(45, 1), nullptr);
}

// The accessors check an index against what is loaded, not just against the size of the table.
// With two entries, index 2 is the first one outside, and 30 is the first that a full family of 30
// entries would not have.
TEST_F(Catalogue, IndicesOutsideTheLoadedEntriesGiveZero)
{
    Write("ec5_nagel.dat", "1\n2\n4 8 50 60\n5 10 70\n");
    ASSERT_EQ(Read_ec5_Nagel(), 1);
    for (int i : {-1, 2, 30, 1000000}) {
        EXPECT_EQ(Get_Fastener_Diameter(0, i), 0.0) << i;
        EXPECT_EQ(Get_Fastener_Length_Count(0, i), 0) << i;
        EXPECT_EQ(Get_Pin_Fastener_Param(0, i, "d"), 0.0) << i;
    }
    // Entry 1 has the single length 70, so index 1 is already outside here, while the same index
    // is good for entry 0 below.
    for (int j : {-1, 1, 2, 30, 31})
        EXPECT_EQ(Get_Fastener_Length(0, 1, j), 0.0) << j;
    EXPECT_EQ(Get_Fastener_Length(0, 0, 1), 60.0);
    EXPECT_EQ(Get_Connector_Param(25, 0, "dc"), 0.0);  // nothing loaded: zero
    // The dowel diameters are missing too until Init_Dowel_Bolt_Diameters has run; this relies on
    // the reset in SetUp.
    EXPECT_EQ(Get_Fastener_Diameter(29, 0), 0.0);
    EXPECT_EQ(Get_Fastener_Data_Count(-1), 0);
    EXPECT_EQ(Get_Fastener_Data_Count(43), 0);
}

// A file to be refused and the reader that has to refuse it. The text is a std::string because
// some cases contain a NUL.
struct Damaged {
    const char *what;
    const char *file;
    std::string text;
    int (*reader)();
};

// Gives a data line just over the length limit. It grows by three characters at a time and stops
// at the first size above EC5_CATALOGUE_LINE, so it is at most three characters too long.
std::string Long_Line()
{
    std::string l = "4 8";
    while (l.size() <= EC5_CATALOGUE_LINE)
        l += " 50";
    return l;
}

// Appends the word n times, each with a blank before it: Many(2, "4 8", "50") gives "4 8 50 50".
// An empty prefix therefore leaves a blank at the start.
std::string Many(int n, const char *prefix, const char *word)
{
    std::string l = prefix;
    for (int i = 0; i < n; ++i)
        l += std::string(" ") + word;
    return l;
}

const std::vector<Damaged> &Damaged_Files()
{
    // The two texts with a NUL need their exact length as second argument: 15 counts the four
    // bytes of the header, "4 8 50", the NUL and " 60" with its LF. Change the text and the number
    // has to change with it.
    static const std::vector<Damaged> cases = {
        {"missing format", "ec5_nagel.dat", "x\n1\n4 8 50\n", Read_ec5_Nagel},
        {"missing count", "ec5_nagel.dat", "1\n", Read_ec5_Nagel},
        {"early end", "ec5_nagel.dat", "1\n3\n4 8 50\n5 10 60\n", Read_ec5_Nagel},
        {"count over 30", "ec5_nagel.dat", "1\n31\n" + Many(31, "", "4 8 50\n"), Read_ec5_Nagel},
        {"negative count", "ec5_nagel.dat", "1\n-1\n", Read_ec5_Nagel},
        {"31 lengths", "ec5_nagel.dat", "1\n1\n" + Many(31, "4 8", "50") + "\n", Read_ec5_Nagel},
        {"31 pairs", "ec5_sondernagel.dat", "1\n1\n" + Many(31, "4 8", "50 40") + "\n", Read_ec5_Sondernagel},
        {"overlong line", "ec5_nagel.dat", "1\n1\n" + Long_Line() + "\n", Read_ec5_Nagel},
        {"overlong comment", "ec5_nagel.dat", "#" + Long_Line() + "\n1\n0\n", Read_ec5_Nagel},
        {"NaN length", "ec5_nagel.dat", "1\n1\n4 8 nan 60\n", Read_ec5_Nagel},
        {"NaN diameter", "ec5_nagel.dat", "1\n1\nnan 8 50\n", Read_ec5_Nagel},
        {"infinite", "ec5_schraube.dat", "1\n1\n6 4 12 1 inf 40\n", Read_ec5_Schraube},
        {"blank data line", "ec5_nagel.dat", "1\n1\n\n", Read_ec5_Nagel},
        {"word not a number", "ec5_nagel.dat", "1\n1\n4 8 50 6O\n", Read_ec5_Nagel},
        {"short leading numbers", "ec5_schraube.dat", "1\n1\n6 4 12\n", Read_ec5_Schraube},
        {"staple values missing", "ec5_klammer.dat", "1\n1\n1.53 11 35 40\n", Read_ec5_Klammer},
        {"staple values short", "ec5_klammer.dat", "1\n1\n1.53 11 35 40\n23\n", Read_ec5_Klammer},
        {"short connector line", "ec5_ringduebel_a1.dat", "1\n1\n65 30 15 5 0 12 12\n", Read_ec5_Ringduebel_A1},
        {"connector early end", "ec5_schduebel_c2.dat", "1\n2\n50 6.6 6.6 1 0 5 1 1 10 12 330\n",
         Read_ec5_Schduebel_C2},
        {"connector count over 30", "ec5_schduebel_c10.dat", "1\n99\n", Read_ec5_Schduebel_C10},
        {"connector NaN", "ec5_schduebel_c11.dat", "1\n1\n50 15 nan 3 12.5 0 0 0 0 0 15 1 12 12 600\n",
         Read_ec5_Schduebel_C11},
        {"numbers run together", "ec5_schraube.dat", "1\n1\n3.5 2.4 7..6 35\n", Read_ec5_Schraube},
        {"NUL in a data line", "ec5_nagel.dat", std::string("1\n1\n4 8 50\0 60\n", 15), Read_ec5_Nagel},
        {"NUL in the header", "ec5_nagel.dat", std::string("1\0\n0\n", 5), Read_ec5_Nagel},
        {"B1 new format, old line", "ec5_schduebel_B1.dat", "2\n1\n65 15 16 5 1 12.5 2 12 12 975\n",
         Read_ec5_Schduebel_B1},
    };
    return cases;
}

// Asks only for a refusal and a message that names the file; which reason the message gives is
// left to the tables with an expected text.
TEST_F(Catalogue, DamagedFilesFailWithMessageAndStayUnloaded)
{
    for (const Damaged &c : Damaged_Files()) {
        Fastener_Catalogue_Reset();
        Write(c.file, c.text);
        EXPECT_EQ(c.reader(), 0) << c.what;
        EXPECT_NE(std::string(Fastener_Catalogue_Error()), "") << c.what;
        EXPECT_NE(std::string(Fastener_Catalogue_Error()).find(c.file), std::string::npos) << c.what;
        // The counts are checked against their bounds and not against 0, because a failed read
        // keeps the entries it got before the failure.
        for (int type : {0, 1, 2, 16, 25, 26, 31, 32, 33, 28}) {
            EXPECT_LE(Get_Fastener_Data_Count(type), EC5_CATALOGUE_ENTRIES) << c.what;
            EXPECT_GE(Get_Fastener_Data_Count(type), 0) << c.what;
        }
        EXPECT_LE(Get_Fastener_Length_Count(0, 0), EC5_CATALOGUE_LENGTHS) << c.what;
        // Keeps the folder empty between cases, and the check after the loop needs the nail file
        // to be gone.
        std::remove(Path(c.file).c_str());
    }
    // No nail read has succeeded since the last reset, so the reader has to look for the file and
    // fail.
    EXPECT_EQ(Read_ec5_Nagel(), 0);  // no file
}

// Every number field of a catalogue line is read whole: a word that is a number only at its start
// ("4.08.0", "0.8x") or two numbers run together must not shift the fields after it, in the
// leading numbers, the lengths and pairs, the staple values, every connector layout and the head.
struct Number_Word_Case {
    const char *what;
    const char *file;
    std::string text;
    int (*reader)();
    const char *message;  // part of the failure message
};

const std::vector<Number_Word_Case> &Number_Word_Cases()
{
    static const std::vector<Number_Word_Case> cases = {
        {"nail diameter with two points", "ec5_nagel.dat", "1\n1\n4.08.0 50 60 70 80\n", Read_ec5_Nagel,
         "Zeile 3: \"4.08.0\" ist keine Zahl"},
        {"special nail pairs shifted", "ec5_sondernagel.dat", "1\n1\n4.08.0 50 60 70 80\n", Read_ec5_Sondernagel,
         "\"4.08.0\" ist keine Zahl"},
        {"letter after the diameter", "ec5_nagel.dat", "1\n1\n0.8x 8 50\n", Read_ec5_Nagel, "\"0.8x\" ist keine Zahl"},
        {"letter after the head", "ec5_klammer.dat", "1\n1\n1.53 11x 35\n23\n", Read_ec5_Klammer,
         "\"11x\" ist keine Zahl"},
        {"sign run into a number", "ec5_simpson_csa.dat", "1\n1\n4 3.1-2 5 8 35 29\n", Read_ec5_Simpson_CSA,
         "\"3.1-2\" ist keine Zahl"},
        {"screw factor", "ec5_schraube.dat", "1\n1\n6 4 12 1 0.9,5 40\n", Read_ec5_Schraube, "\"0.9,5\""},
        {"SPAX deduction", "ec5_spax_s_vg.dat", "1\n1\n8 5 15 1 10 12 14mm 80\n", Read_ec5_Spax_S_VG, "\"14mm\""},
        {"hex number", "ec5_nagel.dat", "1\n1\n0x4 8 50\n", Read_ec5_Nagel, "\"0x4\" ist keine Zahl"},
        {"length with unit", "ec5_nagel.dat", "1\n1\n4 8 50mm\n", Read_ec5_Nagel, "\"50mm\" ist keine Zahl"},
        {"staple value", "ec5_klammer.dat", "1\n1\n1.53 11 35 40\n23 28.0.1\n", Read_ec5_Klammer,
         "Zeile 4: \"28.0.1\" ist keine Zahl"},
        {"staple values too many", "ec5_klammer.dat", "1\n1\n1.53 11 35 40\n23 28 33\n", Read_ec5_Klammer,
         "3 beharzte L\x84ngen f\x81r 2 L\x84ngen"},
        {"pair value with a letter", "ec5_spax_t_tg.dat", "1\n1\n8 5 6 20 1 80 50 100 7O\n", Read_ec5_Spax_T_TG,
         "\"7O\" ist keine Zahl"},
        {"ASSY format 2 value", "ec5_assy_plus_vg_z.dat", "2\n1\n8 5 10 1 0.6 100 120 60 8.0.0\n",
         Read_ec5_Assy_Plus_VG_Z, "\"8.0.0\" ist keine Zahl"},
        {"ring diameter", "ec5_ringduebel_a1.dat", "1\n1\n65.0.5 30 15 5 0 12 12 2390\n", Read_ec5_Ringduebel_A1,
         "\"65.0.5\" ist keine Zahl"},
        {"shear plate count as real", "ec5_schduebel_c1.dat", "1\n1\n50 12.7 6.35 1 17 1.5 1 6.6 10 12 318\n",
         Read_ec5_Schduebel_C1, "\"1.5\" ist keine Zahl (ganze Zahl erwartet)"},
        {"toothed plate last field", "ec5_schduebel_c2.dat", "1\n1\n50 6.6 6.6 1 0 5 1 1 10 12 330x\n",
         Read_ec5_Schduebel_C2, "\"330x\" ist keine Zahl"},
        {"two fields run together", "ec5_schduebel_c10.dat", "1\n1\n50 27 13.5 3 17 0 0 0 1 10 12-600\n",
         Read_ec5_Schduebel_C10, "\"12-600\""},
        {"connector field too many", "ec5_schduebel_c5.dat", "1\n1\n50 12.7 6.35 1 17 1 1 6.6 10 12 318 4\n",
         Read_ec5_Schduebel_C5, "mehr Zahlen als die 11 des Formats"},
        {"B1 old format, new line", "ec5_schduebel_B1.dat", "1\n1\n65 15 16 5 1 12.5 2 3 4 5 6 7 8 12 14 975\n",
         Read_ec5_Schduebel_B1, "mehr Zahlen als die 10 des Formats"},
        {"C11 integer field", "ec5_schduebel_c11.dat", "1\n1\n50 15 7.5 3 12.5 0 0 0 0 0 15 1e0 12 12 600\n",
         Read_ec5_Schduebel_C11, "\"1e0\" ist keine Zahl (ganze Zahl erwartet)"},
        {"format number with a letter", "ec5_nagel.dat", "1x\n1\n4 8 50\n", Read_ec5_Nagel,
         "Zeile 1: Formatnummer ist keine ganze Zahl"},
        {"count as real", "ec5_nagel.dat", "1\n1.9\n4 8 50\n", Read_ec5_Nagel,
         "Zeile 2: Anzahl der Eintr\x84ge ist keine ganze Zahl: \"1.9\""},
        {"count with a second number", "ec5_schduebel_c1.dat", "# c\n1\n1 7\n50 12.7 6.35 1 17 1 1 6.6 10 12 318\n",
         Read_ec5_Schduebel_C1, "Zeile 3: Anzahl"},
        {"count beyond int", "ec5_nagel.dat", "1\n99999999999\n", Read_ec5_Nagel, "keine ganze Zahl"},
    };
    return cases;
}

// A refusal must quote the offending word or state the reason, so that the line can be found and
// corrected in the file.
TEST_F(Catalogue, NumberFieldsAreReadWholeOrRefusedWithTheWord)
{
    for (const Number_Word_Case &c : Number_Word_Cases()) {
        Fastener_Catalogue_Reset();
        Write(c.file, c.text);
        EXPECT_EQ(c.reader(), 0) << c.what;
        const std::string message = Fastener_Catalogue_Error();
        EXPECT_NE(message.find(c.file), std::string::npos) << c.what << ": " << message;
        EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
        // Looks at other families besides the one just read: a refused file must not mark any of
        // these as loaded, since a loaded family is not read again.
        for (int type : {0, 1, 11, 12, 13, 14, 16, 25, 26, 27, 28, 31, 32, 33, 46})
            EXPECT_EQ(Fastener_Catalogue_Loaded(type), 0) << c.what << " type " << type;
        std::remove(Path(c.file).c_str());
    }
}

// A catalogue is typed by hand in one form of a number: digits, no sign, no leading zero but that
// of "0" and "0.6", at most two decimals after a point with a digit on either side, no exponent;
// CR LF line ends as LF. Every other spelling is refused with its word: none is how a size is
// written, and several are what one damaged byte makes of a sound number ("60" into "6.", "20" into
// "2e0").
// (Before, "+1", "4.", "+8", ".5e2", "4.0E1", "6e1", "-0", "+3", "-4" all read.)
TEST_F(Catalogue, OneHandTypedFormOfANumber)
{
    // The spelling decides, not the value: "5e1", ".5e2", "050" and "0x32" can all be understood
    // as 50 and are refused all the same. The accepted spellings all mean 50, so one expected
    // length serves them.
    const struct {
        const char *length;
        bool reads;
    } spellings[] = {
        {"50", true},      {"50.0", true},     {"50.00", true},  {"5e1", false},   {"50.", false},
        {".5e2", false},   {"+50", false},     {"050", false},   {"50.000", false}, {"4.0E1", false},
        {"-50", false},    {"0x32", false},    {"inf", false},   {"50,0", false},
    };
    for (const auto &k : spellings) {
        SCOPED_TRACE(k.length);
        Fastener_Catalogue_Reset();
        Write("ec5_nagel.dat", std::string("1\r\n1\r\n4.0 8 ") + k.length + "\r\n");
        ASSERT_EQ(Read_ec5_Nagel(), k.reads ? 1 : 0) << Fastener_Catalogue_Error();
        if (k.reads) {
            EXPECT_EQ(Get_Fastener_Length(0, 0, 0), 50.0);
        } else {
            EXPECT_NE(std::string(Fastener_Catalogue_Error()).find(std::string("\"") + k.length + "\" ist keine Zahl"),
                      std::string::npos)
                << Fastener_Catalogue_Error();
        }
    }
    // The format number takes whole numbers only: "1.0" is refused here, although a length may be
    // written "50.0".
    for (const char *head : {"+1", "01", "1.0"}) {
        Fastener_Catalogue_Reset();
        Write("ec5_nagel.dat", std::string(head) + "\n1\n4 8 50\n");
        EXPECT_EQ(Read_ec5_Nagel(), 0) << head;
    }
    Fastener_Catalogue_Reset();
    // Signs are refused in the whole number fields of a connector line too.
    Write("ec5_schduebel_c1.dat", "1\n1\n50 12.7 6.35 1 17 +3 -4 6.6 10 12 318\n");
    EXPECT_EQ(Read_ec5_Schduebel_C1(), 0);
}

// Each value within the range of its kind, tied to the others where they belong together, refused
// with its line otherwise (catalogue.h names the ranges); a file of 0 bytes is a cut file. Before,
// every case below loaded: a nail "2.0 4.5 40 45" damaged into "270 4.5 40 45" (d 270 mm) or
// "2.0 4e5 40 45" (d_k 400 000 mm), a screw "3.0 ..." into " .0 ..." (d 0), the ring A1's F "975"
// into "9e5", a well-formed nail of d 270 and screw of d 0, and the empty file as a catalogue
// without entries.
TEST_F(Catalogue, EachValueInTheRangeOfItsKind)
{
    // The rest of a screw line after d, so that two cases differ in the first number only: " .0"
    // fails on its leading blank, "0" on the range of d. In the expected messages below, the
    // literal is split after \xE1 because a hex escape takes in all hex digits that follow, and
    // the "e" of "erhalb" would be one.
    const std::string screw_tail = " 2.1 6.0 1.0 0.6 16 20 25\n";
    // A ring line complete except for F. With dc 65 and he 15 the one F accepted is 65 * 15 = 975.
    const std::string a1 = "1\n1\n65 30 15 5 0 12 12 ";
    const std::vector<Number_Word_Case> cases = {
        {"nail d 270 from a damaged byte", "ec5_nagel.dat", "1\n1\n270 4.5 40 45\n", Read_ec5_Nagel,
         "Zeile 3: d = 270 au\xE1" "erhalb 1.5 bis 10 mm"},
        {"nail head with an exponent", "ec5_nagel.dat", "1\n1\n2.0 4e5 40 45\n", Read_ec5_Nagel,
         "\"4e5\" ist keine Zahl"},
        {"well-formed nail of d 270", "ec5_nagel.dat", "# n\n1\n1\n270 540 4000\n", Read_ec5_Nagel,
         "Zeile 4: d = 270 au\xE1" "erhalb"},
        {"nail head below 1.5 d", "ec5_nagel.dat", "1\n1\n4 5 50\n", Read_ec5_Nagel, "dk = 5 au\xE1" "erhalb 6 bis 12"},
        {"nail length below 8 d", "ec5_nagel.dat", "1\n1\n4.2 8.8 10 110\n", Read_ec5_Nagel,
         "L\x84nge = 10 au\xE1" "erhalb 33.6 bis 1000"},
        {"lengths not ascending", "ec5_nagel.dat", "1\n1\n4.2 8.8 100 120 110\n", Read_ec5_Nagel,
         "L\x84ngen nicht aufsteigend: 120 vor 110"},
        {"length not whole", "ec5_nagel.dat", "1\n1\n2.0 4.5 40.45\n", Read_ec5_Nagel, "keine ganze Zahl von mm"},
        {"screw d 0 from a damaged byte", "ec5_schraube.dat", "1\n1\n .0" + screw_tail, Read_ec5_Schraube,
         "Zahlen nicht durch je ein Leerzeichen getrennt"},
        {"well-formed screw of d 0", "ec5_schraube.dat", "1\n1\n0" + screw_tail, Read_ec5_Schraube,
         "d = 0 au\xE1" "erhalb 2 bis 24 mm"},
        {"screw core not below d", "ec5_schraube.dat", "1\n1\n3.0 3.0 6.0 1.0 0.6 16 20\n", Read_ec5_Schraube,
         "d1 = 3 nicht kleiner als d"},
        {"thread factor above 1", "ec5_schraube.dat", "1\n1\n3.0 2.1 6.0 1.0 6 16 20\n", Read_ec5_Schraube,
         "fak_lef = 6"},
        {"two blanks", "ec5_nagel.dat", "1\n1\n2.0  4.5 40\n", Read_ec5_Nagel, "je ein Leerzeichen"},
        {"a tab", "ec5_nagel.dat", "1\n1\n2.0\t4.5 40\n", Read_ec5_Nagel, "ist keine Zahl"},
        {"a trailing blank", "ec5_nagel.dat", "1\n1\n2.0 4.5 40 \n", Read_ec5_Nagel, "je ein Leerzeichen"},
        {"pair without its value", "ec5_sondernagel.dat", "1\n1\n4.2 9 100 80 120 90 7\n", Read_ec5_Sondernagel,
         "L\x84nge ohne Wert"},
        {"value above its length", "ec5_spax_t_tg.dat", "1\n1\n8 5 6 20 1 80 90\n", Read_ec5_Spax_T_TG,
         "Wert = 90 au\xE1" "erhalb 32 bis 80"},
        {"value falling", "ec5_simpson_cna.dat", "1\n1\n4 8 35 29 40 3\n", Read_ec5_Simpson_CNA,
         "Wert = 3 au\xE1" "erhalb 16 bis 40"},
        {"staple value falling", "ec5_klammer.dat", "1\n1\n1.53 11.2 35 40\n28 23\n", Read_ec5_Klammer,
         "Werte fallen mit der L\x84nge: 28 vor 23"},
        {"SPAX deduction not whole", "ec5_spax_s_vg.dat", "1\n1\n8 5 15 1 10 12.5 15 80\n", Read_ec5_Spax_S_VG,
         "xLE200 = 12.5 ist keine ganze Zahl"},
        {"A1 F with an exponent", "ec5_ringduebel_a1.dat", a1 + "9e5\n", Read_ec5_Ringduebel_A1,
         "\"9e5\" ist keine Zahl"},
        {"A1 F not dc he", "ec5_ringduebel_a1.dat", a1 + "9.5\n", Read_ec5_Ringduebel_A1,
         "F = 9.5 ist nicht dc*he = 975 mm2"},
        {"connector diameter", "ec5_schduebel_c1.dat", "1\n1\n5 12.7 6.35 1.0 17 1 1 6.6 10 12 32\n",
         Read_ec5_Schduebel_C1, "dc = 5 au\xE1" "erhalb 30 bis 300 mm"},
        {"embedment above the height", "ec5_schduebel_c2.dat", "1\n1\n50 6.6 66 1.0 0 5.0 1 1 10 12 3300\n",
         Read_ec5_Schduebel_C2, "he = 66 au\xE1" "erhalb"},
        {"bolt range", "ec5_schduebel_c10.dat", "1\n1\n50 27 12 3 20.5 0 0 0 1 16 12 600\n", Read_ec5_Schduebel_C10,
         "db_max = 12 au\xE1" "erhalb 16 bis 36 mm"},
        {"dimension beyond dc", "ec5_schduebel_c11.dat", "1\n1\n50 15 12 3 1275 0 0 0 0 0 15 1 12 12 600\n",
         Read_ec5_Schduebel_C11, "d1 = 1275 au\xE1" "erhalb 0 bis 50 mm"},
        {"plate thickness", "ec5_schduebel_B1.dat", "1\n1\n65 15 15 50 0 12.5 0 12 12 975\n", Read_ec5_Schduebel_B1,
         "t = 50 au\xE1" "erhalb 0.5 bis 12 mm"},
        {"file of 0 bytes", "ec5_nagel.dat", "", Read_ec5_Nagel, "Datei ist leer (0 Bytes)"},
        {"connector file of 0 bytes", "ec5_schduebel_c5.dat", "", Read_ec5_Schduebel_C5, "Datei ist leer"},
    };
    // Many of the limits quoted in the messages follow from other numbers of the same line: for d
    // 4 the head must lie in 6 to 12, which is 1.5 d to 3 d; for d 4.2 a length starts at 8 * 4.2
    // = 33.6; a second value ends at its own length; db_max starts at db_min, here 16; and d1 of a
    // C11 plate ends at dc, here 50. Changing a number in a case can therefore move the limit its
    // message names.
    for (const Number_Word_Case &c : cases) {
        Fastener_Catalogue_Reset();
        Write(c.file, c.text);
        EXPECT_EQ(c.reader(), 0) << c.what;
        const std::string message = Fastener_Catalogue_Error();
        EXPECT_NE(message.find(c.file), std::string::npos) << c.what << ": " << message;
        EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
        std::remove(Path(c.file).c_str());
    }
}

// The file promises three entries and holds two. Both stay readable, but the family is not marked
// as loaded, and so the second call opens the corrected file without a reset in between.
TEST_F(Catalogue, FailedReadKeepsEntriesAndReadsAgainLater)
{
    Write("ec5_nagel.dat", "1\n3\n4 8 50\n5 10 60\n");
    EXPECT_EQ(Read_ec5_Nagel(), 0);
    EXPECT_EQ(Fastener_Catalogue_Loaded(0), 0);
    EXPECT_EQ(Get_Fastener_Diameter(0, 1), 5.0);  // read before the failure
    Write("ec5_nagel.dat", "1\n1\n6 12 150\n");
    EXPECT_EQ(Read_ec5_Nagel(), 1);
    // The good read replaces the entries kept from the failed one instead of adding to them.
    EXPECT_EQ(Get_Fastener_Data_Count(0), 1);
    EXPECT_EQ(Get_Fastener_Diameter(0, 0), 6.0);
    // The success also clears the message of the earlier failure.
    EXPECT_STREQ(Fastener_Catalogue_Error(), "");
}

// Comments alone count as an empty catalogue, unlike a file of 0 bytes or one that ends after its
// format number, which are both refused.
TEST_F(Catalogue, FileWithOnlyCommentsLoadsEmpty)
{
    Write("ec5_nagel.dat", "# nothing\n# more\n");
    EXPECT_EQ(Read_ec5_Nagel(), 1);
    EXPECT_EQ(Get_Fastener_Data_Count(0), 0);
}

TEST_F(Catalogue, ChoiceListsFormatDiametersAndLengths)
{
    Write("ec5_nagel.dat", "1\n2\n4 8 50 60\n10 25 300\n");
    ASSERT_EQ(Read_ec5_Nagel(), 1);
    // Starts at a value no list can have, so a fill function that left the count alone would show.
    int count = -1;
    PS_List_Entry *l = Fill_Fastener_Diameter_List(0, 7, &count);
    ASSERT_EQ(count, 2);
    // Diameters are padded to six characters with two decimals and lengths, further down, to three
    // without decimals, which keeps the numbers right-aligned in a list.
    EXPECT_STREQ(l[0].text, "  4.00 mm");
    EXPECT_STREQ(l[1].text, " 10.00 mm");
    EXPECT_EQ(l[1].color, 7);
    PS_List_Entry *l2 = Fill_Fastener_Diameter_List_2(0, 3, &count);
    // The second function has a list of its own, so filling it does not hand back the one already
    // held in l.
    EXPECT_NE(l2, l);
    l = Fill_Fastener_Length_List(0, 0, 5, &count);
    ASSERT_EQ(count, 2);
    EXPECT_STREQ(l[0].text, " 50 mm");
    Mat_Listen_Reset();
}

// Every shipped catalogue file reads, and its entries are the numbers of its lines: a plain
// tokenizer here re-reads the file and compares with what the accessors answer.
struct Shipped {
    const char *file;
    int (*reader)();
    // Number under which the accessors know the family; from 45 on, the test takes the Simpson
    // entry instead.
    int type;
    int leading;   // leading numbers of a pin line (0: connector)
    // Layout of the numbers after the leading ones: lengths alone; length and value in turn; all
    // lengths, then as many values; or lengths with the values on the following line. Not looked
    // at when leading is 0.
    enum { LENGTHS, PAIRS, LENGTHS_THEN_VALUES, STAPLE } rest;
};

// The layouts describe the files as shipped, and the test does not look at their format number. If
// ec5_assy_plus_vg_z.dat moved to format 1, for example, its row here would have to become
// LENGTHS.
const Shipped SHIPPED[] = {
    {"ec5_nagel.dat", Read_ec5_Nagel, 0, 2, Shipped::LENGTHS},
    {"ec5_klammer.dat", Read_ec5_Klammer, 1, 2, Shipped::STAPLE},
    {"ec5_schraube.dat", Read_ec5_Schraube, 2, 5, Shipped::LENGTHS},
    {"ec5_spax_s_tg.dat", Read_ec5_Spax_S_TG, 11, 5, Shipped::PAIRS},
    {"ec5_spax_t_tg.dat", Read_ec5_Spax_T_TG, 12, 5, Shipped::PAIRS},
    {"ec5_spax_s_vg.dat", Read_ec5_Spax_S_VG, 13, 7, Shipped::LENGTHS},
    {"ec5_assy_plus_vg_z.dat", Read_ec5_Assy_Plus_VG_Z, 14, 5, Shipped::LENGTHS_THEN_VALUES},
    {"ec5_assy_plus_vg_s.dat", Read_ec5_Assy_Plus_VG_S, 15, 5, Shipped::LENGTHS},
    {"ec5_sondernagel.dat", Read_ec5_Sondernagel, 16, 2, Shipped::PAIRS},
    {"ec5_simpson_cna.dat", Read_ec5_Simpson_CNA, 45, 2, Shipped::PAIRS},
    {"ec5_simpson_csa.dat", Read_ec5_Simpson_CSA, 46, 4, Shipped::PAIRS},
    {"ec5_ringduebel_a1.dat", Read_ec5_Ringduebel_A1, 25, 0, Shipped::LENGTHS},
    {"ec5_schduebel_c1.dat", Read_ec5_Schduebel_C1, 26, 0, Shipped::LENGTHS},
    {"ec5_schduebel_c5.dat", Read_ec5_Schduebel_C5, 27, 0, Shipped::LENGTHS},
    {"ec5_schduebel_c10.dat", Read_ec5_Schduebel_C10, 28, 0, Shipped::LENGTHS},
    {"ec5_schduebel_B1.dat", Read_ec5_Schduebel_B1, 31, 0, Shipped::LENGTHS},
    {"ec5_schduebel_c2.dat", Read_ec5_Schduebel_C2, 32, 0, Shipped::LENGTHS},
    {"ec5_schduebel_c11.dat", Read_ec5_Schduebel_C11, 33, 0, Shipped::LENGTHS},
};

// Returns one row of numbers for each line that is not a comment; a blank line gives an empty row
// and so still counts. A row ends at the first word that is no number. The file is parsed apart
// from the catalogue code on purpose, as a shared mistake would go unnoticed. If the file can't be
// opened, the result is empty.
std::vector<std::vector<double>> Number_Lines(const std::string &path, bool &sample_note)
{
    std::ifstream in(path);
    std::vector<std::vector<double>> lines;
    std::string line;
    sample_note = false;
    while (std::getline(in, line)) {
        // Stands before the comment check because the readers refuse overlong comment lines too.
        EXPECT_LE(line.size(), size_t(EC5_CATALOGUE_LINE)) << path;
        if (!line.empty() && line[0] == '#') {
            // Both phrases have to be in the same comment line.
            if (line.find("sample data") != std::string::npos &&
                line.find("before design use") != std::string::npos)
                sample_note = true;
            continue;
        }
        std::istringstream words(line);
        std::vector<double> v;
        double x;
        while (words >> x)
            v.push_back(x);
        lines.push_back(v);
    }
    return lines;
}

TEST_F(Catalogue, EveryShippedFileReadsBackWithItsCountsAndValues)
{
    // Replaces the temporary folder set by the fixture; TearDown resets the environment.
    Set_CurOb_Privat_Datapath(DECK61_SOURCE_DIR "/data");
    for (const Shipped &s : SHIPPED) {
        ASSERT_EQ(s.reader(), 1) << s.file << ": " << Fastener_Catalogue_Error();
        bool sample_note = false;
        auto lines = Number_Lines(std::string(DECK61_SOURCE_DIR "/data/") + s.file, sample_note);
        EXPECT_TRUE(sample_note) << s.file;
        // Protects the access to the count in row 1 below; row 0 is the format number.
        ASSERT_GE(lines.size(), 2u) << s.file;
        int count = static_cast<int>(lines[1][0]);
        EXPECT_GT(count, 0) << s.file;
        EXPECT_LE(count, EC5_CATALOGUE_ENTRIES) << s.file;
        size_t row = 2;
        for (int i = 0; i < count; ++i, ++row) {
            ASSERT_LT(row, lines.size()) << s.file;
            const std::vector<double> &v = lines[row];
            // Only the first and the last number are compared for connectors, since the order of
            // the fields between them depends on the family.
            if (s.leading == 0) {
                EXPECT_EQ(Get_Fastener_Diameter(s.type, i), v[0]) << s.file << " entry " << i;
                EXPECT_EQ(Get_Connector_Param(s.type, i, "F"), v.back()) << s.file << " entry " << i;
                continue;
            }
            // Stays null for the families the general accessors serve, and the expressions below
            // choose their source by it.
            const EC5_Pin_Fastener_Data *e =
                s.type >= 45 ? Get_Simpson_Fastener_Entry(s.type, i) : nullptr;
            double d = e ? e->d : Get_Fastener_Diameter(s.type, i);
            EXPECT_EQ(d, v[0]) << s.file << " entry " << i;
            // A nail line "3.1 7.0 60 70 80" leaves 5 - 2 = 3 lengths. With a value to each length
            // the remainder is halved: "4.2 9 100 80 120 90" leaves 4 numbers and so 2 lengths.
            int rest = static_cast<int>(v.size()) - s.leading;
            int n_l = s.rest == Shipped::LENGTHS || s.rest == Shipped::STAPLE ? rest : rest / 2;
            EXPECT_EQ(e ? e->n_l : Get_Fastener_Length_Count(s.type, i), n_l) << s.file << " entry " << i;
            EXPECT_GT(n_l, 0) << s.file;
            for (int j = 0; j < n_l; ++j) {
                // For pairs with two leading numbers, j = 1 finds its length at 2 + 2 = 4 and its
                // value right after it at 5.
                double len = s.rest == Shipped::PAIRS ? v[s.leading + 2 * j] : v[s.leading + j];
                EXPECT_EQ(e ? e->lengths[j] : Get_Fastener_Length(s.type, i, j), len) << s.file << " " << i;
                if (s.rest == Shipped::PAIRS) {
                    EXPECT_EQ(e ? e->values[j] : Get_Fastener_Length_Value(s.type, i, j), v[s.leading + 2 * j + 1]);
                }
                if (s.rest == Shipped::LENGTHS_THEN_VALUES) {
                    // The values start after the n_l lengths: with five leading numbers and two
                    // lengths, j = 1 is at 5 + 2 + 1 = 8.
                    EXPECT_EQ(Get_Fastener_Length_Value(s.type, i, j), v[s.leading + n_l + j]);
                }
            }
            if (s.rest == Shipped::STAPLE) {
                // Moves on to the values line of this staple; the loop's own step then goes to the
                // next entry.
                ++row;
                for (int j = 0; j < n_l; ++j)
                    EXPECT_EQ(Get_Fastener_Length_Value(s.type, i, j), lines[row][j]) << s.file;
            }
        }
        // A count smaller than the number of entries would load without complaint here and leave
        // lines over; this comparison finds them.
        EXPECT_EQ(row, lines.size()) << s.file << ": lines after the last entry";
    }
}

}  // namespace
