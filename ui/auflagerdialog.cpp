#include "ui/auflagerdialog.h"

#include "floor/deck61_data.h"
#include "materials/stguete.h"
#include "platform/codepage.h"
#include "platform/wke_env.h"
#include "platform/wke_files.h"
#include "platform/wke_msgbox.h"
#include "platform/wke_process.h"
#include "platform/wke_run_folder.h"
#include "sections/profildata.h"
#include "sections/profilmanager.h"
#include "support/textroutines.h"
#include "ui/mainwindow.h"
#include "ui/vexaspinbox.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QTextDocumentFragment>
#include <QIcon>
#include <QKeySequence>
#include <QShortcut>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTimer>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

struct Knopf {
    QRadioButton *AuflagerDialog::*rb;
    int wert;
};

const QStringList &guete_liste(int art)
{
    static const QStringList nh = {"C14", "C16 (S7)", "C18", "C20", "C22", "C24 (S10)",
                                   "C27", "C30 (S13)", "C35", "C40", "C45", "C50"};
    static const QStringList lh = {"D30", "D35", "D40", "D50", "D60", "D70"};
    static const QStringList bsh_din = {"GL24h (BS11)", "GL24c (BS11)", "GL28h (BS14)", "GL28c (BS14)",
                                        "GL32h (BS16)", "GL32c (BS16)", "GL36h (BS18)", "GL36c (BS18)"};
    static const QStringList bsh_ec = {"GL20h", "GL22h", "GL24h", "GL26h", "GL28h", "GL30h", "GL32h",
                                       "GL20c", "GL22c", "GL24c", "GL26c", "GL28c", "GL30c", "GL32c"};
    static const QStringList keine = {"---"};
    switch (art) {
    case 0:
        return nh;
    case 1:
        return lh;
    case 2:
        return bsh_ec;
    case 3:
        return bsh_din;
    default:
        return keine;
    }
}

// Checks exactly the button whose value is wert; false when none has it (then none is checked).
template <size_t N>
bool ankreuzen(AuflagerDialog *d, const Knopf (&knoepfe)[N], double wert)
{
    bool getroffen = false;
    for (const Knopf &k : knoepfe) {
        QRadioButton *rb = d->*k.rb;
        rb->setAutoExclusive(false);
        rb->setChecked(wert == k.wert);
        rb->setAutoExclusive(true);
        getroffen |= wert == k.wert;
    }
    return getroffen;
}

template <size_t N>
int angekreuzt(const AuflagerDialog *d, const Knopf (&knoepfe)[N], int sonst)
{
    for (const Knopf &k : knoepfe)
        if ((d->*k.rb)->isChecked())
            return k.wert;
    return sonst;
}

const Knopf typ_knoepfe[] = {{&AuflagerDialog::rb_typ_starr, 0}, {&AuflagerDialog::rb_typ_holz, 1},
                             {&AuflagerDialog::rb_typ_stahl, 2}, {&AuflagerDialog::rb_typ_frei, 3},
                             {&AuflagerDialog::rb_typ_feder, 4}};
const Knopf holz_knoepfe[] = {{&AuflagerDialog::rb_holzart_NH, 0}, {&AuflagerDialog::rb_holzart_LH, 1},
                              {&AuflagerDialog::rb_holzart_BSH_EC, 2}, {&AuflagerDialog::rb_holzart_BSH_DIN, 3}};
const Knopf stahl_knoepfe[] = {{&AuflagerDialog::rb_st_s235, 5}, {&AuflagerDialog::rb_st_s275, 6},
                               {&AuflagerDialog::rb_st_s355, 7}, {&AuflagerDialog::rb_st_s420, 33},
                               {&AuflagerDialog::rb_st_s460, 12}, {&AuflagerDialog::rb_st_frei, -99}};

