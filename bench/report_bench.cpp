// Writing the verification report of a six-span cross-laminated timber plate with every option
// on (plate model, detailed results, sketch, screed, several loads, every support type).

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <clocale>
#include <cstdio>

#include "floor/berechnung.h"
#include "floor/deck61_data.h"
#include "floor/startup.h"
#include "materials/materialtyp.h"
#include "output/report/bericht.h"
#include "support/wkeinit.h"

namespace {

int keine_anzeige(const char *, const char *) { return 0; }

void sechsfeld_platte(DECK61_DATA &d)
{
    d.Reset();
    d.typ = 1;
    d.plattenart = 0;
    d.cal_methode = 0;
    d.nachweis = 0;
    d.matfrei = 1;
    BSP_Typ &t = d.matfrei_bsp;
    std::snprintf(t.name, sizeof t.name, "BSP 200/5s");
    t.anzahl = 5;
    for (int i = 0; i < 5; ++i) {
        t.schicht[i].material = MAT_NADELHOLZ;
        t.schicht[i].guete = 5;
        t.schicht[i].richtung = i % 2;
        t.schicht[i].dicke = 40;
    }
    BSP_Typ_Berechnen(&t);
    d.deckenbreite = 6000;
    d.felder = {4.0, 4.5, 3.5, 4.0, 5.0, 4.2};
    d.anzahl_felder = d.felder.size();
    d.auflager.resize(5);
    for (int i = 0; i < 5; ++i)
        d.auflager[i].typ = i;
    d.auflager[4].federsteifigkeit = 5000;
    for (int i = 0; i < 8; ++i)
        d.einwirkungen.append({0.25, QStringLiteral("Last %1").arg(i + 1)});
    d.estrich = 1;
    d.estrich_art = 3;
    d.estrich_name = QStringLiteral("Trockenestrich");
    d.estrich_d = 50;
    d.estrich_E = 26000;
    d.estrich_g_cm = 0.22;
    d.plattenwirkung = 1;
    d.schubverf_x = d.schubverf_y = 1;
    d.drillsteifigkeit = 100;
    d.durchlaufwirkung = 1;
    d.ausfuehrlich = 1;
    d.grafik_drucken = 1;
    d.masstab_optimal = 1;
    d.a_Bild72 = 1.5;
}

void BM_Bericht_Sechsfeldplatte(benchmark::State &state)
{
    std::setlocale(LC_NUMERIC, "C");
    Register_Stdio_Fct_Table();
    static DECK61_DATA d;
    sechsfeld_platte(d);
    Formularwerte form = Formularwerte_aus_Daten(d);
    cal_frequenz(d, form);
    QTemporaryDir dir;
    std::snprintf(oli_datei, sizeof oli_datei, "%s/B_01.oli", dir.path().toLocal8Bit().constData());
    Bericht_Set_Uebergabe(keine_anzeige, keine_anzeige);
    for (auto _ : state)
        d.Print_OliView();
    Bericht_Reset();
}
BENCHMARK(BM_Bericht_Sechsfeldplatte)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
