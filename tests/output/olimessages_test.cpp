// Message lists: the table file as written, its copy into an output list, the sheet that shows it
// to the user, and the block that states that a verification cannot be carried out.
//
// Bytes of code page 850 (IBM code page 850 table): 0x81 "ü", 0x84 "ä", 0xCE the markup byte of
// the output list.

#include "output/olimessages.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

#include "output/olistart.h"
#include "platform/oli_table.h"
#include "platform/oli_view.h"
#include "platform/wke_screen.h"
#include "platform/wke_textfile.h"
#include "support/basefile.h"
#include "screenshot_util.h"

namespace olimessages_test {

namespace {

std::string Bytes_of(FILE *file)
{
    std::fflush(file);
    const long at = std::ftell(file);
    std::rewind(file);
    std::string bytes;
    int c;
    while ((c = std::fgetc(file)) != EOF)
        bytes += static_cast<char>(c);
    std::fseek(file, at, SEEK_SET);
    return bytes;
}

std::string File_Bytes(const std::string &path)
{
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll().toStdString();
}

class MessageList : public ::testing::Test {
protected:
    QTemporaryDir dir;
    OLI_Table_Colours saved{};
    void SetUp() override
    {
        Oli_Messages_Reset();
        getOLITableColours(&saved);
        Set_Base_Path((dir.path() + "/").toLocal8Bit().constData());
    }
    void TearDown() override
    {
        setOLITableColours(&saved);
        Set_Base_Path("");
        Set_Output_List_Name("");
        Oli_Messages_Reset();
    }
    std::string Path(const char *name) { return (dir.path() + "/" + name).toStdString(); }
};

TEST_F(MessageList, WrittenRelativeToTheBasePath)
{
    FILE *list = Create_Message_List("FEHLER.TMP");
    ASSERT_NE(list, nullptr);
    // The value comes back, so that a caller reports and returns in one statement; a '%' in a
    // message is text, never a format.
    EXPECT_EQ(Add_Message_Line(list, 7, "Feld 3: Wert \x84ndern"), 7);
    EXPECT_EQ(Add_Message_Line(list, -1, "100 %s %n gelesen"), -1);
    EXPECT_EQ(Add_Message_Line(list, 0, nullptr), 0);
    EXPECT_EQ(Add_Message_Line(nullptr, 5, "x"), 5);
    EXPECT_EQ(Bytes_of(list), "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Feld 3: Wert \x84ndern\n"
                              " 100 %s %n gelesen\n \n");
    std::fclose(list);
    EXPECT_EQ(Create_Message_List("kein/ordner/F.TMP"), nullptr);
    EXPECT_EQ(Create_Message_List(nullptr), nullptr);
}

TEST_F(MessageList, CopiedIntoAnOutputList)
{
    FILE *list = Create_Message_List("FEHLER.TMP");
    ASSERT_NE(list, nullptr);
    Add_Message_Line(list, 0, "Erste Meldung");
    // A line longer than the copy's buffer goes over whole.
    const std::string long_line(450, 'x');
    Add_Message_Line(list, 0, long_line.c_str());
    std::fputs(" aus einer CR-LF-Datei\r\n", list);
    // 198 characters and CR LF: the copy's buffer of 200 ends between CR and LF.
    const std::string split(" " + std::string(197, 'y'));
    std::fputs((split + "\r\n").c_str(), list);
    FILE *out = WKEOpenTextFile(Path("LISTE.oli").c_str(), "w");
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(Copy_Message_List(out, list), 0);
    // The list stays usable: a line added after the copy lands at its end.
    Add_Message_Line(list, 0, "danach");
    std::fclose(out);
    EXPECT_EQ(File_Bytes(Path("LISTE.oli")),
              "#SHOWTABLE\r\n0 0 0\r\n0 0 -1 -1\r\n Erste Meldung\r\n " + long_line +
                  "\r\n aus einer CR-LF-Datei\r\n" + split + "\r\n#END_OF_TEXT\r\n");
    EXPECT_NE(Bytes_of(list).find(split + "\r\n danach\n"), std::string::npos);
    EXPECT_EQ(Copy_Message_List(nullptr, list), 1);
    EXPECT_EQ(Copy_Message_List(list, nullptr), 1);
    std::fclose(list);
}

// The block written into an open output list, byte for byte: the bold statement and its end,
// then with a message list its lines and a second end.
TEST_F(MessageList, NotVerifiableBlock)
{
    const std::string statement =
        " \xCE" "bDer Nachweis kann nicht gef\x81hrt werden ==>\xCE" "r\n#END_OF_TEXT\n";
    FILE *out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(Write_Not_Verifiable_Block(out, nullptr), 0);
    EXPECT_EQ(Bytes_of(out), statement);
    std::fclose(out);

    FILE *list = Create_Message_List("FEHLER.TMP");
    ASSERT_NE(list, nullptr);
    Add_Message_Line(list, 0, "Spannweite fehlt");
    out = std::tmpfile();
    EXPECT_EQ(Write_Not_Verifiable_Block(out, list), 0);
    EXPECT_EQ(Bytes_of(out), statement + "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Spannweite fehlt\n"
                                         "#END_OF_TEXT\n");
    std::fclose(out);
    std::fclose(list);
    EXPECT_EQ(Write_Not_Verifiable_Block(nullptr, nullptr), 1);
}

// The colours are set once per process: the two row backgrounds become RGB (240, 240, 240) and
// the button face the button colour, light grey (192, 192, 192) of the sixteen-colour system
// palette; a later call changes nothing and answers 1.
TEST_F(MessageList, TableColoursOncePerProcess)
{
    EXPECT_EQ(OliTable_SetColours(), 1);
    OLI_Table_Colours c{};
    ASSERT_EQ(getOLITableColours(&c), 1);
    EXPECT_EQ(c.colour[0], 0xF0F0F0);
    EXPECT_EQ(c.colour[1], 0xF0F0F0);
    EXPECT_EQ(c.colour[4], 0xC0C0C0);
    EXPECT_EQ(c.colour[2], saved.colour[2]);
    EXPECT_EQ(c.colour[3], saved.colour[3]);
    EXPECT_EQ(c.colour[5], saved.colour[5]);
    OLI_Table_Colours other = saved;
    setOLITableColours(&other);
    EXPECT_EQ(OliTable_SetColours(), 1);
    getOLITableColours(&c);
    EXPECT_EQ(c.colour[1], saved.colour[1]);
}

// What the user sees: the sheet "Fehlermeldungen" with one row per message. The scripted user
// reads it and closes it; lines added afterwards are shown the next time.
struct SeenSheet {
    QString title;
    QStringList rows;
    int width = 0, height = 0;
    std::string png;  // the picture's name, empty for none
};

void Close_Sheet_When_Shown(SeenSheet *seen)
{
    QTimer::singleShot(20, [seen] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            Close_Sheet_When_Shown(seen);
            return;
        }
        seen->title = dialog->windowTitle();
        seen->rows.clear();
        if (auto *table = dialog->findChild<QTableWidget *>())
            for (int r = 0; r < table->rowCount(); ++r)
                seen->rows << (table->item(r, 0) ? table->item(r, 0)->text() : QString());
        seen->width = dialog->width();
        seen->height = dialog->height();
        if (!seen->png.empty())
            screenshots::Keep_Picture(dialog->grab().toImage(), seen->png);
        dialog->reject();
    });
}

