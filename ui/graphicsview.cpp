#include "ui/graphicsview.h"

#include <QBrush>
#include <QCursor>
#include <QFont>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSimpleTextItem>
#include <QPainter>
#include <QFontMetricsF>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "floor/deck61_data.h"
#include "floor/startup.h"
#include "ui/mainwindow.h"
#include "ui/uiresources.h"

GraphicsItemAuflager::GraphicsItemAuflager(QGraphicsItem *parent) : QGraphicsRectItem(parent) {}

GraphicsItemAuflager::GraphicsItemAuflager(const QRectF &rect, QGraphicsItem *parent) : QGraphicsRectItem(rect, parent) {}

void GraphicsItemAuflager::hoverEnterEvent(QGraphicsSceneHoverEvent *) { setCursor(Qt::OpenHandCursor); }

void GraphicsItemAuflager::hoverLeaveEvent(QGraphicsSceneHoverEvent *) { setCursor(Qt::ArrowCursor); }

// A support opens its dialog in either method: the approximation refuses a flexible line of
// three or more spans, and the user changes it here.
void GraphicsItemAuflager::mousePressEvent(QGraphicsSceneMouseEvent *)
{
    if (!hauptfenster)
        return;
    setCursor(Qt::ClosedHandCursor);
    if (index >= 0 && index < projektdaten.auflager.size() && hauptfenster->auflager_oeffnen)
        hauptfenster->auflager_oeffnen(index, false);
}

void GraphicsItemAuflager::mouseReleaseEvent(QGraphicsSceneMouseEvent *)
{
    if (hauptfenster)
        setCursor(Qt::OpenHandCursor);
}

void GraphicsItemAuflager::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) { (void)event->button(); }

namespace {

void symbol(QGraphicsScene *scene, double x, double y, double s, const QPen &pen)
{
    scene->addLine(x, y, x - s / 2, y + 0.8 * s, pen);
    scene->addLine(x, y, x + s / 2, y + 0.8 * s, pen);
    scene->addLine(x - s / 2, y + 0.8 * s, x + s / 2, y + 0.8 * s, pen);
}

QBrush typ_pinsel(int typ)
{
    const QColor farbe = Auflager_Farbe(typ);
    return farbe.isValid() ? QBrush(farbe) : QBrush();
}

// Line widths are set in millimetres of a floor of usual size (5 m). A smaller floor (a new
// position is 0.1 m wide and has no span yet) scales them down with it, so that they never cover
// the floor they describe.
double strich_faktor(double B, double L)
{
    const double groesse = std::max(B, L);
    return groesse > 0 ? std::min(1.0, groesse / 5000) : 1.0;
}

// A text of the sketch in screen pixels, whatever the scale of the floor: anchored at its
// position, it stands where ausrichtung says (its left, right or centre at the anchor,
// vertically centred).
class Pixeltext : public QGraphicsSimpleTextItem {
public:
    Pixeltext(const QString &text, const QFont &font, Qt::Alignment ausrichtung, double abstand)
        : QGraphicsSimpleTextItem(text)
    {
        setFont(font);
        setFlag(ItemIgnoresTransformations);
        const QRectF r = QGraphicsSimpleTextItem::boundingRect();
        const double x = ausrichtung & Qt::AlignRight  ? -r.width() - abstand
                         : ausrichtung & Qt::AlignLeft ? abstand
                                                       : -r.width() / 2;
        versatz = QPointF(x, -r.height() / 2);
    }
    QRectF boundingRect() const override { return QGraphicsSimpleTextItem::boundingRect().translated(versatz); }
    QPainterPath shape() const override { return QGraphicsSimpleTextItem::shape().translated(versatz); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override
    {
        painter->translate(versatz);
        QGraphicsSimpleTextItem::paint(painter, option, widget);
    }

private:
    QPointF versatz;
};

Pixeltext *pixeltext(QGraphicsScene *scene, const QString &text, const QFont &font, const QColor &farbe,
                     Qt::Alignment ausrichtung, QPointF anker, double abstand)
{
    auto *t = new Pixeltext(text, font, ausrichtung, abstand);
    t->setBrush(farbe);
    t->setPos(anker);
    scene->addItem(t);
    return t;
}

// The axis cross in screen pixels, above the floor's corner (B, 0) at its anchor: "x" points
// along the spans (down), "y" across them (left). It lies wholly above the floor's first line,
// so that it never covers a support line or its number, however short the first span is drawn.
class Achsenkreuz : public QGraphicsItem {
public:
    explicit Achsenkreuz(const QFont &font) : schrift(font)
    {
        schrift.setBold(true);
        setFlag(ItemIgnoresTransformations);
        const QFontMetricsF fm(schrift);
        laenge = std::round(2.5 * fm.height());
        abstand = std::round(0.4 * fm.height());
    }
    // The arrows' length and their distance from the floor's top line, in pixels.
    double laenge = 0, abstand = 0;
    QPointF ursprung() const { return QPointF(0, -abstand - laenge); }
    QPointF spitze_x() const { return QPointF(0, -abstand); }
    QPointF spitze_y() const { return QPointF(-laenge, -abstand - laenge); }
    QRectF text_x() const { return text_bei(QStringLiteral("x"), spitze_x() + QPointF(-4, -0.25 * laenge), Qt::AlignRight); }
    QRectF text_y() const { return text_bei(QStringLiteral("y"), spitze_y() + QPointF(0.25 * laenge, -4), Qt::AlignBottom); }

