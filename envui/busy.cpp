#include "envui/busy.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// ---- busy animation ----

struct Busy {
    std::thread thread;
    std::atomic<bool> run{false};
    std::atomic<int> frames{0};
    std::mutex wake_mutex;
    std::condition_variable wake;
    int x = 0, y = 0;  // written before the thread starts, read by it only
};

Busy &B()
{
    static Busy b;
    return b;
}

constexpr int kSquare = 84;

void busy_thread(int x, int y)
{
    Busy &b = B();
    std::vector<unsigned char> saved;
    {
        WKE_Screen_Lock lock;
        saved.resize(static_cast<size_t>(pxQSvR(x, y, x + kSquare - 1, y + kSquare - 1)));
        pxSvRc(x, y, x + kSquare - 1, y + kSquare - 1, saved.data());
    }
    int k = 0;
    while (b.run.load()) {
        {
            WKE_Screen_Lock lock;
            const int old = pxBuff(-1);
            pxStRc(saved.data());
            pxSvRc(x, y, x + kSquare - 1, y + kSquare - 1, saved.data());
            pxDrawPartialTransparentDIB("Anima2.bmp", 1 + 85 * k, 1, kSquare, kSquare, x, y, x + kSquare - 1,
                                        y + kSquare - 1, 0, 0, 255, 255, 0);
            pxBuff(old);
            pxFlsh();
        }
        b.frames.fetch_add(1);
        k = (k + 1) % 12;
        std::unique_lock<std::mutex> wait(b.wake_mutex);
        b.wake.wait_for(wait, std::chrono::milliseconds(100), [&] { return !b.run.load(); });
    }
    WKE_Screen_Lock lock;
    pxStRc(saved.data());
    pxFlsh();
}

// ---- state of the other routines ----

struct Box {
    bool open = false;
    std::vector<unsigned char> saved;
};

struct Bar {
    bool used = false;
    int x = 0, y = 0, width = 0;
    bool framed = false;
    int length = 0;
    double pause = 0;
};

struct State {
    Box box;
    int zoom_steps = 10, zoom_pause = 15;
    int tolerance = 3;
    Bar bars[6];
    int colours[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    double deadline = 0;
    int sand_frame = 0, sand_x = 0, sand_y = 0, sand_bg = 0;
    double sand_due = 0;
};

State &T()
{
    static State t;
    return t;
}

double now_seconds() { return static_cast<double>(WKEClock()) * 0.001; }

}  // namespace

int Start_Busy_Animation(int x, int y)
{
    Busy &b = B();
    if (b.run.load())
        return 0;
    if (b.thread.joinable())  // a thread that was stopped but not yet joined
        b.thread.join();
    if (x < 0 || y < 0) {
        x = NPIXEL_X / 2 - 41;
        y = NPIXEL_Y / 2 - 41;
    }
    b.x = x;
    b.y = y;
    b.frames.store(0);
    b.run.store(true);
    b.thread = std::thread(busy_thread, x, y);
    return 1;
}

void Stop_Busy_Animation()
{
    Busy &b = B();
    {
        std::lock_guard<std::mutex> lock(b.wake_mutex);
        b.run.store(false);
    }
    b.wake.notify_all();
    if (b.thread.joinable())
        b.thread.join();
}

int Busy_Animation_Running() { return B().run.load() ? 1 : 0; }
int Busy_Animation_Frames() { return B().frames.load(); }

void Open_Screen_Box(int x0, int y0, int x1, int y1)
{
    State &t = T();
    if (t.box.open)
        Close_Screen_Box();
    t.box.saved.assign(static_cast<size_t>(pxQSvR(x0, y0, x1, y1)), 0);
    pxSvRc(x0, y0, x1, y1, t.box.saved.data());
    t.box.open = true;
    const int old = pxQFgc();
    pxFgc(GetWKEColor(-1));
    pxRect(x0, y0, x1, y1);
    pxFgc(old);
}

void Close_Screen_Box()
{
    State &t = T();
    if (!t.box.open)
        return;
    pxStRc(t.box.saved.data());
    t.box.open = false;
    t.box.saved.clear();
    pxFlsh();
}

int Set_Zoom_Animation(int steps, int pause_ms)
{
    State &t = T();
    if (steps < 0) {
        t.zoom_steps = 10;
        t.zoom_pause = 15;
    } else {
        t.zoom_steps = std::min(steps, 1000);
        t.zoom_pause = std::max(0, std::min(pause_ms, 1000));
    }
    return t.zoom_steps;
}

