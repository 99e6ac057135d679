// A cut steel-profile table: the profile chooser once listed the whole records before the cut
// (five profiles of one family) without a word, while the program's look-up refused the table.
// Both refuse it now and say the same.

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <cstdlib>
#include <map>
#include <gtest/gtest.h>
#include <string>

#include "nad/nad_test_util.h"
#include "sanitizer_scale.h"
#include "platform/codepage.h"
#include "platform/profilmanager/profilwahl.h"
#include "platform/wke_env.h"
#include "sections/profil.h"
#include "sections/profildata.h"
#include "sections/profilmanager.h"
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

// The chooser's I column shows four significant digits: RD 8 pi 0.8^4 / 64 = 0.02011 cm4 and
// FL 10x5 (major axis) 0.5 x 1^3 / 12 = 0.04167 cm4 showed as "0" with whole numbers only. Every
// listed I read back lies within half a unit of its fourth digit of the table's value.
TEST_F(CutProfileTable, ChooserShowsSmallSecondMomentsWithTheirDigits)
{
    nadtest::write_file(dir.path().toStdString() + "/ProfilData.bin",
                        nadtest::read_file(DECK61_SOURCE_DIR "/data/ProfilData.bin"));
    ProfilWahl wahl({});
    // Every listed profile is read back in the normal build; under the sanitizers every fifth and
    // the last of each family (each family's rows come from the same code), and the three above.
    std::map<QString, QString> gezeigt, geprueft;
    for (int f = 0; f < wahl.liste()->topLevelItemCount(); ++f) {
        const QTreeWidgetItem *familie = wahl.liste()->topLevelItem(f);
        for (int i = 0; i < familie->childCount(); ++i) {
            const QString name = familie->child(i)->text(0), I = familie->child(i)->text(3);
            gezeigt[name] = I;
            if (i % sanitizer_scale::Stride(5) == 0 || i == familie->childCount() - 1)
                geprueft[name] = I;
        }
    }
    ASSERT_GT(gezeigt.size(), 100u);
    EXPECT_EQ(gezeigt[QStringLiteral("RD 8")], QStringLiteral("0.02011"));
    EXPECT_EQ(gezeigt[QStringLiteral("FL 10x5")], QStringLiteral("0.04167"));
    EXPECT_EQ(gezeigt[QStringLiteral("FL 100x10")], QStringLiteral("83.33"));
    for (const char *klein : {"RD 8", "FL 10x5", "FL 100x10"})
        geprueft[QLatin1String(klein)] = gezeigt[QLatin1String(klein)];
    for (const auto &g : geprueft) {
        const Profile_Data *p = Find_ProfilData_Record(g.first.toLatin1().constData());
        ASSERT_NE(p, nullptr) << g.first.toStdString();
        const double I = p->values[PROFIL_I];
        EXPECT_NEAR(g.second.toDouble(), I, 0.0005 * I + 1e-12) << g.first.toStdString() << " " << g.second.toStdString();
        EXPECT_FALSE(g.second.contains(QLatin1Char('e'))) << g.first.toStdString();
    }
}

