#include "ui/comboboxdelegate.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStringListModel>

namespace {

// The type names and grade names of the material module for the timber types 0 to 3 (softwood,
// hardwood, glulam EC, glulam DIN), as it gives them while a national-annex set is active.
constexpr const char *kTimberKinds[4] = {"Nadelvollholz", "Laubholz", "Brettschichtholz EC", "Brettschichtholz DIN"};

constexpr const char *kGradesSoftwood[] = {"C14", "C16", "C18", "C20", "C22", "C24",
                                           "C27", "C30", "C35", "C40", "C45", "C50"};
constexpr const char *kGradesHardwood[] = {"D18", "D24", "D30", "D35", "D40", "D50", "D60", "D70"};
constexpr const char *kGradesGlulamEC[] = {"GL20h", "GL22h", "GL24h", "GL26h", "GL28h", "GL30h", "GL32h",
                                           "GL20c", "GL22c", "GL24c", "GL26c", "GL28c", "GL30c", "GL32c"};
constexpr const char *kGradesGlulamDIN[] = {"GL24h (BS11)", "GL24c (BS11)", "GL28h (BS14)", "GL28c (BS14)",
                                            "GL32h (BS16)", "GL32c (BS16)", "GL36h (BS18)", "GL36c (BS18)"};

template <size_t N>
QStringList toList(const char *const (&names)[N])
{
    QStringList list;
    for (const char *n : names)
        list << QString::fromLatin1(n);
    return list;
}

}  // namespace

ComboBoxDelegate::ComboBoxDelegate(QObject *parent, int kind, QAbstractItemView *view_)
    : QItemDelegate(parent), list_model(new QStringListModel), view(view_)
{
    if (kind == 0)
        choices << QStringLiteral("Frei") << QStringLiteral("Zement-Estrich") << QStringLiteral("Anhydrit-Estrich")
                << QStringLiteral("Gussasphalt-Estrich");
    else if (kind == 1)
        choices << QStringLiteral("x-Richtung") << QStringLiteral("y-Richtung");

    timber_kinds = toList(kTimberKinds);
    grade_lists[0] = toList(kGradesSoftwood);
    grade_lists[1] = toList(kGradesHardwood);
    grade_lists[2] = toList(kGradesGlulamEC);
    grade_lists[3] = toList(kGradesGlulamDIN);

    switch (kind) {
    case 2: list_model->setStringList(timber_kinds); break;
    case 3: list_model->setStringList(grade_lists[0]); break;
    case 4: list_model->setStringList(grade_lists[1]); break;
    case 5: list_model->setStringList(grade_lists[3]); break;
    case 6: list_model->setStringList(grade_lists[2]); break;
    default: list_model->setStringList(choices); break;
    }
}

ComboBoxDelegate::~ComboBoxDelegate() = default;

QWidget *ComboBoxDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    auto *box = new QComboBox(parent);
    if (index.column() == 1 && view && view->model()) {
        const QAbstractItemModel *m = view->model();
        const QString kind = m->data(m->index(index.row(), 0), Qt::EditRole).toString();
        const int i = timber_kinds.indexOf(kind);
        if (i >= 0 && i < 4)
            list_model->setStringList(grade_lists[i]);
    }
    box->addItems(list_model->stringList());
    box->setFrame(false);
    connect(box, QOverload<int>::of(&QComboBox::activated), this, &ComboBoxDelegate::emitCommitData);
    return box;
}

void ComboBoxDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *box = qobject_cast<QComboBox *>(editor);
    if (!box) {
        QItemDelegate::setEditorData(editor, index);
        return;
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    box->setCurrentIndex(box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void ComboBoxDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *box = qobject_cast<QComboBox *>(editor);
    if (!box) {
        QItemDelegate::setModelData(editor, model, index);
        return;
    }
    model->setData(index, box->currentText(), Qt::EditRole);
    if (index.column() == 0 && view && view->model()) {
        const QString text = index.data(Qt::DisplayRole).toString();
        const int i = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (i >= 0 && i < 4 && !grade_lists[i].isEmpty()) {
            QAbstractItemModel *m = view->model();
            m->setData(m->index(index.row(), 1), grade_lists[i].first(), Qt::EditRole);
        }
    }
}

void ComboBoxDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                            const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

void ComboBoxDelegate::emitCommitData()
{
    if (auto *w = qobject_cast<QWidget *>(sender()))
        emit commitData(w);
}

tv_ComboBoxDelegate::tv_ComboBoxDelegate(QObject *parent, const QStringList &entries_)
    : QStyledItemDelegate(parent), entries(entries_)
{
}

tv_ComboBoxDelegate::~tv_ComboBoxDelegate() = default;

QWidget *tv_ComboBoxDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *box = new QComboBox(parent);
    for (const QString &e : entries)
        box->addItem(e);
    return box;
}

void tv_ComboBoxDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *box = qobject_cast<QComboBox *>(editor);
    if (!box) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    const QString text = index.model() ? index.model()->data(index, Qt::EditRole).toString() : QString();
    const int i = box->findText(text, Qt::MatchFixedString);  // fixed string ignores case
    if (i >= 0)
        box->setCurrentIndex(i);
}

void tv_ComboBoxDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *box = qobject_cast<QComboBox *>(editor);
    if (!box) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    model->setData(index, box->currentText(), Qt::EditRole);
}
