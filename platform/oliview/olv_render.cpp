// The one renderer of laid-out pages: preview, printer and PDF file all paint through it.

#include <QFile>
#include <QFont>
#include <QIODevice>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrinter>
#include <QPageLayout>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <functional>
#include <list>
#include <mutex>
#include <new>

#include "platform/codepage.h"
#include "platform/oliview/olv_layout.h"
#include "platform/oliview/olv_outline.h"
#include "platform/oliview/olv_picture.h"
#include "platform/wke_files.h"

namespace {

// Fill patterns 0..64: 0 is an opaque blank area (label backgrounds), 1, 10 and 50 and above
// are solid (10 fills the arrow heads of the section import), 2..9 tints of the colour from
// dark to light, 11..49 hatches 1.5 mm apart by (pattern - 10) mod 6: horizontal, vertical,
// rising, falling, crossed diagonal, crossed; drawn as lines, so that they look the same on
// the screen, on paper and in a PDF file.
void fill_polygon(QPainter &p, const QPolygonF &poly, int pattern, const QColor &colour, double dpc)
{
    p.setPen(Qt::NoPen);
    if (pattern <= 0 || pattern == 1 || pattern == 10 || pattern >= 50 || pattern < 10) {
        QColor c = colour;
        if (pattern <= 0) {
            c = Qt::white;
        } else if (pattern >= 2 && pattern < 10) {
            double t = (pattern - 1) / 9.0;  // share of white
            c = QColor(int(colour.red() + (255 - colour.red()) * t), int(colour.green() + (255 - colour.green()) * t),
                       int(colour.blue() + (255 - colour.blue()) * t));
        }
        p.setBrush(c);
        p.drawPolygon(poly);
        p.setBrush(Qt::NoBrush);
        return;
    }
    int kind = (pattern - 10) % 6;
    QRectF box = poly.boundingRect();
    double step = 0.15 * dpc;
    if (!(step > 0) || box.width() / step > 20000 || box.height() / step > 20000)
        return;
    p.save();
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    p.setClipPath(path, p.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    p.setPen(QPen(colour, std::max(1.0, 0.006 * dpc)));
    double w = box.width(), h = box.height();
    auto lines = [&](int dir) {
        if (dir == 0 || dir == 1) {  // diagonals: x + y = c or x - y = c
            for (double c = -h; c <= w + h; c += step) {
                if (dir == 0)
                    p.drawLine(QPointF(box.left() + c, box.bottom()), QPointF(box.left() + c + h, box.top()));
                else
                    p.drawLine(QPointF(box.left() + c, box.top()), QPointF(box.left() + c + h, box.bottom()));
            }
        } else if (dir == 2) {
            for (double y = box.top(); y <= box.bottom(); y += step)
                p.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
        } else {
            for (double x = box.left(); x <= box.right(); x += step)
                p.drawLine(QPointF(x, box.top()), QPointF(x, box.bottom()));
        }
    };
    switch (kind) {
    case 0: lines(2); break;
    case 1: lines(3); break;
    case 2: lines(0); break;
    case 3: lines(1); break;
    case 4: lines(0); lines(1); break;
    default: lines(2); lines(3); break;
    }
    p.restore();
}

// Where a picture is not drawn, its box framed in grey and the reason in it, as far as it goes.
void not_drawn_mark(QPainter &p, const QRectF &box, const QString &text, double dpc)
{
    p.save();
    p.setPen(QPen(QColor(128, 128, 128), 0.02 * dpc));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(1, int(0.25 * dpc + 0.5)));
    p.setFont(font);
    p.setClipRect(box, Qt::IntersectClip);
    p.drawText(box.adjusted(0.1 * dpc, 0.1 * dpc, -0.1 * dpc, -0.1 * dpc), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               text);
    p.restore();
}

// The pictures read for painting, the one painted last first; together at most
// OLV_PICTURE_CACHE_BYTES but for the last. Held by a weak reference to their source: a closed
// list lets its document go, and its pictures go with the next one read.
class PicturesPainted {
public:
    QImage get(const std::shared_ptr<const OlvPictureSource> &source)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        drop_gone();
        for (auto at = held_.begin(); at != held_.end(); ++at)
            if (!at->source.owner_before(source) && !source.owner_before(at->source)) {
                held_.splice(held_.begin(), held_, at);
                return held_.front().image;
            }
        return QImage();
    }
    // Held where the pictures held have room for it, behind those held already: the layout reads
    // the pictures in the order of their pages, and the first pages are those shown first.
    void hold(const std::shared_ptr<const OlvPictureSource> &source, const QImage &image)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        drop_gone();
        const size_t bytes = size_t(image.sizeInBytes());
        if (bytes_ + bytes > OLV_PICTURE_CACHE_BYTES)
            return;
        held_.push_back(Held{source, image});
        bytes_ += bytes;
    }
    void put(const std::shared_ptr<const OlvPictureSource> &source, const QImage &image)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        held_.push_front(Held{source, image});
        bytes_ += size_t(image.sizeInBytes());
        drop_gone();
        while (held_.size() > 1 && bytes_ > OLV_PICTURE_CACHE_BYTES) {
            bytes_ -= size_t(held_.back().image.sizeInBytes());
            held_.pop_back();
        }
    }

