#include "widgets/WrappingLabel.h"

#include <QResizeEvent>

#include <algorithm>

WrappingLabel::WrappingLabel(QWidget *parent) : QLabel(parent)
{
    setWordWrap(true);
}

QSize WrappingLabel::minimumSizeHint() const
{
    QSize hint = QLabel::minimumSizeHint();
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
