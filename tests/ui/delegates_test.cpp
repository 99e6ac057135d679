#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "form_check.h"
#include "nad/nadec5.h"
#include "ui/comboboxdelegate.h"
#include "ui/spinboxdelegate.h"
#include "ui/vexaspinbox.h"

namespace {

class Delegates : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = QLocale();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // The application always runs with a national-annex set; the grade names depend on it.
        Init_NAD_EC5(&record);
        EC5_NAD_Parameters = &record;
    }
    void TearDown() override
    {
        EC5_NAD_Parameters = nullptr;
        QLocale::setDefault(saved);
    }
    QLocale saved;
    NAD_EC5_Parameters record;
};

TEST_F(Delegates, NumberCellsShowFixedDecimalsWithAPoint)
{
    SpinBoxDelegate spans(nullptr, 3, 0.1, 9999, 1);
    SpinBoxDelegate layers(nullptr, 1, 4, 99, 1);
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(spans.displayText(4.5, german), QStringLiteral("4.500"));
    EXPECT_EQ(spans.displayText(QStringLiteral(""), german), QStringLiteral("0.000"));
    EXPECT_EQ(spans.displayText(12345.0, german), QStringLiteral("12345.000"));
    EXPECT_EQ(layers.displayText(40, german), QStringLiteral("40.0"));
}

TEST_F(Delegates, EditorIsAFramelessRangedSpinBox)
{
    SpinBoxDelegate d(nullptr, 1, 4, 99, 1);
    QWidget parent;
    QStyleOptionViewItem option;
    option.rect = QRect(3, 4, 50, 20);
    QStandardItemModel model(1, 1);
    QWidget *editor = d.createEditor(&parent, option, model.index(0, 0));
    auto *sb = qobject_cast<VEXASpinBox *>(editor);
    ASSERT_NE(sb, nullptr);
    EXPECT_EQ(sb->parent(), &parent);
    EXPECT_DOUBLE_EQ(sb->minimum(), 4);
    EXPECT_DOUBLE_EQ(sb->maximum(), 99);
    EXPECT_EQ(sb->decimals(), 1);
    EXPECT_DOUBLE_EQ(sb->singleStep(), 1);
    EXPECT_FALSE(sb->hasFrame());
    d.updateEditorGeometry(editor, option, model.index(0, 0));
    EXPECT_EQ(editor->geometry(), QRect(3, 4, 50, 20));
    // A new range applies to editors made afterwards.
    d.setRange(1, 10);
    auto *again = static_cast<VEXASpinBox *>(d.createEditor(&parent, option, model.index(0, 0)));
    EXPECT_DOUBLE_EQ(again->maximum(), 10);
}

struct RoundTrip {
    int decimals;
    double minimum, maximum;
    double stored;      // model value before editing
    double opened;      // editor value after setEditorData
    const char *typed;  // typed without Enter
    double saved;       // model value after setModelData
};

TEST_F(Delegates, EditorAndModelRoundTrip)
{
    const RoundTrip cases[] = {
        {3, 0.1, 9999, 4.5, 4.5, "12000", 9999},   // span above the maximum
        {3, 0.1, 9999, 4.5, 4.5, "0.05", 0.1},     // span below the minimum
        {3, 0.1, 9999, 4.5, 4.5, "2,75", 2.75},    // comma as decimal separator
        {3, 0.001, 999, 1.25, 1.25, "3.5", 3.5},   // load
        {1, 4, 99, 120, 99, "40", 40},             // layer thickness, stored value clamped on opening
        {1, 4, 99, 30, 30, "", 30},                // nothing typed: the value stays
        {1, 4, 99, 120, 99, "", 120},              // nothing typed: a stored value outside the range stays
        {3, 0.1, 9999, 4.56255, 4.563, "", 4.56255},  // nothing typed: no rounding to the shown decimals
    };
    for (const RoundTrip &c : cases) {
        SCOPED_TRACE(c.typed);
        SpinBoxDelegate d(nullptr, c.decimals, c.minimum, c.maximum, 1);
        QStandardItemModel model(1, 1);
        model.setData(model.index(0, 0), c.stored, Qt::EditRole);
        QWidget parent;
        auto *sb = static_cast<VEXASpinBox *>(d.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 0)));
        d.setEditorData(sb, model.index(0, 0));
        EXPECT_DOUBLE_EQ(sb->value(), c.opened);
        if (*c.typed) {
            sb->findChild<QLineEdit *>()->selectAll();
            QTest::keyClicks(sb->findChild<QLineEdit *>(), QString::fromLatin1(c.typed));
        }
        d.setModelData(sb, &model, model.index(0, 0));
        EXPECT_DOUBLE_EQ(model.data(model.index(0, 0), Qt::EditRole).toDouble(), c.saved);
    }
}

