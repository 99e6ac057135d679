#pragma once

#include <algorithm>
#include <cstddef>
#include <set>
#include <utility>
#include <vector>

// The sanitizer build looks for memory faults and undefined behaviour, which part of a long scan
// finds as surely as the whole of it, while its suite runs two to four times slower than the
// normal build's. Long scans and grids therefore run whole in the normal build, which checks their
// numbers, and in part under the sanitizers.

#if defined(__SANITIZE_ADDRESS__)
#define DECK61_UNDER_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DECK61_UNDER_SANITIZER 1
#endif
#endif

namespace sanitizer_scale {

#ifdef DECK61_UNDER_SANITIZER
constexpr bool kUnderSanitizer = true;
#else
constexpr bool kUnderSanitizer = false;
#endif

// `whole` in the normal build, `part` under the sanitizers (a count of rounds or cases).
constexpr int Count(int whole, int part) { return kUnderSanitizer ? part : whole; }

// 1 in the normal build, `stride` under the sanitizers: every stride-th case of a grid.
constexpr int Stride(int stride) { return kUnderSanitizer ? stride : 1; }

// The end of a scan that starts at `from`: `to` in the normal build, at most `from + part` under
// the sanitizers (the part where a scan's cases begin, which is where its switches lie).
constexpr double ScanEnd(double from, double to, double part)
{
    return kUnderSanitizer && from + part < to ? from + part : to;
}

// The stretches of a scan over [from, to] that a run covers: the whole scan in the normal build;
// under the sanitizers `part` at each end and `part` around each of its switches (the values
// where its cases change kind), joined where they meet, so that the part meets both ends and every
// switch the whole meets.
inline std::vector<std::pair<double, double>> ScanStretches(double from, double to, double part,
                                                            const std::vector<double> &switches = {})
{
    if (!kUnderSanitizer || to - from <= 2 * part)
        return {{from, to}};
    std::vector<std::pair<double, double>> s{{from, from + part}, {to - part, to}};
    for (double x : switches)
        s.push_back({std::max(from, x - part / 2), std::min(to, x + part / 2)});
    std::sort(s.begin(), s.end());
    std::vector<std::pair<double, double>> joined;
    for (const auto &p : s) {
        if (!joined.empty() && p.first <= joined.back().second)
            joined.back().second = std::max(joined.back().second, p.second);
        else
            joined.push_back(p);
    }
    return joined;
}

// `all` in the normal build; under the sanitizers every stride-th element and, in its place in
// `all`, the first of each kind (kind_of) that the stride would miss, so that the part still meets
// every kind the whole holds.
template <class T, class KindOf>
std::vector<T> EveryKind(const std::vector<T> &all, int stride, KindOf kind_of)
{
    if (!kUnderSanitizer || stride <= 1)
        return all;
    std::set<decltype(kind_of(all.front()))> met;
    for (size_t i = 0; i < all.size(); i += stride)
        met.insert(kind_of(all[i]));
    std::vector<T> part;
    for (size_t i = 0; i < all.size(); ++i)
        if (i % stride == 0 || met.insert(kind_of(all[i])).second)
            part.push_back(all[i]);
    return part;
}

// Whether `part`, records of `size` bytes, is `whole` with records left out: each of its records is
// one of whole's, in whole's order (a table generated from a part of its sources, which the
// generator orders as it orders the whole).
inline bool RecordsInOrder(const std::vector<unsigned char> &part, const std::vector<unsigned char> &whole,
                           size_t size)
{
    if (part.size() % size != 0 || whole.size() % size != 0)
        return false;
    size_t w = 0;
    for (size_t p = 0; p < part.size(); p += size) {
        while (w < whole.size() && !std::equal(part.begin() + p, part.begin() + p + size, whole.begin() + w))
            w += size;
        if (w == whole.size())
            return false;
        w += size;
    }
    return true;
}

}  // namespace sanitizer_scale
