#include "ui/gruppentitel_stil.h"

#include <QApplication>
#include <QGroupBox>
#include <QStyleOptionGroupBox>
#include <QVariant>
#include <algorithm>

GruppenTitelStil::GruppenTitelStil(QStyle *basis) : QProxyStyle(basis) {}

namespace {

// The width the title's text advances in the box's font, mnemonics shown as the style draws them.
int titel_breite(const QStyleOptionGroupBox &g)
{
    return std::max(g.fontMetrics.size(Qt::TextShowMnemonic, g.text).width(),
                    g.fontMetrics.horizontalAdvance(QString(g.text).remove(QLatin1Char('&'))));
}

}  // namespace

QRect GruppenTitelStil::subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl sub,
                                       const QWidget *widget) const
{
    QRect r = QProxyStyle::subControlRect(control, option, sub, widget);
    const auto *g = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (control != CC_GroupBox || sub != SC_GroupBoxLabel || !g || g->text.isEmpty())
        return r;
    const int fehlt = titel_breite(*g) - r.width();
    if (fehlt <= 0)
        return r;
    // The title grows on the side away from the check box, which sits at its reading start.
    if (g->direction == Qt::RightToLeft)
        r.setLeft(r.left() - fehlt);
    else
        r.setRight(r.right() + fehlt);
    return r;
}

void Gruppentitel_Ganz_Zeigen()
{
    if (qobject_cast<GruppenTitelStil *>(QApplication::style()))
        return;
    // The wrapped style becomes the new one's child, so setStyle leaves it alive.
    QApplication::setStyle(new GruppenTitelStil(QApplication::style()));
}

void Gruppentitel_Platz(QWidget *wurzel)
{
    static const char kFormBreite[] = "deck61_form_minimum_width";
    for (QGroupBox *g : wurzel->findChildren<QGroupBox *>()) {
        QVariant form = g->property(kFormBreite);
        if (!form.isValid()) {
            if (g->minimumWidth() <= 0)
                continue;
            form = g->minimumWidth();
            g->setProperty(kFormBreite, form);
        }
        g->setMinimumWidth(std::min(std::max(form.toInt(), g->minimumSizeHint().width()), g->maximumWidth()));
    }
}
