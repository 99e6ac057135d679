#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QHeaderView>
#include <QTranslator>
#include <QWindow>
#include <gtest/gtest.h>

#include "form_check.h"
#include "ui/dialogforms.h"

namespace {

template <class Form>
struct Built {
    QDialog dialog;
    Form ui;
    Built() { ui.setupUi(&dialog); }
};

// The six rules shared by the support and settings dialogs.
const char kDialogStyle[] =
    "QPushButton:hover {\n"
    "    border-top-color: #D8D8D8;\n"
    "    border-radius: 1px;\n"
    "    border-top-width: 3px;\n"
    "    border-bottom-color: #D8D8D8;\n"
    "    border-bottom-width: 3px;\n"
    "    background-color: #D8D8D8;\n"
    "}\n"
    "QDialog {\n"
    "    background-color: #FEFCF0;\n"
    "}\n"
    "QTableView {\n"
    "    selection-background-color: rgb(186, 226, 226);\n"
    "}\n"
    "QTableCornerButton::section {\n"
    "    background: #F5F3E2;\n"
    "    border: 2px solid #A3A297;\n"
    "    border-right-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 #A3A297, stop: 1 #52514B);\n"
    "    border-bottom-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #A3A297, stop: 1 #52514B);\n"
    "    border-top-color: white;\n"
    "    border-left-color: white;\n"
    "}\n"
    "QHeaderView::section {\n"
    "    background-color: #F5F3E2;\n"
    "}\n"
    "QDialogButtonBox {\n"
    "    dialogbuttonbox-buttons-have-icons: true;\n"
    "    dialog-cancel-icon: url(:/images/images/vexa_abbruch.png);\n"
    "    dialog-help-icon: url(:/images/images/vexa_hilfe.ico);\n"
    "    dialog-ok-icon: url(:/images/images/vexa_ok.ico);\n"
    "}";

const char *const kMass = "<html><head/><body><p>zusätzliche Masse [kg/m]</p></body></html>";
const char *const kInertia =
    "<html><head/><body><p>Trägheitsmoment [cm<span style=\" vertical-align:super;\">4</span>]</p></body></html>";

TEST(SupportDialogForm, SpinBoxesHaveTheirRanges)
{
    Built<Ui::AuflagerDialog> f;
    // The steel girder's eccentricity and additional mass take the ranges of the timber girder's
    // fields, so a stored 150 kg/m is never cut to 99.99 when the dialog is confirmed.
    CheckSpins(&f.dialog, {
        {"sb_cw_feder", "VEXASpinBox", 1, 1e8, 100, 3, 1, 0},
        {"sb_masse_zusatz_frei_bettung", "VEXASpinBox", 0, 999999, 1, 3, 0, 0},
        {"sb_emod_frei", "VEXASpinBox", 100, 999999, 100, 0, 100, 0},
        {"sb_gmod_frei", "VEXASpinBox", 100, 999999, 100, 0, 100, 0},
        {"sb_I_frei", "VEXASpinBox", 0, 1e8, 100, 3, 0, 0},
        {"sb_A_frei", "VEXASpinBox", 0, 999999, 100, 3, 0, 0},
        {"sb_dichte_frei", "VEXASpinBox", 0, 999999, 1, 3, 0, 0},
        {"sb_masse_zusatz_frei", "VEXASpinBox", 0, 999999, 1, 3, 0, 0},
        // Glulam girders are made up to 2000 mm deep and, glued in blocks, far wider than the
        // 500 mm the form once allowed (DIN EN 14080; common girders 600-1200 mm deep).
        {"sb_breite", "VEXASpinBox", 24, 1000, 1, 0, 24, 0},
        {"sb_hoehe", "VEXASpinBox", 24, 2000, 1, 0, 24, 0},
        {"sb_exzentrizitaet_holz", "VEXASpinBox", 0, 99999, 1, 0, 0, 0},
        {"sb_masse_zusatz_holz", "VEXASpinBox", 0, 999999, 1, 3, 0, 0},
        {"sb_dichte_stahl", "VEXASpinBox", 1, 1e7, 1, 3, 1, 1},
        {"sb_exzentrizitaet_stahl", "VEXASpinBox", 0, 99999, 1, 2, 0, 1},
        {"sb_masse_zusatz_stahl", "VEXASpinBox", 0, 999999, 1, 3, 0, 1},
        {"sb_A_stahl", "VEXASpinBox", 0, 99999, 1, 3, 0, 0},
        {"sb_I_stahl", "VEXASpinBox", 0, 999999, 1, 3, 0, 0},
        {"sb_emod_stahl", "VEXASpinBox", 1000, 1e7, 1, 0, 1000, 0},
        {"sb_gmod_stahl", "VEXASpinBox", 1000, 1e7, 1, 0, 1000, 0},
    });
    for (QDoubleSpinBox *sb : f.dialog.findChildren<QDoubleSpinBox *>()) {
        EXPECT_EQ(sb->alignment(), Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
        EXPECT_EQ(sb->layoutDirection(), Qt::LeftToRight);
    }
    // Values loaded from a project are held as they are.
    f.ui.sb_masse_zusatz_stahl->setValue(150.125);
    EXPECT_DOUBLE_EQ(f.ui.sb_masse_zusatz_stahl->value(), 150.125);
    f.ui.sb_exzentrizitaet_stahl->setValue(250.5);
    EXPECT_DOUBLE_EQ(f.ui.sb_exzentrizitaet_stahl->value(), 250.5);
    f.ui.sb_hoehe->setValue(1200);
    EXPECT_DOUBLE_EQ(f.ui.sb_hoehe->value(), 1200);
    f.ui.sb_breite->setValue(1600);
    EXPECT_DOUBLE_EQ(f.ui.sb_breite->value(), 1000);
    f.ui.sb_breite->setValue(0.5);
    EXPECT_DOUBLE_EQ(f.ui.sb_breite->value(), 24);
}

TEST(SupportDialogForm, WindowGroupsAndTexts)
{
    Built<Ui::AuflagerDialog> f;
    EXPECT_EQ(f.dialog.objectName(), QStringLiteral("AuflagerDialog"));
    EXPECT_EQ(f.dialog.size(), QSize(462, 1253));
    EXPECT_TRUE(f.dialog.isModal());
    EXPECT_EQ(f.dialog.styleSheet(), QString::fromUtf8(kDialogStyle));
    CheckTexts(&f.dialog, {
        {"AuflagerDialog", "QDialog", "windowTitle", "Auflagerung"},
        {"gb_typ", "QGroupBox", "title", "Auflagerung"},
        {"rb_typ_starr", "QRadioButton", "text", "starr"},
        {"rb_typ_holz", "QRadioButton", "text", "Unterzug / Holzbalken"},
        {"rb_typ_stahl", "QRadioButton", "text", "Unterzug / Stahlträger"},
        {"rb_typ_frei", "QRadioButton", "text", "Unterzug / Steifigkeit vorgeben"},
        {"rb_typ_feder", "QRadioButton", "text", "Bettung"},
        {"gb_feder", "QGroupBox", "title", "Bettung"},
        {"label_19", "QLabel", "text", "<html><head/><body><p>Federsteifigkeit [kN/m²]</p></body></html>"},
        {"label_21", "QLabel", "text", kMass},
        {"gb_frei", "QGroupBox", "title", "Steifigkeit vorgeben"},
        {"label_18", "QLabel", "text", "Name"},
        {"le_name_frei", "QLineEdit", nullptr, nullptr},
        {"label_4", "QLabel", "text", "Elastizitätsmodul [N/mm²]"},
        {"label_7", "QLabel", "text", "Schubmodul [N/mm²]"},
        {"label_5", "QLabel", "text", kInertia},
        {"label_6", "QLabel", "text", "Fläche [cm²]"},
        {"label_9", "QLabel", "text", "Dichte [t/m³]"},
        {"label_20", "QLabel", "text", kMass},
        {"gb_holz", "QGroupBox", "title", "Holzbalken"},
        {"rb_holzart_NH", "QRadioButton", "text", "Nadelholz"},
        {"rb_holzart_LH", "QRadioButton", "text", "Laubholz"},
        {"rb_holzart_BSH_DIN", "QRadioButton", "text", "Brettschichtholz DIN"},
        {"rb_holzart_BSH_EC", "QRadioButton", "text", "Brettschichtholz EC"},
        {"cb_holzguete", "QComboBox", nullptr, nullptr},
        {"label", "QLabel", "text", "Breite [mm]"},
        {"label_2", "QLabel", "text", "Höhe [mm]"},
        {"label_3", "QLabel", "text", "Exzentrizität [mm]"},
        {"label_10", "QLabel", "text", kMass},
        {"cb_masse_holz_auto", "QCheckBox", "text", "Masse aus Eigengewicht automatisch"},
        {"gb_stahl", "QGroupBox", "title", "Stahlträger"},
        {"label_17", "QLabel", "text", "Name"},
        {"widget", "QWidget", nullptr, nullptr},
        {"rb_st_s235", "QRadioButton", "text", "S235 (St37)"},
        {"rb_st_s275", "QRadioButton", "text", "S275 (St44)"},
        {"rb_st_s355", "QRadioButton", "text", "S355 (St52)"},
        {"rb_st_s420", "QRadioButton", "text", "S420 N/NL"},
        {"rb_st_s460", "QRadioButton", "text", "S460 N/NL"},
        {"rb_st_frei", "QRadioButton", "text", "freies Material"},
        {"pb_profilmanager", "QPushButton", "text", ""},
        {"gb_stahl_para", "QWidget", nullptr, nullptr},
        {"label_12", "QLabel", "text", "<html><head/><body><p>Dichte [t/m³]</p></body></html>"},
        {"label_14", "QLabel", "text", "Exzentrizität [mm]"},
        {"label_15", "QLabel", "text", kMass},
        {"cb_masse_stahl_auto", "QCheckBox", "text", "Masse aus Eigengewicht automatisch"},
        {"gb_stahl_frei", "QWidget", nullptr, nullptr},
        {"label_13", "QLabel", "text", "Querschnittsfläche [cm²]"},
        {"label_16", "QLabel", "text", kInertia},
        {"label_8", "QLabel", "text", "<html><head/><body><p>E-Modul [N/mm²]</p></body></html>"},
        {"label_11", "QLabel", "text", "<html><head/><body><p>G-Modul [N/mm²]</p></body></html>"},
        {"buttonBox", "QDialogButtonBox", nullptr, nullptr},
    });
    for (QGroupBox *g : f.dialog.findChildren<QGroupBox *>())
        EXPECT_TRUE(g->isFlat());
    EXPECT_EQ(f.ui.buttonBox->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
    EXPECT_TRUE(f.ui.pb_profilmanager->isFlat());
    EXPECT_EQ(f.ui.pb_profilmanager->minimumSize(), QSize(90, 48));
    EXPECT_TRUE(f.ui.pb_profilmanager->styleSheet().contains(QStringLiteral("url(\":/button/images/Prof_Manager.png\")")));
    EXPECT_EQ(f.ui.verticalLayout_8->itemAt(1)->alignment(), Qt::AlignLeft);
    // Every row label leads to the field of its row.
    const std::pair<QLabel *, QWidget *> buddies[] = {
        {f.ui.label_19, f.ui.sb_cw_feder}, {f.ui.label_21, f.ui.sb_masse_zusatz_frei_bettung}, {f.ui.label_18, f.ui.le_name_frei},
        {f.ui.label_4, f.ui.sb_emod_frei}, {f.ui.label_7, f.ui.sb_gmod_frei}, {f.ui.label_5, f.ui.sb_I_frei},
        {f.ui.label_6, f.ui.sb_A_frei}, {f.ui.label_9, f.ui.sb_dichte_frei}, {f.ui.label_20, f.ui.sb_masse_zusatz_frei},
        {f.ui.label, f.ui.sb_breite}, {f.ui.label_2, f.ui.sb_hoehe}, {f.ui.label_3, f.ui.sb_exzentrizitaet_holz},
        {f.ui.label_10, f.ui.sb_masse_zusatz_holz}, {f.ui.label_17, f.ui.le_name_stahl}, {f.ui.label_12, f.ui.sb_dichte_stahl},
        {f.ui.label_14, f.ui.sb_exzentrizitaet_stahl}, {f.ui.label_15, f.ui.sb_masse_zusatz_stahl}, {f.ui.label_13, f.ui.sb_A_stahl},
        {f.ui.label_16, f.ui.sb_I_stahl}, {f.ui.label_8, f.ui.sb_emod_stahl}, {f.ui.label_11, f.ui.sb_gmod_stahl}};
    for (const auto &b : buddies)
        EXPECT_EQ(b.first->buddy(), b.second) << b.first->objectName().toStdString();
}

TEST(SupportDialogForm, TabOrderAndFreeSteelSwitch)
{
    Built<Ui::AuflagerDialog> f;
    const QStringList order = {
        "rb_typ_starr", "rb_typ_holz", "rb_typ_stahl", "rb_typ_frei", "le_name_frei", "sb_emod_frei", "sb_gmod_frei", "sb_I_frei",
        "sb_A_frei", "sb_dichte_frei", "rb_holzart_NH", "rb_holzart_LH", "rb_holzart_BSH_DIN", "rb_holzart_BSH_EC", "cb_holzguete",
        "sb_breite", "sb_hoehe", "sb_exzentrizitaet_holz", "sb_masse_zusatz_holz", "cb_masse_holz_auto", "le_name_stahl", "rb_st_s235",
        "rb_st_s275", "rb_st_s355", "rb_st_s420", "rb_st_s460", "rb_st_frei", "pb_profilmanager", "sb_dichte_stahl",
        "sb_exzentrizitaet_stahl", "sb_masse_zusatz_stahl", "cb_masse_stahl_auto", "sb_A_stahl", "sb_I_stahl", "sb_emod_stahl",
        "sb_gmod_stahl"};
    EXPECT_EQ(FocusOrder(&f.dialog, order), order);

    EXPECT_TRUE(f.ui.gb_stahl_frei->isEnabled());
    EXPECT_TRUE(f.ui.le_name_stahl->isEnabled());
    f.ui.rb_st_frei->setChecked(true);
    f.ui.rb_st_s355->setChecked(true);
    EXPECT_FALSE(f.ui.gb_stahl_frei->isEnabled());
    EXPECT_FALSE(f.ui.le_name_stahl->isEnabled());
    EXPECT_TRUE(f.ui.gb_stahl_para->isEnabled());
    f.ui.rb_st_frei->setChecked(true);
    EXPECT_TRUE(f.ui.gb_stahl_frei->isEnabled());
    EXPECT_TRUE(f.ui.le_name_stahl->isEnabled());
    // The three groups of radio buttons are independent.
    f.ui.rb_typ_stahl->setChecked(true);
    f.ui.rb_holzart_LH->setChecked(true);
    EXPECT_TRUE(f.ui.rb_typ_stahl->isChecked());
    EXPECT_TRUE(f.ui.rb_st_frei->isChecked());
}

TEST(SupportDialogForm, ButtonBoxAcceptsAndRejects)
{
    for (bool ok : {true, false}) {
        Built<Ui::AuflagerDialog> f;
        f.dialog.open();
        f.ui.buttonBox->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        EXPECT_EQ(f.dialog.result(), ok ? QDialog::Accepted : QDialog::Rejected);
    }
}

TEST(SupportDialogForm, KeepsAnExistingObjectName)
{
    QDialog d;
    d.setObjectName(QStringLiteral("Stuetze"));
    Ui::AuflagerDialog ui;
    ui.setupUi(&d);
    EXPECT_EQ(d.objectName(), QStringLiteral("Stuetze"));
}

TEST(LayerDialogForm, WidgetsAndTable)
{
    Built<Ui::MatfreiBsphDialog> f;
    EXPECT_EQ(f.dialog.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(f.dialog.size(), QSize(400, 526));
    EXPECT_EQ(f.dialog.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(f.dialog.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    CheckTexts(&f.dialog, {
        {"MatfreiBsphDialog", "QDialog", "windowTitle", "Freies Material"},
        {"label", "QLabel", "text", "Name"},
        {"name", "QLineEdit", nullptr, nullptr},
        {"groupBox_2", "QGroupBox", "title", "Parameter"},
        {"cb_schmal_verleimt", "QCheckBox", "text", "Schmalflächen verleimt"},
        {"label_2", "QLabel", "text", "Schubfestigkeit"},
        {"label_3", "QLabel", "text", "Torsionsschubfestigkeit"},
        // The record holds the strengths in N/mm^2 (a CLT plate's f_v is about 2.5 N/mm^2).
        {"label_4", "QLabel", "text", "N/mm²"},
        {"label_5", "QLabel", "text", "N/mm²"},
        {"groupBox", "QGroupBox", "title", "Brettlagen"},
        {"table_schicht", "QTableWidget", nullptr, nullptr},
        {"pb_new_lage", "QPushButton", "text", "&neue Brettlage"},
        {"label_6", "QLabel", "text", "<html><head/><body><p>Σ d [mm]</p></body></html>"},
        {"pb_bibliothek", "QPushButton", "text", ""},
        {"buttonBox", "QDialogButtonBox", nullptr, nullptr},
    });
    CheckSpins(&f.dialog, {
        {"sb_schubfestigkeit", "VEXASpinBox", 0, 99.99, 1, 2, 0, 0},
        {"sb_torsionsschubfestigkeit", "VEXASpinBox", 0, 99.99, 1, 2, 0, 0},
        {"sb_summe_d", "VEXASpinBox", 0, 999, 1, 1, 0, 1},
    });
    EXPECT_TRUE(f.ui.sb_summe_d->isReadOnly());
    EXPECT_EQ(f.ui.sb_summe_d->buttonSymbols(), QAbstractSpinBox::NoButtons);
    f.ui.sb_summe_d->setValue(1234.56);
    EXPECT_EQ(f.ui.sb_summe_d->text(), QStringLiteral("999.0"));
    EXPECT_EQ(f.ui.label_2->buddy(), f.ui.sb_schubfestigkeit);
    EXPECT_EQ(f.ui.label_3->buddy(), f.ui.sb_torsionsschubfestigkeit);
    EXPECT_EQ(f.ui.label_6->buddy(), f.ui.sb_summe_d);
    EXPECT_EQ(f.ui.name->minimumSize(), QSize(100, 0));

    QTableWidget *t = f.ui.table_schicht;
    EXPECT_EQ(t->columnCount(), 5);
    EXPECT_EQ(t->rowCount(), 0);
    EXPECT_EQ(t->horizontalHeaderItem(0), nullptr);
    EXPECT_EQ(t->editTriggers(), QAbstractItemView::AllEditTriggers);
    EXPECT_FALSE(t->tabKeyNavigation());
    EXPECT_TRUE(t->alternatingRowColors());
    EXPECT_EQ(t->selectionMode(), QAbstractItemView::NoSelection);
    EXPECT_EQ(t->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(t->horizontalHeader()->minimumSectionSize(), 38);

    EXPECT_FALSE(f.ui.pb_bibliothek->icon().isNull());
    EXPECT_EQ(f.ui.pb_bibliothek->iconSize(), QSize(30, 28));
    EXPECT_TRUE(f.ui.pb_bibliothek->isFlat());
    EXPECT_EQ(f.ui.buttonBox->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
    EXPECT_FALSE(f.ui.buttonBox->centerButtons());

    const QStringList order = {"name", "cb_schmal_verleimt", "sb_schubfestigkeit", "sb_torsionsschubfestigkeit", "table_schicht",
                               "pb_new_lage", "pb_bibliothek", "sb_summe_d"};
    EXPECT_EQ(FocusOrder(&f.dialog, order), order);
}

TEST(LayerDialogForm, StyleSheetDiffersFromTheSharedOneInThreePlaces)
{
    Built<Ui::MatfreiBsphDialog> f;
    QString expected = QString::fromUtf8(kDialogStyle);
    expected.replace(QStringLiteral("    selection-background-color: rgb(186, 226, 226);\n}\n"),
                     QStringLiteral("    selection-background-color: rgb(50, 100, 255);\n}\n"
                                    "QTableWidget {\n    selection-background-color: rgb(50, 100, 255);\n}\n"));
    expected.replace(QStringLiteral("stop: 1 #52514B);\n    border-bottom-color"),
                     QStringLiteral("stop: 1 #52514B);\n    border-right: 0px;\n    border-bottom-color"));
    expected.replace(QStringLiteral("vexa_hilfe.ico"), QStringLiteral("vexa_hilfe.png"));
    expected.replace(QStringLiteral("vexa_ok.ico"), QStringLiteral("vexa_ok.png"));
    EXPECT_EQ(f.dialog.styleSheet(), expected);
}

// Replaces every source text by "X".
class XTranslator : public QTranslator {
public:
    QString translate(const char *, const char *, const char *, int) const override { return QStringLiteral("X"); }
    bool isEmpty() const override { return false; }
};

TEST(SettingsDialogForm, WidgetsTextsAndTabOrder)
{
    Built<Ui::OptionsDialog> f;
    EXPECT_EQ(f.dialog.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(f.dialog.size(), QSize(351, 558));
    EXPECT_EQ(f.dialog.styleSheet(), QString::fromUtf8(kDialogStyle));
    CheckTexts(&f.dialog, {
        {"OptionsDialog", "QDialog", "windowTitle", "Einstellungen"},
        {"Frameopt", "QFrame", nullptr, nullptr},
        {"groupBox_14", "QGroupBox", "title", "Druckeinstellungen"},
        {"gb_grafik", "QGroupBox", "title", "Grafik drucken"},
        {"label_24", "QLabel", "text", "Breite [cm]"},
        {"label_25", "QLabel", "text", "Höhe [cm]"},
        {"cb_masstab_optimal", "QCheckBox", "text", "Maßstab optimal"},
        {"cb_ausfuehrlich", "QCheckBox", "text", "Ergebnisprotokoll ausführlich"},
        {"groupBox_17", "QGroupBox", "title", "Bildschirmeinstellungen"},
        {"pb_bildschirmfont", "QPushButton", "text", "Textfont"},
        {"pb_tabellenfont", "QPushButton", "text", "Tabellenfont"},
        {"pb_font_default", "QPushButton", "text", "Standardfonts wiederherstellen"},
        {"pb_color_hintergrund", "QPushButton", "text", "&Farbe Fensterhintergrund"},
        {"pb_color_erg", "QPushButton", "text", "Farbe Ergebnisfenster"},
        {"pb_color_but", "QPushButton", "text", "Farbe Buttonleiste"},
        {"pb_color_header", "QPushButton", "text", "Farbe Tabellenköpfe"},
        {"pb_color_default", "QPushButton", "text", "Standardfarben wiederherstellen"},
        {"buttonBox", "QDialogButtonBox", nullptr, nullptr},
    });
    // The printed sketch's size is at least 1 cm: its scale is found by dividing by it.
    CheckSpins(&f.dialog, {
        {"sb_graf_breite", "VEXASpinBox", 1, 99.99, 1, 2, 1, 0},
        {"sb_graf_hoehe", "VEXASpinBox", 1, 99.99, 1, 2, 1, 0},
    });
    f.ui.sb_graf_breite->setValue(0);
    EXPECT_DOUBLE_EQ(f.ui.sb_graf_breite->value(), 1);
    EXPECT_EQ(f.ui.pb_font_default->font().pointSize(), 8);
    EXPECT_TRUE(f.ui.gb_grafik->isFlat());
    EXPECT_FALSE(f.ui.groupBox_17->isFlat());
    EXPECT_FALSE(f.ui.cb_masstab_optimal->isTristate());
    EXPECT_TRUE(f.ui.Frameopt->styleSheet().contains(QStringLiteral("background-color: #FFFFFF")));

    const QStringList order = {"gb_grafik", "cb_masstab_optimal", "sb_graf_breite", "sb_graf_hoehe", "cb_ausfuehrlich",
                               "pb_bildschirmfont", "pb_tabellenfont", "pb_font_default", "pb_color_hintergrund", "pb_color_erg",
                               "pb_color_but", "pb_color_header", "pb_color_default"};
    EXPECT_EQ(FocusOrder(&f.dialog, order), order);

    // The graphics group's title check box switches its children.
    ASSERT_TRUE(f.ui.gb_grafik->isCheckable());
    EXPECT_TRUE(f.ui.gb_grafik->isChecked());
    f.ui.gb_grafik->setChecked(false);
    EXPECT_FALSE(f.ui.sb_graf_breite->isEnabled());
    EXPECT_FALSE(f.ui.cb_masstab_optimal->isEnabled());
    EXPECT_TRUE(f.ui.cb_ausfuehrlich->isEnabled());
    f.ui.gb_grafik->setChecked(true);
    EXPECT_TRUE(f.ui.sb_graf_hoehe->isEnabled());
}

TEST(SettingsDialogForm, ColourDefaultButtonIsNotTranslated)
{
    XTranslator x;
    QCoreApplication::installTranslator(&x);
    Built<Ui::OptionsDialog> f;
    QCoreApplication::removeTranslator(&x);
    EXPECT_EQ(f.ui.pb_bildschirmfont->text(), QStringLiteral("X"));
    EXPECT_EQ(f.dialog.windowTitle(), QStringLiteral("X"));
    EXPECT_EQ(f.ui.pb_color_default->text(), QStringLiteral("Standardfarben wiederherstellen"));
}

TEST(TemplateManagerForm, PagesListsAndButtons)
{
    Built<Ui::PSC_DataStorageManager> f;
    EXPECT_EQ(f.dialog.windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(f.dialog.isModal());
    EXPECT_EQ(f.dialog.size(), QSize(517, 431));
    CheckTexts(&f.dialog, {
        {"PSC_DataStorageManager", "QDialog", "windowTitle", "Vorlagen [*]"},
        {"tabWidget", "QTabWidget", nullptr, nullptr},
        {"lbl_speichern", "QLabel", "text", "aktuell gespeicherte "},
        {"lbl_laden", "QLabel", "text", "aktuell gespeicherte "},
        {"lbl_bearbeiten", "QLabel", "text", "aktuell gespeicherte "},
        {"lw_speichern", "QListWidget", nullptr, nullptr},
        {"lw_laden", "QListWidget", nullptr, nullptr},
        {"lw_bearbeiten", "QListWidget", nullptr, nullptr},
        {"lbl_bezeichnung", "QLabel", "text", "Bezeichnung"},
        {"le_bezeichnung", "QLineEdit", nullptr, nullptr},
        {"pb_rename", "QPushButton", "text", "&umbenennen"},
        {"pb_abbruch", "QPushButton", "text", "a&bbrechen"},
        {"pb_save", "QPushButton", "text", "&speichern"},
        {"pb_laden", "QPushButton", "text", "&laden"},
        {"pb_delete", "QPushButton", "text", "l&öschen"},
        {"pb_ok", "QPushButton", "text", "&Ok"},
    });
    ASSERT_EQ(f.ui.tabWidget->count(), 3);
    EXPECT_EQ(f.ui.tabWidget->tabText(0), QStringLiteral("speichern"));
    EXPECT_EQ(f.ui.tabWidget->tabText(1), QStringLiteral("laden"));
    EXPECT_EQ(f.ui.tabWidget->tabText(2), QStringLiteral("bearbeiten"));
    EXPECT_EQ(f.ui.tabWidget->currentIndex(), 0);
    EXPECT_TRUE(f.ui.lw_speichern->uniformItemSizes());
    EXPECT_TRUE(f.ui.lw_speichern->isSelectionRectVisible());
    // The first list's picture scrolls with its content, the others stay fixed.
    EXPECT_FALSE(f.ui.lw_speichern->styleSheet().contains(QStringLiteral("fixed")));
    EXPECT_TRUE(f.ui.lw_laden->styleSheet().contains(QStringLiteral("background-attachment: fixed;")));
    EXPECT_TRUE(f.ui.lw_bearbeiten->styleSheet().contains(QStringLiteral("url(:/images/images/Work_PSC_Data.png)")));
    // The title shows no modification marker.
    f.dialog.show();
    ASSERT_NE(f.dialog.windowHandle(), nullptr);
    EXPECT_EQ(f.dialog.windowHandle()->title().trimmed(), QStringLiteral("Vorlagen"));
    f.dialog.hide();
}

}  // namespace