// Shows a stored value. One that is not set yet or that the field cannot hold (outside its range)
// leaves the field empty, so that OK asks for it instead of storing the field's limit.
void zeigen(VEXASpinBox *sb, double wert)
{
    const double toleranz = 0.5 * std::pow(10.0, -sb->decimals());
    const bool haelt = std::isfinite(wert) && wert >= sb->minimum() - toleranz && wert <= sb->maximum() + toleranz;
    sb->setLeer(false);
    sb->setValue(haelt ? wert : sb->minimum());
    if (!haelt)
        sb->setLeer(true);
}

// The field's value into the record; an empty field leaves the record's value as it is.
void uebernehmen(const VEXASpinBox *sb, double &ziel)
{
    if (!sb->istLeer())
        ziel = sb->value();
}

}  // namespace

AuflagerDialog::AuflagerDialog() : QDialog(nullptr)
{
    setupUi(this);
    sb_dichte_stahl->setEnabled(false);
    const struct {
        QDialogButtonBox::StandardButton knopf;
        const char *bild;
    } bilder[] = {{QDialogButtonBox::Ok, ":/images/images/vexa_ok.png"},
                  {QDialogButtonBox::Help, ":/images/images/vexa_hilfe.png"},
                  {QDialogButtonBox::Cancel, ":/images/images/vexa_abbruch.png"}};
    for (const auto &b : bilder) {
        if (QPushButton *k = buttonBox->button(b.knopf)) {
            k->setIcon(QIcon(QString::fromLatin1(b.bild)));
            k->setText(QString());
            k->setFlat(true);
            k->setIconSize(QSize(30, 28));
        }
    }
    for (const Knopf &k : typ_knoepfe)
        connect(this->*k.rb, SIGNAL(clicked()), this, SLOT(set_window_typ()));
    for (const Knopf &k : stahl_knoepfe)
        connect(this->*k.rb, SIGNAL(clicked()), this, SLOT(change_stahlguete()));
    for (const Knopf &k : holz_knoepfe)
        connect(this->*k.rb, SIGNAL(clicked()), this, SLOT(fill_cb_Holzguete()));
    connect(pb_profilmanager, SIGNAL(clicked()), this, SLOT(Get_Standard_Profil()));
    connect(buttonBox, SIGNAL(helpRequested()), this, SLOT(show_helpview()));
    // F1 asks for the same help as the help button.
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, &AuflagerDialog::show_helpview);
    // OK first checks the section (a girder without area or stiffness gives no frequency) in
    // accept(), which the form wired first, then hides the dialog and stores the form.
    connect(buttonBox, SIGNAL(accepted()), this, SLOT(storedata()));
    // An eccentricity e > 0 adds e^2 A to the girder's second moment: the floor as its flange.
    // Beams that rest on a girder do not act with it; the note says what e > 0 assumes.
    struct {
        QLabel *AuflagerDialog::*hinweis;
        VEXASpinBox *feld;
        QGroupBox *gruppe;
    } const felder[] = {{&AuflagerDialog::lbl_mitwirkung_holz, sb_exzentrizitaet_holz, gb_holz},
                        {&AuflagerDialog::lbl_mitwirkung_stahl, sb_exzentrizitaet_stahl, gb_stahl}};
    for (const auto &f : felder) {
        // Broken by hand: a word-wrapped label does not give the shrinking dialog its height.
        QLabel *l = new QLabel(QStringLiteral("e > 0: Die Decke wirkt als Gurt mit dem\nUnterzug mit (I + e² A). "
                                              "Das setzt eine\nschubfeste Verbindung zwischen Decke und\n"
                                              "Unterzug voraus; aufliegende Balken haben\nsie nicht (dann e = 0)."),
                               f.gruppe);
        l->setObjectName(f.feld == sb_exzentrizitaet_holz ? QStringLiteral("lbl_mitwirkung_holz")
                                                          : QStringLiteral("lbl_mitwirkung_stahl"));
        l->setVisible(false);
        if (QLayout *layout = f.gruppe->layout())
            layout->addWidget(l);
        this->*f.hinweis = l;
        f.feld->setToolTip(QStringLiteral("Exzentrizität e zwischen Deckenmitte und Schwerpunkt des "
                                          "Unterzugs. ") + Exzentrizitaet_Hinweis());
        connect(f.feld, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                &AuflagerDialog::mitwirkung_zeigen);
    }
}

