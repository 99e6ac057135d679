#pragma once
// A list of drawing records laid out and painted by the output-list viewer, for tests that
// measure a profile drawing in pixels.

#include <QImage>
#include <QPainter>
#include <string>

#include "platform/oliview/olv_layout.h"
#include "platform/oliview/olv_reader.h"

namespace profil_render {

// Page 1 of the list painted at dots_per_cm on white.
inline QImage Paint_First_Page(const std::string &list, double dots_per_cm)
{
    OlvLayout layout = Olv_Layout(Olv_Read(list));
    QImage page(int(OLV_PAGE_WIDTH * dots_per_cm), int(OLV_PAGE_HEIGHT * dots_per_cm), QImage::Format_RGB32);
    page.fill(Qt::white);
    if (!layout.pages.empty()) {
        QPainter painter(&page);
        Olv_Paint_Page(painter, layout, 0, dots_per_cm);
    }
    return page;
}

}  // namespace profil_render
