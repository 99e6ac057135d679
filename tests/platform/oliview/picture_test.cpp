// Pictures embedded in a list: read at the size they are printed at, whatever their own size, and
// under a memory limit either drawn or ended with the message, never dropped in silence.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/file_test_util.h"
#include "platform/oli_view.h"
#include "platform/oliview/olv_layout.h"
#include "platform/oliview/olv_picture.h"
#include "platform/oliview/olv_reader.h"
#include "sanitizer_scale.h"

namespace picture_test {

QByteArray Png(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// A list with one paragraph and a drawing of 17 x 12 cm holding the picture w x h cm, its lower
// left corner at (0, 0).
std::string List_With_Picture(const QByteArray &bytes, double w, double h, const std::string &name = ".png")
{
    // The picture record's sizes as its writer writes them ("%.6g").
    char size[64];
    std::snprintf(size, sizeof size, "%.6g %.6g", w, h);
    std::string list = "\n#SHOWPARA\n0x0\n7\n-1\n Text vor dem Bild\n#END_OF_TEXT\n0x0\n-1\n";
    list += "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 17 0 12\n 75 4098 0 0 " + std::string(size) + " \xAE" + name +
            "\xAF\n{\n";
    const QByteArray hex = bytes.toHex();
    for (int k = 0; k < hex.size(); k += 128)
        list += hex.mid(k, 128).toStdString() + "\n";
    list += "}\n -1\n";
    return list;
}

const OlvItem *First_Picture(const OlvLayout &l)
{
    for (const OlvPage &p : l.pages)
        for (const OlvItem &it : p.items)
            if (it.kind == OlvItem::Image)
                return &it;
    return nullptr;
}

// The pixels a picture is held at: 300 dpi of its printed size (10 cm: 1181.1, up to 1182), no
// more than its own, together no more than an A4 page at 300 dpi.
TEST(Picture, HeldAtThePixelsOfItsPrintedSize)
{
    struct Case {
        QSize source;
        double w, h;
        QSize want;
    } cases[] = {
        {{8000, 6000}, 10, 7.5, {1182, 886}},
        {{40000, 40000}, 10, 10, {1182, 1182}},
        {{1, 100000}, 10, 10, {1, 1182}},
        {{100, 50}, 10, 10, {100, 50}},          // never more than its own
        {{20000, 20000}, 99, 99, {2949, 2949}},  // 11693 x 11693 at 300 dpi, cut to 2480 * 3508 pixels
    };
    for (const Case &k : cases) {
        const QSize got = Olv_Picture_Target(k.source, k.w, k.h);
        EXPECT_EQ(got, k.want) << k.source.width() << " x " << k.source.height();
        EXPECT_LE(double(got.width()) * got.height(), OLV_MAX_PICTURE_PIXELS);
    }
}

// Scaled down, each pixel is the mean of the pixels it stands for (worked out by hand); a
// transparent picture keeps its alpha, an opaque one is held without it.
TEST(Picture, ScaledDownToTheMeanOfItsPixels)
{
    QImage four(4, 2, QImage::Format_RGB32);
    const QRgb c[2][4] = {{qRgb(0, 0, 0), qRgb(100, 40, 8), qRgb(255, 255, 255), qRgb(255, 255, 255)},
                          {qRgb(20, 0, 0), qRgb(0, 0, 0), qRgb(0, 0, 0), qRgb(1, 1, 1)}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            four.setPixel(x, y, c[y][x]);
    for (const char *format : {"PNG", "BMP"}) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(four.save(&buffer, format));
        std::string why;
        const QImage two = Olv_Picture_Read(reinterpret_cast<const unsigned char *>(bytes.constData()),
                                            size_t(bytes.size()), QSize(2, 1), &why);
        ASSERT_FALSE(two.isNull()) << format << ": " << why;
        EXPECT_EQ(two.size(), QSize(2, 1));
        EXPECT_EQ(two.format(), QImage::Format_RGB32);
        // (0+100+20+0)/4 = 30, 40/4 = 10, 8/4 = 2; (255+255+0+1)/4 = 127.75
        EXPECT_EQ(two.pixel(0, 0), qRgb(30, 10, 2)) << format;
        EXPECT_EQ(two.pixel(1, 0), qRgb(128, 128, 128)) << format;
    }
    QImage glass(2, 2, QImage::Format_ARGB32);
    glass.fill(qRgba(200, 100, 50, 0));
    glass.setPixel(0, 0, qRgba(200, 100, 50, 255));
    const QByteArray png = Png(glass);
    const QImage one = Olv_Picture_Read(reinterpret_cast<const unsigned char *>(png.constData()), size_t(png.size()),
                                        QSize(1, 1), nullptr);
    ASSERT_FALSE(one.isNull());
    EXPECT_EQ(one.format(), QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(one.pixel(0, 0)), 64);  // 255 / 4 = 63.75
}

// A picture of 1 x 100 000 pixels drawn 10 x 10 cm: Qt's PDF writer writes no image over 65 500
// pixels on a side (an image object of 0 bytes, a word on standard error only); held at its
// printed size it is drawn.
TEST(Picture, APictureOverTheLargestSideThePdfTakesIsDrawnScaled)
{
    QImage line(1, 100000, QImage::Format_Grayscale8);
    line.fill(0);
    OlvDocument doc = Olv_Read(List_With_Picture(Png(line), 10, 10));
    OlvLayout l = Olv_Layout(doc);
    const OlvItem *picture = First_Picture(l);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->image.size(), QSize(1, 1182));
    EXPECT_EQ(l.pictures_not_drawn_count, 0u);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("bild.pdf"));
    OlvLayout summary;
    QString error;
    ASSERT_TRUE(Olv_Write_Pdf(doc, pdf, QStringLiteral("bild"), summary, &error)) << error.toStdString();
    const std::string bytes = filetest::read_all(pdf.toStdString());
    EXPECT_NE(bytes.find("/Height 1182"), std::string::npos);
    EXPECT_EQ(bytes.find("/Height 100000"), std::string::npos);
}

