// The analysis of a section larger than its memory ends in DWQB_NO_MEMORY, never in an abort, and
// leaves the model as it was: the next analysis with memory gives the same values as before.

#include "sections/dwqb.h"
#include "sections/dwqb_internal.h"
#include "tests/sanitizer_scale.h"
#include "tests/sections/section_shapes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <vector>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr long kGrenze = 1L << 30;

// How an analysis in a child ended: its status, -1000 - signal where it was ended by a signal (an
// abort), -2000 where it did not end within ten minutes; its time and its peak resident memory.
struct Kind_Ende {
    int status;
    double sekunden;
    long spitze_mb;
};

Kind_Ende ende_unter_grenze(const std::function<void()> &modell, long grenze)
{
    int rohr[2];
    if (pipe(rohr) != 0)
        return {-3000, 0, 0};
    const auto start = std::chrono::steady_clock::now();
    const pid_t kind = fork();
    if (kind == 0) {
        close(rohr[0]);
        struct rlimit l;
        getrlimit(RLIMIT_AS, &l);
        l.rlim_cur = static_cast<rlim_t>(grenze);
        setrlimit(RLIMIT_AS, &l);
        int status = -3000;
        try {
            modell();
            status = DWQB_Calculate();
        } catch (...) {
            status = -4000;
        }
        if (write(rohr[1], &status, sizeof status) != static_cast<ssize_t>(sizeof status))
            _exit(3);
        _exit(0);
    }
    close(rohr[1]);
    Kind_Ende ende{-3000, 0, 0};
    bool geendet = false;
    int w = 0;
    struct rusage verbrauch {};
    for (int k = 0; k < 6000 && !geendet; ++k) {
        geendet = wait4(kind, &w, WNOHANG, &verbrauch) == kind;
        if (!geendet)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ende.sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!geendet) {
        kill(kind, SIGKILL);
        waitpid(kind, &w, 0);
        close(rohr[0]);
        ende.status = -2000;
        return ende;
    }
    ende.spitze_mb = verbrauch.ru_maxrss / 1024;
    if (WIFSIGNALED(w)) {
        close(rohr[0]);
        ende.status = -1000 - WTERMSIG(w);
        return ende;
    }
    if (read(rohr[0], &ende.status, sizeof ende.status) != static_cast<ssize_t>(sizeof ende.status))
        ende.status = -3000;
    close(rohr[0]);
    return ende;
}

// The status of the analysis in a child held to kGrenze bytes of address space (see above).
int status_unter_grenze(const std::function<void()> &modell) { return ende_unter_grenze(modell, kGrenze).status; }

// A zigzag and a ladder of 300 000 walls in a child held to 1 GB of address space (their model
// alone takes half of it; a million walls took 5.4 GB and ended in an uncaught std::bad_alloc):
// the extended analysis ends with its status.
TEST(DwqbMemoryLimit, LargeSectionsEndInAStatus)
{
    if (sanitizer_scale::kUnderSanitizer)
        GTEST_SKIP() << "the sanitizers' allocator reserves its own address space";
    const struct {
        const char *name;
        std::function<void()> modell;
    } faelle[] = {
        {"zigzag", [] { section_shapes::zigzag(300000, DWQB_OPT_EXTENDED); }},
        {"ladder", [] { section_shapes::ladder_walls(300000, DWQB_OPT_EXTENDED); }},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(status_unter_grenze(f.modell), DWQB_NO_MEMORY);
    }
}

// The ladder of shuffled walls closed crosswise at its ends, each rail's end to the other rail's
// far end: a Moebius ladder, whose walls no drawing in a plane holds without crossings.
void moebius_ladder(int cells)
{
    section_shapes::ladder_numbered_across(cells, 1, 0);
    DWQB_Add_Line_Const_Thickness(3 * cells + 2, 1, 2 * cells + 2, 5);
    DWQB_Add_Line_Const_Thickness(3 * cells + 3, 2, 2 * cells + 1, 5);
}

