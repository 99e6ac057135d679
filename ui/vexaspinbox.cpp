#include "ui/vexaspinbox.h"

#include <QApplication>
#include <QAbstractItemModel>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QRegExp>
#include <QRegExpValidator>
#include <QRegularExpression>
#include <QKeyEvent>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolTip>

#include <cmath>
#include <cstdio>
#include <limits>

namespace Zahleneingabe {

std::function<void(QWidget *, const QString &)> meldung;

const char kFeldname[] = "deck61_feldname";

QString zellenname(const QWidget *tabelle, const QModelIndex &index)
{
    QStringList teile;
    for (const QWidget *w = tabelle; w; w = w->parentWidget())
        if (const auto *gruppe = qobject_cast<const QGroupBox *>(w)) {
            if (!gruppe->title().trimmed().isEmpty())
                teile << gruppe->title().remove(QLatin1Char('&')).trimmed();
            break;
        }
    teile << QStringLiteral("Zeile %1").arg(index.row() + 1);
    const QString spalte = index.model() ? index.model()->headerData(index.column(), Qt::Horizontal).toString().trimmed()
                                         : QString();
    if (!spalte.isEmpty())
        teile << spalte;
    return teile.join(QStringLiteral(", "));
}

Deutung deuten(const QString &text, const QString &prefix, const QString &suffix)
{
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (!suffix.isEmpty())
        t.remove(suffix, Qt::CaseSensitive);
    if (!prefix.isEmpty() && t.startsWith(prefix))
        t.remove(0, prefix.size());
    t = t.trimmed();
    Deutung d;
    if (t.isEmpty()) {
        d.art = Art::Leer;
        return d;
    }
    // Digits with at most one point and a power of ten; "nan", "inf" and signs alone are no
    // numbers, although the C locale would read the first two.
    static const QRegularExpression zahl(QStringLiteral("^[-+]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][-+]?[0-9]+)?$"));
    if (!zahl.match(t).hasMatch())
        return d;
    bool gelesen = false;
    double v = QLocale::c().toDouble(t, &gelesen);
    if (!gelesen) {
        // A number of this form that a double cannot hold: beyond its largest value (read as
        // infinite) it stands for the largest, out of every range; below its smallest it is 0.
        v = std::isinf(v) ? std::copysign(std::numeric_limits<double>::max(), v) : 0.0;
    }
    if (!std::isfinite(v))
        return d;
    d.art = Art::Zahl;
    d.wert = v + 0.0;  // -0 is 0
    return d;
}

double lesen(const QString &text, const QString &prefix, const QString &suffix, bool *ok)
{
    const Deutung d = deuten(text, prefix, suffix);
    if (ok)
        *ok = d.art == Art::Zahl;
    return d.wert;
}

QString zeigen(double wert, int decimals) { return QLocale::c().toString(wert, 'f', decimals < 0 ? 0 : decimals); }

QString pruefen(const QString &text, const QString &prefix, const QString &suffix, double wert, double minimum,
                double maximum, int decimals)
{
    bool zahl = false;
    const double r = lesen(text, prefix, suffix, &zahl);
    if (!zahl)
        return QStringLiteral("Die Eingabe \u201E%1\u201C ist keine Zahl.\nDas Feld behält seinen Wert %2.")
            .arg(text.trimmed(), zeigen(wert, decimals));
    const double toleranz = 1e-9 * std::max(1.0, std::fabs(r));
    if (std::fabs(r - wert) <= toleranz)
        return QString();
    if (r < minimum - toleranz || r > maximum + toleranz)
        return QStringLiteral("Der eingegebene Wert %1 liegt außerhalb des Eingabebereichs %2 bis %3.\n"
                              "Der Wert wurde auf %4 begrenzt.")
            .arg(text.trimmed(), zeigen(minimum, decimals), zeigen(maximum, decimals), zeigen(wert, decimals));
    return QStringLiteral("Der eingegebene Wert %1 hat mehr Nachkommastellen, als das Feld speichert.\n"
                          "Der Wert wurde auf %2 gerundet.")
        .arg(text.trimmed(), zeigen(wert, decimals));
}

namespace {

// Optional minus, digits, at most one separator (point or comma), at most nine digits after it,
// and a power of ten ("1e9", "2,5E-3"): a typed "e" is read as the exponent it is, never dropped
// so that "1e9" became 19. The pattern uses the classic QRegExp syntax, where {,9} means zero to
// nine repetitions.
QValidator *muster(QObject *parent, const QString &alternative, const QString &suffix)
{
    QString pattern = QStringLiteral("-?[0-9]*[.");
    if (alternative != QLatin1String("."))
        pattern += alternative;
    pattern += QStringLiteral("]?[0-9]{,9}([eE][-+]?[0-9]{,3})?");
    pattern += suffix;
    return new QRegExpValidator(QRegExp(pattern, Qt::CaseSensitive, QRegExp::RegExp), parent);
}

// The caption of the field: the name a table cell's editor was given, else the label that names
// the field as its buddy.
QString feldname(QWidget *feld)
{
    if (!feld || !feld->window())
        return QString();
    const QString zelle = feld->property(Zahleneingabe::kFeldname).toString();
    if (!zelle.isEmpty())
        return zelle;
    for (QLabel *l : feld->window()->findChildren<QLabel *>())
        if (l->buddy() == feld)
            return QTextDocumentFragment::fromHtml(l->text()).toPlainText().remove(QLatin1Char('&')).trimmed();
    return QString();
}

void melden(QWidget *feld, const QString &text)
{
    if (text.isEmpty())
        return;
    const QString name = feldname(feld);
    const QString voll = name.isEmpty() ? text : QStringLiteral("%1:\n%2").arg(name, text);
    if (meldung) {
        meldung(feld, voll);
        return;
    }
    const bool gui = qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr &&
                     QGuiApplication::platformName() != QLatin1String("offscreen") &&
                     QGuiApplication::platformName() != QLatin1String("minimal");
    if (!gui) {
        std::fprintf(stderr, "Eingabe angepasst: %s\n", voll.toLocal8Bit().constData());
        return;
    }
    // After the edit has ended: the field's focus change and a table's commit finish first.
    QPointer<QWidget> f(feld);
    QTimer::singleShot(0, qApp, [f, voll] {
        QMessageBox::warning(f ? f->window() : nullptr, QStringLiteral("Eingabe angepasst"), voll);
    });
}

// The hover text of a field names its range, below the field's own hint.
bool bereich_zeigen(QAbstractSpinBox *sb, QEvent *e, double minimum, double maximum, int decimals)
{
    if (e->type() != QEvent::ToolTip)
        return false;
    auto *he = static_cast<QHelpEvent *>(e);
    QString text = sb->toolTip();
    if (!text.isEmpty())
        text += QLatin1Char('\n');
    text += QStringLiteral("Eingabebereich: %1 bis %2").arg(zeigen(minimum, decimals), zeigen(maximum, decimals));
    QToolTip::showText(he->globalPos(), text, sb);
    return true;
}

// The note for an edit whose text gave no number: the field kept what it held before (gezeigt,
// empty where it held no value yet).
QString behalten(const Deutung &d, const QString &getippt, const QString &gezeigt)
{
    if (d.art == Art::Leer)
        return QStringLiteral("Das Feld wurde geleert.\nEs behält seinen Wert %1.").arg(gezeigt);
    if (gezeigt.isEmpty())
        return QStringLiteral("Die Eingabe \u201E%1\u201C ist keine Zahl.\nDas Feld bleibt leer.").arg(getippt.trimmed());
    return QStringLiteral("Die Eingabe \u201E%1\u201C ist keine Zahl.\nDas Feld behält seinen Wert %2.")
        .arg(getippt.trimmed(), gezeigt);
}

// A typed zero with a minus sign ("-0", "-0,0") in a field whose range does not hold 0.
bool minus_null_ausserhalb(const QString &getippt, const QString &prefix, const QString &suffix, double minimum,
                           double maximum)
{
    const Deutung d = deuten(getippt, prefix, suffix);
    if (d.art != Art::Zahl || d.wert != 0.0 || (minimum <= 0.0 && maximum >= 0.0))
        return false;
    QString t = getippt;
    if (!prefix.isEmpty() && t.startsWith(prefix))
        t.remove(0, prefix.size());
    return t.trimmed().startsWith(QLatin1Char('-'));
}

// The note for such a zero: the field kept what it shows (gezeigt, empty where it holds no value
// yet).
QString minus_null_behalten(const QString &getippt, double minimum, double maximum, int decimals, const QString &gezeigt)
{
    const QString bereich = QStringLiteral("Die Eingabe \u201E%1\u201C liegt außerhalb des Eingabebereichs %2 bis %3.\n")
                                .arg(getippt.trimmed(), zeigen(minimum, decimals), zeigen(maximum, decimals));
    if (gezeigt.isEmpty())
        return bereich + QStringLiteral("Das Feld bleibt leer.");
    return bereich + QStringLiteral("Das Feld behält seinen Wert %1.").arg(gezeigt);
}

bool ist_enter(const QKeyEvent *e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

// Follows the keys of an edit: the text of the key being pressed, kept where the field's pattern
// refuses it (a blank or a key without text is no entry).
void taste_verfolgen(QLineEdit *zeile, Eingabestand *stand)
{
    QObject::connect(zeile, &QLineEdit::inputRejected, zeile, [stand] {
        if (!stand->taste.trimmed().isEmpty())
            stand->verworfen += stand->taste;
    });
}

// The note for an edit in which only refused keys were typed: the field kept what it shows.
QString nur_verworfen(const Eingabestand &stand, const QString &gezeigt)
{
    return behalten(Deutung(), stand.verworfen, gezeigt);
}

}  // namespace
}  // namespace Zahleneingabe

using namespace Zahleneingabe;

bool Zahleneingabe::offene_eingaben_abschliessen(QWidget *wurzel)
{
    bool gemeldet = false;
    if (!wurzel)
        return false;
    for (VEXASpinBox *sb : wurzel->findChildren<VEXASpinBox *>())
        gemeldet = sb->eingabe_abschliessen() || gemeldet;
    for (VEXAIntSpinBox *sb : wurzel->findChildren<VEXAIntSpinBox *>())
        gemeldet = sb->eingabe_abschliessen() || gemeldet;
    return gemeldet;
}

VEXASpinBox::VEXASpinBox(QWidget *parent) : QDoubleSpinBox(parent)
{
    alternative_separator = QStringLiteral(",");
    lineEdit()->setValidator(muster(this, alternative_separator, suffix()));
    setAlignment(Qt::AlignRight);
    // A user's key reports its text before the field reads it (textEdited comes first); a text
    // set from outside the field counts as typed as well.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString &t) { bearbeitet(t, true); });
    connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString &t) { bearbeitet(t, false); });
    lineEdit()->installEventFilter(this);
    taste_verfolgen(lineEdit(), &stand);
    connect(this, &QAbstractSpinBox::editingFinished, this, &VEXASpinBox::eingabe_pruefen);
}

