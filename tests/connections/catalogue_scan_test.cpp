// The fastener catalogue read whole, by the strong byte-mutation scan: every byte of a sound family
// file replaced in turn by 'x', NUL, ',', LF, CR, 'e', '.', a blank and (where the byte is no
// digit) a digit; the family is refused, or read with every value equal to the sound file's, those
// of the line the byte lies in included.

#include "connections/catalogue.h"

#include "platform/wke_env.h"

#include "tests/byte_mutation_scan.h"
#include "tests/temp_dir_template.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace catalogue_scan_test {

namespace {

// A value the reader gave and the line of the sound file it comes from.
struct Family_Value {
    double value;
    int line;
};

// A family: its file, its reader, a sound text and what the reader takes from each line of it.
struct Family {
    const char *what;
    const char *file;
    int (*read)();
    int type;
    std::string sound;
    std::function<std::map<std::string, Family_Value>()> values;
};

// The values of a nail family: per entry d and dk and every length (with its second value),
// from the entry's line; the count from the count line.
std::map<std::string, Family_Value> pin_values(int type, int count_line, int first_entry_line)
{
    std::map<std::string, Family_Value> v;
    const int n = Get_Fastener_Data_Count(type);
    v["count"] = {static_cast<double>(n), count_line};
    for (int i = 0; i < n; ++i) {
        const std::string e = "entry " + std::to_string(i);
        const int line = first_entry_line + i;
        v[e + " d"] = {Get_Pin_Fastener_Param(type, i, "d"), line};
        v[e + " dk"] = {Get_Pin_Fastener_Param(type, i, "dk"), line};
        const int lengths = Get_Fastener_Length_Count(type, i);
        v[e + " lengths"] = {static_cast<double>(lengths), line};
        for (int j = 0; j < lengths; ++j) {
            v[e + " length " + std::to_string(j)] = {Get_Fastener_Length(type, i, j), line};
            v[e + " value " + std::to_string(j)] = {Get_Fastener_Length_Value(type, i, j), line};
        }
    }
    return v;
}

std::map<std::string, Family_Value> connector_values(int type, int count_line, int first_entry_line)
{
    static const char *const keys[] = {"dc", "hc", "he", "t", "r", "db_min", "db_max", "F"};
    std::map<std::string, Family_Value> v;
    const int n = Get_Fastener_Data_Count(type);
    v["count"] = {static_cast<double>(n), count_line};
    for (int i = 0; i < n; ++i)
        for (const char *k : keys)
            v["entry " + std::to_string(i) + " " + k] = {Get_Connector_Param(type, i, k), first_entry_line + i};
    return v;
}

// A damaged file has the sound file's size: its one byte is written in place and put back after
// the read (truncating and rewriting the whole file costs a temporary folder on disk a hundred
// times as much).
class In_Place_Byte {
public:
    explicit In_Place_Byte(const std::string &path) : file_(path, std::ios::binary | std::ios::in | std::ios::out) {}
    void operator()(std::size_t offset, char byte)
    {
        file_.seekp(static_cast<std::streamoff>(offset));
        file_.put(byte);
        file_.flush();
    }
    bool good() const { return file_.good(); }

private:
    std::fstream file_;
};

class CatalogueScan : public ::testing::Test {
protected:
    std::string dir;
    void SetUp() override
    {
        std::string tmpl = Temp_Dir_Template("deck61_catscan_");
        dir = ::mkdtemp(&tmpl[0]);
        Fastener_Catalogue_Reset();
        Set_CurOb_Privat_Datapath(dir.c_str());
    }
    void TearDown() override
    {
        Fastener_Catalogue_Reset();
        WKE_Env_Reset();
        std::system(("rm -rf '" + dir + "'").c_str());
    }
};

}  // namespace

