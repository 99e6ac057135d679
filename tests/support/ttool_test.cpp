/*
 * Exercises the text, stream, ring-string, code page, angle, bit, extreme-value and load helpers
 * declared in support/ttool.h, mostly through tables of inputs and hand-worked results. Reader
 * tests put bytes into a temporary file, call the helper, then compare the returned text, the
 * result code and the bytes still unread, so that the consumed length is pinned down as well. The
 * fixture resets the module around each test, which matters to the ring test because it counts
 * calls from a fresh start. Several helpers edit in place or hand out heap memory, so those tests
 * work on writable copies and free what they receive.
 */
#include "support/ttool.h"

#include <QTextCodec>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// A stream holding the given bytes, positioned at the start.
class Stream {
public:
    // The rewind is needed twice over: C requires a positioning call between writing and reading
    // one stream, and the reader has to start at the first byte.
    explicit Stream(const std::string &bytes)
    {
        f_ = std::tmpfile();
        std::fwrite(bytes.data(), 1, bytes.size(), f_);
        std::rewind(f_);
    }
    // Closing a tmpfile stream also deletes the file, so no test leaves anything on disk.
    ~Stream() { std::fclose(f_); }
    FILE *get() const { return f_; }
    // Drains the stream to its end, so it can be asked once, after the call under test. It is
    // const although it moves the file position. The int keeps byte 0xFF apart from EOF, which a
    // char could not.
    std::string rest() const
    {
        std::string s;
        int c;
        while ((c = std::fgetc(f_)) != EOF)
            s += static_cast<char>(c);
        return s;
    }

private:
    FILE *f_;
};

class TToolTest : public ::testing::Test {
protected:
    // Ring slots outlive a single call, so without a reset the slot a test gets would depend on
    // the tests run before it.
    void SetUp() override { TTool_Reset(); }
    void TearDown() override { TTool_Reset(); }
};

TEST_F(TToolTest, ReadQuotedText)
{
    // The result is the text length, or -1 for a refused text; rest is what the reader leaves
    // behind. A first non-blank byte that is no opening mark is consumed: "12" gives 0 and leaves
    // "2".
    struct Case {
        std::string input, text;
        int result;
        std::string rest;
    };
    const std::string long_text(120, 'x');
    const Case cases[] = {
        {" \xAEHolz C24\xAF 12", "Holz C24", 8, " 12"},
        {"\r\n\t\xAE\xAF", "", 0, ""},
        {"12", "", 0, "2"},
        // Longer than 99 bytes: refused, and read on to its end so that the next field is whole.
        {"\xAE" + long_text + "\xAF 12", "", -1, " 12"},
        {"\xAE" + long_text.substr(0, 99) + "\xAF", long_text.substr(0, 99), 99, ""},
        // Truncated files: what was read, no end-of-file byte in the text.
        {"\xAE" "abc", "abc", 3, ""},
        {"  \xAE", "", 0, ""},
        {"", "", 0, ""},
        {" \n ", "", 0, ""},
    };
    for (const Case &c : cases) {
        Stream s(c.input);
        char buffer[100];
        // The filler has no zero byte, so a reader that forgot to terminate the buffer, even for
        // an empty text, would show up in the comparison below.
        std::memset(buffer, 'Q', sizeof buffer);
        EXPECT_EQ(Read_Quoted_Text(s.get(), buffer), c.result) << c.input;
        EXPECT_EQ(std::string(buffer), c.text) << c.input;
        EXPECT_EQ(s.rest(), c.rest) << c.input;
    }
}

TEST_F(TToolTest, WriteAndReadQuotedAndDelimitedText)
{
    FILE *f = std::tmpfile();
    // The literal is split because a hex escape takes as many hex digits as follow: "\xE1e" would
    // be read as one oversized escape. The text has 7 bytes, the count expected on reading.
    EXPECT_EQ(Write_Quoted_Text(f, "Gr\x94\xE1" "e 1"), 0);
    // A null text is written as an empty quoted pair. Had nothing been written, the second quoted
    // read below would swallow the '[' and the delimited read after it would find no opening
    // character.
    EXPECT_EQ(Write_Quoted_Text(f, nullptr), 0);
    EXPECT_EQ(Write_Delimited_Text(f, "a b", '[', ']'), 0);
    std::rewind(f);
    char buffer[100];
    EXPECT_EQ(Read_Quoted_Text(f, buffer), 7);
    EXPECT_STREQ(buffer, "Gr\x94\xE1" "e 1");
    EXPECT_EQ(Read_Quoted_Text(f, buffer), 0);
    EXPECT_EQ(Read_Delimited_Text(f, buffer, 100, '[', ']'), 3);
    EXPECT_STREQ(buffer, "a b");
    std::fclose(f);
    EXPECT_EQ(Write_Quoted_Text(nullptr, "x"), 1);
    // A text holding the closing byte would end early on reading and empty the next field: it
    // is refused and nothing is written.
    FILE *g = std::tmpfile();
    EXPECT_EQ(Write_Quoted_Text(g, "a\xAF" "b"), 1);
    // Position 0 shows that not even the opening mark went out before the text was refused.
    EXPECT_EQ(std::ftell(g), 0L);
    std::fclose(g);
    EXPECT_EQ(Write_Delimited_Text(nullptr, "x", '(', ')'), 1);
}

