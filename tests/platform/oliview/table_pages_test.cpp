// Tables across pages: a table broken across pages repeats its header lines at the top of the new
// page, and a row (a line with the lines that go on with it) is never broken between pages.
// The lists are written by hand here, so that the tables are exactly the lines named.

#include <QString>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/oliview/olv_layout.h"
#include "platform/oliview/olv_reader.h"

namespace table_pages_test {

namespace {

// Page geometry of the viewer: content from 2.0 cm to 27.7 cm, 0.38 cm per table line, so that
// (27.7 - 2.0) / 0.38 = 67.6, that is 67 table lines fit on a page.
constexpr int kLinesPerPage = 67;

struct Placed {
    int page = -1;
    double y = 0;  // baseline, cm from the top of the paper
};

// Where the table line whose text contains key stands; every match in page order.
std::vector<Placed> Find_All(const OlvLayout &l, const QString &key)
{
    std::vector<Placed> found;
    for (size_t p = 0; p < l.pages.size(); ++p)
        for (const OlvItem &it : l.pages[p].items)
            if (it.kind == OlvItem::Text && it.text.contains(key))
                found.push_back({int(p), it.p1.y()});
    return found;
}

// The topmost text item of a page.
QString First_Text(const OlvPage &pg)
{
    const OlvItem *top = nullptr;
    for (const OlvItem &it : pg.items)
        if (it.kind == OlvItem::Text && !it.text.trimmed().isEmpty() && (!top || it.p1.y() < top->p1.y()))
            top = &it;
    return top ? top->text : QString();
}

OlvLayout Laid_Out(const std::string &list)
{
    OlvDocument doc = Olv_Read(list);
    EXPECT_TRUE(doc.warnings.empty());
    return Olv_Layout(doc);
}

std::string Nr(int k)
{
    char s[16];
    std::snprintf(s, sizeof s, "%03d", k);
    return s;
}

// A load table of n rows with its titles and units line and a sum row, as the report writes
// it: header count 1, units line, tab stops after the number and the name.
std::string Load_Table(int n)
{
    std::string t = "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 2\n 4.000000 30.000000\n";
    t += " Nr. Einwirkung                g\n";
    t += "                               kN/m2\n";
    for (int k = 1; k <= n; ++k)
        t += "  " + Nr(k) + "Last" + Nr(k) + "                1.000\n";
    t += "   S                          " + std::to_string(n) + ".000\n";
    t += "#END_OF_TEXT\n";
    return t;
}

TEST(TablePages, ALongTableRepeatsItsHeaderOnEveryPage)
{
    const int n = 150;
    const OlvLayout l = Laid_Out(Load_Table(n));
    // 2 header lines and 65 rows on page 1, the header and 65 rows on page 2, the header, the
    // last 20 rows and the sum row on page 3.
    ASSERT_EQ(l.pages.size(), 3u);
    const std::vector<Placed> titles = Find_All(l, QStringLiteral("Einwirkung"));
    const std::vector<Placed> units = Find_All(l, QStringLiteral("kN/m2"));
    ASSERT_EQ(titles.size(), 3u);
    ASSERT_EQ(units.size(), 3u);
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(titles[size_t(p)].page, p);
        EXPECT_EQ(units[size_t(p)].page, p);
        EXPECT_TRUE(First_Text(l.pages[size_t(p)]).contains(QStringLiteral("Einwirkung")));
        EXPECT_NEAR(units[size_t(p)].y - titles[size_t(p)].y, 0.38, 1e-9);
    }
    const int per_page = kLinesPerPage - 2;
    for (int k = 1; k <= n; ++k) {
        const std::vector<Placed> row = Find_All(l, QString::fromStdString("Last" + Nr(k)));
        ASSERT_EQ(row.size(), 1u) << k;
        EXPECT_EQ(row[0].page, (k - 1) / per_page) << k;
    }
    // The first row of a page stands right under the repeated units line.
    const Placed first2 = Find_All(l, QString::fromStdString("Last" + Nr(per_page + 1)))[0];
    EXPECT_NEAR(first2.y - units[1].y, 0.38, 1e-9);
    EXPECT_EQ(Find_All(l, QStringLiteral(" S ")).back().page, 2);
}

// The national-annex list of the timber annex: entries of several lines (a value per line under
// one clause), each closed by a blank line. An entry goes to the next page whole.
TEST(TablePages, AnEntryOfSeveralLinesIsNeverBrokenBetweenPages)
{
    const int entries = 12, lines_per_entry = 14;
    std::string t = "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 2\n 12 42\n";
    t += " Kapitel      Wert                          Bedeutung\n";
    for (int e = 1; e <= entries; ++e) {
        t += " E" + Nr(e) + "         g" + Nr(e) + "-01                       Art 1\n";
        for (int k = 2; k <= lines_per_entry; ++k)
            t += "              g" + Nr(e) + "-" + (k < 10 ? "0" : "") + std::to_string(k) + "                       Art\n";
        t += "\n";
    }
    t += " Ende         letzter Eintrag               ohne Folgezeilen\n";
    t += "#END_OF_TEXT\n";
    const OlvLayout l = Laid_Out(t);
    // Each entry takes 15 lines with its blank line: page 1 holds the header and 4 entries
    // (1 + 60 lines; a fifth would end at line 76 > 67), and so does every further page.
    ASSERT_EQ(l.pages.size(), 3u);
    for (int e = 1; e <= entries; ++e) {
        SCOPED_TRACE(e);
        const std::vector<Placed> first = Find_All(l, QString::fromStdString("g" + Nr(e) + "-01"));
        const std::vector<Placed> last = Find_All(l, QString::fromStdString("g" + Nr(e) + "-14"));
        ASSERT_EQ(first.size(), 1u);
        ASSERT_EQ(last.size(), 1u);
        EXPECT_EQ(first[0].page, last[0].page);
        EXPECT_EQ(first[0].page, (e - 1) / 4);
        EXPECT_NEAR(last[0].y - first[0].y, 13 * 0.38, 1e-9);
    }
    for (size_t p = 0; p < l.pages.size(); ++p)
        EXPECT_TRUE(First_Text(l.pages[p]).contains(QStringLiteral("Bedeutung"))) << p;
}

// Without blank lines between them, the lines whose first column is empty go on with the row
// above (a name over two lines); a rule line under a row stays with it.
TEST(TablePages, LinesWithAnEmptyFirstColumnStayWithTheirRow)
{
    std::string t = "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 1\n 6.000000\n";
    t += " Nr.   Bezeichnung\n";
    // Rows of three lines: 22 of them take 66 lines, and the header makes 67, a full page; the
    // 23rd row (lines 68 to 70) cannot stay on page 1.
    for (int r = 1; r <= 30; ++r) {
        t += " " + Nr(r) + "   Zeile " + Nr(r) + "-a\n";
        t += "       Zeile " + Nr(r) + "-b\n";
        t += "       Zeile " + Nr(r) + "-c\n";
    }
    t += "#END_OF_TEXT\n";
    const OlvLayout l = Laid_Out(t);
    ASSERT_EQ(l.pages.size(), 2u);
    for (int r = 1; r <= 30; ++r) {
        SCOPED_TRACE(r);
        const int a = Find_All(l, QString::fromStdString("Zeile " + Nr(r) + "-a"))[0].page;
        EXPECT_EQ(Find_All(l, QString::fromStdString("Zeile " + Nr(r) + "-c"))[0].page, a);
        EXPECT_EQ(a, r <= 22 ? 0 : 1);
    }
}

// A row taller than a page is broken between its lines (it could not stand on any page whole),
// under the header on every page, and every line is set once.
TEST(TablePages, ARowTallerThanAPageIsBrokenUnderItsHeader)
{
    std::string t = "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 1\n 6.000000\n";
    t += " Nr.   Zeilen\n";
    t += " 001   Teil 001\n";
    for (int k = 2; k <= 100; ++k)
        t += "       Teil " + Nr(k) + "\n";
    t += "#END_OF_TEXT\n";
    const OlvLayout l = Laid_Out(t);
    ASSERT_EQ(l.pages.size(), 2u);
    for (int k = 1; k <= 100; ++k)
        EXPECT_EQ(Find_All(l, QString::fromStdString("Teil " + Nr(k))).size(), 1u) << k;
    EXPECT_EQ(Find_All(l, QStringLiteral("Teil 066"))[0].page, 0);
    EXPECT_EQ(Find_All(l, QStringLiteral("Teil 067"))[0].page, 1);
    EXPECT_EQ(Find_All(l, QStringLiteral("Zeilen")).size(), 2u);
}

}  // namespace
}  // namespace table_pages_test
