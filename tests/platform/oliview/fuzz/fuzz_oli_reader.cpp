// Fuzz target of the output-list reader: the input is read as a list, every text line is split
// into its markup, and the pages are laid out and painted onto a small picture. Built as a
// libFuzzer target with clang (DECK61_FUZZ=ON), and always as a plain program that replays the
// files named on its command line.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/oliview/olv_layout.h"
#include "platform/oliview/olv_reader.h"

namespace {

void ensure_app()
{
    static QGuiApplication *app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz_oli_reader";
        static char *argv[] = {name, nullptr};
        auto *a = new QGuiApplication(argc, argv);
        std::setlocale(LC_NUMERIC, "C");
        return a;
    }();
    (void)app;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensure_app();
    std::string bytes(reinterpret_cast<const char *>(data), size);
    OlvDocument doc = Olv_Read(bytes);
    OlvLayout layout = Olv_Layout(doc);
    // Painting at a small scale covers the renderer without costing much.
    static QImage image(60, 85, QImage::Format_RGB32);
    QPainter p(&image);
    for (size_t i = 0; i < layout.pages.size() && i < 3; ++i)
        Olv_Paint_Page(p, layout, int(i), 2.0);
    return 0;
}
