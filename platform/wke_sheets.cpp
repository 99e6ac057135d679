#include "platform/wke_sheets.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPainter>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <vector>

#include "platform/wke_env.h"
#include "platform/wke_modal.h"
#include "platform/wke_screen.h"
#include "platform/wke_screen_internal.h"
#include "platform/wke_sheets_internal.h"

int M_LEFT = 0;
int M_RIGHT = 0;
int M_SCROLL = 0;
int M_XPOS = 0;
int M_YPOS = 0;

namespace {

constexpr int kMaxSheets = 32;
constexpr int kMaxCapacity = 10000;
constexpr int kTitleBand = 20;
constexpr int kCancelCode = 100;  // Escape and the break event
constexpr int kAreaCode = 2000;   // + number of a scrollable area without its own code

enum Kind { BUTTON, HELP, ESCAPE, REGISTER, FLOATF, ALTERNATIVE, SCROLL };

struct Member {
    int x0, x1;
    std::string text;
    int code;
};

struct Element {
    int handle = 0;
    Kind kind = BUTTON;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int code = 0;
    int activity = 1;
    int action_state = 1;
    int flag = 0;  // escape: Escape key; escape: mouse move reporting in flag bit 2
    bool mouse_move = false;
    std::string text, comment, key, format;
    int raster_w = 0, raster_h = 0, raster_bpr = 0;
    std::vector<unsigned char> raster;
    // register
    std::vector<Member> members;
    int selected = 1;
    int band_bottom = 0;
    // float field / alternative
    double *value = nullptr;
    int chars = 0;
    // single-step control of a float field: two arrow halves right of the field
    bool stepped = false;
    double step_min = 0.0, step = 0.0, step_max = 0.0;
    int *variable = nullptr;
    int alt_value = 0;
    int layout = 0;
    // scrollable area
    Scroll_Draw_Fct draw = nullptr;
    void *user = nullptr;
    int ox = 0, oy = 0, content_w = 0, content_h = 0;
    bool vslider = false, hslider = false;
    int vspeed = 10, hspeed = 10;
    bool frame = true;
    int area_number = 0;
};

struct Sheet {
    int handle = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool frame = true;
    std::string title;
    int capacity = 0;
    std::vector<Element> elements;
    bool shown = false;
    QImage under;
    int break_code = kCancelCode;
    int outside_code = 0;
    int *disp_x = nullptr, *disp_y = nullptr;
    int moved_x = 0, moved_y = 0;
    int areas = 0;
};

struct State {
    std::vector<std::unique_ptr<Sheet>> open;  // shown sheets, innermost last
    std::unique_ptr<Sheet> defining;
    int next_handle = 1;
    bool no_frame_next = false;
    int base_x = 0, base_y = 0;
    std::deque<WKE_Event> queue;
    std::deque<int> answers;
    bool interactive = false;
    QEventLoop *waiting = nullptr;
    void (*observer)() = nullptr;
    void (*call_always)() = nullptr;
    bool call_always_on = false;
    bool float_auto = false;
    int keymask = 0;
    int pending_key = -1;  // a key Edit_Prop_Sheet reported with 0 and left in the queue
    int cursor = 0;
    int visible = 0;
    std::vector<std::pair<int, int>> saved_positions;
    struct R { int x0, y0, x1, y1; };
    std::vector<R> restrictions;
};

State &T()
{
    static State t;
    return t;
}

void notify()
{
    if (T().observer)
        T().observer();
}

void clamp_to_restriction(int *x, int *y)
{
    const State &t = T();
    int x0 = 0, y0 = 0, x1 = NPIXEL_X - 1, y1 = NPIXEL_Y - 1;
    if (!t.restrictions.empty()) {
        x0 = t.restrictions.back().x0;
        y0 = t.restrictions.back().y0;
        x1 = t.restrictions.back().x1;
        y1 = t.restrictions.back().y1;
    }
    *x = std::max(x0, std::min(*x, x1));
    *y = std::max(y0, std::min(*y, y1));
}

void order(int *a, int *b)
{
    if (*a > *b)
        std::swap(*a, *b);
}

// The sheet an element handle belongs to, and the element; null when unknown.
Element *find_element(int handle, Sheet **owner = nullptr)
{
    State &t = T();
    auto look = [&](Sheet *s) -> Element * {
        if (!s)
            return nullptr;
        for (Element &e : s->elements)
            if (e.handle == handle) {
                if (owner)
                    *owner = s;
                return &e;
            }
        return nullptr;
    };
    if (Element *e = look(t.defining.get()))
        return e;
    for (auto &s : t.open)
        if (Element *e = look(s.get()))
            return e;
    return nullptr;
}

Sheet *find_sheet(int handle)
{
    State &t = T();
    if (t.defining && t.defining->handle == handle)
        return t.defining.get();
    for (auto &s : t.open)
        if (s->handle == handle)
            return s.get();
    return nullptr;
}

Sheet *innermost() { return T().open.empty() ? nullptr : T().open.back().get(); }

// The sheet that set-up calls address: the one being defined, else the innermost.
Sheet *target_sheet() { return T().defining ? T().defining.get() : innermost(); }

// Width of the arrow column of a stepped float field, right of the field.
constexpr int kStepWidth = 11;

bool contains(const Element &e, int x, int y)
{
    const int x1 = e.stepped ? e.x1 + kStepWidth : e.x1;
    return x >= e.x0 && x <= x1 && y >= e.y0 && y <= e.y1;
}

// A stepped field's value kept between its limits; a value that is no number takes the lower one.
void hold_in_range(Element &e)
{
    if (!e.value)
        return;
    double v = *e.value;
    if (!std::isfinite(v) || v < e.step_min)
        v = e.step_min;
    if (v > e.step_max)
        v = e.step_max;
    *e.value = v;
}

// One step up (+1) or down (-1), held between the limits.
void step_field(Element &e, int direction)
{
    if (!e.value)
        return;
    hold_in_range(e);
    // A step beyond the largest double is a step beyond the limit it goes towards, never the
    // "no number" that takes the lower limit.
    const double v = *e.value + direction * e.step;
    *e.value = std::isinf(v) ? (v > 0 ? e.step_max : e.step_min) : v;
    hold_in_range(e);
}


// ---- drawing ----

const int kInactive = -6;

void frame3d(int x0, int y0, int x1, int y1, bool raised)
{
    pxFgc(raised ? WHITE_CI : -4);
    pxLine(x0, y0, x1, y0);
    pxLine(x0, y0, x0, y1);
    pxFgc(raised ? -4 : WHITE_CI);
    pxLine(x1, y0, x1, y1);
    pxLine(x0, y1, x1, y1);
}

void draw_raster(const Element &e, int x, int y)
{
    if (e.raster.empty())
        return;
    pxMask(x, y, x + e.raster_w - 1, y + e.raster_h - 1, e.raster.data(), e.raster_bpr);
}

// The arrow column of a stepped field: an upper half that raises the value and a lower half that
// lowers it, each a raised button with a small triangle.
void draw_step_arrows(const Element &e, int colour)
{
    const int x0 = e.x1 + 1, x1 = e.x1 + kStepWidth, mid = (e.y0 + e.y1) / 2;
    pxFgc(BUTTON_CI);
    pxRect(x0, e.y0, x1, e.y1);
    frame3d(x0, e.y0, x1, mid, true);
    frame3d(x0, mid + 1, x1, e.y1, true);
    const int cx = (x0 + x1) / 2, up = (e.y0 + mid) / 2, down = (mid + 1 + e.y1) / 2;
    pxFgc(colour);
    for (int i = 0; i < 3; ++i) {
        pxLine(cx - i, up - 1 + i, cx + i, up - 1 + i);
        pxLine(cx - i, down + 1 - i, cx + i, down + 1 - i);
    }
}

void draw_element(const Sheet &s, const Element &e)
{
    if (e.activity < 0)
        return;
    const bool active = e.activity > 0 && (&s == innermost() || &s == T().defining.get());
    const int text_colour = active ? BLACK_CI : kInactive;
    switch (e.kind) {
    case BUTTON:
        pxFgc(BUTTON_CI);
        pxRect(e.x0, e.y0, e.x1, e.y1);
        frame3d(e.x0, e.y0, e.x1, e.y1, e.action_state != 0);
        pxFgc(text_colour);
        if (!e.raster.empty())
            draw_raster(e, e.x0 + 1, e.y0 + 1);
        if (!e.text.empty()) {
            Pop_RFont(4096);
            pxBTxt(e.x0, e.y0, e.x1, e.y1, e.text.c_str(), -1, 210);
            Push_RFont();
        }
        break;
    case HELP:
        pxFgc(BUTTON_CI);
        pxRect(e.x0, e.y0, e.x1, e.y1);
        frame3d(e.x0, e.y0, e.x1, e.y1, true);
        pxFgc(active ? -7 : kInactive);
        Pop_RFont(4096);
        pxBTxt(e.x0, e.y0, e.x1, e.y1, "?", 1, 210);
        Push_RFont();
        break;
    case ESCAPE:
        break;  // invisible
    case REGISTER: {
        int i = 1;
        for (const Member &m : e.members) {
            const bool sel = i == e.selected;
            pxFgc(sel ? BUTTON_CI : -4);
            pxRect(m.x0, e.y0 + (sel ? 0 : 2), m.x1, e.band_bottom);
            frame3d(m.x0, e.y0 + (sel ? 0 : 2), m.x1, e.band_bottom, true);
            pxFgc(text_colour);
            Pop_RFont(4096);
            pxBTxt(m.x0, e.y0, m.x1, e.band_bottom, m.text.c_str(), -1, 210);
            Push_RFont();
            ++i;
        }
        break;
    }
    case FLOATF: {
        pxFgc(WHITE_CI);
        pxRect(e.x0, e.y0, e.x1, e.y1);
        frame3d(e.x0, e.y0, e.x1, e.y1, false);
        // A value that is no number shows an empty field, never "nan" or "inf" as if it were one.
        char text[64] = "";
        const double v = e.value ? *e.value : 0.0;
        if (std::isfinite(v))
            std::snprintf(text, sizeof text, e.format.c_str(), v);
        pxFgc(text_colour);
        Pop_RFont(4096);
        pxBTxt(e.x0 + 3, e.y0, e.x1 - 3, e.y1, text, -1, 209);
        Push_RFont();
        if (e.stepped)
            draw_step_arrows(e, text_colour);
        break;
    }
    case ALTERNATIVE: {
        const bool on = e.variable && *e.variable == e.alt_value;
        pxFgc(WHITE_CI);
        pxRect(e.x0, e.y0, e.x1, e.y1);
        frame3d(e.x0, e.y0, e.x1, e.y1, false);
        if (on) {
            pxFgc(text_colour);
            pxRect(e.x0 + 3, e.y0 + 3, e.x1 - 3, e.y1 - 3);
        }
        break;
    }
    case SCROLL: {
        int vx0, vy0, vx1, vy1;
        pxQVwp(&vx0, &vy0, &vx1, &vy1);
        const int ax1 = e.x1 - (e.vslider ? 16 : 0), ay1 = e.y1 - (e.hslider ? 16 : 0);
        pxView(e.x0, e.y0, ax1, ay1);
        if (e.draw)
            e.draw(0, e.ox, e.oy, e.x0, e.y0, ax1, ay1, e.user);
        pxView(vx0, vy0, vx1, vy1);
        if (e.frame)
            frame3d(e.x0 - 1, e.y0 - 1, e.x1 + 1, e.y1 + 1, false);
        if (e.vslider) {
            pxFgc(BUTTON_CI);
            pxRect(ax1 + 1, e.y0, e.x1, ay1);
            // In long long: a content far larger than the area would overflow the products. An
            // area no higher than its other slider shows nothing and has no content to divide by.
            const long long visible = ay1 - e.y0 + 1, total = std::max<long long>({e.content_h, visible, 1});
            const int len = static_cast<int>(std::max<long long>(8, visible * visible / total));
            const int top = e.y0 + static_cast<int>((visible - len) * e.oy / std::max<long long>(1, total - visible));
            frame3d(ax1 + 1, top, e.x1, top + len - 1, true);
        }
        if (e.hslider) {
            pxFgc(BUTTON_CI);
            pxRect(e.x0, ay1 + 1, ax1, e.y1);
            const long long visible = ax1 - e.x0 + 1, total = std::max<long long>({e.content_w, visible, 1});
            const int len = static_cast<int>(std::max<long long>(8, visible * visible / total));
            const int left = e.x0 + static_cast<int>((visible - len) * e.ox / std::max<long long>(1, total - visible));
            frame3d(left, ay1 + 1, left + len - 1, e.y1, true);
        }
        break;
    }
    }
}

void draw_sheet(Sheet &s)
{
    const int old = pxBuff(-1);
    int vx0, vy0, vx1, vy1;
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFgc(BUTTON_CI);
    pxRect(s.x0, s.y0, s.x1, s.y1);
    if (s.frame) {
        pxFgc(-10);
        pxLine(s.x0, s.y0, s.x1, s.y0);
        pxLine(s.x0, s.y1, s.x1, s.y1);
        pxLine(s.x0, s.y0, s.x0, s.y1);
        pxLine(s.x1, s.y0, s.x1, s.y1);
        frame3d(s.x0 + 1, s.y0 + 1, s.x1 - 1, s.y1 - 1, true);
        pxFgc(-7);
        pxRect(s.x0 + 2, s.y0 + 2, s.x1 - 2, std::min(s.y1 - 2, s.y0 + kTitleBand));
        if (!s.title.empty()) {
            pxFgc(-8);
            Pop_RFont(4096);
            pxBTxt(s.x0 + 6, s.y0 + 2, s.x1 - 6, s.y0 + kTitleBand, s.title.c_str(), -1, 209);
            Push_RFont();
        }
    }
    pxView(vx0, vy0, vx1, vy1);
    pxBuff(old);
}

QRect sheet_rect(const Sheet &s) { return QRect(QPoint(s.x0, s.y0), QPoint(s.x1, s.y1)); }

void save_under(Sheet &s)
{
    wke_screen::Screen &sc = wke_screen::S();
    wke_screen::Lock lock(sc.mutex);
    s.under = sc.image.copy(sheet_rect(s));
}

void restore_under(const Sheet &s)
{
    {
        wke_screen::Screen &sc = wke_screen::S();
        wke_screen::Lock lock(sc.mutex);
        if (!s.under.isNull()) {
            QPainter p(&sc.image);
            p.drawImage(QPoint(s.x0, s.y0), s.under);
        }
    }
    pxFlsh();
}

void shift_elements(Sheet &s, int dx, int dy)
{
    for (Element &e : s.elements) {
        e.x0 += dx;
        e.x1 += dx;
        e.y0 += dy;
        e.y1 += dy;
        e.band_bottom += dy;
        for (Member &m : e.members) {
            m.x0 += dx;
            m.x1 += dx;
        }
    }
}

// The corners come as long long so that a corner computed from a position near the end of the
// int range (x + width) is refused instead of wrapping round.
Element *add_element(Kind kind, long long x0, long long y0, long long x1, long long y1, int code, int *failure)
{
    State &t = T();
    Sheet *s = t.defining.get();
    if (!s) {
        *failure = -1;
        return nullptr;
    }
    // Escape areas do not count against the capacity: a sheet can always be given a way out.
    const int counted = static_cast<int>(std::count_if(
        s->elements.begin(), s->elements.end(), [](const Element &e) { return e.kind != ESCAPE; }));
    if (kind != ESCAPE && counted >= s->capacity) {
        *failure = -2;
        return nullptr;
    }
    if (x1 < x0 || y1 < y0 || !wke_near(x0 + t.base_x) || !wke_near(y0 + t.base_y) ||
        !wke_near(x1 + t.base_x) || !wke_near(y1 + t.base_y)) {
        *failure = -3;
        return nullptr;
    }
    Element e;
    e.handle = t.next_handle++;
    e.kind = kind;
    e.x0 = static_cast<int>(x0 + t.base_x);
    e.y0 = static_cast<int>(y0 + t.base_y);
    e.x1 = static_cast<int>(x1 + t.base_x);
    e.y1 = static_cast<int>(y1 + t.base_y);
    e.code = code;
    s->elements.push_back(e);
    return &s->elements.back();
}

// ---- waiting ----

void call_always()
{
    State &t = T();
    if (t.call_always && t.call_always_on)
        t.call_always();
}

void apply_mouse(const WKE_Event &ev)
{
    if (ev.type < 2 || ev.type > 5)
        return;
    int x = ev.x, y = ev.y;
    clamp_to_restriction(&x, &y);
    M_XPOS = x;
    M_YPOS = y;
    M_SCROLL = 0;
    if (ev.type == 2) {
        if (ev.key == 2)
            M_RIGHT = 1;
        else
            M_LEFT = 1;
    } else if (ev.type == 3) {
        if (ev.key == 2)
            M_RIGHT = 0;
        else
            M_LEFT = 0;
    } else if (ev.type == 5) {
        M_SCROLL = ev.key;
    }
}

void post(const WKE_Event &ev)
{
    State &t = T();
    t.queue.push_back(ev);
    if (t.waiting)
        t.waiting->quit();
}

}  // namespace