TEST_F(MessageList, ShownAsATableSheet)
{
    FILE *list = Create_Message_List("FEHLER.TMP");
    ASSERT_NE(list, nullptr);
    Add_Message_Line(list, 0, "Feld 1: Spannweite 0 m");
    Add_Message_Line(list, 0, "Feld 2: Wert \x84ndern (100 %)");
    SeenSheet seen;
    seen.png = "message_list_sheet.png";
    Close_Sheet_When_Shown(&seen);
    Show_Message_List(list);
    EXPECT_EQ(seen.title, QStringLiteral("Fehlermeldungen"));
    EXPECT_EQ(seen.rows, (QStringList{QStringLiteral("Feld 1: Spannweite 0 m"),
                                      QStringLiteral("Feld 2: Wert ändern (100 %)")}));
    EXPECT_GT(seen.width, 0);
    // Showing set the colours of the sheet; the list stays as it was, open for more lines.
    EXPECT_EQ(Bytes_of(list), "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Feld 1: Spannweite 0 m\n"
                              " Feld 2: Wert \x84ndern (100 %)\n");
    OLI_Table_Colours c{};
    getOLITableColours(&c);
    EXPECT_EQ(c.colour[0], 0xF0F0F0);

    // A line added after the showing is shown the next time, after the earlier ones (a short one:
    // it must not leave part of an old end mark behind).
    Add_Message_Line(list, 0, "x");
    Close_Sheet_When_Shown(&seen);
    Show_Message_List(list);
    EXPECT_EQ(seen.rows, (QStringList{QStringLiteral("Feld 1: Spannweite 0 m"),
                                      QStringLiteral("Feld 2: Wert ändern (100 %)"),
                                      QStringLiteral("x")}));
    FILE *out = std::tmpfile();
    Copy_Message_List(out, list);
    EXPECT_EQ(Bytes_of(out), "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Feld 1: Spannweite 0 m\n"
                             " Feld 2: Wert \x84ndern (100 %)\n x\n#END_OF_TEXT\n");
    std::fclose(out);
    std::fclose(list);
    Show_Message_List(nullptr);
}

