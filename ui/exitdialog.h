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

    // The operation that writes the project input file: 0 after writing, 2 when the user chose
    // not to write (the dialog stays open without a word), anything else when the file could not
    // be written (the project data object's write_data).
    void set_write_data(std::function<int()> write_data);
    // Names the file and the reason of a failed write, added to the warning; null adds nothing.
    void set_fehlertext(std::function<QString()> fehlertext);

private:
    void end_with_saving();

    std::function<int()> write_data;
    std::function<QString()> fehlertext;
};
