#pragma once
// The application's icon, in every size drawn for it: the main window's icon
// and the one the application gives to its other windows.

#include <QIcon>

QIcon AppIcon();
