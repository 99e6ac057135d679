// The output-list viewer: reading every block the writers produce, the page layout, the PDF
// export (checked with poppler's tools when installed), the table sheet, the preview window and
// damaged input.

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDirIterator>
#include <QLineEdit>
#include <QTimer>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QScreen>
#include <QTreeWidget>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "floor/wketext.h"
#include "oli_sample_report.h"
#include "platform/codepage.h"
#include "platform/oli_layout.h"
#include "platform/oli_table.h"
#include "platform/oli_view.h"
#include "platform/oliview/olv_layout.h"
#include "platform/oliview/olv_reader.h"
#include "platform/oliview/olv_text.h"
#include "platform/wke_screen.h"

namespace {

using namespace olvtest;

class OliView : public ::testing::Test {
protected:
    QTemporaryDir dir;
    void SetUp() override { Reset_Writers(); }
    void TearDown() override { Reset_Writers(); }

    std::string path(const char *name) const { return dir.filePath(QString::fromLatin1(name)).toStdString(); }

    // A list written by body in text mode, as the program writes it (CR LF line ends).
    std::string Write(const char *name, const std::function<void(FILE *)> &body)
    {
        std::string p = path(name);
        FILE *f = WKEOpenTextFile(p.c_str(), "w");
        EXPECT_NE(f, nullptr);
        if (f) {
            body(f);
            std::fclose(f);
        }
        return p;
    }