// The thin-walled road on ladders whose walls came in random order, in a child held to 4 GB of
// address space: the cycles of the analysis' spanning tree run back to its root, their steps grow
// with the square of the cells and their couplings with the cube (4 000 walls took 16 GB and were
// ended by the system). A ladder that lies in a plane is computed, one that does not is refused;
// either with a bounded memory (and so within seconds).
TEST(DwqbMemoryLimit, ThinRoadOfCellsRunningFarEndsInAStatus)
{
    if (sanitizer_scale::kUnderSanitizer)
        GTEST_SKIP() << "the sanitizers' allocator reserves its own address space";
    const struct {
        int zellen;
        bool moebius;
        int status;
    } faelle[] = {{1333, false, 0}, {10000, false, 0}, {1333, true, DWQB_NO_MEMORY}, {10000, true, DWQB_NO_MEMORY}};
    for (const auto &f : faelle) {
        SCOPED_TRACE(std::to_string(f.zellen) + (f.moebius ? " cells, crosswise" : " cells"));
        const Kind_Ende ende = ende_unter_grenze(
            [f] { f.moebius ? moebius_ladder(f.zellen) : section_shapes::ladder_numbered_across(f.zellen, 1, 0); },
            4 * kGrenze);
        // The memory bounds the work: the cells running far took 2-4 GB (and 22-39 s); the time
        // is only named, a busy machine's clock says nothing about the analysis.
        EXPECT_EQ(ende.status, f.status) << ende.sekunden << " s";
        EXPECT_LT(ende.spitze_mb, 600) << ende.sekunden << " s";
    }
}

// A crosswise ladder that the thin-walled road refuses for its cells after its first sums: the
// refusal leaves no values, as a thrown std::bad_alloc does (a caller that printed them beside the
// status would print the area and moments of a section that was not analysed).
TEST(DwqbMemoryLimit, RefusedThinRoadLeavesNoValues)
{
    moebius_ladder(1333);
    testing::internal::CaptureStdout();
    const int status = DWQB_Calculate();
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(status, DWQB_NO_MEMORY);
    for (int i = 0; i < DWQB_N_VALUES; ++i)
        EXPECT_EQ(DWQB_Profile.values[i], 0.0) << i;
}

// The status of the analysis of a model built in a child whose address space is held to what it
// has mapped and the given bytes more, so that the model itself runs out of memory while it is
// entered; what the module printed meanwhile goes to the file named. -1000 - signal where the child
// was ended by a signal, -4000 where an exception left it.
int status_beim_eingeben(const std::function<void()> &modell, long zugabe, const std::string &ausgabe)
{
    std::fflush(stdout);
    const pid_t kind = fork();
    if (kind == 0) {
        if (!std::freopen(ausgabe.c_str(), "w", stdout))
            _exit(3);
        long seiten = 0;
        if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld", &seiten) != 1)
                seiten = 0;
            std::fclose(statm);
        }
        struct rlimit l;
        getrlimit(RLIMIT_AS, &l);
        l.rlim_cur = static_cast<rlim_t>(seiten * sysconf(_SC_PAGESIZE) + zugabe);
        setrlimit(RLIMIT_AS, &l);
        int status = -3000;
        try {
            modell();
            status = DWQB_Calculate();
            // the look-ups after the refusal answer without the outlines of walls left out
            double y0, z0, y1, z1;
            DWQB_Get_Extents(&y0, &z0, &y1, &z1);
        } catch (...) {
            status = -4000;
        }
        std::fflush(stdout);
        _exit(status < 0 ? 100 : status);
    }
    int w = 0;
    waitpid(kind, &w, 0);
    if (WIFSIGNALED(w))
        return -1000 - WTERMSIG(w);
    const int status = WEXITSTATUS(w);
    return status == 100 ? -4000 : status;
}

int zeilen(const std::string &datei)
{
    int n = 0;
    if (FILE *f = std::fopen(datei.c_str(), "r")) {
        for (int c; (c = std::fgetc(f)) != EOF;)
            n += c == '\n';
        std::fclose(f);
    }
    return n;
}

