#include "ui/mainwindow.h"
#include "ui/dialoge.h"
#include "ui/fensterplatz.h"
#include "ui/auflagerdialog.h"
#include "ui/matfreibsphdialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QResizeEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <algorithm>
#include <functional>
#include <QGraphicsScene>
#include <QHeaderView>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QLabel>
#include <QLayout>
#include <QVBoxLayout>
#include <QPushButton>
#include <QStandardItemModel>

#include "clt/bsp.h"
#include "floor/berechnung.h"
#include "floor/deck61_data.h"
#include "floor/inpdatei.h"
#include "floor/plattenmodell.h"
#include "floor/startup.h"
#include "floor/wketext.h"
#include "materials/stegtraeger.h"
#include "platform/wke_env.h"
#include "platform/wke_files.h"
#include "ui/comboboxdelegate.h"
#include "ui/eingaben_beobachter.h"
#include "ui/exitdialog.h"
#include "ui/graphicsview.h"
#include "ui/gruppentitel_stil.h"
#include "ui/paintwidget.h"
#include "ui/plattenpanels.h"
#include "ui/spinboxdelegate.h"

std::function<void(const QString &, const QString &)> MainWindow::warnung;
std::function<int(const QString &, const QString &)> MainWindow::konflikt_frage;
QStringList *MainWindow::slot_protokoll = nullptr;

namespace {

QString konflikt_text(const QString &datei, const QString &kopie)
{
    QString text = QStringLiteral("Die Projektdatei \"%1\" wurde geändert, seit dieses Fenster sie geöffnet oder "
                                  "zuletzt gespeichert hat (etwa von einem zweiten Fenster auf dieses Projekt).\n\n"
                                  "Überschreiben: die andere Fassung geht verloren.\n")
                       .arg(datei);
    if (!kopie.isEmpty())
        text += QStringLiteral("Andere Fassung als Kopie behalten: sie wird als \"%1\" aufbewahrt, dann wird "
                               "gespeichert.\n").arg(kopie);
    return text + QStringLiteral("Abbrechen: es wird nichts gespeichert.");
}

void zeige_warnung(const QString &titel, const QString &text)
{
    if (MainWindow::warnung)
        MainWindow::warnung(titel, text);
    else
        QMessageBox::warning(nullptr, titel, text);
}

// A save writes a name's characters that the project file's code page lacks as "?": the user
// learns which, and where, when saving.
void ungespeicherte_zeichen_nennen()
{
    const QString text = Inp_Ungespeicherte_Zeichen(projektdaten);
    if (!text.isEmpty())
        zeige_warnung(QStringLiteral("Zeichen nicht gespeichert"), text);
}

// write_data saves the fonts and colours of the window after the project file.
void fonts_colors_sichern()
{
    if (hauptfenster)
        hauptfenster->saveSettings_fonts_colors();
}

// A save found the project file changed by another program (a second window on the project).
int konflikt_fragen(const QString &datei, const QString &kopie)
{
    if (MainWindow::konflikt_frage)
        return MainWindow::konflikt_frage(datei, kopie);
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Projektdatei geändert"),
                    konflikt_text(datei, kopie), QMessageBox::NoButton, hauptfenster);
    QPushButton *ueber = box.addButton(QStringLiteral("Ü&berschreiben"), QMessageBox::DestructiveRole);
    QPushButton *kopie_knopf = box.addButton(QStringLiteral("Andere Fassung als &Kopie behalten"), QMessageBox::AcceptRole);
    QPushButton *abbruch = box.addButton(QStringLiteral("&Abbrechen"), QMessageBox::RejectRole);
    box.setDefaultButton(kopie_knopf);
    box.setEscapeButton(abbruch);
    box.exec();
    if (box.clickedButton() == ueber)
        return INP_UEBERSCHREIBEN;
    if (box.clickedButton() == kopie_knopf)
        return INP_ANDERE_BEHALTEN;
    return INP_ABBRECHEN;
}

// A label that wraps its text and asks, as its least height, for the height of its text at the
// width it has. A wrapping label otherwise makes the layouts around it size by height for width,
// and a box layout then takes the preferred height of such a group as its least: the sketch above
// the supports' legend could no longer shrink to its own least height, and the results beside it
// were cut off at the window's foot.
class Umbrechender_Text : public QLabel {
public:
    using QLabel::QLabel;

    bool hasHeightForWidth() const override { return false; }
    QSize minimumSizeHint() const override { return mit_texthoehe(QLabel::minimumSizeHint()); }
    QSize sizeHint() const override { return mit_texthoehe(QLabel::sizeHint()); }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        // A new width may wrap the text into more or fewer lines.
        if (event->size().width() != event->oldSize().width())
            updateGeometry();
    }

private:
    QSize mit_texthoehe(QSize groesse) const
    {
        if (wordWrap() && width() > 0)
            groesse.setHeight(heightForWidth(width()));
        return groesse;
    }
};

}  // namespace

void MainWindow::protokoll(const char *slot)
{
    if (slot_protokoll)
        slot_protokoll->append(QString::fromLatin1(slot));
}

// Where the damaged project file was kept before anything can be saved over it.
static QString kopie_hinweis()
{
    const QString kopie = Letzte_Defekte_Kopie();
    if (!kopie.isEmpty())
        return QStringLiteral("Eine Kopie der beschädigten Datei liegt unter \"%1\".").arg(kopie);
    return QStringLiteral("Eine Kopie der Datei konnte nicht angelegt werden; "
                          "deshalb wird sie beim Speichern nicht überschrieben.");
}

// A project file with lines after its last record: a save drops them, so they were kept first.
static QString rest_hinweis()
{
    const QString datei = QString::fromLocal8Bit(inp_datei);
    const QString kopie = Letzte_Defekte_Kopie();
    QString text = QStringLiteral("Die Projektdatei \"%1\" enthält nach ihren Daten weitere Zeilen, die das "
                                  "Programm nicht kennt; beim Speichern werden sie nicht übernommen.\n")
                       .arg(datei);
    if (!kopie.isEmpty())
        return text + QStringLiteral("Eine Kopie der Datei mit diesen Zeilen liegt unter \"%1\".").arg(kopie);
    return text + QStringLiteral("Eine Kopie der Datei konnte nicht angelegt werden; deshalb wird sie beim "
                                 "Speichern nicht überschrieben.");
}

