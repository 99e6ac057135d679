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

// Ends only when the file was written: otherwise the user's edits would be lost without a word.
void ExitDialog::end_with_saving()
{
    if (write_data && write_data() == 0) {
        QCoreApplication::quit();
        return;
    }
    QMessageBox::warning(this, QStringLiteral("ABBRUCH"),
                         QStringLiteral("Die Eingabedatei kann nicht geschrieben werden!"));
}
