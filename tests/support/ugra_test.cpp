/*
 * Checks a set of text, logging, timing, callback, interpolation, number-word and file helpers by
 * calling them with literal inputs and comparing exact results. The helpers keep state between
 * calls, such as the console switch, the callback stack, the last list text and a remembered
 * program lookup, so the fixture calls Ugra_Reset before and after every test. Most tests walk a
 * table of cases and then probe null, zero or out-of-range arguments. The file tests add a
 * temporary folder on top of that fixture and compare content byte by byte. Tests that change the
 * clock or the environment put them back at the end.
 */
#include "support/ugra.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "platform/wke_env.h"
#include "support/memory.h"

namespace {

class UgraTest : public ::testing::Test {
protected:
    void SetUp() override { Ugra_Reset(); }
    void TearDown() override
    {
        Ugra_Reset();
        // Replaces a time pinned by a test, so that the 3000 left by the timer test does not carry
        // over into a later test of the same process.
        WKEClock_Set_Fixed(-1);
    }
};

TEST_F(UgraTest, CopyStringBounded)
{
    struct Case {
        const char *src;
        unsigned n;
        std::string out;
    };
    // n is the size of the destination including the terminator: n = 4 leaves room for "abc" only,
    // and n = 1 gives just the terminator. Every n stays below 16, so that the guard byte dst[n]
    // lies inside the buffer.
    const Case cases[] = {{"abcdef", 4, "abc"}, {"abcdef", 1, ""},  {"abc", 4, "abc"},
                          {"abc", 10, "abc"},   {"", 3, ""},        {"abcdef", 7, "abcdef"}};
    for (const Case &c : cases) {
        char dst[16];
        // A filler other than zero makes both effects visible: bytes the copy must clear and bytes
        // it must not touch.
        std::memset(dst, 'Q', sizeof dst);
        EXPECT_EQ(Copy_String_Bounded(dst, c.src, c.n), dst);
        EXPECT_EQ(std::string(dst), c.out) << c.src << " " << c.n;
        // For "abc" with n = 10 this checks dst[3] to dst[9]; dst[10] must still be the filler.
        for (unsigned i = static_cast<unsigned>(c.out.size()); i < c.n; ++i)
            EXPECT_EQ(dst[i], '\0');           // the rest is zero-filled
        EXPECT_EQ(dst[c.n], 'Q');              // and nothing beyond n bytes is touched
    }
    char dst[4] = "xy";
    // With n = 0 there is no room even for a terminator, so nothing is written. A null source
    // leaves the target alone too, and a null target is handed back as null.
    Copy_String_Bounded(dst, "abc", 0);
    EXPECT_STREQ(dst, "xy");
    Copy_String_Bounded(dst, nullptr, 4);
    EXPECT_STREQ(dst, "xy");
    EXPECT_EQ(Copy_String_Bounded(nullptr, "abc", 4), nullptr);
}

TEST_F(UgraTest, TrimRightAndFprintfIfOpen)
{
    struct Case {
        const char *in;
        int result;
        const char *out;
    };
    // The result is 1 if something was cut, 0 if the text already ended in a visible character,
    // and -1 if it holds nothing but blanks or a newline. Blanks alone are cut to an empty string,
    // while a lone newline stays in the buffer although the result is -1.
    const Case cases[] = {{"ab  ", 1, "ab"}, {"ab \n", 1, "ab"}, {"   ", -1, ""},
                          {"", -1, ""},       {"\n", -1, "\n"},   {"a", 0, "a"}};
    for (const Case &c : cases) {
        char buf[16];
        // Trim_Right shortens the text in place, so each literal is first copied into a writable
        // buffer.
        std::strcpy(buf, c.in);
        EXPECT_EQ(Trim_Right(buf), c.result) << c.in;
        EXPECT_STREQ(buf, c.out) << c.in;
    }
    EXPECT_EQ(Trim_Right(nullptr), -1);

    EXPECT_EQ(Fprintf_if_Open(nullptr, "%d", 5), 0);
    FILE *f = std::tmpfile();
    // The result is the number of characters written, as with fprintf: " 12 x" and the newline
    // make 6.
    EXPECT_EQ(Fprintf_if_Open(f, " %d %s\n", 12, "x"), 6);
    std::fclose(f);
}

TEST_F(UgraTest, ConsoleLogAndTimers)
{
    testing::internal::CaptureStdout();
    EXPECT_EQ(Console_Log("%s %d\n", "Wert", 3), 7);
    Set_Console_Log(0);
    // Switched off, the log returns 0 and prints nothing; the captured text below must therefore
    // hold only the first line.
    EXPECT_EQ(Console_Log("nothing\n"), 0);
    Set_Console_Log(1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Wert 3\n");

    // Measurement off: timers do nothing.
    testing::internal::CaptureStdout();
    Start_Timer(3);
    Stop_Timer(3, "x");
    // Switching off what is already off must not print the closing message.
    Switch_Time_Measuring(0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    testing::internal::CaptureStdout();
    Switch_Time_Measuring(1);
    // The pinned clock counts milliseconds: from 1000 to 2500 is reported as 1.50 sec.
    WKEClock_Set_Fixed(1000);
    Start_Timer(3);
    Start_Timer(100);  // ignored
    WKEClock_Set_Fixed(2500);
    Stop_Timer(3, "Eigenwerte");
    Stop_Timer(100, "ignored");
    WKEClock_Set_Fixed(3000);
    // Stopping does not clear the start time, so this second stop measures from 1000 again: 3000 -
    // 1000 gives 2.00 sec. A null label drops the parentheses.
    Stop_Timer(3, nullptr);
    Switch_Time_Measuring(0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "\n>> Rechenzeitmessung aktiviert\n"
              ">> Rechenzeit  3:       1.50 sec (Eigenwerte)\n"
              ">> Rechenzeit  3:       2.00 sec\n"
              "\n>> Rechenzeitmessung deaktiviert\n");
}

// The bodies are empty because the stack test only needs two different addresses to tell the
// entries apart.
void callback_a() {}
void callback_b() {}

TEST_F(UgraTest, CallSometimesStack)
{
    // Popping an empty stack must leave the count at 0 and not drive it negative.
    Pop_CallSometimes();
    EXPECT_EQ(CallSometimes_Stack.count, 0);
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), nullptr);

    Push_CallSometimes(callback_a);
    Push_CallSometimes(callback_b);
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), &callback_b);
    // Stopping hides the current callback without removing it: the getter returns null while both
    // entries stay, and resuming brings the same top back.
    Stop_CallSometimes();
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), nullptr);
    EXPECT_EQ(CallSometimes_Stack.count, 2);
    Resume_CallSometimes();
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), &callback_b);
    Pop_CallSometimes();
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), &callback_a);
    Pop_CallSometimes();
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), nullptr);
    Pop_CallSometimes();
    EXPECT_EQ(CallSometimes_Stack.count, 0);
    Resume_CallSometimes();
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), nullptr);

    // Growth by ten entries, never shrunk.
    for (int i = 0; i < 25; ++i)
        Push_CallSometimes(i % 2 ? callback_a : callback_b);
    // The last push has i = 24, which is even, so callback_b is on top. 25 entries need three
    // blocks of ten, hence a capacity of 30.
    EXPECT_EQ(CallSometimes_Stack.count, 25);
    EXPECT_EQ(CallSometimes_Stack.capacity, 30);
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), &callback_b);
    // Clearing only empties the stack and keeps its memory; Ugra_Reset is what releases it.
    Clear_CallSometimes();
    EXPECT_EQ(CallSometimes_Stack.count, 0);
    EXPECT_EQ(CallSometimes_Stack.capacity, 30);
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), nullptr);
}