MainWindow::MainWindow() : QMainWindow(nullptr, Qt::WindowFlags())
{
    // The window's and its dialogs' group titles are drawn whole in every font.
    Gruppentitel_Ganz_Zeigen();
    farbe_hintergrund = farbe_ergebnis = farbe_tabellenkopf = farbe_toolbar = QColor();
    Steico_Wall_Check(1000);
    Steico_Joist_Check(1000);

    // A project file that exists but is damaged or cannot be read is named with the reason, and
    // the window opens with the defaults; a missing file is a new project.
    const bool gelesen = projektdaten.read_data() == 0;
    const bool beschaedigt = !gelesen && Letzte_Datei_Defekt();
    const bool unlesbar = !gelesen && Letzte_Datei_Unlesbar();
    if (!gelesen && !beschaedigt && !unlesbar)
        Neue_Position_Vorgaben(projektdaten);

    setupUi(this);
    // Without a position file the title is the program's name alone.
    setWindowTitle(positionstitel.isEmpty() ? QStringLiteral("N7-KRVN") : QStringLiteral("N7-KRVN, ") + positionstitel);
    rollbar_machen();

    graphics_view = new GraphicsView(gb_system);
    graphics_view->setRenderHint(QPainter::Antialiasing);
    graphics_view->setFrameStyle(0);
    paint_widget = new PaintWidget(gb_system);
    paint_widget->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    paint_widget->setAutoFillBackground(true);
    paint_widget->setStyleSheet(QStringLiteral("background-color:#F1F4DF; "));
    paint_widget->setFrameShape(QFrame::Box);
    paint_widget->setFrameShadow(QFrame::Plain);
    paint_widget->setLineWidth(5);
    // Room for the header, six criteria (the 4.5 Hz row among them) and the verdict in the
    // panel's own font, which is taller on some systems than the fixed 172 pixels allow.
    {
        QFont f(QStringLiteral("Courier"), 10);
        f.setBold(true);
        const int H = QFontMetrics(f).height(), rh = H + 3;
        paint_widget->setMinimumHeight(std::max(172, H + 8 + rh / 3 + 6 * rh + H + 2 * 5 + 4));
    }
    // The sketch keeps a size its outline, spans and dimensions can be read at: the results'
    // remark below the verdict takes its room from the window, never from the sketch (it had
    // shrunk the sketch to a strip some 70 pixels high).
    graphics_view->setMinimumSize(240, 160);
    vl_system->addWidget(graphics_view);
    auflager_legende = new Umbrechender_Text(gb_system);
    auflager_legende->setObjectName(QStringLiteral("lbl_auflager_legende"));
    auflager_legende->setTextFormat(Qt::RichText);
    auflager_legende->setWordWrap(true);
    auflager_legende->setToolTip(QStringLiteral("Farben der Zwischenauflager in der Skizze"));
    auflager_legende->hide();
    vl_system->addWidget(auflager_legende);
    vl_ergebnisse->addWidget(paint_widget);
    // The sum beside the loads holds the screed's own weight, which the table does not show: said
    // right below it while a screed is on, as the report says it. The column's spare height goes
    // below the note, so that the button, the sum and the note stand together at the table's top.
    summe_estrich = new QLabel(QStringLiteral("inkl. Estrich"), this);
    summe_estrich->setObjectName(QStringLiteral("lbl_summe_estrich"));
    summe_estrich->setToolTip(
        QStringLiteral("Σ ist die Summe der Tabelle mit dem Eigengewicht des Estrichs (Dicke × Gewicht je cm)"));
    verticalLayout_14->insertWidget(verticalLayout_14->indexOf(horizontalLayout_8) + 1, summe_estrich);
    verticalLayout_14->addStretch(1);
    summe_estrich->setVisible(gb_Estrich->isChecked());
    connect(gb_Estrich, &QGroupBox::toggled, summe_estrich, &QLabel::setVisible);
    // Once the layouts have taken the panel's new height.
    paint_widget->hoehe_geaendert = [this] {
        if (ergebnisse_passen_ein || ergebnisse_geplant)
            return;
        ergebnisse_geplant = true;
        QTimer::singleShot(0, this, [this] {
            ergebnisse_geplant = false;
            ergebnisse_einpassen();
        });
    };

    wd_bsph = new WD_BSPH(this);
    wd_bsth = new WD_BSTH(this);
    vl_tab_platte->addWidget(wd_bsph);
    vl_tab_platte->addWidget(wd_bsth);
    vl_tab_platte->addStretch();

    QStringList hersteller;
    for (unsigned int id = 0; id < 24; ++id)
        hersteller << WKEText_to_QString(BSP_Hersteller_Name(id));
    wd_bsph->cb_brettsperrholzart->clear();
    wd_bsph->cb_brettsperrholzart->addItems(hersteller);

    table_feldlaengen->setHorizontalHeaderLabels({QStringLiteral("Länge [m]"), QStringLiteral(" ")});
    table_feldlaengen->setItemDelegateForColumn(0, new SpinBoxDelegate(table_feldlaengen, 3, 0.1, 9999, 1.0));
    table_feldlaengen->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    table_feldlaengen->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);

    table_einwirkungen->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table_einwirkungen->setHorizontalHeaderLabels(
        {QStringLiteral("Einwirkung"), QStringLiteral("g [kN/m²]"), QStringLiteral(" ")});
    table_einwirkungen->setItemDelegateForColumn(1, new SpinBoxDelegate(table_einwirkungen, 3, 0.001, 999, 1.0));
    table_einwirkungen->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table_einwirkungen->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    table_einwirkungen->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);

    // Before any signal is connected, so that filling the form writes nothing back.
    data2maske();

    auflager_model->setHorizontalHeaderItem(0, new QStandardItem(QStringLiteral("Typ")));
    auflager_model->setHorizontalHeaderItem(1, new QStandardItem(QStringLiteral("Parameter")));
    tv_auflager->setItemDelegateForColumn(0, new tv_ComboBoxDelegate(tv_auflager, auflager_typen));
    tv_auflager->setModel(auflager_model);
    tv_auflager->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    scene = new QGraphicsScene(this);
    graphics_view->setScene(scene);

    exit_dialog = new ExitDialog();
    exit_dialog->setWindowFlags(Qt::Window);
    exit_dialog->set_write_data([] {
        const int ergebnis = projektdaten.write_data();
        if (ergebnis == 0)
            ungespeicherte_zeichen_nennen();
        return ergebnis;
    });
    exit_dialog->set_fehlertext(&Letzter_Schreibfehler);

    auto *auflager_dlg = new AuflagerDialog();
    auflager_dialog = auflager_dlg;
    // The calculation reads the record when it runs; the sketch shows the new support at once.
    auflager_dlg->nach_speichern = [this] {
        auflager_parameter_zeigen();
        drawSystem();
        paint_widget->eingaben_geaendert();
    };
    auflager_oeffnen = [auflager_dlg](int index, bool typ_aus_tabelle) {
        if (index < 0 || index >= projektdaten.auflager.size())
            return;
        Auflager *a = &projektdaten.auflager[index];
        if (typ_aus_tabelle)
            auflager_dlg->show_auflager_ohne_typ(a, a->typ);
        else
            auflager_dlg->show_auflager(a, index);
    };
    Set_Fonts_Colors_Saver(&fonts_colors_sichern);
    Set_Konflikt_Frage(&konflikt_fragen);

    connect(actionEnde, &QAction::triggered, this, [this] { ende(); });
    connect(actionDaten_sichern, &QAction::triggered, this, [this] { offene_felder_abschliessen(); });
    connect(actionDaten_sichern, SIGNAL(triggered()), this, SLOT(saveSettings()));
    connect(actionDaten_sichern, SIGNAL(triggered()), this, SLOT(maske2data()));
    connect(actionDaten_sichern, SIGNAL(triggered()), this, SLOT(saveSettings_fonts_colors()));
    connect(actionDaten_sichern, SIGNAL(triggered()), this, SLOT(daten_sichern()));
    connect(actionCalculation, SIGNAL(triggered()), this, SLOT(cal_frequenz()));
    connect(actionDruckvorschau, SIGNAL(triggered()), this, SLOT(cal_frequenz()));
    connect(actionDrucken, SIGNAL(triggered()), this, SLOT(cal_frequenz()));
    connect(actionHilfe, SIGNAL(triggered()), this, SLOT(show_helpview()));
    actionHilfe->setShortcut(QKeySequence::HelpContents);
    connect(rb_typ_balken, &QRadioButton::clicked, this, &MainWindow::change_typ);
    connect(rb_typ_platte, &QRadioButton::clicked, this, &MainWindow::change_typ);
    connect(rb_brettsperrholz, &QRadioButton::clicked, this, &MainWindow::change_typ_platte);
    connect(rb_brettstapelholz, &QRadioButton::clicked, this, &MainWindow::change_typ_platte);
    connect(wd_bsph->cb_matfrei, &QCheckBox::clicked, this, &MainWindow::change_typ_platte);
    connect(rb_cal_naeherung, &QRadioButton::clicked, this, &MainWindow::change_cal_options);
    connect(rb_cal_fourier, &QRadioButton::clicked, this, &MainWindow::change_cal_options);
    connect(rb_nachweis_ec, &QRadioButton::clicked, this, &MainWindow::change_cal_options);
    connect(rb_nachweis_hummik, &QRadioButton::clicked, this, &MainWindow::change_cal_options);
    connect(gb_EI_direkt, &QGroupBox::clicked, this, &MainWindow::change_EI_direkt);
    connect(gb_Estrich, &QGroupBox::clicked, this, &MainWindow::change_EI_direkt);
    connect(wd_bsph->cb_bsph_einachsig, &QCheckBox::clicked, this, &MainWindow::change_EI_direkt);
    connect(wd_bsth->cb_bsth_einachsig, &QCheckBox::clicked, this, &MainWindow::change_EI_direkt);
    for (QRadioButton *rb : {rb_holzart_NH, rb_holzart_LH, rb_holzart_BSH_DIN, rb_holzart_BSH_EC, rb_holzart_Kerto_S,
                             rb_holzart_Kerto_Q, rb_holzart_Baubuche_Platte, rb_holzart_Baubuche_GL75,
                             rb_holzart_Steico_LVL, rb_holzart_SteicoWall, rb_holzart_SteicoJoist})
        connect(rb, SIGNAL(toggled(bool)), this, SLOT(fill_cb_Holzguete_balken()));
    connect(wd_bsth->rb_holzart_NH_bsth, SIGNAL(toggled(bool)), this, SLOT(fill_cb_Holzguete_bsth()));
    connect(wd_bsth->rb_holzart_LH_bsth, SIGNAL(toggled(bool)), this, SLOT(fill_cb_Holzguete_bsth()));
    connect(wd_bsph->cb_brettsperrholzart, SIGNAL(currentIndexChanged(int)), this, SLOT(fill_cb_Brettsperrholzguete()));
    connect(table_einwirkungen, &QTableWidget::cellChanged, this, &MainWindow::cal_g_Estrich);
    connect(sb_estrich_d, QOverload<int>::of(&QSpinBox::valueChanged), this, &MainWindow::cal_g_Estrich);
    connect(sb_estrich_G, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &MainWindow::cal_g_Estrich);
    connect(cb_estrich_art, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MainWindow::setComboBoxEstrichEditable);
    connect(cb_estrich_art, &QComboBox::editTextChanged, this, &MainWindow::comboBoxEditTextChanged);
    connect(hsl_a_Bild_72, SIGNAL(valueChanged(int)), this, SLOT(cal_a_Bild_72(int)));
    connect(sb_a_Bild72, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &MainWindow::adjust_slider_Bild_72);
    connect(wd_bsph->sb_drillsteifigkeit, QOverload<int>::of(&QSpinBox::valueChanged), wd_bsph->hsl_drillsteifigkeit,
            &QSlider::setValue);
    connect(wd_bsph->hsl_drillsteifigkeit, SIGNAL(sliderMoved(int)), wd_bsph->sb_drillsteifigkeit, SLOT(setValue(int)));
    // The torsion share is one value of the plate: the board stack's page shows it too (the CLT
    // page is hidden while a board stack is chosen), and either field sets the other.
    connect(wd_bsth->sb_drillsteifigkeit_bsth, QOverload<int>::of(&QSpinBox::valueChanged),
            wd_bsth->hsl_drillsteifigkeit_bsth, &QSlider::setValue);
    connect(wd_bsth->hsl_drillsteifigkeit_bsth, &QSlider::sliderMoved, wd_bsth->sb_drillsteifigkeit_bsth,
            &QSpinBox::setValue);
    // Only a differing value is passed on: setting a field to its own value rewrites its text,
    // which would take the separator out of "0," while the user is still typing in it.
    for (auto [von, nach] : {std::make_pair<QSpinBox *, QSpinBox *>(wd_bsth->sb_drillsteifigkeit_bsth, wd_bsph->sb_drillsteifigkeit),
                             std::make_pair<QSpinBox *, QSpinBox *>(wd_bsph->sb_drillsteifigkeit, wd_bsth->sb_drillsteifigkeit_bsth)}) {
        QSpinBox *ziel = nach;
        connect(von, QOverload<int>::of(&QSpinBox::valueChanged), ziel, [ziel](int v) {
            if (ziel->value() != v)
                ziel->setValue(v);
        });
    }
    connect(pb_new_feld, &QPushButton::clicked, this, &MainWindow::newFeld1);
    connect(table_feldlaengen, SIGNAL(cellClicked(int, int)), this, SLOT(delFeld(int, int)));
    connect(pb_new_einwirkung, &QPushButton::clicked, this, &MainWindow::newEinwirkung1);
    connect(table_einwirkungen, SIGNAL(cellClicked(int, int)), this, SLOT(delEinwirkung(int, int)));
    connect(table_einwirkungen, &QTableWidget::cellChanged, this, &MainWindow::cal_summe_g);
    // A longer name keeps its room in the name column.
    connect(table_einwirkungen, &QTableWidget::cellChanged, this, [this](int, int spalte) {
        if (spalte == 0)
            lastnamen_platz(true);
    });
    connect(wd_bsph->cb_brettsperrholzart, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MainWindow::set_deckenhoehe_bsph);
    connect(wd_bsph->cb_brettsperrholzguete, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MainWindow::set_deckenhoehe_bsph);
    connect(cb_holzguete, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &MainWindow::set_balken_masse_steico);
    connect(wd_bsph->rb_decklagen_x, &QRadioButton::clicked, this, &MainWindow::set_deckenhoehe_bsph);
    connect(wd_bsph->rb_decklagen_y, &QRadioButton::clicked, this, &MainWindow::set_deckenhoehe_bsph);
    connect(tv_auflager, &QTableView::clicked, this, &MainWindow::click_auflager_tabelle);
    connect(auflager_model, &QStandardItemModel::itemChanged, this, &MainWindow::update_auflager);
    connect(auflager_model, &QStandardItemModel::itemChanged, this, &MainWindow::drawSystem);
    connect(sb_deckenbreite, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &MainWindow::drawSystem);
    connect(table_feldlaengen, &QTableWidget::cellChanged, this, &MainWindow::drawSystem);
    connect(actionDruckvorschau, SIGNAL(triggered()), &projektdaten, SLOT(Print_OliView()));
    connect(actionDrucken, SIGNAL(triggered()), &projektdaten, SLOT(Print_OliPrint()));

    set_deckenhoehe_bsph(0);
    change_typ();

    sb_estrich_g->setValue(sb_estrich_d->value() * sb_estrich_G->value() / 10);
    cal_summe_g();

    // The build-up dialog opens through its hook; its finished(int) reaches set_deckenhoehe_bsph
    // (Dialoge_Anlegen).
    connect(wd_bsph->pb_matfrei, SIGNAL(clicked()), this, SLOT(show_matfrei()));

    tabellenhoehe_auflager();
    gb_bild72->setVisible(rb_nachweis_ec->isChecked());
    gb_nutzung->setVisible(rb_nachweis_hummik->isChecked());

    connect(actionEinstellungen, SIGNAL(triggered()), this, SLOT(show_options()));
    Dialoge_Anlegen(this);
    // Every window and dialog opens wholly on its screen, also after a stored geometry whose
    // title bar lay above the screen.
    Fenster_Auf_Schirm_Halten(this);

    loadSettings();
    loadSettings_fonts_colors();
    resize(0, 0);

    // Results belong to the inputs they were calculated from: any change marks them out of date.
    // The switch of detailed results only shows more or fewer rows of the same results.
    // The panel is the connections' context: they end with it (see the destructor).
    PaintWidget *panel = paint_widget;
    Eingaben_Beobachten(centralWidget(), panel, [panel] { panel->eingaben_geaendert(); }, {gb_ergebnisse});
    if (auto *aufbau = qobject_cast<MatfreiBsphDialog *>(matfrei_dialog))
        connect(aufbau, &MatfreiBsphDialog::aufbau_geaendert, panel, [panel] { panel->eingaben_geaendert(); });

    if (beschaedigt) {
        zeige_warnung(QStringLiteral("Projektdatei beschädigt"),
                      QStringLiteral("Die Projektdatei \"%1\" ist beschädigt und konnte nicht gelesen werden: %2.\n"
                                     "Das Programm öffnet mit Standardwerten.\n%3")
                          .arg(QString::fromLocal8Bit(inp_datei), Letzter_Lesefehler(), kopie_hinweis()));
    } else if (unlesbar) {
        zeige_warnung(QStringLiteral("Projektdatei nicht lesbar"),
                      QStringLiteral("Die Projektdatei \"%1\" konnte nicht gelesen werden: %2.\n"
                                     "Das Programm öffnet mit Standardwerten. Solange die Datei nicht gelesen "
                                     "werden kann, wird sie beim Speichern nicht überschrieben; danach wird sie "
                                     "vor dem Speichern als Kopie aufbewahrt.")
                          .arg(QString::fromLocal8Bit(inp_datei), Letzter_Lesefehler()));
    } else if (gelesen && !geaenderte_felder.isEmpty()) {
        zeige_warnung(QStringLiteral("Werte angepasst"),
                      QStringLiteral("Einige Werte der Projektdatei \"%1\" kann das Formular nicht unverändert "
                                     "übernehmen (außerhalb der Eingabegrenzen, unbekannt oder gerundet); sie wurden "
                                     "angepasst:\n\n%2\n\nBeim Speichern werden die angepassten Werte geschrieben.")
                          .arg(QString::fromLocal8Bit(inp_datei), geaenderte_felder.join(QStringLiteral("\n"))));
    }
    if (gelesen && Letzte_Datei_Mit_Rest())
        zeige_warnung(QStringLiteral("Projektdatei mit fremden Zeilen"), rest_hinweis());
    if (!positionshinweis.isEmpty())
        zeige_warnung(QStringLiteral("Positionsdatei nicht gelesen"), positionshinweis);
}

