// The one renderer of laid-out pages: preview, printer and PDF file all paint through it.

#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrinter>
#include <cerrno>
#include <cmath>

#include "platform/codepage.h"
#include "platform/oliview/olv_layout.h"
#include "platform/oliview/olv_outline.h"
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

}  // namespace

void Olv_Paint_Page(QPainter &p, const OlvLayout &layout, int page, double dpc)
{
    if (page < 0 || size_t(page) >= layout.pages.size() || !(dpc > 0))
        return;
    const OlvPage &pg = layout.pages[size_t(page)];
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
    QString foot = QStringLiteral("Seite %1 von %2").arg(page + 1).arg(layout.pages.size());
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
        case OlvItem::Image:
            p.drawImage(QRectF(it.rect.x() * dpc, it.rect.y() * dpc, it.rect.width() * dpc,
                               it.rect.height() * dpc),
                        it.image);
            break;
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

// Paints the pages from .. to (counted from 0) on the device the painter is active on.
void paint_pages(QPainter &p, QPagedPaintDevice &device, const OlvLayout &layout, int from, int to, double dpc)
{
    for (int i = from; i <= to; ++i) {
        if (i > from)
            device.newPage();
        Olv_Paint_Page(p, layout, i, dpc);
    }
}

// The pages from .. to as a PDF document in memory, on the page layout and at the resolution
// given; empty (with the reason) when the painter cannot finish it.
QByteArray pdf_document(const OlvLayout &layout, int from, int to, const QPageLayout &page, int resolution,
                        const QString &title, QString *error)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(page);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(resolution);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("deck61"));
    QPainter p;
    bool ok = p.begin(&writer);
    if (ok) {
        paint_pages(p, writer, layout, from, to, writer.resolution() / 2.54);
        ok = p.end();
    }
    if (!ok || buffer.data().isEmpty()) {
        if (error)
            *error = QStringLiteral("Die PDF-Datei konnte nicht erzeugt werden.");
        return QByteArray();
    }
    return buffer.data();
}

// Puts the finished document at path the way every file is written: into a temporary file of
// its own beside it, renamed over it only after every write succeeded, so that a full disk or
// a file-size limit leaves the old file as it was.
bool put_pdf_file(const QByteArray &pdf, const QString &path, QString *error)
{
    const QByteArray name = QFile::encodeName(path);
    if (WKE_Write_File(name.constData(), pdf.constData(), static_cast<size_t>(pdf.size())) == 0)
        return true;
    const int why = errno;
    if (error)
        *error = QStringLiteral("Die PDF-Datei \"%1\" konnte nicht gespeichert werden: %2.")
                     .arg(path, Codepage_Decode(WKE_Write_Error_Text(name.constData(), why).c_str(), -1));
    return false;
}

}  // namespace

bool Olv_Write_Pdf(const OlvLayout &layout, const QString &path, const QString &title, QString *error)
{
    QByteArray pdf = pdf_document(layout, 0, int(layout.pages.size()) - 1, QPageLayout(QPageSize(QPageSize::A4),
                                  QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)), 1200, title, error);
    if (pdf.isEmpty() || !Olv_Add_Pdf_Outline(pdf, layout, error))
        return false;
    return put_pdf_file(pdf, path, error);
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
        const QByteArray pdf =
            pdf_document(layout, from, to, printer.pageLayout(), printer.resolution(), printer.docName(), error);
        return !pdf.isEmpty() && put_pdf_file(pdf, printer.outputFileName(), error);
    }
    QPainter p;
    if (!p.begin(&printer)) {
        if (error)
            *error = QStringLiteral("Der Drucker kann nicht angesprochen werden.");
        return false;
    }
    paint_pages(p, printer, layout, from, to, printer.resolution() / 2.54);
    if (!p.end()) {
        if (error)
            *error = QStringLiteral("Der Druck konnte nicht abgeschlossen werden.");
        return false;
    }
    return true;
}