// ---- the queue ----

WKE_Event WKE_Next_Event(int timeout_ms)
{
    State &t = T();
    QElapsedTimer clock;
    clock.start();
    bool pumped = false;
    for (;;) {
        call_always();
        if (!t.queue.empty()) {
            WKE_Event ev = t.queue.front();
            t.queue.pop_front();
            apply_mouse(ev);
            if (ev.type == 2 || ev.type == 3 || ev.type == 4 || ev.type == 5) {
                ev.x = M_XPOS;
                ev.y = M_YPOS;
            }
            return ev;
        }
        QCoreApplication *app = QCoreApplication::instance();
        const bool gui = t.interactive && app && QThread::currentThread() == app->thread();
        if (!gui) {
            if (timeout_ms >= 0)
                return WKE_Event{0, 0, M_XPOS, M_YPOS};
            return WKE_Event{7, 0, M_XPOS, M_YPOS};
        }
        if (timeout_ms >= 0 && clock.elapsed() >= timeout_ms) {
            if (pumped)
                return WKE_Event{0, 0, M_XPOS, M_YPOS};
            // A poll (hitkey) still takes in the input that Qt holds.
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            pumped = true;
            continue;
        }
        pumped = true;
        QEventLoop loop;
        QTimer::singleShot(50, &loop, &QEventLoop::quit);
        QEventLoop *outer = t.waiting;
        t.waiting = &loop;
        loop.exec();
        t.waiting = outer;
    }
}

