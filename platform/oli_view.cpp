#include "platform/oli_view.h"

#include <QApplication>
#include <QGuiApplication>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cstdio>
#include <memory>
#include <new>

#include "platform/oliview/olv_layout.h"
#include "platform/oliview/olv_text.h"

namespace {

// What an allocation failure is called wherever it ends the showing, printing or converting of a
// list.
QString out_of_memory_text() { return QStringLiteral("Zu wenig Arbeitsspeicher f\u00FCr diese Ausgabeliste."); }

bool have_widgets()
{
    return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
}

// One page on the screen: the paper at the zoom, drawn by the shared renderer.
class PageWidget : public QWidget {
public:
    PageWidget(std::shared_ptr<OlvLayout> layout, QWidget *parent) : QWidget(parent), layout_(std::move(layout))
    {
        setAutoFillBackground(false);
        update_size();
    }
    void set_page(int p)
    {
        page_ = p;
        update();
    }
    int page() const { return page_; }
    void set_zoom(double z)
    {
        zoom_ = qBound(0.1, z, 8.0);
        update_size();
        update();
    }
    double zoom() const { return zoom_; }
    double dots_per_cm() const { return zoom_ * logicalDpiX() / 2.54; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        // No exception leaves an event handler: a page that cannot be painted for want of
        // memory stays blank, and says so.
        try {
            Olv_Paint_Page(p, *layout_, page_, dots_per_cm());
        } catch (const std::bad_alloc &) {
            p.fillRect(rect(), Qt::white);
            p.drawText(rect(), Qt::AlignCenter, out_of_memory_text());
        }
    }

private:
    std::shared_ptr<OlvLayout> layout_;
    int page_ = 0;
    double zoom_ = 1.0;
    void update_size()
    {
        double d = zoom_ * logicalDpiX() / 2.54;
        setFixedSize(int(OLV_PAGE_WIDTH * d + 0.5), int(OLV_PAGE_HEIGHT * d + 0.5));
    }
};

QString warnings_text(const OlvLayout &l)
{
    QStringList w;
    for (const std::string &s : l.warnings)
        w << Olv_Decode(s);
    return w.join(QLatin1Char('\n'));
}

// The list at path laid out; null (with the message on the standard error output) when the
// memory does not suffice for it.
std::shared_ptr<OlvLayout> load(const char *path, bool *ok)
{
    try {
        auto doc = std::make_shared<OlvDocument>();
        *ok = Olv_Read_File(path, *doc);
        // The pictures of the pages shown are read when painted: a list of many pictures holds
        // those of the pages in view, not all of them.
        return std::make_shared<OlvLayout>(Olv_Layout_Pictures_When_Painted(std::move(doc)));
    } catch (const std::bad_alloc &) {
        *ok = false;
        std::fprintf(stderr, "%s (%s)\n", out_of_memory_text().toLocal8Bit().constData(), path ? path : "");
        return nullptr;
    }
}

// "2 Bilder nicht gezeichnet: kamera.png (PNG: IDAT: CRC error; Zeile 12, Seite 1); ...", empty
// when every picture is drawn.
QString pictures_not_drawn_text(const OlvLayout &l)
{
    if (l.pictures_not_drawn_count == 0)
        return QString();
    QStringList names;
    for (const std::string &n : l.pictures_not_drawn)
        names << Olv_Decode(n);
    if (size_t(names.size()) < l.pictures_not_drawn_count)
        names << QStringLiteral("\u2026");
    return QStringLiteral("%1 %2 nicht gezeichnet: %3")
        .arg(l.pictures_not_drawn_count)
        .arg(l.pictures_not_drawn_count == 1 ? QStringLiteral("Bild") : QStringLiteral("Bilder"))
        .arg(names.join(QStringLiteral("; ")));
}

void tell_out_of_memory(QWidget *parent)
{
    QMessageBox::warning(parent, QStringLiteral("Ausgabeliste"), out_of_memory_text());
}

bool print_layout(const OlvLayout &layout, const QString &title, const QString &pdf, QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(title);
    // Without a printer the file is the only destination: propose it at once. With printers the
    // dialog keeps its printer and proposes the file in its file field once it is shown (the
    // dialog fills that field with a name in the home folder when it opens).
    if (!pdf.isEmpty() && QPrinterInfo::availablePrinterNames().isEmpty())
        printer.setOutputFileName(pdf);
    QPrintDialog dlg(&printer, parent);
    dlg.setWindowTitle(QStringLiteral("Drucken"));
    dlg.setMinMax(1, int(layout.pages.size()));
    if (!pdf.isEmpty())
        QTimer::singleShot(0, &dlg, [&dlg, pdf] {
            if (auto *feld = dlg.findChild<QLineEdit *>(QStringLiteral("filename")))
                feld->setText(QDir::toNativeSeparators(pdf));
        });
    if (dlg.exec() != QDialog::Accepted)
        return false;
    QString error;
    try {
        if (Olv_Print(layout, printer, &error)) {
            // The sheets show where a picture is missing; the message names every one.
            const QString missing = pictures_not_drawn_text(layout);
            if (!missing.isEmpty())
                QMessageBox::warning(parent, QStringLiteral("Drucken"), missing);
            return true;
        }
    } catch (const std::bad_alloc &) {
        error = out_of_memory_text();
    }
    QMessageBox::warning(parent, QStringLiteral("Drucken"), error);
    return false;
}

// Height of a window's title bar and frame, which the window system adds to the window's own.
constexpr int kFensterrahmen = 40;

// At the zoom the preview opens with (100 %) the page shows across its whole width beside the
// bookmarks: the dialog is as wide as that needs, as far as the screen allows, and the splitter
// gives the bookmarks their own width only (at a fixed 1000 pixels the page's right edge was cut).
void show_whole_page_width(QDialog *dlg, QSplitter *split, QWidget *tree, QScrollArea *scroll, QWidget *page)
{
    const int seite = page->width() + 2 * scroll->frameWidth() + scroll->verticalScrollBar()->sizeHint().width();
    const int baum = tree->isHidden() ? 0 : tree->sizeHint().width();
    const QMargins rand = dlg->layout()->contentsMargins();
    int breite = std::max(1000, baum + (baum ? split->handleWidth() : 0) + seite + rand.left() + rand.right());
    // As high as a whole page needs, as far as the screen's free height allows (a fixed 800
    // pixels let the bottom of the window fall off a screen of 768).
    int hoehe = page->height() + 2 * scroll->frameWidth() + rand.top() + rand.bottom() + 80;
    QScreen *bs = dlg->screen() ? dlg->screen() : QGuiApplication::primaryScreen();
    if (bs) {
        const QRect frei = bs->availableGeometry();
        breite = std::min(breite, frei.width());
        // The window's frame and title take their share of the free height too.
        hoehe = std::min(hoehe, frei.height() - kFensterrahmen);
    }
    dlg->resize(breite, std::max(200, hoehe));
    split->setSizes({baum, breite - baum});
    // More room goes to the page.
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
}

}  // namespace

