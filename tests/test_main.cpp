// Common main of every test executable: a QApplication on the offscreen platform, so that
// widget tests run without a display, in the fonts of the set-up, and the C numeric locale that
// every data file relies on.

#include <QApplication>
#include <clocale>
#include <cstdio>
#include <gtest/gtest.h>
#include "platform/leak_check.h"

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The fonts the tests measure layouts in are those the set-up installs, whatever else the
    // machine has; a test that checks the window in other fonts starts the tests anew with its own.
#ifdef DECK61_SOURCE_DIR
    if (qEnvironmentVariableIsEmpty("FONTCONFIG_FILE"))
        qputenv("FONTCONFIG_FILE", DECK61_SOURCE_DIR "/tests/schriften/nur_dejavu.conf");
#endif
    QApplication app(argc, argv);
    Screens_Live_Until_The_End();
    std::setlocale(LC_NUMERIC, "C");
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    // An entry that runs one named test must run it: a filter that matches nothing (a renamed
    // test) would pass while the test ran nowhere.
    if (!qEnvironmentVariableIsEmpty("DECK61_EXPECT_TESTS") &&
        ::testing::UnitTest::GetInstance()->test_to_run_count() == 0) {
        std::fprintf(stderr, "No test matches the filter %s\n", qgetenv("GTEST_FILTER").constData());
        return 1;
    }
    return status;
}