TEST_F(UgraTest, InterpolateUnsorted)
{
    // The points lie on y = 10x but out of order. 1.5 falls between 1 and 2 and gives 15; 4 and 0
    // lie outside and are extended along the nearest segment to 40 and 0.
    const double xs[] = {3, 1, 2};
    const double ys[] = {30, 10, 20};
    EXPECT_DOUBLE_EQ(Interpolate_Unsorted(3, xs, ys, 1.5), 15);
    EXPECT_DOUBLE_EQ(Interpolate_Unsorted(3, xs, ys, 4), 40);
    EXPECT_DOUBLE_EQ(Interpolate_Unsorted(3, xs, ys, 0), 0);
    EXPECT_DOUBLE_EQ(Interpolate_Unsorted(3, xs, ys, 3), 30);
    EXPECT_DOUBLE_EQ(Interpolate_Unsorted(3, xs, ys, 1), 10);
    // A single point gives its own value for any x, and an empty table gives 0.
    EXPECT_EQ(Interpolate_Unsorted(1, xs, ys, 7), 30);
    EXPECT_EQ(Interpolate_Unsorted(0, xs, ys, 7), 0);

    // Equal abscissae keep their table order: a step from 10 to 20 at x = 1.
    const double sx[] = {2, 1, 0, 1};
    const double sy[] = {30, 10, 0, 20};
    // Sorted, the points are (0,0), (1,10), (1,20), (2,30). Left of the step 0.5 gives 5, right of
    // it 1.5 gives 25; if the two middle points changed places, the results would be 10 and 20.
    EXPECT_DOUBLE_EQ(Interpolate_Unsorted(4, sx, sy, 0.5), 5);
    EXPECT_DOUBLE_EQ(Interpolate_Unsorted(4, sx, sy, 1.5), 25);

    const double vx[] = {1, 1};
    const double vy[] = {2, 3};
    // Two points above each other have no finite slope, so the result is a huge value with a sign
    // instead of a division by zero. With equal ordinates, as in ey below, the common value is
    // returned.
    EXPECT_EQ(Interpolate_Unsorted(2, vx, vy, 1), 1e100);
    EXPECT_EQ(Interpolate_Unsorted(2, vx, vy, -1), -1e100);
    const double ey[] = {2, 2};
    EXPECT_EQ(Interpolate_Unsorted(2, vx, ey, 5), 2);
}

