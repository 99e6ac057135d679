#pragma once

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

}  // namespace sanitizer_scale