QString Exzentrizitaet_Hinweis()
{
    return QStringLiteral("e > 0: Die Decke wirkt als Gurt mit dem Unterzug mit (I + e² A). Das setzt eine "
                          "schubfeste Verbindung zwischen Decke und Unterzug voraus; aufliegende Balken "
                          "haben sie nicht (dann e = 0).");
}

void AuflagerDialog::mitwirkung_zeigen()
{
    const std::pair<QLabel *, const VEXASpinBox *> paare[] = {{lbl_mitwirkung_holz, sb_exzentrizitaet_holz},
                                                              {lbl_mitwirkung_stahl, sb_exzentrizitaet_stahl}};
    bool geaendert = false;
    for (const auto &p : paare) {
        if (!p.first)
            continue;
        const bool zeigen = !p.second->istLeer() && p.second->value() > 0;
        geaendert = geaendert || zeigen != p.first->isVisibleTo(p.first->parentWidget());
        p.first->setVisible(zeigen);
    }
    if (geaendert)
        QTimer::singleShot(0, this, SLOT(shrink()));
}

QString AuflagerDialog::querschnitt_fehler() const
{
    const int typ = typ_der_form();
    const QDoubleSpinBox *A = typ == 2 ? sb_A_stahl : typ == 3 ? sb_A_frei : nullptr;
    const QDoubleSpinBox *I = typ == 2 ? sb_I_stahl : typ == 3 ? sb_I_frei : nullptr;
    if (!A || !I)
        return QString();
    QStringList fehlt;
    if (!(A->value() > 0))
        fehlt << QStringLiteral("die Querschnittsfläche A");
    if (!(I->value() > 0))
        fehlt << QStringLiteral("das Trägheitsmoment I");
    if (fehlt.isEmpty())
        return QString();
    return QStringLiteral("Für den Unterzug muss %1 größer als 0 sein.\nBitte geben Sie einen Wert ein.")
        .arg(fehlt.join(QStringLiteral(" und ")));
}

QString AuflagerDialog::leeres_feld() const
{
    if (cb_holzguete->isVisibleTo(this) && cb_holzguete->currentIndex() < 0)
        return QStringLiteral("Die Holzgüte ist noch nicht gewählt.\nBitte wählen Sie eine Holzgüte.");
    // The fields of the group in force that the user can type into; the steel density is only
    // shown.
    for (VEXASpinBox *sb : findChildren<VEXASpinBox *>()) {
        if (!sb->istLeer() || !sb->isVisibleTo(this) || !sb->isEnabledTo(this) || sb == sb_dichte_stahl)
            continue;
        QString name;
        for (const QLabel *l : findChildren<QLabel *>())
            if (l->buddy() == sb)
                name = QTextDocumentFragment::fromHtml(l->text()).toPlainText().remove(QLatin1Char('&')).trimmed();
        return QStringLiteral("%1 ist noch nicht angegeben.\nBitte geben Sie einen Wert ein.")
            .arg(name.isEmpty() ? sb->objectName() : name);
    }
    return QString();
}

void AuflagerDialog::accept()
{
    ok_abgelehnt = false;
    // A number still being typed is read first; where the field could not keep it (no number,
    // emptied, out of range), the dialog stays open with the note and the value the field holds.
    if (Zahleneingabe::offene_eingaben_abschliessen(this)) {
        ok_abgelehnt = true;
        return;
    }
    QString fehler = leeres_feld();
    if (fehler.isEmpty())
        fehler = querschnitt_fehler();
    if (!fehler.isEmpty()) {
        // The dialog stays open and the record unchanged.
        ok_abgelehnt = true;
        WKE_Message_Box(WKE_BOX_WARNING, "Auflagerung", Codepage_Encode(fehler).c_str());
        return;
    }
    QDialog::accept();
}

