// Printing an output list on any sheet the print dialog offers: every page whole on its sheet,
// scaled down to the sheet's printable area keeping its aspect and centred; the PDF printed into
// a file carries the outline of the pages printed. The preview window: Enter in its page field
// neither prints nor closes, its height fits the screen. oli2pdf's summary counts in German.

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "oli_sample_report.h"
#include "platform/oli_view.h"
#include "platform/oliview/olv_layout.h"
#include "platform/oliview/olv_reader.h"

namespace print_sheets_test {

namespace {

using namespace olvtest;

QString Run_Tool(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool Have(const char *program) { return !QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty(); }

struct Word {
    double x0, y0, x1, y1;
    QString text;
};

struct Sheet {
    double width = 0, height = 0;  // points
    std::vector<Word> words;
    QString Text() const
    {
        QStringList all;
        for (const Word &w : words)
            all << w.text;
        return all.join(QLatin1Char(' '));
    }
};

// The sheets of a PDF file with every word and its box, as poppler's pdftotext reads them.
std::vector<Sheet> Sheets_Of(const QString &pdf)
{
    const QString html = Run_Tool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    std::vector<Sheet> sheets;
    static const QRegularExpression page(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">"));
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    for (const QString &line : html.split(QLatin1Char('\n'))) {
        QRegularExpressionMatch m = page.match(line);
        if (m.hasMatch()) {
            sheets.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), {}});
            continue;
        }
        m = word.match(line);
        if (m.hasMatch() && !sheets.empty())
            sheets.back().words.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(),
                                           m.captured(3).toDouble(), m.captured(4).toDouble(), m.captured(5)});
    }
    return sheets;
}

class DruckBlatt : public ::testing::Test {
protected:
    QTemporaryDir dir;
    void SetUp() override { Reset_Writers(); }
    void TearDown() override { Reset_Writers(); }
    std::string path(const char *name) const { return dir.filePath(QString::fromLatin1(name)).toStdString(); }

    // The sample report with five more pages of text, laid out.
    OlvLayout Bericht()
    {
        const std::string p = path("bericht.oli");
        FILE *f = WKEOpenTextFile(p.c_str(), "w");
        EXPECT_NE(f, nullptr);
        if (f) {
            Write_Report(f, dir.path().toUtf8().constData(), 5);
            std::fclose(f);
        }
        Reset_Writers();
        OlvDocument doc;
        EXPECT_TRUE(Olv_Read_File(p.c_str(), doc));
        return Olv_Layout(doc);
    }

    // What the print dialog hands over for "print to file (PDF)" on the sheet given.
    QString Drucke(const OlvLayout &l, const QPageLayout &blatt, const char *name, int von = 0, int bis = 0)
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageLayout(blatt);
        const QString pdf = QString::fromStdString(path(name));
        printer.setOutputFileName(pdf);
        if (von > 0)
            printer.setFromTo(von, bis);
        QString error;
        EXPECT_TRUE(Olv_Print(l, printer, &error)) << error.toStdString();
        return pdf;
    }
};

