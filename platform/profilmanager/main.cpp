// profilmanager [TRANSFER] [DEFAULT=name] [FILTER=text]: the profile chooser. Exit status 0 when
// a profile was chosen, 1 when the window was closed without a choice.

#include "platform/profilmanager/profilwahl.h"
#include "platform/leak_check.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Screens_Live_Until_The_End();
    ProfilWahl fenster(app.arguments().mid(1));
    return fenster.exec() == QDialog::Accepted ? 0 : 1;
}
