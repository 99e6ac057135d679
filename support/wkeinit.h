#pragma once
// Environment start-up: the first thing main does.

#include "platform/wke_stdio.h"

// The program's own stream functions, registered with the environment library.
extern const Stdio_Fct_Table_Type Stdio_Fct_Table;

// Ignores SIGXFSZ (Ignore_File_Size_Signal), resets the library search directory, takes the
// working directory from "_WKE_CWD_" and registers Stdio_Fct_Table, in this order. Returns what
// WKECheckCWD returned: a program that cannot enter the folder it was named must not work on the
// files of the folder it was started in.
int Init_WKE_Environment();

// A write beyond the file-size limit (RLIMIT_FSIZE) then fails with EFBIG instead of ending the
// process.
void Ignore_File_Size_Signal();

// Changes to the directory named by "_WKE_CWD_"; reports a failure on standard output. Returns 0
// when the directory was entered or none is named (unset or empty), else the errno of the failed
// change.
int WKECheckCWD();

void Register_Stdio_Fct_Table();