private:
    struct Held {
        std::weak_ptr<const OlvPictureSource> source;
        QImage image;
    };
    void drop_gone()
    {
        for (auto at = held_.begin(); at != held_.end();)
            if (at->source.expired()) {
                bytes_ -= size_t(at->image.sizeInBytes());
                at = held_.erase(at);
            } else {
                ++at;
            }
    }
    std::mutex mutex_;
    std::list<Held> held_;
    size_t bytes_ = 0;
};

PicturesPainted &pictures_painted()
{
    static PicturesPainted held;
    return held;
}

}  // namespace

QImage Olv_Picture_Of(const OlvItem &item)
{
    if (!item.image.isNull() || !item.picture || !item.picture->bytes)
        return item.image;
    const std::shared_ptr<const OlvPictureSource> &source = item.picture;
    QImage image = pictures_painted().get(source);
    if (image.isNull()) {
        image = Olv_Picture_Read(source->bytes->data(), source->bytes->size(), source->target, nullptr);
        if (!image.isNull())
            pictures_painted().put(source, image);
    }
    return image;
}

void Olv_Picture_Hold(const std::shared_ptr<const OlvPictureSource> &source, const QImage &image)
{
    if (source && !image.isNull())
        pictures_painted().hold(source, image);
}

void Olv_Paint_Page(QPainter &p, const OlvLayout &layout, int page, double dpc)
{
    if (page < 0 || size_t(page) >= layout.pages.size())
        return;
    Olv_Paint_Page(p, layout.pages[size_t(page)], page, int(layout.pages.size()), dpc);
}

void Olv_Paint_Page(QPainter &p, const OlvPage &pg, int page, int pages, double dpc)
{
    if (page < 0 || !(dpc > 0))
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    double dpi_font = p.device() ? p.device()->logicalDpiY() : 96;
    QFont font;
    auto set_font = [&](bool mono, bool bold, bool underline, double em) {
        font.setFamily(mono ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("DejaVu Sans"));
        font.setBold(bold);
        font.setUnderline(underline);
        font.setKerning(false);
        font.setPointSizeF(std::max(0.01, em * dpc * 72.0 / dpi_font));
        p.setFont(font);
    };
    // Page header and footer.
    p.setPen(Qt::black);
    if (!pg.header.isEmpty()) {
        set_font(false, false, false, 0.3);
        p.drawText(QPointF(OLV_LEFT * dpc, 1.3 * dpc), pg.header);
        p.setPen(QPen(Qt::black, 0.01 * dpc));
        p.drawLine(QPointF(OLV_LEFT * dpc, 1.45 * dpc),
                   QPointF((OLV_LEFT + OLV_TEXT_WIDTH) * dpc, 1.45 * dpc));
    }
    set_font(false, false, false, 0.26);
    QString foot = QStringLiteral("Seite %1 von %2").arg(page + 1).arg(pages);
    double fw = Olv_Text_Width(foot, false, false, 0.26);
    p.drawText(QPointF((OLV_LEFT + OLV_TEXT_WIDTH - fw) * dpc, 28.6 * dpc), foot);

    for (const OlvItem &it : pg.items) {
        switch (it.kind) {
        case OlvItem::Text: {
            if (it.text.isEmpty())
                break;
            set_font(it.mono, it.bold, it.underline, it.em);
            p.setPen(it.colour);
            // A small font on the screen has its advances rounded to whole pixels and runs
            // wider (or narrower) than laid out: each text is fitted to its laid-out width, so
            // that it never runs into the next word and the blank between them stays.
            const double want = Olv_Text_Width(it.text, it.mono, it.bold, it.em) * dpc;
            const double got = QFontMetricsF(font, p.device()).horizontalAdvance(it.text);
            const double fit = want > 0 && got > 0 ? want / got : 1.0;
            p.save();
            p.translate(it.p1.x() * dpc, it.p1.y() * dpc);
            if (it.angle != 0)
                p.rotate(-it.angle);
            p.translate(it.p2.x() * dpc, it.p2.y() * dpc);
            if (std::fabs(fit - 1) > 1e-3 && std::isfinite(fit))
                p.scale(fit, 1);
            p.drawText(QPointF(0, 0), it.text);
            p.restore();
            break;
        }
        case OlvItem::Line: {
            QPen pen(it.colour, std::max(0.004, it.width) * dpc);
            pen.setCapStyle(Qt::FlatCap);
            if (!it.dash.isEmpty()) {
                QVector<qreal> d;
                double w = std::max(0.004, it.width);
                for (qreal x : it.dash)
                    d << std::max(0.01, x / w);
                pen.setDashPattern(d);
            }
            p.setPen(pen);
            p.drawLine(QPointF(it.p1.x() * dpc, it.p1.y() * dpc), QPointF(it.p2.x() * dpc, it.p2.y() * dpc));
            break;
        }
        case OlvItem::Poly: {
            QPolygonF poly;
            for (const QPointF &q : it.poly)
                poly << QPointF(q.x() * dpc, q.y() * dpc);
            fill_polygon(p, poly, it.pattern, it.fill, dpc);
            break;
        }
        case OlvItem::Image: {
            const QRectF box(it.rect.x() * dpc, it.rect.y() * dpc, it.rect.width() * dpc, it.rect.height() * dpc);
            const QImage image = Olv_Picture_Of(it);
            if (!image.isNull())
                p.drawImage(box, image);
            else if (!it.text.isEmpty())
                not_drawn_mark(p, box, it.text, dpc);
            break;
        }
        case OlvItem::Clip:
            p.setClipRect(QRectF(it.rect.x() * dpc, it.rect.y() * dpc, it.rect.width() * dpc,
                                 it.rect.height() * dpc));
            break;
        case OlvItem::Unclip:
            p.setClipping(false);
            break;
        }
    }
    p.restore();
}

