// The entries of the settings files, checked before a value is made of them, and written as the
// toolkit writes them (the toolkit's own settings class is the reference: it reads what is written
// here, and writes the same text).

#include <QByteArray>
#include <QDataStream>
#include <QRect>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ui/einstellungen_datei.h"

namespace {

// What the toolkit writes for key = value: the value text of its INI file.
QByteArray toolkit_entry(const QVariant &value)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("t.ini"));
    {
        QSettings s(file, QSettings::IniFormat);
        s.setValue(QStringLiteral("K"), value);
    }
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return Settings_Raw_Value(f.readAll(), "K");
}

QVariant toolkit_reads(const QByteArray &file, const char *key)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("t.ini"));
    QFile f(name);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(file);
    f.close();
    QSettings s(name, QSettings::IniFormat);
    return s.value(QLatin1String(key));
}

// The same value written by the toolkit and by this program gives the same text, for colours of
// every byte that needs an escape or quotes (0, control characters, '"', ',', ';', '=', '\\', a hex
// digit after an escape, bytes from 0x7F on), fonts and geometries; and each reads back.
TEST(EinstellungsEintraege, WrittenAsTheToolkitWritesAndReadBack)
{
    for (int b : {0x00, 0x09, 0x20, 0x22, 0x2C, 0x30, 0x3B, 0x3D, 0x41, 0x5C, 0x66, 0x7F, 0x80, 0xFF}) {
        SCOPED_TRACE(b);
        const QColor c(b, 0x30, b ^ 0x5C, 255);
        EXPECT_EQ(Settings_Colour_Entry(c), toolkit_entry(c));
        QColor back;
        ASSERT_TRUE(Settings_Colour(Settings_Colour_Entry(c), &back));
        EXPECT_EQ(back, c);
    }
    QColor hsv;
    hsv.setHsv(200, 100, 50);
    EXPECT_EQ(Settings_Colour_Entry(hsv), toolkit_entry(hsv));
    QColor back;
    ASSERT_TRUE(Settings_Colour(Settings_Colour_Entry(hsv), &back));
    EXPECT_EQ(back.name(), hsv.name());

    for (const QFont &f : {QFont(QStringLiteral("DejaVu Sans"), 9), QFont(QStringLiteral("DejaVu Serif"), 13, QFont::Bold, true),
                           QFont(QStringLiteral("A,B;C=D \"E\" \\F"), 72)}) {
        SCOPED_TRACE(f.family().toStdString());
        EXPECT_EQ(Settings_Font_Entry(f), toolkit_entry(f));
        QFont r;
        ASSERT_TRUE(Settings_Font(Settings_Font_Entry(f), &r));
        EXPECT_EQ(r.family(), f.family());
        EXPECT_EQ(r.pointSize(), f.pointSize());
        EXPECT_EQ(r.bold(), f.bold());
        EXPECT_EQ(r.italic(), f.italic());
    }
    const QByteArray geometrie("\x01\xd9\xd0\xcb\0\x03\0\0\0\0\x01,;=\"\\ ab", 20);
    EXPECT_EQ(Settings_Geometry_Entry(geometrie), toolkit_entry(geometrie));
    QByteArray g;
    ASSERT_TRUE(Settings_Geometry(Settings_Geometry_Entry(geometrie), &g));
    EXPECT_EQ(g, geometrie);
}

