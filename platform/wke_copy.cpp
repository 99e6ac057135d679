#include "platform/wke_copy.h"

#include "platform/wke_files.h"

#include <cstdio>
#include <sys/stat.h>

int WKECopyFile(const char *source, const char *target, int fail_if_exists)
{
    if (!source || !target || !*source || !*target)
        return 0;
    struct stat st;
    if (stat(source, &st) != 0 || !S_ISREG(st.st_mode))
        return 0;
    if (fail_if_exists && stat(target, &st) == 0)
        return 0;
    FILE *in = std::fopen(source, "rb");
    if (!in)
        return 0;
    WKE_Replacement r;
    FILE *out = WKE_Open_Replacement(&r, target, 0, 0);
    if (!out) {
        std::fclose(in);
        return 0;
    }
    char buf[8192];
    size_t n;
    bool ok = true;
    while (ok && (n = std::fread(buf, 1, sizeof buf, in)) > 0)
        ok = std::fwrite(buf, 1, n, out) == n;
    ok = ok && !std::ferror(in);
    std::fclose(in);
    if (!ok) {
        WKE_Abandon_Replacement(&r);
        return 0;
    }
    return WKE_Commit_Replacement(&r) == 0 ? 1 : 0;
}
