// A paragraph wraps between words only. A symbol and its index, a unit and its exponent, a number
// and the unit written against it are one word on paper, however many runs of markup they are
// made of: the line must not break inside them ("EI" | "längs", "m²" | "/m", "I = I" | "Profil").

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/oliview/olv_layout.h"
#include "platform/oliview/olv_reader.h"
#include "platform/oliview/olv_text.h"

namespace wortumbruch {

std::string Absatz(const std::string &line)
{
    return "\n#SHOWPARA\n0x0\n7\n-1\n " + line + "\n#END_OF_TEXT\n0x0\n-1\n";
}

// The text items of the paragraph in the order set, each a piece of one run.
std::vector<OlvItem> Text_Items(const std::string &list)
{
    std::vector<OlvItem> items;
    for (const OlvPage &p : Olv_Layout(Olv_Read(list)).pages)
        for (const OlvItem &it : p.items)
            if (it.kind == OlvItem::Text && !it.text.isEmpty())
                items.push_back(it);
    return items;
}

// Words of markup runs ("EI" + index "längs", "MNm" + exponent "2" + "/m", "I" + index "Profil")
// are shifted along the line by a filler of 1 to 120 characters, so that the right edge falls at
// every place inside them once. Wherever the next item starts a new line (it stands left of the
// one before), the item before ends with a blank: the break lies between two words. Each case
// wraps at least once, and no word is lost.
TEST(OliWordWrap, LinesBreakBetweenWordsOnly)
{
    const std::string woerter =
        "EI\xCE\\l\x84ngs\xCEr = 2.134465 MNm\xCE/2\xCEr/m, I = I\xCE\\Profil\xCEr + A e\xCE\\r\xCEr\xCE/2\xCEr = "
        "13910 cm\xCE/4\xCEr, A = 11250 mm\xCE/2\xCEr";
    int umbrueche = 0;
    for (int n = 1; n <= 120; ++n) {
        SCOPED_TRACE(n);
        const std::vector<OlvItem> items = Text_Items(Absatz(std::string(n, 'x') + " " + woerter + " " + woerter));
        ASSERT_FALSE(items.empty());
        QString alles;
        for (size_t i = 0; i < items.size(); ++i) {
            alles += items[i].text;
            if (i + 1 < items.size() && items[i + 1].p1.x() < items[i].p1.x()) {
                ++umbrueche;
                EXPECT_TRUE(items[i].text.endsWith(QLatin1Char(' ')))
                    << "break after \"" << items[i].text.toStdString() << "\" before \""
                    << items[i + 1].text.toStdString() << "\"";
            }
        }
        EXPECT_EQ(alles.count(QStringLiteral("längs")), 2);
        EXPECT_EQ(alles.count(QStringLiteral("Profil")), 2);
    }
    EXPECT_GE(umbrueche, 120);
}

// A word wider than the whole column still breaks (between its pieces), rather than run past the
// right edge: fifty symbols with indices and no blank.
TEST(OliWordWrap, AWordWiderThanTheColumnStillBreaks)
{
    std::string wort;
    for (int i = 0; i < 50; ++i)
        wort += "EI\xCE\\l\x84ngs\xCEr";
    const std::vector<OlvItem> items = Text_Items(Absatz(wort));
    ASSERT_FALSE(items.empty());
    double tiefste = items.front().p1.y();
    for (const OlvItem &it : items) {
        EXPECT_LE(it.p1.x(), OLV_LEFT + OLV_TEXT_WIDTH + 1e-6);
        tiefste = std::max(tiefste, it.p1.y());
    }
    EXPECT_GT(tiefste, items.front().p1.y() + 0.2);  // on more than one line
}

}  // namespace wortumbruch