void AuflagerDialog::oeffnen(Auflager *a, int z, bool typ_zeigen)
{
    auflager = a;
    zeile = z;
    profil_gewaehlt = false;
    profil_daten_neu = nullptr;
    if (!auflager)
        return;
    init_input();
    gb_typ->setVisible(typ_zeigen);
    set_window_typ();
    stahl_frei_aktiv();
    // A listed grade shows its own E, G and density; the record takes them with OK.
    if (!rb_st_frei->isChecked())
        stahl_kennwerte(angekreuzt(this, stahl_knoepfe, 5));
    show();
}

void AuflagerDialog::show_auflager(Auflager *a, int z) { oeffnen(a, z, true); }

void AuflagerDialog::show_auflager_ohne_typ(Auflager *a, int) { oeffnen(a, -1, false); }

void AuflagerDialog::show_auflager2(Auflager *a) { oeffnen(a, -1, true); }

void AuflagerDialog::stahl_frei_aktiv()
{
    const bool frei = rb_st_frei->isChecked();
    le_name_stahl->setEnabled(frei);
    gb_stahl_frei->setEnabled(frei);
}

void AuflagerDialog::stahl_kennwerte(int id)
{
    const Stahlguete_Werte *row = St_Guete_Record((ST_GUETE_EC_TABELLE << 16) | (id & 0xFFFF));
    zeigen(sb_emod_stahl, row->E);
    zeigen(sb_gmod_stahl, row->G);
    zeigen(sb_dichte_stahl, 7.85);
}

void AuflagerDialog::init_input()
{
    if (!auflager)
        return;
    const Auflager &a = *auflager;
    // A type, kind or grade that no button has (a damaged file) shows the first button; the
    // record keeps its value unless OK is pressed.
    if (!ankreuzen(this, typ_knoepfe, a.typ))
        ankreuzen(this, typ_knoepfe, 0);
    le_name_frei->setText(a.name);
    zeigen(sb_emod_frei, a.E_frei);
    zeigen(sb_gmod_frei, a.G_frei);
    zeigen(sb_I_frei, a.I_frei);
    zeigen(sb_A_frei, a.A_frei);
    zeigen(sb_dichte_frei, a.dichte_frei);
    if (!ankreuzen(this, holz_knoepfe, a.holzart))
        ankreuzen(this, holz_knoepfe, 0);
    fill_cb_Holzguete();
    const double g = a.holzguete;
    // A grade the list does not hold is shown as none, not as the list's default.
    cb_holzguete->setCurrentIndex(std::isfinite(g) && g >= 0 && g < cb_holzguete->count() ? (int)g : -1);
    zeigen(sb_breite, a.b);
    zeigen(sb_hoehe, a.h);
    zeigen(sb_exzentrizitaet_holz, a.e);
    zeigen(sb_masse_zusatz_holz, a.masse_zusatz_holz);
    cb_masse_holz_auto->setChecked(a.masse_auto_holz != 0);
    le_name_stahl->setText(a.stahl_profilname());
    if (!ankreuzen(this, stahl_knoepfe, a.stahlguete))
        ankreuzen(this, stahl_knoepfe, 5);
    zeigen(sb_emod_stahl, a.E_stahl);
    zeigen(sb_gmod_stahl, a.G_stahl);
    zeigen(sb_I_stahl, a.I_stahl);
    zeigen(sb_dichte_stahl, a.dichte_stahl);
    if (!rb_st_frei->isChecked())
        zeigen(sb_dichte_stahl, 7.85);
    zeigen(sb_cw_feder, a.federsteifigkeit);
    zeigen(sb_masse_zusatz_frei, a.masse_zusatz_frei);
    zeigen(sb_masse_zusatz_frei_bettung, a.masse_bettung);
    zeigen(sb_A_stahl, a.A_stahl);
    zeigen(sb_exzentrizitaet_stahl, a.e_stahl);
    zeigen(sb_masse_zusatz_stahl, a.masse_zusatz_stahl);
    cb_masse_stahl_auto->setChecked(a.masse_auto_stahl != 0);
    mitwirkung_zeigen();
}

int AuflagerDialog::typ_der_form() const { return angekreuzt(this, typ_knoepfe, -1); }