TEST_F(TToolTest, ReadDelimitedText)
{
    // The size includes the terminator, so size 3 keeps two characters. Unlike the quoted reader,
    // this one shortens a long text instead of refusing it: "[abcdef]z" gives "ab" with result 2,
    // and "z" is next in the file.
    struct Case {
        std::string input;
        int size;
        std::string text;
        int result;
        std::string rest;
    };
    const Case cases[] = {
        {"  [abc] x", 100, "abc", 3, " x"},
        {"[abcdef]z", 3, "ab", 2, "z"},      // full: read on past the closing character
        {"[ab]z", 3, "ab", 2, "z"},
        {"[abc", 100, "abc", 3, ""},          // end of file before the closing character
        {"x[abc]", 100, "", 0, "[abc]"},
        {"   ", 100, "", 0, ""},
        {"[abc]", 1, "", 0, ""},
    };
    for (const Case &c : cases) {
        Stream s(c.input);
        // The block is exactly as long as the size passed in, so a write past it leaves the
        // allocation and a memory checker can catch it.
        std::vector<char> buffer(static_cast<size_t>(c.size), 'Q');
        EXPECT_EQ(Read_Delimited_Text(s.get(), buffer.data(), c.size, '[', ']'), c.result)
            << c.input;
        EXPECT_EQ(std::string(buffer.data()), c.text) << c.input;
        EXPECT_EQ(s.rest(), c.rest) << c.input;
    }
    Stream s("[a]");
    char buffer[4];
    // Unusable arguments give -1, which keeps them apart from the 0 of an empty or absent text.
    EXPECT_EQ(Read_Delimited_Text(s.get(), nullptr, 4, '[', ']'), -1);
    EXPECT_EQ(Read_Delimited_Text(s.get(), buffer, 0, '[', ']'), -1);
    EXPECT_EQ(Read_Delimited_Text(nullptr, buffer, 4, '[', ']'), -1);
}

TEST_F(TToolTest, FindTaggedLine)
{
    // A tag matches at the start of a line, whatever follows it, and the stream is left at the
    // beginning of the next line. The last argument 1 searches from the start of the file, 0 from
    // the current position.
    Stream s("first\n#EC5 data\nafter\nabc\n#EC5\nlast\n#EC\n");
    ASSERT_EQ(Find_Tagged_Line(s.get(), "#EC5", 1), 1);
    char line[40];
    Read_Line_Limited(s.get(), line, 40);
    EXPECT_STREQ(line, "after");
    // A line one character shorter than the tag arrives with its line end; the tagged line
    // right after it must still be found.
    ASSERT_EQ(Find_Tagged_Line(s.get(), "#EC5", 0), 1);
    Read_Line_Limited(s.get(), line, 40);
    EXPECT_STREQ(line, "last");
    // The remaining line "#EC" is only the beginning of the tag and must not match. The call after
    // it finds the tag again because it goes back to the start.
    EXPECT_EQ(Find_Tagged_Line(s.get(), "#EC5", 0), 0);
    EXPECT_EQ(Find_Tagged_Line(s.get(), "#EC5", 1), 1);
    EXPECT_EQ(Find_Tagged_Line(s.get(), "#EC9", 1), 0);
    EXPECT_EQ(Find_Tagged_Line(s.get(), "", 1), 0);
    EXPECT_EQ(Find_Tagged_Line(s.get(), nullptr, 1), 0);
    EXPECT_EQ(Find_Tagged_Line(nullptr, "#EC5", 1), 0);

    Stream crlf("x\r\n#NADS 3\r\nnext\r\n");
    ASSERT_EQ(Find_Tagged_Line(crlf.get(), "#NADS", 1), 1);
    Read_Line_Limited(crlf.get(), line, 40);
    EXPECT_STREQ(line, "next");
}

