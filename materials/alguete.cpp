#include "materials/alguete.h"

#include "platform/ps_list.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "materials/user_grades.h"

namespace {

constexpr const char *UNBEKANNT = "?????";

#define AL(i, name, leg, zust, tv, tb, fo, fu, A, foh, fuh, rho, rhu, kl, np) \
    {i, name, leg, zust, tv, tb, 70000.0, 27000.0, 0.3, 2.3e-5, fo, fu, A, foh, fuh, rho, rhu, kl, np}

// Characteristic values of the wrought alloys after EN 1999-1-1:2007 + A1:2009:
//   rows 0..50  sheet, strip and plate, Table 3.2a;
//   rows 51..91 extruded profiles, tubes, bars and drawn tubes, Table 3.2b;
//   rows 92..96 forgings, Table 3.2c (no HAZ reduction factors, no exponent n_p: 0).
// Columns: thickness range t [mm], f_o, f_u [N/mm2], A [%], f_o,haz, f_u,haz [N/mm2],
// rho_o,haz, rho_u,haz, buckling class, n_p. A lower thickness bound above 0 is the upper bound
// of the previous range (or that bound plus 0.001, so that the two ranges do not overlap).
// In the designations, 0xF3 is the sign "less or equal" of the 8-bit text.
constexpr Aluguete_Werte TABELLE[ALU_GUETE_ANZAHL] = {
    AL(0, "3004 H14", "3004", "H14", 0, 6, 180, 220, 1, 75, 155, 0.42, 0.70, "B", 23),
    AL(1, "3004 H24/H34", "3004", "H24/H34", 0, 6, 170, 220, 4, 75, 155, 0.44, 0.70, "B", 18),
    AL(2, "3004 H16", "3004", "H16", 0, 4, 200, 240, 1, 75, 155, 0.38, 0.65, "B", 25),
    AL(3, "3004 H26/H36", "3004", "H26/H36", 0, 3, 190, 240, 3, 75, 155, 0.39, 0.65, "B", 20),
    AL(4, "3005 H14", "3005", "H14", 0, 6, 150, 170, 1, 56, 115, 0.37, 0.68, "B", 38),
    AL(5, "3005 H24", "3005", "H24", 0, 6, 130, 170, 4, 56, 115, 0.43, 0.68, "B", 18),
    AL(6, "3005 H16", "3005", "H16", 0, 4, 175, 195, 1, 56, 115, 0.32, 0.59, "B", 43),
    AL(7, "3005 H26", "3005", "H26", 0, 4, 160, 195, 3, 56, 115, 0.35, 0.59, "B", 24),
    AL(8, "3103 H14", "3103", "H14", 0, 25, 120, 140, 2, 44, 90, 0.37, 0.64, "B", 31),
    AL(9, "3103 H24", "3103", "H24", 0, 12.5, 110, 140, 4, 44, 90, 0.40, 0.64, "B", 20),
    AL(10, "3103 H16", "3103", "H16", 0, 4, 145, 160, 1, 44, 90, 0.30, 0.56, "B", 48),
    AL(11, "3103 H26", "3103", "H26", 0, 4, 135, 160, 3, 44, 90, 0.33, 0.56, "B", 28),
    AL(12, "5005 O/H111", "5005", "O/H111", 0, 50, 35, 100, 15, 35, 100, 1, 1, "B", 5),
    AL(13, "5005 H12", "5005/5005A", "H12", 0, 12.5, 95, 125, 2, 44, 100, 0.46, 0.80, "B", 18),
    AL(14, "5005 H22/H32", "5005/5005A", "H22/H32", 0, 12.5, 80, 125, 4, 44, 100, 0.55, 0.80, "B", 11),
    AL(15, "5005 H14", "5005/5005A", "H14", 0, 12.5, 120, 145, 2, 44, 100, 0.37, 0.69, "B", 25),
    AL(16, "5005 H24/H34", "5005/5005A", "H24/H34", 0, 12.5, 110, 145, 3, 44, 100, 0.40, 0.69, "B", 17),
    AL(17, "5052 H12", "5052", "H12", 0, 40, 160, 210, 4, 80, 170, 0.50, 0.81, "B", 17),
    AL(18, "5052 H22/H32", "5052", "H22/H32", 0, 40, 130, 210, 5, 80, 170, 0.62, 0.81, "B", 10),
    AL(19, "5052 H14", "5052", "H14", 0, 25, 180, 230, 3, 80, 170, 0.44, 0.74, "B", 19),
    AL(20, "5052 H24/H34", "5052", "H24/H34", 0, 25, 150, 230, 4, 80, 170, 0.53, 0.74, "B", 11),
    AL(21, "5049 O/H111", "5049", "O/H111", 0, 100, 80, 190, 12, 80, 190, 1, 1, "B", 6),
    AL(22, "5049 H14", "5049", "H14", 0, 25, 190, 240, 3, 100, 190, 0.53, 0.79, "B", 20),
    AL(23, "5049 H24/H34", "5049", "H24/H34", 0, 25, 160, 240, 6, 100, 190, 0.63, 0.79, "B", 12),
    AL(24, "5454 O/H111", "5454", "O/H111", 0, 80, 85, 215, 12, 85, 215, 1, 1, "B", 5),
    AL(25, "5454 H14", "5454", "H14", 0, 25, 220, 270, 2, 105, 215, 0.48, 0.80, "B", 22),
    AL(26, "5454 H24/H34", "5454", "H24/H34", 0, 25, 200, 270, 4, 105, 215, 0.53, 0.80, "B", 15),
    AL(27, "5754 O/H111", "5754", "O/H111", 0, 100, 80, 190, 12, 80, 190, 1, 1, "B", 6),
    AL(28, "5754 H14", "5754", "H14", 0, 25, 190, 240, 3, 100, 190, 0.53, 0.79, "B", 20),
    AL(29, "5754 H24/H34", "5754", "H24/H34", 0, 25, 160, 240, 6, 100, 190, 0.63, 0.79, "B", 12),
    AL(30, "5083 O/H111 \xF3 50", "5083", "O/H111, t \xF3 50 mm", 0, 50, 125, 275, 11, 125, 275, 1, 1, "B", 6),
    AL(31, "5083 O/H111 > 50", "5083", "O/H111, t > 50 mm", 50.001, 80, 115, 270, 14, 115, 270, 1, 1, "B", 6),
    AL(32, "5083 H12", "5083", "H12", 0, 40, 250, 305, 3, 155, 275, 0.62, 0.90, "A", 22),
    AL(33, "5083 H22/H32", "5083", "H22/H32", 0, 40, 215, 305, 5, 155, 275, 0.72, 0.90, "B", 13),
    AL(34, "5083 H14", "5083", "H14", 0, 25, 280, 340, 2, 155, 275, 0.55, 0.81, "A", 22),
    AL(35, "5083 H24/H34", "5083", "H24/H34", 0, 25, 250, 340, 4, 155, 275, 0.62, 0.81, "A", 16),
    AL(36, "6061 T4/T451", "6061", "T4/T451", 0, 12.5, 110, 205, 12, 95, 150, 0.86, 0.73, "B", 8),
    AL(37, "6061 T6/T651", "6061", "T6/T651", 0, 12.5, 240, 290, 6, 115, 175, 0.48, 0.60, "A", 23),
    AL(38, "6061 T651", "6061", "T651", 12.5, 80, 240, 290, 6, 115, 175, 0.48, 0.60, "A", 23),
    AL(39, "6082 T4/T451", "6082", "T4/T451", 0, 12.5, 110, 205, 12, 100, 160, 0.91, 0.78, "B", 8),
    AL(40, "6082 T61/T6151", "6082", "T61/T6151", 0, 12.5, 205, 280, 10, 125, 185, 0.61, 0.66, "A", 15),
    AL(41, "6082 T6151", "6082", "T6151", 12.5, 100, 200, 275, 12, 125, 185, 0.63, 0.67, "A", 14),
    AL(42, "6082 T6/T651", "6082", "T6/T651", 0, 6, 260, 310, 6, 125, 185, 0.48, 0.60, "A", 25),
    AL(43, "6082 T6/T651", "6082", "T6/T651", 6.001, 12.5, 255, 300, 9, 125, 185, 0.49, 0.62, "A", 27),
    AL(44, "6082 T651", "6082", "T651", 12.5, 100, 240, 295, 7, 125, 185, 0.52, 0.63, "A", 21),
    AL(45, "7020 T6", "7020", "T6", 0, 12.5, 280, 350, 7, 205, 280, 0.73, 0.80, "A", 19),
    AL(46, "7020 T651", "7020", "T651", 12.5, 40, 280, 350, 9, 205, 280, 0.73, 0.80, "A", 19),
    AL(47, "8011A H14", "8011A", "H14", 0, 12.5, 110, 125, 2, 37, 85, 0.34, 0.68, "B", 37),
    AL(48, "8011A H24", "8011A", "H24", 0, 12.5, 100, 125, 3, 37, 85, 0.37, 0.68, "B", 22),
    AL(49, "8011A H16", "8011A", "H16", 0, 4, 130, 145, 1, 37, 85, 0.28, 0.59, "B", 33),
    AL(50, "8011A H26", "8011A", "H26", 0, 4, 120, 145, 2, 37, 85, 0.31, 0.59, "B", 33),
    AL(51, "5083 O/H111/F/H112", "5083", "O/H111, F, H112", 0, 200, 110, 270, 12, 110, 270, 1, 1, "B", 5),
    AL(52, "5083 H12/22/32", "5083", "H12/22/32, DT", 0, 10, 200, 280, 6, 135, 270, 0.68, 0.96, "B", 14),
    AL(53, "5083 H14/24/34", "5083", "H14/24/34, DT", 0, 5, 235, 300, 4, 135, 270, 0.57, 0.90, "A", 18),
    AL(54, "5454 O/H111/F/H112", "5454", "O/H111, F, H112", 0, 25, 85, 200, 16, 85, 200, 1, 1, "B", 5),
    AL(55, "5754 O/H111/F/H112", "5754", "O/H111, F, H112", 0, 25, 80, 180, 14, 80, 180, 1, 1, "B", 6),
    AL(56, "5754 H14/24/H34", "5754", "H14/24/34, DT", 0, 10, 180, 240, 4, 100, 180, 0.56, 0.75, "A", 16),
    AL(57, "6060 T5 \xF3 5", "6060", "T5, t \xF3 5 mm", 0, 5, 120, 160, 8, 50, 80, 0.42, 0.50, "B", 17),
    AL(58, "6060 T5 > 5", "6060", "T5, t > 5 mm", 5, 25, 100, 140, 8, 50, 80, 0.50, 0.57, "B", 14),
    AL(59, "6060 T6 \xF3 15", "6060", "T6, ER/B, t \xF3 15 mm", 0, 15, 140, 170, 8, 60, 100, 0.43, 0.59, "A", 24),
    AL(60, "6060 T6 \xF3 20", "6060", "T6, DT, t \xF3 20 mm", 0, 20, 160, 215, 12, 60, 100, 0.38, 0.47, "A", 16),
    AL(61, "6060 T64", "6060", "T64", 0, 15, 120, 180, 12, 60, 100, 0.50, 0.56, "A", 12),
    AL(62, "6060 T66 \xF3 3", "6060", "T66, t \xF3 3 mm", 0, 3, 160, 215, 8, 65, 110, 0.41, 0.51, "A", 16),
    AL(63, "6060 T66 > 3", "6060", "T66, t > 3 mm", 3, 25, 150, 195, 8, 65, 110, 0.43, 0.56, "A", 18),
    AL(64, "6061 T4 < 25", "6061", "T4, t < 25 mm", 0, 25, 110, 180, 15, 95, 150, 0.86, 0.83, "B", 8),
    AL(65, "6061 T4 \xF3 20", "6061", "T4, DT, t \xF3 20 mm", 0, 20, 110, 205, 16, 95, 150, 0.86, 0.73, "B", 8),
    AL(66, "6061 T6 < 25", "6061", "T6, t < 25 mm", 0, 25, 240, 260, 8, 115, 175, 0.48, 0.67, "A", 55),
    AL(67, "6061 T6 \xF3 20", "6061", "T6, DT, t \xF3 20 mm", 0, 20, 240, 290, 10, 115, 175, 0.48, 0.60, "A", 23),
    AL(68, "6063 T5 \xF3 3", "6063", "T5, t \xF3 3 mm", 0, 3, 130, 175, 8, 60, 100, 0.46, 0.57, "B", 16),
    AL(69, "6063 T5 > 3", "6063", "T5, t > 3 mm", 3, 25, 110, 160, 7, 60, 100, 0.55, 0.63, "B", 13),
    AL(70, "6063 T6 \xF3 25", "6063", "T6, t \xF3 25 mm", 0, 25, 160, 195, 8, 65, 110, 0.41, 0.56, "A", 24),
    AL(71, "6063 T6 \xF3 20", "6063", "T6, DT, t \xF3 20 mm", 0, 20, 190, 220, 10, 65, 110, 0.34, 0.50, "A", 31),
    AL(72, "6063 T66 \xF3 10", "6063", "T66, t \xF3 10 mm", 0, 10, 200, 245, 8, 75, 130, 0.38, 0.53, "A", 22),
    AL(73, "6063 T66 > 10", "6063", "T66, t > 10 mm", 10, 25, 180, 225, 8, 75, 130, 0.42, 0.58, "A", 21),
    AL(74, "6063 T66 \xF3 20", "6063", "T66, DT, t \xF3 20 mm", 0, 20, 195, 230, 10, 75, 130, 0.38, 0.57, "A", 28),
    AL(75, "6005A T6 \xF3 5", "6005A", "T6, EP/O, ER/B, t \xF3 5 mm", 0, 5, 225, 270, 8, 115, 165, 0.51, 0.61, "A", 25),
    AL(76, "6005A T6 \xF3 10", "6005A", "T6, EP/O, ER/B, t \xF3 10 mm", 5, 10, 215, 260, 8, 115, 165, 0.53, 0.63, "A", 24),
    AL(77, "6005A T6 > 10", "6005A", "T6, EP/O, ER/B, t > 10 mm", 10, 25, 200, 250, 8, 115, 165, 0.58, 0.66, "A", 20),
    AL(78, "6005A T6 \xF3 5", "6005A", "T6, EP/H, ET, t \xF3 5 mm", 0, 5, 215, 255, 8, 115, 165, 0.53, 0.65, "A", 26),
    AL(79, "6005A T6 > 5", "6005A", "T6, EP/H, ET, t > 5 mm", 5, 10, 200, 250, 8, 115, 165, 0.58, 0.66, "A", 20),
    AL(80, "6106 T6", "6106", "T6", 0, 10, 200, 250, 8, 95, 160, 0.48, 0.64, "A", 20),
    AL(81, "6082 T4", "6082", "T4", 0, 25, 110, 205, 14, 100, 160, 0.91, 0.78, "B", 8),
    AL(82, "6082 T5", "6082", "T5", 0, 5, 230, 270, 8, 125, 185, 0.54, 0.69, "A", 28),
    AL(83, "6082 T6 \xF3 5 (EP,ET)", "6082", "T6, EP, ET, t \xF3 5 mm", 0, 5, 250, 290, 8, 125, 185, 0.50, 0.64, "A", 32),
    AL(84, "6082 T6 > 5", "6082", "T6, EP, ET, t > 5 mm", 5, 15, 260, 310, 10, 125, 185, 0.48, 0.60, "A", 25),
    AL(85, "6082 T6 \xF3 20", "6082", "T6, ER/B, t \xF3 20 mm", 0, 20, 250, 295, 8, 125, 185, 0.50, 0.63, "A", 27),
    AL(86, "6082 T6 > 20", "6082", "T6, t > 20 mm", 20.001, 150, 260, 310, 8, 125, 185, 0.48, 0.60, "A", 25),
    AL(87, "6082 T6 \xF3 5 (DT)", "6082", "T6, DT, t \xF3 5 mm", 0, 5, 255, 310, 8, 125, 185, 0.49, 0.60, "A", 22),
    AL(88, "6082 T6 > 5 (DT)", "6082", "T6, DT, t > 5 mm", 5, 20, 240, 310, 10, 125, 185, 0.52, 0.60, "A", 17),
    AL(89, "7020 T6 \xF3 15", "7020", "T6, t \xF3 15 mm", 0, 15, 290, 350, 10, 205, 280, 0.71, 0.80, "A", 23),
    AL(90, "7020 T6 \xF3 40", "7020", "T6, t \xF3 40 mm", 15, 40, 275, 350, 10, 205, 280, 0.75, 0.80, "A", 19),
    AL(91, "7020 T6 \xF3 20", "7020", "T6, DT, t \xF3 20 mm", 0, 20, 280, 350, 10, 205, 280, 0.73, 0.80, "A", 19),
    AL(92, "5754 H112 (L)", "5754", "H112, l\x84ngs", 0, 150, 80, 180, 15, 80, 180, 0, 0, "B", 0),
    AL(93, "5083 H112 (L)", "5083", "H112, l\x84ngs", 0, 150, 120, 270, 12, 120, 270, 0, 0, "B", 0),
    AL(94, "5083 H112 (T)", "5083", "H112, transversal", 0, 150, 110, 260, 10, 110, 260, 0, 0, "B", 0),
    AL(95, "6082 T6 (L)", "6082", "T6, l\x84ngs", 0, 100, 260, 310, 6, 125, 185, 0, 0, "A", 0),
    AL(96, "6082 T6 (T)", "6082", "T6, transversal", 0, 100, 250, 290, 5, 125, 185, 0, 0, "A", 0),
};

// Unknown ids: the values of row 0 under the name "?????" and the range 0..10 mm.
constexpr Aluguete_Werte DEFAULT_ROW =
    AL(97, "?????", "?????", "?????", 0, 10, 180, 220, 1, 75, 155, 0.42, 0.70, "B", 23);

#undef AL

// A user row owns copies of its four texts, so that a row built on the caller's stack can go.
struct Owned_Texts {
    std::unique_ptr<char[]> name, legierung, zustand, knickklasse;
};

using User_Grades = User_Grade_Store<Aluguete_Werte, Owned_Texts>;

User_Grades &users()
{
    static User_Grades u(ALU_GUETE_USER_BIT);
    return u;
}

const Aluguete_Werte *lookup(int id)
{
    if (users().is_user_id(id)) {
        const int pos = users().find(id);
        return pos >= 0 ? &users().row(pos) : nullptr;
    }
    const int index = id & 0xffff;
    return index < ALU_GUETE_ANZAHL ? &TABELLE[index] : nullptr;
}

const char *text_or_unknown(const std::unique_ptr<char[]> &text)
{
    return text ? text.get() : UNBEKANNT;
}

} // namespace

