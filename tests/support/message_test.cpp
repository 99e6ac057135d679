#include "support/message.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/message_sheet.h"
#include "support/memory.h"

namespace {

class MessageTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        Reset_Message_State();
        Reset_Alloc_State();
        Message_Sheet_Reset();
    }

    // Opens list 0 as the current list, as the list module does.
    static void OpenList()
    {
        MessageList[0].closed = 0;
        MessageList[0].count = 0;
        MessageList[0].capacity = 0;
        Current_MessageList = 0;
    }

    static std::vector<std::string> ListLines(int i = 0)
    {
        std::vector<std::string> lines;
        for (int k = 0; k < MessageList[i].count; ++k)
            lines.emplace_back(MessageList[i].lines[k]);
        return lines;
    }

    void StartCapture()
    {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
    }
    void StopCapture()
    {
        out = testing::internal::GetCapturedStdout();
        err = testing::internal::GetCapturedStderr();
    }
    std::string out;
    std::string err;
};

// Where one message with leading line codes ends up in every mode.
TEST_F(MessageTest, ModeTableRoutesEachMessageToOneDestination)
{
    struct Case {
        int mode;
        const char *stdout_text;
        const char *stderr_text;
        const char *stored;      // the line collected in the list, or null
        const char *drawn;       // the label drawn on the sheet, or null
    } const cases[] = {
        {0, "", "FEHLER: Datei fehlt!\n", nullptr, nullptr},
        {1, "FEHLER: Datei fehlt!\n", "", nullptr, nullptr},
        {2, "", "", "^b^2FEHLER: Datei fehlt!\n", nullptr},
        {3, "", "", nullptr, nullptr},
        {4, "", "", nullptr, "FEHLER: Datei fehlt!"},
        {-1, "", "FEHLER: Datei fehlt!\n", nullptr, nullptr},
        {5, "", "FEHLER: Datei fehlt!\n", nullptr, nullptr},
    };
    for (const Case &c : cases) {
        Reset();
        OpenList();
        Set_Message_Mode(c.mode);
        StartCapture();
        Put_Message("^b^2FEHLER: Datei %s!", "fehlt");
        StopCapture();
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(out, c.stdout_text);
        EXPECT_EQ(err, c.stderr_text);
        const std::vector<std::string> lines = ListLines();
        if (c.stored) {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0], c.stored);
        } else {
            EXPECT_TRUE(lines.empty());
        }
        const auto &sheet = Recorded_Message_Sheet();
        if (c.drawn) {
            ASSERT_EQ(sheet.size(), 1u);
            EXPECT_EQ(sheet[0].text, c.drawn);
        } else {
            EXPECT_TRUE(sheet.empty());
        }
        EXPECT_EQ(MessageMode, c.mode);
        EXPECT_EQ(Get_Alloc_Count(), lines.empty() ? 0 : 1);  // the working buffer is released
    }
}

TEST_F(MessageTest, DisabledMessagesHaveNoEffectInAnyMode)
{
    for (int mode : {0, 1, 2, 3, 4}) {
        Reset();
        OpenList();
        Set_Message_Mode(mode);
        Disable_Messages();
        StartCapture();
        Put_Message("Wert %d", 1);
        Put_Message_in_Mode(1, "Wert");
        Collect_Message("Wert");
        Put_Error("Wert");
        Put_Warning_in_Mode(1, "Wert");
        Put_Hint_in_Mode(-1, "Wert");
        StopCapture();
        EXPECT_EQ(out, "") << mode;
        EXPECT_EQ(err, "") << mode;
        EXPECT_EQ(MessageList[0].count, 0) << mode;
        EXPECT_EQ(MessageList[0].capacity, 0) << mode;
        EXPECT_TRUE(Recorded_Message_Sheet().empty()) << mode;
        EXPECT_EQ(MessageMode, mode);
    }
    Enable_Messages();
    Set_Message_Mode(1);
    StartCapture();
    Put_Message("wieder da");
    StopCapture();
    EXPECT_EQ(out, "wieder da\n");
}

TEST_F(MessageTest, EmptyFormatRoutesNothing)
{
    const char *empty = "";
    Set_Message_Mode(1);
    StartCapture();
    Put_Message("%s", "");  // an empty text is still a message: an empty line
    // The empty format is the case under test, not a text that should have been an argument.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-security"
    Put_Message(empty);
    Put_Message_in_Mode(1, empty);
    Collect_Message(empty);
#pragma GCC diagnostic pop
    StopCapture();
    EXPECT_EQ(out, "\n");
}

