#include "platform/oliview/olv_layout.h"

#include <QFont>
#include <QGuiApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/oliview/olv_picture.h"
#include "platform/oliview/olv_text.h"

namespace {

// An integer field of the file; values beyond the int range (or NaN) are held at harmless ends.
int file_int(double x)
{
    if (std::isnan(x))
        return 0;
    return int(std::clamp(x, -1e9, 1e9));
}


// Characters per line of the text width in the paragraph styles 0..10; the font size of a
// style follows from it (an average sans-serif character is about 0.55 em wide).
constexpr int kCharsPerLine[11] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};
constexpr double kMonoAdvance = 0.6021;                      // advance of DejaVu Sans Mono, em
constexpr double kTableChar = OLV_TEXT_WIDTH / 106.0;        // one table character, cm
constexpr double kTableEm = kTableChar / kMonoAdvance;
constexpr double kLine = 0.38;
// Gaps after blocks, matched to the moves the writers make after them: -0.6011 after an
// old-form text block, -0.85 and -0.9 after a one-line caption block, -0.4 after a table.
constexpr double kGraphicGap = 0.6;
constexpr double kPlainTextGap = 0.6;
constexpr double kCaptionGap = 0.9;
constexpr double kTableGap = 0.4;
constexpr int kMaxGroupDepth = 1000;
// Position modes of the section import, which sets its tables beside its drawing: the top of
// the next block (the drawing with its captions) is remembered, the position returns to it,
// and moves down from there by the value in cm.
constexpr int kYAnchorNext = 768;
constexpr int kYToAnchor = 1024;
constexpr int kYDownFromAnchor = 256;
// Flags around a text that its writer has broken into lines itself (the user comment, wrapped
// at the width of its screen editor): the lines are set as written, never broken again.
constexpr int kFlagLinesAsWritten = 0x1000000;
constexpr int kFlagEndLinesAsWritten = 0x2000000;
// A line as written may be set in a font down to this share of its style's size to fit its
// column; a line wider still is broken.
constexpr double kMinLineScale = 0.6;
// Node symbol of the section import: a circle of this diameter in cm, blank inside.
constexpr double kNodeSymbol = 0.12;
constexpr int kMaxMarginStack = 100;
// Font size of the page header, cm, as the renderer draws it.
constexpr double kHeaderEm = 0.3;
// Lines and bars drawn in one table line: far more than a table rule or a bar chart needs.
constexpr size_t kMaxCellMarks = 100;
// Text boxes compared when a block after a move up is kept off the page's text: more than any
// real list puts on one page.
constexpr double kMaxOverlapPairs = 4e6;
// Narrowest rest of a line in which a wrapped cell of a tab line goes on (cm).
constexpr double kMinCellWidth = 2.0;

struct StyleFont {
    double em;
    bool bold;
    double line;
};

StyleFont style_font(int style)
{
    int s = style >= 0 && style <= 10 ? style : 7;
    double em = OLV_TEXT_WIDTH / (kCharsPerLine[s] * 0.56);
    bool bold = s == 4 || s == 5;
    double line = std::max(0.286, em * 1.3);
    return {em, bold, line};
}

const QFontMetricsF &metrics(bool mono, bool bold)
{
    // Measured at an em of 1000 pixels and scaled: independent of any screen resolution.
    static QFontMetricsF *cache[4] = {nullptr, nullptr, nullptr, nullptr};
    int k = (mono ? 2 : 0) + (bold ? 1 : 0);
    if (!cache[k]) {
        QFont f(mono ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("DejaVu Sans"));
        f.setPixelSize(1000);
        f.setBold(bold);
        f.setKerning(false);
        cache[k] = new QFontMetricsF(f);
    }
    return *cache[k];
}

bool finite_point(double x, double y)
{
    return std::isfinite(x) && std::isfinite(y) && std::fabs(x) < OLV_MAX_COORD &&
           std::fabs(y) < OLV_MAX_COORD;
}

class Layouter {
public:
    Layouter(OlvLayout &out, const OlvPageSink *sink, bool pictures = true,
             std::shared_ptr<const OlvDocument> read_when_painted = nullptr)
        : out_(out), pictures_(pictures), read_when_painted_(std::move(read_when_painted)), sink_(sink)
    {
        new_page();
    }

    void run(const OlvDocument &doc)
    {
        out_.warnings = doc.warnings;
        out_.unknown = doc.unknown;
        const std::vector<OlvBlock> &blocks = doc.blocks;
        find_last_returns(blocks);
        // A heading waiting to see where the first lines of its block land, and the blocks
        // laid out again after it was moved (no second move there).
        std::unique_ptr<Keep> keep;
        size_t replayed_until = 0, break_before = blocks.size();
        size_t bookmarks_after_content = 0;
        for (size_t i = 0; i < blocks.size(); ++i) {
            const OlvBlock &b = blocks[i];
            block_index_ = i;
            forget_pictures_before(i);
            if (!keep)
                keep_pin_ = -1;
            if (i == break_before) {
                break_before = blocks.size();
                heading_to_next_page(bookmarks_after_content);
            }
            const bool content = b.kind == OlvKind::Para || b.kind == OlvKind::Table ||
                                 b.kind == OlvKind::Graphic;
            if (!content) {
                if (b.kind == OlvKind::NewPage)
                    keep.reset();
                block(b);
                continue;
            }
            if (is_heading(b)) {
                if (keep || i < replayed_until) {
                    block(b);
                } else {
                    keep.reset(new Keep{i, save(), 0, 0});
                    keep->bookmarks_after_content = bookmarks_after_content;
                    keep_pin_ = keep->state.page;
                    block(b);
                    if (!heading_can_move(*keep))
                        keep.reset();
                }
            } else if (keep) {
                const size_t on_heading_page = count_of(keep->page);
                block(b);
                if (first_lines_left_behind(*keep, on_heading_page)) {
                    // Back to the heading: it starts the next page, and the blocks after it
                    // follow it there.
                    restore(keep->state);
                    replayed_until = i + 1;
                    break_before = keep->block;
                    bookmarks_after_content = keep->bookmarks_after_content;
                    i = keep->block - 1;
                    keep.reset();
                    continue;
                }
                keep.reset();
            } else {
                block(b);
            }
            bookmarks_after_content = out_.bookmarks.size();
        }
        // A trailing empty page left by a last page break is dropped.
        if (out_.pages.size() > 1 && count_of(out_.pages.size() - 1) == 0)
            drop_pages_from(out_.pages.size() - 1);
        flush_pages_before(out_.pages.size());
    }

private:
    OlvLayout &out_;
    // Whether pictures are read (not when only the pages are counted).
    bool pictures_ = true;
    // The document whose pictures are read again when painted (none: they are held).
    std::shared_ptr<const OlvDocument> read_when_painted_;
    // Where finished pages go (none: every page stays in out_), and how many went there.
    const OlvPageSink *sink_ = nullptr;
    size_t flushed_ = 0;
    // Pages the layout may still come back to: the page of the heading that may move (-1: none)
    // and those of the blocks being laid out that may be laid out again.
    int keep_pin_ = -1;
    std::vector<int> pins_;
    // The block being laid out, and the last blocks that go back to a stored position (per
    // slot) and to the anchor: after them a stored position or the anchor holds no page open.
    size_t block_index_ = 0;
    size_t last_restore_[10] = {};
    size_t last_to_anchor_ = 0;
    bool any_restore_[10] = {};
    bool any_to_anchor_ = false;

    void find_last_returns(const std::vector<OlvBlock> &blocks)
    {
        for (size_t i = 0; i < blocks.size(); ++i) {
            const OlvBlock &b = blocks[i];
            if (b.kind == OlvKind::RestoreY && b.mode >= 0 && b.mode < 10) {
                last_restore_[b.mode] = i;
                any_restore_[b.mode] = true;
            } else if (b.kind == OlvKind::SetYPos && b.mode == kYToAnchor) {
                last_to_anchor_ = i;
                any_to_anchor_ = true;
            }
        }
    }
    struct Pin {
        std::vector<int> &pins;
        Pin(std::vector<int> &p, int page) : pins(p) { pins.push_back(page); }
        ~Pin() { pins.pop_back(); }
        Pin(const Pin &) = delete;
        Pin &operator=(const Pin &) = delete;
    };
    int page_ = -1;
    double y_ = OLV_TOP;
    double max_y_ = OLV_TOP;
    double margin_l_ = 0, margin_r_ = 0;
    std::vector<std::pair<double, double>> margin_stack_;
    struct Slot {
        bool set = false;
        int page = 0;
        double y = 0;
    } slots_[10];
    QString header_;
    int bookmark_level_ = 0;
    // Bookmarks before this one have seen the first item laid out after them; the later ones go
    // with the next item laid out, wherever it lands.
    size_t bookmarks_placed_ = 0;
    // Set by a move up (a negative relative move, a restored position) and taken by the next
    // block of content: that block may land on text already on its page.
    bool moved_up_ = false;
    // Blocks set beside a drawing: the top of the next block of content is remembered as their
    // anchor, and the blocks beside it start there.
    bool anchor_pending_ = false;
    Slot anchor_;
    // Between the flags that open and close a text that its writer has already broken into
    // lines (the user comment), every line stays one line.
    bool keep_lines_ = false;
    // Line of the keyword of the block being laid out, for the warnings.
    int block_line_ = 0;

    // Everything a block can change, to lay it out again from an earlier block.
    struct State {
        int page;
        double y, max_y, margin_l, margin_r;
        std::vector<std::pair<double, double>> margin_stack;
        std::vector<Slot> stored;
        QString header;
        int bookmark_level;
        bool moved_up, anchor_pending, keep_lines;
        Slot anchor;
        std::vector<size_t> items;  // item count of every page
        std::vector<QString> headers;
        size_t bookmarks, warnings, bookmarks_placed, not_drawn;
    };
    // A heading that moves to the next page when the first lines of its block do not stand
    // below it on its page.
    struct Keep {
        size_t block;          // the heading's block
        State state;           // before it
        size_t page;           // the page it stands on
        size_t bookmarks_after_content;  // bookmarks set after the content before it
    };