TEST_F(UgraTest, BlocksAreCountedAndReleased)
{
    // Counting starts only now, after SetUp has released what earlier use left behind.
    Reset_Alloc_Count();
    const double xs[] = {3, 1, 2};
    const double ys[] = {30, 10, 20};
    Interpolate_Unsorted(3, xs, ys, 1.5);
    EXPECT_EQ(Get_Alloc_Count(), 0);  // the index array is released
    const int values[] = {1, 2, 3};
    Int_List_Text(3, values);
    // A second text must not add a second block, so callers cannot count on the text of an earlier
    // call once the next one is made.
    Int_List_Text(3, values);
    Push_CallSometimes(nullptr);
    EXPECT_EQ(Get_Alloc_Count(), 2);  // the list text and the callback stack stay
    Ugra_Reset();
    EXPECT_EQ(Get_Alloc_Count(), 0);
}

TEST_F(UgraTest, IntListText)
{
    struct Case {
        std::vector<int> values;
        std::string text;
    };
    // Neighbours rising by one form a run, even if there are only two of them, and the last value
    // always stands alone after "und". Thus 1, 2, 5, 7 becomes "1 bis 2, 5 und 7". Equal or
    // falling values form no run. In the INT_MIN, INT_MAX case, subtracting the two values would
    // overflow an int.
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 7}, "1 bis 5 und 7"},
        {{1, 2, 3}, "1 bis 2 und 3"},
        {{3, 4}, "3 und 4"},
        {{1, 2, 5, 7}, "1 bis 2, 5 und 7"},
        {{4}, "4"},
        {{1, 3, 4, 5}, "1, 3 bis 4 und 5"},
        {{1, 2, 3, 4}, "1 bis 3 und 4"},
        {{-2, -1, 0}, "-2 bis -1 und 0"},
        {{5, 5}, "5 und 5"},
        {{9, 8, 7}, "9, 8 und 7"},
        {{1, 5, 9, 13}, "1, 5, 9 und 13"},
        {{INT_MIN, INT_MAX}, "-2147483648 und 2147483647"},
    };
    for (const Case &c : cases)
        EXPECT_STREQ(Int_List_Text(static_cast<int>(c.values.size()), c.values.data()),
                     c.text.c_str());
    // A count of zero or less gives an empty text, and with zero the pointer may be null.
    EXPECT_STREQ(Int_List_Text(0, nullptr), "");
    const int one[] = {1};
    EXPECT_STREQ(Int_List_Text(-1, one), "");

    // A long list: every run of 10 written as "a bis b".
    std::vector<int> many;
    std::string expected;
    for (int r = 0; r < 200; ++r) {
        for (int k = 0; k < 10; ++k)
            many.push_back(r * 100 + k);
        // The last group is left out here because its final value is split off: 19900 to 19908
        // form the run and 19909 follows "und".
        if (r < 199)
            expected += std::to_string(r * 100) + " bis " + std::to_string(r * 100 + 9) + ", ";
    }
    expected += "19900 bis 19908 und 19909";  // the last value never joins a run
    EXPECT_EQ(Int_List_Text(static_cast<int>(many.size()), many.data()), expected);
}

