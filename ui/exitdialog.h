#pragma once

#include <QDialog>
#include <functional>

#include "ui_exitdialog.h"

// The last step of leaving through "Ende": back to the window, end without saving, or write the
// project input file and end.
class ExitDialog : public QDialog, public Ui::ExitDialog {
    Q_OBJECT

public:
    ExitDialog();

    // The operation that writes the project input file: 0 after writing, anything else when the
    // file could not be written (the project data object's write_data).
    void set_write_data(std::function<int()> write_data);

private:
    void end_with_saving();

    std::function<int()> write_data;
};
