#pragma once
// Environment services of the desktop environment, provided on Linux by this layer.
// Everything above platform/ calls these names and never asks which system it runs on.

#include <cstdio>

// Environment value as an 8-bit string, or a null pointer when it is unset and has no default.
// EXEC, DATA, TEMP and DRAM always have a value: when unset, EXEC is the directory of the
// executable, DATA the shipped data directory, TEMP the system's temporary directory and DRAM a
// per-user directory ($XDG_DATA_HOME/deck61, else ~/.local/share/deck61), created on first use.
const char *WKEGetEnv(const char *name);

// Resets the search directory of the environment's libraries; nothing to do here.
void SetWKEDllDirectory(const char *dir);

// Changes the working directory; non-zero on success.
int SetCurrentDirectoryA(const char *path);

// The private data directory of the current object (initially the DATA directory) and the
// library's data directory. The setters copy the path (cut at the storage size).
const char *CurOb_Privat_Datapath();
void Set_CurOb_Privat_Datapath(const char *path);
void Set_WKE_Data_Path(const char *path);
const char *Get_WKE_Data_Path();

// Help registration. No help viewer exists here: Helpview records the last key asked for and
// shows a message box (WKE_Message_Box) that names the topic and says that no help viewer is
// installed.
void Init_Helpview(const char *directory, const char *help_file);
void Helpview(const char *key);
const char *Helpview_Last_Key();
const char *Helpview_File();

// Message output of the environment: the text goes to standard error, one line.
void PrintMessage(const char *text);

// Test support: forget every cached default and stored path.
void WKE_Env_Reset();