// German number words written out by hand (Duden: "sechzehn"; "dreissig" as the reports spell
// it).
TEST_F(UgraTest, NumberWords)
{
    struct Case {
        unsigned n;
        const char *words;
    };
    // Umlauts are single bytes as in code page 850, \x81 for ü and \x94 for ö, so UTF-8 literals
    // would not match. The hex escapes end correctly only because the next letters, n and l, are
    // not hex digits. Numbers are spoken in groups of three digits: 12345 is 12 thousand and 345,
    // with the ones before the tens. The last case is the largest 32-bit value.
    const Case cases[] = {
        {0, "Null"},
        {1, "Eins"},
        {2, "Zwei"},
        {5, "F\x81nf"},
        {11, "Elf"},
        {12, "Zw\x94lf"},
        {15, "F\x81nfzehn"},
        {16, "Sechzehn"},
        {1016, "Eintausendsechzehn"},
        {316, "Dreihundertsechzehn"},
        {17, "Siebzehn"},
        {19, "Neunzehn"},
        {20, "Zwanzig"},
        {21, "Einundzwanzig"},
        {30, "Dreissig"},
        {55, "F\x81nfundf\x81nfzig"},
        {99, "Neunundneunzig"},
        {100, "Einhundert"},
        {101, "Einhunderteins"},
        {121, "Einhunderteinundzwanzig"},
        {200, "Zweihundert"},
        {1000, "Eintausend"},
        {1001, "Eintausendeins"},
        {2024, "Zweitausendvierundzwanzig"},
        {12345, "Zw\x94lftausenddreihundertf\x81nfundvierzig"},
        {100000, "Einhunderttausend"},
        {999999, "Neunhundertneunundneunzigtausendneunhundertneunundneunzig"},
        {1000000, "Einemillion"},
        {1000001, "Einemillioneins"},
        {2000000, "Zweimillionen"},
        {21000000, "Einundzwanzigmillionen"},
        {1000000000, "Einemilliarde"},
        {2000000000, "Zweimilliarden"},
        {4294967295u,
         "Viermilliardenzweihundertvierundneunzigmillionenneunhundertsiebenundsechzigtausend"
         "zweihundertf\x81nfundneunzig"},
    };
    for (const Case &c : cases)
        EXPECT_STREQ(Number_to_Words(c.n), c.words) << c.n;

    // The partial words are lower case. The second argument decides whether a final one reads
    // "eins" or "ein"; the "ein" before "und" does not depend on it.
    EXPECT_STREQ(Number_Words_100(21, 1), "einundzwanzig");
    EXPECT_STREQ(Number_Words_100(1, 0), "ein");
    EXPECT_STREQ(Number_Words_100(1, 1), "eins");
    // Values outside a word table give an error text instead of reading past the table. The tens
    // function ignores the ones, so 47 gives "vierzig".
    EXPECT_STREQ(Number_Word_Small(20, 0), "-Fehler-");
    EXPECT_STREQ(Number_Word_Small(0, 1), "-Fehler-");
    EXPECT_STREQ(Number_Word_Tens(19), "-Fehler-");
    EXPECT_STREQ(Number_Word_Tens(100), "-Fehler-");
    EXPECT_STREQ(Number_Word_Tens(47), "vierzig");
    EXPECT_STREQ(Number_Words_1000(301, 0), "dreihundertein");
    EXPECT_STREQ(Number_Words_Thousand(0), "");

    const char *counts[] = {"keiner", "einer", "zwei",  "drei", "vier",
                            "f\x81nf", "sechs", "sieben", "acht", "neun"};
    for (int i = 0; i < 10; ++i)
        EXPECT_STREQ(Count_Word(i), counts[i]);
    // Only 0 to 9 have words; other counts, negative ones included, are written as digits.
    EXPECT_STREQ(Count_Word(12), "12");
    EXPECT_STREQ(Count_Word(-1), "-1");
    EXPECT_STREQ(Count_Word(INT_MIN), "-2147483648");
}