TEST_F(MessageTest, LineCodesAreRemovedForTheConsoleOnly)
{
    struct Case {
        const char *text;
        const char *printed;
    } const cases[] = {
        {"^bFEHLER: Datei fehlt!", "FEHLER: Datei fehlt!\n"},
        {"^p^2^bdrei Codes", "drei Codes\n"},
        {"^x unbekannt", " unbekannt\n"},
        {"kein ^b am Anfang", "kein ^b am Anfang\n"},
        {"^", "\n"},  // a lone caret: nothing behind the terminator is read
    };
    Set_Message_Mode(1);
    for (const Case &c : cases) {
        StartCapture();
        Put_Message("%s", c.text);
        StopCapture();
        EXPECT_EQ(out, c.printed) << c.text;
    }
}

TEST_F(MessageTest, TextsAreCutAt500Characters)
{
    const std::string long_text(600, 'a');
    Set_Message_Mode(1);
    StartCapture();
    Put_Message("%s", long_text.c_str());
    Put_Message_in_Mode(1, "%s", long_text.c_str());
    StopCapture();
    EXPECT_EQ(out, std::string(500, 'a') + "\n" + std::string(500, 'a') + "\n");

    // The class text is cut after composing: 10 characters of prefix, 490 of the caller's text.
    StartCapture();
    Put_Error("%s", long_text.c_str());
    StopCapture();
    EXPECT_EQ(out, "FEHLER: " + std::string(490, 'a') + "\n");
}

TEST_F(MessageTest, ListSlotHoldsTheLongestTextWithItsLineEnd)
{
    // A slot has 500 bytes for text, line end and terminator: at most 498 characters of text.
    OpenList();
    Set_Message_Mode(2);
    const std::string long_text(600, 'b');
    Put_Message("%s", long_text.c_str());
    ASSERT_EQ(MessageList[0].count, 1);
    EXPECT_EQ(std::string(MessageList[0].lines[0]), std::string(498, 'b') + "\n");
    // The same long message again is a repetition of the stored line.
    Put_Message("%s", long_text.c_str());
    EXPECT_EQ(MessageList[0].count, 1);
    Put_Message("%s", (std::string(498, 'b') + "c").c_str());
    EXPECT_EQ(MessageList[0].count, 1);  // differs only beyond what a slot keeps
}

TEST_F(MessageTest, ClassTextsWrapTheFormattedCallerText)
{
    OpenList();
    Set_Message_Mode(2);
    Put_Warning("Wert %d zu gross", 7);
    Put_Error("Datei %s fehlt", "a.inp");
    Put_Hint("Eingabe %s", "ge\x84ndert");
    Put_Hint("%s", "100% sicher");      // a per-cent sign in the text stays as it is
    Put_Error_in_Mode(-1, "Modus %d", 2);  // negative: the current mode
    Collect_Message("%s", "50%d Rabatt");
    EXPECT_EQ(ListLines(), (std::vector<std::string>{
                               "^bWARNUNG: Wert 7 zu gross!\n",
                               "^bFEHLER: Datei a.inp fehlt!\n",
                               "^bHINWEIS: Eingabe ge\x84ndert.\n",
                               "^bHINWEIS: 100% sicher.\n",
                               "^bFEHLER: Modus 2!\n",
                               "50%d Rabatt\n",
                           }));
}

TEST_F(MessageTest, WrappersWithAModeRouteThereAndRestoreTheMode)
{
    OpenList();
    Set_Message_Mode(2);
    StartCapture();
    Put_Error_in_Mode(1, "Wert %d", 1);
    Put_Warning_in_Mode(0, "Wert %d", 2);
    Put_Hint_in_Mode(3, "Wert %d", 3);
    Put_Message_in_Mode(1, "%s", "100%");
    StopCapture();
    EXPECT_EQ(out, "FEHLER: Wert 1!\n100%\n");
    EXPECT_EQ(err, "WARNUNG: Wert 2!\n");
    EXPECT_EQ(MessageMode, 2);
    EXPECT_EQ(MessageList[0].count, 0);

    Set_Message_Mode(1);
    Collect_Message("gesammelt %d", 5);
    EXPECT_EQ(MessageMode, 1);
    EXPECT_EQ(ListLines(), (std::vector<std::string>{"gesammelt 5\n"}));
}

