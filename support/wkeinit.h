#pragma once
// Environment start-up: the first thing main does.

#include "platform/wke_stdio.h"

// The program's own stream functions, registered with the environment library.
extern const Stdio_Fct_Table_Type Stdio_Fct_Table;

// Resets the library search directory, takes the working directory from "_WKE_CWD_" and
// registers Stdio_Fct_Table, in this order.
void Init_WKE_Environment();

// Changes to the directory named by "_WKE_CWD_"; reports a failure on standard output.
void WKECheckCWD();

void Register_Stdio_Fct_Table();
