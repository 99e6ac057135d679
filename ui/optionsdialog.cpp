#include "ui/optionsdialog.h"

#include <QIcon>
#include <QKeySequence>
#include <QShortcut>
#include <QPushButton>

#include "floor/deck61_data.h"
#include "floor/startup.h"
#include "output/report/bericht.h"
#include "platform/wke_env.h"
#include "ui/mainwindow.h"
#include "ui/vexaspinbox.h"

OptionsDialog::OptionsDialog() : QDialog(nullptr)
{
    setupUi(this);
    sb_graf_breite->setMinimum(GRAF_MIN_CM);
    sb_graf_hoehe->setMinimum(GRAF_MIN_CM);
    // The report draws the sketch on one A4 page: no larger than the page holds.
    sb_graf_breite->setMaximum(GRUNDRISS_BREITE_MAX_CM);
    sb_graf_hoehe->setMaximum(GRUNDRISS_HOEHE_MAX_CM);
    // The labels name their fields, also in the note on a typed number the field could not keep.
    label_24->setBuddy(sb_graf_breite);
    label_25->setBuddy(sb_graf_hoehe);
    init_input();
    // The button that restores the default fonts is labelled in the font of its neighbours; its
    // form's small font made it look disabled.
    pb_font_default->setFont(pb_bildschirmfont->font());

    const struct {
        QDialogButtonBox::StandardButton knopf;
        const char *bild;
    } knoepfe[] = {{QDialogButtonBox::Ok, ":/images/images/vexa_ok.png"},
                   {QDialogButtonBox::Help, ":/images/images/vexa_hilfe.png"},
                   {QDialogButtonBox::Cancel, ":/images/images/vexa_abbruch.png"}};
    for (const auto &k : knoepfe)
        if (QPushButton *b = buttonBox->button(k.knopf)) {
            b->setText(QString());
            b->setFlat(true);
            b->setIcon(QIcon(QString::fromLatin1(k.bild)));
            b->setIconSize(QSize(30, 28));
        }

    connect(buttonBox, SIGNAL(accepted()), this, SLOT(storedata()));
    connect(buttonBox, SIGNAL(helpRequested()), this, SLOT(show_helpview()));
    // F1 asks for the same help as the help button.
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, &OptionsDialog::show_helpview);
}

OptionsDialog::~OptionsDialog() = default;

void OptionsDialog::show_options()
{
    if (!optionen_verbunden && hauptfenster) {
        MainWindow *w = hauptfenster;
        connect(pb_bildschirmfont, SIGNAL(clicked(bool)), w, SLOT(set_application_font()));
        connect(pb_tabellenfont, SIGNAL(clicked(bool)), w, SLOT(set_tabellen_font()));
        connect(pb_font_default, SIGNAL(clicked(bool)), w, SLOT(set_application_default_font()));
        connect(pb_color_hintergrund, SIGNAL(clicked(bool)), w, SLOT(set_application_color_background()));
        connect(pb_color_erg, SIGNAL(clicked(bool)), w, SLOT(set_application_color_ergwin()));
        connect(pb_color_but, SIGNAL(clicked(bool)), w, SLOT(set_application_color_buttonleiste()));
        connect(pb_color_header, SIGNAL(clicked(bool)), w, SLOT(set_application_color_tabheader()));
        connect(pb_color_default, SIGNAL(clicked(bool)), w, SLOT(set_application_default_color()));
        // A font or colour is kept as soon as it is chosen: "Ende" without saving the project
        // (or with the project file unchanged, which asks nothing) must not lose it.
        for (QPushButton *b : {pb_bildschirmfont, pb_tabellenfont, pb_font_default, pb_color_hintergrund, pb_color_erg,
                               pb_color_but, pb_color_header, pb_color_default})
            connect(b, SIGNAL(clicked(bool)), w, SLOT(saveSettings_fonts_colors()));
        optionen_verbunden = 1;
    }
    // Each opening shows what the project holds: a cancelled edit must not stand in the fields
    // and be applied by a later OK.
    init_input();
    show();
}

void OptionsDialog::init_input()
{
    sb_graf_breite->setValue(projektdaten.graf_breite);
    sb_graf_hoehe->setValue(projektdaten.graf_hoehe);
    cb_masstab_optimal->setChecked(projektdaten.masstab_optimal != 0);
    gb_grafik->setChecked(projektdaten.grafik_drucken != 0);
    cb_ausfuehrlich->setChecked(projektdaten.ausfuehrlich != 0);
}

void OptionsDialog::storedata()
{
    // A number still being typed is taken as leaving its field takes it.
    Zahleneingabe::offene_eingaben_abschliessen(this);
    projektdaten.graf_breite = sb_graf_breite->value();
    projektdaten.graf_hoehe = sb_graf_hoehe->value();
    projektdaten.masstab_optimal = cb_masstab_optimal->isChecked() ? 1 : 0;
    projektdaten.grafik_drucken = gb_grafik->isChecked() ? 1 : 0;
    projektdaten.ausfuehrlich = cb_ausfuehrlich->isChecked() ? 1 : 0;
}

void OptionsDialog::show_helpview() { Helpview("optionen"); }
