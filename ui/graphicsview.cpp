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

// The support symbol at the end of a support line (u along the spans, v across): a triangle whose
// tip touches the line's end at (u, v) and whose base lies away from the floor (richtung -1 above
// the upper end, +1 below the lower end).
void symbol(QGraphicsScene *scene, double u, double v, double s, int richtung, const QPen &pen)
{
    const double basis = v + richtung * 0.8 * s;
    scene->addLine(u, v, u - s / 2, basis, pen);
    scene->addLine(u, v, u + s / 2, basis, pen);
    scene->addLine(u - s / 2, basis, u + s / 2, basis, pen);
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
// position, it stands where ausrichtung says: across, its right edge (AlignRight), its left edge
// (AlignLeft) or its centre at the anchor; upright, its bottom (AlignBottom: above the anchor),
// its top (AlignTop: below it) or its centre; abstand pixels off where an edge is at it.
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
        const double y = ausrichtung & Qt::AlignBottom ? -r.height() - abstand
                         : ausrichtung & Qt::AlignTop  ? abstand
                                                       : -r.height() / 2;
        versatz = QPointF(x, y);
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

// The axis cross in screen pixels, above and left of the drawing's upper left corner at its
// anchor, as the report's plan has it: "x" points along the spans (right), "y" across them from
// the upper edge (down). It lies wholly outside the drawing, so that it never covers a support
// line or its number, however short the first span is drawn.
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
    // The arrows' length and their distance from the drawing, in pixels.
    double laenge = 0, abstand = 0;
    QPointF ursprung() const { return QPointF(-abstand - laenge, -abstand - laenge); }
    QPointF spitze_x() const { return QPointF(-abstand, -abstand - laenge); }
    QPointF spitze_y() const { return QPointF(-abstand - laenge, -abstand); }
    // The labels inside the corner the arrows open: "x" below the tip along the spans, "y" right
    // of the tip across them.
    QRectF text_x() const { return text_bei(QStringLiteral("x"), spitze_x() + QPointF(-0.25 * laenge, 3), Qt::AlignTop); }
    QRectF text_y() const { return text_bei(QStringLiteral("y"), spitze_y() + QPointF(3, -0.25 * laenge), Qt::AlignLeft); }

    QRectF boundingRect() const override
    {
        const QRectF pfeile(ursprung().x() - 1, ursprung().y() - 1, laenge + 2, laenge + 2);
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
        if (seite & Qt::AlignLeft)  // right of the point, centred on it vertically
            return QRectF(QPointF(punkt.x(), punkt.y() - g.height() / 2), g);
        return QRectF(QPointF(punkt.x() - g.width() / 2, punkt.y()), g);  // below it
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
    // As the report's plan: the spans run to the right (scene x, u along them), the width
    // downwards from the floor's upper edge (scene y, v across).
    const double B = d.deckenbreite, b = d.balkenbreite, e = d.balkenabstand;
    const QPen holz_stift(Qt::black, 0);
    const QBrush holz(farbe_skizze_fuellung);
    if (d.typ == 0) {
        // The floor is B wide: the edge beams lie inside it, the inner beams on their spacing
        // from the first beam's axis (b/2 + k e).
        scene->addRect(b / 2, b, L - b, B - 2 * b, QPen(QColor(194, 220, 178), 1), QBrush(Qt::white));
        scene->addRect(-b / 2, 0, b, B, holz_stift, holz);
        scene->addRect(L - b / 2, 0, b, B, holz_stift, holz);
        scene->addRect(b / 2, 0, L - b, b, holz_stift, holz);
        scene->addRect(b / 2, B - b, L - b, b, holz_stift, holz);
        // A spacing below the form's minimum would never end the loop.
        if (e >= 1)
            for (int k = 1; k * e <= B - 2 * b; ++k)
                scene->addRect(b / 2, k * e, L - b, b, holz_stift, holz);
    } else if (d.typ == 1) {
        scene->addRect(0, 0, L, B, holz_stift, holz);
    }
    const double k = strich_faktor(B, L);
    const double s = 0.1 * B;
    const double o = 0.1 * B;
    const double v1 = -o, v2 = B + o;  // the support lines reach o beyond both edges
    const QPen schwarz(Qt::black, 30 * k);
    auto endlinie = [&](double u) {
        scene->addLine(u, v1, u, v2, schwarz);
        symbol(scene, u, v1, s, -1, schwarz);
        symbol(scene, u, v2, s, 1, schwarz);
    };
    endlinie(0);
    double u = 0;
    const QPen rot(Qt::darkRed, 30 * k);
    QVector<QPair<QString, double>> nummern;
    for (int i = 0; i < d.felder.size(); ++i) {
        u += d.felder[i] * 1000;
        if (i + 1 == d.felder.size())
            break;
        auto *item = new GraphicsItemAuflager(QRectF(u - 70 * k, v1, 140 * k, v2 - v1));
        item->index = i;
        item->setPen(rot);
        item->setBrush(typ_pinsel(i < d.auflager.size() ? d.auflager[i].typ : -1));
        item->setCursor(Qt::OpenHandCursor);
        item->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsFocusable);
        scene->addItem(item);
        symbol(scene, u, v1, s, -1, rot);
        symbol(scene, u, v2, s, 1, rot);
        nummern.append({QString::number(i + 1), u});
    }
    endlinie(L);

    Skizze_Lage lage;
    lage.zeichnung = scene->itemsBoundingRect();
    // The numbers beyond the symbols' bases, above and below each line, a few pixels off, in the
    // window's font.
    const double luft = 4;
    double hoechste = 0;
    for (const auto &n : nummern)
        for (bool oben : {true, false}) {
            const QPointF anker(n.second, oben ? v1 - 0.8 * s : v2 + 0.8 * s);
            const Pixeltext *t = pixeltext(scene, n.first, schrift, Qt::red,
                                           Qt::AlignHCenter | (oben ? Qt::AlignBottom : Qt::AlignTop), anker, luft);
            hoechste = std::max(hoechste, t->boundingRect().height());
        }
    auto *kreuz = new Achsenkreuz(schrift);
    kreuz->setPos(lage.zeichnung.topLeft());
    scene->addItem(kreuz);
    const QRectF um_kreuz = kreuz->boundingRect();
    const double rand_nummern = nummern.isEmpty() ? 2 : hoechste + luft + 2;
    lage.raender = QMarginsF(-um_kreuz.left() + 2, std::max(rand_nummern, -um_kreuz.top() + 2), 2, rand_nummern);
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
    const QRectF rechteck = zeichnung.isEmpty() ? scene()->itemsBoundingRect()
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
