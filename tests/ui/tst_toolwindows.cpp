// The main window's ways into its Tools windows: the status bar's link and
// the shortcut to the tax year window on this year's law, and the Tools
// windows kept on top with the main window, following its switch.

#include "PanelFixture.h"
#include "panels/wage/UFrmBonusChart.h"
#include "shell/UMainForm.h"
#include "taxyear/TaxYearModel.h"
#include "taxyear/TaxYearWindow.h"

#include <QAction>
#include <QDate>
#include <QKeySequence>
#include <QMenu>

#include <memory>

using namespace fixture;

namespace {

/// The year the window computes, as its model holds it.
int YearShown(const TaxYearWindow *window)
{
    return window->Model()->Input().year;
}

/// Clicks the link of a label as a person does: on its text.
void ClickLink(QLabel *label)
{
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(8, label->height() / 2));
}

} // namespace

class TestToolWindows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void linkOpensTheYearWindowOnThisYear();
    void shortcutOpensTheYearWindowFromAField();
    void toolWindowsFollowStayOnTop_data();
    void toolWindowsFollowStayOnTop();
    void windowMadeLaterTakesTheSwitchAsItIs();

private:
    QAction *action(const char *name) const { return Child<QAction>(window.get(), name); }
    /// Waits for `tool` to be the active window.
    static bool Active(const QWidget *tool)
    {
        return QTest::qWaitFor([tool] { return QApplication::activeWindow() == tool; });
    }

    std::unique_ptr<TFrmMain> window;
};

void TestToolWindows::init()
{
    window = std::make_unique<TFrmMain>();
    QVERIFY(ShowActive(window.get()));
}

void TestToolWindows::cleanup()
{
    window.reset(); // and with it the Tools windows it owns
}

void TestToolWindows::linkOpensTheYearWindowOnThisYear()
{
    QLabel *link = Label(window.get(), "TxtTaxYear");
    QVERIFY(link->isVisible());
    QVERIFY(!window->findChild<TaxYearWindow *>());
    ClickLink(link);
    auto *year = window->findChild<TaxYearWindow *>();
    QVERIFY(year);
    QVERIFY(Active(year));
    QCOMPARE(YearShown(year), QDate::currentDate().year());

    // Left on another year with a month typed, and closed: the link shows
    // this year again, with what was typed.
    Choice(year, "CmbYear")->setCurrentIndex(0);
    year->Model()->Fill(TaxYearModel::Wage, 0, 0, QStringLiteral("20000"));
    QCOMPARE_LT(YearShown(year), QDate::currentDate().year());
    year->close();
    ClickLink(link);
    QCOMPARE(window->findChildren<TaxYearWindow *>().size(), 1);
    QVERIFY(Active(year));
    QCOMPARE(YearShown(year), QDate::currentDate().year());
    QCOMPARE(year->Model()->InputText(0, TaxYearModel::Wage), QStringLiteral("20000"));

    // The menu item brings the window back as it was left, year and all.
    Choice(year, "CmbYear")->setCurrentIndex(0);
    const int left = YearShown(year);
    year->close();
    action("Menu_Tool_TaxYear")->trigger();
    QVERIFY(Active(year));
    QCOMPARE(YearShown(year), left);
}

// The wages panel's field has the keyboard at start; the shortcut must not be
// taken by the field for itself.
void TestToolWindows::shortcutOpensTheYearWindowFromAField()
{
    QCOMPARE(action("Menu_Tool_TaxYear")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Y")));
    QLineEdit *wage = Edit(window->CurrentFrame(), "EditIncome");
    QCOMPARE(QApplication::focusWidget(), wage);
    QTest::keyClick(wage, Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier);
    auto *year = window->findChild<TaxYearWindow *>();
    QVERIFY(year);
    QVERIFY(Active(year));
    QCOMPARE(YearShown(year), QDate::currentDate().year());
    QCOMPARE(wage->text(), QString());
}

void TestToolWindows::toolWindowsFollowStayOnTop_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QByteArray>("windowName");
    QTest::newRow("bonus chart") << QByteArray("Menu_Tool_BonusChart")
                                 << QByteArray("FrmBonusChart");
    QTest::newRow("tax year window") << QByteArray("Menu_Tool_TaxYear") << QByteArray("FrmTaxYear");
    QTest::newRow("batch window") << QByteArray("Menu_Tool_Batch") << QByteArray("FrmBatch");
}

void TestToolWindows::toolWindowsFollowStayOnTop()
{
    QFETCH(QByteArray, item);
    QFETCH(QByteArray, windowName);
    const auto onTop = [](const QWidget *shown) {
        return shown->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    };
    QAction *top = action("Menu_Tool_Top");
    QVERIFY(top->isChecked());

    action(item.constData())->trigger();
    auto *tool = window->findChild<QWidget *>(QString::fromLatin1(windowName));
    QVERIFY(tool);
    QVERIFY(Active(tool));
    // Owned by the main window, a window of its own, and on top with it.
    QCOMPARE(tool->parentWidget(), window.get());
    QVERIFY(tool->isWindow());
    QVERIFY(onTop(tool));
    const QPoint placed = tool->pos();

    // Off: the Tools window follows, stays shown where it was, and the
    // keyboard stays with the main window, where the switch was used.
    window->activateWindow();
    QVERIFY(Active(window.get()));
    top->trigger();
    QVERIFY(!onTop(window.get()));
    QVERIFY(!onTop(tool));
    QVERIFY(tool->isVisible());
    QCOMPARE(tool->pos(), placed);
    QCOMPARE(tool->parentWidget(), window.get());
    QVERIFY(Active(window.get()));

    // On again, with the Tools window closed (the chart is then freed): it
    // follows, and comes back on top.
    tool->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    top->trigger();
    QVERIFY(onTop(window.get()));
    action(item.constData())->trigger();
    tool = window->findChild<QWidget *>(QString::fromLatin1(windowName));
    QVERIFY(tool);
    QVERIFY(Active(tool));
    QVERIFY(tool->isVisible());
    QVERIFY(onTop(tool));
}

// Made while the main window is not on top, a Tools window is not either, and
// it follows when the switch is turned on.
void TestToolWindows::windowMadeLaterTakesTheSwitchAsItIs()
{
    action("Menu_Tool_Top")->trigger();
    action("Menu_Tool_BonusChart")->trigger();
    auto *chart = window->findChild<TFrmBonusChart *>();
    QVERIFY(chart);
    QVERIFY(!chart->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    action("Menu_Tool_Top")->trigger();
    QVERIFY(chart->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(chart->isVisible());
}

QTEST_MAIN(TestToolWindows)
#include "tst_toolwindows.moc"
