// What one word, one line and one unbroken text of an output list may cost on paper. A word of
// more than OLV_MAX_WORD_CHARS characters keeps that many, broken at the column so that they
// stand on the paper, and ends in the mark "…[gekürzt]"; a line of text ends in the mark after
// OLV_MAX_LINE_CHARS characters; a table line, a label of a drawing, the page header and a
// bookmark longer than OLV_MAX_WORD_CHARS keep their first OLV_CUT_KEEP_CHARS characters and the
// mark. Every cut is named in the warnings; texts within the bounds are set as before, whole.
//
// The expected counts are counted by hand from the lists built here: a word of n letters "A"
// keeps min(n, 2000) of them; the line "Wort Wort ..." (five characters a word with its blank)
// keeps 20000 / 5 = 4000 words; a cut table line keeps 96 characters.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

#include "oli_sample_report.h"
#include "platform/oli_table.h"
#include "platform/oli_view.h"
#include "platform/oliview/olv_layout.h"
#include "platform/oliview/olv_reader.h"
#include "platform/oliview/olv_text.h"

namespace {

const QString kMark = QString::fromUtf8("\xE2\x80\xA6[gek\xC3\xBCrzt]");
constexpr double kRightEdge = OLV_LEFT + OLV_TEXT_WIDTH;  // cm from the paper's left edge

std::string Para(const std::string &line)
{
    return "\n#SHOWPARA\n0x0\n7\n-1\n " + line + "\n#END_OF_TEXT\n0x0\n-1\n";
}

std::string Table(const std::string &body_line)
{
    return "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 2\n 8.000000 15.000000\n Nr   Bezeichnung\n" + body_line +
           "\n  2   kurz\n#END_OF_TEXT\n";
}

std::string Graphic_Text(const std::string &text)
{
    return "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n 2 1 1 \xAE" + text + "\xAF\n -1\n";
}

// Every text of the pages in their order, the headers and bookmark titles after them.
QString All_Text(const OlvLayout &l)
{
    QString s;
    for (const OlvPage &p : l.pages)
        for (const OlvItem &it : p.items)
            if (it.kind == OlvItem::Text)
                s += it.text;
    for (const OlvPage &p : l.pages)
        s += p.header;
    for (const OlvBookmark &b : l.bookmarks)
        s += b.title;
    return s;
}

int Cut_Warnings(const OlvLayout &l)
{
    int n = 0;
    for (const std::string &w : l.warnings)
        n += Olv_Decode(w).contains(QStringLiteral("gek\u00FCrzt"));
    return n;
}

OlvLayout Lay_Out(const std::string &bytes)
{
    return Olv_Layout(Olv_Read(bytes));
}

TEST(OliLongText, TextsBeyondTheBoundsAreCutWithTheMarkAndANote)
{
    const std::string word(1000000, 'A');
    std::string words;
    for (int i = 0; i < 200000; ++i)
        words += "Wort ";
    struct Case {
        const char *name;
        std::string list;
        QChar letter;      // the letter the text is made of
        int kept;          // how often it stands on the paper, counted by hand
    } cases[] = {
        {"one long word", Para(word), QLatin1Char('A'), OLV_MAX_WORD_CHARS},
        {"a long line of short words", Para(words), QLatin1Char('W'), 20000 / 5},
        {"a long word after short ones", Para("Wort Wort " + word + " Wort"), QLatin1Char('A'), OLV_MAX_WORD_CHARS},
        // The cell's line is " 1   " after the blank that opens every table line.
        {"a long table cell", Table("  1   " + word), QLatin1Char('A'), OLV_CUT_KEEP_CHARS - 5},
        {"a long plain table text", "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n " + word + "\n#END_OF_TEXT\n",
         QLatin1Char('A'), OLV_MAX_WORD_CHARS},

        {"a long drawing label", Graphic_Text(word), QLatin1Char('A'), OLV_CUT_KEEP_CHARS},
        {"a long bookmark", "#BOOKMARK\n 0\n " + word + "\n" + Para("Text"), QLatin1Char('A'), OLV_CUT_KEEP_CHARS},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const OlvLayout l = Lay_Out(c.list);
        const QString text = All_Text(l);
        EXPECT_EQ(text.count(kMark), 1);
        EXPECT_EQ(text.count(c.letter), c.kept);
        EXPECT_EQ(Cut_Warnings(l), 1);
        // The words after a cut word are set.
        if (std::string(c.name) == "a long word after short ones") {
            EXPECT_EQ(text.count(QStringLiteral("Wort")), 3);
        }
    }
}

TEST(OliLongText, TextsWithinTheBoundsAreSetWhole)
{
    const std::string word(OLV_MAX_WORD_CHARS, 'A');
    // OLV_MAX_LINE_CHARS characters: 1999 words of 9 letters and a blank, a tab, a last word.
    std::string line;
    for (int i = 0; i < 1999; ++i)
        line += "Deckenbau ";
    line += "\xCEtDeckenbau";
    struct Case {
        const char *name;
        std::string list;
        int letters;  // letters of the list, counted by hand
    } cases[] = {
        {"a word at the bound", Para(word + " Ende"), OLV_MAX_WORD_CHARS + 4},
        {"a line at the bound", Para(line), 2000 * 9},
        // " 1   " and the letters: the 106 characters of the text area's width; the other lines
        // hold "Nr", "Bezeichnung", "2" and "kurz".
        {"a table line as wide as the text area", Table("  1   " + std::string(106 - 5, 'A')),
         1 + (106 - 5) + 2 + 11 + 1 + 4},
        {"a drawing label at the bound", Graphic_Text(word), OLV_MAX_WORD_CHARS},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const OlvLayout l = Lay_Out(c.list);
        const QString text = All_Text(l);
        EXPECT_EQ(text.count(kMark), 0);
        EXPECT_EQ(Cut_Warnings(l), 0);
        int letters = 0;
        for (QChar ch : text)
            letters += ch.isLetterOrNumber();
        EXPECT_EQ(letters, c.letters);
    }
    // One character more is cut: the bound holds from one side to the other.
    const OlvLayout over = Lay_Out(Para(word + "A"));
    EXPECT_EQ(All_Text(over).count(kMark), 1);
    EXPECT_EQ(All_Text(over).count(QLatin1Char('A')), OLV_MAX_WORD_CHARS);
    const OlvLayout longer = Lay_Out(Para(line + "X"));
    EXPECT_EQ(All_Text(longer).count(kMark), 1);
    EXPECT_EQ(All_Text(longer).count(QLatin1Char('X')), 0);
}

// The mark ends within the text area: the cut word is broken at the column, a cut table line
// keeps 96 of the 106 characters of the text area's width, the header what fits it with the mark
// (its letters "W" are the widest of the font).
TEST(OliLongText, TheCutTextAndItsMarkStandOnThePaper)
{
    const std::string word(50000, 'W');
    for (const std::string &list : {Para(word), Table("  1   " + word)}) {
        const OlvLayout l = Lay_Out(list);
        bool mark_seen = false;
        for (const OlvPage &p : l.pages)
            for (const OlvItem &it : p.items) {
                if (it.kind != OlvItem::Text)
                    continue;
                const QRectF box = Olv_Text_Box(it);
                EXPECT_LE(box.right(), kRightEdge + 1e-3) << it.text.left(20).toStdString();
                mark_seen = mark_seen || it.text.contains(kMark);
            }
        EXPECT_TRUE(mark_seen);
    }
    const OlvLayout l = Lay_Out("#CONTENTS\n POS. 1: " + word + "\n" + Para("Text"));
    ASSERT_EQ(l.pages.size(), 1u);
    const QString header = l.pages[0].header;
    EXPECT_TRUE(header.startsWith(QStringLiteral("POS. 1: WWW")));
    EXPECT_TRUE(header.endsWith(kMark));
    EXPECT_LE(Olv_Text_Width(header, false, false, 0.3), OLV_TEXT_WIDTH);
    EXPECT_EQ(Cut_Warnings(l), 1);
}

// A table line wider than the text area (106 characters of the table font across 17 cm) is cut
// like any other text that does not fit: it keeps what fits with the mark, the mark ends at the
// right edge of the text area, and the warning names it; oli2pdf's last line counts the warning.
// The counts are by hand: 106 - 10 characters of the mark = 96 kept, " 1   " among them; beside a
// left margin of 8.5 cm (#SETMARGINS) (17 - 8.5) / (17 / 106) = 53 characters fit, 43 kept.
TEST(OliLongText, ATableLineWiderThanTheTextAreaIsCutWithTheMark)
{
    const std::string wide = "  1   " + std::string(125 - 5, 'X');
    struct Case {
        const char *name;
        std::string list;
        int kept;  // letters "X" on the paper
    } cases[] = {
        {"125 characters", Table(wide), 96 - 5},
        {"107 characters", Table("  1   " + std::string(107 - 5, 'X')), 96 - 5},
        {"beside a margin", "#SETMARGINS\n257 8.5 0\n" + Table(wide), 43 - 5},
        {"blanks beyond the edge", Table("  1   " + std::string(50, 'X') + std::string(100, ' ')), 50},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const OlvLayout l = Lay_Out(c.list);
        const QString text = All_Text(l);
        const bool cut = c.kept != 50;
        EXPECT_EQ(text.count(QLatin1Char('X')), c.kept);
        EXPECT_EQ(text.count(kMark), cut ? 1 : 0);
        EXPECT_EQ(Cut_Warnings(l), cut ? 1 : 0);
        for (const OlvPage &p : l.pages)
            for (const OlvItem &it : p.items) {
                if (it.kind == OlvItem::Text) {
                    EXPECT_LE(Olv_Text_Box(it).right(), kRightEdge + 1e-3) << it.text.toStdString();
                }
            }
    }

    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("breit.oli"));
    {
        FILE *f = std::fopen(in.toLocal8Bit().constData(), "wb");
        ASSERT_NE(f, nullptr);
        const std::string list = Table(wide);
        std::fwrite(list.data(), 1, list.size(), f);
        std::fclose(f);
    }
    std::string report;
    ASSERT_EQ(OLI_Render_Pdf(in.toLocal8Bit().constData(), dir.filePath(QStringLiteral("breit.pdf")).toLocal8Bit().constData(),
                             &report),
              0);
    const QString r = QString::fromStdString(report);
    EXPECT_NE(r.indexOf(QStringLiteral("Tabellenzeile von 125 Zeichen nach 96 Zeichen gek\u00FCrzt")), -1) << report;
    EXPECT_NE(r.indexOf(QStringLiteral("0 unbekannte Angaben, 1 Hinweis\n")), -1) << report;
}