namespace {

// Where a page of the list stands on a sheet: its scale on the sheet, the device dots per cm of
// the page's own lengths and its top left corner in device dots.
struct SheetFit {
    double scale = 1;
    double dpc = 0;
    QPointF origin;
};

// Each page whole on the sheet of the given layout: at its own size where the sheet's printable
// area (the paper less the edges its printer cannot reach) holds it, else scaled down to fit
// it, keeping its aspect; centred in that area. An A4 page on A4 portrait without unprintable
// edges stands where it stands on its own page. False when the sheet has no printable area.
bool fit_to_sheet(const QPageLayout &sheet, int resolution, SheetFit &fit)
{
    QPageLayout mm = sheet;
    mm.setUnits(QPageLayout::Millimeter);
    const QRectF area = mm.fullRect().marginsRemoved(mm.minimumMargins());
    const double page_w = OLV_PAGE_WIDTH * 10, page_h = OLV_PAGE_HEIGHT * 10;
    const double scale = std::min({1.0, area.width() / page_w, area.height() / page_h});
    if (!(scale > 0) || !(resolution > 0))
        return false;
    const double dots_per_mm = resolution / 25.4;
    fit.scale = scale;
    fit.dpc = scale * 10 * dots_per_mm;
    fit.origin = QPointF(area.left() + (area.width() - page_w * scale) / 2,
                         area.top() + (area.height() - page_h * scale) / 2) *
                 dots_per_mm;
    return true;
}

QString no_printable_area() { return QStringLiteral("Das Blatt hat keinen bedruckbaren Bereich."); }

// Puts pages on a paged device one on each sheet, in the order given, each whole on its sheet.
class Sheets {
public:
    Sheets(QPainter &p, QPagedPaintDevice &device, const SheetFit &fit) : p_(p), device_(device), fit_(fit) {}
    void put(const OlvPage &content, int page, int pages)
    {
        if (used_)
            device_.newPage();
        used_ = true;
        p_.save();
        p_.translate(fit_.origin);
        Olv_Paint_Page(p_, content, page, pages, fit_.dpc);
        p_.restore();
    }

private:
    QPainter &p_;
    QPagedPaintDevice &device_;
    const SheetFit &fit_;
    bool used_ = false;
};

// Paints the document's pages with the painter on the device, on sheets placed by the fit.
using PaintSheets = std::function<void(QPainter &, QPagedPaintDevice &, const SheetFit &)>;

PaintSheets pages_of(const OlvLayout &layout, int from, int to)
{
    return [&layout, from, to](QPainter &p, QPagedPaintDevice &device, const SheetFit &fit) {
        Sheets sheets(p, device, fit);
        for (int i = from; i <= to; ++i)
            sheets.put(layout.pages[size_t(i)], i, int(layout.pages.size()));
    };
}

// The stream of a replacement file as a Qt device: what Qt's PDF writer writes goes straight into
// the file, a page at a time, and the first write that fails keeps its reason (errno).
class ReplacementDevice : public QIODevice {
public:
    explicit ReplacementDevice(FILE *fp) : fp_(fp) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    int error() const { return error_; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        if (error_ != 0)
            return -1;
        if (size > 0 && std::fwrite(data, 1, size_t(size), fp_) != size_t(size)) {
            error_ = errno ? errno : EIO;
            return -1;
        }
        return size;
    }

private:
    FILE *fp_;
    int error_ = 0;
};

// Paints; on a failed allocation (thrown by the layout, by Qt, by the PDF writer) the page is
// not ended: the engine is stopped as it stands and false returned, the painter not deleted
// (its destructor would end it). The file being written is then abandoned.
bool paint_or_drop(QPainter &p, QPagedPaintDevice &device, const SheetFit &fit, const PaintSheets &paint)
{
    try {
        paint(p, device, fit);
        return true;
    } catch (const std::bad_alloc &) {
    }
    if (QPaintEngine *engine = device.paintEngine())
        engine->setActive(false);
    return false;
}

bool fail_with(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

QString file_error_text(const QString &path, int why)
{
    const QByteArray name = QFile::encodeName(path);
    return QStringLiteral("Die PDF-Datei \"%1\" konnte nicht gespeichert werden: %2.")
        .arg(path, Codepage_Decode(WKE_Write_Error_Text(name.constData(), why).c_str(), -1));
}

// The parts of the PDF document in fp (of size bytes) that hold its catalog (its start) and its
// page tree, cross-reference table and trailer (its end, some 100 bytes a sheet): the whole
// document where it is small or whole is set.
QByteArray known_parts(FILE *fp, long long size, int sheets, bool whole)
{
    const long long head = 64 * 1024, tail = 64 * 1024 + 200LL * std::max(0, sheets);
    auto read_at = [fp](long long from, long long n) {
        QByteArray part(int(n), '\0');
        if (fseeko(fp, off_t(from), SEEK_SET) != 0 || std::fread(part.data(), 1, size_t(n), fp) != size_t(n))
            return QByteArray();
        return part;
    };
    if (whole || size <= head + tail)
        return read_at(0, size);
    return read_at(0, head) + "\n" + read_at(size - tail, tail);
}

// The document painted by paint on sheets of the page layout given, at the resolution given,
// written into the file at path as it is painted (its bytes never stand in memory together):
// into a temporary file of its own beside it, with the outline of outline_of's bookmarks (those
// on the pages place names) appended, renamed over it only after every write succeeded, so that
// a full disk or a file-size limit leaves the old file as it was. false with the reason in
// error. fit receives where the pages stand on the sheets, to place the outline.
bool write_pdf_file(const PaintSheets &paint, const QPageLayout &page, int resolution, const QString &title,
                    const OlvLayout &outline_of, OlvOutlinePlacement place, const QString &path, QString *error)
{
    SheetFit fit;
    if (!fit_to_sheet(page, resolution, fit))
        return fail_with(error, no_printable_area());
    place.scale = fit.scale;
    place.top_pt = fit.origin.y() / resolution * 72.0;
    place.sheet_height_pt = page.fullRectPoints().height();
    const QByteArray name = QFile::encodeName(path);
    WKE_Replacement r;
    r.readable = true;
    if (!WKE_Open_Replacement(&r, name.constData(), 0, 0))
        return fail_with(error, file_error_text(path, errno));
    int write_error = 0;
    bool painted = false, dropped = false;
    {
        ReplacementDevice device(r.fp);
        QPdfWriter writer(&device);
        writer.setPageLayout(page);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(resolution);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("deck61"));
        // Heap-held: after a failed allocation the painter is let go without its destructor,
        // which would end the page a second time and fail again while the first failure unwinds.
        QPainter *p = new QPainter;
        if (p->begin(&writer)) {
            dropped = !paint_or_drop(*p, writer, fit, paint);
            if (!dropped) {
                painted = p->end();
                delete p;
            }
        } else {
            delete p;
        }
        write_error = device.error();
    }
    if (dropped) {
        WKE_Abandon_Replacement(&r);
        throw std::bad_alloc();
    }
    if (write_error != 0) {
        WKE_Abandon_Replacement(&r);
        return fail_with(error, file_error_text(path, write_error));
    }
    std::fflush(r.fp);
    const long long size = ftello(r.fp);
    if (!painted || size <= 0) {
        WKE_Abandon_Replacement(&r);
        return fail_with(error, QStringLiteral("Die PDF-Datei konnte nicht erzeugt werden."));
    }
    const int sheets = std::max(0, std::min(place.last, int(outline_of.pages.size()) - 1) - place.first + 1);
    QByteArray add;
    // From the start and the end of the document; where its parts lie elsewhere, from all of it.
    if (!outline_of.bookmarks.empty() &&
        !Olv_Pdf_Outline_Update(known_parts(r.fp, size, sheets, false), size, outline_of, place, add, nullptr) &&
        !Olv_Pdf_Outline_Update(known_parts(r.fp, size, sheets, true), size, outline_of, place, add, error)) {
        WKE_Abandon_Replacement(&r);
        return false;
    }
    if (!add.isEmpty() && (fseeko(r.fp, 0, SEEK_END) != 0 ||
                           std::fwrite(add.constData(), 1, size_t(add.size()), r.fp) != size_t(add.size()))) {
        const int why = errno;
        WKE_Abandon_Replacement(&r);
        return fail_with(error, file_error_text(path, why));
    }
    if (WKE_Commit_Replacement(&r) != 0)
        return fail_with(error, file_error_text(path, errno));
    return true;
}

QPageLayout a4_portrait()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

}  // namespace