// A picture that cannot be read is named in oli2pdf's summary with the reason, its pages drawn.
TEST(Picture, APictureNotDrawnIsNamedInTheSummary)
{
    QImage grey(64, 64, QImage::Format_Grayscale8);
    grey.fill(100);
    QByteArray png = Png(grey);
    // The header stays whole (the size is known), the compressed pixels are damaged.
    const int data = png.indexOf("IDAT");
    ASSERT_GT(data, 0);
    for (int k = data + 6; k < data + 20 && k < png.size(); ++k)
        png[k] = char(0xFF);
    QTemporaryDir dir;
    const std::string liste = dir.filePath(QStringLiteral("liste.oli")).toStdString();
    const std::string pdf = dir.filePath(QStringLiteral("liste.pdf")).toStdString();
    filetest::write_all(liste, List_With_Picture(png, 5, 5, "kamera.png"));
    std::string report;
    EXPECT_EQ(OLI_Render_Pdf(liste.c_str(), pdf.c_str(), &report), 0);
    EXPECT_NE(report.find("1 Bild nicht gezeichnet: kamera.png ("), std::string::npos) << report;
    EXPECT_NE(report.find("1 Seite,"), std::string::npos) << report;
}

// oli2pdf with a camera's picture of 8 000 x 6 000 grey pixels drawn 10 x 7.5 cm, under
// address-space limits from 300 to 800 MB: each run ends, with the picture drawn (at its printed
// size) and status 0, or with the message and status 3 and the old PDF kept. It hung on a thread
// that could not start, aborted on a second end of the page while the first failure unwound, or
// wrote the PDF without the picture and said nothing.
TEST(Picture, Oli2pdfUnderAMemoryLimitDrawsThePictureOrSaysWhy)
{
    if (sanitizer_scale::kUnderSanitizer)
        GTEST_SKIP() << "the sanitizers reserve more address space than any limit allows";
    QImage camera(8000, 6000, QImage::Format_Grayscale8);
    camera.fill(128);
    QTemporaryDir dir;
    const std::string liste = dir.filePath(QStringLiteral("kamera.oli")).toStdString();
    const std::string pdf = dir.filePath(QStringLiteral("kamera.pdf")).toStdString();
    const std::string fehler = dir.filePath(QStringLiteral("stderr")).toStdString();
    filetest::write_all(liste, List_With_Picture(Png(camera), 10, 7.5, "kamera.png"));
    camera = QImage();
    const std::string alt = "%PDF alt\n";
    int drawn = 0;
    for (int mb : {300, 350, 400, 450, 550, 650, 700, 800, 2000}) {
        SCOPED_TRACE(mb);
        filetest::write_all(pdf, alt);
        const pid_t kind = fork();
        if (kind == 0) {
            struct rlimit l = {rlim_t(mb) << 20, rlim_t(mb) << 20};
            setrlimit(RLIMIT_AS, &l);
            const int fd = open(fehler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd >= 0)
                dup2(fd, 2);
            execl(DECK61_BINARY_DIR "/oli2pdf", "oli2pdf", liste.c_str(), pdf.c_str(), static_cast<char *>(nullptr));
            _exit(127);
        }
        int status = 0;
        bool ended = false;
        for (int k = 0; k < 1200 && !ended; ++k) {
            ended = waitpid(kind, &status, WNOHANG) == kind;
            if (!ended)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (!ended) {
            kill(kind, SIGKILL);
            waitpid(kind, &status, 0);
            ADD_FAILURE() << "oli2pdf hung";
            continue;
        }
        const std::string said = filetest::read_all(fehler);
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << "\n" << said;
        if (WEXITSTATUS(status) == 0) {
            ++drawn;
            EXPECT_NE(said.find("0 Hinweise"), std::string::npos) << said;
            EXPECT_EQ(said.find("nicht gezeichnet"), std::string::npos) << said;
            const std::string bytes = filetest::read_all(pdf);
            EXPECT_NE(bytes.find("/Width 1182"), std::string::npos);
            EXPECT_NE(bytes.find("/Height 886"), std::string::npos);
        } else {
            EXPECT_EQ(WEXITSTATUS(status), OLI_RENDER_OUT_OF_MEMORY) << said;
            EXPECT_NE(said.find("enig Arbeitsspeicher"), std::string::npos) << said;
            EXPECT_EQ(filetest::read_all(pdf), alt);
        }
    }
    EXPECT_GT(drawn, 0);
}

}  // namespace picture_test
