#pragma once

#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QString>
#include <functional>

class QLineEdit;
class QModelIndex;

// The one rule for every number a user types into the forms, the dialogs and the table cells:
// a point or a comma is the decimal separator (no group separators), the field always shows a
// point, and a typed number that the field cannot keep as it is (outside its range, more decimals
// than it stores, no number at all) is named to the user with the value the field took instead.
namespace Zahleneingabe {

// The number a typed text stands for: a comma counts as a point; the prefix and suffix and blanks
// at both ends are ignored. ok (when given) tells whether the text was a number; if not, 0.
double lesen(const QString &text, const QString &prefix, const QString &suffix, bool *ok = nullptr);

// A typed number shown as the field shows numbers: a point, the given decimals, no grouping.
QString zeigen(double wert, int decimals);

// Receives each note that a typed number was limited or rounded (the field and the text). Null
// shows a message box right after the edit; tests put a recorder here.
extern std::function<void(QWidget *feld, const QString &text)> meldung;

// The property that names a table cell's editor in its notes ("Feldlängen, Zeile 2, Länge [m]"),
// as a label names a field of a form; and that name for the cell at index of a table inside
// tabelle (the group box around it, the row, the column's header).
extern const char kFeldname[];
QString zellenname(const QWidget *tabelle, const QModelIndex &index);

// The text of the note for a field with the given range and decimals, when the typed text does
// not give the value the field took; empty when it does.
QString pruefen(const QString &getippt, const QString &prefix, const QString &suffix, double wert,
                double minimum, double maximum, int decimals);

}  // namespace Zahleneingabe

// Number field of the forms: accepts a point or a comma as decimal separator while typing, reads
// the text independently of the language settings and always shows a point.
class VEXASpinBox : public QDoubleSpinBox {
    Q_OBJECT

public:
    explicit VEXASpinBox(QWidget *parent = nullptr);
    ~VEXASpinBox() override;

    // Every text is acceptable here: the line edit's own pattern has already refused what cannot
    // be a number, and the range is applied when the text is interpreted.
    QValidator::State validate(QString &text, int &pos) const override;
    double valueFromText(const QString &text) const override;
    QString textFromValue(double value) const override;

    // After the typed text has been interpreted (Enter, leaving the field, a table cell's
    // commit): tells the user when the value differs from the typed number. Once per edit.
    void eingabe_pruefen();

    // The second decimal separator that typing accepts beside the point.
    QString alternative_separator;

    // A field whose value is not set yet shows no number (its value() then means nothing) until
    // the user types one or steps to one (arrows, wheel, keys); a value set by code does not end
    // this, setLeer(false) does.
    void setLeer(bool leer);
    bool istLeer() const { return leer; }
    // Whether the field may stay empty after an edit (a form's field). A table cell may not: an
    // emptied one takes the value the empty text gives (its minimum) and says so.
    void setLeerErlaubt(bool erlaubt) { leer_erlaubt = erlaubt; }

    // A step leaves the empty state: the field shows the value it stepped to.
    void stepBy(int steps) override;

protected:
    bool event(QEvent *e) override;

private:
    QString getippt;
    bool neu_getippt = false;
    bool leer = false;
    bool leer_erlaubt = true;
};

// Whole-number field with the same rule: "0,75" or "0.75" is read as 0.75 and rounded to 1, with
// a note, never taken as 75.
class VEXAIntSpinBox : public QSpinBox {
    Q_OBJECT

public:
    explicit VEXAIntSpinBox(QWidget *parent = nullptr);
    ~VEXAIntSpinBox() override;

    QValidator::State validate(QString &text, int &pos) const override;
    int valueFromText(const QString &text) const override;
    QString textFromValue(int value) const override;
    void eingabe_pruefen();

protected:
    bool event(QEvent *e) override;

private:
    QString getippt;
    bool neu_getippt = false;
};