    void Raw(const char *name, const std::string &bytes)
    {
        FILE *f = std::fopen(path(name).c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
};

// Output of a program, or empty when it does not run.
QString Run_Program(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool Have(const char *program) { return !QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty(); }

std::string Text_Of(const OlvLayout &l)
{
    std::string s;
    for (const OlvPage &p : l.pages)
        for (const OlvItem &it : p.items)
            if (it.kind == OlvItem::Text)
                s += it.text.toStdString();
    return s;
}

TEST(OliViewText, EveryByteDecodesAlikeInWidgetsScreenAndViewer)
{
    // One code-page table for the whole program: the widgets' text converter, the virtual
    // screen's built-in decoder and the viewer read every byte alike, but for the output list's
    // own three bytes (0xEC infinity, 0xF7 approximately equal, the escape 0xCE). Screen and page
    // show 0x89, a control character for the widgets, as the per-mille sign.
    WKE_Set_Text_Decoder(nullptr);
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        const char16_t widgets = Codepage_Display_Char(WKEText_Decode_Byte(static_cast<unsigned char>(b)));
        const QString screen = WKE_Decode_Text(&byte, 1);
        ASSERT_EQ(screen.size(), 1) << "byte " << b;
        EXPECT_EQ(screen[0].unicode(), widgets) << "byte " << b;
        if (b != 0xEC && b != 0xF7 && b != 0xCE) {
            EXPECT_EQ(Olv_Decode_Byte(static_cast<unsigned char>(b)), widgets) << "byte " << b;
        }
    }
    // The bytes the old plain code page 850 screen decoder got wrong.
    EXPECT_EQ(WKE_Decode_Text("\xF2\xF3\xCB\xBA", -1), QString::fromUtf8("\u2265\u2264\u03C1\u03B1"));
}

TEST(OliViewText, BytesDecodeAsTheProgramsDecoderExceptTheListsOwnMeanings)
{
    // The output list gives 0xEC infinity and 0xF7 "approximately equal"; 0xCE is its escape.
    for (int b = 1; b < 256; ++b) {
        char16_t expected = WKEText_Decode_Byte(static_cast<unsigned char>(b));
        if (b == 0x89)
            expected = 0x2030;  // per mille, as the environment's fonts draw it
        else if (b == 0xEC)
            expected = 0x221E;
        else if (b == 0xF7)
            expected = 0x2248;
        else if (b == 0xCE)
            expected = 0;
        EXPECT_EQ(Olv_Decode_Byte(static_cast<unsigned char>(b)), expected) << "byte " << b;
    }
    // DESIGN: alpha 0xBA, theta 0xCA, psi 0xD2, >= 0xF2, <= 0xF3; code page 850 umlauts.
    EXPECT_EQ(Olv_Decode("\xBA\xCA\xD2\xF2\xF3\x84\x94\x81\xE1\x8E\x99\x9A"),
              QString::fromUtf8("αθψ≥≤äöüßÄÖÜ"));
}

TEST(OliViewText, MarkupGivesRunsAndScriptDigitsBecomeTheirSigns)
{
    struct Case {
        const char *bytes;
        const char *plain;
    } cases[] = {
        {"A = 3 m\xCE/2\xCEr", "A = 3 m²"},
        {"V in m\xCE/3\xCEr", "V in m³"},
        {"f\xCE\\1\xCEr", "f₁"},
        {"10\xCE/-3\xCEr", "10⁻³"},               // a signed exponent, never "10-3"
        {"E\xCE/+12\xCEr", "E⁺¹²"},
        {"x\xCE\\-1\xCEr", "x₋₁"},
        {"e\xCE/-x\xCEr", "e-x"},                 // with a letter the run stays raised text
        {"f\xCE\\gr\xCEr", "fgr"},               // letters stay lowered text
        {"\xCE@1.\xCEtLasten", "1. Lasten"},     // '@' not printed, the tab as a blank
        {"a\xCE{C 1 255 0 0}b\xCE{C 768}c", "abc"},
        {"x \xCE{\xCEL 0 -1 -1 1 1 }", "x "},
        {"offen \xCE{C 1 2", "offen "},           // brace without its end: rest of line dropped
        {"ende\xCE", "ende"},                     // lone escape at the end
    };
    for (const Case &c : cases)
        EXPECT_EQ(Olv_Plain_Text(c.bytes), QString::fromUtf8(c.plain)) << c.bytes;

    OlvMarkupState st;
    OlvLine line = Olv_Parse_Markup("\xCE" "bfett\xCEr \xCEuunter\xCE{C 1 255 0 0}rot\xCE{\xCER 5 -1 -1 -1 -1 }", st);
    ASSERT_GE(line.runs.size(), 4u);
    EXPECT_TRUE(line.runs[0].bold);
    EXPECT_FALSE(line.runs[1].bold);
    EXPECT_TRUE(line.runs[2].underline);
    EXPECT_TRUE(line.runs[3].has_colour);
    EXPECT_EQ(line.runs[3].colour, QColor(255, 0, 0));
    ASSERT_EQ(line.marks.size(), 1u);
    EXPECT_TRUE(line.marks[0].bar);
    EXPECT_EQ(line.marks[0].colour_index, 5);
    // A code left open carries into the next line of the paragraph.
    EXPECT_TRUE(st.underline);
    EXPECT_TRUE(Olv_Parse_Markup("weiter", st).runs[0].underline);
}

TEST_F(OliView, EveryListOfTheWritersReadsWithoutAnUnknownToken)
{
    std::string report = Write("report.oli", [&](FILE *f) { Write_Report(f, dir.path().toUtf8().constData(), 1); });
    OlvDocument doc;
    ASSERT_TRUE(Olv_Read_File(report.c_str(), doc));
    EXPECT_EQ(doc.unknown, 0);
    for (const std::string &w : doc.warnings)
        ADD_FAILURE() << w;
    int kinds[32] = {};
    for (const OlvBlock &b : doc.blocks)
        ++kinds[int(b.kind)];
    for (OlvKind k : {OlvKind::Para, OlvKind::Table, OlvKind::Graphic, OlvKind::Contents, OlvKind::SetFlags,
                      OlvKind::SetYPos, OlvKind::SetMargins, OlvKind::SetLayout, OlvKind::Reserve,
                      OlvKind::StoreY, OlvKind::Bookmark, OlvKind::PushMargins, OlvKind::PopMargins,
                      OlvKind::ResetMaxMargin})
        EXPECT_GT(kinds[int(k)], 0) << "block kind " << int(k);

    // The picture's embedded bytes are read back as the PNG that was written.
    bool picture = false;
    for (const OlvBlock &b : doc.blocks)
        for (const OlvRecord &r : b.graphic.records)
            if (r.code == 75) {
                QImage img;
                picture = img.loadFromData(r.bytes.data(), int(r.bytes.size())) && img.width() == 8;
            }
    EXPECT_TRUE(picture);

    OlvLayout l = Olv_Layout(doc);
    EXPECT_TRUE(l.warnings.empty()) << (l.warnings.empty() ? "" : l.warnings.front());
    std::string text = Text_Of(l);
    for (const char *s : {"Größe", "12,50", "m²", "m³", "α", "θ", "ψ", "≥", "≤", "≈", "∞", "Σ", "f₁", "Übersicht",
                          "Eigengewicht", "11000", "Alte", "b = 4,20 m", "α = 30°"})
        EXPECT_NE(text.find(s), std::string::npos) << s;
}

TEST(OliViewGolden, EveryStoredOutputListReadsWithoutAWarning)
{
    // The golden lists of the writer and report tests (".oli" files under the test data).
    int n = 0;
    QDirIterator it(QStringLiteral(DECK61_TEST_DATA), {QStringLiteral("*.oli")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        std::string file = it.next().toStdString();
        OlvDocument doc;
        ASSERT_TRUE(Olv_Read_File(file.c_str(), doc)) << file;
        EXPECT_EQ(doc.unknown, 0) << file;
        OlvLayout l = Olv_Layout(doc);
        for (const std::string &w : l.warnings)
            ADD_FAILURE() << file << ": " << Olv_Decode(w).toStdString();
        EXPECT_GE(l.pages.size(), 1u);
        ++n;
    }
    if (n == 0)
        GTEST_SKIP() << "no stored output lists";
}

TEST_F(OliView, LayoutCallsAreWrittenAsKeywordLines)
{
    std::string p = Write("calls.oli", [](FILE *f) {
        OLI_pushMargins(f);
        OLI_popMargins(f, 0x100000);
        OLI_resetMaxMargin(f);
        OLI_pushMargins(nullptr);
    });
    FILE *f = std::fopen(p.c_str(), "rb");
    char buf[256] = {};
    size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    EXPECT_EQ(std::string(buf, n), "#PUSHMARGINS\r\n#POPMARGINS\r\n 1048576\r\n#RESETMAXMARGIN\r\n");
}

// Left edge in cm of the first text item that holds text.
double Left_Of(const OlvLayout &l, const char *text)
{
    for (const OlvPage &p : l.pages)
        for (const OlvItem &it : p.items)
            if (it.kind == OlvItem::Text && it.text.contains(QString::fromUtf8(text)))
                return it.p1.x();
    return -1;
}

TEST_F(OliView, MarginsPositionsAndReservationsAreHonoured)
{
    std::string p = Write("layout.oli", [](FILE *f) {
        OLI_pushMargins(f);
        OLI_setMarginsCM(f, 1, 3.0f, 0.0f);
        OliText(f, "eingezogen\n");
        OLI_popMargins(f, 0);
        OliText(f, "zurueck\n");
        OLI_storeYPosition(f, 4);
        OliText(f, "links\n");
        OliText(f, "links2\n");
        OLI_restoreYPosition(f, 4);
        OLI_setMarginsCM(f, 0x10001, 9.0f, 0.0f);
        OliText(f, "rechts\n");
        OLI_setMarginsCM(f, 1, 0.0f, 0.0f);
        OLI_setYPositionCM(f, 4, 0.0f);
        OliText(f, "darunter\n");
        OLI_reserveSpaceCM(f, 25.0f);
        OliText(f, "neue Seite\n");
    });
    OlvDocument doc;
    ASSERT_TRUE(Olv_Read_File(p.c_str(), doc));
    OlvLayout l = Olv_Layout(doc);
    EXPECT_NEAR(Left_Of(l, "eingezogen"), OLV_LEFT + 3.0, 1e-9);
    EXPECT_NEAR(Left_Of(l, "zurueck"), OLV_LEFT, 1e-9);
    EXPECT_NEAR(Left_Of(l, "rechts"), OLV_LEFT + 9.0, 1e-9);
    auto base = [&](const char *t) {
        for (const OlvItem &it : l.pages[0].items)
            if (it.text == QString::fromLatin1(t))
                return it.p1.y();
        return -1.0;
    };
    // The right-hand block starts level with the left one; mode 4 continues below the lower.
    EXPECT_NEAR(base("rechts"), base("links"), 1e-9);
    EXPECT_GT(base("darunter"), base("links2"));
    // 25 cm do not fit below the text: the next text starts a second page.
    ASSERT_EQ(l.pages.size(), 2u);
    EXPECT_TRUE(l.pages[1].items.front().text.startsWith(QStringLiteral("neue")));
}

TEST_F(OliView, CaptionClosuresAndGraphicsHeaderFormsAreAccepted)
{
    // Both caption-only closures (four and five numbers), the three graphics headers.
    Raw("forms.oli",
        "#SHOWTABLE\n 0 0 1\n klein\n 0 0 0 0\n"
        "#SHOWTABLE\n 1 0 0\n gross\n0 0 0 0 0\n"
        "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n 0.000000 17.000000 0.000000 0.800000\n 7 5\n 2 0.0 0.2 \xAE" "alt\xAF\n -1\n"
        "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-999 65536 3\n0 1 0 1\n0 10 0 5\n50\n 1  0 0 10 5\n0\n\n"
        "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n300\n0.0 5.0 0.0 2.0\n 1  0 0 5 2\n -1\n"
        "#SHOWPARA\n0x0\n7\n-1\n danach\n#END_OF_TEXT\n0x0\n-1\n");
    OlvDocument doc;
    ASSERT_TRUE(Olv_Read_File(path("forms.oli").c_str(), doc));
    EXPECT_TRUE(doc.warnings.empty()) << (doc.warnings.empty() ? "" : doc.warnings.front());
    EXPECT_EQ(doc.unknown, 0);
    ASSERT_EQ(doc.blocks.size(), 6u);
    EXPECT_EQ(doc.blocks[0].table.captions.size(), 1u);
    EXPECT_EQ(doc.blocks[1].table.captions[0].style, 5);
    const OlvGraphic &g2 = doc.blocks[3].graphic;
    EXPECT_EQ(g2.x2, 10);
    EXPECT_EQ(g2.y2, 5);
    ASSERT_EQ(g2.records.size(), 1u);
    EXPECT_EQ(doc.blocks[4].graphic.x2, 5);
    EXPECT_EQ(doc.blocks[5].kind, OlvKind::Para);
}

// A filled polygon may give its corners after its count line: all on the next line (as the section
// import writes them) or one corner per line. The record after the corners is read as its own; a
// polygon whose corners are missing is left out and said, and the end line is never taken for
// corners.
TEST_F(OliView, PolygonCornersOnTheFollowingLines)
{
    Raw("poly.oli", "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n20 11\n18 4\n1.00 1.00  9.00 1.00  9.00 4.00  1.00 4.00\n"
                    "18 3\n1 1\n2 2\n3 1\n 6 0.01\n18 3\n -1\n");
    OlvDocument doc;
    ASSERT_TRUE(Olv_Read_File(path("poly.oli").c_str(), doc));
    EXPECT_EQ(doc.unknown, 0);
    const std::vector<OlvRecord> &r = doc.blocks[0].graphic.records;
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[1].code, 18);
    EXPECT_EQ(r[1].v, (std::vector<double>{4, 1, 1, 9, 1, 9, 4, 1, 4}));
    EXPECT_EQ(r[2].v, (std::vector<double>{3, 1, 1, 2, 2, 3, 1}));
    EXPECT_EQ(r[3].code, 6);
    ASSERT_EQ(doc.warnings.size(), 1u);
    EXPECT_NE(doc.warnings[0].find("Zeile 14: Grafiksatz 18"), std::string::npos) << doc.warnings[0];
}

TEST_F(OliView, CaptionsOfTheLowerSlotsStandBelowTheDrawing)
{
    Raw("cap.oli", "#SHOWGRAFIC\n 1 0 0\n oben\n 0 1 0\n unten\n-1\n0 10 0 3\n -1\n");
    OlvDocument doc;
    ASSERT_TRUE(Olv_Read_File(path("cap.oli").c_str(), doc));
    OlvLayout l = Olv_Layout(doc);
    double above = -1, below = -1;
    for (const OlvItem &it : l.pages[0].items) {
        if (it.text == QStringLiteral("oben"))
            above = it.p1.y();
        if (it.text == QStringLiteral("unten"))
            below = it.p1.y();
    }
    EXPECT_LT(above, OLV_TOP + 1.0);
    EXPECT_GT(below - above, 3.0);  // the 3 cm of the drawing lie between them
}

// Darkness (0 white .. 255 black) of the pixel at a page position in cm.
int Dark(const QImage &img, double dpc, double x, double y)
{
    QRgb c = img.pixel(int(x * dpc), int(y * dpc));
    return 255 - qGray(c);
}

TEST_F(OliView, ALineRecordLandsAtItsCentimetrePosition)
{
    // A drawing window of 10 x 5 cm at the top of the first page: its corner is at the text
    // area's corner (2 cm, 2 cm). The line from (1, 1) to (9, 1) in the window, y upward, lies
    // 5 - 1 = 4 cm below the window's top: on the page from x 3 to 11 cm at y 6 cm.
    Raw("probe.oli", "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 10.000000 0.000000 5.000000\n"
                     " 6 0.050000\n 1  1.000000 1.000000 9.000000 1.000000\n -1\n");
    OlvDocument doc;
    ASSERT_TRUE(Olv_Read_File(path("probe.oli").c_str(), doc));
    OlvLayout l = Olv_Layout(doc);
    const double dpc = 100;  // 254 dpi
    QImage img(int(OLV_PAGE_WIDTH * dpc), int(OLV_PAGE_HEIGHT * dpc), QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        Olv_Paint_Page(p, l, 0, dpc);
    }
    EXPECT_GT(Dark(img, dpc, 7.0, 6.0), 200);
    EXPECT_GT(Dark(img, dpc, 3.05, 6.0), 200);
    EXPECT_GT(Dark(img, dpc, 10.95, 6.0), 200);
    EXPECT_LT(Dark(img, dpc, 7.0, 6.06), 20);
    EXPECT_LT(Dark(img, dpc, 7.0, 5.94), 20);
    EXPECT_LT(Dark(img, dpc, 2.9, 6.0), 20);
    EXPECT_LT(Dark(img, dpc, 11.1, 6.0), 20);

    // The same through the PDF file, rasterised by poppler at 254 dpi.
    if (!Have("pdftoppm"))
        GTEST_SKIP() << "pdftoppm not installed";
    std::string out = path("probe.pdf");
    ASSERT_EQ(OLI_Render_Pdf(path("probe.oli").c_str(), out.c_str(), nullptr), 0);
    Run_Program("pdftoppm", {"-r", "254", "-png", "-singlefile", QString::fromStdString(out),
                     QString::fromStdString(path("probe"))});
    QImage r(QString::fromStdString(path("probe.png")));
    ASSERT_FALSE(r.isNull());
    EXPECT_GT(Dark(r, dpc, 7.0, 6.0), 200);
    EXPECT_LT(Dark(r, dpc, 7.0, 6.06), 20);
    EXPECT_LT(Dark(r, dpc, 2.9, 6.0), 20);
    EXPECT_LT(Dark(r, dpc, 11.1, 6.0), 20);
}

TEST_F(OliView, ThePdfHoldsTheTextsA4PagesAndTheOutline)
{
    if (!Have("pdftotext") || !Have("pdfinfo") || !Have("pdftohtml"))
        GTEST_SKIP() << "poppler-utils not installed";
    std::string in = Write("report.oli", [&](FILE *f) { Write_Report(f, dir.path().toUtf8().constData(), 3); });
    std::string out = path("report.pdf");
    std::string report;
    ASSERT_EQ(OLI_Render_Pdf(in.c_str(), out.c_str(), &report), 0) << report;
    QString pdf = QString::fromStdString(out);

    QString info = Run_Program("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
    OlvDocument doc;
    Olv_Read_File(in.c_str(), doc);
    size_t pages = Olv_Layout(doc).pages.size();
    EXPECT_GE(pages, 3u);
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))))
        << info.toStdString();

