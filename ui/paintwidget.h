#pragma once

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QRect>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>

struct DECK61_Werte;

// One row of the result table: the criterion, its condition and its mark.
struct Ergebnis_Zeile {
    QString kriterium;
    QString bedingung;
    QString marke;          // " ja", "ja" or "nein"
    bool erfuellt = false;
    QColor farbe_bedingung;  // pen of the condition text
    bool zaehlt = true;      // the row decides the verdict
};

// What the result panel shows for the stored results: its rows and the verdict.
struct Ergebnis_Tabelle {
    bool leer = true;        // no calculation yet (f not above 0): nothing at all
    bool kopf = false;       // the header is drawn
    QVector<Ergebnis_Zeile> zeilen;
    int urteil = -1;         // -1 no verdict, 0 "Nachweis nicht erfüllt", 1 "Nachweis erfüllt"
    QString hinweis;         // below the verdict: on a plate the edges it is held on; which criterion
                             // stood in below f_grenz, or that the frequency criterion is met only by
                             // held long edges; why w is not determined; or empty
};

// The rows and the verdict for the results d, under the verification method d.nachweis, with
// the detailed rows when ausfuehrlich is on: the rows and verdict of the shared verdict of the
// report (floor/nachweis_urteil.h), in the panel's characters. A value that is no finite number
// is shown as "-" and fails its criterion.
Ergebnis_Tabelle Ergebnis_Tabelle_bilden(const DECK61_Werte &d, bool ausfuehrlich);

// Where one row of the table stands in the panel: its three cells and the condition's text as
// drawn, broken before "⇒" (and at blanks) where it is wider than its column, so that it never
// runs into the mark. Where the panel is too narrow for a condition beside its label, the
// conditions stand below their labels, as wide as the panel.
struct Panel_Zeilenlage {
    QRect kriterium, bedingung, marke;
    QString bedingung_text;
};

// The rows of table t in a panel W wide, drawn in the normal font schrift from y0 on: each row
// rh high, or higher by the lines its condition takes beyond the first.
QVector<Panel_Zeilenlage> Panel_Zeilen_anordnen(const Ergebnis_Tabelle &t, int W, const QFont &schrift, int y0,
                                                int rh);

// The width of a panel whose conditions stand beside their labels, each on one line as a rule
// (narrower panels put them below their labels).
int Panel_Breite_Nebeneinander();

// What the panel shows when the inputs changed after its results were calculated.
QString Panel_Veraltet();

// The result panel: the criteria of the last calculation with their conditions and marks, and
// the verdict in a framed cell on a green or red background.
class PaintWidget : public QFrame {
    Q_OBJECT

public:
    explicit PaintWidget(QWidget *parent);
    ~PaintWidget() override;

    // Takes over the results now in projektdaten as those of the last calculation, with that
    // calculation's limits and method, and shows their verdict. Called after each calculation.
    void ergebnis_uebernehmen();
    // No results: the panel shows why nothing was verified (an input refused before the
    // calculation, a floor without load) on its own background.
    void keine_ergebnisse(const QString &grund);
    // An input that the results depend on changed: the panel drops its rows (or the reason of a
    // refusal) and asks for a new calculation; its own background returns. Nothing happens while
    // it shows nothing.
    void eingaben_geaendert();
    bool ist_veraltet() const { return veraltet; }
    const QString &grund() const { return hinweis; }
    // The results the panel shows (null when it shows none).
    const DECK61_Werte *ergebnis() const { return veraltet ? nullptr : stand.get(); }

    // Puts the background of the held verdict on the panel when it is not there yet; no
    // verdict leaves the background as it is. Called after each calculation and after the
    // panel's colour was changed, never while painting.
    void urteil_hintergrund();

    // The font the panel draws its rows in (bold: its header and verdict): its own size, or
    // smaller where the window gave it less room (schrift_kleiner).
    QFont schrift(bool fett) const;
    // One half point smaller, down to the least size the panel is still read at, or one larger
    // up to its own size; false where the font already has that size.
    bool schrift_kleiner();
    bool schrift_groesser();

    // Called whenever the panel's minimum height changed (its rows, a remark, its width).
    std::function<void()> hoehe_geaendert;

    static const char *const stil_erfuellt;
    static const char *const stil_nicht_erfuellt;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void set_farbe_erfuellt();
    void set_farbe_nicht_erfuellt();
    void eigener_hintergrund();
    // Grows the panel's minimum height so that a remark below the verdict fits, and gives the
    // growth back when there is none.
    void hoehe_anpassen();
    bool schrift_setzen(int halbpunkte_neu);

    std::unique_ptr<DECK61_Werte> stand;  // results of the last calculation
    bool veraltet = false;
    QString hinweis;
    QString eigener_stil;  // the panel's background while it shows no verdict
    int basis_hoehe = -1;  // the minimum height the window gave the panel
    int halbpunkte = 20;   // the size of the panel's font, in half points
};
