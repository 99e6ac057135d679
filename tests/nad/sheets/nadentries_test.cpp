// The printout entries of the national-annex module: the group counters of a program that uses
// every group, and which part printouts the two entries write, in which order.

#include "nad/sheets/nadentries.h"
#include "nad/sheets/nadprint.h"
#include "nadprint_golden.h"

namespace {

using nadtest::written;

class NadEntries : public nadsheettest::Sheets {};

TEST_F(NadEntries, CountersOfAProgramThatUsesEveryGroup)
{
    // Group numbers per part: EC0 4, EC2 16, EC3 4, EC5 4, EC6 none, EC9 2.
    const struct {
        const char *part;
        int (*counter)();
        int used;
    } cases[] = {
        {"EC0", Count_NAD_EC0_Groups, 4}, {"EC2", Count_NAD_EC2_Groups, 16},
        {"EC3", Count_NAD_EC3_Groups, 4}, {"EC5", Count_NAD_EC5_Groups, 4},
        {"EC6", Count_NAD_EC6_Groups, 0}, {"EC9", Count_NAD_EC9_Groups, 2},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.counter(), c.used) << c.part;
    for (int group : {0, 41, 221, 999, -1})
        EXPECT_EQ(Parameter_Group_Used(group), 1) << group;
}

// The parameters are the printouts of EC2, EC3, EC5 and EC9 one after the other; masonry has no
// group in use, so its printout never appears.
TEST_F(NadEntries, ParametersArePrintedPartByPartWithoutMasonry)
{
    const std::string each = written([](FILE *f) {
        Print_NAD_EC2(f);
        Print_NAD_EC3(f);
        Print_NAD_EC5(f);
        Print_NAD_EC9(f);
    });
    const std::string entry = written([](FILE *f) { Print_NAD_Parameters(f); });
    ASSERT_FALSE(entry.empty());
    EXPECT_EQ(entry, each);
    const std::string masonry = written([](FILE *f) { Print_NAD_EC6(f); });
    ASSERT_FALSE(masonry.empty());
    EXPECT_EQ(entry.find(masonry), std::string::npos);
}

TEST_F(NadEntries, LoadFactorsAreTheEN1990Printout)
{
    const std::string ec0 = written([](FILE *f) { Print_NAD_EC0(f); });
    ASSERT_FALSE(ec0.empty());
    EXPECT_EQ(written([](FILE *f) { Print_NAD_Load_Factors(f); }), ec0);
}

// The floor program's own registration as it ships (data/programs/DECK61/APP0061.DEF, "#NADS 32":
// EN 1995 only): the entries print the EN 1995 parameters and nothing of the parts the program
// does not use: no EN 1990 load factors, no EN 1992, EN 1993 or EN 1999 table, and no heading
// over an empty table.
TEST_F(NadEntries, FloorProgramsRegistrationPrintsOnlyItsTimberPart)
{
    const std::string dir = data + "/programs/DECK61";
    mkdir((data + "/programs").c_str(), 0755);
    mkdir(dir.c_str(), 0755);
    nadtest::write_file(dir + "/APP0061.DEF",
                        nadtest::read_file(std::string(DECK61_SOURCE_DIR) + "/data/programs/DECK61/APP0061.DEF"));
    NAD_Applications_Reset();
    Set_CurOb_Application_Number(61);
    Scan_NAD_Applications();
    ASSERT_EQ(Select_NAD_Application(), 61);
    ASSERT_EQ(NAD_Selected_Part_Mask(), 1 << 5);

    const std::string timber = written([](FILE *f) { Print_NAD_EC5(f); });
    ASSERT_NE(timber.find("EN 1995-1-1"), std::string::npos);
    const std::string entry = written([](FILE *f) { Print_NAD_Parameters(f); });
    EXPECT_EQ(entry, timber);
    for (const char *foreign : {"EN 1990", "EN 1992", "EN 1993", "EN 1999", "Kombinationsbeiwerte"})
        EXPECT_EQ(entry.find(foreign), std::string::npos) << foreign;
    EXPECT_EQ(written([](FILE *f) { Print_NAD_Load_Factors(f); }), "");
    // Asked directly, the steel printout has no row for this program and writes nothing.
    EXPECT_EQ(written([](FILE *f) { Print_NAD_EC3(f); }), "");
    // Counters of the parts the registration leaves out are 0, that of EN 1995 counts its groups.
    EXPECT_EQ(Count_NAD_EC5_Groups(), 4);
    for (int (*counter)() : {Count_NAD_EC0_Groups, Count_NAD_EC2_Groups, Count_NAD_EC3_Groups, Count_NAD_EC9_Groups})
        EXPECT_EQ(counter(), 0);
}

TEST_F(NadEntries, NoListWritesNothing)
{
    Print_NAD_Parameters(nullptr);
    Print_NAD_Load_Factors(nullptr);
}

}  // namespace
