// Draws the pictures of the dialog toolkit (buttons, button strips, backgrounds and animation
// strips) as 24-bit BMP files at the sizes the toolkit draws them, into the given directory
// (default: data/ of the repository). The output is committed; run it again only when a
// picture changes:   make_toolkit_pictures [output directory]
//
// Every picture has a plain background in the colour the toolkit draws it transparent with, so
// only the drawn symbol shows on a sheet.

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>
#include <cstdio>

namespace {

const QColor kWhite(255, 255, 255);
const QColor kCream(255, 251, 240);
const QColor kSilver(192, 192, 192);
const QColor kYellow(255, 255, 0);
const QColor kImportKey(198, 222, 228);
const QColor kInk(40, 44, 60);
const QColor kBlue(40, 90, 170);
const QColor kGreen(30, 140, 60);
const QColor kRed(190, 40, 40);
const QColor kGrey(150, 150, 150);

QString g_dir;
int g_failures = 0;

QImage canvas(int w, int h, const QColor &background)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(background);
    return image;
}

void save(const QImage &image, const char *name)
{
    const QString path = g_dir + QLatin1Char('/') + QLatin1String(name);
    if (!image.convertToFormat(QImage::Format_RGB888).save(path, "BMP")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        ++g_failures;
    }
}

// A rounded button face in a cell, raised (frame 1, active) or flat grey (frame 0).
void button_face(QPainter &p, const QRectF &cell, bool active)
{
    QLinearGradient g(cell.topLeft(), cell.bottomLeft());
    g.setColorAt(0, active ? QColor(250, 250, 252) : QColor(232, 232, 232));
    g.setColorAt(1, active ? QColor(206, 214, 228) : QColor(212, 212, 212));
    p.setBrush(g);
    p.setPen(QPen(active ? QColor(110, 120, 140) : kGrey, 1));
    p.drawRoundedRect(cell.adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
}

QFont font(int pixels, bool bold = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

void arrow_into_box(QPainter &p, const QRectF &r, const QColor &c)
{
    // a table (the box) and an arrow pointing into it
    p.setPen(QPen(c, 1.5));
    p.setBrush(Qt::NoBrush);
    const QRectF box(r.center().x() - 2, r.top() + 7, r.width() / 2 - 5, r.height() - 14);
    p.drawRect(box);
    for (int i = 1; i < 3; ++i)
        p.drawLine(QPointF(box.left(), box.top() + i * box.height() / 3),
                   QPointF(box.right(), box.top() + i * box.height() / 3));
    const double y = r.center().y();
    p.setPen(QPen(c, 3));
    p.drawLine(QPointF(r.left() + 7, y), QPointF(box.left() - 4, y));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(QPolygonF({QPointF(box.left() + 1, y), QPointF(box.left() - 7, y - 5), QPointF(box.left() - 7, y + 5)}));
}

void import_buttons()
{
    // SniGrImportButton.bmp: two frames of 51 pixels side by side; row 0 the component import
    // (51 x 33), row 36 delete all load sets (51 x 36), row 76 the file import (51 x 36).
    QImage image = canvas(102, 112, kWhite);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(0, 36, 102, 36, kImportKey);
    for (int f = 0; f < 2; ++f) {
        const bool active = f == 1;
        const QColor ink = active ? kBlue : kGrey;
        QRectF a(51 * f, 0, 51, 33);
        button_face(p, a, active);
        arrow_into_box(p, a, ink);
        QRectF d(51 * f, 36, 51, 36);
        button_face(p, d, active);
        p.setPen(QPen(active ? kRed : kGrey, 3));
        p.drawLine(d.center() + QPointF(-9, -9), d.center() + QPointF(9, 9));
        p.drawLine(d.center() + QPointF(-9, 9), d.center() + QPointF(9, -9));
        QRectF i(51 * f, 76, 51, 36);
        button_face(p, i, active);
        // a sheet of paper with a folded corner, then the arrow into the table
        p.setPen(QPen(ink, 1.2));
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({i.topLeft() + QPointF(7, 8), i.topLeft() + QPointF(16, 8),
                                 i.topLeft() + QPointF(20, 12), i.topLeft() + QPointF(20, 28),
                                 i.topLeft() + QPointF(7, 28)}));
        arrow_into_box(p, i.adjusted(12, 0, 0, 0), ink);
    }
    save(image, "SniGrImportButton.bmp");
}

void program_logo()
{
    // SniN7.bmp: 56 x 15, the mark of the sibling programs in front of "Programmen ...": it
    // stands where the label "N7-" would, so the mark keeps within the first 20 pixels and the
    // rest stays transparent white.
    QImage image = canvas(56, 15, kWhite);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(kBlue);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(0.5, 0.5, 19, 14), 3, 3);
    p.setPen(Qt::white);
    p.setFont(font(10, true));
    p.drawText(QRectF(0, 0, 20, 15), Qt::AlignCenter, QStringLiteral("N7"));
    p.end();
    save(image, "SniN7.bmp");
}

