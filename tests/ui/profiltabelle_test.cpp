// A cut steel-profile table: the profile chooser once listed the whole records before the cut
// (five profiles of one family) without a word, while the program's look-up refused the table.
// Both refuse it now and say the same.

#include <QTemporaryDir>
#include <QTreeWidget>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

#include "nad/nad_test_util.h"
#include "platform/codepage.h"
#include "platform/profilmanager/profilwahl.h"
#include "platform/wke_env.h"
#include "sections/profildata.h"
#include "support/message.h"

namespace {

class CutProfileTable : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        if (const char *d = std::getenv("DATA"))
            alt = d;
        setenv("DATA", dir.path().toLocal8Bit().constData(), 1);
        WKE_Env_Reset();
        ProfilData_Cache_Reset();
        Reset_Message_State();
        ProfilWahl::meldung = [this](const QString &t) { meldungen << t; };
    }
    void TearDown() override
    {
        ProfilWahl::meldung = nullptr;
        ProfilData_Cache_Reset();
        Reset_Message_State();
        if (alt.empty())
            unsetenv("DATA");
        else
            setenv("DATA", alt.c_str(), 1);
        WKE_Env_Reset();
    }
    void tabelle(size_t bytes)
    {
        const std::string ganz = nadtest::read_file(DECK61_SOURCE_DIR "/data/ProfilData.bin");
        ASSERT_GT(ganz.size(), bytes);
        nadtest::write_file(dir.path().toStdString() + "/ProfilData.bin", ganz.substr(0, bytes));
    }

    QTemporaryDir dir;
    std::string alt;
    QStringList meldungen;
};

TEST_F(CutProfileTable, ChooserAndLookUpRefuseItInTheSameWords)
{
    tabelle(1099);
    const QString soll = QStringLiteral("Die Profiltabelle %1/ProfilData.bin ist beschädigt (Länge kein Vielfaches "
                                        "von 200)")
                             .arg(dir.path());
    ProfilWahl wahl({QStringLiteral("TRANSFER")});
    EXPECT_EQ(wahl.anzahl(), 0);
    EXPECT_EQ(wahl.liste()->topLevelItemCount(), 0);
    EXPECT_EQ(wahl.tabellenfehler(), soll);
    EXPECT_EQ(meldungen, QStringList{soll});

    // The look-up of the program says it on standard error, in UTF-8.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Find_ProfilData_Record("IPE 80"), nullptr);
    const std::string fehler = testing::internal::GetCapturedStderr();
    EXPECT_NE(fehler.find(soll.toStdString()), std::string::npos) << fehler;
    EXPECT_EQ(Codepage_Decode(ProfilData_Table_Problem().c_str(), -1), soll);

    // Whole records with one that cannot be read: the same for both.
    std::string ganz = nadtest::read_file(DECK61_SOURCE_DIR "/data/ProfilData.bin");
    ganz[3 * ProfilData_Record_Size + 1] = static_cast<char>(60);  // a name longer than its field
    nadtest::write_file(dir.path().toStdString() + "/ProfilData.bin", ganz);
    meldungen.clear();
    ProfilWahl zweite({});
    EXPECT_EQ(zweite.anzahl(), 0);
    EXPECT_TRUE(zweite.tabellenfehler().endsWith(QStringLiteral("(Satz unlesbar)"))) << zweite.tabellenfehler().toStdString();
    EXPECT_EQ(meldungen.size(), 1);

    // The whole table is listed without a word.
    nadtest::write_file(dir.path().toStdString() + "/ProfilData.bin",
                        nadtest::read_file(DECK61_SOURCE_DIR "/data/ProfilData.bin"));
    meldungen.clear();
    ProfilWahl ganze({});
    EXPECT_GT(ganze.anzahl(), 100);
    EXPECT_TRUE(ganze.tabellenfehler().isEmpty());
    EXPECT_TRUE(meldungen.isEmpty());
    EXPECT_TRUE(ProfilData_Table_Problem().empty());
}

}  // namespace