    QRectF boundingRect() const override
    {
        const QRectF pfeile(spitze_y().x() - 1, ursprung().y() - 1, laenge + 2, laenge + 2);
        return pfeile.united(text_x()).united(text_y()).adjusted(-2, -2, 2, 2);
    }
    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(Qt::darkGreen, 2));
        pfeil(p, ursprung(), spitze_x());
        pfeil(p, ursprung(), spitze_y());
        p->setFont(schrift);
        p->drawText(text_x(), Qt::AlignCenter, QStringLiteral("x"));
        p->drawText(text_y(), Qt::AlignCenter, QStringLiteral("y"));
    }

private:
    QRectF text_bei(const QString &text, QPointF punkt, Qt::Alignment seite) const
    {
        const QFontMetricsF fm(schrift);
        const QSizeF g(fm.horizontalAdvance(text) + 2, fm.height());
        if (seite & Qt::AlignRight)  // left of the point, centred on it vertically
            return QRectF(QPointF(punkt.x() - g.width(), punkt.y() - g.height() / 2), g);
        return QRectF(QPointF(punkt.x() - g.width() / 2, punkt.y() - g.height()), g);  // above it
    }
    void pfeil(QPainter *p, QPointF von, QPointF bis) const
    {
        p->drawLine(von, bis);
        const double winkel = std::atan2(von.y() - bis.y(), von.x() - bis.x());
        const double spitze = 0.3 * laenge;
        for (double dw : {M_PI / 6, -M_PI / 6})
            p->drawLine(bis, bis + QPointF(spitze * std::cos(winkel + dw), spitze * std::sin(winkel + dw)));
    }
    QFont schrift;
};

}  // namespace

QColor Auflager_Farbe(int typ)
{
    switch (typ) {
    case 0: return QColor(Qt::black);
    case 1: return QColor(153, 51, 0);
    case 2: return QColor(0, 51, 255);
    case 3: return QColor(Qt::darkGray);
    case 4: return QColor(Qt::darkYellow);
    default: return QColor();
    }
}

QString Auflager_Legende(const DECK61_Werte &d, const QStringList &typnamen)
{
    QVector<int> typen;
    for (int i = 0; i + 1 < d.felder.size() && i < d.auflager.size(); ++i)
        if (Auflager_Farbe(d.auflager[i].typ).isValid() && !typen.contains(d.auflager[i].typ))
            typen.append(d.auflager[i].typ);
    std::sort(typen.begin(), typen.end());
    QStringList teile;
    for (int typ : typen)
        teile << QStringLiteral("<span style=\"color:%1\">&#9632;</span>&nbsp;%2")
                     .arg(Auflager_Farbe(typ).name(), typnamen.value(typ).toHtmlEscaped());
    return teile.join(QStringLiteral(" &nbsp; "));
}

QRectF Skizze_Szenenrechteck(const QRectF &zeichnung, const QMarginsF &raender, const QSizeF &ansicht)
{
    // fitInView keeps 2 pixels free on every side.
    const double frei_b = ansicht.width() - 4 - raender.left() - raender.right();
    const double frei_h = ansicht.height() - 4 - raender.top() - raender.bottom();
    if (zeichnung.width() <= 0 || zeichnung.height() <= 0 || frei_b <= 1 || frei_h <= 1)
        return zeichnung;
    const double massstab = std::min(frei_b / zeichnung.width(), frei_h / zeichnung.height());
    return zeichnung.adjusted(-raender.left() / massstab, -raender.top() / massstab, raender.right() / massstab,
                              raender.bottom() / massstab);
}

