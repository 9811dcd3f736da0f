/*
 * Keeps a copy of one image and paints it centred with smooth scaling. pictureRect shrinks a
 * picture that is larger than the widget in either direction to fit, keeping its proportions, and
 * leaves a smaller picture at its own size.
 */
#include "gui/TPreviewImage.h"

#include <QPainter>

namespace tovrel
{

TPreviewImage::TPreviewImage(QWidget *parent) : QWidget(parent) {}

void TPreviewImage::setPicture(const QImage &picture)
{
    picture_ = picture;
    update();
}

QRect TPreviewImage::pictureRect() const
{
    if (picture_.isNull())
        return {};
    QSize size = picture_.size();
    if (size.width() > width() || size.height() > height())
        size.scale(this->size(), Qt::KeepAspectRatio);
    return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

void TPreviewImage::paintEvent(QPaintEvent *)
{
    if (picture_.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(pictureRect(), picture_);
}

} // namespace tovrel
