#include "support/basefile.h"

#include "platform/wke_copy.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <climits>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::string read_all(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_file(const std::string &path, const std::string &text)
{
    std::ofstream(path, std::ios::binary) << text;
}

bool exists(const std::string &path) { return access(path.c_str(), F_OK) == 0; }

class BaseFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        root = dir.path().toStdString();
        const char *t = std::getenv("TEMP");
        had_temp = t != nullptr;
        if (t)
            old_temp = t;
        temp = root + "/temp";
        ASSERT_EQ(mkdir(temp.c_str(), 0700), 0);
        setenv("TEMP", temp.c_str(), 1);
        Base_File_Reset();
    }
    void TearDown() override
    {
        Base_File_Reset();
        if (had_temp)
            setenv("TEMP", old_temp.c_str(), 1);
        else
            unsetenv("TEMP");
    }
    int files_in_temp()
    {
        int n = 0;
        if (DIR *d = opendir(temp.c_str())) {
            while (dirent *e = readdir(d))
                n += e->d_name[0] != '.';
            closedir(d);
        }
        return n;
    }
    QTemporaryDir dir;
    std::string root, temp, old_temp;
    bool had_temp = false;
};

TEST_F(BaseFileTest, JoinedNamesAndBaseDirectory)
{
    EXPECT_STREQ(Base_Name_Static(nullptr), "");
    EXPECT_STREQ(Base_Name_Static("x.dat"), "x.dat");

    EXPECT_STREQ(Set_Base_Path("/proj/pos1_"), "/proj/pos1_");
    EXPECT_STREQ(Get_Base_Dir(), "/proj");
    EXPECT_STREQ(Base_Name_Static("x.dat"), "/proj/pos1_x.dat");
    Set_Base_Path("D:\\proj\\pos1_");
    EXPECT_STREQ(Get_Base_Dir(), "D:\\proj");
    EXPECT_STREQ(Base_Name_Static("x.dat"), "D:\\proj\\pos1_x.dat");
    Set_Base_Path("E:");
    EXPECT_STREQ(Get_Base_Dir(), "E:");
    Set_Base_Path("plain");
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    EXPECT_STREQ(Get_Base_Dir(), cwd);
    Set_Base_Path(nullptr);
    EXPECT_STREQ(Get_Base_Path(), "");

    // 260 characters is the limit of a joined name; a longer one is a failure, never cut.
    const std::string base(250, 'b');
    Set_Base_Path(base.c_str());
    EXPECT_EQ(Base_Name_Static("12345678901"), nullptr);
    ASSERT_NE(Base_Name_Static("1234567890"), nullptr);
    EXPECT_EQ(std::strlen(Base_Name_Static("1234567890")), 260u);
    EXPECT_EQ(Open_Base_File("12345678901", "w"), nullptr);
    EXPECT_EQ(Base_File_Exists("12345678901"), 0);
    EXPECT_EQ(Remove_Base_Files("12345678901"), -1);
    Set_Base_Path(std::string(300, 'c').c_str());
    EXPECT_EQ(std::strlen(Get_Base_Path()), 260u);

    Set_Base_Path("ab");
    char buf[8];
    EXPECT_EQ(Make_Base_Name(buf, "cdefgh", 8), nullptr);
    EXPECT_STREQ(buf, "abcdefg");
    EXPECT_EQ(Make_Base_Name(buf, "cdefg", 8), buf);
    EXPECT_STREQ(buf, "abcdefg");
    EXPECT_EQ(Make_Base_Name(nullptr, "x", 8), nullptr);
}

