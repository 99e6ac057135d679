#include "sections/profildata.h"

#include "platform/codepage.h"
#include "platform/wke_env.h"
#include "sections/profil.h"
#include "sections/profile_names.h"
#include "sections/profile_record_value.h"
#include "sections/profile_table.h"
#include "support/message.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

Profile_Data *cache_head = nullptr;
Profile_Data *cache_tail = nullptr;

constexpr char shape_letters[10] = {'D', 'U', 'T', 'L', 'R', 'K', 'Z', 'E', 'F', 'O'};

unsigned char lower(unsigned char c) { return (c >= 'A' && c <= 'Z') ? (unsigned char)(c - 'A' + 'a') : c; }

unsigned char rotate_right(unsigned char c, int r)
{
    r &= 7;
    return r == 0 ? c : (unsigned char)((c >> r) | (c << (8 - r)));
}

unsigned char rotate_left(unsigned char c, int r)
{
    r &= 7;
    return r == 0 ? c : (unsigned char)((c << r) | (c >> (8 - r)));
}

char *heap_copy(const char *bytes, size_t n)
{
    char *s = static_cast<char *>(std::malloc(n + 1));
    if (!s)
        return nullptr;
    std::memcpy(s, bytes, n);
    s[n] = '\0';
    return s;
}

void release_names(Profile_Data *rec)
{
    std::free(rec->name);
    std::free(rec->alt_name);
    rec->name = nullptr;
    rec->alt_name = nullptr;
}

// A name byte of printable text (code page 850): no control character, no DEL, no 0xFF (a blank
// that shows as nothing).
bool printable(unsigned char c) { return c >= 0x20 && c != 0x7F && c != 0xFF; }

// One record decoded from its 200 bytes: names as text, the values as the reader hands them out.
struct Decoded {
    std::string name, alt_name;
    int shape = 0, series = 0, flags = 0;
    float values[ProfilData_Value_Count] = {};
};

// The values a section cannot hold below zero: h, b, t_w, t_f, A, the centroid's distances from
// the edges, the second moments, the elastic and plastic moduli and I_t. The others (the principal
// axis' slope, I_w, the radii and the values the tables leave to their users) may be negative.
bool never_negative(int i)
{
    return i <= 4 || i == 6 || i == 7 || i == 10 || (i >= 14 && i <= 21 && i != 17) || i == 23 || i == 24;
}

// The shape of each series the tables write (their generator's families: I and H sections,
// channels, angles, flat bars, hollow sections, tees, Z sections, round bars); 0 for a series of
// no known family, whose records may have any shape.
int series_shape(int series)
{
    switch (series) {
    case 1: case 2: case 3: case 4: case 5: return 'D';
    case 15: case 16: case 17: return 'U';
    case 19: return 'T';
    case 24: case 25: return 'K';
    case 26: case 27: return 'R';
    case 30: return 'F';
    case 32: case 33: return 'L';
    case 56: return 'O';
    case 57: return 'Z';
    default: return 0;
    }
}

float file_value(const unsigned char raw[ProfilData_Record_Size], int i)
{
    const unsigned char *at = raw + 44 + 4 * i;
    const uint32_t u = (uint32_t)at[0] | (uint32_t)at[1] << 8 | (uint32_t)at[2] << 16 | (uint32_t)at[3] << 24;
    float v;
    std::memcpy(&v, &u, 4);
    return v;
}

// The source line a record was made from, as far as the record holds it: the family of its
// shape and series (Profile_Source_Of_Values); false for a series of no family of the generator.
bool source_of(const Decoded &d, Profile_Source &src)
{
    for (const std::string &family : Profile_Families()) {
        if (Profile_Source_Of_Values(family, d.values, src) && Profile_Family_Shape(family) == d.shape &&
            Profile_Section_Series(src) == d.series)
            return true;
    }
    return false;
}