// Every page of the report on A4 and Letter, upright and across: as many sheets as pages, each
// of the sheet's size, every word on the paper, the footer "Seite i von N" on sheet i and the
// last line of the report on the last. Where the footer ends tells the scale and the centring:
// the page's text area ends 19.0 cm from its left edge, so on a sheet of w x h mm the footer
// ends at (w - 210 s) / 2 + 190 s mm with s = min(1, w / 210, h / 297). By hand:
//   A4 upright     s = 1                        19.000 cm = 538.58 pt
//   A4 across      s = 210/297 = 0.707071       74.258 + 134.343 = 208.601 mm = 591.31 pt
//   Letter upright s = 279.4/297 = 0.940741     9.172 + 178.741 = 187.913 mm = 532.66 pt
//   Letter across  s = 215.9/297 = 0.726936     63.372 + 138.118 = 201.490 mm = 571.15 pt
// Before, the A4 page was drawn at its own size on every sheet: across, everything below 21 cm
// was cut, with both footers; on Letter the footers at 28.6 cm fell off the 27.94 cm sheet.
TEST_F(DruckBlatt, JedeSeiteGanzAufJedemBlattUndJederLage)
{
    if (!Have("pdftotext"))
        GTEST_SKIP() << "poppler-utils not installed";
    const OlvLayout l = Bericht();
    const int n = int(l.pages.size());
    ASSERT_GE(n, 4);
    const struct {
        const char *name;
        QPageSize::PageSizeId size;
        QPageLayout::Orientation lage;
        double breite, hoehe;   // points
        double fuss_rechts;     // points, by hand above
    } faelle[] = {
        {"a4_hoch.pdf", QPageSize::A4, QPageLayout::Portrait, 595, 842, 538.58},
        {"a4_quer.pdf", QPageSize::A4, QPageLayout::Landscape, 842, 595, 591.31},
        {"letter_hoch.pdf", QPageSize::Letter, QPageLayout::Portrait, 612, 792, 532.66},
        {"letter_quer.pdf", QPageSize::Letter, QPageLayout::Landscape, 792, 612, 571.15},
    };
    for (const auto &c : faelle) {
        SCOPED_TRACE(c.name);
        const QString pdf = Drucke(l, QPageLayout(QPageSize(c.size), c.lage, QMarginsF()), c.name);
        const std::vector<Sheet> sheets = Sheets_Of(pdf);
        ASSERT_EQ(int(sheets.size()), n);
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(i + 1);
            const Sheet &s = sheets[size_t(i)];
            EXPECT_NEAR(s.width, c.breite, 1.0);
            EXPECT_NEAR(s.height, c.hoehe, 1.0);
            for (const Word &w : s.words) {
                EXPECT_GE(w.x0, 0.0) << w.text.toStdString();
                EXPECT_GE(w.y0, 0.0) << w.text.toStdString();
                EXPECT_LE(w.x1, s.width) << w.text.toStdString();
                EXPECT_LE(w.y1, s.height) << w.text.toStdString();
            }
            const QString fuss = QStringLiteral("Seite %1 von %2").arg(i + 1).arg(n);
            EXPECT_TRUE(s.Text().contains(fuss)) << s.Text().right(200).toStdString();
            // The footer's last word is the count of pages; where it ends, the scale shows.
            int fuesse = 0;
            for (size_t k = 3; k < s.words.size(); ++k) {
                if (s.words[k - 3].text == QLatin1String("Seite") && s.words[k - 1].text == QLatin1String("von")) {
                    EXPECT_NEAR(s.words[k].x1, c.fuss_rechts, 1.5);
                    ++fuesse;
                }
            }
            EXPECT_EQ(fuesse, 1);
        }
        EXPECT_TRUE(sheets.back().Text().contains(QStringLiteral("Zeile 7.30: Durchbiegung w = 0.290 mm")));
    }
}

// The PDF printed into a file carries the bookmarks of the pages printed as its outline, each
// pointing at its sheet (oli2pdf's PDF had 13 bookmarks, the printed one none).
TEST_F(DruckBlatt, DasGedruckteBekommtDieGliederungSeinerSeiten)
{
    if (!Have("pdftohtml"))
        GTEST_SKIP() << "poppler-utils not installed";
    const OlvLayout l = Bericht();
    ASSERT_GE(l.pages.size(), 4u);
    const auto gliederung = [](const QString &pdf) {
        const QString xml = Run_Tool(QStringLiteral("pdftohtml"), {"-xml", "-stdout", "-i", "-q", pdf});
        const int at = xml.indexOf(QStringLiteral("<outline>"));
        QStringList items;
        static const QRegularExpression item(QStringLiteral("<item page=\"(\\d+)\">([^<]*)</item>"));
        for (auto it = item.globalMatch(at < 0 ? QString() : xml.mid(at)); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            items << m.captured(1) + QLatin1Char(' ') + m.captured(2);
        }
        return items;
    };
    const auto erwartet = [&l](int von, int bis) {
        QStringList items;
        for (const OlvBookmark &b : l.bookmarks)
            if (b.page + 1 >= von && b.page + 1 <= bis)
                items << QString::number(b.page + 2 - von) + QLatin1Char(' ') + b.title;
        return items;
    };
    const QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF());
    const QStringList alle = gliederung(Drucke(l, letter, "alle.pdf"));
    EXPECT_GE(alle.size(), 5);
    EXPECT_EQ(alle, erwartet(1, int(l.pages.size())));
    // Pages 2 to 4 on sheets 1 to 3: only their bookmarks, counted from the first sheet.
    const QStringList teil = gliederung(Drucke(l, letter, "teil.pdf", 2, 4));
    EXPECT_FALSE(teil.isEmpty());
    EXPECT_EQ(teil, erwartet(2, 4));
}