QDialog *OLI_Create_Viewer(const char *component, const char *path, QWidget *parent)
{
    if (!have_widgets())
        return nullptr;
    bool ok = false;
    std::shared_ptr<OlvLayout> layout = load(path, &ok);
    if (!layout) {
        tell_out_of_memory(parent);
        return nullptr;
    }
    if (!ok) {
        std::fprintf(stderr, "%s\n", warnings_text(*layout).toLocal8Bit().constData());
        return nullptr;
    }
    QString title = QStringLiteral("Druckvorschau %1").arg(QString::fromLocal8Bit(component ? component : ""));
    auto *dlg = new QDialog(parent);
    dlg->setWindowTitle(title);
    auto *outer = new QVBoxLayout(dlg);

    auto *bar = new QHBoxLayout;
    auto *prev = new QToolButton(dlg);
    prev->setText(QStringLiteral("\u25C0"));
    prev->setToolTip(QStringLiteral("Vorige Seite"));
    auto *spin = new QSpinBox(dlg);
    spin->setRange(1, std::max<int>(1, int(layout->pages.size())));
    spin->setObjectName(QStringLiteral("page"));
    auto *count = new QLabel(QStringLiteral("von %1").arg(layout->pages.size()), dlg);
    auto *next = new QToolButton(dlg);
    next->setText(QStringLiteral("\u25B6"));
    next->setToolTip(QStringLiteral("N\u00E4chste Seite"));
    auto *zoom = new QComboBox(dlg);
    zoom->setObjectName(QStringLiteral("zoom"));
    for (int z : {50, 75, 100, 125, 150, 200, 300})
        zoom->addItem(QStringLiteral("%1 %").arg(z), z / 100.0);
    zoom->setCurrentIndex(2);
    auto *print = new QPushButton(QStringLiteral("Drucken\u2026"), dlg);
    print->setObjectName(QStringLiteral("print"));
    auto *close = new QPushButton(QStringLiteral("Schlie\u00DFen"), dlg);
    // No default button: Enter in the page field goes to that page, it neither prints nor closes.
    for (QPushButton *b : {print, close}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    bar->addWidget(prev);
    bar->addWidget(new QLabel(QStringLiteral("Seite"), dlg));
    bar->addWidget(spin);
    bar->addWidget(count);
    bar->addWidget(next);
    bar->addSpacing(16);
    bar->addWidget(new QLabel(QStringLiteral("Zoom"), dlg));
    bar->addWidget(zoom);
    bar->addStretch(1);
    bar->addWidget(print);
    bar->addWidget(close);
    outer->addLayout(bar);

    auto *split = new QSplitter(dlg);
    auto *tree = new QTreeWidget(split);
    tree->setObjectName(QStringLiteral("bookmarks"));
    tree->setHeaderLabel(QStringLiteral("Lesezeichen"));
    std::vector<QTreeWidgetItem *> chain;
    for (size_t i = 0; i < layout->bookmarks.size(); ++i) {
        const OlvBookmark &b = layout->bookmarks[i];
        while (!chain.empty() && int(chain.size()) > b.level)
            chain.pop_back();
        auto *item = chain.empty() ? new QTreeWidgetItem(tree) : new QTreeWidgetItem(chain.back());
        item->setText(0, b.title);
        item->setData(0, Qt::UserRole, int(i));
        chain.push_back(item);
    }
    tree->expandAll();
    if (layout->bookmarks.empty())
        tree->hide();
    auto *scroll = new QScrollArea(split);
    scroll->setBackgroundRole(QPalette::Dark);
    scroll->setAlignment(Qt::AlignHCenter);
    auto *pw = new PageWidget(layout, scroll);
    pw->setObjectName(QStringLiteral("pageview"));
    scroll->setWidget(pw);
    split->addWidget(tree);
    split->addWidget(scroll);
    outer->addWidget(split, 1);
    show_whole_page_width(dlg, split, tree, scroll, pw);
    if (!layout->warnings.empty()) {
        auto *w = new QLabel(QStringLiteral("Hinweise beim Lesen: %1").arg(layout->warnings.size()), dlg);
        w->setToolTip(warnings_text(*layout));
        outer->addWidget(w);
    }
    const QString missing = pictures_not_drawn_text(*layout);
    if (!missing.isEmpty()) {
        auto *m = new QLabel(missing, dlg);
        m->setObjectName(QStringLiteral("pictures_not_drawn"));
        m->setWordWrap(true);
        m->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m->setStyleSheet(QStringLiteral("color: #a00000;"));
        outer->addWidget(m);
    }

    QObject::connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), dlg, [pw, scroll](int v) {
        pw->set_page(v - 1);
        scroll->verticalScrollBar()->setValue(0);
    });
    QObject::connect(prev, &QToolButton::clicked, dlg, [spin] { spin->setValue(spin->value() - 1); });
    QObject::connect(next, &QToolButton::clicked, dlg, [spin] { spin->setValue(spin->value() + 1); });
    QObject::connect(zoom, QOverload<int>::of(&QComboBox::currentIndexChanged), dlg,
                     [pw, zoom](int) { pw->set_zoom(zoom->currentData().toDouble()); });
    QObject::connect(tree, &QTreeWidget::itemClicked, dlg, [layout, spin, pw, scroll](QTreeWidgetItem *item, int) {
        int i = item->data(0, Qt::UserRole).toInt();
        if (i < 0 || size_t(i) >= layout->bookmarks.size())
            return;
        const OlvBookmark &b = layout->bookmarks[size_t(i)];
        spin->setValue(b.page + 1);
        scroll->verticalScrollBar()->setValue(int(b.y * pw->dots_per_cm()) - 20);
    });
    QObject::connect(print, &QPushButton::clicked, dlg,
                     [layout, dokument = OLI_Document_Title(component), pdf = OLI_Pdf_Vorschlag(path), dlg] {
                         print_layout(*layout, dokument, pdf, dlg);
                     });
    QObject::connect(close, &QPushButton::clicked, dlg, &QDialog::accept);
    QObject::connect(new QShortcut(QKeySequence(Qt::CTRL + Qt::Key_PageDown), dlg), &QShortcut::activated, dlg,
                     [spin] { spin->setValue(spin->value() + 1); });
    QObject::connect(new QShortcut(QKeySequence(Qt::CTRL + Qt::Key_PageUp), dlg), &QShortcut::activated, dlg,
                     [spin] { spin->setValue(spin->value() - 1); });
    QObject::connect(new QShortcut(QKeySequence::Print, dlg), &QShortcut::activated, print, &QPushButton::click);
    return dlg;
}

