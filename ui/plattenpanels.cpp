#include "ui/plattenpanels.h"

WD_BSPH::WD_BSPH(QWidget *parent) : QWidget(parent)
{
    setupUi(this);
    setVisible(false);
}

WD_BSTH::WD_BSTH(QWidget *parent) : QWidget(parent)
{
    setupUi(this);
    setVisible(false);
}
