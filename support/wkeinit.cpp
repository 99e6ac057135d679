#include "support/wkeinit.h"

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>

#include "platform/wke_env.h"

namespace {

// The variadic entries pass their argument lists on to the v-functions of the run time.
int Stdio_fscanf(FILE *stream, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    int result = std::vfscanf(stream, format, args);
    va_end(args);
    return result;
}

int Stdio_fprintf(FILE *stream, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    int result = std::vfprintf(stream, format, args);
    va_end(args);
    return result;
}

int Stdio_sscanf(const char *text, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    int result = std::vsscanf(text, format, args);
    va_end(args);
    return result;
}

// Unbounded like the run time's sprintf: it is only there for the environment's callers; the
// program itself never calls it.
int Stdio_sprintf(char *buffer, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    int result = std::vsprintf(buffer, format, args);
    va_end(args);
    return result;
}

}  // namespace

const Stdio_Fct_Table_Type Stdio_Fct_Table = {
    18,
    std::fopen, std::fclose, std::fread, std::fwrite, std::ferror,
    Stdio_fscanf, Stdio_fprintf,
    std::fseek, std::ftell, std::fsetpos, std::fgetpos,
    std::fgets, std::fgetc, std::fputs, std::fputc, std::ungetc,
    Stdio_sscanf, Stdio_sprintf,
};

int WKECheckCWD()
{
    const char *cwd = WKEGetEnv("_WKE_CWD_");
    if (!cwd || !*cwd)
        return 0;
    errno = 0;
    if (SetCurrentDirectoryA(cwd))
        return 0;
    const int error = errno ? errno : ENOENT;
    std::printf("WKECheckCWD: Fehler beim Setzen des CWD=%s\n", cwd);
    std::fflush(stdout);
    return error;
}

void Register_Stdio_Fct_Table() { WKESetStdioFctPtr(&Stdio_Fct_Table); }

void Ignore_File_Size_Signal()
{
    // Beyond a file-size limit the system would end the program with SIGXFSZ in the middle of a
    // save; ignored, the write fails with EFBIG, the old file stays and the user is told why.
    std::signal(SIGXFSZ, SIG_IGN);
}

int Init_WKE_Environment()
{
    Ignore_File_Size_Signal();
    SetWKEDllDirectory(nullptr);
    const int cwd_error = WKECheckCWD();
    Register_Stdio_Fct_Table();
    return cwd_error;
}
