#include <QApplication>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QResizeEvent>
#include <QSlider>
#include <QStyle>
#include <QTableView>
#include <gtest/gtest.h>

#include "form_check.h"
#include "ui/aspectratiopixmaplabel.h"
#include "ui/exitdialog.h"
#include "ui/mainwindow.h"
#include "ui/plattenpanels.h"
#include "ui/uiresources.h"
#include "ui/dialogforms.h"

namespace {

TEST(PlatePanels, CltPanelWidgetsRangesAndTexts)
{
    QWidget host;
    WD_BSPH p(&host);
    EXPECT_FALSE(p.isVisibleTo(&host));
    EXPECT_EQ(p.objectName(), QStringLiteral("wd_BSPH"));
    CheckSpins(&p, {
        {"sb_bsph_nue", "VEXASpinBox", 0, 0.5, 0.1, 3, 0, 1},
        {"sb_drillsteifigkeit", "VEXAIntSpinBox", 0, 100, 1, -1, 10, -1},
    });
    CheckTexts(&p, {
        {"wd_BSPH", "WD_BSPH", "windowTitle", "Form"},
        {"gb_bsph", "QGroupBox", "title", "Brettsperrholz"},
        {"cb_brettsperrholzart", "QComboBox", nullptr, nullptr},
        {"cb_brettsperrholzguete", "QComboBox", nullptr, nullptr},
        {"cb_matfrei", "QCheckBox", "text", "freies Material"},
        {"pb_matfrei", "QPushButton", "text", "&Parameter"},
        {"lb_BSPH_Aufbau", "QLabel", "text",
         "<html><head/><body><p><span style=\" font-weight:600;\">Aufbau:</span> 30-<span style=\" font-weight:600;\">20</span>-30-"
         "<span style=\" font-weight:600;\">20</span>-30</p></body></html>"},
        {"label_4", "QLabel", "text", "Decklagen in "},
        {"rb_decklagen_x", "QRadioButton", "text", "x-Richtung"},
        {"rb_decklagen_y", "QRadioButton", "text", "y-Richtung"},
        {"label_5", "QLabel", "text", "Schubverformung in"},
        {"cb_schubverf_x", "QCheckBox", "text", " x-Richtung"},
        {"cb_schubverf_y", "QCheckBox", "text", "y-Richtung"},
        {"cb_bsph_einachsig", "QCheckBox", "text", "Einachsig gespannt"},
        {"cb_bsph_einachsig", "QCheckBox", "toolTip", "Bei Deaktivierung trägt die Platte zweiachsig"},
        {"lbl_bsph_nue", "QLabel", "text", "<html><head/><body><p>Querkontraktionszahl ν [-]</p></body></html>"},
        {"label_8", "QLabel", "text", "Drillsteifigkeit in [%]"},
        {"hsl_drillsteifigkeit", "QSlider", nullptr, nullptr},
    });
    EXPECT_EQ(p.hsl_drillsteifigkeit->value(), 0);
    EXPECT_EQ(p.hsl_drillsteifigkeit->maximum(), 100);
    EXPECT_EQ(p.hsl_drillsteifigkeit->tickInterval(), 10);
    EXPECT_EQ(p.hsl_drillsteifigkeit->tickPosition(), QSlider::TicksAbove);
    EXPECT_EQ(p.lbl_bsph_nue->buddy(), p.sb_bsph_nue);
    p.sb_bsph_nue->setValue(0.6);
    EXPECT_DOUBLE_EQ(p.sb_bsph_nue->value(), 0.5);
    p.rb_decklagen_x->setChecked(true);
    p.rb_decklagen_y->setChecked(true);
    EXPECT_FALSE(p.rb_decklagen_x->isChecked());
    int row, col, rowSpan, colSpan;
    p.gridLayout_5->getItemPosition(p.gridLayout_5->indexOf(p.cb_bsph_einachsig), &row, &col, &rowSpan, &colSpan);
    EXPECT_EQ((std::vector<int>{row, col, rowSpan, colSpan}), (std::vector<int>{3, 0, 1, 2}));
}

TEST(PlatePanels, BoardStackPanelWidgetsRangesAndTexts)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QWidget host;
    WD_BSTH p(&host);
    EXPECT_FALSE(p.isVisibleTo(&host));
    CheckSpins(&p, {
        {"sb_deckenhoehe", "VEXASpinBox", 10, 9999, 1, 0, 10, 1},
        {"sb_EIquer_EIlaengs", "VEXASpinBox", 0, 2, 0.00001, 7, 0, 1},
        {"sb_bsth_nue", "VEXASpinBox", 0, 0.5, 0.1, 3, 0, 1},
    });
    CheckTexts(&p, {
        {"wd_BSTH", "WD_BSTH", "windowTitle", "Form"},
        {"gb_bsth", "QGroupBox", "title", "Brettstapelholz"},
        {"rb_holzart_LH_bsth", "QRadioButton", "text", "Laubholz"},
        {"rb_holzart_NH_bsth", "QRadioButton", "text", "Nadelholz"},
        {"cb_holzguete_bsth", "QComboBox", nullptr, nullptr},
        {"cb_bsth_einachsig", "QCheckBox", "text", "Einachsig gespannt"},
        {"lbl_deckenhoehe", "QLabel", "text", "Deckenhöhe [mm]"},
        {"lbl_balkenbreite_2", "QLabel", "text",
         "<html><head/><body><p>EI<span style=\" vertical-align:sub;\"> quer</span> / EI<span style=\" vertical-align:sub;\"> laengs</span> [-]</p></body></html>"},
        {"lbl_bsth_nue", "QLabel", "text", "<html><head/><body><p>Querkontraktionszahl ν [-]</p></body></html>"},
    });
    // With a German application locale the number boxes still show a point.
    p.sb_bsth_nue->setValue(0.5);
    EXPECT_EQ(p.sb_bsth_nue->text(), QStringLiteral("0.500"));
    p.sb_EIquer_EIlaengs->setValue(2.5);
    EXPECT_EQ(p.sb_EIquer_EIlaengs->text(), QStringLiteral("2.0000000"));
    p.sb_deckenhoehe->setValue(12345);
    EXPECT_EQ(p.sb_deckenhoehe->text(), QStringLiteral("9999"));
    p.rb_holzart_NH_bsth->setChecked(true);
    p.rb_holzart_LH_bsth->setChecked(true);
    EXPECT_FALSE(p.rb_holzart_NH_bsth->isChecked());
    QLocale::setDefault(saved);
}

