// Draws the program's symbolic pictures (tool-bar and button icons, list backgrounds) at the
// sizes the forms expect, into the folder given as the only argument. Its output is committed
// next to deck61.qrc; run it again only to change a picture:
//   cmake --build build/normal --target deck61_gen_icons
//   QT_QPA_PLATFORM=offscreen build/normal/ui/deck61_gen_icons ui/resources/images

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <cstdio>
#include <functional>

namespace {

using Drawing = std::function<void(QPainter &, double w, double h)>;

const QColor kInk(40, 48, 60);
const QColor kBlue(45, 105, 185);
const QColor kGreen(40, 150, 60);
const QColor kRed(200, 45, 40);
const QColor kPaper(252, 252, 248);
const QColor kGrey(120, 124, 132);
const QColor kWood(196, 150, 90);
const QColor kSteel(90, 120, 150);

QString g_dir;
bool g_ok = true;

QImage render(int w, int h, const Drawing &draw)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    draw(p, w, h);
    p.end();
    return img;
}

void save(const QString &name, int w, int h, const Drawing &draw)
{
    const QImage img = render(w, h, draw);
    const QString path = g_dir + QLatin1Char('/') + name;
    QImageWriter writer(path, name.endsWith(QLatin1String(".ico")) ? "ico" : "png");
    if (!writer.write(img)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
        g_ok = false;
    }
}

QPen pen(const QColor &c, double width)
{
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A round badge with a symbol drawn on top.
void badge(QPainter &p, double w, double h, const QColor &c)
{
    const double d = qMin(w, h) - 2;
    QRadialGradient g(w / 2 - d / 6, h / 2 - d / 6, d * 0.7);
    g.setColorAt(0, c.lighter(150));
    g.setColorAt(1, c);
    p.setPen(pen(c.darker(140), 1.2));
    p.setBrush(g);
    p.drawEllipse(QRectF((w - d) / 2, (h - d) / 2, d, d));
}

void tick(QPainter &p, double w, double h)
{
    badge(p, w, h, kGreen);
    p.setPen(pen(Qt::white, w * 0.11));
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(w * 0.27, h * 0.52);
    path.lineTo(w * 0.44, h * 0.69);
    path.lineTo(w * 0.74, h * 0.33);
    p.drawPath(path);
}

void cross(QPainter &p, double w, double h)
{
    badge(p, w, h, kRed);
    p.setPen(pen(Qt::white, w * 0.11));
    p.drawLine(QPointF(w * 0.32, h * 0.32), QPointF(w * 0.68, h * 0.68));
    p.drawLine(QPointF(w * 0.68, h * 0.32), QPointF(w * 0.32, h * 0.68));
}

void question(QPainter &p, double w, double h)
{
    badge(p, w, h, kBlue);
    p.setPen(pen(Qt::white, w * 0.1));
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(w * 0.36, h * 0.38);
    path.arcTo(QRectF(w * 0.36, h * 0.22, w * 0.28, h * 0.26), 180, -250);
    path.lineTo(w * 0.5, h * 0.6);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(w * 0.5, h * 0.74), w * 0.065, w * 0.065);
}

// A sheet of paper with text lines.
void sheet(QPainter &p, const QRectF &r, int lines)
{
    p.setPen(pen(kInk, 1));
    p.setBrush(kPaper);
    p.drawRect(r);
    p.setPen(pen(kGrey, 1));
    for (int i = 1; i <= lines; ++i) {
        const double y = r.top() + r.height() * i / (lines + 1);
        p.drawLine(QPointF(r.left() + r.width() * 0.18, y), QPointF(r.right() - r.width() * 0.18, y));
    }
}