MainWindow::~MainWindow()
{
    // First, so that the tables' rows going with the window mark no panel out of date.
    delete paint_widget;
    paint_widget = nullptr;
    Set_Fonts_Colors_Saver(nullptr);
    Set_Konflikt_Frage(nullptr);
    if (hauptfenster == this)
        hauptfenster = nullptr;
    delete exit_dialog;
    delete auflager_dialog;
}

void MainWindow::show_helpview()
{
    protokoll("show_helpview");
    // One request, for the topic of the tab in front: each request tells the user (in a box)
    // that no help viewer is installed, and the overview would only add a second box.
    static const char *const themen[] = {"reg_nachweis", "reg_balken", "reg_platte", "reg_decke"};
    // The screed's and the stiffnesses' page, where they have one, belongs to "Nachweis".
    const int tab = tabWidget->currentWidget() == seite_estrich ? 0 : tabWidget->currentIndex();
    Helpview(tab >= 0 && tab < 4 ? themen[tab] : "haupt");
}

bool MainWindow::projekt_gesichert() const
{
    if (!inp_datei[0])
        return false;
    // Only a regular file is compared (a FIFO in its place would block the open, a device could
    // stream for ever), and no more of it than one byte beyond what the form would write.
    FILE *f = WKE_Open_Regular(inp_datei);
    if (!f)
        return false;
    const QByteArray soll = Inp_Datei_Schreiben(projektdaten);
    QByteArray ist(soll.size() + 1, '\0');
    const size_t n = std::fread(ist.data(), 1, static_cast<size_t>(ist.size()), f);
    const bool fehler = std::ferror(f) != 0;
    std::fclose(f);
    ist.resize(static_cast<int>(n));
    return !fehler && ist == soll;
}