void desk_buttons()
{
    // deskbuts.bmp: 38 x 38 buttons in two frames; the explorer button at row 250.
    QImage image = canvas(76, 288, kCream);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int f = 0; f < 2; ++f) {
        const QRectF cell(38 * f, 250, 38, 38);
        button_face(p, cell, f == 1);
        const QColor folder = f == 1 ? QColor(230, 180, 60) : QColor(200, 190, 160);
        p.setPen(QPen(f == 1 ? QColor(150, 110, 20) : kGrey, 1));
        p.setBrush(folder);
        p.drawRect(QRectF(cell.left() + 7, cell.top() + 12, 20, 15));
        p.drawRect(QRectF(cell.left() + 7, cell.top() + 9, 8, 3));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(f == 1 ? kInk : kGrey, 2));
        p.drawEllipse(QPointF(cell.left() + 24, cell.top() + 22), 5, 5);
        p.drawLine(QPointF(cell.left() + 28, cell.top() + 26), QPointF(cell.left() + 33, cell.top() + 31));
    }
    save(image, "deskbuts.bmp");
}

void text_button_backgrounds()
{
    // Backgrounds of the rollover text buttons, cut by the toolkit to each button's rectangle.
    struct Face {
        const char *name;
        QColor top, bottom;
    };
    const Face faces[] = {{"TextButtonBg.bmp", QColor(246, 248, 252), QColor(204, 214, 232)},
                          {"TextButtonBg_ro.bmp", QColor(255, 246, 214), QColor(246, 210, 120)},
                          {"TextButtonBgInaktive.bmp", QColor(240, 240, 240), QColor(222, 222, 222)},
                          {"TextButtonBgInaktive_ro.bmp", QColor(236, 236, 236), QColor(214, 214, 214)}};
    for (const Face &f : faces) {
        QImage image = canvas(400, 40, f.bottom);
        QPainter p(&image);
        QLinearGradient g(0, 0, 0, 40);
        g.setColorAt(0, f.top);
        g.setColorAt(1, f.bottom);
        p.fillRect(image.rect(), g);
        save(image, f.name);
    }
}

void hints_button()
{
    // but_hinweise_reaktivieren.bmp: 212 x 21 frames side by side: inactive, active, and the
    // pressed and hovered faces.
    QImage image = canvas(4 * 212, 21, kCream);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int f = 0; f < 4; ++f) {
        const QRectF cell(212 * f, 0, 212, 21);
        button_face(p, cell, f != 0);
        if (f >= 2) {
            p.setPen(QPen(f == 2 ? kInk : QColor(230, 160, 40), 1));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(cell.adjusted(2.5, 2.5, -2.5, -2.5), 3, 3);
        }
        p.setPen(f == 0 ? kGrey : kInk);
        p.setFont(font(11));
        p.drawText(cell, Qt::AlignCenter, QStringLiteral("Hinweise reaktivieren"));
    }
    save(image, "but_hinweise_reaktivieren.bmp");
}

void comment_pictures()
{
    // UComment.bmp: 62 x 66, a speech bubble with a pen.
    QImage image = canvas(62, 66, kCream);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(3, 4, 54, 38), 10, 10);
    bubble.moveTo(14, 40);
    bubble.lineTo(10, 56);
    bubble.lineTo(28, 41);
    p.setPen(QPen(kBlue, 2));
    p.setBrush(QColor(235, 242, 252));
    p.drawPath(bubble.simplified());
    p.setPen(QPen(kGrey, 2));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(12, 14 + 9 * i), QPointF(i == 2 ? 32 : 46, 14 + 9 * i));
    p.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(38, 60), QPointF(56, 40));
    save(image, "UComment.bmp");

    // Glory3.bmp: 36 x 36 buttons, frame 0 inactive and frame 1 active side by side; row 0
    // cancel, row 36 help, row 72 confirm.
    QImage strip = canvas(72, 108, kCream);
    QPainter q(&strip);
    q.setRenderHint(QPainter::Antialiasing);
    for (int f = 0; f < 2; ++f)
        for (int r = 0; r < 3; ++r) {
            const QRectF cell(36 * f, 36 * r, 36, 36);
            button_face(q, cell, f == 1);
            const QPointF c = cell.center();
            if (r == 0) {
                q.setPen(QPen(f ? kRed : kGrey, 4, Qt::SolidLine, Qt::RoundCap));
                q.drawLine(c + QPointF(-8, -8), c + QPointF(8, 8));
                q.drawLine(c + QPointF(-8, 8), c + QPointF(8, -8));
            } else if (r == 1) {
                q.setPen(f ? kBlue : kGrey);
                q.setFont(font(24, true));
                q.drawText(cell, Qt::AlignCenter, QStringLiteral("?"));
            } else {
                q.setPen(QPen(f ? kGreen : kGrey, 4, Qt::SolidLine, Qt::RoundCap));
                q.drawPolyline(QPolygonF({c + QPointF(-9, 0), c + QPointF(-3, 7), c + QPointF(9, -8)}));
            }
        }
    save(strip, "Glory3.bmp");
}

