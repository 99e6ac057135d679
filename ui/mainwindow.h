#pragma once

#include <utility>
#include <vector>

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPair>
#include <QSet>
#include <QVector>
#include <QMainWindow>
#include <QModelIndex>
#include <QStringList>
#include <functional>

#include "ui_mainwindow.h"

class ExitDialog;
class GraphicsView;
class PaintWidget;
class QDialog;
class QGraphicsScene;
class QLabel;
class QScrollArea;
class QStandardItem;
class QStandardItemModel;
class WD_BSPH;
class WD_BSTH;
struct Formularwerte;

// The application's main window; the generated form's objects are its members. It loads the
// project at construction, keeps the form and the project data in step, runs the calculation of
// the floor library on the form's values and shows the verdict and a sketch of the floor.
class MainWindow : public QMainWindow, public Ui::MainWindow {
    Q_OBJECT

public:
    MainWindow();
    ~MainWindow() override;

    QStringList auflager_typen;
    ExitDialog *exit_dialog = nullptr;
    // The support, options and build-up dialogs: created once with the window, each a window of
    // its own; the actions and clicks that open them go through the hooks below.
    QDialog *auflager_dialog = nullptr;
    QDialog *options_dialog = nullptr;
    QDialog *matfrei_dialog = nullptr;
    QStandardItemModel *auflager_model = nullptr;
    QGraphicsScene *scene = nullptr;
    QColor farbe_hintergrund, farbe_ergebnis, farbe_tabellenkopf, farbe_toolbar;
    GraphicsView *graphics_view = nullptr;
    // The key to the sketch's support colours below it (hidden while no inner support shows).
    QLabel *auflager_legende = nullptr;
    // Below the sum of the loads: that it holds the screed's own weight (while a screed is on).
    QLabel *summe_estrich = nullptr;
    PaintWidget *paint_widget = nullptr;
    WD_BSPH *wd_bsph = nullptr;
    WD_BSTH *wd_bsth = nullptr;

    // How the window opens its dialogs: each is called by the action or click that opens its
    // dialog (the constructor sets them; empty, nothing happens). auflager_oeffnen gets the support record's index and,
    // from the supports table, whether the type is to be kept (the sketch passes false).
    std::function<void(int index, bool typ_aus_tabelle)> auflager_oeffnen;
    std::function<void()> matfrei_oeffnen;
    std::function<void()> optionen_oeffnen;

    // Warnings of the window (damaged project file, values the form had to change). Null shows a
    // message box; tests put a recorder here. Set before the window is built.
    static std::function<void(const QString &titel, const QString &text)> warnung;
    // The question of a save that finds the project file changed by another program since it was
    // read or saved (file, name of the copy the other version would get): INP_UEBERSCHREIBEN,
    // INP_ANDERE_BEHALTEN or INP_ABBRECHEN. Null asks with a message box; tests script it here.
    static std::function<int(const QString &datei, const QString &kopie)> konflikt_frage;

    // Form fields whose stored values the form could not show as they were (out of its range,
    // an unknown index): named once in a warning after the project is loaded.
    QStringList geaenderte_felder;

