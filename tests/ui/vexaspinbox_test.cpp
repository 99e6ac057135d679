#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "form_check.h"
#include "ui/vexaspinbox.h"

namespace {

// The application runs with the German default locale, whose decimal separator is the comma.
class GermanLocale : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = QLocale();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void TearDown() override { QLocale::setDefault(saved); }
    QLocale saved;
};

struct TypingCase {
    const char *typed;      // keys, one by one
    int decimals;
    double minimum, maximum;
    const char *field;      // the text in the field after typing (refused keys missing)
    double value;           // the value after Enter
    const char *shown;      // the text after Enter
};

using VEXASpinBoxTyping = GermanLocale;

TEST_F(VEXASpinBoxTyping, AcceptsPointOrCommaAndShowsAPoint)
{
    const TypingCase cases[] = {
        {"2,75", 3, 0, 99.99, "2,75", 2.75, "2.750"},
        {"2.75", 3, 0, 99.99, "2.75", 2.75, "2.750"},
        {"1.2,5", 2, 0, 99.99, "1.25", 1.25, "1.25"},              // a second separator is refused
        {"a1b2", 2, 0, 99.99, "12", 12, "12.00"},                   // letters are refused
        {"0,1234567891", 9, 0, 99.99, "0,123456789", 0.123456789, "0.123456789"},  // no tenth digit
        {"1-2", 2, 0, 99.99, "12", 12, "12.00"},                    // minus only in the first place
        {"-5", 2, -10, 10, "-5", -5, "-5.00"},
        {"-5", 2, 0, 10, "-5", 0, "0.00"},                          // limited to the range on Enter
        {"150", 2, 0, 99.99, "150", 99.99, "99.99"},
        {"-", 2, 0, 99.99, "-", 0, "0.00"},
        {",", 2, 0, 99.99, ",", 0, "0.00"},
        {"1234,5", 1, 0, 99999, "1234,5", 1234.5, "1234.5"},        // no group separator
        // A power of ten is read, never dropped to "19" or "2,51": 1e9 > 9999 is limited,
        // 2.5e-1 = 0.25, 1E3 = 1000.
        {"1e9", 3, 0.1, 9999, "1e9", 9999, "9999.000"},
        {"2,5e-1", 3, 0, 99.99, "2,5e-1", 0.25, "0.250"},
        {"1E3", 1, 0, 99999, "1E3", 1000, "1000.0"},
    };
    for (const TypingCase &c : cases) {
        SCOPED_TRACE(c.typed);
        VEXASpinBox sb;
        sb.setRange(c.minimum, c.maximum);
        sb.setDecimals(c.decimals);
        sb.show();
        sb.findChild<QLineEdit *>()->clear();
        QTest::keyClicks(&sb, QString::fromLatin1(c.typed));
        EXPECT_EQ(sb.findChild<QLineEdit *>()->text(), QString::fromLatin1(c.field));
        QTest::keyClick(&sb, Qt::Key_Return);
        EXPECT_DOUBLE_EQ(sb.value(), c.value);
        EXPECT_EQ(sb.text(), QString::fromLatin1(c.shown));
    }
}

TEST_F(VEXASpinBoxTyping, ValueFollowsTheTextWhileTyping)
{
    VEXASpinBox sb;
    sb.setRange(0, 99.99);
    sb.show();
    sb.findChild<QLineEdit *>()->clear();
    QSignalSpy changed(&sb, SIGNAL(valueChanged(double)));
    QTest::keyClicks(&sb, QStringLiteral("150"));
    // The field keeps the typed text, the value is already the maximum.
    EXPECT_EQ(sb.findChild<QLineEdit *>()->text(), QStringLiteral("150"));
    EXPECT_DOUBLE_EQ(sb.value(), 99.99);
    EXPECT_GE(changed.count(), 1);
}

TEST_F(VEXASpinBoxTyping, ReadsAndWritesAroundTheSuffix)
{
    VEXASpinBox sb;
    sb.setSuffix(QStringLiteral(" mm"));
    sb.setDecimals(1);
    EXPECT_DOUBLE_EQ(sb.valueFromText(QStringLiteral("2,5 mm")), 2.5);
    EXPECT_DOUBLE_EQ(sb.valueFromText(QStringLiteral(" 7.25 ")), 7.25);
    EXPECT_DOUBLE_EQ(sb.valueFromText(QStringLiteral("x")), 0.0);
    sb.setValue(12.5);
    EXPECT_EQ(sb.text(), QStringLiteral("12.5 mm"));
    EXPECT_EQ(sb.textFromValue(3.14159), QStringLiteral("3.1"));
}

// Only a number is acceptable to the spin box itself: an empty text or one that is no number is
// intermediate, so that the field keeps its value while such a text stands in it (the line
// edit's pattern refuses most such keys before). The text is never "fixed" into another number.
TEST_F(VEXASpinBoxTyping, OnlyANumberIsAcceptableToTheSpinBox)
{
    VEXASpinBox sb;
    const struct {
        const char *text;
        QValidator::State state;
    } faelle[] = {{"abc", QValidator::Intermediate}, {"", QValidator::Intermediate},
                  {"nan", QValidator::Intermediate}, {"1e", QValidator::Intermediate},
                  {"2,5", QValidator::Acceptable},   {"1e400", QValidator::Acceptable},
                  {"-0", QValidator::Acceptable}};
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.text);
        QString t = QString::fromLatin1(f.text);
        int pos = 1;
        EXPECT_EQ(sb.validate(t, pos), f.state);
        EXPECT_EQ(t, QString::fromLatin1(f.text));
        EXPECT_EQ(pos, 1);
        sb.fixup(t);
        EXPECT_EQ(t, QString::fromLatin1(f.text));
    }
    EXPECT_EQ(sb.alternative_separator, QStringLiteral(","));
    EXPECT_TRUE(sb.alignment() & Qt::AlignRight);
}

