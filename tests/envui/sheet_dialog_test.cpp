// Dialog runners, register runners and value tables, driven by scripted input. Geometry numbers
// are recomputed by hand from the sheet rules: a 200 x 150 dialog with margins 8 is
// 200 + 8 + 8 = 216 wide and 150 + 33 + 8 + 8 + 27 = 226 high, centred on (512, 384) of a
// 1024 x 768 screen: (404, 271)-(619, 496).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "envui/sheet_adders.h"
#include "envui/sheet_dialog.h"
#include "envui/sheet_table.h"
#include "envui/view_area.h"
#include "screenshot_util.h"

namespace {

// Module storage the callbacks reach, as the toolkit's callers keep it.
struct Probe {
    int builds = 0;
    std::vector<int> pages_seen;
    int frame[4] = {0, 0, 0, 0};
    int frame_calls = 0;
    int level_inside = 0;
    int page_change_answer = 0;
    int int_value = 0;
    double edit = 0;
    double unit_value = 0;
    std::vector<double> shown;
    int confirm_refusals = 0;
    std::string png;  // the picture's name
    size_t status_size = 0;
};
Probe probe;
Sheet_Dialog_Descriptor desc;
Sheet_Page_Descriptor pages[3];

class SheetDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        WKE_Screen_Reset();
        WKE_Sheets_Reset();
        View_Areas_Reset();
        Sheet_Adders_Reset();
        Sheet_Tables_Reset();
        Sheet_Dialogs_Reset();
        WKE_Set_Fixed_Metric(true);
        probe = Probe();
        Init_Dialog_Descriptor(&desc);
        Init_Page_Descriptors(3, pages);
    }
    void TearDown() override
    {
        Sheet_Tables_Reset();
        Sheet_Adders_Reset();
        View_Areas_Reset();
        WKE_Sheets_Reset();
        WKE_Screen_Reset();
    }
};

void record_frame(int x0, int y0, int x1, int y1)
{
    probe.frame[0] = x0;
    probe.frame[1] = y0;
    probe.frame[2] = x1;
    probe.frame[3] = y1;
    ++probe.frame_calls;
}

void count_builder(int, int)
{
    ++probe.builds;
    probe.pages_seen.push_back(Get_Dialog_Page());
}

TEST_F(SheetDialog, DescriptorDefaults)
{
    EXPECT_EQ(desc.type, 0);
    EXPECT_EQ(desc.element_reserve, 40);
    EXPECT_STREQ(desc.title, "");
    EXPECT_STREQ(desc.help_key, "");
    EXPECT_EQ(desc.height, 150);
    EXPECT_EQ(desc.width, 200);
    EXPECT_EQ(desc.left_margin, 8);
    EXPECT_EQ(desc.tab_height, 0);
    EXPECT_EQ(desc.result_page, -1);
    EXPECT_EQ(desc.forced_event, -1);
    EXPECT_EQ(desc.status_text, nullptr);
    EXPECT_EQ(pages[2].kind, 1);
    EXPECT_EQ(pages[2].tab_colour, -9);
    EXPECT_EQ(pages[2].unselectable_colour, -6);
    EXPECT_EQ(pages[2].area_x, -1);
    EXPECT_EQ(pages[2].saved_scroll_y, -1);
    EXPECT_EQ(pages[2].table_width, -1);
    EXPECT_EQ(pages[2].table_x, 30);
    EXPECT_EQ(pages[2].table_y, 10);
    EXPECT_EQ(pages[2].builder, nullptr);
}

TEST_F(SheetDialog, GeometryAndForcedConfirm)
{
    desc.frame = record_frame;
    desc.forced_event = 200;
    pages[0].builder = count_builder;
    EXPECT_EQ(Run_Dialog_Sheet(&desc, &pages[0]), 1);  // no input at all
    EXPECT_EQ(probe.frame[0], 404);
    EXPECT_EQ(probe.frame[1], 271);
    EXPECT_EQ(probe.frame[2], 619);
    EXPECT_EQ(probe.frame[3], 496);
    EXPECT_EQ(probe.builds, 1);
    EXPECT_EQ(desc.forced_event, -1);
    EXPECT_EQ(WKE_Sheet_Count(), 0);
    EXPECT_EQ(Dialog_Level_Count(), 0);
    EXPECT_EQ(View_Area_Item_Count(0), 0);

    // Without input the headless wait breaks: cancelled.
    EXPECT_EQ(Run_Dialog_Sheet(&desc, &pages[0]), 0);

    // A size beyond the screen is cut: 768 - 33 - 16 - 27 - 30 = 662 high content, sheet 738;
    // 1024 - 16 - 15 = 993 wide content, sheet 1009.
    desc.height = 5000;
    desc.width = 5000;
    desc.forced_event = 200;
    Run_Dialog_Sheet(&desc, &pages[0]);
    EXPECT_EQ(probe.frame[3] - probe.frame[1] + 1, 738);
    EXPECT_EQ(probe.frame[2] - probe.frame[0] + 1, 1009);
    EXPECT_GE(probe.frame[0], 0);
    EXPECT_LE(probe.frame[3], 767);
    // Negative sizes give an empty content, never a crash.
    desc.height = -50;
    desc.width = -50;
    EXPECT_EQ(Run_Dialog_Sheet(&desc, &pages[0]), 0);
    EXPECT_EQ(probe.frame[2] - probe.frame[0] + 1, 16);
}