// The PDF's text layer reads a raised "-3" after "10" as the exponent it is, "10⁻³", in a
// paragraph and in a table; never as "10-3", which a reader takes for a difference.
TEST(OliLongText, ASignedExponentReadsAsSuchInThePdf)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext not installed";
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("hoch.oli")), out = dir.filePath(QStringLiteral("hoch.pdf"));
    {
        FILE *f = std::fopen(in.toLocal8Bit().constData(), "wb");
        ASSERT_NE(f, nullptr);
        const std::string list = Para("k = 2.5 * 10\xCE/-3\xCEr m") + Table("  1   w = 4 * 10\xCE/-3\xCEr m");
        std::fwrite(list.data(), 1, list.size(), f);
        std::fclose(f);
    }
    std::string report;
    ASSERT_EQ(OLI_Render_Pdf(in.toLocal8Bit().constData(), out.toLocal8Bit().constData(), &report), 0) << report;
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {out, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_EQ(text.count(QString::fromUtf8("10\xE2\x81\xBB\xC2\xB3")), 2) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("10-3")), 0) << text.toStdString();
}

// The table sheet of a message list shows a cell of a million characters as its first 2000
// and the mark; a cell at the bound whole.
TEST(OliLongText, TheTableSheetCutsALongCell)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("meldungen.oli")).toStdString();
    FILE *f = std::fopen(path.c_str(), "w+");
    ASSERT_NE(f, nullptr);
    const std::string list = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n " + std::string(1000000, 'A') + "\n " +
                             std::string(OLV_MAX_WORD_CHARS, 'B') + "\n#END_OF_TEXT\n";
    std::fputs(list.c_str(), f);
    std::rewind(f);
    OLI_Table *t = readOLITableFromFILE(f);
    std::fclose(f);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(OLI_Table_Rows(t), 2);
    const QString cut = QString::fromUtf8(OLI_Table_Cell(t, 0, 0));
    EXPECT_EQ(cut.count(QLatin1Char('A')), OLV_MAX_WORD_CHARS);
    EXPECT_TRUE(cut.endsWith(kMark));
    EXPECT_EQ(QString::fromUtf8(OLI_Table_Cell(t, 1, 0)), QString(OLV_MAX_WORD_CHARS, QLatin1Char('B')));
    QDialog *dlg = OLI_Table_Dialog("Meldungen", t, nullptr);
    auto *table = dlg->findChild<QTableWidget *>();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->item(0, 0)->text().endsWith(kMark));
    delete dlg;
    deleteOLITable(t);
}

