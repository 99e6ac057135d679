// The span, load and support tables of the main window.

#include <algorithm>

#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QSignalBlocker>
#include <QStandardItemModel>

#include "floor/deck61_data.h"
#include "floor/wketext.h"
#include "materials/matlisten.h"
#include "materials/stguete.h"
#include "ui/mainwindow.h"

namespace {

QString zahl(double x) { return QString::number(x, 'g', 6); }

// What the support line takes, as the supports table shows it: the girder's section and material
// with its eccentricity, the free girder's values, the bedding's stiffness; nothing for a rigid
// line. From the record itself, so the cell never shows a section the calculation does not use.
QString parametertext(const Auflager &a)
{
    switch (a.typ) {
    case 1: {
        const char *guete = Mat_Name(static_cast<int>(a.holzart), static_cast<int>(a.holzguete));
        return QStringLiteral("%1 %2/%3 mm, e = %4 mm")
            .arg(WKEText_to_QString(guete), zahl(a.b), zahl(a.h), zahl(a.e));
    }
    case 2: {
        const QString name = a.stahl_profilname();
        const QString guete = a.stahlguete == -99 ? QStringLiteral("freies Material")
                                                  : WKEText_to_QString(St_Guete_Name(a.stahlguete));
        return QStringLiteral("%1, %2, e = %3 mm")
            .arg(name.isEmpty() ? QStringLiteral("(Querschnitt ohne Namen)") : name, guete, zahl(a.e_stahl));
    }
    case 3:
        return QStringLiteral("%1, E = %2 N/mm², I = %3 cm⁴").arg(a.name, zahl(a.E_frei), zahl(a.I_frei));
    case 4:
        return QStringLiteral("k = %1 kN/m²").arg(zahl(a.federsteifigkeit));
    default:
        return QString();
    }
}

// The "Parameter" cell of a support line: the record's values, not editable (the dialog opened by
// a click edits them), greyed for a rigid line.
void parameterzelle_setzen(QStandardItem *zelle, const Auflager &a)
{
    if (!zelle)
        return;
    // Quietly: the cell shows the record and changes nothing, so no edit slot runs for it; the
    // view is told to repaint it.
    QStandardItemModel *model = zelle->model();
    {
        const QSignalBlocker still(model);
        zelle->setEditable(false);
        zelle->setEnabled(a.typ != 0);
        zelle->setText(parametertext(a));
        // The whole text where the column cuts it, and what a click does.
        zelle->setToolTip(a.typ != 0 ? parametertext(a) + QStringLiteral("\n(Klick: Auflagerparameter bearbeiten)")
                                     : QString());
    }
    if (model)
        emit model->dataChanged(zelle->index(), zelle->index());
}

QLabel *loeschknopf(QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setStyleSheet(QStringLiteral("image: url(:/images/images/trash.png);"));
    return l;
}

// The table keeps one height, room for a fixed number of rows, whatever the number of its rows:
// more rows scroll inside it, and the groups below it never move (the delete buttons stay where
// the user clicks).
void feste_hoehe(QTableView *t, int sichtbar)
{
    // The standard row height, not that of a present row: a row fitted to a font not final yet
    // would change the height later.
    const int rh = t->verticalHeader()->defaultSectionSize();
    // A header not laid out yet (hidden window) has no height of its own: take the one it asks for.
    const int kopf = t->horizontalHeader()->isVisible() ? t->horizontalHeader()->height() : t->horizontalHeader()->sizeHint().height();
    // The scroll bar is always there, so that a new row never narrows the columns (the delete
    // buttons keep their place).
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    t->setFixedHeight(kopf + rh * sichtbar + 2);
}

// The row numbers take the room of three digits whatever the number of rows: a tenth row neither
// narrows the other columns nor widens the table.
int zeilennummern_festlegen(QHeaderView *nummern)
{
    QStyleOptionHeader o;
    o.initFrom(nummern);
    o.orientation = Qt::Vertical;
    o.text = QStringLiteral("999");
    const QSize text = QFontMetrics(nummern->font()).size(0, o.text);
    const int breite = nummern->style()->sizeFromContents(QStyle::CT_HeaderSection, &o, text, nummern).width();
    nummern->setMinimumWidth(breite);
    return std::max(breite, nummern->sizeHint().width());
}

// The load table's name column holds names of up to this many characters without cutting them.
constexpr int kNamenZeichen = 40;

// Rows each table shows without scrolling.
constexpr int kZeilenFelder = 4;
constexpr int kZeilenLasten = 5;
constexpr int kZeilenAuflager = 3;
// The fewest rows a table shows on a screen too low for its standard number.
constexpr int kZeilenMindestens = 2;

}  // namespace

