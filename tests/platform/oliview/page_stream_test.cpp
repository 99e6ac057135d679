// A list laid out a page at a time gives the pages of the whole layout, in order; oli2pdf that
// runs out of memory ends with its message and status of its own. A wrapped cell of a tab line
// goes on in its column; a drawing's groups nested too deep are named once with their count.

#include <QTemporaryDir>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "oli_sample_report.h"
#include "output/olipara.h"
#include "output/olitable.h"
#include "platform/file_test_util.h"
#include "platform/oli_view.h"
#include "platform/oliview/olv_layout.h"
#include "platform/oliview/olv_reader.h"
#include "platform/oliview/olv_text.h"
#include "sanitizer_scale.h"

namespace page_stream_test {

namespace {

using namespace olvtest;

// A list written by the writers into a file of dir and read back.
OlvDocument Written(const QTemporaryDir &dir, const std::function<void(FILE *)> &body)
{
    const std::string p = dir.filePath(QStringLiteral("liste.oli")).toStdString();
    Reset_Writers();
    FILE *f = WKEOpenTextFile(p.c_str(), "w");
    EXPECT_NE(f, nullptr);
    if (f) {
        body(f);
        std::fclose(f);
    }
    Reset_Writers();
    OlvDocument doc;
    EXPECT_TRUE(Olv_Read_File(p.c_str(), doc));
    return doc;
}

std::string Para(const std::vector<std::string> &lines)
{
    std::string s = "#SHOWPARA\n0x0\n7\n-1\n";
    for (const std::string &l : lines)
        s += " " + l + "\n";
    return s + "#END_OF_TEXT\n0x0\n-1\n";
}

void Expect_Same_Page(const OlvPage &a, const OlvPage &b)
{
    EXPECT_EQ(a.header, b.header);
    ASSERT_EQ(a.items.size(), b.items.size());
    for (size_t i = 0; i < a.items.size(); ++i) {
        const OlvItem &x = a.items[i], &y = b.items[i];
        EXPECT_EQ(x.kind, y.kind) << i;
        EXPECT_EQ(x.text, y.text) << i;
        EXPECT_EQ(x.p1, y.p1) << i;
        EXPECT_EQ(x.p2, y.p2) << i;
        EXPECT_EQ(x.poly, y.poly) << i;
        EXPECT_EQ(x.rect, y.rect) << i;
        EXPECT_EQ(x.mono, y.mono) << i;
        EXPECT_EQ(x.bold, y.bold) << i;
        EXPECT_EQ(x.underline, y.underline) << i;
        EXPECT_EQ(x.em, y.em) << i;
        EXPECT_EQ(x.angle, y.angle) << i;
        EXPECT_EQ(x.colour, y.colour) << i;
        EXPECT_EQ(x.width, y.width) << i;
        EXPECT_EQ(x.dash, y.dash) << i;
        EXPECT_EQ(x.pattern, y.pattern) << i;
        EXPECT_EQ(x.fill, y.fill) << i;
        EXPECT_EQ(x.image, y.image) << i;
    }
}

// The pages of doc handed over one at a time are those of its whole layout, each once and in
// order, with the same count, bookmarks and warnings.
void Expect_Streamed_As_Whole(const OlvDocument &doc)
{
    {
        const OlvLayout ganz = Olv_Layout(doc);
        ASSERT_GE(ganz.pages.size(), 2u);
        std::vector<int> folge;
        std::vector<OlvPage> seiten;
        const OlvLayout kurz = Olv_Layout(doc, [&](int page, const OlvPage &content) {
            folge.push_back(page);
            seiten.push_back(content);
        });
        ASSERT_EQ(kurz.pages.size(), ganz.pages.size());
        ASSERT_EQ(seiten.size(), ganz.pages.size());
        for (size_t p = 0; p < seiten.size(); ++p) {
            SCOPED_TRACE(p);
            EXPECT_EQ(folge[p], int(p));
            Expect_Same_Page(seiten[p], ganz.pages[p]);
            EXPECT_TRUE(kurz.pages[p].items.empty());
        }
        ASSERT_EQ(kurz.bookmarks.size(), ganz.bookmarks.size());
        for (size_t k = 0; k < kurz.bookmarks.size(); ++k) {
            EXPECT_EQ(kurz.bookmarks[k].page, ganz.bookmarks[k].page);
            EXPECT_EQ(kurz.bookmarks[k].title, ganz.bookmarks[k].title);
        }
        EXPECT_EQ(kurz.warnings, ganz.warnings);
    }
}

// The pages handed over one at a time are those of the whole layout, each once and in order,
// with the same count, bookmarks and warnings: the sample report (a stored position, headings
// kept with their text, a drawing, a picture), a long paragraph broken over many pages, and
// text set back up to a stored position and to a drawing's top.
TEST(Seitenweise, GibtDieSeitenDesGanzenLayoutsInIhrerFolge)
{
    QTemporaryDir dir;
    std::vector<std::string> viele;
    for (int i = 0; i < 2500; ++i)
        viele.push_back("Zeile " + std::to_string(i) + " mit etwas Text, der auch einmal umbricht " +
                        std::string(size_t(i % 7) * 9, 'x'));
    const struct {
        const char *name;
        OlvDocument doc;
    } faelle[] = {
        {"Bericht", Written(dir, [&](FILE *f) { Write_Report(f, dir.path().toUtf8().constData(), 6); })},
        {"LangerAbsatz", Olv_Read(Para(viele))},
        // Back to the anchor and to a stored position, each two pages back.
        {"ZurueckUeberSeiten",
         Olv_Read("#SETYPOS\n768 0\n" + Para({"Anker"}) + Para(std::vector<std::string>(120, "weiter")) +
                  "#SETYPOS\n1024 0\n" + Para({"neben dem Anker"}) + "#STOREYPOS\n 3\n" +
                  Para(std::vector<std::string>(120, "und weiter")) + "#RESTOREYPOS\n 3\n" +
                  Para({"an der gemerkten Stelle"}) + Para(std::vector<std::string>(80, "danach")))},
        // The sample report (text, tables, a drawing with fills and dashes, a picture) after a
        // position stored on its first page, which the list returns to at its end: every page is
        // held until then.
        {"ZurueckZurErstenSeite",
         Olv_Read("#STOREYPOS\n 1\n" +
                  [&] {
                      Written(dir, [&](FILE *f) { Write_Report(f, dir.path().toUtf8().constData(), 6); });
                      return filetest::read_all(dir.filePath(QStringLiteral("liste.oli")).toStdString());
                  }() +
                  "#RESTOREYPOS\n 1\n" + Para({"wieder auf der ersten Seite"}))},
        {"Ueberschriften",
         Written(dir,
                 [&](FILE *f) {
                     OliHeadings_Init(3, 0, 0);
                     for (int k = 0; k < 40; ++k) {
                         OliHeading(f, 1 + k % 2, "Abschnitt %d", k);
                         for (int z = 0; z < 11 + k % 5; ++z)
                             OliText(f, "Text %d.%d\n", k, z);
                         if (k % 9 == 4)
                             OLI_storeYPosition(f, 1 + k % 3);
                         if (k % 9 == 8)
                             OLI_restoreYPosition(f, 1 + (k - 4) % 3);
                     }
                     OliHeadings_CloseBookmarks(f);
                 })},
    };
    for (const auto &c : faelle) {
        SCOPED_TRACE(c.name);
        Expect_Streamed_As_Whole(c.doc);
    }
}

// The imported cross section sets its tables beside its drawing, back up at the drawing's top
// (the anchor), 25 times over: the pages handed over are the whole layout's.
TEST(Seitenweise, TabellenNebenIhrerZeichnungUeberVieleSeiten)
{
    std::string one;
    FILE *f = std::fopen(DECK61_TEST_DATA "/sections/angle_thin_walled.oli", "rb");
    ASSERT_NE(f, nullptr);
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
        one.append(buf, n);
    std::fclose(f);
    std::string list;
    for (int i = 0; i < 25; ++i)
        list += one + Para({"danach " + std::to_string(i)});
    Expect_Streamed_As_Whole(Olv_Read(list));
}

// A cell of a tab line too long for its line goes on below in its own column, from its tab
// stop at 10 cm (12 cm on the paper), to the right margin: it went on at the paragraph's left
// edge, under the first cell.
TEST(Tabzeile, EineUmbrochenZelleBleibtInIhrerSpalte)
{
    QTemporaryDir dir;
    std::string lang;
    for (int i = 1; i <= 60; ++i)
        lang += "Wort" + std::to_string(i) + " ";
    const OlvDocument doc = Written(dir, [&](FILE *f) {
        OliTabLine_Begin3(0.0, 5.0, 10.0);
        OliTabLine_Cell(f, "Bemerkung");
        OliTabLine_Cell(f, "-");
        OliTabLine_Cell(f, "%s", lang.c_str());
        OliTabLine_End(f);
    });
    const OlvLayout l = Olv_Layout(doc);
    std::vector<QRectF> woerter;
    double erste_zeile = -1;
    for (const OlvItem &it : l.pages[0].items)
        if (it.kind == OlvItem::Text && it.text.startsWith(QStringLiteral("Wort"))) {
            const QRectF box = Olv_Text_Box(it);
            woerter.push_back(box);
            if (erste_zeile < 0)
                erste_zeile = box.top();
        }
    ASSERT_FALSE(woerter.empty());
    double unten = erste_zeile;
    for (const QRectF &w : woerter) {
        EXPECT_GE(w.left(), 12.0 - 1e-6);
        EXPECT_LE(w.right(), 19.0 + 1e-6);
        unten = std::max(unten, w.top());
    }
    EXPECT_GT(unten, erste_zeile + 1.0);  // it went on over several lines
    const QString alle = [&] {
        QString s;
        for (const OlvItem &it : l.pages[0].items)
            s += it.text;
        return s;
    }();
    EXPECT_TRUE(alle.contains(QStringLiteral("Wort60")));
}

// 1 500 group begins in a drawing, nested: the first 1 000 are kept, and the rest is said once,
// with its count (the same warning stood there 60 times, as many as the warnings may hold).
TEST(Grafik, ZuTiefeGruppenEinmalMitIhrerZahl)
{
    std::string list = "#SHOWGRAFIC\n 1 0 0\n Skizze\n 0 0 0\n-1\n0.0 12.0 0.0 6.0\n";
    for (int i = 0; i < 1500; ++i)
        list += " 30\n";
    list += " 1 1.0 1.0 11.0 1.0\n -1\n";
    const OlvLayout l = Olv_Layout(Olv_Read(list));
    int mal = 0;
    std::string gesagt;
    for (const std::string &w : l.warnings)
        if (w.find("Gruppen zu tief geschachtelt") != std::string::npos) {
            ++mal;
            gesagt = w;
        }
    EXPECT_EQ(mal, 1);
    EXPECT_NE(gesagt.find("(500 Gruppen ohne eigene Ebene)"), std::string::npos) << gesagt;
}

// oli2pdf under an address-space limit too small for its list: it died of an uncaught
// std::bad_alloc (signal 6) without a word. It ends with status 3 and says why; the old PDF
// stays. The limit: the smallest of a few steps under which a small list converts, and 24 MB
// more, while the list of 2 000 000 lines needs over 60 MB for its lines alone.
TEST(Speicher, Oli2pdfOhneSpeicherEndetMitMeldungUndEigenemStatus)
{
    if (sanitizer_scale::kUnderSanitizer)
        GTEST_SKIP() << "the sanitizers reserve more address space than any limit allows";
    QTemporaryDir dir;
    const std::string klein = dir.filePath(QStringLiteral("klein.oli")).toStdString();
    const std::string gross = dir.filePath(QStringLiteral("gross.oli")).toStdString();
    const std::string pdf = dir.filePath(QStringLiteral("aus.pdf")).toStdString();
    const std::string fehler = dir.filePath(QStringLiteral("stderr")).toStdString();
    {
        FILE *f = std::fopen(klein.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs(Para({"eine Zeile"}).c_str(), f);
        std::fclose(f);
        f = std::fopen(gross.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("#SHOWPARA\n0x0\n7\n-1\n", f);
        for (int i = 0; i < 2000000; ++i)
            std::fputs(" ab\n", f);
        std::fputs("#END_OF_TEXT\n0x0\n-1\n", f);
        std::fclose(f);
    }
    const auto run = [&](const std::string &liste, rlim_t limit) {
        const pid_t kind = fork();
        if (kind == 0) {
            struct rlimit l = {limit, limit};
            setrlimit(RLIMIT_AS, &l);
            const int fd = open(fehler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd >= 0)
                dup2(fd, 2);
            execl(DECK61_BINARY_DIR "/oli2pdf", "oli2pdf", liste.c_str(), pdf.c_str(), static_cast<char *>(nullptr));
            _exit(127);
        }
        int status = 0;
        waitpid(kind, &status, 0);
        return status;
    };
    rlim_t limit = 0;
    for (rlim_t mb = 128; mb <= 4096; mb += 32) {
        const int status = run(klein, mb << 20);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            limit = mb << 20;
            break;
        }
    }
    ASSERT_GT(limit, 0u) << "the small list converts under no limit up to 4 GB";
    const std::string alt = filetest::read_all(pdf);
    const int status = run(gross, limit + (24u << 20));
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), OLI_RENDER_OUT_OF_MEMORY);
    EXPECT_NE(filetest::read_all(fehler).find("enig Arbeitsspeicher"), std::string::npos)
        << filetest::read_all(fehler);
    EXPECT_EQ(filetest::read_all(pdf), alt);
}

// A list that stores a position at its start and returns to it at its very end, 2 MB of short
// words between: every page stays open until the end. Held whole, a page of them took some 0.8 MB,
// the list's 423 pages some 350 MB beside the program's own 80 MB; oli2pdf converts it under an
// address-space limit of 176 MB (it needs some 125 MB, four times the list of 8 MB some 210 MB).
TEST(Speicher, Oli2pdfHaeltEineListeDieZuIhrerErstenSeiteZurueckkehrt)
{
    if (sanitizer_scale::kUnderSanitizer)
        GTEST_SKIP() << "the sanitizers reserve more address space than any limit allows";
    QTemporaryDir dir;
    const std::string liste = dir.filePath(QStringLiteral("zurueck.oli")).toStdString();
    const std::string pdf = dir.filePath(QStringLiteral("aus.pdf")).toStdString();
    const std::string fehler = dir.filePath(QStringLiteral("stderr")).toStdString();
    {
        FILE *f = std::fopen(liste.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("#STOREYPOS\n 1\n", f);
        long long bytes = 0;
        for (int absatz = 0; bytes < (2 << 20); ++absatz) {
            std::string text = "#SHOWPARA\n0x0\n7\n-1\n";
            for (int zeile = 0; zeile < 20; ++zeile)
                text += " ab cd ef gh ij kl mn op qr st uv wx yz ab cd ef gh ij kl mn op qr st\n";
            text += "#END_OF_TEXT\n0x0\n-1\n";
            std::fputs(text.c_str(), f);
            bytes += (long long)text.size();
        }
        std::fputs("#RESTOREYPOS\n 1\n#SHOWPARA\n0x0\n7\n-1\n Ende\n#END_OF_TEXT\n0x0\n-1\n", f);
        std::fclose(f);
    }
    const pid_t kind = fork();
    if (kind == 0) {
        struct rlimit l = {rlim_t(176) << 20, rlim_t(176) << 20};
        setrlimit(RLIMIT_AS, &l);
        const int fd = open(fehler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0)
            dup2(fd, 2);
        execl(DECK61_BINARY_DIR "/oli2pdf", "oli2pdf", liste.c_str(), pdf.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(kind, &status, 0);
    const std::string gesagt = filetest::read_all(fehler);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << gesagt;
    EXPECT_NE(gesagt.find(" Seiten, "), std::string::npos) << gesagt;
}

}  // namespace

}  // namespace page_stream_test
