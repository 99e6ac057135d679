#pragma once

#include <QLabel>
#include <QPixmap>

// A label that shows its picture scaled to the label's size, keeping the aspect ratio.
class AspectRatioPixmapLabel : public QLabel {
    Q_OBJECT

public:
    explicit AspectRatioPixmapLabel(QWidget *parent = nullptr);

    // Without a picture: -1, the toolkit's "no preference".
    int heightForWidth(int width) const override;
    // Without a picture: the plain label's size hint.
    QSize sizeHint() const override;

public slots:
    // Stores the picture and shows it at its own size until the next resize.
    void setPixmap(const QPixmap &picture);
    void resizeEvent(QResizeEvent *event) override;

private:
    QPixmap pix;  // the unscaled picture; never scaled itself
};