TEST_F(SheetDialog, TypeOneCancelsAndTypeThreeConfirmsOnTheSameClick)
{
    pages[0].builder = count_builder;
    // The "Weiter" button at (mid - 50, y1 - 29) = (461, 467).
    for (int type : {1, 3}) {
        desc.type = type;
        WKE_Script_Click(465, 471);
        EXPECT_EQ(Run_Dialog_Sheet(&desc, &pages[0]), type == 3 ? 1 : 0) << type;
    }
}

int refuse_page_change(int, int)
{
    return probe.page_change_answer;
}

// Register dialog of 2 pages, 200 x 150: 236 x 276 at (394, 246); tab band from y 287 to 317,
// tabs (220 - 1) / 2 = 109 wide: the second from x 504 to the right margin 621.
TEST_F(SheetDialog, RefusedPageChangeKeepsThePage)
{
    pages[0].builder = count_builder;
    pages[1].builder = count_builder;
    desc.page_change = refuse_page_change;
    probe.page_change_answer = 1;
    WKE_Script_Click(560, 300);
    EXPECT_EQ(Run_Register_Dialog_Sheet(&desc, 2, pages), 0);
    EXPECT_EQ(desc.result_page, 0);
    EXPECT_EQ(probe.pages_seen, (std::vector<int>{0, 0}));

    // Allowed: the second page is shown (the next run starts on it).
    probe = Probe();
    desc.result_page = -1;
    WKE_Script_Click(560, 300);
    EXPECT_EQ(Run_Register_Dialog_Sheet(&desc, 2, pages), 0);
    EXPECT_EQ(desc.result_page, 1);
    EXPECT_EQ(probe.pages_seen, (std::vector<int>{0, 1}));

    // A tab of kind 0 is not taken.
    probe = Probe();
    desc.result_page = -1;
    desc.page_change = nullptr;
    pages[1].kind = 0;
    WKE_Script_Click(560, 300);
    EXPECT_EQ(Run_Register_Dialog_Sheet(&desc, 2, pages), 0);
    EXPECT_EQ(desc.result_page, 0);
    for (int p : probe.pages_seen)
        EXPECT_EQ(p, 0);
}

TEST_F(SheetDialog, RegisterRunnerEdges)
{
    desc.frame = record_frame;
    pages[0].builder = count_builder;
    pages[2].builder = count_builder;
    EXPECT_EQ(Run_Register_Dialog_Sheet(&desc, 0, pages), 0);
    EXPECT_EQ(Run_Register_Dialog_Sheet(&desc, 2, nullptr), 0);
    EXPECT_EQ(probe.frame_calls, 0);
    EXPECT_EQ(WKE_Sheet_Count(), 0);

    // Three pages, the middle one hidden: two tabs of (band width - 1) / 2, band width =
    // content 200 + 2 x 10 = 220.
    pages[1].kind = -2;
    pages[1].builder = count_builder;
    desc.forced_event = 200;
    EXPECT_EQ(Run_Register_Dialog_Sheet(&desc, 3, pages), 1);
    EXPECT_EQ(Last_Register_Tab_Width(), 109);
    EXPECT_EQ(Last_Register_Member_Count(), 3);
    EXPECT_EQ(probe.pages_seen, (std::vector<int>{0}));

    // A start page that is hidden is replaced by a visible one.
    probe = Probe();
    desc.result_page = 1;
    desc.forced_event = 200;
    EXPECT_EQ(Run_Register_Dialog_Sheet(&desc, 3, pages), 1);
    EXPECT_EQ(probe.pages_seen, (std::vector<int>{2}));

    // One page: no band; the same sheet as the one-page runner.
    probe = Probe();
    desc.result_page = -1;
    desc.forced_event = 200;
    EXPECT_EQ(Run_Register_Dialog_Sheet(&desc, 1, pages), 1);
    EXPECT_EQ(probe.frame[0], 404);
    EXPECT_EQ(probe.frame[1], 271);
    EXPECT_EQ(probe.frame[3], 496);
}