void MainWindow::ende()
{
    offene_felder_abschliessen();
    maske2data();
    saveSettings();
    ende_fragen();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The frame's close button loses nothing either: the window stays, and the program ends only
    // through the answer to the same question as "Ende" (or at once when nothing is unsaved).
    event->ignore();
    ende();
}

void MainWindow::ende_fragen()
{
    // Nothing to lose: the file already holds what the form holds (the window settings were
    // written just before).
    if (projekt_gesichert()) {
        QCoreApplication::quit();
        return;
    }
    exit_dialog->show();
}

void MainWindow::daten_sichern()
{
    protokoll("daten_sichern");
    // 2: the user chose not to overwrite another program's version; nothing more to say.
    const int ergebnis = projektdaten.write_data();
    if (ergebnis == 1)
        zeige_warnung(QStringLiteral("Daten nicht gesichert"),
                      Letzter_Schreibfehler() + QStringLiteral("\nIhre Eingaben sind nicht gesichert."));
    else if (ergebnis == 0)
        ungespeicherte_zeichen_nennen();
}

void MainWindow::show_matfrei()
{
    protokoll("show_matfrei");
    if (matfrei_oeffnen)
        matfrei_oeffnen();
}

void MainWindow::show_options()
{
    protokoll("show_options");
    if (optionen_oeffnen)
        optionen_oeffnen();
}

