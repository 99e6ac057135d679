// The sweep's rows for the screen's drawing primitives, the mouse, messages, processes and scripts.

#include "gate_sweep_platform.h"

std::vector<gate_sweep::Eintrag> platform_sweep_bildschirm()
{
    return {};
}