TEST_F(TToolTest, ReadLineLimited)
{
    // The result is the stored length plus one for the terminator: "world" gives 6 and an empty
    // line gives 1. With size 4, "hello" is cut to "hel" and its remainder is dropped, since the
    // next call already returns "world".
    Stream s("hello\nworld\r\n\nlong line here\nend");
    char buffer[8];
    EXPECT_EQ(Read_Line_Limited(s.get(), buffer, 4), 4);
    EXPECT_STREQ(buffer, "hel");
    EXPECT_EQ(Read_Line_Limited(s.get(), buffer, 8), 6);
    EXPECT_STREQ(buffer, "world");
    EXPECT_EQ(Read_Line_Limited(s.get(), buffer, 8), 1);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(Read_Line_Limited(s.get(), buffer, 8), 8);
    EXPECT_STREQ(buffer, "long li");
    EXPECT_EQ(Read_Line_Limited(s.get(), buffer, 8), 4);
    EXPECT_STREQ(buffer, "end");
    EXPECT_EQ(Read_Line_Limited(s.get(), buffer, 1), 1);
    EXPECT_EQ(Read_Line_Limited(s.get(), nullptr, 8), -1);
    EXPECT_EQ(Read_Line_Limited(s.get(), buffer, 0), -1);
    buffer[0] = 'x';
    // A null stream still clears the buffer and returns 1, the same as an empty line, so a caller
    // cannot tell the two apart by the result.
    EXPECT_EQ(Read_Line_Limited(nullptr, buffer, 8), 1);
    EXPECT_STREQ(buffer, "");
}

TEST_F(TToolTest, TrimAndCopy)
{
    // Flag 1 trims the front and flag 2 the end; the result is the remaining length. Here white
    // space includes tab and line end.
    struct TrimCase {
        const char *in;
        int flags;
        const char *out;
        int len;
    };
    const TrimCase trims[] = {
        {"  ab \t\n", 3, "ab", 2}, {"  ab  ", 1, "ab  ", 4}, {"  ab  ", 2, "  ab", 4},
        {" \t ", 3, "", 0},        {"", 3, "", 0},          {"ab", 0, "ab", 2},
    };
    for (const TrimCase &c : trims) {
        char buf[32];
        std::strcpy(buf, c.in);
        EXPECT_EQ(Trim_Text(buf, c.flags), c.len) << c.in;
        EXPECT_STREQ(buf, c.out) << c.in;
    }
    EXPECT_EQ(Trim_Text(nullptr, 3), 0);

    // Flags 1 and 2 trim as above, and 4 pads with blanks to size - 1. Leading blanks go before
    // the cut: "  abcdef" at size 4 gives "abc". Trailing ones go after it: "ab   x" at size 5 is
    // cut to "ab  " and then trimmed to "ab".
    struct CopyCase {
        const char *src;
        int size, flags;
        const char *out;
        int len;
    };
    const CopyCase copies[] = {
        {"  ab ", 6, 7, "ab   ", 5}, {"  ab ", 6, 0, "  ab ", 5}, {"abcdef", 4, 0, "abc", 3},
        {"  abcdef", 4, 1, "abc", 3}, {"ab   x", 5, 2, "ab", 2},  {nullptr, 4, 4, "   ", 3},
        {"abc", 1, 4, "", 0},
    };
    for (const CopyCase &c : copies) {
        // The four extra bytes hold filler, so that the byte just past the permitted size can be
        // checked without leaving the vector.
        std::vector<char> dst(static_cast<size_t>(c.size) + 4, 'Q');
        EXPECT_EQ(Copy_Text_Trimmed(c.src, dst.data(), c.size, c.flags), c.len);
        EXPECT_STREQ(dst.data(), c.out);
        EXPECT_EQ(dst[static_cast<size_t>(c.size)], 'Q');  // nothing beyond size bytes
    }
    char d[4];
    EXPECT_EQ(Copy_Text_Trimmed("x", d, 0, 0), 0);
    EXPECT_EQ(Copy_Text_Trimmed("x", nullptr, 4, 0), 0);

    struct BlankCase {
        const char *in, *out;
        int removed;
    };
    // Only blanks are removed here, so a trailing tab stays. The result is the number of
    // characters removed, not the remaining length.
    const BlankCase blanks[] = {{"ab  ", "ab", 2}, {"ab\t", "ab\t", 0}, {"   ", "", 3}, {"", "", 0},
                                {"a b", "a b", 0}};
    for (const BlankCase &c : blanks) {
        char buf[16];
        std::strcpy(buf, c.in);
        EXPECT_EQ(Trim_Trailing_Blanks(buf), c.removed);
        EXPECT_STREQ(buf, c.out);
    }
}

