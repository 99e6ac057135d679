#pragma once
// Tables of the platform's sweep kept in files of their own; gate_sweep_test.cpp joins them.

#include "gate_sweep_tabelle.h"

#include <vector>

// The property sheets: their buttons, fields, registers, scrollable areas and edits.
std::vector<gate_sweep::Eintrag> platform_sweep_blatt();
// The screen's drawing primitives, the mouse, messages, processes and scripts.
std::vector<gate_sweep::Eintrag> platform_sweep_bildschirm();
