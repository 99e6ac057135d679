#include "platform/oli_view.h"

#include <cstdio>

// Until the viewer exists, the hand-over is reported so that nothing fails silently.
int Quick_OLI_View(const char *component, const char *path)
{
    std::fprintf(stderr, "Quick_OLI_View(%s, %s): no viewer here\n", component ? component : "",
                 path ? path : "");
    return 1;
}

int Quick_OLI_Print(const char *component, const char *path)
{
    std::fprintf(stderr, "Quick_OLI_Print(%s, %s): no printer here\n", component ? component : "",
                 path ? path : "");
    return 1;
}
