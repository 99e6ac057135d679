#include "ui/matfreibsphdialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QScrollBar>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QIcon>
#include <QKeySequence>
#include <QShortcut>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "clt/bsp_schichtdicke.h"
#include "floor/deck61_data.h"
#include "floor/wketext.h"
#include "platform/codepage.h"
#include "materials/matlisten.h"
#include "platform/wke_env.h"
#include "support/ttool.h"
#include "ui/comboboxdelegate.h"
#include "ui/psc_datastoragemanager.h"
#include "ui/spinboxdelegate.h"
#include "ui/vexaspinbox.h"

std::function<void(const QString &)> MatfreiBsphDialog::meldung;

namespace {

const char PAPIERKORB[] = "image: url(:/images/images/trash.png);";

QStringList namen(int typ, int anzahl)
{
    QStringList l;
    for (int i = 0; i < anzahl; ++i)
        l << WKEText_to_QString(Mat_Guete_Name(typ, i));
    return l;
}

int lesen_vorlage(FILE *f, void *kontext) { return matfrei_vorlage_lesen(f, static_cast<BSP_Typ *>(kontext)); }
void schreiben_vorlage(FILE *f, void *kontext) { matfrei_vorlage_schreiben(f, static_cast<BSP_Typ *>(kontext)); }

// Grade count of the four material types of a layer.
int guete_anzahl(int material)
{
    static const int n[] = {12, 8, 14, 8};
    return material >= 0 && material < 4 ? n[material] : 0;
}

}  // namespace

MatfreiBsphDialog::MatfreiBsphDialog() : QDialog(nullptr)
{
    setupUi(this);
    for (int code = 0; code < 4; ++code)
        holzarten << WKEText_to_QString(Mat_Name(code, -1));
    guete_NH = namen(0, 12);
    guete_LH = namen(1, 8);
    guete_BSH_DIN = namen(3, 8);
    guete_BSH_EC = namen(2, 14);

    QDialogButtonBox *bb = buttonBox;
    {
        const struct {
            QDialogButtonBox::StandardButton knopf;
            const char *bild;
        } knoepfe[] = {{QDialogButtonBox::Ok, ":/images/images/vexa_ok.png"},
                       {QDialogButtonBox::Help, ":/images/images/vexa_hilfe.png"},
                       {QDialogButtonBox::Cancel, ":/images/images/vexa_abbruch.png"}};
        for (const auto &k : knoepfe)
            if (QPushButton *b = bb->button(k.knopf)) {
                b->setIcon(QIcon(QString::fromLatin1(k.bild)));
                b->setText(QString());
                b->setFlat(true);
                b->setIconSize(QSize(30, 28));
            }
    }

    bsp = &projektdaten.matfrei_bsp;
    // The record holds a name of 255 bytes, one byte per character.
    name->setMaxLength(static_cast<int>(sizeof bsp->name) - 1);

    vorlagen = new PSC_DataStorageManager("BRETTSPERRHOLZ", "Brettsperrholz", bsp, lesen_vorlage, schreiben_vorlage);
    vorlagen->setWindowFlags(Qt::Window);
    vorlagen->setGegenstand(QStringLiteral("den zu speichernden Aufbau"));

    connect(pb_bibliothek, SIGNAL(clicked()), this, SLOT(storedata()));
    connect(pb_bibliothek, SIGNAL(clicked()), vorlagen, SLOT(show()));

    table_schicht->setHorizontalHeaderLabels({QStringLiteral("Holzart"), QStringLiteral("  Holzgüte  "),
                                              QStringLiteral(" Ausrichtung "), QStringLiteral(" d [mm] "), QString()});
    table_schicht->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 5; ++c)
        table_schicht->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    table_schicht->setItemDelegateForColumn(0, new ComboBoxDelegate(table_schicht, 2, table_schicht));
    table_schicht->setItemDelegateForColumn(1, new ComboBoxDelegate(table_schicht, 3, table_schicht));
    table_schicht->setItemDelegateForColumn(2, new ComboBoxDelegate(table_schicht, 1, table_schicht));
    table_schicht->setItemDelegateForColumn(3, new SpinBoxDelegate(table_schicht, 1, BSP_SCHICHTDICKE_MIN_MM,
                                                                        BSP_SCHICHTDICKE_MAX_MM, 1.0));

    // The total of twenty layers of the thickest kind.
    sb_summe_d->setMaximum(BSP_MAX_SCHICHTEN * BSP_SCHICHTDICKE_MAX_MM);

    connect(name, &QLineEdit::textEdited, this, &MatfreiBsphDialog::name_pruefen);
    connect(pb_new_lage, SIGNAL(clicked(bool)), this, SLOT(new_schicht()));
    connect(table_schicht, SIGNAL(cellClicked(int, int)), this, SLOT(delSchicht(int, int)));
    connect(table_schicht, SIGNAL(cellChanged(int, int)), this, SLOT(cal_summe_d(int, int)));
    connect(bb, SIGNAL(helpRequested()), this, SLOT(show_helpview()));
    // F1 asks for the same help as the help button.
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, &MatfreiBsphDialog::show_helpview);
    connect(vorlagen, SIGNAL(accepted()), this, SLOT(init_input()));
    // The record is stored before the dialog closes, so the main window's finished() handler
    // sees the new build-up.
    connect(bb, SIGNAL(accepted()), this, SLOT(storedata()));
    connect(bb, SIGNAL(accepted()), this, SLOT(accept()));
    connect(bb, SIGNAL(rejected()), this, SLOT(reject()));
}