    // Test support: every slot that a signal can reach records its name here while set.
    static QStringList *slot_protokoll;

public slots:
    void set_application_color_background();
    void set_application_default_font();
    void set_application_default_color();
    void set_application_font();
    void set_application_color_ergwin();
    void set_application_color_tabheader();
    void set_application_color_buttonleiste();
    void set_tabellen_font();
    void saveSettings_fonts_colors();
    void drawSystem();

private slots:
    void loadSettings();
    void saveSettings();
    void loadSettings_fonts_colors();
    void maske2data();
    void data2maske();
    void fill_cb_Brettsperrholzguete();
    void fill_cb_Holzguete_balken();
    void fill_cb_Holzguete_bsth();
    void change_typ();
    void change_typ_platte();
    void change_cal_options();
    void change_EI_direkt();
    void newFeld(int insertRow, double l);
    void newFeld(int insertRow);
    // A span's row with its length and delete button, the table not measured again: the row
    // taken (at insertRow, or appended where that lies outside the table).
    int feldzeile_einsetzen(int insertRow, double l);
    void newFeld1();
    void delFeld(int row, int column);
    void newEinwirkung(int insertRow, QString name, double g);
    void newEinwirkung(int insertRow, QString name);
    void newEinwirkung(int insertRow);
    void newEinwirkung1();
    void delEinwirkung(int row, int column);
    void setComboBoxEstrichEditable(int index);
    void comboBoxEditTextChanged(QString text);
    void set_deckenhoehe_bsph(int index);
    void set_balken_masse_steico(int index);
    void cal_g_Estrich();
    void cal_a_Bild_72(int value);
    void adjust_slider_Bild_72(double value);
    void cal_frequenz_naeherung(double *freqenz = nullptr, double *w1kN = nullptr);
    void cal_beschl_naeherung();
    void cal_frequenz_fourier(double *freqenz = nullptr, double *w1kN = nullptr);
    void cal_frequenz();
    void cal_besondere_Untersuchungen(double freq);
    void cal_summe_g();
    void click_auflager_tabelle(QModelIndex index);
    void update_auflager(QStandardItem *item);
    void newAuflager(int i, int typ);
    // Shows each support line's values in the "Parameter" cell of the supports table.
    void auflager_parameter_zeigen();
    void updateAllWidgets(QFont font);
    void show_helpview();
    // "Daten sichern": writes the project file and says so when it could not.
    void daten_sichern();
    // Open the build-up and settings dialogs through their hooks (see auflager_oeffnen).
    void show_matfrei();
    void show_options();

public:
    // The slots that tests drive directly.
    friend class MainWindowTestAccess;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // Closing the window by its frame asks as "Ende" does; the window stays until the answer.
    void closeEvent(QCloseEvent *event) override;

private:
    void protokoll(const char *slot);
    // A calculation that was refused or ran out of memory: the result panel shows no result but
    // the reason, and the reason is said.
    void berechnung_abgewiesen(const QString &grund);
    // "Ende": the question whether to save comes only when the project file does not hold the
    // form's state (changed since the last save, or never saved); otherwise the program ends.
    void ende_fragen();
    // What "Ende" runs: the form into the data, the window geometry, then the question.
    void ende();
    // The form in a scroll area, and the window's size: the form's smallest whole size, bounded
    // by the screen (at the start and after a font change; never while the user edits).
    void rollbar_machen();
    // nur_wachsen: the window grows by what the form needs beyond its room, and never shrinks
    // below the size the user gave it (a group that appears).
    void fenster_einpassen(bool nur_wachsen = false);
    // The form asks for more room than its view has (a floor kind, a span, a page chosen): the
    // window grows as the first fit would have it, as far as the screen allows, once per need.
    void form_nachpassen();
    // The results' panel in the room its window has on the screen: where the window would
    // otherwise need more height than the screen offers (a fixed-pitch font taller than the one
    // the panel was planned in), its font goes down by half points; where there is room again,
    // it goes back up to its own size.
    void ergebnisse_einpassen();
    QScrollArea *rollbereich() const;
    // getrennt: the screed's and the given stiffnesses' groups on a page of their own after the
    // others (a screen too low for the whole "Nachweis" page); else in their place on it.
    void nachweisseite_aufteilen(bool getrennt);
    // The results beside the form, below the system sketch (daneben), or below the form.
    void ergebnisse_daneben(bool daneben);
    // The window's size for its form and its results as they are laid out now, the results
    // beside the form as wide as their conditions want; schmalste_breite (where given) takes the
    // window's width with the column beside the form at its narrowest.
    QSize fenster_bedarf(int *schmalste_breite);
    // The form laid out for a window at most hoehe pixels high (its groups on their pages, the
    // rows its tables show), and the window's size as fenster_bedarf gives it then.
    QSize form_einrichten(int hoehe, int *schmalste_breite);
    // The column beside the form: the system sketch above the results.
    QWidget *seitenspalte() const;
    bool projekt_gesichert() const;
    // Names the settings of datei that were replaced by their defaults, in one message.
    void einstellungen_warnung(const QString &datei, const QStringList &ersetzt);
    // Says that the window geometry of datei, saved on a screen of another size, was fitted to
    // this screen (an information, not a warning).
    void fenster_angepasst_melden(const QString &datei);
    // The content of a settings file; false when it is missing or cannot be read (told once).
    bool einstellungen_lesen(const QByteArray &datei, QByteArray *inhalt);
    // Writes entries into a settings file; a failure is told once per file.
    void einstellungen_sichern(const QByteArray &datei, const QVector<QPair<QByteArray, QByteArray>> &eintraege);
    void einstellungen_melden(const QString &datei, const QString &titel, const QString &text);
    // Settings files whose trouble the user has heard of in this window.
    QSet<QString> einstellungen_gemeldet;
    // Lets every dialog grow to what its widgets need in their current font.
    void dialoge_an_schrift_anpassen();
    Formularwerte formularwerte() const;
    void formularwerte_zurueck(const Formularwerte &form);
    void set_farbe(int welche);
    void tabellenhoehe_feldlaengen(int zeile);
    void tabellenhoehe_einwirkungen(int zeile);
    void tabellenhoehe_auflager();
    // Each table shows its standard number of rows again.
    void tabellenzeilen_voll();
    // The highest page of the form (the one that sets its height) gives up one row of the table
    // on it that shows the most rows, down to two rows a table; false where none can.
    bool tabellenzeile_abgeben();
    // After a change of the window or table font: row heights, table heights and the sketch.
    void schrift_nachziehen();
    // The load table is at least as wide as its name column needs for the longest name (up to
    // 40 characters) beside the other columns: the column stretches with the table, and a
    // window shrunk to a small font narrowed it and cut the names. nur_wachsen (rows added,
    // removed or renamed): the table never gets narrower, so the window keeps its size.
    void lastnamen_platz(bool nur_wachsen = false);
    // Inserts a span at row (appends when row is negative or past the end) together with the
    // support record of its new boundary, so that every support keeps its line.
    void feld_einfuegen(int row, double l);

