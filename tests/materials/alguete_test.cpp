#include "materials/alguete.h"
#include "platform/ps_list.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

class AluGueteTest : public ::testing::Test {
protected:
    // User rows are global to the module, so a row left by an earlier test would change
    // Alu_Guete_Count and the lookups of unknown ids here.
    void SetUp() override { Alu_Guete_Reset(); }
    void TearDown() override { Alu_Guete_Reset(); }
};

// The 97 designations in index order; 0xF3 is "less or equal".
const char *const DESIGNATIONS[ALU_GUETE_ANZAHL] = {
    "3004 H14", "3004 H24/H34", "3004 H16", "3004 H26/H36", "3005 H14", "3005 H24", "3005 H16",
    "3005 H26", "3103 H14", "3103 H24", "3103 H16", "3103 H26", "5005 O/H111", "5005 H12",
    "5005 H22/H32", "5005 H14", "5005 H24/H34", "5052 H12", "5052 H22/H32", "5052 H14",
    "5052 H24/H34", "5049 O/H111", "5049 H14", "5049 H24/H34", "5454 O/H111", "5454 H14",
    "5454 H24/H34", "5754 O/H111", "5754 H14", "5754 H24/H34", "5083 O/H111 \xF3 50",
    "5083 O/H111 > 50", "5083 H12", "5083 H22/H32", "5083 H14", "5083 H24/H34", "6061 T4/T451",
    "6061 T6/T651", "6061 T651", "6082 T4/T451", "6082 T61/T6151", "6082 T6151", "6082 T6/T651",
    "6082 T6/T651", "6082 T651", "7020 T6", "7020 T651", "8011A H14", "8011A H24", "8011A H16",
    "8011A H26", "5083 O/H111/F/H112", "5083 H12/22/32", "5083 H14/24/34", "5454 O/H111/F/H112",
    "5754 O/H111/F/H112", "5754 H14/24/H34", "6060 T5 \xF3 5", "6060 T5 > 5", "6060 T6 \xF3 15",
    "6060 T6 \xF3 20", "6060 T64", "6060 T66 \xF3 3", "6060 T66 > 3", "6061 T4 < 25",
    "6061 T4 \xF3 20", "6061 T6 < 25", "6061 T6 \xF3 20", "6063 T5 \xF3 3", "6063 T5 > 3",
    "6063 T6 \xF3 25", "6063 T6 \xF3 20", "6063 T66 \xF3 10", "6063 T66 > 10", "6063 T66 \xF3 20",
    "6005A T6 \xF3 5", "6005A T6 \xF3 10", "6005A T6 > 10", "6005A T6 \xF3 5", "6005A T6 > 5",
    "6106 T6", "6082 T4", "6082 T5", "6082 T6 \xF3 5 (EP,ET)", "6082 T6 > 5", "6082 T6 \xF3 20",
    "6082 T6 > 20", "6082 T6 \xF3 5 (DT)", "6082 T6 > 5 (DT)", "7020 T6 \xF3 15", "7020 T6 \xF3 40",
    "7020 T6 \xF3 20", "5754 H112 (L)", "5083 H112 (L)", "5083 H112 (T)", "6082 T6 (L)",
    "6082 T6 (T)",
};

TEST_F(AluGueteTest, DesignationsInIndexOrderAndCommonConstants)
{
    for (int i = 0; i < ALU_GUETE_ANZAHL; ++i) {
        SCOPED_TRACE(i);
        const Aluguete_Werte *w = Alu_Guete_Record(i);
        // The id stored in a row has to equal its index, because callers hold only the id and use
        // it to look the row up.
        EXPECT_EQ(w->id, i);
        EXPECT_STREQ(Alu_Guete_Name(i), DESIGNATIONS[i]);
        EXPECT_EQ(std::strncmp(w->name, w->legierung, 4), 0);  // designation starts with the alloy
        EXPECT_DOUBLE_EQ(w->E, 70000.0);
        EXPECT_DOUBLE_EQ(w->G, 27000.0);
        EXPECT_DOUBLE_EQ(w->nu, 0.3);
        EXPECT_DOUBLE_EQ(w->alpha_T, 2.3e-5);
    }
}

// Rows given with all values (EN 1999-1-1 Tables 3.2a, 3.2b and 3.3).
struct Telling {
    // The rows of TELLING are filled by position, so the order of these fields must match the
    // order of the values there.
    int index;
    const char *legierung, *zustand;
    double t_von, t_bis, f_o, f_u, A, f_o_haz, f_u_haz, rho_o, rho_u;
    const char *klasse;
    double n_p;
};