    // Real text: the extracted text holds the report's words, letters, signs and numbers.
    QString text = Run_Program("pdftotext", {pdf, QStringLiteral("-")});
    for (const char *s : {"Größe der Fläche A = 12,50 m²", "Volumen V = 1,875 m³", "α = 0,85", "θ = 30°",
                          "≥", "≤ 0,70 m/s²", "≈ 0,42 mm", "∞", "Übersicht", "POS. 12: Decke über Wohnzimmer",
                          "Eigengewicht", "1.50", "4.25", "Zeile 4.30: Durchbiegung w = 0.290 mm",
                          "Seite 1 von"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s;

    // The bookmarks are the document's outline, nested as written.
    QString xml = Run_Program("pdftohtml", {"-xml", "-stdout", "-i", "-q", pdf});
    int outline = xml.indexOf(QStringLiteral("<outline>"));
    ASSERT_GE(outline, 0);
    QString tree = xml.mid(outline);
    int top = tree.indexOf(QStringLiteral("1. Eingabedaten"));
    int inner = tree.indexOf(QStringLiteral("1.1. Allgemeine Einstellungen"));
    int second = tree.indexOf(QStringLiteral("2. Skizze"));
    EXPECT_GE(top, 0);
    EXPECT_GT(inner, top);
    EXPECT_GT(second, inner);
    EXPECT_TRUE(tree.mid(top, inner - top).contains(QStringLiteral("<outline>")));  // a child list
}

TEST_F(OliView, ThePrinterPrintsThePagesOfItsRange)
{
    // What the print dialog hands over when "print to file (PDF)" is chosen with pages 2 to 3.
    std::string in = Write("report.oli", [&](FILE *f) { Write_Report(f, dir.path().toUtf8().constData(), 3); });
    OlvDocument doc;
    ASSERT_TRUE(Olv_Read_File(in.c_str(), doc));
    OlvLayout l = Olv_Layout(doc);
    ASSERT_GE(l.pages.size(), 3u);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(QString::fromStdString(path("druck.pdf")));
    printer.setFromTo(2, 3);
    ASSERT_TRUE(Olv_Print(l, printer));
    if (!Have("pdfinfo"))
        GTEST_SKIP() << "pdfinfo not installed";
    QString info = Run_Program("pdfinfo", {QString::fromStdString(path("druck.pdf"))});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)")));
    QString text = Run_Program("pdftotext", {QString::fromStdString(path("druck.pdf")), QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Seite 2 von"))) << text.left(200).toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Seite 1 von")));
}

