#include "ui/fensterplatz.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <algorithm>

QRect Rahmen_Einpassen(const QRect &rahmen, const QRect &frei)
{
    if (frei.isEmpty())
        return rahmen;
    QRect r = rahmen;
    r.setWidth(std::min(r.width(), frei.width()));
    r.setHeight(std::min(r.height(), frei.height()));
    const int x = std::max(frei.left(), std::min(r.left(), frei.right() + 1 - r.width()));
    const int y = std::max(frei.top(), std::min(r.top(), frei.bottom() + 1 - r.height()));
    r.moveTo(x, y);
    return r;
}

QMargins Rahmen_Schaetzen(const QFont &schrift, int titelleiste_stil)
{
    const int titel = std::max(titelleiste_stil + 8, QFontMetrics(schrift).height() + 14);
    return QMargins(4, titel, 4, 4);
}

namespace {

// Windows that a window manager frames: normal windows and dialogs with their frame.
bool gerahmt(const QWidget *fenster)
{
    const Qt::WindowType typ = fenster->windowType();
    return (typ == Qt::Window || typ == Qt::Dialog) && !(fenster->windowFlags() & Qt::FramelessWindowHint);
}

// Only on X11 does a window manager frame the window after it is shown; the offscreen and
// minimal platforms have none.
bool rahmen_kommt_noch() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

}  // namespace

QMargins Fensterrahmen(const QWidget *fenster)
{
    const QRect innen = fenster->geometry(), aussen = fenster->frameGeometry();
    const QMargins bekannt(innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
                           aussen.bottom() - innen.bottom());
    if (!bekannt.isNull() || !gerahmt(fenster) || !rahmen_kommt_noch())
        return bekannt;
    return Rahmen_Schaetzen(QApplication::font(), fenster->style()->pixelMetric(QStyle::PM_TitleBarHeight));
}

QScreen *Fensterschirm(const QWidget *fenster)
{
    if (const QWidget *eltern = fenster->parentWidget())
        if (QScreen *s = eltern->window()->screen())
            return s;
    if (QScreen *s = QGuiApplication::screenAt(fenster->frameGeometry().center()))
        return s;
    if (QScreen *s = fenster->screen())
        return s;
    return QGuiApplication::primaryScreen();
}

namespace {
QRect &festgelegte_flaeche()
{
    static QRect flaeche;
    return flaeche;
}
}  // namespace

void Schirmflaeche_Festlegen(const QRect &flaeche) { festgelegte_flaeche() = flaeche; }

QRect Freie_Schirmflaeche(const QWidget *fenster)
{
    if (!festgelegte_flaeche().isEmpty())
        return festgelegte_flaeche();
    QScreen *schirm = Fensterschirm(fenster);
    return schirm ? schirm->availableGeometry() : QRect();
}

void Fenster_Auf_Schirm(QWidget *fenster)
{
    if (!fenster || !fenster->isWindow() || !gerahmt(fenster) || fenster->isMaximized() || fenster->isFullScreen())
        return;
    const QRect frei = Freie_Schirmflaeche(fenster);
    if (frei.isEmpty())
        return;
    const QMargins rand = Fensterrahmen(fenster);
    // The frame where move() puts it: a window's position is that of its frame, also before the
    // window manager has framed it (it then puts the frame at that position). Taken from the
    // window's own place with the estimated frame around it, each call moved a window not framed
    // yet by the estimate's left and top margins, and a window restored at its place ended at 0,0.
    const QRect rahmen(fenster->pos(),
                       fenster->size() + QSize(rand.left() + rand.right(), rand.top() + rand.bottom()));
    const QRect ziel = Rahmen_Einpassen(rahmen, frei);
    if (ziel.size() != rahmen.size()) {
        // Never below what the window needs at least: such a window keeps its title bar in view.
        const QSize innen = ziel.marginsRemoved(rand).size().expandedTo(fenster->minimumSize());
        fenster->resize(innen);
    }
    if (ziel.topLeft() != rahmen.topLeft())
        // A top-level window's position is that of its frame.
        fenster->move(ziel.topLeft());
}

namespace {

class Fensterwaechter : public QObject {
public:
    explicit Fensterwaechter(QObject *eltern) : QObject(eltern) {}

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::Show && e->type() != QEvent::Resize)
            return false;
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || !w->isWindow() || !w->isVisible() || !gerahmt(w))
            return false;
        if (e->type() == QEvent::Show) {
            Fenster_Auf_Schirm(w);
            // Once more when the window is laid out and the window manager has framed it.
            QPointer<QWidget> p(w);
            QTimer::singleShot(0, w, [p] { Fenster_Auf_Schirm(p); });
            QTimer::singleShot(300, w, [p] { Fenster_Auf_Schirm(p); });
        } else {
            // A window grown past the screen's edge (a larger font, a group shown) comes back.
            QPointer<QWidget> p(w);
            QTimer::singleShot(0, w, [p] { Fenster_Auf_Schirm(p); });
        }
        return false;
    }
};

}  // namespace

void Fenster_Auf_Schirm_Halten(QObject *besitzer)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(new Fensterwaechter(besitzer));
}