void WKE_Unget_Event(const WKE_Event &event) { T().queue.push_front(event); }

void WKE_Post_Key(int key) { post(WKE_Event{1, key, M_XPOS, M_YPOS}); }
void WKE_Post_Press(int x, int y, int button) { post(WKE_Event{2, button == 2 ? 2 : 1, x, y}); }
void WKE_Post_Release(int x, int y, int button) { post(WKE_Event{3, button == 2 ? 2 : 1, x, y}); }
void WKE_Post_Move(int x, int y) { post(WKE_Event{4, 0, x, y}); }
void WKE_Post_Wheel(int x, int y, int steps) { post(WKE_Event{5, steps, x, y}); }
void WKE_Post_Close() { post(WKE_Event{6, 0, M_XPOS, M_YPOS}); }
void WKE_Script_Click(int x, int y)
{
    WKE_Post_Press(x, y, 1);
    WKE_Post_Release(x, y, 1);
}
void WKE_Script_Keys(const char *keys)
{
    for (const char *p = keys; p && *p; ++p)
        WKE_Post_Key(static_cast<unsigned char>(*p));
}
void WKE_Script_Answer(int answer) { T().answers.push_back(answer); }
int WKE_Scripted_Answer(int fallback)
{
    State &t = T();
    if (t.answers.empty())
        return fallback;
    const int a = t.answers.front();
    t.answers.pop_front();
    return a;
}
int WKE_Queue_Length() { return static_cast<int>(T().queue.size()); }
bool WKE_Set_Interactive(bool on)
{
    const bool old = T().interactive;
    T().interactive = on;
    return old;
}
void WKE_Set_Sheet_Observer(void (*observer)()) { T().observer = observer; }

