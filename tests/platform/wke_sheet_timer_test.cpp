#include "platform/wke_sheet_timer.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

void tick() {}

TEST(WKEClockTest, CountsMillisecondsOfElapsedTime)
{
    WKEClock_Set_Fixed(-1);
    const long before = WKEClock();
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    const long elapsed = WKEClock() - before;
    EXPECT_GE(elapsed, 120);
    EXPECT_LT(elapsed, 5000);
    WKEClock_Set_Fixed(1500);
    EXPECT_EQ(WKEClock(), 1500);
    WKEClock_Set_Fixed(-1);
    EXPECT_GE(WKEClock(), before + 120);
}

TEST(CallSometimesTest, InstalledFunctionIsKept)
{
    Set_CallSometimesFunc_to_PS(tick);
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), &tick);
    Set_CallSometimesFunc_to_PS(nullptr);
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), nullptr);
}

}  // namespace