// A register dialog asked to start on a page of kind 0 (its tab is shown but cannot be chosen)
// shows the first page, counted from page 0, whose tab can be chosen; a click on a tab of kind 0
// then keeps that page. Three pages, 200 x 150: tabs of (220 - 2) / 3 = 72 pixels from x 402,
// the second from 475 to 546; band from y 287 to 317.
TEST_F(SheetDialog, RegisterDialogStartingOnAKindZeroPageShowsTheFirstChoosablePage)
{
    struct Case {
        int kinds[3];
        int start;
        int shown;
    };
    const Case cases[] = {
        {{1, 0, 0}, 2, 0},  // the first page can be chosen
        {{0, 0, 1}, 1, 2},  // only the last one can
        {{0, 1, 1}, 0, 1},  // the start page 0 itself cannot
        {{0, -2, 1}, 0, 2}, // a hidden page is no choice
    };
    for (const Case &c : cases) {
        probe = Probe();
        Init_Page_Descriptors(3, pages);
        for (int i = 0; i < 3; ++i) {
            pages[i].builder = count_builder;
            pages[i].kind = c.kinds[i];
        }
        desc.result_page = c.start;
        if (c.kinds[1] == 0)
            WKE_Script_Click(510, 300);  // the tab of kind 0
        EXPECT_EQ(Run_Register_Dialog_Sheet(&desc, 3, pages), 0) << c.start;
        EXPECT_EQ(desc.result_page, c.shown) << c.start;
        ASSERT_FALSE(probe.pages_seen.empty());
        for (int p : probe.pages_seen)
            EXPECT_EQ(p, c.shown) << c.start;
    }
}

TEST_F(SheetDialog, NullAndEmptyInput)
{
    EXPECT_EQ(Run_Dialog_Sheet(nullptr, &pages[0]), 0);
    EXPECT_EQ(Run_Dialog_Sheet(&desc, nullptr), 0);
    // A page without builder has no content; the dialog still runs and confirms.
    desc.forced_event = 200;
    EXPECT_EQ(Run_Dialog_Sheet(&desc, &pages[0]), 1);
    EXPECT_EQ(Init_Dialog_Descriptor(nullptr), nullptr);
    Init_Page_Descriptors(-1, pages);
    Init_Page_Descriptors(2, nullptr);
}

// ---- nesting ----

Sheet_Dialog_Descriptor nested_desc[14];
Sheet_Page_Descriptor nested_page[14];
int nested_ints[14];
int nested_results[14];
int nested_max = 0;

void nested_builder(int, int)
{
    const int level = Dialog_Level_Count();  // 1 for the outermost
    double *copy = Get_Int_Field_Shadow(&nested_ints[level - 1]);
    *copy = level - 1 + 0.5;
    if (level > probe.level_inside)
        probe.level_inside = level;
    if (level < nested_max && nested_results[level] == -1) {
        nested_results[level] = 0;
        nested_results[level] = Run_Dialog_Sheet(&nested_desc[level], &nested_page[level]);
    }
}

TEST_F(SheetDialog, DialogsNestDeeperThanTheOldLimits)
{
    for (int max : {2, 12}) {
        nested_max = max;
        probe = Probe();
        for (int i = 0; i < 14; ++i) {
            Init_Dialog_Descriptor(&nested_desc[i]);
            Init_Page_Descriptors(1, &nested_page[i]);
            nested_page[i].builder = nested_builder;
            nested_desc[i].forced_event = 200;
            nested_ints[i] = -1;
            nested_results[i] = -1;
        }
        EXPECT_EQ(Run_Dialog_Sheet(&nested_desc[0], &nested_page[0]), 1);
        EXPECT_EQ(probe.level_inside, max);
        EXPECT_EQ(Dialog_Level_Count(), 0);
        EXPECT_EQ(WKE_Sheet_Count(), 0);
        EXPECT_EQ(Sheet_Area_Count(), 0);
        for (int i = 1; i < max; ++i)
            EXPECT_EQ(nested_results[i], 1) << i;
        // Each level's int came back rounded half away from zero: i + 0.5 -> i + 1.
        for (int i = 0; i < max; ++i)
            EXPECT_EQ(nested_ints[i], i + 1) << i;
    }
}

// A number field bound to an int's shadow keeps working while the page opens a nested dialog: the
// outer level's shadows stay where they are however deep the nesting goes (20 levels, deeper than
// any dialog before in this process, so the level tables must grow), and the edit made through
// the bound address after the nested dialogs closed is the one the confirm applies.
Sheet_Dialog_Descriptor chain_desc[20];
Sheet_Page_Descriptor chain_page[20];
int chain_ints[20];
int outer_int = 7;
double *outer_copy = nullptr;

void chain_builder(int, int)
{
    const int level = Dialog_Level_Count();
    *Get_Int_Field_Shadow(&chain_ints[level - 1]) = 3;
    if (level < 20)
        Run_Dialog_Sheet(&chain_desc[level], &chain_page[level]);
}

void bound_builder(int, int)
{
    outer_copy = Get_Int_Field_Shadow(&outer_int);  // the number field's value pointer
    if (probe.builds++ == 0) {
        Run_Dialog_Sheet(&chain_desc[1], &chain_page[1]);
        *outer_copy = 41.5;  // the user's edit in the outer field, through the bound address
    }
}

