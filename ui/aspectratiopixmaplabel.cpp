#include "ui/aspectratiopixmaplabel.h"

#include <QResizeEvent>

AspectRatioPixmapLabel::AspectRatioPixmapLabel(QWidget *parent) : QLabel(parent) {}

int AspectRatioPixmapLabel::heightForWidth(int width) const
{
    if (pix.isNull() || pix.width() <= 0)
        return -1;
    return static_cast<int>(static_cast<double>(pix.height()) * width / pix.width());
}

QSize AspectRatioPixmapLabel::sizeHint() const
{
    if (pix.isNull() || pix.width() <= 0)
        return QLabel::sizeHint();
    const int w = width();
    return QSize(w, heightForWidth(w));
}

void AspectRatioPixmapLabel::setPixmap(const QPixmap &picture)
{
    pix = picture;
    QLabel::setPixmap(pix);
}

void AspectRatioPixmapLabel::resizeEvent(QResizeEvent *)
{
    if (pix.isNull())
        return;
    QLabel::setPixmap(pix.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
