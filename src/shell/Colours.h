#pragma once

#include <QColor>

/// The cream of the slogan strip, the panel area and the About box.
inline const QColor Cream(255, 251, 240);