// Enter in the page field turns to that page: it does not print ("Drucken…" was the dialog's
// default button and opened the print dialog) and does not close the preview.
TEST_F(DruckBlatt, EnterImSeitenfeldDrucktNicht)
{
    const std::string p = path("liste.oli");
    FILE *f = WKEOpenTextFile(p.c_str(), "w");
    ASSERT_NE(f, nullptr);
    Write_Report(f, dir.path().toUtf8().constData(), 3);
    std::fclose(f);
    QPointer<QDialog> dlg = OLI_Create_Viewer("DECK", p.c_str());
    ASSERT_NE(dlg, nullptr);
    auto *spin = dlg->findChild<QSpinBox *>(QStringLiteral("page"));
    auto *print = dlg->findChild<QPushButton *>(QStringLiteral("print"));
    ASSERT_TRUE(spin && print);
    int gedruckt = 0;
    QObject::connect(print, &QPushButton::clicked, [&gedruckt] { ++gedruckt; });
    // A print dialog opened by mistake is closed at once, so that the test goes on.
    QTimer zu;
    QObject::connect(&zu, &QTimer::timeout, [dlg] {
        QWidget *w = QApplication::activeModalWidget();
        if (auto *d = qobject_cast<QDialog *>(w); d && d != dlg)
            d->reject();
    });
    zu.start(20);
    dlg->show();
    spin->setFocus();
    QApplication::processEvents();
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(spin, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(spin, &release);
        QApplication::processEvents();
    }
    EXPECT_EQ(gedruckt, 0);
    ASSERT_FALSE(dlg.isNull());
    EXPECT_TRUE(dlg->isVisible());
    delete dlg;
}

// The preview is no higher than the screen's free height (at a fixed 800 pixels its bottom fell
// off a screen of 768), and uses it where the page needs it.
TEST_F(DruckBlatt, DieVorschauPasstInDieHoeheDesBildschirms)
{
    const std::string p = path("liste.oli");
    FILE *f = WKEOpenTextFile(p.c_str(), "w");
    ASSERT_NE(f, nullptr);
    Write_Report(f, dir.path().toUtf8().constData(), 1);
    std::fclose(f);
    QDialog *dlg = OLI_Create_Viewer("DECK", p.c_str());
    ASSERT_NE(dlg, nullptr);
    dlg->show();
    QApplication::processEvents();
    const QRect frei = dlg->screen()->availableGeometry();
    EXPECT_LE(dlg->height(), frei.height()) << frei.width() << "x" << frei.height() << " " << dlg->width() << "x" << dlg->height();
    EXPECT_GE(dlg->height(), std::min(frei.height() - 80, 600));
    delete dlg;
}

// oli2pdf's summary counts in German: "1 Seite", "1 unbekannte Angabe", "1 Hinweis".
TEST_F(DruckBlatt, DieZusammenfassungZaehltEinzahlUndMehrzahl)
{
    const struct {
        const char *liste;
        const char *erwartet;
    } faelle[] = {
        {"#SHOWPARA\n0x0\n7\n-1\n eine Zeile\n#END_OF_TEXT\n0x0\n-1\n",
         "1 Seite, 0 Lesezeichen, 0 unbekannte Angaben, 0 Hinweise\n"},
        {"#SHOWPARA\n0x0\n7\n-1\n eine Zeile\n#END_OF_TEXT\n0x0\n-1\n#GIBTESNICHT\n",
         "1 Seite, 0 Lesezeichen, 1 unbekannte Angabe, 1 Hinweis\n"},
        {"#SHOWPARA\n0x0\n7\n-1\n eine\n#END_OF_TEXT\n0x0\n-1\n#NEWPAGE\n#SHOWPARA\n0x0\n7\n-1\n zwei\n"
         "#END_OF_TEXT\n0x0\n-1\n#GIBTESNICHT\n#AUCHNICHT\n",
         "2 Seiten, 0 Lesezeichen, 2 unbekannte Angaben, 2 Hinweise\n"},
    };
    for (const auto &c : faelle) {
        SCOPED_TRACE(c.erwartet);
        const std::string in = path("z.oli");
        FILE *f = std::fopen(in.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs(c.liste, f);
        std::fclose(f);
        std::string report;
        ASSERT_EQ(OLI_Render_Pdf(in.c_str(), path("z.pdf").c_str(), &report), 0) << report;
        const size_t last = report.rfind('\n', report.size() - 2);
        EXPECT_EQ(report.substr(last == std::string::npos ? 0 : last + 1), c.erwartet) << report;
    }
}

}  // namespace

}  // namespace print_sheets_test