MatfreiBsphDialog::~MatfreiBsphDialog() { delete vorlagen; }

const QStringList *MatfreiBsphDialog::gueteliste(int material) const
{
    switch (material) {
    case 0: return &guete_NH;
    case 1: return &guete_LH;
    case 2: return &guete_BSH_EC;
    case 3: return &guete_BSH_DIN;
    default: return nullptr;
    }
}

void MatfreiBsphDialog::show_matfrei()
{
    bsp = &projektdaten.matfrei_bsp;
    beim_oeffnen = *bsp;
    offen = true;
    init_input();
    holzart_spalte_einpassen();
    show();
}

void MatfreiBsphDialog::holzart_spalte_einpassen()
{
    // The kind is chosen in a list box in the cell: the column takes what that box needs for
    // the longest kind ("Nadelvollholz" was cut to "Nadelv...").
    QComboBox muster;
    muster.setFont(table_schicht->font());
    muster.addItems(holzarten);
    QHeaderView *kopf = table_schicht->horizontalHeader();
    const int holzart = std::max(muster.sizeHint().width(), kopf->sectionSizeHint(0));
    int rest = 0;
    for (int c = 1; c < table_schicht->columnCount(); ++c)
        rest += std::max(kopf->sectionSize(c), kopf->sectionSizeHint(c));
    const int rahmen = 2 * table_schicht->frameWidth() + table_schicht->verticalHeader()->sizeHint().width() +
                       table_schicht->verticalScrollBar()->sizeHint().width();
    table_schicht->setMinimumWidth(holzart + rest + rahmen);
}

void MatfreiBsphDialog::reject()
{
    // Cancel takes back everything this showing wrote into the record: the library button's
    // store and a loaded template.
    if (bsp && offen)
        *bsp = beim_oeffnen;
    offen = false;
    QDialog::reject();
}

namespace {

// Whether two records hold the same inputs of a build-up (what the dialog edits).
bool gleiche_eingaben(const BSP_Typ &a, const BSP_Typ &b)
{
    if (std::strncmp(a.name, b.name, sizeof a.name) != 0 || a.schmalseiten_verleimt != b.schmalseiten_verleimt ||
        a.f_v != b.f_v || a.f_T != b.f_T || a.anzahl != b.anzahl)
        return false;
    const int n = std::max(0, std::min<int>(a.anzahl, BSP_MAX_SCHICHTEN));
    for (int i = 0; i < n; ++i) {
        const BSP_Schicht &s = a.schicht[i], &t = b.schicht[i];
        if (s.material != t.material || s.guete != t.guete || s.richtung != t.richtung || s.dicke != t.dicke)
            return false;
    }
    return true;
}

}  // namespace

