#pragma once
// Test helpers of the drawing writers: what a body writes is read back by the viewer's reader,
// laid out on A4 as the viewer, the printer and oli2pdf lay it out, and painted into a picture,
// so that a test measures what a reader of the printed list sees (page cm or pixels).

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <functional>
#include <string>
#include <vector>

#include "plot_lines.h"
#include "platform/oliview/olv_layout.h"
#include "platform/oliview/olv_reader.h"
#include "platform/oliview/olv_text.h"
#include "screenshot_util.h"
#include "support/message.h"

namespace drawrender {

// One drawing of a laid-out list: its window on the page (the clip box without its 0.5 cm
// border), its page and its items in page cm (y downward).
struct Drawing {
    QRectF box;
    int page = -1;
    std::vector<OlvItem> items;
};

struct Rendered {
    std::string bytes;
    OlvLayout layout;
    std::vector<Drawing> drawings;
    std::vector<std::string> warnings;  // decoded to UTF-8
    int messages = 0;                   // messages the writers routed while writing

    const Drawing &first() const
    {
        static const Drawing none;
        return drawings.empty() ? none : drawings.front();
    }
    bool warned(const std::string &part) const
    {
        for (const std::string &w : warnings)
            if (w.find(part) != std::string::npos)
                return true;
        return false;
    }
};

inline std::vector<Drawing> Drawings_Of(const OlvLayout &l)
{
    std::vector<Drawing> out;
    for (size_t p = 0; p < l.pages.size(); ++p) {
        bool open = false;
        for (const OlvItem &it : l.pages[p].items) {
            if (it.kind == OlvItem::Clip) {
                out.push_back({it.rect.adjusted(0.5, 0.5, -0.5, -0.5), int(p), {}});
                open = true;
            } else if (it.kind == OlvItem::Unclip) {
                open = false;
            } else if (open) {
                out.back().items.push_back(it);
            }
        }
    }
    return out;
}

inline Rendered Render_Bytes(const std::string &bytes)
{
    Rendered r;
    r.bytes = bytes;
    OlvDocument doc = Olv_Read(bytes);
    r.layout = Olv_Layout(doc);
    r.drawings = Drawings_Of(r.layout);
    for (const std::string &w : r.layout.warnings)
        r.warnings.push_back(Olv_Decode(w).toStdString());
    return r;
}

// Writes body into a list (every writer module fresh, messages collected in a list) and renders it.
inline Rendered Render(const std::function<void(FILE *)> &body)
{
    Reset_Message_State();
    Set_Message_Mode(2);
    MessageList[0].closed = 0;
    Current_MessageList = 0;
    std::vector<std::string> lines = plottest::Written(body);
    const int messages = MessageList[0].count;
    Reset_Message_State();
    std::string bytes;
    for (const std::string &l : lines)
        bytes += l + "\n";
    Rendered r = Render_Bytes(bytes);
    r.messages = messages;
    return r;
}

inline std::vector<const OlvItem *> Of_Kind(const Drawing &d, OlvItem::Kind kind)
{
    std::vector<const OlvItem *> out;
    for (const OlvItem &it : d.items)
        if (it.kind == kind)
            out.push_back(&it);
    return out;
}

// The page painted at dots_per_cm.
inline QImage Paint(const OlvLayout &l, int page, double dots_per_cm)
{
    QImage img(int(OLV_PAGE_WIDTH * dots_per_cm), int(OLV_PAGE_HEIGHT * dots_per_cm), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    if (page >= 0 && page < int(l.pages.size()))
        Olv_Paint_Page(p, l, page, dots_per_cm);
    p.end();
    return img;
}

// The part of a painted page around a drawing's box (with its 0.5 cm border), for the picture
// folder.
inline void Keep(const Rendered &r, const std::string &name, double dots_per_cm = 60)
{
    if (screenshots::Path(name.c_str()).isEmpty() || r.drawings.empty())
        return;
    const Drawing &d = r.drawings.front();
    QImage page = Paint(r.layout, d.page, dots_per_cm);
    QRectF b = d.box.adjusted(-0.7, -0.7, 0.7, 0.7);
    QRect px(int(b.left() * dots_per_cm), int(b.top() * dots_per_cm), int(b.width() * dots_per_cm),
             int(b.height() * dots_per_cm));
    screenshots::Keep_Picture(page.copy(px.intersected(page.rect())), name);
}

// Pixels of a colour (within tol per channel) inside a page rectangle (cm).
inline int Count_Pixels(const QImage &img, const QRectF &cm, double dots_per_cm, QColor colour, int tol = 40)
{
    int n = 0;
    const QRect px(int(cm.left() * dots_per_cm), int(cm.top() * dots_per_cm), int(cm.width() * dots_per_cm) + 1,
                   int(cm.height() * dots_per_cm) + 1);
    const QRect in = px.intersected(img.rect());
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x) {
            QColor c = img.pixelColor(x, y);
            n += std::abs(c.red() - colour.red()) <= tol && std::abs(c.green() - colour.green()) <= tol &&
                 std::abs(c.blue() - colour.blue()) <= tol;
        }
    return n;
}

}  // namespace drawrender
