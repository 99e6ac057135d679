#include "ui/spinboxdelegate.h"

#include <QLocale>

#include "ui/vexaspinbox.h"

namespace {

// The text an editor opened with, kept on the editor: a cell that is only entered and left keeps
// its value as stored, also one outside the editor's range or with more decimals than it shows.
const char kGeoeffnetMit[] = "deck61_geoeffnet_mit";

}  // namespace

SpinBoxDelegate::SpinBoxDelegate(QObject *parent, int decimals_, double minimum_, double maximum_, double step_)
    : QStyledItemDelegate(parent), decimals(decimals_), minimum(minimum_), maximum(maximum_), step(step_)
{
}

void SpinBoxDelegate::setRange(double minimum_, double maximum_)
{
    minimum = minimum_;
    maximum = maximum_;
}

void SpinBoxDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem right(option);
    right.displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    QStyledItemDelegate::paint(painter, right, index);
}

QWidget *SpinBoxDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    auto *editor = new VEXASpinBox(parent);
    // A note on the typed number names the cell, as a form's field is named by its label.
    editor->setProperty(Zahleneingabe::kFeldname, Zahleneingabe::zellenname(parent, index));
    editor->setMinimum(minimum);
    editor->setMaximum(maximum);
    editor->setDecimals(decimals);
    editor->setSingleStep(step);
    editor->setFrame(false);
    return editor;
}

void SpinBoxDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *spin = static_cast<QDoubleSpinBox *>(editor);
    spin->setValue(index.model()->data(index, Qt::EditRole).toDouble());
    spin->setProperty(kGeoeffnetMit, spin->text());
}

void SpinBoxDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *spin = static_cast<VEXASpinBox *>(editor);
    const QVariant geoeffnet = spin->property(kGeoeffnetMit);
    if (geoeffnet.isValid() && geoeffnet.toString() == spin->text())
        return;
    // A number typed but not confirmed with Enter counts as well; one the cell could not keep as
    // typed is named to the user.
    spin->interpretText();
    spin->eingabe_pruefen();
    // An emptied cell or one whose text is no number kept its value, as a form's field does:
    // the stored value stays as it was.
    if (geoeffnet.isValid() && geoeffnet.toString() == spin->text())
        return;
    model->setData(index, spin->value(), Qt::EditRole);
}

void SpinBoxDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                           const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

QString SpinBoxDelegate::displayText(const QVariant &value, const QLocale &) const
{
    return QLocale::c().toString(value.toDouble(), 'f', decimals);
}