TEST_F(OliView, DamagedListsRenderWhatTheyCanAndReportTheRest)
{
    std::string deep;
    for (int i = 0; i < 10000; ++i)
        deep += " 30\n";
    std::string binary;
    for (int i = 0; i < 20000; ++i)
        binary += char((i * 7919 + 13) % 256);
    struct Case {
        const char *name;
        std::string bytes;
        bool warns;
    } cases[] = {
        {"truncated paragraph", "\n#SHOWPARA\n0x0\n7\n-1\n halb", true},
        {"truncated record", "\n#SHOWPARA\n0x4", true},
        {"lone CR line ends", "\r#SHOWPARA\r0x0\r7\r-1\r danach\r#END_OF_TEXT\r0x0\r-1\r", false},
        {"record cut by a keyword", "\n#SHOWPARA\n0x0\n#NEWPAGE\n#SHOWPARA\n0x0\n7\n-1\n danach\n#END_OF_TEXT\n0x0\n-1\n", true},
        {"binary", binary, true},
        {"huge caption count", "#SHOWTABLE\n 2000000000 0 0\n a\n", true},
        {"huge tab count", "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 999999999\n 1 2 3\n x\n#END_OF_TEXT\n", true},
        {"huge polygon count", "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n 18 2000000000 1 1 2 2\n -1\n", false},
        {"huge tab list in a record", "\n#SHOWPARA\n0x40\n7\n0x0 2147483647\n2 1\n-1\n a\n#END_OF_TEXT\n0x0\n-1\n", true},
        {"unterminated table", "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 0\n a\n b\n#NEWPAGE\n", true},
        {"unterminated graphic", "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n 1  0 0 1 1\n", true},
        {"markup without end", "\n#SHOWPARA\n0x0\n7\n-1\n \xCE" "b\xCE{C 1 255\xCE{\xCEL 0 1\n#END_OF_TEXT\n0x0\n-1\n", false},
        {"coordinates 1e308", "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 1e308 0 1e308\n 1  1e308 -1e308 1e308 1e308\n"
                              " 24  0 0 1e308 1e308\n 9 1e308 1e308 1e308 1e308 210 \xAEx\xAF\n -1\n", true},
        {"NaN", "#SETYPOS\n1 nan\n#SETMARGINS\n1 nan inf\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 nan 0 5\n"
                " 13 nan\n 14 nan 0\n 6 nan\n 1  nan 0 1 1\n 10 1 1 1 1 466 \xAEy\xAF\n -1\n", false},
        {"groups 10000 deep", "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n" + deep + " 31\n 31\n -1\n", true},
        {"unbalanced group ends", "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n 31\n 53\n 31\n -1\n", false},
        {"unknown keyword and record", "#FOO\n 1\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n 99 1 2\n -1\n", true},
        {"bad slots and pages", "#RESTOREYPOS\n 7\n#STOREYPOS\n 99\n#RESERVE\n 1e300\n#NEWPAGE\n#NEWPAGE\n", true},
        {"picture without bytes", "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n75 4096 1 1 \xAE.png\xAF\n{\nzz\n}\n -1\n", true},
    };
    for (const Case &c : cases) {
        OlvDocument doc = Olv_Read(c.bytes);
        OlvLayout l = Olv_Layout(doc);
        EXPECT_GE(l.pages.size(), 1u) << c.name;
        if (c.warns) {
            EXPECT_FALSE(l.warnings.empty()) << c.name;
        }
        QImage img(105, 149, QImage::Format_RGB32);
        QPainter p(&img);
        for (size_t i = 0; i < l.pages.size(); ++i)
            Olv_Paint_Page(p, l, int(i), 5.0);
        p.end();
        if (std::string(c.name) == "record cut by a keyword" || std::string(c.name) == "lone CR line ends") {  // the next block is not swallowed
            EXPECT_NE(Text_Of(l).find("danach"), std::string::npos);
        }
    }
    // A file that cannot be read reports it and writes no PDF.
    std::string report;
    EXPECT_EQ(OLI_Render_Pdf(path("fehlt.oli").c_str(), path("fehlt.pdf").c_str(), &report), 1);
    EXPECT_NE(report.find("fehlt.oli"), std::string::npos);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("fehlt.pdf"))));
}

