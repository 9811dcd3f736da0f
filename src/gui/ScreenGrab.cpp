/*
 * Captures the screen and lets the user drag out a rectangle of it. grabWholeScreen works only on
 * the xcb platform and returns a null image elsewhere. chooseScreenRegion shows a frameless
 * full-screen RegionChooser over the captured image and returns the dragged part, the whole image
 * for a click, or nothing when the chooser is rejected. The chooser keeps the pressed and current
 * points and repaints on each mouse event.
 */
#include "gui/ScreenGrab.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <cstdlib>

namespace tovrel
{

QImage grabWholeScreen()
{
    // On any other platform the caller gets a null image.
    if (QGuiApplication::platformName() != u"xcb")
        return {};
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    // Window 0 is the root window: the whole virtual desktop, every screen of it.
    const QRect desktop = screen->virtualGeometry();
    return screen->grabWindow(0, desktop.x(), desktop.y(), desktop.width(), desktop.height()).toImage();
}

std::optional<QImage> chooseScreenRegion(const QImage &screen)
{
    RegionChooser chooser(screen);
    if (chooser.exec() != QDialog::Accepted)
        return std::nullopt;
    return chooser.chosen();
}

RegionChooser::RegionChooser(QImage screen, QWidget *parent) : QDialog(parent), screen_(std::move(screen))
{
    setObjectName(QStringLiteral("RegionChooser"));
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool);
    setCursor(Qt::CrossCursor);
    // Covers the virtual desktop so that image pixels line up with the window's coordinates.
    setGeometry(QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->virtualGeometry()
                                                 : screen_.rect());
    setWindowState(Qt::WindowFullScreen);
}

QRect RegionChooser::selection() const
{
    // From the pressed pixel up to the released one, which stays outside: a 40-pixel drag
    // is 40 pixels wide.
    return QRect(std::min(from_.x(), to_.x()), std::min(from_.y(), to_.y()), std::abs(to_.x() - from_.x()),
                 std::abs(to_.y() - from_.y()))
        .intersected(screen_.rect());
}

QImage RegionChooser::chosen() const
{
    const QRect region = selection();
    // A click, or a drag of a single pixel in either direction, returns the whole screen.
    return region.width() > 1 && region.height() > 1 ? screen_.copy(region) : screen_;
}

void RegionChooser::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, screen_);
    // Dimmed but for the region being chosen.
    QRegion dim(rect());
    if (dragging_)
        dim -= selection();
    painter.setClipRegion(dim);
    painter.fillRect(rect(), QColor(0, 0, 0, 96));
    if (dragging_) {
        painter.setClipping(false);
        painter.setPen(QPen(palette().highlight().color(), 1));
        // Shrunk by one pixel so that the outline lies inside the chosen region.
        painter.drawRect(selection().adjusted(0, 0, -1, -1));
    }
}

void RegionChooser::mousePressEvent(QMouseEvent *event)
{
    // Both points start at the press, so the selection is empty until the mouse moves.
    from_ = to_ = event->position().toPoint();
    dragging_ = true;
    update();
}

void RegionChooser::mouseMoveEvent(QMouseEvent *event)
{
    to_ = event->position().toPoint();
    update();
}

void RegionChooser::mouseReleaseEvent(QMouseEvent *event)
{
    to_ = event->position().toPoint();
    // Release accepts at once; there is no minimum size, and chosen() turns a tiny region into the
    // whole screen.
    accept();
}

} // namespace tovrel
