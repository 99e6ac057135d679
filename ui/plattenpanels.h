#pragma once

#include <QWidget>

#include "ui_wd_bsph.h"
#include "ui_wd_bsth.h"

// Input panel of the cross-laminated timber plate; starts hidden, the main window shows it.
class WD_BSPH : public QWidget, public Ui::wd_BSPH {
    Q_OBJECT

public:
    explicit WD_BSPH(QWidget *parent);
};

// Input panel of the board-stack plate; starts hidden, the main window shows it.
class WD_BSTH : public QWidget, public Ui::wd_BSTH {
    Q_OBJECT

public:
    explicit WD_BSTH(QWidget *parent);
};
