#include "ui/exitdialog.h"

#include <QCoreApplication>
#include <QMessageBox>

ExitDialog::ExitDialog() : QDialog(nullptr)
{
    setupUi(this);
    connect(butExitNoSave, &QPushButton::clicked, qApp, &QCoreApplication::quit);
    connect(butExitSave, &QPushButton::clicked, this, &ExitDialog::end_with_saving);
}

void ExitDialog::set_write_data(std::function<int()> write_data_)
{
    write_data = std::move(write_data_);
}

void ExitDialog::set_fehlertext(std::function<QString()> fehlertext_)
{
    fehlertext = std::move(fehlertext_);
}

// Ends only when the file was written: otherwise the user's edits would be lost without a word.
void ExitDialog::end_with_saving()
{
    const int ergebnis = write_data ? write_data() : 1;
    if (ergebnis == 0) {
        QCoreApplication::quit();
        return;
    }
    if (ergebnis == 2)
        return;
    QString text = QStringLiteral("Die Eingabedatei kann nicht geschrieben werden!");
    const QString grund = fehlertext ? fehlertext() : QString();
    if (!grund.isEmpty())
        text += QStringLiteral("\n") + grund;
    QMessageBox::warning(this, QStringLiteral("ABBRUCH"), text);
}
