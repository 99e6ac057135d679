#include "ui/mainwindow.h"

#include "floor/startup.h"

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("N7-KRVN, ") + positionstitel);
    resize(1000, 700);
}