namespace {
QString &dokument_titel()
{
    static QString titel;
    return titel;
}
}  // namespace

void OLI_Set_Document_Title(const QString &title) { dokument_titel() = title; }

QString OLI_Document_Title(const char *component)
{
    return dokument_titel().isEmpty() ? QString::fromLocal8Bit(component ? component : "") : dokument_titel();
}

QString OLI_Pdf_Vorschlag(const char *path)
{
    if (!path || !*path)
        return QString();
    const QFileInfo liste(QString::fromLocal8Bit(path));
    return liste.absoluteDir().filePath(liste.completeBaseName() + QStringLiteral(".pdf"));
}

namespace {

// Prints the list at path through the print dialog; 1 when it cannot be read or is not printed.
int print_list(const char *component, const char *path)
{
    bool ok = false;
    std::shared_ptr<OlvLayout> layout = load(path, &ok);
    if (!layout)
        tell_out_of_memory(nullptr);
    if (!ok)
        return 1;
    return print_layout(*layout, OLI_Document_Title(component), OLI_Pdf_Vorschlag(path), nullptr) ? 0 : 1;
}

}  // namespace

int Quick_OLI_View(const char *component, const char *path)
{
    QDialog *dlg = nullptr;
    try {
        dlg = OLI_Create_Viewer(component, path);
    } catch (const std::bad_alloc &) {
        tell_out_of_memory(nullptr);
    }
    if (!dlg) {
        std::fprintf(stderr, "Quick_OLI_View(%s, %s): keine Vorschau\n",
                     component ? component : "", path ? path : "");
        return 1;
    }
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->show();
    return 0;
}

