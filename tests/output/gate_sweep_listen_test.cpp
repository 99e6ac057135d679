// The sweep's rows for the list writers: paragraphs, tables, table lines, notes, texts, margins and slots.

#include "gate_sweep_output.h"

std::vector<gate_sweep::Eintrag> output_sweep_listen()
{
    return {};
}
