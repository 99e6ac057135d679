// The steel-profile tables read whole: a small sound "ProfilData.bin" and "PROFIL" of five real
// profiles, every byte replaced in turn by 'x', NUL, ',', LF, CR, 0xFF and the byte with its sign
// bit flipped; every look-up refuses the table with a message, or answers each profile with the
// sound table's record, except the one record the damaged byte lies in, and what it takes of that
// record is plausible. Truncations at every length, a length that is no whole number of records
// and an empty file likewise.

#include "sections/profil.h"
#include "sections/profildata.h"
#include "sections/profile_table.h"
#include "sections/profilmanager.h"
#include "support/message.h"

#include "tests/byte_mutation_scan.h"
#include "tests/temp_dir_template.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace profile_tables_scan_test {

namespace {

// The fixture's profiles, dimensions in mm as EN 10365:2017 (= DIN 1025-2/-3/-4), EN 10056-1 and
// DIN 1027 give them: HE 200 A, HE 200 B, IPE 200, the equal angle L 100x100x10 and the Z 100, in
// the order of their names, which is the order of both tables' records. Each row: the profile,
// the catalogue's name without blanks and another way of writing it.
struct Fixture_Profile {
    Profile_Source source;
    const char *catalogue_name;
    const char *other_spelling;
    double A, Iy;  // published, cm2 and cm4 (0: not published there)
};

std::vector<Fixture_Profile> fixture_profiles()
{
    auto row = [](const char *family, const char *name, const char *alt, double h, double b, double tw, double tf,
                  double r1, double r2) {
        Profile_Source s;
        s.family = family;
        s.name = name;
        s.alt_name = alt;
        s.h = h;
        s.b = b;
        s.tw = tw;
        s.tf = tf;
        s.r1 = r1;
        s.r2 = r2;
        return s;
    };
    // A and I_y: ArcelorMittal "Sales programme, Sections and merchant bars" (the copy in
    // tests/data/sections/steel-profiles-published.csv); the Z is checked by its dimensions only.
    return {
        {row("HEA", "HE 200 A", "HE200A", 190, 200, 6.5, 10, 18, 0), "HE200A", "HEA 200", 53.8, 3692},
        {row("HEB", "HE 200 B", "HE200B", 200, 200, 9, 15, 18, 0), "HE200B", "HEB 200", 78.1, 5696},
        {row("IPE", "IPE 200", "IPE200", 200, 100, 5.6, 8.5, 12, 0), "IPE200", " ipe  200", 28.48, 1943},
        {row("LEQ", "L 100x100x10", "L100x100x10", 100, 100, 10, 10, 12, 6), "L100X100X10", "L 100 X 100 X 10",
         19.2, 176.7},
        {row("Z", "Z 100", "Z100", 100, 55, 6.5, 8, 8, 4), "Z100", "z 100", 0, 0},
    };
}

// The replacement bytes at an offset: the text scan's, 0xFF and the byte with its sign bit flipped,
// each once and only where it differs from the byte there.
std::vector<char> replacements(char sound)
{
    std::vector<char> out;
    std::vector<char> all = byte_mutation::ersatz_bytes();
    all.push_back('\xFF');
    all.push_back(static_cast<char>(sound ^ 0x80));
    for (char c : all)
        if (c != sound && std::find(out.begin(), out.end(), c) == out.end())
            out.push_back(c);
    return out;
}

std::string replacement_name(char c, char sound)
{
    if (c == static_cast<char>(sound ^ 0x80))
        return "the sign bit flipped";
    if (c == '\xFF')
        return "0xFF";
    return byte_mutation::ersatz_name(c);
}

int message_count() { return MessageList[Current_MessageList].count; }

void open_messages()
{
    Reset_Message_State();
    Set_Message_Mode(2);
    MessageList[0].closed = 0;
}

bool plausible_name(const char *name, size_t max)
{
    if (!name || !*name || std::strlen(name) > max)
        return false;
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(name); *p; ++p)
        if (*p < 0x20 || *p == 0x7F || *p == 0xFF)
            return false;
    return true;
}

// What a look-up answered, in a form to compare: empty when it found nothing.
struct Answer {
    bool found = false;
    std::string name, alt;
    int shape = 0, series = 0, flags = 0;
    std::vector<float> values;
    bool same_as(const Answer &o) const
    {
        if (found != o.found || name != o.name || alt != o.alt || shape != o.shape || series != o.series ||
            flags != o.flags || values.size() != o.values.size())
            return false;
        for (size_t i = 0; i < values.size(); ++i)
            if (!(values[i] == o.values[i]) && !(values[i] == 0 && o.values[i] == 0))
                return false;
        return true;
    }
};

Answer of_record(const Profile_Data *p)
{
    Answer a;
    if (!p)
        return a;
    a.found = true;
    a.name = p->name ? p->name : "";
    a.alt = p->alt_name ? p->alt_name : "";
    a.shape = p->shape;
    a.series = p->series;
    a.flags = p->flag_bit7 << 7 | p->flag_bit6 << 6 | p->flag_bits53 << 3 | p->flag_bits20;
    a.values.assign(p->values, p->values + ProfilData_Value_Count);
    return a;
}