TEST_F(TToolTest, BlankCodingRoundTrip)
{
    char text[] = "Holz C24\n";
    // The result is the length of the whole text, 9, not the number of replaced characters, which
    // is 2.
    EXPECT_EQ(Code_Blanks(text), 9);
    EXPECT_STREQ(text, "Holz\xFE" "C24\xFD");
    EXPECT_EQ(Decode_Blanks(text), 9);
    EXPECT_STREQ(text, "Holz C24\n");

    // Every text free of the three code bytes survives the round trip, and its coded form is
    // one whitespace-free token as far as blank, line end and carriage return go.
    std::mt19937 rng(7);
    // Zero is left out because it would end the C string early and the remainder would never be
    // coded.
    std::uniform_int_distribution<int> byte(1, 255);
    for (int i = 0; i < 200; ++i) {
        std::string s;
        for (int k = 0; k < 40; ++k) {
            int b = byte(rng);
            // Decoding cannot tell a code byte that was in the text from one written by the
            // coding, so these are taken out of the input.
            if (b >= 0xFC && b <= 0xFE)
                b = ' ';
            // Puts white space at positions 0, 7, 14, 21, 28 and 35, whose remainders by 4 are 0,
            // 3, 2, 1, 0 and 3. Each text thus holds a carriage return, tab, blank and line end,
            // however the random bytes fall.
            if (k % 7 == 0)
                b = "\r\n \t"[k % 4];
            s += static_cast<char>(b);
        }
        std::string coded = s;
        Code_Blanks(&coded[0]);
        EXPECT_EQ(coded.find_first_of(" \n\r"), std::string::npos);
        EXPECT_EQ(coded.size(), s.size());
        Decode_Blanks(&coded[0]);
        EXPECT_EQ(coded, s);
    }
}

TEST_F(TToolTest, CollapseReplacePadFind)
{
    // A run of white space becomes one blank, also at the front, where it is not removed.
    char t[] = "  a \t\n b  c";
    Collapse_White(t);
    EXPECT_STREQ(t, " a b c");
    char *copy = Collapse_White_Copy("x\t\ty ");
    EXPECT_STREQ(copy, "x y ");
    std::free(copy);
    EXPECT_EQ(Collapse_White_Copy(nullptr), nullptr);

    char list[] = "a,b,,c";
    int count = -1;
    // With at least one replacement the result is a new heap string that the caller frees. With
    // none it is the input pointer itself, as the cases below show, so a caller must compare the
    // two before freeing.
    char *r = Replace_Char_by_Text(list, ",", ", und ", &count);
    EXPECT_EQ(count, 3);
    EXPECT_STREQ(r, "a, und b, und , und c");
    EXPECT_NE(r, list);
    std::free(r);
    char none[] = "abc";
    EXPECT_EQ(Replace_Char_by_Text(none, ";", "x", &count), none);
    EXPECT_EQ(count, 0);
    char empty[] = "";
    EXPECT_EQ(Replace_Char_by_Text(empty, ";", "x", &count), empty);
    EXPECT_EQ(Replace_Char_by_Text(nullptr, ";", "x", &count), nullptr);
    char shrink[] = "a-b";
    r = Replace_Char_by_Text(shrink, "-", "", &count);
    EXPECT_STREQ(r, "ab");
    std::free(r);

    // The array must hold the padded width plus the terminator. A text longer than the width is
    // cut to it.
    char pad[8] = "ab";
    Pad_Blanks(pad, 5);
    EXPECT_STREQ(pad, "ab   ");
    char cut[8] = "abcdef";
    Pad_Blanks(cut, 3);
    EXPECT_STREQ(cut, "abc");

    // Positions count from the start of the text, not from the offset. An offset beyond the end
    // starts again at 0 (10 in "abc" finds 0), while one equal to the length finds nothing (4 in
    // "abca").
    struct FindCase {
        unsigned offset;
        const char *text, *pattern;
        int pos;
    };
    const FindCase finds[] = {{10, "abc", "a", 0}, {1, "abca", "a", 3}, {0, "abca", "a", 0},
                              {3, "abca", "a", 3}, {4, "abca", "a", -1}, {0, "abc", "x", -1},
                              {1, "xxabab", "ab", 2}};
    for (const FindCase &c : finds)
        EXPECT_EQ(Find_Text_from(c.offset, c.text, c.pattern), c.pos) << c.text << c.offset;
}