TEST_F(CatalogueScan, EverySingleDamagedByteIsRefusedOrChangesNoValue)
{
    // lines: 0 comment, 1 format, 2 count, 3.. entries, then a closing comment
    const Family families[] = {
        {"nails", "ec5_nagel.dat", Read_ec5_Nagel, 0,
         "# Naegel\n1\n3\n3.1 7.0 60 70 80\n4.2 9.5 100\n5.5 12 140 160\n# Ende\n",
         [] { return pin_values(0, 2, 3); }},
        {"split-ring connectors", "ec5_ringduebel_a1.dat", Read_ec5_Ringduebel_A1, 25,
         "# Ringduebel\n1\n2\n65 30 15 4 2 12 16 975\n80 30 15 4 2.5 12 20 1200\n",
         [] { return connector_values(25, 2, 3); }},
    };
    for (const Family &f : families) {
        SCOPED_TRACE(f.what);
        const std::string path = dir + "/" + f.file;
        std::ofstream(path, std::ios::binary) << f.sound;
        Fastener_Catalogue_Reset();
        ASSERT_EQ(f.read(), 1) << Fastener_Catalogue_Error();
        const std::map<std::string, Family_Value> sound = f.values();
        std::vector<std::string> misread;
        size_t mutants = 0, misread_mutants = 0;
        In_Place_Byte put(path);
        byte_mutation::fuer_jede_starke_mutation(f.sound, [&](const byte_mutation::Mutant &m) {
            ++mutants;
            put(m.offset, m.ersatz);
            Fastener_Catalogue_Reset();
            const int read = f.read();
            put(m.offset, f.sound[m.offset]);
            if (read == 1 && byte_mutation::werte_geaendert(m, sound, f.values(), misread))
                ++misread_mutants;
        });
        ASSERT_TRUE(put.good());
        EXPECT_TRUE(misread.empty()) << byte_mutation::zusammenfassung(misread, misread_mutants, mutants);
    }
}

