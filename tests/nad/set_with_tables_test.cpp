// A user's national-annex set and its wind and snow tables (its block in the user values file) are
// saved as one: when the tables cannot be written, the set file stays as it was (a new one is not
// made), the user hears the reason of the write that failed, and a set whose block is missing says
// so when it loads.

#include "nad/nadfile.h"
#include "nad_test_util.h"
#include "platform/file_test_util.h"
#include "platform/wke_files.h"
#include "support/message.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

using nadtest::exists;
using nadtest::read_file;
using nadtest::write_file;

namespace {

class SetWithTables : public nadtest::Env {
protected:
    void SetUp() override
    {
        nadtest::Env::SetUp();
        ASSERT_EQ(WKE_Make_Directory((dram + "/NADS").c_str()), 0);
        set_path = dram + "/NADS/3.NAD";
        values = dram + "/WUSL-NADs.def";
        Reset_NAD_Parameter_Set(&s);
    }
    void TearDown() override
    {
        Free_WUSL_Tables(&s.ec1);
        Reset_Message_State();
        nadtest::Env::TearDown();
    }
    void name(const char *n) { std::snprintf(s.name, sizeof s.name, "%s", n); }
    // Other sets' blocks, far larger than a set file: under a file-size limit between the two, the
    // set file can be written and the values file cannot.
    static std::string other_blocks()
    {
        std::string text;
        for (int i = 0; text.size() < (256u << 10); ++i)
            text += "#NAD\r\nAnderer " + std::to_string(i) + "\r\n1\r\n\r\n~DATA\r\n1 0 0\r\n\r\n";
        return text;
    }
    // Save_User_NAD under a file-size limit of 128 KiB (SIGXFSZ ignored: the write fails with
    // EFBIG), with what it said.
    int save_with_full_tables(std::string *said)
    {
        Set_Message_Mode(1);
        testing::internal::CaptureStdout();
        int result;
        {
            filetest::Groessengrenze limit(128u << 10);
            result = Save_User_NAD(3, &s);
        }
        *said = testing::internal::GetCapturedStdout();
        return result;
    }

    NAD_Parameter_Set s{};
    std::string set_path, values;
};

// The tables of a full disk (here a file-size limit) once left the set saved without its block,
// and the message named errno 22 ("Invalid argument") of a later call instead of the write's own
// reason. Now the set file stays as it was (a new set is not made, a changed one keeps its old
// bytes, a renamed one its old name), the values file too, and the reason is the write's.
TEST_F(SetWithTables, TablesThatCannotBeWrittenLeaveTheSetAsItWas)
{
    const struct {
        const char *was;
        bool saved_before;  // the set is there (as "Alt") before the save that fails
        const char *new_name;
    } cases[] = {
        {"a new set", false, "Neu"},
        {"a changed set", true, "Alt"},
        {"a renamed set", true, "Neu"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.was);
        unlink(set_path.c_str());
        write_file(values, other_blocks());
        name("Alt");
        s.ec5.gamma_M_connections = 1.3;
        if (c.saved_before) {
            ASSERT_EQ(Save_User_NAD(3, &s), 0);
        }
        const std::string set_before = c.saved_before ? read_file(set_path) : std::string();
        const std::string values_before = read_file(values);

        name(c.new_name);
        s.ec5.gamma_M_connections = 1.25;
        std::string said;
        EXPECT_EQ(save_with_full_tables(&said), 1);
        EXPECT_EQ(said, "FEHLER: Die Wind- und Schneelasttabellen des Parametersatzes \"" + std::string(c.new_name) +
                            "\" konnten nicht in \"" + values +
                            "\" gespeichert werden: die Datei w\x81rde gr\x94\xE1" "er als die erlaubte Dateigr\x94\xE1"
                            "e; der Parametersatz wurde nicht gespeichert!\n");
        EXPECT_EQ(exists(set_path), c.saved_before);
        if (c.saved_before) {
            EXPECT_EQ(read_file(set_path), set_before);
        }
        EXPECT_EQ(read_file(values), values_before);
        EXPECT_EQ(WKE_List_Files((dram + "/NADS").c_str(), "*"),
                  c.saved_before ? std::vector<std::string>{"3.NAD"} : std::vector<std::string>{});

        // Without the limit the set and its block are saved, under the new name alone.
        Reset_Message_State();
        ASSERT_EQ(Save_User_NAD(3, &s), 0);
        const std::string now = read_file(values);
        EXPECT_NE(now.find("#NAD\r\n" + std::string(c.new_name) + "\r\n"), std::string::npos);
        EXPECT_EQ(now.find("#NAD\r\nAlt\r\n") != std::string::npos, std::string(c.new_name) == "Alt");
    }
}

// A set whose block is not in the user values file loaded with empty tables and no word. It says
// so now; a set with its block says nothing.
TEST_F(SetWithTables, ASetWithoutItsBlockSaysSoWhenItLoads)
{
    name("Holz");
    ASSERT_EQ(Save_User_NAD(3, &s), 0);
    const struct {
        const char *was;
        bool block_kept;
    } cases[] = {{"block there", true}, {"block missing", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.was);
        if (!c.block_kept) {
            // The writer's own file, its one block another set's: the values file reads whole.
            std::string other = read_file(values);
            const std::string own = "#NAD\r\nHolz\r\n";
            ASSERT_NE(other.find(own), std::string::npos);
            other.replace(other.find(own), own.size(), "#NAD\r\nHulz\r\n");
            write_file(values, other);
        }
        NAD_Parameter_Set loaded{};
        Set_Message_Mode(1);
        testing::internal::CaptureStdout();
        EXPECT_EQ(Load_NAD(3, nullptr, &loaded), 1);
        const std::string said = testing::internal::GetCapturedStdout();
        Free_WUSL_Tables(&loaded.ec1);
        EXPECT_EQ(said, c.block_kept ? std::string()
                                     : "WARNUNG: Der Parametersatz \"Holz\" (Datei \"" + set_path + "\") hat in \"" +
                                           values + "\" keine Wind- und Schneelasttabellen; sie sind leer, bis der "
                                                    "Satz mit seinen Tabellen gespeichert wird!\n");
    }
}

}  // namespace
