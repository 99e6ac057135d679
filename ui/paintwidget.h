#pragma once

#include <QColor>
#include <QFrame>
#include <QString>
#include <QVector>

struct DECK61_Werte;

// One row of the result table: the criterion, its condition and its mark.
struct Ergebnis_Zeile {
    QString kriterium;
    QString bedingung;
    QString marke;          // " ja", "ja" or "nein"
    bool erfuellt = false;
    QColor farbe_bedingung;  // pen of the condition text
    bool textblock = false;  // condition drawn as a text block in its cell
};

// What the result panel shows for the stored results: its rows and the verdict.
struct Ergebnis_Tabelle {
    bool leer = true;        // no calculation yet (f not above 0): nothing at all
    bool kopf = false;       // the header is drawn
    QVector<Ergebnis_Zeile> zeilen;
    int urteil = -1;         // -1 no verdict, 0 "Nachweis nicht erfüllt", 1 "Nachweis erfüllt"
};

// The rows and the verdict for the results d, under the verification method d.nachweis, with
// the detailed rows when ausfuehrlich is on. A comparison with a value that is no number fails.
Ergebnis_Tabelle Ergebnis_Tabelle_bilden(const DECK61_Werte &d, bool ausfuehrlich);

// The result panel: the criteria of the last calculation with their conditions and marks, and
// the verdict in a framed cell on a green or red background.
class PaintWidget : public QFrame {
    Q_OBJECT

public:
    explicit PaintWidget(QWidget *parent);

    // Puts the background of the present verdict on the panel when it is not there yet; no
    // verdict leaves the background as it is. Called after each calculation and after the
    // panel's colour was changed, never while painting.
    void urteil_hintergrund();

    static const char *const stil_erfuellt;
    static const char *const stil_nicht_erfuellt;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void set_farbe_erfuellt();
    void set_farbe_nicht_erfuellt();
};
