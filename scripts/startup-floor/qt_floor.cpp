// The floor of start-up: a QApplication and a window of the calculator's size
// (472 x 546) holding one label, shown. The first argument, when given, is the
// window's title.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    const QStringList arguments = QApplication::arguments();
    window.setWindowTitle(arguments.size() > 1 ? arguments.at(1) : QStringLiteral("qt_floor"));
    window.setCentralWidget(new QLabel(QStringLiteral("qt_floor"), &window));
    window.resize(472, 546);
    window.show();
    return app.exec();
}
