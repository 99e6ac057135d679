// Floors beyond what the calculation computes in seconds, and calculations whose memory runs out:
// every calculation entry refuses such a floor with a message before the work starts, or ends in
// the out-of-memory message; none aborts, and no result of an earlier calculation stands beside
// the message.

#include "floor/berechnung.h"
#include "floor/inpdatei.h"
#include "floor/plattenmodell.h"
#include "floor_fixtures.h"
#include "tests/sanitizer_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <malloc.h>
#include <string>
#include <vector>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Equal spans of 4 m on rigid lines, C24 120/240 at 625 mm with a 50 mm screed acting across, 5 m
// wide. By hand after EN 1995-1-1 (7.5): EI = 11000 * 0.12 * 0.24^3 / 12 / 0.625 + 25000 * 0.05^3 /
// 12 = 2.6934407 MNm^2/m, m = 2.5 * 100 / 0.981 = 254.8420 kg/m^2, f = pi / (2 * 4^2) *
// sqrt(2.6934407e6 / 254.8420) = 10.09295 Hz: equal spans vibrate in the one-span half-wave,
// whatever their number.
void gleiche_felder(DECK61_DATA &d, int methode, int felder)
{
    floor_fixtures::balkenlage<1>(d, 5, 120, 240, 625, 5000, {}, 1.4);
    d.felder.fill(4.0, felder);
    d.auflager.resize(felder - 1);
    d.cal_methode = methode;
    d.estrich = 1;
    d.plattenwirkung = 1;
    d.estrich_d = 50;
    d.estrich_E = 25000;
    d.estrich_g_cm = 0.22;
}
const double f_gleiche_felder = 10.09295;

// The results of an earlier calculation, which a refusal must not leave standing.
void frueheres_ergebnis(DECK61_DATA &d)
{
    d.f = 12.3;
    d.w = 0.5;
    d.v = 3.0;
    d.v_ferse = 40.0;
    d.a = 0.1;
    d.n40 = 2;
}

bool kein_ergebnis(const DECK61_DATA &d)
{
    return d.f == 0 && std::isnan(d.w) && std::isnan(d.v) && std::isnan(d.v_ferse) && std::isnan(d.a) &&
           std::isnan(d.n40);
}

// Every calculation entry as another program calls it; the out-values of the frequency paths are
// checked with the message (f 0 and w NaN beside it, as the results).
struct Eingang {
    const char *name;
    std::function<QString(DECK61_DATA &, Formularwerte &)> rufen;
};

QString pfad_mit_ausgaben(const std::function<QString(double *, double *)> &pfad)
{
    double f = 7.0, w = 0.4;
    const QString grund = pfad(&f, &w);
    if (!grund.isEmpty() && !(f == 0 && std::isnan(w)))
        return QStringLiteral("Ausgabewerte stehen neben der Meldung: f %1, w %2").arg(f).arg(w);
    return grund;
}

const Eingang kEingaenge[] = {
    {"cal_frequenz", [](DECK61_DATA &d, Formularwerte &form) { return cal_frequenz(d, form); }},
    {"cal_frequenz_naeherung",
     [](DECK61_DATA &d, Formularwerte &form) {
         return pfad_mit_ausgaben([&](double *f, double *w) { return cal_frequenz_naeherung(d, form, f, w); });
     }},
    {"cal_frequenz_fourier",
     [](DECK61_DATA &d, Formularwerte &form) {
         return pfad_mit_ausgaben([&](double *f, double *w) { return cal_frequenz_fourier(d, form, f, w); });
     }},
    {"cal_besondere_Untersuchungen",
     [](DECK61_DATA &d, Formularwerte &form) { return cal_besondere_Untersuchungen(d, form, 9.0); }},
    {"cal_beschl_naeherung", [](DECK61_DATA &d, Formularwerte &form) { return cal_beschl_naeherung(d, form); }},
};