// A span cell reads what it is given or says what it took instead: a power of ten is a number
// (limited to the range like any other); an emptied cell, "-0" and a text that is no number keep
// the cell's value, and say so as a form's field does.
TEST_F(Delegates, ASpanCellSaysWhatItTookInstead)
{
    QStringList notizen;
    Zahleneingabe::meldung = [&notizen](QWidget *, const QString &t) { notizen << t; };
    const struct {
        const char *typed;  // after selecting the cell's text; empty: the text deleted
        double saved;
        const char *note;   // a part of the note, or empty when none is due
    } cases[] = {
        {"1e9", 9999, "Der eingegebene Wert 1e9 liegt außerhalb des Eingabebereichs 0.100 bis 9999.000"},
        // Beyond what a double holds: out of range like 1e9, never "no number" and the minimum.
        {"1e400", 9999, "Der eingegebene Wert 1e400 liegt außerhalb des Eingabebereichs 0.100 bis 9999.000"},
        {"-0", 4.5, "Die Eingabe „-0“ liegt außerhalb des Eingabebereichs 0.100 bis 9999.000.\n"
                    "Das Feld behält seinen Wert 4.500."},
        // No number (a lone "e" is all the keys let through): the cell keeps its 4.5.
        {"e", 4.5, "Die Eingabe „e“ ist keine Zahl.\nDas Feld behält seinen Wert 4.500."},
        {"7.5e0", 7.5, ""},
        {"", 4.5, "Das Feld wurde geleert.\nEs behält seinen Wert 4.500."},
        {"0", 0.1, "auf 0.100 begrenzt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        notizen.clear();
        SpinBoxDelegate d(nullptr, 3, 0.1, 9999, 1);
        QStandardItemModel model(1, 1);
        model.setData(model.index(0, 0), 4.5, Qt::EditRole);
        QWidget parent;
        auto *sb = static_cast<VEXASpinBox *>(d.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 0)));
        d.setEditorData(sb, model.index(0, 0));
        QLineEdit *ed = sb->findChild<QLineEdit *>();
        ed->selectAll();
        if (*c.typed)
            QTest::keyClicks(ed, QString::fromLatin1(c.typed));
        else
            QTest::keyClick(ed, Qt::Key_Delete);
        d.setModelData(sb, &model, model.index(0, 0));
        EXPECT_DOUBLE_EQ(model.data(model.index(0, 0), Qt::EditRole).toDouble(), c.saved);
        if (*c.note) {
            ASSERT_EQ(notizen.size(), 1);
            EXPECT_TRUE(notizen[0].contains(QString::fromUtf8(c.note))) << notizen[0].toStdString();
        } else {
            EXPECT_TRUE(notizen.isEmpty()) << notizen.join('|').toStdString();
        }
    }
    Zahleneingabe::meldung = nullptr;
}

TEST_F(Delegates, LeavingTheCellStoresTheTypedNumber)
{
    QTableWidget table(2, 1);
    table.setItemDelegateForColumn(0, new SpinBoxDelegate(&table, 3, 0.1, 9999, 1));
    table.setItem(0, 0, new QTableWidgetItem);
    table.item(0, 0)->setData(Qt::EditRole, 4.5);
    table.setItem(1, 0, new QTableWidgetItem);
    table.item(1, 0)->setData(Qt::EditRole, 1.0);
    table.show();
    QApplication::setActiveWindow(&table);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&table));
    table.editItem(table.item(0, 0));
    auto *editor = table.viewport()->findChild<VEXASpinBox *>();
    ASSERT_NE(editor, nullptr);
    editor->findChild<QLineEdit *>()->selectAll();
    QTest::keyClicks(editor->findChild<QLineEdit *>(), QStringLiteral("7,25"));
    // Click into the other row: the editor loses the focus and commits.
    const QRect other = table.visualItemRect(table.item(1, 0));
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, other.center());
    EXPECT_DOUBLE_EQ(table.item(0, 0)->data(Qt::EditRole).toDouble(), 7.25);
}

