#include "ui/plattenpanels.h"

#include <QCheckBox>
#include <QComboBox>

WD_BSPH::WD_BSPH(QWidget *parent) : QWidget(parent)
{
    setupUi(this);
    setVisible(false);
    // A user's own build-up has no maker and no product: the catalogue's boxes go while it is
    // chosen, however the box got its tick (a click, a project opened).
    connect(cb_matfrei, &QCheckBox::toggled, this, [this](bool frei) {
        cb_brettsperrholzart->setHidden(frei);
        cb_brettsperrholzguete->setHidden(frei);
    });
}

WD_BSTH::WD_BSTH(QWidget *parent) : QWidget(parent)
{
    setupUi(this);
    setVisible(false);
}
