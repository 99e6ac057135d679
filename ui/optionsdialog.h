#pragma once
// The settings dialog: the report's print options of the project (system sketch on or off, its
// width and height in cm, optimal scale, detailed result log) and the eight buttons that change
// the window's fonts and colours through the main window.

#include <QDialog>

#include "ui_optionsdialog.h"

class MainWindow;

class OptionsDialog : public QDialog, public Ui_OptionsDialog {
    Q_OBJECT

public:
    OptionsDialog();
    ~OptionsDialog() override;

    // Smallest sketch size [cm]: a sketch of no width or height has no scale.
    static constexpr double GRAF_MIN_CM = 1.0;

    // 1 once the font and colour buttons are connected to the main window.
    int optionen_verbunden = 0;

public slots:
    void show_options();
    void storedata();
    void init_input();
    void show_helpview();
};
