#pragma once

// For the start-up benchmark: when the environment names TOVREL_EXIT_AT_FIRST_EXPOSE, the first
// expose of a window is handled at once (painted and handed to the display), the monotonic
// clock is printed as "first-expose <nanoseconds>" and the program is asked to quit: it ends as
// when closed, its files closed as usual, so that each timed start finds what a user's start
// finds (no history log left open, say). Header only: the benchmark's
// reference program uses it too, with nothing of ours linked. With TOVREL_PRINT_FIRST_EXPOSE
// instead, the time is printed and the program goes on: a test waits on it for a window
// that shows.

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace tovrel
{

class FirstExposeProbe : public QObject
{
public:
    // Installs the probe on the application when the variable is set; otherwise nothing.
    static void installIfAsked()
    {
        const bool exit = qEnvironmentVariableIsSet("TOVREL_EXIT_AT_FIRST_EXPOSE");
        if (exit || qEnvironmentVariableIsSet("TOVREL_PRINT_FIRST_EXPOSE"))
            QCoreApplication::instance()->installEventFilter(
                new FirstExposeProbe(QCoreApplication::instance(), exit));
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = event->type() == QEvent::Expose ? qobject_cast<QWindow *>(watched) : nullptr;
        if (!window || !window->isExposed())
            return false;
        // The window paints and flushes in its own handler; the time is taken after it.
        static_cast<QObject *>(window)->event(event);
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("first-expose %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        QCoreApplication::instance()->removeEventFilter(this);
        if (exit_)
            QCoreApplication::exit(EXIT_SUCCESS);
        return true;
    }

private:
    FirstExposeProbe(QObject *parent, bool exit) : QObject(parent), exit_(exit) {}
    bool exit_;
};

} // namespace tovrel
