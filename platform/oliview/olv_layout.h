#pragma once
// Page layout of an output list on A4 and its one renderer on a QPainter, shared by the
// preview window, the printer and the PDF export. Lengths are centimetres, page coordinates
// from the top left corner of the paper, y downward.

#include <QColor>
#include <QImage>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/oliview/olv_reader.h"

class QPainter;
class QPrinter;

constexpr double OLV_PAGE_WIDTH = 21.0;
constexpr double OLV_PAGE_HEIGHT = 29.7;
constexpr double OLV_LEFT = 2.0;        // left edge of the text area
constexpr double OLV_TEXT_WIDTH = 17.0;
constexpr double OLV_TOP = 2.0;         // first line of content
constexpr double OLV_BOTTOM = 27.7;     // content ends here

// What one text may cost. Nobody reads a word of thousands of characters or a line of tens of
// thousands on paper, but drawing them costs time for every glyph: a word longer than
// OLV_MAX_WORD_CHARS characters is set up to that length, broken at the column's width, and a
// line of text stops after OLV_MAX_LINE_CHARS characters (a tab counts one). A text that is
// not broken into lines (a table line, a label of a drawing, the page header, a bookmark)
// and is longer than OLV_MAX_WORD_CHARS keeps its first OLV_CUT_KEEP_CHARS characters (the
// page header as many of them as fit its width with the mark), so that a table line's mark
// ends at the right edge of the text area. Every cut text ends in the mark Olv_Cut_Mark() and is
// named in the layout's warnings.
constexpr int OLV_MAX_WORD_CHARS = 2000;
constexpr int OLV_MAX_LINE_CHARS = 20000;
constexpr int OLV_CUT_KEEP_CHARS = 96;
// "…[gekürzt]"
QString Olv_Cut_Mark();

// A picture read when its page is painted: the bytes in their document, which it keeps, and the
// pixels it is held at.
struct OlvPictureSource {
    std::shared_ptr<const OlvDocument> document;
    const std::vector<unsigned char> *bytes = nullptr;
    QSize target;
};

struct OlvItem {
    enum Kind : unsigned char { Text, Line, Poly, Image, Clip, Unclip };
    Kind kind = Text;
    QPointF p1, p2;       // text: anchor and offset of the baseline start in the text's frame
    QPolygonF poly;
    QRectF rect;          // image target, clip rectangle
    QString text;
    bool mono = false, bold = false, underline = false;
    double em = 0.3;      // font size, cm
    double angle = 0;     // degrees, counter-clockwise
    QColor colour = Qt::black;
    double width = 0.02;  // pen width, cm
    QVector<qreal> dash;  // dash and gap lengths, cm
    int pattern = 1;      // polygons: fill pattern (0 opaque blank)
    QColor fill = Qt::black;
    QImage image;
    // Pictures: read when painted where image is null; a picture that is not drawn keeps its
    // place with the reason as its text.
    std::shared_ptr<const OlvPictureSource> picture;
};

struct OlvPage {
    std::vector<OlvItem> items;
    QString header;
};

struct OlvBookmark {
    int level = 0;
    QString title;
    int page = 0;
    double y = 0;
};

struct OlvLayout {
    std::vector<OlvPage> pages;
    std::vector<OlvBookmark> bookmarks;
    std::vector<std::string> warnings;  // the reader's and the layout's
    int unknown = 0;                    // unknown keywords and records
    // Pictures that are not drawn: how many, and the first of them by name with the reason.
    size_t pictures_not_drawn_count = 0;
    std::vector<std::string> pictures_not_drawn;
};

OlvLayout Olv_Layout(const OlvDocument &doc);

// The same layout with its pictures read once, to know which cannot be drawn: those read first
// are held for painting as far as OLV_PICTURE_CACHE_BYTES goes, the others let go and read again
// when their page is painted (Olv_Picture_Of); only the pictures painted last are held (at most
// OLV_PICTURE_CACHE_BYTES together, and always the last). The layout keeps the document. For
// the preview and printing, which hold every page of a list.
OlvLayout Olv_Layout_Pictures_When_Painted(std::shared_ptr<const OlvDocument> doc);

// Memory of the pictures read for painting that are held for the next paint.
constexpr size_t OLV_PICTURE_CACHE_BYTES = size_t(96) << 20;
// A picture item's pixels: its own, or read (through the pictures held for painting); null
// when it is not drawn.
QImage Olv_Picture_Of(const OlvItem &item);
// Holds a picture read for source with the pictures held for painting, where they have room
// for it without letting another go.
void Olv_Picture_Hold(const std::shared_ptr<const OlvPictureSource> &source, const QImage &image);

// Receives each page of a layout as soon as nothing later can change it, in page order.
using OlvPageSink = std::function<void(int page, const OlvPage &content)>;
// The same layout with every page handed to sink once it is finished and then let go: the
// layout returned holds the count of pages (without their items), the bookmarks and warnings.
// Memory stays that of the pages still open, however long the list; the pages are those
// Olv_Layout(doc) gives.
OlvLayout Olv_Layout(const OlvDocument &doc, const OlvPageSink &sink);
// The pages of that layout counted, with its bookmarks, without their items: no picture is read
// (whether a picture can be read changes no page), so its warnings and pictures not drawn are
// those of the pages' layout without the pictures' own.
OlvLayout Olv_Layout_Count(const OlvDocument &doc);

// Paints one page; the painter's origin is the paper's top left corner, dots_per_cm its scale.
void Olv_Paint_Page(QPainter &painter, const OlvLayout &layout, int page, double dots_per_cm);
// The same for a page handed over on its own: page counted from 0 of pages in all.
void Olv_Paint_Page(QPainter &painter, const OlvPage &content, int page, int pages, double dots_per_cm);

// Writes every page to a PDF file (text as text, A4, the bookmarks as the document outline),
// through a temporary file beside it: on a failure the old file stays and error (German) names
// the file and the reason.
bool Olv_Write_Pdf(const OlvLayout &layout, const QString &path, const QString &title,
                   QString *error);

// The same from the document: laid out and painted a page at a time, so that the memory is that
// of the document and the largest page, not of all pages. summary receives the layout's count
// of pages, its bookmarks, warnings and unknown entries.
bool Olv_Write_Pdf(const OlvDocument &doc, const QString &path, const QString &title, OlvLayout &summary,
                   QString *error);

// Prints every page (or the printer's page range) on the printer, each page whole on its sheet
// whatever the sheet's size and orientation: scaled down where the sheet's printable area is
// smaller than A4, keeping its aspect, centred. A printer that prints into a PDF file writes it
// as Olv_Write_Pdf does, with the outline of the pages printed: on a failure the old file
// stays. false with the reason in German in error when the print or the file failed.
bool Olv_Print(const OlvLayout &layout, QPrinter &printer, QString *error = nullptr);

// Box in page cm of a text item's line of ink: from its first to its last character that is not
// a blank, from the font's ascent above the baseline to its descent below (turned with the
// text). Empty for other items and for blank text. A block laid out after a move up is kept
// off the boxes of the text already on its page.
QRectF Olv_Text_Box(const OlvItem &it);

// Width in cm of a text in the sans-serif (or monospaced) font of em cm.
double Olv_Text_Width(const QString &text, bool mono, bool bold, double em);