// Ten thousand messages: written, copied and read back as ten thousand rows.
TEST_F(MessageList, TenThousandMessages)
{
    FILE *list = Create_Message_List("VIELE.TMP");
    ASSERT_NE(list, nullptr);
    char text[32];
    for (int i = 0; i < 10000; ++i) {
        std::snprintf(text, sizeof text, "Meldung %d", i);
        Add_Message_Line(list, i, text);
    }
    FILE *out = std::tmpfile();
    ASSERT_EQ(Copy_Message_List(out, list), 0);
    std::rewind(out);
    OLI_Table *table = readOLITableFromFILE(out);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(OLI_Table_Rows(table), 10000);
    EXPECT_STREQ(OLI_Table_Cell(table, 9999, 0), "Meldung 9999");
    deleteOLITable(table);
    std::fclose(out);
    std::fclose(list);
}

// A line end in a position's number or name would end the contents entry and could start a
// keyword line of its own: it is written as a blank. A list name longer than a name may be is
// refused, never cut into the name of another file.
TEST_F(MessageList, ContentsEntryStaysOneLineAndLongListNamesAreRefused)
{
    Set_Output_List_Name("NACHWEIS.OLI");
    FILE *out = Open_Output_List("1\n#NEWPAGE", "Decke\r\n#SETLAYOUT\n 1", 1);
    ASSERT_NE(out, nullptr);
    std::fclose(out);
    EXPECT_EQ(File_Bytes(Path("NACHWEIS.OLI")),
              "#SETFLAGS\r\n 896\r\n\r\n#SETLAYOUT\r\n 4115\r\n#CONTENTS\r\n"
              " POS. 1 #NEWPAGE: Decke  #SETLAYOUT  1\r\n");
    const std::string too_long = std::string(300, 'N') + ".OLI";
    Set_Output_List_Name(too_long.c_str());
    EXPECT_STREQ(Get_Output_List_Name(), "");
    EXPECT_EQ(Open_Output_List("1", "Decke", 0), nullptr);
}

// A new list with its contents entry, and the statement with its messages: rendered by the
// viewer's PDF export, the page shows the position header and the messages.
TEST_F(MessageList, OutputListRenderedToPdf)
{
    EXPECT_EQ(Open_Output_List("12", "Decke", 0), nullptr);  // no list name yet
    Set_Output_List_Name("NACHWEIS.OLI");
    FILE *out = Open_Output_List("12a", "Decke \x81" "ber EG", 0);
    ASSERT_NE(out, nullptr);
    std::fputs("#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n", out);
    FILE *list = Create_Message_List("FEHLER.TMP");
    ASSERT_NE(list, nullptr);
    Add_Message_Line(list, 0, "Feld 1: Spannweite 0 m");
    Add_Message_Line(list, 0, "Feld 2: Deckengewicht fehlt");
    EXPECT_EQ(Write_Not_Verifiable_Block(out, list), 0);
    std::fclose(list);
    std::fclose(out);
    const std::string oli = Path("NACHWEIS.OLI");
    const std::string head = "#NEWPAGE\r\n#SETFLAGS\r\n 896\r\n\r\n#SETLAYOUT\r\n 4115\r\n"
                             "#CONTENTS\r\n POS. 12a: Decke \x81" "ber EG\r\n#SHOWTABLE\r\n";
    EXPECT_EQ(File_Bytes(oli).substr(0, head.size()), head);
    Set_Output_List_Name("NACHWEIS2.OLI");
    FILE *same_page = Open_Output_List(nullptr, nullptr, 1);
    ASSERT_NE(same_page, nullptr);
    std::fclose(same_page);
    EXPECT_EQ(File_Bytes(Path("NACHWEIS2.OLI")),
              "#SETFLAGS\r\n 896\r\n\r\n#SETLAYOUT\r\n 4115\r\n#CONTENTS\r\n POS. : \r\n");
    QFile::copy(QString::fromStdString(oli), QStringLiteral(DECK61_BINARY_DIR "/not_verifiable.oli"));
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler-utils not installed";
    const std::string pdf = Path("NACHWEIS.pdf");
    std::string report;
    ASSERT_EQ(OLI_Render_Pdf(oli.c_str(), pdf.c_str(), &report), 0) << report;
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QString::fromStdString(pdf), QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("POS. 12a: Decke über EG"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Der Nachweis kann nicht geführt werden ==>")));
    EXPECT_TRUE(text.contains(QStringLiteral("Feld 2: Deckengewicht fehlt")));
}

}  // namespace
}  // namespace olimessages_test