void busy_animation()
{
    // Anima2.bmp: 12 frames of 84 x 84, frame k at column 1 + 85 k, row 1; yellow is
    // transparent. A ring of twelve dots with one bright dot running round.
    QImage image = canvas(1 + 85 * 12, 86, kYellow);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < 12; ++k) {
        const QPointF c(1 + 85 * k + 42, 1 + 42);
        p.setPen(QPen(QColor(120, 130, 150), 2));
        p.setBrush(QColor(250, 250, 250));
        p.drawEllipse(c, 38, 38);
        for (int i = 0; i < 12; ++i) {
            const double a = qDegreesToRadians(30.0 * i - 90);
            const int age = (k - i + 12) % 12;
            const int shade = std::min(220, 40 + 18 * age);
            p.setPen(Qt::NoPen);
            p.setBrush(age == 0 ? kBlue : QColor(shade, shade, std::min(255, shade + 30)));
            p.drawEllipse(c + QPointF(27 * std::cos(a), 27 * std::sin(a)), age == 0 ? 7 : 5, age == 0 ? 7 : 5);
        }
    }
    save(image, "Anima2.bmp");
}

void profile_animation()
{
    // Anima1.bmp: 18 frames of 63 x 63 side by side, drawn opaque on the waiting box's grey
    // (192, 192, 192): an I section turning about its axis, 20 degrees a frame.
    QImage image = canvas(63 * 18, 63, QColor(192, 192, 192));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < 18; ++k) {
        const double w = std::cos(qDegreesToRadians(20.0 * k));  // apparent flange width factor
        const double cx = 63 * k + 31.5, cy = 31.5;
        const double b = std::max(3.0, 22 * std::abs(w)), h = 25, tf = 5, tw = 4;
        p.setPen(QPen(QColor(40, 40, 60), 1));
        p.setBrush(w >= 0 ? kBlue : QColor(90, 110, 170));
        QPainterPath path;
        path.addRect(QRectF(cx - b, cy - h, 2 * b, tf));
        path.addRect(QRectF(cx - b, cy + h - tf, 2 * b, tf));
        path.addRect(QRectF(cx - tw / 2, cy - h + tf, tw, 2 * h - 2 * tf));
        p.drawPath(path.simplified());
    }
    save(image, "Anima1.bmp");
}

void sand_clock()
{
    // animsandclock.bmp: 12 frames 31 pixels wide and 62 high; light grey is transparent.
    QImage image = canvas(31 * 12, 62, kSilver);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < 12; ++k) {
        const double x = 31 * k;
        const double fill = k / 11.0;  // part of the sand already run through
        const QColor sand(214, 170, 80);
        // upper bulb: sand shrinking towards the neck
        const double top_level = 6 + 24 * fill;
        if (fill < 1) {
            const double half = 12 * (30 - top_level) / 24;
            p.setPen(Qt::NoPen);
            p.setBrush(sand);
            p.drawPolygon(QPolygonF({QPointF(x + 15.5 - half, top_level), QPointF(x + 15.5 + half, top_level),
                                     QPointF(x + 15.5, 31)}));
        }
        // lower bulb: a heap growing from the bottom
        const double heap = 24 * fill;
        if (heap > 0) {
            p.setPen(Qt::NoPen);
            p.setBrush(sand);
            p.drawPolygon(QPolygonF({QPointF(x + 4, 56), QPointF(x + 27, 56), QPointF(x + 15.5, 56 - heap)}));
        }
        if (k < 11) {
            p.setPen(QPen(sand, 1));
            p.drawLine(QPointF(x + 15.5, 31), QPointF(x + 15.5, 56 - heap));
        }
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(QPolygonF({QPointF(x + 3, 5), QPointF(x + 28, 5), QPointF(x + 16.5, 31),
                                 QPointF(x + 28, 57), QPointF(x + 3, 57), QPointF(x + 14.5, 31)}));
        p.setBrush(QColor(120, 80, 40));
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(x + 1, 1, 29, 4));
        p.drawRect(QRectF(x + 1, 57, 29, 4));
    }
    save(image, "animsandclock.bmp");
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    g_dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(DECK61_SOURCE_DIR "/data");
    QDir().mkpath(g_dir);
    import_buttons();
    program_logo();
    desk_buttons();
    text_button_backgrounds();
    hints_button();
    comment_pictures();
    busy_animation();
    profile_animation();
    sand_clock();
    return g_failures ? 1 : 0;
}