VEXASpinBox::~VEXASpinBox() = default;

void VEXASpinBox::bearbeitet(const QString &text, bool vom_benutzer)
{
    // The field's own display of its value is no typing.
    if (!vom_benutzer && text == prefix() + textFromValue(value()) + suffix())
        return;
    if (!stand.neu_getippt) {
        stand.vorher = value();
        stand.vorher_leer = leer;
    }
    stand.getippt = text;
    stand.neu_getippt = true;
    // A number ends the empty state; an emptied text or one that is no number leaves the field
    // as it was before the edit.
    leer = deuten(text, prefix(), suffix()).art == Art::Zahl ? false : stand.vorher_leer;
}

void VEXASpinBox::setLeer(bool l)
{
    leer = l;
    setValue(value());  // shows the text again, or none
}

void VEXASpinBox::stepBy(int steps)
{
    // A step from a text that is no number starts from the value the field had.
    if (stand.neu_getippt && deuten(lineEdit()->text(), prefix(), suffix()).art != Art::Zahl) {
        leer = false;
        setValue(stand.vorher);
    }
    leer = false;
    QDoubleSpinBox::stepBy(steps);
    setValue(value());  // shows the text also where the step left the value (at a bound)
    stand.neu_getippt = false;
    stand.verworfen.clear();
}

