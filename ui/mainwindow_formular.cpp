// The project between the form and the data object.

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QPointer>
#include <QStandardItemModel>
#include <algorithm>
#include <cmath>

#include "floor/deck61_data.h"
#include "ui/mainwindow.h"
#include "ui/plattenpanels.h"
#include "ui/vexaspinbox.h"

namespace {

// Sets a number field and names it when the field could not take the value as it is (outside its
// range, more decimals than it shows, a fraction in a whole-number field), so that a later save
// never changes a stored value without a word. Fields that the project's floor kind does not use
// (zaehlt false) are set silently.
using Verborgen = QHash<const QAbstractSpinBox *, QPair<double, double>>;

// setValue clamps to the field's range and rounds to its decimals, so reading the field back shows
// whether the value survived. A stored 12.34 in a one-decimal field reads back as 12.3. That is
// 0.04 off against a tolerance of about 1.2e-8, so the name goes into geaendert.
void setze(QDoubleSpinBox *sb, double wert, const QString &name, QStringList *geaendert, bool zaehlt = true,
           Verborgen *verborgen = nullptr)
{
    sb->setValue(wert);
    if (!zaehlt) {
        // An unused field is not reported, but the pair of shown and stored value is kept under
        // the field's address, and feldwert hands the stored one back later. The test is written
        // as !(a == b) so that a NaN, which equals nothing, is kept as well.
        if (verborgen && !(sb->value() == wert))
            verborgen->insert(sb, {sb->value(), wert});
        return;
    }
    // The tolerance is relative for large numbers and 1e-9 below 1, so conversion noise is no
    // change: for 11000 it is 1.1e-5. A NaN fails the comparison below and is therefore named.
    const double toleranz = 1e-9 * std::max(1.0, std::fabs(wert));
    if (!(std::fabs(sb->value() - wert) <= toleranz) && !geaendert->contains(name))
        geaendert->append(name);
}

// Whole-number fields follow the same scheme with an exact comparison: 3.7 is set as 3, and 3 is
// not 3.7, so the field is named or, if unused, its stored 3.7 is kept in verborgen.
void setze(QSpinBox *sb, double wert, const QString &name, QStringList *geaendert, bool zaehlt = true,
           Verborgen *verborgen = nullptr)
{
    // Converting a double outside the range of int is undefined in C++, so the value is made
    // finite and limited to ±2000000000 first. NaN and infinity become 0 and still count as
    // changed, because the check below compares with the original wert.
    const double t = std::isfinite(wert) ? std::trunc(wert) : 0.0;
    const int v = t > 2e9 ? 2000000000 : t < -2e9 ? -2000000000 : static_cast<int>(t);
    sb->setValue(v);
    if (!zaehlt && verborgen && !(sb->value() == wert))
        verborgen->insert(sb, {static_cast<double>(sb->value()), wert});
    if (zaehlt && !(sb->value() == wert) && !geaendert->contains(name))
        geaendert->append(name);
}

}  // namespace

// Counterpart of setze for reading. For an unused field it returns the stored value that the field
// could not show, so reading the form does not replace a stored 12.34 by the displayed 12.3.
// genutzt has to follow the same condition as zaehlt in data2maske, or the two disagree on which
// value counts.
double MainWindow::feldwert(const QDoubleSpinBox *sb, bool genutzt) const
{
    const auto it = verborgene_werte.constFind(sb);
    // The stored value holds only while the field still shows what setze left in it. After any
    // change to another number the comparison fails and the field's own value is taken. The exact
    // comparison works because it->first was itself read from this field.
    if (!genutzt && it != verborgene_werte.constEnd() && sb->value() == it->first)
        return it->second;
    return sb->value();
}

// Returns double, not int, because the kept value may have a fraction or exceed the range of int.
double MainWindow::feldwert(const QSpinBox *sb, bool genutzt) const
{
    const auto it = verborgene_werte.constFind(sb);
    if (!genutzt && it != verborgene_werte.constEnd() && sb->value() == it->first)
        return it->second;
    return sb->value();
}