// A DATA folder named with umlauts: the path is the file system's (UTF-8), the messages are code
// page 850. Glued in as it was, "Stähle öl" read back as "St+Εhle +Ől"; converted on its own it
// reads as written, in the look-up's message, the chooser's and the older catalogue's.
TEST_F(CutProfileTable, FolderWithUmlautsIsNamedAsWritten)
{
    const QString ordner = dir.path() + QString::fromUtf8("/Stähle öl");
    ASSERT_TRUE(QDir().mkpath(ordner));
    setenv("DATA", QFile::encodeName(ordner).constData(), 1);
    WKE_Env_Reset();
    const std::string ganz = nadtest::read_file(DECK61_SOURCE_DIR "/data/ProfilData.bin");
    nadtest::write_file(QFile::encodeName(ordner).toStdString() + "/ProfilData.bin", ganz.substr(0, 1099));
    const QString soll = QString::fromUtf8("Die Profiltabelle %1/ProfilData.bin ist beschädigt (Länge kein Vielfaches "
                                           "von 200)")
                             .arg(ordner);
    EXPECT_EQ(Codepage_Decode(ProfilData_Table_Problem().c_str(), -1), soll);
    ProfilWahl wahl({});
    EXPECT_EQ(wahl.tabellenfehler(), soll);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Find_ProfilData_Record("IPE 80"), nullptr);
    std::string fehler = testing::internal::GetCapturedStderr();
    EXPECT_NE(fehler.find(soll.toStdString()), std::string::npos) << fehler;

    // the older catalogue, missing in that folder
    Profile_Manager_Reset();
    PROFIL_Reset();
    testing::internal::CaptureStderr();
    float v[PROFIL_Value_Count];
    char code[5];
    EXPECT_EQ(Get_Catalogue_Profile("IPE 200", v, code), 0);
    fehler = testing::internal::GetCapturedStderr();
    const QString katalog = QString::fromUtf8("Der Profilkatalog %1/PROFIL kann nicht gelesen werden").arg(ordner);
    EXPECT_NE(fehler.find(katalog.toStdString()), std::string::npos) << fehler;
    PROFIL_Reset();
}

// The chooser's filter reads names as the look-up does: "HEA" showed an empty list because the
// table writes "HE 200 A"; now it shows the 24 HE A sections of EN 10365 (HE 100 A to HE 1000 A),
// and a whole name in any of its spellings shows that one profile.
TEST_F(CutProfileTable, FilterTakesTheUsualSeriesNames)
{
    setenv("DATA", DECK61_SOURCE_DIR "/data", 1);
    WKE_Env_Reset();
    auto sichtbar = [](ProfilWahl &w) {
        QStringList namen;
        for (int f = 0; f < w.liste()->topLevelItemCount(); ++f)
            for (int i = 0; i < w.liste()->topLevelItem(f)->childCount(); ++i)
                if (!w.liste()->topLevelItem(f)->child(i)->isHidden())
                    namen << w.liste()->topLevelItem(f)->child(i)->text(0);
        return namen;
    };
    ProfilWahl wahl({QStringLiteral("TRANSFER"), QStringLiteral("FILTER=HEA")});
    ASSERT_GT(wahl.anzahl(), 1000) << wahl.tabellenfehler().toStdString();
    const QStringList hea = sichtbar(wahl);
    EXPECT_EQ(hea.size(), 24) << hea.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(hea.contains(QStringLiteral("HE 100 A")));
    EXPECT_TRUE(hea.contains(QStringLiteral("HE 1000 A")));
    for (const QString &n : hea)
        EXPECT_TRUE(n.startsWith(QStringLiteral("HE ")) && n.endsWith(QStringLiteral(" A"))) << n.toStdString();
    const struct {
        const char *filter, *name;
    } ganze[] = {
        {"HEA 200", "HE 200 A"},       {"IPB 300", "HE 300 B"},   {"U 200", "UPN 200"},
        {"QRO 100x5", "RHS 100x100x5"}, {"RRO 120x60x4", "RHS 120x60x4"},
        {"CHS 48,3x3,2", "CHS 48.3x3.2"}, {"RO 48.3×3.2", "CHS 48.3x3.2"},
        {"RHS 100x50x5.0", "RHS 100x50x5"}, {"L 150x90x10.0", "L 150x90x10"},
    };
    for (const auto &g : ganze) {
        wahl.filter_feld()->setText(QString::fromUtf8(g.filter));
        EXPECT_EQ(sichtbar(wahl), QStringList{QString::fromUtf8(g.name)}) << g.filter;
    }
    ProfilWahl vorgabe({QStringLiteral("TRANSFER"), QStringLiteral("DEFAULT=HEA~200")});
    EXPECT_EQ(vorgabe.auswahl(), QStringLiteral("HE 200 A"));
}

}  // namespace