// The values of a record against what its generator writes for the dimensions it holds: every
// value byte the generator's (A, I, W, the centroid and the principal axes from the outline; the
// dimensions themselves to the source table's 0.01 mm), a published I_t or I_w within
// Profile_Published_Band of the computed one. Empty when they agree, else why not: the value
// named by its number, from 1.
std::string recompute_against(const unsigned char raw[ProfilData_Record_Size], const Decoded &d)
{
    Profile_Source src;
    if (!source_of(d, src))
        return "Reihe " + std::to_string(d.series) + " unbekannt";
    src.name = "-";
    Profile_Data rec;
    unsigned char made[ProfilData_Record_Size];
    const bool ok = Make_Profile_Record(src, rec) && Write_ProfilData_Record(rec, 0, made);
    std::free(rec.name);
    std::free(rec.alt_name);
    if (!ok)
        return "Ma\xE1" "e unm\x94glich";
    for (int i = 0; i < ProfilData_Value_Count; ++i) {
        if (std::memcmp(raw + 44 + 4 * i, made + 44 + 4 * i, 4) == 0)
            continue;
        const double computed = file_value(made, i), read = file_value(raw, i);
        if (Profile_Family_Ships_Published(src.family, i) && computed > 0 &&
            std::fabs(read - computed) <= Profile_Published_Band * computed)
            continue;
        return "Wert " + std::to_string(i + 1) + " passt nicht zu den Ma\xE1" "en";
    }
    return std::string();
}

// The verdicts of records already recomputed, by what they depend on (shape, series, values): a
// table is checked again whenever its bytes change, and a section's outline costs its computation
// once per process, not at every check.
std::string tied_to_dimensions(const unsigned char raw[ProfilData_Record_Size], const Decoded &d)
{
    static std::map<std::string, std::string> verdicts;
    std::string key(reinterpret_cast<const char *>(raw) + 44, ProfilData_Record_Size - 44);
    key += (char)d.shape;
    key += (char)d.series;
    const auto known = verdicts.find(key);
    if (known != verdicts.end())
        return known->second;
    std::string verdict = recompute_against(raw, d);
    // a damaged table's records are not kept: only the verdicts of the tables' own records pile up
    if (verdict.empty() && verdicts.size() < 100000)
        verdicts.emplace(std::move(key), verdict);
    return verdict;
}

// Decodes and checks one record; empty when it is sound, else why not (code page 850); a value
// is named by its number in the record, from 1.
std::string decode(const unsigned char raw[ProfilData_Record_Size], Decoded &out)
{
    const int code = raw[0] >> 4;
    const int r = raw[0] & 0x0F;
    const int name_len = raw[1];
    const int alt_len = raw[2];
    if (name_len + alt_len > ProfilData_Name_Bytes || r > 8 || (code > 9 && code != 15))
        return "Satz unlesbar";
    if (name_len == 0)
        return "ohne Namen";
    char names[ProfilData_Name_Bytes];
    for (int i = 0; i < name_len + alt_len; ++i) {
        names[i] = (char)rotate_right(raw[5 + i], r);
        if (!printable((unsigned char)names[i]))
            return "Name unlesbar";
    }
    // the generator writes zero bytes behind the names: a byte there is a name length damaged
    // (the alternate name's length turned to 0 would drop that name without a word)
    for (int i = name_len + alt_len; i < ProfilData_Name_Bytes; ++i)
        if (raw[5 + i] != 0)
            return "Name unlesbar";
    out.name.assign(names, (size_t)name_len);
    out.alt_name.assign(names + name_len, (size_t)alt_len);
    out.shape = code <= 9 ? shape_letters[code] : 0;
    out.series = raw[3];
    // the shape and the series are written together: a shape of another family than its series'
    // is a damaged record (an I section read as a flat bar would be modelled as one)
    if (series_shape(out.series) && series_shape(out.series) != out.shape)
        return "Form passt nicht zur Reihe " + std::to_string(out.series);
    out.flags = raw[4];
    // the generator sets no flag
    if (out.flags != 0)
        return "Kennzeichen " + std::to_string(out.flags) + " unbekannt";
    for (int i = 0; i < ProfilData_Value_Count; ++i) {
        if (!Profile_Record_Value(raw + 44 + 4 * i, never_negative(i), &out.values[i]))
            return "Wert " + std::to_string(i + 1) + " au\xE1" "erhalb seines Bereichs";
    }
    out.values[12] = out.values[12] * 0.1f;
    out.values[13] = out.values[13] * 0.1f;
    if (out.shape == 'Z') {
        out.values[1] = 2.0f * out.values[1] - out.values[2];
        if (out.values[1] < 0)
            return "Wert 2 au\xE1" "erhalb seines Bereichs";
    }
    return tied_to_dimensions(raw, out);
}

