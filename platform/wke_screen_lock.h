#pragma once
// Holds the virtual screen's mutex across several px calls, so that a worker thread (the busy
// animation) draws a whole frame while no other thread draws. Recursive: px calls made while it
// is held lock again without waiting.

class WKE_Screen_Lock {
public:
    WKE_Screen_Lock();
    ~WKE_Screen_Lock();
    WKE_Screen_Lock(const WKE_Screen_Lock &) = delete;
    WKE_Screen_Lock &operator=(const WKE_Screen_Lock &) = delete;
};
