#include "widgets/WrappingLabel.h"

#include <QResizeEvent>

#include <algorithm>

WrappingLabel::WrappingLabel(QWidget *parent) : QLabel(parent)
{
    setWordWrap(true);
}

QSize WrappingLabel::minimumSizeHint() const
{
    // A line kept for a message even while there is none: one coming does
    // not move what is below it.
    QSize hint = QLabel::minimumSizeHint();
    const QMargins margins = contentsMargins();
    const int line
            = fontMetrics()
                      .boundingRect(QRect(0, 0, 1000, 1000), Qt::TextWordWrap, QStringLiteral("X"))
                      .height()
            + margins.top() + margins.bottom() + 2 * margin();
    hint.setHeight(std::max(hint.height(), line));
    if (m_width > 0 && !text().isEmpty())
        hint.setHeight(std::max(hint.height(), heightForWidth(m_width)));
    return hint;
}

void WrappingLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    if (event->size().width() != m_width) {
        m_width = event->size().width();
        updateGeometry();
    }
}
