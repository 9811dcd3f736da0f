#pragma once

#include <QObject>

namespace tovrel
{

// Keeps the status bar for the picture list's messages: hovering a menu item or a tool
// button would otherwise replace the last message (a failure reason, say) with the
// command's tip, or with nothing when the pointer leaves.
class StatusTipFilter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace tovrel
