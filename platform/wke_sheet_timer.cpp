#include "platform/wke_sheet_timer.h"

#include <chrono>

namespace {

CallSometimes_Fct call_sometimes = nullptr;
long fixed_ticks = -1;

std::chrono::steady_clock::time_point process_start()
{
    static const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    return start;
}

// Taken during static initialisation, so that the clock counts from the start of the process.
const std::chrono::steady_clock::time_point start_at_load = process_start();

}  // namespace

void Set_CallSometimesFunc_to_PS(CallSometimes_Fct callback)
{
    call_sometimes = callback;
}

CallSometimes_Fct Get_CallSometimesFunc_of_PS()
{
    return call_sometimes;
}

long WKEClock()
{
    if (fixed_ticks >= 0)
        return fixed_ticks;
    (void)start_at_load;
    const auto elapsed = std::chrono::steady_clock::now() - process_start();
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void WKEClock_Set_Fixed(long ticks)
{
    fixed_ticks = ticks < 0 ? -1 : ticks;
}