void AuflagerDialog::storedata()
{
    if (!auflager)
        return;
    if (ok_abgelehnt) {
        ok_abgelehnt = false;
        return;
    }
    Auflager &a = *auflager;
    const int typ = typ_der_form();
    if (typ >= 0)
        a.typ = typ;
    a.name = le_name_frei->text();
    uebernehmen(sb_emod_frei, a.E_frei);
    uebernehmen(sb_gmod_frei, a.G_frei);
    uebernehmen(sb_I_frei, a.I_frei);
    uebernehmen(sb_A_frei, a.A_frei);
    uebernehmen(sb_dichte_frei, a.dichte_frei);
    a.holzart = angekreuzt(this, holz_knoepfe, (int)a.holzart);
    if (cb_holzguete->currentIndex() >= 0 && angekreuzt(this, holz_knoepfe, -1) >= 0)
        a.holzguete = cb_holzguete->currentIndex();
    uebernehmen(sb_breite, a.b);
    uebernehmen(sb_hoehe, a.h);
    uebernehmen(sb_exzentrizitaet_holz, a.e);
    uebernehmen(sb_masse_zusatz_holz, a.masse_zusatz_holz);
    a.masse_auto_holz = cb_masse_holz_auto->isChecked() ? 1 : 0;
    a.name2 = le_name_stahl->text();
    a.stahlguete = angekreuzt(this, stahl_knoepfe, a.stahlguete);
    uebernehmen(sb_emod_stahl, a.E_stahl);
    uebernehmen(sb_gmod_stahl, a.G_stahl);
    uebernehmen(sb_A_stahl, a.A_stahl);
    uebernehmen(sb_I_stahl, a.I_stahl);
    uebernehmen(sb_exzentrizitaet_stahl, a.e_stahl);
    uebernehmen(sb_masse_zusatz_stahl, a.masse_zusatz_stahl);
    uebernehmen(sb_dichte_stahl, a.dichte_stahl);
    a.masse_auto_stahl = cb_masse_stahl_auto->isChecked() ? 1 : 0;
    uebernehmen(sb_cw_feder, a.federsteifigkeit);
    uebernehmen(sb_masse_zusatz_frei, a.masse_zusatz_frei);
    uebernehmen(sb_masse_zusatz_frei_bettung, a.masse_bettung);
    if (profil_gewaehlt) {
        std::snprintf(a.profil, sizeof a.profil, "%s", profil_neu);
        a.profil_daten = profil_daten_neu;
        profil_gewaehlt = false;
    }
    if (zeile >= 0 && hauptfenster && hauptfenster->auflager_model && a.typ >= 0 &&
        a.typ < hauptfenster->auflager_typen.size() && zeile < hauptfenster->auflager_model->rowCount())
        hauptfenster->auflager_model->setItem(zeile, 0, new QStandardItem(hauptfenster->auflager_typen[a.typ]));
    init_Werte();
    if (nach_speichern)
        nach_speichern();
}

void AuflagerDialog::init_Werte()
{
    if (!auflager || auflager->typ != 1)
        return;
    auflager->A_holz = auflager->b * auflager->h;
    auflager->I_holz = auflager->b * auflager->h * auflager->h * auflager->h / 12.0;
}

void AuflagerDialog::set_window_typ()
{
    QGroupBox *gruppen[] = {nullptr, gb_holz, gb_stahl, gb_frei, gb_feder};
    const int typ = typ_der_form();
    if (typ >= 0) {
        for (int i = 1; i <= 4; ++i)
            gruppen[i]->setVisible(i == typ);
    }
    QTimer::singleShot(0, this, SLOT(shrink()));
}

void AuflagerDialog::shrink()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    resize(0, 0);
}

void AuflagerDialog::fill_cb_Holzguete()
{
    const int art = angekreuzt(this, holz_knoepfe, -1);
    cb_holzguete->clear();
    cb_holzguete->insertItems(0, guete_liste(art));
    if (art == 0)
        cb_holzguete->setCurrentIndex(5);
}