    // A stored value that a field the project does not use could not show (shown, stored):
    // written back unchanged as long as the field stays unused and unedited, so that opening
    // and saving never alters it behind the user's back.
    QHash<const QAbstractSpinBox *, QPair<double, double>> verborgene_werte;
    // Takes a number or choice still being edited in a cell of the window's tables into the table.
    void offene_zellen_uebernehmen();
    // Ends an edit still open in a number field of the form as leaving the field would (the tool
    // bar's buttons take no focus): an emptied field or one holding no number shows the value it
    // keeps again and says so, before the calculation, a save or the end reads the form.
    void offene_felder_abschliessen();
    double feldwert(const QDoubleSpinBox *sb, bool genutzt) const;
    double feldwert(const QSpinBox *sb, bool genutzt) const;

    bool erste_fuellung_balken = true;
    bool eingepasst = false;
    bool nachpassen_geplant = false;
    bool ergebnisse_geplant = false;
    bool ergebnisse_passen_ein = false;
    // The form's needs and the window's sizes the window was fitted from and to: a need the window
    // has already grown for (up to the screen) asks nothing more, and a state already acted on is
    // not acted on again, so that a panel whose height follows its width (results below the form
    // or beside it) cannot keep the window refitting itself.
    std::vector<std::pair<QSize, QSize>> nachgepasst;
    // The page that takes the screed's and the given stiffnesses' groups on a low screen.
    QWidget *seite_estrich = nullptr;
    // Rows the span, load and support tables show fewer than their standard number, where the
    // screen is too low for the page that holds them.
    int felder_zeilen_weniger = 0;
    int lasten_zeilen_weniger = 0;
    int auflager_zeilen_weniger = 0;
    // The user chose the font of the window's tables ("Tabellenfont", or a saved table font
    // other than the window font): they keep it whatever the window font. Until then they
    // follow the window font.
    bool tabellenschrift_gewaehlt = false;
};

class QComboBox;
// The beams' grade list carries each grade's number in its material table as the item's data: an
// I-joist series is listed by its dimensions, not in its catalogue's order. The grade number of
// the chosen item (-1 without one), and the row that shows a grade number (-1 where none does).
int Holzguete_Aus_Liste(const QComboBox *liste);
int Holzguete_Zeile(const QComboBox *liste, int guete);

extern MainWindow *hauptfenster;
