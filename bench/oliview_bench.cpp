// The output-list viewer: a report of 20 pages to PDF, and the preview window up to its first
// page painted; lists of one hostile line (one long word, a long line of short words, a long
// table cell) of 1 and 12 MB to PDF and in the preview; oli2pdf on a paragraph of 200 000 and
// 2 000 000 short lines, with its peak memory; the preview of a list of 50 pictures of
// 2 100 x 1 500 pixels at 17 x 12 cm paged through, with the peak memory of the process (run it
// alone, --benchmark_filter=ManyPictures, for a peak of its own).

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QSpinBox>
#include <QDialog>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <clocale>
#include <cstdio>
#include <map>
#include <string>

#include "platform/oli_view.h"
#include "platform/oliview/olv_layout.h"
#include "tests/platform/oliview/oli_sample_report.h"

namespace {

// A list of at least 20 pages written by the program's writers, once per run.
const std::string &Report_Path()
{
    static QTemporaryDir dir;
    static std::string path = [] {
        std::string p = dir.filePath(QStringLiteral("report.oli")).toStdString();
        olvtest::Reset_Writers();
        FILE *f = WKEOpenTextFile(p.c_str(), "w");
        olvtest::Write_Report(f, dir.path().toUtf8().constData(), 40);
        std::fclose(f);
        return p;
    }();
    return path;
}

void BM_ReportToPdf(benchmark::State &state)
{
    const std::string &in = Report_Path();
    std::string out = in + ".pdf";
    OlvDocument doc;
    Olv_Read_File(in.c_str(), doc);
    state.counters["pages"] = double(Olv_Layout(doc).pages.size());
    for (auto _ : state) {
        int rc = OLI_Render_Pdf(in.c_str(), out.c_str(), nullptr);
        benchmark::DoNotOptimize(rc);
    }
}
BENCHMARK(BM_ReportToPdf)->Unit(benchmark::kMillisecond);

void BM_PreviewFirstPage(benchmark::State &state)
{
    const std::string &in = Report_Path();
    for (auto _ : state) {
        QDialog *dlg = OLI_Create_Viewer("DECK", in.c_str());
        QWidget *page = dlg->findChild<QWidget *>(QStringLiteral("pageview"));
        QPixmap shot = page->grab();
        benchmark::DoNotOptimize(shot);
        delete dlg;
    }
}
BENCHMARK(BM_PreviewFirstPage)->Unit(benchmark::kMillisecond);

// A list of one line of mb megabytes: 0 one word, 1 short words, 2 a table cell.
const std::string &Hostile_Path(int kind, int mb)
{
    static QTemporaryDir dir;
    static std::map<std::pair<int, int>, std::string> paths;
    std::string &p = paths[{kind, mb}];
    if (!p.empty())
        return p;
    p = dir.filePath(QStringLiteral("hostile_%1_%2.oli").arg(kind).arg(mb)).toStdString();
    const size_t n = size_t(mb) * 1000000;
    std::string line;
    if (kind == 1) {
        while (line.size() < n)
            line += "Wort ";
    } else {
        line.assign(n, 'A');
    }
    std::string list = kind == 2 ? "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 2\n 8.000000 15.000000\n Nr   Bezeichnung\n  1   " +
                                       line + "\n  2   kurz\n#END_OF_TEXT\n"
                                 : "#SHOWPARA\n0x0\n7\n-1\n " + line + "\n#END_OF_TEXT\n0x0\n-1\n";
    FILE *f = std::fopen(p.c_str(), "wb");
    std::fwrite(list.data(), 1, list.size(), f);
    std::fclose(f);
    return p;
}

void BM_HostileLineToPdf(benchmark::State &state)
{
    const std::string &in = Hostile_Path(int(state.range(0)), int(state.range(1)));
    std::string out = in + ".pdf";
    for (auto _ : state) {
        int rc = OLI_Render_Pdf(in.c_str(), out.c_str(), nullptr);
        benchmark::DoNotOptimize(rc);
    }
}
BENCHMARK(BM_HostileLineToPdf)
    ->ArgNames({"kind", "MB"})
    ->ArgsProduct({{0, 1, 2}, {1, 12}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_HostileLinePreview(benchmark::State &state)
{
    const std::string &in = Hostile_Path(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        QDialog *dlg = OLI_Create_Viewer("DECK", in.c_str());
        QWidget *page = dlg->findChild<QWidget *>(QStringLiteral("pageview"));
        QPixmap shot = page->grab();
        benchmark::DoNotOptimize(shot);
        delete dlg;
    }
}
BENCHMARK(BM_HostileLinePreview)
    ->ArgNames({"kind", "MB"})
    ->ArgsProduct({{0, 1, 2}, {1, 12}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// A list of one paragraph of n short lines (" ab", 4 bytes a line: 2 000 000 lines are 8 MB).
const std::string &Many_Lines_Path(int n)
{
    static QTemporaryDir dir;
    static std::map<int, std::string> paths;
    std::string &p = paths[n];
    if (!p.empty())
        return p;
    p = dir.filePath(QStringLiteral("lines_%1.oli").arg(n)).toStdString();
    FILE *f = std::fopen(p.c_str(), "wb");
    std::fputs("#SHOWPARA\n0x0\n7\n-1\n", f);
    for (int i = 0; i < n; ++i)
        std::fputs(" ab\n", f);
    std::fputs("#END_OF_TEXT\n0x0\n-1\n", f);
    std::fclose(f);
    return p;
}

// The oli2pdf command on a list of many lines, as its own process: its time and its peak
// resident memory (MB, from the kernel's account of the finished process).
void BM_ManyLinesOli2pdf(benchmark::State &state)
{
    const std::string &in = Many_Lines_Path(int(state.range(0)));
    const std::string out = in + ".pdf";
    double peak_mb = 0;
    for (auto _ : state) {
        const pid_t child = fork();
        if (child == 0) {
            const int null = open("/dev/null", O_WRONLY);
            if (null >= 0)
                dup2(null, 2);
            execl(DECK61_BINARY_DIR "/oli2pdf", "oli2pdf", in.c_str(), out.c_str(), static_cast<char *>(nullptr));
            _exit(127);
        }
        int status = 0;
        struct rusage usage = {};
        wait4(child, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            state.SkipWithError("oli2pdf failed");
        peak_mb = std::max(peak_mb, usage.ru_maxrss / 1024.0);
    }
    state.counters["peak_MB"] = peak_mb;
}
BENCHMARK(BM_ManyLinesOli2pdf)
    ->ArgName("lines")
    ->Arg(200000)
    ->Arg(2000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// A list of 50 pictures of 2 100 x 1 500 pixels, each drawn 17 x 12 cm, once per run.
const std::string &Many_Pictures_Path()
{
    static QTemporaryDir dir;
    static std::string path = [] {
        QImage photo(2100, 1500, QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x)
                photo.setPixel(x, y, qRgb(x * 255 / 2100, y * 255 / 1500, (x ^ y) & 0xFF));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        photo.save(&buffer, "PNG");
        std::string hex;
        const QByteArray h = png.toHex();
        for (int k = 0; k < h.size(); k += 128)
            hex += h.mid(k, 128).toStdString() + "\n";
        std::string p = dir.filePath(QStringLiteral("bilder.oli")).toStdString();
        FILE *f = std::fopen(p.c_str(), "w");
        for (int i = 0; i < 50; ++i) {
            std::fprintf(f, "\n#SHOWPARA\n0x0\n7\n-1\n Bild %d\n#END_OF_TEXT\n0x0\n-1\n", i + 1);
            std::fputs("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 17 0 12\n 75 4098 0 0 17 12 \xAE.png\xAF\n{\n", f);
            std::fputs(hex.c_str(), f);
            std::fputs("}\n -1\n", f);
        }
        std::fclose(f);
        return p;
    }();
    return path;
}

// The preview of that list opened and every page painted in turn: its time, and the peak
// resident memory of the process (MB).
void BM_PreviewManyPictures(benchmark::State &state)
{
    const std::string &in = Many_Pictures_Path();
    int pages = 0;
    for (auto _ : state) {
        QDialog *dlg = OLI_Create_Viewer("DECK", in.c_str());
        if (!dlg) {
            state.SkipWithError("no preview");
            break;
        }
        auto *spin = dlg->findChild<QSpinBox *>(QStringLiteral("page"));
        QWidget *page = dlg->findChild<QWidget *>(QStringLiteral("pageview"));
        pages = spin->maximum();
        for (int p = 1; p <= pages; ++p) {
            spin->setValue(p);
            QPixmap shot = page->grab();
            benchmark::DoNotOptimize(shot);
        }
        delete dlg;
    }
    struct rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["pages"] = pages;
    state.counters["peak_MB"] = usage.ru_maxrss / 1024.0;
}
BENCHMARK(BM_PreviewManyPictures)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
