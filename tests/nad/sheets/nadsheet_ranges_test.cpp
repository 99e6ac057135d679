// Values typed into the parameter sheets: a text that is no number, or a number outside what the
// parameter can be, is refused with a message that names the field and says that the value is not
// taken; the record keeps its value. A decimal comma is read as a point.
//
// Ranges by what the parameters are: a partial factor is greater than 0 (EN 1990 6.3.3: design
// values are characteristic values divided by gamma_M); k_mod lies in (0, 1.1] (EN 1995-1-1
// Table 3.1 ends at 1.10 for instantaneous loads); k_def >= 0 (Table 3.2, 0 for no creep); a
// combination factor psi lies in [0, 1] (EN 1990 Table A1.1).

#include "nadsheets_util.h"

#include "nad/nadec0.h"
#include "nad/nadec2.h"
#include "nad/nadec3.h"
#include "nad/nadec5.h"
#include "nad/nadec69.h"
#include "nad/sheets/nadsheet_ec0.h"
#include "nad/sheets/nadsheet_ec2.h"
#include "nad/sheets/nadsheet_ec3.h"
#include "nad/sheets/nadsheet_ec5.h"
#include "nad/sheets/nadsheet_ec69.h"
#include "platform/wke_modal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

class NadSheetRanges : public nadsheettest::Sheets {
protected:
    void SetUp() override
    {
        Sheets::SetUp();
        NAD_EC5_Sheet_Reset();
        NAD_EC0_Sheet_Reset();
        NAD_EC2_Sheet_Reset();
        NAD_EC69_Sheet_Reset();
    }
    static const View_Area_Item *field_of(int a, const double *member)
    {
        for (int i = 0; i < View_Area_Item_Count(a); ++i) {
            const View_Area_Item *it = View_Area_Item_at(a, i);
            if (it->type == VA_NUMBER_FIELD && it->number == member)
                return it;
        }
        return nullptr;
    }
    // Clicks the field, types keys after clearing it and confirms with Enter, as a user does.
    // Returns the refusal message shown (title and lines), or "" when none was shown.
    static std::string type_into(int a, const double *member, const std::string &keys)
    {
        const View_Area_Item *f = field_of(a, member);
        EXPECT_NE(f, nullptr);
        if (!f)
            return "(no field)";
        Init_Message();
        Set_Message_Title("-");
        Draw_Message();
        // Bring the field into view first; an edit may have scrolled the area.
        Scroll_View_Area_to_Rect(a, f->x0, f->y0 - 20, f->x0 + 60, f->y0 + 20);
        int sx = 0, sy = 0, ox = 0, oy = 0;
        Get_View_Area_Screen_Position(a, &sx, &sy);
        Inquire_View_Area_Origin(a, &ox, &oy);
        const int x = sx + f->x0 - ox + 3, y = sy + f->y0 - oy - 4;
        WKE_Post_Press(x, y, 1);
        WKE_Post_Release(x, y, 1);
        Edit_Prop_Sheet();
        WKE_Post_Move(x, y);
        WKE_Script_Keys(("\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b" + keys + "\r").c_str());
        WKE_Post_Move(0, 0);
        Handle_View_Area_Event(a);
        if (std::string(WKE_Last_Message_Title()) == "-")
            return "";
        std::string text = WKE_Last_Message_Title();
        for (int i = 0; i < WKE_Last_Message_Line_Count(); ++i)
            text += std::string("\n") + WKE_Last_Message_Line(i);
        return text;
    }
};

struct Typed {
    const char *keys;
    bool taken;
    double value;  // when taken
};

// Checks one field with a table of texts: what is taken lands in the record silently; what is
// refused leaves the old value and a message with the field's name and the words "nicht
// übernommen" (code page 850).
void check_field(int a, double *member, const char *name, const Typed *cases, size_t n,
                 std::string (*type)(int, const double *, const std::string &))
{
    for (size_t i = 0; i < n; ++i) {
        const Typed &c = cases[i];
        SCOPED_TRACE(std::string(name) + " <- " + c.keys);
        const double before = *member;
        const std::string message = type(a, member, c.keys);
        if (c.taken) {
            EXPECT_EQ(message, "");
            EXPECT_DOUBLE_EQ(*member, c.value);
        } else {
            EXPECT_EQ(*member, before);
            EXPECT_NE(message.find(name), std::string::npos) << message;
            EXPECT_NE(message.find("nicht \x81" "bernommen"), std::string::npos) << message;
            EXPECT_NE(message.find(c.keys), std::string::npos) << message;
        }
    }
}

TEST_F(NadSheetRanges, EC5FieldsTakeOnlyWhatTheParameterCanBe)
{
    register_program(100);
    const int a = open_area();
    NAD_EC5_Parameters rec{};
    Init_NAD_EC5(&rec);
    rec.national_annex = 0;
    rec.gamma_M_solid = 1.3;
    rec.gamma_M_glulam = 1.3;
    NAD_EC5_Sheet(a, &rec, 1);

    const Typed solid[] = {{"1,25", true, 1.25}, {"1.4", true, 1.4}};
    check_field(a, &rec.gamma_M_solid, "\xC0M Vollholz", solid, 2, type_into);
    const Typed glulam[] = {{"abc", false, 0}, {"0", false, 0}, {"-1", false, 0}, {"1e400", false, 0},
                            {"nan", false, 0}, {"1.25", true, 1.25}};
    check_field(a, &rec.gamma_M_glulam, "\xC0M Brettschichtholz", glulam, 6, type_into);
    // No annex sets a timber gamma_M below 1.0.
    const Typed fire[] = {{"-1", false, 0}, {"0.99", false, 0}, {"1.0", true, 1.0}};
    check_field(a, &rec.gamma_M_fire, "\xC0M,fi", fire, 3, type_into);
    // k_mod, k_def and the deflection limits are not the set's to change (the design takes EN
    // 1995-1-1 Tables 3.1 and 3.2, and no check takes the limits): the set's k_mod and k_def have
    // no field, and a typed deflection limit lands nowhere, valid or not. Their ranges still
    // guard a loaded set.
    EXPECT_EQ(field_of(a, &rec.kmod[0][1]), nullptr);
    EXPECT_EQ(field_of(a, &rec.kdef[2]), nullptr);
    for (const char *keys : {"0", "250"}) {
        EXPECT_EQ(type_into(a, &rec.w_limit[0][0], keys), "") << keys;
        EXPECT_EQ(rec.w_limit[0][0], 300.0) << keys;
    }
}