QValidator::State VEXASpinBox::validate(QString &text, int &) const
{
    return deuten(text, prefix(), suffix()).art == Art::Zahl ? QValidator::Acceptable : QValidator::Intermediate;
}

void VEXASpinBox::fixup(QString &) const {}

double VEXASpinBox::valueFromText(const QString &text) const
{
    const Deutung d = deuten(text, prefix(), suffix());
    if (d.art != Art::Zahl)
        return value();
    return std::min(maximum(), std::max(minimum(), d.wert));
}

QString VEXASpinBox::textFromValue(double value) const
{
    if (leer)
        return QString();
    QString t = QDoubleSpinBox::textFromValue(value + 0.0);  // never "-0.000"
    // The base text is in the field's own locale (grouping already left out): its separator,
    // and the default locale's, become the point.
    t.replace(locale().decimalPoint(), QLatin1Char('.'));
    t.replace(QLocale().decimalPoint(), QLatin1Char('.'));
    return t;
}

void VEXASpinBox::eingabe_pruefen()
{
    if (!stand.neu_getippt) {
        // Only keys the pattern refused: nothing changed, and the user hears why.
        if (!stand.verworfen.isEmpty()) {
            const QString note = nur_verworfen(stand, leer ? QString() : zeigen(value(), decimals()));
            stand.verworfen.clear();
            stand.gemeldet = true;
            melden(this, note);
        }
        return;
    }
    stand.neu_getippt = false;
    stand.verworfen.clear();
    stand.gemeldet = false;
    const Deutung d = deuten(stand.getippt, prefix(), suffix());
    QString note;
    if (minus_null_ausserhalb(stand.getippt, prefix(), suffix(), minimum(), maximum())) {
        // "-0" where 0 lies outside the range: a sign and a zero name no value the field can
        // take, and its limit is no value the user typed. The field holds what it held.
        leer = stand.vorher_leer;
        setValue(stand.vorher);
        note = minus_null_behalten(stand.getippt, minimum(), maximum(), decimals(),
                                   leer ? QString() : zeigen(value(), decimals()));
    } else if (d.art != Art::Zahl) {
        // Emptied or no number: the field holds what it held before the edit, a value or none.
        leer = stand.vorher_leer;
        setValue(stand.vorher);
        if (leer && d.art == Art::Leer)
            return;  // emptied again: still no value, and nothing was changed
        note = behalten(d, stand.getippt, leer ? QString() : zeigen(value(), decimals()));
    } else {
        leer = false;
        // The typed number is taken with the decimals the field shows, as setValue takes a
        // number: the value is always the one on screen.
        const double gezeigt = QString::number(value(), 'f', decimals()).toDouble() + 0.0;
        if (gezeigt != value())
            setValue(gezeigt);
        note = pruefen(stand.getippt, prefix(), suffix(), value(), minimum(), maximum(), decimals());
    }
    stand.gemeldet = !note.isEmpty();
    melden(this, note);
}