// Damaged entries are refused before any value is made: a list or unknown type in place of the
// value, a stored value cut short or one byte long, an unknown colour model, a hue beyond 359.99
// degrees, a font whose family length does not fit its bytes, without a family, or of no size.
TEST(EinstellungsEintraege, DamagedEntriesAreRefused)
{
    const QByteArray kein[] = {
        "@Variant(\\0\\0\\0\\ty\\x7f\\xff\\xff\\xff)",
        "@Variant(\\0\\0\\0\\x43M\\xff\\xff\\xe1\\xe1\\xe1\\xe1\\xe1\\xe1\\0\\0)",
        "@Variant(\\0\\0\\0\\x43\\x1\\xff\\xff\\xf1)",
        "@Variant(\\0\\0\\0\\x43\\x1\\xff\\xff\\xf1\\xf1\\xf4\\xf4\\xdf\\xdf\\0\\0\\0)",
        "@Variant(\\0\\0\\0\\x43\\x2\\xff\\xff\\x8c\\xa0\\xff\\xff\\xff\\xff\\0\\0)",
        "@Variant(\\0\\0\\0\\x43\\x5\\xff\\xff\\xe1\\xe1\\xe1\\xe1\\xe1\\xe1\\0\\0)",
        "keine Farbe", "#12", "a,b", "@ByteArray(\\0\\0)", "",
    };
    for (const QByteArray &roh : kein) {
        SCOPED_TRACE(roh.constData());
        QColor c(1, 2, 3);
        EXPECT_FALSE(Settings_Colour(roh, &c));
        EXPECT_EQ(c, QColor(1, 2, 3));
        QFont f(QStringLiteral("X"), 7);
        EXPECT_FALSE(Settings_Font(roh, &f));
        EXPECT_EQ(f.family(), QStringLiteral("X"));
    }
    // A sound font entry ("DejaVu Sans", 9 pt, as the toolkit writes it) and its damages.
    const QByteArray font = Settings_Font_Entry(QFont(QStringLiteral("DejaVu Sans"), 9));
    QFont f;
    ASSERT_TRUE(Settings_Font(font, &f));
    QString text;
    ASSERT_TRUE(Settings_Unescape(font, &text));
    const QByteArray bytes = text.toLatin1().mid(9, text.size() - 10);  // inside "@Variant(...)"
    auto entry = [](const QByteArray &b) {
        QString t = QStringLiteral("@Variant(") + QString::fromLatin1(b.constData(), b.size()) + QLatin1Char(')');
        QByteArray r;
        for (const QChar c : t)
            r += "\\x" + QByteArray::number(c.unicode(), 16);
        return r;
    };
    ASSERT_TRUE(Settings_Font(entry(bytes), &f));
    QByteArray lang = bytes;
    lang[7] = static_cast<char>(lang[7] + 2);  // the family claims one character more than it has
    QByteArray riesig = bytes;
    riesig[4] = riesig[5] = riesig[6] = '\x7f';  // a family of 2 GB
    QByteArray null_text = bytes;
    null_text[4] = null_text[5] = null_text[6] = null_text[7] = '\xff';
    QByteArray groesse = bytes;
    for (int i = 0; i < 8; ++i)
        groesse[4 + 4 + 22 + i] = 0;  // 0 points, and no pixel size (-1)
    for (const QByteArray &b : {lang, riesig, null_text, groesse, bytes.left(bytes.size() - 1), bytes + '\0'}) {
        SCOPED_TRACE(entry(b).constData());
        EXPECT_FALSE(Settings_Font(entry(b), &f));
    }
    QByteArray g;
    EXPECT_FALSE(Settings_Geometry("@Variant(\\0\\0\\0\\ty\\x7f\\xff\\xff\\xff)", &g));
    EXPECT_FALSE(Settings_Geometry("@ByteArray(" + QByteArray(5000, 'a') + ")", &g));
}

