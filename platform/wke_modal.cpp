/*
 * Runs small modal dialogues, each in its own loop that returns only once the user has finished.
 * The short edits prepare a string, pass it to one shared line editor that draws straight on the
 * screen, and check or copy the result afterwards. The menu and the character grid instead define
 * a prop sheet with one area per choice, read the codes Edit_Prop_Sheet returns and undefine the
 * sheet on the way out. Message boxes are collected in g_message across several calls, copied to
 * g_last when shown, and answered by a QMessageBox or, without a user interface, by the script.
 */
#include "platform/wke_modal.h"

#include <QApplication>
#include <QPushButton>
#include <QMessageBox>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/wke_screen.h"
#include "platform/wke_sheets.h"
#include "platform/wke_sheets_internal.h"

// Each short edit sets this to 0 first and stores the end key only when the edit was not
// cancelled. Short_Edit_Float stores it before it checks the text, so a return of 0 with a
// non-zero key means the text was refused, not cancelled.
int LAST_SHEET_EDIT_KEY = 0;

namespace {

// Serves one Short_Edit_Text call, which sets it back to 0; 0 means no scroll mode.
int g_scroll_length = 0;

QString from_cp850(const std::string &text)
{
    return Codepage_Decode(text.data(), static_cast<int>(text.size()));
}

// The line editor shared by both short edits. Returns the end key (see LAST_SHEET_EDIT_KEY)
// and, through text, the edited text; cancelled is set for Escape, close and break.
int line_edit(int x, int y, std::string *text, size_t max_length, int shown, bool numeric,
              bool *cancelled)
{
    *cancelled = false;
    // A field farther than any screen is edited there all the same, without its corners leaving
    // the int range.
    x = wke_to_near(x);
    y = wke_to_near(y);
    // The limits keep the width arithmetic and the saved screen area small, and shown - 1 below
    // never goes negative.
    shown = std::max(1, std::min(shown, 400));
    // Characters are 8 pixels wide with a margin of 3 at each side: 12 characters give 12 * 8 + 6
    // = 102 pixels.
    const int w = shown * 8 + 6, h = 19;
    const int x1 = x + w - 1, y1 = y + h - 1;
    // The pixels under the field are saved before the first draw and put back after the loop;
    // every way out of the loop passes there, so the field leaves no trace.
    std::vector<unsigned char> under(static_cast<size_t>(pxQSvR(x, y, x1, y1)));
    pxSvRc(x, y, x1, y1, under.data());
    size_t cursor = text->size();
    size_t first = 0;
    const int old_font = Get_RFont();
    Set_RFont(0);
    // Scrolls just far enough to keep the cursor visible, then redraws the whole field. With shown
    // 12 and the cursor at 20, first becomes 9 and the cursor stands in the last cell. As first
    // never passes the cursor, and the cursor never passes the end of the text, substr always gets
    // a valid start.
    auto draw = [&]() {
        if (cursor < first)
            first = cursor;
        if (cursor > first + static_cast<size_t>(shown) - 1)
            first = cursor - static_cast<size_t>(shown) + 1;
        const int old = pxBuff(-1);
        pxFgc(WHITE_CI);
        pxRect(x, y, x1, y1);
        pxFgc(-9);
        pxLine(x, y, x1, y);
        pxLine(x, y1, x1, y1);
        pxLine(x, y, x, y1);
        pxLine(x1, y, x1, y1);
        pxFgc(BLACK_CI);
        const std::string part = text->substr(first, static_cast<size_t>(shown));
        pxText(x + 3, y + 14, part.c_str(), static_cast<int>(part.size()));
        const int cx = x + 3 + static_cast<int>(cursor - first) * 8;
        pxLine(cx - 1, y + 3, cx - 1, y1 - 3);
        pxBuff(old);
    };
    int end = 0;
    for (;;) {
        draw();
        const WKE_Event ev = WKE_Next_Event(-1);
        if (ev.type == 6 || ev.type == 7) {
            *cancelled = true;
            end = 0;
            break;
        }
        if (ev.type == 2) {
            if (ev.x >= x && ev.x <= x1 && ev.y >= y && ev.y <= y1) {
                // A press sets the cursor at the nearest gap between characters: 3 pixels into the
                // text give (3 + 4) / 8 = 0, 5 pixels give 1. A press behind the text goes to its
                // end.
                cursor = std::min(text->size(), first + static_cast<size_t>(std::max(0, (ev.x - x - 3 + 4) / 8)));
                continue;
            }
            WKE_Unget_Event(ev);  // the press belongs to the sheet
            end = 0;
            break;
        }
        if (ev.type != 1)
            continue;
        const int k = ev.key;
        if (k == WKE_KEY_ESCAPE) {
            *cancelled = true;
            end = 0;
            break;
        }
        // These keys end the edit with the text taken; the code goes back to the caller so that it
        // can choose the next field.
        if (k == WKE_KEY_ENTER || k == WKE_KEY_TAB || k == WKE_KEY_UP || k == WKE_KEY_DOWN) {
            end = k;
            break;
        }
        if (k == WKE_KEY_BACKSPACE) {
            if (cursor > 0)
                text->erase(--cursor, 1);
        } else if (k == WKE_KEY_DELETE) {
            if (cursor < text->size())
                text->erase(cursor, 1);
        } else if (k == WKE_KEY_LEFT) {
            if (cursor > 0)
                --cursor;
        } else if (k == WKE_KEY_RIGHT) {
            if (cursor < text->size())
                ++cursor;
        } else if (k == WKE_KEY_HOME) {
            cursor = 0;
        } else if (k == WKE_KEY_END) {
            cursor = text->size();
        } else if (k >= 32 && k < 256 && k != 127 && text->size() < max_length) {
            // Codes from 128 to 255 go in as single bytes. The length limit stops only insertion:
            // a start text that is already longer stays whole and can still be shortened.
            char c = static_cast<char>(k);
            // Only the characters are filtered, not their order, so "1e-5" and "--" can both be
            // typed; Short_Edit_Float judges the finished text.
            if (numeric) {
                if (c == ',')
                    c = '.';
                if (!std::strchr("0123456789.-+eE", c))
                    continue;
            }
            text->insert(cursor++, 1, c);
        }
    }
    pxStRc(under.data());
    Set_RFont(old_font);
    pxFlsh();
    return end;
}

}  // namespace

