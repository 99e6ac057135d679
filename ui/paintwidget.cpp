#include "ui/paintwidget.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextOption>
#include <algorithm>
#include <cmath>

#include "floor/berechnung.h"
#include "floor/deck61_data.h"
#include "floor/nachweis_urteil.h"
#include "floor/startup.h"
#include "output/report/bericht.h"
#include "platform/codepage.h"
#include "ui/mainwindow.h"

const char *const PaintWidget::stil_erfuellt = "background-color:#94FF98; ";
const char *const PaintWidget::stil_nicht_erfuellt = "background-color:#FF9497; ";

namespace {

const QColor kGruen(0, 150, 0);
const QColor kRot(150, 0, 0);
const QColor kGrau(110, 110, 110);

QString einheit(Urteil_Einheit e)
{
    switch (e) {
    case Urteil_Einheit::Hz: return QStringLiteral("Hz");
    case Urteil_Einheit::mm: return QStringLiteral("mm");
    case Urteil_Einheit::v_Impuls: return QString::fromUtf8("mm/(Ns²)");
    case Urteil_Einheit::mm_s: return QStringLiteral("mm/s");
    case Urteil_Einheit::m_s2: return QString::fromUtf8("m/s²");
    }
    return QString();
}

QString relation(Urteil_Relation r)
{
    switch (r) {
    case Urteil_Relation::GE: return QString::fromUtf8("≥");
    case Urteil_Relation::LT: return QStringLiteral("<");
    case Urteil_Relation::LE: return QString::fromUtf8("≤");
    case Urteil_Relation::GT: return QStringLiteral(">");
    }
    return QString();
}

QString folge(Urteil_Folge f)
{
    switch (f) {
    case Urteil_Folge::Keine: return QString();
    case Urteil_Folge::Besondere_Untersuchung: return QStringLiteral("Besondere Untersuchung");
    case Urteil_Folge::Genauere_Untersuchung: return QStringLiteral("Genauere Untersuchung");
    case Urteil_Folge::Wohlbefinden: return QStringLiteral("Wohlbefinden");
    case Urteil_Folge::Spuerbar: return QString::fromUtf8("Spürbar, nicht störend");
    case Urteil_Folge::Nicht_Massgebend: return QString::fromUtf8("nicht maßgebend");
    case Urteil_Folge::Resonanz: return QStringLiteral("Resonanz mit dem Gehen");
    case Urteil_Folge::Beschleunigung_Entscheidet: return QStringLiteral("die Beschleunigung entscheidet");
    }
    return QString();
}

QString kriterium(Kriterium k)
{
    switch (k) {
    case Kriterium::Frequenz: return QStringLiteral("Eigenfrequenz");
    case Kriterium::Mindestfrequenz: return QStringLiteral("Mindestfrequenz");
    case Kriterium::Steifigkeit: return QStringLiteral("Steifigkeitskriterium");
    case Kriterium::Einheitsimpuls: return QStringLiteral("Einheitsimpulsgeschw.");
    case Kriterium::Fersenauftritt: return QStringLiteral("Fersenauftritt");
    case Kriterium::Beschleunigung: return QStringLiteral("Beschleunigung/Resonanz");
    }
    return QString();
}

// "v = 10.000 mm/(Ns²) ≤ 20.000 mm/(Ns²)", the words of the report without the limit's name.
QString bedingung(const Urteil_Text &t)
{
    const QString e = einheit(t.einheit);
    QString s = QString::fromStdString(t.symbol) + QStringLiteral(" = ") + QString::fromStdString(t.wert) +
                QLatin1Char(' ') + e + QLatin1Char(' ') + relation(t.relation) + QLatin1Char(' ') +
                QString::fromStdString(t.grenze) + QLatin1Char(' ') + e;
    const QString f = folge(t.folge);
    if (!f.isEmpty())
        s += QString::fromUtf8(" ⇒ ") + f;
    return s;
}

// Columns of the table: labels from 5, conditions from 250, marks from W - 50.
constexpr int kSpalteBedingung = 250;
constexpr int kMarkeVomRand = 50;
constexpr int kAbstandZurMarke = 8;
constexpr int kBedingungFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
// In a panel too narrow for a column as wide as a condition beside the labels, each condition
// stands below its label, indented by kEinzugGestapelt, and runs to the panel's right edge (the
// mark stands on the label's line).
constexpr int kEinzugGestapelt = 15;
constexpr int kRandRechts = 5;

// The panel's font in half points: its own size, and the least to which it goes down where its
// window has no more room on the screen (a taller fixed-pitch font than the one it was planned in).
constexpr int kHalbpunkteVoll = 20;
constexpr int kHalbpunkteKleinst = 14;

QFont panel_schrift(bool fett, int halbpunkte = kHalbpunkteVoll);

// The width a condition of the panel takes on its line (its consequence "⇒ ..." goes to a line
// of its own): the widest of the conditions' forms, with room for a digit more in each value.
int bedingung_breite(const QFont &schrift = panel_schrift(false))
{
    static const char *const formen[] = {
        "v = 100.000 mm/(Ns²) ≤ 100.000 mm/(Ns²)", "v = 1000.000 mm/s ≤ 1000.000 mm/s",
        "w(2kN) = 100.00 mm ≤ 10.00 mm", "a = 10.000 m/s² ≤ 10.00 m/s²", "f = 100.000 Hz ≥ 10.0 Hz"};
    const QFontMetrics fm(schrift);
    int breite = 0;
    for (const char *f : formen)
        breite = std::max(breite, fm.horizontalAdvance(QString::fromUtf8(f)));
    return breite + 2;
}

bool gestapelt(int W, const QFont &schrift)
{
    return W - kMarkeVomRand - kAbstandZurMarke - kSpalteBedingung < bedingung_breite(schrift);
}

// Positions of the table in the panel's bold font: the row height, the top of the first row, and
// the top of the remark below a verdict whose row starts at y_urteil.
struct Tabellenmass {
    int H, rh, y_zeilen;
    explicit Tabellenmass(const QFont &fett)
        : H(QFontMetrics(fett).height()), rh(H + 3), y_zeilen(H + 8 + rh / 3)
    {
    }
    int y_hinweis(int y_urteil) const { return y_urteil + H + 6; }
};

// The condition as it fits its column: whole where it fits, else broken before its consequence
// "⇒ ..." and its remark "(nicht relevant)", and at blanks where a part is still too wide.
QString bedingung_umbrechen(const QString &bedingung, const QFontMetrics &fm, int breite)
{
    if (fm.horizontalAdvance(bedingung) <= breite)
        return bedingung;
    QString t = bedingung;
    t.replace(QString::fromUtf8(" ⇒ "), QString::fromUtf8("\n⇒ "));
    t.replace(QStringLiteral(" (nicht relevant)"), QStringLiteral("\n(nicht relevant)"));
    return t;
}

QFont panel_schrift(bool fett, int halbpunkte)
{
    QFont font(QStringLiteral("Courier"));
    font.setPointSizeF(halbpunkte / 2.0);
    font.setBold(fett);
    return font;
}

constexpr int kHinweisFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

}  // namespace

