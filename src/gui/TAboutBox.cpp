#include "gui/TAboutBox.h"
#include "platform/BuildConfig.h"

#include "gui/Icons.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace tovrel
{

TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About Kestrin tovrel"));
    setFixedSize(298, 213);

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(2);
    panel->setGeometry(9, 8, 281, 161);

    auto *icon = new QLabel(panel);
    icon->setObjectName(QStringLiteral("ProgramIcon"));
    icon->setGeometry(8, 8, 65, 71);
    icon->setPixmap(programPicture(65, 71));
    icon->setScaledContents(true);

    auto label = [panel](const char *name, const QString &text, const QRect &geometry) {
        auto *l = new QLabel(text, panel);
        l->setObjectName(QString::fromUtf8(name));
        l->setGeometry(geometry);
        return l;
    };
    ProductName = label("ProductName", QStringLiteral(TOVREL_PRODUCT_NAME), QRect(88, 16, 180, 22));
    QFont big = ProductName->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    ProductName->setFont(big);
    Version = label("Version", QStringLiteral("Version: " TOVREL_VERSION_FOUR_PARTS), QRect(88, 44, 180, 16));
    Copyright = label("Copyright", QStringLiteral("Copyright \u00a9 the Kestrin Tovrel developers"),
                      QRect(8, 84, 265, 16));
    Copyright->setMinimumWidth(265);
    Comments =
        label("Comments",
              QStringLiteral("Free software: uploads your pictures to image hosts and keeps their links."),
              QRect(8, 102, 265, 32));
    Comments->setMinimumWidth(265);
    Comments->setWordWrap(true);
    Comments->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    AddressTntLabel = label("AddressTntLabel", QStringLiteral("https://kestrin-tovrel.example.org/"),
                            QRect(8, 138, 265, 16));
    AddressTntLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(111, 180, 75, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace tovrel