// A record of "ProfilData.bin" the reader may hand out: names of printable text within their 39
// bytes, finite values, positive dimensions, area and second moments, none beyond any section's.
std::string implausible_profil_data(const Answer &a)
{
    if (!plausible_name(a.name.c_str(), ProfilData_Name_Bytes) || a.name.size() + a.alt.size() > 39 ||
        (!a.alt.empty() && !plausible_name(a.alt.c_str(), ProfilData_Name_Bytes)))
        return "name";
    for (size_t i = 0; i < a.values.size(); ++i)
        if (!std::isfinite(a.values[i]) || std::fabs(a.values[i]) > 1e10f)
            return "value " + std::to_string(i) + " " + byte_mutation::als_text(a.values[i]);
    for (int i : {PROFIL_H, PROFIL_B, PROFIL_A, PROFIL_I, 14, 19})
        if (!(a.values[(size_t)i] > 1e-4f))
            return "value " + std::to_string(i) + " " + byte_mutation::als_text(a.values[(size_t)i]);
    if (!(a.values[PROFIL_H] < 1000 && a.values[PROFIL_B] < 1000))
        return "dimensions";
    return std::string();
}

// The catalogue's answer: record number, the 35 values and the code.
struct Catalogue_Answer {
    int result = 0;
    std::vector<float> values;
    std::string code;
    bool same_as(const Catalogue_Answer &o) const
    {
        if (result != o.result || code != o.code || values.size() != o.values.size())
            return false;
        for (size_t i = 0; i < values.size(); ++i)
            if (!(values[i] == o.values[i]))
                return false;
        return true;
    }
};

std::string implausible_catalogue(const std::vector<float> &v, char shape)
{
    if (!std::strchr("DUTLRKZEFO", shape) || !shape)
        return std::string("shape ") + shape;
    for (size_t i = 0; i < v.size(); ++i)
        if (!std::isfinite(v[i]) || std::fabs(v[i]) > 1e10f)
            return "value " + std::to_string(i) + " " + byte_mutation::als_text(v[i]);
    for (size_t i : {0, 1, 4, 9})
        if (i < v.size() && !(v[i] > 1e-4f))
            return "value " + std::to_string(i) + " " + byte_mutation::als_text(v[i]);
    return std::string();
}

class ProfileTablesScan : public ::testing::Test {
protected:
    std::string dir, saved;
    bool had_data = false;
    std::vector<Fixture_Profile> profiles = fixture_profiles();
    void SetUp() override
    {
        std::string tmpl = Temp_Dir_Template("deck61_tablescan_");
        dir = mkdtemp(&tmpl[0]);
        if (const char *d = std::getenv("DATA")) {
            saved = d;
            had_data = true;
        }
        setenv("DATA", dir.c_str(), 1);
        Profile_Manager_Reset();
        ProfilData_Cache_Reset();
        PROFIL_Reset();
        open_messages();
    }
    void TearDown() override
    {
        ProfilData_Cache_Reset();
        PROFIL_Reset();
        std::remove((dir + "/ProfilData.bin").c_str());
        std::remove((dir + "/PROFIL").c_str());
        rmdir(dir.c_str());
        if (had_data)
            setenv("DATA", saved.c_str(), 1);
        else
            unsetenv("DATA");
        Reset_Message_State();
    }
    void put(const char *file, const std::string &bytes)
    {
        FILE *fp = std::fopen((dir + "/" + file).c_str(), "wb");
        ASSERT_NE(fp, nullptr);
        if (!bytes.empty())
            std::fwrite(bytes.data(), 1, bytes.size(), fp);
        std::fclose(fp);
    }
    std::vector<Profile_Source> sources() const
    {
        std::vector<Profile_Source> s;
        for (const auto &p : profiles)
            s.push_back(p.source);
        return s;
    }

    // The sound "ProfilData.bin": the generator's records of the five profiles, IPE 200 and the
    // angle written again with their names rotated (3 and 5 bits), as the format allows.
    std::string sound_profil_data()
    {
        std::vector<unsigned char> bytes;
        std::string error;
        EXPECT_TRUE(Build_ProfilData(sources(), bytes, error)) << error;
        for (size_t k = 0; k * ProfilData_Record_Size < bytes.size(); ++k) {
            unsigned char *raw = &bytes[k * ProfilData_Record_Size];
            FILE *f = std::tmpfile();
            std::fwrite(raw, 1, ProfilData_Record_Size, f);
            std::rewind(f);
            Profile_Data rec;
            EXPECT_EQ(Read_ProfilData_Record(f, &rec), 1);
            std::fclose(f);
            const std::string name = rec.name ? rec.name : "";
            if (name == "IPE 200" || name == "L 100x100x10") {
                EXPECT_EQ(Write_ProfilData_Record(rec, name == "IPE 200" ? 3 : 5, raw), 1);
            }
            std::free(rec.name);
            std::free(rec.alt_name);
        }
        return std::string(bytes.begin(), bytes.end());
    }
    std::string sound_catalogue()
    {
        std::vector<unsigned char> bytes;
        std::string error;
        EXPECT_TRUE(Build_PROFIL(sources(), bytes, error)) << error;
        return std::string(bytes.begin(), bytes.end());
    }

