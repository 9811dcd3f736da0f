#pragma once

// The message box a call shows and waits on, as a person would see it: its texts and the
// format each is shown in. The box is answered with `answer` once seen.

#include "support/ShownText.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <functional>

namespace tovrel::test
{

struct SeenBox {
    bool seen = false;
    Shown text;
    Shown informative;
};

inline Shown shownIn(const QLabel *label)
{
    return label ? shownText(label->text(), label->textFormat()) : Shown{};
}

inline SeenBox seenBox(QMessageBox *box)
{
    SeenBox seen;
    if (!box)
        return seen;
    seen.seen = true;
    seen.text = shownIn(box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")));
    seen.informative = shownIn(box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")));
    return seen;
}

// Runs `show`, which opens a modal box and waits on it, and reports the box.
inline SeenBox boxShownBy(const std::function<void()> &show,
                          QMessageBox::StandardButton answer = QMessageBox::NoButton)
{
    SeenBox seen;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        seen = seenBox(box);
        if (box)
            box->done(answer == QMessageBox::NoButton ? QMessageBox::Ok : answer);
    });
    show();
    return seen;
}

} // namespace tovrel::test
