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
// than it stores) is named to the user with the value the field took instead. A text that is no
// number ("x", "nan", "e") or an emptied field changes nothing: the field keeps the value it had
// and says so, so that no calculation and no save ever takes a value nobody typed.
namespace Zahleneingabe {

// What a typed text is: a number (also one beyond what a double holds, "1e400", which stands
// for the largest double of its sign and so lies outside every range), nothing, or no number.
enum class Art { Zahl, Leer, KeineZahl };
struct Deutung {
    Art art = Art::KeineZahl;
    double wert = 0.0;  // the number (0 unless art is Zahl); never -0, never NaN or infinite
};
// A comma counts as a point; the prefix and suffix and blanks at both ends are ignored. Only
// digits with one separator and a power of ten are numbers: "nan" and "inf" are not.
Deutung deuten(const QString &text, const QString &prefix, const QString &suffix);

// The number a typed text stands for (see deuten); ok (when given) tells whether the text was a
// number; if not, 0.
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
// not give the value the field took; empty when it does. A text that is no number names the
// value the field kept (wert).
QString pruefen(const QString &getippt, const QString &prefix, const QString &suffix, double wert,
                double minimum, double maximum, int decimals);

// Ends every edit still open in a number field under wurzel (a text typed but not yet confirmed
// with Enter or by leaving the field), as leaving the field would: before a form's values are
// read. True when one of them gave a note.
bool offene_eingaben_abschliessen(QWidget *wurzel);

}  // namespace Zahleneingabe

// What a field keeps of an edit: the value (and for a form's number field whether it was empty)
// before the user began typing, and the text typed last. An edit ends when the text is
// interpreted (Enter, leaving the field, a table's commit, a calculation or a save).
struct Eingabestand {
    QString getippt;
    bool neu_getippt = false;
    double vorher = 0.0;
    bool vorher_leer = false;
    // The last end of an edit gave a note (so that Enter does not also close the dialog).
    bool gemeldet = false;
    // The text of the key being pressed, and the keys of this edit that the field's pattern
    // refused ("x", "nan"): where nothing else was typed, the end of the edit says that the
    // field kept its value.
    QString taste;
    QString verworfen;
};

// Number field of the forms: accepts a point or a comma as decimal separator while typing, reads
// the text independently of the language settings and always shows a point.
class VEXASpinBox : public QDoubleSpinBox {
    Q_OBJECT

public:
    explicit VEXASpinBox(QWidget *parent = nullptr);
    ~VEXASpinBox() override;

    // A number is acceptable; an empty text or one that is no number is intermediate, so that
    // the field keeps its value while such a text stands in it and returns to it when the text
    // is interpreted. The line edit's own pattern has already refused most keys that cannot
    // belong to a number, and the range is applied when the text is interpreted.
    QValidator::State validate(QString &text, int &pos) const override;
    // Leaves the text as it is: a text that is no number never becomes one by dropping signs.
    void fixup(QString &text) const override;
    double valueFromText(const QString &text) const override;
    QString textFromValue(double value) const override;

    // After the typed text has been interpreted (Enter, leaving the field, a table cell's
    // commit): tells the user when the value differs from the typed number, or that the field
    // kept its value. Once per edit.
    void eingabe_pruefen();
    // Interprets a text still being typed and checks it, as leaving the field does; nothing
    // when no edit is open. Called before the form's values are read. True when it gave a note.
    bool eingabe_abschliessen();

    // The second decimal separator that typing accepts beside the point.
    QString alternative_separator;

    // A field whose value is not set yet shows no number (its value() then means nothing) until
    // the user types one or steps to one (arrows, wheel, keys); a value set by code does not end
    // this, setLeer(false) does. Emptying a field that holds a value does not make it empty: it
    // keeps its value and says so.
    void setLeer(bool leer);
    bool istLeer() const { return leer; }

    // A step leaves the empty state: the field shows the value it stepped to.
    void stepBy(int steps) override;

protected:
    bool event(QEvent *e) override;
    // Enter that ends an edit with a note stays in the field: the dialog around it is not
    // accepted before the user has seen which value the field holds.
    void keyPressEvent(QKeyEvent *e) override;
    // Keys sent to the line edit itself are noted as well.
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void bearbeitet(const QString &text, bool vom_benutzer);
    Eingabestand stand;
    bool leer = false;
};

// Whole-number field with the same rule: "0,75" or "0.75" is read as 0.75 and rounded to 1, with
// a note, never taken as 75.
class VEXAIntSpinBox : public QSpinBox {
    Q_OBJECT

public:
    explicit VEXAIntSpinBox(QWidget *parent = nullptr);
    ~VEXAIntSpinBox() override;

    QValidator::State validate(QString &text, int &pos) const override;
    void fixup(QString &text) const override;
    int valueFromText(const QString &text) const override;
    QString textFromValue(int value) const override;
    void eingabe_pruefen();
    bool eingabe_abschliessen();
    // A step ends an edit: the field holds the value it stepped to.
    void stepBy(int steps) override;

protected:
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void bearbeitet(const QString &text, bool vom_benutzer);
    Eingabestand stand;
};
