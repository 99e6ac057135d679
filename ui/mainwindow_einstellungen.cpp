// Colours, fonts and window settings of the main window, and the system sketch.

#include <QColorDialog>
#include <QFile>
#include <QDesktopWidget>
#include <QApplication>
#include <QFontDialog>
#include <QGraphicsScene>
#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <cctype>

#include "floor/deck61_data.h"
#include "floor/startup.h"
#include "ui/fensterplatz.h"
#include "ui/einstellungen_datei.h"
#include "ui/exitdialog.h"
#include "ui/graphicsview.h"
#include "ui/gruppentitel_stil.h"
#include "ui/mainwindow.h"
#include "ui/paintwidget.h"

namespace {

enum { HINTERGRUND, ERGEBNIS, TOOLBAR, TABELLENKOPF };

const QColor kStandard[4] = {QColor(225, 225, 225), QColor(241, 244, 223), QColor(208, 208, 208),
                             QColor(255, 255, 255)};

// The names as the file system has them: the identifier's own bytes, whatever the locale makes of
// them (a text in between would turn a byte that is no UTF-8 into another name).
QByteArray ini_name() { return QByteArray(ini_datei); }
QByteArray fonts_name() { return QByteArray(fonts_datei); }

// The font the program starts with when no font was chosen: the application's font, which the
// start-up sets. Restoring the default gives exactly that font, never a family this system lacks
// ("MS Shell Dlg 2" fell back to another font and size than the window opened in).
QFont standard_font() { return QApplication::font(); }

}  // namespace

// Applies one colour member's style sheets to its widgets.
void MainWindow::set_farbe(int welche)
{
    switch (welche) {
    case HINTERGRUND: {
        const QString n = farbe_hintergrund.name();
        setStyleSheet(QStringLiteral("QMainWindow {background-color:") + n + QStringLiteral("; }"));
        for (QWidget *d : {options_dialog, auflager_dialog, matfrei_dialog, static_cast<QDialog *>(exit_dialog)})
            if (d)
                d->setStyleSheet(QStringLiteral("QDialog {background-color:") + n + QStringLiteral("; }"));
        break;
    }
    case ERGEBNIS:
        // The chosen colour shows at once, also over a verdict's background; the next
        // calculation colours the panel by its verdict again.
        paint_widget->setStyleSheet(QStringLiteral("background-color:") + farbe_ergebnis.name() + QStringLiteral(";"));
        break;
    case TOOLBAR:
        toolBar->setStyleSheet(QStringLiteral("QToolBar {background-color:") + farbe_toolbar.name() + QStringLiteral("; }"));
        break;
    case TABELLENKOPF: {
        const QString n = farbe_tabellenkopf.name();
        const QString stil = QStringLiteral("QHeaderView::section {background-color:") + n +
                             QStringLiteral(";}QTableCornerButton::section {background-color:") + n + QStringLiteral(";}");
        for (QTableView *t : {static_cast<QTableView *>(table_feldlaengen), tv_auflager, static_cast<QTableView *>(table_einwirkungen)})
            t->setStyleSheet(stil);
        // The build-up dialog's layer table too.
        if (matfrei_dialog)
            if (QTableView *t = matfrei_dialog->findChild<QTableView *>(QStringLiteral("table_schicht")))
                t->setStyleSheet(stil);
        break;
    }
    }
}

namespace {

// The font a chooser opens at: the family, size and style the widget is shown in. A font named
// by a family this system does not have (the default "MS Shell Dlg 2") would open the chooser at
// the first family of its list instead.
QFont gezeigte_schrift(const QFont &f)
{
    const QFontInfo info(f);
    QFont r(info.family(), info.pointSize() > 0 ? info.pointSize() : f.pointSize(), info.weight(), info.italic());
    if (info.pointSize() <= 0 && info.pixelSize() > 0)
        r.setPixelSize(info.pixelSize());
    // The chooser finds a style by its name ("Book" is the regular style of some families);
    // without it, it opens at the family's first style.
    if (!info.styleName().isEmpty())
        r.setStyleName(info.styleName());
    return r;
}

// A table is drawn in its table font alone: the table and every part inside it (the column and
// row headers, the corner button, the viewport with its cell widgets and editors). Given the
// window font, the headers stood at 7 pt over rows at the table font, and the items looked larger
// than at 10 pt although the table font was not changed.
bool teil_einer_tabelle(const QWidget *w)
{
    for (const QWidget *p = w; p; p = p->parentWidget())
        if (qobject_cast<const QTableView *>(p))
            return true;
    return false;
}

// The table font on a table and its headers.
void tabellenschrift_setzen(QTableView *t, const QFont &f)
{
    t->horizontalHeader()->setFont(f);
    t->verticalHeader()->setFont(f);
    t->setFont(f);
}

// A cancelled colour dialog answers with an invalid colour: the old one stays.
QColor farbe_waehlen(const QColor &alt, QWidget *parent)
{
    const QColor neu = QColorDialog::getColor(alt, parent, QString());
    return neu.isValid() ? neu : alt;
}

}  // namespace