bool VEXASpinBox::eingabe_abschliessen()
{
    if (!stand.neu_getippt && stand.verworfen.isEmpty())
        return false;
    if (stand.neu_getippt)
        interpretText();
    eingabe_pruefen();
    return stand.gemeldet;
}

void VEXASpinBox::keyPressEvent(QKeyEvent *e)
{
    stand.gemeldet = false;
    stand.taste = e->text();
    QDoubleSpinBox::keyPressEvent(e);
    if (ist_enter(e) && stand.gemeldet)
        e->accept();
}

bool VEXASpinBox::eventFilter(QObject *o, QEvent *e)
{
    if (o == lineEdit() && e->type() == QEvent::KeyPress)
        stand.taste = static_cast<QKeyEvent *>(e)->text();
    return QDoubleSpinBox::eventFilter(o, e);
}

bool VEXASpinBox::event(QEvent *e)
{
    if (bereich_zeigen(this, e, minimum(), maximum(), decimals()))
        return true;
    return QDoubleSpinBox::event(e);
}

VEXAIntSpinBox::VEXAIntSpinBox(QWidget *parent) : QSpinBox(parent)
{
    lineEdit()->setValidator(muster(this, QStringLiteral(","), suffix()));
    setAlignment(Qt::AlignRight);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString &t) { bearbeitet(t, true); });
    connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString &t) { bearbeitet(t, false); });
    lineEdit()->installEventFilter(this);
    taste_verfolgen(lineEdit(), &stand);
    connect(this, &QAbstractSpinBox::editingFinished, this, &VEXAIntSpinBox::eingabe_pruefen);
}

