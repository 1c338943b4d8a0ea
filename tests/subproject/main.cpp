// The calculator's main window in another project's program. With --check
// (headless: QT_QPA_PLATFORM=offscreen) it opens each tools window from the
// Tools menu instead of waiting for a person, says which came up, and exits
// 0 when every one did, 1 otherwise.

#include "shell/UMainForm.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include <cstdio>

namespace {

struct ToolItem {
    const char *action; // the menu item's object name
    const char *window; // the object name of the window it opens
};

constexpr ToolItem ToolItems[] = {
        {"Menu_Tool_BonusChart", "FrmBonusChart"},
        {"Menu_Tool_TaxYear", "FrmTaxYear"},
        {"Menu_Tool_Batch", "FrmBatch"},
};

QWidget *VisibleWindow(const QString &name)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->objectName() == name && window->isVisible())
            return window;
    }
    return nullptr;
}

int CheckToolsMenu(TFrmMain &mainWindow)
{
    // A window the menu cannot open is reported in a modal box: note its text
    // and close it, so that the check fails instead of waiting.
    QStringList boxes;
    QTimer boxCloser;
    boxCloser.setInterval(10);
    QObject::connect(&boxCloser, &QTimer::timeout, &mainWindow, [&boxes] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            boxes << box->text();
            box->reject();
        }
    });
    boxCloser.start();

    int failures = 0;
    for (const ToolItem &item : ToolItems) {
        auto *action = mainWindow.findChild<QAction *>(QLatin1String(item.action));
        if (!action) {
            std::fprintf(stderr, "FAIL: the main window has no %s\n", item.action);
            ++failures;
            continue;
        }
        action->trigger();
        QApplication::processEvents();
        if (VisibleWindow(QLatin1String(item.window))) {
            std::printf("%s opened %s\n", item.action, item.window);
        } else {
            std::fprintf(stderr, "FAIL: %s opened no %s window%s%s\n", item.action, item.window,
                         boxes.isEmpty() ? "" : ": ", qUtf8Printable(boxes.join(u"; ")));
            ++failures;
        }
        boxes.clear();
    }
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TFrmMain window;
    window.show();
    if (QApplication::arguments().contains(QStringLiteral("--check")))
        return CheckToolsMenu(window);
    return app.exec();
}
