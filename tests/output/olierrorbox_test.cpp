// The standard boxes: their text and the error code each returns.

#include "output/olierrorbox.h"

#include <gtest/gtest.h>
#include <string>

#include "platform/wke_modal.h"
#include "platform/wke_sheets.h"

namespace {

TEST(ErrorBoxes, TextAndCode)
{
    struct Case {
        int (*show)();
        int code;
        const char *text;
    } const cases[] = {{Show_Read_Error, 101, "Lesefehler !!!"},
                       {Show_Write_Error, 102, "Schreibfehler !!!"},
                       {Show_Data_Error, 103, "Datenfehler !!!"}};
    for (const Case &c : cases) {
        WKE_Sheets_Reset();
        EXPECT_EQ(c.show(), c.code);
        ASSERT_EQ(WKE_Last_Message_Line_Count(), 1);
        EXPECT_STREQ(WKE_Last_Message_Line(0), c.text);
    }
    // A text with '%' is shown as it is.
    Show_Message_Text("Lastfall 100 %s %n");
    ASSERT_EQ(WKE_Last_Message_Line_Count(), 1);
    EXPECT_STREQ(WKE_Last_Message_Line(0), "Lastfall 100 %s %n");
    Show_Message_Text(nullptr);
    EXPECT_EQ(WKE_Last_Message_Line_Count(), 1);
    OliUtilities_Nothing();
    WKE_Sheets_Reset();
}

}  // namespace