    // Every look-up of "ProfilData.bin" for each profile: by its primary name, its alternate name
    // and another way of writing it; per profile and way, what it answered and whether it said
    // something.
    struct Lookup {
        Answer answer;
        bool said;
    };
    std::vector<std::vector<Lookup>> look_up_profil_data()
    {
        std::vector<std::vector<Lookup>> all;
        for (const auto &p : profiles) {
            std::vector<Lookup> ways;
            const std::string names[] = {p.source.name, p.source.alt_name, p.other_spelling};
            for (size_t w = 0; w < 3; ++w) {
                ProfilData_Cache_Reset();
                open_messages();  // one message list per look-up: a repeated message is said again
                const int before = message_count();
                Answer a;
                if (w < 2) {
                    Profile_Data *rec = Search_ProfilData_File(names[w].c_str());
                    a = of_record(rec);
                    Free_ProfilData_Record(rec);
                } else {
                    a = of_record(Find_ProfilData_Record(names[w].c_str()));
                }
                ways.push_back({a, message_count() > before});
            }
            all.push_back(ways);
        }
        ProfilData_Cache_Reset();
        return all;
    }

    // Every look-up of "PROFIL" for each profile: the program's catalogue look-up by another way
    // of writing its name, the search of the open file by the catalogue name, and the old
    // reader by the catalogue name (its kind, name and 27 values as the answer's code and values).
    struct Catalogue_Lookup {
        Catalogue_Answer answer;
        bool said;
    };
    std::vector<std::vector<Catalogue_Lookup>> look_up_catalogue()
    {
        std::vector<std::vector<Catalogue_Lookup>> all;
        for (const auto &p : profiles) {
            std::vector<Catalogue_Lookup> ways;
            for (int w = 0; w < 3; ++w) {
                PROFIL_Reset();
                open_messages();  // one message list per look-up: a repeated message is said again
                const int before = message_count();
                Catalogue_Answer a;
                float v[PROFIL_Value_Count];
                char code[5] = {};
                if (w == 0) {
                    a.result = Get_Catalogue_Profile(p.other_spelling, v, code);
                } else if (w == 1) {
                    FILE *fp = std::fopen((dir + "/PROFIL").c_str(), "rb");
                    char key[40];
                    std::snprintf(key, sizeof key, "%s", p.catalogue_name);
                    a.result = fp ? Search_PROFIL_File(key, fp, 0x7fffffff, v, code) : 0;
                    if (fp)
                        std::fclose(fp);
                } else {
                    const Profile_Values *old = Get_Profile_Values_Old(p.catalogue_name);
                    a.result = old ? 1 : 0;
                    if (old) {
                        a.values.assign(old->values, old->values + 27);
                        a.code = std::string(1, old->kind) + "|" + std::string(old->name);
                    }
                }
                if (w < 2 && a.result > 0) {
                    a.values.assign(v, v + PROFIL_Value_Count);
                    a.code = std::string(code, 4);
                }
                ways.push_back({a, message_count() > before});
            }
            all.push_back(ways);
        }
        PROFIL_Reset();
        return all;
    }
};

const char *const way_names[] = {"primary name", "alternate name", "other spelling"};
const char *const catalogue_ways[] = {"catalogue look-up", "search of the open file", "old reader"};

}  // namespace

// The fixture is what it says: its records answer the published values of the profiles.
TEST_F(ProfileTablesScan, FixtureHoldsThePublishedProfiles)
{
    put("ProfilData.bin", sound_profil_data());
    put("PROFIL", sound_catalogue());
    const auto data = look_up_profil_data();
    const auto catalogue = look_up_catalogue();
    for (size_t k = 0; k < profiles.size(); ++k) {
        const Fixture_Profile &p = profiles[k];
        for (size_t w = 0; w < 3; ++w) {
            ASSERT_TRUE(data[k][w].answer.found) << p.source.name << " by " << way_names[w];
            EXPECT_EQ(data[k][w].answer.name, p.source.name);
            EXPECT_FALSE(data[k][w].said);
            ASSERT_GT(catalogue[k][w].answer.result, 0) << p.source.name << " by " << catalogue_ways[w];
            EXPECT_FALSE(catalogue[k][w].said);
        }
        EXPECT_EQ(catalogue[k][1].answer.result, (int)k + 1);
        const std::vector<float> &v = data[k][0].answer.values;
        EXPECT_FLOAT_EQ(v[PROFIL_H], (float)(p.source.h / 10));
        if (p.A > 0) {
            EXPECT_NEAR(v[PROFIL_A], p.A, 0.005 * p.A) << p.source.name;
            EXPECT_NEAR(v[PROFIL_I], p.Iy, 0.005 * p.Iy) << p.source.name;
            EXPECT_NEAR(catalogue[k][0].answer.values[4], p.A, 0.005 * p.A) << p.source.name;
            EXPECT_NEAR(catalogue[k][0].answer.values[9], p.Iy, 0.005 * p.Iy) << p.source.name;
        }
    }
}

