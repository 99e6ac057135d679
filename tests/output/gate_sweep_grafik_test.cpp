// The sweep's rows for the plot streams, their headers, diagrams and pictures, inline figures and markup.

#include "gate_sweep_output.h"

std::vector<gate_sweep::Eintrag> output_sweep_grafik()
{
    return {};
}