namespace {

bool alu_positiv(double x) { return std::isfinite(x) && x > 0; }

} // namespace

int Alu_Guete_Add(const Aluguete_Werte *row)
{
    // A user row describes an alloy when its modulus and strengths are positive numbers.
    if (!row || !alu_positiv(row->E) || !alu_positiv(row->f_o) || !alu_positiv(row->f_u) ||
        std::isnan(row->t_von) || std::isnan(row->t_bis))
        return 0;
    User_Grades &u = users();
    const Aluguete_Werte given = *row;  // the row may be one of ours
    Owned_Texts texts;
    texts.name = Copy_Text_Owned(given.name);
    texts.legierung = Copy_Text_Owned(given.legierung);
    texts.zustand = Copy_Text_Owned(given.zustand);
    texts.knickklasse = Copy_Text_Owned(given.knickklasse);
    const int pos = u.put(given, std::move(texts));
    if (pos < 0)
        return 0;
    const Owned_Texts &owned = u.texts(pos);
    Aluguete_Werte &stored = u.row(pos);
    stored.name = text_or_unknown(owned.name);
    stored.legierung = text_or_unknown(owned.legierung);
    stored.zustand = text_or_unknown(owned.zustand);
    stored.knickklasse = text_or_unknown(owned.knickklasse);
    stored.id = u.key(given.id);
    return stored.id;
}