namespace {

// The form's scroll area asks for the form's whole width, and for the room of its scroll bar where
// it is lower than the form: the window's layout gives the form what it needs before the column
// beside it gets any room. It may still be made narrower (a screen narrower than the form).
class Formularbereich : public QScrollArea {
public:
    // Told when the form's layout changed.
    std::function<void()> geaendert;

    QSize sizeHint() const override
    {
        if (!widget())
            return QScrollArea::sizeHint();
        const QSize form = widget()->minimumSizeHint().expandedTo(widget()->minimumSize());
        const int rahmen = 2 * frameWidth();
        int breite = form.width() + rahmen;
        if (height() < form.height() + rahmen)
            breite += verticalScrollBar()->sizeHint().width();
        return QSize(breite, form.height() + rahmen);
    }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        // The form's layout changed (a font, a group shown): so does the width asked for.
        if (o == widget() && e->type() == QEvent::LayoutRequest) {
            updateGeometry();
            if (geaendert)
                geaendert();
        }
        return QScrollArea::eventFilter(o, e);
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QScrollArea::resizeEvent(event);
        // Whether the scroll bar needs room changes with the height.
        const bool rollt = widget() && height() < widget()->minimumSizeHint().height() + 2 * frameWidth();
        if (rollt != rollte) {
            rollte = rollt;
            updateGeometry();
        }
    }

private:
    bool rollte = false;
};

// The column beside the form (the system sketch above the results): it asks for no more width
// than it needs at least, and takes the room the window has beyond the form.
class Seitenspalte : public QWidget {
public:
    using QWidget::QWidget;
    QSize sizeHint() const override { return QSize(minimumSizeHint().width(), QWidget::sizeHint().height()); }
};

}  // namespace

