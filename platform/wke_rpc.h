#pragma once
// Drawings in the window library's own vector format (".RPC"), placed with their origin at a
// screen point. The format is the closed library's and is not read here: the call is recorded on
// the screen trace ("Draw_RPC_File", the name, x, y), draws nothing and warns once per name, so
// that a caller falls back visibly instead of showing a stale screen.

// Returns 0 (nothing drawn).
int Draw_RPC_File(const char *file, int x, int y);
// Number of names warned about so far, and its reset (test support).
int WKE_RPC_Warnings();
void WKE_RPC_Reset();
