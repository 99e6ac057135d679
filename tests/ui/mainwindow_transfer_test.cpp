// The project through the form and back: a project file opened in the window and copied back
// from the form is the same project, except for the changes the form makes on purpose.

#include <cmath>

#include "fenster_fixture.h"
#include "floor/berechnung.h"
#include "materials/materialtyp.h"
#include "materials/stegtraeger.h"

namespace {

// The changes the form makes on purpose: the torsion field holds whole per cent; the slab effect
// needs the screed;
// only the free screed keeps a name; the fixed screed kinds bring their modulus and weight; the
// screed self-weight is thickness x weight per cm; continuity needs the plate model; the counts
// follow the rows.
DECK61_Werte erwartet(DECK61_Werte d)
{
    d.drillsteifigkeit = std::trunc(d.drillsteifigkeit);
    if (d.estrich == 0)
        d.plattenwirkung = 0;
    if (d.estrich_art != 3)
        d.estrich_name = QStringLiteral("frei");
    const double E[3] = {25000, 14000, 10000}, G[3] = {0.22, 0.22, 0.23};
    if (d.estrich_art >= 0 && d.estrich_art <= 2) {
        d.estrich_E = E[d.estrich_art];
        d.estrich_g_cm = G[d.estrich_art];
    }
    // The form derives the screed's weight into a field of three decimals, which holds it rounded
    // to them (45 mm x 0.12 kN/m2 per cm: 0.540, where the product in doubles is 0.5399999999999999;
    // files of six digits hid the difference).
    d.estrich_g = QString::number(d.estrich_d * d.estrich_g_cm / 10, 'f', 3).toDouble();
    if (d.cal_methode == 1)
        d.durchlaufwirkung = 0;
    d.anzahl_felder = d.felder.size();
    d.anzahl_einwirkungen = d.einwirkungen.size();
    d.anzahl_auflager = d.auflager.size();
    return d;
}

DECK61_Werte balkendecke(int holzart, int guete)
{
    DECK61_Werte d;
    d.typ = 0;
    d.cal_methode = 1;
    d.holzart = holzart;
    d.holzguete = guete;
    d.balkenbreite = 100;
    d.balkenhoehe = 240;
    d.balkenabstand = 625;
    d.balkenrichtung = 5;
    d.deckenbreite = 4250;
    d.daempfung = 0.012;
    d.felder = {4.2};
    d.einwirkungen = {{0.5, QStringLiteral("Balken")}, {0.75, QString::fromUtf8("Fußboden")}};
    d.a_Bild72 = 1.25;
    d.EI_verhaeltnis = 0.1;
    d.bsph_nue = 0.3;
    d.bsth_nue = 0.2;
    d.estrich_d = 50;
    d.estrich_E = 25000;
    d.estrich_g_cm = 0.22;
    d.estrich_g = 1.1;
    d.EI_l_direkt = 1.5;
    d.EI_q_direkt = 0.2;
    d.bsp_hersteller = 2;
    d.bsp_typ = 1;
    return d;
}

struct Projekt {
    const char *name;
    DECK61_Werte d;
};

std::vector<Projekt> projekte()
{
    std::vector<Projekt> p;
    // Every beam material with a grade other than the list's default.
    const struct {
        const char *name;
        int code, guete;
    } holzarten[] = {{"Softwood", MAT_NADELHOLZ, 7},       {"Hardwood", MAT_LAUBHOLZ, 3},
                     {"GlulamDin", MAT_BRETTSCHICHT_DIN, 4}, {"GlulamEc", MAT_BRETTSCHICHT_EC, 12},
                     {"KertoS", MAT_KERTO_S, 0},           {"KertoQ", MAT_KERTO_Q, 1},
                     {"BaubucheGL75", 17, 1},              {"BaubuchePlatte", MAT_BAUBUCHE_PLATTE, 2},
                     {"SteicoLvl", MAT_STEICO_LVL, 2}};
    for (const auto &h : holzarten)
        p.push_back({h.name, balkendecke(h.code, h.guete)});
    // The I-joists fix the beam section from the product.
    Steico_Wall_Check(1000);
    Steico_Joist_Check(1000);
    for (auto [name, code, serie] : {std::tuple{"SteicoWall", MAT_STEICO_WALL, &Steico_Wall_Serie},
                                     std::tuple{"SteicoJoist", MAT_STEICO_JOIST, &Steico_Joist_Serie}}) {
        DECK61_Werte d = balkendecke(code, 2);
        d.balkenbreite = serie->produkte[2].b;
        d.balkenhoehe = serie->produkte[2].h;
        p.push_back({name, d});
    }
    {  // every support type, plate model with continuity
        DECK61_Werte d = balkendecke(MAT_NADELHOLZ, 5);
        d.cal_methode = 0;
        d.durchlaufwirkung = 1;
        d.felder = {3.0, 3.5, 4.0, 2.5, 3.0, 3.25};
        d.auflager.resize(5);
        for (int i = 0; i < 5; ++i)
            d.auflager[i].typ = i;
        d.auflager[1].b = 160;  // a record's parameters are not the form's
        d.auflager[2].profil[0] = 'I';
        p.push_back({"EverySupportType", d});
    }
    for (int art = 0; art <= 3; ++art) {
        DECK61_Werte d = balkendecke(MAT_NADELHOLZ, 5);
        d.estrich = 1;
        d.plattenwirkung = 1;
        d.estrich_art = art;
        d.estrich_d = 45;
        d.estrich_E = 3000;
        d.estrich_g_cm = 0.12;
        d.estrich_g = 0.3;  // not d x G / 10: the form recomputes it
        d.estrich_name = QString::fromUtf8("Trockenestrich Ü");
        p.push_back({art == 3 ? "FreeScreed" : art == 2 ? "MasticAsphalt" : art == 1 ? "Anhydrite" : "Cement", d});
    }
    {
        DECK61_Werte d = balkendecke(MAT_NADELHOLZ, 5);
        d.EI_direkt = 1;
        d.EI_l_direkt = 2.5;
        d.EI_q_direkt = 0.3;
        p.push_back({"DirectStiffnessBeams", d});
        d.cal_methode = 0;
        p.push_back({"DirectStiffnessBeamsPlateModel", d});
    }
    {  // a plate of a catalogued cross-laminated product
        DECK61_Werte d = balkendecke(MAT_NADELHOLZ, 5);
        d.typ = 1;
        d.plattenart = 0;
        d.bsp_hersteller = 3;
        d.bsp_typ = 2;
        d.decklagen = 1;
        d.schubverf_x = 1;
        d.drillsteifigkeit = 37.9;
        d.bsph_einachsig = 1;
        d.cal_methode = 0;
        d.EI_direkt = 1;  // kept, though not used for a plate under the plate model
        p.push_back({"CltCatalogue", d});
        d.cal_methode = 1;
        p.push_back({"CltDirectStiffnessApproximation", d});
    }
    {  // a user build-up
        DECK61_Werte d = balkendecke(MAT_NADELHOLZ, 5);
        d.typ = 1;
        d.plattenart = 0;
        d.matfrei = 1;
        d.cal_methode = 0;
        BSP_Typ &t = d.matfrei_bsp;
        t.anzahl = 3;
        for (int i = 0; i < 3; ++i) {
            t.schicht[i].material = MAT_NADELHOLZ;
            t.schicht[i].guete = 5;
            t.schicht[i].richtung = i % 2;
            t.schicht[i].dicke = 30 + 10 * i;
        }
        p.push_back({"UserBuildUp", d});
    }
    for (int holzart : {0, 1}) {  // board stacks keep their grade
        DECK61_Werte d = balkendecke(MAT_NADELHOLZ, 5);
        d.typ = 1;
        d.plattenart = 1;
        d.holzart_bsth = holzart;
        d.holzguete_bsth = holzart == 0 ? 8 : 3;
        d.balkenhoehe = 180;
        d.EI_verhaeltnis = 0.05;
        d.bsth_einachsig = 1;
        d.drillsteifigkeit = 50;
        p.push_back({holzart == 0 ? "BoardStackSoftwood" : "BoardStackHardwood", d});
    }
    {
        DECK61_Werte d = balkendecke(MAT_NADELHOLZ, 5);
        d.nachweis = 1;
        d.nutzung = 1;
        d.ergebnisse_ausfuehrlich = 0;
        p.push_back({"ResearchMethod", d});
    }
    return p;
}

// Line by line, so that a failure names the value.
void gleiche_dateien(const QByteArray &soll, const QByteArray &ist)
{
    const QList<QByteArray> a = soll.split('\n'), b = ist.split('\n');
    for (int i = 0; i < std::max(a.size(), b.size()); ++i)
        EXPECT_EQ(a.value(i).toStdString(), b.value(i).toStdString()) << "line " << i + 1;
}

TEST_F(Fenster, TransferRoundTripKeepsEveryProject)
{
    for (const Projekt &p : projekte()) {
        SCOPED_TRACE(p.name);
        const QByteArray bytes = Inp_Datei_Schreiben(p.d);
        DECK61_Werte gelesen;
        ASSERT_EQ(Inp_Datei_Lesen(bytes, &gelesen), 0);
        schreiben(bytes);
        warnungen.clear();
        MainWindow &f = oeffnen();
        MainWindowTestAccess::maske2data(f);
        gleiche_dateien(Inp_Datei_Schreiben(erwartet(gelesen)), Inp_Datei_Schreiben(projektdaten));
        // Everything fitted the form, except a torsion share in fractions of a per cent, which
        // the whole-number field cuts, and a screed kind of the list that sets its own modulus and
        // weight over the stored ones: those are named.
        QStringList genannt;
        if (p.d.drillsteifigkeit != std::trunc(p.d.drillsteifigkeit))
            genannt << QStringLiteral("\nDrillsteifigkeit\n");
        const char *const art[3] = {"Zement-Estrich", "Anhydrit-Estrich", "Gussasphalt-Estrich"};
        const DECK61_Werte e = erwartet(p.d);
        if (p.d.estrich == 1 && p.d.estrich_art >= 0 && p.d.estrich_art <= 2) {
            if (e.estrich_E != p.d.estrich_E)
                genannt << QStringLiteral("E-Modul des Estrichs: %1 setzt %2 N/mm² (gespeichert: %3 N/mm²)")
                               .arg(QString::fromLatin1(art[p.d.estrich_art]))
                               .arg(e.estrich_E)
                               .arg(p.d.estrich_E);
            if (e.estrich_g_cm != p.d.estrich_g_cm)
                genannt << QStringLiteral("Estrichgewicht je cm: %1 setzt %2 kN/m² (gespeichert: %3 kN/m²)")
                               .arg(QString::fromLatin1(art[p.d.estrich_art]))
                               .arg(e.estrich_g_cm)
                               .arg(p.d.estrich_g_cm);
        }
        if (genannt.isEmpty()) {
            EXPECT_TRUE(warnungen.isEmpty()) << warnungen.join('\n').toStdString();
        } else {
            ASSERT_EQ(warnungen.size(), 1);
            for (const QString &g : genannt)
                EXPECT_TRUE(warnungen[0].contains(g)) << g.toStdString() << "\n" << warnungen[0].toStdString();
        }
    }
}

// A project file that holds E = 26000 N/mm^2 for a cement screed: the kind sets 25000 N/mm^2 (the
// form's table of screed kinds), the form shows and names it, and the calculation and the report use
// it: EI_Estrich = 25000 N/mm^2 * 50^3 / 12 mm^4/mm = 260.417 kNm^2/m (not 270.833 with 26000).
TEST_F(Fenster, ScreedKindSetsItsModulusAndSaysSo)
{
    DECK61_Werte d = balkendecke(MAT_NADELHOLZ, 5);
    d.cal_methode = 1;
    d.estrich = 1;
    d.estrich_art = 0;
    d.estrich_d = 50;
    d.estrich_E = 26000;
    d.estrich_g_cm = 0.22;
    schreiben(d);
    warnungen.clear();
    MainWindow &f = oeffnen();
    EXPECT_EQ(f.sb_estrich_E->value(), 25000);
    ASSERT_EQ(warnungen.size(), 1);
    EXPECT_TRUE(warnungen[0].contains(
        QStringLiteral("E-Modul des Estrichs: Zement-Estrich setzt 25000 N/mm² (gespeichert: 26000 N/mm²)")))
        << warnungen[0].toStdString();
    EXPECT_FALSE(warnungen[0].contains(QStringLiteral("Estrichgewicht")));
    MainWindowTestAccess::cal_frequenz(f);
    EXPECT_EQ(projektdaten.estrich_E, 25000);
    projektdaten.print_oli(nullptr);
    QFile oli(QString::fromLocal8Bit(oli_datei));
    ASSERT_TRUE(oli.open(QIODevice::ReadOnly));
    const QByteArray bytes = oli.readAll();
    EXPECT_TRUE(bytes.contains("Zementestrich, E = 25000 N/mm"));
    EXPECT_TRUE(bytes.contains("EI\xCE\\Estrich\xCEr = 260.417 kNm"));
    EXPECT_FALSE(bytes.contains("26000"));
}

// The form shows the stored choices, not the lists' defaults.
TEST_F(Fenster, FormShowsTheStoredChoices)
{
    DECK61_Werte d = balkendecke(MAT_BRETTSCHICHT_EC, 12);
    d.felder = {4.0, 3.0};
    d.auflager.resize(1);
    d.auflager[0].typ = 2;
    schreiben(d);
    MainWindow &f = oeffnen();
    EXPECT_TRUE(f.rb_holzart_BSH_EC->isChecked());
    EXPECT_EQ(f.cb_holzguete->currentText(), QStringLiteral("GL30c"));
    EXPECT_EQ(f.table_feldlaengen->rowCount(), 2);
    EXPECT_EQ(f.table_einwirkungen->item(1, 0)->text(), QString::fromUtf8("Fußboden"));
    EXPECT_EQ(f.auflager_model->item(0, 0)->text(), QStringLiteral("Unterzug/Stahl"));
    EXPECT_TRUE(f.auflager_model->item(0, 1)->isEnabled());
    EXPECT_DOUBLE_EQ(f.sb_deckenbreite->value(), 4.25);
    EXPECT_DOUBLE_EQ(f.sb_summe_g->value(), 1.25);
    EXPECT_EQ(f.cb_estrich_art->itemText(3), QStringLiteral("Frei"));

    // Board stack: the stored grade survives the start, also after a second start.
    d = balkendecke(MAT_NADELHOLZ, 5);
    d.typ = 1;
    d.plattenart = 1;
    d.holzart_bsth = 0;
    d.holzguete_bsth = 8;
    d.balkenhoehe = 200;
    schreiben(d);
    for (int start = 0; start < 2; ++start) {
        MainWindow &g = oeffnen();
        EXPECT_EQ(g.wd_bsth->cb_holzguete_bsth->currentText(), QStringLiteral("C35"));
        EXPECT_EQ(projektdaten.holzguete_bsth, 8);
        ASSERT_EQ(projektdaten.write_data(), 0);
    }
}

// The tick of the given stiffnesses is kept under every floor kind and method. A plate under the
// plate model does not use them: there the group is greyed and says so, and the screed's plate
// action, which they would replace, can be chosen.
TEST_F(Fenster, DirectStiffnessFollowsFloorKindAndMethod)
{
    MainWindow &f = oeffnen();
    f.gb_EI_direkt->setChecked(true);
    const QString nicht_verwendet = QStringLiteral("im Plattenmodell nicht verwendet");
    const struct {
        QRadioButton *typ, *methode;
        bool verwendet;
    } faelle[] = {{f.rb_typ_platte, f.rb_cal_fourier, false},
                  {f.rb_typ_platte, f.rb_cal_naeherung, true},
                  {f.rb_typ_balken, f.rb_cal_fourier, true},
                  {f.rb_typ_balken, f.rb_cal_naeherung, true},
                  {f.rb_typ_platte, f.rb_cal_fourier, false}};
    for (const auto &c : faelle) {
        c.typ->setChecked(true);
        c.methode->setChecked(true);
        MainWindowTestAccess::maske2data(f);
        SCOPED_TRACE(c.typ->objectName().toStdString() + " " + c.methode->objectName().toStdString());
        EXPECT_EQ(projektdaten.EI_direkt, 1);
        EXPECT_EQ(Steifigkeiten_direkt_verwendet(projektdaten), c.verwendet);
        EXPECT_TRUE(f.gb_EI_direkt->isChecked());
        EXPECT_EQ(f.gb_EI_direkt->isEnabled(), c.verwendet);
        EXPECT_EQ(f.gb_EI_direkt->title().contains(nicht_verwendet), !c.verwendet) << f.gb_EI_direkt->title().toStdString();
        EXPECT_EQ(f.cb_plattenwirkung->isEnabled(), !c.verwendet);
    }
    // A span cell that is no number is a span of 0; 4.25 m wide is 4250 mm.
    f.table_feldlaengen->setRowCount(1);
    f.table_feldlaengen->setItem(0, 0, new QTableWidgetItem(QStringLiteral("abc")));
    f.sb_deckenbreite->setValue(4.25);
    MainWindowTestAccess::maske2data(f);
    ASSERT_EQ(projektdaten.felder.size(), 1);
    EXPECT_EQ(projektdaten.felder[0], 0.0);
    EXPECT_DOUBLE_EQ(projektdaten.deckenbreite, 4250);
}

}  // namespace