TEST_F(UgraTest, VersionTexts)
{
    int first = -1, second = -1;
    char suffix[4] = {'x', 'x', 'x', 'x'};
    Parse_Version("Version 05.2024.beta1", &first, &second, suffix);
    EXPECT_EQ(first, 5);
    EXPECT_EQ(second, 2024);
    // Comparing four bytes shows that "beta1" is cut to three letters and that the terminator is
    // written over the last 'x'.
    EXPECT_EQ(std::string(suffix, 4), std::string("bet\0", 4));
    Parse_Version("05.2024", &first, &second, suffix);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    EXPECT_STREQ(suffix, "???");
    // Output pointers that are not needed may be null.
    Parse_Version(nullptr, &first, nullptr, nullptr);
    EXPECT_EQ(first, 0);

    struct Case {
        const char *a, *b;
        int sign;
    };
    // The second number, the year, outweighs the first: 05.2024 is newer than 11.2023. Text before
    // "Version" is ignored, and with equal numbers the suffix decides.
    const Case cases[] = {
        {"Version 05.2024", "Version 11.2023", 1},
        {"Version 11.2023", "Version 05.2024", -1},
        {"Version 05.2024", "Version 05.2024", 0},
        {"Version 05.2024", "Version 06.2024", -1},
        {"N7 Version 05.2024.abd", "Version 05.2024.abc", 1},
    };
    for (const Case &c : cases) {
        const int r = Compare_Versions(c.a, c.b);
        // Only the sign of the result is relied on, so it is reduced to -1, 0 or 1 first.
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " / " << c.b;
    }
}

// Gives each test its own temporary folder, which QTemporaryDir deletes when the fixture is
// destroyed. The file sits alone in a subfolder, so a listing reveals leftover working copies.
class ReplaceInFileTest : public UgraTest {
protected:
    std::string write(const std::string &content)
    {
        EXPECT_TRUE(QDir(dir.path()).mkpath("sub"));
        const std::string path = dir.path().toStdString() + "/sub/werte.txt";
        // Binary mode here and in read() keeps line ends as they are, so a changed "\r\n" would
        // show.
        FILE *f = std::fopen(path.c_str(), "wb");
        std::fwrite(content.data(), 1, content.size(), f);
        std::fclose(f);
        return path;
    }
    static std::string read(const std::string &path)
    {
        std::string s;
        FILE *f = std::fopen(path.c_str(), "rb");
        // A marker text keeps a missing file apart from an empty one.
        if (!f)
            return "<missing>";
        // An int is needed so that EOF differs from a byte of value 0xFF.
        int c;
        while ((c = std::fgetc(f)) != EOF)
            s += static_cast<char>(c);
        std::fclose(f);
        return s;
    }
    QStringList files_in_sub() const { return QDir(dir.path() + "/sub").entryList(QDir::Files); }
    QTemporaryDir dir;
};