void MainWindow::set_application_color_background()
{
    protokoll("set_application_color_background");
    farbe_hintergrund = farbe_waehlen(farbe_hintergrund, this);
    set_farbe(HINTERGRUND);
}

void MainWindow::set_application_color_ergwin()
{
    protokoll("set_application_color_ergwin");
    farbe_ergebnis = farbe_waehlen(farbe_ergebnis, this);
    set_farbe(ERGEBNIS);
}

void MainWindow::set_application_color_buttonleiste()
{
    protokoll("set_application_color_buttonleiste");
    farbe_toolbar = farbe_waehlen(farbe_toolbar, this);
    set_farbe(TOOLBAR);
}

void MainWindow::set_application_color_tabheader()
{
    protokoll("set_application_color_tabheader");
    farbe_tabellenkopf = farbe_waehlen(farbe_tabellenkopf, this);
    set_farbe(TABELLENKOPF);
}

void MainWindow::set_application_default_color()
{
    protokoll("set_application_default_color");
    farbe_hintergrund = kStandard[HINTERGRUND];
    set_farbe(HINTERGRUND);
    farbe_ergebnis = kStandard[ERGEBNIS];
    set_farbe(ERGEBNIS);
    farbe_toolbar = kStandard[TOOLBAR];
    set_farbe(TOOLBAR);
    farbe_tabellenkopf = kStandard[TABELLENKOPF];
    set_farbe(TABELLENKOPF);
}

void MainWindow::set_application_font()
{
    protokoll("set_application_font");
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, gezeigte_schrift(font()), nullptr, QString(), QFontDialog::FontDialogOptions());
    if (!ok)
        return;
    setFont(f);
    updateAllWidgets(f);
}

void MainWindow::set_tabellen_font()
{
    protokoll("set_tabellen_font");
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, gezeigte_schrift(table_einwirkungen->font()), nullptr, QString(),
                                         QFontDialog::FontDialogOptions());
    if (!ok)
        return;
    tabellenschrift_gewaehlt = true;
    for (QTableView *t : {static_cast<QTableView *>(table_einwirkungen), static_cast<QTableView *>(table_feldlaengen), tv_auflager})
        tabellenschrift_setzen(t, f);
    schrift_nachziehen();
    lastnamen_platz();
    fenster_einpassen();
}

void MainWindow::schrift_nachziehen()
{
    // The rows take the height of the new font (left at the old one, a larger text touched the
    // grid lines), and the tables keep showing every row; once more when the form is laid out in
    // the new font, and the sketch is fitted to its view then (fitted to the view's old size, its
    // right end was cut off).
    const auto zeilen = [this] {
        table_feldlaengen->resizeRowsToContents();
        table_einwirkungen->resizeRowsToContents();
        tabellenhoehe_feldlaengen(0);
        tabellenhoehe_einwirkungen(0);
        tabellenhoehe_auflager();
    };
    zeilen();
    QTimer::singleShot(0, this, [this, zeilen] {
        zeilen();
        drawSystem();
    });
}

void MainWindow::set_application_default_font()
{
    protokoll("set_application_default_font");
    const QFont f = standard_font();
    // The tables follow the window font again.
    tabellenschrift_gewaehlt = false;
    updateAllWidgets(f);
    setFont(f);
}

