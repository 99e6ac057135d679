// The exchange file read whole: every field of every record a whole number, finite and in its
// range, or the answer is unreadable; the look-ups refuse a damaged field of a section text alike;
// a single damaged byte anywhere never turns into another value of another line (byte-mutation
// scan); a wall's nodes found by their numbers wherever they stand.

#include "sections/ximport_exchange.h"
#include "sections/ximport_lookup.h"
#include "sections/ximport_output.h"
#include "support/basefile.h"

#include "tests/byte_mutation_scan.h"
#include "tests/temp_dir_template.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace ximport_whole_test {

namespace {

void write_all(const std::string &path, const std::string &bytes)
{
    std::ofstream f(path, std::ios::binary);
    f << bytes;
}

const std::string NAME = "\xAE" "Winkel 100x200          " "\xAF";

// A thin-walled answer as the sibling program writes it (CR LF): an angle of two walls about the
// centroid (3, -5), its values record.
std::string thin_answer()
{
    return "\r\nOBJECT\r\n1 4 5\r\n" + NAME + "\r\n"
           "\r\nNODES 3\r\n1 0 0\r\n2 10 0\r\n3 10 -20\r\n"
           "\r\nLINES 2\r\n1 1 2 1.2\r\n2 2 3 0.8\r\n"
           "\r\nVALUES\r\n.A__ 28\r\n.I11 1250.5\r\n.I22 96\r\n.W1- -12.5\r\n.EY_ 3\r\n.EZ_ -5\r\n";
}

// A thick-walled answer: a rectangle with a square hole, its picture and its values.
std::string thick_answer()
{
    return "\r\nOBJECT\r\n2 0 1\r\n" + NAME + "\r\n"
           "\r\nPOLYS 1\r\n4\r\n1 0 0 0\r\n2 20 0 0\r\n3 20 10 0\r\n4 0 10 0\r\n"
           "4\r\n1 5 2 0\r\n2 9 2 0\r\n3 9 6 0\r\n4 5 6 0\r\n"
           "\r\nPICTURE 0\r\n3\r\n0 0\r\n1 0\r\n1 1\r\n"
           "\r\nVALUES\r\n.A__ 184\r\n.IT_ 0.375\r\n.I22 89.0125\r\n.EY_ 10\r\n.EZ_ 5\r\n";
}

class Whole : public ::testing::Test {
protected:
    std::string root, xfile;
    void SetUp() override
    {
        std::string pattern = Temp_Dir_Template("deck61_whole_");
        root = ::mkdtemp(&pattern[0]);
        Set_Base_Path((root + "/p").c_str());
        Section_Exchange_Reset();
        xfile = Exchange_File_Path();
        Load_Section_Walls(nullptr);
        Load_Section_Polygons(nullptr);
    }
    void TearDown() override
    {
        Load_Section_Walls(nullptr);
        Load_Section_Polygons(nullptr);
        while (Imported_Section_At(1))
            Free_Imported_Section(Imported_Section_At(1));
        Section_Exchange_Reset();
        Set_Base_Path(nullptr);
        std::system(("rm -rf '" + root + "'").c_str());
    }
    // The answer read back: its type mask (0 unreadable).
    int read_type(const std::string &file)
    {
        write_all(xfile, file);
        Imported_Section *s = New_Imported_Section();
        Read_Exchange_Answer(s);
        const int type = s->type_mask;
        Free_Imported_Section(s);
        return type;
    }
};

std::string replaced(std::string text, const std::string &from, const std::string &to)
{
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// A section object over a text, for the look-ups alone (as the section store hands them texts).
struct Text_Section {
    Imported_Section s = {};
    std::string text;
    explicit Text_Section(const std::string &t, int type = 1) : text(t)
    {
        s.type_mask = type;
        s.text = &text[0];
        s.text_length = static_cast<int>(text.size()) + 1;
        std::strcpy(s.name, "QS                      ");
    }
};

std::string lf(std::string text)
{
    for (size_t p; (p = text.find("\r\n")) != std::string::npos;)
        text.erase(p, 1);
    return text;
}

}  // namespace

// Each field whole, finite and in its range, or the whole answer is unreadable.
TEST_F(Whole, ADamagedFieldMakesTheAnswerUnreadable)
{
    const std::string thin = thin_answer(), thick = thick_answer();
    ASSERT_EQ(read_type(thin), 1);
    ASSERT_EQ(read_type(thick), 2);
    struct Case {
        const char *what;
        std::string file;
    } cases[] = {
        {"area nan", replaced(thin, ".A__ 28", ".A__ nan")},
        {"area negative", replaced(thin, ".A__ 28", ".A__ -28")},
        {"area 0", replaced(thin, ".A__ 28", ".A__ 0")},
        {"second moment beyond double", replaced(thin, ".I22 96", ".I22 1e400")},
        {"second moment negative", replaced(thin, ".I11 1250.5", ".I11 -5")},
        {"section modulus inf", replaced(thin, ".W1- -12.5", ".W1+ inf")},
        {"centroid with letters", replaced(thin, ".EY_ 3", ".EY_ 3abc")},
        {"centroid hexadecimal", replaced(thin, ".EY_ 3", ".EY_ 0x3")},
        {"value with a decimal comma", replaced(thin, ".I22 96", ".I22 96,5")},
        {"value key without value", replaced(thin, ".I22 96", ".I22")},
        {"value key twice", replaced(thin, ".I22 96", ".I11 96")},
        {"value key in lower case", replaced(thin, ".I22 96", ".i22 96")},
        {"wall thickness nan", replaced(thin, "1 1 2 1.2", "1 1 2 nan")},
        {"wall thickness negative", replaced(thin, "1 1 2 1.2", "1 1 2 -1.2")},
        {"wall thickness with letters", replaced(thin, "1 1 2 1.2", "1 1 2 1.2abc")},
        {"wall thickness 0", replaced(thin, "1 1 2 1.2", "1 1 2 0")},
        {"wall with a fifth field", replaced(thin, "1 1 2 1.2", "1 1 2 1.2 7")},
        {"wall naming a missing node", replaced(thin, "2 2 3 0.8", "2 2 4 0.8")},
        {"node coordinate nan", replaced(thin, "1 0 0", "1 0 nan")},
        {"node id with a point", replaced(thin, "3 10 -20", "3.5 10 -20")},
        {"node number twice", replaced(thin, "3 10 -20", "2 10 -20")},
        {"node line cut", replaced(thin, "3 10 -20", "3 10")},
        {"count beyond the lines", replaced(thin, "NODES 3", "NODES 4")},
        {"keyword run on", replaced(thin, "NODES 3", "NODESX 3")},
        {"count with letters", replaced(thin, "LINES 2", "LINES 2x")},
        {"text before the object", "x" + thin},
        {"text after the last record", thin + "Rest\r\n"},
        {"a zero byte in the values", replaced(thin, ".I22 96", std::string(".I22 9\0" "6", 7))},
        {"unknown record", thin + "\r\nEXTRA 1\r\n1\r\n"},
        {"record twice", thin + "\r\nNODES 1\r\n7 0 0\r\n"},
        {"object type 3", replaced(thin, "1 4 5", "3 4 5")},
        {"polygon point nan", replaced(thick, "2 20 0 0", "2 20 nan 0")},
        {"polygon arc with letters", replaced(thick, "2 20 0 0", "2 20 0 0a")},
        {"polygon count negative", replaced(thick, "4\r\n1 5 2 0", "-4\r\n1 5 2 0")},
        {"polygons beyond 100", replaced(thick, "POLYS 1", "POLYS 100")},
        {"picture point inf", replaced(thick, "1 1\r\n", "1 inf\r\n")},
        {"picture cut", replaced(thick, "\r\n1 1\r\n", "\r\n")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(read_type(c.file), 0);
    }
}

// A value of the values record is the writer's own text: digits with at most one point between
// digits, a sign only as a minus, no exponent; each in the range its key names (area, second
// moments, moduli each on their side, centroid, angle); a key the writer never writes is a damaged
// line, not a value that is missing. The answer is unreadable, and the look-up of the section
// text (as the section store hands it on) answers no value.
TEST_F(Whole, ValuesAreTheWritersOwnTextInTheirRange)
{
    const std::string thin = thin_answer(), thick = thick_answer();
    struct Case {
        const char *what;
        const std::string *sound;
        const char *from, *to, *key;
    } cases[] = {
        {"torsion constant with an exponent", &thick, ".IT_ 0.375", ".IT_ 0e375", ".IT_"},
        {"area with an exponent", &thick, ".A__ 184", ".A__ 18e42", ".A__"},
        {"area with a point before its exponent", &thick, ".A__ 184", ".A__ 18.e2", ".A__"},
        {"second moment with an exponent", &thick, ".I22 89.0125", ".I22 89e0125", ".I22"},
        {"exponent in capitals", &thick, ".A__ 184", ".A__ 1E84", ".A__"},
        {"point without a digit before it", &thick, ".IT_ 0.375", ".IT_  .375", ".IT_"},
        {"point without a digit after it", &thick, ".A__ 184", ".A__ 184.", ".A__"},
        {"plus sign", &thick, ".A__ 184", ".A__ +184", ".A__"},
        {"area above 100 m2", &thick, ".A__ 184", ".A__ 1000001", ".A__"},
        {"second moment above 1e12 cm4", &thick, ".I22 89.0125", ".I22 1000000000001", ".I22"},
        {"torsion constant above 1e12 cm4", &thick, ".IT_ 0.375", ".IT_ 1000000000001", ".IT_"},
        {"centroid beyond 100 m", &thick, ".EY_ 10", ".EY_ 10001", ".EY_"},
        {"centroid beyond -100 m", &thick, ".EZ_ 5", ".EZ_ -10001", ".EZ_"},
        {"modulus of the negative side positive", &thin, ".W1- -12.5", ".W1- 12.5", ".W1-"},
        {"modulus of the positive side negative", &thin, ".W1- -12.5", ".W1+ -12.5", ".W1+"},
        {"modulus above 1e10 cm3", &thin, ".W1- -12.5", ".W2- -10000000001", ".W2-"},
        {"angle beyond a half turn", &thin, ".W1- -12.5", ".ALF 181", ".ALF"},
        {"key the writer never writes", &thick, ".A__ 184", ".7__ 184", ".A__"},
        {"key the writer never writes", &thin, ".I22 96", ".I2_ 96", ".I22"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.what) + ": " + c.to);
        const std::string damaged = replaced(*c.sound, c.from, c.to);
        EXPECT_EQ(read_type(damaged), 0);
        Text_Section t(lf(damaged), c.sound == &thin ? 1 : 2);
        double v = 12345;
        EXPECT_EQ(Get_Section_Value(&t.s, c.key, &v), 0);
        EXPECT_EQ(v, 12345);
    }
    // the forms the writer writes, at the edges of their ranges
    const struct {
        const char *from, *to, *key;
        double value;
    } sound_cases[] = {
        {".IT_ 0.375", ".IT_ 0", ".IT_", 0},
        {".A__ 184", ".A__ 1000000", ".A__", 1e6},
        {".I22 89.0125", ".I22 1000000000000", ".I22", 1e12},
        {".EY_ 10", ".EY_ -10000", ".EY_", -1e4},
        {".EY_ 10", ".EY_ -0.5", ".EY_", -0.5},
        {".A__ 184", ".A__ 0.000001", ".A__", 1e-6},
    };
    for (const auto &c : sound_cases) {
        SCOPED_TRACE(c.to);
        const std::string text = replaced(thick, c.from, c.to);
        EXPECT_EQ(read_type(text), 2);
        Text_Section t(lf(text), 2);
        double v = 12345;
        EXPECT_EQ(Get_Section_Value(&t.s, c.key, &v), 1);
        EXPECT_EQ(v, c.value);
    }
}

// The look-ups take only a whole field too: a damaged value answers as missing, a damaged node,
// thickness or centroid loads no walls (texts of the section store reach them without the
// exchange file's reader).
TEST_F(Whole, LookUpsRefuseDamagedFields)
{
    const std::string thin = lf(thin_answer());
    {
        Text_Section t(thin);
        double v = 0;
        ASSERT_EQ(Get_Section_Value(&t.s, ".A__", &v), 1);
        EXPECT_EQ(v, 28);
        ASSERT_EQ(Load_Section_Walls(&t.s), 2);
    }
    const struct {
        const char *from, *to, *key;
    } values[] = {
        {".A__ 28", ".A__ nan", ".A__"},      {".A__ 28", ".A__ -28", ".A__"},    {".I22 96", ".I22 1e400", ".I22"},
        {".W1- -12.5", ".W1- inf", ".W1-"},   {".I11 1250.5", ".I11 -5", ".I11"}, {".EY_ 3", ".EY_ 3abc", ".EY_"},
        {".EY_ 3", ".EY_3", ".EY_"},
    };
    for (const auto &c : values) {
        SCOPED_TRACE(c.to);
        Text_Section t(replaced(thin, c.from, c.to));
        double v = 12345;
        EXPECT_EQ(Get_Section_Value(&t.s, c.key, &v), 0);
        EXPECT_EQ(v, 12345);
    }
    const struct {
        const char *from, *to;
    } walls[] = {
        {"1 1 2 1.2", "1 1 2 nan"}, {"1 1 2 1.2", "1 1 2 -1.2"}, {"1 1 2 1.2", "1 1 2 1.2abc"},
        {"1 1 2 1.2", "1 1 2 0"},   {"1 0 0", "1 0 nan"},        {".EY_ 3", ".EY_ 3abc"},
        {".EZ_ -5", ".EZ_ -inf"},   {"NODES 3", "NODES 3.0"},    {"1 0 0", "1 0 0 junk"},
    };
    for (const auto &c : walls) {
        SCOPED_TRACE(c.to);
        Load_Section_Walls(nullptr);
        Text_Section t(replaced(thin, c.from, c.to));
        EXPECT_EQ(Load_Section_Walls(&t.s), 0);
        EXPECT_EQ(Wall_Corner_Count(&t.s, 0), 0);
    }
    Load_Section_Polygons(nullptr);
    Text_Section poly(replaced(lf(thick_answer()), "2 20 0 0", "2 20 nan 0"), 2);
    EXPECT_EQ(Load_Section_Polygons(&poly.s), 0);
}

// The printed table never shows a negative or damaged area (the row says "-", as for a value that
// is no number), and the thin-walled output never draws its axes at a centroid read from the
// leading digits of "3abc".
TEST_F(Whole, ThePrinterTakesNoDamagedValue)
{
    const std::string thick = lf(thick_answer());
    const auto printed = [](const Imported_Section *s, bool thin) {
        char *buf = nullptr;
        size_t size = 0;
        FILE *out = open_memstream(&buf, &size);
        if (thin)
            Write_Thin_Walled_Section_OLI_Alt(out, s);
        else
            Write_Thick_Walled_Section_OLI(out, s);
        std::fclose(out);
        std::string text(buf, size);
        std::free(buf);
        return text;
    };
    for (const char *area : {".A__ -184", ".A__ 184abc", ".A__ nan"}) {
        SCOPED_TRACE(area);
        Text_Section t(replaced(thick, ".A__ 184", area), 2);
        const std::string text = printed(&t.s, false);
        EXPECT_NE(text.find("A   =            - cm"), std::string::npos) << text;
        EXPECT_EQ(text.find("184"), std::string::npos) << text;
    }
    Text_Section sound(thick, 2);
    EXPECT_NE(printed(&sound.s, false).find("A   =       184.00 cm"), std::string::npos);

    // The centroid (3, -5) gives the axis marker at (30, -50) mm; "3abc" gives none.
    Text_Section thin(lf(thin_answer()));
    EXPECT_NE(printed(&thin.s, true).find(" 34 30.000000 -50.000000 Global_Node_Mask"), std::string::npos);
    Text_Section damaged(replaced(lf(thin_answer()), ".EY_ 3", ".EY_ 3abc"));
    EXPECT_EQ(printed(&damaged.s, true).find(" 34 30.000000 -50.000000 Global_Node_Mask"), std::string::npos);
}

// A wall's nodes are found by their numbers wherever they stand in the nodes record, numbers far
// apart and in any order; of two nodes of one number the last is taken.
TEST_F(Whole, WallNodesAreFoundByNumber)
{
    // numbers far apart, and numbers close together as a file numbers its nodes: the same section
    const std::string far = "\nOBJECT\n1 0 1\n" + NAME + "\nNODES 4\n2000000000 10 0\n-7 0 0\n5 10 20\n-7 0 40\n"
                            "LINES 2\n1 -7 2000000000 2\n2 2000000000 5 4\n";
    const std::string close = "\nOBJECT\n1 0 1\n" + NAME + "\nNODES 4\n3 10 0\n1 0 0\n2 10 20\n1 0 40\n"
                              "LINES 2\n1 1 3 2\n2 3 2 4\n";
    for (const std::string &text : {far, close}) {
        SCOPED_TRACE(text);
        Load_Section_Walls(nullptr);
        Text_Section t(text);
        ASSERT_EQ(Load_Section_Walls(&t.s), 2);
        const struct {
            int wall, corner;
            double y, z;
        } corners[] = {
            // wall 1 from (0, 40) to (10, 0), 2 thick: e = (1, -4)/sqrt(17), h (ez, -ey) = (-4, -1)/sqrt(17)
            {0, 0, -4 / std::sqrt(17.0), 40 - 1 / std::sqrt(17.0)},
            {0, 1, 10 - 4 / std::sqrt(17.0), -1 / std::sqrt(17.0)},
            // wall 2 from (10, 0) to (10, 20), 4 thick: corner 2 = B - 2 (1, 0)
            {1, 2, 8, 20},
            {1, 3, 8, 0},
        };
        for (const auto &c : corners) {
            Section_Vector p{};
            ASSERT_EQ(Wall_Corner(&t.s, c.wall, c.corner, 0, nullptr, &p, nullptr), 1);
            EXPECT_NEAR(p.y, c.y, 1e-12) << c.wall << " " << c.corner;
            EXPECT_NEAR(p.z, c.z, 1e-12) << c.wall << " " << c.corner;
        }
    }
}

namespace {

// What the program takes from an answer: type and name, every value of the values record, every
// wall's two ends and thickness (the ends as the file places them: centroid added back), every
// polygon point.
struct Taken {
    std::string label;
    double value;
};

std::map<std::string, double> taken_values(Imported_Section *s)
{
    std::map<std::string, double> out;
    out["type"] = s->type_mask;
    out["name"] = std::string(s->name) == "Winkel 100x200          " ? 1 : 0;
    static const char *const keys[] = {".A__", ".ALF", ".I11", ".I22", ".IT_", ".W1+", ".W1-", ".W2+", ".W2-",
                                       ".EY_", ".EZ_"};
    for (const char *k : keys) {
        double v = 0;
        if (Get_Section_Value(s, k, &v))
            out[k] = v;
    }
    double ey = 0, ez = 0;
    Get_Section_Value(s, ".EY_", &ey);
    Get_Section_Value(s, ".EZ_", &ez);
    Load_Section_Walls(nullptr);
    const int walls = Load_Section_Walls(s);
    out["walls"] = walls;
    for (int w = 0; w < walls; ++w) {
        Section_Vector c[4];
        bool corners = true;
        for (int k = 0; k < 4; ++k)
            corners = Wall_Corner(s, w, k, 0, nullptr, &c[k], nullptr) == 1 && corners;
        if (!corners)
            continue;
        const std::string p = "wall " + std::to_string(w);
        out[p + " A y"] = (c[0].y + c[3].y) / 2 + ey;
        out[p + " A z"] = (c[0].z + c[3].z) / 2 + ez;
        out[p + " B y"] = (c[1].y + c[2].y) / 2 + ey;
        out[p + " B z"] = (c[1].z + c[2].z) / 2 + ez;
        out[p + " t"] = std::hypot(c[0].y - c[3].y, c[0].z - c[3].z);
    }
    Load_Section_Polygons(nullptr);
    const int polygons = Load_Section_Polygons(s);
    out["polygons"] = polygons;
    for (int k = 0; k < polygons; ++k) {
        const int m = Polygon_Point_Count(s, k);
        out["polygon " + std::to_string(k)] = m;
        for (int i = 0; i < m; ++i) {
            Section_Vector p{};
            Polygon_Corner(s, k, i, 0, nullptr, &p, nullptr);
            out["polygon " + std::to_string(k) + " point " + std::to_string(i) + " y"] = p.y + ey;
            out["polygon " + std::to_string(k) + " point " + std::to_string(i) + " z"] = p.z + ez;
        }
    }
    Load_Section_Walls(nullptr);
    Load_Section_Polygons(nullptr);
    return out;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// What the reader takes by design: the name is free text of 24 characters, so a printable byte
// of it turned into another printable byte is another name (shown as it reads). And what no text
// format sees, as it sees no digit turned into another digit: a number turned into another of
// the same form, where a minus sign or a point becomes a digit ("-20" as "720", "1.2" as "172")
// or a digit between two digits becomes a point ("184" as "1.4").
bool taken_by_design(const std::string &sound, const byte_mutation::Mutant &m)
{
    const size_t open = sound.find('\xAE'), close = sound.find('\xAF');
    const bool printable = static_cast<unsigned char>(m.ersatz) >= 0x20;
    if (m.offset > open && m.offset < close && printable)
        return true;
    const char was = sound[m.offset];
    if ((was == '-' || was == '.') && is_digit(m.ersatz))
        return true;
    const std::string number = [&] {
        size_t a = m.offset, b = m.offset;
        while (a > 0 && (is_digit(sound[a - 1]) || sound[a - 1] == '.'))
            --a;
        while (b < sound.size() && (is_digit(sound[b]) || sound[b] == '.'))
            ++b;
        return sound.substr(a, b - a);
    }();
    return m.ersatz == '.' && number.find('.') == std::string::npos && m.offset > 0 &&
           is_digit(sound[m.offset - 1]) && m.offset + 1 < sound.size() && is_digit(sound[m.offset + 1]);
}

}  // namespace

// Every byte of a sound answer replaced in turn by 'x', NUL, ',', LF, CR, 'e', '.', a blank and a
// digit where none was: the answer is unreadable, or read with every value equal to the sound
// answer's, the values of the damaged byte's own line included.
TEST_F(Whole, EverySingleDamagedByteIsRefusedOrLeavesEveryValue)
{
    struct Fixture {
        const char *what;
        std::string sound;
        std::vector<Taken> taken;
    };
    std::vector<Fixture> fixtures;
    fixtures.push_back({"thin-walled",
                        thin_answer(),
                        {{"type", 1},
                         {"name", 1},
                         {".A__", 28},
                         {".I11", 1250.5},
                         {".I22", 96},
                         {".W1-", -12.5},
                         {".EY_", 3},
                         {".EZ_", -5},
                         {"walls", 2},
                         {"wall 0 A y", 0},
                         {"wall 0 A z", 0},
                         {"wall 0 B y", 10},
                         {"wall 0 B z", 0},
                         {"wall 0 t", 1.2},
                         {"wall 1 A y", 10},
                         {"wall 1 A z", 0},
                         {"wall 1 B y", 10},
                         {"wall 1 B z", -20},
                         {"wall 1 t", 0.8},
                         {"polygons", 0}}});
    {
        Fixture f{"thick-walled",
                  thick_answer(),
                  {{"type", 2},
                   {"name", 1},
                   {".A__", 184},
                   {".IT_", 0.375},
                   {".I22", 89.0125},
                   {".EY_", 10},
                   {".EZ_", 5},
                   {"walls", 0},
                   {"polygons", 2},
                   {"polygon 0", 4},
                   {"polygon 1", 4}}};
        const double points[2][4][2] = {{{0, 0}, {20, 0}, {20, 10}, {0, 10}}, {{5, 2}, {9, 2}, {9, 6}, {5, 6}}};
        for (int k = 0; k < 2; ++k)
            for (int i = 0; i < 4; ++i) {
                const std::string p = "polygon " + std::to_string(k) + " point " + std::to_string(i);
                f.taken.push_back({p + " y", points[k][i][0]});
                f.taken.push_back({p + " z", points[k][i][1]});
            }
        fixtures.push_back(f);
    }
    for (const Fixture &f : fixtures) {
        SCOPED_TRACE(f.what);
        // the sound answer gives exactly the values listed
        write_all(xfile, f.sound);
        Imported_Section *s = New_Imported_Section();
        Read_Exchange_Answer(s);
        const std::map<std::string, double> sound = taken_values(s);
        Free_Imported_Section(s);
        ASSERT_EQ(sound.size(), f.taken.size());
        for (const Taken &t : f.taken) {
            ASSERT_EQ(sound.count(t.label), 1u) << t.label;
            EXPECT_NEAR(sound.at(t.label), t.value, 1e-12) << t.label;
        }
        std::vector<std::string> misread;
        size_t mutants = 0, misread_mutants = 0;
        byte_mutation::fuer_jede_starke_mutation(f.sound, [&](const byte_mutation::Mutant &m) {
            if (taken_by_design(f.sound, m))
                return;
            ++mutants;
            write_all(xfile, m.text);
            Imported_Section *ms = New_Imported_Section();
            Read_Exchange_Answer(ms);
            if (ms->type_mask != 0) {
                const size_t before = misread.size();
                const std::map<std::string, double> got = taken_values(ms);
                for (const Taken &t : f.taken) {
                    const auto it = got.find(t.label);
                    const bool same =
                        it != got.end() && std::fabs(it->second - t.value) <= 1e-9 * std::max(1.0, std::fabs(t.value));
                    if (!same)
                        misread.push_back(m.beschreibung() + ": " + t.label + " " +
                                          (it == got.end() ? std::string("missing") : std::to_string(it->second)));
                }
                for (const auto &g : got)
                    if (!sound.count(g.first))
                        misread.push_back(m.beschreibung() + ": " + g.first + " more than the sound answer has");
                if (misread.size() > before)
                    ++misread_mutants;
            }
            Free_Imported_Section(ms);
        });
        EXPECT_TRUE(misread.empty()) << byte_mutation::zusammenfassung(misread, misread_mutants, mutants);
    }
}

}  // namespace ximport_whole_test