QStringList Items(QComboBox *box)
{
    QStringList l;
    for (int i = 0; i < box->count(); ++i)
        l << box->itemText(i);
    return l;
}

// The layer table of the user-defined build-up: timber kind in column 0, grade in column 1.
struct LayerTable {
    QTableWidget table{1, 3};
    ComboBoxDelegate *kinds = new ComboBoxDelegate(&table, 2, &table);
    ComboBoxDelegate *grades = new ComboBoxDelegate(&table, 3, &table);
    ComboBoxDelegate *directions = new ComboBoxDelegate(&table, 1);
    LayerTable()
    {
        table.setItemDelegateForColumn(0, kinds);
        table.setItemDelegateForColumn(1, grades);
        table.setItemDelegateForColumn(2, directions);
        for (int c = 0; c < 3; ++c)
            table.setItem(0, c, new QTableWidgetItem);
    }
    QComboBox *Editor(ComboBoxDelegate *d, int column)
    {
        return static_cast<QComboBox *>(d->createEditor(table.viewport(), QStyleOptionViewItem(), table.model()->index(0, column)));
    }
    QString Cell(int column) const { return table.item(0, column)->text(); }
};

TEST_F(Delegates, ChoosingAKindPutsItsFirstGradeIntoTheGradeColumn)
{
    struct KindCase {
        const char *kind;
        const char *first;
        int count;
        const char *last;
    };
    const KindCase cases[] = {
        {"Nadelvollholz", "C14", 12, "C50"},
        {"Laubholz", "D18", 8, "D70"},
        {"Brettschichtholz EC", "GL20h", 14, "GL32c"},
        {"Brettschichtholz DIN", "GL24h (BS11)", 8, "GL36c (BS18)"},
    };
    for (const KindCase &c : cases) {
        SCOPED_TRACE(c.kind);
        LayerTable t;
        QComboBox *kind = t.Editor(t.kinds, 0);
        EXPECT_EQ(Items(kind), (QStringList{"Nadelvollholz", "Laubholz", "Brettschichtholz EC", "Brettschichtholz DIN"}));
        EXPECT_FALSE(kind->hasFrame());
        kind->setCurrentText(QString::fromLatin1(c.kind));
        t.kinds->setModelData(kind, t.table.model(), t.table.model()->index(0, 0));
        EXPECT_EQ(t.Cell(0), QString::fromLatin1(c.kind));
        EXPECT_EQ(t.Cell(1), QString::fromLatin1(c.first));
        QComboBox *grade = t.Editor(t.grades, 1);
        ASSERT_EQ(grade->count(), c.count);
        EXPECT_EQ(grade->itemText(0), QString::fromLatin1(c.first));
        EXPECT_EQ(grade->itemText(c.count - 1), QString::fromLatin1(c.last));
        t.grades->setEditorData(grade, t.table.model()->index(0, 1));
        EXPECT_EQ(grade->currentText(), QString::fromLatin1(c.first));
    }
}

