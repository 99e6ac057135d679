// The list of imported sections and its section store.

#include "sections/ximport.h"
#include "sections/ximport_lookup.h"

#include "platform/wke_files.h"
#include "platform/wke_lock.h"
#include "platform/wke_modal.h"
#include "support/basefile.h"
#include "support/memory.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

Imported_Section *first = nullptr, *last = nullptr;
char extension[100] = ".GRQ";
std::string file_name;
// Far more than any store of sections holds; a larger file is no store.
const size_t STORE_MAX_BYTES = size_t(256) << 20;
// The first line of every store.
const std::string STORE_HEAD = "MORVA-SEKT-ConversionFile V.1\n";

void link(Imported_Section *s)
{
    s->prev = last;
    s->next = nullptr;
    if (last)
        last->next = s;
    else
        first = s;
    last = s;
}

void unlink(Imported_Section *s)
{
    if (s->prev)
        s->prev->next = s->next;
    else if (first == s)
        first = s->next;
    if (s->next)
        s->next->prev = s->prev;
    else if (last == s)
        last = s->prev;
    s->prev = s->next = nullptr;
}

bool in_list(const Imported_Section *s)
{
    for (const Imported_Section *p = first; p; p = p->next)
        if (p == s)
            return true;
    return false;
}

bool same_head(const Imported_Section *a, const Imported_Section *b)
{
    return a->type_mask == b->type_mask && a->text_length == b->text_length &&
           std::strncmp(a->name, b->name, sizeof a->name) == 0;
}

bool same_text(const Imported_Section *a, const Imported_Section *b)
{
    if (a->text_length <= 0)
        return true;
    if (!a->text || !b->text)
        return a->text == b->text;
    return std::memcmp(a->text, b->text, static_cast<size_t>(a->text_length)) == 0;
}

// A tag line of the store: "@SYNC", the section's number and "@" at the start of a line.
struct Tag {
    long number = 0;
};

bool tag_at(const std::string &bytes, size_t pos, Tag *tag)
{
    if (bytes.compare(pos, 5, "@SYNC") != 0)
        return false;
    size_t p = pos + 5, digits = 0;
    long n = 0;
    while (p < bytes.size() && bytes[p] >= '0' && bytes[p] <= '9') {
        if (digits++ < 9)
            n = n * 10 + (bytes[p] - '0');
        ++p;
    }
    if (digits == 0 || p >= bytes.size() || bytes[p] != '@')
        return false;
    tag->number = digits > 9 ? -1 : n;
    return true;
}

// The next tag line from *at (which counts as the start of a line) on; *at moves behind it.
bool next_tag(const std::string &bytes, size_t *at, Tag *tag)
{
    size_t pos = *at;
    while (pos < bytes.size()) {
        const size_t end = bytes.find('\n', pos);
        if (tag_at(bytes, pos, tag)) {
            *at = end == std::string::npos ? bytes.size() : end + 1;
            return true;
        }
        if (end == std::string::npos)
            break;
        pos = end + 1;
    }
    *at = bytes.size();
    return false;
}

// Where the first tag line after pos begins; the size of the store when no tag follows. A
// section's text never reaches into a tag line: a tag inside a text is damage.
size_t next_tag_start(const std::string &bytes, size_t pos)
{
    Tag tag;
    for (size_t nl = bytes.find('\n', pos); nl != std::string::npos; nl = bytes.find('\n', nl + 1))
        if (tag_at(bytes, nl + 1, &tag))
            return nl + 1;
    return bytes.size();
}

// The bytes a text that starts at `at` may take: up to the next tag line, less the line end
// after the text and the blank line that the save writes before a tag.
size_t room_for_text(const std::string &bytes, size_t at)
{
    const size_t limit = next_tag_start(bytes, at);
    size_t room = limit - at;
    if (limit < bytes.size())
        for (int k = 0; k < 2 && room > 0 && bytes[at + room - 1] == '\n'; ++k)
            --room;
    return room;
}