// Neighbouring thickness ranges must not share a limit: row 30 ends at 50 and row 31 starts at
// 50.001, row 42 ends at 6 and row 43 starts at 6.001. A hex escape in a text runs on as long as
// hex digits follow, so the blank after \xF3 is needed before a number such as 50.
const Telling TELLING[] = {
    {0, "3004", "H14", 0, 6, 180, 220, 1, 75, 155, 0.42, 0.7, "B", 23},
    {12, "5005", "O/H111", 0, 50, 35, 100, 15, 35, 100, 1, 1, "B", 5},
    {13, "5005/5005A", "H12", 0, 12.5, 95, 125, 2, 44, 100, 0.46, 0.8, "B", 18},
    {30, "5083", "O/H111, t \xF3 50 mm", 0, 50, 125, 275, 11, 125, 275, 1, 1, "B", 6},
    {31, "5083", "O/H111, t > 50 mm", 50.001, 80, 115, 270, 14, 115, 270, 1, 1, "B", 6},
    {42, "6082", "T6/T651", 0, 6, 260, 310, 6, 125, 185, 0.48, 0.6, "A", 25},
    {43, "6082", "T6/T651", 6.001, 12.5, 255, 300, 9, 125, 185, 0.49, 0.62, "A", 27},
    {45, "7020", "T6", 0, 12.5, 280, 350, 7, 205, 280, 0.73, 0.8, "A", 19},
    {66, "6061", "T6, t < 25 mm", 0, 25, 240, 260, 8, 115, 175, 0.48, 0.67, "A", 55},
    {86, "6082", "T6, t > 20 mm", 20.001, 150, 260, 310, 8, 125, 185, 0.48, 0.6, "A", 25},
    {92, "5754", "H112, l\x84ngs", 0, 150, 80, 180, 15, 80, 180, 0, 0, "B", 0},
    {96, "6082", "T6, transversal", 0, 100, 250, 290, 5, 125, 185, 0, 0, "A", 0},
};

TEST_F(AluGueteTest, TellingRowsAgreeWithEn1999)
{
    for (const Telling &t : TELLING) {
        SCOPED_TRACE(t.index);
        const Aluguete_Werte *w = Alu_Guete_Record(t.index);
        EXPECT_STREQ(w->legierung, t.legierung);
        EXPECT_STREQ(w->zustand, t.zustand);
        EXPECT_DOUBLE_EQ(w->t_von, t.t_von);
        EXPECT_DOUBLE_EQ(w->t_bis, t.t_bis);
        EXPECT_DOUBLE_EQ(w->f_o, t.f_o);
        EXPECT_DOUBLE_EQ(w->f_u, t.f_u);
        EXPECT_DOUBLE_EQ(w->A, t.A);
        EXPECT_DOUBLE_EQ(w->f_o_haz, t.f_o_haz);
        EXPECT_DOUBLE_EQ(w->f_u_haz, t.f_u_haz);
        EXPECT_DOUBLE_EQ(w->rho_o_haz, t.rho_o);
        EXPECT_DOUBLE_EQ(w->rho_u_haz, t.rho_u);
        EXPECT_STREQ(w->knickklasse, t.klasse);
        EXPECT_DOUBLE_EQ(w->n_p, t.n_p);
    }
}

