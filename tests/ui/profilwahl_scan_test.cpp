// The profile chooser lists the steel-profile table read whole: a small sound table of three real
// profiles, every byte replaced in turn by the strong scan's bytes ('x', NUL, ',', LF, CR, 'e', '.',
// a blank, a digit where none was), 0xFF and the byte with its sign bit flipped; the chooser refuses
// the table with a message, or lists every profile as the sound table's list does, the damaged
// record's family, area and second moment included.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "nad/nad_test_util.h"
#include "platform/profilmanager/profilwahl.h"
#include "platform/wke_env.h"
#include "sections/profildata.h"
#include "sections/profile_table.h"
#include "support/message.h"
#include "tests/byte_mutation_scan.h"

namespace profilwahl_scan_test {

namespace {

// What the chooser lists of a profile: its family and the texts of its row.
struct Row {
    QString family, alt, A, I;
    bool operator==(const Row &o) const { return family == o.family && alt == o.alt && A == o.A && I == o.I; }
};

struct Listed {
    QString name;
    Row row;
};

class ChooserScan : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        if (const char *d = std::getenv("DATA"))
            saved = d;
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
        if (saved.empty())
            unsetenv("DATA");
        else
            setenv("DATA", saved.c_str(), 1);
        WKE_Env_Reset();
    }
    std::string path() const { return dir.path().toStdString() + "/ProfilData.bin"; }
    // The rows the chooser lists, by name; the table's problem as it says it (empty when none).
    std::map<QString, Row> listed(QString &problem)
    {
        meldungen.clear();
        ProfilWahl wahl({});
        std::map<QString, Row> rows;
        for (int f = 0; f < wahl.liste()->topLevelItemCount(); ++f) {
            const QTreeWidgetItem *fam = wahl.liste()->topLevelItem(f);
            for (int i = 0; i < fam->childCount(); ++i) {
                const QTreeWidgetItem *it = fam->child(i);
                rows[it->text(0)] = {fam->text(0), it->text(1), it->text(2), it->text(3)};
            }
        }
        problem = wahl.tabellenfehler();
        if (!problem.isEmpty() && meldungen != QStringList{problem})
            problem += QStringLiteral(" (not said once)");
        return rows;
    }

    // The rows the chooser lists, in the order of its list (family by family).
    std::vector<Listed> listed_in_order(QString &problem)
    {
        meldungen.clear();
        ProfilWahl wahl({});
        std::vector<Listed> rows;
        for (int f = 0; f < wahl.liste()->topLevelItemCount(); ++f) {
            const QTreeWidgetItem *fam = wahl.liste()->topLevelItem(f);
            for (int i = 0; i < fam->childCount(); ++i) {
                const QTreeWidgetItem *it = fam->child(i);
                rows.push_back({it->text(0), {fam->text(0), it->text(1), it->text(2), it->text(3)}});
            }
        }
        problem = wahl.tabellenfehler();
        if (!problem.isEmpty() && meldungen != QStringList{problem})
            problem += QStringLiteral(" (not said once)");
        return rows;
    }

    QTemporaryDir dir;
    std::string saved;
    QStringList meldungen;
};

// A name of printable text, an area and a second moment that read as numbers a steel section can
// have (above 0, A below 1e5 cm2, I below 1e10 cm4).
bool plausible(const QString &name, const Row &r)
{
    bool ok_a = false, ok_i = false;
    const double A = r.A.toDouble(&ok_a), I = r.I.toDouble(&ok_i);
    if (!ok_a || !ok_i || !(A > 0 && A < 1e5) || !(I > 0 && I < 1e10) || name.isEmpty())
        return false;
    for (const QChar c : name + r.alt)
        if (!c.isPrint())
            return false;
    return true;
}

}  // namespace

