#pragma once
// Test helpers of the drawing writers: a drawing written into a list and read back as lines.

#include <functional>
#include <string>
#include <vector>

#include "oli_fixture.h"
#include "output/linograf.h"
#include "output/olidiagram.h"
#include "output/oliplot.h"

namespace plottest {

inline std::vector<std::string> Lines(const std::string &bytes)
{
    std::vector<std::string> out;
    std::string line;
    for (char c : bytes) {
        if (c == '\r')
            continue;
        if (c == '\n') {
            out.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty())
        out.push_back(line);
    return out;
}

// The lines a body writes after a fresh start of every writer module.
inline std::vector<std::string> Written(const std::function<void(FILE *)> &body)
{
    olitest::Reset_All();
    OliPlot_ResetModule();
    OliPlot_DiagramResetModule();
    Linograf_ResetModule();
    return Lines(olitest::Written(body));
}

inline int Count(const std::vector<std::string> &lines, const std::string &prefix)
{
    int n = 0;
    for (const auto &l : lines)
        n += l.compare(0, prefix.size(), prefix) == 0;
    return n;
}

inline bool Has(const std::vector<std::string> &lines, const std::string &line)
{
    for (const auto &l : lines)
        if (l == line)
            return true;
    return false;
}

// Texts of the quoted records, in order.
inline std::vector<std::string> Texts(const std::vector<std::string> &lines)
{
    std::vector<std::string> out;
    for (const auto &l : lines) {
        size_t a = l.find('\xAE'), b = l.find('\xAF');
        if (a != std::string::npos && b != std::string::npos && b > a)
            out.push_back(l.substr(a + 1, b - a - 1));
    }
    return out;
}

// No line holds a NaN or an infinite number.
inline void Expect_Finite(const std::vector<std::string> &lines)
{
    for (const auto &l : lines) {
        EXPECT_EQ(l.find("nan"), std::string::npos) << l;
        EXPECT_EQ(l.find("inf"), std::string::npos) << l;
    }
}

}  // namespace plottest