// One span more than the limit, and the most spans the project file holds (which took 110 s and
// ended in an uncaught std::bad_alloc at 7.9 GB): refused by every entry on both roads before any
// work, with the message naming the count and the limit; the report's check refuses it as well.
TEST(Rechenumfang, EveryEntryRefusesMoreSpansThanTheLimit)
{
    for (int felder : {MAX_FELDER_BERECHNUNG + 1, static_cast<int>(INP_MAX_ANZAHL)})
        for (int methode : {0, 1})
            for (const Eingang &e : kEingaenge) {
                SCOPED_TRACE(std::string(e.name) + ", " + std::to_string(felder) + " spans, method " +
                             std::to_string(methode));
                DECK61_DATA d;
                gleiche_felder(d, methode, felder);
                frueheres_ergebnis(d);
                Formularwerte form = Formularwerte_aus_Daten(d);
                const QString grund = e.rufen(d, form);
                const QString anfang = QStringLiteral("Die Decke hat %1 Felder; berechnet werden Decken mit "
                                                      "höchstens 20 Feldern.")
                                           .arg(felder);
                EXPECT_TRUE(grund.startsWith(anfang)) << grund.toStdString();
                EXPECT_TRUE(grund.contains(QStringLiteral("keine Druckliste erzeugt"))) << grund.toStdString();
                EXPECT_TRUE(kein_ergebnis(d));
                EXPECT_TRUE(Rechnung_Pruefen(d, form).contains(grund));
            }
}

// The limit itself is calculated, to the hand value; the floor of one span less than the refused
// one passes every check.
TEST(Rechenumfang, FloorOfTheLimitIsCalculated)
{
    DECK61_DATA d;
    gleiche_felder(d, 1, MAX_FELDER_BERECHNUNG);
    Formularwerte form = Formularwerte_aus_Daten(d);
    EXPECT_TRUE(Rechenumfang_Pruefen(d).isEmpty());
    ASSERT_TRUE(cal_frequenz(d, form).isEmpty());
    EXPECT_NEAR(d.f, f_gleiche_felder, 1e-3 * f_gleiche_felder);
    EXPECT_GT(d.w, 0);
}

// Holds the process's address space to what it has mapped and the given bytes more.
void halten(const struct rlimit &alt, long zugabe)
{
    long seiten = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld", &seiten) != 1)
            seiten = 0;
        std::fclose(statm);
    }
    struct rlimit eng = alt;
    eng.rlim_cur = static_cast<rlim_t>(seiten * sysconf(_SC_PAGESIZE) + zugabe);
    setrlimit(RLIMIT_AS, &eng);
}