// Edits a text copy of the number and writes *value only after the whole text has passed the
// check, so any return of 0 leaves it as it was.
int Short_Edit_Float(int x, int y, const char *format, double *value)
{
    LAST_SHEET_EDIT_KEY = 0;
    if (!value)
        return 0;
    // A value that is no number starts an empty field: "nan" or "inf" is never shown as a value.
    char shown[64] = "";
    // Ten significant digits are shown and read back, so a field confirmed unchanged may still
    // round the value: 1.0 / 3 comes back as 0.3333333333.
    if (std::isfinite(*value))
        std::snprintf(shown, sizeof shown, "%.10g", *value);
    (void)format;
    std::string text = shown;
    bool cancelled = false;
    const int end = line_edit(x, y, &text, 40, 12, true, &cancelled);
    if (cancelled)
        return 0;
    LAST_SHEET_EDIT_KEY = end;
    char *stop = nullptr;
    const double v = std::strtod(text.c_str(), &stop);
    // The whole text must be one number: "1.5e" stops at the 'e' and is refused, and "1e400"
    // overflows to infinity and fails the range test. An empty text needs its own test, as strtod
    // would give 0 with stop at the terminator.
    if (text.empty() || !stop || *stop != '\0' || !(v == v) || v > 1e300 || v < -1e300)
        return 0;
    *value = v;
    return 1;
}

int Short_Edit_Number_Text(int x, int y, double value, char *buffer, int capacity)
{
    LAST_SHEET_EDIT_KEY = 0;
    if (!buffer || capacity < 2)
        return 0;
    char shown[64] = "";
    if (std::isfinite(value))
        std::snprintf(shown, sizeof shown, "%.10g", value);
    std::string text = shown;
    bool cancelled = false;
    // One byte of capacity is kept for the terminator, so a capacity of 8 lets typing reach 7
    // characters. A longer start text is edited in full and cut by the snprintf below.
    const int end = line_edit(x, y, &text, static_cast<size_t>(std::min(capacity - 1, 40)), 12, false,
                              &cancelled);
    if (cancelled)
        return 0;
    LAST_SHEET_EDIT_KEY = end;
    std::snprintf(buffer, static_cast<size_t>(capacity), "%s", text.c_str());
    return 1;
}