    State save() const
    {
        State st{page_, y_, max_y_, margin_l_, margin_r_, margin_stack_,
                 std::vector<Slot>(std::begin(slots_), std::end(slots_)), header_, bookmark_level_,
                 moved_up_, anchor_pending_, keep_lines_, anchor_, {}, {}, out_.bookmarks.size(),
                 out_.warnings.size(), bookmarks_placed_, out_.pictures_not_drawn_count};
        for (size_t p = 0; p < out_.pages.size(); ++p) {
            st.items.push_back(count_of(p));
            st.headers.push_back(out_.pages[p].header);
        }
        return st;
    }

    void restore(const State &st)
    {
        drop_pages_from(st.items.size());
        out_.pages.resize(st.items.size());
        for (size_t p = 0; p < st.items.size(); ++p) {
            if (count_of(p) > st.items[p]) {
                std::vector<OlvItem> &items = items_of(p);
                items.erase(items.begin() + long(std::min(st.items[p], items.size())), items.end());
            }
            out_.pages[p].header = st.headers[p];
        }
        out_.bookmarks.resize(std::min(out_.bookmarks.size(), st.bookmarks));
        out_.warnings.resize(std::min(out_.warnings.size(), st.warnings));
        bookmarks_placed_ = std::min(st.bookmarks_placed, out_.bookmarks.size());
        forget_not_drawn(st.not_drawn);
        page_ = st.page;
        y_ = st.y;
        max_y_ = st.max_y;
        margin_l_ = st.margin_l;
        margin_r_ = st.margin_r;
        margin_stack_ = st.margin_stack;
        std::copy(st.stored.begin(), st.stored.end(), std::begin(slots_));
        header_ = st.header;
        bookmark_level_ = st.bookmark_level;
        moved_up_ = st.moved_up;
        anchor_pending_ = st.anchor_pending;
        keep_lines_ = st.keep_lines;
        anchor_ = st.anchor;
    }

    // A heading: a short paragraph block that opens with the heading emphasis or the mark of a
    // numbered heading.
    static bool is_heading(const OlvBlock &b)
    {
        if (b.kind != OlvKind::Para || b.para.empty() || b.para[0].lines.empty())
            return false;
        size_t lines = 0;
        for (const OlvParaGroup &g : b.para)
            lines += g.lines.size();
        const std::string &first = b.para[0].lines[0];
        return lines <= 3 && first.size() >= 2 && first[0] == '\xCE' &&
               (first[1] == '@' || first[1] == 'H');
    }

    // The first page that got items since st, or -1.
    int first_page_with_new_items(const State &st) const
    {
        for (size_t p = 0; p < out_.pages.size(); ++p)
            if (p >= st.items.size() || count_of(p) > st.items[p])
                return int(p);
        return -1;
    }

    // Whether the heading just laid out since k.state could go to the next page: it has items,
    // and it does not start its page already.
    bool heading_can_move(Keep &k) const
    {
        int p = first_page_with_new_items(k.state);
        if (p < 0 || size_t(p) >= k.state.items.size() || k.state.items[size_t(p)] == 0)
            return false;
        k.page = size_t(p);
        return true;
    }

    // Whether the block just laid out went on past the heading's page with fewer than two of
    // its lines below the heading (a drawing or picture counts as enough).
    bool first_lines_left_behind(const Keep &k, size_t before)
    {
        if (page_ <= int(k.page))
            return false;
        const std::vector<OlvItem> &items = items_of(k.page);
        std::vector<double> baselines;
        for (size_t i = before; i < items.size(); ++i) {
            const OlvItem &it = items[i];
            if (it.kind == OlvItem::Line || it.kind == OlvItem::Poly || it.kind == OlvItem::Image)
                return false;
            if (it.kind != OlvItem::Text || Olv_Text_Box(it).isEmpty())
                continue;
            const double y = it.p1.y() + it.p2.y();
            if (std::none_of(baselines.begin(), baselines.end(),
                             [y](double b) { return std::fabs(b - y) < 0.05; }))
                baselines.push_back(y);
        }
        return baselines.size() < 2;
    }

    // The heading about to be laid out again starts a new page; the bookmarks set just before
    // it go with it.
    void heading_to_next_page(size_t bookmarks_from)
    {
        const int old = page_;
        if (page().items.empty())
            return;
        new_page();
        for (size_t k = bookmarks_from; k < out_.bookmarks.size(); ++k)
            if (out_.bookmarks[k].page == old) {
                out_.bookmarks[k].page = page_;
                out_.bookmarks[k].y = y_;
            }
    }

    // Back to count pictures not drawn: those laid out since are laid out again.
    void forget_not_drawn(size_t count)
    {
        if (count < out_.pictures_not_drawn_count) {
            out_.pictures_not_drawn_count = count;
            out_.pictures_not_drawn.resize(std::min(out_.pictures_not_drawn.size(), count));
        }
    }

    void warn(const std::string &w)
    {
        if (out_.warnings.size() < 60)
            out_.warnings.push_back(w);
    }

    OlvPage &page()
    {
        unpack(size_t(page_));
        return out_.pages[size_t(page_)];
    }

    // Pages the layout has left but may still come back to (a stored position, the anchor, a
    // heading's page): with pages handed on as they are finished, their items are held packed,
    // a few dozen bytes an item instead of some hundreds, and unpacked when the layout takes
    // them up again. A list that returns at its end to its first page holds every page.
    struct Packed {
        std::string bytes;
        std::vector<std::pair<QImage, std::shared_ptr<const OlvPictureSource>>> images;
        size_t count = 0;
        bool packed = false;
    };
    std::vector<Packed> packed_;

    size_t count_of(size_t p) const
    {
        return p < packed_.size() && packed_[p].packed ? packed_[p].count : out_.pages[p].items.size();
    }

    std::vector<OlvItem> &items_of(size_t p)
    {
        unpack(p);
        return out_.pages[p].items;
    }

    void drop_pages_from(size_t p)
    {
        if (packed_.size() > p)
            packed_.resize(p);
        if (out_.pages.size() > p)
            out_.pages.resize(p);
    }

    template <class T>
    static void put(std::string &b, const T &v)
    {
        b.append(reinterpret_cast<const char *>(&v), sizeof v);
    }
    template <class T>
    static T take(const char *&at)
    {
        T v;
        std::memcpy(&v, at, sizeof v);
        at += sizeof v;
        return v;
    }
    // A run of elements (points, characters, lengths): its count, then their bytes.
    template <class V>
    static void put_run(std::string &b, const V &v)
    {
        put(b, static_cast<std::uint32_t>(v.size()));
        b.append(reinterpret_cast<const char *>(v.constData()), size_t(v.size()) * sizeof *v.constData());
    }
    template <class V>
    static void take_run(const char *&at, V &v)
    {
        const std::uint32_t m = take<std::uint32_t>(at);
        v.resize(int(m));
        const size_t bytes = size_t(m) * sizeof *v.constData();
        std::memcpy(static_cast<void *>(v.data()), at, bytes);
        at += bytes;
    }
    static void put_colour(std::string &b, const QColor &c)
    {
        put(b, static_cast<unsigned char>(c.isValid()));
        if (c.isValid())
            put(b, c.rgba64());
    }
    static QColor take_colour(const char *&at)
    {
        return take<unsigned char>(at) ? QColor::fromRgba64(take<QRgba64>(at)) : QColor();
    }

    // Every field that differs from a new item's is written after a mask that names it.
    static constexpr unsigned kP1 = 1, kP2 = 2, kPoly = 4, kRect = 8, kText = 16, kMono = 32, kBold = 64,
                              kUnder = 128, kEm = 256, kAngle = 512, kColour = 1024, kWidth = 2048, kDash = 4096,
                              kPattern = 8192, kFill = 16384, kImage = 32768;

    void pack(size_t p)
    {
        if (p >= out_.pages.size())
            return;
        if (packed_.size() <= p)
            packed_.resize(p + 1);
        Packed &k = packed_[p];
        if (k.packed)
            return;
        std::vector<OlvItem> &items = out_.pages[p].items;
        const OlvItem blank;
        std::string b;
        std::vector<std::pair<QImage, std::shared_ptr<const OlvPictureSource>>> images;
        for (const OlvItem &it : items) {
            unsigned mask = 0;
            mask |= it.p1 != blank.p1 ? kP1 : 0;
            mask |= it.p2 != blank.p2 ? kP2 : 0;
            mask |= !it.poly.isEmpty() ? kPoly : 0;
            mask |= it.rect != blank.rect ? kRect : 0;
            mask |= !it.text.isEmpty() ? kText : 0;
            mask |= it.mono ? kMono : 0;
            mask |= it.bold ? kBold : 0;
            mask |= it.underline ? kUnder : 0;
            mask |= it.em != blank.em ? kEm : 0;
            mask |= it.angle != blank.angle ? kAngle : 0;
            mask |= it.colour != blank.colour ? kColour : 0;
            mask |= it.width != blank.width ? kWidth : 0;
            mask |= !it.dash.isEmpty() ? kDash : 0;
            mask |= it.pattern != blank.pattern ? kPattern : 0;
            mask |= it.fill != blank.fill ? kFill : 0;
            mask |= !it.image.isNull() || it.picture ? kImage : 0;
            put(b, static_cast<unsigned char>(it.kind));
            put(b, static_cast<std::uint16_t>(mask));
            if (mask & kP1) put(b, it.p1);
            if (mask & kP2) put(b, it.p2);
            if (mask & kPoly) put_run(b, it.poly);
            if (mask & kRect) put(b, it.rect);
            if (mask & kText) put_run(b, it.text);
            if (mask & kEm) put(b, it.em);
            if (mask & kAngle) put(b, it.angle);
            if (mask & kColour) put_colour(b, it.colour);
            if (mask & kWidth) put(b, it.width);
            if (mask & kDash) put_run(b, it.dash);
            if (mask & kPattern) put(b, it.pattern);
            if (mask & kFill) put_colour(b, it.fill);
            if (mask & kImage) images.emplace_back(it.image, it.picture);
        }
        b.shrink_to_fit();
        k.bytes.swap(b);
        k.images.swap(images);
        k.count = items.size();
        k.packed = true;
        std::vector<OlvItem>().swap(items);
    }