void MainWindow::tabellenhoehe_feldlaengen(int zeile)
{
    (void)zeile;
    feste_hoehe(table_feldlaengen, kZeilenFelder - felder_zeilen_weniger);
}

void MainWindow::tabellenhoehe_einwirkungen(int zeile)
{
    (void)zeile;
    feste_hoehe(table_einwirkungen, kZeilenLasten - lasten_zeilen_weniger);
    lastnamen_platz(true);
}

void MainWindow::lastnamen_platz(bool nur_wachsen)
{
    QTableWidget *t = table_einwirkungen;
    QHeaderView *kopf = t->horizontalHeader();
    const QFontMetrics fm(t->font());
    // An item's text stands between the margins the style keeps on both sides of a cell, and the
    // grid line takes one pixel of the column.
    const int rand = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1) + 1;
    const int hoechstens = fm.horizontalAdvance(QLatin1Char('x')) * kNamenZeichen + rand;
    int name = 0;
    for (int r = 0; r < t->rowCount(); ++r)
        if (const QTableWidgetItem *i = t->item(r, 0))
            name = std::max(name, fm.horizontalAdvance(i->text()) + rand);
    name = std::max(std::min(name, hoechstens), kopf->sectionSizeHint(0));
    int rest = 0;
    for (int c = 1; c < t->columnCount(); ++c)
        rest += std::max(kopf->sectionSize(c), kopf->sectionSizeHint(c));
    const int rahmen = 2 * t->frameWidth() + zeilennummern_festlegen(t->verticalHeader()) +
                       t->verticalScrollBar()->sizeHint().width();
    const int breite = name + rest + rahmen;
    t->setMinimumWidth(nur_wachsen ? std::max(breite, t->minimumWidth()) : breite);
}

void MainWindow::tabellenhoehe_auflager()
{
    feste_hoehe(tv_auflager, kZeilenAuflager - auflager_zeilen_weniger);
    gb_auflager->setVisible(auflager_model && auflager_model->rowCount() > 0);
}

void MainWindow::tabellenzeilen_voll()
{
    felder_zeilen_weniger = lasten_zeilen_weniger = auflager_zeilen_weniger = 0;
    tabellenhoehe_feldlaengen(0);
    tabellenhoehe_einwirkungen(0);
    tabellenhoehe_auflager();
}

bool MainWindow::tabellenzeile_abgeben()
{
    QWidget *hoechste = nullptr;
    for (int i = 0; i < tabWidget->count(); ++i) {
        QWidget *seite = tabWidget->widget(i);
        if (!hoechste || seite->minimumSizeHint().height() > hoechste->minimumSizeHint().height())
            hoechste = seite;
    }
    struct Tabelle {
        QTableView *tabelle;
        int standard;
        int &weniger;
    };
    const Tabelle tabellen[] = {{table_feldlaengen, kZeilenFelder, felder_zeilen_weniger},
                                {table_einwirkungen, kZeilenLasten, lasten_zeilen_weniger},
                                {tv_auflager, kZeilenAuflager, auflager_zeilen_weniger}};
    const Tabelle *abgebende = nullptr;
    for (const Tabelle &t : tabellen) {
        const int zeilen = t.standard - t.weniger;
        if (!hoechste || !hoechste->isAncestorOf(t.tabelle) || !t.tabelle->isVisibleTo(hoechste) ||
            zeilen <= kZeilenMindestens)
            continue;
        if (!abgebende || zeilen > abgebende->standard - abgebende->weniger)
            abgebende = &t;
    }
    if (!abgebende)
        return false;
    ++abgebende->weniger;
    tabellenhoehe_feldlaengen(0);
    tabellenhoehe_einwirkungen(0);
    tabellenhoehe_auflager();
    return true;
}