TEST_F(TToolTest, CountAndSplitWords)
{
    EXPECT_EQ(Count_Words("  Holz \t C24\nGL24h "), 3);
    EXPECT_EQ(Count_Words(""), 0);
    EXPECT_EQ(Count_Words(" \t"), 0);
    EXPECT_EQ(Count_Words("x"), 1);
    int count = 0;
    char **words = nullptr;
    // The caller owns both the array and each word in it, so the words are freed first and the
    // array last.
    ASSERT_EQ(Split_Words("  Holz \t C24\nGL24h ", &count, &words), 1);
    ASSERT_EQ(count, 3);
    EXPECT_STREQ(words[0], "Holz");
    EXPECT_STREQ(words[1], "C24");
    EXPECT_STREQ(words[2], "GL24h");
    for (int i = 0; i < count; ++i)
        std::free(words[i]);
    std::free(words);
    EXPECT_EQ(Split_Words("   ", &count, &words), 0);
}

TEST_F(TToolTest, RingTextsLeftRightMid)
{
    // Left and right texts accept a count beyond the length and give the whole text. For Mid_Text
    // the position counts from 0; one that is negative or not below the length gives null, while
    // the last valid position gives an empty text.
    struct Case {
        char kind;  // L, R, M
        const char *text;
        int pos, n;
        const char *out;  // null: null result
    };
    const Case cases[] = {
        {'L', "abcdef", 0, 0, ""},     {'L', "abcdef", 0, 1, "a"},    {'L', "abcdef", 0, 5, "abcde"},
        {'L', "abcdef", 0, 6, "abcdef"}, {'L', "abcdef", 0, 10, "abcdef"}, {'L', "abcdef", 0, -2, ""},
        {'R', "abcdef", 0, 0, ""},     {'R', "abcdef", 0, 1, "f"},    {'R', "abcdef", 0, 5, "bcdef"},
        {'R', "abcdef", 0, 6, "abcdef"}, {'R', "abcdef", 0, 10, "abcdef"},
        // The last character is never part of a Mid_Text result.
        {'M', "abcdef", 2, 10, "cde"}, {'M', "abcdef", 0, 6, "abcde"}, {'M', "abcdef", 1, 2, "bc"},
        {'M', "abcdef", 4, 1, "e"},    {'M', "abcdef", 5, 1, ""},      {'M', "abc", 3, 1, nullptr},
        {'M', "abc", -1, 1, nullptr},  {'M', "", 0, 1, nullptr},
    };
    for (const Case &c : cases) {
        const char *r = c.kind == 'L'   ? Left_Text(c.text, c.n)
                        : c.kind == 'R' ? Right_Text(c.text, c.n)
                                        : Mid_Text(c.text, c.pos, c.n);
        if (!c.out)
            EXPECT_EQ(r, nullptr) << c.kind << c.text << c.pos << c.n;
        else
            EXPECT_STREQ(r, c.out) << c.kind << c.text << c.pos << c.n;
    }
}

TEST_F(TToolTest, RingResultsStayValidForEightCalls)
{
    std::vector<char *> results;
    const char *texts[] = {"aaaa", "bb", "ccc", "dddd", "eeeee", "ffffff", "ggggggg", "hhhhhhhh"};
    // The count of 100 exceeds each length, so whole texts are copied and the eight results fill
    // the eight slots.
    for (const char *t : texts)
        results.push_back(Left_Text(t, 100));
    for (size_t i = 0; i < 8; ++i)
        EXPECT_STREQ(results[i], texts[i]);
    // The ninth call takes the first slot again; its string is long enough to be reused.
    char *ninth = Right_Text("z", 1);
    // The first slot held "aaaa", so "z" fits without a new allocation. The pointer kept in
    // results[0] now reads "z": a ring result lasts only until its slot comes round again.
    EXPECT_EQ(ninth, results[0]);
    EXPECT_STREQ(results[1], "bb");
    // Only a slot allocated by its last use is freed, and only once.
    Free_Ring_Text(ninth);  // reused slot: ignored
    EXPECT_STREQ(ninth, "z");
    Free_Ring_Text(results[1]);  // allocated slot: freed
    Free_Ring_Text(results[1]);  // no longer a ring string: ignored
    // An array on the stack must be recognised as foreign, because passing it to free would be
    // undefined behaviour.
    char local[] = "x";
    Free_Ring_Text(local);
    // Taking a new text after the release has to give valid memory, not the string just freed.
    EXPECT_STREQ(Left_Text("after free", 5), "after");
}

