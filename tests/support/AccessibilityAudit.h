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
#include <QTextDocumentFragment>
#include <QToolButton>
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

// A caption as a speech-control user reads it off the screen: the text shown, without the
// mnemonic's '&' and the markup of a rich label, as spoken() compares names.
inline QString spokenCaption(QString caption)
{
    if (Qt::mightBeRichText(caption))
        caption = QTextDocumentFragment::fromHtml(caption).toPlainText();
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i; // "&&" shows one '&'; "&x" shows "x"
        shown += caption[i];
    }
    return spoken(shown.simplified());
}

// A caption a control shows or is shown beside, and the label that shows it (null for the
// control's own text).
struct Caption {
    QString text;
    const QLabel *label = nullptr;
};

// A button's own text (unless it shows an icon only) and the text of every label tied to
// the control as its buddy.
inline QList<Caption> visibleCaptions(const QWidget *w, QWidget *window)
{
    QList<Caption> captions;
    if (const auto *b = qobject_cast<const QAbstractButton *>(w)) {
        const auto *tool = qobject_cast<const QToolButton *>(w);
        const bool iconOnly =
            tool && !tool->icon().isNull() && tool->toolButtonStyle() == Qt::ToolButtonIconOnly;
        if (!iconOnly && !b->text().isEmpty())
            captions.append({b->text(), nullptr});
    }
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (label->buddy() == w && !label->text().isEmpty())
            captions.append({label->text(), label});
    }
    return captions;
}

// Whether the reader is told that `label` labels the control.
inline bool labelledBy(QAccessibleInterface *face, const QLabel *label)
{
    const auto relations = face->relations(QAccessible::Label);
    return std::any_of(relations.begin(), relations.end(),
                       [label](const auto &relation) { return relation.first->object() == label; });
}

// One line per control whose spoken name does not hold the caption on the screen (label in
// name): someone who steers by speech says what they see, "click Yes", and a name that
// leaves the caption out cannot be found that way. A drop-down list is the exception Qt
// makes on Linux: its name is the item chosen, and its label reaches the reader as the
// relation "labelled by", which must then be there.
inline QStringList labelInNameProblems(QWidget *window)
{
    QStringList problems;
    for (QWidget *w : interactiveControls(window)) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
        const QString name = face ? face->text(QAccessible::Name) : QString();
        const bool namedByValue = qobject_cast<const QComboBox *>(w) != nullptr;
        for (const Caption &caption : visibleCaptions(w, window)) {
            if (spoken(name).simplified().contains(spokenCaption(caption.text)))
                continue;
            if (namedByValue && caption.label && face && labelledBy(face, caption.label))
                continue;
            problems << describe(w) + QStringLiteral(": the name \"%1\" does not hold the caption \"%2\"")
                                          .arg(name, caption.text);
        }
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
