#include "sections/profil.h"

#include "platform/codepage.h"
#include "platform/wke_env.h"
#include "sections/profildata.h"
#include "sections/profile_table.h"
#include "sections/profile_names.h"
#include "sections/profile_record_value.h"
#include "sections/profilmanager.h"
#include "support/memory.h"
#include "support/message.h"
#include "support/textroutines.h"
#include "support/ttool.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

struct Catalogue_Cache {
    char name[37];
    int result;
    float values[PROFIL_Value_Count];
    char code[5];
};

Catalogue_Cache cache = {};
Used_Profile_Entry *used = nullptr;
int used_count = 0, used_capacity = 0;
Profile_Values old_record = {};

unsigned char upper(unsigned char c) { return (c >= 'a' && c <= 'z') ? (unsigned char)(c - 'a' + 'A') : c; }

void set_error(float values[PROFIL_Value_Count], char code[5])
{
    if (values)
        std::fill(values, values + PROFIL_Value_Count, 0.0f);
    if (code) {
        std::memcpy(code, "ERR", 4);
        code[4] = 0;
    }
}

void empty_cache() { cache = Catalogue_Cache{}; }

std::string catalogue_path()
{
    const char *data = WKEGetEnv("DATA");
    return data ? std::string(data) + "/PROFIL" : std::string();
}

// The catalogue opened for reading, or null with a message.
FILE *open_catalogue()
{
    const std::string path = catalogue_path();
    FILE *fp = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
    if (!fp)
        Put_Warning("Der Profilkatalog %s kann nicht gelesen werden",
                    path.empty() ? "PROFIL" : Codepage_Encode_Path(path.c_str()).c_str());
    return fp;
}

// Key against a name: <0 before, 0 equal, >0 after (bytes compared upper-cased, unsigned).
int compare(const char *key, const char *name)
{
    for (int i = 0;; ++i) {
        const unsigned char a = upper((unsigned char)key[i]), b = upper((unsigned char)name[i]);
        if (a != b)
            return a < b ? -1 : 1;
        if (!a)
            return 0;
    }
}

// A name byte of the catalogue: printable text (code page 850) other than the blank, which ends
// the name.
bool name_byte(unsigned char c) { return c > 0x20 && c != 0x7F && c != 0xFF; }

// The values a section cannot hold below zero, in the catalogue's layout: h, b, t_w, t_f, A, the
// centroid's distances from the edges, the second moments, the elastic and plastic moduli and I_t.
bool never_negative(int i)
{
    return i <= 4 || i == 6 || i == 7 || i == 9 || (i >= 13 && i <= 20 && i != 16) || i == 22 || i == 23;
}

struct Catalogue_Record {
    char name[16];  // upper-cased, terminated
    float values[PROFIL_Value_Count];
    char code[5];
};

// No catalogue of steel sections holds more than 80 000 records: a longer file (a device that
// never ends among them) is read no further and refused.
constexpr size_t catalogue_limit = (size_t)80000 * PROFIL_Record_Size;

// The catalogue as last read: its bytes, what is wrong with it (empty when it is whole) and its
// records. The file is read whole at every look-up and checked again only when its bytes differ
// from the last ones.
struct Checked_Catalogue {
    bool read = false;
    std::string bytes;
    long table = -1;  // the record count of "ProfilData.bin" it was checked against
    std::string why;
    long bad_record = 0;  // from 1; 0 for the file as a whole
    std::string bad_name;
    std::vector<Catalogue_Record> records;
};

Checked_Catalogue checked;