// A decimal integer after white space, as "%d" reads it; false when there is none or it does
// not fit an int.
bool read_int(const std::string &bytes, size_t *at, long *value)
{
    const char *from = bytes.c_str() + *at;
    char *end = nullptr;
    errno = 0;
    const long v = std::strtol(from, &end, 10);
    if (end == from || errno == ERANGE || v < INT_MIN || v > INT_MAX)
        return false;
    *value = v;
    *at += static_cast<size_t>(end - from);
    return true;
}

// The quoted name after white space: the 24 bytes between 0xAE and 0xAF that the store writes.
// A store written before names were cleaned may hold a 0xAF within those 24 bytes, and a store
// from elsewhere a shorter or longer name; both are still read (cut or padded to 24), so that
// the section and the ones after it are not lost.
bool read_name(const std::string &bytes, size_t *at, char out[25])
{
    size_t p = *at;
    while (p < bytes.size() && (bytes[p] == ' ' || bytes[p] == '\t' || bytes[p] == '\r' || bytes[p] == '\n'))
        ++p;
    if (p >= bytes.size() || static_cast<unsigned char>(bytes[p]) != 0xAE)
        return false;
    const size_t open = p + 1;
    size_t close = open + 24;
    if (!(close < bytes.size() && static_cast<unsigned char>(bytes[close]) == 0xAF &&
          !std::memchr(bytes.data() + open, '\n', 24))) {
        // The first closing byte on the line, within the 99 bytes a quoted text may hold.
        close = open;
        while (close < bytes.size() && close - open < 100 && bytes[close] != '\n' &&
               static_cast<unsigned char>(bytes[close]) != 0xAF)
            ++close;
        if (close >= bytes.size() || static_cast<unsigned char>(bytes[close]) != 0xAF)
            return false;
    }
    const std::string name = bytes.substr(open, std::min<size_t>(close - open, 24));
    // the save writes a blank for every control byte of a name: one there is damage, never a
    // name cut short at a zero byte
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 0x20)
            return false;
    Clean_Section_Name(name.c_str(), out);
    *at = close + 1;
    return true;
}


}  // namespace

Imported_Section *New_Imported_Section()
{
    auto *s = static_cast<Imported_Section *>(Mem_Calloc(__FILE__, __LINE__, "null", 1, sizeof(Imported_Section)));
    if (!s)
        return nullptr;
    link(s);
    return s;
}

Imported_Section *Copy_Imported_Section(const Imported_Section *source)
{
    if (!source)
        return nullptr;
    Imported_Section *s = New_Imported_Section();
    if (!s)
        return nullptr;
    s->type_mask = source->type_mask;
    std::memcpy(s->name, source->name, sizeof s->name);
    s->name[sizeof s->name - 1] = 0;
    if (source->text && source->text_length > 0) {
        s->text = static_cast<char *>(Mem_Malloc(__FILE__, __LINE__, "null", static_cast<size_t>(source->text_length)));
        if (s->text) {
            std::memcpy(s->text, source->text, static_cast<size_t>(source->text_length));
            s->text_length = source->text_length;
        }
    }
    return s;
}

void Empty_Imported_Section(Imported_Section *s)
{
    Mem_Free(__FILE__, __LINE__, "null", s->text);
    s->text = nullptr;
    s->text_length = 0;
    s->type_mask = 0;
    std::memset(s->name, 0, sizeof s->name);
}

void Free_Imported_Section(Imported_Section *section)
{
    if (!section)
        return;
    if (in_list(section))
        unlink(section);
    Mem_Free(__FILE__, __LINE__, "null", section->text);
    Mem_Free(__FILE__, __LINE__, "null", section);
}

void Purge_Imported_Sections()
{
    for (Imported_Section *s = first; s;) {
        Imported_Section *next = s->next;
        if (s->ref_count == 0)
            Free_Imported_Section(s);
        s = next;
    }
}

