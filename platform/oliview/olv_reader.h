#pragma once
// Reader of output lists: the file's blocks and layout keywords in the order written.
// A damaged file gives what could be read and a list of warnings; nothing is fatal.

#include <string>
#include <vector>

struct OlvCaption {
    int style = 7;  // 5 large, 7 normal, 3 small
    std::string text;
};

struct OlvParaGroup {
    int style = 4;
    double space_before = 0;   // cm
    double left = 0, right = 0;
    std::vector<double> tabs;  // cm from the left edge of the paragraph
    std::vector<std::string> lines;
    double space_after = 0;    // spacing of the separator record
};

struct OlvRecord {
    int code = 0;
    std::vector<double> v;  // the numbers after the code
    std::string text;       // the quoted text, the rest of a record 27/38 line, a record 34 symbol name
    std::vector<unsigned char> bytes;  // embedded picture bytes of record 75
    int line = 0;                      // line of the record in the list
};

struct OlvGraphic {
    std::vector<OlvCaption> captions;  // slots 1..3 (above the drawing), then slots 4..6 (below)
    size_t upper_captions = 0;
    // Drawing window, the four numbers in the order written. In the window forms cm on paper:
    // x1 at the left edge of the drawing, x2 at its right edge, y1 at its bottom, y2 at its top
    // (either axis may run backward).
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    // The sized form: a picture size value before the window, which then is the extent of the
    // drawing in its own units (the section import writes mm, y upward) in the order right
    // (x1), left (x2), top (y1), bottom (y2), mapped onto a paper box of paper_w x paper_h cm
    // (0 x 0 when the size value or the extent cannot be drawn).
    bool sized = false;
    double size_value = 0;
    double paper_w = 0, paper_h = 0;
    std::vector<OlvRecord> records;
};

struct OlvTable {
    std::vector<OlvCaption> captions;
    int header_lines = 0;
    bool units = false;
    bool plain = false;               // a plain text block (no column count)
    std::vector<double> tab_stops;    // character positions
    std::vector<std::string> lines;   // header and body lines without their leading blank
};

enum class OlvKind {
    Para, Table, Graphic, NewPage, Contents, SetFlags, SetYPos, SetMargins, SetLayout, Reserve,
    StoreY, RestoreY, Bookmark, Conversion, PushMargins, PopMargins, ResetMaxMargin
};

struct OlvBlock {
    OlvKind kind = OlvKind::NewPage;
    int line = 0;                 // line of the keyword, from 1
    int mode = 0;                 // flags, modes, slots, codes, options
    double a = 0, b = 0;          // Y values, margins, reserved cm
    std::string text;             // bookmark text, contents line
    std::vector<OlvParaGroup> para;
    OlvTable table;
    OlvGraphic graphic;
};

struct OlvDocument {
    std::vector<OlvBlock> blocks;
    std::vector<std::string> warnings;
    int unknown = 0;  // unknown keywords and records
};

OlvDocument Olv_Read(const std::string &bytes);
// false with a warning when the file cannot be read.
bool Olv_Read_File(const char *path, OlvDocument &doc);

// Warnings are 8-bit texts (code page 850), as every text of the system.

// Largest counts and depths the reader accepts from a file.
constexpr int OLV_MAX_CAPTIONS = 200;
constexpr int OLV_MAX_TABS = 256;
constexpr int OLV_MAX_POINTS = 10000000;  // corners of one polygon; more are cut with a warning
constexpr double OLV_MAX_COORD = 1e5;  // cm; larger values are not drawn
// Size factor of the sized graphics form. 1710 is the section import's default graphic size
// factor: it writes its picture size value as factor * width * height of the paper box in cm.
// The factor is not in the file, so a list written with another factor set shows its drawing
// scaled by sqrt(factor / 1710).
constexpr double OLV_GRAPHIC_SIZE_FACTOR = 1710;