void MainWindow::offene_zellen_uebernehmen()
{
    // A cell typed into but not yet confirmed (no Enter, not left: the tool bar's buttons take no
    // focus) still holds the number shown before. The calculation, the report and a save read the
    // form after this, so they work with what the user sees in the cell.
    static bool laeuft = false;
    // A commit changes the table's model, and whatever reacts to that may read the form again
    // through maske2data, which calls this method. The flag makes such a nested call return at
    // once instead of committing the same editors a second time.
    if (laeuft)
        return;
    laeuft = true;
    for (QAbstractItemView *v : {static_cast<QAbstractItemView *>(table_feldlaengen),
                                 static_cast<QAbstractItemView *>(table_einwirkungen),
                                 static_cast<QAbstractItemView *>(tv_auflager)}) {
        if (!v)
            continue;
        // The delegates' editors; the cells' own widgets (delete buttons) are no editors. A commit
        // may change the table's rows and release other editors meanwhile.
        QList<QPointer<QWidget>> editoren;
        // The editors are collected before anything is committed, since a commit can change the
        // viewport's children during the loop. Only direct children are taken: the line edit
        // inside a spin box is a part of its editor and not an editor itself.
        for (QWidget *ed : v->viewport()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (qobject_cast<QAbstractSpinBox *>(ed) || qobject_cast<QComboBox *>(ed))
                editoren.append(ed);
        for (const QPointer<QWidget> &ed : editoren) {
            QWidget *editor = ed.data();
            // The QPointer turns null when an earlier commit has deleted the editor. A hidden
            // editor is no longer in use, and its content must not be written again.
            if (!editor || editor->isHidden())
                continue;
            // commitData and closeEditor are protected slots of the view, so they are called by
            // name. The direct connection runs them before the next statement, which the caller
            // relies on when it reads the cells right afterwards. The commit has to come first,
            // because closing an editor does not write its content.
            QMetaObject::invokeMethod(v, "commitData", Qt::DirectConnection, Q_ARG(QWidget *, editor));
            QMetaObject::invokeMethod(v, "closeEditor", Qt::DirectConnection, Q_ARG(QWidget *, editor),
                                      Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
        }
    }
    laeuft = false;
}

void MainWindow::offene_felder_abschliessen()
{
    // Only where the user asked for the form to be used: the form is also read while a field is
    // being typed into (the sketch follows the width), and that must not end the edit.
    Zahleneingabe::offene_eingaben_abschliessen(this);
}

// Copies the form into projektdaten. Where no button of a group is on, or a list has no current
// row, the old value stays, so a code the form cannot show survives. Number fields that the chosen
// kind of floor does not use go through feldwert for the same reason. drawSystem calls this before
// each drawing, so it has to stay repeatable without altering unused values.
void MainWindow::maske2data()
{
    protokoll("maske2data");
    // Must come before the tables are read below, or a number still being typed would be missing
    // from felder and einwirkungen.
    offene_zellen_uebernehmen();
    DECK61_DATA &d = projektdaten;
    if (rb_nachweis_ec->isChecked()) d.nachweis = 0;
    else if (rb_nachweis_hummik->isChecked()) d.nachweis = 1;
    if (rb_nutzung_1->isChecked()) d.nutzung = 0;
    else if (rb_nutzung_2->isChecked()) d.nutzung = 1;
    if (rb_cal_fourier->isChecked()) d.cal_methode = 0;
    else if (rb_cal_naeherung->isChecked()) d.cal_methode = 1;
    if (rb_typ_balken->isChecked()) d.typ = 0;
    else if (rb_typ_platte->isChecked()) d.typ = 1;
    // The pairs of button and code must match the table in data2maske. If they differ, loading a
    // project and reading the form back would change its holzart.
    const struct {
        QRadioButton *rb;
        int code;
    } holzarten[] = {{rb_holzart_NH, 0},           {rb_holzart_LH, 1},         {rb_holzart_BSH_DIN, 3},
                     {rb_holzart_BSH_EC, 2},       {rb_holzart_Baubuche_GL75, 17}, {rb_holzart_Baubuche_Platte, 18},
                     {rb_holzart_Kerto_Q, 11},     {rb_holzart_Kerto_S, 10},   {rb_holzart_Steico_LVL, 19},
                     {rb_holzart_SteicoWall, -12}, {rb_holzart_SteicoJoist, -13}};
    for (const auto &h : holzarten)
        if (h.rb->isChecked()) {
            d.holzart = h.code;
            break;
        }
    if (wd_bsth->rb_holzart_NH_bsth->isChecked()) d.holzart_bsth = 0;
    else if (wd_bsth->rb_holzart_LH_bsth->isChecked()) d.holzart_bsth = 1;
    // Both flags need the plate type as well as the plate kind, because the buttons for the kind
    // keep their state while beams are selected. With beams chosen both are false, and the plate
    // fields count as unused.
    const bool brettstapel = rb_typ_platte->isChecked() && rb_brettstapelholz->isChecked();
    const bool brettsperrholz = rb_typ_platte->isChecked() && rb_brettsperrholz->isChecked();
    d.EI_verhaeltnis = feldwert(wd_bsth->sb_EIquer_EIlaengs, brettstapel);
    if (rb_brettsperrholz->isChecked()) d.plattenart = 0;
    else if (rb_brettstapelholz->isChecked()) d.plattenart = 1;
    if (wd_bsph->rb_decklagen_x->isChecked()) d.decklagen = 0;
    else if (wd_bsph->rb_decklagen_y->isChecked()) d.decklagen = 1;
    if (rb_flachkant->isChecked()) d.balkenrichtung = 4;
    else if (rb_hochkant->isChecked()) d.balkenrichtung = 5;

    // The tick is kept as the user set it, also where the given values are not used (a plate in
    // the plate model): the calculation and the report decide by Steifigkeiten_direkt_verwendet,
    // and the group says so.
    d.EI_direkt = gb_EI_direkt->isChecked() ? 1 : 0;
    d.EI_l_direkt = feldwert(sb_EI_laengs_direkt, gb_EI_direkt->isChecked());
    d.EI_q_direkt = feldwert(sb_EI_quer_direkt, gb_EI_direkt->isChecked());
    d.schubverf_x = wd_bsph->cb_schubverf_x->isChecked() ? 1 : 0;
    d.schubverf_y = wd_bsph->cb_schubverf_y->isChecked() ? 1 : 0;
    d.bsph_nue = feldwert(wd_bsph->sb_bsph_nue, brettsperrholz);
    d.bsth_nue = feldwert(wd_bsth->sb_bsth_nue, brettstapel);
    // One value serves both plate kinds, so genutzt depends on the plate type alone. It is read
    // from the field in wd_bsph; data2maske copies that field into the one in wd_bsth.
    d.drillsteifigkeit = feldwert(wd_bsph->sb_drillsteifigkeit, rb_typ_platte->isChecked());

    // An empty list has the index -1, and the data then keep their value. The grade of the beams
    // is translated from the list by Holzguete_Aus_Liste, whereas the three lists below store the
    // row number itself.
    if (cb_holzguete->currentIndex() >= 0) d.holzguete = Holzguete_Aus_Liste(cb_holzguete);
    if (wd_bsph->cb_brettsperrholzart->currentIndex() >= 0) d.bsp_hersteller = wd_bsph->cb_brettsperrholzart->currentIndex();
    if (wd_bsph->cb_brettsperrholzguete->currentIndex() >= 0) d.bsp_typ = wd_bsph->cb_brettsperrholzguete->currentIndex();
    if (wd_bsth->cb_holzguete_bsth->currentIndex() >= 0) d.holzguete_bsth = wd_bsth->cb_holzguete_bsth->currentIndex();

    // The field holds a thousandth of the stored number: 5.2 in the form becomes 5200 here, and
    // data2maske divides by 1000 again.
    d.deckenbreite = sb_deckenbreite->value() * 1000;
    d.balkenbreite = feldwert(sb_balkenbreite, rb_typ_balken->isChecked());
    if (rb_typ_balken->isChecked())
        d.balkenhoehe = sb_balkenhoehe->value();
    // balkenhoehe is shared by two fields, and only the one belonging to the chosen floor may
    // write it. With rb_brettsperrholz on a plate neither does, and the stored height stays as it
    // was.
    if (rb_typ_platte->isChecked() && rb_brettstapelholz->isChecked())
        d.balkenhoehe = wd_bsth->sb_deckenhoehe->value();
    d.balkenabstand = feldwert(sb_balkenabstand, rb_typ_balken->isChecked());
    d.daempfung = sb_daempf->value();
    d.durchlaufwirkung = cb_durchlaufwirkung->isChecked() ? 1 : 0;

    d.anzahl_felder = table_feldlaengen->rowCount();
    // The list is rebuilt from the table. A row without an item gives 0.0 instead of being
    // skipped, so the length of felder stays equal to anzahl_felder.
    d.felder.clear();
    for (int r = 0; r < table_feldlaengen->rowCount(); ++r) {
        const QTableWidgetItem *it = table_feldlaengen->item(r, 0);
        d.felder.append(it ? it->data(Qt::EditRole).toDouble() : 0.0);
    }

    d.estrich = gb_Estrich->isChecked() ? 1 : 0;
    d.ergebnisse_ausfuehrlich = gb_ergebnisse->isChecked() ? 1 : 0;
    d.plattenwirkung = cb_plattenwirkung->isChecked() ? 1 : 0;
    d.estrich_art = cb_estrich_art->currentIndex();
    // Only the fourth entry, index 3, has a name of its own to keep. For the others "frei" is
    // stored, which data2maske then shows as the text of the fourth entry.
    d.estrich_name = d.estrich_art == 3 ? cb_estrich_art->currentText() : QStringLiteral("frei");
    d.estrich_d = feldwert(sb_estrich_d, gb_Estrich->isChecked());
    d.estrich_E = feldwert(sb_estrich_E, gb_Estrich->isChecked());
    d.estrich_g_cm = feldwert(sb_estrich_G, gb_Estrich->isChecked());
    d.estrich_g = sb_estrich_g->value();

    d.einwirkungen.clear();
    // Column 0 holds the name and column 1 the load. A missing item gives an empty name or 0.0, so
    // each row still yields one entry and the count set below fits the list.
    for (int r = 0; r < table_einwirkungen->rowCount(); ++r) {
        Einwirkung e;
        const QTableWidgetItem *name = table_einwirkungen->item(r, 0);
        const QTableWidgetItem *g = table_einwirkungen->item(r, 1);
        e.name = name ? name->data(Qt::EditRole).toString() : QString();
        e.g = g ? g->data(Qt::EditRole).toDouble() : 0.0;
        d.einwirkungen.append(e);
    }
    d.anzahl_einwirkungen = table_einwirkungen->rowCount();

    d.a_Bild72 = feldwert(sb_a_Bild72, rb_nachweis_ec->isChecked());
    d.matfrei = wd_bsph->cb_matfrei->isChecked() ? 1 : 0;
    change_cal_options();
    cal_summe_g();
    d.bsth_einachsig = wd_bsth->cb_bsth_einachsig->isChecked() ? 1 : 0;
    d.bsph_einachsig = wd_bsph->cb_bsph_einachsig->isChecked() ? 1 : 0;
    // Comes after the tick was read above and overrides it: without a screed plattenwirkung is
    // stored as 0 even if the box is ticked.
    if (d.estrich == 0)
        d.plattenwirkung = 0;
}

// Fills the form from projektdaten and collects in geaenderte_felder what the form could not take
// over unchanged. It also repairs the supports in the data themselves. The entries of
// cb_estrich_art and auflager_typen are appended without clearing them, so the method expects a
// form that has not been filled before.
void MainWindow::data2maske()
{
    protokoll("data2maske");
    DECK61_DATA &d = projektdaten;
    QStringList *g = &geaenderte_felder;
    // Taken from the data, while maske2data takes the same two conditions from the buttons. They
    // decide which fields are named when changed and which only have their stored value put aside.
    const bool brettstapel = d.typ == 1 && d.plattenart == 1;
    const bool brettsperrholz = d.typ == 1 && d.plattenart == 0;

    gb_Estrich->setChecked(d.estrich == 1);
    gb_EI_direkt->setChecked(d.EI_direkt == 1);
    setze(sb_EI_laengs_direkt, d.EI_l_direkt, QStringLiteral("EI längs"), g, d.EI_direkt == 1, &verborgene_werte);
    setze(sb_EI_quer_direkt, d.EI_q_direkt, QStringLiteral("EI quer"), g, d.EI_direkt == 1, &verborgene_werte);
    cb_plattenwirkung->setChecked(d.plattenwirkung == 1);

    // The order of the entries is the meaning of estrich_art: 0 to 2 are the fixed kinds and 3 is
    // the free one, which carries the project's own name. A new entry in between would shift the
    // codes of stored projects.
    cb_estrich_art->addItem(QIcon(), QStringLiteral("Zement-Estrich"));
    cb_estrich_art->addItem(QIcon(), QStringLiteral("Anhydrit-Estrich"));
    cb_estrich_art->addItem(QIcon(), QStringLiteral("Gussasphalt-Estrich"));
    cb_estrich_art->addItem(QIcon(), d.estrich_name.isEmpty() ? QStringLiteral("freier Estrich") : d.estrich_name);

    rb_nachweis_ec->setChecked(d.nachweis == 0);
    rb_nachweis_hummik->setChecked(d.nachweis == 1);
    rb_nutzung_1->setChecked(d.nutzung == 0);
    rb_nutzung_2->setChecked(d.nutzung == 1);
    rb_cal_fourier->setChecked(d.cal_methode == 0);
    rb_cal_naeherung->setChecked(d.cal_methode == 1);
    rb_typ_balken->setChecked(d.typ == 0);
    rb_typ_platte->setChecked(d.typ == 1);
    const struct {
        QRadioButton *rb;
        int code;
    } holzarten[] = {{rb_holzart_NH, 0},           {rb_holzart_LH, 1},         {rb_holzart_BSH_DIN, 3},
                     {rb_holzart_BSH_EC, 2},       {rb_holzart_Baubuche_GL75, 17}, {rb_holzart_Baubuche_Platte, 18},
                     {rb_holzart_Kerto_Q, 11},     {rb_holzart_Kerto_S, 10},   {rb_holzart_Steico_LVL, 19},
                     {rb_holzart_SteicoWall, -12}, {rb_holzart_SteicoJoist, -13}};
    // Stays false only if no entry of the table has the stored code. That is reported for beams
    // alone, since a plate does not use this choice.
    bool holzart_bekannt = false;
    for (const auto &h : holzarten) {
        h.rb->setChecked(d.holzart == h.code);
        holzart_bekannt = holzart_bekannt || d.holzart == h.code;
    }
    // An unknown code leaves no button on; the data keep it until the user chooses.
    if (!holzart_bekannt && d.typ == 0)
        g->append(QStringLiteral("Holzart der Balken"));
    rb_flachkant->setChecked(d.balkenrichtung == 4);
    rb_hochkant->setChecked(d.balkenrichtung == 5);
    wd_bsth->rb_holzart_NH_bsth->setChecked(d.holzart_bsth == 0);
    wd_bsth->rb_holzart_LH_bsth->setChecked(d.holzart_bsth == 1);
    setze(wd_bsth->sb_EIquer_EIlaengs, d.EI_verhaeltnis, QStringLiteral("EI quer / EI längs"), g, brettstapel, &verborgene_werte);
    rb_brettsperrholz->setChecked(d.plattenart == 0);
    rb_brettstapelholz->setChecked(d.plattenart == 1);
    wd_bsph->rb_decklagen_x->setChecked(d.decklagen == 0);
    wd_bsph->rb_decklagen_y->setChecked(d.decklagen == 1);
    wd_bsph->cb_schubverf_x->setChecked(d.schubverf_x != 0);
    wd_bsph->cb_schubverf_y->setChecked(d.schubverf_y != 0);
    setze(wd_bsph->sb_bsph_nue, d.bsph_nue, QStringLiteral("Querkontraktionszahl (Brettsperrholz)"), g, brettsperrholz, &verborgene_werte);
    setze(wd_bsth->sb_bsth_nue, d.bsth_nue, QStringLiteral("Querkontraktionszahl (Brettstapel)"), g, brettstapel, &verborgene_werte);
    setze(wd_bsph->sb_drillsteifigkeit, d.drillsteifigkeit, QStringLiteral("Drillsteifigkeit"), g, d.typ == 1, &verborgene_werte);
    // The slider and the second panel take the value the field accepted, not the stored one, so
    // all four show the same number even after clamping or rounding.
    wd_bsph->hsl_drillsteifigkeit->setValue(wd_bsph->sb_drillsteifigkeit->value());
    wd_bsth->sb_drillsteifigkeit_bsth->setValue(wd_bsph->sb_drillsteifigkeit->value());
    wd_bsth->hsl_drillsteifigkeit_bsth->setValue(wd_bsph->sb_drillsteifigkeit->value());

    setze(sb_deckenbreite, d.deckenbreite / 1000, QStringLiteral("Deckenbreite"), g);
    setze(sb_balkenbreite, d.balkenbreite, QStringLiteral("Balkenbreite"), g, d.typ == 0, &verborgene_werte);
    // The same height goes into two fields, of which at most one counts: this one for beams, the
    // next for brettstapel. The other may clamp it silently, and its stored value is kept in
    // verborgene_werte.
    setze(sb_balkenhoehe, d.balkenhoehe, QStringLiteral("Balkenhöhe"), g, d.typ == 0, &verborgene_werte);
    setze(wd_bsth->sb_deckenhoehe, d.balkenhoehe, QStringLiteral("Deckenhöhe"), g, brettstapel, &verborgene_werte);
    setze(sb_balkenabstand, d.balkenabstand, QStringLiteral("Balkenabstand"), g, d.typ == 0, &verborgene_werte);
    setze(sb_daempf, d.daempfung, QStringLiteral("Dämpfung"), g);
    cb_durchlaufwirkung->setChecked(d.durchlaufwirkung != 0);

    // The position in this list is the typ of a support, from 0 for "starr" to 4 for "Bettung".
    // The range check below uses the list's size, so the list has to be filled before it.
    auflager_typen << QStringLiteral("starr") << QStringLiteral("Unterzug/Holz") << QStringLiteral("Unterzug/Stahl")
                   << QStringLiteral("Unterzug/Frei") << QStringLiteral("Bettung");
    auflager_model = new QStandardItemModel(this);

    // One support record per boundary between spans: a file with fewer gets default (rigid)
    // records, unknown types become rigid, and both are named.
    const int felder = d.felder.size();
    // Four spans need three inner supports: with one record in the file, two are added. With one
    // span or none nothing is missing, as the required number is 0 or -1.
    if (d.auflager.size() < felder - 1) {
        d.auflager.resize(felder - 1);
        g->append(QStringLiteral("Zwischenauflager (fehlende Angaben: starr)"));
    }
    // Records beyond the needed number stay in the list and are counted here, but only the first
    // felder - 1 of them get a row below.
    d.anzahl_auflager = d.auflager.size();
    bool typ_geaendert = false;
    for (Auflager &a : d.auflager)
        if (a.typ < 0 || a.typ >= auflager_typen.size()) {
            // Repaired in the data and not only in the form, so that the value can index
            // auflager_typen. The flag gives one message for the whole list, however many supports
            // were affected.
            a.typ = 0;
            typ_geaendert = true;
        }
    if (typ_geaendert)
        g->append(QStringLiteral("Auflagertyp (unbekannt: starr)"));
    for (int i = 0; i + 1 < felder; ++i)
        newAuflager(-1, d.auflager[i].typ);
    // The rows measured once when they are all in: measuring the table for every row made
    // loading a project cost the square of its spans.
    for (int i = 0; i < felder; ++i)
        feldzeile_einsetzen(-1, d.felder[i]);
    table_feldlaengen->resizeRowsToContents();
    tabellenhoehe_feldlaengen(0);

    if ((d.estrich_art < 0 || d.estrich_art > 3) && d.estrich == 1)
        g->append(QStringLiteral("Estrichart"));
    // An index outside 0 to 3 shows the first kind, for example 7 becomes 0. This is named above
    // only if the project uses a screed. The kind is chosen before the fields are set below, so a
    // reaction to the choice cannot overwrite the stored numbers afterwards.
    cb_estrich_art->setCurrentIndex(d.estrich_art >= 0 && d.estrich_art <= 3 ? d.estrich_art : 0);
    setze(sb_estrich_d, d.estrich_d, QStringLiteral("Estrichdicke"), g, d.estrich == 1, &verborgene_werte);
    setze(sb_estrich_E, d.estrich_E, QStringLiteral("E-Modul des Estrichs"), g, d.estrich == 1, &verborgene_werte);
    setze(sb_estrich_G, d.estrich_g_cm, QStringLiteral("Estrichgewicht je cm"), g, d.estrich == 1, &verborgene_werte);
    setze(sb_estrich_g, d.estrich_g, QStringLiteral("Estrich-Eigengewicht"), g, d.estrich == 1, &verborgene_werte);
    setComboBoxEstrichEditable(d.estrich_art);
    // A screed kind of the list sets its own modulus and weight: a file that holds others for it
    // is calculated with the kind's values, and the form names the change.
    if (d.estrich == 1) {
        const QString art = cb_estrich_art->currentText();
        // Compares what the field holds now with the stored value, so it has to run after
        // setComboBoxEstrichEditable. With 25000 stored and 30000 in the field, the difference of
        // 5000 is far above the tolerance of 2.5e-5, and the message gives both numbers. All texts
        // go into one arg call, so a percent sign in a free screed's name is not taken for a
        // placeholder.
        auto vorgabe = [&](double jetzt, double gespeichert, const QString &groesse, const QString &einheit) {
            if (!(std::fabs(jetzt - gespeichert) <= 1e-9 * std::max(1.0, std::fabs(gespeichert))))
                g->append(QStringLiteral("%1: %2 setzt %3 %4 (gespeichert: %5 %4)")
                              .arg(groesse, art, QString::number(jetzt, 'g', 12), einheit,
                                   QString::number(gespeichert, 'g', 12)));
        };
        vorgabe(sb_estrich_E->value(), d.estrich_E, QStringLiteral("E-Modul des Estrichs"), QStringLiteral("N/mm²"));
        vorgabe(sb_estrich_G->value(), d.estrich_g_cm, QStringLiteral("Estrichgewicht je cm"),
                QStringLiteral("kN/m²"));
    }

    // The sum is built from the stored loads while the rows are added, so a project without loads
    // shows 0.
    double summe = 0;
    for (const Einwirkung &e : d.einwirkungen) {
        summe += e.g;
        newEinwirkung(-1, e.name, e.g);
    }
    table_einwirkungen->resizeRowsToContents();
    sb_summe_g->setValue(summe);

    setze(sb_a_Bild72, d.a_Bild72, QStringLiteral("Wert a (Bild 7.2)"), g, d.nachweis == 0, &verborgene_werte);
    // The slider follows the value the field accepted, which may differ from the stored one.
    adjust_slider_Bild_72(sb_a_Bild72->value());

    // The list has to be filled before Holzguete_Zeile can look up the stored grade in it.
    fill_cb_Holzguete_balken();
    if (d.typ == 0 && Holzguete_Zeile(cb_holzguete, d.holzguete) < 0)
        g->append(QStringLiteral("Holzgüte der Balken"));
    // A grade that is not in the list gives a negative row and falls back to the first one. The
    // next maske2data then stores the grade of that row.
    cb_holzguete->setCurrentIndex(std::max(0, Holzguete_Zeile(cb_holzguete, d.holzguete)));

    const int hersteller = d.bsp_hersteller >= 0 && d.bsp_hersteller < wd_bsph->cb_brettsperrholzart->count() ? d.bsp_hersteller : 0;
    // Manufacturer and product count only for a plate of this kind with matfrei off. Otherwise a
    // number outside the lists is replaced in the form without a message.
    const bool katalog = brettsperrholz && d.matfrei == 0;
    if (hersteller != d.bsp_hersteller && katalog)
        g->append(QStringLiteral("Brettsperrholz-Hersteller"));
    wd_bsph->cb_brettsperrholzart->setCurrentIndex(hersteller);
    // Runs between the two choices: the manufacturer is set before it, and the product's range
    // check below needs the finished list.
    fill_cb_Brettsperrholzguete();
    const int produkt = d.bsp_typ >= 0 && d.bsp_typ < wd_bsph->cb_brettsperrholzguete->count() ? d.bsp_typ : 0;
    // The product is named only if the manufacturer was kept. If number 9 of a list of five fell
    // back to 0, the product belongs to another manufacturer anyway, and the one message about the
    // manufacturer is enough.
    if (produkt != d.bsp_typ && hersteller == d.bsp_hersteller && katalog)
        g->append(QStringLiteral("Brettsperrholz-Produkt"));
    wd_bsph->cb_brettsperrholzguete->setCurrentIndex(produkt);

    wd_bsph->cb_matfrei->setChecked(d.matfrei != 0);
    wd_bsph->pb_matfrei->setEnabled(d.matfrei != 0);
    wd_bsph->cb_bsph_einachsig->setChecked(d.bsph_einachsig != 0);
    wd_bsth->cb_bsth_einachsig->setChecked(d.bsth_einachsig != 0);
    gb_ergebnisse->setChecked(d.ergebnisse_ausfuehrlich != 0);
}
