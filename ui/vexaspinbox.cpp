#include "ui/vexaspinbox.h"

#include <QLineEdit>
#include <QLocale>
#include <QRegExp>
#include <QRegExpValidator>

VEXASpinBox::VEXASpinBox(QWidget *parent) : QDoubleSpinBox(parent)
{
    alternative_separator = QStringLiteral(",");
    // Optional minus, digits, at most one separator and at most nine digits after it. The
    // pattern uses the classic QRegExp syntax, where {,9} means zero to nine repetitions.
    QString pattern = QStringLiteral("-?[0-9]*[.");
    if (alternative_separator != QLatin1String("."))
        pattern += alternative_separator;
    pattern += QStringLiteral("]?[0-9]{,9}");
    pattern += suffix();
    auto *validator = new QRegExpValidator(QRegExp(pattern, Qt::CaseSensitive, QRegExp::RegExp), this);
    lineEdit()->setValidator(validator);
    setAlignment(Qt::AlignRight);
}

VEXASpinBox::~VEXASpinBox() = default;

QValidator::State VEXASpinBox::validate(QString &, int &) const
{
    return QValidator::Acceptable;
}

double VEXASpinBox::valueFromText(const QString &text) const
{
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (!suffix().isEmpty())
        t.remove(suffix(), Qt::CaseSensitive);
    bool ok = false;
    const double v = QLocale::c().toDouble(t.trimmed(), &ok);
    return ok ? v : 0.0;
}

QString VEXASpinBox::textFromValue(double value) const
{
    QString t = QDoubleSpinBox::textFromValue(value);
    t.replace(QLocale().decimalPoint(), QLatin1Char('.'));
    return t;
}
