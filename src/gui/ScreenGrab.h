#pragma once

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <optional>

namespace tovrel
{

// The whole screen as it is now (every screen of the desktop, as one picture); null where
// the window system lets no program read the screen (Wayland).
QImage grabWholeScreen();

// The program's own screenshot where the desktop offers none: a frozen picture of the screen
// fills it; a drag chooses a region, a click without a drag takes the whole screen, Esc
// cancels (nullopt).
std::optional<QImage> chooseScreenRegion(const QImage &screen);

// The frozen full-screen overlay chooseScreenRegion shows.
class RegionChooser : public QDialog
{
    Q_OBJECT
public:
    explicit RegionChooser(QImage screen, QWidget *parent = nullptr);
    // The chosen part of the picture, once accepted.
    QImage chosen() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QRect selection() const;

    QImage screen_;
    QPoint from_;
    QPoint to_;
    bool dragging_ = false;
};

} // namespace tovrel