// The decoded record into rec, its previous names released.
void fill(const Decoded &d, Profile_Data *rec)
{
    release_names(rec);
    rec->name = heap_copy(d.name.data(), d.name.size());
    rec->alt_name = d.alt_name.empty() ? nullptr : heap_copy(d.alt_name.data(), d.alt_name.size());
    rec->shape = d.shape;
    rec->series = d.series;
    rec->flag_bit7 = (d.flags >> 7) & 1;
    rec->flag_bit6 = (d.flags >> 6) & 1;
    rec->flag_bits53 = (d.flags >> 3) & 7;
    rec->flag_bits20 = d.flags & 7;
    std::memcpy(rec->values, d.values, sizeof rec->values);
}

bool names_equal(const char *a, const char *b) { return a && b && Profile_Name_Compare(a, b) == 0; }

// Whether a record answers to a name key (Profile_Name_Key) by either of its names.
bool answers_to(const Profile_Data &rec, const std::string &key)
{
    return !key.empty() && ((rec.name && Profile_Name_Key(rec.name) == key) ||
                            (rec.alt_name && Profile_Name_Key(rec.alt_name) == key));
}

std::string table_path()
{
    const char *data = WKEGetEnv("DATA");
    if (!data)
        return std::string();
    return std::string(data) + "/ProfilData.bin";
}

// Why a table of that size cannot be whole; null when its size fits.
const char *size_problem(size_t size)
{
    if (size < (size_t)ProfilData_Record_Size)
        return "zu kurz";
    if (size % ProfilData_Record_Size != 0)
        return "L\x84nge kein Vielfaches von 200";
    return nullptr;
}

// No table of steel sections holds more than 80 000 records: a longer file (a device that never
// ends among them) is read no further and refused.
constexpr size_t table_limit = (size_t)80000 * ProfilData_Record_Size;

// The number of records of the older catalogue "PROFIL" beside the table, which its generator
// writes from the same source lines, one record per section; -1 when there is none whole to count.
// A table is written with no count of its own: this is the count it should hold.
long catalogue_records()
{
    const char *data = WKEGetEnv("DATA");
    struct stat st;
    if (!data || ::stat((std::string(data) + "/PROFIL").c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_size <= 0 || st.st_size % PROFIL_Record_Size != 0)
        return -1;
    return (long)(st.st_size / PROFIL_Record_Size);
}

// The table as last read: its bytes, what is wrong with it (empty when it is whole) and its
// records with their name keys. The file is read whole at every look-up and checked again only
// when its bytes or the catalogue's count differ from the last ones.
struct Checked_Table {
    bool read = false;
    std::string bytes;
    long catalogue = -1;  // the catalogue's record count it was checked against
    std::string why;       // empty when whole
    long bad_record = 0;   // the record the problem lies in, from 1; 0 for the table as a whole
    std::string bad_name;  // that record's name, where it could be read
    std::vector<Decoded> records;
};

Checked_Table checked;

void check(Checked_Table &t)
{
    t.why.clear();
    t.bad_record = 0;
    t.bad_name.clear();
    t.records.clear();
    if (t.bytes.size() > table_limit) {
        t.why = "zu lang";
        return;
    }
    if (const char *why = size_problem(t.bytes.size())) {
        t.why = why;
        return;
    }
    const size_t n = t.bytes.size() / ProfilData_Record_Size;
    t.records.resize(n);
    // each name key and the record (from 1) that answers to it
    std::map<std::string, long> keys;
    for (size_t i = 0; i < n; ++i) {
        Decoded &d = t.records[i];
        const std::string why =
            decode(reinterpret_cast<const unsigned char *>(t.bytes.data()) + i * ProfilData_Record_Size, d);
        t.bad_record = (long)i + 1;
        if (!why.empty()) {
            t.why = why;
            t.bad_name = d.name;  // empty where the name could not be read
            break;
        }
        t.bad_name = d.name;
        // The look-up bisects by the primary name: the names ascend, each once.
        if (i > 0 && Profile_Name_Compare(t.records[i - 1].name.c_str(), d.name.c_str()) >= 0) {
            t.why = "nicht sortiert";
            break;
        }
        // No two records answer to one name, in any way of writing it.
        for (const std::string *own : {&d.name, &d.alt_name}) {
            if (own->empty())
                continue;
            const auto it = keys.emplace(Profile_Name_Key(own->c_str()), (long)i + 1);
            if (!it.second && it.first->second != (long)i + 1) {
                t.why = "Name wie Satz " + std::to_string(it.first->second);
                break;
            }
        }
        if (!t.why.empty())
            break;
    }
    if (t.why.empty()) {
        t.bad_record = 0;
        t.bad_name.clear();
        // a table cut at a record's end holds fewer records than its catalogue
        if (t.catalogue >= 0 && (long)n != t.catalogue)
            t.why = std::to_string(n) + " S\x84tze, der Profilkatalog PROFIL " + std::to_string(t.catalogue);
    }
    if (!t.why.empty())
        t.records.clear();
}

// The whole table at path read and checked; null when there is none (no file or it cannot be read).
const Checked_Table *read_table(const std::string &path)
{
    if (path.empty())
        return nullptr;
    FILE *fp = std::fopen(path.c_str(), "rb");
    if (!fp)
        return nullptr;
    std::string bytes;
    char buffer[65536];
    size_t got;
    while (bytes.size() <= table_limit && (got = std::fread(buffer, 1, sizeof buffer, fp)) > 0)
        bytes.append(buffer, got);
    const bool failed = std::ferror(fp) != 0;
    std::fclose(fp);
    if (failed)
        return nullptr;
    const long catalogue = catalogue_records();
    if (!checked.read || bytes != checked.bytes || catalogue != checked.catalogue) {
        checked.bytes.swap(bytes);
        checked.read = true;
        checked.catalogue = catalogue;
        check(checked);
    }
    return &checked;
}

std::string damaged_text(const std::string &path, const Checked_Table &t)
{
    // the path is the file system's (UTF-8); the message is code page 850
    std::string text = "Die Profiltabelle " + Codepage_Encode_Path(path.c_str());
    if (t.bad_record > 0) {
        text += ", Satz " + std::to_string(t.bad_record);
        if (!t.bad_name.empty())
            text += " \"" + t.bad_name + "\"";
        text += ",";
    }
    return text + " ist besch\x84" "digt (" + t.why + ")";
}

Profile_Data *heap_record(const Decoded &d)
{
    Profile_Data *rec = new Profile_Data;
    fill(d, rec);
    return rec;
}

}  // namespace