// The binary table with the strong rule: a damaged byte is refused, or every record reads as in
// the sound table, the damaged one's values included: each value is tied to the record's
// dimensions as the generator computes it, its shape and series to one family, its flag byte to
// the generator's. Beyond what that can see: a name byte turned into another printable byte gives
// another name (where the order and the other names allow it), and a published I_t or I_w may lie
// anywhere within its band of the computed one (no fixture family ships one).
TEST_F(ProfileTablesScan, ProfilDataEveryDamagedByteRefusedOrInItsRecord)
{
    const std::string sound = sound_profil_data();
    put("ProfilData.bin", sound);
    const auto good = look_up_profil_data();
    for (const auto &ways : good)
        for (const Lookup &l : ways)
            ASSERT_TRUE(l.answer.found && !l.said);
    std::vector<std::string> misread;
    size_t mutants = 0, misread_mutants = 0, walked = 0;
    for (size_t offset = 0; offset < sound.size(); ++offset) {
        const size_t damaged = offset / ProfilData_Record_Size;
        for (char c : replacements(sound[offset])) {
            // Under the sanitizers a fixed sample of the mutations, as the strong text scan takes.
            if (walked++ % byte_mutation::scan_stichprobe() != 0)
                continue;
            ++mutants;
            std::string text = sound;
            text[offset] = c;
            put("ProfilData.bin", text);
            open_messages();
            const auto got = look_up_profil_data();
            const std::string what = "offset " + std::to_string(offset) + " (record " + std::to_string(damaged + 1) +
                                     ") replaced by " + replacement_name(c, sound[offset]);
            const size_t before = misread.size();
            for (size_t k = 0; k < profiles.size(); ++k) {
                for (size_t w = 0; w < 3; ++w) {
                    const Lookup &g = got[k][w];
                    const std::string which = what + ": " + profiles[k].source.name + " by " + way_names[w];
                    if (!g.answer.found) {
                        if (k != damaged && !g.said)
                            misread.push_back(which + " not found, without a word");
                        continue;
                    }
                    if (g.answer.same_as(good[k][w].answer))
                        continue;
                    if (k != damaged) {
                        misread.push_back(which + " read as another record (" + g.answer.name + ")");
                        continue;
                    }
                    const std::string why = implausible_profil_data(g.answer);
                    if (!why.empty())
                        misread.push_back(which + " taken with an implausible " + why);
                    Answer renamed = g.answer;
                    renamed.name = good[k][w].answer.name;
                    renamed.alt = good[k][w].answer.alt;
                    if (!renamed.same_as(good[k][w].answer))
                        misread.push_back(which + " taken with other values");
                }
            }
            // A table that is not refused as a whole hands out every record plausible, in the
            // order of their names (the order the look-up bisects by), the damaged one among them.
            if (ProfilData_Table_Problem().empty()) {
                FILE *f = std::fopen((dir + "/ProfilData.bin").c_str(), "rb");
                Profile_Data rec;
                std::string previous;
                size_t read = 0;
                while (f && Read_ProfilData_Record(f, &rec) == 1) {
                    const Answer a = of_record(&rec);
                    const std::string why = implausible_profil_data(a);
                    if (!why.empty())
                        misread.push_back(what + ": record " + std::to_string(read + 1) +
                                          " read with an implausible " + why);
                    if (read > 0 && Profile_Name_Compare(previous.c_str(), a.name.c_str()) >= 0)
                        misread.push_back(what + ": record " + std::to_string(read + 1) + " out of order");
                    previous = a.name;
                    ++read;
                }
                if (f)
                    std::fclose(f);
                std::free(rec.name);
                std::free(rec.alt_name);
                if (read != profiles.size())
                    misread.push_back(what + ": " + std::to_string(read) + " records read of a table said whole");
            }
            if (misread.size() > before)
                ++misread_mutants;
        }
    }
    EXPECT_TRUE(misread.empty()) << byte_mutation::zusammenfassung(misread, misread_mutants, mutants);
}