int Alu_Guete_Delete(int id) { return users().erase(id) ? 1 : 0; }

void Alu_Guete_Clear() { users().clear(); }

int Alu_Guete_Count() { return users().count(); }

const Aluguete_Werte *Alu_Guete_User_Record(int position)
{
    const Aluguete_Werte *row = users().at(position);
    return row ? row : &DEFAULT_ROW;
}

const Aluguete_Werte *Alu_Guete_Default_Record() { return &DEFAULT_ROW; }

const Aluguete_Werte *Alu_Guete_Record(int id)
{
    const Aluguete_Werte *row = lookup(id);
    return row ? row : &DEFAULT_ROW;
}

const char *Alu_Guete_Name(int id) { return Alu_Guete_Record(id)->name; }
const char *Alu_Guete_Legierung(int id) { return Alu_Guete_Record(id)->legierung; }
const char *Alu_Guete_Zustand(int id) { return Alu_Guete_Record(id)->zustand; }
double Alu_Guete_t_von(int id) { return Alu_Guete_Record(id)->t_von; }
double Alu_Guete_t_bis(int id) { return Alu_Guete_Record(id)->t_bis; }
double Alu_Guete_f0(int id) { return Alu_Guete_Record(id)->f_o; }
double Alu_Guete_fu(int id) { return Alu_Guete_Record(id)->f_u; }

int Alu_Guete_Fill_Stringlist(PS_Stringlist *list, const int *ids, int count, int key)
{
    if (!ids || count <= 0)
        return 0;
    int found = 0;
    for (int i = 0; i < count; ++i) {
        Fill_Stringlist_of_PS(list, Alu_Guete_Legierung(ids[i]), BLACK_CI);
        if (ids[i] == key)
            found = i;
    }
    return found;
}

int Alu_Guete_Id_an(int position, const int *ids, int count)
{
    if (!ids || position < 0 || position >= count)
        return 0;
    return ids[position];
}

void Alu_Guete_Reset() { users().release(); }