int MainWindow::feldzeile_einsetzen(int insertRow, double l)
{
    int row = insertRow;
    if (insertRow < 0 || insertRow > table_feldlaengen->rowCount()) {
        table_feldlaengen->insertRow(table_feldlaengen->rowCount());
        row = table_feldlaengen->rowCount() - 1;
    } else {
        table_feldlaengen->insertRow(insertRow);
    }
    table_feldlaengen->setCellWidget(row, 1, loeschknopf(table_feldlaengen));
    auto *item = new QTableWidgetItem;
    item->setData(Qt::EditRole, l);
    table_feldlaengen->setItem(row, 0, item);
    return row;
}

void MainWindow::newFeld(int insertRow, double l)
{
    protokoll("newFeld");
    const int row = feldzeile_einsetzen(insertRow, l);
    table_feldlaengen->resizeRowsToContents();
    tabellenhoehe_feldlaengen(row);
}

void MainWindow::newFeld(int insertRow) { newFeld(insertRow, 2.0); }

void MainWindow::newFeld1()
{
    protokoll("newFeld1");
    feld_einfuegen(-1, 2.0);
    drawSystem();
}

void MainWindow::feld_einfuegen(int row, double l)
{
    const int n = table_feldlaengen->rowCount();
    if (row < 0 || row > n)
        row = n;
    newFeld(row == n ? -1 : row, l);
    // The first span of an empty table has no boundary to another span: no support with it.
    if (n == 0)
        return;
    // A span inserted before row r brings the boundary between it and the old span r (support
    // r); one appended brings the boundary between the old last span and it (support n - 1).
    const int lager = row < n ? row : n - 1;
    QVector<Auflager> &a = projektdaten.auflager;
    a.insert(lager <= a.size() ? lager : a.size(), Auflager());
    projektdaten.anzahl_auflager = a.size();
    if (lager >= auflager_model->rowCount()) {
        newAuflager(-1, 0);
    } else {
        auflager_model->insertRow(lager);
        newAuflager(lager, 0);
    }
}

void MainWindow::delFeld(int row, int column)
{
    protokoll("delFeld");
    if (row < 0 || column != 1 || table_feldlaengen->rowCount() <= 1 || row >= table_feldlaengen->rowCount())
        return;
    table_feldlaengen->removeRow(row);
    table_feldlaengen->resizeRowsToContents();
    // The support at the left end of the span goes with it; the first span has none there, so
    // the support at its right end goes, and every later support keeps its line.
    const int lager = row > 0 ? row - 1 : 0;
    if (lager < auflager_model->rowCount())
        auflager_model->removeRow(lager);
    if (lager < projektdaten.auflager.size())
        projektdaten.auflager.remove(lager);
    projektdaten.anzahl_auflager = projektdaten.auflager.size();
    tabellenhoehe_feldlaengen(0);
    tabellenhoehe_auflager();
    drawSystem();
}

