// Every picture that is not drawn is said, with the line of its record and its page, on every
// road that paints a list: the converter's summary, the preview and the sheet itself.

#include <algorithm>
#include <QBuffer>
#include <QByteArray>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "platform/file_test_util.h"
#include "platform/oli_view.h"
#include "platform/oliview/olv_layout.h"
#include "platform/oliview/olv_reader.h"
#include "platform/oliview/olv_text.h"

namespace picture_place_test {

QByteArray Png(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

QByteArray Grey_Png(int w, int h)
{
    QImage grey(w, h, QImage::Format_Grayscale8);
    grey.fill(100);
    return Png(grey);
}

// The same PNG with its compressed pixels damaged (the header whole): "IDAT: CRC error".
QByteArray Damaged_Png()
{
    QByteArray png = Grey_Png(64, 64);
    const int data = png.indexOf("IDAT");
    for (int k = data + 6; k < data + 20 && k < png.size(); ++k)
        png[k] = char(0xFF);
    return png;
}

std::string Hex_Block(const QByteArray &bytes)
{
    std::string s = "{\n";
    const QByteArray hex = bytes.toHex();
    for (int k = 0; k < hex.size(); k += 128)
        s += hex.mid(k, 128).toStdString() + "\n";
    return s + "}\n";
}

// A paragraph, then a drawing of 17 x 12 cm with the picture records given (each its record
// line, then its bytes).
std::string List_With(const std::string &records)
{
    return "\n#SHOWPARA\n0x0\n7\n-1\n Text vor dem Bild\n#END_OF_TEXT\n0x0\n-1\n"
           "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 17 0 12\n" +
           records + " -1\n";
}

// Line number (from 1) of the first line of list that begins with start.
int Line_Of(const std::string &list, const std::string &start)
{
    const size_t at = list.find("\n" + start);
    return at == std::string::npos ? -1 : 2 + int(std::count(list.begin(), list.begin() + long(at), '\n'));
}

std::string All_Said(const OlvLayout &l)
{
    std::string said;
    for (const std::string &w : l.warnings)
        said += w + "\n";
    for (const std::string &n : l.pictures_not_drawn)
        said += n + "\n";
    return said;
}

// A picture that cannot stand where its record puts it, or at no size a printer shows, is said
// with its line. Each was left out or cut off by the drawing's edge without a word.
TEST(PicturePlace, APictureOutsideItsDrawingOrTooSmallIsSaid)
{
    const std::string bytes = Hex_Block(Grey_Png(20, 20));
    struct Case {
        const char *record;  // without the name and the bytes
        const char *said;
        size_t not_drawn;
    } cases[] = {
        {" 75 4098 50 0 5 5", "au\xE1" "erhalb der Zeichnung", 1},     // right of the page
        {" 75 4098 0 0 99 99", "nur teilweise gezeigt", 0},            // through the drawing's edge
        {" 75 4112 0 0 2147483647", "kleiner als ein Bildpunkt", 1},  // at the largest resolution written
        {" 75 4098 0 0 0.001 0.001", "kleiner als ein Bildpunkt", 1},
        {" 75 4098 0 0 5 5", "", 0},                                   // within: nothing to say
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.record);
        const std::string list = List_With(std::string(k.record) + " \xAE" "foto.png\xAF\n" + bytes);
        const OlvLayout l = Olv_Layout(Olv_Read(list));
        const std::string said = All_Said(l);
        EXPECT_EQ(l.pictures_not_drawn_count, k.not_drawn) << said;
        if (*k.said == '\0') {
            EXPECT_EQ(said, "");
            continue;
        }
        EXPECT_NE(said.find(k.said), std::string::npos) << said;
        const std::string place = "Zeile " + std::to_string(Line_Of(list, k.record)) + ", Seite 1";
        EXPECT_NE(said.find(place), std::string::npos) << said;
    }
}

// A picture record with a number that is none is left out whole: its bytes were read as 69
// unknown entries of the drawing.
TEST(PicturePlace, APictureRecordWithNanIsSkippedWithItsBytes)
{
    const std::string list = List_With(" 75 4098 nan 0 5 5 \xAE.png\xAF\n" + Hex_Block(Grey_Png(300, 200)) +
                                       " 2 1 1\n 3 5 5\n");
    const OlvDocument doc = Olv_Read(list);
    EXPECT_EQ(doc.unknown, 0);
    ASSERT_EQ(doc.warnings.size(), 1u);
    EXPECT_NE(doc.warnings[0].find("Grafiksatz 75"), std::string::npos) << doc.warnings[0];
    // The records after it are read.
    size_t records = 0;
    for (const OlvBlock &b : doc.blocks)
        records += b.graphic.records.size();
    EXPECT_EQ(records, 2u);
}

class PictureNotDrawn : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        list = List_With(" 75 4098 1 1 5 4 \xAE.png\xAF\n" + Hex_Block(Grey_Png(40, 30)) +
                         " 75 4098 8 1 5 4 \xAE.png\xAF\n" + Hex_Block(Damaged_Png()));
        path = dir.filePath(QStringLiteral("liste.oli")).toStdString();
        filetest::write_all(path, list);
        place = "Zeile " + std::to_string(Line_Of(list, " 75 4098 8")) + ", Seite 1";
    }
    QTemporaryDir dir;
    std::string list, path, place;
};