// Opening and closing an editor without a pick writes nothing: the kind cell does not put its
// first grade over the row's grade, and a text of no entry is not replaced by the empty pick.
TEST_F(Delegates, LeavingAChoiceCellWithoutAPickChangesNothing)
{
    struct Zeile {
        const char *kind, *grade, *direction;
    };
    const Zeile zeilen[] = {{"Nadelvollholz", "C24", "y-Richtung"},
                            {"Nadelvollholz", "C30", "x-Richtung"},
                            {"Brettschichtholz EC", "GL24c", "x-Richtung"},
                            {"Stahl", "S235", "quer"}};  // texts of no entry
    for (const Zeile &z : zeilen) {
        for (int column = 0; column < 3; ++column) {
            SCOPED_TRACE(std::string(z.kind) + " " + z.grade + " column " + std::to_string(column));
            LayerTable t;
            t.table.item(0, 0)->setText(QString::fromLatin1(z.kind));
            t.table.item(0, 1)->setText(QString::fromLatin1(z.grade));
            t.table.item(0, 2)->setText(QString::fromLatin1(z.direction));
            ComboBoxDelegate *d = column == 0 ? t.kinds : column == 1 ? t.grades : t.directions;
            QComboBox *box = t.Editor(d, column);
            d->setEditorData(box, t.table.model()->index(0, column));
            d->setModelData(box, t.table.model(), t.table.model()->index(0, column));
            EXPECT_EQ(t.Cell(0), QString::fromLatin1(z.kind));
            EXPECT_EQ(t.Cell(1), QString::fromLatin1(z.grade));
            EXPECT_EQ(t.Cell(2), QString::fromLatin1(z.direction));
        }
    }
}

TEST_F(Delegates, ActivatingAnItemCommitsAtOnce)
{
    LayerTable t;
    QComboBox *kind = t.Editor(t.kinds, 0);
    QObject::connect(t.kinds, &QAbstractItemDelegate::commitData, [&](QWidget *w) {
        t.kinds->setModelData(w, t.table.model(), t.table.model()->index(0, 0));
    });
    kind->setCurrentIndex(2);
    emit kind->activated(2);
    EXPECT_EQ(t.Cell(1), QStringLiteral("GL20h"));
}

TEST_F(Delegates, GradeEditorOfAnUnknownKindKeepsThePreviousList)
{
    LayerTable t;
    t.table.item(0, 0)->setText(QStringLiteral("Stahl"));
    EXPECT_EQ(t.Editor(t.grades, 1)->count(), 12);  // the delegate's own kind: softwood grades
    t.table.item(0, 0)->setText(QStringLiteral("Brettschichtholz EC"));
    EXPECT_EQ(t.Editor(t.grades, 1)->count(), 14);
    t.table.item(0, 0)->setText(QStringLiteral("brettschichtholz din"));  // case matters
    EXPECT_EQ(t.Editor(t.grades, 1)->count(), 14);
}

TEST_F(Delegates, CaseRulesOfTheTwoComboDelegates)
{
    LayerTable t;
    QComboBox *dir = t.Editor(t.directions, 2);
    EXPECT_EQ(Items(dir), (QStringList{"x-Richtung", "y-Richtung"}));
    t.table.item(0, 2)->setText(QStringLiteral("Y-Richtung"));
    t.directions->setEditorData(dir, t.table.model()->index(0, 2));
    EXPECT_EQ(dir->currentIndex(), -1);
    t.table.item(0, 2)->setText(QStringLiteral("y-Richtung"));
    t.directions->setEditorData(dir, t.table.model()->index(0, 2));
    EXPECT_EQ(dir->currentIndex(), 1);

    const QStringList types = {"starr", "Unterzug/Holz", "Unterzug/Stahl", "Unterzug/Frei", "Bettung"};
    tv_ComboBoxDelegate supports(nullptr, types);
    QStandardItemModel model(1, 1);
    QWidget parent;
    auto *box = static_cast<QComboBox *>(supports.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 0)));
    EXPECT_EQ(Items(box), types);
    EXPECT_TRUE(box->hasFrame());
    model.setData(model.index(0, 0), QStringLiteral("UNTERZUG/STAHL"));
    supports.setEditorData(box, model.index(0, 0));
    EXPECT_EQ(box->currentText(), QStringLiteral("Unterzug/Stahl"));
    // A text of no entry opens with none current, and leaving without a pick keeps the text: a
    // support type changes only when the user picks one.
    model.setData(model.index(0, 0), QStringLiteral("Pendelstütze"));
    box->setCurrentIndex(0);
    supports.setEditorData(box, model.index(0, 0));
    EXPECT_EQ(box->currentIndex(), -1);
    supports.setModelData(box, &model, model.index(0, 0));
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), QStringLiteral("Pendelstütze"));
    box->setCurrentIndex(4);
    supports.setModelData(box, &model, model.index(0, 0));
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), QStringLiteral("Bettung"));
}