void MainWindow::newEinwirkung(int insertRow, QString name, double g)
{
    protokoll("newEinwirkung");
    int row = insertRow;
    if (insertRow < 0 || insertRow > table_einwirkungen->rowCount()) {
        table_einwirkungen->insertRow(table_einwirkungen->rowCount());
        row = table_einwirkungen->rowCount() - 1;
    } else {
        table_einwirkungen->insertRow(insertRow);
    }
    table_einwirkungen->setCellWidget(row, 2, loeschknopf(table_einwirkungen));
    auto *wert = new QTableWidgetItem;
    wert->setData(Qt::EditRole, g);
    table_einwirkungen->setItem(row, 1, wert);
    auto *text = new QTableWidgetItem;
    text->setData(Qt::EditRole, name);
    table_einwirkungen->setItem(row, 0, text);
    table_einwirkungen->resizeRowsToContents();
    tabellenhoehe_einwirkungen(row);
}

void MainWindow::newEinwirkung(int insertRow, QString name) { newEinwirkung(insertRow, name, 0.0); }

void MainWindow::newEinwirkung(int insertRow) { newEinwirkung(insertRow, QString(), 0.0); }

void MainWindow::newEinwirkung1()
{
    protokoll("newEinwirkung1");
    newEinwirkung(-1, QStringLiteral("Last"), 1.0);
}

void MainWindow::delEinwirkung(int row, int column)
{
    protokoll("delEinwirkung");
    if (row < 0 || column != 2 || row >= table_einwirkungen->rowCount())
        return;
    table_einwirkungen->removeRow(row);
    table_einwirkungen->resizeRowsToContents();
    sb_estrich_g->setValue(sb_estrich_d->value() * sb_estrich_G->value() / 10);
    cal_summe_g();
    tabellenhoehe_einwirkungen(0);
}

void MainWindow::newAuflager(int i, int typ)
{
    protokoll("newAuflager");
    auto *parameter = new QStandardItem(QIcon(QStringLiteral(":/button/images/gear.png")), QString());
    // A type the list does not know shows as the first entry.
    auto *typ_item = new QStandardItem(auflager_typen.value(typ, auflager_typen.value(0)));
    const int zeile = i >= 0 && i < auflager_model->rowCount() ? i : auflager_model->rowCount();
    Auflager a = projektdaten.auflager.value(zeile);
    a.typ = typ;
    parameterzelle_setzen(parameter, a);
    if (i >= 0 && i < auflager_model->rowCount()) {
        auflager_model->setItem(i, 0, typ_item);
        auflager_model->setItem(i, 1, parameter);
    } else {
        auflager_model->appendRow({typ_item, parameter});
    }
    tabellenhoehe_auflager();
}

void MainWindow::auflager_parameter_zeigen()
{
    for (int r = 0; r < auflager_model->rowCount() && r < projektdaten.auflager.size(); ++r)
        parameterzelle_setzen(auflager_model->item(r, 1), projektdaten.auflager[r]);
}

void MainWindow::update_auflager(QStandardItem *item)
{
    protokoll("update_auflager");
    if (!item || item->column() != 0)
        return;
    const int r = item->row();
    const int typ = auflager_typen.indexOf(item->data(Qt::EditRole).toString());
    // A text that names no type changes nothing: the record keeps a type the sketch, the
    // calculation and the file know.
    if (typ < 0 || r < 0 || r >= projektdaten.auflager.size())
        return;
    projektdaten.auflager[r].typ = typ;
    parameterzelle_setzen(auflager_model->item(r, 1), projektdaten.auflager[r]);
}

void MainWindow::click_auflager_tabelle(QModelIndex index)
{
    protokoll("click_auflager_tabelle");
    const int r = index.row(), c = index.column();
    if (r < 0 || r >= projektdaten.auflager.size())
        return;
    if (c == 1 && projektdaten.auflager[r].typ != 0 && auflager_oeffnen)
        auflager_oeffnen(r, true);
    if (QStandardItem *t = auflager_model->item(r, 0)) {
        const int typ = auflager_typen.indexOf(t->data(Qt::EditRole).toString());
        if (typ >= 0) {
            projektdaten.auflager[r].typ = typ;
            parameterzelle_setzen(auflager_model->item(r, 1), projektdaten.auflager[r]);
        }
    }
    drawSystem();
}