// The converter names the picture by its place, not by ".png" alone.
TEST_F(PictureNotDrawn, TheConvertersSummaryNamesItsLineAndPage)
{
    const std::string pdf = dir.filePath(QStringLiteral("liste.pdf")).toStdString();
    std::string report;
    ASSERT_EQ(OLI_Render_Pdf(path.c_str(), pdf.c_str(), &report), 0);
    EXPECT_NE(report.find("1 Bild nicht gezeichnet: .png (PNG: "), std::string::npos) << report;
    EXPECT_NE(report.find(place + ")"), std::string::npos) << report;
}

// The preview says it when the list opens; it said nothing and showed blank space.
TEST_F(PictureNotDrawn, ThePreviewNamesItWhenTheListOpens)
{
    std::unique_ptr<QDialog> dlg(OLI_Create_Viewer("DECK", path.c_str()));
    ASSERT_NE(dlg, nullptr);
    auto *label = dlg->findChild<QLabel *>(QStringLiteral("pictures_not_drawn"));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->text().startsWith(QStringLiteral("1 Bild nicht gezeichnet: .png (PNG: "))) << label->text().toStdString();
    EXPECT_TRUE(label->text().contains(QString::fromStdString(place))) << label->text().toStdString();
}

// The page itself, on the screen, on a sheet or in the PDF file, says it where the picture
// stands: its box framed, the reason in it. The picture beside it is drawn as the layout
// that holds its pixels draws it.
TEST_F(PictureNotDrawn, ThePageSaysItWhereThePictureStands)
{
    auto doc = std::make_shared<OlvDocument>(Olv_Read(list));
    const OlvLayout held = Olv_Layout(*doc);
    const OlvLayout painted = Olv_Layout_Pictures_When_Painted(doc);
    EXPECT_EQ(painted.pictures_not_drawn, held.pictures_not_drawn);
    const OlvItem *good = nullptr, *bad = nullptr;
    for (const OlvItem &it : painted.pages[0].items)
        if (it.kind == OlvItem::Image)
            (good ? bad : good) = &it;
    ASSERT_TRUE(good && bad);
    EXPECT_TRUE(good->image.isNull());  // read when painted
    EXPECT_EQ(Olv_Picture_Of(*good).size(), QSize(40, 30));
    EXPECT_TRUE(Olv_Picture_Of(*bad).isNull());
    EXPECT_TRUE(bad->text.startsWith(QStringLiteral("Bild nicht gezeichnet: .png (PNG: "))) << bad->text.toStdString();
    const double dpc = 20;
    auto paint = [&](const OlvLayout &l) {
        QImage page(int(21 * dpc), int(29.7 * dpc), QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter p(&page);
        Olv_Paint_Page(p, l, 0, dpc);
        return page;
    };
    const QImage a = paint(held), b = paint(painted);
    EXPECT_EQ(a, b);
    // Inside the damaged picture's box something is drawn (its frame and text); before, white.
    const QRect box(int(bad->rect.x() * dpc) + 2, int(bad->rect.y() * dpc) + 2, int(bad->rect.width() * dpc) - 4,
                    int(bad->rect.height() * dpc) - 4);
    int ink = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ink += a.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(ink, 20);
}

// The preview reads a picture once: its first paint takes the pixels its layout read. Shown by
// the bytes damaged after the layout: the page still draws the picture (it read the damaged
// bytes a second time and drew nothing).
TEST(PicturePlace, ThePreviewPaintsThePictureItsLayoutRead)
{
    auto doc = std::make_shared<OlvDocument>(Olv_Read(List_With(" 75 4098 1 1 5 4 \xAE" "foto.png\xAF\n" +
                                                                Hex_Block(Grey_Png(40, 30)))));
    const OlvLayout l = Olv_Layout_Pictures_When_Painted(doc);
    ASSERT_EQ(l.pictures_not_drawn_count, 0u);
    const OlvItem *picture = nullptr;
    for (const OlvItem &it : l.pages[0].items)
        if (it.kind == OlvItem::Image)
            picture = &it;
    ASSERT_NE(picture, nullptr);
    for (OlvBlock &b : doc->blocks)
        for (OlvRecord &r : b.graphic.records)
            std::fill(r.bytes.begin(), r.bytes.end(), 0);
    const QImage painted = Olv_Picture_Of(*picture);
    ASSERT_EQ(painted.size(), QSize(40, 30));
    EXPECT_EQ(qGray(painted.pixel(20, 15)), 100);
}

// Bytes that are no picture at all, given a size on paper, keep their place on the page with the
// reason, as a picture read short does; without a size they are named in the summary only.
TEST(PicturePlace, BytesOfNoPictureAreMarkedWhereTheyStand)
{
    const std::string bytes = Hex_Block(QByteArray("kein Bild", 9));
    for (bool sized : {true, false}) {
        SCOPED_TRACE(sized);
        const std::string record = sized ? " 75 4098 1 1 5 4" : " 75 4096 1 1";
        const OlvLayout l = Olv_Layout(Olv_Read(List_With(record + " \xAE.png\xAF\n" + bytes)));
        EXPECT_EQ(l.pictures_not_drawn_count, 1u);
        const OlvItem *mark = nullptr;
        for (const OlvItem &it : l.pages[0].items)
            if (it.kind == OlvItem::Image)
                mark = &it;
        if (!sized) {
            EXPECT_EQ(mark, nullptr);
            continue;
        }
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->text, QStringLiteral("Bild nicht gezeichnet: .png (keine lesbaren Bilddaten)"));
        EXPECT_DOUBLE_EQ(mark->rect.width(), 5.0);
    }
}

}  // namespace picture_place_test
