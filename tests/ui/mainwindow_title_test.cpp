#include <gtest/gtest.h>

#include "floor/startup.h"
#include "ui/mainwindow.h"

namespace {

TEST(MainWindowTitle, CarriesThePositionTitle)
{
    positionstitel = QStringLiteral("Position 12a: Decke EG");
    MainWindow w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("N7-KRVN, Position 12a: Decke EG"));
    positionstitel.clear();
    MainWindow empty;
    // Without a position file: the program's name, no dangling comma.
    EXPECT_EQ(empty.windowTitle(), QStringLiteral("N7-KRVN"));
}

}  // namespace
