// Lists laid out as their writers lay them out: the imported cross section with its tables
// beside its drawing, its node symbols and filled arrow heads, and the user comment whose lines
// its writer has already broken at the width of its screen editor.

#include <algorithm>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include "envui/user_comment.h"
#include "output/olipara.h"
#include "platform/oliview/olv_layout.h"
#include "platform/oliview/olv_reader.h"
#include "platform/oliview/olv_text.h"
#include "platform/wke_screen.h"

namespace writers_layout_test {

namespace {

std::string Warnings(const OlvLayout &l)
{
    std::string all;
    for (const std::string &w : l.warnings)
        all += Olv_Decode(w).toStdString() + "\n";
    return all;
}

const OlvItem *Text_Item(const OlvLayout &l, const QString &start, int *page = nullptr)
{
    for (size_t p = 0; p < l.pages.size(); ++p)
        for (const OlvItem &it : l.pages[p].items)
            if (it.kind == OlvItem::Text && it.text.trimmed().startsWith(start)) {
                if (page)
                    *page = int(p);
                return &it;
            }
    return nullptr;
}

double Baseline(const OlvItem &it) { return it.p1.y() + it.p2.y(); }

// The stored output of the section import for an L of two 10 cm legs, 1 cm thick (nodes (0,0),
// (10,0), (0,10) cm, centroid (2.5, 2.5) cm), followed by a paragraph.
std::string Angle_List()
{
    FILE *f = std::fopen(DECK61_TEST_DATA "/sections/angle_thin_walled.oli", "rb");
    std::string bytes;
    if (f) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
            bytes.append(buf, n);
        std::fclose(f);
    }
    return bytes + "\n#SHOWPARA\n0x0\n7\n-1\n danach\n#END_OF_TEXT\n0x0\n-1\n";
}

// The drawing's paper box: its clip rectangle without the 0.5 cm border.
QRectF Drawing_Box(const OlvLayout &l)
{
    for (const OlvItem &it : l.pages[0].items)
        if (it.kind == OlvItem::Clip)
            return it.rect.adjusted(0.5, 0.5, -0.5, -0.5);
    return {};
}

TEST(ImportedSection, ItsTablesStandBesideItsDrawingAndTheTextAfterThemBelowBoth)
{
    OlvLayout l = Olv_Layout(Olv_Read(Angle_List()));
    EXPECT_TRUE(l.warnings.empty()) << Warnings(l);
    ASSERT_EQ(l.pages.size(), 1u);
    const QRectF box = Drawing_Box(l);
    // By hand after the writer's steps: W' = H' = sqrt(181.5) cm, W'/H' > 0.7778, so the paper
    // box is 7 x 7 cm and the tables' margin 8.5 cm: they start 10.5 cm from the paper's edge,
    // 1.5 cm right of the drawing.
    EXPECT_NEAR(box.left(), OLV_LEFT, 1e-9);
    EXPECT_NEAR(box.width(), 7.0, 1e-6);
    const OlvItem *points = Text_Item(l, QStringLiteral("Punktkoordinaten"));
    const OlvItem *lines = Text_Item(l, QStringLiteral("Linienelemente"));
    ASSERT_TRUE(points && lines);
    EXPECT_NEAR(points->p1.x(), OLV_LEFT + 8.5, 1e-9);
    EXPECT_NEAR(lines->p1.x(), OLV_LEFT + 8.5, 1e-9);
    // The tables begin 1.0 cm below the top of the section's block (the page's first line at
    // 2.0 cm): the first line's baseline lies within that line, below 3.0 cm.
    EXPECT_GT(Baseline(*points), OLV_TOP + 1.0);
    EXPECT_LT(Baseline(*points), OLV_TOP + 1.0 + 0.4);
    // Every line of both tables stands beside the drawing, not below it.
    double tables_bottom = 0;
    std::vector<double> rows;
    for (const OlvItem &it : l.pages[0].items)
        if (it.kind == OlvItem::Text && it.mono) {
            if (std::find(rows.begin(), rows.end(), Baseline(it)) == rows.end())
                rows.push_back(Baseline(it));
            EXPECT_GE(it.p1.x(), box.right() + 1.5 - 1e-9) << it.text.toStdString();
            EXPECT_LT(Baseline(it), box.bottom()) << it.text.toStdString();
            tables_bottom = std::max(tables_bottom, Olv_Text_Box(it).bottom());
        }
    EXPECT_EQ(rows.size(), 2 * 2 + 3 + 2u);  // header and unit lines, 3 nodes, 2 lines
    // What follows goes on below the lower of the two: the drawing.
    const OlvItem *after = Text_Item(l, QStringLiteral("danach"));
    ASSERT_NE(after, nullptr);
    EXPECT_NEAR(after->p1.x(), OLV_LEFT, 1e-9);
    EXPECT_GT(Olv_Text_Box(*after).top(), std::max(box.bottom(), tables_bottom));
}

TEST(ImportedSection, TheTablesFollowTheDrawingToTheNextPage)
{
    // 20 cm down the first page the section's block (captions and 7 cm of drawing) does not fit:
    // it starts the second page, and its tables stand beside it there, 1 cm below its top.
    OlvLayout l = Olv_Layout(Olv_Read("#SHOWPARA\n0x0\n7\n-1\n oben\n#END_OF_TEXT\n0x0\n-1\n"
                                      "#SETYPOS\n1 20.000000\n" + Angle_List()));
    EXPECT_TRUE(l.warnings.empty()) << Warnings(l);
    ASSERT_EQ(l.pages.size(), 2u);
    int caption = -1, table = -1;
    const OlvItem *points = Text_Item(l, QStringLiteral("Punktkoordinaten"), &table);
    ASSERT_TRUE(Text_Item(l, QStringLiteral("Sonderquerschnitt"), &caption) && points);
    EXPECT_EQ(caption, 1);
    EXPECT_EQ(table, 1);
    EXPECT_GT(Baseline(*points), OLV_TOP + 1.0);
    EXPECT_LT(Baseline(*points), OLV_TOP + 1.0 + 0.4);

    // A return without a remembered top is reported; the list goes on where it stood.
    OlvLayout r = Olv_Layout(Olv_Read("#SETYPOS\n1024 1\n#SHOWPARA\n0x0\n7\n-1\n text\n#END_OF_TEXT\n0x0\n-1\n"));
    EXPECT_NE(Warnings(r).find("ohne gemerkte Position"), std::string::npos) << Warnings(r);
    const OlvItem *text = Text_Item(r, QStringLiteral("text"));
    ASSERT_NE(text, nullptr);
    EXPECT_LT(Baseline(*text), OLV_TOP + 0.4);
}

TEST(ImportedSection, ItsNodesAreDrawnAsSmallBlankCircles)
{
    OlvLayout l = Olv_Layout(Olv_Read(Angle_List()));
    const QRectF box = Drawing_Box(l);
    const double s = 7.0 / (10 * std::sqrt(181.5));  // cm of paper per mm of the section
    const double half = 5 * std::sqrt(181.5);         // mm from the extent's centre (50, 50) mm
    auto X = [&](double y_mm) { return box.left() + (y_mm - (50 - half)) * s; };
    auto Y = [&](double z_mm) { return box.top() + ((50 + half) - z_mm) * s; };
    // Nodes 1, 2, 3 and the centroid S, in mm of the section.
    const double nodes[4][2] = {{0, 0}, {100, 0}, {0, 100}, {25, 25}};
    std::vector<QRectF> circles;
    for (const OlvItem &it : l.pages[0].items)
        if (it.kind == OlvItem::Poly && it.pattern == 0)
            circles.push_back(it.poly.boundingRect());
    ASSERT_EQ(circles.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        // (the list holds the extent with six decimals)
        EXPECT_NEAR(circles[size_t(k)].center().x(), X(nodes[k][0]), 1e-6);
        EXPECT_NEAR(circles[size_t(k)].center().y(), Y(nodes[k][1]), 1e-6);
        EXPECT_NEAR(circles[size_t(k)].width(), 0.12, 1e-9);
        EXPECT_NEAR(circles[size_t(k)].height(), 0.12, 1e-3);
        // The node's number, 0.2 cm left and 0.1 cm below it, stays clear of the circle.
        const QString label = k == 3 ? QStringLiteral("S") : QString::number(k + 1);
        bool found = false;
        for (const OlvItem &it : l.pages[0].items)
            if (it.kind == OlvItem::Text && it.text.trimmed() == label &&
                std::fabs(it.p1.x() - (X(nodes[k][0]) - (k == 3 ? 0.3 : 0.2))) < 1e-6) {
                found = true;
                EXPECT_FALSE(Olv_Text_Box(it).intersects(circles[size_t(k)]));
            }
        EXPECT_TRUE(found);
    }

    // Another symbol name is not drawn and is reported once.
    std::string other = Angle_List();
    for (size_t at = other.find("Global_Node_Mask"); at != std::string::npos; at = other.find("Global_Node_Mask", at))
        other.replace(at, 16, "Anderes_Symbol");
    OlvLayout o = Olv_Layout(Olv_Read(other));
    int blank = 0;
    for (const OlvItem &it : o.pages[0].items)
        blank += it.kind == OlvItem::Poly && it.pattern == 0;
    EXPECT_EQ(blank, 0);
    EXPECT_NE(Warnings(o).find("Symbol Anderes_Symbol nicht gezeigt"), std::string::npos) << Warnings(o);
}

TEST(ImportedSection, ItsArrowHeadsOfPattern10AreFilled)
{
    OlvLayout l = Olv_Layout(Olv_Read(Angle_List()));
    std::vector<QPolygonF> heads;
    for (const OlvItem &it : l.pages[0].items)
        if (it.kind == OlvItem::Poly && it.pattern == 10)
            heads.push_back(it.poly);
    ASSERT_EQ(heads.size(), 2u);  // the axes m and n
    const double dpc = 200;       // 0.05 mm a pixel
    for (const QPolygonF &head : heads) {
        ASSERT_EQ(head.size(), 3);
        // The head, 0.3 cm long and 0.2 cm wide on paper, rendered alone around its centre.
        const QPointF c = (head[0] + head[1] + head[2]) / 3;
        QImage img(200, 200, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            p.translate(100 - c.x() * dpc, 100 - c.y() * dpc);
            Olv_Paint_Page(p, l, 0, dpc);
        }
        // Its centre and the points halfway from the centre to each corner are inked black.
        std::vector<QPointF> probes{c};
        for (const QPointF &corner : head)
            probes.push_back((c + corner) / 2);
        for (const QPointF &q : probes) {
            const QPoint px(int(100 + (q.x() - c.x()) * dpc), int(100 + (q.y() - c.y()) * dpc));
            EXPECT_LT(qGray(img.pixel(px)), 60) << px.x() << "," << px.y();
        }
    }
}

// The comment's lines on the page, top to bottom: the texts of each baseline joined.
std::vector<std::pair<double, QString>> Comment_Lines(const OlvLayout &l, double *left, double *right)
{
    std::map<double, QString> by_baseline;
    *left = 1e9;
    *right = -1e9;
    for (const OlvItem &it : l.pages[0].items) {
        if (it.kind != OlvItem::Text)
            continue;
        by_baseline[Baseline(it)] += it.text;
        const QRectF box = Olv_Text_Box(it);
        if (!box.isEmpty()) {
            *left = std::min(*left, box.left());
            *right = std::max(*right, box.right());
        }
    }
    return {by_baseline.begin(), by_baseline.end()};
}

TEST(UserCommentList, TheLinesOfTheWriterAreNeverBrokenAgain)
{
    // Long paragraphs: at 600 (675) pixels of the screen editor's font a line holds about 90
    // characters, wider on paper in the list's paragraph font than the column beside the logo
    // (17 - 1.4 cm) or the full text width.
    const char *comment =
        "Die Decke \x81" "ber dem Wohnzimmer wurde vor Ort besichtigt; die Balken sind trocken, die "
        "Auflager auf der Mauerwerkswand sind tragf\x84hig und zeigen keine Risse.\n"
        "Der Estrich wird schwimmend auf 30 mm Trittschalld\x84mmung verlegt, die Randd\x84mmstreifen "
        "laufen umlaufend bis \x81" "ber die Oberkante des Belags.\n\n"
        "Nachweis mit dem Bauherrn abgestimmt.";
    struct Case {
        const char *name;
        void (*write)(FILE *, const char *);
        int width;          // the writer's wrap width in pixels
        double column_left;  // cm
    } cases[] = {
        {"beside the logo", Write_User_Comment, 600, OLV_LEFT + 1.4},
        {"plain", Write_User_Comment_Plain, 675, OLV_LEFT},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        OliPara_ResetModule();
        QTemporaryDir dir;
        const std::string path = dir.filePath(QStringLiteral("kommentar.oli")).toStdString();
        FILE *f = std::fopen(path.c_str(), "w");
        ASSERT_NE(f, nullptr);
        c.write(f, comment);
        std::fclose(f);
        Pop_RFont(4096);
        const std::vector<std::string> written = Wrap_User_Comment(comment, c.width);
        Push_RFont();
        ASSERT_GE(written.size(), 5u);

        OlvDocument doc;
        ASSERT_TRUE(Olv_Read_File(path.c_str(), doc));
        OlvLayout l = Olv_Layout(doc);
        ASSERT_EQ(l.pages.size(), 1u);
        double left = 0, right = 0;
        std::vector<std::pair<double, QString>> lines = Comment_Lines(l, &left, &right);
        // One printed line per written line, in their order, at one step (the empty line
        // prints its blank).
        ASSERT_EQ(lines.size(), written.size());
        for (size_t k = 0; k < written.size(); ++k) {
            EXPECT_EQ(lines[k].second.trimmed(), Olv_Decode(written[k]).trimmed()) << k;
            if (k > 1) {
                EXPECT_NEAR(lines[k].first - lines[k - 1].first, lines[1].first - lines[0].first, 1e-9);
            }
        }
        // Within the column: beside the logo, never beyond the text width.
        EXPECT_NEAR(left, c.column_left, 0.05);
        EXPECT_LE(right, OLV_LEFT + OLV_TEXT_WIDTH + 1e-9);

        // The PDF's text, read back by poppler: each written line is one line there too.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            continue;
        const QString pdf = dir.filePath(QStringLiteral("kommentar.pdf"));
        ASSERT_TRUE(Olv_Write_Pdf(l, pdf, QStringLiteral("kommentar"), nullptr));
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        ASSERT_TRUE(p.waitForFinished(30000));
        QStringList text;
        for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty())
                text << line.normalized(QString::NormalizationForm_KC).simplified();  // ligatures as letters
        std::vector<QString> expected;
        for (const std::string &w : written)
            if (!Olv_Decode(w).trimmed().isEmpty())
                expected.push_back(Olv_Decode(w).simplified());
        ASSERT_GE(text.size(), int(expected.size()));
        for (size_t k = 0; k < expected.size(); ++k)
            EXPECT_EQ(text[int(k)].toStdString(), expected[k].toStdString());
    }
}

