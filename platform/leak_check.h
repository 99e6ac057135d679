#pragma once
// The platform plugin keeps its screens until the process ends: Qt never deletes them. Under
// LeakSanitizer they were reported at every exit and matched against the suppressions, which starts
// a symbolizer for each process. Marking the screens (and so what they own) as live keeps the
// leak check exact for everything else and costs nothing in a build without it.

#include <QGuiApplication>
#include <QScreen>

#if defined(__SANITIZE_ADDRESS__)
#define DECK61_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DECK61_LEAK_CHECK 1
#endif
#endif
#ifdef DECK61_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

// Call once the application object exists.
inline void Screens_Live_Until_The_End()
{
#ifdef DECK61_LEAK_CHECK
    for (QScreen *screen : QGuiApplication::screens()) {
        __lsan_ignore_object(screen);
        __lsan_ignore_object(screen->handle());
    }
#endif
}
