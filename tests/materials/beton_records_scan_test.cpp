// A user's concrete and reinforcing-steel grade as the program stores it in a versioned data file,
// walked by the strong byte-mutation scan: a damaged copy is refused by the record's reader, or
// every value it reads (name, strengths, strains, density, modulus and switches) is the sound
// record's.

#include "materials/beton.h"
#include "support/vdat.h"
#include "tests/byte_mutation_scan.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Gr_Wert {
    std::string value;
    int line;
};
using Gr_Karte = std::map<std::string, Gr_Wert>;

std::string gr_zahl(double v) { return byte_mutation::als_text(v); }

// The bytes a writer puts into a versioned data file of version 1.0.
std::string gr_geschrieben(const std::function<int()> &writer)
{
    FILE *fp = std::tmpfile();
    VDat_Write_Data_Version(fp, 1.0);
    EXPECT_EQ(writer(), 0);
    std::fflush(fp);
    std::string text;
    std::rewind(fp);
    int c;
    while ((c = std::fgetc(fp)) != EOF)
        text.push_back(static_cast<char>(c));
    std::fclose(fp);
    VDat_Reset();
    return text;
}

// Reads one record from the bytes; false when the file or the record is refused.
bool gr_gelesen(const std::string &text, const std::function<int()> &reader)
{
    FILE *fp = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), fp);
    std::rewind(fp);
    const bool ok = VDat_Read_Data_Version(fp, 1.0) == 0 && reader() == 0;
    std::fclose(fp);
    VDat_Reset();
    return ok;
}

Gr_Karte gr_beton(const Beton_Daten &b)
{
    return {{"name", {b.name, 0}},         {"fck", {gr_zahl(b.fck), 0}},     {"alpha_c", {gr_zahl(b.alpha_c), 0}},
            {"eps_c2", {gr_zahl(b.eps_c2), 0}}, {"eps_c2u", {gr_zahl(b.eps_c2u), 0}}, {"n", {gr_zahl(b.n), 0}},
            {"leicht", {std::to_string(b.leicht), 0}}, {"rho", {gr_zahl(b.rho), 0}},
            {"E_auto", {std::to_string(b.E_auto), 0}}, {"Ecm", {gr_zahl(b.Ecm), 0}}};
}

Gr_Karte gr_stahl(const Betonstahl_Daten &s)
{
    return {{"name", {s.name, 0}},          {"fyk", {gr_zahl(s.fyk), 0}}, {"ftk", {gr_zahl(s.ftk), 0}},
            {"eps_su", {gr_zahl(s.eps_su), 0}}, {"Es", {gr_zahl(s.Es), 0}}};
}

// The strong scan over a record's bytes; the name is the user's text (a byte of it that becomes
// another printable byte other than a blank is another name, as a digit turned into another
// digit is another number): left out.
std::string gr_scan(const char *was, const std::string &sound, const std::string &name,
                    const std::function<bool(const std::string &, Gr_Karte *)> &lies)
{
    Gr_Karte referenz;
    if (!lies(sound, &referenz))
        return "the sound record is refused";
    const size_t name_at = sound.find(name);
    if (name_at == std::string::npos)
        return "the name is not in the record";
    std::vector<std::string> befunde;
    size_t alle = 0, falsch = 0;
    byte_mutation::fuer_jede_starke_mutation(sound, [&](const byte_mutation::Mutant &m) {
        const bool druckbar = m.ersatz != '\0' && m.ersatz != '\r' && m.ersatz != '\n' && m.ersatz != ' ';
        if (druckbar && m.offset >= name_at && m.offset < name_at + name.size())
            return;
        ++alle;
        Gr_Karte gelesen;
        if (lies(m.text, &gelesen) && byte_mutation::werte_geaendert(m, referenz, gelesen, befunde))
            ++falsch;
    });
    std::printf("[ strong scan ] %s: %zu of %zu damaged files misread\n", was, falsch, alle);
    return falsch == 0 ? std::string() : byte_mutation::zusammenfassung(befunde, falsch, alle);
}