    void unpack(size_t p)
    {
        if (p >= packed_.size() || !packed_[p].packed)
            return;
        Packed &k = packed_[p];
        std::vector<OlvItem> items;
        items.reserve(k.count);
        const char *at = k.bytes.data();
        size_t image = 0;
        for (size_t n = 0; n < k.count; ++n) {
            OlvItem it;
            it.kind = static_cast<OlvItem::Kind>(take<unsigned char>(at));
            const unsigned mask = take<std::uint16_t>(at);
            if (mask & kP1) it.p1 = take<QPointF>(at);
            if (mask & kP2) it.p2 = take<QPointF>(at);
            if (mask & kPoly) take_run(at, it.poly);
            if (mask & kRect) it.rect = take<QRectF>(at);
            if (mask & kText) take_run(at, it.text);
            it.mono = mask & kMono;
            it.bold = mask & kBold;
            it.underline = mask & kUnder;
            if (mask & kEm) it.em = take<double>(at);
            if (mask & kAngle) it.angle = take<double>(at);
            if (mask & kColour) it.colour = take_colour(at);
            if (mask & kWidth) it.width = take<double>(at);
            if (mask & kDash) take_run(at, it.dash);
            if (mask & kPattern) it.pattern = take<int>(at);
            if (mask & kFill) it.fill = take_colour(at);
            if (mask & kImage) {
                it.image = k.images[image].first;
                it.picture = k.images[image++].second;
            }
            items.push_back(std::move(it));
        }
        out_.pages[p].items.swap(items);
        k = Packed();
    }

    // After a page break: the pages left open beside the current one, but for those a block being
    // laid out or a heading may look at again at once, are packed.
    void pack_open_pages()
    {
        if (!sink_)
            return;
        for (size_t p = flushed_; p < out_.pages.size(); ++p) {
            if (int(p) == page_ || int(p) == keep_pin_ || std::find(pins_.begin(), pins_.end(), int(p)) != pins_.end())
                continue;
            if (!out_.pages[p].items.empty())
                pack(p);
        }
    }

    // The first page the layout may still add to, take from or read: the current one, a stored
    // position's, the anchor's and every pinned one. The pages before it are finished.
    size_t first_open_page() const
    {
        int low = page_;
        for (int k = 0; k < 10; ++k)
            if (slots_[k].set && any_restore_[k] && block_index_ <= last_restore_[k])
                low = std::min(low, slots_[k].page);
        if (anchor_.set && any_to_anchor_ && block_index_ <= last_to_anchor_)
            low = std::min(low, anchor_.page);
        if (keep_pin_ >= 0)
            low = std::min(low, keep_pin_);
        for (int p : pins_)
            low = std::min(low, p);
        return size_t(std::max(0, low));
    }

    // Hands the finished pages before end to the sink, in order, and lets their items go: a
    // long list is laid out and rendered a page at a time, its memory that of the pages still
    // open (their count stays, with their headers).
    void flush_pages_before(size_t end)
    {
        if (!sink_)
            return;
        for (end = std::min(end, out_.pages.size()); flushed_ < end; ++flushed_) {
            unpack(flushed_);
            OlvPage &pg = out_.pages[flushed_];
            (*sink_)(int(flushed_), pg);
            std::vector<OlvItem>().swap(pg.items);
        }
    }
    double left() const { return OLV_LEFT + margin_l_; }
    double right() const { return std::max(left() + 0.5, OLV_LEFT + OLV_TEXT_WIDTH - margin_r_); }

    void new_page()
    {
        ++page_;
        if (size_t(page_) >= out_.pages.size()) {
            out_.pages.emplace_back();
            out_.pages.back().header = header_;
        } else if (entered_) {
            entered_->emplace_back(size_t(page_), count_of(size_t(page_)));
        }
        y_ = OLV_TOP;
        max_y_ = y_;
        flush_pages_before(first_open_page());
        pack_open_pages();
    }

    // Room for h cm below the cursor; a new page when there is none (and the page is used).
    void need(double h)
    {
        if (y_ + h > OLV_BOTTOM + 1e-9 && y_ > OLV_TOP + 1e-9)
            new_page();
    }

    void advance(double h)
    {
        y_ += h;
        if (y_ < OLV_TOP)
            y_ = OLV_TOP;
        max_y_ = std::max(max_y_, y_);
    }

    void add(OlvItem &&item)
    {
        place_bookmarks(item);
        page().items.push_back(std::move(item));
    }

    // The bookmarks set since the last item go with this one: where a block did not fit below
    // them and began on another page (or at a stored position), they point at it there.
    void place_bookmarks(const OlvItem &item)
    {
        if (bookmarks_placed_ >= out_.bookmarks.size() || item.kind == OlvItem::Unclip)
            return;
        double top = y_;
        switch (item.kind) {
        case OlvItem::Text: {
            const QRectF box = Olv_Text_Box(item);
            top = box.isEmpty() ? item.p1.y() + item.p2.y() - item.em : box.top();
            break;
        }
        case OlvItem::Line: top = std::min(item.p1.y(), item.p2.y()); break;
        case OlvItem::Poly: top = item.poly.boundingRect().top(); break;
        default: top = item.rect.top(); break;
        }
        for (size_t k = bookmarks_placed_; k < out_.bookmarks.size(); ++k) {
            OlvBookmark &m = out_.bookmarks[k];
            if (m.page != page_) {
                m.page = page_;
                m.y = std::isfinite(top) ? std::clamp(top, 0.0, OLV_PAGE_HEIGHT) : OLV_TOP;
            }
        }
        bookmarks_placed_ = out_.bookmarks.size();
    }

    void text_item(double x, double baseline, const QString &t, bool mono, bool bold,
                   bool underline, double em, const QColor &colour)
    {
        OlvItem it;
        it.kind = OlvItem::Text;
        it.p1 = QPointF(x, baseline);
        it.text = t;
        it.mono = mono;
        it.bold = bold;
        it.underline = underline;
        it.em = em;
        it.colour = colour;
        add(std::move(it));
    }

    void line_item(double x1, double y1, double x2, double y2, double width = 0.02)
    {
        OlvItem it;
        it.kind = OlvItem::Line;
        it.p1 = QPointF(x1, y1);
        it.p2 = QPointF(x2, y2);
        it.width = width;
        add(std::move(it));
    }

    struct Piece {
        const OlvRun *run;
        QString text;
        double w;
    };

    // The words of a line (each with the blank after it) and its tab marks, bounded as
    // OLV_MAX_WORD_CHARS and OLV_MAX_LINE_CHARS say; the cuts made are counted.
    struct LinePieces {
        std::vector<Piece> pieces;
        int words_cut = 0;
        int longest_cut = 0;   // characters of the longest word cut
        long line_chars = 0;   // characters of the whole line, tabs counting one
        bool line_cut = false;
    };

    static LinePieces pieces_of(const OlvLine &line, const StyleFont &sf, bool mono, double column)
    {
        LinePieces out;
        for (const OlvRun &r : line.runs)
            out.line_chars += r.tab ? 1 : r.text.size();
        long budget = OLV_MAX_LINE_CHARS;
        for (const OlvRun &r : line.runs) {
            if (r.tab) {
                if (budget <= 0) {
                    out.line_cut = true;
                    out.pieces.push_back(mark_piece(r, sf, mono, false));
                    return out;
                }
                --budget;
                out.pieces.push_back({&r, QString(), 0});
                continue;
            }
            double em = r.shift ? sf.em * 0.7 : sf.em;
            bool bold = sf.bold || r.bold || r.heading;
            int start = 0;
            for (int i = 0; i <= r.text.size(); ++i) {
                if (i == r.text.size() || (r.text[i] == ' ' && i + 1 < r.text.size() &&
                                           r.text[i + 1] != ' ')) {
                    int end = i < r.text.size() ? i + 1 : i;
                    const int n = end - start;
                    int letters = n;  // without the blanks after the word
                    while (letters > 0 && r.text[start + letters - 1] == QLatin1Char(' '))
                        --letters;
                    if (n > 0 && letters <= OLV_MAX_WORD_CHARS && n <= budget) {
                        QString t = r.text.mid(start, n);
                        out.pieces.push_back({&r, t, Olv_Text_Width(t, mono, bold, em)});
                        budget -= n;
                    } else if (n > 0) {
                        int keep = n;
                        if (letters > OLV_MAX_WORD_CHARS) {
                            keep = OLV_MAX_WORD_CHARS;
                            ++out.words_cut;
                            out.longest_cut = std::max(out.longest_cut, letters);
                        }
                        if (keep > budget) {
                            keep = int(std::max(0L, budget));
                            out.line_cut = true;
                        }
                        add_in_column_widths(out.pieces, r, r.text.mid(start, keep), mono, bold, em, column);
                        budget -= keep;
                        out.pieces.push_back(mark_piece(r, sf, mono, !out.line_cut && end > start + keep &&
                                                                          r.text[end - 1] == ' '));
                        if (out.line_cut)
                            return out;
                    }
                    start = end;
                }
            }
        }
        return out;
    }

