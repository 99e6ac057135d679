#pragma once
// Line models of many walls for the cost of the section analysis and for the checks that large
// models finish: an open zigzag, a ladder of square cells and a random closed star polygon. Each
// starts a fresh model (DWQB_Init) with the given options; shared by the benchmarks and the tests.

#include "sections/dwqb.h"

#include <cmath>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace section_shapes {

// An open zigzag of n walls, 10 long and 5 high, t = 1.
inline void zigzag(int n, int options)
{
    DWQB_Init();
    DWQB_Profile.options = options;
    for (int i = 0; i <= n; ++i)
        DWQB_Add_Node(i, 10.0 * i, (i % 2) ? 5.0 : 0.0);
    for (int i = 0; i < n; ++i)
        DWQB_Add_Line_Const_Thickness(i, i, i + 1, 1);
}

// A ladder of square cells (side 100, t 5): two rails and a rung at every 100, 3 cells + 1 walls.
inline void ladder(int cells, int options)
{
    DWQB_Init();
    DWQB_Profile.options = options;
    for (int i = 0; i <= cells; ++i) {
        DWQB_Add_Node(2 * i + 1, 100.0 * i, 0.0);
        DWQB_Add_Node(2 * i + 2, 100.0 * i, 100.0);
    }
    int id = 1;
    for (int i = 0; i < cells; ++i) {
        DWQB_Add_Line_Const_Thickness(id++, 2 * i + 1, 2 * i + 3, 5);
        DWQB_Add_Line_Const_Thickness(id++, 2 * i + 2, 2 * i + 4, 5);
    }
    for (int i = 0; i <= cells; ++i)
        DWQB_Add_Line_Const_Thickness(id++, 2 * i + 1, 2 * i + 2, 5);
}

// The ladder with about `walls` walls.
inline void ladder_walls(int walls, int options) { ladder((walls - 1) / 3, options); }

// A closed star polygon of n walls (t = 1) round the origin: corner k at the angle 2 pi k / n and a
// random radius between r_min and r_max (the same for a given seed on every platform: the
// generator's raw output is standard, its scaling here is our own). Neighbouring walls of such a
// polygon overlap far beyond their ends where the radius jumps: a hard case for the outline.
inline void star(int n, uint32_t seed, int options, double r_min = 500, double r_max = 1000)
{
    DWQB_Init();
    DWQB_Profile.options = options;
    std::mt19937 gen(seed);
    const double pi = std::acos(-1.0);
    for (int k = 0; k < n; ++k) {
        const double u = static_cast<double>(gen() >> 5) / 134217728.0;  // [0, 1)
        const double r = r_min + (r_max - r_min) * u, a = 2 * pi * k / n;
        DWQB_Add_Node(k + 1, r * std::cos(a), r * std::sin(a));
    }
    for (int k = 0; k < n; ++k)
        DWQB_Add_Line_Const_Thickness(k + 1, k + 1, (k + 1) % n + 1, 1);
}

// n walls 100 long and 1 thick from one node at the origin, each at a random angle in [0, 2 pi)
// (seeded as star): walls that nearly all cross each other near the node.
inline std::vector<double> fan(int n, uint32_t seed, int options)
{
    DWQB_Init();
    DWQB_Profile.options = options;
    std::mt19937 gen(seed);
    const double pi = std::acos(-1.0);
    std::vector<double> angles;
    DWQB_Add_Node(0, 0, 0);
    for (int k = 1; k <= n; ++k) {
        const double a = 2 * pi * static_cast<double>(gen() >> 5) / 134217728.0;
        angles.push_back(a);
        DWQB_Add_Node(k, 100 * std::cos(a), 100 * std::sin(a));
        DWQB_Add_Line_Const_Thickness(k, 0, k, 1);
    }
    return angles;
}

// n separate plates side by side (100 high, t 5, 50 apart): a section of n parts.
inline void plates(int n, int options)
{
    DWQB_Init();
    DWQB_Profile.options = options;
    for (int i = 0; i < n; ++i) {
        DWQB_Add_Node(2 * i + 1, 50.0 * i, 0.0);
        DWQB_Add_Node(2 * i + 2, 50.0 * i, 100.0);
        DWQB_Add_Line_Const_Thickness(i + 1, 2 * i + 1, 2 * i + 2, 5);
    }
}

// The ladder of `cells` cells with its walls numbered and entered in a random order (seed), as a
// model drawn by hand and renumbered comes: its cells come in no order along the ladder.
inline void ladder_numbered_across(int cells, uint32_t seed, int options)
{
    DWQB_Init();
    DWQB_Profile.options = options;
    for (int i = 0; i <= cells; ++i) {
        DWQB_Add_Node(2 * i + 1, 100.0 * i, 0.0);
        DWQB_Add_Node(2 * i + 2, 100.0 * i, 100.0);
    }
    struct Wall {
        int a, b;
    };
    std::vector<Wall> walls;
    for (int i = 0; i < cells; ++i) {
        walls.push_back({2 * i + 1, 2 * i + 3});
        walls.push_back({2 * i + 2, 2 * i + 4});
    }
    for (int i = 0; i <= cells; ++i)
        walls.push_back({2 * i + 1, 2 * i + 2});
    std::mt19937 gen(seed);
    for (size_t i = walls.size(); i > 1; --i)  // Fisher-Yates on the generator's raw output
        std::swap(walls[i - 1], walls[gen() % i]);
    int id = 1;
    for (const Wall &w : walls)
        DWQB_Add_Line_Const_Thickness(id++, w.a, w.b, 5);
}

// A plate stiffened by n stubs: a spine of n walls (100 long, t 10) with a stub of 40 (t 6) standing
// on each of its inner nodes and its ends, 2 n + 1 walls with n + 1 free ends.
inline void comb(int n, int options)
{
    DWQB_Init();
    DWQB_Profile.options = options;
    for (int i = 0; i <= n; ++i) {
        DWQB_Add_Node(2 * i + 1, 100.0 * i, 0.0);
        DWQB_Add_Node(2 * i + 2, 100.0 * i, 40.0);
    }
    int id = 1;
    for (int i = 0; i < n; ++i)
        DWQB_Add_Line_Const_Thickness(id++, 2 * i + 1, 2 * i + 3, 10);
    for (int i = 0; i <= n; ++i)
        DWQB_Add_Line_Const_Thickness(id++, 2 * i + 1, 2 * i + 2, 6);
}

// A tee of three long arms drawn wall by wall: n walls in all (10 long, t 2), a third in each arm
// from the centre outwards (left, right, down), each arm numbered from its free end inwards.
inline void tee(int n, int options)
{
    DWQB_Init();
    DWQB_Profile.options = options;
    const int arm = n / 3 > 0 ? n / 3 : 1;
    DWQB_Add_Node(1, 0.0, 0.0);
    const double dir[3][2] = {{-1, 0}, {1, 0}, {0, -1}};
    int node = 2, id = 1;
    for (const auto &d : dir) {
        const int first = node;
        for (int k = 1; k <= arm; ++k)
            DWQB_Add_Node(node++, 10.0 * k * d[0], 10.0 * k * d[1]);
        for (int k = arm; k >= 1; --k)  // from the free end in
            DWQB_Add_Line_Const_Thickness(id++, first + k - 1, k > 1 ? first + k - 2 : 1, 2);
    }
}

} // namespace section_shapes