// What one entry ended with in a child process whose address space and heap were held to the
// given bytes above what it used: 'M' the out-of-memory message with no result, 'R' a calculation with a
// frequency, 'F' one without a frequency and without a word, 'X' another message or results beside
// the message, 'T' an exception thrown past the entry; '!' where the child did not end by itself
// (an abort).
char unter_speichergrenze(const Eingang &e, int methode, int felder, long zugabe)
{
    int rohr[2];
    if (pipe(rohr) != 0)
        return '?';
    const pid_t kind = fork();
    if (kind == 0) {
        close(rohr[0]);
        DECK61_DATA d;
        gleiche_felder(d, methode, felder);
        frueheres_ergebnis(d);
        Formularwerte form = Formularwerte_aus_Daten(d);
        std::vector<void *> ballast;
        ballast.reserve(1 << 20);
        struct rlimit alt;
        getrlimit(RLIMIT_AS, &alt);
        // No room at all first, while the heap's free blocks are taken (whatever earlier tests
        // left free in it); then the given bytes of address space beyond what is held.
        halten(alt, 0);
        for (size_t groesse : {size_t(1) << 20, size_t(1) << 16, size_t(1) << 12, size_t(1) << 8})
            while (ballast.size() < ballast.capacity())
                if (void *p = std::malloc(groesse))
                    ballast.push_back(p);
                else
                    break;
        halten(alt, zugabe);
        char was = 'X';
        try {
            const QString grund = e.rufen(d, form);
            if (grund.isEmpty())
                was = d.f > 0 && std::isfinite(d.f) ? 'R' : 'F';
            else if (grund == Speicher_Meldung() && kein_ergebnis(d))
                was = 'M';
        } catch (...) {
            was = 'T';
        }
        setrlimit(RLIMIT_AS, &alt);
        if (write(rohr[1], &was, 1) != 1)
            _exit(3);
        _exit(0);
    }
    close(rohr[1]);
    char was = '!';
    if (read(rohr[0], &was, 1) != 1)
        was = '!';
    close(rohr[0]);
    int status = 0;
    waitpid(kind, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return '!';
    return was;
}

// Memory that runs out anywhere in a calculation (the plate model's series, the strip, the
// results' records) ends in the out-of-memory message at the entry that was called, with no result
// standing; it never aborts the program, nor leaves a floor without a frequency unsaid (the plate
// model answers it inside with a failed analysis). Held to no room beyond what it has, every entry
// must say so; with a little room each says so or calculates.
TEST(Rechenumfang, MemoryThatRunsOutEndsInTheMessage)
{
    if (sanitizer_scale::kUnderSanitizer)
        GTEST_SKIP() << "the sanitizers' allocator reserves its own address space";
    for (int methode : {0, 1}) {
        for (const Eingang &e : kEingaenge) {
            for (long zugabe : {0L, 1L << 20, 4L << 20, 16L << 20}) {
                SCOPED_TRACE(std::string(e.name) + ", method " + std::to_string(methode) + ", " +
                             std::to_string(zugabe >> 20) + " MB");
                const char was = unter_speichergrenze(e, methode, 10, zugabe);
                EXPECT_TRUE(was == 'M' || was == 'R') << was;
                if (zugabe == 0) {
                    EXPECT_EQ(was, 'M');
                }
            }
        }
    }
}


// Twenty spans of 8 m of a board-stack plate 200 mm deep, C24, as stiff across as along, 300 mm
// wide, 2 kN/m^2: the two-way plate's strip rests on the bedding c = EI (pi / B)^4 with
// EI = 11000 * 0.2^3 / 12 = 7.3333 MNm^2/m, c = 7.3333e6 * (pi / 0.3)^4 = 8.819e10 N/m^3, which
// dwarfs the span's own EI (pi / 8)^4 = 1.75e5 N/m^3 by half a million. Every mode then lies within
// a few times the first, m = 203.87 kg/m^2 and omega_1^2 ~ c / m = 4.33e8 s^-2: each span holds the
// half-waves with EI k^4 < 8.9 c (zeta 0.01: (3 * 1.05)^2 - 1 = 8.9), k < (8.9 * 12026)^(1/4) =
// 18.1 /m, 46 a span, over 900 along the twenty spans of the continuous strip. The strip's 1 922
// unknowns allow 721 modes to be taken one by one in seconds (721^2 * 1922 = 1e9).
void gebetteter_schmaler_streifen(DECK61_DATA &d, int methode, double daempfung)
{
    floor_fixtures::brettstapel<1>(d, 200, 1.0, 300, {}, 2.0);
    d.felder.fill(8.0, MAX_FELDER_BERECHNUNG);
    d.auflager.resize(MAX_FELDER_BERECHNUNG - 1);
    d.cal_methode = methode;
    d.daempfung = daempfung;
}

// With a damping the span factor k of the acceleration is the strip's forced response; where that
// gives no number the first mode's ratio in its place would be printed without a word. Every entry
// that reaches k refuses the floor, on both roads where it has them, and leaves no result standing.
TEST(Rechenumfang, ForcedResponseBeyondItsWorkIsRefused)
{
    const QString anfang = QStringLiteral("Die Schwingung des Deckenstreifens hat zu viele Eigenformen im Bereich der "
                                          "Anregung, um sie in Sekunden zu berechnen. Die Decke wird nicht berechnet "
                                          "und keine Druckliste erzeugt.\nBitte die Decke an Zwischenauflagern");
    for (int methode : {0, 1})
        for (const Eingang &e : kEingaenge) {
            SCOPED_TRACE(std::string(e.name) + ", method " + std::to_string(methode));
            DECK61_DATA d;
            gebetteter_schmaler_streifen(d, methode, 0.01);
            frueheres_ergebnis(d);
            Formularwerte form = Formularwerte_aus_Daten(d);
            const QString grund = e.rufen(d, form);
            EXPECT_TRUE(grund.startsWith(anfang)) << grund.toStdString() << " k " << d.k_beschl;
            EXPECT_TRUE(kein_ergebnis(d));
        }
}

// Without a damping there is no forced response: k stays the first mode's own ratio, and the same
// floor is not refused for it.
TEST(Rechenumfang, UndampedFloorKeepsTheFirstModesRatio)
{
    DECK61_DATA d;
    gebetteter_schmaler_streifen(d, 1, 0.0);
    Formularwerte form = Formularwerte_aus_Daten(d);
    EXPECT_TRUE(cal_beschl_naeherung(d, form).isEmpty());
    EXPECT_GT(d.k_beschl, 0);
    EXPECT_TRUE(std::isfinite(d.k_beschl));
}

}  // namespace
