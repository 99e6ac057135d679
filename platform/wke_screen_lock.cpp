#include "platform/wke_screen_lock.h"

#include "platform/wke_screen_internal.h"

WKE_Screen_Lock::WKE_Screen_Lock() { wke_screen::S().mutex.lock(); }
WKE_Screen_Lock::~WKE_Screen_Lock() { wke_screen::S().mutex.unlock(); }
