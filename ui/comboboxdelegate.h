#pragma once

#include <QItemDelegate>
#include <QPointer>
#include <QStringList>
#include <QStyledItemDelegate>
#include <memory>

class QStringListModel;
class QTableView;
class QAbstractItemView;

// Choice cells from one of seven built-in lists, chosen by a list kind:
//   0 screed types, 1 layer directions, 2 timber kinds, 3 grades of material type 0 (softwood),
//   4 of type 1 (hardwood), 5 of type 3 (glulam DIN), 6 of type 2 (glulam EC).
// In a grade column (1) the editor offers the grades of the kind in column 0 of the same row;
// choosing a kind in column 0 writes that kind's first grade into column 1.
class ComboBoxDelegate : public QItemDelegate {
    Q_OBJECT

public:
    // view: the table whose model columns 0 and 1 are read and written; needed when the delegate
    // serves column 0 or 1.
    ComboBoxDelegate(QObject *parent, int kind, QAbstractItemView *view = nullptr);
    ~ComboBoxDelegate() override;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

    QStringList choices;          // the fixed list of kinds 0 and 1
    QStringList timber_kinds;     // names of material types 0 to 3, from the material vocabulary
    QStringList grade_lists[4];   // grade names of material types 0 to 3, taken when made
    std::unique_ptr<QStringListModel> list_model;  // the list that the next editor offers
    QPointer<QAbstractItemView> view;

public slots:
    // Commits the editor that sent the activation, so a choice takes effect at once.
    void emitCommitData();
};

// Choice cells from a list of texts handed over by the creator.
class tv_ComboBoxDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    tv_ComboBoxDelegate(QObject *parent, const QStringList &entries);
    ~tv_ComboBoxDelegate() override;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

    QStringList entries;
};
