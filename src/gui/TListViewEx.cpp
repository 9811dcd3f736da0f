/*
 * Turns left presses and releases on the header's viewport into begin and end resize callbacks. It
 * turns the header's own resize signal into per-step callbacks, but only for the section the press
 * landed on. That section is remembered from press to release, so widths set at other times raise
 * nothing. Each callback gets the column found by matching the section's header text against the
 * captions given to AddColumn.
 */
#include "gui/TListViewEx.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QStyle>

namespace tovrel
{

TListViewEx::TListViewEx(QWidget *parent) : QTreeView(parent)
{
    header()->setSectionsMovable(false);
    // Mouse events for a header arrive at its viewport, not at the header widget, so the filter is
    // installed there.
    header()->viewport()->installEventFilter(this);
    connect(header(), &QHeaderView::sectionResized, this, &TListViewEx::headerSectionResized);
}

int TListViewEx::columnIndexOfSection(int section) const
{
    if (!model() || section < 0)
        return -1;
    const QString text = model()->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
    // Example: with captions Name and Size, section 1 showing Size gives 1, section 0 showing Size
    // gives 1 by the search below, and a text matching no caption gives -1.
    if (section < columns_.size() && columns_.at(section) == text)
        return section;
    return int(columns_.indexOf(text));
}

void TListViewEx::DoBeginColumnResize(int columnIndex, int columnWidth)
{
    if (OnBeginColumnResize)
        OnBeginColumnResize(this, columnIndex, columnWidth);
}

void TListViewEx::DoEndColumnResize(int columnIndex, int columnWidth)
{
    if (OnEndColumnResize)
        OnEndColumnResize(this, columnIndex, columnWidth);
}

void TListViewEx::DoColumnResize(int columnIndex, int columnWidth)
{
    if (OnColumnResize)
        OnColumnResize(this, columnIndex, columnWidth);
}

// The section whose right divider lies under x, as the header decides when it starts a
// resize: within the grip margin of a section's right edge, or of the next section's left edge.
int TListViewEx::dividerSectionAt(int x) const
{
    const QHeaderView *h = header();
    // With a grip margin of 4 and a section ending at x = 100, any x from 96 to 104 picks that
    // section. The first section in visual order that matches wins, and only interactively
    // resizable sections count.
    const int grip = h->style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, h);
    for (int visual = 0; visual < h->count(); ++visual) {
        const int section = h->logicalIndex(visual);
        if (h->isSectionHidden(section))
            continue;
        const int right = h->sectionViewportPosition(section) + h->sectionSize(section);
        if (x >= right - grip && x <= right + grip &&
            h->sectionResizeMode(section) == QHeaderView::Interactive)
            return section;
    }
    return -1;
}

bool TListViewEx::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == header()->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton) {
                trackedSection_ = dividerSectionAt(mouse->position().toPoint().x());
                if (trackedSection_ >= 0)
                    DoBeginColumnResize(columnIndexOfSection(trackedSection_),
                                        header()->sectionSize(trackedSection_));
            }
        } else if (event->type() == QEvent::MouseButtonRelease && trackedSection_ >= 0) {
            const int section = trackedSection_;
            // The section is cleared before the callback, so width changes the handler makes are
            // no longer reported as part of the drag.
            trackedSection_ = -1;
            // The header has applied the width by now, so handlers see the column's new size.
            DoEndColumnResize(columnIndexOfSection(section), header()->sectionSize(section));
        }
    }
    // The event is never consumed here, so the header still performs the drag itself.
    return QTreeView::eventFilter(watched, event);
}

void TListViewEx::headerSectionResized(int section, int, int newSize)
{
    // Only the section under the press is reported; any other section resized meanwhile stays
    // silent.
    if (section == trackedSection_)
        DoColumnResize(columnIndexOfSection(section), newSize);
}

} // namespace tovrel
