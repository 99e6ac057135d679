#include "ui/paintwidget.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextOption>
#include <cmath>

#include "floor/deck61_data.h"
#include "floor/startup.h"
#include "ui/mainwindow.h"

const char *const PaintWidget::stil_erfuellt = "background-color:#94FF98; ";
const char *const PaintWidget::stil_nicht_erfuellt = "background-color:#FF9497; ";

namespace {

const QColor kGruen(0, 150, 0);
const QColor kRot(150, 0, 0);

QString zahl(double x, int stellen) { return QString::number(x, 'f', stellen); }

Ergebnis_Zeile zeile(const QString &kriterium, bool erfuellt, const QString &bedingung)
{
    Ergebnis_Zeile z;
    z.kriterium = kriterium;
    z.erfuellt = erfuellt;
    z.bedingung = bedingung;
    z.marke = erfuellt ? QStringLiteral(" ja") : QStringLiteral("nein");
    z.farbe_bedingung = Qt::black;
    return z;
}

// Each comparison is written so that a value that is no number fails it.
Ergebnis_Zeile frequenz(const DECK61_Werte &d, bool farbig)
{
    const bool ok = d.f >= d.f_grenz;
    Ergebnis_Zeile z = zeile(QStringLiteral("Eigenfrequenz"), ok,
                             QStringLiteral("f = ") + zahl(d.f, 3) + (ok ? QStringLiteral(" Hz > ") : QStringLiteral(" Hz < ")) +
                                 zahl(d.f_grenz, 3) + QStringLiteral(" Hz"));
    if (farbig && ok)
        z.farbe_bedingung = kGruen;
    return z;
}

Ergebnis_Zeile steifigkeit(const DECK61_Werte &d, const QString &praefix)
{
    const bool ok = d.w <= d.a_Bild72;
    return zeile(QStringLiteral("Steifigkeitskriterium"), ok,
                 praefix + zahl(d.w, 3) + (ok ? QStringLiteral(" mm < ") : QStringLiteral(" mm > ")) +
                     zahl(d.a_Bild72, 2) + QStringLiteral(" mm"));
}

Ergebnis_Zeile geschwindigkeit(const QString &name, double v, double grenze, int stellen)
{
    const bool ok = v <= grenze;
    return zeile(name, ok,
                 QStringLiteral("v = ") + zahl(1000 * v, stellen) + (ok ? QStringLiteral(" mm/s < ") : QStringLiteral(" mm/s > ")) +
                     zahl(1000 * grenze, stellen) + QStringLiteral(" mm/s"));
}

Ergebnis_Zeile einheitsimpuls(const DECK61_Werte &d)
{
    // Above 40 Hz the calculation marks v with 999: the criterion does not govern, and the
    // marker is no velocity to compare (the report judges it the same way).
    if (d.v == 999)
        return zeile(QStringLiteral("Einheitsimpulsgeschw."), true,
                     QString::fromUtf8("f > 40 Hz \u21d2 nicht ma\u00dfgebend"));
    return geschwindigkeit(QStringLiteral("Einheitsimpulsgeschw."), d.v, d.v_grenz, 3);
}

Ergebnis_Zeile fersenauftritt(const DECK61_Werte &d)
{
    return geschwindigkeit(QStringLiteral("Fersenauftritt"), d.v_ferse, d.v_ferse_grenz, 6);
}

Ergebnis_Zeile beschleunigung(const DECK61_Werte &d)
{
    const bool ok = d.a <= d.a_grenz;
    QString text = QStringLiteral("a = ") + zahl(d.a, 3);
    if (!ok)
        text += QStringLiteral(" m/s² > ") + zahl(d.a_grenz, 3) + QStringLiteral(" m/s²");
    else if (d.a <= 0.3)
        text += QStringLiteral(" m/s² < ") + zahl(d.a_grenz, 3) + QStringLiteral(" m/s² (a < 0.3 m/s² => Wohlbefinden)");
    else
        text += QStringLiteral(" m/s² < ") + zahl(d.a_grenz, 3) + QStringLiteral(" m/s² (a>0.3m/s²=>Spürb. n. störend)");
    return zeile(QStringLiteral("Beschleunigung/Resonanz"), ok, text);
}

}  // namespace