Skizze_Lage Skizze_Zeichnen(QGraphicsScene *scene, const DECK61_Werte &d, const QFont &schrift)
{
    double L = 0;
    for (double l : d.felder)
        L += l;
    L *= 1000;
    scene->clearFocus();
    scene->clearSelection();
    scene->clear();
    scene->setBackgroundBrush(QBrush(farbe_skizze_hintergrund));
    const double B = d.deckenbreite, b = d.balkenbreite, e = d.balkenabstand;
    const QPen holz_stift(Qt::black, 0);
    const QBrush holz(farbe_skizze_fuellung);
    if (d.typ == 0) {
        // The floor is B wide: the edge beams lie inside it, the inner beams on their spacing
        // from the first beam's axis (b/2 + k e).
        scene->addRect(b, b / 2, B - 2 * b, L - b, QPen(QColor(194, 220, 178), 1), QBrush(Qt::white));
        scene->addRect(0, -b / 2, B, b, holz_stift, holz);
        scene->addRect(0, L - b / 2, B, b, holz_stift, holz);
        scene->addRect(0, b / 2, b, L - b, holz_stift, holz);
        scene->addRect(B - b, b / 2, b, L - b, holz_stift, holz);
        // A spacing below the form's minimum would never end the loop.
        if (e >= 1)
            for (int k = 1; k * e <= B - 2 * b; ++k)
                scene->addRect(k * e, b / 2, b, L - b, holz_stift, holz);
    } else if (d.typ == 1) {
        scene->addRect(0, 0, B, L, holz_stift, holz);
    }
    const double k = strich_faktor(B, L);
    const double s = 0.1 * B;
    const double o = 0.1 * B;
    const double x1 = -o, x2 = B + o;
    const QPen schwarz(Qt::black, 30 * k);
    scene->addLine(x1, 0, x2, 0, schwarz);
    symbol(scene, x1, 0, s, schwarz);
    symbol(scene, x2, 0, s, schwarz);
    double y = 0;
    const QPen rot(Qt::darkRed, 30 * k);
    QVector<QPair<QString, double>> nummern;
    for (int i = 0; i < d.felder.size(); ++i) {
        y += d.felder[i] * 1000;
        if (i + 1 == d.felder.size())
            break;
        auto *item = new GraphicsItemAuflager(QRectF(x1, y - 70 * k, x2 - x1, 140 * k));
        item->index = i;
        item->setPen(rot);
        item->setBrush(typ_pinsel(i < d.auflager.size() ? d.auflager[i].typ : -1));
        item->setCursor(Qt::OpenHandCursor);
        item->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsFocusable);
        scene->addItem(item);
        symbol(scene, x1, y, s, rot);
        symbol(scene, x2, y, s, rot);
        nummern.append({QString::number(i + 1), y});
    }
    scene->addLine(x1, L, x2, L, schwarz);
    symbol(scene, x1, L, s, schwarz);
    symbol(scene, x2, L, s, schwarz);

    Skizze_Lage lage;
    lage.zeichnung = scene->itemsBoundingRect();
    // The numbers beside the symbols' outer corners, a few pixels off, in the window's font.
    const double luft = 4;
    double breiteste = 0;
    for (const auto &n : nummern)
        for (bool links : {true, false}) {
            const QPointF anker(links ? x1 - s / 2 : x2 + s / 2, n.second);
            const Pixeltext *t =
                pixeltext(scene, n.first, schrift, Qt::red, links ? Qt::AlignRight : Qt::AlignLeft, anker, luft);
            breiteste = std::max(breiteste, t->boundingRect().width());
        }
    auto *kreuz = new Achsenkreuz(schrift);
    kreuz->setPos(B, 0);
    scene->addItem(kreuz);
    const double rand_seite = nummern.isEmpty() ? 2 : breiteste + luft + 2;
    lage.raender = QMarginsF(rand_seite, -kreuz->boundingRect().top() + 2, rand_seite, 2);
    return lage;
}

void GraphicsView::zeichnung_zeigen(const QRectF &z, const QMarginsF &r)
{
    zeichnung = z;
    raender = r;
    einpassen();
}

void GraphicsView::einpassen()
{
    if (!scene())
        return;
    const QRectF rechteck =
        zeichnung.isEmpty() ? scene()->itemsBoundingRect()
                            : Skizze_Szenenrechteck(zeichnung, raender, QSizeF(viewport()->size()));
    if (rechteck.isEmpty())
        return;
    scene()->setSceneRect(rechteck);
    fitInView(rechteck, Qt::KeepAspectRatio);
}

void GraphicsView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    einpassen();
}
