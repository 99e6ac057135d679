#include "floor/startup.h"

#include <QFile>
#include <QTextCodec>
#include <QTextStream>
#include <cstdio>
#include <cstring>

#include "floor/wketext.h"
#include "platform/wke_user.h"

char bauteilkennung[16];
int file_id;
char inp_datei[256];
char oli_datei[256];
char ini_datei[256];
char fonts_datei[288];
QString positionstitel;
MainWindow *hauptfenster;

namespace {

const char kFontsFile[] = "/deck61_fonts";

void copy_bounded(char *dst, size_t size, const char *src)
{
    std::snprintf(dst, size, "%s", src ? src : "");
}

}  // namespace

void Set_Start_Arguments(char **argv)
{
    copy_bounded(bauteilkennung, sizeof bauteilkennung, argv[1]);
    file_id = 0;
    if (std::sscanf(argv[3], "%d", &file_id) != 1)
        file_id = 0;
    // The environment's current object is this component of this program.
    Set_CurOb_Start_Values(bauteilkennung, file_id, "DECK61", nullptr);
}

void Form_File_Names(const char *dram)
{
    std::snprintf(inp_datei, sizeof inp_datei, "%s_%02d.inp", bauteilkennung, file_id);
    std::snprintf(oli_datei, sizeof oli_datei, "%s_%02d.oli", bauteilkennung, file_id);
    std::snprintf(ini_datei, sizeof ini_datei, "%s_%02d.ini", bauteilkennung, file_id);
    // The directory is cut, never the file name, so the name always ends in deck61_fonts.
    const int room = static_cast<int>(sizeof fonts_datei - sizeof kFontsFile);
    std::snprintf(fonts_datei, sizeof fonts_datei, "%.*s%s", room, dram ? dram : "", kFontsFile);
}

QString Position_File_Name()
{
    char name[64];
    std::snprintf(name, sizeof name, "%s_%02d.txt", bauteilkennung, file_id);
    return QString::fromLatin1(name);
}

QString Read_Position_Title(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    // The environment writes its position files in the Windows 8-bit code page.
    QTextStream in(&file);
    in.setCodec(QTextCodec::codecForName("Windows-1252"));
    in.readLine();
    QString number = in.readLine();
    QString name = in.readLine();
    return QStringLiteral("Position ") + number + QStringLiteral(": ") + WKEText_roundtrip(name);
}

void Reset_Start_Globals()
{
    std::memset(bauteilkennung, 0, sizeof bauteilkennung);
    file_id = 0;
    std::memset(inp_datei, 0, sizeof inp_datei);
    std::memset(oli_datei, 0, sizeof oli_datei);
    std::memset(ini_datei, 0, sizeof ini_datei);
    std::memset(fonts_datei, 0, sizeof fonts_datei);
    positionstitel.clear();
    hauptfenster = nullptr;
}
