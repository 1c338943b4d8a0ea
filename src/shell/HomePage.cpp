#include "shell/HomePage.h"

#include "config/Settings.h"

#include <QDesktopServices>
#include <QUrl>

void OpenHomePage()
{
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(qinghe::HomePageUrl), QUrl::StrictMode));
}
