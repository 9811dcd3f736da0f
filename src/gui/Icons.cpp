#include "gui/Icons.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>

namespace tovrel
{

namespace
{

struct Colours {
    QColor ink;    // outlines
    QColor paper;  // light fills
    QColor accent; // the one colour that tells the icons apart
    QColor warn;   // deleting
};

const Colours kNormal{QColor(0x34, 0x3a, 0x46), QColor(0xf6, 0xf7, 0xf9), QColor(0x2f, 0x6f, 0xba),
                      QColor(0xc0, 0x39, 0x2b)};
const Colours kHot{QColor(0x1c, 0x22, 0x2c), QColor(0xff, 0xff, 0xff), QColor(0x1e, 0x8b, 0xf0),
                   QColor(0xe7, 0x4c, 0x3c)};
const Colours kDisabled{QColor(0x9a, 0x9a, 0x9a), QColor(0xee, 0xee, 0xee), QColor(0xb4, 0xb4, 0xb4),
                        QColor(0xb4, 0xb4, 0xb4)};

QPen pen(const QColor &c, qreal width = 1.5)
{
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void checkBox(QPainter &p, const Colours &c, QRectF r, bool ticked)
{
    p.setPen(pen(c.ink));
    p.setBrush(c.paper);
    p.drawRoundedRect(r, 1.5, 1.5);
    if (ticked) {
        p.setPen(pen(c.accent, 2.2));
        QPainterPath tick;
        tick.moveTo(r.left() + r.width() * 0.2, r.top() + r.height() * 0.55);
        tick.lineTo(r.left() + r.width() * 0.42, r.top() + r.height() * 0.78);
        tick.lineTo(r.left() + r.width() * 0.82, r.top() + r.height() * 0.22);
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
    }
}

void picture(QPainter &p, const Colours &c, QRectF r)
{
    p.setPen(pen(c.ink));
    p.setBrush(c.paper);
    p.drawRoundedRect(r, 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(c.accent);
    QPainterPath hills;
    hills.moveTo(r.left() + 1, r.bottom() - 1);
    hills.lineTo(r.left() + r.width() * 0.38, r.top() + r.height() * 0.45);
    hills.lineTo(r.left() + r.width() * 0.6, r.top() + r.height() * 0.7);
    hills.lineTo(r.left() + r.width() * 0.75, r.top() + r.height() * 0.55);
    hills.lineTo(r.right() - 1, r.bottom() - 1);
    hills.closeSubpath();
    p.drawPath(hills);
    p.drawEllipse(QPointF(r.left() + r.width() * 0.72, r.top() + r.height() * 0.28), 1.8, 1.8);
}

void arrowUp(QPainter &p, const QColor &colour, QPointF tip, qreal length)
{
    p.setPen(pen(colour, 2.4));
    p.drawLine(tip, tip + QPointF(0, length));
    p.drawLine(tip, tip + QPointF(-4.5, 4.5));
    p.drawLine(tip, tip + QPointF(4.5, 4.5));
}

void drawToolImage(QPainter &p, int image, const Colours &c)
{
    switch (image) {
    case LoadListImage: {
        p.setPen(pen(c.ink));
        p.setBrush(c.accent.lighter(160));
        QPainterPath back;
        back.moveTo(2.5, 19.5);
        back.lineTo(2.5, 5.5);
        back.lineTo(8.5, 5.5);
        back.lineTo(10.5, 7.5);
        back.lineTo(18.5, 7.5);
        back.lineTo(18.5, 10.5);
        p.drawPath(back);
        p.setBrush(c.accent);
        QPainterPath front;
        front.moveTo(2.5, 19.5);
        front.lineTo(6.5, 10.5);
        front.lineTo(21.5, 10.5);
        front.lineTo(17.5, 19.5);
        front.closeSubpath();
        p.drawPath(front);
        break;
    }
    case SaveListImage:
        p.setPen(pen(c.ink));
        p.setBrush(c.accent);
        p.drawRoundedRect(QRectF(3.5, 3.5, 17, 17), 2, 2);
        p.setBrush(c.paper);
        p.drawRect(QRectF(7.5, 3.5, 9, 6));
        p.drawRect(QRectF(6.5, 13.5, 11, 7));
        p.setPen(pen(c.ink, 1));
        p.drawLine(QPointF(8.5, 16), QPointF(15.5, 16));
        p.drawLine(QPointF(8.5, 18), QPointF(15.5, 18));
        break;
    case UploadImage:
        p.setPen(pen(c.ink));
        p.setBrush(c.paper);
        p.drawRoundedRect(QRectF(3.5, 14.5, 17, 6), 1.5, 1.5);
        arrowUp(p, c.accent, QPointF(12, 2.5), 14);
        break;
    case AddPictureImage:
        picture(p, c, QRectF(2.5, 4.5, 16, 13));
        p.setPen(Qt::NoPen);
        p.setBrush(c.accent.darker(130));
        p.drawEllipse(QPointF(18, 18), 5, 5);
        p.setPen(pen(c.paper, 2));
        p.drawLine(QPointF(18, 15), QPointF(18, 21));
        p.drawLine(QPointF(15, 18), QPointF(21, 18));
        break;
    case DeleteImage:
        p.setPen(pen(c.ink));
        p.setBrush(c.paper);
        p.drawRect(QRectF(6.5, 7.5, 11, 14));
        p.drawLine(QPointF(4, 6), QPointF(20, 6));
        p.drawLine(QPointF(9.5, 6), QPointF(10.5, 3.5));
        p.drawLine(QPointF(10.5, 3.5), QPointF(13.5, 3.5));
        p.drawLine(QPointF(13.5, 3.5), QPointF(14.5, 6));
        p.setPen(pen(c.warn, 2.2));
        p.drawLine(QPointF(9.5, 11), QPointF(14.5, 18));
        p.drawLine(QPointF(14.5, 11), QPointF(9.5, 18));
        break;
    case InvertImage:
        checkBox(p, c, QRectF(2.5, 2.5, 11, 11), true);
        checkBox(p, c, QRectF(10.5, 10.5, 11, 11), false);
        p.setPen(pen(c.accent, 1.6));
        p.drawLine(QPointF(17, 3.5), QPointF(20, 6.5));
        p.drawLine(QPointF(20, 6.5), QPointF(17, 9.5));
        p.drawLine(QPointF(7, 14.5), QPointF(4, 17.5));
        p.drawLine(QPointF(4, 17.5), QPointF(7, 20.5));
        break;
    case SelectAllImage:
        checkBox(p, c, QRectF(2.5, 2.5, 10, 10), true);
        checkBox(p, c, QRectF(11.5, 11.5, 10, 10), true);
        checkBox(p, c, QRectF(2.5, 11.5, 8, 8), true);
        break;
    case UnselectAllImage:
        checkBox(p, c, QRectF(2.5, 2.5, 10, 10), false);
        checkBox(p, c, QRectF(11.5, 11.5, 10, 10), false);
        checkBox(p, c, QRectF(2.5, 11.5, 8, 8), false);
        break;
    case SettingsImage: {
        QPainterPath gear;
        const QPointF centre(12, 12);
        const int teeth = 8;
        for (int i = 0; i < teeth * 2; ++i) {
            const double a0 = (i - 0.5) * M_PI / teeth;
            const double a1 = (i + 0.5) * M_PI / teeth;
            const double r = i % 2 == 0 ? 10.0 : 7.5;
            const QPointF p0 = centre + QPointF(r * std::cos(a0), r * std::sin(a0));
            const QPointF p1 = centre + QPointF(r * std::cos(a1), r * std::sin(a1));
            if (i == 0)
                gear.moveTo(p0);
            else
                gear.lineTo(p0);
            gear.lineTo(p1);
        }
        gear.closeSubpath();
        gear.addEllipse(centre, 3.2, 3.2);
        gear.setFillRule(Qt::OddEvenFill);
        p.setPen(pen(c.ink, 1.2));
        p.setBrush(c.accent);
        p.drawPath(gear);
        break;
    }
    case CopyLinksImage:
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(c.ink, 2.4));
        p.translate(12, 12);
        p.rotate(-45);
        p.drawRoundedRect(QRectF(-10, -3.5, 11, 7), 3.5, 3.5);
        p.setPen(pen(c.accent, 2.4));
        p.drawRoundedRect(QRectF(-1, -3.5, 11, 7), 3.5, 3.5);
        p.resetTransform();
        break;
    case HelpImage: {
        p.setPen(pen(c.ink));
        p.setBrush(c.accent);
        p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
        QFont f = QGuiApplication::font();
        f.setPixelSize(14);
        f.setBold(true);
        p.setFont(f);
        p.setPen(c.paper);
        p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    default:
        break;
    }
}

QPixmap drawn(int size, const std::function<void(QPainter &)> &draw)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return pm;
}

} // namespace

QIcon toolBarIcon(int image)
{
    QIcon icon;
    const std::pair<QIcon::Mode, const Colours *> modes[] = {
        {QIcon::Normal, &kNormal}, {QIcon::Active, &kHot}, {QIcon::Disabled, &kDisabled}};
    for (const auto &[mode, colours] : modes)
        icon.addPixmap(drawn(24, [&](QPainter &p) { drawToolImage(p, image, *colours); }), mode);
    return icon;
}

QPixmap rowImage(int image)
{
    return drawn(16, [image](QPainter &p) {
        if (image != 1)
            return;
        p.setPen(pen(kNormal.ink, 1));
        p.setBrush(kNormal.paper);
        QPainterPath page;
        page.moveTo(2.5, 1.5);
        page.lineTo(9.5, 1.5);
        page.lineTo(12.5, 4.5);
        page.lineTo(12.5, 14.5);
        page.lineTo(2.5, 14.5);
        page.closeSubpath();
        p.drawPath(page);
        p.drawLine(QPointF(4.5, 6.5), QPointF(9.5, 6.5));
        p.drawLine(QPointF(4.5, 9), QPointF(8.5, 9));
        p.setPen(pen(QColor(0xd4, 0x8a, 0x1a), 2.2));
        p.drawLine(QPointF(8, 13), QPointF(14.5, 6.5));
        p.setPen(pen(kNormal.ink, 1));
        p.drawLine(QPointF(6.5, 14.5), QPointF(8, 13));
    });
}

QPixmap programPicture(int width, int height)
{
    QPixmap pm(width, height);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(width / 24.0, height / 24.0);
    picture(p, kNormal, QRectF(1.5, 5.5, 17, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(kNormal.paper);
    p.drawEllipse(QPointF(17.5, 7.5), 6, 6);
    arrowUp(p, kNormal.accent, QPointF(17.5, 3), 8.5);
    return pm;
}

} // namespace tovrel