// Works on a copy, so a cancelled edit never touches buffer.
int Short_Edit_Text(int x, int y, char *buffer, int shown, int capacity)
{
    LAST_SHEET_EDIT_KEY = 0;
    int cap = capacity;
    // No edit is longer than 100000 bytes: a field shown INT_MAX characters wide asks no more.
    if (cap <= 0)
        cap = (g_scroll_length > 0 ? g_scroll_length : std::min(shown, 100000)) + 1;
    // Cleared before the arguments are checked, so a refused call, or one with its own capacity,
    // uses up the scroll length too.
    g_scroll_length = 0;
    if (!buffer || shown <= 0 || cap <= 1)
        return 0;
    const size_t max_length = static_cast<size_t>(std::min(cap - 1, 100000));
    // strnlen stops at the limit, so a buffer without a terminator is not read past it.
    std::string text(buffer, strnlen(buffer, max_length));
    bool cancelled = false;
    const int end = line_edit(x, y, &text, max_length, shown, false, &cancelled);
    if (cancelled)
        return 0;
    // The text starts within max_length and cannot grow beyond it, so text and terminator fit in
    // cap bytes.
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
    LAST_SHEET_EDIT_KEY = end;
    return 1;
}

void Set_Short_Edit_Text_Scrollmode(int length) { g_scroll_length = std::max(0, std::min(length, 100000)); }

// ---- menus ----

namespace {

constexpr int kRow = 18;
// Entry codes lie above the sheet's own codes (100 cancel).
constexpr int kEntryCode = 1000;

// Runs one menu level and calls itself for a submenu. Returns -1 when the menu could not be
// opened, 0 when nothing was chosen, else the entry number from 1. The function is only stored in
// *chosen, because the sheets of the outer levels are still open here.
int run_menu(Menue_Table *table, int x, int y, int depth, void (**chosen)())
{
    if (!table || table->count <= 0 || table->count > 1000 || !table->entries || depth > 8)
        return -1;
    const int n = table->count;
    int chars = std::max(0, std::min(table->width, 200));
    int key_chars = 0;
    for (int i = 0; i < n; ++i) {
        const Menue_Entry &e = table->entries[i];
        chars = std::max(chars, static_cast<int>(e.text ? strnlen(e.text, 200) : 0));
        key_chars = std::max(key_chars, static_cast<int>(e.key_text ? strnlen(e.key_text, 40) : 0));
    }
    // A longest text of 10 and a longest key text of 6 give (10 + 6 + 2) * 8 + 24 = 168 pixels.
    // The capped lengths and the limit of 1000 entries keep both sizes far inside the int range.
    const int w = (chars + key_chars + 2) * 8 + 24, h = n * kRow + 6;
    x = wke_to_near(x);  // the pointer globals may hold anything a caller wrote
    y = wke_to_near(y);
    int x0 = x, y0 = y, x1 = x + w - 1, y1 = y + h - 1;
    // The frame may be moved here, so everything below uses x0 to y1 and no longer x and y.
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    if (Define_Prop_Sheet(x0, y0, x1, y1, 0, 0, nullptr, n, 0) < 0)
        return -1;
    std::vector<int> areas(static_cast<size_t>(n));
    // The rows meet without gap or overlap: row 0 covers y0 + 3 to y0 + 20, row 1 starts at y0 +
    // 21. The area code carries the index of the entry.
    for (int i = 0; i < n; ++i)
        areas[static_cast<size_t>(i)] = Add_Escape_Area_to_PS(x0 + 2, y0 + 3 + i * kRow, x1 - 2, y0 + 2 + (i + 1) * kRow, 0, kEntryCode + i);
    // -2 lies below the entry codes, so a press outside or a break ends the loop as nothing
    // chosen.
    Set_ClickOutsideEvent_to_PS(-2);
    Set_Windows_Break_Button(-2);
    Activate_Prop_Sheet();
    // Stays at n when no entry is enabled; then no row is marked and Enter does nothing.
    int current = 0;
    while (current < n && !table->entries[current].enabled)
        ++current;
    auto draw = [&]() {
        const int old = pxBuff(-1);
        pxFgc(MENUE_CI);
        pxRect(x0 + 1, y0 + 1, x1 - 1, y1 - 1);
        pxFgc(-10);
        pxLine(x0, y0, x1, y0);
        pxLine(x0, y1, x1, y1);
        pxLine(x0, y0, x0, y1);
        pxLine(x1, y0, x1, y1);
        Pop_RFont(0);
        for (int i = 0; i < n; ++i) {
            const Menue_Entry &e = table->entries[i];
            const int top = y0 + 3 + i * kRow;
            if (i == current) {
                pxFgc(-9);
                pxRect(x0 + 2, top, x1 - 2, top + kRow - 1);
            }
            pxFgc(!e.enabled ? -6 : (i == current ? -8 : BLACK_CI));
            if (e.text)
                pxText(x0 + 8, top + 13, e.text, static_cast<int>(strnlen(e.text, 200)));
            if (e.key_text)
                pxText(x0 + 8 + (chars + 2) * 8, top + 13, e.key_text, static_cast<int>(strnlen(e.key_text, 40)));
            if (e.submenu)
                pxText(x1 - 12, top + 13, ">", 1);
        }
        Push_RFont();
        pxBuff(old);
    };
    int result = 0;
    for (;;) {
        draw();
        int code = Edit_Prop_Sheet();
        if (code == 0) {  // a key
            // Edit_Prop_Sheet only reports that a key is there; getkey fetches it.
            const int k = getkey();
            if (k == WKE_KEY_UP || k == WKE_KEY_DOWN) {
                const int step = k == WKE_KEY_UP ? -1 : 1;
                for (int tries = 0, i = current; tries < n; ++tries) {
                    // Adding n keeps the remainder from going negative: Up from entry 0 of 5 gives
                    // (0 - 1 + 5) % 5 = 4. Disabled entries are skipped, and after n tries the
                    // mark stays where it was.
                    i = (i + step + n) % n;
                    if (table->entries[i].enabled) {
                        current = i;
                        break;
                    }
                }
                continue;
            }
            if (k != WKE_KEY_ENTER && k != WKE_KEY_RIGHT)
                continue;
            if (current >= n)
                continue;
            // From here a key choice takes the same path as a press on the row.
            code = kEntryCode + current;
        }
        if (code < kEntryCode || code >= kEntryCode + n) {  // Escape, outside, close, break
            result = 0;
            break;
        }
        const int i = code - kEntryCode;
        Menue_Entry &e = table->entries[i];
        if (!e.enabled)
            continue;
        current = i;
        if (e.submenu) {
            // Marks the pressed row before the submenu opens beside it.
            draw();
            const int sub = run_menu(e.submenu, x1 - 4, y0 + 3 + i * kRow, depth + 1, chosen);
            // A choice in the submenu closes this level too and passes its number up; 0 or -1
            // leaves this menu open.
            if (sub > 0) {
                result = sub;
                break;
            }
            continue;
        }
        *chosen = e.function;
        result = i + 1;
        break;
    }
    Undefine_Prop_Sheet();
    (void)areas;
    return result;
}

}  // namespace