    // The cut mark in the style of the run it ends, with a blank after it when the cut word had one.
    static Piece mark_piece(const OlvRun &r, const StyleFont &sf, bool mono, bool blank_after)
    {
        QString t = Olv_Cut_Mark();
        if (blank_after)
            t += QLatin1Char(' ');
        const double em = r.shift ? sf.em * 0.7 : sf.em;
        return {&r, t, Olv_Text_Width(t, mono, sf.bold || r.bold || r.heading, em)};
    }

    // The text of a cut word in pieces each as wide as the column at most (one character at
    // least), so that all of it stands on the paper.
    static void add_in_column_widths(std::vector<Piece> &pieces, const OlvRun &r, const QString &text,
                                     bool mono, bool bold, double em, double column)
    {
        int at = 0;
        while (at < text.size()) {
            int lo = 1, hi = text.size() - at;
            while (lo < hi) {
                const int mid = (lo + hi + 1) / 2;
                if (Olv_Text_Width(text.mid(at, mid), mono, bold, em) <= column + 1e-6)
                    lo = mid;
                else
                    hi = mid - 1;
            }
            QString t = text.mid(at, lo);
            pieces.push_back({&r, t, Olv_Text_Width(t, mono, bold, em)});
            at += lo;
        }
    }

    // Names the cuts made in one line in the warnings.
    void warn_cuts(const LinePieces &lp)
    {
        const std::string where = "Block ab Zeile " + std::to_string(block_line_) + ": ";
        if (lp.words_cut > 0)
            warn(where + (lp.words_cut == 1 ? "Wort von " : std::to_string(lp.words_cut) + " W\x94rter bis ") +
                 std::to_string(lp.longest_cut) + " Zeichen nach " + std::to_string(OLV_MAX_WORD_CHARS) +
                 " Zeichen gek\x81rzt");
        if (lp.line_cut)
            warn(where + "Zeile von " + std::to_string(lp.line_chars) + " Zeichen nach " +
                 std::to_string(OLV_MAX_LINE_CHARS) + " Zeichen gek\x81rzt");
    }

    // Width of a line set without a break, from its start to the end of its last word.
    static double line_width(const OlvLine &line, const StyleFont &sf, const std::vector<double> &tabs,
                             double column)
    {
        double x = 0, end = 0;
        for (const Piece &p : pieces_of(line, sf, false, column).pieces) {
            if (!p.run->tab || !p.text.isEmpty()) {
                int n = p.text.size();
                while (n > 0 && p.text[n - 1] == QLatin1Char(' '))
                    --n;
                if (n > 0) {
                    const OlvRun &r = *p.run;
                    end = x + Olv_Text_Width(p.text.left(n), false, sf.bold || r.bold || r.heading,
                                             r.shift ? sf.em * 0.7 : sf.em);
                }
                x += p.w;
                continue;
            }
            double stop = x + sf.em * 0.6;
            for (double t : tabs)
                if (t > x + 1e-6) {
                    stop = t;
                    break;
                }
            x = stop;
        }
        return end;
    }

    // A line breaks between words only: a run of another style inside a word (a symbol's index,
    // a unit's exponent, a bold number) is no place for a break, so "EI" stays with its "laengs" and
    // "m" with its "2". For each piece that starts a word (the first, one after a blank or a tab)
    // the width of the word up to its next blank; -1 for a piece inside a word. A word wider than
    // the column may break between its pieces, as a single piece too wide for it does.
    static std::vector<double> word_widths(const std::vector<Piece> &pieces, double column)
    {
        std::vector<double> w(pieces.size(), -1.0);
        auto is_tab = [](const Piece &p) { return p.run->tab && p.text.isEmpty(); };
        auto ends_word = [&](const Piece &p) { return is_tab(p) || p.text.endsWith(QLatin1Char(' ')); };
        size_t i = 0;
        while (i < pieces.size()) {
            if (is_tab(pieces[i])) {
                ++i;
                continue;
            }
            size_t j = i;
            double sum = 0;
            while (j < pieces.size() && !is_tab(pieces[j])) {
                sum += pieces[j].w;
                if (ends_word(pieces[j++]))
                    break;
            }
            if (sum > column + 1e-6) {
                for (size_t k = i; k < j; ++k)
                    w[k] = pieces[k].w;
            } else {
                w[i] = sum;
            }
            i = j;
        }
        return w;
    }

    // One text line of runs, wrapped between x0 and x1 unless wrap is off.
    void text_runs(const OlvLine &line, const StyleFont &sf, double x0, double x1,
                   const std::vector<double> &tabs, bool mono, bool wrap = true)
    {
        const LinePieces lp = pieces_of(line, sf, mono, x1 - x0);
        warn_cuts(lp);
        const std::vector<Piece> &pieces = lp.pieces;
        const std::vector<double> word_w = word_widths(pieces, x1 - x0);
        double x = x0;
        // Where a wrapped line goes on: at the start of the cell it was broken in (the text
        // after the last tab stop), so that a cell of a tab line stays in its column; at the
        // left edge where the cell leaves less than kMinCellWidth of the line.
        double cell_x = x0;
        bool line_used = false;
        auto newline = [&] {
            advance(sf.line);
            need(sf.line);
            x = cell_x;
            line_used = false;
        };
        need(sf.line);
        for (size_t i = 0; i < pieces.size(); ++i) {
            const Piece &p = pieces[i];
            const bool tab = p.run->tab && p.text.isEmpty();
            if (wrap && !tab && word_w[i] >= 0 && x + word_w[i] > x1 + 1e-6 && line_used) {
                newline();
                if (p.text.trimmed().isEmpty())
                    continue;
            }
            if (tab) {
                double rel = x - x0;
                double stop = -1;
                for (double t : tabs)
                    if (t > rel + 1e-6) {
                        stop = t;
                        break;
                    }
                const bool at_stop = stop >= 0;
                if (stop < 0)
                    stop = rel + (mono ? kTableChar : sf.em * 0.6);
                // Tab stops beyond the right edge (a right-hand mark) stay on the line.
                x = x0 + stop;
                cell_x = at_stop && x1 - x >= kMinCellWidth ? x : x0;
                line_used = true;
                continue;
            }
            const OlvRun &r = *p.run;
            double em = r.shift ? sf.em * 0.7 : sf.em;
            double base = y_ + sf.line * 0.76;
            if (r.shift > 0)
                base -= sf.em * 0.35;
            else if (r.shift < 0)
                base += sf.em * 0.18;
            text_item(x, base, p.text, mono, sf.bold || r.bold || r.heading, r.underline, em,
                      r.has_colour ? r.colour : QColor(Qt::black));
            x += p.w;
            line_used = true;
        }
        advance(sf.line);
    }

    void para(const OlvBlock &b)
    {
        for (const OlvParaGroup &g : b.para) {
            StyleFont sf = style_font(g.style);
            advance(g.space_before);
            double x0 = left() + g.left;
            double x1 = std::max(x0 + 0.5, right() - g.right);
            // Each line is read from its markup where it is laid out (and once more before, to
            // measure the widest of lines kept as written): a paragraph of millions of lines
            // never stands in memory as runs all at once.
            bool wrap = true;
            if (keep_lines_) {
                // The writer's lines stay lines: the font shrinks as far as the widest needs.
                double widest = 0;
                OlvMarkupState measured;
                for (const std::string &s : g.lines)
                    widest = std::max(widest, line_width(Olv_Parse_Markup(s, measured), sf, g.tabs, x1 - x0));
                const double scale = widest > x1 - x0 ? (x1 - x0) / widest : 1.0;
                if (scale >= kMinLineScale) {
                    wrap = false;
                    sf.em *= scale;
                    sf.line = std::max(0.286, sf.em * 1.3);
                }
            }
            OlvMarkupState st;
            for (const std::string &s : g.lines)
                text_runs(Olv_Parse_Markup(s, st), sf, x0, x1, g.tabs, false, wrap);
            advance(g.space_after);
        }
    }

    void captions(const std::vector<OlvCaption> &caps)
    {
        for (const OlvCaption &c : caps) {
            StyleFont sf = style_font(c.style);
            OlvMarkupState st;
            text_runs(Olv_Parse_Markup(c.text, st), sf, left(), right(), {}, false);
        }
    }

    void table(const OlvBlock &b)
    {
        const OlvTable &t = b.table;
        if (t.lines.empty() || t.plain)
            captions(t.captions);
        if (t.lines.empty()) {
            advance(t.captions.empty() ? 0 : kCaptionGap);
            return;
        }
        if (t.plain) {
            StyleFont sf = style_font(7);
            OlvMarkupState st;
            for (const std::string &s : t.lines)
                text_runs(Olv_Parse_Markup(s, st), sf, left(), right(), {}, false);
            advance(kPlainTextGap);
            return;
        }
        // A table: every character has the same width, columns stand at character positions.
        std::vector<OlvLine> lines;
        int widest = 0;
        for (const std::string &s : t.lines) {
            OlvMarkupState st;
            lines.push_back(Olv_Parse_Markup(s, st));
            bound_table_line(lines.back(), left(), t.tab_stops);
            int n = 0;
            for (const OlvRun &r : lines.back().runs)
                n += r.tab ? 1 : r.text.size();
            widest = std::max(widest, n);
        }
        TableGeometry g;
        g.x0 = left();
        g.width = widest * kTableChar;
        for (double c : t.tab_stops)
            g.tabs_cm.push_back(c * kTableChar);

        const size_t n_head = std::min(lines.size(), size_t(std::max(0, t.header_lines)) + (t.units ? 1 : 0));
        const std::vector<std::vector<size_t>> rows = table_rows(lines, n_head, t.tab_stops);
        const double head_h = double(n_head) * kLine;
        const double page_h = OLV_BOTTOM - OLV_TOP;
        // The captions, the header and the first row stand on one page.
        double caption_h = 0;
        for (const OlvCaption &c : t.captions)
            caption_h += style_font(c.style).line;
        const double first_h = rows.empty() ? 0 : double(rows[0].size()) * kLine;
        need(caption_h + head_h + std::min(first_h, std::max(0.0, page_h - caption_h - head_h)));
        captions(t.captions);

        auto header = [&] {
            for (size_t i = 0; i < n_head; ++i)
                table_line(lines[i], g);
        };
        // A row goes to the next page whole, under the header again; only a row taller than a
        // page is broken between its lines.
        auto page_break = [&] {
            new_page();
            header();
        };
        header();
        for (const std::vector<size_t> &row : rows) {
            // Blank lines that close a row are left out at the foot of a page.
            size_t filled = row.size();
            while (filled > 0 && blank_line(lines[row[filled - 1]]))
                --filled;
            const double row_h = double(filled) * kLine;
            const bool fits_a_page = head_h + row_h <= page_h + 1e-9;
            if (fits_a_page && y_ + row_h > OLV_BOTTOM + 1e-9 && y_ > OLV_TOP + 1e-9)
                page_break();
            for (size_t k = 0; k < row.size(); ++k) {
                const bool full = y_ + kLine > OLV_BOTTOM + 1e-9;
                if (k >= filled && full)
                    break;
                if (full && y_ > OLV_TOP + head_h + 1e-9)
                    page_break();
                table_line(lines[row[k]], g);
            }
        }
        advance(kTableGap);
    }

