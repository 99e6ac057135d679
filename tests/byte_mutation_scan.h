#pragma once
// The byte-mutation scan that proves a reader reads its file whole: every offset of a sound file,
// its byte replaced in turn by each of a few bytes that damage a text file in different ways (a
// letter inside a number, a zero byte, a decimal comma, a line end that splits a line or joins two).
// Each damaged file must be refused by the reader, or read with every value equal to the sound
// file's except the values of the one line the damaged byte lies in. The reader's own test says
// what its values are and which line each comes from; this header walks the offsets and finds the
// lines.
//
// The strong scan (fuer_jede_starke_mutation, werte_geaendert) asks more: a file this program writes
// is read back only as its writer writes it, so a damaged byte is refused, or every value stays as
// it was, the values of its own line included. It adds the bytes that turn one number into another
// ('e' makes an exponent, '.' moves the point, a blank cuts a field, a digit where none was). Each
// reader's test names what it takes by design (a hand-typed form, a line end of another kind).
// Under the sanitizers the strong scan walks a fixed sample of the mutations (every one in the
// normal build); BYTE_SCAN_SAMPLE=1 in the environment walks all of them there too.

#include <cstddef>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace byte_mutation {

// The replacement bytes, each tried at every offset where it differs from the byte there.
inline const std::vector<char> &ersatz_bytes()
{
    static const std::vector<char> bytes = {'x', '\0', ',', '\n', '\r'};
    return bytes;
}

// The strong scan's replacement bytes: the weak scan's, and those that turn a number into another
// number. The digit is tried only where the byte is no digit (a digit into another digit is beyond
// what a text format can see).
inline const std::vector<char> &starke_ersatz_bytes()
{
    static const std::vector<char> bytes = {'x', '\0', ',', '\n', '\r', 'e', '.', ' ', '7'};
    return bytes;
}

// Every how many-th mutation the strong scan walks: all of them in the normal build, a fixed
// sample under the sanitizers (which are there for memory faults, and each mutation costs them
// several times as much); BYTE_SCAN_SAMPLE in the environment overrides it.
inline std::size_t scan_stichprobe()
{
    if (const char *env = std::getenv("BYTE_SCAN_SAMPLE")) {
        const long n = std::strtol(env, nullptr, 10);
        if (n >= 1)
            return static_cast<std::size_t>(n);
    }
#if defined(__SANITIZE_ADDRESS__)
    return 7;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return 7;
#else
    return 1;
#endif
#else
    return 1;
#endif
}

// A printable name of a replacement byte, for the failure message.
inline std::string ersatz_name(char c)
{
    switch (c) {
    case '\0': return "NUL";
    case '\n': return "LF";
    case '\r': return "CR";
    case ' ': return "blank";
    default: return std::string("'") + c + "'";
    }
}

// The line (0-based) that the byte at offset belongs to in the sound text; a line's end (CR, LF,
// CR LF) belongs to the line it ends.
inline int zeile_von(const std::string &text, std::size_t offset)
{
    int zeile = 0;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n')
            ++zeile;
        else if (text[i] == '\r' && !(i + 1 < text.size() && text[i + 1] == '\n'))
            ++zeile;
    }
    return zeile;
}

// The first offset and the offset behind the end of line zeile (its line end included).
inline std::pair<std::size_t, std::size_t> zeilen_bereich(const std::string &text, int zeile)
{
    std::size_t anfang = 0, i = 0;
    int aktuell = 0;
    while (i < text.size()) {
        bool ende = false;
        std::size_t naechste = i + 1;
        if (text[i] == '\n') {
            ende = true;
        } else if (text[i] == '\r') {
            ende = true;
            if (i + 1 < text.size() && text[i + 1] == '\n')
                naechste = i + 2;
        }
        if (ende) {
            if (aktuell == zeile)
                return {anfang, naechste};
            ++aktuell;
            anfang = naechste;
        }
        i = naechste;
    }
    return {anfang, text.size()};
}

struct Mutant {
    std::size_t offset;
    char ersatz;
    int zeile;  // the line of the sound text the damaged byte lies in
    std::string text;
    std::string beschreibung() const
    {
        return "offset " + std::to_string(offset) + " (line " + std::to_string(zeile + 1) +
               ") replaced by " + ersatz_name(ersatz);
    }
};

// Whether a line of the sound text ends just before offset: zeile_von(text, offset) counted on
// from zeile_von(text, offset - 1), which spares a walk from the start for every mutant.
inline bool zeile_endet_vor(const std::string &text, std::size_t offset)
{
    if (offset == 0 || offset > text.size())
        return false;
    const char vorher = text[offset - 1];
    return vorher == '\n' || (vorher == '\r' && !(offset < text.size() && text[offset] == '\n'));
}