// ---- messages ----

void InitWKEMessage(WKE_Message *buffer)
{
    if (buffer)
        *buffer = WKE_Message{0, 0, 0, 0};
}

int GetWKEMessage(int mask, WKE_Message *buffer)
{
    const int timeout = (mask & WKE_MSG_TIMEOUT) ? 50 : -1;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const int left = timeout < 0 ? -1 : std::max(0, timeout - static_cast<int>(clock.elapsed()));
        const WKE_Event ev = WKE_Next_Event(left);
        int kind = 0;
        switch (ev.type) {
        case 0:
            InitWKEMessage(buffer);
            return 0;
        case 1: kind = WKE_MSG_KEY; break;
        case 2: kind = ev.key == 2 ? WKE_MSG_RIGHT_DOWN : WKE_MSG_LEFT_DOWN; break;
        case 3: kind = ev.key == 2 ? WKE_MSG_RIGHT_UP : WKE_MSG_LEFT_UP; break;
        case 4: kind = WKE_MSG_MOVE; break;
        case 5: kind = WKE_MSG_WHEEL; break;
        default: kind = WKE_MSG_CLOSE; break;
        }
        if (kind == WKE_MSG_CLOSE || (mask & kind)) {
            if (buffer)
                *buffer = WKE_Message{kind, ev.type == 1 ? ev.key : 0, ev.x, ev.y};
            return kind;
        }
    }
}

int Get_Mouse_Event()
{
    for (;;) {
        const WKE_Event ev = WKE_Next_Event(-1);
        if (ev.type >= 2 && ev.type <= 5)
            return 1;
        if (ev.type == 6 || ev.type == 7 || ev.type == 0) {
            M_LEFT = 0;
            M_RIGHT = 0;
            return 0;
        }
    }
}

int hitkey()
{
    State &t = T();
    WKE_Event ev = WKE_Next_Event(0);
    while (ev.type >= 2 && ev.type <= 5)
        ev = WKE_Next_Event(0);
    if (ev.type == 1) {
        if (t.keymask & 1)
            return -1;
        WKE_Unget_Event(ev);
        return ev.key;
    }
    if (ev.type == 6)
        WKE_Unget_Event(ev);
    return -1;
}

int getkey()
{
    for (;;) {
        const WKE_Event ev = WKE_Next_Event(-1);
        if (ev.type == 1) {
            if (T().keymask & 1)
                continue;
            T().pending_key = -1;  // read: the next Edit_Prop_Sheet must not drop a later one
            return ev.key;
        }
        if (ev.type == 6 || ev.type == 7)
            return WKE_KEY_ESCAPE;
    }
}

int getkeymask(int mask)
{
    const int old = T().keymask;
    T().keymask = mask;
    return old;
}

// ---- pointer ----

void setMouseCursor(int shape)
{
    T().cursor = shape;
    notify();
}
int currentMouseCursor() { return T().cursor; }
void msStCu(int x, int y)
{
    clamp_to_restriction(&x, &y);
    M_XPOS = x;
    M_YPOS = y;
    WKE_Presenter_Warp(x, y);
}
int msStat(int *x, int *y)
{
    if (x)
        *x = M_XPOS;
    if (y)
        *y = M_YPOS;
    return (M_LEFT ? 1 : 0) | (M_RIGHT ? 2 : 0);
}
int msVisi(int step)
{
    T().visible += step < 0 ? -1 : (step > 0 ? 1 : 0);
    if (step != 0)
        notify();
    return T().visible;
}
void Save_Mouse_Position()
{
    if (T().saved_positions.size() < 64)
        T().saved_positions.emplace_back(M_XPOS, M_YPOS);
}
void Restore_Mouse_Position()
{
    if (T().saved_positions.empty())
        return;
    const auto p = T().saved_positions.back();
    T().saved_positions.pop_back();
    msStCu(p.first, p.second);
}
void Init_Mouse_Move_Restriction(int x0, int y0, int x1, int y1)
{
    order(&x0, &x1);
    order(&y0, &y1);
    if (T().restrictions.empty())
        T().restrictions.push_back({x0, y0, x1, y1});
    else
        T().restrictions.back() = {x0, y0, x1, y1};
}
void Push_Mouse_Move_Restriction(int x0, int y0, int x1, int y1)
{
    order(&x0, &x1);
    order(&y0, &y1);
    if (T().restrictions.size() < 16)
        T().restrictions.push_back({x0, y0, x1, y1});
}
void Pop_Mouse_Move_Restriction()
{
    if (!T().restrictions.empty())
        T().restrictions.pop_back();
}

void Define_Call_Allways_Function(void (*function)()) { T().call_always = function; }
void Activate_Call_Allways_Function(int on) { T().call_always_on = on != 0; }

// ---- sheets ----

int Check_Prop_Sheet_Frames(int *x0, int *y0, int *x1, int *y1)
{
    if (!x0 || !y0 || !x1 || !y1)
        return 0;
    const int ox0 = *x0, oy0 = *y0, ox1 = *x1, oy1 = *y1;
    // In long long: corners near the ends of the int range would overflow the size and the shift.
    auto fit = [](int *a, int *b, int size) {
        long long lo = *a, hi = *b;
        if (hi - lo + 1 > size) {
            lo = 0;
            hi = size - 1;
        } else {
            if (hi > size - 1) {
                lo -= hi - (size - 1);
                hi = size - 1;
            }
            if (lo < 0) {
                hi -= lo;
                lo = 0;
            }
        }
        *a = static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(lo, INT_MAX)));
        *b = static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(hi, INT_MAX)));
    };
    fit(x0, x1, NPIXEL_X);
    fit(y0, y1, NPIXEL_Y);
    return (ox0 != *x0 || oy0 != *y0 || ox1 != *x1 || oy1 != *y1) ? 1 : 0;
}

int Define_Prop_Sheet(int x0, int y0, int x1, int y1, int frame, int, const char *title,
                      int capacity, int)
{
    State &t = T();
    if (x1 < x0 || y1 < y0 || capacity < 0 || capacity > kMaxCapacity)
        return -3;
    if (static_cast<int>(t.open.size()) >= kMaxSheets)
        return -4;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    auto s = std::make_unique<Sheet>();
    s->handle = t.next_handle++;
    s->x0 = x0;
    s->y0 = y0;
    s->x1 = x1;
    s->y1 = y1;
    s->frame = frame != 0 && !t.no_frame_next;
    t.no_frame_next = false;
    s->title = title ? std::string(title).substr(0, 200) : std::string();
    s->capacity = capacity;
    if (t.defining)  // a sheet defined before and never shown gives its place back
        restore_under(*t.defining);
    save_under(*s);
    s->shown = true;
    draw_sheet(*s);
    t.defining = std::move(s);
    return t.defining->handle;
}

