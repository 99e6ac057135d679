#pragma once

#include <QMainWindow>

#include "ui_mainwindow.h"

// The application's main window; the generated form's objects are its members.
class MainWindow : public QMainWindow, public Ui::MainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
};
