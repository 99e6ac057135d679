// Entry of the floor-vibration program, started by the desktop environment for one component:
//   deck61 Bauteilkennung Icon-Id File-Id Pos-Id

#include <QApplication>
#include <QByteArray>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <clocale>
#include <cstdio>

#include "floor/deck61_data.h"
#include "floor/startup.h"
#include "platform/leak_check.h"
#include "platform/codepage.h"
#include "platform/wke_env.h"
#include "platform/wke_msgbox.h"
#include "support/wkeinit.h"
#include "ui/mainwindow.h"

int main(int argc, char **argv)
{
    // The project data exist, with their defaults and the filled product catalogue, from static
    // initialisation on; naming them here links them into the program.
    DECK61_DATA *volatile daten = &projektdaten;
    (void)daten;
    const int cwd_error = Init_WKE_Environment();

    if (argc <= 4) {
        std::printf("usage: %s Bauteilkennung Icon-Id File-Id Pos-Id\n", argv[0]);
        return 0;
    }
    // The command line is judged before Qt exists, and Qt sees none of it: an identifier such as
    // "-platformpluginpath" would otherwise be taken as Qt's option (loading a plug-in from the
    // current folder, or aborting) before it could be refused.
    const QString kennung = Identifier_Problem(argv[1]);
    // A file number read in part or wrapped ("2abc", "4294967298") names another component's files.
    const QString nummer = kennung.isEmpty() ? File_Id_Problem(argv[3]) : QString();
    if (kennung.isEmpty() && nummer.isEmpty())
        Set_Start_Arguments(argv);

    Init_Helpview(CurOb_Privat_Datapath(), "N7_DECK61.HLP");

    int qt_argc = 1;
    char *qt_argv[] = {argv[0], nullptr};
    QApplication app(qt_argc, qt_argv);
    Screens_Live_Until_The_End();
    // Data files are written and read with printf and scanf formats: never a decimal comma.
    std::setlocale(LC_NUMERIC, "C");
    // An identifier that cannot name the component's files is refused before any file is read.
    if (!kennung.isEmpty()) {
        WKE_Message_Box(WKE_BOX_ERROR, Identifier_Problem_Title(argv[1]),
                        Codepage_Encode_Path(kennung.toUtf8().constData()).c_str());
        return 2;
    }
    if (!nummer.isEmpty()) {
        WKE_Message_Box(WKE_BOX_ERROR, FILE_ID_PROBLEM_TITLE, Codepage_Encode_Path(nummer.toUtf8().constData()).c_str());
        return 2;
    }
    // The component's files lie in the folder the environment named: none of another folder is
    // read or saved in their place.
    if (cwd_error != 0) {
        const QString text = Working_Folder_Problem(WKEGetEnv("_WKE_CWD_"), cwd_error);
        WKE_Message_Box(WKE_BOX_ERROR, "Arbeitsverzeichnis", Codepage_Encode_Path(text.toUtf8().constData()).c_str());
        return 2;
    }
    QCoreApplication::setApplicationName(QCoreApplication::translate("main", "N7-KRVN"));
    QCoreApplication::setOrganizationName(QStringLiteral("vexa GmbH"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("vexa.de"));

    QByteArray datapath = QString::fromUtf8(CurOb_Privat_Datapath()).toLatin1();
    Set_CurOb_Privat_Datapath(datapath.constData());
    Set_WKE_Data_Path(datapath.constData());

    Read_Position();
    const char *dram = WKEGetEnv("DRAM");
    Form_File_Names(dram);
    // A folder refused as the user's own is named with the reason, not as unset.
    Report_DRAM_Problem(dram ? dram : WKE_DRAM_Candidate());

    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Qt's standard dialogs (the print dialog first) speak German like the rest of the program.
    Install_Qt_Translation(QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    QFont font(QStringLiteral("Arial"), 10);
    QApplication::setFont(font);

    MainWindow window;
    window.setLocale(QLocale(QLocale::German, QLocale::Germany));
    hauptfenster = &window;
    window.show();
    window.setAttribute(Qt::WA_AlwaysShowToolTips);

    app.exec();
    hauptfenster = nullptr;
    return 1;
}