void printer(QPainter &p, double w, double h)
{
    sheet(p, QRectF(w * 0.25, h * 0.04, w * 0.5, h * 0.4), 3);
    QLinearGradient g(0, h * 0.35, 0, h * 0.8);
    g.setColorAt(0, QColor(170, 175, 185));
    g.setColorAt(1, QColor(95, 100, 110));
    p.setPen(pen(kInk, 1.2));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(w * 0.06, h * 0.35, w * 0.88, h * 0.42), 4, 4);
    p.setBrush(kGreen);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(w * 0.82, h * 0.47), 2, 2);
    sheet(p, QRectF(w * 0.22, h * 0.62, w * 0.56, h * 0.34), 2);
}

void preview(QPainter &p, double w, double h)
{
    sheet(p, QRectF(w * 0.12, h * 0.04, w * 0.56, h * 0.88), 6);
    p.setPen(pen(kInk, 3));
    p.drawLine(QPointF(w * 0.7, h * 0.72), QPointF(w * 0.92, h * 0.94));
    p.setPen(pen(kInk, 2));
    p.setBrush(QColor(200, 225, 250, 200));
    p.drawEllipse(QPointF(w * 0.58, h * 0.58), w * 0.18, w * 0.18);
}

void floppy(QPainter &p, double w, double h)
{
    const QRectF body(w * 0.08, h * 0.08, w * 0.84, h * 0.84);
    QPainterPath outline;
    outline.moveTo(body.topLeft());
    outline.lineTo(body.right() - w * 0.14, body.top());
    outline.lineTo(body.right(), body.top() + h * 0.14);
    outline.lineTo(body.bottomRight());
    outline.lineTo(body.bottomLeft());
    outline.closeSubpath();
    p.setPen(pen(kBlue.darker(150), qMax(1.0, w / 40)));
    p.setBrush(kBlue);
    p.drawPath(outline);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 225, 235));
    p.drawRect(QRectF(w * 0.28, h * 0.08, w * 0.42, h * 0.28));
    p.setBrush(kBlue.darker(130));
    p.drawRect(QRectF(w * 0.56, h * 0.12, w * 0.09, h * 0.2));
    p.setBrush(kPaper);
    p.drawRect(QRectF(w * 0.2, h * 0.5, w * 0.6, h * 0.42));
    p.setPen(pen(kGrey, qMax(1.0, w / 40)));
    for (int i = 1; i <= 3; ++i) {
        const double y = h * (0.5 + 0.105 * i);
        p.drawLine(QPointF(w * 0.28, y), QPointF(w * 0.72, y));
    }
}