// The catalogue with the strong rule: a damaged byte is refused, or every record reads as in the
// sound catalogue, the damaged one's values included, each tied to the record's dimensions for a
// family of its shape (the catalogue names no series). Beyond what that can see: a tee's values
// (its stem toe radius is no value of the catalogue; no fixture profile is a tee) and a published
// I_t or I_w within its band (no fixture family ships one).
TEST_F(ProfileTablesScan, CatalogueEveryDamagedByteRefusedOrInItsRecord)
{
    const std::string sound = sound_catalogue();
    put("PROFIL", sound);
    const auto good = look_up_catalogue();
    for (const auto &ways : good)
        for (const Catalogue_Lookup &l : ways)
            ASSERT_TRUE(l.answer.result > 0 && !l.said);
    std::vector<std::string> misread;
    size_t mutants = 0, misread_mutants = 0, walked = 0;
    for (size_t offset = 0; offset < sound.size(); ++offset) {
        const size_t damaged = offset / PROFIL_Record_Size;
        for (char c : replacements(sound[offset])) {
            // Under the sanitizers a fixed sample of the mutations, as the strong text scan takes.
            if (walked++ % byte_mutation::scan_stichprobe() != 0)
                continue;
            ++mutants;
            std::string text = sound;
            text[offset] = c;
            put("PROFIL", text);
            open_messages();
            const auto got = look_up_catalogue();
            const std::string what = "offset " + std::to_string(offset) + " (record " + std::to_string(damaged + 1) +
                                     ") replaced by " + replacement_name(c, sound[offset]);
            const size_t before = misread.size();
            for (size_t k = 0; k < profiles.size(); ++k) {
                for (size_t w = 0; w < 3; ++w) {
                    const Catalogue_Lookup &g = got[k][w];
                    const std::string which = what + ": " + profiles[k].catalogue_name + " by " + catalogue_ways[w];
                    if (g.answer.result <= 0) {
                        if (k != damaged && !g.said)
                            misread.push_back(which + " not found, without a word");
                        continue;
                    }
                    if (g.answer.same_as(good[k][w].answer))
                        continue;
                    if (k != damaged) {
                        misread.push_back(which + " read as another record");
                        continue;
                    }
                    const char shape = w == 2 ? g.answer.code[0] : g.answer.code[3];
                    const std::string why = implausible_catalogue(g.answer.values, shape);
                    if (!why.empty())
                        misread.push_back(which + " taken with an implausible " + why);
                    misread.push_back(which + " taken with other values");
                }
            }
            if (misread.size() > before)
                ++misread_mutants;
        }
    }
    EXPECT_TRUE(misread.empty()) << byte_mutation::zusammenfassung(misread, misread_mutants, mutants);
}

// A table cut at any length is refused with a message at every look-up: the table and the
// catalogue are written from one source, a record per section each, so either one counts the
// other's records, and a cut at a record's end leaves fewer than the other holds. Alone in its
// directory (nothing to count against), a table cut at a record's end reads as the records it
// holds, and the profiles cut off are not found; any other length is refused.
TEST_F(ProfileTablesScan, CutTablesAreRefusedOrReadAsTheRecordsTheyHold)
{
    struct Table {
        const char *file;
        std::string sound;
        size_t record;
    };
    const Table tables[] = {{"ProfilData.bin", sound_profil_data(), ProfilData_Record_Size},
                            {"PROFIL", sound_catalogue(), PROFIL_Record_Size}};
    for (const Table &t : tables) {
        const bool data = std::string(t.file) == "ProfilData.bin";
        // found, and equal to the whole table's answer, and whether it said something: per profile and way
        struct Seen {
            bool found, same, said;
        };
        auto look_up = [&](const std::vector<std::vector<Lookup>> &data_good,
                           const std::vector<std::vector<Catalogue_Lookup>> &catalogue_good) {
            std::vector<std::vector<Seen>> seen(profiles.size());
            if (data) {
                const auto got = look_up_profil_data();
                for (size_t k = 0; k < profiles.size(); ++k)
                    for (size_t w = 0; w < 3; ++w)
                        seen[k].push_back({got[k][w].answer.found,
                                           data_good.empty() || got[k][w].answer.same_as(data_good[k][w].answer),
                                           got[k][w].said});
            } else {
                const auto got = look_up_catalogue();
                for (size_t k = 0; k < profiles.size(); ++k)
                    for (size_t w = 0; w < 3; ++w)
                        seen[k].push_back({got[k][w].answer.result > 0,
                                           catalogue_good.empty() ||
                                               got[k][w].answer.same_as(catalogue_good[k][w].answer),
                                           got[k][w].said});
            }
            return seen;
        };
        const char *other = data ? "PROFIL" : "ProfilData.bin";
        put(t.file, t.sound);
        const auto data_good = data ? look_up_profil_data() : std::vector<std::vector<Lookup>>();
        const auto catalogue_good = data ? std::vector<std::vector<Catalogue_Lookup>>() : look_up_catalogue();
        // every cut, and a byte too many; with the other table beside it, and alone
        std::vector<std::string> lengths;
        for (size_t n = 0; n < t.sound.size(); ++n)
            lengths.push_back(t.sound.substr(0, n));
        lengths.push_back(t.sound + std::string(1, '\0'));
        for (const bool beside : {true, false}) {
            SCOPED_TRACE(beside ? "beside the other table" : "alone");
            if (beside)
                put(other, data ? sound_catalogue() : sound_profil_data());
            else
                std::remove((dir + "/" + other).c_str());
            for (const std::string &bytes : lengths) {
                put(t.file, bytes);
                open_messages();
                const bool records = !bytes.empty() && bytes.size() % t.record == 0;
                const bool whole = records && (!beside || bytes.size() == t.sound.size());
                const size_t held = whole ? bytes.size() / t.record : 0;
                const auto seen = look_up(data_good, catalogue_good);
                for (size_t k = 0; k < profiles.size(); ++k) {
                    for (size_t w = 0; w < 3; ++w) {
                        const Seen &s = seen[k][w];
                        const std::string which = std::string(t.file) + " of " + std::to_string(bytes.size()) +
                                                  " bytes, " + profiles[k].source.name + " way " + std::to_string(w);
                        if (!whole) {
                            EXPECT_FALSE(s.found) << which;
                            EXPECT_TRUE(s.said) << which;
                        } else if (k < held) {
                            EXPECT_TRUE(s.found && s.same) << which;
                        } else {
                            EXPECT_FALSE(s.found) << which;
                        }
                    }
                }
            }
        }
        std::remove((dir + "/" + other).c_str());
        put(t.file, t.sound);
    }
}

