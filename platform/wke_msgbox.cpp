#include "platform/wke_msgbox.h"

#include "platform/codepage.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

namespace {

WKE_Message_Box_Hook box_hook = nullptr;

QString from_cp850(const char *text) { return Codepage_Decode(text, -1); }

}  // namespace

void WKE_Set_Message_Box_Hook(WKE_Message_Box_Hook hook) { box_hook = hook; }

void WKE_Message_Box(int kind, const char *title, const char *text)
{
    if (box_hook) {
        box_hook(kind, title ? title : "", text ? text : "");
        return;
    }
    const bool gui = qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr &&
                     QGuiApplication::platformName() != QLatin1String("offscreen") &&
                     QGuiApplication::platformName() != QLatin1String("minimal");
    if (!gui) {
        // Code page 850 texts, written for a terminal that reads UTF-8.
        std::fprintf(stderr, "%s: %s\n", from_cp850(title).toUtf8().constData(), from_cp850(text).toUtf8().constData());
        std::fflush(stderr);
        return;
    }
    const QString t = from_cp850(title);
    const QString m = from_cp850(text);
    switch (kind) {
    case WKE_BOX_ERROR:
        QMessageBox::critical(nullptr, t, m);
        break;
    case WKE_BOX_WARNING:
        QMessageBox::warning(nullptr, t, m);
        break;
    default:
        QMessageBox::information(nullptr, t, m);
        break;
    }
}
