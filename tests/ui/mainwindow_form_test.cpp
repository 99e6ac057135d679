#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <gtest/gtest.h>

#include "form_check.h"
#include "ui/mainwindow.h"  // the generated form class

namespace {

struct BuiltForm {
    QMainWindow window;
    Ui::MainWindow ui;
    BuiltForm() { ui.setupUi(&window); }
};

TEST(MainWindowForm, SpinBoxesHaveTheirRangesDecimalsAndNeutralLocale)
{
    BuiltForm f;
    // The two read-only sums reach 99999.999 so that a large value is never shown clipped.
    CheckSpins(&f.window, {
        {"sb_estrich_d", "VEXAIntSpinBox", 2, 999, 1, -1, 2, 1},
        {"sb_estrich_E", "VEXAIntSpinBox", 0, 999999, 1000, -1, 0, 1},
        {"sb_estrich_G", "VEXASpinBox", 0.001, 99, 0.1, 3, 0.001, 1},
        {"sb_estrich_g", "VEXASpinBox", 0, 99999.999, 1, 3, 0, 1},
        {"sb_EI_laengs_direkt", "VEXASpinBox", 0.0001, 1e8, 10, 5, 0.0001, 1},
        {"sb_EI_quer_direkt", "VEXASpinBox", 0, 1e8, 10, 5, 0, 1},
        {"sb_summe_g", "VEXASpinBox", 0, 99999.999, 1, 3, 0, 1},
        {"sb_a_Bild72", "VEXASpinBox", 0.5, 4.0, 0.1, 2, 0.5, 1},
        {"sb_balkenbreite", "VEXASpinBox", 40, 9999, 10, 0, 40, 1},
        {"sb_balkenhoehe", "VEXASpinBox", 40, 9999, 10, 0, 40, 1},
        {"sb_balkenabstand", "VEXASpinBox", 40, 9999, 50, 0, 40, 1},
        {"sb_daempf", "VEXASpinBox", 0.0001, 1, 0.001, 4, 0.0001, 1},
        {"sb_deckenbreite", "VEXASpinBox", 0.1, 99.99, 1, 3, 0.1, 1},
    });
    for (QAbstractSpinBox *sb : {static_cast<QAbstractSpinBox *>(f.ui.sb_estrich_g), static_cast<QAbstractSpinBox *>(f.ui.sb_summe_g)}) {
        EXPECT_TRUE(sb->isReadOnly());
        EXPECT_EQ(sb->buttonSymbols(), QAbstractSpinBox::NoButtons);
    }
    for (QAbstractSpinBox *sb : std::initializer_list<QAbstractSpinBox *>{f.ui.sb_estrich_d, f.ui.sb_summe_g, f.ui.sb_balkenbreite,
                                                                          f.ui.sb_deckenbreite, f.ui.sb_a_Bild72})
        EXPECT_EQ(sb->alignment(), Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter) << sb->objectName().toStdString();
    // A large computed sum is shown as it is, with three decimals, right before the suffix.
    f.ui.sb_summe_g->setValue(123.4567);
    EXPECT_EQ(f.ui.sb_summe_g->text(), QStringLiteral("123.457[kN/m²]"));
    EXPECT_EQ(f.ui.sb_estrich_d->suffix(), QString());
}

TEST(MainWindowForm, WidgetsCarryTheirClassesAndTexts)
{
    BuiltForm f;
    const char *tt_screed = "<html><head/><body><p>Die Steifigkeit des Estrichs wird in Längsrichtung berücksichtigt</p></body></html>";
    const char *tt_direkt = "<html><head/><body><p>Die Biegesteifigkeiten der Decke längs und quer zur Spannrichtung werden "
                            "direkt vorgegeben; sie ersetzen die aus Querschnitt und Estrich berechneten</p></body></html>";
    CheckTexts(&f.window, {
        {"MainWindow", "QMainWindow", "windowTitle", "MainWindow"},
        {"centralwidget", "QWidget", nullptr, nullptr},
        {"tabWidget", "QTabWidget", nullptr, nullptr},
        {"groupBox_3", "QGroupBox", "title", "Nachweisverfahren"},
        {"rb_nachweis_ec", "QRadioButton", "text", "Eurocode 5"},
        {"rb_nachweis_hummik", "QRadioButton", "text", "Forschungsvorh. TU München"},
        {"groupBox", "QGroupBox", "title", "Berechnungsmethode"},
        {"rb_cal_fourier", "QRadioButton", "text", "numerische Lösung"},
        {"rb_cal_naeherung", "QRadioButton", "text", "Näherungsverfahren"},
        {"HGroup_typ", "QGroupBox", "title", "Tragwerkstyp"},
        {"rb_typ_platte", "QRadioButton", "text", "Platte"},
        {"rb_typ_balken", "QRadioButton", "text", "Balken"},
        {"gb_Estrich", "QGroupBox", "title", "Steifigkeit und Masse Estrich berücksichtigen (Steifigkeit in Längsrichtung)"},
        {"gb_Estrich", "QGroupBox", "toolTip", tt_screed},
        {"cb_plattenwirkung", "QCheckBox", "text", "Plattenwirkung berücksichtigen (Steifigkeit in Querrichtung)"},
        {"cb_plattenwirkung", "QCheckBox", "toolTip", "<html><head/><body><p>Die Steifigkeit des Estrichs wird zusätzlich in Querrichtung berücksichtigt</p></body></html>"},
        {"cb_estrich_art", "QComboBox", nullptr, nullptr},
        {"lbl_estrich_d", "QLabel", "text", "<html><head/><body><p align=\"center\">d [mm]</p></body></html>"},
        {"lbl_estrich_E", "QLabel", "text", "<html><head/><body><p align=\"center\">E [N/mm²]</p></body></html>"},
        {"lbl_estrich_G", "QLabel", "text", "<html><head/><body><p align=\"center\">g [kN/m²]<br/>je cm Dicke</p></body></html>"},
        {"lbl_estrich_g", "QLabel", "text", "<html><head/><body><p align=\"center\">&Sigma; g [kN/m²]</p></body></html>"},
        {"gb_EI_direkt", "QGroupBox", "title", "Steifigkeiten direkt vorgeben in [MNm²/m]"},
        {"gb_EI_direkt", "QGroupBox", "toolTip", tt_direkt},
        {"lbl_balkenbreite_5", "QLabel", "text", "<html><head/><body><p>EI<span style=\" font-size:12pt; vertical-align:sub;\"> längs </span></p></body></html>"},
        {"lbl_balkenbreite_5", "QLabel", "toolTip", "Biegsteifigkeit pro Meter Querschnittsbreite"},
        {"sb_EI_laengs_direkt", "VEXASpinBox", "toolTip", "Biegsteifigkeit pro Meter Querschnittsbreite"},
        {"lbl_balkenbreite_6", "QLabel", "text", "<html><head/><body><p>EI<span style=\" font-size:12pt; vertical-align:sub;\"> quer </span></p></body></html>"},
        {"sb_EI_quer_direkt", "VEXASpinBox", "toolTip", "Biegsteifigkeit pro Meter Querschnittsbreite"},
        {"gb_einwirkungen", "QGroupBox", "title", "ständige Einwirkungen"},
        {"table_einwirkungen", "QTableWidget", nullptr, nullptr},
        {"pb_new_einwirkung", "QPushButton", "text", "&neue Einwirkung"},
        {"label_9", "QLabel", "text", "<html><head/><body><p>Σ</p></body></html>"},
        {"sb_summe_g", "VEXASpinBox", "suffix", "[kN/m²]"},
        {"gb_bild72", "QGroupBox", "title", "Wert a für das Verhalten nach EC 5, 7.3.3 Bild 7.2"},
        {"label_10", "QLabel", "text", "besser"},
        {"hsl_a_Bild_72", "QSlider", nullptr, nullptr},
        {"label_11", "QLabel", "text", "schlechter"},
        {"label_12", "QLabel", "text", "<html><head/><body><p>&#8658; a [mm/kN] </p></body></html>"},
        {"lb_b_Bild72", "QLabel", "text", "TextLabel"},
        {"gb_nutzung", "QGroupBox", "title", "Nutzungsart"},
        {"rb_nutzung_1", "QRadioButton", "text", "Decke zwischen unterschiedlichen Nutzungseinheiten"},
        {"rb_nutzung_2", "QRadioButton", "text", "Decke innerhalb einer Nutzungseinheit"},
        {"HGroup_breite", "QGroupBox", "title", "Balkenabmessungen"},
        {"lbl_balkenbreite", "QLabel", "text", "Balkenbreite [mm]"},
        {"lbl_balkenhoehe", "QLabel", "text", "Balkenhöhe [mm]"},
        {"lbl_balkenabstand", "QLabel", "text", "Balkenabstand [mm]:"},
        {"gb_holz", "QGroupBox", "title", "Holzart"},
        {"rb_holzart_NH", "QRadioButton", "text", "Nadelholz"},
        {"rb_holzart_LH", "QRadioButton", "text", "Laubholz"},
        {"rb_holzart_BSH_DIN", "QRadioButton", "text", "Brettschichtholz DIN"},
        {"rb_holzart_BSH_EC", "QRadioButton", "text", "Brettschichtholz EC"},
        {"rb_holzart_Kerto_S", "QRadioButton", "text", "Kerto-S"},
        {"rb_holzart_Kerto_Q", "QRadioButton", "text", "Kerto-Q"},
        {"rb_holzart_Baubuche_GL75", "QRadioButton", "text", "Baubuche GL75"},
        {"rb_holzart_Baubuche_Platte", "QRadioButton", "text", "Baubuche Platte"},
        {"rb_holzart_Steico_LVL", "QRadioButton", "text", "Steico LVL"},
        {"rb_holzart_SteicoWall", "QRadioButton", "text", "Steico Wall"},
        {"rb_holzart_SteicoJoist", "QRadioButton", "text", "Steico Joist"},
        {"cb_holzguete", "QComboBox", nullptr, nullptr},
        {"rb_flachkant", "QRadioButton", "text", "flachkant"},
        {"rb_hochkant", "QRadioButton", "text", "hochkant"},
        {"buttonGroup", "QButtonGroup", nullptr, nullptr},
        {"gb_holzart_platte", "QGroupBox", "title", "Plattenart"},
        {"rb_brettsperrholz", "QRadioButton", "text", "Brettsperrholz"},
        {"rb_brettstapelholz", "QRadioButton", "text", "Brettstapelholz"},
        {"HGroup_breite_2", "QGroupBox", "title", "Deckenparameter"},
        {"lb_daempf", "QLabel", "text", "<html><head/><body><p>modaler Dämpfungsgrad &zeta; [-]</p></body></html>"},
        {"label_3", "QLabel", "text", "Deckenbreite [m]"},
        {"HGroup_feld", "QGroupBox", "title", "Feldlängen"},
        {"table_feldlaengen", "QTableWidget", nullptr, nullptr},
        {"pb_new_feld", "QPushButton", "text", "neues &Feld"},
        {"gb_auflager", "QGroupBox", "title", "Zwischenauflager"},
        {"tv_auflager", "QTableView", nullptr, nullptr},
        {"cb_durchlaufwirkung", "QCheckBox", "text", "Durchlaufwirkung bei Steifigkeitskriterium berücksichtigen"},
        {"gb_system", "QGroupBox", "title", "System"},
        {"sys_frame", "QFrame", nullptr, nullptr},
        {"gb_ergebnisse", "QGroupBox", "title", "Ergebnisse ausführlich"},
        {"erg_frame", "QFrame", nullptr, nullptr},
        {"toolBar", "QToolBar", "windowTitle", "toolBar"},
        {"actionDruckvorschau", "QAction", "toolTip", "Druckvorschau"},
        {"actionCalculation", "QAction", "text", "Berechnung durchführen"},
    });
    const QStringList tabs = {"Nachweis", "Balken", "Platte", "Deckenparameter"};
    const QList<QWidget *> pages = {f.ui.tab_1, f.ui.tab_2, f.ui.tab_3, f.ui.tab};
    ASSERT_EQ(f.ui.tabWidget->count(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f.ui.tabWidget->widget(i), pages[i]);
        EXPECT_EQ(f.ui.tabWidget->tabText(i), tabs[i]);
    }
    EXPECT_EQ(f.ui.tabWidget->currentIndex(), 0);
}

TEST(MainWindowForm, FramePropertiesFontsAndEmptyHostLayouts)
{
    BuiltForm f;
    EXPECT_EQ(f.window.size(), QSize(921, 751));
    EXPECT_EQ(f.ui.tabWidget->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(f.ui.tabWidget->font().pointSize(), 10);
    EXPECT_TRUE(f.ui.label_9->font().bold());
    EXPECT_TRUE(f.ui.sb_summe_g->font().bold());
    EXPECT_TRUE(f.ui.lb_b_Bild72->font().bold());
    EXPECT_FALSE(f.ui.rb_nachweis_ec->font().bold());
    for (QGroupBox *g : f.window.findChildren<QGroupBox *>())
        EXPECT_TRUE(g->isFlat()) << g->objectName().toStdString();
    for (QGroupBox *g : {f.ui.gb_Estrich, f.ui.gb_EI_direkt, f.ui.gb_ergebnisse}) {
        EXPECT_TRUE(g->isCheckable());
        EXPECT_TRUE(g->isChecked());
    }
    for (QRadioButton *rb : f.window.findChildren<QRadioButton *>())
        EXPECT_FALSE(rb->isChecked()) << rb->objectName().toStdString();
    EXPECT_EQ(f.ui.vl_system->count(), 0);
    EXPECT_EQ(f.ui.vl_system->spacing(), 2);
    EXPECT_EQ(f.ui.vl_ergebnisse->count(), 0);
    EXPECT_EQ(f.ui.vl_tab_platte->count(), 1);
    EXPECT_EQ(f.ui.gb_system->minimumSize(), QSize(280, 0));
    EXPECT_EQ(f.ui.gb_ergebnisse->minimumSize(), QSize(320, 0));
    EXPECT_EQ(f.ui.table_einwirkungen->columnCount(), 3);
    EXPECT_EQ(f.ui.table_feldlaengen->columnCount(), 2);
    EXPECT_EQ(f.ui.table_feldlaengen->rowCount(), 0);
    EXPECT_EQ(f.ui.table_feldlaengen->selectionMode(), QAbstractItemView::NoSelection);
    EXPECT_EQ(f.ui.table_feldlaengen->palette().color(QPalette::Inactive, QPalette::Highlight), QColor(50, 100, 255));
    EXPECT_FALSE(f.ui.table_feldlaengen->isCornerButtonEnabled());
    EXPECT_EQ(f.ui.tv_auflager->selectionMode(), QAbstractItemView::NoSelection);
    EXPECT_EQ(f.ui.tv_auflager->model(), nullptr);
    EXPECT_FALSE(f.ui.cb_estrich_art->isEditable());
    EXPECT_EQ(f.ui.cb_estrich_art->maxVisibleItems(), 4);
    EXPECT_EQ(f.ui.cb_estrich_art->insertPolicy(), QComboBox::NoInsert);
    // The slider runs over 100 times a: 0.5 to 4.0.
    EXPECT_EQ(f.ui.hsl_a_Bild_72->minimum(), 50);
    EXPECT_EQ(f.ui.hsl_a_Bild_72->maximum(), 400);
    EXPECT_EQ(f.ui.hsl_a_Bild_72->pageStep(), 5);
    EXPECT_EQ(f.ui.hsl_a_Bild_72->tickInterval(), 50);
    EXPECT_EQ(f.ui.hsl_a_Bild_72->tickPosition(), QSlider::TicksAbove);
    EXPECT_EQ(f.ui.hsl_a_Bild_72->value(), 50);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(f.ui.horizontalLayout_15->stretch(i), (std::vector<int>{1, 4, 1, 1, 1, 1, 2})[i]);
    // Style sheet of the continuity check box: 81 characters, the indicator at the top left.
    EXPECT_EQ(f.ui.cb_durchlaufwirkung->styleSheet(),
              QStringLiteral("QCheckBox::indicator {subcontrol-origin: content;\tsubcontrol-position: left top}\n"));
}

TEST(MainWindowForm, DampingToolTipIsTheRecommendationTable)
{
    BuiltForm f;
    const QString tip = f.ui.sb_daempf->toolTip();
    EXPECT_EQ(tip.size(), 522);  // "Dämpfungsgrad" spelt out
    EXPECT_EQ(f.ui.lb_daempf->toolTip(), tip);
    EXPECT_EQ(tip.count(QLatin1Char('\n')), 4);
    EXPECT_TRUE(tip.startsWith(QStringLiteral("<table border=\"1\"><tr><th>Deckenaufbau</th><th>Dämpfungsgrad &zeta;</th></tr>\n")));
    EXPECT_TRUE(tip.endsWith(QStringLiteral("</table>")));
    // Recommended ratios 0.01, 0.02 and 0.03, in this order.
    EXPECT_LT(tip.indexOf(QStringLiteral(">0,01<")), tip.indexOf(QStringLiteral(">0,02<")));
    EXPECT_LT(tip.indexOf(QStringLiteral(">0,02<")), tip.indexOf(QStringLiteral(">0,03<")));
}

TEST(MainWindowForm, ToolBarShowsSevenIconActionsRightToLeft)
{
    BuiltForm f;
    QStringList names;
    for (QAction *a : f.ui.toolBar->actions())
        names << a->objectName();
    EXPECT_EQ(names, (QStringList{"actionEnde", "actionHilfe", "actionDaten_sichern", "actionDrucken", "actionDruckvorschau",
                                   "actionEinstellungen", "actionCalculation"}));
    EXPECT_EQ(f.ui.toolBar->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(f.ui.toolBar->iconSize(), QSize(45, 37));
    EXPECT_EQ(f.ui.toolBar->toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_EQ(f.window.toolBarArea(f.ui.toolBar), Qt::TopToolBarArea);
    for (QAction *a : f.ui.toolBar->actions())
        EXPECT_FALSE(a->icon().isNull()) << a->objectName().toStdString();
    // Without a tool tip of its own an action shows its text.
    EXPECT_EQ(f.ui.actionDaten_sichern->toolTip(), QStringLiteral("Daten sichern"));
    EXPECT_EQ(f.ui.actionEnde->toolTip(), QStringLiteral("Ende"));
    EXPECT_TRUE(f.ui.actionEnde->shortcut().isEmpty());
}

TEST(MainWindowForm, KeepsAnExistingObjectName)
{
    QMainWindow named;
    named.setObjectName(QStringLiteral("Hauptfenster"));
    Ui::MainWindow ui;
    ui.setupUi(&named);
    EXPECT_EQ(named.objectName(), QStringLiteral("Hauptfenster"));
}

TEST(MainWindowForm, BuddiesOfTheLabels)
{
    BuiltForm f;
    const std::pair<QLabel *, QWidget *> pairs[] = {
        {f.ui.lbl_estrich_d, f.ui.sb_estrich_d}, {f.ui.lbl_estrich_E, f.ui.sb_estrich_E},
        {f.ui.lbl_estrich_G, f.ui.sb_estrich_G}, {f.ui.lbl_estrich_g, f.ui.sb_estrich_g},
        {f.ui.lbl_balkenbreite_5, f.ui.sb_EI_laengs_direkt}, {f.ui.lbl_balkenbreite_6, f.ui.sb_EI_quer_direkt},
        {f.ui.label_9, f.ui.sb_summe_g}, {f.ui.label_12, f.ui.sb_a_Bild72},
        {f.ui.lbl_balkenbreite, f.ui.sb_balkenbreite}, {f.ui.lbl_balkenhoehe, f.ui.sb_balkenhoehe},
        {f.ui.lbl_balkenabstand, f.ui.sb_balkenabstand}, {f.ui.lb_daempf, f.ui.sb_daempf},
        {f.ui.label_3, f.ui.sb_deckenbreite}};
    for (const auto &p : pairs)
        EXPECT_EQ(p.first->buddy(), p.second) << p.first->objectName().toStdString();
}

TEST(MainWindowForm, RadioGroupsExcludeOnlyTheirPartners)
{
    BuiltForm f;
    f.ui.rb_nachweis_ec->setChecked(true);
    f.ui.rb_cal_fourier->setChecked(true);
    f.ui.rb_typ_platte->setChecked(true);
    f.ui.rb_cal_naeherung->setChecked(true);
    EXPECT_TRUE(f.ui.rb_nachweis_ec->isChecked());
    EXPECT_FALSE(f.ui.rb_cal_fourier->isChecked());
    EXPECT_TRUE(f.ui.rb_typ_platte->isChecked());

    // The orientation pair is taken out of the timber kinds' exclusion by its button group.
    f.ui.rb_holzart_NH->setChecked(true);
    f.ui.rb_hochkant->setChecked(true);
    EXPECT_TRUE(f.ui.rb_holzart_NH->isChecked());
    f.ui.rb_holzart_Kerto_Q->setChecked(true);
    EXPECT_FALSE(f.ui.rb_holzart_NH->isChecked());
    EXPECT_TRUE(f.ui.rb_hochkant->isChecked());
    f.ui.rb_flachkant->setChecked(true);
    EXPECT_FALSE(f.ui.rb_hochkant->isChecked());
    EXPECT_TRUE(f.ui.rb_holzart_Kerto_Q->isChecked());
    EXPECT_EQ(f.ui.buttonGroup->buttons().size(), 2);
    EXPECT_EQ(f.ui.buttonGroup->parent(), &f.window);
}

TEST(MainWindowForm, FocusChainFollowsTheOrderOfCreation)
{
    BuiltForm f;
    // On the floor tab the damping comes before the width although the width stands above it.
    EXPECT_EQ(FocusOrder(&f.window, {"sb_daempf", "sb_deckenbreite", "table_feldlaengen", "pb_new_feld", "tv_auflager",
                                     "cb_durchlaufwirkung"}),
              (QStringList{"sb_daempf", "sb_deckenbreite", "table_feldlaengen", "pb_new_feld", "tv_auflager", "cb_durchlaufwirkung"}));
    EXPECT_EQ(FocusOrder(&f.window, {"rb_nachweis_ec", "rb_cal_fourier", "rb_typ_platte", "cb_plattenwirkung", "cb_estrich_art",
                                     "sb_estrich_d", "sb_estrich_E", "sb_estrich_G", "sb_estrich_g", "sb_EI_laengs_direkt"}),
              (QStringList{"rb_nachweis_ec", "rb_cal_fourier", "rb_typ_platte", "cb_plattenwirkung", "cb_estrich_art",
                           "sb_estrich_d", "sb_estrich_E", "sb_estrich_G", "sb_estrich_g", "sb_EI_laengs_direkt"}));
}

// Counts the texts that pass through the translation function.
class CountingTranslator : public QTranslator {
public:
    QString translate(const char *context, const char *, const char *, int) const override
    {
        if (qstrcmp(context, "MainWindow") == 0)
            ++count;
        return QString();
    }
    mutable int count = 0;
};

TEST(MainWindowForm, EveryTextPassesTheTranslationFunctionOnce)
{
    CountingTranslator counter;
    QCoreApplication::installTranslator(&counter);
    {
        BuiltForm f;
    }
    QCoreApplication::removeTranslator(&counter);
    EXPECT_EQ(counter.count, 86);
}

// Every tooltip of the form is spelt right ("Steigkeit" stood three times for "Steifigkeit"), and
// the box of given stiffnesses says what it does, not what the screed box says.
TEST(MainWindowForm, TooltipsSayWhatTheirFieldDoes)
{
    BuiltForm f;
    for (QWidget *w : f.window.findChildren<QWidget *>())
        EXPECT_FALSE(w->toolTip().contains(QStringLiteral("Steigkeit"))) << w->objectName().toStdString();
    EXPECT_TRUE(f.ui.gb_Estrich->toolTip().contains(QStringLiteral("Die Steifigkeit des Estrichs")));
    EXPECT_NE(f.ui.gb_EI_direkt->toolTip(), f.ui.gb_Estrich->toolTip());
    EXPECT_FALSE(f.ui.gb_EI_direkt->toolTip().contains(QStringLiteral("Estrichs")));
    EXPECT_TRUE(f.ui.gb_EI_direkt->toolTip().contains(QStringLiteral("direkt vorgegeben")));
}

}  // namespace