// A damaged record is named in the message by its number and its name as read, with what is wrong
// with it; each case one damaged byte (or field) of the sound tables.
TEST_F(ProfileTablesScan, DamagedRecordIsNamed)
{
    const std::string data = sound_profil_data(), catalogue = sound_catalogue();
    auto float_at = [](std::string bytes, size_t offset, float v) {
        std::memcpy(&bytes[offset], &v, 4);
        return bytes;
    };
    auto byte_at = [](std::string bytes, size_t offset, char c) {
        bytes[offset] = c;
        return bytes;
    };
    const size_t D = ProfilData_Record_Size, C = PROFIL_Record_Size;
    struct Case {
        const char *file;
        std::string bytes;
        const char *said;
    };
    const Case cases[] = {
        // A of HE 200 B not a number
        {"ProfilData.bin", float_at(data, D + 44 + 4 * PROFIL_A, std::nanf("")),
         ", Satz 2 \"HE 200 B\", ist besch\x84" "digt (Wert 5 au\xE1" "erhalb seines Bereichs)"},
        // I_y of the angle negative
        {"ProfilData.bin", byte_at(data, 3 * D + 44 + 4 * PROFIL_I + 3, (char)(data[3 * D + 44 + 4 * PROFIL_I + 3] ^ 0x80)),
         ", Satz 4 \"L 100x100x10\", ist besch\x84" "digt (Wert 11 au\xE1" "erhalb seines Bereichs)"},
        // "HE 200 B" read as "HE 200 \n": no text
        {"ProfilData.bin", byte_at(data, D + 5 + 7, '\n'), ", Satz 2, ist besch\x84" "digt (Name unlesbar)"},
        // HE 200 A's alternate name's length read as 0: "HE200A" would be dropped, its bytes left
        // behind the primary name
        {"ProfilData.bin", byte_at(data, 2, '\0'), ", Satz 1, ist besch\x84" "digt (Name unlesbar)"},
        // "HE 200 A" read as "xE 200 A": after HE 200 B
        {"ProfilData.bin", byte_at(data, 5, 'x'), ", Satz 2 \"HE 200 B\", ist besch\x84" "digt (nicht sortiert)"},
        // HE 200 B's alternate name read as "HE200A", HE 200 A's
        {"ProfilData.bin", byte_at(data, D + 5 + 8 + 5, 'A'), ", Satz 2 \"HE 200 B\", ist besch\x84" "digt (Name wie Satz 1)"},
        // HE 200 A's shape code read as 'E' (and its names' rotation as 8, which reads them as 0
        // does): no shape of its series, the HE A
        {"ProfilData.bin", byte_at(data, 0, 'x'), ", Satz 1 \"HE 200 A\", ist besch\x84" "digt (Form passt nicht zur Reihe 2)"},
        // the catalogue's HE200B with an unknown shape letter, its A infinite, its name not ended
        {"PROFIL", byte_at(catalogue, C + 159, 'x'), ", Satz 2 \"HE200B\", ist besch\x84" "digt (Form unbekannt)"},
        {"PROFIL", float_at(catalogue, C + 16 + 4 * 4, HUGE_VALF),
         ", Satz 2 \"HE200B\", ist besch\x84" "digt (Wert 5 au\xE1" "erhalb seines Bereichs)"},
        {"PROFIL", byte_at(catalogue, C + 10, 'x'), ", Satz 2 \"HE200B\", ist besch\x84" "digt (Name unlesbar)"},
        // IPE200 read as "APE200": before HE200B
        {"PROFIL", byte_at(catalogue, 2 * C, 'A'), ", Satz 3 \"APE200\", ist besch\x84" "digt (nicht sortiert)"},
    };
    for (const Case &c : cases) {
        put("ProfilData.bin", data);
        put("PROFIL", catalogue);
        put(c.file, c.bytes);
        const bool table = std::string(c.file) == "ProfilData.bin";
        ProfilData_Cache_Reset();
        PROFIL_Reset();
        open_messages();
        float v[PROFIL_Value_Count];
        char code[5];
        if (table) {
            EXPECT_EQ(Find_ProfilData_Record("HE 200 A"), nullptr) << c.said;
        } else {
            EXPECT_EQ(Get_Catalogue_Profile("HE200A", v, code), 0) << c.said;
        }
        ASSERT_GE(message_count(), 1) << c.said;
        const std::string text = MessageList[Current_MessageList].lines[0];
        EXPECT_NE(text.find(c.said), std::string::npos) << text;
        if (table) {
            EXPECT_NE(ProfilData_Table_Problem().find(c.said), std::string::npos) << c.said;
        }
    }
}