TEST(AspectRatioPixmapLabel, ScalesThePictureKeepingItsAspect)
{
    AspectRatioPixmapLabel label(nullptr);
    QPixmap pic(200, 100);
    pic.fill(Qt::red);
    label.setPixmap(pic);
    EXPECT_EQ(label.pixmap(Qt::ReturnByValue).size(), QSize(200, 100));  // shown at its own size until resized
    label.resize(300, 300);
    QResizeEvent ev(QSize(300, 300), QSize(200, 100));
    QApplication::sendEvent(&label, &ev);
    EXPECT_EQ(label.pixmap(Qt::ReturnByValue).size(), QSize(300, 150));
    EXPECT_EQ(label.heightForWidth(333), 166);  // 166.5 truncated
    EXPECT_EQ(label.sizeHint(), QSize(300, 150));
    // The stored picture is never scaled: growing again uses the original.
    label.resize(100, 100);
    QResizeEvent back(QSize(100, 100), QSize(300, 300));
    QApplication::sendEvent(&label, &back);
    EXPECT_EQ(label.pixmap(Qt::ReturnByValue).size(), QSize(100, 50));
}

TEST(AspectRatioPixmapLabel, WithoutPictureNothingDividesByZero)
{
    AspectRatioPixmapLabel label(nullptr);
    EXPECT_EQ(label.heightForWidth(100), -1);
    EXPECT_EQ(label.sizeHint(), QLabel().sizeHint());
    label.resize(50, 40);
    QResizeEvent ev(QSize(50, 40), QSize(10, 10));
    QApplication::sendEvent(&label, &ev);
    EXPECT_TRUE(label.pixmap(Qt::ReturnByValue).isNull());
}