Imported_Section *Add_Section_References(Imported_Section *section, int n)
{
    if (!section)
        return nullptr;
    // a count beyond the int would wrap round (and could come to 0, freeing a section in use)
    const long long count = static_cast<long long>(section->ref_count) + n;
    if (count < INT_MIN || count > INT_MAX)
        return nullptr;
    section->ref_count = static_cast<int>(count);
    return section;
}

int Compare_Imported_Sections(const Imported_Section *a, const Imported_Section *b)
{
    if (!a || !b)
        return a == b ? 0 : 1;
    return same_head(a, b) && same_text(a, b) ? 0 : 1;
}

Imported_Section *Merge_Imported_Section(Imported_Section *section)
{
    if (!section)
        return nullptr;
    for (Imported_Section *p = first; p; p = p->next) {
        if (p == section || !same_head(p, section) || !same_text(p, section))
            continue;
        p->ref_count += section->ref_count;
        Free_Imported_Section(section);
        return p;
    }
    return section;
}

int Get_Section_Type(const Imported_Section *section) { return section ? section->type_mask : 0; }

const char *Get_Section_Name(const Imported_Section *section) { return section ? section->name : nullptr; }

void Clean_Section_Name(const char *name, char out[25])
{
    std::snprintf(out, 25, "%-24.24s", name ? name : "");
    for (int i = 0; i < 24; ++i) {
        const unsigned char c = static_cast<unsigned char>(out[i]);
        if (c < 0x20 || c == 0xAE || c == 0xAF)
            out[i] = ' ';
    }
}

int Imported_Section_Position(const Imported_Section *section)
{
    int k = 1;
    for (const Imported_Section *p = first; p; p = p->next, ++k)
        if (p == section)
            return k;
    return 0;
}

Imported_Section *Imported_Section_At(int position)
{
    if (position < 1)
        return nullptr;
    Imported_Section *p = first;
    for (int k = 1; p && k < position; ++k)
        p = p->next;
    return p;
}

int Count_Imported_Sections()
{
    int n = 0;
    for (const Imported_Section *p = first; p; p = p->next)
        ++n;
    return n;
}

Imported_Section *Clear_Section_Output_Flags()
{
    for (Imported_Section *p = first; p; p = p->next)
        p->output_flag = 0;
    return nullptr;
}

Imported_Section *Mark_Section_For_Output(Imported_Section *section)
{
    if (section)
        section->output_flag = 1;
    return section;
}

void Set_GRQ_Extension(const char *text)
{
    if (!text)
        return;
    std::strncpy(extension, text, sizeof extension);
    extension[sizeof extension - 1] = 0;
}

const char *Imported_Sections_File_Name(int number)
{
    // The whole base path: a shortened prefix would let components of different projects share
    // (and overwrite) one store.
    const char *base = Get_Base_Path();
    file_name = base ? base : "";
    if (number >= 0)
        file_name += std::to_string(number);
    file_name += extension;
    return file_name.c_str();
}