TEST(OliLongText, ABraceCommandWithManyBlanksIsReadOnce)
{
    // The colour command's numbers stand between long runs of blanks; a command without numbers
    // sets no colour.
    const std::string blanks(200000, ' ');
    OlvMarkupState st;
    OlvLine line = Olv_Parse_Markup("\xCE{C" + blanks + "1" + blanks + "10 20" + blanks + "30}rot", st);
    ASSERT_EQ(line.runs.size(), 1u);
    EXPECT_TRUE(line.runs[0].has_colour);
    EXPECT_EQ(line.runs[0].colour, QColor(10, 20, 30));
    OlvMarkupState none;
    line = Olv_Parse_Markup("\xCE{C" + blanks + "x}frei", none);
    ASSERT_EQ(line.runs.size(), 1u);
    EXPECT_FALSE(line.runs[0].has_colour);
}

TEST(OliLongText, AWrittenReportIsNeverCut)
{
    QTemporaryDir dir;
    olvtest::Reset_Writers();
    const std::string path = dir.filePath(QStringLiteral("report.oli")).toStdString();
    FILE *f = WKEOpenTextFile(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    olvtest::Write_Report(f, dir.path().toUtf8().constData(), 3);
    std::fclose(f);
    olvtest::Reset_Writers();
    OlvDocument doc;
    ASSERT_TRUE(Olv_Read_File(path.c_str(), doc));
    const OlvLayout l = Olv_Layout(doc);
    EXPECT_EQ(All_Text(l).count(kMark), 0);
    EXPECT_EQ(Cut_Warnings(l), 0);
}

TEST(OliLongText, ThePdfAndThePreviewShowTheMarkAndTheNote)
{
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("lang.oli"));
    {
        FILE *f = std::fopen(in.toLocal8Bit().constData(), "wb");
        ASSERT_NE(f, nullptr);
        const std::string list = Para(std::string(1000000, 'A'));
        std::fwrite(list.data(), 1, list.size(), f);
        std::fclose(f);
    }
    const QString out = dir.filePath(QStringLiteral("lang.pdf"));
    std::string report;
    ASSERT_EQ(OLI_Render_Pdf(in.toLocal8Bit().constData(), out.toLocal8Bit().constData(), &report), 0);
    EXPECT_NE(QString::fromStdString(report).indexOf(QStringLiteral("gek\u00FCrzt")), -1) << report;
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {out, QStringLiteral("-")});
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_EQ(text.count(kMark), 1);
        EXPECT_EQ(text.count(QLatin1Char('A')), OLV_MAX_WORD_CHARS);
    }
    QDialog *dlg = OLI_Create_Viewer("DECK", in.toLocal8Bit().constData());
    ASSERT_NE(dlg, nullptr);
    bool noted = false;
    for (QLabel *label : dlg->findChildren<QLabel *>())
        noted = noted || label->toolTip().contains(QStringLiteral("gek\u00FCrzt"));
    EXPECT_TRUE(noted);
    QWidget *page = dlg->findChild<QWidget *>(QStringLiteral("pageview"));
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->grab().isNull());
    delete dlg;
}

}  // namespace