TEST_F(VEXASpinBoxTyping, NeutralLocaleShowsThePointToo)
{
    VEXASpinBox sb;
    sb.setLocale(QLocale(QLocale::C, QLocale::AnyCountry));
    sb.setDecimals(3);
    sb.setValue(0.5);
    EXPECT_EQ(sb.text(), QStringLiteral("0.500"));
}

// A whole-number field reads a decimal separator as one (never "0,75" as 75): the typed number
// is rounded, limited to the range, and the user is told when the value is not what was typed.
TEST_F(VEXASpinBoxTyping, WholeNumberFieldReadsBothSeparators)
{
    QStringList notizen;
    Zahleneingabe::meldung = [&notizen](QWidget *, const QString &t) { notizen << t; };
    const struct {
        const char *typed;
        int minimum, maximum;
        int value;
        bool note;
    } cases[] = {
        {"0,75", 0, 999, 1, true},      // rounded
        {"0.75", 0, 999, 1, true},
        {"45", 2, 999, 45, false},
        {"45,0", 2, 999, 45, false},
        {"5000.5", 2, 999, 999, true},  // limited to the maximum
        {"0,75", 2, 999, 2, true},      // limited to the minimum
        {"1.000", 0, 99999, 1, false},  // a point is a decimal separator, never a grouping
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        notizen.clear();
        VEXAIntSpinBox sb;
        sb.setRange(c.minimum, c.maximum);
        sb.show();
        sb.findChild<QLineEdit *>()->clear();
        QTest::keyClicks(&sb, QString::fromLatin1(c.typed));
        QTest::keyClick(&sb, Qt::Key_Return);
        EXPECT_EQ(sb.value(), c.value);
        EXPECT_EQ(notizen.size(), c.note ? 1 : 0) << notizen.join('|').toStdString();
    }
    Zahleneingabe::meldung = nullptr;
}

// The note names the typed number, the range and the value taken; a value within the range and
// the decimals gives none.
TEST(Zahleneingabe, NoteNamesRangeAndValue)
{
    using Zahleneingabe::pruefen;
    EXPECT_EQ(pruefen("2,75", "", "", 2.75, 0, 99.99, 2), QString());
    EXPECT_EQ(pruefen("1000", "", "", 99.0, 4, 99, 1),
              QStringLiteral("Der eingegebene Wert 1000 liegt außerhalb des Eingabebereichs 4.0 bis 99.0.\n"
                             "Der Wert wurde auf 99.0 begrenzt."));
    EXPECT_TRUE(pruefen("-20", "", "", 0, 0, 99999, 3).contains(QStringLiteral("auf 0.000 begrenzt")));
    EXPECT_TRUE(pruefen("0,125", "", "", 0.13, 0, 10, 2).contains(QStringLiteral("auf 0.13 gerundet")));
    EXPECT_TRUE(pruefen("-", "", "", 4, 4, 99, 1).contains(QStringLiteral("keine Zahl")));
    bool ok = false;
    EXPECT_DOUBLE_EQ(Zahleneingabe::lesen("12,5 mm", "", " mm", &ok), 12.5);
    EXPECT_TRUE(ok);
    Zahleneingabe::lesen("5.000,5", "", "", &ok);
    EXPECT_FALSE(ok);  // a grouping is no number here
}

// Hovering a field shows its range below the field's own hint.
TEST_F(VEXASpinBoxTyping, HoverShowsTheRange)
{
    VEXASpinBox sb;
    sb.setRange(4, 99);
    sb.setDecimals(1);
    sb.setToolTip(QStringLiteral("Dicke der Lage"));
    sb.show();
    QHelpEvent e(QEvent::ToolTip, QPoint(2, 2), sb.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&sb, &e);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Dicke der Lage\nEingabebereich: 4.0 bis 99.0"));
    EXPECT_EQ(sb.toolTip(), QStringLiteral("Dicke der Lage"));
    QToolTip::hideText();
}

}  // namespace

namespace {

// An empty field (no value set yet) that the user steps with the arrows, the keys or the wheel
// leaves the empty state and shows the value it stepped to; until then it shows nothing.
TEST(VEXASpinBoxLeer, AStepShowsTheValue)
{
    enum Schritt { Pfeil, Taste, Rad };
    for (Schritt s : {Pfeil, Taste, Rad}) {
        SCOPED_TRACE(static_cast<int>(s));
        VEXASpinBox sb;
        sb.setRange(0, 1000);
        sb.setDecimals(1);
        sb.setValue(50);
        sb.setLeer(true);
        sb.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&sb));
        EXPECT_TRUE(sb.findChild<QLineEdit *>()->text().isEmpty());
        switch (s) {
        case Pfeil:
            sb.stepUp();
            break;
        case Taste:
            QTest::keyClick(&sb, Qt::Key_Up);
            break;
        case Rad: {
            QWheelEvent rad(QPointF(5, 5), sb.mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                            Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(&sb, &rad);
            break;
        }
        }
        EXPECT_FALSE(sb.istLeer());
        EXPECT_EQ(sb.value(), 51);
        EXPECT_EQ(sb.findChild<QLineEdit *>()->text(), QStringLiteral("51.0"));
    }
}

}  // namespace