void MainWindow::updateAllWidgets(QFont f)
{
    protokoll("updateAllWidgets");
    QList<QWidget *> alle = findChildren<QWidget *>();
    for (QWidget *d : {options_dialog, matfrei_dialog, auflager_dialog, static_cast<QDialog *>(exit_dialog)})
        if (d)
            alle += d->findChildren<QWidget *>();
    const QList<QTableView *> gewaehlt = {table_einwirkungen, table_feldlaengen, tv_auflager};
    for (QWidget *w : alle) {
        // The button that restores the default takes the font too: left in its form's font it
        // was drawn tiny beside its neighbours.
        if (teil_einer_tabelle(w)) {
            // A table takes the window font with all its parts, unless the user chose the
            // tables' font. The style sheets of the window and the tables make a widget without
            // a font of its own take the application's font, so each table is given its font.
            QTableView *t = qobject_cast<QTableView *>(w);
            if (t && !(tabellenschrift_gewaehlt && gewaehlt.contains(t)))
                tabellenschrift_setzen(t, f);
            continue;
        }
        w->setFont(f);
    }
    for (QWidget *fenster : {static_cast<QWidget *>(this), static_cast<QWidget *>(options_dialog),
                             static_cast<QWidget *>(matfrei_dialog), static_cast<QWidget *>(auflager_dialog),
                             static_cast<QWidget *>(exit_dialog)})
        if (fenster)
            Gruppentitel_Platz(fenster);
    schrift_nachziehen();
    lastnamen_platz();
    // Before the first showing the form is not polished yet (it is wider than it will be) and the
    // window stands at its stored place: the first showing fits it, there. The fit waits for the
    // rows of the new font (schrift_nachziehen) and a window font set right after the widgets'.
    if (eingepasst)
        QTimer::singleShot(0, this, [this] { fenster_einpassen(); });
    dialoge_an_schrift_anpassen();
}

// A dialog grows with its font. A button or label with a minimum size of its form keeps that
// size as its layout's minimum whatever its text needs, so with a large font the exit dialog cut
// its buttons ("nde ohne zu speich"): such a minimum becomes the form's one or what the text
// needs in the current font, whichever is larger. The dialog then takes the size its layout wants
// in the new font: larger for a large font, and back again for a small one.
void MainWindow::dialoge_an_schrift_anpassen()
{
    static const char kFormMinimum[] = "deck61_form_minimum";
    for (QWidget *d : {options_dialog, matfrei_dialog, auflager_dialog, static_cast<QDialog *>(exit_dialog)}) {
        if (!d)
            continue;
        for (QWidget *w : d->findChildren<QWidget *>()) {
            if (!qobject_cast<QAbstractButton *>(w) && !qobject_cast<QLabel *>(w))
                continue;
            QVariant form = w->property(kFormMinimum);
            if (!form.isValid()) {
                if (w->minimumSize().isNull())
                    continue;
                form = w->minimumSize();
                w->setProperty(kFormMinimum, form);
            }
            w->setMinimumSize(form.toSize().expandedTo(w->sizeHint()).boundedTo(w->maximumSize()));
        }
        if (QLayout *l = d->layout()) {
            l->invalidate();
            l->activate();
        }
        d->resize(d->sizeHint().expandedTo(d->minimumSizeHint()));
    }
}

namespace {

const char kGeometrie[] = "mainwindowGeometry";
const char *const kFarbKeys[4] = {"MainWindowBackground", "ErgWindowBackground", "ToolBarBackground",
                                  "TableHeaderBackground"};

}  // namespace

// A settings file that cannot be read: the defaults hold, the file is left as it is, and the user
// hears of it once.
bool MainWindow::einstellungen_lesen(const QByteArray &name, QByteArray *inhalt)
{
    const QString datei = QFile::decodeName(name);
    const Settings_File f = Read_Settings_File(name);
    if (f.state == Settings_File::unreadable) {
        einstellungen_melden(datei, QStringLiteral("Einstellungen nicht lesbar"),
                             QStringLiteral("Die Einstellungen in \"%1\" können nicht gelesen werden: %2. Es gelten "
                                            "die Standardwerte; die Datei wird nicht überschrieben.")
                                 .arg(datei, f.reason));
        return false;
    }
    *inhalt = f.bytes;
    return f.state == Settings_File::read;
}

