// Reactions of the form to the user's edits, and its choice lists.

#include <QComboBox>
#include <QStandardItemModel>
#include <algorithm>

#include "clt/bsp.h"
#include "floor/deck61_data.h"
#include "floor/schwingung.h"
#include "floor/wketext.h"
#include "materials/materialtyp.h"
#include "materials/stegtraeger.h"
#include "ui/mainwindow.h"
#include "ui/plattenpanels.h"

namespace {

const QStringList &nadelholz()
{
    static const QStringList l{"C14", "C16 (S7)", "C18", "C20", "C22", "C24 (S10)", "C27", "C30 (S13)", "C35", "C40", "C45", "C50"};
    return l;
}

const QStringList &laubholz()
{
    static const QStringList l{"D30", "D35", "D40", "D50", "D60", "D70"};
    return l;
}

// The products of a series by width, then depth, each with its number in the catalogue.
QVector<QPair<QString, int>> serie(const Stegtraeger_Serie &s)
{
    QVector<int> nummern;
    for (int i = 0; s.produkte && i < s.anzahl; ++i)
        nummern << i;
    std::stable_sort(nummern.begin(), nummern.end(), [&s](int a, int b) {
        const Stegtraeger_Produkt &x = s.produkte[a], &y = s.produkte[b];
        return x.b != y.b ? x.b < y.b : x.h < y.h;
    });
    QVector<QPair<QString, int>> l;
    for (int i : nummern)
        l << qMakePair(WKEText_to_QString(s.produkte[i].name), i);
    return l;
}

// The screed kinds with a fixed modulus and weight per cm of thickness.
struct Estrich {
    int E;
    double G;
};
const Estrich kEstriche[3] = {{25000, 0.22}, {14000, 0.22}, {10000, 0.23}};

QString b_text(double b)
{
    return QStringLiteral("<html> &rArr; <b>b = ") + QString::number(b, 'f', 0) + QStringLiteral("</b></html>");
}

}  // namespace

int MainWindow_holzart_code(const MainWindow *w);

namespace {

// Given stiffnesses can be in force: on a beam floor, on a one-way plate (which has no torsion to
// leave open), and on a plate with the approximation.
bool EI_direkt_moeglich(const MainWindow *w)
{
    const bool einachsig = w->rb_brettsperrholz->isChecked() ? w->wd_bsph->cb_bsph_einachsig->isChecked()
                           : w->rb_brettstapelholz->isChecked() ? w->wd_bsth->cb_bsth_einachsig->isChecked()
                                                                : false;
    return w->rb_cal_naeherung->isChecked() || w->rb_typ_balken->isChecked() || einachsig;
}

// A two-way plate in the plate model keeps its own build-up: the given stiffnesses stay stored (and
// ticked, if they were), but the group is greyed and says that they are not used there. While
// they are in force they replace the screed's plate action.
void EI_direkt_gruppe_zeigen(MainWindow *w)
{
    const bool moeglich = EI_direkt_moeglich(w);
    w->gb_EI_direkt->setEnabled(moeglich);
    w->gb_EI_direkt->setTitle(moeglich ? QString::fromUtf8("Steifigkeiten direkt vorgeben in [MNm²/m]")
                                       : QString::fromUtf8("Steifigkeiten direkt vorgeben in [MNm²/m] – "
                                                           "im Plattenmodell nicht verwendet"));
    w->cb_plattenwirkung->setEnabled(!(moeglich && w->gb_EI_direkt->isChecked()));
}

}  // namespace

void MainWindow::change_typ()
{
    protokoll("change_typ");
    tabWidget->setTabEnabled(1, rb_typ_balken->isChecked());
    tabWidget->setTabEnabled(2, rb_typ_platte->isChecked());
    if (rb_typ_platte->isChecked())
        change_typ_platte();
    drawSystem();
    fill_cb_Holzguete_balken();
    EI_direkt_gruppe_zeigen(this);
    // The window keeps its size: the form scrolls inside when it needs more room.
}

void MainWindow::change_typ_platte()
{
    protokoll("change_typ_platte");
    wd_bsph->setVisible(rb_brettsperrholz->isChecked());
    wd_bsth->setVisible(rb_brettstapelholz->isChecked());
    if (rb_brettstapelholz->isChecked()) {
        wd_bsth->sb_deckenhoehe->setEnabled(true);
        wd_bsth->lbl_deckenhoehe->setEnabled(true);
        fill_cb_Holzguete_bsth();
    } else {
        wd_bsph->gb_bsph->setVisible(rb_brettsperrholz->isChecked());
    }
    wd_bsph->pb_matfrei->setEnabled(wd_bsph->cb_matfrei->isChecked());
    // The build-up line shows the plate in force whenever it can be seen.
    set_deckenhoehe_bsph(0);
    EI_direkt_gruppe_zeigen(this);
}