TEST_F(OliView, TheTableSheetShowsAMessageList)
{
    // A message list as the utilities write it: no leading blanks, closed before it is shown.
    std::string p = path("meldungen.oli");
    FILE *f = std::fopen(p.c_str(), "w+");
    std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Fehler in Zeile 3\n Wert \x84ndern\n#END_OF_TEXT\n", f);
    std::rewind(f);
    OLI_Table *t = readOLITableFromFILE(f);
    std::fclose(f);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(OLI_Table_Rows(t), 2);
    EXPECT_STREQ(OLI_Table_Cell(t, 1, 0), "Wert ändern");
    EXPECT_STREQ(OLI_Table_Cell(t, 5, 0), "");
    OLI_Sheet_Window w{512, 5, 5, 600, 400, 300, 200, {0, 0, 0, 0}};
    QDialog *dlg = OLI_Table_Dialog("Fehlermeldungen", t, &w);
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Fehlermeldungen"));
    auto *table = dlg->findChild<QTableWidget *>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("Fehler in Zeile 3"));
    delete dlg;
    deleteOLITable(t);
    EXPECT_EQ(readOLITableFromFILE(nullptr), nullptr);
    EXPECT_EQ(OLITablePropSheet("x", 0, nullptr, &w), 0);

    // A table with tab stops is cut into its columns.
    Raw("tab.oli", "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 1\n 6.000000\n Nr    Last\n 1     2.50\n#END_OF_TEXT\n");
    f = std::fopen(path("tab.oli").c_str(), "r");
    t = readOLITableFromFILE(f);
    std::fclose(f);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(OLI_Table_Columns(t), 2);
    EXPECT_STREQ(OLI_Table_Cell(t, 1, 1), "2.50");
    deleteOLITable(t);

    // Colours: what is set is got back; null records are refused.
    OLI_Table_Colours c{};
    ASSERT_EQ(getOLITableColours(&c), 1);
    OLI_Table_Colours saved = c;
    c.colour[0] = c.colour[1] = 0xF0F0F0;
    c.colour[4] = 0x123456;
    EXPECT_EQ(setOLITableColours(&c), 1);
    OLI_Table_Colours back{};
    getOLITableColours(&back);
    EXPECT_EQ(back.colour[4], 0x123456);
    EXPECT_EQ(getOLITableColours(nullptr), 0);
    EXPECT_EQ(setOLITableColours(nullptr), 0);
    setOLITableColours(&saved);
}

