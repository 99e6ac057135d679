#include "platform/wke_user.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextCodec>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/wke_env.h"
#include "platform/wke_files.h"
#include "platform/wke_ini.h"
#include "platform/wke_lock.h"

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

// Empty without a usable per-user folder: the strings are then neither read nor kept (never in
// the current folder, which is the project's and may be shared).
std::string settings_path()
{
    const char *dram = WKEGetEnv("DRAM");
    return dram ? std::string(dram) + "/wke_user.ini" : std::string();
}

const QByteArray kSection = "User";
// The program's own file holds a few short strings; anything larger is no file of ours.
constexpr size_t kSettingsMax = 1 << 20;

enum class User_File { missing, read, unreadable };

// The file's content, read only from a regular file of at most kSettingsMax bytes, so that a pipe
// or a device in its place never blocks the program.
User_File read_user_file(const std::string &path, QByteArray *bytes)
{
    std::string content;
    if (WKE_Read_Regular_File(path.c_str(), kSettingsMax, &content) != 0)
        return errno == ENOENT ? User_File::missing : User_File::unreadable;
    *bytes = QByteArray(content.data(), static_cast<int>(content.size()));
    return User_File::read;
}

// The string a value text stands for: a plain text only (the toolkit's "@@" for a leading '@');
// a list or a stored value of another type ("@Variant(...)") is no user string and never decoded.
bool user_text(const QByteArray &raw, QString *text)
{
    if (!Ini_Unescape(raw, text))
        return false;
    if (text->startsWith(QLatin1String("@@")))
        text->remove(0, 1);
    else if (text->startsWith(QLatin1Char('@')))
        return false;
    return true;
}

QByteArray user_entry(const QString &text)
{
    return Ini_Escape(text.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + text : text);
}

}  // namespace

int WKEGetUserString(const char *key, char *buffer, int size)
{
    if (!key || !buffer || size < 1)
        return 0;
    buffer[0] = '\0';
    QByteArray file;
    const std::string path = settings_path();
    if (path.empty() || read_user_file(path, &file) != User_File::read)
        return 0;
    const QByteArray raw = Ini_Value(file, kSection, QByteArray(key));
    QString text;
    if (raw.isNull() || !user_text(raw, &text))
        return 0;
    const QByteArray value = cp850() ? cp850()->fromUnicode(text) : text.toLatin1();
    const int n = std::min(static_cast<int>(value.size()), size - 1);
    std::memcpy(buffer, value.constData(), static_cast<size_t>(n));
    buffer[n] = '\0';
    return 1;
}

// The file is written through a replacement of its own; a file that cannot be read, or that the
// user write-protected, is never replaced. One writer at a time: the lock (never the toolkit's, which
// a killed program could leave behind) is held from the read to the rename, so that no entry
// another program wrote meanwhile is lost.
int WKESetUserString(const char *key, const char *value)
{
    if (!key || !value || !*key)
        return 1;
    const std::string path = settings_path();
    if (path.empty())
        return 1;
    const QString text = cp850() ? cp850()->toUnicode(value) : QString::fromLatin1(value);
    const auto with_entry = [&](const QByteArray &file) {
        return Ini_With_Entries(file, kSection, {{QByteArray(key), user_entry(text)}});
    };
    // A file that holds the value already needs no writing, and no lock (a read-only folder).
    QByteArray before;
    if (read_user_file(path, &before) == User_File::read && with_entry(before) == before)
        return 0;
    const WKE_File_Lock lock(WKE_Settings_Lock_Path(path));
    QByteArray file;
    if (!lock.held() || read_user_file(path, &file) == User_File::unreadable)
        return 1;
    const QByteArray neu = with_entry(file);
    if (neu == file && !file.isNull())
        return 0;
    return WKE_Write_File(path.c_str(), neu.constData(), static_cast<size_t>(neu.size())) == 0 ? 0 : 1;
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
