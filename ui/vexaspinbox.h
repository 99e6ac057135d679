#pragma once

#include <QDoubleSpinBox>
#include <QString>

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

    // The second decimal separator that typing accepts beside the point.
    QString alternative_separator;
};