// The number of records of the steel-profile table "ProfilData.bin" beside the catalogue, which
// its generator writes from the same source lines, one record per section; -1 when there is none
// whole to count. The catalogue is written with no count of its own: this is the count it should
// hold.
long table_records()
{
    const char *data = WKEGetEnv("DATA");
    struct stat st;
    if (!data || ::stat((std::string(data) + "/ProfilData.bin").c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_size <= 0 || st.st_size % ProfilData_Record_Size != 0)
        return -1;
    return (long)(st.st_size / ProfilData_Record_Size);
}

// The values of a catalogue record against what its generator writes for the dimensions it
// holds, as the table's reader ties them (Profile_Source_Of_Values), for a family of its shape: the
// catalogue names no series, so the record is sound when one family of its shape gives every value
// byte (a published I_t or I_w within Profile_Published_Band of the computed one). A tee's stem toe
// radius is no value of the catalogue: its records are judged by their ranges alone. Empty when
// they agree, else why not: the value named by its number, from 1.
std::string recompute_against(const Catalogue_Record &r, int shape)
{
    if (shape == 'T')
        return std::string();
    // the catalogue's values in the table's layout, as far as they go (Profile_Data_To_Catalogue)
    float table[ProfilData_Value_Count] = {};
    for (int i = 0; i <= 8; ++i)
        table[i] = r.values[i];
    table[26] = r.values[25];
    table[27] = r.values[26];
    std::string first_why = "Form ohne Familie";
    bool first = true;
    for (const std::string &family : Profile_Families()) {
        if (Profile_Family_Shape(family) != shape)
            continue;
        Profile_Source src;
        Profile_Data rec;
        float made[PROFIL_Value_Count];
        src.name = "-";
        const bool ok = Profile_Source_Of_Values(family, table, src) && Make_Profile_Record(src, rec);
        if (ok)
            Profile_Data_To_Catalogue(rec, made);
        std::free(rec.name);
        std::free(rec.alt_name);
        int differs = -1;
        for (int i = 0; ok && i < PROFIL_Value_Count && differs < 0; ++i) {
            if (std::memcmp(&made[i], &r.values[i], 4) == 0)
                continue;
            // catalogue values 24 and 25 are the table's I_t and I_w
            const double computed = made[i], read = r.values[i];
            if (Profile_Family_Ships_Published(family, i + 1) && computed > 0 &&
                std::fabs(read - computed) <= Profile_Published_Band * computed)
                continue;
            differs = i;
        }
        if (ok && differs < 0)
            return std::string();
        if (first)
            first_why = ok ? "Wert " + std::to_string(differs + 1) + " passt nicht zu den Ma\xE1" "en"
                           : "Ma\xE1" "e unm\x94glich";
        first = false;
    }
    return first_why;
}

// The verdicts of records already recomputed, by their values and shape: the catalogue is checked
// again whenever its bytes change, and a section's outline costs its computation once per process.
std::string tied_to_dimensions(const unsigned char *raw, const Catalogue_Record &r)
{
    static std::map<std::string, std::string> verdicts;
    std::string key(reinterpret_cast<const char *>(raw) + 16, PROFIL_Record_Size - 16);
    const auto known = verdicts.find(key);
    if (known != verdicts.end())
        return known->second;
    std::string verdict = recompute_against(r, raw[159]);
    // a damaged catalogue's records are not kept: only the verdicts of sound records pile up
    if (verdict.empty() && verdicts.size() < 100000)
        verdicts.emplace(std::move(key), verdict);
    return verdict;
}

// Decodes and checks one record; empty when it is sound, else why not (code page 850); a value
// is named by its number in the record, from 1.
std::string decode(const unsigned char *raw, Catalogue_Record &out)
{
    int n = 0;
    for (; n < PROFIL_Name_Bytes - 1 && raw[n] != ' ' && raw[n] != 0; ++n) {
        if (!name_byte(raw[n]))
            return "Name unlesbar";
        out.name[n] = (char)upper(raw[n]);
    }
    out.name[n] = 0;
    if (n == 0)
        return "ohne Namen";
    // the name ends in its field: blanks (or zero bytes) to the field's end
    for (int i = n; i < PROFIL_Name_Bytes; ++i)
        if (raw[i] != ' ' && raw[i] != 0)
            return "Name unlesbar";
    for (int i = 0; i < PROFIL_Value_Count; ++i) {
        if (!Profile_Record_Value(raw + 16 + 4 * i, never_negative(i), &out.values[i]))
            return "Wert " + std::to_string(i + 1) + " au\xE1" "erhalb seines Bereichs";
    }
    for (int i = 0; i < 3; ++i)
        if (raw[156 + i] < 0x20 || raw[156 + i] > 0x7E)
            return "Code unlesbar";
    if (!raw[159] || !std::strchr("DUTLRKZEFO", raw[159]))
        return "Form unbekannt";
    // the generator writes the code as three blanks before the shape letter
    if (std::memcmp(raw + 156, "   ", 3) != 0)
        return "Code unbekannt";
    std::memcpy(out.code, raw + 156, 4);
    out.code[4] = 0;
    return tied_to_dimensions(raw, out);
}

void check(Checked_Catalogue &t)
{
    t.why.clear();
    t.bad_record = 0;
    t.bad_name.clear();
    t.records.clear();
    if (t.bytes.size() > catalogue_limit) {
        t.why = "zu lang";
        return;
    }
    if (t.bytes.empty() || t.bytes.size() % PROFIL_Record_Size != 0) {
        t.why = t.bytes.empty() ? "leer" : "Satzl\x84nge";
        return;
    }
    const size_t n = t.bytes.size() / PROFIL_Record_Size;
    t.records.resize(n);
    std::map<std::string, long> keys;
    for (size_t i = 0; i < n && t.why.empty(); ++i) {
        Catalogue_Record &r = t.records[i];
        const std::string why =
            decode(reinterpret_cast<const unsigned char *>(t.bytes.data()) + i * PROFIL_Record_Size, r);
        t.bad_record = (long)i + 1;
        t.bad_name = r.name;
        if (!why.empty()) {
            t.why = why;
            break;
        }
        // The search bisects by name: the names ascend (bytes unsigned), each once, and no two
        // answer to one way of writing a name.
        if (i > 0 && compare(t.records[i - 1].name, r.name) >= 0) {
            t.why = "nicht sortiert";
            break;
        }
        const auto it = keys.emplace(Profile_Name_Key(r.name), (long)i + 1);
        if (!it.second)
            t.why = "Name wie Satz " + std::to_string(it.first->second);
    }
    if (t.why.empty()) {
        t.bad_record = 0;
        t.bad_name.clear();
        // a catalogue cut at a record's end holds fewer records than its table
        if (t.table >= 0 && (long)n != t.table)
            t.why = std::to_string(n) + " S\x84tze, die Profiltabelle ProfilData.bin " + std::to_string(t.table);
    }
    if (!t.why.empty())
        t.records.clear();
}

// The catalogue of an open file read whole and checked, or null with a message naming what is
// wrong with it.
const Checked_Catalogue *read_catalogue(FILE *fp)
{
    std::string bytes;
    bool failed = std::fseek(fp, 0, SEEK_SET) != 0;
    char buffer[65536];
    size_t got;
    while (!failed && bytes.size() <= catalogue_limit && (got = std::fread(buffer, 1, sizeof buffer, fp)) > 0)
        bytes.append(buffer, got);
    failed = failed || std::ferror(fp) != 0;
    if (failed) {
        Put_Warning("Der Profilkatalog PROFIL kann nicht gelesen werden");
        return nullptr;
    }
    const long table = table_records();
    if (!checked.read || bytes != checked.bytes || table != checked.table) {
        checked.bytes.swap(bytes);
        checked.read = true;
        checked.table = table;
        check(checked);
    }
    if (!checked.why.empty()) {
        std::string where;
        if (checked.bad_record > 0) {
            where = ", Satz " + std::to_string(checked.bad_record);
            if (!checked.bad_name.empty())
                where += " \"" + checked.bad_name + "\"";
            where += ",";
        }
        Put_Warning("Der Profilkatalog PROFIL%s ist besch\x84" "digt (%s)", where.c_str(), checked.why.c_str());
        return nullptr;
    }
    return &checked;
}

int family_of_shape(int shape)
{
    switch (shape) {
    case 'D': return 1;
    case 'T': return 2;
    case 'U': return 3;
    case 'R': return 4;
    case 'L': return 5;
    case 'Z': return 6;
    case 'K': return 7;
    case 'F': return 11;
    case 'O': return 12;
    default: return 0;
    }
}

int family_of_name(const char *name)
{
    if (!name)
        return 0;
    const unsigned char c = upper((unsigned char)name[0]);
    const unsigned char second = c ? upper((unsigned char)name[1]) : 0;
    switch (c) {
    case 'D': case 'H': case 'I': case 'S': case 'W': return 1;
    case 'T': case '1': case 0xAB: return 2;
    case 'C': case 'U': return 3;
    case 'M': return 4;
    case 'Q': return second == 'R' ? 4 : 0;
    case 'R': return second == 'R' ? 4 : 7;
    case 'L': return 5;
    case 'Z': return 6;
    case 'F': return 11;
    default: return 0;
    }
}

// The H sections are named "HE 300 A" after EN 10365 and stored as "HE300A"; the series letters
// are also written first ("HEA300"). That form of a stored HE name, or false for any other name.
bool series_first(const char *name, char out[16])
{
    if (std::strncmp(name, "HE", 2) != 0)
        return false;
    size_t digits = 2;
    while (name[digits] >= '0' && name[digits] <= '9')
        ++digits;
    const size_t len = std::strlen(name);
    if (digits == 2 || digits == len || len > 15)
        return false;
    for (size_t i = digits; i < len; ++i)
        if (name[i] < 'A' || name[i] > 'Z')
            return false;
    std::memcpy(out, "HE", 2);
    std::memcpy(out + 2, name + digits, len - digits);
    std::memcpy(out + 2 + (len - digits), name + 2, digits - 2);
    out[len] = 0;
    return true;
}

// The shape letter of a name in the older catalogue, 0 when it holds no such name. Quiet when
// there is no catalogue: the caller falls back to the name.
int catalogue_shape(const char *trimmed)
{
    const std::string path = catalogue_path();
    FILE *fp = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
    if (!fp)
        return 0;
    char key[37];
    Copy_Text_Trimmed(trimmed, key, sizeof key, 0);
    char code[5] = {};
    const int found = key[0] ? Search_PROFIL_File(key, fp, 0x7fffffff, nullptr, code) : 0;
    std::fclose(fp);
    return found > 0 ? (unsigned char)code[3] : 0;
}

Used_Profile_Entry *find_used(const char *trimmed)
{
    for (int i = 0; i < used_count; ++i)
        if (std::strcmp(used[i].name, trimmed) == 0)
            return &used[i];
    return nullptr;
}

int copy_out(const Used_Profile_Entry &e, float *values, int n, int *family)
{
    if (values && n > 0) {
        for (int i = 0; i < n; ++i)
            values[i] = i < PROFIL_Value_Count ? e.values[i] : 0.0f;
    }
    if (family)
        *family = e.family;
    return e.key;
}

// A fixed-length field as a terminated name of at most 35 characters.
std::string fixed_name(const char *name, int name_len)
{
    if (!name || name_len <= 0)
        return std::string();
    int n = 0;
    while (n < name_len && n < 35 && name[n])
        ++n;
    return std::string(name, (size_t)n);
}

}  // namespace