void Set_NoFrameFlag_to_Next_PropSheet() { T().no_frame_next = true; }
void Set_Prop_Sheet_Screen_Base(int x, int y)
{
    T().base_x = x;
    T().base_y = y;
}
void WKESetMinMaxSize(int, int, int, int) {}

int Activate_Prop_Sheet()
{
    State &t = T();
    if (!t.defining)
        return -1;
    std::unique_ptr<Sheet> s = std::move(t.defining);
    Sheet *raw = s.get();
    t.open.push_back(std::move(s));
    pxFlsh();
    notify();
    if (t.float_auto)
        for (Element &e : raw->elements)
            if (e.kind == FLOATF && e.activity > 0 && e.value) {
                Short_Edit_Float(e.x0 + 3, e.y0, e.format.c_str(), e.value);
                if (e.stepped)
                    hold_in_range(e);
                draw_element(*raw, e);
                break;
            }
    return raw->handle;
}

int Undefine_Prop_Sheet()
{
    State &t = T();
    if (t.defining) {  // defined but never activated
        restore_under(*t.defining);
        t.defining.reset();
        notify();
        return 0;
    }
    if (t.open.empty())
        return -1;
    std::unique_ptr<Sheet> s = std::move(t.open.back());
    t.open.pop_back();
    restore_under(*s);
    notify();
    return 0;
}

void draw_sheet_elements(int handle)
{
    Sheet *s = find_sheet(handle);
    if (!s || !s->shown)
        return;
    const int old = pxBuff(-1);
    for (const Element &e : s->elements)
        draw_element(*s, e);
    pxBuff(old);
}

void Prop_Sheet_Displacement(int *dx, int *dy)
{
    Sheet *s = target_sheet();
    if (!s)
        return;
    s->disp_x = dx;
    s->disp_y = dy;
}

void Inquire_Prop_Sheet_Displacement(int *dx, int *dy)
{
    Sheet *s = innermost();
    if (dx)
        *dx = s ? s->moved_x : 0;
    if (dy)
        *dy = s ? s->moved_y : 0;
}

void WKE_Move_Prop_Sheet(int dx, int dy)
{
    Sheet *s = innermost();
    if (!s || (dx == 0 && dy == 0))
        return;
    // A shift farther than any screen ends at the screen's edge all the same.
    dx = wke_to_near(dx);
    dy = wke_to_near(dy);
    int x0 = s->x0 + dx, y0 = s->y0 + dy, x1 = s->x1 + dx, y1 = s->y1 + dy;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    dx = x0 - s->x0;
    dy = y0 - s->y0;
    if (dx == 0 && dy == 0)
        return;
    {
        wke_screen::Screen &sc = wke_screen::S();
        wke_screen::Lock lock(sc.mutex);
        const QImage face = sc.image.copy(sheet_rect(*s));
        QPainter p(&sc.image);
        p.drawImage(QPoint(s->x0, s->y0), s->under);
        s->x0 = x0;
        s->y0 = y0;
        s->x1 = x1;
        s->y1 = y1;
        s->under = sc.image.copy(sheet_rect(*s));
        p.drawImage(QPoint(x0, y0), face);
    }
    shift_elements(*s, dx, dy);
    s->moved_x += dx;
    s->moved_y += dy;
    if (s->disp_x)
        *s->disp_x += dx;
    if (s->disp_y)
        *s->disp_y += dy;
    pxFlsh();
    notify();
}

int WKE_Current_Sheet() { return innermost() ? innermost()->handle : 0; }
int WKE_Sheet_Count() { return static_cast<int>(T().open.size()); }
int WKE_Sheet_Info(int index, int *x0, int *y0, int *x1, int *y1, std::string *title, int *handle)
{
    State &t = T();
    if (index < 0 || index >= static_cast<int>(t.open.size()))
        return 0;
    const Sheet &s = *t.open[static_cast<size_t>(index)];
    if (x0) *x0 = s.x0;
    if (y0) *y0 = s.y0;
    if (x1) *x1 = s.x1;
    if (y1) *y1 = s.y1;
    if (title) *title = s.title;
    if (handle) *handle = s.handle;
    return 1;
}

int Change_Activity_PS(int handle, int state)
{
    state = state > 0 ? 1 : (state < 0 ? -1 : 0);
    Sheet *owner = nullptr;
    if (Element *e = find_element(handle, &owner)) {
        const int old = e->activity;
        e->activity = state;
        if (owner->shown)
            Redraw_Element_PS(handle);
        return old;
    }
    if (Sheet *s = find_sheet(handle)) {
        int old = 1;
        for (Element &e : s->elements) {
            old = e.activity;
            e.activity = state;
        }
        return old;
    }
    return -1;
}

int ActivState_of_Button_PS(int handle)
{
    Sheet *owner = nullptr;
    Element *e = find_element(handle, &owner);
    if (!e)
        return -1;
    return owner == innermost() && e->activity > 0 ? 1 : 0;
}

void Set_Windows_Break_Button(int code)
{
    if (Sheet *s = target_sheet())
        s->break_code = code;
}
void Set_ClickOutsideEvent_to_PS(int code)
{
    if (Sheet *s = target_sheet())
        s->outside_code = code;
}

void Redraw_Element_PS(int handle)
{
    Sheet *owner = nullptr;
    Element *e = find_element(handle, &owner);
    if (!e || !owner->shown)
        return;
    const int old = pxBuff(-1);
    if (e->activity < 0) {
        pxFgc(BUTTON_CI);
        pxRect(e->x0, e->y0, e->x1, e->y1);
    }
    draw_element(*owner, *e);
    pxBuff(old);
}

// ---- elements ----

namespace {

const unsigned char kBreakRows[] = {0x00, 0x00, 0x30, 0x0C, 0x38, 0x1C, 0x1C, 0x38, 0x0E, 0x70,
                                    0x07, 0xE0, 0x03, 0xC0, 0x03, 0xC0, 0x07, 0xE0, 0x0E, 0x70,
                                    0x1C, 0x38, 0x38, 0x1C, 0x30, 0x0C, 0x00, 0x00, 0x00, 0x00,
                                    0x00, 0x00};
const unsigned char kOkRows[] = {0x00, 0x00, 0x00, 0x06, 0x00, 0x0E, 0x00, 0x1C, 0x00, 0x38,
                                 0x00, 0x70, 0x60, 0xE0, 0x71, 0xC0, 0x3B, 0x80, 0x1F, 0x00,
                                 0x0E, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                 0x00, 0x00};
const unsigned char kMoreRows[] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                   0x00, 0x00, 0x00, 0x00, 0x66, 0x66, 0x66, 0x66, 0x00, 0x00,
                                   0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                   0x00, 0x00};