// EN 1999-1-1 defines the HAZ factors as rho_o,haz = f_o,haz / f_o and rho_u,haz = f_u,haz / f_u
// (tabled to two decimals): a check of every transcribed row against its own strengths.
TEST_F(AluGueteTest, EveryRowIsConsistentWithTheDefinitionsOfEn1999)
{
    for (int i = 0; i < ALU_GUETE_ANZAHL; ++i) {
        SCOPED_TRACE(DESIGNATIONS[i]);
        const Aluguete_Werte *w = Alu_Guete_Record(i);
        EXPECT_LT(w->t_von, w->t_bis);
        EXPECT_LE(w->f_o, w->f_u);
        // Equality is allowed because some rows lose nothing in the heat-affected zone: row 12 has
        // 35 for both f_o and f_o_haz, and 100 for both f_u and f_u_haz.
        EXPECT_LE(w->f_o_haz, w->f_o);
        EXPECT_LE(w->f_u_haz, w->f_u);
        // The limits are tight enough to show a slipped digit. Row 12 sits on the lower ones with
        // f_o 35 and f_u 100, row 45 on the upper one with f_u 350.
        EXPECT_GE(w->f_o, 35);
        EXPECT_LE(w->f_o, 290);
        EXPECT_GE(w->f_u, 100);
        EXPECT_LE(w->f_u, 350);
        EXPECT_GE(w->A, 1);
        EXPECT_LE(w->A, 16);
        EXPECT_TRUE(!std::strcmp(w->knickklasse, "A") || !std::strcmp(w->knickklasse, "B"));
        // From index 92 on a factor of 0 means "not given", so these rows must leave before the
        // quotient check: row 92 has 80 / 80 = 1 against a stored 0 and would fail it.
        if (i >= 92) {  // forgings: no reduction factors, no exponent
            EXPECT_EQ(w->rho_o_haz, 0.0);
            EXPECT_EQ(w->n_p, 0.0);
            continue;
        }
        // Rounding to two decimals moves a factor by up to 0.005, and 0.006 leaves a little room
        // above that. Row 0: 75 / 180 = 0.4167 against 0.42, and 155 / 220 = 0.7045 against 0.70.
        EXPECT_NEAR(w->rho_o_haz, w->f_o_haz / w->f_o, 0.006);
        EXPECT_NEAR(w->rho_u_haz, w->f_u_haz / w->f_u, 0.006);
        EXPECT_GT(w->n_p, 0);
        EXPECT_LE(w->n_p, 55);
    }
}

TEST_F(AluGueteTest, UnknownIdsGiveTheDefaultRow)
{
    // Two rows share this designation and differ by thickness range, so a name does not identify a
    // row; only the id does.
    EXPECT_STREQ(Alu_Guete_Name(42), "6082 T6/T651");
    EXPECT_STREQ(Alu_Guete_Name(43), "6082 T6/T651");
    EXPECT_DOUBLE_EQ(Alu_Guete_t_von(43), 6.001);
    // 97 is the first index past the table. 0xFFFF and 32768 have the user bit set while no user
    // row is stored; -1 and -32768 have those same low 16 bits. The last value has 200 in its low
    // half, again past the table.
    const int unknown[] = {97, 0xFFFF, 32768, -1, -32768, (5 << 16) | 200};
    for (int id : unknown) {
        SCOPED_TRACE(id);
        EXPECT_STREQ(Alu_Guete_Name(id), "?????");
        EXPECT_STREQ(Alu_Guete_Legierung(id), "?????");
        EXPECT_STREQ(Alu_Guete_Zustand(id), "?????");
        EXPECT_DOUBLE_EQ(Alu_Guete_t_von(id), 0);
        EXPECT_DOUBLE_EQ(Alu_Guete_t_bis(id), 10);
        EXPECT_DOUBLE_EQ(Alu_Guete_f0(id), 180);
        EXPECT_DOUBLE_EQ(Alu_Guete_fu(id), 220);
        // This compares addresses: an unknown id yields the shared default row itself, not a copy
        // with equal values.
        EXPECT_EQ(Alu_Guete_Record(id), Alu_Guete_Default_Record());
    }
    EXPECT_DOUBLE_EQ(Alu_Guete_fu((7 << 16) | 45), 350);  // the high half is not read
    EXPECT_EQ(Alu_Guete_User_Record(0), Alu_Guete_Default_Record());
}

TEST_F(AluGueteTest, StringListAndIdPositions)
{
    PS_Stringlist list;
    const int ids[] = {0, 1, 2};
    // The list shows the alloy, not the full designation, so ids 0, 1 and 2 give three equal texts
    // "3004".
    EXPECT_EQ(Alu_Guete_Fill_Stringlist(&list, ids, 3, 1), 1);
    ASSERT_EQ(list.items.size(), 3u);
    for (const auto &item : list.items) {
        EXPECT_EQ(item.text, "3004");
        EXPECT_EQ(item.color, BLACK_CI);
    }
    const int unknown[] = {500};
    EXPECT_EQ(Alu_Guete_Fill_Stringlist(&list, unknown, 1, 7), 0);
    // Only the last item is looked at, so the check does not depend on whether the second call
    // empties the list first.
    EXPECT_EQ(list.items.back().text, "?????");
    EXPECT_EQ(Alu_Guete_Fill_Stringlist(&list, nullptr, 1, 7), 0);
    const int four[] = {3, 4, 5, 6};
    // Positions outside 0..3 give 0, which is also the id of the first table row, so a caller
    // cannot tell the two apart by the result. Position 2 of {3, 4, 5, 6} gives 5.
    EXPECT_EQ(Alu_Guete_Id_an(-1, four, 4), 0);
    EXPECT_EQ(Alu_Guete_Id_an(4, four, 4), 0);
    EXPECT_EQ(Alu_Guete_Id_an(2, four, 4), 5);
}