void MainWindow::rollbar_machen()
{
    // The form lies in a scroll area: the window keeps the size the user gave it whatever the
    // form needs (more rows, a wider panel), and the form scrolls inside instead of pushing the
    // window past the screen. The results stay in view outside it, below the form, or, where the
    // screen is wide enough (ergebnisse_daneben), beside it below the system sketch.
    QWidget *inhalt = takeCentralWidget();
    auto *rollbar = new Formularbereich;
    rollbar->setObjectName(QStringLiteral("sa_formular"));
    rollbar->geaendert = [this] { form_nachpassen(); };
    rollbar->setFrameShape(QFrame::NoFrame);
    rollbar->setWidgetResizable(true);
    rollbar->viewport()->setAutoFillBackground(false);
    inhalt->setAutoFillBackground(false);
    QLayout *formular = inhalt->layout();
    formular->removeWidget(gb_ergebnisse);
    rollbar->setWidget(inhalt);
    auto *fenster = new QWidget(this);
    fenster->setObjectName(QStringLiteral("fensterinhalt"));
    auto *vl = new QVBoxLayout(fenster);
    const QMargins rand = formular->contentsMargins();
    formular->setContentsMargins(0, rand.top(), 0, 0);
    vl->setContentsMargins(rand.left(), 0, rand.right(), rand.bottom());
    vl->setSpacing(formular->spacing());
    auto *hl = new QHBoxLayout;
    hl->setContentsMargins(0, 0, 0, 0);
    hl->setSpacing(formular->spacing());
    auto *spalte = new Seitenspalte(fenster);
    spalte->setObjectName(QStringLiteral("seitenspalte"));
    spalte->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *spalten_layout = new QVBoxLayout(spalte);
    spalten_layout->setContentsMargins(0, rand.top(), 0, 0);
    spalten_layout->setSpacing(formular->spacing());
    spalte->hide();
    hl->addWidget(rollbar, 0);
    hl->addWidget(spalte, 1);
    vl->addLayout(hl, 1);
    vl->addWidget(gb_ergebnisse, 0);
    setCentralWidget(fenster);
}

void MainWindow::ergebnisse_daneben(bool daneben)
{
    QWidget *spalte = seitenspalte();
    if (!spalte || daneben == !spalte->isHidden())
        return;
    auto *spalten_layout = static_cast<QVBoxLayout *>(spalte->layout());
    auto *fenster_layout = static_cast<QVBoxLayout *>(centralWidget()->layout());
    if (daneben) {
        horizontalLayout_2->removeWidget(gb_system);
        fenster_layout->removeWidget(gb_ergebnisse);
        spalten_layout->addWidget(gb_system, 1);
        spalten_layout->addWidget(gb_ergebnisse, 0);
        spalte->show();
    } else {
        spalten_layout->removeWidget(gb_system);
        spalten_layout->removeWidget(gb_ergebnisse);
        horizontalLayout_2->addWidget(gb_system);
        fenster_layout->addWidget(gb_ergebnisse, 0);
        spalte->hide();
    }
    // A widget moved into a shown parent is shown only later (a queued call), and the window's
    // size would be taken without it.
    gb_system->show();
    gb_ergebnisse->show();
}

QScrollArea *MainWindow::rollbereich() const { return findChild<QScrollArea *>(QStringLiteral("sa_formular")); }

QWidget *MainWindow::seitenspalte() const { return findChild<QWidget *>(QStringLiteral("seitenspalte")); }

void MainWindow::nachweisseite_aufteilen(bool getrennt)
{
    const bool ist_getrennt = seite_estrich && tabWidget->indexOf(seite_estrich) >= 0;
    if (getrennt == ist_getrennt)
        return;
    if (!seite_estrich) {
        seite_estrich = new QWidget(this);
        seite_estrich->hide();
        seite_estrich->setObjectName(QStringLiteral("tab_estrich"));
        auto *vl = new QVBoxLayout(seite_estrich);
        vl->addStretch(1);
    }
    auto *seite = static_cast<QVBoxLayout *>(seite_estrich->layout());
    if (getrennt) {
        verticalLayout_12->removeWidget(gb_Estrich);
        verticalLayout_12->removeWidget(gb_EI_direkt);
        seite->insertWidget(0, gb_Estrich);
        seite->insertWidget(1, gb_EI_direkt);
        tabWidget->addTab(seite_estrich, QStringLiteral("Estrich und Steifigkeiten"));
    } else {
        const bool vorn = tabWidget->currentWidget() == seite_estrich;
        tabWidget->removeTab(tabWidget->indexOf(seite_estrich));
        seite->removeWidget(gb_Estrich);
        seite->removeWidget(gb_EI_direkt);
        // Below the row of the method, the structure and the calculation, as the form has them.
        verticalLayout_12->insertWidget(1, gb_Estrich);
        verticalLayout_12->insertWidget(2, gb_EI_direkt);
        if (vorn)
            tabWidget->setCurrentIndex(0);
    }
    // A widget moved into a shown parent is shown only later (a queued call), and the form's size
    // would be taken without it.
    gb_Estrich->show();
    gb_EI_direkt->show();
    // The pages' sizes as the form asks for them now, whichever page is in front.
    verticalLayout_12->invalidate();
    seite->invalidate();
    for (QWidget *w : {tab_1, seite_estrich, static_cast<QWidget *>(tabWidget)})
        w->updateGeometry();
}

QSize MainWindow::fenster_bedarf(int *schmalste_breite)
{
    QScrollArea *rollbar = rollbereich();
    QWidget *spalte = seitenspalte();
    // The layouts of pages not shown keep the sizes of their last showing (a page in a large font
    // was taken lower than it shows): each one measured anew.
    for (int i = 0; i < tabWidget->count(); ++i)
        tabWidget->widget(i)->ensurePolished();
    for (QWidget *w : tabWidget->findChildren<QWidget *>())
        w->updateGeometry();
    for (QLayout *l : tabWidget->findChildren<QLayout *>())
        l->invalidate();
    // A group just shown, hidden or moved tells its layouts so by posted requests.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (QLayout *l = rollbar->widget()->layout()) {
        l->invalidate();
        l->activate();
    }
    // The scroll area's size as the window's present size gives it.
    if (QLayout *l = centralWidget()->layout())
        l->activate();
    const QSize noetig = rollbar->widget()->minimumSizeHint().expandedTo(rollbar->widget()->minimumSize());
    QSize ziel = size() + (noetig - rollbar->size());
    int schmalst = ziel.width();
    if (!spalte->isHidden()) {
        // The results' panel as wide as its conditions want beside their labels, in its frames;
        // at its narrowest the column's own least width.
        const int panel = Panel_Breite_Nebeneinander() + spalte->width() - paint_widget->width();
        const QSize spalte_noetig = spalte->minimumSizeHint();
        const int spalte_breit = std::max(panel, spalte_noetig.width());
        const int hoehe = std::max(noetig.height(), spalte_noetig.height());
        ziel = size() + QSize(noetig.width() - rollbar->width() + spalte_breit - spalte->width(),
                              hoehe - rollbar->height());
        schmalst = ziel.width() - spalte_breit + spalte_noetig.width();
    }
    if (schmalste_breite)
        *schmalste_breite = schmalst;
    return ziel.expandedTo(minimumSizeHint());
}