    // A table line is never broken: one of more than OLV_MAX_WORD_CHARS characters keeps its
    // first OLV_CUT_KEEP_CHARS and the cut mark, and one whose text would run past the right edge
    // of the text area (from x0, cm on the paper, with the table's tab stops in characters) keeps
    // what fits there with the mark; either cut is named in the warnings. Of its cell lines and
    // bars the first kMaxCellMarks are drawn.
    void bound_table_line(OlvLine &line, double x0, const std::vector<double> &tab_stops)
    {
        // Where a tab at rel characters from the table's left edge moves to (as table_line sets it).
        const auto tab_to = [&tab_stops](double rel) {
            for (double s : tab_stops)
                if (s * kTableChar > rel * kTableChar + 1e-6)
                    return s;
            return rel + 1;
        };
        long chars = 0;
        double ext = 0, inked = 0;  // characters from the left edge: all, and to the last non-blank
        for (const OlvRun &r : line.runs) {
            if (r.tab) {
                ++chars;
                ext = tab_to(ext);
                continue;
            }
            chars += r.text.size();
            for (QChar c : r.text) {
                ext += 1;
                if (!c.isSpace())
                    inked = ext;
            }
        }
        const double room = std::floor((OLV_LEFT + OLV_TEXT_WIDTH - x0) / kTableChar + 1e-6);
        const bool too_long = chars > OLV_MAX_WORD_CHARS, too_wide = inked > room + 1e-9;
        if (too_long || too_wide) {
            const long keep_chars = too_long ? OLV_CUT_KEEP_CHARS : chars;
            const double keep_ext = std::max(0.0, room - Olv_Cut_Mark().size());
            long count = 0;
            double x = 0;
            size_t k = 0;
            for (; k < line.runs.size(); ++k) {
                OlvRun &r = line.runs[k];
                if (r.tab) {
                    const double to = tab_to(x);
                    if (count + 1 > keep_chars || to > keep_ext + 1e-9)
                        break;
                    ++count;
                    x = to;
                    continue;
                }
                const long fit = std::max(0L, std::min<long>(keep_chars - count, long(std::floor(keep_ext - x + 1e-9))));
                if (r.text.size() > fit) {
                    r.text.truncate(int(fit));
                    count += fit;
                    ++k;
                    break;
                }
                count += r.text.size();
                x += r.text.size();
            }
            OlvRun mark = k > 0 && !line.runs[k - 1].tab ? line.runs[k - 1] : OlvRun();
            mark.text = Olv_Cut_Mark();
            mark.tab = false;
            line.runs.resize(k);
            line.runs.push_back(mark);
            warn("Block ab Zeile " + std::to_string(block_line_) + ": Tabellenzeile von " + std::to_string(chars) +
                 " Zeichen nach " + std::to_string(count) + " Zeichen gek\x81rzt" +
                 (too_long ? "" : ", breiter als die Seite"));
        }
        if (line.marks.size() > kMaxCellMarks) {
            warn("Block ab Zeile " + std::to_string(block_line_) + ": " + std::to_string(line.marks.size()) +
                 " Striche in einer Tabellenzeile, die ersten " + std::to_string(kMaxCellMarks) + " gezeigt");
            line.marks.resize(kMaxCellMarks);
        }
    }

    // A text that is not broken into lines, bounded: one of more than OLV_MAX_WORD_CHARS
    // characters keeps its first OLV_CUT_KEEP_CHARS and the cut mark, fewer where a column (cm,
    // in the sans-serif font of em cm) is given and the text and mark would not fit it. what
    // names the text in the warning.
    QString bounded_text(const QString &text, const std::string &what, double column = 0, double em = 0)
    {
        if (text.size() <= OLV_MAX_WORD_CHARS)
            return text;
        int keep = OLV_CUT_KEEP_CHARS;
        if (column > 0)
            while (keep > 0 && Olv_Text_Width(text.left(keep) + Olv_Cut_Mark(), false, false, em) > column)
                --keep;
        warn("Block ab Zeile " + std::to_string(block_line_) + ": " + what + " von " +
             std::to_string(text.size()) + " Zeichen nach " + std::to_string(keep) + " Zeichen gek\x81rzt");
        return text.left(keep) + Olv_Cut_Mark();
    }

    struct TableGeometry {
        double x0 = 0, width = 0;
        std::vector<double> tabs_cm;
    };

    static bool blank_line(const OlvLine &line)
    {
        for (const OlvRun &r : line.runs)
            if (r.tab || !r.text.trimmed().isEmpty())
                return false;
        return line.marks.empty();
    }

    static bool marks_only(const OlvLine &line)
    {
        for (const OlvRun &r : line.runs)
            if (r.tab || !r.text.trimmed().isEmpty())
                return false;
        return !line.marks.empty();
    }

    // Whether the first column of a line (the characters before the first tab stop) is blank:
    // the line goes on with the row above.
    static bool first_column_blank(const OlvLine &line, const std::vector<double> &tab_stops)
    {
        if (tab_stops.empty() || tab_stops[0] < 1)
            return false;
        QString text;
        for (const OlvRun &r : line.runs) {
            if (r.tab)
                return text.trimmed().isEmpty() && double(text.size()) < tab_stops[0];
            text += r.text;
        }
        const int n = int(std::min(double(text.size()), tab_stops[0]));
        return n > 0 && text.left(n).trimmed().isEmpty();
    }

    // The body lines after the header, grouped into the rows that a page break must not split.
    // A line starts a row unless it carries only a rule (it belongs to the row above), is blank
    // (it ends the row above) or has an empty first column (it goes on with the row above). A
    // table whose body separates its entries by blank lines keeps each entry together.
    static std::vector<std::vector<size_t>> table_rows(const std::vector<OlvLine> &lines, size_t n_head,
                                                       const std::vector<double> &tab_stops)
    {
        bool entries_by_blanks = false;
        for (size_t i = n_head; i + 1 < lines.size(); ++i)
            if (blank_line(lines[i]) && !blank_line(lines[i + 1]) && i > n_head)
                entries_by_blanks = true;
        std::vector<std::vector<size_t>> rows;
        bool open = false;  // the last row takes further lines
        for (size_t i = n_head; i < lines.size(); ++i) {
            const OlvLine &l = lines[i];
            if (blank_line(l) || marks_only(l)) {
                if (rows.empty())
                    rows.emplace_back();
                rows.back().push_back(i);
                if (blank_line(l))
                    open = false;
                continue;
            }
            const bool goes_on = open && (entries_by_blanks || first_column_blank(l, tab_stops));
            if (!goes_on)
                rows.emplace_back();
            rows.back().push_back(i);
            open = true;
        }
        return rows;
    }

    // One line of a table at the cursor.
    void table_line(const OlvLine &line, const TableGeometry &g)
    {
        const double x0 = g.x0;
        double top = y_;
        double base = y_ + kLine * 0.76;
        double x = x0;
        for (const OlvRun &r : line.runs) {
            if (r.tab) {
                double rel = x - x0;
                double stop = rel + kTableChar;
                for (double s : g.tabs_cm)
                    if (s > rel + 1e-6) {
                        stop = s;
                        break;
                    }
                x = x0 + stop;
                continue;
            }
            double em = r.shift ? kTableEm * 0.7 : kTableEm;
            double yb = base + (r.shift > 0 ? -kTableEm * 0.35 : r.shift < 0 ? kTableEm * 0.18 : 0);
            text_item(x, yb, r.text, true, r.bold || r.heading, r.underline, em,
                      r.has_colour ? r.colour : QColor(Qt::black));
            x += r.text.size() * kTableChar;
        }
        for (const OlvCellMark &m : line.marks) {
            bool whole = m.x1 == -1 && m.y1 == -1;
            double cx0 = x0, cw = std::max(g.width, x - x0);
            if (m.bar) {
                OlvItem it;
                it.kind = OlvItem::Poly;
                double fx1 = whole ? 0 : qBound(0.0, m.x1, 1.0), fx2 = whole ? 1 : qBound(0.0, m.x2, 1.0);
                double fy1 = whole ? 0 : qBound(0.0, m.y1, 1.0), fy2 = whole ? 1 : qBound(0.0, m.y2, 1.0);
                it.poly = QPolygonF(QRectF(QPointF(cx0 + fx1 * cw, top + fy1 * kLine),
                                           QPointF(cx0 + fx2 * cw, top + fy2 * kLine)));
                it.pattern = 1;
                it.fill = Olv_Palette(m.colour_index);
                it.fill.setAlpha(110);
                // Bars lie under the text of the cell.
                page().items.insert(page().items.end() - 0, std::move(it));
            } else {
                double fy = qBound(0.0, m.y2, 1.0);
                double fx1 = whole ? 0 : qBound(0.0, m.x1, 1.0), fx2 = whole ? 1 : qBound(0.0, m.x2, 1.0);
                double fy1 = whole ? fy : qBound(0.0, m.y1, 1.0);
                line_item(cx0 + fx1 * cw, top + fy1 * kLine, cx0 + fx2 * cw, top + fy * kLine, 0.015);
            }
        }
        advance(kLine);
    }

