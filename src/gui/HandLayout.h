#pragma once

#include <QRect>
#include <QStyle>
#include <QWidget>

namespace tovrel
{

// Places a child of a window laid out by hand, at pixel positions written for left-to-right,
// mirrored when the window reads right to left (Qt mirrors layouts, not fixed geometry).
// The parent must have its final size.
inline void placeByHand(QWidget *child, const QRect &leftToRight)
{
    child->setGeometry(
        QStyle::visualRect(child->layoutDirection(), child->parentWidget()->rect(), leftToRight));
}

} // namespace tovrel
