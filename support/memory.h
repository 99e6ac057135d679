#pragma once
// Memory of the library is taken through two layers.
//
// The tracked interface takes the caller's source file, line and a tag with every request so
// that a diagnostic build could account for blocks; this build ignores them and calls the run
// time's allocation functions. It returns null on failure and leaves the handling to the caller.
//
// The aborting allocation above it never returns failure: when memory runs out it sends
// "Speicher nicht aussreichend!" through the message router and ends the process with status 2.
// It keeps a counter of live blocks (diagnostic only) and a slack added to every request.

#include <cstddef>

// ---- tracked interface ------------------------------------------------------------------

void *Mem_Malloc(const char *file, int line, const char *tag, size_t size);
void *Mem_Calloc(const char *file, int line, const char *tag, size_t count, size_t size);
void *Mem_Realloc(const char *file, int line, const char *tag, void *p, size_t size);
char *Mem_Strdup(const char *file, int line, const char *tag, const char *s);
void Mem_Free(const char *file, int line, const char *tag, void *p);

// Entry points of the diagnostic build; inert here.
int Mem_Check_Heap();     // 1: nothing found wrong
int Mem_Block_Count();    // 0
int Mem_Bytes_In_Use();   // 0
int Mem_Peak_Bytes();     // 0
void Mem_Init();
void Mem_Exit();
void Mem_Report();
void Mem_Mark();

// Test support: every request of the tracked interface goes through fn (realloc semantics: a
// null p asks for a new block; blocks must be releasable with free). A null fn restores the run time's allocation functions.
using Mem_Realloc_Function = void *(*)(void *p, size_t size);
void Mem_Set_Realloc_Function(Mem_Realloc_Function fn);

// ---- aborting allocation ----------------------------------------------------------------

void Reset_Alloc_Count();
int Get_Alloc_Count();

// Bytes added to every request of Safe_Realloc, Safe_Alloc_Zeroed, Safe_Alloc_2D and
// Copy_Doubles_Alloc; a negative n stores 0. Returns the stored slack.
int Set_Alloc_Slack(int n);

// Nothing when p is set; the out-of-memory stop when p is null.
void Check_Memory(const void *p);

// Reallocates p to n + slack bytes (a new block when p is null, counted as live). A total of 0
// releases p and returns null. With zero set, every byte of the result is cleared. A size that
// cannot be represented or obtained ends the process.
void *Safe_Realloc(void *p, size_t n, int zero);

// A new cleared block of n + slack bytes, counted as live; null when that sum is 0.
void *Safe_Alloc_Zeroed(size_t n);

// One block holding rows row pointers followed by rows x cols doubles, row r starting at
// element r * cols. A previous matrix p is reallocated as one block (contents not cleared), and
// its values are not kept at their places: the row pointers in front of the doubles take room
// by the row count and the rows are cut by the column count, so after a change of either the
// old values stand shifted (an element of the old row r no longer at m[r][c]). Refill the
// matrix after such a change, or allocate a new one and copy. rows or cols of 0 or less
// releases p and returns null. One Safe_Free releases the whole matrix.
double **Safe_Alloc_2D(double **p, int rows, int cols);

// A counted copy of s; null (no stop) when memory runs out or s is null.
char *Counted_Strdup(const char *s);

// *pp reallocated to n doubles (plus slack) and filled from src. n <= 0: *pp reallocated to
// the slack alone, i.e. released and null without slack.
void Copy_Doubles_Alloc(int n, double **pp, const double *src);

// Releases *pp, lowers the counter and sets *pp to null; nothing when pp or *pp is null.
void Safe_Free(void **pp);

template <class T>
inline void Safe_Free(T **pp)
{
    if (!pp)
        return;
    void *p = const_cast<void *>(static_cast<const void *>(*pp));
    Safe_Free(&p);
    *pp = nullptr;
}

// Test support: counter and slack back to 0, the run time's allocation functions restored.
void Reset_Alloc_State();
