#include "ui/eingaben_beobachter.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>

namespace {

bool ausgenommen_von(const QWidget *w, const QList<QWidget *> &ausgenommen)
{
    for (const QWidget *x : ausgenommen)
        if (x && (w == x || x->isAncestorOf(w)))
            return true;
    return false;
}

}  // namespace

void Eingaben_Beobachten(QWidget *bereich, QObject *kontext, const std::function<void()> &geaendert,
                         const QList<QWidget *> &ausgenommen)
{
    if (!bereich)
        return;
    QList<QWidget *> alle = bereich->findChildren<QWidget *>();
    alle.prepend(bereich);
    for (QWidget *w : alle) {
        if (ausgenommen_von(w, ausgenommen))
            continue;
        if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            QObject::connect(b, &QAbstractButton::toggled, kontext, [geaendert] { geaendert(); });
        } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
            if (g->isCheckable())
                QObject::connect(g, &QGroupBox::toggled, kontext, [geaendert] { geaendert(); });
        } else if (auto *c = qobject_cast<QComboBox *>(w)) {
            QObject::connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), kontext,
                             [geaendert] { geaendert(); });
            QObject::connect(c, &QComboBox::editTextChanged, kontext, [geaendert] { geaendert(); });
        } else if (auto *s = qobject_cast<QSpinBox *>(w)) {
            QObject::connect(s, QOverload<int>::of(&QSpinBox::valueChanged), kontext, [geaendert] { geaendert(); });
        } else if (auto *d = qobject_cast<QDoubleSpinBox *>(w)) {
            QObject::connect(d, QOverload<double>::of(&QDoubleSpinBox::valueChanged), kontext,
                             [geaendert] { geaendert(); });
        } else if (auto *l = qobject_cast<QLineEdit *>(w)) {
            QObject::connect(l, &QLineEdit::textChanged, kontext, [geaendert] { geaendert(); });
        } else if (auto *sl = qobject_cast<QSlider *>(w)) {  // scroll bars only move the view
            QObject::connect(sl, &QSlider::valueChanged, kontext, [geaendert] { geaendert(); });
        } else if (auto *v = qobject_cast<QAbstractItemView *>(w)) {
            if (QAbstractItemModel *m = v->model()) {
                // A font or colour of a cell is no input.
                QObject::connect(m, &QAbstractItemModel::dataChanged, kontext,
                                 [geaendert](const QModelIndex &, const QModelIndex &, const QVector<int> &rollen) {
                                     if (rollen.isEmpty() || rollen.contains(Qt::DisplayRole) ||
                                         rollen.contains(Qt::EditRole) || rollen.contains(Qt::CheckStateRole))
                                         geaendert();
                                 });
                QObject::connect(m, &QAbstractItemModel::rowsInserted, kontext, [geaendert] { geaendert(); });
                QObject::connect(m, &QAbstractItemModel::rowsRemoved, kontext, [geaendert] { geaendert(); });
                QObject::connect(m, &QAbstractItemModel::modelReset, kontext, [geaendert] { geaendert(); });
            }
        }
    }
}
