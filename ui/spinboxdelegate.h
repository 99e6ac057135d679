#pragma once

#include <QStyledItemDelegate>

// Shows a numeric table cell with fixed decimals in the neutral number format (a point, no group
// separators), right-aligned, and edits it in a frameless VEXASpinBox limited to a range.
class SpinBoxDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    SpinBoxDelegate(QObject *parent, int decimals, double minimum, double maximum, double step);

    // Editors created afterwards use the new range.
    void setRange(double minimum, double maximum);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    QString displayText(const QVariant &value, const QLocale &locale) const override;

    int decimals;
    double minimum;
    double maximum;
    double step;
};
