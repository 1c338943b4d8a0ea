#pragma once
// The application's icon in the sizes a window's title and task bars use:
// the main window's icon and the one the application gives to its other windows.

#include <QIcon>

QIcon AppIcon();