// The chosen function runs after run_menu has undefined every sheet, so it can open sheets of its
// own. An entry without a function still returns its number.
int Menue_Manager(Menue_Table *table)
{
    void (*chosen)() = nullptr;
    const int result = run_menu(table, M_XPOS, M_YPOS, 0, &chosen);
    if (result > 0 && chosen)
        chosen();
    return result;
}

int Get_UserSelected_SpecialCharacter(int x, int y)
{
    constexpr int kCell = 20;
    x = wke_to_near(x);  // moved into the screen below all the same
    y = wke_to_near(y);
    int x0 = x, y0 = y, x1 = x + 16 * kCell + 7, y1 = y + 8 * kCell + 27;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    if (Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, "Sonderzeichen", 0, 0) < 0)
        return -1;
    for (int i = 0; i < 128; ++i) {
        // Sixteen cells to a row: byte 200 has i = 72 and stands in column 8 of row 4, counted
        // from 0. The drawing loop below must use the same formula, or presses would hit other
        // characters than those shown.
        const int cx = x0 + 4 + (i % 16) * kCell, cy = y0 + 24 + (i / 16) * kCell;
        // The area code is the byte itself, and 128 to 255 stays clear of 0 for a key, -1 for
        // outside and the sheet's own 100.
        Add_Escape_Area_to_PS(cx, cy, cx + kCell - 1, cy + kCell - 1, 0, 128 + i);
    }
    Set_ClickOutsideEvent_to_PS(-1);
    Set_Windows_Break_Button(-1);
    Activate_Prop_Sheet();
    const int old = pxBuff(-1);
    Pop_RFont(4096);
    for (int i = 0; i < 128; ++i) {
        const int cx = x0 + 4 + (i % 16) * kCell, cy = y0 + 24 + (i / 16) * kCell;
        pxFgc(WHITE_CI);
        pxRect(cx + 1, cy + 1, cx + kCell - 2, cy + kCell - 2);
        pxFgc(BLACK_CI);
        const char c = static_cast<char>(128 + i);
        pxBTxt(cx, cy, cx + kCell - 1, cy + kCell - 1, &c, 1, 210);
    }
    Push_RFont();
    pxBuff(old);
    int result = -1;
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code >= 128 && code <= 255) {
            result = code;
            break;
        }
        if (code == 0) {  // a key: Escape ends, others are dropped
            const int k = getkey();
            if (k == WKE_KEY_ESCAPE)
                break;
            continue;
        }
        break;
    }
    Undefine_Prop_Sheet();
    return result;
}

// ---- message boxes ----

