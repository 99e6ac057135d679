#include "platform/wke_user.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSettings>
#include <QTextCodec>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/wke_env.h"

namespace {

struct CurOb_Values {
    bool set = false;
    int object_id = 0;
    std::string basicname, filername, programname, versionstring;
    bool has_version = false;
};

CurOb_Values &curob()
{
    static CurOb_Values v;
    return v;
}

QTextCodec *cp850()
{
    static QTextCodec *codec = QTextCodec::codecForName("IBM 850");
    return codec;
}

QString settings_path()
{
    const char *dram = WKEGetEnv("DRAM");
    return QString::fromLocal8Bit(dram ? dram : ".") + QStringLiteral("/wke_user.ini");
}

}  // namespace

int WKEGetUserString(const char *key, char *buffer, int size)
{
    if (!key || !buffer || size < 1)
        return 0;
    buffer[0] = '\0';
    QSettings settings(settings_path(), QSettings::IniFormat);
    const QString k = QStringLiteral("User/") + QString::fromLatin1(key);
    if (!settings.contains(k))
        return 0;
    const QByteArray value = cp850() ? cp850()->fromUnicode(settings.value(k).toString())
                                     : settings.value(k).toString().toLatin1();
    const int n = std::min(static_cast<int>(value.size()), size - 1);
    std::memcpy(buffer, value.constData(), static_cast<size_t>(n));
    buffer[n] = '\0';
    return 1;
}

int WKESetUserString(const char *key, const char *value)
{
    if (!key || !value)
        return 1;
    // QSettings writes through a temporary file that replaces the old one.
    QSettings settings(settings_path(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("User/") + QString::fromLatin1(key),
                      cp850() ? cp850()->toUnicode(value) : QString::fromLatin1(value));
    settings.sync();
    return settings.status() == QSettings::NoError ? 0 : 1;
}

void Set_CurOb_Start_Values(const char *basicname, int object_id, const char *programname,
                            const char *versionstring)
{
    CurOb_Values &v = curob();
    v.set = true;
    v.basicname = basicname ? basicname : "";
    v.object_id = object_id;
    char stem[128];
    std::snprintf(stem, sizeof stem, "%.100s_%02d", v.basicname.c_str(), object_id);
    v.filername = stem;
    v.programname = programname ? programname : "";
    v.has_version = versionstring != nullptr;
    v.versionstring = versionstring ? versionstring : "";
}

int CurOb_Object_Id() { return curob().object_id; }
const char *CurOb_Filername() { return curob().set ? curob().filername.c_str() : nullptr; }
const char *CurOb_Basicname() { return curob().set ? curob().basicname.c_str() : nullptr; }
const char *CurOb_Suffixname() { return curob().set ? "" : nullptr; }
const char *CurOb_Programname() { return curob().set ? curob().programname.c_str() : nullptr; }
const char *CurOb_Programstring() { return curob().set ? curob().programname.c_str() : nullptr; }
const char *CurOb_Versionstring()
{
    return curob().set && curob().has_version ? curob().versionstring.c_str() : nullptr;
}

void WKE_User_Reset() { curob() = CurOb_Values(); }

int WKEGetClipboardText(char *buffer, int size)
{
    if (!buffer || size < 1)
        return -1;
    buffer[0] = '\0';
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return 0;
    const QString text = QGuiApplication::clipboard()->text();
    QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
    QByteArray bytes = cp850() ? cp850()->fromUnicode(text.constData(), text.size(), &state) : text.toLatin1();
    bytes.replace('\0', '?');
    const int n = std::min(static_cast<int>(bytes.size()), size - 1);
    std::memcpy(buffer, bytes.constData(), static_cast<size_t>(n));
    buffer[n] = '\0';
    return n;
}

void WKESetClipboardText(const char *text)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    if (!text) {
        QGuiApplication::clipboard()->clear();
        return;
    }
    QGuiApplication::clipboard()->setText(cp850() ? cp850()->toUnicode(text) : QString::fromLatin1(text));
}

void WKESleep(int ms)
{
    ms = std::max(0, std::min(ms, 60000));
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
        QThread::msleep(static_cast<unsigned long>(ms));
        return;
    }
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const qint64 left = ms - timer.elapsed();
        if (left <= 0)
            break;
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(left, 5)));
    }
}