TEST_F(SheetDialog, BoundIntFieldSurvivesNestedDialogs)
{
    for (int i = 0; i < 20; ++i) {
        Init_Dialog_Descriptor(&chain_desc[i]);
        Init_Page_Descriptors(1, &chain_page[i]);
        chain_page[i].builder = chain_builder;
        chain_desc[i].forced_event = 200;
        chain_ints[i] = 0;
    }
    chain_page[0].builder = bound_builder;
    outer_int = 7;
    EXPECT_EQ(Run_Dialog_Sheet(&chain_desc[0], &chain_page[0]), 1);
    EXPECT_EQ(outer_int, 42);
    for (int i = 1; i < 20; ++i)
        EXPECT_EQ(chain_ints[i], 3) << i;
    EXPECT_EQ(Dialog_Level_Count(), 0);
}

// ---- value tables ----

void shadow_builder(int, int)
{
    double *copy = Get_Int_Field_Shadow(&probe.int_value);
    if (probe.builds++ == 0)
        *copy = probe.edit;
}

TEST_F(SheetDialog, IntShadowsRoundHalfAwayFromZeroOnConfirm)
{
    struct Case {
        int start;
        double edit;
        int want;
    };
    for (const Case &c : {Case{7, 7.5, 8}, Case{-7, -7.5, -8}, Case{3, 2.49, 2}, Case{0, 1e300, 2147483647}}) {
        probe = Probe();
        probe.int_value = c.start;
        probe.edit = c.edit;
        pages[0].builder = shadow_builder;
        desc.forced_event = 200;
        EXPECT_EQ(Run_Dialog_Sheet(&desc, &pages[0]), 1);
        EXPECT_EQ(probe.int_value, c.want) << c.edit;
    }
    int unknown = 5;
    EXPECT_EQ(Get_Shadowed_Int(&unknown), -99999999);
    // Levels that are not open apply nothing.
    EXPECT_EQ(Apply_Dialog_Values(2000000000), 0);
    EXPECT_EQ(Apply_Dialog_Values(-4), 0);
    EXPECT_EQ(Get_Shadowed_Int(nullptr), -99999999);
    EXPECT_EQ(Get_Int_Field_Shadow(nullptr), nullptr);
    // Outside a dialog a shadow is found again by the same field.
    int v = 4;
    double *a = Get_Int_Field_Shadow(&v);
    *a = 6.5;
    EXPECT_EQ(Get_Int_Field_Shadow(&v), a);
    EXPECT_EQ(v, 7);
    EXPECT_EQ(Get_Shadowed_Int(&v), 7);
    Set_Int_Field_Shadow(&v, 9);
    EXPECT_EQ(*a, 9);
}

void unit_builder(int, int)
{
    Register_Unit_Factor(&probe.unit_value, 1000);
    probe.shown.push_back(probe.unit_value);
}

int refuse_once()
{
    if (probe.confirm_refusals++ == 0) {
        desc.forced_event = 200;
        return 1;
    }
    return 0;
}

TEST_F(SheetDialog, UnitFactorsShowAndReturn)
{
    pages[0].builder = unit_builder;
    // Confirmed.
    probe.unit_value = 2.5;
    desc.forced_event = 200;
    EXPECT_EQ(Run_Dialog_Sheet(&desc, &pages[0]), 1);
    EXPECT_EQ(probe.shown, (std::vector<double>{2500}));
    EXPECT_EQ(probe.unit_value, 2.5);
    // Cancelled.
    probe = Probe();
    probe.unit_value = 2.5;
    EXPECT_EQ(Run_Dialog_Sheet(&desc, &pages[0]), 0);
    EXPECT_EQ(probe.shown, (std::vector<double>{2500}));
    EXPECT_EQ(probe.unit_value, 2.5);
    // A refused confirm: the next pass registers and multiplies once again.
    probe = Probe();
    probe.unit_value = 2.5;
    desc.confirm_check = refuse_once;
    desc.forced_event = 200;
    EXPECT_EQ(Run_Dialog_Sheet(&desc, &pages[0]), 1);
    EXPECT_EQ(probe.shown, (std::vector<double>{2500, 2500}));
    EXPECT_EQ(probe.unit_value, 2.5);
    // A factor that cannot be registered is never applied.
    double x = 3;
    EXPECT_EQ(Register_Unit_Factor(&x, 0), 0);
    EXPECT_EQ(x, 3);
}

double density = 0;
double clamped[2] = {0, 0};

void density_builder(int area, int)
{
    EXPECT_EQ(Add_Density_Field(10, 20, &density, nullptr), 79);
    const View_Area_Item *item = View_Area_Item_at(area, View_Area_Item_Count(area) - 1);
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->callback, nullptr);
    density = 3000;
    item->callback(reinterpret_cast<intptr_t>(&density));
    clamped[0] = density;
    density = 100;
    item->callback(reinterpret_cast<intptr_t>(&density));
    clamped[1] = density;
    density = 1200;
    item->callback(reinterpret_cast<intptr_t>(&density));
    EXPECT_EQ(item->text, "%8.1f");
}