const Button_Raster kBreak{16, 16, 2, kBreakRows};
const Button_Raster kOk{16, 16, 2, kOkRows};
const Button_Raster kMore{16, 16, 2, kMoreRows};

}  // namespace

const Button_Raster *const SYMBOLIC_BREAK_RASTER = &kBreak;
const Button_Raster *const SYMBOLIC_OK_RASTER = &kOk;
const Button_Raster *const SYMBOLIC_MORE_RASTER = &kMore;

int Add_Single_Button_to_PS(int x, int y, int, int code, const char *text,
                            const Button_Raster *raster, int)
{
    int w = 24, h = 24;
    const bool raster_ok = raster && raster->rows && raster->width > 0 && raster->height > 0 &&
                           raster->width <= 4096 && raster->height <= 4096 &&
                           raster->bytes_per_row >= 0 && raster->bytes_per_row <= 4096;
    // Rows shorter than the width would be read beyond their end.
    if (raster && (!raster_ok || (raster->bytes_per_row != 0 && raster->bytes_per_row < (raster->width + 7) / 8)))
        return -3;
    if (raster_ok) {
        w = raster->width + 2;
        h = raster->height + 2;
    } else if (text) {
        Pop_RFont(4096);
        int box[4];
        pxQTxX(text, -1, box);
        Push_RFont();
        w = box[2] - box[0] + 16;
        h = std::max(h, box[3] - box[1] + 8);
    }
    int failure = 0;
    Element *e = add_element(BUTTON, x, y, x + (w - 1LL), y + (h - 1LL), code, &failure);
    if (!e)
        return failure;
    if (text)
        e->text = std::string(text).substr(0, 200);
    if (raster_ok) {
        e->raster_w = raster->width;
        e->raster_h = raster->height;
        e->raster_bpr = raster->bytes_per_row;
        const int row = (raster->width + 7) / 8;
        const size_t bytes = raster->bytes_per_row == 0
                                 ? static_cast<size_t>(row)
                                 : static_cast<size_t>(raster->bytes_per_row) * raster->height;
        e->raster.assign(raster->rows, raster->rows + bytes);
    }
    Redraw_Element_PS(e->handle);
    return e->handle;
}

int Set_Comment_to_Button_PS(int handle, const char *comment)
{
    Element *e = find_element(handle);
    if (!e)
        return -1;
    e->comment = comment ? std::string(comment).substr(0, 400) : std::string();
    return 0;
}
const char *WKE_Comment_of_Element(int handle)
{
    Element *e = find_element(handle);
    return e ? e->comment.c_str() : nullptr;
}
int Change_Action_State_PS(int handle, int state)
{
    Element *e = find_element(handle);
    if (!e)
        return -1;
    const int old = e->action_state;
    e->action_state = state;
    return old;
}
int Reset_Button_Frame(int handle)
{
    Sheet *owner = nullptr;
    Element *e = find_element(handle, &owner);
    if (!e)
        return -1;
    if (owner->shown)
        frame3d(e->x0, e->y0, e->x1, e->y1, e->action_state != 0);
    return 0;
}
int Snap_Colored_Layout_of_Single_Button(int handle)
{
    Sheet *owner = nullptr;
    Element *e = find_element(handle, &owner);
    if (!e)
        return -1;
    frame3d(e->x0, e->y0, e->x1, e->y1, true);
    return 0;
}
int Move_Mouse_Cursor_to_Button_of_PS(int handle, int dx, int dy)
{
    Element *e = find_element(handle);
    if (!e)
        return -1;
    msStCu(wke_to_near(static_cast<long long>(e->x0) + dx), wke_to_near(static_cast<long long>(e->y0) + dy));
    return 0;
}
int Add_Help_to_PS(int x, int y, int, int, int, const char *key)
{
    int failure = 0;
    Element *e = add_element(HELP, x, y, x + 17LL, y + 17LL, 0, &failure);
    if (!e)
        return failure;
    e->key = key ? std::string(key).substr(0, 200) : std::string();
    Redraw_Element_PS(e->handle);
    return e->handle;
}
int Add_Escape_Area_to_PS(int x0, int y0, int x1, int y1, int flag, int code)
{
    int failure = 0;
    Element *e = add_element(ESCAPE, x0, y0, x1, y1, code, &failure);
    if (!e)
        return failure;
    e->flag = flag;
    Redraw_Element_PS(e->handle);
    return e->handle;
}
int Set_Escape_Area_to_MouseMoveEvent(int handle)
{
    Element *e = find_element(handle);
    if (!e || e->kind != ESCAPE)
        return -1;
    e->mouse_move = true;
    return 0;
}
int Add_Register_to_PS(int x0, int y0, int x1, int y1, int band_bottom)
{
    int failure = 0;
    if (band_bottom < y0 || band_bottom > y1)
        return -3;
    Element *e = add_element(REGISTER, x0, y0, x1, y1, 0, &failure);
    if (!e)
        return failure;
    e->band_bottom = band_bottom + T().base_y;
    Redraw_Element_PS(e->handle);
    return e->handle;
}
int Add_Member_to_Register(int reg, int x0, int x1, const char *shown, int code)
{
    Element *e = find_element(reg);
    if (!e || e->kind != REGISTER)
        return -1;
    const long long m0 = static_cast<long long>(x0) + T().base_x, m1 = static_cast<long long>(x1) + T().base_x;
    if (x1 < x0 || !wke_near(m0) || !wke_near(m1))
        return -3;
    if (e->members.size() >= 256)
        return -2;
    e->members.push_back(Member{static_cast<int>(m0), static_cast<int>(m1),
                                shown ? std::string(shown).substr(0, 200) : std::string(), code});
    Redraw_Element_PS(reg);
    return static_cast<int>(e->members.size());
}
int Set_Selected_Register_Member(int reg, int member)
{
    Sheet *owner = nullptr;
    Element *e = find_element(reg, &owner);
    if (!e || e->kind != REGISTER)
        return -1;
    if (member < 1 || member > static_cast<int>(e->members.size()))
        return -3;
    e->selected = member;
    if (owner->shown)
        Redraw_Element_PS(reg);
    return 0;
}
int Get_Selected_Register_Member(int reg)
{
    Element *e = find_element(reg);
    return e && e->kind == REGISTER ? e->selected : -1;
}
int Add_Float_to_PS(int x, int y, int chars, const char *format, double *value, int code)
{
    if (chars <= 0 || chars > 200 || !value)
        return -3;
    int failure = 0;
    Element *e = add_element(FLOATF, x, y, static_cast<long long>(x) + chars * 8 + 6, y + 19LL, code, &failure);
    if (!e)
        return failure;
    e->chars = chars;
    e->value = value;
    // Only one double conversion is allowed in the format; anything else shows "%g".
    const std::string f = format ? format : "";
    int conversions = 0;
    bool ok = true;
    for (size_t i = 0; i < f.size(); ++i)
        if (f[i] == '%') {
            if (i + 1 < f.size() && f[i + 1] == '%') {
                ++i;
                continue;
            }
            size_t j = i + 1;
            while (j < f.size() && std::strchr("0123456789.-+ #", f[j]))
                ++j;
            if (j >= f.size() || !std::strchr("fgeEG", f[j]))
                ok = false;
            ++conversions;
            i = j;
        }
    e->format = ok && conversions == 1 && f.size() < 32 ? f : "%g";
    Redraw_Element_PS(e->handle);
    return e->handle;
}
void Set_Prop_Sheet_Edit_Float_Auto_Mode(int on) { T().float_auto = on != 0; }
int Add_SingleStep_to_Float(int field, double min, double step, double max)
{
    Element *e = find_element(field, nullptr);
    if (!e || e->kind != FLOATF)
        return -1;
    if (!std::isfinite(min) || !std::isfinite(step) || !std::isfinite(max) || !(step > 0.0) || min > max)
        return -3;
    e->stepped = true;
    e->step_min = min;
    e->step = step;
    e->step_max = max;
    hold_in_range(*e);
    Redraw_Element_PS(field);
    return 0;
}
int Add_Alternativ_Button_to_PS(int x, int y, int layout, int *variable, int value, int code)
{
    if (!variable)
        return -3;
    int failure = 0;
    Element *e = add_element(ALTERNATIVE, x, y, x + 12LL, y + 12LL, code, &failure);
    if (!e)
        return failure;
    e->variable = variable;
    e->alt_value = value;
    e->layout = layout;
    Redraw_Element_PS(e->handle);
    return e->handle;
}