Ergebnis_Tabelle Ergebnis_Tabelle_bilden(const DECK61_Werte &d, bool ausfuehrlich)
{
    Ergebnis_Tabelle t;
    if (!(d.f > 0) && !std::isnan(d.f))
        return t;
    t.leer = false;
    t.kopf = true;
    auto &z = t.zeilen;
    if (d.nachweis == 0) {
        z.append(frequenz(d, true));
        if (z.last().erfuellt) {
            z.append(steifigkeit(d, QStringLiteral("w(1kN) = ")));
            if (!z.last().erfuellt) {
                if (ausfuehrlich) {
                    z.append(einheitsimpuls(d));
                    z.append(fersenauftritt(d));
                    z.append(beschleunigung(d));
                }
                t.urteil = 0;
            } else {
                z.append(einheitsimpuls(d));
                t.urteil = z.last().erfuellt ? 1 : 0;
                if (ausfuehrlich) {
                    z.append(fersenauftritt(d));
                    z.append(beschleunigung(d));
                }
            }
        } else {
            if (ausfuehrlich) {
                z.append(steifigkeit(d, QStringLiteral("w(1kN) = ")));
                z.append(einheitsimpuls(d));
            }
            z.append(fersenauftritt(d));
            if (z.last().erfuellt) {
                if (ausfuehrlich)
                    z.append(beschleunigung(d));
                t.urteil = 1;
            } else {
                z.append(beschleunigung(d));
                t.urteil = z.last().erfuellt ? 1 : 0;
            }
        }
    } else if (d.nachweis == 1) {
        z.append(frequenz(d, false));
        if (z.last().erfuellt) {
            z.append(steifigkeit(d, QStringLiteral("w(2kN) = ")));
            t.urteil = z.last().erfuellt ? 1 : 0;
        } else if (d.f < 4.5 || std::isnan(d.f)) {
            // A frequency that could not be computed never lets the acceleration pass the floor.
            Ergebnis_Zeile r = zeile(QString(), false, QStringLiteral("f = ") + zahl(d.f, 3) + QStringLiteral(" Hz < 4.5 Hz"));
            r.farbe_bedingung = kRot;
            z.append(r);
            t.urteil = 0;
        } else {
            const bool ok = d.a <= d.a_grenz;
            Ergebnis_Zeile r = zeile(QStringLiteral("f > 4.5 Hz ") + QChar(0x21D2) + QStringLiteral(" Beschleunigung"), ok,
                                     QStringLiteral("a = ") + zahl(d.a, 5) +
                                         (ok ? QStringLiteral(" m/s² < ") : QStringLiteral(" m/s² > ")) + zahl(d.a_grenz, 3) +
                                         QStringLiteral(" m/s²"));
            r.marke = ok ? QStringLiteral("ja") : QStringLiteral("nein");
            r.textblock = true;
            z.append(r);
            if (!ok) {
                t.urteil = 0;
            } else {
                z.append(steifigkeit(d, QStringLiteral("w(2kN) = ")));
                t.urteil = z.last().erfuellt ? 1 : 0;
            }
        }
    }
    return t;
}

PaintWidget::PaintWidget(QWidget *parent) : QFrame(parent) {}

void PaintWidget::set_farbe_erfuellt()
{
    if (styleSheet() != QLatin1String(stil_erfuellt))
        setStyleSheet(QLatin1String(stil_erfuellt));
}

void PaintWidget::set_farbe_nicht_erfuellt()
{
    if (styleSheet() != QLatin1String(stil_nicht_erfuellt))
        setStyleSheet(QLatin1String(stil_nicht_erfuellt));
}

void PaintWidget::urteil_hintergrund()
{
    const bool ausfuehrlich = hauptfenster && hauptfenster->gb_ergebnisse->isChecked();
    const Ergebnis_Tabelle t = Ergebnis_Tabelle_bilden(projektdaten, ausfuehrlich);
    if (t.urteil == 1)
        set_farbe_erfuellt();
    else if (t.urteil == 0)
        set_farbe_nicht_erfuellt();
}

void PaintWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const bool ausfuehrlich = hauptfenster && hauptfenster->gb_ergebnisse->isChecked();
    const Ergebnis_Tabelle t = Ergebnis_Tabelle_bilden(projektdaten, ausfuehrlich);
    if (t.leer)
        return;
    const int W = width();
    QFont font(QStringLiteral("Courier"), 10);
    font.setBold(true);
    p.setFont(font);
    const int H = QFontMetrics(font).height();
    const int rh = H + 3;
    p.setPen(Qt::black);
    const int flags = Qt::AlignLeft | Qt::AlignTop;
    p.drawText(QRect(5, 5, W, rh), flags, QStringLiteral("Kriterium"));
    p.drawText(QRect(250, 5, W, rh), flags, QStringLiteral("Bedingung"));
    p.drawText(QRect(W - 60, 5, W, rh), flags, QStringLiteral("erfüllt"));
    font.setWeight(QFont::Normal);
    p.setFont(font);
    p.drawLine(5, H + 8, W, H + 8);
    int y = H + 8 + rh / 3;
    for (const Ergebnis_Zeile &z : t.zeilen) {
        p.setPen(Qt::black);
        p.drawText(QRect(5, y, W, rh), flags, z.kriterium);
        p.setPen(z.farbe_bedingung);
        if (z.textblock)
            p.drawText(QRectF(250, y, W, rh), z.bedingung, QTextOption());
        else
            p.drawText(QRect(250, y, W, rh), flags, z.bedingung);
        p.setPen(z.erfuellt ? kGruen : kRot);
        p.drawText(QRect(W - 50, y, W, rh), flags, z.marke);
        y += rh;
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
}
