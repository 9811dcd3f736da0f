/*
 * Swallows every status-tip event it filters, so hovering never changes the status bar's message.
 */
#include "gui/StatusTipFilter.h"

#include <QEvent>

namespace tovrel
{

bool StatusTipFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::StatusTip)
        return true;
    return QObject::eventFilter(watched, event);
}

} // namespace tovrel
