#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace tovrel
{

// The about box: the program's picture, name, version and notices.
class TAboutBox : public QDialog
{
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *parent = nullptr);

    QLabel *ProductName;
    QLabel *Version;
    QLabel *Copyright;
    QLabel *Comments;
    QLabel *AddressTntLabel;
    QPushButton *OKButton;
};

} // namespace tovrel