int Add_Scrollable_Area_to_PS(int x0, int y0, int x1, int y1, int code, int, int, int,
                              Scroll_Draw_Fct draw, void *user, int)
{
    int failure = 0;
    Sheet *s = T().defining.get();
    Element *e = add_element(SCROLL, x0, y0, x1, y1, code, &failure);
    if (!e)
        return failure;
    e->area_number = s->areas++;
    if (code == 0)
        e->code = kAreaCode + e->area_number;
    e->draw = draw;
    e->user = user;
    e->content_w = e->x1 - e->x0 + 1;
    e->content_h = e->y1 - e->y0 + 1;
    Redraw_Element_PS(e->handle);
    return e->handle;
}

namespace {

Element *area(int id)
{
    Element *e = find_element(id);
    return e && e->kind == SCROLL ? e : nullptr;
}

// An origin held between 0 and the content size less the visible size; in long long, so that a
// scroll by many steps or a content far larger than the area cannot overflow.
int limited(long long origin, long long content, long long visible)
{
    return static_cast<int>(std::max(0LL, std::min({origin, content - visible, static_cast<long long>(INT_MAX)})));
}

void scroll_to(Element &e, long long ox, long long oy)
{
    const long long w = static_cast<long long>(e.x1) - e.x0 + 1 - (e.vslider ? 16 : 0);
    const long long h = static_cast<long long>(e.y1) - e.y0 + 1 - (e.hslider ? 16 : 0);
    e.ox = limited(ox, e.content_w, w);
    e.oy = limited(oy, e.content_h, h);
}

void limit_origin(Element &e) { scroll_to(e, e.ox, e.oy); }

}  // namespace

int Add_VSlider_to_Scrollable_Area(int id, int, int, int, int)
{
    Element *e = area(id);
    if (!e)
        return -1;
    e->vslider = true;
    return 0;
}
int Add_HSlider_to_Scrollable_Area(int id, int, int, int, int)
{
    Element *e = area(id);
    if (!e)
        return -1;
    e->hslider = true;
    return 0;
}
int Set_VSlider_Speed(int id, int pixels)
{
    Element *e = area(id);
    if (!e)
        return -1;
    e->vspeed = std::max(1, std::min(pixels, 10000));
    return 0;
}
int Set_HSlider_Speed(int id, int pixels)
{
    Element *e = area(id);
    if (!e)
        return -1;
    e->hspeed = std::max(1, std::min(pixels, 10000));
    return 0;
}
int Resize_Origin_of_Scrollable_Area_PS(int id, int width, int height)
{
    Element *e = area(id);
    if (!e)
        return -1;
    e->content_w = std::max(0, width);
    e->content_h = std::max(0, height);
    limit_origin(*e);
    return 0;
}
int Set_Scrollable_Area_PS(int id, int ox, int oy)
{
    Element *e = area(id);
    if (!e)
        return -1;
    e->ox = ox;
    e->oy = oy;
    limit_origin(*e);
    Redraw_Element_PS(id);
    return 0;
}
int Inquire_Scrollable_Area_PS(int id, int *ox, int *oy)
{
    Element *e = area(id);
    if (!e)
        return -1;
    limit_origin(*e);
    if (ox)
        *ox = e->ox;
    if (oy)
        *oy = e->oy;
    return 0;
}
int Reshape_Scrollable_Area_PS(int id, int x0, int y0, int x1, int y1)
{
    Element *e = area(id);
    if (!e)
        return -1;
    if (x1 < x0 || y1 < y0 || !wke_near(x0) || !wke_near(y0) || !wke_near(x1) || !wke_near(y1))
        return -3;
    e->x0 = x0;
    e->y0 = y0;
    e->x1 = x1;
    e->y1 = y1;
    limit_origin(*e);
    return 0;
}
int Set_Scrollable_Area_PS_Frameflag(int id, int on)
{
    Element *e = area(id);
    if (!e)
        return -1;
    e->frame = on != 0;
    return 0;
}
int Redraw_Scrollable_Area_PS(int id)
{
    if (!area(id))
        return -1;
    Redraw_Element_PS(id);
    return 0;
}