void Zoom_Rectangle(int x0, int y0, int x1, int y1, int X0, int Y0, int X1, int Y1)
{
    const State &t = T();
    const int N = t.zoom_steps;
    if (N < 0)
        return;
    const int old = pxQFgc();
    pxFgc(100);
    pxSBop(3);
    auto at = [N](int from, int to, int i) {
        return static_cast<int>(std::trunc(from + i * (static_cast<double>(to) - from) / (N + 1)));
    };
    for (int i = 0; i <= N; ++i) {
        const int a = at(x0, X0, i), b = at(y0, Y0, i), c = at(x1, X1, i), d = at(y1, Y1, i);
        for (int pass = 0; pass < 2; ++pass) {
            pxLine(a, b, c, b);
            pxLine(c, b, c, d);
            pxLine(c, d, a, d);
            pxLine(a, d, a, b);
            if (pass == 0) {
                pxFlsh();
                WKESleep(t.zoom_pause);
            }
        }
    }
    pxFgc(old);
    pxSBop(0);
}

void Set_Pick_Tolerance(int pixels) { T().tolerance = std::max(0, pixels); }
int Get_Pick_Tolerance() { return T().tolerance; }

int Point_Near_Segment(int x0, int y0, int x1, int y1, int x, int y)
{
    const double t = T().tolerance;
    const double X0 = x0, Y0 = y0, X1 = x1, Y1 = y1, X = x, Y = y;
    if ((X < X0 - t && X < X1 - t) || (X > X0 + t && X > X1 + t) || (Y < Y0 - t && Y < Y1 - t) ||
        (Y > Y0 + t && Y > Y1 + t))
        return 0;
    const double dx = X1 - X0, dy = Y1 - Y0;
    const double len2 = dx * dx + dy * dy;
    if (len2 == 0)  // a segment without length is its end point
        return std::hypot(X - X0, Y - Y0) <= t ? 1 : 0;
    return std::fabs(dx * (Y - Y0) - dy * (X - X0)) / std::sqrt(len2) <= t ? 1 : 0;
}

// ---- progress bars ----

namespace {

void bar_colours()
{
    static const int rgb[8][3] = {{32, 96, 192},  {0, 127, 207},  {113, 175, 229}, {166, 202, 240},
                                  {32, 64, 128},  {0, 0, 0},      {255, 251, 240}, {235, 245, 225}};
    for (int i = 0; i < 8; ++i)
        T().colours[i] = Nearest_Color_Index(rgb[i][0], rgb[i][1], rgb[i][2]);
}

// Row colours 0..7 of the fill.
int fill_colour(int row)
{
    static const int role[8] = {0, 1, 2, 3, 2, 1, 0, 4};
    return T().colours[role[row]];
}

void pause_after(double seconds)
{
    if (seconds <= 0)
        return;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(std::min(seconds, 60.0));
    while (std::chrono::steady_clock::now() < end) {
    }
}

Bar *bar(int slot)
{
    if (slot < 0 || slot > 5 || !T().bars[slot].used)
        return nullptr;
    return &T().bars[slot];
}

}  // namespace

int Create_Progress_Bar(int x, int y, int width, int framed)
{
    State &t = T();
    if (width < 0)
        return -1;
    int slot = -1;
    for (int i = 0; i < 6; ++i)
        if (!t.bars[i].used) {
            slot = i;
            break;
        }
    if (slot < 0)
        return -1;
    bar_colours();
    Bar &b = t.bars[slot];
    b = Bar{true, x, y, width, framed != 0, 0, 0};
    const int old = pxQFgc();
    if (b.framed) {
        Open_Screen_Box(x - 10, y - 10, x + width + 20, y + 28);
        Draw_Prop_Sheet_Box(x - 10, y - 10, x + width + 10, y + 18);
    }
    pxFgc(t.colours[7]);
    pxRect(x, y, x + width, y + 7);
    pxFgc(t.colours[5]);
    pxLine(x - 1, y - 1, x + width, y - 1);
    pxLine(x - 1, y - 1, x - 1, y + 7);
    pxFgc(t.colours[6]);
    pxLine(x, y + 8, x + width + 1, y + 8);
    pxLine(x + width + 1, y, x + width + 1, y + 7);
    pxFgc(old);
    pxFlsh();
    return slot;
}

void Set_Progress_Bar(int slot, double fraction)
{
    Bar *b = bar(slot);
    if (!b)
        return;
    double f = fraction * b->width;
    if (!(f == f))
        f = 0;
    const int d = static_cast<int>(std::max(0.0, std::min(static_cast<double>(b->width), std::trunc(f))));
    if (d == b->length)
        return;
    const int old = pxQFgc();
    if (d > b->length) {
        for (int row = 0; row < 8; ++row) {
            pxFgc(fill_colour(row));
            pxLine(b->x + b->length, b->y + row, b->x + d, b->y + row);
        }
        pxFgc(T().colours[5]);
        pxLine(b->x + d, b->y, b->x + d, b->y + 7);
    } else {
        pxFgc(T().colours[7]);
        pxRect(b->x + d, b->y, b->x + b->length, b->y + 7);
        pxFgc(T().colours[5]);
        pxLine(b->x + b->length, b->y, b->x + b->length, b->y + 7);
    }
    b->length = d;
    pxFgc(old);
    pxFlsh();
    pause_after(b->pause);
}

