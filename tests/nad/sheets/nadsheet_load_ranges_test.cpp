// The ranges a set's values are checked by when the set is loaded are the ranges its sheets
// refuse typed values by: every number field of every sheet (all groups shown, with and without
// national values, each value as a fixed value and as a factor) has its value checked on loading
// with the same bounds and named by the same name.

#include "nadsheets_util.h"

#include "nad/nadfile.h"
#include "nad/nadranges.h"
#include "nad/sheets/nadsheet_ec0.h"
#include "nad/sheets/nadsheet_ec2.h"
#include "nad/sheets/nadsheet_ec3.h"
#include "nad/sheets/nadsheet_ec5.h"
#include "nad/sheets/nadsheet_ec69.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace nadloadranges {

class SheetRangesOnLoad : public nadsheettest::Sheets {
protected:
    void SetUp() override
    {
        Sheets::SetUp();
        NAD_EC0_Sheet_Reset();
        NAD_EC2_Sheet_Reset();
        NAD_EC5_Sheet_Reset();
        NAD_EC69_Sheet_Reset();
        register_program(100);
        Set_NAD_Show_All_Rules(1);
        area = open_area();
    }
    const View_Area_Item *field_of(const double *member) const
    {
        for (int i = 0; i < View_Area_Item_Count(area); ++i) {
            const View_Area_Item *it = View_Area_Item_at(area, i);
            if (it->type == VA_NUMBER_FIELD && it->number == member)
                return it;
        }
        return nullptr;
    }
    int area = 0;
};

void Set_EC2_Modes(NAD_EC2_Parameters *p, int mode)
{
    for (int *m : {&p->mode_As_min_beam, &p->mode_As_min_column, &p->mode_As_vmin_wall, &p->mode_k2, &p->mode_k4,
                   &p->mode_v_min, &p->mode_nu_V, &p->mode_v_l_min, &p->mode_nu_l, &p->mode_nu_1, &p->mode_nu_1l,
                   &p->mode_rho_w_min, &p->mode_eps_c, &p->mode_lambda_lim, &p->br_mode_As_min_column,
                   &p->br_mode_v_min, &p->br_mode_nu_1})
        *m = mode;
}

TEST_F(SheetRangesOnLoad, EverySheetFieldIsCheckedOnLoadWithItsRange)
{
    NAD_Parameter_Set set{};
    Reset_NAD_Parameter_Set(&set);
    struct Sheet {
        const char *part;
        std::function<void(int)> build;
    };
    const Sheet sheets[] = {
        {"EC0", [&](int a) { NAD_EC0_Sheet(a, &set.ec0, 1); }},
        {"EC2", [&](int a) { NAD_EC2_Sheet(a, &set.ec2, 1); }},
        {"EC3", [&](int a) { NAD_EC3_Sheet(a, &set.ec3, 1); }},
        {"EC5", [&](int a) { NAD_EC5_Sheet(a, &set.ec5, 1); }},
        {"EC6", [&](int a) { NAD_EC6_Sheet(a, &set.ec6, 1); }},
        {"EC9", [&](int a) { NAD_EC9_Sheet(a, &set.ec9, 1); }},
    };
    const char *const base = reinterpret_cast<const char *>(&set);
    for (int national = 0; national < 2; ++national)
        for (int mode = 1; mode <= 2; ++mode) {
            set.ec2.national_annex = set.ec3.national_annex = set.ec5.national_annex = national;
            set.ec6.national_annex = set.ec9.national_annex = national;
            Set_EC2_Modes(&set.ec2, mode);
            std::map<const double *, NAD_Value_Rule> on_load;
            for (const NAD_Value_Rule &rule : NAD_Value_Rules(&set))
                on_load.emplace(rule.value, rule);
            for (const Sheet &s : sheets) {
                SCOPED_TRACE(std::string(s.part) + (national ? " national" : "") + " mode " + std::to_string(mode));
                s.build(area);
                int fields = 0;
                for (int i = 0; i < View_Area_Item_Count(area); ++i) {
                    const View_Area_Item *it = View_Area_Item_at(area, i);
                    const char *at = reinterpret_cast<const char *>(it->number);
                    if (it->type != VA_NUMBER_FIELD || at < base || at >= base + sizeof set)
                        continue;
                    ++fields;
                    const auto rule = on_load.find(it->number);
                    ASSERT_NE(rule, on_load.end()) << it->rule_name << " is not checked on loading";
                    EXPECT_TRUE(it->has_rule) << it->rule_name;
                    // The warning of a loaded set names a value as the sheet's refusal does.
                    EXPECT_EQ(it->rule_name, rule->second.name);
                    EXPECT_EQ(it->rule_lower, rule->second.range.lower) << it->rule_name;
                    EXPECT_EQ(it->rule_upper, rule->second.range.upper) << it->rule_name;
                    EXPECT_EQ(it->rule_lower_open ? 1 : 0, rule->second.range.lower_open) << it->rule_name;
                }
                EXPECT_GT(fields, 0);
            }
        }
}

// lambda_lim of EN 1992-1-1 5.8.3.1 (1) (or the factor of its formula over 1/sqrt(n)): 20 A B C
// = 20 * 0.7 * 1.1 * 0.7 = 10.78 with the recommended A, B, C; the German annex gives 16 (and 25).
// The sheet takes them; a limit of 0 it refuses.
TEST_F(SheetRangesOnLoad, SlendernessLimitTakesTheAnnexValues)
{
    NAD_EC2_Parameters ec2{};
    Init_NAD_EC2(&ec2);
    for (int mode = 1; mode <= 2; ++mode) {
        ec2.mode_lambda_lim = mode;
        NAD_EC2_Sheet(area, &ec2, 1);
        const View_Area_Item *field = field_of(&ec2.lambda_lim);
        ASSERT_NE(field, nullptr);
        for (const char *typed : {"10.78", "16", "25"}) {
            double v = 0;
            EXPECT_EQ(Number_Field_Refusal(*field, typed, &v), "") << typed;
            EXPECT_DOUBLE_EQ(v, std::stod(typed));
        }
        EXPECT_NE(Number_Field_Refusal(*field, "0", nullptr), "");
    }
}

}  // namespace nadloadranges
