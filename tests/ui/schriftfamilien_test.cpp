// The window fits a screen of 1280 x 800 pixels at 16 pt whichever fonts answer its families: the
// checks of the whole form and of the sketch beside the results run anew in a process of their
// own in which only one family is installed (DejaVu, Noto, Nimbus or Liberation). In Nimbus Mono
// PS, which answers the panel's "Courier" on a machine with the URW fonts, the window of a board
// stack after its calculation was 822 pixels high on a screen that leaves it 763.

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <gtest/gtest.h>

#include "sanitizer_scale.h"

#include <cstring>

namespace schriftfamilien_test {
namespace {

struct Familie {
    const char *name;
    const char *fontconfig;   // the suite's fontconfig file that installs only this family
    const char *schriftdatei; // a font of the family: where it is missing, so is the family
};

const Familie kFamilien[] = {
    {"DejaVu", "nur_dejavu.conf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
    {"Noto", "nur_noto.conf", "/usr/share/fonts/truetype/noto/NotoMono-Regular.ttf"},
    {"Nimbus", "nur_nimbus.conf", "/usr/share/fonts/opentype/urw-base35/NimbusMonoPS-Regular.otf"},
    {"Liberation", "nur_liberation.conf", "/usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf"},
};

class FensterInJederSchrift : public testing::TestWithParam<Familie> {};

TEST_P(FensterInJederSchrift, FitsTheScreenWithEveryFieldInView)
{
    const Familie &familie = GetParam();
    // The layout in each family is the normal build's check; the sanitizers, which look for memory
    // faults in the same code whatever font answers, take the family that once pushed the window
    // off the screen.
    if (sanitizer_scale::kUnderSanitizer && std::strcmp(familie.name, "Nimbus") != 0)
        GTEST_SKIP() << familie.name << ": checked in the normal build";
    if (!QFile::exists(QString::fromLatin1(familie.schriftdatei)))
        GTEST_SKIP() << familie.name << " is not installed (" << familie.schriftdatei << ")";
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("FONTCONFIG_FILE"),
                    QStringLiteral(DECK61_SOURCE_DIR "/tests/schriften/") + QString::fromLatin1(familie.fontconfig));
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The checks whole in the child, not the share of them this process runs.
    for (const char *name : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_OUTPUT", "GTEST_FILTER"})
        umgebung.remove(QString::fromLatin1(name));
    QProcess lauf;
    lauf.setProcessEnvironment(umgebung);
    lauf.setProcessChannelMode(QProcess::MergedChannels);
    lauf.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--gtest_filter=FormularGanz.*:SkizzePlatz.*"), QStringLiteral("--gtest_brief=1")});
    ASSERT_TRUE(lauf.waitForStarted());
    // Under the sanitizers the checks take several times as long as in a normal build.
    ASSERT_TRUE(lauf.waitForFinished(900000)) << "the checks in " << familie.name << " did not end";
    const QByteArray ausgabe = lauf.readAll();
    EXPECT_EQ(lauf.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(lauf.exitCode(), 0) << "in " << familie.name << ":\n" << ausgabe.toStdString();
    EXPECT_TRUE(ausgabe.contains("PASSED")) << ausgabe.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Familien, FensterInJederSchrift, testing::ValuesIn(kFamilien),
                         [](const testing::TestParamInfo<Familie> &i) { return std::string(i.param.name); });

}  // namespace
}  // namespace schriftfamilien_test
