// The sweep's rows for the property sheets: their buttons, fields, registers, scrollable areas and edits.

#include "gate_sweep_platform.h"

std::vector<gate_sweep::Eintrag> platform_sweep_blatt()
{
    return {};
}
