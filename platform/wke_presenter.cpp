#include "platform/wke_presenter.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMap>
#include <QPainter>
#include <QPointer>
#include <QVector>
#include <QToolTip>
#include <QWidget>

#include "platform/codepage.h"
#include "platform/wke_screen.h"
#include "platform/wke_sheets.h"
#include "platform/wke_sheets_internal.h"

namespace {

bool g_installed = false;

class Sheet_Window : public QWidget {
public:
    explicit Sheet_Window(int handle)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), handle_(handle)
    {
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_DeleteOnClose, false);
    }
    void place(const QRect &r)
    {
        rect_ = r;
        setGeometry(r);
    }
    int handle() const { return handle_; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QImage screen = WKE_Screen_Copy();
        p.drawImage(QPoint(0, 0), screen, rect_);
    }
    QPoint at(const QPoint &local) const { return rect_.topLeft() + local; }
    static int button(Qt::MouseButton b) { return b == Qt::RightButton ? 2 : 1; }
    void mousePressEvent(QMouseEvent *e) override
    {
        const QPoint p = at(e->pos());
        WKE_Post_Press(p.x(), p.y(), button(e->button()));
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        const QPoint p = at(e->pos());
        WKE_Post_Release(p.x(), p.y(), button(e->button()));
    }
    void mouseMoveEvent(QMouseEvent *e) override
    {
        const QPoint p = at(e->pos());
        WKE_Post_Move(p.x(), p.y());
        const char *comment = WKE_Comment_At(p.x(), p.y());
        if (comment && *comment) {
            QToolTip::showText(e->globalPos(), WKE_Decode_Text(comment, -1), this);
        } else {
            QToolTip::hideText();
        }
    }
    void wheelEvent(QWheelEvent *e) override
    {
        const QPoint p = at(e->position().toPoint());
        const int steps = e->angleDelta().y() / 120;
        if (steps != 0)
            WKE_Post_Wheel(p.x(), p.y(), steps);
    }
    void keyPressEvent(QKeyEvent *e) override
    {
        // A typed character becomes its byte in the program's code page, so that it shows as typed.
        const QVector<uint> typed = e->text().toUcs4();
        char text[2] = {0, 0};
        if (typed.size() == 1)
            text[0] = static_cast<char>(Codepage_Encode_Char(typed[0]));
        const int code = WKE_Key_Code(e->key(), static_cast<int>(e->modifiers()), text);
        if (code >= 0)
            WKE_Post_Key(code);
    }
    void closeEvent(QCloseEvent *e) override
    {
        e->ignore();
        WKE_Post_Close();
    }

private:
    int handle_;
    QRect rect_;
};

QMap<int, QPointer<Sheet_Window>> &windows()
{
    static QMap<int, QPointer<Sheet_Window>> w;
    return w;
}

Qt::CursorShape shape(int cursor)
{
    switch (cursor) {
    case 6: return Qt::WaitCursor;
    case 18: return Qt::PointingHandCursor;
    default: return Qt::ArrowCursor;
    }
}

void sync()
{
    if (!g_installed)
        return;
    QMap<int, QPointer<Sheet_Window>> &w = windows();
    QList<int> open;
    for (int i = 0; i < WKE_Sheet_Count(); ++i) {
        int x0, y0, x1, y1, handle;
        std::string title;
        if (!WKE_Sheet_Info(i, &x0, &y0, &x1, &y1, &title, &handle))
            continue;
        open << handle;
        QPointer<Sheet_Window> win = w.value(handle);
        if (!win) {
            win = new Sheet_Window(handle);
            win->setWindowTitle(WKE_Decode_Text(title.c_str(), -1));
            w.insert(handle, win);
        }
        win->place(QRect(QPoint(x0, y0), QPoint(x1, y1)));
        win->setCursor(msVisi(0) < 0 ? Qt::BlankCursor : shape(currentMouseCursor()));
        if (!win->isVisible())
            win->show();
        win->update();
    }
    if (!open.isEmpty()) {
        if (Sheet_Window *top = w.value(open.last())) {
            top->raise();
            top->activateWindow();
            top->setFocus();
        }
    }
    for (auto it = w.begin(); it != w.end();) {
        if (!open.contains(it.key())) {
            delete it.value().data();
            it = w.erase(it);
        } else {
            ++it;
        }
    }
}

void repaint_all()
{
    for (const QPointer<Sheet_Window> &win : windows())
        if (win)
            win->update();
}

// May be called from the busy animation's worker: the repaint is posted to the GUI thread.
void on_flush()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, repaint_all, Qt::QueuedConnection);
}

}  // namespace

void WKE_Presenter_Warp(int x, int y)
{
    if (g_installed)
        QCursor::setPos(x, y);
}

void WKE_Presenter_Install()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    g_installed = true;
    WKE_Set_Interactive(true);
    WKE_Set_Flush_Handler(on_flush);
    WKE_Set_Sheet_Observer(sync);
    sync();
}

void WKE_Presenter_Remove()
{
    g_installed = false;
    WKE_Set_Interactive(false);
    WKE_Set_Flush_Handler(nullptr);
    WKE_Set_Sheet_Observer(nullptr);
    for (const QPointer<Sheet_Window> &win : windows())
        delete win.data();
    windows().clear();
}

int WKE_Key_Code(int qt_key, int qt_modifiers, const char *cp850_text)
{
    const bool ctrl = (qt_modifiers & Qt::ControlModifier) != 0;
    switch (qt_key) {
    case Qt::Key_Escape: return 27;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_F1: return 315;
    case Qt::Key_Home: return ctrl ? 375 : 327;
    case Qt::Key_Up: return 328;
    case Qt::Key_PageUp: return 329;
    case Qt::Key_Left: return 331;
    case Qt::Key_Right: return 333;
    case Qt::Key_End: return ctrl ? 373 : 335;
    case Qt::Key_Down: return 336;
    case Qt::Key_PageDown: return 337;
    case Qt::Key_Insert: return 338;
    case Qt::Key_Delete: return 339;
    default: break;
    }
    if (ctrl && qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z)
        return qt_key - Qt::Key_A + 1;
    if (cp850_text && cp850_text[0] && !cp850_text[1])
        return static_cast<unsigned char>(cp850_text[0]);
    return -1;
}