void MatfreiBsphDialog::accept()
{
    // Results go out of date only where the build-up changed.
    const bool geaendert = !offen || !bsp || !gleiche_eingaben(*bsp, beim_oeffnen);
    offen = false;
    QDialog::accept();
    if (geaendert)
        emit aufbau_geaendert();
}

void MatfreiBsphDialog::init_input()
{
    if (!bsp)
        return;
    char n[sizeof bsp->name];
    std::memcpy(n, bsp->name, sizeof n);
    n[sizeof n - 1] = '\0';
    name->setText(WKEText_to_QString(n));
    cb_schmal_verleimt->setChecked(bsp->schmalseiten_verleimt != 0);
    sb_schubfestigkeit->setValue(bsp->f_v);
    sb_torsionsschubfestigkeit->setValue(bsp->f_T);

    table_schicht->setRowCount(0);
    const int anzahl = bsp->anzahl < 0 ? 0 : bsp->anzahl > BSP_MAX_SCHICHTEN ? BSP_MAX_SCHICHTEN : bsp->anzahl;
    double summe = 0;
    for (int i = 0; i < anzahl; ++i) {
        const BSP_Schicht &s = bsp->schicht[i];
        new_schicht();
        table_schicht->item(i, 0)->setData(Qt::EditRole, WKEText_to_QString(Mat_Name(s.material, -1)));
        table_schicht->item(i, 1)->setData(Qt::EditRole, WKEText_to_QString(Mat_Guete_Name(s.material, s.guete)));
        table_schicht->item(i, 2)->setData(Qt::EditRole, richtung_text(s.richtung));
        table_schicht->item(i, 3)->setData(Qt::EditRole, s.dicke);
        summe += s.dicke;
    }
    table_schicht->resizeRowsToContents();
    sb_summe_d->setValue(summe);
}

void MatfreiBsphDialog::name_pruefen(const QString &text)
{
    // The name is kept as 8-bit text in the project and in the template store: a character it
    // cannot hold would come back as another one, so it is not taken.
    const QString fremd = Codepage_Unkept_Characters(text);
    if (fremd.isEmpty())
        return;
    QString bleibt;
    for (const uint c : text.toUcs4())
        if (!fremd.toUcs4().contains(c))
            bleibt += QString::fromUcs4(&c, 1);
    const int cursor = name->cursorPosition() - (text.size() - bleibt.size());
    name->setText(bleibt);
    name->setCursorPosition(std::max(0, cursor));
    const QString meldetext = QStringLiteral("Das Zeichen „%1“ kann im Namen nicht gespeichert werden "
                                             "und wird nicht übernommen.")
                                  .arg(fremd);
    if (meldung)
        meldung(meldetext);
    else
        QMessageBox::information(this, windowTitle(), meldetext);
}

void MatfreiBsphDialog::new_schicht()
{
    const int r = table_schicht->rowCount();
    if (r >= BSP_MAX_SCHICHTEN) {
        const QString text = QStringLiteral("Ein Aufbau hat höchstens %1 Brettlagen.").arg(BSP_MAX_SCHICHTEN);
        if (meldung)
            meldung(text);
        else
            QMessageBox::information(this, windowTitle(), text);
        return;
    }
    table_schicht->insertRow(r);
    auto *label = new QLabel();
    label->setStyleSheet(QString::fromLatin1(PAPIERKORB));
    table_schicht->setCellWidget(r, 4, label);
    for (int c = 0; c < 5; ++c)
        table_schicht->setItem(r, c, new QTableWidgetItem());
    table_schicht->item(r, 0)->setData(Qt::EditRole, WKEText_to_QString(Mat_Name(0, -1)));
    table_schicht->item(r, 1)->setData(Qt::EditRole, WKEText_to_QString(Mat_Guete_Name(0, 5)));
    table_schicht->item(r, 2)->setData(Qt::EditRole, r % 2 == 0 ? QStringLiteral("x-Richtung") : QStringLiteral("y-Richtung"));
    table_schicht->item(r, 3)->setData(Qt::EditRole, 40.0);
    table_schicht->setRowHeight(r, 20);
}

