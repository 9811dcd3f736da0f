/*
 * Builds the about box at a fixed, hand-chosen geometry. A sunken panel holds the program picture
 * and the name, version, notice, description and address labels, and a centred OK button below it
 * closes the box with accept. Every label is made by one helper that parents it to the panel and
 * names it, so the placements that follow use the panel's coordinates.
 */
#include "gui/TAboutBox.h"
#include "platform/BuildConfig.h"

#include "gui/HandLayout.h"
#include "gui/Icons.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace tovrel
{

TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("About Kestrin tovrel"));
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(2);

    auto *icon = new QLabel(panel);
    icon->setObjectName(QStringLiteral("ProgramIcon"));
    // The picture is asked for at the 65 by 71 size it is placed at below, and scaled contents
    // keep it filling that rectangle.
    icon->setPixmap(programPicture(65, 71));
    icon->setScaledContents(true);

    auto label = [panel](const char *name, const QString &text) {
        auto *l = new QLabel(text, panel);
        l->setObjectName(QString::fromUtf8(name));
        return l;
    };
    ProductName = label("ProductName", QStringLiteral(TOVREL_PRODUCT_NAME));
    QFont big = ProductName->font();
    // One and a half times the label's own point size, in bold, so the name stands out from the
    // other lines.
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    ProductName->setFont(big);
    Version = label("Version", tr("Version: %1").arg(QStringLiteral(TOVREL_VERSION_FOUR_PARTS)));
    Copyright = label("Copyright", tr("Copyright © the Kestrin Tovrel developers"));
    Comments =
        label("Comments", tr("Free software: uploads your pictures to image hosts and keeps their links."));
    Comments->setWordWrap(true);
    Comments->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    AddressTntLabel = label("AddressTntLabel", QStringLiteral("https://kestrin-tovrel.example.org/"));
    AddressTntLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);

    // The box is laid out by hand at 298 by 213; it grows wider where a language's lines need it.
    const int wider = std::max({0, Copyright->sizeHint().width() - 265, Version->sizeHint().width() - 180});
    setFixedSize(298 + wider, 213);
    placeByHand(panel, {9, 8, 281 + wider, 161});
    placeByHand(icon, {8, 8, 65, 71});
    placeByHand(ProductName, {88, 16, 180 + wider, 22});
    placeByHand(Version, {88, 44, 180 + wider, 16});
    placeByHand(Copyright, {8, 84, 265 + wider, 16});
    placeByHand(Comments, {8, 102, 265 + wider, 32});
    placeByHand(AddressTntLabel, {8, 138, 265 + wider, 16});
    // The button keeps at least 75 pixels and is centred: in a 333-wide box a 75-wide button
    // starts at x = 129.
    const int okWidth = std::max(75, OKButton->sizeHint().width());
    placeByHand(OKButton, {(width() - okWidth) / 2, 180, okWidth, 25});
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace tovrel
