#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

/// The cream of the slogan strip, the panel area and the About box.
inline const QColor Cream(255, 251, 240);

/// Draws `widget`'s text (a label's, say) in `colour`.
inline void SetTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}
