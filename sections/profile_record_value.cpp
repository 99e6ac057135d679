#include "sections/profile_record_value.h"

#include <cmath>
#include <cstdint>
#include <cstring>

bool Profile_Record_Value(const unsigned char *at, bool never_negative, float *value)
{
    const uint32_t u = (uint32_t)at[0] | (uint32_t)at[1] << 8 | (uint32_t)at[2] << 16 | (uint32_t)at[3] << 24;
    float v;
    std::memcpy(&v, &u, 4);
    const bool plausible = v == 0 || (std::isfinite(v) && std::fabs(v) >= 1e-6f && std::fabs(v) <= 1e10f);
    if (!plausible || (never_negative && v < 0))
        return false;
    *value = v;
    return true;
}
