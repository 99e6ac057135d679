// A block that follows a move up (a negative relative move or a restored position) is never laid
// over text already on its page: it goes down just far enough, keeping its own inner layout.
// Frames and lines are no obstacle, and a block that lands in free space keeps its place.
//
// Hand values below use the layout's calibration: a table character is 17 cm / 106 wide in
// DejaVu Sans Mono (advance 0.6021 em), so the table em is 0.26636 cm; table rows are 0.38 cm
// apart with the baseline 0.76 of a row below its top; a table is followed by a 0.4 cm gap; the
// normal caption style sets 106 characters of 0.56 em in 17 cm (em 0.28639 cm). Text boxes
// reach from the ascent to the descent of the DejaVu fonts, 1901 and 483 of 2048 font units
// (the fonts' hhea table); Qt rounds them to whole pixels of its 1000 px measuring size, so
// hand values hold to 1e-3 cm.

#include <QFile>
#include <QTemporaryDir>
#include <QString>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "oli_sample_report.h"
#include "output/olinotes.h"
#include "platform/oliview/olv_layout.h"
#include "platform/oliview/olv_reader.h"
#include "platform/oliview/olv_text.h"

namespace text_clearance_test {

namespace {

constexpr double kTableEm = 17.0 / 106 / 0.6021;
constexpr double kCaptionEm = 17.0 / (106 * 0.56);
constexpr double kAscent = 1901.0 / 2048, kDescent = 483.0 / 2048;
constexpr double kRow = 0.38, kBase = 0.38 * 0.76, kGap = 0.4;
constexpr double kFont = 1e-3;  // the fonts' rounding, cm

struct Placed {
    const OlvItem *item = nullptr;
    int page = -1;
    QRectF box;
};

// The first text item whose text, without its blanks, is the given one.
Placed Find(const OlvLayout &l, const char *text)
{
    for (size_t p = 0; p < l.pages.size(); ++p)
        for (const OlvItem &it : l.pages[p].items)
            if (it.kind == OlvItem::Text && it.text.trimmed() == QString::fromUtf8(text))
                return {&it, int(p), Olv_Text_Box(it)};
    return {};
}

bool Overlap(const QRectF &a, const QRectF &b)
{
    const double eps = 1e-6;
    return a.left() < b.right() - eps && a.right() > b.left() + eps && a.top() < b.bottom() - eps &&
           a.bottom() > b.top() + eps;
}

OlvLayout Lay_Out(const std::string &bytes)
{
    OlvDocument doc = Olv_Read(bytes);
    EXPECT_EQ(doc.unknown, 0);
    return Olv_Layout(doc);
}

// A table of rows without header and tab stops; the reader drops each row's leading blank.
std::string Table(const std::vector<const char *> &rows)
{
    std::string s = "#SHOWTABLE\n0 0 0\n0 0 -1 -1 0\n";
    for (const char *r : rows)
        s += std::string(" ") + r + "\n";
    return s + "#END_OF_TEXT\n";
}

const std::string kLeftColumn =
    "#STOREYPOS\n 4\n" + Table({"links 1", "links 2", "links 3", "links 4", "links 5", "links 6"});
const std::string kRightColumn = "#RESTOREYPOS\n 4\n#SETMARGINS\n1 11.000000 0.000000\n" +
                                 Table({"rechts 1", "rechts 2", "rechts 3"}) +
                                 "#SETMARGINS\n1 0.000000 0.000000\n";
// Bottom of the box of the left column's last row (top of the page 2 cm, six rows).
const double kLeftBottom = 2.0 + 5 * kRow + kBase + kDescent * kTableEm;

TEST(TextClearance, ABlockMovedUpOntoTextGoesDownJustBelowIt)
{
    // A drawing of 10 x 1 cm with its frame's top line and a text 0.8 cm below that line.
    const std::string drawing = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 10.000000 0.000000 1.000000\n"
                                " 1  0.000000 1.000000 10.000000 1.000000\n 2 0.0 0.2 \xAEim Bild\xAF\n -1\n";
    struct Case {
        const char *name;
        std::string list;
        const char *moved;     // first text of the block after the move up
        const char *obstacle;  // the text it must clear
        double baseline;       // of the moved text, by hand
    } cases[] = {
        // Right column 3 rows + gap = 1.54 cm, up 0.8 cm: lands on the left column's third row.
        // Its box top must meet the last left row's box bottom.
        {"two columns, then a move up", kLeftColumn + kRightColumn + "#SETYPOS\n1 -0.800000\n" +
                                            Table({"darunter 1", "darunter 2"}),
         "darunter 1", "links 6", kLeftBottom + kAscent * kTableEm},
        // The restored position is the top of the two rows just written.
        {"restored onto the same column",
         "#STOREYPOS\n 4\n" + Table({"erste 1", "erste 2"}) + "#RESTOREYPOS\n 4\n" + Table({"zweite"}),
         "zweite", "erste 2", 2.0 + kRow + kBase + (kDescent + kAscent) * kTableEm},
        // Text of a drawing: 0.3 cm high (em 0.3 cm), the 0.07 cm gaps between rows are too
        // small, so it goes below the last row.
        {"drawing restored onto a column", kLeftColumn + "#RESTOREYPOS\n 4\n" + drawing, "im Bild", "links 6",
         kLeftBottom + kAscent * 0.3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        OlvLayout l = Lay_Out(c.list);
        Placed moved = Find(l, c.moved), obstacle = Find(l, c.obstacle);
        ASSERT_TRUE(moved.item && obstacle.item);
        EXPECT_EQ(moved.page, 0);
        EXPECT_NEAR(moved.item->p1.y() + moved.item->p2.y(), c.baseline, kFont);
        EXPECT_GE(moved.box.top(), obstacle.box.bottom() - 1e-9);
        EXPECT_NEAR(moved.box.top(), obstacle.box.bottom(), 1e-9);  // just far enough
        // No text of the page lies over another's.
        for (const OlvItem &a : l.pages[0].items)
            for (const OlvItem &b : l.pages[0].items)
                if (&a != &b) {
                    EXPECT_FALSE(Overlap(Olv_Text_Box(a), Olv_Text_Box(b)))
                        << a.text.toStdString() << " / " << b.text.toStdString();
                }
    }

    // The block keeps its inner layout and what follows flows on below it.
    OlvLayout l = Lay_Out(cases[0].list + Table({"weiter"}));
    Placed first = Find(l, "darunter 1"), second = Find(l, "darunter 2"), next = Find(l, "weiter");
    ASSERT_TRUE(first.item && second.item && next.item);
    EXPECT_NEAR(second.item->p1.y() - first.item->p1.y(), kRow, 1e-9);
    EXPECT_NEAR(next.item->p1.y() - second.item->p1.y(), kRow + kGap, 1e-9);
    // No room below the column: 67 rows fill the page down to 2 + 67 * 0.38 = 27.46 cm; the
    // block's row would start at 27.39 cm and end beyond 27.7 cm, so it opens the next page.
    std::vector<const char *> rows(67, "voll");
    OlvLayout full = Lay_Out("#STOREYPOS\n 4\n" + Table(rows) + "#RESTOREYPOS\n 4\n" + Table({"zweite"}));
    Placed top = Find(full, "zweite");
    ASSERT_TRUE(top.item);
    EXPECT_EQ(top.page, 1);
    EXPECT_NEAR(top.item->p1.y(), 2.0 + kBase, 1e-9);
    EXPECT_EQ(full.pages[0].items.size(), 67u);

    // The drawing moves as a whole: its line stays 0.8 cm above its text.
    OlvLayout d = Lay_Out(cases[2].list);
    Placed text = Find(d, "im Bild");
    ASSERT_TRUE(text.item);
    bool line = false;
    for (const OlvItem &it : d.pages[0].items)
        if (it.kind == OlvItem::Line) {
            EXPECT_NEAR(text.item->p1.y() - it.p1.y(), 0.8, 1e-9);
            line = true;
        }
    EXPECT_TRUE(line);
}

TEST(TextClearance, AMoveUpIntoFreeSpaceKeepsItsPlaceExactly)
{
    struct Case {
        const char *name;
        std::string list;
        const char *text;
        double x, baseline;  // by hand
    } cases[] = {
        // "oben" 2.0 + 0.38 + 0.4 = 2.78, down 3 cm: "unten" at 5.78, ends at 6.56; up 2 cm:
        // 4.56, between the two.
        {"gap between two blocks", Table({"oben"}) + "#SETYPOS\n1 3.000000\n" + Table({"unten"}) +
                                       "#SETYPOS\n1 -2.000000\n" + Table({"mitte"}),
         "mitte", 2.0, 4.56 + kBase},
        // The right column starts level with the left one: beside it, nothing is in the way.
        {"right column beside the left", kLeftColumn + kRightColumn, "rechts 1", 13.0, 2.0 + kBase},
        // A move above the top of the page stops at the top.
        {"up past the top of the page", "#SETYPOS\n1 -5.000000\n" + Table({"oben"}), "oben", 2.0, 2.0 + kBase},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        OlvLayout l = Lay_Out(c.list);
        Placed p = Find(l, c.text);
        ASSERT_TRUE(p.item);
        EXPECT_EQ(p.page, 0);
        EXPECT_NEAR(p.item->p1.x(), c.x, 1e-9);
        EXPECT_NEAR(p.item->p1.y(), c.baseline, 1e-9);
    }
}

TEST(TextClearance, AFramedNoteKeepsItsTextInsideItsFrame)
{
    // The note writer draws the frame, restores the position to the frame's top and writes the
    // text 0.19 cm lower, 0.3 cm in from the frame's left side.
    olvtest::Reset_Writers();
    OliNotes_ResetModule();
    QTemporaryDir dir;
    std::string path = dir.filePath(QStringLiteral("notiz.oli")).toStdString();
    FILE *f = WKEOpenTextFile(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    OliText(f, "davor\n");
    OliNoteBlock_Open(0);
    OliNoteBlock_Printf(0, "Hinweis");
    OliNoteBlock_Printf(0, "Zweiter Hinweis");
    OliNoteBlock_WriteFramed(f, 0, 8);
    OliText(f, "danach\n");
    std::fclose(f);
    OliNotes_ResetModule();
    olvtest::Reset_Writers();

    OlvDocument doc;
    ASSERT_TRUE(Olv_Read_File(path.c_str(), doc));
    OlvLayout l = Olv_Layout(doc);
    ASSERT_EQ(l.pages.size(), 1u);
    QRectF frame;
    for (const OlvItem &it : l.pages[0].items)
        if (it.kind == OlvItem::Line)
            frame |= QRectF(it.p1, it.p2).normalized().adjusted(0, 0, 1e-9, 1e-9);
    // Two lines of text: (2 + 0.8) * 0.38 cm high, 8 cm wide.
    ASSERT_NEAR(frame.height(), 2.8 * 0.38, 1e-6);
    ASSERT_NEAR(frame.width(), 8.0, 1e-6);
    Placed first = Find(l, "Hinweis"), second = Find(l, "Zweiter"), before = Find(l, "davor"),
           after = Find(l, "danach");
    ASSERT_TRUE(first.item && second.item && before.item && after.item);
    for (const Placed &p : {first, second}) {
        SCOPED_TRACE(p.item->text.toStdString());
        EXPECT_TRUE(frame.contains(p.box)) << frame.top() << " " << p.box.top() << " " << p.box.bottom();
        EXPECT_NEAR(p.item->p1.x(), frame.left() + 0.3, 1e-9);
    }
    // Exactly where the writer puts it: 0.19 cm below the frame's top, the baseline 0.76 of
    // the line pitch lower (the normal text style: max(0.286, 1.3 em) = 0.3723 cm).
    double pitch = std::max(0.286, 1.3 * first.item->em);
    EXPECT_NEAR(first.item->p1.y(), frame.top() + 0.19 + 0.76 * pitch, 1e-9);
    EXPECT_NEAR(second.item->p1.y() - first.item->p1.y(), pitch, 1e-9);
    EXPECT_LT(before.box.bottom(), frame.top());
    EXPECT_GT(after.box.top(), frame.bottom());
}

TEST(TextClearance, TheCrackFactorBoxOfTheTimberAnnexStandsBelowTheLeftTable)
{
    // The printout of the timber national annex: the left table (material safety factors),
    // the right column (modification and deformation factors), back to full width and up
    // 6.2 cm for the crack-factor box, which must stand below the left table's last row.
    for (const char *name : {"ec5_all_na0_kcr1.oli", "ec5_all_na1_kcr2.oli"}) {
        SCOPED_TRACE(name);
        OlvDocument doc;
        ASSERT_TRUE(Olv_Read_File((std::string(DECK61_TEST_DATA "/../nad/sheets/golden/") + name).c_str(), doc));
        OlvLayout l = Olv_Layout(doc);
        Placed title = Find(l, "Rissfaktor"), last = Find(l, "Brandschutz                 alle Arten         1.00");
        Placed left = Find(l, "Materialsicherheitsbeiwerte"), right = Find(l, "Modifikationsbeiwerte");
        ASSERT_TRUE(title.item && last.item && left.item && right.item);
        ASSERT_EQ(title.page, last.page);
        EXPECT_GE(title.box.top(), last.box.bottom() - 1e-9);
        EXPECT_NEAR(title.item->p1.y(),
                    last.item->p1.y() + kDescent * kTableEm + kAscent * kCaptionEm, kFont);
        EXPECT_NEAR(title.item->p1.x(), 2.0, 1e-9);
        // The right column still starts level with the left table.
        EXPECT_NEAR(right.item->p1.y(), left.item->p1.y(), 1e-9);
        EXPECT_NEAR(right.item->p1.x(), 13.0, 1e-9);
        // The title lies over nothing else, and no text of the page lies over another's.
        for (const OlvItem &it : l.pages[size_t(title.page)].items)
            if (&it != title.item) {
                EXPECT_FALSE(Overlap(title.box, Olv_Text_Box(it))) << it.text.toStdString();
            }
        // Each text's box measured once, not once for every pair it is in.
        for (size_t p = 0; p < l.pages.size(); ++p) {
            std::vector<QRectF> boxes;
            for (const OlvItem &it : l.pages[p].items)
                boxes.push_back(Olv_Text_Box(it));
            for (size_t i = 0; i < boxes.size(); ++i)
                for (size_t j = i + 1; j < boxes.size(); ++j)
                    EXPECT_FALSE(Overlap(boxes[i], boxes[j]))
                        << l.pages[p].items[i].text.toStdString() << " / " << l.pages[p].items[j].text.toStdString();
        }
    }
}

TEST(TextClearance, AHostilePageOfTextIsReportedNotCheckedForEver)
{
    // Two drawings of 2100 texts each, the second restored onto the first: 4.4 million pairs of
    // boxes, beyond what the layout compares. The block keeps its place and the page says so.
    std::string texts;
    for (int i = 0; i < 2100; ++i)
        texts += " 2 " + std::to_string(i % 10) + ".0 0.5 \xAEx\xAF\n";
    const std::string drawing = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 1\n" + texts + " -1\n";
    OlvLayout l = Lay_Out("#STOREYPOS\n 4\n" + drawing + "#RESTOREYPOS\n 4\n" + drawing);
    ASSERT_EQ(l.pages.size(), 1u);
    // Clip, 2100 texts, end of clip, for each drawing.
    const std::vector<OlvItem> &items = l.pages[0].items;
    ASSERT_EQ(items.size(), 2u * 2102);
    EXPECT_EQ(items[2102 + 1].kind, OlvItem::Text);
    EXPECT_NEAR(items[2102 + 1].p1.y(), items[1].p1.y(), 1e-9);
    ASSERT_EQ(l.warnings.size(), 1u);
    EXPECT_EQ(Olv_Decode(l.warnings[0]), QString::fromUtf8("Zu viel Text auf Seite 1: Überlagerungen nicht geprüft"));
}

TEST(TextClearance, TextBoxesFollowTheFontAndTheTurn)
{
    // Blanks carry no ink; a turned text turns its box; lines and blank texts have none.
    OlvItem t;
    t.kind = OlvItem::Text;
    t.mono = true;
    t.em = 1.0;
    t.p1 = QPointF(5, 10);
    t.text = QStringLiteral("  ab  ");
    QRectF b = Olv_Text_Box(t);
    // Two characters of 0.6021 em after two blanks; DejaVu Sans Mono's ascent and descent.
    EXPECT_NEAR(b.left(), 5 + 2 * 0.6021, kFont);
    EXPECT_NEAR(b.width(), 2 * 0.6021, kFont);
    EXPECT_NEAR(b.top(), 10 - kAscent, kFont);
    EXPECT_NEAR(b.bottom(), 10 + kDescent, kFont);
    t.angle = 90;  // counter-clockwise: the text runs upward from its anchor
    QRectF r = Olv_Text_Box(t);
    EXPECT_NEAR(r.bottom(), 10 - 2 * 0.6021, kFont);
    EXPECT_NEAR(r.top(), 10 - 4 * 0.6021, kFont);
    EXPECT_NEAR(r.left(), 5 - kAscent, kFont);
    EXPECT_NEAR(r.right(), 5 + kDescent, kFont);
    t.text = QStringLiteral("   ");
    EXPECT_TRUE(Olv_Text_Box(t).isEmpty());
    OlvItem line;
    line.kind = OlvItem::Line;
    line.p2 = QPointF(3, 3);
    EXPECT_TRUE(Olv_Text_Box(line).isEmpty());
}

}  // namespace
}  // namespace text_clearance_test
