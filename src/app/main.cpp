#include "shell/UMainForm.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qinghe"));
    QApplication::setApplicationDisplayName(QStringLiteral("青禾算盘"));

    TFrmMain window;
    window.show();
    return app.exec();
}