QSize MainWindow::form_einrichten(int hoehe, int *schmalste_breite)
{
    // Where the screen is too low for the whole first page, the screed's and the given
    // stiffnesses' groups, off unless chosen, go to a page of their own; where it is still too low
    // for the highest page, the tables on it show fewer rows and scroll.
    nachweisseite_aufteilen(false);
    tabellenzeilen_voll();
    QSize ziel = fenster_bedarf(schmalste_breite);
    if (ziel.height() > hoehe) {
        nachweisseite_aufteilen(true);
        ziel = fenster_bedarf(schmalste_breite);
    }
    while (ziel.height() > hoehe && tabellenzeile_abgeben())
        ziel = fenster_bedarf(schmalste_breite);
    return ziel;
}

void MainWindow::fenster_einpassen(bool nur_wachsen)
{
    // The smallest size at which the whole form shows without scrolling, with the results
    // below it or, where the screen is wide enough, beside it as wide as they want, but never more
    // than the screen offers: the window grows or shrinks by what the form and the results need
    // beyond the room they now have.
    QScrollArea *rollbar = rollbereich();
    if (!rollbar || !rollbar->widget() || !seitenspalte()) {
        resize(0, 0);
        return;
    }
    const QRect frei = Freie_Schirmflaeche(this);
    if (frei.isEmpty()) {
        ergebnisse_daneben(false);
        nachweisseite_aufteilen(false);
        tabellenzeilen_voll();
        const QSize ziel = fenster_bedarf(nullptr);
        resize(nur_wachsen ? ziel.expandedTo(size()) : ziel);
        return;
    }
    // The frame of the window manager comes on top of the window's own size (estimated while
    // the window manager has not framed the window yet).
    const QMargins rand = Fensterrahmen(this);
    const QSize platz = frei.size() - QSize(rand.left() + rand.right(), rand.top() + rand.bottom());
    // The results beside the form: the screen's width, not its height, takes them, so that a form
    // in a large font still shows whole on a screen of common proportions (1280 x 800 at 16 pt).
    ergebnisse_daneben(true);
    int schmalst = 0;
    QSize ziel = form_einrichten(platz.height(), &schmalst);
    // A screen too narrow for the whole form and the column beside it, or too low for the column:
    // the results below the form, the form scrolling where the screen is too low for it.
    if (ziel.height() > platz.height() || schmalst > platz.width()) {
        ergebnisse_daneben(false);
        ziel = form_einrichten(platz.height(), &schmalst);
    }
    // The sizes taken right after a group or the results moved are those of layouts not yet
    // settled: measured again at the size they give, until the size holds.
    for (int runde = 0; runde < 3; ++runde) {
        if (runde > 0)
            ziel = fenster_bedarf(&schmalst);
        // Where the screen is still too low for the form, the form scrolls and its scroll bar
        // takes room across it: give the window that room too, so that it does not scroll both ways.
        if (ziel.height() > platz.height())
            ziel.rwidth() += rollbar->verticalScrollBar()->sizeHint().width();
        if (schmalst > platz.width())
            ziel.rheight() += rollbar->horizontalScrollBar()->sizeHint().height();
        ziel = ziel.boundedTo(platz);
        if (nur_wachsen)
            ziel = ziel.expandedTo(size());
        if (ziel == size())
            break;
        resize(ziel);
        if (QLayout *l = layout())
            l->activate();
    }
    // Wholly on the screen, title bar included.
    Fenster_Auf_Schirm(this);
}

void MainWindow::ergebnisse_einpassen()
{
    if (ergebnisse_passen_ein || !paint_widget || isMaximized() || isFullScreen())
        return;
    const QRect frei = Freie_Schirmflaeche(this);
    if (frei.isEmpty())
        return;
    ergebnisse_passen_ein = true;
    const QMargins rand = Fensterrahmen(this);
    const int platz = frei.height() - rand.top() - rand.bottom();
    // The least height of the window with the panel as it is now laid out: a layout's new
    // least size reaches the one around it through a request of its own, so they are settled
    // until the window's stays.
    auto bedarf = [this] {
        int vorher = -1, jetzt = 0;
        for (int runde = 0; runde < 8 && jetzt != vorher; ++runde) {
            vorher = jetzt;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            if (QLayout *l = layout())
                l->activate();
            jetzt = minimumSizeHint().height();
        }
        return jetzt;
    };
    const QFont vorher = paint_widget->schrift(false);
    while (bedarf() <= platz && paint_widget->schrift_groesser()) {
    }
    while (bedarf() > platz && paint_widget->schrift_kleiner()) {
    }
    ergebnisse_passen_ein = false;
    // A window the panel had grown past the screen comes back once it needs less.
    if (paint_widget->schrift(false) != vorher)
        QTimer::singleShot(0, this, [this] { Fenster_Auf_Schirm(this); });
}

void MainWindow::form_nachpassen()
{
    if (!eingepasst || nachpassen_geplant)
        return;
    nachpassen_geplant = true;
    // Once the layouts have settled: a floor kind shows and hides several groups at once.
    QTimer::singleShot(0, this, [this] {
        nachpassen_geplant = false;
        QScrollArea *rollbar = rollbereich();
        if (!isVisible() || isMaximized() || isFullScreen() || !rollbar || !rollbar->widget())
            return;
        const QSize bedarf = rollbar->widget()->minimumSizeHint();
        const QSize sicht = rollbar->viewport()->size();
        if (bedarf.height() <= sicht.height() && bedarf.width() <= sicht.width())
            return;
        const auto schon = [this](const std::pair<QSize, QSize> &zustand) {
            return std::find(nachgepasst.begin(), nachgepasst.end(), zustand) != nachgepasst.end();
        };
        const std::pair<QSize, QSize> vorher(bedarf, size());
        if (schon(vorher))
            return;
        fenster_einpassen(true);
        constexpr size_t kGemerkt = 16;
        for (const auto &zustand : {vorher, std::make_pair(rollbar->widget()->minimumSizeHint(), size())}) {
            if (schon(zustand))
                continue;
            if (nachgepasst.size() >= kGemerkt)
                nachgepasst.erase(nachgepasst.begin());
            nachgepasst.push_back(zustand);
        }
    });
}

