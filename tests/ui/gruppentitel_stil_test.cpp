// The group title style: a title rectangle that holds the text as it advances in its font, at
// every size the font dialog offers, with and without a check box, and mirrored right to left.

#include <QFontDatabase>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <gtest/gtest.h>
#include <memory>

#include "ui/gruppentitel_stil.h"

namespace gruppentitel_stil_test {

struct Titel {
    const char *text;  // UTF-8
    bool ankreuzbar;
};

// Titles of the window whose last glyph's ink ends short of its advance or starts right of its
// pen position, with the check box where the window has one.
const Titel kTitel[] = {
    {"Steifigkeit und Masse Estrich berücksichtigen (Steifigkeit in Längsrichtung)", true},
    {"Wert a für das Verhalten nach EC 5, 7.3.3 Bild 7.2", false},
    {"Nachweisverfahren", false},
    {"Ergebnisse ausführlich", true},
};

QStyleOptionGroupBox option(const Titel &t, const QFont &schrift, Qt::LayoutDirection richtung)
{
    QStyleOptionGroupBox o;
    o.fontMetrics = QFontMetrics(schrift);
    o.text = QString::fromUtf8(t.text);
    o.direction = richtung;
    o.textAlignment = Qt::AlignLeft;
    o.features = QStyleOptionFrame::Flat;
    o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (t.ankreuzbar)
        o.subControls |= QStyle::SC_GroupBoxCheckBox;
    // Wide enough for any title: only the title rectangle's own width is under test.
    o.rect = QRect(0, 0, o.fontMetrics.horizontalAdvance(o.text) * 2 + 100, 200);
    return o;
}

// The text is drawn from the rectangle's reading start and clipped to it (QPainter::drawText
// without Qt::TextDontClip): the rectangle must be as wide as the text's advance, and the check
// box must end before it. Right to left, the title is the mirror image of the left-to-right one.
TEST(GruppenTitelStil, TitleRectangleHoldsTheTextAtEveryOfferedSize)
{
    GruppenTitelStil stil(QStyleFactory::create(QStringLiteral("Fusion")));
    const QList<int> groessen = QFontDatabase().pointSizes(QStringLiteral("DejaVu Sans"));
    ASSERT_FALSE(groessen.isEmpty());
    for (const Titel &t : kTitel) {
        for (int punkte : groessen) {
            SCOPED_TRACE(std::string(t.text) + ", " + std::to_string(punkte) + " pt");
            const QFont schrift(QStringLiteral("DejaVu Sans"), punkte);
            const QStyleOptionGroupBox ltr = option(t, schrift, Qt::LeftToRight);
            const QRect label = stil.subControlRect(QStyle::CC_GroupBox, &ltr, QStyle::SC_GroupBoxLabel, nullptr);
            EXPECT_GE(label.width(), ltr.fontMetrics.horizontalAdvance(ltr.text));
            EXPECT_TRUE(ltr.rect.contains(label));
            if (t.ankreuzbar) {
                const QRect haken =
                    stil.subControlRect(QStyle::CC_GroupBox, &ltr, QStyle::SC_GroupBoxCheckBox, nullptr);
                EXPECT_LT(haken.right(), label.left());
            }
            const QStyleOptionGroupBox rtl = option(t, schrift, Qt::RightToLeft);
            for (QStyle::SubControl teil : {QStyle::SC_GroupBoxLabel, QStyle::SC_GroupBoxCheckBox}) {
                if (teil == QStyle::SC_GroupBoxCheckBox && !t.ankreuzbar)
                    continue;
                EXPECT_EQ(stil.subControlRect(QStyle::CC_GroupBox, &rtl, teil, nullptr),
                          QStyle::visualRect(Qt::RightToLeft, rtl.rect,
                                             stil.subControlRect(QStyle::CC_GroupBox, &ltr, teil, nullptr)));
            }
        }
    }
}

}  // namespace gruppentitel_stil_test