void Set_Progress_Bar_Pause(int slot, double seconds)
{
    if (Bar *b = bar(slot))
        b->pause = seconds > 0 ? std::min(seconds, 60.0) : 0;
}

void Close_Progress_Bar(int slot)
{
    Bar *b = bar(slot);
    if (!b)
        return;
    if (b->framed) {
        Close_Screen_Box();
    } else {
        const int old = pxQFgc();
        pxFgc(GetWKEColor(-1));
        pxRect(b->x - 1, b->y - 1, b->x + b->width + 1, b->y + 8);
        pxFgc(old);
        pxFlsh();
    }
    b->used = false;
}

void Set_Timer(double seconds) { T().deadline = now_seconds() + seconds; }
int Timer_Expired() { return now_seconds() >= T().deadline ? 1 : 0; }

void Start_Sand_Clock(int x, int y, int background)
{
    State &t = T();
    t.sand_frame = 0;
    t.sand_x = x;
    t.sand_y = y;
    t.sand_bg = background;
    t.sand_due = now_seconds();
}

void Sand_Clock_Tick()
{
    State &t = T();
    if (now_seconds() < t.sand_due)
        return;
    const int old = pxQFgc();
    pxFgc(t.sand_bg);
    pxRect(t.sand_x, t.sand_y, t.sand_x + 31, t.sand_y + 61);
    pxFgc(old);
    pxDrawPartialTransparentDIB("animsandclock.bmp", 31 * t.sand_frame, 0, -1, -1, t.sand_x, t.sand_y,
                                t.sand_x + 31, t.sand_y + 61, 201, -1, 192, 192, 192);
    pxFlsh();
    t.sand_frame = (t.sand_frame + 1) % 12;
    t.sand_due = now_seconds() + 0.05;
}

void Drag_Rubber_Rectangle(int ax, int ay, int *x, int *y)
{
    msVisi(-1);
    const int old = pxQFgc();
    pxFgc(2);
    pxSBop(3);
    auto outline = [&](int cx, int cy) {
        pxLine(ax, ay, cx, ay);
        pxLine(cx, ay, cx, cy);
        pxLine(cx, cy, ax, cy);
        pxLine(ax, cy, ax, ay);
    };
    int cx = M_XPOS, cy = M_YPOS;
    outline(cx, cy);
    pxFlsh();
    while (M_LEFT) {
        if (!Get_Mouse_Event())
            break;
        if (M_XPOS != cx || M_YPOS != cy) {
            outline(cx, cy);
            cx = M_XPOS;
            cy = M_YPOS;
            outline(cx, cy);
            pxFlsh();
        }
    }
    outline(cx, cy);
    pxSBop(0);
    pxFgc(old);
    pxFlsh();
    msVisi(1);
    if (x)
        *x = cx;
    if (y)
        *y = cy;
}

void Prepare_Sheet_Button(int button, int coloured, const char *hover)
{
    Reset_Button_Frame(button);
    Change_Action_State_PS(button, 0);
    if (coloured)
        Snap_Colored_Layout_of_Single_Button(button);
    if (hover)
        Set_Comment_to_Button_PS(button, hover);
}

int Show_Picture_Sheet(const char *title, const char *picture, int w, int h)
{
    if (w < 0 || h < 0)
        return -3;
    const int x0 = NPIXEL_X / 2 - (w + 4) / 2, y0 = NPIXEL_Y / 2 - (h + 66) / 2;
    const int old = pxBuff(-1);
    if (Define_Prop_Sheet(x0, y0, x0 + w + 3, y0 + h + 65, 1, 0, title, 1, 1) < 0) {
        pxBuff(old);
        return -3;
    }
    // The sheet was moved into the screen when it did not fit: place the picture on it.
    int X0 = x0, Y0 = y0, X1 = x0 + w + 3, Y1 = y0 + h + 65;
    Check_Prop_Sheet_Frames(&X0, &Y0, &X1, &Y1);
    if (picture)
        pxDrawDIB(picture, X0 + 2, Y0 + 32, X0 + w + 1, Y0 + h + 31);
    const int b = Add_Single_Button_to_PS(NPIXEL_X / 2 - 18, Y0 + h + 37, 1, 1, " ", nullptr, 0);
    Change_Action_State_PS(b, 0);
    Reset_Button_Frame(b);
    Move_Mouse_Cursor_to_Button_of_PS(b, 10, 5);
    pxBuff(old);
    Activate_Prop_Sheet();
    const int code = Edit_Prop_Sheet();
    Undefine_Prop_Sheet();
    return code;
}

void Busy_Reset()
{
    Stop_Busy_Animation();
    State &t = T();
    t.box = Box();
    t = State();
}
