#pragma once
// Tables of the output library's sweep kept in files of their own; gate_sweep_test.cpp joins them.

#include "gate_sweep_tabelle.h"

#include <vector>

// The plot streams, their headers, diagrams and pictures, inline figures and markup.
std::vector<gate_sweep::Eintrag> output_sweep_grafik();
// The list writers: paragraphs, tables, table lines, notes, texts, margins and slots.
std::vector<gate_sweep::Eintrag> output_sweep_listen();
