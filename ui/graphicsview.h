#pragma once

#include <QGraphicsRectItem>
#include <QGraphicsView>

// The view of the system sketch. The sketch fills the view whenever the view changes its size,
// also when the window keeps its own (the tables beside it grow or shrink with their rows).
class GraphicsView : public QGraphicsView {
    Q_OBJECT

public:
    explicit GraphicsView(QWidget *parent) : QGraphicsView(parent) {}

protected:
    void resizeEvent(QResizeEvent *event) override;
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

// Draws the plan sketch of the floor d into the scene (cleared first): floor, support lines and
// symbols, the intermediate supports with their numbers, and the axis cross.
void Skizze_Zeichnen(QGraphicsScene *scene, const DECK61_Werte &d);
