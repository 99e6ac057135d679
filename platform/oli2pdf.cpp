// oli2pdf FILE.oli OUT.pdf: renders an output list to a PDF file without a display.

#include <QGuiApplication>
#include <clocale>
#include <csignal>
#include <malloc.h>
#include <cstdio>
#include <new>
#include <string>

#include "platform/oli_view.h"
#include "platform/leak_check.h"

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "Aufruf: oli2pdf LISTE.oli AUSGABE.pdf\n");
        return 2;
    }
    // Beyond a file-size limit the system would end the program with SIGXFSZ in the middle of a
    // write, without a word and with its temporary file left behind: ignored, the write fails
    // with EFBIG, the old PDF stays and the message names the reason.
    std::signal(SIGXFSZ, SIG_IGN);
    // Qt's PDF writer takes two buffers of 10 MB for every page it compresses. With a list laid
    // out a page at a time the heap stays small, and the C library gave each buffer its own
    // mapping and handed it back after the page, which doubled the time of a long list:
    // allocations of that size stay on the heap, and the heap keeps them for the next page.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // An allocation that fails anywhere (here before the list is read, too) ends the program
    // with its message and its own status, not by abort().
    try {
        QGuiApplication app(argc, argv);
        Screens_Live_Until_The_End();
        std::setlocale(LC_NUMERIC, "C");
        std::string report;
        int rc = OLI_Render_Pdf(argv[1], argv[2], &report);
        std::fputs(report.c_str(), stderr);
        return rc;
    } catch (const std::bad_alloc &) {
        std::fputs("oli2pdf: zu wenig Arbeitsspeicher, die PDF-Datei wurde nicht geschrieben.\n", stderr);
        return OLI_RENDER_OUT_OF_MEMORY;
    }
}