void AuflagerDialog::change_stahlguete()
{
    stahl_frei_aktiv();
    if (rb_st_frei->isChecked())
        return;
    stahl_kennwerte(angekreuzt(this, stahl_knoepfe, 5));
    // Under a listed grade the section is no longer edited: the name shown must name the section
    // whose values are shown. A profile of the table gets its own values back; a name that is no
    // profile (free values) is cleared.
    const QByteArray name = le_name_stahl->text().trimmed().toUtf8();
    Profile_Data *p = name.isEmpty() ? nullptr : Find_ProfilData_Record(name.constData());
    if (!p) {
        le_name_stahl->clear();
        return;
    }
    std::snprintf(profil_neu, sizeof profil_neu, "%s", name.constData());
    profil_daten_neu = p;
    profil_gewaehlt = true;
    zeigen(sb_A_stahl, p->values[PROFIL_A]);
    zeigen(sb_I_stahl, p->values[PROFIL_I]);
}

void AuflagerDialog::Get_Standard_Profil()
{
    if (!auflager)
        return;
    Enable_Profile_Manager();
    const char *n = Profilmanager_Auswahl(profil_gewaehlt ? profil_neu : auflager->profil);
    if (!n || !*n)
        return;
    Profile_Data *p = Find_ProfilData_Record(n);
    if (!p) {
        // A damaged table is named as the chooser names it, not taken for a missing profile.
        std::string text = ProfilData_Table_Problem();
        text = text.empty() ? std::string("Das Profil \"") + n + "\" steht nicht in der Profiltabelle." : text + ".";
        WKE_Message_Box(WKE_BOX_WARNING, "Profil", text.c_str());
        return;
    }
    std::snprintf(profil_neu, sizeof profil_neu, "%s", n);
    profil_daten_neu = p;
    profil_gewaehlt = true;
    zeigen(sb_A_stahl, p->values[PROFIL_A]);
    zeigen(sb_I_stahl, p->values[PROFIL_I]);
    le_name_stahl->setText(QString::fromLatin1(profil_neu));
}

void AuflagerDialog::show_helpview() { Helpview("Auflager"); }

const char *Profilmanager_Auswahl(const char *aktuell)
{
    static char auswahl[Profile_Answer_Size];
    if (FindWKEWindow(Profile_Manager_Title_New, (int)std::strlen(Profile_Manager_Title_New))) {
        WKE_Message_Box(WKE_BOX_INFO, "Profilmanager",
                        "Der Profilmanager ist bereits aktiv.\n"
                        "Bitte schlie\xE1" "en Sie das Fenster\n"
                        "und versuchen es erneut.");
        return nullptr;
    }
    const char *temp = WKEGetEnv("TEMP");
    if (!temp)
        return nullptr;
    const char *exec = WKEGetEnv("EXEC");
    if (!exec)
        return nullptr;
    const std::string programm = std::string(exec) + "/" + Profile_Manager_Program;
    if (access(programm.c_str(), X_OK) != 0) {
        WKE_Message_Box(WKE_BOX_WARNING, "Profilmanager", "Der Profilmanager ist nicht installiert.");
        return nullptr;
    }
    // TEMP may be shared with other users (the system's temporary folder): an answer at a fixed
    // name there could be a FIFO that freezes the window, or a file another user put there, or
    // one a crashed run left behind. The chooser answers into a folder of this run's own, which
    // it is told as its TEMP.
    const std::unique_ptr<WKE_Run_Folder> ordner = Make_Profile_Answer_Folder(temp);
    if (!ordner)
        return nullptr;
    const std::string vorgabe = std::string("DEFAULT=") + (aktuell ? aktuell : "");
    const char *argv[] = {programm.c_str(), "TRANSFER", vorgabe.c_str(), nullptr};
    const char *gewaehlt = nullptr;
    // Not started or ended abnormally: whatever lies in the folder is no answer of this run.
    if (WKESpawnv_Env(0, programm.c_str(), argv, "TEMP", ordner->Path().c_str()) >= 0)
        gewaehlt = Read_Profile_Answer_In(*ordner, auswahl);
    return gewaehlt;
}
