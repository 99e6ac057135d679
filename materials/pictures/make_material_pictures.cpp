// Draws the two pictures of the concrete and reinforcing-steel parameter pages as 24-bit BMP
// files at the sizes the pages draw them, into tools/ of the given directory (default: data/ of
// the repository). The output is committed; run it again only when a picture changes:
//   make_material_pictures [output directory]
//
// bemop_fcd.bmp (221 x 193): the parabola-rectangle diagram of concrete in compression
// (EN 1992-1-1, 3.1.7, Figure 3.3) with f_cd, eps_c2, eps_c2u and n.
// bemop_fyk.bmp (217 x 142): the bilinear diagram of reinforcing steel with hardening
// (EN 1992-1-1, 3.2.7, Figure 3.8) with f_yk, f_tk, eps_su and E_s.
// The background is the colour (239, 253, 238) the pages draw transparent.

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <cstdio>

namespace {

const QColor kKey(239, 253, 238);
const QColor kInk(30, 30, 40);
const QColor kCurve(0, 70, 160);
const QColor kFill(205, 222, 245);
const QColor kDash(120, 120, 130);

QString g_dir;
int g_failures = 0;

QFont font(int pixels, bool italic = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setItalic(italic);
    return f;
}

void save(const QImage &image, const char *name)
{
    const QString path = g_dir + QStringLiteral("/tools/") + QLatin1String(name);
    if (!image.convertToFormat(QImage::Format_RGB888).save(path, "BMP")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        ++g_failures;
    }
}

void arrow(QPainter &p, QPointF from, QPointF to)
{
    p.setPen(QPen(kInk, 1.2));
    p.drawLine(from, to);
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    const QPointF u = d / len, n(-u.y(), u.x());
    p.setBrush(kInk);
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({to, to - 7 * u + 3.5 * n, to - 7 * u - 3.5 * n}));
}

// A symbol with a lowered index, left edge at x, base line at y.
void symbol(QPainter &p, double x, double y, const QString &s, const QString &index, int size = 13)
{
    p.setPen(kInk);
    p.setFont(font(size, true));
    p.drawText(QPointF(x, y), s);
    const double w = QFontMetricsF(font(size, true)).horizontalAdvance(s);
    p.setFont(font(size - 4));
    p.drawText(QPointF(x + w + 1, y + 4), index);
}

void dashed(QPainter &p, QPointF a, QPointF b)
{
    p.setPen(QPen(kDash, 1, Qt::DashLine));
    p.drawLine(a, b);
}

void concrete()
{
    QImage image(221, 193, QImage::Format_RGB32);
    image.fill(kKey);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Axes: origin (28, 150); strain to the right, stress upwards.
    const QPointF o(28, 150);
    const double x2 = 110, xu = 190, top = 55;  // eps_c2, eps_c2u, f_cd
    QPainterPath curve;
    curve.moveTo(o);
    const double n = 2.0;
    for (int i = 1; i <= 40; ++i) {
        const double e = i / 40.0;  // eps_c / eps_c2
        const double s = 1 - std::pow(1 - e, n);
        curve.lineTo(o.x() + e * (x2 - o.x()), o.y() - s * (o.y() - top));
    }
    curve.lineTo(xu, top);
    curve.lineTo(xu, o.y());
    curve.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kFill);
    p.drawPath(curve);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kCurve, 2));
    QPainterPath line;
    line.moveTo(o);
    for (int i = 1; i <= 40; ++i) {
        const double e = i / 40.0;
        line.lineTo(o.x() + e * (x2 - o.x()), o.y() - (1 - std::pow(1 - e, n)) * (o.y() - top));
    }
    line.lineTo(xu, top);
    line.lineTo(xu, o.y());
    p.drawPath(line);
    dashed(p, QPointF(x2, top), QPointF(x2, o.y()));
    dashed(p, QPointF(o.x(), top), QPointF(x2, top));
    arrow(p, o, QPointF(212, o.y()));
    arrow(p, o, QPointF(o.x(), 12));
    symbol(p, o.x() + 6, 22, QStringLiteral("\u03C3"), QStringLiteral("c"));
    symbol(p, 196, o.y() + 18, QStringLiteral("\u03B5"), QStringLiteral("c"));
    symbol(p, 2, top + 5, QStringLiteral("f"), QStringLiteral("cd"));
    symbol(p, x2 - 12, o.y() + 18, QStringLiteral("\u03B5"), QStringLiteral("c2"));
    symbol(p, xu - 28, o.y() + 34, QStringLiteral("\u03B5"), QStringLiteral("c2u"));
    p.setPen(kInk);
    p.setFont(font(11));
    p.drawText(QPointF(56, 110), QStringLiteral("n"));
    p.setFont(font(10));
    p.drawText(QPointF(40, 186), QStringLiteral("Parabel-Rechteck"));
    p.end();
    save(image, "bemop_fcd.bmp");
}

void steel()
{
    QImage image(217, 142, QImage::Format_RGB32);
    image.fill(kKey);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QPointF o(30, 108);
    const QPointF yield(62, 48), ult(180, 30);
    p.setPen(QPen(kCurve, 2));
    p.drawPolyline(QPolygonF({o, yield, ult}));
    dashed(p, QPointF(o.x(), yield.y()), yield);
    dashed(p, QPointF(o.x(), ult.y()), ult);
    dashed(p, ult, QPointF(ult.x(), o.y()));
    arrow(p, o, QPointF(210, o.y()));
    arrow(p, o, QPointF(o.x(), 6));
    symbol(p, o.x() + 6, 16, QStringLiteral("\u03C3"), QStringLiteral("s"));
    symbol(p, 194, o.y() + 18, QStringLiteral("\u03B5"), QStringLiteral("s"));
    symbol(p, 2, yield.y() + 5, QStringLiteral("f"), QStringLiteral("yk"));
    symbol(p, 2, ult.y() + 5, QStringLiteral("f"), QStringLiteral("tk"));
    symbol(p, ult.x() - 10, o.y() + 18, QStringLiteral("\u03B5"), QStringLiteral("su"));
    symbol(p, 48, 88, QStringLiteral("E"), QStringLiteral("s"));
    p.end();
    save(image, "bemop_fyk.bmp");
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    g_dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(DECK61_SOURCE_DIR "/data");
    QDir().mkpath(g_dir + QStringLiteral("/tools"));
    concrete();
    steel();
    return g_failures ? 1 : 0;
}