namespace {

// What the store held when this program last loaded or saved it, so that a save can tell whether
// another program (a second instance on the same project) saved it meanwhile.
struct Known_Store {
    bool known = false;
    std::string path;
    bool present = false;
    std::string bytes;
};
Known_Store known_store;

void remember_store(const std::string &path, bool present, const std::string &bytes)
{
    known_store.known = true;
    known_store.path = path;
    known_store.present = present;
    known_store.bytes = bytes;
}

// The store's text as the save writes it.
std::string store_text()
{
    std::string text = STORE_HEAD;
    int k = 1;
    for (const Imported_Section *s = first; s; s = s->next, ++k) {
        char name[25];
        Clean_Section_Name(s->name, name);
        text += "\n@SYNC" + std::to_string(k) + "@\n" + std::to_string(s->type_mask) + " " +
                std::to_string(s->text_length) + " \xAE" + name + "\xAF";
        if (s->text && s->text_length > 1)
            text.append(s->text, static_cast<size_t>(s->text_length - 1));
        text += '\n';
    }
    return text;
}

void store_message(const std::vector<std::string> &lines)
{
    Init_Message();
    for (const std::string &line : lines)
        Fill_Message(line.c_str());
    Draw_Message();
}

const std::vector<std::string> NOT_SAVED = {"Dateier\x94" "ffnungsfehler:", "Die aus N7-SEKT importierten",
                                            "Querschnitte k\x94nnen nicht", "gesichert werden!"};

// How many copies of another program's version may stand beside a store.
constexpr int STORE_COPY_NAMES = 99;

// The save under the store's lock; what is to be said afterwards goes to *said. 0 written or
// deleted, 1 nothing written.
int save_locked(const std::string &path, std::vector<std::string> *said)
{
    // One writer at a time: the lock is held from the read that compares the store with what this
    // program loaded or saved to the rename (or removal), so that another program's save never
    // lands in between unseen and neither program's sections are lost.
    const WKE_File_Lock lock(WKE_Lock_Path(path));
    if (!lock.held()) {
        *said = NOT_SAVED;
        return 1;
    }
    std::string now;
    const bool present = WKE_Read_Regular_File(path.c_str(), STORE_MAX_BYTES, &now) == 0;
    // Another program saved the store since this one loaded or saved it: its version is kept
    // beside the store as a copy, and the user told where, before this program's list replaces it.
    if (present && known_store.known && known_store.path == path &&
        (!known_store.present || now != known_store.bytes)) {
        const std::string copy = WKE_Keep_Copy(path, ".andere", STORE_COPY_NAMES);
        if (copy.empty()) {
            const std::string why = WKE_Write_Error_Text(path.c_str(), errno);
            *said = {"Die Datei der aus N7-SEKT", "importierten Querschnitte", path,
                     "wurde inzwischen von anderer Seite ge\x84ndert.", "Deren Fassung konnte nicht als Kopie",
                     "behalten werden (" + why + "; die Namen", WKE_Copy_Name(path, ".andere", 1) + " bis",
                     WKE_Copy_Name(path, ".andere", STORE_COPY_NAMES), "pr\x81" "fen).", "Es wurde nichts gesichert."};
            return 1;
        }
        *said = {"Die Datei der aus N7-SEKT", "importierten Querschnitte", path,
                 "wurde inzwischen von anderer Seite ge\x84ndert.", "Deren Fassung ist erhalten als", copy};
    }
    if (!first) {
        std::remove(path.c_str());
        remember_store(path, false, std::string());
        return 0;
    }
    // Written into a temporary file of its own beside the store and renamed over it, so that a
    // failed write keeps the old store and no link or pipe at some fixed name is ever opened.
    const std::string text = store_text();
    if (WKE_Write_File(path.c_str(), text.data(), text.size()) != 0) {
        *said = NOT_SAVED;
        return 1;
    }
    remember_store(path, true, text);
    return 0;
}

}  // namespace

int Save_Imported_Sections(int number)
{
    const std::string path = Imported_Sections_File_Name(number);
    std::vector<std::string> said;
    const int result = save_locked(path, &said);
    // A message waits for the user: said once the lock is let go, so that no other program's save
    // waits for that.
    if (!said.empty())
        store_message(said);
    return result;
}

