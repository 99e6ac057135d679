#include "support/memory.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/wke_env.h"
#include "support/message.h"

namespace {

Mem_Realloc_Function realloc_function = nullptr;

int alloc_count = 0;
size_t alloc_slack = 0;
bool stopping = false;

const char out_of_memory_text[] = "Speicher nicht aussreichend!";

void *Raw_Realloc(void *p, size_t size)
{
    if (realloc_function)
        return realloc_function(p, size);
    return std::realloc(p, size);
}

// The out-of-memory stop. The message goes through the router in the current mode; when the
// router itself runs out of memory while delivering it, the message goes straight to the
// environment's output instead of round again.
[[noreturn]] void Out_Of_Memory_Stop()
{
    if (!stopping) {
        stopping = true;
        Put_Message("%s", out_of_memory_text);
    } else {
        PrintMessage(out_of_memory_text);
    }
    std::exit(2);
}

// n + slack, or the stop when the sum does not fit.
size_t With_Slack(size_t n)
{
    if (n > SIZE_MAX - alloc_slack)
        Out_Of_Memory_Stop();
    return n + alloc_slack;
}

}  // namespace

// ---- tracked interface ------------------------------------------------------------------

void *Mem_Malloc(const char *, int, const char *, size_t size)
{
    if (realloc_function)
        return realloc_function(nullptr, size);
    return std::malloc(size);
}

void *Mem_Calloc(const char *, int, const char *, size_t count, size_t size)
{
    if (!realloc_function)
        return std::calloc(count, size);
    if (size != 0 && count > SIZE_MAX / size)
        return nullptr;
    void *p = realloc_function(nullptr, count * size);
    if (p)
        std::memset(p, 0, count * size);
    return p;
}

void *Mem_Realloc(const char *, int, const char *, void *p, size_t size)
{
    return Raw_Realloc(p, size);
}

char *Mem_Strdup(const char *file, int line, const char *tag, const char *s)
{
    if (!s)
        return nullptr;
    size_t n = std::strlen(s) + 1;
    char *copy = static_cast<char *>(Mem_Malloc(file, line, tag, n));
    if (copy)
        std::memcpy(copy, s, n);
    return copy;
}

void Mem_Free(const char *, int, const char *, void *p)
{
    std::free(p);
}

int Mem_Check_Heap() { return 1; }
int Mem_Block_Count() { return 0; }
int Mem_Bytes_In_Use() { return 0; }
int Mem_Peak_Bytes() { return 0; }
void Mem_Init() {}
void Mem_Exit() {}
void Mem_Report() {}
void Mem_Mark() {}

void Mem_Set_Realloc_Function(Mem_Realloc_Function fn) { realloc_function = fn; }

// ---- aborting allocation ----------------------------------------------------------------

void Reset_Alloc_Count() { alloc_count = 0; }

int Get_Alloc_Count() { return alloc_count; }

int Set_Alloc_Slack(int n)
{
    alloc_slack = n < 0 ? 0 : static_cast<size_t>(n);
    return static_cast<int>(alloc_slack);
}

void Check_Memory(const void *p)
{
    if (!p)
        Out_Of_Memory_Stop();
}

void *Safe_Realloc(void *p, size_t n, int zero)
{
    size_t size = With_Slack(n);
    if (size == 0) {
        // Shrinking to nothing releases the block; the caller's pointer becomes the null result.
        if (p) {
            Mem_Free(__FILE__, __LINE__, "null", p);
            --alloc_count;
        }
        return nullptr;
    }
    void *q = Mem_Realloc(__FILE__, __LINE__, "null", p, size);
    if (!q)
        Out_Of_Memory_Stop();
    if (zero)
        std::memset(q, 0, size);
    if (!p)
        ++alloc_count;
    return q;
}

void *Safe_Alloc_Zeroed(size_t n)
{
    return Safe_Realloc(nullptr, n, 1);
}

double **Safe_Alloc_2D(double **p, int rows, int cols)
{
    if (rows <= 0 || cols <= 0) {
        Safe_Free(&p);
        return nullptr;
    }
    static_assert(sizeof(double *) <= sizeof(double) && sizeof(double) % sizeof(double *) == 0,
                  "row pointers must keep the doubles behind them aligned");
    const size_t r = static_cast<size_t>(rows);
    const size_t c = static_cast<size_t>(cols);
    if (r > SIZE_MAX / sizeof(double *) || c > (SIZE_MAX / sizeof(double)) / r)
        Out_Of_Memory_Stop();
    // Round the pointer part up to whole doubles so that the data stay aligned.
    const size_t header = (r * sizeof(double *) + sizeof(double) - 1) / sizeof(double) * sizeof(double);
    const size_t data = r * c * sizeof(double);
    if (data > SIZE_MAX - header)
        Out_Of_Memory_Stop();
    double **m = static_cast<double **>(Safe_Realloc(p, header + data, 0));
    double *first = reinterpret_cast<double *>(reinterpret_cast<char *>(m) + header);
    for (size_t i = 0; i < r; ++i)
        m[i] = first + i * c;
    return m;
}

char *Counted_Strdup(const char *s)
{
    char *copy = Mem_Strdup(__FILE__, __LINE__, "null", s);
    if (copy)
        ++alloc_count;
    return copy;
}

void Copy_Doubles_Alloc(int n, double **pp, const double *src)
{
    if (!pp)
        return;
    if (n <= 0) {
        *pp = static_cast<double *>(Safe_Realloc(*pp, 0, 0));
        return;
    }
    const size_t count = static_cast<size_t>(n);
    if (count > SIZE_MAX / sizeof(double))
        Out_Of_Memory_Stop();
    *pp = static_cast<double *>(Safe_Realloc(*pp, count * sizeof(double), 0));
    if (src)
        std::memmove(*pp, src, count * sizeof(double));
}

void Safe_Free(void **pp)
{
    if (!pp || !*pp)
        return;
    Mem_Free(__FILE__, __LINE__, "null", *pp);
    --alloc_count;
    *pp = nullptr;
}

void Reset_Alloc_State()
{
    alloc_count = 0;
    alloc_slack = 0;
    realloc_function = nullptr;
    stopping = false;
}
