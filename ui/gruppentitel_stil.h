#pragma once
// Group box titles drawn whole.

#include <QProxyStyle>

class QWidget;

// Qt's Fusion style sizes a group box's title rectangle by the bounding box of the text's ink
// plus two pixels, and the title drawn into it is clipped there when the text advances further:
// at 7 pt the ")" of "...(Steifigkeit in Längsrichtung)" and the "2" of "Bild 7.2" lost their
// last pixels, however wide the box. This style widens the title rectangle to the advance the
// text needs, on the side away from the check box, and leaves everything else to the style it
// wraps.
class GruppenTitelStil : public QProxyStyle {
    Q_OBJECT
public:
    explicit GruppenTitelStil(QStyle *basis);

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl sub,
                         const QWidget *widget) const override;
};

// Puts GruppenTitelStil over the application's style, once.
void Gruppentitel_Ganz_Zeigen();

// A group box with a minimum width of its form keeps that width as its layout's minimum whatever
// its title needs, so a large font cut the title ("System" at 72 pt in 280 px): the minimum of
// every group box under wurzel becomes the form's or what its title needs in the present font
// (the box's own hint), whichever is larger.
void Gruppentitel_Platz(QWidget *wurzel);