TEST_F(SheetDialog, DensityFieldIsClampedAtOnce)
{
    pages[0].builder = density_builder;
    desc.forced_event = 200;
    EXPECT_EQ(Run_Dialog_Sheet(&desc, &pages[0]), 1);
    EXPECT_EQ(clamped[0], 2200);
    EXPECT_EQ(clamped[1], 500);
    EXPECT_EQ(density, 1200);
    // Outside its dialog the range is gone.
    density = 3000;
    Clamp_to_Field_Range(&density);
    EXPECT_EQ(density, 3000);
}

int exit_check_answer = 0;
int exit_check_table(int)
{
    return exit_check_answer;
}

TEST_F(SheetDialog, ExitChecksRefuseTheConfirm)
{
    pages[0].builder = count_builder;
    pages[0].exit_check = exit_check_table;
    exit_check_answer = 3;
    desc.forced_event = 200;
    // Refused, then the empty script breaks: cancelled.
    EXPECT_EQ(Run_Dialog_Sheet(&desc, &pages[0]), 0);
    EXPECT_EQ(probe.builds, 2);
    EXPECT_EQ(Check_Open_Dialogs(), 0);
}

void long_status(char *buffer, size_t size)
{
    probe.status_size = size;
    std::snprintf(buffer, size, "%s", std::string(500, 's').c_str());
}

TEST_F(SheetDialog, StatusTextGetsItsBufferSize)
{
    pages[0].builder = count_builder;
    desc.status_text = long_status;
    desc.forced_event = 200;
    std::strcpy(desc.help_key, "hilfe");
    EXPECT_EQ(Run_Dialog_Sheet(&desc, &pages[0]), 1);
    EXPECT_EQ(probe.status_size, static_cast<size_t>(STATUS_TEXT_SIZE));
}

// ---- pictures of a one-page and a register dialog ----

int rho_active = 1;
int choice = 2;
char name_field[32] = "Fichte C24";
double rho = 450;
int field_rect[4];
int button_target = 0;

void picture_builder(int area, int)
{
    int y = 20;
    Set_Sheet_Font(4096 | RFONT_BOLD);
    Add_Label_to_Sheet(10, y, "Holzart", nullptr);
    Set_Sheet_Font(4096);
    y += 24;
    int x = 10;
    x += Add_Label_to_Sheet(x, y, "Bezeichnung", nullptr);
    Add_Fixed_Text_Field_to_Sheet(x + 4, y, name_field, sizeof name_field, 12, &rho_active);
    Add_Hover_Comment("Name der Holzart\nwie im Katalog", 1, 0);
    Get_Last_Sheet_Item(&field_rect[0], &field_rect[1], &field_rect[2], &field_rect[3], nullptr);
    y += 24;
    x = 10;
    x += Add_Indexed_Label_to_Sheet(x, y, "\xCB", "k", nullptr);
    Add_Density_Field(x + 4, y, &rho, &rho_active);
    y += 24;
    Add_Radio_Button_to_Sheet(10, y, "Nadelholz", 1, &choice, nullptr);
    Add_Radio_Button_to_Sheet(120, y, "Laubholz", 2, &choice, nullptr);
    y += 24;
    Add_Aligned_Label_to_Sheet(190, y, "rechtsb\x81ndig", 1, 1, nullptr);
    int link = 0;
    Add_Link_Label_to_Sheet(10, y + 22, "-> Verweis", 1, &link, nullptr);
    Add_Text_Button(area, 250, y + 14, 90, 0, 1, "Werte laden", 1, &button_target, 1);
    (void)area;
}

int save_and_confirm(int code)
{
    if (code == 5) {
        // The mouse rests on the name field: its comment box opens below it.
        int left = 0, top = 0;
        Get_Sheet_Area_Origin(&left, &top);
        M_XPOS = left + (field_rect[0] + field_rect[2]) / 2;
        M_YPOS = top + (field_rect[1] + field_rect[3]) / 2;
        Hover_Help();
        EXPECT_EQ(Hover_Box_Comment(), 0);
        screenshots::Keep_Screen(probe.png);
        Request_Dialog_Confirm();
        return 1;
    }
    return 0;
}

TEST_F(SheetDialog, RenderedDialogsForLookingAt)
{
    WKE_Set_Fixed_Metric(false);  // real glyphs in the pictures
    std::strcpy(desc.title, "Holzwerte");
    std::strcpy(desc.help_key, "holz");
    desc.height = 170;
    desc.width = 260;
    desc.event = save_and_confirm;
    desc.forced_event = 5;
    pages[0].builder = picture_builder;
    probe.png = "sheet_dialog_one_page.png";
    EXPECT_EQ(Run_Dialog_Sheet(&desc, &pages[0]), 1);
    // The content area lies white inside the sheet.
    int x0, y0, x1, y1;
    Dialog_Sheet_Rectangle(&desc, &x0, &y0, &x1, &y1);

    Init_Page_Descriptors(3, pages);
    pages[0].builder = picture_builder;
    pages[1].builder = count_builder;
    pages[2].builder = count_builder;
    std::strcpy(pages[0].tab_label, "Allgemein");
    std::strcpy(pages[1].tab_label, "Festigkeit");
    std::strcpy(pages[1].caption, "Kennwerte");
    std::strcpy(pages[2].tab_label, "Gesperrt");
    pages[2].kind = 0;
    desc.forced_event = 5;
    std::strcpy(desc.title, "Register");
    probe.png = "sheet_dialog_register.png";
    EXPECT_EQ(Run_Register_Dialog_Sheet(&desc, 3, pages), 1);
    EXPECT_EQ(WKE_Sheet_Count(), 0);
}

}  // namespace