TEST_F(TToolTest, SignsAndFormatStatic)
{
    // The sign reports the actual relation, so Sign_LE(3, 2) is ">". The two functions differ just
    // in the byte they return for equal values.
    EXPECT_STREQ(Sign_LE(2, 2), "\xF3");
    EXPECT_STREQ(Sign_LE(1, 2), "<");
    EXPECT_STREQ(Sign_LE(3, 2), ">");
    EXPECT_STREQ(Sign_GE(1, 2), "<");
    EXPECT_STREQ(Sign_GE(2, 2), "\xF2");
    EXPECT_STREQ(Sign_GE(3, 2), ">");
    EXPECT_STREQ(Format_Static("%d mm", 12), "12 mm");
    // 99 characters are the longest text returned. The next line makes 100, and the outcome is an
    // empty text, not a shortened one.
    const std::string s99(99, 'a');
    EXPECT_STREQ(Format_Static("%s", s99.c_str()), s99.c_str());
    EXPECT_STREQ(Format_Static("%s!", s99.c_str()), "");
}

TEST_F(TToolTest, CleanOliTextStripsMarkup)
{
    struct Case {
        std::string in, out;
    };
    // The byte 0xCE removes itself and the next character, or a whole block if that character is
    // an opening brace. In the first case 0xCE takes "b" along, "c" stays, "{x}" goes as a block
    // and "d" stays, which leaves "acd".
    const Case cases[] = {
        {"a\xCE" "bc\xCE{x}d", "acd"},
        {"\xCE{bold text}plain", "plain"},
        {"a\xCE{unclosed\nrest", "a\nrest"},  // a line end ends the block and is kept
        {"a\xCE{never closed", "a"},
        {"ab\xCE", "ab"},                     // a trailing markup byte goes alone
        {"\xCE", ""},
        {"\xCE\xCE" "x", "x"},
        {"no markup", "no markup"},
    };
    for (const Case &c : cases) {
        std::vector<char> buf(c.in.begin(), c.in.end());
        buf.push_back('\0');
        buf.push_back('Z');  // a byte after the terminator that must not be read into the text
        Clean_OLI_Text(buf.data(), 1, 0);
        EXPECT_EQ(std::string(buf.data()), c.out);
    }
    Clean_OLI_Text(nullptr, 1, 1);
}

// Bytes where the table keeps its own choice: below 0x80 every byte stays (Qt's IBM 850 codec
// follows IBM's rotation of the controls 0x1A, 0x1C and 0x7F, which the library does not) except
// the three signs of the character generator; the no-break space becomes a plain blank.
const struct {
    unsigned char in, out;
} kOwnBytes[] = {{0x0F, 0xA4}, {0x14, 0xB6}, {0x15, 0xA7}, {0xFF, 0x20}};

// Characters that code page 1252 lacks: box drawing, blocks, the dotless i, the double low line
// and the black square, each replaced by a near sign.
const struct {
    unsigned char in, out;
} kSubstitutes[] = {
    {0xB0, 0x5F}, {0xB1, 0x5F}, {0xB2, 0x5F}, {0xB3, 0xA6}, {0xB4, 0xA6}, {0xB9, 0xA6},
    {0xBA, 0xA6}, {0xBB, 0x2B}, {0xBC, 0x2B}, {0xBF, 0x2B}, {0xC0, 0x2B}, {0xC1, 0x2D},
    {0xC2, 0x2D}, {0xC3, 0x2B}, {0xC4, 0x2D}, {0xC5, 0x2B}, {0xC8, 0x2B}, {0xC9, 0x2B},
    {0xCA, 0x2D}, {0xCB, 0x2D}, {0xCC, 0xA6}, {0xCD, 0x2D}, {0xCE, 0x2B}, {0xD5, 0x69},
    {0xD9, 0x2B}, {0xDA, 0x2B}, {0xDB, 0x5F}, {0xDC, 0x5F}, {0xDF, 0xB7}, {0xF2, 0x5F},
    {0xFE, 0x5F},
};

