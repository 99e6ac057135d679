#include "ui/mainwindow.h"

#include "floor/startup.h"

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    setupUi(this);
    setWindowTitle(QStringLiteral("N7-KRVN, ") + positionstitel);
}