void MainWindow::change_cal_options()
{
    protokoll("change_cal_options");
    const bool nutzung_vorher = !gb_nutzung->isHidden();
    gb_bild72->setVisible(rb_nachweis_ec->isChecked());
    gb_nutzung->setVisible(rb_nachweis_hummik->isChecked());
    cb_durchlaufwirkung->setEnabled(rb_cal_fourier->isChecked());
    EI_direkt_gruppe_zeigen(this);
    if (rb_cal_naeherung->isChecked())
        cb_durchlaufwirkung->setChecked(false);
    // Every method reads or refuses the intermediate supports (the approximation refuses a
    // flexible line with three or more spans): the user must always be able to change them.
    gb_auflager->setEnabled(table_feldlaengen->rowCount() >= 2);
    // The group of the other method may need more room than the one it replaces ("Nutzungsart"
    // for the research method): the window grows so that the sketch and the panel stay in view.
    if (isVisible() && nutzung_vorher != !gb_nutzung->isHidden())
        fenster_einpassen(true);
}

void MainWindow::change_EI_direkt()
{
    protokoll("change_EI_direkt");
    EI_direkt_gruppe_zeigen(this);
    cal_summe_g();
}

void MainWindow::cal_g_Estrich()
{
    protokoll("cal_g_Estrich");
    sb_estrich_g->setValue(sb_estrich_d->value() * sb_estrich_G->value() / 10);
    cal_summe_g();
}

void MainWindow::setComboBoxEstrichEditable(int)
{
    protokoll("setComboBoxEstrichEditable");
    const int i = cb_estrich_art->currentIndex();
    cb_estrich_art->setEditable(i > 2);
    sb_estrich_E->setReadOnly(false);
    sb_estrich_G->setReadOnly(false);
    if (i >= 0 && i <= 2) {
        sb_estrich_E->setValue(kEstriche[i].E);
        sb_estrich_G->setValue(kEstriche[i].G);
    }
    sb_estrich_E->setReadOnly(i <= 2);
    sb_estrich_G->setReadOnly(i <= 2);
    if (i <= 2) {
        sb_estrich_g->setValue(sb_estrich_d->value() * sb_estrich_G->value() / 10);
        cal_summe_g();
    }
}

void MainWindow::comboBoxEditTextChanged(QString text)
{
    protokoll("comboBoxEditTextChanged");
    const int gleich = cb_estrich_art->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (gleich >= 0)
        cb_estrich_art->setCurrentIndex(gleich);
    if (cb_estrich_art->currentIndex() >= 0)
        cb_estrich_art->setItemText(cb_estrich_art->currentIndex(), text);
}

void MainWindow::cal_a_Bild_72(int)
{
    protokoll("cal_a_Bild_72");
    int v = hsl_a_Bild_72->value();
    if (v < 50) {
        hsl_a_Bild_72->setValue(50);
        v = hsl_a_Bild_72->value();
    }
    const double a = v < 100 ? 0.5 : static_cast<double>(v / 100);
    const double b = b_Bild72(a);
    sb_a_Bild72->setValue(a);
    lb_b_Bild72->setText(b_text(b));
}

void MainWindow::adjust_slider_Bild_72(double value)
{
    protokoll("adjust_slider_Bild_72");
    const bool alt = hsl_a_Bild_72->blockSignals(true);
    hsl_a_Bild_72->setValue(static_cast<int>(value * 100));
    lb_b_Bild72->setText(b_text(b_Bild72(value)));
    hsl_a_Bild_72->blockSignals(alt);
}

void MainWindow::set_balken_masse_steico(int index)
{
    protokoll("set_balken_masse_steico");
    const Stegtraeger_Serie *s = rb_holzart_SteicoWall->isChecked()    ? &Steico_Wall_Serie
                                 : rb_holzart_SteicoJoist->isChecked() ? &Steico_Joist_Serie
                                                                       : nullptr;
    // While the list is refilled the index is -1: no product, nothing changes.
    index = index >= 0 ? cb_holzguete->itemData(index).toInt() : -1;
    if (!s || !s->produkte || index < 0 || index >= s->anzahl)
        return;
    sb_balkenbreite->setValue(s->produkte[index].b);
    sb_balkenhoehe->setValue(s->produkte[index].h);
}

