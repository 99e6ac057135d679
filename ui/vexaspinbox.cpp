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
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolTip>

#include <cmath>
#include <cstdio>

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

double lesen(const QString &text, const QString &prefix, const QString &suffix, bool *ok)
{
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (!suffix.isEmpty())
        t.remove(suffix, Qt::CaseSensitive);
    if (!prefix.isEmpty() && t.startsWith(prefix))
        t.remove(0, prefix.size());
    bool gelesen = false;
    const double v = QLocale::c().toDouble(t.trimmed(), &gelesen);
    if (ok)
        *ok = gelesen && std::isfinite(v);
    return gelesen && std::isfinite(v) ? v : 0.0;
}

QString zeigen(double wert, int decimals) { return QLocale::c().toString(wert, 'f', decimals < 0 ? 0 : decimals); }

QString pruefen(const QString &text, const QString &prefix, const QString &suffix, double wert, double minimum,
                double maximum, int decimals)
{
    bool zahl = false;
    const double r = lesen(text, prefix, suffix, &zahl);
    if (!zahl)
        return QStringLiteral("Die Eingabe \u201E%1\u201C ist keine Zahl.\nDas Feld hat den Wert %2 übernommen.")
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

}  // namespace
}  // namespace Zahleneingabe

using namespace Zahleneingabe;

VEXASpinBox::VEXASpinBox(QWidget *parent) : QDoubleSpinBox(parent)
{
    alternative_separator = QStringLiteral(",");
    lineEdit()->setValidator(muster(this, alternative_separator, suffix()));
    setAlignment(Qt::AlignRight);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString &t) {
        getippt = t;
        neu_getippt = true;
        leer = t.trimmed().isEmpty();
    });
    connect(this, &QAbstractSpinBox::editingFinished, this, &VEXASpinBox::eingabe_pruefen);
}

VEXASpinBox::~VEXASpinBox() = default;

void VEXASpinBox::setLeer(bool l)
{
    leer = l;
    setValue(value());  // shows the text again, or none
}

void VEXASpinBox::stepBy(int steps)
{
    leer = false;
    QDoubleSpinBox::stepBy(steps);
    setValue(value());  // shows the text also where the step left the value (at a bound)
}

QValidator::State VEXASpinBox::validate(QString &, int &) const
{
    return QValidator::Acceptable;
}

double VEXASpinBox::valueFromText(const QString &text) const { return lesen(text, QString(), suffix()); }

QString VEXASpinBox::textFromValue(double value) const
{
    if (leer)
        return QString();
    QString t = QDoubleSpinBox::textFromValue(value);
    // The base text is in the field's own locale (grouping already left out): its separator,
    // and the default locale's, become the point.
    t.replace(locale().decimalPoint(), QLatin1Char('.'));
    t.replace(QLocale().decimalPoint(), QLatin1Char('.'));
    return t;
}

void VEXASpinBox::eingabe_pruefen()
{
    if (!neu_getippt)
        return;
    neu_getippt = false;
    if (leer && leer_erlaubt)
        return;  // emptied again: still no value, and nothing was limited
    if (leer) {
        // A field that must hold a number (a table cell) takes its smallest value: said so.
        leer = false;
        setValue(value());
        melden(this, QStringLiteral("Das Feld wurde geleert.\nEs hat den Wert %1 übernommen.")
                         .arg(zeigen(value(), decimals())));
        return;
    }
    // The typed number is taken with the decimals the field shows, as setValue takes a number:
    // the value is always the one on screen.
    const double gezeigt = QString::number(value(), 'f', decimals()).toDouble();
    if (gezeigt != value())
        setValue(gezeigt);
    melden(this, pruefen(getippt, prefix(), suffix(), value(), minimum(), maximum(), decimals()));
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
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString &t) {
        getippt = t;
        neu_getippt = true;
    });
    connect(this, &QAbstractSpinBox::editingFinished, this, &VEXAIntSpinBox::eingabe_pruefen);
}

VEXAIntSpinBox::~VEXAIntSpinBox() = default;

QValidator::State VEXAIntSpinBox::validate(QString &, int &) const { return QValidator::Acceptable; }

int VEXAIntSpinBox::valueFromText(const QString &text) const
{
    const double v = std::round(lesen(text, prefix(), suffix()));
    // Beyond what an int holds the range takes over; the base limits to it.
    if (v > 2e9)
        return 2000000000;
    if (v < -2e9)
        return -2000000000;
    return static_cast<int>(v);
}

QString VEXAIntSpinBox::textFromValue(int value) const { return QString::number(value); }

void VEXAIntSpinBox::eingabe_pruefen()
{
    if (!neu_getippt)
        return;
    neu_getippt = false;
    melden(this, pruefen(getippt, prefix(), suffix(), value(), minimum(), maximum(), 0));
}

bool VEXAIntSpinBox::event(QEvent *e)
{
    if (bereich_zeigen(this, e, minimum(), maximum(), 0))
        return true;
    return QSpinBox::event(e);
}