// A save sets the known keys in place and keeps every other line: comments, unknown keys, other
// sections, CR LF line ends; a new key goes into the general section; the toolkit reads it all.
// A key of the program's own lines damaged in one byte, or its '=', made the entry vanish without
// a word (the default font, colour or window place came back silently): such a line is the entry,
// damaged, and named as lost. A key of another program, a comment and a sound file stay unnamed.
TEST(EinstellungsEintraege, AKeyDamagedInOneByteIsALostEntry)
{
    const QByteArray wert = "@Variant(\\0\\0\\0\\x43\\x1\\xff\\xff\\xe1\\xe1\\xe1\\xe1\\xe1\\xe1\\0\\0)";
    const struct {
        const char *was;
        QByteArray datei;
        bool verloren;
    } faelle[] = {
        {"sound", "[General]\nFarbe=" + wert + "\n", false},
        {"a letter of the key changed", "[General]\nFaxbe=" + wert + "\n", true},
        {"a blank in the key", "[General]\nFar e=" + wert + "\n", true},
        {"its first byte a blank", "[General]\n arbe=" + wert + "\n", true},
        {"its '=' changed", "[General]\nFarbe7" + wert + "\n", true},
        {"its '=' a line end", "[General]\nFarbe\n" + wert + "\n", true},
        {"a line end inside the key", "[General]\nFa\r\nbe=" + wert + "\r\n", true},
        {"a line end for its first byte", "[General]\n\narbe=" + wert + "\n", true},
        {"another program's key", "[General]\nFarbenwahl=" + wert + "\nHarfe=1\n", false},
        {"a comment", "[General]\n;Farbe=" + wert + "\n", false},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(Settings_Entry_Lost(f.datei, "Farbe"), f.verloren) << f.was;
}

// A window geometry is restored only in the layout of its version: a damaged escape that made one
// byte two shifted every field after it, and the toolkit restored the shifted rectangle.
TEST(EinstellungsEintraege, AGeometryHasTheLengthOfItsVersion)
{
    const auto geometrie = [](quint16 haupt, quint16 neben, int rest) {
        QByteArray g;
        QDataStream out(&g, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_0);
        out << quint32(0x1D9D0CB) << haupt << neben << QRect(10, 20, 300, 200) << QRect(12, 40, 296, 178);
        return g + QByteArray(rest, '\0');
    };
    const struct {
        quint16 haupt, neben;
        int rest;
        bool ganz;
    } faelle[] = {
        {1, 0, 6, true},  {1, 1, 10, true}, {2, 0, 10, true}, {3, 0, 26, true}, {3, 0, 10, false},
        {3, 0, 27, false}, {2, 0, 9, false}, {1, 0, 10, false}, {4, 0, 26, false},
    };
    for (const auto &f : faelle) {
        const QByteArray g = geometrie(f.haupt, f.neben, f.rest);
        EXPECT_EQ(Settings_Geometry_Whole(g), f.ganz) << f.haupt << "." << f.neben << ", " << g.size() << " bytes";
        QRect normal;
        EXPECT_EQ(Settings_Geometry_Sound(g, &normal), f.ganz) << f.haupt << "." << f.neben << ", " << g.size() << " bytes";
    }
}

TEST(EinstellungsEintraege, ASaveKeepsEveryLineItDoesNotSet)
{
    const struct {
        const char *was;
        QByteArray vorher, nachher;
    } faelle[] = {
        {"empty file", "", "[General]\nA=1\nB=2\n"},
        {"keys in place", "; Notiz\n[General]\nB=alt\nX=9\n\n[Andere]\nA=7\n",
         "; Notiz\n[General]\nB=2\nX=9\nA=1\n\n[Andere]\nA=7\n"},
        {"only another section", "[Andere]\nA=7\n", "[General]\nA=1\nB=2\n\n[Andere]\nA=7\n"},
        {"keys before any section, no last line end", "B=alt\r\nA=alt", "B=2\r\nA=1"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.was);
        const QByteArray neu = Settings_With_Entries(f.vorher, {{"A", "1"}, {"B", "2"}});
        EXPECT_EQ(neu, f.nachher);
        EXPECT_EQ(toolkit_reads(neu, "A").toInt(), 1);
        EXPECT_EQ(toolkit_reads(neu, "B").toInt(), 2);
        EXPECT_EQ(Settings_Raw_Value(neu, "A"), QByteArray("1"));
    }
}

}  // namespace