void MainWindow::set_deckenhoehe_bsph(int)
{
    protokoll("set_deckenhoehe_bsph");
    if (rb_typ_balken->isChecked() || !rb_brettsperrholz->isChecked())
        return;
    const BSP_Typ *p = nullptr;
    // The form's own check box decides: the data object takes it only with the next transfer.
    if (wd_bsph->cb_matfrei->isChecked()) {
        p = &projektdaten.matfrei_bsp;
    } else {
        const int m = wd_bsph->cb_brettsperrholzart->currentIndex();
        const int t = wd_bsph->cb_brettsperrholzguete->currentIndex();
        if (m >= 0 && t >= 0)
            p = BSP_get_Typ(static_cast<unsigned int>(m), t);
    }
    const QString kopf = QStringLiteral("<html><head/><body><p><span style=\" font-weight:600;\">Aufbau:</span> ");
    if (!p || p->anzahl <= 0) {
        // No layers to show: never a build-up of another plate.
        wd_bsph->lb_BSPH_Aufbau->setText(kopf + QStringLiteral("-</p></body></html>"));
        return;
    }
    // The thicknesses from the top, joined by "-" as the report writes them; the layers that run
    // in the direction of the cover layers are bold.
    const int n = p->anzahl < BSP_MAX_SCHICHTEN ? p->anzahl : BSP_MAX_SCHICHTEN;
    const int d = wd_bsph->rb_decklagen_x->isChecked() ? 0 : 1;
    QString text = kopf;
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            text += QLatin1Char('-');
        const QString dicke = QString::asprintf("%.1f", p->schicht[i].dicke);
        if (p->schicht[i].richtung == d)
            text += QStringLiteral("<span style=\" font-weight:600;\">") + dicke + QStringLiteral("</span>");
        else
            text += dicke;
    }
    text += QStringLiteral("</p></body></html>");
    wd_bsph->lb_BSPH_Aufbau->setText(text);
}

int MainWindow_holzart_code(const MainWindow *w)
{
    const struct {
        QRadioButton *rb;
        int code;
    } holzarten[] = {{w->rb_holzart_NH, 0},           {w->rb_holzart_LH, 1},         {w->rb_holzart_BSH_DIN, 3},
                     {w->rb_holzart_BSH_EC, 2},       {w->rb_holzart_Baubuche_GL75, 17}, {w->rb_holzart_Baubuche_Platte, 18},
                     {w->rb_holzart_Kerto_Q, 11},     {w->rb_holzart_Kerto_S, 10},   {w->rb_holzart_Steico_LVL, 19},
                     {w->rb_holzart_SteicoWall, -12}, {w->rb_holzart_SteicoJoist, -13}};
    for (const auto &h : holzarten)
        if (h.rb->isChecked())
            return h.code;
    return 0;
}

int Holzguete_Aus_Liste(const QComboBox *liste)
{
    const QVariant guete = liste->currentData();
    return guete.isValid() ? guete.toInt() : liste->currentIndex();
}

int Holzguete_Zeile(const QComboBox *liste, int guete)
{
    return guete >= 0 ? liste->findData(guete) : -1;
}

