// Every reader of the exchange text reads back what our own text-mode writer wrote: the files of
// the environment's text mode end each line with CR LF, and a reader that takes only LF loses
// texts or refuses whole records. Each case writes through WKEOpenTextFile, checks that the file
// on disk really has CR LF line ends, and reads it back with the reader of the same layer.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "envui/wkeexport.h"
#include "envui/wkeparam.h"
#include "platform/wke_textfile.h"
#include "tests/envui/exchange_stream.h"

namespace {

// The file that write produced through the text mode, opened for reading in binary mode; its
// bytes on disk in disk.
template <class Writer>
FILE *Through_Text_Mode(Writer write, std::string *disk)
{
    char name[] = "/tmp/crlfXXXXXX";
    const int fd = ::mkstemp(name);
    if (fd < 0)
        return nullptr;
    ::close(fd);
    FILE *out = WKEOpenTextFile(name, "w");
    EXPECT_NE(out, nullptr);
    if (!out)
        return nullptr;
    EXPECT_EQ(write(out), 1);
    std::fclose(out);
    FILE *in = std::fopen(name, "rb");
    ::unlink(name);
    *disk = Stream_text(in);
    std::rewind(in);
    return in;
}

// Every LF of the file follows a CR, and there is at least one line end.
bool Only_CR_LF(const std::string &disk)
{
    size_t lines = 0;
    for (size_t i = 0; i < disk.size(); ++i)
        if (disk[i] == '\n') {
            if (i == 0 || disk[i - 1] != '\r')
                return false;
            ++lines;
        }
    return lines > 0;
}

}  // namespace

TEST(ExchangeCrLf, TextBlockAndHeaderComment)
{
    // A text of three chunks (100 bytes each) with line ends of its own, after an empty line as
    // the writers put one between records.
    std::string text;
    for (int i = 0; i < 25; ++i)
        text += "Zeile " + std::to_string(i) + "\n";
    std::string disk;
    FILE *f = Through_Text_Mode(
        [&](FILE *out) { return std::fputs("\n", out) >= 0 && Write_TXB_Block(out, text.c_str()); },
        &disk);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(Only_CR_LF(disk));
    char *read = Read_TXB_Block(f);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(std::string(read), text);
    Free_Text(read);
    std::fclose(f);

    // A header with a comment: the text block follows the header line.
    WKEParam_Header h;
    Clear_WKEParam_Header(&h);
    Set_WKEParam_Header(3, 7, 12, "Schnitt \x8E", &h);
    char *comment = static_cast<char *>(std::malloc(16));
    std::snprintf(comment, 16, "Erste\nZweite");
    Set_WKEParam_Comment(comment, &h);
    f = Through_Text_Mode(
        [&](FILE *out) { return Write_WKEParam_Header(out, &h) && std::fputs("weiter\n", out) >= 0; },
        &disk);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(Only_CR_LF(disk));
    WKEParam_Header r;
    Clear_WKEParam_Header(&r);
    ASSERT_EQ(Read_WKEParam_Header(f, &r), 1);
    EXPECT_EQ(r.type, 3);
    EXPECT_EQ(r.value, 7);
    EXPECT_EQ(r.ID, 12);
    EXPECT_STREQ(r.name, "Schnitt \x8E");
    ASSERT_NE(r.comment, nullptr);
    EXPECT_STREQ(r.comment, "Erste\nZweite");
    EXPECT_EQ(Stream_rest(f), "weiter\r\n");
    Free_WKEParam_Header(&r);
    Free_WKEParam_Header(&h);
    std::fclose(f);
}

TEST(ExchangeCrLf, ParameterBlock)
{
    WKEParam_Block b;
    Clear_WKEParam_Block(&b);
    ASSERT_EQ(Resize_WKEParam_Block(&b, 2, 2, 2), 1);
    b.ints[0] = -4;
    b.ints[1] = 9;
    b.doubles[0] = 0.25;
    b.doubles[1] = -1.5e7;
    const char *texts[2] = {"erste Zeile", ""};
    Scatter_WKEParam_Block(&b, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr, texts,
                           nullptr, 2, nullptr);
    std::string disk;
    FILE *f = Through_Text_Mode([&](FILE *out) { return Write_WKEParam_Block(out, &b); }, &disk);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(Only_CR_LF(disk));
    WKEParam_Block r;
    Clear_WKEParam_Block(&r);
    ASSERT_EQ(Read_WKEParam_Block(f, 0, 0, 0, &r, 1), 1);
    ASSERT_EQ(r.nInt, 2);
    ASSERT_EQ(r.nDouble, 2);
    ASSERT_EQ(r.nString, 2);
    EXPECT_EQ(r.ints[1], 9);
    EXPECT_EQ(r.doubles[1], -1.5e7);
    EXPECT_STREQ(Get_WKEParam_String(&r, 0), "erste Zeile");
    EXPECT_STREQ(Get_WKEParam_String(&r, 1), "");
    Free_WKEParam_Block(&r);
    Free_WKEParam_Block(&b);
    std::fclose(f);
}