// A record's values are tied to its dimensions, its series to its shape, its flag byte to the
// generator's: a damaged one is refused and named, never handed out as another section. The
// cases of two hollow sections of EN 10210-2 and EN 10219-2, CHS 139.7x5 (A = pi (D^2 - (D -
// 2t)^2) / 4 = 21.16 cm2, I = 480.5 cm4) and CHSC 457x10, each one field of the sound table.
TEST_F(ProfileTablesScan, RecordValuesAreTiedToTheirDimensions)
{
    auto row = [](const char *family, const char *name, const char *alt, double d, double t) {
        Profile_Source s;
        s.family = family;
        s.name = name;
        s.alt_name = alt;
        s.h = d;
        s.tw = t;
        return s;
    };
    const std::vector<Profile_Source> sources = {row("CHS", "CHS 139.7x5", "CHS139.7x5", 139.7, 5),
                                                 row("CHSC", "CHSC 457x10", "CHSC457x10", 457, 10)};
    std::vector<unsigned char> bin, cat;
    std::string error;
    ASSERT_TRUE(Build_ProfilData(sources, bin, error)) << error;
    ASSERT_TRUE(Build_PROFIL(sources, cat, error)) << error;
    const std::string data(bin.begin(), bin.end());
    const size_t D = ProfilData_Record_Size;
    auto value_of = [&](size_t record, int i) {
        float v;
        std::memcpy(&v, &data[record * D + 44 + 4 * i], 4);
        return v;
    };
    // the hand calculation of the sound record
    const double pi = std::acos(-1.0), Do = 13.97, Di = 13.97 - 2 * 0.5;
    ASSERT_NEAR(value_of(0, PROFIL_A), pi * (Do * Do - Di * Di) / 4, 1e-4);
    ASSERT_NEAR(value_of(0, PROFIL_I), pi * (std::pow(Do, 4) - std::pow(Di, 4)) / 64, 1e-2);
    auto float_at = [&](size_t record, int i, float v) {
        std::string bytes = data;
        std::memcpy(&bytes[record * D + 44 + 4 * i], &v, 4);
        return bytes;
    };
    auto byte_at = [&](size_t offset, unsigned char c) {
        std::string bytes = data;
        bytes[offset] = (char)c;
        return bytes;
    };
    const char *const chs = ", Satz 1 \"CHS 139.7x5\", ist besch\x84" "digt (";
    const char *const chsc = ", Satz 2 \"CHSC 457x10\", ist besch\x84" "digt (";
    struct Case {
        const char *what;
        std::string bytes;
        std::string said;
    };
    std::vector<Case> cases = {
        {"h 13.97 -> 10.03 cm, A and I unchanged", float_at(0, PROFIL_H, 10.03f),
         std::string(chs) + "Wert 2 passt nicht zu den Ma\xE1" "en)"},
        {"A in its last bit", float_at(0, PROFIL_A, std::nextafter(value_of(0, PROFIL_A), 100.0f)),
         std::string(chs) + "Wert 5 passt nicht zu den Ma\xE1" "en)"},
        {"I_t doubled", float_at(0, 24, 2 * value_of(0, 24)), std::string(chs) + "Wert 25 passt nicht zu den Ma\xE1" "en)"},
        {"wall 5 -> 5.01 mm", float_at(0, PROFIL_TW, 0.501f), std::string(chs) + "Wert 4 passt nicht zu den Ma\xE1" "en)"},
        {"a flag set", byte_at(D + 4, 0x40), std::string(chsc) + "Kennzeichen 64 unbekannt)"},
    };
    for (unsigned char series : {0, 10, 13, 46, 55, 101})
        cases.push_back({"series 25 -> another", byte_at(D + 3, series),
                         std::string(chsc) + "Reihe " + std::to_string(series) + " unbekannt)"});
    put("PROFIL", std::string(cat.begin(), cat.end()));
    put("ProfilData.bin", data);
    ProfilData_Cache_Reset();
    ASSERT_NE(Find_ProfilData_Record("CHSC 457x10"), nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        put("ProfilData.bin", c.bytes);
        ProfilData_Cache_Reset();
        open_messages();
        EXPECT_EQ(Find_ProfilData_Record("CHS 139.7x5"), nullptr);
        EXPECT_EQ(Find_ProfilData_Record("CHSC 457x10"), nullptr);
        ASSERT_GE(message_count(), 1);
        const std::string text = MessageList[Current_MessageList].lines[0];
        EXPECT_NE(text.find(c.said), std::string::npos) << text;
    }
    // the catalogue's record of CHS 139.7x5 with h 13.97 -> 10.03 cm, A and I unchanged
    {
        std::string damaged(cat.begin(), cat.end());
        const float h = 10.03f;
        std::memcpy(&damaged[16], &h, 4);
        put("ProfilData.bin", data);
        put("PROFIL", damaged);
        PROFIL_Reset();
        open_messages();
        float v[PROFIL_Value_Count];
        char code[5];
        EXPECT_EQ(Get_Catalogue_Profile("CHS139.7X5", v, code), 0);
        ASSERT_GE(message_count(), 1);
        EXPECT_NE(std::string(MessageList[Current_MessageList].lines[0])
                      .find(", Satz 1 \"CHS139.7X5\", ist besch\x84" "digt (Wert 2 passt nicht zu den Ma\xE1" "en)"),
                  std::string::npos)
            << MessageList[Current_MessageList].lines[0];
        put("PROFIL", std::string(cat.begin(), cat.end()));
    }
    // cut at a record's end: fewer records than the catalogue beside it holds, and the reverse
    put("ProfilData.bin", data.substr(0, D));
    ProfilData_Cache_Reset();
    EXPECT_EQ(Find_ProfilData_Record("CHS 139.7x5"), nullptr);
    EXPECT_NE(ProfilData_Table_Problem().find("(1 S\x84tze, der Profilkatalog PROFIL 2)"), std::string::npos)
        << ProfilData_Table_Problem();
    put("ProfilData.bin", data);
    put("PROFIL", std::string(cat.begin(), cat.begin() + PROFIL_Record_Size));
    PROFIL_Reset();
    open_messages();
    float v[PROFIL_Value_Count];
    char code[5];
    EXPECT_EQ(Get_Catalogue_Profile("CHS139.7X5", v, code), 0);
    ASSERT_GE(message_count(), 1);
    EXPECT_NE(std::string(MessageList[Current_MessageList].lines[0]).find("(1 S\x84tze, die Profiltabelle ProfilData.bin 2)"),
              std::string::npos)
        << MessageList[Current_MessageList].lines[0];
}