TEST_F(ReplaceInFileTest, ReplacesInEveryLineBesideTheFile)
{
    const std::string path = write("Holz C24\r\nkein Treffer\r\nHolz Holz\r\n");
    // The result counts replacements, not lines: one in the first line and two in the third.
    EXPECT_EQ(Replace_Text_in_File(path.c_str(), "Holz", "BSH"), 3);
    EXPECT_EQ(read(path), "BSH C24\r\nkein Treffer\r\nBSH BSH\r\n");
    EXPECT_EQ(files_in_sub(), QStringList{"werte.txt"});  // no copy left behind
}

TEST_F(ReplaceInFileTest, ReplacementHoldingThePatternEnds)
{
    const std::string path = write("ab ab\nab\n");
    // The search has to go on behind the inserted text; searching it again would find "ab" inside
    // "xaby" without end.
    EXPECT_EQ(Replace_Text_in_File(path.c_str(), "ab", "xaby"), 3);
    EXPECT_EQ(read(path), "xaby xaby\nxaby\n");
}

TEST_F(ReplaceInFileTest, LongLinesAreReplacedWhole)
{
    std::string line, expected;
    for (int i = 0; i < 300; ++i) {
        line += "ab-";
        expected += "abc-";
    }
    // The first line is 900 characters long, so matches must not be lost where a reader splits it.
    // The final "end" has no newline, and none may be added.
    const std::string path = write(line + "\nend");
    EXPECT_EQ(Replace_Text_in_File(path.c_str(), "ab", "abc"), 300);
    EXPECT_EQ(read(path), expected + "\nend");
}

TEST_F(ReplaceInFileTest, FailuresLeaveTheFileUnchanged)
{
    const std::string path = write("eins zwei\n");
    // Set before the rewrite so that the check at the end can tell whether the mode was carried
    // over.
    chmod(path.c_str(), 0640);
    EXPECT_EQ(Replace_Text_in_File(path.c_str(), "drei", "vier"), 0);
    EXPECT_EQ(Replace_Text_in_File(path.c_str(), "", "vier"), 0);
    EXPECT_EQ(Replace_Text_in_File(path.c_str(), nullptr, "vier"), 0);
    EXPECT_EQ(read(path), "eins zwei\n");
    // A missing file counts as no replacement and must not be created by the attempt.
    EXPECT_EQ(Replace_Text_in_File((path + ".fehlt").c_str(), "eins", "x"), 0);
    EXPECT_EQ(read(path + ".fehlt"), "<missing>");
    EXPECT_EQ(files_in_sub(), QStringList{"werte.txt"});
    // The rewritten file keeps its permissions.
    EXPECT_EQ(Replace_Text_in_File(path.c_str(), "zwei", ""), 1);
    EXPECT_EQ(read(path), "eins \n");
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    // The mask removes the file type bits and leaves the permissions only.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(UgraTest, SectionProgramCheckedOnce)
{
    QTemporaryDir root;
    const char *old = std::getenv("EXEC");
    // The value is copied because setenv may invalidate the pointer from getenv; afterwards the
    // pointer only tells whether the variable was set.
    const std::string saved = old ? old : "";
    setenv("EXEC", root.path().toUtf8().constData(), 1);
    WKE_Env_Reset();

    EXPECT_EQ(Section_Program_Installed(), 0);
    ASSERT_TRUE(QDir(root.path()).mkpath("N7-SEKT"));
    QFile exe(root.path() + "/N7-SEKT/n7sekt");
    ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
    // An empty file without execute permission is enough: the lookup asks whether it exists, not
    // whether it can run.
    exe.close();
    EXPECT_EQ(Section_Program_Installed(), 0);  // the answer of the first call stays
    // Dropping the remembered answer makes the next call look again. That new answer then also
    // outlives the removal of the file.
    Ugra_Reset();
    EXPECT_EQ(Section_Program_Installed(), 1);
    exe.remove();
    EXPECT_EQ(Section_Program_Installed(), 1);

    if (old)
        setenv("EXEC", saved.c_str(), 1);
    else
        unsetenv("EXEC");
    WKE_Env_Reset();
}

}  // namespace
