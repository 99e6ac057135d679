// The main window on the example floor: from construction to the painted window, and from the
// calculation action to the painted verdict, with the approximation formulas and the plate model.
// Runs on the offscreen platform unless another is set.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <clocale>
#include <cstdio>

#include "floor/berechnung.h"
#include "floor/deck61_data.h"
#include "floor/inpdatei.h"
#include "floor/startup.h"
#include "ui/mainwindow.h"
#include "ui/paintwidget.h"

namespace {

QTemporaryDir *g_dir = nullptr;

void projekt_vorbereiten()
{
    QFile::remove(g_dir->filePath(QStringLiteral("WAND_03.inp")));
    QFile::copy(QStringLiteral(DECK61_SOURCE_DIR "/examples/WAND_03.inp"), g_dir->filePath(QStringLiteral("WAND_03.inp")));
    std::snprintf(inp_datei, sizeof inp_datei, "%s", g_dir->filePath(QStringLiteral("WAND_03.inp")).toLocal8Bit().constData());
    std::snprintf(ini_datei, sizeof ini_datei, "%s", g_dir->filePath(QStringLiteral("WAND_03.ini")).toLocal8Bit().constData());
    std::snprintf(fonts_datei, sizeof fonts_datei, "%s", g_dir->filePath(QStringLiteral("fonts")).toLocal8Bit().constData());
}

void BM_StartToPaintedWindow(benchmark::State &state)
{
    projekt_vorbereiten();
    for (auto _ : state) {
        projektdaten.Reset();
        MainWindow w;
        hauptfenster = &w;
        w.show();
        if (!QTest::qWaitForWindowExposed(&w))
            state.SkipWithError("window not exposed");
        w.repaint();
        benchmark::DoNotOptimize(w.grab());
        hauptfenster = nullptr;
    }
}
BENCHMARK(BM_StartToPaintedWindow)->Unit(benchmark::kMillisecond);

void BM_CalculationToPaintedVerdict(benchmark::State &state)
{
    projekt_vorbereiten();
    projektdaten.Reset();
    MainWindow w;
    hauptfenster = &w;
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        state.SkipWithError("window not exposed");
    if (state.range(0) == 0)
        w.rb_cal_fourier->click();
    for (auto _ : state) {
        w.actionCalculation->trigger();
        w.paint_widget->repaint();
    }
    state.SetLabel(state.range(0) ? "approximation" : "plate model");
    hauptfenster = nullptr;
}
BENCHMARK(BM_CalculationToPaintedVerdict)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The same calculation without the window: what the floor library takes of the above.
void BM_CalculationWithoutWindow(benchmark::State &state)
{
    projekt_vorbereiten();
    projektdaten.Reset();
    projektdaten.read_data();
    projektdaten.cal_methode = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Formularwerte form = Formularwerte_aus_Daten(projektdaten);
        cal_frequenz(projektdaten, form);
        benchmark::DoNotOptimize(projektdaten.f);
    }
    state.SetLabel(state.range(0) ? "approximation" : "plate model");
}
BENCHMARK(BM_CalculationWithoutWindow)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Opening a project of N spans (written by the program's own writer; the file takes up to
// INP_MAX_ANZAHL): from the window's construction to the window shown with its tables filled. Loading should cost about
// N, not N^2.
void BM_OpenProjectOfSpans(benchmark::State &state)
{
    // the example floor with N spans
    projekt_vorbereiten();
    projektdaten.Reset();
    projektdaten.read_data();
    DECK61_Werte d = projektdaten;
    d.felder.clear();
    for (int i = 0; i < state.range(0); ++i)
        d.felder.push_back(3.0 + 0.001 * i);
    d.auflager.resize(d.felder.size() - 1);
    d.anzahl_auflager = d.auflager.size();
    const QString pfad = g_dir->filePath(QStringLiteral("FELDER.inp"));
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(Inp_Datei_Schreiben(d)) < 0) {
        state.SkipWithError("project not written");
        return;
    }
    f.close();
    std::snprintf(inp_datei, sizeof inp_datei, "%s", pfad.toLocal8Bit().constData());
    std::snprintf(ini_datei, sizeof ini_datei, "%s", g_dir->filePath(QStringLiteral("FELDER.ini")).toLocal8Bit().constData());
    std::snprintf(fonts_datei, sizeof fonts_datei, "%s", g_dir->filePath(QStringLiteral("fonts")).toLocal8Bit().constData());
    // a message would wait for its dialog
    MainWindow::warnung = [&state](const QString &titel, const QString &text) {
        state.SkipWithError((titel + QStringLiteral(": ") + text).toLocal8Bit().constData());
    };
    for (auto _ : state) {
        projektdaten.Reset();
        MainWindow w;
        hauptfenster = &w;
        w.show();
        if (!QTest::qWaitForWindowExposed(&w))
            state.SkipWithError("window not exposed");
        benchmark::DoNotOptimize(w.table_feldlaengen->rowCount());
        hauptfenster = nullptr;
    }
    MainWindow::warnung = nullptr;
}
BENCHMARK(BM_OpenProjectOfSpans)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QTemporaryDir dir;
    g_dir = &dir;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