void gearShape(QPainter &p, double cx, double cy, double r, int teeth, const QColor &c)
{
    QPainterPath path;
    const double ri = r * 0.74;
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = 2 * M_PI * i / (teeth * 4);
        const double rr = (i % 4 < 2) ? r : ri;
        const QPointF pt(cx + rr * std::cos(a), cy + rr * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(QPointF(cx, cy), r * 0.3, r * 0.3);
    p.setPen(pen(c.darker(150), 1));
    p.setBrush(c);
    p.drawPath(path.subtracted(hole));
}

void tools(QPainter &p, double w, double h)
{
    gearShape(p, w * 0.4, h * 0.42, qMin(w, h) * 0.34, 8, kGrey);
    // A screwdriver across the gear.
    p.setPen(pen(kInk, 3));
    p.drawLine(QPointF(w * 0.5, h * 0.55), QPointF(w * 0.72, h * 0.77));
    p.setPen(pen(kRed, 6));
    p.drawLine(QPointF(w * 0.72, h * 0.77), QPointF(w * 0.9, h * 0.95));
}

void calculation(QPainter &p, double w, double h)
{
    // A decaying vibration: the program's subject.
    p.setPen(pen(kInk, 1));
    p.drawLine(QPointF(1, h / 2), QPointF(w - 1, h / 2));
    QPainterPath wave;
    for (int i = 0; i <= 60; ++i) {
        const double t = i / 60.0;
        const double y = h / 2 - (h * 0.42) * std::exp(-2.2 * t) * std::sin(2 * M_PI * 3 * t);
        const QPointF pt(2 + t * (w - 4), y);
        if (i == 0)
            wave.moveTo(pt);
        else
            wave.lineTo(pt);
    }
    p.setPen(pen(kGreen.darker(120), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave);
}

void undoArrow(QPainter &p, double w, double h)
{
    p.setPen(pen(kBlue, w * 0.1));
    p.setBrush(Qt::NoBrush);
    QPainterPath arc;
    arc.moveTo(w * 0.3, h * 0.42);
    arc.cubicTo(w * 0.6, h * 0.2, w * 0.95, h * 0.45, w * 0.75, h * 0.8);
    p.drawPath(arc);
    QPolygonF head;
    head << QPointF(w * 0.08, h * 0.5) << QPointF(w * 0.36, h * 0.24) << QPointF(w * 0.4, h * 0.6);
    p.setPen(pen(kBlue, 2));
    p.setBrush(kBlue);
    p.drawPolygon(head);
}

void power(QPainter &p, double w, double h)
{
    badge(p, w, h, kRed);
    p.setPen(pen(Qt::white, w * 0.09));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(w * 0.27, h * 0.29, w * 0.46, h * 0.46), 120 * 16, 300 * 16);
    p.drawLine(QPointF(w * 0.5, h * 0.2), QPointF(w * 0.5, h * 0.48));
}

void books(QPainter &p, double w, double h)
{
    const QColor colours[] = {kRed, kBlue, kGreen, kWood, kSteel};
    double x = w * 0.08;
    for (int i = 0; i < 5; ++i) {
        const double bw = w * (0.13 + 0.02 * (i % 2));
        const double bh = h * (0.66 + 0.06 * ((i * 3) % 4) / 3.0);
        p.setPen(pen(colours[i].darker(150), 1));
        p.setBrush(colours[i]);
        p.drawRect(QRectF(x, h * 0.9 - bh, bw, bh));
        p.setPen(pen(QColor(255, 255, 255, 180), 1));
        p.drawLine(QPointF(x + 2, h * 0.9 - bh + 4), QPointF(x + bw - 2, h * 0.9 - bh + 4));
        x += bw + 1;
    }
    p.setPen(pen(kInk, 2));
    p.drawLine(QPointF(1, h * 0.92), QPointF(w - 1, h * 0.92));
}

void trash(QPainter &p, double w, double h)
{
    p.setPen(pen(kInk, 1));
    p.setBrush(QColor(160, 165, 175));
    p.drawRect(QRectF(w * 0.15, h * 0.25, w * 0.7, h * 0.7));
    p.drawLine(QPointF(w * 0.05, h * 0.17), QPointF(w * 0.95, h * 0.17));
    p.drawLine(QPointF(w * 0.38, h * 0.06), QPointF(w * 0.62, h * 0.06));
    for (int i = 1; i <= 2; ++i)
        p.drawLine(QPointF(w * (0.15 + 0.7 * i / 3), h * 0.36), QPointF(w * (0.15 + 0.7 * i / 3), h * 0.86));
}

void ibeam(QPainter &p, double w, double h)
{
    // A steel I-section in front of a table of profiles.
    sheet(p, QRectF(w * 0.5, h * 0.05, w * 0.46, h * 0.9), 5);
    QPainterPath s;
    const double l = w * 0.06, r = w * 0.46, t = h * 0.1, b = h * 0.9;
    const double tf = h * 0.14, tw = w * 0.08, m = (l + r) / 2;
    s.moveTo(l, t);
    s.lineTo(r, t);
    s.lineTo(r, t + tf);
    s.lineTo(m + tw / 2, t + tf);
    s.lineTo(m + tw / 2, b - tf);
    s.lineTo(r, b - tf);
    s.lineTo(r, b);
    s.lineTo(l, b);
    s.lineTo(l, b - tf);
    s.lineTo(m - tw / 2, b - tf);
    s.lineTo(m - tw / 2, t + tf);
    s.lineTo(l, t + tf);
    s.closeSubpath();
    p.setPen(pen(kSteel.darker(160), 1));
    p.setBrush(kSteel);
    p.drawPath(s);
}

void storage(QPainter &p, double w, double h)
{
    p.setPen(pen(kInk, 1));
    p.setBrush(kWood);
    p.drawRect(QRectF(w * 0.08, h * 0.35, w * 0.84, h * 0.58));
    p.setBrush(kWood.lighter(120));
    p.drawRect(QRectF(w * 0.04, h * 0.12, w * 0.92, h * 0.25));
    p.drawLine(QPointF(w * 0.38, h * 0.55), QPointF(w * 0.62, h * 0.55));
}

// Faded background pictures of the three template lists: a stack of sheets with an arrow into
// the stack (store), out of it (load) or a pencil on it (edit), kept pale so that list text
// stays readable above them.
void listBackground(QPainter &p, double w, double h, int kind)
{
    p.setOpacity(0.28);
    for (int i = 2; i >= 0; --i)
        sheet(p, QRectF(w * 0.1 + i * 6, h * 0.38 - i * 6, w * 0.55, h * 0.55), 6);
    QColor c = kind == 0 ? kBlue : kind == 1 ? kGreen : kWood.darker(130);
    p.setPen(pen(c, 7));
    p.setBrush(c);
    if (kind == 2) {
        p.drawLine(QPointF(w * 0.45, h * 0.72), QPointF(w * 0.88, h * 0.2));
        QPolygonF tip;
        tip << QPointF(w * 0.45, h * 0.72) << QPointF(w * 0.42, h * 0.8) << QPointF(w * 0.5, h * 0.76);
        p.drawPolygon(tip);
        return;
    }
    const double x = w * 0.78;
    const double y0 = kind == 0 ? h * 0.06 : h * 0.38;
    const double y1 = kind == 0 ? h * 0.3 : h * 0.08;
    p.drawLine(QPointF(x, y0), QPointF(x, y1));
    const double dir = kind == 0 ? 1 : -1;
    QPolygonF head;
    head << QPointF(x - 12, y1) << QPointF(x + 12, y1) << QPointF(x, y1 + dir * 14);
    p.drawPolygon(head);
}

}  // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY\n", argv[0]);
        return 2;
    }
    g_dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(g_dir);

    // Tool bar of the main window.
    save("dru.png", 42, 40, printer);
    save("prev.png", 41, 38, preview);
    save("sav.png", 39, 39, floppy);
    save("tool.png", 43, 41, tools);
    save("vexa_cal.ico", 34, 22, calculation);
    save("vexa_hilfe.png", 41, 41, question);
    save("vexa_ok.png", 41, 41, tick);
    save("vexa_abbruch.png", 41, 41, cross);
    // Style sheets name the help and OK pictures in the icon format as well.
    save("vexa_hilfe.ico", 41, 41, question);
    save("vexa_ok.ico", 41, 41, tick);
    // Small marks and buttons.
    save("gear.png", 17, 14, [](QPainter &p, double w, double h) {
        gearShape(p, w / 2, h / 2, qMin(w, h) / 2 - 0.5, 6, kGrey);
    });
    save("trash.png", 13, 16, trash);
    save("Prof_Manager.png", 40, 31, ibeam);
    save("vexa_matlib.png", 47, 41, books);
    save("storob.png", 17, 15, storage);
    save("storob.ico", 17, 15, storage);
    // Exit dialog.
    save("Undo.png", 64, 64, undoArrow);
    save("Turn off.png", 64, 64, power);
    save("Save.png", 64, 64, floppy);
    // Template lists.
    save("Save_PSC_Data.png", 120, 172, [](QPainter &p, double w, double h) { listBackground(p, w, h, 0); });
    save("Load_PSC_Data.png", 138, 172, [](QPainter &p, double w, double h) { listBackground(p, w, h, 1); });
    save("Work_PSC_Data.png", 155, 172, [](QPainter &p, double w, double h) { listBackground(p, w, h, 2); });
    return g_ok ? 0 : 1;
}