bool Olv_Write_Pdf(const OlvLayout &layout, const QString &path, const QString &title, QString *error)
{
    return write_pdf_file(pages_of(layout, 0, int(layout.pages.size()) - 1), a4_portrait(), 1200, title, layout,
                          OlvOutlinePlacement(), path, error);
}

bool Olv_Write_Pdf(const OlvDocument &doc, const QString &path, const QString &title, OlvLayout &summary,
                   QString *error)
{
    // Laid out twice, each time a page at a time: once for the count of pages that every footer
    // names, once to paint each page as it is finished.
    // The count reads no picture; the pictures' warnings and those not drawn are the painting's.
    summary = Olv_Layout_Count(doc);
    const int pages = int(summary.pages.size());
    const PaintSheets paint = [&doc, pages, &summary](QPainter &p, QPagedPaintDevice &device, const SheetFit &fit) {
        Sheets sheets(p, device, fit);
        OlvLayout painted =
            Olv_Layout(doc, [&sheets, pages](int page, const OlvPage &content) { sheets.put(content, page, pages); });
        summary.warnings.swap(painted.warnings);
        summary.pictures_not_drawn.swap(painted.pictures_not_drawn);
        summary.pictures_not_drawn_count = painted.pictures_not_drawn_count;
    };
    return write_pdf_file(paint, a4_portrait(), 1200, title, summary, OlvOutlinePlacement(), path, error);
}

