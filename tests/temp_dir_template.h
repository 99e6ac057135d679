#pragma once
// A mkdtemp template in the system's temporary folder ($TMPDIR, else /tmp), so that scratch
// folders of the tests lie where the machine keeps temporary files.

#include <cstdlib>
#include <string>

inline std::string Temp_Dir_Template(const char *prefix)
{
    const char *dir = std::getenv("TMPDIR");
    return std::string(dir && *dir ? dir : "/tmp") + "/" + prefix + "XXXXXX";
}