int Profile_Name_Compare(const char *a, const char *b)
{
    const unsigned char *p = reinterpret_cast<const unsigned char *>(a ? a : "");
    const unsigned char *q = reinterpret_cast<const unsigned char *>(b ? b : "");
    for (;; ++p, ++q) {
        const unsigned char x = lower(*p), y = lower(*q);
        if (x != y)
            return x < y ? -1 : 1;
        if (x == 0)
            return 0;
    }
}

int Read_ProfilData_Record(FILE *file, Profile_Data *rec)
{
    if (!file || !rec)
        return 0;
    unsigned char raw[ProfilData_Record_Size];
    // A record must be complete: a cut last record is no record.
    if (std::fread(raw, 1, sizeof raw, file) != sizeof raw)
        return 0;
    Decoded d;
    if (!decode(raw, d).empty())
        return 0;
    fill(d, rec);
    return 1;
}

int Write_ProfilData_Record(const Profile_Data &rec, int rotation, unsigned char out[ProfilData_Record_Size])
{
    const int name_len = rec.name ? (int)std::strlen(rec.name) : 0;
    const int alt_len = rec.alt_name ? (int)std::strlen(rec.alt_name) : 0;
    if (name_len + alt_len > ProfilData_Name_Bytes || rotation < 0 || rotation > 8)
        return 0;
    std::memset(out, 0, ProfilData_Record_Size);
    int code = 15;
    for (int i = 0; i < 10; ++i)
        if (shape_letters[i] == rec.shape)
            code = i;
    out[0] = (unsigned char)(code << 4 | rotation);
    out[1] = (unsigned char)name_len;
    out[2] = (unsigned char)alt_len;
    out[3] = (unsigned char)rec.series;
    out[4] = (unsigned char)(rec.flag_bit7 << 7 | rec.flag_bit6 << 6 | (rec.flag_bits53 & 7) << 3 |
                             (rec.flag_bits20 & 7));
    for (int i = 0; i < name_len; ++i)
        out[5 + i] = rotate_left((unsigned char)rec.name[i], rotation);
    for (int i = 0; i < alt_len; ++i)
        out[5 + name_len + i] = rotate_left((unsigned char)rec.alt_name[i], rotation);
    float v[ProfilData_Value_Count];
    std::memcpy(v, rec.values, sizeof v);
    // The file holds values 12 and 13 ten times over, Z shapes their half width plus t_w/2.
    v[12] *= 10.0f;
    v[13] *= 10.0f;
    if (rec.shape == 'Z')
        v[1] = (v[1] + v[2]) / 2.0f;
    for (int i = 0; i < ProfilData_Value_Count; ++i) {
        uint32_t u;
        std::memcpy(&u, &v[i], 4);
        for (int k = 0; k < 4; ++k)
            out[44 + 4 * i + k] = (unsigned char)(u >> (8 * k));
    }
    return 1;
}