bool Olv_Print(const OlvLayout &layout, QPrinter &printer, QString *error)
{
    printer.setFullPage(true);
    int from = printer.fromPage() > 0 ? printer.fromPage() - 1 : 0;
    int to = printer.toPage() > 0 ? printer.toPage() - 1 : int(layout.pages.size()) - 1;
    to = std::min(to, int(layout.pages.size()) - 1);
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // Into a file: the document is made first and then written as every file is, never
        // in place (a printer writing straight into the file leaves it cut on a full disk).
        // It carries the outline of the pages printed, where they stand on the sheets.
        OlvOutlinePlacement place;
        place.first = from;
        place.last = to;
        return write_pdf_file(pages_of(layout, from, to), printer.pageLayout(), printer.resolution(),
                              printer.docName(), layout, place, printer.outputFileName(), error);
    }
    SheetFit fit;
    if (!fit_to_sheet(printer.pageLayout(), printer.resolution(), fit)) {
        if (error)
            *error = no_printable_area();
        return false;
    }
    QPainter *p = new QPainter;
    if (!p->begin(&printer)) {
        delete p;
        if (error)
            *error = QStringLiteral("Der Drucker kann nicht angesprochen werden.");
        return false;
    }
    if (!paint_or_drop(*p, printer, fit, pages_of(layout, from, to)))
        throw std::bad_alloc();
    const bool ended = p->end();
    delete p;
    if (!ended) {
        if (error)
            *error = QStringLiteral("Der Druck konnte nicht abgeschlossen werden.");
        return false;
    }
    return true;
}