TEST(GradeRecordsScan, ConcreteAndSteelRecordsReadWholeOrAreRefused)
{
    Beton_Daten b;
    std::memset(&b, 0, sizeof b);
    Beton_Init(&b, 2, 1, 1800);
    std::strcpy(b.name, "LC20/22 eigen");
    b.E_auto = 0;
    b.Ecm = 12345000;
    const std::string beton = gr_geschrieben([&] { return Beton_Schreiben(&b); });
    // The name stands in the file with the blank coded as 0x8C.
    EXPECT_EQ(gr_scan("concrete record", beton, "LC20/22\x8C" "eigen",
                                   [](const std::string &text, Gr_Karte *k) {
                                       Beton_Daten r;
                                       std::memset(&r, 0, sizeof r);
                                       if (!gr_gelesen(text, [&] { return Beton_Lesen(&r); }))
                                           return false;
                                       *k = gr_beton(r);
                                       return true;
                                   }),
              "");

    Betonstahl_Daten s;
    Betonstahl_Init_B500(&s, 1);
    const std::string stahl = gr_geschrieben([&] { return Betonstahl_Schreiben(&s); });
    EXPECT_EQ(gr_scan("reinforcing-steel record", stahl, "B500B",
                                   [](const std::string &text, Gr_Karte *k) {
                                       Betonstahl_Daten r;
                                       std::memset(&r, 0, sizeof r);
                                       if (!gr_gelesen(text, [&] { return Betonstahl_Lesen(&r); }))
                                           return false;
                                       *k = gr_stahl(r);
                                       return true;
                                   }),
              "");
}

}  // namespace

