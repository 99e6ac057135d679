// The output-list viewer: a report of 20 pages to PDF, and the preview window up to its first
// page painted.

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <clocale>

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