TEST_F(ChooserScan, EveryDamagedByteRefusedOrEveryRowAsSound)
{
    // IPE 200, HE 200 A, HE 200 B: dimensions of EN 10365:2017 in mm.
    std::vector<Profile_Source> sources(3);
    const struct {
        const char *family, *name, *alt;
        double h, b, tw, tf, r;
    } rows[] = {{"IPE", "IPE 200", "IPE200", 200, 100, 5.6, 8.5, 12},
                {"HEA", "HE 200 A", "HE200A", 190, 200, 6.5, 10, 18},
                {"HEB", "HE 200 B", "HE200B", 200, 200, 9, 15, 18}};
    for (size_t i = 0; i < sources.size(); ++i) {
        sources[i].family = rows[i].family;
        sources[i].name = rows[i].name;
        sources[i].alt_name = rows[i].alt;
        sources[i].h = rows[i].h;
        sources[i].b = rows[i].b;
        sources[i].tw = rows[i].tw;
        sources[i].tf = rows[i].tf;
        sources[i].r1 = rows[i].r;
    }
    std::vector<unsigned char> bytes;
    std::string error;
    ASSERT_TRUE(Build_ProfilData(sources, bytes, error)) << error;
    const std::string sound(bytes.begin(), bytes.end());
    nadtest::write_file(path(), sound);
    QString problem;
    const std::map<QString, Row> good = listed(problem);
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    ASSERT_EQ(good.size(), 3u);
    // the names in the order of the file (sorted by name: the HE sections first)
    const QStringList order = {QStringLiteral("HE 200 A"), QStringLiteral("HE 200 B"), QStringLiteral("IPE 200")};
    // A of HE 200 A 53.8 cm2 (ArcelorMittal sales programme, in tests/data/sections/steel-profiles-published.csv)
    EXPECT_NEAR(good.at(order[0]).A.toDouble(), 53.8, 0.005 * 53.8);
    const std::vector<Listed> in_order = listed_in_order(problem);
    ASSERT_EQ(in_order.size(), 3u);

    // What the chooser takes by design: a name is text, so a byte of a record's names (bytes 5 to
    // 43, rotated) that turns into another byte gives that record another name in its place of the
    // list (its family, area and second moment as they were), as long as the names stay printable
    // and in the table's order.
    const auto in_names = [](size_t offset) {
        const size_t at = offset % ProfilData_Record_Size;
        return at >= 5 && at < 5 + ProfilData_Name_Bytes;
    };
    std::vector<std::string> misread;
    size_t mutants = 0, misread_mutants = 0;
    const auto check = [&](size_t offset, const std::string &text, const std::string &what) {
        ++mutants;
        nadtest::write_file(path(), text);
        const std::vector<Listed> got = listed_in_order(problem);
        const size_t before = misread.size();
        if (!problem.isEmpty()) {
            if (!got.empty() || problem.endsWith(QStringLiteral("(not said once)")))
                misread.push_back(what + ": refused, but " + problem.toStdString());
        } else if (got.size() != in_order.size()) {
            misread.push_back(what + ": " + std::to_string(got.size()) + " profiles listed");
        } else {
            const int damaged = static_cast<int>(offset / ProfilData_Record_Size);
            for (size_t k = 0; k < got.size(); ++k) {
                const Listed &g = got[k], &w = in_order[k];
                const std::string which = what + ": row " + std::to_string(k + 1) + " (" + g.name.toStdString() + ")";
                if (!(g.row.family == w.row.family && g.row.A == w.row.A && g.row.I == w.row.I))
                    misread.push_back(which + " listed with other values: A " + g.row.A.toStdString() + " I " +
                                      g.row.I.toStdString());
                const bool renamed = g.name != w.name || g.row.alt != w.row.alt;
                const bool may_be_renamed = in_names(offset) && order.indexOf(w.name) == damaged;
                if (renamed && (!may_be_renamed || !plausible(g.name, g.row)))
                    misread.push_back(which + " listed under another name");
            }
        }
        if (misread.size() > before)
            ++misread_mutants;
    };
    byte_mutation::fuer_jede_starke_mutation(sound, [&](const byte_mutation::Mutant &m) {
        check(m.offset, m.text,
              "offset " + std::to_string(m.offset) + " (record " + std::to_string(m.offset / ProfilData_Record_Size + 1) +
                  ") replaced by " + byte_mutation::ersatz_name(m.ersatz));
    });
    // The bytes of a binary table the text scan does not try: 0xFF and the sign bit flipped, in the
    // same sample under the sanitizers.
    size_t walked = 0;
    for (size_t offset = 0; offset < sound.size(); ++offset) {
        for (const char c : {static_cast<char>('\xFF'), static_cast<char>(sound[offset] ^ 0x80)}) {
            const std::vector<char> &text_bytes = byte_mutation::starke_ersatz_bytes();
            if (c == sound[offset] || std::find(text_bytes.begin(), text_bytes.end(), c) != text_bytes.end() ||
                (c == static_cast<char>(sound[offset] ^ 0x80) && c == '\xFF'))
                continue;
            if (walked++ % byte_mutation::scan_stichprobe() != 0)
                continue;
            std::string text = sound;
            text[offset] = c;
            check(offset, text,
                  "offset " + std::to_string(offset) + " (record " + std::to_string(offset / ProfilData_Record_Size + 1) +
                      ") replaced by byte " + std::to_string(static_cast<unsigned char>(c)));
        }
    }
    EXPECT_TRUE(misread.empty()) << byte_mutation::zusammenfassung(misread, misread_mutants, mutants);
}

}  // namespace profilwahl_scan_test