int Load_Imported_Sections(int number)
{
    while (first)
        Free_Imported_Section(first);
    // Only a regular file, and only the bytes it held when it was opened: a pipe or a device at
    // the store's name is no store.
    const std::string path = Imported_Sections_File_Name(number);
    std::string bytes;
    const bool present = WKE_Read_Regular_File(path.c_str(), STORE_MAX_BYTES, &bytes) == 0;
    remember_store(path, present, bytes);
    if (!present || bytes.empty())
        return 0;
    // Every tagged section is read in the order of the file, whatever becomes of one before it: a
    // section whose head cannot be read stays in the list emptied (as an unreadable answer of the
    // section program leaves it), so that the sections after it keep their places, and the store
    // is named in a message, since the next save writes what was read.
    //
    // The store is read whole: its first line, each tag line and each head line exactly as the
    // save writes them, each text exactly its stored length followed by its line end, a blank
    // line before each tag and nothing after the last text; anything else is damage and named.
    size_t at = 0;
    int sections = 0, damaged = 0;
    size_t expected = STORE_HEAD.size();  // where the blank line before the next tag stands
    if (bytes.compare(0, STORE_HEAD.size(), STORE_HEAD) != 0)
        ++damaged;
    for (Tag tag; next_tag(bytes, &at, &tag);) {
        ++sections;
        if (tag.number != sections)
            ++damaged;  // a number missing or out of order: a section may be lost before this one
        // the tag line stands after one blank line where the section before it ended, and is
        // "@SYNCn@" alone
        const size_t tag_start = bytes.rfind("@SYNC", at - 1);
        if (expected == std::string::npos || tag_start != expected + 1 || bytes[expected] != '\n' ||
            bytes.compare(tag_start, at - tag_start, "@SYNC" + std::to_string(tag.number) + "@\n") != 0)
            ++damaged;
        expected = std::string::npos;
        Imported_Section *s = New_Imported_Section();
        if (!s)
            break;
        long type = 0, length = 0;
        // "type length \xAEname\xAF": the numbers as the save writes them, one blank apart
        const bool head_written = at < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[at]));
        if (!read_int(bytes, &at, &type) || !(at + 1 < bytes.size() && bytes[at] == ' ' &&
                                                (std::isdigit(static_cast<unsigned char>(bytes[at + 1])) ||
                                                 bytes[at + 1] == '-')) ||
            !read_int(bytes, &at, &length)) {
            ++damaged;
            continue;
        }
        if (!head_written || !(at + 1 < bytes.size() && bytes[at] == ' ' &&
                               static_cast<unsigned char>(bytes[at + 1]) == 0xAE))
            ++damaged;
        char name[25];
        if (!read_name(bytes, &at, name)) {
            ++damaged;
            continue;
        }
        // a section is unreadable (0), thin-walled (1) or thick-walled (2); another type is damage,
        // never a section the look-ups would take for one of both kinds
        if (type < 0 || type > 2) {
            ++damaged;
            continue;
        }
        s->type_mask = static_cast<int>(type);
        std::memcpy(s->name, name, 25);
        if (length < 0)
            ++damaged;
        if (length <= 0) {
            if (at < bytes.size() && bytes[at] == '\n')
                expected = at + 1;
            else
                ++damaged;
            continue;
        }
        // A stored length is never trusted beyond what the file still holds, nor into the next
        // section's tag (it would swallow that section and every one after it); a text that
        // ends early keeps the bytes read, the rest stays zero.
        const size_t wanted = static_cast<size_t>(length - 1);
        const size_t got = std::min(wanted, room_for_text(bytes, at));
        if (got < wanted)
            ++damaged;
        s->text = static_cast<char *>(Mem_Calloc(__FILE__, __LINE__, "null", got + 1, 1));
        if (!s->text)
            continue;
        s->text_length = static_cast<int>(got) + 1;
        std::memcpy(s->text, bytes.data() + at, got);
        at += got;
        if (got == wanted && at < bytes.size() && bytes[at] == '\n')
            expected = at + 1;
        else
            ++damaged;
        // The text is the exchange file as the exchange took it, whole; a byte of it damaged in
        // the store (a key of its values record, a number cut or joined to the next line) would
        // make a section of other values or rows lost from its list, so it is refused as an
        // unreadable answer is, and the store named.
        if (!Section_Text_Is_Whole(s->text, static_cast<long>(got))) {
            ++damaged;
            Empty_Imported_Section(s);
        }
    }
    // after the last text its line end ends the store
    if (sections > 0 && expected != bytes.size())
        ++damaged;
    if (damaged) {
        Init_Message();
        Fill_Message("Die Datei der aus N7-SEKT");
        Fill_Message("importierten Querschnitte");
        Fill_Message(path.c_str());
        Fill_Message("ist besch\x84" "digt: nicht jeder");
        Fill_Message("Querschnitt ist vollst\x84ndig lesbar.");
        Draw_Message();
    }
    return 0;
}