// Stripping is switched off, since 0xCE would otherwise be taken as markup and never reach the
// conversion table. The byte must not be 0, which would make the text empty.
unsigned char convert_byte(unsigned char b)
{
    char buf[2] = {static_cast<char>(b), '\0'};
    Clean_OLI_Text(buf, 0, 1);
    return static_cast<unsigned char>(buf[0]);
}

// Qt's code page 850 and Windows-1252 codecs are the independent reference for every byte whose
// character exists in both.
TEST_F(TToolTest, CleanOliTextConvertsCodePage850ToWindows1252)
{
    QTextCodec *cp850 = QTextCodec::codecForName("IBM 850");
    QTextCodec *cp1252 = QTextCodec::codecForName("Windows-1252");
    // codecForName returns null for a codec that is not available, and the loop dereferences both
    // pointers, so the test has to stop here.
    ASSERT_NE(cp850, nullptr);
    ASSERT_NE(cp1252, nullptr);
    int checked = 0;
    for (int b = 1; b < 256; ++b) {
        const unsigned char byte = static_cast<unsigned char>(b);
        unsigned char expected = 0;
        bool own = false;
        for (const auto &o : kOwnBytes)
            if (o.in == byte)
                expected = o.out, own = true;
        for (const auto &o : kSubstitutes)
            if (o.in == byte)
                expected = o.out, own = true;
        const char in = static_cast<char>(byte);
        const QString u = cp850->toUnicode(&in, 1);
        ASSERT_EQ(u.size(), 1);
        // Three kinds of byte: low bytes outside the tables stay as they are, listed bytes take
        // their table value, and the remaining high bytes get their expected value from the two
        // codecs.
        if (byte < 0x80 && !own) {
            expected = byte;
        } else if (own) {
            // A substitute is only allowed where code page 1252 really lacks the character.
            if (byte >= 0x80 && byte != 0xFF) {
                EXPECT_FALSE(cp1252->canEncode(u[0])) << std::hex << b;
            }
        } else {
            ASSERT_TRUE(cp1252->canEncode(u[0])) << std::hex << b;
            const QByteArray enc = cp1252->fromUnicode(u);
            ASSERT_EQ(enc.size(), 1);
            expected = static_cast<unsigned char>(enc[0]);
            ++checked;
        }
        EXPECT_EQ(convert_byte(byte), expected) << std::hex << b;
    }
    // Of the 128 high bytes, the no-break space and the 31 substitutes are not compared with the
    // codecs, which leaves 96. A change in the number of substitutes has to be carried over here.
    EXPECT_EQ(checked, 128 - 1 - 31);

    // The whole text is converted, markup removed first.
    char text[] = "Gr\x94\xE1" "e \xCE{b}\xF8" "C";
    // If the conversion came first, 0xCE would turn into 0x2B and the block "{b}" would no longer
    // be recognised.
    Clean_OLI_Text(text, 1, 1);
    EXPECT_STREQ(text, "Gr\xF6\xDF" "e \xB0" "C");
}

TEST_F(TToolTest, AnglesAndBits)
{
    struct AngleCase {
        double in, deg360, deg180;
    };
    // The ranges are half open, 0 to below 360 and -180 to below 180, so 180 becomes -180 in the
    // second. For -1e-20, adding 360 rounds to exactly 360 in double arithmetic, yet the result
    // has to be 0.
    const AngleCase angles[] = {
        {180, 180, -180}, {-30, 330, -30}, {0, 0, 0},       {360, 0, 0},  {-180, 180, -180},
        {725, 5, 5},      {-725, 355, -5}, {179.5, 179.5, 179.5}, {540, 180, -180}, {-1e-20, 0, 0},
    };
    for (const AngleCase &c : angles) {
        EXPECT_DOUBLE_EQ(Angle_0_360(c.in), c.deg360) << c.in;
        EXPECT_DOUBLE_EQ(Angle_180(c.in), c.deg180) << c.in;
        EXPECT_GE(Angle_0_360(c.in), 0.0);
        EXPECT_LT(Angle_0_360(c.in), 360.0);
    }

    int mask = 0;
    EXPECT_EQ(Set_Bit(&mask, 3), 1);
    EXPECT_EQ(mask, 8);
    EXPECT_EQ(Bit_is_Set(mask, 3), 1);
    EXPECT_EQ(Bit_is_Set(mask, 35), 1);  // n mod 32
    EXPECT_EQ(Bit_is_Set(mask, 2), 0);
    Set_Bit(&mask, 31);
    EXPECT_EQ(Bit_is_Set(mask, 31), 1);
    EXPECT_EQ(Clear_Bit(&mask, 3), 1);
    EXPECT_EQ(Bit_is_Set(mask, 3), 0);
    // Bit 31 is still set from above, so setting bit 0 gives 0x80000001. Assign_Bit returns the
    // new mask, whereas Set_Bit and Clear_Bit returned 1. Bit 63 counts as 31, and clearing it
    // leaves 1.
    EXPECT_EQ(Assign_Bit(1, &mask, 0), static_cast<int>(0x80000001u));
    EXPECT_EQ(Assign_Bit(0, &mask, 63), 1);
}

