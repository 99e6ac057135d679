#include "output/versionfile.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/wke_env.h"
#include "platform/wke_files.h"

namespace {

char version_text[256];

// Drops one line end (LF, CR LF or a lone CR) from the end of a line read with fgets.
void Drop_Line_End(char *line)
{
    size_t n = std::strlen(line);
    if (n && line[n - 1] == '\n')
        line[--n] = '\0';
    if (n && line[n - 1] == '\r')
        line[--n] = '\0';
}

}  // namespace

const char *Read_Program_Version_File(const char *program)
{
    const char *exec = WKEGetEnv("EXEC");
    if (!exec || !program)
        return nullptr;
    std::string path = std::string(exec) + "/" + program + "/VERSION";
    FILE *file = WKE_Open_Regular(path.c_str());
    if (!file)
        return nullptr;
    version_text[0] = '\0';
    // Only a real line end is dropped: a last line without one keeps all its characters.
    if (std::fgets(version_text, sizeof version_text, file)) {
        // The rest of an overlong first line is no patch line.
        if (!std::strchr(version_text, '\n')) {
            int c;
            while ((c = std::fgetc(file)) != EOF && c != '\n') {
            }
        }
        Drop_Line_End(version_text);
    }
    char line[256];
    while (std::fgets(line, sizeof line, file)) {
        size_t len = std::strlen(version_text);
        if (len < 2)
            continue;
        Drop_Line_End(line);
        for (const char *p = std::strchr(line, '<'); p; p = std::strchr(p + 1, '<')) {
            if (p[1] && p[2]) {
                version_text[len - 2] = p[1];
                version_text[len - 1] = p[2];
            }
        }
    }
    std::fclose(file);
    return version_text;
}