QVector<Panel_Zeilenlage> Panel_Zeilen_anordnen(const Ergebnis_Tabelle &t, int W, const QFont &schrift, int y0,
                                                int rh)
{
    const QFontMetrics fm(schrift);
    const int marke_x = W - kMarkeVomRand;
    const bool unten = gestapelt(W, schrift);
    const int links = unten ? kEinzugGestapelt : kSpalteBedingung;
    const int breite = std::max((unten ? W - kRandRechts : marke_x - kAbstandZurMarke) - links, 40);
    QVector<Panel_Zeilenlage> lagen;
    int y = y0;
    for (const Ergebnis_Zeile &z : t.zeilen) {
        Panel_Zeilenlage lage;
        lage.bedingung_text = bedingung_umbrechen(z.bedingung, fm, breite);
        const int hoehe_text =
            fm.boundingRect(QRect(0, 0, breite, 100000), kBedingungFlags, lage.bedingung_text).height();
        const int zeilen = std::max(1, (hoehe_text + fm.lineSpacing() / 2) / fm.lineSpacing());
        const int hoehe = rh + (zeilen - 1) * fm.lineSpacing();
        lage.marke = QRect(marke_x, y, kMarkeVomRand, rh);
        if (unten) {
            lage.kriterium = QRect(5, y, marke_x - kAbstandZurMarke - 5, rh);
            lage.bedingung = QRect(links, y + rh, breite, hoehe);
            y += rh;
        } else {
            lage.kriterium = QRect(5, y, kSpalteBedingung - 5 - kAbstandZurMarke, hoehe);
            lage.bedingung = QRect(links, y, breite, hoehe);
        }
        lagen.append(lage);
        y += hoehe;
    }
    return lagen;
}