void MainWindow::fill_cb_Holzguete_balken()
{
    protokoll("fill_cb_Holzguete_balken");
    if (!rb_typ_balken->isChecked())
        return;
    QStringList l;
    QVector<QPair<QString, int>> produkte;
    if (rb_holzart_NH->isChecked()) l = nadelholz();
    else if (rb_holzart_LH->isChecked()) l = laubholz();
    else if (rb_holzart_BSH_DIN->isChecked())
        l = QStringList{"GL24h (BS11)", "GL24c (BS11)", "GL28h (BS14)", "GL28c (BS14)", "GL32h (BS16)", "GL32c (BS16)", "GL36h (BS18)", "GL36c (BS18)"};
    else if (rb_holzart_BSH_EC->isChecked())
        l = QStringList{"GL20h", "GL22h", "GL24h", "GL26h", "GL28h", "GL30h", "GL32h", "GL20c", "GL22c", "GL24c", "GL26c", "GL28c", "GL30c", "GL32c"};
    else if (rb_holzart_Kerto_S->isChecked()) l = QStringList{"21-75 mm"};
    else if (rb_holzart_Kerto_Q->isChecked()) l = QStringList{"21-24 mm", "27-69 mm"};
    else if (rb_holzart_Baubuche_GL75->isChecked()) l = QStringList{"GL75 flachkant", "GL75 hochkant"};
    else if (rb_holzart_Baubuche_Platte->isChecked()) l = QStringList{"S 40 mm", "S 60 mm", "Q 40 mm"};
    else if (rb_holzart_Steico_LVL->isChecked()) l = QStringList{"R", "X t <= 24", "X t >= 27"};
    else if (rb_holzart_SteicoWall->isChecked()) produkte = serie(Steico_Wall_Serie);
    else if (rb_holzart_SteicoJoist->isChecked()) produkte = serie(Steico_Joist_Serie);
    else l = QStringList{"---"};
    for (int i = 0; i < l.size(); ++i)
        produkte << qMakePair(l[i], i);
    cb_holzguete->clear();
    for (const auto &p : produkte)
        cb_holzguete->addItem(p.first, p.second);
    if (erste_fuellung_balken && rb_holzart_NH->isChecked())
        cb_holzguete->setCurrentIndex(Holzguete_Zeile(cb_holzguete, 5));
    else
        cb_holzguete->setCurrentIndex(std::max(0, Holzguete_Zeile(cb_holzguete, projektdaten.holzguete)));
    erste_fuellung_balken = false;
    const bool steico = rb_holzart_SteicoWall->isChecked() || rb_holzart_SteicoJoist->isChecked();
    sb_balkenbreite->setEnabled(!steico);
    sb_balkenhoehe->setEnabled(!steico);
    const bool richtung = Mat_hat_Belastungsrichtung(MainWindow_holzart_code(this)) != 0;
    rb_flachkant->setEnabled(richtung);
    rb_hochkant->setEnabled(richtung);
}

void MainWindow::fill_cb_Holzguete_bsth()
{
    protokoll("fill_cb_Holzguete_bsth");
    if (!rb_brettstapelholz->isChecked())
        return;
    QStringList l;
    int vorgabe = 0;
    if (wd_bsth->rb_holzart_NH_bsth->isChecked()) {
        l = nadelholz();
        vorgabe = 5;
    } else if (wd_bsth->rb_holzart_LH_bsth->isChecked()) {
        l = laubholz();
    } else {
        l = QStringList{"---"};
    }
    // The list the user sees now: when it is refilled with the same kind (the plate kind was
    // switched there and back), the grade the user chose stays.
    QStringList bisher;
    for (int i = 0; i < wd_bsth->cb_holzguete_bsth->count(); ++i)
        bisher << wd_bsth->cb_holzguete_bsth->itemText(i);
    const int gewaehlt = wd_bsth->cb_holzguete_bsth->currentIndex();
    wd_bsth->cb_holzguete_bsth->clear();
    wd_bsth->cb_holzguete_bsth->addItems(l);
    // The stored grade is shown when it belongs to the kind now on, so that it survives a
    // restart; a switch of the kind starts the new list at its default, never at the old index.
    const bool umgeschaltet = sender() == wd_bsth->rb_holzart_NH_bsth || sender() == wd_bsth->rb_holzart_LH_bsth;
    const int kind = wd_bsth->rb_holzart_NH_bsth->isChecked() ? 0 : wd_bsth->rb_holzart_LH_bsth->isChecked() ? 1 : -1;
    const int g = projektdaten.holzguete_bsth;
    const bool gespeichert = !umgeschaltet && kind >= 0 && kind == projektdaten.holzart_bsth && g >= 0 && g < l.size();
    const bool gleiche_liste = !umgeschaltet && bisher == l && gewaehlt >= 0 && gewaehlt < l.size();
    wd_bsth->cb_holzguete_bsth->setCurrentIndex(gleiche_liste ? gewaehlt : gespeichert ? g : vorgabe);
}

void MainWindow::fill_cb_Brettsperrholzguete()
{
    protokoll("fill_cb_Brettsperrholzguete");
    const int m = wd_bsph->cb_brettsperrholzart->currentIndex();
    QStringList l;
    if (m >= 0)
        for (int i = 0; i < BSP_Anzahl_Typen(static_cast<unsigned int>(m)); ++i)
            l << WKEText_to_QString(BSP_Typ_Name(static_cast<unsigned int>(m), i));
    wd_bsph->cb_brettsperrholzguete->clear();
    wd_bsph->cb_brettsperrholzguete->addItems(l);
    wd_bsph->cb_brettsperrholzguete->setCurrentIndex(l.isEmpty() ? -1 : 0);
}