// A settings save that fails (a write-protected file, a full disk, a file that cannot be read)
// is told once per file; the project's own save goes on whatever happens here.
void MainWindow::einstellungen_sichern(const QByteArray &name, const Settings_Entries &eintraege)
{
    const QString datei = QFile::decodeName(name);
    QString warum;
    if (!Write_Settings_File(name, eintraege, &warum))
        einstellungen_melden(datei, QStringLiteral("Einstellungen nicht gespeichert"),
                             QStringLiteral("Die Einstellungen konnten nicht in \"%1\" gespeichert werden: %2.")
                                 .arg(datei, warum));
}

void MainWindow::einstellungen_melden(const QString &datei, const QString &titel, const QString &text)
{
    if (einstellungen_gemeldet.contains(datei))
        return;
    einstellungen_gemeldet.insert(datei);
    if (warnung) {
        warnung(titel, text);
        return;
    }
    // Shown once the running action is through: "Daten sichern" saves the project first.
    QTimer::singleShot(0, this, [this, titel, text] { QMessageBox::warning(this, titel, text); });
}

void MainWindow::loadSettings()
{
    protokoll("loadSettings");
    if (!ini_datei[0])
        return;
    QByteArray inhalt;
    einstellungen_lesen(ini_name(), &inhalt);
    const QByteArray roh = Settings_Raw_Value(inhalt, kGeometrie);
    QByteArray g;
    // Only bytes of the toolkit's layout are restored: a damaged geometry is named, not taken.
    const bool gelesen = Settings_Geometry(roh, &g) && Settings_Geometry_Whole(g);
    const bool geladen = gelesen && restoreGeometry(g);
    QRect normal;
    if (!geladen && gelesen && Settings_Geometry_Sound(g, &normal)) {
        // Saved on a screen of another size: the window takes the place it had, and the fit to the
        // screen that every opening does gives it a size this screen holds. Nothing is wrong.
        move(normal.topLeft());
        fenster_angepasst_melden(QFile::decodeName(ini_name()));
    } else if ((!roh.isNull() && !geladen) || Settings_Entry_Lost(inhalt, kGeometrie)) {
        einstellungen_warnung(QFile::decodeName(ini_name()), {QStringLiteral("Fenstergröße und -position")});
    }
    if (!geladen) {
        const QRect r = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                          : QRect(0, 0, 1024, 768);
        // The window is shrunk to its layout's smallest size right after this, and a hidden
        // window may not have its size yet: centre the size it will be shown with, its frame
        // counted, and never with its title bar or bottom off the screen.
        const QMargins rand = Fensterrahmen(this);
        const QRect rahmen = QRect(QPoint(0, 0), size().expandedTo(minimumSizeHint())).marginsAdded(rand);
        const QRect mitte = Rahmen_Einpassen(rahmen.translated(r.center() - rahmen.center()), r);
        move(mitte.topLeft());
    }
}

void MainWindow::saveSettings()
{
    protokoll("saveSettings");
    if (!ini_datei[0])
        return;
    einstellungen_sichern(ini_name(), {{kGeometrie, Settings_Geometry_Entry(saveGeometry())}});
}

