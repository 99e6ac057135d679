#pragma once

#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QMarginsF>
#include <QStringList>

// The view of the system sketch. The sketch fills the view whenever the view changes its size,
// also when the window keeps its own (the tables beside it grow or shrink with their rows).
class GraphicsView : public QGraphicsView {
    Q_OBJECT

public:
    // A floor is mostly longer than wide, and the view is often far higher than the part of it
    // the form's scroll area shows: the sketch stands at the view's top, not in its middle.
    explicit GraphicsView(QWidget *parent) : QGraphicsView(parent) { setAlignment(Qt::AlignHCenter | Qt::AlignTop); }

    // Fits the drawing zeichnung (scene units, millimetres of the floor) into the view with the
    // room raender (screen pixels) around it that the sketch's texts and axis cross take.
    void zeichnung_zeigen(const QRectF &zeichnung, const QMarginsF &raender);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void einpassen();
    QRectF zeichnung;
    QMarginsF raender;
};

// An intermediate support in the sketch: a press opens the support dialog for its record while
// the plate model is chosen.
class GraphicsItemAuflager : public QGraphicsRectItem {
public:
    explicit GraphicsItemAuflager(QGraphicsItem *parent = nullptr);
    GraphicsItemAuflager(const QRectF &rect, QGraphicsItem *parent = nullptr);

    int index = 0;  // the support record in projektdaten.auflager

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
};

struct DECK61_Werte;
class QGraphicsScene;

// The scene rectangle that shows zeichnung (scene units) in a view ansicht pixels large with
// raender pixels of room around it, at the largest scale that fits.
QRectF Skizze_Szenenrechteck(const QRectF &zeichnung, const QMarginsF &raender, const QSizeF &ansicht);

// What the sketch drew: the drawing in scene units (the floor, its lines and symbols), and the
// room in screen pixels that its texts and the axis cross take around it.
struct Skizze_Lage {
    QRectF zeichnung;
    QMarginsF raender;
};

// Draws the plan sketch of the floor d into the scene (cleared first), oriented as the report's
// plan: the spans along scene x (to the right, in millimetres from the first support line), the
// width along scene y (downwards from the upper edge). Floor, support lines and symbols, the
// intermediate supports with their numbers above and below, and the axis cross at the upper left.
// The numbers and the axis cross are drawn in screen pixels in the font schrift (the window's),
// so that they keep their size at every scale of the floor and grow with the font.
Skizze_Lage Skizze_Zeichnen(QGraphicsScene *scene, const DECK61_Werte &d, const QFont &schrift = QFont());

// The colour of a support line of type typ in the sketch (an invalid colour for no known type),
// and the key to them: the names of the types in use, each after a square of its colour.
QColor Auflager_Farbe(int typ);
QString Auflager_Legende(const DECK61_Werte &d, const QStringList &typnamen);