TEST(Resources, EveryNamedPictureResolvesWithItsSize)
{
    struct Pic {
        const char *path;
        int w, h;
    };
    const Pic pics[] = {
        {":/button/images/dru.png", 42, 40},          {":/button/images/gear.png", 17, 14},
        {":/button/images/prev.png", 41, 38},         {":/button/images/sav.png", 39, 39},
        {":/button/images/tool.png", 43, 41},         {":/button/images/vexa_cal.ico", 34, 22},
        {":/button/images/vexa_hilfe.png", 41, 41},   {":/button/images/vexa_ok.png", 41, 41},
        {":/button/images/vexa_abbruch.png", 41, 41}, {":/button/images/Undo.png", 64, 64},
        {":/button/images/Turn off.png", 64, 64},     {":/button/images/Save.png", 64, 64},
        {":/images/images/vexa_ok.png", 41, 41},      {":/images/images/vexa_hilfe.png", 41, 41},
        {":/images/images/vexa_abbruch.png", 41, 41}, {":/images/images/vexa_matlib.png", 47, 41},
        {":/images/images/trash.png", 13, 16},        {":/button/images/Prof_Manager.png", 40, 31},
        {":/button/images/trash.png", 13, 16},        {":/images/images/Save_PSC_Data.png", 120, 172},
        {":/images/images/Load_PSC_Data.png", 138, 172}, {":/images/images/Work_PSC_Data.png", 155, 172},
        {":/images/images/storob.png", 17, 15},
        // Named by style sheets in the icon format.
        {":/images/images/vexa_ok.ico", 41, 41},      {":/images/images/vexa_hilfe.ico", 41, 41},
        {":/images/images/storob.ico", 17, 15},
    };
    for (const Pic &p : pics) {
        SCOPED_TRACE(p.path);
        QImageReader reader(QString::fromUtf8(p.path));
        const QImage img = reader.read();
        ASSERT_FALSE(img.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(img.size(), QSize(p.w, p.h));
    }
    EXPECT_TRUE(QImage(QStringLiteral(":/images/images/nichtda.png")).isNull());
}

TEST(Resources, SketchColours)
{
    EXPECT_EQ(farbe_skizze_hintergrund, QColor(241, 244, 223, 255));
    EXPECT_EQ(farbe_skizze_fuellung, QColor(237, 220, 138, 255));
}

// Collects the style-sheet parser's complaints: a sheet it cannot parse at all, and a value it
// refuses (such as a colour it cannot read).
QStringList g_parse_warnings;
void CollectParseWarnings(QtMsgType, const QMessageLogContext &, const QString &msg)
{
    if (msg.contains(QLatin1String("Could not parse stylesheet")) || msg.contains(QLatin1String("QCssParser")))
        g_parse_warnings << msg;
}

void PolishAll(QWidget *top)
{
    top->ensurePolished();
    for (QWidget *w : top->findChildren<QWidget *>())
        w->ensurePolished();
    top->grab();
}

TEST(StyleSheets, EveryFormParsesWithoutComplaint)
{
    g_parse_warnings.clear();
    QtMessageHandler old = qInstallMessageHandler(CollectParseWarnings);
    // Controls: a colour with a stray fourth number and a sheet cut short are both reported.
    int control = 0;
    for (const char *bad : {"QTableView { selection-background-color: rgb(50, 100,255 0); }", "QWidget { color: red"}) {
        g_parse_warnings.clear();
        QDialog probe;
        QTableView table(&probe);
        probe.setStyleSheet(QString::fromLatin1(bad));
        PolishAll(&probe);
        control += g_parse_warnings.isEmpty() ? 0 : 1;
    }
    g_parse_warnings.clear();
    {
        MainWindow main;
        PolishAll(&main);
        ExitDialog exit;
        PolishAll(&exit);
        WD_BSPH bsph(nullptr);
        PolishAll(&bsph);
        WD_BSTH bsth(nullptr);
        PolishAll(&bsth);
        QDialog a, m, o, p;
        Ui::AuflagerDialog ua;
        ua.setupUi(&a);
        PolishAll(&a);
        Ui::MatfreiBsphDialog um;
        um.setupUi(&m);
        PolishAll(&m);
        Ui::OptionsDialog uo;
        uo.setupUi(&o);
        PolishAll(&o);
        Ui::PSC_DataStorageManager up;
        up.setupUi(&p);
        PolishAll(&p);
    }
    qInstallMessageHandler(old);
    EXPECT_EQ(control, 2);
    EXPECT_TRUE(g_parse_warnings.isEmpty()) << g_parse_warnings.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