int Panel_Breite_Nebeneinander()
{
    // The conditions' column as wide as a condition of the report's words ("v = 10.000 mm/(Ns²) ≤
    // 20.000 mm/(Ns²)") with a digit to spare in each value: a column of 36 zeros' width was a
    // pixel short of such a condition, which broke before "(Ns²)".
    return kSpalteBedingung + bedingung_breite() + kAbstandZurMarke + kMarkeVomRand;
}

QString Panel_Veraltet() { return QStringLiteral("Eingaben geändert – bitte neu berechnen"); }

Ergebnis_Tabelle Ergebnis_Tabelle_bilden(const DECK61_Werte &d, bool ausfuehrlich)
{
    Ergebnis_Tabelle t;
    const Nachweis_Urteil u = Nachweis_beurteilen(d, ausfuehrlich);
    if (u.leer)
        return t;
    t.leer = false;
    t.kopf = true;
    t.urteil = u.urteil;
    for (const Urteil_Zeile &uz : u.zeilen) {
        const Urteil_Text text = Urteil_Wortlaut(d, uz);
        Ergebnis_Zeile z;
        z.kriterium = kriterium(uz.art);
        z.erfuellt = uz.erfuellt;
        z.bedingung = bedingung(text);
        // A failed row that does not decide the verdict says so, as the report does.
        if (!uz.erfuellt && !uz.zaehlt && uz.art != Kriterium::Frequenz &&
            text.folge != Urteil_Folge::Beschleunigung_Entscheidet)
            z.bedingung += QStringLiteral(" (nicht relevant)");
        z.marke = uz.erfuellt ? QStringLiteral(" ja") : QStringLiteral("nein");
        z.farbe_bedingung = Qt::black;
        if (uz.art == Kriterium::Frequenz && uz.erfuellt && d.nachweis == 0)
            z.farbe_bedingung = kGruen;
        if (uz.art == Kriterium::Mindestfrequenz)
            z.farbe_bedingung = kRot;
        z.zaehlt = uz.zaehlt;
        t.zeilen.append(z);
    }
    // Below f_grenz: which criterion stood in; at or above it: that only held long edges meet it.
    std::string hinweis = Urteil_Begruendung(d, u);
    if (hinweis.empty())
        hinweis = Urteil_Laengsraender(d);
    // Why w is "-", and what to enter.
    const std::string w_unbestimmt = Urteil_w_unbestimmt(d);
    if (!w_unbestimmt.empty())
        hinweis += (hinweis.empty() ? "" : "\n") + w_unbestimmt;
    t.hinweis = Codepage_Decode(hinweis.c_str(), -1);
    // A plate's frequency depends on the edges it is held on (two-way on all four, or one-way
    // between the span ends): the panel names them, as the report's dimensions do.
    if (d.typ == 1) {
        const QString lagerung = QStringLiteral("Lagerung: ") + Codepage_Decode(Bericht_Lagerung(d), -1);
        t.hinweis = t.hinweis.isEmpty() ? lagerung : lagerung + QLatin1Char('\n') + t.hinweis;
    }
    return t;
}

PaintWidget::PaintWidget(QWidget *parent) : QFrame(parent) {}

PaintWidget::~PaintWidget() = default;

void PaintWidget::ergebnis_uebernehmen()
{
    stand = std::make_unique<DECK61_Werte>(projektdaten);
    veraltet = false;
    hinweis.clear();
    urteil_hintergrund();
    hoehe_anpassen();
    update();
}

void PaintWidget::keine_ergebnisse(const QString &grund)
{
    stand.reset();
    veraltet = false;
    hinweis = grund;
    eigener_hintergrund();
    hoehe_anpassen();
    update();
}