TEST_F(MessageTest, CollectingDropsOnlyTextsAStoredLineHoldsWhole)
{
    OpenList();
    Set_Message_Mode(2);
    Put_Message("Wert zu gross");
    Put_Message("Wert zu gross");   // repetition
    Put_Message("Wert");            // only the beginning of a stored line: another message
    Put_Message("Wert zu gross!");  // longer than the stored text: kept
    Put_Message("ok");              // two characters are never checked
    Put_Message("ok");
    EXPECT_EQ(ListLines(), (std::vector<std::string>{
                               "Wert zu gross\n", "Wert\n", "Wert zu gross!\n", "ok\n", "ok\n"}));

    // Messages about layers 12 and 1 after one about layer 12's thickness are three messages.
    OpenList();
    Put_Message("Lage 12 zu d\x81nn");
    Put_Message("Lage 12");
    Put_Message("Lage 1");
    Put_Message("Lage 12 zu d\x81nn");
    EXPECT_EQ(ListLines(), (std::vector<std::string>{"Lage 12 zu d\x81nn\n", "Lage 12\n", "Lage 1\n"}));
}

TEST_F(MessageTest, ClosedOrInvalidCurrentListCollectsNothing)
{
    Set_Message_Mode(2);
    Put_Message("verloren");
    EXPECT_EQ(MessageList[0].count, 0);
    OpenList();
    Current_MessageList = 10;
    Put_Message("verloren");
    Current_MessageList = -1;
    Put_Message("verloren");
    Current_MessageList = 0;
    EXPECT_EQ(MessageList[0].count, 0);
}

TEST_F(MessageTest, EleventhLineGrowsTheListByTenSlots)
{
    OpenList();
    Set_Message_Mode(2);
    for (int i = 0; i < 10; ++i)
        Put_Message("Zeile %d", i);
    EXPECT_EQ(MessageList[0].capacity, 10);
    Put_Message("Zeile %d", 10);
    EXPECT_EQ(MessageList[0].count, 11);
    EXPECT_EQ(MessageList[0].capacity, 20);
    EXPECT_EQ(std::string(MessageList[0].lines[0]), "Zeile 0\n");
    EXPECT_EQ(std::string(MessageList[0].lines[10]), "Zeile 10\n");
    EXPECT_EQ(Get_Alloc_Count(), 1);  // one line block
}

TEST_F(MessageTest, SheetLinesFollowTheirLineCodes)
{
    Set_Message_Mode(4);
    Message_Sheet_Y = 99;
    Set_Message_Mode(4);  // selecting the mode puts the write position back
    EXPECT_EQ(Message_Sheet_X, 15);
    EXPECT_EQ(Message_Sheet_Y, 20);

    Put_Message("^b^2Fett und halb\n");  // one trailing line end is removed
    Put_Message("^pandere Schrift");
    Put_Message("schlicht");
    Put_Message("^b^b^p^qzweimal fett");
    const auto &sheet = Recorded_Message_Sheet();
    ASSERT_EQ(sheet.size(), 4u);
    struct Expected {
        const char *text;
        int y;
        int font;
    } const expected[] = {
        {"Fett und halb", 20, 4096 | 0x10000},
        {"andere Schrift", 28, 0},
        {"schlicht", 44, 4096},
        {"zweimal fett", 60, 0x10000},
    };
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(sheet[i].text, expected[i].text);
        EXPECT_EQ(sheet[i].x, 15);
        EXPECT_EQ(sheet[i].y, expected[i].y) << i;
        EXPECT_EQ(sheet[i].font_flags, expected[i].font) << i;
        EXPECT_FALSE(sheet[i].bold);
    }
    EXPECT_EQ(Message_Sheet_Y, 76);
}

TEST_F(MessageTest, InlineColourCodeDrawsInThatColourAndRestoresIt)
{
    Set_Message_Mode(4);
    Put_Message("%s", "Last \xCE" "C12 rot\xCE" "x danach");
    const auto &sheet = Recorded_Message_Sheet();
    ASSERT_EQ(sheet.size(), 3u);
    const int w = Recorded_Sheet_Char_Width;
    EXPECT_EQ(sheet[0].text, "Last ");
    EXPECT_EQ(sheet[0].x, 15);
    EXPECT_EQ(sheet[0].colour, Recorded_Sheet_Black);
    EXPECT_EQ(sheet[1].text, "rot");
    EXPECT_EQ(sheet[1].x, 15 + 5 * w);
    EXPECT_EQ(sheet[1].colour, 12);
    EXPECT_EQ(sheet[2].text, " danach");
    EXPECT_EQ(sheet[2].x, 15 + 8 * w);
    EXPECT_EQ(sheet[2].colour, Recorded_Sheet_Black);
    EXPECT_EQ(Message_Sheet().get_text_color(), Recorded_Sheet_Black);
}