VEXAIntSpinBox::~VEXAIntSpinBox() = default;

void VEXAIntSpinBox::bearbeitet(const QString &text, bool vom_benutzer)
{
    if (!vom_benutzer && text == prefix() + textFromValue(value()) + suffix())
        return;
    if (!stand.neu_getippt)
        stand.vorher = value();
    stand.getippt = text;
    stand.neu_getippt = true;
}

QValidator::State VEXAIntSpinBox::validate(QString &text, int &) const
{
    return deuten(text, prefix(), suffix()).art == Art::Zahl ? QValidator::Acceptable : QValidator::Intermediate;
}

void VEXAIntSpinBox::fixup(QString &) const {}

int VEXAIntSpinBox::valueFromText(const QString &text) const
{
    const Deutung d = deuten(text, prefix(), suffix());
    if (d.art != Art::Zahl)
        return value();
    const double v = std::round(d.wert);
    if (v >= maximum())
        return maximum();
    if (v <= minimum())
        return minimum();
    return static_cast<int>(v);
}

QString VEXAIntSpinBox::textFromValue(int value) const { return QString::number(value); }

void VEXAIntSpinBox::stepBy(int steps)
{
    if (stand.neu_getippt && deuten(lineEdit()->text(), prefix(), suffix()).art != Art::Zahl)
        setValue(static_cast<int>(stand.vorher));
    QSpinBox::stepBy(steps);
    stand.neu_getippt = false;
    stand.verworfen.clear();
}

void VEXAIntSpinBox::eingabe_pruefen()
{
    if (!stand.neu_getippt) {
        if (!stand.verworfen.isEmpty()) {
            const QString note = nur_verworfen(stand, QString::number(value()));
            stand.verworfen.clear();
            stand.gemeldet = true;
            melden(this, note);
        }
        return;
    }
    stand.neu_getippt = false;
    stand.verworfen.clear();
    const Deutung d = deuten(stand.getippt, prefix(), suffix());
    QString note;
    if (d.art != Art::Zahl) {
        setValue(static_cast<int>(stand.vorher));
        note = behalten(d, stand.getippt, QString::number(value()));
    } else if (minus_null_ausserhalb(stand.getippt, prefix(), suffix(), minimum(), maximum())) {
        setValue(static_cast<int>(stand.vorher));
        note = minus_null_behalten(stand.getippt, minimum(), maximum(), 0, QString::number(value()));
    } else {
        note = pruefen(stand.getippt, prefix(), suffix(), value(), minimum(), maximum(), 0);
    }
    stand.gemeldet = !note.isEmpty();
    melden(this, note);
}

bool VEXAIntSpinBox::eingabe_abschliessen()
{
    if (!stand.neu_getippt && stand.verworfen.isEmpty())
        return false;
    if (stand.neu_getippt)
        interpretText();
    eingabe_pruefen();
    return stand.gemeldet;
}

void VEXAIntSpinBox::keyPressEvent(QKeyEvent *e)
{
    stand.gemeldet = false;
    stand.taste = e->text();
    QSpinBox::keyPressEvent(e);
    if (ist_enter(e) && stand.gemeldet)
        e->accept();
}

bool VEXAIntSpinBox::eventFilter(QObject *o, QEvent *e)
{
    if (o == lineEdit() && e->type() == QEvent::KeyPress)
        stand.taste = static_cast<QKeyEvent *>(e)->text();
    return QSpinBox::eventFilter(o, e);
}

bool VEXAIntSpinBox::event(QEvent *e)
{
    if (bereich_zeigen(this, e, minimum(), maximum(), 0))
        return true;
    return QSpinBox::event(e);
}