    // Drawing state of a graphics block.
    struct GState {
        QColor line = Qt::black, fill = Qt::black;
        double width = 0.02;
        QVector<qreal> dash;
        int pattern = 1;
        double em = 0.3;
        bool bold = false;
        double angle = 0;
    };

    // Factor by which the drawing being laid out is drawn smaller to fit its page.
    double graphic_shrink_ = 1.0;
    // What of the drawing being laid out shows: its box with a margin, within the paper.
    QRectF graphic_clip_;

    void graphic(const OlvBlock &b)
    {
        const OlvGraphic &g = b.graphic;
        size_t upper = std::min(g.upper_captions, g.captions.size());
        // The window's values at the left, right, bottom and top edges of the drawing; one scale
        // (cm of paper per drawing unit, 1 in the window forms) maps both axes onto the box.
        double xl = g.x1, xr = g.x2, yb = g.y1, yt = g.y2;
        double w = std::fabs(g.x2 - g.x1), h = std::fabs(g.y2 - g.y1);
        double scale = 1.0;
        if (g.sized) {
            xl = g.x2, xr = g.x1, yt = g.y1, yb = g.y2;  // written as right, left, top, bottom
            scale = w > 0 ? g.paper_w / w : 0.0;
            w = g.paper_w;
            h = g.paper_h;
        }
        // A drawing taller than the text area or wider than the paper right of the margin is
        // drawn smaller, so that it stays on its page (a taller one ran through the footer off
        // the sheet): the scale, the text sizes and the box by one factor, and the warnings say
        // so.
        const double room_w = std::max(0.5, OLV_PAGE_WIDTH - left());
        const double room_h = OLV_BOTTOM - OLV_TOP;
        double shrink = 1.0;
        if (w > room_w || h > room_h) {
            shrink = std::min(room_w / w, room_h / h);
            char text[200];
            std::snprintf(text, sizeof text,
                          "Grafik (Zeile %d): Zeichnung von %.1f x %.1f cm auf %.0f %% verkleinert",
                          b.line, w, h, 100 * shrink);
            warn(text);
            scale *= shrink;
            w *= shrink;
            h *= shrink;
        }
        graphic_shrink_ = shrink;
        // The captions above a drawing stay on its page.
        double above = 0;
        for (size_t k = 0; k < upper; ++k)
            above += style_font(g.captions[k].style).line;
        if (above + h <= OLV_BOTTOM - OLV_TOP)
            need(above + h);
        captions(std::vector<OlvCaption>(g.captions.begin(), g.captions.begin() + long(upper)));
        if (h <= OLV_BOTTOM - OLV_TOP)
            need(h);
        double ox = left(), oy = y_;
        double sx = xr >= xl ? scale : -scale;
        double sy = yt > yb ? scale : -scale;
        auto X = [&](double x) { return ox + (x - xl) * sx; };
        auto Y = [&](double y) { return oy + (yt - y) * sy; };
        OlvItem clip;
        clip.kind = OlvItem::Clip;
        clip.rect = QRectF(ox - 0.5, oy - 0.5, w + 1.0, h + 1.0);
        graphic_clip_ = clip.rect;
        add(std::move(clip));
        GState st;
        std::vector<GState> stack;
        bool warned_range = false, warned_symbol = false;
        long long too_deep = 0;  // group begins beyond the deepest nesting kept
        auto bad = [&](const OlvRecord &r) {
            if (!warned_range)
                warn("Grafik (Zeile " + std::to_string(b.line) + "): Satz " + std::to_string(r.code) +
                     " mit Koordinaten au\xE1" "erhalb der Seite \x81" "bersprungen");
            warned_range = true;
        };
        auto v = [](const OlvRecord &r, size_t k) { return k < r.v.size() ? r.v[k] : 0.0; };
        for (const OlvRecord &r : g.records) {
            switch (r.code) {
            case 1: {
                double x1 = X(v(r, 0)), y1 = Y(v(r, 1)), x2 = X(v(r, 2)), y2 = Y(v(r, 3));
                if (r.v.size() < 4 || !finite_point(x1, y1) || !finite_point(x2, y2)) {
                    bad(r);
                    break;
                }
                OlvItem it;
                it.kind = OlvItem::Line;
                it.p1 = QPointF(x1, y1);
                it.p2 = QPointF(x2, y2);
                it.width = st.width;
                it.dash = st.dash;
                it.colour = st.line;
                add(std::move(it));
                break;
            }
            case 2:
            case 3:
            case 9:
            case 10: {
                double x = X(v(r, 0)), y = Y(v(r, 1));
                if (!finite_point(x, y)) {
                    bad(r);
                    break;
                }
                int code = (r.code == 9 || r.code == 10) ? file_int(v(r, 4)) : 224 + 1;
                double angle = (r.code == 3 || r.code == 10) ? st.angle : 0;
                int a = code - 200;
                if (a >= 256) {
                    a -= 256;
                    angle += 90;
                }
                int hpos = a & 7, vpos = a & 24;
                QString t = bounded_text(Olv_Plain_Text(r.text), "Grafiktext");
                const double em = st.em * shrink;
                double tw = Olv_Text_Width(t, false, st.bold, em);
                double asc = 0.73 * em;  // cap height of DejaVu Sans
                double dx = hpos == 2 ? -tw / 2 : hpos == 4 ? -tw : 0;
                double dy = vpos == 0 ? asc : vpos == 8 ? asc / 2 : 0;
                if (r.code == 2 || r.code == 3)
                    dy = 0, dx = 0;
                OlvItem it;
                it.kind = OlvItem::Text;
                it.p1 = QPointF(x, y);
                it.p2 = QPointF(dx, dy);
                it.text = t;
                it.em = em;
                it.bold = st.bold;
                it.angle = std::isfinite(angle) ? std::fmod(angle, 360.0) : 0;
                it.colour = st.line;
                add(std::move(it));
                break;
            }
            case 4:
                st.width = qBound(0.005, 0.02 * v(r, 0), 0.2);
                break;
            case 6:
                st.width = qBound(0.0, v(r, 0), 0.5);
                break;
            case 7: {
                StyleFont sf = style_font(file_int(v(r, 0)));
                st.em = sf.em;
                st.bold = sf.bold;
                break;
            }
            case 13:
                st.em = qBound(0.02, v(r, 0), 5.0);
                break;
            case 14:
                st.angle = std::fmod(v(r, 0), 360.0);
                break;
            case 18:
            case 24: {
                QPolygonF poly;
                bool ok = true;
                if (r.code == 24) {
                    double x1 = X(v(r, 0)), y1 = Y(v(r, 1)), x2 = X(v(r, 2)), y2 = Y(v(r, 3));
                    ok = r.v.size() >= 4 && finite_point(x1, y1) && finite_point(x2, y2);
                    poly = QPolygonF(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
                } else {
                    int n = int(qBound(0.0, v(r, 0), double(OLV_MAX_POINTS)));
                    for (int k = 0; k < n && size_t(2 * k + 2) < r.v.size() + 0; ++k) {
                        double x = X(r.v[size_t(2 * k + 1)]), y = Y(r.v[size_t(2 * k + 2)]);
                        if (!finite_point(x, y)) {
                            ok = false;
                            break;
                        }
                        poly << QPointF(x, y);
                    }
                    ok = ok && poly.size() >= 3;
                }
                if (!ok) {
                    bad(r);
                    break;
                }
                OlvItem it;
                it.kind = OlvItem::Poly;
                it.poly = poly;
                it.pattern = st.pattern;
                it.fill = st.fill;
                add(std::move(it));
                break;
            }
            case 20:
                st.pattern = int(qBound(0.0, v(r, 0), 64.0));
                break;
            case 30:
                if (stack.size() < size_t(kMaxGroupDepth))
                    stack.push_back(st);
                else
                    ++too_deep;
                break;
            case 31:
                // A group end without its begin changes nothing.
                if (!stack.empty()) {
                    st = stack.back();
                    stack.pop_back();
                }
                break;
            case 38: {
                st.dash.clear();
                int n = int(qBound(0.0, v(r, 0), 16.0));
                for (int k = 0; k < n && size_t(k + 1) < r.v.size(); ++k)
                    st.dash << qBound(0.001, r.v[size_t(k + 1)], 10.0);
                if (st.dash.size() % 2)
                    st.dash << st.dash.back();
                break;
            }
            case 50:
            case 51: {
                QColor c(qBound(0, file_int(v(r, 0)), 255), qBound(0, file_int(v(r, 1)), 255),
                         qBound(0, file_int(v(r, 2)), 255));
                (r.code == 50 ? st.fill : st.line) = c;
                break;
            }
            case 75:
                picture(r, X, Y);
                break;
            case 34: {
                // A node of the section import: a small circle, blank inside, so that the wall
                // axes meeting there stop at its edge and the node's number beside it stays free.
                const double x = X(v(r, 0)), y = Y(v(r, 1));
                if (r.v.size() < 2 || !finite_point(x, y)) {
                    bad(r);
                    break;
                }
                if (r.text != "Global_Node_Mask") {
                    if (!warned_symbol)
                        warn("Grafik (Zeile " + std::to_string(b.line) + "): Symbol " + r.text.substr(0, 40) +
                             " nicht gezeigt");
                    warned_symbol = true;
                    break;
                }
                node_symbol(x, y, st.line);
                break;
            }
            case 27:
                // Symbol and picture files of the environment's font folder do not exist here.
                if (!warned_symbol)
                    warn("Grafik (Zeile " + std::to_string(b.line) + "): Symboldatei nicht gezeigt");
                warned_symbol = true;
                break;
            default:  // switches, markers and values without a drawing of their own
                break;
            }
        }
        // Said once for the drawing, however many groups went too deep.
        if (too_deep > 0)
            warn("Grafik (Zeile " + std::to_string(b.line) + "): Gruppen zu tief geschachtelt (" +
                 std::to_string(too_deep) + (too_deep == 1 ? " Gruppe" : " Gruppen") + " ohne eigene Ebene)");
        OlvItem unclip;
        unclip.kind = OlvItem::Unclip;
        add(std::move(unclip));
        // Like the old library, a drawing is followed by a gap of 0.6 cm that the writers take
        // back where they want text to follow closely (the old-form headings move up 0.6 cm).
        advance(h);
        captions(std::vector<OlvCaption>(g.captions.begin() + long(upper), g.captions.end()));
        advance(kGraphicGap);
    }

    void node_symbol(double x, double y, const QColor &colour)
    {
        constexpr int kCorners = 24;
        const double r = kNodeSymbol / 2;
        QPolygonF circle;
        for (int k = 0; k < kCorners; ++k) {
            const double a = 2 * M_PI * k / kCorners;
            circle << QPointF(x + r * std::cos(a), y + r * std::sin(a));
        }
        OlvItem disc;
        disc.kind = OlvItem::Poly;
        disc.poly = circle;
        disc.pattern = 0;
        add(std::move(disc));
        for (int k = 0; k < kCorners; ++k) {
            OlvItem edge;
            edge.kind = OlvItem::Line;
            edge.p1 = circle[k];
            edge.p2 = circle[(k + 1) % kCorners];
            edge.width = 0.012;
            edge.colour = colour;
            add(std::move(edge));
        }
    }

    template <class FX, class FY>
    void picture(const OlvRecord &r, FX X, FY Y)
    {
        auto v = [&](size_t k) { return k < r.v.size() ? r.v[k] : 0.0; };
        int flags = std::max(0, file_int(v(0)));
        double x = X(v(1)), y = Y(v(2));
        size_t k = 3;
        double dpi = 300;
        if (flags & 0x30)
            dpi = v(k++);
        if (flags & 0x1)
            k += 2;
        double wcm = 0, hcm = 0;
        if (flags & 0xE) {
            wcm = v(k);
            hcm = v(k + 1);
        }
        // Only the header is read here: the pixels are read once, at the size the picture is
        // printed at, and not at all when the layout only counts the pages.
        const QSize source = Olv_Picture_Size(r.bytes.data(), r.bytes.size());
        const bool readable = !source.isEmpty();
        if (!readable) {
            warn("Bild ohne lesbare Daten: " + r.text.substr(0, 60));
            // Without a size of its own on paper it has no place to mark.
            if (!(wcm > 0 && hcm > 0)) {
                not_drawn(r, "keine lesbaren Bilddaten");
                return;
            }
        }
        if (!(wcm > 0 && hcm > 0)) {
            double d = dpi > 1 ? dpi : 300;
            wcm = source.width() / d * 2.54;
            hcm = source.height() / d * 2.54;
        }
        // A picture shrinks with its drawing; one that cannot stand on the page is said.
        wcm *= graphic_shrink_;
        hcm *= graphic_shrink_;
        if (!finite_point(x, y) || !(wcm < 100 && hcm < 100)) {
            warn("Bild au\xE1" "erhalb der Seite nicht gezeigt: " + r.text.substr(0, 60));
            not_drawn(r, "au\xE1" "erhalb der Seite");
            return;
        }
        const QRectF box(x, y - hcm, wcm, hcm);
        const QRectF shown = box.intersected(graphic_clip_.intersected(QRectF(0, 0, OLV_PAGE_WIDTH, OLV_PAGE_HEIGHT)));
        // Narrower than a dot of the printer, nothing of it would be seen.
        constexpr double kDot = 2.54 / OLV_PICTURE_DPI;
        if (!(wcm >= kDot && hcm >= kDot)) {
            not_drawn(r, "kleiner als ein Bildpunkt");
            return;
        }
        if (shown.isEmpty()) {
            not_drawn(r, "au\xE1" "erhalb der Zeichnung");
            return;
        }
        if (shown != box)
            warn("Bild " + where(r) + " nur teilweise gezeigt: es ragt \x81" "ber den Rand der Zeichnung");
        OlvItem it;
        it.kind = OlvItem::Image;
        it.rect = QRectF(x, y - hcm, wcm, hcm);
        if (!readable) {
            not_drawn(r, "keine lesbaren Bilddaten");
            it.text = not_drawn_mark(r, "keine lesbaren Bilddaten");
        } else if (pictures_) {
            const QSize target = Olv_Picture_Target(source, wcm, hcm);
            auto cached = std::find_if(pictures_read_.begin(), pictures_read_.end(), [&](const PictureRead &p) {
                return p.record == &r && p.target == target;
            });
            if (cached != pictures_read_.end()) {
                it.image = cached->image;
                it.picture = cached->source;
            } else {
                std::string why;
                it.image = Olv_Picture_Read(r.bytes.data(), r.bytes.size(), target, &why);
                // Not drawn, the item stays with the reason: the pages are those of the layout
                // that counts them, and the page says what is missing there.
                if (it.image.isNull()) {
                    not_drawn(r, why);
                    it.text = not_drawn_mark(r, why);
                } else {
                    if (read_when_painted_) {
                        it.picture = std::make_shared<OlvPictureSource>(
                            OlvPictureSource{read_when_painted_, &r.bytes, target});
                        // Its first paint takes these pixels, where they may be held.
                        Olv_Picture_Hold(it.picture, it.image);
                        it.image = QImage();
                    }
                    pictures_read_.push_back(PictureRead{&r, block_index_, target, it.image, it.picture});
                }
            }
        }
        add(std::move(it));
    }

    // What the page shows in the place of a picture that is not drawn.
    static QString not_drawn_mark(const OlvRecord &r, const std::string &why)
    {
        return Olv_Decode("Bild nicht gezeichnet: " + r.text.substr(0, 60) + " (" + why + ")");
    }

    // Where a picture stands: its name, the line of its record and its page.
    std::string where(const OlvRecord &r) const
    {
        std::string name = r.text.substr(0, 60);
        if (name.find_first_not_of(' ') == std::string::npos)
            name = "ohne Namen";
        return name + " (Zeile " + std::to_string(r.line > 0 ? r.line : block_line_) + ", Seite " +
               std::to_string(page_ + 1) + ")";
    }

    // A picture that is not drawn is named with the reason and where it stands.
    void not_drawn(const OlvRecord &r, const std::string &why)
    {
        std::string name = r.text.substr(0, 60);
        if (name.find_first_not_of(' ') == std::string::npos)
            name = "Bild";
        if (out_.pictures_not_drawn.size() < 20)
            out_.pictures_not_drawn.push_back(name + " (" + why + "; Zeile " +
                                              std::to_string(r.line > 0 ? r.line : block_line_) + ", Seite " +
                                              std::to_string(page_ + 1) + ")");
        ++out_.pictures_not_drawn_count;
    }

    // Pictures read for the blocks that may still be laid out again (a heading moved to the next
    // page takes its block with it): each is read once.
    struct PictureRead {
        const OlvRecord *record;
        size_t block;
        QSize target;
        QImage image;
        std::shared_ptr<const OlvPictureSource> source;
    };
    std::vector<PictureRead> pictures_read_;
    size_t pictures_block_ = 0;

    void forget_pictures_before(size_t block)
    {
        if (block <= pictures_block_)
            return;
        pictures_block_ = block;
        pictures_read_.erase(std::remove_if(pictures_read_.begin(), pictures_read_.end(),
                                            [block](const PictureRead &p) { return p.block + 1 < block; }),
                             pictures_read_.end());
    }

    void bookmark(const OlvBlock &b)
    {
        switch (b.mode) {
        case 17:
            bookmark_level_ = std::max(0, bookmark_level_ - 1);
            return;
        case 15:
            return;
        default:
            break;
        }
        OlvBookmark m;
        m.level = bookmark_level_;
        m.title = bounded_text(Olv_Plain_Text(b.text).trimmed(), "Lesezeichen");
        m.page = page_;
        m.y = y_;
        if (!m.title.isEmpty())
            out_.bookmarks.push_back(m);
        if (b.mode == 16 && bookmark_level_ < 20)
            ++bookmark_level_;
    }

    void content(const OlvBlock &b)
    {
        if (b.kind == OlvKind::Para)
            para(b);
        else if (b.kind == OlvKind::Table)
            table(b);
        else
            graphic(b);
    }

    // What a block of content may change, to lay it out again from another start: the item
    // counts of the pages that existed when the block entered them (its first page, then each
    // one a page break took it to), and the pages it added.
    struct Mark {
        int page;
        double y, max_y;
        size_t pages, warnings, bookmarks_placed, not_drawn;
        std::vector<std::pair<size_t, size_t>> entered;  // page, items then
    };
    std::vector<std::pair<size_t, size_t>> *entered_ = nullptr;

    Mark mark() const
    {
        Mark m{page_, y_, max_y_, out_.pages.size(), out_.warnings.size(), bookmarks_placed_,
               out_.pictures_not_drawn_count, {}};
        m.entered.emplace_back(size_t(page_), count_of(size_t(page_)));
        return m;
    }

    void content_marked(const OlvBlock &b, Mark &m)
    {
        entered_ = &m.entered;
        content(b);
        entered_ = nullptr;
    }

    void roll_back(const Mark &m)
    {
        drop_pages_from(m.pages);
        for (const auto &e : m.entered) {
            std::vector<OlvItem> &items = items_of(e.first);
            items.erase(items.begin() + long(e.second), items.end());
        }
        out_.warnings.resize(m.warnings);
        bookmarks_placed_ = m.bookmarks_placed;
        forget_not_drawn(m.not_drawn);
        page_ = m.page;
        y_ = m.y;
        max_y_ = m.max_y;
    }

    // The first page that holds an item of the block laid out since m, and the distance the
    // block must go down so that none of its text there lies over text that was there before
    // it (0 when none does, or when it begins on a page of its own). Frames, lines and the
    // block's own items are no obstacle.
    double clearance(const Mark &m, int &first)
    {
        first = -1;
        size_t old = 0;
        for (const auto &e : m.entered)
            if (count_of(e.first) > e.second) {
                first = int(e.first);
                old = e.second;
                break;
            }
        if (first < 0)
            return 0;
        const std::vector<OlvItem> &items = items_of(size_t(first));
        std::vector<QRectF> before, mine;
        for (size_t i = 0; i < items.size(); ++i) {
            QRectF r = Olv_Text_Box(items[i]);
            if (!r.isEmpty())
                (i < old ? before : mine).push_back(r);
        }
        if (before.empty() || mine.empty())
            return 0;
        if (double(before.size()) * double(mine.size()) > kMaxOverlapPairs) {
            warn("Zu viel Text auf Seite " + std::to_string(first + 1) +
                 ": \x9A" "berlagerungen nicht gepr\x81" "ft");
            return 0;
        }
        // A shift d puts box n over box o when o.top - n.bottom < d < o.bottom - n.top.
        constexpr double eps = 1e-6;
        std::vector<std::pair<double, double>> banned;
        for (const QRectF &n : mine)
            for (const QRectF &o : before)
                if (n.left() < o.right() - eps && n.right() > o.left() + eps &&
                    o.bottom() - n.top() > eps)
                    banned.emplace_back(o.top() - n.bottom(), o.bottom() - n.top());
        std::sort(banned.begin(), banned.end());
        double d = 0;
        for (const auto &iv : banned) {
            if (iv.first + eps >= d)
                break;
            if (iv.second - eps > d)
                d = iv.second;
        }
        return std::isfinite(d) ? d : 0;
    }

    // A block after a move up: when its text would lie over text already on the page, it goes
    // down just far enough, laid out again from there (a page break inside it falls where the
    // flow puts it).
    void content_clear_of_text(const OlvBlock &b)
    {
        const Pin pin(pins_, page_);
        Mark m = mark();
        content_marked(b, m);
        for (int round = 0; round < 3; ++round) {
            int first = -1;
            double d = clearance(m, first);
            if (!(d > 0))
                return;
            roll_back(m);
            if (first == m.page) {
                advance(d);
            } else {
                // The block began on a later page, at the top: it starts there, lower down.
                page_ = first;
                y_ = OLV_TOP;
                max_y_ = y_;
                advance(d);
            }
            m = mark();
            content_marked(b, m);
        }
    }

    void block(const OlvBlock &b)
    {
        block_line_ = b.line;
        switch (b.kind) {
        case OlvKind::Para:
        case OlvKind::Table:
        case OlvKind::Graphic: {
            const bool anchor = anchor_pending_;
            anchor_pending_ = false;
            const State before = anchor ? save() : State{};
            // The anchor is the block's first page: that page stays open while it is laid out.
            const Pin pin(pins_, anchor ? page_ : INT_MAX);
            const double top = y_;
            if (moved_up_) {
                moved_up_ = false;
                content_clear_of_text(b);
            } else {
                content(b);
            }
            if (anchor) {
                // The block's first page; on a page it began by a break, its top.
                int p = first_page_with_new_items(before);
                if (p < 0 || p == before.page)
                    anchor_ = {true, before.page, top};
                else
                    anchor_ = {true, p, OLV_TOP};
            }
            break;
        }
        case OlvKind::NewPage:
            if (!page().items.empty())
                new_page();
            break;
        case OlvKind::Contents:
            header_ = bounded_text(Olv_Plain_Text(b.text), "Kopfzeile", OLV_TEXT_WIDTH, kHeaderEm);
            if (page().items.empty())
                page().header = header_;
            break;
        case OlvKind::SetYPos:
            if (b.mode == kYAnchorNext) {
                anchor_pending_ = true;
            } else if (b.mode == kYToAnchor) {
                if (anchor_.set && size_t(anchor_.page) < out_.pages.size()) {
                    page_ = anchor_.page;
                    y_ = anchor_.y;
                    moved_up_ = true;
                } else {
                    warn("Zeile " + std::to_string(b.line) + ": R\x81" "cksprung ohne gemerkte Position");
                }
            } else if ((b.mode & 0xFF) == 1 || b.mode == kYDownFromAnchor) {
                double dy = qBound(-OLV_PAGE_HEIGHT, b.a, OLV_PAGE_HEIGHT);
                advance(dy);
                if (dy < 0)
                    moved_up_ = true;
            }
            else if ((b.mode & 0xFF) == 4)
                y_ = max_y_;
            break;
        case OlvKind::SetMargins:
            margin_l_ = qBound(0.0, b.a, OLV_TEXT_WIDTH);
            margin_r_ = qBound(0.0, b.b, OLV_TEXT_WIDTH);
            break;
        case OlvKind::PushMargins:
            if (margin_stack_.size() < size_t(kMaxMarginStack))
                margin_stack_.emplace_back(margin_l_, margin_r_);
            break;
        case OlvKind::PopMargins:
            if (!margin_stack_.empty()) {
                margin_l_ = margin_stack_.back().first;
                margin_r_ = margin_stack_.back().second;
                margin_stack_.pop_back();
            }
            break;
        case OlvKind::ResetMaxMargin:
            max_y_ = y_;
            break;
        case OlvKind::Reserve:
            if (b.a > 0 && b.a <= OLV_BOTTOM - OLV_TOP)
                need(b.a);
            break;
        case OlvKind::StoreY:
            if (b.mode >= 0 && b.mode < 10) {
                slots_[b.mode] = {true, page_, y_};
                max_y_ = y_;
            } else {
                warn("Y-Position in Fach " + std::to_string(b.mode) + " nicht gespeichert");
            }
            break;
        case OlvKind::RestoreY:
            if (b.mode >= 0 && b.mode < 10 && slots_[b.mode].set) {
                page_ = slots_[b.mode].page;
                y_ = slots_[b.mode].y;
                moved_up_ = true;
            } else {
                warn("Y-Position aus Fach " + std::to_string(b.mode) + " nicht vorhanden");
            }
            break;
        case OlvKind::Bookmark:
            bookmark(b);
            break;
        case OlvKind::SetFlags:
            if (b.mode & kFlagLinesAsWritten)
                keep_lines_ = true;
            if (b.mode & kFlagEndLinesAsWritten)
                keep_lines_ = false;
            break;
        case OlvKind::SetLayout:
        case OlvKind::Conversion:
            break;
        }
    }
};

}  // namespace