TEST_F(MessageTest, InlineBoldAndUnknownCodes)
{
    const int w = Recorded_Sheet_Char_Width;
    struct Case {
        const char *text;
        std::vector<std::string> labels;
        std::vector<int> xs;
    } const cases[] = {
        // Bold segment at the end of the line: its closing code is not drawn.
        {"Wert \xCE" "BFett\xCE" "b", {"Wert ", "Fett"}, {0, 5 * w}},
        // Lower-case code letters count as well; bold widths carry 5 units of spacing.
        {"\xCE" "bA\xCE" "b und \xCE" "c3 B\xCE" "c.", {"A", " und ", "B", "."},
         {0, w + 5, 6 * w + 5, 7 * w + 5}},
        // An unknown code hides its segment.
        {"a\xCE" "Qverborgen\xCE" "qb", {"a", "b"}, {0, w}},
        // A segment without a closing code runs to the end of the line.
        {"x\xCE" "Boffen", {"x", "offen"}, {0, w}},
        // A trailing marker draws nothing.
        {"y\xCE", {"y"}, {0}},
        // A colour without text draws nothing.
        {"\xCE" "C5\xCE" "cz", {"z"}, {0}},
    };
    for (const Case &c : cases) {
        Message_Sheet_Reset();
        Draw_Message_Text(0, 0, c.text);
        const auto &sheet = Recorded_Message_Sheet();
        std::vector<std::string> labels;
        std::vector<int> xs;
        for (const auto &l : sheet) {
            labels.push_back(l.text);
            xs.push_back(l.x);
        }
        EXPECT_EQ(labels, c.labels) << c.text;
        EXPECT_EQ(xs, c.xs) << c.text;
    }
}

TEST_F(MessageTest, ConsoleSwitchTurnsSheetAndEnvironmentModesIntoConsoleForGood)
{
    Set_Message_Console(1);
    StartCapture();
    Put_Message("^berste");
    StopCapture();
    EXPECT_EQ(out, "erste\n");
    EXPECT_EQ(err, "");
    EXPECT_EQ(MessageMode, 1);

    Reset();
    Set_Message_Console(1);
    Set_Message_Mode(4);
    StartCapture();
    Put_Message("Blatt");
    StopCapture();
    EXPECT_EQ(out, "Blatt\n");
    EXPECT_TRUE(Recorded_Message_Sheet().empty());
    EXPECT_EQ(MessageMode, 1);

    // A routed mode 4 under the console switch prints and then restores the mode it found.
    Reset();
    Set_Message_Console(1);
    OpenList();
    Set_Message_Mode(2);
    StartCapture();
    Put_Message_in_Mode(4, "Hinweis");
    StopCapture();
    EXPECT_EQ(out, "Hinweis\n");
    EXPECT_EQ(MessageMode, 2);

    // Other modes are not touched by the switch.
    Put_Message("gesammelt");
    EXPECT_EQ(MessageList[0].count, 1);
    EXPECT_EQ(MessageMode, 2);
}

TEST_F(MessageTest, RoutingInModeFourKeepsTheSheetPositionOfTheCaller)
{
    Set_Message_Mode(4);
    Put_Message("eins");
    Put_Message("zwei");
    ASSERT_EQ(Message_Sheet_Y, 52);
    // A message routed in another mode while the sheet mode is current starts the sheet anew.
    Put_Message_in_Mode(3, "weg");
    EXPECT_EQ(MessageMode, 4);
    EXPECT_EQ(Message_Sheet_Y, 20);
    Set_Message_Mode(0);
    Put_Message_in_Mode(4, "drei");
    EXPECT_EQ(MessageMode, 0);
    ASSERT_EQ(Recorded_Message_Sheet().size(), 3u);
    EXPECT_EQ(Recorded_Message_Sheet()[2].y, 20);
}

TEST_F(MessageTest, ResetReleasesListsAndBuffers)
{
    OpenList();
    Set_Message_Mode(2);
    Put_Message("eins");
    Collect_Message("zwei");
    Put_Message_in_Mode(3, "drei");
    EXPECT_EQ(Get_Alloc_Count(), 3);  // line block and the two reusable buffers
    Reset_Message_State();
    EXPECT_EQ(Get_Alloc_Count(), 0);
    EXPECT_EQ(MessageList[0].closed, 1);
    EXPECT_EQ(MessageList[0].lines, nullptr);
    EXPECT_EQ(MessageMode, 0);
}

}  // namespace
