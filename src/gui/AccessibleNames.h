#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

namespace tovrel
{

// What a screen reader announces for a control. Without it Qt falls back on a label tied to
// the control or on the title of the group box around it, so two fields of one group box
// would sound alike; every control that takes input gets a name of its own.
inline void nameControl(QWidget *control, const QString &name)
{
    control->setAccessibleName(name);
}

// A spoken name that starts with the caption the control shows or is shown beside (without
// its mnemonic's '&' and its colon), so someone who steers by speech can say what they
// see; `detail` adds what the caption alone leaves unsaid: "Yes, modify pictures".
inline QString captionedName(const QString &caption, const QString &detail = {})
{
    QString name;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i; // "&&" shows one '&'; "&x" shows "x"
        name += caption[i];
    }
    name = name.trimmed();
    while (name.endsWith(u':'))
        name.chop(1);
    return detail.isEmpty() ? name : name + QStringLiteral(", ") + detail;
}

// Ties a caption label to the field it describes, so the label is announced as the field's
// label and a mnemonic in the caption moves the focus to the field; the field is named
// after the caption, with `detail` when given.
inline void tieLabel(QLabel *caption, QWidget *field, const QString &detail = {})
{
    caption->setBuddy(field);
    nameControl(field, captionedName(caption->text(), detail));
}

} // namespace tovrel