TEST_F(OliView, ThePreviewNavigatesPagesZoomAndBookmarks)
{
    std::string in = Write("report.oli", [&](FILE *f) { Write_Report(f, dir.path().toUtf8().constData(), 3); });
    QDialog *dlg = OLI_Create_Viewer("DECK", in.c_str());
    ASSERT_NE(dlg, nullptr);
    auto *spin = dlg->findChild<QSpinBox *>(QStringLiteral("page"));
    auto *tree = dlg->findChild<QTreeWidget *>(QStringLiteral("bookmarks"));
    auto *zoom = dlg->findChild<QComboBox *>(QStringLiteral("zoom"));
    QWidget *page = dlg->findChild<QWidget *>(QStringLiteral("pageview"));
    ASSERT_TRUE(spin && tree && zoom && page);
    EXPECT_GE(spin->maximum(), 3);
    EXPECT_EQ(tree->topLevelItemCount(), 5);  // 1. Eingabedaten, 2. Skizze, 3. to 5. Abschnitt
    EXPECT_EQ(tree->topLevelItem(0)->childCount(), 2);
    // The last bookmark lies on a later page: choosing it turns there.
    QTreeWidgetItem *last = tree->topLevelItem(4);
    emit tree->itemClicked(last, 0);
    EXPECT_GT(spin->value(), 1);
    int width = page->width();
    zoom->setCurrentIndex(5);  // 200 %
    EXPECT_NEAR(page->width(), 2 * width, 2);
    QImage shot = page->grab().toImage();
    EXPECT_FALSE(shot.isNull());
    delete dlg;
    EXPECT_EQ(OLI_Create_Viewer("DECK", path("fehlt.oli").c_str()), nullptr);
    EXPECT_EQ(Quick_OLI_View("DECK", path("fehlt.oli").c_str()), 1);
}

