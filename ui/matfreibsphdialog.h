#pragma once
// The dialog of the user's own cross-laminated timber build-up (the record matfrei_bsp of the
// project): name, glued narrow faces, the two shear strengths and a table of at most 20 board
// layers. OK stores the form into the record and recomputes it; Cancel leaves the record as it
// was when the dialog was opened. Build-ups are kept as named templates in the template store.

#include <QDialog>
#include <QStringList>
#include <cstdio>
#include <functional>

#include "clt/bsp.h"
#include "ui_matfreibsphdialog.h"

class PSC_DataStorageManager;

class MatfreiBsphDialog : public QDialog, public Ui_MatfreiBsphDialog {
    Q_OBJECT

public:
    MatfreiBsphDialog();
    ~MatfreiBsphDialog() override;

    BSP_Typ *bsp = nullptr;
    QStringList holzarten;
    QStringList guete_NH;
    QStringList guete_LH;
    QStringList guete_BSH_DIN;
    QStringList guete_BSH_EC;
    PSC_DataStorageManager *vorlagen = nullptr;

    // How the dialog's messages reach the user; null shows a message box.
    static std::function<void(const QString &text)> meldung;

public slots:
    void storedata();
    void show_matfrei();
    void init_input();
    void show_helpview();
    void new_schicht();
    void delSchicht(int row, int column);
    void cal_summe_d(int row, int column);
    // Takes out of the typed name the characters that 8-bit text cannot hold, and says so.
    void name_pruefen(const QString &text);
    void accept() override;
    void reject() override;

signals:
    // OK ended a showing that changed the build-up (Cancel and Escape leave it as it was).
    void aufbau_geaendert();

private:
    const QStringList *gueteliste(int material) const;
    // The layer table wide enough that its kind column shows the longest kind whole, in the
    // table's present font (the column stretches, so the table's width sets it).
    void holzart_spalte_einpassen();
    BSP_Typ beim_oeffnen{};  // the record as the dialog was opened, for Cancel
    bool offen = false;      // beim_oeffnen holds the record of the present showing
};

// The payload of a build-up template: the version line, the name as one blank-coded token, the
// flags and strengths with the layer count, and one line per layer.
void matfrei_vorlage_schreiben(FILE *stream, BSP_Typ *bsp);
// Reads a payload into the record's input fields. Returns 1 when read; 0 for a damaged payload
// (missing or unreadable items, a line of numbers that is not the writer's own text of its values,
// blanks included, a name longer than 255 bytes, more than 20 layers, unknown material, grade or
// direction codes, thicknesses outside the range of a layer), the record then being unchanged.
int matfrei_vorlage_lesen(FILE *stream, BSP_Typ *bsp);
