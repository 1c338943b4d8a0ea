#include "shell/AppIcon.h"
#include "shell/InterfaceFont.h"
#include "shell/InterfaceLanguage.h"
#include "shell/StartupStyle.h"
#include "shell/UMainForm.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Before the application object: see InterfaceFont.h.
    FontConfigurationReader fontConfiguration;
    QApplication app(argc, argv);
    // The program's name in the desktop's lists is its window title, which
    // begins with "青禾算盘". A display name is not set: Linux desktops would
    // append it to every window title.
    QApplication::setApplicationName(QStringLiteral("qinghe"));
    // The installed desktop entry: lets the desktop match the windows to it.
    QGuiApplication::setDesktopFileName(QStringLiteral(QINGHE_APP_ID));
    QApplication::setStyle(new StartupStyle);
    fontConfiguration.Wait();
    UseInterfaceFont();
    // The interface in the environment's language or the one --language
    // chooses; Qt's dialogs and standard buttons in it too (in English where
    // Qt's translations are not installed).
    UseInterfaceLanguage(InterfaceLanguage(QCoreApplication::arguments()));
    QApplication::setWindowIcon(AppIcon());

    TFrmMain window;
    window.show();
    return app.exec();
}