// A user row is built on the caller's stack: every text of it must survive the caller's frame.
int add_from_stack(int id, const char *alloy, double f_o)
{
    char name[32], legierung[32], zustand[32], klasse[4];
    std::snprintf(name, sizeof name, "%s X", alloy);
    std::snprintf(legierung, sizeof legierung, "%s", alloy);
    std::snprintf(zustand, sizeof zustand, "T%d", id);
    std::snprintf(klasse, sizeof klasse, "A");
    // Starting from a copy of row 42 gives the fields not set below sound values.
    Aluguete_Werte row = *Alu_Guete_Record(42);
    row.id = id;
    row.name = name;
    row.legierung = legierung;
    row.zustand = zustand;
    row.knickklasse = klasse;
    row.f_o = f_o;
    const int stored = Alu_Guete_Add(&row);
    // Overwriting the buffers after the call exposes a stored pointer at once; without it the old
    // text might still stand on the stack and the test would pass by luck.
    std::memset(name, 'X', sizeof name - 1);
    std::memset(zustand, 'X', sizeof zustand - 1);
    std::memset(klasse, 'X', sizeof klasse - 1);
    return stored;
}

TEST_F(AluGueteTest, UserGradeLifecycleOwnsAllTexts)
{
    EXPECT_EQ(Alu_Guete_Add(nullptr), 0);
    // The returned id is the given one with the user bit added: 32768 + 5 = 32773. Callers have to
    // keep this id, since a plain 5 means table row 5.
    EXPECT_EQ(add_from_stack(5, "6063", 150), 32773);
    EXPECT_STREQ(Alu_Guete_Legierung(32773), "6063");
    EXPECT_STREQ(Alu_Guete_Name(32773), "6063 X");
    EXPECT_STREQ(Alu_Guete_Zustand(32773), "T5");
    EXPECT_STREQ(Alu_Guete_Record(32773)->knickklasse, "A");
    EXPECT_DOUBLE_EQ(Alu_Guete_f0(32773), 150);
    // An id that already has the user bit is kept as it is, so this hits the stored row and the
    // count stays at 1.
    EXPECT_EQ(add_from_stack(32773, "6005A", 160), 32773);  // replaces
    EXPECT_EQ(Alu_Guete_Count(), 1);
    EXPECT_STREQ(Alu_Guete_Legierung(32773), "6005A");

    // With the row already stored this makes 26 user rows, so texts and ids must hold while the
    // store fills.
    for (int i = 10; i < 35; ++i)
        EXPECT_EQ(add_from_stack(i, ("A" + std::to_string(i)).c_str(), i), 0x8000 | i);
    EXPECT_STREQ(Alu_Guete_Legierung(0x8000 | 30), "A30");
    // A row is removed from the middle; the rows behind it must still be found under their old
    // ids, so an id must not be treated as a position in the store.
    EXPECT_EQ(Alu_Guete_Delete(0x8000 | 12), 1);
    EXPECT_STREQ(Alu_Guete_Legierung(0x8000 | 30), "A30");
    EXPECT_STREQ(Alu_Guete_Zustand(0x8000 | 13), "T13");
    EXPECT_EQ(Alu_Guete_Delete(32773), 1);
    EXPECT_EQ(Alu_Guete_Delete(32773), 0);
    EXPECT_EQ(Alu_Guete_Delete(5), 0);

    Aluguete_Werte bare = *Alu_Guete_Record(0);
    bare.id = 1;
    bare.name = bare.legierung = bare.zustand = bare.knickklasse = nullptr;
    EXPECT_EQ(Alu_Guete_Add(&bare), 0x8001);
    EXPECT_STREQ(Alu_Guete_Legierung(0x8001), "?????");
    EXPECT_STREQ(Alu_Guete_Record(0x8001)->knickklasse, "?????");
    // The argument points into the store at the very row being replaced. Its texts must be copied
    // before the old ones are released, or the new row would be built from freed memory.
    EXPECT_EQ(Alu_Guete_Add(Alu_Guete_Record(0x8000 | 30)), 0x8000 | 30);
    EXPECT_STREQ(Alu_Guete_Name(0x8000 | 30), "A30 X");

    Alu_Guete_Clear();
    EXPECT_EQ(Alu_Guete_Count(), 0);
    // After clearing, an id that was valid before behaves like any unknown one and gives the
    // default text.
    EXPECT_STREQ(Alu_Guete_Legierung(0x8000 | 30), "?????");
}

} // namespace
