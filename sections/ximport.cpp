// The list of imported sections and its section store.

#include "sections/ximport.h"

#include "platform/wke_files.h"
#include "platform/wke_modal.h"
#include "support/basefile.h"
#include "support/memory.h"
#include "support/ttool.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

Imported_Section *first = nullptr, *last = nullptr;
char extension[100] = ".GRQ";
std::string file_name;
// Far more than any store of sections holds; a larger file is no store.
const size_t STORE_MAX_BYTES = size_t(256) << 20;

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
    if (section)
        section->ref_count += n;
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

int Save_Imported_Sections(int number)
{
    const std::string path = Imported_Sections_File_Name(number);
    if (!first) {
        std::remove(path.c_str());
        return 0;
    }
    // Written into a temporary file of its own beside the store and renamed over it, so that a
    // failed write keeps the old store and no link or pipe at some fixed name is ever opened.
    WKE_Replacement ersatz;
    FILE *f = WKE_Open_Replacement(&ersatz, path.c_str(), 0, 0);
    bool ok = f != nullptr;
    if (f) {
        std::fputs("MORVA-SEKT-ConversionFile V.1\n", f);
        int k = 1;
        for (const Imported_Section *s = first; s; s = s->next, ++k) {
            std::fprintf(f, "\n@SYNC%d@\n", k);
            std::fprintf(f, "%d %d \xAE%s\xAF", s->type_mask, s->text_length, s->name);
            if (s->text && s->text_length > 1)
                std::fwrite(s->text, 1, static_cast<size_t>(s->text_length - 1), f);
            std::fputc('\n', f);
        }
        ok = WKE_Commit_Replacement(&ersatz) == 0;
    }
    if (!ok) {
        Init_Message();
        Fill_Message("Dateier\x94" "ffnungsfehler:");
        Fill_Message("Die aus N7-SEKT importierten");
        Fill_Message("Querschnitte k\x94nnen nicht");
        Fill_Message("gesichert werden!");
        Draw_Message();
        return 1;
    }
    return 0;
}

int Load_Imported_Sections(int number)
{
    while (first)
        Free_Imported_Section(first);
    // Only a regular file, and only the bytes it held when it was opened: a pipe or a device at
    // the store's name is no store.
    std::string bytes;
    if (WKE_Read_Regular_File(Imported_Sections_File_Name(number), STORE_MAX_BYTES, &bytes) != 0 || bytes.empty())
        return 0;
    FILE *f = fmemopen(&bytes[0], bytes.size(), "rb");
    if (!f)
        return 0;
    const long size = static_cast<long>(bytes.size());
    for (int k = 1;; ++k) {
        char tag[32];
        std::snprintf(tag, sizeof tag, "@SYNC%d@", k);
        if (!Find_Tagged_Line(f, tag, 0))
            break;
        int type = 0, length = 0;
        if (std::fscanf(f, "%d%d", &type, &length) != 2)
            break;
        char name[100] = {};
        if (Read_Quoted_Text(f, name) != 24)
            break;
        Imported_Section *s = New_Imported_Section();
        if (!s)
            break;
        s->type_mask = type;
        std::memcpy(s->name, name, 25);
        // A stored length is never trusted beyond what the file still holds.
        const long here = std::ftell(f);
        const long remaining = size >= 0 && here >= 0 && size >= here ? size - here : 0;
        if (length > remaining + 1)
            length = static_cast<int>(remaining + 1);
        if (length <= 0)
            continue;
        s->text = static_cast<char *>(Mem_Calloc(__FILE__, __LINE__, "null", static_cast<size_t>(length), 1));
        if (!s->text)
            continue;
        s->text_length = length;
        const size_t got = std::fread(s->text, 1, static_cast<size_t>(length - 1), f);
        (void)got;  // a text that ends early keeps the bytes read, the rest stays zero
        s->text[length - 1] = 0;
    }
    std::fclose(f);
    return 0;
}
