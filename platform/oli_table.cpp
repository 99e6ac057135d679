#include "platform/oli_table.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/oliview/olv_layout.h"
#include "platform/oliview/olv_reader.h"
#include "platform/oliview/olv_text.h"

struct OLI_Table {
    std::vector<std::vector<std::string>> cells;  // UTF-8
    int columns = 0;
};

namespace {

OLI_Table_Colours g_colours = {{0xF0F0F0, 0xFFFFFF, 0x000000, 0xA0A0A0, 0xD4D0C8, 0xE0E0E0}};

QColor colour_of(int index) { return QColor((index >> 16) & 0xFF, (index >> 8) & 0xFF, index & 0xFF); }

// A cell's text as the sheet shows it: one longer than the viewer sets as one word is cut there
// and ends in the viewer's cut mark, so that sizing and drawing the column stay cheap.
std::string cell_text(const QString &text)
{
    if (text.size() <= OLV_MAX_WORD_CHARS)
        return text.toStdString();
    return (text.left(OLV_MAX_WORD_CHARS) + Olv_Cut_Mark()).toStdString();
}

}  // namespace

int getOLITableColours(OLI_Table_Colours *colours)
{
    if (!colours)
        return 0;
    *colours = g_colours;
    return 1;
}

int setOLITableColours(const OLI_Table_Colours *colours)
{
    if (!colours)
        return 0;
    g_colours = *colours;
    return 1;
}

OLI_Table *readOLITableFromFILE(FILE *file)
{
    if (!file)
        return nullptr;
    std::string bytes;
    char buf[4096];
    // The block ends at its "#END_OF_TEXT"; at most 16 MB are read.
    while (bytes.size() < (16u << 20) && std::fgets(buf, sizeof buf, file)) {
        bytes += buf;
        if (std::string(buf).rfind("#END_OF_TEXT", 0) == 0)
            break;
    }
    OlvDocument doc = Olv_Read(bytes);
    for (const OlvBlock &b : doc.blocks) {
        if (b.kind != OlvKind::Table)
            continue;
        auto *t = new OLI_Table;
        std::vector<int> cuts;
        for (double s : b.table.tab_stops)
            if (s > 0 && s < 10000)
                cuts.push_back(int(s + 0.5));
        for (const OlvCaption &c : b.table.captions)
            t->cells.push_back({cell_text(Olv_Plain_Text(c.text))});
        for (const std::string &line : b.table.lines) {
            QString plain = Olv_Plain_Text(line);
            std::vector<std::string> row;
            int from = 0;
            for (int cut : cuts) {
                if (cut <= from)
                    continue;
                row.push_back(cell_text(plain.mid(from, cut - from).trimmed()));
                from = cut;
            }
            row.push_back(cell_text(plain.mid(from).trimmed()));
            t->cells.push_back(std::move(row));
        }
        for (const auto &row : t->cells)
            t->columns = std::max(t->columns, int(row.size()));
        return t;
    }
    return nullptr;
}

int OLI_Table_Rows(const OLI_Table *t) { return t ? int(t->cells.size()) : 0; }
int OLI_Table_Columns(const OLI_Table *t) { return t ? t->columns : 0; }

const char *OLI_Table_Cell(const OLI_Table *t, int row, int column)
{
    if (!t || row < 0 || row >= int(t->cells.size()) || column < 0 ||
        column >= int(t->cells[size_t(row)].size()))
        return "";
    return t->cells[size_t(row)][size_t(column)].c_str();
}

QDialog *OLI_Table_Dialog(const char *title, const OLI_Table *t, const OLI_Sheet_Window *w, QWidget *parent)
{
    auto *dlg = new QDialog(parent);
    dlg->setWindowTitle(QString::fromUtf8(title ? title : ""));
    auto *layout = new QVBoxLayout(dlg);
    auto *table = new QTableWidget(OLI_Table_Rows(t), std::max(1, OLI_Table_Columns(t)), dlg);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setVisible(false);
    table->verticalHeader()->setVisible(false);
    table->setShowGrid(true);
    table->setStyleSheet(QStringLiteral("QTableWidget { gridline-color: %1; color: %2; }")
                             .arg(colour_of(g_colours.colour[3]).name(), colour_of(g_colours.colour[2]).name()));
    for (int r = 0; r < OLI_Table_Rows(t); ++r)
        for (int c = 0; c < OLI_Table_Columns(t); ++c) {
            auto *item = new QTableWidgetItem(QString::fromUtf8(OLI_Table_Cell(t, r, c)));
            item->setBackground(colour_of(g_colours.colour[r % 2]));
            table->setItem(r, c, item);
        }
    table->resizeColumnsToContents();
    layout->addWidget(table);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, dlg);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Schlie\u00DFen"));
    buttons->setStyleSheet(QStringLiteral("QPushButton { background: %1; }").arg(colour_of(g_colours.colour[4]).name()));
    QObject::connect(buttons, &QDialogButtonBox::rejected, dlg, &QDialog::reject);
    layout->addWidget(buttons);
    // The frame's size in long long: corners at the ends of the int range give no size that
    // overflows; a frame wider or higher than any screen is no frame (the default size).
    const long long width = w ? static_cast<long long>(w->right) - w->left : 0;
    const long long height = w ? static_cast<long long>(w->bottom) - w->top : 0;
    constexpr long long kFar = 1LL << 24;
    if (w && width > 50 && height > 50 && width <= kFar && height <= kFar && std::llabs(static_cast<long long>(w->left)) <= kFar &&
        std::llabs(static_cast<long long>(w->top)) <= kFar)
        dlg->setGeometry(w->left, w->top, static_cast<int>(width), static_cast<int>(height));
    else
        dlg->resize(640, 420);
    return dlg;
}

int OLITablePropSheet(const char *title, int reserved, OLI_Table *table, const OLI_Sheet_Window *window)
{
    (void)reserved;
    if (!table || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return 0;
    QDialog *dlg = OLI_Table_Dialog(title, table, window);
    dlg->exec();
    delete dlg;
    return 1;
}

void deleteOLITable(OLI_Table *table) { delete table; }
