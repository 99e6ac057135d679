#pragma once
// Fixture of the national-annex sheet tests: fresh DRAM/DATA/EXEC folders, a reset virtual screen
// and view areas with the fixed text metric, and the program registration of the run.

#include "envui/view_area.h"
#include "nad/nad_test_util.h"
#include "nad/nadapp.h"
#include "nad/nadtrace.h"
#include "nad/sheets/nadselect.h"
#include "platform/wke_files.h"
#include "platform/wke_screen.h"
#include "platform/wke_sheets.h"

#include <string>

namespace nadsheettest {

class Sheets : public nadtest::Env {
protected:
    void SetUp() override
    {
        nadtest::Env::SetUp();
        WKE_Screen_Reset();
        WKE_Sheets_Reset();
        View_Areas_Reset();
        WKE_Set_Fixed_Metric(true);
        NAD_Applications_Reset();
        NAD_Selection_Reset();
    }
    void TearDown() override
    {
        View_Areas_Reset();
        WKE_Sheets_Reset();
        WKE_Screen_Reset();
        NAD_Applications_Reset();
        Set_CurOb_Application_Number(61);
        nadtest::Env::TearDown();
    }
    // Registers program `number` (masks: the mask words of "#NADS -1", empty: none given).
    void register_program(int number, const std::string &masks = std::string())
    {
        NAD_Applications_Reset();
        const std::string dir = exec + "/P" + std::to_string(number);
        mkdir(dir.c_str(), 0755);
        char file[32];
        std::snprintf(file, sizeof file, "/APP%04d.DEF", number);
        nadtest::write_file(dir + file, masks.empty() ? "#NADS 1023\n" : "#NADS -1\n" + masks + "\n");
        Set_CurOb_Application_Number(number);
        Scan_NAD_Applications();
    }
    // A tall sheet over the whole screen with one view area (10, 10)-(1000, 760), no sliders.
    int open_area()
    {
        Define_Prop_Sheet(0, 0, 1023, 767, 1, 0, "Parameter", 1000, 0);
        const int a = Create_View_Area(10, 10, 1000, 760, 0, 0);
        Activate_Prop_Sheet();
        return a;
    }
    static int count_trace(const std::string &prefix)
    {
        int n = 0;
        for (const std::string &l : WKE_Trace())
            if (l.compare(0, prefix.size(), prefix) == 0)
                ++n;
        return n;
    }
};

}  // namespace nadsheettest