// What is refused never reaches the set: after refused edits the record is byte for byte the
// record before them.
TEST_F(NadSheetRanges, RefusedEditsLeaveTheRecordUnchanged)
{
    register_program(100);
    const int a = open_area();
    NAD_EC5_Parameters rec{};
    Init_NAD_EC5(&rec);
    NAD_EC5_Sheet(a, &rec, 1);
    const NAD_EC5_Parameters before = rec;
    for (const char *keys : {"-1", "99999999999", "abc", "1e400"}) {
        EXPECT_NE(type_into(a, &rec.gamma_M_fire, keys), "");
        EXPECT_NE(type_into(a, &rec.gamma_M_glulam, keys), "");
    }
    EXPECT_EQ(0, std::memcmp(&before, &rec, sizeof rec));
}

TEST_F(NadSheetRanges, EveryOtherSheetRefusesANonPositivePartialFactor)
{
    register_program(100);
    const int a = open_area();
    // None below 1.0 (EN 1992-1-1 Table 2.1N, EN 1993-1-1 6.1, EN 1996-1-1 2.4.3, EN 1999-1-1 6.1.3):
    // half of one would halve the safety it stands for.
    const Typed gamma[] = {{"-1", false, 0}, {"0", false, 0}, {"0,5", false, 0}, {"x", false, 0}, {"1,15", true, 1.15}};

    NAD_EC6_Parameters ec6{};
    Init_NAD_EC6(&ec6);
    NAD_EC6_Sheet(a, &ec6, 1);
    check_field(a, &ec6.gamma_M_persistent, "\xC0M st\x84ndig und vor\x81" "bergehend", gamma, 5, type_into);

    NAD_EC9_Parameters ec9{};
    Init_NAD_EC9(&ec9);
    NAD_EC9_Sheet(a, &ec9, 1);
    check_field(a, &ec9.gamma_M1, "\xC0M1 Stabilit\x84tsversagen", gamma, 5, type_into);

    register_program(150, "0 0 0 111111111111");  // every EN 1993 group shown
    NAD_EC3_Parameters ec3{};
    Init_NAD_EC3(&ec3);
    NAD_EC3_Sheet(a, &ec3, 1);
    check_field(a, &ec3.ec3_1.gamma_M0, "\xC0M0", gamma, 5, type_into);

    NAD_EC2_Parameters ec2{};
    Init_NAD_EC2(&ec2);
    NAD_EC2_Sheet(a, &ec2, 1);
    check_field(a, &ec2.gamma_c[0], "\xC0" "C st\x84ndig und vor\x81" "bergehend", gamma, 5, type_into);
    // A field named by its clause: alpha_cc of 3.1.6 (1)P.
    // alpha reduces a strength (0 < alpha <= 1, EN 1992-1-1 3.1.6): 0 and 10 are refused too.
    const Typed alpha[] = {{"-0.5", false, 0}, {"0", false, 0}, {"10", false, 0}, {"0,85", true, 0.85}};
    check_field(a, &ec2.alpha_cc, "3.1.6 (1)P", alpha, 4, type_into);
    // Covers are held in cm: 99 (cm) is refused, 5.5 cm (55 mm, the top of EN 1992-1-1
    // Table 4.4N) is taken.
    const Typed cover[] = {{"99", false, 0}, {"5,5", true, 5.5}};
    check_field(a, &ec2.cmin_dur[1], "cmin,dur", cover, 2, type_into);

    NAD_EC0_Parameters ec0{};
    Init_NAD_EC0(&ec0);
    NAD_EC0_Sheet(a, &ec0, 1);
    // gamma_G,sup of buildings (member 1): an unfavourable action's factor is at least 1.0 (EN 1990
    // Table A1.2(B): 1.35). gamma_G,inf (member 2) stands for a favourable action and may be below
    // (0.9 for equilibrium, Table A1.2(A)), and a load factor may be 0 (a favourable variable load).
    const Typed load_sup[] = {{"-1", false, 0}, {"x", false, 0}, {"0", false, 0}, {"0,9", false, 0}, {"1,35", true, 1.35}};
    check_field(a, NAD_EC0_Member(&ec0, 1), "Hochbau \xC0" "F (Situation 1, Zeile 1, sup)", load_sup, 5, type_into);
    const Typed load_inf[] = {{"-1", false, 0}, {"0", true, 0.0}, {"0,9", true, 0.9}};
    check_field(a, NAD_EC0_Member(&ec0, 2), "Hochbau \xC0" "F (Situation 1, Zeile 1, inf)", load_inf, 3, type_into);
    // psi0 of the first building category (member 57).
    const Typed psi[] = {{"1.5", false, 0}, {"-0.1", false, 0}, {"0,7", true, 0.7}};
    check_field(a, NAD_EC0_Member(&ec0, 57), "Hochbau \xD2" "0 (Kategorie 1)", psi, 3, type_into);
}

}  // namespace
