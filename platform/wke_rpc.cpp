#include "platform/wke_rpc.h"

#include <cstdio>
#include <set>
#include <string>

#include "platform/wke_screen_internal.h"

using namespace wke_screen;

namespace {

std::set<std::string> &warned()
{
    static std::set<std::string> names;
    return names;
}

}  // namespace

int Draw_RPC_File(const char *file, int x, int y)
{
    Screen &s = S();
    Lock lock(s.mutex);
    trace("Draw_RPC_File %s %d %d", quoted(file, -1).c_str(), x, y);
    if (warned().insert(file ? file : "").second)
        std::fprintf(stderr, "WKE: Zeichnung \"%s\" wird nicht gezeigt\n", file ? file : "");
    return 0;
}

int WKE_RPC_Warnings()
{
    Screen &s = S();
    Lock lock(s.mutex);
    return static_cast<int>(warned().size());
}

void WKE_RPC_Reset()
{
    Screen &s = S();
    Lock lock(s.mutex);
    warned().clear();
}