TEST(UserCommentList, ALineFarTooWideForItsColumnIsStillBroken)
{
    // A list that marks its lines as written but holds one far wider than the page: shrinking
    // it to fit would make it unreadable, so it is broken as any paragraph.
    std::string words;
    for (int k = 0; k < 60; ++k)
        words += "Wort" + std::to_string(k) + " ";
    const std::string list = "#SETFLAGS\n 16777216\n\n#SHOWPARA\n0x0\n7\n-1\n " + words +
                             "\n kurz\n#END_OF_TEXT\n0x0\n-1\n#SETFLAGS\n 33554432\n\n"
                             "#SHOWPARA\n0x0\n7\n-1\n " + words + "\n#END_OF_TEXT\n0x0\n-1\n";
    OlvLayout l = Olv_Layout(Olv_Read(list));
    double left = 0, right = 0;
    std::vector<std::pair<double, QString>> lines = Comment_Lines(l, &left, &right);
    EXPECT_GT(lines.size(), 5u);
    EXPECT_LE(right, OLV_LEFT + OLV_TEXT_WIDTH + 1e-9);
    // Both paragraphs are set alike, in the style's own font.
    const OlvItem *first = Text_Item(l, QStringLiteral("Wort0"));
    ASSERT_NE(first, nullptr);
    for (const OlvItem &it : l.pages[0].items) {
        if (it.kind == OlvItem::Text) {
            EXPECT_DOUBLE_EQ(it.em, first->em);
        }
    }
}

}  // namespace
}  // namespace writers_layout_test
