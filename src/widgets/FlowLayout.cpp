#include "widgets/FlowLayout.h"

#include <QSpacerItem>
#include <QStyle>
#include <QTimer>
#include <QWidget>

#include <algorithm>

FlowLayout::FlowLayout(QWidget *parent) : QLayout(parent) { }

FlowLayout::~FlowLayout()
{
    // Each out of the list before it goes: a layout going tells this one.
    while (!m_items.isEmpty())
        delete m_items.takeFirst();
}

void FlowLayout::addLayout(QLayout *layout)
{
    addChildLayout(layout);
    addItem(layout);
}

void FlowLayout::addSpacing(int width)
{
    addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
    invalidate();
}

int FlowLayout::count() const
{
    return static_cast<int>(m_items.size());
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    invalidate();
    return m_items.takeAt(index);
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    return Arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const
{
    // The widest item alone on its line; as high as the lines the width
    // last given needs, so that what holds the layout makes room for them.
    QSize size;
    for (const QLayoutItem *item : m_items)
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    size += QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
    return {size.width(), std::max(size.height(), m_linesHeight)};
}

QSize FlowLayout::sizeHint() const
{
    // Every item on one line.
    int width = 0;
    int height = 0;
    bool first = true;
    for (const QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        width += hint.width() + (first ? 0 : Gap(true));
        height = std::max(height, hint.height());
        first = false;
    }
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const int height = Arrange(rect, true);
    if (height != m_linesHeight) {
        // More lines or fewer: the minimum height follows, once this layout is done.
        m_linesHeight = height;
        QTimer::singleShot(0, this, [this] { update(); });
    }
}

int FlowLayout::Gap(bool horizontal) const
{
    const int set = spacing();
    if (set >= 0)
        return set;
    const QObject *owner = parent();
    const QWidget *widget
            = owner && owner->isWidgetType() ? static_cast<const QWidget *>(owner) : parentWidget();
    if (!widget)
        return 6;
    return widget->style()->pixelMetric(horizontal ? QStyle::PM_LayoutHorizontalSpacing
                                                   : QStyle::PM_LayoutVerticalSpacing,
                                        nullptr, widget);
}

int FlowLayout::Arrange(const QRect &rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int across = Gap(true);
    const int down = std::max(Gap(false), 0);
    // The items of each line, laid out when the line is full; a spacer does
    // not begin a line.
    QList<QLayoutItem *> line;
    int lineWidth = 0;
    int y = area.y();
    const auto endLine = [&] {
        int height = 0;
        for (const QLayoutItem *item : line)
            height = std::max(height, item->sizeHint().height());
        if (apply) {
            int x = area.x();
            for (QLayoutItem *item : line) {
                const QSize hint = item->sizeHint();
                const int width = std::min(hint.width(), area.width());
                item->setGeometry(QRect(QPoint(x, y + (height - hint.height()) / 2),
                                        QSize(width, hint.height())));
                x += width + across;
            }
        }
        if (!line.isEmpty())
            y += height + down;
        line.clear();
        lineWidth = 0;
    };
    for (QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        const bool spacer = item->spacerItem() != nullptr;
        const int width = item->sizeHint().width();
        const int needed = line.isEmpty() ? width : lineWidth + across + width;
        if (!line.isEmpty() && needed > area.width()) {
            endLine();
            if (spacer)
                continue;
        } else if (line.isEmpty() && spacer) {
            continue;
        }
        lineWidth = line.isEmpty() ? width : lineWidth + across + width;
        line.append(item);
    }
    endLine();
    const int used = y - area.y() - (y > area.y() ? down : 0);
    const QMargins margins = contentsMargins();
    return used + margins.top() + margins.bottom();
}