void MainWindow::loadSettings_fonts_colors()
{
    protokoll("loadSettings_fonts_colors");
    QByteArray inhalt;
    if (!fonts_datei[0] || !einstellungen_lesen(fonts_name(), &inhalt)) {
        set_application_default_color();
        return;
    }
    // A setting that gives no usable font or colour takes its default; the user hears of all of
    // them in one message (the next save writes the defaults back). A missing entry takes its
    // default silently, the font as a colour: the other entries of the file still count.
    QStringList ersetzt;
    QFont f = standard_font();
    const QByteArray schrift = Settings_Raw_Value(inhalt, "Font");
    if ((!schrift.isNull() && !Settings_Font(schrift, &f)) || Settings_Entry_Lost(inhalt, "Font")) {
        f = standard_font();
        ersetzt << QStringLiteral("Schrift des Fensters");
    }
    setFont(f);
    // The file always holds the tables' font: one equal to the window font is the window font
    // the tables followed, and they go on following it.
    QFont ft = f;
    const QByteArray tabelle = Settings_Raw_Value(inhalt, "FontTable");
    if ((!tabelle.isNull() && !Settings_Font(tabelle, &ft)) || Settings_Entry_Lost(inhalt, "FontTable")) {
        ft = f;
        ersetzt << QStringLiteral("Schrift der Tabellen");
    }
    tabellenschrift_gewaehlt = ft != f;
    for (QTableView *t : {static_cast<QTableView *>(table_einwirkungen), static_cast<QTableView *>(table_feldlaengen), tv_auflager})
        tabellenschrift_setzen(t, ft);
    updateAllWidgets(f);
    // A colour missing from the file takes its default silently, one not readable as a colour
    // with the message.
    const char *namen[4] = {"Hintergrundfarbe des Fensters", "Hintergrundfarbe des Ergebnisfensters",
                            "Farbe der Buttonleiste", "Farbe der Tabellenköpfe"};
    QColor *members[4] = {&farbe_hintergrund, &farbe_ergebnis, &farbe_toolbar, &farbe_tabellenkopf};
    const int welche[4] = {HINTERGRUND, ERGEBNIS, TOOLBAR, TABELLENKOPF};
    for (int i = 0; i < 4; ++i) {
        const QByteArray roh = Settings_Raw_Value(inhalt, kFarbKeys[i]);
        QColor c = kStandard[welche[i]];
        if ((!roh.isNull() && !Settings_Colour(roh, &c)) || Settings_Entry_Lost(inhalt, kFarbKeys[i]))
            ersetzt << QString::fromUtf8(namen[i]);
        *members[i] = c;
        set_farbe(welche[i]);
    }
    if (!ersetzt.isEmpty())
        einstellungen_warnung(QFile::decodeName(fonts_name()), ersetzt);
}

void MainWindow::fenster_angepasst_melden(const QString &datei)
{
    const QString titel = QStringLiteral("Fenster angepasst");
    const QString text = QStringLiteral("Die Fenstergröße und -position in \"%1\" wurden auf einem Bildschirm anderer "
                                        "Größe gespeichert. Das Fenster wurde an diesen Bildschirm angepasst.")
                             .arg(datei);
    if (warnung) {
        warnung(titel, text);
        return;
    }
    QTimer::singleShot(0, this, [this, titel, text] { QMessageBox::information(this, titel, text); });
}

void MainWindow::einstellungen_warnung(const QString &datei, const QStringList &ersetzt)
{
    const QString titel = QStringLiteral("Einstellungen beschädigt");
    const QString text = QStringLiteral("Diese Einstellungen in \"%1\" sind unbrauchbar und wurden durch ihre "
                                        "Standardwerte ersetzt:\n\n%2")
                             .arg(datei, ersetzt.join(QStringLiteral("\n")));
    if (warnung)
        warnung(titel, text);
    else
        QMessageBox::warning(this, titel, text);
}

void MainWindow::saveSettings_fonts_colors()
{
    protokoll("saveSettings_fonts_colors");
    if (!fonts_datei[0])
        return;
    einstellungen_sichern(fonts_name(), {{"Font", Settings_Font_Entry(font())},
                                         {"FontTable", Settings_Font_Entry(table_einwirkungen->font())},
                                         {kFarbKeys[0], Settings_Colour_Entry(farbe_hintergrund)},
                                         {kFarbKeys[1], Settings_Colour_Entry(farbe_ergebnis)},
                                         {kFarbKeys[2], Settings_Colour_Entry(farbe_toolbar)},
                                         {kFarbKeys[3], Settings_Colour_Entry(farbe_tabellenkopf)}});
}

void MainWindow::drawSystem()
{
    protokoll("drawSystem");
    // Before the scene exists the form is not filled yet: nothing to commit or draw.
    if (!scene)
        return;
    maske2data();
    const Skizze_Lage lage = Skizze_Zeichnen(scene, projektdaten, graphics_view->font());
    // The scene's own rectangle is set anew for each drawing: after spans are deleted it kept the
    // longest floor's size, and the sketch sat small in a corner with scroll bars.
    graphics_view->zeichnung_zeigen(lage.zeichnung, lage.raender);
    graphics_view->viewport()->update();
    if (auflager_legende) {
        const QString legende = Auflager_Legende(projektdaten, auflager_typen);
        auflager_legende->setText(legende);
        auflager_legende->setVisible(!legende.isEmpty());
    }
}