TEST_F(Delegates, ListKinds)
{
    struct KindList {
        int kind;
        int count;
        const char *first;
    };
    const KindList cases[] = {{0, 4, "Frei"}, {1, 2, "x-Richtung"}, {2, 4, "Nadelvollholz"}, {3, 12, "C14"},
                              {4, 8, "D18"}, {5, 8, "GL24h (BS11)"}, {6, 14, "GL20h"}, {7, 0, ""}, {-1, 0, ""}};
    QStandardItemModel model(1, 3);
    QWidget parent;
    for (const KindList &c : cases) {
        SCOPED_TRACE(c.kind);
        ComboBoxDelegate d(nullptr, c.kind);
        auto *box = static_cast<QComboBox *>(d.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 2)));
        EXPECT_EQ(box->count(), c.count);
        if (c.count) {
            EXPECT_EQ(box->itemText(0), QString::fromLatin1(c.first));
        }
    }
}

}  // namespace

TEST_F(Delegates, HardwoodGradesFollowTheNationalAnnexSet)
{
    // Without a set the material module knows the six grades D30..D70; the list keeps its eight
    // places all the same.
    EC5_NAD_Parameters = nullptr;
    ComboBoxDelegate d(nullptr, 4);
    QStandardItemModel model(1, 3);
    QWidget parent;
    auto *box = static_cast<QComboBox *>(d.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 2)));
    ASSERT_EQ(box->count(), 8);
    EXPECT_EQ(box->itemText(0), QStringLiteral("D30"));
    EXPECT_EQ(box->itemText(5), QStringLiteral("D70"));
}

#include "fenster_fixture.h"

namespace {

// In the main window: a span, a load and a support type whose cells are only entered and left
// (a click in, a click on the other table) keep what the file gave them, to the last digit; the
// cells show three decimals, the file holds more.
TEST_F(Fenster, CellsEnteredAndLeftKeepTheirValues)
{
    DECK61_Werte d;
    d.typ = 0;
    d.felder = {4.56255, 3.0};
    d.einwirkungen = {{0.12345, QStringLiteral("Last")}};
    d.auflager.resize(1);
    d.auflager[0].typ = 4;
    d.auflager[0].federsteifigkeit = 1000;
    schreiben(d);
    MainWindow &f = oeffnen();
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    struct Zelle {
        QAbstractItemView *tabelle;
        int zeile, spalte;
    };
    const Zelle zellen[] = {{f.table_feldlaengen, 0, 0}, {f.table_einwirkungen, 0, 1}, {f.tv_auflager, 0, 0}};
    for (const Zelle &z : zellen) {
        SCOPED_TRACE(z.tabelle->objectName().toStdString());
        const QModelIndex i = z.tabelle->model()->index(z.zeile, z.spalte);
        QTest::mouseClick(z.tabelle->viewport(), Qt::LeftButton, {}, z.tabelle->visualRect(i).center());
        z.tabelle->edit(i);
        QWidget *editor = z.tabelle->indexWidget(i);
        if (!editor)
            editor = z.tabelle->viewport()->focusWidget();
        ASSERT_NE(editor, nullptr) << "no cell editor open";
        QTest::mouseClick(f.table_einwirkungen == z.tabelle ? f.table_feldlaengen->viewport() : f.table_einwirkungen->viewport(),
                          Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mouseClick(f.sb_deckenbreite, Qt::LeftButton);
    }
    MainWindowTestAccess::maske2data(f);
    ASSERT_EQ(projektdaten.felder.size(), 2);
    EXPECT_EQ(projektdaten.felder[0], 4.56255);
    ASSERT_EQ(projektdaten.einwirkungen.size(), 1);
    EXPECT_EQ(projektdaten.einwirkungen[0].g, 0.12345);
    ASSERT_EQ(projektdaten.auflager.size(), 1);
    EXPECT_EQ(projektdaten.auflager[0].typ, 4);
}

}  // namespace