void PaintWidget::eingaben_geaendert()
{
    // A refusal's reason may no longer hold either.
    if ((!stand && hinweis.isEmpty()) || veraltet)
        return;
    veraltet = true;
    hinweis.clear();
    eigener_hintergrund();
    hoehe_anpassen();
    update();
}

void PaintWidget::hoehe_anpassen()
{
    if (basis_hoehe < 0)
        basis_hoehe = minimumHeight();
    int hoehe = basis_hoehe;
    if (veraltet || !hinweis.isEmpty()) {
        // A refusal (or the request to calculate anew) stands whole, as paintEvent wraps it.
        QFont fett = schrift(false);
        fett.setBold(true);
        const QString text = veraltet ? Panel_Veraltet() : hinweis;
        const QRect rahmen = QFontMetrics(fett).boundingRect(QRect(0, 0, std::max(width() - 10, 100), 100000),
                                                             kHinweisFlags, text);
        hoehe = std::max(hoehe, rahmen.height() + 10 + frameWidth());
    } else if (stand) {
        const bool ausfuehrlich = hauptfenster && hauptfenster->gb_ergebnisse->isChecked();
        const Ergebnis_Tabelle t = Ergebnis_Tabelle_bilden(*stand, ausfuehrlich);
        if (!t.leer) {
            // Rows whose condition takes two lines, the verdict and a remark below it.
            const Tabellenmass m(schrift(true));
            const QVector<Panel_Zeilenlage> lagen = Panel_Zeilen_anordnen(t, width(), schrift(false), m.y_zeilen, m.rh);
            const int y_urteil = lagen.isEmpty() ? m.y_zeilen : lagen.last().bedingung.bottom() + 1;
            hoehe = std::max(hoehe, y_urteil + m.H + 10 + frameWidth());
            if (!t.hinweis.isEmpty()) {
                const QRect text = QFontMetrics(schrift(false))
                                       .boundingRect(QRect(0, 0, std::max(width() - 10, 100), 100000), kHinweisFlags,
                                                     t.hinweis);
                hoehe = std::max(hoehe, m.y_hinweis(y_urteil) + text.height() + 10 + frameWidth());
            }
        }
    }
    if (minimumHeight() == hoehe)
        return;
    setMinimumHeight(hoehe);
    if (hoehe_geaendert)
        hoehe_geaendert();
}

QFont PaintWidget::schrift(bool fett) const { return panel_schrift(fett, halbpunkte); }

bool PaintWidget::schrift_kleiner() { return schrift_setzen(halbpunkte - 1); }

bool PaintWidget::schrift_groesser() { return schrift_setzen(halbpunkte + 1); }

bool PaintWidget::schrift_setzen(int neu)
{
    if (neu < kHalbpunkteKleinst || neu > kHalbpunkteVoll || neu == halbpunkte)
        return false;
    halbpunkte = neu;
    hoehe_anpassen();
    update();
    return true;
}

void PaintWidget::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // The remark wraps at the panel's width.
    hoehe_anpassen();
}

void PaintWidget::eigener_hintergrund()
{
    const QString jetzt = styleSheet();
    if (jetzt == QLatin1String(stil_erfuellt) || jetzt == QLatin1String(stil_nicht_erfuellt))
        setStyleSheet(eigener_stil);
}

void PaintWidget::set_farbe_erfuellt()
{
    if (styleSheet() != QLatin1String(stil_nicht_erfuellt) && styleSheet() != QLatin1String(stil_erfuellt))
        eigener_stil = styleSheet();
    if (styleSheet() != QLatin1String(stil_erfuellt))
        setStyleSheet(QLatin1String(stil_erfuellt));
}

void PaintWidget::set_farbe_nicht_erfuellt()
{
    if (styleSheet() != QLatin1String(stil_nicht_erfuellt) && styleSheet() != QLatin1String(stil_erfuellt))
        eigener_stil = styleSheet();
    if (styleSheet() != QLatin1String(stil_nicht_erfuellt))
        setStyleSheet(QLatin1String(stil_nicht_erfuellt));
}