void MatfreiBsphDialog::delSchicht(int row, int column)
{
    if (row < 0 || row >= table_schicht->rowCount() || column != 4)
        return;
    table_schicht->removeRow(row);
    cal_summe_d(0, 3);
}

void MatfreiBsphDialog::cal_summe_d(int, int column)
{
    if (column != 3 && column != 4)
        return;
    double summe = 0;
    for (int r = 0; r < table_schicht->rowCount(); ++r)
        if (const QTableWidgetItem *it = table_schicht->item(r, 3))
            summe += it->data(Qt::EditRole).toDouble();
    sb_summe_d->setValue(summe);
}

void MatfreiBsphDialog::storedata()
{
    // A number still being typed is taken as leaving its field takes it.
    Zahleneingabe::offene_eingaben_abschliessen(this);
    bsp = &projektdaten.matfrei_bsp;
    char *n = QString_to_WKEText(name->text());
    std::snprintf(bsp->name, sizeof bsp->name, "%s", n);
    delete[] n;
    bsp->schmalseiten_verleimt = cb_schmal_verleimt->isChecked() ? 1 : 0;
    bsp->f_v = sb_schubfestigkeit->value();
    bsp->f_T = sb_torsionsschubfestigkeit->value();
    const int zeilen = table_schicht->rowCount();
    bsp->anzahl = zeilen > BSP_MAX_SCHICHTEN ? BSP_MAX_SCHICHTEN : zeilen;
    auto text = [this](int r, int c) {
        const QTableWidgetItem *it = table_schicht->item(r, c);
        return it ? it->data(Qt::EditRole).toString() : QString();
    };
    for (int i = 0; i < bsp->anzahl; ++i) {
        BSP_Schicht &s = bsp->schicht[i];
        s.material = holzarten.indexOf(text(i, 0));
        if (const QStringList *g = gueteliste(s.material))
            s.guete = g->indexOf(text(i, 1));
        s.richtung = richtung_index(text(i, 2));
        const QTableWidgetItem *d = table_schicht->item(i, 3);
        s.dicke = d ? d->data(Qt::EditRole).toDouble() : 0.0;
    }
    BSP_Typ_Berechnen(bsp);
}

void MatfreiBsphDialog::show_helpview() { Helpview("bsph_frei"); }

void matfrei_vorlage_schreiben(FILE *stream, BSP_Typ *bsp)
{
    if (!stream || !bsp)
        return;
    // The name is coded on a copy: the record keeps its text (a letter whose byte doubles as a
    // blank code must not change just because a template was stored).
    char name[sizeof bsp->name];
    std::memcpy(name, bsp->name, sizeof name);
    name[sizeof name - 1] = '\0';
    if (name[0] == '\0')
        std::strcpy(name, " ");  // a name token must stand there; one coded blank reads back as empty
    Code_Blanks(name);
    const int anzahl = bsp->anzahl < 0 ? 0 : bsp->anzahl > BSP_MAX_SCHICHTEN ? BSP_MAX_SCHICHTEN : bsp->anzahl;
    std::fprintf(stream, " %d\n", 1);
    std::fprintf(stream, " %s\n", name);
    std::fprintf(stream, " %d  %lf  %lf %d\n", bsp->schmalseiten_verleimt, bsp->f_v, bsp->f_T, anzahl);
    for (int i = 0; i < anzahl; ++i) {
        const BSP_Schicht &s = bsp->schicht[i];
        std::fprintf(stream, " %d  %d %d  %lf\n", s.richtung, s.material, s.guete, s.dicke);
    }
}