// A table that never ends (a link to a device that always has more to read) is read no further
// than any table of steel sections reaches, and refused with a message at every look-up.
TEST_F(ProfileTablesScan, EndlessTableIsRefused)
{
    for (const char *file : {"ProfilData.bin", "PROFIL"}) {
        std::remove((dir + "/" + file).c_str());
        ASSERT_EQ(symlink("/dev/zero", (dir + "/" + file).c_str()), 0);
    }
    const auto data = look_up_profil_data();
    const auto catalogue = look_up_catalogue();
    for (size_t k = 0; k < profiles.size(); ++k) {
        for (size_t w = 0; w < 3; ++w) {
            EXPECT_FALSE(data[k][w].answer.found);
            EXPECT_TRUE(data[k][w].said) << profiles[k].source.name << " by " << way_names[w];
            EXPECT_EQ(catalogue[k][w].answer.result, 0);
            EXPECT_TRUE(catalogue[k][w].said) << profiles[k].catalogue_name << " by " << catalogue_ways[w];
        }
    }
    EXPECT_NE(ProfilData_Table_Problem().find("(zu lang)"), std::string::npos) << ProfilData_Table_Problem();
}

// Every family of the tables' generator (its first section of the shipped source table, and the
// first channel deeper than 300 mm, a series of its own): its record reads with the family's shape
// and with no other (a damaged shape code would model an I section as a flat bar); a series of no
// family of the generator (0, 10, 13, 46, 55, 101) is no record the tables hold, whatever its shape.
TEST(ProfileRecordShape, AgreesWithItsSeries)
{
    std::vector<Profile_Source> rows;
    std::string error;
    ASSERT_TRUE(Read_Profile_Sources(DECK61_SOURCE_DIR "/data/profile_dimensions.txt", rows, error)) << error;
    std::vector<Profile_Source> firsts;
    std::vector<int> series_seen;
    for (const Profile_Source &r : rows)
        if (std::find(series_seen.begin(), series_seen.end(), Profile_Section_Series(r)) == series_seen.end()) {
            series_seen.push_back(Profile_Section_Series(r));
            firsts.push_back(r);
        }
    ASSERT_EQ(firsts.size(), 18u);  // 17 families, the deep channels a series of their own
    const char shapes[] = {'D', 'U', 'T', 'L', 'R', 'K', 'Z', 'E', 'F', 'O', 0};
    auto reads = [](const Profile_Source &src, int series, int shape) {
        Profile_Data rec;
        EXPECT_TRUE(Make_Profile_Record(src, rec));
        rec.shape = shape;
        rec.series = series;
        unsigned char raw[ProfilData_Record_Size];
        EXPECT_EQ(Write_ProfilData_Record(rec, 0, raw), 1);
        std::free(rec.name);
        std::free(rec.alt_name);
        FILE *f = std::tmpfile();
        std::fwrite(raw, 1, sizeof raw, f);
        std::rewind(f);
        Profile_Data got;
        const int ok = Read_ProfilData_Record(f, &got);
        std::fclose(f);
        std::free(got.name);
        std::free(got.alt_name);
        return ok == 1 && got.shape == shape;
    };
    for (const Profile_Source &src : firsts) {
        const int own = Profile_Family_Shape(src.family), series = Profile_Section_Series(src);
        for (char shape : shapes)
            EXPECT_EQ(reads(src, series, shape), shape == own) << src.name << " shape " << (int)shape;
        for (int other : {0, 10, 13, 46, 55, 101})
            EXPECT_FALSE(reads(src, other, own)) << src.name << " series " << other;
    }
}

}  // namespace profile_tables_scan_test
