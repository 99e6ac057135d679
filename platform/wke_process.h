#pragma once
// Process services of the desktop environment: starting a companion program with an argument
// list (never through a shell), waiting for it, and asking whether a program started here with
// a given window title still runs. The title of a program is the one registered for it with
// WKE_Set_Window_Title; the window search knows only programs this process started.

// Starts program with the argument vector argv (argv[0] the program itself, ended by a null
// entry). Mode 0 waits until the program has ended and returns its exit status (-1 when it could
// not be started or did not end normally). Mode 1 returns at once: 0 when it started, -1 when
// not. Mode 2 returns at once with the process id (above 0) for CheckWKEProcess, or -1. Any other
// mode starts nothing and gives -1. The user interface is blocked while mode 0 waits.
int WKESpawnv(int mode, const char *program, const char *const *argv);
// WKESpawnv with one environment value set (as 8-bit bytes) for the started program only; the
// running program's own environment stays as it is. A helper program learns so where to leave
// its answer: in a folder of this run's own, never at a fixed name in a shared folder.
int WKESpawnv_Env(int mode, const char *program, const char *const *argv, const char *name, const char *value);

// Starts program as WKESpawnv does (the bytes given, no shell), with its standard output and error
// written to the open descriptor output and its standard input empty, and waits for it at most
// limit_ms milliseconds (negative: without limit); a program still running then is ended. Its
// exit status; -1 when it could not be started, did not end normally or was ended at the limit.
// A descriptor that is not open starts nothing: -1 with errno EBADF.
int WKESpawnv_Output(const char *program, const char *const *argv, int output, int limit_ms);

// Registers the window title of a program (by its path as passed to WKESpawnv).
void WKE_Set_Window_Title(const char *program, const char *title);

// Non-null while a program started here whose registered title equals the first length bytes of
// title still runs.
void *FindWKEWindow(const char *title, int length);

// 1 when the program started with the id (mode 2) is no longer running (or was never started
// here), 0 while it runs; state receives its exit code once ended, else 0.
int CheckWKEProcess(int id, int *state);
// Brings the program's window forward; 1 while it runs, 0 otherwise.
int ShowWKEProcessWindow(int id, int how);

// Ends the program started with the id (mode 2) when it still runs (a time limit reached while
// waiting for it); 1 when it was running, 0 otherwise.
int WKEKillProcess(int id);

// Ends and forgets every program started with mode 1 that still runs (test support and exit).
void WKE_Process_Reset();