namespace {

// Every value a pin family's accessors give, and the count; no line attached (the strong scan
// compares every value, whichever line it comes from).
std::map<std::string, Family_Value> all_pin_values(int type)
{
    static const char *const keys[] = {"d", "d1", "dk", "ds", "fak_lef", "k", "xLE100", "xLE200", "xGT200", "n_l"};
    std::map<std::string, Family_Value> v;
    const int n = Get_Fastener_Data_Count(type);
    v["count"] = {static_cast<double>(n), 0};
    for (int i = 0; i < n; ++i) {
        const std::string e = "entry " + std::to_string(i);
        for (const char *k : keys)
            v[e + " " + k] = {Get_Pin_Fastener_Param(type, i, k), 0};
        for (int j = 0; j < Get_Fastener_Length_Count(type, i); ++j) {
            v[e + " length " + std::to_string(j)] = {Get_Fastener_Length(type, i, j), 0};
            v[e + " value " + std::to_string(j)] = {Get_Fastener_Length_Value(type, i, j), 0};
        }
    }
    return v;
}

// The Simpson blocks, which the accessors above do not serve.
std::map<std::string, Family_Value> simpson_values(int type)
{
    std::map<std::string, Family_Value> v;
    for (int i = 0;; ++i) {
        const EC5_Pin_Fastener_Data *e = Get_Simpson_Fastener_Entry(type, i);
        if (!e) {
            v["count"] = {static_cast<double>(i), 0};
            return v;
        }
        const std::string n = "entry " + std::to_string(i);
        const double fields[] = {e->d, e->d1, e->dk, e->ds, static_cast<double>(e->n_l)};
        for (int k = 0; k < 5; ++k)
            v[n + " field " + std::to_string(k)] = {fields[k], 0};
        for (int j = 0; j < e->n_l; ++j) {
            v[n + " length " + std::to_string(j)] = {e->lengths[j], 0};
            v[n + " value " + std::to_string(j)] = {e->values[j], 0};
        }
    }
}

std::map<std::string, Family_Value> all_connector_values(int type)
{
    static const char *const keys[] = {"dc", "hc", "he", "t",  "r",  "t1", "a1", "a2", "d1", "d2",
                                       "d3", "d4", "d5", "h1", "h2", "h3", "db_min", "db_max", "F"};
    std::map<std::string, Family_Value> v;
    const int n = Get_Fastener_Data_Count(type);
    v["count"] = {static_cast<double>(n), 0};
    for (int i = 0; i < n; ++i)
        for (const char *k : keys)
            v["entry " + std::to_string(i) + " " + k] = {Get_Connector_Param(type, i, k), 0};
    return v;
}

struct Shipped_Family {
    const char *file;
    int (*read)();
    std::function<std::map<std::string, Family_Value>()> values;
};

std::string Shipped_Text(const char *file)
{
    std::ifstream in(std::string(DECK61_SOURCE_DIR "/data/") + file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// The strong scan over every shipped catalogue: every byte replaced in turn by 'x', NUL, ',', LF,
// CR, 'e', '.', a blank and (where the byte is no digit) a digit. The family is refused, or read
// with every value equal to the sound file's, those of the damaged line included. What the readers
// take by design shows as values that stay equal: a comment line's text (any byte of it but the
// '#' and its line end), a CR before the line's LF (a line end of the other kind), a trailing point
// only where it keeps the number ("300." is 300).
TEST_F(CatalogueScan, EveryDamagedByteOfAShippedCatalogueIsRefusedOrChangesNoValue)
{
    auto pins = [](int type) { return [type] { return all_pin_values(type); }; };
    auto simpson = [](int type) { return [type] { return simpson_values(type); }; };
    auto connectors = [](int type) { return [type] { return all_connector_values(type); }; };
    const Shipped_Family families[] = {
        {"ec5_nagel.dat", Read_ec5_Nagel, pins(0)},
        {"ec5_klammer.dat", Read_ec5_Klammer, pins(1)},
        {"ec5_schraube.dat", Read_ec5_Schraube, pins(2)},
        {"ec5_spax_s_tg.dat", Read_ec5_Spax_S_TG, pins(11)},
        {"ec5_spax_t_tg.dat", Read_ec5_Spax_T_TG, pins(12)},
        {"ec5_spax_s_vg.dat", Read_ec5_Spax_S_VG, pins(13)},
        {"ec5_assy_plus_vg_z.dat", Read_ec5_Assy_Plus_VG_Z, pins(14)},
        {"ec5_assy_plus_vg_s.dat", Read_ec5_Assy_Plus_VG_S, pins(15)},
        {"ec5_sondernagel.dat", Read_ec5_Sondernagel, pins(16)},
        {"ec5_simpson_cna.dat", Read_ec5_Simpson_CNA, simpson(45)},
        {"ec5_simpson_csa.dat", Read_ec5_Simpson_CSA, simpson(46)},
        {"ec5_ringduebel_a1.dat", Read_ec5_Ringduebel_A1, connectors(25)},
        {"ec5_schduebel_c1.dat", Read_ec5_Schduebel_C1, connectors(26)},
        {"ec5_schduebel_c5.dat", Read_ec5_Schduebel_C5, connectors(27)},
        {"ec5_schduebel_c10.dat", Read_ec5_Schduebel_C10, connectors(28)},
        {"ec5_schduebel_B1.dat", Read_ec5_Schduebel_B1, connectors(31)},
        {"ec5_schduebel_c2.dat", Read_ec5_Schduebel_C2, connectors(32)},
        {"ec5_schduebel_c11.dat", Read_ec5_Schduebel_C11, connectors(33)},
    };
    for (const Shipped_Family &f : families) {
        SCOPED_TRACE(f.file);
        const std::string sound = Shipped_Text(f.file);
        ASSERT_FALSE(sound.empty());
        const std::string path = dir + "/" + f.file;
        std::ofstream(path, std::ios::binary | std::ios::trunc) << sound;
        Fastener_Catalogue_Reset();
        ASSERT_EQ(f.read(), 1) << Fastener_Catalogue_Error();
        const std::map<std::string, Family_Value> sound_values = f.values();
        std::vector<std::string> misread;
        size_t mutants = 0, misread_mutants = 0;
        In_Place_Byte put(path);
        byte_mutation::fuer_jede_starke_mutation(sound, [&](const byte_mutation::Mutant &m) {
            ++mutants;
            put(m.offset, m.ersatz);
            Fastener_Catalogue_Reset();
            const int read = f.read();
            put(m.offset, sound[m.offset]);
            if (read == 1 && byte_mutation::werte_geaendert(m, sound_values, f.values(), misread))
                ++misread_mutants;
        });
        ASSERT_TRUE(put.good());
        EXPECT_TRUE(misread.empty()) << byte_mutation::zusammenfassung(misread, misread_mutants, mutants);
    }
}

}  // namespace catalogue_scan_test