// A model of 200 000 walls entered with 16 MB of room (its walls take some 400 MB): the nodes or
// walls that find no memory leave the model incomplete, and its analysis says that memory ran out
// (not a missing node, which the user would look for in vain), with one message for the model, not
// one for each of the thousands of walls that could not be entered.
TEST(DwqbMemoryLimit, ModelThatRunsOutOfMemoryWhileEnteredEndsInNoMemory)
{
    if (sanitizer_scale::kUnderSanitizer)
        GTEST_SKIP() << "the sanitizers' allocator reserves its own address space";
    const struct {
        const char *name;
        std::function<void()> modell;
    } faelle[] = {
        {"zigzag", [] { section_shapes::zigzag(200000, DWQB_OPT_EXTENDED); }},
        {"ladder", [] { section_shapes::ladder_walls(200000, DWQB_OPT_EXTENDED); }},
    };
    char vorlage[] = "/tmp/dwqb_eingabe_XXXXXX";
    const int fd = mkstemp(vorlage);
    ASSERT_GE(fd, 0);
    close(fd);
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(status_beim_eingeben(f.modell, 16L << 20, vorlage), DWQB_NO_MEMORY);
        EXPECT_LE(zeilen(vorlage), 1);
    }
    std::remove(vorlage);
}

bool union_without_memory(const std::vector<DWQB_Ring> &, const std::vector<DWQB_Ring> &, std::vector<DWQB_Ring> &)
{
    throw std::bad_alloc();
}

// A two-cell box far from the origin (the analysis moves the model into a frame of its own) with a
// wall given twice (the analysis sets the repetition aside): memory that runs out in the middle of
// the extended analysis ends in DWQB_NO_MEMORY with no values, and the next analysis gives the
// values of the first to the last digit, the model being as it was.
TEST(DwqbMemoryLimit, AnalysisWithoutMemoryLeavesTheModelAsItWas)
{
    auto box = [] {
        DWQB_Init();
        DWQB_Profile.options = DWQB_OPT_EXTENDED;
        const double pts[6][2] = {{0, 0}, {200, 0}, {400, 0}, {400, 150}, {200, 150}, {0, 150}};
        for (int i = 0; i < 6; ++i)
            DWQB_Add_Node(i + 1, 5000 + pts[i][0], -3000 + pts[i][1]);
        for (int i = 1; i <= 6; ++i)
            DWQB_Add_Line_Const_Thickness(i, i, i % 6 + 1, 8);
        DWQB_Add_Line_Const_Thickness(7, 2, 5, 8);
        DWQB_Add_Line_Const_Thickness(8, 2, 5, 8);
    };
    box();
    ASSERT_EQ(DWQB_Calculate(), 0);
    const std::vector<double> vorher(DWQB_Profile.values, DWQB_Profile.values + DWQB_N_VALUES);
    // the union by hand: the outer rectangle 408 x 158 less the two cells 192 x 142
    ASSERT_NEAR(vorher[0], 408.0 * 158 - 2 * 192.0 * 142, 1e-9 * vorher[0]);
    _Set_DWQB_Union_Function(union_without_memory);
    int status = -1;
    testing::internal::CaptureStdout();
    EXPECT_NO_THROW(status = DWQB_Calculate());
    const std::string said = testing::internal::GetCapturedStdout();
    _Set_DWQB_Union_Function(nullptr);
    EXPECT_EQ(status, DWQB_NO_MEMORY);
    EXPECT_NE(said.find("Speicherfehler"), std::string::npos) << said;
    EXPECT_EQ(DWQB_Profile.values[0], 0.0);
    ASSERT_EQ(DWQB_Calculate(), 0);
    for (int i = 0; i < DWQB_N_VALUES; ++i)
        EXPECT_EQ(DWQB_Profile.values[i], vorher[i]) << i;
}

}  // namespace
