#include "ui/dialoge.h"

#include "ui/mainwindow.h"
#include "ui/matfreibsphdialog.h"
#include "ui/optionsdialog.h"

void Dialoge_Anlegen(MainWindow *w)
{
    auto *optionen = new OptionsDialog();
    w->options_dialog = optionen;
    w->optionen_oeffnen = [optionen] { optionen->show_options(); };

    auto *matfrei = new MatfreiBsphDialog();
    w->matfrei_dialog = matfrei;
    QObject::connect(matfrei, SIGNAL(finished(int)), w, SLOT(set_deckenhoehe_bsph(int)));
    w->matfrei_oeffnen = [matfrei] { matfrei->show_matfrei(); };

    // The dialogs have no parent (each is a window of its own); they go with the window.
    QObject::connect(w, &QObject::destroyed, [optionen, matfrei] {
        delete optionen;
        delete matfrei;
    });
}