// At 100 % the preview is as wide as the page needs beside the bookmarks, as far as the screen
// allows (a fixed 1000 pixels cut the page's right edge), and the bookmarks keep their own width
// while the page takes the rest. A4 is 21 cm wide: 21 / 2.54 inches at the screen's dots per inch.
TEST_F(OliView, ThePreviewShowsThePagesWholeWidthAtHundredPercent)
{
    std::string in = Write("report.oli", [&](FILE *f) { Write_Report(f, dir.path().toUtf8().constData(), 3); });
    QDialog *dlg = OLI_Create_Viewer("DECK", in.c_str());
    ASSERT_NE(dlg, nullptr);
    auto *zoom = dlg->findChild<QComboBox *>(QStringLiteral("zoom"));
    QWidget *page = dlg->findChild<QWidget *>(QStringLiteral("pageview"));
    auto *tree = dlg->findChild<QTreeWidget *>(QStringLiteral("bookmarks"));
    ASSERT_TRUE(zoom && page && tree);
    EXPECT_EQ(zoom->currentText(), QStringLiteral("100 %"));
    EXPECT_NEAR(page->width(), 21.0 / 2.54 * page->logicalDpiX(), 1.0);
    dlg->show();
    QApplication::processEvents();
    auto *scroll = qobject_cast<QScrollArea *>(page->parentWidget()->parentWidget());
    ASSERT_NE(scroll, nullptr);
    const int braucht = tree->sizeHint().width() + page->width() + scroll->verticalScrollBar()->sizeHint().width();
    const int bildschirm = dlg->screen()->availableGeometry().width();
    EXPECT_GE(dlg->width(), std::min(braucht, bildschirm));
    EXPECT_LE(dlg->width(), std::max(bildschirm, 1000));
    EXPECT_LE(tree->width(), tree->sizeHint().width());
    // Where the screen has the room, the whole width shows: no sideways scrolling.
    if (braucht + 40 <= bildschirm) {
        EXPECT_GE(scroll->viewport()->width(), page->width());
    }
    delete dlg;
}

