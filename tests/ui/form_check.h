#pragma once
// Table-driven checks of generated forms: widgets found by object name, their class, number
// ranges and texts.

#include <QAbstractSpinBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

#include <ostream>

// Readable failure messages.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList &l, std::ostream *os) { *os << '(' << l.join(QStringLiteral(", ")).toStdString() << ')'; }

struct SpinRow {
    const char *name;
    const char *cls;
    double minimum, maximum, step;
    int decimals;  // -1 for integer spin boxes
    double value;
    int neutral;   // 1: C locale set on the widget; 0: no own locale; -1: not checked
};

inline void CheckSpins(const QObject *root, const std::vector<SpinRow> &rows)
{
    for (const SpinRow &r : rows) {
        SCOPED_TRACE(r.name);
        auto *w = root->findChild<QAbstractSpinBox *>(QString::fromLatin1(r.name));
        ASSERT_NE(w, nullptr);
        EXPECT_STREQ(w->metaObject()->className(), r.cls);
        if (auto *d = qobject_cast<QDoubleSpinBox *>(w)) {
            EXPECT_DOUBLE_EQ(d->minimum(), r.minimum);
            EXPECT_DOUBLE_EQ(d->maximum(), r.maximum);
            EXPECT_DOUBLE_EQ(d->singleStep(), r.step);
            EXPECT_EQ(d->decimals(), r.decimals);
            EXPECT_DOUBLE_EQ(d->value(), r.value);
        } else if (auto *i = qobject_cast<QSpinBox *>(w)) {
            EXPECT_EQ(i->minimum(), static_cast<int>(r.minimum));
            EXPECT_EQ(i->maximum(), static_cast<int>(r.maximum));
            EXPECT_EQ(i->singleStep(), static_cast<int>(r.step));
            EXPECT_EQ(r.decimals, -1);
            EXPECT_EQ(i->value(), static_cast<int>(r.value));
        } else {
            ADD_FAILURE() << "not a spin box";
        }
        if (r.neutral == 1) {
            EXPECT_TRUE(w->testAttribute(Qt::WA_SetLocale));
            EXPECT_EQ(w->locale().language(), QLocale::C);
        } else if (r.neutral == 0) {
            EXPECT_FALSE(w->testAttribute(Qt::WA_SetLocale));
        }
    }
}

struct TextRow {
    const char *name;
    const char *cls;
    const char *property;  // "text", "title", "toolTip", "suffix", "windowTitle"; null: class only
    const char *text;      // UTF-8
};

inline void CheckTexts(const QObject *root, const std::vector<TextRow> &rows)
{
    for (const TextRow &r : rows) {
        SCOPED_TRACE(r.name);
        const QObject *o = root->objectName() == QLatin1String(r.name)
                               ? root
                               : root->findChild<QObject *>(QString::fromLatin1(r.name));
        ASSERT_NE(o, nullptr);
        EXPECT_STREQ(o->metaObject()->className(), r.cls);
        if (r.property) {
            EXPECT_EQ(o->property(r.property).toString(), QString::fromUtf8(r.text));
        }
    }
}

// The names of `names` in the order in which the focus chain reaches them, starting at the first.
inline QStringList FocusOrder(const QWidget *root, const QStringList &names)
{
    QStringList seen;
    QWidget *start = root->findChild<QWidget *>(names.first());
    if (!start)
        return seen;
    QWidget *w = start;
    do {
        if (names.contains(w->objectName()) && !seen.contains(w->objectName()))
            seen << w->objectName();
        w = w->nextInFocusChain();
    } while (w && w != start);
    return seen;
}
