#pragma once
// Two small services of the environment library used by the utility routines: the periodic
// callback of the property sheets and the run-time clock.

// The function that the environment's property sheets call periodically while they wait for
// input. Installing a null pointer removes it.
typedef void (*CallSometimes_Fct)(void);
void Set_CallSometimesFunc_to_PS(CallSometimes_Fct callback);
// The installed function (null when none); the sheet runner calls it while it waits.
CallSometimes_Fct Get_CallSometimesFunc_of_PS();

// Clock ticks of one millisecond of elapsed time since the process started, as the run time of
// the original platform counts them.
long WKEClock();
// Test support: a fixed tick count that WKEClock returns from now on; a negative value returns
// to the real clock.
void WKEClock_Set_Fixed(long ticks);
