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

// Ties a caption label to the field it describes, so the label is announced as the field's
// label and a mnemonic in the caption moves the focus to the field; the field keeps a name
// of its own, shorter than the caption's instruction ("X offset", not "Select X offset:").
inline void tieLabel(QLabel *caption, QWidget *field, const QString &name)
{
    caption->setBuddy(field);
    nameControl(field, name);
}

} // namespace tovrel