// Calls pruefe(mutant) for every offset of the sound text and every replacement byte that differs
// from the byte there.
template <class Pruefung>
void fuer_jede_mutation(const std::string &sound, Pruefung pruefe)
{
    int zeile = 0;
    for (std::size_t offset = 0; offset < sound.size(); ++offset) {
        zeile += zeile_endet_vor(sound, offset);
        for (char ersatz : ersatz_bytes()) {
            if (sound[offset] == ersatz)
                continue;
            Mutant m{offset, ersatz, zeile, sound};
            m.text[offset] = ersatz;
            pruefe(static_cast<const Mutant &>(m));
        }
    }
}

// The same walk with the strong scan's bytes: pruefe(mutant) for every offset and replacement byte
// that differs from the byte there (the digit only where the byte is no digit), or for the sample
// of them that scan_stichprobe() names. The sample is spread over offsets and bytes alike.
template <class Pruefung>
void fuer_jede_starke_mutation(const std::string &sound, Pruefung pruefe)
{
    const std::size_t schritt = scan_stichprobe();
    std::size_t nummer = 0;
    int zeile = 0;
    for (std::size_t offset = 0; offset < sound.size(); ++offset) {
        zeile += zeile_endet_vor(sound, offset);
        for (char ersatz : starke_ersatz_bytes()) {
            if (sound[offset] == ersatz)
                continue;
            if (ersatz == '7' && sound[offset] >= '0' && sound[offset] <= '9')
                continue;
            if (nummer++ % schritt != 0)
                continue;
            Mutant m{offset, ersatz, zeile, sound};
            m.text[offset] = ersatz;
            pruefe(static_cast<const Mutant &>(m));
        }
    }
}

// A value as the failure message shows it.
inline std::string als_text(const std::string &s) { return s; }
inline std::string als_text(double v)
{
    std::ostringstream out;
    out.precision(17);
    out << v;
    return out.str();
}

// Compares what a damaged file read with what the sound file read: maps from a value's name to a
// record with its value and the line (0-based) of the sound file it comes from. Notes in befunde
// each value that differs outside the damaged byte's line (missing, another value, or one the
// sound file has not); true when it noted one.
template <class Karte>
bool fremde_zeilen_geaendert(const Mutant &m, const Karte &sound, const Karte &gelesen,
                             std::vector<std::string> &befunde)
{
    const std::size_t vorher = befunde.size();
    for (const auto &s : sound) {
        const auto it = gelesen.find(s.first);
        if ((it == gelesen.end() || !(it->second.value == s.second.value)) && s.second.line != m.zeile)
            befunde.push_back(m.beschreibung() + ": " + s.first + " " +
                              (it == gelesen.end() ? std::string("missing") : als_text(it->second.value)));
    }
    for (const auto &g : gelesen)
        if (!sound.count(g.first) && g.second.line != m.zeile)
            befunde.push_back(m.beschreibung() + ": " + g.first + " more than the sound file has");
    return befunde.size() > vorher;
}

// The strong comparison: notes in befunde each value that differs from the sound file's, whichever
// line it comes from (missing, another value, or one the sound file has not); true when it noted one.
template <class Karte>
bool werte_geaendert(const Mutant &m, const Karte &sound, const Karte &gelesen, std::vector<std::string> &befunde)
{
    const std::size_t vorher = befunde.size();
    for (const auto &s : sound) {
        const auto it = gelesen.find(s.first);
        if (it == gelesen.end() || !(it->second.value == s.second.value))
            befunde.push_back(m.beschreibung() + ": " + s.first + " " +
                              (it == gelesen.end() ? std::string("missing") : als_text(it->second.value)));
    }
    for (const auto &g : gelesen)
        if (!sound.count(g.first))
            befunde.push_back(m.beschreibung() + ": " + g.first + " more than the sound file has");
    return befunde.size() > vorher;
}

// The failure message of a scan: how many damaged files were misread, and the first findings.
inline std::string zusammenfassung(const std::vector<std::string> &befunde, std::size_t falsch_gelesen,
                                   std::size_t alle)
{
    std::string text = std::to_string(falsch_gelesen) + " of " + std::to_string(alle) +
                       " damaged files misread, among them:";
    for (std::size_t i = 0; i < befunde.size() && i < 20; ++i)
        text += "\n  " + befunde[i];
    return text;
}

// Whether the mutant turned a number into another of the same form, which no text format can tell
// from a sound one: a minus sign or a point turned into a digit ("-20" as "720", "1.2" as "172"),
// or a digit between two digits of a number without a point turned into one ("184" as "1.4").
inline bool gleiche_zahlform(const std::string &sound, const Mutant &m)
{
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    const char was = sound[m.offset];
    if ((was == '-' || was == '.') && digit(m.ersatz))
        return true;
    if (m.ersatz != '.' || m.offset == 0 || m.offset + 1 >= sound.size() || !digit(sound[m.offset - 1]) ||
        !digit(sound[m.offset + 1]))
        return false;
    size_t a = m.offset, b = m.offset;
    while (a > 0 && (digit(sound[a - 1]) || sound[a - 1] == '.'))
        --a;
    while (b < sound.size() && (digit(sound[b]) || sound[b] == '.'))
        ++b;
    return sound.substr(a, b - a).find('.') == std::string::npos;
}

}  // namespace byte_mutation
