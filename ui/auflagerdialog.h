#pragma once
// The support dialog: edits one intermediate support (rigid, timber girder, steel girder, girder
// of given stiffness, elastic bedding). Nothing reaches the record before OK: opening, a click on
// a steel grade and a profile chosen in the profile manager change only the form, so Cancel
// leaves the record exactly as it was.

#include "ui/dialogforms.h"

#include <QDialog>
#include <functional>

struct Auflager;
struct Profile_Data;

class AuflagerDialog : public QDialog, public Ui_AuflagerDialog {
    Q_OBJECT

public:
    AuflagerDialog();

    // From the system sketch: the type group shown; on OK the supports-table row zeile is
    // rewritten.
    void show_auflager(Auflager *auflager, int zeile);
    // From the supports table: the type group hidden; the second argument is not used.
    void show_auflager_ohne_typ(Auflager *auflager, int ignoriert);
    void show_auflager2(Auflager *auflager);

    Auflager *bearbeitet() const { return auflager; }
    int tabellenzeile() const { return zeile; }

    // Called after OK has stored the form (the main window redraws and recalculates).
    std::function<void()> nach_speichern;

    // OK with a girder section of no area or no stiffness is refused with a message.
    void accept() override;

public slots:
    void Get_Standard_Profil();
    void storedata();
    void init_input();
    void show_helpview();
    void fill_cb_Holzguete();
    void set_window_typ();
    void init_Werte();
    void change_stahlguete();
    void shrink();
    // Shows, beside each eccentricity field holding e > 0, what it assumes.
    void mitwirkung_zeigen();

private:
    void oeffnen(Auflager *a, int z, bool typ_zeigen);
    void stahl_frei_aktiv();
    void stahl_kennwerte(int id);
    int typ_der_form() const;
    // The first field of the shown group that holds no value yet, named for the user; empty
    // when every one holds a value.
    QString leeres_feld() const;
    // Why the form's girder section cannot be taken; empty when it can.
    QString querschnitt_fehler() const;

    Auflager *auflager = nullptr;
    int zeile = -1;
    // What an eccentricity e > 0 assumes, under the timber and under the steel girder's fields.
    QLabel *lbl_mitwirkung_holz = nullptr;
    QLabel *lbl_mitwirkung_stahl = nullptr;
    // A profile chosen in this opening, stored into the record with OK.
    bool profil_gewaehlt = false;
    // Set while OK is refused, so that the store that follows on the same click is left out.
    bool ok_abgelehnt = false;
    char profil_neu[60] = "";
    Profile_Data *profil_daten_neu = nullptr;
};

// What a girder's eccentricity e > 0 assumes, as the dialog says it beside the field.
QString Exzentrizitaet_Hinweis();

// Starts the profile manager with the current name preselected and waits for it. The chosen
// name (a static buffer, overwritten by the next call) or null.
const char *Profilmanager_Auswahl(const char *aktuell);