void PaintWidget::urteil_hintergrund()
{
    if (!stand || veraltet)
        return;
    const bool ausfuehrlich = hauptfenster && hauptfenster->gb_ergebnisse->isChecked();
    const Ergebnis_Tabelle t = Ergebnis_Tabelle_bilden(*stand, ausfuehrlich);
    if (t.urteil == 1)
        set_farbe_erfuellt();
    else if (t.urteil == 0)
        set_farbe_nicht_erfuellt();
}

void PaintWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int W = width();
    QFont font = schrift(false);
    if (veraltet || !hinweis.isEmpty()) {
        // No rows: either they no longer belong to the inputs, or nothing could be verified.
        font.setBold(true);
        p.setFont(font);
        p.setPen(veraltet ? kRot : Qt::black);
        const QString text = veraltet ? Panel_Veraltet() : hinweis;
        p.drawText(QRect(5, 5, W - 10, height() - 10), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        return;
    }
    if (!stand)
        return;
    const bool ausfuehrlich = hauptfenster && hauptfenster->gb_ergebnisse->isChecked();
    const Ergebnis_Tabelle t = Ergebnis_Tabelle_bilden(*stand, ausfuehrlich);
    if (t.leer)
        return;
    font.setBold(true);
    p.setFont(font);
    const Tabellenmass mass(font);
    const int H = mass.H;
    const int rh = mass.rh;
    p.setPen(Qt::black);
    const int flags = Qt::AlignLeft | Qt::AlignTop;
    p.drawText(QRect(5, 5, W, rh), flags, QStringLiteral("Kriterium"));
    // Where the conditions stand below their labels, their heading follows the labels' one.
    const QFontMetrics kopf(font);
    const int x_bedingung =
        gestapelt(W, schrift(false)) ? 5 + kopf.horizontalAdvance(QStringLiteral("Kriterium  ")) : kSpalteBedingung;
    p.drawText(QRect(x_bedingung, 5, W, rh), flags, QStringLiteral("Bedingung"));
    p.drawText(QRect(W - 60, 5, W, rh), flags, QStringLiteral("erfüllt"));
    font.setWeight(QFont::Normal);
    p.setFont(font);
    p.drawLine(5, H + 8, W, H + 8);
    int y = mass.y_zeilen;
    const QVector<Panel_Zeilenlage> lagen = Panel_Zeilen_anordnen(t, W, font, y, rh);
    for (int i = 0; i < t.zeilen.size(); ++i) {
        const Ergebnis_Zeile &z = t.zeilen[i];
        const Panel_Zeilenlage &lage = lagen[i];
        p.setPen(Qt::black);
        p.drawText(lage.kriterium, flags, z.kriterium);
        p.setPen(z.farbe_bedingung);
        p.drawText(lage.bedingung, kBedingungFlags, lage.bedingung_text);
        p.setPen(z.erfuellt ? kGruen : (z.zaehlt ? kRot : kGrau));
        p.drawText(lage.marke, flags, z.marke);
        y = lage.bedingung.bottom() + 1;
    }
    if (t.urteil < 0)
        return;
    // The background follows the verdict through urteil_hintergrund, outside the paint.
    const QString text = t.urteil ? QStringLiteral("Nachweis erfüllt") : QStringLiteral("Nachweis nicht erfüllt");
    p.setPen(t.urteil ? kGruen : kRot);
    QFont fett = p.font();
    fett.setBold(true);
    p.setFont(fett);
    const QFontMetrics fm(fett);
    const int tw = fm.horizontalAdvance(text);
    const int h = fm.height();
    p.drawRect(static_cast<int>(0.5 * W - 0.5 * tw), y, tw + 10, h);
    p.drawText(QRect(5, y, W, h), Qt::AlignHCenter | Qt::AlignTop, text);
    fett.setBold(false);
    p.setFont(fett);
    if (!t.hinweis.isEmpty()) {
        // An explanation of the verdict, not a failure: in the rows' own colour.
        p.setPen(Qt::black);
        const int y_h = mass.y_hinweis(y);
        p.drawText(QRect(5, y_h, W - 10, std::max(height() - y_h, rh)), kHinweisFlags, t.hinweis);
    }
}