TEST_F(BaseFileTest, FileOperationsOnJoinedNames)
{
    Set_Base_Path((root + "/p_").c_str());
    FILE *f = Open_Base_File("a.dat", "w");
    ASSERT_NE(f, nullptr);
    std::fputs("hello", f);
    std::fclose(f);
    EXPECT_TRUE(exists(root + "/p_a.dat"));
    EXPECT_EQ(Base_File_Exists("a.dat"), 1);
    EXPECT_EQ(Base_File_Exists("none.dat"), 0);

    EXPECT_EQ(Copy_Base_File("a.dat", "b.dat", 0), 1);
    EXPECT_EQ(read_all(root + "/p_b.dat"), "hello");
    write_file(root + "/p_b.dat", "old");
    EXPECT_EQ(Copy_Base_File("a.dat", "b.dat", 1), 0);  // an existing target is kept
    EXPECT_EQ(read_all(root + "/p_b.dat"), "old");
    EXPECT_EQ(Copy_Base_File("none.dat", "b.dat", 0), 0);
    EXPECT_EQ(read_all(root + "/p_b.dat"), "old");

    EXPECT_EQ(Rename_Base_File("b.dat", "c.dat"), 1);
    EXPECT_EQ(read_all(root + "/p_c.dat"), "old");
    EXPECT_EQ(Rename_Base_File("b.dat", "d.dat"), 0);
    EXPECT_EQ(Remove_Base_File("c.dat"), 0);
    EXPECT_EQ(Remove_Base_File("c.dat"), 1);

    write_file(root + "/p_1.bak", "1");
    write_file(root + "/p_2.BAK", "2");
    write_file(root + "/p_3.txt", "3");
    write_file(root + "/q_4.bak", "4");
    EXPECT_EQ(Remove_Base_Files("*.bak"), 2);
    EXPECT_FALSE(exists(root + "/p_1.bak"));
    EXPECT_FALSE(exists(root + "/p_2.BAK"));
    EXPECT_TRUE(exists(root + "/p_3.txt"));
    EXPECT_TRUE(exists(root + "/q_4.bak"));
    EXPECT_EQ(Remove_Base_Files("*.none"), 0);
}

// A matching name that is a link (another user's, in a shared folder) is removed as a name: the
// file it points to stays, as does a folder of a matching name.
TEST_F(BaseFileTest, RemovingByPatternNeverFollowsALink)
{
    Set_Base_Path((root + "/p_").c_str());
    const std::string private_dir = root + "/private";
    ASSERT_EQ(mkdir(private_dir.c_str(), 0700), 0);
    write_file(private_dir + "/keep.bak", "private");
    ASSERT_EQ(symlink((private_dir + "/keep.bak").c_str(), (root + "/p_link.bak").c_str()), 0);
    ASSERT_EQ(mkdir((root + "/p_dir.bak").c_str(), 0700), 0);
    write_file(root + "/p_own.bak", "own");

    EXPECT_EQ(Remove_Base_Files("*.bak"), 2);
    EXPECT_EQ(read_all(private_dir + "/keep.bak"), "private");
    struct stat st;
    EXPECT_NE(lstat((root + "/p_link.bak").c_str(), &st), 0);
    EXPECT_FALSE(exists(root + "/p_own.bak"));
    EXPECT_TRUE(exists(root + "/p_dir.bak"));
}

TEST_F(BaseFileTest, TemporaryNamesAreCreatedInTemp)
{
    char a[261], b[261];
    ASSERT_EQ(Make_Temp_Name(a), a);
    ASSERT_EQ(Make_Temp_Name(b), b);
    EXPECT_STRNE(a, b);
    EXPECT_EQ(std::string(a).rfind(temp + "/", 0), 0u) << a;
    // The name is held by its (empty) file until the caller is done with it.
    EXPECT_TRUE(exists(a));
    EXPECT_EQ(read_all(a), "");
    EXPECT_EQ(Make_Temp_Name(nullptr), nullptr);

    setenv("TEMP", (root + "/missing").c_str(), 1);
    char c[261] = "junk";
    EXPECT_EQ(Make_Temp_Name(c), nullptr);
    EXPECT_STREQ(c, "");
    EXPECT_EQ(Open_Temp_File("w+"), nullptr);
}

TEST_F(BaseFileTest, FiveTemporaryFilesAtOnceDeletedOnClose)
{
    FILE *f[5];
    for (FILE *&s : f) {
        s = Open_Temp_File("w+");
        ASSERT_NE(s, nullptr);
    }
    EXPECT_EQ(files_in_temp(), 5);
    EXPECT_EQ(Open_Temp_File("w+"), nullptr);
    std::fputs("data", f[2]);
    EXPECT_EQ(Close_Temp_File(f[2]), 1);
    EXPECT_EQ(files_in_temp(), 4);
    FILE *g = Open_Temp_File("w+");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(Close_Temp_File(g), 1);
    FILE *other = std::tmpfile();
    EXPECT_EQ(Close_Temp_File(other), 0);
    std::fclose(other);
    EXPECT_EQ(Close_Temp_File(nullptr), 0);
    for (int i : {0, 1, 3, 4})
        EXPECT_EQ(Close_Temp_File(f[i]), 1);
    EXPECT_EQ(files_in_temp(), 0);
}