int Quick_OLI_Print(const char *component, const char *path)
{
    if (!have_widgets())
        return 1;
    try {
        return print_list(component, path);
    } catch (const std::bad_alloc &) {
        tell_out_of_memory(nullptr);
        return 1;
    }
}

namespace {

// "1 Seite", "2 Seiten".
std::string counted(size_t n, const char *one, const char *many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

int render_pdf(const char *in_path, const char *out_path, std::string *report)
{
    OlvDocument doc;
    bool ok = Olv_Read_File(in_path, doc);
    std::string r;
    if (!ok) {
        for (const std::string &w : doc.warnings)
            r += Olv_Decode(w).toStdString() + "\n";
        if (report)
            *report = r;
        return 1;
    }
    QString error;
    QString title = QString::fromLocal8Bit(in_path).section(QLatin1Char('/'), -1);
    OlvLayout layout;
    bool written = Olv_Write_Pdf(doc, QString::fromLocal8Bit(out_path), title, layout, &error);
    for (const std::string &w : layout.warnings)
        r += Olv_Decode(w).toStdString() + "\n";
    if (!written)
        r += error.toStdString() + "\n";
    if (layout.pictures_not_drawn_count > 0) {
        std::string names;
        for (const std::string &n : layout.pictures_not_drawn)
            names += (names.empty() ? "" : "; ") + Olv_Decode(n).toStdString();
        if (layout.pictures_not_drawn.size() < layout.pictures_not_drawn_count)
            names += "; \u2026";
        r += counted(layout.pictures_not_drawn_count, "Bild", "Bilder") + " nicht gezeichnet: " + names + "\n";
    }
    r += counted(layout.pages.size(), "Seite", "Seiten") + ", " + std::to_string(layout.bookmarks.size()) +
         " Lesezeichen, " + counted(size_t(layout.unknown), "unbekannte Angabe", "unbekannte Angaben") + ", " +
         counted(layout.warnings.size(), "Hinweis", "Hinweise") + "\n";
    if (report)
        *report = r;
    return written ? 0 : 1;
}

}  // namespace

int OLI_Render_Pdf(const char *in_path, const char *out_path, std::string *report)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        if (report)
            *report = "PDF-Ausgabe braucht eine Qt-Anwendung (QGuiApplication)\n";
        return 1;
    }
    try {
        return render_pdf(in_path, out_path, report);
    } catch (const std::bad_alloc &) {
        // Whatever was built is gone by now: the message has the memory it needs.
        if (report)
            *report = out_of_memory_text().toStdString() + " Die PDF-Datei wurde nicht geschrieben.\n";
        return OLI_RENDER_OUT_OF_MEMORY;
    }
}