TEST_F(TToolTest, ExtremesWithIndices)
{
    // The smallest and the largest value both occur twice, so the expected indices 1 and 2 show
    // that the first occurrence wins.
    const double v[] = {4, -2, 9, -2, 9};
    int imin = -7, imax = -7;
    Index_of_Min_Max(5, v, &imin, &imax);
    EXPECT_EQ(imin, 1);
    EXPECT_EQ(imax, 2);
    // The value -7 cannot be an index, so finding it afterwards proves that an empty array leaves
    // the variable untouched.
    imin = imax = -7;
    Index_of_Min_Max(0, v, &imin, &imax);
    EXPECT_EQ(imin, -7);
    const double huge[] = {1e250};
    Index_of_Min_Max(1, huge, &imin, &imax);
    EXPECT_EQ(imin, -7);  // 1e250 does not beat the start value 1e200
    EXPECT_EQ(imax, 0);
    Index_of_Min_Max(5, v, nullptr, &imax);

    int index = -1;
    EXPECT_EQ(Min_with_Index(v, 5, &index), -2);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(Max_with_Index(v, 5, &index), 9);
    EXPECT_EQ(index, 2);
    // Unlike Index_of_Min_Max, an empty array sets the index here, to 0, and the start value 1e31
    // is returned.
    EXPECT_EQ(Min_with_Index(v, 0, &index), 1e31);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(Max_with_Index(v, 0, &index), -1e31);

    double a = 1, b = 2;
    Swap_Doubles(&a, &b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}

// Closed form of a trapezoidal load: resultant F = (q1 + q2) L / 2 acting at
// e = L (q1 + 2 q2) / (3 (q1 + q2)) from the q1 end.
TEST_F(TToolTest, ResultantToTrapezoidInvertsTheResultant)
{
    double q1 = -1, q2 = -1;
    // A resultant at mid-length means a uniform load: (2 + 2) * 6 / 2 = 12. The returned pointer
    // is the first argument.
    EXPECT_EQ(Resultant_to_Trapezoid(&q1, &q2, 12.0, 3.0, 6.0), &q1);
    EXPECT_DOUBLE_EQ(q1, 2.0);
    EXPECT_DOUBLE_EQ(q2, 2.0);
    // At two thirds of the length the load is a triangle: (0 + 4) * 6 / 2 = 12, acting at 6 * 8 /
    // 12 = 4.
    Resultant_to_Trapezoid(&q1, &q2, 12.0, 4.0, 6.0);
    EXPECT_NEAR(q1, 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(q2, 4.0);
    // Each row is F, e, L. With e below L / 3 the far end changes sign: 10, 1.2, 5 gives q1 = 5.12
    // and q2 = -1.12.
    const double cases[][3] = {{10, 1.2, 5}, {3.5, 0.9, 2}, {-8, 2.5, 4}, {1, 0.1, 0.6}};
    for (const auto &c : cases) {
        Resultant_to_Trapezoid(&q1, &q2, c[0], c[1], c[2]);
        const double L = c[2];
        EXPECT_NEAR((q1 + q2) * L / 2, c[0], 1e-12);
        EXPECT_NEAR(L * (q1 + 2 * q2) / (3 * (q1 + q2)), c[1], 1e-12);
    }
    // A length this close to zero gives zero loads, although the resultant is 5.
    Resultant_to_Trapezoid(&q1, &q2, 5.0, 1.0, 5e-6);
    EXPECT_EQ(q1, 0.0);
    EXPECT_EQ(q2, 0.0);
}

}  // namespace