void Draw_Funny_Area_to_PS(int style, int x0, int y0, int x1, int y1)
{
    order(&x0, &x1);
    order(&y0, &y1);
    pxFgc(BUTTON_CI);
    pxRect(x0, y0, x1, y1);
    frame3d(x0, y0, x1, y1, style == 0);
}
void Draw_Funny_Text_to_PS(int x, int y, const char *text, int font, int mode)
{
    if (!text)
        return;
    x = wke_to_near(x);
    y = wke_to_near(y);
    Pop_RFont(font);
    if (mode == 2) {
        pxFgc(WHITE_CI);
        pxText(x + 1, y + 1, text, -1);
    }
    pxFgc(BLACK_CI);
    pxText(x, y, text, -1);
    Push_RFont();
}
void Draw_Prop_Sheet_Box(int x0, int y0, int x1, int y1)
{
    order(&x0, &x1);
    order(&y0, &y1);
    pxFgc(BUTTON_CI);
    pxRect(x0, y0, x1, y1);
    pxFgc(-10);
    pxLine(x0, y0, x1, y0);
    pxLine(x0, y1, x1, y1);
    pxLine(x0, y0, x0, y1);
    pxLine(x1, y0, x1, y1);
    frame3d(x0 + 1, y0 + 1, x1 - 1, y1 - 1, true);
}

// ---- the wait ----


int Edit_Prop_Sheet()
{
    State &t = T();
    bool dragging = false;
    int drag_x = 0, drag_y = 0;
    // A key reported by the last call and not read since is dropped, so that a caller that
    // ignores keys cannot spin on the same one.
    if (t.pending_key >= 0 && !t.queue.empty() && t.queue.front().type == 1 &&
        t.queue.front().key == t.pending_key)
        t.queue.pop_front();
    t.pending_key = -1;
    for (;;) {
        Sheet *s = innermost();
        if (!s)
            return -1;
        const WKE_Event ev = WKE_Next_Event(-1);
        s = innermost();
        if (!s)
            return -1;
        switch (ev.type) {
        case 6:
        case 7:
            return s->break_code;
        case 1:
            if (ev.key == WKE_KEY_ESCAPE) {
                for (const Element &e : s->elements)
                    if (e.kind == ESCAPE && e.flag == 1 && e.activity > 0)
                        return e.code;
                return kCancelCode;
            }
            WKE_Unget_Event(ev);
            t.pending_key = ev.key;
            return 0;
        case 5: {
            // The wheel over a stepped field steps it (away from the user: up).
            for (Element &e : s->elements)
                if (e.kind == FLOATF && e.stepped && e.activity > 0 && ev.key != 0 && contains(e, ev.x, ev.y)) {
                    step_field(e, ev.key > 0 ? 1 : -1);
                    Redraw_Element_PS(e.handle);
                    pxFlsh();
                    return e.code;
                }
            for (Element &e : s->elements)
                if (e.kind == SCROLL && e.activity > 0 && contains(e, ev.x, ev.y)) {
                    scroll_to(e, e.ox, e.oy - static_cast<long long>(ev.key) * e.vspeed);
                    Redraw_Element_PS(e.handle);
                    pxFlsh();
                }
            break;
        }
        case 3:
            dragging = false;
            break;
        case 4:
            if (dragging) {
                WKE_Move_Prop_Sheet(ev.x - drag_x, ev.y - drag_y);
                drag_x = ev.x;
                drag_y = ev.y;
                break;
            }
            for (const Element &e : s->elements)
                if (e.kind == ESCAPE && e.mouse_move && e.activity > 0 && contains(e, ev.x, ev.y))
                    return e.code;
            break;
        case 2: {
            const bool inside = ev.x >= s->x0 && ev.x <= s->x1 && ev.y >= s->y0 && ev.y <= s->y1;
            if (!inside) {
                if (s->outside_code != 0)
                    return s->outside_code;
                break;
            }
            for (Element &e : s->elements) {
                if (e.activity <= 0)
                    continue;
                if (e.kind == REGISTER) {
                    int i = 1;
                    for (const Member &m : e.members) {
                        if (ev.x >= m.x0 && ev.x <= m.x1 && ev.y >= e.y0 && ev.y <= e.band_bottom) {
                            e.selected = i;
                            Redraw_Element_PS(e.handle);
                            pxFlsh();
                            return m.code;
                        }
                        ++i;
                    }
                    continue;
                }
                if (!contains(e, ev.x, ev.y))
                    continue;
                switch (e.kind) {
                case HELP:
                    Helpview(e.key.c_str());
                    goto next_event;
                case SCROLL: {
                    const int ax1 = e.x1 - (e.vslider ? 16 : 0), ay1 = e.y1 - (e.hslider ? 16 : 0);
                    if (e.vslider && ev.x > ax1) {
                        scroll_to(e, e.ox, static_cast<long long>(e.oy) + (ev.y < (e.y0 + ay1) / 2 ? -e.vspeed : e.vspeed));
                        Redraw_Element_PS(e.handle);
                        pxFlsh();
                        goto next_event;
                    }
                    if (e.hslider && ev.y > ay1) {
                        scroll_to(e, static_cast<long long>(e.ox) + (ev.x < (e.x0 + ax1) / 2 ? -e.hspeed : e.hspeed), e.oy);
                        Redraw_Element_PS(e.handle);
                        pxFlsh();
                        goto next_event;
                    }
                    return e.code;
                }
                case FLOATF: {
                    const int handle = e.handle, code = e.code;
                    if (e.stepped && ev.x > e.x1)
                        step_field(e, ev.y <= (e.y0 + e.y1) / 2 ? 1 : -1);
                    else
                        Short_Edit_Float(e.x0 + 3, e.y0, e.format.c_str(), e.value);
                    Element *f = find_element(handle, nullptr);
                    if (f && f->stepped)
                        hold_in_range(*f);
                    Redraw_Element_PS(handle);
                    pxFlsh();
                    return code;
                }
                case ALTERNATIVE: {
                    *e.variable = e.alt_value;
                    const int code = e.code;
                    draw_sheet_elements(s->handle);
                    pxFlsh();
                    return code;
                }
                default:
                    return e.code;
                }
            }
            if (s->frame && ev.y <= s->y0 + kTitleBand && t.interactive) {
                dragging = true;
                drag_x = ev.x;
                drag_y = ev.y;
            }
            break;
        }
        default:
            break;
        }
    next_event:;
    }
}

void WKE_Sheets_Reset()
{
    State &t = T();
    t.open.clear();
    t.defining.reset();
    t.no_frame_next = false;
    t.base_x = t.base_y = 0;
    t.queue.clear();
    t.answers.clear();
    t.call_always = nullptr;
    t.call_always_on = false;
    t.float_auto = false;
    t.keymask = 0;
    t.pending_key = -1;
    t.cursor = 0;
    t.visible = 0;
    t.saved_positions.clear();
    t.restrictions.clear();
    M_LEFT = M_RIGHT = M_SCROLL = M_XPOS = M_YPOS = 0;
    LAST_SHEET_EDIT_KEY = 0;
    notify();
}

const char *WKE_Comment_At(int x, int y)
{
    Sheet *s = innermost();
    if (!s)
        return nullptr;
    for (const Element &e : s->elements)
        if (e.activity > 0 && !e.comment.empty() && contains(e, x, y))
            return e.comment.c_str();
    return nullptr;
}
