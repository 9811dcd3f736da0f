#pragma once

#include <QStringList>
#include <QTreeView>

#include <functional>

namespace tovrel
{

class TListViewEx;

// (sender, columnIndex, columnWidth); columnIndex is -1 when the dragged header section's
// text names no column, columnWidth -1 when the width is not known.
using TColumnResizeEvent = std::function<void(TListViewEx *sender, int columnIndex, int columnWidth)>;

// A report-style list that reports the dragging of column dividers: a press on a divider
// begins the resize, every width change during the drag is a resize, the release ends it.
// Widths set by the program (automatic sizing) raise nothing.
class TListViewEx : public QTreeView
{
    Q_OBJECT
public:
    explicit TListViewEx(QWidget *parent = nullptr);

    TColumnResizeEvent OnBeginColumnResize;
    TColumnResizeEvent OnEndColumnResize;
    TColumnResizeEvent OnColumnResize;

    // The column captions as the program added them; the header text of a dragged section
    // is matched against these.
    void AddColumn(const QString &caption) { columns_.append(caption); }
    const QStringList &columns() const { return columns_; }

    // The column a header section stands for: the section itself when its text equals that
    // column's caption, else the first column with that caption, else -1.
    int columnIndexOfSection(int section) const;

protected:
    virtual void DoBeginColumnResize(int columnIndex, int columnWidth);
    virtual void DoEndColumnResize(int columnIndex, int columnWidth);
    virtual void DoColumnResize(int columnIndex, int columnWidth);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int dividerSectionAt(int x) const;
    void headerSectionResized(int section, int oldSize, int newSize);

    QStringList columns_;
    int trackedSection_ = -1;
};

} // namespace tovrel
