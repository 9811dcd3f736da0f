// Walks a window the way a screen reader and a keyboard user meet it: the names Qt's
// accessibility interface gives its controls, and the order the Tab key visits them in.
#pragma once

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace accessibilitytest
{

// A control that takes input or acts. A label speaks its own text, so it is left out.
inline bool isInteractive(const QWidget *w)
{
    if (qobject_cast<const QLabel *>(w))
        return false;
    return w->focusPolicy() != Qt::NoFocus || qobject_cast<const QAbstractButton *>(w) ||
           qobject_cast<const QAbstractSlider *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QLineEdit *>(w) ||
           qobject_cast<const QAbstractSpinBox *>(w);
}

// The parts of a compound control (a spin box's edit, a list's header and scroll bars) are
// announced through the control itself.
inline bool isPartOfCompound(const QWidget *w, const QWidget *window)
{
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea *>(p) || qobject_cast<const QAbstractSpinBox *>(p) ||
            qobject_cast<const QComboBox *>(p))
            return true;
    }
    return false;
}

inline QString describe(const QWidget *w)
{
    QString id =
        w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    if (const auto *b = qobject_cast<const QAbstractButton *>(w); b && w->objectName().isEmpty())
        id += QStringLiteral(" \"%1\"").arg(b->text());
    return id;
}

// "Custom width:" and "custom width" sound the same.
inline QString spoken(const QString &name)
{
    QString s = name.trimmed().toCaseFolded();
    while (s.endsWith(u':'))
        s.chop(1);
    return s.trimmed();
}

// The window's interactive controls, also those of pages not shown at the moment.
inline QList<QWidget *> interactiveControls(QWidget *window)
{
    QList<QWidget *> controls;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->window() == window && !w->isHidden() && isInteractive(w) && !isPartOfCompound(w, window))
            controls << w;
    }
    return controls;
}

// One line per fault: a control without a name, with the name of another control of the
// window, or named only after the group box around it.
inline QStringList namingProblems(QWidget *window)
{
    QStringList problems;
    QHash<QString, QString> owners;
    for (QWidget *w : interactiveControls(window)) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
        const QString name = face ? face->text(QAccessible::Name) : QString();
        const QString key = spoken(name);
        if (key.isEmpty()) {
            problems << describe(w) + QStringLiteral(": no name");
            continue;
        }
        for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
            if (const auto *box = qobject_cast<const QGroupBox *>(p); box && spoken(box->title()) == key)
                problems << describe(w) + QStringLiteral(": named only after its group box \"%1\"").arg(name);
        }
        if (owners.contains(key))
            problems << describe(w) +
                            QStringLiteral(": same name as %1 (\"%2\")").arg(owners.value(key), name);
        else
            owners.insert(key, describe(w));
    }
    return problems;
}

// Shows the window and presses Tab until the focus reaches a control it has visited; the
// controls the focus visited, in order.
inline QList<QWidget *> tabOrder(QWidget *window)
{
    window->show();
    window->activateWindow();
    QList<QWidget *> order;
    if (!QTest::qWaitForWindowActive(window))
        return order;
    if (!QApplication::focusWidget()) {
        for (QWidget *w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
            if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisible()) {
                w->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    }
    for (QWidget *f = QApplication::focusWidget(); f && !order.contains(f) && order.size() < 200;
         f = QApplication::focusWidget()) {
        order << f;
        QTest::keyClick(f, Qt::Key_Tab);
    }
    // A control that keeps the focus, or hands it back into the middle of the walk, shows up
    // a second time at the end.
    const auto tabStops = [window] {
        int count = 0;
        for (const QWidget *w : window->findChildren<QWidget *>())
            count +=
                (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisible() && !w->focusProxy();
        return count;
    };
    if (QWidget *f = QApplication::focusWidget();
        f && !order.isEmpty() && (f != order.first() || (order.size() == 1 && tabStops() > 1)))
        order << f;
    return order;
}

// One line per step of the Tab order that goes back up or to the left: each control should
// lie below the one before it, or beside it on its right.
inline QStringList focusOrderProblems(QWidget *window)
{
    QStringList problems;
    QList<QWidget *> order = tabOrder(window);
    if (order.isEmpty())
        return {QStringLiteral("nothing takes the focus with Tab")};
    if (order.indexOf(order.last()) != order.size() - 1) {
        problems << QStringLiteral("Tab does not go round: it comes back to %1").arg(describe(order.last()));
        order.removeLast();
    }
    const auto place = [window](const QWidget *w) { return w->mapTo(window, QPoint(0, 0)); };
    for (const QWidget *w : order) {
        if (!w->isVisible())
            problems << describe(w) + QStringLiteral(": has the focus while hidden");
    }
    // The walk goes round; read it from the control nearest the top left corner.
    const auto first = std::min_element(order.begin(), order.end(), [&](const QWidget *a, const QWidget *b) {
        return std::pair(place(a).y(), place(a).x()) < std::pair(place(b).y(), place(b).x());
    });
    std::rotate(order.begin(), first, order.end());
    for (qsizetype i = 1; i < order.size(); ++i) {
        const QRect a(place(order[i - 1]), order[i - 1]->size());
        const QRect b(place(order[i]), order[i]->size());
        const bool below = b.top() >= a.bottom() - 2;
        const bool beside = b.top() < a.bottom() && a.top() < b.bottom() && b.left() >= a.right() - 2;
        if (!below && !beside)
            problems << QStringLiteral("%1 -> %2").arg(describe(order[i - 1]), describe(order[i]));
    }
    return problems;
}

} // namespace accessibilitytest