void MainWindow::resizeEvent(QResizeEvent *) { drawSystem(); }

void MainWindow::showEvent(QShowEvent *)
{
    // The first showing fits the window to the polished form (fonts and row heights are final
    // only now), bounded by the screen.
    if (!eingepasst) {
        eingepasst = true;
        table_feldlaengen->resizeRowsToContents();
        table_einwirkungen->resizeRowsToContents();
        tabellenhoehe_feldlaengen(0);
        tabellenhoehe_einwirkungen(0);
        tabellenhoehe_auflager();
        lastnamen_platz();
        // Once the form is laid out for the screen.
        QTimer::singleShot(0, this, [this] {
            fenster_einpassen();
            // Once more when the window manager has framed the window, where its frame is not the
            // estimate the fit took: an estimate larger than the real frame left the window lower
            // than the screen allows while the form scrolled. Growing only: the size the user
            // gives the window stays.
            const QMargins geschaetzt = Fensterrahmen(this);
            QTimer::singleShot(400, this, [this, geschaetzt] {
                if (Fensterrahmen(this) != geschaetzt)
                    fenster_einpassen(true);
            });
        });
    }
    // Rows take their final height once the window is polished for the screen: the tables
    // keep showing every row without scrolling.
    table_feldlaengen->resizeRowsToContents();
    table_einwirkungen->resizeRowsToContents();
    tabellenhoehe_feldlaengen(0);
    tabellenhoehe_einwirkungen(0);
    tabellenhoehe_auflager();
    drawSystem();
}

// ---- The calculation: the floor library on the form's values ----

Formularwerte MainWindow::formularwerte() const
{
    Formularwerte form;
    for (int r = 0; r < table_feldlaengen->rowCount(); ++r) {
        const QTableWidgetItem *it = table_feldlaengen->item(r, 0);
        form.feldlaengen.push_back(it ? it->data(Qt::EditRole).toDouble() : 0.0);
    }
    for (int r = 0; r < table_einwirkungen->rowCount(); ++r) {
        const QTableWidgetItem *it = table_einwirkungen->item(r, 1);
        form.lasten.push_back(it ? it->data(Qt::EditRole).toDouble() : 0.0);
    }
    form.estrich = gb_Estrich->isChecked();
    form.estrich_d = sb_estrich_d->value();
    form.estrich_G = sb_estrich_G->value();
    form.estrich_g = sb_estrich_g->value();
    form.summe_g = sb_summe_g->value();
    return form;
}

void MainWindow::formularwerte_zurueck(const Formularwerte &form)
{
    sb_estrich_g->setValue(form.estrich_g);
    sb_summe_g->setValue(form.summe_g);
}

void MainWindow::cal_summe_g()
{
    protokoll("cal_summe_g");
    Formularwerte form = formularwerte();
    ::cal_summe_g(form);
    sb_summe_g->setValue(form.summe_g);
}

namespace {

// The busy cursor while a calculation runs (the first one takes up to a second and more while the
// tables are read): set at construction, taken back at the end or before a message is shown.
class Rechnet {
public:
    Rechnet() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Rechnet() { fertig(); }
    void fertig()
    {
        if (aktiv)
            QApplication::restoreOverrideCursor();
        aktiv = false;
    }
    Rechnet(const Rechnet &) = delete;
    Rechnet &operator=(const Rechnet &) = delete;

private:
    bool aktiv = true;
};

}  // namespace

void MainWindow::cal_frequenz()
{
    protokoll("cal_frequenz");
    Rechnet rechnet;
    offene_felder_abschliessen();
    maske2data();
    Formularwerte form = formularwerte();
    const QString grund = ::cal_frequenz(projektdaten, form);
    formularwerte_zurueck(form);
    if (!grund.isEmpty()) {
        rechnet.fertig();
        berechnung_abgewiesen(grund);
        return;
    }
    paint_widget->ergebnis_uebernehmen();
}

void MainWindow::berechnung_abgewiesen(const QString &grund)
{
    paint_widget->keine_ergebnisse(grund);
    zeige_warnung(QStringLiteral("Berechnung nicht möglich"), grund);
}

void MainWindow::cal_frequenz_naeherung(double *freqenz, double *w1kN)
{
    protokoll("cal_frequenz_naeherung");
    Formularwerte form = formularwerte();
    const QString grund = ::cal_frequenz_naeherung(projektdaten, form, freqenz, w1kN);
    formularwerte_zurueck(form);
    if (!grund.isEmpty())
        berechnung_abgewiesen(grund);
}

void MainWindow::cal_frequenz_fourier(double *freqenz, double *w1kN)
{
    protokoll("cal_frequenz_fourier");
    Formularwerte form = formularwerte();
    const QString grund = ::cal_frequenz_fourier(projektdaten, form, freqenz, w1kN);
    formularwerte_zurueck(form);
    if (!grund.isEmpty())
        berechnung_abgewiesen(grund);
}

void MainWindow::cal_besondere_Untersuchungen(double freq)
{
    protokoll("cal_besondere_Untersuchungen");
    Formularwerte form = formularwerte();
    const QString grund = ::cal_besondere_Untersuchungen(projektdaten, form, freq);
    formularwerte_zurueck(form);
    if (!grund.isEmpty())
        berechnung_abgewiesen(grund);
}

void MainWindow::cal_beschl_naeherung()
{
    protokoll("cal_beschl_naeherung");
    Formularwerte form = formularwerte();
    const QString grund = ::cal_beschl_naeherung(projektdaten, form);
    formularwerte_zurueck(form);
    if (!grund.isEmpty())
        berechnung_abgewiesen(grund);
}
