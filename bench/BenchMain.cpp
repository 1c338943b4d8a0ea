// The benchmark program: a QApplication for the widget benchmarks (on the
// offscreen platform unless one is named), set up as the calculator sets up
// its own, then every registered benchmark.

#include "shell/InterfaceFont.h"
#include "shell/StartupStyle.h"

#include <benchmark/benchmark.h>

#include <QApplication>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(new StartupStyle);
    UseInterfaceFont();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