namespace {

// The lines of a template's payload, each without its line end (LF, CR LF, CR alone or CR CR LF,
// as the store reads them).
class Vorlagen_Zeilen {
public:
    explicit Vorlagen_Zeilen(FILE *stream)
    {
        char puffer[4096];
        size_t n;
        while ((n = std::fread(puffer, 1, sizeof puffer, stream)) > 0)
            text_.append(puffer, n);
    }
    // False at the end of the payload.
    bool naechste(std::string *zeile)
    {
        if (pos_ >= text_.size())
            return false;
        const size_t ende = text_.find_first_of("\r\n", pos_);
        const size_t bis = ende == std::string::npos ? text_.size() : ende;
        *zeile = text_.substr(pos_, bis - pos_);
        if (ende == std::string::npos)
            pos_ = text_.size();
        else if (text_.compare(ende, 3, "\r\r\n") == 0)
            pos_ = ende + 3;
        else if (text_.compare(ende, 2, "\r\n") == 0)
            pos_ = ende + 2;
        else
            pos_ = ende + 1;
        return true;
    }

private:
    std::string text_;
    size_t pos_ = 0;
};

// The fields of a line, split at blanks (and tabs).
std::vector<std::string> felder(const std::string &zeile)
{
    std::vector<std::string> f;
    size_t i = 0;
    while (i < zeile.size()) {
        while (i < zeile.size() && (zeile[i] == ' ' || zeile[i] == '\t'))
            ++i;
        const size_t von = i;
        while (i < zeile.size() && zeile[i] != ' ' && zeile[i] != '\t')
            ++i;
        if (i > von)
            f.push_back(zeile.substr(von, i - von));
    }
    return f;
}

// Whether the whole field is written as the writer's "%d" and "%lf" write numbers: a sign, digits,
// for a real number a point and digits (an exponent as well, which a hand-edited file may hold).
// The library readers also take leading blanks, "0x" hex, "inf" and "nan": a damaged byte must
// not turn "0.5" into hex or let a field read as another number.
bool dezimal(const std::string &feld, bool reell)
{
    size_t i = 0;
    const size_t n = feld.size();
    auto ziffern = [&] {
        const size_t von = i;
        while (i < n && feld[i] >= '0' && feld[i] <= '9')
            ++i;
        return i - von;
    };
    if (i < n && (feld[i] == '-' || feld[i] == '+'))
        ++i;
    size_t stellen = ziffern();
    if (reell && i < n && feld[i] == '.') {
        ++i;
        stellen += ziffern();
    }
    if (stellen == 0)
        return false;
    if (reell && i < n && (feld[i] == 'e' || feld[i] == 'E')) {
        ++i;
        if (i < n && (feld[i] == '-' || feld[i] == '+'))
            ++i;
        if (ziffern() == 0)
            return false;
    }
    return i == n;
}

// A field that is a whole number, all of it.
bool ganz(const std::string &feld, int *wert)
{
    if (!dezimal(feld, false))
        return false;
    errno = 0;
    char *ende = nullptr;
    const long v = std::strtol(feld.c_str(), &ende, 10);
    if (errno != 0 || *ende != '\0' || v < INT_MIN || v > INT_MAX)
        return false;
    *wert = static_cast<int>(v);
    return true;
}

// A field that is a finite real number, all of it.
bool reell(const std::string &feld, double *wert)
{
    if (!dezimal(feld, true))
        return false;
    errno = 0;
    char *ende = nullptr;
    const double v = std::strtod(feld.c_str(), &ende);
    if (errno == ERANGE || *ende != '\0' || !std::isfinite(v))
        return false;
    *wert = v;
    return true;
}

// Whether a line is the writer's own text of the values read from it (format as
// matfrei_vorlage_schreiben writes them): a digit damaged into 'e', '.' or a blank, or a blank into
// a digit, leaves a line that reads as other numbers, which no writer wrote.
template <typename... T>
bool wie_geschrieben(const std::string &zeile, const char *format, T... werte)
{
    char text[512];
    const int n = std::snprintf(text, sizeof text, format, werte...);
    return n > 0 && n < static_cast<int>(sizeof text) && zeile == std::string(text, static_cast<size_t>(n));
}

}  // namespace