void Free_ProfilData_Record(Profile_Data *rec)
{
    if (!rec)
        return;
    release_names(rec);
    delete rec;
}

Profile_Data *Search_ProfilData_File(const char *name)
{
    if (!name)
        return nullptr;
    const std::string path = table_path();
    const Checked_Table *t = read_table(path);
    if (!t)
        return nullptr;
    if (!t->why.empty()) {
        Put_Warning("%s", damaged_text(path, *t).c_str());
        return nullptr;
    }
    const std::vector<Decoded> &records = t->records;
    // The primary names ascend (checked): bisection.
    size_t lo = 0, hi = records.size();
    while (lo < hi) {
        const size_t mid = lo + (hi - lo) / 2;
        const int c = Profile_Name_Compare(records[mid].name.c_str(), name);
        if (c == 0)
            return heap_record(records[mid]);
        if (c < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    // Alternate names and the other ways of writing a name (Profile_Name_Key); no two records
    // answer to one key (checked).
    // (a name already in its own key's spelling is found by the bisection or as an alternate name)
    const std::string key = Profile_Name_Key(name);
    const bool other_spelling = Profile_Name_Compare(key.c_str(), name) != 0;
    for (const Decoded &d : records) {
        if (!d.alt_name.empty() && Profile_Name_Compare(d.alt_name.c_str(), name) == 0)
            return heap_record(d);
        if (other_spelling && !key.empty() &&
            (Profile_Name_Key(d.name.c_str()) == key ||
             (!d.alt_name.empty() && Profile_Name_Key(d.alt_name.c_str()) == key)))
            return heap_record(d);
    }
    return nullptr;
}

std::string ProfilData_Table_Problem()
{
    const std::string path = table_path();
    const Checked_Table *t = read_table(path);
    return t && !t->why.empty() ? damaged_text(path, *t) : std::string();
}

std::string Read_ProfilData_Table(std::vector<Profile_Data> &records)
{
    Free_ProfilData_Records(records);
    const std::string path = table_path();
    const Checked_Table *t = read_table(path);
    if (!t)
        return std::string();
    if (!t->why.empty())
        return damaged_text(path, *t);
    records.resize(t->records.size());
    for (size_t i = 0; i < records.size(); ++i)
        fill(t->records[i], &records[i]);
    return std::string();
}

void Free_ProfilData_Records(std::vector<Profile_Data> &records)
{
    for (Profile_Data &r : records)
        release_names(&r);
    records.clear();
}

Profile_Data *Find_ProfilData_Record(const char *name)
{
    if (!name)
        return nullptr;
    for (Profile_Data *p = cache_head; p; p = p->next)
        if (names_equal(p->name, name) || names_equal(p->alt_name, name))
            return p;
    const std::string key = Profile_Name_Key(name);
    for (Profile_Data *p = cache_head; p; p = p->next)
        if (answers_to(*p, key))
            return p;
    Profile_Data *rec = Search_ProfilData_File(name);
    if (!rec)
        return nullptr;
    rec->next = nullptr;
    if (cache_tail)
        cache_tail->next = rec;
    else
        cache_head = rec;
    cache_tail = rec;
    return rec;
}

int ProfilData_Cache_Count()
{
    int n = 0;
    for (Profile_Data *p = cache_head; p; p = p->next)
        ++n;
    return n;
}

void ProfilData_Cache_Reset()
{
    while (cache_head) {
        Profile_Data *next = cache_head->next;
        Free_ProfilData_Record(cache_head);
        cache_head = next;
    }
    cache_tail = nullptr;
    checked = Checked_Table{};
}