// Printing proposes a PDF file beside the list, in the project's working folder, named after
// it (the list is named after the project file), never a file in the home folder.
TEST_F(OliView, PrintingProposesAPdfBesideTheProject)
{
    EXPECT_EQ(OLI_Pdf_Vorschlag("/arbeit/projekt/WAND_03.oli"), QStringLiteral("/arbeit/projekt/WAND_03.pdf"));
    EXPECT_EQ(OLI_Pdf_Vorschlag(""), QString());
    const QString alt = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    EXPECT_EQ(OLI_Pdf_Vorschlag("WAND_03.oli"), QDir(dir.path()).filePath(QStringLiteral("WAND_03.pdf")));
    QDir::setCurrent(alt);

    // The dialog itself shows the proposal in its file field.
    std::string in = Write("WAND_03.oli", [&](FILE *f) { Write_Report(f, dir.path().toUtf8().constData()); });
    QString gezeigt = QStringLiteral("(kein Dialog)");
    QTimer::singleShot(200, [&gezeigt] {
        QWidget *w = QApplication::activeModalWidget();
        if (!w)
            return;
        if (auto *feld = w->findChild<QLineEdit *>(QStringLiteral("filename")))
            gezeigt = feld->text();
        static_cast<QDialog *>(w)->reject();
    });
    EXPECT_EQ(Quick_OLI_Print("DECK", in.c_str()), 1);  // cancelled
    EXPECT_EQ(gezeigt, QDir(dir.path()).filePath(QStringLiteral("WAND_03.pdf")));
}

}  // namespace
