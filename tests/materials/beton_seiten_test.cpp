// Concrete and steel definition pages: values shown in display units, the automatic modulus
// from the displayed f_ck, and a cancelled free definition that gives the record back.

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "envui/sheet_adders.h"
#include "envui/sheet_dialog.h"
#include "envui/sheet_table.h"
#include "envui/view_area.h"
#include "materials/beton_seiten.h"
#include "platform/wke_screen.h"
#include "platform/wke_sheets.h"
#include "screenshot_util.h"

namespace {

class BetonSeiten : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        Sheet_Tables_Reset();
        Sheet_Adders_Reset();
        Sheet_Dialogs_Reset();
        View_Areas_Reset();
        WKE_Sheets_Reset();
        WKE_Screen_Reset();
    }
};

// A cancelled free definition (the input ends) leaves the caller's record as it was.
TEST_F(BetonSeiten, CancelGivesTheRecordBack)
{
    Beton_Daten b;
    Beton_Init(&b, 7, 0, 2200);  // C40/50
    const Beton_Daten vorher = b;
    EXPECT_EQ(Beton_Freie_Definition(&b), 0);
    EXPECT_EQ(std::memcmp(&b, &vorher, sizeof b), 0);
    Betonstahl_Daten s;
    Betonstahl_Init(&s, 1);
    const Betonstahl_Daten s_vorher = s;
    EXPECT_EQ(Betonstahl_Freie_Definition(&s), 0);
    EXPECT_EQ(std::memcmp(&s, &s_vorher, sizeof s), 0);
    EXPECT_EQ(Beton_Freie_Definition(nullptr), 0);
}

// C25/30: f_ck 25 000 kN/m2 is shown as 25 MN/m2, eps_c2 -0.002 as 2 per mille; the automatic
// modulus is Beton_Ecm(25 000) / 1000 MN/m2, also for a lightweight record.
TEST_F(BetonSeiten, PageInDisplayUnitsAndRenderedForLookingAt)
{
    WKE_Set_Fixed_Metric(false);
    Beton_Daten b;
    Beton_Init(&b, 3, 0, 2200);
    b.leicht = 1;
    b.rho = 1800;
    b.E_auto = 1;
    Define_Prop_Sheet(200, 150, 800, 450, 1, 0, "Freie Definition des Betons", 100, 0);
    const int area = Create_View_Area(210, 180, 790, 440, 0, 0);
    Activate_Prop_Sheet();
    EXPECT_EQ(Beton_Parameterseite(area, 20, 0, &b), 183);
    EXPECT_DOUBLE_EQ(b.fck, 25.0);
    EXPECT_NEAR(b.eps_c2, 2.0, 1e-12);
    EXPECT_NEAR(b.Ecm, Beton_Ecm(25000.0) * 0.001, 1e-9);
    Update_View_Area(area);
    screenshots::Keep_Screen("beton_parameterseite.png");
    // The dialog level ends: the values go back to their stored units.
    Apply_Dialog_Values(0);
    Undefine_Prop_Sheet();
}

}  // namespace
