// The output-list reader under every single damaged byte of sound lists: a damaged list is said
// (a warning or an unknown entry), or it reads as the sound list but for the block that holds the
// damaged line. A list's values are its blocks: each block with everything read into it, from its
// keyword line to the next keyword line.

#include <QString>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "byte_mutation_scan.h"
#include "platform/file_test_util.h"
#include "platform/oliview/olv_reader.h"
#include "sanitizer_scale.h"

namespace reader_scan_test {

std::string Number(double x)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", x);
    return buf;
}

std::string Captions(const std::vector<OlvCaption> &caps)
{
    std::string s;
    for (const OlvCaption &c : caps)
        s += "[" + std::to_string(c.style) + "|" + c.text + "]";
    return s;
}

// Everything read into a block, as one text.
std::string Block_Text(const OlvBlock &b)
{
    std::string s = std::to_string(int(b.kind)) + " m" + std::to_string(b.mode) + " a" + Number(b.a) + " b" +
                    Number(b.b) + " t" + b.text + "\n";
    for (const OlvParaGroup &g : b.para) {
        s += "P" + std::to_string(g.style) + " " + Number(g.space_before) + " " + Number(g.left) + " " +
             Number(g.right) + " " + Number(g.space_after) + " tabs";
        for (double t : g.tabs)
            s += " " + Number(t);
        for (const std::string &l : g.lines)
            s += "\n|" + l;
        s += "\n";
    }
    const OlvTable &t = b.table;
    s += "T" + Captions(t.captions) + " " + std::to_string(t.header_lines) + " " + std::to_string(t.units) +
         std::to_string(t.plain);
    for (double x : t.tab_stops)
        s += " " + Number(x);
    for (const std::string &l : t.lines)
        s += "\n|" + l;
    const OlvGraphic &g = b.graphic;
    s += "\nG" + Captions(g.captions) + " " + std::to_string(g.upper_captions) + " " + Number(g.x1) + " " +
         Number(g.x2) + " " + Number(g.y1) + " " + Number(g.y2) + " " + std::to_string(g.sized) + " " +
         Number(g.size_value) + " " + Number(g.paper_w) + " " + Number(g.paper_h);
    for (const OlvRecord &r : g.records) {
        s += "\nR" + std::to_string(r.code);
        for (double v : r.v)
            s += " " + Number(v);
        s += " \"" + r.text + "\" " + std::to_string(r.bytes.size()) + ":" +
             std::string(r.bytes.begin(), r.bytes.end());
    }
    return s;
}

struct Read {
    bool said = false;                                // a warning or an unknown entry
    std::vector<std::pair<int, std::string>> blocks;  // keyword line (from 1), what it holds
    std::string text;
};

Read Read_List(const std::string &bytes)
{
    OlvDocument doc = Olv_Read(bytes);
    Read r;
    r.said = !doc.warnings.empty() || doc.unknown > 0;
    for (const std::string &w : doc.warnings)
        r.text += w + "\n";
    for (const OlvBlock &b : doc.blocks)
        r.blocks.emplace_back(b.line, Block_Text(b));
    return r;
}

int Line_Count(const std::string &text) { return byte_mutation::zeile_von(text, text.size()); }

// Scans one sound list; the mutants that read silently as other blocks than the damaged one, each
// described.
std::vector<std::string> Silent_Misreads(const std::string &sound)
{
    const Read good = Read_List(sound);
    EXPECT_FALSE(good.said) << good.text;
    std::vector<std::string> found;
    const int lines = Line_Count(sound);
    byte_mutation::fuer_jede_mutation(sound, [&](const byte_mutation::Mutant &m) {
        const Read bad = Read_List(m.text);
        if (bad.said)
            return;
        const int damaged = m.zeile + 1;  // from 1, as the blocks count
        // The block the damaged line belongs to: the last starting at or before it; its lines
        // reach to the next block's keyword line.
        int from = 0, to = 1 << 30;
        for (size_t k = 0; k < good.blocks.size(); ++k)
            if (good.blocks[k].first <= damaged) {
                from = good.blocks[k].first;
                to = k + 1 < good.blocks.size() ? good.blocks[k + 1].first : (1 << 30);
            }
        // A line end added or lost moves every later line by one.
        const int shift = Line_Count(m.text) - lines;
        auto kept = [&](const std::vector<std::pair<int, std::string>> &blocks, bool mutant) {
            std::vector<std::pair<int, std::string>> out;
            for (auto b : blocks) {
                if (mutant && b.first > damaged)
                    b.first -= shift;
                if (b.first >= from && b.first < to)
                    continue;
                out.push_back(b);
            }
            return out;
        };
        if (kept(good.blocks, false) != kept(bad.blocks, true))
            found.push_back(m.beschreibung());
    });
    return found;
}

TEST(ReaderScan, ADamagedByteIsSaidOrChangesOnlyItsOwnBlock)
{
    for (const char *name : {"report.oli", "section-import.oli", "user-comment.oli", "writers.oli"}) {
        SCOPED_TRACE(name);
        // The lists of every writer take a minute under the sanitizers; the others stand for them.
        if (sanitizer_scale::kUnderSanitizer && std::string(name) == "writers.oli")
            continue;
        const std::string sound = filetest::read_all(std::string(DECK61_SOURCE_DIR) +
                                                     "/tests/platform/oliview/fuzz/corpus_oli/" + name);
        ASSERT_FALSE(sound.empty());
        const std::vector<std::string> found = Silent_Misreads(sound);
        std::string first;
        for (size_t k = 0; k < found.size() && k < 20; ++k)
            first += found[k] + "\n";
        EXPECT_TRUE(found.empty()) << found.size() << " silent misreads, the first:\n" << first;
    }
}

}  // namespace reader_scan_test