// ---- a data table inside a dialog ----

namespace {

struct Table_Row {
    double value;
    int tag;
};
int page_table = -1;
std::vector<std::vector<int>> table_states;

void table_init(int table)
{
    page_table = table;
    Set_Sheet_Table_Control(table, 1, 0, 0);  // delete buttons at the row's left
    Set_Sheet_Table_Control(table, 3, 0, 0);  // append button
    Table_Row templ{9, 9};
    Set_Sheet_Table_Template(table, &templ);
    for (int i = 1; i <= 3; ++i) {
        Table_Row r{static_cast<double>(i), i};
        Append_Sheet_Table_Row(table, &r);
    }
}

void table_pass(int)
{
    std::vector<int> tags;
    for (void *p = First_Sheet_Table_Row(page_table); p; p = Next_Sheet_Table_Row(page_table))
        tags.push_back(static_cast<Table_Row *>(p)->tag);
    table_states.push_back(tags);
}

}  // namespace

// Content of the 200 x 150 dialog from (412, 312); the table from content (30, 10): row k from
// y 10 + 20 (k - 1), its delete button at (30, y)-(44, y + 16); the append row below the rows.
TEST_F(SheetDialog, TableButtonsDeleteAndAppendRows)
{
    table_states.clear();
    pages[0].builder = count_builder;
    pages[0].init = table_init;
    pages[0].table_row_size = sizeof(Table_Row);
    desc.each_pass = table_pass;
    WKE_Script_Click(412 + 36, 312 + 30 + 8);  // delete row 2
    WKE_Script_Click(412 + 45, 312 + 50 + 8);  // append (now below two rows)
    EXPECT_EQ(Run_Dialog_Sheet(&desc, &pages[0]), 0);
    ASSERT_GE(table_states.size(), 3u);
    EXPECT_EQ(table_states[0], (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(table_states[1], (std::vector<int>{1, 3}));
    EXPECT_EQ(table_states[2], (std::vector<int>{1, 3, 9}));
    // The dialog's end freed the table.
    EXPECT_EQ(Get_Sheet_Table_Row_Count(page_table), 0);
}

namespace {

int origin_seen = -1;

void tall_builder(int area, int)
{
    Add_Text_to_View_Area(area, 10, 1000, "unten", 4096, BLACK_CI, 0);
}

int read_origin(int code)
{
    if (code != 5)
        return 0;
    int ox = 0;
    Inquire_View_Area_Origin(0, &ox, &origin_seen);
    Request_Dialog_Cancel();
    return 1;
}

}  // namespace

TEST_F(SheetDialog, RegisterDialogShowsEachPageScrolledWhereTheUserLeftIt)
{
    pages[0].builder = tall_builder;
    pages[0].vertical_slider = 1;
    WKE_Post_Wheel(450, 350, -3);  // three steps down inside the content
    EXPECT_EQ(Run_Register_Dialog_Sheet(&desc, 1, pages), 0);
    ASSERT_GT(pages[0].saved_scroll_y, 0);
    const int saved = pages[0].saved_scroll_y;
    desc.event = read_origin;
    desc.forced_event = 5;
    EXPECT_EQ(Run_Register_Dialog_Sheet(&desc, 1, pages), 0);
    EXPECT_EQ(origin_seen, saved);
}

// Three pages, the middle one hidden: its empty register member sits at the right margin
// (x 621 of the sheet (394, 246)-(629, 521)); a click there never makes the hidden page current.
TEST_F(SheetDialog, TheHiddenPagesMemberSelectsNothing)
{
    pages[0].builder = count_builder;
    pages[1].builder = count_builder;
    pages[2].builder = count_builder;
    pages[1].kind = -2;
    WKE_Script_Click(621, 300);
    EXPECT_EQ(Run_Register_Dialog_Sheet(&desc, 3, pages), 0);
    EXPECT_NE(desc.result_page, 1);
    for (int p : probe.pages_seen)
        EXPECT_NE(p, 1);
}

namespace {

int help_sheet[4];

void sheet_builder(int, int)
{
    count_builder(0, 0);
    std::string title;
    int handle = 0;
    WKE_Sheet_Info(WKE_Sheet_Count() - 1, &help_sheet[0], &help_sheet[1], &help_sheet[2],
                   &help_sheet[3], &title, &handle);
}

}  // namespace

// One page: 200 + 28 = 228 wide, 150 + 79 = 229 high around (512, 384): (398, 270)-(625, 498),
// whose centre (511, 384) the runner remembers. Two pages: 240 x 275 around it at
// (391, 247)-(630, 521); confirm at x1 - 10 - 20 = 600, y1 - 29 = 492; the second tab from
// 401 + 110 = 511 in the band from y 285.
TEST_F(SheetDialog, HelpRunnerLayoutEventsAndRememberedPage)
{
    pages[0].builder = sheet_builder;
    pages[1].builder = sheet_builder;
    EXPECT_EQ(Run_Register_Dialog_Sheet_Help(150, 200, "Hinweise", 0, pages, nullptr, ""), 0);
    EXPECT_EQ(probe.builds, 0);
    EXPECT_EQ(Run_Register_Dialog_Sheet_Help(150, 200, "Hinweise", 1, pages, nullptr, "h"), 0);
    EXPECT_EQ(help_sheet[0], 398);
    EXPECT_EQ(help_sheet[1], 270);
    EXPECT_EQ(help_sheet[2] - help_sheet[0] + 1, 228);
    EXPECT_EQ(help_sheet[3] - help_sheet[1] + 1, 229);

    probe = Probe();
    WKE_Script_Click(560, 300);  // second tab
    WKE_Script_Click(605, 496);  // confirm (event 2)
    EXPECT_EQ(Run_Register_Dialog_Sheet_Help(150, 200, "Hinweise", 2, pages, nullptr, "h"), 1);
    EXPECT_EQ(help_sheet[0], 391);
    EXPECT_EQ(help_sheet[3], 521);
    EXPECT_EQ(probe.pages_seen, (std::vector<int>{0, 1}));
    // The next help dialog at this level starts on the page shown last.
    probe = Probe();
    EXPECT_EQ(Run_Register_Dialog_Sheet_Help(150, 200, "Hinweise", 2, pages, nullptr, "h"), 0);
    EXPECT_EQ(probe.pages_seen, (std::vector<int>{1}));
}

namespace {

std::vector<int> boxes_seen;
int hover_step = 0;

void commented_builder(int, int)
{
    Set_Last_Sheet_Item(10, 10, 50, 30, 1);
    Add_Hover_Comment("erstes Feld", 1, 0);
    Set_Last_Sheet_Item(49, 10, 90, 30, 1);
    Add_Hover_Comment("zweites Feld", 1, 0);
}

// One pass of the library's wait with the mouse at (x, y): the call-always function runs.
void hover_at(int x, int y)
{
    M_XPOS = x;
    M_YPOS = y;
    Hover_Help();
    boxes_seen.push_back(Hover_Box_Comment());
}

// Each forced event 5 comes after a rebuild of the page.
int hover_steps(int code)
{
    if (code != 5)
        return 0;
    switch (hover_step++) {
    case 0:
        hover_at(412 + 30, 312 + 20);  // onto the first item
        desc.forced_event = 5;
        break;
    case 1:
        hover_at(412 + 70, 312 + 20);  // directly onto the second
        desc.forced_event = 5;
        break;
    default:
        hover_at(412 + 70, 312 + 20);  // still there after another rebuild
        hover_at(412 + 150, 312 + 100);  // away
        Request_Dialog_Cancel();
        break;
    }
    return 1;
}

}  // namespace

// Content of the 200 x 150 dialog from (412, 312): the first commented item at content
// (10, 10)-(50, 30), the second right beside it. The page is rebuilt after every event; the
// box of the first item stays (shown again over the rebuilt page) while the mouse goes on to the
// second, and goes when the mouse leaves both.
TEST_F(SheetDialog, HoverBoxSurvivesRebuildsWhileMovingToTheNextComment)
{
    boxes_seen.clear();
    hover_step = 0;
    pages[0].builder = commented_builder;
    desc.event = hover_steps;
    desc.forced_event = 5;
    EXPECT_EQ(Run_Dialog_Sheet(&desc, &pages[0]), 0);
    EXPECT_EQ(boxes_seen, (std::vector<int>{0, 0, 0, -1}));
    EXPECT_EQ(Hover_Help_Is_Active(), 0);
}

// ---- the column menu of a data table ----

namespace {

int column_table = -1;
std::vector<std::vector<double>> column_states;

void column_init(int table)
{
    column_table = table;
    // Header button centred at content (100, 12), over the rows from y 30; fillable and sortable.
    Add_Sheet_Table_Column(table, 100, 12, 0, 3, "%6.2f", offsetof(Table_Row, value));
    for (double v : {3.0, 1.0, 2.0, 9.0, 9.0, 9.0}) {
        Table_Row r{v, 0};
        Append_Sheet_Table_Row(table, &r);
    }
}

void column_pass(int)
{
    std::vector<double> values;
    for (void *p = First_Sheet_Table_Row(column_table); p; p = Next_Sheet_Table_Row(column_table))
        values.push_back(static_cast<Table_Row *>(p)->value);
    column_states.push_back(values);
}

// Replaces the text of the float field at (x, y) of the fill sheet and ends with Enter.
void type_into(int x, int y, const char *text)
{
    WKE_Script_Click(x, y);
    WKE_Post_Key(WKE_KEY_END);
    for (int i = 0; i < 16; ++i)
        WKE_Post_Key(WKE_KEY_BACKSPACE);
    WKE_Script_Keys(text);
    WKE_Post_Key(WKE_KEY_ENTER);
}

}  // namespace

// The header button at content (100, 12) is at screen (512, 324). The fill sheet of 326 x 238
// around (512, 384) lies at (349, 265): mode 2 radio at (459, 332), first row field at
// (439, 356), last row at (586, 356), start value at (546, 398), increment at (546, 430),
// confirm at (634, 475).
TEST_F(SheetDialog, ColumnMenuSortsAndFillsThroughItsSheet)
{
    column_states.clear();
    pages[0].builder = count_builder;
    pages[0].init = column_init;
    pages[0].table_row_size = sizeof(Table_Row);
    pages[0].table_y = 30;
    desc.each_pass = column_pass;
    // Sort ascending: the header, Enter on "Spalte sortieren", Enter on "aufsteigend".
    WKE_Script_Click(512, 324);
    WKE_Post_Key(WKE_KEY_ENTER);
    WKE_Post_Key(WKE_KEY_ENTER);
    // Fill rows 2..4 with 7, 7.5, 8: the header, Down and Enter on "Spalte belegen".
    WKE_Script_Click(512, 324);
    WKE_Post_Key(WKE_KEY_DOWN);
    WKE_Post_Key(WKE_KEY_ENTER);
    WKE_Script_Click(462, 335);
    type_into(443, 360, "2");
    type_into(590, 360, "4");
    type_into(550, 402, "7");
    type_into(550, 434, "0.5");
    WKE_Script_Click(638, 479);
    EXPECT_EQ(Run_Dialog_Sheet(&desc, &pages[0]), 0);
    ASSERT_GE(column_states.size(), 3u);
    EXPECT_EQ(column_states[0], (std::vector<double>{3, 1, 2, 9, 9, 9}));
    EXPECT_EQ(column_states[1], (std::vector<double>{1, 2, 3, 9, 9, 9}));
    EXPECT_EQ(column_states.back(), (std::vector<double>{1, 7, 7.5, 8, 9, 9}));
}

// A first row larger than the last row moves the last row up to it: last 2, then first 4 fills
// row 4 alone.
TEST_F(SheetDialog, FillSheetMovesTheLastRowUpToTheFirst)
{
    column_states.clear();
    pages[0].builder = count_builder;
    pages[0].init = column_init;
    pages[0].table_row_size = sizeof(Table_Row);
    pages[0].table_y = 30;
    desc.each_pass = column_pass;
    WKE_Script_Click(512, 324);
    WKE_Post_Key(WKE_KEY_DOWN);
    WKE_Post_Key(WKE_KEY_ENTER);
    WKE_Script_Click(462, 335);
    type_into(590, 360, "2");
    type_into(443, 360, "4");
    type_into(550, 402, "5");
    WKE_Script_Click(638, 479);
    EXPECT_EQ(Run_Dialog_Sheet(&desc, &pages[0]), 0);
    ASSERT_GE(column_states.size(), 2u);
    EXPECT_EQ(column_states.back(), (std::vector<double>{3, 1, 2, 5, 9, 9}));
}

// Typed row numbers beyond any int are brought into the table before they become ints: a huge
// last row fills to the end of the table, a huge first row fills nothing, a first row below 1
// starts at row 1 with the start value. Start 5, increment 1 on the unsorted rows 3 1 2 9 9 9.
TEST_F(SheetDialog, FillSheetClampsTypedRowsToTheTable)
{
    struct Case {
        const char *first, *last;
        std::vector<double> want;
    };
    const Case cases[] = {
        {"2", "1e12", {3, 5, 6, 7, 8, 9}},
        {"5", "99999999999", {3, 1, 2, 9, 5, 6}},
        {"1e12", "1e13", {3, 1, 2, 9, 9, 9}},
        {"-1e12", "3", {5, 6, 7, 9, 9, 9}},
    };
    for (const Case &c : cases) {
        column_states.clear();
        Sheet_Tables_Reset();
        Sheet_Dialogs_Reset();
        Init_Dialog_Descriptor(&desc);
        Init_Page_Descriptors(3, pages);
        pages[0].builder = count_builder;
        pages[0].init = column_init;
        pages[0].table_row_size = sizeof(Table_Row);
        pages[0].table_y = 30;
        desc.each_pass = column_pass;
        WKE_Script_Click(512, 324);
        WKE_Post_Key(WKE_KEY_DOWN);
        WKE_Post_Key(WKE_KEY_ENTER);
        WKE_Script_Click(462, 335);
        type_into(590, 360, c.last);
        type_into(443, 360, c.first);
        type_into(550, 402, "5");
        type_into(550, 434, "1");
        WKE_Script_Click(638, 479);
        EXPECT_EQ(Run_Dialog_Sheet(&desc, &pages[0]), 0);
        ASSERT_GE(column_states.size(), 2u);
        EXPECT_EQ(column_states.back(), c.want) << c.first << " " << c.last;
    }
}