// Each line of the payload is read whole, its fields exactly those the writer puts there: a
// damaged line end or a damaged number never lets a line's values be taken from its neighbour.
// A line of numbers is the writer's own text of its values, blanks included.
int matfrei_vorlage_lesen(FILE *stream, BSP_Typ *bsp)
{
    if (!stream || !bsp)
        return 0;
    Vorlagen_Zeilen zeilen(stream);
    std::string zeile;
    std::vector<std::string> f;
    int version = 0;
    if (!zeilen.naechste(&zeile) || (f = felder(zeile)).size() != 1 || !ganz(f[0], &version) ||
        !wie_geschrieben(zeile, " %d", version))
        return 0;
    // One token: a longer or a second one is a damaged (or foreign) name; refuse it rather than cut it.
    if (!zeilen.naechste(&zeile) || (f = felder(zeile)).size() != 1 || f[0].size() > 255)
        return 0;
    char name[256];
    std::snprintf(name, sizeof name, "%s", f[0].c_str());
    if (std::strlen(name) != f[0].size())
        return 0;  // a NUL byte inside the name
    // Only the blank code is decoded: the name field holds no line ends, and in code page 850 the
    // bytes of the two line-end codes are the letters superscript two and three.
    for (char *p = name; *p; ++p)
        if (static_cast<unsigned char>(*p) == 0xFE)
            *p = ' ';
    if (std::strspn(name, " ") == std::strlen(name))
        name[0] = '\0';

    int verleimt = 0, anzahl = 0;
    double f_v = 0, f_T = 0;
    if (!zeilen.naechste(&zeile) || (f = felder(zeile)).size() != 4 || !ganz(f[0], &verleimt) ||
        !reell(f[1], &f_v) || !reell(f[2], &f_T) || !ganz(f[3], &anzahl) ||
        !wie_geschrieben(zeile, " %d  %lf  %lf %d", verleimt, f_v, f_T, anzahl))
        return 0;
    if (anzahl < 0 || anzahl > BSP_MAX_SCHICHTEN)
        return 0;
    BSP_Schicht schicht[BSP_MAX_SCHICHTEN];
    for (int i = 0; i < anzahl; ++i) {
        int r = 0, m = 0, g = 0;
        double d = 0;
        if (!zeilen.naechste(&zeile) || (f = felder(zeile)).size() != 4 || !ganz(f[0], &r) ||
            !ganz(f[1], &m) || !ganz(f[2], &g) || !reell(f[3], &d) ||
            !wie_geschrieben(zeile, " %d  %d %d  %lf", r, m, g, d))
            return 0;
        if (r < 0 || r > 1 || m < 0 || m > 3 || g < 0 || g >= guete_anzahl(m) || !BSP_Schichtdicke_Zulaessig(d))
            return 0;
        schicht[i].richtung = r;
        schicht[i].material = m;
        schicht[i].guete = g;
        schicht[i].dicke = d;
    }
    std::memcpy(bsp->name, name, sizeof name);
    bsp->schmalseiten_verleimt = verleimt;
    bsp->f_v = f_v;
    bsp->f_T = f_T;
    bsp->anzahl = anzahl;
    for (int i = 0; i < anzahl; ++i) {
        bsp->schicht[i].richtung = schicht[i].richtung;
        bsp->schicht[i].material = schicht[i].material;
        bsp->schicht[i].guete = schicht[i].guete;
        bsp->schicht[i].dicke = schicht[i].dicke;
    }
    return 1;
}
