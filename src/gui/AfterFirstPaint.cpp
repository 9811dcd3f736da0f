/*
 * Runs a callback once after a widget's first paint. A helper object, owned by the widget, watches
 * its events until that paint, then queues the work on a zero timer tied to the widget and deletes
 * itself.
 */
#include "gui/AfterFirstPaint.h"

#include <QEvent>
#include <QTimer>

namespace tovrel
{

namespace
{

class FirstPaintWatch : public QObject
{
public:
    FirstPaintWatch(QWidget *widget, std::function<void()> work) : QObject(widget), work_(std::move(work))
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // After the paint is flushed, not inside it.
            QTimer::singleShot(0, parent(), std::move(work_));
            deleteLater();
        }
        // Returning false every time lets the paint itself go on to the widget.
        return false;
    }

private:
    std::function<void()> work_;
};

} // namespace

void runAfterFirstPaint(QWidget *widget, std::function<void()> work)
{
    new FirstPaintWatch(widget, std::move(work));
}

} // namespace tovrel