void Profile_Data_To_Catalogue(const Profile_Data &rec, float out[PROFIL_Value_Count])
{
    const float *v = rec.values;
    auto nn = [](float x) { return x < 0 ? 0.0f : x; };
    for (int i = 0; i <= 8; ++i)
        out[i] = v[i];
    for (int i = 9; i <= 23; ++i)
        out[i] = v[i + 1];
    for (int i = 24; i <= 26; ++i)
        out[i] = nn(v[i + 1]);
    out[27] = nn(v[29]);
    out[28] = 0;
    for (int i = 29; i <= 33; ++i)
        out[i] = nn(v[i + 1]);
    out[34] = 0;
}

int Search_PROFIL_File(char *key, FILE *file, int count, float values[PROFIL_Value_Count], char code[5])
{
    set_error(values, code);
    if (!key || !file || count <= 0)
        return 0;
    // The catalogue names its profiles without blanks in the tables' alternate form ("IPE200",
    // "RHS100X50X5"): the key is read as a profile name (Profile_Name_Key), so that a name with
    // blanks, a series name of its own or a decimal comma finds the same record.
    const std::string name_key = Profile_Name_Key(key);
    if (name_key.empty())
        return 0;
    const Checked_Catalogue *t = read_catalogue(file);
    if (!t)
        return 0;
    const long held = (long)t->records.size();
    long lo = 1, hi = std::min<long>(count, held);
    // Bisection over the records (their names ascend: checked).
    while (lo <= hi) {
        const long mid = lo + (hi - lo) / 2;
        const Catalogue_Record &r = t->records[(size_t)(mid - 1)];
        const int c = compare(name_key.c_str(), r.name);
        if (c == 0) {
            if (values)
                std::memcpy(values, r.values, sizeof r.values);
            if (code)
                std::memcpy(code, r.code, 5);
            return (int)mid;
        }
        if (c > 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return 0;
}

int Profile_Missing_In_PROFIL_File(char *key, FILE *file, int count, float values[PROFIL_Value_Count], char code[5])
{
    return Search_PROFIL_File(key, file, count, values, code) <= 0 ? 1 : 0;
}

int Get_Catalogue_Profile(const char *name, float values[PROFIL_Value_Count], char code[5])
{
    char key[37];
    Copy_Text_Trimmed(name, key, sizeof key, 3);
    if (key[0] && cache.name[0] && std::strcmp(key, cache.name) == 0) {
        if (values)
            std::memcpy(values, cache.values, sizeof cache.values);
        if (code)
            std::memcpy(code, cache.code, 5);
        return cache.result;
    }
    float v[PROFIL_Value_Count];
    char c[5];
    int result = 0;
    set_error(v, c);
    if (Is_Profile_Manager_Available() == 1) {
        const Profile_Data *rec = key[0] ? Find_ProfilData_Record(key) : nullptr;
        if (rec) {
            Profile_Data_To_Catalogue(*rec, v);
            std::memcpy(c, "0   ", 5);
            result = PROFIL_Result_ProfilData;
        }
    } else {
        FILE *fp = open_catalogue();
        if (fp) {
            char search[37];
            std::memcpy(search, key, sizeof search);
            result = Search_PROFIL_File(search, fp, 0x7fffffff, v, c);
            std::fclose(fp);
        }
    }
    if (values)
        std::memcpy(values, v, sizeof v);
    if (code)
        std::memcpy(code, c, 5);
    if (result <= 0) {
        empty_cache();
        return 0;
    }
    std::memcpy(cache.name, key, sizeof cache.name);
    cache.result = result;
    std::memcpy(cache.values, v, sizeof v);
    std::memcpy(cache.code, c, 5);
    return result;
}

int Get_Profile_Values(const char *name, Profile_Values *out)
{
    const Profile_Data *rec = name ? Find_ProfilData_Record(name) : nullptr;
    if (!rec || !out)
        return 0;
    out->kind = (char)rec->shape;
    for (int i = 0; i <= 8; ++i)
        out->values[i] = rec->values[i];
    for (int i = 9; i <= 26; ++i)
        out->values[i] = rec->values[i + 1];
    if (rec->alt_name)
        Copy_Text_Trimmed(rec->alt_name, out->name, 19, 0);
    else
        Copy_Text_Trimmed("neues Profil   ", out->name, 19, 0);
    return 1;
}

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

// A catalogue name that begins with the typed key, where the key may complete a series name ("HEA"
// is an HE A section) but never stops inside a number: "L100X10" is no beginning of "L100X100X8",
// "CHS48.3X3" none of "CHS48.3X3.2", "HEB10" none of "HEB100".
bool begins_with_key(const char *name, const std::string &key)
{
    const size_t n = key.size();
    if (n == 0 || std::strncmp(name, key.c_str(), n) != 0)
        return false;
    const char last = key[n - 1], next = name[n];
    const bool in_number = digit(last) || (last == '.' && n > 1 && digit(key[n - 2]));
    return !(in_number && (digit(next) || (next == '.' && digit(name[n + 1]))));
}

} // namespace

Profile_Values *Get_Profile_Values_Old(const char *name)
{
    if (!name)
        return nullptr;
    if (Profile_Manager_Enabled() && Is_Profile_Manager_Available() == 1)
        return Get_Profile_Values(name, &old_record) ? &old_record : nullptr;
    char key[16];
    Copy_Text_Trimmed(Trim_Blanks(name), key, sizeof key, 0);
    const int n = (int)std::strlen(key);
    if (n == 0)
        return nullptr;
    for (int i = 0; i < n; ++i)
        key[i] = (char)upper((unsigned char)key[i]);
    // the whole name as a profile name, and its beginning as the catalogue writes names
    const std::string whole = Profile_Name_Key(name);
    std::string start;
    for (const char *c = key; *c; ++c)
        if (*c != ' ')
            start += *c == ',' ? '.' : *c;
    FILE *fp = open_catalogue();
    if (!fp)
        return nullptr;
    const Checked_Catalogue *t = read_catalogue(fp);
    std::fclose(fp);
    if (!t)
        return nullptr;
    char series[16];
    // The whole name first, so that "HEA100" is never answered by HE 1000 A. Otherwise, of the
    // names that begin with the key (an H section also by its series-first name, "HEA100"), the
    // smallest in the natural order of their dimensions: "HEA" is HE 100 A, not HE 1000 A, which
    // the file's byte order puts first. A typed number matches only a whole number: a missing size
    // is not found rather than answered by another.
    const Catalogue_Record *found = nullptr, *first = nullptr;
    std::string first_name;
    for (const Catalogue_Record &r : t->records) {
        if (Profile_Name_Key(r.name) == whole) {
            found = &r;
            break;
        }
        const char *form = nullptr;
        if (begins_with_key(r.name, start))
            form = r.name;
        else if (series_first(r.name, series) && begins_with_key(series, start))
            form = series;
        if (form && (!first || Profile_Name_Natural_Compare(form, first_name.c_str()) < 0)) {
            first = &r;
            first_name = form;
        }
    }
    if (!found)
        found = first;
    if (!found)
        return nullptr;
    old_record = Profile_Values{};
    old_record.kind = found->code[3];
    Copy_Text_Trimmed(Pad_with_Blanks(key, 15), old_record.name, sizeof old_record.name, 0);
    std::memcpy(old_record.values, found->values, sizeof old_record.values);
    return &old_record;
}

int Get_Profile_Family(const char *name)
{
    // The shipped tables name their profiles after the standards (RHS, CHS, RD, ...), where the
    // first letter does not tell the shape: a name of either table takes the table's shape letter,
    // whether or not the profile chooser is installed. Only other names go by their first letter.
    if (name) {
        char key[36];
        Copy_Text_Trimmed(name, key, sizeof key, 3);
        if (key[0]) {
            const Profile_Data *rec = Find_ProfilData_Record(key);
            int f = rec ? family_of_shape(rec->shape) : 0;
            if (!f)
                f = family_of_shape(catalogue_shape(key));
            if (f)
                return f;
        }
    }
    return family_of_name(name);
}

int Add_Used_Profile(const char *name)
{
    char key[36];
    Copy_Text_Trimmed(name, key, sizeof key, 3);
    if (Used_Profile_Entry *e = find_used(key))
        return e->key;
    if (used_count >= used_capacity) {
        void *grown = Mem_Realloc(__FILE__, __LINE__, "null", used, sizeof(Used_Profile_Entry) * (size_t)(used_capacity + 10));
        if (!grown)
            return 0;
        used = static_cast<Used_Profile_Entry *>(grown);
        used_capacity += 10;
    }
    Used_Profile_Entry e = {};
    if (Get_Catalogue_Profile(key, e.values, nullptr) <= 0)
        return 0;
    std::memcpy(e.name, key, sizeof e.name);
    e.family = Get_Profile_Family(key);
    e.key = (used_count + 1) | Used_Profile_Key_Flag;
    used[used_count++] = e;
    return e.key;
}

int Get_Used_Profile_By_Name(const char *name, float *values, int n, int *family)
{
    char key[36];
    Copy_Text_Trimmed(name, key, sizeof key, 3);
    const Used_Profile_Entry *e = find_used(key);
    return e ? copy_out(*e, values, n, family) : 0;
}

int Get_Used_Profile_By_Key(int key, char *name, int name_size, float *values, int n, int *family)
{
    for (int i = 0; i < used_count; ++i) {
        if (used[i].key != key)
            continue;
        if (name && name_size > 0)
            Copy_Text_Trimmed(used[i].name, name, name_size, 0);
        return copy_out(used[i], values, n, family);
    }
    return 0;
}

void Get_Catalogue_Profile_F(int *result, float values[PROFIL_Value_Count], const char *name, int name_len)
{
    if (!result)
        return;
    if (Is_Profile_Manager_Available() != 1) {
        *result = -1;
        return;
    }
    float v[PROFIL_Value_Count];
    *result = Get_Catalogue_Profile(fixed_name(name, name_len).c_str(), v, nullptr);
    if (*result > 0 && values)
        std::memcpy(values, v, sizeof v);
}

void Add_Used_Profile_F(int *key, const char *name, int name_len)
{
    if (key)
        *key = Add_Used_Profile(fixed_name(name, name_len).c_str());
}

void Get_Used_Profile_By_Name_F(int *key, float *values, int *n, int *family, const char *name, int name_len)
{
    const int k = Get_Used_Profile_By_Name(fixed_name(name, name_len).c_str(), values, n ? *n : 0, family);
    if (key)
        *key = k;
}

void Get_Used_Profile_By_Key_F(int *key_out, int *key, float *values, int *n, int *family, char *name, int name_len)
{
    char buffer[36] = {};
    const int k = key ? Get_Used_Profile_By_Key(*key, buffer, sizeof buffer, values, n ? *n : 0, family) : 0;
    if (key_out)
        *key_out = k;
    if (name && name_len > 0 && k) {
        const int len = (int)std::strlen(buffer);
        for (int i = 0; i < name_len; ++i)
            name[i] = i < len ? buffer[i] : ' ';
    }
}

void PROFIL_Reset()
{
    empty_cache();
    checked = Checked_Catalogue{};
    Mem_Free(__FILE__, __LINE__, "null", used);
    used = nullptr;
    used_count = used_capacity = 0;
    old_record = Profile_Values{};
}

int Used_Profile_Capacity() { return used_capacity; }
