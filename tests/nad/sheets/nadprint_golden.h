#pragma once
// Reviewed golden output lists of the national-annex printouts.

#include "nadsheets_util.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace nadprinttest {

// Compares with the golden list tests/nad/sheets/golden/<name>; DECK61_WRITE_GOLDEN=1 writes it
// instead (to be reviewed line by line before it is committed).
inline void expect_golden(const std::string &name, const std::string &text)
{
    const std::string path = std::string(DECK61_SOURCE_DIR) + "/tests/nad/sheets/golden/" + name;
    if (std::getenv("DECK61_WRITE_GOLDEN")) nadtest::write_file(path, text);
    ASSERT_TRUE(nadtest::exists(path)) << path;
    EXPECT_EQ(text, nadtest::read_file(path)) << name;
}

// True when printf's text of a non-finite number ("nan", "inf", "-nan", "infinity") stands
// anywhere as a word of its own; words such as "infolge" or the index "Finf" do not count.
inline bool has_nonfinite_text(const std::string &text)
{
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    for (const char *word : {"nan", "inf", "NAN", "INF"}) {
        for (size_t p = 0; (p = text.find(word, p)) != std::string::npos; ++p) {
            const bool starts = p == 0 || !letter(text[p - 1]);
            const size_t end = text.compare(p, 8, "infinity") == 0 ? p + 8 : p + 3;
            if (starts && (end >= text.size() || !letter(text[end]))) return true;
        }
    }
    return false;
}

}  // namespace nadprinttest