// An object with a text and class data, the object header, a block tag and keyed records of
// seven and of fewer keys, one after the other in one file as the programs write them.
TEST(ExchangeCrLf, ObjectsTagsAndKeyedRecords)
{
    WKEExportParam_Obj *o = Create_WKEExportParam_Obj(3, 7, 12, "Schnitt", 1, nullptr);
    Resize_WKEParam_Block(&o->block, 1, 1, 0);
    o->block.ints[0] = 5;
    o->block.doubles[0] = 0.5;
    Set_WKEExportParam_Text(o, "Zeile1\nZeile2");
    DXP_Class_Values cv{};
    cv.ints[0] = 4;
    cv.doubles[7] = 2.5;
    cv.text = "k";
    ASSERT_EQ(Set_Class_Values(o, &cv), 1);
    WKEExportParam_Obj *header = Create_WKEExportObject_Header();
    ASSERT_NE(header, nullptr);
    DXP_Key_Record seven, two;
    Init_DXP_Key_Record(&seven);
    Init_DXP_Key_Record(&two);
    for (int i = 0; i < 7; ++i)
        seven.keys[i] = 10 + i;
    seven.keys[6] = 2;
    Resize_DXP_Key_Record(&seven, 1, 13, 0);
    seven.block.ints[0] = 102;
    for (int i = 0; i < 13; ++i)
        seven.block.doubles[i] = 200 + i;
    two.keys[0] = 1;
    two.keys[1] = 2;
    Resize_DXP_Key_Record(&two, 1, 0, 0);
    two.block.ints[0] = 77;

    std::string disk;
    FILE *f = Through_Text_Mode(
        [&](FILE *out) {
            return Write_DXP_Block_Tag(out, 1) && Write_WKEExportObject_Header(out, header) &&
                   Write_DXP_Block_Tag(out, 3) && Write_WKEExportParam_Obj(out, o) &&
                   Write_DXP_Key_Record(out, &seven) && Write_DXP_Key_Record(out, &two);
        },
        &disk);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(Only_CR_LF(disk));

    ASSERT_EQ(Find_DXP_Block_Tag(f, 1, 1), 1);
    WKEExportParam_Obj *h = Read_WKEExportObject_Header(f);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->header.type, 2);
    EXPECT_EQ(Get_WKEParam_Int(&h->block, 1), Get_WKEParam_Int(&header->block, 1));
    Free_WKEExportParam_Obj(h);

    ASSERT_EQ(Find_DXP_Block_Tag(f, 3, 0), 1);
    WKEExportParam_Obj *r = Read_WKEExportParam_Obj(f);
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->header.name, "Schnitt");
    EXPECT_EQ(Get_WKEParam_Int(&r->block, 0), 5);
    EXPECT_STREQ(Get_WKEExportParam_Text(r), "Zeile1\nZeile2");
    DXP_Class_Values v;
    ASSERT_EQ(Get_Class_Values(r, &v), 1);
    EXPECT_EQ(v.ints[0], 4);
    EXPECT_EQ(v.doubles[7], 2.5);
    EXPECT_STREQ(v.text, "k");
    Free_WKEExportParam_Obj(r);

    DXP_Result_Record *rec = New_DXP_Result_Record();
    const int kind2[7] = {-1, -1, -1, -1, -1, -1, 2};
    ASSERT_EQ(Read_DXP_Key_Record(f, kind2, &rec->record), 1);
    EXPECT_EQ(rec->record.keys[0], 10);
    EXPECT_EQ(Get_Result_First_Int(rec), 102);
    EXPECT_EQ(Get_Result_Kmod(rec), 212.0);
    ASSERT_EQ(Read_DXP_Key_Record(f, nullptr, &rec->record), 1);
    EXPECT_EQ(rec->record.keys[1], 2);
    EXPECT_EQ(rec->record.keys[2], -1);
    EXPECT_EQ(Get_DXP_Int(&rec->record, 0), 77);
    Delete_DXP_Result_Record(rec);

    Free_DXP_Key_Record(&seven);
    Free_DXP_Key_Record(&two);
    Free_WKEExportParam_Obj(header);
    Free_WKEExportParam_Obj(o);
    std::fclose(f);
}

// The keys line alone: CR LF ends it like LF; a CR inside the line is still refused.
TEST(ExchangeCrLf, KeysLineEnds)
{
    struct Case {
        const char *line;
        int result;
        int keys[7];
        const char *rest;
    } cases[] = {
        {"5|3\r\nx", 1, {5, 3, -1, -1, -1, -1, -1}, "x"},
        {"1|2|3|4|5|6|7\r\nx", 1, {1, 2, 3, 4, 5, 6, 7}, "x"},
        {"1|2|3|4|5|6|7|8\r\nx", 1, {1, 2, 3, 4, 5, 6, 7}, "x"},
        {"5|3\r", 1, {5, 3, -1, -1, -1, -1, -1}, ""},
        {"5\r|3\r\n", 0, {5, -1, -1, -1, -1, -1, -1}, nullptr},
    };
    for (const Case &c : cases) {
        FILE *f = Stream_with(c.line);
        int keys[7];
        EXPECT_EQ(Read_DXP_Keys(f, keys), c.result) << c.line;
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(keys[i], c.keys[i]) << c.line << " key " << i;
        if (c.rest) {
            EXPECT_EQ(Stream_rest(f), c.rest) << c.line;
        }
        std::fclose(f);
    }
}
