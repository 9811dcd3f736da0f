#pragma once

#include <QImage>
#include <QWidget>

namespace tovrel
{

// Shows one picture centred and scaled to fit, keeping its proportions; a picture smaller
// than the widget keeps its own size.
class TPreviewImage : public QWidget
{
    Q_OBJECT
public:
    explicit TPreviewImage(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    const QImage &picture() const { return picture_; }
    // Where the picture is drawn within the widget.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage picture_;
};

} // namespace tovrel