namespace {

// g_message is the box being collected or shown and alone owns the box pointer; g_last is a copy
// for the query functions, and its pointer is cleared after each copy so that it never refers to a
// window.
struct Message {
    std::string title;
    std::vector<std::string> lines;
    int symbol = 0;
    bool shown = false;
    QMessageBox *box = nullptr;
} g_message, g_last;

// Reads the setting by switching it on and putting the returned value back.
bool have_gui()
{
    const bool on = WKE_Set_Interactive(true);
    WKE_Set_Interactive(on);
    return on;
}

// The new box has no parent and belongs to the caller, who also sets the buttons. A symbol outside
// 1 to 4 gives no icon.
QMessageBox *make_box()
{
    auto *box = new QMessageBox();
    box->setWindowTitle(g_message.title.empty() ? QStringLiteral("Hinweis") : from_cp850(g_message.title));
    QStringList lines;
    for (const std::string &l : g_message.lines)
        lines << from_cp850(l);
    box->setText(lines.join('\n'));
    switch (g_message.symbol) {
    case 1: box->setIcon(QMessageBox::Information); break;
    case 2: box->setIcon(QMessageBox::Warning); break;
    case 3: box->setIcon(QMessageBox::Critical); break;
    case 4: box->setIcon(QMessageBox::Question); break;
    default: break;
    }
    return box;
}

// A QMessageBox needs a QApplication; with only a QCoreApplication, or none, the cast gives null
// and the script path is taken.
bool widgets_available() { return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr; }

}  // namespace

void Init_Message()
{
    // Must come before the reset, which would overwrite the pointer to a box still on the screen.
    Quit_Message();
    g_message = Message();
}
void Set_Message_Title(const char *title) { g_message.title = title ? std::string(title).substr(0, 200) : ""; }
void Fill_Message(const char *line)
{
    // Further lines are dropped without notice; a null line becomes an empty one.
    if (g_message.lines.size() < 64)
        g_message.lines.push_back(line ? std::string(line, strnlen(line, 400)) : std::string());
}
void Set_Message_Symbol(int symbol, int, int, int) { g_message.symbol = symbol; }

int Draw_Message()
{
    g_last = g_message;
    g_last.box = nullptr;
    if (have_gui() && widgets_available()) {
        QMessageBox *box = make_box();
        box->setStandardButtons(QMessageBox::Ok);
        box->exec();
        delete box;
        return 1;
    }
    WKE_Scripted_Answer(1);
    return 1;
}

void Show_Message()
{
    g_last = g_message;
    g_last.box = nullptr;
    // Set without a user interface too, so WKE_Message_Shown answers the same in a scripted run.
    g_message.shown = true;
    if (have_gui() && widgets_available()) {
        g_message.box = make_box();
        g_message.box->setStandardButtons(QMessageBox::NoButton);
        g_message.box->setModal(false);
        g_message.box->show();
        // The caller goes on without an event loop, so pending events are handled here to let the
        // box appear.
        QCoreApplication::processEvents();
    }
}

// Can be called with no box shown, as deleting null does nothing. Title, lines and symbol stay, so
// the same message can be shown again.
void Quit_Message()
{
    delete g_message.box;
    g_message.box = nullptr;
    g_message.shown = false;
}

int Answer_is_Yes(int default_answer)
{
    g_last = g_message;
    g_last.box = nullptr;
    if (have_gui() && widgets_available()) {
        QMessageBox *box = make_box();
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Only the captions change; the buttons keep their standard codes, which the comparison
        // below relies on. Every result other than Yes counts as no.
        box->button(QMessageBox::Yes)->setText(QStringLiteral("Ja"));
        box->button(QMessageBox::No)->setText(QStringLiteral("Nein"));
        box->setDefaultButton(default_answer ? QMessageBox::Yes : QMessageBox::No);
        const int r = box->exec();
        delete box;
        return r == QMessageBox::Yes ? 1 : 0;
    }
    return WKE_Scripted_Answer(default_answer ? 1 : 0) ? 1 : 0;
}

// The pointer stays good only until the next box is shown, which replaces g_last; the same holds
// for the lines.
const char *WKE_Last_Message_Title() { return g_last.title.c_str(); }
int WKE_Last_Message_Line_Count() { return static_cast<int>(g_last.lines.size()); }
const char *WKE_Last_Message_Line(int index)
{
    if (index < 0 || index >= static_cast<int>(g_last.lines.size()))
        return nullptr;
    return g_last.lines[static_cast<size_t>(index)].c_str();
}
int WKE_Message_Shown() { return g_message.shown ? 1 : 0; }
