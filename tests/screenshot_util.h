#pragma once
// Pictures that tests draw for a person to look at. The suite's test programs never write one, so
// that a run of the suite leaves no file behind. The tool program "<folder>_screenshots" (not
// part of the suite and not built by default) is built from the same test sources with
// DECK61_SCREENSHOTS and writes each picture into the folder DECK61_SCREENSHOT_DIR names:
//   cmake --build <build> --target envui_screenshots
//   DECK61_SCREENSHOT_DIR=<folder> QT_QPA_PLATFORM=offscreen <build>/tests/envui/envui_screenshots

#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <gtest/gtest.h>
#include <string>

#include "platform/wke_screen.h"

namespace screenshots {

// The file a picture of that name goes to; empty when no picture is written (always in the suite).
inline QString Path(const char *name)
{
#ifdef DECK61_SCREENSHOTS
    const QString dir = qEnvironmentVariable("DECK61_SCREENSHOT_DIR");
    return dir.isEmpty() ? QString() : QDir(dir).filePath(QString::fromUtf8(name));
#else
    (void)name;
    return QString();
#endif
}

// The virtual screen as it is now, under name.
inline void Keep_Screen(const std::string &name)
{
    const QString path = Path(name.c_str());
    if (!path.isEmpty()) {
        EXPECT_EQ(WKE_Screen_Save_PNG(QFile::encodeName(path).constData()), 0) << name;
    }
}

// A picture the test made (a widget's grab, a copy of the screen), under name.
inline void Keep_Picture(const QImage &picture, const std::string &name)
{
    const QString path = Path(name.c_str());
    if (!path.isEmpty()) {
        EXPECT_TRUE(picture.save(path)) << name;
    }
}

}  // namespace screenshots
