// Memory that runs out at any single allocation of the thin-walled analysis of a section with
// cells ends either in the values of an analysis with memory, to rounding, or in DWQB_NO_MEMORY; never in values that leave out a part of the analysis with status 0.
//
// The failure is injected by this executable's own operator new: armed, it throws std::bad_alloc
// at the given count of allocations from then on, once. Each count runs in a child process, so
// that the analysis it leaves behind touches no other test.

#include "sections/dwqb.h"
#include "sections/dwqb_internal.h"
#include "tests/sanitizer_scale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

namespace dwqb_cells_allocation_test {

// Allocations left before the one that fails; below zero: none fails.
std::atomic<long> g_bis_zum_fehler{-1};
std::atomic<bool> g_fehler_geworfen{false};

void *nehmen(std::size_t n)
{
    if (g_bis_zum_fehler.load(std::memory_order_relaxed) >= 0 && g_bis_zum_fehler.fetch_sub(1) == 0) {
        g_fehler_geworfen = true;
        throw std::bad_alloc();
    }
    if (void *p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}

}  // namespace dwqb_cells_allocation_test

// (The sanitizers' allocator keeps its own operator new.)
#ifndef DECK61_UNDER_SANITIZER
void *operator new(std::size_t n) { return dwqb_cells_allocation_test::nehmen(n); }
void *operator new[](std::size_t n) { return dwqb_cells_allocation_test::nehmen(n); }
void operator delete(void *p) noexcept { std::free(p); }
void operator delete[](void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }
void operator delete[](void *p, std::size_t) noexcept { std::free(p); }
#endif

namespace dwqb_cells_allocation_test {

// Two cells of unequal size and walls, with a lip: the warping flows need the cells' correction,
// and nothing about the section is symmetric.
void zwei_zellen_mit_lippe()
{
    DWQB_Init();
    DWQB_Profile.options = 0;
    const double pts[7][2] = {{0, 0}, {100, 0}, {300, 0}, {300, 150}, {100, 150}, {0, 150}, {360, 150}};
    for (int i = 0; i < 7; ++i)
        DWQB_Add_Node(i + 1, pts[i][0], pts[i][1]);
    const int walls[8][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 1}, {2, 5}, {4, 7}};
    const double thick[8] = {6, 10, 8, 10, 6, 5, 12, 7};
    for (int i = 0; i < 8; ++i)
        DWQB_Add_Line_Const_Thickness(i + 1, walls[i][0], walls[i][1], thick[i]);
}

// What the analysis gives: the section's values, and every wall's shear flows of bending and of
// warping, each group a list of its own.
std::vector<std::vector<double>> ergebnis()
{
    std::vector<std::vector<double>> e{{DWQB_Profile.values, DWQB_Profile.values + DWQB_N_VALUES}};
    for (int art : {DWQB_FLOW_VZ, DWQB_FLOW_VY, DWQB_FLOW_W}) {
        e.emplace_back();
        for (const DWQB_Line *l = dwqb.line_head; l; l = l->next)
            e.back().insert(e.back().end(), l->work + art, l->work + art + 11);
    }
    return e;
}

// The same to rounding: where memory ran out while the cells were found, another road finds the
// same cells, whose sums differ in the last digits. Each value within 1e-9 of its group's largest.
bool gleich(const std::vector<std::vector<double>> &a, const std::vector<std::vector<double>> &b)
{
    if (a.size() != b.size())
        return false;
    for (size_t g = 0; g < a.size(); ++g) {
        if (a[g].size() != b[g].size())
            return false;
        double groesster = 0;
        for (double v : b[g])
            groesster = std::max(groesster, std::fabs(v));
        for (size_t i = 0; i < a[g].size(); ++i)
            if (!(std::fabs(a[g][i] - b[g][i]) <= 1e-9 * groesster))
                return false;
    }
    return true;
}

enum Ausgang { Gleich = 0, NichtGenug = 1, Abweichend = 2, AndererStatus = 3, KeinFehler = 4, Ausnahme = 5 };

// The analysis in a child whose allocation number `nummer` (from the analysis' start) fails.
int ausgang_bei_fehler(long nummer, const std::vector<std::vector<double>> &soll)
{
    std::fflush(stdout);
    const pid_t kind = fork();
    if (kind == 0) {
        int status = -1;
        g_bis_zum_fehler = nummer;
        try {
            status = DWQB_Calculate();
        } catch (...) {
            g_bis_zum_fehler = -1;
            _exit(Ausnahme);
        }
        g_bis_zum_fehler = -1;
        if (!g_fehler_geworfen)
            _exit(KeinFehler);
        if (status == DWQB_NO_MEMORY)
            _exit(NichtGenug);
        if (status != 0)
            _exit(AndererStatus);
        _exit(gleich(ergebnis(), soll) ? Gleich : Abweichend);
    }
    int w = 0;
    waitpid(kind, &w, 0);
    return WIFEXITED(w) ? WEXITSTATUS(w) : 100 + WTERMSIG(w);
}

TEST(DwqbCellsAllocation, EveryFailedAllocationEndsInTheValuesOrNoMemory)
{
    if (sanitizer_scale::kUnderSanitizer)
        GTEST_SKIP() << "the sanitizers' allocator stands in for operator new";
    zwei_zellen_mit_lippe();
    ASSERT_EQ(DWQB_Calculate(), 0);
    ASSERT_EQ(DWQB_Profile.n_cells, 2);
    const std::vector<std::vector<double>> soll = ergebnis();
    zwei_zellen_mit_lippe();
    int nicht_genug = 0;
    long nummer = 0;
    for (;; ++nummer) {
        const int a = ausgang_bei_fehler(nummer, soll);
        if (a == KeinFehler)
            break;
        SCOPED_TRACE("allocation " + std::to_string(nummer));
        ASSERT_TRUE(a == Gleich || a == NichtGenug) << "outcome " << a;
        nicht_genug += a == NichtGenug;
    }
    // the scan reached every allocation of the analysis, and some of them were needed
    EXPECT_GT(nummer, 0);
    EXPECT_GT(nicht_genug, 0);
}

}  // namespace dwqb_cells_allocation_test