QString Olv_Cut_Mark() { return QStringLiteral("\u2026[gek\u00FCrzt]"); }

double Olv_Text_Width(const QString &text, bool mono, bool bold, double em)
{
    // Without a GUI application there are no fonts: an average advance stands in.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return text.size() * em * (mono ? kMonoAdvance : 0.55);
    return metrics(mono, bold).horizontalAdvance(text) / 1000.0 * em;
}

QRectF Olv_Text_Box(const OlvItem &it)
{
    if (it.kind != OlvItem::Text)
        return {};
    int a = 0, e = it.text.size();
    while (a < e && it.text[a].isSpace())
        ++a;
    while (e > a && it.text[e - 1].isSpace())
        --e;
    if (a == e)
        return {};
    double x0 = a ? Olv_Text_Width(it.text.left(a), it.mono, it.bold, it.em) : 0.0;
    double x1 = Olv_Text_Width(it.text.left(e), it.mono, it.bold, it.em);
    // The font's ascent and descent; without a GUI application those of DejaVu Sans.
    double ascent = 1901.0 / 2048, descent = 483.0 / 2048;
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        const QFontMetricsF &fm = metrics(it.mono, it.bold);
        ascent = fm.ascent() / 1000.0;
        descent = fm.descent() / 1000.0;
    }
    QRectF box(QPointF(it.p2.x() + x0, it.p2.y() - ascent * it.em),
               QPointF(it.p2.x() + x1, it.p2.y() + descent * it.em));
    if (it.angle == 0)
        return box.translated(it.p1);
    QTransform t;
    t.translate(it.p1.x(), it.p1.y());
    t.rotate(-it.angle);
    return t.mapRect(box);
}

OlvLayout Olv_Layout(const OlvDocument &doc)
{
    OlvLayout out;
    Layouter l(out, nullptr);
    l.run(doc);
    return out;
}

OlvLayout Olv_Layout_Pictures_When_Painted(std::shared_ptr<const OlvDocument> doc)
{
    OlvLayout out;
    if (!doc)
        return out;
    Layouter l(out, nullptr, true, doc);
    l.run(*doc);
    return out;
}

OlvLayout Olv_Layout(const OlvDocument &doc, const OlvPageSink &sink)
{
    OlvLayout out;
    Layouter l(out, &sink);
    l.run(doc);
    return out;
}

OlvLayout Olv_Layout_Count(const OlvDocument &doc)
{
    OlvLayout out;
    const OlvPageSink none = [](int, const OlvPage &) {};
    Layouter l(out, &none, false);
    l.run(doc);
    return out;
}