TEST_F(BaseFileTest, ReadingNumbersFromLinesAndStreams)
{
    const std::string path = root + "/n.txt";
    write_file(path, "1.5  2e3 x 4\n 0x10 010 9\n\n");
    FILE *f = std::fopen(path.c_str(), "r");
    ASSERT_NE(f, nullptr);
    double d[4] = {9, 9, 9, 9};
    EXPECT_EQ(Read_Doubles_Line(f, d, 4), 1);
    EXPECT_EQ(d[0], 1.5);
    EXPECT_EQ(d[1], 2000);
    EXPECT_EQ(d[2], 0);
    EXPECT_EQ(d[3], 0);
    int i[4] = {9, 9, 9, 9};
    EXPECT_EQ(Read_Ints_Line(f, i, 4), 1);
    EXPECT_EQ(i[0], 16);
    EXPECT_EQ(i[1], 8);
    EXPECT_EQ(i[2], 9);
    EXPECT_EQ(i[3], 0);
    EXPECT_EQ(Read_Doubles_Line(f, d, 2), 1);  // the empty line
    EXPECT_EQ(d[0], 0);
    d[0] = 9;
    EXPECT_EQ(Read_Doubles_Line(f, d, 2), 0);  // end of file
    EXPECT_EQ(d[0], 0);
    std::fclose(f);
    d[0] = 9;
    EXPECT_EQ(Read_Doubles_Line(nullptr, d, 1), 0);
    EXPECT_EQ(d[0], 0);

    write_file(path, "7 0x10");
    f = std::fopen(path.c_str(), "r");
    ASSERT_NE(f, nullptr);
    int s[3] = {9, 9, 9};
    EXPECT_EQ(Scan_Ints(f, s, 3), 2);
    EXPECT_EQ(s[0], 7);
    EXPECT_EQ(s[1], 16);
    EXPECT_EQ(s[2], 0);
    std::fclose(f);
    write_file(path, "1.25\n-2 y 3");
    f = std::fopen(path.c_str(), "r");
    double v[4];
    EXPECT_EQ(Scan_Doubles(f, v, 4), 2);
    EXPECT_EQ(v[0], 1.25);
    EXPECT_EQ(v[1], -2);
    EXPECT_EQ(v[2], 0);
    EXPECT_EQ(Scan_Doubles(f, v, 0), 0);
    EXPECT_EQ(Scan_Doubles(nullptr, v, 4), 0);
    std::fclose(f);
}

// A line longer than any buffer is read whole and the next call reads the next line; a token
// that only begins with a number ends the values, and an int beyond the range is no number.
TEST_F(BaseFileTest, NumberLinesAreReadWholeAndInStep)
{
    std::string wide;
    for (int k = 0; k < 22; ++k)
        wide += "12345.6789 ";  // 242 characters
    const std::string path = root + "/wide.txt";
    write_file(path, wide + "\r\n1 2\n" + wide + "\n7\n2,5 3\n99999999999 5\n-2147483648 0x7fffffff 12\n");
    FILE *f = std::fopen(path.c_str(), "r");
    ASSERT_NE(f, nullptr);
    double d[22];
    ASSERT_EQ(Read_Doubles_Line(f, d, 22), 1);
    for (int k = 0; k < 22; ++k)
        EXPECT_EQ(d[k], 12345.6789) << k;
    ASSERT_EQ(Read_Doubles_Line(f, d, 2), 1);
    EXPECT_EQ(d[0], 1);
    EXPECT_EQ(d[1], 2);
    int i[3];
    ASSERT_EQ(Read_Ints_Line(f, i, 3), 1);  // ints of the wide line: 12345, then ".6789" ends them
    EXPECT_EQ(i[0], 12345);
    EXPECT_EQ(i[1], 0);
    ASSERT_EQ(Read_Ints_Line(f, i, 1), 1);
    EXPECT_EQ(i[0], 7);
    ASSERT_EQ(Read_Doubles_Line(f, d, 2), 1);
    EXPECT_EQ(d[0], 2);
    EXPECT_EQ(d[1], 0);
    ASSERT_EQ(Read_Ints_Line(f, i, 2), 1);
    EXPECT_EQ(i[0], 0);
    EXPECT_EQ(i[1], 0);
    ASSERT_EQ(Read_Ints_Line(f, i, 3), 1);
    EXPECT_EQ(i[0], INT_MIN);
    EXPECT_EQ(i[1], INT_MAX);
    EXPECT_EQ(i[2], 12);
    EXPECT_EQ(Read_Ints_Line(f, i, 1), 0);
    std::fclose(f);
}

}  // namespace