namespace {

// Damage the scan found read as other records: a version line taken into the comment before it
// (the record read as one without a version, its modulus computed instead of the one stored), a
// blank that splits or joins the name, a number's first byte lost to white space or a digit
// written before it.
TEST(GradeRecordsScan, DamagedRecordsFoundByTheScanAreRefused)
{
    Beton_Daten b;
    std::memset(&b, 0, sizeof b);
    Beton_Init(&b, 2, 1, 1800);
    std::strcpy(b.name, "LC20/22 eigen");
    b.E_auto = 0;
    b.Ecm = 12345000;
    const std::string beton = gr_geschrieben([&] { return Beton_Schreiben(&b); });
    Betonstahl_Daten s;
    Betonstahl_Init_B500(&s, 1);
    const std::string stahl = gr_geschrieben([&] { return Betonstahl_Schreiben(&s); });

    const struct {
        const char *what;
        bool steel;
        const char *from, *to;
    } cases[] = {
        {"the data version's line end turned into a letter", false, "Datenversionsnummer\n",
         "Datenversionsnummerx"},
        {"the data version's line end turned into a blank", false, "Datenversionsnummer\n",
         "Datenversionsnummer "},
        {"the name's first byte turned into a blank", true, " B500B ", "  500B "},
        {"the blank behind the name turned into a letter", true, " B500B  ", " B500B7 "},
        {"the first digit of f_yk lost to a zero byte", true, "  5.000000e+05 ", "  \0.000000e+05 "},
        {"a digit written before f_yk", true, "  5.000000e+05 ", " 75.000000e+05 "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::string damaged = c.steel ? stahl : beton;
        const std::size_t at = damaged.find(c.from);
        ASSERT_NE(at, std::string::npos);
        damaged.replace(at, std::strlen(c.from), std::string(c.to, std::strlen(c.from)));
        if (c.steel) {
            Betonstahl_Daten r;
            std::memset(&r, 0, sizeof r);
            EXPECT_FALSE(gr_gelesen(damaged, [&] { return Betonstahl_Lesen(&r); }));
        } else {
            Beton_Daten r;
            std::memset(&r, 0, sizeof r);
            EXPECT_FALSE(gr_gelesen(damaged, [&] { return Beton_Lesen(&r); }));
        }
    }
}

}  // namespace

namespace {

// A record's version line is one its writers wrote, in their form " %lf": concrete 1.0, 1.1 (the
// modulus stored) and 1.2 (the switch of the computed modulus too), reinforcing steel 1.0. Any
// other version (a digit or a blank damaged into it, a shorter form of a written one) is refused,
// never read in the layout of the nearest version below it.
TEST(GradeRecordsScan, VersionLinesAreTheVersionsTheWritersWrote)
{
    Beton_Daten b;
    std::memset(&b, 0, sizeof b);
    Beton_Init(&b, 2, 1, 1800);
    b.E_auto = 0;
    b.Ecm = 12345000;
    const std::string beton = gr_geschrieben([&] { return Beton_Schreiben(&b); });
    Betonstahl_Daten s;
    Betonstahl_Init_B500(&s, 1);
    const std::string stahl = gr_geschrieben([&] { return Betonstahl_Schreiben(&s); });
    const std::string beton_kopf = " 1.200000 # Strukturversionsnummer\n";
    const std::string stahl_kopf = " 1.000000 # Strukturversionsnummer\n";
    ASSERT_NE(beton.find(beton_kopf), std::string::npos);
    ASSERT_NE(stahl.find(stahl_kopf), std::string::npos);
    // The fields stay today's, so a written version of an older layout is refused by the field
    // left over at the line's end (the older layouts are read in Beton.OlderAndDamagedRecords).
    const struct {
        bool steel;
        const char *version;
        bool read;
    } cases[] = {
        {false, "1.200000", true},  {false, "1.250000", false}, {false, "1.210000", false},
        {false, "1.2", false},      {false, "1.20000", false},  {false, "1.2000000", false},
        {false, "01.200000", false}, {true, "1.000000", true},  {true, "1.100000", false},
        {true, "1.0", false},       {true, "1.000070", false},  {true, "7.000000", false},
    };
    // A record of the 1.1 layout (the modulus stored, not yet the switch): only 1.1 reads it, never
    // a version between 1.1 and 1.2 that no writer wrote.
    std::string beton11 = beton;
    beton11.replace(beton11.find(beton_kopf), beton_kopf.size(), " 1.100000 # Strukturversionsnummer\n");
    const size_t e_auto = beton11.find("  0  ");
    ASSERT_NE(e_auto, std::string::npos);
    beton11.erase(e_auto, 3);
    for (const auto &v : std::vector<std::pair<const char *, bool>>{
             {"1.100000", true}, {"1.150000", false}, {"1.110000", false}, {"1.190000", false}, {"1.1", false}}) {
        SCOPED_TRACE(std::string("concrete of the 1.1 layout as ") + v.first);
        std::string text = beton11;
        text.replace(text.find(" 1.100000 "), 10, std::string(" ") + v.first + " ");
        Beton_Daten r;
        std::memset(&r, 0, sizeof r);
        EXPECT_EQ(gr_gelesen(text, [&] { return Beton_Lesen(&r); }), v.second);
        if (v.second) {
            EXPECT_EQ(r.Ecm, 12345000);
            EXPECT_EQ(r.E_auto, 1);
        }
    }
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.steel ? "steel " : "concrete ") + c.version);
        std::string text = c.steel ? stahl : beton;
        const std::string &kopf = c.steel ? stahl_kopf : beton_kopf;
        text.replace(text.find(kopf), kopf.size(), std::string(" ") + c.version + " # Strukturversionsnummer\n");
        if (c.steel) {
            Betonstahl_Daten r;
            std::memset(&r, 0, sizeof r);
            EXPECT_EQ(gr_gelesen(text, [&] { return Betonstahl_Lesen(&r); }), c.read);
        } else {
            Beton_Daten r;
            std::memset(&r, 0, sizeof r);
            EXPECT_EQ(gr_gelesen(text, [&] { return Beton_Lesen(&r); }), c.read);
        }
    }
}

}  // namespace
